/*
 * Edits chosen fields of several channels at once. CreaControlli builds a page of tick boxes
 * paired with value controls and registers the pairs with spunte_, which links them and governs
 * Ok; CaricaDati then fills the controls from the list. Nothing is written while the user edits:
 * on Ok, Scelta copies the controls into a plain structure, and ApplicaDatiCanali applies it to
 * the rows selected in the channel view. Several controls hand over their index as the value, so
 * the order in which they are filled is part of the contract.
 */
#include "selection/FrmModDatiCanali.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/finestre/Clessidra.h"
#include "platform/qt/finestre/CorpoScorrevole.h"
#include "platform/qt/widget/Nominato.h"
#include "selection/AiutiDialogo.h"
#include "selection/ListaOrdinabile.h"
#include "selection/TestiSelezione.h"
#include "selection/VociTendina.h"

namespace {

// nome becomes the object name of the tick box and caption its visible text.
struct Sistema {
    const char* nome;
    const char* caption;
};
// The systems in bit order (Record.h's CAS bits); the last one, unknown systems, takes a language text.
const Sistema Sistemi[15] = {{"CCodVia", "Via"},        {"CCodSeca", "Seca"},      {"CCodIrdeto", "Irdeto"},
                             {"CCodNagra", "Nagra"},    {"CCodNagra2", "Nagra 2"}, {"CCodAlpha", "Alpha"},
                             {"CCodBeta", "Beta"},      {"CCodConax", "Conax"},    {"CCodCrypto", "Crypto"},
                             {"CCodNDS", "NDS"},        {"CCodPowerVU", "PwrVU"},  {"CCodSkyCrypt", "Sky"},
                             {"CCodFireCRypt", "Fire"}, {"CCodXCrypt", "XCrypt"},  {"CCodUnknown", "Scon."}};
// Runs parallel to Sistemi and to the member SistemiCodifica: index i means the same system in the
// three arrays. A change of order in one must be made in the others, or Scelta would set the bit
// of another system.
constexpr std::int32_t BitSistemi[15] = {CodVia,     CodSeca,     CodIrdeto,    CodNagra,  CodNagra2,
                                         CodAlpha,   CodBeta,     CodConax,     CodCrypto, CodNDS,
                                         CodPowerVU, CodSkyCrypt, CodFireCrypt, CodXCrypt, CodUnknown};

// The text may be left out: captions that depend on the language are set later by CaricaDati, and
// the boxes that merely enable a neighbouring value have none.
QCheckBox* Spunta(const char* nome, const QString& testo = {}) {
    return Nominato(new QCheckBox(testo), nome);
}

// The list is not editable, so its index is enough to tell the choice.
QComboBox* Tendina(const char* nome) {
    auto* c = Nominato(new QComboBox, nome);
    c->setEditable(false);
    return c;
}

} // namespace

// The steps depend on each other: the page must be inside the scroll area before its margins are
// read, and the buttons must be created before they are connected and before CaricaDati sets their
// texts.
FrmModDatiCanali::FrmModDatiCanali(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmModDatiCanali");
    PrendiIconaPrincipale(this, padre);
    // On a low screen the fields scroll above the buttons, which stand where they would in the fields' own grid.
    QWidget* campi = CreaControlli();
    // Inside the area the grid has a part's margins, not a window's.
    auto* corpo = new CorpoScorrevole(campi);
    // The cast relies on CreaControlli giving the page a QGridLayout.
    auto* griglia = static_cast<QGridLayout*>(campi->layout());
    const QMargins margini = griglia->contentsMargins();
    // The bottom margin moves from the fields to the buttons, and the gap between them becomes the
    // grid's row spacing. With margins of 9 and a spacing of 6, the fields end at 0, the buttons
    // start 6 lower and 9 remain under them.
    griglia->setContentsMargins(margini.left(), margini.top(), margini.right(), 0);
    auto* pulsanti = spunte_.CreaPulsanti(BOk, BAnnulla);
    pulsanti->setContentsMargins(margini.left(), griglia->verticalSpacing(), margini.right(), margini.bottom());
    pulsanti->setSpacing(griglia->horizontalSpacing());
    connect(BOk, &QPushButton::clicked, this, &FrmModDatiCanali::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmModDatiCanali::BAnnulla_Click);
    auto* tutto = new QVBoxLayout(this);
    // The gap is already in the top margin of the buttons; a spacing here would be added to it.
    tutto->setSpacing(0);
    tutto->addWidget(corpo, 1);
    tutto->addLayout(pulsanti);
    CaricaDati();
}

