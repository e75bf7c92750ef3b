// Start-up, first activation and shut-down of the main window; the commands of the window itself (exit, another
// session, language menu); the status bar; the services the settings use to place the window.
#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/FrmSplash.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TipoFile.h"
#include "mainwindow/ComandiAppunti.h"
#include "mainwindow/ComandiEditing.h"
#include "mainwindow/ComandiSelezione.h"
#include "mainwindow/EventiViste.h"
#include "model/AiutiPercorso.h"
#include "model/CodiciLingua.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/finestre/Clessidra.h"
#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/finestre/TraduzioniQt.h"
#include "platform/qt/tasti/Applicazione.h"
#include "seriallink/qt/ComandiDecoder.h"
#include "webimport/DialogoWeb.h"

namespace {

QString Testo(const std::string& cp1252) {
    return QString::fromStdString(Cp1252AUtf8(cp1252));
}

// A tooltip shows its text literally: the access-key marks of the menu captions it shares ("&Nuova Lista") go,
// and a doubled "&&" stands for one "&".
QString SenzaTastoDiAccesso(const QString& testo) {
    QString pulito;
    pulito.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] == '&') {
            if (i + 1 < testo.size() && testo[i + 1] == '&') pulito += '&', ++i;
            continue;
        }
        pulito += testo[i];
    }
    return pulito;
}

} // namespace

FrmPrincipale::FrmPrincipale(const std::string& fileIni, QWidget* parent) : QMainWindow(parent) {
    // Without the application that begins an action of the user at every input, undo would lose the user's place.
    if (!Applicazione::InUso()) throw std::logic_error("the main window needs the program's own application object");
    setObjectName("FrmPrincipale");
    RichiediAzioneUtente(true);
    Form_Load(fileIni);
}

FrmPrincipale::~FrmPrincipale() {
    // The views are deleted after this, with the window's widgets: the moves of the focus they cause are not followed,
    // and the views' events (the focus coming to a group view as another goes) no longer reach the handlers that act
    // on this window, which is no longer whole.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete findChild<EventiViste*>("EventiViste", Qt::FindDirectChildrenOnly);
    RichiediAzioneUtente(false);
    ImpostaApplicaLingua({});
    if (&ServiziVista() == this) ImpostaServiziVista(nullptr);
}

void FrmPrincipale::Form_Load(const std::string& fileIni) {
    InstallaTabellaFormati();
    // 1-3.
    ImpostaTitolo(TitoloApplicazione);
    FileINI = fileIni.empty() ? PercorsoFileImpostazioni() : fileIni;
    Lista().ListaCorrente = VIS_CANALI;

    CreaToolbar();
    CreaMenu();
    CreaLayout();
    CreaTasti();
    SeguiFuocoPreferiti();
    auto* barra = statusBar();
    barra->setObjectName("StatusBar");
    for (const char* chiave : {"Elementi", "Selezionati", "Satellite"}) {
        auto* l = new QLabel;
        l->setObjectName(chiave);
        l->setTextFormat(Qt::PlainText); // it shows names of the list
        l->setMinimumWidth(160);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        barra->addWidget(l, std::string(chiave) == "Satellite" ? 1 : 0);
        pannelli_[chiave] = l;
    }
    CollegaRenderer();
    CollegaComandiPresenti();
    ImpostaServiziVista(this);
    ImpostaApplicaLingua([this] { ApplicaLingua(); });

    // 4-6. The columns were created with the views.
    DisponiPannelli(VIS_CANALI);
    SvuotaInfoCanale();
    SvuotaInfoTransponder();
    SvuotaInfoSatellite();
    // Views without a list open: no rows, and the favourite entries disabled as after closing.
    for (auto* v : viste_)
        v->Riempi(0);
    AbilitaVista(Vista::CanaliPre, false);
    bPreferitiMod_->setEnabled(false);
    bPreferitiCanc_->setEnabled(false);
    bPreferitiAdd_->setEnabled(gestori_.count("BPreferitiAdd") > 0);

    // 7-10.
    PrendiElencoLingue();
    CaricaTestiPredefiniti();
    ImpostaColoriPredefiniti();
    CaricaImpostazioni();
    CaricaTraduzioniQt(FileLingua);
    DimensionaPannelli();
    AggiungiFileRecente("");
    CaricaCodiciLingua();

    // 11-12.
    primaAttivazione_ = true;
    AggiornaContatori();
    AbilitaComandi();

    for (auto* v : viste_) {
        connect(v, &VistaLista::SelezioneCambiata, this, &FrmPrincipale::SelezioneUtente);
        connect(v, &VistaLista::CorrenteCambiata, this, &FrmPrincipale::SelezioneUtente);
    }
}

