#include <gtest/gtest.h>
#include <utility>

#include <functional>
#include <optional>
#include <vector>

#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/ServiziAggiunta.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "support/BlocchiSegnati.h"
#include "support/ModelloDiProva.h"
#include "support/NomiCasi.h"

namespace {

class ServiziAggiunta : public ModelloPulito {
protected:
    void Slot(int n, const std::string& nome, std::int16_t gradi) {
        auto& s = m().TabSatelliti[n];
        ImpostaNome(s, nome);
        s.Gradi = gradi;
    }
    // Every slot in use, at positions far from those the tests ask for.
    void TuttiGliSlotUsati() {
        for (int n = 0; n < NumSlotSatelliti; ++n)
            Slot(n, 'S' + std::to_string(n), static_cast<std::int16_t>(1000 + 20 * n));
    }
    static DatiSatellite Sat(const std::string& nome, std::int16_t gradi) {
        DatiSatellite s;
        ImpostaNome(s, nome);
        s.Gradi = gradi;
        s.DiSEqCID = 3;
        s.SkewControlV = 7;
        return s;
    }
    void Transponder(std::int16_t freq, Byte sat, Byte pol) {
        auto t = TransponderDiProva(freq, sat, pol);
        t.IdTransponder = m().NuovoIdTransponder();
        m().AggiungiTransponder(t);
    }
    void Canale(const std::string& nome, std::int16_t sid, std::int16_t tp) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.IdTransponder = m().TabTransponder[tp].IdTransponder;
        c.IdCanale = m().NuovoIdCanale();
        m().AggiungiCanale(c);
    }
    void Riempi() {
        viste.RiempiListaCanali();
        viste.RiempiListaTransponder();
        viste.RiempiListaSatelliti();
    }
};

// The merging tests of the slot search, each on a list built for it; the slot must be selected afterwards.
struct CasoSlot {
    const char* caso;
    bool unione;
    bool aggiornaSat;
    bool pieni;
    std::vector<std::tuple<int, std::string, std::int16_t>> slot;
    std::string nome;
    std::int16_t gradi;
    int atteso;
    bool scritto;
};

