// The Enigma bouquets: one per provider, "All Satellites", one per satellite with channels and one per favourite
// group, each a pair of files (TV and radio) registered in the bouquet index files; and the channel references
// they hold.
#pragma once

#include <string>
#include <vector>

#include "formats/linux_enigma/ContestoLinux.h"
#include "platform/file/InsiemeFileAtomico.h"

// A channel's line in a bouquet file: its service reference, or for a skipped channel a marker line and its name
// (two lines joined by LF).
std::string CreaVoceBouquetEnigma(const ContestoLinux& c, int canale);
// The channel's service reference line, "#SERVICE 1:0:1:6FEE:44D:1:C00000:0:0:0:", whatever its flags; its type
// (in hexadecimal) is the one the service database gives the service, without which the receiver does not find it.
std::string RiferimentoServizioEnigma(const ContestoLinux& c, int canale);
// The Enigma 1 reference of the provider file: "6FEE:00C00000:044D:0001:1", the type in decimal as in the database.
std::string CreaRiferimentoEnigma1(const ContestoLinux& c, int canale);

// The bouquet file name part of the bouquet numero: dbe00, dbe0a, dbe100.
std::string ParteNomeBouquet(int numero);
// True for a name this export gives its bouquet files: "userbouquet.dbe" with lower-case hexadecimal digits
// (at least two), then ".tv" or ".radio".
bool NomeBouquetEsportato(const std::string& nome);

// Adds the bouquet index files, the bouquet files and, for Enigma 1, the provider file to file.
void ScriviBouquetsEnigma(const ContestoLinux& c, std::int16_t tipo, std::vector<FileDellInsieme>& file);
