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

// The message TestiMsg[msg] (UTF-8) with its "%s" filled with percorso.
std::string TestoMsgConPercorso(int msg, const std::string& percorso);

// After a reader has filled an emptied list: the transponder view refilled, the view of ListaCorrente back on top
// with the focus.
void AggiornaVisteDopoLettura();

// A list read in place of the open one starts at its first channel: row 1 current, the only row selected, in view
// and in the info panel (the reading frame selected every channel it added).
void InizioDalPrimoCanale();
