#include "formats/kos/RigaCanaleKoS.h"

#include "formats/kos/NumeriPagina.h"
#include "formats/kos/RecordKoS.h"
#include "formats/kos/RigheHtml.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "platform/ErroreRuntime.h"

namespace {

bool Contiene(const std::string& s, const char* t) {
    return s.find(t) != std::string::npos;
}

bool ConColspan(const std::string& riga) {
    return Contiene(MinuscoloTesto(riga), "colspan");
}

std::string Cella(std::string riga) {
    return EstraiTestoCella(riga);
}

// One PID with its language: "PID" or "PID language".
void AggiungiAudio(DatiCanale& ch, const std::string& testo) {
    if (ch.NumAPid == 255) throw ErroreRuntime::Overflow();
    const std::size_t spazio = testo.find(' ');
    const Byte lingua =
        spazio == std::string::npos ? LinguaNessuna : IndiceLinguaAudio(MaiuscoloTesto(testo.substr(spazio + 1)));
    ch.APid.push_back(NumeroPid(testo.substr(0, spazio)));
    ch.LinguaAPid.push_back(lingua);
    ++ch.NumAPid;
}

void PidVideo(DatiCanale& ch, const std::string& cella) {
    if (NumeroPagina(cella) <= 0) return;
    ch.NumVPid = 1;
    ch.TipoVPid = {255};
    ch.VPid = {NumeroPid(cella)};
}

void PidTelevideo(DatiCanale& ch, const std::string& cella) {
    if (NumeroPagina(cella) <= 0) return;
    ch.NumTPid = 1;
    ch.TipoTPid = {255};
    ch.TPid = {NumeroPid(cella)};
}

// A video line marked with the site's light green is MPEG-4; otherwise a DVB-S2 transponder carries H.264.
std::int16_t FormatoVideo(const std::string& rigaVideo, bool dvbs2) {
    if (Contiene(rigaVideo, "#DDFFDD")) return 4;
    return dvbs2 ? 2 : 0;
}

} // namespace

RigheCanale LeggiRigheCanale(const std::string& rigaNome, const std::function<std::string()>& leggi) {
    RigheCanale r;
    r.nome = rigaNome;
    if (!ConColspan(rigaNome)) {
        leggi();
        r.gruppo = leggi();
    }
    r.provider = leggi();
    r.accesso = leggi();
    r.sid = leggi();
    r.video = leggi();
    if (!ConColspan(r.video)) r.audio = leggi();
    r.pmt = leggi();
    r.pcr = leggi();
    r.televideo = leggi();
    return r;
}

void PidAudio(DatiCanale& ch, std::string a) {
    ch.NumAPid = 0;
    ch.APid.clear();
    ch.LinguaAPid.clear();
    if (a.find('\r') != std::string::npos) {
        for (std::size_t c = a.find('\r'); c != std::string::npos; c = a.find('\r')) {
            AggiungiAudio(ch, a.substr(0, c));
            a.erase(0, c + 1);
        }
        // A cell that ends in a line break has nothing after it.
        if (!a.empty()) AggiungiAudio(ch, a);
    } else if (NumeroPagina(a) > 0) {
        AggiungiAudio(ch, a);
    }
}

CanaleLettoKoS ConvertiCanale(const RigheCanale& r, bool dvbs2) {
    CanaleLettoKoS letto;
    DatiCanale& ch = letto.canale;
    ch = CanaleKoS();
    const std::string nome = DecodificaHTML(Cella(r.nome));
    ImpostaNomeOVuoto(ch, nome);
    letto.gruppo = Cella(r.gruppo);
    letto.provider = DecodificaHTML(Cella(r.provider));
    // The names are looked for in the text of the cell, never in its tags.
    ch.CAS = CodiciAccesso(MinuscoloTesto(Cella(r.accesso)));
    ch.SID = Numero16(Cella(r.sid));
    ch.TunerVideo = FormatoVideo(r.video, dvbs2);
    PidVideo(ch, Cella(r.video));
    if (!r.audio.empty()) PidAudio(ch, Cella(r.audio));
    ch.PMT = Numero16(Cella(r.pmt));
    if (ch.PMT == 0) ch.PMT = -1;
    ch.PCR = Numero16(Cella(r.pcr));
    if (ch.PCR == 0) ch.PCR = ch.NumVPid > 0 ? ch.VPid[0] : ch.NumAPid > 0 ? ch.APid[0] : std::int16_t{-1};
    PidTelevideo(ch, Cella(r.televideo));
    ch.Flag = 0;
    if (ch.NumVPid == 0 && ch.NumAPid != 0) ch.Flag |= FlagRadio;
    if (ch.CAS != 0) ch.Flag |= FlagCodificato;
    return letto;
}
