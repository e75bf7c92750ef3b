/*
 * Holds the two fixed option lists of the import and export pickers and answers, for one option,
 * whether it is supported and whether it can run on this machine. An option carries only a format
 * code; everything else is looked up by that code in the table of formats through FormatoDi. The
 * checks come in two levels: the Disponibile pair asks whether the table has a reader or writer,
 * and the FunzionaQui pair repeats that test first, then looks at the outside converter and, for
 * an export, at the files the format needs.
 */
#include "exchange/ScelteFormati.h"

#include "exchange/Convertitori.h"
#include "exchange/FileNecessari.h"
#include "exchange/TabellaFormati.h"
#include "model/Record.h"

namespace {

// An option's number is its place in this array, so a new option belongs at the end: one put in
// the middle would renumber all that follow. Place on screen comes only from the last two values.
// TRS-82, for instance, is the 37th option yet stands at the top of column 3. The rows of each
// column run from 1 without gaps or repeats (14, 14 and 11), which a new or moved option has to
// keep. The & in a caption marks its access key and is part of the stored text.
constexpr SceltaFormato Importa[] = {
    {"&Humax", LISTA_HUMAX, 1, 2},
    {"&GoldBox", LISTA_GOLDBOX, 1, 4},
    {"&Nokia 9701s", LISTA_NOKIA9701, 1, 5},
    {"&KoS Tv (Html)", LISTA_KOS_TV, 1, 7},
    {"&Topfield", LISTA_TOPFIELD, 3, 2},
    {"Sa&msung 9500", LISTA_SAMSUNG9500, 3, 3},
    {"H&yundai", LISTA_HYUNDAI, 3, 4},
    {"&DVB2000", LISTA_DVB2000, 3, 5},
    {"&SatcoDX", LISTA_SATCODX, 3, 6},
    {"&Lyngsat DAT", LISTA_LYNGSAT, 3, 9},
    {"&Echostar 2200", LISTA_ECHOSTAR2200, 3, 10},
    {"TS4.0&F", LISTA_TELESYSTEM, 3, 11},
    {"&DL 4700", LISTA_DL4700, 1, 10},
    {"REC-&Z47", LISTA_RECZ47, 1, 11},
    {"&Web", LISTA_WEB, 1, 6},
    {"KoS &Radio (Html)", LISTA_KOS_RADIO, 1, 8},
    {"KoS &Bouquet", LISTA_KOS_BOUQUET, 1, 9},
    {"&Clarke-Tech", LISTA_CLARKETECH, 1, 1},
    {"DL 9200", LISTA_DL9200, 1, 12},
    {"REC-T7/QB8", LISTA_RECT7, 1, 13},
    {"Vantage", LISTA_VANTAGE, 1, 3},
    {"Coship 2500", LISTA_COSHIP2500, 3, 7},
    {"Smart Enigma", LISTA_SMARTENIGMA, 2, 2},
    {"Iotronic 7121", LISTA_IOTRONIC7121, 3, 8},
    {"M-Vision ST-5", LISTA_MVISION_ST5, 2, 3},
    {"M-Vision 200HD", LISTA_MVISION200HD, 2, 4},
    {"DLT-6", LISTA_DLT6, 1, 14},
    {"MediaBox", LISTA_MEDIABOX, 2, 1},
    {"M-Vision 300HD", LISTA_MVISION300HD, 2, 5},
    {"M-Vision 400HD", LISTA_ALI_MVISION400HD, 2, 6},
    {"ALi Gen.CAS", LISTA_ALI_GENERIC_CAS, 2, 7},
    {"ALi Gen.NoCAS", LISTA_ALI_GENERIC_NOCAS, 2, 8},
    {"Edision Mini", LISTA_ALI_EDISIONMINI, 2, 9},
    {"NexPro 2012HDMI", LISTA_ALI_NEXPRO2012HDMI, 2, 11},
    {"NexPro 2012USB", LISTA_ALI_NEXPRO2012USB, 2, 12},
    {"NexPro 2012FTA", LISTA_ALI_NEXPRO2012FTA, 2, 13},
    {"TRS-82", LISTA_ALI_TRS82, 3, 1},
    {"G.Media 9080", LISTA_ALI_GOLDENMEDIA9080, 2, 10},
    {"NexPro 2500HDMI", LISTA_ALI_NEXPRO2500HDMI, 2, 14},
};

// Same rules as the import list, with columns of 17, 17 and 13 rows. The numbering is independent
// of the import one, so an option number means nothing without its list, while the code is what
// both share: Vantage has the same code in both, at different places.
constexpr SceltaFormato Esporta[] = {
    {"Humax", LISTA_HUMAX, 1, 12},
    {"GB Pio/Philips 1999Ch", LISTA_GB_PIOPHILIPS_1999, 2, 2},
    {"GB Strong 8000 1999Ch", LISTA_GB_STRONG8000_1999, 2, 3},
    {"GB Strong 8100 1999Ch", LISTA_GB_STRONG8100_1999, 2, 4},
    {"GB Pio/Philips 4091Ch", LISTA_GB_PIOPHILIPS_4091, 2, 5},
    {"GB Strong 8000 4091Ch", LISTA_GB_STRONG8000_4091, 2, 6},
    {"GB Strong 8100 4091Ch", LISTA_GB_STRONG8100_4091, 2, 7},
    {"Nokia 9701s", LISTA_NOKIA9701, 2, 8},
    {"SatcoDX (V.03)", LISTA_SATCODX, 3, 1},
    {"DVB2000", LISTA_DVB2000, 3, 6},
    {"Hyundai 32", LISTA_HYUNDAI32, 3, 7},
    {"Hyundai 40", LISTA_HYUNDAI40, 3, 8},
    {"Lyngsat DAT", LISTA_LYNGSAT, 3, 10},
    {"HTML", LISTA_HTML, 3, 11},
    {"Csv", LISTA_CSV, 3, 12},
    {"Text", LISTA_TESTO, 3, 13},
    {"TS4.0F", LISTA_TELESYSTEM, 3, 9},
    {"Clarke-Tech", LISTA_CLARKETECH, 1, 1},
    {"DreamBox (E1)", LISTA_ENIGMA1, 1, 7},
    {"DreamBox (E2)", LISTA_ENIGMA2, 1, 8},
    {"DreamBox (N2)", LISTA_NEUTRINO2, 1, 10},
    {"DreamBox (N3)", LISTA_NEUTRINO3, 1, 11},
    {"Clarke-Tech Plus", LISTA_CLARKETECH_PLUS, 1, 2},
    {"CT 5000HD-S", LISTA_CT5000HDS, 1, 3},
    {"CT 5000HD-C", LISTA_CT5000HDC, 1, 4},
    {"Vantage", LISTA_VANTAGE, 1, 13},
    {"Coship 2500", LISTA_COSHIP2500, 3, 3},
    {"SatcoDX (V.10)", LISTA_SATCODX_V10, 3, 2},
    {"Smart Enigma", LISTA_SMARTENIGMA, 1, 14},
    {"Iotronic 7121", LISTA_IOTRONIC7121, 3, 4},
    {"Zodiac", LISTA_ZODIAC, 3, 5},
    {"DreamBox (E4)", LISTA_ENIGMA2_V4, 1, 9},
    {"M-Vision ST-5", LISTA_MVISION_ST5, 1, 15},
    {"M-Vision 200HD", LISTA_MVISION200HD, 1, 16},
    {"MediaBox ST HD", LISTA_MEDIABOX_STHD, 1, 5},
    {"MediaBox DLT-7", LISTA_MEDIABOX_DLT7, 1, 6},
    {"M-Vision 300HD", LISTA_MVISION300HD, 1, 17},
    {"M-Vision 400HD", LISTA_ALI_MVISION400HD, 2, 1},
    {"ALi Generic CAS", LISTA_ALI_GENERIC_CAS, 2, 9},
    {"ALi Generic NoCAS", LISTA_ALI_GENERIC_NOCAS, 2, 10},
    {"Edision Mini", LISTA_ALI_EDISIONMINI, 2, 11},
    {"NexPro 2012 HDMI", LISTA_ALI_NEXPRO2012HDMI, 2, 13},
    {"NexPro 2012 USB", LISTA_ALI_NEXPRO2012USB, 2, 14},
    {"NexPro 2012 FTA", LISTA_ALI_NEXPRO2012FTA, 2, 15},
    {"TRS-82", LISTA_ALI_TRS82, 2, 17},
    {"Golden Media 9080", LISTA_ALI_GOLDENMEDIA9080, 2, 12},
    {"NexPro 2500 HDMI", LISTA_ALI_NEXPRO2500HDMI, 2, 16},
};

// No converter, or one that can run here.
bool ConvertitorePronto(const std::optional<ConvertitoreEsterno>& c) {
    return !c || ConvertitoreFunzionaQui(c->programma);
}

} // namespace

