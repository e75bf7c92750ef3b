#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "formatcore/ConfineErrori.h"
#include "formatcore/EstraiCampi.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "formats/satcodx/RecordLetto.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "platform/FileBinario.h"

namespace {

// The channels of the file that found no equal one in the list, in file order. Further records of a channel (the
// same service on the same transponder of a satellite at the same position) add their audio PIDs to it.
class CanaliInAttesa {
public:
    void Aggiungi(DatiCanale ch, std::int16_t gradi) {
        auto& stessi = indice_[Chiave(ch)];
        for (int k : stessi)
            if (GradiDelCanale(canali_[k]) == gradi) {
                AggiungiAudio(canali_[k], ch);
                return;
            }
        stessi.push_back(static_cast<int>(canali_.size()));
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

    // The record's first audio PID, unless the channel has it already (AC3 mark included).
    static void AggiungiAudio(DatiCanale& ch, const DatiCanale& record) {
        const std::int16_t pid = record.APid[0];
        if (std::find(ch.APid.begin(), ch.APid.begin() + ch.NumAPid, pid) != ch.APid.begin() + ch.NumAPid) return;
        if (ch.NumAPid == 255) throw ErroreRuntime::Overflow();
        ch.APid.resize(ch.NumAPid);
        ch.LinguaAPid.resize(ch.NumAPid);
        ch.APid.push_back(pid);
        ch.LinguaAPid.push_back(record.LinguaAPid[0]);
        ++ch.NumAPid;
    }

    std::vector<DatiCanale> canali_;
    std::unordered_map<std::uint32_t, std::vector<int>> indice_;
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

struct LetturaSatcoDX {
    std::vector<RecordSatcoDXLetto> record;
    int scartati = 0;
};

LetturaSatcoDX Decodifica(const std::vector<std::uint8_t>& dati) {
    LetturaSatcoDX lettura;
    RecordSatcoDXLetto r;
    for (const auto& riga : DividiRighe(dati, FineRiga::CRoLF)) {
        const auto tipo = DecodificaRigaSatcoDX(riga, r);
        if (tipo == TipoRigaSatcoDX::Record) lettura.record.push_back(std::move(r));
        if (tipo == TipoRigaSatcoDX::Scartata) ++lettura.scartati;
    }
    return lettura;
}

std::vector<DatiCanale> Collega(std::vector<RecordSatcoDXLetto>& record) {
    const auto& m = Lista();
    CanaliInAttesa attesa;
    ProviderTrovati provider;
    for (auto& r : record) {
        if (!r.provider.empty()) {
            r.ch.IndiceProvider = provider.Indice(r.provider);
            r.ch.IdProvider =
                r.ch.IndiceProvider < 0 ? std::int16_t{-1} : m.TabProvider[r.ch.IndiceProvider].IdProvider;
        }
        const std::int16_t gradi = r.sat.Gradi;
        // An equal channel in the list stands for the record; a satellite without a slot was reported and leaves
        // it out.
        if (CollegaCanaleCompleto(r.ch, r.tp, r.sat, r.antenna) != -1) continue;
        attesa.Aggiungi(std::move(r.ch), gradi);
    }
    return attesa.Canali();
}

} // namespace

bool ImportaListaSatcoDX(const std::string& path) {
    LetturaSatcoDX lettura;
    if (!RiuscitoEntroConfine([&] {
            lettura = Decodifica(LeggiFileIntero(path));
            return true;
        }))
        return false;
    const bool riuscito = ImportaCollegando(false, [&] { return Collega(lettura.record); });
    if (riuscito) AvvisaRecordSaltati(lettura.scartati);
    return riuscito;
}
