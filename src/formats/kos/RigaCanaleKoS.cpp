/*
 * Turns one channel row into a channel record in three steps: LeggiRigheCanale collects the row's
 * lines, CelleDelleRighe reduces them to cell texts, and ConvertiCanale turns those into numbers
 * and flags. A row laid out in another way can join at the last step by filling CelleCanale
 * itself. Within ConvertiCanale the video and audio PIDs come first, because the PCR fallback and
 * the radio flag depend on them.
 */
#include "formats/kos/RigaCanaleKoS.h"

#include "formats/kos/NumeriPagina.h"
#include "formats/kos/RecordKoS.h"
#include "formats/kos/RigheHtml.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

bool Contiene(const std::string& s, const char* t) {
    return s.find(t) != std::string::npos;
}

bool ConColspan(const std::string& riga) {
    return Contiene(MinuscoloTesto(riga), "colspan");
}

// The line is taken by value because EstraiTestoCella cuts the cell off its argument; the caller's
// line keeps its tags.
std::string Cella(std::string riga) {
    return EstraiTestoCella(riga);
}

// One PID with its language: "PID" or "PID language".
void AggiungiAudio(DatiCanale& ch, const std::string& testo) {
    // Checked before anything is added, so the count stops at 255 and stays equal to the length of
    // both lists.
    if (ch.NumAPid == 255) throw ErroreRuntime::Overflow();
    const std::size_t spazio = testo.find(' ');
    const Byte lingua =
        spazio == std::string::npos ? LinguaNessuna : IndiceLinguaAudio(MaiuscoloTesto(testo.substr(spazio + 1)));
    // "512 eng" gives PID 512 and looks up "ENG"; without a space the whole text is the PID.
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

// A video line marked with the site's light green is MPEG-4.
std::int16_t FormatoVideo(const std::string& rigaVideo, bool dvbs2) {
    // The colour stands in a tag, so this needs the raw line, not the text of its cell.
    return Contiene(rigaVideo, "#DDFFDD") ? FormatoMP4 : FormatoVideoDelSistema(dvbs2);
}

// The AC3 marks a page gives, on the PIDs read from the lines they belong to.
void MarcaAC3(DatiCanale& ch, const std::vector<bool>& ac3) {
    // Marks and PIDs are paired by position; the shorter list ends the loop, so an empty ac3
    // changes nothing.
    for (std::size_t i = 0; i < ac3.size() && i < ch.APid.size(); ++i)
        if (ac3[i]) ch.APid[i] = static_cast<std::int16_t>(ch.APid[i] | PidAC3);
}

} // namespace

RigheCanale LeggiRigheCanale(const std::string& rigaNome, const std::function<std::string()>& leggi) {
    RigheCanale r;
    r.nome = rigaNome;
    if (!ConColspan(rigaNome)) {
        // The first group line is read only to move past it; without this call every later field
        // would take the line before its own.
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
    // "512 eng\r513" adds 512 with its language, leaves "513" in a, and adds that after the loop
    // with LinguaNessuna. A cell without a CR must hold a number above 0 to count.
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

std::int16_t FormatoVideoDelSistema(bool dvbs2) {
    return dvbs2 ? 2 : 0;
}

CelleCanale CelleDelleRighe(const RigheCanale& r, bool dvbs2) {
    CelleCanale c;
    c.nome = Cella(r.nome);
    c.gruppo = Cella(r.gruppo);
    c.provider = Cella(r.provider);
    c.accesso = Cella(r.accesso);
    c.sid = Cella(r.sid);
    c.video = Cella(r.video);
    c.audio = Cella(r.audio);
    c.pmt = Cella(r.pmt);
    c.pcr = Cella(r.pcr);
    c.televideo = Cella(r.televideo);
    // audioAC3 stays empty for these rows, so ConvertiCanale marks none of their PIDs.
    c.formatoVideo = FormatoVideo(r.video, dvbs2);
    return c;
}

CanaleLettoKoS ConvertiCanale(const CelleCanale& c) {
    CanaleLettoKoS letto;
    DatiCanale& ch = letto.canale;
    ch = CanaleKoS();
    ImpostaNomeOVuoto(ch, DecodificaHTML(c.nome));
    letto.gruppo = c.gruppo;
    letto.provider = DecodificaHTML(c.provider);
    // The names are looked for in the text of the cell, never in its tags.
    ch.CAS = CodiciAccesso(MinuscoloTesto(c.accesso));
    ch.SID = Numero16(c.sid);
    ch.TunerVideo = c.formatoVideo;
    PidVideo(ch, c.video);
    if (!c.audio.empty()) {
        PidAudio(ch, c.audio);
        MarcaAC3(ch, c.audioAC3);
    }
    ch.PMT = Numero16(c.pmt);
    if (ch.PMT == 0) ch.PMT = -1;
    // When the cell gives 0, the first video PID stands in, then the first audio PID, then -1.
    ch.PCR = Numero16(c.pcr);
    // The PCR is a PID: an audio PID's AC3 mark stays on the audio PID.
    if (ch.PCR == 0)
        ch.PCR = ch.NumVPid > 0   ? ch.VPid[0]
                 : ch.NumAPid > 0 ? static_cast<std::int16_t>(ch.APid[0] & MascheraPid)
                                  : std::int16_t{-1};
    PidTelevideo(ch, c.televideo);
    ch.Flag = 0;
    // Radio means audio without video; a channel with neither PID does not get the flag.
    if (ch.NumVPid == 0 && ch.NumAPid != 0) ch.Flag |= FlagRadio;
    if (ch.CAS != 0) ch.Flag |= FlagCodificato;
    return letto;
}
