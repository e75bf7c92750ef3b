// What the splash window and the About box show of the program: its version, the credit line and its picture.
#pragma once

#include <QPixmap>

#include <string>

// The major version, ".", and the minor version in at least two digits: 1.2 reads "1.02".
std::string TestoVersione(int maggiore, int minore);
std::string TestoVersione();

// The version as the splash and the About box both show it: the language's "Versione", a space, the version text.
std::string RigaVersione();

// The fixed credit text and the program's years: its first year, and from a later year on a hyphen and the year
// given.
std::string RigaCrediti(int annoCorrente);
// The same with the current year.
std::string RigaCrediti();

// What the forum and download lines show: the program has no web address, so they link nowhere.
extern const char* const IndirizzoAssente;

// The program's picture, lato by lato pixels.
QPixmap ImmagineProdotto(int lato);
