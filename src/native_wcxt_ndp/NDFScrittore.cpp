/*
 * Builds the open list as an NDF/NDP image in memory and, in the save functions, hands that image
 * over to be written to a path. ScrittoreNDF appends header, satellites, transponders, channels,
 * favourites, the providers where the layout has them, and the trailer. The order matters beyond
 * the file's layout: transponders and channels each leave a table of written positions with which
 * the following section translates its list indices. The header is written again once the length
 * is known, and the check byte comes last.
 */
#include "native_wcxt_ndp/NDFScrittore.h"

#include "formatcore/ScritturaLista.h"

#include "formatcore/ElementiTralasciati.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/NDFFormato.h"
#include "native_wcxt_ndp/NDFRecord.h"
#include "platform/file/FileBinario.h"

namespace {

// One instance makes one image, since the buffer and the position tables fill up as the sections
// run. It keeps a reference to the variant, which must outlive it.
class ScrittoreNDF {
public:
    ScrittoreNDF(const VarianteNDF& v, bool soloSelezionati)
        : v_(v), l_{v.magic == MagicNDP, v.versione, v.flag}, soloSelezionati_(soloSelezionati) {}

    std::vector<std::uint8_t> Scrivi();

private:
    void Satelliti();
    void Transponder();
    void Canali();
    void Preferiti();
    void Provider();

    bool TransponderScritto(const DatiTransponder& t) const { return v_.terrestri || !t.Terrestre(); }
    bool CanaleScritto(std::size_t i) const;

