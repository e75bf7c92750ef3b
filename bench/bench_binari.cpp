// Import and export of the binary lists of other receivers at each format's limit: GoldBox 4091 channels (Strong
// 8000, 510 transponders, 32 satellites) and 1999 (Pioneer-Philips), TeleSystem 4000, DVB2000 4000, TopField 3500 TV
// and 1500 radio services on 70 satellites of 170 transponders (the model's 64 slots take the first 64), Samsung
// 9500 4000 channels on 1500 transponders of 64 satellites, Echostar 2200 6151 channels on 1500 transponder slots
// of 64 satellites. Imports replace an empty list, as File > Importa does. The families Vestrelle writes are timed
// at four sizes up to their limits (each list in the same proportions). Goal: each under 50 ms.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Banco.h"
#include "formats/dvb2000/ListaDVB2000.h"
#include "formats/echostar2200/ListaEchostar2200.h"
#include "formats/goldbox/ListaGoldBox.h"
#include "formats/samsung9500/ListaSamsung9500.h"
#include "formats/telesystem/ListaTeleSystem.h"
#include "formats/topfield/ListaTopField.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"

namespace {

// Times importers and exporters on lists and files made up in memory. For four families
// RiempiLista fills the shared list behind Lista(), the exporter writes it to a temporary file and
// the importer reads that file back, so each size must be filled, exported and imported in that
// order. For the other three a function lays out the file's bytes at fixed offsets and the import
// alone is timed. Every step works on the same list, so ListaVuota resets it, with its undo
// levels, before a fill or an import, and the counts in the row titles are read from what the last
// import left there.
void ListaVuota() {
    Lista().Reimposta();
    SvuotaLista();
    AzzeraUndo();
    Lista().ModalitaUnione = true;
}

// A list of satellites, transponders spread over them with distinct symbol rates up to `velocita`, channels over
// the transponders (one in eight a radio channel), eight favourite groups of 80 channels.
void RiempiLista(int satelliti, int transponder, int canali, int velocita = 40) {
    // All three counts must be at least 1: the indexes below are remainders by them, and zero
    // would divide by zero.
    ListaVuota();
    auto& m = Lista();
    for (int s = 0; s < satelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(10 + 50 * s);
        m.TabLNB[s] = {1, 3, static_cast<Byte>(s % 4), 0x41, 0, 0};
    }
    for (int t = 0; t < transponder; ++t) {
        DatiTransponder tp;
        // Transponders of one satellite lie `satelliti` steps apart in t, so the quotient moves
        // their frequencies by 3 each time. With 32 satellites, t = 1 gives 10701 and t = 33,
        // again on satellite 1, gives 10704.
        tp.Frequenza = static_cast<std::int16_t>(10700 + (t / satelliti) * 3 + (t % 2));
        // The rates repeat after `velocita` transponders. At 256, the highest asked for here, they
        // run from 20000 to 22550, which still fits the signed 16-bit field.
        tp.SymbolRate = static_cast<std::int16_t>(20000 + 10 * (t % velocita));
        tp.PolModFec = static_cast<Byte>(0x30 | (t % 2));
        tp.IndiceSatellite = static_cast<Byte>(t % satelliti);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c + 1);
        // The three PID ranges start 100 apart and stay within MPEG's 13 bits: even at the
        // remainder's top, 6999, the audio PID is 7299, below 8191.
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
        // A channel names its transponder both by index and by id. The id is read back from the
        // table, so the transponders must be added before the channels for the two to agree.
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < 8; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int e = 0; e < 80; ++e) {
            // The eight groups ask for entries 0 to 639. The remainder keeps them valid in a
            // shorter list by starting over: with 500 channels, entry 20 of group 6 is 500 and
            // becomes channel 0.
            const int c = (g * 80 + e) % canali;
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            // Index and id are pushed in pairs, so both vectors end with the 80 entries that
            // NumVoci states below.
            p.IdCanali.push_back(m.TabCanali[c].IdCanale);
        }
        p.NumVoci = 80;
        m.AggiungiPreferito(p);
    }
    // The views are filled last, once satellites, transponders, channels and groups are all in the
    // list.
    RiempiTutteLeViste();
    m.ListaAperta = true;
}

