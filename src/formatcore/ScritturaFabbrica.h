// The factory-data text lists of two receiver families, written: every satellite slot gets a satellite line (a
// filler for a slot not in use) followed by the transponder lines of its slot, then one service line per channel
// naming its satellite line and its transponder among that satellite's lines. The families differ in their head,
// the satellite and filler lines, the name column, the tag and antenna columns of a service and its favourite word:
// each describes that; the rest is written here once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Record.h"

// The value's text followed by blanks up to n characters in all (a longer text stays whole).
std::string ColonnaFabbrica(const std::string& valore, std::size_t n);
std::string ColonnaFabbrica(int valore, std::size_t n);
// At least four digits, with leading zeros: an oscillator frequency of the LNB record.
std::string QuattroCifre(std::int16_t valore);
// The position in degrees with one decimal and "." as separator: 19.2, 180.0.
std::string AngoloFabbrica(std::int16_t gradi);
// "east" up to 180 degrees, else "west".
std::string LatoFabbrica(std::int16_t gradi);
// The FEC text of a transponder: 1/2 to 8/9, or auto.
std::string FecFabbrica(Byte polModFec);
// The DiSEqC 1.0 port "a" to "d"; a 1.1 port beyond the four of the format, or no switch, is "n".
std::string PortaFabbrica(const DatiLNB& lnb);
// A DiSEqC 1.2 or USALS motor.
bool MotoreFabbrica(const DatiLNB& lnb);
// A channel's name; one read without a name holds the single no-break space, which the file gives no name again.
std::string NomeCanaleFabbrica(const DatiCanale& ch);

// The lines of a file, each ended by CR LF.
class TestoFabbrica {
public:
    void Riga(const std::string& riga) { (testo_ += riga) += "\r\n"; }
    // A block of fixed lines ended by a null pointer.
    void Righe(const char* const* righe) {
        for (; *righe; ++righe)
            Riga(*righe);
    }
    std::vector<Byte> Dati() const { return {testo_.begin(), testo_.end()}; }

private:
    std::string testo_;
};

using SlotUsati = std::array<bool, NumSlotSatelliti>;

// How a family writes its file.
struct SchemaFabbrica {
    int limiteCanali = 0;
    // Everything before the first satellite line.
    std::function<void(TestoFabbrica& testo, const SlotUsati& usato)> testa;
    // The satellite line of a slot in use, and the filler of one that is not.
    std::function<std::string(int slot)> rigaSatellite;
    std::string segnaposto;
    // The 14/18V column of every transponder line.
    std::string tensioneTransponder;
    // The lines between the satellites and the services.
    const char* const* riquadroProgrammi = nullptr;
    // The tag, name and antenna columns of a channel's service line.
    std::function<std::string(const DatiCanale& ch, int slot)> testaServizio;
    // The PCR column as a PID (its 13 bits), else as the unsigned 16-bit value.
    bool pcrComePid = false;
    // The favourite word for the groups (0 to 7, in group order) that hold a channel.
    std::function<std::string(const std::vector<int>& gruppi)> preferiti;
};

// Writes the open list (or only its selected channels) to percorso, replacing it whole. More channels to write than
// the family's limit: the limit message, false, the target untouched. Channels, transponders, groups and favourite
// entries the file cannot hold are told once, with their counts, before the file is written.
bool EsportaListaFabbrica(const std::string& percorso, bool soloSelezionati, const SchemaFabbrica& schema);
