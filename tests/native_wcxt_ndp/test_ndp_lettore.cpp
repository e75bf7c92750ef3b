// The NDF/NDP reader: round trips of every variant and version, every status from one changed byte, refused
// files that change nothing, and the import that merges a file at the current channel.
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/InserimentoDelComando.h"
#include "model/CanaliUsati.h"
#include "model/ElementiCorrenti.h"
#include "model/Impostazioni.h"
#include "model/ServiziVista.h"
#include "native_wcxt_ndp/NDFFormato.h"
#include "native_wcxt_ndp/NDFLettore.h"
#include "native_wcxt_ndp/NDFRecord.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"
#include "test_ndp_modello.h"

namespace {

struct Tabelle {
    std::vector<DatiCanale> canali;
    std::vector<DatiTransponder> transponder;
    std::array<DatiSatellite, NumSlotSatelliti> satelliti;
    std::array<DatiLNB, NumSlotSatelliti> lnb;
    std::vector<DatiPreferito> preferiti;
    std::vector<DatiProvider> provider;
    bool operator==(const Tabelle&) const = default;
};

Tabelle Fotografia() {
    const auto& m = Lista();
    return {m.TabCanali, m.TabTransponder, m.TabSatelliti, m.TabLNB, m.TabPreferiti, m.TabProvider};
}

class LettoreNDF : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        ControllaCanaliDoppi = true;
    }
    // The fixture list written as type `tipo`, and the model emptied again.
    Bytes FileDiProva(std::int16_t tipo = LISTA_NDP) {
        RiempiListaDiProva();
        auto f = ImmagineListaNDF(false, tipo);
        SvuotaLista();
        return f;
    }
};

TEST_F(LettoreNDF, AperturaNDPRestituisceOgniCampo) {
    RiempiListaDiProva();
    auto f = ImmagineListaNDF(false, LISTA_NDP);
    auto attese = Fotografia();
    auto header = m().HeaderLista;
    SvuotaLista();

    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
    EXPECT_EQ(Fotografia(), attese);
    EXPECT_EQ(m().HeaderLista, header);
    EXPECT_EQ(m().CodaLista.Checksum, f.back());
    EXPECT_EQ(m().ProssimoIdCanale, 4);
    EXPECT_EQ(m().ProssimoIdTransponder, 3);
    EXPECT_EQ(m().ProssimoIdProvider, 2);
    EXPECT_EQ(m().TabCanali[2].Nome, "\xA0");
    EXPECT_EQ(m().TabCanali[2].LenNome, 0);
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 4);
    EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), 3);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// What a variant keeps of a record; every field it does not hold takes its absent value.
// A list read after another fills the old list's channel records again: whether they are fewer or more than the
// file's channels, each comes back with the file's fields only, nothing of what it held before.
TEST_F(LettoreNDF, IRecordDellaListaPrecedenteTornanoConISoliCampiDelFile) {
    RiempiListaDiProva();
    const auto f = ImmagineListaNDF(false, LISTA_NDP);
    const auto attese = Fotografia();
    for (std::size_t usati : {2u, 6u}) {
        std::vector<DatiCanale> vecchi(usati);
        for (auto& c : vecchi) {
            ImpostaNome(c, "Un nome ben piu lungo di quindici caratteri");
            c.SID = c.PMT = c.PCR = c.ExtraNDF = c.IndiceTransponder = c.VEcm = c.AEcm = 77;
            c.IndiceProvider = c.TunerVideo = c.IdCanale = c.IdTransponder = c.IdProvider = 77;
            c.NumVPid = c.NumAPid = c.NumTPid = 5;
            c.TipoVPid = c.LinguaAPid = c.TipoTPid = {1, 2, 3, 4, 5};
            c.VPid = c.APid = c.TPid = {11, 12, 13, 14, 15};
            c.CAS = 0x7777;
            c.Flag = c.Audio = c.Volume = 7;
        }
        SvuotaLista();
        ConservaCanaliUsati(std::move(vecchi));
        ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
        EXPECT_EQ(Fotografia(), attese) << usati << " old records";
    }
}

