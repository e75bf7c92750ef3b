#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "model/ElementiCorrenti.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "support/ModelloDiProva.h"

namespace {

// Opens an empty list the way the open command does: emptied, base level stored.
class Undo : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        Lista().ListaAperta = true;
        Lista().ModalitaUnione = true;
        AzzeraUndo();
        SalvaStatoIniziale();
    }

    // One change: a channel named after the step, a transponder every tenth step, a group and a provider at some.
    static void Cambia(int passo) {
        auto& m = Lista();
        auto c = CanaleDiProva("Canale " + std::to_string(passo), static_cast<std::int16_t>(passo));
        c.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(c);
        if (passo % 10 == 0) {
            auto t = TransponderDiProva(static_cast<std::int16_t>(10000 + passo));
            t.IdTransponder = m.NuovoIdTransponder();
            m.AggiungiTransponder(t);
        }
        if (passo % 7 == 0) {
            DatiPreferito g;
            ImpostaNome(g, "G" + std::to_string(passo));
            m.AggiungiPreferito(g);
        }
        if (passo % 5 == 0) {
            DatiProvider p;
            ImpostaNome(p, "P" + std::to_string(passo));
            p.IdProvider = m.NuovoIdProvider();
            m.AggiungiProvider(p);
        }
        m.TabSatelliti[passo % 64].Gradi = static_cast<std::int16_t>(passo);
        ListaModificata();
    }

    struct Foto {
        std::vector<DatiCanale> c;
        std::vector<DatiTransponder> t;
        std::array<DatiSatellite, 64> s;
        std::vector<DatiPreferito> g;
        std::vector<DatiProvider> p;
        std::int16_t idc, idt, idp;
        bool operator==(const Foto&) const = default;
    };
    static Foto Scatta() {
        auto& m = Lista();
        return {m.TabCanali,   m.TabTransponder,   m.TabSatelliti,          m.TabPreferiti,
                m.TabProvider, m.ProssimoIdCanale, m.ProssimoIdTransponder, m.ProssimoIdProvider};
    }
};

} // namespace

TEST_F(Undo, StatiDeiComandiDopoCambioUndoERedo) {
    EXPECT_EQ(LivelloUndo(), 0);
    Cambia(1);
    auto cambiata = Scatta();
    EXPECT_TRUE(viste.PulsanteAbilitato("Undo"));
    EXPECT_FALSE(viste.PulsanteAbilitato("Redo"));
    ApplicaUndo();
    EXPECT_EQ(LivelloUndo(), 0);
    EXPECT_EQ(LivelloRedo(), 1);
    EXPECT_EQ(m().NumCanali(), 0);
    ApplicaRedo();
    EXPECT_EQ(Scatta(), cambiata);
}

TEST_F(Undo, UnPassoOltreLaStoriaNonCambiaNulla) {
    Cambia(1);
    auto cambiata = Scatta();
    ApplicaRedo(); // nothing to redo
    EXPECT_EQ(LivelloUndo(), 1);
    EXPECT_EQ(Scatta(), cambiata);
    ApplicaUndo();
    auto base = Scatta();
    ApplicaUndo(); // nothing left to undo
    EXPECT_EQ(LivelloUndo(), 0);
    EXPECT_EQ(LivelloRedo(), 1);
    EXPECT_EQ(Scatta(), base);
    ApplicaRedo();
    EXPECT_EQ(Scatta(), cambiata);
}

TEST_F(Undo, CancellareTuttiICanaliPoiUndoERedo) {
    for (int i = 1; i <= 3; ++i)
        Cambia(i);
    m().TabCanali.clear();
    ListaModificata();
    ApplicaUndo();
    EXPECT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 3);
    ApplicaRedo();
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 0);
}

