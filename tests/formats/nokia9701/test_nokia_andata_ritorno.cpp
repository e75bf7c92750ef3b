/*
 * Builds a rich list, writes it to a Nokia file, reads it back and compares what the format can
 * carry of each channel. Portati serves both sides: before the export it predicts what the file
 * will hold, and after the import it takes the model as it stands. The prediction therefore has to
 * be taken before the import replaces the list.
 */
#include <gtest/gtest.h>
#include <utility>

#include <map>

#include "formatcore/ElementiTralasciati.h"
#include "formats/nokia9701/ListaNokia9701.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

class AndataRitornoNokia : public ModelloPulito {};

// What the format carries of a channel and its transponder.
struct Portato {
    std::int16_t sid, video, audio, teletext, pcr, pmt;
    bool radio, codificato;
    std::int16_t frequenza, symbolRate, tid, nid;
    int orizzontale, fec;
    std::string satellite;
    bool operator==(const Portato&) const = default;
};

// Keyed by channel name, so two channels of one name would collapse into a single entry and escape
// the comparison. With scritti true, terrestrial channels are left out and the satellite gets the
// name the reader will give it; with false, the name comes from the satellite table.
std::map<std::string, Portato> Portati(bool scritti) {
    const auto& m = Lista();
    std::map<std::string, Portato> p;
    for (const auto& ch : m.TabCanali) {
        const auto& tp = m.TabTransponder[ch.IndiceTransponder];
        if (scritti && tp.Terrestre()) continue; // the file tunes satellites only
        const bool radio = (ch.Flag & FlagRadio) != 0;
        // The writer's FEC: 3/4 for every rate it cannot name; its antenna input: the DiSEqC 1.0 port.
        const int fec = tp.PolModFec >> 4;
        std::string sat;
        if (!scritti)
            sat = m.TabSatelliti[tp.IndiceSatellite].Nome;
        else if (m.TabLNB[tp.IndiceSatellite].Switch == 0)
            sat = "Sat 1";
        else
            sat = "Sat " + std::to_string(m.TabLNB[tp.IndiceSatellite].SwitchPort + 1);
        // A radio's video PID counts as 0 and the flag bits of the first audio PID are masked off,
        // because the writer puts neither in the file.
        p[ch.Nome] = {ch.SID,
                      ch.NumVPid && !radio ? ch.VPid[0] : std::int16_t{0},
                      ch.NumAPid ? static_cast<std::int16_t>(ch.APid[0] & MascheraPid) : std::int16_t{0},
                      ch.NumTPid ? ch.TPid[0] : std::int16_t{0},
                      ch.PCR,
                      ch.PMT,
                      radio,
                      (ch.Flag & FlagCodificato) != 0,
                      tp.Frequenza,
                      tp.SymbolRate,
                      tp.TID,
                      tp.NID,
                      tp.Polarizzazione() & 1,
                      fec == 1 || fec == 2 || fec == 4 || fec == 5 ? fec : 3,
                      sat};
    }
    return p;
}

} // namespace

TEST_F(AndataRitornoNokia, UnaListaRiccaTornaComeIlFormatoLaPorta) {
    CostruisciListaRicca();
    const auto attesi = Portati(true);
    const std::string path = CartellaTemporanea() + "/ricca.xch";
    ASSERT_TRUE(EsportaListaNokia9701(path, false));
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaNokia9701(path));
    EXPECT_EQ(Portati(false), attesi);
    // TV channels first, then radio, each in list order.
    EXPECT_EQ(m().TabCanali[0].Nome, "Sky Uno");
    EXPECT_EQ(m().TabCanali[m().NumCanali() - 1].Nome, "Rai Radio 1");
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The message on show is UTF-8, so the text built in code page 1252 is converted before the
    // two are compared.
    EXPECT_EQ(
        messaggi.mostrati[0].testo,
        Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1, .canali = 1, .gruppi = 3, .voci = 5, .posizioni = 3})));
}
