// The language tables: 341 labels and 63 messages, chosen by index, with built-in Italian texts.
#pragma once

#include <array>
#include <string>

#include "platform/programma/ErroreRuntime.h"

constexpr int NumTestiLabel = 341;

// Labels 331 to 340 name what a list type's limit counts, as message 54 tells it: "Satelliti", "Transponder",
// "Transponder satellitari", "Canali", "Canali satellitari", "Canali Tv", "Canali Tv satellitari", "Canali Radio",
// "Canali Radio satellitari", "Provider".
constexpr int LabelNomiLimiti = 331;
constexpr int NumTestiMsg = 61;

// "Si è superato il numero massimo di Satelliti consentito!", and of Transponder and of Canali: a table full.
constexpr int MsgTroppiSatelliti = 43;
constexpr int MsgTroppiTransponder = 44;
constexpr int MsgTroppiCanali = 45;
// "Errore durante l'apertura del file %s!": a file that is there and could not be read.
constexpr int MsgErroreAperturaFile = 19;
// "Record non validi ignorati durante l'importazione: %s!": the records of a file an import left out.
constexpr int MsgRecordScartati = 50;
// GoldBox lists hold at most 256 symbol rates (%d): the limit a list went past.
constexpr int MsgSymbolRateOltreLimite = 51;
// A transponder's frequency (%s) of a satellite (%s) that a GoldBox list cannot hold.
constexpr int MsgFrequenzaGoldBox = 52;
// "Elementi non incollati perché ciò a cui erano collegati non esiste più: %s!": the buffered items a paste left out.
constexpr int MsgNonIncollati = 53;

// "La lista contiene %s %s, ma una lista %s ne può salvare al massimo %s: …": an import left the list past a limit
// of its type (how many, what the limit counts, the type, the limit).
constexpr int MsgOltreCapienzaTipo = 54;
// "Il formato non può contenere tutta la lista: %s.": what an export leaves out, counted.
constexpr int MsgNonContenuti = 55;
// "Continuare l'esportazione?": asked after that count, before anything is written.
constexpr int MsgContinuareEsportazione = 56;
// DVB-S2 transponders (%d) that an older receiver reads as DVB-S.
constexpr int MsgTransponderS2Vecchi = 57;
// Satellites (%d) written under a code, a name or a position that another satellite shares: read back, their
// transponders are one satellite's.
constexpr int MsgSatellitiStessoCodice = 58;
// "Il file non contiene Canali: sostituire comunque la lista corrente?": asked before a file without channels
// replaces an open list that has some.
constexpr int MsgSostituireSenzaCanali = 59;
// Satellites (%d) whose transponders carry different numbers of channels, in a file that gives each transponder its
// channel count as the satellite's code: read back, their transponders are grouped by that count.
constexpr int MsgSatellitiDivisiPerCanali = 60;

extern std::array<std::string, NumTestiLabel> TestiLabel;
extern std::array<std::string, NumTestiMsg> TestiMsg;
// The built-in Italian texts (see Lingua.h); an index without one holds the empty text.
extern std::array<std::string, NumTestiLabel> TestiLabelPredefiniti;
extern std::array<std::string, NumTestiMsg> TestiMsgPredefiniti;

// Reports a runtime error as the handlers of readers, writers and parsers do: a beep, then
// "<label 9> N.<number>, <description>!" with the exclamation icon, or kept for the one message of the command that
// runs (model/AvvisiDelComando.h). A file's error while a command that names the file in its own message runs is
// left to that message (model/ErroriFile.h).
void MostraErroreRuntime(const ErroreRuntime& errore);
std::string TestoErroreRuntime(const ErroreRuntime& errore);

// The message TestiMsg[msg] (UTF-8) with its "%s" filled with percorso.
std::string TestoMsgConPercorso(int msg, const std::string& percorso);
