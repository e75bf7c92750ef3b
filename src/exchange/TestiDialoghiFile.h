// The texts of the file dialogs of the commands that span formats (open, save, import, export), composed in one
// place: the language texts as the dialogs show them, the entries of their filters and the titles.
#pragma once

#include <string>

#include "formatcore/FormatoLista.h"

// A language label or message as the dialogs and messages show it (UTF-8).
std::string EtichettaUtf8(int indice);
std::string MessaggioUtf8(int indice);

// The filter entries followed by the entry of all files, with which every filter of these dialogs ends.
std::string ConVoceTuttiIFile(const std::string& voci);

// The filter of an import or export dialog: the entries the format composes itself, or its one entry
// "Lista Canali <nome> (<modelli>)", then all files.
std::string FiltroDelFormato(const FiltroDialogo& filtro, const std::string& nome, const std::string& modelli);

// The title of an import or export dialog: the action's label ("Importa", "Esporta"), "Lista" and the format.
std::string TitoloDelFormato(int etichettaAzione, const std::string& formato);
