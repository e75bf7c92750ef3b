// Times of the clipboard exchange of channels: 10,000 channels of a 32,767-channel list (and the same share of the
// smaller lists) put on the clipboard as text, and that text pasted into another list (empty, then holding 20,000
// channels of its own), each as the Edit command runs it.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Banco.h"
#include "clipboard/MenuAppunti.h"
#include "clipboard/ScambioCanali.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "platform/finestre/Messaggi.h"

namespace {

// n channels on 820 transponders of 20 satellites, with providers, like a full receiver list.
void CreaLista(int n, unsigned seme) {
    // A fixed seed makes the list repeatable, so the rounds of Misura time the same work.
    std::mt19937 g(seme);
    static const char* parole[] = {"Rai", "Sky", "Canal", "Sport", "News", "Cinema", "Music", "Kids", "TV", "HD"};
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    m.ListaCorrente = VIS_CANALI;
    for (int s = 0; s < 20; ++s) {
        ImpostaNome(m.TabSatelliti[static_cast<std::size_t>(s)], "Sat " + std::to_string(s));
        // The seed shifts the positions and, below, the frequencies: satellite 0 stands at 51 with
        // seed 1 and at 52 with seed 2, so the list pasted into is close to the copied one but not
        // equal to it.
        m.TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(50 + 30 * s + seme % 7);
        m.TabLNB[static_cast<std::size_t>(s)] = DatiLNB{0, 3, 0, 65, 9750, 10600};
    }
    for (int p = 0; p < 40; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, std::string(parole[p % 10]) + " Group " + std::to_string(p));
        pr.IdProvider = m.NuovoIdProvider();
        m.TabProvider.push_back(pr);
    }
    for (int t = 0; t < 820; ++t) {
        DatiTransponder tp;
        // Each block of 20 transponders shares a frequency, one on each satellite, so no satellite
        // has the same frequency twice. With seed 1, t = 45 gives 10700 + 2 * 10 + 1 = 10721 on
        // satellite 5.
        tp.Frequenza = static_cast<std::int16_t>(10700 + (t / 20) * 10 + seme % 5);
        tp.PolModFec = static_cast<Byte>(0x30 | (t % 2));
        tp.SymbolRate = 27500;
        tp.IndiceSatellite = static_cast<Byte>(t % 20);
        tp.IdSatellite = static_cast<std::int16_t>(t % 20);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.TabTransponder.push_back(tp);
    }
    for (int i = 0; i < n; ++i) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, std::string(parole[g() % 10]) + " " + std::to_string(g() % 1000));
        ch.SID = static_cast<std::int16_t>(g());
        ch.NumVPid = 1;
        ch.TipoVPid = {2};
        ch.VPid = {static_cast<std::int16_t>(g() % 8000)};
        ch.NumAPid = 2;
        ch.LinguaAPid = {0, 9};
        ch.APid = {static_cast<std::int16_t>(g() % 8000), static_cast<std::int16_t>(g() % 8000)};
        ch.IndiceTransponder = static_cast<std::int16_t>(g() % 820);
        ch.IdTransponder = m.TabTransponder[static_cast<std::size_t>(ch.IndiceTransponder)].IdTransponder;
        // From -1 to 39: the 40 providers made above, or -1 for a channel that points at none of
        // them.
        ch.IndiceProvider = static_cast<std::int16_t>(g() % 41) - 1;
        ch.IdCanale = m.NuovoIdCanale();
        m.TabCanali.push_back(ch);
    }
    // Comes after the tables are complete, as Misura selects rows of the channel view next. With n
    // = 0 the list still has its satellites, providers and transponders, and lacks only channels.
    RiempiTutteLeViste();
    AzzeraUndo();
    SalvaStatoIniziale();
}

// The share of a list of n channels that stands where the full list has k.
int Quota(int n, int k) {
    // Multiplies first, since n / MaxRecord16 alone would round down to 0 for the smaller lists.
    // With a limit of 32,767, Quota(4096, 20000) is 2,500.
    return static_cast<int>(static_cast<long>(n) * k / MaxRecord16);
}

struct Tempi {
    double copia = 1e9, incollaVuota = 1e9, incollaPiena = 1e9;
};

// Keeps the lowest time of three rounds for each of the three figures. Only the two menu commands
// are timed; building lists, selecting rows and editing the text are not.
Tempi Misura(AppuntiInMemoria& appunti, int n) {
    Tempi t;
    for (int giro = 0; giro < 3; ++giro) {
        // Rebuilt in each round, because the pastes of the round before left another list in the
        // model.
        CreaLista(n, 1);
        // Every third row up to 30,000 makes 10,000 rows spread over the list rather than one
        // block; at 4,096 channels, 1,250 rows up to 3,750.
        for (int r = 1; r <= Quota(n, 30000); r += 3)
            ServiziVista().SelezionaRiga(Vista::Canali, r, true);
        t.copia = std::min(t.copia, DurataMs(Mnu_Copia_Click));

        // As another running copy wrote it.
        std::string testo = appunti.Testo();
        const std::string mio = "HWND=" + std::to_string(IdIstanza());
        // The text must hold this copy's own mark: if find came back empty-handed, replace would
        // throw std::out_of_range.
        testo.replace(testo.find(mio), mio.size(), "HWND=1");

        for (int gia : {0, Quota(n, 20000)}) {
            CreaLista(gia, 2);
            // Needed before the first paste to put the edited text in place of the one the copy
            // left.
            appunti.ImpostaTesto(testo);
            // The middle row is selected before the paste, row 10,000 of 20,000; a list without
            // channels has no row to select.
            if (gia > 0) ServiziVista().SelezionaRiga(Vista::Canali, gia / 2, true);
            double& tempo = gia == 0 ? t.incollaVuota : t.incollaPiena;
            tempo = std::min(tempo, DurataMs(Mnu_IncollaDaClipboard_Click));
        }
    }
    return t;
}

} // namespace

int main() {
    MessaggiMuti muti;
    CaricaTestiPredefiniti();
    TestiLabel = TestiLabelPredefiniti;
    TestiMsg = TestiMsgPredefiniti;
    AppuntiInMemoria appunti;
    ImpostaAppunti(&appunti);
    std::vector<Tempi> tempi;
    for (int n : DimensioniBanco)
        tempi.push_back(Misura(appunti, n));
    // Turns one field of the measured times into a row's points. tempi was filled in the order of
    // DimensioniBanco, so times and sizes match by position, and Riga adds no sizes to the name.
    auto punti = [&](double Tempi::*campo) {
        Punti p{DimensioniBanco, {}};
        for (const auto& t : tempi)
            p.ms.push_back(t.*campo);
        return p;
    };
    TabellaBanco tabella(
        "Clipboard: a list of n channels; copy n * 10/33 of them, paste into a list of 0 and of n * 20/33");
    tabella.Riga("copy 10,000 of 32,767 channels to the clipboard", punti(&Tempi::copia), 100);
    tabella.Riga("paste them into an empty list", punti(&Tempi::incollaVuota), 50);
    tabella.Riga("paste them into a list of 20,000 channels", punti(&Tempi::incollaPiena), 50);
    // appunti is local to main, so its address is withdrawn before it is destroyed.
    ImpostaAppunti(nullptr);
    return 0;
}
