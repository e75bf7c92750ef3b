/*
 * Keeps an INI file as its list of lines and edits only the lines concerned, so comments, blank
 * lines and order survive a save. Lookups go through TrovaSezione and then TrovaChiave, which give
 * line indexes, or -1 when nothing is found; an insertion or removal makes earlier indexes stale.
 * LeggiINI, ScriviINI and CancellaINI load the file anew at each call, and the last two save it
 * whole.
 */
#include "platform/file/Ini.h"

#include <cstdint>

#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// Folds ASCII letters only, whatever the locale; other bytes must match exactly.
char Minuscola(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool UgualiSenzaMaiuscole(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscola(a[i]) != Minuscola(b[i])) return false;
    return true;
}

bool Spazio(char c) {
    return c == ' ' || c == '\t';
}

std::string Pulisci(const std::string& t) {
    std::size_t a = 0, b = t.size();
    while (a < b && Spazio(t[a]))
        ++a;
    while (b > a && Spazio(t[b - 1]))
        --b;
    return t.substr(a, b - a);
}

// "[name]" gives name; any other line gives false.
bool NomeSezione(const std::string& riga, std::string& nome) {
    auto t = Pulisci(riga);
    if (t.size() < 2 || t.front() != '[') return false;
    // The name ends at the first "]", and what follows on the line is ignored.
    auto chiusa = t.find(']');
    if (chiusa == std::string::npos) return false;
    nome = Pulisci(t.substr(1, chiusa - 1));
    return true;
}

// Splits at the first "=", so a=b=c gives the value "b=c". One pair of matching quotes is taken
// off after the trimming, so blanks inside the quotes are kept; a lone quote stays.
bool ChiaveValore(const std::string& riga, std::string& chiave, std::string& valore) {
    auto uguale = riga.find('=');
    if (uguale == std::string::npos) return false;
    chiave = Pulisci(riga.substr(0, uguale));
    valore = Pulisci(riga.substr(uguale + 1));
    if (valore.size() >= 2 && (valore.front() == '"' || valore.front() == '\'') && valore.back() == valore.front())
        valore = valore.substr(1, valore.size() - 2);
    return true;
}

// A line break in a name or value would split the entry into two lines when the file is read back.
std::string SenzaInterruzioni(std::string t) {
    for (auto& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

} // namespace

FileIni FileIni::DaTesto(const std::string& testo) {
    FileIni f;
    // A single CRLF is enough for the whole file to be written back with CRLF, as the lines are
    // stored without their endings.
    if (testo.find("\r\n") != std::string::npos) f.fineRiga_ = "\r\n";
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        auto fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        f.righe_.push_back(riga);
        inizio = fine + 1;
    }
    return f;
}

// For reading only: a missing file and an unreadable one both give an empty object. Saving that
// object could wipe a file that merely failed to load, hence CaricaPerModifica.
FileIni FileIni::Carica(const std::string& percorso) {
    if (percorso.empty()) return {};
    try {
        auto dati = LeggiFileIntero(percorso);
        return DaTesto(std::string(dati.begin(), dati.end()));
    } catch (const ErroreRuntime&) {
        return {};
    }
}

bool FileIni::CaricaPerModifica(const std::string& percorso, FileIni& file) {
    try {
        auto dati = LeggiFileIntero(percorso);
        file = DaTesto(std::string(dati.begin(), dati.end()));
        return true;
    } catch (const ErroreRuntime& e) {
        file = FileIni{};
        // Only a missing file counts as a good empty start; after any other error the caller must
        // not save.
        return e.Numero() == ErroreRuntime::FileNonTrovato().Numero();
    }
}

int FileIni::TrovaSezione(const std::string& sezione) const {
    std::string nome;
    for (std::size_t i = 0; i < righe_.size(); ++i)
        if (NomeSezione(righe_[i], nome) && UgualiSenzaMaiuscole(nome, sezione)) return static_cast<int>(i);
    return -1;
}

