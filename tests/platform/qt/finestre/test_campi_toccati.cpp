// What the user changed in a window: every field counts, wherever the window's layout put it, and a field set back
// to what it showed is no change.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "platform/qt/finestre/CampiToccati.h"

namespace {

// A window with a field of each kind: one directly in it, the others in a group box, in a scrolling body, on the
// second tab, the second stacked page, a splitter's pane and a tool box's second page.
struct Finestra {
    QDialog d;
    QLineEdit* testo = new QLineEdit(QStringLiteral("Astra"), &d);
    QGroupBox* gruppo = new QGroupBox(&d);
    QCheckBox* casella = new QCheckBox(gruppo);
    QComboBox* scelta = new QComboBox(gruppo);
    QComboBox* digitabile = new QComboBox(gruppo);
    QScrollArea* area = new QScrollArea(&d);
    QWidget* corpo = new QWidget;
    QSpinBox* numero = new QSpinBox(corpo);
    QCalendarWidget* data = new QCalendarWidget(corpo);
    QListWidget* elenco = new QListWidget(corpo);
    QTabWidget* schede = new QTabWidget(&d);
    QLineEdit* inScheda = new QLineEdit;
    QStackedWidget* pagine = new QStackedWidget(&d);
    QCheckBox* inPagina = new QCheckBox;
    QSplitter* divisore = new QSplitter(&d);
    QPlainTextEdit* note = new QPlainTextEdit(QStringLiteral("Nota"), divisore);
    QToolBox* cassetta = new QToolBox(&d);
    QSlider* volume = new QSlider;

