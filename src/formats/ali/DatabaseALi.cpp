#include "formats/ali/DatabaseALi.h"

#include <algorithm>
#include <optional>

#include "formatcore/ConfineErrori.h"
#include "formats/ali/AreaDatabaseALi.h"
#include "formats/ali/IdNodoALi.h"
#include "formats/ali/ModelliALi.h"
#include "platform/file/LettoreByte.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::uint8_t StatoIndice = 0xFC;
constexpr std::uint8_t StatoSaltaTesta = 0x00;
constexpr std::uint8_t FineGiornale = 0x00;
constexpr std::uint8_t FineGiornaleVuoto = 0xFF;
constexpr std::uint8_t VoceTolta = 3;
constexpr std::uint8_t SeparatoreGiornale = 0xA5;
constexpr std::size_t DimensioneVoce = 7;

// The position right after the first head whose state is 0xFC. A head of state 0x00 is followed by another head
// right after it; any other state skips to the next sector.
std::size_t DopoTestaIndice(std::span<const std::uint8_t> db) {
    std::size_t pos = 0;
    while (pos < db.size() && db.size() - pos >= DimensioneTestaSettoreALi) {
        const std::uint8_t stato = db[pos];
        if (stato == StatoIndice) return pos + DimensioneTestaSettoreALi;
        pos += stato == StatoSaltaTesta ? DimensioneTestaSettoreALi : DimensioneSettoreALi;
    }
    throw FileNonValido{};
}

// The index marker (or a 0 in its place) at 2-byte steps from pos; the position after it.
std::size_t DopoMarcaIndice(const LettoreByte& r, std::size_t pos) {
    for (; pos <= r.Dimensione() && r.Dimensione() - pos >= 4; pos += 2) {
        const std::uint32_t v = r.U32LEAt(pos);
        if (v == MarcaIndiceALi || v == 0) return pos + 4;
    }
    throw FileNonValido{};
}

VoceIndiceALi LeggiVoce(LettoreByte& r) {
    VoceIndiceALi v;
    v.id = r.U32LE();
    const std::uint32_t b0 = r.U8(), b1 = r.U8(), b2 = r.U8();
    v.indirizzo = b0 | (b1 << 8) | (b2 << 16);
    return v;
}

// The receiver's journal: items of a kind byte, an entry and a separator. A kind of 0x00 or 0xFF ends it, kind 3
// leaves its entry out; it goes on while the separator is 0xA5. An item cut short by the end of the data ends it.
void LeggiGiornale(LettoreByte& r, std::vector<VoceIndiceALi>& voci) {
    while (r.Disponibili(1)) {
        const std::uint8_t tipo = r.U8();
        if (tipo == FineGiornale || tipo == FineGiornaleVuoto) return;
        if (!r.Disponibili(DimensioneVoce + 1)) return;
        const VoceIndiceALi v = LeggiVoce(r);
        if (tipo != VoceTolta) voci.push_back(v);
        if (r.U8() != SeparatoreGiornale) return;
    }
}

std::string NomeNumerato(int g) {
    return "Fav group " + std::to_string(g + 1);
}

// The system area's marker nearest the end: the offsets end - 4, end - 8, ... within the last 64 KB.
std::optional<std::size_t> MarcaSistema(const LettoreByte& r) {
    const std::size_t fine = r.Dimensione();
    for (std::size_t k = 4; k <= DimensioneSettoreALi && k <= fine; k += 4)
        if (r.U32LEAt(fine - k) == MarcaNodiALi) return fine - k;
    return std::nullopt;
}

std::string NomeGruppo(std::span<const std::uint8_t> campo) {
    const auto fine = std::find(campo.begin(), campo.end(), std::uint8_t{0});
    return std::string(campo.begin(), fine);
}

// Where each kind of node goes, and the bound of its table.
class LettoreNodi {
public:
    LettoreNodi(std::span<const std::uint8_t> db, std::int16_t tipo, const ImpostazioniALi& s, DatabaseALi& out)
        : db_(db), conTerrestri_(ConTerrestriALi(tipo)), out_(out) {
        forma_ = {conTerrestri_, ProgrammaLungoALi(tipo), s.cas};
    }

