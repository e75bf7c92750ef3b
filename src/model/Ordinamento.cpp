#include "model/Ordinamento.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "model/AiutiTesto.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/Clessidra.h"
#include "platform/CodePage1252.h"
#include "platform/Messaggi.h"

namespace {

int Segno(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The transponder fields a channel sorts by; a channel whose transponder is missing sorts after all others.
struct ChiaviTp {
    int slot;
    int frequenza;
};
ChiaviTp DelTransponder(const DatiCanale& c) {
    const auto& tab = Lista().TabTransponder;
    if (c.IndiceTransponder < 0 || static_cast<std::size_t>(c.IndiceTransponder) >= tab.size()) return {256, 32768};
    const auto& t = tab[c.IndiceTransponder];
    return {t.IndiceSatellite, t.Frequenza};
}

// <0, 0, >0 by the keys of the mode; nullopt-like 2 for a mode the compare does not know.
constexpr int ModoSconosciuto = 2;

// What a channel sorts by, read once per row: a sort compares each row many times. The record must stay in its
// place while the key is used (the name's tail is read from it when two heads are equal).
struct ChiaveCanale {
    TestaNome testa;
    const std::string* nome;
    int frequenza;
    std::int16_t slot;
    std::int16_t sid;
    std::int16_t numero;
    bool nomeInTesta; // the head holds the name's whole key: equal heads are equal names
};
ChiaveCanale ChiaveDi(const DatiCanale& c) {
    const ChiaviTp tp = DelTransponder(c);
    return {TestaChiaveNome(c.Nome),
            &c.Nome,
            tp.frequenza,
            static_cast<std::int16_t>(tp.slot),
            c.SID,
            c.IndiceTransponder,
            c.Nome.size() <= LettereInTesta};
}

// Inlined into the sort's loop, where a call would cost as much as the compare itself.
[[gnu::always_inline]] inline int ConfrontoCanali(const ChiaveCanale& a, const ChiaveCanale& b, int modo) {
    if (modo > 30) modo -= 30;
    auto nome = [&] {
        if (a.testa != b.testa) return a.testa < b.testa ? -1 : 1;
        return a.nomeInTesta ? 0 : ConfrontaNomi(*a.nome, *b.nome);
    };
    auto sid = [&] { return Segno(a.sid, b.sid); };
    auto slot = [&] { return Segno(a.slot, b.slot); };
    auto freq = [&] { return Segno(a.frequenza, b.frequenza); };
    auto numero = [&] { return Segno(a.numero, b.numero); };
    int r = 0;
    switch (modo) {
    case ORD_CH_NOME:
        if ((r = nome()) || (r = slot())) return r;
        return sid();
    case ORD_CH_TP_FREQ:
        if ((r = freq()) || (r = slot()) || (r = nome())) return r;
        return sid();
    case ORD_CH_TP_NUM:
        if ((r = numero()) || (r = nome())) return r;
        return sid();
    case ORD_CH_SAT_NOME:
        if ((r = slot()) || (r = nome())) return r;
        return sid();
    case ORD_CH_SAT_FREQ_NOME:
        if ((r = slot()) || (r = freq()) || (r = nome())) return r;
        return sid();
    case ORD_CH_SAT_FREQ_SID:
        if ((r = slot()) || (r = freq()) || (r = sid())) return r;
        return nome();
    default:
        return ModoSconosciuto;
    }
}

int ConfrontoTransponder(const DatiTransponder& a, const DatiTransponder& b, int modo) {
    auto freq = [&] { return Segno(a.Frequenza, b.Frequenza); };
    auto slot = [&] { return Segno(a.IndiceSatellite, b.IndiceSatellite); };
    auto pol = [&] { return Segno(a.Polarizzazione(), b.Polarizzazione()); };
    int r = 0;
    switch (modo) {
    case ORD_TP_FREQ:
        if ((r = freq()) || (r = slot())) return r;
        return pol();
    case ORD_TP_SAT:
        if ((r = slot()) || (r = freq())) return r;
        return pol();
    case ORD_TP_POL_FREQ:
        if ((r = pol()) || (r = freq())) return r;
        return slot();
    case ORD_TP_POL_SAT:
        if ((r = pol()) || (r = slot())) return r;
        return freq();
    default:
        return ModoSconosciuto;
    }
}

int ConfrontoSatelliti(const DatiSatellite& a, const DatiSatellite& b, int modo) {
    int ga = a.Gradi, gb = b.Gradi;
    switch (modo) {
    case ORD_SAT_GRADI:
        if (ga != gb) return (ga > 1800 && gb > 1800) ? Segno(gb, ga) : Segno(ga, gb);
        return ConfrontaNomi(a.Nome, b.Nome);
    case ORD_SAT_NOME:
        if (int r = ConfrontaNomi(a.Nome, b.Nome)) return r;
        return Segno(ga, gb);
    case ORD_SAT_ARCO:
        if (ga != gb) {
            bool stessoLato = (ga < 1800 && gb < 1800) || (ga > 1800 && gb > 1800);
            return stessoLato ? Segno(gb, ga) : Segno(ga, gb);
        }
        return ConfrontaNomi(a.Nome, b.Nome);
    default:
        return ModoSconosciuto;
    }
}

bool Verso(int confronto, bool verso) {
    bool nonMinore = confronto != ModoSconosciuto && confronto >= 0;
    return verso ? nonMinore : !nonMinore;
}

// For every index of a table of righe records, the index of the record that goes there: the records at indici
// (ascending) in the order that confronto gives their keys (below zero: less), records of equal keys in the order
// they had, every other record in its place. A stable merge sort: n log n on every input, and a list already in
// order, or sorted twice, keeps its order. Every key is read before any record moves.
template <class ChiaveDiRiga, class Confronto>
std::vector<int> PostiOrdinati(std::size_t righe, const std::vector<std::int16_t>& indici, ChiaveDiRiga chiaveDi,
                               Confronto confronto) {
    struct Voce {
        decltype(chiaveDi(std::int16_t{})) chiave;
        int riga;
    };
    std::vector<Voce> voci;
    voci.reserve(indici.size());
    for (auto i : indici) {
        if (i < 0 || static_cast<std::size_t>(i) >= righe) throw ErroreRuntime::IndiceFuoriIntervallo();
        voci.push_back({chiaveDi(i), i});
    }
    std::stable_sort(voci.begin(), voci.end(),
                     [&](const Voce& a, const Voce& b) { return confronto(a.chiave, b.chiave) < 0; });
    std::vector<int> posto(righe);
    std::iota(posto.begin(), posto.end(), 0);
    for (std::size_t k = 0; k < indici.size(); ++k)
        posto[static_cast<std::size_t>(indici[k])] = voci[k].riga;
    return posto;
}

// Puts the record that stood at posto[k] at k, for every k of posto, moving each record once along its cycle.
template <class Tabella> void Permuta(Tabella& tabella, const std::vector<int>& posto) {
    std::vector<bool> fatto(posto.size(), false);
    for (std::size_t inizio = 0; inizio < posto.size(); ++inizio) {
        if (fatto[inizio]) continue;
        auto primo = std::move(tabella[inizio]);
        std::size_t k = inizio;
        for (auto da = static_cast<std::size_t>(posto[k]); da != inizio; da = static_cast<std::size_t>(posto[k])) {
            tabella[k] = std::move(tabella[da]);
            fatto[k] = true;
            k = da;
        }
        tabella[k] = std::move(primo);
        fatto[k] = true;
    }
}

// Steps shared by the entry points: which indexes take part (asking about a selection of two or more rows).
std::vector<std::int16_t> IndiciDaOrdinare(Vista vista, int righe) {
    auto& v = ServiziVista();
    int selezionati = v.ContaSelezionati(vista);
    if (selezionati >= 2) {
        Beep();
        auto risposta = MostraMessaggio(Cp1252AUtf8(TestiMsg[32]), TipoMessaggio::Domanda, PulsantiMessaggio::SiNo,
                                        Risposta::Si, TitoloApplicazione);
        if (risposta != Risposta::Si) selezionati = 0;
    }
    std::vector<std::int16_t> indici;
    if (selezionati < 2) {
        for (int r = 0; r < righe; ++r)
            indici.push_back(static_cast<std::int16_t>(r));
    } else {
        for (int r = 1; r <= righe; ++r)
            if (v.RigaSelezionata(vista, r)) indici.push_back(static_cast<std::int16_t>(r - 1));
    }
    return indici;
}

void Concludi() {
    ListaModificata();
    ServiziVista().AggiornaContatori();
}

} // namespace

bool ConfrontaCanali(const DatiCanale& elemento, const DatiCanale& perno, bool verso, std::int16_t modo) {
    return Verso(ConfrontoCanali(ChiaveDi(elemento), ChiaveDi(perno), modo), verso);
}
bool ConfrontaTransponder(const DatiTransponder& elemento, const DatiTransponder& perno, bool verso,
                          std::int16_t modo) {
    return Verso(ConfrontoTransponder(elemento, perno, modo), verso);
}
bool ConfrontaSatelliti(const DatiSatellite& elemento, const DatiSatellite& perno, bool verso, std::int16_t modo) {
    return Verso(ConfrontoSatelliti(elemento, perno, modo), verso);
}

namespace {

// Each entry point names its own table, so that a sort can never run over the indexes of another table.
void OrdinaTabella(int lista, const std::vector<std::int16_t>& indici, std::int16_t modo) {
    auto& m = Lista();
    switch (lista) {
    case VIS_CANALI: {
        const auto posto = PostiOrdinati(
            m.TabCanali.size(), indici,
            [&](std::int16_t i) { return ChiaveDi(m.TabCanali[static_cast<std::size_t>(i)]); },
            [&](const ChiaveCanale& a, const ChiaveCanale& b) { return ConfrontoCanali(a, b, modo); });
        Permuta(m.TabCanali, posto);
        break;
    }
    case VIS_TRANSPONDER: {
        const auto posto = PostiOrdinati(
            m.TabTransponder.size(), indici,
            [&](std::int16_t i) { return &m.TabTransponder[static_cast<std::size_t>(i)]; },
            [&](const DatiTransponder* a, const DatiTransponder* b) { return ConfrontoTransponder(*a, *b, modo); });
        Permuta(m.TabTransponder, posto);
        break;
    }
    case VIS_SATELLITI: {
        const auto posto = PostiOrdinati(
            m.TabSatelliti.size(), indici, [&](std::int16_t i) { return &m.TabSatelliti[static_cast<std::size_t>(i)]; },
            [&](const DatiSatellite* a, const DatiSatellite* b) { return ConfrontoSatelliti(*a, *b, modo); });
        Permuta(m.TabSatelliti, posto);
        Permuta(m.TabLNB, posto);
        break;
    }
    case VIS_PREFERITI: {
        const int gruppo = GruppoPreferitiCorrente();
        if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= m.TabPreferiti.size())
            throw ErroreRuntime::IndiceFuoriIntervallo();
        auto& g = m.TabPreferiti[static_cast<std::size_t>(gruppo)];
        // Entries compare by their channels' keys; an entry whose channel is gone stops the sort before anything
        // moves.
        auto canale = [&](std::int16_t voce) {
            const std::int16_t c = g.IndiciCanali[static_cast<std::size_t>(voce)];
            if (c < 0 || c >= m.NumCanali()) throw ErroreRuntime::IndiceFuoriIntervallo();
            return ChiaveDi(m.TabCanali[static_cast<std::size_t>(c)]);
        };
        const auto posto =
            PostiOrdinati(std::min(g.IndiciCanali.size(), g.IdCanali.size()), indici, canale,
                          [&](const ChiaveCanale& a, const ChiaveCanale& b) { return ConfrontoCanali(a, b, modo); });
        Permuta(g.IndiciCanali, posto);
        Permuta(g.IdCanali, posto);
        break;
    }
    default:
        break;
    }
}

} // namespace

