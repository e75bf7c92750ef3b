/*
 * Checks the text list of :SAT, :NET, :TRP and :CHN lines in both directions. The fixture's small
 * helpers fill the model and write or read a temporary file; the tests then compare the exact text
 * written or the tables filled. On reading, a line applies to those after it: a channel belongs to
 * the last transponder, and that one to the last satellite. An import is prepared with
 * PreparaImportazione first, where true reads into the present list and false starts from an empty
 * one. The last tests cover refused files, a full round trip and positions around the circle.
 */
#include <gtest/gtest.h>
#include <utility>

#include <clocale>

#include "formatcore/InserimentoDelComando.h"
#include "formats/lyngsat/ListaLyngsat.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

class Lyngsat : public ModelloPulito {
protected:
    bool Importa(const std::string& testo) { return ImportaListaLyngsat(ScriviTestoDiProva("lista.dat", testo)); }

    // solo limits the export to the channels selected in the view. A failed export is reported but
    // does not stop the test, so the comparison of the text still runs.
    std::string Esporta(bool solo = false) {
        const std::string path = CartellaTemporanea() + "/lista.dat";
        EXPECT_TRUE(EsportaListaLyngsatDAT(path, solo));
        return LeggiTestoDiProva(path);
    }

    void Satellite(int slot, const char* nome, std::int16_t gradi) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
    }

    void Transponder(std::int16_t freq, Byte sat, Byte polModFec) {
        DatiTransponder tp = TransponderDiProva(freq, sat, polModFec);
        // The values of -1 show how signed 16-bit fields are written: the TID becomes 65535, and
        // the symbol rate 65535 times ten, 655350.
        tp.TID = -1;
        tp.NID = 318;
        tp.SymbolRate = -1;
        m().AggiungiTransponder(tp);
    }

    void Canale(const char* nome, std::int16_t sid, std::int16_t tp, Byte flag = 0) {
        // tp is an index into the transponder table, so the order of the earlier Transponder calls
        // decides where a channel goes.
        DatiCanale ch = CanaleDiProva(nome, sid, tp);
        ch.Flag = flag;
        m().AggiungiCanale(ch);
    }
};

} // namespace

TEST_F(Lyngsat, RigheScritte) {
    Satellite(0, "Astra \"1\"", 1800);
    Satellite(1, "Ovest", 1801);
    Satellite(2, "Zero", 0);
    // One tenth short of the full circle: 3600 - 3599 = 1, written as 0.1 W.
    Satellite(3, "Quasi", 3599);
    Satellite(4, "Senza canali", 100);
    Transponder(11747, 0, 0x21);
    Transponder(12000, 1, 0x0C | 0x90); // DVB-S2, 9/10
    Transponder(12100, 2, 0x02);        // right circular, automatic FEC
    Transponder(12200, 3, 0x73);        // left circular, 3/5
    // This transponder has no channel, so neither it nor its satellite appears in the text. The
    // terrestrial one is left out although it has a channel.
    Transponder(12300, 4, 0x10);
    Transponder(500, SatelliteTerrestre, 0);
    Canale("Uno \"A\"", -1, 0);
    Canale("Radio", 2, 1, FlagRadio);
    Canale("Tre", 3, 2);
    Canale("Quattro", 4, 3);
    Canale("Terra", 5, 5);
    // Written in slot order, each satellite before its transponders.
    const std::string atteso = ":SAT \"Astra '1'\" 180.0 E\r\n"
                               ":NET \"Astra '1'\" 0\r\n"
                               ":TRP 65535 1174700 655350 318 H 0 2/3\r\n"
                               ":CHN \"Uno 'A'\" 65535 T\r\n"
                               ":SAT \"Ovest\" 179.9 W\r\n"
                               ":NET \"Ovest\" 0\r\n"
                               ":TRP 65535 1200000 655350 318 V 0 1/1\r\n"
                               ":CHN \"Radio\" 2 R\r\n"
                               ":SAT \"Zero\" 0.0 E\r\n"
                               ":NET \"Zero\" 0\r\n"
                               ":TRP 65535 1210000 655350 318 R 0 1/1\r\n"
                               ":CHN \"Tre\" 3 T\r\n"
                               ":SAT \"Quasi\" 0.1 W\r\n"
                               ":NET \"Quasi\" 0\r\n"
                               ":TRP 65535 1220000 655350 318 L 0 1/1\r\n"
                               ":CHN \"Quattro\" 4 T\r\n";
    EXPECT_EQ(Esporta(), atteso);
    // Whatever the locale's decimal separator.
    if (std::setlocale(LC_ALL, "it_IT.UTF-8")) {
        EXPECT_EQ(Esporta(), atteso);
        std::setlocale(LC_ALL, "C");
    }
    // Only the selected channels: their satellites and transponders alone.
    viste.SelezionaRiga(Vista::Canali, 2, true);
    EXPECT_EQ(Esporta(true), ":SAT \"Ovest\" 179.9 W\r\n:NET \"Ovest\" 0\r\n:TRP 65535 1200000 655350 318 V 0 1/1\r\n"
                             ":CHN \"Radio\" 2 R\r\n");
}

