// One row of the table of formats: a list type, an import code or an export code of the TipoLista numbering, with
// everything the commands that span formats need to know of it. Each format family describes its own rows in its
// own folder; the exchange layer assembles the table, one line per family. A code may carry up to three facets: a
// native list type (opened, saved, detected by the File commands), an import and an export.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatcore/LimitiLista.h"

// What a reader made of a file: 0 success, a status of the NDP reader (1 invalid file, 2 check byte, 3 size,
// 4 version, 5 format), or the plain failure.
struct EsitoLettura {
    static constexpr int Riuscita = 0;
    static constexpr int Fallita = -1;
    static constexpr int NonValido = 1;
    static constexpr int ErroreChecksum = 2;
    static constexpr int Dimensioni = 3;
    static constexpr int Versione = 4;
    static constexpr int Formato = 5;
    int stato = Fallita;
    bool interrotta = false; // the user stopped it (a download): what was read before the stop counts

    bool Riuscito() const { return stato == Riuscita; }
    static EsitoLettura Da(bool riuscito) { return {riuscito ? Riuscita : Fallita}; }
};

// Reads percorso into the open list. tipo is the row's code; a reader that tells models apart by the file's
// content (the 0x55AA55AA family) changes it to the model it found.
using LettoreLista = std::function<EsitoLettura(const std::string& percorso, std::int16_t& tipo)>;
// Writes the open list, or only the channels selected in the channel view, to percorso.
using ScrittoreLista = std::function<bool(const std::string& percorso, bool soloSelezionati)>;
// The list type that the first bytes of a .bin file show, when they are this family's.
using ProvaHeader =
    std::function<std::optional<std::int16_t>(std::span<const std::uint8_t> inizio, bool distingueModello)>;
// Composes a dialog's filter entries (UTF-8, without the final catch-all entry) from the language texts.
using FiltroDialogo = std::function<std::string()>;
// A check made before any dialog is shown (an outside program that must be present); false after its own message.
using Prerequisito = std::function<bool()>;

// An outside program that a format goes through: it turns the chosen file into a text that the family's reader
// reads, or the text that the family's writer wrote into the target. It lies in the program's folder of outside
// converters; the text travels in a temporary file that the family names.
struct ConvertitoreEsterno {
    std::string programma{};       // the program's file name
    std::string nomeTesto{};       // the start of the temporary text file's name
    std::string estensioneTesto{}; // the text file's extension, with its dot
};

// A list type of the brand's receivers, as the File commands see it.
struct FacciaNativa {
    std::string modello{};                      // "REC-Z47": the title's bracket and the filter entries
    std::vector<std::string> estensioni{};      // upper case, no dot: chosen by name on open; the first ends new names
    std::vector<std::string> estensioniSalva{}; // extensions that choose this type under "all files" in Save as
    std::string filtroApri{};                   // the entry's text after "Lista Canali", as the dialogs show it
    std::string filtroSalva{};
    // The family's test of a file's first bytes, on the family's first row: it tells .bin files apart, and the
    // content of a file that the type its name gives refuses.
    ProvaHeader provaHeader{};
    LettoreLista leggi{};
    ScrittoreLista scrivi{}; // writes the whole list (Save, Save as)
    LimitiLista limiti{};    // what its writer saves at most, told when an import passes it
    bool ripiego = false;    // the type of a file that no name or header tells apart
    // Gives a list that takes this type anew (new list, first name, another type in Save as) the type's own
    // defaults, such as a file header.
    std::function<void(std::int16_t tipo)> impostaPredefiniti{};
};

// What an import's own source dialog chose: the file and, when the choices made in the dialog decide how the file
// is read, the reader of this one import in place of the row's.
struct SorgenteImportazione {
    std::string percorso{}; // empty when the user cancelled
    LettoreLista leggi{};
};

// An import choice.
struct FacciaImporta {
    std::string titolo{};     // the open dialog's title after "Importa Lista "
    std::string nomeFiltro{}; // the filter entry's name and patterns, unless filtro composes the entries itself
    std::string modelli{};
    FiltroDialogo filtro{};
    Prerequisito prerequisito{};
    // Chooses the source instead of the open dialog (the web import's own dialog).
    std::function<SorgenteImportazione()> sorgente{};
    // The outside converter that turns the chosen file into the text the reader reads.
    std::optional<ConvertitoreEsterno> convertitore{};
    LettoreLista leggi{}; // empty for a code whose family has no reader yet
};

// An export choice.
struct FacciaEsporta {
    std::string titolo{}; // the save dialog's title after "Esporta Lista "
    std::string nomeFiltro{};
    std::string modelli{};
    std::string finale{};   // the extension of the proposed name, or the fixed name when nomeFisso
    bool nomeFisso = false; // the writer fills a folder with a fixed set of files
    FiltroDialogo filtro{};
    Prerequisito prerequisito{};
    // The outside converter that turns the text the writer wrote into the target.
    std::optional<ConvertitoreEsterno> convertitore{};
    // Files that the program does not ship and the export cannot do without (templates), named as they lie in the
    // program folder; a setting may name them, so they are asked for each time. Checked before any dialog.
    std::function<std::vector<std::string>()> fileNecessari{};
    ScrittoreLista scrivi{}; // the row's extra argument is bound into it
};

struct FormatoLista {
    std::int16_t codice = 0;
    std::optional<FacciaNativa> nativa;
    std::optional<FacciaImporta> importa;
    std::optional<FacciaEsporta> esporta;
};

using RigheFormati = std::vector<FormatoLista>;

// The adapters most families need to describe their rows.

// A reader that only tells success, for a row whose code it does not need.
inline LettoreLista LettoreSemplice(bool (*leggi)(const std::string&)) {
    return [leggi](const std::string& percorso, std::int16_t&) { return EsitoLettura::Da(leggi(percorso)); };
}

inline FormatoLista RigaNativa(std::int16_t codice, FacciaNativa faccia) {
    FormatoLista f;
    f.codice = codice;
    f.nativa = std::move(faccia);
    return f;
}

// A list file that a family both imports and exports under one filter entry and one extension.
struct FileImportaEsporta {
    std::int16_t codice = 0;
    std::string titolo{};        // both dialogs' title, unless titoloEsporta names the export's
    std::string nomeFiltro{};    // the filter entry's name; empty for the title
    std::string estensione{};    // lower case, without the dot: "*.ext" in the filter and the proposed name's end
    std::string titoloEsporta{}; // empty for the title
    bool (*leggi)(const std::string&) = nullptr;
    ScrittoreLista scrivi{};
};

// The row of a code with both facets of such a file.
inline FormatoLista RigaImportaEsporta(const FileImportaEsporta& file) {
    const std::string filtro = file.nomeFiltro.empty() ? file.titolo : file.nomeFiltro;
    const std::string modelli = "*." + file.estensione;
    FormatoLista f;
    f.codice = file.codice;
    f.importa = FacciaImporta{
        .titolo = file.titolo, .nomeFiltro = filtro, .modelli = modelli, .leggi = LettoreSemplice(file.leggi)};
    f.esporta = FacciaEsporta{.titolo = file.titoloEsporta.empty() ? file.titolo : file.titoloEsporta,
                              .nomeFiltro = filtro,
                              .modelli = modelli,
                              .finale = file.estensione,
                              .scrivi = file.scrivi};
    return f;
}
