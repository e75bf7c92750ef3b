/*
 * Lets the user pick pages by kind and satellite or by typed address, and turns the choice into a
 * URL list file. Choosing a kind reloads the list and the parallel vector UrlSatelliti; the
 * current row's address is then copied into the text box, and RegolaOk decides whether Ok is
 * available. Ok gathers the addresses, writes the file and keeps its path in nomeFileImportWeb_.
 * The dialog owns that file until PrendiFileImportWeb takes the path away.
 */
#include "webimport/FrmImportaKOSWeb.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Clessidra.h"
#include "webimport/VociSatelliti.h"

namespace {

QString TestoQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252AUtf8(cp1252));
}

QString Etichetta(int indice) {
    return TestoQt(TestiLabel[static_cast<std::size_t>(indice)]);
}

// Indexed by button id, which is also the page kind given to FileSatelliti, so the order must
// match the file names there. The ampersand marks each shortcut letter.
const char* const CaptionTipi[] = {"&Tv KoS", "&Radio KoS", "&Bouquet KoS", "&Sdx", "A&ll KoS"};

} // namespace

const char* const FrmImportaKOSWeb::IndirizzoDaScrivere =
    "Nessun satellite in elenco per questo tipo: scrivere l'indirizzo della pagina";

FrmImportaKOSWeb::FrmImportaKOSWeb(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmImportaKOSWeb");
    setModal(true);
    if (padre) setWindowIcon(padre->window()->windowIcon());
    // Must run before the lines below: the label, the buttons and the list they use are created
    // here.
    CreaControlli();
    setWindowTitle(Etichetta(134));
    Label1->setText(Etichetta(3));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    // The first kind was checked before its signal was connected, so no handler has run yet and
    // its list has to be loaded here.
    CaricaNomiSatelliti(0);
    nomeFileImportWeb_.clear();
    tipoFileImportWeb_ = 0;
}

FrmImportaKOSWeb::~FrmImportaKOSWeb() {
    // A file written but never handed over goes with the dialog.
    if (!nomeFileImportWeb_.empty()) std::remove(nomeFileImportWeb_.c_str());
}

