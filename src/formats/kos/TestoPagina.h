// The text of a saved King Of Sat page in the program's code page, whichever the page was written in.
#pragma once

#include <string>

// A page whose head declares UTF-8 (as the site's pages do today) turned into Windows-1252, a character the code
// page cannot hold becoming "?"; any other page as it stands, single-byte text already.
std::string TestoPagina(std::string testo);
