// The receiver's settings folder: the export's whole file set goes in as one, and only then the bouquet files of
// an earlier export that this one no longer writes are removed.
#pragma once

#include <string>
#include <vector>

#include "platform/file/InsiemeFileAtomico.h"

// cartella as CartellaDaPercorso gives it ("" for the current folder). With rimuoviBouquet, the files named as
// this export names its bouquet files and not part of the set go once the set is in place; no other file of the
// folder is touched.
void ScriviCartellaRicevitore(const std::string& cartella, const std::vector<FileDellInsieme>& file,
                              bool rimuoviBouquet);
