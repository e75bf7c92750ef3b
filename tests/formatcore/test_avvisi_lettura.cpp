// A read's collector of warnings is a collector of the command's one chain: nested in a plain one, or holding one,
// what an inner collector leaves untold reaches the outer one's box once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formatcore/AvvisiLettura.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/ModelloDiProva.h"

namespace {

using AvvisiLettura = ModelloPulito;

enum class Raccolta { DelComando, DiLettura };

std::unique_ptr<AvvisiDelComando> Raccoglitore(Raccolta r) {
    if (r == Raccolta::DiLettura) return std::make_unique<AvvisiRaccolti>();
    return std::make_unique<AvvisiDelComando>();
}

// Each kind of warning a read gives, in an inner collector that never tells them: they reach the outer command's
// box in the order they came, between the outer command's own, once, whether the outer command tells them or leaves
// them to the box its end shows.
TEST_F(AvvisiLettura, QuelliNonDettiDiUnRaccoglitoreInternoPassanoUnaVoltaAQuelloIntorno) {
    struct Caso {
        const char* nome;
        Raccolta esterno, interno;
    };
    const Caso casi[] = {
        {"a read inside a command", Raccolta::DelComando, Raccolta::DiLettura},
        {"a command inside a read", Raccolta::DiLettura, Raccolta::DelComando},
        {"a read inside a read", Raccolta::DiLettura, Raccolta::DiLettura},
    };
    const std::vector<std::string> atteso{"a\r\nb\r\nRecord non validi ignorati durante l'importazione: 2!\r\n"
                                          "Errore N.6, Overflow!\r\nc"};
    for (const auto& c : casi)
        for (const bool esternoDice : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (esternoDice ? ", told" : ", left untold"));
            messaggi.mostrati.clear();
            {
                const auto esterno = Raccoglitore(c.esterno);
                AvvisaNelComando("a");
                {
                    const auto interno = Raccoglitore(c.interno);
                    AvvisaNelComando("b");
                    AvvisaRecordSaltati(2);
                    AvvisaErroreLettura(ErroreRuntime::Overflow(), 1);
                }
                EXPECT_TRUE(messaggi.mostrati.empty());
                AvvisaNelComando("c");
                if (esternoDice) esterno->Dici();
            }
            EXPECT_EQ(messaggi.Testi(), atteso);
        }
}

} // namespace
