#include "platform/qt/tasti/Applicazione.h"
#include <QTimer>

#include "mainwindow/FrmPrincipale.h"
#include "model/RigaComando.h"
#include "platform/appunti/Appunti.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/DialoghiFile.h"
#include "platform/finestre/Messaggi.h"
#include "platform/http/ClientHttp.h"
#include "platform/programma/MemoriaTrattenuta.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/finestre/ClessidraQt.h"
#include "platform/qt/finestre/DialoghiFileQt.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "platform/qt/http/ClientHttpQt.h"
#include "platform/qt/http/FiloStaccato.h"

namespace {

int Esegui(int argc, char* argv[]) {
    Applicazione app(argc, argv);
    // Qt has taken its own options out of argc and argv (-display and --display, -platform, -style, -geometry, each
    // with its value), wherever they stood: what is left is the program's own command line.
    ImpostaRigaComando(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vestrelle"));

    MessaggiQt messaggi;
    ClessidraQt clessidra;
    DialoghiFileQt dialoghi;
    AppuntiQt appunti;
    ImpostaMessaggi(&messaggi);
    ImpostaClessidra(&clessidra);
    ImpostaDialoghiFile(&dialoghi);
    ImpostaAppunti(&appunti);

    int esito = 0;
    {
        FrmPrincipale finestra;
        // A download's progress window stands over the main window, which takes the keyboard back when it closes.
        ClientHttpQt http(&finestra);
        ImpostaClientHttp(&http);
        finestra.show();
        QTimer::singleShot(0, &finestra, [&finestra] { finestra.Form_Activate(FileDaRigaComando()); });
        esito = app.exec();
        ImpostaClientHttp(nullptr);
    }
    ImpostaAppunti(nullptr);
    ImpostaDialoghiFile(nullptr);
    ImpostaClessidra(nullptr);
    ImpostaMessaggi(nullptr);
    return esito;
}

} // namespace

int main(int argc, char* argv[]) {
    TrattieniMemoriaLiberata();
    // The process ends once the application is gone, held by no thread left to end by itself (a lookup given up).
    EsciSenzaAttese(Esegui(argc, argv));
}
