// A channel row of a King Of Sat page: the dozen lines it spans, and the channel they describe.
#pragma once

#include <functional>
#include <string>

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

struct CanaleLettoKoS {
    DatiCanale canale;    // not linked to a transponder or a provider yet
    std::string provider; // decoded; "" for none
    std::string gruppo;   // the favourite group's name; "" for none
};

// The channel of a row on a DVB-S (dvbs2 false) or DVB-S2 transponder. A value that does not fit its field raises
// its runtime error: the row is then left out whole.
CanaleLettoKoS ConvertiCanale(const RigheCanale& righe, bool dvbs2);

// The audio PIDs of an audio cell: one per line of the cell, each a PID with an optional language after a space.
void PidAudio(DatiCanale& ch, std::string cella);
