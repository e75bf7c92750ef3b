// Reading a saved web page as lines and taking the text of table cells off a line, for the King Of Sat page
// parsers. No character decoding happens here: the page is single-byte text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A page file read whole, handed out one line at a time. A physical line ends at CR, CR LF or LF.
class PaginaHtml {
public:
    explicit PaginaHtml(std::string testo) : testo_(std::move(testo)) {}

    bool Finita() const { return pos_ >= testo_.size(); }
    // The next physical line without its end.
    std::string RigaFisica();
    // The next logical line: physical lines are joined (the next one without its leading spaces) until the line
    // ends with ">" or the page ends, so that a tag broken over lines is seen whole. "" at the end of the page.
    std::string LeggiRigaHtml();

private:
    std::string testo_;
    std::size_t pos_ = 0;
};

// The plain text of the first cell of s: "&nbsp;" counts as six spaces, "<br>"/"<BR>" as a CR, other tags are
// left out; a cell ends at "</td>"/"</TD>", and s then keeps only what follows it. A line without a cell end
// gives all its text and stays as it was (apart from the "&nbsp;"). Leading and trailing spaces are trimmed.
// trovataFine, when given, tells whether a cell end was found.
std::string EstraiTestoCella(std::string& s, bool* trovataFine = nullptr);
