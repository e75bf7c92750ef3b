/*
 * Places a decoded list in the open one by translating indexes: each step returns, per file
 * record, its place in the open list, and the next step looks its references up there. Satellites
 * give slots, transponders need those slots, channels need transponders and providers, and
 * favourite entries need the final channel indexes. Transponders, satellites and channels that
 * already exist are reused. The reading functions decode before anything is placed, so a refused
 * file never reaches the open list.
 */
#include "formatcore/ListaLetta.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "formatcore/BloccoCanali.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/GruppiFissi.h"
#include "formatcore/InserimentoDelComando.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// Marks a transponder left out; negative, so it cannot be mistaken for a table index.
constexpr std::int16_t Scartato = -1;

// One slot per file satellite, in file order, so that a transponder's satellite number indexes the
// result directly. The flags are gathered in a first pass because the add service is told, for
// each satellite, whether the file has transponders on it.
std::vector<std::int16_t> AggiungiSatelliti(const ListaLetta& letta) {
    std::vector<bool> conTransponder(letta.satelliti.size(), false);
    for (const auto& t : letta.transponder)
        if (t.satellite != SatelliteLettoTerrestre) conTransponder[static_cast<std::size_t>(t.satellite)] = true;
    std::vector<std::int16_t> slot;
    for (std::size_t i = 0; i < letta.satelliti.size(); ++i) {
        auto sat = letta.satelliti[i].sat;
        auto lnb = letta.satelliti[i].lnb;
        slot.push_back(TrovaOAggiungiSatellite(sat, lnb, conTransponder[i]));
    }
    return slot;
}

// The terrestrial mark is -1 and must be tested before the lookup, which it would take outside the
// vector.
std::int16_t SlotDelTransponder(const TransponderLetto& t, const std::vector<std::int16_t>& slot) {
    return t.satellite == SatelliteLettoTerrestre ? std::int16_t{SatelliteTerrestre} : slot[t.satellite];
}

// The index of each file transponder in the list, Scartato for one whose satellite found no slot.
std::vector<std::int16_t> AggiungiTransponder(const ListaLetta& letta, const std::vector<std::int16_t>& slot) {
    auto& m = Lista();
    std::vector<std::int16_t> indice;
    for (const auto& t : letta.transponder) {
        std::int16_t sat = SlotDelTransponder(t, slot);
        if (sat < 0) {
            indice.push_back(Scartato);
            continue;
        }
        auto tp = t.tp;
        if (t.satellite == SatelliteLettoTerrestre) tp.IndiceSatellite = SatelliteTerrestre;
        // Only a transponder without an equal one is added and counted. It is in the list before
        // the next search, so several file entries may end up with the same index.
        std::int16_t i = TrovaTransponderDoppio(tp, sat);
        if (i < 0) {
            i = AggiungiTransponderNuovo(tp);
            ++m.NumTransponderImportati;
        }
        indice.push_back(i);
    }
    return indice;
}

std::vector<std::int16_t> AggiungiProvider(const ListaLetta& letta) {
    std::vector<std::int16_t> indice;
    for (const auto& nome : letta.provider)
        indice.push_back(TrovaOAggiungiProvider(nome));
    return indice;
}

// Links every channel; those without an equal channel in the list are collected apart, the others are mapped
// to the channel found. mappa gets -1 - k for the k-th new channel, and Scartato's own code for a channel left
// out with its transponder.
constexpr int CanaleScartato = std::numeric_limits<int>::min();

// Gives mappa one entry per file channel, left-out ones included, so that favourite entries can
// index it by file position. With a new channel, one found at 7 and another new one, it holds -1,
// 7, -2. New channels stay in the returned vector, so the searches here do not meet them.
std::vector<DatiCanale> CollegaCanali(const ListaLetta& letta, const std::vector<std::int16_t>& transponder,
                                      const std::vector<std::int16_t>& provider, std::vector<int>& mappa) {
    std::vector<DatiCanale> nuovi;
    for (const auto& c : letta.canali) {
        const std::int16_t tp = transponder[c.transponder];
        if (tp == Scartato) {
            mappa.push_back(CanaleScartato);
            continue;
        }
        auto ch = c.ch;
        ch.IndiceProvider = c.provider < 0 ? std::int16_t{-1} : provider[c.provider];
        std::int16_t sat = Lista().TabTransponder[tp].IndiceSatellite;
        const std::int16_t j = TrovaCanaleDoppio(ch, tp, sat);
        if (j < 0) {
            mappa.push_back(-1 - static_cast<int>(nuovi.size()));
            nuovi.push_back(std::move(ch));
        } else {
            mappa.push_back(j);
        }
    }
    return nuovi;
}

