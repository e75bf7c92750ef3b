/*
 * Checks the Echostar 2200 importer with files assembled in memory. FileEchostar writes each table
 * at its fixed offset, and its chained calls return the same object, so a test can state a whole
 * file in a few lines or damage single bytes through Dati(). FileDiEsempio() is the shared valid
 * file; the fixture's Importa() saves the bytes to a temporary file, switches merging on and runs
 * the reader. The tests then compare the global model and the messages shown, both for accepted
 * files and for refused ones.
 */
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/echostar2200/ListaEchostar2200.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An Echostar 2200 file built from the layout: 264,048 bytes and the channel records.
class FileEchostar {
public:
    FileEchostar() : w_(264048) {
        // Byte 0 is skipped because it isn't part of the signature, which is "HANDAN" padded with
        // blanks over bytes 1 to 29.
        w_.Vai(1);
        w_.Testo("HANDAN", 29, ' ');
    }

    // A satellite is spread over two tables: position, motor and name in a 32-byte record from 80,
    // LNB type and switch in a 16-byte record from 262448. Both use the same index s.
    FileEchostar& Satellite(int s, const std::string& nome, std::int16_t posizione, std::int16_t motore = 0,
                            Byte interruttore = 0, Byte tipo = 0) {
        w_.Vai(80 + 32 * static_cast<std::size_t>(s));
        w_.U16BE(static_cast<std::uint16_t>(posizione));
        w_.U16BE(static_cast<std::uint16_t>(motore));
        w_.U8(1);
        w_.Testo(nome, 11);
        w_.Vai(262448 + 16 * static_cast<std::size_t>(s) + 5);
        w_.U8(tipo);
        w_.Vai(262448 + 16 * static_cast<std::size_t>(s) + 15);
        w_.U8(interruttore);
        return *this;
    }
    FileEchostar& Transponder(int t, Byte satellite, std::uint32_t khz, Byte pol = 1, Byte fec = 2,
                              std::uint16_t sr = 27500) {
        w_.Vai(3280 + 16 * static_cast<std::size_t>(t));
        w_.U16BE(sr);
        w_.U16BE(0);
        w_.U32BE(khz);
        w_.U8(pol);
        w_.U8(fec);
        w_.U8(0);
        w_.U8(satellite);
        return *this;
    }
    // Has to run before Transponder(): it sets byte 11, the satellite index, to 0xFF in each of
    // the 1500 slots, and a later Transponder() overwrites it. Left at zero, unused slots would
    // point to satellite 0.
    FileEchostar& SlotVuoti() {
        for (int t = 0; t < 1500; ++t)
            w_.Dati()[3280 + 16 * static_cast<std::size_t>(t) + 11] = 0xFF;
        return *this;
    }
    // Names are 16 characters in steps of 19 bytes. The reader joins name n with name n + 8, so 1
    // and 9 become "Sport - Sport Radio".
    FileEchostar& NomeGruppo(int n, const std::string& nome) {
        w_.Vai(51956 + 19 * static_cast<std::size_t>(n));
        w_.Testo(nome, 16);
        return *this;
    }
    // Appends a 32-byte record and updates the channel count. The PCR is split: low part at byte
    // 8, high part at byte 31, after the name.
    FileEchostar& Canale(std::uint16_t tp, const std::string& nome, Byte flag = 0x10, Byte preferiti = 0,
                         std::uint16_t sid = 1, Byte pcrBasso = 0x1F, Byte pcrAlto = 0x20) {
        const std::size_t p = 65600 + 32 * static_cast<std::size_t>(canali_++);
        w_.Vai(p);
        w_.U16BE(tp);
        w_.U16BE(sid);
        // The top three bits are set on purpose: the reader has to drop them and return 0x100.
        w_.U16BE(0xE000 | 0x100);
        w_.U16BE(0xE000 | 0x101);
        w_.U8(pcrBasso);
        w_.U8(0);
        w_.U8(flag);
        w_.U8(0);
        w_.U8(preferiti);
        w_.U16BE(0);
        w_.Testo(nome, 16);
        w_.U8(pcrAlto);
        return NumCanali(canali_);
    }
    // Canale() calls this with the number of records written, so a test that wants a false count
    // must set it after its last channel.
    FileEchostar& NumCanali(int n) {
        w_.Vai(64);
        w_.U16BE(static_cast<std::uint16_t>(n));
        return *this;
    }
    Bytes& Dati() { return w_.Dati(); }

private:
    ScrittoreByte w_;
    int canali_ = 0;
};

