// The export of the open list into ALi user databases: node values and keys, the sectors, the system area, the
// favourites block, limits, firmware-image copies, and export-then-import round trips for every model.
#include <gtest/gtest.h>
#include <utility>

#include <filesystem>
#include <functional>

#include "ProvaALi.h"
#include "formatcore/ElementiTralasciati.h"
#include "formats/ali/DatabaseALi.h"
#include "formats/ali/EsportaALi.h"
#include "formats/ali/ImportaALi.h"
#include "formats/ali/ModelliALi.h"
#include "formats/ali/NomeALi.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "support/ListaRiccaBinaria.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

// Settings naming a template of the test for every model, plus extra lines in every section.
std::string TestoIni(const std::string& modello, const std::string& extra = {}) {
    std::string t;
    for (std::int16_t tipo = PrimoTipoALi; tipo <= UltimoTipoALi; ++tipo)
        t += std::string("[") + ModelloDi(tipo).sezione + "]\nFileSetting=" + modello + "\n" + extra;
    return t;
}

struct Ambiente {
    explicit Ambiente(const std::string& extra = {}, const Bytes& contenuto = ModelloDiProva())
        : modello("modello-ali", contenuto), ini(TestoIni(modello.Nome(), extra)) {}
    FileNelProgramma modello;
    ImpostazioniDiProva ini;
};

class EsportaALiTest : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        cartella = CartellaTemporanea();
    }

    void Satellite(int slot, const std::string& nome, std::int16_t gradi, DatiLNB lnb = {}) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
        m().TabLNB[slot] = lnb;
    }

    DatiTransponder& Tp(std::int16_t freq, Byte sat, Byte polModFec) {
        auto t = TransponderDiProva(freq, sat, polModFec);
        t.TID = 1093;
        t.NID = 1;
        t.IdTransponder = m().NumTransponder();
        m().TabTransponder.push_back(t);
        return m().TabTransponder.Scrivi(m().TabTransponder.size() - 1);
    }

    DatiCanale& Ch(const std::string& nome, std::int16_t sid, std::int16_t tp) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.IdCanale = m().NumCanali();
        c.IndiceProvider = -1;
        c.PMT = 100;
        c.PCR = 101;
        c.NumVPid = 1;
        c.VPid = {101};
        c.TipoVPid = {255};
        c.NumAPid = 1;
        c.APid = {102};
        c.LinguaAPid = {255};
        c.NumTPid = 0;
        c.TPid.clear();
        c.TipoTPid.clear();
        c.Audio = 0;
        c.Flag = 0;
        m().TabCanali.push_back(c);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }

    void Gruppo(const std::string& nome, const std::vector<std::int16_t>& canali) { GruppoDiProva(nome, canali); }

    // Astra with n channels on one transponder, all in one group: past 200, more than the favourites block holds.
    void UnGruppoDiCanali(int n = 201) {
        Satellite(0, "Astra", 192);
        Tp(11778, 0, 0);
        std::vector<std::int16_t> tutti;
        for (std::int16_t c = 0; c < n; ++c) {
            Ch("C" + std::to_string(c), static_cast<std::int16_t>(c + 1), 0);
            tutti.push_back(c);
        }
        Gruppo("Tutti", tutti);
    }

    // A satellite in every slot, each with a transponder and a channel: the combined models have 62 places for them.
    void SessantaquattroSatelliti() {
        for (int s = 0; s < NumSlotSatelliti; ++s) {
            Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1));
            Tp(static_cast<std::int16_t>(11000 + s), static_cast<Byte>(s), 1);
            Ch("C" + std::to_string(s), static_cast<std::int16_t>(s + 1), static_cast<std::int16_t>(s));
        }
    }

    // Two satellites, two satellite transponders and a terrestrial one, four channels, a provider, two groups.
    void ListaEsempio() {
        Satellite(0, "Astra", 192, DatiLNB{1, 3 | 4, 2, 0x41, 0, 0});
        Satellite(5, "Hotbird", 130, DatiLNB{8, 0, 0, 0x05, 0, 0});
        m().TabSatelliti[5].DiSEqCID = 3;
        Tp(11778, 0, 0x01);
        Tp(12188, 5, 0x0C).Pilot = 1;
        auto& t = Tp(4740, SatelliteTerrestre, 0);
        t.SymbolRate = 1;
        t.IdSatellite = -1;
        DatiProvider p;
        ImpostaNome(p, "ARD");
        m().TabProvider.push_back(p);
        auto& a = Ch("Das Erste", 28106, 0);
        a.APid = {102, PidAC3 | 103};
        a.NumAPid = 2;
        a.LinguaAPid = {255, 255};
        a.NumTPid = 1;
        a.TPid = {104};
        a.TipoTPid = {255};
        a.Audio = 1;
        a.Volume = 20;
        a.Flag = FlagBloccato | FlagCodificato;
        a.IndiceProvider = 0;
        auto& r = Ch("Radio", 28107, 0);
        r.Flag = FlagRadio | FlagSalta;
        r.PCR = 200;
        r.APid = {300};
        r.Audio = 0x20;
        auto& h = Ch("Arte HD", 10302, 1);
        h.TunerVideo = 2;
        h.VPid = {401};
        h.PCR = 401;
        h.APid = {PidDTS | 402};
        h.Audio = 0x40;
        Ch("Terra", 1, 2);
        Gruppo("Sport", {0, 2});
        Gruppo("News", {1});
        RiempiTutteLeViste();
        m().ListaAperta = true;
    }

    DatabaseALi Rileggi(const std::string& percorso, std::int16_t tipo) {
        return DecodificaDatabaseALi(LeggiTutto(percorso), tipo, ImmagineALi(percorso), LeggiImpostazioniALi(tipo));
    }

    std::string cartella;
};

const DatiCanale* CanaleDiNome(const std::string& nome) {
    for (const auto& c : Lista().TabCanali)
        if (c.Nome == nome) return &c;
    return nullptr;
}

int SlotDiNome(const std::string& nome) {
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (Lista().TabSatelliti[s].Nome == nome) return s;
    return -1;
}

} // namespace

