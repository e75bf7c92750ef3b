/*
 * Carries the user's settings from the global variables into dialog controls and back again. The
 * constructor builds the controls, connects their signals and then loads the values, an order the
 * later steps depend on. Until Ok, edits live in the controls and, for the colours, in colori_,
 * while cambioColori_ remembers which groups of rows need a redraw. An event filter turns presses
 * on the colour swatches into clicks and starts the field checks when the focus moves, with
 * inVerifica_ holding off checks that a check itself would cause. BOk_Click repeats the checks,
 * writes the globals, applies the file associations and redraws the rows, in that order.
 */
#include "mainwindow/FrmImpostazioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "mainwindow/AssociaFileIcona.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/finestre/DialoghiFile.h"
#include "platform/finestre/Messaggi.h"
#include "platform/http/IndirizzoProxy.h"
#include "platform/qt/finestre/CorpoScorrevole.h"
#include "platform/qt/finestre/DialogoColoreQt.h"

namespace {

// The first connection choice takes the proxy the system gives: on Windows from its registry, elsewhere from the
// system's proxy settings; its text says which.
#ifdef Q_OS_WIN
constexpr int EtichettaConnessioneDiSistema = 318;
#else
constexpr int EtichettaConnessioneDiSistema = 330;
#endif

// The language texts are kept in Windows-1252, so they are converted before Qt reads them as
// UTF-8. The index is not checked: it must be a valid position in TestiLabel.
QString Etichetta(int indice) {
    return QString::fromStdString(Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]));
}

// For text that is already UTF-8. Windows-1252 text has to pass through Cp1252AUtf8 first, or its
// accented letters would not decode.
QString Utf8(const std::string& testo) {
    return QString::fromStdString(testo);
}

// The type travels with the combo entry as its item data, so Ok reads back the type itself and the
// entries can be reordered without changing what is stored.
struct VoceTipoLista {
    const char* testo;
    std::int16_t tipo;
};

// The first entry has a special role: Default selects it, and loading falls back to it when the
// stored type is not in the table.
const VoceTipoLista TipiListaDefault[] = {
    {"REC-Z47 (.z47)", LISTA_RECZ47}, {"DL4700 (.qvs)", LISTA_DL4700},  {"DL9200 (.qvp)", LISTA_DL9200},
    {"REC-T7 (.bin)", LISTA_RECT7},   {"REC-QB8 (.bin)", LISTA_RECQB8}, {"DLT-6 (.bin)", LISTA_DLT6},
    {"REC-T5 (.bin)", LISTA_RECT5},   {"NDP (.ndp)", LISTA_NDP},
};

// One row for each box of cAssocia_, matched by position, so the table and that array must keep
// the same length and order.
struct CasellaAssocia {
    const char* nome;
    const char* testo;
    // Used to read the present state when the dialog loads, and to name the extension in an error
    // report.
    const char* parolaVerifica;
    // Used when Ok tests, creates or removes the association.
    const char* parolaScrittura;
    bool predefinita; // checked by Default
};

// ndp is tested as "ndp" and written as "Ndp": the association takes the word in lower case, so both are one.
const CasellaAssocia CaselleAssocia[] = {
    {"CAssociaZ47", ".&z47", "z47", "z47", true},  {"CAssociaQVS", ".&qvs", "qvs", "qvs", true},
    {"CAssociaWDB", ".wdb", "wdb", "wdb", true},   {"CAssociaQVP", ".qvp", "qvp", "qvp", true},
    {"CAssociaNDP", ".nd&p", "ndp", "Ndp", false},
};

// The caption of each swatch (a language text, with "HD " in front for the HD colours) and its place in the
// frame of its group: the channels' colours fill two columns, six on the left and two on the right.
struct VoceColore {
    // Position in TestiLabel, not a text: several swatches share one, such as 304 in three
    // different groups.
    int etichetta;
    bool hd;
    int gruppo; // 0 channels, 1 transponders, 2 satellites, 3 favourite groups
    int riga;
    // Column of the swatch; its caption goes in the next one. Hence the values 0 and 2, with
    // captions in columns 1 and 3.
    int colonna;
};

// The position in this table is also the index in colori_, ColoreElemento and ColoriPredefiniti,
// so moving a row would attach a caption to another colour. Entry 6, for example, is a channel
// colour in row 0, with its swatch in column 2 and its caption in column 3.
const VoceColore VociColore[16] = {
    {300, false, 0, 0, 0}, {99, false, 0, 1, 0},  {301, false, 0, 2, 0}, {302, false, 0, 3, 0},
    {300, true, 0, 4, 0},  {99, true, 0, 5, 0},   {303, false, 0, 0, 2}, {316, false, 0, 1, 2},
    {304, false, 1, 0, 0}, {305, false, 1, 1, 0}, {304, true, 1, 2, 0},  {305, true, 1, 3, 0},
    {304, false, 2, 0, 0}, {305, false, 2, 1, 0}, {304, false, 3, 0, 0}, {305, false, 3, 1, 0},
};

