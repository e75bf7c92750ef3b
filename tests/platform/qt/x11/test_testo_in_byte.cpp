// A text kept as its bytes reads as Qt reads the same bytes, whole or from its head: its whole UTF-8, every first
// bytes of it, and every head a field takes, whatever the bytes are (valid UTF-8 or not, a byte-order mark, Latin-1)
// and wherever a cut falls (inside a character of two, three or four bytes, inside an invalid sequence).
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/x11/TestoInByte.h"

namespace {

struct CasoByte {
    const char* nome;
    std::string byte;
    Codifica codifica;
};

std::vector<CasoByte> Casi() {
    std::string tuttiIByte;
    for (int b = 0; b < 256; ++b)
        tuttiIByte += static_cast<char>(b);
    // An accented letter (two bytes), the euro sign (three), a character outside the basic plane (four).
    const std::string vario = "a\xC3\xA9"
                              "b\xE2\x82\xAC"
                              "c\xF0\x9F\x98\x80"
                              "d";
    return {
        {"empty", "", Codifica::Utf8},
        {"ASCII", "Rai 1 HD", Codifica::Utf8},
        {"characters of every length", vario + vario, Codifica::Utf8},
        {"a NUL inside", std::string("a\0b", 3), Codifica::Utf8},
        {"a byte-order mark", "\xEF\xBB\xBF" + vario, Codifica::Utf8},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + vario, Codifica::Utf8},
        {"a byte-order mark inside", vario + "\xEF\xBB\xBF" + vario, Codifica::Utf8},
        {"half a byte-order mark", "\xEF\xBB" + vario, Codifica::Utf8},
        {"a lone continuation byte", "a\x80" + vario, Codifica::Utf8},
        {"a character cut inside", "a\xE2\x82" + vario, Codifica::Utf8},
        {"a character cut at the end", vario + "\xF0\x9F\x98", Codifica::Utf8},
        {"an overlong form", "a\xC0\xAF" + vario, Codifica::Utf8},
        {"a surrogate", "a\xED\xA0\x80" + vario, Codifica::Utf8},
        {"past the last character", "a\xF4\x90\x80\x80" + vario, Codifica::Utf8},
        {"a noncharacter", "a\xEF\xBF\xBF" + vario, Codifica::Utf8},
        {"every byte as UTF-8", tuttiIByte + vario, Codifica::Utf8},
        {"every byte as Latin-1", tuttiIByte, Codifica::Latin1},
    };
}

std::shared_ptr<const TestoInByte> Testo(const CasoByte& caso) {
    ByteAParte byte(caso.byte.size());
    byte.Aggiungi(caso.byte.data(), caso.byte.size());
    return std::make_shared<const TestoInByte>(std::move(byte), caso.codifica);
}

// The text as Qt reads the same bytes, whole.
QString ComeQt(const CasoByte& caso) {
    const auto n = static_cast<qsizetype>(caso.byte.size());
    return caso.codifica == Codifica::Utf8 ? QString::fromUtf8(caso.byte.data(), n)
                                           : QString::fromLatin1(caso.byte.data(), n);
}

TEST(TestoInByte, IlTestoEOgniSuoInizioSonoQuelliDiQt) {
    for (const CasoByte& caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        const auto testo = Testo(caso);
        const std::string intero = ComeQt(caso).toStdString();
        EXPECT_EQ(testo->Utf8(), intero);
        for (std::size_t byte = 0; byte <= intero.size() + 8; ++byte)
            EXPECT_EQ(testo->InizioUtf8(byte), intero.substr(0, byte)) << byte << " bytes";
        EXPECT_EQ(testo->InizioUtf8(std::string::npos), intero);
    }
}

// A field takes as many characters as it keeps, from the head of the text, whatever character the bytes read end in;
// an area takes all of it.
TEST(TestoInByte, UnCampoPrendeLaTestaSenzaSpezzareCaratteri) {
    for (const CasoByte& caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        const auto testo = Testo(caso);
        const QString intero = ComeQt(caso);
        const auto inizio = [&testo](std::size_t byte) { return testo->InizioUtf8(byte); };
        for (qsizetype caratteri = 0; caratteri <= intero.size() + 2; ++caratteri) {
            EXPECT_EQ(PrimiCaratteri(caratteri, inizio), intero.first(std::min(caratteri, intero.size())))
                << caratteri << " characters";
        }
        EXPECT_EQ(PrimiCaratteri(std::nullopt, inizio), intero);
    }
}

// The program's own text is its UTF-8 as given.
TEST(TestoInByte, IlTestoDelProgrammaEIlSuoUtf8) {
    const std::string utf8 = "Canal+ \xC3\xA9 \xF0\x9F\x98\x80";
    EXPECT_EQ(TestoInByte::DaUtf8(utf8)->Utf8(), utf8);
    EXPECT_EQ(TestoInByte::DaUtf8("")->Utf8(), "");
}

} // namespace
