// The "[NAME]" sections of a text list: a header line chooses which of the reader's handlers reads the lines
// after it, up to the next header; the lines of a section the family does not know are passed over.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class Lettore> class SezioniTesto {
public:
    using Gestore = void (Lettore::*)(std::string_view& riga);

    SezioniTesto(std::initializer_list<std::pair<const char*, Gestore>> sezioni) : sezioni_(sezioni) {}

    // A header changes the section; any other line goes to the current section's handler, if any.
    void Riga(Lettore& lettore, const std::string& riga) {
        if (!riga.empty() && riga.front() == '[') {
            corrente_ = nullptr;
            for (const auto& [intestazione, gestore] : sezioni_)
                if (riga == intestazione) corrente_ = gestore;
            return;
        }
        if (corrente_ == nullptr) return;
        std::string_view resto = riga;
        (lettore.*corrente_)(resto);
    }

private:
    std::vector<std::pair<const char*, Gestore>> sezioni_;
    Gestore corrente_ = nullptr;
};
