// The port the transfer windows preselect: the device last used, found again by a name that stays with it, so
// that an adapter plugged in or taken out does not move the choice to another device.
#pragma once

#include <string>
#include <vector>

// The position in porte of the device the settings remember; the stored position for settings that name no device
// (an older settings file); -1 when the remembered device is not there now.
int PosizionePortaRicordata(const std::vector<std::string>& porte);

// Remembers the device chosen at posizione of the list (-1, a path typed by hand, leaves the settings as they were).
void RicordaPorta(int posizione, const std::string& dispositivo);
