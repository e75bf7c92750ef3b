// While a dialog waits for the user the pointer is the arrow, also when the hourglass of the command that opened
// it is showing; the hourglass comes back when the dialog closes.
#pragma once

class PuntatoreNormale {
public:
    PuntatoreNormale();
    ~PuntatoreNormale();
    PuntatoreNormale(const PuntatoreNormale&) = delete;
    PuntatoreNormale& operator=(const PuntatoreNormale&) = delete;
};