    void Leggi(const VoceIndiceALi& v) {
        switch (ClassificaNodoALi(v.id)) {
        case TipoNodoALi::Satellite:
            Aggiungi(out_.satelliti, MaxNodiSatelliteALi, v, [](LettoreByte& r) { return LeggiNodoSatelliteALi(r); });
            break;
        case TipoNodoALi::Transponder:
            Aggiungi(out_.transponder, MaxNodiTransponderALi, v,
                     [&](LettoreByte& r) { return LeggiNodoTransponderALi(r, conTerrestri_); });
            break;
        case TipoNodoALi::Programma:
            Aggiungi(out_.programmi, MaxNodiProgrammaALi, v,
                     [&](LettoreByte& r) { return LeggiNodoProgrammaALi(r, forma_); });
            break;
        case TipoNodoALi::Altro:
            break;
        }
    }

private:
    // A node that does not lie whole inside the database, or whose key names a satellite number the maps cannot
    // hold, is left out; so is every node past its table's bound.
    template <class Nodo, class F>
    void Aggiungi(std::vector<Nodo>& tabella, std::size_t limite, const VoceIndiceALi& v, F leggi) {
        if (tabella.size() >= limite) return;
        LettoreByte r(db_);
        try {
            r.Vai(v.indirizzo);
            Nodo n = leggi(r);
            if (NumeroSatelliteALi(n.id) > MaxNumeroSatelliteALi) return;
            tabella.push_back(std::move(n));
        } catch (const ErroreRuntime&) {
        }
    }

    std::span<const std::uint8_t> db_;
    bool conTerrestri_;
    FormaProgrammaALi forma_;
    DatabaseALi& out_;
};

} // namespace

std::vector<VoceIndiceALi> LeggiIndiceALi(std::span<const std::uint8_t> db, std::size_t& numeroNodi) {
    LettoreByte r(db);
    r.Vai(DopoMarcaIndice(r, DopoTestaIndice(db)));
    numeroNodi = r.U16LE();
    Richiedi(numeroNodi != 0);
    Richiedi(r.Disponibili(numeroNodi * DimensioneVoce + 4));
    std::vector<VoceIndiceALi> voci;
    voci.reserve(numeroNodi);
    for (std::size_t i = 0; i < numeroNodi; ++i)
        voci.push_back(LeggiVoce(r));
    const std::uint32_t marca = r.U32LE();
    Richiedi(marca == MarcaNodiALi || marca == 0);
    LeggiGiornale(r, voci);
    return voci;
}

std::vector<std::string> LeggiNomiGruppiALi(std::span<const std::uint8_t> db, std::int16_t tipo,
                                            const ImpostazioniALi& s) {
    std::vector<std::string> nomi;
    for (int g = 0; g < s.favNum; ++g)
        nomi.push_back(NomeNumerato(g));
    if (GruppiSenzaNomeALi(tipo)) return nomi;
    const LettoreByte r(db);
    const auto marca = MarcaSistema(r);
    if (!marca) return nomi;
    for (int g = 0; g < s.favNum; ++g) {
        const std::int64_t inizio = static_cast<std::int64_t>(*marca) + 4 + s.favOffset +
                                    static_cast<std::int64_t>(g) * DimensioneNomeGruppoALi;
        if (inizio < 0 ||
            inizio + static_cast<std::int64_t>(DimensioneNomeGruppoALi) > static_cast<std::int64_t>(db.size()))
            continue;
        nomi[g] = NomeGruppo(db.subspan(static_cast<std::size_t>(inizio), DimensioneNomeGruppoALi));
    }
    return nomi;
}

DatabaseALi DecodificaDatabaseALi(std::span<const std::uint8_t> file, std::int16_t tipo, bool immagine,
                                  const ImpostazioniALi& s) {
    const auto area = TrovaAreaDatabase(file, immagine);
    Richiedi(area.has_value());
    const auto db = file.subspan(area->base, area->fine - area->base);
    std::size_t numeroNodi = 0;
    const auto voci = LeggiIndiceALi(db, numeroNodi);

    DatabaseALi out;
    out.nomiGruppi = LeggiNomiGruppiALi(db, tipo, s);
    LettoreNodi lettore(db, tipo, s, out);
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (i == numeroNodi) {
            out.confineSatelliti = out.satelliti.size();
            out.confineTransponder = out.transponder.size();
            out.confineProgrammi = out.programmi.size();
        }
        lettore.Leggi(voci[i]);
    }
    return out;
}
