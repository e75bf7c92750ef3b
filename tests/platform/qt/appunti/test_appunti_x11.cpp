// The desktop's clipboard as the program reads it on an X11 desktop, from another program that holds it (one of the
// test's own): its text comes as that program gives it, whole or in chunks, as UTF-8 or Latin-1, up to the bound of
// what the program takes; a holder that never answers stops nothing, is asked once, and its answer is taken when it
// comes, late, unless the clipboard changed hands meanwhile (also without XFIXES); one whose chunks never end costs the
// bound and stops nothing, and a long answer is read a piece a turn; one whose chunks stop, or that destroys the window
// it answers to, ends its question; the program's own text is known at once; the program's connection ended by another
// client is opened again and the present holder's text known. The cases run on an X server of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/desktop/Processi.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/x11/ByteAParte.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "platform/qt/x11/ProprietaAPezzi.h"
#include "platform/qt/x11/ServerX11.h"
#include "platform/qt/x11/X11Qt.h"
#include "support/MessaggiScriptati.h"
#include "support/qt/AltroClienteX11.h"
#include "support/qt/DesktopX11Proprio.h"
#include "support/qt/ProprietarioAppunti.h"

namespace {

// Long enough for two programs to pass a text on a busy machine.
constexpr int Limite = 30000;

// How many times the program told its windows that what it knows of the clipboard changed.
class Notizie {
public:
    Notizie() {
        connessione_ = QObject::connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, [this] { ++volte; });
    }
    ~Notizie() { QObject::disconnect(connessione_); }
    Notizie(const Notizie&) = delete;
    Notizie& operator=(const Notizie&) = delete;

    int volte = 0;

private:
    QMetaObject::Connection connessione_;
};

template <class Condizione>
bool Attendi(std::initializer_list<ProprietarioAppunti*> proprietari, Condizione condizione) {
    return AttendiServendo(proprietari, condizione, Limite);
}

// The program has taken the answer to the question it asks as it starts.
void AvviaLaLettura(const Notizie& notizie) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizie.volte > 0; }, Limite)) << "the first question got no answer";
}

std::string Ripetuto(const std::string& pezzo, std::size_t volte) {
    std::string testo;
    for (std::size_t i = 0; i < volte; ++i)
        testo += pezzo;
    return testo;
}

// The clipboard goes to another holder, which answers as risposta says, on a thread of its own; the one before goes
// only once it has lost the clipboard, which its going would change once more. Whether the program told of the change
// and of the answer, and let its question go: a notice left over from the holder before (its going, the empty
// clipboard's answer) may count among the two, so the question is seen closed too, as the holder's answer, its last
// chunk included, may be still on its way through the program.
bool Passa(const AppuntiQt& appunti, std::unique_ptr<ProprietarioAppunti>& proprietario, Notizie& notizie,
           RispostaAppunti risposta) {
    auto nuovo = std::make_unique<ProprietarioAppunti>();
    nuovo->Rispondi(std::move(risposta));
    notizie.volte = 0;
    if (!nuovo->Prendi()) return false;
    nuovo->ServiDaSolo();
    proprietario = std::move(nuovo);
    return Attendi({}, [&] {
        return notizie.volte >= 2 && proprietario->Domande() > 0 && proprietario->DomandeChiuse() &&
               !appunti.TestoInArrivo();
    });
}

struct CasoTesto {
    const char* nome;
    RispostaAppunti risposta;
    std::optional<std::string> atteso; // nothing: no text
    int domande;                       // the questions the holder is asked: one for each form, until one is given
};

