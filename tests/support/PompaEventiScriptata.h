// A scripted event pump: counts the rounds of window events and runs the test's action in each (for instance a
// press of Stop when a condition holds).
#pragma once

#include <functional>

#include "platform/attese/PompaEventi.h"

class PompaEventiScriptata : public IPompaEventi {
public:
    void Elabora() override {
        ++chiamate;
        if (azione) azione();
    }

    int chiamate = 0;
    std::function<void()> azione;
};
