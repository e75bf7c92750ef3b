// The Linux receivers' settings folders of a list of 13,600 services on 820 transponders in 150 bouquets: Enigma 2
// (lamedb version 4 and its bouquets) and Neutrino. Goal: each folder written under 150 ms. Argument: a folder to
// keep the files in.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "Banco.h"
#include "formats/linux_enigma/BouquetEnigma.h"
#include "formats/linux_enigma/DatabaseServizi.h"
#include "formats/linux_enigma/EsportaEnigma.h"
#include "formats/linux_enigma/EsportaNeutrino.h"
#include "model/Modello.h"

namespace {

constexpr int Satelliti = 4;
constexpr int Transponder = 820;
constexpr int Canali = 13600;
constexpr int Provider = 100;
constexpr int Gruppi = 45; // with the providers, "All Satellites" and the satellites: 150 bouquets

// Rows are pushed straight into the tables and linked by indices worked out from the constants
// above, so each table must get exactly as many rows as its constant says.
void ListaGrande() {
    Lista().Reimposta();
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < Satelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite & " + std::to_string(s));
        // Gives 130, 192, 254 and then 3550, which in tenths of a degree counted eastwards is 5.0
        // West.
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s == 3 ? 3550 : 130 + 62 * s);
    }
    for (int t = 0; t < Transponder; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t * 2);
        tp.SymbolRate = 27500;
        // Four values come out: 0x30 and 0x31 by the parity of t, and 0x3C and 0x3D when t is a
        // multiple of 3.
        tp.PolModFec = static_cast<Byte>(0x30 | (t & 1) | (t % 3 == 0 ? 0x0C : 0));
        tp.IndiceSatellite = static_cast<Byte>(t % Satelliti);
        // One transponder in seven has network id 0, the others 1 to 40 repeated; the TID,
        // different on each row, keeps the pairs distinct.
        tp.NID = static_cast<std::int16_t>(t % 7 == 0 ? 0 : 1 + t % 40);
        tp.TID = static_cast<std::int16_t>(1000 + t);
        m.TabTransponder.push_back(tp);
    }
    for (int p = 0; p < Provider; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, "Provider <" + std::to_string(p) + ">");
        m.TabProvider.push_back(pr);
    }
    for (int c = 0; c < Canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        // The & and the provider names' < and > have to be escaped in XML. The space after \xB0
        // also ends the escape, which would otherwise take in a following hex digit.
        ImpostaNome(ch, "Canale n\xB0 " + std::to_string(c) + " & co");
        ch.SID = static_cast<std::int16_t>(c + 1);
        // One channel in five has no video: the count is 0 although VPid still holds a value,
        // which PCR takes below. The radio flag uses the same test, so the two agree.
        ch.NumVPid = c % 5 == 0 ? 0 : 1;
        ch.VPid = {static_cast<std::int16_t>(100 + c % 100)};
        ch.NumAPid = 1;
        // The AC3 mark is a bit put into the PID itself. Video PIDs stay in 100 to 199, audio in
        // 200 to 299 and PMT in 300 to 349, so they never meet.
        ch.APid = {static_cast<std::int16_t>((c % 4 == 0 ? PidAC3 : 0) | (200 + c % 100))};
        ch.PCR = ch.VPid[0];
        ch.PMT = static_cast<std::int16_t>(300 + c % 50);
        ch.Flag = static_cast<Byte>((c % 5 == 0 ? FlagRadio : 0) | (c % 97 == 0 ? FlagBloccato : 0));
        ch.IndiceTransponder = static_cast<std::int16_t>(c % Transponder);
        // One channel in 101 has no provider, marked by -1; the first is channel 100.
        ch.IndiceProvider = static_cast<std::int16_t>(c % (Provider + 1) == Provider ? -1 : c % Provider);
        m.TabCanali.push_back(ch);
    }
    for (int g = 0; g < Gruppi; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int e = 0; e < 100; ++e) {
            // As 301 is 43 steps of 7, each group shares 57 channels with the next. The remainder
            // keeps the last groups inside the table: group 44, entry 51 gives 13601, which
            // becomes channel 1.
            p.IndiciCanali.push_back(static_cast<std::int16_t>((g * 301 + e * 7) % Canali));
            // No channel ids are assigned in this list; the zeros only keep this vector as long as
            // IndiciCanali.
            p.IdCanali.push_back(0);
        }
        p.NumVoci = 100;
        m.TabPreferiti.push_back(p);
    }
}

// The work runs five times, so what is passed must bear repeating.
double Millisecondi(const std::function<void()>& f) {
    return MiglioreDi(
        5, [] {}, f);
}

} // namespace

int main(int argc, char** argv) {
    MessaggiMuti muti;
    ListaGrande();
    const bool tieni = argc > 1;
    const std::string cartella =
        tieni ? std::string(argv[1])
              : std::filesystem::temp_directory_path().string() + "/bench_linux_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    bool enigma = true, neutrino = true;
    TabellaBanco tabella("Linux receivers' settings folders: 13,600 services on 820 transponders, 150 bouquets");
    // As the export is called before &&, a failed run does not stop the later ones from doing the
    // work.
    tabella.RigaSingola("Enigma 2 (lamedb 4 and bouquets) written", Millisecondi([&] {
                            enigma = EsportaListaEnigma(cartella + "/lamedb", false, LISTA_ENIGMA2_V4) && enigma;
                        }),
                        150, enigma);
    tabella.RigaSingola("Neutrino written", Millisecondi([&] {
                            neutrino =
                                EsportaListaNeutrino(cartella + "/services.xml", false, LISTA_NEUTRINO3) && neutrino;
                        }),
                        150, neutrino);
    // Where the time goes: the files built in memory, without the disk.
    const ContestoLinux c(Lista(), false);
    std::vector<FileDellInsieme> insieme;
    tabella.RigaSingola("  lamedb built in memory", Millisecondi([&] { ScriviDatabaseServizi(c, 4); }), 0);
    tabella.RigaSingola("  Enigma bouquets built in memory", Millisecondi([&] {
                            // The vector outlives the runs, so it is emptied first to keep one
                            // run's files from piling up on another's.
                            insieme.clear();
                            ScriviBouquetsEnigma(c, LISTA_ENIGMA2_V4, insieme);
                        }),
                        0);
    tabella.RigaSingola("  services.xml built in memory",
                        Millisecondi([&] { ScriviServiziNeutrino(c, LISTA_NEUTRINO3); }), 0);
    tabella.RigaSingola("  bouquets.xml built in memory", Millisecondi([&] { ScriviBouquetNeutrino(c); }), 0);
    // A folder named by the user is left alone, since remove_all would delete everything in it,
    // not just the files written here.
    if (!tieni) std::filesystem::remove_all(cartella);
    return 0;
}
