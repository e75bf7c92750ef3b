// The menu bar, the toolbar and the window keys: building them, the rules that set the items' states when a menu
// drops down, the view switches, and the dispatch of items, buttons and keys to the commands' handlers.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <optional>

#include "clipboard/CorniceAppunti.h"
#include "mainwindow/CombinazioneTasto.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/AlberoMenu.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Clessidra.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/appunti/IncollaNeiCampi.h"

namespace {

QString Etichetta(int indice) {
    return QString::fromStdString(Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]));
}

struct PulsanteBarra {
    const char* chiave;       // nullptr: a separator
    const char* suggerimento; // built-in tooltip
    int etichetta;            // TestiLabel of the tooltip; -2 for "Elimina Selezionati" (37, a space, 38)
    const char* comando;      // the menu item whose handler the button runs
    QStyle::StandardPixmap icona;
    bool conIcona;
};

const PulsanteBarra Pulsanti[] = {
    {"NuovaLista", "Nuova Lista", 20, "Mnu_NuovaLista", QStyle::SP_FileIcon, true},
    {"ApriLista", "Apri Lista", 21, "Mnu_ApriLista", QStyle::SP_DialogOpenButton, true},
    {"SalvaLista", "Salva Lista", 22, "Mnu_SalvaLista", QStyle::SP_DialogSaveButton, true},
    {nullptr, nullptr, 0, nullptr, QStyle::SP_CustomBase, false},
    {"Taglia", "Taglia", 33, "Mnu_Taglia", QStyle::SP_CustomBase, false},
    {"Copia", "Copia", 34, "Mnu_Copia", QStyle::SP_CustomBase, false},
    {"Incolla", "Incolla", 35, "Mnu_Incolla", QStyle::SP_CustomBase, false},
    {"Elimina", "Elimina Selezionati", -2, "Mnu_EliminaSelezionati", QStyle::SP_TrashIcon, true},
    {"Trova", "Trova", 56, "Mnu_Trova", QStyle::SP_FileDialogContentsView, true},
    {nullptr, nullptr, 0, nullptr, QStyle::SP_CustomBase, false},
    {"Undo", "Annulla", 28, "Mnu_Undo", QStyle::SP_ArrowBack, true},
    {"Redo", "Ripristina", 29, "Mnu_Redo", QStyle::SP_ArrowForward, true},
    {nullptr, nullptr, 0, nullptr, QStyle::SP_CustomBase, false},
    {"DataLista", "Data Lista", 26, "Mnu_ModificaData", QStyle::SP_CustomBase, false},
    {nullptr, nullptr, 0, nullptr, QStyle::SP_CustomBase, false},
    {"Canali", "Canali", 1, "Mnu_VisCanali", QStyle::SP_CustomBase, false},
    {"Transponder", "Transponder", 2, "Mnu_VisTransponder", QStyle::SP_CustomBase, false},
    {"Satelliti", "Satelliti", 4, "Mnu_VisSatelliti", QStyle::SP_CustomBase, false},
    {"Preferiti", "Preferiti", 6, "Mnu_VisPreferiti", QStyle::SP_CustomBase, false},
    {nullptr, nullptr, 0, nullptr, QStyle::SP_CustomBase, false},
    {"DownloadDecoder", "Ricevi Lista dal Decoder", 242, "Mnu_CommDownload", QStyle::SP_ArrowDown, true},
    {"UploadDecoder", "Invia Lista al Decoder", 243, "Mnu_CommUpload", QStyle::SP_ArrowUp, true},
};

// The items that the Edit menu's reset hides: every select item of a single view, every sort item but the first,
// and the satellite-only name fix.
const char* const SelezioniCanali[] = {
    "Mnu_SelezionaChSatellite", "Mnu_SelezionaChTransponder", "Mnu_SelezionaChPreferiti", "Mnu_SelezionaChTv",
    "Mnu_SelezionaChRadio",     "Mnu_SelezionaChDati",        "Mnu_SelezionaChHD",        "Mnu_SelezionaChDTT",
    "Mnu_SelezionaChFta",       "Mnu_SelezionaChConProv",     "Mnu_SelezionaChSenzaProv", "Mnu_SelezionaChTuner01",
    "Mnu_SelezionaChTuner02"};
