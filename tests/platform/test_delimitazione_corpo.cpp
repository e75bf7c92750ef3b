// Where a head says its body ends: its Content-Length and Transfer-Encoding lines read as HTTP defines them, and
// whatever cannot be read so framing nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DelimitazioneCorpo.h"

namespace {

// One header line of a case; the lines are handed over in the order they are listed.
struct Riga {
    bool lunghezza; // a Content-Length line, else a Transfer-Encoding one
    std::string valore;
};

Riga L(std::string valore) {
    return {true, std::move(valore)};
}

Riga T(std::string valore) {
    return {false, std::move(valore)};
}

// Trasferimento is expected where the lines themselves frame the body, Connessione where they give
// nothing usable and only the closing connection ends it.
constexpr auto Trasferimento = FineDelCorpo::DalTrasferimento;
constexpr auto Connessione = FineDelCorpo::DallaConnessione;

} // namespace

// The two answers are checked separately because they can disagree. A length of
// 9223372036854775808 frames nothing, yet still counts as past the limit; a length of 99999999999
// beside a valid chunked does not, because chunked overrides it.
TEST(DelimitazioneCorpo, LetteComeHttpLeDefinisce) {
    // 8388608 bytes. The limit itself is still allowed: a length of 8388609 is the first one past
    // it.
    constexpr std::uint64_t Limite = 8 * 1024 * 1024;
    const struct {
        const char* caso;
        std::vector<Riga> righe;
        FineDelCorpo fine;
        // The expected answer of PiuLungoDi. A length too large for 64 bits must give true as
        // well, so 18446744073709551616 may not wrap round to zero.
        bool oltreIlLimite = false;
        // Whether the answer is HTTP/1.0, where chunked frames nothing but a length still does. It
        // stands last, so a row that sets it must also spell out oltreIlLimite.
        bool http10 = false;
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
        {"an empty length", {L("")}, Connessione},
        {"a length of spaces and commas", {L(" , ")}, Connessione},
        {"a length with letters after it", {L("1234x")}, Connessione},
        {"a length with a sign", {L("+1234")}, Connessione},
        {"a negative length", {L("-1")}, Connessione},
        {"a length in hexadecimal", {L("0x10")}, Connessione},
        {"a length with a space inside", {L("12 34")}, Connessione},
        {"two lengths that differ", {L("1234"), L("1235")}, Connessione},
        {"two lengths that differ in one line", {L("1234, 1235")}, Connessione},
        {"a wrong length before a right one", {L("x"), L("1234")}, Connessione},
        {"chunked", {T("chunked")}, Trasferimento},
        {"chunked in capitals", {T("Chunked")}, Trasferimento},
        {"chunked after other codings", {T("gzip, chunked")}, Trasferimento},
        {"chunked after a coding with parameters", {T("x-prova; a=1; b=\"due, tre\", chunked")}, Trasferimento},
        {"chunked in the second line", {T("gzip"), T("chunked")}, Trasferimento},
        {"chunked among empty elements", {T(" ,chunked, ")}, Trasferimento},
        {"chunked and a length past the limit", {L("99999999999"), T("chunked")}, Trasferimento},
        {"xchunked", {T("xchunked")}, Connessione},
        {"chunkedx", {T("chunkedx")}, Connessione},
        {"xchunked and a length", {T("xchunked"), L("1234")}, Connessione},
        {"chunked, gzip", {T("chunked, gzip")}, Connessione},
        {"chunked, then gzip in a line of its own", {T("chunked"), T("gzip")}, Connessione},
        {"chunked twice", {T("chunked, chunked")}, Connessione},
        {"chunked with a parameter", {T("chunked;q=1")}, Connessione},
        {"gzip alone", {T("gzip")}, Connessione},
        {"an empty coding", {T("")}, Connessione},
        {"two codings without a comma", {T("gzip chunked")}, Connessione},
        {"a coding that is no name", {T("chun\"ked\"")}, Connessione},
        {"a parameter without a value", {T("gzip;q, chunked")}, Connessione},
        {"a quoted parameter never closed", {T("gzip;q=\"1, chunked")}, Connessione},
        {"chunked in an HTTP/1.0 answer", {T("chunked")}, Connessione, false, true},
        {"a length in an HTTP/1.0 answer", {L("1234")}, Trasferimento, false, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // A new object for each case, because lines add up: "chunked" followed by a separate
        // "gzip" line reads as one list whose last coding is not chunked, and so frames nothing.
        DelimitazioneCorpo d(c.http10);
        for (const Riga& r : c.righe) {
            if (r.lunghezza)
                d.ContentLength(r.valore);
            else
                d.TransferEncoding(r.valore);
        }
        // Repeated lengths are compared as numbers, so "1234, 01234" agree, while 1234 and 1235
        // cancel each other. A bad value is not mended by a good one after it: "x" and then "1234"
        // still leaves the end to the connection.
        EXPECT_EQ(d.Fine(), c.fine);
        EXPECT_EQ(d.PiuLungoDi(Limite), c.oltreIlLimite);
    }
}
