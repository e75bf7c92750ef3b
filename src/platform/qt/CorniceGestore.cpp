#include "platform/qt/CorniceGestore.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "platform/qt/X11Qt.h"

namespace {

// A window manager that offers the question answers it at once (in a few milliseconds); the window is shown without
// its answer when none came within this time.
constexpr std::chrono::milliseconds LimiteRisposta{250};

// The time a window manager that has answered before in this session is given: it answers again, later only as much as
// a busy machine keeps it from running, and a window placed on a frame guessed in its stead would stand off the place
// the program gives it (a dialog off the centre of its window by the difference of their frames).
constexpr std::chrono::milliseconds LimiteRispostaNota{2000};

// How often the wait asks the X server for the answer.
constexpr std::chrono::milliseconds PassoAttesa{2};

// A question a window manager left unanswered in its time, by its check window, and the window it was asked about,
// kept for the answer: a window manager busy for a moment answers late, and is asked again once it has; one that never
// answers is asked no more while its question stands, and no show waits for it again. Another window manager started
// in its place has a check window of its own.
struct DomandaAperta {
    xcb_window_t gestore;
    xcb_window_t sosia;
};

std::vector<DomandaAperta>& DomandeAperte() {
    static std::vector<DomandaAperta> aperte;
    return aperte;
}

// The window managers, by their check windows, that have answered a question in this session.
std::vector<xcb_window_t>& GestoriCheRispondono() {
    static std::vector<xcb_window_t> gestori;
    return gestori;
}

void HaRisposto(xcb_window_t gestore) {
    auto& gestori = GestoriCheRispondono();
    if (std::find(gestori.begin(), gestori.end(), gestore) == gestori.end()) gestori.push_back(gestore);
}

std::chrono::milliseconds Limite(xcb_window_t gestore) {
    const auto& gestori = GestoriCheRispondono();
    return std::find(gestori.begin(), gestori.end(), gestore) != gestori.end() ? LimiteRispostaNota : LimiteRisposta;
}

// Whether a state of a window is one of its size: maximised one way or both, or full screen.
bool StatoDiMisura(xcb_connection_t* c, xcb_atom_t stato) {
    const xcb_atom_t grandi[] = {Atomo(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Atomo(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                 Atomo(c, "_NET_WM_STATE_FULLSCREEN")};
    return std::find(std::begin(grandi), std::end(grandi), stato) != std::end(grandi);
}

// The 32-bit values of a property of the window; empty when it has none.
std::vector<std::uint32_t> Proprieta(xcb_connection_t* c, xcb_window_t finestra, xcb_atom_t nome,
                                     std::uint32_t massimo = 64) {
    auto r = PrendiRisposta(xcb_get_property_reply(
        c, xcb_get_property(c, 0, finestra, nome, XCB_GET_PROPERTY_TYPE_ANY, 0, massimo), nullptr));
    if (!r || r->format != 32) return {};
    const auto* valori = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return {valori, valori + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t Radice(xcb_connection_t* c, xcb_window_t finestra) {
    auto albero = PrendiRisposta(xcb_query_tree_reply(c, xcb_query_tree(c, finestra), nullptr));
    return albero ? albero->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The check window of the window manager that runs, when it follows the desktop conventions and offers the feature:
// the check window names itself, so that what a window manager left behind when it ended is not taken for one that
// runs. XCB_WINDOW_NONE otherwise.
xcb_window_t GestoreCheOffre(xcb_connection_t* c, xcb_window_t radice, xcb_atom_t funzione) {
    const xcb_atom_t controllo = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
    const auto gestore = Proprieta(c, radice, controllo);
    if (gestore.size() != 1 || Proprieta(c, gestore[0], controllo) != gestore) return XCB_WINDOW_NONE;
    const auto offerti = Proprieta(c, radice, Atomo(c, "_NET_SUPPORTED"), 4096);
    return std::find(offerti.begin(), offerti.end(), funzione) != offerti.end() ? gestore[0]
                                                                                : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the window manager still owes the answer to a question left unanswered in its time; one whose answer came
// since is owed nothing more, and its question's window goes.
bool Muto(xcb_connection_t* c, xcb_window_t gestore, xcb_atom_t bordi) {
    auto& aperte = DomandeAperte();
    const auto aperta =
        std::find_if(aperte.begin(), aperte.end(), [&](const DomandaAperta& d) { return d.gestore == gestore; });
    if (aperta == aperte.end()) return false;
    if (Proprieta(c, aperta->sosia, bordi).size() != 4) return true;
    HaRisposto(gestore);
    xcb_destroy_window(c, aperta->sosia);
    aperte.erase(aperta);
    return false;
}

bool Mappata(xcb_connection_t* c, xcb_window_t finestra, std::uint8_t stato) {
    auto attributi =
        PrendiRisposta(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, finestra), nullptr));
    return attributi && attributi->map_state == stato;
}

// Left, right, top and bottom, as the desktop conventions give them.
std::optional<QMargins> Margini(const std::vector<std::uint32_t>& bordi) {
    if (bordi.size() != 4) return std::nullopt;
    const auto n = [&](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(bordi[i], 4096)); };
    return QMargins(n(0), n(2), n(1), n(3));
}

void ChiediCornice(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra, xcb_atom_t domanda) {
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = finestra;
    messaggio.type = domanda;
    xcb_send_event(c, 0, radice, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(c);
}

// Whether the window is one of X11 in pixels of the screen: Qt scales nothing.
bool SenzaScala(const QWidget& finestra) {
    return finestra.devicePixelRatioF() == 1.0;
}

// A window never shown that carries every property of the window, and its size: the window manager tells the frame it
// would draw around it, which is the window's own, and whatever it does to a window to work that out touches this
// one, not the window Qt keeps track of (its place, its frame as Qt reads it).
class Sosia {
public:
    Sosia(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra) : c_(c), id_(xcb_generate_id(c)) {
        auto misura = PrendiRisposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, finestra), nullptr));
        const auto larghezza = misura ? std::max<std::uint16_t>(misura->width, 1) : std::uint16_t{1};
        const auto altezza = misura ? std::max<std::uint16_t>(misura->height, 1) : std::uint16_t{1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, radice, 0, 0, larghezza, altezza, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        auto elenco = PrendiRisposta(xcb_list_properties_reply(c, xcb_list_properties(c, finestra), nullptr));
        if (!elenco) return;
        const xcb_atom_t* nomi = xcb_list_properties_atoms(elenco.get());
        const xcb_atom_t stato = Atomo(c, "_NET_WM_STATE");
        for (int i = 0; i < xcb_list_properties_atoms_length(elenco.get()); ++i) {
            auto valore = PrendiRisposta(xcb_get_property_reply(
                c, xcb_get_property(c, 0, finestra, nomi[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 16), nullptr));
            if (!valore || valore->format == 0) continue;
            if (nomi[i] == stato) {
                CopiaStatoNormale(*valore);
                continue;
            }
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id_, nomi[i], valore->type, valore->format, valore->value_len,
                                xcb_get_property_value(valore.get()));
        }
    }
    ~Sosia() {
        if (id_ == XCB_WINDOW_NONE) return;
        xcb_destroy_window(c_, id_);
        xcb_flush(c_);
    }
    Sosia(const Sosia&) = delete;
    Sosia& operator=(const Sosia&) = delete;

    xcb_window_t Id() const { return id_; }
    // The window stays for an answer to come later; the X server ends it with the program's connection at the latest.
    xcb_window_t Tieni() { return std::exchange(id_, XCB_WINDOW_NONE); }

private:
    // The window's states but those of its size: the frame asked for is the normal window's, which a window shown
    // maximised has again once the user brings it back.
    void CopiaStatoNormale(const xcb_get_property_reply_t& stato) {
        if (stato.format != 32) return;
        const auto* atomi = static_cast<const xcb_atom_t*>(xcb_get_property_value(&stato));
        std::vector<xcb_atom_t> normali;
        for (int i = 0; i < xcb_get_property_value_length(&stato) / 4; ++i)
            if (!StatoDiMisura(c_, atomi[i])) normali.push_back(atomi[i]);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id_, Atomo(c_, "_NET_WM_STATE"), stato.type, 32,
                            static_cast<std::uint32_t>(normali.size()), normali.data());
    }

    xcb_connection_t* c_;
    xcb_window_t id_;
};

// Waits for the window manager's answer, as long as LimiteRisposta at most, reading nothing but that answer from the
// X server. The window is half shown meanwhile, so no timer, queued call, paint or input of the program runs: each
// would meet a window neither hidden nor shown (a dialog closed by its timer before its own event loop began would
// leave that loop waiting for ever). The answer about the window itself is the one taken; the one about the screen,
// asked after it, only when the window manager, which deals with questions in the order they came, answered that one
// and not the first (fluxbox tells the frame only of the windows it manages, and of the screen's: a normal window's).
// Nothing when no answer came.
std::optional<QMargins> AttendiRisposta(xcb_connection_t* c, xcb_window_t id, xcb_window_t radice, xcb_atom_t bordi,
                                        std::chrono::milliseconds attesa) {
    const auto limite = std::chrono::steady_clock::now() + attesa;
    for (;;) {
        if (auto cornice = Margini(Proprieta(c, id, bordi))) return cornice;
        if (auto delloSchermo = Margini(Proprieta(c, radice, bordi))) return delloSchermo;
        if (std::chrono::steady_clock::now() >= limite) return std::nullopt;
        std::this_thread::sleep_for(PassoAttesa);
    }
}

} // namespace

std::optional<QMargins> CorniceAnnunciata(QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    if (!c || !finestra.isWindow() || !SenzaScala(finestra)) return std::nullopt;
    QWindow* nativa = finestra.windowHandle();
    if (!nativa || !nativa->handle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(nativa->winId());
    // A window already mapped has its frame, which Qt knows: the property is the window manager's then.
    if (!Mappata(c, id, XCB_MAP_STATE_UNMAPPED)) return std::nullopt;
    const xcb_window_t radice = Radice(c, id);
    const xcb_atom_t domanda = Atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t gestore =
        radice == XCB_WINDOW_NONE ? xcb_window_t{XCB_WINDOW_NONE} : GestoreCheOffre(c, radice, domanda);
    const xcb_atom_t bordi = Atomo(c, "_NET_FRAME_EXTENTS");
    if (gestore == XCB_WINDOW_NONE || Muto(c, gestore, bordi)) return std::nullopt;

    // The question is asked about a double of the window: Qt reads the window's frame from the answer, and would
    // take it for the frame of a window not yet framed.
    Sosia sosia(c, radice, id);
    // The screen's answer left from an earlier question would be taken for one to this.
    xcb_delete_property(c, radice, bordi);
    ChiediCornice(c, radice, sosia.Id(), domanda);
    ChiediCornice(c, radice, radice, domanda);
    const std::optional<QMargins> cornice = AttendiRisposta(c, sosia.Id(), radice, bordi, Limite(gestore));
    if (cornice)
        HaRisposto(gestore);
    else
        DomandeAperte().push_back({gestore, sosia.Tieni()});
    return cornice;
}

namespace {

// The X window of a top-level window shown; XCB_WINDOW_NONE otherwise, or where the window system is not X11.
xcb_window_t FinestraMostrata(xcb_connection_t* c, const QWidget& finestra) {
    if (!c || !finestra.isWindow() || !SenzaScala(finestra) || !finestra.windowHandle()) return XCB_WINDOW_NONE;
    const auto id = static_cast<xcb_window_t>(finestra.internalWinId());
    return id != XCB_WINDOW_NONE && Mappata(c, id, XCB_MAP_STATE_VIEWABLE) ? id : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

std::optional<QMargins> CorniceRiportata(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return std::nullopt;
    return Margini(Proprieta(c, id, Atomo(c, "_NET_FRAME_EXTENTS")));
}

std::optional<QRect> PosizioneRiportata(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return std::nullopt;
    const auto cornice = CorniceRiportata(finestra);
    const xcb_window_t radice = Radice(c, id);
    if (!cornice || radice == XCB_WINDOW_NONE) return std::nullopt;
    auto misura = PrendiRisposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    auto posto =
        PrendiRisposta(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, radice, 0, 0), nullptr));
    if (!misura || !posto) return std::nullopt;
    return QRect(QPoint(posto->dst_x - cornice->left(), posto->dst_y - cornice->top()),
                 QSize(misura->width, misura->height));
}

bool IngranditaDalGestore(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return false;
    const auto stati = Proprieta(c, id, Atomo(c, "_NET_WM_STATE"));
    return std::any_of(stati.begin(), stati.end(), [c](xcb_atom_t stato) { return StatoDiMisura(c, stato); });
}