TEST_F(EsportaALiTest, GenericoMinimo) {
    Satellite(0, "Astra", 192, DatiLNB{0, 3, 0, 0x41, 0, 0});
    Tp(11778, 0, 1);
    Ch("A", 1, 0);
    SettingsALi = "manca.ini";
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_GENERIC_CAS));
    const auto b = LeggiTutto(percorso);
    ASSERT_EQ(b.size(), 131072u);
    // The index sector.
    EXPECT_EQ(b[0], 0xFC);
    EXPECT_EQ(U16(b, 1), 0xFFC0);
    EXPECT_EQ(U32(b, 3), 1u);
    EXPECT_EQ(b[11], 0xA5);
    EXPECT_EQ(U32(b, 16), 0xF00FF00Fu);
    EXPECT_EQ(U16(b, 20), 3);
    const std::size_t sat = 30 + 10, tp = 17;
    EXPECT_EQ(U32(b, 22), 0x00100000u);
    EXPECT_EQ(U32(b, 26) & 0xFFFFFF, 0x010010u);
    EXPECT_EQ(U32(b, 29), 0x00100400u);
    EXPECT_EQ(U32(b, 33) & 0xFFFFFF, 0x010010u + sat);
    EXPECT_EQ(U32(b, 36), 0x00100401u);
    EXPECT_EQ(U32(b, 40) & 0xFFFFFF, 0x010010u + sat + tp);
    EXPECT_EQ(U32(b, 43), 0x12345678u);
    EXPECT_EQ(b[47], 0xFF); // no journal
    // The data sector: its head, the three nodes, 0xFF to the end.
    EXPECT_EQ(b[65536], 0xF0);
    EXPECT_EQ(U32(b, 65536 + 3), 2u);
    EXPECT_EQ(U32(b, 0x10010), 0x00100000u);
    const std::size_t fine = 0x10010 + sat + tp + b[0x10010 + sat + tp + 4] + 4;
    EXPECT_TRUE(std::all_of(b.begin() + static_cast<std::ptrdiff_t>(fine), b.end(), [](auto x) { return x == 0xFF; }));
}

TEST_F(EsportaALiTest, SettoriModelloEAreaDiSistema) {
    Ambiente amb;
    ListaEsempio();
    Longitudine = 120;
    Latitudine = 450;
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    const auto b = LeggiTutto(percorso);
    ASSERT_EQ(b.size(), 16u * 65536);
    // Empty sectors from the third block to the fifteenth.
    for (std::size_t s = 3; s <= 15; ++s) {
        SCOPED_TRACE(s);
        const std::size_t p = (s - 1) * 65536;
        EXPECT_EQ(b[p], 0xFF);
        EXPECT_EQ(U16(b, p + 1), 0xFFFC);
        EXPECT_EQ(U32(b, p + 3), 0xFFFFFFFFu);
        EXPECT_EQ(b[p + 11], 0xA5);
    }
    // The template from 0xF0000, its system area filled in: site, then 8 names.
    const std::size_t marca = 0xF0000 + 0x200;
    EXPECT_EQ(U32(b, marca), 0x12345678u);
    EXPECT_EQ(U16(b, marca + 234), 120);
    EXPECT_EQ(U16(b, marca + 236), 450);
    const std::string nomi(b.begin() + marca + 238, b.begin() + marca + 238 + 8 * 18);
    EXPECT_EQ(nomi.substr(0, 18), std::string("Sport") + std::string(13, '\0'));
    EXPECT_EQ(nomi.substr(18, 18), std::string("News") + std::string(14, '\0'));
    EXPECT_EQ(nomi.substr(36, 18), std::string("Fav group 3") + std::string(7, '\0'));
    EXPECT_EQ(nomi.substr(126, 18), std::string("Fav group 8") + std::string(7, '\0'));
    EXPECT_EQ(b[marca + 238 + 8 * 18], 0xFF);

    // West and south set the high bit; a name of 18 characters is cut to 17 and a NUL.
    LongEstOvest = true;
    Longitudine = 50;
    LatNordSud = true;
    ImpostaNome(m().TabPreferiti.Scrivi(0), "Diciottocaratteri!");
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    const auto c = LeggiTutto(percorso);
    EXPECT_EQ(U16(c, marca + 234), 0x8032);
    EXPECT_EQ(U16(c, marca + 236), 0x8000 + 450);
    EXPECT_EQ(std::string(c.begin() + marca + 238, c.begin() + marca + 256), std::string("Diciottocaratteri") + '\0');
}

TEST_F(EsportaALiTest, DueMarcheEntrambeScritte) {
    Bytes modello = ModelloDiProva(0x200);
    modello[0x8000] = 0x78, modello[0x8001] = 0x56, modello[0x8002] = 0x34, modello[0x8003] = 0x12;
    Ambiente amb("FavNum=1\nFavOffset=8\n", modello);
    ListaEsempio();
    Longitudine = 7;
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_NEXPRO2500HDMI));
    const auto b = LeggiTutto(percorso);
    const std::size_t base = 20u * 65536;
    EXPECT_EQ(U16(b, base + 0x200 + 8), 7);
    EXPECT_EQ(U16(b, base + 0x8000 + 8), 7);
    EXPECT_EQ(b[base + 0x8000 + 12], 'S');
}

