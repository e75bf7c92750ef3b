/*
 * Joins the conditions on one snapshot with a plain and, so a missing screen alone gives false.
 */
#include "mainwindow/PostoNormalePerso.h"

bool PostoNormalePerso(const VistaDelPosto& vista) {
    const bool oltreLaStanza = vista.stanza && !vista.stanza->contains(vista.cornice);
    return !vista.postoVisto && vista.corniceIngrandita == vista.cornice && oltreLaStanza && !vista.ridotta &&
           !vista.ingrandita && vista.posto != vista.normale;
}