TEST(AppuntiX11, IlTestoDiUnAltroProgrammaComeLoDa) {
    if (!SulDesktopX11()) return;
    // An accented letter (two bytes), the euro sign (three) and a character outside the basic plane (four).
    const std::string vario = "Rai 1 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
    // Chunks of an odd size, so that a character's bytes fall in two of them.
    const std::string lungo = Ripetuto("Canale \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n", 10'000);
    const CasoTesto casi[] = {
        {"UTF-8", {vario, "Rai 1 \xE9 ? ?", 0}, vario, 1},
        {"Latin-1 only", {std::nullopt, "Canal+ \xE9", 0}, "Canal+ \xC3\xA9", 2},
        {"in chunks", {lungo, std::nullopt, 4099}, lungo, 1},
        {"empty", {"", std::nullopt, 0}, "", 1},
        {"a closing NUL", {std::string("Rai 1\0", 6), std::nullopt, 0}, "Rai 1", 1},
        {"no text", {std::nullopt, std::nullopt, 0}, std::nullopt, 2},
    };
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    std::unique_ptr<ProprietarioAppunti> proprietario;
    for (const CasoTesto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(Passa(appunti, proprietario, notizie, caso.risposta))
            << "the program took no answer: " << proprietario->Domande() << " questions";
        EXPECT_EQ(proprietario->Domande(), caso.domande);
        EXPECT_EQ(appunti.HaTesto(), caso.atteso.has_value());
        EXPECT_EQ(appunti.Testo(), caso.atteso.value_or(""));
        EXPECT_EQ(appunti.Inizio(8), caso.atteso.value_or("").substr(0, 8));
    }
}

// The holder answers nothing: reading the clipboard waits for nothing, and the holder is asked once, whatever asks the
// program again (the command states at every key and selection); meanwhile the text is known to be on its way. The
// answer that comes late is the clipboard's text.
TEST(AppuntiX11, UnProprietarioMutoNonFermaNienteESiRispondeTardi) {
    if (!SulDesktopX11()) return;
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    ProprietarioAppunti muto;
    ASSERT_TRUE(muto.Prendi());
    ASSERT_TRUE(Attendi({}, [&] {
        appunti.HaTesto();
        return muto.Domande() >= 1;
    })) << "the holder was never asked";
    for (int volta = 0; volta < 20; ++volta) {
        EXPECT_FALSE(appunti.HaTesto());
        EXPECT_EQ(appunti.Inizio(10), "");
        EXPECT_TRUE(appunti.TestoInArrivo());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(muto.Domande(), 1) << "a holder that did not answer was asked again";
    muto.Rispondi({"tardi", std::nullopt, 0});
    EXPECT_TRUE(Attendi({&muto}, [&] { return appunti.Testo() == "tardi"; }))
        << "the late answer was not taken: the clipboard holds \"" << appunti.Testo() << "\"";
    EXPECT_FALSE(appunti.TestoInArrivo());
    EXPECT_EQ(muto.Domande(), 1);
}

// Returns once the program has handled every event the X server sent its connection so far: a change another client
// makes now to a window of the program's comes after them, and the dispatch hands events out in the order they came.
void TuttoLetto() {
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto());
    bool visto = false;
    const xcb_window_t segno = server->NuovaFinestra(XCB_EVENT_MASK_PROPERTY_CHANGE, [&](const xcb_generic_event_t* e) {
        visto = visto || (e && (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY);
    });
    ASSERT_TRUE(server->Risposta<xcb_get_input_focus_reply_t>(xcb_get_input_focus(server->Connessione()).sequence));
    EXPECT_TRUE(CambiaUnaProprieta(segno));
    EXPECT_TRUE(QTest::qWaitFor([&] { return visto; }, Limite)) << "the program did not read what came";
    server->DistruggiFinestra(segno);
}

// When the old holder answers, in the order of the X server: before or after the new holder's answer, and, before it,
// also read by the program before the new answer comes.
enum class Ordine { NuovoPrima, VecchioPrima, VecchioLettoPrima };

// The clipboard changes hands while its holder has not answered: the new holder's text is the clipboard's, and the old
// holder's answer, late, is never taken for it, whether it comes after the new holder's answer or while that one is
// still awaited, the program reading it then or not.
TEST(AppuntiX11, LaRispostaDiChiNonHaPiuGliAppuntiNonContaMai) {
    if (!SulDesktopX11()) return;
    const std::pair<const char*, Ordine> casi[] = {
        {"the new holder answers first", Ordine::NuovoPrima},
        {"the old holder answers first", Ordine::VecchioPrima},
        {"the old holder answers first, read before the new answer comes", Ordine::VecchioLettoPrima},
    };
    for (const auto& [nome, ordine] : casi) {
        SCOPED_TRACE(nome);
        const bool nuovoPrima = ordine == Ordine::NuovoPrima;
        AppuntiQt appunti;
        Notizie notizie;
        AvviaLaLettura(notizie);
        std::vector<std::string> letti; // the text the program knew at each notice
        QObject::connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, &appunti,
                         [&] { letti.push_back(appunti.Testo()); });
        ProprietarioAppunti vecchio, nuovo;
        ASSERT_TRUE(vecchio.Prendi());
        ASSERT_TRUE(Attendi({}, [&] { return vecchio.Domande() >= 1; })) << "the holder was never asked";
        if (nuovoPrima) nuovo.Rispondi({"nuovo", std::nullopt, 0});
        ASSERT_TRUE(nuovo.Prendi());
        ASSERT_TRUE(Attendi({}, [&] { return nuovo.Domande() >= 1; })) << "the new holder was never asked";
        if (nuovoPrima) {
            ASSERT_TRUE(Attendi({&nuovo}, [&] { return appunti.Testo() == "nuovo"; }));
        }
        vecchio.Rispondi({"vecchio", std::nullopt, 0});
        ASSERT_TRUE(Attendi({&vecchio}, [&] { return vecchio.TuttoDato(); }));
        if (ordine == Ordine::VecchioLettoPrima) {
            vecchio.Barriera();
            TuttoLetto();
            EXPECT_FALSE(appunti.HaTesto()) << "the program knows \"" << appunti.Testo() << "\"";
        }
        nuovo.Rispondi({"nuovo", std::nullopt, 0});
        EXPECT_TRUE(Attendi({&nuovo, &vecchio}, [&] { return appunti.Testo() == "nuovo"; }))
            << "the new holder's text never came: the clipboard holds \"" << appunti.Testo() << "\"";
        // The new holder takes the clipboard once more, after the old one's answer: the program has had that answer, if
        // any came, before it hears of the change.
        nuovo.Rispondi({"ancora", std::nullopt, 0});
        ASSERT_TRUE(nuovo.Prendi());
        ASSERT_TRUE(Attendi({&nuovo, &vecchio}, [&] { return appunti.Testo() == "ancora"; }));
        for (const std::string& letto : letti)
            EXPECT_NE(letto, "vecchio") << "the answer of a holder that had lost the clipboard was taken";
    }
}

// Where the X server has no XFIXES, nothing tells the program that another program took the clipboard: what the main
// window's Paste reads between the change and the new holder's answer is no text, on its way, never the old holder's;
// then the new holder's. Xvfb without XFIXES stops when a program leaves it while others are there: the holders stay
// until the test's process ends.
TEST(AppuntiX11, SenzaXfixesIlTestoDelVecchioTitolareNonSiLeggePiu) {
    if (!SulDesktopX11("-extension XFIXES")) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto());
    ASSERT_EQ(server->Estensione("XFIXES"), std::optional<bool>(false)) << "the X server has XFIXES";
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    auto* primo = new ProprietarioAppunti;
    primo->Rispondi({"primo", std::nullopt, 0});
    ASSERT_TRUE(primo->Prendi());
    ASSERT_TRUE(Attendi({primo}, [&] { return appunti.Testo() == "primo"; }));
    auto* secondo = new ProprietarioAppunti;
    ASSERT_TRUE(secondo->Prendi());
    for (int volta = 0; volta < 3; ++volta) {
        EXPECT_FALSE(appunti.HaTesto()) << "the program read \"" << appunti.Testo() << "\"";
        EXPECT_EQ(appunti.Testo(), "");
        EXPECT_TRUE(appunti.TestoInArrivo());
        QCoreApplication::processEvents();
    }
    secondo->Rispondi({"secondo", std::nullopt, 0});
    EXPECT_TRUE(Attendi({secondo}, [&] { return appunti.Testo() == "secondo"; }))
        << "the clipboard holds \"" << appunti.Testo() << "\"";
}

