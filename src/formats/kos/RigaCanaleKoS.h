// A channel row of a King Of Sat page: the dozen lines it spans, the texts of its cells, and the channel they
// describe.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Record.h"

// The lines of a channel row in page order. A name line holding "colspan" has no group lines, a video line holding
// "colspan" no audio line.
struct RigheCanale {
    std::string nome;
    std::string gruppo; // the second of the two group lines; "" when there are none
    std::string provider;
    std::string accesso;
    std::string sid;
    std::string video;
    std::string audio; // "" when there is none
    std::string pmt;
    std::string pcr;
    std::string televideo;
};

// The row whose name line is rigaNome; leggi gives the next line of the page. Every line of the row is read,
// whatever it holds, so that the next row starts where it should.
RigheCanale LeggiRigheCanale(const std::string& rigaNome, const std::function<std::string()>& leggi);

// The plain texts of a channel row's cells, whichever way the page lays the row out. Names are not decoded yet.
struct CelleCanale {
    std::string nome;
    std::string gruppo;
    std::string provider;
    std::string accesso;
    std::string sid;
    std::string video;
    std::string audio; // one PID per line of the cell, "" for none
    std::string pmt;
    std::string pcr;
    std::string televideo;
    std::int16_t formatoVideo = 0; // TunerVideo
    // Per line of the audio cell, whether the page marks that PID as AC3; empty when the page never says.
    std::vector<bool> audioAC3;
};

// The cells of a row of lines on a DVB-S (dvbs2 false) or DVB-S2 transponder.
CelleCanale CelleDelleRighe(const RigheCanale& righe, bool dvbs2);
// The video format of a row that says nothing of it: a DVB-S2 transponder carries H.264, a DVB-S one MPEG-2.
std::int16_t FormatoVideoDelSistema(bool dvbs2);
constexpr std::int16_t FormatoMP4 = 4;

struct CanaleLettoKoS {
    DatiCanale canale;    // not linked to a transponder or a provider yet
    std::string provider; // decoded; "" for none
    std::string gruppo;   // the favourite group's name; "" for none
};

// The channel of a row's cells. A value that does not fit its field raises its runtime error: the row is then left
// out whole.
CanaleLettoKoS ConvertiCanale(const CelleCanale& celle);

// The audio PIDs of an audio cell: one per line of the cell, each a PID with an optional language after a space.
void PidAudio(DatiCanale& ch, std::string cella);
