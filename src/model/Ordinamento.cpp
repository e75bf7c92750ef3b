#include "model/Ordinamento.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

#include "model/AiutiTesto.h"
#include "model/CampiImpaccati.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/Permutazione.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/Messaggi.h"

namespace {

template <class T> int Segno(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The transponder fields a channel sorts by; a channel whose transponder is missing sorts after all others.
struct ChiaviTp {
    int slot;
    int frequenza;
};
constexpr ChiaviTp TransponderMancante = {256, 32768};
ChiaviTp DelTransponder(const DatiCanale& c) {
    const auto& tab = Lista().TabTransponder;
    if (c.IndiceTransponder < 0 || static_cast<std::size_t>(c.IndiceTransponder) >= tab.size())
        return TransponderMancante;
    const auto& t = tab[static_cast<std::size_t>(c.IndiceTransponder)];
    return {t.IndiceSatellite, t.Frequenza};
}

// <0, 0, >0 by the keys of the mode; 2 for a mode the compare does not know.
constexpr int ModoSconosciuto = 2;

// What a record sorts by, read once per row: a sort compares each row many times. alta, then bassa, order as the
// leading keys of the mode, as far as their bits go; piena holds the whole key, asked only when both are equal.
template <class Piena> struct ChiaveOrdinamento {
    std::uint64_t alta;
    std::uint32_t bassa;
    Piena piena;
};

// A name of at most 16 bytes, copied: two channels of one name are found equal without reading their records,
// which a large table holds far apart.
struct NomeCorto {
    static constexpr std::size_t Massimo = 16;
    std::array<char, Massimo> byte{};
    std::uint8_t lunghezza = 0; // Massimo + 1 for a longer name

    static NomeCorto Di(const std::string& nome) {
        NomeCorto corto;
        corto.lunghezza = static_cast<std::uint8_t>(std::min(nome.size(), Massimo + 1));
        if (nome.size() <= Massimo) std::copy(nome.begin(), nome.end(), corto.byte.begin());
        return corto;
    }
    bool StessoNome(const NomeCorto& altro) const {
        return lunghezza <= Massimo && lunghezza == altro.lunghezza && byte == altro.byte;
    }
};

// A channel's key in one mode: the numbers before the name packed as one, the name, the numbers after it packed
// as another. The record must stay in its place while the key is used (the name's tail is read from it when two
// heads are equal and the names are not). An unknown mode gives every channel the same key.
struct ChiaveCanale {
    std::uint64_t prima = 0;
    TestaNome testa;
    const std::string* nome = nullptr;
    std::uint32_t dopo = 0;
    NomeCorto corto;
    bool nomeInTesta = true; // the head holds the name's whole key: equal heads are equal names
};

// Modes 31 to 36 are the channel modes 1 to 6 applied to a group's entries.
int ModoCanale(int modo) {
    return modo > 30 ? modo - 30 : modo;
}

// The numbers a channel sorts by, each as a field of a packed key. The SID sorts as it is shown, 0 to 65535.
struct CampiCanale {
    ChiaviTp tp;
    const DatiCanale& c;
    void Slot(CampiImpaccati& k) const { k.Aggiungi(tp.slot, 0, 9); }
    void Frequenza(CampiImpaccati& k) const { k.Aggiungi(tp.frequenza, -32768, 17); }
    void Sid(CampiImpaccati& k) const { k.Aggiungi(ValoreSenzaSegno(c.SID), 0, 16); }
    void Numero(CampiImpaccati& k) const { k.Aggiungi(c.IndiceTransponder, -32768, 16); }
};

std::optional<ChiaveOrdinamento<ChiaveCanale>> ChiaveDi(const DatiCanale& c, int modo) {
    const CampiCanale campi{DelTransponder(c), c};
    CampiImpaccati prima, dopo;
    switch (ModoCanale(modo)) {
    case ORD_CH_NOME:
        campi.Slot(dopo);
        campi.Sid(dopo);
        break;
    case ORD_CH_TP_FREQ:
        campi.Frequenza(prima);
        campi.Slot(prima);
        campi.Sid(dopo);
        break;
    case ORD_CH_TP_NUM:
        campi.Numero(prima);
        campi.Sid(dopo);
        break;
    case ORD_CH_SAT_NOME:
        campi.Slot(prima);
        campi.Sid(dopo);
        break;
    case ORD_CH_SAT_FREQ_NOME:
        campi.Slot(prima);
        campi.Frequenza(prima);
        campi.Sid(dopo);
        break;
    case ORD_CH_SAT_FREQ_SID:
        campi.Slot(prima);
        campi.Frequenza(prima);
        campi.Sid(prima);
        break;
    default:
        return std::nullopt;
    }
    const ChiaveCanale piena{
        prima.Valore(),        TestaChiaveNome(c.Nome),        &c.Nome, static_cast<std::uint32_t>(dopo.Valore()),
        NomeCorto::Di(c.Nome), c.Nome.size() <= LettereInTesta};
    const auto [alta, bassa] = prima.SeguitiDa(piena.testa.alta, piena.testa.bassa);
    return ChiaveOrdinamento<ChiaveCanale>{alta, static_cast<std::uint32_t>(bassa >> 32), piena};
}

// Inlined into the sort's loop, where a call would cost as much as the compare itself.
[[gnu::always_inline]] inline int ConfrontoCanali(const ChiaveCanale& a, const ChiaveCanale& b) {
    if (a.prima != b.prima) return a.prima < b.prima ? -1 : 1;
    if (a.testa != b.testa) return a.testa < b.testa ? -1 : 1;
    if (!a.nomeInTesta && !a.corto.StessoNome(b.corto))
        if (int r = ConfrontaNomi(*a.nome, *b.nome)) return r;
    return Segno(a.dopo, b.dopo);
}

// A transponder's keys packed in the mode's order, in the highest bits: its whole key.
std::optional<std::uint64_t> ChiaveDi(const DatiTransponder& t, int modo) {
    CampiImpaccati k;
    auto freq = [&] { k.Aggiungi(t.Frequenza, -32768, 16); };
    auto slot = [&] { k.Aggiungi(t.IndiceSatellite, 0, 8); };
    auto pol = [&] { k.Aggiungi(t.Polarizzazione(), 0, 2); };
    switch (modo) {
    case ORD_TP_FREQ:
        freq();
        slot();
        pol();
        break;
    case ORD_TP_SAT:
        slot();
        freq();
        pol();
        break;
    case ORD_TP_POL_FREQ:
        pol();
        freq();
        slot();
        break;
    case ORD_TP_POL_SAT:
        pol();
        slot();
        freq();
        break;
    default:
        return std::nullopt;
    }
    return k.SeguitiDa(0, 0).first;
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

// A stable sort of one group: by insertion when it is short, where a merge sort's buffer would cost more than the
// sort.
template <class Voce, class Meno> void OrdinaGruppo(Voce* inizio, Voce* fine, Meno meno) {
    if (fine - inizio > 16) return std::stable_sort(inizio, fine, meno);
    for (Voce* i = inizio + 1; i < fine; ++i) {
        const Voce v = *i;
        Voce* j = i;
        for (; j != inizio && meno(v, *(j - 1)); --j)
            *j = *(j - 1);
        *j = v;
    }
}

// A stable sort of voci by meno, which orders first by the highest bits of alta: one pass that keeps their order
// deals the entries out by those bits, and each group, sorted apart, stays in the processor's cache however large
// the table.
constexpr int BitDelGruppo = 16;
template <class Voce, class Meno> void OrdinaPerGruppi(std::vector<Voce>& voci, Meno meno) {
    const auto gruppo = [](const Voce& v) { return static_cast<std::size_t>(v.alta >> (64 - BitDelGruppo)); };
    std::vector<std::uint32_t> inizi((std::size_t{1} << BitDelGruppo) + 1, 0);
    for (const auto& v : voci)
        ++inizi[gruppo(v) + 1];
    std::partial_sum(inizi.begin(), inizi.end(), inizi.begin());
    std::vector<Voce> distribuite(voci.size());
    auto prossimo = inizi;
    for (const auto& v : voci)
        distribuite[prossimo[gruppo(v)]++] = v;
    for (std::size_t g = 0; g + 1 < inizi.size(); ++g)
        if (inizi[g + 1] - inizi[g] > 1)
            OrdinaGruppo(distribuite.data() + inizi[g], distribuite.data() + inizi[g + 1], meno);
    voci = std::move(distribuite);
}

// For every index of a table of righe records, the index of the record that goes there: the records at indici
// (ascending) in the order of their keys, chiaveDi(i) for the record at i (confronto orders the whole keys: below
// zero, less), records of equal keys in the order they had, every other record in its place. A stable sort, n log n
// on every input: a list already in order, or sorted twice, keeps its order. Every key is read before any record
// moves. Each entry carries its compact key, which decides most compares, and its whole key, compared only when two
// compact keys are equal.
template <class ChiaveDiRiga, class Confronto>
std::vector<int> PostiOrdinati(std::size_t righe, const std::vector<std::int16_t>& indici, ChiaveDiRiga chiaveDi,
                               Confronto confronto) {
    using Piena = decltype(chiaveDi(std::int16_t{}).piena);
    struct Voce {
        std::uint64_t alta;
        std::uint32_t bassa;
        std::int32_t k; // in indici
        [[no_unique_address]] Piena piena;
    };
    std::vector<Voce> voci;
    voci.reserve(indici.size());
    for (auto i : indici) {
        if (i < 0 || static_cast<std::size_t>(i) >= righe) throw ErroreRuntime::IndiceFuoriIntervallo();
        auto chiave = chiaveDi(i);
        voci.push_back({chiave.alta, chiave.bassa, static_cast<std::int32_t>(voci.size()), std::move(chiave.piena)});
    }
    OrdinaPerGruppi(voci, [&](const Voce& a, const Voce& b) {
        if (a.alta != b.alta) return a.alta < b.alta;
        if (a.bassa != b.bassa) return a.bassa < b.bassa;
        return confronto(a.piena, b.piena) < 0;
    });
    std::vector<int> posto(righe);
    std::iota(posto.begin(), posto.end(), 0);
    for (std::size_t k = 0; k < indici.size(); ++k)
        posto[static_cast<std::size_t>(indici[k])] = indici[static_cast<std::size_t>(voci[k].k)];
    return posto;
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
    const auto a = ChiaveDi(elemento, modo), b = ChiaveDi(perno, modo);
    return Verso(a && b ? ConfrontoCanali(a->piena, b->piena) : ModoSconosciuto, verso);
}
bool ConfrontaTransponder(const DatiTransponder& elemento, const DatiTransponder& perno, bool verso,
                          std::int16_t modo) {
    const auto a = ChiaveDi(elemento, modo), b = ChiaveDi(perno, modo);
    return Verso(a && b ? Segno(*a, *b) : ModoSconosciuto, verso);
}
bool ConfrontaSatelliti(const DatiSatellite& elemento, const DatiSatellite& perno, bool verso, std::int16_t modo) {
    return Verso(ConfrontoSatelliti(elemento, perno, modo), verso);
}

namespace {

// A transponder's compact key is its whole key: two equal ones leave nothing more to compare.
struct NullaDaConfrontare {};

// Each entry point names its own table, so that a sort can never run over the indexes of another table. An unknown
// mode gives every record the same key: nothing moves.
void OrdinaTabella(int lista, const std::vector<std::int16_t>& indici, std::int16_t modo) {
    auto& m = Lista();
    const auto chiaveCanale = [modo](const DatiCanale& c) {
        return ChiaveDi(c, modo).value_or(ChiaveOrdinamento<ChiaveCanale>{0, 0, {}});
    };
    const auto confrontoCanali = [](const ChiaveCanale& a, const ChiaveCanale& b) { return ConfrontoCanali(a, b); };
    switch (lista) {
    case VIS_CANALI: {
        const auto& canali = m.TabCanali;
        const auto posto = PostiOrdinati(
            canali.size(), indici, [&](std::int16_t i) { return chiaveCanale(canali[static_cast<std::size_t>(i)]); },
            confrontoCanali);
        Permuta(m.TabCanali, posto);
        break;
    }
    case VIS_TRANSPONDER: {
        const auto& transponder = m.TabTransponder;
        const auto posto = PostiOrdinati(
            transponder.size(), indici,
            [&](std::int16_t i) {
                const auto chiave = ChiaveDi(transponder[static_cast<std::size_t>(i)], modo);
                return ChiaveOrdinamento<NullaDaConfrontare>{chiave.value_or(0), 0, {}};
            },
            [](NullaDaConfrontare, NullaDaConfrontare) { return 0; });
        Permuta(m.TabTransponder, posto);
        break;
    }
    case VIS_SATELLITI: {
        // 64 slots: their order is not worth packing.
        const auto posto = PostiOrdinati(
            m.TabSatelliti.size(), indici,
            [&](std::int16_t i) {
                return ChiaveOrdinamento<const DatiSatellite*>{0, 0, &m.TabSatelliti[static_cast<std::size_t>(i)]};
            },
            [&](const DatiSatellite* a, const DatiSatellite* b) { return ConfrontoSatelliti(*a, *b, modo); });
        Permuta(m.TabSatelliti, posto);
        Permuta(m.TabLNB, posto);
        break;
    }
    case VIS_PREFERITI: {
        const int gruppo = GruppoDelleVociMostrate();
        if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= m.TabPreferiti.size())
            throw ErroreRuntime::IndiceFuoriIntervallo();
        const auto& g = m.TabPreferiti[static_cast<std::size_t>(gruppo)];
        // Entries compare by their channels' keys; an entry whose channel is gone stops the sort before anything
        // moves.
        auto canale = [&](std::int16_t voce) {
            const std::int16_t c = g.IndiciCanali[static_cast<std::size_t>(voce)];
            if (c < 0 || c >= m.NumCanali()) throw ErroreRuntime::IndiceFuoriIntervallo();
            return chiaveCanale(m.TabCanali[static_cast<std::size_t>(c)]);
        };
        const auto posto =
            PostiOrdinati(std::min(g.IndiciCanali.size(), g.IdCanali.size()), indici, canale, confrontoCanali);
        // A group already in order is not written.
        if (std::is_sorted(posto.begin(), posto.end())) break;
        auto& scritto = m.TabPreferiti.Scrivi(static_cast<std::size_t>(gruppo));
        Permuta(scritto.IndiciCanali, posto);
        Permuta(scritto.IdCanali, posto);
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
    int gruppo = GruppoDelleVociMostrate();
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
