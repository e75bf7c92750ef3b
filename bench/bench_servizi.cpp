// Times of every sort of the Sort menu (the channels by two of their modes, the transponders, the 64 satellite
// slots and the entries of a favourite group) on a table in scattered order, already in the sort's order, in its
// reverse and with many equal keys, and of placing the channels of a list through the add services, into an empty
// list and again into the same list while merging (duplicate channels looked for, as the setting allows), at four
// list sizes.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Banco.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Ordinamento.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/finestre/Messaggi.h"

namespace {

std::string NomeCasuale(std::mt19937& g) {
    static const char* parole[] = {"Rai", "Sky", "Canal", "Sport", "News", "Cinema", "Music", "Kids", "TV", "HD"};
    return std::string(parole[g() % 10]) + " " + std::to_string(g() % 1000);
}

struct Sorgente {
    std::vector<DatiTransponder> transponder;
    std::vector<DatiSatellite> satelliti;
    std::vector<std::vector<DatiCanale>> canali; // per transponder
    int numeroCanali = 0;
};

// 820 transponders on 20 satellites, canali channels among them.
Sorgente CreaSorgente(int canali) {
    std::mt19937 g(42);
    Sorgente s;
    s.numeroCanali = canali;
    for (int k = 0; k < 20; ++k) {
        DatiSatellite sat;
        ImpostaNome(sat, "Sat " + std::to_string(k));
        sat.Gradi = static_cast<std::int16_t>(50 + 30 * k);
        s.satelliti.push_back(sat);
    }
    for (int t = 0; t < 820; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + (t / 20) * 10);
        tp.PolModFec = static_cast<Byte>(t % 2);
        tp.SymbolRate = 27500;
        s.transponder.push_back(tp);
        std::vector<DatiCanale> lista;
        int quanti = canali / 820 + (t < canali % 820 ? 1 : 0);
        for (int c = 0; c < quanti; ++c) {
            DatiCanale ch = DatiCanale::Nuovo();
            ImpostaNome(ch, NomeCasuale(g));
            ch.SID = static_cast<std::int16_t>(c + 1);
            lista.push_back(ch);
        }
        s.canali.push_back(lista);
    }
    return s;
}

// As a reader places its records: within one import, the satellites, then each transponder followed by its
// channels; the channels that found no duplicate go in as one block at the end.
void Importa(const Sorgente& s) {
    auto& m = Lista();
    auto& v = ServiziVista();
    ImportazioneInCorso importazione;
    std::vector<DatiCanale> nuovi;
    nuovi.reserve(static_cast<std::size_t>(s.numeroCanali));
    std::vector<std::int16_t> slot;
    for (auto sat : s.satelliti) {
        DatiLNB lnb;
        slot.push_back(TrovaOAggiungiSatellite(sat, lnb));
    }
    for (std::size_t t = 0; t < s.transponder.size(); ++t) {
        std::int16_t slotTp = slot[t % slot.size()];
        auto tp = s.transponder[t];
        std::int16_t indiceTp = TrovaTransponderDoppio(tp, slotTp);
        if (indiceTp < 0) {
            tp.IdTransponder = m.NuovoIdTransponder();
            indiceTp = m.AggiungiTransponder(tp);
            v.AggiungiRiga(Vista::Transponder);
        }
        for (auto ch : s.canali[t])
            if (TrovaCanaleDoppio(ch, indiceTp, slotTp) < 0) nuovi.push_back(std::move(ch));
    }
    for (auto& ch : nuovi)
        ch.IdCanale = m.NuovoIdCanale();
    m.TabCanali.insert(m.TabCanali.end(), std::make_move_iterator(nuovi.begin()), std::make_move_iterator(nuovi.end()));
    for (std::size_t k = 0; k < nuovi.size(); ++k)
        v.AggiungiRiga(Vista::Canali);
}

// The order a table stands in before a timed sort.
enum class Ingresso { Sparso, Ordinato, Rovescio, Uguali };
const std::pair<Ingresso, const char*> Ingressi[] = {{Ingresso::Sparso, "scattered"},
                                                     {Ingresso::Ordinato, "in order"},
                                                     {Ingresso::Rovescio, "reversed"},
                                                     {Ingresso::Uguali, "3 keys, many equal"}};

