// The web import's page loop: every address of the URL list file is downloaded and read by the parser of the
// page kind chosen in the web dialog; the counters are summed over the pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "formatcore/FormatoLista.h"

// The parser of a page kind: the reader of King Of Sat TV pages (also for "all"), radio pages, bouquet pages, or
// SatcoDX lists, as the table of formats has them; an empty reader for a kind the program cannot read.
LettoreLista ParserPaginaWeb(std::int16_t tipoPagina);

// Reads every page of the URL list file (one address per line) and removes the list file. A page that could not
// be downloaded or read is skipped, with a line of the import's message that names it; so is a page read that changed
// nothing of the list. One page read makes the import succeed, whatever the kind. The first page's channels go to the
// insertion point, every later page's after the last channel. Stopping a download ends the loop.
EsitoLettura ImportaPagineWeb(const std::string& fileUrl, std::int16_t tipoPagina,
                              const std::function<LettoreLista(std::int16_t)>& parserDi = ParserPaginaWeb);

// The row of the web import (import code 20): the web dialog in place of the open dialog, then the page loop.
RigheFormati RigheFormatiWeb();