DatiTransponder AttesoTransponder(DatiTransponder t, const LayoutNDF& l) {
    if (!l.NomeTransponder()) {
        t.LenNome = 0;
        t.Nome.clear();
    }
    if (!l.Rete()) {
        t.NID = -1;
        t.TID = 0;
        t.ONID = -1;
        t.Riservato = 0;
        t.Pilot = 0;
    }
    if (!l.ndp) t.Spectrum = 0;
    return t;
}

DatiCanale AttesoCanale(DatiCanale c, const LayoutNDF& l) {
    if (!l.ExtraNDF()) c.ExtraNDF = -1;
    if (!l.ndp) {
        c.VEcm = c.AEcm = c.IndiceProvider = c.IdProvider = -1;
        c.TunerVideo = 0;
    }
    return c;
}

TEST_F(LettoreNDF, AndataERitornoDiOgniVariante) {
    for (std::int16_t tipo : {LISTA_CLARKETECH, LISTA_CLARKETECH_PLUS, LISTA_CT5000HDS, LISTA_CT5000HDC}) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        RiempiListaDiProva();
        auto prima = Fotografia();
        auto f = ImmagineListaNDF(false, tipo);
        SvuotaLista();
        ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
        const auto* v = VariantePerTipo(tipo);
        LayoutNDF l{false, v->versione, v->flag};
        EXPECT_EQ(TipoListaNDF(m().HeaderLista), tipo);
        std::size_t n = v->terrestri ? 3 : 2;
        ASSERT_EQ(m().TabTransponder.size(), n);
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(m().TabTransponder[i], AttesoTransponder(prima.transponder[i], l)) << i;
        ASSERT_EQ(m().TabCanali.size(), n + 1);
        for (std::size_t i = 0; i <= n; ++i)
            EXPECT_EQ(m().TabCanali[i], AttesoCanale(prima.canali[i], l)) << i;
        // No skew bytes in any NDF variant; slots keep everything else; no providers.
        EXPECT_EQ(m().TabSatelliti[0].SkewControlV, 0);
        EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 19.2E");
        EXPECT_EQ(m().TabLNB, prima.lnb);
        EXPECT_TRUE(m().TabProvider.empty());
        auto voci = v->terrestri ? std::vector<std::int16_t>{3, 0, 1} : std::vector<std::int16_t>{0, 1};
        EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, voci);
        EXPECT_EQ(m().TabPreferiti[0].NumVoci, static_cast<std::int16_t>(voci.size()));
        EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
        if (v->terrestri) {
            EXPECT_TRUE(m().TabTransponder[2].Terrestre());
            EXPECT_EQ(m().TabTransponder[2].IdSatellite, -1);
        }
    }
}

// A file of an older NDP version with one transponder and one channel, built field by field.
Bytes FileNDPVecchio(Byte versione, std::int32_t flag, const DatiTransponder& t, const DatiCanale& c) {
    LayoutNDF l{true, versione, flag};
    DatiHeaderLista h;
    h.Magic = MagicNDP;
    h.Versione = versione;
    h.Flag = flag;
    ScrittoreByte w;
    ScriviHeaderNDF(w, h);
    w.U8(64);
    for (int k = 0; k < 64; ++k)
        ScriviLNBNDF(w, DatiLNB{});
    w.U8(64);
    for (int k = 0; k < 64; ++k) {
        DatiSatellite s;
        s.Numero = static_cast<Byte>(k);
        ScriviSatelliteNDF(w, s, l);
    }
    w.U16LE(1);
    ScriviTransponderNDF(w, t, l, 0);
    w.U16LE(1);
    ScriviCanaleNDF(w, c, l, 0);
    w.U8(0);
    if (l.Provider()) {
        w.U16LE(1);
        ScriviNomeNDF(w, 3, "ABC");
    }
    ScriviCodaNDF(w, DatiCodaLista{});
    Bytes f = w.Dati();
    Poni16(f, 4, static_cast<std::uint16_t>(f.size()));
    CorreggiByteControllo(f);
    return f;
}

