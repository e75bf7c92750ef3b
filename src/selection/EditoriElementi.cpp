/*
 * Holds the program's one set of editor callbacks, created empty on first use and shared by all
 * callers.
 */
#include "selection/EditoriElementi.h"

EditoriDegliElementi& EditoriElementi() {
    static EditoriDegliElementi editori;
    return editori;
}