void FrmImportaKOSWeb::CreaControlli() {
    FrameTipoLista = new QGroupBox;
    FrameTipoLista->setObjectName("FrameTipoLista");
    auto* tipi = new QVBoxLayout(FrameTipoLista);
    auto* gruppo = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        OTipoImport[i] = new QRadioButton(QString::fromLatin1(CaptionTipi[i]));
        OTipoImport[i]->setObjectName(QStringLiteral("OTipoImport%1").arg(i));
        gruppo->addButton(OTipoImport[i], i);
        tipi->addWidget(OTipoImport[i]);
    }
    OTipoImport[0]->setChecked(true);
    tipi->addStretch(1);
    Label1 = new QLabel;
    Label1->setObjectName("Label1");
    ListaSatelliti = new QListWidget;
    ListaSatelliti->setObjectName("ListaSatelliti");
    ListaSatelliti->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListaSatelliti->setMinimumSize(260, 220);
    Label1->setBuddy(ListaSatelliti);
    Label2 = new QLabel("&Url");
    Label2->setObjectName("Label2");
    TUrl = new QLineEdit;
    TUrl->setObjectName("TUrl");
    TUrl->setMinimumWidth(380);
    Label2->setBuddy(TUrl);
    TUrl->installEventFilter(this);
    BOk = new QPushButton;
    BOk->setObjectName("BOk");
    BOk->setDefault(true);
    BOk->setEnabled(false);
    BAnnulla = new QPushButton;
    BAnnulla->setObjectName("BAnnulla");

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(FrameTipoLista, 0, 0, 2, 1);
    griglia->addWidget(Label1, 0, 1, 1, 2);
    griglia->addWidget(ListaSatelliti, 1, 1, 1, 2);
    griglia->addWidget(Label2, 2, 0);
    griglia->addWidget(TUrl, 2, 1, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(BOk);
    pulsanti->addWidget(BAnnulla);
    griglia->addLayout(pulsanti, 3, 0, 1, 3);
    griglia->setColumnStretch(1, 1);
    griglia->setRowStretch(1, 1);

    // The group signals both the button switched off and the one switched on; only the latter may
    // reload the list, otherwise each change would load twice.
    connect(gruppo, &QButtonGroup::idToggled, this, [this](int indice, bool scelto) {
        if (scelto) OTipoImport_Click(indice);
    });
    connect(ListaSatelliti, &QListWidget::itemSelectionChanged, this, &FrmImportaKOSWeb::ListaSatelliti_Click);
    connect(TUrl, &QLineEdit::textChanged, this, &FrmImportaKOSWeb::RegolaOk);
    connect(BOk, &QPushButton::clicked, this, &FrmImportaKOSWeb::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

// Selecting is put off to the next turn of the event loop, because a mouse press that gives the
// focus then places the cursor and would undo the selection. The event itself goes on to the base
// class as usual.
bool FrmImportaKOSWeb::eventFilter(QObject* oggetto, QEvent* evento) {
    // The address box offers its whole text to be typed over, also when reached by a click.
    if (oggetto == TUrl && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, TUrl, [this] { TUrl->selectAll(); });
    return QDialog::eventFilter(oggetto, evento);
}

void FrmImportaKOSWeb::CaricaNomiSatelliti(std::int16_t tipo) {
    {
        // Emptying the list is no choice of the user's.
        const QSignalBlocker blocco(ListaSatelliti);
        ListaSatelliti->clear();
        UrlSatelliti.clear();
        for (const auto& voce : LeggiVociSatelliti(FileSatelliti(tipo))) {
            ListaSatelliti->addItem(TestoQt(voce.testo));
            // Added together with its row: row i of the list and UrlSatelliti[i] must stay the
            // same satellite, since later code looks addresses up by row number.
            UrlSatelliti.push_back(voce.url);
        }
    }
    if (ListaSatelliti->count() == 0) {
        // No list for this kind: the address of another kind's page must not stay, nor Ok for it.
        TUrl->clear();
        TUrl->setPlaceholderText(QString::fromUtf8(IndirizzoDaScrivere));
        // Called directly because clearing a box that is already empty emits no textChanged.
        RegolaOk();
        return;
    }
    TUrl->setPlaceholderText({});
    // The first entry becomes the current one, without being selected, as if clicked.
    ListaSatelliti->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // No selection changed above, so no signal arrives and the handler is called by hand to fill
    // in the first address.
    ListaSatelliti_Click();
}

void FrmImportaKOSWeb::OTipoImport_Click(int indice) {
    tipoFileImportWeb_ = static_cast<std::int16_t>(indice);
    // Kind 2 lists bouquets instead of satellites; any other kind puts the usual caption back.
    Label1->setText(indice == 2 ? QStringLiteral("Bouquet") : Etichetta(3));
    CaricaNomiSatelliti(tipoFileImportWeb_);
}

// Follows the current row, not the selection, so with several rows selected the box shows the
// address of the one reached last. A current row of -1 leaves the box as it is.
void FrmImportaKOSWeb::ListaSatelliti_Click() {
    const int corrente = ListaSatelliti->currentRow();
    if (corrente >= 0 && static_cast<std::size_t>(corrente) < UrlSatelliti.size()) {
        // The address goes into the box as the user would type it.
        TUrl->setText(TestoQt(UrlSatelliti[static_cast<std::size_t>(corrente)]));
    }
    // Needed even after setText, which emits nothing when the address is unchanged, while the
    // selection may have changed.
    RegolaOk();
}

void FrmImportaKOSWeb::RegolaOk() {
    BOk->setEnabled(!TUrl->text().trimmed().isEmpty() || !ListaSatelliti->selectedItems().isEmpty());
}

// Several entries chosen: their addresses in list order. Otherwise the address box, which holds the address of
// the entry clicked last unless the user changed it; an empty box with one entry chosen: that entry's address.
std::vector<std::string> FrmImportaKOSWeb::IndirizziScelti() const {
    std::vector<std::string> scelti;
    const int selezionati = static_cast<int>(ListaSatelliti->selectedItems().size());
    if (selezionati > 1) {
        // Walks the rows because selectedItems can follow the order of selection: choosing row 4
        // and then row 1 must still give 1 before 4.
        for (int i = 0; i < ListaSatelliti->count(); ++i)
            if (ListaSatelliti->item(i)->isSelected())
                scelti.push_back(Cp1252AUtf8(UrlSatelliti[static_cast<std::size_t>(i)]));
    } else if (const QString url = TUrl->text().trimmed(); !url.isEmpty()) {
        // Qt returns UTF-8 here, the same encoding the list's addresses are converted to in the
        // other branches.
        scelti.push_back(url.toStdString());
    } else if (selezionati == 1) {
        const int corrente = ListaSatelliti->currentRow();
        if (corrente >= 0) scelti.push_back(Cp1252AUtf8(UrlSatelliti[static_cast<std::size_t>(corrente)]));
    }
    return scelti;
}

void FrmImportaKOSWeb::BOk_Click() {
    const auto indirizzi = IndirizziScelti();
    // Nothing chosen and no address: the dialog stays open.
    if (indirizzi.empty()) return;
    std::string percorso;
    try {
        // Lives only inside the try block, so it is already destroyed when the handler shows the
        // error message.
        ClessidraAttiva clessidra;
        percorso = ScriviFileUrl(indirizzi);
    } catch (const ErroreRuntime& e) {
        // The dialog stays open with the choice intact, and a file from an earlier Ok is kept
        // because nothing has been replaced yet.
        MostraErroreRuntime(e);
        return;
    }
    // A dialog run again may still own the file of an earlier Ok; it is removed only once the new
    // one exists.
    if (!nomeFileImportWeb_.empty()) std::remove(nomeFileImportWeb_.c_str());
    nomeFileImportWeb_ = percorso;
    accept();
}

std::string FrmImportaKOSWeb::PrendiFileImportWeb() {
    std::string percorso;
    // The swap leaves the member empty, so the destructor has nothing to remove and a second call
    // returns an empty string.
    percorso.swap(nomeFileImportWeb_);
    return percorso;
}
