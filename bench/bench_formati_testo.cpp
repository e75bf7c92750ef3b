// The text formats of other receivers, up to the model's limit: n channels on 820 transponders of 32 satellites
// (the Humax list up to its limit of 4000 channels), each channel with video, two audio and a teletext PID, a
// provider and a place in some of six favourite groups. For each family times one export (build and atomic write)
// and one import into an emptied list (read, link, insert), the best of several runs. Goal: under 100 ms each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Banco.h"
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

constexpr int NumSatelliti = 32;
constexpr int NumTransponder = 820;

// Transponders and providers go in before the channels, because each channel copies the id its
// transponder and provider were given, and the groups come last because they copy channel ids.
void CostruisciLista(int canali) {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSatelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        // Positions run from 10 to 1560 in steps of 50, so no two satellites share one.
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 50 + 10);
    }
    for (int t = 0; t < NumTransponder; ++t) {
        DatiTransponder tp;
        // Each run of 32 transponders shares a frequency and spreads it over the 32 satellites, so
        // no satellite holds the same frequency twice: t = 33 gives 10720 on satellite 1, and the
        // last, t = 819, gives 11200 on satellite 19.
        tp.Frequenza = static_cast<std::int16_t>(10700 + (t / NumSatelliti) * 20);
        tp.SymbolRate = static_cast<std::int16_t>(t % 3 == 0 ? 27500 : 22000);
        // As the number of satellites is even, the low bit is the same for all transponders of one
        // satellite; only the frequency is sure to tell them apart.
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
        // Starts at 1, so a list of 32,767 channels ends at the largest value a signed 16-bit
        // field holds.
        ch.SID = static_cast<std::int16_t>(c + 1);
        ch.NumVPid = 1, ch.VPid = {static_cast<std::int16_t>(100 + c % 1000)}, ch.TipoVPid = {2};
        ch.NumAPid = 2, ch.APid = {200, 201}, ch.LinguaAPid = {9, 0};
        ch.NumTPid = 1, ch.TPid = {300}, ch.TipoTPid = {1};
        ch.PCR = ch.VPid[0];
        ch.PMT = 32;
        ch.Flag = c % 10 == 0 ? FlagRadio : 0;
        // The channels go round the transponders: channel 820 is back on transponder 0. Index and
        // id must name the same row, so the id is read through the index just set.
        ch.IndiceTransponder = static_cast<std::int16_t>(c % NumTransponder);
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        ch.IndiceProvider = static_cast<std::int16_t>(c % 40);
        ch.IdProvider = m.TabProvider[ch.IndiceProvider].IdProvider;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    // The first five groups share out the channels, one in five each (channel 7 falls in group 2).
    // The sixth starts at channel 5 and so repeats the first group without channel 0, which puts
    // most channels in one group and some in two.
    for (int g = 0; g < 6; ++g) {
        DatiPreferito p;
        ImpostaNome(p, g == 5 ? "Movie" : "Gruppo " + std::to_string(g));
        for (int c = g; c < m.NumCanali(); c += 5) {
            // The two vectors run in parallel: entry k of both means the same channel, and NumVoci
            // below must match their length.
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(m.TabCanali[c].IdCanale);
        }
        p.NumVoci = static_cast<std::int16_t>(p.IndiciCanali.size());
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
    RiempiTutteLeViste();
}

// An import as the import command starts it when no list is open.
bool ImportaInListaVuota(const std::function<bool()>& importa) {
    // Emptying here, inside the function that is run several times, lets every run start from no
    // channels instead of adding to those of the run before.
    SvuotaLista();
    AzzeraUndo();
    auto& m = Lista();
    m.ModalitaUnione = true;
    return importa();
}

// One row of the table in main. The lambdas there fix the extra arguments of the exports, so that
// functions with different parameters fit one type taking just the path; canali is the largest
// size measured.
struct Famiglia {
    const char* nome;
    const char* file;
    int canali;
    std::function<bool(const std::string&)> esporta;
    std::function<bool(const std::string&)> importa;
};

} // namespace

int main() {
    MessaggiMuti muti;
    // The process id keeps two benchmarks running at once from writing over each other's files.
    const auto cartella =
        std::filesystem::temp_directory_path() / ("bench_formati_testo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const Famiglia famiglie[] = {
        {"Nokia 9701s", "lista.xch", MaxRecord16, [](const std::string& p) { return EsportaListaNokia9701(p, false); },
         ImportaListaNokia9701},
        {"Lyngsat DAT", "lista.dat", MaxRecord16, [](const std::string& p) { return EsportaListaLyngsatDAT(p, false); },
         ImportaListaLyngsat},
        {"SatcoDX V.10", "lista.sdx", MaxRecord16,
         [](const std::string& p) { return EsportaListaSatcoDX(p, false, LISTA_SATCODX_V10); }, ImportaListaSatcoDX},
        {"Hyundai 40", "lista.txt", MaxRecord16, [](const std::string& p) { return EsportaListaHyundai(p, false, 40); },
         ImportaListaHyundai},
        {"Humax FORMULA V3", "lista.fvt", 4000, [](const std::string& p) { return EsportaListaHumaxFVT(p, false); },
         ImportaListaHumax},
    };
    TabellaBanco tabella("Text formats: n channels on 820 transponders of 32 satellites, 40 providers, 6 groups");
    for (const auto& f : famiglie) {
        const std::string path = (cartella / f.file).string();
        const auto dimensioni = DimensioniFinoA(f.canali);
        // One time is appended for each size, in the order of dimensioni, so the two vectors stay
        // aligned.
        Punti esporta{dimensioni, {}}, importa{dimensioni, {}};
        bool esportata = true, importata = true;
        for (int n : dimensioni) {
            CostruisciLista(n);
            // The call stands left of && so that it runs even after a failure; the other way
            // round, the runs after a failed one would skip the work and give a false best time.
            esporta.ms.push_back(MiglioreDi(
                5, [] {}, [&] { esportata = f.esporta(path) && esportata; }));
            // Reads the file the export has just left at the same path, so it must come second. It
            // also replaces the built list, which is why the list is built again for every n.
            importa.ms.push_back(MiglioreDi(
                5, [] {}, [&] { importata = ImportaInListaVuota([&] { return f.importa(path); }) && importata; }));
            // An import that reports success but leaves no channel counts as failed.
            importata = importata && Lista().NumCanali() > 0;
        }
        tabella.Riga(std::string(f.nome) + " export", esporta, 100, esportata);
        // The count comes from the list as the last import left it, that is, at the largest size.
        tabella.Riga(std::string(f.nome) + " import, " + std::to_string(Lista().NumCanali()) + " read", importa, 100,
                     importata);
    }
    // One line of 2 MB without a line break: splitting it must stay linear in its length.
    {
        const std::string path = (cartella / "riga.xch").string();
        // The CH element stays open here: the loop adds attributes of 12 characters, some 166,000
        // of them, and the tag is closed only after it.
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
        bool letta = true;
        const double ms = MiglioreDi(
            3, [] {}, [&] { letta = ImportaInListaVuota([&] { return ImportaListaNokia9701(path); }) && letta; });
        tabella.RigaSingola("Nokia 9701s import, one line of 2 MB", ms, 200, letta);
    }
    // Only now, since the imports read their files from this folder.
    std::filesystem::remove_all(cartella);
    return 0;
}
