// The main of every test program that shows windows: they run without a display unless one is asked for.
#include "platform/qt/http/FiloStaccato.h"
#include "platform/qt/tasti/Applicazione.h"

#include <cstdlib>

#include "support/AzzeramentoPerOgniTest.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int esito = 0;
    {
        Applicazione app(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Vestrelle"));
        esito = EseguiTuttiITest(argc, argv);
    }
    // A test program ends as the program does.
    EsciSenzaAttese(esito);
}
