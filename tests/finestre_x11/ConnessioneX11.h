// What the window manager did, read from the X server itself through a connection of the test's own: where it put
// a window's frame, the room it leaves on the screen, whether it runs, every move and resize of a frame it made, and
// what a window shows. Also what a panel and a user do there: a window that reserves room along the screen's top edge,
// the move of a window by its title bar, and the mouse dragging a title bar.
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

// Where a top-level window lies on the screen: its frame, and the window's own area within it.
struct PostoFinestra {
    QRect cornice;
    QRect interno;
};

// A frame's place and size as the X server told it, in the order it told them.
struct MossaCornice {
    xcb_window_t cornice = 0;
    QRect posto;
    bool mappata = false; // the frame was shown: its map, not a move
};

class ConnessioneX11 {
public:
    // display: ":N"; empty: the one DISPLAY names.
    explicit ConnessioneX11(const std::string& display = {});
    ~ConnessioneX11();
    ConnessioneX11(const ConnessioneX11&) = delete;
    ConnessioneX11& operator=(const ConnessioneX11&) = delete;

    bool Aperta() const { return connessione_ != nullptr; }

    // Whether a window manager that follows the desktop conventions runs on the screen.
    bool GestoreAttivo();
    // The room the window manager leaves to windows (its work area), when it tells one.
    std::optional<QRect> AreaDiLavoro();
    // Where the top-level window lies, its frame the one the window manager put around it: known once the window is
    // framed and shown. Under a window manager that tells no frame, the frame is the window it holds the window in
    // under the root (the window itself where it reparents nothing), known once the window is shown.
    std::optional<PostoFinestra> Posto(xcb_window_t finestra);

    // Whether the window manager manages the window.
    bool Gestita(xcb_window_t finestra);

    // Shows a panel along the screen's top edge, which reserves as much room as it is high (none for a height of 0:
    // a panel that hides itself). It lasts as long as this connection.
    xcb_window_t MostraPannello(int larghezza, int altezza);
    // Asks the window manager to move the window's frame to punto, as a user dragging its title bar does.
    void SpostaCornice(xcb_window_t finestra, QPoint punto);
    // Asks the window manager to put the window's frame at cornice, its place and its size, as a user moving and
    // resizing it by the window manager's own move and resize does: the window's own size is cornice's less the frame
    // the window manager draws around it now.
    void PosaCornice(xcb_window_t finestra, const QRect& cornice);
    // The same, the frame's corner and the window's own size given (posto), as a placement is kept.
    void PosaFinestra(xcb_window_t finestra, const QRect& posto);
    // Asks the window manager to maximise the window, as a user pressing its title bar's button does.
    void Massimizza(xcb_window_t finestra);
    // Asks the window manager to bring a maximised window back to its normal size, as its title bar's button does.
    void Ripristina(xcb_window_t finestra);
    // Asks the window manager to maximise the window up and down only (verticale) or sideways only, as a user pressing
    // its title bar's maximise button with another mouse button than the first does.
    void MassimizzaInUnSenso(xcb_window_t finestra, bool verticale);
    // The mouse clicks the button of the window's title bar whose window the window manager names nome (icewm names
    // each button's window after what it does: "Restore" on a maximised window's). false when the frame has none.
    bool ClicPulsanteTitolo(xcb_window_t finestra, const char* nome);
    // Whether the window's frame holds a window the window manager names nome, as icewm names each title bar button.
    bool PulsanteTitolo(xcb_window_t finestra, const char* nome);
    // Asks the window manager to close the window, as a pager or its title bar's close box does.
    void ChiudiFinestra(xcb_window_t finestra);
    // Shows a window of another program (this connection's), which lasts as long as the connection.
    xcb_window_t MostraFinestra();
    // Shows a window of another program that the window manager leaves alone (one of a pixel, off the screen's
    // visible part, as a program's own popup is), which can take the keyboard; it lasts as long as the connection.
    xcb_window_t MostraFinestraNonGestita();
    // Asks the window manager to make the window the active one, as a user clicking it does.
    void Attiva(xcb_window_t finestra);
    // Gives the window the keyboard's input at once, as a window manager gives it, without asking the window manager:
    // returns once the X server has done it.
    void DaiTastiera(xcb_window_t finestra);
    // The mouse takes the title bar of the window's frame at its middle and drags it by spostamento.
    void TrascinaTitolo(xcb_window_t finestra, QPoint spostamento);
    // The mouse takes the window's frame by its lower right corner, where a window manager lets it be resized, and
    // drags that corner to punto.
    void TrascinaAngolo(xcb_window_t finestra, QPoint punto);
    // The mouse clicks at the point of the screen: with the button given (1 the left one, 2 the middle one, 3 the right
    // one), which the X server lets go that many milliseconds after its press, as a person's finger stays on it.
    void Clic(QPoint punto, std::uint8_t pulsante = 1, std::uint32_t tenuta = 0);
    // The key that types the X key symbol is pressed and let go, as the keyboard sends it to the window with the
    // keyboard's input.
    void Tasto(std::uint32_t simbolo);
    // Keys typed faster than any program takes them: for each combination, its keys (modifiers first) pressed in
    // order and let go in the reverse order, all sent to the X server at once; the keyboard sends them to the window
    // with the keyboard's input as each comes. With a hold, the X server lets each combination's last key go that
    // many milliseconds after its press, as a person's finger stays on it, before the next combination comes.
    void Digita(const std::vector<std::vector<std::uint32_t>>& combinazioni, std::uint32_t tenuta = 0);
    // The keys of a combination (modifiers first) pressed in order and held, as a person's fingers hold them until
    // Rilascia lets them go, in the reverse order.
    void Premi(const std::vector<std::uint32_t>& combinazione);
    void Rilascia(const std::vector<std::uint32_t>& combinazione);

