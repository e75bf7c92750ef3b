// The user name and the pieces of the passwords that the tests write into proxy addresses ("mario:Kx5Pw9@...",
// "mario:Sgr@Pw9:Zq7/Kx5@..."): no text the program shows or writes may hold any of them.
#pragma once

#include <string>

inline constexpr const char* PezziDelleCredenziali[] = {"mario", "Kx5", "Pw9", "Zq7", "Sgr"};

// The first piece the text holds; nullptr when it holds none.
inline const char* PezzoDelleCredenziali(const std::string& testo) {
    for (const char* pezzo : PezziDelleCredenziali)
        if (testo.find(pezzo) != std::string::npos) return pezzo;
    return nullptr;
}
