/*
 * Edits the list as lines that each keep their own line end. Righe splits the text, RigheDelTipo
 * finds the key lines of a type inside the default group, and Voci and RigaPer turn a line's value
 * into entries and back. Unisci joins the lines again, so a line nobody changed comes out byte for
 * byte. The functions work on text alone; reading and writing the file is the caller's part.
 */
#include "platform/desktop/ListaMimeApps.h"

#include <algorithm>

namespace {

constexpr const char* GruppoPredefinite = "[Default Applications]";

// One line of the file: its text and its line end ("\n", "\r\n" or nothing for a last line without one).
struct Riga {
    std::string testo;
    std::string fine;
};

// Joining the result with Unisci gives back the same text. "a\r\nb" becomes "a" with "\r\n" and
// "b" with no line end.
std::vector<Riga> Righe(const std::string& testo) {
    std::vector<Riga> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t a = testo.find('\n', inizio);
        if (a == std::string::npos) {
            righe.push_back({testo.substr(inizio), ""});
            break;
        }
        // The test a > inizio keeps the look back for "\r" inside the current line, and on an
        // empty first line stops an index of -1.
        std::size_t fineTesto = (a > inizio && testo[a - 1] == '\r') ? a - 1 : a;
        righe.push_back({testo.substr(inizio, fineTesto - inizio), testo.substr(fineTesto, a + 1 - fineTesto)});
        inizio = a + 1;
    }
    return righe;
}

std::string Unisci(const std::vector<Riga>& righe) {
    std::string t;
    for (const auto& r : righe)
        t += r.testo + r.fine;
    return t;
}

std::string Pulito(const std::string& t) {
    std::size_t a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = t.find_last_not_of(" \t");
    return t.substr(a, b - a + 1);
}

// A line that starts with "[" after blanks ends the group before it, whatever its name.
bool Intestazione(const Riga& r) {
    std::string t = Pulito(r.testo);
    return !t.empty() && t[0] == '[';
}

bool InizioPredefinite(const Riga& r) {
    return Pulito(r.testo) == GruppoPredefinite;
}

// True when the line is a key line of tipo; valore receives what follows the "=".
bool RigaDelTipo(const Riga& r, const std::string& tipo, std::string& valore) {
    std::string t = Pulito(r.testo);
    if (t.empty() || t[0] == '#') return false;
    std::size_t uguale = t.find('=');
    // The whole key is compared, so a type that merely begins with tipo does not match.
    if (uguale == std::string::npos || Pulito(t.substr(0, uguale)) != tipo) return false;
    valore = Pulito(t.substr(uguale + 1));
    return true;
}

// The usual ";" at the end leaves an empty last part, which is dropped: "a;b;" gives a and b.
std::vector<std::string> Voci(const std::string& valore) {
    std::vector<std::string> voci;
    std::size_t inizio = 0;
    while (inizio <= valore.size()) {
        std::size_t fine = valore.find(';', inizio);
        if (fine == std::string::npos) fine = valore.size();
        std::string v = Pulito(valore.substr(inizio, fine - inizio));
        if (!v.empty()) voci.push_back(v);
        inizio = fine + 1;
    }
    return voci;
}

std::string RigaPer(const std::string& tipo, const std::vector<std::string>& voci) {
    std::string t = tipo + "=";
    for (const auto& v : voci)
        t += v + ";";
    return t;
}

// The line end the file uses, for the lines that are added.
std::string FineRigaDelFile(const std::vector<Riga>& righe) {
    for (const auto& r : righe)
        if (!r.fine.empty()) return r.fine;
    return "\n";
}

// Index of each key line of tipo inside a [Default Applications] group.
std::vector<std::size_t> RigheDelTipo(const std::vector<Riga>& righe, const std::string& tipo) {
    std::vector<std::size_t> trovate;
    bool nelGruppo = false;
    std::string valore;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // Each heading switches the state on or off, so a group that appears twice is searched
        // both times and the same key in another group is not taken.
        if (Intestazione(righe[i]))
            nelGruppo = InizioPredefinite(righe[i]);
        else if (nelGruppo && RigaDelTipo(righe[i], tipo, valore))
            trovate.push_back(i);
    }
    return trovate;
}

