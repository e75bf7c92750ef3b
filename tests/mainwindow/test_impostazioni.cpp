// The settings dialog: loading from the settings, the rules that enable Ok and the proxy fields, the checks of
// the substitute character and the coordinates, Default, Ok and Annulla, colours, the ALi file, the file
// associations it writes, and the menu item that opens it.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "DialogoModale.h"
#include "FinestraDiProva.h"
#include "mainwindow/AssociaFileIcona.h"
#include "mainwindow/FrmImpostazioni.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/desktop/ArchivioSegreti.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"
#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "support/CredenzialiDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/TestoDelMessaggio.h"

namespace fs = std::filesystem;

class DialogoImpostazioni : public FinestraDiProva {
protected:
    void SetUp() override {
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP"})
            if (const char* valore = std::getenv(v)) salvate_[v] = valore;
        // The associations go to a desktop of the test's own, never the user's.
        xdg = CartellaTemporanea();
        setenv("XDG_DATA_HOME", (xdg + "/dati").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (xdg + "/config").c_str(), 1);
        unsetenv("XDG_CURRENT_DESKTOP");
        ImpostaArchivioSegreti(&segreti);
        FinestraDiProva::SetUp();
    }
    void TearDown() override {
        d.reset();
        FinestraDiProva::TearDown();
        ImpostaArchivioSegreti(nullptr);
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP"}) {
            auto s = salvate_.find(v);
            if (s == salvate_.end())
                unsetenv(v);
            else
                setenv(v, s->second.c_str(), 1);
        }
    }

    // Opens the dialog (not modally, so that the test can act on it) as the active window.
    FrmImpostazioni& Apri() {
        d = std::make_unique<FrmImpostazioni>(&f());
        d->show();
        QApplication::setActiveWindow(d.get());
        Elabora();
        return *d;
    }
    template <class W> W* C(const char* nome) {
        W* w = d->findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* T(const char* nome) { return C<QLineEdit>(nome); }
    QCheckBox* K(const char* nome) { return C<QCheckBox>(nome); }
    QComboBox* Combo(const char* nome) { return C<QComboBox>(nome); }
    QRadioButton* O(const char* nome) { return C<QRadioButton>(nome); }
    bool OkAbilitato() { return C<QPushButton>("BOk")->isEnabled(); }
    // Types into a field and leaves it for another, as the user does.
    void Lascia(QLineEdit* campo, const QString& testo) {
        campo->setFocus();
        Elabora();
        campo->setText(testo);
        if (campo == T("TKoSTableColor"))
            T("TSettingsALi")->setFocus();
        else
            T("TKoSTableColor")->setFocus();
        Elabora();
    }
    bool HaIlFuoco(QWidget* w) { return QApplication::focusWidget() == w; }
    std::string Testo(const char* nome) { return T(nome)->text().toStdString(); }

    std::string xdg;
    SegretiInMemoria segreti;
    std::unique_ptr<FrmImpostazioni> d;

private:
    std::map<std::string, std::string> salvate_;
};

// ---- Loading ----

