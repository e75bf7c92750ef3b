// The King Of Sat frequency pages: TV, radio and bouquet pages saved as HTML, read into the open list. Every
// transponder row and the channel rows under it are read through the add services; the new channels go in as one
// block at the insertion point at the end.
#pragma once

#include <cstdint>
#include <string>

enum class TipoPaginaKoS { Tv, Radio, Bouquet };

// Reads the page text into the open list: the frequency tables laid out one cell a line, or as the site writes
// them today. False when the page says it was not found (TV and radio pages), and when rows were left out and none
// was read. Rows whose values do not fit are left out and the rest is read; the user is told once how many were
// left out. A page without a frequency table that could be read adds nothing, not even its title's satellite, and
// leaves every counter 0.
bool ImportaPaginaKoS(const std::string& testo, TipoPaginaKoS tipo);

// The three readers of the import command: the page file at path.
bool ImportaListaKoSTv(const std::string& path);
bool ImportaListaKoSRadio(const std::string& path);
bool ImportaListaKoSBouquet(const std::string& path);