const char* const SelezioniTransponder[] = {"Mnu_SelezionaTrCanali",    "Mnu_SelezionaTrSatellite",
                                            "Mnu_SelezionaTrConCanali", "Mnu_SelezionaTrSenzaCanali",
                                            "Mnu_SelezionaTrHD",        "Mnu_SelezionaTrDTT"};
const char* const SelezioniSatelliti[] = {"Mnu_SelezionaSaCanali", "Mnu_SelezionaSaTransponder"};
const char* const OrdinaCanali[] = {
    "Mnu_OrdinaChNome",          "Mnu_OrdinaChSatelliteFreqNome", "Mnu_OrdinaChSatelliteFreqSID",
    "Mnu_OrdinaChSatelliteNome", "Mnu_OrdinaChTransponderFreq",   "Mnu_OrdinaChTransponderNum"};
const char* const OrdinaTransponder[] = {"Mnu_OrdinaTrFrequenza", "Mnu_OrdinaTrPolaritaFr", "Mnu_OrdinaTrPolaritaSat",
                                         "Mnu_OrdinaTrSatellite"};
const char* const OrdinaSatelliti[] = {"Mnu_OrdinaSatGradi", "Mnu_OrdinaSatNome", "Mnu_OrdinaSatArco"};
const char* const OrdinaPreferiti[] = {
    "Mnu_OrdinaPreNome",          "Mnu_OrdinaPreSatelliteFreqNome", "Mnu_OrdinaPreSatelliteFreqSID",
    "Mnu_OrdinaPreSatelliteNome", "Mnu_OrdinaPreTransponderFreq",   "Mnu_OrdinaPreTransponderNum"};

const char* const VociVista[] = {"Mnu_VisCanali", "Mnu_VisTransponder", "Mnu_VisSatelliti", "Mnu_VisPreferiti"};
const char* const PulsantiVista[] = {"Canali", "Transponder", "Satelliti", "Preferiti"};

} // namespace

// ---- Building ----

QAction* FrmPrincipale::NuovaAzione(QMenu* menu, const std::string& nome, const QString& testo,
                                    const QKeySequence& tasto) {
    auto* a = menu->addAction(testo);
    a->setObjectName(QString::fromStdString(nome));
    if (!tasto.isEmpty()) {
        a->setShortcuts(TastiDellaVoce(tasto));
        vociDelTasto_.emplace(tasto[0].toCombined(), a);
    }
    connect(a, &QAction::triggered, this, [this, nome] { EseguiDaMenu(nome); });
    azioni_[nome] = a;
    return a;
}

QMenu* FrmPrincipale::NuovoMenu(QMenu* padre, const std::string& nome, const QString& testo) {
    QMenu* m = padre ? padre->addMenu(testo) : menuBar()->addMenu(testo);
    m->setObjectName(QString::fromStdString(nome));
    m->menuAction()->setObjectName(QString::fromStdString(nome));
    menu_[nome] = m;
    azioni_[nome] = m->menuAction();
    return m;
}

void FrmPrincipale::CreaMenu() {
    QMenu* livelli[4] = {};
    std::string superiore;
    for (int i = 0; i < NumVociMenu; ++i) {
        const VoceMenu& v = AlberoMenu[i];
        const QString testo = QString::fromUtf8(v.testo ? v.testo : "");
        QMenu* padre = v.livello > 0 ? livelli[v.livello - 1] : nullptr;
        if (v.livello == 0) superiore = v.nome;
        if (v.sottomenu) {
            livelli[v.livello] = NuovoMenu(padre, v.nome, testo);
            if (v.livello == 0) {
                const std::string nome = v.nome;
                connect(livelli[0], &QMenu::aboutToShow, this, [this, nome] { ApplicaRegoleMenu(nome); });
            }
        } else if (!v.testo) {
            QAction* s = padre->addSeparator();
            s->setObjectName(v.nome);
            azioni_[v.nome] = s;
        } else {
            NuovaAzione(padre, v.nome, testo, v.tasto ? QKeySequence(QString::fromUtf8(v.tasto)) : QKeySequence());
        }
        menuSuperiore_[v.nome] = superiore;
    }
    // The view items carry the check mark of the current view.
    auto* gruppo = new QActionGroup(this);
    for (const char* n : VociVista) {
        azioni_.at(n)->setCheckable(true);
        gruppo->addAction(azioni_.at(n));
    }
    azioni_.at("Mnu_VisCanali")->setChecked(true);
    Mostra("Mnu_Separator07", false);
    for (int i = 1; i <= 4; ++i)
        Mostra("Mnu_FileRecenti(" + std::to_string(i) + ")", false);
}

