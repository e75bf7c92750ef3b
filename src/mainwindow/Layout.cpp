// The frames of the four views, the info column and the list views' columns; which frames and info panels each
// view shows; what a resize does.
#include <algorithm>

#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/IconeViste.h"
#include "mainwindow/PostoNormalePerso.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/qt/x11/CorniceGestore.h"
#include "platform/qt/x11/PosizioneChiesta.h"
#include "platform/qt/x11/PostoMostrato.h"

namespace {

struct DefColonna {
    const char* intestazione;
    double frazione;
    bool centrata;
    const char* campione; // the widest text the column shows, or "" for a name that may be cut
};

// The fractions are the columns' shares of the view's width; a column showing a fixed kind of text is kept wide
// enough for its longest one.
constexpr DefColonna ColonneSatelliti[] = {
    {"N.", 0.05, false, ""},
    {"Nome", 0.27, false, ""},
    {"Gradi", 0.075, true, "000.0\u00B0W"},
    {"LNB", 0.065, true, "Single"},
    {"Freq. Low", 0.08, true, "11475"},
    {"Freq. High", 0.08, true, "10750"},
    {"Alim.", 0.075, true, "On (Auto)"},
    {"Switch", 0.065, true, "1.0/1.1"},
    {"Port", 0.045, true, "4/16"},
    {"DiSEqC", 0.065, true, "1.2/Usals"},
    {"ID", 0.04, true, "255"},
    {"Skew", 0.055, true, "Si"},
};

constexpr DefColonna ColonneCanaliPre[] = {
    {"N.", 0.06, false, "000"},    {"N.Canale", 0.074, false, "0000"}, {"Nome", 0.16, false, ""},
    {"SID", 0.065, true, "00000"}, {"VPid", 0.06, true, "0000"},       {"APid", 0.06, true, "00000 (0)"},
    {"Cod.", 0.05, true, "Si"},    {"N.", 0.055, true, "0000"},        {"Transp.", 0.08, true, "0000 (0 MHz)"},
    {"Provider", 0.1, false, ""},  {"N.", 0.05, true, "00"},           {"Satellite", 0.16, false, ""},
};

template <std::size_t N> void AggiungiColonne(VistaLista* v, const DefColonna (&colonne)[N]) {
    for (const auto& c : colonne)
        v->AggiungiColonna(QString::fromUtf8(c.intestazione), c.frazione, c.centrata ? Qt::AlignHCenter : Qt::AlignLeft,
                           QString::fromUtf8(c.campione));
}

} // namespace

// The channel items flow in columns as wide as the longest row text ("32767 - " and the longest name), as a list
// view in list mode lays them out, so that no name is cut; a name's length is known without measuring every row.
void FrmPrincipale::AdattaLarghezzaCanali(std::size_t nomePiuLungo) {
    auto* v = ListaVista(Vista::Canali);
    const QFontMetrics fm(v->font());
    const int cifre = fm.horizontalAdvance(QStringLiteral("00000 - "));
    const int nome = fm.averageCharWidth() * static_cast<int>(std::clamp<std::size_t>(nomePiuLungo, 20, 60)) * 11 / 10;
    v->ImpostaLarghezzaElementi(cifre + nome + 44); // check box, icon and margins
}

QWidget* FrmPrincipale::CreaFrameVista(VistaLista* vista) {
    auto* frame = new QWidget;
    auto* l = new QVBoxLayout(frame);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(vista);
    return frame;
}

