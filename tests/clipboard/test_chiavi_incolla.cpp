// Pastes, deletions and undo steps that take many keys: keys never run out while a table has room, and the copy
// buffers and the undo levels keep every link across the point where a key counter starts over.
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <utility>

#include "ListaDiProva.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/MenuAppunti.h"
#include "editing/ComandiModifica.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"

namespace {

class ChiaviIncolla : public ListaAppunti {
protected:
    void SetUp() override {
        ListaAppunti::SetUp();
        CreaLista();
        Fuoco(VIS_CANALI);
        AzzeraUndo();
        SalvaStatoIniziale();
    }
    void Fuoco(std::int16_t vista) { m().ListaCorrente = vista; }
    // The channel table grown to n channels, copies of the first ten in turn, each with a key of its own.
    void Cresci(int n) {
        auto& l = m();
        for (int i = l.NumCanali(); i < n; ++i) {
            auto c = l.TabCanali[static_cast<std::size_t>(i % 10)];
            c.IdCanale = l.NuovoIdCanale();
            l.TabCanali.push_back(c);
        }
        RiempiTutteLeViste();
    }
    // Transponder keys 0 to 3 and channel keys 0 to 9, so that the keys a counter gives after its end are those of
    // this list's records.
    void ChiaviDaZero() {
        auto& l = m();
        for (std::size_t t = 0; t < l.TabTransponder.size(); ++t)
            l.TabTransponder.Scrivi(t).IdTransponder = static_cast<std::int16_t>(t);
        for (std::size_t i = 0; i < l.TabCanali.size(); ++i) {
            auto& c = l.TabCanali.Scrivi(i);
            c.IdCanale = static_cast<std::int16_t>(i);
            c.IdTransponder = l.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IdTransponder;
        }
        for (auto& g : l.TabPreferiti.ScriviTutto())
            for (int k = 0; k < g.NumVoci; ++k)
                g.IdCanali[k] = l.TabCanali[static_cast<std::size_t>(g.IndiciCanali[k])].IdCanale;
        AzzeraUndo();
        SalvaStatoIniziale();
    }
    // "Nuovo0" to "Nuovo2" put at the top, taking the counter's last key and then keys from its start again.
    void TreCanaliNuoviOltreLaFine() {
        m().ProssimoIdCanale = 32767;
        for (int i = 0; i < 3; ++i) {
            auto nuovo = m().TabCanali[0];
            nuovo.IdCanale = m().NuovoIdCanale();
            ImpostaNome(nuovo, "Nuovo" + std::to_string(i));
            m().InserisciCanale(0, nuovo);
        }
    }
    static std::vector<int> Righe(int da, int a) {
        std::vector<int> righe(static_cast<std::size_t>(a - da + 1));
        std::iota(righe.begin(), righe.end(), da);
        return righe;
    }
    void IncollaA(Vista v, int riga) {
        Seleziona(v, {riga});
        Mnu_Incolla_Click();
    }
    // The channels of rows da to a deleted, as the Delete key does.
    void CancellaRighe(int da, int a) {
        Seleziona(Vista::Canali, Righe(da, a));
        CancellaCanali();
    }
    static ::testing::AssertionResult Sana() {
        const auto& l = Lista();
        if (!CollegamentiGiusti()) return ::testing::AssertionFailure() << "a link names another record";
        if (!ChiaviUniche(l.TabCanali, [](const DatiCanale& c) { return c.IdCanale; }))
            return ::testing::AssertionFailure() << "two channels share a key";
        if (!ChiaviUniche(l.TabTransponder, [](const DatiTransponder& t) { return t.IdTransponder; }))
            return ::testing::AssertionFailure() << "two transponders share a key";
        return ::testing::AssertionSuccess();
    }
};

auto Stato() {
    const auto& l = Lista();
    return std::make_tuple(l.TabCanali, l.TabTransponder, l.TabPreferiti, std::int16_t{l.ProssimoIdCanale},
                           std::int16_t{l.ProssimoIdTransponder});
}

} // namespace

