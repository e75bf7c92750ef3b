/*
 * Converts list files between their plain and packed forms in memory, with file-to-file wrappers
 * on top. Packing puts the whole body into a single chunk, while unpacking accepts any number of
 * them and joins their data. Errors pass through layers: SpacchettaCNDF turns the runtime errors
 * of Spacchetta into FileNonValido, and SpacchettaCNDFConErrore turns that back into one runtime
 * error for callers that report it that way.
 */
#include "native_wcxt_ndp/CNDFContenitore.h"

#include <fstream>

#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"

#include "model/Testi.h"
#include "native_wcxt_ndp/LhaCrc16.h"
#include "native_wcxt_ndp/LhaIntestazione.h"
#include "native_wcxt_ndp/LhaLh5.h"
#include "native_wcxt_ndp/NDFFormato.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"

namespace {

constexpr std::uint32_t EtichettaCNDF = 0x46444E43; // "CNDF" read little-endian
constexpr Byte SpostamentoControllo = 0x20;

// The packed flag 0x20 lives in the low byte of the little-endian flag word at offset 12.
constexpr std::size_t ByteFlagCompresso = 12;

std::vector<std::uint8_t> ScompattaBlocco(LettoreByte& r, std::size_t giaScritti) {
    r.Salta(8); // the two big-endian sizes of the chunk header, which repeat the member's
    const std::size_t inizio = r.Posizione();
    // The checksum is tested on the raw header bytes before any field is believed; the reader then
    // returns to inizio to parse the same bytes.
    Richiedi(!ChecksumHeaderLHAErrato(r.Blocco(DimensioneHeaderLHASenzaNome)), EsitoLettura::ErroreChecksum);
    r.Vai(inizio);
    auto h = LeggiDatiLHASenzaNome(r);
    Richiedi(h.DimensionePacchetto <= r.Rimanenti(), EsitoLettura::Dimensioni);
    // The limit covers the whole plain list, not one chunk. The subtraction cannot wrap, because
    // giaScritti is the header plus chunks that each passed this same test.
    Richiedi(h.DimensioneOriginale <= MaxDimensioneListaNDF - giaScritti, EsitoLettura::Dimensioni);
    auto pacchetto = r.Blocco(h.DimensionePacchetto);
    std::vector<std::uint8_t> dati;
    if (h.Metodo == "-lh5-") {
        dati = DecomprimiLh5(pacchetto, h.DimensioneOriginale);
    } else if (h.Metodo == "-lh0-") {
        // Stored as is, as archivers do with data that does not shrink.
        if (h.DimensionePacchetto != h.DimensioneOriginale) throw ErroreFormatoLHA();
        dati.assign(pacchetto.begin(), pacchetto.end());
    } else {
        throw ErroreFormatoLHA();
    }
    Richiedi(CrcLHA(dati) == h.CRC, EsitoLettura::ErroreChecksum);
    r.Salta(1); // the zero byte after the packed data
    return dati;
}

std::vector<std::uint8_t> Spacchetta(std::span<const std::uint8_t> pacchetto) {
    LettoreByte r(pacchetto);
    auto h = r.Blocco(DimensioneHeaderNDF);
    std::vector<std::uint8_t> piano(h.begin(), h.end());
    // The result is a plain list, so the header must no longer claim to be packed.
    piano[ByteFlagCompresso] &= static_cast<std::uint8_t>(~FlagNDFCompresso);
    // Chunks carry no count: the first four bytes that are not the tag are taken as the start of
    // the trailer.
    while (r.Rimanenti() >= 4 && r.U32LEAt(r.Posizione()) == EtichettaCNDF) {
        r.Salta(4);
        auto dati = ScompattaBlocco(r, piano.size());
        piano.insert(piano.end(), dati.begin(), dati.end());
    }
    auto coda = r.Blocco(DimensioneCodaNDF);
    piano.insert(piano.end(), coda.begin(), coda.begin() + 3);
    // Undoes what ImpacchettaCNDF adds to the check byte. The cast keeps the result modulo 256, so
    // 0x10 becomes 0xF0.
    piano.push_back(static_cast<std::uint8_t>(coda[3] - SpostamentoControllo));
    return piano;
}

} // namespace

