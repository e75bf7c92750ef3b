// Opening and saving full native lists: a REC-Z47 file of 12,000 channels (the most its reader takes; the writer
// stops at 6,000, so saving is timed with a 6,000-channel list as well) and a REC-QB8 file of 5,000 channels.
// Target: each operation under 20 ms. Run by hand: build-*/bin/bench_native
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/Modello.h"
#include "model/Undo.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"
#include "native/RecordDL4700.h"
#include "platform/FileBinario.h"

namespace {

double Millisecondi(const std::function<void()>& f, int volte = 5) {
    double migliore = 1e9;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        migliore = std::min(migliore, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return migliore;
}

void ListaVuota() {
    Lista().Reimposta();
    SvuotaLista();
}

// A list at the capacity of a format: satellites, transponders spread over them, channels over the
// transponders (one in eight a radio channel), favourite groups of 80 channels each, providers.
void RiempiLista(int satelliti, int transponder, int canali, int gruppi, int provider) {
    ListaVuota();
    auto& m = Lista();
    for (int s = 0; s < satelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(10 + 50 * s);
        m.TabLNB[s] = {1, 3, static_cast<Byte>(s % 4), 0x41, 0, 0};
    }
    for (int t = 0; t < transponder; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t % 2000);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>(0x30 | (t % 2));
        tp.IndiceSatellite = static_cast<Byte>(t % satelliti);
        tp.IdSatellite = m.TabSatelliti[tp.IndiceSatellite].IdSatellite;
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int p = 0; p < provider; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, "Provider " + std::to_string(p));
        pr.IdProvider = m.NuovoIdProvider();
        m.AggiungiProvider(pr);
    }
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c + 1);
        ch.PMT = static_cast<std::int16_t>(100 + c % 7000);
        ch.PCR = ch.PMT;
        ch.NumVPid = 1;
        ch.TipoVPid = {2};
        ch.VPid = {static_cast<std::int16_t>(200 + c % 7000)};
        ch.NumAPid = 1;
        ch.LinguaAPid = {255};
        ch.APid = {static_cast<std::int16_t>(300 + c % 7000)};
        ch.Flag = c % 8 == 0 ? FlagRadio : 0;
        ch.IndiceTransponder = static_cast<std::int16_t>(c % transponder);
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        ch.IndiceProvider = provider ? static_cast<std::int16_t>(c % provider) : std::int16_t{-1};
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < gruppi; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int e = 0; e < 80; ++e) {
            const int c = (g * 80 + e) % canali;
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(m.TabCanali[c].IdCanale);
        }
        p.NumVoci = 80;
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
}

// A REC-Z47 file of 12,000 channel records. Its channel section runs past 0x54000, where the provider count is
// read: with 1598 transponders that count falls on the transponder number and PMT of one channel record, which
// are made 1 and 0 so that the file holds one provider record.
std::vector<Byte> FileRECZ47Grande(const std::vector<Byte>& base) {
    constexpr int P = 1598, C = 12000;
    std::vector<Byte> file(base.begin(), base.begin() + 0x4000);
    ScrittoreByte w;
    w.Dati() = std::move(file);
    w.Vai(0x4000);
    w.U16LE(128);
    w.U16LE(P);
    w.U16LE(C);
    w.U32LE(MarkerApertura);
    const auto& m = Lista();
    for (int volta = 0; volta < 2; ++volta)
        for (int s = 0; s < NumSlotSatelliti; ++s)
            ScriviSatelliteQV(w, s, m.TabSatelliti[s], m.TabLNB[s], FormatoPorte::Separate);
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    for (int t = 0; t < P; ++t)
        ScriviTransponderQV(w, m.TabTransponder[t % m.NumTransponder()]);
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    const std::size_t inizioCanali = w.Posizione();
    for (int c = 0; c < C; ++c) {
        auto ch = m.TabCanali[c % m.NumCanali()];
        ch.IndiceProvider = -1;
        ch.SID = static_cast<std::int16_t>(c + 1);
        ScriviCanaleQV(w, ch, 1 + c % P, true);
    }
    w.U32LE(MarkerChiusura);
    const std::size_t k = (0x54000 - inizioCanali) / 36;
    w.Vai(inizioCanali + 36 * k + 2);
    w.U16LE(1); // transponder number, and the low half of the provider count
    w.U16LE(0); // PMT, the high half
    auto& dati = w.Dati();
    if (dati.size() < 0x54000 + 40) dati.resize(0x54000 + 40, 0);
    return std::move(dati);
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    const auto cartella = fs::temp_directory_path() / ("vestrelle-bench-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const std::string z47 = (cartella / "lista.z47").string();
    const std::string z47Grande = (cartella / "grande.z47").string();
    const std::string qb8 = (cartella / "lista.bin").string();

    RiempiLista(64, 1600, 6000, 12, 999);
    const double salvaZ47 = Millisecondi([&] { SalvaListaRECZ47(z47, 0); });
    const auto base = LeggiFileIntero(z47);
    ScriviFileAtomico(z47Grande, FileRECZ47Grande(base));
    const double apriZ47 = Millisecondi([&] {
        ListaVuota();
        LeggiListaRECZ47(z47);
    });
    const int canaliZ47 = Lista().NumCanali();
    RiempiLista(64, 1600, 6000, 12, 999);
    const double apriZ47Grande = Millisecondi([&] {
        ListaVuota();
        LeggiListaRECZ47(z47Grande);
    });
    const int canaliGrande = Lista().NumCanali();
    const bool salvaGrande = SalvaListaRECZ47((cartella / "rifiutato.z47").string(), 0);

    RiempiLista(32, 1000, 5000, 8, 0);
    ImpostaHeaderDL9200(LISTA_RECQB8);
    const double salvaQB8 = Millisecondi([&] { SalvaListaDL9200(qb8, 0, LISTA_RECQB8); });
    double apriQB8 = Millisecondi([&] {
        ListaVuota();
        std::int16_t tipo = LISTA_RECQB8;
        LeggiListaDL9200(qb8, tipo);
    });
    const int canaliQB8 = Lista().NumCanali();
    const double risalvaQB8 = Millisecondi([&] { SalvaListaDL9200(qb8, 0, LISTA_RECQB8); });

    std::printf("REC-Z47 save, 6000 channels, 1600 transponders, 999 providers: %.2f ms\n", salvaZ47);
    std::printf("REC-Z47 open, %d channels: %.2f ms\n", canaliZ47, apriZ47);
    std::printf("REC-Z47 open, %d channels (reader's maximum): %.2f ms\n", canaliGrande, apriZ47Grande);
    std::printf("REC-Z47 save of the 12000-channel list: %s (the format's writer limit is 6000)\n",
                salvaGrande ? "written" : "refused");
    std::printf("REC-QB8 save, 5000 channels, 1000 transponders, 32 satellites: %.2f ms\n", salvaQB8);
    std::printf("REC-QB8 open, %d channels: %.2f ms\n", canaliQB8, apriQB8);
    std::printf("REC-QB8 save after reopening: %.2f ms\n", risalvaQB8);
    std::printf("target: each under 20 ms\n");
    fs::remove_all(cartella);
    return 0;
}
