#include "platform/qt/x11/CorniceGestore.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

#include "platform/qt/x11/DomandaCornice.h"
#include "platform/qt/x11/X11Qt.h"

namespace {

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

void InviaDomanda(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra, xcb_atom_t domanda) {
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

// The choice of events that marks a check window: it changes only how a grab of the mouse's buttons reports, and the
// program selects no button on that window, so it brings no event.
constexpr std::uint32_t SegnoDelGestore = XCB_EVENT_MASK_OWNER_GRAB_BUTTON;

// The X server of Qt's connection, as the question of the frame meets it, about the window finestra.
class ServerCorniceX11 : public IServerCornice {
public:
    ServerCorniceX11(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra)
        : c_(c), radice_(radice), finestra_(finestra), domanda_(Atomo(c, "_NET_REQUEST_FRAME_EXTENTS")),
          bordi_(Atomo(c, "_NET_FRAME_EXTENTS")) {}

    // The double has the window's size as well as its properties: the frame the window manager tells for it is the
    // window's own.
    std::uint32_t CreaSosia() override {
        const xcb_window_t sosia = xcb_generate_id(c_);
        auto misura = PrendiRisposta(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, finestra_), nullptr));
        const auto larghezza = misura ? std::max<std::uint16_t>(misura->width, 1) : std::uint16_t{1};
        const auto altezza = misura ? std::max<std::uint16_t>(misura->height, 1) : std::uint16_t{1};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, sosia, radice_, 0, 0, larghezza, altezza, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        CopiaProprieta(sosia);
        return sosia;
    }
    void DistruggiSosia(std::uint32_t sosia) override {
        xcb_destroy_window(c_, sosia);
        xcb_flush(c_);
    }
    void Chiedi(std::uint32_t finestra) override { InviaDomanda(c_, radice_, finestra, domanda_); }
    void TogliRisposta(std::uint32_t finestra) override { xcb_delete_property(c_, finestra, bordi_); }
    std::optional<QMargins> Risposta(std::uint32_t finestra) override {
        return Margini(Proprieta(c_, finestra, bordi_));
    }
    // The mark is a choice of events of the program's own connection on the check window, of a kind that brings none:
    // the X server keeps it for that window alone, drops it with the window, and shows it to no other program.
    void SegnaGestore(std::uint32_t controllo) override {
        auto attributi =
            PrendiRisposta(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, controllo), nullptr));
        if (!attributi) return;
        const std::uint32_t eventi = attributi->your_event_mask | SegnoDelGestore;
        // A check window gone meanwhile is met again, unmarked, at the next question.
        std::free(
            xcb_request_check(c_, xcb_change_window_attributes_checked(c_, controllo, XCB_CW_EVENT_MASK, &eventi)));
    }
    bool GestoreSegnato(std::uint32_t controllo) override {
        auto attributi =
            PrendiRisposta(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, controllo), nullptr));
        return attributi && (attributi->your_event_mask & SegnoDelGestore);
    }

private:
    void CopiaProprieta(xcb_window_t sosia) {
        auto elenco = PrendiRisposta(xcb_list_properties_reply(c_, xcb_list_properties(c_, finestra_), nullptr));
        if (!elenco) return;
        const xcb_atom_t* nomi = xcb_list_properties_atoms(elenco.get());
        const xcb_atom_t stato = Atomo(c_, "_NET_WM_STATE");
        for (int i = 0; i < xcb_list_properties_atoms_length(elenco.get()); ++i) {
            auto valore = PrendiRisposta(xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, finestra_, nomi[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 16), nullptr));
            if (!valore || valore->format == 0) continue;
            if (nomi[i] == stato) {
                CopiaStatoNormale(sosia, *valore);
                continue;
            }
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, sosia, nomi[i], valore->type, valore->format,
                                valore->value_len, xcb_get_property_value(valore.get()));
        }
    }

    // The window's states but those of its size: the frame asked for is the normal window's, which a window shown
    // maximised has again once the user brings it back.
    void CopiaStatoNormale(xcb_window_t sosia, const xcb_get_property_reply_t& stato) {
        if (stato.format != 32) return;
        const auto* atomi = static_cast<const xcb_atom_t*>(xcb_get_property_value(&stato));
        std::vector<xcb_atom_t> normali;
        for (int i = 0; i < xcb_get_property_value_length(&stato) / 4; ++i)
            if (!StatoDiMisura(c_, atomi[i])) normali.push_back(atomi[i]);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, sosia, Atomo(c_, "_NET_WM_STATE"), stato.type, 32,
                            static_cast<std::uint32_t>(normali.size()), normali.data());
    }

    xcb_connection_t* c_;
    xcb_window_t radice_;
    xcb_window_t finestra_;
    xcb_atom_t domanda_;
    xcb_atom_t bordi_;
};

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
    if (radice == XCB_WINDOW_NONE) return std::nullopt;
    const xcb_window_t gestore = GestoreCheOffre(c, radice, Atomo(c, "_NET_REQUEST_FRAME_EXTENTS"));
    if (gestore == XCB_WINDOW_NONE) return std::nullopt;
    ServerCorniceX11 server(c, radice, id);
    return ChiediCornice(server, gestore, radice);
}

