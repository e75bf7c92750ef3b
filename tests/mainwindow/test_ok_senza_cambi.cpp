// An Ok with nothing touched changes nothing, in every editor and on every kind of list opened as the user opens it:
// every field of every record stays as it was read, no undo step is added, the modified mark and the title stay as
// they were and the redo branch is kept. What the user does change is written, with the rules that go with it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FinestraDiProva.h"
#include "editing/ComandiModifica.h"
#include "editing/DialogoEditor.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModSatellite.h"
#include "editing/FrmModTransponder.h"
#include "editing/FrmModificaData.h"
#include "editing/TestiEditori.h"
#include "exchange/ComandiFile.h"
#include "exchange/ImportaLista.h"
#include "exchange/TabellaFormati.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Undo.h"
#include "selection/FrmModPreferito.h"
#include "selection/FrmProvider.h"
#include "support/ComeUtente.h"
#include "support/ControlliLista.h"

namespace {

// Everything an editor could write besides the tables, and what tells the user that the list changed.
struct Stato {
    Istantanea tabelle;
    DatiHeaderLista header;
    std::int32_t undo, redo;
    bool modificata;
    std::string titolo;
};

Stato StatoAttuale(const QWidget& finestra) {
    return {Istantanea::DellaLista(),
            Lista().HeaderLista,
            LivelloUndo(),
            LivelloRedo(),
            Lista().FlagModificata,
            finestra.windowTitle().toStdString()};
}

// What differs between two states, in words for the failure message; empty when nothing does.
std::string Differenze(const Stato& a, const Stato& b) {
    std::ostringstream o;
    o << Differenza(a.tabelle, b.tabelle);
    if (!(a.header == b.header)) o << "; list header changed";
    if (a.undo != b.undo) o << "; undo level " << a.undo << " -> " << b.undo;
    if (a.redo != b.redo) o << "; redo level " << a.redo << " -> " << b.redo;
    if (a.modificata != b.modificata) o << "; modified mark " << a.modificata << " -> " << b.modificata;
    if (a.titolo != b.titolo) o << "; title \"" << a.titolo << "\" -> \"" << b.titolo << "\"";
    return o.str();
}

// The lists the editors meet, each opened through its own reader as the user opens it.
enum class Apertura { Nativa, Importata, Humax };
struct TipoLista {
    const char* nome;
    Apertura apertura;
    std::int16_t tipo; // the native type written and opened, or the code written and imported
    const char* file;
};

const TipoLista Tipi[] = {
    {"RECZ47", Apertura::Nativa, LISTA_RECZ47, "lista.z47"},
    {"DL4700", Apertura::Nativa, LISTA_DL4700, "lista.qvs"},
    {"DL9200", Apertura::Nativa, LISTA_DL9200, "lista.qvp"},
    {"RECT7", Apertura::Nativa, LISTA_RECT7, "t7.bin"},
    {"RECQB8", Apertura::Nativa, LISTA_RECQB8, "lista.qvb"},
    {"DLT6", Apertura::Nativa, LISTA_DLT6, "dlt6.bin"},
    {"RECT5", Apertura::Nativa, LISTA_RECT5, "t5.bin"},
    {"NDP", Apertura::Nativa, LISTA_NDP, "lista.ndp"},
    {"SatcoDX", Apertura::Importata, LISTA_SATCODX, "lista.sdx"},
    {"Nokia9701", Apertura::Importata, LISTA_NOKIA9701, "lista.xch"},
    {"Lyngsat", Apertura::Importata, LISTA_LYNGSAT, "lista.dat"},
    {"DVB2000", Apertura::Importata, LISTA_DVB2000, "lista.dvb"},
    {"Humax", Apertura::Humax, LISTA_HUMAX, "lista.hnf"},
};

void PrintTo(const TipoLista& t, std::ostream* o) {
    *o << t.nome;
}

class ListaLimite : public FinestraDiProva {
protected:
    // The small list of the window tests with the values the editors used to rewrite: an antenna of every kind with
    // the oscillators 0 (and 9750 and 5150 of its own), a switch stored as 2, a PMT of 0, a TV channel without a
    // video PID, a teletext PID with subtitles, a transponder with the network IDs -1 and a GMT error of 0.
    void ListaConValoriLimite() {
        ApriListaDiProva();
        auto& m = Lista();
        const DatiLNB antenne[] = {
            {0, 3, 0, 0x41, 0, 0},    {0, 3, 0, 0x40, 0, 0}, {0, 3, 0, 0x00, 0, 0},       {0, 7, 0, 0x00, 9750, 0},
            {0, 3, 0, 0x00, 5150, 0}, {0, 3, 0, 0x80, 0, 0}, {0x0E, 3, 0x21, 0x05, 0, 0}, {0, 3, 0, 0x42, 10600, 0},
        };
        for (std::size_t s = 0; s < std::size(antenne); ++s) {
            m.TabLNB[s] = antenne[s];
            if (s >= 2) ImpostaNome(m.TabSatelliti[s], "Sat " + std::to_string(s));
        }
        auto& tp = m.TabTransponder.Scrivi(0);
        tp.NID = -1;
        tp.ONID = -1;
        tp.GMTError = 0;
        m.TabCanali.Scrivi(0).PMT = 0;
        auto& sky = m.TabCanali.Scrivi(1);
        sky.NumTPid = 1;
        sky.TPid = {static_cast<std::int16_t>(0x201 | PidSub)};
        sky.TipoTPid = {0};
        // The list as opened: its history starts here.
        RicominciaUndo();
    }
};

class OkSenzaCambi : public ListaLimite, public ::testing::WithParamInterface<TipoLista> {
protected:
    void ApriLista(const TipoLista& t) {
        const std::string percorso = cartella + "/" + t.file;
        switch (t.apertura) {
        case Apertura::Nativa:
            ListaConValoriLimite();
            ASSERT_TRUE(ScriviListaTipo(percorso, t.tipo));
            break;
        case Apertura::Importata:
            // Written by the family's own writer, to be read by its reader.
            ListaConValoriLimite();
            ASSERT_TRUE(FormatoDi(t.tipo)->esporta->scrivi(percorso, false));
            break;
        case Apertura::Humax:
            ImportaHumax({"0", "9750", "5150", "10600", "65535", "10750"});
            break;
        }
        if (t.apertura != Apertura::Humax) {
            Lista().Reimposta();
            ChiudiLista();
            RispondiDialogo(percorso, t.apertura == Apertura::Nativa ? VoceFiltroDaTipo(t.tipo) : 1);
            if (t.apertura == Apertura::Nativa) {
                ASSERT_TRUE(Comando("Mnu_ApriLista"));
            } else {
                std::int16_t codice = t.tipo;
                ComeUtente([&] { ImportaListaMenu(codice); });
            }
        }
        Elabora();
        ASSERT_TRUE(Lista().ListaAperta);
        ASSERT_GT(Lista().NumCanali(), 0);
        // Saved, so that a change would show as the modified mark.
        if (Lista().FlagModificata) {
            if (Lista().NomeFileLista.empty())
                RispondiDialogo(cartella + "/salvata.qvs", VoceFiltroDaTipo(LISTA_DL4700));
            ASSERT_TRUE(Comando("Mnu_SalvaLista"));
        }
        ASSERT_FALSE(Lista().FlagModificata);
        messaggi.mostrati.clear();
    }