TEST_F(LettoreNDF, VersioniNDPPrecedenti) {
    DatiTransponder t;
    t.Frequenza = 10744;
    t.SymbolRate = 22000;
    t.NID = 0x11;
    t.TID = 0x22;
    t.ONID = 0x33;
    t.Riservato = 4;
    t.Pilot = 1;
    t.GMTError = 7;
    t.Spectrum = 2;
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, "X");
    c.ExtraNDF = 0x55;
    c.VEcm = 1;
    c.AEcm = 2;
    c.IndiceProvider = 0;
    c.TunerVideo = 9;

    // The transponder's tail starts after count, empty name and 7 bytes: 16 + 513 + 449 + 2 + 8.
    const std::size_t coda = 988;
    struct Caso {
        Byte versione;
        std::int32_t flag;
        std::int16_t nid, tid, onid;
        Byte riservato;
        std::int16_t spectrum, extra, provider, tuner;
    };
    const Caso casi[] = {
        {0, 0x1F, 0x11, 0x22, 0x11, 0, 0, -1, -1, 0},
        {1, 0x1F, 0x11, 0x22, 0x11, 0, 0, -1, -1, 0},
        {2, 0x1F, 0x11, 0x22, 0x11, 0, 0, -1, 0, 0},
        {3, 0x1F, 0x11, 0x22, 0x11, 0, 0, -1, 0, 9},   // ExtraNDF absent even with 0x10 set
        {4, 0x0F, 0x11, 0x22, 0x33, 4, 2, 0x55, 0, 9}, // ExtraNDF present even with 0x10 clear
        {5, 0x17, -1, 0, -1, 0, 2, 0x55, 0, 9},        // no network block without 0x08
        {5, 0x1F, 0x11, 0x22, 0x33, 4, 2, 0x55, 0, 9},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "versione " << int(k.versione) << " flag " << k.flag);
        auto f = FileNDPVecchio(k.versione, k.flag, t, c);
        if (k.versione == 4) {
            EXPECT_EQ(Leggi16(f, coda + 4), 0x22); // TID before NID
            EXPECT_EQ(Leggi16(f, coda + 6), 0x11);
        }
        if (k.versione == 5 && (k.flag & 0x08)) {
            EXPECT_EQ(Leggi16(f, coda), 0x11); // NID first
        }
        SvuotaLista();
        ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
        const auto& rt = m().TabTransponder.at(0);
        EXPECT_EQ(rt.NID, k.nid);
        EXPECT_EQ(rt.TID, k.tid);
        EXPECT_EQ(rt.ONID, k.onid);
        EXPECT_EQ(rt.Riservato, k.riservato);
        EXPECT_EQ(rt.Spectrum, k.spectrum);
        EXPECT_EQ(rt.GMTError, 7);
        const auto& rc = m().TabCanali.at(0);
        EXPECT_EQ(rc.ExtraNDF, k.extra);
        EXPECT_EQ(rc.IndiceProvider, k.provider);
        EXPECT_EQ(rc.IdProvider, k.provider);
        EXPECT_EQ(rc.TunerVideo, k.tuner);
        EXPECT_EQ(rc.VEcm, 1);
        EXPECT_EQ(m().TabProvider.size(), k.versione >= 2 ? 1u : 0u);
    }
}

TEST_F(LettoreNDF, NDFVersione2IlPseudoSatelliteNonOccupaSlot) {
    auto f = FileDiProva(LISTA_CT5000HDS);
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
    EXPECT_EQ(ContaSatelliti(), 2);
    for (const auto& s : m().TabSatelliti)
        EXPECT_NE(s.Nome, "Terrestrial");
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, SatelliteTerrestre);
    EXPECT_EQ(m().TabTransponder[2].IdSatellite, -1);
}

