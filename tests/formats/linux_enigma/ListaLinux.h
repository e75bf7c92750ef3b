// The list the Linux-receiver export tests write: named and unnamed satellites east and west, DVB-S and DVB-S2
// transponders, a transponder without channels and a terrestrial one, television, radio, skipped, locked and
// data channels, providers and favourite groups, and names that need escaping or substitution.
#pragma once

#include <string>

#include "support/ModelloDiProva.h"

class ListaLinux : public ModelloPulito {
protected:
    void ListaRicca();
    // The whole file written into the folder.
    static std::string Leggi(const std::string& cartella, const std::string& nome);
    // True when xmllint reads the file as well-formed XML.
    static bool XmlValido(const std::string& percorso);
};
