// The web import dialog, driven offscreen: captions, the satellite lists of each kind, the Ok rule and the URL
// list file it writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>

#include "exchange/DialogoImportaWeb.h"
#include "exchange/ScaricaPagina.h"
#include "model/Lingua.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"
#include "webimport/DialogoWeb.h"
#include "webimport/FrmImportaKOSWeb.h"
#include "webimport/VociSatelliti.h"

namespace fs = std::filesystem;

namespace {

std::string Leggi(const std::string& percorso) {
    // The bytes are kept as they are, so the comparisons below cover the line ends too.
    const auto b = LeggiFileIntero(percorso);
    return {b.begin(), b.end()};
}

// Gives each test a satellite folder with two lists, TV and bouquet. Kinds 1 and 3 get no list
// here, which the tests on an empty list rely on.
class DialogoWeb : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        CaricaLingua();
        // Set before a test builds its dialog, which fills its list from this folder as it opens.
        CartellaFileSatelliti = CartellaTemporanea();
        // Positions are in tenths of a degree, counted eastwards: 192 is shown as 19.2E, while
        // 3300 is 330.0 degrees east, hence 360.0 - 330.0 = 30.0W.
        Scrivi("SatellitiKosTv.xst", "Position=\"192\" Name=\"Astra\" URL=\"http://kos/tv-19.2E.php\"\r\n"
                                     "Position=\"130\" Name=\"Hot Bird\" URL=\"http://kos/tv-13.0E.php\"\r\n"
                                     "Position=\"3300\" Name=\"Hispasat\" URL=\"http://kos/tv-30.0W.php\"\r\n");
        // No Position here, so the entry is shown by its name alone.
        Scrivi("SatellitiKosBouquet.xst", "Name=\"Sky Italia\" URL=\"http://kos/pack-skyitalia.php\"\r\n");
    }
    void Scrivi(const std::string& nome, const std::string& testo) {
        // Binary keeps each \r\n as written, and the temporary stream closes at the end of the
        // statement, so the file is complete before a dialog reads it.
        std::ofstream(CartellaFileSatelliti + "/" + nome, std::ios::binary) << testo;
    }
    static std::vector<std::string> Testi(const QListWidget& lista) {
        std::vector<std::string> testi;
        for (int i = 0; i < lista.count(); ++i)
            testi.push_back(lista.item(i)->text().toStdString());
        return testi;
    }
};

} // namespace

