// The program's name and version as the receivers' files record who wrote them: "Vestrelle Ver.1.0.0".
#pragma once

#include <string>

std::string TitoloEVersione();