TEST_F(DialogoImpostazioni, SiApreDalleImpostazioniConOkDisabilitato) {
    TipoListaDefault = LISTA_DLT6;
    PosizioneGradi = 1;
    SDXEsportaUnPIDAudio = true;
    MantieniLayoutGB = true;
    SelezionaDecoderLista = false;
    ControllaCanaliDoppi = true;
    KoSTableColor = "#abcdef";
    CarattereSost = "#";
    SettingsALi = "Mio.ini";
    TipoConnessione = 2;
    Proxy = "proxy:8080";
    ProxyUsaAutenticazione = true;
    ProxyUserName = "utente";
    ProxyPassword = "segreta";
    Longitudine = 92;
    LongEstOvest = true;
    Latitudine = 455;
    LatNordSud = true;
    AggiornaTp = true;
    ColoreElemento[10] = 0x123456;
    Apri();

    EXPECT_EQ(d->windowTitle(), "Impostazioni");
    EXPECT_FALSE(OkAbilitato());
    EXPECT_EQ(Combo("CTipoListaDefault")->currentText(), "DLT-6 (.bin)");
    EXPECT_EQ(Combo("CGradiSat")->currentText(), "Prima");
    EXPECT_TRUE(K("CSDXEsportaUnPIDAudio")->isChecked());
    EXPECT_TRUE(K("CMantieniLayoutGB")->isChecked());
    EXPECT_FALSE(K("CSelezionaDecoderLista")->isChecked());
    EXPECT_TRUE(K("CControllaCanaliDoppi")->isChecked());
    EXPECT_EQ(Testo("TKoSTableColor"), "#abcdef");
    EXPECT_EQ(Testo("TCarattereSost"), "#");
    EXPECT_EQ(Testo("TSettingsALi"), "Mio.ini");
    EXPECT_TRUE(O("OIntProxy")->isChecked());
    EXPECT_EQ(Testo("TProxy"), "proxy:8080");
    EXPECT_TRUE(K("CProxyUsaAutenticazione")->isChecked());
    EXPECT_EQ(Testo("TProxyUserName"), "utente");
    EXPECT_EQ(Testo("TProxyPassword"), "segreta");
    EXPECT_EQ(T("TProxyPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(T("MLongitudine")->displayText(), "009.2");
    EXPECT_EQ(Combo("CEstOvest")->currentText(), "W");
    EXPECT_EQ(T("MLatitudine")->displayText(), "45.5");
    EXPECT_EQ(Combo("CNordSud")->currentText(), "S");
    EXPECT_FALSE(K("CAggiornaCh")->isChecked());
    EXPECT_TRUE(K("CAggiornaTp")->isChecked());
    EXPECT_EQ(d->ColoreSwatch(10), 0x123456);
    EXPECT_EQ(d->ColoreSwatch(0), ColoriPredefiniti[0]);
    EXPECT_EQ(C<QLabel>("LabColore(10)")->text(), "HD Normale");
    EXPECT_EQ(C<QLabel>("LabColore(7)")->text(), "Dati");
    EXPECT_FALSE(d->CambioColoriCanali() || d->CambioColoriTransponder() || d->CambioColoriSatelliti() ||
                 d->CambioColoriPreferiti());
}

TEST_F(DialogoImpostazioni, ValoriSenzaVoceNelleListe) {
    // A list type the dialog does not offer selects the first entry, and Ok stores that entry's type.
    TipoListaDefault = LISTA_CLARKETECH;
    // A position setting outside the three entries reads as "No", which means the same: the name alone.
    PosizioneGradi = 7;
    Apri();
    EXPECT_EQ(Combo("CTipoListaDefault")->currentText(), "REC-Z47 (.z47)");
    EXPECT_EQ(Combo("CGradiSat")->currentIndex(), 2);
    K("CAggiornaCh")->click();
    d->BOk_Click();
    EXPECT_EQ(TipoListaDefault, LISTA_RECZ47);
    EXPECT_EQ(PosizioneGradi, 2);
}

// ---- Rules ----

TEST_F(DialogoImpostazioni, OgniCambioAbilitaOk) {
    // Every check box, list, option and text field of the dialog, one at a time, on a fresh dialog.
    Apri();
    std::vector<std::pair<std::string, std::function<void(QWidget*)>>> azioni;
    for (auto* c : d->findChildren<QCheckBox*>())
        azioni.push_back({c->objectName().toStdString(), [](QWidget* w) { static_cast<QCheckBox*>(w)->click(); }});
    for (auto* c : d->findChildren<QComboBox*>())
        azioni.push_back({c->objectName().toStdString(), [](QWidget* w) {
                              auto* c = static_cast<QComboBox*>(w);
                              c->setCurrentIndex((c->currentIndex() + 1) % c->count());
                          }});
    for (auto* t : d->findChildren<QLineEdit*>())
        azioni.push_back({t->objectName().toStdString(), [](QWidget* w) {
                              auto* t = static_cast<QLineEdit*>(w);
                              t->selectAll();
                              t->insert(t->text() == "1" ? "2" : "1");
                          }});
    for (const char* o : {"OIntDiretta", "OIntProxy"})
        azioni.push_back({o, [](QWidget* w) { static_cast<QRadioButton*>(w)->click(); }});
    EXPECT_GE(azioni.size(), 27u);
    for (const auto& [nome, azione] : azioni) {
        Apri();
        ASSERT_FALSE(OkAbilitato());
        auto* w = d->findChild<QWidget*>(QString::fromStdString(nome));
        // The proxy fields are reachable once the proxy is chosen; that choice alone enables Ok, so it is undone.
        if (!w->isEnabled()) {
            O("OIntProxy")->setChecked(true);
            K("CProxyUsaAutenticazione")->setChecked(true);
            C<QPushButton>("BOk")->setEnabled(false);
        }
        azione(w);
        EXPECT_TRUE(OkAbilitato()) << nome;
    }
    Apri();
    C<QPushButton>("BDefault")->click();
    EXPECT_TRUE(OkAbilitato());
}

TEST_F(DialogoImpostazioni, RegoleDellaConnessione) {
    struct Caso {
        const char* opzione;
        bool autenticazione;
        bool proxy, casella, credenziali;
    } casi[] = {
        {"OIntRegistro", true, false, false, false},  {"OIntDiretta", true, false, false, false},
        {"OIntProxy", false, true, true, false},      {"OIntProxy", true, true, true, true},
        {"OIntRegistro", false, false, false, false},
    };
    Apri();
    // The first choice names what it takes on this system: its proxy settings, not a Windows registry.
    EXPECT_EQ(O("OIntRegistro")->text(), "Usa il proxy del sistema");
    EXPECT_EQ(O("OIntDiretta")->text(), "Connessione Diretta");
    T("TProxyUserName")->setText("resta");
    for (const auto& c : casi) {
        O(c.opzione)->click();
        if (K("CProxyUsaAutenticazione")->isChecked() != c.autenticazione) {
            K("CProxyUsaAutenticazione")->setEnabled(true);
            K("CProxyUsaAutenticazione")->click();
            if (!O("OIntProxy")->isChecked()) O(c.opzione)->click();
        }
        EXPECT_EQ(T("TProxy")->isEnabled(), c.proxy) << c.opzione << c.autenticazione;
        EXPECT_EQ(K("CProxyUsaAutenticazione")->isEnabled(), c.casella) << c.opzione << c.autenticazione;
        EXPECT_EQ(T("TProxyUserName")->isEnabled(), c.credenziali) << c.opzione << c.autenticazione;
        EXPECT_EQ(T("TProxyPassword")->isEnabled(), c.credenziali) << c.opzione << c.autenticazione;
    }
    // A disabled field keeps its text, and Ok stores it.
    d->BOk_Click();
    EXPECT_EQ(TipoConnessione, 0);
    EXPECT_EQ(ProxyUserName, "resta");
}

// ---- Field checks ----

TEST_F(DialogoImpostazioni, CarattereSostitutivo) {
    struct Caso {
        const char* testo;
        bool accettato;
    } casi[] = {{"&", false}, {"\"", false}, {"é", false}, {"\t", false}, {" ", true},
                {"~", true},  {"_", true},   {"", true},   {"A", true}};
    for (const auto& c : casi) {
        Apri();
        messaggi.mostrati.clear();
        messaggi.beep = 0;
        Lascia(T("TCarattereSost"), QString::fromUtf8(c.testo));
        if (c.accettato) {
            EXPECT_TRUE(messaggi.mostrati.empty()) << c.testo;
            EXPECT_FALSE(HaIlFuoco(T("TCarattereSost"))) << c.testo;
            continue;
        }
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.testo;
        EXPECT_EQ(messaggi.mostrati[0].testo, "Il carattere inserito non è valido!");
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
        EXPECT_EQ(messaggi.beep, 1);
        EXPECT_TRUE(HaIlFuoco(T("TCarattereSost"))) << c.testo;
        EXPECT_EQ(T("TCarattereSost")->selectedText(), T("TCarattereSost")->text());
    }
    // The empty field is stored as the empty text.
    Apri();
    T("TCarattereSost")->clear();
    d->BOk_Click();
    EXPECT_EQ(CarattereSost, "");
}

TEST_F(DialogoImpostazioni, Coordinate) {
    struct Caso {
        const char* campo;
        const char* testo;
        bool accettato;
        const char* mostrato; // the field's text after leaving it
    } casi[] = {
        {"MLongitudine", "180.0", true, "180.0"}, {"MLongitudine", "180.1", false, "180.1"},
        {"MLongitudine", "009.2", true, "009.2"}, {"MLongitudine", "", true, "000.0"},
        {"MLongitudine", "1", false, "1__._"},    {"MLongitudine", "12.3", false, "12_.3"},
        {"MLatitudine", "90.0", true, "90.0"},    {"MLatitudine", "90.1", false, "90.1"},
        {"MLatitudine", "", true, "00.0"},        {"MLatitudine", "45", false, "45._"},
    };
    for (const auto& c : casi) {
        Apri();
        messaggi.mostrati.clear();
        messaggi.beep = 0;
        Lascia(T(c.campo), c.testo);
        EXPECT_EQ(T(c.campo)->displayText().toStdString(), c.mostrato) << c.campo << " " << c.testo;
        // Only a beep: the coordinates show no message.
        EXPECT_TRUE(messaggi.mostrati.empty());
        EXPECT_EQ(messaggi.beep, c.accettato ? 0 : 1) << c.campo << " " << c.testo;
        EXPECT_EQ(HaIlFuoco(T(c.campo)), !c.accettato) << c.campo << " " << c.testo;
    }
}

TEST_F(DialogoImpostazioni, OkNonSalvaUnValoreRifiutato) {
    // Enter presses Ok with the focus still in the field: the checks run all the same.
    for (auto [campo, testo] : {std::pair{"MLongitudine", "180.1"}, {"MLatitudine", "4"}, {"TCarattereSost", "&"}}) {
        Longitudine = 12;
        Latitudine = 34;
        CarattereSost = "_";
        Apri();
        T(campo)->setFocus();
        T(campo)->setText(testo);
        K("CAggiornaCh")->click();
        d->BOk_Click();
        EXPECT_TRUE(d->isVisible()) << campo;
        EXPECT_TRUE(HaIlFuoco(T(campo))) << campo;
        EXPECT_EQ(Longitudine, 12);
        EXPECT_EQ(Latitudine, 34);
        EXPECT_EQ(CarattereSost, "_");
        EXPECT_FALSE(AggiornaCh) << campo;
    }
}

// A proxy typed with a user name or a password is refused at Ok: the message says that they are not taken, that
// the address is host and port, and shows the address to write, without them; the field has the focus again, and
// nothing is kept. A proxy not in use keeps no user name or password either.
TEST_F(DialogoImpostazioni, OkRifiutaUnProxyConLeCredenziali) {
    const struct {
        const char* opzione;
        const char* scritto;
        const char* mostrato; // nullptr: taken
        const char* salvato;
    } casi[] = {
        {"OIntProxy", "proxy.example:8080", nullptr, "proxy.example:8080"},
        {"OIntProxy", "http://proxy.example:8080", nullptr, "http://proxy.example:8080"},
        {"OIntProxy", "[::1]:8080", nullptr, "[::1]:8080"},
        {"OIntProxy", "mario:Kx5Pw9@proxy.example:8080", "proxy.example:8080", nullptr},
        {"OIntProxy", "mario@proxy.example:8080", "proxy.example:8080", nullptr},
        {"OIntProxy", "http://mario:Sgr@Pw9:Zq7/Kx5@proxy.example:8080", "http://proxy.example:8080", nullptr},
        {"OIntProxy", "mario:Kx5Pw9@[::1]:8080", "[::1]:8080", nullptr},
        {"OIntDiretta", "mario:Kx5Pw9@proxy.example:8080", nullptr, "proxy.example:8080"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.opzione) + " " + c.scritto);
        TipoConnessione = 0;
        Proxy = "prima:3128";
        Apri();
        messaggi.mostrati.clear();
        // Typed with the proxy chosen; then, for a proxy not in use, another choice.
        O("OIntProxy")->click();
        T("TProxy")->setFocus();
        T("TProxy")->setText(c.scritto);
        O(c.opzione)->click();
        d->BOk_Click();
        for (const auto& m : messaggi.mostrati)
            EXPECT_EQ(PezzoDelleCredenziali(m.testo), nullptr) << m.testo;
        if (!c.mostrato) {
            EXPECT_FALSE(d->isVisible());
            EXPECT_TRUE(messaggi.mostrati.empty());
            EXPECT_EQ(Proxy, c.salvato);
            continue;
        }
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, "Il nome utente e la password non vengono presi dall'indirizzo del "
                                              "proxy, che \xC3\xA8 solo host e porta, e vanno nei campi appositi: "
                                              "scrivere \"" +
                                                  std::string(c.mostrato) + "\"");
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
        EXPECT_TRUE(HaIlFuoco(T("TProxy")));
        EXPECT_EQ(T("TProxy")->selectedText(), T("TProxy")->text());
        EXPECT_EQ(Proxy, "prima:3128");
        EXPECT_EQ(TipoConnessione, 0);
    }
}