class Echostar2200 : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    bool Importa(const Bytes& b) {
        const auto p = cartella + "/lista.bin";
        ScriviFileAtomico(p, b);
        m().ModalitaUnione = true;
        return ImportaListaEchostar2200(p);
    }
    std::vector<std::string> Nomi() {
        std::vector<std::string> n;
        for (const auto& c : m().TabCanali)
            n.push_back(c.Nome);
        return n;
    }
};

FileEchostar FileDiEsempio() {
    FileEchostar f;
    f.SlotVuoti();
    f.Satellite(0, "Astra", 192).Satellite(3, "Hot Bird  ", 130, 5, 2).Satellite(4, "Telstar", 0, 0, 0x12, 12);
    f.Transponder(0, 0, 11778500).Transponder(7, 3, 11779500, 0, 4).Transponder(9, 4, 3900000, 2, 9);
    f.NomeGruppo(1, "Sport").NomeGruppo(9, "Sport Radio");
    // Flag 0x10 marks a channel in use and 0x04 a locked one. The favourites byte is a bit mask:
    // 0x05 puts "Das Erste" in groups 0 and 2, 0x02 puts the next channel in group 1. The leading
    // 0x05 is dropped from "Rai1".
    f.Canale(0, "Das Erste", 0x10 | 0x04, 0x05).Canale(7, std::string(1, '\x05') + "Rai1", 0x10 | 0x20 | 0x80, 0x02);
    // A name that is just 0x05 is kept as it is, "Spento" lacks 0x10 and is skipped, and the empty
    // name becomes 0xA0. Five records thus give four channels.
    f.Canale(9, "\x05").Canale(0, "Spento", 0x00).Canale(0, "", 0x10, 0, 2, 0xFF, 0xFF);
    return f;
}

} // namespace

TEST_F(Echostar2200, LaListaLetta) {
    ASSERT_TRUE(Importa(FileDiEsempio().Dati()));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Das Erste", "Rai1", "\x05", "\xA0"}));
    EXPECT_EQ(m().NumSatellitiImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumCanaliImportati, 4);
    EXPECT_EQ(m().NumPreferitiImportati, 8);

    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabLNB[0].Switch, 8);
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);
    // Used satellites are packed together: file index 3 becomes slot 1, and the transponder's
    // reference follows it. The trailing blanks of the name are gone.
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Hot Bird");
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 5);
    EXPECT_EQ(m().TabLNB[1].Switch, 13);
    EXPECT_EQ(m().TabLNB[1].SwitchPort, 1);
    EXPECT_EQ(m().TabLNB[2].Switch, 1);
    EXPECT_EQ(m().TabLNB[2].SwitchPort, 0);
    EXPECT_EQ(m().TabLNB[2].Alimentazione, 2);
    EXPECT_EQ(m().TabLNB[2].LNBType, 1);

    const auto& t = m().TabTransponder;
    EXPECT_EQ(t[0].Frequenza, 11778); // halves go to the even neighbour
    EXPECT_EQ(t[1].Frequenza, 11780);
    // The file's polarization 1 and FEC 2 give 0x31, and 0 with 4 gives 0x50. Polarization 2 with
    // FEC 9 ends up as 0x00.
    EXPECT_EQ(t[0].PolModFec, 0x31);
    EXPECT_EQ(t[1].PolModFec, 0x50);
    EXPECT_EQ(t[2].PolModFec, 0x00);
    EXPECT_EQ(t[0].NID, -1);
    EXPECT_EQ(t[1].IndiceSatellite, 1);

    const auto& c = m().TabCanali;
    EXPECT_EQ(c[0].Flag, FlagBloccato);
    // The high part counts 128 each: 0x20 * 128 + 0x1F = 4127.
    EXPECT_EQ(c[0].PCR, 4127);
    EXPECT_EQ(c[0].VPid[0], 0x100);
    EXPECT_EQ(c[0].APid[0], 0x101);
    EXPECT_EQ(c[0].PMT, -1);
    EXPECT_EQ(c[1].Flag, FlagRadio | FlagCodificato);
    // 255 * 128 + 255 = 32895, which wraps to -32641 in the signed 16-bit field.
    EXPECT_EQ(c[3].PCR, static_cast<std::int16_t>(32895 - 65536));

    ASSERT_EQ(m().NumPreferiti(), 8);
    EXPECT_EQ(m().TabPreferiti[1].Nome, "Sport - Sport Radio");
    // Groups are created even without names; two empty names leave the bare separator.
    EXPECT_EQ(m().TabPreferiti[0].Nome, " - ");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0}));
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(m().TabPreferiti[2].IndiciCanali, (std::vector<std::int16_t>{0}));
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Echostar2200, LaFirmaDecide) {
    auto f = FileDiEsempio();
    f.Dati()[29] = 'x';
    EXPECT_FALSE(Importa(f.Dati()));
    auto g = FileDiEsempio();
    g.Dati()[0] = 0x77; // byte 0 may hold anything
    EXPECT_TRUE(Importa(g.Dati()));
}

