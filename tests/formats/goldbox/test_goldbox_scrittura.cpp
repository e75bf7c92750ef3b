/*
 * Exports small channel lists as GoldBox files of types 103 to 108 and checks sizes, record bytes,
 * refusals and messages. A test fills the current list, calls RiempiTutteLeViste, exports to a
 * path in a temporary folder and reads fields back at an offset from Blocco plus the 68 bytes of
 * the block's header. Where a refusal must spare an existing file, the test first writes "vecchio"
 * there and compares it afterwards. The template tests also put an entry in the program's folder
 * and must take it away before an assertion can end the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "FileGoldBoxDiProva.h"
#include "exchange/EsportaLista.h"
#include "formats/goldbox/ListaGoldBox.h"
#include "formats/goldbox/RecordGoldBox.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/DialoghiScriptati.h"
#include "support/FileParticolari.h"
#include "support/ModelloDiProva.h"

namespace {

// Bytes of one unit without its head. Pioneer-Philips files are plain runs of such units; in
// Strong files 8 more bytes stand before each unit that Blocco can address.
constexpr std::size_t Unita = 65536;

class ScritturaGoldBox : public ModelloPulito {
protected:
    // Must stay declared before percorso, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    std::string cartella = CartellaTemporanea();
    std::string percorso = cartella + "/uscita.bin";
    // Exports the current list and returns the whole file; solo limits the export to the selected
    // channels. A failed export is reported by an EXPECT, so the test still goes on and reads
    // whatever is at percorso. Tests that expect a refusal call EsportaListaGoldBox themselves.
    Bytes Esporta(std::int16_t tipo, bool solo = false) {
        EXPECT_TRUE(EsportaListaGoldBox(percorso, solo, tipo));
        return LeggiFileIntero(percorso);
    }
    // A Strong 8100 template beside the program that cannot be read, in each way: esporta, a write of the Strong
    // 8100 1999 list, tells it in one message that names the template, and leaves the old file as it was.
    void ModelloIlleggibileDetto(const std::function<void()>& esporta) {
        const std::string modello = CartellaProgramma() + "/STRONG8100_4091.bin";
        for (const ModoIlleggibile& modo : ModiIlleggibili) {
            SCOPED_TRACE(modo.come);
            // The old file and the message list start afresh for each mode, so the count of one
            // message and the comparison with "vecchio" belong to this pass alone.
            ScriviFileAtomico(percorso, std::string("vecchio"));
            messaggi.mostrati.clear();
            modo.crea(modello);
            SenzaPrivilegi(esporta);
            // Removed before the first ASSERT, since a failed ASSERT returns from this function at
            // once and would leave the template for the tests that follow.
            std::filesystem::remove(modello);
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_EQ(messaggi.mostrati[0].testo, MessaggioModelloIlleggibile(modello, modo.errore));
            const auto vecchio = LeggiFileIntero(percorso);
            EXPECT_TRUE(std::string(vecchio.begin(), vecchio.end()) == "vecchio") << "the old file was replaced";
        }
    }
};

// Astra 19.2E (DiSEqC 1.0 port 3, motor 4) with two transponders, Hot Bird 13.0E with one, a terrestrial one;
// channels on each, one locked and skipped, one in groups 1 and 3, and a placeholder.
void ListaDiEsempio() {
    // The order of insertion fixes the numbers the tests expect. The terrestrial transponder,
    // index 1, is left out of the file, so indexes 0, 2 and 3 become transponder numbers 1, 2 and
    // 3. The indexes given to the channels assume that the list was empty on entry.
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[0], "Astra 19.2 Est");
    l.TabSatelliti[0].Gradi = 192;
    l.TabSatelliti[0].DiSEqCID = 4;
    l.TabLNB[0].Switch = 1 | 4;
    // SwitchPort counts from 0, so 2 is port 3; the files hold it either as 3 or as 2 shifted left
    // by three bits.
    l.TabLNB[0].SwitchPort = 2;
    ImpostaNome(l.TabSatelliti[3], "Hot Bird");
    l.TabSatelliti[3].Gradi = 130;
    auto a = TransponderDiProva(11778, 0, 0x31); // H 3/4
    a.TID = 1093;
    a.NID = 1;
    l.TabTransponder.push_back(a);
    auto t = TransponderDiProva(698, SatelliteTerrestre, 0);
    l.TabTransponder.push_back(t);
    auto b = TransponderDiProva(12603, 0, 0x52); // R 7/8, high band
    b.SymbolRate = 22000;
    b.Spectrum = 1;
    l.TabTransponder.push_back(b);
    auto c = TransponderDiProva(10971, 3, 0x20); // V 2/3
    // One more than the rate of the first transponder, to show that such near rates share a single
    // entry of the symbol rate table.
    c.SymbolRate = 27501;
    l.TabTransponder.push_back(c);

    auto uno = CanaleDiProva("Das Erste HD con un nome lungo", 28106, 0);
    uno.NumVPid = 1;
    uno.VPid = {5101};
    uno.NumAPid = 1;
    // The AC3 mark is kept in the same 16 bits as the PID, and the export must take it off: the
    // record holds plain 5102.
    uno.APid = {static_cast<std::int16_t>(PidAC3 | 5102)};
    uno.PCR = 5101;
    uno.VEcm = -1;
    uno.AEcm = -1;
    uno.Flag = FlagBloccato | FlagSalta;
    uno.CAS = CodVia;
    l.TabCanali.push_back(uno);
    l.TabCanali.push_back(CanaleDiProva("Terra", 1, 1));
    auto due = CanaleDiProva("Radio", static_cast<std::int16_t>(-1), 2);
    due.CAS = CodNagra | CodSeca;
    l.TabCanali.push_back(due);
    auto segnaposto = CanaleDiProva("\xA0", 0, 3);
    l.TabCanali.push_back(segnaposto);
    auto tre = CanaleDiProva("Rai 1", 3401, 3);
    tre.CAS = CodConax;
    l.TabCanali.push_back(tre);
    for (const char* n : {"Uno", "Due", "Tre"}) {
        DatiPreferito p;
        ImpostaNome(p, n);
        l.TabPreferiti.push_back(p);
    }
    RiempiTutteLeViste();
    // Group and channel both count from 0: channel 4 is Rai 1, and groups 0 and 2 are the groups 1
    // and 3 of the checks, bits 0x01 and 0x04.
    AggiungiCanaleAPreferito(0, 4);
    AggiungiCanaleAPreferito(2, 4);
}

// The unit of block number b (0 = lead) and the offset of its block.
std::size_t Blocco(bool strong, int b) {
    // In a Strong file the heads of the earlier units and of the block's own unit come before it:
    // block 1 is at 65544 + 8 = 65552, against 65536 in a file without heads.
    return static_cast<std::size_t>(b) * (Unita + (strong ? 8 : 0)) + (strong ? 8 : 0);
}

// Reads the three letters at offset 32 of the block header. The file must reach at least blocco +
// 35, which is not checked here; the callers check or rely on the size.
std::string Tag(const Bytes& d, std::size_t blocco) {
    return std::string(d.begin() + static_cast<std::ptrdiff_t>(blocco + 32),
                       d.begin() + static_cast<std::ptrdiff_t>(blocco + 35));
}

} // namespace

// The sizes follow from units and heads. Type 107 is seven units with a head, 7 * 65544 = 458808,
// and 8 closing bytes: 458816. Type 104 has four such units, 262176 bytes, then 131072 more and
// the 8 closing bytes: 393256. Type 103 is six bare units, 6 * 65536, although only four tagged
// blocks follow its lead.
TEST_F(ScritturaGoldBox, DimensioniEOrdineDeiBlocchiDelleSeiVarianti) {
    ListaDiEsempio();
    struct Caso {
        std::int16_t tipo;
        std::size_t dimensione;
        std::vector<std::string> blocchi; // after the lead area
        std::vector<Byte> codici;         // unit heads of a Strong file, the lead's first
    } casi[] = {
        {103, 393216, {"EMU", "TCS", "TPT", "TSR"}, {}},
        {104, 393256, {"TCS", "TPT", "TSR"}, {0x1F, 0xCA, 0xCE, 0xC9}},
        {105, 393256, {"TCS", "TPT", "TSR"}, {0x0A, 0x13, 0x0F, 0x10}},
        {106, 524288, {"EMU", "TCN", "TCS", "TPT", "TSR"}, {}},
        {107, 458816, {"TCN", "TCS", "TPT", "TSR", "TPA"}, {0x1F, 0xCB, 0xCA, 0xCE, 0xC9, 0xCC, 0x1F}},
        {108, 393272, {"TCN", "TCS", "TPT", "TSR", "TPA"}, {0x0A, 0x11, 0x13, 0x0F, 0x10, 0x12}},
    };
    for (const auto& c : casi) {
        const auto d = Esporta(c.tipo);
        // An empty codici stands for a Pioneer-Philips type, so a new Strong case needs its unit
        // codes listed, or its blocks would be looked for at the wrong offsets.
        const bool strong = !c.codici.empty();
        // Fatal on purpose: the reads below use offsets that lie outside a shorter file.
        ASSERT_EQ(d.size(), c.dimensione) << c.tipo;
        for (std::size_t b = 0; b < c.blocchi.size(); ++b)
            EXPECT_EQ(Tag(d, Blocco(strong, static_cast<int>(b + 1))), c.blocchi[b]) << c.tipo << " " << b;
        for (std::size_t u = 0; u < c.codici.size(); ++u) {
            const auto testa = u * (Unita + 8);
            // The fifth byte of a head tells the receiver family, 0xB4 for types 105 and 108 and
            // 0xBF for 104 and 107; the sixth is the code of the unit.
            const Byte modello = c.tipo == 105 || c.tipo == 108 ? 0xB4 : 0xBF;
            EXPECT_EQ(Bytes(d.begin() + static_cast<std::ptrdiff_t>(testa),
                            d.begin() + static_cast<std::ptrdiff_t>(testa + 8)),
                      (Bytes{0xBA, 0xFE, 0xCE, 0xDE, modello, c.codici[u], 0, 0}))
                << c.tipo << " " << u;
        }
        if (strong) {
            EXPECT_EQ(Bytes(d.end() - 8, d.end()), (Bytes{0xFE, 0xFE, 0xD0, 0xD0, 0, 0, 0, 0})) << c.tipo;
        }
    }
}

TEST_F(ScritturaGoldBox, IntestazioniDeiBlocchi) {
    ListaDiEsempio();
    auto d = Esporta(104);
    std::size_t b = Blocco(true, 1);
    // A Strong header is big-endian. Its last field is the size of the data, 1999 channels * 30
    // bytes = 59970 or 0xEA42, and the field at 42 is 24 more, 59994 or 0xEA5A. Both state the
    // full table, not the few channels of the example.
    Bytes attesa(68, 0);
    attesa[1] = 32;
    attesa[32] = 'T';
    attesa[33] = 'C';
    attesa[34] = 'S';
    attesa[42] = 0xEA;
    attesa[43] = 0x5A;
    attesa[47] = 1;
    attesa[48] = 'T';
    attesa[49] = 'C';
    attesa[50] = 'S';
    attesa[63] = 24;
    attesa[66] = 0xEA;
    attesa[67] = 0x42; // 59970
    EXPECT_EQ(Bytes(d.begin() + static_cast<std::ptrdiff_t>(b), d.begin() + static_cast<std::ptrdiff_t>(b + 68)),
              attesa);

    // Pioneer-Philips headers are little-endian; the EMU block states 4096 bytes.
    d = Esporta(106);
    const LettoreByte r(d);
    b = Blocco(false, 1);
    EXPECT_EQ(r.U16LEAt(b), 32);
    EXPECT_EQ(Tag(d, b), "EMU");
    EXPECT_EQ(r.U16LEAt(b + 42), 4120);
    EXPECT_EQ(r.U32LEAt(b + 44), 1u);
    EXPECT_EQ(r.U32LEAt(b + 60), 24u);
    EXPECT_EQ(r.U32LEAt(b + 64), 4096u);
    // Block 2 is the table of names: 4091 * 16 = 65456 bytes, and 24 more gives 65480, which is
    // 0xFFC8. It nearly fills the unit, as 68 + 65456 = 65524 of 65536.
    EXPECT_EQ(r.U16LEAt(Blocco(false, 2) + 42), 0xFFC8);
    EXPECT_EQ(r.U32LEAt(Blocco(false, 2) + 64), 65456u);
    // 510 transponder entries of 12 bytes. The symbol rate block below has a count of 4 bytes and
    // 256 rates of 4 bytes, 1028 in all.
    EXPECT_EQ(r.U32LEAt(Blocco(false, 4) + 64), 6120u);
    EXPECT_EQ(r.U32LEAt(Blocco(false, 5) + 64), 1028u);
    // The lead area of a Pioneer-Philips file is zero bytes.
    EXPECT_TRUE(std::all_of(d.begin(), d.begin() + Unita, [](Byte x) { return x == 0; }));
}

TEST_F(ScritturaGoldBox, RecordDiCanaliTransponderESymbolRate) {
    ListaDiEsempio();
    // Keeps the placeholder as a record of its own, so Rai 1 is the fourth record, at 3 * 30 = 90.
    // With the setting off it would be the third.
    MantieniLayoutGB = true;
    const auto d = Esporta(103);
    const LettoreByte r(d);
    // The 1999-channel layout keeps name, flags, SID and PIDs of a channel together in records of
    // 30 bytes. Their numbers are big-endian in a Pioneer-Philips file too, although its block
    // headers are little-endian.
    const auto tcs = Blocco(false, 2) + 68;
    // Das Erste: the first 16 characters, locked and skipped (0x87), Via (0x10): transponder 1.
    EXPECT_EQ(
        std::string(d.begin() + static_cast<std::ptrdiff_t>(tcs), d.begin() + static_cast<std::ptrdiff_t>(tcs + 16)),
        "Das Erste HD con");
    EXPECT_EQ(r.U8At(tcs + 16), 0x97);
    EXPECT_EQ(r.U8At(tcs + 17), 1);
    EXPECT_EQ(r.U16BEAt(tcs + 18), 28106);
    EXPECT_EQ(r.U16BEAt(tcs + 20), 5101);
    EXPECT_EQ(r.U16BEAt(tcs + 22), 5102);
    EXPECT_EQ(r.U16BEAt(tcs + 24), 0xFFFF);
    EXPECT_EQ(r.U16BEAt(tcs + 28), 5101);
    // Radio (the terrestrial channel is left out): SID 0xFFFF written 0, no PIDs; on satellite transponder 2.
    const auto radio = tcs + 30;
    EXPECT_EQ(r.U8At(radio + 16), 0x04);
    EXPECT_EQ(r.U8At(radio + 17), 2);
    EXPECT_EQ(r.U16BEAt(radio + 18), 0);
    EXPECT_EQ(r.U16BEAt(radio + 20), 0xFFFF);
    EXPECT_EQ(r.U16BEAt(radio + 22), 0xFFFF);
    // The placeholder, kept as an empty entry; then Rai 1 in groups (0x80 | 0x04).
    EXPECT_TRUE(std::all_of(d.begin() + static_cast<std::ptrdiff_t>(tcs + 60),
                            d.begin() + static_cast<std::ptrdiff_t>(tcs + 90), [](Byte x) { return x == 0; }));
    EXPECT_EQ(r.U8At(tcs + 90 + 16), 0x84);
    EXPECT_EQ(r.U8At(tcs + 90 + 17), 3);
    // Fill entries of a Pioneer-Philips file are zero bytes.
    EXPECT_EQ(r.U8At(tcs + 120 + 17), 0);

    const auto tpt = Blocco(false, 3) + 68;
    // The intermediate frequency in Hz: 11778 MHz less the high oscillator of 10600 is 1178 MHz.
    // The second entry is 12603 - 10600 = 2003 MHz.
    EXPECT_EQ(r.U32BEAt(tpt), 1178000000u);
    EXPECT_EQ(r.U16BEAt(tpt + 4), 1093);
    EXPECT_EQ(r.U16BEAt(tpt + 6), 1);
    EXPECT_EQ(r.U8At(tpt + 8), 4); // Astra has a motor: its position
    EXPECT_EQ(r.U8At(tpt + 9), 0);
    // The FEC is written one lower than in the high digit of PolModFec: 3/4 is 3 there and 2 here,
    // and 7/8 further down is 5 there and 4 here.
    EXPECT_EQ(r.U8At(tpt + 10), 2);
    // The port goes in from bit 3 upwards, counted from 0: port 3 is 2 << 3 = 0x10. Circular right
    // is 0x04 where horizontal is 0x02.
    EXPECT_EQ(r.U8At(tpt + 11), 0x01 | 0x02 | 0x10); // high band, horizontal, DiSEqC port 3
    EXPECT_EQ(r.U32BEAt(tpt + 12), 2003000000u);
    EXPECT_EQ(r.U8At(tpt + 12 + 9), 1);
    EXPECT_EQ(r.U8At(tpt + 12 + 10), 4);
    EXPECT_EQ(r.U8At(tpt + 12 + 11), 0x01 | 0x04 | 0x10);
    EXPECT_EQ(r.U8At(tpt + 24 + 8), 2); // Hot Bird: the channels on the transponder
    EXPECT_EQ(r.U8At(tpt + 24 + 9), 0); // 27501 shares 27500's entry
    // No fourth entry follows the three satellite transponders, because the terrestrial one is not
    // written.
    EXPECT_EQ(r.U32BEAt(tpt + 36), 0u);

    const auto tsr = Blocco(false, 4) + 68;
    // The table opens with its count and then lists the rates in the order of the transponders, so
    // 27500 is entry 0 and 22000 entry 1, the numbers found at byte 9 of the transponder entries.
    EXPECT_EQ(r.U32BEAt(tsr), 2u);
    EXPECT_EQ(r.U32BEAt(tsr + 4), 27500u);
    EXPECT_EQ(r.U32BEAt(tsr + 8), 22000u);
    EXPECT_EQ(r.U32BEAt(tsr + 12), 0u);
}

TEST_F(ScritturaGoldBox, RecordStrongDa4091CanaliConSatelliti) {
    ListaDiEsempio();
    // Bits 1 and 2 together turn on DiSEqC 1.0 and 1.1 for Hot Bird. The high digit of 0x21 is the
    // 1.1 port, which is the one that reaches the satellite record.
    m().TabLNB[3].Switch = 3;
    m().TabLNB[3].SwitchPort = 0x21;
    const auto d = Esporta(107);
    const LettoreByte r(d);
    // This layout splits a channel in two: 16 bytes of name in TCN and 16 bytes of data in TCS, at
    // the same position in both tables. The terrestrial channel and the placeholder are left out,
    // so Rai 1 is third, at offset 32.
    const auto tcn = Blocco(true, 1) + 68;
    EXPECT_EQ(
        std::string(d.begin() + static_cast<std::ptrdiff_t>(tcn), d.begin() + static_cast<std::ptrdiff_t>(tcn + 16)),
        "Das Erste HD con");
    EXPECT_EQ(std::string(d.begin() + static_cast<std::ptrdiff_t>(tcn + 32),
                          d.begin() + static_cast<std::ptrdiff_t>(tcn + 37)),
              std::string("Rai 1"));
    const auto tcs = Blocco(true, 2) + 68;
    EXPECT_EQ(r.U8At(tcs), 0x01 | 0x04 | 0xA0); // Via
    EXPECT_EQ(r.U8At(tcs + 16), 0x24);          // Seca wins over Nagra
    EXPECT_EQ(r.U8At(tcs + 32), 0x6C);          // Conax
    EXPECT_EQ(r.U8At(tcs + 32 + 14), 0x05);     // groups 1 and 3 of three
    // Fill entries of a Strong file: number 255, PIDs 0xFFFF.
    EXPECT_EQ(r.U8At(tcs + 48 + 1), 255);
    EXPECT_EQ(r.U16BEAt(tcs + 48 + 4), 0xFFFF);

    const auto tpt = Blocco(true, 3) + 68;
    EXPECT_EQ(r.U8At(tpt + 11), 0x03);          // Astra: high band, horizontal, satellite record 0
    // In the layouts with a TPA block the bits from 3 upwards number the satellite record, 1 << 3
    // = 8, where type 103 puts the DiSEqC port.
    EXPECT_EQ(r.U8At(tpt + 24 + 11), 0x00 | 8); // Hot Bird: satellite record 1

    const auto tpa = Blocco(true, 5) + 68;
    // The name is cut to 12 characters to leave room for the closing zero: "Astra 19.2 Est" loses
    // its last two letters.
    EXPECT_EQ(
        std::string(d.begin() + static_cast<std::ptrdiff_t>(tpa), d.begin() + static_cast<std::ptrdiff_t>(tpa + 13)),
        std::string("Astra 19.2 E") + '\0');
    // Byte 13 is 0 in a record in use and 1 in an empty one, as the two checks at the end of the
    // test show.
    EXPECT_EQ(r.U8At(tpa + 13), 0);
    EXPECT_EQ(r.U8At(tpa + 14), 3); // DiSEqC 1.0 port 3
    EXPECT_EQ(r.U8At(tpa + 15), 4);
    // A satellite record carries tuning data as well: frequency and rate of the satellite's first
    // transponder, with the 10600 MHz oscillator that belongs to its band.
    EXPECT_EQ(r.U16BEAt(tpa + 16), 11778);
    EXPECT_EQ(r.U16BEAt(tpa + 18), 10600);
    EXPECT_EQ(r.U8At(tpa + 20), 1);
    EXPECT_EQ(r.U8At(tpa + 21), 1);
    EXPECT_EQ(r.U8At(tpa + 22), 0);
    EXPECT_EQ(r.U8At(tpa + 23), 2);
    EXPECT_EQ(std::string(d.begin() + static_cast<std::ptrdiff_t>(tpa + 25),
                          d.begin() + static_cast<std::ptrdiff_t>(tpa + 30)),
              "19.2E");
    EXPECT_EQ(r.U16BEAt(tpa + 30), 27500);
    EXPECT_EQ(r.U8At(tpa + 32 + 14), 3); // 1.0/1.1 with port 0x21: the 1.1 port 2, plus 1
    EXPECT_EQ(r.U8At(tpa + 64 + 13), 1); // empty records up to 32
    EXPECT_EQ(r.U8At(tpa + 31 * 32 + 13), 1);
}

// Gradi is in tenths of a degree eastwards. Above 1800 the west side is written as 3600 less the
// value: 3550 gives 50, "05.0W". The text has five characters, so from 100 degrees on the decimal
// is rounded away and the point stays: 1055 becomes "106.E".
TEST_F(ScritturaGoldBox, TestiDellaPosizione) {
    struct Caso {
        std::int16_t gradi;
        const char* testo;
    } casi[] = {{192, "19.2E"},  {3550, "05.0W"}, {0, "00.0E"},   {1800, "180.E"},
                {1300, "130.E"}, {1055, "106.E"}, {2300, "130.W"}};
    for (const auto& c : casi) {
        const auto t = goldbox::TestoPosizione(c.gradi);
        EXPECT_EQ(std::string(t.begin(), t.end()), c.testo) << c.gradi;
    }
}

// Checks both sides of the band change and the outermost frequencies that fit. 11600 is in the low
// band, 11600 - 9750 = 1850 MHz; 11601 is in the high one, 11601 - 10600 = 1001 MHz. 7603 gives
// -2147 MHz, which still fits 32 bits with a sign, and 14894 gives 4294 MHz, which fits them
// without one.
TEST_F(ScritturaGoldBox, FrequenzeEBanda) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(11600));
    l.TabTransponder.push_back(TransponderDiProva(11601));
    l.TabTransponder.push_back(TransponderDiProva(7603));
    l.TabTransponder.push_back(TransponderDiProva(14894));
    RiempiTutteLeViste();
    const auto d = Esporta(103);
    const LettoreByte r(d);
    const auto tpt = Blocco(false, 3) + 68;
    EXPECT_EQ(r.U32BEAt(tpt), 1850000000u);
    EXPECT_EQ(r.U8At(tpt + 11) & 1, 0);
    EXPECT_EQ(r.U32BEAt(tpt + 12), 1001000000u);
    EXPECT_EQ(r.U8At(tpt + 12 + 11) & 1, 1);
    EXPECT_EQ(r.U32BEAt(tpt + 24), static_cast<std::uint32_t>(-2147000000));
    EXPECT_EQ(r.U32BEAt(tpt + 36), 4294000000u);
}

TEST_F(ScritturaGoldBox, FrequenzeCheIl32BitNonContengonoSonoRifiutatePrimaDiToccareIlFile) {
    // 7602 and 14895 are the nearest values that no longer fit: -2148000000 Hz is below the
    // smallest signed 32-bit number, and 4295000000 Hz is above 4294967295. 1 and 20000 lie far
    // outside.
    for (std::int16_t f : {std::int16_t{1}, std::int16_t{7602}, std::int16_t{14895}, std::int16_t{20000}}) {
        SvuotaLista();
        ImpostaNome(m().TabSatelliti[0], "Intelsat");
        m().TabTransponder.push_back(TransponderDiProva(f));
        RiempiTutteLeViste();
        messaggi.mostrati.clear();
        ScriviFileAtomico(percorso, std::string("vecchio"));
        EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 107)) << f;
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << f;
        EXPECT_NE(messaggi.mostrati[0].testo.find("Intelsat"), std::string::npos);
        const auto vecchio = LeggiFileIntero(percorso);
        EXPECT_EQ(std::string(vecchio.begin(), vecchio.end()), "vecchio") << f;
    }
}

TEST_F(ScritturaGoldBox, IlDuecentocinquantasettesimoSymbolRateERifiutato) {
    auto& l = m();
    for (int i = 0; i < 256; ++i) {
        auto t = TransponderDiProva(static_cast<std::int16_t>(10700 + i));
        // Steps of 3 keep the 256 rates, 2000 to 2765, distinct; rates only 1 apart could share an
        // entry and the limit would not be reached.
        t.SymbolRate = static_cast<std::int16_t>(2000 + 3 * i);
        l.TabTransponder.push_back(t);
    }
    RiempiTutteLeViste();
    const auto d = Esporta(106);
    EXPECT_EQ(LettoreByte(d).U32BEAt(Blocco(false, 5) + 68), 256u);

    auto t = TransponderDiProva(12000);
    // 1000 is far from every rate already in the table, so it needs entry 257. The rest of the
    // list has just been exported, which leaves the rate as the reason for the refusal.
    t.SymbolRate = 1000;
    l.TabTransponder.push_back(t);
    RiempiTutteLeViste();
    ScriviFileAtomico(percorso, std::string("vecchio"));
    EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 106));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const auto vecchio = LeggiFileIntero(percorso);
    EXPECT_EQ(std::string(vecchio.begin(), vecchio.end()), "vecchio");
}

// The writer's own refusals are language texts: the built-in Italian ones, or a language file's.
TEST_F(ScritturaGoldBox, IRifiutiDelloScrittoreSonoTestiDellaLingua) {
    const auto frequenzaFuori = [this] {
        ImpostaNome(m().TabSatelliti[0], "Intelsat");
        m().TabTransponder.push_back(TransponderDiProva(1));
    };
    const auto troppiSymbolRate = [this] {
        // The loop includes 256, so it makes 257 rates, one more than the table holds.
        for (int i = 0; i <= 256; ++i) {
            auto t = TransponderDiProva(static_cast<std::int16_t>(10700 + i));
            t.SymbolRate = static_cast<std::int16_t>(2000 + 3 * i);
            m().TabTransponder.push_back(t);
        }
    };
    const struct {
        std::function<void()> lista;
        const char* italiano;
        const char* tradotto;
    } casi[] = {
        {frequenzaFuori,
         "Il Transponder 1 del satellite Intelsat ha una frequenza che le liste GoldBox non possono "
         "contenere!",
         "Transponder 1 of Intelsat out of range"},
        {troppiSymbolRate, "Il numero di Symbol Rate diversi per la lista specificata non deve essere superiore a 256!",
         "More than 256 symbol rates"},
    };
    // Builds the list anew, expects the refusal and returns its text. When there is not exactly
    // one message it returns their count instead, so the failed comparison shows what happened and
    // no missing element is read.
    const auto rifiuto = [&](const std::function<void()>& lista) {
        SvuotaLista();
        lista();
        RiempiTutteLeViste();
        messaggi.mostrati.clear();
        EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 106));
        return messaggi.mostrati.size() == 1
                   ? messaggi.mostrati[0].testo
                   : std::string("(messages: ") + std::to_string(messaggi.mostrati.size()) + ")";
    };
    for (const auto& c : casi)
        EXPECT_EQ(rifiuto(c.lista), c.italiano);
    // The Italian texts have to be checked before this point, since CaricaLingua replaces the
    // built-in ones. Entries 51 and 52 take the same arguments as the Italian texts: the limit,
    // then the transponder number and the satellite name.
    FileLingua = cartella + "/English.ini";
    ScriviFileAtomico(FileLingua, std::string("[Msg]\r\n51=More than %d symbol rates\r\n"
                                              "52=Transponder %s of %s out of range\r\n"));
    CaricaLingua();
    for (const auto& c : casi)
        EXPECT_EQ(rifiuto(c.lista), c.tradotto);
}

TEST_F(ScritturaGoldBox, LimitiDiCanaliTransponderESatelliti) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(11000));
    // With exactly 1999 channels the export must succeed; the one added after it makes 2000 and
    // brings the refusal.
    for (int i = 0; i < 1999; ++i)
        l.TabCanali.push_back(CanaleDiProva("C", static_cast<std::int16_t>(i + 1)));
    RiempiTutteLeViste();
    Esporta(104);
    l.TabCanali.push_back(CanaleDiProva("C", 5000));
    RiempiTutteLeViste();
    ScriviFileAtomico(percorso, std::string("vecchio"));
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 104));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(sPrintF(TestiMsg[21], {std::int64_t{1999}})));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    auto vecchio = LeggiFileIntero(percorso);
    EXPECT_EQ(std::string(vecchio.begin(), vecchio.end()), "vecchio");
    // Only the selected channels count, and only they are written.
    viste.SelezionaRiga(Vista::Canali, 2000, true);
    const auto d = Esporta(104, true);
    EXPECT_EQ(LettoreByte(d).U16BEAt(Blocco(true, 1) + 68 + 18), 5000);
    EXPECT_EQ(LettoreByte(d).U8At(Blocco(true, 1) + 68 + 30 + 16), 0); // a fill entry follows

    // 255 transponders, one of them terrestrial, pass the 254 of the 1999-channel layouts.
    l.TabCanali.resize(1);
    for (int i = 0; i < 253; ++i)
        l.TabTransponder.push_back(TransponderDiProva(static_cast<std::int16_t>(11001 + i)));
    // Only 254 transponders would be written, but the terrestrial one counts towards the limit all
    // the same.
    l.TabTransponder.push_back(TransponderDiProva(500, SatelliteTerrestre));
    RiempiTutteLeViste();
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 103));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(sPrintF(TestiMsg[23], {std::int64_t{254}})));
    // The same list is accepted by a 4091-channel layout, which has room for 510 transponders.
    EXPECT_TRUE(EsportaListaGoldBox(percorso, false, 106));

    // 33 satellites with transponders are too many for the satellite records.
    l.TabTransponder.resize(1);
    // Together with satellite 0 of the transponder that was kept, satellites 1 to 32 make 33.
    for (int s = 1; s <= 32; ++s)
        l.TabTransponder.push_back(TransponderDiProva(11000, static_cast<Byte>(s)));
    RiempiTutteLeViste();
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 108));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(sPrintF(TestiMsg[25], {std::int64_t{32}})));
    // Type 106 has no TPA block, so the limit of 32 satellite records does not apply to it.
    EXPECT_TRUE(EsportaListaGoldBox(percorso, false, 106));
}

TEST_F(ScritturaGoldBox, NumeriDiTransponderOltre255) {
    auto& l = m();
    for (int i = 0; i < 300; ++i)
        l.TabTransponder.push_back(TransponderDiProva(static_cast<std::int16_t>(10800 + i)));
    l.TabCanali.push_back(CanaleDiProva("A", 1, 255));
    l.TabCanali.push_back(CanaleDiProva("B", 2, 299));
    RiempiTutteLeViste();
    const auto d = Esporta(108);
    const LettoreByte r(d);
    const auto tcs = Blocco(true, 2) + 68;
    // The number counts from 1 and is split in two, low byte at 1 and high byte at 15. Index 255
    // is number 256, bytes 0 and 1; index 299 is number 300 = 256 + 44, bytes 44 and 1.
    EXPECT_EQ(r.U8At(tcs + 1), 0);
    EXPECT_EQ(r.U8At(tcs + 15), 1);
    EXPECT_EQ(r.U8At(tcs + 16 + 1), 44);
    EXPECT_EQ(r.U8At(tcs + 16 + 15), 1);
}

TEST_F(ScritturaGoldBox, SegnapostoSenzaLayoutEUnaListaVuota) {
    ListaDiEsempio();
    const auto d = Esporta(103); // MantieniLayoutGB off: the placeholder is left out, Rai 1 moves up
    EXPECT_EQ(std::string(d.begin() + static_cast<std::ptrdiff_t>(Blocco(false, 2) + 68 + 60),
                          d.begin() + static_cast<std::ptrdiff_t>(Blocco(false, 2) + 68 + 65)),
              "Rai 1");

    SvuotaLista();
    RiempiTutteLeViste();
    const auto vuota = Esporta(107);
    // The size does not depend on the content: an empty list still gives every unit of the type,
    // with a symbol rate count of 0.
    EXPECT_EQ(vuota.size(), 458816u);
    EXPECT_EQ(LettoreByte(vuota).U32BEAt(Blocco(true, 4) + 68), 0u);
    // Reading the empty file back in merge mode must succeed and add neither channels nor
    // satellites.
    m().ModalitaUnione = true;
    EXPECT_TRUE(ImportaListaGoldBox(percorso));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(ContaSatelliti(), 0);
}

TEST_F(ScritturaGoldBox, UnSatelliteSoloUSALSNonPrendeLaPosizioneDelPrecedente) {
    ListaDiEsempio();
    m().TabLNB[3].Switch = 8; // USALS alone
    // A position number that must not reach the file, because the motor bit, 4, is off. The record
    // has to hold 0: neither this 9 nor the 4 of Astra, written just before it.
    m().TabSatelliti[3].DiSEqCID = 9;
    const auto d = Esporta(108);
    const auto tpa = Blocco(true, 5) + 68;
    EXPECT_EQ(d[tpa + 15], 4);
    EXPECT_EQ(d[tpa + 32 + 15], 0);
}

// Only the tests named UnModelloStrongDelProgramma put a template beside the program, for the Strong 8100.
TEST_F(ScritturaGoldBox, UnModelloStrongDelProgrammaRiempieLAreaIniziale) {
    const std::string modello = CartellaProgramma() + "/STRONG8100_4091.bin";
    ScriviFileAtomico(modello, Bytes(100, 0xAB));
    ListaDiEsempio();
    const auto d = Esporta(105);
    std::filesystem::remove(modello);
    // The lead area starts after the 8 bytes of the first unit's head, so byte n of the template
    // is at 8 + n.
    EXPECT_EQ(d[8], 0xAB);
    EXPECT_EQ(d[8 + 99], 0xAB);
    EXPECT_EQ(d[8 + 100], 0); // a short template is completed with zero bytes
    EXPECT_EQ(d.size(), 393256u);
    // Without it, the Strong 8000 lead is zero bytes.
    const auto z = Esporta(104);
    EXPECT_TRUE(std::all_of(z.begin() + 8, z.begin() + 8 + Unita, [](Byte x) { return x == 0; }));
}

// Of a template longer than the memory only the lead area is read; one that is there and cannot be read is told by
// its name, and no file is written with a lead area of zero bytes in its place.
TEST_F(ScritturaGoldBox, UnModelloStrongDelProgrammaLungoOIlleggibile) {
    const std::string modello = CartellaProgramma() + "/STRONG8100_4091.bin";
    ListaDiEsempio();
    // The template goes before anything is checked: no other test may meet it.
    CreaFileEnorme(modello, Bytes(100, 0xAB));
    const bool scrittoConIlLungo = EsportaListaGoldBox(percorso, false, 105);
    std::filesystem::remove(modello);
    ASSERT_TRUE(scrittoConIlLungo);
    const auto d = LeggiFileIntero(percorso);
    // The 100 marked bytes at the start of the huge file arrive in the lead area, and the file
    // written has its usual size.
    EXPECT_EQ(d[8 + 99], 0xAB);
    EXPECT_EQ(d[8 + 100], 0);
    EXPECT_EQ(d.size(), 393256u);

    ModelloIlleggibileDetto([&] { EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 105)); });
}

// Through File > Esporta too, the one message names the template, which is at fault, and not the list file, which
// the export leaves as it was.
TEST_F(ScritturaGoldBox, UnModelloStrongDelProgrammaIlleggibileNelComando) {
    ListaDiEsempio();
    DialoghiScriptati dialoghi;
    ModelloIlleggibileDetto([&] {
        // The answer to the dialog is given inside the function because it runs once for each
        // unreadable mode, and each run opens the dialog again.
        dialoghi.Scegli(percorso, 1);
        EsportaListaMenu(LISTA_GB_STRONG8100_1999);
    });
}

// A folder or a FIFO that no process writes to, of the template's name, is no template: the export neither fails
// nor waits on it, and writes a lead area of zero bytes.
TEST_F(ScritturaGoldBox, UnModelloStrongDelProgrammaCheNonEUnFile) {
    const std::string modello = CartellaProgramma() + "/STRONG8100_4091.bin";
    ListaDiEsempio();
    const std::vector<std::pair<const char*, std::function<void()>>> casi = {
        {"folder", [&] { std::filesystem::create_directory(modello); }},
        {"FIFO", [&] { CreaFIFO(modello); }},
    };
    for (const auto& [nome, crea] : casi) {
        SCOPED_TRACE(nome);
        crea();
        const bool scritto = EsportaListaGoldBox(percorso, false, LISTA_GB_STRONG8100_1999);
        // remove takes away an empty folder and a FIFO as well as a file. It comes before the
        // ASSERT, so the entry does not outlive a failed case.
        std::filesystem::remove(modello);
        ASSERT_TRUE(scritto);
        const auto d = LeggiFileIntero(percorso);
        EXPECT_TRUE(std::all_of(d.begin() + 8, d.begin() + 8 + Unita, [](Byte x) { return x == 0; }));
    }
}

TEST_F(ScritturaGoldBox, UnaScritturaFallitaLasciaIlVecchioFile) {
    ListaDiEsempio();
    // A folder at the output path makes the final write fail whatever the rights of the user, and
    // it must still be a folder afterwards.
    std::filesystem::create_directory(percorso);
    EXPECT_FALSE(EsportaListaGoldBox(percorso, false, 106));
    EXPECT_TRUE(std::filesystem::is_directory(percorso));
}
