// The rows and cells of a King Of Sat frequency table as the site lays it out today: tags, not lines, mark where a
// row or a cell begins and ends, so a row may span any number of lines and a line hold any number of cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A cell as the page writes it: the words of its class, what lies between its opening tag and its end, and the
// columns it spans.
struct CellaHtml {
    std::string classe;    // the class attribute in lower case; "" without one
    std::string contenuto; // tags and all
    std::size_t colonne = 1;

    // The class holds parola as one of its words.
    bool HaClasse(std::string_view parola) const;
};

using RigaHtml = std::vector<CellaHtml>;

// A row's cells stand in columns: a cell that spans several takes them all, and the next cell starts after them.
// The cell that starts at column colonna (from 0); nullptr past the row's columns and for a column that a cell
// starting before it spans.
const CellaHtml* CellaDellaColonna(const RigaHtml& riga, std::size_t colonna);
// The column at which the first cell with the class word parola starts; npos without one.
std::size_t ColonnaConClasse(const RigaHtml& riga, std::string_view parola);
// The columns the row's cells take.
std::size_t ColonneDellaRiga(const RigaHtml& riga);

// One frequency table: the cells of its transponder row, and the rows of the channel table (class "fl") under it.
struct TabellaFrequenzaHtml {
    RigaHtml transponder;
    std::vector<RigaHtml> canali;
};

// testo starts just after the opening tag of the transponder row. The row ends at its "</tr>" or "</table>"; the
// channel table is the first table of class "fl" after it, up to its own end. One pass over the text.
TabellaFrequenzaHtml LeggiTabellaFrequenza(std::string_view testo);

// The plain text of a cell's markup by the rules of EstraiTestoCella (tags left out, "<br>" a CR, "&nbsp;" spaces), the
// text after a table inside the cell included, without the blanks, tabs and line feeds around
// it.
std::string TestoCella(const std::string& contenuto);
// The markup of each line of the cell: split at its "<br>"/"<BR>" tags.
std::vector<std::string> RigheDellaCella(const std::string& contenuto);
