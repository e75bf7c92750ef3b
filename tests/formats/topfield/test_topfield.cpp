/*
 * Checks the import of TopField files, which have a fixed size and keep each table at a fixed
 * offset. FileTopField writes records into a buffer of that size through chained calls and keeps
 * the counts in step; the fixture saves the bytes and imports them in merge mode into the shared
 * model. The tests look at decoded fields, refusal on a wrong tag, version or size, merging with
 * duplicate checking, and records dropped because a count or an index goes too far.
 */
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/topfield/ListaTopField.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A TopField file built from the layout: 297,830 bytes, tag and version, tables at their offsets.
class FileTopField {
public:
    FileTopField() : w_(297830) {
        w_.Testo("TopSatFile", 10);
        w_.U8(102);
    }

    // Slots of 1416 bytes start at offset 14, and 70 of them end at 99134, where the TV table
    // begins. The low LNB frequency is shifted left by two to leave room for two option bits, so
    // the default is 9750 * 4 + 1 = 39001.
    FileTopField& Satellite(int s, const std::string& nome, std::uint16_t posizione, std::uint16_t flag = 1,
                            std::uint16_t basso = (9750 << 2) | 1, std::uint16_t alto = 10600, bool motore = false,
                            Byte posizioneMotore = 0) {
        const std::size_t p = 14 + 1416 * static_cast<std::size_t>(s);
        w_.Vai(p + 2);
        w_.Testo(nome, 16);
        w_.U16LE(flag);
        w_.U16LE(basso);
        w_.U16LE(alto);
        w_.U16LE(motore ? 1 : 0);
        w_.Vai(p + 1402);
        w_.U8(posizioneMotore);
        w_.Vai(p + 1412);
        w_.U16LE(posizione);
        return *this;
    }
    FileTopField& Transponder(int s, std::uint16_t frequenza, Byte pol = 1, std::uint16_t sr = 27500,
                              std::uint16_t tid = 1) {
        const std::size_t p = 14 + 1416 * static_cast<std::size_t>(s);
        // The transponder count at the start of the slot is read back from the buffer, so it needs
        // no separate counter and can differ for each satellite.
        const LettoreByte r(w_.Dati());
        const int j = r.U16LEAt(p);
        w_.Vai(p);
        w_.U16LE(static_cast<std::uint16_t>(j + 1));
        // Entries of 8 bytes start at 42; after 170 of them comes offset 1402, the motor position,
        // so a further one would overwrite it.
        w_.Vai(p + 42 + 8 * static_cast<std::size_t>(j));
        w_.U8(0);
        w_.U8(pol);
        w_.U16LE(frequenza);
        w_.U16LE(sr);
        w_.U16LE(tid);
        return *this;
    }
    FileTopField& TV(std::uint16_t sat, Byte tp, const std::string& nome, Byte flag = 0, std::uint16_t sid = 1) {
        // The old value of tv_ picks the record and the increased one is then stored as the count:
        // the first call fills record 0 and writes 1.
        Servizio(99134 + 40 * static_cast<std::size_t>(tv_++), false, sat, tp, nome, flag, sid);
        Conta(297826, tv_);
        return *this;
    }
    FileTopField& Radio(std::uint16_t sat, Byte tp, const std::string& nome, Byte flag = 0, std::uint16_t sid = 2) {
        Servizio(239134 + 38 * static_cast<std::size_t>(radio_++), true, sat, tp, nome, flag, sid);
        Conta(297828, radio_);
        return *this;
    }
    // Entries: (service index, 0 for TV or 1 for radio).
    FileTopField& Preferito(const std::string& nome, const std::vector<std::pair<std::uint16_t, Byte>>& voci) {
        const std::size_t p = 296134 + 164 * static_cast<std::size_t>(preferiti_++);
        w_.Vai(p);
        w_.Testo(nome, 12);
        for (std::size_t k = 0; k < voci.size(); ++k) {
            // A group keeps its entries in two parallel arrays: 50 two-byte indices from offset 12
            // and 50 type bytes from offset 112, then the number of entries at 162. More than 50
            // entries would run from one array into the next.
            w_.Vai(p + 12 + 2 * k);
            w_.U16LE(voci[k].first);
            w_.Vai(p + 112 + k);
            w_.U8(voci[k].second);
        }
        w_.Vai(p + 162);
        w_.U8(static_cast<Byte>(voci.size()));
        w_.Vai(297787);
        w_.U8(static_cast<Byte>(preferiti_));
        return *this;
    }
    // Also called directly by tests, after the records are in place, to store a count that does
    // not match them.
    FileTopField& Conta(std::size_t offset, int n) {
        w_.Vai(offset);
        w_.U16LE(static_cast<std::uint16_t>(n));
        return *this;
    }
    FileTopField& Byte_(std::size_t offset, Byte b) {
        w_.Dati()[offset] = b;
        return *this;
    }
    const Bytes& Dati() const { return w_.Dati(); }

private:
    void Servizio(std::size_t p, bool radio, std::uint16_t sat, Byte tp, const std::string& nome, Byte flag,
                  std::uint16_t sid) {
        w_.Vai(p);
        w_.U16LE(sat);
        w_.U8(tp);
        w_.U8(flag);
        w_.U16LE(sid);
        w_.U16LE(100);   // PMT
        w_.U16LE(0x101); // PCR
        // A radio record has no video PID, so its audio PID and name lie two bytes earlier and the
        // record is 38 bytes long instead of 40.
        if (!radio) w_.U16LE(0x101);
        w_.U16LE(0x102);
        w_.Testo(nome, 24);
    }