// The span looks at a constant array that lives as long as the program, so callers may keep it or
// pointers to its elements.
std::span<const SceltaFormato> ScelteImporta() {
    return Importa;
}

std::span<const SceltaFormato> ScelteEsporta() {
    return Esporta;
}

bool SceltaImportaDisponibile(const SceltaFormato& s) {
    // Each test guards the next: a code without a row gives null, a row may have no import side,
    // and an import side may have no reader. All three cases answer false.
    const auto* f = FormatoDi(s.codice);
    return f && f->importa && f->importa->leggi;
}

bool SceltaEsportaDisponibile(const SceltaFormato& s) {
    const auto* f = FormatoDi(s.codice);
    return f && f->esporta && f->esporta->scrivi;
}

bool SceltaImportaFunzionaQui(const SceltaFormato& s) {
    if (!SceltaImportaDisponibile(s)) return false;
    // The row and its import side can be dereferenced untested only because the check above has
    // just found both, and the table does not change between the two lookups.
    const auto& f = *FormatoDi(s.codice)->importa;
    return ConvertitorePronto(f.convertitore);
}

bool SceltaEsportaFunzionaQui(const SceltaFormato& s) {
    if (!SceltaEsportaDisponibile(s)) return false;
    const auto& f = *FormatoDi(s.codice)->esporta;
    // An empty fileNecessari means that the format needs no files. The function is called only
    // when it is set and the converter is ready, so the order of the tests matters.
    return ConvertitorePronto(f.convertitore) && (!f.fileNecessari || FileNecessariCiSono(f.fileNecessari()));
}
