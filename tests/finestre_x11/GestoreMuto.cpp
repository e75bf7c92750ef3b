#include "GestoreMuto.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <utility>
#include <vector>

#include "ConnessioneX11.h"

namespace {

// The frame it draws around a window where it tells none (ModoRisposta::CorniceTaciuta): the X server's border of its
// window, and a title bar above the window's own area.
constexpr std::uint16_t BordoCornice = 2;
constexpr std::uint16_t TitoloCornice = 18;

struct Punto {
    std::int32_t x;
    std::int32_t y;
};

template <class T> using Risposta = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Risposta<T> Prendi(T* risposta) {
    return Risposta<T>(risposta, &std::free);
}

class Gestore {
public:
    Gestore(ConnessioneX11& x, ModoRisposta modo)
        : x_(x), c_(x.Connessione()), schermo_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data), modo_(modo) {}

    // Takes the screen's windows in hand; false when another window manager holds them.
    bool Avvia() {
        const std::uint32_t eventi = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (auto errore = Prendi(xcb_request_check(
                c_, xcb_change_window_attributes_checked(c_, schermo_->root, XCB_CW_EVENT_MASK, &eventi))))
            return false;
        // The windows shown before it started (a panel) are its own as well.
        if (auto albero = Prendi(xcb_query_tree_reply(c_, xcb_query_tree(c_, schermo_->root), nullptr))) {
            const xcb_window_t* figli = xcb_query_tree_children(albero.get());
            for (int i = 0; i < xcb_query_tree_children_length(albero.get()); ++i) {
                auto stato =
                    Prendi(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, figli[i]), nullptr));
                if (stato && stato->map_state == XCB_MAP_STATE_VIEWABLE && !stato->override_redirect)
                    Gestisci(figli[i]);
            }
        }
        controllo_ = xcb_generate_id(c_);
        CreaControllo();
        xcb_flush(c_);
        return true;
    }

    // Handles the events as they come, and gives a late answer when it is due.
    void Esegui() {
        const int descrittore = xcb_get_file_descriptor(c_);
        while (!xcb_connection_has_error(c_)) {
            bool fatto = false;
            while (auto evento = Prendi(xcb_poll_for_event(c_))) {
                Tratta(*evento);
                fatto = true;
            }
            fatto = RispondiTardi() || fatto;
            xcb_flush(c_);
            // What it did may have read events it has yet to handle.
            if (fatto) continue;
            pollfd attesa{descrittore, POLLIN, 0};
            ::poll(&attesa, 1, MillisecondiAllaRisposta());
        }
    }

