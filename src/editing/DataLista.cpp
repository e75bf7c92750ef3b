/*
 * Translates the three header bytes to and from a calendar date or an area and version, with one
 * calendar check shared by reading and writing.
 */
#include "editing/DataLista.h"

namespace {

bool Bisestile(int anno) {
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

int GiorniDelMese(int anno, int mese) {
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked; DataDelCalendario tests its range first and relies on
    // && stopping there.
    return mese == 2 && Bisestile(anno) ? 29 : giorni[mese - 1];
}

} // namespace

bool DataDelCalendario(int anno, int mese, int giorno) {
    return mese >= 1 && mese <= 12 && giorno >= 1 && giorno <= GiorniDelMese(anno, mese);
}

DataHeader LeggiDataHeader(const DatiHeaderLista& header) {
    DataHeader d;
    if (header.Anno == 0) {
        d.modoData = false;
        d.area = header.Mese;
        d.versione = header.Giorno;
        return d;
    }
    // 0x98 reads as 2000 + 24 = 2024, 0x0A as 2000 - 10 = 1990.
    d.anno = (header.Anno & 0x80) ? 2000 + (header.Anno & 0x7F) : 2000 - header.Anno;
    d.mese = header.Mese;
    d.giorno = header.Giorno;
    d.valida = DataDelCalendario(d.anno, d.mese, d.giorno);
    return d;
}

bool ScriviDataHeader(DatiHeaderLista& header, int anno, int mese, int giorno) {
    if (anno < AnnoMinimoLista || anno > AnnoMassimoLista || !DataDelCalendario(anno, mese, giorno)) return false;
    // 2000 is stored as 0x80, because a plain 0 would read back as version mode; 1999 becomes 1.
    header.Anno = static_cast<Byte>(anno >= 2000 ? 0x80 | (anno - 2000) : 2000 - anno);
    header.Mese = static_cast<Byte>(mese);
    header.Giorno = static_cast<Byte>(giorno);
    return true;
}

void ScriviVersioneHeader(DatiHeaderLista& header, int area, int versione) {
    header.Anno = 0;
    header.Mese = static_cast<Byte>(area);
    header.Giorno = static_cast<Byte>(versione);
}
