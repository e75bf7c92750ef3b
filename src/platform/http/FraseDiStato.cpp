/*
 * Turns a status number into words in two steps: a search for the exact number in one constant
 * table, then, when that finds nothing, a pick by hundreds from a second one. No state is kept
 * between calls, so they need no order.
 */
#include "platform/http/FraseDiStato.h"

#include <algorithm>
#include <iterator>

namespace {

struct Frase {
    long stato;
    const char* parole;
};

// The search goes from the top and stops at the first match, so the order does not matter to it,
// but a number entered twice would only give its first words.
constexpr Frase Frasi[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {511, "Network Authentication Required"},
};

// The position is the status's hundreds digit less one, so the order counts here.
constexpr const char* Classi[] = {"Informational", "Successful", "Redirection", "Client Error", "Server Error"};

} // namespace

std::string FraseDiStato(long stato) {
    const auto frase =
        std::find_if(std::begin(Frasi), std::end(Frasi), [stato](const Frase& f) { return f.stato == stato; });
    if (frase != std::end(Frasi)) return frase->parole;
    // Keeps the index below within the five classes: 99 would give -1 and 600 would give 5.
    if (stato < 100 || stato > 599) return {};
    // The division drops the remainder: 418, which has no entry above, gives 4 - 1 = 3, "Client
    // Error".
    return Classi[stato / 100 - 1];
}
