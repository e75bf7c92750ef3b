#include "model/Ordinamento.h"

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

// The quicksort: last position as pivot, an explicit stack, the smaller part sorted first. Positions count from
// 1; every compare and exchange is kept exactly, because the order of equal keys is what the user sees.
template <class Perno, class Elemento, class Confronta, class Scambia>
void Quicksort(int n, Elemento elemento, Confronta confronta, Scambia scambia) {
    if (n < 2) return;
    std::vector<int> lo_(n + 2), hi_(n + 2);
    int sp = 1;
    lo_[1] = 1;
    hi_[1] = n;
    int lo = 1, hi = n;
    do {
        if (hi > lo) {
            Perno perno = elemento(hi);
            int i = lo - 1, j = hi;
            do {
                do
                    ++i;
                while (i < hi && !confronta(elemento(i), perno, true));
                do
                    --j;
                while (!(confronta(elemento(j), perno, false) || j == lo));
                scambia(i, j);
            } while (j > i);
            scambia(j, i);
            scambia(i, hi);
            ++sp;
            if ((i - lo) > (hi - i)) {
                lo_[sp] = lo;
                hi_[sp] = i - 1;
                lo = i + 1;
            } else {
                lo_[sp] = i + 1;
                hi_[sp] = hi;
                hi = i - 1;
            }
        } else {
            lo = lo_[sp];
            hi = hi_[sp];
            --sp;
        }
    } while (sp != 0);
}

// Puts the record that stood at posto[k] at k, for every k, moving each record once along its cycle.
template <class T> void Permuta(std::vector<T>& tabella, const std::vector<int>& posto) {
    std::vector<bool> fatto(tabella.size(), false);
    for (std::size_t inizio = 0; inizio < tabella.size(); ++inizio) {
        if (fatto[inizio]) continue;
        T primo = std::move(tabella[inizio]);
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
    const int n = static_cast<int>(indici.size());
    auto indice = [&](int posizione) { return indici[posizione - 1]; };
    switch (lista) {
    case VIS_CANALI: {
        // The quicksort exchanges the rows' keys, side by side in one table, and each record moves once at the
        // end: the same order, without moving whole records (and copying the pivot) at every step.
        struct Voce {
            ChiaveCanale chiave;
            int riga;
        };
        std::vector<Voce> voci;
        voci.reserve(static_cast<std::size_t>(n));
        for (int p = 1; p <= n; ++p)
            voci.push_back({ChiaveDi(m.TabCanali[static_cast<std::size_t>(indice(p))]), indice(p)});
        auto voce = [&](int p) -> Voce& { return voci[static_cast<std::size_t>(p - 1)]; };
        Quicksort<ChiaveCanale>(
            n, [&](int p) -> const ChiaveCanale& { return voce(p).chiave; },
            [&](const ChiaveCanale& e, const ChiaveCanale& p, bool v) { return Verso(ConfrontoCanali(e, p, modo), v); },
            [&](int a, int b) { std::swap(voce(a), voce(b)); });
        std::vector<int> posto(m.TabCanali.size());
        std::iota(posto.begin(), posto.end(), 0);
        for (int p = 1; p <= n; ++p)
            posto[static_cast<std::size_t>(indice(p))] = voce(p).riga;
        Permuta(m.TabCanali, posto);
        break;
    }
    case VIS_TRANSPONDER:
        Quicksort<DatiTransponder>(
            n, [&](int p) -> const DatiTransponder& { return m.TabTransponder[indice(p)]; },
            [&](const DatiTransponder& e, const DatiTransponder& p, bool v) {
                return ConfrontaTransponder(e, p, v, modo);
            },
            [&](int a, int b) { std::swap(m.TabTransponder[indice(a)], m.TabTransponder[indice(b)]); });
        break;
    case VIS_SATELLITI:
        Quicksort<DatiSatellite>(
            n, [&](int p) -> const DatiSatellite& { return m.TabSatelliti[indice(p)]; },
            [&](const DatiSatellite& e, const DatiSatellite& p, bool v) { return ConfrontaSatelliti(e, p, v, modo); },
            [&](int a, int b) {
                std::swap(m.TabSatelliti[indice(a)], m.TabSatelliti[indice(b)]);
                std::swap(m.TabLNB[indice(a)], m.TabLNB[indice(b)]);
            });
        break;
    case VIS_PREFERITI: {
        const int gruppo = GruppoPreferitiCorrente();
        if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= m.TabPreferiti.size())
            throw ErroreRuntime::IndiceFuoriIntervallo();
        auto& g = m.TabPreferiti[gruppo];
        std::vector<ChiaveCanale> chiavi;
        chiavi.reserve(m.TabCanali.size());
        for (const auto& c : m.TabCanali)
            chiavi.push_back(ChiaveDi(c));
        auto canale = [&](std::int16_t c) -> const ChiaveCanale& {
            if (c < 0 || c >= m.NumCanali()) throw ErroreRuntime::IndiceFuoriIntervallo();
            return chiavi[static_cast<std::size_t>(c)];
        };
        // The pivot of a favourite entry is its channel index; entries compare by their channels.
        Quicksort<std::int16_t>(
            n, [&](int p) { return g.IndiciCanali[indice(p)]; },
            [&](std::int16_t e, std::int16_t p, bool v) {
                return Verso(ConfrontoCanali(canale(e), canale(p), modo), v);
            },
            [&](int a, int b) {
                std::swap(g.IndiciCanali[indice(a)], g.IndiciCanali[indice(b)]);
                std::swap(g.IdCanali[indice(a)], g.IdCanali[indice(b)]);
            });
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
