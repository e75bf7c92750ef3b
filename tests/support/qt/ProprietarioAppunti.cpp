/*
 * Plays another X client that owns a selection and answers whoever asks for its text, on a
 * connection of its own. Servi drains the events: a request is counted and answered at once, or
 * kept until the test gives an answer through Rispondi, and a property deleted by the asking
 * window calls for the next chunk of a long text. Servi runs when the test calls it, inside
 * several of the queries, or on the thread ServiDaSolo starts. The recursive mutex guards the
 * state they share and lets a query call Servi while holding it.
 */
#include "support/qt/ProprietarioAppunti.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

namespace {

// xcb allocates replies and events with malloc and leaves them to the caller, hence free; a null
// one tests false and is not freed.
template <class T> std::unique_ptr<T, decltype(&std::free)> Libera(T* risposta) {
    return {risposta, &std::free};
}

} // namespace

ProprietarioAppunti::ProprietarioAppunti(const char* selezione) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connessione_ = c;
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    finestra_ = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, finestra_, radice, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    selezione_ = Atomo(selezione);
    utf8_ = Atomo("UTF8_STRING");
    incr_ = Atomo("INCR");
    bersagli_ = Atomo("TARGETS");
}

ProprietarioAppunti::~ProprietarioAppunti() {
    // The thread must have ended before the connection it reads goes away.
    fine_ = true;
    if (filo_.joinable()) filo_.join();
    if (connessione_) xcb_disconnect(connessione_);
}

void ProprietarioAppunti::ServiDaSolo() {
    if (!connessione_) return;
    filo_ = std::thread([this] {
        pollfd attesa{xcb_get_file_descriptor(connessione_), POLLIN, 0};
        while (!fine_) {
            // Events may already sit in xcb's own queue, read along with a reply, where poll
            // cannot see them. So Servi comes first and the wait lasts at most 10 ms, which also
            // lets the thread notice fine_ soon.
            Servi();
            ::poll(&attesa, 1, 10);
        }
    });
}

xcb_atom_t ProprietarioAppunti::Atomo(const char* nome) {
    auto r = Libera(xcb_intern_atom_reply(
        connessione_, xcb_intern_atom(connessione_, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool ProprietarioAppunti::Prendi() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    if (!connessione_) return false;
    domande_ = 0;
    richiedenti_.clear();
    ultimoRichiedente_ = XCB_WINDOW_NONE;
    invii_.clear();
    xcb_set_selection_owner(connessione_, finestra_, selezione_, XCB_CURRENT_TIME);
    // Setting an owner has no reply, so the server is asked who owns the selection now.
    auto r =
        Libera(xcb_get_selection_owner_reply(connessione_, xcb_get_selection_owner(connessione_, selezione_), nullptr));
    return r && r->owner == finestra_;
}

void ProprietarioAppunti::Rispondi(RispostaAppunti risposta) {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    risposta_ = std::move(risposta);
    for (const auto& richiesta : inAttesa_)
        Rispondi(richiesta);
    inAttesa_.clear();
    xcb_flush(connessione_);
}

void ProprietarioAppunti::Servi() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    if (!connessione_) return;
    while (auto evento = Libera(xcb_poll_for_event(connessione_)))
        Elabora(*evento);
    xcb_flush(connessione_);
}

int ProprietarioAppunti::Domande() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    Servi();
    return domande_;
}

xcb_window_t ProprietarioAppunti::UltimoRichiedente() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    Servi();
    return ultimoRichiedente_;
}

bool ProprietarioAppunti::DomandeChiuse() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    Servi();
    // A window whose attributes cannot be had is taken as gone and forgotten; one still there
    // keeps the result false.
    std::erase_if(richiedenti_, [this](xcb_window_t finestra) {
        xcb_generic_error_t* errore = nullptr;
        auto attributi = Libera(
            xcb_get_window_attributes_reply(connessione_, xcb_get_window_attributes(connessione_, finestra), &errore));
        std::free(errore);
        return !attributi;
    });
    return richiedenti_.empty();
}

void ProprietarioAppunti::Barriera() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    Servi();
    // The reply's content is of no use: its coming shows that the server has dealt with what this
    // connection sent before.
    std::free(xcb_get_input_focus_reply(connessione_, xcb_get_input_focus(connessione_), nullptr));
}

bool ProprietarioAppunti::TuttoDato() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    Servi();
    // An endless text does not count as given, since its chunks are never empty; only the
    // destruction of the window finishes it.
    for (const auto& [chi, invio] : invii_)
        if (!invio.finito) return false;
    return inAttesa_.empty();
}

// Counts only the bytes sent in chunks: a text written whole has no entry in invii_. No events are
// served first, so the figure is as of the last Servi.
std::size_t ProprietarioAppunti::Inviati() {
    const std::lock_guard<std::recursive_mutex> chiuso(mutex_);
    std::size_t inviati = 0;
    for (const auto& [chi, invio] : invii_)
        inviati += invio.dato;
    return inviati;
}

void ProprietarioAppunti::Elabora(const xcb_generic_event_t& evento) {
    // The top bit only marks events sent by a client through SendEvent. Errors, of type 0, fall to
    // the default.
    switch (evento.response_type & 0x7f) {
    case XCB_SELECTION_REQUEST:
        Richiesta(reinterpret_cast<const xcb_selection_request_event_t&>(evento));
        break;
    case XCB_PROPERTY_NOTIFY:
        PezzoPreso(reinterpret_cast<const xcb_property_notify_event_t&>(evento));
        break;
    default:
        break;
    }
}