namespace {

// The X window of a top-level window shown; XCB_WINDOW_NONE otherwise, or where the window system is not X11.
xcb_window_t FinestraMostrata(xcb_connection_t* c, const QWidget& finestra) {
    if (!c || !finestra.isWindow() || !SenzaScala(finestra) || !finestra.windowHandle()) return XCB_WINDOW_NONE;
    const auto id = static_cast<xcb_window_t>(finestra.internalWinId());
    return id != XCB_WINDOW_NONE && Mappata(c, id, XCB_MAP_STATE_VIEWABLE) ? id : xcb_window_t{XCB_WINDOW_NONE};
}

// The window that holds the window under the root: the frame a window manager reparented it into, or the window itself
// where none did. XCB_WINDOW_NONE when the X server tells no way up to the root.
xcb_window_t Contenitore(xcb_connection_t* c, xcb_window_t finestra) {
    for (xcb_window_t w = finestra;;) {
        auto albero = PrendiRisposta(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!albero || albero->parent == XCB_WINDOW_NONE) return XCB_WINDOW_NONE;
        if (albero->parent == albero->root) return w;
        w = albero->parent;
    }
}

// The window's own area on the screen, as the X server tells it.
std::optional<QRect> AreaPropria(xcb_connection_t* c, xcb_window_t finestra) {
    const xcb_window_t radice = Radice(c, finestra);
    if (radice == XCB_WINDOW_NONE) return std::nullopt;
    auto misura = PrendiRisposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, finestra), nullptr));
    auto posto = PrendiRisposta(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, finestra, radice, 0, 0), nullptr));
    if (!misura || !posto) return std::nullopt;
    return QRect(posto->dst_x, posto->dst_y, misura->width, misura->height);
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
    const auto propria = AreaPropria(c, id);
    if (!cornice || !propria) return std::nullopt;
    return propria->translated(-cornice->left(), -cornice->top());
}

std::optional<PostoNelServer> PostoNelServerDi(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return std::nullopt;
    const xcb_window_t contenitore = Contenitore(c, id);
    if (contenitore == XCB_WINDOW_NONE) return std::nullopt;
    // The root's child lies where its geometry says, its border around it.
    auto esterno = PrendiRisposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, contenitore), nullptr));
    const auto propria = AreaPropria(c, id);
    if (!esterno || !propria) return std::nullopt;
    const int bordo = 2 * esterno->border_width;
    return PostoNelServer{QRect(esterno->x, esterno->y, esterno->width + bordo, esterno->height + bordo), *propria};
}

QRect CorniceMostrata(const QWidget& finestra) {
    const auto posto = PosizioneRiportata(finestra);
    const auto cornice = CorniceRiportata(finestra);
    if (!posto || !cornice) return finestra.frameGeometry();
    return {posto->topLeft(), posto->size().grownBy(*cornice)};
}

bool IngranditaDalGestore(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return false;
    const auto stati = Proprieta(c, id, Atomo(c, "_NET_WM_STATE"));
    return std::any_of(stati.begin(), stati.end(), [c](xcb_atom_t stato) { return StatoDiMisura(c, stato); });
}