// Unpacks a colour with red in the low byte: 33023 is 255 + 256 * 128, which gives red 255, green
// 128 and blue 0. Bits above the third byte are ignored.
QColor Colore(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The inverse of Colore: red 255, green 128, blue 0 gives 33023 again. Transparency is dropped,
// and the largest result, 16777215, fits the 32-bit type.
std::int32_t Valore(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// The object name matters, because Form_Load finds captions and frames by it. Without a parent
// given, the widget gets one when the layout holding it is installed on a widget.
template <class W> W* Nuovo(const char* nome, QWidget* padre = nullptr) {
    auto* w = new W(padre);
    w->setObjectName(nome);
    return w;
}

// The buddy makes a shortcut letter in the caption move the focus to that control. Captions
// created with an empty text are filled by Form_Load, which looks them up by name.
QLabel* NuovaEtichetta(const char* nome, const QString& testo, QWidget* compagno = nullptr) {
    auto* l = Nuovo<QLabel>(nome);
    l->setText(testo);
    if (compagno) l->setBuddy(compagno);
    return l;
}

// The tenths of a degree a masked coordinate field holds: its digits without the point ("009.2" reads 92).
// Empty: no digit typed; nullopt with vuoto false: some positions left unfilled.
std::optional<int> Decimi(const QLineEdit* campo, bool& vuoto) {
    // displayText() keeps the blanks of the input mask as underscores, while text() drops them: a
    // half-filled "0_9.2" would come out as "09.2" and pass for a complete value.
    const QString testo = campo->displayText();
    vuoto = true;
    bool incompleto = false;
    int valore = 0;
    for (QChar c : testo) {
        if (c.isDigit()) {
            vuoto = false;
            // The point is skipped, which is what turns degrees into tenths: "012.5" runs through
            // 0, 1, 12 and ends at 125.
            valore = valore * 10 + c.digitValue();
        } else if (c == '_' || c == ' ') {
            incompleto = true;
        }
    }
    // "12_._" has digits and blanks, so it gives no value with vuoto false; a field with no digit
    // at all gives no value with vuoto true. MCoordinata_Verifica treats the two differently.
    if (vuoto || incompleto) return std::nullopt;
    return valore;
}

// The leading zeros fill the positions of the input mask: 92 becomes "009.2" with three whole
// digits and "09.2" with two. The value must not be negative.
QString TestoCoordinata(int decimi, int cifreIntere) {
    // The point is written by hand: the field shows it whatever the regional settings.
    return QStringLiteral("%1.%2").arg(decimi / 10, cifreIntere, 10, QChar('0')).arg(decimi % 10);
}

} // namespace

// The order counts: CollegaRegole finds the controls by searching the dialog, so they must exist
// by then, and Form_Load ends by undoing the effect its own changes have on Ok through those
// connections. The size is fixed last, when the captions that determine it are in place.
FrmImpostazioni::FrmImpostazioni(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmImpostazioni");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreaControlli();
    CollegaRegole();
    Form_Load();
    setFixedSize(sizeHint());
}

// ---- Controls ----

void FrmImpostazioni::CreaControlli() {
    // The controls are created without a parent and join the dialog through the layouts. They must
    // all end up below it, since findChild and findChildren look only there.
    auto* colonne = new QHBoxLayout;
    colonne->setSpacing(16);
    colonne->addWidget(CreaColonnaOpzioni(), 1);
    colonne->addWidget(CreaColonnaInternet(), 1);

    bDefault_ = Nuovo<QPushButton>("BDefault");
    bOk_ = Nuovo<QPushButton>("BOk");
    bAnnulla_ = Nuovo<QPushButton>("BAnnulla");
    bOk_->setDefault(true);
    for (auto* b : {bDefault_, bOk_, bAnnulla_})
        b->setMinimumWidth(96);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(bDefault_);
    pulsanti->addStretch(1);
    pulsanti->addWidget(bOk_);
    pulsanti->addWidget(bAnnulla_);

    // On a low screen the settings scroll above the buttons.
    auto* corpo = new QWidget;
    auto* impostazioni = new QVBoxLayout(corpo);
    impostazioni->setContentsMargins(0, 0, 0, 0);
    impostazioni->addLayout(colonne);
    impostazioni->addWidget(CreaFrameAggiorna());
    impostazioni->addWidget(CreaFrameColori());
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(new CorpoScorrevole(corpo));
    tutto->addSpacing(4);
    tutto->addLayout(pulsanti);
}

// Lays out a grid of three columns where r is the next free row. It is advanced by the last widget
// placed on a row, so a caption and its field can share one.
QWidget* FrmImpostazioni::CreaColonnaOpzioni() {
    auto* colonna = new QWidget;
    auto* g = new QGridLayout(colonna);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;

    cTipoListaDefault_ = Nuovo<QComboBox>("CTipoListaDefault");
    g->addWidget(NuovaEtichetta("LabFormatoFile", {}, cTipoListaDefault_), r++, 0, 1, 3);
    g->addWidget(cTipoListaDefault_, r++, 0, 1, 2);

    auto* associa = new QHBoxLayout;
    associa->addWidget(NuovaEtichetta("LabAssociaFile", {}));
    auto* caselle = new QGridLayout;
    for (std::size_t i = 0; i < cAssocia_.size(); ++i) {
        cAssocia_[i] = Nuovo<QCheckBox>(CaselleAssocia[i].nome);
        cAssocia_[i]->setText(QString::fromUtf8(CaselleAssocia[i].testo));
        // Four boxes to a row: the fifth, i = 4, goes to row 1, column 0.
        caselle->addWidget(cAssocia_[i], static_cast<int>(i / 4), static_cast<int>(i % 4));
    }
    associa->addLayout(caselle, 1);
    g->addLayout(associa, r++, 0, 1, 3);

    cGradiSat_ = Nuovo<QComboBox>("CGradiSat");
    g->addWidget(NuovaEtichetta("LabGradiSat", {}, cGradiSat_), r, 0);
    g->addWidget(cGradiSat_, r++, 1);

    cSDXEsportaUnPIDAudio_ = Nuovo<QCheckBox>("CSDXEsportaUnPIDAudio");
    cMantieniLayoutGB_ = Nuovo<QCheckBox>("CMantieniLayoutGB");
    cSelezionaDecoderLista_ = Nuovo<QCheckBox>("CSelezionaDecoderLista");
    cControllaCanaliDoppi_ = Nuovo<QCheckBox>("CControllaCanaliDoppi");
    for (auto* c : {cSDXEsportaUnPIDAudio_, cMantieniLayoutGB_, cSelezionaDecoderLista_, cControllaCanaliDoppi_})
        g->addWidget(c, r++, 0, 1, 3);

    // A short field with its caption to its right.
    auto campoConDidascalia = [&](QLineEdit* campo, int larghezza, const char* didascalia) {
        campo->setFixedWidth(larghezza);
        auto* h = new QHBoxLayout;
        h->addWidget(campo);
        h->addWidget(NuovaEtichetta(didascalia, {}, campo), 1);
        g->addLayout(h, r++, 0, 1, 3);
    };
    tKoSTableColor_ = Nuovo<QLineEdit>("TKoSTableColor");
    campoConDidascalia(tKoSTableColor_, 80, "LabKoSTableColor");
    tCarattereSost_ = Nuovo<QLineEdit>("TCarattereSost");
    // TCarattereSost_Verifica looks at the first character alone, so the field must not accept
    // more than one.
    tCarattereSost_->setMaxLength(1);
    campoConDidascalia(tCarattereSost_, 32, "LabCarattereSost");

    tSettingsALi_ = Nuovo<QLineEdit>("TSettingsALi");
    auto* bSettingsALi = Nuovo<QPushButton>("BSettingsALi");
    bSettingsALi->setText(QStringLiteral("..."));
    bSettingsALi->setFixedWidth(28);
    connect(bSettingsALi, &QPushButton::clicked, this, &FrmImpostazioni::BSettingsALi_Click);
    g->addWidget(NuovaEtichetta("LabSettingsALi", QStringLiteral("Settings ALi"), tSettingsALi_), r, 0);
    g->addWidget(tSettingsALi_, r, 1);
    g->addWidget(bSettingsALi, r++, 2);

    // The middle column takes the spare width. Row r, the first one left unused, takes the spare
    // height and keeps the options together at the top.
    g->setColumnStretch(1, 1);
    g->setRowStretch(r, 1);
    return colonna;
}

QWidget* FrmImpostazioni::CreaColonnaInternet() {
    auto* colonna = new QWidget;
    auto* v = new QVBoxLayout(colonna);
    v->setContentsMargins(0, 0, 0, 0);

    auto* frame3 = Nuovo<QGroupBox>("Frame3");
    frame3->setTitle(QStringLiteral("Internet"));
    auto* g = new QGridLayout(frame3);
    // The three radio buttons exclude one another because they share a parent, the group box. In
    // another container each would need a QButtonGroup to keep a single choice.
    oIntRegistro_ = Nuovo<QRadioButton>("OIntRegistro");
    oIntDiretta_ = Nuovo<QRadioButton>("OIntDiretta");
    oIntProxy_ = Nuovo<QRadioButton>("OIntProxy");
    int r = 0;
    for (auto* o : {oIntRegistro_, oIntDiretta_, oIntProxy_})
        g->addWidget(o, r++, 0, 1, 2);
    tProxy_ = Nuovo<QLineEdit>("TProxy");
    g->addWidget(NuovaEtichetta("LabProxy", QStringLiteral("Proxy"), tProxy_), r, 0);
    g->addWidget(tProxy_, r++, 1);
    cProxyUsaAutenticazione_ = Nuovo<QCheckBox>("CProxyUsaAutenticazione");
    g->addWidget(cProxyUsaAutenticazione_, r++, 0, 1, 2);
    tProxyUserName_ = Nuovo<QLineEdit>("TProxyUserName");
    g->addWidget(NuovaEtichetta("LabProxyUserName", {}, tProxyUserName_), r++, 0, 1, 2);
    g->addWidget(tProxyUserName_, r++, 0, 1, 2);
    tProxyPassword_ = Nuovo<QLineEdit>("TProxyPassword");
    // Hides the characters on screen only: text() still returns what was typed, and that is what
    // Ok stores.
    tProxyPassword_->setEchoMode(QLineEdit::Password);
    g->addWidget(NuovaEtichetta("LabProxyPassword", {}, tProxyPassword_), r++, 0, 1, 2);
    g->addWidget(tProxyPassword_, r++, 0, 1, 2);
    g->setColumnStretch(1, 1);
    v->addWidget(frame3);

    auto* coordinate = new QGridLayout;
    mLongitudine_ = Nuovo<QLineEdit>("MLongitudine");
    // A 0 in the mask admits a digit without requiring it, so positions can stay blank, shown as
    // underscores, and values such as 999.9 can be typed. Completeness and range are therefore
    // checked separately, in MCoordinata_Verifica.
    mLongitudine_->setInputMask(QStringLiteral("000.0;_"));
    cEstOvest_ = Nuovo<QComboBox>("CEstOvest");
    mLatitudine_ = Nuovo<QLineEdit>("MLatitudine");
    mLatitudine_->setInputMask(QStringLiteral("00.0;_"));
    cNordSud_ = Nuovo<QComboBox>("CNordSud");
    for (auto* m : {mLongitudine_, mLatitudine_})
        m->setFixedWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 16);
    coordinate->addWidget(NuovaEtichetta("LabLongitudine", {}, mLongitudine_), 0, 0);
    coordinate->addWidget(mLongitudine_, 0, 1);
    coordinate->addWidget(cEstOvest_, 0, 2);
    coordinate->addWidget(NuovaEtichetta("LabLatitudine", {}, mLatitudine_), 1, 0);
    coordinate->addWidget(mLatitudine_, 1, 1);
    coordinate->addWidget(cNordSud_, 1, 2);
    coordinate->setColumnStretch(0, 1);
    v->addLayout(coordinate);
    v->addStretch(1);
    return colonna;
}