    Finestra() {
        scelta->addItems({"Single", "Universal"});
        digitabile->setEditable(true);
        digitabile->addItems({"9750", "10600"});
        digitabile->setCurrentIndex(-1);
        digitabile->setEditText(QStringLiteral("0"));
        area->setWidget(corpo);
        auto* voce = new QListWidgetItem(QStringLiteral("Preferiti"), elenco);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
        schede->addTab(new QWidget, QStringLiteral("Uno"));
        schede->addTab(inScheda, QStringLiteral("Due"));
        pagine->addWidget(new QWidget);
        pagine->addWidget(inPagina);
        cassetta->addItem(new QWidget, QStringLiteral("Uno"));
        cassetta->addItem(volume, QStringLiteral("Due"));
    }
    std::vector<QWidget*> Campi() {
        return {testo, casella, scelta, digitabile, numero, data, elenco, inScheda, inPagina, note, volume};
    }
};

struct Cambio {
    const char* nome;
    std::function<void(Finestra&)> cambia, rimetti;
    std::function<QWidget*(Finestra&)> campo;
};

const Cambio Cambi[] = {
    {"testo", [](Finestra& f) { f.testo->setText("Hot Bird"); }, [](Finestra& f) { f.testo->setText("Astra"); },
     [](Finestra& f) -> QWidget* { return f.testo; }},
    {"casella", [](Finestra& f) { f.casella->setChecked(true); }, [](Finestra& f) { f.casella->setChecked(false); },
     [](Finestra& f) -> QWidget* { return f.casella; }},
    {"scelta", [](Finestra& f) { f.scelta->setCurrentIndex(1); }, [](Finestra& f) { f.scelta->setCurrentIndex(0); },
     [](Finestra& f) -> QWidget* { return f.scelta; }},
    {"testo digitato", [](Finestra& f) { f.digitabile->setEditText("9750"); },
     [](Finestra& f) { f.digitabile->setEditText("0"); }, [](Finestra& f) -> QWidget* { return f.digitabile; }},
    {"numero", [](Finestra& f) { f.numero->setValue(7); }, [](Finestra& f) { f.numero->setValue(0); },
     [](Finestra& f) -> QWidget* { return f.numero; }},
    {"data", [](Finestra& f) { f.data->setSelectedDate(f.data->selectedDate().addDays(1)); },
     [](Finestra& f) { f.data->setSelectedDate(f.data->selectedDate().addDays(-1)); },
     [](Finestra& f) -> QWidget* { return f.data; }},
    {"spunta", [](Finestra& f) { f.elenco->item(0)->setCheckState(Qt::Checked); },
     [](Finestra& f) { f.elenco->item(0)->setCheckState(Qt::Unchecked); },
     [](Finestra& f) -> QWidget* { return f.elenco; }},
    {"testo in una scheda", [](Finestra& f) { f.inScheda->setText("Hot Bird"); },
     [](Finestra& f) { f.inScheda->setText(""); }, [](Finestra& f) -> QWidget* { return f.inScheda; }},
    {"casella in una pagina", [](Finestra& f) { f.inPagina->setChecked(true); },
     [](Finestra& f) { f.inPagina->setChecked(false); }, [](Finestra& f) -> QWidget* { return f.inPagina; }},
    {"testo semplice in un divisore", [](Finestra& f) { f.note->setPlainText("Altra"); },
     [](Finestra& f) { f.note->setPlainText("Nota"); }, [](Finestra& f) -> QWidget* { return f.note; }},
    {"cursore in una cassetta", [](Finestra& f) { f.volume->setValue(50); }, [](Finestra& f) { f.volume->setValue(0); },
     [](Finestra& f) -> QWidget* { return f.volume; }},
};

void PrintTo(const Cambio& c, std::ostream* o) {
    *o << c.nome;
}

class CampiToccatiTest : public ::testing::TestWithParam<Cambio> {};

TEST_P(CampiToccatiTest, OgniCampoContaEUnValoreRimessoNonECambiato) {
    Finestra f;
    CampiToccati campi;
    campi.Ricorda(f.d);
    EXPECT_FALSE(campi.Toccati(f.d));
    GetParam().cambia(f);
    EXPECT_TRUE(campi.Toccati(f.d));
    EXPECT_TRUE(campi.Toccato(GetParam().campo(f)));
    for (QWidget* altro : f.Campi())
        EXPECT_EQ(campi.Toccato(altro), altro == GetParam().campo(f)) << altro->metaObject()->className();
    GetParam().rimetti(f);
    EXPECT_FALSE(campi.Toccati(f.d));
    EXPECT_FALSE(campi.Toccato(GetParam().campo(f)));
}

INSTANTIATE_TEST_SUITE_P(Campi, CampiToccatiTest, ::testing::ValuesIn(Cambi),
                         [](const auto& info) { return "Campo" + std::to_string(info.index); });

// A window never looked at has nothing to compare with: everything counts as changed.
TEST(CampiToccati, SenzaRicordoTuttoECambiato) {
    Finestra f;
    CampiToccati campi;
    EXPECT_TRUE(campi.Toccati(f.d));
    EXPECT_TRUE(campi.Toccato(f.testo));
}

// A widget of its own that takes the keyboard holds a value the rule cannot read: it counts as changed, touched or
// not, and the window with it; the fields the rule reads keep their own answer.
TEST(CampiToccati, UnCampoIlleggibileECambiato) {
    Finestra f;
    auto* ignoto = new QWidget(f.cassetta->widget(0));
    ignoto->setFocusPolicy(Qt::StrongFocus);
    CampiToccati campi;
    campi.Ricorda(f.d);
    EXPECT_TRUE(campi.Toccati(f.d));
    EXPECT_TRUE(campi.Toccato(ignoto));
    EXPECT_FALSE(campi.Toccato(f.testo));
}

// A field the user picked a value in counts as changed, though it shows what it showed: the record gets the value
// the user chose rather than the one the field only showed in its place.
TEST(CampiToccati, UnValoreSceltoECambiatoAncheSeUguale) {
    Finestra f;
    CampiToccati campi;
    campi.Ricorda(f.d);
    campi.Scelto(f.scelta);
    EXPECT_TRUE(campi.Toccati(f.d));
    EXPECT_TRUE(campi.Toccato(f.scelta));
    EXPECT_FALSE(campi.Toccato(f.casella));
}

// A field added after the window was remembered is one the user may have filled.
TEST(CampiToccati, UnCampoNuovoECambiato) {
    Finestra f;
    CampiToccati campi;
    campi.Ricorda(f.d);
    new QLineEdit(&f.d);
    EXPECT_TRUE(campi.Toccati(f.d));
}

} // namespace
