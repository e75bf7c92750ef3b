// An LNB's oscillator as the list holds it: a Humax list whose antennas give 65535 or -1 (an oscillator of its own, the
// 16-bit word 65535), 0, or a usual frequency as one of its own, shows that number in the satellite view, its info
// panel and the satellite editor, and an Ok that changes nothing leaves the list as it was, to be written back as it
// was read.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <string>

#include "FinestraDiProva.h"
#include "editing/FrmModSatellite.h"
#include "formats/humax/ListaHumax.h"
#include "model/Modello.h"
#include "model/Undo.h"

namespace {

using OscillatoriHumax = FinestraDiProva;

TEST_F(OscillatoriHumax, SiVedonoComeLaListaLiTieneEUnOkSenzaCambiNonCambiaNulla) {
    ImportaHumax({"65535", "-1", "9800", "0", "9750", "5150"});
    ASSERT_EQ(Lista().NumCanali(), 6);
    // Saved, so that a change would show as the modified mark.
    RispondiDialogo(cartella + "/salvata.qvs", 1);
    ASSERT_TRUE(Comando("Mnu_SalvaLista"));
    ASSERT_FALSE(Lista().FlagModificata);
    f().Mnu_VisSatelliti_Click();
    const struct {
        int slot;
        const char* frequenza;
    } casi[] = {{0, "65535"}, {1, "65535"}, {2, "9800"}, {3, "0"}, {4, "9750"}, {5, "5150"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.slot);
        auto& m = Lista();
        const DatiLNB lnb = m.TabLNB[c.slot];
        const DatiSatellite satellite = m.TabSatelliti[c.slot];
        ASSERT_EQ(lnb.LNBType, 0);
        const int riga = c.slot + 1;
        EXPECT_EQ(vista(Vista::Satelliti).TestoCella(riga, 4).toStdString(), "Single");
        EXPECT_EQ(vista(Vista::Satelliti).TestoCella(riga, 5).toStdString(), c.frequenza);
        vista(Vista::Satelliti).DeselezionaTutto();
        vista(Vista::Satelliti).Seleziona(riga, true);
        // Back in the window once the dialog before has gone.
        QApplication::setActiveWindow(finestra.get());
        f().FuocoVista(Vista::Satelliti);
        f().VisualizzaInfoSatellite(riga);
        Elabora();
        ASSERT_EQ(QApplication::focusWidget(), vista(Vista::Satelliti).Vista());
        EXPECT_EQ(Etichetta("LabLNBFreqL").toStdString(), c.frequenza);

        const int livello = LivelloUndo();
        const std::string titolo = f().windowTitle().toStdString();
        AttesaDialogo<FrmModSatellite> editore([&](FrmModSatellite& d) {
            EXPECT_EQ(d.findChild<QComboBox*>("CLNBType")->currentText().toStdString(), "Single");
            EXPECT_EQ(d.findChild<QComboBox*>("CLNBFreqL")->currentText().toStdString(), c.frequenza);
            d.BOk()->click();
        });
        Premi(Qt::Key_Return);
        ASSERT_TRUE(editore.Mostrato());
        EXPECT_EQ(m.TabLNB[c.slot], lnb);
        EXPECT_EQ(m.TabSatelliti[c.slot], satellite);
        EXPECT_EQ(LivelloUndo(), livello);
        EXPECT_FALSE(m.FlagModificata);
        EXPECT_EQ(f().windowTitle().toStdString(), titolo);
        EXPECT_EQ(vista(Vista::Satelliti).TestoCella(riga, 5).toStdString(), c.frequenza);
    }
    // Written back as the list read it.
    const std::string fvt = cartella + "/esportata.fvt";
    ASSERT_TRUE(EsportaListaHumaxFVT(fvt, false));
    const std::string testo = LeggiTesto(fvt);
    for (const char* antenna : {"0\t65535\t", "1\t65535\t", "2\t9800\t", "3\t0\t", "4\t9750\t", "5\t5150\t"})
        EXPECT_NE(testo.find(std::string("\r\n") + antenna), std::string::npos) << antenna;
}

} // namespace