void FrmPrincipale::CreaLayout() {
    viste_[static_cast<int>(Vista::Canali)] = new VistaLista(ModoVista::Elenco);
    viste_[static_cast<int>(Vista::Transponder)] = new VistaLista(ModoVista::Elenco);
    viste_[static_cast<int>(Vista::Satelliti)] = new VistaLista(ModoVista::Dettagli);
    viste_[static_cast<int>(Vista::Preferiti)] = new VistaLista(ModoVista::Dettagli);
    viste_[static_cast<int>(Vista::CanaliPre)] = new VistaLista(ModoVista::Dettagli);
    const char* nomi[] = {"ListaCanali", "ListaTransponder", "ListaSatelliti", "ListaPreferiti", "ListaCanaliPre"};
    for (int i = 0; i < NumViste; ++i)
        viste_[i]->setObjectName(nomi[i]);

    const int carattere = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Satelliti})
        ListaVista(v)->ImpostaIcone(&IconeSatelliti());
    ListaVista(Vista::Canali)->MostraCaselle(true);
    AdattaLarghezzaCanali(0);
    // The entries are refilled at every change of group, at each key of a burst in the groups view.
    ListaVista(Vista::CanaliPre)->AdattaDopoIlRiempimento(true);
    ListaVista(Vista::Transponder)->ImpostaLarghezzaElementi(carattere * 26 + 24);

    auto* centro = new QWidget;
    auto* riga = new QHBoxLayout(centro);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);

    // The info column scrolls when the window is too low for the three panels.
    auto* scorrimento = new QScrollArea;
    scorrimento->setObjectName("FrameInfo");
    scorrimento->setWidgetResizable(true);
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorrimento->setFrameShape(QFrame::NoFrame);
    auto* info = new QWidget;
    // A slightly smaller face keeps the three panels of the channels view on screen together.
    QFont piccolo = info->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.9);
    info->setFont(piccolo);
    CreaPannelliInfo(info);
    scorrimento->setWidget(info);
    scorrimento->setFixedWidth(info->sizeHint().width() + 16);
    frameInfo_ = scorrimento;
    riga->addWidget(frameInfo_);

    const char* frame[] = {"FrameCanali", "FrameTransponder", "FrameSatelliti"};
    for (int i = 0; i < 3; ++i) {
        frameViste_[i] = CreaFrameVista(viste_[i]);
        frameViste_[i]->setObjectName(frame[i]);
        riga->addWidget(frameViste_[i], 1);
    }

    // The favourites view: the group list with its buttons at the left, the entries of the group at the right.
    auto* preferiti = new QWidget;
    preferiti->setObjectName("FramePreferiti");
    auto* rp = new QHBoxLayout(preferiti);
    rp->setContentsMargins(4, 2, 4, 2);
    frameInfoPre_ = new QWidget;
    frameInfoPre_->setObjectName("FrameInfoPre");
    frameInfoPre_->setFixedWidth(frameInfo_->width());
    auto* colonna = new QVBoxLayout(frameInfoPre_);
    colonna->setContentsMargins(0, 0, 0, 0);
    auto* label30 = new QLabel(QStringLiteral("Preferiti"));
    label30->setObjectName("Label30");
    label30->setTextFormat(Qt::PlainText);
    etichette_["Label30"] = label30;
    colonna->addWidget(label30);
    colonna->addWidget(ListaVista(Vista::Preferiti), 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    auto crea = [&](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo));
        b->setObjectName(nome);
        b->setFixedSize(24, 24);
        pulsanti->addWidget(b);
        return b;
    };
    bPreferitiAdd_ = crea("BPreferitiAdd", "+");
    bPreferitiMod_ = crea("BPreferitiMod", "...");
    bPreferitiCanc_ = crea("BPreferitiCanc", "-");
    pulsanti->addStretch();
    colonna->addLayout(pulsanti);
    rp->addWidget(frameInfoPre_);
    rp->addWidget(ListaVista(Vista::CanaliPre), 1);
    frameViste_[3] = preferiti;
    riga->addWidget(preferiti, 1);

    setCentralWidget(centro);
    // Room for the twelve columns of the report views, on a screen that has it; a stored placement overrides it.
    QSize iniziale(1200, 780);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        iniziale = iniziale.boundedTo(s->availableGeometry().size() * 0.95);
    resize(iniziale);
    CreaColonne();
}

void FrmPrincipale::CreaColonne() {
    AggiungiColonne(ListaVista(Vista::Satelliti), ColonneSatelliti);
    // The group list's width is fixed by its frame, so its one column keeps its width once the list is laid out.
    ListaVista(Vista::Preferiti)->AggiungiColonna(QStringLiteral("Preferiti"), 0.95, Qt::AlignLeft);
    AggiungiColonne(ListaVista(Vista::CanaliPre), ColonneCanaliPre);
    for (auto* v : viste_)
        v->AdattaColonne();
}

