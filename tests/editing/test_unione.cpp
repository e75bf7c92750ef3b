// Merging equal transponders and satellite slots: the equality rules, what moves, the count and the undo step.
#include "ListaDiProva.h"
#include "editing/Unione.h"
#include "model/Undo.h"

namespace {

class Unione : public ListaEditing {
protected:
    // A transponder at 11766 MHz, 27500 kS/s, H, 2/3 on slot s.
    DatiTransponder Tp(Byte s, Byte polModFec = 0x21) {
        DatiTransponder t = TransponderDiProva(11766, s, polModFec);
        // A terrestrial transponder has no satellite slot to take an id from, so it gets -1.
        t.IdSatellite = s == SatelliteTerrestre ? std::int16_t{-1} : m().TabSatelliti[s].IdSatellite;
        return t;
    }
    void Slot(int s, std::int16_t gradi, const std::string& nome = "S") {
        ImpostaNome(m().TabSatelliti[s], nome);
        m().TabSatelliti[s].Gradi = gradi;
    }
    // Ids are made equal to positions, so a test can link a channel to transponder 1 by writing 1
    // in both its index and its id.
    void Numera() {
        for (std::size_t i = 0; i < m().TabTransponder.size(); ++i)
            m().TabTransponder.Scrivi(i).IdTransponder = static_cast<std::int16_t>(i);
    }
    // With no message shown this gives an empty text, so the comparison fails cleanly instead of
    // calling back() on an empty vector.
    std::string Messaggio() { return messaggi.mostrati.empty() ? std::string() : messaggi.mostrati.back().testo; }
};

TEST_F(Unione, DueUgualiSulloStessoSlot) {
    Slot(0, 192);
    m().TabTransponder = {Tp(0), Tp(0)};
    Numera();
    Canali(3);
    m().TabCanali.Scrivi(2).IndiceTransponder = 1;
    m().TabCanali.Scrivi(2).IdTransponder = 1;
    Riempi();
    UnisciTransponderUguali();
    ASSERT_EQ(m().NumTransponder(), 1);
    // The second transponder is gone, so both the index and the id of its channel must now name
    // the first.
    EXPECT_EQ(m().TabCanali[2].IndiceTransponder, 0);
    EXPECT_EQ(m().TabCanali[2].IdTransponder, 0);
    EXPECT_EQ(Messaggio(), "Transponder uniti: 1!");
    EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione);
    EXPECT_EQ(messaggi.beep, 0);
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(Unione, RegoleDiUguaglianza) {
    Slot(0, 192);
    Slot(1, 192); // same position, DiSEqC ID and ports as slot 0
    Slot(2, 192);
    m().TabSatelliti[2].DiSEqCID = 3;
    DatiTransponder fec34 = Tp(0, 0x31);
    DatiTransponder s2 = Tp(0, 0x25);
    m().TabTransponder = {Tp(0), fec34, s2, Tp(1), Tp(2), Tp(SatelliteTerrestre, 0), Tp(SatelliteTerrestre, 0)};
    m().TabTransponder.Scrivi(5).SymbolRate = 0;
    m().TabTransponder.Scrivi(6).SymbolRate = 0;
    Riempi();
    const auto primo = TransponderUguali();
    // The result gives, for each transponder, the index of the first one equal to it. Number 3 is
    // on slot 1, which matches slot 0, and so maps to 0. A different FEC or modulation byte, or
    // slot 2 with its other DiSEqC ID, keeps 1, 2 and 4 on their own. The two terrestrial ones
    // match each other at 5.
    EXPECT_EQ(primo, (std::vector<std::int32_t>{0, 1, 2, 0, 4, 5, 5}));
}

TEST_F(Unione, TreUgualiLascianoIlPrimo) {
    Slot(0, 130);
    m().TabTransponder = {Tp(0), Tp(0), Tp(0)};
    Riempi();
    UnisciTransponderUguali();
    EXPECT_EQ(m().NumTransponder(), 1);
    // The count is of the transponders removed, not of the groups of equals: three equal ones give
    // 2.
    EXPECT_EQ(Messaggio(), "Transponder uniti: 2!");
}

TEST_F(Unione, NessunUgualeNessunCambiamento) {
    Slot(0, 130);
    m().TabTransponder = {Tp(0), Tp(0, 0x31)};
    Riempi();
    UnisciTransponderUguali();
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(Messaggio(), "Transponder uniti: 0!");
    // The message still appears with a zero count, but a merge that found nothing leaves neither
    // an undo step nor the modified mark.
    EXPECT_EQ(LivelloUndo(), 0);
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(Unione, SatellitiAllaStessaPosizione) {
    Slot(2, 192, "Primo");
    Slot(9, 192, "Secondo");
    m().TabLNB[2].LNBType = 0x05;
    m().TabLNB[9].LNBType = 0x41;
    // The transponder on slot 9 comes first in the table, which shows that the surviving slot is
    // the lower one, 2, and not the one met first through the transponders.
    m().TabTransponder = {Tp(9), Tp(2)};
    Riempi();
    UnisciSatellitiUguali();
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 2);
    EXPECT_EQ(m().TabTransponder[0].IdSatellite, m().TabSatelliti[2].IdSatellite);
    EXPECT_EQ(m().TabSatelliti[2].Nome, "Primo");
    EXPECT_EQ(m().TabLNB[2].LNBType, 0x05);
    EXPECT_EQ(m().TabSatelliti[9].Nome, "");
    EXPECT_EQ(Messaggio(), "Satelliti uniti: 1!");
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(Unione, GliSlotVuotiNonSiUnisconoENonSiContano) {
    // Slot 0 is empty (position 0); slot 5 is used at 0.0E, with a transponder.
    Slot(5, 0, "Zero Est");
    m().TabTransponder = {Tp(5)};
    Riempi();
    UnisciSatellitiUguali();
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 5);
    EXPECT_EQ(m().TabSatelliti[5].Nome, "Zero Est");
    EXPECT_EQ(Messaggio(), "Satelliti uniti: 0!");
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(Unione, UnUndoRiportaTuttoComePrima) {
    Slot(0, 192);
    m().TabTransponder = {Tp(0), Tp(0)};
    Numera();
    Canali(2);
    m().TabCanali.Scrivi(1).IndiceTransponder = 1;
    m().TabCanali.Scrivi(1).IdTransponder = 1;
    Riempi();
    SalvaStatoIniziale();
    // The copy is taken before the merge, while channel 1 still points to transponder 1, so the
    // comparison covers the restored links as well as the number of transponders.
    const auto prima = m().TabCanali;
    UnisciTransponderUguali();
    ApplicaUndo();
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabCanali, prima);
}

} // namespace
