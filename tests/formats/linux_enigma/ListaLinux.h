// The list the Linux-receiver export tests write: named and unnamed satellites east and west, DVB-S and DVB-S2
// transponders, a transponder without channels and a terrestrial one, television, radio, skipped, locked and
// data channels, providers and favourite groups, and names that need escaping or substitution.
#pragma once

#include <cstdint>
#include <string>

#include "support/ModelloDiProva.h"

class ListaLinux : public ModelloPulito {
protected:
    void ListaRicca();
    // A list at the formats' limits: satellites east and west and one named at 0.0 degrees, DVB-S and DVB-S2 (QPSK
    // and 8PSK), television, radio and data channels, channels without PIDs or with PIDs 0, names and providers of
    // 255 characters, with commas, markup characters, control bytes and bytes beyond ASCII, a favourite group whose
    // name is 255 characters long. Every channel but the terrestrial one goes out.
    void ListaAiLimiti();
    static constexpr int CanaliSatelliteAiLimiti = 11;
    // Writes the list into cartella as the export of that type does; the test fails when the export does.
    static void EsportaInCartella(const std::string& cartella, std::int16_t tipo);
    // The whole file written into the folder.
    static std::string Leggi(const std::string& cartella, const std::string& nome);
    // True when xmllint reads the file as well-formed XML.
    static bool XmlValido(const std::string& percorso);
};
