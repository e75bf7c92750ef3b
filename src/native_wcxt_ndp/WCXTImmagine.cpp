/*
 * Decodes a whole WCXT image into an ImmagineWCXT without touching the open list. Header, size,
 * section tags and counts are checked before the first record is decoded. Satellites, transponders
 * and channels then follow in that order, because each kind of record refers by index to the one
 * before it.
 */
#include "native_wcxt_ndp/WCXTImmagine.h"

#include <cstring>

namespace {

// Compares four bytes without a bounds check; the caller makes sure they exist.
bool Campo(std::span<const std::uint8_t> dati, std::size_t offset, const char* testo) {
    return std::memcmp(dati.data() + offset, testo, 4) == 0;
}

bool HeaderValido(std::span<const std::uint8_t> dati, const LayoutWCXT& l) {
    // Twelve bytes cover the three four-byte tags at offsets 0, 4 and 8 compared below.
    if (dati.size() < 12) return false;
    bool tag = std::memcmp(dati.data() + 4, l.tagScritto.data(), 4) == 0 ||
               std::memcmp(dati.data() + 4, l.tagAlternativo.data(), 4) == 0;
    return Campo(dati, 0, "WCXT") && tag && Campo(dati, 8, "CHAN");
}

// Positions the reader after the block header and returns its count, or -1 for a wrong tag.
int ApriSezione(LettoreByte& r, std::size_t inizio) {
    r.Vai(inizio);
    std::uint16_t tag = r.U16LE();
    std::uint16_t numero = r.U16LE();
    r.Salta(8); // byte length and reserved Long: the count alone decides
    // The count is an unsigned 16-bit value, so it can never be mistaken for -1.
    return tag == TagBloccoWCXT ? numero : -1;
}

// Expects a count that is not negative, as the cast would turn -1 into a huge number. Without this
// limit, records would be read out of the next section.
void VerificaPosti(int numero, std::size_t posti) {
    if (static_cast<std::size_t>(numero) > posti) throw ErroreRuntime::IndiceFuoriIntervallo();
}

void LeggiCanali(LettoreByte& r, int numero, bool radio, std::size_t numTransponder, std::vector<CanaleWCXT>& out) {
    out.reserve(static_cast<std::size_t>(numero));
    for (int i = 0; i < numero; ++i) {
        out.push_back(DecodificaCanaleWCXT(r, radio));
        // Once this holds for every channel, its transponder index can be used on the decoded
        // table directly.
        if (out.back().transponder >= numTransponder) throw ErroreRuntime::IndiceFuoriIntervallo();
    }
}

} // namespace

// A file that is not of this format returns NonWCXT, while one that carries the right header but
// is short or inconsistent raises. The output is emptied first, and may be partly filled when an
// error is raised midway.
EsitoImmagineWCXT DecodificaImmagineWCXT(std::span<const std::uint8_t> dati, const LayoutWCXT& l, ImmagineWCXT& img) {
    img = {};
    if (!HeaderValido(dati, l)) return EsitoImmagineWCXT::NonWCXT;
    // The image has a fixed size: a shorter file lacks part of a section or its fill.
    if (dati.size() < DimensioneImmagineWCXT) throw ErroreRuntime::InputOltreFine();

    LettoreByte r(dati);
    const std::size_t inizi[] = {OffsetSatellitiWCXT, OffsetTransponderWCXT, OffsetTvWCXT, OffsetRadioWCXT,
                                 l.offsetPreferiti};
    int numeri[5];
    // The favourites block must carry its tag too, although its count is not used.
    for (int s = 0; s < 5; ++s) {
        numeri[s] = ApriSezione(r, inizi[s]);
        if (numeri[s] < 0) return EsitoImmagineWCXT::NonWCXT;
    }
    VerificaPosti(numeri[0], PostiSatellitiWCXT());
    VerificaPosti(numeri[1], PostiTransponderWCXT(l));
    VerificaPosti(numeri[2], PostiTvWCXT());
    VerificaPosti(numeri[3], PostiRadioWCXT(l));

    r.Vai(OffsetSatellitiWCXT + DimensioneBloccoWCXT);
    int reali = 0;
    for (int i = 0; i < numeri[0]; ++i) {
        img.satelliti.push_back(DecodificaSatelliteWCXT(r));
        if (!img.satelliti.back().terrestre) ++reali;
    }
    // Each real satellite takes a slot of its own.
    if (reali > NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();

    r.Vai(OffsetTransponderWCXT + DimensioneBloccoWCXT);
    for (int i = 0; i < numeri[1]; ++i) {
        auto t = LeggiTransponderWCXT(r, l);
        // The satellite must be known here, since its terrestrial mark decides how the transponder
        // is decoded.
        if (t.satellite >= img.satelliti.size()) throw ErroreRuntime::IndiceFuoriIntervallo();
        img.transponder.push_back(DecodificaTransponderWCXT(t, img.satelliti[t.satellite].terrestre));
        // The record as read is kept under the same index as its decoded form.
        img.transponderLetti.push_back(t);
    }

    r.Vai(OffsetTvWCXT + DimensioneBloccoWCXT);
    LeggiCanali(r, numeri[2], false, img.transponder.size(), img.tv);
    r.Vai(OffsetRadioWCXT + DimensioneBloccoWCXT);
    LeggiCanali(r, numeri[3], true, img.transponder.size(), img.radio);
    return EsitoImmagineWCXT::Letta;
}
