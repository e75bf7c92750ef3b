/*
 * Tells a list's type by comparing extensions with the table of formats and, where the extension
 * leaves a doubt, by letting each family probe the first bytes. TipoListaDaNome leads the search
 * and falls back on the header; the functions that return a plain code end in TipoListaRipiego
 * when nothing matches. Saving follows a separate extension list and does not open the file.
 */
#include "exchange/TipoFile.h"

#include <array>
#include <fstream>

#include "exchange/TabellaFormati.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Record.h"

namespace {

constexpr std::size_t LunghezzaSonda = 128; // the longest header a family tests

// The comparison is exact and callers pass upper case, so the table's extensions must be in upper
// case too.
bool Contiene(const std::vector<std::string>& estensioni, const std::string& est) {
    for (const auto& e : estensioni)
        if (e == est) return true;
    return false;
}

} // namespace

std::int16_t TipoListaRipiego() {
    for (const auto& r : TabellaFormati())
        if (r.nativa && r.nativa->ripiego) return r.codice;
    // Reached only when no native row is marked as the fallback.
    return LISTA_NDP;
}

std::optional<std::int16_t> TipoListaDaContenuto(const std::string& percorso, bool distingueModello) {
    // A short or unreadable file reads as zeros past its end, so it fails every test whose bytes it lacks.
    std::array<std::uint8_t, LunghezzaSonda> b{};
    std::ifstream f(percorso, std::ios::binary);
    if (f) f.read(reinterpret_cast<char*>(b.data()), b.size());
    // The first probe that answers decides, so a family with a looser test must come after a
    // stricter one in the table.
    for (const auto& r : TabellaFormati())
        if (r.nativa && r.nativa->provaHeader)
            if (auto tipo = r.nativa->provaHeader(b, distingueModello)) return tipo;
    return std::nullopt;
}

std::int16_t TipoListaDaHeader(const std::string& percorso, bool distingueModello) {
    return TipoListaDaContenuto(percorso, distingueModello).value_or(TipoListaRipiego());
}

std::int16_t TipoListaDaFile(const std::string& percorso, bool distingueModello) {
    return TipoListaDaNome(percorso, distingueModello).value_or(TipoListaRipiego());
}

std::optional<std::int16_t> TipoListaDaNome(const std::string& percorso, bool distingueModello) {
    const std::string est = MaiuscoloTesto(EstensioneFile(percorso));
    const FormatoLista* trovato = nullptr;
    for (const auto& r : TabellaFormati()) {
        // One matching row settles the type without opening the file. A second match hands over to
        // the header, and if no probe knows it the result is the fallback type, not the first row
        // found.
        if (!r.nativa || !Contiene(r.nativa->estensioni, est)) continue;
        // An extension that several types share is told apart by the file's header.
        if (trovato) return TipoListaDaHeader(percorso, distingueModello);
        trovato = &r;
    }
    if (!trovato) return std::nullopt;
    return trovato->codice;
}

std::int16_t TipoListaDaEstensioneSalva(const std::string& percorso, std::int16_t tipoAttuale) {
    const std::string est = MaiuscoloTesto(EstensioneFile(percorso));
    // Here the first row that lists the extension wins, even if others list it too.
    for (const auto& r : TabellaFormati())
        if (r.nativa && Contiene(r.nativa->estensioniSalva, est)) return r.codice;
    return tipoAttuale;
}
