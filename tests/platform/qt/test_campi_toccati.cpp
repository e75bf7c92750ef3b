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
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

#include "platform/qt/CampiToccati.h"

namespace {

// A window with a field of each kind: one directly in it, the others in a group box and in a scrolling body.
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
    for (QWidget* altro :
         std::initializer_list<QWidget*>{f.testo, f.casella, f.scelta, f.digitabile, f.numero, f.data, f.elenco})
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

// A field added after the window was remembered is one the user may have filled.
TEST(CampiToccati, UnCampoNuovoECambiato) {
    Finestra f;
    CampiToccati campi;
    campi.Ricorda(f.d);
    new QLineEdit(&f.d);
    EXPECT_TRUE(campi.Toccati(f.d));
}

} // namespace
