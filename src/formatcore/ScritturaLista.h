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

// Builds the file (nullopt after the builder's refusal, told through AvvisaRifiuto: nothing written), tells in one
// message what the list holds and the file will not (what the builder reported through AvvisaElementiTralasciati, and
// what a file of that capacity has no place for), then replaces path atomically. Errors are reported through the one
// error boundary; false in every failure, and when the user chose not to go on.
bool ScriviFileCostruito(const std::string& path, const CostruttoreFile& costruisci);
bool ScriviFileCostruito(const std::string& path, bool soloSelezionati, const CapienzaFormato& capienza,
                         const CostruttoreFile& costruisci);

// The one message of what a file will not hold, once the file is known to be written: a question (go on or not)
// while a command that writes for the user holds a ScritturaChiesta, else a warning (kept for the command's one
// message, model/AvvisiDelComando.h). Nothing when nothing is left out. False when the user chose not to go on.
bool ConfermaTralasciati(const ElementiTralasciati& tralasciati);

// Held by a command that writes list files for the user (File > Esporta): the frame asks before writing what the
// file leaves out. The user's No is the refusal, told (RifiutoDetto).
class ScritturaChiesta {
public:
    ScritturaChiesta();
    ~ScritturaChiesta();
    ScritturaChiesta(const ScritturaChiesta&) = delete;
    ScritturaChiesta& operator=(const ScritturaChiesta&) = delete;

private:
    ScritturaChiesta* precedente_;
};

// Held by a command that runs a writer for the user (File > Esporta, Save, Save as) while the writer runs: it learns
// whether the refusal to write was told (the writer's reason, or the user's No to what the file leaves out), and
// then adds no failure of its own. Any other warning met meanwhile (what the file leaves out, a runtime error) tells
// no refusal.
class RifiutoDetto {
public:
    RifiutoDetto();
    ~RifiutoDetto();
    RifiutoDetto(const RifiutoDetto&) = delete;
    RifiutoDetto& operator=(const RifiutoDetto&) = delete;

    bool Detto() const { return detto_; }

private:
    friend void SegnaRifiutoDetto();
    bool detto_ = false;
    RifiutoDetto* precedente_;
};

// Tells why a writer will not write the list (a limit of its type, a template it lacks): a beep and the message
// with the exclamation icon, or kept for the one message of the command that runs the writer. Every writer's refusal
// is told through it, and the writer then returns false (or its builder nullopt).
void AvvisaRifiuto(const std::string& testoUtf8);

// The refusal of a limit: TestiMsg[indice] followed by " (limite)".
void AvvisaLimite(int indiceMsg, int limite);

// Whether channel i's row is selected in the channel view.
bool CanaleSelezionato(int canale);

// The transponder of a channel; an index outside the table raises the subscript error.
const DatiTransponder& TransponderDelCanale(const DatiCanale& ch);
