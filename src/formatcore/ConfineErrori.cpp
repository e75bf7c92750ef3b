#include "formatcore/ConfineErrori.h"

#include <exception>
#include <new>
#include <string>
#include <typeinfo>

#include "model/Testi.h"
#include "platform/ErroreRuntime.h"
#include "platform/Messaggi.h"

namespace {

// A fault of the program rather than of the file: the user is told so, with what the exception said, so that it
// can be reported instead of being mistaken for a damaged list.
void SegnalaErroreInatteso(const std::exception& e) {
    AvvisaMessaggio(std::string("Errore interno inatteso (") + typeid(e).name() + "): " + e.what(),
                    TipoMessaggio::Critico);
}

} // namespace

EsitoConfine EntroConfine(const std::function<void()>& passo) {
    try {
        passo();
        return EsitoConfine::Riuscito;
    } catch (const FileNonValido&) {
        return EsitoConfine::Rifiutato;
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
    } catch (const std::bad_alloc&) {
        MostraErroreRuntime(ErroreRuntime::MemoriaEsaurita());
    } catch (const std::exception& e) {
        SegnalaErroreInatteso(e);
    }
    return EsitoConfine::ErroreSegnalato;
}

bool RiuscitoEntroConfine(const std::function<bool()>& passo) {
    bool riuscito = false;
    return EntroConfine([&] { riuscito = passo(); }) == EsitoConfine::Riuscito && riuscito;
}
