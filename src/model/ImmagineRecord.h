// The records of the list as compact bytes: every field in order, texts and PID lists with their lengths. The undo
// history keeps its levels in this form: a level costs a few bytes per record instead of a record with its own
// allocations, and a block of records is compared with the list by its bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/Record.h"

// The bytes of a run of records, built again and again in the same memory: making room does not clear it.
class Immagine {
public:
    void Svuota() { n_ = 0; }
    // Room for k more bytes at the end; the caller writes all of them.
    char* Spazio(std::size_t k) {
        if (n_ + k > byte_.size()) byte_.resize(std::max(2 * byte_.size(), n_ + k));
        char* p = byte_.data() + n_;
        n_ += k;
        return p;
    }
    std::string_view Byte() const { return {byte_.data(), n_}; }

private:
    std::string byte_;
    std::size_t n_ = 0;
};

// Appends the bytes of r to immagine.
void AggiungiImmagine(Immagine& immagine, const DatiCanale& r);
void AggiungiImmagine(Immagine& immagine, const DatiTransponder& r);
void AggiungiImmagine(Immagine& immagine, const DatiPreferito& r);
void AggiungiImmagine(Immagine& immagine, const DatiProvider& r);

// Reads one record from byte at posizione, which moves past it. Only bytes that AggiungiImmagine wrote are read.
void LeggiImmagine(std::string_view byte, std::size_t& posizione, DatiCanale& r);
void LeggiImmagine(std::string_view byte, std::size_t& posizione, DatiTransponder& r);
void LeggiImmagine(std::string_view byte, std::size_t& posizione, DatiPreferito& r);
void LeggiImmagine(std::string_view byte, std::size_t& posizione, DatiProvider& r);

// Whether the record at posizione in byte equals r; posizione moves past it when it does. Reads nothing past the
// end of byte.
bool UgualeAImmagine(std::string_view byte, std::size_t& posizione, const DatiCanale& r);
bool UgualeAImmagine(std::string_view byte, std::size_t& posizione, const DatiTransponder& r);
bool UgualeAImmagine(std::string_view byte, std::size_t& posizione, const DatiPreferito& r);
bool UgualeAImmagine(std::string_view byte, std::size_t& posizione, const DatiProvider& r);
