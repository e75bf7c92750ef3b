/*
 * Reruns the current test in a new process of the same program, marked by an environment variable
 * that tells the child not to start another.
 */
#include "ProcessoFiglio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/Processi.h"
#include "support/AttesaStato.h"

namespace {

constexpr const char* Segno = "VESTRELLE_PROVA_NEL_FIGLIO";

} // namespace

bool NelFiglio() {
    return std::getenv(Segno) != nullptr;
}

bool EsitoDelFiglio(const std::vector<std::string>& ambiente) {
    // Null outside a running test, so call this only from within one.
    const ::testing::TestInfo& prova = *::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> argomenti{std::string(Segno) + "=1"};
    argomenti.insert(argomenti.end(), ambiente.begin(), ambiente.end());
    // Resolved here: passed on as a link, it would name env itself.
    argomenti.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    argomenti.push_back("--gtest_filter=" + std::string(prova.test_suite_name()) + "." + prova.name());
    return EseguiEAttendi("/usr/bin/env", argomenti, 3 * GuardiaStato);
}