void ProprietarioAppunti::Richiesta(const xcb_selection_request_event_t& richiesta) {
    ++domande_;
    richiedenti_.insert(richiesta.requestor);
    ultimoRichiedente_ = richiesta.requestor;
    if (risposta_)
        Rispondi(richiesta);
    else
        inAttesa_.push_back(richiesta);
}

void ProprietarioAppunti::Rispondi(const xcb_selection_request_event_t& richiesta) {
    // An old client names no property: the form asked for is its name.
    const xcb_atom_t proprieta = richiesta.property == XCB_ATOM_NONE ? richiesta.target : richiesta.property;
    const std::optional<std::string>* testo = nullptr;
    if (richiesta.target == utf8_) testo = &risposta_->utf8;
    if (richiesta.target == XCB_ATOM_STRING) testo = &risposta_->latin1;
    if (richiesta.target == bersagli_) {
        std::vector<xcb_atom_t> forme{bersagli_};
        if (risposta_->utf8) forme.push_back(utf8_);
        if (risposta_->latin1) forme.push_back(XCB_ATOM_STRING);
        xcb_change_property(connessione_, XCB_PROP_MODE_REPLACE, richiesta.requestor, proprieta, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(forme.size()), forme.data());
        return Notifica(richiesta, proprieta);
    }
    // A form the answer lacks, or one not known here, is refused by naming no property. An empty
    // text is still a text and goes on.
    if (!testo || !*testo) return Notifica(richiesta, XCB_ATOM_NONE);
    const std::string& valore = **testo;
    // With pezzo 4, a text of 4 bytes goes whole, and one of 5 goes as 4, 1 and an empty chunk.
    if (risposta_->pezzo == 0 || (valore.size() <= risposta_->pezzo && !risposta_->senzaFine)) {
        Scrivi(richiesta.requestor, proprieta, richiesta.target, valore.data(), valore.size());
        return Notifica(richiesta, proprieta);
    }
    // The chunks go as the window takes each away.
    const std::uint32_t eventi = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Asked for before the INCR mark is written, or the mark's deletion, which calls for the first
    // chunk, could go unseen. Event masks are kept per client, so the requester's own stays as it
    // was.
    xcb_change_window_attributes(connessione_, richiesta.requestor, XCB_CW_EVENT_MASK, &eventi);
    invii_[{richiesta.requestor, proprieta}] = Invio{valore, 0, richiesta.target, false};
    const auto lunghezza = static_cast<std::uint32_t>(valore.size());
    xcb_change_property(connessione_, XCB_PROP_MODE_REPLACE, richiesta.requestor, proprieta, incr_, 32, 1, &lunghezza);
    Notifica(richiesta, proprieta);
}

void ProprietarioAppunti::Notifica(const xcb_selection_request_event_t& richiesta, xcb_atom_t proprieta) {
    xcb_selection_notify_event_t notifica{};
    notifica.response_type = XCB_SELECTION_NOTIFY;
    notifica.time = richiesta.time;
    notifica.requestor = richiesta.requestor;
    notifica.selection = richiesta.selection;
    notifica.target = richiesta.target;
    notifica.property = proprieta;
    xcb_send_event(connessione_, 0, richiesta.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notifica));
}

// The window took the last chunk away: the next one, or the empty one that ends the text. Chunks that never end go
// round the text, until the test's bound.
void ProprietarioAppunti::PezzoPreso(const xcb_property_notify_event_t& evento) {
    // The writes made here are notified too, as new values; only a deletion asks for more.
    if (evento.state != XCB_PROPERTY_DELETE) return;
    const auto invio = invii_.find({evento.window, evento.atom});
    if (invio == invii_.end() || invio->second.finito) return;
    Invio& i = invio->second;
    const std::size_t senzaFine = risposta_->senzaFine;
    // At the bound nothing more is written, not even the empty chunk, so the requester is left
    // waiting.
    if (senzaFine && i.dato >= senzaFine) return;
    if (risposta_->distruggeDopo && i.dato >= risposta_->distruggeDopo) {
        xcb_destroy_window(connessione_, evento.window);
        i.finito = true;
        return;
    }
    // An endless text of 10 bytes in chunks of 4 goes 0 to 4, 4 to 8, 8 to 10, then from 0 again.
    const std::size_t inizio = senzaFine ? i.dato % i.testo.size() : i.dato;
    const std::size_t n = std::min(i.testo.size() - inizio, risposta_->pezzo);
    Scrivi(evento.window, evento.atom, i.tipo, i.testo.data() + inizio, n);
    i.dato += n;
    i.finito = n == 0;
}

// What exceeds the server's request limit is appended to the first piece. The limit comes in units
// of four bytes: 65535 would give (65535 - 16) * 4 = 262076 bytes a request.
void ProprietarioAppunti::Scrivi(xcb_window_t finestra, xcb_atom_t proprieta, xcb_atom_t tipo, const char* dati,
                                 std::size_t lunghezza) {
    // The request's own fields take a few of its units.
    const std::size_t massimo = (static_cast<std::size_t>(xcb_get_maximum_request_length(connessione_)) - 16) * 4;
    std::size_t scritti = 0;
    // The body runs at least once, because an empty text must still be written: it is the chunk
    // that ends a chunked one.
    do {
        const std::size_t n = std::min(lunghezza - scritti, massimo);
        xcb_change_property(connessione_, scritti == 0 ? XCB_PROP_MODE_REPLACE : XCB_PROP_MODE_APPEND, finestra,
                            proprieta, tipo, 8, static_cast<std::uint32_t>(n), dati + scritti);
        scritti += n;
    } while (scritti < lunghezza);
}
