#include "platform/qt/x11/ServerX11.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <xcb/xcbext.h>

namespace {

std::unique_ptr<ServerX11>& Unico() {
    static std::unique_ptr<ServerX11> unico;
    return unico;
}

// The window an event tells of, for the events the program's questions ask for: a change of a property, the answer
// about a selection, a window destroyed, an error about a window.
xcb_window_t FinestraDi(const xcb_generic_event_t& evento) {
    switch (evento.response_type & 0x7f) {
    case 0:
        return reinterpret_cast<const xcb_generic_error_t&>(evento).resource_id;
    case XCB_PROPERTY_NOTIFY:
        return reinterpret_cast<const xcb_property_notify_event_t&>(evento).window;
    case XCB_SELECTION_NOTIFY:
        return reinterpret_cast<const xcb_selection_notify_event_t&>(evento).requestor;
    case XCB_DESTROY_NOTIFY:
        return reinterpret_cast<const xcb_destroy_notify_event_t&>(evento).window;
    default:
        return XCB_WINDOW_NONE;
    }
}

ServerX11::Evento Prendi(xcb_generic_event_t* evento) {
    return ServerX11::Evento(evento, &std::free);
}

// How often a wait for Qt's answer looks whether it came: Qt's own thread reads Qt's connection, and may take the
// answer in from under the wait.
constexpr std::chrono::milliseconds PassoQt{5};

// The longest value a request that puts a property carries, in bytes: half of libxcb's queue of requests (16 KB), which
// holds it whole beside the few short requests made before it is sent.
constexpr std::uint32_t PezzoDiProprieta = 8192;

} // namespace

// A connection on its way, between the program's thread and the one that opens it: the one that opens it signals on
// the descriptor once it is there, and closes it where the program has left it by then.
struct ServerX11::Apertura {
    std::mutex mutex;
    xcb_connection_t* connessione = nullptr;
    bool lasciata = false;
    const int segnale = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    Apertura() = default;
    Apertura(const Apertura&) = delete;
    Apertura& operator=(const Apertura&) = delete;
    ~Apertura() {
        if (segnale >= 0) ::close(segnale);
    }

    // The thread's side: the connection has come.
    void Arriva(xcb_connection_t* c) {
        const std::lock_guard<std::mutex> chiusa(mutex);
        if (lasciata) return xcb_disconnect(c);
        connessione = c;
        const std::uint64_t uno = 1;
        if (::write(segnale, &uno, sizeof uno) < 0) return;
    }
    // The program's side: the connection, once it has come; nullptr while it has not.
    xcb_connection_t* Prendi() {
        const std::lock_guard<std::mutex> chiusa(mutex);
        return std::exchange(connessione, nullptr);
    }
    // The program goes: what has come is closed, and what comes later is closed by the thread.
    void Lascia() {
        const std::lock_guard<std::mutex> chiusa(mutex);
        lasciata = true;
        if (connessione) xcb_disconnect(std::exchange(connessione, nullptr));
    }
};

ServerX11* ServerX11::DelProgramma() {
    auto& unico = Unico();
    if (!unico) {
        xcb_connection_t* qt = ConnessioneX11Qt();
        if (!qt) return nullptr;
        unico = std::make_unique<ServerX11>(qt, DisplayX11Qt());
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { Unico().reset(); });
    }
    return unico->altro_ ? nullptr : unico.get();
}

ServerX11::ServerX11(xcb_connection_t* qt, const char* display) : qt_(qt) {
    if (const char* nome = display ? display : std::getenv("DISPLAY")) nome_ = nome;
    if (QCoreApplication::instance()) {
        seguito_ = std::make_unique<QTimer>();
        seguito_->setSingleShot(true);
        seguito_->setInterval(0);
        QObject::connect(seguito_.get(), &QTimer::timeout, [this] { Smista(); });
        fineGiro_ = std::make_unique<QTimer>();
        fineGiro_->setSingleShot(true);
        fineGiro_->setInterval(0);
        QObject::connect(fineGiro_.get(), &QTimer::timeout, [this] {
            attesoNelGiro_ = {};
            tentatoNelGiro_ = false;
        });
    }
    Apri();
}