TEST_F(Undo, AlCinquantesimoCambioLaStoriaSiDimezza) {
    std::vector<Foto> stati{Scatta()};
    for (int i = 1; i <= 49; ++i) {
        Cambia(i);
        stati.push_back(Scatta());
    }
    EXPECT_EQ(LivelloUndo(), 49);
    Cambia(50);
    EXPECT_EQ(LivelloUndo(), 25);
    EXPECT_EQ(LivelloRedo(), 25);
    for (int passo = 49; passo >= 25; --passo) {
        ApplicaUndo();
        ASSERT_EQ(Scatta(), stati[passo]) << "after undo to step " << passo;
    }
    EXPECT_EQ(LivelloUndo(), 0);
    for (int i = 0; i < 25; ++i)
        ApplicaRedo();
    EXPECT_EQ(LivelloUndo(), LivelloRedo());
    EXPECT_EQ(m().TabCanali.back().Nome, "Canale 50");
}

TEST_F(Undo, UnCambioDopoDueUndoScartaIRedo) {
    for (int i = 1; i <= 3; ++i)
        Cambia(i);
    ApplicaUndo();
    ApplicaUndo();
    Cambia(9);
    EXPECT_EQ(LivelloUndo(), LivelloRedo());
    EXPECT_FALSE(viste.PulsanteAbilitato("Redo"));
}

// A change that no level holds (the list's date) is no step, but it ends the redo branch all the same: redo would
// take the list back past it. A command that changes nothing at all leaves redo as it was.
TEST_F(Undo, UnaDataNuovaChiudeIlRedoUnComandoCheNonCambiaNullaNo) {
    for (int i = 1; i <= 3; ++i)
        Cambia(i);
    ApplicaUndo();
    ApplicaUndo();
    ListaModificata();
    EXPECT_EQ(LivelloRedo(), 3);
    m().HeaderLista.Giorno = static_cast<Byte>(m().HeaderLista.Giorno % 28 + 1);
    ListaModificata();
    EXPECT_EQ(LivelloUndo(), 1);
    EXPECT_EQ(LivelloRedo(), 1);
    EXPECT_FALSE(viste.PulsanteAbilitato("Redo"));
    ApplicaRedo();
    EXPECT_EQ(m().NumCanali(), 1);
    // Undo leaves the date as it is: it is no change of the list of its own.
    ApplicaUndo();
    ListaModificata();
    EXPECT_EQ(LivelloRedo(), 1);
}

TEST_F(Undo, UndoRimetteIContatoriDiChiave) {
    Cambia(1);
    Cambia(2);
    std::int16_t chiave = m().TabCanali.back().IdCanale;
    ApplicaUndo();
    EXPECT_EQ(m().NuovoIdCanale(), chiave);
}

TEST_F(Undo, UndoDiUnaListaSalvataMetteIlSegnoEIlTitoloSenzaModello) {
    m().NomeFileLista = "/home/u/casa.qvs";
    m().TipoListaAperta = LISTA_RECT7;
    m().ListaCorrente = VIS_TRANSPONDER;
    m().NumCopiaCanali = 4;
    m().NumCopiaPreferiti = 2;
    Cambia(1);
    Cambia(2);
    m().FlagModificata = false; // saved
    ApplicaUndo();
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_EQ(viste.Titolo(), "*casa.qvs - Vestrelle");
    // The current channel is the current row of the view the level gives back.
    EXPECT_EQ(CanaleCorrente(), viste.ElementoCorrente(Vista::Canali) - 1);
    EXPECT_EQ(m().ListaCorrente, VIS_TRANSPONDER);
    EXPECT_EQ(m().NomeFileLista, "/home/u/casa.qvs");
    EXPECT_EQ(m().TipoListaAperta, LISTA_RECT7);
    EXPECT_EQ(m().NumCopiaCanali, 0);
    EXPECT_EQ(m().NumCopiaPreferiti, 0);

    m().NomeFileLista.clear();
    m().FlagModificata = false;
    TestiLabel[18] = "Nuova Lista";
    ApplicaRedo();
    EXPECT_EQ(viste.Titolo(), "*Nuova Lista.ndf - Vestrelle");
}

TEST_F(Undo, UndoDopoUnImportazioneCheSostituisceTornaAllaListaVuota) {
    Cambia(1);
    SvuotaLista(); // an import that replaces the list
    SalvaStatoIniziale();
    for (int i = 0; i < 5; ++i)
        m().AggiungiCanale(CanaleDiProva("Importato", static_cast<std::int16_t>(i)));
    ListaModificata();
    EXPECT_EQ(LivelloUndo(), 1);
    ApplicaUndo();
    EXPECT_EQ(m().NumCanali(), 0);
}

