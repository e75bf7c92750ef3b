/*
 * Holds the fixed text of the Coship file and formats names for its quoted column. The exporter
 * writes the boxes between the groups of lines and uses the two unused-slot texts to keep a line
 * for each slot, so positions in the file go on matching slot numbers. The header declares the box
 * arrays without a size, so each ends with nullptr to mark where its lines stop.
 */
#include "formats/coship2500/TestoCoship.h"

#include "formatcore/ScritturaFabbrica.h"
#include "model/AiutiFormati.h"

// clang-format off
const char* const TestaCoship[] = {
    "##########################################################################################################################",
    "#                                                                                                                        #",
    "# Factory data of the digital satellite receiver.                                                                        #",
    "# DOS text file.                                                                                                         #",
    "#                                                                                                                        #",
    "##########################################################################################################################",
    "",
    "DMTP",
    "",
    nullptr,
};

// RigaAntenna follows this column order; a column moved here must move there, in AntennaNonUsata
// and in the reader's Antenna as well.
const char* const RiquadroAntenne[] = {
    "###################################################################################################################",
    "# ant_tag ant_num universal_lnb   lnb_low  lnb_high  antenna_type          DiSEqC   22KHz    0/12V     14/18V     #",
    "# (a)      xx         u/n          xxxxx      xxxxx     f/d/a            n/a/b/c/d  n/0/22   n/0/12    n/0/18     #",
    "# a        1       universal(or u) 9750       10600  Fixed/DiSEqC/Actuator                                        #",
    "###################################################################################################################",
    nullptr,
};

// The empty first entry leaves a blank line after the antennas. One box explains both the
// satellite (s) and the transponder (t) lines.
const char* const RiquadroSatelliti[] = {
    "",
    "###############################################################################################################",
    "# [satellite information]                                                                                     #",
    "# tag     sat_name        lnb_low   lnb_high  lnb_type  angle     east_west   diseqc 1.2                      #",
    "# (s)     \"ccccccccc\"     xxxxx     xxxxx     u/n       xxx.x     e/w         y/n                           #",
    "# s       \"ASTRA DEF\"     9750      10600     universal 19.2      east         y                            #",
    "#                                                                                                             #",
    "# tag     frequency       symbol    polar     22K       14/18V    0/12V     FEC                               #",
    "# (t)     xxxxx           xxxxx     h/v       0/22      14/18     0/12      x/x                               #",
    "# t       12663           22000     hor       0         14        0         3/4                               #",
    "###############################################################################################################",
    nullptr,
};

// Describes the v and r lines that TestaServizio begins. The number after the name is the antenna,
// which is the satellite's slot plus one, and the favourite column receives the decimal mask made
// by Maschera.
const char* const RiquadroProgrammi[] = {
    "",
    "#####################################################################################################################################",
    "# [program information]                                                                                                             #",
    "# tag   prog_name         ant_index sat_index tp_index  serviceID video_pid audio_pid pcr_pid   txt_pid   scramble  favorite  lock  #",
    "# (v/r) \"ccccccccccccc\" xx         xx        xxx       xxxxx     xxxx      xxxx      xxxx      xxxx      0/1       0/1       0/1    #",
    "# v     \"ZDF On-line\"   1          1         2         2048      4096      4097      4096      4000      0         1         0      #",
    "#####################################################################################################################################",
    nullptr,
};

// Only the columns after the antenna number: RigaAntenna puts the tag and number in front. The
// columns start where those of a used slot do, 17 characters for the LNB kind, then 10, 10, 21 and
// 11 for each that follows.
const char* const AntennaNonUsata =
    "universal        9750      10600     f                    n          0          n          n         ";
// A whole line, tag included, unlike AntennaNonUsata. The empty pair of quotes still counts as a
// word for EstraiParola, so the columns after the name keep their places when the file is read
// back.
const char* const SatelliteNonUsato =
    "  s       \"\"              0         0         normal    0.0       east      n         -90       ";
// clang-format on

std::string NomeCoship(const std::string& nome) {
    // Replacement comes before the quotes are added: a double quote left inside the name would end
    // the word early for EstraiParola.
    const std::string pulito = SostituisciCaratteriSpeciali(nome);
    // Up to 13 characters plus two quotes make at most 15, so the 16-character column keeps a
    // blank before the next word. A longer name is cut to 13 and given that blank explicitly.
    if (pulito.size() < 14) return ColonnaFabbrica("\"" + pulito + "\"", 16);
    return "\"" + pulito.substr(0, 13) + "\" ";
}