void OrdinaIndici(const std::vector<std::int16_t>& indici, std::int16_t modo) {
    OrdinaTabella(Lista().ListaCorrente, indici, modo);
}

void OrdinaCanali(std::int16_t modo) {
    auto& m = Lista();
    if (m.NumCanali() < 2) return;
    auto indici = IndiciDaOrdinare(Vista::Canali, m.NumCanali());
    ClessidraAttiva clessidra;
    OrdinaTabella(VIS_CANALI, indici, modo);
    RicollegaPreferiti();
    auto& v = ServiziVista();
    for (auto k = indici.size(); k-- > 0;)
        v.AggiornaRigaCanale(indici[k]);
    v.AggiornaInfo();
    v.AggiornaCanaliPreferito();
    Concludi();
}

void OrdinaTransponder(std::int16_t modo) {
    auto& m = Lista();
    if (m.NumTransponder() < 2) return;
    auto indici = IndiciDaOrdinare(Vista::Transponder, m.NumTransponder());
    ClessidraAttiva clessidra;
    OrdinaTabella(VIS_TRANSPONDER, indici, modo);
    RicollegaCanaliTransponder();
    auto& v = ServiziVista();
    for (int k = m.NumTransponder() - 1; k >= 0; --k)
        v.AggiornaRigaTransponder(static_cast<std::int16_t>(k));
    v.AggiornaInfo();
    v.AggiornaCanaliPreferito();
    Concludi();
}