TEST_F(ServiziAggiunta, RicercaDelloSlotSegueLOrdineDeiTest) {
    const CasoSlot casi[] = {
        {"stesso nome e posizione, senza badare alle maiuscole",
         true,
         true,
         false,
         {{2, "Alpha", 130}, {4, "ALPHA", 192}},
         "Alpha",
         192,
         4,
         true},
        {"stesso nome e posizione senza AggiornaSat", true, false, false, {{4, "ALPHA", 192}}, "Alpha", 192, 4, false},
        {"stessa posizione non nulla", true, true, false, {{2, "Beta", 130}}, "Gamma", 130, 2, true},
        {"stesso nome (posizione 0 in arrivo)", true, true, false, {{9, "Delta", 50}}, "Delta", 0, 9, true},
        {"nome vuoto: il primo slot dal nome vuoto", true, false, false, {{0, "Uno", 10}}, "", 777, 1, false},
        {"nessuno uguale: il primo slot libero, sempre scritto",
         true,
         false,
         false,
         {{0, "Uno", 10}},
         "Due",
         20,
         1,
         true},
        {"senza unione lo slot libero vince anche su uno uguale",
         false,
         false,
         false,
         {{5, "Alpha", 192}},
         "Alpha",
         192,
         0,
         true},
        {"tutti usati: entro 5 decimi (186 e' troppo lontano)",
         false,
         true,
         true,
         {{3, "X", 186}, {7, "Y", 192}},
         "Z",
         193,
         7,
         false},
        {"tutti usati: 5 decimi esatti", false, true, true, {{7, "Y", 192}}, "Z", 197, 7, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        SvuotaLista();
        if (c.pieni) TuttiGliSlotUsati();
        for (const auto& [n, nome, gradi] : c.slot)
            Slot(n, nome, gradi);
        m().ModalitaUnione = c.unione;
        AggiornaSat = c.aggiornaSat;
        auto prima = m().TabSatelliti[c.atteso];
        auto primaLnb = m().TabLNB[c.atteso];
        auto sat = Sat(c.nome, c.gradi);
        DatiLNB lnb;
        lnb.LNBFreqL = 975;
        lnb.Switch = 2;
        EXPECT_EQ(TrovaOAggiungiSatellite(sat, lnb), c.atteso);
        const auto& dopo = m().TabSatelliti[c.atteso];
        if (c.scritto) {
            EXPECT_EQ(dopo.Nome, c.nome);
            EXPECT_EQ(dopo.Gradi, c.gradi);
            EXPECT_EQ(dopo.DiSEqCID, 3);
            EXPECT_EQ(dopo.SkewControlV, 7);
            EXPECT_EQ(m().TabLNB[c.atteso], lnb);
            EXPECT_EQ(dopo.Numero, prima.Numero);
            EXPECT_EQ(dopo.IdSatellite, prima.IdSatellite);
        } else {
            EXPECT_EQ(dopo, prima);
            EXPECT_EQ(m().TabLNB[c.atteso], primaLnb);
        }
        EXPECT_TRUE(viste.RigaSelezionata(Vista::Satelliti, c.atteso + 1));
    }
}

struct CasoTp {
    const char* caso;
    std::vector<std::tuple<std::int16_t, Byte, Byte>> tabella; // frequency, slot, polarisation
    std::int16_t freq;
    int atteso;
};

TEST_F(ServiziAggiunta, TransponderUgualeInUnioneConTolleranzaDiDueMHz) {
    const CasoTp casi[] = {
        {"la polarizzazione deve coincidere, la tolleranza e' 2",
         {{11001, 4, 1}, {11000, 4, 0}, {11000, 3, 1}},
         11000,
         0},
        {"l'esatto vince anche se viene dopo", {{11001, 4, 1}, {11000, 4, 1}}, 11000, 1},
        {"2 MHz sotto, inclusi", {{10998, 4, 1}}, 11000, 0},
        {"2 MHz sopra, inclusi", {{11002, 4, 1}}, 11000, 0},
        {"3 MHz non bastano", {{10997, 4, 1}, {11003, 4, 1}}, 11000, -1},
        {"il primo nell'ordine della tabella", {{11002, 4, 1}, {10999, 4, 1}}, 11000, 0},
        {"ai limiti dei 16 bit", {{32767, 4, 1}}, 32766, 0},
    };
    // Alone, and within an import (where the transponders are looked up through an index).
    for (bool inImportazione : {false, true})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.caso) + (inImportazione ? ", in un'importazione" : ""));
            SvuotaLista();
            for (const auto& [f, s, p] : c.tabella)
                Transponder(f, s, p);
            Riempi();
            m().ModalitaUnione = true;
            std::optional<ImportazioneInCorso> importazione;
            if (inImportazione) importazione.emplace();
            auto tp = TransponderDiProva(c.freq, 0, 1);
            std::int16_t sat = 4;
            EXPECT_EQ(TrovaTransponderDoppio(tp, sat), c.atteso);
            EXPECT_EQ(tp.IndiceSatellite, 4);
            EXPECT_EQ(tp.IdSatellite, m().TabSatelliti[4].IdSatellite);
            if (c.atteso >= 0) {
                EXPECT_TRUE(viste.RigaSelezionata(Vista::Transponder, c.atteso + 1));
            }
        }
}

TEST_F(ServiziAggiunta, TransponderUgualeSegueLaTabellaEntroLImportazione) {
    // Each transponder found is rewritten with the incoming one's frequency, and one is appended on the way: the
    // same answers alone and within an import.
    for (bool inImportazione : {false, true}) {
        SCOPED_TRACE(inImportazione);
        SvuotaLista();
        Transponder(11000, 4, 1);
        Transponder(12000, 4, 1);
        Riempi();
        m().ModalitaUnione = true;
        AggiornaTp = true;
        std::optional<ImportazioneInCorso> importazione;
        if (inImportazione) importazione.emplace();
        auto cerca = [](std::int16_t freq) {
            auto tp = TransponderDiProva(freq, 0, 1);
            std::int16_t sat = 4;
            return TrovaTransponderDoppio(tp, sat);
        };
        EXPECT_EQ(cerca(12001), 1);
        auto nuovo = TransponderDiProva(12003, 4, 1);
        EXPECT_EQ(AggiungiTransponderNuovo(nuovo), 2);
        EXPECT_EQ(cerca(12003), 2); // the exact one, though 12001 lies within 2 MHz
        EXPECT_EQ(cerca(11999), 1);
        EXPECT_EQ(cerca(12002), 2); // 11999 no longer within 2 MHz
        EXPECT_EQ(cerca(12000), 1); // both within 2 MHz: the first in the table's order
        EXPECT_EQ(cerca(11997), -1);
        std::vector<int> frequenze;
        for (const auto& t : m().TabTransponder)
            frequenze.push_back(t.Frequenza);
        EXPECT_EQ(frequenze, (std::vector<int>{11000, 12000, 12002}));
    }
}