// Puts the records in the order the sort gives (nonMinore(a, b): a is not less than b), or in its reverse.
template <class Sequenza, class NonMinore> void Disponi(Sequenza&& tabella, Ingresso ingresso, NonMinore nonMinore) {
    if (ingresso != Ingresso::Ordinato && ingresso != Ingresso::Rovescio) return;
    using T = std::remove_cvref_t<decltype(*tabella.begin())>;
    std::stable_sort(tabella.begin(), tabella.end(), [&](const T& a, const T& b) { return !nonMinore(a, b); });
    if (ingresso == Ingresso::Rovescio) std::reverse(tabella.begin(), tabella.end());
}

// n transponders on the 64 slots with one channel on each; with equal keys three frequencies on one slot.
void ListaDiTransponder(int n, Ingresso ingresso, std::int16_t modo) {
    auto& m = Lista();
    SvuotaLista();
    for (int i = 0; i < n; ++i) {
        const int r = static_cast<int>((static_cast<long>(i) * 7919) % n);
        DatiTransponder tp;
        const bool uguali = ingresso == Ingresso::Uguali;
        tp.Frequenza = static_cast<std::int16_t>(10700 + (uguali ? r % 3 : r % 2000));
        tp.IndiceSatellite = static_cast<Byte>(uguali ? 0 : (r / 2000) % NumSlotSatelliti);
        tp.PolModFec = static_cast<Byte>(uguali ? 0 : r % 4);
        tp.IdTransponder = static_cast<std::int16_t>(i);
        m.TabTransponder.push_back(tp);
    }
    Disponi(m.TabTransponder.ScriviTutto(), ingresso, [modo](const DatiTransponder& a, const DatiTransponder& b) {
        return ConfrontaTransponder(a, b, true, modo);
    });
    for (int i = 0; i < n; ++i) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale " + std::to_string(i));
        ch.IndiceTransponder = static_cast<std::int16_t>(i);
        ch.IdTransponder = m.TabTransponder[static_cast<std::size_t>(i)].IdTransponder;
        ch.IdCanale = static_cast<std::int16_t>(i);
        m.TabCanali.push_back(ch);
    }
    ServiziVista().RiempiListaCanali();
    ServiziVista().RiempiListaTransponder();
}

// n channels on 820 transponders; with equal keys three names on one transponder with one SID.
void ListaDiCanali(int n, Ingresso ingresso = Ingresso::Sparso, std::int16_t modo = ORD_CH_NOME) {
    std::mt19937 g(7);
    auto& m = Lista();
    SvuotaLista();
    for (int t = 0; t < 820; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t);
        tp.IndiceSatellite = static_cast<Byte>(t % 64);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int i = 0; i < n; ++i) {
        DatiCanale ch = DatiCanale::Nuovo();
        const bool uguali = ingresso == Ingresso::Uguali;
        ImpostaNome(ch, uguali ? std::string(1, static_cast<char>('A' + g() % 3)) : NomeCasuale(g));
        ch.SID = static_cast<std::int16_t>(uguali ? 1 : g());
        ch.IndiceTransponder = static_cast<std::int16_t>(uguali ? 0 : g() % 820);
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    Disponi(m.TabCanali.ScriviTutto(), ingresso,
            [modo](const DatiCanale& a, const DatiCanale& b) { return ConfrontaCanali(a, b, true, modo % 30); });
    ServiziVista().RiempiListaCanali();
    ServiziVista().RiempiListaTransponder();
}

// The channels as above and one group whose entries name every channel in table order, the group selected.
void GruppoDiCanali(int n, Ingresso ingresso, std::int16_t modo) {
    ListaDiCanali(n, ingresso, modo);
    auto& m = Lista();
    DatiPreferito gruppo;
    ImpostaNome(gruppo, "Gruppo");
    for (const auto& ch : m.TabCanali) {
        gruppo.IndiciCanali.push_back(static_cast<std::int16_t>(gruppo.IndiciCanali.size()));
        gruppo.IdCanali.push_back(ch.IdCanale);
    }
    gruppo.NumVoci = static_cast<std::int16_t>(gruppo.IdCanali.size());
    m.TabPreferiti.push_back(std::move(gruppo));
    auto& v = ServiziVista();
    v.RiempiListaPreferiti();
    v.SelezionaRiga(Vista::Preferiti, 1, true);
    v.RiempiCanaliPreferito();
}

