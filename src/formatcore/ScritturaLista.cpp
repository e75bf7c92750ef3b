/*
 * Takes a list write through one fixed order: build the bytes in memory, gather what the format
 * leaves out, tell or ask the user, and only then replace the file. Two chains of scoped objects
 * carry the context: a live ScritturaChiesta turns the notice of left-out items into a question,
 * and live RifiutoDetto objects learn that a refusal was made known. Each object links to the one
 * before it, so they must be destroyed in reverse order of construction.
 */
#include "formatcore/ScritturaLista.h"

#include "formatcore/ConfineErrori.h"
#include "model/AvvisiDelComando.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/finestre/Messaggi.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

ScritturaChiesta* scritturaChiesta = nullptr;
RifiutoDetto* rifiutoDetto = nullptr;

} // namespace

ScritturaChiesta::ScritturaChiesta() : precedente_(scritturaChiesta) {
    scritturaChiesta = this;
}

ScritturaChiesta::~ScritturaChiesta() {
    scritturaChiesta = precedente_;
}

RifiutoDetto::RifiutoDetto() : precedente_(rifiutoDetto) {
    rifiutoDetto = this;
}

RifiutoDetto::~RifiutoDetto() {
    rifiutoDetto = precedente_;
}

void SegnaRifiutoDetto() {
    // Marks the whole chain, not just the innermost object, so an outer scope learns of a refusal
    // met in a nested one.
    for (RifiutoDetto* r = rifiutoDetto; r; r = r->precedente_)
        r->detto_ = true;
}

void AvvisaRifiuto(const std::string& testoUtf8) {
    SegnaRifiutoDetto();
    AvvisaNelComando(testoUtf8);
}

bool ConfermaTralasciati(const ElementiTralasciati& tralasciati) {
    if (tralasciati.Nessuno()) return true;
    const std::string testo = Cp1252AUtf8(TestoElementiTralasciati(tralasciati));
    // With no ScritturaChiesta alive the user is only told, and the write goes on.
    if (!scritturaChiesta) {
        AvvisaNelComando(testo);
        return true;
    }
    // A user may rather move a group or a channel first: nothing is written on No.
    const auto risposta = AvvisaMessaggio(testo + "\n\n" + Cp1252AUtf8(TestiMsg[MsgContinuareEsportazione]),
                                          TipoMessaggio::Esclamazione, PulsantiMessaggio::SiNo, Risposta::Si);
    if (risposta == Risposta::Si) return true;
    SegnaRifiutoDetto();
    return false;
}

bool ScriviFileCostruito(const std::string& path, bool soloSelezionati, const CapienzaFormato& capienza,
                         const CostruttoreFile& costruisci) {
    return RiuscitoEntroConfine([&] {
        std::optional<std::vector<Byte>> dati;
        ElementiTralasciati tralasciati;
        {
            const RaccoltaTralasciati raccolta;
            dati = costruisci();
            // Copied out here because the collector ends with this block, before any message is
            // shown.
            tralasciati = raccolta.Elementi();
        }
        // An empty result means the builder gave up, so neither the question nor the write
        // follows.
        if (!dati) return false;
        tralasciati += ElementiNonContenuti(soloSelezionati, capienza);
        if (!ConfermaTralasciati(tralasciati)) return false;
        ScriviFileAtomico(path, *dati);
        return true;
    });
}

// A writer without a capacity of its own holds the whole list, but for what its builder reports.
bool ScriviFileCostruito(const std::string& path, const CostruttoreFile& costruisci) {
    return ScriviFileCostruito(path, false, {.gruppi = MaxPreferiti, .terrestri = true}, costruisci);
}

void AvvisaLimite(int indiceMsg, int limite) {
    AvvisaRifiuto(Cp1252AUtf8(TestiMsg[indiceMsg] + " (" + std::to_string(limite) + ")"));
}

bool CanaleSelezionato(int canale) {
    // Channels are counted from 0, rows of the view from 1.
    return ServiziVista().RigaSelezionata(Vista::Canali, canale + 1);
}

// The reference points into the open list's own table, so it must not be kept across a change to
// that table.
const DatiTransponder& TransponderDelCanale(const DatiCanale& ch) {
    const auto& tab = Lista().TabTransponder;
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= static_cast<int>(tab.size()))
        throw ErroreRuntime::IndiceFuoriIntervallo();
    return tab[ch.IndiceTransponder];
}