TEST_F(ChiaviIncolla, IncollarneDuemilaCancellarliEIncollarneMilleInUnaListaDiTrentamila) {
    Cresci(30000);
    Seleziona(Vista::Canali, Righe(1, 2000));
    Mnu_Copia_Click();
    IncollaA(Vista::Canali, 1);
    ASSERT_EQ(m().NumCanali(), 32000);
    CancellaRighe(1, 2000);
    Seleziona(Vista::Canali, Righe(1, 1000));
    Mnu_Copia_Click();
    IncollaA(Vista::Canali, 1);
    EXPECT_EQ(m().NumCanali(), 31000);
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{});
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, CinquemilaCopieIncollateECancellateSeiVolte) {
    Cresci(6000);
    Seleziona(Vista::Canali, Righe(1, 5000));
    Mnu_Copia_Click();
    for (int volta = 1; volta <= 6; ++volta) {
        SCOPED_TRACE(volta);
        IncollaA(Vista::Canali, 1);
        ASSERT_EQ(m().NumCanali(), 11000);
        CancellaRighe(1, 5000);
        ASSERT_EQ(m().NumCanali(), 6000);
    }
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{});
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, UnaCopiaPresaPrimaCheIlContatoreRicominciIncollaIStessiCanaliSuiLoroTransponder) {
    ChiaviDaZero();
    Seleziona(Vista::Canali, {1, 7}); // Alfa (first transponder, provider RAI) and Eta (Astra)
    Mnu_Copia_Click();
    const auto alfa = m().TabCanali[0];
    // Astra's channels go, then Astra's transponder (key 2).
    CancellaRighe(7, 9);
    Fuoco(VIS_TRANSPONDER);
    Seleziona(Vista::Transponder, {3});
    CancellaTransponder();
    ASSERT_EQ(m().NumTransponder(), 3);
    // Three copies of a transponder take the last key and then keys from the start again; key 2 is not free
    // while the buffered Eta names it.
    m().ProssimoIdTransponder = 32767;
    Seleziona(Vista::Transponder, {1});
    Mnu_Copia_Click();
    for (int volta = 0; volta < 3; ++volta)
        IncollaA(Vista::Transponder, 1);
    ASSERT_EQ(m().NumTransponder(), 6);
    for (const auto& t : m().TabTransponder)
        EXPECT_NE(t.IdTransponder, 2);
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{});

    // Alfa comes back as it was copied, on its transponder with its provider; Eta, whose transponder has gone,
    // stays out and is counted.
    Fuoco(VIS_CANALI);
    IncollaA(Vista::Canali, 1);
    ASSERT_EQ(m().NumCanali(), 8);
    auto incollato = m().TabCanali[0];
    EXPECT_NE(incollato.IdCanale, alfa.IdCanale);
    incollato.IdCanale = alfa.IdCanale;
    EXPECT_EQ(incollato.IndiceTransponder, alfa.IndiceTransponder + 3); // three transponders were pasted before it
    incollato.IndiceTransponder = alfa.IndiceTransponder;
    EXPECT_EQ(incollato, alfa);
    EXPECT_EQ(m().TabTransponder[static_cast<std::size_t>(m().TabCanali[0].IndiceTransponder)].IdTransponder,
              alfa.IdTransponder);
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, UnTaglioIlCuiOriginaleEStatoCancellatoNonTogliePoiUnCanaleNuovo) {
    // Beta (key 1) is cut and its original then deleted. New channels taken past the counter's end do not get key
    // 1, which the cut still holds: pasting the cut removes none of them.
    ChiaviDaZero();
    Seleziona(Vista::Canali, {2});
    Mnu_Taglia_Click();
    CancellaRighe(2, 2);
    TreCanaliNuoviOltreLaFine();
    RiempiTutteLeViste();
    ASSERT_EQ(m().NumCanali(), 12);
    IncollaA(Vista::Canali, 1);
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Beta", "Nuovo2", "Nuovo1", "Nuovo0", "Alfa", "Gamma", "Delta",
                                                      "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Terra"}));
    EXPECT_EQ(m().TabCanali[0].IdCanale, 1);
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, UnaVoceTagliataIlCuiCanaleEStatoCancellatoNonNominaPoiUnCanaleNuovo) {
    // Beta (key 1) is cut from the group "Sport" and then deleted. The new channels taken past the counter's end do
    // not get key 1, which the cut entry still holds: the paste finds its channel gone and names none of them.
    ChiaviDaZero();
    Fuoco(VIS_PREFERITI);
    Seleziona(Vista::Preferiti, {1});
    viste.RiempiCanaliPreferito();
    Seleziona(Vista::CanaliPre, {1});
    Mnu_Taglia_Click();
    ASSERT_EQ(m().NumCopiaPreferiti, 1);
    Fuoco(VIS_CANALI);
    CancellaRighe(2, 2);
    TreCanaliNuoviOltreLaFine();
    RicollegaPreferiti();
    RiempiTutteLeViste();
    for (const auto& c : m().TabCanali)
        EXPECT_NE(c.IdCanale, 1) << c.Nome;
    Fuoco(VIS_PREFERITI);
    Seleziona(Vista::Preferiti, {2}); // "News", empty
    viste.RiempiCanaliPreferito();
    Mnu_Incolla_Click();
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
    EXPECT_EQ(messaggi.mostrati.size(), 1u); // the entry not pasted, told
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, QuandoOgniAltraChiaveEUsataIlTaglioCedeLaSuaENeRiceveUnaNuova) {
    // Beta (key 1) is cut and its original deleted; a group names every key from 10 on. A new channel then finds
    // no key but the cut's: the cut gives it up, and its paste takes a new key and removes no channel.
    ChiaviDaZero();
    Seleziona(Vista::Canali, {2});
    Mnu_Taglia_Click();
    CancellaRighe(2, 2);
    DatiPreferito tutte;
    for (int k = 10; k < NumChiavi; ++k)
        tutte.IdCanali.push_back(static_cast<std::int16_t>(k));
    tutte.IndiciCanali.assign(tutte.IdCanali.size(), 0);
    tutte.NumVoci = static_cast<std::int16_t>(tutte.IdCanali.size());
    m().TabPreferiti.push_back(tutte);
    auto nuovo = m().TabCanali[0];
    nuovo.IdCanale = m().NuovoIdCanale();
    EXPECT_EQ(nuovo.IdCanale, 1);
    ImpostaNome(nuovo, "Nuovo");
    m().InserisciCanale(0, nuovo);
    m().TabPreferiti.pop_back();
    RiempiTutteLeViste();
    IncollaA(Vista::Canali, 1);
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Beta", "Nuovo", "Alfa", "Gamma", "Delta", "Epsilon", "Zeta",
                                                      "Eta", "Theta", "Iota", "Terra"}));
    EXPECT_EQ(m().TabCanali[1].IdCanale, 1);
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, UndoERedoAttraversoLaFineDelContatoreRendonoOgniLivello) {
    m().ProssimoIdCanale = 32765;
    SalvaStatoIniziale();
    Seleziona(Vista::Canali, {1, 2});
    Mnu_Copia_Click();
    std::vector<decltype(Stato())> livelli = {Stato()};
    for (int passo = 1; passo <= 4; ++passo) {
        IncollaA(Vista::Canali, 3);
        ASSERT_EQ(m().NumCanali(), 10 + 2 * passo);
        ASSERT_TRUE(Sana());
        livelli.push_back(Stato());
    }
    for (int l = 3; l >= 0; --l) {
        SCOPED_TRACE(l);
        ApplicaUndo();
        EXPECT_TRUE(Stato() == livelli[static_cast<std::size_t>(l)]);
        EXPECT_TRUE(Sana());
    }
    for (int l = 1; l <= 4; ++l) {
        SCOPED_TRACE(l);
        ApplicaRedo();
        EXPECT_TRUE(Stato() == livelli[static_cast<std::size_t>(l)]);
    }
    // Back to the level after the first paste, a new paste gives keys that no channel of that level has.
    ApplicaUndo();
    ApplicaUndo();
    ApplicaUndo();
    Seleziona(Vista::Canali, {3, 4, 5});
    Mnu_Copia_Click();
    IncollaA(Vista::Canali, 1);
    EXPECT_EQ(m().NumCanali(), 15);
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{});
    EXPECT_TRUE(Sana());
}

TEST_F(ChiaviIncolla, SoloUnaTabellaPienaRifiutaLIncollaConIlSuoLimite) {
    Cresci(MaxRecord16);
    Seleziona(Vista::Canali, {1});
    Mnu_Copia_Click();
    IncollaA(Vista::Canali, 1);
    EXPECT_EQ(m().NumCanali(), MaxRecord16);
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{Cp1252AUtf8(TestiMsg[45]) + " (32767)"});
}
