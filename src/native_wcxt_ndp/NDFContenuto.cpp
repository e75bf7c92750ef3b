#include "native_wcxt_ndp/NDFContenuto.h"

#include <algorithm>

#include "formatcore/ConfineErrori.h"

#include "model/CanaliUsati.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "native_wcxt_ndp/NDFRecord.h"

namespace {

// A broken rule between sections; the caller turns the refusal into the invalid-file status.
void Verifica(bool condizione) {
    Richiedi(condizione);
}

std::int16_t Conteggio16(LettoreByte& r) {
    std::int16_t n = r.I16LE();
    Verifica(n >= 0);
    return n;
}

void LeggiSatelliti(LettoreByte& r, const LayoutNDF& l, ContenutoNDF& c) {
    int numLnb = r.U8();
    Verifica(numLnb >= NumSlotSatelliti);
    for (int k = 0; k < numLnb; ++k)
        c.lnb.push_back(LeggiLNBNDF(r));
    int numSat = r.U8();
    Verifica(numSat >= NumSlotSatelliti);
    for (int k = 0; k < numSat; ++k) {
        c.satelliti.push_back(LeggiSatelliteNDF(r, l));
        c.satelliti.back().IdSatellite = static_cast<std::int16_t>(k);
        // A slot's position lies from 0 to 3599 tenths of a degree; one outside could never be saved in the
        // formats that keep it as a packed decimal. The records past the slots take no slot.
        if (k < NumSlotSatelliti) Verifica(PosizioneNelCerchio(c.satelliti.back().Gradi));
    }
}

void LeggiTransponder(LettoreByte& r, const LayoutNDF& l, ContenutoNDF& c) {
    std::int16_t n = Conteggio16(r);
    c.transponder.reserve(static_cast<std::size_t>(n));
    for (std::int16_t k = 0; k < n; ++k) {
        auto t = LeggiTransponderNDF(r, l);
        Verifica(t.IndiceSatellite < NumSlotSatelliti || t.Terrestre());
        t.IdTransponder = k;
        t.IdSatellite = t.Terrestre() ? std::int16_t{-1} : std::int16_t{t.IndiceSatellite};
        c.transponder.push_back(std::move(t));
    }
}

void LeggiCanali(LettoreByte& r, const LayoutNDF& l, ContenutoNDF& c) {
    std::int16_t n = Conteggio16(r);
    // The records of the list last replaced are filled again, their PID lists in the memory they had.
    c.canali = PrendiCanaliUsati();
    const std::size_t usati = std::min(c.canali.size(), static_cast<std::size_t>(n));
    c.canali.resize(usati);
    c.canali.reserve(static_cast<std::size_t>(n));
    for (std::int16_t k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (i < usati) RendiNuovo(c.canali[i]);
        auto& ch = i < usati ? c.canali[i] : c.canali.emplace_back();
        LeggiCanaleNDF(r, l, ch);
        Verifica(ch.IndiceTransponder >= 0 && static_cast<std::size_t>(ch.IndiceTransponder) < c.transponder.size());
        ch.IdCanale = k;
        ch.IdTransponder = ch.IndiceTransponder;
        ch.IdProvider = l.Provider() ? ch.IndiceProvider : std::int16_t{-1};
    }
}

void LeggiVoci(LettoreByte& r, const ContenutoNDF& c, DatiPreferito& g) {
    std::uint16_t n = r.U16LE();
    Verifica(g.IndiciCanali.size() + n <= static_cast<std::size_t>(MaxRecord16));
    for (std::uint16_t k = 0; k < n; ++k) {
        std::int16_t i = r.I16LE();
        Verifica(i >= 0 && static_cast<std::size_t>(i) < c.canali.size());
        g.IndiciCanali.push_back(i);
    }
}

void LeggiPreferiti(LettoreByte& r, ContenutoNDF& c) {
    int n = r.U8();
    for (int k = 0; k < n; ++k) {
        DatiPreferito g;
        LeggiNomeNDF(r, g.LenNome, g.Nome);
        LeggiVoci(r, c, g);
        LeggiVoci(r, c, g);
        g.NumVoci = static_cast<std::int16_t>(g.IndiciCanali.size());
        g.IdCanali = g.IndiciCanali;
        c.preferiti.push_back(std::move(g));
    }
}

void LeggiProvider(LettoreByte& r, ContenutoNDF& c) {
    std::int16_t n = Conteggio16(r);
    for (std::int16_t k = 0; k < n; ++k) {
        DatiProvider p;
        LeggiNomeNDF(r, p.LenNome, p.Nome);
        p.IdProvider = k;
        c.provider.push_back(std::move(p));
    }
    for (const auto& ch : c.canali)
        Verifica(ch.IndiceProvider == -1 ||
                 (ch.IndiceProvider >= 0 && static_cast<std::size_t>(ch.IndiceProvider) < c.provider.size()));
}

} // namespace

StatoNDF DecodificaNDF(std::span<const std::uint8_t> file, ContenutoNDF& c) {
    c = ContenutoNDF{};
    // A file too short to hold a header and a trailer is wrong in its size, whatever its last byte.
    if (file.size() < DimensioneHeaderNDF + DimensioneCodaNDF) return NDF_LUNGHEZZA;
    if (file.back() != ByteDiControlloNDF(file)) return NDF_BYTE_CONTROLLO;
    LettoreByte r(file);
    c.header = LeggiHeaderNDF(r);
    if (c.header.Magic != MagicNDF && c.header.Magic != MagicNDP) return NDF_NON_VALIDO;
    if (!VersioneNDFAmmessa(c.header)) return NDF_VERSIONE;
    if (c.header.Lunghezza < 0 || static_cast<std::size_t>(c.header.Lunghezza) != file.size()) return NDF_LUNGHEZZA;

    auto l = LayoutNDF::DaHeader(c.header);
    try {
        LeggiSatelliti(r, l, c);
        LeggiTransponder(r, l, c);
        LeggiCanali(r, l, c);
        LeggiPreferiti(r, c);
        if (l.Provider()) LeggiProvider(r, c);
        c.coda = LeggiCodaNDF(r);
        Verifica(c.coda.Fine[0] == 'E' && c.coda.Fine[1] == 'N' && c.coda.Fine[2] == 'D');
    } catch (const FileNonValido&) {
        c = ContenutoNDF{};
        return NDF_NON_VALIDO;
    } catch (const ErroreRuntime&) {
        // A section that runs past the end of the file.
        c = ContenutoNDF{};
        return NDF_NON_VALIDO;
    }
    return NDF_OK;
}