void FrmPrincipale::CreaToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    gruppoViste_ = new QActionGroup(this);
    for (const auto& p : Pulsanti) {
        if (!p.chiave) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = p.conIcona ? toolbar_->addAction(style()->standardIcon(p.icona), QString::fromUtf8(p.suggerimento))
                                : toolbar_->addAction(QString::fromUtf8(p.suggerimento));
        a->setObjectName(p.chiave);
        a->setEnabled(false); // until its command is connected
        a->setData(QString::fromUtf8(p.comando));
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
            b->setToolButtonStyle(p.conIcona ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        const std::string chiave = p.chiave;
        connect(a, &QAction::triggered, this, [this, chiave] { PulsanteCliccato(chiave); });
        pulsanti_[chiave] = a;
    }
    for (const char* k : PulsantiVista) {
        pulsanti_.at(k)->setCheckable(true);
        gruppoViste_->addAction(pulsanti_.at(k));
    }
    pulsanti_.at("Canali")->setChecked(true);

    // The drop-down entries of Open (recent files) and Save (save as).
    auto discesa = [this](const char* chiave) {
        auto* menu = new QMenu(this);
        pulsanti_.at(chiave)->setMenu(menu);
        if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(pulsanti_.at(chiave))))
            b->setPopupMode(QToolButton::MenuButtonPopup);
        return menu;
    };
    QMenu* recenti = discesa("ApriLista");
    menuRecenti_ = recenti;
    for (int i = 1; i <= 4; ++i) {
        QAction* a = recenti->addAction(QStringLiteral("File Recente %1").arg(i));
        const std::string chiave = "FileRecente0" + std::to_string(i);
        a->setObjectName(QString::fromStdString(chiave));
        a->setVisible(false);
        connect(a, &QAction::triggered, this,
                [this, i] { EseguiComando("Mnu_FileRecenti(" + std::to_string(i) + ")"); });
        vociPulsanti_[chiave] = a;
    }
    QMenu* salva = discesa("SalvaLista");
    QAction* come = salva->addAction(QStringLiteral("Salva Lista Come..."));
    come->setObjectName("SalvaListaCome");
    connect(come, &QAction::triggered, this, [this] { EseguiComando("Mnu_SalvaListaCome"); });
    vociPulsanti_["SalvaListaCome"] = come;
}

void FrmPrincipale::CreaTasti() {
    // Window keys: they act before the focused control sees them.
    auto tasto = [this](std::initializer_list<QKeySequence> sequenze, std::function<void()> azione) {
        auto* a = new QAction(this);
        QList<QKeySequence> tasti;
        for (const QKeySequence& s : sequenze)
            tasti += TastiDellaVoce(s);
        a->setShortcuts(tasti);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, std::move(azione));
        addAction(a);
    };
    tasto({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Tab)},
          [this] { VistaSuccessiva(+1); });
    tasto({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Backtab)},
          [this] { VistaSuccessiva(-1); });
    tasto({QKeySequence(Qt::Key_F3)}, [this] { TrovaSuccessivo(false); });
    tasto({QKeySequence(Qt::SHIFT | Qt::Key_F3)}, [this] { TrovaSuccessivo(true); });
    // The clipboard another copy of the program wrote decides "Incolla da Clipboard": its item and key follow it
    // as it changes, and as its text comes, not only when the menu next drops down.
    connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, this, [this] { AbilitaComandi(); });
}

