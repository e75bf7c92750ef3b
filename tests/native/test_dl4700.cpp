// DL4700 list files: reading a file built from the layout, refusing bad ones without touching the list,
// writing, round trips, limits and merging.
#include <gtest/gtest.h>

#include <functional>

#include "FileNativiDiProva.h"
#include "formatcore/InserimentoDelComando.h"
#include "model/ElementiCorrenti.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "native/ListaDL4700.h"
#include "platform/codici/CodePage1252.h"

namespace {

FileDL4700Prova FileBase() {
    FileDL4700Prova f;
    f.satelliti = {
        {1, "Astra", 10600, 9750, 0, 0x09, 2, 0, 192},
        {2, "Thor", 9000, 0, 0, 0x55, 0x1A, 0, 8},
        {3, "Sirius", 0, 0, 7, 0x20, 0, 0, 50},
    };
    f.transponder = {
        {1, 1, 11475, 27500, 3},
        {2, 0, 12722, 28000, 6},
        {1, 0, 40000, 22000, 5},
    };
    f.canali = {
        {100, 1, 101, 0xFFFF, 0x4123, 102, "", 0x07, 1},
        {40000, 2, 201, 0x1FFF, 0x0202, 203, "Radio Uno", 0x08, 2},
        {300, 3, 301, 0x0301, 0x0302, 303, "Canale Lungo Nome", 0x04, 0},
    };
    return f;
}

class DL4700 : public ModelloPulito {
protected:
    std::string Scrivi(const Bytes& b, const std::string& nome = "lista.qvs") { return ScriviFileProva(nome, b); }
};

TEST_F(DL4700, LeggeOgniCampoDelFile) {
    ASSERT_TRUE(LeggiListaDL4700(Scrivi(FileBase().Costruisci())));
    ASSERT_EQ(m().NumCanali(), 3);
    ASSERT_EQ(m().NumTransponder(), 3);

    const auto& s0 = m().TabSatelliti[0];
    EXPECT_EQ(s0.Nome, "Astra");
    EXPECT_EQ(s0.Gradi, 192);
    const auto& l0 = m().TabLNB[0];
    EXPECT_EQ(l0.LNBType, 0x41);
    EXPECT_EQ(l0.Switch, 1);
    EXPECT_EQ(l0.SwitchPort, 1);
    EXPECT_EQ(l0.Alimentazione, 3);
    const auto& l1 = m().TabLNB[1];
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3592); // 0.8 west
    EXPECT_EQ(l1.LNBType, 0);
    EXPECT_EQ(l1.LNBFreqL, 9000);
    EXPECT_EQ(l1.LNBFreqH, 0);
    EXPECT_EQ(l1.Switch, 3);
    EXPECT_EQ(l1.SwitchPort, 0x20); // the 1.0 port beside a 1.1 port is not kept
    EXPECT_EQ(l1.Alimentazione, 7);
    EXPECT_EQ(m().TabLNB[2].Switch, 8);
    EXPECT_EQ(m().TabSatelliti[2].DiSEqCID, 7);
    EXPECT_EQ(m().TabLNB[2].Alimentazione, 0);

