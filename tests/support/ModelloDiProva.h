// Fixture helpers: a clean model and in-memory views for each test, and small record builders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "support/MessaggiScriptati.h"

// An empty list (as after emptying it) shown in in-memory views, and scripted messages. The rest of the program
// state is fresh already: it is reset before every test (support/AzzeramentoPerOgniTest.h).
class ModelloPulito : public ::testing::Test {
protected:
    void SetUp() override;

    ModelloLista& m() { return Lista(); }
    VisteInMemoria viste;
    MessaggiScriptati messaggi;
};

DatiCanale CanaleDiProva(const std::string& nome, std::int16_t sid, std::int16_t tp = 0);
DatiTransponder TransponderDiProva(std::int16_t freq, Byte sat = 0, Byte pol = 0);
// A list file path in a fresh temporary folder, removed at exit.
std::string CartellaTemporanea();
