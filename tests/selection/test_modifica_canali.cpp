// The bulk channel editor: the fields its ticks write, with their masks, the group memberships, the redraws and
// the one undo step; and the dialog's own rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ListaDiProva.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/ElementiCorrenti.h"
#include "model/PostoVista.h"
#include "model/Undo.h"
#include "selection/FrmModDatiCanali.h"
#include "selection/ListaOrdinabile.h"
#include "selection/ModificaDatiCanali.h"
#include "support/ComeUtente.h"

namespace {

// Checks the bulk channel edit at three depths: ApplicaDatiCanali called directly with a filled
// SceltaDatiCanali, the dialog FrmModDatiCanali driven through its widgets, and F8 pressed in a
// real main window. A choice pairs ticks with values, and a value counts only when its tick is
// set. Rows are passed 1-based while the tables are indexed from 0, so row 2 is TabCanali[1].
// Results are read back from the shared model and from the redraw notes kept by the views, with
// the undo level showing whether a step was recorded.
class ModificaCanali : public ListaDiProva {
protected:
    // Applies s to the channels of the given rows.
    void Applica(const SceltaDatiCanali& s, std::initializer_list<int> righe) { ApplicaDatiCanali(s, righe); }
    // Reads through operator[]; the tests prepare channels through Scrivi instead, so this
    // accessor stays const and cannot alter the table while checking it.
    const DatiCanale& Ch(int i) { return m().TabCanali[static_cast<std::size_t>(i)]; }
};

struct CasoBit {
    const char* nome;
    std::function<void(SceltaDatiCanali&, bool)> scegli; // ticks the field with the value
    Byte bit;
};

// Runs seven fields by two values by two starting bytes. Each lambda sets tick and value in one
// expression with the comma operator; for the radio case the tick is tipoCanale and the value is
// radio.
TEST_F(ModificaCanali, OgniSpuntaScriveSoloIlSuoBitDelFlag) {
    const CasoBit casi[] = {
        {"radio", [](SceltaDatiCanali& s, bool v) { s.tipoCanale = true, s.radio = v; }, FlagRadio},
        {"codificato", [](SceltaDatiCanali& s, bool v) { s.codificato = true, s.valCodificato = v; }, FlagCodificato},
        {"bloccato", [](SceltaDatiCanali& s, bool v) { s.bloccato = true, s.valBloccato = v; }, FlagBloccato},
        {"salta", [](SceltaDatiCanali& s, bool v) { s.salta = true, s.valSalta = v; }, FlagSalta},
        {"PID", [](SceltaDatiCanali& s, bool v) { s.nonAggPID = true, s.valNonAggPID = v; }, FlagNonAggPID},
        {"nome", [](SceltaDatiCanali& s, bool v) { s.nonAggNome = true, s.valNonAggNome = v; }, FlagNonAggNome},
        {"SID", [](SceltaDatiCanali& s, bool v) { s.nonAggSID = true, s.valNonAggSID = v; }, FlagNonAggSID},
    };
    for (const auto& c : casi) {
        for (bool valore : {true, false}) {
            // Both extremes are needed: from 0x00 any stray bit that gets set shows up, and from
            // 0xFF any stray bit that gets cleared does.
            for (Byte prima : {Byte{0x00}, Byte{0xFF}}) {
                m().TabCanali.Scrivi(1).Flag = prima;
                // A mixed pattern on the neighbouring channel, row 3, which is not in the list
                // passed to Applica, so neither setting nor clearing bits there could go
                // unnoticed.
                m().TabCanali.Scrivi(2).Flag = 0x5A;
                SceltaDatiCanali s;
                // Values of boxes that are not ticked must not leak into the channel.
                s.radio = s.valCodificato = s.valBloccato = s.valSalta = true;
                s.valNonAggPID = s.valNonAggNome = s.valNonAggSID = true;
                // Must come after the values above are all set to true, because it overwrites its
                // own one with valore. In the other order the false cases would ask for true.
                c.scegli(s, valore);
                Applica(s, {2});
                // The bit operators promote Byte to int, and ~c.bit then has its high bits set, so
                // the result is cast back to keep just the low eight bits.
                const Byte atteso = valore ? static_cast<Byte>(prima | c.bit) : static_cast<Byte>(prima & ~c.bit);
                EXPECT_EQ(Ch(1).Flag, atteso) << c.nome << " " << valore << " " << int(prima);
                EXPECT_EQ(Ch(2).Flag, 0x5A) << "an unselected channel changed";
            }
        }
    }
}

// Without mantieniCodifica the chosen codes replace the old ones; with it they are ORed in. Via
// and Conax become Seca alone in the first case, while Via kept plus Seca gives both.
TEST_F(ModificaCanali, CodificaSostituitaOAggiunta) {
    struct Caso {
        bool mantieni;
        std::int32_t scelti, prima, dopo;
    };
    // An empty choice is covered both ways: cas 0 clears Via when replacing and leaves it when
    // keeping. Caso is spelled out on each element so that the range can be deduced as an
    // initializer list.
    for (const auto& c :
         {Caso{false, CodSeca, CodVia | CodConax, CodSeca}, Caso{true, CodSeca, CodVia, CodVia | CodSeca},
          Caso{false, 0, CodVia, 0}, Caso{true, 0, CodVia, CodVia}, Caso{false, CodUnknown, 0, CodUnknown}}) {
        m().TabCanali.Scrivi(1).CAS = c.prima;
        SceltaDatiCanali s;
        s.codifica = true;
        s.mantieniCodifica = c.mantieni;
        s.cas = c.scelti;
        Applica(s, {2});
        EXPECT_EQ(Ch(1).CAS, c.dopo) << c.mantieni << " " << c.scelti;
    }
}

// TunerVideo holds the tuner in bit 0 and the video format from bit 1 up; writing either one also
// clears the high byte. Tuner 1 turns 0x7F0F into 0x000E, and format 3 turns 0x0001 into 0x0007,
// that is 3 << 1 plus the kept tuner bit. Audio sits in bits 5 and 6: choice 1 turns 0xDF into
// 0xBF, keeping bit 7 and the low five bits.
TEST_F(ModificaCanali, TunerAudioVolumeEVideoConLeLoroMaschere) {
    struct Caso {
        const char* nome;
        std::function<void(SceltaDatiCanali&)> scegli;
        std::int16_t tunerVideoPrima;
        Byte audioPrima;
        std::int16_t tunerVideoDopo;
        Byte audioDopo;
        Byte volumeDopo;
    };
    // The volume case starts from 0x0100 and expects it back, which shows that the high byte is
    // cleared by a tuner or video tick and not by every Ok.
    const Caso casi[] = {
        {"tuner 1", [](SceltaDatiCanali& s) { s.tuner = true; }, 0x7F0F, 0x9F, 0x000E, 0x9F, 100},
        {"tuner 2", [](SceltaDatiCanali& s) { s.tuner = true, s.secondoTuner = true; }, 0x0100, 0, 0x0001, 0, 100},
        {"video H264", [](SceltaDatiCanali& s) { s.formatoVideo = true, s.voceVideo = 1, s.secondoTuner = true; },
         0x7F09, 0, 0x0003, 0, 100},
        {"video VC1", [](SceltaDatiCanali& s) { s.formatoVideo = true, s.voceVideo = 3; }, 0x0001, 0, 0x0007, 0, 100},
        {"audio left", [](SceltaDatiCanali& s) { s.audio = true, s.voceAudio = 1; }, 0, 0xDF, 0, 0xBF, 100},
        {"audio stereo", [](SceltaDatiCanali& s) { s.audio = true, s.voceAudio = 0; }, 0, 0x7F, 0, 0x1F, 100},
        {"volume", [](SceltaDatiCanali& s) { s.volume = true, s.voceVolume = 37; }, 0x0100, 0, 0x0100, 0, 37},
    };
    for (const auto& c : casi) {
        m().TabCanali.Scrivi(1).TunerVideo = c.tunerVideoPrima;
        m().TabCanali.Scrivi(1).Audio = c.audioPrima;
        // Reset for each case, so a volumeDopo of 100 means the volume was left alone.
        m().TabCanali.Scrivi(1).Volume = 100;
        SceltaDatiCanali s;
        c.scegli(s);
        Applica(s, {2});
        EXPECT_EQ(Ch(1).TunerVideo, c.tunerVideoDopo) << c.nome;
        EXPECT_EQ(Ch(1).Audio, c.audioDopo) << c.nome;
        EXPECT_EQ(Ch(1).Volume, c.volumeDopo) << c.nome;
    }
}

// Entry 0 of the provider list is the empty one, so entry n stands for provider n - 1: entry 2
// gives index 1 with key 11. Entry 0 and no entry at all (-1) both store -1 in index and key.
TEST_F(ModificaCanali, ProviderScelto_VoceVuota_ONessunaVoce) {
    struct Caso {
        int voce;
        std::int16_t indice, id;
    };
    for (const auto& c : {Caso{2, 1, 11}, Caso{0, -1, -1}, Caso{-1, -1, -1}}) {
        m().TabCanali.Scrivi(0).IndiceProvider = 0;
        m().TabCanali.Scrivi(0).IdProvider = 10;
        SceltaDatiCanali s;
        s.provider = true;
        s.voceProvider = c.voce;
        Applica(s, {1});
        EXPECT_EQ(Ch(0).IndiceProvider, c.indice) << c.voce;
        EXPECT_EQ(Ch(0).IdProvider, c.id) << c.voce;
    }
}

TEST_F(ModificaCanali, TranspondeCambiatoRidisegnaIlNuovoPoiIlVecchio) {
    // Sets the current row to 3 and the selection to rows 1 and 3 beforehand, so the checks at the
    // end can tell whether the redraws moved the user's place.
    ImpostaPosto(Vista::Canali, {3, RigheScelte::DaRighe({1, 3})});
    SceltaDatiCanali s;
    s.transponder = true;
    s.voceTransponder = 1;
    Applica(s, {1, 3});
    EXPECT_EQ(Ch(0).IndiceTransponder, 1);
    EXPECT_EQ(Ch(0).IdTransponder, 1);
    // Channel 2 already lies on transponder 1: no transponder row of its own is redrawn.
    EXPECT_EQ(viste.Note("Transponder"), (std::vector<std::string>{"Transponder 1", "Transponder 0"}));
    // Both selected channels get one redraw each, even channel 2, whose transponder did not
    // change.
    EXPECT_EQ(viste.Note("Canale"), (std::vector<std::string>{"Canale 0", "Canale 2"}));
    // The current channel is still the row the user is on.
    EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), 3);
    // The same place in the two numberings: the view counts from 1 and says 3, the model counts
    // from 0 and says 2.
    EXPECT_EQ(CanaleCorrente(), 2);
    EXPECT_TRUE(m().OkCanale);
}

