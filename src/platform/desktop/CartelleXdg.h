// The folders of the desktop's base-directory rules: where the user's data and settings go, and the system's
// folders read after them. Relative values of the variables are ignored, as those rules ask.
#pragma once

#include <string>
#include <vector>

// $XDG_DATA_HOME, else ~/.local/share; the empty text when neither can be told.
std::string CartellaDatiUtente();
// $XDG_CONFIG_HOME, else ~/.config; the empty text when neither can be told.
std::string CartellaConfigUtente();
// $XDG_DATA_DIRS in order of importance, else /usr/local/share and /usr/share.
std::vector<std::string> CartelleDatiSistema();
// $XDG_CONFIG_DIRS in order of importance, else /etc/xdg.
std::vector<std::string> CartelleConfigSistema();
// The names of $XDG_CURRENT_DESKTOP in lower case, in order (the prefixes of desktop-specific files).
std::vector<std::string> DesktopCorrenti();
