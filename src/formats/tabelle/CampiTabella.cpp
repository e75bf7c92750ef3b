/*
 * Turns the values of a channel and its records into the cell texts of the tables. RisolviCanale
 * checks the indices and gathers the records, from which the other functions format single values.
 * Free text takes a further path through CellaDiTesto and then CampoTabella, an order that
 * CellaTestoTabella fixes.
 */
#include "formats/tabelle/CampiTabella.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "formatcore/NamespaceDVB.h"
#include "formatcore/TestoScritto.h"
#include "model/AiutiPercorso.h"
#include "model/Modello.h"
#include "model/TestiFec.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/ErroreRuntime.h"

std::string SuffissoPolarizzazione(Byte polModFec) {
    static const char* const lettere[] = {" V", " H", " R", " L"};
    return lettere[polModFec & 3];
}

std::string TestoFEC(Byte polModFec) {
    // Unlike the views, a code past 9 leaves the cell empty.
    const std::size_t codice = polModFec >> 4;
    return codice < TestiFec.size() ? TestiFec[codice] : "";
}

std::string TestoPosizioneTabella(std::int16_t gradi) {
    const bool ovest = gradi > 1800;
    // West positions are stored past 1800, in tenths of a degree: 3300 becomes 300 and prints as
    // 30.0W.
    const int decimi = ovest ? 3600 - gradi : gradi;
    return std::to_string(decimi / 10) + "." + std::to_string(std::abs(decimi % 10)) + (ovest ? "W" : "E");
}

std::string NumeroNamespace(const DatiSatellite& sat, const DatiTransponder& tp) {
    const std::string esa = CalcolaNamespace(sat.Gradi, tp.Frequenza, static_cast<std::uint16_t>(tp.NID),
                                             static_cast<std::uint16_t>(tp.TID), tp.PolModFec);
    // The hexadecimal text is read as 32 bits and reinterpreted as signed, so values from 80000000
    // up come out negative; FFFFFFFF gives -1.
    return std::to_string(static_cast<std::int32_t>(std::strtoul(esa.c_str(), nullptr, 16)));
}

// The result refers to ch and to the open list's tables without copying, so it holds only while
// those stay unchanged.
CanaleRisolto RisolviCanale(const DatiCanale& ch) {
    const auto& m = Lista();
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= m.NumTransponder())
        throw ErroreRuntime::IndiceFuoriIntervallo();
    const auto& tp = m.TabTransponder[ch.IndiceTransponder];
    const DatiSatellite* sat = nullptr;
    if (!tp.Terrestre()) {
        if (tp.IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
        sat = &m.TabSatelliti[tp.IndiceSatellite];
    }
    const DatiProvider* provider = nullptr;
    // Only -1 means no provider; other negative indices raise the error.
    if (ch.IndiceProvider != -1) {
        if (ch.IndiceProvider < 0 || ch.IndiceProvider >= m.NumProvider()) throw ErroreRuntime::IndiceFuoriIntervallo();
        provider = &m.TabProvider[ch.IndiceProvider];
    }
    return {ch, tp, sat, provider};
}

std::string CellaDiTesto(std::string testo) {
    const auto primo = testo.find_first_not_of(' ');
    if (primo != std::string::npos && std::string_view("=+-@\t\r").find(testo[primo]) != std::string_view::npos)
        testo.insert(0, 1, '\'');
    return testo;
}

std::string CampoTabella(const std::string& testo, char separatore) {
    if (testo.find_first_of(std::string{separatore, '"', '\r', '\n'}) == std::string::npos) return testo;
    std::string campo = "\"";
    for (const char c : testo) {
        if (c == '"') campo += '"';
        campo += c;
    }
    return campo + '"';
}

std::string CellaTestoTabella(const std::string& testo, char separatore) {
    // The guard must come first: once quoted, a field begins with a quote and the formula sign
    // would no longer be seen.
    return CampoTabella(CellaDiTesto(testo), separatore);
}

std::string NomeFinoA(const std::string& nome, Byte lenNome, std::size_t n) {
    // The stored length may exceed the string, so the smallest of the three counts.
    const std::size_t quanti = std::min<std::size_t>({std::size_t{lenNome}, nome.size(), n});
    return SenzaControllo(nome.substr(0, quanti));
}

std::string NomeFileTabella() {
    // The path is the file system's UTF-8; the tables are Windows-1252 text.
    return SenzaControllo(Utf8ACp1252(NomeFileDaPercorso(Lista().NomeFileLista)));
}
