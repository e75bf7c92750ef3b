/*
 * Moves satellite, channel, group and transponder records between their little-endian bytes and
 * plain structs. Each reader has a writer that lays the fields out in the same order, and both
 * must cover the same number of bytes, because records follow one another with no separator: one
 * byte too many or too few shifts what comes after. The caller passes the form of the satellite
 * and channel records, since nothing in a record tells it. Names travel as raw 16-byte fields, and
 * the functions at the end turn them into text and back.
 */
#include "formats/vantage/RecordVantage.h"

#include <algorithm>

namespace {

// The size of the field sets how many bytes are taken, so the reader always advances by the full
// field, NULs included.
template <std::size_t N> void Leggi(LettoreByte& r, std::array<std::uint8_t, N>& campo) {
    const auto b = r.Blocco(N);
    std::copy(b.begin(), b.end(), campo.begin());
}

} // namespace

bool SatelliteVantage::Terrestre() const {
    static const std::string parola = "terrestrial";
    for (std::size_t k = 0; k < parola.size(); ++k) {
        // The prefix has 11 characters and the field 16, so the index stays inside. A shorter name
        // meets its NUL and fails the comparison, while "TERRESTRIAL 2" passes.
        const auto c = nome[k];
        const char minuscolo = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        if (minuscolo != parola[k]) return false;
    }
    return true;
}

// Reads 48 bytes in the long form and 36 in the short one, matching dimSatellite of the variant.
// The two forms also order their last fields differently: porta11 comes before estOvest in the
// long form and after it in the short one.
SatelliteVantage LeggiSatelliteVantage(LettoreByte& r, bool lungo) {
    SatelliteVantage s;
    s.indice = r.U16LE();
    s.posizione = r.U16LE();
    Leggi(r, s.nome);
    s.numTransponder = r.U16LE();
    // The skipped bytes are mostly the second copies that the writer puts beside a value; only the
    // first copy is kept.
    if (lungo) {
        s.tipoLNB = r.U8();
        r.Salta(1);
        s.loBassa = r.U16LE();
        r.Salta(2);
        s.loAlta = r.U16LE();
        r.Salta(2);
        s.porta10 = r.U8();
        s.tono22kHz = r.U8();
        s.motore = r.U8();
        r.Salta(1);
        s.posizioneMotore = r.U8();
        r.Salta(1);
        s.alimentazione12V = r.U8();
        r.Salta(1);
        s.porta11 = r.U16LE();
        r.Salta(2);
        s.estOvest = static_cast<char>(r.U8());
        r.Salta(3);
    } else {
        s.loBassa = r.U16LE();
        s.loAlta = r.U16LE();
        s.porta10 = r.U8();
        s.tono22kHz = r.U8();
        s.motore = r.U8();
        s.posizioneMotore = r.U8();
        s.alimentazione12V = r.U8();
        s.estOvest = static_cast<char>(r.U8());
        s.porta11 = r.U16LE();
        r.Salta(2);
    }
    return s;
}

void ScriviSatelliteVantage(ScrittoreByte& w, const SatelliteVantage& s, bool lungo) {
    w.U16LE(s.indice);
    w.U16LE(s.posizione);
    w.Blocco(s.nome);
    w.U16LE(s.numTransponder);
    if (lungo) {
        // The long form repeats most fields in a copy beside them.
        w.U8(s.tipoLNB);
        w.U8(s.tipoLNB);
        w.U16LE(s.loBassa);
        w.U16LE(s.loBassa);
        w.U16LE(s.loAlta);
        w.U16LE(s.loAlta);
        w.U8(s.porta10);
        w.U8(s.tono22kHz);
        w.U8(s.motore);
        // Not a copy but a zero, in the place of the single byte the reader skips after motore.
        w.U8(0);
        w.U8(s.posizioneMotore);
        w.U8(s.posizioneMotore);
        w.U8(s.alimentazione12V);
        w.U8(s.alimentazione12V);
        w.U16LE(s.porta11);
        w.U16LE(s.porta11);
        w.U8(static_cast<std::uint8_t>(s.estOvest));
        w.U8(0);
        w.U16LE(0);
    } else {
        w.U16LE(s.loBassa);
        w.U16LE(s.loAlta);
        w.U8(s.porta10);
        w.U8(s.tono22kHz);
        w.U8(s.motore);
        w.U8(s.posizioneMotore);
        w.U8(s.alimentazione12V);
        w.U8(static_cast<std::uint8_t>(s.estOvest));
        w.U16LE(s.porta11);
        w.U16LE(0);
    }
}

