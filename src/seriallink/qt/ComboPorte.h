// The port list of the transfer windows: the serial devices present, each as "COM n (device)", and a device path
// the user types in its place.
#pragma once

#include <string>
#include <vector>

class QComboBox;

struct PortaScelta {
    std::string dispositivo;
    int numero = 0;     // n of "COM n"; 0 for a path typed by hand
    int posizione = -1; // the entry's position; -1 for a path typed by hand
};

// An empty port list: a device path may be typed in its place.
QComboBox* CreaComboPorte();
// Fills the list with the devices and selects the entry at posizione, or the first entry when posizione lies
// outside the list (a hand-edited settings file).
void RiempiComboPorte(QComboBox* combo, const std::vector<std::string>& porte, int posizione);
// Fills the list and selects the device the settings remember; a remembered device that is not among the devices
// present (typed by hand, or unplugged) is added after them as its path and selected, so the window names it
// instead of another device.
void MostraPortaRicordata(QComboBox* combo, const std::vector<std::string>& porte);
// The port chosen: an entry of the list, or the path typed.
PortaScelta PortaDallaCombo(const QComboBox* combo, const std::vector<std::string>& porte);
// The entry's text of device i.
std::string TestoVocePorta(int i, const std::string& dispositivo);
