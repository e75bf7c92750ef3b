/*
 * Decodes a REC-Z47 list file into a ListaLetta and builds one from the open list. The file has
 * fixed areas: channel index, favourite tables and group names at the start, the record sections
 * at InizioDati and the providers at InizioProvider, so both directions jump to these offsets
 * rather than run straight through. Channels, transponders and providers are referred to by
 * number, and the favourite tables use the channel numbers that NumeraCanali assigns. The decoder
 * checks these references and converts them to indexes from 0.
 */
#include "native/ListaRECZ47.h"

#include <array>
#include <utility>

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ListaLetta.h"
#include "model/Modello.h"
#include "native/FormatiNativi.h"
#include "native/LetturaNativa.h"
#include "native/RecordDL4700.h"
#include "native/ScritturaNativa.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::size_t InizioDati = 0x4000;
constexpr std::size_t InizioProvider = 0x54000;
// End of the area that the builder clears to zero; the last 9 of the 409601 bytes keep the 0xFF
// fill.
constexpr std::size_t InizioCoda = 409592;
constexpr int ListePreferiti = 12;
constexpr int PostiPreferiti = 80;
constexpr int NumNomi = 13;
constexpr std::size_t LunghezzaNome = 17;
// Four bytes, a length byte and NomeProvider bytes of text: 4 + 1 + 31 = 36. The reader skips
// record 0 by this size, so it must match what ScriviProvider writes.
constexpr std::size_t LunghezzaProvider = 36;
constexpr std::size_t NomeProvider = 31;
constexpr int MaxSatellitiFile = 128;
constexpr int MaxTransponderFile = MassimoDi(LimitiRECZ47, ElementiContati::Transponder);
// A file may carry more channels than the type's writer saves; it is read up to this count.
constexpr int MaxCanaliFile = 12000;
// The providers the type holds, and record 0, "No Name".
constexpr int MaxRecordProvider = MassimoDi(LimitiRECZ47, ElementiContati::Provider) + 1;

const std::array<const char*, NumNomi> NomiPredefiniti = {"All",     "SPORTS", "MOVIE",       "NEWS",     "MUSIC",
                                                          "CARTOON", "DRAMA",  "DOCUMENTARY", "SHOPPING", "RELIGION",
                                                          "LIFE",    "ADULT",  "TRAVEL"};

using TabellaPreferiti = std::array<std::array<std::int16_t, PostiPreferiti>, ListePreferiti>;

// One table takes 12 x 80 x 2 = 1920 bytes. Places are read as signed, so the filler 0xFFFF
// arrives as -1 and VociDaTabella passes over it.
TabellaPreferiti LeggiTabellaPreferiti(LettoreByte& r) {
    TabellaPreferiti t{};
    for (auto& lista : t)
        for (auto& posto : lista)
            posto = r.I16LE();
    return t;
}

// The entries of one favourite table; a place of 1 or more names the file's channel of that number.
void VociDaTabella(const TabellaPreferiti& t, int canali, ListaLetta& l) {
    for (int i = 0; i < ListePreferiti; ++i) {
        for (auto posto : t[i]) {
            if (posto < 1) continue;
            Richiedi(posto <= canali);
            l.voci.push_back({i, posto - 1});
        }
    }
}

