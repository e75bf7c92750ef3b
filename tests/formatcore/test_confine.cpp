#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "formatcore/AvvisiLettura.h"
#include "formatcore/ConfineErrori.h"
#include "platform/programma/ErroreRuntime.h"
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
        // A table that cannot take the file is told with its limit, in the language's words.
        {"tabella piena", [] { throw TabellaPiena::Canali(); }, EsitoConfine::ErroreSegnalato, 1,
         "Si \xC3\xA8 superato il numero massimo di Canali consentito! (32767)"},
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

// While an import command gathers them, the warnings of a read wait for the command's one message: the records
// left out by every step summed into one text, in the order the problems came; outside, each is shown at once.
TEST_F(Confine, GliAvvisiDiUnaLetturaSiRaccolgono) {
    {
        AvvisiRaccolti avvisi;
        AvvisaRecordSaltati(2);
        AvvisaErroreLettura(ErroreRuntime::Overflow(), 1);
        AvvisaRecordSaltati(3);
        EXPECT_EQ(EntroConfine([] { throw TabellaPiena::Canali(); }), EsitoConfine::ErroreSegnalato);
        EXPECT_TRUE(messaggi.mostrati.empty());
        EXPECT_TRUE(avvisi.RecordPersi());
        const std::string testo = avvisi.Prima({});
        EXPECT_EQ(testo.rfind("Record non validi ignorati durante l'importazione: 5!\r\nErrore N.6, Overflow!\r\n", 0),
                  0u)
            << testo;
        EXPECT_TRUE(testo.ends_with(" (32767)")) << testo;
        EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 2) << testo;
    }
    AvvisaRecordSaltati(0);
    EXPECT_TRUE(messaggi.mostrati.empty());
    AvvisaRecordSaltati(4);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Record non validi ignorati durante l'importazione: 4!");
}
