#include "formats/ali/NodiALi.h"

#include <algorithm>

#include "platform/programma/ErroreRuntime.h"

namespace {

std::string Testo(std::span<const std::uint8_t> b) {
    return std::string(b.begin(), b.end());
}

std::string LeggiNome(LettoreByte& r) {
    const std::uint8_t n = r.U8();
    return Testo(r.Blocco(n));
}

std::vector<std::uint16_t> LeggiParole(LettoreByte& r, std::size_t n) {
    std::vector<std::uint16_t> v(n);
    for (auto& p : v)
        p = r.U16LE();
    return v;
}

std::uint8_t Conteggio(std::size_t n) {
    if (n > 255) throw ErroreRuntime::Overflow();
    return static_cast<std::uint8_t>(n);
}

void ScriviNome(ScrittoreByte& w, const std::string& nome) {
    w.U8(Conteggio(nome.size()));
    w.Blocco({reinterpret_cast<const std::uint8_t*>(nome.data()), nome.size()});
}

void ScriviParole(ScrittoreByte& w, const std::vector<std::uint16_t>& v) {
    for (auto p : v)
        w.U16LE(p);
}

// The length byte, patched in once the node is whole.
std::vector<std::uint8_t> Chiudi(ScrittoreByte& w) {
    auto dati = std::move(w.Dati());
    dati[4] = Conteggio(dati.size() - 4);
    return dati;
}

} // namespace

NodoSatelliteALi LeggiNodoSatelliteALi(LettoreByte& r) {
    NodoSatelliteALi n;
    n.id = r.U32LE();
    n.lunghezza = r.U8();
    n.posizione = r.U16LE();
    n.parolaAlimentazione = r.U16LE();
    n.flagLNB = r.U8();
    n.flagToni = r.U8();
    n.freqBassa = r.U16LE();
    n.freqAlta = r.U16LE();
    n.parolaDiSEqC = r.U16LE();
    n.parolaPosizionatore = r.U16LE();
    const auto secondo = r.Blocco(n.secondoLNB.size());
    std::copy(secondo.begin(), secondo.end(), n.secondoLNB.begin());
    n.nome = LeggiNome(r);
    return n;
}

NodoTransponderALi LeggiNodoTransponderALi(LettoreByte& r, bool conTerrestri) {
    NodoTransponderALi n;
    n.id = r.U32LE();
    n.lunghezza = r.U8();
    if (conTerrestri)
        n.frequenza32 = r.I32LE();
    else
        n.frequenza16 = r.U16LE();
    n.symbolRate = r.U16LE();
    n.parolaPolarizzazione = r.U16LE();
    n.riservato = r.U16LE();
    if (!conTerrestri) {
        n.tid = r.U16LE();
        n.nid = r.U16LE();
        return n;
    }
    switch (n.lunghezza) {
    case 18:
        r.Salta(3);
        n.tid = r.U16LE();
        n.nid = r.U16LE();
        break;
    case 19:
    case 21:
        n.parolaBanda = r.U16LE();
        n.parolaDopoBanda = r.U16LE();
        n.tid = r.U16LE();
        n.nid = r.U16LE();
        break;
    default:
        // The short forms carry no stream identifiers: the receiver's own stand-ins.
        n.tid = 0xFFFF;
        n.nid = 1;
        break;
    }
    return n;
}

NodoProgrammaALi LeggiNodoProgrammaALi(LettoreByte& r, const FormaProgrammaALi& forma) {
    NodoProgrammaALi n;
    n.id = r.U32LE();
    n.lunghezza = r.U8();
    n.parolaPID = r.U32LE();
    n.sid = r.U16LE();
    n.parolaPMT = r.U16LE();
    n.bitPreferiti = r.U32LE();
    n.parolaModoAudio = r.U16LE();
    n.parolaOpzioni = r.U16LE();
    if (forma.conTerrestri) {
        n.riservato47 = r.U16LE();
        n.numeroCanale = r.U16LE();
    }
    n.parolaTeletext = r.U32LE();
    if (forma.lungo) r.Salta(3);
    if (forma.cas) n.ca = LeggiParole(r, r.U8());
    const std::uint8_t audio = r.U8();
    n.audio = LeggiParole(r, audio);
    n.audio2 = LeggiParole(r, audio);
    n.nome = LeggiNome(r);
    n.provider = LeggiNome(r);
    return n;
}

std::vector<std::uint8_t> CodificaNodoALi(const NodoSatelliteALi& n) {
    ScrittoreByte w;
    w.U32LE(n.id);
    w.U8(0);
    w.U16LE(n.posizione);
    w.U16LE(n.parolaAlimentazione);
    w.U8(n.flagLNB);
    w.U8(n.flagToni);
    w.U16LE(n.freqBassa);
    w.U16LE(n.freqAlta);
    w.U16LE(n.parolaDiSEqC);
    w.U16LE(n.parolaPosizionatore);
    w.Blocco(n.secondoLNB);
    ScriviNome(w, n.nome);
    return Chiudi(w);
}

std::vector<std::uint8_t> CodificaNodoALi(const NodoTransponderALi& n, bool conTerrestri) {
    ScrittoreByte w;
    w.U32LE(n.id);
    w.U8(0);
    if (conTerrestri)
        w.U32LE(static_cast<std::uint32_t>(n.frequenza32));
    else
        w.U16LE(n.frequenza16);
    w.U16LE(n.symbolRate);
    w.U16LE(n.parolaPolarizzazione);
    w.U16LE(n.riservato);
    if (conTerrestri) {
        w.U16LE(n.parolaBanda);
        w.U16LE(n.parolaDopoBanda);
    }
    w.U16LE(n.tid);
    w.U16LE(n.nid);
    if (conTerrestri) w.U16LE(0);
    return Chiudi(w);
}

std::vector<std::uint8_t> CodificaNodoALi(const NodoProgrammaALi& n, const FormaProgrammaALi& forma) {
    ScrittoreByte w;
    w.U32LE(n.id);
    w.U8(0);
    w.U32LE(n.parolaPID);
    w.U16LE(n.sid);
    w.U16LE(n.parolaPMT);
    w.U32LE(n.bitPreferiti);
    w.U16LE(n.parolaModoAudio);
    w.U16LE(n.parolaOpzioni);
    if (forma.conTerrestri) {
        w.U16LE(n.riservato47);
        w.U16LE(n.numeroCanale);
    }
    w.U32LE(n.parolaTeletext);
    if (forma.lungo) w.Riempi(3, 0);
    if (forma.cas) {
        w.U8(Conteggio(n.ca.size()));
        ScriviParole(w, n.ca);
    }
    // Both audio lists share the one count.
    if (n.audio2.size() != n.audio.size()) throw ErroreRuntime::IndiceFuoriIntervallo();
    w.U8(Conteggio(n.audio.size()));
    ScriviParole(w, n.audio);
    ScriviParole(w, n.audio2);
    ScriviNome(w, n.nome);
    ScriviNome(w, n.provider);
    return Chiudi(w);
}
