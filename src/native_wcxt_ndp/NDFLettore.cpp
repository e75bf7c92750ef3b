#include "native_wcxt_ndp/NDFLettore.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/NDFContenuto.h"
#include "platform/FileBinario.h"

namespace {

void AzzeraContatoriImportazione() {
    auto& m = Lista();
    m.NumCanaliImportati = 0;
    m.NumTransponderImportati = 0;
    m.NumPreferitiImportati = 0;
    m.NumSatellitiImportati = ContaSatelliti();
}

void FinisciContatori(std::int16_t satellitiPrima, std::int16_t canaliNuovi) {
    auto& m = Lista();
    m.NumCanaliImportati = canaliNuovi;
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
}

void ApriNDF(ContenutoNDF& c) {
    auto& m = Lista();
    m.HeaderLista = c.header;
    m.CodaLista = c.coda;
    m.TabCanali = std::move(c.canali);
    m.TabTransponder = std::move(c.transponder);
    // Records after the 64th (the NDF pseudo-satellite) have no slot.
    for (int k = 0; k < NumSlotSatelliti; ++k) {
        m.TabSatelliti[k] = c.satelliti[static_cast<std::size_t>(k)];
        m.TabLNB[k] = c.lnb[static_cast<std::size_t>(k)];
    }
    m.TabPreferiti = std::move(c.preferiti);
    m.TabProvider = std::move(c.provider);
    m.ProssimoIdCanale = m.NumCanali();
    m.ProssimoIdTransponder = m.NumTransponder();
    m.ProssimoIdProvider = m.NumProvider();
    RiempiTutteLeViste();
    ListaModificata();
}

// Maps from file positions to model indexes, filled as the records are merged.
struct MappeImportazione {
    std::array<std::int16_t, NumSlotSatelliti> satelliti{};
    std::vector<std::int16_t> transponder;
    std::vector<std::int16_t> provider;
    std::vector<std::int16_t> canali;
};

void UnisciTransponder(ContenutoNDF& c, MappeImportazione& mappe) {
    auto& m = Lista();
    for (auto& tp : c.transponder) {
        std::int16_t sat = tp.Terrestre() ? std::int16_t{-1} : mappe.satelliti[tp.IndiceSatellite];
        // A satellite without a slot (already reported) takes its transponders out with it.
        if (sat < 0 && !tp.Terrestre()) {
            mappe.transponder.push_back(-1);
            continue;
        }
        std::int16_t t = TrovaTransponderDoppio(tp, sat);
        if (t == -1) {
            t = AggiungiTransponderNuovo(tp);
            ++m.NumTransponderImportati;
        }
        mappe.transponder.push_back(t);
    }
}

// Links every file channel; the ones with no equal in the list are returned, in file order, with their file
// positions.
std::vector<DatiCanale> UnisciCanali(ContenutoNDF& c, MappeImportazione& mappe, std::vector<std::size_t>& posizioni) {
    auto& m = Lista();
    std::vector<DatiCanale> nuovi;
    mappe.canali.assign(c.canali.size(), -1);
    for (std::size_t k = 0; k < c.canali.size(); ++k) {
        auto& ch = c.canali[k];
        std::int16_t t = mappe.transponder[static_cast<std::size_t>(ch.IndiceTransponder)];
        if (t < 0) continue;
        const auto& tp = m.TabTransponder.at(static_cast<std::size_t>(t));
        std::int16_t s = tp.Terrestre() ? std::int16_t{-1} : std::int16_t{tp.IndiceSatellite};
        if (ch.IndiceProvider != -1) ch.IndiceProvider = mappe.provider[static_cast<std::size_t>(ch.IndiceProvider)];
        std::int16_t trovato = TrovaCanaleDoppio(ch, t, s);
        if (trovato == -1) {
            nuovi.push_back(ch);
            posizioni.push_back(k);
        } else {
            mappe.canali[k] = trovato;
        }
    }
    return nuovi;
}

// Puts the new channels at the current channel (after it when it is the last one) and selects their rows.
void InserisciCanali(std::vector<DatiCanale>& nuovi, const std::vector<std::size_t>& posizioni,
                     MappeImportazione& mappe) {
    auto& m = Lista();
    auto& v = ServiziVista();
    auto n = static_cast<std::int16_t>(nuovi.size());
    if (m.TabCanali.size() + nuovi.size() > static_cast<std::size_t>(MaxRecord16)) throw ErroreRuntime::Overflow();
    if (m.NumCanali() > 0 && m.CanaleCorrente == m.NumCanali() - 1) {
        if (v.NumeroRighe(Vista::Canali) >= m.CanaleCorrente + 1)
            v.SelezionaRiga(Vista::Canali, m.CanaleCorrente + 1, false);
        ++m.CanaleCorrente;
    }
    auto ins = static_cast<std::int16_t>(std::clamp<int>(m.CanaleCorrente, 0, m.NumCanali()));
    for (auto& ch : nuovi)
        ch.IdCanale = m.NuovoIdCanale();
    for (std::int16_t k = 0; k < n; ++k)
        v.AggiungiRiga(Vista::Canali);
    m.TabCanali.insert(m.TabCanali.begin() + ins, nuovi.begin(), nuovi.end());
    for (std::int16_t k = 0; k < n; ++k)
        v.SelezionaRiga(Vista::Canali, ins + k + 1, true);

    for (auto& e : mappe.canali)
        if (e >= ins) e = static_cast<std::int16_t>(e + n);
    for (std::size_t k = 0; k < posizioni.size(); ++k)
        mappe.canali[posizioni[k]] = static_cast<std::int16_t>(ins + static_cast<std::int16_t>(k));
    // Existing group entries follow their channels to the new positions.
    for (auto& g : m.TabPreferiti)
        for (std::int16_t i = 0; i < g.NumVoci && static_cast<std::size_t>(i) < g.IndiciCanali.size(); ++i)
            if (g.IndiciCanali[static_cast<std::size_t>(i)] >= ins)
                g.IndiciCanali[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(g.IndiciCanali[i] + n);
}

void UnisciPreferiti(const ContenutoNDF& c, const MappeImportazione& mappe) {
    auto& m = Lista();
    std::vector<std::int16_t> gruppi;
    for (const auto& g : c.preferiti) {
        gruppi.push_back(TrovaOAggiungiPreferito(g.Nome.substr(0, g.LenNome)));
        ++m.NumPreferitiImportati;
    }
    for (std::size_t k = 0; k < c.preferiti.size(); ++k) {
        std::int16_t gruppo = gruppi[k];
        for (auto voce : c.preferiti[k].IndiciCanali) {
            std::int16_t canale = mappe.canali[static_cast<std::size_t>(voce)];
            if (canale < 0) continue; // left out with its satellite
            if (CanaleInPreferito(gruppo, canale)) continue;
            auto& g = m.TabPreferiti[static_cast<std::size_t>(gruppo)];
            if (g.NumVoci >= MaxRecord16) throw ErroreRuntime::Overflow();
            g.IndiciCanali.resize(static_cast<std::size_t>(g.NumVoci));
            g.IdCanali.resize(static_cast<std::size_t>(g.NumVoci));
            g.IndiciCanali.push_back(canale);
            g.IdCanali.push_back(m.TabCanali[static_cast<std::size_t>(canale)].IdCanale);
            ++g.NumVoci;
        }
    }
}

void ImportaNDF(ContenutoNDF& c) {
    auto& m = Lista();
    auto& v = ServiziVista();
    if (!m.ListaAperta) m.ModalitaUnione = false;
    ImportazioneInCorso importazione;
    MappeImportazione mappe;
    std::array<bool, NumSlotSatelliti> conTransponder{};
    for (const auto& tp : c.transponder)
        if (!tp.Terrestre() && tp.IndiceSatellite < NumSlotSatelliti) conTransponder[tp.IndiceSatellite] = true;
    for (std::size_t k = 0; k < NumSlotSatelliti; ++k)
        mappe.satelliti[k] = TrovaOAggiungiSatellite(c.satelliti[k], c.lnb[k], conTransponder[k]);
    UnisciTransponder(c, mappe);
    for (const auto& p : c.provider)
        mappe.provider.push_back(TrovaOAggiungiProvider(p.Nome.substr(0, p.LenNome)));

    std::vector<std::size_t> posizioni;
    auto nuovi = UnisciCanali(c, mappe, posizioni);
    if (!nuovi.empty()) {
        InserisciCanali(nuovi, posizioni, mappe);
        UnisciPreferiti(c, mappe);
        RicollegaPreferiti();
        for (std::int16_t i = m.CanaleCorrente; i < m.NumCanali(); ++i)
            v.AggiornaRigaCanale(i);
    }
    m.NumCanaliImportati = static_cast<std::int16_t>(nuovi.size());
    v.AggiornaInfo();
    v.RiempiListaSatelliti();
    for (std::int16_t i = 0; i < m.NumTransponder(); ++i)
        v.AggiornaRigaTransponder(i);
    v.RiempiListaPreferiti();
}

} // namespace

std::int16_t LeggiListaNDFDati(std::span<const std::uint8_t> file, std::int16_t tipo) {
    bool nativa = tipo == LISTA_NDP;
    AzzeraContatoriImportazione();
    std::int16_t satellitiPrima = Lista().NumSatellitiImportati;

    ContenutoNDF c;
    auto stato = DecodificaNDF(file, c);
    if (stato != NDF_OK) return nativa ? stato : 0;

    if (nativa) {
        ApriNDF(c);
        FinisciContatori(satellitiPrima, 0);
        return NDF_OK;
    }
    // A merge that fails half-way (a table or a key counter would pass its limit) puts the list back as it was.
    try {
        ModificaIntera([&] { ImportaNDF(c); });
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
        return 0;
    }
    ListaModificata();
    std::int16_t nuovi = Lista().NumCanaliImportati;
    FinisciContatori(satellitiPrima, nuovi);
    return -1;
}

std::int16_t LeggiListaNDF(const std::string& path, std::int16_t tipo) {
    std::vector<std::uint8_t> file;
    try {
        file = LeggiFileIntero(path);
    } catch (const ErroreRuntime& e) {
        AzzeraContatoriImportazione();
        MostraErroreRuntime(e);
        return tipo == LISTA_NDP ? std::int16_t{NDF_NON_VALIDO} : std::int16_t{0};
    }
    return LeggiListaNDFDati(file, tipo);
}
