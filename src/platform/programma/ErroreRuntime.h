// The runtime errors of the program: a number and a description, raised where a count overflows, an index is
// out of range, a file cannot be read and so on. The handlers at readers, writers and parsers report them.
#pragma once

#include <stdexcept>
#include <string>

class ErroreRuntime : public std::runtime_error {
public:
    ErroreRuntime(int numero, const std::string& descrizione)
        : std::runtime_error(descrizione), numero_(numero), descrizione_(descrizione) {}

    int Numero() const { return numero_; }
    const std::string& Descrizione() const { return descrizione_; }

    static ErroreRuntime ChiamataNonValida() { return {5, "Invalid procedure call or argument"}; }
    static ErroreRuntime Overflow() { return {6, "Overflow"}; }
    static ErroreRuntime MemoriaEsaurita() { return {7, "Out of memory"}; }
    static ErroreRuntime IndiceFuoriIntervallo() { return {9, "Subscript out of range"}; }
    static ErroreRuntime TipoNonCorrispondente() { return {13, "Type mismatch"}; }
    static ErroreRuntime FileNonTrovato() { return {53, "File not found"}; }
    static ErroreRuntime InputOltreFine() { return {62, "Input past end of file"}; }
    static ErroreRuntime AccessoNegato() { return {75, "Path/File access error"}; }
    static ErroreRuntime PercorsoNonTrovato() { return {76, "Path not found"}; }
    static ErroreRuntime ArgomentiErrati() { return {450, "Wrong number of arguments or invalid property assignment"}; }

private:
    int numero_;
    std::string descrizione_;
};
