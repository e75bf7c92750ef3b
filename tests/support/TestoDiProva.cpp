/*
 * Writes and reads back text files byte for byte, and puts the shared list that Lista() returns
 * into known states for tests. Files go into the folder CartellaTemporanea gives, in binary mode,
 * so that CR LF pairs survive both ways. The rich list is built bottom up, satellites,
 * transponders, providers, channels, then favourites, because a channel names its transponder and
 * provider by position in their tables, and a favourite entry names its channel the same way.
 * Reordering the calls or the rows therefore changes what those numbers point to.
 */
#include "support/TestoDiProva.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "model/Modello.h"
#include "support/ModelloDiProva.h"

std::string ScriviTestoDiProva(const std::string& nome, const std::string& testo) {
    const std::string percorso = CartellaTemporanea() + "/" + nome;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}

std::string LeggiTestoDiProva(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> RigheCRLF(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    // An empty text gives no lines, and the last CR LF opens no empty one: a CR LF b CR LF gives a
    // and b, since inizio reaches 6, the size, after the second pair.
    while (inizio < testo.size()) {
        const auto fine = testo.find("\r\n", inizio);
        if (fine == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF";
            righe.push_back(testo.substr(inizio));
            break;
        }
        const std::string riga = testo.substr(inizio, fine - inizio);
        // A CR or LF standing alone does not split the line but fails the test here.
        EXPECT_EQ(riga.find_first_of("\r\n"), std::string::npos) << riga;
        righe.push_back(riga);
        inizio = fine + 2;
    }
    return righe;
}

std::string PercorsoNonScrivibile() {
    const std::string percorso = CartellaTemporanea() + "/cartella";
    std::filesystem::create_directory(percorso);
    return percorso;
}

void PreparaImportazione(bool unione) {
    auto& m = Lista();
    if (!unione) SvuotaLista();
    m.ListaAperta = unione;
    m.ModalitaUnione = true;
}

namespace {

void Satellite(int slot, const std::string& nome, std::int16_t gradi, Byte lnbType, Byte sw, Byte porta) {
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[slot], nome);
    // Tenths of a degree counted eastwards: 192 is 19.2 east, 3300 is 330.0, that is 30 west.
    m.TabSatelliti[slot].Gradi = gradi;
    m.TabLNB[slot].LNBType = lnbType;
    m.TabLNB[slot].Switch = sw;
    m.TabLNB[slot].SwitchPort = porta;
    if (lnbType == 0) m.TabLNB[slot].LNBFreqL = 9750;
}

void Transponder(std::int16_t freq, Byte sat, Byte polModFec, std::int16_t sr, std::int16_t tid, std::int16_t nid,
                 const std::string& nome = {}) {
    auto& m = Lista();
    DatiTransponder tp = TransponderDiProva(freq, sat, polModFec);
    tp.SymbolRate = sr;
    tp.TID = tid;
    tp.NID = nid;
    tp.ONID = nid;
    ImpostaNome(tp, nome);
    // The slot number doubles as the satellite's id; a terrestrial transponder has no satellite,
    // told by -1.
    tp.IdSatellite = sat == SatelliteTerrestre ? std::int16_t{-1} : std::int16_t{sat};
    tp.IdTransponder = m.NuovoIdTransponder();
    m.AggiungiTransponder(tp);
}

// A row of the channel table below; tp and provider are positions in TabTransponder and
// TabProvider, not ids.
struct Canale {
    const char* nome;
    std::int16_t sid;
    std::int16_t tp;
    std::int16_t video; // 0: none
    std::vector<std::int16_t> audio;
    std::int16_t teletext; // 0: none
    Byte flag;
    std::int32_t cas;
    std::int16_t provider;
};

void AggiungiCanale(const Canale& c) {
    auto& m = Lista();
    DatiCanale ch = CanaleDiProva(c.nome, c.sid, c.tp);
    if (c.video) {
        ch.NumVPid = 1;
        ch.VPid = {c.video};
        ch.TipoVPid = {2};
    }
    ch.NumAPid = static_cast<Byte>(c.audio.size());
    ch.APid = c.audio;
    ch.LinguaAPid.assign(c.audio.size(), 0);
    if (c.teletext) {
        ch.NumTPid = 1;
        ch.TPid = {c.teletext};
        ch.TipoTPid = {1};
    }
    // A channel without video takes its clock from the first audio PID, as Radio Uno does with
    // 601.
    ch.PCR = c.video ? c.video : (c.audio.empty() ? std::int16_t{0} : c.audio[0]);
    // The remainder keeps the PID between 32 and 8031, within the 13 bits a PID has: 30200 gives
    // 6200 + 32 = 6232.
    ch.PMT = static_cast<std::int16_t>(c.sid % 8000 + 32);
    ch.Flag = c.flag;
    ch.CAS = c.cas;
    ch.IndiceProvider = c.provider;
    ch.IdProvider = m.TabProvider[c.provider].IdProvider;
    ch.IdTransponder = m.TabTransponder[c.tp].IdTransponder;
    ch.IdCanale = m.NuovoIdCanale();
    m.AggiungiCanale(ch);
}

} // namespace