    ScrittoreByte w_;
    int tv_ = 0, radio_ = 0, preferiti_ = 0;
};

class TopField : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    bool Importa(const Bytes& b) {
        const auto p = cartella + "/lista.std";
        ScriviFileAtomico(p, b);
        m().ModalitaUnione = true;
        return ImportaListaTopField(p);
    }
    std::vector<std::string> Nomi() {
        std::vector<std::string> n;
        for (const auto& c : m().TabCanali)
            n.push_back(c.Nome);
        return n;
    }
};

FileTopField FileDiEsempio() {
    FileTopField f;
    f.Satellite(0, "Astra 19.2E  ", 192).Transponder(0, 11778).Transponder(0, 12110, 0, 22000, 5);
    // Slot 1 is left unused, so Hot Bird in slot 2 becomes satellite 1 in the model.
    f.Satellite(2, "Hot Bird", 130, 1 | 2 | 8, (10750 << 2) | 2, 0, true, 7).Transponder(2, 11034);
    f.TV(0, 0, "Das Erste").TV(0, 0, "ZDF", 0x50, 28006).TV(2, 0, std::string(1, '\x05') + "Rai 1").TV(0, 1, "");
    f.Radio(0, 1, "Bayern 3").Radio(0, 0, "");
    f.Preferito("Film  ", {{1, 0}, {0, 1}, {1, 0}}).Preferito("Vuoto", {});
    return f;
}

} // namespace

TEST_F(TopField, IlFileDiEsempioHaLaDimensioneDelFormato) {
    EXPECT_EQ(FileDiEsempio().Dati().size(), 297830u);
}

