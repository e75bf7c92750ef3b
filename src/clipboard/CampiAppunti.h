// The fields of the clipboard texts that running copies of the program exchange: fixed-width, zero-padded decimal
// numbers, names with a length prefix, counted groups of two parallel arrays. The writers append to a text; the
// reader is a cursor over the whole text that checks every field it takes (the characters are there, they are
// digits, the value fits the field) and refuses the text at the first fault, so a paste never works on half a text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Record.h"

// A clipboard text that cannot be taken apart as its kind requires.
class TestoAppuntiNonValido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 3 digits, 0 to 255.
void ScriviByte(std::string& out, Byte v);
// 5 digits: a negative value v as v + 65536. The fields the format calls plain (PIDs, frequencies) hold values
// from 0 to 32767 and come out the same; a negative one travels like a signed one instead of widening the field.
void Scrivi16(std::string& out, std::int16_t v);
// 10 digits: a negative value v as v + 4294967296.
void Scrivi32(std::string& out, std::int32_t v);
// The highest orbital position in tenths of a degree; a text with a larger one is refused.
constexpr std::int16_t GradiMassimi = 3599;
// 4 digits, 0 to 3599; a position outside the circle (never one the program stores) is written as the same place
// inside it, so that no text this program writes is one its reader refuses.
void ScriviGradi(std::string& out, std::int16_t gradi);
// The length as a byte field, then exactly that many characters of the name, blank-padded when the stored name is
// shorter: the fields after the name stay where a reader looks for them.
void ScriviNome(std::string& out, Byte lunghezza, const std::string& nome);
// The count as a byte field, then count elements of the first array, then count of the second (0 for an element
// the arrays lack).
void ScriviGruppo(std::string& out, Byte numero, const std::vector<Byte>& primi,
                  const std::vector<std::int16_t>& secondi);

class LettoreAppunti {
public:
    explicit LettoreAppunti(const std::string& testo, std::size_t posizione = 0) : testo_(testo), pos_(posizione) {}

    Byte LeggiByte();
    std::int16_t Leggi16();
    std::int32_t Leggi32();
    std::int16_t LeggiGradi();
    // The length byte and the name it announces.
    void LeggiNome(Byte& lunghezza, std::string& nome);
    // A counted group; for a count of 0 both arrays hold one element 0.
    void LeggiGruppo(Byte& numero, std::vector<Byte>& primi, std::vector<std::int16_t>& secondi);
    // The value of the next three digits, without taking them.
    int GuardaByte() const;
    // Digits up to the next character that is not one (at least one digit, at most massimo).
    std::uint64_t LeggiCifreLibere(std::size_t massimo);

    void Atteso(const std::string& letterale);
    // Takes the characters when they come next; tells whether they did.
    bool Salta(const std::string& letterale);
    void Separatore() { Atteso("_"); }
    void FineRiga() { Atteso("\r\n"); }
    void FineTesto() const;
    bool AllaFine() const { return pos_ >= testo_.size(); }
    std::size_t Posizione() const { return pos_; }

private:
    std::uint64_t Cifre(std::size_t quante, std::uint64_t massimo);
    [[noreturn]] void Rifiuta(const char* perche) const;

    const std::string& testo_;
    std::size_t pos_;
};
