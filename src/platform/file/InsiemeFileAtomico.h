// A set of files that belong together (a receiver's settings folder) written as one: every file goes to a
// temporary file in the target folder first, and the set replaces the old files only when every one of them is on
// disk. A failed write leaves every old file as it was and no temporary file behind.
#pragma once

#include <string>
#include <vector>

struct FileDellInsieme {
    std::string nome; // the file's name inside the folder
    std::string contenuto;
};

// Raises "Path not found" for a folder that is not there and "Path/File access error" when a file cannot be
// written or put in place. An empty cartella is the current folder.
void ScriviInsiemeFileAtomico(const std::string& cartella, const std::vector<FileDellInsieme>& file);
