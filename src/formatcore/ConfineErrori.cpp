#include "formatcore/ConfineErrori.h"

#include <exception>
#include <new>
#include <string>
#include <typeinfo>

#include "formatcore/AvvisiLettura.h"
#include "model/AvvisiDelComando.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/finestre/Clessidra.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// A fault of the program rather than of the file: the user is told so, with what the exception said, so that it
// can be reported instead of being mistaken for a damaged list.
void SegnalaErroreInatteso(const std::exception& e) {
    AvvisaNelComando(std::string("Errore interno inatteso (") + typeid(e).name() + "): " + e.what(),
                     TipoMessaggio::Critico);
}

} // namespace

TabellaPiena TabellaPiena::Canali() {
    return {MsgTroppiCanali, MaxRecord16};
}

TabellaPiena TabellaPiena::Transponder() {
    return {MsgTroppiTransponder, MaxRecord16};
}

EsitoConfine EntroConfine(const std::function<void()>& passo) {
    // Every reader and writer of a list runs here: the hourglass shows while it works, as long as it may take.
    const ClessidraAttiva clessidra;
    try {
        passo();
        return EsitoConfine::Riuscito;
    } catch (const FileNonValido&) {
        return EsitoConfine::Rifiutato;
    } catch (const TabellaPiena& piena) {
        AvvisaTabellaPiena(piena.messaggio, piena.limite);
    } catch (const ErroreRuntime& e) {
        AvvisaErroreLettura(e, 1);
    } catch (const std::bad_alloc&) {
        AvvisaErroreLettura(ErroreRuntime::MemoriaEsaurita(), 1);
    } catch (const std::exception& e) {
        SegnalaErroreInatteso(e);
    }
    return EsitoConfine::ErroreSegnalato;
}

bool RiuscitoEntroConfine(const std::function<bool()>& passo) {
    bool riuscito = false;
    return EntroConfine([&] { riuscito = passo(); }) == EsitoConfine::Riuscito && riuscito;
}
