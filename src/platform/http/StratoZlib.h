// The layers zlib undoes: gzip (its trailer's CRC and length checked; a zlib stream a server sends under that name
// is read too) and deflate, in zlib's header and check or raw, as servers send it under the same name.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/http/StratoCompressione.h"

class StratoZlib : public StratoCompressione {
public:
    enum class Formato { Gzip, Deflate };
    explicit StratoZlib(Formato formato);
    ~StratoZlib() override;
    StratoZlib(const StratoZlib&) = delete;
    StratoZlib& operator=(const StratoZlib&) = delete;

    bool Espandi(std::string_view dati, const UscitaStrato& uscita) override;
    bool Finito() const override { return finito_; }

private:
    bool Avvia(std::string_view inizio);
    bool Inflate(std::string_view dati, const UscitaStrato& uscita);
    bool DopoLaFine(std::size_t n);

    Formato formato_;
    z_stream z_{};
    bool avviato_ = false;
    bool finito_ = false;
    std::string inizio_;          // deflate's first bytes, until they tell whether a zlib header is there
    std::size_t codaAmmessa_ = 0; // the bytes the format lets follow its end
    std::vector<unsigned char> uscita_;
};
