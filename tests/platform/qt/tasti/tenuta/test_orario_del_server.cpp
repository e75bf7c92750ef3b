// When a key was typed, on the program's clock, from the X server's stamp read against the X server's time as the X
// server tells it: a key read late is placed where it was typed, whatever keys came before it and however long ago,
// across the wrap of the X server's clock too; the X server is asked once a minute at most, never once per key.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/qt/tasti/tenuta/OrarioDelServer.h"
#include "support/OrologioScriptato.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// An X server on the program's machine: its clock runs as the program's, from another start. Its answer takes the time
// it is told, going and coming back, or never comes.
class ServerScriptato : public IOrologioServer {
public:
    ServerScriptato(OrologioScriptato& orologio, std::uint32_t scarto) : scarto(scarto), orologio_(orologio) {}

    // The stamp of a key typed now.
    std::uint32_t Adesso() const {
        const auto passato = std::chrono::duration_cast<milliseconds>(orologio_.Ora() - Istante{});
        return scarto + static_cast<std::uint32_t>(passato.count());
    }

    std::optional<std::uint32_t> Chiedi() override {
        ++domande;
        orologio_.Avanza(andata);
        if (muto) return std::nullopt;
        const std::uint32_t ora = Adesso();
        orologio_.Avanza(ritorno);
        return ora;
    }

    int domande = 0;
    bool muto = false;
    milliseconds andata{0};
    milliseconds ritorno{0};
    std::uint32_t scarto; // its time when the program's clock reads zero

private:
    OrologioScriptato& orologio_;
};

// The X server's clock as it reads when the program's reads ora.
std::uint32_t ScartoPer(std::uint32_t ora, Istante quando) {
    const auto passato = std::chrono::duration_cast<milliseconds>(quando - Istante{});
    return ora - static_cast<std::uint32_t>(passato.count());
}

// How long ago, on the program's clock, the key stamped `stampato` was typed, as the program reads it now.
std::optional<milliseconds> Eta(OrarioDelServer& orario, std::uint32_t stampato) {
    const auto battuto = orario.Battuto(stampato);
    if (!battuto) return std::nullopt;
    return std::chrono::duration_cast<milliseconds>(Ora() - *battuto);
}

} // namespace

// A key typed while the program was busy, read late: its age is how late it was read, whether a key read at once came
// seven seconds or a minute before it, or none since the start; and so in the middle of the X server's clock and across
// its wrap.
TEST(OrarioDelServer, UnTastoLettoTardiHaLaSuaEtaQualunqueTastoVennePrima) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    struct Prima {
        const char* nome;
        std::optional<milliseconds> pronto; // a key read at once this long before the late one was typed
    };
    const Prima prime[] = {{"no key before", std::nullopt},
                           {"a key read at once 7 s before", seconds(7)},
                           {"a key read at once 60 s before", seconds(60)}};
    const milliseconds ritardi[] = {seconds(12), seconds(70), seconds(2)};
    struct Orologio {
        const char* nome;
        std::uint32_t oraAlPronto; // the X server's time when the first key is typed
    };
    const Orologio orologi[] = {{"in the middle of the X server's clock", 0x40000000u},
                                {"the X server's clock wrapping between the keys", 0xFFFFFFFFu - 3000u},
                                {"the X server's clock wrapping while the key waits", 0xFFFFFFFFu - 65000u}};
    for (const Orologio& o : orologi)
        for (const Prima& p : prime)
            for (const milliseconds ritardo : ritardi) {
                SCOPED_TRACE(std::string(o.nome) + ", " + p.nome + ", read " + std::to_string(ritardo.count()) +
                             " ms late");
                ServerScriptato server(orologio, ScartoPer(o.oraAlPronto, Ora()));
                OrarioDelServer orario(server);
                if (p.pronto) {
                    ASSERT_EQ(Eta(orario, server.Adesso()), milliseconds(0));
                    orologio.Avanza(*p.pronto);
                }
                const std::uint32_t stampato = server.Adesso();
                orologio.Avanza(ritardo);
                EXPECT_EQ(Eta(orario, stampato), ritardo);
            }
}

