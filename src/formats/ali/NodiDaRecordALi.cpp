#include "formats/ali/NodiDaRecordALi.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "formats/ali/ModelliALi.h"
#include "formats/ali/NomeALi.h"
#include "model/LNBSingoli.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::uint16_t PidNessuno = 0x1FFF;
constexpr std::uint16_t FreqFissa = 5150;

bool Alimentato(const DatiLNB& lnb) {
    return (lnb.Alimentazione & 3) != 0;
}

std::uint8_t FlagLNB(const DatiLNB& lnb) {
    static constexpr std::uint8_t Tipi[4] = {0x00, 0x40, 0x20, 0x00};
    return static_cast<std::uint8_t>(Tipi[(lnb.LNBType >> 6) & 3] | (Alimentato(lnb) ? 1 : 0));
}

// The receiver knows 11250 MHz where the list's code 7 stands for 11200.
std::uint16_t OscillatoreSingoloALi(int codice) {
    return static_cast<std::uint16_t>(codice == 7 ? 11250 : OscillatoreLNBSingolo(codice));
}

// The local-oscillator pair by the LNB's kind and code.
std::pair<std::uint16_t, std::uint16_t> Oscillatori(const DatiLNB& lnb) {
    const int codice = lnb.LNBType & 0x3F;
    const auto bassa = static_cast<std::uint16_t>(lnb.LNBFreqL);
    const auto alta = static_cast<std::uint16_t>(lnb.LNBFreqH);
    switch ((lnb.LNBType >> 6) & 3) {
    case 0:
        if (codice >= 1 && codice <= 8) return {OscillatoreSingoloALi(codice), 0};
        return {bassa, 0};
    case 1:
        if (codice == 0) return {bassa, alta};
        if (codice == 1) return {9750, 10600};
        if (codice == 2) return {9750, 10750};
        return {0, 0};
    case 2:
        return {bassa, alta};
    default:
        return {0, 0};
    }
}

std::uint16_t ParolaDiSEqC(const DatiLNB& lnb) {
    if (lnb.Switch & 1) return static_cast<std::uint16_t>((lnb.SwitchPort & 0x0F) * 16 + 2);
    if (lnb.Switch & 2) return static_cast<std::uint16_t>((lnb.SwitchPort & 0xF0) + 4);
    return 0;
}

std::uint16_t ParolaPosizionatore(const DatiSatellite& sat, const DatiLNB& lnb) {
    const int tipo = (lnb.Switch & 8) ? 2 : (lnb.Switch & 4) ? 1 : 0;
    return static_cast<std::uint16_t>(tipo + sat.DiSEqCID * 8);
}

// The second tuner's LNB: a copy of the first's fields.
void CopiaLNB(NodoSatelliteALi& n) {
    n.secondoLNB = {n.flagLNB,
                    n.flagToni,
                    static_cast<std::uint8_t>(n.freqBassa),
                    static_cast<std::uint8_t>(n.freqBassa >> 8),
                    static_cast<std::uint8_t>(n.freqAlta),
                    static_cast<std::uint8_t>(n.freqAlta >> 8),
                    static_cast<std::uint8_t>(n.parolaDiSEqC),
                    static_cast<std::uint8_t>(n.parolaDiSEqC >> 8),
                    static_cast<std::uint8_t>(n.parolaPosizionatore),
                    static_cast<std::uint8_t>(n.parolaPosizionatore >> 8)};
}

std::uint16_t Polarizzazione(const DatiTransponder& tp) {
    const int pol = tp.Polarizzazione();
    return pol == 0 || pol == 2 ? 1 : 0;
}

std::uint16_t ParolaBanda(std::int16_t codice) {
    switch (codice) {
    case 1:
        return 0x0700;
    case 2:
        return 0x0600;
    case 3:
        return 0x0500;
    default:
        return 0x0800;
    }
}

// A PID below 32 is no real stream: the null PID in its place.
std::uint32_t PidOVuoto(std::int16_t pid) {
    return pid < 32 ? PidNessuno : static_cast<std::uint32_t>(pid & 0x1FFF);
}

std::uint32_t ParolaPID(const DatiCanale& ch) {
    std::uint32_t p = 0;
    if (!(ch.Flag & FlagRadio)) p |= 0x10;
    if (ch.CAS > 0 || (ch.Flag & FlagCodificato)) p |= 0x20;
    const std::uint32_t video = ch.NumVPid == 0 || ch.VPid.empty() ? PidNessuno : PidOVuoto(ch.VPid[0]);
    return p | (video << 6) | (PidOVuoto(ch.PCR) << 19);
}

std::uint16_t ParolaModoAudio(const DatiCanale& ch, bool hd, bool conTerrestri) {
    std::uint16_t p = 0;
    if (conTerrestri) p = static_cast<std::uint16_t>((hd ? 0x0300 : 0) + ((ch.Flag & FlagRadio) ? 0x0040 : 0x0020));
    switch (ch.Audio & 0x60) {
    case 0x40:
        p += 0x2000;
        break;
    case 0x20:
        break;
    default:
        p += 0x4000;
        break;
    }
    return p;
}

std::uint16_t ParolaOpzioni(const DatiCanale& ch) {
    std::uint16_t p = (ch.TunerVideo & 4) ? 0x0100 : 0;
    p += static_cast<std::uint16_t>((ch.Volume & 0x1F) * 8);
    if (ch.Flag & FlagBloccato) p += 2;
    if (ch.Flag & FlagSalta) p += 4;
    return p;
}