// Each level gives back the place the user left it at, whatever the command that left it; the newest level the
// place its command left.
TEST_F(Undo, OgniLivelloRidaIlPostoDaCuiLUtenteLoHaLasciato) {
    for (int i = 1; i <= 3; ++i)
        Cambia(i);
    viste.RiempiListaCanali();
    viste.SelezionaRiga(Vista::Canali, 3, true);
    {
        const AzioneUtente comando;
        Cambia(4);
    }
    viste.DeselezionaTutto(Vista::Canali);
    viste.SelezionaRiga(Vista::Canali, 1, true);
    ApplicaUndo();
    EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), 3);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), std::vector<int>{3});
    ApplicaRedo();
    EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), 1);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), std::vector<int>{1});
    EXPECT_EQ(viste.NumeroRighe(Vista::Satelliti), 64);
}

// An input that arrives while the user's action is answered (an event a command lets through) is an action inside
// it and keeps no place of its own: the level the command leaves gives back the place the user left it at, not the
// place the command had moved to when that input came.
TEST_F(Undo, UnAzioneDentroUnAltraNonRiscriveIlPostoDelLivello) {
    for (int i = 1; i <= 3; ++i)
        Cambia(i);
    viste.RiempiListaCanali();
    const PostoVista dellUtente{2, RigheScelte::DaRighe({1, 2})};
    ImpostaPosto(Vista::Canali, dellUtente);
    {
        const AzioneUtente comando;
        ImpostaPosto(Vista::Canali, PostoVista::SuRiga(3));
        { const AzioneUtente dentro; }
        Cambia(4);
    }
    const auto righe = [](const PostoVista& p) { return std::pair{p.corrente, p.selezione.Righe()}; };
    EXPECT_EQ(righe(PostoDelLivello(Vista::Canali, 3)), righe(dellUtente));
    ApplicaUndo();
    EXPECT_EQ(righe(PostoAttuale(Vista::Canali)), righe(dellUtente));
    EXPECT_EQ(PostoAttuale(Vista::Canali), dellUtente);
}

// The user acts on the thread the list lives on: an action begun on another (a library's thread handing its events
// to the application) is none, and the tests' check fails the next level saved, inside an action or not.
TEST_F(Undo, UnAzioneDaUnAltroFiloSiSegnala) {
    std::thread([] { const AzioneUtente altrove; }).join();
    const AzioneUtente comando;
    EXPECT_THROW(Cambia(1), std::logic_error);
}

TEST_F(Undo, LaStoriaCondivideIRecordNonCambiati) {
    // Fifty one-channel changes of a large list must not copy the list fifty times; a failure here shows up as a
    // change in a channel that undo did not touch.
    for (int i = 0; i < 5000; ++i)
        m().AggiungiCanale(CanaleDiProva("C", static_cast<std::int16_t>(i)));
    ListaModificata();
    for (int i = 0; i < 10; ++i) {
        m().TabCanali.Scrivi(i * 400).Nome = "X" + std::to_string(i);
        ListaModificata();
    }
    for (int i = 9; i >= 0; --i) {
        ApplicaUndo();
        EXPECT_EQ(m().TabCanali[i * 400].Nome, "C");
        if (i > 0) {
            EXPECT_EQ(m().TabCanali[(i - 1) * 400].Nome, "X" + std::to_string(i - 1));
        }
    }
}

