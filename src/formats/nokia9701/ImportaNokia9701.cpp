#include <utility>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/CodiciFec.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formats/nokia9701/FileNokia9701.h"
#include "formats/nokia9701/ListaNokia9701.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/RegolaUnione.h"
#include "model/ServiziAggiunta.h"
#include "platform/file/FileBinario.h"

namespace {

// A transponder slot with nothing behind it: empty, or naming no symbol rate; or whose satellite found no slot.
constexpr std::int16_t SenzaTransponder = -1;
constexpr std::int16_t SatelliteSenzaPosto = -3;

// The satellite and antenna record of an antenna input: "A" (and every character not below) is port 0 of a
// DiSEqC 1.0 switch, "B" to "D" its other ports, "E" to "H" the ports of a DiSEqC 1.1 switch.
void SatelliteDellIngresso(char lnb, DatiSatellite& sat, DatiLNB& antenna) {
    struct Ingresso {
        char lettera;
        Byte diseqc;
        Byte porta;
    };
    static const Ingresso ingressi[] = {{'A', 1, 0},    {'B', 1, 1},    {'C', 1, 2},    {'D', 1, 3},
                                        {'E', 3, 0x40}, {'F', 3, 0x50}, {'G', 3, 0x60}, {'H', 3, 0x70}};
    int n = 0;
    for (int k = 0; k < 8; ++k)
        if (ingressi[k].lettera == lnb) n = k;
    sat = DatiSatellite{};
    ImpostaNome(sat, "Sat " + std::to_string(n + 1));
    sat.Gradi = static_cast<std::int16_t>((n + 1) * 100);
    antenna = DatiLNB{};
    antenna.Switch = ingressi[n].diseqc;
    antenna.SwitchPort = ingressi[n].porta;
    antenna.Alimentazione = 3;
    antenna.LNBType = 0x41;
}

DatiTransponder TransponderDelloSlot(const SlotTransponderNokia& s, std::int16_t symbolRate) {
    DatiTransponder tp;
    tp.Frequenza = s.Frequency;
    tp.SymbolRate = symbolRate;
    tp.PolModFec = static_cast<Byte>(CodiceDaFrazioneFec(s.Fec, UltimoFecDVBS) * 16 + (s.Polarity == 'H' ? 1 : 0));
    tp.TID = s.Tid;
    tp.NID = s.Nid;
    tp.ONID = s.Nid;
    tp.Spectrum = s.Spectrum == "Inverse" ? 1 : 0;
    tp.GMTError = GMTErrorAssente;
    return tp;
}

// The index in the list of each transponder slot; SenzaTransponder for an empty slot and for one whose symbol
// rate names no SR entry (left out), SatelliteSenzaPosto for one whose satellite found no slot.
std::vector<std::int16_t> CollegaTransponder(const FileNokia9701& file, int& saltati) {
    std::vector<std::int16_t> mappa;
    for (const auto& s : file.transponder) {
        const int sr = s.SR - 1;
        if (s.vuoto || sr < 0 || sr >= static_cast<int>(file.symbolRate.size())) {
            if (!s.vuoto) ++saltati;
            mappa.push_back(SenzaTransponder);
            continue;
        }
        DatiSatellite sat;
        DatiLNB antenna;
        SatelliteDellIngresso(s.Lnb, sat, antenna);
        DatiTransponder tp = TransponderDelloSlot(s, file.symbolRate[sr]);
        const auto esito = CollegaTransponderCompleto(tp, sat, antenna);
        // A satellite that found no slot was reported by the add service; its transponder stays out.
        mappa.push_back(esito.NonInserito()    ? SatelliteSenzaPosto
                        : esito.DaAggiungere() ? AggiungiTransponderNuovo(tp)
                                               : esito.Indice());
    }
    return mappa;
}

bool HaPid(std::int16_t pid) {
    return pid != 0 && pid != -1;
}

DatiCanale CanaleDelloSlot(const SlotCanaleNokia& s, int slot) {
    DatiCanale ch;
    ImpostaNomeOVuoto(ch, s.Name);
    ch.SID = s.Sid;
    ch.PMT = s.PmtPid;
    ch.PCR = s.PcrPid;
    if (HaPid(s.VideoPid)) {
        ch.NumVPid = 1;
        ch.TipoVPid = {255};
        ch.VPid = {s.VideoPid};
    }
    if (HaPid(s.AudioPid)) {
        ch.NumAPid = 1;
        ch.LinguaAPid = {LinguaNessuna};
        ch.APid = {s.AudioPid};
    }
    if (HaPid(s.TeletextPid)) {
        ch.NumTPid = 1;
        ch.TipoTPid = {255};
        ch.TPid = {s.TeletextPid};
    }
    const bool video = HaPid(s.VideoPid), audio = HaPid(s.AudioPid);
    if ((MantieniLayoutGB && slot >= PrimoSlotRadioNokia) || (!video && audio)) ch.Flag |= FlagRadio;
    if (!video && !audio && s.TP == 0) ch.Flag |= FlagSalta;
    if (s.AudioEcm != -1 || s.VideoEcm != -1) ch.Flag |= FlagCodificato;
    ch.VEcm = s.VideoEcm;
    ch.AEcm = s.AudioEcm;
    ch.ExtraNDF = -1;
    ch.IndiceProvider = -1;
    ch.IdProvider = -1;
    ch.Volume = 100;
    return ch;
}

std::vector<DatiCanale> CollegaCanali(const FileNokia9701& file, const std::vector<std::int16_t>& mappa, int& saltati) {
    std::vector<DatiCanale> nuovi;
    for (std::size_t k = 0; k < file.canali.size(); ++k) {
        const auto& s = file.canali[k];
        // TP "0" stands for the first entry.
        const int slotTp = s.TP == 0 ? 0 : s.TP - 1;
        if (slotTp < 0 || slotTp >= static_cast<int>(mappa.size()) || mappa[slotTp] == SenzaTransponder) {
            ++saltati;
            continue;
        }
        if (mappa[slotTp] == SatelliteSenzaPosto) continue;
        const std::int16_t tp = mappa[slotTp];
        std::int16_t sat = Lista().TabTransponder[tp].IndiceSatellite;
        DatiCanale ch = CanaleDelloSlot(s, static_cast<int>(k));
        if (TrovaCanaleDoppio(ch, tp, sat) == -1) nuovi.push_back(std::move(ch));
    }
    return nuovi;
}

} // namespace

bool ImportaListaNokia9701(const std::string& path) {
    FileNokia9701 file;
    if (!RiuscitoEntroConfine([&] {
            file = DecodificaNokia9701(LeggiFileIntero(path), MantieniLayoutGB);
            return true;
        }))
        return false;
    int saltati = 0;
    const bool riuscito = ImportaCollegando(false, [&] {
        const auto mappa = CollegaTransponder(file, saltati);
        // The file's transponders merge with each other and with the list; its channels are new unless the
        // duplicate check finds them in a list that was open before.
        ApplicaRegolaUnione(RegolaUnione::SpentaSenzaLista);
        return CollegaCanali(file, mappa, saltati);
    });
    if (riuscito) AvvisaRecordSaltati(saltati);
    return riuscito;
}
