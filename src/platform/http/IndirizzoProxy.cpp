#include "platform/http/IndirizzoProxy.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

bool Spazio(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string SenzaSpaziAiLati(const std::string& testo) {
    const auto inizio = std::find_if_not(testo.begin(), testo.end(), Spazio);
    const auto fine = std::find_if_not(testo.rbegin(), testo.rend(), Spazio).base();
    return inizio < fine ? std::string(inizio, fine) : std::string();
}

std::string Minuscolo(std::string testo) {
    for (char& c : testo)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return testo;
}

bool Controllo(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// The text as the user wrote it, without the credentials it may hold, its control bytes shown as "?".
ProxyLetto Errore(const std::string& scritto, const std::string& motivo) {
    std::string testo = ProxySenzaCredenziali(scritto);
    std::replace_if(testo.begin(), testo.end(), Controllo, '?');
    ProxyLetto p;
    p.errore = "proxy \"" + testo + "\" non valido: " + motivo;
    return p;
}

bool Cifra(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// One label of a DNS name: 1 to 63 letters, digits and hyphens, neither first nor last a hyphen.
bool EtichettaDns(std::string_view etichetta) {
    return !etichetta.empty() && etichetta.size() <= 63 && etichetta.front() != '-' && etichetta.back() != '-' &&
           std::all_of(etichetta.begin(), etichetta.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; });
}

// A host name of DNS labels, or an IPv4 address in its dotted form; a name of digits and dots alone is taken for an
// address and must be one.
bool HostValido(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    if (std::all_of(host.begin(), host.end(), [](char c) { return Cifra(c) || c == '.'; })) {
        in_addr indirizzo{};
        return inet_pton(AF_INET, host.c_str(), &indirizzo) == 1;
    }
    std::string_view resto = host;
    for (;;) {
        const auto punto = resto.find('.');
        if (!EtichettaDns(resto.substr(0, punto))) return false;
        if (punto == std::string_view::npos) return true;
        resto.remove_prefix(punto + 1);
    }
}

bool Ipv6Valido(const std::string& host) {
    in6_addr indirizzo{};
    return inet_pton(AF_INET6, host.c_str(), &indirizzo) == 1;
}

// A decimal port from 1 to 65535.
bool LeggiPorta(const std::string& testo, std::uint16_t& porta) {
    if (testo.empty() || testo.size() > 5) return false;
    if (!std::all_of(testo.begin(), testo.end(), Cifra)) return false;
    const int valore = std::stoi(testo);
    if (valore < 1 || valore > 65535) return false;
    porta = static_cast<std::uint16_t>(valore);
    return true;
}

// A scheme as addresses write it: a letter, then letters, digits, "+", "-" and ".". Anything else before a "://"
// is no scheme and may be part of a password.
bool Schema(std::string_view testo) {
    return !testo.empty() && std::isalpha(static_cast<unsigned char>(testo.front())) != 0 &&
           std::all_of(testo.begin(), testo.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
           });
}

const char* const SoloHostEPorta = "scrivere solo host e porta (utente e password vanno nei campi appositi)";

const char* const CredenzialiNonPrese = "il nome utente e la password non vengono presi dall'indirizzo del proxy, che "
                                        "\xC3\xA8 solo host e porta, e vanno nei campi appositi";

const char* const HostNonValido =
    "il nome dell'host non \xC3\xA8 valido (vi sono ammessi lettere, cifre, trattini e punti)";

// The host read, then the port after its colon when there is one. A host already found wrong (motivoHost) and a
// wrong port are told together: the user mends both at once.
ProxyLetto ConPorta(const std::string& testo, const std::string& host, const std::string* porta,
                    const std::string& motivoHost = {}) {
    ProxyLetto p;
    p.indirizzo.host = host;
    std::string motivo = motivoHost;
    if (porta && !LeggiPorta(*porta, p.indirizzo.porta))
        motivo += (motivo.empty() ? "" : " e ") + std::string("la porta deve essere un numero da 1 a 65535");
    if (!motivo.empty()) return Errore(testo, motivo);
    p.valido = true;
    return p;
}

// "[address]" or "[address]:port".
ProxyLetto LeggiIpv6(const std::string& testo, const std::string& resto) {
    const auto chiusa = resto.find(']');
    if (chiusa == std::string::npos) return Errore(testo, "manca la ']' dopo l'indirizzo IPv6");
    const std::string host = resto.substr(1, chiusa - 1);
    const std::string motivoHost = Ipv6Valido(host) ? "" : "l'indirizzo IPv6 non \xC3\xA8 valido";
    const std::string dopo = resto.substr(chiusa + 1);
    if (dopo.empty()) return ConPorta(testo, host, nullptr, motivoHost);
    if (dopo.front() != ':') return Errore(testo, "dopo la ']' pu\xC3\xB2 venire solo :porta");
    const std::string porta = dopo.substr(1);
    return ConPorta(testo, host, &porta, motivoHost);
}

// "host" or "host:port".
ProxyLetto LeggiHost(const std::string& testo, const std::string& resto) {
    if (std::count(resto.begin(), resto.end(), ':') > 1)
        return Errore(testo, "un indirizzo IPv6 va scritto tra parentesi quadre, come [::1]:8080");
    const auto duePunti = resto.find(':');
    const std::string host = resto.substr(0, duePunti);
    const std::string motivoHost = HostValido(host) ? "" : HostNonValido;
    if (duePunti == std::string::npos) return ConPorta(testo, host, nullptr, motivoHost);
    const std::string porta = resto.substr(duePunti + 1);
    return ConPorta(testo, host, &porta, motivoHost);
}

// An address written with a user name or a password: refused, and the message tells what to write instead, the
// address without them, or, when that is no address either, what is wrong with it. The address is never called
// invalid for the credentials alone: without them it may be the very one to type.
ProxyLetto ConCredenziali(const std::string& testo) {
    const std::string senza = SenzaSpaziAiLati(ProxySenzaCredenziali(testo));
    const ProxyLetto resto = LeggiIndirizzoProxy(senza);
    ProxyLetto p;
    p.errore = CredenzialiNonPrese + (resto.valido ? ": scrivere \"" + senza + "\"" : "; " + resto.errore);
    return p;
}

} // namespace

