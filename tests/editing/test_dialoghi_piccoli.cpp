// The list-date dialog and the name-length dialog.
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "GuidaDialoghi.h"
#include "ListaDiProva.h"
#include "editing/FrmLenNome.h"
#include "editing/FrmModificaData.h"
#include "editing/Normalizzazione.h"
#include "model/Undo.h"
#include "platform/qt/finestre/TitoliFinestre.h"

namespace {

// Each test opens a dialog on the model's list header, works its widgets by object name and clicks
// Ok, then checks the header bytes, the undo level and the messages collected in messaggi. Where
// the stored bytes must also read back, a second dialog is built from the same header. A header
// set by hand must be set before the dialog is constructed. The name-length tests follow the same
// path but end in the global LunghezzaNomi.
class DataListaDialogo : public ListaEditing {};

TEST_F(DataListaDialogo, DataScrittaERiaperta) {
    FrmModificaData d;
    EXPECT_TRUE(Campo<QRadioButton>(d, "OData")->isChecked());
    EXPECT_FALSE(Campo<QComboBox>(d, "CAreaCode")->isEnabled());
    EXPECT_EQ(Campo<QLineEdit>(d, "TVersione")->text(), "000");
    d.ScegliData(QDate(1999, 3, 15));
    d.BOk()->click();
    // Before 2000 the byte holds 2000 minus the year, so 1999 gives 1; from 2000 on it is 0x80
    // plus the years passed.
    EXPECT_EQ(m().HeaderLista.Anno, 1);
    EXPECT_EQ(m().HeaderLista.Mese, 3);
    EXPECT_EQ(m().HeaderLista.Giorno, 15);
    EXPECT_EQ(LivelloUndo(), 1);
    FrmModificaData e;
    EXPECT_EQ(e.Calendario()->selectedDate(), QDate(1999, 3, 15));
}

// The window is wide enough for the window manager to show its title whole.
TEST_F(DataListaDialogo, TitoloIntero) {
    FrmModificaData d;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Modifica Data Lista");
    EXPECT_GE(d.width(), LarghezzaDelTitolo(d));
}

TEST_F(DataListaDialogo, VersioneAreaC7) {
    FrmModificaData d;
    Campo<QRadioButton>(d, "OVersione")->setChecked(true);
    EXPECT_TRUE(Campo<QLineEdit>(d, "TVersione")->isEnabled());
    Campo<QComboBox>(d, "CAreaCode")->setCurrentIndex(2);
    Campo<QLineEdit>(d, "TVersione")->setText("7");
    d.BOk()->click();
    // A year byte of 0 marks version mode, and the month and day bytes then carry the area index
    // and the version.
    EXPECT_EQ(m().HeaderLista.Anno, 0);
    EXPECT_EQ(m().HeaderLista.Mese, 2);
    EXPECT_EQ(m().HeaderLista.Giorno, 7);
    FrmModificaData e;
    EXPECT_TRUE(Campo<QRadioButton>(e, "OVersione")->isChecked());
    EXPECT_EQ(Campo<QComboBox>(e, "CAreaCode")->currentText(), "C");
    EXPECT_EQ(Campo<QLineEdit>(e, "TVersione")->text(), "007");
    // Version mode holds no date, so the calendar falls back to today.
    EXPECT_EQ(e.Calendario()->selectedDate(), QDate::currentDate());
}

TEST_F(DataListaDialogo, Versione255RifiutataAncheConInvio) {
    FrmModificaData d;
    Campo<QRadioButton>(d, "OVersione")->setChecked(true);
    Campo<QLineEdit>(d, "TVersione")->setText("255");
    d.BOk()->click();
    EXPECT_EQ(messaggi.mostrati.back().testo, "Il valore deve essere compreso tra 0 e 254!");
    Campo<QLineEdit>(d, "TVersione")->setText("");
    d.BOk()->click();
    // The count proves that the empty text raised a message of its own, and level 0 that neither
    // Ok stored anything.
    EXPECT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(LivelloUndo(), 0);
}

TEST_F(DataListaDialogo, DataNonValidaSiApreSenzaData) {
    // 0x98 is 2024 and not 0, so the header stays in date mode although February 30 does not
    // exist.
    m().HeaderLista.Anno = 0x98;
    m().HeaderLista.Mese = 2;
    m().HeaderLista.Giorno = 30;
    FrmModificaData d;
    EXPECT_TRUE(Campo<QRadioButton>(d, "OData")->isChecked());
    EXPECT_FALSE(d.DataScelta());
    d.BOk()->click();
    EXPECT_EQ(messaggi.mostrati.back().testo, "Bisogna specificare una data valida!");
    // The refused Ok leaves the invalid day as it was.
    EXPECT_EQ(m().HeaderLista.Giorno, 30);
    // A click in the calendar chooses a day.
    emit d.Calendario()->clicked(QDate(2024, 2, 29));
    d.BOk()->click();
    EXPECT_EQ(m().HeaderLista.Giorno, 29);
}

TEST_F(DataListaDialogo, CalendarioNeiLimitiDelByte) {
    FrmModificaData d;
    // The byte reaches 127 years either way: 2000 - 127 = 1873 and 2000 + 127 = 2127.
    EXPECT_EQ(d.Calendario()->minimumDate(), QDate(1873, 1, 1));
    EXPECT_EQ(d.Calendario()->maximumDate(), QDate(2127, 12, 31));
}

TEST_F(DataListaDialogo, AreaOltreFNessunaVoceETenuta) {
    m().HeaderLista.Anno = 0;
    m().HeaderLista.Mese = 9;
    m().HeaderLista.Giorno = 1;
    FrmModificaData d;
    // Area 9 matches no entry, so nothing is selected; Ok must keep the 9 and not write the -1.
    EXPECT_EQ(Campo<QComboBox>(d, "CAreaCode")->currentIndex(), -1);
    d.BOk()->click();
    EXPECT_EQ(m().HeaderLista.Mese, 9);
}

class LenNome : public ListaEditing {};

TEST_F(LenNome, LunghezzeFuoriIntervalloRifiutate) {
    // 0 and 255 lie just outside the range. Each text gets a new dialog, and LunghezzaNomi must
    // still be 0 after each refusal.
    for (const char* testo : {"0", "255", "-3"}) {
        FrmLenNome d;
        Campo<QLineEdit>(d, "TLenNome")->setText(testo);
        d.BOk()->click();
        EXPECT_EQ(messaggi.mostrati.back().testo, "Il valore deve essere compreso tra 1 e 254!") << testo;
        EXPECT_EQ(LunghezzaNomi, 0);
    }
    FrmLenNome d;
    // Hexadecimal is accepted with the 0x prefix: 0x0A is stored as 10.
    Campo<QLineEdit>(d, "TLenNome")->setText("0x0A");
    d.BOk()->click();
    EXPECT_EQ(LunghezzaNomi, 10);
}

} // namespace