// The refusal as the program's box shows it: the text wraps, and the address to write stays whole on one line,
// whatever its length and form; the password is not shown.
TEST_F(DialogoImpostazioni, IlRifiutoTieneLIndirizzoSuUnaRiga) {
    MessaggiQt finestre;
    ImpostaMessaggi(&finestre);
    for (const char* indirizzo : {"[::1]:3128", "[fe80::1]:8080", "[2001:db8::8a2e:370:7334]:3128",
                                  "proxy.example:8080", "http://proxy.example:8080"}) {
        SCOPED_TRACE(indirizzo);
        TipoConnessione = 2;
        Apri();
        T("TProxy")->setText(QStringLiteral("mario:Kx5Pw9@") + indirizzo);
        AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& box) {
            EXPECT_TRUE(box.Testo().endsWith(QStringLiteral("scrivere \"%1\"").arg(indirizzo)))
                << box.Testo().toStdString();
            EXPECT_FALSE(box.Testo().contains("Kx5Pw9"));
            const QStringList righe = RigheMostrate(box);
            EXPECT_GT(righe.size(), 1);
            EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                                    [&](const QString& riga) { return riga.contains(QString(indirizzo)); }));
            box.accept();
        });
        d->BOk_Click();
        EXPECT_TRUE(attesa.Mostrato());
        EXPECT_TRUE(d->isVisible());
    }
    ImpostaMessaggi(&messaggi);
}

