#include "platform/qt/appunti/IncollaNeiCampi.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>

#include <utility>

#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/appunti/AvvisoNienteIncollato.h"
#include "platform/qt/appunti/MenuDelCampo.h"
#include "platform/qt/tasti/AttesaSenzaComandi.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "platform/qt/x11/TestoInByte.h"
#include "platform/qt/x11/X11Qt.h"

namespace {

// The clipboard's text as the program knows it, as far as a field that keeps that many characters takes it (all of it
// for none): none while its holder's answer has not come. Of a text of tens of megabytes a line keeps 32,767
// characters at most: only those are decoded.
QString TestoDegliAppunti(std::optional<qsizetype> capienza) {
    const IAppunti& appunti = Appunti();
    if (!appunti.HaTesto()) return {};
    return PrimiCaratteri(capienza, [&appunti](std::size_t byte) { return appunti.Inizio(byte); });
}

// The line a spin box edits its number in: a child it keeps to itself (QAbstractSpinBox::lineEdit is not public).
QLineEdit* RigaDellaCasella(const QAbstractSpinBox& casella) {
    return casella.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// The field a widget edits its text in: itself, or the line of an editable combo box or of a spin box, which hand it
// their keys and their menu.
std::unique_ptr<CampoDiTesto> CampoDelWidget(QWidget& widget) {
    QWidget* campo = &widget;
    if (auto* tendina = qobject_cast<QComboBox*>(&widget)) campo = tendina->lineEdit();
    if (auto* casella = qobject_cast<QAbstractSpinBox*>(&widget)) campo = RigaDellaCasella(*casella);
    return campo ? CampoDiTesto::Di(*campo) : nullptr;
}

// The field a key for the widget reaches: the widget's, or, while the list of a field's completions is open, that
// field's, to which the list hands the keys it does not take itself.
std::unique_ptr<CampoDiTesto> CampoDelTasto(QWidget& widget) {
    if (auto campo = CampoDelWidget(widget)) return campo;
    auto* lista = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
    QWidget* fuoco = QApplication::focusWidget();
    if (!lista || !fuoco || !(lista == &widget || lista->isAncestorOf(&widget))) return nullptr;
    auto campo = CampoDelWidget(*fuoco);
    auto* riga = campo ? qobject_cast<QLineEdit*>(&campo->Widget()) : nullptr;
    if (!riga || !riga->completer() || riga->completer()->popup() != lista) return nullptr;
    return campo;
}

// The key that pastes the selection instead of the clipboard, as Qt's fields tell it.
bool TastoDellaSelezione(const QKeyEvent& tasto) {
    return tasto.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && tasto.key() == Qt::Key_Insert;
}

// A spin box puts the cursor past its prefix before a key that types something goes to its line (Ctrl+V types a
// control character).
void OltreIlPrefisso(QWidget& widget, const QKeyEvent& tasto) {
    auto* casella = qobject_cast<QAbstractSpinBox*>(&widget);
    QLineEdit* riga = casella ? RigaDellaCasella(*casella) : nullptr;
    if (!riga || tasto.text().isEmpty()) return;
    qsizetype prefisso = 0;
    if (auto* intera = qobject_cast<QSpinBox*>(casella)) prefisso = intera->prefix().size();
    if (auto* decimale = qobject_cast<QDoubleSpinBox*>(casella)) prefisso = decimale->prefix().size();
    if (riga->cursorPosition() < prefisso) riga->setCursorPosition(static_cast<int>(prefisso));
}

// The area of text whose viewport the widget is: Qt hands the area the clicks and the menu of its viewport.
QAbstractScrollArea* AreaDelViewport(QWidget& widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget ? area : nullptr;
}

// The field a middle click on the widget pastes into.
std::unique_ptr<CampoDiTesto> CampoDelClic(QWidget& widget) {
    if (QAbstractScrollArea* area = AreaDelViewport(widget)) return CampoDiTesto::Di(*area);
    return qobject_cast<QLineEdit*>(&widget) ? CampoDiTesto::Di(widget) : nullptr;
}

// The widget whose menu a request for the widget opens: Qt hands a request up from a widget that has no menu (the line
// of an editable combo box or of a spin box), and the one of an area's viewport to the area.
QWidget& GestoreDelMenu(QWidget& widget) {
    QWidget* gestore = &widget;
    if (QAbstractScrollArea* area = AreaDelViewport(widget)) gestore = area;
    while (gestore->contextMenuPolicy() == Qt::NoContextMenu && !gestore->isWindow() &&
           !gestore->testAttribute(Qt::WA_NoMousePropagation) && gestore->parentWidget())
        gestore = gestore->parentWidget();
    return *gestore;
}

// The user's input that starts something new: the press of a key or a button, a menu asked for, a drop, a window
// closed. A release only ends what its press began.
bool InputNuovo(const QEvent& evento) {
    return InputCheAgisce(evento) && evento.type() != QEvent::KeyRelease && evento.type() != QEvent::MouseButtonRelease;
}

// The one that hands out the user's input now: one application at a time has one.
IncollaNeiCampi*& Attuale() {
    static IncollaNeiCampi* attuale = nullptr;
    return attuale;
}

} // namespace

IncollaNeiCampi::IncollaNeiCampi()
    : notizie_(QObject::connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, [this] { AppuntiCambiati(); })) {
    Attuale() = this;
}

