// The clipboard tests run headless; the same program, started with a role argument, is also each of the two
// running copies of the test that shares the X11 clipboard between processes.
#include <gtest/gtest.h>

#include <cstring>

#include "ProcessiX11.h"
#include "support/AzzeramentoPerOgniTest.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strncmp(argv[1], "--ruolo=", 8) == 0) return EseguiRuolo(argc, argv);
    return EseguiTuttiITest(argc, argv);
}