private:
    // Its check window, which names itself, with its counts at 0, and what it supports.
    void CreaControllo() {
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, controllo_, schermo_->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        Imposta(controllo_, DomandeSenzaRisposta, XCB_ATOM_CARDINAL, {0});
        Imposta(controllo_, AttesaPiuLunga, XCB_ATOM_CARDINAL, {0});
        Imposta(controllo_, AtteseLunghe, XCB_ATOM_CARDINAL, {0});
        if (TardaLaPrima()) Imposta(controllo_, RisposteTarde, XCB_ATOM_CARDINAL, {0});
        Imposta(controllo_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {controllo_});
        std::vector<std::uint32_t> offerti{Atomo("_NET_SUPPORTED"), Atomo("_NET_SUPPORTING_WM_CHECK"),
                                           Atomo("_NET_WORKAREA"), Atomo("_NET_CLIENT_LIST"),
                                           Atomo("_NET_MOVERESIZE_WINDOW")};
        if (modo_ != ModoRisposta::CorniceTaciuta)
            offerti.insert(offerti.end(), {Atomo("_NET_REQUEST_FRAME_EXTENTS"), Atomo("_NET_FRAME_EXTENTS")});
        Imposta(schermo_->root, "_NET_SUPPORTED", XCB_ATOM_ATOM, offerti);
        Imposta(schermo_->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {controllo_});
    }

    // Starts again in its own place, as a window manager restarted or replaced does: a check window of its own, which
    // the X server may give the number of the last one's, and nothing kept of the questions before. It answers every
    // question at once from then on.
    void Riavvia() {
        xcb_delete_property(c_, schermo_->root, Atomo("_NET_SUPPORTING_WM_CHECK"));
        xcb_destroy_window(c_, controllo_);
        modo_ = ModoRisposta::Pronto;
        domande_ = attesaPiuLunga_ = atteseLunghe_ = risposteSubito_ = risposteTarde_ = 0;
        domandaDel_.reset();
        ultimaDomanda_.reset();
        tarda_.reset();
        CreaControllo();
    }

    void Tratta(const xcb_generic_event_t& evento) {
        switch (evento.response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const auto& e = reinterpret_cast<const xcb_map_request_event_t&>(evento);
            FineAttesa();
            ContaAttesa();
            ++mostrate_;
            if (modo_ == ModoRisposta::CorniceTaciuta) {
                Incornicia(e.window);
            } else {
                // It draws no frame, and says so once the window is shown.
                Imposta(e.window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {0, 0, 0, 0});
                xcb_map_window(c_, e.window);
            }
            Gestisci(e.window);
            // The window shown takes the keyboard, as under most window managers.
            xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, e.window, XCB_CURRENT_TIME);
            break;
        }
        case XCB_CONFIGURE_REQUEST:
            Configura(reinterpret_cast<const xcb_configure_request_event_t&>(evento));
            break;
        case XCB_CLIENT_MESSAGE:
            Messaggio(reinterpret_cast<const xcb_client_message_event_t&>(evento));
            break;
        case XCB_UNMAP_NOTIFY:
            Libera(reinterpret_cast<const xcb_unmap_notify_event_t&>(evento).window);
            Lascia(reinterpret_cast<const xcb_unmap_notify_event_t&>(evento).window);
            break;
        case XCB_DESTROY_NOTIFY:
            Libera(reinterpret_cast<const xcb_destroy_notify_event_t&>(evento).window);
            Lascia(reinterpret_cast<const xcb_destroy_notify_event_t&>(evento).window);
            break;
        default:
            break;
        }
    }

    // Does what the window asks, as it asks it; of a window in a frame of its own, by its frame.
    void Configura(const xcb_configure_request_event_t& e) {
        if (const auto cornice = cornici_.find(e.window); cornice != cornici_.end()) {
            const std::uint16_t campi = e.value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                                        XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT);
            Sposta(e.window, campi, Gravita(e.window), e.x, e.y, e.width, e.height);
            if (e.value_mask & XCB_CONFIG_WINDOW_STACK_MODE) {
                const std::uint32_t modo = e.stack_mode;
                xcb_configure_window(c_, cornice->second, XCB_CONFIG_WINDOW_STACK_MODE, &modo);
            }
            return;
        }
        std::vector<std::uint32_t> valori;
        const auto aggiungi = [&](std::uint16_t campo, std::uint32_t valore) {
            if (e.value_mask & campo) valori.push_back(valore);
        };
        aggiungi(XCB_CONFIG_WINDOW_X, static_cast<std::uint32_t>(e.x));
        aggiungi(XCB_CONFIG_WINDOW_Y, static_cast<std::uint32_t>(e.y));
        aggiungi(XCB_CONFIG_WINDOW_WIDTH, e.width);
        aggiungi(XCB_CONFIG_WINDOW_HEIGHT, e.height);
        aggiungi(XCB_CONFIG_WINDOW_BORDER_WIDTH, e.border_width);
        aggiungi(XCB_CONFIG_WINDOW_SIBLING, e.sibling);
        aggiungi(XCB_CONFIG_WINDOW_STACK_MODE, e.stack_mode);
        xcb_configure_window(c_, e.window, e.value_mask, valori.data());
    }

    void Messaggio(const xcb_client_message_event_t& e) {
        if (e.type == Atomo("_NET_REQUEST_FRAME_EXTENTS")) {
            // The test's own question, by which it knows the window manager is done with what came before.
            if (!Proprieta(e.window, FinestraBarriera).empty()) {
                Imposta(e.window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {0, 0, 0, 0});
                return;
            }
            // One that tells no frame has no question to answer.
            if (modo_ == ModoRisposta::CorniceTaciuta) return;
            ultimaDomanda_ = std::chrono::steady_clock::now();
            // It answers about the screen only where it tells nothing of a window it does not manage, and otherwise
            // about the window only, the question about the screen being the same one asked again.
            if ((e.window == schermo_->root) != SulloSchermo()) return;
            if (modo_ != ModoRisposta::Muto && Subito()) {
                Imposta(e.window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {0, 0, 0, 0});
                ++risposteSubito_;
                return;
            }
            Imposta(controllo_, DomandeSenzaRisposta, XCB_ATOM_CARDINAL, {++domande_});
            domandaDel_ = std::chrono::steady_clock::now();
            if (modo_ != ModoRisposta::Muto && !tarda_)
                tarda_ = {e.window, *domandaDel_ + std::chrono::milliseconds(RitardoRisposta)};
        } else if (e.type == Atomo(RiavviaGestore)) {
            Riavvia();
        } else if (e.type == Atomo("_NET_MOVERESIZE_WINDOW")) {
            SpostaComeChiesto(e);
        }
    }

    // The window's gravity, as its size hints give it: the point of its frame that stands where it asks to stand.
    std::uint32_t Gravita(xcb_window_t finestra) {
        constexpr std::size_t Bandiere = 0, CampoGravita = 17;
        constexpr std::uint32_t ConGravita = 1u << 9;
        const auto suggerimenti = Proprieta(finestra, "WM_NORMAL_HINTS");
        if (suggerimenti.size() <= CampoGravita || !(suggerimenti[Bandiere] & ConGravita))
            return XCB_GRAVITY_NORTH_WEST;
        return suggerimenti[CampoGravita];
    }

    // Where the frame's corner stands for a window that asks its corner at (x, y): with static gravity the window's own
    // area stands there, with every other the frame's corner, as a window that asks nothing of its gravity has it.
    static Punto AngoloCornice(std::uint32_t gravita, std::int32_t x, std::int32_t y) {
        if (gravita != XCB_GRAVITY_STATIC) return {x, y};
        return {x - BordoCornice, y - BordoCornice - TitoloCornice};
    }

    Risposta<xcb_get_geometry_reply_t> Geometria(xcb_window_t finestra) {
        return Prendi(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, finestra), nullptr));
    }

    // Frames the window, as twm does: a window of its own around it, with a title bar above it and a border, both
    // drawn by the X server, where it shows the window by its gravity.
    void Incornicia(xcb_window_t finestra) {
        const auto misura = Geometria(finestra);
        if (!misura) return;
        const auto angolo = AngoloCornice(Gravita(finestra), misura->x, misura->y);
        const xcb_window_t cornice = xcb_generate_id(c_);
        const std::uint32_t valori[] = {schermo_->white_pixel, schermo_->black_pixel,
                                        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, cornice, schermo_->root, static_cast<std::int16_t>(angolo.x),
                          static_cast<std::int16_t>(angolo.y), misura->width,
                          static_cast<std::uint16_t>(misura->height + TitoloCornice), BordoCornice,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK, valori);
        xcb_change_save_set(c_, XCB_SET_MODE_INSERT, finestra);
        xcb_reparent_window(c_, finestra, cornice, 0, TitoloCornice);
        xcb_map_window(c_, finestra);
        xcb_map_window(c_, cornice);
        cornici_[finestra] = cornice;
        AvvisaPosto(finestra, angolo, misura->width, misura->height);
    }

    // A window that leaves the screen leaves its frame, back on the root where its gravity keeps it.
    void Libera(xcb_window_t finestra) {
        const auto cornice = cornici_.find(finestra);
        if (cornice == cornici_.end()) return;
        if (const auto fuori = Geometria(cornice->second)) {
            const bool statica = Gravita(finestra) == XCB_GRAVITY_STATIC;
            xcb_reparent_window(c_, finestra, schermo_->root,
                                static_cast<std::int16_t>(fuori->x + (statica ? BordoCornice : 0)),
                                static_cast<std::int16_t>(fuori->y + (statica ? BordoCornice + TitoloCornice : 0)));
        }
        xcb_change_save_set(c_, XCB_SET_MODE_DELETE, finestra);
        xcb_destroy_window(c_, cornice->second);
        cornici_.erase(cornice);
    }

    // Moves and sizes the window as asked, the fields given (XCB_CONFIG_WINDOW_X, _Y, _WIDTH, _HEIGHT): a window in a
    // frame by its frame, the frame's corner placed by the gravity given.
    void Sposta(xcb_window_t finestra, std::uint16_t campi, std::uint32_t gravita, std::int32_t x, std::int32_t y,
                std::uint32_t larghezza, std::uint32_t altezza) {
        const auto cornice = cornici_.find(finestra);
        const auto propria = Geometria(finestra);
        if (!propria) return;
        if (cornice == cornici_.end()) {
            // No frame: every gravity puts the window where it asks.
            const std::uint32_t tutti[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), larghezza,
                                           altezza};
            std::vector<std::uint32_t> valori;
            for (int i = 0; i < 4; ++i)
                if (campi & (1u << i)) valori.push_back(tutti[i]);
            xcb_configure_window(c_, finestra, campi, valori.data());
            return;
        }
        const auto fuori = Geometria(cornice->second);
        if (!fuori) return;
        const auto chiesto = AngoloCornice(gravita, x, y);
        const Punto angolo{(campi & XCB_CONFIG_WINDOW_X) ? chiesto.x : fuori->x,
                           (campi & XCB_CONFIG_WINDOW_Y) ? chiesto.y : fuori->y};
        const std::uint32_t l = (campi & XCB_CONFIG_WINDOW_WIDTH) ? larghezza : propria->width;
        const std::uint32_t a = (campi & XCB_CONFIG_WINDOW_HEIGHT) ? altezza : propria->height;
        const std::uint32_t esterno[] = {static_cast<std::uint32_t>(angolo.x), static_cast<std::uint32_t>(angolo.y), l,
                                         a + TitoloCornice};
        xcb_configure_window(
            c_, cornice->second,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, esterno);
        const std::uint32_t interno[] = {l, a};
        xcb_configure_window(c_, finestra, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, interno);
        AvvisaPosto(finestra, angolo, l, a);
    }

    // A move and a resize a pager or the user asks: the gravity, and which of the place and the size, in its first
    // value.
    void SpostaComeChiesto(const xcb_client_message_event_t& e) {
        const std::uint32_t prima = e.data.data32[0];
        const auto campi = static_cast<std::uint16_t>((prima >> 8) & 0xf);
        const std::uint32_t gravita = (prima & 0xff) ? (prima & 0xff) : Gravita(e.window);
        Sposta(e.window, campi, gravita, static_cast<std::int32_t>(e.data.data32[1]),
               static_cast<std::int32_t>(e.data.data32[2]), e.data.data32[3], e.data.data32[4]);
    }

    // Tells the window in a frame where it stands on the screen, as a window manager tells it once it moved the frame.
    void AvvisaPosto(xcb_window_t finestra, Punto angolo, std::uint32_t larghezza, std::uint32_t altezza) {
        xcb_configure_notify_event_t avviso{};
        avviso.response_type = XCB_CONFIGURE_NOTIFY;
        avviso.event = finestra;
        avviso.window = finestra;
        avviso.x = static_cast<std::int16_t>(angolo.x + BordoCornice);
        avviso.y = static_cast<std::int16_t>(angolo.y + BordoCornice + TitoloCornice);
        avviso.width = static_cast<std::uint16_t>(larghezza);
        avviso.height = static_cast<std::uint16_t>(altezza);
        // An event sent is 32 bytes long.
        char evento[32]{};
        std::memcpy(evento, &avviso, sizeof avviso);
        xcb_send_event(c_, 0, finestra, XCB_EVENT_MASK_STRUCTURE_NOTIFY, evento);
    }

    // Whether it answers its first question late, and every later one at once.
    bool TardaLaPrima() const { return modo_ == ModoRisposta::Tardo || modo_ == ModoRisposta::SchermoTardo; }

    // Whether it answers the next question at once.
    bool Subito() const {
        switch (modo_) {
        case ModoRisposta::Tardo:
        case ModoRisposta::SchermoTardo:
            return risposteTarde_ > 0;
        case ModoRisposta::Lento:
            return risposteSubito_ == 0;
        default:
            return true;
        }
    }

    // Whether it answers the next question about the screen, and not about the window.
    bool SulloSchermo() const {
        switch (modo_) {
        case ModoRisposta::SchermoTardo:
            return true;
        case ModoRisposta::FinestraPoiSchermo:
            return mostrate_ > 0;
        case ModoRisposta::SchermoPoiFinestra:
            return mostrate_ == 0;
        default:
            return false;
        }
    }

    // The late answer, once it is due: it draws no frame. Whether it gave it now.
    bool RispondiTardi() {
        if (!tarda_ || std::chrono::steady_clock::now() < tarda_->second) return false;
        Imposta(tarda_->first, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {0, 0, 0, 0});
        Imposta(controllo_, RisposteTarde, XCB_ATOM_CARDINAL, {++risposteTarde_});
        tarda_.reset();
        return true;
    }

    // How long the wait for events may last: until the late answer is due, or for ever.
    int MillisecondiAllaRisposta() const {
        if (!tarda_) return -1;
        const auto resto =
            std::chrono::duration_cast<std::chrono::milliseconds>(tarda_->second - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(resto.count(), 0) + 1);
    }

    // A window asks to be shown: the program, if it asked a question just before, waited that long for the answer.
    void FineAttesa() {
        if (!domandaDel_) return;
        const auto attesa =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *domandaDel_);
        domandaDel_.reset();
        attesaPiuLunga_ = std::max(attesaPiuLunga_, static_cast<std::uint32_t>(attesa.count()));
        Imposta(controllo_, AttesaPiuLunga, XCB_ATOM_CARDINAL, {attesaPiuLunga_});
    }

    // A window asks to be shown: if the program asked a question over a second before, it waited for its answer.
    void ContaAttesa() {
        if (!ultimaDomanda_) return;
        if (std::chrono::steady_clock::now() - *ultimaDomanda_ > std::chrono::seconds(1))
            Imposta(controllo_, AtteseLunghe, XCB_ATOM_CARDINAL, {++atteseLunghe_});
        ultimaDomanda_.reset();
    }

    void Gestisci(xcb_window_t finestra) {
        if (std::find(gestite_.begin(), gestite_.end(), finestra) == gestite_.end()) gestite_.push_back(finestra);
        Aggiorna();
    }

    void Lascia(xcb_window_t finestra) {
        const auto n = gestite_.size();
        gestite_.erase(std::remove(gestite_.begin(), gestite_.end(), finestra), gestite_.end());
        if (gestite_.size() != n) Aggiorna();
    }

    // The windows it manages, and the room it leaves: the screen but what a panel along the top reserves.
    void Aggiorna() {
        std::uint32_t sopra = 0;
        for (xcb_window_t w : gestite_) {
            const auto riserva = Proprieta(w, "_NET_WM_STRUT");
            if (riserva.size() == 4) sopra = std::max(sopra, riserva[2]);
        }
        Imposta(schermo_->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, {gestite_.begin(), gestite_.end()});
        Imposta(schermo_->root, "_NET_WORKAREA", XCB_ATOM_CARDINAL,
                {0, sopra, schermo_->width_in_pixels, schermo_->height_in_pixels - sopra});
    }

    xcb_atom_t Atomo(const char* nome) { return x_.Atomo(nome); }
    std::vector<std::uint32_t> Proprieta(xcb_window_t finestra, const char* nome) {
        return x_.Proprieta(finestra, nome);
    }
    void Imposta(xcb_window_t finestra, const char* nome, xcb_atom_t tipo, const std::vector<std::uint32_t>& valori) {
        x_.ImpostaProprieta(finestra, nome, tipo, valori);
    }

    ConnessioneX11& x_;
    xcb_connection_t* c_;
    const xcb_screen_t* schermo_;
    xcb_window_t controllo_ = XCB_WINDOW_NONE;
    std::vector<xcb_window_t> gestite_;
    std::map<xcb_window_t, xcb_window_t> cornici_; // each window it framed, and its frame
    std::uint32_t domande_ = 0;
    std::optional<std::chrono::steady_clock::time_point> domandaDel_; // the last question left unanswered
    std::uint32_t attesaPiuLunga_ = 0;
    std::optional<std::chrono::steady_clock::time_point> ultimaDomanda_; // the program's last question, answered or not
    std::uint32_t atteseLunghe_ = 0;
    std::uint32_t mostrate_ = 0; // the windows it was asked to show
    ModoRisposta modo_;
    std::uint32_t risposteSubito_ = 0;
    // The window whose question it answers late, and when.
    std::optional<std::pair<xcb_window_t, std::chrono::steady_clock::time_point>> tarda_;
    std::uint32_t risposteTarde_ = 0;
};

} // namespace

int RuoloGestoreMuto(ModoRisposta modo) {
    ConnessioneX11 x;
    if (!x.Aperta()) return 1;
    Gestore gestore(x, modo);
    if (!gestore.Avvia()) return 1;
    gestore.Esegui();
    return 0;
}