// Both forms take 32 bytes: the reserved word stands before the status in the one and after the
// name in variant 22, so choosing the wrong form misplaces status and name without changing the
// length.
CanaleVantage LeggiCanaleVantage(LettoreByte& r, bool forma22) {
    CanaleVantage c;
    c.sid = r.U16LE();
    c.provider = r.U16LE();
    c.transponder = r.U16LE();
    c.video = r.U16LE();
    c.audio = r.U16LE();
    c.pcr = r.U16LE();
    if (!forma22) r.Salta(2);
    c.stato = r.U16LE();
    Leggi(r, c.nome);
    if (forma22) r.Salta(2);
    return c;
}

void ScriviCanaleVantage(ScrittoreByte& w, const CanaleVantage& c, bool forma22) {
    for (auto v : {c.sid, c.provider, c.transponder, c.video, c.audio, c.pcr})
        w.U16LE(v);
    if (!forma22) w.U16LE(0);
    w.U16LE(c.stato);
    w.Blocco(c.nome);
    if (forma22) w.U16LE(0);
}

// Takes 820 bytes: 16 of name, 400 entries of two bytes, then the two counts. The entries are read
// whatever the counts say.
GruppoVantage LeggiGruppoVantage(LettoreByte& r) {
    GruppoVantage g;
    Leggi(r, g.nome);
    for (auto& v : g.voci)
        v = r.U16LE();
    g.numVociTV = r.U16LE();
    g.numVoci = r.U16LE();
    return g;
}

void ScriviGruppoVantage(ScrittoreByte& w, const GruppoVantage& g) {
    w.Blocco(g.nome);
    for (auto v : g.voci)
        w.U16LE(v);
    w.U16LE(g.numVociTV);
    w.U16LE(g.numVoci);
}

TransponderVantage LeggiTransponderVantage(LettoreByte& r) {
    TransponderVantage t;
    t.satellite = r.U8();
    t.deriva = r.U8();
    t.polarizzazione = r.U8();
    t.fec = r.U8();
    t.tid = r.U16LE();
    t.onid = r.U16LE();
    t.nid = r.U16LE();
    t.frequenza = r.U16LE();
    t.symbolRate = r.U16LE();
    r.Salta(2);
    return t;
}

void ScriviTransponderVantage(ScrittoreByte& w, const TransponderVantage& t) {
    for (auto v : {t.satellite, t.deriva, t.polarizzazione, t.fec})
        w.U8(v);
    // The closing zero is the word the reader skips. It is typed so that the braced list holds a
    // single type, which the loop needs to deduce it.
    for (auto v : {t.tid, t.onid, t.nid, t.frequenza, t.symbolRate, std::uint16_t{0}})
        w.U16LE(v);
}

std::string TestoNomeVantage(const std::array<std::uint8_t, vantage::DimNome>& campo) {
    const auto fine = std::find(campo.begin(), campo.end(), std::uint8_t{0});
    return std::string(campo.begin(), fine);
}

std::string NomeVantage(const std::array<std::uint8_t, vantage::DimNome>& campo) {
    auto nome = TestoNomeVantage(campo);
    // "\x05News" becomes "News", but a name made of just "\x05" is kept, so this step does not
    // empty a name.
    if (nome.size() > 1 && static_cast<std::uint8_t>(nome[0]) < 21) nome.erase(0, 1);
    return nome;
}

std::array<std::uint8_t, vantage::DimNome> CampoNomeVantage(const std::string& nome) {
    // The field starts zeroed and at most 15 bytes are copied, so a NUL always closes it: a name
    // of 20 characters keeps its first 15.
    std::array<std::uint8_t, vantage::DimNome> campo{};
    std::copy_n(nome.begin(), std::min(nome.size(), vantage::DimNome - 1), campo.begin());
    return campo;
}
