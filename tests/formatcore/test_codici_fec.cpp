/*
 * Checks how the list's FEC codes become each family's numbers, and how they turn into fraction
 * text and back. The numbers are compared with literal rows, one per numbering; the fractions take
 * the highest code allowed as a limit.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "formatcore/CodiciFec.h"

namespace {

// The number each family writes for the list's codes 0 to 15, on DVB-S (and, for the Enigma numbering, DVB-S2).
struct CasoNumerazione {
    NumerazioneFec numerazione;
    std::array<int, 16> dvbs;
    std::array<int, 16> dvbs2;
};

// Only the Enigma row differs between its two arrays: codes 10 to 15 give 0 on DVB-S but 1 on
// DVB-S2.
const CasoNumerazione Numerazioni[] = {
    {NumerazioneFec::Enigma,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 1, 1, 1}},
    {NumerazioneFec::NeutrinoDVBS,
     {0, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {NumerazioneFec::Frontend,
     {9, 1, 2, 3, 5, 7, 8, 10, 4, 11, 9, 9, 9, 9, 9, 9},
     {9, 1, 2, 3, 5, 7, 8, 10, 4, 11, 9, 9, 9, 9, 9, 9}},
    {NumerazioneFec::FrontendDVBS,
     {0, 1, 2, 3, 5, 7, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0},
     {0, 1, 2, 3, 5, 7, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(CodiciFec, OgniNumerazioneDaIlSuoNumeroAOgniCodice) {
    for (const auto& caso : Numerazioni) {
        for (int codice = 0; codice < 16; ++codice) {
            // The code fills the high four bits, so code 3 gives 0x31; the bits added below make
            // it 0x3D and 0x35, and both must select the DVB-S2 numbers.
            const auto dvbs = static_cast<Byte>(codice << 4 | 1);
            EXPECT_EQ(NumeroFec(dvbs, caso.numerazione), caso.dvbs[codice])
                << static_cast<int>(caso.numerazione) << " " << codice;
            EXPECT_EQ(NumeroFec(static_cast<Byte>(dvbs | 0x0C), caso.numerazione), caso.dvbs2[codice])
                << static_cast<int>(caso.numerazione) << " " << codice << " S2";
            EXPECT_EQ(NumeroFec(static_cast<Byte>(dvbs | 0x04), caso.numerazione), caso.dvbs2[codice])
                << static_cast<int>(caso.numerazione) << " " << codice << " S2 QPSK";
        }
    }
}

TEST(CodiciFec, LeFrazioniFinoAllUltimoCodiceEIndietro) {
    const char* const frazioni[] = {"1/2", "2/3", "3/4", "5/6", "7/8", "8/9"};
    for (int codice = 1; codice <= 6; ++codice) {
        const std::string frazione = frazioni[codice - 1];
        EXPECT_EQ(FrazioneFec(codice, 6, "auto"), frazione);
        EXPECT_EQ(CodiceDaFrazioneFec(frazione, 6), codice);
    }
    // Code 6 has a fraction under the limit of 6 above, yet gives the fallback here because it
    // lies past UltimoFecDVBS.
    for (int codice : {0, 6, 7, 9, 10, 15})
        EXPECT_EQ(FrazioneFec(codice, UltimoFecDVBS, "1/1"), "1/1") << codice;
    EXPECT_EQ(CodiceDaFrazioneFec("8/9", UltimoFecDVBS), 0) << "a rate past the family's last is none";
    // The match is exact: the trailing space alone makes "3/4 " unknown.
    for (const char* testo : {"", "auto", "4/5", "3/4 ", "1/1"})
        EXPECT_EQ(CodiceDaFrazioneFec(testo, UltimoFecDVBS), 0) << testo;
}

} // namespace
