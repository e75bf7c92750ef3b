// Undo on a full list: n channels, n transponders, 64 satellites and 255 groups, then 60 changes of one channel
// each. Times one SalvaStatoUndo, one ApplicaUndo and one ApplicaRedo (the median of each), then the rename
// command with the level it saves; then changes at the list's end that relink the favourite groups, as a delete,
// an insert or a paste does: the delete command of the last row with its level, and the level after a channel
// appended and relinked. Tells the heap the history holds against one copy of the list. Then the places the levels
// keep: half the channel rows selected as one run or as every other row, read by each command and level, and given
// back by undo.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Banco.h"
#include "editing/ComandiModifica.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"

namespace {

std::size_t HeapInUso() {
    auto i = mallinfo2();
    return i.uordblks + i.hblkhd; // small blocks and the large ones that malloc maps apart
}

void CostruisciLista(int n) {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < 64; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 10 + 10);
    }
    for (int t = 0; t < n; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t % 2000);
        tp.SymbolRate = 27500;
        tp.IndiceSatellite = static_cast<Byte>(t % 64);
        tp.IdSatellite = static_cast<std::int16_t>(t % 64);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int c = 0; c < n; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale di prova " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {static_cast<std::int16_t>(100 + c % 1000)};
        ch.TipoVPid = {2};
        ch.NumAPid = 2;
        ch.APid = {200, 201};
        ch.LinguaAPid = {0, 1};
        ch.NumTPid = 1;
        ch.TPid = {300};
        ch.TipoTPid = {1};
        ch.IndiceTransponder = static_cast<std::int16_t>(c);
        ch.IdTransponder = static_cast<std::int16_t>(c);
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < 255; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int e = 0; e < 100; ++e) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>((g * 100 + e) % n));
            p.IdCanali.push_back(p.IndiciCanali.back());
        }
        p.NumVoci = 100;
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Tempi {
    double salva, annulla, ripeti, rinomina, dopoRicollega, cancellaUltimo, storiaSuCopia;
    bool rinominaRiuscita = true, ricollegaRiuscito = true, cancellaRiuscito = true;
};

// A copy of a channel appended with a key of its own, the groups relinked: a change that reaches the last block of
// the channels and reads all the others.
void AggiungiInFondo(int i) {
    auto& m = Lista();
    auto c = m.TabCanali[static_cast<std::size_t>(i)];
    c.IdCanale = m.NuovoIdCanale();
    m.AggiungiCanale(c);
    RicollegaPreferiti();
}

// The last channel's row selected, then Delete.
void CancellaUltimo() {
    auto& v = ServiziVista();
    v.DeselezionaTutto(Vista::Canali);
    v.SelezionaRiga(Vista::Canali, v.NumeroRighe(Vista::Canali), true);
    CancellaCanali();
}

// The best of three rounds of the medians.
Tempi Misura(int n) {
    Tempi migliori{1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 0};
    for (int giro = 0; giro < 3; ++giro) {
        SvuotaLista();
        std::size_t heapPrima = HeapInUso();
        CostruisciLista(n);
        std::size_t copiaLista = HeapInUso() - heapPrima;
        std::size_t heapPrimaStoria = HeapInUso();
        AzzeraUndo();
        SalvaStatoIniziale();
        std::vector<double> salva, annulla, ripeti, rinomina;
        for (int i = 0; i < 60; ++i) {
            Lista().TabCanali.Scrivi(static_cast<std::size_t>((i * 541) % n)).Nome = "Cambiato " + std::to_string(i);
            salva.push_back(DurataMs(SalvaStatoUndo));
        }
        std::size_t storia = HeapInUso() - heapPrimaStoria;
        for (int i = 0; i < 20 && LivelloUndo() > 0; ++i) {
            annulla.push_back(DurataMs(ApplicaUndo));
        }
        for (int i = 0; i < 20 && LivelloUndo() != LivelloRedo(); ++i) {
            ripeti.push_back(DurataMs(ApplicaRedo));
        }
        const int livello = LivelloUndo();
        for (int i = 0; i < 60; ++i) {
            const std::string nome = "Rinominato " + std::to_string(i);
            rinomina.push_back(DurataMs([&] { RinominaCanale((i * 739) % n + 1, &nome); }));
        }
        // Each rename is a step of the history: one that saved nothing timed no save.
        migliori.rinominaRiuscita = migliori.rinominaRiuscita && LivelloUndo() != livello &&
                                    Lista().TabCanali[(59 * 739) % n].Nome == "Rinominato 59";
        std::vector<double> dopoRicollega, cancellaUltimo;
        RiempiTutteLeViste();
        for (int i = 0; i < 60; ++i)
            cancellaUltimo.push_back(DurataMs(CancellaUltimo));
        migliori.cancellaRiuscito = migliori.cancellaRiuscito && Lista().NumCanali() == n - 60;
        const int primoLivello = LivelloUndo();
        for (int i = 0; i < 60; ++i) {
            AggiungiInFondo((i * 541) % n);
            dopoRicollega.push_back(DurataMs(SalvaStatoUndo));
        }
        migliori.ricollegaRiuscito =
            migliori.ricollegaRiuscito && Lista().NumCanali() == n && LivelloUndo() != primoLivello;
        migliori.dopoRicollega = std::min(migliori.dopoRicollega, Mediana(dopoRicollega));
        migliori.cancellaUltimo = std::min(migliori.cancellaUltimo, Mediana(cancellaUltimo));
        migliori.salva = std::min(migliori.salva, Mediana(salva));
        migliori.rinomina = std::min(migliori.rinomina, Mediana(rinomina));
        migliori.annulla = std::min(migliori.annulla, Mediana(annulla));
        migliori.ripeti = std::min(migliori.ripeti, Mediana(ripeti));
        migliori.storiaSuCopia = static_cast<double>(storia) / static_cast<double>(copiaLista);
    }
    return migliori;
}