TEST_F(ServiziAggiunta, SenzaUnioneNessunTransponderEUguale) {
    Transponder(11000, 4, 1);
    Riempi();
    auto tp = TransponderDiProva(11000, 0, 1);
    std::int16_t sat = 4;
    EXPECT_EQ(TrovaTransponderDoppio(tp, sat), -1);
    EXPECT_EQ(tp.IndiceSatellite, 4);
}

TEST_F(ServiziAggiunta, AggiornaTpSovrascriveMaTieneLeChiavi) {
    Transponder(11000, 4, 1);
    Transponder(12000, 4, 1);
    Riempi();
    m().ModalitaUnione = true;
    AggiornaTp = true;
    auto tp = TransponderDiProva(12001, 0, 1);
    tp.SymbolRate = 30000;
    tp.IdTransponder = 999;
    std::int16_t sat = 4;
    EXPECT_EQ(TrovaTransponderDoppio(tp, sat), 1);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, 12001);
    EXPECT_EQ(m().TabTransponder[1].SymbolRate, 30000);
    EXPECT_EQ(m().TabTransponder[1].IdTransponder, 1);
    EXPECT_EQ(tp.IdTransponder, 1);
}

TEST_F(ServiziAggiunta, TransponderTerrestreESatelliteMancante) {
    m().ModalitaUnione = true;
    Transponder(500, SatelliteTerrestre, 0);
    Riempi();
    auto t = TransponderDiProva(500, SatelliteTerrestre, 0);
    std::int16_t sat = 7;
    EXPECT_EQ(TrovaTransponderDoppio(t, sat), 0);
    EXPECT_EQ(sat, 255);
    EXPECT_EQ(t.IdSatellite, -1);

    auto s = TransponderDiProva(11000, 0, 0);
    std::int16_t nessuno = -1;
    EXPECT_EQ(TrovaTransponderDoppio(s, nessuno), -1);
    EXPECT_EQ(messaggi.beep, 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_NE(messaggi.mostrati[0].testo.find("Transponder 11000 del satellite"), std::string::npos);

    std::int16_t fuori = 64;
    try {
        TrovaTransponderDoppio(s, fuori);
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 9);
    }
}

TEST_F(ServiziAggiunta, CollegaTransponderCompletoPortaIlSuoSatellite) {
    m().ModalitaUnione = true;
    Slot(2, "Hot Bird", 130);
    Transponder(11000, 2, 0);
    Riempi();
    auto tp = TransponderDiProva(11001, 0, 0);
    auto sat = Sat("HOT BIRD", 130);
    DatiLNB lnb;
    EXPECT_EQ(CollegaTransponderCompleto(tp, sat, lnb), EsitoCollegamento::Esistente(0));
    EXPECT_EQ(tp.IndiceSatellite, 2);
    m().ModalitaUnione = false;
    EXPECT_EQ(CollegaTransponderCompleto(tp, sat, lnb), EsitoCollegamento::Nuovo());
}

TEST_F(ServiziAggiunta, CanaleDoppioAncheFuoriDallUnione) {
    Slot(4, "Astra", 192);
    Transponder(11000, 4, 0);
    Transponder(12000, 4, 0);
    Canale("Uno", 100, 0);
    Canale("Due", 200, 1);
    Canale("Tre", 200, 0);
    Canale("Quattro", 200, 0); // the same pair again: the first channel is the duplicate
    Riempi();
    struct {
        bool controlla;
        std::int16_t sid, tp, sat;
        int atteso;
    } casi[] = {{true, 200, 0, 4, 2},
                {true, 200, 1, 4, 1},
                {false, 200, 0, 4, -1},
                {true, 300, 0, 4, -1},
                {true, 200, 0, 5, -1}};
    // Alone, and within an import (where the channels are looked up through an index).
    for (bool inImportazione : {false, true}) {
        std::optional<ImportazioneInCorso> importazione;
        if (inImportazione) importazione.emplace();
        for (const auto& c : casi) {
            ControllaCanaliDoppi = c.controlla;
            auto ch = CanaleDiProva("Nuovo", c.sid);
            std::int16_t sat = c.sat;
            EXPECT_EQ(TrovaCanaleDoppio(ch, c.tp, sat), c.atteso) << c.sid << " " << c.tp << " " << inImportazione;
            EXPECT_EQ(ch.IndiceTransponder, c.tp);
            EXPECT_EQ(ch.IdTransponder, m().TabTransponder[c.tp].IdTransponder);
            if (c.atteso >= 0) {
                EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, c.atteso + 1));
            }
        }
    }
    EXPECT_EQ(m().TabCanali[2].Nome, "Tre"); // AggiornaCh off: nothing overwritten
}