// Meant for lines that RigheDelTipo found; for another line the value would be empty.
std::string ValoreDi(const Riga& r, const std::string& tipo) {
    std::string valore;
    RigaDelTipo(r, tipo, valore);
    return valore;
}

} // namespace

std::vector<std::string> PredefinitePerTipo(const std::string& testo, const std::string& tipo) {
    const auto righe = Righe(testo);
    std::vector<std::string> voci;
    for (std::size_t i : RigheDelTipo(righe, tipo))
        for (auto& v : Voci(ValoreDi(righe[i], tipo)))
            voci.push_back(v);
    return voci;
}

std::string ImpostaPredefinita(const std::string& testo, const std::string& tipo, const std::string& idDesktop) {
    auto righe = Righe(testo);
    const std::string fineRiga = FineRigaDelFile(righe);
    const auto trovate = RigheDelTipo(righe, tipo);
    if (!trovate.empty()) {
        // With several lines for the type only the first is rewritten, since PredefinitePerTipo
        // reads from it first.
        Riga& r = righe[trovate.front()];
        auto voci = Voci(ValoreDi(r, tipo));
        // Taking the ID out before putting it in front avoids a duplicate: "b;a;" with a becomes
        // "a;b;", and "a;b;" stays as it is.
        voci.erase(std::remove(voci.begin(), voci.end(), idDesktop), voci.end());
        voci.insert(voci.begin(), idDesktop);
        r.testo = RigaPer(tipo, voci);
        return Unisci(righe);
    }
    const std::vector<std::string> nostra{idDesktop};
    // At the end of the first group's key lines, before the blank lines that part it from the next group.
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (!InizioPredefinite(righe[i])) continue;
        // dopo is the index just after the last non-blank line of the group. With the heading at
        // 0, a key at 1, a blank line at 2 and the next heading at 3, it is 2; for a group without
        // keys it is the line after the heading.
        std::size_t dopo = i + 1;
        for (std::size_t k = i + 1; k < righe.size() && !Intestazione(righe[k]); ++k)
            if (!Pulito(righe[k].testo).empty()) dopo = k + 1;
        // A last line without a line end gets one, or the new line would be joined to it.
        if (righe[dopo - 1].fine.empty()) righe[dopo - 1].fine = fineRiga;
        righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(dopo), Riga{RigaPer(tipo, nostra), fineRiga});
        return Unisci(righe);
    }
    // Same care as above before a new group is added; an empty text simply gets the two new lines.
    if (!righe.empty() && righe.back().fine.empty()) righe.back().fine = fineRiga;
    righe.push_back({GruppoPredefinite, fineRiga});
    righe.push_back({RigaPer(tipo, nostra), fineRiga});
    return Unisci(righe);
}

std::string TogliPredefinita(const std::string& testo, const std::string& tipo, const std::string& idDesktop) {
    auto righe = Righe(testo);
    bool cambiato = false;
    const auto trovate = RigheDelTipo(righe, tipo);
    // From the last, so that the indexes of the earlier lines hold.
    for (auto it = trovate.rbegin(); it != trovate.rend(); ++it) {
        Riga& r = righe[*it];
        auto voci = Voci(ValoreDi(r, tipo));
        auto resto = voci;
        resto.erase(std::remove(resto.begin(), resto.end(), idDesktop), resto.end());
        // A line that does not name the ID is left alone, so its spacing is not normalised by
        // RigaPer.
        if (resto.size() == voci.size()) continue;
        cambiato = true;
        // Erasing ends the validity of r, which is not used after it in this pass.
        if (resto.empty())
            righe.erase(righe.begin() + static_cast<std::ptrdiff_t>(*it));
        else
            r.testo = RigaPer(tipo, resto);
    }
    return cambiato ? Unisci(righe) : testo;
}
