/*
 * Lays encoded nodes out in a byte image of whole sectors. CostruisciDatabaseALi encodes the
 * tables and SettoriNodi writes the index and data sectors; where GruppiSenzaNomeALi holds, the
 * image ends there, otherwise it is padded with empty sectors and gets the favourites and the
 * template appended. PosizioniNodiALi alone decides placement, both for the writing and for the
 * count in the limit message. The node order set by Codifica must be kept, since index entries and
 * positions are matched by it.
 */
#include "formats/ali/SettoriALi.h"

#include <algorithm>

#include "formatcore/ScritturaLista.h"
#include "formats/ali/DatabaseALi.h"
#include "formats/ali/ModelliALi.h"
#include "model/Formattatore.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::size_t Settore = DimensioneSettoreALi;
// What a node may leave of its sector before the next node moves on to the next sector.
constexpr std::size_t MargineSettore = 256;
constexpr std::size_t MaxIndirizzo = 1u << 24;

// The values index Stato in TestaSettore, so both must keep the same order.
enum class TipoSettore { Indice, Dati, Vuoto };

// Writes the low byte first: 0xFFC0 in 2 bytes gives C0 FF. b must already be long enough, as
// nothing is appended.
void Poni(std::vector<std::uint8_t>& b, std::size_t pos, std::uint32_t v, int byte) {
    for (int k = 0; k < byte; ++k)
        b[pos + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Sector numbers start at 1. The 16 head bytes are overwritten in place, so b must already cover
// the sector.
void TestaSettore(std::vector<std::uint8_t>& b, std::size_t numero, TipoSettore tipo) {
    const std::size_t pos = (numero - 1) * Settore;
    static constexpr std::uint8_t Stato[] = {0xFC, 0xF0, 0xFF};
    b[pos] = Stato[static_cast<int>(tipo)];
    Poni(b, pos + 1, tipo == TipoSettore::Vuoto ? 0xFFFC : 0xFFC0, 2);
    Poni(b, pos + 3, tipo == TipoSettore::Vuoto ? 0xFFFFFFFF : static_cast<std::uint32_t>(numero), 4);
    Poni(b, pos + 7, 0, 4);
    b[pos + 11] = 0xA5;
    Poni(b, pos + 12, 0xFFFFFFFF, 4);
}

struct NodoCodificato {
    std::uint32_t id;
    std::vector<std::uint8_t> byte;
};

std::vector<NodoCodificato> Codifica(const TabelleEsportaALi& t, std::int16_t tipo, bool cas) {
    const bool conTerrestri = ConTerrestriALi(tipo);
    const FormaProgrammaALi forma{conTerrestri, ProgrammaLungoALi(tipo), cas};
    std::vector<NodoCodificato> nodi;
    nodi.reserve(t.satelliti.size() + t.transponder.size() + t.programmi.size());
    for (const auto& n : t.satelliti)
        nodi.push_back({n.id, CodificaNodoALi(n)});
    for (const auto& n : t.transponder)
        nodi.push_back({n.id, CodificaNodoALi(n, conTerrestri)});
    // Programs must go last: ProgrammiEntro finds them by counting back from the end.
    for (const auto& n : t.programmi)
        nodi.push_back({n.id, CodificaNodoALi(n, forma)});
    return nodi;
}

// The index sector and the data sectors.
std::vector<std::uint8_t> SettoriNodi(const std::vector<NodoCodificato>& nodi) {
    std::vector<std::size_t> dimensioni;
    for (const auto& n : nodi)
        dimensioni.push_back(n.byte.size());
    const auto posizioni = PosizioniNodiALi(dimensioni);
    const std::size_t ultimo = posizioni.empty() ? 1 : posizioni.back() / Settore + 1;
    // The index must fit in sector 1: two 4-byte marks, a 2-byte count and 7 bytes a node leave
    // room for 9358 nodes. Addresses have 3 bytes, hence the 16 MB end. Past either limit the
    // export throws instead of cutting values.
    if (4 + 2 + 7 * nodi.size() + 4 > Settore - DimensioneTestaSettoreALi || nodi.size() > 0xFFFF ||
        (!posizioni.empty() && posizioni.back() + nodi.back().byte.size() > MaxIndirizzo))
        throw ErroreRuntime::Overflow();

    // Two sectors exist even with no nodes; bytes not written later stay 0xFF.
    std::vector<std::uint8_t> b(std::max<std::size_t>(ultimo, 2) * Settore, 0xFF);
    TestaSettore(b, 1, TipoSettore::Indice);
    for (std::size_t s = 2; s * Settore <= b.size(); ++s)
        TestaSettore(b, s, TipoSettore::Dati);
    std::size_t pos = DimensioneTestaSettoreALi;
    Poni(b, pos, MarcaIndiceALi, 4);
    Poni(b, pos + 4, static_cast<std::uint32_t>(nodi.size()), 2);
    pos += 6;
    for (std::size_t i = 0; i < nodi.size(); ++i, pos += 7) {
        Poni(b, pos, nodi[i].id, 4);
        Poni(b, pos + 4, posizioni[i], 3);
    }
    Poni(b, pos, MarcaNodiALi, 4);
    for (std::size_t i = 0; i < nodi.size(); ++i)
        std::copy(nodi[i].byte.begin(), nodi[i].byte.end(), b.begin() + posizioni[i]);
    return b;
}

// How many programs lie in the blocks before the last one the database may use.
int ProgrammiEntro(const std::vector<NodoCodificato>& nodi, std::size_t programmi, std::size_t ultimoSettore) {
    std::vector<std::size_t> dimensioni;
    for (const auto& n : nodi)
        dimensioni.push_back(n.byte.size());
    const auto posizioni = PosizioniNodiALi(dimensioni);
    int entro = 0;
    for (std::size_t i = nodi.size() - programmi; i < nodi.size(); ++i)
        if (posizioni[i] / Settore + 1 <= ultimoSettore) ++entro;
    return entro;
}

} // namespace

std::vector<std::uint32_t> PosizioniNodiALi(const std::vector<std::size_t>& dimensioni) {
    std::vector<std::uint32_t> posizioni;
    posizioni.reserve(dimensioni.size());
    std::size_t pos = PrimaPosizioneNodoALi;
    for (std::size_t d : dimensioni) {
        // A node of 0x120 bytes at 0x1FF00 is in sector 2, which ends at 0x20000, so it moves to
        // 0x20010. The test is made once: a node must fit in one sector after the head.
        std::size_t settore = pos / Settore + 1;
        // A node never runs into the next sector's head.
        if (pos + d > settore * Settore) {
            pos = settore * Settore + DimensioneTestaSettoreALi;
            ++settore;
        }
        posizioni.push_back(static_cast<std::uint32_t>(pos));
        pos += d;
        // Exactly 256 bytes left still counts as room: 0x1FF00 stays, 0x1FF01 goes on to 0x20010.
        if (pos > settore * Settore - MargineSettore) pos = settore * Settore + DimensioneTestaSettoreALi;
    }
    return posizioni;
}

std::optional<std::vector<std::uint8_t>> CostruisciDatabaseALi(const TabelleEsportaALi& tabelle, std::int16_t tipo,
                                                               const ImpostazioniALi& s) {
    const auto nodi = Codifica(tabelle, tipo, s.cas);
    auto b = SettoriNodi(nodi);
    if (GruppiSenzaNomeALi(tipo)) return b;

    // With logicNumber 10 the last block is 8 for a combined model, which needs a further place
    // for the favourites, and 9 otherwise. The sum is signed so that a small logicNumber goes
    // below zero instead of wrapping.
    const std::size_t settori = b.size() / Settore;
    // The database area ends with this block; the favourites block and the template follow it.
    const long long ultimoBlocco = static_cast<long long>(s.logicNumber) - (ConTerrestriALi(tipo) ? 3 : 2) + 1;
    // The template's block is the receiver's: nodes never push it on.
    if (static_cast<long long>(settori) > ultimoBlocco) {
        const std::size_t consentiti = ultimoBlocco < 0 ? 0 : static_cast<std::size_t>(ultimoBlocco);
        AvvisaLimite(45, ProgrammiEntro(nodi, tabelle.programmi.size(), consentiti));
        return std::nullopt;
    }
    const std::string percorsoModello = PercorsoFileALi(s.fileSetting);
    if (!EsisteFileRegolare(percorsoModello)) {
        AvvisaRifiuto(sPrintF(Cp1252AUtf8(TestiMsg[26]), {s.fileSetting}));
        return std::nullopt;
    }
    const auto modello = LeggiFileIntero(percorsoModello);

    // The limit check leaves ultimoBlocco no lower than settori, so the resize cannot cut nodes.
    // With 3 sectors used and 8 the last, sectors 4 to 8 become empty ones.
    const std::size_t fineVuoti = static_cast<std::size_t>(ultimoBlocco) * Settore;
    b.resize(fineVuoti, 0xFF);
    for (std::size_t n = settori + 1; n * Settore <= fineVuoti; ++n)
        TestaSettore(b, n, TipoSettore::Vuoto);
    // bloccoPreferiti is filled just for the combined models; for the others it adds nothing and
    // the template follows directly.
    b.insert(b.end(), tabelle.bloccoPreferiti.begin(), tabelle.bloccoPreferiti.end());
    b.insert(b.end(), modello.begin(), modello.end());
    return b;
}
