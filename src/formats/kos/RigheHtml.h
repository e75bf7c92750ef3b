// Reading a saved web page as lines and taking the text of table cells off a line, for the King Of Sat page
// parsers. No character decoding happens here: the page is single-byte text.
#pragma once

#include <cstddef>
#include <string>

// A page file read whole, handed out one line at a time. A physical line ends at CR, LF or CR LF; CR CR LF is one
// end too, since the download writes it for every line that the site ended with CR LF.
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

// The cells of one line, taken off from the left. The same rules as EstraiTestoCella, but the line is never
// copied or shortened: a row of many cells is read in one pass.
class CelleRiga {
public:
    explicit CelleRiga(std::string riga);

    // The plain text of the next cell (see EstraiTestoCella). trovataFine, when given, tells whether the cell
    // ended with a cell end; without one the rest of the line stays, and the same text comes back next time.
    std::string Prossima(bool* trovataFine = nullptr);
    // Nothing is left of the line.
    bool Esaurita() const { return pos_ >= riga_.size(); }
    // What is left of the line.
    std::string Resto() const { return riga_.substr(pos_); }

private:
    std::string riga_;
    std::size_t pos_ = 0;
};

// The plain text of the first cell of s: "&nbsp;" counts as six spaces, "<br>"/"<BR>" as a CR, other tags are
// left out; a cell ends at "</td>"/"</TD>", and s then keeps only what follows it. A line without a cell end
// gives all its text, its last character included, and stays as it was (apart from the "&nbsp;"). Leading and
// trailing spaces are trimmed; other characters at the ends, CR included, stay.
std::string EstraiTestoCella(std::string& s);