TEST_F(EsportaALiTest, ChiaviDeiNodi) {
    Ambiente amb;
    ListaEsempio();
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    auto db = Rileggi(percorso, LISTA_ALI_TRS82);
    ASSERT_EQ(db.satelliti.size(), 2u);
    EXPECT_EQ(db.satelliti[0].id, 0x00100000u);
    EXPECT_EQ(db.satelliti[1].id, 0x00200000u);
    // The terrestrial transponder and its channel are not written for a satellite-only model.
    ASSERT_EQ(db.transponder.size(), 2u);
    EXPECT_EQ(db.transponder[1].id, 0x00200400u);
    ASSERT_EQ(db.programmi.size(), 3u);
    EXPECT_EQ(db.programmi[0].id, 0x00100401u);
    EXPECT_EQ(db.programmi[1].id, 0x00100402u);
    EXPECT_EQ(db.programmi[2].id, 0x00200401u);

    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_EDISIONMINI));
    db = Rileggi(percorso, LISTA_ALI_EDISIONMINI);
    ASSERT_EQ(db.satelliti.size(), 4u);
    EXPECT_EQ(ConvertiNomeALi(db.satelliti[0].nome, NomeDaALi), "DVB-T");
    EXPECT_EQ(db.satelliti[1].id, 0x00200000u);
    EXPECT_EQ(db.satelliti[2].id, 0x00300000u);
    EXPECT_EQ(ConvertiNomeALi(db.satelliti[3].nome, NomeDaALi), "DVB-C");
    EXPECT_EQ(db.satelliti[3].id, 0x00400000u);
    EXPECT_EQ(db.satelliti[3].freqBassa, 5150);
    EXPECT_EQ(db.satelliti[3].secondoLNB[2], 5150 & 0xFF);
    EXPECT_EQ(db.satelliti[0].secondoLNB[2], 0);
    // The second LNB repeats the first in the combined models.
    EXPECT_EQ(db.satelliti[1].secondoLNB[0], db.satelliti[1].flagLNB);
    ASSERT_EQ(db.transponder.size(), 3u);
    // The terrestrial transponder shares the counter of slot 0 under "DVB-T".
    EXPECT_EQ(db.transponder[2].id, 0x00100800u);
    EXPECT_EQ(db.transponder[2].frequenza32, 474000);
    EXPECT_EQ(db.transponder[2].parolaBanda, 0x0700);
    EXPECT_EQ(db.transponder[2].tid, 0);
    ASSERT_EQ(db.programmi.size(), 4u);
    EXPECT_EQ(db.programmi[3].id, 0x00100801u);
    EXPECT_EQ(db.programmi[3].numeroCanale, 4);
}

TEST_F(EsportaALiTest, ValoriDeiProgrammi) {
    Ambiente amb;
    ListaEsempio();
    auto& a = m().TabCanali.Scrivi(0);
    a.APid = {0x4064, 0x2065, 20};
    a.NumAPid = 3;
    a.LinguaAPid = {255, 255, 255};
    a.Audio = 2;
    a.TPid = {0x0201};
    auto& r = m().TabCanali.Scrivi(1);
    r.NumAPid = 0;
    r.APid.clear();
    r.Audio = 0;
    r.Volume = 100;
    r.TunerVideo = 0;
    // The radio channel on the DVB-S2 transponder.
    r.IndiceTransponder = 1;
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_EDISIONMINI));
    auto db = Rileggi(percorso, LISTA_ALI_EDISIONMINI);
    const auto& pa = db.programmi[0];
    EXPECT_EQ(pa.audio, (std::vector<std::uint16_t>{0x2064, 0x8065, 0x1FFF}));
    EXPECT_EQ(pa.audio2, (std::vector<std::uint16_t>{0, 0, 0}));
    EXPECT_EQ(pa.parolaTeletext, (2u << 27) + (0x0201u << 14) + 0x3FFE);
    EXPECT_EQ(pa.parolaPID, 0x10u | 0x20u | (101u << 6) | (101u << 19));
    EXPECT_EQ(pa.parolaPMT, 0x6000 | 100);
    EXPECT_EQ(pa.parolaOpzioni, (20 << 3) | 2);
    EXPECT_EQ(pa.bitPreferiti, 1u);
    EXPECT_EQ(ConvertiNomeALi(pa.provider, NomeDaALi), "ARD");
    const auto& pr = db.programmi[1]; // the radio channel, now on the DVB-S2 transponder
    EXPECT_EQ(pr.audio, (std::vector<std::uint16_t>{0x1FFF}));
    EXPECT_EQ(pr.audio2, (std::vector<std::uint16_t>{0x1FFF}));
    EXPECT_EQ(pr.parolaTeletext, 0x07FFFFFEu);
    EXPECT_EQ(pr.parolaModoAudio, 0x4340);
    EXPECT_EQ(pr.parolaPMT & 0x8000, 0x8000);
    // Kept as the receiver has it: the volume is masked to its 5 bits, 100 becomes 4.
    EXPECT_EQ((pr.parolaOpzioni >> 3) & 0x1F, 4);
    EXPECT_EQ(pr.bitPreferiti, 2u);

    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    db = Rileggi(percorso, LISTA_ALI_TRS82);
    EXPECT_EQ(db.programmi[1].parolaModoAudio, 0x4000);
}

TEST_F(EsportaALiTest, BloccoPreferiti) {
    Ambiente amb("FavNum=4\n");
    ListaEsempio();
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_GOLDENMEDIA9080));
    const auto b = LeggiTutto(percorso);
    // Type 48, LogicNumber 13: the database area takes blocks 1 to 12, the last the favourites block.
    ASSERT_EQ(b.size(), 13u * 65536);
    const std::size_t p = 11u * 65536;
    EXPECT_EQ(std::string(b.begin() + p, b.begin() + p + 4), "UD01");
    EXPECT_EQ(U16(b, p + 4), 4);
    EXPECT_EQ(U16(b, p + 6), 0x8464);
    auto voce = [&](int g, int e) { return U32(b, p + 8 + g * 804 + 4 + e * 4); };
    EXPECT_EQ(U32(b, p + 8), 2u);
    EXPECT_EQ(voce(0, 0), 0x00200401u);
    EXPECT_EQ(voce(0, 1), 0x00300401u);
    EXPECT_EQ(voce(0, 2), 0xFFFFFFFFu);
    EXPECT_EQ(U32(b, p + 8 + 804), 1u);
    EXPECT_EQ(voce(1, 0), 0x00200402u);
    // Groups the model keeps but the list has not: empty; past the model's count: zero.
    EXPECT_EQ(U32(b, p + 8 + 2 * 804), 0u);
    EXPECT_EQ(voce(3, 199), 0xFFFFFFFFu);
    EXPECT_EQ(U32(b, p + 8 + 4 * 804), 0u);
    EXPECT_EQ(voce(4, 0), 0u);
    EXPECT_EQ(b[p + 25736], 0xFF);
    EXPECT_EQ(b[p + 65535], 0xFF);
}

