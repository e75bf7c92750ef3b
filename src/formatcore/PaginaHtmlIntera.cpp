#include "formatcore/PaginaHtmlIntera.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/AiutiTesto.h"

namespace {

constexpr std::array<std::string_view, 2> InizioDocumento = {"<!doctype html", "<html"};
constexpr std::array<std::string_view, 2> FineDocumento = {"</body", "</html"};

// Whether testo begins with segno, letter case ignored.
bool IniziaCon(std::string_view testo, std::string_view segno) {
    return testo.size() >= segno.size() && UgualiMaiuscolo(testo.substr(0, segno.size()), segno);
}

// Whether testo holds a close of the document, looked for from its end, where a whole page has it.
bool ChiudeIlDocumento(std::string_view testo) {
    for (std::size_t i = testo.size(); i > 0;) {
        i = testo.rfind('<', i - 1);
        if (i == std::string_view::npos) return false;
        if (testo.substr(i + 1, 1) != "/") continue; // most tags open: only a close is compared
        if (std::any_of(FineDocumento.begin(), FineDocumento.end(),
                        [&](std::string_view fine) { return IniziaCon(testo.substr(i), fine); }))
            return true;
    }
    return false;
}

// What follows the blanks, byte-order marks, comments and XML declarations at the start of testo; nothing when
// testo stops inside one of them.
std::optional<std::string_view> DopoIlPreambolo(std::string_view testo) {
    for (;;) {
        testo.remove_prefix(std::min(testo.find_first_not_of(" \t\r\n\f"), testo.size()));
        std::string_view chiusura;
        if (testo.starts_with("\xEF\xBB\xBF")) {
            testo.remove_prefix(3);
            continue;
        }
        if (testo.starts_with("<!--"))
            chiusura = "-->";
        else if (testo.starts_with("<?"))
            chiusura = "?>";
        else
            return testo;
        const std::size_t fine = testo.find(chiusura, 2);
        if (fine == std::string_view::npos) return std::nullopt;
        testo.remove_prefix(fine + chiusura.size());
    }
}

// Whether inizio begins a document, or is a piece of what would begin one.
bool InizioDiDocumento(std::string_view inizio) {
    return std::any_of(InizioDocumento.begin(), InizioDocumento.end(), [&](std::string_view segno) {
        return IniziaCon(inizio, segno) || (inizio.size() < segno.size() && IniziaCon(segno, inizio));
    });
}

} // namespace

bool PaginaHtmlIntera(std::string_view testo) {
    const auto inizio = DopoIlPreambolo(testo);
    if (!inizio) return false;
    return inizio->empty() || !InizioDiDocumento(*inizio) || ChiudeIlDocumento(*inizio);
}
