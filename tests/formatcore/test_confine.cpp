#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "formatcore/ConfineErrori.h"
#include "platform/ErroreRuntime.h"
#include "support/ModelloDiProva.h"

using Confine = ModelloPulito;

TEST_F(Confine, OgniEccezioneHaLaSuaStrada) {
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        EsitoConfine esito;
        std::size_t messaggi;
        const char* contiene;
    };
    const Caso casi[] = {
        {"riuscito", [] {}, EsitoConfine::Riuscito, 0, ""},
        {"rifiuto silenzioso", [] { Richiedi(false); }, EsitoConfine::Rifiutato, 0, ""},
        {"errore runtime", [] { throw ErroreRuntime::Overflow(); }, EsitoConfine::ErroreSegnalato, 1, "6"},
        {"memoria", [] { throw std::bad_alloc(); }, EsitoConfine::ErroreSegnalato, 1, "7"},
        // A fault of the program is named as such, never passed off as a damaged file.
        {"inatteso", [] { throw std::logic_error("indice rotto"); }, EsitoConfine::ErroreSegnalato, 1, "indice rotto"},
    };
    for (const auto& c : casi) {
        messaggi.mostrati.clear();
        EXPECT_EQ(EntroConfine(c.passo), c.esito) << c.nome;
        ASSERT_EQ(messaggi.mostrati.size(), c.messaggi) << c.nome;
        if (c.messaggi) {
            EXPECT_NE(messaggi.mostrati[0].testo.find(c.contiene), std::string::npos) << c.nome;
        }
    }
}

TEST_F(Confine, UnPassoCheRestituisceFalsoNonERiuscito) {
    EXPECT_TRUE(RiuscitoEntroConfine([] { return true; }));
    EXPECT_FALSE(RiuscitoEntroConfine([] { return false; }));
    EXPECT_FALSE(RiuscitoEntroConfine([]() -> bool { throw ErroreRuntime::Overflow(); }));
}
