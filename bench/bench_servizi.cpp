// Times of sorting a full channel table and of placing the channels of a large list through the add services,
// into an empty list and again into the same list while merging.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Ordinamento.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/Messaggi.h"

namespace {

using Orologio = std::chrono::steady_clock;

double Millisecondi(Orologio::time_point inizio) {
    return std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
}

class SenzaMessaggi : public IMessaggi {
public:
    void Beep() override {}
    Risposta Mostra(const std::string&, TipoMessaggio, PulsantiMessaggio, Risposta predefinita,
                    const std::string&) override {
        return predefinita;
    }
};

std::string NomeCasuale(std::mt19937& g) {
    static const char* parole[] = {"Rai", "Sky", "Canal", "Sport", "News", "Cinema", "Music", "Kids", "TV", "HD"};
    return std::string(parole[g() % 10]) + " " + std::to_string(g() % 1000);
}

struct Sorgente {
    std::vector<DatiTransponder> transponder;
    std::vector<DatiSatellite> satelliti;
    std::vector<std::vector<DatiCanale>> canali; // per transponder
};

// 820 transponders on 20 satellites, 13,600 channels among them.
Sorgente CreaSorgente() {
    std::mt19937 g(42);
    Sorgente s;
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
        int quanti = 13600 / 820 + (t < 13600 % 820 ? 1 : 0);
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

// As a reader places its records: the satellites, then each transponder followed by its channels.
void Importa(const Sorgente& s) {
    auto& m = Lista();
    auto& v = ServiziVista();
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
        for (auto ch : s.canali[t]) {
            if (TrovaCanaleDoppio(ch, indiceTp, slotTp) >= 0) continue;
            ch.IdCanale = m.NuovoIdCanale();
            m.AggiungiCanale(ch);
            v.AggiungiRiga(Vista::Canali);
        }
    }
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
    SenzaMessaggi messaggi;
    ImpostaMessaggi(&messaggi);
    CaricaTestiPredefiniti();
    TestiLabel = TestiLabelPredefiniti;
    TestiMsg = TestiMsgPredefiniti;
    Lista().ListaAperta = true;
    Lista().ListaCorrente = VIS_CANALI;

    for (auto [modo, nome] : {std::pair<std::int16_t, const char*>{ORD_CH_NOME, "name"},
                              {ORD_CH_SAT_FREQ_SID, "satellite-frequency-SID"}}) {
        ListaDiCanali(32767);
        auto inizio = Orologio::now();
        OrdinaCanali(modo);
        std::printf("sort 32,767 channels by %-24s %8.1f ms\n", nome, Millisecondi(inizio));
    }

    auto sorgente = CreaSorgente();
    ControllaCanaliDoppi = true;
    SvuotaLista();
    ServiziVista().RiempiListaSatelliti();
    auto inizio = Orologio::now();
    Importa(sorgente);
    std::printf("find-or-add 13,600 channels on 820 transponders, empty list: %8.1f ms (%d channels, %d tp)\n",
                Millisecondi(inizio), Lista().NumCanali(), Lista().NumTransponder());
    Lista().ModalitaUnione = true;
    inizio = Orologio::now();
    Importa(sorgente);
    std::printf("find-or-add the same again, merging:                        %8.1f ms (%d channels, %d tp)\n",
                Millisecondi(inizio), Lista().NumCanali(), Lista().NumTransponder());
    ImpostaMessaggi(nullptr);
    return 0;
}
