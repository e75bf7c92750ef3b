// Where a head says its body ends: its Content-Length and Transfer-Encoding lines read as HTTP defines them, and
// whatever HTTP calls invalid told as such.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/http/DelimitazioneCorpo.h"

namespace {

// One framing line of a head. Both kinds share one list because their order matters in some cases,
// such as a length, then chunked, then another length.
struct Riga {
    bool lunghezza; // a Content-Length line, else a Transfer-Encoding one
    std::string valore;
};

// Builds a Content-Length line, as T builds a Transfer-Encoding one, so that a case lists its
// lines as the head would.
Riga L(std::string valore) {
    return {true, std::move(valore)};
}

Riga T(std::string valore) {
    return {false, std::move(valore)};
}

// What the head says of its body: where it ends, or that HTTP calls its framing invalid.
enum class Lettura { Trasferimento, Connessione, Invalida };
constexpr auto Trasferimento = Lettura::Trasferimento;
constexpr auto Connessione = Lettura::Connessione;
constexpr auto Invalida = Lettura::Invalida;

// Folds two answers into one value. Invalida is asked first, so that Fine is read only for a
// framing that HTTP allows.
Lettura Letta(const DelimitazioneCorpo& d) {
    if (d.Invalida()) return Invalida;
    return d.Fine() == FineDelCorpo::DalTrasferimento ? Trasferimento : Connessione;
}

} // namespace

