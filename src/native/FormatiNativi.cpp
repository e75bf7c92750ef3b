/*
 * Describes five list types as rows that join a type code to its reader, writer, limits, file
 * extensions and, for some, a header probe. RigheFormatiNativi builds each row through Nativa and
 * then attaches the import entries by position. The probes look only at the opening bytes and
 * answer a type or nothing, while the readers and writers are adapted here to one common
 * signature. The three 0x55AA55AA types share one reader and one writer, which receive the type as
 * an argument.
 */
#include "native/FormatiNativi.h"

#include "model/Modello.h"
#include "model/Record.h"
#include "native/ListaDL4700.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"
#include "native/RecordDL4700.h"
#include "platform/file/LettoreByte.h"

namespace {

constexpr std::uint32_t ModelloRECQB8 = 0x07F2D241u;

// Little-endian read at offset p; a buffer that ends before p + 4 gives 0 instead of reading past
// its end.
std::uint32_t U32LE(std::span<const std::uint8_t> b, std::size_t p) {
    if (b.size() < p + 4) return 0;
    return std::uint32_t{b[p]} | (std::uint32_t{b[p + 1]} << 8) | (std::uint32_t{b[p + 2]} << 16) |
           (std::uint32_t{b[p + 3]} << 24);
}

// A REC-Z47 list opens with the marker before its channel index.
std::optional<std::int16_t> ProvaHeaderRECZ47(std::span<const std::uint8_t> inizio, bool) {
    if (U32LE(inizio, 0) != MarkerApertura) return std::nullopt;
    return LISTA_RECZ47;
}

// A DL4700 list opens with its satellite count (1 to 64), two more counts and the marker before the satellites.
std::optional<std::int16_t> ProvaHeaderDL4700(std::span<const std::uint8_t> inizio, bool) {
    // This test has to come first: as long as MarkerApertura is not 0, a match means at least 10
    // bytes, so the two count bytes read next exist.
    if (U32LE(inizio, 6) != MarkerApertura) return std::nullopt;
    // The count is little-endian: bytes 05 00 give 5, while 00 01 give 256 and are refused.
    const int satelliti = inizio[0] | (inizio[1] << 8);
    if (satelliti < 1 || satelliti > NumSlotSatelliti) return std::nullopt;
    return LISTA_DL4700;
}

// A 0x55AA55AA file is a REC-T7 list unless its model word (offset 24) asks for REC-QB8 and the caller tells the
// models apart.
std::optional<std::int16_t> ProvaHeaderDL9200(std::span<const std::uint8_t> inizio, bool distingueModello) {
    // Big-endian, unlike U32LE, because this family stores its numbers high byte first; a word
    // beyond the buffer reads as 0.
    auto parola = [&](std::size_t p) -> std::uint32_t {
        if (inizio.size() < p + 4) return 0;
        return (std::uint32_t{inizio[p]} << 24) | (std::uint32_t{inizio[p + 1]} << 16) |
               (std::uint32_t{inizio[p + 2]} << 8) | std::uint32_t{inizio[p + 3]};
    };
    if (parola(0) != MagicDL9200) return std::nullopt;
    // A buffer shorter than 28 bytes has no model word and falls through to REC-T7. The answer is
    // only a starting type: LetturaListaDL9200 sets the type again from the model word when it
    // knows it.
    if (distingueModello && parola(24) == ModelloRECQB8) return LISTA_RECQB8;
    return LISTA_RECT7;
}

// tipo works both ways: it goes in as the type to assume when the model word is unknown, and after
// a successful read it holds the type found.
EsitoLettura LeggiDL9200(const std::string& percorso, std::int16_t& tipo) {
    return LetturaListaDL9200(percorso, tipo);
}

// Gives a reader without a type argument the common signature. The reader is a template argument,
// so each use is a plain function of its own, and the caller's tipo stays untouched.
template <EsitoLettura (*lettura)(const std::string&)>
EsitoLettura LettoreNativo(const std::string& percorso, std::int16_t&) {
    return lettura(percorso);
}

// The lambda holds its own copy of tipo, since it runs long after this function has returned. The
// header is prepared before the save because a list that came from another format may have no
// valid one.
ScrittoreLista ScrittoreDL9200(std::int16_t tipo) {
    return [tipo](const std::string& percorso, bool soloSelezionati) {
        PreparaHeaderDL9200(tipo);
        return SalvaListaDL9200(percorso, soloSelezionati, tipo);
    };
}

FormatoLista Nativa(std::int16_t codice, FacciaNativa faccia) {
    // Only the 0x55AA55AA types carry a default header, so the other rows keep impostaPredefiniti
    // as it was passed in.
    if (FamigliaDL9200(codice)) faccia.impostaPredefiniti = ImpostaHeaderDL9200;
    return RigaNativa(codice, std::move(faccia));
}

// The one name serves as both the dialog title and the filter name.
FacciaImporta Importa(const char* nome, const char* modelli, LettoreLista leggi) {
    return {.titolo = nome, .nomeFiltro = nome, .modelli = modelli, .leggi = std::move(leggi)};
}

} // namespace