// Searches from the line after the header to the next header and returns the first match. fine
// receives the index just after the section's last key line, or just after the header when it has
// none. With [A], x=1, a blank line and [B], it is 2, so a new key goes above the blank line.
int FileIni::TrovaChiave(int sezione, const std::string& chiave, int* fine) const {
    std::string nome, k, v;
    int ultima = sezione + 1;
    int trovata = -1;
    for (std::size_t i = static_cast<std::size_t>(sezione) + 1; i < righe_.size(); ++i) {
        if (NomeSezione(righe_[i], nome)) break;
        if (!ChiaveValore(righe_[i], k, v)) continue;
        ultima = static_cast<int>(i) + 1;
        if (trovata < 0 && UgualiSenzaMaiuscole(k, chiave)) trovata = static_cast<int>(i);
    }
    if (fine) *fine = ultima;
    return trovata;
}

bool FileIni::HaChiave(const std::string& sezione, const std::string& chiave) const {
    int s = TrovaSezione(sezione);
    return s >= 0 && TrovaChiave(s, chiave) >= 0;
}

std::string FileIni::Leggi(const std::string& sezione, const std::string& chiave) const {
    int s = TrovaSezione(sezione);
    if (s < 0) return {};
    int r = TrovaChiave(s, chiave);
    if (r < 0) return {};
    std::string k, v;
    ChiaveValore(righe_[r], k, v);
    // The cut counts bytes, after the quotes are gone.
    if (v.size() > LunghezzaMassimaValoreIni) v.resize(LunghezzaMassimaValoreIni);
    return v;
}

// Replaces the key's first line, adds the key to its section, or appends a new section. The value
// is written without quotes, so outer blanks or a matching pair of quotes in it are lost on the
// next read.
void FileIni::Scrivi(const std::string& sezione, const std::string& chiave, const std::string& valore) {
    std::string riga = SenzaInterruzioni(chiave) + "=" + SenzaInterruzioni(valore);
    int s = TrovaSezione(sezione);
    if (s < 0) {
        // Sets the new section apart with a blank line, unless the file is empty or already ends
        // with one.
        if (!righe_.empty() && !Pulisci(righe_.back()).empty()) righe_.push_back("");
        righe_.push_back('[' + SenzaInterruzioni(sezione) + ']');
        righe_.push_back(riga);
        return;
    }
    int fine = 0;
    int r = TrovaChiave(s, chiave, &fine);
    if (r >= 0)
        righe_[r] = riga;
    else
        righe_.insert(righe_.begin() + fine, riga);
}

void FileIni::Cancella(const std::string& sezione, const std::string& chiave) {
    int s = TrovaSezione(sezione);
    if (s < 0) return;
    // Searches again after each removal, since the indexes have shifted. Duplicates must go too,
    // or Leggi would find the next one.
    for (int r = TrovaChiave(s, chiave); r >= 0; r = TrovaChiave(s, chiave))
        righe_.erase(righe_.begin() + r);
}

// The last line gets an ending too, even if the loaded text had none.
std::string FileIni::Testo() const {
    std::string t;
    for (const auto& r : righe_)
        t += r + fineRiga_;
    return t;
}

bool FileIni::Salva(const std::string& percorso) const {
    try {
        ScriviFileAtomico(percorso, Testo());
        return true;
    } catch (const ErroreRuntime&) {
        return false;
    }
}

std::string LeggiINI(const std::string& sezione, const std::string& chiave, const std::string& file) {
    return FileIni::Carica(file).Leggi(sezione, chiave);
}

bool ScriviINI(const std::string& sezione, const std::string& chiave, const std::string& valore,
               const std::string& file) {
    FileIni f;
    if (!FileIni::CaricaPerModifica(file, f)) return false;
    f.Scrivi(sezione, chiave, valore);
    return f.Salva(file);
}

bool CancellaINI(const std::string& sezione, const std::string& chiave, const std::string& file) {
    FileIni f;
    if (!FileIni::CaricaPerModifica(file, f)) return false;
    // With nothing to remove the file is not rewritten, nor created when it is missing.
    if (!f.HaChiave(sezione, chiave)) return true;
    f.Cancella(sezione, chiave);
    return f.Salva(file);
}
