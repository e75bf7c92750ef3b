/*
 * Turns the list's numbers and Windows-1252 names into the text forms of the receivers' files. The
 * names pass byte by byte through NomeUtf8, which TestoXML builds on, while RigheEnigma works on
 * finished UTF-8 text and so has to come after the conversion.
 */
#include "formats/linux_enigma/TestiLinux.h"

#include <algorithm>
#include <cstdio>

#include "formatcore/NamespaceDVB.h"
#include "formatcore/TestoScritto.h"
#include "model/Esadecimale.h"
#include "model/Impostazioni.h"
#include "platform/codici/CodePage1252.h"

std::string Esadecimale(unsigned valore) {
    return EsadecimaleMaiuscolo(valore);
}

std::string Esadecimale4(std::int16_t valore) {
    // Without the cast a negative field would widen to 32 bits: -1 would give FFFFFFFF instead of
    // FFFF.
    return RiempiZeri(Esadecimale(static_cast<std::uint16_t>(valore)), 4);
}

std::string Identificativo4(std::int16_t valore) {
    return RiempiZeri(IdentificativoBreve(valore), 4);
}

std::string IdentificativoBreve(std::int16_t valore) {
    return valore == 0 ? "FFFF" : Esadecimale(static_cast<std::uint16_t>(valore));
}

std::string PosizioneTesto(std::int16_t gradi) {
    // Positions are stored as 0 to 3599 eastwards, so 3300 is 30 degrees west and gives "-300";
    // 1800 itself counts as east.
    return gradi <= 1800 ? std::to_string(gradi) : "-" + std::to_string(3600 - gradi);
}

std::string NomeSatelliteGenerato(std::int16_t gradi) {
    const bool est = gradi <= 1800;
    // Whole numbers only, which keeps the locale out of it: 3595 gives 5 tenths, written "000.5"
    // with W.
    const int decimi = est ? gradi : 3600 - gradi;
    char testo[32];
    std::snprintf(testo, sizeof testo, "%03d.%d", decimi / 10, decimi % 10);
    return std::string("Satellite ") + testo + "\xB0" + (est ? "E" : "W");
}

char PolarizzazioneLinux(Byte polModFec) {
    static const char codici[] = {'1', '0', '3', '2'};
    // The two low bits are the index: 0 is V, 1 H, 2 R and 3 L.
    return codici[polModFec & 3];
}

char SostitutoLinux() {
    return SostitutoScrittura();
}

namespace {

// C0 and C1 controls, DEL and the code page's five unassigned bytes (which stand for C1 controls).
bool Controllo(unsigned char byte) {
    const char32_t punto = UnicodeDaCp1252(byte);
    return punto < 0x20 || (punto >= 0x7F && punto < 0xA0);
}

} // namespace

std::string NomeUtf8(const std::string& nome1252) {
    std::string r;
    r.reserve(nome1252.size() + 8);
    const char sostituto = SostitutoLinux();
    for (char ch : nome1252) {
        const auto c = static_cast<unsigned char>(ch);
        if (Controllo(c))
            r += sostituto;
        else if (c < 0x80)
            r += ch;
        else
            r += Cp1252AUtf8(std::string(1, ch));
    }
    return r;
}

std::string RigheEnigma(const std::string& testo) {
    std::string r;
    r.reserve(testo.size());
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = testo.find(FineRigaLinux, inizio);
        const std::size_t lunga = (fine == std::string::npos ? testo.size() : fine) - inizio;
        std::size_t taglio = std::min(lunga, LunghezzaMassimaRigaEnigma);
        // Looks at the first byte dropped. In a 300-byte line whose byte 254 continues a two-byte
        // character, the cut moves back to 253 and the whole character goes.
        if (taglio < lunga) // back to the first byte of the sequence the cut falls in
            while (taglio > 0 && (static_cast<unsigned char>(testo[inizio + taglio]) & 0xC0) == 0x80)
                --taglio;
        r.append(testo, inizio, taglio);
        // The last piece gets no LF, so the text keeps the line ends it came with.
        if (fine == std::string::npos) return r;
        r += FineRigaLinux;
        inizio = fine + 1;
    }
}

// Unlike NomeUtf8, this leaves control characters alone.
std::string TestoUtf8(const std::string& testo1252) {
    return Cp1252AUtf8(testo1252);
}

std::string TestoXML(const std::string& testo1252) {
    std::string r;
    r.reserve(testo1252.size() + 8);
    // Each input byte is handled once, so the "&" of a reference just added is not escaped again.
    for (char ch : testo1252) {
        switch (ch) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        case '"':
            r += "&quot;";
            break;
        default:
            r += NomeUtf8(std::string(1, ch));
        }
    }
    return r;
}