    // Returns once the window manager has dealt with everything the X server had for it when called: it answers a
    // question of this connection's only after the requests before it. false when it did not answer in time. While
    // the window manager is stopped, once the X server has dealt with this connection's requests.
    bool Barriera();
    // Stops the window manager, the process group given, as a machine too busy to run it does: it answers nothing,
    // frames and shows no window and moves no keyboard until it goes on.
    void FermaGestore(pid_t gruppo);
    void RiprendiGestore();
    // Holds the keyboard as a window manager does while it deals with a key (a grab that freezes it): the keys typed
    // meanwhile wait in the X server, stamped with the moment they were typed, and go to the window with the keyboard
    // once LasciaTastiera lets it go. false when another program holds the keyboard.
    bool PrendiTastiera();
    void LasciaTastiera();
    // Whether the window manager tells the frame it would draw only about the windows it manages and about the
    // screen's root window, never about a window never shown (fluxbox): the barrier then asks about the root.
    bool RispondeSoloDelloSchermo();

    // From now on, every move, resize and map of a top-level window (a frame) is noted, in the order the X server
    // tells them.
    void SeguiCornici();
    // What was noted so far; what the X server has told since is taken in first.
    const std::vector<MossaCornice>& MosseCornici();
    // The window the window manager framed finestra in: the top-level window that holds it.
    xcb_window_t CorniceDi(xcb_window_t finestra);

    // The window the keyboard's input goes to.
    xcb_window_t Fuoco();

    // Every window under the screen's root, at any depth, that bears a title (_NET_WM_NAME, in UTF-8), with it.
    std::map<xcb_window_t, std::string> Titoli();

    // The X server's time now, as a user's action carries it.
    xcb_timestamp_t OraServer();

    // The pixels the window shows now, 0xRRGGBB, row by row; empty when they cannot be read.
    std::vector<std::uint32_t> Pixel(xcb_window_t finestra);

    // The connection itself, the screen's root window, and the properties of windows: what a window manager of the
    // test's own works with.
    xcb_connection_t* Connessione() const { return connessione_; }
    xcb_window_t Radice() const { return radice_; }
    xcb_atom_t Atomo(const char* nome);
    // The 32-bit values of a property of the window, up to massimo of them; empty when it has none.
    std::vector<std::uint32_t> Proprieta(xcb_window_t finestra, const char* nome, std::uint32_t massimo = 64);
    void ImpostaProprieta(xcb_window_t finestra, const char* nome, xcb_atom_t tipo,
                          const std::vector<std::uint32_t>& valori);
    // A number the window manager's check window holds in the property; nothing when it holds none.
    std::optional<std::uint32_t> NumeroDelGestore(const char* nome);

private:
    // Whether the window manager tells the frames it draws: whether it lists their sides among what it supports.
    bool DiceLaCornice();
    // Notes a move, resize or map of a frame the X server told.
    void Annota(const xcb_generic_event_t& evento);
    // Adds (1) or takes away (0) the window's maximised state.
    void CambiaMassimizzata(xcb_window_t finestra, std::uint32_t azione);
    // The window named nome among those the window holds, at any depth; XCB_WINDOW_NONE when none is.
    xcb_window_t Discendente(xcb_window_t finestra, const std::string& nome);
    // Adds the titles of the windows the window holds, at any depth, to titoli.
    void TitoliSotto(xcb_window_t finestra, std::map<xcb_window_t, std::string>& titoli);
    // The key code that types the X key symbol; 0 when no key does.
    std::uint8_t Codice(std::uint32_t simbolo);
    // Sends the keys' presses or releases (XCB_KEY_PRESS, XCB_KEY_RELEASE), in the order given, all at once.
    void Invia(std::uint8_t tipo, const std::vector<std::uint32_t>& simboli);
    void Mouse(std::uint8_t tipo, QPoint punto, std::uint8_t tasto = 0, std::uint32_t ritardo = 0);

    xcb_connection_t* connessione_ = nullptr;
    xcb_window_t radice_ = 0;
    xcb_window_t domande_ = 0;  // a window never shown, about which the barrier asks the window manager
    xcb_window_t orologio_ = 0; // a window never shown, whose changes tell the X server's time
    std::vector<MossaCornice> mosse_;
    std::map<xcb_window_t, QRect> postiCornici_; // each frame's place as last told, for its map
    std::optional<bool> soloDelloSchermo_;       // RispondeSoloDelloSchermo, once asked
    pid_t gestoreFermo_ = 0;                     // the window manager's process group while it is stopped
};