ServerX11::~ServerX11() {
    if (apertura_) apertura_->Lascia();
    delete notifica_;
    delete scrittura_;
    seguito_.reset();
    fineGiro_.reset();
    xcb_disconnect(c_);
}

bool ServerX11::Pronto() {
    Guarda();
    if (aperto_) return true;
    if (altro_ || tentatoNelGiro_) return false;
    Apri();
    return aperto_;
}

// The connection, then the check that it reaches Qt's X server; the questions of an ended connection still to be
// told stay so.
void ServerX11::Apri() {
    xcb_connection_t* nuova = Connetti(Ora() + LimiteRisposta);
    if (!nuova) return Fallita();
    Sostituisci(nuova);
    aperto_ = !xcb_connection_has_error(c_) && qt_ && !xcb_connection_has_error(qt_);
    if (aperto_) {
        radice_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const Verifica verifica = StessoServer();
        if (verifica == Verifica::Stesso) return;
        altro_ = verifica == Verifica::Altro;
    }
    Interrotto();
    Fallita();
}

// xcb_connect waits for the X server's first answer without a bound (a stopped X server never gives it): it runs on a
// thread of its own, which the program's thread waits for within its bound. One is on its way at a time: a later
// question waits for the same one, and takes it once it has come.
xcb_connection_t* ServerX11::Connetti(Istante limite) {
    if (!apertura_) apertura_ = AvviaApertura();
    if (!apertura_) return nullptr;
    AttendiFino(apertura_->segnale, FineNelGiro(limite));
    xcb_connection_t* giunta = apertura_->Prendi();
    if (giunta) apertura_.reset();
    return giunta;
}