TEST_F(ModificaCanali, GruppiComeInsiemeEsattoOSoloAggiunte) {
    // Channel 0 is in group 0; channels 0 and 2 selected; only group 1 checked.
    SceltaDatiCanali s;
    s.preferiti = true;
    // One flag per group in table order. Without mantieniPreferiti this is the exact set of
    // memberships, so channel 0 leaves group 0, while channel 3 stays there because it is not
    // selected.
    s.gruppi = {false, true};
    Applica(s, {1, 3});
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{3}));
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 1);
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
    // IdCanali and NumVoci run parallel to IndiciCanali and have to be updated with it on each
    // join or leave.
    EXPECT_EQ(m().TabPreferiti[1].IdCanali, (std::vector<std::int16_t>{0, 2}));
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 2);

    // Kept memberships: group 0 is joined at its end, nothing is left.
    s.gruppi = {true, false};
    s.mantieniPreferiti = true;
    Applica(s, {1, 2, 3});
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{3, 0, 1, 2}));
    // Group 1 is unchecked here, yet channels 0 and 2 stay in it: with memberships kept, an
    // unchecked group means no change.
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{0, 2}));

    // No group checked, memberships not kept: every selected channel leaves every group.
    s.gruppi = {false, false};
    s.mantieniPreferiti = false;
    Applica(s, {1, 3});
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{3, 1}));
    EXPECT_TRUE(m().TabPreferiti[1].IndiciCanali.empty());
    // Three calls to Applica give three refills in total, however many groups and channels each
    // one touched.
    EXPECT_EQ(viste.Note("RiempiPreferiti").size(), 3u);
}

