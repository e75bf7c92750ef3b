/*
 * Builds receiver list files in memory for three layouts, and fills the current list with records
 * that refer to each other. Each Costruisci writes its parts in file order into a ScrittoreByte,
 * and the two QV-based layouts share the same record writers. Counts left negative follow the real
 * records, while other values go out as given, so a header can disagree with its content. The
 * Aggiungi helpers copy identifiers from records already in the list, so satellites come first,
 * then transponders, channels and groups.
 */
#include "FileNativiDiProva.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "model/Modello.h"
#include "model/ServiziVista.h"

// Packs decimal digits into nibbles, lowest digit in the lowest nibble: 1234 becomes 0x1234, and 0
// stays 0. At most eight digits fit in the 32 bits.
std::uint32_t Bcd(std::uint32_t valore) {
    std::uint32_t r = 0;
    for (int i = 0; valore != 0; ++i, valore /= 10)
        r |= (valore % 10) << (4 * i);
    return r;
}

// Reflected CRC-16 with initial value 0 and no final inversion, worked bit by bit. The single byte
// 0x01 gives 0xC0C1, and no bytes give 0.
std::uint16_t CrcArc(const std::uint8_t* dati, std::size_t n) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= dati[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

std::string ScriviFileProva(const std::string& nome, const Bytes& dati) {
    // Being static, the folder is obtained once per process, so a name used again replaces the
    // earlier file.
    static const std::string cartella = CartellaTemporanea();
    const std::string percorso = cartella + "/" + nome;
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
    return percorso;
}

// A file that cannot be opened reads as empty bytes, just like an empty file.
Bytes LeggiFileProva(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void ScriviSatQV(ScrittoreByte& w, const SatQV& s) {
    w.U8(s.numero);
    w.U8(static_cast<std::uint8_t>(s.nome.size()));
    w.Testo(s.nome, 16);
    // The oscillator values are scaled by 100 before packing: 9750 becomes 975000 and is written
    // as 00 97 50 00. The scaled value must still fit in eight digits.
    w.U32BE(Bcd(s.primoLO * 100));
    w.U32BE(Bcd(s.secondoLO * 100));
    w.U8(s.motore);
    w.U8(s.flag);
    w.U8(s.porta1);
    w.U8(s.porta2);
    w.U16BE(static_cast<std::uint16_t>(Bcd(s.posizione)));
}

void ScriviTpQV(ScrittoreByte& w, const TpQV& t) {
    w.U8(t.satellite);
    w.U8(t.pol);
    w.U32BE(Bcd(t.freq * 100));
    w.U32BE(Bcd(t.sr * 100));
    w.U8(t.fec);
    w.U8(0);
}

// Numbers here are plain binary with the low byte first, unlike the BCD fields of the other two
// records. A record takes 32 bytes, or 36 with the two extra words of z47.
void ScriviChQV(ScrittoreByte& w, const ChQV& c, bool z47) {
    for (auto v : {c.sid, c.tp, c.pmt, c.video, c.audio, c.pcr})
        w.U16LE(v);
    w.U8(static_cast<std::uint8_t>(c.nome.size()));
    w.Testo(c.nome, 16);
    w.U8(c.flag);
    w.U8(0);
    w.U8(c.audioModo);
    if (z47) {
        w.U16LE(c.cas);
        w.U16LE(c.provider);
    }
}

namespace {
// A negative dato means "use the real size". With three records, -1 writes 3 but 0 writes 0, which
// lets a test declare a wrong count.
int O(int dato, std::size_t n) {
    return dato < 0 ? static_cast<int>(n) : dato;
}
constexpr std::uint32_t Apri = 0x41414141, Chiudi = 0x05050505;
} // namespace

Bytes FileDL4700Prova::Costruisci() const {
    ScrittoreByte w;
    w.U16LE(static_cast<std::uint16_t>(O(numeroSatelliti, satelliti.size())));
    w.U16LE(static_cast<std::uint16_t>(O(numeroTransponder, transponder.size())));
    w.U16LE(static_cast<std::uint16_t>(O(numeroCanali, canali.size())));
    // Every section stands between its own opening and closing marks, which are written even when
    // it has no records.
    w.U32LE(Apri);
    for (const auto& s : satelliti)
        ScriviSatQV(w, s);
    w.U32LE(Chiudi);
    w.U32LE(Apri);
    for (const auto& t : transponder)
        ScriviTpQV(w, t);
    w.U32LE(Chiudi);
    w.U32LE(Apri);
    for (const auto& c : canali)
        ScriviChQV(w, c, false);
    w.U32LE(Chiudi);
    return w.Dati();
}

// Costruisci writes both tables whole, so the slots a test does not set reach the file as 0xFFFF.
FileZ47Prova::FileZ47Prova() {
    for (auto& l : tv)
        for (auto& p : l)
            p = 0xFFFF;
    for (auto& l : radio)
        for (auto& p : l)
            p = 0xFFFF;
}

Bytes FileZ47Prova::Costruisci() const {
    ScrittoreByte w(409601, 0xFF);
    // The provider area starts out as zeros instead of 0xFF, except for the last nine bytes of the
    // buffer.
    for (std::size_t i = 0x54000; i < 409592; ++i)
        w.Dati()[i] = 0;
    int t = 0, r = 0;
    // Bit 0x08 of the flag tells radio from TV. Both totals are needed before the channels
    // themselves are written, hence this separate pass.
    for (const auto& c : canali)
        ((c.flag & 0x08) ? r : t)++;
    w.U32LE(Apri);
    w.U16LE(static_cast<std::uint16_t>(t));
    w.U16LE(static_cast<std::uint16_t>(r));
    // Numbering starts again at 1 for each kind: three TV and two radio channels give 1 2 3 1 2,
    // whatever their order in canali.
    for (int i = 1; i <= t; ++i)
        w.U16LE(static_cast<std::uint16_t>(i));
    for (int i = 1; i <= r; ++i)
        w.U16LE(static_cast<std::uint16_t>(i));
    w.U32LE(Chiudi);
    w.U32LE(Apri);
    for (const auto& l : tv)
        for (auto p : l)
            w.U16LE(p);
    for (const auto& l : radio)
        for (auto p : l)
            w.U16LE(p);
    for (int volta = 0; volta < 2; ++volta)
        for (const auto& n : nomi)
            w.Testo(n, 17);
    w.U32LE(Chiudi);

    // This part has a fixed offset, so what was written above must end before it or its tail is
    // overwritten.
    w.Vai(0x4000);
    w.U16LE(static_cast<std::uint16_t>(numeroSatelliti));
    w.U16LE(static_cast<std::uint16_t>(O(numeroTransponder, transponder.size())));
    w.U16LE(static_cast<std::uint16_t>(O(numeroCanali, canali.size())));
    w.U32LE(Apri);
    // The records always match the declared count. Past 64 they repeat from the start, so i = 64
    // uses satelliti[0] again; a position with no satellite given gets a default one numbered from
    // 1.
    for (int i = 0; i < numeroSatelliti; ++i) {
        SatQV s;
        s.numero = static_cast<std::uint8_t>(i % 64 + 1);
        if (static_cast<std::size_t>(i % 64) < satelliti.size()) s = satelliti[i % 64];
        ScriviSatQV(w, s);
    }
    w.U32LE(Chiudi);
    w.U32LE(Apri);
    for (const auto& tp : transponder)
        ScriviTpQV(w, tp);
    w.U32LE(Chiudi);
    w.U32LE(Apri);
    for (const auto& c : canali)
        ScriviChQV(w, c, true);
    w.U32LE(Chiudi);

    w.Vai(0x54000);
    // The extra one is the "No Name" entry written first: two providers give a count of 3, and the
    // first given provider has index 1.
    w.U32LE(static_cast<std::uint32_t>(numeroProvider < 0 ? static_cast<int>(provider.size()) + 1 : numeroProvider));
    auto prov = [&](const std::string& nome) {
        w.U32LE(0);
        w.U8(static_cast<std::uint8_t>(nome.size()));
        w.Testo(nome, 31);
    };
    prov("No Name");
    for (const auto& p : provider)
        prov(p);
    return w.Dati();
}

Bytes FileDL9200Prova::Costruisci() const {
    ScrittoreByte w;
    w.U32BE(magic);
    w.U16BE(3);
    w.U16BE(0);
    w.Blocco(Bytes{0x85, 0x8F, 0x3D, 0xE0});
    w.U32BE(0); // length
    w.U32BE(0x00010000);
    w.U32BE(0x0011103F);
    w.U32BE(idModello);
    w.U32BE(0);
    w.Testo("MODEL TEXT", 32);
    w.U32BE(0x04209876);
    w.U32BE(0x10000000);
    w.U32BE(0x00001000);
    w.U32BE(0); // L
    w.U8(0xD0);
    // The block length covers the five counts and the ten filler bytes; dopoD0 follows outside it.
    w.U32BE(20);
    for (int v : {int{maxSatelliti}, int{maxTransponder}, int{maxCanali}, O(numeroGruppi, gruppi.size()), 100})
        w.U16BE(static_cast<std::uint16_t>(v));
    w.Riempi(10);
    w.Blocco(dopoD0);
    w.U8(0xE0);
    // Each satellite takes 52 bytes, and the count takes one more: two satellites give 105.
    w.U32BE(static_cast<std::uint32_t>(52 * satelliti.size() + 1));
    w.U8(static_cast<std::uint8_t>(satelliti.size()));
    for (const auto& s : satelliti) {
        w.U8(s.lnb);
        w.U16BE(static_cast<std::uint16_t>(s.gradi));
        w.Testo(s.nome, 44);
        w.U8(s.codiceLNB);
        w.U8(s.banda);
        w.U8(s.codiceSwitch);
        w.U16BE(0);
    }
    w.U8(0xE1);
    w.U32BE(static_cast<std::uint32_t>(16 * transponder.size() + 2));
    w.U16BE(static_cast<std::uint16_t>(transponder.size()));
    for (const auto& t : transponder) {
        for (auto v : {t.nid, t.tid, t.freq, t.sr})
            w.U16BE(static_cast<std::uint16_t>(v));
        for (auto b : {t.pol, t.fec, t.satellite, t.sistema, t.pilot})
            w.U8(b);
        w.Riempi(3);
    }
    w.U8(0xE2);
    // Each channel takes 44 bytes, and TV and radio each have a two-byte count: two TV and one
    // radio channel give 136.
    w.U32BE(static_cast<std::uint32_t>(44 * (tv.size() + radio.size()) + 4));
    for (const auto* canali : {&tv, &radio}) {
        w.U16BE(static_cast<std::uint16_t>(canali->size()));
        for (const auto& c : *canali) {
            w.U16BE(c.tp);
            w.U16BE(static_cast<std::uint16_t>(c.sid));
            w.Testo(c.nome, 24);
            for (auto v : {c.pmt, c.video, c.audio, c.pcr})
                w.U16BE(v);
            for (auto b : {std::uint8_t{0}, c.codificato, c.bloccato, c.cas})
                w.U8(b);
            w.Riempi(4);
        }
    }
    // Groups vary in size, so they are built apart to know the length that precedes them. Each
    // entry takes 7 bytes: a group with two TV and one radio entry takes 24 + 2 + 14 + 2 + 7 = 49.
    ScrittoreByte g;
    for (const auto& gr : gruppi) {
        g.Testo(gr.nome, 24);
        for (const auto* voci : {&gr.tv, &gr.radio}) {
            g.U16BE(static_cast<std::uint16_t>(voci->size()));
            for (auto v : *voci) {
                g.U16BE(v);
                g.Riempi(5);
            }
        }
    }
    w.U8(0xE3);
    w.U32BE(static_cast<std::uint32_t>(g.Dati().size()));
    w.Blocco(g.Dati());
    if (conF0) w.Blocco(f0);
    // The two checksum bytes are counted although they are not written yet. In a file of 1000
    // bytes the length at offset 12 is 936 and the one at 76 is 920, each counting what follows
    // its own header.
    const auto n = w.Dati().size() + 2;
    w.Vai(12);
    w.U32BE(static_cast<std::uint32_t>(n - 64));
    w.Vai(76);
    w.U32BE(static_cast<std::uint32_t>(n - 80));
    // Back to the end after filling in the lengths, so that the checksum's place is added there.
    w.Vai(w.Dati().size());
    w.U16BE(0);
    Bytes file = w.Dati();
    RifaiCRC(file);
    return file;
}

// The sum covers offset 64 up to the last two bytes, which receive it high byte first. It includes
// the length at 76, so it must come after that is set, and again after a test alters a covered
// byte. The file needs at least 66 bytes.
void RifaiCRC(Bytes& file) {
    const auto crc = CrcArc(file.data() + 64, file.size() - 66);
    file[file.size() - 2] = static_cast<std::uint8_t>(crc >> 8);
    file[file.size() - 1] = static_cast<std::uint8_t>(crc);
}

void ImpostaSatellite(int slot, const std::string& nome, std::int16_t gradi) {
    auto& s = Lista().TabSatelliti[slot];
    ImpostaNome(s, nome);
    s.Gradi = gradi;
}

std::int16_t AggiungiTp(DatiTransponder tp) {
    auto& m = Lista();
    tp.IdTransponder = m.NuovoIdTransponder();
    // A terrestrial transponder has no satellite and gets -1; for the others IndiceSatellite must
    // already be a valid slot.
    tp.IdSatellite = tp.Terrestre() ? std::int16_t{-1} : m.TabSatelliti[tp.IndiceSatellite].IdSatellite;
    return m.AggiungiTransponder(tp);
}

std::int16_t AggiungiCh(DatiCanale ch) {
    auto& m = Lista();
    ch.IdCanale = m.NuovoIdCanale();
    ch.IdTransponder = m.TabTransponder.at(ch.IndiceTransponder).IdTransponder;
    return m.AggiungiCanale(ch);
}

// The values in canali are positions in TabCanali. Each channel is stored both by position and by
// identifier, so the two lists and NumVoci must stay equal in length.
std::int16_t AggiungiGruppo(const std::string& nome, const std::vector<int>& canali) {
    DatiPreferito p;
    ImpostaNome(p, nome);
    for (int c : canali) {
        p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
        p.IdCanali.push_back(Lista().TabCanali.at(c).IdCanale);
    }
    p.NumVoci = static_cast<std::int16_t>(canali.size());
    return Lista().AggiungiPreferito(p);
}

void RiempiViste() {
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
}

// The PIDs derive from the sid, so channels can be told apart: sid 1234 gives video and PCR 334,
// audio 434 and PMT 534. Sids that differ by 1000 share the same PIDs.
DatiCanale CanaleNativo(const std::string& nome, std::int16_t sid, std::int16_t tp) {
    DatiCanale c = CanaleDiProva(nome, sid, tp);
    c.NumVPid = 1;
    c.TipoVPid = {255};
    c.VPid = {static_cast<std::int16_t>(100 + sid % 1000)};
    c.NumAPid = 1;
    c.LinguaAPid = {255};
    c.APid = {static_cast<std::int16_t>(200 + sid % 1000)};
    c.PMT = static_cast<std::int16_t>(300 + sid % 1000);
    c.PCR = static_cast<std::int16_t>(100 + sid % 1000);
    c.IndiceProvider = -1;
    c.IdProvider = -1;
    c.Volume = 100;
    return c;
}
