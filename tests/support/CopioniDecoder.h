// The decoder's side of each protocol, as scripts for the simulated decoder. Stage names (for the scenarios) are
// given beside each script.
#pragma once

#include <cstdint>

#include "support/DecoderSimulato.h"

// Protocol A, the program sends. Stages: "pronto" (the ready word, ParolaErrata),
// "nxt", "header", "pacchetto" (the middle packet), "fine". The packets' data rebuild the file.
void DecoderARiceve(DecoderSimulato& d);
// Protocol A, the program receives the list; the decoder answers the program's chiamate-th call. Stages: "chiamata"
// (answering the program's call), "header" (CrcErrato, Corto), "pacchetto" (the middle packet: CrcErrato), "fine".
void DecoderAInvia(DecoderSimulato& d, const Bytes& lista, int chiamate = 2);

// Protocol B, the program sends (17, 18, 19). Stages: "richiesta", "pronto" (ParolaErrata), "header", "blocco"
// (the middle block), "fine", "scarico" (before the bytes the program drains). The header and blocks rebuild
// the file (its first 64 + L bytes).
void DecoderBRiceve(DecoderSimulato& d, std::int16_t tipo);
// Protocol B, the program receives the list file; the decoder answers the program's richieste-th request. Stages:
// "richiesta" (ParolaErrata), "header", "blocco", "fine".
void DecoderBInvia(DecoderSimulato& d, const Bytes& file, int richieste = 2);

// A Clarke-Tech receiver: answers every frame until the script ends. It holds lista to send; what the program
// sends rebuilds ricostruito, its header parameters headerRicevuto. Stages are the command codes as "0x00",
// "0x20", "0x21", "0x22", "0x03", "0x10", "0x11", "0x12" (Ritarda, CrcErrato, Silenzio, Stop, ChiudiMaster),
// with the block number for a block ("0x21:1"), and, for the faults that end the script, with the count of
// that command so far ("0x00#3": the third information request).
void DecoderClarkeTech(DecoderSimulato& d, const Bytes& lista);
// The info bytes the simulated Clarke-Tech receiver reports.
Bytes InfoClarkeTech();
