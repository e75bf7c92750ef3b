// What the find dialog looks for, and the search itself over one of the main window's list views: every row is
// selected when it meets all active criteria and deselected when it does not, and the topmost match becomes the
// view's current item.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/ServiziVista.h"

struct CriteriTrova {
    std::string testo;      // trimmed; empty passes every row
    bool maiuscole = false; // letter case must match
    std::optional<std::int16_t> sid;
    std::optional<std::uint8_t> lingua; // audio language index, 255 for a PID without language
    std::optional<std::int16_t> provider;
    std::optional<std::uint8_t> satellite; // slot, 255 terrestrial
};

// The SID criterion's value of a field's text: its number, above 32767 reduced by 65536 as the 16-bit field
// holds it.
std::int16_t ValoreSID(const std::string& testo);

// The view searched and the remembered text for a ListaCorrente value.
Vista VistaDellaRicerca(std::int16_t listaCorrente);
std::string& TestoRicordato(std::int16_t listaCorrente);

// Whether the record of row riga (from 1) of view v passes the criteria other than the text.
bool RigaSoddisfaCriteri(const CriteriTrova& c, Vista v, int riga);

// Searches view v, whose row texts testoRiga gives (Windows-1252); returns the topmost matching row, 0 for none.
int CercaNellaVista(const CriteriTrova& c, Vista v, const std::function<std::string(int riga)>& testoRiga);
