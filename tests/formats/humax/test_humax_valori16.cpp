// The 16-bit numbers of a FORMULA V3 text: whatever the reader takes, the writer writes as the unsigned number the
// converters expect, and the reader takes that back to the same value; a number no 16-bit field can hold is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formatcore/EstraiCampi.h"
#include "formats/humax/ListaHumax.h"
#include "model/Modello.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

// The 16-bit fields of the records: the LNB oscillator of the antenna, the transponder's frequency, symbol rate,
// network and stream IDs, and the service ID, PMT word and video, audio and PCR PIDs of the service.
enum CampoHumax { Oscillatore, Frequenza, SymbolRate, Nid, Tid, Sid, Pmt, Video, Audio, Pcr, NumCampiHumax };
using ValoriHumax = std::array<std::string, NumCampiHumax>;

ValoriHumax Tutti(const std::string& valore) {
    ValoriHumax v;
    v.fill(valore);
    return v;
}

// One antenna, one transponder and one service with those values.
std::string TestoHumax(const ValoriHumax& v) {
    return "[FORMULA V3 FILE]\r\n[ANTENNA]\r\n0\t" + v[Oscillatore] +
           "\t1\t0\t17\t8\t0\t0\tAstra 19.2E\r\n[TS]\r\n0\t0\t" + v[Frequenza] + "\t" + v[SymbolRate] + "\t0\t0\t" +
           v[Nid] + "\t" + v[Tid] + "\r\n[PROVIDER]\r\nPROVIDER\r\n[SERVICE]\r\nV\t" + v[Sid] + "\t" + v[Pmt] + "\t" +
           v[Video] + "\t" + v[Audio] + "\t" + v[Pcr] + "\t0\tFALSE\tFALSE\tFALSE\t0\t0\tCanale\t1\r\n";
}

// What the list keeps of those fields, in their order, then the mark of the PMT word.
std::vector<int> ValoriLetti() {
    const auto& m = Lista();
    const auto& tp = m.TabTransponder[0];
    const auto& ch = m.TabCanali[0];
    return {m.TabLNB[0].LNBFreqL,
            tp.Frequenza,
            tp.SymbolRate,
            tp.NID,
            tp.TID,
            ch.SID,
            ch.PMT,
            ch.VPid[0],
            ch.APid[0],
            ch.PCR,
            (ch.Flag & FlagNonAggNome) != 0};
}

// The fields of the first record of a section.
std::vector<std::string> PrimoRecord(const std::vector<std::string>& righe, const std::string& sezione) {
    const auto k = std::find(righe.begin(), righe.end(), sezione) - righe.begin();
    std::string_view riga = righe.at(static_cast<std::size_t>(k + 1));
    std::vector<std::string> campi;
    while (!riga.empty())
        campi.push_back(EstraiCampoTab(riga));
    return campi;
}

// The written fields, in the order of CampoHumax.
ValoriHumax ValoriScritti(const std::vector<std::string>& righe) {
    const auto antenna = PrimoRecord(righe, "[ANTENNA]"), ts = PrimoRecord(righe, "[TS]"),
               servizio = PrimoRecord(righe, "[SERVICE]");
    return {antenna.at(1),  ts.at(2),       ts.at(3),       ts.at(6),       ts.at(7),
            servizio.at(1), servizio.at(2), servizio.at(3), servizio.at(4), servizio.at(5)};
}

class ValoriHumax16 : public ModelloPulito {
protected:
    bool Importa(const std::string& testo, bool unione = false) {
        PreparaImportazione(unione);
        return ImportaListaHumax(ScriviTestoDiProva("lista.fvt", testo));
    }
};

} // namespace

TEST_F(ValoriHumax16, IlLettoreRileggeCioCheLoScrittoreScrive) {
    const struct {
        const char* testo;
        int valore;          // as the list keeps it
        const char* scritto; // as the writer writes it back
    } casi[] = {
        {"0", 0, "0"},
        {"-1", -1, "65535"},
        {"65535", -1, "65535"},
        {"32767", 32767, "32767"},
        {"32768", -32768, "32768"},
        {"-32768", -32768, "32768"},
        {"40000", 40000 - 65536, "40000"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        messaggi.mostrati.clear();
        ASSERT_TRUE(Importa(TestoHumax(Tutti(c.testo))));
        const auto letti = ValoriLetti();
        for (int campo = 0; campo < NumCampiHumax; ++campo) {
            if (campo == Pmt) continue;
            EXPECT_EQ(letti[campo], c.valore) << "field " << campo;
        }

        const std::string path = CartellaTemporanea() + "/scritta.fvt";
        ASSERT_TRUE(EsportaListaHumaxFVT(path, false));
        // The audio PID goes out without the bits the list keeps for AC3 and DTS.
        ValoriHumax scritti = Tutti(c.scritto);
        scritti[Audio] = std::to_string(c.valore & MascheraPid);
        EXPECT_EQ(ValoriScritti(RigheCRLF(LeggiTestoDiProva(path))), scritti);

        PreparaImportazione(false);
        ASSERT_TRUE(ImportaListaHumax(path));
        auto riletti = letti;
        riletti[Audio] = c.valore & MascheraPid;
        EXPECT_EQ(ValoriLetti(), riletti);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

TEST_F(ValoriHumax16, UnNumeroOltreI16BitERifiutato) {
    CostruisciListaRicca();
    const auto prima = Lista().TabCanali;
    for (int campo = 0; campo < NumCampiHumax; ++campo) {
        for (const char* troppo : {"65536", "-32769", "4294967294"}) {
            SCOPED_TRACE(std::to_string(campo) + ": " + troppo);
            ValoriHumax v = Tutti("100");
            v[campo] = troppo;
            messaggi.mostrati.clear();
            EXPECT_FALSE(Importa(TestoHumax(v), true));
            EXPECT_TRUE(Lista().TabCanali == prima);
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_NE(messaggi.mostrati[0].testo.find("N.6,"), std::string::npos);
        }
    }
}
