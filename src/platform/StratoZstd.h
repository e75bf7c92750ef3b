// The zstd layer. Its stream is a series of frames, each marking its own end (and checking its content where the
// compressor added a checksum); the stream ends where a frame does.
#pragma once

#include <zstd.h>

#include <vector>

#include "platform/StratoCompressione.h"

class StratoZstd : public StratoCompressione {
public:
    StratoZstd();
    ~StratoZstd() override;
    StratoZstd(const StratoZstd&) = delete;
    StratoZstd& operator=(const StratoZstd&) = delete;

    bool Espandi(std::string_view dati, const UscitaStrato& uscita) override;
    bool Finito() const override { return fineDiFrame_; }

private:
    ZSTD_DStream* flusso_;
    bool fineDiFrame_ = false; // the last byte given closed a frame
    std::vector<char> uscita_;
};
