// Making a list file the open list.
#pragma once

#include <cstdint>
#include <string>

// Empties the model and reads NomeFile with the reader of Lista().TipoListaAperta (set by the caller), then puts
// the window into the state of an open list. A missing file is reported and leaves the recent files, the open
// list untouched; a refused file is reported and the list that was open comes back as it was, history and all.
// An empty NomeFile does nothing. True when the file became the open list.
bool ApriLista(const std::string& NomeFile);
// ApriLista with the reader of tipo: the open list takes that type only when the file opens.
bool ApriListaDiTipo(const std::string& NomeFile, std::int16_t tipo);

// The temporary file of a list just received from the decoder while it is being opened (empty otherwise): such a
// list opens unnamed and modified and stays out of the recent files.
extern std::string NomeFileTmpDecoder;

// After a reader has filled an emptied list: the transponder view refilled, the view of ListaCorrente back on top
// with the focus.
void AggiornaVisteDopoLettura();

// A new list, read in place of the open one or made empty, starts at the first row of each of the channel, transponder
// and satellite views that has rows: row 1 current, the only row selected (the reading frame selected every channel
// it added), in view, in the info panel and in the counters. The row the keyboard takes in a view given the focus is
// then the one the view shows chosen, as in the group view, which always has its current group.
void InizioDallaPrimaRiga();

// After a merge: a view that had no rows, so no current row, and now has some starts on its first row as it would in a
// new list; a view where the user had a place keeps it.
void PrimaRigaDoveNonCEra();
