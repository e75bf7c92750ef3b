// The three channel tables (CSV, tab-separated text, HTML) of lists of up to 32,767 channels on 64 satellites.
// Goal: each written under 100 ms. Argument: a folder to keep the tables of the largest list in.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "Banco.h"
#include "formats/tabelle/TabelleCanali.h"
#include "model/CodiciLingua.h"
#include "model/Modello.h"

namespace {

// The records go straight into the tables and point at each other by index, so satellites,
// transponders and the provider are in place before the channels that refer to them.
void ListaPiena(int canali) {
    Lista().Reimposta();
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        // The & here and the angle brackets in the provider's name have a meaning of their own in
        // HTML, so the page has names to cope with that are not plain text.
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
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        // The two counts go with the PIDs filled in below them: one video, two audio with a
        // language index each.
        ch.NumVPid = 1;
        ch.VPid = {100};
        ch.NumAPid = 2;
        ch.APid = {101, 102};
        ch.LinguaAPid = {0, 1};
        // Sixteen channels in a row share a transponder. Channel 32,000 would be the first past
        // the table (32,000 / 16 = 2,000), so the remainder takes it back to transponder 0.
        ch.IndiceTransponder = static_cast<std::int16_t>((c / 16) % 2000);
        // Channel 0 has both provider and CAS, 3 only the provider, 5 only CAS, 1 neither; -1
        // stands for no provider.
        ch.IndiceProvider = c % 3 == 0 ? 0 : -1;
        ch.CAS = c % 5 == 0 ? 0x81 : 0;
        m.TabCanali.push_back(ch);
    }
}

} // namespace

int main(int argc, char** argv) {
    MessaggiMuti muti;
    CaricaCodiciLingua();
    // A folder named by the caller is kept; otherwise the process id keeps runs at the same time
    // apart.
    const bool tieni = argc > 1;
    const std::string cartella =
        tieni ? std::string(argv[1])
              : std::filesystem::temp_directory_path().string() + "/bench_tabelle_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    Punti csv{DimensioniBanco, {}}, testo{DimensioniBanco, {}}, html{DimensioniBanco, {}}, memoria{DimensioniBanco, {}};
    bool scrittoCsv = true, scrittoTesto = true, scrittoHtml = true;
    for (int n : DimensioniBanco) {
        // Built once per size, outside the timed work; the exports below share it, hence their
        // empty preparation.
        ListaPiena(n);
        // The export stands before the && so that it still runs after a failed one; the other way
        // round, later runs would time nothing.
        csv.ms.push_back(MiglioreDi(
            5, [] {}, [&] { scrittoCsv = EsportaListaCsv(cartella + "/t.csv", false) && scrittoCsv; }));
        testo.ms.push_back(MiglioreDi(
            5, [] {}, [&] { scrittoTesto = EsportaListaTesto(cartella + "/t.txt", false) && scrittoTesto; }));
        html.ms.push_back(MiglioreDi(
            5, [] {}, [&] { scrittoHtml = EsportaListaHTML(cartella + "/t.htm", false) && scrittoHtml; }));
        memoria.ms.push_back(MiglioreDi(
            5, [] {}, [&] { TestoListaHTML(false); }));
    }
    TabellaBanco tabella("Channel tables: n channels on 2,000 transponders of 64 satellites");
    tabella.Riga("CSV table written", csv, 100, scrittoCsv);
    tabella.Riga("tab-separated text written", testo, 100, scrittoTesto);
    tabella.Riga("HTML page written", html, 100, scrittoHtml);
    tabella.Riga("HTML page built in memory only", memoria, 100);
    // remove_all takes everything in the folder, so it must not touch one the caller named.
    if (!tieni) std::filesystem::remove_all(cartella);
}