std::shared_ptr<ServerX11::Apertura> ServerX11::AvviaApertura() const {
    auto apertura = std::make_shared<Apertura>();
    if (apertura->segnale < 0) return nullptr;
    try {
        std::thread([apertura, nome = nome_] {
            apertura->Arriva(xcb_connect(nome ? nome->c_str() : nullptr, nullptr));
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return apertura;
}

// The connection before is closed: what still holds its windows' numbers or its requests' finds them of no
// connection. Its events come no more; the notice of its end, where still to be told, stays.
void ServerX11::Sostituisci(xcb_connection_t* nuova) {
    for (QSocketNotifier** notifica : {&notifica_, &scrittura_}) {
        if (!*notifica) continue;
        (*notifica)->setEnabled(false);
        std::exchange(*notifica, nullptr)->deleteLater();
    }
    if (aperto_) Interrotto();
    xcb_disconnect(c_);
    c_ = nuova;
    ++connessione_;
    aperto_ = false;
    tenuti_.clear();
    ultimo_ = 0;
    const xcb_setup_t* setup = xcb_connection_has_error(c_) ? nullptr : xcb_get_setup(c_);
    soglia_ = setup ? dati_[setup->resource_id_base] : 0;
    if (!setup || !QCoreApplication::instance()) return;
    notifica_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifica_, &QSocketNotifier::activated, [this] { Smista(); });
    scrittura_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Write);
    scrittura_->setEnabled(false);
    QObject::connect(scrittura_, &QSocketNotifier::activated, [this] { InviaTrattenute(); });
}

void ServerX11::Fallita() {
    tentatoNelGiro_ = true;
    if (fineGiro_) fineGiro_->start();
}

// Qt's connection makes a window and marks it with a name no other window bears; once Qt's connection has had an
// answer after it, the window is the X server's, and this connection sees it, with its mark, only on the same X server:
// another X server says it has no such window, or one without that mark. Where either did not answer in time, nothing
// is known.
ServerX11::Verifica ServerX11::StessoServer() {
    const xcb_window_t prova = xcb_generate_id(qt_);
    const xcb_window_t radiceQt = xcb_setup_roots_iterator(xcb_get_setup(qt_)).data->root;
    const std::uint32_t daSola = 1;
    xcb_create_window(qt_, 0, prova, radiceQt, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT, &daSola);
    const std::string segno = "Vestrelle " + std::to_string(::getpid()) + " " +
                              std::to_string(reinterpret_cast<std::uintptr_t>(this)) + " " + std::to_string(prova) +
                              " " + std::to_string(connessione_);
    xcb_change_property(qt_, XCB_PROP_MODE_REPLACE, prova, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(segno.size()), segno.data());
    const unsigned int fatta = xcb_get_input_focus(qt_).sequence;
    xcb_flush(qt_);
    Verifica verifica = Verifica::Ignoto;
    if (RispostaDiQt(fatta, Ora() + LimiteRisposta)) {
        bool errore = false;
        const auto nome = RispostaX11<xcb_get_property_reply_t>(
            static_cast<xcb_get_property_reply_t*>(AttendiRisposta(
                xcb_get_property(c_, 0, prova, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64).sequence, &errore)),
            &std::free);
        const bool segnata = nome && xcb_get_property_value_length(nome.get()) == static_cast<int>(segno.size()) &&
                             std::memcmp(xcb_get_property_value(nome.get()), segno.data(), segno.size()) == 0;
        if (segnata) verifica = Verifica::Stesso;
        if ((nome && !segnata) || errore) verifica = Verifica::Altro;
    }
    xcb_destroy_window(qt_, prova);
    xcb_flush(qt_);
    return verifica;
}

// Qt's own thread reads Qt's connection: the wait looks for the answer every PassoQt, within the turn's bound.
bool ServerX11::RispostaDiQt(unsigned int sequenza, Istante limite) {
    const Istante fine = FineNelGiro(limite);
    for (;;) {
        void* risposta = nullptr;
        xcb_generic_error_t* errore = nullptr;
        if (xcb_poll_for_reply(qt_, sequenza, &risposta, &errore)) {
            std::free(errore);
            std::free(risposta);
            return !xcb_connection_has_error(qt_);
        }
        if (Ora() >= fine) {
            xcb_discard_reply(qt_, sequenza);
            return false;
        }
        AttendiFino(xcb_get_file_descriptor(qt_), std::min(fine, Ora() + PassoQt));
    }
}

xcb_atom_t ServerX11::Atomo(const char* nome) {
    if (const auto noto = atomi_.find(nome); noto != atomi_.end()) return noto->second;
    if (!aperto_) return XCB_ATOM_NONE;
    const auto r = Risposta<xcb_intern_atom_reply_t>(
        xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome).sequence);
    if (!r) return XCB_ATOM_NONE;
    atomi_[nome] = r->atom;
    return r->atom;
}

std::optional<bool> ServerX11::Estensione(const char* nome) {
    if (const auto nota = estensioni_.find(nome); nota != estensioni_.end()) return nota->second;
    if (!aperto_) return std::nullopt;
    const auto r = Risposta<xcb_query_extension_reply_t>(
        xcb_query_extension(c_, static_cast<std::uint16_t>(std::strlen(nome)), nome).sequence);
    if (!r) return std::nullopt;
    return estensioni_[nome] = r->present != 0;
}

// The X server gives a connection the base its numbers start from, and may give a later connection the base of one
// that ended: the numbers that one gave are passed over, as long as the numbers still grow (once they run out, the X
// server hands out those no window holds).
xcb_window_t ServerX11::NuovoNumero() {
    xcb_window_t numero = xcb_generate_id(c_);
    for (xcb_window_t prima = ultimo_; numero <= soglia_ && numero > prima;) {
        prima = numero;
        numero = xcb_generate_id(c_);
    }
    ultimo_ = numero;
    xcb_window_t& dato = dati_[xcb_get_setup(c_)->resource_id_base];
    dato = std::max(dato, numero);
    proprie_.insert(numero);
    return numero;
}

xcb_window_t ServerX11::NuovaFinestra(std::uint32_t eventi, Gestore gestore) {
    if (!aperto_) return XCB_WINDOW_NONE;
    const xcb_window_t finestra = NuovoNumero();
    const std::uint32_t valori[] = {1, eventi | XCB_EVENT_MASK_STRUCTURE_NOTIFY}; // override-redirect, the events
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, finestra, radice_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, valori);
    gestori_[finestra] = std::move(gestore);
    return finestra;
}