QGroupBox* FrmImpostazioni::CreaFrameAggiorna() {
    auto* frame = Nuovo<QGroupBox>("FrameAggiorna");
    auto* h = new QHBoxLayout(frame);
    cAggiornaCh_ = Nuovo<QCheckBox>("CAggiornaCh");
    cAggiornaTp_ = Nuovo<QCheckBox>("CAggiornaTp");
    cAggiornaSat_ = Nuovo<QCheckBox>("CAggiornaSat");
    for (auto* c : {cAggiornaCh_, cAggiornaTp_, cAggiornaSat_})
        h->addWidget(c, 1);
    return frame;
}

QGroupBox* FrmImpostazioni::CreaFrameColori() {
    auto* frame = Nuovo<QGroupBox>("FrameColori");
    const char* nomiGruppi[] = {"FrameCanali", "FrameTransponder", "FrameSatelliti", "FramePreferiti"};
    std::array<QGroupBox*, 4> gruppi{};
    std::array<QGridLayout*, 4> griglie{};
    for (int k = 0; k < 4; ++k) {
        gruppi[k] = Nuovo<QGroupBox>(nomiGruppi[k]);
        griglie[k] = new QGridLayout(gruppi[k]);
        // No swatch sits lower than row 5, so this empty row absorbs the spare height and keeps
        // the swatches at the top of frames of different heights.
        griglie[k]->setRowStretch(8, 1);
        griglie[k]->setColumnStretch(1, 1);
        griglie[k]->setColumnStretch(3, 1);
    }
    for (int i = 0; i < 16; ++i) {
        const std::string indice = '(' + std::to_string(i) + ')';
        auto* swatch = Nuovo<QLabel>(("LabColoreElemento" + indice).c_str());
        swatch->setFixedSize(41, 17);
        swatch->setFrameShape(QFrame::Box);
        // Without it the label would not paint its own background, and the palette colour set by
        // ImpostaSwatch would not show.
        swatch->setAutoFillBackground(true);
        swatch->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal: the dialog's event filter recognises the mouse press and
        // calls LabColoreElemento_Click.
        swatch->installEventFilter(this);
        labColoreElemento_[i] = swatch;
        labColore_[i] = Nuovo<QLabel>(("LabColore" + indice).c_str());
        const VoceColore& v = VociColore[i];
        griglie[v.gruppo]->addWidget(swatch, v.riga, v.colonna);
        griglie[v.gruppo]->addWidget(labColore_[i], v.riga, v.colonna + 1);
    }
    auto* destra = new QVBoxLayout;
    destra->addWidget(gruppi[2]);
    destra->addWidget(gruppi[3]);
    auto* h = new QHBoxLayout(frame);
    h->addWidget(gruppi[0], 2);
    h->addWidget(gruppi[1], 1);
    h->addLayout(destra, 1);
    return frame;
}

