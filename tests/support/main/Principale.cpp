// The main of every test program without windows.
#include "support/AzzeramentoPerOgniTest.h"

int main(int argc, char** argv) {
    return EseguiTuttiITest(argc, argv);
}
