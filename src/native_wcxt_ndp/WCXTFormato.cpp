/*
 * Holds what the WCXT reader and writer share: the two receivers' layouts, the audio-language
 * mapping, the section capacities and the fixed-width name field. Capacities are derived from the
 * section offsets, so changing an offset or record size in a layout also changes how many records
 * are accepted.
 */
#include "native_wcxt_ndp/WCXTFormato.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "native_wcxt_ndp/FormatiWCXTNDP.h"

namespace {

struct LinguaWCXT {
    Byte codice; // in the image
    Byte indice; // in CodiciLingua
};

// Code 15 and the languages without a code of their own are deliberately absent.
constexpr LinguaWCXT LingueWCXT[] = {
    {0, 0},  {1, 8},  {2, 9},   {3, 1},   {4, 6},  {5, 22},  {6, 12}, {7, 15}, {8, 7},
    {9, 11}, {10, 4}, {11, 17}, {12, 20}, {13, 2}, {14, 10}, {16, 5}, {17, 3}, {18, 19},
};

} // namespace

// An index without an entry in the table is written as 127, the code of a missing track.
Byte CodiceLinguaAudioWCXT(Byte indice) {
    for (const auto& l : LingueWCXT)
        if (l.indice == indice) return l.codice;
    return NessunaLinguaWCXT;
}

// Unlisted codes, 15 among them, give LinguaNessuna, so the original code is not kept.
Byte IndiceLinguaAudioWCXT(Byte codice) {
    for (const auto& l : LingueWCXT)
        if (l.codice == codice) return l.indice;
    return LinguaNessuna;
}

const LayoutWCXT LayoutDLT6 = {
    .tipoLista = LISTA_DLT6,
    .modello = "DLT-6",
    .tagScritto = {'5', '7', '5', '1'},
    .tagAlternativo = {'6', '7', '5', '1'},
    .versione = {'0', '0', '0', '6'},
    .dimTransponder = 16,
    .offsetPreferiti = 0x51080,
    .terrestre = true,
    .audioRadioPerTutti = false,
    .limiti = LimitiDLT6,
};

// The favourites start earlier than in the DLT-6 image, which leaves 1300 radio places instead of
// 1396.
const LayoutWCXT LayoutRECT5 = {
    .tipoLista = LISTA_RECT5,
    .modello = "REC-T5",
    .tagScritto = {'6', '3', '5', '1'},
    .tagAlternativo = {'6', '3', '5', '1'},
    .versione = {'0', '0', '1', '5'},
    .dimTransponder = 8,
    .offsetPreferiti = 0x4FFFC,
    .terrestre = false,
    .audioRadioPerTutti = true,
    .limiti = LimitiRECT5,
};

// The division rounds down: satellites have 0x2000 - 12 = 8180 bytes, room for 185 records of 44.
// The end must lie at least 12 bytes past the start, or the unsigned subtraction wraps.
std::size_t PostiSezioneWCXT(std::size_t inizio, std::size_t fine, std::size_t dimRecord) {
    return (fine - inizio - DimensioneBloccoWCXT) / dimRecord;
}

std::size_t PostiSatellitiWCXT() {
    return PostiSezioneWCXT(OffsetSatellitiWCXT, OffsetTransponderWCXT, DimSatelliteWCXT);
}
std::size_t PostiTransponderWCXT(const LayoutWCXT& l) {
    return PostiSezioneWCXT(OffsetTransponderWCXT, OffsetTvWCXT, l.dimTransponder);
}
std::size_t PostiTvWCXT() {
    return PostiSezioneWCXT(OffsetTvWCXT, OffsetRadioWCXT, DimCanaleWCXT);
}
std::size_t PostiRadioWCXT(const LayoutWCXT& l) {
    return PostiSezioneWCXT(OffsetRadioWCXT, l.offsetPreferiti, DimCanaleWCXT);
}

// The shortest of length byte, actual string and field less one wins. In a 14-byte field a
// 20-character name keeps 13 characters and one NUL.
void ScriviNomeWCXT(ScrittoreByte& w, const std::string& nome, Byte lenNome, std::size_t campo) {
    std::size_t n = std::min<std::size_t>({lenNome, nome.size(), campo - 1});
    w.Testo(nome.substr(0, n), campo, 0);
}
