/*
 * Checks how a TeleSystem file is imported into the shared list model. A test fills a
 * FileTeleSystemDiProva, the fixture serialises it to a temporary file and imports that in merge
 * mode, and the test then reads the model's tables, its import counters and the messages shown.
 * The cases cover field decoding, service order, merging into a list that already has channels,
 * files cut short and references that lead nowhere.
 */
#include <gtest/gtest.h>
#include <utility>

#include "FileTeleSystemDiProva.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/telesystem/ListaTeleSystem.h"
#include "model/Modello.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"

namespace {

class LetturaTeleSystem : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    bool Importa(const FileTeleSystemDiProva& f) { return ImportaBytes(f.Costruisci()); }
    // Takes raw bytes so that a test can also import a file it has cut, which Costruisci alone
    // cannot produce.
    bool ImportaBytes(const Bytes& b) {
        const auto p = cartella + "/lista.bin";
        ScriviFileAtomico(p, b);
        // Set before each import, so the imported records join whatever the model already holds. A
        // test that wants a clean start has to empty the list itself.
        m().ModalitaUnione = true;
        return ImportaListaTeleSystem(p);
    }
};

// Astra with two carriers, three services.
FileTeleSystemDiProva FileDiEsempio() {
    FileTeleSystemDiProva f;
    f.satelliti.push_back({0, 2, 0, 0, 0xE180, "Astra 1"});
    f.carrier.push_back({27500, 0, 2, 0, 0xFCCC, "Carrier H", 11778});
    f.carrier.push_back({22000, 2, 1, 0, 0xFC44, "", 12110});
    ServizioDiProva a;
    a.nome = "Uno";
    a.preferiti = 0x1;
    ServizioDiProva b;
    b.nome = "Due";
    b.preferiti = 0x3;
    ServizioDiProva c;
    c.carrier = 1;
    c.nome = "Tre";
    // Each bit of the mask is one group: 0x1 is the first, 0x3 the first two, 0x8 the fourth. No
    // service here has 0x4, which leaves the third group without members.
    c.preferiti = 0x8;
    f.servizi = {a, b, c};
    return f;
}

std::vector<std::string> Nomi() {
    std::vector<std::string> n;
    for (const auto& c : Lista().TabCanali)
        n.push_back(c.Nome);
    return n;
}

} // namespace

TEST_F(LetturaTeleSystem, LaListaLettaConGruppiEContatori) {
    ASSERT_TRUE(Importa(FileDiEsempio()));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Uno", "Due", "Tre"}));
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 1");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 2);
    EXPECT_EQ(m().NumSatellitiImportati, 1);
    // Four and not three: the empty third group is created and counted too, so that the fourth
    // keeps its place and its number.
    EXPECT_EQ(m().NumPreferitiImportati, 4);
    ASSERT_EQ(m().NumPreferiti(), 4);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Pref. 1");
    // Uno (0x1) and Due (0x3) both have bit 0 set, so the first group lists channels 0 and 1.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(m().TabPreferiti[2].NumVoci, 0);
    EXPECT_EQ(m().TabPreferiti[3].IndiciCanali, (std::vector<std::int16_t>{2}));

    const auto& t = m().TabTransponder[0];
    EXPECT_EQ(t.Frequenza, 11778);
    EXPECT_EQ(t.PolModFec, 0x32); // 0xFCCC: polarisation code 3 (right circular), FEC code 3 (3/4)
    EXPECT_EQ(t.Nome, "Carrier H");
    EXPECT_EQ(t.NID, -1);
    // The file has no field for the network, service and PMT identifiers, so the import leaves
    // markers such as -1 and INT32_MIN instead of zero.
    EXPECT_EQ(t.GMTError, INT32_MIN);
    const auto& c = m().TabCanali[0];
    EXPECT_EQ(c.SID, -1);
    EXPECT_EQ(c.PMT, -1);
    EXPECT_EQ(c.PCR, 0x1FF);
    EXPECT_EQ(c.VPid[0], 0x1FF);
    EXPECT_EQ(c.APid[0], 0x200);
    EXPECT_EQ(c.Flag, 0);
    EXPECT_EQ(c.ExtraNDF, 0);
    EXPECT_EQ(c.Volume, 100);
}

TEST_F(LetturaTeleSystem, SoloFirmaEPrimaParolaDecidonoLIntestazione) {
    auto f = FileDiEsempio();
    f.parola2 = 0xFEFF; // bytes FF FE
    EXPECT_FALSE(Importa(f));
    EXPECT_EQ(m().NumCanali(), 0);
    f.parola2 = 0xFFFF;
    f.firma = "SC";
    EXPECT_FALSE(Importa(f));
    f.firma = "SB";
    f.nomiSezioni = {"a", "b", "c", "d", "e"}; // section names are not compared
    EXPECT_TRUE(Importa(f));
    EXPECT_EQ(m().NumCanali(), 3);
}

TEST_F(LetturaTeleSystem, IServiziSeguonoLOrdineDelFile) {
    auto f = FileDiEsempio();
    // Entry k names the record that becomes channel k, so record 2 (Tre) comes first.
    f.ordine = {2, 0, 1};
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Tre", "Uno", "Due"}));
    // Group members are positions in the final list, not record numbers: Uno and Due are records 0
    // and 1 but channels 1 and 2.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 2}));
}

