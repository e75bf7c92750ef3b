// The event pump of the windows: lets Qt handle the events that are waiting. A pump that leaves out the user's
// input serves the exchanges that run on their own (a timer's check of the line), so that no click starts another
// exchange on the port in the middle of one.
#pragma once

#include "platform/attese/PompaEventi.h"

class PompaEventiQt : public IPompaEventi {
public:
    explicit PompaEventiQt(bool senzaInputUtente = false) : senzaInputUtente_(senzaInputUtente) {}
    void Elabora() override;

private:
    bool senzaInputUtente_;
};
