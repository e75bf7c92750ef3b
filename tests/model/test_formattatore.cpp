#include <gtest/gtest.h>

#include "model/Formattatore.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

using V = std::vector<ValoreFormato>;

struct Caso {
    std::string modello;
    V valori;
    std::string atteso;
};

TEST(Formattatore, PostiFigureEscape) {
    const Caso casi[] = {
        {"Il file %s non esiste!", {std::string("a.qvs")}, "Il file a.qvs non esiste!"},
        {"%s e %s", {std::string("x"), std::int64_t{5}}, "x e 5"},
        {"100%%", {}, "100%"},
        {"%%s", {}, "%s"},
        {"%03d", {std::int64_t{7}}, "007"},
        {"%03d", {std::int64_t{1234}}, "1234"},
        {"%03d", {std::int64_t{-7}}, "-007"},
        {"%5d", {std::int64_t{42}}, "42"},
        {"%d", {std::int64_t{0}}, ""},
        {"%d", {std::int64_t{-12}}, "-12"},
        {"%d", {2.5}, "3"},
        {"%ld", {std::int64_t{100000}}, "100000"},
        {"%.02f", {3.14159}, "3.14"},
        {"%.02f", {0.5}, ".50"},
        {"%.2f", {3.25}, "3.3"},
        {"%.2f", {3.0}, "3."},
        {"%03.02f", {3.14159}, "003.14"},
        {"%5.02f", {12.0}, "12.00"},
        {"%5.2f", {1.04}, "1."},
        {"%f", {2.0}, "2"},
        {"%s", {2.5}, "2.5"},
        {"%03d", {std::string("7")}, "007"},
        {"%03d", {std::string("abc")}, "abc"},
        {"50% sconto %s", {std::string("A"), std::string("B")}, "50Aconto B"},
        {"%s", {std::string("C:\\x %d %%")}, "C:\\x %d %%"},
        {"a\\nb\\Rc\\td\\\\n", {}, "a\rb\nc\td\\n"},
        // A capital S is a modifier: the place runs on to the next "%", which makes the pair a literal "%".
        {"%S%s", {std::string("x"), std::string("y")}, "%s"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(sPrintF(c.modello, c.valori), c.atteso) << c.modello;
}

struct CasoErrore {
    std::string modello;
    V valori;
    int numero;
    std::string descrizione;
};

TEST(Formattatore, Errori) {
    const CasoErrore casi[] = {
        {"Ricevuto",
         {std::string("x")},
         450,
         "Mismatch of parameters for string 'Ricevuto'. Expected 0, but received 1."},
        {"%s %s", {std::string("x")}, 450, "Mismatch of parameters for string '%s %s'. Expected 2, but received 1."},
        {"100 %", {std::string("x")}, 6, "Overflow"},
        {"a\\x %s", {std::string("x")}, 93, "Incorrect usage of '\\' in 'a\\x %s'"},
        {"a %s\\", {std::string("x")}, 93, "Incorrect usage of '\\' in 'a %s\\'"},
        {"%lx\\t", {std::string("x")}, 93, "Unrecognized pattern '%lx' in '%lx\t'"},
        // The count comes first: a bad escape with the wrong count is error 450.
        {"\\x", {std::string("x")}, 450, "Mismatch of parameters for string '\\x'. Expected 0, but received 1."},
        {std::string(32768, 'a'), {}, 6, "Overflow"},
    };
    for (const auto& c : casi) {
        try {
            sPrintF(c.modello, c.valori);
            ADD_FAILURE() << c.modello;
        } catch (const ErroreRuntime& e) {
            EXPECT_EQ(e.Numero(), c.numero) << c.modello;
            EXPECT_EQ(e.Descrizione(), c.descrizione) << c.modello;
        }
    }
}

TEST(Formattatore, ConteggiDaTestoOstileNonEsplodono) {
    EXPECT_EQ(sPrintF("%099999999d", {std::int64_t{1}}).size(), 64u);
}

} // namespace