// A key does what its item would do as the key comes: Qt runs no shortcut of a disabled item, and an item's state may
// rest on what changed outside the program since the rules last ran (the clipboard, when the window system tells
// nothing of it). A key that names a disabled item has every rule decide again before Qt looks for its item; the key
// of "Incolla da Clipboard" first has the clipboard's text asked again where it did not come when last asked.
void FrmPrincipale::TastoInArrivo(const QKeyEvent& evento) {
    const auto [da, a] = vociDelTasto_.equal_range(CombinazioneDelTasto(evento).toCombined());
    if (std::none_of(da, a, [](const auto& voce) { return !voce.second->isEnabled(); })) return;
    QAction* incolla = azioni_.at("Mnu_IncollaDaClipboard");
    const bool incollaDaClipboard = std::any_of(da, a, [incolla](const auto& voce) { return voce.second == incolla; });
    if (incollaDaClipboard) Appunti().PrimaDiIncollare();
    AbilitaComandi();
    if (incollaDaClipboard && !incolla->isEnabled()) IncollaDaClipboardInArrivo(evento);
}

// The key of "Incolla da Clipboard" found the item disabled as the clipboard's text stands. Where that text is on its
// way from the program that holds the clipboard, the key waits for it as a paste into a field does, and pastes once it
// comes if the item is enabled by then; a text that did not come, or one longer than the program takes, is told, from
// the event loop, once the key is through. Any other text enables nothing, as before the key.
void FrmPrincipale::IncollaDaClipboardInArrivo(const QKeyEvent& evento) {
    const auto poi = [this] {
        AbilitaComandi();
        if (QAction* incolla = azioni_.at("Mnu_IncollaDaClipboard"); incolla->isEnabled()) return incolla->trigger();
        Appunti().NienteIncollato();
    };
    if (Appunti().TestoInArrivo()) return IncollaNeiCampi::AttendiComando(evento, *this, poi);
    QTimer::singleShot(0, this, [] { Appunti().NienteIncollato(); });
}

bool FrmPrincipale::TastoDiUnComando(const QKeyEvent& evento) const {
    const QKeySequence tasto(CombinazioneDelTasto(evento));
    if (vociDelTasto_.count(tasto[0].toCombined()) > 0) return true;
    const auto dellaFinestra = actions();
    return std::any_of(dellaFinestra.begin(), dellaFinestra.end(),
                       [&tasto](const QAction* a) { return a->shortcuts().contains(tasto); });
}

bool FrmPrincipale::event(QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride) TastoInArrivo(*static_cast<QKeyEvent*>(evento));
    // Back from another window or program, whose clipboard may be new.
    if (evento->type() == QEvent::WindowActivate) AbilitaComandi();
    return QMainWindow::event(evento);
}

// ---- Handlers ----

void FrmPrincipale::RegistraComando(const std::string& nome, std::function<void()> gestore) {
    gestori_[nome] = std::move(gestore);
    for (auto& [chiave, a] : pulsanti_) {
        if (a->data().toString().toStdString() != nome) continue;
        bool conRegole = std::find(std::begin(PulsantiConRegole), std::end(PulsantiConRegole), chiave) !=
                         std::end(PulsantiConRegole);
        if (!conRegole) a->setEnabled(true);
    }
}

bool FrmPrincipale::ComandoPresente(const std::string& nome) const {
    if (gestori_.count(nome)) return true;
    auto m = menu_.find(nome);
    if (m == menu_.end()) return false;
    // A submenu is usable when one of its items is.
    for (QAction* a : m->second->actions())
        if (!a->isSeparator() && ComandoPresente(a->objectName().toStdString())) return true;
    return false;
}

void FrmPrincipale::Abilita(const std::string& nome, bool abilitato) {
    azioni_.at(nome)->setEnabled(abilitato && ComandoPresente(nome));
}

void FrmPrincipale::Mostra(const std::string& nome, bool visibile) {
    azioni_.at(nome)->setVisible(visibile);
}

QAction* FrmPrincipale::Azione(const std::string& nome) const {
    auto a = azioni_.find(nome);
    return a == azioni_.end() ? nullptr : a->second;
}

QAction* FrmPrincipale::PulsanteToolbar(const std::string& chiave) const {
    if (auto a = pulsanti_.find(chiave); a != pulsanti_.end()) return a->second;
    auto v = vociPulsanti_.find(chiave);
    return v == vociPulsanti_.end() ? nullptr : v->second;
}

QMenu* FrmPrincipale::Menu(const std::string& nome) const {
    auto m = menu_.find(nome);
    return m == menu_.end() ? nullptr : m->second;
}

void FrmPrincipale::EseguiDaMenu(const std::string& nome) {
    EseguiComando(nome);
}

