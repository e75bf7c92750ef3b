// Fixtures of the WCXT tests: images put together byte by byte from the layout (independently of the writer), a
// small list that exercises every field the images carry, and byte access to images and files.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/WCXTFormato.h"
#include "support/ModelloDiProva.h"

using Bytes = std::vector<std::uint8_t>;

// Reads two bytes low byte first: 0x34 at o and 0x12 at o + 1 give 0x1234. The at() calls make an
// offset past the end throw instead of reading stray memory.
inline std::uint16_t U16In(const Bytes& b, std::size_t o) {
    return static_cast<std::uint16_t>(b.at(o) | (b.at(o + 1) << 8));
}
inline std::uint32_t U32In(const Bytes& b, std::size_t o) {
    // The high half is widened to 32 unsigned bits before the shift, so a value of 0x8000 or more
    // does not go through a signed int.
    return U16In(b, o) | (std::uint32_t{U16In(b, o + 2)} << 16);
}
// Takes the n bytes as they are, zero padding included. There is no bounds check here, so o + n
// must lie within the image.
inline std::string TestoIn(const Bytes& b, std::size_t o, std::size_t n) {
    return std::string(b.begin() + o, b.begin() + o + n);
}

// A file that cannot be opened gives an empty vector, the same result as an empty file.
inline Bytes LeggiBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}
inline void ScriviBytes(const std::string& path, const Bytes& b) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Start of record i of a section.
inline std::size_t RecordSat(std::size_t i) {
    // The 12 bytes are the block header and 44 the record size: record 2 starts 12 + 88 = 100
    // bytes after the block.
    return OffsetSatellitiWCXT + 12 + 44 * i;
}
// Transponder records differ in size between layouts, so the layout must be the one the image was
// built with. With 8-byte records, record 2 starts at 12 + 16 = 28.
inline std::size_t RecordTp(const LayoutWCXT& l, std::size_t i) {
    return OffsetTransponderWCXT + 12 + l.dimTransponder * i;
}
inline std::size_t RecordTv(std::size_t i) {
    return OffsetTvWCXT + 12 + 44 * i;
}
inline std::size_t RecordRadio(std::size_t i) {
    return OffsetRadioWCXT + 12 + 44 * i;
}

// An image assembled from the layout tables: header, five block headers, records appended section by section.
class ImmagineProva {
public:
    // The buffer starts as 0xFF, so whatever is not written afterwards reads as fill. The layout
    // is kept by reference and has to outlive the image.
    explicit ImmagineProva(const LayoutWCXT& l = LayoutDLT6) : l_(l), b_(DimensioneImmagineWCXT, 0xFF) {
        Testo(0, "WCXT", 4);
        Testo(4, std::string(l.tagScritto.data(), 4), 4);
        Testo(8, "CHAN", 4);
        Testo(12, std::string(l.versione.data(), 4), 4);
        Testo(16, "20240131", 8);
        Testo(24, "0000", 4);
        Testo(28, "CHANNEL", 100);
        // These four blocks start with count 0, which keeps an image without records consistent.
        // The methods that append records rewrite the header with the new count.
        for (auto o : {OffsetSatellitiWCXT, OffsetTransponderWCXT, OffsetTvWCXT, OffsetRadioWCXT})
            Blocco(o, 0, 0);
        // The favourites block has a fixed size whatever the test adds: 80 records of 44 bytes,
        // the 3520 bytes cleared below.
        Blocco(l.offsetPreferiti, 80, 44);
        std::memset(b_.data() + l.offsetPreferiti + 12, 0, 3520);
    }

    void U16(std::size_t o, std::uint16_t v) {
        b_.at(o) = static_cast<std::uint8_t>(v);
        b_.at(o + 1) = static_cast<std::uint8_t>(v >> 8);
    }
    void U32(std::size_t o, std::uint32_t v) {
        U16(o, static_cast<std::uint16_t>(v));
        U16(o + 2, static_cast<std::uint16_t>(v >> 16));
    }
    // Writes exactly n bytes: a shorter text is padded with zeros, a longer one is cut and gets no
    // terminator. "Uno" in 14 bytes is three letters and eleven zeros.
    void Testo(std::size_t o, const std::string& s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            b_.at(o + i) = i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
    }
    // The length field is derived from the count, so the two agree unless a test patches one of
    // them afterwards. Two records of 44 bytes give 88.
    void Blocco(std::size_t o, std::uint16_t numero, std::uint32_t dim) {
        U16(o, TagBloccoWCXT);
        U16(o + 2, numero);
        U32(o + 4, numero * dim);
        U32(o + 8, 0);
    }

