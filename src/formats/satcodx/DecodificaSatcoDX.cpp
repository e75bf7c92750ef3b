#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/NumeriTesto.h"
#include "formats/satcodx/RecordLetto.h"
#include "formats/satcodx/RecordSatcoDX.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "model/TipoCanale.h"

namespace {

std::string Campo(std::string_view riga, std::size_t inizio, std::size_t lunghezza) {
    return std::string(riga.substr(inizio, lunghezza));
}

double Numero(std::string_view riga, std::size_t inizio, std::size_t lunghezza) {
    return NumeroTesto(Campo(riga, inizio, lunghezza));
}

bool Entro(double valore, double minimo, double massimo) {
    return valore >= minimo && valore <= massimo;
}

bool HaNumero(const std::string& campo) {
    const auto i = campo.find_first_not_of(' ');
    return i != std::string::npos && std::isdigit(static_cast<unsigned char>(campo[i]));
}

double Megahertz(std::string_view riga) {
    return ArrotondaPari(NumeroIniziale(Campo(riga, sdx::Frequenza, sdx::LFrequenza)) / 1000);
}

// The video types read: "MPG1" (which real lists give their radio records) is read like "MPG2".
bool VideoLetto(const std::string& video) {
    return video == "MPG1" || video == "MPG2" || video == "MPG4";
}

bool SuperaTestRecord(std::string_view riga) {
    if (riga.size() < sdx::TipoVideo + sdx::LTipoVideo) return false;
    const char servizio = riga[sdx::TipoServizio];
    return riga[sdx::Marca] == '1' && VideoLetto(Campo(riga, sdx::TipoVideo, sdx::LTipoVideo)) &&
           (servizio == 'T' || servizio == 'R' || servizio == 'D');
}

// Every numeric field must fit its model field: the frequency (a number, at most 32767 MHz), the symbol rate and
// the identifiers (0 to 65535), the position and the PIDs (16-bit; a four-digit field overflows only through an
// exponent such as "9E99").
bool NumeriValidi(std::string_view riga, int versione) {
    if (!HaNumero(Campo(riga, sdx::Frequenza, sdx::LFrequenza)) || !Entro(Megahertz(riga), -32768, 32767)) return false;
    using Intervallo = std::pair<std::size_t, std::size_t>;
    for (auto [inizio, lunghezza] : {Intervallo{sdx::SymbolRate, sdx::LSymbolRate}, Intervallo{sdx::Sid, sdx::LId},
                                     Intervallo{sdx::Nid, sdx::LId}, Intervallo{sdx::Tid, sdx::LId}})
        if (!Entro(Numero(riga, inizio, lunghezza), -32768, 65535)) return false;
    auto pidValido = [&](std::size_t inizio) { return Entro(Numero(riga, inizio, sdx::LPid), -32768, 32767); };
    for (auto inizio : {sdx::Posizione, sdx::VideoPid, sdx::AudioPid, sdx::PcrPid})
        if (!pidValido(inizio)) return false;
    if (versione == 4 && !pidValido(sdx::PmtV04)) return false;
    if (versione >= 10)
        for (auto inizio : {sdx::PmtV10, sdx::TeletextV10, sdx::Ac3V10})
            if (!pidValido(inizio)) return false;
    return true;
}

void LeggiSatellite(std::string_view riga, RecordSatcoDXLetto& r) {
    ImpostaNome(r.sat, TogliBlank(Campo(riga, sdx::Satellite, sdx::LSatellite)));
    r.sat.Gradi = Intero16(Numero(riga, sdx::Posizione, sdx::LPosizione));
    r.antenna = DatiLNB{};
    r.antenna.Switch = 8; // USALS
}

void LeggiTransponder(std::string_view riga, int versione, bool mpeg4, RecordSatcoDXLetto& r) {
    auto& tp = r.tp;
    tp.Frequenza = Intero16(Megahertz(riga));
    tp.SymbolRate = Intero16SenzaSegno(Numero(riga, sdx::SymbolRate, sdx::LSymbolRate));
    tp.PolModFec = static_cast<Byte>(sdx::PolarizzazioneCifra(riga[sdx::Polarizzazione]) |
                                     (sdx::CodiceFec(riga[sdx::Fec]) << 4) | (mpeg4 ? 0x0C : 0));
    tp.NID = Intero16SenzaSegno(Numero(riga, sdx::Nid, sdx::LId));
    tp.TID = Intero16SenzaSegno(Numero(riga, sdx::Tid, sdx::LId));
    tp.ONID = tp.NID;
    if (versione >= 10) ImpostaNome(tp, TogliBlank(Campo(riga, sdx::NomeTransponder, sdx::LNomeTransponder)));
    tp.GMTError = GMTErrorAssente;
}

std::int16_t Pid(std::string_view riga, std::size_t inizio) {
    return Intero16(Numero(riga, inizio, sdx::LPid));
}

TipoCanale TipoDelRecord(char servizio) {
    if (servizio == 'R') return TipoCanale::Radio;
    return servizio == 'D' ? TipoCanale::Dati : TipoCanale::Televisione;
}

// The AC3 PID of version 10 marks the record's audio PID when it is that PID, takes the place of the "not known"
// entry of a record without audio PID (a placeholder never stands before a real track, which the writers of one
// audio PID would miss), and otherwise follows the audio PID as a PID of its own.
void AggiungiAc3(std::int16_t ac3, Byte lingua, DatiCanale& ch) {
    if (ac3 <= 0) return;
    if (ch.NumAPid > 0 && (ac3 == ch.APid[0] || ch.APid[0] == 0)) {
        ch.APid[0] = static_cast<std::int16_t>(ac3 | PidAC3);
        return;
    }
    ++ch.NumAPid;
    ch.APid.push_back(static_cast<std::int16_t>(ac3 | PidAC3));
    ch.LinguaAPid.push_back(lingua);
}

void LeggiPidCanale(std::string_view riga, int versione, DatiCanale& ch) {
    ch.PCR = Pid(riga, sdx::PcrPid);
    ch.PMT = -1;
    if (versione == 4) ch.PMT = Pid(riga, sdx::PmtV04);
    if (versione >= 10) ch.PMT = Pid(riga, sdx::PmtV10);
    const Byte lingua = IndiceLinguaAudio(Campo(riga, sdx::Lingua, sdx::LLingua));
    ImpostaTipoEPid(ch, TipoDelRecord(riga[sdx::TipoServizio]), Pid(riga, sdx::VideoPid), Pid(riga, sdx::AudioPid),
                    lingua);
    if (versione < 10) return;
    if (const std::int16_t televideo = Pid(riga, sdx::TeletextV10); televideo > 0) {
        ch.NumTPid = 1;
        ch.TipoTPid = {255};
        ch.TPid = {televideo};
    }
    AggiungiAc3(Pid(riga, sdx::Ac3V10), lingua, ch);
}

// The length of the name's continuation at offset 115: fixed in versions 04 and 10; in the others it runs to the
// end of the line (real lists of version 03 carry 13 characters there, those of version 05 17), to at most the
// 56 characters of version 10.
std::size_t ContinuazioneNome(std::string_view riga, int versione) {
    if (versione >= 10) return sdx::LNome2V10;
    if (versione == 4) return sdx::LNome2V03;
    return riga.size() > sdx::FineComune ? std::min(riga.size() - sdx::FineComune, sdx::LNome2V10) : 0;
}

// The table of the Turkish receivers' lists, the one that a mark on some of their names gives them all.
constexpr TabellaNome TabellaTurca = Iso8859(9);

// Version 05 writes its names in UTF-8; the others (ours among them) in the table of the file.
TabellaNome TabellaDelNome(int versione, TabellaNome tabellaFile) {
    return versione == 5 ? TabellaNome::Utf8 : tabellaFile;
}

void LeggiCanale(std::string_view riga, int versione, bool mpeg4, TabellaNome tabella, RecordSatcoDXLetto& r) {
    auto& ch = r.ch;
    const std::string byteNome =
        Campo(riga, sdx::Nome1, sdx::LNome1) + Campo(riga, sdx::FineComune, ContinuazioneNome(riga, versione));
    ImpostaNomeOVuoto(ch, TogliBlank(NomeDaTrasmissione(byteNome, TabellaDelNome(versione, tabella))));
    ch.SID = Intero16SenzaSegno(Numero(riga, sdx::Sid, sdx::LId));
    const std::string codifica = Campo(riga, sdx::Codifica, sdx::LCodifica);
    ch.Flag = sdx::InChiaro(codifica) ? 0 : FlagCodificato;
    LeggiPidCanale(riga, versione, ch);
    ch.CAS = sdx::MascheraCodifica(codifica);
    ch.TunerVideo = mpeg4 ? 4 : 0;
    ch.ExtraNDF = -1;
    ch.VEcm = -1;
    ch.AEcm = -1;
    ch.IndiceProvider = -1;
    ch.IdProvider = -1;
    ch.Volume = 100;
    if (versione >= 10) r.provider = DecodificaHTML(TogliBlank(Campo(riga, sdx::Provider, sdx::LProvider)));
}

} // namespace

