// A full DLT-6 image: 64 satellites and the pseudo-satellite, 3500 transponders (with the 60-entry plan behind
// them), 4200 TV and 1396 radio channels, each channel in some of the 16 favourite groups. Prints the time of
// one save (build and atomic write) and of one open into an emptied list (read, check and insert), as the best
// and the median of several runs. Target: under 20 ms each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "native_wcxt_ndp/DLT6Lista.h"

namespace {

using Orologio = std::chrono::steady_clock;

void CostruisciLista() {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < 64; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 50 + 10);
    }
    for (int t = 0; t < 3500; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t % 2000);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>((t % 2) | 0x30);
        tp.IndiceSatellite = static_cast<Byte>(t % 64);
        tp.IdSatellite = static_cast<std::int16_t>(t % 64);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int c = 0; c < 4200 + 1396; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {static_cast<std::int16_t>(100 + c % 1000)};
        ch.TipoVPid = {2};
        ch.NumAPid = 2;
        ch.APid = {200, 201};
        ch.LinguaAPid = {9, 0};
        ch.NumTPid = 1;
        ch.TPid = {300};
        ch.TipoTPid = {1};
        ch.Flag = c >= 4200 ? FlagRadio : 0;
        ch.IndiceTransponder = static_cast<std::int16_t>(c % 3500);
        ch.IdTransponder = ch.IndiceTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < 16; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int c = g; c < m.NumCanali(); c += 3) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(static_cast<std::int16_t>(c));
        }
        p.NumVoci = static_cast<std::int16_t>(p.IndiciCanali.size());
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
}

template <class F> void Misura(const char* nome, int volte, F f) {
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        auto t0 = Orologio::now();
        bool ok = f();
        ms.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
        if (!ok) {
            std::printf("%s: failed\n", nome);
            return;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-6s best %.2f ms, median %.2f ms over %d runs (target < 20 ms)\n", nome, ms.front(),
                ms[ms.size() / 2], volte);
}

} // namespace

int main() {
    auto cartella = std::filesystem::temp_directory_path() / "bench_wcxt";
    std::filesystem::create_directories(cartella);
    std::string path = (cartella / "full.bin").string();

    CostruisciLista();
    Misura("save", 20, [&] { return SalvaListaDLT6(path, false); });
    std::printf("image: %ju bytes\n", static_cast<std::uintmax_t>(std::filesystem::file_size(path)));

    Misura("open", 20, [&] {
        SvuotaLista();
        Lista().CanaleCorrente = 0;
        AzzeraUndo();
        return LeggiListaDLT6(path);
    });
    const auto& m = Lista();
    std::printf("opened: %d channels, %d transponders, %d satellites, %d groups\n", m.NumCanali(), m.NumTransponder(),
                ContaSatelliti(), m.NumPreferiti());
    std::filesystem::remove_all(cartella);
    return 0;
}