void ServerX11::DistruggiFinestra(xcb_window_t finestra) {
    if (finestra == XCB_WINDOW_NONE) return;
    gestori_.erase(finestra);
    finiti_.erase(finestra);
    if (!proprie_.erase(finestra) || !aperto_) return;
    xcb_destroy_window(c_, finestra);
    Invia();
}

// libxcb writes on a descriptor that never blocks, but where the socket takes less than it has to write, it waits for
// the rest without a bound (poll with no timeout). It is handed its queue only once the socket has room, which then
// takes at once the little the questions of a turn make; a socket that has room is only looked at. libxcb does not
// tell what it holds, so a full socket is waited for also where nothing is left to write. What cannot go in time stays
// queued, and goes as soon as the socket has room (InviaTrattenute).
bool ServerX11::Invia() {
    if (!aperto_) return false;
    const int descrittore = xcb_get_file_descriptor(c_);
    const bool spazio = AttendiDescrittore(descrittore, std::chrono::milliseconds{0}, AttesaSu::Scrittura) ||
                        AttendiFino(descrittore, FineNelGiro(Ora() + LimiteRisposta), AttesaSu::Scrittura);
    if (!spazio) {
        if (scrittura_) scrittura_->setEnabled(true);
        return false;
    }
    xcb_flush(c_);
    return Controlla();
}

// The socket has room again: the requests held go, from the event loop.
void ServerX11::InviaTrattenute() {
    scrittura_->setEnabled(false);
    if (aperto_) xcb_flush(c_);
    Controlla();
}

// libxcb writes a request longer than the room left in its queue at once, waiting for the socket without a bound: a
// long value goes in pieces its queue holds, the first replacing the property and the others appended to it.
bool ServerX11::MettiProprieta(xcb_window_t finestra, xcb_atom_t nome, xcb_atom_t tipo, std::uint8_t formato,
                               std::uint32_t elementi, const void* dati) {
    const std::uint32_t dimensione = formato / 8;
    if (!aperto_ || dimensione == 0) return false;
    const auto* byte = static_cast<const char*>(dati);
    std::uint32_t messi = 0;
    do {
        const std::uint32_t n = std::min(elementi - messi, PezzoDiProprieta / dimensione);
        xcb_change_property(c_, messi == 0 ? XCB_PROP_MODE_REPLACE : XCB_PROP_MODE_APPEND, finestra, nome, tipo,
                            formato, n, byte + std::size_t{messi} * dimensione);
        messi += n;
        if (!Invia()) return false;
    } while (messi < elementi);
    return true;
}

bool ServerX11::ErroreDi(const xcb_generic_event_t& evento, unsigned int richiesta) {
    return evento.response_type == 0 && evento.full_sequence == richiesta;
}

// Whatever the wait reads besides its event is kept; the events still in the connection's queue came after those.
ServerX11::Evento ServerX11::Attendi(const Atteso& atteso, Istante limite) {
    const Istante fine = FineNelGiro(limite, LimiteEventiNelGiro);
    Evento trovato = Prendi(nullptr);
    Invia();
    while (aperto_ && !trovato) {
        while (auto evento = Prendi(xcb_poll_for_event(c_))) {
            if (atteso(*evento)) {
                trovato = std::move(evento);
                break;
            }
            tenuti_.push_back(std::move(evento));
        }
        if (trovato || !Controlla() || !AttendiFino(xcb_get_file_descriptor(c_), fine)) break;
    }
    Seguito();
    return trovato;
}

