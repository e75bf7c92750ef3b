// What every benchmark shares: a quiet run (messages answered with their default and never printed), the best of
// several timed runs, and one table that gives each work's time at four list sizes, its growth per doubling of the
// list and its goal, so that what falls short shows at a glance.
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/MemoriaTrattenuta.h"
#include "platform/Messaggi.h"

// Every benchmark keeps freed memory for reuse as the program does from its start.
inline const bool MemoriaComeIlProgramma = (TrattieniMemoriaLiberata(), true);

// The list sizes every work is timed at: three doublings up to the model's limit.
inline const std::vector<int> DimensioniBanco = {4096, 8192, 16384, 32767};

// No work may grow faster than this per doubling of the list.
constexpr double CrescitaMassima = 2.3;

// Every message a command shows is answered with its default button; a benchmark prints only its table.
class MessaggiMuti : public IMessaggi {
public:
    MessaggiMuti() { ImpostaMessaggi(this); }
    ~MessaggiMuti() override { ImpostaMessaggi(nullptr); }
    MessaggiMuti(const MessaggiMuti&) = delete;
    MessaggiMuti& operator=(const MessaggiMuti&) = delete;
    void Beep() override {}
    Risposta Mostra(const std::string&, TipoMessaggio, PulsantiMessaggio, Risposta predefinita,
                    const std::string&) override {
        return predefinita;
    }
};

// The clock of every figure: the wall clock, or with VESTRELLE_BANCO_CPU=1 the processor time of the thread, which
// on a machine busy with other work leaves out the time the benchmark waited for a processor.
inline bool TempoProcessore() {
    static const bool cpu = [] {
        const char* v = std::getenv("VESTRELLE_BANCO_CPU");
        return v && std::strcmp(v, "1") == 0;
    }();
    return cpu;
}

// Milliseconds on the benchmarks' clock.
inline double AdessoMs() {
    if (TempoProcessore()) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The time of one run of f.
inline double DurataMs(const std::function<void()>& f) {
    const double t0 = AdessoMs();
    f();
    return AdessoMs() - t0;
}

// The best of volte runs of misura, each after prepara (not timed).
inline double MiglioreDi(int volte, const std::function<void()>& prepara, const std::function<void()>& misura) {
    double migliore = 1e9;
    for (int i = 0; i < volte; ++i) {
        prepara();
        migliore = std::min(migliore, DurataMs(misura));
    }
    return migliore;
}

// One work's times: the list sizes and the milliseconds at each.
struct Punti {
    std::vector<int> dimensioni;
    std::vector<double> ms;
};

// Times misura(n) at every size of dimensioni.
inline Punti MisuraCrescita(const std::vector<int>& dimensioni, const std::function<double(int)>& misura) {
    Punti p{dimensioni, {}};
    for (int n : dimensioni)
        p.ms.push_back(misura(n));
    return p;
}

// The sizes of a format that holds fewer channels than the model: four sizes, each half the next, up to its limit.
inline std::vector<int> DimensioniFinoA(int limite) {
    if (limite >= DimensioniBanco.back()) return DimensioniBanco;
    return {limite / 8, limite / 4, limite / 2, limite};
}

// The table: a header, then one line per work as it is timed.
class TabellaBanco {
public:
    explicit TabellaBanco(const std::string& titolo) {
        std::printf("%s%s\n", titolo.c_str(), TempoProcessore() ? " [processor time]" : "");
        std::printf("%-58s %9s %9s %9s %9s  %-19s %-10s %s\n", "work (ms)", "4,096", "8,192", "16,384", "32,767",
                    "growth per doubling", "goal", "verdict");
    }

    // obiettivoMs: the goal at the largest size, 0 for none.
    void Riga(std::string lavoro, const Punti& p, double obiettivoMs) {
        if (p.dimensioni != DimensioniBanco) lavoro += " [" + Dimensioni(p.dimensioni) + "]";
        std::printf("%-58s", lavoro.c_str());
        for (double ms : p.ms)
            std::printf(" %9s", Numero(ms).c_str());
        for (std::size_t k = p.ms.size(); k < 4; ++k)
            std::printf(" %9s", "-");
        double peggiore = 0;
        std::string crescite;
        for (std::size_t k = 1; k < p.ms.size(); ++k) {
            const double c = Crescita(p.dimensioni[k - 1], p.ms[k - 1], p.dimensioni[k], p.ms[k]);
            peggiore = std::max(peggiore, c);
            char testo[16];
            std::snprintf(testo, sizeof testo, "%s%.1f", crescite.empty() ? "" : " ", c);
            crescite += testo;
        }
        const double ultimo = p.ms.empty() ? 0 : p.ms.back();
        const std::string obiettivo = obiettivoMs > 0 ? "< " + Numero(obiettivoMs) : "-";
        std::string verdetto;
        if (obiettivoMs > 0 && ultimo >= obiettivoMs) verdetto += "over goal";
        if (peggiore > CrescitaMassima) verdetto += std::string(verdetto.empty() ? "" : ", ") + "grows too fast";
        std::printf("  %-19s %-10s %s\n", crescite.c_str(), obiettivo.c_str(),
                    verdetto.empty() ? "ok" : verdetto.c_str());
        std::fflush(stdout);
    }

    // A work timed at one size only (a format's fixed size).
    void RigaSingola(const std::string& lavoro, double ms, double obiettivoMs) {
        const std::string obiettivo = obiettivoMs > 0 ? "< " + Numero(obiettivoMs) : "-";
        std::printf("%-58s %9s %9s %9s %9s  %-19s %-10s %s\n", lavoro.c_str(), "", "", "", Numero(ms).c_str(), "",
                    obiettivo.c_str(), obiettivoMs > 0 && ms >= obiettivoMs ? "over goal" : "ok");
        std::fflush(stdout);
    }

    // Times below a few hundredths of a millisecond are timer noise: their growth is not told apart from linear.
    static double Crescita(int n1, double ms1, int n2, double ms2) {
        constexpr double Rumore = 0.05;
        if (ms2 < Rumore) return 2.0;
        const double passi = std::log2(static_cast<double>(n2) / static_cast<double>(n1));
        return std::pow(std::max(ms2, Rumore) / std::max(ms1, Rumore), 1.0 / passi);
    }

private:
    static std::string Numero(double ms) {
        char testo[32];
        std::snprintf(testo, sizeof testo, ms < 1 ? "%.3f" : ms < 100 ? "%.2f" : "%.1f", ms);
        return testo;
    }
    static std::string Dimensioni(const std::vector<int>& d) {
        std::string s;
        for (int n : d)
            s += (s.empty() ? "" : "/") + std::to_string(n);
        return s;
    }
};
