// The frames of the four views, the info column and the list views' columns; which frames and info panels each
// view shows; what a resize does.
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/IconeViste.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"

namespace {

struct DefColonna {
    const char* intestazione;
    double frazione;
    bool centrata;
};

constexpr DefColonna ColonneSatelliti[] = {
    {"N.", 0.05, false},     {"Nome", 0.27, false},   {"Gradi", 0.075, true}, {"LNB", 0.065, true},
    {"Freq. Low", 0.08, true}, {"Freq. High", 0.08, true}, {"Alim.", 0.075, true}, {"Switch", 0.065, true},
    {"Port", 0.045, true},   {"DiSEqC", 0.065, true}, {"ID", 0.04, true},     {"Skew", 0.055, true},
};

constexpr DefColonna ColonneCanaliPre[] = {
    {"N.", 0.06, false},     {"N.Canale", 0.074, false}, {"Nome", 0.16, false}, {"SID", 0.065, true},
    {"VPid", 0.06, true},    {"APid", 0.06, true},       {"Cod.", 0.05, true},  {"N.", 0.055, true},
    {"Transp.", 0.08, true}, {"Provider", 0.1, false},   {"N.", 0.05, true},    {"Satellite", 0.16, false},
};

template <std::size_t N> void AggiungiColonne(VistaLista* v, const DefColonna (&colonne)[N]) {
    for (const auto& c : colonne)
        v->AggiungiColonna(QString::fromUtf8(c.intestazione), c.frazione, c.centrata ? Qt::AlignHCenter : Qt::AlignLeft);
}

} // namespace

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
    for (int i = 0; i < NumViste; ++i) viste_[i]->setObjectName(nomi[i]);

    const int carattere = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Satelliti}) ListaVista(v)->ImpostaIcone(&IconeSatelliti());
    ListaVista(Vista::Canali)->MostraCaselle(true);
    ListaVista(Vista::Canali)->ImpostaLarghezzaElementi(carattere * 30 + 44);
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
    resize(1000, 720);
    CreaColonne();
}

void FrmPrincipale::CreaColonne() {
    AggiungiColonne(ListaVista(Vista::Satelliti), ColonneSatelliti);
    // The group list's width is fixed by its frame, so its one column keeps the width it gets when the window is
    // first laid out.
    ListaVista(Vista::Preferiti)->AggiungiColonna(QStringLiteral("Preferiti"), 0.95, Qt::AlignLeft);
    AggiungiColonne(ListaVista(Vista::CanaliPre), ColonneCanaliPre);
    for (auto* v : viste_) v->AdattaColonne();
}

void FrmPrincipale::DisponiPannelli(int vista) {
    for (int i = 0; i < 4; ++i) frameViste_[i]->setVisible(i == vista - 1);
    frameInfo_->setVisible(vista != VIS_PREFERITI);
    switch (vista) {
    case VIS_CANALI:
        frameInfoCh_->show();
        frameInfoTr_->show();
        frameInfoSa_->show();
        for (auto* w : righeTrEstese_) w->hide();
        for (auto* w : righeDrift_) w->hide();
        break;
    case VIS_TRANSPONDER:
        frameInfoCh_->hide();
        frameInfoTr_->show();
        frameInfoSa_->show();
        for (auto* w : righeTrEstese_) w->show();
        for (auto* w : righeDrift_) w->show();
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
    case VIS_SATELLITI: ListaVista(Vista::Satelliti)->AdattaColonne(); break;
    case VIS_PREFERITI: ListaVista(Vista::CanaliPre)->AdattaColonne(); break;
    default: break;
    }
    RicordaPosizione();
}

void FrmPrincipale::RicordaPosizione() {
    if (isMinimized() || isMaximized() || isFullScreen() || !isVisible()) return;
    Top = y();
    Left = x();
    Width = width();
    Height = height();
}

void FrmPrincipale::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    Form_Resize();
}

void FrmPrincipale::moveEvent(QMoveEvent* evento) {
    QMainWindow::moveEvent(evento);
    RicordaPosizione();
}
