/*
 * Turns what the X server answers into plain values: 32-bit numbers, a frame's margins, or whether
 * a state atom concerns a window's size.
 */
#include "platform/qt/x11/ValoriX11.h"

#include <algorithm>

std::vector<std::uint32_t> Valori32(const xcb_get_property_reply_t* proprieta) {
    if (!proprieta || proprieta->format != 32) return {};
    const auto* valori = static_cast<const std::uint32_t*>(xcb_get_property_value(proprieta));
    // The length xcb gives is in bytes: 16 bytes make 4 values.
    return {valori, valori + xcb_get_property_value_length(proprieta) / 4};
}

std::optional<QMargins> Margini(const std::vector<std::uint32_t>& bordi) {
    if (bordi.size() != 4) return std::nullopt;
    const auto n = [&](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(bordi[i], 4096)); };
    // QMargins takes left, top, right, bottom, so 1, 2, 3, 4 become left 1, top 3, right 2, bottom
    // 4.
    return QMargins(n(0), n(2), n(1), n(3));
}

bool StatoDiMisura(xcb_atom_t stato, const std::function<xcb_atom_t(const char*)>& atomo) {
    for (const char* nome :
         {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"})
        if (atomo(nome) == stato) return true;
    return false;
}