// Providers are stored after the channels that name them, so the provider numbers are set aside in
// providerCanali and resolved once the provider count is known.
ListaLetta DecodificaRECZ47(std::span<const std::uint8_t> dati) {
    LettoreByte r(dati);
    LeggiMarker(r, MarkerApertura);
    const int tv = r.I16LE();
    const int radio = r.I16LE();
    Richiedi(tv >= 0 && radio >= 0);
    // The channel index is passed over: the channel records themselves supply everything the list
    // needs.
    r.Salta(2 * static_cast<std::size_t>(tv + radio));
    LeggiMarker(r, MarkerChiusura);
    LeggiMarker(r, MarkerApertura);
    const auto tabellaTV = LeggiTabellaPreferiti(r);
    const auto tabellaRadio = LeggiTabellaPreferiti(r);
    std::array<std::string, NumNomi> nomi;
    for (auto& nome : nomi)
        nome = r.Testo(LunghezzaNome);
    // The names are stored twice in a row; only the first copy is used.
    r.Salta(NumNomi * LunghezzaNome);

    r.Vai(InizioDati);
    const int s = r.I16LE();
    const int p = r.I16LE();
    const int c = r.I16LE();
    Richiedi(s >= 1 && s <= MaxSatellitiFile);
    Richiedi(p >= 0 && p <= MaxTransponderFile);
    Richiedi(c >= 0 && c <= MaxCanaliFile);
    LeggiMarker(r, MarkerApertura);

    ListaLetta l;
    // Records 65 to 128 repeat the first 64, which are the model's slots: they are passed over, not decoded, so
    // whatever they hold cannot refuse the file.
    const int satelliti = std::min(s, NumSlotSatelliti);
    for (int i = 0; i < satelliti; ++i) {
        auto sat = LeggiSatelliteQV(r, FormatoPorte::Separate);
        l.satelliti.push_back({sat.sat, sat.lnb});
    }
    r.Salta(LunghezzaSatelliteQV * static_cast<std::size_t>(s - satelliti));
    LeggiMarker(r, MarkerChiusura);
    LeggiMarker(r, MarkerApertura);
    for (int i = 0; i < p; ++i) {
        int satellite = 0;
        auto tp = LeggiTransponderQV(r, satellite);
        // The bound is the number of satellites decoded, not s: a transponder that names one of
        // the records 65 to 128 refuses the file.
        Richiedi(satellite >= 1 && satellite <= satelliti);
        l.transponder.push_back({tp, satellite - 1});
    }
    LeggiMarker(r, MarkerChiusura);
    LeggiMarker(r, MarkerApertura);
    std::vector<int> providerCanali;
    for (int i = 0; i < c; ++i) {
        auto ch = LeggiCanaleQV(r, true);
        Richiedi(ch.numeroTransponder >= 1 && ch.numeroTransponder <= p);
        providerCanali.push_back(ch.numeroProvider);
        l.canali.push_back({std::move(ch.ch), ch.numeroTransponder - 1, -1});
    }
    LeggiMarker(r, MarkerChiusura);

    r.Vai(InizioProvider);
    const std::int32_t n = r.I32LE();
    Richiedi(n >= 0 && n <= MaxRecordProvider);
    // Provider 0 is the fixed "No Name" record; channels name providers by record number.
    if (n > 0) r.Salta(LunghezzaProvider);
    for (int k = 1; k < n; ++k) {
        r.Salta(4);
        const auto lunghezza = r.U8();
        l.provider.push_back(TestoConLunghezza(r, lunghezza, NomeProvider));
    }
    // Record 0 stands for no provider, so a number below 1 leaves the channel at -1. Record 1 is
    // the first entry of l.provider: number 5 becomes index 4.
    for (int i = 0; i < c; ++i) {
        const int numero = providerCanali[i];
        if (numero < 1) continue;
        Richiedi(numero < n);
        l.canali[i].provider = numero - 1;
    }

    // Name 0 has no table of its own, so names 1 to 12 become groups 0 to 11. The TV and the radio
    // tables then feed the same twelve groups, TV entries first.
    for (int i = 1; i <= ListePreferiti; ++i)
        l.gruppi.push_back(nomi[i]);
    VociDaTabella(tabellaTV, c, l);
    VociDaTabella(tabellaRadio, c, l);
    return l;
}

// Ties the list's channel indexes to the numbers in the file: canale goes from index to number,
// scritti from number minus 1 back to index, and tv plus radio equals the size of scritti.
struct NumerazioneZ47 {
    std::vector<int> canale; // 1-based number in the file, 0 for a channel not written
    std::vector<int> scritti;
    int tv = 0;
    int radio = 0;
};

// TV and radio channels share one numbering in list order. With a TV channel, a terrestrial one
// and a radio channel, canale is 1, 0, 2 and scritti is 0, 2.
NumerazioneZ47 NumeraCanali(bool soloSelezionati) {
    const auto& m = Lista();
    NumerazioneZ47 n;
    n.canale.assign(m.TabCanali.size(), 0);
    for (int i = 0; i < m.NumCanali(); ++i) {
        const auto& ch = m.TabCanali[i];
        if (TransponderDelCanale(ch).Terrestre()) continue;
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        if (ch.Flag & FlagRadio)
            ++n.radio;
        else
            ++n.tv;
        n.canale[i] = n.tv + n.radio;
        n.scritti.push_back(i);
    }
    return n;
}

// Writes the twelve tables of one kind, TV or radio. A group's entries are filtered to written
// channels of that kind and packed from the first place; those after the 80th match are dropped.
void ScriviTabellaPreferiti(ScrittoreByte& w, const NumerazioneZ47& n, bool radio) {
    const auto& m = Lista();
    const int gruppi = std::min<int>(m.NumPreferiti(), ListePreferiti);
    for (int g = 0; g < gruppi; ++g) {
        const auto& p = m.TabPreferiti[g];
        std::array<std::uint16_t, PostiPreferiti> posti;
        posti.fill(0xFFFF);
        int liberi = 0;
        for (int e = 0; e < p.NumVoci && liberi < PostiPreferiti; ++e) {
            // An entry without an index, or with one outside the channel list, stops the save with
            // a runtime error rather than writing a wrong number.
            if (e >= static_cast<int>(p.IndiciCanali.size())) throw ErroreRuntime::IndiceFuoriIntervallo();
            const int indice = p.IndiciCanali[e];
            if (indice < 0 || indice >= m.NumCanali()) throw ErroreRuntime::IndiceFuoriIntervallo();
            if (n.canale[indice] == 0 || ((m.TabCanali[indice].Flag & FlagRadio) != 0) != radio) continue;
            posti[liberi++] = static_cast<std::uint16_t>(n.canale[indice]);
        }
        for (auto v : posti)
            w.U16LE(v);
    }
    // Tables without a group are stepped over and keep the 0xFF fill, which reads back as empty
    // places: with 3 groups, 9 x 160 = 1440 bytes.
    w.Vai(w.Posizione() + static_cast<std::size_t>(ListePreferiti - gruppi) * PostiPreferiti * 2);
}

