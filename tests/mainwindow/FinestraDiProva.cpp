/*
 * Runs the real main window for the tests and supplies what they feed it: a list built in memory,
 * list files on disk, scripted answers to file dialogs and simulated keys. SetUp creates the
 * window over an ini file in a temporary folder; the helpers then work on that window and on the
 * global model. Actions that post events are followed by Elabora, so that a test sees their
 * result. Answers to dialogs are queued before the action that opens them.
 */
#include "FinestraDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/ComandiFile.h"
#include "exchange/FileNecessari.h"
#include "exchange/ImportaLista.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "support/AzzeramentoPerOgniTest.h"
#include "support/ComeUtente.h"
#include "support/ModelloDiProva.h"

// Qt's own entry for simulated key presses (its test library uses it): the press goes through the shortcut map
// first, as a real key does.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

// The failed assertion leaves SetUp before any window exists. The ini path must be set before
// CreaFinestra, which passes it to the window.
void FinestraDiProva::SetUp() {
    ASSERT_TRUE(StatoAzzeratoPerQuestoTest()) << "this test program runs without the reset between tests";
    ImpostaDialoghiFile(&dialoghi);
    cartella = CartellaTemporanea();
    fileIni = cartella + "/vestrelle.ini";
    CreaFinestra();
}

// Can be called again to reopen the window over the same ini file. The new window is constructed
// before the assignment destroys the previous one.
void FinestraDiProva::CreaFinestra() {
    finestra = std::make_unique<FrmPrincipale>(fileIni);
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    Elabora();
}

bool FinestraDiProva::Comando(const std::string& nome) {
    return ComeUtente([&] { return finestra->EseguiComando(nome); });
}

void FinestraDiProva::Elabora() {
    // Handling an event can post others, so further passes pick up what the earlier ones left.
    // None of them waits for a timer that is not yet due.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QString FinestraDiProva::Etichetta(const char* nome) {
    QLabel* l = finestra->EtichettaInfo(nome);
    // A fatal assertion cannot be used in a function that returns a value, so an unknown name is
    // recorded as a failure and gives an empty text.
    EXPECT_NE(l, nullptr) << nome;
    return l ? l->text() : QString();
}

bool FinestraDiProva::Spuntata(const char* casella) {
    return finestra->CasellaInfo(casella)->isChecked();
}

bool FinestraDiProva::Abilitata(const char* controllo) {
    // Labels are searched first; a name that is no label is taken as a check box.
    if (QLabel* l = finestra->EtichettaInfo(controllo)) return l->isEnabled();
    return finestra->CasellaInfo(controllo)->isEnabled();
}

namespace {

// A negative vpid or apid means no such stream and leaves its count and lists as Nuovo made them.
// The SID follows from the transponder, so channels sharing one also share the SID: both channels
// on transponder 0 get 100.
DatiCanale Canale(const std::string& nome, std::int16_t tp, int vpid, int apid) {
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, nome);
    c.SID = static_cast<std::int16_t>(100 + tp);
    c.PMT = 256;
    c.PCR = static_cast<std::int16_t>(vpid);
    c.IndiceTransponder = tp;
    c.IdTransponder = tp; // the transponders' keys are their positions
    if (vpid >= 0) {
        c.NumVPid = 1;
        c.VPid = {static_cast<std::int16_t>(vpid)};
        c.TipoVPid = {0};
    }
    if (apid >= 0) {
        c.NumAPid = 1;
        c.APid = {static_cast<std::int16_t>(apid)};
        c.LinguaAPid = {LinguaNessuna};
    }
    return c;
}

DatiTransponder Transponder(std::int16_t freq, std::int16_t sr, Byte pol, Byte sat) {
    DatiTransponder t;
    t.Frequenza = freq;
    t.SymbolRate = sr;
    t.PolModFec = pol;
    t.IndiceSatellite = sat;
    // A satellite's key equals its position here; a terrestrial transponder has no satellite and
    // gets -1.
    t.IdSatellite = sat == SatelliteTerrestre ? std::int16_t{-1} : std::int16_t{sat};
    t.GMTError = INT32_MIN;
    return t;
}

} // namespace

