// The port the transfer windows preselect: the device last opened, found again by a name that stays with it, so
// that an adapter plugged in or taken out does not move the choice to another device. A device path typed by hand
// is remembered as well, once it opened, and offered again the next time.
#pragma once

#include <string>
#include <vector>

// The position in porte of the device the settings remember; the stored position for settings that name no device
// (an older settings file); -1 when the remembered device is not there now (or is one typed by hand).
int PosizionePortaRicordata(const std::vector<std::string>& porte);

// Remembers the device that opened: the one at posizione of the list, or (posizione -1) a path typed by hand,
// which leaves the stored position of the list as it was. A typed path the settings file could not give back as
// it is (a line break, blanks at its ends, enclosing quotes, too long) is not remembered.
void RicordaPorta(int posizione, const std::string& dispositivo);