// Half the channel rows selected, as the user leaves them: one run from the first row, or every other row (as many
// runs as rows selected), the current row the last selected.
void SelezionaMeta(int n, bool sparse) {
    auto& v = ServiziVista();
    v.DeselezionaTutto(Vista::Canali);
    if (sparse)
        for (int r = 1; r <= n; r += 2)
            v.SelezionaRiga(Vista::Canali, r, true);
    else
        for (int r = 1; r <= n / 2; ++r)
            v.SelezionaRiga(Vista::Canali, r, true);
}

struct TempiPosto {
    double salva = 1e9, annulla = 1e9;
    bool riuscito = true;
};

// The places the levels keep: before each change the user selects half the rows anew, so that the command that
// begins and the level it saves read every view's place again; then undo gives back the selection of the level.
TempiPosto MisuraPosto(int n, bool sparse) {
    TempiPosto t;
    for (int giro = 0; giro < Volte(3); ++giro) {
        CostruisciLista(n);
        RiempiTutteLeViste();
        AzzeraUndo();
        SalvaStatoIniziale();
        std::vector<double> salva, annulla;
        for (int i = 0; i < 20; ++i) {
            SelezionaMeta(n, sparse);
            salva.push_back(DurataMs([&] {
                const AzioneUtente comando;
                Lista().TabCanali.Scrivi(static_cast<std::size_t>((i * 541) % n)).Nome = "Cambiato";
                SalvaStatoUndo();
            }));
        }
        const int attese = sparse ? (n + 1) / 2 : n / 2;
        for (int i = 0; i < 20 && LivelloUndo() > 0; ++i) {
            ServiziVista().DeselezionaTutto(Vista::Canali);
            annulla.push_back(DurataMs(ApplicaUndo));
            t.riuscito = t.riuscito && ServiziVista().ContaSelezionati(Vista::Canali) == attese;
        }
        t.salva = std::min(t.salva, Mediana(salva));
        t.annulla = std::min(t.annulla, Mediana(annulla));
    }
    return t;
}

} // namespace

int main() {
    MessaggiMuti muti;
    std::vector<Tempi> tempi;
    for (int n : DimensioniBanco)
        tempi.push_back(Misura(n));
    auto punti = [&](double Tempi::*campo) {
        Punti p{DimensioniBanco, {}};
        for (const auto& t : tempi)
            p.ms.push_back(t.*campo);
        return p;
    };
    TabellaBanco tabella("Undo: n channels, n transponders, 255 groups; one channel changed per step (median of 60)");
    tabella.Riga("one undo level saved after a change (SalvaStatoUndo)", punti(&Tempi::salva), 0.5);
    tabella.Riga("one undo step (ApplicaUndo)", punti(&Tempi::annulla), 0.5);
    tabella.Riga("one redo step (ApplicaRedo)", punti(&Tempi::ripeti), 0.5);
    tabella.Riga("one channel renamed with its undo level (RinominaCanale)", punti(&Tempi::rinomina), 0.5,
                 std::all_of(tempi.begin(), tempi.end(), [](const Tempi& t) { return t.rinominaRiuscita; }));
    tabella.Riga("one level after a channel appended, favourites relinked", punti(&Tempi::dopoRicollega), 0.1,
                 std::all_of(tempi.begin(), tempi.end(), [](const Tempi& t) { return t.ricollegaRiuscito; }));
    tabella.Riga("the last channel deleted with its level (CancellaCanali)", punti(&Tempi::cancellaUltimo), 1,
                 std::all_of(tempi.begin(), tempi.end(), [](const Tempi& t) { return t.cancellaRiuscito; }));
    std::printf("history of 51 levels after halving, at 32,767 channels: %.2f x one copy of the list\n",
                tempi.back().storiaSuCopia);

    TabellaBanco posti("Undo levels with every view's place: half the channel rows selected anew before each change");
    for (const bool sparse : {false, true}) {
        std::vector<TempiPosto> tp;
        for (int n : DimensioniBanco)
            tp.push_back(MisuraPosto(n, sparse));
        Punti salva{DimensioniBanco, {}}, annulla{DimensioniBanco, {}};
        for (const auto& t : tp) {
            salva.ms.push_back(t.salva);
            annulla.ms.push_back(t.annulla);
        }
        const bool riuscito = std::all_of(tp.begin(), tp.end(), [](const TempiPosto& t) { return t.riuscito; });
        const std::string selezione = sparse ? "every other row" : "one run";
        posti.Riga("command begun and level saved, " + selezione, salva, 0.5, riuscito);
        posti.Riga("one undo step giving it back, " + selezione, annulla, 1, riuscito);
    }
    return 0;
}
