// What the text writers put in place of the characters their files cannot hold inside a name. A control character
// (a line feed, a carriage return, a tab) in a name would end the line or the record it stands in, or shift the
// fields after it, and the file's readers would lose or misread the channel.
#pragma once

#include <string>

// The character written in place of one a text file cannot hold: the first of CarattereSost when it is printable
// ASCII, else "_".
char SostitutoScrittura();

// Codes 0 to 31.
constexpr bool CarattereControllo(char c) {
    return static_cast<unsigned char>(c) < 32;
}

// The text with every control character replaced by SostitutoScrittura(); its length never changes.
std::string SenzaControllo(const std::string& testo);
