// The packed CNDF/CNDP container: its byte layout, round trips, several chunks, the check-byte shift, and damaged
// containers refused without touching the target.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "formatcore/ConfineErrori.h"
#include "native_wcxt_ndp/CNDFContenitore.h"
#include "native_wcxt_ndp/LhaCrc16.h"
#include "native_wcxt_ndp/LhaIntestazione.h"
#include "native_wcxt_ndp/LhaLh5.h"
#include "native_wcxt_ndp/NDFLettore.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"
#include "test_ndp_modello.h"

namespace {

// Assembles four bytes starting at offset o, lowest byte first unless grandeEndian is set. A
// container mixes both orders: 00 00 01 2C is 300 in a chunk's big-endian size, while the member
// header would store 300 as 2C 01 00 00. at() throws when the four bytes run past the end, so a
// short container fails the test instead of reading outside it.
std::uint32_t Leggi32(const Bytes& f, std::size_t o, bool grandeEndian = false) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        std::uint32_t b = f.at(o + static_cast<std::size_t>(k));
        v |= grandeEndian ? b << (24 - 8 * k) : b << (8 * k);
    }
    return v;
}

class ContenitoreCNDF : public ModelloPulito {
protected:
    // Leaves the model filled as a side effect. Tests that need an empty list must call
    // SvuotaLista after taking the image.
    Bytes Piano() {
        RiempiListaDiProva();
        return ImmagineListaNDF(false, LISTA_NDP);
    }
};

// A chunk as a container holds it: tag, two big-endian sizes, nameless member header, data, zero byte.
Bytes Blocco(const Bytes& dati, const std::string& metodo = "-lh5-") {
    // Only the -lh0- name stores the data as they are. With another name the data are still packed
    // as -lh5-, so a caller can't obtain a different codec by passing its name.
    Bytes pacchetto = metodo == "-lh0-" ? dati : ComprimiLh5(dati);
    DatiLHA h;
    h.Metodo = metodo;
    h.DimensionePacchetto = static_cast<std::uint32_t>(pacchetto.size());
    h.DimensioneOriginale = static_cast<std::uint32_t>(dati.size());
    h.CRC = CrcLHA(dati);
    ScrittoreByte w;
    w.Testo("CNDF", 4);
    // The first size covers what follows the two size fields: 27 bytes of member header, the
    // packed data and the closing zero byte, hence 28 more than the data alone.
    w.U32BE(static_cast<std::uint32_t>(pacchetto.size() + 28));
    w.U32BE(static_cast<std::uint32_t>(dati.size()));
    ScriviDatiLHA(w, h);
    w.Blocco(pacchetto);
    w.U8(0);
    return w.Dati();
}