TEST_F(Lyngsat, ListaSenzaCanaliDaUnFileVuoto) {
    Satellite(0, "Astra", 192);
    Transponder(11747, 0, 0);
    EXPECT_EQ(Esporta(), "");
    Canale("Uno", 1, 0);
    // Exporting the selection with nothing selected gives an empty file, not the whole list, and
    // still counts as a success.
    EXPECT_EQ(Esporta(true), "");
    const std::string path = ScriviTestoDiProva("vecchia.dat", "vecchia");
    EXPECT_FALSE(EsportaListaLyngsatDAT(PercorsoNonScrivibile(), false));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(LeggiTestoDiProva(path), "vecchia");
}

TEST_F(Lyngsat, LetturaEContatori) {
    PreparaImportazione(false);
    ASSERT_TRUE(Importa(":SAT \"Astra 19.2E\" 19.2 E\r\n"
                        ":NET \"Astra 19.2E\" 0\r\n"
                        ":TRP 1051 1149400 220000 1 H 0 3/4\r\n"
                        ":CHN \"A1\" 101 T\r\n:CHN \"A2\" 102 r\r\n:CHN \"A3\" 103 T\r\n:CHN \"A4\" 104 T\r\n"
                        ":trp 1052 1200000 275000 1 v 0 5/6\r\n"
                        ":CHN \"B1\" 201 T\r\n:CHN \"B2\" 202 T\r\n:CHN \"B3\" 203 T\r\n"
                        ":sat \"Thor\" 0.8 w\r\n"
                        ":TRP 65535 1100000 280000 65535 X 0 1/1\r\n"
                        ":CHN \"C1\" 65535\r\n:CHN \"\" 302 T\r\n:CHN \"C3\" 303 T\r\n"));
    // 4 + 3 + 3 channels. Keywords and the letters for type, polarisation and direction are
    // accepted in lower case too. The favourites counter is -1 here, not 0.
    EXPECT_EQ(m().NumCanaliImportati, 10);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
    ASSERT_EQ(m().NumTransponder(), 3);
    const auto& t0 = m().TabTransponder[0];
    EXPECT_EQ(t0.Frequenza, 11494);
    EXPECT_EQ(t0.SymbolRate, 22000);
    // Horizontal is 1 and rate 3/4 is 3 in the high four bits, hence 0x31; vertical with 5/6 below
    // is 0x40. The frequency is divided by 100 and the symbol rate by 10.
    EXPECT_EQ(t0.PolModFec, 0x31);
    EXPECT_EQ(t0.TID, 1051);
    EXPECT_EQ(t0.ONID, 1);
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x40);
    // An unknown polarisation keeps the one before; SID, TID and NID of 65535 are kept as -1.
    const auto& t2 = m().TabTransponder[2];
    EXPECT_EQ(t2.PolModFec, 0x00);
    EXPECT_EQ(t2.TID, -1);
    EXPECT_EQ(t2.NID, -1);
    EXPECT_EQ(m().TabSatelliti[t2.IndiceSatellite].Nome, "Thor");
    // West is counted back from the full circle: 0.8 W is 3600 - 8 = 3592.
    EXPECT_EQ(m().TabSatelliti[t2.IndiceSatellite].Gradi, 3592);
    EXPECT_EQ(m().TabSatelliti[t0.IndiceSatellite].Gradi, 192);
    EXPECT_EQ(m().TabCanali[1].Flag, FlagRadio);
    EXPECT_EQ(m().TabCanali[7].SID, -1);
    EXPECT_EQ(m().TabCanali[7].Flag, 0); // no type: television
    // An empty name is stored as a no-break space, so the channel keeps a name that is not empty.
    EXPECT_EQ(m().TabCanali[8].Nome, "\xA0");
    EXPECT_EQ(m().TabLNB[t0.IndiceSatellite].LNBType, 0x41);
}

