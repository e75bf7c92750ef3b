/*
 * Cuts a page into lines and a line into cell texts. PaginaHtml and CelleRiga each keep their text
 * whole and move a position through it, so calls must follow page order and nothing is handed out
 * twice once its end has been passed. EstraiTestoCella wraps CelleRiga for callers that hold the
 * line as a string.
 */
#include "formats/kos/RigheHtml.h"

#include <algorithm>
#include <string_view>

std::string PaginaHtml::RigaFisica() {
    const std::size_t fine = testo_.find_first_of("\r\n", pos_);
    if (fine == std::string::npos) {
        std::string riga = testo_.substr(pos_);
        pos_ = testo_.size();
        return riga;
    }
    std::string riga = testo_.substr(pos_, fine - pos_);
    pos_ = fine + 1;
    // In "a\r\r\nb" the first CR ends the line and the two characters after it are skipped, so "b"
    // comes next. Two CRs without an LF are two ends, with an empty line between them.
    if (testo_[fine] == '\r') {
        const std::string_view dopo = std::string_view(testo_).substr(pos_, 2);
        if (dopo.starts_with('\n'))
            pos_ += 1;
        else if (dopo == "\r\n")
            pos_ += 2;
    }
    return riga;
}

std::string PaginaHtml::LeggiRigaHtml() {
    if (Finita()) return "";
    std::string riga = RigaFisica();
    while ((riga.empty() || riga.back() != '>') && !Finita()) {
        const std::string seguito = RigaFisica();
        // An empty or all-space line has no first non-space; the minimum turns that into its size,
        // so nothing is appended instead of append throwing.
        riga.append(seguito, std::min(seguito.find_first_not_of(' '), seguito.size()));
    }
    return riga;
}

namespace {

void SostituisciSpaziDuri(std::string& s) {
    // Same length in and out: replaced in place, in one pass.
    for (std::size_t p = s.find("&nbsp;"); p != std::string::npos; p = s.find("&nbsp;", p + 6))
        s.replace(p, 6, "      ");
}

std::string Ritaglia(const std::string& t) {
    const std::size_t inizio = t.find_first_not_of(' ');
    if (inizio == std::string::npos) return "";
    return t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
}

// Only the two given spellings match; near the end of s the piece is shorter than the tag and
// cannot match.
bool Inizia(std::string_view s, std::size_t i, std::string_view a, std::string_view b) {
    const auto pezzo = s.substr(i, a.size());
    return pezzo == a || pezzo == b;
}

} // namespace

CelleRiga::CelleRiga(std::string riga) : riga_(std::move(riga)) {
    SostituisciSpaziDuri(riga_);
}

std::string CelleRiga::Prossima(bool* trovataFine) {
    if (trovataFine) *trovataFine = false;
    const std::string_view s = riga_;
    std::string t;
    std::size_t i = pos_;
    while (i < s.size()) {
        if (s[i] != '<') {
            // Text runs to the next tag, or to the end of the line.
            const std::size_t fine = std::min(s.find('<', i), s.size());
            t.append(s, i, fine - i);
            i = fine;
        } else if (Inizia(s, i, "<BR>", "<br>")) {
            t += '\r';
            i += 4;
        } else if (Inizia(s, i, "</TD>", "</td>")) {
            pos_ = i + 5;
            if (trovataFine) *trovataFine = true;
            return Ritaglia(t);
        } else {
            // A tag that is never closed swallows the rest of the line: the index lands on
            // s.size() and the loop ends.
            i = std::min(s.find('>', i), s.size() - 1) + 1;
        }
    }
    return Ritaglia(t);
}

std::string EstraiTestoCella(std::string& s) {
    // For "<td>12</td><td>x" this returns "12" and leaves "<td>x" in s.
    CelleRiga celle(std::move(s));
    std::string testo = celle.Prossima();
    s = celle.Resto();
    return testo;
}