TEST_F(EsportaALiTest, SoloSelezionati) {
    Ambiente amb;
    ListaEsempio();
    viste.SelezionaRiga(Vista::Canali, 2, true);
    viste.SelezionaRiga(Vista::Canali, 3, true);
    const std::string percorso = cartella + "/lista.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, true, LISTA_ALI_EDISIONMINI));
    const auto db = Rileggi(percorso, LISTA_ALI_EDISIONMINI);
    EXPECT_EQ(db.satelliti.size(), 4u);
    EXPECT_EQ(db.transponder.size(), 3u);
    ASSERT_EQ(db.programmi.size(), 2u);
    EXPECT_EQ(db.programmi[0].id, 0x00200401u); // the radio channel, first written on its transponder
    EXPECT_EQ(db.programmi[0].numeroCanale, 1);
    EXPECT_EQ(db.programmi[1].id, 0x00300401u);
    // The favourites block leaves out the channels not written.
    // Type 47, LogicNumber 16: the favourites block is block 15.
    const auto b = LeggiTutto(percorso);
    const std::size_t p = 14u * 65536;
    EXPECT_EQ(U32(b, p + 8), 1u);
    EXPECT_EQ(U32(b, p + 12), 0x00300401u);
}

TEST_F(EsportaALiTest, LimitiSuperati) {
    Ambiente amb;
    Satellite(0, "Astra", 192);
    for (int t = 0; t < 1801; ++t)
        Tp(static_cast<std::int16_t>(10000 + t), 0, 1);
    const std::string percorso = cartella + "/lista.udf";
    ScriviTutto(percorso, Bytes{1, 2, 3});
    for (std::int16_t tipo : {LISTA_ALI_EDISIONMINI, LISTA_ALI_GOLDENMEDIA9080}) {
        messaggi.mostrati.clear();
        EXPECT_FALSE(EsportaListaALi(percorso, false, tipo));
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, "Si è superato il numero massimo di Transponder consentito! (1800)");
    }
    m().TabTransponder.resize(1);
    for (int i = 0; i < 4001; ++i)
        Ch("C", static_cast<std::int16_t>(i), 0);
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaALi(percorso, false, LISTA_ALI_NEXPRO2012FTA));
    EXPECT_EQ(messaggi.mostrati.at(0).testo, "Si è superato il numero massimo di Canali consentito! (4000)");
    // Only the selected rows count.
    RiempiTutteLeViste();
    viste.SelezionaRiga(Vista::Canali, 1, true);
    m().TabTransponder.resize(3, m().TabTransponder[0]);
    m().TabTransponder.Scrivi(1).Frequenza = 11000;
    m().TabTransponder.Scrivi(2).Frequenza = 11100;
    m().TabCanali.resize(1023 + 1);
    for (auto& c : m().TabCanali.ScriviTutto())
        c.IndiceTransponder = 0;
    // Mended: more than 1023 programs on one transponder cannot be keyed; refused.
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    EXPECT_EQ(messaggi.mostrati.at(0).testo, "Si è superato il numero massimo di Canali consentito! (1023)");
    EXPECT_EQ(LeggiTutto(percorso), (Bytes{1, 2, 3}));
}

// Mended: more than 1023 transponders on one satellite cannot be keyed; refused.
TEST_F(EsportaALiTest, TroppiTransponderSuUnSatellite) {
    Ambiente amb;
    Satellite(0, "Astra", 192);
    for (int t = 0; t < 1024; ++t)
        Tp(static_cast<std::int16_t>(10000 + t), 0, 1);
    Ch("A", 1, 0);
    EXPECT_FALSE(EsportaListaALi(cartella + "/lista.udf", false, LISTA_ALI_EDISIONMINI));
    EXPECT_EQ(messaggi.mostrati.at(0).testo, "Si è superato il numero massimo di Transponder consentito! (1023)");
    EXPECT_FALSE(fs::exists(cartella + "/lista.udf"));
}

// Mended: nodes that would reach the template's block are refused instead of pushing the template on.
TEST_F(EsportaALiTest, NodiOltreLogicNumber) {
    Ambiente amb("LogicNumber=3\n");
    ListaEsempio();
    const std::string percorso = cartella + "/lista.udf";
    // Blocks 1 and 2 are the database: the index and one data sector fit.
    EXPECT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    EXPECT_EQ(LeggiTutto(percorso).size(), 3u * 65536);
    Satellite(0, "Astra", 192);
    m().TabCanali.resize(1);
    for (int i = 0; i < 2000; ++i)
        Ch("Canale con un nome", static_cast<std::int16_t>(i), 0);
    ScriviTutto(percorso, Bytes{7});
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaALi(percorso, false, LISTA_ALI_TRS82));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Si è superato il numero massimo di Canali consentito! (", 0), 0u);
    EXPECT_EQ(LeggiTutto(percorso), Bytes{7});
}

// Mended: a missing template is refused, naming it, instead of writing an empty sector in its place.
TEST_F(EsportaALiTest, ModelloMancante) {
    ImpostazioniDiProva ini("[LISTA_ALI_NEXPRO2012HDMI]\nFileSetting=NonCe.bin\n");
    ListaEsempio();
    const std::string percorso = cartella + "/lista.udf";
    EXPECT_FALSE(EsportaListaALi(percorso, false, LISTA_ALI_NEXPRO2012HDMI));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Impossibile trovare il file NonCe.bin!");
    EXPECT_FALSE(fs::exists(percorso));
    // The generic models use no template.
    EXPECT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_GENERIC_NOCAS));
}