    const VarianteNDF& v_;
    LayoutNDF l_;
    bool soloSelezionati_;
    ScrittoreByte w_;
    // Positions among the records written; entries of records left out are never read.
    std::vector<std::int16_t> posTransponder_;
    std::vector<std::int16_t> posCanali_;
    std::vector<bool> canaleScritto_;
};

// An unselected channel is turned away before its transponder index is looked at, so a bad index
// raises only for channels that would be written. View rows count from 1, hence the + 1. A true
// result also means the channel's transponder is in the file.
bool ScrittoreNDF::CanaleScritto(std::size_t i) const {
    const auto& m = Lista();
    if (soloSelezionati_ && !ServiziVista().RigaSelezionata(Vista::Canali, static_cast<int>(i) + 1)) return false;
    auto t = m.TabCanali[i].IndiceTransponder;
    if (t < 0 || t >= m.NumTransponder()) throw ErroreRuntime::IndiceFuoriIntervallo();
    return TransponderScritto(m.TabTransponder[static_cast<std::size_t>(t)]);
}

void ScrittoreNDF::Satelliti() {
    const auto& m = Lista();
    // The count comes from the variant, so the list's table plus the pseudo-satellite, where there
    // is one, must add up to it.
    w_.U8(v_.numSatelliti);
    for (const auto& lnb : m.TabLNB)
        ScriviLNBNDF(w_, lnb);
    if (v_.pseudoTerrestre) ScriviLNBNDF(w_, LNBVuotoNDF);
    w_.U8(v_.numSatelliti);
    for (const auto& s : m.TabSatelliti)
        ScriviSatelliteNDF(w_, s, l_);
    // The pseudo-satellite goes last, which is why Transponder() refers to it as numSatelliti - 1.
    if (v_.pseudoTerrestre) {
        DatiSatellite t;
        ImpostaNome(t, NomeSatelliteTerrestreNDF);
        t.Numero = SatelliteTerrestreNDF;
        ScriviSatelliteNDF(w_, t, l_);
    }
}

void ScrittoreNDF::Transponder() {
    const auto& tab = Lista().TabTransponder;
    posTransponder_.assign(tab.size(), 0);
    std::int16_t n = 0;
    for (const auto& t : tab)
        if (TransponderScritto(t)) ++n;
    w_.U16LE(static_cast<std::uint16_t>(n));
    std::int16_t pos = 0;
    for (std::size_t i = 0; i < tab.size(); ++i) {
        const auto& t = tab[i];
        if (!TransponderScritto(t)) continue;
        // With three transponders of which the second is left out, the positions are 0, 0 (unused)
        // and 1.
        posTransponder_[i] = pos++;
        Byte satellite = t.Terrestre() && !l_.ndp ? static_cast<Byte>(v_.numSatelliti - 1) : t.IndiceSatellite;
        ScriviTransponderNDF(w_, t, l_, satellite);
    }
}

void ScrittoreNDF::Canali() {
    const auto& tab = Lista().TabCanali;
    // The decision is stored per channel because the count precedes the records and Preferiti()
    // needs the same answer later.
    canaleScritto_.assign(tab.size(), false);
    posCanali_.assign(tab.size(), 0);
    std::int16_t n = 0;
    for (std::size_t i = 0; i < tab.size(); ++i)
        if ((canaleScritto_[i] = CanaleScritto(i))) ++n;
    w_.U16LE(static_cast<std::uint16_t>(n));
    std::int16_t pos = 0;
    for (std::size_t i = 0; i < tab.size(); ++i) {
        if (!canaleScritto_[i]) continue;
        posCanali_[i] = pos++;
        const auto& c = tab[i];
        // CanaleScritto() has already checked this index and that its transponder was written, so
        // the position looked up is a real one.
        ScriviCanaleNDF(w_, c, l_, posTransponder_[static_cast<std::size_t>(c.IndiceTransponder)]);
    }
}

// Each group: its TV entries, then its radio entries, each in the group's order; entries of channels left out
// are dropped.
void ScrittoreNDF::Preferiti() {
    const auto& m = Lista();
    w_.U8(m.NumPreferiti());
    for (const auto& g : m.TabPreferiti) {
        ScriviNomeNDF(w_, g.LenNome, g.Nome);
        // A count larger than the group's array raises here instead of reading past its end.
        if (g.NumVoci < 0 || static_cast<std::size_t>(g.NumVoci) > g.IndiciCanali.size())
            throw ErroreRuntime::IndiceFuoriIntervallo();
        std::vector<std::int16_t> tv, radio;
        for (std::int16_t k = 0; k < g.NumVoci; ++k) {
            auto i = g.IndiciCanali[static_cast<std::size_t>(k)];
            if (i < 0 || i >= m.NumCanali()) throw ErroreRuntime::IndiceFuoriIntervallo();
            auto idx = static_cast<std::size_t>(i);
            if (!canaleScritto_[idx]) continue;
            ((m.TabCanali[idx].Flag & FlagRadio) ? radio : tv).push_back(posCanali_[idx]);
        }
        // Each kind has its own count, written as 0 when there are no entries. TV 5, radio 7, TV 2
        // gives two TV positions, then one radio position.
        for (const auto* lista : {&tv, &radio}) {
            w_.U16LE(static_cast<std::uint16_t>(lista->size()));
            for (auto p : *lista)
                w_.U16LE(static_cast<std::uint16_t>(p));
        }
    }
}

void ScrittoreNDF::Provider() {
    const auto& m = Lista();
    w_.U16LE(static_cast<std::uint16_t>(m.NumProvider()));
    for (const auto& p : m.TabProvider)
        ScriviNomeNDF(w_, p.LenNome, p.Nome);
}

std::vector<std::uint8_t> ScrittoreNDF::Scrivi() {
    auto& m = Lista();
    // The reader refuses a file with a slot outside the circle: such a list is not written, and the list's header
    // is left as it was.
    for (const auto& s : m.TabSatelliti)
        if (!PosizioneNelCerchio(s.Gradi)) throw ErroreRuntime::Overflow();
    m.HeaderLista.Magic = v_.magic;
    m.HeaderLista.Versione = v_.versione;
    m.HeaderLista.Flag = v_.flag;
    // This first pass holds the header's place; its length field is not final yet.
    ScriviHeaderNDF(w_, m.HeaderLista);
    Satelliti();
    Transponder();
    Canali();
    Preferiti();
    if (l_.Provider()) Provider();
    ScriviCodaNDF(w_, m.CodaLista);

    // The length field and the check byte describe the finished file.
    auto& dati = w_.Dati();
    m.HeaderLista.Lunghezza = static_cast<std::int32_t>(dati.size());
    // The header must be complete before the check byte is computed, because the length is part of
    // the buffer handed to ByteDiControlloNDF.
    w_.Vai(0);
    ScriviHeaderNDF(w_, m.HeaderLista);
    m.CodaLista.Checksum = ByteDiControlloNDF(dati);
    dati.back() = m.CodaLista.Checksum;
    return std::move(dati);
}

} // namespace

// An unknown type raises before the user is told of any left-out elements.
std::vector<std::uint8_t> ImmagineListaNDF(bool soloSelezionati, std::int16_t tipo) {
    const auto* v = VariantePerTipo(tipo);
    if (!v) throw ErroreRuntime::ChiamataNonValida();
    AvvisaElementiTralasciati(
        ElementiNonContenuti(soloSelezionati, {.gruppi = MaxPreferiti, .terrestri = v->terrestri}));
    return ScrittoreNDF(*v, soloSelezionati).Scrivi();
}

bool SalvaListaNDF(const std::string& path, bool soloSelezionati, std::int16_t tipo) {
    return ScriviFileCostruito(path, [&] { return std::optional(ImmagineListaNDF(soloSelezionati, tipo)); });
}

bool SalvaListaNDFComm(const std::string& path, std::int16_t tipo) {
    return SalvaListaNDF(path, false, tipo);
}
