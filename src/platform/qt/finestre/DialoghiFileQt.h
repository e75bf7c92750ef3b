// The open and save dialogs through Qt's own file dialog (never the desktop's native one, so that every desktop
// shows the same dialog and tests can drive it). Each opens in the folder of the file last chosen in any of them
// during the session, unless the proposed name carries a folder of its own.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/finestre/DialoghiFile.h"

// The size the dialogs open at, within the screen.
inline constexpr QSize DimensioneDialogoFile{960, 600};

class DialoghiFileQt : public IDialoghiFile {
public:
    EsitoDialogoFile Mostra(const RichiestaDialogoFile& richiesta) override;
};

// "Description|*.a;*.b|Other|*.c|" as Qt name filters, one per entry, in order. An entry whose description ends in
// a bracketed pattern list keeps its description; "*.*" becomes "*" so that names without a dot show too.
QStringList FiltriQt(const std::string& filtro);