// Returns a page without a parent, which the constructor hands to the scroll area. The value
// controls get their contents later, but the signal of the transponder box is connected here, so
// filling it can already call CTransponder_Click.
QWidget* FrmModDatiCanali::CreaControlli() {
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    // The current grid row; the last widget placed in a row moves it on with riga++, so a new
    // field needs the increment on its last widget alone.
    int riga = 0;

    CkTransponder = Spunta("CkTransponder");
    CTransponder = Tendina("CTransponder");
    CTransponder->setMinimumContentsLength(48);
    // The width follows the minimum length set above and not the longest entry, so a long
    // transponder text does not widen the dialog.
    CTransponder->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label9 = new QLabel;
    LabSatellite = Nominato(new QLabel, "LabSatellite");
    // Without this a name that contains tags would be laid out as rich text.
    LabSatellite->setTextFormat(Qt::PlainText);
    g->addWidget(CkTransponder, riga, 0);
    g->addWidget(CTransponder, riga++, 1, 1, 3);
    g->addWidget(Label9, riga, 0, Qt::AlignRight);
    g->addWidget(LabSatellite, riga++, 1, 1, 3);

    CCodifica = Spunta("CCodifica");
    FrameCodifica = Nominato(new QGroupBox, "FrameCodifica");
    auto* gc = new QGridLayout(FrameCodifica);
    // Five boxes to a row: index 7, Conax, lands in row 1, column 2. The fifteen fill rows 0 to 2,
    // which leaves row 3 for the box that follows.
    for (int i = 0; i < 15; ++i) {
        SistemiCodifica[static_cast<std::size_t>(i)] = Spunta(Sistemi[i].nome, QString::fromUtf8(Sistemi[i].caption));
        gc->addWidget(SistemiCodifica[static_cast<std::size_t>(i)], i / 5, i % 5);
    }
    CkMantieniCodifica = Spunta("CkMantieniCodifica");
    gc->addWidget(CkMantieniCodifica, 3, 0, 1, 5);
    g->addWidget(CCodifica, riga, 0, Qt::AlignTop);
    g->addWidget(FrameCodifica, riga++, 1, 1, 3);

    CTipoCanale = Spunta("CTipoCanale");
    // Radio buttons with the same parent exclude one another. The group box keeps this pair apart
    // from the tuner pair, which has its own box; in a common parent, choosing a tuner would clear
    // the channel type.
    FrameTipoCanale = Nominato(new QGroupBox, "FrameTipoCanale");
    auto* gt = new QHBoxLayout(FrameTipoCanale);
    OTv = Nominato(new QRadioButton(QStringLiteral("Tv")), "OTv");
    ORadio = Nominato(new QRadioButton(QStringLiteral("Radio")), "ORadio");
    gt->addWidget(OTv);
    gt->addWidget(ORadio);
    gt->addStretch();
    g->addWidget(CTipoCanale, riga, 0);
    g->addWidget(FrameTipoCanale, riga++, 1, 1, 3);

    CkProvider = Spunta("CkProvider");
    CProvider = Tendina("CProvider");
    g->addWidget(CkProvider, riga, 0);
    g->addWidget(CProvider, riga++, 1, 1, 3);

    FrameParametri = Nominato(new QGroupBox, "FrameParametri");
    auto* gp = new QGridLayout(FrameParametri);
    // Takes the member pointers by reference and fills them. The first box says whether the field
    // is to be changed, the second gives its new value, so "set to off" is the first ticked and
    // the second not. Three pairs stand in a row: pair 4 goes to row 1, column 1.
    auto coppia = [gp](int i, QCheckBox*& spunta, QCheckBox*& valore, const char* ns, const char* nv) {
        spunta = Spunta(ns);
        valore = Spunta(nv);
        auto* h = new QHBoxLayout;
        h->addWidget(spunta);
        h->addWidget(valore, 1);
        gp->addLayout(h, i / 3, i % 3);
    };
    coppia(0, CkScrambled, CScrambled, "CkScrambled", "CScrambled");
    coppia(1, CkLock, CLock, "CkLock", "CLock");
    coppia(2, CkSkip, CSkip, "CkSkip", "CSkip");
    coppia(3, CkUpdatePID, CUpdatePID, "CkUpdatePID", "CUpdatePID");
    coppia(4, CkUpdateName, CUpdateName, "CkUpdateName", "CUpdateName");
    coppia(5, CkUpdateSID, CUpdateSID, "CkUpdateSID", "CUpdateSID");
    g->addWidget(FrameParametri, riga++, 0, 1, 4);

    CkTuner = Spunta("CkTuner", QStringLiteral("Tuner"));
    FrameTuner = Nominato(new QGroupBox, "FrameTuner");
    auto* gtu = new QHBoxLayout(FrameTuner);
    OTuner[0] = Nominato(new QRadioButton(QStringLiteral("1")), "OTuner0");
    OTuner[1] = Nominato(new QRadioButton(QStringLiteral("2")), "OTuner1");
    gtu->addWidget(OTuner[0]);
    gtu->addWidget(OTuner[1]);
    gtu->addStretch();
    CkAudio = Spunta("CkAudio", QStringLiteral("Audio"));
    CAudio = Tendina("CAudio");
    g->addWidget(CkTuner, riga, 0);
    g->addWidget(FrameTuner, riga, 1);
    g->addWidget(CkAudio, riga, 2);
    g->addWidget(CAudio, riga++, 3);

    CkVolume = Spunta("CkVolume", QStringLiteral("Volume"));
    CVolume = Tendina("CVolume");
    CkFormatoVideo = Spunta("CkFormatoVideo", QStringLiteral("Video"));
    CFormatoVideo = Tendina("CFormatoVideo");
    g->addWidget(CkVolume, riga, 0);
    g->addWidget(CVolume, riga, 1);
    g->addWidget(CkFormatoVideo, riga, 2);
    g->addWidget(CFormatoVideo, riga++, 3);

    CPreferiti = Spunta("CPreferiti");
    CkMantieniPreferiti = Spunta("CkMantieniPreferiti");
    ListaPreferiti = new VistaLista(ModoVista::Dettagli);
    ListaPreferiti->setObjectName("ListaPreferiti");
    ListaPreferiti->setMinimumHeight(110);
    ListaPreferiti->AggiungiColonna(QString(), 0.95, Qt::AlignLeft);
    // The single column has no title, so its header would be an empty bar. The cast guards against
    // a view that is not a tree, which is then left as it is.
    if (auto* albero = qobject_cast<QTreeView*>(ListaPreferiti->Vista())) albero->setHeaderHidden(true);
    gruppi_ = new ListaOrdinabile(ListaPreferiti, true);
    auto* hp = new QHBoxLayout;
    hp->addWidget(CPreferiti);
    hp->addWidget(CkMantieniPreferiti, 1);
    g->addLayout(hp, riga++, 0, 1, 4);
    g->addWidget(ListaPreferiti, riga++, 0, 1, 4);

    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    connect(CTransponder, &QComboBox::currentIndexChanged, this, &FrmModDatiCanali::CTransponder_Click);

    // In each pair the first box decides whether the field takes part and the second control holds
    // what goes with it. A new field needs an entry here, or its tick would not be linked to its
    // value control.
    spunte_.Collega({{CkTransponder, CTransponder},
                     {CkProvider, CProvider},
                     {CkScrambled, CScrambled},
                     {CkLock, CLock},
                     {CkSkip, CSkip},
                     {CkUpdatePID, CUpdatePID},
                     {CkUpdateName, CUpdateName},
                     {CkUpdateSID, CUpdateSID},
                     {CkAudio, CAudio},
                     {CkVolume, CVolume},
                     {CkFormatoVideo, CFormatoVideo},
                     {CPreferiti, CkMantieniPreferiti}});
    // These three govern a whole group box: Qt disables the children of a disabled parent, so the
    // controls inside need no entries of their own.
    spunte_.Collega(CCodifica, {FrameCodifica}, SistemiCodifica[0]);
    spunte_.Collega(CTipoCanale, {FrameTipoCanale}, OTv);
    spunte_.Collega(CkTuner, {FrameTuner}, OTuner[0]);
    return pagina;
}