// Offsets in the fixture file written as NDP (see RiempiListaDiProva): header 16, LNB section 513, satellite
// section 1 + 18 + 19 + 62 * 7, then transponders of 30, 22 and 27 bytes, then channels; the channel "Rai 1"
// takes 45 bytes.
constexpr std::size_t OffContaSat = 529;
constexpr std::size_t OffContaTp = 1001;
constexpr std::size_t OffGradiSat0 = OffContaSat + 1 + 1 + 11; // after "Astra 19.2E" and its length
constexpr std::size_t OffSatTp0 = 1003 + 1 + 8 + 6;
constexpr std::size_t OffContaCanali = 1003 + 30 + 22 + 27;
constexpr std::size_t OffCanale0 = OffContaCanali + 2;
constexpr std::size_t OffTpCanale0 = OffCanale0 + 35;
constexpr std::size_t OffProvCanale0 = OffTpCanale0 + 6;

struct Alterazione {
    const char* nome;
    std::size_t offset; // from the start, or from the end when daFine
    bool daFine;
    int larghezza;
    std::uint16_t valore;
    bool correggiControllo;
    std::int16_t stato;
};

const Alterazione Alterazioni[] = {
    {"byte di controllo", 1, true, 1, 0x00, false, 2},
    {"magic", 0, false, 1, 'X', true, 1},
    {"versione NDP 6", 8, false, 1, 6, true, 4},
    {"lunghezza", 4, false, 2, 0, true, 3},
    {"fine non END", 2, true, 1, 'X', true, 1},
    {"meno di 64 LNB", 16, false, 1, 63, true, 1},
    {"meno di 64 satelliti", OffContaSat, false, 1, 63, true, 1},
    {"posizione del satellite negativa", OffGradiSat0, false, 2, 0x8200, true, 1},
    {"posizione del satellite oltre 3599", OffGradiSat0, false, 2, 3600, true, 1},
    {"satellite del transponder fuori intervallo", OffSatTp0, false, 1, 64, true, 1},
    {"transponder del canale fuori intervallo", OffTpCanale0, false, 2, 3, true, 1},
    {"transponder del canale negativo", OffTpCanale0, false, 2, 0xFFFF, true, 1},
    {"provider del canale fuori intervallo", OffProvCanale0, false, 2, 2, true, 1},
    {"conteggio canali oltre il file", OffContaCanali, false, 2, 0x7FFF, true, 1},
    {"conteggio canali negativo", OffContaCanali, false, 2, 0x8000, true, 1},
    {"conteggio transponder oltre il file", OffContaTp, false, 2, 0x4000, true, 1},
    // The group section: from the end, trailer 4, providers 15, the empty group 10, then the first group's
    // radio list (2 + 2), its TV list (2 + 4).
    {"voce preferita fuori intervallo", 4 + 15 + 10 + 4 + 4, true, 2, 4, true, 1},
    {"conteggio voci oltre il file", 4 + 15 + 10 + 4 + 6, true, 2, 0x7000, true, 1},
    {"conteggio provider oltre il file", 4 + 15, true, 2, 3, true, 1},
};

