// King Of Sat pages written for the tests, line by line as the site lays them out: a title, then per transponder a
// frequency table (its start line, the position and satellite lines, the row line) and a table of channel rows,
// each row a dozen lines of one cell each.
#pragma once

#include <string>
#include <vector>

struct CanaleDiPagina {
    std::string classe = "v";
    std::string nome = "Canale";
    bool nomeConColspan = false; // a row without the two group lines
    std::string gruppo;          // the favourite group's cell
    std::string provider;
    std::string accesso; // the CA cell, tags and all
    std::string sid = "1";
    std::string video = "0";
    bool mp4 = false;             // the video line in the site's light green; today the video cell's class "mpeg4"
    bool mpeg2 = false;           // today: the video cell's class "mpeg2"
    bool videoConColspan = false; // a row without the audio line
    std::string audio;            // the audio cell, "<br>" between the PIDs
    std::string pmt = "0";
    std::string pcr = "0";
    std::string televideo;
};

struct TransponderDiPagina {
    std::string colore = "#d2d2d2"; // the frequency-table row's background
    std::string posizione = "19.2&deg;E";
    std::string satellite = "Astra 1KR";
    std::string frequenza = "10714.25";
    std::string polarizzazione = "H";
    std::string sistema = "DVB-S2";
    std::string modulazione = "8PSK";
    std::string symbolRate = "22000 5/6";
    std::string rete = "Sky, 48.1 Mb/s";
    std::string nid = "NID:1";
    std::string tid = "TID:1101";
    // The cells of the row line, in place of the ones above, when not empty.
    std::string rigaFrequenza;
    std::vector<CanaleDiPagina> canali;
};

// The page's lines joined with fineRiga (also after the last line).
// PaginaDiProva lays the tables out as the site once did, a cell a line; PaginaOdiernaDiProva as it does today:
// a heading table, then per transponder a table of one row (position and satellite cells, then frequency,
// polarisation, transponder number, coverage, system, modulation, symbol rate and FEC, network, NID and TID,
// written as they stand) and a channel table with a heading row and a row of cells per channel. The name, package,
// CA and audio cells are markup; utf8 adds the head's declaration of UTF-8.
std::string PaginaDiProva(const std::string& titolo, const std::vector<TransponderDiPagina>& transponder,
                          const std::string& fineRiga = "\r\n");
// A title line's text as the site writes it for a TV page of satellite nome at posizione ("19.2°E").
std::string PaginaOdiernaDiProva(const std::string& titolo, const std::vector<TransponderDiPagina>& transponder,
                                 const std::string& fineRiga = "\n", bool utf8 = true);
std::string TitoloTv(const std::string& nome, const std::string& posizione);
std::string TitoloRadio(const std::string& nome, const std::string& posizione);

// Writes testo to a new file in a fresh temporary folder and returns its path.
std::string FileDiPagina(const std::string& testo, const std::string& nome = "pagina.htm");
