/*
 * Merges a decoded list into the open list in order of dependency: satellites, transponders,
 * providers, channels, then favourites. Each step reuses an equal element of the list or adds a
 * new one, and leaves a table from file index to list index for the steps after it. Decoding ends
 * before insertion starts, so a file that fails a check leaves the list untouched. Insertion runs
 * inside ModificaIntera, and a runtime error or exhausted memory there ends in a message and a
 * false result.
 */
#include "native/ListaLetta.h"

#include <algorithm>
#include <limits>
#include <new>

#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native/LetturaNativa.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"

namespace {

// In the channel map: a channel left out because its satellite found no slot.
constexpr int CanaleSaltato = std::numeric_limits<int>::min();

// Fills slot with one entry per satellite in file order, so slot[i] answers for file satellite i.
// t.satellite is used as an index untested: the decoders must have checked its range.
void AggiungiSatelliti(const ListaLetta& letta, std::vector<std::int16_t>& slot) {
    std::vector<bool> conTransponder(letta.satelliti.size(), false);
    for (const auto& t : letta.transponder)
        conTransponder[static_cast<std::size_t>(t.satellite)] = true;
    for (std::size_t i = 0; i < letta.satelliti.size(); ++i) {
        auto sat = letta.satelliti[i].sat;
        auto lnb = letta.satelliti[i].lnb;
        slot.push_back(TrovaOAggiungiSatellite(sat, lnb, conTransponder[i]));
    }
}

// Pushes exactly one entry per file transponder, -1 for one left out, so that indice can be
// addressed by the file's transponder index. An equal transponder already in the list is reused
// and not counted as imported.
void AggiungiTransponder(const ListaLetta& letta, const std::vector<std::int16_t>& slot,
                         std::vector<std::int16_t>& indice) {
    auto& m = Lista();
    for (const auto& t : letta.transponder) {
        auto tp = t.tp;
        std::int16_t sat = slot[t.satellite];
        // A satellite without a slot (already reported) takes its transponders out with it.
        if (sat < 0 && !tp.Terrestre()) {
            indice.push_back(-1);
            continue;
        }
        std::int16_t i = TrovaTransponderDoppio(tp, sat);
        if (i < 0) {
            i = AggiungiTransponderNuovo(tp);
            ++m.NumTransponderImportati;
        }
        indice.push_back(i);
    }
}

std::vector<std::int16_t> AggiungiProvider(const ListaLetta& letta) {
    std::vector<std::int16_t> indice;
    for (const auto& nome : letta.provider)
        indice.push_back(TrovaOAggiungiProvider(nome));
    return indice;
}

// Links every channel; those without an equal channel in the list are collected apart, the others are mapped
// to the channel found. mappa gets -1 for a new channel.
std::vector<DatiCanale> CollegaCanali(const ListaLetta& letta, const std::vector<std::int16_t>& transponder,
                                      const std::vector<std::int16_t>& provider, std::vector<int>& mappa) {
    std::vector<DatiCanale> nuovi;
    for (const auto& c : letta.canali) {
        auto ch = c.ch;
        ch.IndiceProvider = c.provider < 0 ? std::int16_t{-1} : provider[c.provider];
        const std::int16_t tp = transponder[c.transponder];
        if (tp < 0) {
            // The map needs an entry for a skipped channel too, since the favourite entries
            // address it by position in the file.
            mappa.push_back(CanaleSaltato);
            continue;
        }
        std::int16_t sat = Lista().TabTransponder[tp].IndiceSatellite;
        const std::int16_t j = TrovaCanaleDoppio(ch, tp, sat);
        if (j < 0) {
            // New channel k is stored as -1 - k: the first as -1, the second as -2. That keeps it
            // apart from indexes of existing channels, which are 0 or more, and from
            // CanaleSaltato.
            mappa.push_back(-1 - static_cast<int>(nuovi.size()));
            nuovi.push_back(std::move(ch));
        } else {
            mappa.push_back(j);
        }
    }
    return nuovi;
}

// Inserts the new channels as one block; returns the insertion point and turns the channel map into indexes
// after the insertion.
int InserisciCanali(std::vector<DatiCanale>& nuovi, std::vector<int>& mappa) {
    auto& m = Lista();
    auto& v = ServiziVista();
    const int numero = m.NumCanali();
    // The block goes in before the current channel, or at the end when the current channel is the
    // last; the clamp turns a current index of -1 into 0.
    int inizio = std::clamp<int>(m.CanaleCorrente, 0, numero);
    if (numero > 0 && m.CanaleCorrente == numero - 1) {
        inizio = numero;
        const int corrente = v.ElementoCorrente(Vista::Canali);
        if (corrente > 0) v.SelezionaRiga(Vista::Canali, corrente, false);
    }
    const int quanti = static_cast<int>(nuovi.size());
    // Channel indexes are kept in 16 bits, so the total is tested before any key is given out or
    // TabCanali grows.
    if (numero + quanti > MaxRecord16) throw ErroreRuntime::Overflow();
    for (auto& ch : nuovi)
        ch.IdCanale = m.NuovoIdCanale();
    m.TabCanali.insert(m.TabCanali.begin() + inizio, std::make_move_iterator(nuovi.begin()),
                       std::make_move_iterator(nuovi.end()));
    m.CanaleCorrente = static_cast<std::int16_t>(inizio);
    // All the rows are added before any is selected, because the selection below uses final
    // positions, counted from 1.
    for (int k = 0; k < quanti; ++k)
        v.AggiungiRiga(Vista::Canali);
    for (int k = 0; k < quanti; ++k)
        v.SelezionaRiga(Vista::Canali, inizio + k + 1, true);
    // Example with inizio 3 and two new channels: -2 becomes 4, an existing channel at 5 moves to
    // 7, and one at 2 stays at 2. Skipped channels keep their mark.
    for (auto& x : mappa)
        if (x != CanaleSaltato) x = x < 0 ? inizio + (-1 - x) : x >= inizio ? x + quanti : x;
    return inizio;
}

// Needs the map as InserisciCanali leaves it, with final indexes. A channel already in a group is
// not added again, whether it was there before the import or came from an earlier entry of the
// same file.
void AggiungiPreferiti(const ListaLetta& letta, const std::vector<int>& mappa) {
    auto& m = Lista();
    std::vector<std::int16_t> gruppi;
    for (const auto& nome : letta.gruppi) {
        gruppi.push_back(TrovaOAggiungiPreferito(nome));
        ++m.NumPreferitiImportati;
    }
    for (const auto& voce : letta.voci) {
        auto& p = m.TabPreferiti[gruppi[voce.gruppo]];
        const int indice = mappa[voce.canale];
        if (indice == CanaleSaltato) continue;
        const std::int16_t id = m.TabCanali[indice].IdCanale;
        // The groups' own indexes are stale until they are relinked: membership goes by key.
        auto fine = p.IdCanali.begin() + p.NumVoci;
        if (std::find(p.IdCanali.begin(), fine, id) != fine) continue;
        if (p.NumVoci == MaxRecord16) throw ErroreRuntime::Overflow();
        // Both vectors are cut or padded to NumVoci first, so that the two values pushed next land
        // at the same position, the one NumVoci then covers.
        p.IndiciCanali.resize(p.NumVoci);
        p.IdCanali.resize(p.NumVoci);
        p.IndiciCanali.push_back(static_cast<std::int16_t>(indice));
        p.IdCanali.push_back(id);
        ++p.NumVoci;
    }
}

// The tables built by one step are the input of the next, so the order of the calls is fixed.
// RicollegaPreferiti must follow AggiungiPreferiti, since inserting channels shifts the indexes
// that the groups hold. The favourites are merged only when new channels were inserted.
void Inserisci(const ListaLetta& letta, const std::function<void()>& alTermine) {
    ImportazioneInCorso importazione;
    auto& m = Lista();
    auto& v = ServiziVista();
    const std::int16_t satellitiPrima = ContaSatelliti();
    if (!m.ListaAperta) m.ModalitaUnione = false;

    std::vector<std::int16_t> slot, transponder;
    AggiungiSatelliti(letta, slot);
    AggiungiTransponder(letta, slot, transponder);
    const auto provider = AggiungiProvider(letta);
    std::vector<int> mappa;
    auto nuovi = CollegaCanali(letta, transponder, provider, mappa);
    const auto quanti = static_cast<std::int16_t>(nuovi.size());
    if (quanti > 0) {
        const int inizio = InserisciCanali(nuovi, mappa);
        AggiungiPreferiti(letta, mappa);
        RicollegaPreferiti();
        // Rows before the insertion point did not move; those from it on are new or shifted and
        // are refreshed.
        for (int i = inizio; i < m.NumCanali(); ++i)
            v.AggiornaRigaCanale(static_cast<std::int16_t>(i));
    }
    v.AggiornaInfo();
    v.RiempiListaSatelliti();
    for (std::int16_t i = 0; i < m.NumTransponder(); ++i)
        v.AggiornaRigaTransponder(i);
    v.RiempiListaPreferiti();
    if (alTermine) alTermine();
    ListaModificata();
    // These totals are set last, after alTermine has run, so a callback still sees the values from
    // before the insertion.
    m.NumCanaliImportati = quanti;
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
}

} // namespace

