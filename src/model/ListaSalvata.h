// The open list as it stood before a change, kept to put it back or to tell what the change did: all but its four
// tables as it was, and of each table what the change's writes did to it (OriginaliTabella.h). So it costs what the
// change writes, not what the list holds. Made and ended in the order of a stack: one kept inside another's span
// shares what the other keeps. Never const: the tables' writes reach it while it lives.
#pragma once

#include "model/Modello.h"
#include "model/OriginaliTabella.h"

class ListaSalvata {
public:
    ListaSalvata();
    ListaSalvata(const ListaSalvata&) = delete;
    ListaSalvata& operator=(const ListaSalvata&) = delete;
    // Puts the list back as it stood when this was built, when no list kept inside this one's span still is.
    void Ripristina();

    // The list as it stood: all but its tables, and the records of each table.
    const ListaSenzaTabelle& Resto() const { return resto_; }
    const OriginaliTabella<DatiCanale>& Canali() const { return canali_; }
    const OriginaliTabella<DatiTransponder>& Transponder() const { return transponder_; }
    const OriginaliTabella<DatiPreferito>& Preferiti() const { return preferiti_; }
    const OriginaliTabella<DatiProvider>& Provider() const { return provider_; }

private:
    ListaSenzaTabelle resto_;
    OriginaliTabella<DatiCanale> canali_;
    OriginaliTabella<DatiTransponder> transponder_;
    OriginaliTabella<DatiPreferito> preferiti_;
    OriginaliTabella<DatiProvider> provider_;
};

// A copy of the open list without its four tables (left empty in the copy), made without touching them.
ModelloLista CopiaSenzaTabelle();
