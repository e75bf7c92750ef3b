#include "support/qt/DesktopX11Proprio.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/desktop/Processi.h"

namespace {

// Whether the run's report tells the one case it ran passed.
bool RiuscitaSecondoIlRapporto(const std::string& rapporto) {
    std::ifstream file(rapporto);
    const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return testo.find("<testsuites tests=\"1\" failures=\"0\" disabled=\"0\" errors=\"0\"") != std::string::npos;
}

} // namespace

// An X server started with arguments of the test's own may stop as the test's programs leave it (Xvfb without XFIXES
// aborts when one leaves while others are there), which xvfb-run then reports as its own failure: the outcome is the
// run's report.
bool SulDesktopX11(const char* argomentiServer) {
    if (QGuiApplication::platformName() == "xcb") return true;
    const std::string xvfb = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(xvfb)) {
        ADD_FAILURE() << "xvfb-run is not installed (./tools/prepara.sh installs it)";
        return false;
    }
    const auto* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string questo = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> argomenti{"-a"};
    const std::string rapporto = (std::filesystem::temp_directory_path() /
                                  ("vestrelle-prova-" + std::to_string(::getpid()) + "-" + prova->name() + ".xml"))
                                     .string();
    // xvfb-run's own screen, as it gives it without arguments, and the arguments.
    if (argomentiServer)
        argomenti.insert(argomenti.end(), {"-s", std::string("-screen 0 1280x1024x24 ") + argomentiServer});
    argomenti.insert(argomenti.end(),
                     {"/usr/bin/env", "QT_QPA_PLATFORM=xcb", questo,
                      std::string("--gtest_filter=") + prova->test_suite_name() + "." + prova->name()});
    if (argomentiServer) argomenti.push_back("--gtest_output=xml:" + rapporto);
    const bool uscita = EseguiEAttendi(xvfb, argomenti, std::chrono::minutes(3));
    EXPECT_TRUE(argomentiServer ? RiuscitaSecondoIlRapporto(rapporto) : uscita)
        << "the cases failed on an X server of their own";
    std::filesystem::remove(rapporto);
    return false;
}
