// Every native list type, saved and reopened: a list that was saved opens again, and a second save and reopen
// gives the first reopened list back.
#include <gtest/gtest.h>
#include <utility>

#include <stdexcept>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/TabellaFormati.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/Orologio.h"
#include "support/ModelloDiProva.h"
#include "support/NomiCasi.h"

namespace {

struct TipoNativo {
    const char* nome;
    std::int16_t tipo;
    const char* estensione;
    bool segnoNessunPid; // a PID not known is written as the file's "no PID" mark, read back as 8191
};

const TipoNativo TipiNativi[] = {
    {"DL4700", LISTA_DL4700, "qvs", true},      {"RECZ47", LISTA_RECZ47, "z47", true},
    {"DL9200", LISTA_DL9200, "qvp", true},      {"RECT7", LISTA_RECT7, "qv2", true},
    {"RECQB8", LISTA_RECQB8, "qvb", true},      {"DLT6", LISTA_DLT6, "bin", false},
    {"RECT5", LISTA_RECT5, "bin", false},       {"NDP", LISTA_NDP, "ndp", false},
    {"NDPCompresso", LISTA_NDP, "cndp", false},
};

void PrintTo(const TipoNativo& t, std::ostream* os) {
    *os << t.nome;
}

class SalvaRiapri : public ModelloPulito, public ::testing::WithParamInterface<TipoNativo> {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        m().ListaAperta = true;
        m().TipoListaAperta = GetParam().tipo;
        const auto* nativa = ListaNativaDi(GetParam().tipo);
        ASSERT_NE(nativa, nullptr);
        if (nativa->impostaPredefiniti) nativa->impostaPredefiniti(GetParam().tipo);
    }

    // Saves the list as the row's type and opens the file again; false when either step failed.
    bool SalvaERiapri(const std::string& nome) {
        const auto percorso = cartella + "/" + nome + "." + GetParam().estensione;
        return ScriviListaTipo(percorso, m().TipoListaAperta) && ApriListaDiTipo(percorso, m().TipoListaAperta);
    }

    // Two saves and reopens give the same list: what the first reopen gave is what the type holds.
    void VerificaPuntoFisso() {
        ASSERT_TRUE(SalvaERiapri("prima"));
        const auto prima = m();
        ASSERT_TRUE(SalvaERiapri("dopo"));
        EXPECT_EQ(m().TabCanali, prima.TabCanali);
        EXPECT_EQ(m().TabTransponder, prima.TabTransponder);
        EXPECT_EQ(m().TabSatelliti, prima.TabSatelliti);
    }

    void Satellite(int slot, const std::string& nome, std::int16_t gradi) {
        auto& s = m().TabSatelliti[static_cast<std::size_t>(slot)];
        ImpostaNome(s, nome);
        s.Gradi = gradi;
    }

    std::int16_t Transponder(std::int16_t freq, Byte slot, Byte polModFec) {
        DatiTransponder t = TransponderDiProva(freq, slot, polModFec);
        t.IdSatellite = m().TabSatelliti[slot].IdSatellite;
        t.IdTransponder = m().NuovoIdTransponder();
        return m().AggiungiTransponder(t);
    }

    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp) {
        DatiCanale c = CanaleDiProva(nome, sid, tp);
        c.IdTransponder = m().TabTransponder[static_cast<std::size_t>(tp)].IdTransponder;
        c.IdCanale = m().NuovoIdCanale();
        return m().TabCanali.Scrivi(static_cast<std::size_t>(m().AggiungiCanale(c)));
    }

    const DatiCanale* CanaleDi(const std::string& nome) const {
        for (const auto& c : Lista().TabCanali)
            if (c.Nome == nome) return &c;
        return nullptr;
    }

    // The transponder of channel nome as the reopened list holds it.
    const DatiTransponder& TransponderDi(const std::string& nome) const {
        const auto* c = CanaleDi(nome);
        if (!c) throw std::runtime_error("channel " + nome + " did not come back");
        return Lista().TabTransponder.at(static_cast<std::size_t>(c->IndiceTransponder));
    }

    std::string cartella = CartellaTemporanea();
};

