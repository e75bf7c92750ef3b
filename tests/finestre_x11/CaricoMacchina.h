// A busy machine, made by the test itself: as many processes as the machine has cores twice over, each spinning,
// for as long as the object lasts. What the window manager and the program do must not depend on how quickly
// either gets to run.
#pragma once

#include <sys/types.h>
#include <vector>

class CaricoMacchina {
public:
    CaricoMacchina();
    ~CaricoMacchina();
    CaricoMacchina(const CaricoMacchina&) = delete;
    CaricoMacchina& operator=(const CaricoMacchina&) = delete;

private:
    std::vector<pid_t> processi_;
};
