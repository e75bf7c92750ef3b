/*
 * Supplies the comment blocks and the quoted, fixed-width names of the Iotronic 7121 export. Each
 * block is an array of lines ended by a null pointer, because its declaration in the header gives
 * no length to count by. The export writes the first block as the head of the file and hands over
 * the second as its program block. Satellite and service names go through the same function, which
 * replaces characters first and sets the width afterwards.
 */
#include "formats/iotronic7121/TestoIotronic.h"

#include "model/AiutiFormati.h"

// clang-format off
const char* const TestaIotronic[] = {
    "#+super_conexant                                                                                                #",
    "################################################################################################################",
    "#                                                                                                              #",
    "#Sowell Factory Default text file                                                                              #",
    "#                                                                                                              #",
    "################################################################################################################",
    "",
    "######################################################################################################################",
    "# [satellite information]                                                                                            #",
    "# tag     sat_name        lnb_low   lnb_high  lnb_type  angle     east_west   diseqc 1.2  diseqc      22K      0/12V #",
    "# (s)     \"ccccccccc\"     xxxxx     xxxxx     u/n       xxx.x     e/w         y/n       n/a/b/c/d   0/22     0/12  #",
    "# s       \"ASTRA DEF\"     9750      10600     universal 19.2      east         y                                   #",
    "#                                                                                                                    #",
    "# tag     frequency       symbol    polar     22K       14/18V    0/12V     FEC                                      #",
    "# (t)     xxxxx           xxxxx     h/v       0/22      14/18     0/12      x/x                                      #",
    "# t       12663           22000     hor       0         14        0         3/4                                      #",
    "######################################################################################################################",
    nullptr,
};

// The favorite column is headed 0/1, but the export fills it with the digits of the groups that
// hold the channel: groups 0 and 2 are written "13", no group "0". The null pointer must stay
// last.
const char* const BloccoProgrammi[] = {
    "",
    "#####################################################################################################################################",
    "# [program information]                                                                                                             #",
    "# tag   prog_name         ant_index sat_index tp_index  serviceID video_pid audio_pid pcr_pid   txt_pid   scramble  favorite  lock  #",
    "# (v/r) \"ccccccccccccc\" xx         xx        xxx       xxxxx     xxxx      xxxx      xxxx      xxxx      0/1       0/1       0/1  #",
    "# v     \"ZDF On-line\"   1          1         2         2048      4096      4097      4096      4000      0         1         0    #",
    "#####################################################################################################################################",
    nullptr,
};
// clang-format on

std::string NomeIotronic(const std::string& nome) {
    // A double quote left inside the name would be taken for the closing one when the line is read
    // back: the word would end at the next space and the rest of the name would slip into the
    // columns after it.
    std::string pulito = SostituisciCaratteriSpeciali(nome);
    // Done after the replacement, so that the 12 characters are counted on the text as written.
    // "ASTRA DEF" gains three spaces, "Canale Sport 24" becomes "Canale Sport", and an empty name
    // becomes 12 spaces, as in the line of an unused slot.
    pulito.resize(12, ' ');
    return "\"" + pulito + "\"  ";
}