TEST_F(DialogoWeb, AperturaConLaListaTv) {
    FrmImportaKOSWeb d;
    EXPECT_EQ(d.windowTitle(), "Importa da Web");
    EXPECT_EQ(d.Label1->text(), "Satellite");
    EXPECT_EQ(d.Label2->text(), "&Url");
    EXPECT_EQ(d.BOk->text(), "&Ok");
    EXPECT_EQ(d.BAnnulla->text(), "&Annulla");
    EXPECT_TRUE(d.BOk->isDefault());
    // In the order of the kind numbers: the index of a button in OTipoImport is what
    // TipoFileImportWeb returns once it is chosen.
    const char* captions[] = {"&Tv KoS", "&Radio KoS", "&Bouquet KoS", "&Sdx", "A&ll KoS"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.OTipoImport[i]->text(), captions[i]);
    EXPECT_TRUE(d.OTipoImport[0]->isChecked());
    EXPECT_EQ(d.TipoFileImportWeb(), 0);
    EXPECT_EQ(d.NomeFileImportWeb(), "");
    EXPECT_EQ(Testi(*d.ListaSatelliti),
              (std::vector<std::string>{"19.2E - Astra", "13.0E - Hot Bird", "30.0W - Hispasat"}));
    EXPECT_EQ(d.ListaSatelliti->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The first entry is the current one, as if clicked: its address is in the box and Ok is enabled.
    EXPECT_EQ(d.ListaSatelliti->currentRow(), 0);
    // Current and selected are two things here: row 0 gives its address to the box, yet no row
    // counts as chosen. The Ok rule and the file written depend on the difference.
    EXPECT_TRUE(d.ListaSatelliti->selectedItems().isEmpty());
    EXPECT_EQ(d.TUrl->text(), "http://kos/tv-19.2E.php");
    EXPECT_TRUE(d.BOk->isEnabled());
}

TEST_F(DialogoWeb, SenzaListaOkSpento) {
    // Removed before the dialog is built, because the dialog opens on the TV kind and reads its
    // list then.
    fs::remove(CartellaFileSatelliti + "/SatellitiKosTv.xst");
    FrmImportaKOSWeb d;
    EXPECT_EQ(d.ListaSatelliti->count(), 0);
    EXPECT_FALSE(d.BOk->isEnabled());
    EXPECT_EQ(d.TUrl->placeholderText().toStdString(), FrmImportaKOSWeb::IndirizzoDaScrivere);
    // Blanks alone are no address, while blanks around one do no harm.
    d.TUrl->setText("  ");
    EXPECT_FALSE(d.BOk->isEnabled());
    d.TUrl->setText(" http://x ");
    EXPECT_TRUE(d.BOk->isEnabled());
}

TEST_F(DialogoWeb, OgniTipoLaSuaLista) {
    FrmImportaKOSWeb d;
    d.show();
    // click() is used rather than setChecked so that the button behaves as under the user's hand,
    // signals included.
    d.OTipoImport[2]->click();
    EXPECT_EQ(d.TipoFileImportWeb(), 2);
    EXPECT_EQ(d.Label1->text(), "Bouquet");
    EXPECT_EQ(Testi(*d.ListaSatelliti), (std::vector<std::string>{"Sky Italia"}));
    EXPECT_EQ(d.TUrl->text(), "http://kos/pack-skyitalia.php");
    // A kind without a list: the list empties and so does the address box, which says an address must be typed;
    // Ok waits for one. The bouquet page's address is not handed to another kind's reader.
    for (int tipo : {1, 3}) {
        // Back to the bouquet kind on each turn, so that the box holds an address that the next
        // kind must clear. Without this, kind 3 would start from the text typed for kind 1.
        d.OTipoImport[2]->click();
        ASSERT_EQ(d.TUrl->text(), "http://kos/pack-skyitalia.php");
        d.OTipoImport[tipo]->click();
        EXPECT_EQ(d.TipoFileImportWeb(), tipo);
        EXPECT_EQ(d.Label1->text(), "Satellite");
        EXPECT_EQ(d.ListaSatelliti->count(), 0);
        EXPECT_TRUE(d.UrlSatelliti.empty());
        EXPECT_EQ(d.TUrl->text(), "");
        EXPECT_EQ(d.TUrl->placeholderText().toStdString(), FrmImportaKOSWeb::IndirizzoDaScrivere);
        EXPECT_FALSE(d.BOk->isEnabled()) << tipo;
        // A typed address is enough for Ok, even with the list empty.
        d.TUrl->setText("http://scritto");
        EXPECT_TRUE(d.BOk->isEnabled());
    }
    // All King Of Sat satellites: those of the TV list, with their TV pages' addresses.
    d.OTipoImport[4]->click();
    // The fixture writes no list for kind 4, so these three entries can come from the TV file
    // alone.
    EXPECT_EQ(d.TipoFileImportWeb(), 4);
    EXPECT_EQ(Testi(*d.ListaSatelliti),
              (std::vector<std::string>{"19.2E - Astra", "13.0E - Hot Bird", "30.0W - Hispasat"}));
    EXPECT_EQ(d.TUrl->text(), "http://kos/tv-19.2E.php");
    EXPECT_TRUE(d.TUrl->placeholderText().isEmpty());
    d.OTipoImport[0]->click();
    EXPECT_EQ(d.ListaSatelliti->count(), 3);
    EXPECT_EQ(d.Label1->text(), "Satellite");
}

TEST_F(DialogoWeb, RegolaDiOk) {
    FrmImportaKOSWeb d;
    // Row 0 is current but not selected, so once the box is empty nothing is left to import and Ok
    // goes off.
    d.TUrl->clear();
    EXPECT_FALSE(d.BOk->isEnabled());
    // Choosing an entry puts its address in the box.
    d.ListaSatelliti->setCurrentRow(1);
    // setCurrentRow also selects the row, which is why Ok stays on below when the box is cleared
    // again.
    EXPECT_EQ(d.TUrl->text(), "http://kos/tv-13.0E.php");
    EXPECT_TRUE(d.BOk->isEnabled());
    d.TUrl->clear();
    EXPECT_TRUE(d.BOk->isEnabled()); // an entry is still selected
    // A change of the selection is a click: the current entry's address comes back.
    d.ListaSatelliti->clearSelection();
    // Clearing the selection leaves row 1 current, and its address is put back. Clearing the box
    // once more then leaves neither an address nor a selected entry, and Ok goes off.
    EXPECT_EQ(d.TUrl->text(), "http://kos/tv-13.0E.php");
    d.TUrl->clear();
    EXPECT_FALSE(d.BOk->isEnabled());
}

TEST_F(DialogoWeb, TreVociScelteTreRigheInOrdine) {
    FrmImportaKOSWeb d;
    d.show();
    // Selected in the order 2, 0, 1, while the file is expected in the list's order 0, 1, 2.
    d.ListaSatelliti->item(2)->setSelected(true);
    d.ListaSatelliti->item(0)->setSelected(true);
    d.ListaSatelliti->item(1)->setSelected(true);
    // Typed after the selecting, since a change of selection rewrites the box. With several
    // entries selected the file takes their own addresses and this text must not appear in it.
    d.TUrl->setText("http://ignorato");
    d.BOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::string file = d.PrendiFileImportWeb();
    EXPECT_EQ(Leggi(file), "http://kos/tv-19.2E.php\r\nhttp://kos/tv-13.0E.php\r\nhttp://kos/tv-30.0W.php\r\n");
    // A file taken with PrendiFileImportWeb is the caller's to delete.
    fs::remove(file);
}

TEST_F(DialogoWeb, UnaVoceConLIndirizzoCambiato) {
    FrmImportaKOSWeb d;
    d.show();
    d.ListaSatelliti->setCurrentRow(2);
    EXPECT_EQ(d.TUrl->text(), "http://kos/tv-30.0W.php");
    // With a single entry selected the box wins over the entry's own address, so a user can
    // correct it. The blanks around it are dropped and \r\n is added.
    d.TUrl->setText("  http://kos/tv-30.0W.php?cambiato  ");
    d.BOk->click();
    const std::string file = d.PrendiFileImportWeb();
    EXPECT_EQ(Leggi(file), "http://kos/tv-30.0W.php?cambiato\r\n");
    fs::remove(file);
}

TEST_F(DialogoWeb, UnaVoceSenzaIndirizzoNelCampo) {
    FrmImportaKOSWeb d;
    d.show();
    d.ListaSatelliti->setCurrentRow(1);
    // Row 1 stays selected, so Ok is still on and the entry's address from the list is written in
    // place of the empty box.
    d.TUrl->clear();
    d.BOk->click();
    const std::string file = d.PrendiFileImportWeb();
    EXPECT_EQ(Leggi(file), "http://kos/tv-13.0E.php\r\n");
    fs::remove(file);
}

TEST_F(DialogoWeb, NienteDaScrivereIlDialogoResta) {
    FrmImportaKOSWeb d;
    d.show();
    d.OTipoImport[3]->click();   // no list
    d.TUrl->setText("http://x"); // Ok on, then the box emptied behind its back
    d.TUrl->blockSignals(true);
    d.TUrl->clear();
    d.TUrl->blockSignals(false);
    // A click on a disabled button does nothing, and the checks below would then hold without the
    // dialog's own check on Ok having run.
    ASSERT_TRUE(d.BOk->isEnabled());
    d.BOk->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.NomeFileImportWeb(), "");
}

