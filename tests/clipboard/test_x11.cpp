// Two real running copies of the program, on one X11 desktop of their own, exchange each kind of item through the
// desktop's clipboard.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/Processi.h"

namespace {

TEST(AppuntiX11, DueCopieSulloStessoDesktop) {
    const std::string xvfb = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(xvfb)) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string questo = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_TRUE(EseguiEAttendi(xvfb, {"-a", questo, "--ruolo=scenario"}, std::chrono::minutes(3)));
}

} // namespace