// A settings file written by hand with a password in the proxy address: the dialog shows the address without it,
// and Ok keeps it so.
TEST_F(DialogoImpostazioni, UnProxyLettoConLeCredenzialiSiMostraSenza) {
    TipoConnessione = 2;
    Proxy = "mario:Kx5Pw9@proxy.example:8080";
    Apri();
    EXPECT_EQ(T("TProxy")->text().toStdString(), "proxy.example:8080");
    d->BOk_Click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Proxy, "proxy.example:8080");
}

// ---- Ok, Annulla, Default ----

TEST_F(DialogoImpostazioni, OkSalvaOgniImpostazioneEIlFileLaRilegge) {
    Apri();
    Combo("CTipoListaDefault")->setCurrentIndex(7);
    K("CAssociaQVS")->setChecked(true);
    Combo("CGradiSat")->setCurrentIndex(1);
    K("CSDXEsportaUnPIDAudio")->setChecked(true);
    K("CMantieniLayoutGB")->setChecked(true);
    K("CSelezionaDecoderLista")->setChecked(false);
    K("CControllaCanaliDoppi")->setChecked(true);
    T("TKoSTableColor")->setText("#D2D2D2");
    T("TCarattereSost")->setText("-");
    T("TSettingsALi")->setText("Altro.ini");
    O("OIntDiretta")->setChecked(true);
    T("TProxy")->setText("host:3128");
    K("CProxyUsaAutenticazione")->setChecked(true);
    T("TProxyUserName")->setText("io");
    T("TProxyPassword")->setText("pw segreta");
    T("MLongitudine")->setText("123.4");
    Combo("CEstOvest")->setCurrentIndex(1);
    T("MLatitudine")->setText("41.9");
    Combo("CNordSud")->setCurrentIndex(1);
    K("CAggiornaCh")->setChecked(true);
    K("CAggiornaSat")->setChecked(true);
    d->BOk_Click();
    EXPECT_FALSE(d->isVisible());

    auto verifica = [] {
        EXPECT_EQ(TipoListaDefault, LISTA_NDP);
        EXPECT_EQ(PosizioneGradi, 1);
        EXPECT_TRUE(SDXEsportaUnPIDAudio);
        EXPECT_TRUE(MantieniLayoutGB);
        EXPECT_FALSE(SelezionaDecoderLista);
        EXPECT_TRUE(ControllaCanaliDoppi);
        EXPECT_EQ(KoSTableColor, "#d2d2d2");
        EXPECT_EQ(CarattereSost, "-");
        EXPECT_EQ(SettingsALi, "Altro.ini");
        EXPECT_EQ(TipoConnessione, 1);
        EXPECT_EQ(Proxy, "host:3128");
        EXPECT_TRUE(ProxyUsaAutenticazione);
        EXPECT_EQ(ProxyUserName, "io");
        EXPECT_EQ(ProxyPassword, "pw segreta");
        EXPECT_EQ(Longitudine, 1234);
        EXPECT_TRUE(LongEstOvest);
        EXPECT_EQ(Latitudine, 419);
        EXPECT_TRUE(LatNordSud);
        EXPECT_TRUE(AggiornaCh);
        EXPECT_FALSE(AggiornaTp);
        EXPECT_TRUE(AggiornaSat);
    };
    verifica();
    EXPECT_TRUE(VerificaAssociazione("qvs"));

    // Through the settings file and back: the password goes to the secret store, never into the file.
    SalvaImpostazioni();
    const std::string ini = LeggiTesto(fileIni);
    EXPECT_EQ(ini.find("pw segreta"), std::string::npos);
    EXPECT_NE(ini.find("Longitudine=1234"), std::string::npos);
    ReimpostaImpostazioni();
    FileINI = fileIni;
    CaricaImpostazioni();
    verifica();
}

