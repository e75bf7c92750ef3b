#include "formatcore/PaginaHtmlIntera.h"

#include <algorithm>
#include <string>

#include "model/AiutiTesto.h"

bool PaginaHtmlIntera(std::string_view testo) {
    const std::string basso = MinuscoloTesto(std::string(testo));
    const std::size_t inizio = std::min(basso.find("<!doctype html"), basso.find("<html"));
    return inizio == std::string::npos || basso.find("</html", inizio) != std::string::npos;
}