std::vector<Byte> FileTopField() {
    // The blocks follow each other without gaps up to the groups: 14 + 70 * 1416 = 99134 for the
    // TV services, + 3500 * 40 = 239134 for the radio ones, + 1500 * 38 = 296134 for the groups. A
    // change to one count or record size moves every offset after it.
    ScrittoreByte w(297830);
    w.Testo("TopSatFile", 10);
    w.U8(102);
    for (int s = 0; s < 70; ++s) {
        const std::size_t p = 14 + 1416 * static_cast<std::size_t>(s);
        w.Vai(p);
        w.U16LE(170);
        w.Testo("Satellite " + std::to_string(s), 16);
        w.U16LE(1);
        w.U16LE((9750 << 2) | 1);
        w.U16LE(10600);
        for (int j = 0; j < 170; ++j) {
            // Each transponder is placed by its own offset, 8 bytes apart from byte 42 of the
            // satellite's record; the last ends at 1402, before the position at 1412.
            w.Vai(p + 42 + 8 * static_cast<std::size_t>(j));
            w.U8(0);
            w.U8(static_cast<Byte>(j % 2));
            w.U16LE(static_cast<std::uint16_t>(10700 + 11 * j));
            w.U16LE(27500);
            w.U16LE(static_cast<std::uint16_t>(j));
        }
        w.Vai(p + 1412);
        w.U16LE(static_cast<std::uint16_t>(10 + 50 * s));
    }
    auto servizio = [&](std::size_t p, int i, bool radio) {
        w.Vai(p);
        // The satellite and the transponder within it advance together, so the services spread
        // over both: service 75 is on satellite 5, transponder 75.
        w.U16LE(static_cast<std::uint16_t>(i % 70));
        w.U8(static_cast<Byte>(i % 170));
        w.U8(0);
        w.U16LE(static_cast<std::uint16_t>(i + 1));
        w.U16LE(100);
        w.U16LE(101);
        // A radio record lacks this word, which is why its records are 38 bytes apart and the TV
        // ones 40.
        if (!radio) w.U16LE(102);
        w.U16LE(103);
        w.Testo("Servizio " + std::to_string(i), 24);
    };
    for (int i = 0; i < 3500; ++i)
        servizio(99134 + 40 * static_cast<std::size_t>(i), i, false);
    for (int i = 0; i < 1500; ++i)
        servizio(239134 + 38 * static_cast<std::size_t>(i), i, true);
    for (int f = 0; f < 10; ++f) {
        const std::size_t p = 296134 + 164 * static_cast<std::size_t>(f);
        w.Vai(p);
        w.Testo("Gruppo " + std::to_string(f), 12);
        for (int k = 0; k < 50; ++k) {
            w.Vai(p + 12 + 2 * static_cast<std::size_t>(k));
            // The groups take services 0 to 499, all of them among the 3500 TV ones.
            w.U16LE(static_cast<std::uint16_t>(f * 50 + k));
        }
        w.Vai(p + 162);
        w.U8(50);
    }
    w.Vai(297787);
    w.U8(10);
    w.Vai(297826);
    w.U16LE(3500);
    w.U16LE(1500);
    // Without std::move, a buffer handed out by reference would be copied into the result.
    return std::move(w.Dati());
}