    // Returns the record's index.
    int Satellite(std::int16_t id, std::int16_t posizione, std::uint32_t l8, std::uint32_t l12, std::uint16_t sw,
                  std::uint16_t w18, const std::string& nome) {
        std::size_t o = RecordSat(nSat_);
        // Clears the 0xFF fill first, so the bytes of the record that are not set below are zero.
        std::memset(b_.data() + o, 0, 44);
        U16(o, static_cast<std::uint16_t>(id));
        U16(o + 4, static_cast<std::uint16_t>(posizione));
        U32(o + 8, l8);
        U32(o + 12, l12);
        U16(o + 16, sw);
        U16(o + 18, w18);
        Testo(o + 20, nome, 24);
        // The counter goes up inside the header update, so the count in the image includes the
        // record just written; the index returned is one less.
        Blocco(OffsetSatellitiWCXT, static_cast<std::uint16_t>(++nSat_), 44);
        return nSat_ - 1;
    }
    // A universal 9750/10600 LNB, power on, 22 kHz off.
    int Satellite(std::int16_t posizione, const std::string& nome) {
        // A western position gets its id by adding 3600: -50 becomes 3550, while the position
        // field keeps -50. The upper oscillator is stored from bit 4 of its word, the lower one
        // from bit 0.
        return Satellite(posizione < 0 ? static_cast<std::int16_t>(posizione + 3600) : posizione, posizione,
                         1 | (10600u << 4), 9750u | (3u << 28), 0, 4, nome);
    }
    int Terrestre() { return Satellite(IdTerrestreWCXT, 0, 0x00021AC0, 0x300005B4, 0, 0x0804, "TERR.Italy"); }

    int Transponder(std::uint32_t sat, std::uint32_t freq, std::uint32_t parola) {
        std::size_t o = RecordTp(l_, nTp_);
        if (l_.dimTransponder == 8) {
            // The 8-byte record packs both values in one word: satellite index in the low 12 bits,
            // frequency from bit 12. The other layout gives each its own 32-bit word and ends with
            // a zero word.
            U32(o, (sat & 0xFFF) | (freq << 12));
            U32(o + 4, parola);
        } else {
            U32(o, sat);
            U32(o + 4, freq);
            U32(o + 8, parola);
            U32(o + 12, 0);
        }
        Blocco(OffsetTransponderWCXT, static_cast<std::uint16_t>(++nTp_),
               static_cast<std::uint32_t>(l_.dimTransponder));
        return nTp_ - 1;
    }
    // 27500 kS/s, horizontal, FEC 3/4.
    int Transponder(std::uint32_t sat, std::uint32_t freq) {
        // The symbol rate sits in the low 20 bits, the polarisation from bit 20 and the FEC from
        // bit 24, giving 0x03206B6C.
        return Transponder(sat, freq, 27500 | (2u << 20) | (3u << 24));
    }

    // Returns the record's offset, so that a test can change any field.
    std::size_t Canale(bool radio, std::uint16_t tp, std::uint16_t sid, const std::string& nome,
                       std::uint32_t l40 = 0) {
        // A reference to the counter of the chosen section, so the ++n below advances TV or radio
        // separately.
        int& n = radio ? nRadio_ : nTv_;
        std::size_t o = radio ? RecordRadio(n) : RecordTv(n);
        std::memset(b_.data() + o, 0, 44);
        U16(o, tp);
        U16(o + 2, sid);
        U16(o + 4, 0x100);
        U16(o + 6, 0x101);
        U16(o + 8, 0x200);
        U16(o + 10, 0x1FFF);
        U16(o + 12, 0x201);
        U16(o + 14, 0x1FFF);
        b_[o + 16] = 2;
        b_[o + 17] = 127;
        Testo(o + 18, nome, 14);
        U16(o + 38, radio ? 0xFFF8 : 0xFF00);
        U32(o + 40, l40);
        Blocco(radio ? OffsetRadioWCXT : OffsetTvWCXT, static_cast<std::uint16_t>(++n), 44);
        return o;
    }