TEST_F(ServiziAggiunta, CanaleDoppioSegueLaTabellaEntroLImportazione) {
    ControllaCanaliDoppi = true;
    AggiornaCh = true;
    Slot(4, "Astra", 192);
    Transponder(11000, 4, 0);
    Canale("Uno", 100, 0);
    Riempi();
    ImportazioneInCorso importazione;
    std::int16_t sat = 4;
    auto ch = CanaleDiProva("Nuovo", 100);
    EXPECT_EQ(TrovaCanaleDoppio(ch, 0, sat), 0);
    EXPECT_EQ(m().TabCanali[0].Nome, "Nuovo"); // rewritten in place, still found
    EXPECT_EQ(TrovaCanaleDoppio(ch, 0, sat), 0);
    // A block goes in before it: the channel now stands second, and the block's channel is found too.
    m().TabCanali.insert(m().TabCanali.begin(), CanaleDiProva("Blocco", 300, 0));
    viste.RiempiListaCanali();
    EXPECT_EQ(TrovaCanaleDoppio(ch, 0, sat), 1);
    auto altro = CanaleDiProva("Altro", 300);
    EXPECT_EQ(TrovaCanaleDoppio(altro, 0, sat), 0);
}

TEST_F(ServiziAggiunta, AggiornaChTieneEcmProviderEChiave) {
    ControllaCanaliDoppi = true;
    AggiornaCh = true;
    m().TabProvider.push_back({3, "Sky", 41});
    Transponder(11000, 4, 0);
    Canale("Vecchio", 100, 0);
    m().TabCanali.Scrivi(0).VEcm = 0x500;
    m().TabCanali.Scrivi(0).AEcm = 0x501;
    m().TabCanali.Scrivi(0).IndiceProvider = 0;
    m().TabCanali.Scrivi(0).IdProvider = 41;
    Riempi();
    auto ch = CanaleDiProva("Nuovo", 100);
    ch.VPid.push_back(0x100);
    ch.NumVPid = 1;
    ch.IdCanale = 77;
    std::int16_t sat = 4;
    ASSERT_EQ(TrovaCanaleDoppio(ch, 0, sat), 0);
    const auto& c = m().TabCanali[0];
    EXPECT_EQ(c.Nome, "Nuovo");
    EXPECT_EQ(c.NumVPid, 1);
    EXPECT_EQ(c.VEcm, 0x500);
    EXPECT_EQ(c.AEcm, 0x501);
    EXPECT_EQ(c.IndiceProvider, 0);
    EXPECT_EQ(c.IdProvider, 41);
    EXPECT_EQ(c.IdCanale, 0);
}

TEST_F(ServiziAggiunta, CanaleSenzaTransponderOSatellite) {
    auto ch = CanaleDiProva("Rai 1", 1);
    std::int16_t sat = 0;
    EXPECT_EQ(TrovaCanaleDoppio(ch, -1, sat), -1);
    Transponder(11000, 4, 0);
    std::int16_t nessuno = -1;
    EXPECT_EQ(TrovaCanaleDoppio(ch, 0, nessuno), -1);
    EXPECT_EQ(messaggi.beep, 2);
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("Canale Rai 1 Transponder ?"), std::string::npos);
    try {
        TrovaCanaleDoppio(ch, 5, sat);
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 9);
    }
}

TEST_F(ServiziAggiunta, CollegaCanaleCompletoAggiungeIlTransponderMancante) {
    ControllaCanaliDoppi = true;
    Riempi();
    auto ch = CanaleDiProva("Uno", 10);
    auto tp = TransponderDiProva(11000, 0, 1);
    auto sat = Sat("Astra", 192);
    DatiLNB lnb;
    EXPECT_EQ(CollegaCanaleCompleto(ch, tp, sat, lnb), EsitoCollegamento::Nuovo());
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), 1);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(ch.IndiceTransponder, 0);
    EXPECT_EQ(ch.IdTransponder, m().TabTransponder[0].IdTransponder);
    EXPECT_EQ(m().ProssimoIdTransponder, 1);
    ch.IdCanale = m().NuovoIdCanale();
    m().AggiungiCanale(ch);
    viste.RiempiListaCanali();
    // The same channel again, while merging: same satellite, same transponder, found as a duplicate.
    m().ModalitaUnione = true;
    auto ch2 = CanaleDiProva("Uno bis", 10);
    auto tp2 = TransponderDiProva(11000, 0, 1);
    auto sat2 = Sat("astra", 192);
    EXPECT_EQ(CollegaCanaleCompleto(ch2, tp2, sat2, lnb), EsitoCollegamento::Esistente(0));
    EXPECT_EQ(m().NumTransponder(), 1);
}