// The 64 slots named and placed over the whole arc, n transponders and channels under them; with equal keys
// the slots at three positions with one name.
void ListaDiSatelliti(int n, Ingresso ingresso, std::int16_t modo) {
    ListaDiTransponder(n, Ingresso::Sparso, ORD_TP_FREQ);
    auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        const bool uguali = ingresso == Ingresso::Uguali;
        ImpostaNome(m.TabSatelliti[s], uguali ? std::string("Satellite") : "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(uguali ? 130 + 10 * (s % 3) : (s * 1777) % 3600);
        m.TabSatelliti[s].IdSatellite = static_cast<std::int16_t>(s);
    }
    std::vector<DatiSatellite> slot(m.TabSatelliti.begin(), m.TabSatelliti.end());
    Disponi(slot, ingresso,
            [modo](const DatiSatellite& a, const DatiSatellite& b) { return ConfrontaSatelliti(a, b, true, modo); });
    std::copy(slot.begin(), slot.end(), m.TabSatelliti.begin());
    for (auto& tp : m.TabTransponder.ScriviTutto())
        tp.IdSatellite = m.TabSatelliti[tp.IndiceSatellite].IdSatellite;
    ServiziVista().RiempiListaSatelliti();
}

// One row per input order: the best of five sorts of a list that prepara builds in that order. A sort of a few
// milliseconds shares the processor's caches with the rest of the machine: fewer runs let one unlucky run decide.
void RigheDiUnOrdinamento(TabellaBanco& tabella, const std::string& lavoro,
                          const std::function<void(int, Ingresso)>& prepara, const std::function<void()>& ordina) {
    for (auto [ingresso, nome] : Ingressi) {
        Punti p{DimensioniBanco, {}};
        for (int n : DimensioniBanco)
            p.ms.push_back(MiglioreDi(
                5, [&, n, ingresso = ingresso] { prepara(n, ingresso); }, ordina));
        tabella.Riga(lavoro + ", " + nome, p, 30);
    }
}

} // namespace

int main() {
    MessaggiMuti muti;
    CaricaTestiPredefiniti();
    TestiLabel = TestiLabelPredefiniti;
    TestiMsg = TestiMsgPredefiniti;
    Lista().ListaAperta = true;
    Lista().ListaCorrente = VIS_CANALI;

    TabellaBanco tabella("Sort and add services: n channels on 820 transponders, n transponders, 64 satellites");
    for (auto [modo, nome] :
         {std::pair<std::int16_t, const char*>{ORD_CH_NOME, "name"}, {ORD_CH_SAT_FREQ_SID, "sat-freq-SID"}}) {
        RigheDiUnOrdinamento(
            tabella, std::string("sort channels by ") + nome,
            [modo = modo](int n, Ingresso i) { ListaDiCanali(n, i, modo); }, [modo = modo] { OrdinaCanali(modo); });
    }
    RigheDiUnOrdinamento(
        tabella, "sort n transponders by frequency", [](int n, Ingresso i) { ListaDiTransponder(n, i, ORD_TP_FREQ); },
        [] { OrdinaTransponder(ORD_TP_FREQ); });
    RigheDiUnOrdinamento(
        tabella, "sort 64 satellites by position", [](int n, Ingresso i) { ListaDiSatelliti(n, i, ORD_SAT_GRADI); },
        [] { OrdinaSatelliti(ORD_SAT_GRADI); });
    RigheDiUnOrdinamento(
        tabella, "sort a group of n entries by name", [](int n, Ingresso i) { GruppoDiCanali(n, i, ORD_PRE_NOME); },
        [] { OrdinaCanaliPreferito(ORD_PRE_NOME); });

    Punti vuota{DimensioniBanco, {}}, unione{DimensioniBanco, {}};
    int letti = 0;
    for (int n : DimensioniBanco) {
        auto sorgente = CreaSorgente(n);
        ControllaCanaliDoppi = true;
        auto svuota = [] {
            SvuotaLista();
            ServiziVista().RiempiListaSatelliti();
        };
        vuota.ms.push_back(MiglioreDi(5, svuota, [&] { Importa(sorgente); }));
        unione.ms.push_back(MiglioreDi(
            5,
            [&] {
                svuota();
                Importa(sorgente);
                Lista().ModalitaUnione = true;
            },
            [&] { Importa(sorgente); }));
        letti = Lista().NumCanali();
    }
    tabella.Riga("find-or-add every channel into an empty list", vuota, 100);
    tabella.Riga("find-or-add the same again, merging (" + std::to_string(letti) + " channels kept)", unione, 100);
    return 0;
}