// ---- Rules ----

void FrmImpostazioni::CollegaRegole() {
    // Runs before the values are loaded, so loading fires these connections too; Form_Load allows
    // for that.
    connect(bOk_, &QPushButton::clicked, this, &FrmImpostazioni::BOk_Click);
    connect(bAnnulla_, &QPushButton::clicked, this, &QDialog::reject);
    connect(bDefault_, &QPushButton::clicked, this, &FrmImpostazioni::BDefault_Click);

    // The search covers the controls that exist at this moment. One created later would have to be
    // connected by hand to enable Ok.
    for (auto* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, &FrmImpostazioni::AbilitaOk);
    for (auto* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, &FrmImpostazioni::AbilitaOk);
    // Every text field enables Ok as it changes, the ALi settings file too: a change typed there is a change.
    for (auto* t : findChildren<QLineEdit*>()) {
        connect(t, &QLineEdit::textChanged, this, &FrmImpostazioni::AbilitaOk);
        // The filter selects a field's text when it gains the focus and starts its check when it
        // loses it.
        t->installEventFilter(this);
    }
    for (auto* o : {oIntRegistro_, oIntDiretta_, oIntProxy_})
        connect(o, &QRadioButton::toggled, this, [this](bool scelto) {
            // A change of choice emits toggled twice, once for the button switched off and once
            // for the one switched on. Handling the second is enough.
            if (!scelto) return;
            RegoleConnessione();
            AbilitaOk();
        });
    // This box already enables Ok through the loop above; the second connection updates the user
    // name and password fields.
    connect(cProxyUsaAutenticazione_, &QCheckBox::toggled, this, &FrmImpostazioni::RegoleConnessione);
}

// Ok is not switched off again if the user restores the earlier value: nothing compares the
// controls with the stored settings.
void FrmImpostazioni::AbilitaOk() {
    bOk_->setEnabled(true);
}

