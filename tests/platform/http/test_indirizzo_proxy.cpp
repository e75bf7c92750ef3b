// The proxy setting read as an address: the forms users write, and a message for what is no address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/http/IndirizzoProxy.h"
#include "support/CredenzialiDiProva.h"

TEST(IndirizzoProxy, LeFormeCheGliUtentiScrivono) {
    const struct {
        const char* testo;
        const char* host;
        int porta;
    } casi[] = {
        {"proxy.example:8080", "proxy.example", 8080},
        {"proxy.example", "proxy.example", 80},
        {"  10.0.0.1:3128  ", "10.0.0.1", 3128},
        {"http://proxy.example:8080", "proxy.example", 8080},
        {"HTTP://proxy.example:8080/", "proxy.example", 8080},
        {"http://proxy.example", "proxy.example", 80},
        {"[::1]:8080", "::1", 8080},
        {"[::1]", "::1", 80},
        {"http://[2001:db8::10]:3128/", "2001:db8::10", 3128},
        {"[::ffff:10.0.0.1]:1", "::ffff:10.0.0.1", 1},
        {"proxy-1.example:65535", "proxy-1.example", 65535},
        {"localhost:3128", "localhost", 3128},
        {"Proxy.Example.COM", "Proxy.Example.COM", 80},
        {"255.255.255.255:8080", "255.255.255.255", 8080},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const ProxyLetto p = LeggiIndirizzoProxy(c.testo);
        ASSERT_TRUE(p.valido) << p.errore;
        EXPECT_EQ(p.indirizzo.host, c.host);
        EXPECT_EQ(p.indirizzo.porta, c.porta);
        EXPECT_TRUE(p.errore.empty());
    }
}

