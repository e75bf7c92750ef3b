/*
 * Checks the TeleSystem export at byte level and by reading the result back. ListaDiEsempio fills
 * the shared model, the fixture exports it to a file and loads the bytes, and Trova walks the
 * section counts to find where each table starts, so that the tests can read fields at fixed
 * offsets from there. Other cases cover exporting only the selected channels, an empty list, the
 * limit of 4000 channels, and a failed write that must leave the old target alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTeleSystemDiProva.h"
#include "formats/telesystem/FormatoTeleSystem.h"
#include "formats/telesystem/ListaTeleSystem.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

namespace {

class ScritturaTeleSystem : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    std::string percorso = cartella + "/uscita.bin";
    Bytes Esporta(bool solo = false) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns Bytes.
        EXPECT_TRUE(EsportaListaTeleSystem(percorso, solo));
        return LeggiFileIntero(percorso);
    }
};

// Where the records of each section start in a written file.
struct Sezioni {
    // These offsets point at the data, just past the 16-byte section header. A header field is
    // therefore reached by going back: offset - 16 + 8 is the stated record size and offset - 16 +
    // 12 the count.
    std::size_t satelliti, carrier, servizi, ordine, userBox;
    int numSatelliti, numCarrier, numServizi;
};

Sezioni Trova(const Bytes& d) {
    const LettoreByte r(d);
    Sezioni s{};
    // File header, LNB section header and the eight LNB records of 12 bytes, which are there
    // whatever the list holds: 128 bytes. From here on p stands on a section header.
    std::size_t p = 16 + 16 + 8 * 12;
    s.numSatelliti = r.U16LEAt(p + 12);
    s.satelliti = p + 16;
    // The step is the real record length of 28, not the 40 stated in the section header; using the
    // stated size would miss every later section.
    p = s.satelliti + 28 * s.numSatelliti;
    s.numCarrier = r.U16LEAt(p + 12);
    s.carrier = p + 16;
    p = s.carrier + 36 * s.numCarrier;
    s.numServizi = r.U16LEAt(p + 12);
    s.servizi = p + 16;
    p = s.servizi + 32 * s.numServizi;
    s.ordine = p + 16;
    // Two bytes for each order entry, then the 16 bytes of the UserBox section header.
    s.userBox = s.ordine + 2 * r.U16LEAt(p + 12) + 16;
    return s;
}

// Hot Bird 13.0E (USALS, motor 3, DiSEqC 1.0 port 2) with two transponders; a second slot at 5.0W without a name
// and with a single 10600 LNB; a terrestrial transponder; four channels in an order that mixes the transponders.
void ListaDiEsempio() {
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[2], "Hot Bird");
    l.TabSatelliti[2].Gradi = 130;
    l.TabSatelliti[2].DiSEqCID = 3;
    l.TabLNB[2].Switch = 8 | 1;
    l.TabLNB[2].SwitchPort = 2;
    l.TabSatelliti[5].Gradi = 3550;
    l.TabLNB[5].LNBType = 5;
    auto a = TransponderDiProva(11034, 2, 0x21); // horizontal 2/3
    ImpostaNome(a, "Un nome di oltre venti caratteri");
    l.TabTransponder.push_back(a);
    l.TabTransponder.push_back(TransponderDiProva(11747, 5, 0x60)); // vertical 8/9
    l.TabTransponder.push_back(TransponderDiProva(698, SatelliteTerrestre, 0));
    auto b = TransponderDiProva(12000, 2, 0x53); // left circular 7/8
    // The signed 16-bit field cannot hold 40000, so it is stored as -25536; the export has to turn
    // it back into 40000.
    b.SymbolRate = static_cast<std::int16_t>(40000 - 65536);
    l.TabTransponder.push_back(b);

    auto c0 = CanaleDiProva("Rai 1", 3401, 0);
    c0.NumVPid = 1;
    c0.VPid = {512};
    c0.NumAPid = 1;
    c0.APid = {650};
    c0.PCR = 512;
    l.TabCanali.push_back(c0);
    auto c1 = CanaleDiProva("Radio senza audio", 5, 1);
    c1.Flag = FlagRadio;
    l.TabCanali.push_back(c1);
    l.TabCanali.push_back(CanaleDiProva("Terrestre", 1, 2));
    auto c3 = CanaleDiProva("Sky con CAS", 9, 0);
    // A CAS without FlagCodificato: the export must mark the channel as scrambled from the CAS
    // alone.
    c3.CAS = CodNDS;
    c3.Flag = FlagNonAggNome;
    l.TabCanali.push_back(c3);
    auto c4 = CanaleDiProva("Diciannove caratter", 10, 3);
    c4.Flag = FlagCodificato;
    l.TabCanali.push_back(c4);
    // Six groups, more than the export carries. Channel 0 goes into groups 0, 2 and 5, and channel
    // 4 into group 3, so the masks come out as 0x5 and 0x8 with group 5 lost.
    for (int g = 0; g < 6; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "G" + std::to_string(g));
        l.TabPreferiti.push_back(p);
    }
    RiempiTutteLeViste();
    AggiungiCanaleAPreferito(0, 0);
    AggiungiCanaleAPreferito(2, 0);
    AggiungiCanaleAPreferito(5, 0);
    AggiungiCanaleAPreferito(3, 4);
}

} // namespace

TEST_F(ScritturaTeleSystem, IlFileScrittoHaIlTracciatoDelFormato) {
    ListaDiEsempio();
    const auto d = Esporta();
    const LettoreByte r(d);
    const Bytes header{'S', 'B', 0xFF, 0xFF, 4, 0, 0, 0, 'S', 'S', 'S', 255, 6, 0, 0xFF, 0xFF};
    EXPECT_EQ(Bytes(d.begin(), d.begin() + 16), header);
    const Bytes sezioneLNB{'l', 'n', 'b', 0, 0, 0, 0, 0, 12, 0, 0xFF, 0xFF, 8, 0, 0xFF, 0xFF};
    EXPECT_EQ(Bytes(d.begin() + 16, d.begin() + 32), sezioneLNB);
    EXPECT_EQ(r.U32LEAt(32 + 12), 0xFFF0C09Cu);
    // Byte 32 + 5 * 12 + 4 is the first oscillator frequency of LNB record 5.
    EXPECT_EQ(r.U32LEAt(32 + 5 * 12 + 4), 5150u);
    const auto s = Trova(d);
    EXPECT_EQ(s.numSatelliti, 2);
    EXPECT_EQ(s.numCarrier, 3);
    EXPECT_EQ(s.numServizi, 4);
    EXPECT_EQ(r.U16LEAt(s.satelliti - 16 + 8), 40); // the size the receiver states
    EXPECT_EQ(d.size(), s.userBox + 236);
    EXPECT_EQ(Bytes(d.begin() + static_cast<std::ptrdiff_t>(s.userBox), d.end()),
              Bytes(telesystem::BloccoUserBox.begin(), telesystem::BloccoUserBox.end()));
    EXPECT_EQ(r.U16LEAt(s.userBox - 16 + 8), 196);
    EXPECT_EQ(r.U16LEAt(s.userBox - 16 + 12), 1);

    // Hot Bird: carriers 0 and 1, motor 3, LNB record 2, 13.0E.
    const auto sat0 = s.satelliti;
    EXPECT_EQ(r.U16LEAt(sat0), 0);
    EXPECT_EQ(r.U16LEAt(sat0 + 2), 2);
    EXPECT_EQ(r.U8At(sat0 + 4), 3);
    // LNB record 2, stored as 2 * 2 + 1.
    EXPECT_EQ(r.U8At(sat0 + 5), 5);
    // 13.0E is 130 tenths, doubled to 260; an even value means east.
    EXPECT_EQ(r.U16LEAt(sat0 + 6), 0xE000 | 260);
    // The nameless slot at 5.0W: its own name, no motor, the single-LNB record.
    const auto sat1 = s.satelliti + 28;
    // Carriers of one satellite lie together, so this one starts after the two of Hot Bird.
    EXPECT_EQ(r.U16LEAt(sat1), 2);
    EXPECT_EQ(r.U8At(sat1 + 4), 0);
    EXPECT_EQ(r.U8At(sat1 + 5), 11);
    // 5.0W is 3550 in the model: 3600 - 3550 = 50, and 50 * 2 + 1 = 101 = 0x65, where the odd bit
    // means west.
    EXPECT_EQ(r.U16LEAt(sat1 + 6), 0xE065);
    // The number in the made-up name is the position among the written satellites, second here,
    // and not the slot, which is index 5.
    EXPECT_EQ(std::string(d.begin() + static_cast<std::ptrdiff_t>(sat1 + 8),
                          d.begin() + static_cast<std::ptrdiff_t>(sat1 + 28)),
              std::string("Satellite_02") + std::string(8, '\0'));

    // Carriers: slot order, then table order; services grouped by carrier.
    const auto c0 = s.carrier, c1 = s.carrier + 36, c2 = s.carrier + 72;
    EXPECT_EQ(r.U32LEAt(c0 + 32), 11034u);
    EXPECT_EQ(r.U16LEAt(c0 + 4), 0);
    EXPECT_EQ(r.U16LEAt(c0 + 6), 2);
    EXPECT_EQ(r.U16LEAt(c0 + 9), 0xFC00 | (2 << 6) | (0 << 2));
    EXPECT_EQ(r.U8At(c0 + 11), 255);
    // Names are cut to 19 characters so that the 20-byte field still ends with a NUL.
    EXPECT_EQ(
        std::string(d.begin() + static_cast<std::ptrdiff_t>(c0 + 12), d.begin() + static_cast<std::ptrdiff_t>(c0 + 32)),
        std::string("Un nome di oltre ve") + '\0');
    EXPECT_EQ(r.U32LEAt(c1 + 32), 12000u);
    // Read back as an unsigned 32-bit value, so the negative number in the model must not be
    // sign-extended.
    EXPECT_EQ(r.U32LEAt(c1), 40000u);
    EXPECT_EQ(r.U16LEAt(c1 + 4), 2);
    EXPECT_EQ(r.U16LEAt(c1 + 6), 1);
    EXPECT_EQ(r.U16LEAt(c1 + 9), 0xFC00 | (5 << 6) | (2 << 2));
    EXPECT_EQ(r.U8At(c2 + 8), 1);
    // Services are numbered through the whole file: two on the first carrier and one on the second
    // make this one start at 3.
    EXPECT_EQ(r.U16LEAt(c2 + 4), 3);
    // The model's 8/9 has no code in the format and is written as 0; polarisation code 1 is
    // vertical.
    EXPECT_EQ(r.U16LEAt(c2 + 9), 0xFC00 | (0 << 6) | (1 << 2));

    // Services: Rai 1, Sky con CAS (carrier 0), Diciannove (carrier 1), Radio (carrier 2).
    const auto v0 = s.servizi, v1 = v0 + 32, v2 = v0 + 64, v3 = v0 + 96;
    EXPECT_EQ(r.U16LEAt(v0), 0);
    EXPECT_EQ(r.U16LEAt(v0 + 2), 0x8000 | 512);
    EXPECT_EQ(r.U32LEAt(v0 + 4), 0x5u); // groups 1 and 3; the sixth is not written
    EXPECT_EQ(r.U32LEAt(v0 + 28), 0x10000000u | (512u << 14) | 650u);
    // 0x2000 fills the PID field when the channel has no video, and 0x4000 goes with scrambling.
    EXPECT_EQ(r.U16LEAt(v1 + 2), 0x8000 | 0x4000 | 0x2000);
    EXPECT_EQ(r.U32LEAt(v1 + 28), 0x08002000u); // scrambled by its CAS although not flagged
    EXPECT_EQ(
        std::string(d.begin() + static_cast<std::ptrdiff_t>(v2 + 8), d.begin() + static_cast<std::ptrdiff_t>(v2 + 28)),
        std::string("Diciannove caratter") + '\0');
    EXPECT_EQ(r.U32LEAt(v2 + 4), 0x8u);
    EXPECT_EQ(r.U16LEAt(v3), 2);
    // No PCR and no audio: 0x2000 << 14 is 0x08000000, plus 0x2000 in the low bits. 0x10000000
    // says not scrambled and 0x40000000 says radio.
    EXPECT_EQ(r.U32LEAt(v3 + 28), 0x08002000u | 0x10000000u | 0x40000000u);
    // The order section gives the services back in list order, without the terrestrial channel.
    EXPECT_EQ(r.U16LEAt(s.ordine - 16 + 12), 4);
    // List order is Rai 1, Radio, Sky, Diciannove, while the records are grouped by carrier as Rai
    // 1, Sky, Diciannove, Radio. Hence 0, 3, 1, 2.
    EXPECT_EQ(r.U16LEAt(s.ordine), 0);
    EXPECT_EQ(r.U16LEAt(s.ordine + 2), 3);
    EXPECT_EQ(r.U16LEAt(s.ordine + 4), 1);
    EXPECT_EQ(r.U16LEAt(s.ordine + 6), 2);
}

TEST_F(ScritturaTeleSystem, SoloSelezionatiLimitaIServiziNonSatellitiETransponder) {
    ListaDiEsempio();
    // Rows count from 1, so row 4 is the channel at index 3, Sky con CAS, on the first carrier.
    viste.SelezionaRiga(Vista::Canali, 4, true);
    const auto d = Esporta(true);
    const LettoreByte r(d);
    const auto s = Trova(d);
    EXPECT_EQ(s.numSatelliti, 2);
    EXPECT_EQ(s.numCarrier, 3);
    EXPECT_EQ(s.numServizi, 1);
    EXPECT_EQ(r.U16LEAt(s.carrier + 6), 1);
    EXPECT_EQ(r.U16LEAt(s.carrier + 36 + 6), 0);
    // A carrier left without services still gets the running service number, here 1, with a count
    // of 0.
    EXPECT_EQ(r.U16LEAt(s.carrier + 72 + 4), 1);
}

TEST_F(ScritturaTeleSystem, UnaListaVuotaDaUnFileValidoConConteggiZero) {
    const auto d = Esporta();
    const auto s = Trova(d);
    EXPECT_EQ(s.numSatelliti, 0);
    EXPECT_EQ(s.numCarrier, 0);
    EXPECT_EQ(s.numServizi, 0);
    // File header, LNB section with its eight records, four bare section headers where satellites,
    // carriers, services and order would be, then the UserBox section: 444 bytes.
    EXPECT_EQ(d.size(), 16u + 16 + 96 + 4 * 16 + 16 + 236);
    ASSERT_TRUE(ImportaListaTeleSystem(percorso));
    EXPECT_EQ(m().NumCanali(), 0);
}

TEST_F(ScritturaTeleSystem, OltreQuattromilaCanaliIlFileVecchioResta) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(11000));
    // Exactly 4000 channels are still accepted; the one added later makes 4001, which is refused.
    for (int i = 0; i < 4000; ++i)
        l.TabCanali.push_back(CanaleDiProva("C", static_cast<std::int16_t>(i)));
    RiempiTutteLeViste();
    // The marker text shows whether the export touched the target: the first call must replace it,
    // the refused one must leave it as it is.
    ScriviFileAtomico(percorso, std::string("vecchio"));
    EXPECT_TRUE(EsportaListaTeleSystem(percorso, false));
    EXPECT_EQ(Trova(LeggiFileIntero(percorso)).numServizi, 4000);

    ScriviFileAtomico(percorso, std::string("vecchio"));
    l.TabCanali.push_back(CanaleDiProva("C", 4001));
    RiempiTutteLeViste();
    EXPECT_FALSE(EsportaListaTeleSystem(percorso, false));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The message table holds code page 1252 text while the shown message is UTF-8, so the
    // expected text is converted before comparing.
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[45] + " (4000)"));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    const auto vecchio = LeggiFileIntero(percorso);
    EXPECT_EQ(std::string(vecchio.begin(), vecchio.end()), "vecchio");

    // 4001 selected channels count too.
    for (int i = 1; i <= 4001; ++i)
        viste.SelezionaRiga(Vista::Canali, i, true);
    EXPECT_FALSE(EsportaListaTeleSystem(percorso, true));
}

TEST_F(ScritturaTeleSystem, UnaScritturaFallitaLasciaIlVecchioFile) {
    ListaDiEsempio();
    // A directory with the target's name makes the write fail without relying on file permissions.
    std::filesystem::create_directory(percorso);
    EXPECT_FALSE(EsportaListaTeleSystem(percorso, false));
    EXPECT_TRUE(std::filesystem::is_directory(percorso));
}

TEST_F(ScritturaTeleSystem, EsportaEReimportaDannoLaStessaLista) {
    ListaDiEsempio();
    // The sample's 8/9 would be written as code 0 and could not come back, so the comparison of
    // PolModFec below needs a FEC that survives.
    m().TabTransponder.Scrivi(1).PolModFec = 0x40; // 5/6: a FEC the format holds
    // A full copy, taken after the change above and before the list is emptied, because the import
    // fills the same model again.
    const auto prima = m();
    Esporta();
    SvuotaLista();
    RiempiTutteLeViste();
    m().ModalitaUnione = true;
    ASSERT_TRUE(ImportaListaTeleSystem(percorso));

    EXPECT_EQ(m().TabSatelliti[0].Nome, "Hot Bird");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 130);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 3);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Satellite_02");
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3550);
    ASSERT_EQ(m().NumTransponder(), 3);
    // Transponders come back by slot: Hot Bird's two, then the 5.0W one.
    const int ordine[] = {0, 3, 1};
    for (int t = 0; t < 3; ++t) {
        const auto& a = prima.TabTransponder[ordine[t]];
        const auto& b = m().TabTransponder[t];
        EXPECT_EQ(b.Frequenza, a.Frequenza) << t;
        EXPECT_EQ(b.SymbolRate, a.SymbolRate) << t;
        EXPECT_EQ(b.PolModFec, a.PolModFec) << t;
        EXPECT_EQ(b.Nome, a.Nome.substr(0, 19)) << t;
    }
    // Index 2 is the terrestrial channel, which is not exported; the later ones move up by one.
    const int canali[] = {0, 1, 3, 4};
    ASSERT_EQ(m().NumCanali(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& a = prima.TabCanali[canali[i]];
        const auto& b = m().TabCanali[i];
        EXPECT_EQ(b.Nome, a.Nome.substr(0, 19)) << i;
        EXPECT_EQ(b.VPid[0], a.NumVPid ? a.VPid[0] : 0) << i;
        EXPECT_EQ(b.APid[0], a.NumAPid ? a.APid[0] : 0) << i;
        EXPECT_EQ(b.PCR, a.PCR) << i;
        EXPECT_EQ(b.Flag & FlagRadio, a.Flag & FlagRadio) << i;
        // A channel with only a CAS comes back with the flag set, so the expected value is flag or
        // CAS.
        EXPECT_EQ(!!(b.Flag & FlagCodificato), (a.Flag & FlagCodificato) || a.CAS) << i;
    }
    ASSERT_EQ(m().NumPreferiti(), 4);
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0}));
    EXPECT_EQ(m().TabPreferiti[2].IndiciCanali, (std::vector<std::int16_t>{0}));
    // Channel 4 of the original list, now at index 3.
    EXPECT_EQ(m().TabPreferiti[3].IndiciCanali, (std::vector<std::int16_t>{3}));
}