// Fills the model directly, without reading a file, then refreshes the window. Tests refer to
// these records by position, so inserting or reordering one shifts the rows, the keys and the
// references of the favourites.
void FinestraDiProva::ApriListaDiProva() {
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.TipoListaAperta = LISTA_DL4700;
    ImpostaNome(m.TabSatelliti[0], "Astra");
    m.TabSatelliti[0].Gradi = 192;
    ImpostaNome(m.TabSatelliti[1], "Hot Bird");
    m.TabSatelliti[1].Gradi = 130;
    m.TabLNB[1].LNBType = 0x05; // single LNB, 10600
    m.TabLNB[1].Switch = 0x0E;
    m.TabLNB[1].SwitchPort = 0x21;
    m.TabSatelliti[1].DiSEqCID = 7;

    m.TabTransponder = {
        Transponder(11778, 27500, 0x00, 0),             // 1: DVB-S on Astra
        Transponder(11538, 22000, 0x31, 1),             // 2: DVB-S, H, 3/4 on Hot Bird
        Transponder(10847, 22000, 0x96, 0),             // 3: S2 QPSK, R, 9/10
        Transponder(8580, 0, 0x00, SatelliteTerrestre), // 4: terrestrial
        Transponder(12000, 27500, 0x0C, 1),             // 5: S2 without channels
    };
    // Makes each key equal its position, as Canale assumed when it set IdTransponder.
    for (std::size_t i = 0; i < m.TabTransponder.size(); ++i)
        m.TabTransponder.Scrivi(i).IdTransponder = static_cast<std::int16_t>(i);

    DatiCanale rai = Canale("Rai 1  ", 0, 512, 650);
    DatiCanale sky = Canale("Sky & Co", 0, 513, 660);
    sky.CAS = CodVia | CodConax;
    DatiCanale radio = Canale("Radio", 1, -1, 700);
    radio.Flag = FlagRadio;
    DatiCanale hd = Canale("HD", 2, 520, 0x4064);
    // Replaces the single audio stream set by Canale; the count and both lists must change
    // together. 0x4064 is PID 100 with a bit set above the 13 bits of a PID.
    hd.NumAPid = 3;
    hd.APid = {0x4064, 101, 102};
    hd.LinguaAPid = {255, 255, 255};
    DatiCanale dtt = Canale("DTT", 3, 600, 601);
    dtt.Flag = FlagCodificato;
    DatiCanale salta = Canale("Salta", 1, 514, 651);
    salta.Flag = FlagSalta | FlagCodificato;
    DatiCanale dati = Canale("Dati", 1, -1, -1);
    m.TabCanali = {rai, sky, radio, hd, dtt, salta, dati};
    for (std::size_t i = 0; i < m.TabCanali.size(); ++i)
        m.TabCanali.Scrivi(i).IdCanale = static_cast<std::int16_t>(i);
    m.TabProvider = {DatiProvider{3, "RAI", 0}};
    m.TabCanali.Scrivi(0).IndiceProvider = 0;

    DatiPreferito pieno;
    ImpostaNome(pieno, "Preferiti");
    pieno.NumVoci = 2;
    // Positions and keys run in parallel and coincide here: 0 is "Rai 1  " and 3 is "HD".
    pieno.IndiciCanali = {0, 3};
    pieno.IdCanali = {0, 3};
    DatiPreferito vuoto;
    ImpostaNome(vuoto, "Vuoto");
    vuoto.IndiciCanali = {0};
    vuoto.IdCanali = {0};
    m.TabPreferiti = {pieno, vuoto};

    // The views are filled only now, when the tables and the references between them are complete.
    f().RiempiListaCanali();
    f().RiempiListaTransponder();
    f().RiempiListaSatelliti();
    f().RiempiListaPreferiti();
    f().AggiornaTitolo("");
    f().AggiornaContatori();
    f().AbilitaComandi();
    Elabora();
}

std::vector<std::string> FinestraDiProva::NomiCanali() {
    std::vector<std::string> n;
    for (const auto& c : Lista().TabCanali)
        n.push_back(c.Nome);
    return n;
}

// Replaces the open list with the test list, which stays open after the file is written.
std::string FinestraDiProva::ScriviListaDiProva(const std::string& nome, std::int16_t tipo) {
    ApriListaDiProva();
    std::string percorso = cartella + "/" + nome;
    const auto messaggiPrima = messaggi.mostrati.size();
    const int beepPrima = messaggi.beep;
    EXPECT_TRUE(ScriviListaTipo(percorso, tipo)) << percorso;
    // What the type cannot hold of the fixture (its terrestrial records) is told as the file is written: that
    // warning belongs to making the fixture, not to the test.
    messaggi.mostrati.resize(messaggiPrima);
    messaggi.beep = beepPrima;
    return percorso;
}

// Writes one channel per SID, in the given order, all on one transponder. The list is emptied
// before and after, so whatever was open is lost and the caller starts from an empty model.
std::string FinestraDiProva::FileDL4700(const std::string& nome, const std::vector<int>& sid) {
    auto& m = Lista();
    SvuotaLista();
    ImpostaNome(m.TabSatelliti[0], "Astra");
    m.TabSatelliti[0].Gradi = 192;
    DatiTransponder tp = TransponderDiProva(11778, 0, 0);
    // The key must be assigned before the loop, since each channel copies it.
    tp.IdTransponder = m.NuovoIdTransponder();
    m.AggiungiTransponder(tp);
    for (int s : sid) {
        DatiCanale c = CanaleDiProva("SID " + std::to_string(s), static_cast<std::int16_t>(s), 0);
        c.IdCanale = m.NuovoIdCanale();
        c.IdTransponder = tp.IdTransponder;
        m.AggiungiCanale(c);
    }
    const std::string percorso = cartella + "/" + nome;
    EXPECT_TRUE(ScriviListaTipo(percorso, LISTA_DL4700));
    SvuotaLista();
    return percorso;
}

