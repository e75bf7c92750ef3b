// The hourglass pointer shown while a long command runs.
#pragma once

class IClessidra {
public:
    virtual ~IClessidra() = default;
    virtual void Mostra(bool attiva) = 0;
};

void ImpostaClessidra(IClessidra* clessidra);
void MostraClessidra(bool attiva);

// Shows the hourglass for the life of the object; nests.
class ClessidraAttiva {
public:
    ClessidraAttiva();
    ~ClessidraAttiva();
    ClessidraAttiva(const ClessidraAttiva&) = delete;
    ClessidraAttiva& operator=(const ClessidraAttiva&) = delete;
};