TEST_F(DialogoImpostazioni, AnnullaNonCambiaNulla) {
    ApriListaDiProva();
    const auto colori = ColoreElemento;
    Apri();
    C<QPushButton>("BDefault")->click();
    K("CAggiornaTp")->setChecked(true);
    C<QPushButton>("BAnnulla")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(TipoListaDefault, 18);
    EXPECT_FALSE(AggiornaTp);
    EXPECT_EQ(ColoreElemento, colori);
    for (const char* e : {"z47", "qvs", "wdb", "qvp", "ndp"})
        EXPECT_FALSE(VerificaAssociazione(e)) << e;
    // Esc is Annulla too.
    Apri();
    K("CAggiornaTp")->setChecked(true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d.get(), &esc);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(AggiornaTp);
}

TEST_F(DialogoImpostazioni, DefaultPoiOk) {
    ASSERT_TRUE(AssociaEstensione("ndp").riuscita);
    TipoListaDefault = LISTA_NDP;
    PosizioneGradi = 1;
    KoSTableColor = "#000000";
    CarattereSost = "#";
    SettingsALi = "Mio.ini";
    TipoConnessione = 2;
    Proxy = "resta";
    ProxyUsaAutenticazione = true;
    Longitudine = 100;
    LongEstOvest = true;
    AggiornaCh = true;
    ColoreElemento.fill(0x445566);
    SDXEsportaUnPIDAudio = true;
    SelezionaDecoderLista = false;
    ApriListaDiProva();
    Apri();
    EXPECT_TRUE(K("CAssociaNDP")->isChecked());
    C<QPushButton>("BDefault")->click();
    EXPECT_EQ(Combo("CTipoListaDefault")->currentIndex(), 0);
    EXPECT_TRUE(K("CAssociaZ47")->isChecked() && K("CAssociaQVS")->isChecked() && K("CAssociaWDB")->isChecked() &&
                K("CAssociaQVP")->isChecked());
    EXPECT_FALSE(K("CAssociaNDP")->isChecked());
    EXPECT_TRUE(O("OIntRegistro")->isChecked());
    EXPECT_FALSE(T("TProxy")->isEnabled());
    EXPECT_FALSE(K("CProxyUsaAutenticazione")->isChecked());
    EXPECT_FALSE(K("CProxyUsaAutenticazione")->isEnabled());
    EXPECT_EQ(Testo("TProxy"), "resta");
    EXPECT_EQ(Combo("CGradiSat")->currentIndex(), 1); // kept
    EXPECT_EQ(T("MLongitudine")->displayText(), "000.0");
    EXPECT_EQ(T("MLatitudine")->displayText(), "00.0");
    EXPECT_TRUE(d->CambioColoriCanali() && d->CambioColoriTransponder() && d->CambioColoriSatelliti() &&
                d->CambioColoriPreferiti());
    d->BOk_Click();

    EXPECT_EQ(TipoListaDefault, LISTA_RECZ47);
    EXPECT_EQ(KoSTableColor, "#d2d2d2");
    EXPECT_EQ(CarattereSost, "_");
    EXPECT_EQ(SettingsALi, "SettingsALi.ini");
    EXPECT_EQ(TipoConnessione, 0);
    EXPECT_EQ(Proxy, "resta");
    EXPECT_FALSE(ProxyUsaAutenticazione);
    EXPECT_EQ(Longitudine, 0);
    EXPECT_FALSE(LongEstOvest);
    EXPECT_FALSE(AggiornaCh);
    EXPECT_FALSE(SDXEsportaUnPIDAudio);
    EXPECT_TRUE(SelezionaDecoderLista);
    EXPECT_EQ(ColoreElemento, ColoriPredefiniti);
    for (const char* e : {"z47", "qvs", "wdb", "qvp"})
        EXPECT_TRUE(VerificaAssociazione(e)) << e;
    EXPECT_FALSE(VerificaAssociazione("ndp"));
    // Every row was redrawn in the default colours.
    const auto rosso = QColor(255, 0, 0);
    EXPECT_EQ(vista(Vista::Canali).Riga(2).celle[0].colore, rosso);    // "Sky & Co", scrambled
    EXPECT_EQ(vista(Vista::Satelliti).Riga(5).celle[1].colore, rosso); // a slot without transponders
    EXPECT_EQ(vista(Vista::Preferiti).Riga(2).celle[0].colore, rosso); // the empty group
    EXPECT_EQ(vista(Vista::Preferiti).Riga(1).celle[0].colore, QColor(0, 0, 0));
}

