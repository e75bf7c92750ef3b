// Another client of the X server the test runs on (DISPLAY names it), on a connection of the test's own, doing to a
// program's windows what any client may: ending the connection that made one (KillClient, as xkill does), or destroying
// one, or changing one. Each returns once the X server has done it.
#pragma once

#include <xcb/xcb.h>

// Whether the X server ended the connection that made the window.
bool ChiudiLaConnessioneDi(xcb_window_t finestra);
// Whether the X server destroyed the window.
bool DistruggiLaFinestra(xcb_window_t finestra);
// Whether the X server changed a property of the window (its name), which it tells whoever follows the window's
// changes.
bool CambiaUnaProprieta(xcb_window_t finestra);