bool FrmPrincipale::EseguiComando(const std::string& nome) {
    if (!Azione(nome)) return false;
    // A shortcut key may come long after its menu last dropped down: the menu's rules decide again first.
    auto s = menuSuperiore_.find(nome);
    if (s != menuSuperiore_.end()) ApplicaRegoleMenu(s->second);
    if (!ComandoEseguibile(nome)) return false;
    gestori_.at(nome)();
    return true;
}

bool FrmPrincipale::ComandoEseguibile(const std::string& nome) const {
    QAction* a = Azione(nome);
    if (!a || !a->isEnabled() || !a->isVisible() || !gestori_.count(nome)) return false;
    // Every submenu on the way must be enabled too.
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && !m->menuAction()->isEnabled()) return false;
    return true;
}

// A button with rules runs its item as the item's key does, on the state the item has as the click comes: the
// button's look may not yet have caught up with the user's last change of a selection.
void FrmPrincipale::PulsanteCliccato(const std::string& chiave) {
    QAction* p = pulsanti_.at(chiave);
    const std::string nome = p->data().toString().toStdString();
    if (std::find(std::begin(PulsantiConRegole), std::end(PulsantiConRegole), chiave) != std::end(PulsantiConRegole)) {
        EseguiComando(nome);
        return;
    }
    auto g = gestori_.find(nome);
    if (g == gestori_.end()) return;
    g->second();
}

// ---- Drop-down rules ----

void FrmPrincipale::ApplicaRegoleMenu(const std::string& nomeMenu) {
    if (nomeMenu == "Mnu_File")
        Mnu_File_Click();
    else if (nomeMenu == "Mnu_Modifica")
        Mnu_Modifica_Click();
    else if (nomeMenu == "Mnu_Visualizza")
        Mnu_Visualizza_Click();
    else if (nomeMenu == "Mnu_About")
        Mnu_About_Click();
    else if (nomeMenu == "Mnu_Opzioni") {
        Abilita("Mnu_Linguaggio", true);
        Abilita("Mnu_Impostazioni", true);
        for (int i = 0; i < 10; ++i)
            Abilita("Mnu_Lingua(" + std::to_string(i) + ")", true);
    }
}

void FrmPrincipale::ApplicaRegoleTuttiMenu() {
    for (const char* m : {"Mnu_File", "Mnu_Modifica", "Mnu_Visualizza", "Mnu_Opzioni", "Mnu_About"})
        ApplicaRegoleMenu(m);
}

void FrmPrincipale::Mnu_File_Click() {
    const bool aperta = Lista().ListaAperta;
    for (const char* n : {"Mnu_SalvaLista", "Mnu_SalvaListaCome", "Mnu_ChiudiLista", "Mnu_ModificaData", "Mnu_Esporta",
                          "Mnu_CommUpload"})
        Abilita(n, aperta);
    for (const char* n :
         {"Mnu_NuovaLista", "Mnu_ApriLista", "Mnu_CommDownload", "Mnu_Importa", "Mnu_NuovaApp", "Mnu_Chiudi"})
        Abilita(n, true);
    for (int i = 1; i <= 4; ++i)
        Abilita("Mnu_FileRecenti(" + std::to_string(i) + ")", true);
    AggiungiFileRecente("");
}

void FrmPrincipale::Mnu_Visualizza_Click() {
    const bool aperta = Lista().ListaAperta;
    for (const char* n : VociVista)
        Abilita(n, true);
    Abilita("Mnu_VisProvider", aperta);
    Abilita("Mnu_VisSymbolRate", aperta);
}

void FrmPrincipale::Mnu_About_Click() {
    azioni_.at("Mnu_Info")->setText(Etichetta(62) + " " + QString::fromUtf8(TitoloApplicazione) + "...");
    Abilita("Mnu_Info", true);
}

