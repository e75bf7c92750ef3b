// Name normalisation: the channel or satellite names of the focused view (the selected rows, or all rows when
// none is selected) cut to a length, recased, or, for satellites, prefixed with their orbital position.
#pragma once

#include <cstdint>
#include <string>

enum class OperazioneNome { Lunghezza, Maiuscolo, Minuscolo, PrimaMaiuscola, Iniziali, GradiInizio };

// The length chosen in the name-length dialog; 0 means cancelled.
extern std::int16_t LunghezzaNomi;

// The rules on one name (Windows-1252 bytes).
std::string NomePrimaMaiuscola(const std::string& nome);
// Lower case, with an upper-case letter at the start and after a digit or a word separator.
std::string NomeIniziali(const std::string& nome);
// The position put in front of a satellite's name: whole degrees without leading zeros (none below 1), a point,
// the tenths and "E" or "W": 192 gives "19.2E", 3300 "30.0W", 5 ".5E".
std::string TestoGradiInizio(std::int16_t gradi);

// The command of each menu item, on the view of ListaCorrente (GradiInizio always on the satellites). One undo
// step when a name was processed.
void AggiustaNomi(OperazioneNome operazione);
