// The association of a file extension with the program on a freedesktop desktop, for the user alone (no system
// folder is touched): a MIME type of its own for the extension (a shared-mime-info package with its glob and
// icon), a desktop entry that starts the program with the file, the default application of that type in the
// user's mimeapps.list, and the type's icon in the hicolor theme. The desktop's caches are rebuilt by its own
// tools (update-mime-database, update-desktop-database) when they are installed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IconaPng {
    int lato = 0; // pixels; the icon goes to the theme folder of that size
    std::vector<std::uint8_t> dati;
};

struct EsitoAssociazione {
    bool riuscita = true;
    std::string errore; // UTF-8, for the user: what could not be done
};

// An extension the association accepts: 1 to 16 letters or digits, any case (it is taken in lower case).
bool EstensioneAssociabile(const std::string& estensione);
// The MIME type and the desktop entry of an extension: "application/x-vestrelle-qvs", "vestrelle-qvs.desktop".
std::string TipoMimeEstensione(const std::string& estensione);
std::string IdDesktopEstensione(const std::string& estensione);

// Writes the association of the extension with the program at the absolute path programma. On failure whatever
// was written for this extension is taken away again; the other extensions' associations are never touched.
EsitoAssociazione AssociaEstensioneDesktop(const std::string& estensione, const std::string& programma,
                                           const std::vector<IconaPng>& icone);

// True only when the desktop takes files of the extension for our MIME type, the default application of that type
// is our desktop entry, and its Exec starts this very program (the same path: a copy elsewhere is another program).
bool VerificaEstensioneDesktop(const std::string& estensione, const std::string& programma);

// Takes away our default entry of the extension's type and our own files; other programs' entries in
// mimeapps.list stay as they were, byte for byte.
EsitoAssociazione RimuoviEstensioneDesktop(const std::string& estensione);