// Imports a list with one antenna, one transponder and one service per oscillator text, linked by
// their number. The second entry, for example, gives antenna 1, frequency 11001 and SID 101 named
// "Canale 1".
void FinestraDiProva::ImportaHumax(const std::vector<std::string>& oscillatori) {
    std::string antenne, ts, servizi;
    for (std::size_t a = 0; a < oscillatori.size(); ++a) {
        const std::string n = std::to_string(a);
        antenne += n + "\t" + oscillatori[a] + "\t" + std::to_string(a + 1) + "\t0\t17\t8\t0\t0\tSat " + n + "\r\n";
        ts += n + "\t0\t" + std::to_string(11000 + a) + "\t27500\t0\t2\t1\t" + n + "\r\n";
        servizi += "V\t" + std::to_string(100 + a) + "\t256\t512\t650\t512\t0\tFALSE\tFALSE\tFALSE\t" + n +
                   "\t0\tCanale " + n + "\t1\r\n";
    }
    const std::string lista = cartella + "/lista.hnf";
    std::ofstream(lista, std::ios::binary) << "[FORMULA V3 FILE]\r\n[ANTENNA]\r\n" + antenne + "[TS]\r\n" + ts +
                                                  "[PROVIDER]\r\nPROVIDER\r\n[SERVICE]\r\n" + servizi;
    CartellaFileNecessari = cartella;
    std::filesystem::create_directories(cartella + "/HNFTools");
    const std::string convertitore = cartella + "/HNFTools/hnf2fvt.exe";
    std::ofstream(convertitore) << "#!/bin/sh\ncp \"$1\" \"$2\"\n";
    std::filesystem::permissions(convertitore, std::filesystem::perms::owner_all);
    // Queued first, because the import opens its file dialog inside the call and does not return
    // until that is closed.
    RispondiDialogo(lista, 1);
    std::int16_t codice = LISTA_HUMAX;
    ComeUtente([&] { ImportaListaMenu(codice); });
    Elabora();
}

// Queues an answer for a file dialog: an empty path cancels it, otherwise the path is typed and
// accepted. The watcher is kept in attese so that it outlives this call. Cancelled dialogs are
// counted too.
void FinestraDiProva::RispondiDialogo(const std::string& percorso, int voce) {
    attese.push_back(std::make_unique<AttesaDialogo<QFileDialog>>([this, percorso, voce](QFileDialog& d) {
        ++dialoghiMostrati;
        if (percorso.empty()) {
            d.reject();
            return;
        }
        if (!ScegliNelDialogo(d, percorso, voce)) {
            // The dialog must be closed even on failure, or its modal loop would keep the test
            // waiting.
            d.reject();
            return;
        }
        QMetaObject::invokeMethod(&d, "accept"); // protected in QFileDialog; its own checks of the name run
    }));
}

bool FinestraDiProva::ScegliNelDialogo(QFileDialog& d, const std::string& percorso, int voce) {
    // voce counts from 1, so 1 picks the first filter; a value out of range leaves the dialog's
    // own choice.
    if (voce >= 1 && voce <= d.nameFilters().size()) d.selectNameFilter(d.nameFilters()[voce - 1]);
    // Typed into the name box as a user would: selectFile leaves the box alone once it has the focus.
    auto* nome = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nome) {
        ADD_FAILURE() << "the file dialog has no name box";
        return false;
    }
    nome->setText(QString::fromStdString(percorso));
    return true;
}

void FinestraDiProva::Premi(int tasto, Qt::KeyboardModifiers modificatori) {
    PremiSubito(tasto, modificatori);
    Elabora();
}

// Sends press and release without processing the events they post, for tests that must act before
// those are handled; Premi adds that step. The native window handle exists only once the window
// has been shown.
void FinestraDiProva::PremiSubito(int tasto, Qt::KeyboardModifiers modificatori) {
    QWindow* w = finestra->windowHandle();
    qt_handleKeyEvent(w, QEvent::KeyPress, tasto, modificatori);
    qt_handleKeyEvent(w, QEvent::KeyRelease, tasto, modificatori);
}

// A file that cannot be opened gives an empty string, just as an empty one does.
std::string LeggiTesto(const std::string& percorso) {
    std::ifstream in(percorso);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
