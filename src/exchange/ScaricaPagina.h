// The web download of the web import: one page fetched through the configured connection into a temporary page
// file, and the page loop that reads every page of a list of addresses.
#pragma once

#include <cstdint>
#include <string>

// The kinds of web page the web import reads.
enum TipoPaginaWeb : std::int16_t {
    WEB_KOS_TV = 0,
    WEB_KOS_RADIO = 1,
    WEB_KOS_BOUQUET = 2,
    WEB_SDX = 3,
    WEB_KOS_TUTTI = 4
};

// The connection of the settings (type, proxy, user and the password from the secret store).
struct ConnessioneHttp ConnessioneDalleImpostazioni();

// Downloads url and writes its text into a new page file in the temporary folder; returns its path (the caller
// removes it), or the empty text after the failure's message, which names the page (RigaDellaPagina). A page that
// came with nothing in it (blanks at most), or whose HTML stops before its end (formatcore/PaginaHtmlIntera.h), is such
// a failure. King Of Sat pages are written line by line with CR LF ends (text after the last LF is dropped); SatcoDX
// pages whole, followed by one CR LF. annullata, when given, tells whether the user stopped the download (no message
// then).
std::string PrendiFileKOSWeb(const std::string& url, std::int16_t tipoPagina, bool* annullata = nullptr);

// A line of a message about the page at url: the page named first, so that the user knows which one to fetch again.
std::string RigaDellaPagina(const std::string& url, const std::string& testo);

// How long one page may take; tests shorten it.
extern int LimiteScaricamentoMs;
