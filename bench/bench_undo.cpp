// Undo on a full list: building 32,767 channels, 32,767 transponders, 64 satellites and 255 groups, then 60
// changes of one channel each. Prints the time of one SalvaStatoUndo and one ApplicaUndo, and the heap that the
// history holds against one copy of the list.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/Modello.h"
#include "model/Undo.h"

namespace {

using Orologio = std::chrono::steady_clock;

std::size_t HeapInUso() {
    auto i = mallinfo2();
    return i.uordblks + i.hblkhd; // small blocks and the large ones that malloc maps apart
}

void CostruisciLista() {
    auto& m = Lista();
    for (int s = 0; s < 64; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 10 + 10);
    }
    for (int t = 0; t < 32767; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t % 2000);
        tp.SymbolRate = 27500;
        tp.IndiceSatellite = static_cast<Byte>(t % 64);
        tp.IdSatellite = static_cast<std::int16_t>(t % 64);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int c = 0; c < 32767; ++c) {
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
            p.IndiciCanali.push_back(static_cast<std::int16_t>((g * 100 + e) % 32767));
            p.IdCanali.push_back(p.IndiciCanali.back());
        }
        p.NumVoci = 100;
        m.AggiungiPreferito(p);
    }
}

double Ms(Orologio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main() {
    auto t0 = Orologio::now();
    std::size_t heapPrima = HeapInUso();
    CostruisciLista();
    std::size_t copiaLista = HeapInUso() - heapPrima;
    std::printf("list built in %.1f ms, one copy of the list: %.1f MB\n", Ms(Orologio::now() - t0),
                copiaLista / 1048576.0);

    Lista().ListaAperta = true;
    std::size_t heapPrimaStoria = HeapInUso();
    AzzeraUndo();
    SalvaStatoIniziale();
    std::printf("base level: %.1f MB\n", (HeapInUso() - heapPrimaStoria) / 1048576.0);

    std::vector<double> salva;
    for (int i = 0; i < 60; ++i) {
        Lista().TabCanali[(i * 541) % 32767].Nome = "Cambiato " + std::to_string(i);
        auto t = Orologio::now();
        SalvaStatoUndo();
        salva.push_back(Ms(Orologio::now() - t));
    }
    std::size_t storia = HeapInUso() - heapPrimaStoria;

    std::vector<double> annulla;
    for (int i = 0; i < 20 && LivelloUndo() > 0; ++i) {
        auto t = Orologio::now();
        ApplicaUndo();
        annulla.push_back(Ms(Orologio::now() - t));
    }
    std::vector<double> ripeti;
    for (int i = 0; i < 20 && LivelloUndo() != LivelloRedo(); ++i) {
        auto t = Orologio::now();
        ApplicaRedo();
        ripeti.push_back(Ms(Orologio::now() - t));
    }
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto massimo = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("SalvaStatoUndo: median %.3f ms, max %.3f ms (60 changes)\n", mediana(salva), massimo(salva));
    for (std::size_t i = 0; i < salva.size(); ++i)
        if (salva[i] > 2.0) std::printf("  change %zu took %.3f ms\n", i + 1, salva[i]);
    std::printf("ApplicaUndo:    median %.3f ms, max %.3f ms\n", mediana(annulla), massimo(annulla));
    std::printf("ApplicaRedo:    median %.3f ms, max %.3f ms\n", mediana(ripeti), massimo(ripeti));
    std::printf("history (levels 0..%d after halving): %.1f MB = %.2f x one copy of the list\n", LivelloRedo(),
                storia / 1048576.0, static_cast<double>(storia) / static_cast<double>(copiaLista));
    return 0;
}
