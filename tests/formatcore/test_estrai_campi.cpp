/*
 * Checks the functions that cut one field at a time off the front of a line, and the one that cuts
 * a buffer into lines. A table row gives a line and the steps expected from it, a field and what
 * remains after it. Verifica runs the steps in order on one view, so each call starts from what
 * the one before left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatcore/EstraiCampi.h"

namespace {

// Q stands for a double quote in the cases, as the cases are easier to read that way.
std::string Q(std::string s) {
    for (auto& c : s)
        if (c == 'Q') c = '"';
    return s;
}

struct Passo {
    std::string campo;
    std::string resto;
};

struct CasoCampi {
    const char* riga;
    std::vector<Passo> passi;
};

template <class Estrai> void Verifica(const CasoCampi& caso, Estrai estrai) {
    const std::string testo = Q(caso.riga);
    // The view points into testo, which has to outlive the loop; estrai takes it by reference and
    // moves its start forward.
    std::string_view riga = testo;
    for (const auto& p : caso.passi) {
        EXPECT_EQ(estrai(riga), Q(p.campo)) << caso.riga;
        EXPECT_EQ(riga, Q(p.resto)) << caso.riga;
    }
}

} // namespace

// When no blank is left the field is returned but the rest stays: "a b" gives a, then b, then b
// again, so a caller cannot wait for an empty rest.
TEST(EstraiCampi, EstraiCampoDividePerBlankConCampiTraVirgolette) {
    const CasoCampi casi[] = {
        {"QSat OneQ   13.0", {{"Sat One", "13.0"}, {"13.0", "13.0"}}},
        {"a b", {{"a", "b"}, {"b", "b"}, {"b", "b"}}},
        {"  x", {{"", "x"}, {"x", "x"}}},
        {"a    b", {{"a", "b"}}},
        {"QQ  x", {{"", "x"}}},
        {"QabQcd ef", {{"ab", "ef"}}},
        {"", {{"", ""}}},
        {"Qsenza fine", {{"senza fine", "Qsenza fine"}}},
        {"a\tb c", {{"a\tb", "c"}}},
        {"a b ", {{"a", "b "}, {"b", ""}, {"", ""}}},
    };
    for (const auto& caso : casi)
        Verifica(caso, EstraiCampo);
}

// One call consumes one blank, so the second token of "a  b" is empty. A quoted value right before
// ">" leaves the rest unmoved, while one followed by a blank moves past it.
TEST(EstraiCampi, EstraiTokenXMLDivideNomiEValori) {
    const CasoCampi casi[] = {
        {"Size=Q5997Q>", {{"Size", "Q5997Q>"}, {"5997", "Q5997Q>"}}},
        {"a  b", {{"a", " b"}, {"", "b"}}},
        {"Name=QA/B = CQ x", {{"Name", "QA/B = CQ x"}, {"A/B = C", "x"}}},
        {"", {{"", ""}}},
        {"TP=2/>", {{"TP", "2/>"}, {"2", ">"}}},
        {"/TCS>", {{"", "TCS>"}}},
    };
    for (const auto& caso : casi)
        Verifica(caso, EstraiTokenXML);
}

// Unlike with EstraiCampo, the last field empties the rest, and blanks belong to the field.
TEST(EstraiCampi, EstraiCampoTabDividePerTab) {
    const CasoCampi casi[] = {
        {"a\tb\t", {{"a", "b\t"}, {"b", ""}, {"", ""}}},
        {"a\t\tb", {{"a", "\tb"}, {"", "b"}, {"b", ""}}},
        {" a b ", {{" a b ", ""}}},
    };
    for (const auto& caso : casi)
        Verifica(caso, EstraiCampoTab);
}

TEST(EstraiCampi, DividiRigheSecondoIlFineRiga) {
    const std::string testo = "a\r\nb\rc\nd";
    const std::span<const std::uint8_t> dati(reinterpret_cast<const std::uint8_t*>(testo.data()), testo.size());
    EXPECT_EQ(DividiRighe(dati, FineRiga::CRoLF), (std::vector<std::string>{"a", "b", "c", "d"}));
    // With CR, a line feed right after a carriage return goes with it, but a lone one stays in the
    // text, hence "c\nd".
    EXPECT_EQ(DividiRighe(dati, FineRiga::CR), (std::vector<std::string>{"a", "b", "c\nd"}));
    const std::string vuote = "\r\n\r\nx\r\n";
    const std::span<const std::uint8_t> d2(reinterpret_cast<const std::uint8_t*>(vuote.data()), vuote.size());
    // The line end that closes the buffer opens no further empty line: three ends give three
    // lines.
    EXPECT_EQ(DividiRighe(d2, FineRiga::CRoLF), (std::vector<std::string>{"", "", "x"}));
    // A line feed before a carriage return ends two lines; ends of both kinds far apart are each found again.
    const std::string misti = "p\n\rq\n" + std::string(100, 'r') + "\r\rs";
    const std::span<const std::uint8_t> d3(reinterpret_cast<const std::uint8_t*>(misti.data()), misti.size());
    EXPECT_EQ(DividiRighe(d3, FineRiga::CRoLF),
              (std::vector<std::string>{"p", "", "q", std::string(100, 'r'), "", "s"}));
    EXPECT_EQ(DividiRighe(d3, FineRiga::CR), (std::vector<std::string>{"p\n", "q\n" + std::string(100, 'r'), "", "s"}));
    EXPECT_TRUE(DividiRighe({}, FineRiga::CR).empty());
}