// A file the dialog wrote but did not hand over goes with it.
TEST_F(DialogoWeb, IlFileNonConsegnatoSiCancella) {
    std::string file;
    {
        FrmImportaKOSWeb d;
        d.show();
        // Nothing is selected: the address that opening put in the box is enough to write a file.
        d.BOk->click();
        // NomeFileImportWeb reads the name and leaves the file with the dialog, unlike
        // PrendiFileImportWeb. The inner block then destroys the dialog before the last check.
        file = d.NomeFileImportWeb();
        ASSERT_TRUE(fs::exists(file));
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(DialogoWeb, AnnullaEdEsc) {
    FrmImportaKOSWeb d;
    d.show();
    d.BAnnulla->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.NomeFileImportWeb(), "");
    FrmImportaKOSWeb e;
    e.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog, so the test does not depend on which window has the keyboard.
    QApplication::sendEvent(&e, &esc);
    EXPECT_EQ(e.result(), QDialog::Rejected);
    EXPECT_EQ(e.NomeFileImportWeb(), "");
}

// The dialog as the import command shows it: modal, over the window installed at start-up.
TEST_F(DialogoWeb, ComeLoMostraLImportazione) {
    InstallaDialogoImportaWeb(nullptr);
    // Set up before ScegliPagineWeb, which does not return until the dialog has closed: the steps
    // in the lambda have to run while that call is under way.
    AttesaDialogo<FrmImportaKOSWeb> scelta([](FrmImportaKOSWeb& d) {
        d.OTipoImport[1]->click();
        d.TUrl->setText("http://kos/radio");
        d.BOk->click();
    });
    // No kind has this number, so the check below shows that the call stored the kind chosen,
    // button 1.
    std::int16_t tipo = -1;
    const std::string file = ScegliPagineWeb(tipo);
    EXPECT_TRUE(scelta.Mostrato());
    EXPECT_EQ(tipo, WEB_KOS_RADIO);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(Leggi(file), "http://kos/radio\r\n");
    fs::remove(file);

    // A new waiter for the second dialog. Cancelling gives an empty name, which is how the caller
    // learns that there is nothing to import.
    AttesaDialogo<FrmImportaKOSWeb> annulla([](FrmImportaKOSWeb& d) { d.BAnnulla->click(); });
    EXPECT_EQ(ScegliPagineWeb(tipo), "");
    EXPECT_TRUE(annulla.Mostrato());
}

TEST_F(DialogoWeb, UnFileTroppoCortoSiCancella) {
    const std::string corto = CartellaTemporanea() + "/UrlTmp1.txt";
    // A function takes the dialog's place and returns the name of a two-byte file. ScegliPagineWeb
    // must turn that into an empty name and delete the file itself.
    ImpostaDialogoImportaWeb([&](std::int16_t& tipo) {
        std::ofstream(corto, std::ios::binary) << "x\n";
        tipo = WEB_KOS_BOUQUET;
        return corto;
    });
    std::int16_t tipo = -1;
    EXPECT_EQ(ScegliPagineWeb(tipo), "");
    EXPECT_FALSE(fs::exists(corto));
    // The function installed above holds corto by reference, so it must be taken out before the
    // test ends and corto goes.
    ImpostaDialogoImportaWeb({});
    EXPECT_EQ(ScegliPagineWeb(tipo), ""); // no dialog installed
}