    const auto& t0 = m().TabTransponder[0];
    EXPECT_EQ(t0.Frequenza, 11475);
    EXPECT_EQ(t0.SymbolRate, 27500);
    EXPECT_EQ(t0.PolModFec, 0x30); // V, 3/4
    EXPECT_EQ(t0.IndiceSatellite, 0);
    EXPECT_EQ(t0.NID, -1);
    EXPECT_EQ(t0.ONID, -1);
    EXPECT_EQ(t0.GMTError, static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x01); // H, FEC 6 is not kept: Auto
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 1);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, -25536);

    const auto& c0 = m().TabCanali[0];
    EXPECT_EQ(c0.Nome, "\xA0");
    EXPECT_EQ(c0.LenNome, 1);
    EXPECT_EQ(c0.VPid, std::vector<std::int16_t>{8191});
    EXPECT_EQ(c0.APid, std::vector<std::int16_t>{0x0123});
    EXPECT_EQ(c0.Flag, FlagCodificato | FlagBloccato);
    EXPECT_EQ(c0.Audio, 0x20);
    EXPECT_EQ(c0.Volume, 100);
    EXPECT_EQ(c0.IdProvider, -1);
    EXPECT_EQ(c0.IndiceTransponder, 0);
    const auto& c1 = m().TabCanali[1];
    EXPECT_EQ(c1.SID, -25536);
    EXPECT_EQ(c1.Flag, FlagRadio);
    EXPECT_EQ(c1.Audio, 0x40);
    EXPECT_EQ(c1.IdTransponder, m().TabTransponder[1].IdTransponder);
    EXPECT_EQ(m().TabCanali[2].Nome, "Canale Lungo Nom");

    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumSatellitiImportati, 3);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 3);
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 3));
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// Each corruption refuses the file with nothing added and no message of the reader's own.
TEST_F(DL4700, FileDifettosiRifiutatiSenzaAggiungereNulla) {
    struct Caso {
        const char* nome;
        std::function<void(FileDL4700Prova&)> file;
        std::function<void(Bytes&)> byte;
    };
    const std::vector<Caso> casi = {
        {"nessun satellite", [](auto& f) { f.numeroSatelliti = 0; }, {}},
        {"65 satelliti", [](auto& f) { f.numeroSatelliti = 65; }, {}},
        {"1601 transponder", [](auto& f) { f.numeroTransponder = 1601; }, {}},
        {"6001 canali", [](auto& f) { f.numeroCanali = 6001; }, {}},
        {"conteggio negativo", [](auto& f) { f.numeroCanali = 0xFFFE; }, {}},
        {"marker aperto", {}, [](auto& b) { b[6] = 0x40; }},
        {"marker dopo i satelliti", {}, [](auto& b) { b[10 + 3 * 32] = 0; }},
        {"marker finale", {}, [](auto& b) { b.back() = 0; }},
        {"satellite 0", [](auto& f) { f.transponder[1].satellite = 0; }, {}},
        {"satellite oltre S", [](auto& f) { f.transponder[1].satellite = 4; }, {}},
        {"transponder 0", [](auto& f) { f.canali[2].tp = 0; }, {}},
        {"transponder oltre P", [](auto& f) { f.canali[2].tp = 4; }, {}},
        {"posizione fuori scala", [](auto& f) { f.satelliti[0].posizione = 3600; }, {}},
        {"porta 1.1 oltre 16", [](auto& f) { f.satelliti[1].porta1 = 0xF8; }, {}},
        {"porta 1.0 oltre 4", [](auto& f) { f.satelliti[0].porta1 = 5; }, {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SvuotaLista();
        auto f = FileBase();
        if (caso.file) caso.file(f);
        Bytes b = f.Costruisci();
        if (caso.byte) caso.byte(b);
        EXPECT_FALSE(LeggiListaDL4700(Scrivi(b)));
        EXPECT_EQ(m().NumCanali(), 0);
        EXPECT_EQ(m().NumTransponder(), 0);
        EXPECT_EQ(ContaSatelliti(), 0);
        EXPECT_FALSE(m().FlagModificata);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

TEST_F(DL4700, FileTroncatoRifiutatoAOgniLunghezza) {
    const auto intero = FileBase().Costruisci();
    for (std::size_t n = 0; n < intero.size(); n += 7) {
        SvuotaLista();
        EXPECT_FALSE(LeggiListaDL4700(Scrivi(Bytes(intero.begin(), intero.begin() + n)))) << n;
        EXPECT_EQ(m().NumTransponder(), 0);
        EXPECT_EQ(ContaSatelliti(), 0);
    }
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// An empty satellite record leaves its slot free: the next record takes it, and its transponders follow it.
TEST_F(DL4700, RecordSatelliteVuotoLasciaLoSlotAlSuccessivo) {
    auto f = FileBase();
    f.satelliti.insert(f.satelliti.begin() + 2, SatQV{3, "", 0, 0, 0, 0, 0, 0, 0});
    f.satelliti[3].numero = 4;
    f.transponder[1].satellite = 4;
    ASSERT_TRUE(LeggiListaDL4700(Scrivi(f.Costruisci())));
    EXPECT_EQ(m().TabSatelliti[2].Nome, "Sirius");
    EXPECT_EQ(m().TabSatelliti[2].DiSEqCID, 7);
    EXPECT_EQ(m().TabSatelliti[3].LenNome, 0);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 2);
    EXPECT_EQ(m().TabTransponder[1].IdSatellite, m().TabSatelliti[2].IdSatellite);
    EXPECT_EQ(m().NumSatellitiImportati, 3);
}

TEST_F(DL4700, ConteggiAiLimitiAccettati) {
    auto f = FileBase();
    f.satelliti.resize(64);
    for (int i = 3; i < 64; ++i)
        f.satelliti[i] = {static_cast<std::uint8_t>(i + 1), "", 0, 0, 0, 0, 0, 0, 0};
    f.transponder.resize(1600, TpQV{1, 1, 10700, 27500, 1});
    f.canali.resize(6000, ChQV{1, 1600, 0, 0, 0, 0, "X", 0x04, 0});
    ASSERT_TRUE(LeggiListaDL4700(Scrivi(f.Costruisci())));
    EXPECT_EQ(m().NumTransponder(), 1600);
    EXPECT_EQ(m().NumCanali(), 6000);
}

TEST_F(DL4700, FileMancanteSegnalato) {
    EXPECT_FALSE(LeggiListaDL4700(CartellaTemporanea() + "/manca.qvs"));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

// The list that the tests write: satellites at both ends of the position range, every LNB family, terrestrial
// records the format leaves out.
void ListaDaScrivere() {
    ImpostaSatellite(0, "Astra", 192);
    ImpostaSatellite(1, "Ovest", 3550);
    ImpostaSatellite(2, "Est180", 1800);
    auto& m = Lista();
    m.TabLNB[0] = {1, 3, 1, 0x41, 0, 0};
    m.TabLNB[1] = {3, 7, 0x21, 0, 9000, 0};
    m.TabLNB[2] = {8, 0, 0, 0x40, 9750, 10700};
    AggiungiTp(TransponderDiProva(12722, 0, 0x30));
    AggiungiTp(TransponderDiProva(-25536, 1, 0x51));
    DatiTransponder terrestre = TransponderDiProva(634, SatelliteTerrestre, 0);
    AggiungiTp(terrestre);
    AggiungiTp(TransponderDiProva(11000, 2, 0x12));
    AggiungiCh(CanaleNativo("Uno", 1, 0));
    auto radio = CanaleNativo("Radio", 2, 3);
    radio.Flag = FlagRadio | FlagBloccato;
    radio.Audio = 0x40;
    AggiungiCh(radio);
    AggiungiCh(CanaleNativo("Terrestre", 3, 2));
    auto cod = CanaleNativo("Codificato", 4, 1);
    cod.CAS = CodIrdeto;
    cod.Flag = FlagCodificato;
    AggiungiCh(cod);
    RiempiViste();
}

TEST_F(DL4700, ScriveICampiComeIlFormatoLiVuole) {
    ListaDaScrivere();
    const auto path = CartellaTemporanea() + "/scritta.qvs";
    ASSERT_TRUE(SalvaListaDL4700(path, 0));
    const auto b = LeggiFileProva(path);
    ASSERT_EQ(b.size(), 2078u + 12 * 3 + 32 * 3);
    EXPECT_EQ((Bytes{b.begin(), b.begin() + 10}), (Bytes{64, 0, 3, 0, 3, 0, 0x41, 0x41, 0x41, 0x41}));
    auto sat = [&](int k, int off) { return b[10 + 32 * k + off]; };
    // 19.2 east: 01 92 without the west flag; 5.0 west (3550): 00 50 with it; 180.0 east has no flag.
    EXPECT_EQ(sat(0, 30), 0x01);
    EXPECT_EQ(sat(0, 31), 0x92);
    EXPECT_EQ(sat(0, 27), 0x09);
    EXPECT_EQ(sat(1, 30), 0x00);
    EXPECT_EQ(sat(1, 31), 0x50);
    EXPECT_EQ(sat(1, 27), 0x40 | 0x10 | 0x04 | 0x01);
    EXPECT_EQ(sat(1, 28), 0x1A);
    EXPECT_EQ(sat(2, 27) & 0x40, 0);
    EXPECT_EQ(sat(2, 30), 0x18);
    // Universal 9750/10600: second LO 00 97 50 00, first LO 01 06 00 00; a custom single LNB of 9000 MHz.
    EXPECT_EQ((Bytes{b.begin() + 10 + 18, b.begin() + 10 + 26}), (Bytes{1, 6, 0, 0, 0, 0x97, 0x50, 0}));
    EXPECT_EQ((Bytes{b.begin() + 42 + 18, b.begin() + 42 + 26}), (Bytes{0, 0x90, 0, 0, 0, 0, 0, 0}));
    // Unused slots: number, empty name, the blank slot's universal LNB.
    EXPECT_EQ(sat(63, 0), 64);
    EXPECT_EQ(sat(63, 1), 0);

    const std::size_t tp = 2066;
    EXPECT_EQ((Bytes{b.begin() + tp, b.begin() + tp + 12}), (Bytes{1, 1, 1, 0x27, 0x22, 0, 2, 0x75, 0, 0, 3, 0}));
    EXPECT_EQ((Bytes{b.begin() + tp + 12, b.begin() + tp + 24}), (Bytes{2, 0, 4, 0, 0, 0, 2, 0x75, 0, 0, 5, 0}));
    EXPECT_EQ(b[tp + 24 + 10], 1); // FEC 1/2 of the third written transponder; the terrestrial one is left out

    const std::size_t ch = tp + 36 + 8;
    // The radio channel's transponder is the third written one, even though it is the fourth of the table.
    EXPECT_EQ(b[ch + 32 + 2], 3);
    EXPECT_EQ(b[ch + 32 + 29], 0x08 | 0x02);
    EXPECT_EQ(b[ch + 32 + 31], 2);
    EXPECT_EQ(b[ch + 64 + 29], 0x04 | 0x01); // CAS alone makes it scrambled
}

TEST_F(DL4700, ListaVuotaDi2078Byte) {
    const auto path = CartellaTemporanea() + "/vuota.qvs";
    ASSERT_TRUE(SalvaListaDL4700(path, 0));
    EXPECT_EQ(LeggiFileProva(path).size(), 2078u);
    SvuotaLista();
    EXPECT_TRUE(LeggiListaDL4700(path));
    EXPECT_EQ(m().NumCanali(), 0);
}

TEST_F(DL4700, AndataERitornoDaByteIdentici) {
    ListaDaScrivere();
    m().TabLNB[1].SwitchPort = 0x20; // a 1.0 port beside a 1.1 port is not kept
    const auto cartella = CartellaTemporanea();
    ASSERT_TRUE(SalvaListaDL4700(cartella + "/a.qvs", 0));
    SvuotaLista();
    ASSERT_TRUE(LeggiListaDL4700(cartella + "/a.qvs"));
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3550);
    EXPECT_EQ(m().TabLNB[1].LNBFreqL, 9000);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, -25536);
    ASSERT_TRUE(SalvaListaDL4700(cartella + "/b.qvs", 0));
    EXPECT_EQ(LeggiFileProva(cartella + "/a.qvs"), LeggiFileProva(cartella + "/b.qvs"));
}

TEST_F(DL4700, SoloSelezionatiScriveICanaliDelleRigheSelezionate) {
    ListaDaScrivere();
    const auto path = CartellaTemporanea() + "/sel.qvs";
    ASSERT_TRUE(SalvaListaDL4700(path, -1));
    EXPECT_EQ(LeggiFileProva(path)[4], 0); // nothing selected: C = 0, all transponders
    EXPECT_EQ(LeggiFileProva(path)[2], 3);
    viste.SelezionaRiga(Vista::Canali, 4, true);
    ASSERT_TRUE(SalvaListaDL4700(path, -1));
    SvuotaLista();
    ASSERT_TRUE(LeggiListaDL4700(path));
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Nome, "Codificato");
}

TEST_F(DL4700, LimitiDiCapacitaLascianoIntegroIlVecchioFile) {
    TestiMsg[44] = "Troppi transponder";
    TestiMsg[45] = "Troppi canali";
    const auto path = ScriviFileProva("vecchio.qvs", Bytes{1, 2, 3});
    for (int i = 0; i < 1601; ++i)
        AggiungiTp(TransponderDiProva(static_cast<std::int16_t>(10000 + i)));
    EXPECT_FALSE(SalvaListaDL4700(path, 0));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Troppi transponder (1600)");
    m().TabTransponder.resize(1);
    for (int i = 0; i < 6001; ++i)
        AggiungiCh(CanaleNativo("C", static_cast<std::int16_t>(i), 0));
    EXPECT_FALSE(SalvaListaDL4700(path, 0));
    EXPECT_EQ(messaggi.mostrati.back().testo, "Troppi canali (6000)");
    EXPECT_EQ(messaggi.beep, 2);
    EXPECT_EQ(LeggiFileProva(path), (Bytes{1, 2, 3}));
}

TEST_F(DL4700, ScritturaFallitaSegnalataEVecchioFileIntatto) {
    ListaDaScrivere();
    EXPECT_FALSE(SalvaListaDL4700(CartellaTemporanea() + "/manca/lista.qvs", 0));
    // The warning of what the format leaves out (the terrestrial records), then the failure.
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Il formato non pu", 0), 0u);
    // A transponder linked to no slot stops the writer before the old file is touched: its error alone, since no
    // file is written that would leave anything out.
    const auto path = ScriviFileProva("intatto.qvs", Bytes{9, 9});
    m().TabTransponder.Scrivi(0).IndiceSatellite = 70;
    EXPECT_FALSE(SalvaListaDL4700(path, 0));
    EXPECT_EQ(messaggi.mostrati.size(), 3u);
    EXPECT_EQ(LeggiFileProva(path), (Bytes{9, 9}));
}

// Merging: the new channels go in as one block at the current channel, or after the last one.
TEST_F(DL4700, UnioneInserisceAlCanaleCorrente) {
    struct Caso {
        std::int16_t corrente;
        int primoNuovo;
    };
    for (const auto caso : {Caso{3, 3}, Caso{9, 10}}) {
        SCOPED_TRACE(caso.corrente);
        SvuotaLista();
        ImpostaSatellite(0, "Astra", 192);
        AggiungiTp(TransponderDiProva(11475, 0, 0));
        for (int i = 0; i < 10; ++i)
            AggiungiCh(CanaleNativo("Vecchio" + std::to_string(i), 1000 + i, 0));
        AggiungiGruppo("Preferiti", {4, 9});
        RiempiViste();
        m().ListaAperta = true;
        m().ModalitaUnione = true;
        viste.SelezionaRiga(Vista::Canali, caso.corrente + 1, true);
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(caso.corrente + 1));

        ASSERT_TRUE(LeggiListaDL4700(ScriviFileProva("unione.qvs", FileBase().Costruisci())));
        ASSERT_EQ(m().NumCanali(), 13);
        EXPECT_EQ(CanaleCorrente(), caso.primoNuovo);
        EXPECT_EQ(m().TabCanali[caso.primoNuovo].Nome, "\xA0");
        EXPECT_EQ(m().TabCanali[caso.primoNuovo + 2].Nome, "Canale Lungo Nom");
        // The group still names the same channels.
        const auto& g = m().TabPreferiti[0];
        ASSERT_EQ(g.NumVoci, 2);
        EXPECT_EQ(m().TabCanali[g.IndiciCanali[0]].Nome, "Vecchio4");
        EXPECT_EQ(m().TabCanali[g.IndiciCanali[1]].Nome, "Vecchio9");
        // Astra at 19.2 and its 11475 V transponder are reused.
        EXPECT_EQ(ContaSatelliti(), 3);
        EXPECT_EQ(m().NumTransponder(), 3);
        EXPECT_EQ(m().NumTransponderImportati, 2);
        EXPECT_EQ(m().NumSatellitiImportati, 2);
        // The rows of the new channels are selected; after the last channel, its own row loses the selection.
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, caso.primoNuovo + k));
        EXPECT_EQ(viste.RigaSelezionata(Vista::Canali, caso.corrente + 1), caso.corrente != 9);
    }
}