TEST_F(ServiziAggiunta, PreferitiEProvider) {
    // Alone, and within an import (where the providers are looked up through an index).
    for (bool inImportazione : {false, true}) {
        SCOPED_TRACE(inImportazione);
        SvuotaLista();
        m().ModalitaUnione = false;
        std::optional<ImportazioneInCorso> importazione;
        if (inImportazione) importazione.emplace();
        EXPECT_EQ(TrovaOAggiungiProvider(""), -1);
        EXPECT_EQ(m().NumProvider(), 0);
        m().ProssimoIdProvider = 5;
        EXPECT_EQ(TrovaOAggiungiProvider("Sky"), 0);
        EXPECT_EQ(TrovaOAggiungiProvider("Sky"), 1); // not merging: two providers
        EXPECT_EQ(m().TabProvider[0].IdProvider, 5);
        EXPECT_EQ(m().TabProvider[1].IdProvider, 6);
        m().ModalitaUnione = true;
        EXPECT_EQ(TrovaOAggiungiProvider("SKY "), 0);
        EXPECT_EQ(TrovaOAggiungiProvider("Canal+"), 2);
        EXPECT_EQ(m().TabProvider[2].LenNome, 6);

        EXPECT_EQ(TrovaOAggiungiPreferito("Film "), 0);
        EXPECT_EQ(m().TabPreferiti[0].Nome, "Film "); // stored untrimmed
        EXPECT_EQ(TrovaOAggiungiPreferito("film"), 0);
        EXPECT_EQ(TrovaOAggiungiPreferito(""), 1);
        m().ModalitaUnione = false;
        EXPECT_EQ(TrovaOAggiungiPreferito("Film "), 2);
        EXPECT_EQ(m().TabPreferiti[2].NumVoci, 0);

        // A name longer than the name-length byte holds is cut, and merging it again finds the cut one.
        const std::string lungo = std::string(255, 'x') + "yz";
        EXPECT_EQ(TrovaOAggiungiPreferito(lungo), 3);
        EXPECT_EQ(TrovaOAggiungiProvider(lungo), 3);
        EXPECT_EQ(m().TabPreferiti[3].LenNome, 255);
        m().ModalitaUnione = true;
        EXPECT_EQ(TrovaOAggiungiPreferito(lungo), 3);
        EXPECT_EQ(TrovaOAggiungiProvider(lungo), 3);
        EXPECT_EQ(m().NumPreferiti(), 4);
        EXPECT_EQ(m().NumProvider(), 4);
    }
}

TEST_F(ServiziAggiunta, LimitiDeiConteggi) {
    for (int i = 0; i < MaxPreferiti; ++i)
        TrovaOAggiungiPreferito("G");
    try {
        TrovaOAggiungiPreferito("G");
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 6);
    }
    EXPECT_EQ(m().NumPreferiti(), 255);
    m().TabProvider.resize(MaxRecord16);
    EXPECT_THROW(TrovaOAggiungiProvider("Troppi"), ErroreRuntime);
    EXPECT_EQ(m().NumProvider(), MaxRecord16);
    // A name the length byte cannot hold is cut to 255 characters.
    EXPECT_EQ(m().TabPreferiti[0].LenNome, 1);
    m().TabPreferiti.clear();
    EXPECT_EQ(TrovaOAggiungiPreferito(std::string(300, 'x')), 0);
    EXPECT_EQ(m().TabPreferiti[0].LenNome, 255);
}