// The user name and password need both the proxy choice and the authentication box. With the box
// ticked and a direct connection chosen, the box stays ticked but is disabled, as are the fields.
// Their contents are kept and Ok still stores them.
void FrmImpostazioni::RegoleConnessione() {
    const bool proxy = oIntProxy_->isChecked();
    const bool autenticazione = proxy && cProxyUsaAutenticazione_->isChecked();
    tProxy_->setEnabled(proxy);
    cProxyUsaAutenticazione_->setEnabled(proxy);
    tProxyUserName_->setEnabled(autenticazione);
    tProxyPassword_->setEnabled(autenticazione);
}

// Changes the stored number and the visible colour together, so the two cannot drift apart. It
// neither marks the group as changed nor enables Ok: callers do that when the change comes from
// the user.
void FrmImpostazioni::ImpostaSwatch(int i, std::int32_t colore) {
    colori_[static_cast<std::size_t>(i)] = colore;
    QPalette p = labColoreElemento_[i]->palette();
    p.setColor(QPalette::Window, Colore(colore));
    labColoreElemento_[i]->setPalette(p);
}

// ---- Loading ----

void FrmImpostazioni::Form_Load() {
    // 1.
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    setWindowTitle(Etichetta(133));
    // Each widget is paired with its text's position in TestiLabel. A label name that matches
    // nothing gives a null pointer, which both casts in the loop pass over, so the caption would
    // silently stay empty.
    const std::pair<QWidget*, int> testi[] = {
        {findChild<QLabel*>("LabFormatoFile"), 307},
        {findChild<QLabel*>("LabAssociaFile"), 308},
        {findChild<QLabel*>("LabGradiSat"), 309},
        {cSDXEsportaUnPIDAudio_, 313},
        {cMantieniLayoutGB_, 314},
        {cSelezionaDecoderLista_, 315},
        {cControllaCanaliDoppi_, 326},
        {findChild<QLabel*>("LabKoSTableColor"), 317},
        {findChild<QLabel*>("LabCarattereSost"), 325},
        {oIntRegistro_, EtichettaConnessioneDiSistema},
        {oIntDiretta_, 319},
        {oIntProxy_, 320},
        {cProxyUsaAutenticazione_, 321},
        {findChild<QLabel*>("LabProxyUserName"), 322},
        {findChild<QLabel*>("LabProxyPassword"), 323},
        {findChild<QLabel*>("LabLongitudine"), 328},
        {findChild<QLabel*>("LabLatitudine"), 329},
        {cAggiornaCh_, 1},
        {cAggiornaTp_, 2},
        {cAggiornaSat_, 4},
        {bDefault_, 15},
        {bOk_, 10},
        {bAnnulla_, 11},
    };
    for (const auto& [w, indice] : testi) {
        // Labels and buttons have no common base class with setText, hence the two casts.
        // QAbstractButton covers check boxes, radio buttons and push buttons alike.
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Etichetta(indice));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Etichetta(indice));
    }
    // Unlike the table above, these results are used without a test: the names must match those
    // given when the frames were created.
    findChild<QGroupBox*>("FrameAggiorna")->setTitle(Etichetta(324));
    findChild<QGroupBox*>("FrameColori")->setTitle(Etichetta(306));
    findChild<QGroupBox*>("FrameCanali")->setTitle(Etichetta(1));
    findChild<QGroupBox*>("FrameTransponder")->setTitle(Etichetta(2));
    findChild<QGroupBox*>("FrameSatelliti")->setTitle(Etichetta(4));
    findChild<QGroupBox*>("FramePreferiti")->setTitle(Etichetta(6));
    // The position in this list is the value kept in PosizioneGradi, so the order 311, 310, 312 is
    // part of the setting's meaning.
    for (int e : {311, 310, 312})
        cGradiSat_->addItem(Etichetta(e));
    for (int i = 0; i < 16; ++i)
        labColore_[i]->setText((VociColore[i].hd ? QStringLiteral("HD ") : QString()) +
                               Etichetta(VociColore[i].etichetta));

    // 2.
    int indiceTipo = 0;
    // A stored type missing from the table leaves indiceTipo at 0. The first entry is then shown,
    // and Ok would store its type.
    for (int i = 0; i < static_cast<int>(std::size(TipiListaDefault)); ++i) {
        cTipoListaDefault_->addItem(QString::fromUtf8(TipiListaDefault[i].testo), TipiListaDefault[i].tipo);
        if (TipiListaDefault[i].tipo == TipoListaDefault) indiceTipo = i;
    }
    cTipoListaDefault_->setCurrentIndex(indiceTipo);
    // 3.
    for (std::size_t i = 0; i < cAssocia_.size(); ++i)
        cAssocia_[i]->setChecked(VerificaAssociazione(CaselleAssocia[i].parolaVerifica));
    // 4. A value the list does not offer reads as its last entry, "No", which means the same: the name alone.
    cGradiSat_->setCurrentIndex(PosizioneGradi >= 0 && PosizioneGradi <= 2 ? PosizioneGradi : 2);
    // 5.
    cSDXEsportaUnPIDAudio_->setChecked(SDXEsportaUnPIDAudio);
    cMantieniLayoutGB_->setChecked(MantieniLayoutGB);
    cSelezionaDecoderLista_->setChecked(SelezionaDecoderLista);
    cControllaCanaliDoppi_->setChecked(ControllaCanaliDoppi);
    // 6.
    tKoSTableColor_->setText(Utf8(KoSTableColor));
    // This setting is kept in Windows-1252, unlike the texts around it, so it is converted here
    // and converted back by Ok.
    tCarattereSost_->setText(Utf8(Cp1252AUtf8(CarattereSost)));
    tSettingsALi_->setText(Utf8(SettingsALi));
    // An address read with a user name or a password in it is shown, and kept on Ok, without them.
    tProxy_->setText(Utf8(ProxySenzaCredenziali(Proxy)));
    // 7.
    cProxyUsaAutenticazione_->setChecked(ProxyUsaAutenticazione);
    tProxyUserName_->setText(Utf8(ProxyUserName));
    tProxyPassword_->setText(Utf8(ProxyPassword));
    // 8.
    (TipoConnessione == 2 ? oIntProxy_ : TipoConnessione == 1 ? oIntDiretta_ : oIntRegistro_)->setChecked(true);
    RegoleConnessione();
    // 9-11.
    cEstOvest_->addItems({QStringLiteral("E"), QStringLiteral("W")});
    // The entries have to be added before the selection below, because an empty combo box ignores
    // setCurrentIndex.
    cNordSud_->addItems({QStringLiteral("N"), QStringLiteral("S")});
    // The coordinates are stored as tenths of a degree without a sign, and the hemisphere is kept
    // apart in a flag: 92 with LongEstOvest true shows as "009.2" and W.
    mLongitudine_->setText(TestoCoordinata(Longitudine, 3));
    mLatitudine_->setText(TestoCoordinata(Latitudine, 2));
    cNordSud_->setCurrentIndex(LatNordSud ? 1 : 0);
    cEstOvest_->setCurrentIndex(LongEstOvest ? 1 : 0);
    // 12.
    cAggiornaCh_->setChecked(AggiornaCh);
    cAggiornaTp_->setChecked(AggiornaTp);
    cAggiornaSat_->setChecked(AggiornaSat);
    // 13.
    for (int i = 0; i < 16; ++i)
        ImpostaSwatch(i, ColoreElemento[static_cast<std::size_t>(i)]);
    // 14.
    cambioColori_ = {};
    // Must stay last: filling the controls has fired the signals tied to AbilitaOk, and Ok should
    // be available only after a change by the user.
    bOk_->setEnabled(false);
}