TEST_F(ContenitoreCNDF, DisposizioneDelContenitore) {
    auto piano = Piano();
    auto c = ImpacchettaCNDF(piano);
    // Header unchanged but for the packed flag; the length field keeps the plain length.
    EXPECT_EQ(Bytes(c.begin(), c.begin() + 12), Bytes(piano.begin(), piano.begin() + 12));
    // The plain flags byte 0x1F becomes 0x3F; the unpacked list must show 0x1F again.
    EXPECT_EQ(c[12], 0x1F | 0x20);
    EXPECT_EQ(Bytes(c.begin() + 16, c.begin() + 20), (Bytes{'C', 'N', 'D', 'F'}));
    // The member header starts at 28, after the 16-byte list header, the 4-byte tag and two 4-byte
    // sizes. Its packed size sits 7 bytes in and is little-endian, unlike the chunk sizes checked
    // below.
    std::uint32_t packed = Leggi32(c, 28 + 7);
    // The 16-byte header and the 4-byte trailer stay outside the packed data, so both are taken
    // off the plain size.
    std::uint32_t corpo = static_cast<std::uint32_t>(piano.size() - 20);
    EXPECT_EQ(Leggi32(c, 20, true), packed + 28);
    EXPECT_EQ(Leggi32(c, 24, true), corpo);
    // The nameless member header.
    EXPECT_EQ(c[28], 25);
    // The checksum adds the 25 bytes that follow the length and checksum bytes, offsets 30 to 54,
    // and keeps the sum modulo 256.
    unsigned somma = std::accumulate(c.begin() + 30, c.begin() + 55, 0u);
    EXPECT_EQ(c[29], somma % 256);
    EXPECT_EQ(std::string(c.begin() + 30, c.begin() + 35), "-lh5-");
    EXPECT_EQ(Leggi32(c, 28 + 11), corpo);
    EXPECT_EQ(Leggi32(c, 28 + 15), 0u);
    EXPECT_EQ(c[28 + 19], 0x20);
    EXPECT_EQ(c[28 + 20], 1);
    EXPECT_EQ(c[28 + 21], 0);
    Bytes dati(piano.begin() + 16, piano.end() - 4);
    // The CRC is taken over the plain body, not the packed bytes, so it can be checked only after
    // decompression.
    EXPECT_EQ(c[28 + 22] | (c[28 + 23] << 8), CrcLHA(dati));
    EXPECT_EQ(c[28 + 24], 0x20);
    EXPECT_EQ(c[28 + 25] | (c[28 + 26] << 8), 0);
    // 55 is 16 of list header, 12 of tag and sizes and 27 of member header. After the packed data
    // come the zero byte and the 4-byte trailer.
    ASSERT_EQ(c.size(), 55 + packed + 1 + 4);
    EXPECT_EQ(c[55 + packed], 0);
    EXPECT_EQ(Bytes(c.end() - 4, c.end() - 1), (Bytes{'E', 'N', 'D'}));
    EXPECT_EQ(c.back(), static_cast<std::uint8_t>(piano.back() + 0x20));
    EXPECT_EQ(DecomprimiLh5(std::span(c).subspan(55, packed), corpo), dati);
}

TEST_F(ContenitoreCNDF, AndataERitornoIdentica) {
    auto piano = Piano();
    EXPECT_EQ(SpacchettaCNDF(ImpacchettaCNDF(piano)), piano);
    SvuotaLista();
    auto vuota = ImmagineListaNDF(false, LISTA_CLARKETECH);
    EXPECT_EQ(SpacchettaCNDF(ImpacchettaCNDF(vuota)), vuota);
}

TEST_F(ContenitoreCNDF, ByteDiControlloSpostatoDi0x20) {
    auto piano = Piano();
    // The shift wraps in one byte: 0xE5 + 0x20 is 0x105, stored as 0x05, and unpacking must wrap
    // back to 0xE5. The other two pairs stay below 256.
    for (auto [pianoByte, pacchettoByte] : {std::pair{0xE5, 0x05}, std::pair{0x10, 0x30}, std::pair{0x00, 0x20}}) {
        piano.back() = static_cast<std::uint8_t>(pianoByte);
        auto c = ImpacchettaCNDF(piano);
        EXPECT_EQ(c.back(), pacchettoByte);
        EXPECT_EQ(SpacchettaCNDF(c).back(), pianoByte);
    }
}

TEST_F(ContenitoreCNDF, PiuBlocchiEBloccoVuoto) {
    auto piano = Piano();
    Bytes corpo(piano.begin() + 16, piano.end() - 4);
    // The cut at 300 needs a test list whose body is longer than that. It falls at an arbitrary
    // place, since chunks are joined as raw bytes.
    Bytes primo(corpo.begin(), corpo.begin() + 300), secondo(corpo.begin() + 300, corpo.end());
    Bytes c(piano.begin(), piano.begin() + 16);
    c[12] |= 0x20;
    // A compressed chunk, an empty one and a stored one, in body order: the empty chunk must add
    // nothing and must not end the reading before the last one.
    for (const auto& b : {Blocco(primo), Blocco({}), Blocco(secondo, "-lh0-")})
        c.insert(c.end(), b.begin(), b.end());
    c.insert(c.end(), piano.end() - 4, piano.end());
    // The trailer was copied from the plain list, so its check byte needs the shift that unpacking
    // will take off.
    c.back() = static_cast<std::uint8_t>(c.back() + 0x20);
    EXPECT_EQ(SpacchettaCNDF(c), piano);
    // No chunk at all: header and trailer only.
    Bytes soloHeader(c.begin(), c.begin() + 16);
    // 16 bytes of header and 4 of trailer give the 20 expected below, with the packed flag cleared
    // from byte 12.
    soloHeader.insert(soloHeader.end(), c.end() - 4, c.end());
    auto p = SpacchettaCNDF(soloHeader);
    EXPECT_EQ(p.size(), 20u);
    EXPECT_EQ(p[12], 0x1F);
}