TEST_F(Undo, OgniCampoDiOgniRecordTornaConLUndo) {
    // Every field of every record kind, changed after a save, comes back whole: the history keeps each field.
    auto c = CanaleDiProva("Pieno", 7);
    c.PMT = 1, c.PCR = 2, c.NumVPid = 2, c.TipoVPid = {1, 2}, c.VPid = {100, 101}, c.NumAPid = 3;
    c.LinguaAPid = {4, 5, 6}, c.APid = {200, 201, 202}, c.NumTPid = 1, c.TipoTPid = {9}, c.TPid = {300};
    c.CAS = 0x12345, c.Flag = 0x55, c.Audio = 3, c.ExtraNDF = 4, c.VEcm = 5, c.AEcm = 6, c.IndiceProvider = 0;
    c.TunerVideo = 7, c.Volume = 8, c.IdCanale = 9, c.IdTransponder = 10, c.IdProvider = 11;
    m().AggiungiCanale(c);
    auto t = TransponderDiProva(11000);
    ImpostaNome(t, "Tp");
    t.NID = 1, t.TID = 2, t.ONID = 3, t.Riservato = 4, t.Pilot = 5, t.GMTError = -6, t.Spectrum = 7;
    m().AggiungiTransponder(t);
    DatiPreferito g;
    ImpostaNome(g, "Gruppo");
    g.NumVoci = 1, g.IndiciCanali = {0}, g.IdCanali = {9};
    m().AggiungiPreferito(g);
    DatiProvider p;
    ImpostaNome(p, "Provider");
    p.IdProvider = 11;
    m().AggiungiProvider(p);
    ListaModificata();
    const Foto salvata = Scatta();

    auto& cc = m().TabCanali.Scrivi(0);
    cc.Nome += "x", cc.TipoVPid.push_back(3), cc.APid[2] = 1, cc.TPid.clear(), cc.Volume = 0, cc.IdProvider = 0;
    m().TabTransponder.Scrivi(0).GMTError = 0;
    m().TabTransponder.Scrivi(0).Nome.clear();
    m().TabPreferiti.Scrivi(0).IdCanali[0] = 0;
    m().TabProvider.Scrivi(0).IdProvider = 0;
    ListaModificata();
    ApplicaUndo();
    EXPECT_TRUE(Scatta() == salvata);
    ApplicaRedo();
    EXPECT_EQ(m().TabCanali[0].Nome, "Pienox");
    EXPECT_TRUE(m().TabCanali[0].TPid.empty());
}

TEST_F(Undo, RicominciaUndoParteDallaListaComEOra) {
    for (int passo = 1; passo <= 3; ++passo)
        Cambia(passo);
    // A change after the last save is part of the new base as well.
    m().TabCanali.Scrivi(1).Nome = "Dopo";
    RicominciaUndo();
    EXPECT_EQ(LivelloUndo(), 0);
    EXPECT_EQ(LivelloRedo(), 0);
    const Foto base = Scatta();
    Cambia(4);
    ApplicaUndo();
    EXPECT_TRUE(Scatta() == base);
    EXPECT_EQ(m().TabCanali[1].Nome, "Dopo");
    ApplicaUndo();
    EXPECT_TRUE(Scatta() == base) << "nothing before the new base";
}

// Steps that change one record, cut the table inside a block and lengthen it across blocks: each undo and redo
// gives back the list exactly as it stood at that level.
TEST_F(Undo, OgniPassoTornaComEraAncheQuandoLaTabellaCambiaLunghezza) {
    auto& tab = m().TabCanali;
    for (int i = 0; i < 200; ++i)
        tab.push_back(CanaleDiProva("Canale " + std::to_string(i), static_cast<std::int16_t>(i)));
    ListaModificata();
    const std::vector<std::function<void()>> passi = {
        [&] { tab.Scrivi(5).Nome = "Primo blocco"; },
        [&] { tab.resize(130); },
        [&] { tab.Scrivi(129).SID = 7; },
        [&] {
            for (int i = 0; i < 70; ++i)
                tab.push_back(CanaleDiProva("Nuovo " + std::to_string(i), static_cast<std::int16_t>(i)));
        },
        [&] { tab.erase(tab.begin()); },
    };
    std::vector<Foto> foto{Scatta()};
    for (const auto& passo : passi) {
        passo();
        ListaModificata();
        foto.push_back(Scatta());
    }
    for (auto k = foto.size() - 1; k > 0; --k) {
        ApplicaUndo();
        EXPECT_TRUE(Scatta() == foto[k - 1]) << "undo to level " << k - 1;
    }
    for (std::size_t k = 1; k < foto.size(); ++k) {
        ApplicaRedo();
        EXPECT_TRUE(Scatta() == foto[k]) << "redo to level " << k;
    }
}
