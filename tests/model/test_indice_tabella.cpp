// An index that follows its table's writes answers, after any run of writes, as an index built anew from the table:
// rows rewritten with another key or the same, records put in or taken out before indexed rows, a table replaced,
// and a span of writes put back as it stood, asked between the writes or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "model/IndiceTabella.h"
#include "model/OriginaliTabella.h"
#include "model/Record.h"
#include "model/TabellaRecord.h"
#include "support/ScrittureCasuali.h"

namespace {

using Tabella = TabellaRecord<DatiProvider>;

// Once set, the key read that brings it to 0 finds memory run out.
int lettureFinoAMemoriaEsaurita = 0;

int Chiave(const DatiProvider& p) {
    if (lettureFinoAMemoriaEsaurita > 0 && --lettureFinoAMemoriaEsaurita == 0) throw std::bad_alloc();
    return p.IdProvider;
}

// Each key with its first row, as a reading of the whole table finds it.
std::map<int, std::int16_t> PrimeRigheDellaTabella(const Tabella& t) {
    std::map<int, std::int16_t> prime;
    for (std::size_t r = 0; r < t.size(); ++r)
        prime.try_emplace(Chiave(t[r]), static_cast<std::int16_t>(r));
    return prime;
}

template <class Mappa> std::map<int, std::int16_t> PrimeRigheDellIndice(const Mappa& indice) {
    std::map<int, std::int16_t> prime;
    for (const auto& [chiave, righe] : indice)
        prime.emplace(chiave, righe.Prima());
    return prime;
}

// memoriaEsaurita: now and then a key read on the way finds memory run out, in a question or in a write.
template <class Righe> void SegueLaTabella(unsigned seme, bool memoriaEsaurita = false) {
    SCOPED_TRACE("seme " + std::to_string(seme));
    Tabella t;
    IndiceTabella<DatiProvider, int, Righe> indice(t, Chiave);
    ScrittureCasuali scritture(seme);
    scritture.Riempi(t);
    int domande = 0;
    auto chiedi = [&] {
        ++domande;
        if (memoriaEsaurita && scritture.Fino(2) == 0) {
            lettureFinoAMemoriaEsaurita = 1 + scritture.Fino(4 * RecordPerBlocco);
            try {
                indice.Aggiornato();
            } catch (const std::bad_alloc&) {
            }
        }
        lettureFinoAMemoriaEsaurita = 0;
        ASSERT_EQ(PrimeRigheDellIndice(indice.Aggiornato()), PrimeRigheDellaTabella(t)) << "domanda " << domande;
    };
    for (int passo = 0; passo < 3000 && !::testing::Test::HasFatalFailure(); ++passo) {
        if (memoriaEsaurita && scritture.Fino(4) == 0) lettureFinoAMemoriaEsaurita = 1 + scritture.Fino(8);
        // Now and then a span of writes is put back, as a change that failed is: the index may be asked within it.
        if (scritture.Fino(8) == 0) {
            OriginaliTabella<DatiProvider> prima(t);
            for (int n = scritture.Fino(6); n > 0; --n) {
                scritture.UnaQualsiasi(t);
                if (scritture.Fino(2) == 0) chiedi();
            }
            prima.Ripristina();
        } else {
            scritture.UnaQualsiasi(t);
        }
        if (scritture.Fino(3) == 0) chiedi();
    }
    lettureFinoAMemoriaEsaurita = 0;
}

} // namespace

TEST(IndiceTabella, LaPrimaRigaDiOgniChiaveSegueOgniScrittura) {
    for (unsigned seme = 1; seme <= 20; ++seme)
        SegueLaTabella<PrimaRiga>(seme);
}

TEST(IndiceTabella, TutteLeRigheDiOgniChiaveSeguonoOgniScrittura) {
    for (unsigned seme = 1; seme <= 20; ++seme)
        SegueLaTabella<TutteLeRighe>(seme);
}

// Memory that runs out while the index mends itself, at a question or at a write, leaves it empty, to be built
// again, never half mended; the write goes on.
TEST(IndiceTabella, LaMemoriaEsauritaLasciaLIndiceVuotoMaiAMeta) {
    for (unsigned seme = 1; seme <= 10; ++seme) {
        SegueLaTabella<PrimaRiga>(seme, true);
        SegueLaTabella<TutteLeRighe>(seme, true);
    }
}

// An index ends in the order of a stack with the table's other watchers: a span kept while it lives goes on seeing
// the writes, and the index leaves the table to the watcher it found.
TEST(IndiceTabella, LasciaLaTabellaAChiLaOsservavaPrima) {
    Tabella t{ScrittureCasuali::Voce(1), ScrittureCasuali::Voce(2)};
    {
        OriginaliTabella<DatiProvider> esterna(t);
        {
            IndiceTabella<DatiProvider, int, PrimaRiga> indice(t, Chiave);
            ASSERT_EQ(indice.Aggiornato().at(2).Prima(), 1);
            t.Scrivi(1) = ScrittureCasuali::Voce(3);
            EXPECT_EQ(indice.Aggiornato().count(2), 0u);
            EXPECT_EQ(indice.Aggiornato().at(3).Prima(), 1);
        }
        EXPECT_EQ(t.Osservatore(), &esterna);
        esterna.Ripristina();
    }
    EXPECT_EQ(t.Osservatore(), nullptr);
    EXPECT_EQ(Chiave(t[1]), 2);
}