// ---- Fields ----

bool FrmImpostazioni::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 16; ++i)
            if (oggetto == labColoreElemento_[i]) {
                // Any mouse button counts. Returning true ends the handling of the press, so the
                // label does not receive it.
                LabColoreElemento_Click(i);
                return true;
            }
    }
    auto* campo = qobject_cast<QLineEdit*>(oggetto);
    if (!campo) return QDialog::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::FocusIn && campo != tSettingsALi_) {
        // After the click that gave the focus has placed the cursor, or the selection would not last.
        QTimer::singleShot(0, campo, [campo] { SelezionaTesto(*campo); });
    } else if (evento->type() == QEvent::FocusOut && !inVerifica_) {
        // The cast is valid because the branch is reached for FocusOut events alone.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // The test below relies on focusWidget() already naming the control that receives the
        // focus while the old one is still being told it lost it.
        QWidget* nuovo = focusWidget();
        // Leaving for another window checks nothing; Ok checks the fields itself, Annulla and Default need no
        // valid value.
        const bool daVerificare = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason &&
                                  nuovo != bOk_ && nuovo != bAnnulla_ && nuovo != bDefault_;
        // Checked once the focus has settled: a message box or a focus taken back inside the change would
        // tangle it.
        if (daVerificare)
            QTimer::singleShot(0, this, [this, campo] {
                // The dialog may have been closed between the focus change and this delayed call,
                // and a closed dialog should not beep or show a message.
                if (!isVisible()) return;
                // The proxy address is not among these checks: it is examined by VerificaCampi,
                // when Ok is pressed.
                if (campo == tCarattereSost_) TCarattereSost_Verifica();
                if (campo == mLongitudine_) MCoordinata_Verifica(mLongitudine_, 1800);
                if (campo == mLatitudine_) MCoordinata_Verifica(mLatitudine_, 900);
            });
    }
    // The focus events are observed, not consumed: the field must still process them to show its
    // cursor.
    return QDialog::eventFilter(oggetto, evento);
}

// Moving the focus back makes another field lose it. The flag stops that loss from starting a
// check of its own; otherwise two fields with refused values could send the focus back and forth.
void FrmImpostazioni::RiprendiFuoco(QLineEdit* campo) {
    inVerifica_ = true;
    campo->setFocus(Qt::OtherFocusReason);
    SelezionaTesto(*campo);
    inVerifica_ = false;
}

// An empty field is accepted and means an empty setting. A refused character brings a message and
// then the focus back to the field.
bool FrmImpostazioni::TCarattereSost_Verifica() {
    const QString testo = tCarattereSost_->text();
    if (testo.isEmpty()) return true;
    const char16_t c = testo.at(0).unicode();
    // Accepts printable ASCII, 32 to 126, except the double quote and the ampersand: "_" is 95 and
    // passes, while "é" is 233 and is refused.
    if (c != u'"' && c != u'&' && c >= 32 && c <= 126) return true;
    // Opening the message box can move the focus, which must not start another check while this
    // one is running.
    inVerifica_ = true;
    AvvisaMessaggio(Cp1252AUtf8(TestiMsg[49]), TipoMessaggio::Esclamazione);
    inVerifica_ = false;
    RiprendiFuoco(tCarattereSost_);
    return false;
}

