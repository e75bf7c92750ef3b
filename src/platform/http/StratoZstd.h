// The zstd layer. Its stream is a series of frames, each marking its own end (and checking its content where the
// compressor added a checksum); the stream ends where a frame does. Where nothing but the stream tells where it ends,
// a stream cut after its first frames would look whole: there it may hold one frame only.
#pragma once

#include <zstd.h>

#include <vector>

#include "platform/http/StratoCompressione.h"

class StratoZstd : public StratoCompressione {
public:
    // How many frames the stream may hold: one where its end is the body's, any where the transfer tells the body's.
    enum class Frame { Uno, Molti };

    explicit StratoZstd(Frame frame);
    ~StratoZstd() override;
    StratoZstd(const StratoZstd&) = delete;
    StratoZstd& operator=(const StratoZstd&) = delete;

    bool Espandi(std::string_view dati, const UscitaStrato& uscita) override;
    bool Finito() const override { return fineDiFrame_; }

private:
    ZSTD_DStream* flusso_;
    Frame frame_;
    bool fineDiFrame_ = false; // the last byte given closed a frame
    std::vector<char> uscita_;
};
