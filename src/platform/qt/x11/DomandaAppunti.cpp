#include "platform/qt/x11/DomandaAppunti.h"

#include <QTimer>

#include <string_view>
#include <utility>

#include "platform/qt/x11/ServerX11.h"

// The X server may not answer now (stopped, or too busy): the question is made all the same, and asks it when it is
// asked.
std::unique_ptr<DomandaAppunti> DomandaAppunti::Apri(const char* selezione, Risposta risposta) {
    ServerX11* server = ServerX11::DelProgramma();
    if (!server) return nullptr;
    return std::unique_ptr<DomandaAppunti>(new DomandaAppunti(*server, selezione, std::move(risposta)));
}

DomandaAppunti::DomandaAppunti(ServerX11& server, const char* selezione, Risposta risposta)
    : server_(server), nome_(selezione), risposta_(std::move(risposta)) {
    turno_ = std::make_unique<QTimer>();
    turno_->setSingleShot(true);
    turno_->setInterval(0);
    QObject::connect(turno_.get(), &QTimer::timeout, [this] { Passo(); });
}

DomandaAppunti::~DomandaAppunti() {
    Lascia();
}

// An atom the X server gave stays the same for as long as the X server runs, over any connection of the program's.
bool DomandaAppunti::AtomiNoti() {
    const auto chiedi = [this](xcb_atom_t& atomo, const char* nome) {
        if (atomo == XCB_ATOM_NONE) atomo = server_.Atomo(nome);
        return atomo != XCB_ATOM_NONE;
    };
    // Each one asked only while the ones before are known: an X server that does not answer costs one wait.
    return chiedi(atomi_.selezione, nome_.c_str()) && chiedi(atomi_.utf8, "UTF8_STRING") &&
           chiedi(atomi_.incr, "INCR") && chiedi(atomi_.proprieta, "VESTRELLE_APPUNTI");
}

bool DomandaAppunti::SenzaNotizie() {
    if (!senzaNotizie_) {
        if (const std::optional<bool> xfixes = server_.Estensione("XFIXES")) senzaNotizie_ = !*xfixes;
    }
    return senzaNotizie_.value_or(true);
}

std::optional<xcb_window_t> DomandaAppunti::Proprietario() {
    const auto r = server_.Risposta<xcb_get_selection_owner_reply_t>(
        xcb_get_selection_owner(server_.Connessione(), atomi_.selezione).sequence);
    if (!r) return std::nullopt;
    return r->owner;
}

// The answer comes before anything the X server sends after it: before the holder's answer to the question asked
// next, and before the answer to any later question of the program's own.
void DomandaAppunti::ChiediTitolare() {
    titolare_.reset();
    domandaTitolare_ = server_.InCorso(xcb_get_selection_owner(server_.Connessione(), atomi_.selezione).sequence);
}

void DomandaAppunti::PrendiTitolare() {
    if (!domandaTitolare_) return;
    auto r = server_.Giunta<xcb_get_selection_owner_reply_t>(*domandaTitolare_);
    if (!r) return;
    domandaTitolare_.reset();
    if (*r) titolare_ = (*r)->owner;
}

std::optional<xcb_window_t> DomandaAppunti::Titolare() {
    PrendiTitolare();
    return titolare_;
}

// The holder is asked of the X server before the question goes: where another takes the selection in between, the
// question goes to that one, which then counts as not asked, and is asked again at the next look.
bool DomandaAppunti::Chiedi() {
    Lascia();
    if (!server_.Pronto() || !AtomiNoti()) return false;
    ChiediTitolare();
    // Told of every change of its properties, from before the question: the chunks of a long text come as changes.
    finestra_ = server_.NuovaFinestra(XCB_EVENT_MASK_PROPERTY_CHANGE,
                                      [this](const xcb_generic_event_t* evento) { Elabora(evento); });
    if (finestra_ == XCB_WINDOW_NONE) return false;
    latin1_ = false;
    Converti();
    return true;
}

// A question's window goes with it: an answer that comes late for it finds no window, and is never taken for the answer
// to a later question. The bytes come so far go back. The holder asked beside it is read if its answer has come; else
// it is left.
void DomandaAppunti::Lascia() {
    PrendiTitolare();
    if (domandaTitolare_) server_.Scarta(*std::exchange(domandaTitolare_, std::nullopt));
    server_.DistruggiFinestra(std::exchange(finestra_, XCB_WINDOW_NONE));
    lettura_.reset();
    turno_->stop();
    testo_ = ByteAParte();
    aPezzi_ = false;
    tipoPezzi_ = XCB_ATOM_NONE;
    if (pausa_) pausa_->stop();
}

void DomandaAppunti::Nota() {
    Lascia();
    if (server_.Pronto() && AtomiNoti()) ChiediTitolare();
}

// The holder asked beside the question is read after the X server's answer here, which comes after it.
bool DomandaAppunti::Passata() {
    if (!server_.Pronto() || !SenzaNotizie() || !AtomiNoti()) return false;
    const auto ora = Proprietario();
    PrendiTitolare();
    return ora && ora != titolare_;
}

void DomandaAppunti::Converti() {
    xcb_convert_selection(server_.Connessione(), finestra_, atomi_.selezione,
                          latin1_ ? xcb_atom_t{XCB_ATOM_STRING} : atomi_.utf8, atomi_.proprieta, XCB_CURRENT_TIME);
    server_.Invia();
}

