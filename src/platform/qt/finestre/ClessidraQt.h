// The hourglass pointer through Qt's override cursor.
#pragma once

#include "platform/finestre/Clessidra.h"

class ClessidraQt : public IClessidra {
public:
    void Mostra(bool attiva) override;

private:
    bool attiva_ = false;
};