void CostruisciListaRicca() {
    SvuotaLista();
    auto& m = Lista();
    m.ListaAperta = true;
    Satellite(0, "Astra 19.2E", 192, 0x41, 1, 1);
    Satellite(1, "Hot Bird", 130, 0x42, 1, 2);
    Satellite(2, "Hispasat", 3300, 0x00, 0, 0);
    Transponder(11494, 0, 0x31, 22000, 1051, 1);          // horizontal 3/4
    Transponder(12551, 0, 0x50, 22000, 1108, 1);          // vertical 7/8
    Transponder(11747, 1, 0x21, 27500, 200, 318, "Rai");  // horizontal 2/3
    Transponder(12149, 1, 0x10, 27500, 300, 318);         // vertical 1/2
    Transponder(12015, 2, 0x41, 27500, 1000, 1, "Hispa"); // horizontal 5/6
    Transponder(650, SatelliteTerrestre, 0, 0, 5, 8);
    for (const char* nome : {"Sky", "RAI"}) {
        DatiProvider p;
        ImpostaNome(p, nome);
        p.IdProvider = m.NuovoIdProvider();
        m.AggiungiProvider(p);
    }
    const Canale canali[] = {
        {"Sky Uno", 1001, 0, 511, {512, 513}, 0, FlagCodificato, CodNDS, 0},
        {"Sky Sport", 1002, 0, 521, {522}, 0, FlagCodificato, CodNDS, 0},
        {"Radio Uno", 1003, 1, 0, {601}, 0, FlagRadio, 0, 0},
        {"Rai 1", 3401, 2, 160, {161, 162}, 163, 0, 0, 1},
        {"Rai 2", 3402, 2, 512, {650}, 575, 0, 0, 1},
        {"Rai Radio 1", 3411, 3, 0, {1700}, 0, FlagRadio, 0, 1},
        {"Canal Sur", 30100, 4, 101, {102}, 0, 0, 0, 0},
        {"Canale Lungo Nome 123", 30200, 4, 201, {202}, 0, FlagCodificato, CodSeca, 0},
        {"Digitale", 10, 5, 100, {101}, 0, 0, 0, 1},
        {"Rai 3", 3403, 2, 513, {651}, 0, 0, 0, 1},
    };
    for (const auto& c : canali)
        AggiungiCanale(c);
    for (const char* nome : {"Preferiti", "News", "Movie"}) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        m.AggiungiPreferito(p);
    }
    // Pairs of group and channel positions. Rai 1, at 3, is in both Preferiti and Movie, and
    // Preferiti lists it before Sky Uno, against the order of the channels.
    const std::pair<int, int> voci[] = {{0, 3}, {0, 0}, {1, 4}, {2, 6}, {2, 3}};
    for (auto [g, c] : voci) {
        auto& p = m.TabPreferiti.Scrivi(g);
        // Position, id and count are kept in step, so the two lists stay as long as NumVoci says.
        p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
        p.IdCanali.push_back(m.TabCanali.Scrivi(c).IdCanale);
        ++p.NumVoci;
    }
    RiempiTutteLeViste();
}
