#include "platform/qt/DomandaCornice.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/Orologio.h"
#include "platform/StatoProgramma.h"

namespace {

// A window manager that offers the question answers it at once (in a few milliseconds); the window is shown without
// its answer when none came within this time.
constexpr std::chrono::milliseconds LimiteRisposta{250};

// The time a window manager that has answered before in this session is given: it answers again, later only as much as
// a busy machine keeps it from running, and a window placed on a frame guessed in its stead would stand off the place
// the program gives it (a dialog off the centre of its window by the difference of their frames).
constexpr std::chrono::milliseconds LimiteRispostaNota{2000};

// How often the wait looks for the answer.
constexpr std::chrono::milliseconds PassoAttesa{2};

// What the program knows of a window manager it asked in this session.
struct GestoreNoto {
    std::uint32_t controllo = 0; // its check window
    // Where it answered: nothing while it has not answered yet.
    std::optional<LuogoRisposta> risponde;
    // The double of the question it left unanswered in its time, kept for the answer it owes (the X server ends it with
    // the program's connection at the latest); 0 when it owes none.
    std::uint32_t domandaAperta = 0;
};

std::vector<GestoreNoto>& GestoriNoti() {
    static std::vector<GestoreNoto> noti;
    return noti;
}

const AzzeramentoStato azzeraGestoriNoti([] { GestoriNoti().clear(); });

GestoreNoto& Noto(std::uint32_t gestore) {
    auto& noti = GestoriNoti();
    const auto noto =
        std::find_if(noti.begin(), noti.end(), [&](const GestoreNoto& g) { return g.controllo == gestore; });
    if (noto != noti.end()) return *noto;
    return noti.emplace_back(GestoreNoto{gestore, std::nullopt, 0});
}

// The question goes, and its answer is looked for, where the window manager answers; both places until that is known.
bool SullaFinestra(const GestoreNoto& noto) {
    return noto.risponde != LuogoRisposta::Schermo;
}

bool SulloSchermo(const GestoreNoto& noto) {
    return noto.risponde != LuogoRisposta::Finestra;
}

// The answer to the question about the double sosia, wherever the window manager gave it; where that was is noted. A
// window manager deals with questions in the order they came, the window's before the screen's: the screen's answer
// is read first, so that one that answered both by then has its answer about the window seen as well, and taken.
std::optional<QMargins> LeggiRisposta(IServerCornice& server, GestoreNoto& noto, std::uint32_t sosia,
                                      std::uint32_t radice) {
    const auto delloSchermo = SulloSchermo(noto) ? server.Risposta(radice) : std::nullopt;
    const auto dellaFinestra = SullaFinestra(noto) ? server.Risposta(sosia) : std::nullopt;
    if (dellaFinestra) {
        noto.risponde = LuogoRisposta::Finestra;
        return dellaFinestra;
    }
    if (delloSchermo) noto.risponde = LuogoRisposta::Schermo;
    return delloSchermo;
}

void Chiedi(IServerCornice& server, const GestoreNoto& noto, std::uint32_t sosia, std::uint32_t radice) {
    if (SulloSchermo(noto)) server.TogliRisposta(radice);
    if (SullaFinestra(noto)) server.Chiedi(sosia);
    if (SulloSchermo(noto)) server.Chiedi(radice);
}

// Waits for the answer, reading nothing else from the X server. The window is half shown meanwhile, so no timer,
// queued call, paint or input of the program runs: each would meet a window neither hidden nor shown (a dialog closed
// by its timer before its own event loop began would leave that loop waiting for ever).
std::optional<QMargins> AttendiRisposta(IServerCornice& server, GestoreNoto& noto, std::uint32_t sosia,
                                        std::uint32_t radice) {
    const Istante limite = Ora() + (noto.risponde ? LimiteRispostaNota : LimiteRisposta);
    for (;;) {
        if (auto cornice = LeggiRisposta(server, noto, sosia, radice)) return cornice;
        if (Ora() >= limite) return std::nullopt;
        Dormi(PassoAttesa);
    }
}

} // namespace

std::optional<QMargins> ChiediCornice(IServerCornice& server, std::uint32_t gestore, std::uint32_t radice) {
    GestoreNoto& noto = Noto(gestore);
    if (noto.domandaAperta) {
        if (!LeggiRisposta(server, noto, noto.domandaAperta, radice)) return std::nullopt;
        server.DistruggiSosia(std::exchange(noto.domandaAperta, 0));
    }
    const std::uint32_t sosia = server.CreaSosia();
    Chiedi(server, noto, sosia, radice);
    auto cornice = AttendiRisposta(server, noto, sosia, radice);
    if (cornice)
        server.DistruggiSosia(sosia);
    else
        noto.domandaAperta = sosia;
    return cornice;
}
