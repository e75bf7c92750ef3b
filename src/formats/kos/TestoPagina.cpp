/*
 * Converts a page to the program's code page only when a UTF-8 declaration stands ahead of its
 * body tag.
 */
#include "formats/kos/TestoPagina.h"

#include "model/AiutiTesto.h"
#include "platform/codici/CodePage1252.h"

namespace {

// "charset=utf-8" (quoted or not) before the page's body.
bool DichiaraUtf8(const std::string& testo) {
    const std::string basso = MinuscoloTesto(testo);
    const std::size_t corpo = basso.find("<body");
    // Without a body tag corpo is npos and the whole text is searched; a failed find also gives
    // npos and ends the loop.
    for (std::size_t p = basso.find("charset="); p < corpo; p = basso.find("charset=", p + 8)) {
        std::size_t valore = p + 8;
        if (valore < basso.size() && (basso[valore] == '"' || basso[valore] == '\'')) ++valore;
        if (basso.compare(valore, 5, "utf-8") == 0) return true;
    }
    return false;
}

} // namespace

std::string TestoPagina(std::string testo) {
    return DichiaraUtf8(testo) ? Utf8ACp1252(testo) : std::move(testo);
}
