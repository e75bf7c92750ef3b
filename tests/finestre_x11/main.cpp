// The tests of what only a window manager does to the program's windows; the same program, started with a role
// argument, is also each session of the program that a test runs on its own desktop.
#include <gtest/gtest.h>

#include <cstring>

#include "GestoreMuto.h"
#include "SessioneAppunti.h"
#include "SessioneCampiAppunti.h"
#include "SessioneX11.h"
#include "support/AzzeramentoPerOgniTest.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--ruolo=sessione") == 0) return RuoloSessione(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--ruolo=sessione-appunti") == 0) return RuoloSessioneAppunti(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--ruolo=sessione-campi-appunti") == 0)
        return RuoloSessioneCampiAppunti(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--ruolo=gestore-muto") == 0) {
        const auto modo = [&](const char* opzione) { return argc >= 3 && std::strcmp(argv[2], opzione) == 0; };
        return RuoloGestoreMuto(modo("--tardo")                  ? ModoRisposta::Tardo
                                : modo("--lento")                ? ModoRisposta::Lento
                                : modo("--schermo-tardo")        ? ModoRisposta::SchermoTardo
                                : modo("--finestra-poi-schermo") ? ModoRisposta::FinestraPoiSchermo
                                : modo("--schermo-poi-finestra") ? ModoRisposta::SchermoPoiFinestra
                                : modo("--cornice-taciuta")      ? ModoRisposta::CorniceTaciuta
                                                                 : ModoRisposta::Muto);
    }
    return EseguiTuttiITest(argc, argv);
}
