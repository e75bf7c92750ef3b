// A desktop of the test's own: a virtual X server of the given size with a window manager on it, and, when asked, a
// panel along the top edge of the screen that reserves room for itself. The programs a test starts while it lasts show
// their windows there (DISPLAY names it).
#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

class ConnessioneX11;

// Window managers that frame windows differently: openbox with thin borders and a low title bar, xfwm4 with wide
// borders and a tall one, which it draws only once it has its settings from a message bus of its own, fluxbox with a
// one-pixel border, no border at all around a maximised window, and a toolbar of its own along the screen's bottom
// edge, icewm with its borders pushed off the screen around a maximised window; and the test's own, which draws no
// frame and never says which frame it will draw, though it offers to, or says it late the first time, or every time but
// the first, or says it only of the screen, late the first time, or says it at once, of the window until it has shown
// a window and then only of the screen, or the other way round, or which draws a frame as twm does and tells nothing of
// it (GestoreMuto.h).
enum class GestoreFinestre {
    Openbox,
    Xfwm4,
    Fluxbox,
    Icewm,
    Muto,
    Tardo,
    Lento,
    SchermoTardo,
    FinestraPoiSchermo,
    SchermoPoiFinestra,
    CorniceTaciuta
};

class DesktopX11 {
public:
    // The programs it needs that are not installed, for a test to say why it cannot run; empty when all are.
    static std::string ProgrammiMancanti(GestoreFinestre gestore);

    DesktopX11(GestoreFinestre gestore, QSize schermo, int altezzaPannello);
    ~DesktopX11();
    DesktopX11(const DesktopX11&) = delete;
    DesktopX11& operator=(const DesktopX11&) = delete;

    // What went wrong in setting it up; empty when it is up, the window manager running and the panel's room
    // reserved.
    const std::string& Errore() const { return errore_; }
    // The room the window manager leaves to windows, as it tells it.
    QRect AreaDisponibile() const { return area_; }
    // The process group of the window manager (and of what it started).
    pid_t Gestore() const { return gestore_; }
    // The virtual X server's process.
    pid_t Server() const { return server_; }
    // How many questions of frame the test's own window manager has left unanswered so far; nothing under another.
    std::optional<std::uint32_t> DomandeSenzaRisposta();
    // The longest the program has waited so far, in milliseconds, for an answer the test's own window manager never
    // gave, before it showed the window it asked about; nothing under another window manager.
    std::optional<std::uint32_t> AttesaPiuLunga();
    // How many windows of the program asked to be shown over a second after the question of frame before them, under
    // the test's own window manager; nothing under another.
    std::optional<std::uint32_t> AtteseLunghe();

private:
    // A number the test's own window manager tells; nothing under another.
    std::optional<std::uint32_t> NumeroDelMuto(const char* nome);
    void Avvia(QSize schermo, int altezzaPannello);
    bool AvviaServer(QSize schermo);
    bool AvviaGestore();

    GestoreFinestre tipoGestore_;
    pid_t server_ = 0;
    pid_t gestore_ = 0;
    std::string cartella_; // the window manager's settings and cache, none of the user's
    std::string displayPrima_;
    bool conDisplayPrima_ = false;
    std::unique_ptr<ConnessioneX11> x_; // holds the panel
    QRect area_;
    std::string errore_;
};