TEST_F(TopField, LaListaLetta) {
    ASSERT_TRUE(Importa(FileDiEsempio().Dati()));
    // Radio channels follow the TV ones. Trailing spaces and a leading 0x05 byte are gone, and an
    // empty name becomes a non-breaking space for TV but a plain space for radio.
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Das Erste", "ZDF", "Rai 1", "\xA0", "Bayern 3", " "}));
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumCanaliImportati, 6);
    EXPECT_EQ(m().NumPreferitiImportati, 2);

    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 19.2E");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 0);
    EXPECT_EQ(m().TabLNB[0].Switch, 1);
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);
    EXPECT_EQ(m().TabLNB[0].Alimentazione, 3);
    EXPECT_EQ(m().TabLNB[0].SwitchPort, 0);
    // Hot Bird: 12 V output, 22 kHz tone, a single 10750 LNB, motor at position 7, port 2.
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 7);
    EXPECT_EQ(m().TabLNB[1].Switch, 5);
    EXPECT_EQ(m().TabLNB[1].Alimentazione, 3 | 8 | 4);
    EXPECT_EQ(m().TabLNB[1].LNBType, 6);
    EXPECT_EQ(m().TabLNB[1].LNBFreqL, 10750);
    EXPECT_EQ(m().TabLNB[1].SwitchPort, 1);

    const auto& t = m().TabTransponder;
    EXPECT_EQ(t[0].Frequenza, 11778);
    EXPECT_EQ(t[0].PolModFec, 1);
    EXPECT_EQ(t[1].PolModFec, 0);
    EXPECT_EQ(t[1].SymbolRate, 22000);
    EXPECT_EQ(t[1].TID, 5);
    EXPECT_EQ(t[1].NID, -1);
    EXPECT_EQ(t[2].IndiceSatellite, 1);

    const auto& c = m().TabCanali;
    EXPECT_EQ(c[0].IndiceTransponder, c[1].IndiceTransponder); // two services, one transponder
    EXPECT_EQ(c[1].Flag, FlagSalta | FlagCodificato);
    EXPECT_EQ(c[1].SID, 28006);
    EXPECT_EQ(c[0].PMT, 100);
    EXPECT_EQ(c[0].PCR, 0x101);
    EXPECT_EQ(c[0].VPid[0], 0x101);
    EXPECT_EQ(c[0].APid[0], 0x102);
    EXPECT_EQ(c[4].Flag, FlagRadio);
    EXPECT_EQ(c[4].NumVPid, 0);
    EXPECT_EQ(c[4].APid[0], 0x102);
    EXPECT_EQ(c[4].IndiceTransponder, 1);

    ASSERT_EQ(m().NumPreferiti(), 2);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Film");
    // TV 1 is channel 1, and radio 0 comes after the four TV channels as channel 4. The repeated
    // TV 1 is taken only once.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 4}));
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
}

TEST_F(TopField, TagEVersioneDecidono) {
    // The versions on both sides of 102 are refused.
    for (Byte versione : {Byte{101}, Byte{103}}) {
        auto f = FileDiEsempio();
        f.Byte_(10, versione);
        EXPECT_FALSE(Importa(f.Dati())) << int(versione);
    }
    auto f = FileDiEsempio();
    f.Byte_(0, 't');
    EXPECT_FALSE(Importa(f.Dati()));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(ContaSatelliti(), 0);
}

TEST_F(TopField, UnFileCortoERifiutatoELaListaResta) {
    m().TabTransponder.push_back(TransponderDiProva(10700));
    m().TabCanali.push_back(CanaleDiProva("Resta", 1));
    m().ListaAperta = true;
    RiempiTutteLeViste();
    auto d = FileDiEsempio().Dati();
    // One byte short is enough for refusal, and the channel and transponder already in the list
    // must survive it.
    d.resize(297829);
    EXPECT_FALSE(Importa(d));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Resta"}));
    EXPECT_EQ(m().NumTransponder(), 1);
}

