// Writes of every kind a table offers, drawn at random, on a table of providers that keeps between a few records and
// a few blocks of them: for what follows a table's writes (an index, the records a span keeps) to be checked against
// the table itself after any run of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "model/Record.h"
#include "model/TabellaRecord.h"

class ScrittureCasuali {
public:
    using Tabella = TabellaRecord<DatiProvider>;

    // Few keys, so that many records share one, and a record written may well be written as it was.
    static constexpr int NumChiavi = 6;

    static DatiProvider Voce(int chiave) {
        DatiProvider p;
        p.IdProvider = static_cast<std::int16_t>(chiave);
        return p;
    }

    explicit ScrittureCasuali(unsigned seme) : caso_(seme) {}

    int Fino(int n) { return std::uniform_int_distribution<int>(0, n - 1)(caso_); }
    std::size_t Riga(const Tabella& t) { return static_cast<std::size_t>(Fino(static_cast<int>(t.size()))); }

    void UnaQualsiasi(Tabella& t) {
        if (t.empty() || t.size() > 3 * RecordPerBlocco) return Riempi(t);
        switch (Fino(9)) {
        case 0:
        case 1:
            t.Scrivi(Riga(t)) = Voce(Fino(NumChiavi));
            break;
        case 2:
            t.Scrivi(Riga(t)).Nome = "stessa chiave";
            break;
        case 3:
            t.insert(t.cbegin() + static_cast<std::ptrdiff_t>(Riga(t)), static_cast<std::size_t>(1 + Fino(3)),
                     Voce(Fino(NumChiavi)));
            break;
        case 4: {
            const std::size_t da = Riga(t);
            t.erase(t.cbegin() + static_cast<std::ptrdiff_t>(da),
                    t.cbegin() + static_cast<std::ptrdiff_t>(da + 1 + Riga(t) % (t.size() - da)));
            break;
        }
        case 5:
            t.push_back(Voce(Fino(NumChiavi)));
            break;
        case 6:
            t.resize(Riga(t) + static_cast<std::size_t>(Fino(2 * RecordPerBlocco)));
            break;
        case 7: {
            auto coda = t.ScriviDa(Riga(t));
            std::reverse(coda.begin(), coda.end());
            break;
        }
        default:
            t.TogliPosizioni([this](std::size_t) { return Fino(5) == 0; });
            break;
        }
    }

    // A table replaced whole.
    void Riempi(Tabella& t) {
        std::vector<DatiProvider> nuove;
        for (int n = Fino(2 * RecordPerBlocco) + 1; n > 0; --n)
            nuove.push_back(Voce(Fino(NumChiavi)));
        t = std::move(nuove);
    }

private:
    std::mt19937 caso_;
};
