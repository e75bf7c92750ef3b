// A test whose part runs in a child process of the test program, which then ends as the program ends: the test runs
// itself again there, and waits for the child's exit.
#pragma once

#include <string>
#include <vector>

// Whether this process is the child a test started.
bool NelFiglio();

// Runs the test now running again in a child process, with ambiente ("NAME=value") added to its environment, and
// waits for its exit: true when it exited with status 0. A guard far beyond any test's part and exit turns a child
// that never ends into a failure.
bool EsitoDelFiglio(const std::vector<std::string>& ambiente = {});