void OrdinaSatelliti(std::int16_t modo) {
    auto& m = Lista();
    auto indici = IndiciDaOrdinare(Vista::Satelliti, NumSlotSatelliti);
    ClessidraAttiva clessidra;
    OrdinaTabella(VIS_SATELLITI, indici, modo);
    RicollegaTransponderSatelliti();
    auto& v = ServiziVista();
    for (int k = NumSlotSatelliti - 1; k >= 0; --k)
        v.AggiornaRigaSatellite(static_cast<std::int16_t>(k));
    for (int k = 0; k < m.NumTransponder(); ++k)
        v.AggiornaRigaTransponder(static_cast<std::int16_t>(k));
    for (int k = 0; k < m.NumCanali(); ++k)
        v.AggiornaRigaCanale(static_cast<std::int16_t>(k));
    v.AggiornaInfo();
    v.AggiornaCanaliPreferito();
    Concludi();
}

void OrdinaCanaliPreferito(std::int16_t modo) {
    auto& v = ServiziVista();
    int gruppo = GruppoPreferitiCorrente();
    if (v.ContaSelezionati(Vista::Preferiti) < 1 || gruppo < 0 || v.NumeroRighe(Vista::CanaliPre) < 2) return;
    if (static_cast<std::size_t>(gruppo) >= Lista().TabPreferiti.size()) return;
    auto indici = IndiciDaOrdinare(Vista::CanaliPre, v.NumeroRighe(Vista::CanaliPre));
    ClessidraAttiva clessidra;
    OrdinaTabella(VIS_PREFERITI, indici, modo);
    RicollegaPreferiti();
    for (auto k : indici)
        v.AggiornaRigaCanalePreferito(k);
    Concludi();
}
