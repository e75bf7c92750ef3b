// The value forms and the text conversions that the settings files of the Linux receivers share. The list keeps
// names as Windows-1252 bytes; the receivers read UTF-8, and their loaders split the files at line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Record.h"

// Line end of every file these receivers read: LF alone.
constexpr char FineRigaLinux = '\n';
// The longest line, without its LF, that the Enigma loaders read whole: they read a line into 256 bytes, so a line
// of 255 bytes leaves its LF for the next read and every record after it is read one line out of step.
constexpr std::size_t LunghezzaMassimaRigaEnigma = 254;

// Each line of testo (lines joined by LF) cut to LunghezzaMassimaRigaEnigma bytes, never inside a UTF-8 sequence.
std::string RigheEnigma(const std::string& testo);

// Upper-case hexadecimal without leading zeros.
std::string Esadecimale(unsigned valore);
// A 16-bit field read unsigned, in hexadecimal filled to four digits.
std::string Esadecimale4(std::int16_t valore);
// As Esadecimale4, but 0 (no identifier) is written FFFF.
std::string Identificativo4(std::int16_t valore);
// As Identificativo4, without filling.
std::string IdentificativoBreve(std::int16_t valore);

// The orbital position in tenths of a degree, west positions negative: 192, -300.
std::string PosizioneTesto(std::int16_t gradi);
// "Satellite 019.2°E" for a slot without a name, with "." as decimal separator whatever the locale; the degree
// sign is the code page's byte 0xB0.
std::string NomeSatelliteGenerato(std::int16_t gradi);

// Polarisation codes of the receivers: V 1, H 0, R 3, L 2.
char PolarizzazioneLinux(Byte polModFec);

// The character that stands in for those a file cannot hold: the first of CarattereSost when it is printable
// ASCII, else "_".
char SostitutoLinux();
// A name from the list in UTF-8, as the receivers read their text files: every control character (a line end
// inside a name would split the record) becomes SostitutoLinux().
std::string NomeUtf8(const std::string& nome1252);
// Text of our own (generated names with the degree sign) in UTF-8.
std::string TestoUtf8(const std::string& testo1252);
// A text for an XML attribute: "&", "<", ">" and the double quote as references, the rest as NomeUtf8 writes it.
std::string TestoXML(const std::string& testo1252);
