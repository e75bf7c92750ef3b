/*
 * Builds the small channel list the selection tests share and records which rows the views are
 * asked to redraw. SetUp connects the recording views, resets the global state, fills the tables
 * so that ids and positions agree, then draws everything and saves the initial state.
 * FinestraConLista puts a real main window on top of that list and sends it key presses through
 * Qt. List, undo and settings are global, so each test has to reset them again at its end.
 */
#include "ListaDiProva.h"

#include <QWindow>

#include <climits>

#include "mainwindow/FrmPrincipale.h"

#include "model/CodiciLingua.h"
#include "model/Impostazioni.h"
#include "model/Undo.h"

// Like the other overrides here, it lets the in-memory view do its work first and then notes the
// call as a name and a row number.
void VisteRegistrate::DisegnaRigaCanale(std::int16_t i) {
    VisteInMemoria::DisegnaRigaCanale(i);
    note.push_back("Canale " + std::to_string(i));
}
void VisteRegistrate::DisegnaRigaTransponder(std::int16_t i) {
    VisteInMemoria::DisegnaRigaTransponder(i);
    note.push_back("Transponder " + std::to_string(i));
}
void VisteRegistrate::DisegnaRigaSatellite(std::int16_t s) {
    VisteInMemoria::DisegnaRigaSatellite(s);
    note.push_back("Satellite " + std::to_string(s));
}
void VisteRegistrate::DisegnaRigaPreferito(std::int16_t i) {
    VisteInMemoria::DisegnaRigaPreferito(i);
    note.push_back("Preferito " + std::to_string(i));
}
void VisteRegistrate::DisegnaRigaVoce(std::int16_t i) {
    VisteInMemoria::DisegnaRigaVoce(i);
    note.push_back("CanalePreferito " + std::to_string(i));
}
void VisteRegistrate::RiempiRigheGruppi() {
    VisteInMemoria::RiempiRigheGruppi();
    note.push_back("RiempiPreferiti");
}
void VisteRegistrate::RiempiVoci() {
    VisteInMemoria::RiempiVoci();
    note.push_back("RiempiCanaliPreferito");
}

// Matches only at the start of a note and keeps the order of the calls. "Canale" also finds
// "CanalePreferito 2", while "Canale " with its space finds channel rows alone; an empty prefix
// returns all notes.
std::vector<std::string> VisteRegistrate::Note(const std::string& prefisso) const {
    std::vector<std::string> scelte;
    for (const auto& n : note)
        if (n.rfind(prefisso, 0) == 0) scelte.push_back(n);
    return scelte;
}

namespace {

// A negative vpid or apid leaves that stream out. The transponder's position doubles as its id,
// which holds because SetUp numbers the transponders by position. Channels on the same transponder
// share a SID: Rai 1 and Sky both get 100.
DatiCanale Canale(const std::string& nome, std::int16_t tp, int vpid, int apid) {
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, nome);
    c.SID = static_cast<std::int16_t>(100 + tp);
    c.IndiceTransponder = tp;
    c.IdTransponder = tp;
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

DatiTransponder Transponder(std::int16_t freq, std::int16_t sr, Byte pmf, Byte sat) {
    DatiTransponder t;
    t.Frequenza = freq;
    t.SymbolRate = sr;
    t.PolModFec = pmf;
    t.IndiceSatellite = sat;
    // A terrestrial transponder belongs to no satellite slot, so its id is -1; otherwise the id is
    // the slot number.
    t.IdSatellite = sat == SatelliteTerrestre ? std::int16_t{-1} : std::int16_t{sat};
    t.GMTError = INT32_MIN;
    return t;
}

} // namespace

