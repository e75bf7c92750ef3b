/*
 * Checks that a warning beeps once and returns the scripted answer, while a plain message adds no
 * beep: the count is still 1 after the second call.
 */
#include <gtest/gtest.h>

#include "support/MessaggiScriptati.h"

TEST(Messaggi, AvvisoSuonaPrimaDiMostrareERispondeComeScritto) {
    MessaggiScriptati m;
    m.Rispondi(Risposta::No);
    EXPECT_EQ(AvvisaMessaggio("Salvare?", TipoMessaggio::Domanda, PulsantiMessaggio::SiNoAnnulla, Risposta::Si),
              Risposta::No);
    EXPECT_EQ(m.beep, 1);
    ASSERT_EQ(m.mostrati.size(), 1u);
    EXPECT_EQ(m.mostrati[0].pulsanti, PulsantiMessaggio::SiNoAnnulla);
    EXPECT_EQ(MostraMessaggio("Fatto"), Risposta::Ok) << "an empty script answers with the default";
    EXPECT_EQ(m.beep, 1);
}