TabellaNome TabellaNomiSatcoDX(std::string_view riga, TabellaNome finora) {
    if (finora != TabellaNome::Windows1252 || !SuperaTestRecord(riga) || riga.size() <= sdx::Nome1) return finora;
    return TabellaDelSelettore(riga.substr(sdx::Nome1), finora) == TabellaTurca ? TabellaTurca : finora;
}

TipoRigaSatcoDX DecodificaRigaSatcoDX(std::string_view riga, RecordSatcoDXLetto& record, TabellaNome tabellaNomi) {
    if (!SuperaTestRecord(riga)) return TipoRigaSatcoDX::AltroTesto;
    const int versione = static_cast<int>(Numero(riga, sdx::Versione, sdx::LVersione));
    if (riga.size() < sdx::LunghezzaVersione(versione) || !NumeriValidi(riga, versione))
        return TipoRigaSatcoDX::Scartata;
    record = RecordSatcoDXLetto{};
    const bool mpeg4 = Campo(riga, sdx::TipoVideo, sdx::LTipoVideo) == "MPG4";
    LeggiSatellite(riga, record);
    LeggiTransponder(riga, versione, mpeg4, record);
    LeggiCanale(riga, versione, mpeg4, tabellaNomi, record);
    return TipoRigaSatcoDX::Record;
}