void ScriviProvider(ScrittoreByte& w, const std::string& nome) {
    w.U32LE(0);
    const auto taglio = NomeTagliato(nome, NomeProvider);
    w.U8(static_cast<Byte>(taglio.size()));
    w.Testo(taglio, NomeProvider);
}

std::optional<std::vector<Byte>> CostruisciRECZ47(bool soloSelezionati) {
    const auto& m = Lista();
    if (!EntroLimitiLista(LimitiRECZ47, soloSelezionati, ModelloNativo(LISTA_RECZ47))) return std::nullopt;
    AvvisaElementiTralasciati(ElementiNonContenuti(
        soloSelezionati, {.gruppi = ListePreferiti, .vociPerGenere = PostiPreferiti, .terrestri = false}));

    const auto n = NumeraCanali(soloSelezionati);
    int p = 0;
    const auto numeroTp = NumeraTransponderSatellitari(p);

    ScrittoreByte w(DimensioneFileRECZ47, 0xFF);
    // The buffer starts as all 0xFF, but the provider area has to be zero beyond the last record
    // written.
    std::fill(w.Dati().begin() + InizioProvider, w.Dati().begin() + InizioCoda, Byte{0});

    w.U32LE(MarkerApertura);
    w.U16LE(static_cast<std::uint16_t>(n.tv));
    w.U16LE(static_cast<std::uint16_t>(n.radio));
    for (int i = 1; i <= n.tv; ++i)
        w.U16LE(static_cast<std::uint16_t>(i));
    for (int i = 1; i <= n.radio; ++i)
        w.U16LE(static_cast<std::uint16_t>(i));
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    ScriviTabellaPreferiti(w, n, false);
    ScriviTabellaPreferiti(w, n, true);
    // Groups replace the default names from position 1 on. Position 0 keeps its default, as do
    // positions with no group. Names are cut to 16 characters for fields of 17 bytes.
    std::array<std::string, NumNomi> nomi;
    for (int k = 0; k < NumNomi; ++k)
        nomi[k] = NomiPredefiniti[k];
    const int gruppi = std::min<int>(m.NumPreferiti(), ListePreferiti);
    for (int k = 1; k <= gruppi; ++k)
        nomi[k] = NomeTagliato(m.TabPreferiti[k - 1].Nome, 16);
    for (int volta = 0; volta < 2; ++volta)
        for (const auto& nome : nomi)
            w.Testo(nome, LunghezzaNome);
    w.U32LE(MarkerChiusura);

    w.Vai(InizioDati);
    w.U16LE(MaxSatellitiFile);
    w.U16LE(static_cast<std::uint16_t>(p));
    w.U16LE(static_cast<std::uint16_t>(n.scritti.size()));
    w.U32LE(MarkerApertura);
    // The 64 slots are encoded once and the block is written twice, which makes up the 128 records
    // announced above. The second half therefore repeats slot numbers 1 to 64.
    ScrittoreByte satelliti;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        ScriviSatelliteQV(satelliti, s, m.TabSatelliti[s], m.TabLNB[s], FormatoPorte::Separate);
    w.Blocco(satelliti.Dati());
    w.Blocco(satelliti.Dati());
    ScriviTransponderECanaliQV(w, n.scritti, numeroTp, true);

    w.Vai(InizioProvider);
    // The "No Name" record counts too. It puts provider i of the list at record i + 1, the number
    // that ScriviCanaleQV stores in the channel.
    w.U32LE(static_cast<std::uint32_t>(m.NumProvider() + 1));
    ScriviProvider(w, "No Name");
    for (const auto& prov : m.TabProvider)
        ScriviProvider(w, prov.Nome);
    return std::move(w.Dati());
}

} // namespace

EsitoLettura LetturaListaRECZ47(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LetturaConDecodificatore(path, DecodificaRECZ47);
}

bool SalvaListaRECZ47(const std::string& path, bool soloSelezionati) {
    return ScriviFileCostruito(path, [&] { return CostruisciRECZ47(soloSelezionati); });
}
