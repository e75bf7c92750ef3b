// The language texts the serial links show, in UTF-8 for the log and the message boxes.
#pragma once

#include <string>

std::string TestoLabel(int indice);
std::string TestoMsg(int indice);
// The pattern TestiLabel[indice] with its one place filled with valore; a language text that lacks the place gets
// the value after it.
std::string TestoLabelCon(int indice, const std::string& valore);
// TestiMsg 37: the port could not be opened. A port of the list is named by its number, a device typed by hand
// by its path.
std::string TestoPortaNonAperta(int numeroPorta, const std::string& dispositivo);
// TestiMsg 7: the file could not be written.
std::string TestoSalvataggioFallito(const std::string& percorso);
