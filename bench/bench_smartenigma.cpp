// Smart Enigma export and import at the format's limits: 6,100 channels on 4,000 transponders of 64 satellites,
// with providers, audio tracks and favourites. Target: each under 50 ms. Run by hand: build/bin/bench_smartenigma
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "formats/smartenigma/ListaSmartEnigma.h"
#include "model/Modello.h"

namespace {

// The best of five runs of misura, each after prepara.
double Millisecondi(const std::function<void()>& prepara, const std::function<void()>& misura) {
    double migliore = 1e9;
    for (int i = 0; i < 5; ++i) {
        prepara();
        const auto t0 = std::chrono::steady_clock::now();
        misura();
        migliore = std::min(migliore,
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return migliore;
}

void ListaAlLimite() {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(50 * s + 10);
    }
    for (int t = 0; t < 4000; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t / 2);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>(0x30 | (t & 1));
        tp.IndiceSatellite = static_cast<Byte>(t % NumSlotSatelliti);
        m.TabTransponder.push_back(tp);
    }
    for (int p = 0; p < 10; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, "Provider " + std::to_string(p));
        m.TabProvider.push_back(pr);
    }
    for (int c = 0; c < 6100; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {100};
        ch.NumAPid = 2;
        ch.APid = {101, 102};
        ch.LinguaAPid = {0, 9};
        ch.IndiceTransponder = static_cast<std::int16_t>(c % 4000);
        ch.IndiceProvider = static_cast<std::int16_t>(c % 10);
        ch.Flag = c % 7 == 0 ? FlagRadio : 0;
        ch.IdCanale = static_cast<std::int16_t>(c);
        m.TabCanali.push_back(ch);
    }
    for (int g = 0; g < 8; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int c = g; c < 6100 && p.NumVoci < 300; c += 17) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(static_cast<std::int16_t>(c));
            ++p.NumVoci;
        }
        m.TabPreferiti.push_back(p);
    }
}

} // namespace

int main() {
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_smartenigma_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.sdx";
    ListaAlLimite();
    const double esporta = Millisecondi([] {}, [&] { EsportaListaSmartEnigmaDa(file, false, cartella); });
    const double importa = Millisecondi([] { SvuotaLista(); }, [&] { ImportaListaSmartEnigma(file); });
    std::printf("Smart Enigma, 6100 channels: export %7.1f ms, import %7.1f ms (%d channels read)\n", esporta, importa,
                Lista().NumCanali());
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
