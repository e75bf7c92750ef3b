// The channel records of a list no longer open, kept for the next list read: a reader that fills them again
// reuses the memory of their names and PID lists instead of allocating a new record's lists, and the old list
// costs no freeing of them either.
#pragma once

#include <vector>

#include "model/Record.h"

// Keeps canali, in place of the records kept before.
void ConservaCanaliUsati(std::vector<DatiCanale>&& canali);
// The kept records, which are no longer kept; their fields hold anything.
std::vector<DatiCanale> PrendiCanaliUsati();
// Makes r a record as newly made, keeping the memory of its name and lists.
void RendiNuovo(DatiCanale& r);
