/*
 * Runs the transfer window for either direction and, after a receive, opens the temporary file it
 * left and removes it.
 */
#include "seriallink/qt/ComandiDecoder.h"

#include <cstdio>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "model/ServiziVista.h"
#include "platform/finestre/Clessidra.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/qt/FrmCommTol.h"

void Mnu_CommDownload_Click(QWidget* finestraPrincipale) {
    // Set before the window is built, because its constructor reads the direction.
    ModoCOMM = COMM_DOWNLOAD;
    if (!DomandaSalvataggio()) return;
    {
        FrmCommTol finestra(finestraPrincipale);
        finestra.exec();
    }
    if (boolImportExportDecoder) {
        ClessidraAttiva clessidra;
        ApriLista(NomeFileTmpDecoder);
        ServiziVista().AggiornaContatori();
        ServiziVista().AbilitaComandi();
    }
    // The window gave up the file when it set this name, so removing it falls to this command.
    if (!NomeFileTmpDecoder.empty()) std::remove(NomeFileTmpDecoder.c_str());
    NomeFileTmpDecoder.clear();
}

void Mnu_CommUpload_Click(QWidget* finestraPrincipale) {
    ModoCOMM = COMM_UPLOAD;
    FrmCommTol finestra(finestraPrincipale);
    finestra.exec();
}