void FrmPrincipale::Form_Activate(const std::string& percorso) {
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    FrmSplash(this).exec();
    // The user starts in the channel view: the first key goes there, without a click.
    FuocoVista(Vista::Canali);
    if (percorso.empty()) return;
    // The file named on the command line is the user's first action.
    const AzioneUtente azione;
    ClessidraAttiva clessidra;
    // A path that names no file gets the message of a missing file from ApriLista, the open list as it was.
    ApriListaDiTipo(percorso, EsisteFile(percorso) ? TipoListaDaFile(percorso, true) : Lista().TipoListaAperta);
    AggiornaContatori();
    AbilitaComandi();
}

// After the user changed a selection or a current row: the entries of a newly chosen favourite group, the info
// panel, the counters and the command states. Coalesced, so that a command selecting many rows costs one refresh, and
// keys typed ahead cost one for them all: it is done when the event loop comes to it. What a command reads is done
// before every action of the user (CompletaAggiornamento); the rest no command reads: the panels are only shown, and
// each command's state is decided again where it is used (its key, its menu, its button).
void FrmPrincipale::SelezioneUtente() {
    if (aggiornamentoPendente_) return;
    aggiornamentoPendente_ = true;
    QTimer::singleShot(0, this, [this] { AggiornaDopoLaScelta(); });
}

void FrmPrincipale::AggiornaDopoLaScelta() {
    if (!aggiornamentoPendente_) return;
    CompletaAggiornamento();
    aggiornamentoPendente_ = false;
    statiPendenti_ = false;
    AggiornaInfo();
    AggiornaContatori();
    AbilitaComandi();
}

// What reads where the keyboard is, the counters and the command states, decided again once the event loop comes to
// it, as after a change of a selection: keys typed ahead that move the keyboard cost one refresh for them all. It only
// reads the list, so it may run wherever the event loop turns.
void FrmPrincipale::StatiDaRivedere() {
    if (statiPendenti_ || aggiornamentoPendente_) return;
    statiPendenti_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!statiPendenti_) return;
        statiPendenti_ = false;
        AggiornaContatori();
        AbilitaComandi();
    });
}

// A command acts on the rows its view shows: the entries view shows the group now current.
void FrmPrincipale::CompletaAggiornamento() {
    if (aggiornamentoPendente_ && !MostraLeVociDi(GruppoCorrente())) RiempiCanaliPreferito();
}

// ---- Shut-down ----

bool FrmPrincipale::Form_Unload() {
    const auto& m = Lista();
    if (m.ListaAperta && m.FlagModificata) {
        // A failed or cancelled save stops the exit as Cancel does: the changes are not lost silently.
        if (!DomandaSalvataggio()) return false;
    }
    Maximized = isMaximized();
    // Where the window manager shows the window now: Qt may not yet have told the user's last move.
    PrendiPosizione();
    SalvaImpostazioni();
    return true;
}

