// The warnings a command meets on its way: kept for its one message while it holds them, a box each outside.
#include <gtest/gtest.h>

#include "model/AvvisiDelComando.h"
#include "support/ModelloDiProva.h"

namespace {

using AvvisiDelComandoProva = ModelloPulito;

TEST_F(AvvisiDelComandoProva, TenutiDalComandoPiuInternoEMostratiFuori) {
    AvvisaNelComando("fuori", TipoMessaggio::Critico);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    EXPECT_EQ(messaggi.beep, 1);
    {
        const AvvisiDelComando esterno;
        AvvisaNelComando("a");
        {
            const AvvisiDelComando interno;
            EXPECT_TRUE(interno.Nessuno());
            AvvisaNelComando("b");
            EXPECT_EQ(interno.Prima("fine"), "b\r\nfine");
        }
        AvvisaNelComando("c");
        EXPECT_EQ(esterno.Prima("fine"), "a\r\nc\r\nfine");
        EXPECT_EQ(esterno.Prima({}), "a\r\nc");
        EXPECT_EQ(esterno.Dopo("esito"), "esito\r\na\r\nc");
    }
    EXPECT_EQ(messaggi.mostrati.size(), 1u) << "kept warnings are the command's to show";
    AvvisaNelComando("di nuovo fuori");
    EXPECT_EQ(messaggi.mostrati.size(), 2u);
}

// A command run by another that does not tell its warnings leaves them to the command around it: they are told once,
// in that command's one box, neither dropped nor shown in a box of their own as well. The outermost command's
// warnings, untold, are one box when it ends.
TEST_F(AvvisiDelComandoProva, QuelliNonDettiPassanoUnaVoltaAlComandoIntorno) {
    for (const bool esternoDice : {true, false}) {
        SCOPED_TRACE(esternoDice ? "the outer command tells them" : "the outer command leaves them untold");
        messaggi.mostrati.clear();
        {
            const AvvisiDelComando esterno;
            AvvisaNelComando("a");
            {
                const AvvisiDelComando interno;
                AvvisaNelComando("b");
            }
            EXPECT_TRUE(messaggi.mostrati.empty());
            AvvisaNelComando("c");
            if (esternoDice) esterno.Dici();
        }
        EXPECT_EQ(messaggi.Testi(), std::vector<std::string>{"a\r\nb\r\nc"});
    }
}

} // namespace
