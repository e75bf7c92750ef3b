// The commands that insert, delete and modify items of the open list, and the list-view procedures they share
// with the main window's events: the double click that opens an item's editor, the Insert and Delete keys, the
// in-place rename of a channel. Each works on the model and reaches the views through the view services; the
// editors and dialogs are opened by name (Dialoghi.h).
#pragma once

#include <string>
#include <vector>

// Where the keyboard focus is in the favourites view: the group list, the entries list, or neither.
enum class FuocoPreferiti { Gruppi, Voci, Nessuno };

// Ticked in the channel editor opened to insert: the groups the new channel joins once it is inserted.
extern std::vector<bool> GruppiNuovoCanale;

// Double click (and Modify of one item) in each view: the current item in its editor, then the redraw.
void ModificaCanaleCorrente();
void ModificaVoceCorrente();
void ModificaTransponderCorrente();
void ModificaSatelliteCorrente();

// Keys of the views.
void TastoInsCanali();             // Insert in the channels: a transponder must exist first
void TastoCancCanali();            // Delete in the channels: the selected ones go
void TastoCancTransponder();       // Delete in the transponders: the selected ones without channels go
void SvuotaSatellitiSelezionati(); // Delete in the satellites: the selected slots are emptied in place
void TogliVociSelezionate();       // Delete in the entries: the selected entries leave the group
void AggiungiVociAlGruppo();       // Insert in the entries: channels chosen in a dialog join the group

// The end of an in-place rename of channel row riga: the confirmed text (Windows-1252), or nullptr when the edit
// was abandoned. A "12 - " prefix or a leading dash is dropped, an empty name is stored as a no-break space and a
// name is cut to 255 characters; the row is drawn again from the table either way.
void RinominaCanale(int riga, const std::string* testo);

void InserisciCanale();
void InserisciTransponder();
void CancellaCanali();
void CancellaTransponder();

// Menu items and favourite-group buttons.
void Mnu_Inserisci_Click(FuocoPreferiti fuoco);
void Mnu_EliminaSelezionati_Click(FuocoPreferiti fuoco);
void Mnu_EliminaNonSelezionati_Click(FuocoPreferiti fuoco);
void Mnu_EliminaTutto_Click();
void Mnu_ModificaSelezionati_Click(FuocoPreferiti fuoco);
void Mnu_ModificaData_Click();
void BPreferitiAdd_Click();
void BPreferitiCanc_Click();
void BPreferitiMod_Click();

// The message of a refused new group, audio PID or default audio PID (one-byte counts and a five-bit index).
extern const char* const TestoTroppiPreferiti;
