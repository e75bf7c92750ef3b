// The open and save dialogs, seen from the commands that ask the user for a file. The main window installs a Qt
// implementation; tests install a scripted one that records what was asked and answers as told.
#pragma once

#include <string>
#include <vector>

enum class TipoDialogoFile { Apri, Salva };

struct RichiestaDialogoFile {
    TipoDialogoFile tipo = TipoDialogoFile::Apri;
    std::string titolo; // UTF-8
    // Pairs of description and patterns joined by "|": "Lista Canali DL4700 (*.qvs)|*.qvs|Tutti i File (*.*)|*.*".
    // Several patterns of one entry are separated by ";". UTF-8.
    std::string filtro;
    int filtroPredefinito = 1;         // entry preselected, counted from 1
    std::string nomeFile;              // name proposed in the dialog (may be a path without extension)
    bool fileDeveEsistere = false;     // Open: the chosen file must exist
    bool cartellaDeveEsistere = false; // Save: the chosen folder must exist
    bool chiediSovrascrittura = false; // Save: ask before replacing an existing file
    // Save: per filter entry (the first for entry 1), the extensions its files carry, separated by ";" ("" for any
    // name). A name whose extension is not among them gets the first one added, as the desktop's save dialogs do,
    // so that what is saved opens again as what it is.
    std::vector<std::string> estensioniVoci;
};

struct EsitoDialogoFile {
    bool annullato = true;
    std::string percorso; // the chosen path
    int filtro = 0;       // the filter entry in use when the dialog closed, counted from 1
};

class IDialoghiFile {
public:
    virtual ~IDialoghiFile() = default;
    virtual EsitoDialogoFile Mostra(const RichiestaDialogoFile& richiesta) = 0;
};

// The implementation in use; without one installed every dialog is cancelled.
IDialoghiFile& DialoghiFile();
void ImpostaDialoghiFile(IDialoghiFile* dialoghi);

// Shortcut: shows the dialog through the implementation in use.
EsitoDialogoFile MostraDialogoFile(const RichiestaDialogoFile& richiesta);

// The extensions of the entries of a filter text, for estensioniVoci: an entry's "*.ext" patterns give "ext"
// ("*.bin;*.rcu" gives "bin;rcu"); an entry with any other pattern ("*.*", "*", a fixed name) gives "", so that no
// extension is added under it.
std::vector<std::string> EstensioniDeiFiltri(const std::string& filtro);

// The chosen path with the extension of filter entry voce (counted from 1) added when its name carries none of
// that entry's extensions (compared without regard to ASCII letter case); unchanged otherwise.
std::string ConEstensioneDellaVoce(const std::string& percorso, const RichiestaDialogoFile& richiesta, int voce);
