/*
 * Finds where the tagged blocks of a list begin and how long their headers say they are.
 * TrovaBlocchi settles the variant first, because both the unit spacing and the byte order of the
 * header words depend on it. Cammina then steps through the units, and Cerca scans the bytes only
 * for a transponder or channel table still missing. The stated lengths are not compared with the
 * file size here; that is left to the caller.
 */
#include "formats/goldbox/BlocchiGoldBox.h"

#include <algorithm>
#include <string>

#include "formatcore/ConfineErrori.h"
#include "formats/goldbox/FormatoGoldBox.h"
#include "platform/file/LettoreByte.h"

namespace goldbox {
namespace {

bool FileStrong(std::span<const std::uint8_t> dati) {
    // Four signature bytes and the model byte must be present before either is read.
    if (dati.size() < 5 || !std::equal(FirmaStrong.begin(), FirmaStrong.end(), dati.begin())) return false;
    const Byte modello = dati[4];
    return modello == ModelloStrong8000 || modello == ModelloStrong8000Vecchio || modello == ModelloStrong8100;
}

class Percorso {
public:
    Percorso(std::span<const std::uint8_t> dati, bool strong) : r_(dati), strong_(strong) {}

    std::uint16_t Parola16(std::size_t p) const { return strong_ ? r_.U16BEAt(p) : r_.U16LEAt(p); }
    std::uint32_t Parola32(std::size_t p) const { return strong_ ? r_.U32BEAt(p) : r_.U32LEAt(p); }

    // A block whose tag stands at g.
    BloccoTrovato Blocco(std::size_t g) const {
        // Read as signed, so a word of 0x80000000 or more counts as negative and is refused.
        const auto lunghezza = static_cast<std::int32_t>(Parola32(g + LunghezzaDopoTag));
        Richiedi(lunghezza >= 0);
        return {true, g + DatiDopoTag, static_cast<std::size_t>(lunghezza)};
    }

    std::string Tag(std::size_t g) const {
        return {static_cast<char>(r_.U8At(g)), static_cast<char>(r_.U8At(g + 1)), static_cast<char>(r_.U8At(g + 2))};
    }

    const LettoreByte& Lettore() const { return r_; }

private:
    LettoreByte r_;
    bool strong_;
};

void Cammina(const Percorso& p, StrutturaFile& s) {
    const auto dimensione = p.Lettore().Dimensione();
    for (std::size_t u = 0;; ++u) {
        // Skips the heads of this and all earlier units: with an 8-byte head, unit 1 has its block
        // at 65544 + 8 = 65552.
        const std::size_t b = u * (DimensioneBlocco + s.testa) + s.testa;
        if (b + 2 > dimensione) return;
        const auto t = static_cast<std::int16_t>(p.Parola16(b));
        // The block's first word is the distance to its tag; a negative one counts as 0.
        const std::size_t g = b + static_cast<std::size_t>(std::max<int>(t, 0));
        // Ending the whole walk loses nothing: the distance is at most 32767, less than a block,
        // so the next unit would begin past the end too.
        if (g + 3 > dimensione) return;
        const auto tag = p.Tag(g);
        if (tag == "TCN") {
            // A Strong file's last TCN block counts, a Pioneer-Philips file's first.
            if (s.strong || !s.tcn.trovato) s.tcn = {true, g + DatiDopoTag, 0};
        } else if (tag == "TCS") {
            if (!s.tcs.trovato) s.tcs = p.Blocco(g);
        } else if (tag == "TPT") {
            // With no test for an earlier find, the last TPT block counts, and likewise the last
            // TPA; for TCS and TSR the first does.
            s.tpt = p.Blocco(g);
        } else if (tag == "TSR") {
            // The length stays 0 because the symbol-rate table opens with its own count.
            if (!s.tsr.trovato) s.tsr = {true, g + DatiDopoTag, 0};
        } else if (tag == "TPA") {
            s.tpa = p.Blocco(g);
        }
    }
}

// The first place, from the end of the first unit head on, where the tag and seven zero bytes stand.
void Cerca(const Percorso& p, std::span<const std::uint8_t> dati, std::size_t da, const char* tag, BloccoTrovato& b) {
    const std::uint8_t modello[10] = {static_cast<std::uint8_t>(tag[0]),
                                      static_cast<std::uint8_t>(tag[1]),
                                      static_cast<std::uint8_t>(tag[2]),
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0};
    if (da >= dati.size()) return;
    const auto q =
        std::search(dati.begin() + static_cast<std::ptrdiff_t>(da), dati.end(), std::begin(modello), std::end(modello));
    if (q != dati.end()) b = p.Blocco(static_cast<std::size_t>(q - dati.begin()));
}

} // namespace

StrutturaFile TrovaBlocchi(std::span<const std::uint8_t> dati) {
    StrutturaFile s;
    s.strong = FileStrong(dati);
    s.testa = s.strong ? DimensioneTesta : 0;
    const Percorso p(dati, s.strong);
    Cammina(p, s);
    // Runs after the walk, so a block found by its unit takes precedence over a byte match.
    if (!s.tpt.trovato) Cerca(p, dati, s.testa, "TPT", s.tpt);
    if (!s.tcs.trovato) Cerca(p, dati, s.testa, "TCS", s.tcs);
    return s;
}

} // namespace goldbox
