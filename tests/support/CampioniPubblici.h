// Real channel lists written by receivers, kept beside the repository in ../shared/samples. They are not part of
// the project: a test that reads one skips, saying why, where the folder is absent.
#pragma once

#include <optional>
#include <string>

// The path of a sample (relative to the samples folder), or nullopt when it is not there.
std::optional<std::string> FileCampione(const std::string& relativo);

// Skips the test when the sample is missing; otherwise sets percorso to its path.
#define CAMPIONE_O_SALTA(percorso, relativo)                                                                           \
    const auto percorso##_trovato = FileCampione(relativo);                                                            \
    if (!percorso##_trovato) GTEST_SKIP() << "sample " << (relativo) << " not found beside the repository";            \
    const std::string percorso = *percorso##_trovato
