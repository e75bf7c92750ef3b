// The commands a sequence draws from, each run as the user runs it: rows selected in the views, then the command
// of the menu, key or button, its editor answered by the session's stand-ins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Sequenza.h"
#include "Sessione.h"
#include "model/BufferCopia.h"
#include "model/Modello.h"
#include "model/Undo.h"

// Every command once, with how often a sequence draws it: the list grows faster than it shrinks, the commands
// that reopen or merge the whole list come now and then, and a large list only starts some sequences. The enum,
// the weights and the names of the report are all made from this one table.
#define COMANDI_SEQUENZA(X)                                                                                            \
    X(InsCanale, 10)                                                                                                   \
    X(ModCanale, 4)                                                                                                    \
    X(CancCanali, 3)                                                                                                   \
    X(InsTransponder, 6)                                                                                               \
    X(ModTransponder, 3)                                                                                               \
    X(CancTransponder, 2)                                                                                              \
    X(ModSatellite, 4)                                                                                                 \
    X(SvuotaSatelliti, 2)                                                                                              \
    X(NuovoGruppo, 2)                                                                                                  \
    X(RinominaGruppo, 1)                                                                                               \
    X(CancGruppo, 1)                                                                                                   \
    X(AggiungiVoci, 3)                                                                                                 \
    X(TogliVoci, 2)                                                                                                    \
    X(Ordina, 5)                                                                                                       \
    X(Taglia, 3)                                                                                                       \
    X(Copia, 3)                                                                                                        \
    X(Incolla, 5)                                                                                                      \
    X(IncollaClipboard, 2)                                                                                             \
    X(Provider, 3)                                                                                                     \
    X(UnisciTransponder, 1)                                                                                            \
    X(UnisciSatelliti, 1)                                                                                              \
    X(Undo, 3)                                                                                                         \
    X(Redo, 2)                                                                                                         \
    X(SalvaRiapri, 2)                                                                                                  \
    X(Importa, 2)                                                                                                      \
    X(Trascina, 2)                                                                                                     \
    X(Elimina, 2)                                                                                                      \
    X(RinominaInLinea, 2)                                                                                              \
    X(NormalizzaNomi, 1)                                                                                               \
    X(SelezionaTutti, 1)                                                                                               \
    X(InvertiSelezione, 1)                                                                                             \
    X(ModDatiCanali, 2)                                                                                                \
    X(ListaGrande, 0)

enum Comando {
#define VOCE_COMANDO(nome, peso) nome,
    COMANDI_SEQUENZA(VOCE_COMANDO)
#undef VOCE_COMANDO
        NumComandi
};

// What a step does to the undo history: a change (one level or none), a step back or forward, or a new history
// (the list reopened or replaced).
enum class Effetto { Modifica, Undo, Redo, Ricomincia };
Effetto EffettoDi(const Passo& p);
// The view whose rows a drag step moves: a step of the group view drags groups or, one time in two, entries.
Vista VistaTrascinata(const Passo& p);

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
// Every native type after a step that starts from a large list, whose sizes lie at the types' limits.
std::vector<std::int16_t> TipiNativiDelPasso(const Passo& p);
// Saves the list as tipo, reopens it, saves and reopens again: the two reopened lists must be equal. A save that
// the writer refuses with a message is no fault; one that reports success for a file that does not open is. The
// list and its history are put back afterwards.
std::string PuntoFissoSalvataggio(Sessione& s, std::int16_t tipo);