// ---- Colours and the ALi file ----

TEST_F(DialogoImpostazioni, UnColoreSceltoRicoloraLeRigheDelSuoGruppo) {
    ApriListaDiProva();
    Apri();
    QString titolo;
    QuandoAppare<QColorDialog>([&](QColorDialog& c) {
        titolo = c.windowTitle();
        EXPECT_EQ(c.currentColor(), QColor(255, 128, 255)); // starts at the swatch's colour
        c.setCurrentColor(QColor(10, 20, 30));
        c.accept();
    });
    // A press on the swatch, as the user's click.
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(C<QLabel>("LabColoreElemento(10)"), &clic);
    EXPECT_EQ(titolo, "Colori - HD Normale");
    EXPECT_EQ(d->ColoreSwatch(10), 10 + 256 * 20 + 65536 * 30);
    EXPECT_TRUE(d->CambioColoriTransponder());
    EXPECT_FALSE(d->CambioColoriCanali() || d->CambioColoriSatelliti() || d->CambioColoriPreferiti());
    EXPECT_TRUE(OkAbilitato());
    d->BOk_Click();
    EXPECT_EQ(ColoreElemento[10], 10 + 256 * 20 + 65536 * 30);
    // Transponder 3 is a DVB-S2 transponder with a channel.
    EXPECT_EQ(vista(Vista::Transponder).Riga(3).celle[0].colore, QColor(10, 20, 30));
}

