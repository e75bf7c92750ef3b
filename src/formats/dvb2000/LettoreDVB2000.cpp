/*
 * Turns a DVB2000 file into channels and transponders on a single satellite of the open list.
 * ImportaListaDVB2000 first picks the satellite, then has the file's bytes decoded by
 * DecodificaDVB2000, which walks the records in order. Each accepted record yields tuning data,
 * exchanged for a transponder index, and a channel that refers to that index.
 */
#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formats/dvb2000/ListaDVB2000.h"
#include "formats/dvb2000/RecordDVB2000.h"
#include "formats/dvb2000/TransponderDelFile.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/file/LettoreByte.h"

namespace dvb2000 {
namespace {

DatiTransponder TransponderDaRecord(const LettoreByte& r) {
    DatiTransponder tp;
    tp.Frequenza = static_cast<std::int16_t>(r.U16BEAt(Frequenza));
    tp.SymbolRate = static_cast<std::int16_t>(r.U16BEAt(SymbolRate));
    // The FEC goes into the upper four bits and the polarisation into the lowest: file code 4 with
    // polarisation byte 1 gives 3 << 4 | 0 = 0x30.
    tp.PolModFec = static_cast<Byte>((FecDaCodice(r.U8At(Fec)) << 4) | PolarizzazioneDaByte(r.U8At(Polarizzazione)));
    tp.TID = static_cast<std::int16_t>(r.U16BEAt(TID));
    tp.NID = static_cast<std::int16_t>(r.U16BEAt(NID));
    // The record has a single network number, which serves for both fields.
    tp.ONID = tp.NID;
    tp.GMTError = GMTErrorAssente;
    return tp;
}

DatiCanale CanaleDaRecord(std::span<const std::uint8_t> record) {
    const LettoreByte r(record);
    DatiCanale ch = DatiCanale::Nuovo();
    const auto nome = NomeDaCampo(record.subspan(Nome, LunghezzaNome));
    ImpostaNomeOVuoto(ch, nome);
    ch.SID = static_cast<std::int16_t>(r.U16BEAt(SID));
    ch.PCR = static_cast<std::int16_t>(r.U16BEAt(PcrPid));
    ch.PMT = static_cast<std::int16_t>(r.U16BEAt(PMT));
    UnPidVideo(ch, static_cast<std::int16_t>(r.U16BEAt(VideoPid)));
    UnPidAudio(ch, static_cast<std::int16_t>(r.U16BEAt(AudioPid)));
    const auto ac3 = static_cast<std::int16_t>(r.U16BEAt(AC3Pid));
    // Read as signed, so 0 and values from 0x8000 up count as no AC3 track. The track goes in as
    // the second audio entry, after the one set by UnPidAudio, with language and PID lists growing
    // together.
    if (ac3 > 0) {
        ch.NumAPid = 2;
        ch.LinguaAPid.push_back(LinguaNessuna);
        ch.APid.push_back(static_cast<std::int16_t>(ac3 | PidAC3));
    }
    const auto teletext = static_cast<std::int16_t>(r.U16BEAt(TeletextPid));
    if (teletext > 0) {
        ch.NumTPid = 1;
        ch.TipoTPid = {TipoPidNessuno};
        ch.TPid = {teletext};
    }
    const Byte tipo = r.U8At(TipoServizio);
    // This assignment replaces the whole flag word, so it must come before the lines that add
    // bits.
    ch.Flag = tipo == ServizioRadio ? FlagRadio : 0;
    if (ch.SID == 0) ch.Flag |= FlagSalta;
    if (r.U8At(FlagCodifica) & BitCodificato) ch.Flag |= FlagCodificato;
    if (r.U8At(Blocco) != 0) ch.Flag |= FlagBloccato;
    return ch;
}

// The satellite slot the channels go on: the one selected in the satellite view, else slot 0, whatever it holds.
SatelliteLetto SatelliteBersaglio() {
    auto& v = ServiziVista();
    int slot = 0;
    if (v.ContaSelezionati(Vista::Satelliti) > 0) {
        const int riga = v.ElementoCorrente(Vista::Satelliti);
        // Rows of the view count from 1: row 3 is slot 2. A row outside the slots leaves slot 0.
        if (riga >= 1 && riga <= NumSlotSatelliti) slot = riga - 1;
    }
    return {Lista().TabSatelliti[slot], Lista().TabLNB[slot]};
}

} // namespace
} // namespace dvb2000

ListaLetta DecodificaDVB2000(std::span<const std::uint8_t> dati, const SatelliteLetto& satellite) {
    using namespace dvb2000;
    // A file cut inside a record is not a DVB2000 list as written; its last record cannot be trusted.
    Richiedi(dati.size() % DimensioneRecord == 0);
    ListaLetta l;
    l.satelliti.push_back(satellite);
    TransponderDelFile transponder(l);
    for (std::size_t inizio = 0; inizio < dati.size(); inizio += DimensioneRecord) {
        // The size check above ensures that a full record remains here. An empty file passes it
        // too and gives a list with the satellite alone.
        const auto record = dati.subspan(inizio, DimensioneRecord);
        const Byte tipo = record[TipoServizio];
        // Records with another tag or service type are passed over before their transponder is
        // looked up, so they add nothing to the list.
        if (!TagValido(record) || (tipo != ServizioTV && tipo != ServizioRadio)) continue;
        const int tp = transponder.Indice(TransponderDaRecord(LettoreByte(record)));
        l.canali.push_back({CanaleDaRecord(record), tp, -1});
    }
    return l;
}

bool ImportaListaDVB2000(const std::string& path) {
    auto& m = Lista();
    AzzeraContatoriImportazione(false);
    m.NumSatellitiImportati = -1;
    // Taken before the file is read, while the open list still holds the satellite the user
    // selected.
    const auto satellite = dvb2000::SatelliteBersaglio();
    const bool riuscita = LeggiConDecodificatore(
        path, [&](std::span<const std::uint8_t> dati) { return DecodificaDVB2000(dati, satellite); });
    // The file names no satellite: the import reports channels and transponders only.
    if (riuscita) m.NumSatellitiImportati = -1;
    return riuscita;
}