// Rows 1, 4 and 5 are channels 0, 3 and 4. Group 0 already holds 0 and 3, so 4 is the one new
// entry, and the existing order is preserved.
TEST_F(ModificaCanali, UnGruppoSpuntatoNonRiceveDueVolteLoStessoCanale) {
    SceltaDatiCanali s;
    s.preferiti = true;
    s.gruppi = {true, false};
    Applica(s, {1, 4, 5});
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3, 4}));
}

// An Ok that changes nothing is no step of the history: an undo after it would seem to do nothing.
TEST_F(ModificaCanali, UnOkSenzaCambiamentiNonRegistraPassiDiUndo) {
    // The level is compared with this starting value rather than with a fixed number, so the test
    // does not depend on what was recorded earlier.
    const int prima = Livello();
    SceltaDatiCanali s;
    s.volume = true;
    s.voceVolume = 100; // what the channel already holds
    Applica(s, {1});
    EXPECT_EQ(Livello(), prima);
    Applica(s, {}); // no channel selected
    EXPECT_EQ(Livello(), prima);
    // A real change after the two idle ones: the level must rise by exactly one, and a single undo
    // must bring back both the level and the volume of 100.
    s.voceVolume = 50;
    Applica(s, {1});
    EXPECT_EQ(Livello(), prima + 1);
    ApplicaUndo();
    EXPECT_EQ(Livello(), prima);
    EXPECT_EQ(Ch(0).Volume, 100);
}