TEST_F(EsportaALiTest, ListeCheIlModelloNonPrende) {
    Ambiente amb;
    struct Caso {
        const char* nome;
        std::int16_t tipo;
        std::function<void()> prepara;
    };
    const Caso casi[] = {
        {"nessun transponder", LISTA_ALI_TRS82, [&] { Satellite(0, "Astra", 192); }},
        {"nessun satellite", LISTA_ALI_TRS82, [&] { Tp(4740, SatelliteTerrestre, 0); }},
        {"nessun canale", LISTA_ALI_EDISIONMINI,
         [&] {
             Satellite(0, "Astra", 192);
             Tp(11778, 0, 1);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        messaggi.mostrati.clear();
        c.prepara();
        EXPECT_FALSE(EsportaListaALi(cartella + "/x.udf", false, c.tipo));
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find("Subscript out of range"), std::string::npos);
        EXPECT_FALSE(fs::exists(cartella + "/x.udf"));
    }
    // 62 slots and "DVB-T" and "DVB-C" fill the 64 places; a last slot named "DVB-C" needs no node of its own.
    SvuotaLista();
    for (int s = 0; s < 62; ++s)
        Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1));
    Tp(11778, 0, 1);
    Ch("A", 1, 0);
    EXPECT_TRUE(EsportaListaALi(cartella + "/x.udf", false, LISTA_ALI_EDISIONMINI));
    Satellite(62, "DVB-C", 0);
    m().TabSatelliti[62].Gradi = 1;
    EXPECT_TRUE(EsportaListaALi(cartella + "/x.udf", false, LISTA_ALI_EDISIONMINI));
    EXPECT_EQ(Rileggi(cartella + "/x.udf", LISTA_ALI_EDISIONMINI).satelliti.size(), 64u);
}

// The satellites past the places of the database are left out with their transponders and channels, and told once;
// the rest is written.
TEST_F(EsportaALiTest, SatellitiOltreIPostiLasciatiFuoriEContati) {
    Ambiente amb;
    const struct {
        std::int16_t tipo;
        int satelliti;
        int tralasciati; // of the last satellites, each with a transponder and a channel
    } casi[] = {{LISTA_ALI_EDISIONMINI, 63, 1}, {LISTA_ALI_GOLDENMEDIA9080, 64, 2}, {LISTA_ALI_TRS82, 64, 0}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        SvuotaLista();
        messaggi.mostrati.clear();
        for (int s = 0; s < caso.satelliti; ++s) {
            Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1));
            Tp(static_cast<std::int16_t>(11000 + s), static_cast<Byte>(s), 1);
            Ch("C" + std::to_string(s), static_cast<std::int16_t>(s + 1), static_cast<std::int16_t>(s));
        }
        RiempiTutteLeViste();
        const std::string percorso = cartella + "/pieno.udf";
        ASSERT_TRUE(EsportaListaALi(percorso, false, caso.tipo));
        if (caso.tralasciati == 0) {
            EXPECT_TRUE(messaggi.mostrati.empty());
        } else {
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            const int n = caso.tralasciati;
            EXPECT_EQ(messaggi.mostrati[0].testo,
                      Cp1252AUtf8(TestoElementiTralasciati({.satelliti = n, .transponder = n, .canali = n})));
        }
        const auto letto = Rileggi(percorso, caso.tipo);
        EXPECT_EQ(letto.satelliti.size(), 64u);
        EXPECT_EQ(letto.programmi.size(), static_cast<std::size_t>(caso.satelliti - caso.tralasciati));
    }
}

// What an export would have written and the model has no place for is counted by the one rule: the groups past
// FavNum with the entries they hold, the terrestrial channels of a model without terrestrial tuner with their
// transponder, a group's second entry of one channel; in an export of the selected channels, only the satellites,
// transponders and channels that carry a selected one. Mended: the combined models counted the entries past the
// favourites block's 200 places of a group as lost, though each is its channel's group bit and comes back.
TEST_F(EsportaALiTest, CioCheNonEntraContatoConUnaRegola) {
    const struct Caso {
        const char* nome;
        std::int16_t tipo;
        std::function<void()> lista;
        std::vector<int> selezionati; // channel rows, from 1; none for the whole list
        ElementiTralasciati atteso;
    } casi[] = {
        {"gruppi con le loro voci",
         LISTA_ALI_TRS82,
         [this] { ListaEsempio(); },
         {},
         {.transponder = 1, .canali = 1, .gruppi = 1, .voci = 1}},
        {"201 voci in un gruppo", LISTA_ALI_GOLDENMEDIA9080, [this] { UnGruppoDiCanali(); }, {}, {}},
        {"un canale due volte in un gruppo",
         LISTA_ALI_EDISIONMINI,
         [this] {
             UnGruppoDiCanali(3);
             auto& gruppo = m().TabPreferiti.Scrivi(0);
             gruppo.IndiciCanali.push_back(1);
             gruppo.IdCanali.push_back(m().TabCanali.Scrivi(1).IdCanale);
             ++gruppo.NumVoci;
         },
         {},
         {.voci = 1}},
        {"satelliti oltre i posti, tutta la lista",
         LISTA_ALI_GOLDENMEDIA9080,
         [this] { SessantaquattroSatelliti(); },
         {},
         {.satelliti = 2, .transponder = 2, .canali = 2}},
        {"satelliti oltre i posti, un canale scelto su un satellite scritto",
         LISTA_ALI_GOLDENMEDIA9080,
         [this] { SessantaquattroSatelliti(); },
         {1},
         {}},
        {"satelliti oltre i posti, un canale scelto su un satellite lasciato fuori",
         LISTA_ALI_GOLDENMEDIA9080,
         [this] { SessantaquattroSatelliti(); },
         {1, 64},
         {.satelliti = 1, .transponder = 1, .canali = 1}},
    };
    Ambiente amb("FavNum=1\n");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        c.lista();
        RiempiTutteLeViste();
        for (int riga : c.selezionati)
            viste.SelezionaRiga(Vista::Canali, riga, true);
        messaggi.mostrati.clear();
        EXPECT_TRUE(EsportaListaALi(cartella + "/conta.udf", !c.selezionati.empty(), c.tipo));
        std::vector<std::string> attesi;
        if (!c.atteso.Nessuno()) attesi.push_back(Cp1252AUtf8(TestoElementiTralasciati(c.atteso)));
        EXPECT_EQ(messaggi.Testi(), attesi);
    }
}

