// The writing frame that every writer of a list file shares: the file is built in memory from the open list and
// committed atomically, so a refused or failed write leaves the old file as it was; and what the builders ask of
// the open list and the user while they build it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formatcore/ElementiTralasciati.h"
#include "model/Record.h"

using CostruttoreFile = std::function<std::optional<std::vector<Byte>>()>;

// Builds the file (nullopt after the builder's own message, such as a limit: nothing written), tells in one message
// what the list holds and the file will not (what the builder reported through AvvisaElementiTralasciati, and what
// a file of that capacity has no place for), then replaces path atomically. Errors are reported through the one
// error boundary; false in every failure, and when the user chose not to go on.
bool ScriviFileCostruito(const std::string& path, const CostruttoreFile& costruisci);
bool ScriviFileCostruito(const std::string& path, bool soloSelezionati, const CapienzaFormato& capienza,
                         const CostruttoreFile& costruisci);

// The one message of what a file will not hold, once the file is known to be written: a question (go on or not)
// while a command that writes for the user holds a ScritturaChiesta, else a warning. Nothing when nothing is left
// out. False when the user chose not to go on.
bool ConfermaTralasciati(const ElementiTralasciati& tralasciati);

// Held by a command that writes list files for the user (File > Esporta): the frame asks before writing what the
// file leaves out, and the command learns why nothing was written when the writer says false without an error.
class ScritturaChiesta {
public:
    ScritturaChiesta();
    ~ScritturaChiesta();
    ScritturaChiesta(const ScritturaChiesta&) = delete;
    ScritturaChiesta& operator=(const ScritturaChiesta&) = delete;

    // The user answered No to what the file would leave out.
    bool Rinunciata() const { return rinunciata_; }
    // A builder refused the file with its own message (a limit, a template): that message is the one message.
    bool RifiutoSpiegato() const { return rifiutoSpiegato_; }

private:
    friend bool ConfermaTralasciati(const ElementiTralasciati&);
    friend bool ScriviFileCostruito(const std::string&, bool, const CapienzaFormato&, const CostruttoreFile&);
    bool rinunciata_ = false;
    bool rifiutoSpiegato_ = false;
    ScritturaChiesta* precedente_;
};

// A beep and TestiMsg[indice] followed by " (limite)", with the exclamation icon.
void AvvisaLimite(int indiceMsg, int limite);

// Whether channel i's row is selected in the channel view.
bool CanaleSelezionato(int canale);

// The transponder of a channel; an index outside the table raises the subscript error.
const DatiTransponder& TransponderDelCanale(const DatiCanale& ch);
