// What the X server's answers about windows hold, as the program reads them on Qt's connection or on its own.
#pragma once

#include <QMargins>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// The 32-bit values of a property; empty when the window has none, or none of 32 bits.
std::vector<std::uint32_t> Valori32(const xcb_get_property_reply_t* proprieta);

// A frame's sides from the four values the desktop conventions give: left, right, top and bottom.
std::optional<QMargins> Margini(const std::vector<std::uint32_t>& bordi);

// Whether a state of a window is one of its size: maximised one way or both, or full screen. `atomo` gives the atom
// of a name.
bool StatoDiMisura(xcb_atom_t stato, const std::function<xcb_atom_t(const char*)>& atomo);
