#include <algorithm>
#include <cctype>
#include <cstdint>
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

// A text field without the blanks that pad it, copied once.
std::string CampoSenzaBlank(std::string_view riga, std::size_t inizio, std::size_t lunghezza) {
    const std::string_view campo = riga.substr(inizio, lunghezza);
    const auto primo = campo.find_first_not_of(' ');
    if (primo == std::string_view::npos) return {};
    return std::string(campo.substr(primo, campo.find_last_not_of(' ') + 1 - primo));
}

double Numero(std::string_view riga, std::size_t inizio, std::size_t lunghezza) {
    return NumeroTesto(riga.substr(inizio, lunghezza));
}

bool Entro(double valore, double minimo, double massimo) {
    return valore >= minimo && valore <= massimo;
}

bool HaNumero(std::string_view campo) {
    const auto i = campo.find_first_not_of(' ');
    return i != std::string_view::npos && std::isdigit(static_cast<unsigned char>(campo[i]));
}

std::string_view TipoVideo(std::string_view riga) {
    return riga.substr(sdx::TipoVideo, sdx::LTipoVideo);
}

// The video types read: "MPG1" (which real lists give their radio records) is read like "MPG2".
bool VideoLetto(std::string_view video) {
    return video == "MPG1" || video == "MPG2" || video == "MPG4";
}

bool SuperaTestRecord(std::string_view riga) {
    if (riga.size() < sdx::TipoVideo + sdx::LTipoVideo) return false;
    const char servizio = riga[sdx::TipoServizio];
    return riga[sdx::Marca] == '1' && VideoLetto(TipoVideo(riga)) &&
           (servizio == 'T' || servizio == 'R' || servizio == 'D');
}

// The numbers of a record, each read once: checked against their model fields, then stored.
struct NumeriRecord {
    double megahertz, symbolRate, sid, nid, tid;
    double posizione, video, audio, pcr;
    double pmt = -1;               // versions 04 and 10: none in the others
    double televideo = 0, ac3 = 0; // version 10
};

NumeriRecord LeggiNumeri(std::string_view riga, int versione) {
    NumeriRecord n{};
    n.megahertz = ArrotondaPari(NumeroInizialeTesto(riga.substr(sdx::Frequenza, sdx::LFrequenza)) / 1000);
    n.symbolRate = Numero(riga, sdx::SymbolRate, sdx::LSymbolRate);
    n.sid = Numero(riga, sdx::Sid, sdx::LId);
    n.nid = Numero(riga, sdx::Nid, sdx::LId);
    n.tid = Numero(riga, sdx::Tid, sdx::LId);
    n.posizione = Numero(riga, sdx::Posizione, sdx::LPosizione);
    n.video = Numero(riga, sdx::VideoPid, sdx::LPid);
    n.audio = Numero(riga, sdx::AudioPid, sdx::LPid);
    n.pcr = Numero(riga, sdx::PcrPid, sdx::LPid);
    if (versione == 4) n.pmt = Numero(riga, sdx::PmtV04, sdx::LPid);
    if (versione >= 10) {
        n.pmt = Numero(riga, sdx::PmtV10, sdx::LPid);
        n.televideo = Numero(riga, sdx::TeletextV10, sdx::LPid);
        n.ac3 = Numero(riga, sdx::Ac3V10, sdx::LPid);
    }
    return n;
}

// Every numeric field must fit its model field: the frequency (at most 32767 MHz), the symbol rate and the
// identifiers (0 to 65535), the position and the PIDs (16-bit; a four-digit field overflows only through an
// exponent such as "9E99").
bool NumeriValidi(const NumeriRecord& n) {
    if (!Entro(n.megahertz, -32768, 32767)) return false;
    for (double id : {n.symbolRate, n.sid, n.nid, n.tid})
        if (!Entro(id, -32768, 65535)) return false;
    for (double pid : {n.posizione, n.video, n.audio, n.pcr, n.pmt, n.televideo, n.ac3})
        if (!Entro(pid, -32768, 32767)) return false;
    return true;
}

void LeggiSatellite(std::string_view riga, const NumeriRecord& n, RecordSatcoDXLetto& r) {
    ImpostaNome(r.sat, CampoSenzaBlank(riga, sdx::Satellite, sdx::LSatellite));
    r.sat.Gradi = Intero16(n.posizione);
    r.antenna = DatiLNB{};
    r.antenna.Switch = 8; // USALS
}