// Provider keys keep rising from list to list; when they run out, the open list's providers take fresh keys from
// 0 and the channels follow, so a long session never runs out of keys.
TEST_F(ServiziAggiunta, ChiaviProviderEsauriteRinumerate) {
    m().ProssimoIdProvider = 32765;
    EXPECT_EQ(TrovaOAggiungiProvider("Sky"), 0);
    EXPECT_EQ(TrovaOAggiungiProvider("Rai"), 1);
    m().TabTransponder.push_back(TransponderDiProva(11000));
    for (std::int16_t p : {1, 0, -1}) {
        auto ch = CanaleDiProva("C", static_cast<std::int16_t>(10 + p));
        ch.IndiceProvider = p;
        std::int16_t sat = 0;
        TrovaCanaleDoppio(ch, 0, sat);
        m().AggiungiCanale(ch);
    }
    EXPECT_EQ(m().TabCanali[0].IdProvider, 32766);
    EXPECT_EQ(TrovaOAggiungiProvider("Mediaset"), 2);
    EXPECT_EQ(m().TabProvider[2].IdProvider, 32767);

    EXPECT_EQ(TrovaOAggiungiProvider("Canal+"), 3);
    std::vector<std::int16_t> chiavi;
    for (const auto& p : m().TabProvider)
        chiavi.push_back(p.IdProvider);
    EXPECT_EQ(chiavi, (std::vector<std::int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(m().ProssimoIdProvider, 4);
    EXPECT_EQ(m().TabCanali[0].IdProvider, 1);
    EXPECT_EQ(m().TabCanali[1].IdProvider, 0);
    EXPECT_EQ(m().TabCanali[2].IdProvider, -1);
}

// The channels whose provider keys a renumbering changes may lie anywhere in a long list: each one is marked where it
// lies, so that the next undo level keeps the new keys and undo gives the old ones back, and the channels between
// them stay shared with the level before.
TEST_F(ServiziAggiunta, ChiaviProviderRinumerateSegnateNeiCanali) {
    constexpr std::int16_t ChiaveSky = 32766; // the last key but one: Rai takes the last
    m().ProssimoIdProvider = ChiaveSky;
    TrovaOAggiungiProvider("Sky");
    TrovaOAggiungiProvider("Rai");
    m().TabTransponder.push_back(TransponderDiProva(11000));
    // Blocks 0 and 2 name the two providers; block 1 names none, or a key that no provider holds.
    for (std::size_t i = 0; i < 2 * RecordPerBlocco + 20; ++i) {
        auto ch = CanaleDiProva("C", static_cast<std::int16_t>(i));
        const auto alterna = static_cast<std::int16_t>(i % 2);
        ch.IdProvider =
            i / RecordPerBlocco == 1 ? (alterna ? -1 : 500) : static_cast<std::int16_t>(ChiaveSky + alterna);
        m().AggiungiCanale(ch);
    }
    AzzeraUndo();
    SalvaStatoIniziale();
    const std::vector<DatiCanale> prima = m().TabCanali.Vettore();
    auto dopo = prima;
    for (auto& ch : dopo)
        if (ch.IdProvider >= ChiaveSky) ch.IdProvider = static_cast<std::int16_t>(ch.IdProvider - ChiaveSky);

    EXPECT_EQ(TrovaOAggiungiProvider("Mediaset"), 2);
    EXPECT_EQ(m().TabCanali.Vettore(), dopo);
    EXPECT_EQ(BlocchiSegnati::DellaLista().canali, 2);
    ASSERT_NO_THROW(ListaModificata());
    ApplicaUndo();
    EXPECT_EQ(m().TabCanali.Vettore(), prima);
    EXPECT_EQ(m().ProssimoIdProvider, -1);
    ApplicaRedo();
    EXPECT_EQ(m().TabCanali.Vettore(), dopo);
    EXPECT_EQ(m().ProssimoIdProvider, 3);
}

// Imports one after another that share their indexes (the pages of a web import) find what each finds with indexes
// of its own, also after one of them failed and the list was put back: a record it added, gone with it, is not
// found; one it rewrote is found as it came back; the channels a block moved are found where they went.
struct CasoIndiciCondivisi {
    const char* nome;
    // The first import: it raises at its end unless it is one that succeeds.
    std::function<void()> prima;
    bool primaRiesce;
    // The second import: the answers of its lookups, in order.
    std::function<std::vector<int>()> seconda;
    std::vector<int> attese;
};

// The lookups of the cases, on Astra's slot 4 and one polarisation.
int TransponderCercato(std::int16_t freq) {
    auto tp = TransponderDiProva(freq, 4, 1);
    std::int16_t sat = 4;
    return TrovaTransponderDoppio(tp, sat);
}
// The transponder's index, appended when none is equal.
int TransponderPreso(std::int16_t freq) {
    auto tp = TransponderDiProva(freq, 4, 1);
    std::int16_t sat = 4;
    const int trovato = TrovaTransponderDoppio(tp, sat);
    return trovato >= 0 ? trovato : AggiungiTransponderNuovo(tp);
}
int CanaleCercato(std::int16_t sid, std::int16_t tp) {
    auto ch = CanaleDiProva("Cercato", sid);
    std::int16_t sat = 4;
    return TrovaCanaleDoppio(ch, tp, sat);
}
// New channels of service sid on transponder 0, in as one block at riga, as a reader puts them.
void BloccoDiCanali(int riga, std::initializer_list<std::int16_t> sid) {
    auto& m = Lista();
    const int inizio = riga;
    for (std::int16_t s : sid) {
        auto ch = CanaleDiProva("Blocco", s, 0);
        ch.IdCanale = SenzaChiave;
        m.TabCanali.insert(m.TabCanali.cbegin() + riga++, ch);
    }
    m.ChiaviAiCanaliNuovi(static_cast<std::size_t>(inizio), static_cast<std::size_t>(riga));
}

class IndiciCondivisiDopoUnaModifica : public ServiziAggiunta,
                                       public ::testing::WithParamInterface<CasoIndiciCondivisi> {
protected:
    // Astra on slot 4 with 11000 and 12000, Uno on the first and Due on the second; one provider. Merging, every
    // record found rewritten.
    void ListaDelCaso() {
        SvuotaLista();
        m().ProssimoIdProvider = 0; // as in every run of the case
        Slot(4, "Astra", 192);
        Transponder(11000, 4, 1);
        Transponder(12000, 4, 1);
        Canale("Uno", 100, 0);
        Canale("Due", 200, 1);
        TrovaOAggiungiProvider("Sky");
        Riempi();
        m().ModalitaUnione = true;
        ControllaCanaliDoppi = AggiornaTp = AggiornaCh = true;
    }

    // The second import's answers after the first, and the list they leave.
    std::vector<int> Esegui(const CasoIndiciCondivisi& c, bool condivisi, ModelloLista& lista) {
        ListaDelCaso();
        std::optional<IndiciCondivisi> indici;
        if (condivisi) indici.emplace();
        {
            ImportazioneInCorso importazione;
            try {
                ModificaIntera([&] {
                    c.prima();
                    if (!c.primaRiesce) throw ErroreRuntime::Overflow();
                });
            } catch (const ErroreRuntime&) {
            }
        }
        std::vector<int> risposte;
        {
            ImportazioneInCorso importazione;
            risposte = c.seconda();
        }
        lista = m();
        return risposte;
    }
};

std::vector<CasoIndiciCondivisi> CasiIndiciCondivisi() {
    return {
        {"UnTransponderRiscrittoTornaComEra",
         [] {
             EXPECT_EQ(TransponderCercato(11002), 0); // now 11002
             EXPECT_EQ(TransponderCercato(13000), -1);
         },
         false,
         [] { return std::vector<int>{TransponderCercato(10998)}; },
         {0}},
        {"UnTransponderAggiuntoSeNeVaColRipristino",
         [] {
             EXPECT_EQ(TransponderPreso(13000), 2);
             EXPECT_EQ(TransponderPreso(14000), 3);
         },
         false,
         [] {
             return std::vector<int>{TransponderPreso(15000), TransponderCercato(13000), TransponderCercato(14000)};
         },
         {2, -1, -1}},
        {"UnProviderAggiuntoSeNeVaColRipristino",
         [] {
             EXPECT_EQ(TrovaOAggiungiProvider("Nuovo"), 1);
             EXPECT_EQ(TrovaOAggiungiProvider("Altro"), 2);
         },
         false,
         [] {
             return std::vector<int>{TrovaOAggiungiProvider("Terzo"), TrovaOAggiungiProvider("Nuovo"),
                                     TrovaOAggiungiProvider("sky")};
         },
         {1, 2, 0}},
        {"ICanaliSpostatiDaUnBloccoSiTrovanoDoveSonoAndati",
         [] {
             EXPECT_EQ(CanaleCercato(300, 0), -1);
             BloccoDiCanali(0, {300, 301});
         },
         true,
         [] {
             return std::vector<int>{CanaleCercato(200, 1), CanaleCercato(100, 0), CanaleCercato(301, 0)};
         },
         {3, 2, 1}},
        {"ICanaliDopoUnBloccoToltoColRipristinoTornanoAlLoroPosto",
         [] {
             EXPECT_EQ(CanaleCercato(300, 0), -1);
             BloccoDiCanali(0, {300});
             EXPECT_EQ(CanaleCercato(100, 0), 1); // asked again after the block, as an import within this one may
         },
         false,
         [] {
             return std::vector<int>{CanaleCercato(200, 1), CanaleCercato(100, 0), CanaleCercato(300, 0)};
         },
         {1, 0, -1}},
    };
}

void PrintTo(const CasoIndiciCondivisi& c, std::ostream* os) {
    *os << c.nome;
}

TEST_P(IndiciCondivisiDopoUnaModifica, TrovanoCioCheTrovaOgniImportazioneDaSola) {
    const auto& c = GetParam();
    ModelloLista daSole, condivise;
    EXPECT_EQ(Esegui(c, false, daSole), c.attese);
    EXPECT_EQ(Esegui(c, true, condivise), c.attese);
    EXPECT_EQ(condivise.TabTransponder, daSole.TabTransponder);
    EXPECT_EQ(condivise.TabCanali, daSole.TabCanali);
    EXPECT_EQ(condivise.TabProvider, daSole.TabProvider);
}

INSTANTIATE_TEST_SUITE_P(Casi, IndiciCondivisiDopoUnaModifica, ::testing::ValuesIn(CasiIndiciCondivisi()),
                         NomeDelCaso());

// With every slot in use and none within half a degree, a satellite has no place: it is not linked to an unrelated
// slot, the import is told once, and what hangs on the satellite is not placed either.
TEST_F(ServiziAggiunta, SatelliteSenzaPostoSegnalatoUnaVoltaPerImportazione) {
    TuttiGliSlotUsati();
    const auto prima = m().TabSatelliti;
    DatiLNB lnb;
    {
        ImportazioneInCorso importazione;
        for (std::int16_t gradi : {500, 600, 0}) {
            auto sat = Sat("Z", gradi);
            EXPECT_EQ(TrovaOAggiungiSatellite(sat, lnb), -1) << gradi;
        }
        // A record that holds nothing needs no place, and is not worth a word.
        DatiSatellite vuoto;
        EXPECT_EQ(TrovaOAggiungiSatellite(vuoto, lnb), -1);
        auto tp = TransponderDiProva(11000, 0, 0);
        auto sat = Sat("Z", 700);
        EXPECT_TRUE(CollegaTransponderCompleto(tp, sat, lnb).NonInserito());
        auto ch = CanaleDiProva("C", 1);
        EXPECT_TRUE(CollegaCanaleCompleto(ch, tp, sat, lnb).NonInserito());
    }
    EXPECT_EQ(m().TabSatelliti, prima);
    EXPECT_EQ(m().NumTransponder(), 0);
    EXPECT_EQ(m().NumCanali(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[43]) + " (64)");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_EQ(messaggi.beep, 1);

    // Outside an import every call stands alone.
    auto sat = Sat("Z", 500);
    EXPECT_EQ(TrovaOAggiungiSatellite(sat, lnb), -1);
    EXPECT_EQ(messaggi.mostrati.size(), 2u);
}

// Within one import a slot that took a satellite holding data is not free again, though it has neither name nor
// position; a blank record leaves its slot to the next one.
TEST_F(ServiziAggiunta, SlotConDatiNonPiuLiberoNellaStessaImportazione) {
    ImportazioneInCorso importazione;
    DatiSatellite senzaNome;
    DatiLNB proprio{1, 3, 3, 0x42, 0, 0};
    EXPECT_EQ(TrovaOAggiungiSatellite(senzaNome, proprio), 0);
    DatiLNB vuoto{0, 0, 0, 0, 0, 0};
    EXPECT_EQ(TrovaOAggiungiSatellite(senzaNome, vuoto, true), 1) << "transponders are data too";
    EXPECT_EQ(TrovaOAggiungiSatellite(senzaNome, vuoto), 2) << "a blank record takes the free slot";
    auto sat = Sat("Eutelsat 5W", 3550);
    DatiLNB lnb;
    EXPECT_EQ(TrovaOAggiungiSatellite(sat, lnb), 2) << "and leaves it free";
    EXPECT_EQ(m().TabSatelliti[2].Nome, "Eutelsat 5W");
    EXPECT_EQ(m().TabLNB[0], proprio);
}

} // namespace

// No satellite outside the circle enters the list, nor what hangs on it; one import tells once how many
// satellites it refused, each counted once however many records bring it.
TEST_F(ServiziAggiunta, PosizioneFuoriDalCerchioRifiutataEContata) {
    DatiLNB lnb;
    {
        ImportazioneInCorso importazione;
        for (std::int16_t gradi : {3600, -300, 7683, 3600}) {
            auto sat = Sat("Fuori", gradi);
            EXPECT_EQ(TrovaOAggiungiSatellite(sat, lnb, true), -1) << gradi;
        }
        auto tp = TransponderDiProva(11000, 0, 0);
        auto sat = Sat("Fuori", 9750);
        auto ch = CanaleDiProva("C", 1);
        EXPECT_TRUE(CollegaCanaleCompleto(ch, tp, sat, lnb).NonInserito());
        for (std::int16_t gradi : {0, 3599}) {
            auto dentro = Sat("Dentro", gradi);
            EXPECT_GE(TrovaOAggiungiSatellite(dentro, lnb, true), 0) << gradi;
        }
        EXPECT_TRUE(messaggi.mostrati.empty()) << "told once, at the end";
    }
    for (const auto& s : m().TabSatelliti)
        EXPECT_TRUE(PosizioneNelCerchio(s.Gradi)) << s.Gradi;
    EXPECT_EQ(m().NumTransponder(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoSatellitiFuoriCerchio(4)));
    EXPECT_NE(messaggi.mostrati[0].testo.find(": 4!"), std::string::npos);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
}