// The holder asked beside the question has answered before anything of the question came.
void DomandaAppunti::Elabora(const xcb_generic_event_t* evento) {
    if (!evento) return Finita(Mancanza::Connessione);
    PrendiTitolare();
    switch (evento->response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY:
        Notificata(reinterpret_cast<const xcb_selection_notify_event_t&>(*evento));
        break;
    case XCB_PROPERTY_NOTIFY:
        ProprietaCambiata(reinterpret_cast<const xcb_property_notify_event_t&>(*evento));
        break;
    case XCB_DESTROY_NOTIFY:
        // Another client destroyed the question's window: no answer can come to it.
        if (reinterpret_cast<const xcb_destroy_notify_event_t&>(*evento).window == finestra_) {
            finestra_ = XCB_WINDOW_NONE;
            Finita(Mancanza::Titolare);
        }
        break;
    default:
        break;
    }
}

// The question ends without the holder's answer, and says why.
void DomandaAppunti::Finita(Mancanza perche) {
    Risposto({nullptr, false, perche});
}

// The chunks' pause is counted from the last one the program took: one that came and waits in the dispatch (the
// program busy), or is being read a piece a turn, is no pause of the holder's.
void DomandaAppunti::Pausa() {
    if (!pausa_) {
        pausa_ = std::make_unique<QTimer>();
        pausa_->setSingleShot(true);
        pausa_->setInterval(LimitePausaPezzi);
        QObject::connect(pausa_.get(), &QTimer::timeout, [this] {
            if (!aPezzi_) return;
            if (lettura_ || server_.DaSmistare()) return pausa_->start();
            Finita(Mancanza::Titolare);
        });
    }
    pausa_->start();
}

void DomandaAppunti::Notificata(const xcb_selection_notify_event_t& evento) {
    if (finestra_ == XCB_WINDOW_NONE || evento.requestor != finestra_ || aPezzi_ || lettura_) return;
    if (evento.property == XCB_ATOM_NONE) return Rifiutata();
    // Room for the whole text: the chunks' pages are taken as they come (ByteAParte.h), whatever size the holder
    // announces.
    testo_ = ByteAParte(LimiteTestoAltrui + 1);
    Leggi();
}

// The holder has no text in the form asked for: it is asked for it as Latin-1, or it has none.
void DomandaAppunti::Rifiutata() {
    if (latin1_) return Risposto({});
    latin1_ = true;
    Converti();
}

// A chunk of a long text: the holder puts each on the property once the one before was taken away, and an empty one
// last. The chunks count together against the bound.
void DomandaAppunti::ProprietaCambiata(const xcb_property_notify_event_t& evento) {
    if (!aPezzi_ || lettura_ || evento.window != finestra_ || evento.atom != atomi_.proprieta ||
        evento.state != XCB_PROPERTY_NEW_VALUE)
        return;
    Leggi();
}

// The answer, or a chunk, is read after the bytes come before it: a piece now, and one more at each turn of the event
// loop after.
void DomandaAppunti::Leggi() {
    lettura_.emplace(finestra_, atomi_.proprieta, testo_);
    Passo();
}

void DomandaAppunti::Passo() {
    if (!lettura_ || finestra_ == XCB_WINDOW_NONE) return;
    const EsitoProprieta esito = lettura_->Avanza(server_, testo_);
    if (esito == EsitoProprieta::InCorso) return turno_->start();
    const LetturaProprieta letta = *lettura_;
    lettura_.reset();
    Letta(esito, letta);
}

// A reading that ends without a text ends the question: the X server did not answer in time (or the connection
// ended), or the text goes past the bound; a holder that said it answered and put nothing there has no text in the
// form asked for. The answer INCR says that chunks follow.
void DomandaAppunti::Letta(EsitoProprieta esito, const LetturaProprieta& letta) {
    switch (esito) {
    case EsitoProprieta::Persa:
        return Finita(server_.Aperto() ? Mancanza::Server : Mancanza::Connessione);
    case EsitoProprieta::Cambiata:
        return Finita(Mancanza::Titolare);
    case EsitoProprieta::OltreIlLimite:
        return Risposto({nullptr, true});
    case EsitoProprieta::Assente:
        if (!aPezzi_) Rifiutata();
        return;
    default:
        break;
    }
    if (!aPezzi_ && letta.Tipo() == atomi_.incr) {
        aPezzi_ = true;
        testo_.Tronca(0);
        return Pausa();
    }
    if (!aPezzi_) return Completa(letta.Tipo());
    if (letta.Letti() == 0) return Completa(tipoPezzi_);
    tipoPezzi_ = letta.Tipo();
    Pausa();
}

// The text has come whole, and is kept as its bytes came. As Qt reads a text: one closing NUL, which some holders
// add, is no part of it.
void DomandaAppunti::Completa(xcb_atom_t tipo) {
    if (testo_.Vista().ends_with('\0')) testo_.Tronca(testo_.Dimensione() - 1);
    if (testo_.Dimensione() > LimiteTestoAltrui) return Risposto({nullptr, true});
    const bool utf8 = tipo == atomi_.utf8 || (!latin1_ && tipo != XCB_ATOM_STRING);
    auto testo =
        std::make_shared<const TestoInByte>(std::exchange(testo_, {}), utf8 ? Codifica::Utf8 : Codifica::Latin1);
    Risposto({std::move(testo)});
}

// The question ends before its answer is told: the window goes, and with it whatever more the holder sends.
void DomandaAppunti::Risposto(TestoAltrui testo) {
    Lascia();
    risposta_(std::move(testo));
}