bool ControllaFileCNDF(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    char b[DimensioneHeaderNDF + 4];
    // A file too short to hold the header and the tag fails the read and counts as not packed.
    if (!f.read(b, sizeof b)) return false;
    return b[16] == 'C' && b[17] == 'N' && b[18] == 'D' && b[19] == 'F';
}

std::vector<std::uint8_t> ImpacchettaCNDF(std::span<const std::uint8_t> piano) {
    LettoreByte r(piano);
    auto intestazione = r.Blocco(DimensioneHeaderNDF);
    auto lunghezza = static_cast<std::int32_t>(r.U32LEAt(4));
    // A length that cannot even cover header and trailer must stop here, or the subtraction below
    // would wrap to a huge size.
    if (lunghezza < DimensioneHeaderNDF + DimensioneCodaNDF) throw ErroreRuntime::InputOltreFine();
    auto corpo = r.Blocco(static_cast<std::size_t>(lunghezza) - DimensioneHeaderNDF - DimensioneCodaNDF);
    // The trailer sits where the length field puts it; bytes after it are not carried into the
    // container.
    auto coda = r.Blocco(DimensioneCodaNDF);
    std::vector<std::uint8_t> header(intestazione.begin(), intestazione.end());
    header[ByteFlagCompresso] |= FlagNDFCompresso;

    auto pacchetto = ComprimiLh5(corpo);
    DatiLHA h;
    h.DimensionePacchetto = static_cast<std::uint32_t>(pacchetto.size());
    h.DimensioneOriginale = static_cast<std::uint32_t>(corpo.size());
    h.CRC = CrcLHA(corpo);

    ScrittoreByte w;
    w.Blocco(header);
    w.U32LE(EtichettaCNDF);
    w.U32BE(static_cast<std::uint32_t>(pacchetto.size() + 25 + 3));
    w.U32BE(h.DimensioneOriginale);
    ScriviDatiLHA(w, h);
    w.Blocco(pacchetto);
    w.U8(0);
    w.Blocco(coda.first(3));
    w.U8(static_cast<std::uint8_t>(coda[3] + SpostamentoControllo));
    return std::move(w.Dati());
}

std::vector<std::uint8_t> SpacchettaCNDF(std::span<const std::uint8_t> pacchetto) {
    try {
        return Spacchetta(pacchetto);
    } catch (const ErroreRuntime& e) {
        // A container cut short, or whose header or packed data the LHA decoder cannot take.
        throw FileNonValido{e.Numero() == ErroreRuntime::InputOltreFine().Numero() ? EsitoLettura::Dimensioni
                                                                                   : EsitoLettura::Formato};
    }
}

bool ComprimiCNDF(const std::string& sorgente, const std::string& destinazione) {
    // The source is read and packed inside the callback, so a failure there arises while
    // ScriviFileCostruito is in charge.
    return ScriviFileCostruito(destinazione, [&] { return std::optional(ImpacchettaCNDF(LeggiFileIntero(sorgente))); });
}

std::vector<std::uint8_t> SpacchettaCNDFConErrore(std::span<const std::uint8_t> pacchetto) {
    try {
        return SpacchettaCNDF(pacchetto);
    } catch (const FileNonValido&) {
        // The stato of the refusal is dropped: the caller sees the same error whatever was wrong.
        throw ErroreFormatoLHA();
    }
}

bool DecomprimiCNDF(const std::string& sorgente, const std::string& destinazione) {
    return ScriviFileCostruito(destinazione,
                               [&] { return std::optional(SpacchettaCNDFConErrore(LeggiFileIntero(sorgente))); });
}