TEST_F(LettoreNDF, OgniStatoDaUnSoloByteAlterato) {
    auto originale = FileDiProva();
    // The offsets above point where they should.
    ASSERT_EQ(originale[OffContaSat], 64);
    ASSERT_EQ(Leggi16(originale, OffContaTp), 3);
    ASSERT_EQ(originale[OffSatTp0], 0);
    ASSERT_EQ(Leggi16(originale, OffContaCanali), 4);
    ASSERT_EQ(Leggi16(originale, OffTpCanale0), 1);
    ASSERT_EQ(Leggi16(originale, OffProvCanale0), 0);
    ASSERT_EQ(Leggi16(originale, originale.size() - 4 - 15), 2);
    ASSERT_EQ(Leggi16(originale, originale.size() - (4 + 15 + 10 + 4 + 6)), 2);
    ASSERT_EQ(Leggi16(originale, originale.size() - (4 + 15 + 10 + 4 + 4)), 3);
    auto vuota = Fotografia();
    auto header = m().HeaderLista;

    for (const auto& a : Alterazioni) {
        SCOPED_TRACE(a.nome);
        auto f = originale;
        std::size_t pos = a.daFine ? f.size() - a.offset : a.offset;
        if (a.larghezza == 1)
            f[pos] = static_cast<std::uint8_t>(a.valore ? a.valore : f[pos] + 1);
        else
            Poni16(f, pos, a.valore ? a.valore : static_cast<std::uint16_t>(Leggi16(f, pos) + 1));
        if (a.correggiControllo) CorreggiByteControllo(f);

        EXPECT_EQ(LeggiListaNDFDati(f, LISTA_NDP), a.stato);
        EXPECT_EQ(Fotografia(), vuota);
        EXPECT_EQ(m().HeaderLista, header);
        EXPECT_FALSE(m().FlagModificata);

        // The import refuses the same file and adds nothing to an open list.
        RiempiListaDiProva();
        m().ListaAperta = m().ModalitaUnione = true;
        auto lista = Fotografia();
        EXPECT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), 0);
        EXPECT_EQ(Fotografia(), lista);
        EXPECT_EQ(m().NumCanaliImportati, 0);
        SvuotaLista();
    }
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(LettoreNDF, VersioneNDFNonAmmessaEFileTroncati) {
    auto f = FileDiProva(LISTA_CLARKETECH);
    f[8] = 3;
    CorreggiByteControllo(f);
    EXPECT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 4);

    auto g = FileDiProva();
    // Cut in the middle of the channels, with the length field and check byte made to agree.
    Bytes tronco(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(OffCanale0) + 20);
    for (char b : {'E', 'N', 'D', '\0'})
        tronco.push_back(static_cast<std::uint8_t>(b));
    Poni16(tronco, 4, static_cast<std::uint16_t>(tronco.size()));
    CorreggiByteControllo(tronco);
    EXPECT_EQ(LeggiListaNDFDati(tronco, LISTA_NDP), 1);
    // Too short for a header and a trailer: its size is what is wrong, whatever its last byte.
    for (std::size_t n : {std::size_t{0}, std::size_t{10}, std::size_t{19}}) {
        SCOPED_TRACE(n);
        Bytes corto(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(LeggiListaNDFDati(corto, LISTA_NDP), 3);
        EXPECT_EQ(LeggiListaNDFDati(corto, LISTA_CLARKETECH), 0);
    }
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(ContaSatelliti(), 0);
}

TEST_F(LettoreNDF, FileMancanteSegnalato) {
    auto cartella = CartellaTemporanea();
    EXPECT_EQ(LeggiListaNDF(cartella + "/manca.ndp", LISTA_NDP), 1);
    EXPECT_EQ(LeggiListaNDF(cartella + "/manca.ndp", LISTA_CLARKETECH), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("53"), std::string::npos);

    auto f = FileDiProva();
    ScriviFileAtomico(cartella + "/lista.ndp", f);
    EXPECT_EQ(LeggiListaNDF(cartella + "/lista.ndp", LISTA_NDP), 0);
    EXPECT_EQ(m().NumCanali(), 4);
}