// The most memory the test's process has held at once, in bytes.
std::size_t MemoriaMassima() {
    std::ifstream stato("/proc/self/status");
    std::string voce;
    while (stato >> voce)
        if (voce == "VmHWM:") {
            std::size_t kb = 0;
            stato >> kb;
            return kb * 1024;
        }
    return 0;
}

struct CasoLimite {
    const char* nome;
    std::size_t lunghezza;
    std::size_t pezzo; // 0: whole
    bool preso;
    bool nul = false; // the holder adds a closing NUL, which is no part of the text
};

// Another program's text is taken up to the bound, whole or in chunks of any size: one of exactly the bound, or just
// under it, whole; one past it not at all, its question dropped once it went past the bound (the holder's further
// chunks go nowhere), the clipboard holding no text the program takes, and a paste that finds none tells why, once.
void ProvaIlLimite(std::initializer_list<CasoLimite> casi) {
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    MessaggiScriptati messaggi;
    std::unique_ptr<ProprietarioAppunti> proprietario;
    for (const CasoLimite& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::string testo(caso.lunghezza, 'x');
        testo.back() = 'y';
        ASSERT_TRUE(Passa(appunti, proprietario, notizie,
                          {testo + (caso.nul ? std::string(1, '\0') : ""), std::nullopt, caso.pezzo}))
            << "the program took no answer";
        EXPECT_EQ(appunti.HaTesto(), caso.preso);
        EXPECT_TRUE(appunti.Testo() == (caso.preso ? testo : std::string()))
            << appunti.Testo().size() << " bytes known";
        EXPECT_LE(proprietario->Inviati(), LimiteTestoAltrui + caso.pezzo) << "the program took chunks past the bound";
        messaggi.mostrati.clear();
        for (int volta = 0; volta < 2; ++volta)
            appunti.NienteIncollato();
        EXPECT_EQ(messaggi.mostrati.size(), caso.preso ? 0u : 1u) << "a text past the bound was not told once";
    }
}