// Turns the channel map into indexes once the new block is in at inizio.
void RisolviMappa(std::vector<int>& mappa, int inizio, int quanti) {
    // With inizio 10 and quanti 3, code -2 becomes 10 + 1 = 11, a found channel at 12 has moved to
    // 15, and one at 7 stays.
    for (auto& x : mappa) {
        // The left-out code must be skipped: as a new-channel code it would give the largest int,
        // and adding inizio would overflow.
        if (x == CanaleScartato) continue;
        x = x < 0 ? inizio + (-1 - x) : x >= inizio ? x + quanti : x;
    }
}

// A group's members by key, read once per group: a channel joins a group once.
class MembriGruppi {
public:
    // Returns true only when id was not yet in the group. The first call for a group loads its
    // present entries, so duplicates are caught both against the list and within the file.
    bool Aggiungi(std::int16_t gruppo, std::int16_t id) {
        auto [it, primo] = chiavi_.try_emplace(gruppo);
        if (primo) {
            const auto& p = Lista().TabPreferiti[gruppo];
            for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IdCanali.size()); ++e)
                it->second.insert(p.IdCanali[e]);
        }
        return it->second.insert(id).second;
    }

private:
    std::unordered_map<std::int16_t, std::unordered_set<std::int16_t>> chiavi_;
};

// One index per file group, in file order; a negative one is kept so that the positions still
// match. The counter rises for groups found as well as for those added.
std::vector<std::int16_t> AggiungiGruppi(const ListaLetta& letta) {
    std::vector<std::int16_t> gruppi;
    for (const auto& nome : letta.gruppi) {
        const std::int16_t g = TrovaOAggiungiPreferito(nome);
        gruppi.push_back(g);
        if (g >= 0) ++Lista().NumPreferitiImportati;
        if (!letta.gruppiDelFile) SegnaGruppoFisso(g);
    }
    return gruppi;
}

// Needs mappa already resolved, since its values index the channel table; without new channels it
// holds only found indexes and left-out codes, and can be used as it is.
void AggiungiPreferiti(const ListaLetta& letta, const std::vector<int>& mappa) {
    auto& m = Lista();
    const auto gruppi = AggiungiGruppi(letta);
    MembriGruppi membri;
    for (const auto& voce : letta.voci) {
        const std::int16_t gruppo = gruppi[voce.gruppo];
        const int indice = mappa[voce.canale];
        if (gruppo < 0 || indice == CanaleScartato) continue;
        const std::int16_t id = m.TabCanali[indice].IdCanale;
        // The groups' own indexes are stale until they are relinked: membership goes by key.
        if (!membri.Aggiungi(gruppo, id)) continue;
        m.TabPreferiti.Scrivi(gruppo).AggiungiVoce(static_cast<std::int16_t>(indice), id);
    }
}

void ApplicaStato(const StatoListaLetta& stato) {
    auto& m = Lista();
    m.TipoListaAperta = stato.tipo;
    m.HeaderDL9200 = stato.headerDL9200;
    if (stato.sezioneF0DL9200) m.SezioneF0DL9200 = *stato.sezioneF0DL9200;
}