TEST_F(LetturaTeleSystem, PosizioneMotoreELNB) {
    // Each row gives a satellite position, a motor number and an LNB record, then the expected
    // model fields. Position 0xE0DD has low bits 221, which is odd and so west: 221 / 2 = 110, and
    // 3600 - 110 = 3490. With types 0x41 and 0x42 both model frequencies stay 0; type 0x40 takes
    // them from the record, and a flag of 0 gives 0x40 even for 9750/10600.
    struct Caso {
        std::uint16_t posizione;
        Byte motore;
        LNBDiProva lnb;
        std::int16_t gradi;
        Byte sw, alimentazione, tipo, porta;
        std::int16_t freqL, freqH;
    } casi[] = {
        {0xE0DD, 0, {0xFFF0C09C, 9750, 10600}, 3490, 1 | 8, 3, 0x41, 1, 0, 0},
        {0xE000, 5, {0xFFF14248, 9750, 10600}, 0, 1 | 4, 0, 0x41, 0, 0, 0},
        {0xE180, 0, {0xFFF04210, 5150, 5150}, 192, 1 | 8, 3, 0x40, 0, 5150, 5150},
        {0xE180, 0, {0xFFF0411C, 9750, 10600}, 192, 1 | 8, 3, 0x41, 2, 0, 0},
        {0xE180, 0, {0, 9750, 10600}, 192, 8, 0, 0x40, 0, 9750, 10600},
        {0xE180, 0, {0xFFF0C19C, 9750, 10750}, 192, 1 | 8, 3, 0x42, 3, 0, 0},
    };
    for (const auto& c : casi) {
        // Imports merge, so without emptying the list the checks on index 0 would still see the
        // satellite and LNB of the previous row.
        SvuotaLista();
        RiempiTutteLeViste();
        FileTeleSystemDiProva f;
        f.lnb = {c.lnb};
        f.satelliti.push_back({0, 0, c.motore, 0, c.posizione, "Sat"});
        ASSERT_TRUE(Importa(f));
        const auto& s = m().TabSatelliti[0];
        const auto& l = m().TabLNB[0];
        // Row number for the failure text. The subtraction needs c to be a reference into casi; a
        // copy would not lie inside the array.
        const auto i = &c - casi;
        EXPECT_EQ(s.Gradi, c.gradi) << i;
        EXPECT_EQ(s.DiSEqCID, c.motore) << i;
        EXPECT_EQ(l.Switch, c.sw) << i;
        EXPECT_EQ(l.Alimentazione, c.alimentazione) << i;
        EXPECT_EQ(l.LNBType, c.tipo) << i;
        EXPECT_EQ(l.SwitchPort, c.porta) << i;
        EXPECT_EQ(l.LNBFreqL, c.freqL) << i;
        EXPECT_EQ(l.LNBFreqH, c.freqH) << i;
    }
}

TEST_F(LetturaTeleSystem, CampiDelCarrier) {
    FileTeleSystemDiProva f;
    f.satelliti.push_back({});
    f.carrier.push_back({32768, 0, 0, 0, 0xFCC8, "", 11000});                         // left circular, 3/4
    f.carrier.push_back({65535, 0, 0, 0, 0xFDC4, "Venti caratteri     ", 11100});     // vertical, FEC code 7
    // The name begins with a NUL, so its length is 0 even though an x follows.
    f.carrier.push_back({27500, 0, 0, 0, 0xFD80, std::string(1, '\0') + "x", 11200}); // FEC code 6
    ASSERT_TRUE(Importa(f));
    const auto& t = m().TabTransponder;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].PolModFec, 0x33);
    // The model keeps the symbol rate in a signed 16-bit field: 32768 wraps to -32768 and 65535 to
    // -1.
    EXPECT_EQ(t[0].SymbolRate, -32768);
    EXPECT_EQ(t[0].LenNome, 0);
    // FEC code 7 has no counterpart in the model, so the high digit becomes 0; the low digit 0 is
    // vertical. Code 6 below ends the same way, with 1 for horizontal.
    EXPECT_EQ(t[1].PolModFec, 0x00);
    EXPECT_EQ(t[1].SymbolRate, -1);
    // The padding spaces of a carrier name are kept, unlike those of a service name, where "Tre  "
    // becomes "Tre".
    EXPECT_EQ(t[1].Nome, "Venti caratteri     ");
    EXPECT_EQ(t[2].PolModFec, 0x01);
    EXPECT_EQ(t[2].LenNome, 0);
}