// A key stamped 0, the X server's "current time", as another program sends one, tells no moment: it counts as typed
// as the program reads it, asking the X server nothing, wherever the X server's clock stands (started seconds ago, in
// its middle, about to wrap) and whether or not the X server told its time before.
TEST(OrarioDelServer, UnTastoSenzaMomentoEBattutoQuandoVieneLetto) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    struct Orologio {
        const char* nome;
        std::uint32_t oraAlPrimo; // the X server's time three seconds before the key is read
    };
    const Orologio orologi[] = {{"an X server started 5 s ago", 2000u},
                                {"in the middle of the X server's clock", 0x40000000u},
                                {"the X server's clock wrapping before the key", 0xFFFFFFFFu - 1000u}};
    for (const Orologio& o : orologi)
        for (const bool rispostaPrima : {false, true}) {
            SCOPED_TRACE(std::string(o.nome) + (rispostaPrima ? ", its time told before" : ", never asked"));
            ServerScriptato server(orologio, ScartoPer(o.oraAlPrimo, Ora()));
            OrarioDelServer orario(server);
            if (rispostaPrima) {
                ASSERT_EQ(Eta(orario, server.Adesso()), milliseconds(0));
            }
            orologio.Avanza(seconds(3));
            const int domande = server.domande;
            EXPECT_EQ(Eta(orario, 0u), milliseconds(0));
            EXPECT_EQ(server.domande, domande) << "a key with no moment asked the X server its time";
        }
}

// The answer took its time, there and back: the moment a key is placed at is never before it was typed, and later by
// what the answer took at most.
TEST(OrarioDelServer, UnaRispostaLentaNonFaIlTastoPiuVecchio) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ServerScriptato server(orologio, 12345u);
    server.andata = milliseconds(40);
    server.ritorno = milliseconds(30);
    const std::uint32_t stampato = server.Adesso();
    const Istante battuto = Ora();
    orologio.Avanza(seconds(3));
    OrarioDelServer orario(server);
    const auto posto = orario.Battuto(stampato);
    ASSERT_TRUE(posto.has_value());
    EXPECT_GE(*posto, battuto);
    EXPECT_LE(*posto, battuto + server.andata + server.ritorno);
}

// Keys read within a minute of the X server's answer cost no question of their own; the first key read after that
// minute asks again, and the new answer places the keys: an X server on another machine, whose clock has drifted
// meanwhile, places them where they were typed.
TEST(OrarioDelServer, UnaDomandaAlMinutoNonUnaPerTasto) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ServerScriptato server(orologio, 777u);
    OrarioDelServer orario(server);
    for (int tasto = 0; tasto < 60; ++tasto) {
        ASSERT_EQ(Eta(orario, server.Adesso()), milliseconds(0));
        orologio.Avanza(milliseconds(999));
    }
    EXPECT_EQ(server.domande, 1) << "keys read within a minute asked the X server again";
    server.scarto += 50; // its clock ran 50 ms ahead of the program's in that minute
    orologio.Avanza(seconds(2));
    const std::uint32_t stampato = server.Adesso();
    orologio.Avanza(seconds(12));
    EXPECT_EQ(Eta(orario, stampato), seconds(12));
    EXPECT_EQ(server.domande, 2);
}

// An X server that does not answer leaves a key unplaced (the program then counts it typed as it reads it), and is
// asked again only a minute later, not at every key; an answer it gave before places the keys meanwhile.
TEST(OrarioDelServer, UnServerMutoEChiestoDiNuovoDopoUnMinuto) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ServerScriptato server(orologio, 99u);
    server.muto = true;
    server.andata = milliseconds(1000); // the bound of the question
    OrarioDelServer orario(server);
    EXPECT_FALSE(orario.Battuto(server.Adesso()).has_value());
    orologio.Avanza(seconds(30));
    EXPECT_FALSE(orario.Stampa(Ora()).has_value());
    EXPECT_EQ(server.domande, 1);
    server.muto = false;
    server.andata = milliseconds(0);
    orologio.Avanza(seconds(30));
    ASSERT_EQ(Eta(orario, server.Adesso()), milliseconds(0));
    EXPECT_EQ(server.domande, 2);
    server.muto = true;
    orologio.Avanza(seconds(59));
    const std::uint32_t stampato = server.Adesso();
    orologio.Avanza(seconds(11));
    EXPECT_EQ(Eta(orario, stampato), seconds(11)) << "a question left unanswered lost the answer before it";
    EXPECT_EQ(server.domande, 3);
}

// The stamp the X server gives a moment is the one it gives a key typed then, across the wrap too.
TEST(OrarioDelServer, LaStampaDiUnMomentoEQuellaDelServer) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    for (const std::uint32_t oraAdesso : {0x00001000u, 0xFFFFFF00u}) {
        SCOPED_TRACE(oraAdesso);
        ServerScriptato server(orologio, ScartoPer(oraAdesso, Ora()));
        OrarioDelServer orario(server);
        for (const milliseconds dopo : {milliseconds(0), milliseconds(512), milliseconds(seconds(40))}) {
            orologio.Avanza(dopo);
            const auto stampa = orario.Stampa(Ora());
            ASSERT_TRUE(stampa.has_value());
            EXPECT_EQ(*stampa, server.Adesso());
            const auto battuto = orario.Battuto(*stampa);
            ASSERT_TRUE(battuto.has_value());
            EXPECT_EQ(*battuto, Ora()) << "a moment's stamp is not placed at that moment";
        }
    }
}
