// The brotli layer ("br"). Its stream marks its own last block; nothing may follow it.
#pragma once

#include <brotli/decode.h>

#include <cstdint>
#include <vector>

#include "platform/http/StratoCompressione.h"

class StratoBrotli : public StratoCompressione {
public:
    StratoBrotli();
    ~StratoBrotli() override;
    StratoBrotli(const StratoBrotli&) = delete;
    StratoBrotli& operator=(const StratoBrotli&) = delete;

    bool Espandi(std::string_view dati, const UscitaStrato& uscita) override;
    bool Finito() const override { return finito_; }

private:
    BrotliDecoderState* stato_;
    bool finito_ = false;
    std::vector<std::uint8_t> uscita_;
};