// Adds nothing to ListaDiProva; TEST_F uses the class name as the suite name, so the dialog tests
// get a suite apart from the direct ones.
class FinestraModificaCanali : public ListaDiProva {};

TEST_F(FinestraModificaCanali, OkSiAbilitaConUnaSpuntaEScriveLeSelezionate) {
    Seleziona(Vista::Canali, {2, 3});
    FrmModDatiCanali f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Modifica Dati Canali"));
    EXPECT_FALSE(f.BOk->isEnabled());
    EXPECT_FALSE(f.CAudio->isEnabled());
    // Entries run from 0 to 100, so the index of an entry is also the volume it stands for.
    EXPECT_EQ(f.CVolume->count(), 101);
    EXPECT_EQ(f.CVolume->currentText(), "100"); // a new channel's volume
    EXPECT_EQ(f.CProvider->currentIndex(), -1);
    EXPECT_EQ(f.CTransponder->count(), 5);
    // The label follows the chosen transponder: entry 0 lies on slot 0 and entry 1 on slot 1, and
    // the slot number is shown counted from 1.
    EXPECT_EQ(f.LabSatellite->text(), QString::fromUtf8("1 - 019.2°E Astra"));
    f.CTransponder->setCurrentIndex(1);
    // The name's "&" shows as it is.
    EXPECT_EQ(f.LabSatellite->text(), QString::fromUtf8("2 - 013.0°E Hot & Bird"));
    f.CkAudio->setChecked(true);
    EXPECT_TRUE(f.CAudio->isEnabled());
    EXPECT_TRUE(f.BOk->isEnabled());
    // Picks a value and then withdraws the tick, which disables Ok again and must keep the chosen
    // audio from being written.
    f.CAudio->setCurrentIndex(2);
    f.CkAudio->setChecked(false);
    EXPECT_FALSE(f.BOk->isEnabled());
    f.CkSkip->setChecked(true);
    f.CSkip->setChecked(true);
    f.BOk_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(m().TabCanali[1].Flag & FlagSalta, FlagSalta);
    EXPECT_EQ(m().TabCanali[2].Flag & FlagSalta, FlagSalta);
    EXPECT_EQ(m().TabCanali[0].Flag & FlagSalta, 0);
    EXPECT_EQ(m().TabCanali[1].Audio, 0); // the audio box was unticked again
}

