// The channel tables of the open list: CSV (";"), tab-separated text and an HTML page, one row per channel in
// table order (only the channels selected in the channel view when soloSelezionati). Single-byte text with CR LF
// line ends, built in memory and committed atomically: a failed export leaves the old file whole.
#pragma once

#include <string>

bool EsportaListaCsv(const std::string& path, bool soloSelezionati);
bool EsportaListaTesto(const std::string& path, bool soloSelezionati);
bool EsportaListaHTML(const std::string& path, bool soloSelezionati);

// The texts themselves, for the writers above and their tests.
std::string TestoListaCsv(bool soloSelezionati);
std::string TestoListaTesto(bool soloSelezionati);
std::string TestoListaHTML(bool soloSelezionati);
