/*
 * Takes the window manager's account first, and only when it tells both place and frame; then the
 * X server's. On X11 at scale 1 a failure of both gives nothing, never Qt's account, which serves
 * the other cases.
 */
#include "platform/qt/x11/PostoMostrato.h"

#include <QWidget>
#include <QWindow>

#include "platform/qt/x11/CorniceGestore.h"
#include "platform/qt/x11/X11Qt.h"

std::optional<PostoMostrato> PostoMostratoDi(const QWidget& finestra) {
    // The X server counts in the screen's pixels, which are the window's own only where Qt scales nothing.
    if (ConnessioneX11Qt() && finestra.devicePixelRatioF() == 1.0) {
        const auto posto = PosizioneRiportata(finestra);
        const auto lati = CorniceRiportata(finestra);
        // The frame adds its sides to the window's size: 800x600 with sides of 4 and a top of 30
        // makes 808x634.
        if (posto && lati) return PostoMostrato{*posto, QRect(posto->topLeft(), posto->size().grownBy(*lati)), lati};
        const auto server = PostoNelServerDi(finestra);
        if (!server) return std::nullopt;
        return PostoMostrato{QRect(server->contenitore.topLeft(), server->propria.size()), server->contenitore,
                             std::nullopt};
    }
    const QWindow* nativa = finestra.windowHandle();
    if (!finestra.isVisible() || !nativa || !nativa->isExposed()) return std::nullopt;
    return PostoMostrato{QRect(finestra.pos(), finestra.size()), finestra.frameGeometry(), std::nullopt};
}
