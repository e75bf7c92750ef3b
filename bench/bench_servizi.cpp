// Times of sorting a channel table and of placing the channels of a list through the add services, into an empty
// list and again into the same list while merging (duplicate channels looked for, as the setting allows), at four
// list sizes.
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Banco.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Ordinamento.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/Messaggi.h"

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

void ListaDiCanali(int n) {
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
        ImpostaNome(ch, NomeCasuale(g));
        ch.SID = static_cast<std::int16_t>(g());
        ch.IndiceTransponder = static_cast<std::int16_t>(g() % 820);
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    ServiziVista().RiempiListaCanali();
    ServiziVista().RiempiListaTransponder();
}

} // namespace

int main() {
    MessaggiMuti muti;
    CaricaTestiPredefiniti();
    TestiLabel = TestiLabelPredefiniti;
    TestiMsg = TestiMsgPredefiniti;
    Lista().ListaAperta = true;
    Lista().ListaCorrente = VIS_CANALI;

    TabellaBanco tabella("Sort and add services: n channels on 820 transponders");
    for (auto [modo, nome] : {std::pair<std::int16_t, const char*>{ORD_CH_NOME, "name"},
                              {ORD_CH_SAT_FREQ_SID, "satellite-frequency-SID"}}) {
        Punti p{DimensioniBanco, {}};
        for (int n : DimensioniBanco)
            p.ms.push_back(MiglioreDi(
                3, [n] { ListaDiCanali(n); }, [modo] { OrdinaCanali(modo); }));
        tabella.Riga(std::string("sort the channels by ") + nome, p, 30);
    }

    Punti vuota{DimensioniBanco, {}}, unione{DimensioniBanco, {}};
    int letti = 0;
    for (int n : DimensioniBanco) {
        auto sorgente = CreaSorgente(n);
        ControllaCanaliDoppi = true;
        auto svuota = [] {
            SvuotaLista();
            ServiziVista().RiempiListaSatelliti();
        };
        vuota.ms.push_back(MiglioreDi(3, svuota, [&] { Importa(sorgente); }));
        unione.ms.push_back(MiglioreDi(
            3,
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