IncollaNeiCampi::~IncollaNeiCampi() {
    QObject::disconnect(notizie_);
    if (Attuale() == this) Attuale() = nullptr;
}

void IncollaNeiCampi::AttendiComando(const QKeyEvent& tasto, QWidget& finestra, std::function<void()> comando) {
    IncollaNeiCampi* attuale = Attuale();
    if (!attuale) return;
    attuale->Lascia();
    attuale->comandoInAttesa_ = std::move(comando);
    attuale->finestraDelComando_ = &finestra;
    attuale->tastoDelComando_ = {tasto.key(), tasto.modifiers(), tasto.nativeScanCode(), tasto.timestamp()};
}

// Qt hands the key a shortcut is asked for on as its press, with the same key and time.
bool IncollaNeiCampi::DopoIlComando(const QEvent& evento) const {
    if (!InputNuovo(evento)) return false;
    if (evento.type() != QEvent::KeyPress && evento.type() != QEvent::ShortcutOverride) return true;
    const auto& tasto = static_cast<const QKeyEvent&>(evento);
    const TastoDelComando& comando = tastoDelComando_;
    return tasto.key() != comando.tasto || tasto.modifiers() != comando.modificatori ||
           tasto.nativeScanCode() != comando.codice || tasto.timestamp() != comando.ora || tasto.isAutoRepeat();
}

bool IncollaNeiCampi::Notifica(QObject& destinatario, QEvent& evento) {
    if ((campoInAttesa_ && InputNuovo(evento)) || (comandoInAttesa_ && DopoIlComando(evento))) Lascia();
    const QEvent::Type tipo = evento.type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::ContextMenu) return false;
    if (!destinatario.isWidgetType() || !ConnessioneX11Qt()) return false;
    auto& widget = static_cast<QWidget&>(destinatario);
    if (tipo == QEvent::KeyPress) return Tasto(widget, static_cast<QKeyEvent&>(evento));
    if (tipo == QEvent::MouseButtonRelease) return Clic(widget, static_cast<QMouseEvent&>(evento));
    return Menu(widget, static_cast<QContextMenuEvent&>(evento));
}

bool IncollaNeiCampi::Tasto(QWidget& widget, QKeyEvent& tasto) {
    if (!tasto.matches(QKeySequence::Paste)) return false;
    auto campo = CampoDelTasto(widget);
    if (!campo || !campo->Scrivibile()) return false;
    const bool selezione = TastoDellaSelezione(tasto) && QGuiApplication::clipboard()->supportsSelection();
    if (selezione && !PuoChiedere()) return false;
    OltreIlPrefisso(widget, tasto);
    if (selezione) {
        IncollaSelezione(*campo);
    } else {
        Appunti().PrimaDiIncollare();
        IncollaAppunti(*campo);
    }
    tasto.accept();
    return true;
}

// A text still on its way is waited for, the field untouched meanwhile: pasting nothing now would take away its
// selected text; so would a text that did not come. A clipboard that holds no text the program takes pastes as Qt
// pastes an empty one; the user is told why where the reason is one the user cannot see.
void IncollaNeiCampi::IncollaAppunti(CampoDiTesto& campo) {
    if (Appunti().TestoInArrivo()) return Attendi(campo, TestoDa::Appunti);
    if (Appunti().TestoMancato()) return Appunti().NienteIncollato();
    campo.Incolla(TestoDegliAppunti(campo.Capienza()));
    if (!Appunti().HaTesto()) Appunti().NienteIncollato();
}

