#include "formats/kos/RigheHtml.h"

std::string PaginaHtml::RigaFisica() {
    const std::size_t fine = testo_.find_first_of("\r\n", pos_);
    if (fine == std::string::npos) {
        std::string riga = testo_.substr(pos_);
        pos_ = testo_.size();
        return riga;
    }
    std::string riga = testo_.substr(pos_, fine - pos_);
    pos_ = fine + 1;
    if (testo_[fine] == '\r' && pos_ < testo_.size() && testo_[pos_] == '\n') ++pos_;
    return riga;
}

std::string PaginaHtml::LeggiRigaHtml() {
    if (Finita()) return "";
    std::string riga = RigaFisica();
    while ((riga.empty() || riga.back() != '>') && !Finita()) {
        const std::string seguito = RigaFisica();
        riga += seguito.substr(std::min(seguito.find_first_not_of(' '), seguito.size()));
    }
    return riga;
}

namespace {

void SostituisciSpaziDuri(std::string& s) {
    for (std::size_t p = s.find("&nbsp;"); p != std::string::npos; p = s.find("&nbsp;", p + 6))
        s.replace(p, 6, "      ");
}

std::string Ritaglia(const std::string& t) {
    const std::size_t inizio = t.find_first_not_of(' ');
    if (inizio == std::string::npos) return "";
    return t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
}

bool Inizia(std::string_view s, std::size_t i, std::string_view a, std::string_view b) {
    const auto pezzo = s.substr(i, a.size());
    return pezzo == a || pezzo == b;
}

} // namespace

std::string EstraiTestoCella(std::string& s, bool* trovataFine) {
    SostituisciSpaziDuri(s);
    if (trovataFine) *trovataFine = false;
    std::string t;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            const std::size_t tag = s.find('<', i);
            // Text after the last tag runs to the end of the line.
            const std::size_t fine = tag == std::string::npos ? s.size() : tag;
            t.append(s, i, fine - i);
            i = fine;
        } else if (Inizia(s, i, "<BR>", "<br>")) {
            t += '\r';
            i += 4;
        } else if (Inizia(s, i, "</TD>", "</td>")) {
            s.erase(0, i + 5);
            if (trovataFine) *trovataFine = true;
            return Ritaglia(t);
        } else {
            const std::size_t chiusa = s.find('>', i);
            i = chiusa == std::string::npos ? s.size() : chiusa + 1;
        }
    }
    return Ritaglia(t);
}