// The limit is in tenths of a degree, as Decimi returns them: with 1800, "180.0" is accepted and
// "180.1", read as 1801, is refused.
bool FrmImpostazioni::MCoordinata_Verifica(QLineEdit* campo, int massimo) {
    bool vuoto = false;
    auto decimi = Decimi(campo, vuoto);
    if (vuoto) {
        // A field left empty is completed with zero instead of being refused. The number of whole
        // digits has to match the field's mask, three for the longitude and two for the latitude.
        campo->setText(TestoCoordinata(0, campo == mLongitudine_ ? 3 : 2));
        return true;
    }
    // A field with positions left unfilled has no value: it is refused as a value out of range is.
    if (decimi && *decimi >= 0 && *decimi <= massimo) return true;
    Beep();
    RiprendiFuoco(campo);
    return false;
}

// A proxy written with a user name or a password is refused: they have fields of their own, the password a store
// of its own, while the address goes into the settings file as it stands. The message says that they are not taken
// and names the address to write, without them. Only the proxy in use is checked: its field is the one the user can
// mend.
bool FrmImpostazioni::TProxy_Verifica() {
    if (!oIntProxy_->isChecked()) return true;
    const std::string testo = tProxy_->text().toStdString();
    if (!ProxyConCredenziali(testo)) return true;
    QString messaggio = QString::fromStdString(LeggiIndirizzoProxy(testo).errore);
    // Needs a message with at least one character, so LeggiIndirizzoProxy must report an error for
    // each address that ProxyConCredenziali flags.
    messaggio[0] = messaggio[0].toUpper();
    inVerifica_ = true;
    AvvisaMessaggio(messaggio.toStdString(), TipoMessaggio::Esclamazione);
    inVerifica_ = false;
    RiprendiFuoco(tProxy_);
    return false;
}

// The chain stops at the first refused field, so the user gets one warning and the focus stays on
// the field it concerns. Empty coordinates become zero along the way.
bool FrmImpostazioni::VerificaCampi() {
    return TCarattereSost_Verifica() && MCoordinata_Verifica(mLongitudine_, 1800) &&
           MCoordinata_Verifica(mLatitudine_, 900) && TProxy_Verifica();
}

// ---- Buttons and swatches ----

void FrmImpostazioni::LabColoreElemento_Click(int i) {
    const QString titolo = Etichetta(306) + " - " + labColore_[i]->text();
    // Starts from the colour the swatch shows now, which may be an earlier choice not yet
    // confirmed with Ok.
    auto scelto = ScegliColore(this, titolo, Colore(colori_[static_cast<std::size_t>(i)]));
    // A cancelled dialog changes nothing: no colour, no redraw, Ok as it was.
    if (!scelto) return;
    ImpostaSwatch(i, Valore(*scelto));
    // Records the group, not the single colour: swatch 9 belongs to group 1, so Ok will redraw the
    // transponder rows.
    cambioColori_[static_cast<std::size_t>(VociColore[i].gruppo)] = true;
    AbilitaOk();
}

void FrmImpostazioni::BSettingsALi_Click() {
    RichiestaDialogoFile r;
    r.tipo = TipoDialogoFile::Apri;
    r.titolo = Cp1252AUtf8(TestiLabel[78]);
    r.filtro = "File .ini (*.ini)|*.ini|" + Cp1252AUtf8(TestiLabel[83]) + " (*.*)|*.*";
    r.fileDeveEsistere = true;
    // The starting path is the program's folder closed by a separator, with no file name after it.
    r.nomeFile = ConSeparatore(CartellaProgramma());
    const EsitoDialogoFile esito = MostraDialogoFile(r);
    if (esito.annullato) return;
    tSettingsALi_->setText(Utf8(NomeFileDaPercorso(esito.percorso)));
    // Choosing the name already in the field emits no textChanged, so Ok is enabled explicitly.
    AbilitaOk();
}

// Changes the controls alone, so Annulla still discards it. The position of the degrees, the proxy
// address, the user name and the password keep what they show.
void FrmImpostazioni::BDefault_Click() {
    cTipoListaDefault_->setCurrentIndex(0);
    for (std::size_t i = 0; i < cAssocia_.size(); ++i)
        cAssocia_[i]->setChecked(CaselleAssocia[i].predefinita);
    cSDXEsportaUnPIDAudio_->setChecked(false);
    cMantieniLayoutGB_->setChecked(false);
    cControllaCanaliDoppi_->setChecked(false);
    cSelezionaDecoderLista_->setChecked(true);
    tKoSTableColor_->setText(QStringLiteral("#d2d2d2"));
    tCarattereSost_->setText(QStringLiteral("_"));
    tSettingsALi_->setText(QStringLiteral("SettingsALi.ini"));
    oIntRegistro_->setChecked(true);
    cProxyUsaAutenticazione_->setChecked(false);
    RegoleConnessione();
    mLongitudine_->setText(TestoCoordinata(0, 3));
    mLatitudine_->setText(TestoCoordinata(0, 2));
    cEstOvest_->setCurrentIndex(0);
    cNordSud_->setCurrentIndex(0);
    cAggiornaCh_->setChecked(false);
    cAggiornaTp_->setChecked(false);
    cAggiornaSat_->setChecked(false);
    for (int i = 0; i < 16; ++i)
        ImpostaSwatch(i, ColoriPredefiniti[static_cast<std::size_t>(i)]);
    // ImpostaSwatch does not mark the groups, so they are marked here, all four, even where a
    // colour was already the default one.
    cambioColori_ = {true, true, true, true};
    AbilitaOk();
}

