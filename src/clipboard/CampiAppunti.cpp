/*
 * Writes numbers, names and groups as decimal text for the clipboard and reads them back. Fields
 * have fixed widths or a length in front and no separators, so a reader must ask for them in the
 * order they were written. The reader keeps one position in the text, which moves past a field
 * once it has been accepted. Text that does not fit is refused by an exception that tells the
 * position.
 */
#include "clipboard/CampiAppunti.h"

#include "formatcore/CampiImportati.h"

namespace {

// Pads with zeros on the left. A longer value is written whole and would shift the fields after
// it, so the width must hold the largest value: 255 in 3 digits, 65535 in 5.
void ScriviCifre(std::string& out, std::uint64_t valore, std::size_t cifre) {
    std::string testo = std::to_string(valore);
    if (testo.size() < cifre) out.append(cifre - testo.size(), '0');
    out += testo;
}

} // namespace

void ScriviByte(std::string& out, Byte v) {
    ScriviCifre(out, v, 3);
}

void Scrivi16(std::string& out, std::int16_t v) {
    // The unsigned step turns -1 into 65535; widened directly it would become a number of 20
    // digits.
    ScriviCifre(out, static_cast<std::uint16_t>(v), 5);
}

void Scrivi32(std::string& out, std::int32_t v) {
    ScriviCifre(out, static_cast<std::uint32_t>(v), 10);
}

void ScriviGradi(std::string& out, std::int16_t gradi) {
    ScriviCifre(out, static_cast<std::uint64_t>(GradiNelCerchio(gradi)), 4);
}

// Exactly lunghezza characters follow the length, cut or filled with spaces: "Uno" with length 5
// gives "005Uno" and two spaces, with length 2 "002Un".
void ScriviNome(std::string& out, Byte lunghezza, const std::string& nome) {
    ScriviByte(out, lunghezza);
    const std::string parte = nome.substr(0, lunghezza);
    out += parte;
    out.append(lunghezza - parte.size(), ' ');
}

// All the first values come before all the second ones. The count rules: missing values are
// written as 0 and surplus ones left out.
void ScriviGruppo(std::string& out, Byte numero, const std::vector<Byte>& primi,
                  const std::vector<std::int16_t>& secondi) {
    ScriviByte(out, numero);
    for (std::size_t i = 0; i < numero; ++i)
        ScriviByte(out, i < primi.size() ? primi[i] : 0);
    for (std::size_t i = 0; i < numero; ++i)
        Scrivi16(out, i < secondi.size() ? secondi[i] : 0);
}

void LettoreAppunti::Rifiuta(const char* perche) const {
    throw TestoAppuntiNonValido(std::string(perche) + " at character " + std::to_string(pos_ + 1));
}

std::uint64_t LettoreAppunti::Cifre(std::size_t quante, std::uint64_t massimo) {
    // The first test keeps the unsigned subtraction from wrapping.
    if (pos_ > testo_.size() || testo_.size() - pos_ < quante) Rifiuta("text ends inside a field");
    std::uint64_t valore = 0;
    for (std::size_t i = 0; i < quante; ++i) {
        char c = testo_[pos_ + i];
        if (c < '0' || c > '9') Rifiuta("not a digit");
        valore = valore * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (valore > massimo) Rifiuta("value too large for its field");
    // Moved only after every check, so a refused field leaves the position at its start.
    pos_ += quante;
    return valore;
}

Byte LettoreAppunti::LeggiByte() {
    return static_cast<Byte>(Cifre(3, 255));
}

std::int16_t LettoreAppunti::Leggi16() {
    // Undoes Scrivi16: 65535 becomes -1 again.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Cifre(5, 65535)));
}

std::int32_t LettoreAppunti::Leggi32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Cifre(10, 4294967295u)));
}

std::int16_t LettoreAppunti::LeggiGradi() {
    return static_cast<std::int16_t>(Cifre(4, GradiMassimi));
}

void LettoreAppunti::LeggiNome(Byte& lunghezza, std::string& nome) {
    lunghezza = LeggiByte();
    if (testo_.size() - pos_ < lunghezza) Rifiuta("text ends inside a name");
    nome.assign(testo_, pos_, lunghezza);
    pos_ += lunghezza;
}

void LettoreAppunti::LeggiGruppo(Byte& numero, std::vector<Byte>& primi, std::vector<std::int16_t>& secondi) {
    numero = LeggiByte();
    // An empty group still gets one zero element in each vector, while numero stays 0.
    primi.assign(numero == 0 ? 1 : numero, 0);
    secondi.assign(numero == 0 ? 1 : numero, 0);
    for (std::size_t i = 0; i < numero; ++i)
        primi[i] = LeggiByte();
    for (std::size_t i = 0; i < numero; ++i)
        secondi[i] = Leggi16();
}

// Reads through a copy, so the position stays put; a malformed field still throws.
int LettoreAppunti::GuardaByte() const {
    LettoreAppunti copia(testo_, pos_);
    return copia.LeggiByte();
}

// Takes the whole run of digits, so a non-digit or the end must follow the number. The limit
// counts digits, not value: up to 19 always fit in 64 bits.
std::uint64_t LettoreAppunti::LeggiCifreLibere(std::size_t massimo) {
    std::size_t n = 0;
    while (pos_ + n < testo_.size() && testo_[pos_ + n] >= '0' && testo_[pos_ + n] <= '9')
        ++n;
    if (n == 0) Rifiuta("digits expected");
    if (n > massimo) Rifiuta("number too long");
    return Cifre(n, ~std::uint64_t{0});
}

void LettoreAppunti::Atteso(const std::string& letterale) {
    if (testo_.compare(pos_, letterale.size(), letterale) != 0) Rifiuta("unexpected characters");
    pos_ += letterale.size();
}

// For optional text: a mismatch returns false and leaves the position unchanged, where Atteso
// throws.
bool LettoreAppunti::Salta(const std::string& letterale) {
    if (testo_.compare(pos_, letterale.size(), letterale) != 0) return false;
    pos_ += letterale.size();
    return true;
}

void LettoreAppunti::FineTesto() const {
    if (!AllaFine()) Rifiuta("text goes on after its last item");
}
