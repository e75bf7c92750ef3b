// The texts the selection dialogs write for records and list entries.
#include <gtest/gtest.h>

#include "ListaDiProva.h"
#include "model/TestiViste.h"
#include "selection/TestiSelezione.h"

namespace {

// The degree sign is one byte, kept in its own string so that the letter E after it is not read as
// part of the hex escape.
const std::string Grado = "\xB0";

TEST(TestiSelezione, PosizioniConPuntoEPuntoCardinale) {
    struct Caso {
        std::int16_t gradi;
        std::string testo;
    };
    // Positions are tenths of a degree eastwards. Up to 1800 they stay east; beyond that the west
    // value is 3600 minus the position, so 1801 gives 1799, or 179.9 west.
    for (const auto& c :
         {Caso{192, "019.2" + Grado + "E"}, Caso{0, "000.0" + Grado + "E"}, Caso{1800, "180.0" + Grado + "E"},
          Caso{1801, "179.9" + Grado + "W"}, Caso{3300, "030.0" + Grado + "W"}, Caso{130, "013.0" + Grado + "E"}})
        EXPECT_EQ(TestoPosizione(c.gradi), c.testo) << c.gradi;
}

TEST(TestiSelezione, FecBandaECanaleTerrestre) {
    EXPECT_EQ(TestoFec(0x00), "Auto");
    // The FEC code sits in the upper four bits: 0x30 is code 3. Codes 10 to 15 have no text of
    // their own and read as Auto, like 0.
    EXPECT_EQ(TestoFec(0x30), "3/4");
    EXPECT_EQ(TestoFec(0x90), "9/10");
    for (int codice = 10; codice <= 15; ++codice)
        EXPECT_EQ(TestoFec(static_cast<Byte>(codice << 4)), "Auto") << codice;
    EXPECT_EQ(TestoBanda(0), "8 MHz");
    EXPECT_EQ(TestoBanda(1), "7 MHz");
    EXPECT_EQ(TestoBanda(3), "5 MHz");
    // A bandwidth code without its own text falls back to 8 MHz.
    EXPECT_EQ(TestoBanda(7), "8 MHz");
    // Frequencies are in tenths of a MHz. In the UHF band a channel is 8 MHz wide and 21 lies at
    // 474 MHz: (4820 - 4740) / 80 + 21 = 22.
    EXPECT_EQ(CanaleTerrestre(4820), 22);
    EXPECT_EQ(CanaleTerrestre(4740), 21);
    EXPECT_EQ(CanaleTerrestre(1770), 5);
    EXPECT_EQ(CanaleTerrestre(505), 2);
    // (575 - 505) / 10 = 7 exactly; 7 / 7 + 2.
    EXPECT_EQ(CanaleTerrestre(575), 3);
    EXPECT_EQ(CanaleTerrestre(8580), 69);
}

class VociElenco : public ListaDiProva {};

TEST_F(VociElenco, TransponderDelModificatoreDiCanali) {
    // The argument is an index from 0, while the text shows the number from 1.
    EXPECT_EQ(VoceTransponderCompleta(1), "0002 - 11538 H 22000 3/4 - 013.0" + Grado + "E Hot & Bird");
    EXPECT_EQ(VoceTransponderCompleta(3), "0004 - 8580 - Ch.69 (8 MHz) - Terrestrial");
    m().TabTransponder.Scrivi(0).SymbolRate = -25536; // 40000 kS/s
    m().TabTransponder.Scrivi(0).Frequenza = -32768;  // 32768 MHz
    EXPECT_EQ(VoceTransponderCompleta(0), "0001 - 32768 V 40000 Auto - 019.2" + Grado + "E Astra");
}

TEST_F(VociElenco, SatelliteEtichettaSlotEProvider) {
    EXPECT_EQ(TestoSatelliteDelTransponder(1), "2 - 013.0" + Grado + "E Hot & Bird");
    EXPECT_EQ(TestoSatelliteDelTransponder(3), "Terrestrial");
    EXPECT_EQ(VoceSlotNumerata(0), "01 - 019.2" + Grado + "E Astra");
    // An empty slot has position 0 and no name, so the text ends with the blank that separates the
    // two.
    EXPECT_EQ(VoceSlotNumerata(63), "64 - 000.0" + Grado + "E ");
    EXPECT_EQ(VoceProviderNumerata(1), "002 - Mediaset");
}

} // namespace