void FrmPrincipale::closeEvent(QCloseEvent* evento) {
    // A name being typed is a change the save question must know of, not one taken as the window goes.
    ListaVista(Vista::Canali)->ConfermaModificaEtichetta();
    if (!Form_Unload()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void FrmPrincipale::Mnu_Chiudi_Click() {
    close();
}

void FrmPrincipale::Mnu_NuovaApp_Click() {
    // A failure to start is not reported.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

// ---- Window placement ----

// The placement of the normal state as the settings keep it: the frame's top-left corner (what a move takes) and
// the inner size (what a resize takes): the user's last one (PrendiPosizione), or the settings' one while the window
// was never shown normal. It is never worked out anew from the normal geometry Qt keeps for a maximised window, which
// may never have been shown: that moved the window a little further at every session.
QRect FrmPrincipale::PosizioneNormale() const {
    return {static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Width), static_cast<int>(Height)};
}

IServiziVista::GeometriaFinestra FrmPrincipale::Geometria() const {
    // The window's own placement, which a placement the settings lack keeps; they are read before it is shown.
    GeometriaFinestra g;
    g.top = y();
    g.left = x();
    g.width = width();
    g.height = height();
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect libero = s->availableGeometry();
        g.larghezzaSchermo = libero.width();
        g.altezzaSchermo = libero.height();
        g.leftSchermo = libero.x();
        g.topSchermo = libero.y();
    }
    return g;
}

void FrmPrincipale::ImpostaGeometria(const GeometriaFinestra& g) {
    if (g.width > 0 && g.height > 0) resize(static_cast<int>(g.width), static_cast<int>(g.height));
    move(static_cast<int>(g.left), static_cast<int>(g.top));
    // The frame the placement was stored with comes with it; -1 stands for a size or side not stored.
    const bool conCornice = LarghezzaCornice >= 0 && AltezzaCornice >= 0;
    const bool conLati = SinistraCornice >= 0 && SopraCornice >= 0;
    RicordaCornice(*this, conCornice ? QSize(LarghezzaCornice, AltezzaCornice) : QSize(),
                   conLati ? std::optional(QPoint(SinistraCornice, SopraCornice)) : std::nullopt);
}

void FrmPrincipale::MassimizzaFinestra() {
    setWindowState(windowState() | Qt::WindowMaximized);
}

// ---- Recent files ----

void FrmPrincipale::ImpostaVoceFileRecente(int numero, const std::string& caption, bool visibile) {
    if (numero < 1 || numero > NumFileRecenti) return;
    // The caption is an access key and a file name: file-system text, not a language text.
    const QString testo = QFile::decodeName(QByteArray::fromStdString(caption));
    QAction* voce = azioni_.at("Mnu_FileRecenti(" + std::to_string(numero) + ")");
    voce->setText(testo);
    voce->setVisible(visibile);
    QAction* tendina = vociPulsanti_.at("FileRecente0" + std::to_string(numero));
    tendina->setText(testo);
    tendina->setVisible(visibile);
    // The Open button offers its drop-down arrow only while there is a recent file to choose.
    bool conVoci = false;
    for (int i = 1; i <= NumFileRecenti; ++i)
        conVoci = conVoci || vociPulsanti_.at("FileRecente0" + std::to_string(i))->isVisible();
    // Without one the button has no menu, so no arrow that would open an empty one.
    QAction* apri = pulsanti_.at("ApriLista");
    QMenu* menu = conVoci ? menuRecenti_ : nullptr;
    if (apri->menu() != menu) {
        apri->setMenu(menu);
        if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(apri))) {
            // A split button draws its arrow even without a menu.
            b->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
            b->updateGeometry(); // the arrow takes room of its own
        }
    }
}

void FrmPrincipale::MostraSeparatoreFileRecenti() {
    Mostra("Mnu_Separator07", true);
}

// ---- Language menu ----

void FrmPrincipale::PrendiElencoLingue() {
    for (int i = 1; i < 10; ++i)
        Mostra("Mnu_Lingua(" + std::to_string(i) + ")", false);
    ElencoLingue.assign(1, std::string());
    QDir cartella(QString::fromStdString(ConSeparatore(CartellaProgramma()) + "Lang"));
    const QStringList file = cartella.entryList({"*.ini"}, QDir::Files, QDir::Unsorted);
    for (int i = 0; i < file.size() && i < 10; ++i) {
        if (static_cast<int>(ElencoLingue.size()) <= i) ElencoLingue.resize(static_cast<std::size_t>(i) + 1);
        ElencoLingue[static_cast<std::size_t>(i)] = cartella.filePath(file[i]).toStdString();
        QAction* voce = azioni_.at("Mnu_Lingua(" + std::to_string(i) + ")");
        voce->setText(QFileInfo(file[i]).completeBaseName());
        voce->setVisible(true);
    }
}

// The language menu marks the entry of the language file in use; none when that file is not in the menu.
void FrmPrincipale::SegnaLinguaCorrente() {
    const QFileInfo inUso(QString::fromStdString(FileLingua));
    for (int i = 0; i < 10; ++i) {
        QAction* voce = azioni_.at("Mnu_Lingua(" + std::to_string(i) + ")");
        voce->setCheckable(true);
        voce->setChecked(i < static_cast<int>(ElencoLingue.size()) && !FileLingua.empty() &&
                         QFileInfo(QString::fromStdString(ElencoLingue[static_cast<std::size_t>(i)])) == inUso);
    }
}

void FrmPrincipale::Mnu_Lingua_Click(int indice) {
    if (indice < 0 || indice >= static_cast<int>(ElencoLingue.size())) return;
    FileLingua = ElencoLingue[static_cast<std::size_t>(indice)];
    CaricaLingua();
}

