// The open and save dialogs through Qt's own file dialog (never the desktop's native one, so that every desktop
// shows the same dialog and tests can drive it).
#pragma once

#include <QString>
#include <QStringList>

#include "platform/DialoghiFile.h"

class DialoghiFileQt : public IDialoghiFile {
public:
    EsitoDialogoFile Mostra(const RichiestaDialogoFile& richiesta) override;
};

// "Description|*.a;*.b|Other|*.c|" as Qt name filters, one per entry, in order. An entry whose description ends in
// a bracketed pattern list keeps its description; "*.*" becomes "*" so that names without a dot show too.
QStringList FiltriQt(const std::string& filtro);