TEST_F(TopField, NomiELNB) {
    FileTopField f;
    f.Satellite(0, "A", 100, 1, (9750 << 2) | 1, 11000).Transponder(0, 11000);
    f.Satellite(1, "B", 200, 0x10, (9750 << 2) | 1, 10750).Transponder(1, 11000);
    f.Satellite(2, "C", 300, 0x14, 5150 << 2, 0).Transponder(2, 4000);
    f.TV(0, 0, "\x05").TV(0, 0, std::string(1, '\x05') + "Rete  ");
    ASSERT_TRUE(Importa(f.Dati()));
    // 9750/11000 is no standard pair, so type 0x40 keeps both frequencies; 9750/10750 in the next
    // slot has a type of its own, 0x42.
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x40);
    EXPECT_EQ(m().TabLNB[0].LNBFreqL, 9750);
    EXPECT_EQ(m().TabLNB[0].LNBFreqH, 11000);
    EXPECT_EQ(m().TabLNB[0].Alimentazione, 3);
    EXPECT_EQ(m().TabLNB[1].LNBType, 0x42);
    EXPECT_EQ(m().TabLNB[1].SwitchPort, 3);
    EXPECT_EQ(m().TabLNB[1].Alimentazione, 0);
    EXPECT_EQ(m().TabLNB[2].LNBType, 1);
    EXPECT_EQ(m().TabLNB[2].SwitchPort, 0); // 20: port code 1, DiSEqC port 0
    // A name made of nothing but the 0x05 byte is kept, while in the next channel the same byte is
    // dropped as a prefix.
    EXPECT_EQ(m().TabCanali[0].Nome, "\x05");
    EXPECT_EQ(m().TabCanali[1].Nome, "Rete");
}

TEST_F(TopField, UnireNonCreaGruppiSenzaCanaliNuoviEIPreferitiPuntanoAiCanaliGiusti) {
    ControllaCanaliDoppi = true;
    ASSERT_TRUE(Importa(FileDiEsempio().Dati()));
    m().ListaAperta = true;
    // Lives to the end of the test, so it covers both later imports. Row 6 is the last one, which
    // puts a new channel at index 6.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(m().NumCanali()));
    ASSERT_TRUE(Importa(FileDiEsempio().Dati()));
    EXPECT_EQ(m().NumCanali(), 6);
    EXPECT_EQ(m().NumPreferiti(), 2);
    // Every channel was matched with an existing one, so no group is created again.
    EXPECT_EQ(m().NumPreferitiImportati, 0);

    // A new channel after the last one, and a favourite entry for a channel that matched an existing one.
    auto f = FileDiEsempio();
    f.TV(0, 0, "Nuovo", 0, 999).Preferito("Altro", {{4, 0}, {0, 0}});
    ASSERT_TRUE(Importa(f.Dati()));
    EXPECT_EQ(m().NumCanali(), 7);
    EXPECT_EQ(m().TabCanali[6].Nome, "Nuovo");
    ASSERT_EQ(m().NumPreferiti(), 3);
    // TV index 4 is the new channel, now at 6, and TV index 0 leads to the existing channel 0 it
    // was matched with.
    EXPECT_EQ(m().TabPreferiti[2].IndiciCanali, (std::vector<std::int16_t>{6, 0}));
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 4}));
}

TEST_F(TopField, ConteggiOltreLaCapacitaEIndiciFuoriTabellaSonoScartati) {
    auto f = FileDiEsempio();
    // Satellite 70 is one past the last slot; entry 2 is one past the two of satellite 0;
    // satellite 2 has only one entry.
    f.TV(70, 0, "Satellite 70").TV(0, 2, "Entrata 2 di 2").TV(2, 169, "Entrata 169 di 1");
    f.Preferito("Rotto", {{40, 0}, {0, 0}, {9, 1}});
    ASSERT_TRUE(Importa(f.Dati()));
    EXPECT_EQ(m().NumCanali(), 6);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The three channels above, plus TV 40 and radio 9 in the group, which has one valid entry
    // left.
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(5));

    // Counts past the tables stop at their capacity.
    SvuotaLista();
    RiempiTutteLeViste();
    messaggi.mostrati.clear();
    auto g = FileDiEsempio();
    // One more than each table holds: 1500 radio records and 170 transponders in a slot. Each
    // excess adds one to the dropped records, so two are reported.
    g.Conta(297828, 1501).Conta(14, 171);
    ASSERT_TRUE(Importa(g.Dati()));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The radio records past the two in use name satellite 0, entry 0: 1500 channels in all, plus four TV.
    EXPECT_EQ(m().NumCanali(), 4 + 1500);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(2));
}
