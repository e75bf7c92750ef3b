// Large lists updated by merging a file into them: the merge takes as many new keys as it adds channels, and keys
// never run out while the channel table has room.
#include <gtest/gtest.h>
#include <utility>

#include <set>

#include "formatcore/InserimentoDelComando.h"
#include "model/Impostazioni.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "native_wcxt_ndp/NDFLettore.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "platform/codici/CodePage1252.h"
#include "support/ModelloDiProva.h"

namespace {

constexpr int TpPerSatellite = 10;

class ChiaviUnione : public ModelloPulito {
protected:
    // An open list of `satelliti` satellites with `canaliPerSatellite` channels each on ten transponders, every
    // key used once and the counters just past them, as after opening it.
    void ApriLista(int satelliti, int canaliPerSatellite) {
        auto& l = m();
        for (int s = 0; s < satelliti; ++s) {
            ImpostaNome(l.TabSatelliti[static_cast<std::size_t>(s)], "Sat" + std::to_string(s));
            l.TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(100 + 100 * s);
            for (int t = 0; t < TpPerSatellite; ++t) {
                auto tp = TransponderDiProva(static_cast<std::int16_t>(10700 + 40 * t), static_cast<Byte>(s));
                tp.IdSatellite = static_cast<std::int16_t>(s);
                tp.IdTransponder = static_cast<std::int16_t>(l.TabTransponder.size());
                l.TabTransponder.push_back(tp);
            }
            for (int c = 0; c < canaliPerSatellite; ++c) {
                const auto tp = static_cast<std::int16_t>(s * TpPerSatellite + c % TpPerSatellite);
                auto ch = CanaleDiProva("S" + std::to_string(s) + " C" + std::to_string(c),
                                        static_cast<std::int16_t>(1 + c / TpPerSatellite), tp);
                ch.IdTransponder = tp;
                ch.IdCanale = static_cast<std::int16_t>(l.TabCanali.size());
                l.TabCanali.push_back(ch);
            }
        }
        l.ProssimoIdCanale = l.NumCanali();
        l.ProssimoIdTransponder = l.NumTransponder();
        l.ListaAperta = l.ModalitaUnione = true;
        RiempiTutteLeViste();
        RicominciaUndo();
    }
    // The file of the channels of rows da to a (1-based), as the export of the selected channels writes it.
    std::vector<std::uint8_t> Esporta(int da, int a) {
        viste.DeselezionaTutto(Vista::Canali);
        for (int r = da; r <= a; ++r)
            viste.SelezionaRiga(Vista::Canali, r, true);
        return ImmagineListaNDF(true, LISTA_CLARKETECH);
    }
    // Rows da to a deleted, as the Delete key does.
    void Cancella(int da, int a) {
        auto& l = m();
        l.TabCanali.erase(l.TabCanali.begin() + (da - 1), l.TabCanali.begin() + a);
        RiempiTutteLeViste();
        RicollegaPreferiti();
        ListaModificata();
    }
    void Unisci(const std::vector<std::uint8_t>& file) {
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
        EXPECT_EQ(LeggiListaNDFDati(file, LISTA_CLARKETECH), -1);
    }
    static ::testing::AssertionResult Collegata() {
        const auto& l = Lista();
        std::set<std::int16_t> chiavi;
        for (const auto& c : l.TabCanali) {
            if (!chiavi.insert(c.IdCanale).second) return ::testing::AssertionFailure() << "key " << c.IdCanale;
            const auto& tp = l.TabTransponder.at(static_cast<std::size_t>(c.IndiceTransponder));
            if (tp.IdTransponder != c.IdTransponder) return ::testing::AssertionFailure() << c.Nome;
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(ChiaviUnione, ISettemilacinquecentoCanaliDiUnSatelliteTornanoInUnaListaDiTrentamila) {
    ApriLista(4, 7500);
    const auto aggiornati = Esporta(1, 7500);
    Cancella(1, 7500);
    ASSERT_EQ(m().NumCanali(), 22500);
    Unisci(aggiornati);
    EXPECT_EQ(m().NumCanali(), 30000);
    EXPECT_EQ(m().NumCanaliImportati, 7500);
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{});
    EXPECT_TRUE(Collegata());
}

TEST_F(ChiaviUnione, UnaListaDiVentimilaSvuotataRiprendeTuttiICanaliDalSuoFile) {
    ApriLista(2, 10000);
    const auto file = Esporta(1, 20000);
    Cancella(1, 20000);
    Unisci(file);
    EXPECT_EQ(m().NumCanali(), 20000);
    EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{});
    EXPECT_TRUE(Collegata());
    // Undo gives back the emptied list, redo the merged one, and a second merge after the redo still works.
    ApplicaUndo();
    EXPECT_EQ(m().NumCanali(), 0);
    ApplicaRedo();
    EXPECT_EQ(m().NumCanali(), 20000);
    ControllaCanaliDoppi = false;
    Unisci(Esporta(1, 10000));
    EXPECT_EQ(m().NumCanali(), 30000);
    EXPECT_TRUE(Collegata());
}

TEST_F(ChiaviUnione, UnaTabellaPienaRifiutaLUnioneConIlSuoLimite) {
    ApriLista(1, 100);
    const auto file = Esporta(1, 2);
    auto& l = m();
    for (int i = l.NumCanali(); i < MaxRecord16; ++i) {
        auto c = l.TabCanali[static_cast<std::size_t>(i % 100)];
        c.IdCanale = l.NuovoIdCanale();
        l.TabCanali.push_back(c);
    }
    RiempiTutteLeViste();
    ControllaCanaliDoppi = false;
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    EXPECT_EQ(LeggiListaNDFDati(file, LISTA_CLARKETECH), 0);
    EXPECT_EQ(m().NumCanali(), MaxRecord16);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find(Cp1252AUtf8(TestiMsg[45])), std::string::npos)
        << messaggi.mostrati[0].testo;
}