void FrmPrincipale::DisponiPannelli(int vista) {
    for (int i = 0; i < 4; ++i)
        frameViste_[i]->setVisible(i == vista - 1);
    frameInfo_->setVisible(vista != VIS_PREFERITI);
    switch (vista) {
    case VIS_CANALI:
        frameInfoCh_->show();
        frameInfoTr_->show();
        frameInfoSa_->show();
        for (auto* w : righeTrEstese_)
            w->hide();
        for (auto* w : righeDrift_)
            w->hide();
        break;
    case VIS_TRANSPONDER:
        frameInfoCh_->hide();
        frameInfoTr_->show();
        frameInfoSa_->show();
        for (auto* w : righeTrEstese_)
            w->show();
        for (auto* w : righeDrift_)
            w->show();
        break;
    case VIS_SATELLITI:
        frameInfoCh_->hide();
        frameInfoTr_->hide();
        frameInfoSa_->show();
        break;
    default:
        break;
    }
}

void FrmPrincipale::Form_Resize() {
    // The layouts size the frames; the columns of the report views follow the new widths.
    switch (Lista().ListaCorrente) {
    case VIS_SATELLITI:
        ListaVista(Vista::Satelliti)->AdattaColonne();
        break;
    case VIS_PREFERITI:
        ListaVista(Vista::CanaliPre)->AdattaColonne();
        break;
    default:
        break;
    }
    RicordaPosizione();
}

// The placement is looked at once the window system has told all of a change: a window manager that maximises the
// window may tell its new place and size before its new state, and neither is the user's.
void FrmPrincipale::RicordaPosizione() {
    if (posizionePendente_) return;
    posizionePendente_ = true;
    QTimer::singleShot(0, this, [this] {
        posizionePendente_ = false;
        GuardaPosizione();
    });
}

// A change of state is looked at as a move is: a window manager may bring the window back from maximised without
// moving it or changing its size.
void FrmPrincipale::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) RicordaPosizione();
}

// Where the window manager shows the window once it has told all of a change: the normal place it lost is given back
// to it, once; otherwise what it shows is taken.
void FrmPrincipale::GuardaPosizione() {
    if (const auto mostrato = PostoMostratoDi(*this); mostrato && PostoPerso(*mostrato)) {
        corniceIngrandita_.reset();
        TornaAllaPosizioneNormale();
        return;
    }
    PrendiPosizione();
}

// The one place the user's normal placement is written: where the window manager shows the normal window, whether its
// frame covers the room or not, with the frame drawn around it; from a window shown maximised, in either direction or
// both, or full screen, the frame it has then, which a window manager that lost the normal place gives back.
// Nothing while the window is minimised or not shown framed.
void FrmPrincipale::PrendiPosizione() {
    const auto mostrato = PostoMostratoDi(*this);
    if (!mostrato || isMinimized()) return;
    if (Ingrandita()) {
        corniceIngrandita_ = mostrato->cornice;
        return;
    }
    if (PostoPerso(*mostrato)) return;
    corniceIngrandita_.reset();
    postoVisto_ = true;
    Top = mostrato->posto.y();
    Left = mostrato->posto.x();
    Width = mostrato->posto.width();
    Height = mostrato->posto.height();
    if (const auto& lati = mostrato->lati) {
        LarghezzaCornice = lati->left() + lati->right();
        AltezzaCornice = lati->top() + lati->bottom();
        SinistraCornice = lati->left();
        SopraCornice = lati->top();
    }
}

// Whether the window manager brought the window back from maximised without its normal place (PostoNormalePerso.h).
bool FrmPrincipale::PostoPerso(const PostoMostrato& mostrato) const {
    const QScreen* schermo = screen();
    VistaDelPosto vista;
    vista.postoVisto = postoVisto_;
    vista.corniceIngrandita = corniceIngrandita_;
    vista.cornice = mostrato.cornice;
    if (schermo) vista.stanza = schermo->availableGeometry();
    vista.ridotta = isMinimized();
    vista.ingrandita = Ingrandita();
    vista.posto = mostrato.posto;
    vista.normale = PosizioneNormale();
    return PostoNormalePerso(vista);
}

// Whether the window is maximised, in either direction or both, or full screen: as Qt knows it, or as the window
// manager tells it on the X server, which may tell the state after the size.
bool FrmPrincipale::Ingrandita() const {
    return isMaximized() || isFullScreen() || IngranditaDalGestore(*this);
}

// The user's restore is taken to the end, to the normal placement the window had, so that it comes back where it was
// before it was maximised and is written back there.
void FrmPrincipale::TornaAllaPosizioneNormale() {
    ChiediPosizione(*this, PosizioneNormale());
}

void FrmPrincipale::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    Form_Resize();
}

void FrmPrincipale::moveEvent(QMoveEvent* evento) {
    QMainWindow::moveEvent(evento);
    RicordaPosizione();
}