void FrmPrincipale::Mnu_Modifica_Click() {
    // 1. Reset.
    for (const char* n : {"Mnu_Undo", "Mnu_Redo", "Mnu_ModificaSelezionati", "Mnu_ModificaUnione", "Mnu_Inserisci",
                          "Mnu_Taglia", "Mnu_Copia", "Mnu_CopiaQRV", "Mnu_Incolla", "Mnu_IncollaDaClipboard",
                          "Mnu_Elimina", "Mnu_EliminaSelezionati", "Mnu_EliminaNonSelezionati", "Mnu_Seleziona",
                          "Mnu_SelezionaChCodificati", "Mnu_Ordina", "Mnu_AggiustaNomi", "Mnu_Unisci", "Mnu_Trova"})
        Abilita(n, false);
    Mostra("Mnu_Separator05", true);
    Mostra("Mnu_OrdinaChNome", true);
    for (const char* n : SelezioniCanali)
        Mostra(n, false);
    for (const char* n : SelezioniTransponder)
        Mostra(n, false);
    for (const char* n : SelezioniSatelliti)
        Mostra(n, false);
    Mostra("Mnu_SelezionaPreCanali", false);
    for (const char* n : OrdinaCanali)
        Mostra(n, std::string(n) == "Mnu_OrdinaChNome");
    for (const char* n : OrdinaTransponder)
        Mostra(n, false);
    for (const char* n : OrdinaSatelliti)
        Mostra(n, false);
    for (const char* n : OrdinaPreferiti)
        Mostra(n, false);
    Mostra("Mnu_AggiustaNomiSatGradi", false);
    // Items that no rule changes keep their state: always enabled when their command is present.
    for (const char* n : {"Mnu_SelezionaTutti", "Mnu_SelezionaInverti", "Mnu_SelezionaCodificaTutte",
                          "Mnu_EliminaTutto", "Mnu_UnisciTrUguali", "Mnu_UnisciSatUguali", "Mnu_AggiustaNomiSentenza",
                          "Mnu_AggiustaNomiPrimaMaiuscola", "Mnu_AggiustaNomiMaiuscolo", "Mnu_AggiustaNomiMinuscolo",
                          "Mnu_AggiustaNomiLunghezza", "Mnu_AggiustaNomiSatGradi"})
        Abilita(n, true);
    for (int i = 0; i < 15; ++i)
        Abilita("Mnu_SelezionaCodifica(" + std::to_string(i) + ")", true);
    for (const char* n : SelezioniCanali)
        Abilita(n, true);
    for (const char* n : SelezioniTransponder)
        Abilita(n, true);
    for (const char* n : SelezioniSatelliti)
        Abilita(n, true);
    Abilita("Mnu_SelezionaPreCanali", true);
    for (const char* n : OrdinaCanali)
        Abilita(n, true);
    for (const char* n : OrdinaTransponder)
        Abilita(n, true);
    for (const char* n : OrdinaSatelliti)
        Abilita(n, true);
    for (const char* n : OrdinaPreferiti)
        Abilita(n, true);

    // 2.
    const auto& m = Lista();
    if (!m.ListaAperta) return;
    // 3, 4.
    Abilita("Mnu_Undo", LivelloUndo() != 0);
    Abilita("Mnu_Redo", LivelloUndo() != LivelloRedo());
    Abilita("Mnu_Inserisci", m.ListaCorrente != VIS_SATELLITI);
    // 5.
    VistaLista* l = nullptr;
    switch (m.ListaCorrente) {
    case VIS_CANALI:
        l = ListaVista(Vista::Canali);
        Abilita("Mnu_Incolla", m.NumCopiaCanali > 0);
        Abilita("Mnu_CopiaQRV", l->ContaSelezionati() > 0);
        for (const char* n : SelezioniCanali)
            Mostra(n, true);
        Abilita("Mnu_SelezionaChCodificati", true);
        for (const char* n : OrdinaCanali)
            Mostra(n, true);
        break;
    case VIS_TRANSPONDER:
        l = ListaVista(Vista::Transponder);
        Abilita("Mnu_Incolla", m.NumCopiaTransponder > 0);
        Abilita("Mnu_CopiaQRV", l->ContaSelezionati() > 0);
        for (const char* n : SelezioniTransponder)
            Mostra(n, true);
        for (const char* n : OrdinaTransponder)
            Mostra(n, true);
        Mostra("Mnu_OrdinaChNome", false);
        Abilita("Mnu_Unisci", true);
        Mostra("Mnu_UnisciTrUguali", true);
        Mostra("Mnu_UnisciSatUguali", false);
        break;
    case VIS_SATELLITI:
        l = ListaVista(Vista::Satelliti);
        Abilita("Mnu_Incolla", m.NumCopiaSatelliti > 0);
        for (const char* n : SelezioniSatelliti)
            Mostra(n, true);
        for (const char* n : OrdinaSatelliti)
            Mostra(n, true);
        Mostra("Mnu_OrdinaChNome", false);
        Mostra("Mnu_AggiustaNomiSatGradi", true);
        Abilita("Mnu_Unisci", true);
        Mostra("Mnu_UnisciSatUguali", true);
        Mostra("Mnu_UnisciTrUguali", false);
        break;
    default:
        l = ListaVista(FuocoSuGruppi() ? Vista::Preferiti : Vista::CanaliPre);
        Abilita("Mnu_Incolla", m.NumCopiaPreferiti > 0);
        if (l == ListaVista(Vista::CanaliPre)) Mostra("Mnu_SelezionaPreCanali", true);
        for (const char* n : OrdinaPreferiti)
            Mostra(n, true);
        Mostra("Mnu_OrdinaChNome", false);
        break;
    }
    // 6.
    if (l->NumeroRighe() > 0) {
        const int selezionati = l->ContaSelezionati();
        if (selezionati > 0) {
            Abilita("Mnu_ModificaSelezionati", true);
            Abilita("Mnu_ModificaUnione", selezionati > 1 && m.ListaCorrente != VIS_PREFERITI);
            const bool taglia = m.ListaCorrente != VIS_PREFERITI || ListaVista(Vista::CanaliPre)->NumeroRighe() > 0;
            Abilita("Mnu_Taglia", taglia);
            Abilita("Mnu_Copia", taglia);
            // Selected and Not selected need a selected row of the view's list.
            Abilita("Mnu_EliminaSelezionati", true);
            Abilita("Mnu_EliminaNonSelezionati", true);
        }
        Abilita("Mnu_Elimina", m.ListaCorrente != VIS_SATELLITI);
        Abilita("Mnu_Seleziona", true);
        Abilita("Mnu_SelezionaInverti", true);
        Abilita("Mnu_Ordina", true);
        Abilita("Mnu_AggiustaNomi", m.ListaCorrente == VIS_CANALI || m.ListaCorrente == VIS_SATELLITI);
        Abilita("Mnu_Trova", true);
    }
    // 7.
    if (VerificaClipboard())
        Abilita("Mnu_IncollaDaClipboard", m.ListaCorrente != VIS_PREFERITI || m.NumPreferiti() != 0);
}

