#include "platform/qt/x11/DomandaAppunti.h"

#include <QSocketNotifier>

#include <cstdlib>
#include <utility>

#include "platform/qt/x11/X11Qt.h"

namespace {

// A property is read whole in one reply: its length in 32-bit units, as large as the X server takes.
constexpr std::uint32_t TuttaLaProprieta = 0x1fffffff;

// The property's value, taken away from the window as it is read: for a text in chunks, the holder's sign to send the
// next one.
RispostaX11<xcb_get_property_reply_t> PrendiProprieta(xcb_connection_t* c, xcb_window_t finestra, xcb_atom_t nome) {
    return PrendiRisposta(xcb_get_property_reply(
        c, xcb_get_property(c, 1, finestra, nome, XCB_GET_PROPERTY_TYPE_ANY, 0, TuttaLaProprieta), nullptr));
}

QByteArray Valore(const xcb_get_property_reply_t& r) {
    return QByteArray(static_cast<const char*>(xcb_get_property_value(&r)), xcb_get_property_value_length(&r));
}

} // namespace

std::unique_ptr<DomandaAppunti> DomandaAppunti::Apri(const char* selezione, Risposta risposta) {
    if (!ConnessioneX11Qt()) return nullptr;
    // The X server Qt's connection reached: a program started with -display has its windows on another server than
    // DISPLAY's, and its clipboard there.
    xcb_connection_t* c = xcb_connect(DisplayX11Qt(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    return std::unique_ptr<DomandaAppunti>(new DomandaAppunti(c, selezione, std::move(risposta)));
}

DomandaAppunti::DomandaAppunti(xcb_connection_t* connessione, const char* selezione, Risposta risposta)
    : connessione_(connessione), risposta_(std::move(risposta)) {
    atomi_.selezione = Atomo(connessione_, selezione);
    atomi_.utf8 = Atomo(connessione_, "UTF8_STRING");
    atomi_.incr = Atomo(connessione_, "INCR");
    atomi_.proprieta = Atomo(connessione_, "VESTRELLE_APPUNTI");
    radice_ = xcb_setup_roots_iterator(xcb_get_setup(connessione_)).data->root;
    notifica_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connessione_), QSocketNotifier::Read);
    QObject::connect(notifica_.get(), &QSocketNotifier::activated, [this] { Leggi(); });
}

DomandaAppunti::~DomandaAppunti() {
    notifica_.reset();
    xcb_disconnect(connessione_);
}

void DomandaAppunti::Chiedi() {
    Lascia();
    finestra_ = xcb_generate_id(connessione_);
    // Told of every change of its properties, from before the question: the chunks of a long text come as changes.
    const std::uint32_t eventi = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, finestra_, radice_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventi);
    latin1_ = false;
    Converti();
}

// A question's window goes with it: an answer that comes late for it finds no window, and is never taken for the answer
// to a later question.
void DomandaAppunti::Lascia() {
    if (finestra_ == XCB_WINDOW_NONE) return;
    xcb_destroy_window(connessione_, std::exchange(finestra_, XCB_WINDOW_NONE));
    aPezzi_ = false;
    pezzi_.clear();
    tipoPezzi_ = XCB_ATOM_NONE;
    xcb_flush(connessione_);
}

void DomandaAppunti::Converti() {
    xcb_convert_selection(connessione_, finestra_, atomi_.selezione,
                          latin1_ ? xcb_atom_t{XCB_ATOM_STRING} : atomi_.utf8, atomi_.proprieta, XCB_CURRENT_TIME);
    xcb_flush(connessione_);
    // Sending may have read what the X server had sent before, which the socket then no longer tells of. None of it
    // answers this question, which the X server had not yet had.
    while (auto evento = PrendiRisposta(xcb_poll_for_queued_event(connessione_)))
        Elabora(*evento);
}

// Replies waited for while events are taken may read further events: they are taken in the same round.
void DomandaAppunti::Leggi() {
    while (auto evento = PrendiRisposta(xcb_poll_for_event(connessione_)))
        Elabora(*evento);
    if (xcb_connection_has_error(connessione_)) Interrotta();
}

void DomandaAppunti::Elabora(const xcb_generic_event_t& evento) {
    switch (evento.response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY:
        Notificata(reinterpret_cast<const xcb_selection_notify_event_t&>(evento));
        break;
    case XCB_PROPERTY_NOTIFY:
        ProprietaCambiata(reinterpret_cast<const xcb_property_notify_event_t&>(evento));
        break;
    default:
        break;
    }
}

void DomandaAppunti::Notificata(const xcb_selection_notify_event_t& evento) {
    if (finestra_ == XCB_WINDOW_NONE || evento.requestor != finestra_ || aPezzi_) return;
    if (evento.property == XCB_ATOM_NONE) return Rifiutata();
    const auto valore = PrendiProprieta(connessione_, finestra_, atomi_.proprieta);
    if (!valore) return Risposto(std::nullopt);
    // A holder that said it answered and put nothing there.
    if (valore->type == XCB_ATOM_NONE) return Rifiutata();
    if (valore->type == atomi_.incr) {
        aPezzi_ = true;
        return;
    }
    Risposto(Decodifica(Valore(*valore), valore->type));
}

// The holder has no text in the form asked for: it is asked for it as Latin-1, or it has none.
void DomandaAppunti::Rifiutata() {
    if (latin1_) return Risposto(std::nullopt);
    latin1_ = true;
    Converti();
}

// A chunk of a long text: the holder puts each on the property once the one before was taken away, and an empty one
// last.
void DomandaAppunti::ProprietaCambiata(const xcb_property_notify_event_t& evento) {
    if (!aPezzi_ || evento.window != finestra_ || evento.atom != atomi_.proprieta ||
        evento.state != XCB_PROPERTY_NEW_VALUE)
        return;
    const auto pezzo = PrendiProprieta(connessione_, finestra_, atomi_.proprieta);
    if (!pezzo) return Risposto(std::nullopt);
    if (xcb_get_property_value_length(pezzo.get()) == 0) return Risposto(Decodifica(pezzi_, tipoPezzi_));
    pezzi_ += Valore(*pezzo);
    tipoPezzi_ = pezzo->type;
}

// As Qt reads a text: one closing NUL, which some holders add, is no part of it.
QString DomandaAppunti::Decodifica(QByteArray dati, xcb_atom_t tipo) const {
    if (dati.endsWith('\0')) dati.chop(1);
    const bool utf8 = tipo == atomi_.utf8 || (!latin1_ && tipo != XCB_ATOM_STRING);
    return utf8 ? QString::fromUtf8(dati) : QString::fromLatin1(dati);
}

void DomandaAppunti::Risposto(std::optional<QString> testo) {
    Lascia();
    risposta_(std::move(testo));
}

// The X server closed the connection: no answer comes any more, and none is asked for.
void DomandaAppunti::Interrotta() {
    notifica_->setEnabled(false);
    if (finestra_ != XCB_WINDOW_NONE) {
        finestra_ = XCB_WINDOW_NONE;
        risposta_(std::nullopt);
    }
}
