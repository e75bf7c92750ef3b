// The packed form of NDF/NDP list files (.cndf, .cndp): the plain header with the packed flag, one or more
// chunks tagged "CNDF" each holding an LHA member (nameless level-1 header and -lh5- data), and the plain
// trailer with its check byte raised by 0x20. Packing and unpacking run in memory with our own LHA codec.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The largest plain list an unpacked container may give: far above any list the model can hold, and a bound on
// what a hostile size field can make us allocate.
constexpr std::size_t MaxDimensioneListaNDF = std::size_t{256} << 20;

// True when the file holds the tag "CNDF" right after its 16-byte header; false otherwise and on any error.
bool ControllaFileCNDF(const std::string& path);

// Packs a plain NDF/NDP file into one chunk. Raises runtime error 62 for a file shorter than its length field.
std::vector<std::uint8_t> ImpacchettaCNDF(std::span<const std::uint8_t> piano);
// Unpacks every chunk; every size is bounded by the bytes that remain, and every chunk's CRC-16 and unpacked
// size are checked. A damaged container is refused (FileNonValido) with what is wrong with it: a checksum (the
// data's CRC-16 or a member header's sum), its sizes (cut short, or sizes past its end), or its format.
std::vector<std::uint8_t> SpacchettaCNDF(std::span<const std::uint8_t> pacchetto);
// The same, where a damaged container is a runtime error (321) of the file, as the import and the file form below
// report it.
std::vector<std::uint8_t> SpacchettaCNDFConErrore(std::span<const std::uint8_t> pacchetto);

// The file forms: true when the target was written; false after the runtime-error message (321 for a damaged
// container), with the target untouched.
bool ComprimiCNDF(const std::string& sorgente, const std::string& destinazione);
bool DecomprimiCNDF(const std::string& sorgente, const std::string& destinazione);
