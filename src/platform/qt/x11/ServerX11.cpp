#include "platform/qt/x11/ServerX11.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <xcb/xcbext.h>

namespace {

std::unique_ptr<ServerX11>& Unico() {
    static std::unique_ptr<ServerX11> unico;
    return unico;
}

// The window an event tells of, for the events the program's questions ask for: a change of a property, the answer
// about a selection, an error about a window.
xcb_window_t FinestraDi(const xcb_generic_event_t& evento) {
    switch (evento.response_type & 0x7f) {
    case 0:
        return reinterpret_cast<const xcb_generic_error_t&>(evento).resource_id;
    case XCB_PROPERTY_NOTIFY:
        return reinterpret_cast<const xcb_property_notify_event_t&>(evento).window;
    case XCB_SELECTION_NOTIFY:
        return reinterpret_cast<const xcb_selection_notify_event_t&>(evento).requestor;
    default:
        return XCB_WINDOW_NONE;
    }
}

ServerX11::Evento Prendi(xcb_generic_event_t* evento) {
    return ServerX11::Evento(evento, &std::free);
}

} // namespace

ServerX11* ServerX11::DelProgramma() {
    auto& unico = Unico();
    if (!unico) {
        xcb_connection_t* qt = ConnessioneX11Qt();
        if (!qt) return nullptr;
        unico = std::make_unique<ServerX11>(qt, DisplayX11Qt());
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { Unico().reset(); });
    }
    return unico->Aperto() ? unico.get() : nullptr;
}

ServerX11::ServerX11(xcb_connection_t* qt, const char* display) : c_(xcb_connect(display, nullptr)) {
    if (xcb_connection_has_error(c_) || !qt || xcb_connection_has_error(qt)) return;
    radice_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    aperto_ = true;
    if (!StessoServer(qt)) {
        aperto_ = false;
        return;
    }
    if (!QCoreApplication::instance()) return;
    notifica_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifica_.get(), &QSocketNotifier::activated, [this] { Smista(); });
    seguito_ = std::make_unique<QTimer>();
    seguito_->setSingleShot(true);
    seguito_->setInterval(0);
    QObject::connect(seguito_.get(), &QTimer::timeout, [this] { Smista(); });
}

ServerX11::~ServerX11() {
    notifica_.reset();
    seguito_.reset();
    xcb_disconnect(c_);
}

// Qt's connection makes a window and marks it with a name no other window bears; once Qt's connection has had an
// answer after it, the window is the X server's, and this connection sees it, with its mark, only on the same X server.
bool ServerX11::StessoServer(xcb_connection_t* qt) {
    const xcb_window_t prova = xcb_generate_id(qt);
    const xcb_window_t radiceQt = xcb_setup_roots_iterator(xcb_get_setup(qt)).data->root;
    const std::uint32_t daSola = 1;
    xcb_create_window(qt, 0, prova, radiceQt, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT, &daSola);
    const std::string segno = "Vestrelle " + std::to_string(::getpid()) + " " +
                              std::to_string(reinterpret_cast<std::uintptr_t>(this)) + " " + std::to_string(prova);
    xcb_change_property(qt, XCB_PROP_MODE_REPLACE, prova, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(segno.size()), segno.data());
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    const auto nome = Risposta<xcb_get_property_reply_t>(
        xcb_get_property(c_, 0, prova, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64).sequence);
    xcb_destroy_window(qt, prova);
    xcb_flush(qt);
    return nome && xcb_get_property_value_length(nome.get()) == static_cast<int>(segno.size()) &&
           std::memcmp(xcb_get_property_value(nome.get()), segno.data(), segno.size()) == 0;
}

xcb_atom_t ServerX11::Atomo(const char* nome) {
    if (const auto noto = atomi_.find(nome); noto != atomi_.end()) return noto->second;
    const auto r = Risposta<xcb_intern_atom_reply_t>(
        xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome).sequence);
    if (!r) return XCB_ATOM_NONE;
    atomi_[nome] = r->atom;
    return r->atom;
}