// No teletext is written as the null PID.
std::uint32_t ParolaTeletext(const DatiCanale& ch) {
    const std::uint32_t televideo =
        ch.NumTPid == 0 || ch.TPid.empty() ? PidNessuno : static_cast<std::uint32_t>(ch.TPid[0] & 0x1FFF);
    return 0x3FFEu | (televideo << 14) | (static_cast<std::uint32_t>(ch.Audio & 0x1F) << 27);
}

void Audio(const DatiCanale& ch, NodoProgrammaALi& n) {
    if (ch.NumAPid == 0) {
        n.audio = {PidNessuno};
        n.audio2 = {PidNessuno};
        return;
    }
    if (ch.APid.size() < ch.NumAPid) throw ErroreRuntime::IndiceFuoriIntervallo();
    for (int k = 0; k < ch.NumAPid; ++k) {
        const std::int16_t pid = ch.APid[k];
        const int base = pid & 0x1FFF;
        std::uint16_t w = base < 32 ? PidNessuno : static_cast<std::uint16_t>(base);
        if (pid & PidAC3)
            w += 0x2000;
        else if (pid & PidDTS)
            w += 0x8000;
        n.audio.push_back(w);
        n.audio2.push_back(0);
    }
}

} // namespace

std::string NomeEsportatoALi(const std::string& nome, Byte lenNome, int limite) {
    const std::size_t quanti = std::min<std::size_t>({nome.size(), lenNome, static_cast<std::size_t>(limite)});
    return ConvertiNomeALi(nome.substr(0, quanti), NomeVersoALi);
}

NodoSatelliteALi NodoDaSatelliteALi(const DatiSatellite& sat, const DatiLNB& lnb, std::uint32_t id, std::int16_t tipo) {
    NodoSatelliteALi n;
    n.id = id;
    n.posizione = static_cast<std::uint16_t>(sat.Gradi);
    n.parolaAlimentazione = Alimentato(lnb) ? 7 : 6;
    n.flagLNB = FlagLNB(lnb);
    n.flagToni = static_cast<std::uint8_t>(((lnb.Alimentazione & 4) ? 4 : 0) + ((lnb.Alimentazione & 8) ? 8 : 0));
    std::tie(n.freqBassa, n.freqAlta) = Oscillatori(lnb);
    n.parolaDiSEqC = ParolaDiSEqC(lnb);
    n.parolaPosizionatore = ParolaPosizionatore(sat, lnb);
    if (ConTerrestriALi(tipo)) CopiaLNB(n);
    n.nome = NomeEsportatoALi(sat.Nome, sat.LenNome, ModelloDi(tipo).nomeSatellite);
    return n;
}

NodoSatelliteALi NodoFissoALi(const char* nome, std::uint32_t id, bool copiaLNB) {
    NodoSatelliteALi n;
    n.id = id;
    n.parolaAlimentazione = 7;
    n.freqBassa = FreqFissa;
    n.freqAlta = FreqFissa;
    if (copiaLNB) CopiaLNB(n);
    n.nome = ConvertiNomeALi(nome, NomeVersoALi);
    return n;
}

NodoTransponderALi NodoDaTransponderALi(const DatiTransponder& tp, std::uint32_t id, bool conTerrestri) {
    NodoTransponderALi n;
    n.id = id;
    if (!conTerrestri) {
        n.frequenza16 = static_cast<std::uint16_t>(tp.Frequenza);
        n.symbolRate = static_cast<std::uint16_t>(tp.SymbolRate);
        n.parolaPolarizzazione = Polarizzazione(tp);
        n.tid = static_cast<std::uint16_t>(tp.TID);
        n.nid = static_cast<std::uint16_t>(tp.NID);
        return n;
    }
    if (tp.Terrestre()) {
        // Held in units of 100 kHz; the receiver keeps kHz.
        n.frequenza32 = static_cast<std::int32_t>(static_cast<std::uint16_t>(tp.Frequenza)) * 100;
        n.parolaBanda = ParolaBanda(tp.SymbolRate);
        return n;
    }
    n.frequenza32 = tp.Frequenza;
    n.symbolRate = static_cast<std::uint16_t>(tp.SymbolRate);
    n.parolaPolarizzazione = Polarizzazione(tp);
    n.tid = static_cast<std::uint16_t>(tp.TID);
    n.nid = static_cast<std::uint16_t>(tp.NID);
    return n;
}

NodoProgrammaALi NodoDaCanaleALi(const DatiCanale& ch, const DatiTransponder& tp, const DatiProvider* provider,
                                 std::uint32_t id, std::int16_t tipo, std::uint32_t bitPreferiti,
                                 std::uint16_t posizione) {
    const auto& modello = ModelloDi(tipo);
    const bool conTerrestri = ConTerrestriALi(tipo);
    NodoProgrammaALi n;
    n.id = id;
    n.parolaPID = ParolaPID(ch);
    n.sid = static_cast<std::uint16_t>(ch.SID);
    const bool hd = tp.DVBS2() || (ch.TunerVideo & 2);
    n.parolaPMT = static_cast<std::uint16_t>((ch.PMT & 0x1FFF) | 0x6000 | (hd ? 0x8000 : 0));
    n.bitPreferiti = bitPreferiti;
    n.parolaModoAudio = ParolaModoAudio(ch, hd, conTerrestri);
    n.parolaOpzioni = ParolaOpzioni(ch);
    if (conTerrestri) n.numeroCanale = posizione;
    n.parolaTeletext = ParolaTeletext(ch);
    Audio(ch, n);
    n.nome = NomeEsportatoALi(ch.Nome, ch.LenNome, modello.nomeCanale);
    if (provider) n.provider = NomeEsportatoALi(provider->Nome, provider->LenNome, modello.nomeProvider);
    return n;
}
