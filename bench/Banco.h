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

#include "model/Lingua.h"
#include "platform/finestre/Messaggi.h"
#include "platform/programma/MemoriaTrattenuta.h"

// Every benchmark keeps freed memory for reuse as the program does from its start.
inline const bool MemoriaComeIlProgramma = (TrattieniMemoriaLiberata(), true);

// With VESTRELLE_BANCO_BREVE=1 every work runs once at the smallest of its sizes: a quick check, as the tests run
// it, that each benchmark still does the work it times.
inline bool ProvaBreve() {
    static const bool breve = [] {
        const char* v = std::getenv("VESTRELLE_BANCO_BREVE");
        return v && std::strcmp(v, "1") == 0;
    }();
    return breve;
}

// The list sizes every work is timed at: three doublings up to the model's limit.
inline const std::vector<int> DimensioniBanco =
    ProvaBreve() ? std::vector<int>{4096} : std::vector<int>{4096, 8192, 16384, 32767};

// No work may grow faster than this per doubling of the list.
constexpr double CrescitaMassima = 2.3;

// How many times a work is timed for its best figure: once in a quick check.
inline int Volte(int volte) {
    return ProvaBreve() ? 1 : volte;
}

// The last message a command showed: what a failed work's row tells of why it failed.
inline std::string& UltimoMessaggio() {
    static std::string testo;
    return testo;
}

// A work that failed (an export refused, an import that read nothing, a transfer broken off) gives no figure worth
// reading: its row says FAILED and the benchmark ends with a failure.
inline int& LavoriFalliti() {
    static int falliti = 0;
    return falliti;
}

// Notes whether a work did what it was timed for; returns riuscito.
inline bool Riuscito(bool riuscito) {
    if (!riuscito) ++LavoriFalliti();
    return riuscito;
}

// A benchmark in which any work failed ends with a failure, whatever its main returns: the tests that run every
// benchmark, and the scripts, see it.
inline const bool FallisceSeUnLavoroFallisce =
    (std::atexit([] {
         if (LavoriFalliti() == 0) return;
         std::printf("FAILED: %d work(s) did not do what they time\n", LavoriFalliti());
         std::fflush(stdout);
         std::_Exit(EXIT_FAILURE);
     }),
     true);

// Every message a command shows is built from the program's own texts, as in the program, and answered with its
// default button; a benchmark prints only its table.
class MessaggiMuti : public IMessaggi {
public:
    MessaggiMuti() {
        CaricaTestiPredefiniti();
        TestiLabel = TestiLabelPredefiniti;
        TestiMsg = TestiMsgPredefiniti;
        ImpostaMessaggi(this);
    }
    ~MessaggiMuti() override { ImpostaMessaggi(nullptr); }
    MessaggiMuti(const MessaggiMuti&) = delete;
    MessaggiMuti& operator=(const MessaggiMuti&) = delete;
    void Beep() override {}
    Risposta Mostra(const std::string& testo, TipoMessaggio, PulsantiMessaggio, Risposta predefinita,
                    const std::string&) override {
        UltimoMessaggio() = testo;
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

// Milliseconds by the wall clock, whatever the benchmarks' clock: what a user waits, the waits on other processes and
// the time the machine gave to other work included.
inline double OrologioMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds on the benchmarks' clock.
inline double AdessoMs() {
    if (TempoProcessore()) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    return OrologioMs();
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
    for (int i = 0; i < Volte(volte); ++i) {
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
    if (ProvaBreve()) return {limite / 8};
    return {limite / 8, limite / 4, limite / 2, limite};
}

// The table: a header, then one line per work as it is timed.
class TabellaBanco {
public:
    explicit TabellaBanco(const std::string& titolo) {
        std::printf("%s%s%s\n", titolo.c_str(), TempoProcessore() ? " [processor time]" : "",
                    ProvaBreve() ? " [quick check: one run at the smallest size]" : "");
        std::printf("%-58s %9s %9s %9s %9s  %-19s %-10s %s\n", "work (ms)", "4,096", "8,192", "16,384", "32,767",
                    "growth per doubling", "goal", "verdict");
    }

    // obiettivoMs: the goal at the largest size, 0 for none; riuscito: whether every timed run did its work.
    void Riga(std::string lavoro, const Punti& p, double obiettivoMs, bool riuscito = true) {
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
        const std::string verdetto =
            Verdetto(riuscito, obiettivoMs > 0 && ultimo >= obiettivoMs, peggiore > CrescitaMassima);
        std::printf("  %-19s %-10s %s\n", crescite.c_str(), obiettivo.c_str(), verdetto.c_str());
        PercheFallito(riuscito);
    }

    // A work timed at one size only (a format's fixed size).
    void RigaSingola(const std::string& lavoro, double ms, double obiettivoMs, bool riuscito = true) {
        const std::string obiettivo = obiettivoMs > 0 ? "< " + Numero(obiettivoMs) : "-";
        std::printf("%-58s %9s %9s %9s %9s  %-19s %-10s %s\n", lavoro.c_str(), "", "", "", Numero(ms).c_str(), "",
                    obiettivo.c_str(), Verdetto(riuscito, obiettivoMs > 0 && ms >= obiettivoMs, false).c_str());
        PercheFallito(riuscito);
    }

    // Times below a few hundredths of a millisecond are timer noise: their growth is not told apart from linear.
    static double Crescita(int n1, double ms1, int n2, double ms2) {
        constexpr double Rumore = 0.05;
        if (ms2 < Rumore) return 2.0;
        const double passi = std::log2(static_cast<double>(n2) / static_cast<double>(n1));
        return std::pow(std::max(ms2, Rumore) / std::max(ms1, Rumore), 1.0 / passi);
    }

private:
    // A failed work has no figure to judge; every other verdict lists what falls short, or says ok.
    static std::string Verdetto(bool riuscito, bool oltreObiettivo, bool cresceTroppo) {
        if (!Riuscito(riuscito)) return "FAILED";
        std::string verdetto;
        if (oltreObiettivo) verdetto += "over goal";
        if (cresceTroppo) verdetto += std::string(verdetto.empty() ? "" : ", ") + "grows too fast";
        return verdetto.empty() ? "ok" : verdetto;
    }

    // Under a failed work's row, the message its command showed last, which often says why.
    static void PercheFallito(bool riuscito) {
        if (!riuscito && !UltimoMessaggio().empty()) std::printf("    last message: %s\n", UltimoMessaggio().c_str());
        std::fflush(stdout);
    }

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
