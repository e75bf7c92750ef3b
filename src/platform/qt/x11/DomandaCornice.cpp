#include "platform/qt/x11/DomandaCornice.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/programma/Orologio.h"
#include "platform/programma/StatoProgramma.h"

namespace {

// A window manager that offers the question answers it at once (in a few milliseconds); the window is shown without
// its answer when none came within this time.
constexpr std::chrono::milliseconds LimiteRisposta{250};

// The time a window manager that has answered before is given: it answers again, later only as much as a busy machine
// keeps it from running, and a window placed on a frame guessed in its stead would stand off the place the program
// gives it (a dialog off the centre of its window by the difference of their frames). It is all a turn of the event
// loop may wait for an event (ServerX11::LimiteEventiNelGiro), and less where the turn has waited before.
constexpr std::chrono::milliseconds LimiteRispostaNota{750};

// What the program knows of the window manager that runs on a screen.
struct GestoreNoto {
    std::uint32_t radice = 0;    // the screen's root window
    std::uint32_t controllo = 0; // its check window
    // Where it answered last: nothing while it has not answered yet.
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

// What is known of the window manager that runs on the screen now. One that ended took what was known of it along,
// the answer it owed too: the one that runs in its place, even where its check window has the number the last one's
// had (the X server gives numbers again once their windows are gone), is met afresh.
GestoreNoto& Noto(IServerCornice& server, std::uint32_t gestore, std::uint32_t radice) {
    auto& noti = GestoriNoti();
    auto noto = std::find_if(noti.begin(), noti.end(), [&](const GestoreNoto& g) { return g.radice == radice; });
    if (noto != noti.end() && noto->controllo == gestore && server.GestoreSegnato(gestore)) return *noto;
    if (noto == noti.end())
        noto = noti.insert(noti.end(), GestoreNoto{});
    else if (noto->domandaAperta)
        server.DistruggiSosia(noto->domandaAperta);
    *noto = GestoreNoto{radice, gestore, std::nullopt, 0};
    server.SegnaGestore(gestore);
    return *noto;
}

// The places the answer is looked for.
struct Luoghi {
    bool finestra;
    bool schermo;
};

constexpr Luoghi Ovunque{true, true};

// Where the window manager answered last; both places until it has answered.
Luoghi DoveRisponde(const GestoreNoto& noto) {
    return {noto.risponde != LuogoRisposta::Schermo, noto.risponde != LuogoRisposta::Finestra};
}

// The answer to the question about the double sosia, wherever the window manager gave it of the places dove; where
// that was is noted. A window manager deals with questions in the order they came, the window's before the screen's:
// the screen's answer is read first, so that one that answered both by then has its answer about the window seen as
// well, and taken.
std::optional<QMargins> LeggiRisposta(IServerCornice& server, GestoreNoto& noto, std::uint32_t sosia,
                                      std::uint32_t radice, Luoghi dove) {
    const auto delloSchermo = dove.schermo ? server.Risposta(radice) : std::nullopt;
    const auto dellaFinestra = dove.finestra ? server.Risposta(sosia) : std::nullopt;
    if (dellaFinestra) {
        noto.risponde = LuogoRisposta::Finestra;
        return dellaFinestra;
    }
    if (delloSchermo) noto.risponde = LuogoRisposta::Schermo;
    return delloSchermo;
}

// The question goes to both places, wherever the window manager answered before, so that an answer given in the other
// place is there to be read.
void Chiedi(IServerCornice& server, std::uint32_t sosia, std::uint32_t radice) {
    server.TogliRisposta(radice);
    server.Chiedi(sosia);
    server.Chiedi(radice);
}

// Waits for the answer, reading nothing else from the X server, which tells when the answer may have come. The window
// is half shown meanwhile, so no timer, queued call, paint or input of the program runs: each would meet a window
// neither hidden nor shown (a dialog closed by its timer before its own event loop began would leave that loop waiting
// for ever). The answer is looked for where the window manager answered last, its own answer about the window never
// taken over the screen's; where none came there in time, the other place is read once before the answer is counted
// owed: a window manager that now answers there would otherwise owe it for ever, and every later window would stand on
// a frame guessed.
std::optional<QMargins> AttendiRisposta(IServerCornice& server, GestoreNoto& noto, std::uint32_t sosia,
                                        std::uint32_t radice) {
    const Istante limite = Ora() + (noto.risponde ? LimiteRispostaNota : LimiteRisposta);
    for (;;) {
        if (auto cornice = LeggiRisposta(server, noto, sosia, radice, DoveRisponde(noto))) return cornice;
        if (Ora() >= limite || !server.AttendiCambio(limite))
            return LeggiRisposta(server, noto, sosia, radice, Ovunque);
    }
}

} // namespace

std::optional<QMargins> ChiediCornice(IServerCornice& server, std::uint32_t gestore, std::uint32_t radice) {
    GestoreNoto& noto = Noto(server, gestore, radice);
    if (noto.domandaAperta) {
        if (!LeggiRisposta(server, noto, noto.domandaAperta, radice, Ovunque)) return std::nullopt;
        server.DistruggiSosia(std::exchange(noto.domandaAperta, 0));
    }
    const std::uint32_t sosia = server.CreaSosia();
    Chiedi(server, sosia, radice);
    auto cornice = AttendiRisposta(server, noto, sosia, radice);
    if (cornice)
        server.DistruggiSosia(sosia);
    else
        noto.domandaAperta = sosia;
    return cornice;
}