// Compares each box with the association as it is now and acts only on a difference: a ticked box
// whose extension is already associated causes no write.
void FrmImpostazioni::ApplicaAssociazioni() {
    std::string errori;
    for (std::size_t i = 0; i < cAssocia_.size(); ++i) {
        const std::string parola = CaselleAssocia[i].parolaScrittura;
        // Asked again rather than remembered from loading, since the association may have changed
        // while the dialog was open.
        const bool nostra = VerificaAssociazione(parola);
        // Stays as constructed when box and association agree, so the test further down counts on
        // a new EsitoAssociazione meaning success.
        EsitoAssociazione esito;
        std::string azione;
        if (cAssocia_[i]->isChecked() && !nostra) {
            esito = AssociaEstensione(parola);
            // Ends with the point of the extension, which is appended directly: "Associazione dei
            // file .qvs non riuscita: " and then the reason.
            azione = "Associazione dei file .";
        } else if (!cAssocia_[i]->isChecked() && nostra) {
            esito = RimuoviAssociazione(parola);
            azione = "Rimozione dell'associazione dei file .";
        }
        if (!esito.riuscita)
            errori += azione + CaselleAssocia[i].parolaVerifica + " non riuscita: " + esito.errore + "\n";
    }
    // One report for every extension that failed; the others are done all the same.
    if (!errori.empty()) {
        // Removes the line break after the last entry.
        errori.pop_back();
        AvvisaMessaggio(errori, TipoMessaggio::Critico);
    }
}

// Expects the new colours to be in ColoreElemento already. Only the groups marked in cambioColori_
// are redrawn, because a list can have many rows.
void FrmImpostazioni::RicoloraRighe() {
    const auto& m = Lista();
    // With no list open there are no rows to redraw; the colours have been stored all the same.
    if (!m.ListaAperta) return;
    auto& vista = ServiziVista();
    if (cambioColori_[0]) {
        for (int i = 0; i < m.NumCanali(); ++i)
            vista.AggiornaRigaCanale(static_cast<std::int16_t>(i));
        // The channels of a favourite group are refreshed along with the main channel rows when a
        // channel colour changes.
        vista.AggiornaCanaliPreferito();
    }
    if (cambioColori_[1])
        for (int i = 0; i < m.NumTransponder(); ++i)
            vista.AggiornaRigaTransponder(static_cast<std::int16_t>(i));
    if (cambioColori_[2])
        for (int s = 0; s < NumSlotSatelliti; ++s)
            vista.AggiornaRigaSatellite(static_cast<std::int16_t>(s));
    // A group's row takes the colour of a group with or without entries as it is drawn.
    if (cambioColori_[3])
        for (int j = 0; j < m.NumPreferiti(); ++j)
            vista.AggiornaRigaPreferito(static_cast<std::int16_t>(j));
}

// Nothing is written until all the checks pass. After that there is no way back: a failed file
// association is reported, but the remaining settings are stored and the dialog closes.
void FrmImpostazioni::BOk_Click() {
    // Enter presses Ok without leaving the field: the checks run here too, so no refused value is ever stored.
    if (!VerificaCampi()) return;
    // 1.
    if (cTipoListaDefault_->currentIndex() >= 0)
        TipoListaDefault = static_cast<std::int16_t>(cTipoListaDefault_->currentData().toInt());
    // 2.
    ApplicaAssociazioni();
    // 3-11.
    PosizioneGradi = static_cast<std::int16_t>(cGradiSat_->currentIndex());
    SDXEsportaUnPIDAudio = cSDXEsportaUnPIDAudio_->isChecked();
    MantieniLayoutGB = cMantieniLayoutGB_->isChecked();
    SelezionaDecoderLista = cSelezionaDecoderLista_->isChecked();
    ControllaCanaliDoppi = cControllaCanaliDoppi_->isChecked();
    // Stored in lower case whatever was typed: "#D2D2D2" becomes "#d2d2d2", the form Default uses.
    KoSTableColor = tKoSTableColor_->text().toLower().toStdString();
    // The check has let through plain ASCII or nothing, so the conversion loses no character.
    CarattereSost = Utf8ACp1252(tCarattereSost_->text().toStdString());
    SettingsALi = tSettingsALi_->text().toStdString();
    // The same numbers Form_Load reads: 2 for the proxy, 1 for a direct connection, 0 for the
    // system's own settings.
    TipoConnessione = oIntProxy_->isChecked() ? 2 : oIntDiretta_->isChecked() ? 1 : 0;
    // A proxy not in use keeps no user name or password either.
    Proxy = ProxySenzaCredenziali(tProxy_->text().toStdString());
    ProxyUsaAutenticazione = cProxyUsaAutenticazione_->isChecked();
    ProxyUserName = tProxyUserName_->text().toStdString();
    ProxyPassword = tProxyPassword_->text().toStdString();
    bool vuoto = false;
    // VerificaCampi has left both fields complete and in range, so the zero is a mere fallback,
    // and the largest value, 1800, fits 16 bits.
    Longitudine = static_cast<std::int16_t>(Decimi(mLongitudine_, vuoto).value_or(0));
    Latitudine = static_cast<std::int16_t>(Decimi(mLatitudine_, vuoto).value_or(0));
    LongEstOvest = cEstOvest_->currentIndex() != 0;
    LatNordSud = cNordSud_->currentIndex() != 0;
    AggiornaCh = cAggiornaCh_->isChecked();
    AggiornaTp = cAggiornaTp_->isChecked();
    AggiornaSat = cAggiornaSat_->isChecked();
    // Must come before RicoloraRighe, so that rows redrawn from the settings find the new colours.
    ColoreElemento = colori_;
    // 12-13.
    RicoloraRighe();
    accept();
}