LimitiLista LimitiFamigliaDL9200(std::int16_t tipo) {
    // Any type but LISTA_DL9200 gets the wider limits, 5000 channels instead of 4000; the family
    // is not checked here.
    return tipo == LISTA_DL9200 ? LimitiLista(LimitiDL9200) : LimitiLista(LimitiRECT7QB8);
}

const char* ModelloNativo(std::int16_t tipo) {
    switch (tipo) {
    case LISTA_DL4700:
        return "DL4700";
    case LISTA_RECZ47:
        return "REC-Z47";
    case LISTA_DL9200:
        return "DL9200";
    case LISTA_RECT7:
        return "REC-T7";
    // Every other code ends here, not just LISTA_RECQB8, so callers must pass a type of this
    // family.
    default:
        return "REC-QB8";
    }
}

// The order of the push_back calls matters: the import entries below address the rows by index, 0
// for REC-Z47 up to 4 for REC-QB8. A row inserted in between would shift them onto the wrong
// formats.
RigheFormati RigheFormatiNativi() {
    RigheFormati righe;
    righe.push_back(Nativa(LISTA_RECZ47, {.modello = ModelloNativo(LISTA_RECZ47),
                                          .estensioni = {"Z47", "WDB"},
                                          .estensioniSalva = {"Z47", "WDB"},
                                          .filtroApri = " REC-Z47 (*.z47;*wdb)|*.z47;*.wdb",
                                          .filtroSalva = " REC-Z47 (*.z47;*wdb)|*.z47;*.wdb",
                                          .provaHeader = ProvaHeaderRECZ47,
                                          .leggi = LettoreNativo<LetturaListaRECZ47>,
                                          .scrivi = SalvaListaRECZ47,
                                          .limiti = LimitiRECZ47}));
    righe.push_back(Nativa(LISTA_DL4700, {.modello = ModelloNativo(LISTA_DL4700),
                                          .estensioni = {"QVS"},
                                          .estensioniSalva = {"QVS"},
                                          .filtroApri = " DL4700 (*.qvs)|*.qvs",
                                          .filtroSalva = " DL4700 (*.qvs)|*.qvs",
                                          .provaHeader = ProvaHeaderDL4700,
                                          .leggi = LettoreNativo<LetturaListaDL4700>,
                                          .scrivi = SalvaListaDL4700,
                                          .limiti = LimitiDL4700}));
    // No provaHeader here: these files open with the same magic as the REC-T7 ones, and
    // ProvaHeaderDL9200 never answers LISTA_DL9200.
    righe.push_back(Nativa(LISTA_DL9200, {.modello = ModelloNativo(LISTA_DL9200),
                                          .estensioni = {"QVP"},
                                          .estensioniSalva = {"QVP"},
                                          .filtroApri = " DL9200 (*.qvp)|*.qvp",
                                          .filtroSalva = " DL9200 (*.qvp)|*.qvp",
                                          .leggi = LeggiDL9200,
                                          .scrivi = ScrittoreDL9200(LISTA_DL9200),
                                          .limiti = LimitiFamigliaDL9200(LISTA_DL9200)}));
    righe.push_back(Nativa(LISTA_RECT7, {.modello = ModelloNativo(LISTA_RECT7),
                                         .estensioni = {"BIN", "QV2"},
                                         .estensioniSalva = {"BIN", "QV2"},
                                         .filtroApri = " REC-T7 (*.bin;*.qv2)|*.bin;*.qv2",
                                         .filtroSalva = " REC-T7 (*.bin;*.qv2)|*.bin;*.qv2",
                                         .provaHeader = ProvaHeaderDL9200,
                                         .leggi = LeggiDL9200,
                                         .scrivi = ScrittoreDL9200(LISTA_RECT7),
                                         .limiti = LimitiFamigliaDL9200(LISTA_RECT7)}));
    // The probe in the REC-T7 row answers for this type too. BIN is missing from estensioniSalva,
    // so among these rows only REC-T7 claims it for saving.
    righe.push_back(Nativa(LISTA_RECQB8, {.modello = ModelloNativo(LISTA_RECQB8),
                                          .estensioni = {"BIN", "QVB"},
                                          .estensioniSalva = {"QVB"},
                                          .filtroApri = " REC-QB8 (*.bin;*.qvb)|*.bin;*.qvb",
                                          .filtroSalva = " REC-QB8 (*.bin;*.qvb)|*.bin;*.qvb",
                                          .leggi = LeggiDL9200,
                                          .scrivi = ScrittoreDL9200(LISTA_RECQB8),
                                          .limiti = LimitiFamigliaDL9200(LISTA_RECQB8)}));
    // The import entry takes a copy of the row's own reader, so the native row keeps a working
    // one.
    righe[0].importa = Importa("Tolvaro REC-Z47", "*.z47;*.wdb", righe[0].nativa->leggi);
    righe[1].importa = Importa("Tolvaro DL4700", "*.qvs", righe[1].nativa->leggi);
    righe[2].importa = Importa("Tolvaro DL9200", "*.qvp", LeggiDL9200);
    // The reader finds the model in the file: both choices show one dialog.
    for (int r : {3, 4})
        righe[r].importa = Importa("Tolvaro REC-T7/QB8", "*.bin;*.qv2;*.qvb", LeggiDL9200);
    return righe;
}