// A head frames its body by its chunks, by its length or by its connection's end, or in a way HTTP calls invalid; the
// transfer codings it names before the last chunked are given as named, to be undone or refused.
TEST(DelimitazioneCorpo, LetteComeHttpLeDefinisce) {
    // 8388608 bytes. A length equal to it is still within the limit; 8388609 is the first one past
    // it.
    constexpr std::uint64_t Limite = 8 * 1024 * 1024;
    using Codifiche = std::vector<std::string>;
    // Repeated lengths must agree as numbers, not as text: 1234 and 01234 are one length, 1234 and
    // 617 are invalid. Empty list elements are skipped, but a length line with nothing else in it
    // is invalid.
    const struct {
        const char* caso;
        std::vector<Riga> righe;
        // A final chunked decides the end whatever the lengths say, even "x" or two that differ.
        // Codings without a final chunked run to the connection's end, and are invalid beside a
        // length. Chunked may come only once, and last.
        Lettura lettura;
        // Stays true for a length too large to count, such as 2^64, although the end then falls to
        // the connection. It is false when chunked overrides the length, as with 99999999999.
        bool oltreIlLimite = false;
        // An HTTP/1.0 answer may still give a length, but a Transfer-Encoding line makes it
        // invalid, whether it names chunked or gzip.
        bool http10 = false;
        // The codings in the order and spelling of the head, without the final chunked. A comma
        // inside quotes does not split, so b="due, tre" stays in one entry. With a parameter,
        // chunked;q=1 is not the plain chunked and is listed like any other coding.
        Codifiche codifiche = {};
    } casi[] = {
        {"nothing", {}, Connessione},
        {"a length", {L("1234")}, Trasferimento},
        {"a length of nothing", {L("0")}, Trasferimento},
        {"a length with zeros before it", {L("0001234")}, Trasferimento},
        {"a length with spaces around it", {L(" 1234\t")}, Trasferimento},
        {"a length given twice", {L("1234"), L("1234")}, Trasferimento},
        {"a length given twice in one line", {L("1234, 01234")}, Trasferimento},
        {"a length in a list with empty elements", {L(", 1234,,")}, Trasferimento},
        {"a length at the limit", {L(std::to_string(Limite))}, Trasferimento},
        {"a length past the limit", {L(std::to_string(Limite + 1))}, Trasferimento, true},
        {"the largest length libcurl counts", {L("9223372036854775807")}, Trasferimento, true},
        {"a length past libcurl's count", {L("9223372036854775808")}, Connessione, true},
        {"a length past 2^64", {L("18446744073709551616")}, Connessione, true},
        {"a length in an HTTP/1.0 answer", {L("1234")}, Trasferimento, false, true},
        {"an empty length", {L("")}, Invalida},
        {"a length of spaces and commas", {L(" , ")}, Invalida},
        {"a length with letters after it", {L("1234x")}, Invalida},
        {"a length with a sign", {L("+1234")}, Invalida},
        {"a negative length", {L("-1")}, Invalida},
        {"a length in hexadecimal", {L("0x10")}, Invalida},
        {"a length with a space inside", {L("12 34")}, Invalida},
        {"two lengths that differ", {L("1234"), L("617")}, Invalida},
        {"two lengths that differ in one line", {L("1234, 617")}, Invalida},
        {"the same length, then another", {L("1234, 1234"), L("617")}, Invalida},
        {"a wrong length before a right one", {L("x"), L("1234")}, Invalida},
        {"chunked", {T("chunked")}, Trasferimento},
        {"chunked in capitals", {T("Chunked")}, Trasferimento},
        {"chunked among empty elements", {T(" ,chunked, ")}, Trasferimento},
        {"chunked and a length past the limit", {L("99999999999"), T("chunked")}, Trasferimento},
        {"chunked and a length that is no number", {L("x"), T("chunked")}, Trasferimento},
        {"chunked and two lengths that differ", {L("1234"), T("chunked"), L("617")}, Trasferimento},
        {"chunked after gzip", {T("gzip, chunked")}, Trasferimento, false, false, {"gzip"}},
        {"chunked after two codings, in capitals",
         {T("GZIP ,Br , chunked")},
         Trasferimento,
         false,
         false,
         {"GZIP", "Br"}},
        {"chunked in the second line", {T("gzip"), T("chunked")}, Trasferimento, false, false, {"gzip"}},
        {"chunked after a coding with parameters",
         {T("x-prova; a=1; b=\"due, tre\", chunked")},
         Trasferimento,
         false,
         false,
         {"x-prova; a=1; b=\"due, tre\""}},
        {"chunked after chunked with a parameter",
         {T("chunked;q=1, chunked")},
         Trasferimento,
         false,
         false,
         {"chunked;q=1"}},
        {"xchunked", {T("xchunked")}, Connessione, false, false, {"xchunked"}},
        {"chunkedx", {T("chunkedx")}, Connessione, false, false, {"chunkedx"}},
        {"chunked with a parameter", {T("chunked;q=1")}, Connessione, false, false, {"chunked;q=1"}},
        {"gzip alone", {T("gzip")}, Connessione, false, false, {"gzip"}},
        {"an empty coding", {T("")}, Connessione},
        {"xchunked and a length", {T("xchunked"), L("1234")}, Invalida},
        {"gzip and a length", {L("1234"), T("gzip")}, Invalida},
        {"an empty coding and a length", {T(""), L("1234")}, Invalida},
        {"chunked, gzip", {T("chunked, gzip")}, Invalida},
        {"chunked, then gzip in a line of its own", {T("chunked"), T("gzip")}, Invalida},
        {"chunked twice", {T("chunked, chunked")}, Invalida},
        {"chunked twice, in two lines", {T("chunked"), T("chunked")}, Invalida},
        {"two codings without a comma", {T("gzip chunked")}, Invalida},
        {"a coding that is no name", {T("chun\"ked\"")}, Invalida},
        {"a parameter without a value", {T("gzip;q, chunked")}, Invalida},
        {"a quoted parameter never closed", {T("gzip;q=\"1, chunked")}, Invalida},
        {"chunked in an HTTP/1.0 answer", {T("chunked")}, Invalida, false, true},
        {"gzip in an HTTP/1.0 answer", {T("gzip")}, Invalida, false, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // A new object for each case, since the lines given to it add up: gzip and chunked in two
        // lines count as one list.
        DelimitazioneCorpo d(c.http10);
        for (const Riga& r : c.righe) {
            if (r.lunghezza)
                d.ContentLength(r.valore);
            else
                d.TransferEncoding(r.valore);
        }
        // Asked only after the last line, because a later one can change the verdict: "x" alone
        // would be invalid, but the chunked after it settles the end.
        EXPECT_EQ(Letta(d), c.lettura);
        EXPECT_EQ(d.PiuLungoDi(Limite), c.oltreIlLimite);
        // For an invalid head the codings are left unchecked, as no case says what they would be.
        if (c.lettura != Invalida) {
            EXPECT_EQ(d.Codifiche(), c.codifiche);
        }
    }
}
