// The factory-data text lists of two receiver families, read. A file is satellite lines ("s"), each followed by the
// transponder lines ("t") that belong to it, and TV and radio service lines ("v", "r") that name a satellite line and
// one of its transponder lines by number; one family adds antenna lines ("a") that its services name. The families
// differ in their word splitter, a few columns, the words of the LNB kinds and the favourite groups: each describes
// that; the lines are read, checked and placed here once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formatcore/LetturaConScarti.h"
#include "formatcore/NumeriTesto.h"
#include "platform/programma/ErroreRuntime.h"

// The LNB and switch columns of an antenna or satellite line. valido: every column could be read.
struct ImpiantoFabbrica {
    bool valido = true;
    std::string tipoLnb; // lower-cased: its first letter tells the kind
    std::int16_t bassa = 0, alta = 0;
    std::string diseqc = "n"; // the switch port "a" to "d", "n" none
    bool toni22 = false, uscita12 = false;
    std::string tensione = "n"; // "0" 13 V, "18" 18 V, anything else on
};

struct SatelliteFabbrica {
    bool valido = true; // every column could be read
    std::string nome;
    ImpiantoFabbrica impianto;
    std::string angolo, estOvest; // as written; east_west lower-cased
    bool motore = false;          // "y" in the diseqc 1.2 column
    std::int16_t numeroDiseqc = 0;
    std::vector<int> transponder; // indexes into RigheFabbrica::transponder, in file order
};

struct TransponderFabbrica {
    bool valido = true;
    std::int16_t frequenza = 0, symbolRate = 0;
    std::string polarizzazione, fec;
};

struct ServizioFabbrica {
    bool valido = true;
    std::string tag, nome;
    std::uint8_t antenna = 0, satellite = 0;
    std::int16_t transponder = 0, sid = 0, video = 0, audio = 0, pcr = 0, televideo = 0;
    bool codificato = false, bloccato = false;
    std::string preferiti; // as written: the family tells the groups it names
};

struct RigheFabbrica {
    std::vector<ImpiantoFabbrica> antenne;
    std::vector<SatelliteFabbrica> satelliti;
    std::vector<TransponderFabbrica> transponder;
    std::vector<ServizioFabbrica> servizi;
    int scartate = 0; // lines that belong to nothing: transponder lines before any satellite line
    // The program block was reached: its heading or a service line. Both families' writers write the heading, also
    // for a list without channels: a file that lacks it was cut before its services.
    bool conProgrammi = false;
};

// Removes the next word from riga and returns it, leaving riga without the blanks that followed it.
using EstrattoreParola = std::string (*)(std::string& riga);

// The words of a record line, taken one by one after its tag; a line that ends early gives empty words. A field
// that cannot be read (a number outside its field, a name word of fewer than two characters) reads as 0 or empty
// and makes the line not valid: the reader leaves such a line out instead of keeping a value the file does not hold.
class ParoleFabbrica {
public:
    ParoleFabbrica(std::string riga, EstrattoreParola estrai);
    const std::string& Tag() const { return tag_; }
    bool Valida() const { return valida_; }
    std::string Testo() { return estrai_(riga_); }
    std::string Minuscolo();
    std::int16_t Intero() { return Numero(Campo16); }
    // A field that holds 0 to 65535: a number above 32767 is kept as its 16-bit pattern.
    std::int16_t SenzaSegno() { return Numero(Campo16SenzaSegno); }
    std::uint8_t Byte() { return Numero(CampoByte); }
    bool Vero() { return NumeroTesto(Testo()) != 0; }
    // A name in double quotes: the word without its first and last character, trimmed, at most 255 characters.
    std::string Nome();

private:
    // Defined here, beside the inline functions that use it: a copy made only in the .cpp file may be inlined away
    // there, and the other files that read numbers would not link.
    template <class T> T Numero(T (*campo)(const std::string&)) {
        const std::string parola = Testo();
        try {
            return campo(parola);
        } catch (const ErroreRuntime&) {
            valida_ = false;
            return T{};
        }
    }

    std::string riga_, tag_;
    EstrattoreParola estrai_;
    bool valida_ = true;
};

// How a family's lines are written.
struct SintassiFabbrica {
    EstrattoreParola estrai = nullptr;
    // The satellite line's columns after east_west and diseqc 1.2.
    void (*codaSatellite)(ParoleFabbrica& parole, SatelliteFabbrica& satellite) = nullptr;
    // An antenna line's columns after its tag; none for a family without antenna lines.
    ImpiantoFabbrica (*antenna)(ParoleFabbrica& parole) = nullptr;
};

// The record lines of the text (lines end at CR, LF or both), converted column by column in file order. A
// transponder line before any satellite line names no satellite: it is passed over and counted.
RigheFabbrica LeggiRigheFabbrica(const std::string& testo, const SintassiFabbrica& sintassi);

// How a family's records are read.
struct RegoleFabbrica {
    std::string lettereUniversale;    // first letters of the universal LNB kinds
    std::string lettereSingolo;       // and of the single ones
    std::int16_t altraCodice1 = 5150; // a second high frequency that means the 5150 MHz single LNB
    // The antenna line named by the first service of a satellite gives its LNB and switch, instead of the
    // satellite line.
    bool antennaDalServizio = false;
    // Two different oscillators on a single-LNB line mean a universal LNB with those oscillators, as other writers
    // of the family's files hold it; one oscillator, or both equal, a single LNB.
    bool singoloConDueOscillatoriUniversale = false;
    std::vector<std::string> gruppi; // the favourite groups, found or added on every import
    // The groups a service's favourite word names, as indexes into gruppi; entries that name no group are counted
    // in vociScartate. False when the word cannot be read at all: the service is then left out.
    bool (*gruppiDelServizio)(const std::string& preferiti, std::vector<int>& gruppi, int& vociScartate) = nullptr;
};

// Whether the oscillators of a single-LNB line are two different ones (5150 MHz as the low one names a single LNB).
bool DueOscillatoriFabbrica(std::int16_t bassa, std::int16_t alta);

// Whether a satellite line is its writer's filler for a slot not in use: no name, position 0 and no transponder
// line. Every other line gives a satellite, a named one at 0.0 and one with a single oscillator among them.
bool SegnapostoFabbrica(const SatelliteFabbrica& satellite);

// The file's records as the reading frame places them. Lines that are not valid, records that name lines the file
// does not have, and the transponders and services of satellite lines that give no satellite are left out and
// counted in scartati (with the favourite entries that name no group); a file without its program block is cut.
// Merging is as the import command set it: equal transponders of one file become one also when the list is
// replaced.
ListaLettaConScarti DecodificaFabbrica(const RigheFabbrica& righe, const RegoleFabbrica& regole);

// Reads the list at percorso into the open list; false when the file cannot be read or placed (after the message).
// What was left out is told in one message at the end, with its count, and a file cut before its services as a
// read that met the file's end. The groups exist after every import, also one that brought no new channel.
bool ImportaListaFabbrica(const std::string& percorso, const SintassiFabbrica& sintassi, const RegoleFabbrica& regole);
