// What the benchmarks of the receivers' formats share: a list at a format's limits and the timing of a step.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "model/Modello.h"

// The best of five runs of misura, each after prepara.
inline double Millisecondi(const std::function<void()>& prepara, const std::function<void()>& misura) {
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

// 64 named satellites, transponder transponders spread over them, ten providers, canali channels (one in seven a
// radio channel) and eight groups of at most vociPerGruppo entries.
inline void ListaAlLimite(int transponder, int canali, int vociPerGruppo) {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(50 * s + 10);
    }
    for (int t = 0; t < transponder; ++t) {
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
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {100};
        ch.NumAPid = 2;
        ch.APid = {101, 102};
        ch.LinguaAPid = {0, 9};
        ch.IndiceTransponder = static_cast<std::int16_t>(c % transponder);
        ch.IndiceProvider = static_cast<std::int16_t>(c % 10);
        ch.Flag = c % 7 == 0 ? FlagRadio : 0;
        ch.IdCanale = static_cast<std::int16_t>(c);
        m.TabCanali.push_back(ch);
    }
    for (int g = 0; g < 8; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int c = g; c < canali && p.NumVoci < vociPerGruppo; c += 17) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(static_cast<std::int16_t>(c));
            ++p.NumVoci;
        }
        m.TabPreferiti.push_back(p);
    }
}
