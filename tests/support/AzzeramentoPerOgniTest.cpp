#include "support/AzzeramentoPerOgniTest.h"

#include <gtest/gtest.h>

#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/programma/StatoProgramma.h"

namespace {

bool azzerato = false;

class AzzeramentoPerOgniTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        AzzeraStatoProgramma();
        azzerato = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        AzzeraStatoProgramma();
        azzerato = false;
    }
};

} // namespace

void RegistraAzzeramentoPerOgniTest() {
    // GoogleTest owns the listeners it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(new AzzeramentoPerOgniTest);
}

bool StatoAzzeratoPerQuestoTest() {
    return azzerato;
}

int EseguiTuttiITest(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    RegistraAzzeramentoPerOgniTest();
    // Every undo save of every test also proves that no change went unmarked, and every write to a table that a view
    // shows that the view has its rows.
    ImpostaVerificaBlocchiNonSegnati(true);
    ImpostaVerificaRighe(true);
    return RUN_ALL_TESTS();
}
