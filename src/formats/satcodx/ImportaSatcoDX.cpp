#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "formatcore/ConfineErrori.h"
#include "formatcore/EstraiCampi.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "formats/satcodx/RecordLetto.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "platform/file/FileBinario.h"

namespace {

// The channels of the file that found no equal one in the list, in file order. Further records of a channel (the
// same name for the same service on the same transponder of a satellite at the same position) add their audio
// PIDs to it; a record under another name is a channel of its own, as receivers list a service twice.
class CanaliInAttesa {
public:
    void Aggiungi(DatiCanale ch, std::int16_t gradi) {
        const int nuovo = static_cast<int>(canali_.size());
        const auto [primo, solo] = primo_.try_emplace(Chiave(ch), nuovo);
        if (!solo) {
            std::size_t k = static_cast<std::size_t>(primo->second);
            for (;; k = static_cast<std::size_t>(seguente_[k])) {
                if (GradiDelCanale(canali_[k]) == gradi && canali_[k].Nome == ch.Nome) {
                    AggiungiAudio(canali_[k], ch);
                    return;
                }
                if (seguente_[k] < 0) break;
            }
            seguente_[k] = nuovo;
        }
        seguente_.push_back(-1);
        canali_.push_back(std::move(ch));
    }

    std::vector<DatiCanale> Canali() { return std::move(canali_); }

private:
    static std::uint32_t Chiave(const DatiCanale& ch) {
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(ch.SID)) << 16 |
               static_cast<std::uint16_t>(ch.IndiceTransponder);
    }

    static std::int16_t GradiDelCanale(const DatiCanale& ch) {
        const auto& m = Lista();
        return m.TabSatelliti[m.TabTransponder[ch.IndiceTransponder].IndiceSatellite].Gradi;
    }

    // The record's first audio PID, unless the channel has it already (AC3 mark included) or the record gives
    // none: its "not known" entry would follow the channel's real tracks as a PID 0.
    static void AggiungiAudio(DatiCanale& ch, const DatiCanale& record) {
        if (record.NumAPid == 0 || (record.APid[0] == 0 && ch.NumAPid > 0)) return;
        const std::int16_t pid = record.APid[0];
        if (std::find(ch.APid.begin(), ch.APid.begin() + ch.NumAPid, pid) != ch.APid.begin() + ch.NumAPid) return;
        if (ch.NumAPid == 1 && ch.APid[0] == 0) { // the first record gave none: this one's is the first
            ch.APid[0] = pid;
            ch.LinguaAPid[0] = record.LinguaAPid[0];
            return;
        }
        if (ch.NumAPid == 255) throw ErroreRuntime::Overflow();
        ch.APid.resize(ch.NumAPid);
        ch.LinguaAPid.resize(ch.NumAPid);
        ch.APid.push_back(pid);
        ch.LinguaAPid.push_back(record.LinguaAPid[0]);
        ++ch.NumAPid;
    }

    // The channels of one key are chained in file order: the first by its key, each one after by the one before.
    std::vector<DatiCanale> canali_;
    std::unordered_map<std::uint32_t, int> primo_;
    std::vector<int> seguente_; // by channel: the next channel of its key, -1 after the last
};

// A provider named by many records is looked up once.
class ProviderTrovati {
public:
    std::int16_t Indice(const std::string& nome) {
        auto [it, nuovo] = indici_.try_emplace(nome, std::int16_t{-1});
        if (nuovo) it->second = TrovaOAggiungiProvider(nome);
        return it->second;
    }

private:
    std::unordered_map<std::string, std::int16_t> indici_;
};

// The records of one channel, and the channels of one transponder, bring the same satellite and transponder again
// and again. With merging on, linking them again finds what the first link found or added, so each is linked once
// and looked up after that; with merging off every record is placed anew, as the add services do.
class CollegamentiRipetuti {
public:
    std::int16_t Slot(DatiSatellite& sat, DatiLNB& antenna) {
        if (!Lista().ModalitaUnione) return TrovaOAggiungiSatellite(sat, antenna, true);
        auto [it, nuovo] = slot_.try_emplace({sat.Nome, sat.Gradi}, std::int16_t{-1});
        if (nuovo) it->second = TrovaOAggiungiSatellite(sat, antenna, true);
        return it->second;
    }

    std::int16_t Transponder(DatiTransponder& tp, std::int16_t slot) {
        if (!Lista().ModalitaUnione) return Collega(tp, slot);
        auto [it, nuovo] = transponder_.try_emplace(
            {slot, tp.Frequenza, tp.SymbolRate, tp.PolModFec, tp.NID, tp.TID, tp.Nome}, std::int16_t{-1});
        if (nuovo) it->second = Collega(tp, slot);
        return it->second;
    }

private:
    static std::int16_t Collega(DatiTransponder& tp, std::int16_t slot) {
        const std::int16_t i = TrovaTransponderDoppio(tp, slot);
        return i == -1 ? AggiungiTransponderNuovo(tp) : i;
    }

    using ChiaveTransponder =
        std::tuple<std::int16_t, std::int16_t, std::int16_t, Byte, std::int16_t, std::int16_t, std::string>;
    std::map<std::pair<std::string, std::int16_t>, std::int16_t> slot_;
    std::map<ChiaveTransponder, std::int16_t> transponder_;
};

// Links the records of the file as they are read; scartati counts the records left out.
std::vector<DatiCanale> Collega(std::span<const std::uint8_t> dati, int& scartati) {
    const auto& m = Lista();
    CanaliInAttesa attesa;
    ProviderTrovati provider;
    CollegamentiRipetuti collegamenti;
    RecordSatcoDXLetto r;
    TabellaNome tabellaNomi = TabellaNome::Windows1252;
    PerOgniRiga(dati, FineRiga::CRoLF,
                [&](std::string_view riga) { tabellaNomi = TabellaNomiSatcoDX(riga, tabellaNomi); });
    PerOgniRiga(dati, FineRiga::CRoLF, [&](std::string_view riga) {
        const auto tipo = DecodificaRigaSatcoDX(riga, r, tabellaNomi);
        if (tipo == TipoRigaSatcoDX::Scartata) ++scartati;
        if (tipo != TipoRigaSatcoDX::Record) return;
        if (!r.provider.empty()) {
            r.ch.IndiceProvider = provider.Indice(r.provider);
            r.ch.IdProvider =
                r.ch.IndiceProvider < 0 ? std::int16_t{-1} : m.TabProvider[r.ch.IndiceProvider].IdProvider;
        }
        // A satellite without a slot was reported by the add service and leaves the record out; an equal channel
        // in the list stands for the record.
        std::int16_t slot = collegamenti.Slot(r.sat, r.antenna);
        if (slot < 0) return;
        const std::int16_t tp = collegamenti.Transponder(r.tp, slot);
        if (TrovaCanaleDoppio(r.ch, tp, slot) != -1) return;
        attesa.Aggiungi(std::move(r.ch), r.sat.Gradi);
    });
    return attesa.Canali();
}

} // namespace

bool ImportaListaSatcoDX(const std::string& path) {
    std::vector<std::uint8_t> dati;
    if (!RiuscitoEntroConfine([&] {
            dati = LeggiFileIntero(path);
            return true;
        }))
        return false;
    int scartati = 0;
    const bool riuscito = ImportaCollegando(false, [&] { return Collega(dati, scartati); });
    if (riuscito) AvvisaRecordSaltati(scartati);
    return riuscito;
}