// Qt pastes the selection when the middle button goes up; its press has put the cursor where the user clicked.
bool IncollaNeiCampi::Clic(QWidget& widget, QMouseEvent& clic) {
    if (clic.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
    auto campo = CampoDelClic(widget);
    if (!campo || !campo->Scrivibile() || !PuoChiedere()) return false;
    campo->PuntaAlClic(clic.position().toPoint());
    IncollaSelezione(*campo);
    clic.accept();
    return true;
}

// A field the user cannot type in has a menu without Paste, for which Qt reads nothing: Qt shows it. So does it show
// an area's whose links the user can follow, whose menu has an item of Qt's own more.
bool IncollaNeiCampi::Menu(QWidget& widget, QContextMenuEvent& richiesta) {
    QWidget& gestore = GestoreDelMenu(widget);
    if (gestore.contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    auto campo = CampoDelWidget(gestore);
    if (!campo || !campo->Scrivibile() || campo->ConCollegamenti()) return false;
    Appunti().PrimaDiIncollare();
    QMenu* menu = nullptr;
    QPoint dove = richiesta.globalPos();
    // The text as the field, as it stands when Paste is picked or enabled, takes it.
    const TestoDaIncollare testo = [widget = QPointer<QWidget>(&campo->Widget())] {
        auto c = widget ? CampoDiTesto::Di(*widget) : nullptr;
        return c ? TestoDegliAppunti(c->Capienza()) : QString();
    };
    if (auto* casella = qobject_cast<QAbstractSpinBox*>(&gestore)) {
        menu = MenuDellaCasella(*casella, *campo, testo);
        // A spin box's menu asked by the keyboard opens over the spin box's middle, as Qt opens it.
        if (richiesta.reason() != QContextMenuEvent::Mouse)
            dove = casella->mapToGlobal(QPoint(casella->mapFromGlobal(richiesta.globalPos()).x(), 0)) +
                   QPoint(casella->width() / 2, casella->height() / 2);
    } else {
        menu = MenuDelCampo(*campo, testo);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(dove);
    richiesta.accept();
    return true;
}

bool IncollaNeiCampi::PuoChiedere() {
    if (!selezione_)
        selezione_ = DomandaAppunti::Apri("PRIMARY", [this](TestoAltrui testo) { Risposta(std::move(testo)); });
    return selezione_ != nullptr;
}

// A question that cannot go now (the X server does not answer) is told at once: the next paste asks again.
void IncollaNeiCampi::IncollaSelezione(CampoDiTesto& campo) {
    Lascia();
    QClipboard* appunti = QGuiApplication::clipboard();
    if (appunti->ownsSelection()) return campo.Incolla(appunti->text(QClipboard::Selection));
    if (!selezione_->Chiedi()) return AvvisaTestoMancato(TestoDa::Selezione, Mancanza::Server);
    Attendi(campo, TestoDa::Selezione);
}

void IncollaNeiCampi::Attendi(CampoDiTesto& campo, TestoDa da) {
    campoInAttesa_ = &campo.Widget();
    statoInAttesa_ = campo.Stato();
    attesoDa_ = da;
}

std::unique_ptr<CampoDiTesto> IncollaNeiCampi::CampoAtteso() {
    const QPointer<QWidget> widget = std::exchange(campoInAttesa_, nullptr);
    if (!widget || !widget->isVisible() || !widget->isEnabled() || !PrendeInput(*widget->window())) return nullptr;
    auto campo = CampoDiTesto::Di(*widget);
    if (!campo || !campo->Scrivibile() || !(campo->Stato() == statoInAttesa_)) return nullptr;
    return campo;
}

// The text comes as an input of the user's own: the one the user gave when asking for it. No text (the holder has
// none) pastes as Qt pastes an empty one. A text longer than the program takes is told once for the program that holds
// it. A question the end of the program's connection to the X server left unanswered is asked again, the paste still
// waiting; one that ended without the holder's answer otherwise leaves the field as it is, and is told.
void IncollaNeiCampi::Risposta(TestoAltrui testo) {
    if (attesoDa_ != TestoDa::Selezione || !campoInAttesa_) return;
    if (testo.mancanza == Mancanza::Connessione) {
        if (selezione_->Chiedi()) return;
        testo.mancanza = Mancanza::Server;
    }
    auto campo = CampoAtteso();
    if (!campo) return;
    const AzioneUtente azione;
    if (testo.testo)
        return campo->Incolla(
            PrimiCaratteri(campo->Capienza(), [&testo](std::size_t byte) { return testo.testo->InizioUtf8(byte); }));
    if (testo.mancanza != Mancanza::Nessuna) return AvvisaTestoMancato(TestoDa::Selezione, testo.mancanza);
    if (!testo.oltreIlLimite) return campo->Incolla(QString());
    if (avvisatoPer_ && avvisatoPer_ == selezione_->Titolare()) return;
    avvisatoPer_ = selezione_->Titolare();
    AvvisaOltreIlLimite(TestoDa::Selezione);
}

// What the program knows of the clipboard changed: the text a paste waits for came, or, once the clipboard changed
// hands, the paste waits for the new holder's. It comes as the user's own input, as the selection's does.
void IncollaNeiCampi::AppuntiCambiati() {
    const bool campo = campoInAttesa_ && attesoDa_ == TestoDa::Appunti;
    if ((!campo && !comandoInAttesa_) || Appunti().TestoInArrivo()) return;
    if (comandoInAttesa_) {
        const std::function<void()> comando = std::exchange(comandoInAttesa_, nullptr);
        const QPointer<QWidget> finestra = std::exchange(finestraDelComando_, nullptr);
        if (!finestra || !finestra->isVisible() || !PrendeInput(*finestra)) return;
        const AzioneUtente azione;
        return comando();
    }
    auto atteso = CampoAtteso();
    if (!atteso) return;
    const AzioneUtente azione;
    IncollaAppunti(*atteso);
}

// The paste waiting goes, and the question asked for it alone; the clipboard's stays, whose text the program's other
// pastes wait for too.
void IncollaNeiCampi::Lascia() {
    campoInAttesa_ = nullptr;
    comandoInAttesa_ = nullptr;
    finestraDelComando_ = nullptr;
    if (selezione_) selezione_->Lascia();
}
