/*
 * Checks the small helpers for text, numbers, paths, markup, language codes and hexadecimal,
 * mostly through tables that pair an input with its exact result. Texts hold one byte per
 * character, so accented letters appear as escapes such as \xE9, and a UTF-8 sequence is input to
 * be folded, not the form kept. The number table sits in a function of its own because it runs
 * under two locales. Name equality and name heads are instead held to the plainer functions they
 * must agree with, over every pair of a list.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "model/AiutiFormati.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "model/Esadecimale.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "support/ModelloDiProva.h"
#include "support/NumeriConVirgola.h"

namespace {

struct Coppia {
    std::string dato;
    std::string atteso;
};

void VerificaNormalizzaNumero() {
    // The result is the leading number rounded down, not towards zero: -1.5 gives -2 and -.5 gives
    // -1. Blanks inside are skipped (1 2 3 gives 123), a character that cannot continue the number
    // ends it (1,5 gives 1), and text without a number gives 0, yet blank text stays empty. &HFFFF
    // is read as a signed 16-bit -1, while 0XFFFF is 65535 and &H10000, too wide for 16 bits, is
    // 65536. D marks an exponent as e does, and an exponent out of range gives 0.
    const Coppia casi[] = {
        {"  42  ", "42"}, {"0x10", "16"},  {"0X1f", "31"},  {"0XFFFF", "65535"}, {"0x", "0"},          {"", ""},
        {"   ", ""},      {"12abc", "12"}, {"abc", "0"},    {"-1.5", "-2"},      {"1.9", "1"},         {"1,5", "1"},
        {"1e3", "1000"},  {"1D2", "100"},  {"&HFF", "255"}, {"&HFFFF", "-1"},    {"&H10000", "65536"}, {"&O17", "15"},
        {"1 2 3", "123"}, {"+7", "7"},     {"-0.5", "-1"},  {"-0", "0"},         {"1.2.3", "1"},       {"0xZZ", "0"},
        {"0x1G", "1"},    {"1e", "1"},     {".5", "0"},     {"1e99999", "0"},    {"-.5", "-1"},        {"2.5e1", "25"},
    };
    for (const auto& c : casi) {
        // NormalizzaNumero changes the text it is given, so each row is worked on in a copy and
        // the message can still show the input.
        std::string t = c.dato;
        EXPECT_EQ(NormalizzaNumero(t), c.atteso) << "'" << c.dato << "'";
    }
    std::string t = "  42  ";
    NormalizzaNumero(t);
    EXPECT_EQ(t, "42"); // the argument keeps its trimmed form
    EXPECT_EQ(NumeroIniziale("45.6"), 45.6);
    // A tie goes to the even neighbour: 1234.5 lies midway between 1234 and 1235 and gives 1234.
    EXPECT_EQ(ArrotondaPari(NumeroIniziale("1234.5")), 1234);
}

TEST(AiutiTesto, NormalizzaNumero) {
    VerificaNormalizzaNumero();
}

// The window toolkit puts the process in the user's locale; numbers in texts and settings still use a point.
TEST(AiutiTesto, IlPuntoDecimaleNonDipendeDallaLinguaDelSistema) {
    // Stays in scope while the table runs again. An empty Nome() ends the test first, since a pass
    // without a decimal comma in force would prove nothing.
    const NumeriConVirgola virgola;
    ASSERT_FALSE(virgola.Nome().empty()) << "no locale with a decimal comma can be set up (localedef is missing)";
    VerificaNormalizzaNumero();
}

TEST(AiutiTesto, MaiuscoleEAmpersand) {
    EXPECT_EQ(MaiuscoloTesto("caf\xE9 \x9C"), "CAF\xC9 \x8C");
    // 0xD7 is the multiplication sign, set among the capital letters: adding 0x20 to it, as turns
    // 0xC9 into 0xE9, would give 0xF7, the division sign.
    EXPECT_EQ(MinuscoloTesto("CAF\xC9 \xD7"), "caf\xE9 \xD7");
    EXPECT_EQ(RaddoppiaAmpersand("R&B"), "R&&B");
    // Each ampersand is doubled with no regard for pairs already there, so a second call on the
    // same text doubles it again.
    EXPECT_EQ(RaddoppiaAmpersand("&&"), "&&&&");
    EXPECT_EQ(TogliBlankDestra("a b  "), "a b");
    EXPECT_EQ(ArrotondaPari(2.5), 2);
    EXPECT_EQ(ArrotondaPari(3.5), 4);
}

TEST(AiutiTesto, UgualiSenzaCostruireITesti) {
    // The comparisons agree with comparing the texts put in one case, for every pair of a table of names.
    const std::string nomi[] = {"",     "Astra", "ASTRA", "astra ", "Caf\xE9", "CAF\xC9", "\x9C",
                                "\x8C", "\xFF",  "\x9F",  "\xD7",   "\xF7",    "Astr"};
    // The full square of the list tries each pair in both orders and each name against itself.
    for (const auto& a : nomi)
        for (const auto& b : nomi) {
            EXPECT_EQ(UgualiMinuscolo(a, b), MinuscoloTesto(a) == MinuscoloTesto(b)) << a << " / " << b;
            EXPECT_EQ(UgualiMaiuscolo(a, b), MaiuscoloTesto(a) == MaiuscoloTesto(b)) << a << " / " << b;
        }
}

TEST(AiutiTesto, LaTestaDellaChiaveOrdinaComeIlConfrontoDeiNomi) {
    // Different heads order two names as ConfrontaNomi does; names it finds equal have equal heads. The names:
    // prefixes of each other, case and accents, names alike in their first 16 letters, and random ones.
    std::vector<std::string> nomi = {"",
                                     "A",
                                     "a",
                                     "Ab",
                                     "AB",
                                     "Ab ",
                                     "A b",
                                     "\xC9lan",
                                     "Elan",
                                     "el\xE0n",
                                     "Canale numero 00017",
                                     "Canale numero 00018",
                                     "Canale numero 0001",
                                     "CANALE NUMERO 0001\xC0",
                                     "abcdefgh",
                                     "\xE0"
                                     "bcdefgh",
                                     std::string(1, '\0'),
                                     "\xFF",
                                     "~",
                                     "9"};
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 g(3);
    const std::string lettere = "aAbB\xE0\xC0\xDF 1~\x01\xFF";
    for (int k = 0; k < 300; ++k) {
        std::string n;
        // The length is drawn once, from 0 to 20, so random names fall on both sides of 16
        // letters.
        for (auto l = g() % 21; l > 0; --l)
            n += lettere[g() % lettere.size()];
        nomi.push_back(n);
    }
    // Only the sign of a comparison has a meaning here, so it is brought to -1, 0 or 1 before it
    // is matched.
    auto segno = [](int x) { return (x > 0) - (x < 0); };
    for (const auto& a : nomi)
        for (const auto& b : nomi) {
            const TestaNome ta = TestaChiaveNome(a), tb = TestaChiaveNome(b);
            const int atteso = segno(ConfrontaNomi(a, b));
            // Names that compare equal but have different heads fail here as well, since 0 matches
            // neither -1 nor 1. Equal heads of a longer name prove nothing about order, so that
            // case is left unchecked.
            if (ta != tb) {
                ASSERT_EQ(ta < tb ? -1 : 1, atteso) << a << " / " << b;
            } else if (a.size() <= LettereInTesta) {
                ASSERT_EQ(atteso, 0) << a << " / " << b; // a short name's head holds all of its key
            }
        }
}

// Folder and name joined give back the whole path in each row: the folder keeps its final slash
// and the name keeps its extension. The extension keeps its case and comes without the dot, so a
// name ending in a dot has an empty one.
TEST(AiutiPercorso, OperazioniSuiPercorsi) {
    const struct {
        std::string percorso, estensione, senzaEstensione, nome, cartella;
    } casi[] = {
        {"/liste/canali.txt", "txt", "/liste/canali", "canali.txt", "/liste/"},
        {"canali.txt", "txt", "canali", "canali.txt", ""},
        {"canali.", "", "canali", "canali.", ""},
        {"canali", "", "canali", "canali", ""},
        {".txt", "txt", "", ".txt", ""},
        {"/liste/", "", "/liste/", "", "/liste/"},
        // A dot in a folder name is no extension: folders with dots are common here.
        {"/liste.old/canali", "", "/liste.old/canali", "canali", "/liste.old/"},
        {"/home/u/v1.2/lista", "", "/home/u/v1.2/lista", "lista", "/home/u/v1.2/"},
        {"/home/u/v1.2/lista.qvs", "qvs", "/home/u/v1.2/lista", "lista.qvs", "/home/u/v1.2/"},
        {"/liste/Canali.QVS", "QVS", "/liste/Canali", "Canali.QVS", "/liste/"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso);
        EXPECT_EQ(EstensioneFile(c.percorso), c.estensione);
        EXPECT_EQ(TogliEstensione(c.percorso), c.senzaEstensione);
        EXPECT_EQ(NomeFileDaPercorso(c.percorso), c.nome);
        EXPECT_EQ(CartellaDaPercorso(c.percorso), c.cartella);
    }
    EXPECT_FALSE(EsisteFile(""));
    auto cartella = CartellaTemporanea();
    // A folder counts as existing too, while the asterisk below is taken as a plain name and not
    // matched against the folder's contents.
    EXPECT_TRUE(EsisteFile(cartella));
    EXPECT_FALSE(EsisteFile(cartella + "/manca.qvs"));
    EXPECT_FALSE(EsisteFile(cartella + "/*"));
    EXPECT_EQ(ConSeparatore("/a"), "/a/");
    EXPECT_EQ(ConSeparatore("/a/"), "/a/");
}

class AiutiFormati : public ::testing::Test {};

// A named reference counts as spelled before its lower-case form does: &Eacute; gives \xC9, but
// &EACUTE; gives \xE9. A name still unknown stays in the text in lower case, so R&B; comes back as
// R&b;, while AT&T, with no semicolon, is untouched.
TEST_F(AiutiFormati, DecodificaHTML) {
    // UTF-8 pairs become one byte, as C3 A9 becomes E9, and Turkish letters the code page lacks
    // fall back to plain ones. A lead byte with no continuation stays: C3 C3 A9 gives C3 E9.
    const Coppia casi[] = {
        {"Caf&eacute;", "Caf\xE9"},
        {"Caf&Eacute;", "Caf\xC9"},
        {"Caf&EACUTE;", "Caf\xE9"},
        {"A&AMP;B", "A&B"},
        {"AT&T", "AT&T"},
        {"R&B; x", "R&b; x"},
        {"&Foo;", "&foo;"},
        {"Caf\xC3\xA9", "Caf\xE9"},
        {"\xC3\xA3\xC3\x9F", "\xE3\xDF"},
        {"\xC5\x9F\xC4\xB1\xC4\xB0\xC4\x9F\xC2\xB4", "siIg\xB4"},
        {"x\xC3", "x\xC3"},
        {"\xC3\xC3\xA9", "\xC3\xE9"},
        {"a\r\nb", "a\nb"},
        {"&#x41;", "A"},
        {"&#X41;", "A"},
        {"&nbsp;", " "},
        {"&euro; &bull; &OElig;", "\x80 \x95 \x8C"},
        {"&#8470;1", "No1"},
        {"&#351;", "s"},
        // Numeric references of any length are decoded; one the code page cannot hold becomes the substitute.
        {"&#65;", "A"},
        {"l&#x2019;a", "l\x92"
                       "a"},
        {"&#x9;", "\t"},
        // Two hexadecimal digits are the code page's own code, also from 0x80 to 0x9F.
        {"&#x80;&#x92;&#x9F;&#xE9;", "\x80\x92\x9F\xE9"},
        {"&#150;", "\x96"},
        {"&#x3A9;", "_"},
        {"&#x;", "&#x;"},
        {"&#xZZ;", "&#xzz;"},
        {"&#9999999;", "_"},
        {"&#99999999;", "&#99999999;"}, // the ";" lies past the nine characters
        {"&#0;", "_"},
        {"&", "&"},
        {"a&bcdefghij;", "a&bcdefghij;"},
        {"&bcdefghi;", "&bcdefghi;"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(DecodificaHTML(c.dato), c.atteso) << c.dato;
    CarattereSost = "#";
    EXPECT_EQ(DecodificaHTML("&#x3A9;"), "#");
}

TEST_F(AiutiFormati, CodificaESostituzioni) {
    EXPECT_EQ(CodificaXML("a<b & c\">'"), "a&lt;b &amp; c&quot;>'");
    // Bytes from 0x7F up are written as two-digit references, the form DecodificaHTML reads back
    // as the same byte.
    EXPECT_EQ(CodificaXML("\xE9\x80\x7F"), "&#xE9;&#x80;&#x7F;");
    EXPECT_EQ(SostituisciNonASCII("Caf\xE9"), "Caf_");
    // 0x80 is the euro sign and is kept; 0x81 has no character in Windows-1252 and is replaced.
    EXPECT_EQ(SostituisciNonASCII("\x80\x81"), "\x80_");
    EXPECT_EQ(SostituisciCaratteriSpeciali("A&B\"\xE9"), "A_B__");
    EXPECT_EQ(SostituisciCaratteriSpeciali("a\tb~\x7F"), "a_b~_");
    CarattereSost = "-";
    EXPECT_EQ(SostituisciNonASCII("\xE9"), "-");
}

// The value is what stands between the quotes right after the name. A missing attribute, opening
// quote or closing quote gives an empty text.
TEST(AiutiFormatiAttributi, EstraiValoreAttributo) {
    const std::string riga = "<sat Position=\"192\" Name=\"Astra 1\">";
    EXPECT_EQ(EstraiValoreAttributo("Name=", riga), "Astra 1");
    EXPECT_EQ(EstraiValoreAttributo("Position=", riga), "192");
    EXPECT_EQ(EstraiValoreAttributo("URL=", riga), "");
    EXPECT_EQ(EstraiValoreAttributo("Name=", "Name=Astra"), "");
    EXPECT_EQ(EstraiValoreAttributo("Name=", "Name=\"Astra"), "");
    EXPECT_EQ(EstraiValoreAttributo("Name=", "Name="), "");
    // The name is searched as plain text, so the first hit is the tail of SatName= and its value
    // wins.
    EXPECT_EQ(EstraiValoreAttributo("Name=", "SatName=\"A\" Name=\"B\""), "A");
}

TEST(CodiciLingua, Indici) {
    // The table of codes is loaded before any lookup. The lookup is case-sensitive, and 255 means
    // not found.
    CaricaCodiciLingua();
    EXPECT_EQ(IndiceLinguaAudio("CHI"), 23);
    EXPECT_EQ(IndiceLinguaAudio("ENG"), 0);
    EXPECT_EQ(IndiceLinguaAudio("ITA"), 9);
    EXPECT_EQ(IndiceLinguaAudio("eng"), 255);
    EXPECT_EQ(IndiceLinguaAudio(""), 255);
}

} // namespace

// The second argument is a least width, never a limit: 0xCE4 at 4 gains a zero, while 0x12345
// keeps its five digits.
TEST(Esadecimale, UpperCaseDigitsPaddedToTheLeastCount) {
    EXPECT_EQ(EsadecimaleMaiuscolo(0), "0");
    EXPECT_EQ(EsadecimaleMaiuscolo(0xAB), "AB");
    EXPECT_EQ(EsadecimaleMaiuscolo(0x0A, 2), "0A");
    EXPECT_EQ(EsadecimaleMaiuscolo(0xCE4, 4), "0CE4");
    EXPECT_EQ(EsadecimaleMaiuscolo(0x12345, 4), "12345");
    EXPECT_EQ(EsadecimaleMaiuscolo(0xFFFFFFFFu), "FFFFFFFF");
}