TEST_F(FinestraModificaCanali, SpunteDeiGruppiDallaLista) {
    Seleziona(Vista::Canali, {3});
    FrmModDatiCanali f;
    EXPECT_EQ(f.ListaPreferiti->NumeroRighe(), 2);
    EXPECT_EQ(f.ListaPreferiti->TestoCella(1, 1), QStringLiteral("1 Preferiti"));
    f.CPreferiti->setChecked(true);
    EXPECT_TRUE(f.CkMantieniPreferiti->isEnabled());
    // Rows of the group list count from 1, so row 2 is group 1. Row 3 of the channels is channel
    // 2, which was in no group, so group 0 has nothing to lose.
    f.Gruppi().Spunta(2, true);
    f.BOk_Click();
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{2}));
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3}));
}

TEST_F(FinestraModificaCanali, AnnullaNonCambiaNulla) {
    Seleziona(Vista::Canali, {1});
    // A copy of the whole table, so the comparison at the end catches a change to any channel and
    // not just to the selected one.
    const auto prima = m().TabCanali;
    const int livello = Livello();
    FrmModDatiCanali f;
    f.CkLock->setChecked(true);
    f.CLock->setChecked(true);
    f.BAnnulla_Click();
    EXPECT_EQ(m().TabCanali, prima);
    EXPECT_EQ(Livello(), livello);
    EXPECT_FALSE(m().OkCanale);
}

// Mended: without transponders the transponder field cannot be ticked, so Ok never reads a transponder that
// does not exist.
TEST_F(FinestraModificaCanali, SenzaTransponderLaSpuntaDelTransponderEDisabilitata) {
    m().TabTransponder.clear();
    // The table was emptied directly, so the views are refilled before a row is selected and the
    // dialog is built from the model.
    RiempiTutteLeViste();
    Seleziona(Vista::Canali, {1});
    FrmModDatiCanali f;
    EXPECT_FALSE(f.CkTransponder->isEnabled());
    EXPECT_EQ(f.CTransponder->count(), 0);
    EXPECT_TRUE(f.LabSatellite->text().isEmpty());
    f.CkVolume->setChecked(true);
    f.BOk_Click();
    // The channel keeps its old index 0 even though the table is empty: an Ok for the volume
    // leaves the transponder field as it was.
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 0);
}

} // namespace

namespace {

class ModificaUnioneDallaFinestra : public FinestraConLista {};

TEST_F(ModificaUnioneDallaFinestra, F8ApreIlModificatoreDellaVista) {
    for (int r : {2, 3})
        f().SelezionaRiga(Vista::Canali, r, true);
    // Premi sends the key to the focused widget, so the channel view needs the focus for F8 to
    // reach it.
    f().ListaVista(Vista::Canali)->setFocus();
    Elabora();
    bool aperto = false;
    // Has to be armed before the key is sent: the dialog is modal, so Premi does not return until
    // it closes, and the action runs from a timer inside that wait. This is also why capturing the
    // local aperto by reference works.
    QuandoSiApre<FrmModDatiCanali>([&](FrmModDatiCanali& d) {
        aperto = true;
        d.CkVolume->setChecked(true);
        d.CVolume->setCurrentIndex(40);
        // Closes the dialog with Ok, which lets the pending Premi return.
        d.BOk->click();
    });
    Premi(Qt::Key_F8);
    EXPECT_TRUE(aperto);
    EXPECT_EQ(m().TabCanali[1].Volume, 40);
    EXPECT_EQ(m().TabCanali[2].Volume, 40);
    EXPECT_EQ(m().TabCanali[0].Volume, 100);
    EXPECT_TRUE(m().FlagModificata);
}

TEST_F(ModificaUnioneDallaFinestra, ConUnaSolaRigaF8NonApreNulla) {
    // One row is too few for the bulk editor. The command is run by name so that its result can be
    // checked, and it must report false.
    f().SelezionaRiga(Vista::Canali, 2, true);
    Elabora();
    EXPECT_FALSE(ComeUtente([&] { return f().EseguiComando("Mnu_ModificaUnione"); }));
}

} // namespace