TEST_F(DialogoImpostazioni, UnColoreAnnullatoNonCambiaNulla) {
    Apri();
    QuandoAppare<QColorDialog>([](QColorDialog& c) {
        c.setCurrentColor(QColor(10, 20, 30));
        c.reject();
    });
    d->LabColoreElemento_Click(3);
    EXPECT_EQ(d->ColoreSwatch(3), ColoriPredefiniti[3]);
    EXPECT_FALSE(d->CambioColoriCanali());
    EXPECT_FALSE(OkAbilitato());
}

TEST_F(DialogoImpostazioni, FileDelleImpostazioniALi) {
    DialoghiScriptati dialoghiScriptati;
    Apri();
    dialoghiScriptati.Annulla();
    d->BSettingsALi_Click();
    EXPECT_EQ(Testo("TSettingsALi"), "SettingsALi.ini");
    EXPECT_FALSE(OkAbilitato());
    dialoghiScriptati.Scegli("/altrove/cartella/Modelli.ini", 1);
    C<QPushButton>("BSettingsALi")->click();
    EXPECT_EQ(Testo("TSettingsALi"), "Modelli.ini");
    EXPECT_TRUE(OkAbilitato());
    ASSERT_EQ(dialoghiScriptati.mostrati.size(), 2u);
    const auto& r = dialoghiScriptati.mostrati[1];
    EXPECT_EQ(r.tipo, TipoDialogoFile::Apri);
    EXPECT_EQ(r.titolo, "Apri Lista");
    EXPECT_EQ(r.filtro, "File .ini (*.ini)|*.ini|Tutti i File (*.*)|*.*");
    EXPECT_TRUE(r.fileDeveEsistere);
    EXPECT_EQ(r.nomeFile, CartellaProgramma() + "/");
}