// ---- View switches ----

void FrmPrincipale::CambiaVista(int vista) {
    const std::optional<Vista> fuoco = ListaChePrendeIlFuoco(vista);
    azioni_.at(VociVista[vista - 1])->setChecked(true);
    Lista().ListaCorrente = static_cast<std::int16_t>(vista);
    DisponiPannelli(vista);
    Form_Resize();
    if (fuoco) FuocoVista(*fuoco);
    pulsanti_.at(PulsantiVista[vista - 1])->setChecked(true);
    if (vista != VIS_PREFERITI) AggiornaInfo();
    AggiornaContatori();
    AbilitaComandi();
}

// The keyboard goes with the view shown. Hiding the panel that has it passes it on to whatever comes next (the info
// column, the first list of the view shown), so the list that takes it is chosen before the panels change: none
// where the keyboard is within the view already (the favourites' entries, a group button), else the view's list,
// and in the favourites view the list the user left it in.
std::optional<Vista> FrmPrincipale::ListaChePrendeIlFuoco(int vista) const {
    const QWidget* fuoco = focusWidget();
    if (fuoco && frameViste_[vista - 1]->isAncestorOf(fuoco)) return std::nullopt;
    return vista == VIS_PREFERITI ? ListaPreferitiDelFuoco() : static_cast<Vista>(vista - 1);
}

// The groups, unless the keyboard was last in the entries and they can take it: there is a group to show them.
Vista FrmPrincipale::ListaPreferitiDelFuoco() const {
    const bool voci = listaPreferitiConFuoco_ == Vista::CanaliPre && ListaVista(Vista::CanaliPre)->isEnabled() &&
                      ListaVista(Vista::Preferiti)->NumeroRighe() > 0;
    return voci ? Vista::CanaliPre : Vista::Preferiti;
}