TEST_F(Lyngsat, RigheParticolari) {
    PreparaImportazione(false);
    // Before any satellite and transponder, lines passed over, twice the same channel, LF line ends.
    ASSERT_TRUE(Importa(":CHN \"Primo\" 1 T\n :SAT \"Spazio\" 1.0 E\n\n:XYZ 1\n:SAT \"Senza dir\" 13.0\n"
                        ":TRP 1 1174700 275000 1 H 0 2/3\n:CHN \"Doppio\" 5 T\n:CHN \"Doppio\" 5 T\n"
                        ":SAT \"Vuoto\" 5.0 E\n:TRP 2 1200000 275000 1 H 0 2/3\n"));
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabTransponder[m().TabCanali[0].IndiceTransponder].Frequenza, 0);
    EXPECT_EQ(m().TabSatelliti[m().TabTransponder[1].IndiceSatellite].Gradi, 130);
    EXPECT_EQ(m().TabCanali[1].Nome, "Doppio");
    EXPECT_EQ(m().TabCanali[2].Nome, "Doppio");
    // A transponder enters the table with its first channel, so the two here are the one of
    // frequency 0 and 11747.
    EXPECT_EQ(m().NumTransponder(), 2); // the last transponder has no channel
}

TEST_F(Lyngsat, OgniCanaleRipartDaiValoriIniziali) {
    ControllaCanaliDoppi = AggiornaCh = true;
    ImpostaNome(m().TabSatelliti[0], "Astra");
    m().TabSatelliti[0].Gradi = 192;
    DatiTransponder tp = TransponderDiProva(11747, 0, 1);
    m().AggiungiTransponder(tp);
    DatiProvider p;
    ImpostaNome(p, "Sky");
    m().AggiungiProvider(p);
    DatiCanale esistente = CanaleDiProva("Vecchio", 7, 0);
    // VEcm and the provider are values the file cannot give. Set on the existing channel, they
    // would show up in the new one if the reader carried over what it held for the line before.
    esistente.VEcm = 1500;
    esistente.IndiceProvider = 0;
    esistente.IdCanale = 40;
    m().AggiungiCanale(esistente);
    m().ProssimoIdCanale = 41;
    RiempiTutteLeViste();
    PreparaImportazione(true);
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    ASSERT_TRUE(Importa(":SAT \"Astra\" 19.2 E\r\n:TRP 1 1174700 275000 1 H 0 2/3\r\n"
                        ":CHN \"Vecchio\" 7 T\r\n:CHN \"Nuovo\" 8 T\r\n"));
    // "Vecchio" is recognised by its SID on the same transponder, although the list has an
    // automatic rate and the file says 2/3. It is not counted as imported, and its own VEcm stays.
    EXPECT_EQ(m().NumCanaliImportati, 1);
    ASSERT_EQ(m().NumCanali(), 2);
    // The only channel is the last one: the new one follows it.
    const auto& nuovo = m().TabCanali[1];
    EXPECT_EQ(nuovo.Nome, "Nuovo");
    EXPECT_EQ(nuovo.VEcm, -1);
    EXPECT_EQ(nuovo.IndiceProvider, -1);
    EXPECT_EQ(nuovo.IdCanale, 41);
    EXPECT_EQ(m().TabCanali[0].VEcm, 1500);
}

