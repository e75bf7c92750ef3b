// Running an outside program and waiting for its end.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// Starts programma with the arguments (never through a shell), with no input, and waits for it up to limite on the
// program's monotonic clock; true only when it ran and ended with exit status 0. A program that cannot be started,
// that fails, that is killed by a signal or that outlives the limit (it is then killed, with the programs it
// started) gives false. cartella, when not empty, is the folder it runs in.
bool EseguiEAttendi(const std::string& programma, const std::vector<std::string>& argomenti,
                    std::chrono::milliseconds limite = std::chrono::minutes(2), const std::string& cartella = {});