TEST_F(ContenitoreCNDF, ControllaFile) {
    auto cartella = CartellaTemporanea();
    auto piano = Piano();
    ScriviFileAtomico(cartella + "/piano.ndp", piano);
    ScriviFileAtomico(cartella + "/pacco.cndp", ImpacchettaCNDF(piano));
    // 19 bytes is one less than the smallest container, a header and a trailer.
    ScriviFileAtomico(cartella + "/corto", Bytes(19, 'C'));
    // The packed flag alone does not make a container.
    auto finto = piano;
    // The body of this file is still plain, so there is no CNDF tag at offset 16 to confirm the
    // flag.
    finto[12] |= 0x20;
    ScriviFileAtomico(cartella + "/finto.cndp", finto);
    EXPECT_FALSE(ControllaFileCNDF(cartella + "/piano.ndp"));
    EXPECT_TRUE(ControllaFileCNDF(cartella + "/pacco.cndp"));
    EXPECT_FALSE(ControllaFileCNDF(cartella + "/corto"));
    EXPECT_FALSE(ControllaFileCNDF(cartella + "/finto.cndp"));
    EXPECT_FALSE(ControllaFileCNDF(cartella + "/manca"));
    EXPECT_FALSE(ControllaFileCNDF(cartella));
    // The check is a silent question: even a missing file or a folder answers false without a
    // message.
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ContenitoreCNDF, FileCompressiESalvataggioDelPacchetto) {
    auto cartella = CartellaTemporanea();
    auto piano = Piano();
    ScriviFileAtomico(cartella + "/a.ndp", piano);
    ASSERT_TRUE(ComprimiCNDF(cartella + "/a.ndp", cartella + "/a.cndp"));
    EXPECT_EQ(LeggiFileIntero(cartella + "/a.ndp"), piano);
    ASSERT_TRUE(DecomprimiCNDF(cartella + "/a.cndp", cartella + "/b.ndp"));
    EXPECT_EQ(LeggiFileIntero(cartella + "/b.ndp"), piano);
    // The unpacked list opens as the original.
    SvuotaLista();
    EXPECT_EQ(LeggiListaNDF(cartella + "/b.ndp", LISTA_NDP), 0);
    EXPECT_EQ(m().NumCanali(), 4);

    // A missing source: reported, target untouched.
    Bytes vecchio(100, 0x77);
    ScriviFileAtomico(cartella + "/t.cndp", vecchio);
    EXPECT_FALSE(ComprimiCNDF(cartella + "/manca.ndp", cartella + "/t.cndp"));
    EXPECT_FALSE(DecomprimiCNDF(cartella + "/manca.cndp", cartella + "/t.cndp"));
    EXPECT_EQ(LeggiFileIntero(cartella + "/t.cndp"), vecchio);
    EXPECT_EQ(messaggi.mostrati.size(), 2u);
    // A plain file whose length field promises more than it holds.
    auto lungo = piano;
    // The declared length is raised by 10 while the file keeps its size, so compression must
    // refuse it before replacing the target.
    Poni16(lungo, 4, static_cast<std::uint16_t>(piano.size() + 10));
    ScriviFileAtomico(cartella + "/lungo.ndp", lungo);
    EXPECT_FALSE(ComprimiCNDF(cartella + "/lungo.ndp", cartella + "/t.cndp"));
    EXPECT_EQ(LeggiFileIntero(cartella + "/t.cndp"), vecchio);
}

// One way of spoiling a valid container. packed is the compressed size of its single chunk, from
// which applica finds offsets past the member header.
struct Danno {
    const char* nome;
    void (*applica)(Bytes& c, std::uint32_t packed);
    int stato; // what the refusal says is wrong
};

