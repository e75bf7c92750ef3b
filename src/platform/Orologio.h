// The one road to the date and time of day. The program reads the system's local clock; tests fix it.
#pragma once

#include <functional>

struct DataOra {
    int anno = 2000; // four digits
    int mese = 1;    // 1 to 12
    int giorno = 1;  // 1 to 31
    int ora = 0;
    int minuto = 0;
    int secondo = 0;
};

// The local date and time now.
DataOra Adesso();

// Replaces the clock (tests); an empty function puts the system's clock back.
void ImpostaOrologio(std::function<DataOra()> orologio);
