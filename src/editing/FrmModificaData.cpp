/*
 * Fills the dialog from the loaded list's header and, on Ok, writes back either a calendar date or
 * an area and version. The constructor connects the signals first and then sets the mode button,
 * so the two mode handlers run at opening as they do on a user's click. Since the calendar keeps a
 * selected day of its own, dataScelta_ records separately whether that day counts as chosen, and
 * Conferma relies on it.
 */
#include "editing/FrmModificaData.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <tuple>

#include "editing/CampoNumerico.h"
#include "editing/DataLista.h"
#include "editing/TestoQt.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/finestre/TitoliFinestre.h"

namespace {

// Pads with zeros to three digits: 7 gives "007", 254 stays "254".
QString TreCifre(int valore) {
    return QStringLiteral("%1").arg(valore, 3, 10, QLatin1Char('0'));
}

} // namespace

FrmModificaData::FrmModificaData(QWidget* parent) : DialogoEditor(parent) {
    setObjectName("FrmModificaData");
    setWindowTitle(TestoEtichetta(72));
    // The calendar alone would make the window too narrow for its title.
    setMinimumWidth(LarghezzaDelTitolo(*this));
    oData_ = new QRadioButton(TestoEtichetta(108), this);
    oData_->setObjectName("OData");
    oVersione_ = new QRadioButton(TestoEtichetta(109), this);
    oVersione_->setObjectName("OVersione");
    calendar1_ = new QCalendarWidget(this);
    calendar1_->setObjectName("Calendar1");
    // The years the header's year byte can hold.
    calendar1_->setDateRange(QDate(AnnoMinimoLista, 1, 1), QDate(AnnoMassimoLista, 12, 31));
    cAreaCode_ = new QComboBox(this);
    cAreaCode_->setObjectName("CAreaCode");
    // The position in the box is the area number written to the header: A is 0, F is 5.
    for (char c = 'A'; c <= 'F'; ++c)
        cAreaCode_->addItem(QString(QLatin1Char(c)));
    tVersione_ = NuovoCampo("TVersione");
    tVersione_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), this));

    auto* g = new QGridLayout(this);
    g->addWidget(oData_, 0, 0, 1, 2);
    g->addWidget(calendar1_, 1, 0, 1, 2);
    g->addWidget(oVersione_, 2, 0, 1, 2);
    auto* label1 = new QLabel(TestoEtichetta(110));
    label1->setObjectName("Label1");
    auto* label2 = new QLabel(TestoEtichetta(13));
    label2->setObjectName("Label2");
    g->addWidget(label1, 3, 0);
    g->addWidget(cAreaCode_, 3, 1);
    g->addWidget(label2, 4, 0);
    g->addWidget(tVersione_, 4, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BOk());
    pulsanti->addWidget(BAnnulla());
    g->addLayout(pulsanti, 5, 0, 1, 2);

    connect(oData_, &QRadioButton::toggled, this, [this](bool s) {
        if (s) OData_Click();
    });
    connect(oVersione_, &QRadioButton::toggled, this, [this](bool s) {
        if (s) OVersione_Click();
    });
    // A click in the calendar chooses the day and the date mode; moving the day with the keys chooses it too.
    connect(calendar1_, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        // Clicking the day that is already selected emits no selectionChanged, so the choice is
        // recorded here as well.
        ScegliData(d);
        oData_->setChecked(true);
    });
    connect(calendar1_, &QCalendarWidget::selectionChanged, this, [this] {
        // ScegliData itself moves the calendar's selection; the flag keeps that from calling it
        // again.
        if (!impostando_) ScegliData(calendar1_->selectedDate());
    });
    // The validator lets blanks and an empty field through, so both are dealt with here: blanks
    // are removed, an empty text or a value above 254 gets the range warning and is refused, and
    // an accepted 7 is rewritten as "007".
    AggiungiControllo(tVersione_, [this] {
        const std::string testo = TogliBlank(tVersione_->text().toStdString());
        const double v = ValoreTestoCampo(testo);
        if (!testo.empty() && v >= 0 && v <= 254) {
            tVersione_->setText(TreCifre(static_cast<int>(v)));
            return true;
        }
        AvvisoIntervallo("0", "254");
        return false;
    });

    const DataHeader d = LeggiDataHeader(Lista().HeaderLista);
    if (d.modoData) {
        oData_->setChecked(true);
        // Valid starting values, in case the user switches to the version mode.
        cAreaCode_->setCurrentIndex(0);
        tVersione_->setText(QStringLiteral("000"));
        if (d.valida)
            ScegliData(QDate(d.anno, d.mese, d.giorno));
        else
            NessunaData();
        oData_->setChecked(true);
    } else {
        oVersione_->setChecked(true);
        // An area index past the six letters shows none and is kept unless one is chosen.
        cAreaCode_->setCurrentIndex(d.area <= 5 ? d.area : -1);
        tVersione_->setText(TreCifre(d.versione));
        // Today counts as a chosen day here, so switching to the date mode and pressing Ok stores
        // it without a click in the calendar.
        ScegliData(QDate::currentDate());
    }
    PrimoCampo(oData_->isChecked() ? oData_ : oVersione_);
}

// No day chosen: the calendar shows today's month with no day marked, until the user picks one.
void FrmModificaData::NessunaData() {
    QPalette p = calendar1_->palette();
    // The calendar still has a selected day; painting its highlight in the ordinary colours only
    // hides it.
    p.setColor(QPalette::Highlight, p.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    calendar1_->setPalette(p);
    dataScelta_ = false;
}

// Makes a day the chosen one and brings back the normal highlight that NessunaData hides. An
// invalid date leaves dataScelta_ false.
void FrmModificaData::ScegliData(const QDate& data) {
    impostando_ = true;
    calendar1_->setPalette(QPalette());
    calendar1_->setSelectedDate(data);
    impostando_ = false;
    dataScelta_ = data.isValid();
}

void FrmModificaData::OData_Click() {
    cAreaCode_->setEnabled(false);
    tVersione_->setEnabled(false);
}

// The calendar stays enabled in this mode, because a click in it is also a way back to the date
// mode.
void FrmModificaData::OVersione_Click() {
    cAreaCode_->setEnabled(true);
    tVersione_->setEnabled(true);
}

void FrmModificaData::Conferma() {
    auto& h = Lista().HeaderLista;
    // Taken before either write, since both modes store into the same header and the comparison at
    // the end needs the old bytes.
    const auto prima = std::make_tuple(h.Anno, h.Mese, h.Giorno);
    if (oData_->isChecked()) {
        const QDate d = calendar1_->selectedDate();
        // Without a chosen day the header is not touched. In that case, or when the write is
        // refused, the dialog stays open with the keyboard on the calendar.
        if (!dataScelta_ || !ScriviDataHeader(h, d.year(), d.month(), d.day())) {
            AvvisaMessaggio(Cp1252AUtf8(TestiMsg[42]), TipoMessaggio::Esclamazione);
            calendar1_->setFocus();
            return;
        }
    } else {
        // With no letter shown the index is -1, and the area already held in Mese is written back:
        // a stored 9 stays 9.
        const int area = cAreaCode_->currentIndex() >= 0 ? cAreaCode_->currentIndex() : h.Mese;
        ScriviVersioneHeader(h, area, static_cast<int>(ValoreTestoCampo(tVersione_->text().toStdString())));
    }
    // The same bytes again are no change of the list.
    if (std::make_tuple(h.Anno, h.Mese, h.Giorno) != prima) ListaModificata();
    accept();
}