// Every edge of the bound. Chunks whose sizes are no multiple of four leave the last one ending a few bytes short of
// the bound, where the bound falls inside one of the X server's four-byte units; a closing NUL, which some holders
// add, counts for nothing. Run on a program whose bound is a few megabytes (limite/LimiteDiProva.cpp), so that the
// edges cost a machine little: the program reads the same way whatever its bound.
TEST(AppuntiX11, IlTestoDiUnAltroProgrammaSiPrendeFinoAlLimite) {
    if (!SulDesktopX11()) return;
    constexpr std::size_t Pezzo = std::size_t{1} << 20;
    ProvaIlLimite({
        {"exactly the bound, whole", LimiteTestoAltrui, 0, true},
        {"just under, whole", LimiteTestoAltrui - 3, 0, true},
        {"just under, in chunks", LimiteTestoAltrui - 3, Pezzo, true},
        {"exactly the bound, in chunks of 200,001", LimiteTestoAltrui, 200'001, true},
        {"one under, in chunks of 200,003", LimiteTestoAltrui - 1, 200'003, true},
        {"two under, in chunks of 200,003", LimiteTestoAltrui - 2, 200'003, true},
        {"exactly the bound, in chunks longer than a piece", LimiteTestoAltrui, Pezzo + 3, true},
        {"exactly the bound and a closing NUL, whole", LimiteTestoAltrui, 0, true, true},
        {"exactly the bound and a closing NUL, in chunks of 200,001", LimiteTestoAltrui, 200'001, true, true},
        {"one past and a closing NUL, whole", LimiteTestoAltrui + 1, 0, false, true},
        {"one past, in chunks of 200,003", LimiteTestoAltrui + 1, 200'003, false},
        {"just past, whole", LimiteTestoAltrui + 1, 0, false},
        {"far past, whole", 2 * LimiteTestoAltrui, 0, false},
        {"far past, in chunks", 2 * LimiteTestoAltrui, Pezzo, false},
    });
}

// The program's own bound, 64 MB, holds as the smaller one does: a text of exactly its size in chunks is taken whole,
// one byte more is not.
TEST(AppuntiX11, IlLimiteDelProgrammaSiPrendeInteroENonOltre) {
    if (!SulDesktopX11()) return;
    ASSERT_EQ(LimiteTestoAltrui, std::size_t{64} << 20) << "this program was linked with another bound";
    ProvaIlLimite({
        {"exactly the bound, in chunks of 200,001", LimiteTestoAltrui, 200'001, true},
        {"one past, whole", LimiteTestoAltrui + 1, 0, false},
    });
}

// A holder whose chunks never end, sent as fast as the program takes them: the program takes them up to the bound
// and drops the question, holding little more than the bound meanwhile, and its windows take input all the while: a
// key typed while the chunks come acts before the transfer is over.
TEST(AppuntiX11, ChiNonFiniscePiuCostaIlLimiteENonFermaNiente) {
    if (!SulDesktopX11()) return;
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    QLineEdit campo;
    campo.show();
    QApplication::setActiveWindow(&campo);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&campo));
    constexpr std::size_t Pezzo = std::size_t{256} << 10;
    std::size_t inviatiAlTasto = 0;
    ProprietarioAppunti infinito;
    QObject::connect(&campo, &QLineEdit::textChanged, [&] { inviatiAlTasto = infinito.Inviati(); });
    const std::size_t memoriaPrima = MemoriaMassima();
    // The test's bound, for a program that takes every chunk, is many times the program's.
    infinito.Rispondi({std::string(std::size_t{1} << 20, 'x'), std::nullopt, Pezzo, 4 * LimiteTestoAltrui});
    ASSERT_TRUE(infinito.Prendi());
    infinito.ServiDaSolo();
    ASSERT_TRUE(Attendi({}, [&] { return infinito.Inviati() > 0; })) << "the program took no chunk";
    QCoreApplication::postEvent(&campo,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    EXPECT_TRUE(Attendi({}, [&] { return infinito.DomandeChiuse(); })) << "the program never dropped the question";
    EXPECT_EQ(campo.text(), QStringLiteral("7")) << "the key typed meanwhile never acted";
    EXPECT_LT(inviatiAlTasto, LimiteTestoAltrui) << "the key acted only once the transfer was over";
    EXPECT_LE(infinito.Inviati(), LimiteTestoAltrui + 2 * Pezzo) << "the program took chunks past the bound";
    EXPECT_FALSE(appunti.HaTesto());
    EXPECT_LT(MemoriaMassima() - memoriaPrima, 3 * LimiteTestoAltrui) << "the program held far more than the bound";
}

// A holder's answer of megabytes, whole, is read a piece at each turn of the event loop: a timer of the loop, as a
// window's input would, runs between the pieces, and sees the text come in part.
TEST(AppuntiX11, UnaRispostaDiMegabyteSiLeggeUnPezzoAGiro) {
    if (!SulDesktopX11()) return;
    constexpr std::size_t Pezzi = 8;
    const std::string testo(Pezzi * Pezzo, 'x');
    std::optional<TestoAltrui> risposta;
    const auto domanda = DomandaAppunti::Apri("CLIPBOARD", [&](TestoAltrui t) { risposta = std::move(t); });
    ASSERT_TRUE(domanda) << "the program's connection did not open";
    ProprietarioAppunti proprietario;
    proprietario.Rispondi({testo, std::nullopt, 0});
    ASSERT_TRUE(proprietario.Prendi());
    proprietario.ServiDaSolo();
    const std::size_t prima = ByteAParte::Tenuti();
    std::set<std::size_t> parti; // how much of the text the program held, at each turn that saw it in part
    QTimer giro;
    giro.setInterval(0);
    QObject::connect(&giro, &QTimer::timeout, [&] {
        const std::size_t letti = ByteAParte::Tenuti() - prima;
        if (letti > 0 && letti < testo.size()) parti.insert(letti);
    });
    giro.start();
    ASSERT_TRUE(domanda->Chiedi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposta.has_value(); }, Limite)) << "the answer never came";
    ASSERT_TRUE(risposta->testo) << "the answer came without a text";
    EXPECT_TRUE(risposta->testo->Utf8() == testo);
    EXPECT_GE(parti.size(), Pezzi / 2) << parti.size() << " turns saw the text in part";
}

// Another program's text costs the program its size once, by the program's own count of what it keeps of such texts,
// however it came and whatever is read of it (the whole, its head); once its holder has gone the program keeps nothing
// of it. A text past the bound leaves nothing kept once it is dropped, even while its holder stays.
TEST(AppuntiX11, UnTestoAltruiCostaLaSuaLunghezzaUnaVoltaEFinoAChiLoTiene) {
    if (!SulDesktopX11()) return;
    const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::string testo = Ripetuto("Canale \xC3\xA9\r\n", LimiteTestoAltrui / 11);
    const std::string lungo(LimiteTestoAltrui + 1, 'x');
    struct Caso {
        const char* nome;
        RispostaAppunti risposta;
        bool preso;
    };
    const Caso casi[] = {
        {"whole", {testo, std::nullopt, 0}, true},
        {"in chunks", {testo, std::nullopt, 200'001}, true},
        {"past the bound, whole", {lungo, std::nullopt, 0}, false},
        {"past the bound, in chunks", {lungo, std::nullopt, 200'001}, false},
    };
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    const std::size_t prima = ByteAParte::Tenuti();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::unique_ptr<ProprietarioAppunti> proprietario;
        ASSERT_TRUE(Passa(appunti, proprietario, notizie, caso.risposta)) << "the program took no answer";
        ASSERT_EQ(appunti.HaTesto(), caso.preso);
        const std::size_t tenuti = ByteAParte::Tenuti() - prima;
        if (caso.preso) {
            EXPECT_LE(tenuti, testo.size() + pagina);
            EXPECT_EQ(appunti.Inizio(9), testo.substr(0, 9));
            EXPECT_TRUE(appunti.Testo() == testo);
            EXPECT_EQ(ByteAParte::Tenuti() - prima, tenuti) << "a reading kept more of the text";
        } else {
            EXPECT_EQ(tenuti, 0u) << "the chunks of a text past the bound stayed";
        }
        proprietario.reset();
        EXPECT_TRUE(Attendi({}, [&] { return ByteAParte::Tenuti() == prima; }))
            << ByteAParte::Tenuti() - prima << " bytes kept once the holder had gone";
        EXPECT_FALSE(appunti.HaTesto());
    }
}

// A holder whose text comes in chunks, and that destroys the window it answers to after two of them, or whose chunks
// stop (the empty one that ends them never comes): the question ends, the clipboard holds no text the program takes,
// and nothing waits for it more.
TEST(AppuntiX11, UnaRispostaAPezziInterrottaFinisceLaDomanda) {
    if (!SulDesktopX11()) return;
    constexpr std::size_t Pezzo = 4099;
    const std::string lungo = Ripetuto("Canale 1\r\n", 10'000);
    const std::pair<const char*, RispostaAppunti> casi[] = {
        {"the holder destroys the window", {lungo, std::nullopt, Pezzo, 0, 2 * Pezzo}},
        {"the chunks stop", {lungo, std::nullopt, Pezzo, 3 * Pezzo, 0}},
    };
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    std::unique_ptr<ProprietarioAppunti> proprietario;
    for (const auto& [nome, risposta] : casi) {
        SCOPED_TRACE(nome);
        auto nuovo = std::make_unique<ProprietarioAppunti>();
        nuovo->Rispondi(risposta);
        notizie.volte = 0;
        ASSERT_TRUE(nuovo->Prendi());
        nuovo->ServiDaSolo();
        proprietario = std::move(nuovo);
        ASSERT_TRUE(Attendi({}, [&] { return proprietario->Inviati() > 0; })) << "the program took no chunk";
        EXPECT_TRUE(Attendi({}, [&] { return notizie.volte >= 2 && !appunti.TestoInArrivo(); }))
            << "the question stayed open";
        EXPECT_FALSE(appunti.HaTesto());
    }
}

struct CasoConnessioneChiusa {
    const char* nome;
    bool domandaAperta; // the program's question to the holder is open when its connection ends; else its text known
};

// Another client ends the program's own connection to the X server through one of its windows, as xkill does, while
// the program's question to the clipboard's holder is open, or once its text is known: the question open is asked
// again on the connection opened again and its answer taken, and a holder that takes the clipboard after is asked
// there: the text the main window's Paste reads is the present holder's.
TEST(AppuntiX11, LaConnessioneChiusaDaUnAltroClienteSiRiapre) {
    if (!SulDesktopX11()) return;
    const CasoConnessioneChiusa casi[] = {{"a question open", true}, {"the text known", false}};
    for (const CasoConnessioneChiusa& caso : casi) {
        SCOPED_TRACE(caso.nome);
        AppuntiQt appunti;
        Notizie notizie;
        AvviaLaLettura(notizie);
        ProprietarioAppunti primo;
        if (!caso.domandaAperta) primo.Rispondi({"primo", std::nullopt, 0});
        ASSERT_TRUE(primo.Prendi());
        ASSERT_TRUE(Attendi({&primo}, [&] {
            return caso.domandaAperta ? primo.Domande() >= 1 : appunti.Testo() == "primo";
        })) << "the holder was never asked";
        // A window of the program's own connection: the question's, or one made for the end.
        ServerX11* server = ServerX11::DelProgramma();
        ASSERT_TRUE(server);
        const xcb_window_t finestra =
            caso.domandaAperta ? primo.UltimoRichiedente() : server->NuovaFinestra(XCB_EVENT_MASK_NO_EVENT, {});
        ASSERT_TRUE(server->Risposta<xcb_get_input_focus_reply_t>(xcb_get_input_focus(server->Connessione()).sequence));
        ASSERT_TRUE(ChiudiLaConnessioneDi(finestra)) << "the X server did not end the program's connection";
        if (caso.domandaAperta) {
            ASSERT_TRUE(Attendi({&primo}, [&] { return primo.Domande() >= 2; }))
                << "the holder was not asked again: the program knows \"" << appunti.Testo() << "\"";
            primo.Rispondi({"primo", std::nullopt, 0});
            EXPECT_TRUE(Attendi({&primo}, [&] { return appunti.Testo() == "primo"; }))
                << "the clipboard holds \"" << appunti.Testo() << "\"";
        } else {
            server->DistruggiFinestra(finestra);
        }
        ProprietarioAppunti secondo;
        secondo.Rispondi({"secondo", std::nullopt, 0});
        ASSERT_TRUE(secondo.Prendi());
        EXPECT_TRUE(Attendi({&secondo}, [&] { return appunti.Testo() == "secondo"; }))
            << "the clipboard holds \"" << appunti.Testo() << "\"";
    }
}

// The text the program puts on the clipboard is known as it is put, and so is the emptied clipboard; a text another
// part of the program put there through Qt is asked of Qt's own holder, which answers from the event loop.
TEST(AppuntiX11, IlTestoDelProgrammaStessoENotoSubito) {
    if (!SulDesktopX11()) return;
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    appunti.ImpostaTesto("mio \xC3\xA9");
    EXPECT_EQ(appunti.Testo(), "mio \xC3\xA9");
    // Another reader asks the holder, which is the program.
    {
        AppuntiQt altro;
        EXPECT_TRUE(Attendi({}, [&] { return altro.Testo() == "mio \xC3\xA9"; }));
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("dal messaggio"));
    EXPECT_TRUE(Attendi({}, [&] { return appunti.Testo() == "dal messaggio"; }));
    appunti.Svuota();
    EXPECT_FALSE(appunti.HaTesto());
}

// A program started with Qt's -display argument has its windows, and so its clipboard, on that X server, whatever
// DISPLAY names: it asks that server's clipboard. The case runs again as a process of its own, DISPLAY naming a server
// that is not there.
TEST(AppuntiX11, GliAppuntiSonoQuelliDelServerDiQt) {
    if (!SulDesktopX11()) return;
    const char* server = std::getenv("VESTRELLE_SERVER_DELLA_PROVA");
    if (!server) {
        const std::string display = std::getenv("DISPLAY");
        const auto* prova = ::testing::UnitTest::GetInstance()->current_test_info();
        EXPECT_TRUE(EseguiEAttendi("/usr/bin/env",
                                   {"DISPLAY=:65000", "VESTRELLE_SERVER_DELLA_PROVA=" + display, "QT_QPA_PLATFORM=xcb",
                                    std::filesystem::read_symlink("/proc/self/exe").string(), "-display", display,
                                    std::string("--gtest_filter=") + prova->test_suite_name() + "." + prova->name()},
                                   std::chrono::minutes(3)))
            << "the program did not read the clipboard of the X server -display named";
        return;
    }
    AppuntiQt appunti;
    Notizie notizie;
    AvviaLaLettura(notizie);
    // The test's own holder, on the server the program's windows are on.
    setenv("DISPLAY", server, 1);
    ProprietarioAppunti altro;
    altro.Rispondi({"dal server giusto", std::nullopt, 0});
    ASSERT_TRUE(altro.Prendi());
    EXPECT_TRUE(Attendi({&altro}, [&] { return appunti.Testo() == "dal server giusto"; }));
}

} // namespace