void ListaDiProva::SetUp() {
    ImpostaServiziVista(&viste);
    Lista().Reimposta();
    AzzeraUndo();
    ReimpostaImpostazioni();
    ImpostaColoriPredefiniti();
    CaricaTestiPredefiniti();
    CaricaLingua();
    CaricaCodiciLingua();
    auto& l = Lista();
    SvuotaLista();
    l.ListaAperta = true;
    ImpostaNome(l.TabSatelliti[0], "Astra");
    l.TabSatelliti[0].Gradi = 192;
    ImpostaNome(l.TabSatelliti[1], "Hot & Bird");
    l.TabSatelliti[1].Gradi = 130;
    l.TabSatelliti[1].Numero = 1;
    // No transponder below refers to this slot, so it is a satellite with a name and no content.
    ImpostaNome(l.TabSatelliti[2], "Vuoto");
    l.TabSatelliti[2].Gradi = 3300;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        l.TabSatelliti[static_cast<std::size_t>(s)].IdSatellite = static_cast<std::int16_t>(s);
    l.TabTransponder = {
        Transponder(11778, 27500, 0x00, 0), Transponder(11538, 22000, 0x31, 1),
        Transponder(10847, 22000, 0x96, 0), Transponder(8580, 0, 0x00, SatelliteTerrestre),
        Transponder(12000, 27500, 0x0C, 1),
    };
    for (std::size_t i = 0; i < l.TabTransponder.size(); ++i)
        l.TabTransponder.Scrivi(i).IdTransponder = static_cast<std::int16_t>(i);
    DatiCanale rai = Canale("Rai 1", 0, 512, 650);
    DatiCanale sky = Canale("Sky", 0, 513, 660);
    sky.CAS = CodVia | CodConax;
    DatiCanale radio = Canale("Radio", 1, -1, 700);
    radio.Flag = FlagRadio;
    DatiCanale hd = Canale("HD", 2, 520, 0x4064);
    // Canale prepared a single audio stream; the count and both arrays have to grow together to
    // three.
    hd.NumAPid = 3;
    hd.APid = {0x4064, 101, 102};
    hd.LinguaAPid = {255, 9, 0};
    DatiCanale dtt = Canale("DTT", 3, 600, 601);
    dtt.Flag = FlagCodificato;
    DatiCanale salta = Canale("Salta", 1, 514, 651);
    salta.Flag = FlagSalta | FlagCodificato;
    DatiCanale dati = Canale("Dati", 1, -1, -1);
    l.TabCanali = {rai, sky, radio, hd, dtt, salta, dati};
    for (std::size_t i = 0; i < l.TabCanali.size(); ++i)
        l.TabCanali.Scrivi(i).IdCanale = static_cast<std::int16_t>(i);
    l.TabProvider = {DatiProvider{3, "RAI", 10}, DatiProvider{8, "Mediaset", 11}};
    // The next ids are one past the highest in use: providers hold 10 and 11, channels 0 to 6,
    // transponders 0 to 4.
    l.ProssimoIdProvider = 12;
    // The provider is recorded twice, by position 0 and by id 10, and both must mean the same
    // entry. The other channels are given none here.
    l.TabCanali.Scrivi(0).IndiceProvider = 0;
    l.TabCanali.Scrivi(0).IdProvider = 10;
    l.ProssimoIdCanale = 7;
    l.ProssimoIdTransponder = 5;
    DatiPreferito pieno;
    ImpostaNome(pieno, "Preferiti");
    pieno.NumVoci = 2;
    // Rai 1 and HD, again by position and by id.
    pieno.IndiciCanali = {0, 3};
    pieno.IdCanali = {0, 3};
    DatiPreferito vuoto;
    ImpostaNome(vuoto, "Vuoto");
    vuoto.IndiciCanali = {0};
    vuoto.IdCanali = {0};
    l.TabPreferiti = {pieno, vuoto};
    RiempiTutteLeViste();
    SalvaStatoIniziale();
    // Cleared last, so that a test sees only the redraws it causes itself.
    viste.note.clear();
}

void ListaDiProva::TearDown() {
    Lista().Reimposta();
    AzzeraUndo();
    // The global pointer refers to a member of this fixture, so it must be dropped before the
    // fixture is destroyed.
    ImpostaServiziVista(nullptr);
    ReimpostaImpostazioni();
}

// Clears the old selection first, so exactly the given rows end up selected; an empty list just
// deselects.
void ListaDiProva::Seleziona(Vista v, std::initializer_list<int> righe) {
    viste.DeselezionaTutto(v);
    for (int r : righe)
        viste.SelezionaRiga(v, r, true);
}

int ListaDiProva::Livello() {
    return LivelloUndo();
}

// Qt's own entry for simulated key presses (its test library uses it): the press goes through the shortcut map
// first, as a real key does.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

// The list has to exist before the window that shows it. The settings file lies in a temporary
// folder, away from the user's own, and the views are filled again once the window is there.
void FinestraConLista::SetUp() {
    ListaDiProva::SetUp();
    finestra = std::make_unique<FrmPrincipale>(CartellaTemporanea() + "/vestrelle.ini");
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    RiempiTutteLeViste();
    finestra->AbilitaComandi();
    Elabora();
}

void FinestraConLista::TearDown() {
    // The window goes first, while the list and the view services it may use are still in place.
    finestra.reset();
    ListaDiProva::TearDown();
}

void FinestraConLista::Premi(int tasto, Qt::KeyboardModifiers modificatori) {
    // The handle exists only because SetUp has already shown the window.
    QWindow* w = finestra->windowHandle();
    qt_handleKeyEvent(w, QEvent::KeyPress, tasto, modificatori);
    qt_handleKeyEvent(w, QEvent::KeyRelease, tasto, modificatori);
    Elabora();
}

// Handling one event can post others, so a few rounds are run; the fixed number also keeps this
// from looping without end.
void FinestraConLista::Elabora() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}
