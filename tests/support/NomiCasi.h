// Readable names for the rows of a parameterised test: GoogleTest and CTest show them in place of a row's index
// and its raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The name generator of a table whose rows carry their own name in a field `nome` (letters, digits and "_").
struct NomeDelCaso {
    template <class Caso> std::string operator()(const ::testing::TestParamInfo<Caso>& info) const {
        return std::string(info.param.nome);
    }
};