// Mended: two satellites that a reading of the file takes for one another (the same name in any letter case, as the
// model keeps it, or the same position other than 0.0) came back as one, and the export said nothing. The file keeps
// them apart, as the receiver does; the export counts them as satellites that share a code.
TEST_F(EsportaALiTest, SatellitiCheRileggendoSiConfondonoSonoContati) {
    struct Sat {
        const char* nome;
        std::int16_t gradi;
    };
    const struct {
        const char* nome;
        std::vector<Sat> satelliti;
        int confusi;
        int riletti;
    } casi[] = {
        {"stesso nome", {{"Astra", 192}, {"Astra", 235}}, 2, 1},
        {"stesso nome in altre lettere", {{"Astra", 192}, {"ASTRA", 235}, {"Hotbird", 130}}, 2, 2},
        {"stessa posizione", {{"Astra 1KR", 192}, {"Astra 1L", 192}}, 2, 1},
        {"nomi uguali nei caratteri scritti", {{"Eutelsat Hot Bird 13B", 130}, {"Eutelsat Hot Bird 13C", 131}}, 2, 1},
        {"nomi e posizioni diversi", {{"Astra", 192}, {"Hotbird", 130}, {"Zero", 0}, {"Altro zero", 0}}, 0, 4},
    };
    Ambiente amb;
    for (std::int16_t tipo : {LISTA_ALI_TRS82, LISTA_ALI_EDISIONMINI}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(testing::Message() << tipo << " " << c.nome);
            SvuotaLista();
            for (std::size_t i = 0; i < c.satelliti.size(); ++i) {
                const auto k = static_cast<std::int16_t>(i);
                Satellite(k, c.satelliti[i].nome, c.satelliti[i].gradi);
                Tp(static_cast<std::int16_t>(11000 + 10 * k), static_cast<Byte>(k), 0);
                Ch("C" + std::to_string(k), static_cast<std::int16_t>(k + 1), k);
            }
            RiempiTutteLeViste();
            messaggi.mostrati.clear();
            const std::string percorso = cartella + "/confusi.udf";
            ASSERT_TRUE(EsportaListaALi(percorso, false, tipo));
            std::vector<std::string> attesi;
            if (c.confusi > 0)
                attesi.push_back(Cp1252AUtf8(TestoElementiTralasciati({.satellitiStessoCodice = c.confusi})));
            EXPECT_EQ(messaggi.Testi(), attesi);
            EXPECT_EQ(Rileggi(percorso, tipo).satelliti.size(), c.satelliti.size() + (ConTerrestriALi(tipo) ? 2 : 0));
            SvuotaLista();
            m().ModalitaUnione = true;
            ASSERT_TRUE(ImportaListaALi(percorso, tipo));
            // The combined models' "DVB-C" node comes back as a satellite of its own.
            EXPECT_EQ(ContaSatelliti(), c.riletti + (ConTerrestriALi(tipo) ? 1 : 0));
            EXPECT_EQ(m().NumCanali(), static_cast<int>(c.satelliti.size()));
        }
    }
}

// Mended: the combined models warned that a group's entries past the favourites block's 200 places would not be
// written. Every entry is its channel's group bit, in every model: nothing is lost, and all come back.
TEST_F(EsportaALiTest, UnGruppoOltreIPostiDelBloccoTornaIntero) {
    Ambiente amb;
    for (std::int16_t tipo : {LISTA_ALI_EDISIONMINI, LISTA_ALI_GOLDENMEDIA9080, LISTA_ALI_TRS82}) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        UnGruppoDiCanali(300);
        RiempiTutteLeViste();
        messaggi.mostrati.clear();
        const std::string percorso = cartella + "/trecento.udf";
        ASSERT_TRUE(EsportaListaALi(percorso, false, tipo));
        EXPECT_TRUE(messaggi.mostrati.empty());
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(ImportaListaALi(percorso, tipo));
        ASSERT_EQ(m().NumCanali(), 300);
        ASSERT_GE(m().NumPreferiti(), 1);
        const auto& gruppo = m().TabPreferiti[0];
        ASSERT_EQ(gruppo.NumVoci, 300);
        for (int e = 0; e < 300; ++e)
            EXPECT_EQ(m().TabCanali[gruppo.IndiciCanali[e]].Nome, "C" + std::to_string(e)) << e;
    }
}

// Mended: the favourites block took a group's first 200 entries and then left out those not written, so an export
// of selected channels lost selected entries while places were free. The places go to the entries written.
TEST_F(EsportaALiTest, IPostiDelGruppoVannoAlleVociScritte) {
    Ambiente amb;
    UnGruppoDiCanali();
    RiempiTutteLeViste();
    for (int riga = 2; riga <= 201; ++riga)
        viste.SelezionaRiga(Vista::Canali, riga, true);
    const std::string percorso = cartella + "/posti.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, true, LISTA_ALI_EDISIONMINI));
    EXPECT_TRUE(messaggi.mostrati.empty());
    // Type 47, LogicNumber 16: the favourites block is block 15.
    const auto b = LeggiTutto(percorso);
    const std::size_t p = 14u * 65536;
    EXPECT_EQ(U32(b, p + 8), 200u);
    EXPECT_EQ(U32(b, p + 12), 0x00200401u) << "the first selected channel";
}

// A list whose channels all lie on a slot without name at 0.0 (as some imports leave them) is written with that
// slot as its satellite, for every model.
TEST_F(EsportaALiTest, UnoSlotSenzaNomeConCanaliEScritto) {
    Ambiente amb;
    for (std::int16_t tipo = PrimoTipoALi; tipo <= UltimoTipoALi; ++tipo) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        messaggi.mostrati.clear();
        Tp(11778, 0, 1);
        Ch("A", 1, 0);
        RiempiTutteLeViste();
        const std::string percorso =
            cartella + "/senza_nome" + std::to_string(tipo) + (tipo == LISTA_ALI_MVISION400HD ? ".upd" : ".udf");
        ASSERT_TRUE(EsportaListaALi(percorso, false, tipo));
        EXPECT_TRUE(messaggi.mostrati.empty());
        const auto letto = Rileggi(percorso, tipo);
        EXPECT_EQ(letto.transponder.size(), 1u);
        EXPECT_EQ(letto.programmi.size(), 1u);
    }
}

