// The fixture of the protocol tests: a simulated decoder, the simulated port on its line, the program's clock
// scripted, the transfer link with time limits scaled down, a recording window, scripted messages, and an event pump
// that presses Stop when the decoder's scenario says so.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FinestraRegistrata.h"
#include "seriallink/CollegamentoTol.h"
#include "seriallink/TempiClarkeTech.h"
#include "support/DecoderSimulato.h"
#include "support/MessaggiScriptati.h"
#include "support/PompaEventiScriptata.h"
#include "support/PortaSerialeSimulata.h"

// Limits for the tests: a silent decoder is given up after 400 ms.
TempiTol TempiDiProva();
// The Clarke-Tech link's waits for the tests: 25 ms for an answer, a silent receiver given up after 600 ms, no
// line check of the window's own.
TempiClarkeTech TempiClarkeTechDiProva();

class ProvaCollegamento : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A decoder with this scenario, and the link pointed at it in the given direction.
    void Prepara(Scenario scenario, bool ricezione);
    // The messages shown, their texts.
    std::vector<std::string> Messaggi() const;
    // The decoder's checks all passed.
    void VerificaDecoder();

    std::string cartella;
    MessaggiScriptati messaggi;
    FinestraRegistrata finestra;
    PompaEventiScriptata pompa;
    PortaSerialeSimulata porta;
    std::unique_ptr<DecoderSimulato> decoder;
    std::unique_ptr<CollegamentoTol> link;
};

Bytes Casuali(std::size_t n, unsigned seme);
Bytes LeggiTuttoIlFile(const std::string& percorso);
void ScriviTuttoIlFile(const std::string& percorso, const Bytes& dati);
bool EsisteIlFile(const std::string& percorso);