// Fills texts, lists and starting values. It runs once, from the constructor, and appends to the
// boxes without clearing them, so a second call would double the entries of the audio, volume and
// video boxes.
void FrmModDatiCanali::CaricaDati() {
    const auto& m = Lista();
    // 1.
    setWindowTitle(Etichetta(125));
    CkTransponder->setText(Etichetta(2));
    CCodifica->setText(Etichetta(96));
    CTipoCanale->setText(Etichetta(115));
    CkProvider->setText(Etichetta(14));
    CScrambled->setText(Etichetta(99));
    CLock->setText(Etichetta(100));
    CSkip->setText(Etichetta(101));
    CUpdatePID->setText(Etichetta(102));
    CUpdateName->setText(Etichetta(103));
    CUpdateSID->setText(Etichetta(104));
    CPreferiti->setText(Etichetta(6));
    CkMantieniCodifica->setText(Etichetta(327));
    CkMantieniPreferiti->setText(Etichetta(327));
    // Index 14 is the last box, whose caption from the table is replaced by the text in the
    // current language.
    SistemiCodifica[14]->setText(Etichetta(97));
    Label9->setText(Etichetta(3));
    FrameParametri->setTitle(Etichetta(98));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    // 2, 3. A list without transponders offers none, and the transponder field cannot be ticked.
    RiempiTendina(CTransponder, m.NumTransponder(), [](int t) { return TestoQt(VoceTransponderCompleta(t)); });
    CkTransponder->setEnabled(m.NumTransponder() > 0);
    if (m.NumTransponder() > 0) CTransponder->setCurrentIndex(0);
    // Called directly as well, because a box that stays empty sends no change of index and the
    // label must still be set.
    CTransponder_Click();
    // 4.
    CAudio->addItems({QStringLiteral("Stereo"), QStringLiteral("Left"), QStringLiteral("Right")});
    // The entries run from 0 to 100 without gaps, so the index is the volume: entry 75 reads "75".
    // Scelta relies on this and passes the index on.
    for (int v = 0; v <= 100; ++v)
        CVolume->addItem(QString::number(v));
    CFormatoVideo->addItems(
        {QStringLiteral("MPG"), QStringLiteral("H264"), QStringLiteral("MP4"), QStringLiteral("VC1")});
    CAudio->setCurrentIndex(0);
    // The volume starts where a new channel's does, not at silence.
    CVolume->setCurrentIndex(DatiCanale::Nuovo().Volume);
    CFormatoVideo->setCurrentIndex(0);
    // 5.
    RiempiTendina(CProvider, m.NumProvider() + 1,
                  [](int p) { return p == 0 ? QString() : TestoQt(VoceProviderNumerata(p - 1)); });
    // Starts with nothing chosen, which differs from the blank entry: index -1 is no choice, 0 the
    // blank entry, and p stands for provider p - 1, so index 1 is provider 0.
    CProvider->setCurrentIndex(-1);
    // 6.
    for (std::size_t g = 0; g < m.TabPreferiti.size(); ++g) {
        // The rows are added in table order and are not sorted here; Scelta takes row r as group r
        // - 1. The colour tells groups with entries from empty ones.
        RigaElenco r;
        r.celle = {std::to_string(g + 1) + " " + m.TabPreferiti[g].Nome};
        r.colore = m.TabPreferiti[g].NumVoci > 0 ? COL_PREFERITO_CON_VOCI : COL_PREFERITO_VUOTO;
        gruppi_->Aggiungi(std::move(r));
    }
    // One button of each pair starts checked, so a pair always has an answer when its field is
    // ticked.
    OTv->setChecked(true);
    OTuner[0]->setChecked(true);
    BOk->setEnabled(false);
    // 7.
    Lista().OkCanale = false;
}

