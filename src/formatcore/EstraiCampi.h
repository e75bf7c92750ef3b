// The field splitters of the line-oriented text formats. Each takes the next field off the front of the rest of a
// line, given by reference as a view, and moves the view past it, so that a reader calls one once per column in
// column order. They keep no state: all of it is the view itself. Moving a view costs nothing whatever the line's
// length, so that splitting a line is linear in its length however many fields it holds.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How a text format ends its lines.
enum class FineRiga {
    CR,    // a carriage return, with a line feed right after it dropped; a lone line feed is text
    CRoLF, // a carriage return, a line feed or the pair
};

// The lines of a text file, without their ends; a last line without an end counts, an empty file has none.
std::vector<std::string> DividiRighe(std::span<const std::uint8_t> testo, FineRiga fine);
// The same lines handed one by one to riga, as views into testo.
void PerOgniRiga(std::span<const std::uint8_t> testo, FineRiga fine, const std::function<void(std::string_view)>& riga);

// The next token of the inside of an XML-like element: a name or an attribute value. A token ends at a blank,
// "/" or "="; one that starts with a double quote runs to the closing quote and keeps blanks, "/" and "=". The
// line loses everything up to and including the first separator after the token and is left as it was when none
// follows: a caller looping over a line must stop when a call leaves it unchanged.
std::string EstraiTokenXML(std::string_view& riga);

// The next column of a line of blank-separated columns, where a column may stand in double quotes (and then hold
// blanks). The line loses the column, the blank after it and the blanks that follow; when no blank follows, the
// line is left as it was, so every further call returns the last column again.
std::string EstraiCampo(std::string_view& riga);

// The next column of a line of tab-separated columns; the line loses it and its tab, and becomes empty when no
// tab is left.
std::string EstraiCampoTab(std::string_view& riga);