std::vector<Byte> FileSamsung() {
    // Here too each table ends where the next begins: satellites 4352 + 100 * 36 = 7952, channels
    // + 4000 * 32 = 135952, groups + 9 * 404 = 139588, transponders + 1500 * 16 = 163588, then 100
    // providers of 16 bytes.
    ScrittoreByte w(163588 + 16 * 100);
    w.Blocco(std::vector<Byte>{0x03, 0x09, 0x00, 0x02, 0x97, 0xF4, 0x7F, 0xFA, 0,   0,   0,   0,
                               0x20, 0x01, 0x10, 0x06, 'S',  'E',  'M',  'C',  'O', 'D', 'B', 0});
    w.Vai(4340);
    for (int n : {100, 4000, 3500, 1500, 100})
        w.U16LE(static_cast<std::uint16_t>(n));
    for (int s = 0; s < 100; ++s) {
        w.Vai(4352 + 36 * static_cast<std::size_t>(s));
        w.U16LE(static_cast<std::uint16_t>(s));
        w.U16LE(static_cast<std::uint16_t>(10 + 30 * s));
        w.Testo("Satellite " + std::to_string(s), 16);
        w.U16LE(0);
        w.U16LE(9750);
        w.U16LE(10600);
        w.U8(static_cast<Byte>(s % 5));
        w.Vai(4352 + 36 * static_cast<std::size_t>(s) + 31);
        w.U8('E');
    }
    for (int i = 0; i < 4000; ++i) {
        w.Vai(7952 + 32 * static_cast<std::size_t>(i));
        // The third value is kept below 1500, the number of transponder records written further
        // down. Seven words and 18 bytes of name fill the 32-byte record exactly.
        for (int v : {i + 1, i % 100, i % 1500, 200, 201, 202, 2})
            w.U16LE(static_cast<std::uint16_t>(v));
        w.Testo("Canale " + std::to_string(i), 18);
    }
    for (int g = 0; g < 9; ++g) {
        const std::size_t p = 135952 + 404 * static_cast<std::size_t>(g);
        w.Vai(p);
        for (int k = 0; k < 200; ++k)
            w.U16LE(static_cast<std::uint16_t>(g * 200 + k));
        w.Vai(p + 402);
        w.U16LE(200);
    }
    for (int t = 0; t < 1500; ++t) {
        w.Vai(139588 + 16 * static_cast<std::size_t>(t));
        // Of the 100 satellites written, the transponders use the first 64. Those sharing a
        // satellite are 64 apart in t, so the frequency below rises by 3 from one to the next.
        w.U16LE(static_cast<std::uint16_t>(t % 64));
        w.U8(static_cast<Byte>(t % 2));
        w.U8(3);
        w.U16LE(static_cast<std::uint16_t>(t));
        w.U16LE(0);
        w.U16LE(1);
        w.U16LE(static_cast<std::uint16_t>(10700 + 3 * (t / 64)));
        w.U16LE(27500);
    }
    for (int p = 0; p < 100; ++p) {
        w.Vai(163588 + 16 * static_cast<std::size_t>(p));
        w.Testo("Provider " + std::to_string(p), 16);
    }
    return std::move(w.Dati());
}

std::vector<Byte> FileEchostar() {
    ScrittoreByte w(264048);
    w.Vai(1);
    w.Testo("HANDAN", 29, ' ');
    w.Vai(64);
    // Numbers of more than one byte are big-endian in this file, unlike in the two above.
    w.U16BE(6151);
    for (int s = 0; s < 100; ++s) {
        w.Vai(80 + 32 * static_cast<std::size_t>(s));
        w.U16BE(static_cast<std::uint16_t>(10 + 17 * s));
        w.U16BE(0);
        w.U8(s < 64 ? 1 : 0); // the model's 64 slots in use
        w.Testo("Sat " + std::to_string(s), 11);
    }
    for (int t = 0; t < 1500; ++t) {
        w.Vai(3280 + 16 * static_cast<std::size_t>(t));
        w.U16BE(27500);
        w.U16BE(0);
        // The frequency is written times 1000, up to 10769000, so it needs 32 bits.
        w.U32BE(static_cast<std::uint32_t>((10700 + 3 * (t / 64)) * 1000));
        w.U8(static_cast<Byte>(t % 2));
        w.U8(2);
        w.U8(0);
        // Staying below 64 keeps every transponder on a satellite marked as in use above.
        w.U8(static_cast<Byte>(t % 64));
    }
    for (int g = 0; g < 16; ++g) {
        w.Vai(51956 + 19 * static_cast<std::size_t>(g));
        w.Testo("Gruppo " + std::to_string(g), 16);
    }
    for (int i = 0; i < 6151; ++i) {
        w.Vai(65600 + 32 * static_cast<std::size_t>(i));
        w.U16BE(static_cast<std::uint16_t>(i % 1500));
        w.U16BE(static_cast<std::uint16_t>(i + 1));
        w.U16BE(200);
        w.U16BE(201);
        w.U8(202);
        w.U8(0);
        w.U8(0x10);
        w.U8(0);
        w.U8(static_cast<Byte>(i % 256));
        w.U16BE(0);
        w.Testo("Canale " + std::to_string(i), 16);
    }
    return std::move(w.Dati());
}

} // namespace

