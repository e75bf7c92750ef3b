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

} // namespace
