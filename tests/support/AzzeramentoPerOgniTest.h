// Every test starts from the program's start-up state and leaves nothing behind: the test programs' own main
// (v_test_main, or v_test_main_qt for programs that show windows) registers a listener that runs
// AzzeraStatoProgramma (platform/programma/StatoProgramma.h) before every test and again after it, once the fixture is
// gone. No test or fixture resets a global by hand; state of a new subsystem registers its own reset beside its
// definition, as StatoProgramma.h shows.
#pragma once

// Registers the listener; the test programs' main calls it after initialising GoogleTest.
void RegistraAzzeramentoPerOgniTest();

// Whether the reset ran before the test now running. The shared fixtures check it, so that a test program that
// brings a main of its own without the listener fails at once instead of leaking state between tests.
bool StatoAzzeratoPerQuestoTest();

// What a test program's main does: initialise GoogleTest, register the listener, run every test.
int EseguiTuttiITest(int argc, char** argv);