void Inserisci(const ListaLetta& letta) {
    ImportazioneInCorso importazione;
    auto& m = Lista();
    // Taken before anything is placed, because the satellites imported are reported as a
    // difference of totals.
    const std::int16_t satellitiPrima = ContaSatelliti();
    ApplicaRegolaUnione(letta.unione);

    const auto slot = AggiungiSatelliti(letta);
    const auto transponder = AggiungiTransponder(letta, slot);
    const auto provider = AggiungiProvider(letta);
    std::vector<int> mappa;
    auto nuovi = CollegaCanali(letta, transponder, provider, mappa);
    // More new channels than the table holds are refused by the insertion with the limit, never wrap.
    const int quanti = static_cast<int>(nuovi.size());
    // Stays -1 when nothing is inserted, which tells the view refresh that there are no new rows.
    int inizio = -1;
    if (quanti > 0) {
        inizio = InserisciBloccoCanali(nuovi, InserimentoDelComando::Punto());
        RisolviMappa(mappa, inizio, quanti);
    }
    // Entries go in after the channel block, because they need the channels' final indexes and
    // keys.
    if (quanti > 0 || letta.gruppiSenzaCanali == GruppiSenzaCanaliNuovi::ConVoci) {
        AggiungiPreferiti(letta, mappa);
        RicollegaPreferiti();
    } else if (letta.gruppiDelFile) {
        // No new channel: the file's groups still come in, and only those added count.
        const std::size_t prima = m.TabPreferiti.size();
        const std::int16_t contati = m.NumPreferitiImportati;
        AggiungiPreferiti(letta, mappa);
        RicollegaPreferiti();
        // Replaces the count of groups found or added by the growth of the table: from 4 groups to
        // 6 with the counter at 0 gives 2.
        if (contati >= 0) m.NumPreferitiImportati = static_cast<std::int16_t>(contati + m.TabPreferiti.size() - prima);
    } else if (letta.gruppiSenzaCanali == GruppiSenzaCanaliNuovi::SoloGruppi) {
        AggiungiGruppi(letta);
    }
    AggiornaVisteDopoImportazione(inizio);
    if (letta.stato) ApplicaStato(*letta.stato);
    ListaModificata();
    m.NumCanaliImportati = static_cast<std::int16_t>(quanti);
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
}

} // namespace

// The satellite counter starts at the present total, not at 0; a completed insertion overwrites it
// with the number added.
void AzzeraContatoriImportazione(bool conPreferiti) {
    auto& m = Lista();
    m.NumCanaliImportati = 0;
    m.NumTransponderImportati = 0;
    m.NumSatellitiImportati = ContaSatelliti();
    m.NumPreferitiImportati = conPreferiti ? 0 : -1;
}

void AggiornaVisteDopoImportazione(int primoNuovo) {
    auto& m = Lista();
    auto& v = ServiziVista();
    // Runs to the end of the table, since a block inserted in the middle also moves the rows
    // behind it.
    if (primoNuovo >= 0)
        for (int i = primoNuovo; i < m.NumCanali(); ++i)
            v.AggiornaRigaCanale(static_cast<std::int16_t>(i));
    v.AggiornaInfo();
    v.RiempiListaSatelliti();
    for (std::int16_t i = 0; i < m.NumTransponder(); ++i)
        v.AggiornaRigaTransponder(i);
    v.RiempiListaPreferiti();
}

// The whole-change wrapper is the inner one, so an error passes through it before the outer
// boundary turns it into a result.
bool InserisciListaLetta(const ListaLetta& letta) {
    return EntroConfine([&] { ModificaIntera([&] { Inserisci(letta); }); }) == EsitoConfine::Riuscito;
}

EsitoLettura LetturaConDecodificatore(const std::string& path,
                                      const std::function<ListaLetta(std::span<const std::uint8_t>)>& decodifica) {
    std::vector<std::uint8_t> dati;
    if (EntroConfine([&] { dati = LeggiFileIntero(path); }) != EsitoConfine::Riuscito) return {};
    ListaLetta letta;
    try {
        letta = decodifica(dati);
    } catch (const FileNonValido& rifiuto) {
        // The decoder's own reason is passed on unchanged.
        return {rifiuto.stato};
    } catch (const ErroreRuntime&) {
        // Only an over-read of a file shorter than its own layout gets here.
        return {EsitoLettura::Dimensioni};
    }
    return EsitoLettura::Da(InserisciListaLetta(letta));
}

bool LeggiConDecodificatore(const std::string& path,
                            const std::function<ListaLetta(std::span<const std::uint8_t>)>& decodifica) {
    return LetturaConDecodificatore(path, decodifica).Riuscito();
}