TEST_F(EsportaALiTest, ScritturaFallitaSegnalata) {
    Ambiente amb;
    ListaEsempio();
    EXPECT_FALSE(EsportaListaALi(cartella + "/manca/lista.udf", false, LISTA_ALI_TRS82));
    // The terrestrial channel the model leaves out is told first, then the failed write.
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_NE(messaggi.mostrati[1].testo.find("75"), std::string::npos);
}

TEST_F(EsportaALiTest, CopiaDellImmagine) {
    Ambiente amb;
    ListaEsempio();
    std::size_t base = 0;
    const Bytes immagine = ImmagineDiProva(Bytes(16u * 65536, 0xAA), &base);
    const std::string fw = cartella + "/fw.ABS";
    ScriviTutto(fw, immagine);
    ScriviTutto(cartella + "/fw_List01.ABS", Bytes{1});
    ASSERT_TRUE(EsportaListaALi(fw, false, LISTA_ALI_TRS82));
    EXPECT_EQ(NomeCopiaImmagineALi(fw), cartella + "/fw_List03.ABS");
    EXPECT_EQ(LeggiTutto(fw), immagine);
    EXPECT_EQ(LeggiTutto(cartella + "/fw_List01.ABS"), Bytes{1});
    const auto copia = LeggiTutto(cartella + "/fw_List02.ABS");
    ASSERT_EQ(copia.size(), immagine.size());
    // Every byte outside the database keeps its value; the database is the export's.
    EXPECT_TRUE(std::equal(immagine.begin(), immagine.begin() + static_cast<std::ptrdiff_t>(base), copia.begin()));
    const std::size_t fine = base + 16u * 65536;
    EXPECT_TRUE(std::equal(immagine.begin() + static_cast<std::ptrdiff_t>(fine), immagine.end(),
                           copia.begin() + static_cast<std::ptrdiff_t>(fine)));
    EXPECT_EQ(copia[base], 0xFC);
    EXPECT_EQ(U32(copia, base + 15 * 65536 + 0x200), 0x12345678u);
    EXPECT_EQ(copia[base + 15 * 65536 + 0x200 + 238], 'S');

    // The generic models write only the index and data sectors: the rest of the chunk stays.
    ASSERT_TRUE(EsportaListaALi(fw, false, LISTA_ALI_GENERIC_NOCAS));
    const auto generica = LeggiTutto(cartella + "/fw_List03.ABS");
    EXPECT_EQ(generica[base + 2 * 65536], 0xAA);
    EXPECT_EQ(generica[base], 0xFC);
}

// Mended: the transponders of a slot without name or position went out with a key of no satellite and were lost on
// reading: such a slot is in use, written as a satellite of its own with its transponders and channels.
TEST_F(EsportaALiTest, TransponderDiUnoSlotSenzaNomeScritti) {
    Ambiente amb;
    ListaEsempio();
    Tp(11000, 7, 0);
    Ch("Orfano", 77, 3);
    RiempiTutteLeViste();
    const std::string percorso = cartella + "/orfano.udf";
    ASSERT_TRUE(EsportaListaALi(percorso, false, LISTA_ALI_EDISIONMINI));
    EXPECT_TRUE(messaggi.mostrati.empty());
    const auto letto = Rileggi(percorso, LISTA_ALI_EDISIONMINI);
    EXPECT_EQ(letto.transponder.size(), 4u);
    EXPECT_EQ(letto.satelliti.size(), 5u);
    const auto& orfano = letto.transponder.back();
    EXPECT_EQ(orfano.id & 0xFFF00000u, letto.satelliti[3].id) << "the slot's node comes after Astra and Hotbird";
}

// Mended: a database bigger than the image's database chunk is refused before any copy is made; it would have
// overwritten the chunks that follow.
TEST_F(EsportaALiTest, ChunkTroppoPiccoloRifiutato) {
    Ambiente amb;
    ListaEsempio();
    const std::string fw = cartella + "/piccolo.abs";
    const Bytes immagine = ImmagineDiProva(Bytes(4u * 65536, 0xAA));
    ScriviTutto(fw, immagine);
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaALi(fw, false, LISTA_ALI_TRS82));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("area del database"), std::string::npos);
    EXPECT_FALSE(fs::exists(cartella + "/piccolo_List01.abs"));
    EXPECT_EQ(LeggiTutto(fw), immagine);
}

// Mended: an image that does not exist is refused, not created empty; one without a database chunk fails
// silently.
TEST_F(EsportaALiTest, ImmagineMancanteOSenzaDatabase) {
    Ambiente amb;
    ListaEsempio();
    const std::string fw = cartella + "/nuovo.abs";
    EXPECT_FALSE(EsportaListaALi(fw, false, LISTA_ALI_TRS82));
    EXPECT_FALSE(fs::exists(fw));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Impossibile trovare il file " + fw + "!");
    Bytes senza = IntestazioneChunk("kernel", 1000, 0);
    senza.resize(2048, 0);
    ScriviTutto(fw, senza);
    EXPECT_FALSE(EsportaListaALi(fw, false, LISTA_ALI_TRS82));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_FALSE(fs::exists(cartella + "/nuovo_List01.abs"));
}

