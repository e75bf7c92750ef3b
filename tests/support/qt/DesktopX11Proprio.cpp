#include "support/qt/DesktopX11Proprio.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Processi.h"

bool SulDesktopX11() {
    if (QGuiApplication::platformName() == "xcb") return true;
    const std::string xvfb = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(xvfb)) {
        ADD_FAILURE() << "xvfb-run is not installed (./tools/prepara.sh installs it)";
        return false;
    }
    const auto* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string questo = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_TRUE(EseguiEAttendi(xvfb,
                               {"-a", "/usr/bin/env", "QT_QPA_PLATFORM=xcb", questo,
                                std::string("--gtest_filter=") + prova->test_suite_name() + "." + prova->name()},
                               std::chrono::minutes(3)))
        << "the cases failed on an X server of their own";
    return false;
}
