// The one list of the settings kept in the settings file. Each row names its section and key and says how its
// setting takes its default, how it is read from the file and how it is written into it; loading, saving and
// resetting the settings all walk this table, so a new setting is one row here (and its global in
// Impostazioni.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/file/Ini.h"

struct VoceImpostazione {
    const char* sezione;
    std::string chiave;
    // Puts the value the setting has before the settings file is read.
    std::function<void()> predefinito;
    // Reads the setting from the loaded file; a missing, empty or malformed value leaves the default or the
    // value the setting had. Empty for a key read together with the row before it.
    std::function<void(const FileIni&)> leggi;
    // Writes the setting into the file being saved.
    std::function<void(FileIni&)> scrivi;
};

// The rows in the order the keys are written to a new file; reading takes the same order.
const std::vector<VoceImpostazione>& TabellaImpostazioni();
