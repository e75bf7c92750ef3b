/*
 * Writes and reads the text of desktop entries. ValoreExec passes the program's path through three
 * layers (quoting, doubled percent signs, string escapes) and ArgomentiExec takes them off again,
 * escapes first. Quoting and percent signs can then be undone in either order, because neither
 * layer touches the other's characters. ChiaveVoceDesktop gives a value with its escapes still in
 * place, which is the form ArgomentiExec expects. Everything works on strings in memory.
 */
#include "platform/desktop/VoceDesktop.h"

#include <string_view>

namespace {

// One of these in an argument is enough to have it quoted. "%" is not among them: doubling deals
// with it, inside quotes or out.
constexpr const char* Riservati = " \t\n\"'\\><~|&;$*?#()`";

// An empty argument is quoted too, since without the quotes it would vanish between two blanks.
std::string ArgomentoQuotato(const std::string& argomento) {
    if (argomento.find_first_of(Riservati) == std::string::npos && !argomento.empty()) return argomento;
    std::string q = "\"";
    for (char c : argomento) {
        // These four keep a meaning inside quotes, so each gets a backslash: a$b; becomes "a\$b;",
        // where ";" needs only the quotes.
        if (c == '"' || c == '`' || c == '$' || c == '\\') q += '\\';
        q += c;
    }
    return q + '"';
}

std::string PercentualiRaddoppiate(const std::string& testo) {
    std::string r;
    for (char c : testo) {
        r += c;
        if (c == '%') r += '%';
    }
    return r;
}

// The escapes every string value of the file takes: applied last when writing, undone first when reading.
std::string EscapeStringa(const std::string& testo) {
    std::string r;
    for (char c : testo) {
        switch (c) {
        case '\\':
            r += "\\\\";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\t':
            r += "\\t";
            break;
        case '\r':
            r += "\\r";
            break;
        default:
            r += c;
        }
    }
    return r;
}

std::string SenzaEscapeStringa(const std::string& testo) {
    std::string r;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (testo[i] != '\\' || i + 1 == testo.size()) {
            r += testo[i];
            continue;
        }
        switch (testo[++i]) {
        case 's':
            r += ' ';
            break;
        case 'n':
            r += '\n';
            break;
        case 't':
            r += '\t';
            break;
        case 'r':
            r += '\r';
            break;
        case '\\':
            r += '\\';
            break;
        default:
            // Not a string escape: left for the quoting rules.
            r += '\\';
            r += testo[i];
        }
    }
    return r;
}

// Splits on blanks outside quotes and undoes the quoting; each argument keeps its "%" sequences.
std::optional<std::vector<std::string>> Separa(const std::string& testo) {
    std::vector<std::string> argomenti;
    std::string corrente;
    // Tells an empty argument from none, as corrente is empty in both cases: a run of blanks adds
    // nothing, while "" adds one empty argument.
    bool inArgomento = false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        char c = testo[i];
        if (c == ' ') {
            if (inArgomento) argomenti.push_back(corrente);
            corrente.clear();
            inArgomento = false;
            continue;
        }
        if (c != '"') {
            corrente += c;
            inArgomento = true;
            continue;
        }
        // A quoted argument: it must start the argument and end it.
        if (inArgomento) return std::nullopt;
        bool chiuso = false;
        for (++i; i < testo.size(); ++i) {
            // Only these four can be escaped; before any other character the backslash is kept as
            // text.
            if (testo[i] == '\\' && i + 1 < testo.size() &&
                std::string_view("\"`$\\").find(testo[i + 1]) != std::string_view::npos) {
                corrente += testo[++i];
            } else if (testo[i] == '"') {
                chiuso = true;
                break;
            } else {
                corrente += testo[i];
            }
        }
        if (!chiuso) return std::nullopt;
        // After the closing quote only a blank or the end may follow: "a"b is malformed, just as
        // a"b" is.
        if (i + 1 < testo.size() && testo[i + 1] != ' ') return std::nullopt;
        inArgomento = true;
    }
    if (inArgomento) argomenti.push_back(corrente);
    return argomenti;
}

// Pairs are taken from left to right: "50%%" gives "50%", and a "%" before another character
// passes through.
std::optional<std::string> PercentualiLette(const std::string& argomento) {
    std::string r;
    for (std::size_t i = 0; i < argomento.size(); ++i) {
        if (argomento[i] != '%') {
            r += argomento[i];
            continue;
        }
        if (i + 1 == argomento.size()) return std::nullopt;
        if (argomento[i + 1] == '%') {
            r += '%';
            ++i;
        } else {
            r += argomento[i];
        }
    }
    return r;
}

