/*
 * Checks the DVB2000 list exporter and importer against 64-byte big-endian records. Record()
 * builds such records field by field from a RecordDiProva whose defaults form a valid TV channel,
 * so an import test changes just the fields it is about and passes the bytes through a temporary
 * file. Export tests go the other way: they fill the shared model, often with ListaDiEsempio(),
 * refresh the views, export, and look at bytes at fixed offsets. Both directions work on the same
 * global model, so a round trip copies the list before emptying it and reading the file back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "exchange/TabellaFormati.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formatcore/SlotInUso.h"
#include "formats/dvb2000/ListaDVB2000.h"
#include "formats/dvb2000/RecordDVB2000.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The defaults describe the first transponder of ListaDiEsempio (11778, 27500, TID 1093, NID 1),
// so a default record merged into that list finds its transponder there instead of adding one.
struct RecordDiProva {
    std::string tag = "DVSO";
    std::uint16_t sid = 28006, pmt = 100, freq = 11778, sr = 27500;
    Byte fec = 4, pol = 0;
    std::uint16_t video = 0x1FF, audio = 0x200, pcr = 0x1FF, ac3 = 0;
    Byte tipo = 1;
    std::uint16_t teletext = 0, tid = 1093, nid = 1;
    std::string nome = "Das Erste";
    Byte codifica = 0, blocco = 0;
};

// The order of the writes fixes the offsets: SID 4, PMT 6, frequency 8, symbol rate 10, FEC 12,
// polarization 14, video 16, audio 18, PCR 20, AC3 22, service type 27, teletext 28, TID 30, name
// 32, scrambling 56, lock 58, NID 62. The export tests index files by these numbers, so moving a
// write here breaks their agreement.
Bytes Record(const RecordDiProva& d) {
    ScrittoreByte w(64);
    w.Testo(d.tag, 4);
    w.U16BE(d.sid);
    w.U16BE(d.pmt);
    w.U16BE(d.freq);
    w.U16BE(d.sr);
    w.U8(d.fec);
    w.U8(30);
    w.U8(d.pol);
    w.U8(0);
    w.U16BE(d.video);
    w.U16BE(d.audio);
    w.U16BE(d.pcr);
    w.U16BE(d.ac3);
    w.U16BE(0);
    w.U8(0);
    w.U8(d.tipo);
    w.U16BE(d.teletext);
    w.U16BE(d.tid);
    w.Testo(d.nome, 24);
    w.U8(d.codifica);
    w.U8(0);
    w.U8(d.blocco);
    // Filler for bytes 59 to 61, which puts the NID in the last two bytes of the record.
    w.Riempi(3);
    w.U16BE(d.nid);
    return w.Dati();
}

Bytes Unisci(std::initializer_list<Bytes> parti) {
    Bytes b;
    for (const auto& p : parti)
        b.insert(b.end(), p.begin(), p.end());
    return b;
}

class DVB2000 : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    // Returns the path because the importer takes a file, not a buffer. The default name is
    // reused, so a second call in one test replaces the first file.
    std::string Scrivi(const Bytes& b, const std::string& nome = "lista.dvb") {
        const auto p = cartella + "/" + nome;
        ScriviFileAtomico(p, b);
        return p;
    }
    bool Importa(const Bytes& b) { return ImportaListaDVB2000(Scrivi(b)); }
    std::string Nome(int i) { return m().TabCanali[i].Nome; }
};

// A list on Astra 19.2E: one horizontal 3/4 transponder with an AC3 channel and a radio channel, a vertical one
// with a locked channel, a terrestrial one with a channel that never goes out.
void ListaDiEsempio() {
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[0], "Astra");
    l.TabSatelliti[0].Gradi = 192;
    l.TabLNB[0].SwitchPort = 0x21;
    l.TabLNB[0].Alimentazione = 0x0B;
    // PolModFec keeps the FEC in its high nibble and the polarization in the low one: 0x31 is 3/4
    // horizontal, 0x40 below is 5/6 vertical.
    auto h = TransponderDiProva(11778, 0, 0x31);
    h.TID = 1093;
    h.NID = 1;
    l.TabTransponder.push_back(h);
    auto v = TransponderDiProva(12110, 0, 0x40);
    v.SymbolRate = 22000;
    v.TID = 5;
    v.NID = 133;
    l.TabTransponder.push_back(v);
    l.TabTransponder.push_back(TransponderDiProva(698, SatelliteTerrestre, 0));

    auto a = CanaleDiProva("Das Erste HD", 28106, 0);
    a.PMT = 5100;
    a.PCR = 5101;
    a.NumVPid = 1;
    a.TipoVPid = {2};
    a.VPid = {5101};
    a.NumAPid = 2;
    a.LinguaAPid = {255, 255};
    // PidAC3 is combined with the PID to mark the track as AC3. The export splits the two tracks:
    // 5102 goes to the audio field and the bare 5106 to the AC3 field.
    a.APid = {5102, static_cast<std::int16_t>(PidAC3 | 5106)};
    a.NumTPid = 1;
    a.TipoTPid = {255};
    a.TPid = {5104};
    a.CAS = CodIrdeto;
    a.Flag = FlagCodificato;
    l.TabCanali.push_back(a);
    auto r = CanaleDiProva("Bayern 3", 28006, 0);
    r.PMT = 300;
    r.PCR = 301;
    r.NumVPid = 0;
    r.NumAPid = 1;
    r.LinguaAPid = {255};
    r.APid = {301};
    r.Flag = FlagRadio;
    l.TabCanali.push_back(r);
    auto b = CanaleDiProva("Sky Cinema", 10, 1);
    b.PMT = 33;
    b.PCR = 34;
    b.NumVPid = 1;
    b.TipoVPid = {255};
    b.VPid = {34};
    b.NumAPid = 1;
    b.LinguaAPid = {255};
    b.APid = {35};
    b.Flag = FlagBloccato;
    l.TabCanali.push_back(b);
    // Index 2 is the terrestrial transponder, so this channel counts in the list but yields no
    // record.
    l.TabCanali.push_back(CanaleDiProva("Terra", 1, 2));
    // Comes after the tables are complete, because the tests select channels by their row in the
    // views.
    RiempiTutteLeViste();
}

} // namespace

// Compares the first record whole with one built by Record(), then the other two by offset: the
// radio record starts at 64, the locked channel's at 128.
TEST_F(DVB2000, IlRecordScrittoHaIlTracciatoDelFormato) {
    ListaDiEsempio();
    const auto p = cartella + "/uscita.dvb";
    ASSERT_TRUE(EsportaListaDVB2000(p, false));
    const auto dati = LeggiFileIntero(p);
    ASSERT_EQ(dati.size(), 3u * 64); // the terrestrial channel never goes out
    RecordDiProva atteso;
    atteso.sid = 28106;
    atteso.pmt = 5100;
    atteso.fec = 4; // 3/4
    atteso.pol = 0; // horizontal
    atteso.video = 5101;
    atteso.audio = 5102;
    atteso.pcr = 5101;
    atteso.ac3 = 5106;
    atteso.teletext = 5104;
    atteso.nome = "Das Erste HD";
    // 0x80 is the scrambled bit; the remaining 0x02 is also present in the unscrambled radio
    // record checked below.
    atteso.codifica = 0x82;
    auto primo = Record(atteso);
    primo[15] = 0x21; // the slot's switch ports
    primo[26] = 0x10; // the slot's LNB has its 12 V output
    EXPECT_EQ(Bytes(dati.begin(), dati.begin() + 64), primo);
    // The radio channel: service type 2, no video, no AC3 left over from the record before.
    const LettoreByte r(dati);
    EXPECT_EQ(r.U8At(64 + 27), 2);
    EXPECT_EQ(r.U16BEAt(64 + 16), 0);
    EXPECT_EQ(r.U16BEAt(64 + 22), 0);
    EXPECT_EQ(r.U8At(64 + 56), 0x02);
    // The locked channel on the vertical 5/6 transponder.
    EXPECT_EQ(r.U8At(128 + 12), 6);
    EXPECT_EQ(r.U8At(128 + 14), 1);
    EXPECT_EQ(r.U8At(128 + 58), 1);
    EXPECT_EQ(r.U16BEAt(128 + 62), 133);
}

// The name field is bytes 32 to 55. The 30-character name fills it to the end, so no terminating
// NUL follows it; "Cinque" takes 6 bytes and leaves 18 NULs.
TEST_F(DVB2000, IlNomeScrittoETagliatoA24CaratteriOCompletatoDaNUL) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(11000));
    l.TabCanali.push_back(CanaleDiProva("Un nome di trenta caratteri!!!", 1));
    l.TabCanali.push_back(CanaleDiProva("Cinque", 2));
    RiempiTutteLeViste();
    const auto p = cartella + "/nomi.dvb";
    ASSERT_TRUE(EsportaListaDVB2000(p, false));
    const auto dati = LeggiFileIntero(p);
    EXPECT_EQ(std::string(dati.begin() + 32, dati.begin() + 56), "Un nome di trenta caratt");
    EXPECT_EQ(std::string(dati.begin() + 64 + 32, dati.begin() + 64 + 56),
              std::string("Cinque") + std::string(18, '\0'));
}

TEST_F(DVB2000, SoloICanaliSelezionatiEUnaListaTerrestreDaUnFileVuoto) {
    ListaDiEsempio();
    // View rows count from one: row 3 is channel index 2, "Sky Cinema".
    viste.SelezionaRiga(Vista::Canali, 3, true);
    const auto p = cartella + "/sel.dvb";
    ASSERT_TRUE(EsportaListaDVB2000(p, true));
    const auto dati = LeggiFileIntero(p);
    ASSERT_EQ(dati.size(), 64u);
    EXPECT_EQ(std::string(dati.begin() + 32, dati.begin() + 42), "Sky Cinema");

    // Without clearing row 3 first, "Sky Cinema" would still be selected and the file would not be
    // empty.
    viste.DeselezionaTutto(Vista::Canali);
    viste.SelezionaRiga(Vista::Canali, 4, true);
    ASSERT_TRUE(EsportaListaDVB2000(p, true));
    // A selection that leaves nothing to write still succeeds, and it replaces the 64 bytes of the
    // export before it.
    EXPECT_TRUE(LeggiFileIntero(p).empty());
}

TEST_F(DVB2000, UnaScritturaFallitaLasciaIlVecchioFile) {
    ListaDiEsempio();
    const auto p = cartella + "/cartella.dvb";
    // A directory with the target's name makes the write fail whatever the user's permissions are.
    std::filesystem::create_directory(p);
    EXPECT_FALSE(EsportaListaDVB2000(p, false));
    EXPECT_TRUE(std::filesystem::is_directory(p));
    // The warning of the terrestrial channel and of the satellite position the format leaves out, then the
    // runtime-error message.
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1, .canali = 1, .posizioni = 1})));
}

TEST_F(DVB2000, EsportaEReimportaDannoLaStessaLista) {
    ListaDiEsempio();
    const auto p = cartella + "/giro.dvb";
    ASSERT_TRUE(EsportaListaDVB2000(p, false));
    // A copy, not a reference: the model itself is emptied next. The copy still holds the
    // terrestrial transponder and "Terra", which is why the loops below stop at 2 transponders and
    // 3 channels.
    const auto prima = m();
    SvuotaLista();
    RiempiTutteLeViste();
    m().ModalitaUnione = true;
    ASSERT_TRUE(ImportaListaDVB2000(p));

    EXPECT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 2);
    // The format has no satellite or favourite records; their counts read -1, not 0.
    EXPECT_EQ(m().NumSatellitiImportati, -1);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
    for (int t = 0; t < 2; ++t) {
        const auto& a = prima.TabTransponder[t];
        const auto& b = m().TabTransponder[t];
        EXPECT_EQ(b.Frequenza, a.Frequenza);
        EXPECT_EQ(b.SymbolRate, a.SymbolRate);
        EXPECT_EQ(b.PolModFec, a.PolModFec);
        EXPECT_EQ(b.TID, a.TID);
        EXPECT_EQ(b.NID, a.NID);
        // The record has a single network field, so the reader fills both NID and ONID from it;
        // the expected value is therefore a.NID.
        EXPECT_EQ(b.ONID, a.NID);
        EXPECT_EQ(b.IndiceSatellite, 0);
    }
    for (int c = 0; c < 3; ++c) {
        const auto& a = prima.TabCanali[c];
        const auto& b = m().TabCanali[c];
        EXPECT_EQ(b.Nome, a.Nome);
        EXPECT_EQ(b.SID, a.SID);
        EXPECT_EQ(b.PMT, a.PMT);
        EXPECT_EQ(b.PCR, a.PCR);
        EXPECT_EQ(b.IndiceTransponder, a.IndiceTransponder);
        // The mask keeps the comparison to the three flags that the record carries and the example
        // list sets.
        EXPECT_EQ(b.Flag & (FlagRadio | FlagBloccato | FlagCodificato), a.Flag);
        EXPECT_EQ(b.APid[0], a.APid[0]);
        EXPECT_EQ(b.NumTPid, a.NumTPid);
    }
    EXPECT_EQ(m().TabCanali[0].NumAPid, 2);
    EXPECT_EQ(m().TabCanali[0].APid[1], PidAC3 | 5106);
    EXPECT_EQ(m().TabCanali[0].VPid[0], 5101);
    EXPECT_EQ(m().TabCanali[0].TPid[0], 5104);
    EXPECT_EQ(m().TabCanali[1].NumAPid, 1);
    EXPECT_TRUE(m().FlagModificata);
}

// Polarization has two codes in the file, so circular ones fall back to linear: left circular is
// written as 0 (horizontal), right circular as 1 (vertical). FEC 9/10 has no code and is written
// as 0, which reads back as Auto. The export followed by an import thus turns 0x93 into 0x01 and
// 0x02 into 0x00.
TEST_F(DVB2000, CodiciFecEPolarizzazioneCheIlFormatoNonHa) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(11000, 0, 0x93)); // 9/10, left circular
    l.TabTransponder.push_back(TransponderDiProva(11100, 0, 0x02)); // right circular
    l.TabCanali.push_back(CanaleDiProva("A", 1, 0));
    l.TabCanali.push_back(CanaleDiProva("B", 2, 1));
    RiempiTutteLeViste();
    const auto p = cartella + "/fec.dvb";
    ASSERT_TRUE(EsportaListaDVB2000(p, false));
    const auto dati = LeggiFileIntero(p);
    EXPECT_EQ(dati[12], 0);
    EXPECT_EQ(dati[14], 0);
    EXPECT_EQ(dati[64 + 14], 1);
    SvuotaLista();
    RiempiTutteLeViste();
    ASSERT_TRUE(ImportaListaDVB2000(p));
    EXPECT_EQ(m().TabTransponder[0].PolModFec, 0x01); // Auto, horizontal
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x00); // vertical
}

// A record with a foreign tag or a service type other than 1 or 2 is skipped without a message.
// The import still returns true, reports counts of 0 and marks the list as modified.
TEST_F(DVB2000, RecordNonValidiNonAggiungonoNulla) {
    RecordDiProva altroTag;
    altroTag.tag = "DVSX";
    RecordDiProva tipo0;
    tipo0.tipo = 0;
    RecordDiProva tipo3;
    tipo3.tipo = 3;
    ASSERT_TRUE(Importa(Unisci({Record(altroTag), Record(tipo0), Record(tipo3)})));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(DVB2000, UnFileTroncatoDentroUnRecordERifiutatoELaListaResta) {
    ListaDiEsempio();
    const auto prima = m();
    auto dati = Unisci({Record({}), Record({})});
    // 104 bytes are one whole record and 40 bytes of a second. The good first record isn't
    // imported either: the file is refused as a whole.
    dati.resize(64 + 40);
    EXPECT_FALSE(Importa(dati));
    EXPECT_EQ(m().TabCanali, prima.TabCanali);
    EXPECT_EQ(m().TabTransponder, prima.TabTransponder);
    EXPECT_FALSE(ImportaListaDVB2000(cartella + "/manca.dvb"));
    EXPECT_EQ(m().TabCanali, prima.TabCanali);
}

// With no satellite selected the transponder goes to slot 0, which stays unnamed at 0.0. Otherwise
// it goes to the selected slot: row 6 of the satellite view is slot 5.
TEST_F(DVB2000, ICanaliVannoSulloSlot0OSulSatelliteSelezionato) {
    ASSERT_TRUE(Importa(Record({})));
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(m().TabSatelliti[0].LenNome, 0);
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 0);

    SvuotaLista();
    ImpostaNome(m().TabSatelliti[5], "Hot Bird");
    m().TabSatelliti[5].Gradi = 130;
    m().ListaAperta = m().ModalitaUnione = true;
    RiempiTutteLeViste();
    viste.SelezionaRiga(Vista::Satelliti, 6, true);
    ASSERT_TRUE(Importa(Record({})));
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 5);
}

TEST_F(DVB2000, CampiDelCanaleLetto) {
    RecordDiProva ac3;
    ac3.ac3 = 0x222;
    ac3.teletext = 0x300;
    ac3.codifica = 0x80;
    // A lock byte other than 1 still locks the channel, although the export writes 1.
    ac3.blocco = 7;
    RecordDiProva sid0;
    // SID 0 makes the reader set FlagSalta. The record also keeps the default video PID, so the
    // channel is a radio by its type and yet has one video PID.
    sid0.sid = 0;
    sid0.tipo = 2;
    sid0.freq = 11779; // within 2 MHz of the first: the same transponder
    ASSERT_TRUE(Importa(Unisci({Record(ac3), Record(sid0)})));
    ASSERT_EQ(m().NumCanali(), 2);
    const auto& a = m().TabCanali[0];
    EXPECT_EQ(a.NumAPid, 2);
    EXPECT_EQ(a.APid, (std::vector<std::int16_t>{0x200, PidAC3 | 0x222}));
    EXPECT_EQ(a.LinguaAPid, (std::vector<Byte>{255, 255}));
    EXPECT_EQ(a.NumTPid, 1);
    EXPECT_EQ(a.TPid[0], 0x300);
    EXPECT_EQ(a.Flag, FlagCodificato | FlagBloccato);
    // The test sets no record field for these three; they are the values an imported channel gets
    // by itself.
    EXPECT_EQ(a.ExtraNDF, -1);
    EXPECT_EQ(a.VEcm, -1);
    EXPECT_EQ(a.Volume, 100);
    const auto& b = m().TabCanali[1];
    EXPECT_EQ(b.NumAPid, 1);
    EXPECT_EQ(b.NumTPid, 0);
    EXPECT_EQ(b.Flag, FlagRadio | FlagSalta);
    EXPECT_EQ(b.NumVPid, 1);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].GMTError, INT32_MIN);
}

TEST_F(DVB2000, RegoleDelNome) {
    struct Caso {
        // The raw name field, 24 bytes in each case, so Record() neither pads nor cuts it.
        std::string campo;
        // The name after import. 0xA0, the Windows-1252 no-break space, stands for a missing name.
        std::string atteso;
    } casi[] = {
        {std::string(24, ' '), "\xA0"},
        {"ABC" + std::string(21, '\0'), "ABC"},
        {"Nome pieno fino in fondo", "Nome pieno fino in fondo"},
        {"Spazi finali" + std::string(12, ' '), "Spazi finali"},
        // A NUL ends the name: the blanks before it stay.
        {"Blank e NUL  " + std::string(11, '\0'), "Blank e NUL  "},
        // A field that starts with NUL holds no name, whatever follows the NUL.
        {std::string(1, '\0') + "resti  " + std::string(16, '\0'), "\xA0"},
    };
    Bytes dati;
    for (const auto& c : casi) {
        RecordDiProva d;
        d.nome = c.campo;
        // The index comes from the element's address within casi, giving 11000, 11010 up to 11050.
        // Steps of 10 MHz exceed the 2 MHz tolerance, so these records, which share one SID, each
        // get their own transponder.
        d.freq = static_cast<std::uint16_t>(11000 + 10 * (&c - casi));
        const auto r = Record(d);
        dati.insert(dati.end(), r.begin(), r.end());
    }
    ASSERT_TRUE(Importa(dati));
    for (std::size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(Nome(static_cast<int>(i)), casi[i].atteso) << i;
}

TEST_F(DVB2000, INuoviCanaliEntranoAlCanaleCorrenteODopoLUltimo) {
    ListaDiEsempio();
    m().ListaAperta = m().ModalitaUnione = true;
    RecordDiProva n;
    n.nome = "Nuovo";
    n.sid = 999;
    {
        // The inner block ends the life of this insertion point before the next one is created. On
        // the last row the new channel goes after it, at index 4.
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(4)); // the last channel
        ASSERT_TRUE(Importa(Record(n)));
    }
    EXPECT_EQ(Nome(4), "Nuovo");
    // On any row before the last, the new channel takes that row's place: row 2 is index 1, and
    // "Bayern 3" moves from 1 to 2.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(2));
    n.nome = "Secondo";
    ASSERT_TRUE(Importa(Record(n)));
    EXPECT_EQ(Nome(1), "Secondo");
    EXPECT_EQ(Nome(2), "Bayern 3");
    // Merging found the file's transponder among the list's own.
    EXPECT_EQ(m().NumTransponder(), 3);
}

// Imported into an empty list without a selected satellite, the channels sit on an unnamed slot at 0.0: a slot that
// holds transponders is in use, and the text lists write every channel on it.
TEST_F(DVB2000, LoSlotSenzaNomeDeiCanaliImportatiEUsatoDalleListeDiTesto) {
    // The radio keeps the default frequency and shares the first record's transponder; the third
    // record, at 12000, adds a second one to the same slot.
    RecordDiProva radio;
    radio.tipo = 2;
    radio.sid = 28007;
    RecordDiProva altro;
    altro.sid = 28008;
    altro.freq = 12000;
    ASSERT_TRUE(Importa(Unisci({Record({}), Record(radio), Record(altro)})));
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_TRUE(SlotInUso(0));
    for (std::int16_t codice : {LISTA_COSHIP2500, LISTA_IOTRONIC7121}) {
        const auto p = cartella + "/lista.txt";
        ASSERT_TRUE(FormatoDi(codice)->esporta->scrivi(p, false)) << codice;
        const auto dati = LeggiFileIntero(p);
        std::istringstream testo(std::string(dati.begin(), dati.end()));
        int servizi = 0;
        for (std::string riga; std::getline(testo, riga);) {
            // A service line is recognised by its first non-blank character, 'v' or 'r', so
            // indentation doesn't matter. Two TV channels and a radio make 3.
            const auto inizio = riga.find_first_not_of(' ');
            if (inizio != std::string::npos && (riga[inizio] == 'v' || riga[inizio] == 'r')) ++servizi;
        }
        EXPECT_EQ(servizi, 3) << codice;
        EXPECT_TRUE(messaggi.mostrati.empty()) << codice;
    }
}