// Export, then import into an empty list: what the model's database holds comes back.
TEST_F(EsportaALiTest, AndataERitornoPerOgniModello) {
    Ambiente amb;
    for (std::int16_t tipo = PrimoTipoALi; tipo <= UltimoTipoALi; ++tipo) {
        for (bool immagine : {false, true}) {
            SCOPED_TRACE(std::to_string(tipo) + (immagine ? " immagine" : " dump"));
            SvuotaLista();
            ListaEsempio();
            const bool conTerrestri = ConTerrestriALi(tipo);
            const std::string estensione =
                tipo == LISTA_ALI_MVISION400HD ? (immagine ? "upb" : "upd") : (immagine ? "abs" : "udf");
            std::string percorso = cartella + "/rt" + std::to_string(tipo) + "." + estensione;
            if (immagine) {
                const auto s = LeggiImpostazioniALi(tipo);
                const std::size_t blocchi = GruppiSenzaNomeALi(tipo) ? 4 : static_cast<std::size_t>(s.logicNumber);
                ScriviTutto(percorso, ImmagineDiProva(Bytes(blocchi * 65536, 0xAA)));
            }
            messaggi.mostrati.clear();
            ASSERT_TRUE(EsportaListaALi(percorso, false, tipo));
            // The models without a terrestrial tuner say that they leave out the terrestrial transponder and its
            // channel.
            if (conTerrestri) {
                EXPECT_TRUE(messaggi.mostrati.empty());
            } else {
                ASSERT_EQ(messaggi.mostrati.size(), 1u);
                EXPECT_EQ(messaggi.mostrati[0].testo,
                          Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1, .canali = 1})));
            }
            if (immagine) percorso = cartella + "/rt" + std::to_string(tipo) + "_List01." + estensione;
            SvuotaLista();
            m().ModalitaUnione = true;
            ASSERT_TRUE(ImportaListaALi(percorso, tipo));

            // The combined models' "DVB-C" node comes back as a satellite of its own.
            EXPECT_EQ(ContaSatelliti(), conTerrestri ? 3 : 2);
            const int astra = SlotDiNome("Astra"), hotbird = SlotDiNome("Hotbird");
            ASSERT_GE(astra, 0);
            ASSERT_GE(hotbird, 0);
            EXPECT_EQ(m().TabSatelliti[astra].Gradi, 192);
            EXPECT_EQ(m().TabLNB[astra], (DatiLNB{1, 3 | 4, 2, 0x41, 0, 0}));
            EXPECT_EQ(m().TabLNB[hotbird], (DatiLNB{8, 0, 0, 0x05, 0, 0}));
            EXPECT_EQ(m().TabSatelliti[hotbird].DiSEqCID, 3);

            ASSERT_EQ(m().NumTransponder(), conTerrestri ? 3 : 2);
            const auto& t0 = m().TabTransponder[0];
            EXPECT_EQ(t0.Frequenza, 11778);
            EXPECT_EQ(t0.IndiceSatellite, astra);
            EXPECT_EQ(t0.PolModFec, 1);
            EXPECT_EQ(t0.SymbolRate, 27500);
            EXPECT_EQ(t0.TID, 1093);
            EXPECT_EQ(t0.NID, 1);
            const auto& t1 = m().TabTransponder[1];
            EXPECT_EQ(t1.Polarizzazione(), 0);
            EXPECT_TRUE(t1.DVBS2());
            EXPECT_EQ(t1.IndiceSatellite, hotbird);
            if (conTerrestri) {
                EXPECT_TRUE(m().TabTransponder[2].Terrestre());
                EXPECT_EQ(m().TabTransponder[2].Frequenza, 4740);
                EXPECT_EQ(m().TabTransponder[2].SymbolRate, 1);
            }

            ASSERT_EQ(m().NumCanali(), conTerrestri ? 4 : 3);
            const auto* a = CanaleDiNome("Das Erste");
            ASSERT_TRUE(a);
            EXPECT_EQ(a->SID, 28106);
            EXPECT_EQ(a->PMT, 100);
            EXPECT_EQ(a->PCR, 101);
            EXPECT_EQ(a->VPid, (std::vector<std::int16_t>{101}));
            EXPECT_EQ(a->APid, (std::vector<std::int16_t>{102, PidAC3 | 103}));
            EXPECT_EQ(a->TPid, (std::vector<std::int16_t>{104}));
            EXPECT_EQ(a->Audio, 1);
            EXPECT_EQ(a->Volume, 20);
            EXPECT_EQ(a->Flag, FlagBloccato | FlagCodificato);
            ASSERT_GE(a->IndiceProvider, 0);
            EXPECT_EQ(m().TabProvider[a->IndiceProvider].Nome, "ARD");
            EXPECT_EQ(a->IndiceTransponder, 0);
            const auto* r = CanaleDiNome("Radio");
            ASSERT_TRUE(r);
            EXPECT_EQ(r->Flag, FlagRadio | FlagSalta);
            EXPECT_EQ(r->PCR, 200);
            EXPECT_EQ(r->Audio, 0x20);
            EXPECT_EQ(r->NumTPid, 0);
            EXPECT_EQ(r->IndiceProvider, -1);
            const auto* h = CanaleDiNome("Arte HD");
            ASSERT_TRUE(h);
            EXPECT_EQ(h->TunerVideo, 2);
            EXPECT_EQ(h->APid, (std::vector<std::int16_t>{PidDTS | 402}));
            EXPECT_EQ(h->Audio, 0x40);
            EXPECT_EQ(h->IndiceTransponder, 1);
            EXPECT_EQ(CanaleDiNome("Terra") != nullptr, conTerrestri);

            const int gruppi = ModelloDi(tipo).favNum;
            ASSERT_EQ(m().NumPreferiti(), gruppi);
            const bool senzaNome = GruppiSenzaNomeALi(tipo);
            EXPECT_EQ(m().TabPreferiti[0].Nome, senzaNome ? "Fav group 1" : "Sport");
            EXPECT_EQ(m().TabPreferiti[1].Nome, senzaNome ? "Fav group 2" : "News");
            EXPECT_EQ(m().TabPreferiti[2].Nome, "Fav group 3");
            EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
            EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1}));
        }
    }
}

// The rich list through every model's database: every channel comes back with its name as the model keeps it; the
// groups keep their names where the model stores them.
TEST_F(EsportaALiTest, ListaRiccaAndataERitorno) {
    Ambiente amb;
    for (std::int16_t tipo = PrimoTipoALi; tipo <= UltimoTipoALi; ++tipo) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        ListaRiccaBinaria();
        m().ListaAperta = true;
        const ModelloLista prima = m();
        const std::string percorso = cartella + "/ricca" + std::to_string(tipo) + "." + ModelloDi(tipo).dump;
        ASSERT_TRUE(EsportaListaALi(percorso, false, tipo));
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(ImportaListaALi(percorso, tipo));
        EXPECT_TRUE(messaggi.mostrati.empty());
        ConfrontaGiroBinario(prima, {.lunghezzaNome = static_cast<std::size_t>(ModelloDi(tipo).nomeCanale),
                                     .gruppi = !GruppiSenzaNomeALi(tipo)});
    }
}
