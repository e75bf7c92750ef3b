// Text converters of the import and export formats: web-page text to plain text, XML references, characters a
// target format cannot hold, and one key="value" pair out of a line. Texts are Windows-1252 bytes.
#pragma once

#include <string>

// Web-page text to plain text: entities, numeric references and UTF-8 pairs read as single bytes become their
// characters, carriage returns are dropped. Never raises: a reference the code page cannot hold becomes
// CarattereSost.
std::string DecodificaHTML(const std::string& testo);
// The double quote, "&", "<" and every character above code 126 written as XML references.
std::string CodificaXML(const std::string& testo);
// Every character of code 129 or more replaced by CarattereSost.
std::string SostituisciNonASCII(const std::string& testo);
// The double quote, "&" and every character below code 32 or above 126 overwritten by the first character of
// CarattereSost; the length never changes.
std::string SostituisciCaratteriSpeciali(const std::string& testo);
// The value in double quotes directly after the first occurrence of chiave (such as "Name=") in riga; the empty
// text when there is none.
std::string EstraiValoreAttributo(const std::string& chiave, const std::string& riga);