TEST_F(LetturaTeleSystem, CampiDelServizio) {
    FileTeleSystemDiProva f;
    f.satelliti.push_back({});
    f.carrier.push_back({});
    auto s = [](std::uint16_t video, std::uint32_t audio, std::string nome) {
        ServizioDiProva v;
        v.video = video;
        v.audio = audio;
        v.nome = std::move(nome);
        return v;
    };
    f.servizi = {
        s(0xA000, 0x10000000 | (0x2000u << 14) | 0x2000, std::string(1, '\0')),
        s(0xE000, 0x40000000 | (0x100u << 14) | 0x101, "Venti caratteri pieni"),
        s(0x8100, 0x10000000 | (0x100u << 14) | 0x102, "Tre  "),
    };
    ASSERT_TRUE(Importa(f));
    const auto& c = m().TabCanali;
    ASSERT_EQ(c.size(), 3u);
    // An empty service name is replaced by a single non-breaking space.
    EXPECT_EQ(c[0].Nome, "\xA0");
    // 0x2000 lies one past the largest 13-bit PID and stands for no PID; video, audio and PCR all
    // turn it into 0.
    EXPECT_EQ(c[0].VPid[0], 0);
    EXPECT_EQ(c[0].APid[0], 0);
    EXPECT_EQ(c[0].PCR, 0);
    EXPECT_EQ(c[0].Flag, 0);
    EXPECT_EQ(c[1].Nome, "Venti caratteri pien"); // 20 characters, no NUL: taken whole
    EXPECT_EQ(c[1].VPid[0], 0);
    EXPECT_EQ(c[1].PCR, 0x100);
    // The audio word has 0x40000000, which makes it a radio, and lacks 0x10000000, which makes it
    // scrambled.
    EXPECT_EQ(c[1].Flag, FlagRadio | FlagCodificato);
    EXPECT_EQ(c[2].Nome, "Tre");
    EXPECT_EQ(c[2].VPid[0], 0x100);
}

TEST_F(LetturaTeleSystem, UnirePortaIGruppiEsistentiEIlCanaleCorrente) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(10700));
    for (int i = 0; i < 10; ++i)
        l.TabCanali.push_back(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i)));
    DatiPreferito p;
    // Differs from the import's "Pref. 2" in case and by a trailing space, and must still be taken
    // as the same group.
    ImpostaNome(p, "PREF. 2 ");
    l.TabPreferiti.push_back(p);
    l.ListaAperta = true;
    RiempiTutteLeViste();
    {
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(5));
        ASSERT_TRUE(Importa(FileDiEsempio()));
    }
    // Inserting at row 5, counted from 1, puts the three new channels at indices 4 to 6 and pushes
    // C4 from index 4 to 7.
    EXPECT_EQ(l.TabCanali[4].Nome, "Uno");
    EXPECT_EQ(l.TabCanali[7].Nome, "C4");
    // The existing group absorbs the imported second one, so only three are added to it. The
    // import counter below still says 4, since it includes the merged group.
    EXPECT_EQ(l.NumPreferiti(), 4);
    EXPECT_EQ(l.TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{5}));
    EXPECT_EQ(l.NumPreferitiImportati, 4);

    // The list now has 13 channels. When the given row is the last one, the new channels go after
    // it, at index 13, and not before it as with row 5.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(l.NumCanali()));
    ASSERT_TRUE(Importa(FileDiEsempio()));
    EXPECT_EQ(l.TabCanali[13].Nome, "Uno");
    EXPECT_EQ(l.NumTransponderImportati, 0); // merged with the carriers of the first import
}

TEST_F(LetturaTeleSystem, UnFileCortoRispettoAiSuoiConteggiERifiutato) {
    auto dati = FileDiEsempio().Costruisci();
    const auto intero = dati.size();
    // The cuts fall inside the file header, inside the first LNB record (40 = 32 + 8), and halfway
    // through the second of three order entries: dropping 236 + 16 bytes removes the UserBox
    // section, 2 the last entry, and 1 half of the one before.
    for (std::size_t taglio : {std::size_t{10}, std::size_t{40}, intero - 236 - 16 - 2 - 1}) {
        Bytes corto(dati.begin(), dati.begin() + static_cast<std::ptrdiff_t>(taglio));
        EXPECT_FALSE(ImportaBytes(corto)) << taglio;
        EXPECT_EQ(m().NumCanali(), 0);
        EXPECT_EQ(m().NumTransponder(), 0);
    }
}

TEST_F(LetturaTeleSystem, RiferimentiNonRisoltiSonoScartatiConUnSoloAvviso) {
    auto f = FileDiEsempio();
    f.satelliti.push_back({2, 1, 0, 9, 0xE000, "Senza LNB"}); // LNB 9 of 1
    f.carrier.push_back({27500, 0, 1, 1, 0xFCCC, "", 11000}); // on the satellite left out
    f.carrier.push_back({27500, 0, 0, 7, 0xFCCC, "", 11000}); // satellite 7 of 2
    ServizioDiProva perso;
    perso.carrier = 2;
    ServizioDiProva fuori;
    fuori.carrier = 40;
    f.servizi.push_back(perso);
    f.servizi.push_back(fuori);
    f.ordine = {0, 1, 2, 3, 4, 77};
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Uno", "Due", "Tre"}));
    EXPECT_EQ(m().NumTransponder(), 2);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // Six records are dropped: one satellite, two carriers, two services and the order entry 77.
    // Order entries 3 and 4 name the dropped services and are not counted a second time.
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(6));
}
