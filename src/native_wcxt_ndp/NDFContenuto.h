// An NDF/NDP list file taken apart: header, trailer and one table per section, checked against each other.
// Decoding touches no model state, so a file that fails any test changes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/Record.h"
#include "native_wcxt_ndp/NDFFormato.h"

// The statuses of the NDF/NDP reader.
enum StatoNDF : std::int16_t {
    NDF_OK = 0,
    NDF_NON_VALIDO = 1,
    NDF_BYTE_CONTROLLO = 2,
    NDF_LUNGHEZZA = 3,
    NDF_VERSIONE = 4,
};

struct ContenutoNDF {
    DatiHeaderLista header;
    DatiCodaLista coda;
    std::vector<DatiLNB> lnb;
    std::vector<DatiSatellite> satelliti;
    std::vector<DatiTransponder> transponder;
    std::vector<DatiCanale> canali;
    std::vector<DatiPreferito> preferiti;
    std::vector<DatiProvider> provider;
};

// Checks the file in the reader's order (check byte, magic, version, length, sections, trailer) and fills c.
// Besides the layout it refuses, as invalid (status 1), fewer than 64 satellite or LNB records, a satellite,
// transponder, provider or channel index outside its section, counts that do not fit their fields, and a file
// that ends before its sections do. Keys are the records' positions, links follow the stored indexes.
StatoNDF DecodificaNDF(std::span<const std::uint8_t> file, ContenutoNDF& c);
