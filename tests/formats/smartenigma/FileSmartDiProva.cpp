/*
 * Builds binary list files for the tests one record at a time. Satellite, Transponder and Canale
 * append to separate buffers and raise the matching count in info; Spacchettato joins the buffers
 * in file order, Impacchettato packs the result and SuDisco writes it out. Since info and header
 * are public and go into the file only at that point, a test can alter them first to make a file
 * that the reader must refuse.
 */
#include "FileSmartDiProva.h"

#include <gtest/gtest.h>

#include "formats/smartenigma/HeaderSmartEnigma.h"
#include "formats/smartenigma/PackerSmartEnigma.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"

namespace {

void Accoda(Bytes& a, const ScrittoreByte& w) {
    a.insert(a.end(), w.Dati().begin(), w.Dati().end());
}

// Rounds up to a multiple of 4: 0 stays 0, 4 stays 4, 5 becomes 8.
std::size_t Allineato(std::size_t n) {
    return (n + 3) / 4 * 4;
}

} // namespace

FileSmartDiProva::FileSmartDiProva()
    : info(InfoSmartEnigmaScritta(0, 0, 0, 0, 0)), header(HeaderPredefinitoSmartEnigma()) {}

void FileSmartDiProva::Satellite(const std::string& nome, std::uint16_t bassa, std::uint16_t alta,
                                 std::uint32_t posizione, std::uint32_t opzioni) {
    ScrittoreByte w;
    w.Testo(nome, 16);
    w.U16LE(bassa);
    w.U16LE(alta);
    w.U32LE(posizione);
    w.U32LE(opzioni);
    Accoda(satelliti_, w);
    ++info.TotSatelliti;
}

void FileSmartDiProva::Transponder(std::uint16_t freq, std::uint16_t sr, std::uint32_t opzioni,
                                   const std::vector<std::string>& nomi) {
    ScrittoreByte w;
    std::uint16_t lunghezze = 0;
    // Each length takes 4 bits, so {"", "Due"} gives 0x30. Names must stay within 15 characters,
    // and a fifth name finds no room here though it is still counted in the options.
    for (std::size_t k = 0; k < nomi.size(); ++k)
        lunghezze = static_cast<std::uint16_t>(lunghezze | ((nomi[k].size() & 0xF) << (4 * k)));
    w.U16LE(0xAAAA);
    w.U16LE(lunghezze);
    w.U16LE(freq);
    w.U16LE(sr);
    w.U32LE(opzioni | (static_cast<std::uint32_t>(nomi.size()) << 14));
    for (const auto& n : nomi)
        w.Testo(n, Allineato(n.size()));
    Accoda(transponder_, w);
    ++info.TotTransponder;
}

void FileSmartDiProva::Canale(const CanaleDiFile& c, bool radio) {
    ScrittoreByte w;
    w.U32LE(0x5555);
    w.U8(static_cast<std::uint8_t>(c.nome.size()));
    w.U8(static_cast<std::uint8_t>(c.audio.size()));
    w.U8(static_cast<std::uint8_t>(c.extra));
    w.U8(c.preferiti);
    for (auto v : {c.video, c.pcr, c.pmt, c.televideo, c.sid, c.transponder})
        w.U16LE(v);
    w.U32LE(c.opzioni);
    w.Testo(c.nome, Allineato(c.nome.size()));
    for (auto a : c.audio)
        w.U32LE(a);
    // Filler that the reader has to step over to find the next channel.
    w.Riempi(12 * static_cast<std::size_t>(c.extra), 0xEE);
    Accoda(radio ? radio_ : tv_, w);
    ++(radio ? info.TotCanaliRadio : info.TotCanaliTV);
}

void FileSmartDiProva::NomeGruppo(int g, const std::string& nome) {
    ScrittoreByte w;
    w.Testo(nome, 16);
    // Eight names of 16 bytes fill offsets 28 to 155, so g must be 0 to 7.
    std::copy(w.Dati().begin(), w.Dati().end(), header.begin() + 28 + 16 * g);
}

Bytes FileSmartDiProva::Spacchettato() const {
    Bytes b = satelliti_;
    b.insert(b.end(), transponder_.begin(), transponder_.end());
    b.insert(b.end(), tv_.begin(), tv_.end());
    b.insert(b.end(), radio_.begin(), radio_.end());
    b.insert(b.end(), header.begin(), header.end());
    // The group records are all zeros, so membership of a group comes from each channel's
    // preferiti byte.
    b.resize(b.size() + 4 + static_cast<std::size_t>(info.NumGruppi) * info.DimGruppo, 0);
    return b;
}

Bytes FileSmartDiProva::Impacchettato() const {
    auto s = Spacchettato();
    // A copy, so info keeps its own Lunghezza and more records can still be added afterwards.
    auto i = info;
    i.Lunghezza = static_cast<std::uint32_t>(s.size());
    return SMARTCompressList(s, i);
}

std::string FileSmartDiProva::SuDisco() const {
    const std::string p = CartellaTemporanea() + "/lista.sdx";
    ScriviFileAtomico(p, Impacchettato());
    return p;
}

Bytes Spacchetta(const Bytes& file) {
    auto l = SMARTDeCompressList(file);
    // A non-fatal check, since the ASSERT macros need a void function; dati is returned either
    // way.
    EXPECT_EQ(l.esito, EsitoSpacchettamento::Riuscito);
    return l.dati;
}

std::uint16_t U16(const Bytes& b, std::size_t pos) {
    return LettoreByte(b).U16LEAt(pos);
}
std::uint32_t U32(const Bytes& b, std::size_t pos) {
    return LettoreByte(b).U32LEAt(pos);
}
std::string Testo(const Bytes& b, std::size_t pos, std::size_t n) {
    return std::string(b.begin() + pos, b.begin() + pos + n);
}