TEST_F(Lyngsat, FileRifiutati) {
    CostruisciListaRicca();
    const auto prima = Lista().TabCanali;
    // One number out of range in each: a SID above 65535, a frequency of 99999 MHz and a position
    // of 99990 tenths, none of which fits in 16 bits. The whole file is refused, not just the
    // line.
    for (const char* testo : {":SAT \"A\" 1.0 E\r\n:TRP 1 1174700 275000 1 H 0 2/3\r\n:CHN \"X\" 70000 T\r\n",
                              ":SAT \"A\" 1.0 E\r\n:TRP 1 9999900 275000 1 H 0 2/3\r\n:CHN \"X\" 1 T\r\n",
                              ":SAT \"A\" 9999.0 E\r\n:TRP 1 1174700 275000 1 H 0 2/3\r\n:CHN \"X\" 1 T\r\n"}) {
        SCOPED_TRACE(testo);
        // Emptied for each file, since exactly one message is expected per refusal.
        messaggi.mostrati.clear();
        PreparaImportazione(true);
        EXPECT_FALSE(Importa(testo));
        EXPECT_EQ(Lista().TabCanali, prima);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find("N.6"), std::string::npos);
    }
    EXPECT_FALSE(ImportaListaLyngsat(CartellaTemporanea() + "/manca.dat"));
    EXPECT_EQ(Lista().TabCanali, prima);
}

TEST_F(Lyngsat, AndataRitorno) {
    CostruisciListaRicca();
    const std::string path = CartellaTemporanea() + "/ricca.dat";
    ASSERT_TRUE(EsportaListaLyngsatDAT(path, false));
    // The copy must be taken before PreparaImportazione(false), which empties the list the
    // comparison needs.
    const ModelloLista prima = Lista();
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaLyngsat(path));
    // Every satellite channel comes back, by satellite and transponder; the terrestrial one stays out.
    std::size_t k = 0;
    // The loops follow the order of the export: slot, then transponder, then channel. That is why
    // k can walk the imported channels one by one.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        for (int t = 0; t < prima.NumTransponder(); ++t) {
            const auto& tp = prima.TabTransponder[t];
            if (tp.IndiceSatellite != s) continue;
            for (const auto& ch : prima.TabCanali) {
                if (ch.IndiceTransponder != t) continue;
                ASSERT_LT(k, m().TabCanali.size());
                const auto& letto = m().TabCanali[k++];
                EXPECT_EQ(letto.Nome, ch.Nome);
                EXPECT_EQ(letto.SID, ch.SID);
                // Of the flags, the format carries radio alone, as the letter R.
                EXPECT_EQ(letto.Flag, ch.Flag & FlagRadio);
                const auto& tl = m().TabTransponder[letto.IndiceTransponder];
                EXPECT_EQ(tl.Frequenza, tp.Frequenza);
                EXPECT_EQ(tl.SymbolRate, tp.SymbolRate);
                // Equality holds because the list uses values the format can carry. A DVB-S2
                // transponder at 9/10 would be written 1/1 and come back as automatic.
                EXPECT_EQ(tl.PolModFec, tp.PolModFec);
                EXPECT_EQ(tl.TID, tp.TID);
                EXPECT_EQ(tl.NID, tp.NID);
                const auto& sl = m().TabSatelliti[tl.IndiceSatellite];
                EXPECT_EQ(sl.Nome, prima.TabSatelliti[s].Nome);
                EXPECT_EQ(sl.Gradi, prima.TabSatelliti[s].Gradi);
            }
        }
    EXPECT_EQ(k, m().TabCanali.size());
    EXPECT_EQ(k, prima.TabCanali.size() - 1);
}

// Degrees east or west are a place on the circle: every position comes in from 0 to 3599.
TEST_F(Lyngsat, PosizioniSulCerchio) {
    // Values are brought back into one turn of 3600 tenths: 190.0 W is 3600 - 1900 = 1700, and
    // 2313.0 E is 23130 - 6 * 3600 = 1530. A full turn, and 0.0 W, must give 0 and not 3600.
    const std::pair<const char*, std::int16_t> casi[] = {{"0.0 W", 0},      {"30.0 W", 3300},   {"-30.0 E", 3300},
                                                         {"190.0 W", 1700}, {"2313.0 E", 1530}, {"360.0 E", 0}};
    for (const auto& [posizione, gradi] : casi) {
        SCOPED_TRACE(posizione);
        PreparaImportazione(false);
        ASSERT_TRUE(Importa(std::string(":SAT \"S\" ") + posizione + "\r\n:TRP 1 1174700 275000 1 H 0 2/3\r\n" +
                            ":CHN \"X\" 1 T\r\n"));
        ASSERT_EQ(m().NumCanali(), 1);
        EXPECT_EQ(m().TabSatelliti[m().TabTransponder[0].IndiceSatellite].Gradi, gradi);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}
