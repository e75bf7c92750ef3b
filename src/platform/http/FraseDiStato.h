// The words that stand for an HTTP status, for an answer that came without any: HTTP/2 sends none, and a server may
// leave them out of its status line.
#pragma once

#include <string>

// The status's standard words ("Not Found"); for a status without words of its own, those of its class ("Client
// Error"); empty outside the classes.
std::string FraseDiStato(long stato);
