// The texts and encodings of the item editors that need no window: the entries of their satellite and
// transponder pickers, the FEC lists, the GMT error, the predefined satellites, the position field and the LNB
// bytes. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Record.h"

// "01 - 019.2°E Astra": slot number in two digits, position, a blank and the name.
std::string VoceSatellite(int slot);
// "0001 - 10714 H 22000 5/6" (allineata: frequency and symbol rate right-aligned in five places) or, for a
// terrestrial transponder, "0005 - 4820 - Ch.22 (8 MHz)".
std::string VoceTransponder(int indice, bool allineata);
// The FEC item shown after the list was filled for a new transmission choice (0 DVB-S, 1 and 2 DVB-S2, 3
// terrestrial, -1 none): ricordata is the item shown before (-1 none), precedente the last satellite choice.
int VoceFecDopoCambio(int trasmissione, int precedente, int ricordata, Byte polModFec);

// The GMT error: 0x80000000 means none, shown as an empty text; a value is entered and shown unsigned.
constexpr std::int32_t GMTNessuno = INT32_MIN;
std::int32_t GMTDaValore(double valore);
std::string TestoGMT(std::int32_t gmt);

// One line of the predefined satellites' file: the picker's text and the position in tenths it carries. Lines
// without a position, or with one outside 0 to 3599, give nothing.
struct SatellitePredefinito {
    std::string testo;
    int decimi = 0;
};
std::optional<SatellitePredefinito> LeggiRigaSatelliti(const std::string& riga, int posizioneGradi);
std::vector<SatellitePredefinito> LeggiFileSatelliti(const std::string& percorso, int posizioneGradi);

// The position field ("019.2", the full circle) and label ("19.2°E", ".0°E") of a position in tenths.
std::string TestoCampoPosizione(int decimi);
std::string EtichettaPosizione(int decimi);
// The position field's digits completed as whole degrees when fewer than four ("19" gives "0190", "192" gives
// "1920"); "" stands for 0.
std::string CompletaPosizione(const std::string& cifre);

// The LNB record as the satellite editor shows it and writes it back.
struct StatoLNB {
    int tipo = -1;            // 0 single, 1 universal, 2 Ocs, -1 none (type bits 0xC0)
    std::string freqL, freqH; // the texts of the two frequency fields (empty: not set)
    bool freqHAbilitata = false;
    bool c22Abilitato = false;
    bool c22 = false;
};
StatoLNB LeggiLNB(const DatiLNB& lnb);
// The type and the 22 kHz bit from the choices; voceFreqL is the low field's entry (-1: a typed text).
void ScriviTipoLNB(DatiLNB& lnb, int tipo, int voceFreqL, const std::string& testoL, const std::string& testoH,
                   bool c22);
