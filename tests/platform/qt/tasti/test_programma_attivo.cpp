// The program counts itself the one the user works in only when Qt does: a window of its own has the keyboard. On an
// X11 desktop the window system's keyboard may go to no window of any program (its root window, none, the window
// under the pointer); the program is then not the one the user works in, and takes the keyboard for none of its
// windows. The cases run on an X server of their own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>

#include "platform/desktop/Processi.h"
#include "platform/qt/tasti/ProgrammaAttivo.h"
#include "platform/qt/x11/X11Qt.h"

namespace {

// Gives the X server's keyboard to `finestra`, as a window manager or another program would.
void FuocoX11(xcb_connection_t* c, xcb_window_t finestra) {
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, finestra, XCB_CURRENT_TIME);
    xcb_flush(c);
}

bool QtAttivo() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void SulDesktopX11() {
    xcb_connection_t* c = ConnessioneX11Qt();
    ASSERT_NE(c, nullptr);
    QWidget finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const auto propria = static_cast<xcb_window_t>(finestra.winId());
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    struct Caso {
        const char* nome;
        xcb_window_t fuoco;
    };
    for (const Caso& caso :
         {Caso{"the root window", radice}, Caso{"the pointer's window", XCB_INPUT_FOCUS_POINTER_ROOT},
          Caso{"none", static_cast<xcb_window_t>(XCB_NONE)}}) {
        SCOPED_TRACE(caso.nome);
        FuocoX11(c, propria);
        ASSERT_TRUE(QTest::qWaitFor(QtAttivo)) << "the program's window never took the keyboard";
        EXPECT_TRUE(ProgrammaAttivo());
        FuocoX11(c, caso.fuoco);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QtAttivo(); })) << "Qt never saw the keyboard go";
        EXPECT_FALSE(ProgrammaAttivo()) << "the keyboard on no program's window counted as the program's";
    }
}

} // namespace

TEST(ProgrammaAttivo, SoloConLaTastieraInUnaFinestraPropria) {
    if (QGuiApplication::platformName() == "xcb") {
        SulDesktopX11();
        return;
    }
    const std::string xvfb = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(xvfb)) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string questo = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_TRUE(EseguiEAttendi(xvfb,
                               {"-a", "/usr/bin/env", "QT_QPA_PLATFORM=xcb", questo,
                                "--gtest_filter=ProgrammaAttivo.SoloConLaTastieraInUnaFinestraPropria"},
                               std::chrono::minutes(3)))
        << "the cases failed on an X server of their own";
}
