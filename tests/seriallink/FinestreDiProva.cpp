/*
 * Runs test actions from event loop timers and fills the model with a small fixed list. The timers
 * of TimerDiProva are tracked in one static vector, which a reset action empties. CreaListaDiProva
 * builds its records with Tp and Ch, which copy the ids of the satellite and transponder they
 * point to out of the model, so the tables must be filled in that order. RiassuntoLista turns the
 * list into lines that can be compared.
 */
#include "FinestreDiProva.h"

#include <QPointer>
#include <utility>

#include <algorithm>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/programma/StatoProgramma.h"
#include "seriallink/qt/FrmCommTol.h"

namespace {

std::vector<QPointer<QTimer>>& TimerInVita() {
    static std::vector<QPointer<QTimer>> timer;
    return timer;
}

const AzzeramentoStato azzeraTimer([] {
    // A timer that already went through deleteLater has left a null QPointer here, and deleting
    // null does nothing, so no timer is freed twice.
    for (const QPointer<QTimer>& t : TimerInVita())
        delete t.data();
    TimerInVita().clear();
});

} // namespace

QTimer* TimerDiProva(int intervalloMs) {
    auto* timer = new QTimer;
    timer->setInterval(intervalloMs);
    TimerInVita().emplace_back(timer);
    return timer;
}

void Quando(std::function<bool()> condizione, std::function<void()> azione) {
    // Checked at every round of events, so that the action comes at the same point of a transfer at any load.
    auto timer = TimerDiProva(0);
    QObject::connect(timer, &QTimer::timeout, [timer, condizione, azione] {
        if (!condizione()) return;
        // Stopped before azione runs, since azione may open an event loop of its own in which a
        // running timer would fire again. The deletion is deferred because this lambda, which
        // holds azione, belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        azione();
    });
    timer->start();
}

namespace {

DatiTransponder Tp(std::int16_t freq, std::int16_t sr, Byte pol, Byte sat, std::int16_t id) {
    DatiTransponder t;
    t.Frequenza = freq;
    t.SymbolRate = sr;
    t.PolModFec = pol;
    t.IndiceSatellite = sat;
    t.IdSatellite = Lista().TabSatelliti[sat].IdSatellite;
    t.IdTransponder = id;
    t.GMTError = INT32_MIN;
    return t;
}

DatiCanale Ch(const std::string& nome, std::int16_t sid, std::int16_t tp, std::int16_t id, bool radio = false) {
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, nome);
    c.SID = sid;
    // The PIDs follow from the id, so channels differ in them: id 3 gives PMT 259, PCR and video
    // 515, audio 653.
    c.PMT = static_cast<std::int16_t>(256 + id);
    c.PCR = static_cast<std::int16_t>(512 + id);
    c.IndiceTransponder = tp;
    c.IdTransponder = Lista().TabTransponder[static_cast<std::size_t>(tp)].IdTransponder;
    c.IdCanale = id;
    if (!radio) {
        c.NumVPid = 1;
        c.VPid = {static_cast<std::int16_t>(512 + id)};
        c.TipoVPid = {0};
    } else {
        c.Flag = FlagRadio;
    }
    c.NumAPid = 1;
    c.APid = {static_cast<std::int16_t>(650 + id)};
    c.LinguaAPid = {LinguaNessuna};
    return c;
}

} // namespace

void CreaListaDiProva(std::int16_t tipo) {
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.TipoListaAperta = tipo;
    ImpostaNome(m.TabSatelliti[0], "Astra 19.2E");
    m.TabSatelliti[0].Gradi = 192;
    ImpostaNome(m.TabSatelliti[1], "Hot Bird 13E");
    m.TabSatelliti[1].Gradi = 130;
    m.TabTransponder = {Tp(11778, 27500, 0x00, 0, 0), Tp(11538, 22000, 0x01, 1, 1), Tp(12111, 27500, 0x01, 0, 2)};
    // One above the highest id in the table, so that a transponder added later gets an id of its
    // own.
    m.ProssimoIdTransponder = 3;
    m.TabCanali = {Ch("Rai 1", 3401, 1, 0), Ch("Canale Due", 3402, 1, 1), Ch("Uno Radio", 1001, 0, 2, true),
                   Ch("Notizie", 28011, 2, 3)};
    m.ProssimoIdCanale = 4;
    DatiPreferito g;
    ImpostaNome(g, "Preferiti");
    g.NumVoci = 2;
    // Positions and ids coincide in this list, so both lines name Rai 1 and Notizie; they must
    // stay in step if the channels are reordered.
    g.IndiciCanali = {0, 3};
    g.IdCanali = {0, 3};
    m.TabPreferiti = {g};
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
    v.AggiornaTitolo("");
    v.AggiornaContatori();
    v.AbilitaComandi();
}

std::vector<std::string> RiassuntoLista() {
    std::vector<std::string> righe;
    const auto& m = Lista();
    for (const auto& c : m.TabCanali) {
        const auto& t = m.TabTransponder.at(static_cast<std::size_t>(c.IndiceTransponder));
        const std::string sat = t.IndiceSatellite < NumSlotSatelliti ? m.TabSatelliti[t.IndiceSatellite].Nome : "-";
        // The first channel of the test list gives "Rai 1|3401|11538|1|Hot Bird 13E". The cast
        // prints a SID above 32767, stored as negative, as its unsigned value.
        righe.push_back(c.Nome + "|" + std::to_string(static_cast<std::uint16_t>(c.SID)) + "|" +
                        std::to_string(t.Frequenza) + "|" + std::to_string(t.PolModFec & 3) + "|" + sat);
    }
    return righe;
}

std::string NomeModelloDiProva(int modello) {
    // modello is used as an index unchecked, so the -1 of ModelloDelTipo must be ruled out first.
    std::string n = ModelliDecoderTol[modello].nome;
    n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
    return n;
}

int ModelloDelTipo(std::int16_t tipo) {
    for (int i = 0; i < static_cast<int>(std::size(ModelliDecoderTol)); ++i)
        if (ModelliDecoderTol[i].tipo == tipo) return i;
    return -1;
}