// Offsets count from the container start: member header at 28, its checksum at 29, packed data at
// 55. Entries that alter a summed header field also move the checksum, so the refusal comes from
// the field itself and not from the header sum.
const Danno Danni[] = {
    {"dati alterati", [](Bytes& c, std::uint32_t p) { c[55 + p / 2] ^= 0x5A; }, EsitoLettura::Formato},
    {"crc alterato",
     [](Bytes& c, std::uint32_t) {
         c[28 + 22] ^= 0x01;
         c[29] = static_cast<std::uint8_t>(c[29] + 1);
     },
     EsitoLettura::ErroreChecksum},
    {"checksum dell'intestazione", [](Bytes& c, std::uint32_t) { c[29] ^= 0x01; }, EsitoLettura::ErroreChecksum},
    {"dimensione compressa oltre il file",
     [](Bytes& c, std::uint32_t) {
         // This is the top byte of the little-endian packed size, so 0x40 there adds 0x40000000,
         // far more than the file holds.
         c[28 + 10] = 0x40;
         c[29] = static_cast<std::uint8_t>(c[29] + 0x40);
     },
     EsitoLettura::Dimensioni},
    {"dimensione originale maggiore",
     [](Bytes& c, std::uint32_t) {
         // If the low byte wraps from 0xFF to 0, the sum still changes by 1 modulo 256, so the
         // checksum correction below holds.
         c[28 + 11] = static_cast<std::uint8_t>(c[28 + 11] + 1);
         c[29] = static_cast<std::uint8_t>(c[29] + 1);
     },
     EsitoLettura::Formato},
    {"dimensione originale enorme",
     [](Bytes& c, std::uint32_t) {
         c[28 + 14] = 0x7F;
         c[29] = static_cast<std::uint8_t>(c[29] + 0x7F);
     },
     EsitoLettura::Dimensioni},
    {"metodo sconosciuto",
     [](Bytes& c, std::uint32_t) {
         // Turning '5' into '7' raises the header sum by 2, which the next line adds to the
         // checksum.
         c[28 + 5] = '7';
         c[29] = static_cast<std::uint8_t>(c[29] + 2);
     },
     EsitoLettura::Formato},
    {"troncato nei dati", [](Bytes& c, std::uint32_t p) { c.resize(55 + p / 2); }, EsitoLettura::Dimensioni},
    {"troncato nell'intestazione", [](Bytes& c, std::uint32_t) { c.resize(40); }, EsitoLettura::Dimensioni},
    {"senza coda", [](Bytes& c, std::uint32_t p) { c.resize(55 + p + 1); }, EsitoLettura::Dimensioni},
};

TEST_F(ContenitoreCNDF, ContenitoriDanneggiatiRifiutati) {
    auto cartella = CartellaTemporanea();
    auto c = ImpacchettaCNDF(Piano());
    std::uint32_t packed = Leggi32(c, 28 + 7);
    Bytes vecchio(64, 0x42);
    for (const auto& d : Danni) {
        SCOPED_TRACE(d.nome);
        // Damage goes into a fresh copy each time; otherwise faults would pile up and the expected
        // status would no longer belong to one entry.
        auto rotto = c;
        d.applica(rotto, packed);
        try {
            SpacchettaCNDF(rotto);
            ADD_FAILURE() << "accepted";
        } catch (const FileNonValido& rifiuto) {
            EXPECT_EQ(rifiuto.stato, d.stato);
        }
        ScriviFileAtomico(cartella + "/rotto.cndp", rotto);
        ScriviFileAtomico(cartella + "/destinazione.ndp", vecchio);
        // Cleared for each entry, so the count below proves that this one refusal showed exactly
        // one message.
        messaggi.mostrati.clear();
        EXPECT_FALSE(DecomprimiCNDF(cartella + "/rotto.cndp", cartella + "/destinazione.ndp"));
        EXPECT_EQ(LeggiFileIntero(cartella + "/destinazione.ndp"), vecchio);
        EXPECT_EQ(messaggi.mostrati.size(), 1u);
    }
    // Every single-byte change of the chunk is either refused or harmless; none crashes or over-reads.
    for (std::size_t i = 16; i < c.size() - 4; ++i) {
        auto rotto = c;
        // Flipping all eight bits guarantees a changed value at each position. The loop leaves out
        // the 16-byte header and the 4-byte trailer.
        rotto[i] ^= 0xFF;
        try {
            auto p = SpacchettaCNDF(rotto);
            EXPECT_LE(p.size(), MaxDimensioneListaNDF);
        } catch (const FileNonValido&) {
        }
    }
}

} // namespace