TEST(IndirizzoProxy, UnValoreSbagliatoHaIlSuoMotivo) {
    const struct {
        const char* testo;
        const char* motivo;
    } casi[] = {
        {"", "manca l'indirizzo"},
        {"   ", "manca l'indirizzo"},
        {"proxy.example:", "la porta deve essere un numero da 1 a 65535"},
        {"proxy.example:0", "la porta deve essere un numero da 1 a 65535"},
        {"proxy.example:65536", "la porta deve essere un numero da 1 a 65535"},
        {"proxy.example:80a", "la porta deve essere un numero da 1 a 65535"},
        {"proxy.example:-1", "la porta deve essere un numero da 1 a 65535"},
        {":8080", "il nome dell'host non \xC3\xA8 valido"},
        {"proxy example:8080", "il nome dell'host non \xC3\xA8 valido"},
        {"::1:8080", "tra parentesi quadre"},
        {"[::1:8080", "manca la ']'"},
        {"[::1]8080", "dopo la ']'"},
        {"[proxy.example]:8080", "l'indirizzo IPv6 non \xC3\xA8 valido"},
        {"[:::1]:8080", "l'indirizzo IPv6 non \xC3\xA8 valido"},
        {"[1::2::3]", "l'indirizzo IPv6 non \xC3\xA8 valido"},
        {".", "il nome dell'host non \xC3\xA8 valido"},
        {"a..b:8080", "il nome dell'host non \xC3\xA8 valido"},
        {"proxy.example.:8080", "il nome dell'host non \xC3\xA8 valido"},
        {"-proxy.example", "il nome dell'host non \xC3\xA8 valido"},
        {"proxy_1.example", "il nome dell'host non \xC3\xA8 valido"},
        {"999.0.0.1:8080", "il nome dell'host non \xC3\xA8 valido"},
        {"10.0.1:8080", "il nome dell'host non \xC3\xA8 valido"},
        {"https://proxy.example:8080", "solo indirizzi http://"},
        {"socks5://proxy.example:1080", "solo indirizzi http://"},
        {"http://proxy.example:8080/percorso", "scrivere solo host e porta"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const ProxyLetto p = LeggiIndirizzoProxy(c.testo);
        EXPECT_FALSE(p.valido);
        EXPECT_NE(p.errore.find(c.motivo), std::string::npos) << p.errore;
        EXPECT_EQ(p.errore.rfind("proxy \"", 0), 0u) << p.errore;
    }
}

// Every fault of the text is told at once; a control byte anywhere (a NUL, after which the system's address
// functions would read nothing) is no address, and the message shows it as "?".
TEST(IndirizzoProxy, OgniMotivoInsiemeENessunCarattereDiControllo) {
    using std::string_literals::operator""s;
    const struct {
        std::string testo;
        std::vector<const char*> motivi;
        const char* mostrato;
    } casi[] = {
        {"my_proxy:99999",
         {"il nome dell'host non \xC3\xA8 valido", "la porta deve essere un numero da 1 a 65535"},
         "my_proxy:99999"},
        {"[1::2::3]:0", {"l'indirizzo IPv6 non \xC3\xA8 valido", "la porta deve essere"}, "[1::2::3]:0"},
        {"[::1\0x]:8080"s, {"caratteri di controllo"}, "[::1?x]:8080"},
        {"proxy.example\0:8080"s, {"caratteri di controllo"}, "proxy.example?:8080"},
        {"proxy.\x01"
         "example:8080",
         {"caratteri di controllo"},
         "proxy.?example:8080"},
        {"proxy.example:80\r\n81", {"caratteri di controllo"}, "proxy.example:80??81"},
        {"proxy\x7F.example", {"caratteri di controllo"}, "proxy?.example"},
        {"10.0.0.1\t:8080", {"caratteri di controllo"}, "10.0.0.1?:8080"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mostrato);
        const ProxyLetto p = LeggiIndirizzoProxy(c.testo);
        EXPECT_FALSE(p.valido);
        for (const char* motivo : c.motivi)
            EXPECT_NE(p.errore.find(motivo), std::string::npos) << p.errore;
        EXPECT_EQ(p.errore.rfind("proxy \"" + std::string(c.mostrato) + "\"", 0), 0u) << p.errore;
    }
}

// A user name and a password written into the address are refused, and the message never shows them, nor calls
// invalid the address without them, which is the one to type: it says that they are not taken, that the address is
// host and port, and what to write, or what is wrong with the address besides. Whatever a password holds (an "@",
// a ":", a "/", a "://"), no piece of it is left behind.
TEST(IndirizzoProxy, LeCredenzialiNellIndirizzoNonSiMostrano) {
    const std::string nonPrese = "il nome utente e la password non vengono presi dall'indirizzo del proxy, che "
                                 "\xC3\xA8 solo host e porta, e vanno nei campi appositi";
    const auto scrivere = [&](const std::string& indirizzo) { return nonPrese + ": scrivere \"" + indirizzo + "\""; };
    const struct {
        const char* testo;
        std::string errore;
    } casi[] = {
        {"mario:Kx5Pw9@proxy.example:8080", scrivere("proxy.example:8080")},
        {"user:secret@127.0.0.1:3128", scrivere("127.0.0.1:3128")},
        {"mario@proxy.example:8080", scrivere("proxy.example:8080")},
        {"mario:Kx5Pw9@proxy.example", scrivere("proxy.example")},
        {"http://mario:Kx5Pw9@proxy.example:8080/", scrivere("http://proxy.example:8080/")},
        {"HTTP://mario@proxy.example:8080", scrivere("HTTP://proxy.example:8080")},
        {"mario:Kx5Pw9@[::1]:8080", scrivere("[::1]:8080")},
        {"http://mario:Kx5Pw9@[2001:db8::10]:3128", scrivere("http://[2001:db8::10]:3128")},
        {"mario:Sgr@Pw9:Zq7/Kx5@proxy.example:8080", scrivere("proxy.example:8080")},
        {"mario:Zq7://Kx5@proxy.example:8080", scrivere("proxy.example:8080")},
        {"  mario:Kx5Pw9@ proxy.example:8080  ", scrivere("proxy.example:8080")},
        {"mario:Kx5\x01Pw9@proxy.example:8080", scrivere("proxy.example:8080")},
        {"socks5://mario:Kx5Pw9@proxy.example:1080",
         nonPrese +
             "; proxy \"socks5://proxy.example:1080\" non valido: sono ammessi solo indirizzi http:// o host:porta"},
        {"mario@proxy.\x01"
         "example",
         nonPrese + "; proxy \"proxy.?example\" non valido: l'indirizzo contiene caratteri di "
                    "controllo"},
        {"mario:Kx5Pw9@", nonPrese + "; proxy \"\" non valido: manca l'indirizzo (host:porta)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.errore);
        const ProxyLetto p = LeggiIndirizzoProxy(c.testo);
        EXPECT_FALSE(p.valido);
        EXPECT_EQ(p.errore, c.errore);
        EXPECT_EQ(PezzoDelleCredenziali(p.errore), nullptr) << p.errore;
        EXPECT_TRUE(ProxyConCredenziali(c.testo));
    }
    // An address without them is kept as written.
    for (const char* testo : {"proxy.example:8080", "http://proxy.example:8080/", "[::1]:8080", ""}) {
        EXPECT_FALSE(ProxyConCredenziali(testo)) << testo;
        EXPECT_EQ(ProxySenzaCredenziali(testo), testo);
    }
    EXPECT_EQ(ProxySenzaCredenziali("http://mario:Kx5Pw9@proxy.example:8080"), "http://proxy.example:8080");
    EXPECT_EQ(ProxySenzaCredenziali("mario:Zq7://Kx5@proxy.example"), "proxy.example");
}
