// The factory-data text lists of two receiver families, read. A file is satellite lines ("s"), each followed by the
// transponder lines ("t") that belong to it, and TV and radio service lines ("v", "r") that name a satellite line and
// one of its transponder lines by number; one family adds antenna lines ("a") that its services name. The families
// differ in their word splitter, a few columns, the words of the LNB kinds and the favourite groups: each describes
// that; the lines are read, checked and placed here once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formatcore/CampiParola.h"
#include "formatcore/ListaLetta.h"

// The LNB and switch columns of an antenna or satellite line.
struct ImpiantoFabbrica {
    std::string tipoLnb; // lower-cased: its first letter tells the kind
    std::int16_t bassa = 0, alta = 0;
    std::string diseqc = "n"; // the switch port "a" to "d", "n" none
    bool toni22 = false, uscita12 = false;
    std::string tensione = "n"; // "0" 13 V, "18" 18 V, anything else on
};

struct SatelliteFabbrica {
    std::string nome;
    ImpiantoFabbrica impianto;
    std::string angolo, estOvest; // as written; east_west lower-cased
    bool motore = false;          // "y" in the diseqc 1.2 column
    std::int16_t numeroDiseqc = 0;
    std::vector<int> transponder; // indexes into RigheFabbrica::transponder, in file order
};

struct TransponderFabbrica {
    std::int16_t frequenza = 0, symbolRate = 0;
    std::string polarizzazione, fec;
};

struct ServizioFabbrica {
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
};

// Removes the next word from riga and returns it, leaving riga without the blanks that followed it.
using EstrattoreParola = std::string (*)(std::string& riga);

// The words of a record line, taken one by one after its tag; a line that ends early gives empty words. Fields out
// of their range are noted and read as 0.
class ParoleFabbrica {
public:
    ParoleFabbrica(std::string riga, EstrattoreParola estrai, ErroriLettura& errori);
    const std::string& Tag() const { return tag_; }
    std::string Testo() { return estrai_(riga_); }
    std::string Minuscolo();
    std::int16_t Intero() { return Intero16(Testo(), errori_); }
    std::int16_t SenzaSegno() { return SenzaSegno16(Testo(), errori_); }
    std::uint8_t Byte() { return ByteParola(Testo(), errori_); }
    bool Vero() { return NumeroParola(Testo()) != 0; }
    // A name in double quotes: the word without its first and last character, trimmed, at most 255 characters. A
    // shorter word names nothing and is noted.
    std::string Nome();

private:
    std::string riga_, tag_;
    EstrattoreParola estrai_;
    ErroriLettura& errori_;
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
// transponder line before any satellite line names no satellite: it is passed over and noted.
RigheFabbrica LeggiRigheFabbrica(const std::string& testo, const SintassiFabbrica& sintassi, ErroriLettura& errori);

// How a family's records are read.
struct RegoleFabbrica {
    std::string lettereUniversale;    // first letters of the universal LNB kinds
    std::string lettereSingolo;       // and of the single ones
    std::int16_t altraCodice1 = 5150; // a second high frequency that means the 5150 MHz single LNB
    // The antenna line named by the first service of a satellite gives its LNB and switch, instead of the
    // satellite line.
    bool antennaDalServizio = false;
    std::vector<std::string> gruppi; // the favourite groups, found or added on every import
    // The groups a service's favourite word names, as indexes into gruppi; a bad word or character is noted.
    void (*gruppiDelServizio)(const std::string& preferiti, std::vector<int>& gruppi, ErroriLettura& errori) = nullptr;
};

// Whether a satellite line is its writer's filler for a slot not in use: no name, position 0 and no transponder
// line. Every other line gives a satellite, a named one at 0.0 and one with a single oscillator among them.
bool SegnapostoFabbrica(const SatelliteFabbrica& satellite);

// The file's records as the reading frame places them. Records that name lines the file does not have, and the
// transponders and services of satellite lines that give no satellite, are left out and noted. Merging is as the
// import command set it: equal transponders of one file become one also when the list is replaced.
ListaLetta DecodificaFabbrica(const RigheFabbrica& righe, const RegoleFabbrica& regole, ErroriLettura& errori);

// Reads the list at percorso into the open list; false when the file cannot be read or placed (after the message).
// Bad fields and left-out records are told in one message at the end. The groups exist after every import, also
// one that brought no new channel.
bool ImportaListaFabbrica(const std::string& percorso, const SintassiFabbrica& sintassi, const RegoleFabbrica& regole);