// A small open list: one satellite at 28.2E with one transponder and the channels "A" and "B", a provider
// "Mediaset" and a group "Miei" holding "B".
void ListaEsistente() {
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[0], "Astra 28.2E");
    m.TabSatelliti[0].Gradi = 282;
    DatiTransponder t;
    t.Frequenza = 10714;
    t.IndiceSatellite = 0;
    t.IdTransponder = 0;
    m.TabTransponder = {t};
    DatiCanale a = DatiCanale::Nuovo(), b = DatiCanale::Nuovo();
    ImpostaNome(a, "A");
    ImpostaNome(b, "B");
    a.SID = 1;
    b.SID = 2;
    a.IdCanale = 0;
    b.IdCanale = 1;
    m.TabCanali = {a, b};
    DatiProvider p;
    ImpostaNome(p, "Mediaset");
    m.TabProvider = {p};
    DatiPreferito g;
    ImpostaNome(g, "Miei");
    g.NumVoci = 1;
    g.IndiciCanali = {1};
    g.IdCanali = {1};
    m.TabPreferiti = {g};
    m.ProssimoIdCanale = 2;
    m.ProssimoIdTransponder = 1;
    m.ProssimoIdProvider = 1;
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    RiempiViste();
}

std::vector<std::string> Nomi() {
    std::vector<std::string> n;
    for (const auto& c : Lista().TabCanali)
        n.push_back(c.Nome);
    return n;
}

TEST_F(LettoreNDF, ImportazioneDopoLUltimoCanale) {
    auto f = FileDiProva();
    ListaEsistente();
    viste.SelezionaRiga(Vista::Canali, 2, true);
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(2));

    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), -1);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"A", "B", "Rai 1", "Radio Uno", "\xA0", "La7 T"}));
    EXPECT_EQ(CanaleCorrente(), 2);
    EXPECT_FALSE(viste.RigaSelezionata(Vista::Canali, 2));
    for (int r = 3; r <= 6; ++r)
        EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, r)) << r;
    EXPECT_EQ(m().NumCanaliImportati, 4);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumPreferitiImportati, 2);
    // New keys follow the list's counter.
    EXPECT_EQ(m().TabCanali[2].IdCanale, 2);
    EXPECT_EQ(m().TabCanali[5].IdCanale, 5);
    EXPECT_EQ(m().ProssimoIdCanale, 6);
    // Channels point at the merged transponders and providers by their names.
    EXPECT_EQ(m().TabTransponder[static_cast<std::size_t>(m().TabCanali[2].IndiceTransponder)].Frequenza,
              static_cast<std::int16_t>(12149 + 40000));
    ASSERT_EQ(m().TabProvider.size(), 2u);
    EXPECT_EQ(m().TabProvider[static_cast<std::size_t>(m().TabCanali[2].IndiceProvider)].Nome, "RAI");
    EXPECT_EQ(m().TabCanali[3].IndiceProvider, 0); // "Mediaset", already in the list
    EXPECT_TRUE(m().TabTransponder.back().Terrestre());
    // The file's group joins with its entries at the new positions; the empty group comes too.
    ASSERT_EQ(m().TabPreferiti.size(), 3u);
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{5, 2, 3}));
    EXPECT_EQ(m().TabPreferiti[1].IdCanali, (std::vector<std::int16_t>{5, 2, 3}));
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 6);
    EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), 4);
}

TEST_F(LettoreNDF, ImportazionePrimaDelCanaleCorrente) {
    auto f = FileDiProva();
    ListaEsistente();
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), -1);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Rai 1", "Radio Uno", "\xA0", "La7 T", "A", "B"}));
    EXPECT_EQ(CanaleCorrente(), 0);
    // "B" moved down by four; its group entry follows it.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{5}));
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{3, 0, 1}));
}

TEST_F(LettoreNDF, ImportazioneDiCanaliGiaPresenti) {
    auto f = FileDiProva();
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
    m().ListaAperta = m().ModalitaUnione = true;
    m().FlagModificata = false;
    auto prima = Fotografia();
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), -1);
    EXPECT_EQ(Fotografia(), prima);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
}