// Waiting for an answer reads the events that come before it into the connection's queue, where the dispatch takes
// them. `errore`, where given, tells whether the X server answered with an error.
void* ServerX11::AttendiRisposta(unsigned int sequenza, bool* errore) {
    if (!aperto_) return nullptr;
    Invia();
    const Istante fine = FineNelGiro(Ora() + LimiteRisposta);
    void* risposta = nullptr;
    for (;;) {
        xcb_generic_error_t* sbaglio = nullptr;
        if (xcb_poll_for_reply(c_, sequenza, &risposta, &sbaglio)) {
            if (errore) *errore = sbaglio != nullptr;
            std::free(sbaglio);
            break;
        }
        if (!Controlla()) break;
        if (!AttendiFino(xcb_get_file_descriptor(c_), fine)) {
            xcb_discard_reply(c_, sequenza);
            break;
        }
    }
    Controlla();
    Seguito();
    return risposta;
}

bool ServerX11::GiuntaGrezza(const RichiestaInCorso& richiesta, void*& risposta) {
    risposta = nullptr;
    if (richiesta.connessione != connessione_ || !aperto_) return true;
    xcb_generic_error_t* errore = nullptr;
    const bool giunta = xcb_poll_for_reply(c_, richiesta.sequenza, &risposta, &errore) != 0;
    std::free(errore);
    Controlla();
    return giunta;
}

void ServerX11::Scarta(const RichiestaInCorso& richiesta) {
    if (richiesta.connessione == connessione_ && aperto_) xcb_discard_reply(c_, richiesta.sequenza);
}

// What has come is read without waiting, and kept for the dispatch after what a wait kept: an end of the connection
// that nothing has read yet is seen so.
void ServerX11::Guarda() {
    if (!aperto_) return;
    if (auto evento = Prendi(xcb_poll_for_event(c_))) {
        tenuti_.push_back(std::move(evento));
        Seguito();
    }
    Controlla();
}

bool ServerX11::DaSmistare() {
    Guarda();
    return !tenuti_.empty() || !finiti_.empty();
}

// A wait ends at the caller's bound, or sooner where the turn has waited as much as it may by then.
Istante ServerX11::FineNelGiro(Istante limite, std::chrono::milliseconds nelGiro) const {
    return std::min(limite, Ora() + std::chrono::duration_cast<Istante::duration>(nelGiro - attesoNelGiro_));
}

// The one wait of the program's thread on the X server: the time it takes counts against the turn.
bool ServerX11::AttendiFino(int descrittore, Istante fine, AttesaSu attesa) {
    const Istante inizio = Ora();
    const auto resto = std::chrono::ceil<std::chrono::milliseconds>(fine - inizio);
    if (resto.count() <= 0) return false;
    const bool pronto = AttendiDescrittore(descrittore, resto, attesa);
    if (fineGiro_) {
        attesoNelGiro_ += Ora() - inizio;
        fineGiro_->start();
    }
    return pronto;
}

// One event a turn: the next one is left to the next turn of the event loop. So is the notice of each window of an
// ended connection.
void ServerX11::Smista() {
    if (!finiti_.empty()) {
        const auto primo = finiti_.begin();
        const Gestore gestore = std::move(primo->second);
        finiti_.erase(primo);
        Seguito();
        return gestore(nullptr);
    }
    if (!aperto_) return;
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

// A window another client destroyed is no longer the program's: it is told so once, and nothing comes for it after.
void ServerX11::Consegna(const xcb_generic_event_t& evento) {
    const xcb_window_t finestra = FinestraDi(evento);
    const auto gestore = gestori_.find(finestra);
    if (gestore == gestori_.end()) return;
    // The question may drop its window as it takes the event.
    const Gestore chiamata = gestore->second;
    if ((evento.response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
        gestori_.erase(gestore);
        proprie_.erase(finestra);
    }
    chiamata(&evento);
}

void ServerX11::Seguito() {
    if (seguito_) seguito_->start();
}

bool ServerX11::Controlla() {
    if (aperto_ && xcb_connection_has_error(c_)) Interrotto();
    return aperto_;
}

// The questions are told from the event loop: the connection may end inside a wait. Its windows are gone with it.
void ServerX11::Interrotto() {
    aperto_ = false;
    tenuti_.clear();
    finiti_.merge(gestori_);
    gestori_.clear();
    proprie_.clear();
    if (notifica_) notifica_->setEnabled(false);
    if (scrittura_) scrittura_->setEnabled(false);
    Seguito();
}