void FrmPrincipale::ApplicaLingua() {
    CaricaTraduzioniQt(FileLingua);
    SegnaLinguaCorrente();
    DimensionaPannelli();
    // The status bar's counters speak the new language at once.
    AggiornaContatori();
    for (const auto& t : TestiFinestraPrincipale()) {
        const QString testo = Testo(t.testo);
        switch (t.proprieta) {
        case ProprietaTesto::Caption: {
            std::string nome = t.controllo;
            if (t.indice >= 0) nome += '(' + std::to_string(t.indice) + ')';
            if (auto e = etichette_.find(nome); e != etichette_.end())
                e->second->setText(testo);
            else if (auto c = caselle_.find(nome); c != caselle_.end())
                c->second->setText(testo);
            else if (QAction* a = Azione(nome))
                a->setText(testo);
            break;
        }
        case ProprietaTesto::Tooltip:
            if (auto p = pulsanti_.find(t.chiave); p != pulsanti_.end()) {
                const QString suggerimento = SenzaTastoDiAccesso(testo);
                p->second->setToolTip(suggerimento);
                // The buttons without a picture show their text.
                if (p->second->icon().isNull()) p->second->setText(QString(suggerimento).replace('&', "&&"));
            }
            break;
        case ProprietaTesto::VoceTendina:
            if (auto v = vociPulsanti_.find(t.chiave); v != vociPulsanti_.end()) v->second->setText(testo);
            break;
        case ProprietaTesto::TestoColonna:
            for (auto* v : viste_)
                if (v->objectName().toStdString() == t.controllo) v->ImpostaIntestazione(t.indice, testo);
            break;
        }
    }
}

// ---- Commands present in this build ----

void FrmPrincipale::CollegaComandiPresenti() {
    RegistraComando("Mnu_NuovaLista", [] { Mnu_NuovaLista_Click(); });
    RegistraComando("Mnu_ApriLista", [] { Mnu_ApriLista_Click(); });
    RegistraComando("Mnu_SalvaLista", [] { Mnu_SalvaLista_Click(); });
    RegistraComando("Mnu_SalvaListaCome", [] { Mnu_SalvaListaCome_Click(); });
    RegistraComando("Mnu_ChiudiLista", [] { Mnu_ChiudiLista_Click(); });
    RegistraComando("Mnu_Importa", [this] { Mnu_Importa_Click(); });
    RegistraComando("Mnu_Esporta", [this] { Mnu_Esporta_Click(); });
    RegistraComando("Mnu_CommDownload", [this] { Mnu_CommDownload_Click(this); });
    RegistraComando("Mnu_CommUpload", [this] { Mnu_CommUpload_Click(this); });
    for (int i = 1; i <= NumFileRecenti; ++i)
        RegistraComando("Mnu_FileRecenti(" + std::to_string(i) + ")", [i] { Mnu_FileRecenti_Click(i); });
    RegistraComando("Mnu_NuovaApp", [this] { Mnu_NuovaApp_Click(); });
    RegistraComando("Mnu_Chiudi", [this] { Mnu_Chiudi_Click(); });
    RegistraComando("Mnu_VisCanali", [this] { Mnu_VisCanali_Click(); });
    RegistraComando("Mnu_VisTransponder", [this] { Mnu_VisTransponder_Click(); });
    RegistraComando("Mnu_VisSatelliti", [this] { Mnu_VisSatelliti_Click(); });
    RegistraComando("Mnu_VisPreferiti", [this] { Mnu_VisPreferiti_Click(); });
    for (int i = 0; i < 10; ++i)
        RegistraComando("Mnu_Lingua(" + std::to_string(i) + ")", [this, i] { Mnu_Lingua_Click(i); });
    RegistraComando("Mnu_Impostazioni", [this] { Mnu_Impostazioni_Click(); });
    RegistraComando("Mnu_Info", [this] { Mnu_Info_Click(); });
    CollegaComandiAppunti(*this);
    CollegaComandiSelezione(*this);
    InstallaDialogoImportaWeb(this);
    CollegaComandiEditing(*this);
}

QLabel* FrmPrincipale::EtichettaInfo(const std::string& nome) const {
    auto e = etichette_.find(nome);
    return e == etichette_.end() ? nullptr : e->second;
}

QCheckBox* FrmPrincipale::CasellaInfo(const std::string& nome) const {
    auto c = caselle_.find(nome);
    return c == caselle_.end() ? nullptr : c->second;
}
