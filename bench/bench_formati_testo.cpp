// The text formats of other receivers at full size: 13,600 channels on 820 transponders of 32 satellites (the
// Humax list at its limit of 4000 channels), each channel with video, two audio and a teletext PID, a provider
// and a place in some of six favourite groups. For each family prints the time of one export (build and atomic
// write) and of one import into an emptied list (read, link, insert), as the best and the median of several runs.
// Target: under 100 ms each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "formats/humax/ListaHumax.h"
#include "formats/hyundai/ListaHyundai.h"
#include "formats/lyngsat/ListaLyngsat.h"
#include "formats/nokia9701/ListaNokia9701.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"

namespace {

using Orologio = std::chrono::steady_clock;

constexpr int NumSatelliti = 32;
constexpr int NumTransponder = 820;

void CostruisciLista(int canali) {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSatelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 50 + 10);
    }
    for (int t = 0; t < NumTransponder; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + (t / NumSatelliti) * 20);
        tp.SymbolRate = static_cast<std::int16_t>(t % 3 == 0 ? 27500 : 22000);
        tp.PolModFec = static_cast<Byte>((t % 2) | 0x30);
        tp.IndiceSatellite = static_cast<Byte>(t % NumSatelliti);
        tp.IdSatellite = tp.IndiceSatellite;
        tp.TID = static_cast<std::int16_t>(t);
        tp.NID = 1;
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int p = 0; p < 40; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, "Provider " + std::to_string(p));
        pr.IdProvider = m.NuovoIdProvider();
        m.AggiungiProvider(pr);
    }
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c + 1);
        ch.NumVPid = 1, ch.VPid = {static_cast<std::int16_t>(100 + c % 1000)}, ch.TipoVPid = {2};
        ch.NumAPid = 2, ch.APid = {200, 201}, ch.LinguaAPid = {9, 0};
        ch.NumTPid = 1, ch.TPid = {300}, ch.TipoTPid = {1};
        ch.PCR = ch.VPid[0];
        ch.PMT = 32;
        ch.Flag = c % 10 == 0 ? FlagRadio : 0;
        ch.IndiceTransponder = static_cast<std::int16_t>(c % NumTransponder);
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        ch.IndiceProvider = static_cast<std::int16_t>(c % 40);
        ch.IdProvider = m.TabProvider[ch.IndiceProvider].IdProvider;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < 6; ++g) {
        DatiPreferito p;
        ImpostaNome(p, g == 5 ? "Movie" : "Gruppo " + std::to_string(g));
        for (int c = g; c < m.NumCanali(); c += 5) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(m.TabCanali[c].IdCanale);
        }
        p.NumVoci = static_cast<std::int16_t>(p.IndiciCanali.size());
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
    RiempiTutteLeViste();
}

void Misura(const char* nome, int volte, const std::function<bool()>& f) {
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        auto t0 = Orologio::now();
        const bool ok = f();
        ms.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
        if (!ok) {
            std::printf("%s: failed\n", nome);
            return;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-22s best %6.2f ms, median %6.2f ms over %d runs (target < 100 ms)\n", nome, ms.front(),
                ms[ms.size() / 2], volte);
}

// An import as the import command starts it when no list is open.
bool ImportaInListaVuota(const std::function<bool()>& importa) {
    SvuotaLista();
    AzzeraUndo();
    auto& m = Lista();
    m.ModalitaUnione = true;
    m.CanaleCorrente = 0;
    return importa();
}

struct Famiglia {
    const char* nome;
    const char* file;
    int canali;
    std::function<bool(const std::string&)> esporta;
    std::function<bool(const std::string&)> importa;
};

} // namespace

int main() {
    const auto cartella = std::filesystem::temp_directory_path() / "bench_formati_testo";
    std::filesystem::create_directories(cartella);
    const Famiglia famiglie[] = {
        {"Nokia 9701s", "lista.xch", 13600, [](const std::string& p) { return EsportaListaNokia9701(p, false); },
         ImportaListaNokia9701},
        {"Lyngsat DAT", "lista.dat", 13600, [](const std::string& p) { return EsportaListaLyngsatDAT(p, false); },
         ImportaListaLyngsat},
        {"SatcoDX V.10", "lista.sdx", 13600,
         [](const std::string& p) { return EsportaListaSatcoDX(p, false, LISTA_SATCODX_V10); }, ImportaListaSatcoDX},
        {"Hyundai 40", "lista.txt", 13600, [](const std::string& p) { return EsportaListaHyundai(p, false, 40); },
         ImportaListaHyundai},
        {"Humax FORMULA V3", "lista.fvt", 4000, [](const std::string& p) { return EsportaListaHumaxFVT(p, false); },
         ImportaListaHumax},
    };
    for (const auto& f : famiglie) {
        const std::string path = (cartella / f.file).string();
        CostruisciLista(f.canali);
        Misura((std::string(f.nome) + " export").c_str(), 10, [&] { return f.esporta(path); });
        Misura((std::string(f.nome) + " import").c_str(), 10,
               [&] { return ImportaInListaVuota([&] { return f.importa(path); }); });
        const auto& m = Lista();
        std::printf("  %ju bytes; read back %d channels, %d transponders, %d satellites, %d groups\n",
                    static_cast<std::uintmax_t>(std::filesystem::file_size(path)), m.NumCanali(), m.NumTransponder(),
                    ContaSatelliti(), m.NumPreferiti());
    }
    // One line of 2 MB without a line break: splitting it must stay linear in its length.
    {
        const std::string path = (cartella / "riga.xch").string();
        std::string riga = "<TCS Size=\"5997\">\r\n  <CH Name=\"Lunga\" Sid=\"1\" TP=\"1\"";
        while (riga.size() < 2'000'000)
            riga += " Altro=\"1/2\"";
        riga += "/>\r\n</TCS>\r\n<TPT Size=\"1000\">\r\n  <TP Frequency=\"11000.00\" SR=\"1\"/>\r\n</TPT>\r\n"
                "<TSR>\r\n  <SR Value=\"27500\"/>\r\n</TSR>\r\n";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f) {
            std::fwrite(riga.data(), 1, riga.size(), f);
            std::fclose(f);
        }
        Misura("Nokia 9701s 2 MB line", 3,
               [&] { return ImportaInListaVuota([&] { return ImportaListaNokia9701(path); }); });
        std::printf("  read back %d channels\n", Lista().NumCanali());
    }
    std::filesystem::remove_all(cartella);
    return 0;
}