    Bytes& Dati() { return b_; }
    // Images saved under the default name overwrite one another, so a test that needs two at once
    // must name them.
    std::string Salva(const std::string& nome = "lista.bin") const {
        std::string path = CartellaTemporanea() + "/" + nome;
        ScriviBytes(path, b_);
        return path;
    }

private:
    // Not a copy: a temporary passed to the constructor would leave this dangling.
    const LayoutWCXT& l_;
    Bytes b_;
    int nSat_ = 0, nTp_ = 0, nTv_ = 0, nRadio_ = 0;
};

// A clean list with the two limit messages of the writers in place.
class ModelloWCXT : public ModelloPulito {
protected:
    void SetUp() override {
        // The base class sets up first, so nothing it does can replace the two texts.
        ModelloPulito::SetUp();
        TestiMsg[44] = "Troppi transponder!";
        TestiMsg[45] = "Troppi canali!";
    }
};

// A save that must be refused: the old file at path stays exactly as it was, and one exclamation message with a
// beep ends with suffisso.
template <class Salva>
void AttendiRifiutoWCXT(MessaggiScriptati& messaggi, const std::string& path, Salva salva,
                        const std::string& suffisso) {
    // Neither the length nor the bytes resemble an image, so a truncated or partly rewritten file
    // shows up in the comparison.
    Bytes vecchio(1000, 0x5A);
    ScriviBytes(path, vecchio);
    messaggi.mostrati.clear();
    messaggi.beep = 0;
    EXPECT_FALSE(salva(path));
    EXPECT_EQ(LeggiBytes(path), vecchio);
    // Stops this helper before element 0 is read from an empty list. The calling test goes on
    // after it.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const auto& testo = messaggi.mostrati[0].testo;
    // The min() keeps substr in range: a message shorter than the suffix is compared whole and
    // fails, instead of throwing.
    EXPECT_EQ(testo.substr(testo.size() - std::min(testo.size(), suffisso.size())), suffisso) << testo;
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_GE(messaggi.beep, 1);
}