void LeggiTransponder(std::string_view riga, int versione, bool mpeg4, const NumeriRecord& n, RecordSatcoDXLetto& r) {
    auto& tp = r.tp;
    tp.Frequenza = Intero16(n.megahertz);
    tp.SymbolRate = Intero16SenzaSegno(n.symbolRate);
    tp.PolModFec = static_cast<Byte>(sdx::PolarizzazioneCifra(riga[sdx::Polarizzazione]) |
                                     (sdx::CodiceFec(riga[sdx::Fec]) << 4) | (mpeg4 ? 0x0C : 0));
    tp.NID = Intero16SenzaSegno(n.nid);
    tp.TID = Intero16SenzaSegno(n.tid);
    tp.ONID = tp.NID;
    if (versione >= 10) ImpostaNome(tp, CampoSenzaBlank(riga, sdx::NomeTransponder, sdx::LNomeTransponder));
    tp.GMTError = GMTErrorAssente;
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

void LeggiPidCanale(std::string_view riga, int versione, const NumeriRecord& n, DatiCanale& ch) {
    ch.PCR = Intero16(n.pcr);
    ch.PMT = Intero16(n.pmt);
    const Byte lingua = IndiceLinguaAudio(Campo(riga, sdx::Lingua, sdx::LLingua));
    ImpostaTipoEPid(ch, TipoDelRecord(riga[sdx::TipoServizio]), Intero16(n.video), Intero16(n.audio), lingua);
    if (versione < 10) return;
    if (const std::int16_t televideo = Intero16(n.televideo); televideo > 0) {
        ch.NumTPid = 1;
        ch.TipoTPid = {255};
        ch.TPid = {televideo};
    }
    AggiungiAc3(Intero16(n.ac3), lingua, ch);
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

void LeggiCanale(std::string_view riga, int versione, bool mpeg4, TabellaNome tabella, const NumeriRecord& n,
                 RecordSatcoDXLetto& r) {
    auto& ch = r.ch;
    std::string byteNome(riga.substr(sdx::Nome1, sdx::LNome1));
    byteNome += riga.substr(sdx::FineComune, ContinuazioneNome(riga, versione));
    ImpostaNomeOVuoto(ch, TogliBlank(NomeDaTrasmissione(byteNome, TabellaDelNome(versione, tabella))));
    ch.SID = Intero16SenzaSegno(n.sid);
    const std::string codifica = Campo(riga, sdx::Codifica, sdx::LCodifica);
    ch.Flag = sdx::InChiaro(codifica) ? 0 : FlagCodificato;
    LeggiPidCanale(riga, versione, n, ch);
    ch.CAS = sdx::MascheraCodifica(codifica);
    ch.TunerVideo = mpeg4 ? 4 : 0;
    ch.ExtraNDF = -1;
    ch.VEcm = -1;
    ch.AEcm = -1;
    ch.IndiceProvider = -1;
    ch.IdProvider = -1;
    ch.Volume = 100;
    if (versione >= 10) r.provider = DecodificaHTML(CampoSenzaBlank(riga, sdx::Provider, sdx::LProvider));
}

} // namespace

TabellaNome TabellaNomiSatcoDX(std::string_view riga, TabellaNome finora) {
    if (finora != TabellaNome::Windows1252 || !SuperaTestRecord(riga) || riga.size() <= sdx::Nome1) return finora;
    return TabellaDelSelettore(riga.substr(sdx::Nome1), finora) == TabellaTurca ? TabellaTurca : finora;
}

TipoRigaSatcoDX DecodificaRigaSatcoDX(std::string_view riga, RecordSatcoDXLetto& record, TabellaNome tabellaNomi) {
    if (!SuperaTestRecord(riga)) return TipoRigaSatcoDX::AltroTesto;
    const int versione = static_cast<int>(Numero(riga, sdx::Versione, sdx::LVersione));
    if (riga.size() < sdx::LunghezzaVersione(versione) || !HaNumero(riga.substr(sdx::Frequenza, sdx::LFrequenza)))
        return TipoRigaSatcoDX::Scartata;
    const NumeriRecord numeri = LeggiNumeri(riga, versione);
    if (!NumeriValidi(numeri)) return TipoRigaSatcoDX::Scartata;
    record = RecordSatcoDXLetto{};
    const bool mpeg4 = TipoVideo(riga) == "MPG4";
    LeggiSatellite(riga, numeri, record);
    LeggiTransponder(riga, versione, mpeg4, numeri, record);
    LeggiCanale(riga, versione, mpeg4, tabellaNomi, numeri, record);
    return TipoRigaSatcoDX::Record;
}
