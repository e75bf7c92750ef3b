// Smart Enigma files built record by record from the byte layouts, for the reader's tests, and the helpers that
// read back what the writer wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/smartenigma/InfoSmartEnigma.h"
#include "support/ModelloDiProva.h"

using Bytes = std::vector<std::uint8_t>;

struct CanaleDiFile {
    std::string nome = "Canale";
    std::vector<std::uint32_t> audio{};
    int extra = 0;
    std::uint8_t preferiti = 0;
    std::uint16_t video = 0x1FFF;
    std::uint16_t pcr = 0x100;
    std::uint16_t pmt = 0x20;
    std::uint16_t televideo = 0x1FFF;
    std::uint16_t sid = 1;
    std::uint16_t transponder = 0;
    std::uint32_t opzioni = 4u << 25; // no provider
};

class FileSmartDiProva {
public:
    FileSmartDiProva();

    void Satellite(const std::string& nome, std::uint16_t bassa, std::uint16_t alta, std::uint32_t posizione,
                   std::uint32_t opzioni);
    // opzioni without the provider count, which follows from nomi.
    void Transponder(std::uint16_t freq, std::uint16_t sr, std::uint32_t opzioni,
                     const std::vector<std::string>& nomi = {});
    void Canale(const CanaleDiFile& c, bool radio = false);
    void NomeGruppo(int g, const std::string& nome);

    Bytes Spacchettato() const;
    Bytes Impacchettato() const;
    // The packed file written to a fresh folder.
    std::string SuDisco() const;

    InfoSmartEnigma info;
    Bytes header;

private:
    Bytes satelliti_, transponder_, tv_, radio_;
};

// The unpacked list inside a packed file; fails the test when it is not ours.
Bytes Spacchetta(const Bytes& file);

std::uint16_t U16(const Bytes& b, std::size_t pos);
std::uint32_t U32(const Bytes& b, std::size_t pos);
std::string Testo(const Bytes& b, std::size_t pos, std::size_t n);