// Delete in the satellite view empties a slot and leaves its transponders on it: the slot is still in use, and
// its transponders and channels come back on a satellite of their own, as they were.
TEST_P(SalvaRiapri, UnoSlotSvuotatoConTransponderSiRilegge) {
    Canale("Svuotato", 102, Transponder(12111, 0, 0x30));
    Satellite(1, "Alfa", 192);
    Canale("Alfa", 101, Transponder(11778, 1, 0x31));

    ASSERT_TRUE(SalvaERiapri("svuotato"));
    const auto& tp = TransponderDi("Svuotato");
    EXPECT_FALSE(tp.Terrestre());
    EXPECT_EQ(tp.Frequenza, 12111);
    EXPECT_EQ(tp.PolModFec & 0x31, 0x30);
    EXPECT_NE(tp.IndiceSatellite, TransponderDi("Alfa").IndiceSatellite);
    VerificaPuntoFisso();
}

TEST_P(SalvaRiapri, UnaListaConIlSoloSlotSvuotatoSiRilegge) {
    Canale("Svuotato", 102, Transponder(12111, 3, 0x30));

    ASSERT_TRUE(SalvaERiapri("solo-svuotato"));
    const auto& tp = TransponderDi("Svuotato");
    EXPECT_FALSE(tp.Terrestre());
    EXPECT_EQ(tp.PolModFec & 0x31, 0x30);
    VerificaPuntoFisso();
}

// A PID 0 is "not known": a receiver must never be told PID 0, the PAT. The types with a "no PID" mark write the
// mark, whatever stream bits the PID carries, and read it back as 8191; the others keep 0. Either way the first
// reopen gives what the type holds.
TEST_P(SalvaRiapri, UnPidZeroNonArrivaAlRicevitore) {
    Satellite(0, "Alfa", 192);
    const auto tp = Transponder(11778, 0, 0x30);
    auto& zero = Canale("Zero", 101, tp);
    zero.NumVPid = 1;
    zero.VPid = {0};
    zero.TipoVPid = {LinguaNessuna};
    zero.NumAPid = 1;
    zero.APid = {0};
    zero.LinguaAPid = {LinguaNessuna};
    auto& ac3 = Canale("AC3", 102, tp);
    ac3.NumAPid = 1;
    ac3.APid = {PidAC3};
    ac3.LinguaAPid = {LinguaNessuna};

    ASSERT_TRUE(SalvaERiapri("zero"));
    const std::int16_t atteso = GetParam().segnoNessunPid ? MascheraPid : 0;
    const auto* c = CanaleDi("Zero");
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->NumVPid, 1);
    EXPECT_EQ(c->VPid.at(0), atteso);
    ASSERT_GE(c->NumAPid, 1);
    EXPECT_EQ(c->APid.at(0), atteso);
    c = CanaleDi("AC3");
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->NumAPid, 1);
    EXPECT_EQ(c->APid.at(0) & MascheraPid, atteso);
    VerificaPuntoFisso();
}

// A CAS value without any system bit a type knows (as a damaged file gives) is saved at once as what the file
// reads back: on a list the type holds as it is, the save after a reopen writes the same bytes as the first.
TEST_P(SalvaRiapri, UnCASSenzaSistemaNotoESubitoStabile) {
    struct DataFissa {
        DataFissa() {
            ImpostaOrologio([] { return DataOra{2026, 12, 13, 12, 0, 0}; });
        }
        ~DataFissa() { ImpostaOrologio({}); }
    } data;
    Satellite(0, "Alfa", 192);
    const auto tp = Transponder(11778, 0, 0x30);
    for (auto [nome, sid] : {std::pair{"Libero", 101}, std::pair{"Codificato", 102}}) {
        auto& c = Canale(nome, static_cast<std::int16_t>(sid), tp);
        c.NumVPid = 1, c.VPid = {512}, c.TipoVPid = {LinguaNessuna};
        c.NumAPid = 1, c.APid = {650}, c.LinguaAPid = {LinguaNessuna};
    }
    ASSERT_TRUE(SalvaERiapri("base"));
    for (auto& c : m().TabCanali.ScriviTutto())
        c.CAS = c.Nome == "Libero" ? 0x00004000 : 0x10000000;

    const auto prima = cartella + "/prima." + GetParam().estensione;
    const auto dopo = cartella + "/dopo." + GetParam().estensione;
    ASSERT_TRUE(ScriviListaTipo(prima, m().TipoListaAperta));
    ASSERT_TRUE(ApriListaDiTipo(prima, m().TipoListaAperta));
    ASSERT_TRUE(ScriviListaTipo(dopo, m().TipoListaAperta));
    EXPECT_TRUE(LeggiFileIntero(prima) == LeggiFileIntero(dopo));
}

INSTANTIATE_TEST_SUITE_P(TipiNativi, SalvaRiapri, ::testing::ValuesIn(TipiNativi), NomeDelCaso{});

} // namespace