bool ServerX11::HaEstensione(const char* nome) {
    const auto r = Risposta<xcb_query_extension_reply_t>(
        xcb_query_extension(c_, static_cast<std::uint16_t>(std::strlen(nome)), nome).sequence);
    return r && r->present;
}

xcb_window_t ServerX11::NuovaFinestra(std::uint32_t eventi, Gestore gestore) {
    if (!aperto_) return XCB_WINDOW_NONE;
    const xcb_window_t finestra = xcb_generate_id(c_);
    const std::uint32_t valori[] = {1, eventi}; // override-redirect, then the events
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, finestra, radice_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, valori);
    gestori_[finestra] = std::move(gestore);
    return finestra;
}

void ServerX11::DistruggiFinestra(xcb_window_t finestra) {
    if (finestra == XCB_WINDOW_NONE) return;
    gestori_.erase(finestra);
    if (!aperto_) return;
    xcb_destroy_window(c_, finestra);
    xcb_flush(c_);
}

// Whatever the wait reads besides its event is kept; the events still in the connection's queue came after those.
ServerX11::Evento ServerX11::Attendi(const Atteso& atteso, Istante limite) {
    limite = std::min(limite, Ora() + LimiteAttesa);
    Evento trovato = Prendi(nullptr);
    if (aperto_) xcb_flush(c_);
    while (aperto_ && !trovato) {
        while (auto evento = Prendi(xcb_poll_for_event(c_))) {
            if (atteso(*evento)) {
                trovato = std::move(evento);
                break;
            }
            tenuti_.push_back(std::move(evento));
        }
        if (trovato || !Controlla() || !AttendiDati(limite)) break;
    }
    Seguito();
    return trovato;
}

// Waiting for an answer reads the events that come before it into the connection's queue, where the dispatch takes
// them.
void* ServerX11::AttendiRisposta(unsigned int sequenza) {
    if (!aperto_) return nullptr;
    xcb_flush(c_);
    const Istante limite = Ora() + LimiteRisposta;
    void* risposta = nullptr;
    for (;;) {
        xcb_generic_error_t* errore = nullptr;
        if (xcb_poll_for_reply(c_, sequenza, &risposta, &errore)) {
            std::free(errore);
            break;
        }
        if (!Controlla()) break;
        if (!AttendiDati(limite)) {
            xcb_discard_reply(c_, sequenza);
            break;
        }
    }
    Controlla();
    Seguito();
    return risposta;
}

// Whether the connection has something to read before the bound; an interrupted wait looks again.
bool ServerX11::AttendiDati(Istante limite) {
    const auto resto = std::chrono::ceil<std::chrono::milliseconds>(limite - Ora());
    if (resto.count() <= 0) return false;
    pollfd attesa{xcb_get_file_descriptor(c_), POLLIN, 0};
    return ::poll(&attesa, 1, static_cast<int>(resto.count())) != 0;
}

// One event a turn: the next one is left to the next turn of the event loop.
void ServerX11::Smista() {
    if (!aperto_) {
        auto gestori = std::exchange(gestori_, {});
        for (auto& [finestra, gestore] : gestori)
            gestore(nullptr);
        return;
    }
    Evento evento = Prendi(nullptr);
    if (!tenuti_.empty()) {
        evento = std::move(tenuti_.front());
        tenuti_.pop_front();
    } else {
        evento = Prendi(xcb_poll_for_event(c_));
    }
    if (!evento) {
        Controlla();
        return;
    }
    Consegna(*evento);
    Seguito();
}

void ServerX11::Consegna(const xcb_generic_event_t& evento) {
    const auto gestore = gestori_.find(FinestraDi(evento));
    if (gestore == gestori_.end()) return;
    // The question may drop its window as it takes the event.
    const Gestore chiamata = gestore->second;
    chiamata(&evento);
}

void ServerX11::Seguito() {
    if (seguito_) seguito_->start();
}

bool ServerX11::Controlla() {
    if (aperto_ && xcb_connection_has_error(c_)) Interrotto();
    return aperto_;
}

// The questions are told from the event loop: the connection may end inside a wait.
void ServerX11::Interrotto() {
    aperto_ = false;
    tenuti_.clear();
    if (notifica_) notifica_->setEnabled(false);
    Seguito();
}