TEST_F(DL4700, CanaliGiaPresentiNonVengonoAggiunti) {
    ControllaCanaliDoppi = true;
    ASSERT_TRUE(LeggiListaDL4700(ScriviFileProva("doppi.qvs", FileBase().Costruisci())));
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    ASSERT_TRUE(LeggiListaDL4700(ScriviFileProva("doppi.qvs", FileBase().Costruisci())));
    EXPECT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponder(), 3);
}

// A placement that fails halfway puts the list back and reports the error: here no channel key is left, as a
// group names every key the one channel does not hold.
TEST_F(DL4700, ErroreDuranteLInserimentoRipristinaLaLista) {
    ImpostaSatellite(0, "Astra", 192);
    AggiungiTp(TransponderDiProva(11475, 0, 0));
    AggiungiCh(CanaleNativo("Solo", 1, 0));
    DatiPreferito tutte;
    for (int k = 0; k < NumChiavi; ++k)
        if (k != m().TabCanali[0].IdCanale) tutte.IdCanali.push_back(static_cast<std::int16_t>(k));
    tutte.IndiciCanali.assign(tutte.IdCanali.size(), 0);
    tutte.NumVoci = static_cast<std::int16_t>(tutte.IdCanali.size());
    m().TabPreferiti.push_back(tutte);
    RiempiViste();
    m().ListaAperta = true;
    m().ProssimoIdCanale = 32766;
    const auto prima = m().TabCanali;
    EXPECT_FALSE(LeggiListaDL4700(ScriviFileProva("chiavi.qvs", FileBase().Costruisci())));
    EXPECT_EQ(m().TabCanali, prima);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().ProssimoIdCanale, 32766);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("N.6"), std::string::npos);
}

// Merging into a list whose 64 slots are all in use: the satellites that find no place are reported once, and
// their transponders and channels stay out instead of landing on an unrelated satellite.
TEST_F(DL4700, UnioneInUnaListaSenzaSlotLiberiSaltaISatellitiSenzaPosto) {
    for (int n = 0; n < NumSlotSatelliti; ++n)
        ImpostaSatellite(n, "S" + std::to_string(n), static_cast<std::int16_t>(1000 + 20 * n));
    ImpostaSatellite(0, "Astra", 192);
    RiempiViste();
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    const auto satelliti = m().TabSatelliti;

    ASSERT_TRUE(LeggiListaDL4700(ScriviFileProva("piena.qvs", FileBase().Costruisci())));
    EXPECT_EQ(m().TabSatelliti, satelliti);
    // Astra's two transponders and their channels come in; Thor's stay out with Thor.
    ASSERT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 0);
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[0].SID, 100);
    EXPECT_EQ(m().TabCanali[1].SID, 300);
    EXPECT_EQ(m().NumCanaliImportati, 2);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[43]) + " (64)");
}

} // namespace