std::string SenzaSpaziIniziali(const std::string& t) {
    std::size_t p = t.find_first_not_of(" \t");
    return p == std::string::npos ? std::string() : t.substr(p);
}

// "\r" counts as a blank here, so lines that end in CRLF compare and read like the others.
std::string SenzaSpaziFinali(const std::string& t) {
    std::size_t p = t.find_last_not_of(" \t\r");
    return p == std::string::npos ? std::string() : t.substr(0, p + 1);
}

} // namespace

// For /opt/a b/5%$ the quoting gives "/opt/a b/5%\$", the doubling "/opt/a b/5%%\$" and the
// escapes "/opt/a b/5%%\\$". The escapes must come last, since they also double the backslashes
// that the quoting added. " %f" is joined afterwards, or its "%" would be doubled and lose its
// meaning as a field code.
std::string ValoreExec(const std::string& programma) {
    return EscapeStringa(PercentualiRaddoppiate(ArgomentoQuotato(programma))) + " %f";
}

std::optional<std::vector<std::string>> ArgomentiExec(const std::string& valore) {
    auto argomenti = Separa(SenzaEscapeStringa(valore));
    if (!argomenti) return std::nullopt;
    for (auto& a : *argomenti) {
        auto letto = PercentualiLette(a);
        if (!letto) return std::nullopt;
        a = *letto;
    }
    return argomenti;
}

// Goes line by line and returns the first match; a last line without a newline counts too. Blank
// lines and "#" comments are skipped.
std::optional<std::string> ChiaveVoceDesktop(const std::string& testo, const std::string& chiave) {
    bool nelGruppo = false;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = SenzaSpaziFinali(SenzaSpaziIniziali(testo.substr(inizio, fine - inizio)));
        inizio = fine + 1;
        if (riga.empty() || riga[0] == '#') continue;
        if (riga[0] == '[') {
            // The header must match exactly, and each other header closes the group, so a key of
            // the same name in another group is not returned.
            nelGruppo = riga == "[Desktop Entry]";
            continue;
        }
        std::size_t uguale = riga.find('=');
        if (!nelGruppo || uguale == std::string::npos) continue;
        // The line is split at its first "=", so the value may hold more of them. The key is
        // compared whole and with its case: "Name[it]" does not answer for "Name".
        if (SenzaSpaziFinali(riga.substr(0, uguale)) == chiave) return SenzaSpaziIniziali(riga.substr(uguale + 1));
    }
    return std::nullopt;
}

// The name is escaped, so a newline in it cannot start another key. tipoMime goes in as given and
// the ";" is added here, so it must come without one.
std::string TestoVoceDesktop(const std::string& nome, const std::string& programma, const std::string& tipoMime) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           EscapeStringa(nome) +
           "\n"
           "Exec=" +
           ValoreExec(programma) +
           "\n"
           "MimeType=" +
           tipoMime +
           ";\n"
           "NoDisplay=true\n"
           "Terminal=false\n";
}

// The lead byte sets how many bytes follow, the bits it gives and the smallest code that needs
// that length. E2 82 AC starts from 2, becomes 0x82, then 0x20AC, which is above 0x800 and
// accepted.
bool TestoUtf8Valido(const std::string& testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        const auto c = static_cast<unsigned char>(testo[i]);
        int seguenti = 0;
        unsigned minimo = 0;
        unsigned codice = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            seguenti = 1, minimo = 0x80, codice = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            seguenti = 2, minimo = 0x800, codice = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            seguenti = 3, minimo = 0x10000, codice = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence must lie within the text, so the loop below never reads
        // past its end.
        if (i + static_cast<std::size_t>(seguenti) >= testo.size()) return false;
        for (int k = 1; k <= seguenti; ++k) {
            const auto s = static_cast<unsigned char>(testo[i + static_cast<std::size_t>(k)]);
            if ((s & 0xC0) != 0x80) return false;
            codice = (codice << 6) | (s & 0x3F);
        }
        // Refuses codes written longer than needed (C0 AF gives 0x2F, below 0x80), those above the
        // Unicode range and the surrogates.
        if (codice < minimo || codice > 0x10FFFF || (codice >= 0xD800 && codice <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(seguenti) + 1;
    }
    return true;
}