// NumSatellitiImportati holds the present satellite count until Inserisci replaces it with the
// difference. A favourite count of -1 instead of 0 marks an import without favourites.
void AzzeraContatoriImportazione(bool conPreferiti) {
    auto& m = Lista();
    m.NumCanaliImportati = 0;
    m.NumTransponderImportati = 0;
    m.NumSatellitiImportati = ContaSatelliti();
    m.NumPreferitiImportati = conPreferiti ? 0 : -1;
}

bool InserisciListaLetta(const ListaLetta& letta, const std::function<void()>& alTermine) {
    try {
        ModificaIntera([&] { Inserisci(letta, alTermine); });
        return true;
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
    } catch (const std::bad_alloc&) {
        MostraErroreRuntime(ErroreRuntime::MemoriaEsaurita());
    }
    return false;
}

// Reads, decodes and inserts, in that order. A file that cannot be read is reported here, while
// one that the decoder refuses gives false with no message.
bool LeggiListaNativa(const std::string& path,
                      const std::function<ListaLetta(std::span<const std::uint8_t>)>& decodifica,
                      const std::function<void()>& alTermine) {
    std::vector<std::uint8_t> dati;
    try {
        dati = LeggiFileIntero(path);
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
        return false;
    }
    ListaLetta letta;
    try {
        letta = decodifica(dati);
    } catch (const FileNonValido&) {
        return false;
    } catch (const ErroreRuntime&) {
        // Only an over-read of a file shorter than its own layout gets here.
        return false;
    }
    return InserisciListaLetta(letta, alTermine);
}