    // Opens with Return the editor of row riga of view v, and presses its Ok.
    template <class D> void OkNellaVista(Vista v, int riga) {
        ImpostaPosto(v, PostoVista::SuRiga(riga));
        QApplication::setActiveWindow(finestra.get());
        f().FuocoVista(v);
        Elabora();
        AttesaDialogo<D> editore([](D& d) { d.BOk()->click(); });
        Premi(Qt::Key_Return);
        EXPECT_TRUE(editore.Mostrato()) << "row " << riga;
    }

    template <class D> void OkDelComando(const char* comando) {
        AttesaDialogo<D> finestraDelComando([](D& d) { d.BOk->click(); });
        ASSERT_TRUE(Comando(comando));
        EXPECT_TRUE(finestraDelComando.Mostrato()) << comando;
    }

    // Each editor on each of its rows, Ok pressed with nothing touched; nothing changes.
    void OkOvunque() {
        auto verifica = [this](const std::string& cosa, const std::function<void()>& ok) {
            const Stato prima = StatoAttuale(*finestra);
            ok();
            EXPECT_EQ(Differenze(prima, StatoAttuale(*finestra)), "") << cosa;
            // Saved again when an Ok marked it, so that the next editor is judged on its own.
            if (Lista().FlagModificata && !prima.modificata) {
                EXPECT_TRUE(Comando("Mnu_SalvaLista"));
            }
        };
        auto& m = Lista();
        f().Mnu_VisCanali_Click();
        for (int r = 1; r <= m.NumCanali(); ++r)
            verifica("channel " + std::to_string(r), [&] { OkNellaVista<FrmModCanale>(Vista::Canali, r); });
        f().Mnu_VisTransponder_Click();
        for (int r = 1; r <= m.NumTransponder(); ++r)
            verifica("transponder " + std::to_string(r),
                     [&] { OkNellaVista<FrmModTransponder>(Vista::Transponder, r); });
        f().Mnu_VisSatelliti_Click();
        // The slots that hold something, and the first blank one.
        bool vuoto = false;
        for (int s = 0; s < NumSlotSatelliti; ++s) {
            const bool pieno =
                !m.TabSatelliti[s].Nome.empty() || !(m.TabLNB[s] == DatiLNB{}) || SatelliteHaTransponder(s);
            if (!pieno && vuoto) continue;
            vuoto = vuoto || !pieno;
            verifica("satellite " + std::to_string(s + 1),
                     [&] { OkNellaVista<FrmModSatellite>(Vista::Satelliti, s + 1); });
        }
        f().Mnu_VisPreferiti_Click();
        auto* rinomina = finestra->findChild<QPushButton*>("BPreferitiMod");
        ASSERT_NE(rinomina, nullptr);
        for (int g = 1; g <= m.NumPreferiti(); ++g)
            verifica("group " + std::to_string(g), [&] {
                ImpostaPosto(Vista::Preferiti, PostoVista::SuRiga(g));
                Elabora();
                // A type whose groups are fixed offers no renaming.
                if (!rinomina->isEnabled()) return;
                AttesaDialogo<FrmModPreferito> nome([](FrmModPreferito& d) { d.BOk->click(); });
                ComeUtente([&] { rinomina->click(); });
                EXPECT_TRUE(nome.Mostrato());
            });
        verifica("providers", [&] { OkDelComando<FrmProvider>("Mnu_VisProvider"); });
        verifica("list date", [&] {
            AttesaDialogo<FrmModificaData> data([](FrmModificaData& d) { d.BOk()->click(); });
            ASSERT_TRUE(Comando("Mnu_ModificaData"));
            EXPECT_TRUE(data.Mostrato());
        });
    }
};

TEST_P(OkSenzaCambi, NonCambiaNullaNeTogliIlRedo) {
    ApriLista(GetParam());
    OkOvunque();
    EXPECT_TRUE(messaggi.mostrati.empty());

    // A step undone: each Ok keeps the way back to it.
    const std::string nome = "Rinominato";
    ComeUtente([&] { RinominaCanale(1, &nome); });
    ASSERT_TRUE(Comando("Mnu_Undo"));
    ASSERT_GT(LivelloRedo(), LivelloUndo());
    OkOvunque();
    ASSERT_TRUE(Comando("Mnu_Redo"));
    EXPECT_EQ(Lista().TabCanali[0].Nome, nome);
}

INSTANTIATE_TEST_SUITE_P(Liste, OkSenzaCambi, ::testing::ValuesIn(Tipi),
                         [](const auto& info) { return std::string(info.param.nome); });

// What the user changes is written, with the rules that go with the field changed; a field left alone keeps what the
// record holds beside it.
struct Modifica {
    const char* nome;
    Vista vista;
    int riga;
    std::function<void(QDialog&)> cambia;
    std::function<void(const Istantanea& prima)> verifica;
};

void Scrivi(QDialog& d, const char* campo, const char* testo) {
    d.findChild<QLineEdit*>(campo)->setText(QString::fromUtf8(testo));
}

const DatiCanale& Canale(int i) {
    return Lista().TabCanali[static_cast<std::size_t>(i)];
}

const DatiTransponder& Tp(int i) {
    return Lista().TabTransponder[static_cast<std::size_t>(i)];
}

const Modifica Modifiche[] = {
    {"PMT 0 typed is stored as none", Vista::Canali, 2, [](QDialog& d) { Scrivi(d, "TPMT", "0"); },
     []([[maybe_unused]] const Istantanea& prima) { EXPECT_EQ(Canale(1).PMT, -1); }},
    {"a name changed leaves the PMT 0 and every PID", Vista::Canali, 1, [](QDialog& d) { Scrivi(d, "TNome", "Uno"); },
     [](const Istantanea& prima) {
         DatiCanale atteso = prima.canali[0];
         ImpostaNome(atteso, "Uno");
         EXPECT_EQ(Canale(0), atteso);
         EXPECT_EQ(Canale(0).PMT, 0);
     }},
    {"a video PID typed for a TV channel is its one video PID", Vista::Canali, 7,
     [](QDialog& d) { Scrivi(d, "TVPid", "33"); },
     []([[maybe_unused]] const Istantanea& prima) {
         EXPECT_EQ(Canale(6).NumVPid, 1);
         EXPECT_EQ(Canale(6).VPid, std::vector<std::int16_t>{33});
     }},
    {"a name changed leaves a TV channel without a video PID", Vista::Canali, 7,
     [](QDialog& d) { Scrivi(d, "TNome", "Senza video"); },
     [](const Istantanea& prima) {
         DatiCanale atteso = prima.canali[6];
         ImpostaNome(atteso, "Senza video");
         EXPECT_EQ(Canale(6), atteso);
         EXPECT_EQ(Canale(6).NumVPid, 0);
     }},
    {"a GMT error emptied is none", Vista::Transponder, 1, [](QDialog& d) { Scrivi(d, "TGMTError", ""); },
     []([[maybe_unused]] const Istantanea& prima) { EXPECT_EQ(Tp(0).GMTError, GMTNessuno); }},
    {"a network ID typed is the original network's too", Vista::Transponder, 1,
     [](QDialog& d) { Scrivi(d, "TNID", "7"); },
     []([[maybe_unused]] const Istantanea& prima) {
         EXPECT_EQ(Tp(0).NID, 7);
         EXPECT_EQ(Tp(0).ONID, 7);
         EXPECT_EQ(Tp(0).GMTError, 0);
     }},
    {"a frequency changed leaves the GMT error 0 and the network IDs -1", Vista::Transponder, 1,
     [](QDialog& d) { Scrivi(d, "TFrequenza", "11779"); },
     [](const Istantanea& prima) {
         DatiTransponder atteso = prima.transponder[0];
         atteso.Frequenza = 11779;
         EXPECT_EQ(Tp(0), atteso);
     }},
    {"a usual oscillator typed for a single LNB is stored by its code", Vista::Satelliti, 3,
     [](QDialog& d) { d.findChild<QComboBox*>("CLNBFreqL")->setCurrentText("9750"); },
     []([[maybe_unused]] const Istantanea& prima) {
         EXPECT_EQ(Lista().TabLNB[2].LNBType, 2);
         EXPECT_EQ(Lista().TabLNB[2].LNBFreqL, 9750);
     }},
    {"a DiSEqC ID changed leaves the oscillators 0 of a universal LNB", Vista::Satelliti, 2,
     [](QDialog& d) { Scrivi(d, "MDiSEqCID", "9"); },
     []([[maybe_unused]] const Istantanea& prima) {
         EXPECT_EQ(Lista().TabSatelliti[1].DiSEqCID, 9);
         EXPECT_EQ(Lista().TabLNB[1], (DatiLNB{0, 3, 0, 0x40, 0, 0}));
     }},
    {"a universal LNB chosen with the usual oscillators is stored by its code", Vista::Satelliti, 3,
     [](QDialog& d) {
         d.findChild<QComboBox*>("CLNBType")->setCurrentIndex(1);
         d.findChild<QComboBox*>("CLNBFreqL")->setCurrentText("9750");
         d.findChild<QComboBox*>("CLNBFreqH")->setCurrentText("10600");
     },
     []([[maybe_unused]] const Istantanea& prima) { EXPECT_EQ(Lista().TabLNB[2].LNBType, 0x41); }},
};

void PrintTo(const Modifica& m, std::ostream* o) {
    *o << m.nome;
}

class CampiCambiati : public ListaLimite, public ::testing::WithParamInterface<Modifica> {};

TEST_P(CampiCambiati, SiScrivonoConLeLoroRegole) {
    ListaConValoriLimite();
    const auto& caso = GetParam();
    const Istantanea prima = Istantanea::DellaLista();
    const int livello = LivelloUndo();
    if (caso.vista == Vista::Transponder) f().Mnu_VisTransponder_Click();
    if (caso.vista == Vista::Satelliti) f().Mnu_VisSatelliti_Click();
    ImpostaPosto(caso.vista, PostoVista::SuRiga(caso.riga));
    QApplication::setActiveWindow(finestra.get());
    f().FuocoVista(caso.vista);
    Elabora();
    AttesaDialogo<DialogoEditor> editore([&](DialogoEditor& d) {
        caso.cambia(d);
        d.BOk()->click();
    });
    Premi(Qt::Key_Return);
    ASSERT_TRUE(editore.Mostrato());
    caso.verifica(prima);
    EXPECT_EQ(LivelloUndo(), livello + 1);
    EXPECT_TRUE(Lista().FlagModificata);
    // One step, and only the record edited.
    ASSERT_TRUE(Comando("Mnu_Undo"));
    EXPECT_EQ(Differenza(prima, Istantanea::DellaLista()), "");
}

INSTANTIATE_TEST_SUITE_P(Editori, CampiCambiati, ::testing::ValuesIn(Modifiche),
                         [](const auto& info) { return "Caso" + std::to_string(info.index); });

} // namespace
