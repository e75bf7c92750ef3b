// What the three channel tables share: the lines of the text, the walk over the exported channels and the
// commit of the finished text.
#pragma once

#include <functional>
#include <string>

#include "formats/tabelle/CampiTabella.h"

struct TestoTabella {
    std::string testo;
    void Riga(const std::string& riga) { testo += riga + "\r\n"; }
};

// Calls fai with each channel's index and its resolved records, skipping the unselected ones when asked.
void PerOgniCanaleEsportato(bool soloSelezionati, const std::function<void(int, const CanaleRisolto&)>& fai);

// Builds the text and replaces path with it; false after the runtime-error message.
bool ScriviTabella(const std::string& path, const std::function<std::string()>& costruisci);
