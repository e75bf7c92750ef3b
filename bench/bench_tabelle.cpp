// The three channel tables (CSV, tab-separated text, HTML) of a list of 32,767 channels on 64 satellites.
// Target: each written under 100 ms. Run by hand: build/bin/bench_tabelle [folder to keep the tables in]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "formats/tabelle/TabelleCanali.h"
#include "model/CodiciLingua.h"
#include "model/Modello.h"

namespace {

double Millisecondi(const std::function<void()>& f, int volte = 5) {
    double migliore = 1e9;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        migliore = std::min(migliore,
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return migliore;
}

void ListaPiena() {
    Lista().Reimposta();
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite & " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(50 * s);
    }
    for (int t = 0; t < 2000; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>(0x30 | (t & 1));
        tp.IndiceSatellite = static_cast<Byte>(t % NumSlotSatelliti);
        tp.NID = static_cast<std::int16_t>(t);
        m.TabTransponder.push_back(tp);
    }
    DatiProvider p;
    ImpostaNome(p, "Provider <uno>");
    m.TabProvider.push_back(p);
    for (int c = 0; c < MaxRecord16; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {100};
        ch.NumAPid = 2;
        ch.APid = {101, 102};
        ch.LinguaAPid = {0, 1};
        ch.IndiceTransponder = static_cast<std::int16_t>((c / 16) % 2000);
        ch.IndiceProvider = c % 3 == 0 ? 0 : -1;
        ch.CAS = c % 5 == 0 ? 0x81 : 0;
        m.TabCanali.push_back(ch);
    }
}

} // namespace

int main(int argc, char** argv) {
    CaricaCodiciLingua();
    ListaPiena();
    const bool tieni = argc > 1;
    const std::string cartella =
        tieni ? std::string(argv[1])
              : std::filesystem::temp_directory_path().string() + "/bench_tabelle_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    std::printf("CSV   %7.1f ms\n", Millisecondi([&] { EsportaListaCsv(cartella + "/t.csv", false); }));
    std::printf("Testo %7.1f ms\n", Millisecondi([&] { EsportaListaTesto(cartella + "/t.txt", false); }));
    std::printf("HTML  %7.1f ms\n", Millisecondi([&] { EsportaListaHTML(cartella + "/t.htm", false); }));
    std::size_t dimensione = 0;
    const double testo = Millisecondi([&] { dimensione = TestoListaHTML(false).size(); });
    std::printf("  (the same page held whole in memory) %7.1f ms (%zu bytes)\n", testo, dimensione);
    if (!tieni) std::filesystem::remove_all(cartella);
}