TEST_F(Echostar2200, FileCortiEConteggiOltreLoSpazioSonoRifiutati) {
    m().TabTransponder.push_back(TransponderDiProva(10700));
    m().TabCanali.push_back(CanaleDiProva("Resta", 1));
    m().ListaAperta = true;
    RiempiTutteLeViste();
    auto corto = FileDiEsempio().Dati();
    // One byte less than the fixed size of 264048 is enough for a refusal.
    corto.resize(264047);
    EXPECT_FALSE(Importa(corto));
    auto f = FileDiEsempio();
    // From 65600 to the second satellite table at 262448 there is room for 6151 records of 32
    // bytes, so 6152 is the first count that doesn't fit.
    f.NumCanali(6152);
    EXPECT_FALSE(Importa(f.Dati()));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Resta"}));
    EXPECT_EQ(m().NumTransponder(), 1);
}

TEST_F(Echostar2200, SatellitiOltreIl64EsimoERiferimentiNonRisoltiSonoScartati) {
    FileEchostar f;
    f.SlotVuoti();
    for (int s = 0; s < 70; ++s)
        f.Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(10 + s));
    // Satellite 0 resolves. Index 69 is written but lies past the 64 the list holds, 80 was not
    // written, and 120 lies beyond the 100 satellite records.
    f.Transponder(0, 0, 11000000)
        .Transponder(1, 69, 11100000)
        .Transponder(2, 80, 11200000)
        .Transponder(3, 120, 11300000);
    // Transponder 1 was itself dropped, 4 is an empty slot and 1600 is past the 1500 slots, so
    // just the first channel survives.
    f.Canale(0, "Buono").Canale(1, "Su 70").Canale(4, "Slot vuoto").Canale(1600, "Oltre");
    ASSERT_TRUE(Importa(f.Dati()));
    EXPECT_EQ(ContaSatelliti(), 64);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Buono"}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // Six satellites past the 64th, three transponders (satellite 70, unused 81, 121), three channels.
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(6 + 3 + 3));
}

TEST_F(Echostar2200, CanaleCorrenteEUnione) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(10700));
    for (int i = 0; i < 10; ++i) {
        l.TabCanali.push_back(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i)));
        l.TabCanali.Scrivi(l.TabCanali.size() - 1).IdCanale = l.NuovoIdCanale();
    }
    l.ListaAperta = true;
    RiempiTutteLeViste();
    // Row 10 is the last channel, so the imported ones start at index 10 and the favourites must
    // refer to that shifted index.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(10));
    ASSERT_TRUE(Importa(FileDiEsempio().Dati()));
    EXPECT_EQ(l.TabCanali[10].Nome, "Das Erste");
    EXPECT_EQ(l.TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{10}));
    // With the duplicate check every channel matches: no group is created anew, nothing is added.
    ControllaCanaliDoppi = true;
    ASSERT_TRUE(Importa(FileDiEsempio().Dati()));
    // 10 channels of its own and 4 from the first import.
    EXPECT_EQ(l.NumCanali(), 14);
    EXPECT_EQ(l.NumPreferitiImportati, 0);
}
