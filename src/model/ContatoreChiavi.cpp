#include "model/ContatoreChiavi.h"

#include <algorithm>

#include "platform/programma/ErroreRuntime.h"

ContatoreChiavi& ContatoreChiavi::operator=(std::int16_t valore) {
    valore_ = valore;
    usate_.clear();
    return *this;
}

std::int16_t ContatoreChiavi::operator++(int) {
    const std::int16_t prima = valore_;
    *this = static_cast<std::int16_t>(prima + 1);
    return prima;
}

void ContatoreChiavi::Conosci(const UsiChiavi& usi, bool dimenticaFuori) {
    usate_.assign(NumChiavi, false);
    usi.tabelle(usate_);
    if (dimenticaFuori) usi.dimentica(usate_);
    usi.fuori(usate_);
}

std::int16_t ContatoreChiavi::Prendi(const UsiChiavi& usi) {
    // The keys from the value to 32767, then, with a new pass, every key from 0; then once more with the holders
    // outside the tables reduced to what the tables hold.
    for (int giro = 0; giro < 3; ++giro) {
        if (usate_.empty()) Conosci(usi, giro == 2);
        for (int k = std::max<int>(valore_, 0); k < NumChiavi; ++k) {
            if (usate_[static_cast<std::size_t>(k)]) continue;
            usate_[static_cast<std::size_t>(k)] = true;
            valore_ = static_cast<std::int16_t>((k + 1) % NumChiavi);
            if (valore_ == 0) usate_.clear();
            return static_cast<std::int16_t>(k);
        }
        valore_ = 0;
        usate_.clear();
    }
    throw ErroreRuntime::Overflow();
}
