// The end of a web page: the web import's page readers take only a page that reached it.
#pragma once

#include <string_view>

// Whether the text of a downloaded page reaches its end. A text that begins as an HTML document (its doctype or its
// html element, after blanks, a byte-order mark, comments and an XML declaration) ends by closing its body or
// itself, which come last: a page that stopped short, as when its connection closed early with no error said, has
// neither. A whole page may leave one of them out, and may carry anything after them. A text that stops inside
// what would begin a document stopped short too. A text that begins otherwise (a SatcoDX list served bare, whose
// lines may name a channel "<html ...") tells nothing of its end, and passes. The text is searched where it lies,
// its end from the back: a whole page of megabytes costs a few comparisons, one cut short a pass over its tags.
bool PaginaHtmlIntera(std::string_view testo);