ProxyLetto LeggiIndirizzoProxy(const std::string& originale) {
    const std::string testo = SenzaSpaziAiLati(originale);
    if (testo.empty()) return Errore(testo, "manca l'indirizzo (host:porta)");
    // A user name or a password is told first: the message shows the address without them, so a fault inside them
    // could not be shown.
    if (ProxyConCredenziali(testo)) return ConCredenziali(testo);
    // A control byte (a NUL among them) has no place in an address, and the system's address functions would read
    // only up to a NUL.
    if (std::any_of(testo.begin(), testo.end(), Controllo))
        return Errore(testo, "l'indirizzo contiene caratteri di controllo");
    std::string resto = testo;
    if (const auto schema = resto.find("://"); schema != std::string::npos) {
        if (Minuscolo(resto.substr(0, schema)) != "http")
            return Errore(testo, "sono ammessi solo indirizzi http:// o host:porta");
        resto.erase(0, schema + 3);
        if (!resto.empty() && resto.back() == '/') resto.pop_back();
    }
    if (resto.find_first_of("/?#") != std::string::npos) return Errore(testo, SoloHostEPorta);
    return !resto.empty() && resto.front() == '[' ? LeggiIpv6(testo, resto) : LeggiHost(testo, resto);
}

bool ProxyConCredenziali(const std::string& testo) {
    return testo.find('@') != std::string::npos;
}

std::string ProxySenzaCredenziali(const std::string& testo) {
    const auto chiocciola = testo.rfind('@');
    if (chiocciola == std::string::npos) return testo;
    const auto schema = testo.find("://");
    const bool conSchema = schema < chiocciola && Schema(std::string_view(testo).substr(0, schema));
    return testo.substr(0, conSchema ? schema + 3 : 0) + testo.substr(chiocciola + 1);
}
