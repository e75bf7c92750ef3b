// The commands a sequence draws from, each run as the user runs it: rows selected in the views, then the command
// of the menu, key or button, its editor answered by the session's stand-ins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Sequenza.h"
#include "Sessione.h"
#include "clipboard/BufferCopia.h"
#include "model/Modello.h"
#include "model/Undo.h"

enum Comando {
    InsCanale,
    ModCanale,
    CancCanali,
    InsTransponder,
    ModTransponder,
    CancTransponder,
    ModSatellite,
    SvuotaSatelliti,
    NuovoGruppo,
    RinominaGruppo,
    CancGruppo,
    AggiungiVoci,
    TogliVoci,
    Ordina,
    Taglia,
    Copia,
    Incolla,
    IncollaClipboard,
    Provider,
    UnisciTransponder,
    UnisciSatelliti,
    Undo,
    Redo,
    SalvaRiapri,
    Importa,
    Trascina,
    Elimina,
    RinominaInLinea,
    NormalizzaNomi,
    NumComandi
};

// What a step does to the undo history: a change (one level or none), a step back or forward, or a new history
// (the list reopened or replaced).
enum class Effetto { Modifica, Undo, Redo, Ricomincia };
Effetto EffettoDi(const Passo& p);

// A new, empty list, as File > New makes it.
void IniziaLista(Sessione& s);
void EseguiPasso(Sessione& s, const Passo& p);

// The list, its history, the views and the copy buffers, put back after a check that had to change them.
class StatoCompleto {
public:
    explicit StatoCompleto(const Sessione& s);
    void Ripristina(Sessione& s) const;

private:
    ModelloLista lista_;
    std::shared_ptr<const StoriaUndo> storia_;
    VisteInMemoria viste_;
    BufferCopia buffer_;
};

// The native list type whose save and reopen is checked after a step, drawn from the step's own numbers so that
// a step keeps its check when the steps around it are left out.
std::int16_t TipoNativoDelPasso(const Passo& p);
// Saves the list as tipo, reopens it, saves and reopens again: the two reopened lists must be equal. A save that
// the writer refuses with a message is no fault; one that reports success for a file that does not open is. The
// list and its history are put back afterwards.
std::string PuntoFissoSalvataggio(Sessione& s, std::int16_t tipo);
