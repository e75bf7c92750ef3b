/*
 * Drives an X server and its window manager from a test over one xcb connection: it reads
 * properties and geometry, sends the window manager requests as a pager would, and fakes mouse and
 * keyboard input through XTEST. Mouse, Digita and Invia end in Barriera, so they return once the
 * window manager has answered or the time limit has passed. MosseCornici and OraServer read the
 * same event queue, and both hand frame events to Annota so that neither loses them for the other.
 * While FermaGestore holds the window manager stopped, Barriera asks only the X server.
 */
#include "ConnessioneX11.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xtest.h>

#include "GestoreMuto.h"

namespace {

// A reply of the X server, freed with the C library's free as xcb asks.
template <class T> using Risposta = std::unique_ptr<T, decltype(&std::free)>;
// A failed request gives a null reply, and the holder carries it as such, so callers test it
// before they read.
template <class T> Risposta<T> Prendi(T* risposta) {
    return Risposta<T>(risposta, &std::free);
}

} // namespace

// An empty name passes null, which makes xcb use the DISPLAY environment variable. xcb_connect
// returns an object even when it fails, so that one has to be disconnected too, and connessione_
// is not set.
ConnessioneX11::ConnessioneX11(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connessione_ = c;
    radice_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The window manager is resumed first: a process group stopped by FermaGestore would otherwise
// stay stopped after this object is gone.
ConnessioneX11::~ConnessioneX11() {
    RiprendiGestore();
    if (connessione_) xcb_disconnect(connessione_);
}

namespace {

// Long enough for a window manager to answer on a busy machine.
constexpr std::chrono::seconds LimiteRisposta{30};

} // namespace

// The 0 lets the server create an atom for a name it has not met, so None comes back only when the
// request itself fails. Each call is a round trip, which also sends whatever was queued before it.
xcb_atom_t ConnessioneX11::Atomo(const char* nome) {
    auto r = Prendi(xcb_intern_atom_reply(
        connessione_, xcb_intern_atom(connessione_, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The limit counts 32-bit units, and a longer value is cut there. A property that is missing or
// not kept in 32-bit items gives an empty vector.
std::vector<std::uint32_t> ConnessioneX11::Proprieta(xcb_window_t finestra, const char* nome, std::uint32_t massimo) {
    auto r = Prendi(xcb_get_property_reply(
        connessione_, xcb_get_property(connessione_, 0, finestra, Atomo(nome), XCB_GET_PROPERTY_TYPE_ANY, 0, massimo),
        nullptr));
    if (!r || r->format != 32) return {};
    const auto* valori = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // The length xcb gives is in bytes: 16 bytes make four numbers.
    return {valori, valori + xcb_get_property_value_length(r.get()) / 4};
}

// The change is only queued here; a later flush or round trip sends it.
void ConnessioneX11::ImpostaProprieta(xcb_window_t finestra, const char* nome, xcb_atom_t tipo,
                                      const std::vector<std::uint32_t>& valori) {
    xcb_change_property(connessione_, XCB_PROP_MODE_REPLACE, finestra, Atomo(nome), tipo, 32,
                        static_cast<std::uint32_t>(valori.size()), valori.data());
}

// The property is read from the window manager's own check window, which the root names, hence the
// two reads. Nothing is returned unless each of them holds exactly one value.
std::optional<std::uint32_t> ConnessioneX11::NumeroDelGestore(const char* nome) {
    const auto gestore = Proprieta(radice_, "_NET_SUPPORTING_WM_CHECK");
    if (gestore.size() != 1) return std::nullopt;
    const auto numero = Proprieta(gestore[0], nome);
    if (numero.size() != 1) return std::nullopt;
    return numero[0];
}

bool ConnessioneX11::GestoreAttivo() {
    return Proprieta(radice_, "_NET_SUPPORTING_WM_CHECK").size() == 1;
}

// The property lists x, y, width and height for one desktop after another; the first desktop's
// four are used, whichever desktop is showing.
std::optional<QRect> ConnessioneX11::AreaDiLavoro() {
    const auto area = Proprieta(radice_, "_NET_WORKAREA");
    if (area.size() < 4) return std::nullopt;
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

// The list of supported hints can be long, and a cut one could miss the atom looked for, so this
// read asks for up to 4096 items.
bool ConnessioneX11::DiceLaCornice() {
    const auto offerti = Proprieta(radice_, "_NET_SUPPORTED", 4096);
    return std::find(offerti.begin(), offerti.end(), Atomo("_NET_FRAME_EXTENTS")) != offerti.end();
}

// Gives the frame and the inner window in root coordinates, or nothing while they cannot be told:
// the window is not viewable, a reply failed, or the window manager supports frame extents but has
// not set them yet. A caller can therefore ask again until a value comes.
std::optional<PostoFinestra> ConnessioneX11::Posto(xcb_window_t finestra) {
    // Left, right, top, bottom: set by the window manager when it frames the window, where it tells its frames.
    const auto bordi = Proprieta(finestra, "_NET_FRAME_EXTENTS");
    const bool detti = bordi.size() == 4;
    if (!detti && DiceLaCornice()) return std::nullopt;
    auto stato = Prendi(
        xcb_get_window_attributes_reply(connessione_, xcb_get_window_attributes(connessione_, finestra), nullptr));
    if (!stato || stato->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    auto misura = Prendi(xcb_get_geometry_reply(connessione_, xcb_get_geometry(connessione_, finestra), nullptr));
    // A window's own x and y are relative to its parent, which may be a frame, so its corner is
    // translated to the root instead.
    auto posto = Prendi(xcb_translate_coordinates_reply(
        connessione_, xcb_translate_coordinates(connessione_, finestra, radice_, 0, 0), nullptr));
    if (!misura || !posto) return std::nullopt;
    const QRect interno(posto->dst_x, posto->dst_y, misura->width, misura->height);
    if (detti) {
        const int sinistra = static_cast<int>(bordi[0]), destra = static_cast<int>(bordi[1]);
        const int sopra = static_cast<int>(bordi[2]), sotto = static_cast<int>(bordi[3]);
        // With borders 4, 4, 24, 4 and an inner window of 200 by 150 at 104,124, the frame is 208
        // by 178 at 100,100.
        return PostoFinestra{interno.adjusted(-sinistra, -sopra, destra, sotto), interno};
    }
    // The window the window manager holds the window in under the root, its border included.
    auto esterno =
        Prendi(xcb_get_geometry_reply(connessione_, xcb_get_geometry(connessione_, CorniceDi(finestra)), nullptr));
    if (!esterno) return std::nullopt;
    // X counts the border outside width and height, while x and y are already its outer corner: a
    // width of 200 with a border of 2 takes 204.
    const int bordo = 2 * esterno->border_width;
    return PostoFinestra{QRect(esterno->x, esterno->y, esterno->width + bordo, esterno->height + bordo), interno};
}

bool ConnessioneX11::Gestita(xcb_window_t finestra) {
    const auto gestite = Proprieta(radice_, "_NET_CLIENT_LIST");
    return std::find(gestite.begin(), gestite.end(), finestra) != gestite.end();
}

// Makes a dock at the top of the screen and sets its properties before mapping it, so the window
// manager finds them when it first handles the window. With altezza 0 the window is still one
// pixel high, since X refuses a zero size, but it reserves no room.
xcb_window_t ConnessioneX11::MostraPannello(int larghezza, int altezza) {
    const xcb_window_t pannello = xcb_generate_id(connessione_);
    xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, pannello, radice_, 0, 0,
                      static_cast<std::uint16_t>(larghezza), static_cast<std::uint16_t>(std::max(altezza, 1)), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto alto = static_cast<std::uint32_t>(altezza);
    ImpostaProprieta(pannello, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {Atomo("_NET_WM_WINDOW_TYPE_DOCK")});
    // Left, right, top, bottom; then where along each edge the reserved room lies.
    ImpostaProprieta(pannello, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, alto, 0});
    // The tenth number is the last column of the reserved top strip, counted inclusively: a panel
    // 1000 wide runs from 0 to 999.
    ImpostaProprieta(pannello, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                     {0, 0, alto, 0, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(larghezza - 1), 0, 0});
    xcb_map_window(connessione_, pannello);
    xcb_flush(connessione_);
    return pannello;
}

namespace {

// A request to the window manager about a window, as a pager or the window's title bar sends it.
void ChiediAlGestore(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra, xcb_atom_t tipo,
                     std::initializer_list<std::uint32_t> dati) {
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = finestra;
    messaggio.type = tipo;
    // The message has room for five 32-bit words, so dati must not hold more; words not given stay
    // zero from the initialization above.
    std::copy(dati.begin(), dati.end(), messaggio.data.data32);
    // The event goes to the root with the substructure masks, because that is where a window
    // manager listens; the window meant is named inside the message.
    xcb_send_event(c, 0, radice, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(c);
}

// The source of a request that a user's own action makes: a pager, a task bar.
constexpr std::uint32_t DaUtente = 2;

} // namespace

void ConnessioneX11::SpostaCornice(xcb_window_t finestra, QPoint punto) {
    // Gravity north-west (the frame's corner), x and y given, asked by a pager: a move the user makes.
    constexpr std::uint32_t NordOvest = 1, ConXY = (1u << 8) | (1u << 9);
    // Bits 8 and 9 mark x and y as given and the source starts at bit 12, so the first word is
    // 0x2301. Width and height are not marked, and the size stays as it is. A negative coordinate
    // travels as its two's complement bits.
    ChiediAlGestore(connessione_, radice_, finestra, Atomo("_NET_MOVERESIZE_WINDOW"),
                    {NordOvest | ConXY | (DaUtente << 12), static_cast<std::uint32_t>(punto.x()),
                     static_cast<std::uint32_t>(punto.y())});
}

// The request takes the frame's corner but the inner window's size, so the borders come off the
// size alone: a frame of 208 by 178 with borders 4, 4, 24, 4 asks for 200 by 150. Without
// published extents nothing is sent.
void ConnessioneX11::PosaCornice(xcb_window_t finestra, const QRect& cornice) {
    const auto bordi = Proprieta(finestra, "_NET_FRAME_EXTENTS");
    if (bordi.size() != 4) return;
    const int larghezza = cornice.width() - static_cast<int>(bordi[0] + bordi[1]);
    const int altezza = cornice.height() - static_cast<int>(bordi[2] + bordi[3]);
    PosaFinestra(finestra, QRect(cornice.topLeft(), QSize(larghezza, altezza)));
}

// The corner of posto is where the frame goes, by the north-west gravity, while its size is that
// of the window without its frame.
void ConnessioneX11::PosaFinestra(xcb_window_t finestra, const QRect& posto) {
    constexpr std::uint32_t NordOvest = 1, ConTutto = (1u << 8) | (1u << 9) | (1u << 10) | (1u << 11);
    ChiediAlGestore(connessione_, radice_, finestra, Atomo("_NET_MOVERESIZE_WINDOW"),
                    {NordOvest | ConTutto | (DaUtente << 12), static_cast<std::uint32_t>(posto.x()),
                     static_cast<std::uint32_t>(posto.y()), static_cast<std::uint32_t>(posto.width()),
                     static_cast<std::uint32_t>(posto.height())});
}

namespace {

// Adds or takes away a state of the window, as its title bar's buttons do.
constexpr std::uint32_t TogliStato = 0, AggiungiStato = 1;

} // namespace

void ConnessioneX11::Massimizza(xcb_window_t finestra) {
    CambiaMassimizzata(finestra, AggiungiStato);
}

void ConnessioneX11::Ripristina(xcb_window_t finestra) {
    CambiaMassimizzata(finestra, TogliStato);
}

// Both directions go in one message, so the window manager gets a single request and not two that
// would pass through a half-maximized window.
void ConnessioneX11::CambiaMassimizzata(xcb_window_t finestra, std::uint32_t azione) {
    ChiediAlGestore(connessione_, radice_, finestra, Atomo("_NET_WM_STATE"),
                    {azione, Atomo("_NET_WM_STATE_MAXIMIZED_VERT"), Atomo("_NET_WM_STATE_MAXIMIZED_HORZ"), DaUtente});
}

void ConnessioneX11::MassimizzaInUnSenso(xcb_window_t finestra, bool verticale) {
    ChiediAlGestore(connessione_, radice_, finestra, Atomo("_NET_WM_STATE"),
                    {AggiungiStato, Atomo(verticale ? "_NET_WM_STATE_MAXIMIZED_VERT" : "_NET_WM_STATE_MAXIMIZED_HORZ"),
                     0, DaUtente});
}

// Searches depth first, comparing each child before going below it; the starting window itself is
// not compared. The name must match WM_NAME exactly, of which at most 64 units of four bytes are
// read. A window that vanishes meanwhile gives a null reply and counts as not found.
xcb_window_t ConnessioneX11::Discendente(xcb_window_t finestra, const std::string& nome) {
    auto albero = Prendi(xcb_query_tree_reply(connessione_, xcb_query_tree(connessione_, finestra), nullptr));
    if (!albero) return XCB_WINDOW_NONE;
    const xcb_window_t* figli = xcb_query_tree_children(albero.get());
    for (int i = 0; i < xcb_query_tree_children_length(albero.get()); ++i) {
        auto titolo = Prendi(xcb_get_property_reply(
            connessione_,
            xcb_get_property(connessione_, 0, figli[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
        if (titolo && std::string(static_cast<const char*>(xcb_get_property_value(titolo.get())),
                                  static_cast<std::size_t>(xcb_get_property_value_length(titolo.get()))) == nome)
            return figli[i];
        if (const xcb_window_t trovata = Discendente(figli[i], nome)) return trovata;
    }
    return XCB_WINDOW_NONE;
}

std::map<xcb_window_t, std::string> ConnessioneX11::Titoli() {
    std::map<xcb_window_t, std::string> titoli;
    TitoliSotto(radice_, titoli);
    return titoli;
}

// Adds the descendants of finestra but not finestra itself. Windows without an 8-bit _NET_WM_NAME
// are left out of the map, yet the search still goes below them, since a client usually sits
// inside a frame.
void ConnessioneX11::TitoliSotto(xcb_window_t finestra, std::map<xcb_window_t, std::string>& titoli) {
    auto albero = Prendi(xcb_query_tree_reply(connessione_, xcb_query_tree(connessione_, finestra), nullptr));
    if (!albero) return;
    const xcb_atom_t nome = Atomo("_NET_WM_NAME");
    const xcb_window_t* figli = xcb_query_tree_children(albero.get());
    for (int i = 0; i < xcb_query_tree_children_length(albero.get()); ++i) {
        auto titolo = Prendi(xcb_get_property_reply(
            connessione_, xcb_get_property(connessione_, 0, figli[i], nome, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (titolo && titolo->format == 8)
            titoli[figli[i]] = std::string(static_cast<const char*>(xcb_get_property_value(titolo.get())),
                                           static_cast<std::size_t>(xcb_get_property_value_length(titolo.get())));
        TitoliSotto(figli[i], titoli);
    }
}

// The search starts at the outermost frame because title buttons belong to the window manager and
// are not inside the client window. True means that the button was found and the click sent, not
// that the window manager acted on it.
bool ConnessioneX11::ClicPulsanteTitolo(xcb_window_t finestra, const char* nome) {
    const xcb_window_t pulsante = Discendente(CorniceDi(finestra), nome);
    if (pulsante == XCB_WINDOW_NONE) return false;
    auto misura = Prendi(xcb_get_geometry_reply(connessione_, xcb_get_geometry(connessione_, pulsante), nullptr));
    auto posto = Prendi(xcb_translate_coordinates_reply(
        connessione_, xcb_translate_coordinates(connessione_, pulsante, radice_, 0, 0), nullptr));
    if (!misura || !posto) return false;
    // Aims at the middle of the button: one of 20 by 16 at 300,10 is clicked at 310,18.
    Clic(QPoint(posto->dst_x + misura->width / 2, posto->dst_y + misura->height / 2));
    return true;
}

bool ConnessioneX11::PulsanteTitolo(xcb_window_t finestra, const char* nome) {
    return Discendente(CorniceDi(finestra), nome) != XCB_WINDOW_NONE;
}

void ConnessioneX11::ChiudiFinestra(xcb_window_t finestra) {
    // Here the time comes before the source, the reverse of the order _NET_ACTIVE_WINDOW takes in
    // Attiva.
    ChiediAlGestore(connessione_, radice_, finestra, Atomo("_NET_CLOSE_WINDOW"), {OraServer(), DaUtente});
}

// Returns as soon as the requests are sent, so the window may not yet be mapped or framed; Posto
// and Gestita tell when it is.
xcb_window_t ConnessioneX11::MostraFinestra() {
    const xcb_window_t finestra = xcb_generate_id(connessione_);
    xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, finestra, radice_, 0, 0, 200, 150, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connessione_, finestra);
    xcb_flush(connessione_);
    return finestra;
}

// Override-redirect makes the X server map the window without asking the window manager, and its
// single pixel lies off the screen at -10,-10. The focus question serves only as a round trip: its
// reply comes after the server has handled the mapping.
xcb_window_t ConnessioneX11::MostraFinestraNonGestita() {
    const xcb_window_t finestra = xcb_generate_id(connessione_);
    const std::uint32_t daSola = 1;
    xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, finestra, radice_, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &daSola);
    xcb_map_window(connessione_, finestra);
    std::free(xcb_get_input_focus_reply(connessione_, xcb_get_input_focus(connessione_), nullptr));
    return finestra;
}

// Sends a real server time because a window manager may compare it with the last user action
// before it lets a window take the focus.
void ConnessioneX11::Attiva(xcb_window_t finestra) {
    ChiediAlGestore(connessione_, radice_, finestra, Atomo("_NET_ACTIVE_WINDOW"), {DaUtente, OraServer(), 0});
}

// Sets the focus at the X server itself, without asking the window manager, and returns after the
// server has handled it. The window must be viewable by then, or X refuses.
void ConnessioneX11::DaiTastiera(xcb_window_t finestra) {
    xcb_set_input_focus(connessione_, XCB_INPUT_FOCUS_PARENT, finestra, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(connessione_, xcb_get_input_focus(connessione_), nullptr));
}

// The time of a fake input is how long the X server waits before it takes it.
void ConnessioneX11::Mouse(std::uint8_t tipo, QPoint punto, std::uint8_t tasto, std::uint32_t ritardo) {
    xcb_test_fake_input(connessione_, tipo, tasto, ritardo, radice_, static_cast<std::int16_t>(punto.x()),
                        static_cast<std::int16_t>(punto.y()), 0);
    xcb_flush(connessione_);
    Barriera();
}

// Each step waits in Mouse before the next is sent, so the window manager has dealt with the
// motion when the press comes. The release is held back by tenuta milliseconds.
void ConnessioneX11::Clic(QPoint punto, std::uint8_t pulsante, std::uint32_t tenuta) {
    Mouse(XCB_MOTION_NOTIFY, punto);
    Mouse(XCB_BUTTON_PRESS, punto, pulsante);
    Mouse(XCB_BUTTON_RELEASE, punto, pulsante, tenuta);
}

// Finds the key that carries a symbol, or 0 when none does, which callers skip. A symbol from a
// shifted column gives the same key as the plain one, so Shift has to be part of the combination.
std::uint8_t ConnessioneX11::Codice(std::uint32_t simbolo) {
    const xcb_setup_t* setup = xcb_get_setup(connessione_);
    const auto primo = setup->min_keycode;
    const auto quanti = static_cast<std::uint8_t>(setup->max_keycode - primo + 1);
    auto mappa = Prendi(
        xcb_get_keyboard_mapping_reply(connessione_, xcb_get_keyboard_mapping(connessione_, primo, quanti), nullptr));
    if (!mappa) return 0;
    const xcb_keysym_t* simboli = xcb_get_keyboard_mapping_keysyms(mappa.get());
    const int n = xcb_get_keyboard_mapping_keysyms_length(mappa.get());
    const int perTasto = std::max<int>(mappa->keysyms_per_keycode, 1);
    // The map lists a fixed number of symbols for each key in turn: with a first code of 8 and 7
    // symbols per key, index 15 belongs to code 8 + 15 / 7 = 10.
    for (int i = 0; i < n; ++i)
        if (simboli[i] == simbolo) return static_cast<std::uint8_t>(primo + i / perTasto);
    return 0;
}

void ConnessioneX11::Tasto(std::uint32_t simbolo) {
    Digita({{simbolo}});
}

// Keys go down in the order given and come up in reverse, so Ctrl+C ends with C released before
// Ctrl. Only the first release waits for tenuta, which keeps the whole combination down for that
// time. Symbols without a key are left out.
void ConnessioneX11::Digita(const std::vector<std::vector<std::uint32_t>>& combinazioni, std::uint32_t tenuta) {
    // Every code is known before the first key goes: a question to the X server would send the keys before it.
    std::vector<std::vector<std::uint8_t>> codici;
    for (const auto& combinazione : combinazioni) {
        codici.emplace_back();
        for (std::uint32_t simbolo : combinazione)
            if (const std::uint8_t codice = Codice(simbolo)) codici.back().push_back(codice);
    }
    for (const auto& tasti : codici) {
        for (std::uint8_t codice : tasti)
            xcb_test_fake_input(connessione_, XCB_KEY_PRESS, codice, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // The time of a fake input is how long the X server waits before it takes it.
        for (auto codice = tasti.rbegin(); codice != tasti.rend(); ++codice)
            xcb_test_fake_input(connessione_, XCB_KEY_RELEASE, *codice, codice == tasti.rbegin() ? tenuta : 0, XCB_NONE,
                                0, 0, 0);
    }
    xcb_flush(connessione_);
    Barriera();
}

// The keys stay down until Rilascia is called with the same combination, which it reverses by
// itself.
void ConnessioneX11::Premi(const std::vector<std::uint32_t>& combinazione) {
    Invia(XCB_KEY_PRESS, combinazione);
}

void ConnessioneX11::Rilascia(const std::vector<std::uint32_t>& combinazione) {
    Invia(XCB_KEY_RELEASE, {combinazione.rbegin(), combinazione.rend()});
}

// Codes are looked up before any key is queued, for the same reason as in Digita.
void ConnessioneX11::Invia(std::uint8_t tipo, const std::vector<std::uint32_t>& simboli) {
    std::vector<std::uint8_t> codici;
    for (std::uint32_t simbolo : simboli)
        if (const std::uint8_t codice = Codice(simbolo)) codici.push_back(codice);
    for (std::uint8_t codice : codici)
        xcb_test_fake_input(connessione_, tipo, codice, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connessione_);
    Barriera();
}

void ConnessioneX11::TrascinaTitolo(xcb_window_t finestra, QPoint spostamento) {
    const auto posto = Posto(finestra);
    if (!posto) return;
    const QRect& c = posto->cornice;
    // Halfway across the frame and halfway down the strip above the inner window: for a frame 208
    // wide at 100,100 with the inner window at y 124, the press lands on 204,112.
    const QPoint presa(c.x() + c.width() / 2, c.y() + (posto->interno.y() - c.y()) / 2);
    Mouse(XCB_MOTION_NOTIFY, presa);
    Mouse(XCB_BUTTON_PRESS, presa, 1);
    // In steps, as a hand moves: past any threshold the window manager sets before a press becomes a drag.
    constexpr int Passi = 4;
    for (int passo = 1; passo <= Passi; ++passo)
        Mouse(XCB_MOTION_NOTIFY, presa + spostamento * passo / Passi);
    Mouse(XCB_BUTTON_RELEASE, presa + spostamento, 1);
}

void ConnessioneX11::TrascinaAngolo(xcb_window_t finestra, QPoint punto) {
    const auto posto = Posto(finestra);
    if (!posto) return;
    // Within the frame by as much as its narrowest border lets, and no more than a grip's width: on the lower border,
    // or the handle some window managers draw below the window, near its right end.
    const QRect& c = posto->cornice;
    // A lower border of 4 gives 2 pixels inward, one of 2 gives 1, and a border of 1 or none gives
    // the corner pixel itself. The target is shifted by the same amount, so that the frame's
    // corner, not the pointer, is what ends at punto.
    const int dentro = std::clamp(c.bottom() - posto->interno.bottom(), 1, 3) - 1;
    const QPoint presa = c.bottomRight() - QPoint(dentro, dentro);
    const QPoint verso = punto - QPoint(dentro, dentro);
    Mouse(XCB_MOTION_NOTIFY, presa);
    Mouse(XCB_BUTTON_PRESS, presa, 1);
    // In steps, as a hand moves.
    constexpr int Passi = 4;
    for (int passo = 1; passo <= Passi; ++passo)
        Mouse(XCB_MOTION_NOTIFY, presa + (verso - presa) * passo / Passi);
    Mouse(XCB_BUTTON_RELEASE, verso, 1);
}

// Waits until the window manager has dealt with what it was sent earlier, by asking it a question
// and looking for the answer; this relies on it taking messages in order. False means no answer
// came within the limit. A stopped window manager cannot answer, so then a round trip to the X
// server has to do.
bool ConnessioneX11::Barriera() {
    if (gestoreFermo_) {
        std::free(xcb_get_input_focus_reply(connessione_, xcb_get_input_focus(connessione_), nullptr));
        return true;
    }
    // The window asked about is made once, is never mapped, and serves later calls too.
    if (!domande_) {
        domande_ = xcb_generate_id(connessione_);
        xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, domande_, radice_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The test's window manager, which answers no program's question, answers this one.
        ImpostaProprieta(domande_, FinestraBarriera, XCB_ATOM_CARDINAL, {1});
    }
    const xcb_window_t chiesta = RispondeSoloDelloSchermo() ? radice_ : domande_;
    // The old answer has to go first, or the loop below would find its four numbers and end before
    // the window manager had replied.
    xcb_delete_property(connessione_, chiesta, Atomo("_NET_FRAME_EXTENTS"));
    ChiediAlGestore(connessione_, radice_, chiesta, Atomo("_NET_REQUEST_FRAME_EXTENTS"), {});
    const auto limite = std::chrono::steady_clock::now() + LimiteRisposta;
    while (Proprieta(chiesta, "_NET_FRAME_EXTENTS").size() != 4) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool ConnessioneX11::RispondeSoloDelloSchermo() {
    if (!soloDelloSchermo_) {
        const auto gestore = Proprieta(radice_, "_NET_SUPPORTING_WM_CHECK");
        auto nome =
            gestore.size() != 1
                ? Risposta<xcb_get_property_reply_t>(nullptr, &std::free)
                : Prendi(xcb_get_property_reply(connessione_,
                                                xcb_get_property(connessione_, 0, gestore[0], Atomo("_NET_WM_NAME"),
                                                                 XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                                nullptr));
        const std::string testo = nome
                                      ? std::string(static_cast<const char*>(xcb_get_property_value(nome.get())),
                                                    static_cast<std::size_t>(xcb_get_property_value_length(nome.get())))
                                      : std::string();
        // The name is read once and the result kept, even when no window manager was found, so it
        // must be running before the first Barriera. True makes Barriera ask about the root
        // instead of its own window.
        soloDelloSchermo_ = testo == "Fluxbox";
    }
    return *soloDelloSchermo_;
}

// Events about the root's children arrive only after this call, so it has to come before the moves
// a test wants to see. The mask replaces any this connection had set on the root.
void ConnessioneX11::SeguiCornici() {
    const std::uint32_t eventi = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connessione_, radice_, XCB_CW_EVENT_MASK, &eventi);
    xcb_flush(connessione_);
}

// Empties the queue without waiting, so a move whose event has not arrived is missing. The list is
// never cleared here, and the returned reference is to the live one, which later calls can extend.
const std::vector<MossaCornice>& ConnessioneX11::MosseCornici() {
    while (auto evento = Prendi(xcb_poll_for_event(connessione_)))
        Annota(*evento);
    return mosse_;
}

void ConnessioneX11::Annota(const xcb_generic_event_t& evento) {
    // The top bit only marks an event sent by another client, so it is masked off before the kind
    // is compared.
    switch (evento.response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(evento);
        // Creation records the place but no move; a window that is mapped without being configured
        // in between then still has a place to report.
        if (e.parent == radice_)
            postiCornici_[e.window] = QRect(e.x, e.y, e.width + 2 * e.border_width, e.height + 2 * e.border_width);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(evento);
        if (e.event != radice_) break;
        const QRect posto(e.x, e.y, e.width + 2 * e.border_width, e.height + 2 * e.border_width);
        postiCornici_[e.window] = posto;
        mosse_.push_back({e.window, posto, false});
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(evento);
        // A window that was there before SeguiCornici and has not been configured since has no
        // recorded place, and gets an empty rectangle.
        if (e.event == radice_) mosse_.push_back({e.window, postiCornici_[e.window], true});
        break;
    }
    default:
        break;
    }
}

xcb_timestamp_t ConnessioneX11::OraServer() {
    // A property changed on a window of the connection's own tells the time of the change.
    if (!orologio_) {
        orologio_ = xcb_generate_id(connessione_);
        const std::uint32_t eventi = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, orologio_, radice_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventi);
    }
    // Appending zero bytes leaves the value as it was, yet the server still reports a change, with
    // its time.
    xcb_change_property(connessione_, XCB_PROP_MODE_APPEND, orologio_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(connessione_);
    // Frame events may come ahead of the answer; they are passed to Annota, since taking them off
    // the queue would otherwise lose them for MosseCornici. The loop ends without a time only when
    // the connection breaks.
    while (auto evento = Prendi(xcb_wait_for_event(connessione_))) {
        const auto& e = reinterpret_cast<const xcb_property_notify_event_t&>(*evento);
        if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && e.window == orologio_) return e.time;
        Annota(*evento);
    }
    return XCB_CURRENT_TIME;
}

// Climbs from parent to parent up to the child of the root. A window that nobody framed is its own
// answer, and a failed query gives None.
xcb_window_t ConnessioneX11::CorniceDi(xcb_window_t finestra) {
    for (xcb_window_t w = finestra;;) {
        auto albero = Prendi(xcb_query_tree_reply(connessione_, xcb_query_tree(connessione_, w), nullptr));
        if (!albero) return XCB_WINDOW_NONE;
        if (albero->parent == radice_ || albero->parent == XCB_WINDOW_NONE) return w;
        w = albero->parent;
    }
}

// Pixels come row by row from the top, without the window's size. X refuses the image of a window
// that is not viewable or reaches past the screen, and the result is then empty.
std::vector<std::uint32_t> ConnessioneX11::Pixel(xcb_window_t finestra) {
    auto misura = Prendi(xcb_get_geometry_reply(connessione_, xcb_get_geometry(connessione_, finestra), nullptr));
    if (!misura) return {};
    auto immagine = Prendi(xcb_get_image_reply(
        connessione_,
        xcb_get_image(connessione_, XCB_IMAGE_FORMAT_Z_PIXMAP, finestra, 0, 0, misura->width, misura->height, ~0u),
        nullptr));
    // 24 bits in 32 a pixel, as a true-colour screen keeps them.
    if (!immagine || immagine->depth < 24) return {};
    const auto* dati = xcb_get_image_data(immagine.get());
    const int lunghezza = xcb_get_image_data_length(immagine.get());
    std::vector<std::uint32_t> pixel;
    for (int i = 0; i + 3 < lunghezza; i += 4) {
        std::uint32_t valore = 0;
        std::memcpy(&valore, dati + i, 4);
        // The top byte is not colour, so it is cleared to let pixels be compared.
        pixel.push_back(valore & 0xffffffu);
    }
    return pixel;
}

void ConnessioneX11::FermaGestore(pid_t gruppo) {
    // What the window manager was told before it stops it deals with first.
    Barriera();
    // Set only after Barriera, which would otherwise take its short path and not wait for the
    // window manager. The negative number in kill addresses the whole process group.
    gestoreFermo_ = gruppo;
    ::kill(-gruppo, SIGSTOP);
}

// Does nothing when no group is stopped, so the destructor can call it in any case. Clearing the
// field makes Barriera question the window manager again.
void ConnessioneX11::RiprendiGestore() {
    if (!gestoreFermo_) return;
    ::kill(-gestoreFermo_, SIGCONT);
    gestoreFermo_ = 0;
}

// Fails when another client holds the keyboard. The last mode is synchronous: the X server holds
// key events back until the grab ends, while the pointer goes on as usual.
bool ConnessioneX11::PrendiTastiera() {
    auto presa = Prendi(xcb_grab_keyboard_reply(
        connessione_,
        xcb_grab_keyboard(connessione_, 0, radice_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC),
        nullptr));
    return presa && presa->status == XCB_GRAB_STATUS_SUCCESS;
}

void ConnessioneX11::LasciaTastiera() {
    xcb_ungrab_keyboard(connessione_, XCB_CURRENT_TIME);
    Barriera();
}

// The answer need not be a window: X also uses 0 for no focus and 1 for the focus that follows the
// pointer. A failed reply gives 0 too.
xcb_window_t ConnessioneX11::Fuoco() {
    auto fuoco = Prendi(xcb_get_input_focus_reply(connessione_, xcb_get_input_focus(connessione_), nullptr));
    return fuoco ? fuoco->focus : xcb_window_t{XCB_WINDOW_NONE};
}
