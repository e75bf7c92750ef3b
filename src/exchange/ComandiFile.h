// The File menu's commands on the open list: new, open, recent files, save, save as, close, and the save question
// that the commands replacing or closing the list (and the window's exit) ask first.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/ApriLista.h"
#include "exchange/TipoFile.h"

// File > New: after the save question, an empty, unmodified, unnamed list of the default type.
void Mnu_NuovaLista_Click();
// File > Open: after the save question, the Open dialog; a file whose name tells its type (a .bin file by its
// header) opens as that type under any filter entry, any other file with the entry's type; then ApriLista.
void Mnu_ApriLista_Click();
// One of the four recent-file entries (numero 1 to 4): after the save question, the type by detection, ApriLista.
void Mnu_FileRecenti_Click(int numero);
// File > Save: asks a name only for an unnamed list, writes with the writer of the list's own type.
void Mnu_SalvaLista_Click();
// File > Save as: the dialog's filter entry (or the extension under "all files") chooses the type to write.
void Mnu_SalvaListaCome_Click();
// File > Close: after the save question, no list is open.
void Mnu_ChiudiLista_Click();

// Save and Save as, telling whether the list was written (false also when the dialog was cancelled).
bool SalvaLista();
bool SalvaListaCome();

// The save question: when a modified list is open, asks whether to save it. Returns true when the caller may go
// on (No; Yes with a successful save; nothing to ask), false when it must stop (Cancel; Yes with a save that
// failed or was cancelled).
bool DomandaSalvataggio();

// Writes the whole open list to percorso with the writer of tipo; an NDP list whose target ends in .cndf or
// .cndp is packed. Reports nothing itself beyond the writers' own messages; a file that cannot be written is left
// to the caller's message, which names it.
bool ScriviListaTipo(const std::string& percorso, std::int16_t tipo);

// The filter entries of the Open and Save-as dialogs (1-based) and the list types they stand for.
int VoceFiltroDaTipo(std::int16_t tipo);
std::int16_t TipoDaVoceFiltro(int voce); // entry 9 ("all files") gives NDP