// ---- Associations ----

TEST_F(DialogoImpostazioni, UnAssociazioneFallitaVieneRiferitaELeAltreSiFanno) {
    // Where the entry of .qvs should go there is a folder: that one extension cannot be associated.
    fs::create_directories(xdg + "/dati/applications/vestrelle-qvs.desktop");
    Apri();
    K("CAssociaQVS")->setChecked(true);
    K("CAssociaZ47")->setChecked(true);
    d->BOk_Click();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const auto& m = messaggi.mostrati[0];
    EXPECT_EQ(m.tipo, TipoMessaggio::Critico);
    EXPECT_EQ(m.testo.rfind("Associazione dei file .qvs non riuscita: ", 0), 0u) << m.testo;
    EXPECT_EQ(m.testo.find("z47"), std::string::npos) << m.testo;
    EXPECT_TRUE(VerificaAssociazione("z47"));
    EXPECT_FALSE(VerificaAssociazione("qvs"));
    EXPECT_FALSE(d->isVisible()); // the other settings are stored all the same
}

TEST_F(DialogoImpostazioni, LeAssociazioniDegliAltriProgrammiNonSiToccano) {
    fs::create_directories(xdg + "/config");
    const std::string mimeApps = xdg + "/config/mimeapps.list";
    const std::string originale = "[Default Applications]\napplication/x-vestrelle-qvs=altro.desktop;\n";
    ScriviFileAtomico(mimeApps, originale);
    Apri();
    EXPECT_FALSE(K("CAssociaQVS")->isChecked());
    K("CAggiornaCh")->click();
    d->BOk_Click();
    EXPECT_EQ(LeggiTesto(mimeApps), originale);
}

// ---- Menu ----

TEST_F(DialogoImpostazioni, ApertoDalMenuEDaCtrlP) {
    int aperture = 0;
    QuandoAppare<FrmImpostazioni>([&](FrmImpostazioni& dialogo) {
        ++aperture;
        EXPECT_TRUE(dialogo.isModal());
        dialogo.reject();
    });
    EXPECT_TRUE(Comando("Mnu_Impostazioni"));
    QuandoAppare<FrmImpostazioni>([&](FrmImpostazioni& dialogo) {
        ++aperture;
        dialogo.reject();
    });
    // The window is active again once the dialog has gone, as on a desktop.
    QApplication::setActiveWindow(&f());
    Premi(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(aperture, 2);
}

TEST_F(DialogoImpostazioni, EntrareInUnCampoNeSelezionaIlTesto) {
    Proxy = "host";
    TipoConnessione = 2;
    Apri();
    for (const char* nome : {"TKoSTableColor", "TCarattereSost", "TProxy", "MLongitudine", "MLatitudine"}) {
        T(nome)->deselect();
        T(nome)->setFocus();
        Elabora();
        EXPECT_EQ(T(nome)->selectedText(), T(nome)->text()) << nome;
    }
}