// The list of the favourites view that holds the widget, if any.
std::optional<Vista> FrmPrincipale::ListaPreferitiDi(const QWidget* w) const {
    for (Vista v : {Vista::Preferiti, Vista::CanaliPre})
        if (w && (w == ListaVista(v) || ListaVista(v)->isAncestorOf(w))) return v;
    return std::nullopt;
}

// Notes the list of the favourites view that each move of the keyboard lands in, by the user or the program. The
// Edit menu's rules and the counter read which of the two lists has the keyboard: a move into one, out of one or
// between them, within this window, has them decide again, as a change of a selection does.
void FrmPrincipale::SeguiFuocoPreferiti() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
        const std::optional<Vista> lista = ListaPreferitiDi(ora);
        if (lista) listaPreferitiConFuoco_ = *lista;
        if (ora && ora->window() == this && lista != ListaPreferitiDi(prima)) StatiDaRivedere();
    });
}

void FrmPrincipale::Mnu_VisCanali_Click() {
    CambiaVista(VIS_CANALI);
}
void FrmPrincipale::Mnu_VisTransponder_Click() {
    CambiaVista(VIS_TRANSPONDER);
}
void FrmPrincipale::Mnu_VisSatelliti_Click() {
    CambiaVista(VIS_SATELLITI);
}
void FrmPrincipale::Mnu_VisPreferiti_Click() {
    CambiaVista(VIS_PREFERITI);
}

void FrmPrincipale::MostraVista(Vista v) {
    switch (v) {
    case Vista::Canali:
        Mnu_VisCanali_Click();
        break;
    case Vista::Transponder:
        Mnu_VisTransponder_Click();
        break;
    case Vista::Satelliti:
        Mnu_VisSatelliti_Click();
        break;
    default:
        Mnu_VisPreferiti_Click();
        break;
    }
}

void FrmPrincipale::VistaSuccessiva(int passo) {
    int vista = Lista().ListaCorrente;
    vista = (vista - 1 + passo + 4) % 4 + 1;
    CambiaVista(vista);
}

// ---- Find next and previous ----

void FrmPrincipale::TrovaSuccessivo(bool indietro) {
    const auto& m = Lista();
    Vista v = Vista::CanaliPre;
    const std::string* testo = &m.TestoTrovaPreferiti;
    int colonna = 3;
    switch (m.ListaCorrente) {
    case VIS_CANALI:
        v = Vista::Canali, testo = &m.TestoTrovaCanali, colonna = 1;
        break;
    case VIS_TRANSPONDER:
        v = Vista::Transponder, testo = &m.TestoTrovaTransponder, colonna = 1;
        break;
    case VIS_SATELLITI:
        v = Vista::Satelliti, testo = &m.TestoTrovaSatelliti, colonna = 2;
        break;
    default:
        break;
    }
    VistaLista* l = ListaVista(v);
    const int righe = l->NumeroRighe();
    if (testo->empty() || righe == 0) return;
    ClessidraAttiva clessidra;
    const QString cercato = QString::fromStdString(Cp1252AUtf8(*testo)).toLower();
    int inizio = indietro ? righe : 1;
    if (l->ContaSelezionati() > 0) inizio = l->Corrente() + (indietro ? -1 : 1);
    int trovata = 0;
    for (int r = inizio; r >= 1 && r <= righe; r += indietro ? -1 : 1) {
        if (l->TestoCella(r, colonna).toLower().contains(cercato)) {
            trovata = r;
            break;
        }
    }
    // Nothing found leaves nothing selected, the keyboard where it was.
    ImpostaPosto(v, trovata ? PostoVista::SuRiga(trovata) : PostoVista{l->Corrente(), {}});
    switch (m.ListaCorrente) {
    case VIS_CANALI:
        if (trovata) VisualizzaInfoCanale(trovata);
        break;
    case VIS_TRANSPONDER:
        if (trovata) VisualizzaInfoTransponder(trovata);
        break;
    case VIS_SATELLITI:
        if (trovata) VisualizzaInfoSatellite(trovata);
        break;
    default:
        if (trovata) FuocoVista(Vista::CanaliPre);
        AggiornaStatoSelezionati();
        return;
    }
    AggiornaContatori();
    AbilitaComandi();
}
