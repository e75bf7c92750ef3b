// The records of the NDF/NDP sections, read and written field by field in the shape the file's layout gives.
// Readers take the stored values; fields a record does not hold take their absent values.
#pragma once

#include "model/Record.h"
#include "native_wcxt_ndp/NDFFormato.h"
#include "platform/file/LettoreByte.h"

// A name: its length byte and exactly that many bytes.
void LeggiNomeNDF(LettoreByte& r, Byte& lenNome, std::string& nome);
// Writes the length byte as held and that many name bytes (none for length 0, blanks where the name is short).
void ScriviNomeNDF(ScrittoreByte& w, Byte lenNome, const std::string& nome);

DatiLNB LeggiLNBNDF(LettoreByte& r);
void ScriviLNBNDF(ScrittoreByte& w, const DatiLNB& l);

DatiSatellite LeggiSatelliteNDF(LettoreByte& r, const LayoutNDF& l);
void ScriviSatelliteNDF(ScrittoreByte& w, const DatiSatellite& s, const LayoutNDF& l);

// IndiceSatellite as stored, except the NDF pseudo-satellite index, which becomes the terrestrial 255.
DatiTransponder LeggiTransponderNDF(LettoreByte& r, const LayoutNDF& l);
void ScriviTransponderNDF(ScrittoreByte& w, const DatiTransponder& t, const LayoutNDF& l, Byte satellite);

// Reads into c, a record as newly made: a list's channels are read in their place in the table. An empty stored
// name comes back as the one-character name 0xA0 with LenNome 0.
void LeggiCanaleNDF(LettoreByte& r, const LayoutNDF& l, DatiCanale& c);
// The transponder index written is the transponder's position in the file, which the caller knows.
void ScriviCanaleNDF(ScrittoreByte& w, const DatiCanale& c, const LayoutNDF& l, std::int16_t transponder);