int main() {
    MessaggiMuti muti;
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time from overwriting each other's files.
    const auto cartella = fs::temp_directory_path() / ("vestrelle-bench-binari-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    auto file = [&](const char* nome) { return (cartella / nome).string(); };
    TabellaBanco tabella("Binary lists of other receivers, up to each format's limits");

    struct Famiglia {
        std::string nome;
        // The first three are the counts at the family's full size; smaller sizes are scaled from
        // them. The last is the number of distinct symbol rates.
        int satelliti, transponder, canali, velocita;
        std::string file;
        std::function<bool(const std::string&)> esporta;
        std::function<bool(const std::string&)> importa;
    };
    const Famiglia famiglie[] = {
        {"GoldBox Strong 8000 4091 (510 tp, 32 sat)", 32, 510, 4091, 256, file("gb.bin"),
         [](const std::string& f) { return EsportaListaGoldBox(f, false, LISTA_GB_STRONG8000_4091); },
         ImportaListaGoldBox},
        {"GoldBox Pioneer-Philips 1999 (254 tp, 16 sat)", 16, 254, 1999, 200, file("gb.rcu"),
         [](const std::string& f) { return EsportaListaGoldBox(f, false, LISTA_GB_PIOPHILIPS_1999); },
         ImportaListaGoldBox},
        {"TeleSystem (2000 tp, 64 sat)", 64, 2000, 4000, 40, file("ts.bin"),
         [](const std::string& f) { return EsportaListaTeleSystem(f, false); }, ImportaListaTeleSystem},
        {"DVB2000 (500 tp)", 1, 500, 4000, 40, file("l.dvb"),
         [](const std::string& f) { return EsportaListaDVB2000(f, false); }, ImportaListaDVB2000},
    };
    for (const auto& f : famiglie) {
        const auto dimensioni = DimensioniFinoA(f.canali);
        Punti esporta{dimensioni, {}}, importa{dimensioni, {}};
        bool esportata = true, importata = true;
        for (int n : dimensioni) {
            // The transponders shrink with the channels, rounded down: 1000 of GoldBox's 4091
            // channels get 510 * 1000 / 4091 = 124. The minimum of 1 keeps the remainders in
            // RiempiLista valid for very small sizes.
            RiempiLista(f.satelliti, std::max(1, f.transponder * n / f.canali), n, f.velocita);
            // The export stands before && so that it runs even after an earlier failure; the other
            // way round, later runs would time nothing.
            esporta.ms.push_back(MiglioreDi(
                5, [] {}, [&] { esportata = f.esporta(f.file) && esportata; }));
            // This reads the file the export has just written for the same size. It leaves the
            // list emptied and imported anew, so the next size has to be filled again.
            importa.ms.push_back(MiglioreDi(5, ListaVuota, [&] { importata = f.importa(f.file) && importata; }));
            // An import that reports success but leaves no channels counts as failed.
            importata = importata && Lista().NumCanali() > 0;
        }
        tabella.Riga(f.nome + " export", esporta, 50, esportata);
        // The count in the title is what the import at the last size left in the list.
        tabella.Riga(f.nome + " import, " + std::to_string(Lista().NumCanali()) + " read", importa, 50, importata);
    }

    // Files written here as the receivers write them, at their fixed sizes.
    auto fisso = [&](const std::string& nome, const char* percorso, const std::vector<Byte>& dati,
                     const std::function<bool(const std::string&)>& importa) {
        ScriviFileAtomico(file(percorso), dati);
        bool letta = true;
        const double ms = MiglioreDi(5, ListaVuota, [&] { letta = importa(file(percorso)) && letta; });
        // These counts come from the list, not the file, and can be lower: TopField's file holds
        // 70 satellites, more than the model's slots.
        tabella.RigaSingola(nome + " import, " + std::to_string(Lista().NumCanali()) + " ch, " +
                                std::to_string(Lista().NumTransponder()) + " tp",
                            ms, 50, letta && Lista().NumCanali() > 0);
    };
    fisso("TopField", "l.std", FileTopField(), ImportaListaTopField);
    fisso("Samsung 9500", "l.sdb", FileSamsung(), ImportaListaSamsung9500);
    fisso("Echostar 2200", "e.bin", FileEchostar(), ImportaListaEchostar2200);
    fs::remove_all(cartella);
    return 0;
}