// A list that exercises the fields the images carry: three satellites with different LNBs and switches, satellite
// and terrestrial transponders, TV and radio channels with audio, teletext, flags and access systems, and
// favourite groups. Keys follow the positions.
inline void CaricaListaDiProva(bool conTerrestre = true) {
    // Appends to the list without emptying it, while the transponder and channel numbers below
    // count from 0, so the caller must start from an empty list.
    auto& m = Lista();
    auto sat = [&](int slot, const std::string& nome, std::int16_t gradi, Byte tipo, std::int16_t fl, std::int16_t fh,
                   Byte sw, Byte porta, Byte alim, Byte diseqc) {
        ImpostaNome(m.TabSatelliti[slot], nome);
        m.TabSatelliti[slot].Gradi = gradi;
        m.TabSatelliti[slot].DiSEqCID = diseqc;
        // The braces follow the field order of the record, not the parameter order above: switch,
        // power, port, type, then the two oscillators.
        m.TabLNB[slot] = {sw, alim, porta, tipo, fl, fh};
    };
    sat(0, "Hot Bird", 130, 0x41, 0, 0, 1, 2, 3, 0);
    // 10601 is one off the universal 10600, so a reader or writer that rounds to the standard LNB
    // is caught.
    sat(1, "Astra 19.2E", 192, 0x40, 9750, 10600 + 1, 3, 0x30, 0x01 | 0x04, 5);
    sat(2, "Thor 0.8W", 3592, 0x80, 10750, 11300, 0, 0, 0x02 | 0x08, 63);
    sat(3, "Eutelsat 5W", 3550, 0x02, 0, 0, 0, 0, 3, 0);

    auto tp = [&](std::int16_t f, Byte s, std::int16_t sr, Byte pmf) {
        DatiTransponder t = TransponderDiProva(f, s);
        t.SymbolRate = sr;
        t.PolModFec = pmf;
        t.IdTransponder = m.NumTransponder();
        // Copies the key of the satellite, which is why the satellites are filled in before the
        // transponders.
        t.IdSatellite = s == SatelliteTerrestre ? -1 : m.TabSatelliti[s].IdSatellite;
        m.TabTransponder.push_back(t);
    };
    tp(11766, 0, 27500, 0x01 | 0x20); // H 2/3
    // 45000 does not fit a signed 16-bit field and is held as -20536; the cast keeps the bit
    // pattern.
    tp(12111, 1, static_cast<std::int16_t>(45000), 0x00 | 0x50);
    tp(10719, 2, 28000, 0x03 | 0x80);
    tp(11013, 3, 27500, 0x02 | 0x40);
    // Comes last, as does its channel further down, so leaving both out does not shift the other
    // indices.
    if (conTerrestre) tp(4820, SatelliteTerrestre, 0, 0);

    auto ch = [&](const std::string& nome, std::int16_t sid, std::int16_t t, bool radio) -> DatiCanale& {
        DatiCanale c = CanaleDiProva(nome, sid, t);
        // Each PID has its own distance from the service number, so swapped fields are noticed:
        // sid 2 gives 0x102, 0x202, 0x302 and 0x402.
        c.PMT = static_cast<std::int16_t>(sid + 0x100);
        c.PCR = static_cast<std::int16_t>(sid + 0x200);
        c.NumVPid = radio ? 0 : 1;
        if (!radio) {
            c.TipoVPid = {2};
            c.VPid = {static_cast<std::int16_t>(sid + 0x300)};
        }
        c.NumAPid = 1;
        c.LinguaAPid = {9};
        c.APid = {static_cast<std::int16_t>(sid + 0x400)};
        c.Volume = 20;
        c.Flag = radio ? FlagRadio : 0;
        c.IdCanale = m.NumCanali();
        c.IdTransponder = m.TabTransponder[t].IdTransponder;
        m.TabCanali.push_back(c);
        // The reference is for adjusting the channel just added; finish with it before the next
        // append, which may move the records.
        return m.TabCanali.Scrivi(m.TabCanali.size() - 1);
    };
    ch("Rai 1", 1, 0, false);
    auto& c2 = ch("Canale Due HD!", 2, 0, false); // 14 characters: cut to 13
    c2.NumAPid = 2;
    c2.LinguaAPid = {6, 13};
    c2.APid = {0x0402, static_cast<std::int16_t>(0x4403)};
    c2.Audio = 1 | 0x40;
    c2.NumTPid = 1;
    c2.TipoTPid = {0};
    c2.TPid = {static_cast<std::int16_t>(0x4000 | 0x0123)};
    c2.Flag = FlagCodificato | FlagBloccato | FlagNonAggNome;
    c2.CAS = CodVia | CodNDS | CodNagra;
    auto& c3 = ch("Sky", 3, 1, false);
    c3.Flag = FlagCodificato | FlagSalta | FlagNonAggPID;
    // Flagged as scrambled but with no access system named, a case the reader has to fill in.
    c3.CAS = 0;
    ch("Radio Uno", 4, 1, true).Audio = 0x20;
    auto& c5 = ch("Radio Due", 5, 2, true);
    c5.NumAPid = 0;
    c5.LinguaAPid.clear();
    c5.APid.clear();
    ch("Thor TV", 6, 3, false).Volume = 60;
    if (conTerrestre) ch("Rai 1 DTT", 7, 4, false);

    auto gruppo = [&](const std::string& nome, std::vector<std::int16_t> canali) {
        DatiPreferito g;
        ImpostaNome(g, nome);
        for (auto c : canali) {
            // Index and key go in together and must stay parallel. The channels have to exist
            // already, as their keys are looked up here.
            g.IndiciCanali.push_back(c);
            g.IdCanali.push_back(m.TabCanali[c].IdCanale);
        }
        g.NumVoci = static_cast<std::int16_t>(canali.size());
        m.TabPreferiti.push_back(g);
    };
    gruppo("Fav.Sports", {0, 2});
    gruppo("Fav.Movies", {});
    gruppo("Fav.Music", {3, 1});
    // The keys in use are 0 to count - 1, so the next free key equals the count.
    m.ProssimoIdCanale = m.NumCanali();
    m.ProssimoIdTransponder = m.NumTransponder();
    m.ListaAperta = true;
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
}