TEST_F(LettoreNDF, VoceGiaNelGruppoNonRaddoppia) {
    // The list already holds the file's channels and a group "Preferiti" with "Radio Uno"; the file brings one
    // new channel and the group's entries: the group gains the others but not a second "Radio Uno".
    auto f = FileDiProva();
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
    auto& g = m().TabPreferiti.Scrivi(0);
    g.IndiciCanali = {1};
    g.IdCanali = {1};
    g.NumVoci = 1;
    m().TabCanali.pop_back(); // "La7 T" is the new one
    RiempiViste();
    m().ListaAperta = m().ModalitaUnione = true;
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), -1);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"La7 T", "Rai 1", "Radio Uno", "\xA0"}));
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{2, 0, 1}));
    EXPECT_EQ(m().NumCanaliImportati, 1);
}

TEST_F(LettoreNDF, ImportazioneSenzaListaAperta) {
    auto f = FileDiProva();
    m().ModalitaUnione = true;
    m().ListaAperta = false;
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), -1);
    EXPECT_FALSE(m().ModalitaUnione);
    EXPECT_EQ(m().NumCanali(), 4);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 19.2E");
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Hot Bird 13E");
    EXPECT_EQ(m().NumTransponder(), 3);
}

TEST_F(LettoreNDF, ImportazioneOltreILimitiRifiutataSenzaCambiamenti) {
    auto f = FileDiProva();
    struct Caso {
        const char* nome;
        void (*prepara)();
        const char* detto; // what the one message says
    };
    // The full channel table is told with its limit.
    const Caso casi[] = {
        {"canali", [] { Lista().TabCanali.resize(MaxRecord16 - 2, Lista().TabCanali[0]); }, "(32767)"},
        {"transponder", [] { Lista().TabTransponder.resize(MaxRecord16 - 1, Lista().TabTransponder[0]); }, "Overflow"},
        {"gruppi", [] { Lista().TabPreferiti.resize(MaxPreferiti - 1, Lista().TabPreferiti[0]); }, "Overflow"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        ListaEsistente();
        c.prepara();
        RiempiViste();
        auto prima = Fotografia();
        auto contatori = std::make_tuple(m().ProssimoIdCanale, m().ProssimoIdTransponder, m().ProssimoIdProvider);
        messaggi.mostrati.clear();
        EXPECT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), 0);
        EXPECT_TRUE(Fotografia() == prima);
        EXPECT_EQ(contatori, std::make_tuple(m().ProssimoIdCanale, m().ProssimoIdTransponder, m().ProssimoIdProvider));
        EXPECT_FALSE(m().FlagModificata);
        EXPECT_EQ(viste.NumeroRighe(Vista::Canali), m().NumCanali());
        EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), m().NumTransponder());
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find(c.detto), std::string::npos) << messaggi.mostrati[0].testo;
    }
}

// An import into a list whose 64 slots are all in use: the file's satellites find no place, so only what hangs on
// no satellite (the terrestrial transponder and its channel) comes in, and the full table is told once.
TEST_F(LettoreNDF, ImportazioneInUnaListaSenzaSlotLiberi) {
    auto f = FileDiProva();
    for (int n = 0; n < NumSlotSatelliti; ++n) {
        ImpostaNome(m().TabSatelliti[n], "S" + std::to_string(n));
        m().TabSatelliti[n].Gradi = static_cast<std::int16_t>(1000 + 20 * n);
    }
    m().ListaAperta = m().ModalitaUnione = true;
    RiempiViste();
    const auto satelliti = m().TabSatelliti;
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_CLARKETECH), -1);
    EXPECT_EQ(m().TabSatelliti, satelliti);
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_TRUE(m().TabTransponder[0].Terrestre());
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 0);
    for (const auto& g : m().TabPreferiti)
        for (auto c : g.IndiciCanali)
            EXPECT_EQ(c, 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find(" (64)"), std::string::npos);
}

} // namespace