void FrmModDatiCanali::AbilitaOk() {
    spunte_.AbilitaOk();
}

void FrmModDatiCanali::CTransponder_Click() {
    // The box lists the transponders from 0 upwards, so its index is also the index of the
    // transponder; it is -1 when the list has none.
    const int t = CTransponder->currentIndex();
    // The label shows an "&" of the name as it is: it marks no access key here.
    LabSatellite->setText(t < 0 ? QString() : TestoQt(TestoSatelliteDelTransponder(t)));
}

// Changes nothing and can be called at any moment. The first block tells which fields are ticked,
// the second gives the values. The values are copied even when their field is not ticked, so
// whoever uses the result must look at the tick first.
SceltaDatiCanali FrmModDatiCanali::Scelta() const {
    SceltaDatiCanali s;
    // A disabled box may not count as ticked: the field is disabled when there is no transponder
    // to choose.
    s.transponder = CkTransponder->isEnabled() && CkTransponder->isChecked();
    s.codifica = CCodifica->isChecked();
    s.mantieniCodifica = CkMantieniCodifica->isChecked();
    s.tipoCanale = CTipoCanale->isChecked();
    s.provider = CkProvider->isChecked();
    s.codificato = CkScrambled->isChecked();
    s.bloccato = CkLock->isChecked();
    s.salta = CkSkip->isChecked();
    s.nonAggPID = CkUpdatePID->isChecked();
    s.nonAggNome = CkUpdateName->isChecked();
    s.nonAggSID = CkUpdateSID->isChecked();
    s.tuner = CkTuner->isChecked();
    s.audio = CkAudio->isChecked();
    s.volume = CkVolume->isChecked();
    s.formatoVideo = CkFormatoVideo->isChecked();
    s.preferiti = CPreferiti->isChecked();
    s.mantieniPreferiti = CkMantieniPreferiti->isChecked();

    s.voceTransponder = CTransponder->currentIndex();
    // The ticked systems are joined into one mask: Via and Nagra, indices 0 and 3, give CodVia |
    // CodNagra. With no box ticked nothing is added to cas.
    for (std::size_t i = 0; i < SistemiCodifica.size(); ++i)
        if (SistemiCodifica[i]->isChecked()) s.cas |= BitSistemi[i];
    // One flag is enough for two exclusive buttons: when radio is false, the choice is Tv. The
    // tuner pair below is reported in the same way.
    s.radio = ORadio->isChecked();
    s.voceProvider = CProvider->currentIndex();
    s.valCodificato = CScrambled->isChecked();
    s.valBloccato = CLock->isChecked();
    s.valSalta = CSkip->isChecked();
    s.valNonAggPID = CUpdatePID->isChecked();
    s.valNonAggNome = CUpdateName->isChecked();
    s.valNonAggSID = CUpdateSID->isChecked();
    s.secondoTuner = OTuner[1]->isChecked();
    s.voceAudio = CAudio->currentIndex();
    s.voceVolume = CVolume->currentIndex();
    s.voceVideo = CFormatoVideo->currentIndex();
    // The result has one element for each group, ticked or not; row 1 becomes element 0, so the
    // position in the vector is the index of the group.
    for (int r = 1; r <= gruppi_->NumeroRighe(); ++r)
        s.gruppi.push_back(gruppi_->Spuntata(r));
    return s;
}

void FrmModDatiCanali::BOk_Click() {
    ClessidraAttiva clessidra;
    try {
        // The selection is read at the click and passed on together with a snapshot of the
        // controls, so the editing code never touches the widgets.
        ApplicaDatiCanali(Scelta(), ServiziVista().RigheSelezionate(Vista::Canali));
    } catch (const ErroreRuntime& e) {
        // On an error the dialog stays open with its choices, because accept is not reached.
        MostraErroreRuntime(e);
        return;
    }
    accept();
}

void FrmModDatiCanali::BAnnulla_Click() {
    reject();
}
