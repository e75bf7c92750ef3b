// The end of a web page: the web import's page readers take only a page that reached it.
#pragma once

#include <string_view>

// Whether the text of a downloaded page reaches its end. A page that began an HTML document (its doctype or its html
// element) ends by closing it: without a "</html" after the start, the page stopped short, as when its connection
// closed early with no error said. A text that began no HTML document (a SatcoDX list served bare) tells nothing of
// its end, and passes; so does anything after the close, which a whole page may carry.
bool PaginaHtmlIntera(std::string_view testo);
