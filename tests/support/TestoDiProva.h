// Fixtures of the text formats: files written from a text, texts and lines read back, the state in which the
// import command hands a file to a reader, and a list that uses most of what the records hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the text to a file of that name in a fresh temporary folder and returns its path.
std::string ScriviTestoDiProva(const std::string& nome, const std::string& testo);
std::string LeggiTestoDiProva(const std::string& percorso);
// The lines of a text whose lines all end in CR LF (a test fails otherwise).
std::vector<std::string> RigheCRLF(const std::string& testo);
// A path where a folder stands: a write there fails.
std::string PercorsoNonScrivibile();

// As the import command leaves the list before it calls a reader: a replacing import empties the list; merging is
// on either way. The insertion point is the start unless the test gives one (InserimentoDelComando).
void PreparaImportazione(bool unione);

// Three satellites (one west, one behind a DiSEqC 1.0 switch on port 2), five satellite transponders and a
// terrestrial one, two providers, ten channels (TV, radio, scrambled, several audio PIDs, a teletext PID) and
// three favourite groups. Every channel has a provider.
void CostruisciListaRicca();
