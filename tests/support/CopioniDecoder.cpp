/*
 * Plays the decoder's half of three transfer protocols, as scripts that read and write through the
 * DecoderSimulato they are given. Errore records a wrong message and lets the script go on, while
 * Attendi ends it; what the program sends gathers in ricostruito for the test to compare. Fase
 * marks a point where a scenario may stop the script, and Altera tells whether the next message is
 * to be spoilt. The scripts of protocols A and B run once from start to end; the Clarke-Tech one
 * answers commands in a loop until a call on the decoder ends it.
 */
#include "support/CopioniDecoder.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The CRC-32 of IEEE 802.3 bit by bit, apart from the program's table.
std::uint32_t Crc32(const std::uint8_t* dati, std::size_t n) {
    std::uint32_t r = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        r ^= dati[i];
        // 0u - (r & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied or not without a branch. The text "123456789" gives 0xCBF43926.
        for (int b = 0; b < 8; ++b)
            r = (r >> 1) ^ (0xEDB88320u & (0u - (r & 1)));
    }
    return ~r;
}

std::uint32_t Be32(const Bytes& b, std::size_t i) {
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) | (std::uint32_t{b[i + 2]} << 8) | b[i + 3];
}
std::uint16_t Be16(const Bytes& b, std::size_t i) {
    return static_cast<std::uint16_t>((b[i] << 8) | b[i + 1]);
}
std::uint32_t Le32(const Bytes& b, std::size_t i) {
    return b[i] | (std::uint32_t{b[i + 1]} << 8) | (std::uint32_t{b[i + 2]} << 16) | (std::uint32_t{b[i + 3]} << 24);
}
void PutBe32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> s));
}
void PutBe16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}
void PutLe32(Bytes& b, std::uint32_t v) {
    for (int s = 0; s < 32; s += 8)
        b.push_back(static_cast<std::uint8_t>(v >> s));
}

// Compares the CRC of the n bytes from inizio with the big-endian value stored at campo.
bool CrcCampo(const Bytes& b, std::size_t inizio, std::size_t n, std::size_t campo) {
    return Crc32(b.data() + inizio, n) == Be32(b, campo);
}

} // namespace

void DecoderARiceve(DecoderSimulato& d) {
    d.Fase("pronto");
    d.Scrivi(d.Altera("pronto", Guasto::ParolaErrata) ? "DB4XX" : "DB4ME");
    d.Attendi("2ACK3");
    d.Fase("nxt");
    d.Scrivi("2NXT3");
    // Fourteen bytes: four fixed ones, the packet count at 4, the size at 6, and at 10 the CRC of
    // the ten before it.
    const Bytes h = d.Leggi(14);
    if (h[0] != 0x55 || h[1] != 0x55 || h[2] != 1 || h[3] != 10) d.Errore("transfer header fields");
    if (!CrcCampo(h, 0, 10, 10)) d.Errore("transfer header CRC");
    const int n = static_cast<std::int16_t>(Be16(h, 4));
    // The size must be that of whole packets: 3 packets need 768.
    if (Be32(h, 6) != static_cast<std::uint32_t>(n) * 256) d.Errore("transfer header size");
    d.Fase("header");
    d.Scrivi("2ACK3");
    d.Attendi("2NXT3");
    d.ricostruito.clear();
    for (int i = 0; i < n; ++i) {
        // The middle packet has index n / 2: 2 of 5, or 0 when there is just one.
        if (i == n / 2) d.Fase("pacchetto");
        // Eighteen bytes: two markers, the index at 2, the address at 4, the data length at 8, the
        // CRC of those ten at 10, and the CRC of the data at 14.
        const Bytes ph = d.Leggi(18);
        if (ph[0] != 0xAA || ph[1] != 0xAA || Be16(ph, 2) != i || Be16(ph, 8) != 256) d.Errore("packet header");
        // The address starts again every 1280 packets: packet 1279 has 0x7FFFFF00 and packet 1280
        // is back at 0x7FFB0000.
        if (Be32(ph, 4) != 0x7FFB0000u + 256u * static_cast<std::uint32_t>(i % 1280)) d.Errore("packet address");
        if (!CrcCampo(ph, 0, 10, 10)) d.Errore("packet header CRC");
        // Header and data are acknowledged separately, so the program must wait twice for each
        // packet.
        d.Scrivi("2ACK3");
        const Bytes dati = d.Leggi(256);
        if (Crc32(dati.data(), dati.size()) != Be32(ph, 14)) d.Errore("packet data CRC");
        d.ricostruito.insert(d.ricostruito.end(), dati.begin(), dati.end());
        d.Scrivi("2ACK3");
    }
    d.Fase("fine");
    for (const char* p : {"2DLD3", "2DBD3", "2DVD3"})
        d.Scrivi(p);
}

void DecoderAInvia(DecoderSimulato& d, const Bytes& lista, int chiamate) {
    // The program calls until the decoder answers; the decoder lets some calls pass first.
    for (int i = 0; i < chiamate; ++i) {
        d.Attendi("DB4EU");
        ++d.richieste;
    }
    d.Fase("chiamata");
    d.Scrivi("2ACK3");
    std::string parola = d.LeggiTesto(5);
    // Further calls may already be on the line when the answer goes out; they are passed over.
    // Both words have five characters, so the reads stay aligned.
    while (parola == "DB4EU")
        parola = d.LeggiTesto(5);
    if (parola != "2NXT3") d.Errore("expected 2NXT3 after the calls, got " + parola);

    // Rounds up: 600 bytes make 3 packets, the last with 88 bytes. The header carries the true
    // size, not the rounded one.
    const std::size_t n = (lista.size() + 255) / 256;
    Bytes h = {0x55, 0x55, 0x01, 0x0A};
    PutBe16(h, static_cast<std::uint16_t>(n));
    PutBe32(h, static_cast<std::uint32_t>(lista.size()));
    PutBe32(h, Crc32(h.data(), 10));
    // Only the last byte of the CRC changes, so the fields stay right and nothing but the CRC
    // check can refuse the header.
    if (d.Altera("header", Guasto::CrcErrato)) h[13] ^= 0xFF;
    d.Fase("header");
    if (d.Altera("header", Guasto::Corto)) {
        d.Scrivi(Bytes(h.begin(), h.begin() + 7));
        d.Interrompi();
    }
    d.Scrivi(h);
    d.Attendi("2ACK3");
    d.Scrivi("2NXT3");
    for (std::size_t i = 0; i < n; ++i) {
        if (i == n / 2) d.Fase("pacchetto");
        const std::size_t inizio = i * 256;
        const Bytes dati(lista.begin() + static_cast<std::ptrdiff_t>(inizio),
                         lista.begin() + static_cast<std::ptrdiff_t>(std::min(lista.size(), inizio + 256)));
        Bytes ph = {0xAA, 0xAA};
        PutBe16(ph, static_cast<std::uint16_t>(i));
        PutBe32(ph, 0x7FFB0000u + 256u * static_cast<std::uint32_t>(i % 1280));
        PutBe16(ph, static_cast<std::uint16_t>(dati.size()));
        // Computed while ph holds just its first ten bytes; the CRC of the data, added next, is
        // not covered by it.
        PutBe32(ph, Crc32(ph.data(), 10));
        PutBe32(ph, Crc32(dati.data(), dati.size()));
        // The position is tested first because Altera uses up the fault when it says yes, and
        // would otherwise strike at packet 0. The byte belongs to the CRC of the data, so the
        // packet header itself still checks out.
        if (i == n / 2 && d.Altera("pacchetto", Guasto::CrcErrato)) ph[17] ^= 0x01;
        d.Scrivi(ph);
        d.Attendi("2ACK3");
        d.Scrivi(dati);
        d.Attendi("2ACK3");
    }
    d.Fase("fine");
    for (const char* p : {"2DLD3", "2DBD3", "2DVD3"})
        d.Attendi(p);
}

namespace {

// Rounds up to whole blocks: 1024 bytes need 1, 1025 need 2, and 0 need none.
int BlocchiB(std::uint32_t L) {
    return static_cast<int>((L + 1023) / 1024);
}

} // namespace

void DecoderBRiceve(DecoderSimulato& d, std::int16_t tipo) {
    // Type 19 differs from the others here by one extra byte at the end of the ready message and
    // of each acknowledgement.
    const bool qb8 = tipo == 19;
    d.Fase("richiesta");
    d.Scrivi(Bytes{0x55, 0x02}); // noise before the request, which the program passes over
    d.Scrivi(Bytes{0x01});
    d.Fase("pronto");
    Bytes pronto = {0x08, 0x20, 0x08};
    if (qb8) pronto.push_back(0x77);
    if (d.Altera("pronto", Guasto::ParolaErrata)) pronto[1] = 0x21;
    d.Scrivi(pronto);
    d.Attendi(Bytes{0x08}, "the program's 08");
    const Bytes h = d.Leggi(64);
    // L counts the bytes after the 64-byte header.
    const std::uint32_t L = Be32(h, 12);
    d.Fase("header");
    Bytes ack = {0x10, 0x08, 0x20, 0x08};
    if (qb8) ack.push_back(0x99);
    d.Scrivi(ack);
    d.ricostruito = h;
    const int n = BlocchiB(L);
    for (int i = 0; i < n; ++i) {
        if (i == n / 2) d.Fase("blocco");
        // Each block travels between a three-byte start and a two-byte end and holds 1024 bytes,
        // even when less of the file is left.
        d.Attendi(Bytes{0x02, 0x00, 0xFF}, "block start");
        const Bytes dati = d.Leggi(1024);
        d.Attendi(Bytes{0x00, 0xFF}, "block end");
        d.ricostruito.insert(d.ricostruito.end(), dati.begin(), dati.end());
        d.Scrivi(ack);
    }
    d.Attendi(Bytes{0x03}, "end of data");
    d.Fase("fine");
    d.Scrivi(ack);
    // Past its length the last block carries zeros.
    const std::size_t usati = 64 + L;
    // With L = 1500 two blocks arrive, 2112 bytes with the header; 1564 belong to the file and the
    // other 548 must be zero.
    if (d.ricostruito.size() > usati && std::any_of(d.ricostruito.begin() + static_cast<std::ptrdiff_t>(usati),
                                                    d.ricostruito.end(), [](std::uint8_t b) { return b != 0; }))
        d.Errore("padding of the last block");
    d.ricostruito.resize(usati);
    // Trailing bytes that the program reads and drops; the stage comes once the program is surely draining.
    d.Pausa(std::chrono::milliseconds(30));
    d.Fase("scarico");
    d.Scrivi(Bytes{0x42, 0x43});
}

void DecoderBInvia(DecoderSimulato& d, const Bytes& file, int richieste) {
    d.Fase("richiesta");
    for (int i = 0; i < richieste; ++i) {
        d.Attendi(Bytes{0x01}, "request");
        ++d.richieste;
    }
    d.Scrivi(Bytes{static_cast<std::uint8_t>(d.Altera("richiesta", Guasto::ParolaErrata) ? 0x07 : 0x08)});
    Bytes b = d.Leggi(1);
    // Repeated requests sent before the answer arrived are skipped; the first other byte must be
    // the acknowledgement.
    while (b[0] == 0x01)
        b = d.Leggi(1);
    if (b[0] != 0x10) d.Errore("expected ACK before the header");
    d.Fase("header");
    if (d.Altera("header", Guasto::Corto)) {
        d.Scrivi(Bytes(file.begin(), file.begin() + 30));
        d.Interrompi();
    }
    // The file must hold at least these 64 bytes, since the length is read from them.
    d.Scrivi(Bytes(file.begin(), file.begin() + 64));
    const std::uint32_t L = Be32(file, 12);
    const int n = BlocchiB(L);
    for (int i = 0; i < n; ++i) {
        if (i == n / 2) d.Fase("blocco");
        // The acknowledgement is read before a block, not after it, so the first one answers the
        // header and the one for the last block is read after the loop: 2 blocks take 3.
        d.Attendi(Bytes{0x10}, "ACK before a block");
        // Starts as zeros, so a last block that the file does not fill is padded.
        Bytes dati(1024, 0);
        const std::size_t inizio = 64 + static_cast<std::size_t>(i) * 1024;
        if (inizio < file.size())
            std::copy(file.begin() + static_cast<std::ptrdiff_t>(inizio),
                      file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), inizio + 1024)), dati.begin());
        d.Scrivi(Bytes{0x02, 0x00, 0xFF});
        d.Scrivi(dati);
        d.Scrivi(Bytes{0x00, 0xFF});
    }
    d.Attendi(Bytes{0x10}, "ACK before the end");
    d.Fase("fine");
    d.Scrivi(Bytes{0x03});
    d.Attendi(Bytes{0x17}, "closing byte");
}

Bytes InfoClarkeTech() {
    return {0x01, 0x0A, 0x00, 0x10, 0x02, 0x03, 0x1F, 0xFF};
}

namespace {

// Adds the bytes from da up to but not including a to 0x3E and keeps the low eight bits.
std::uint8_t SommaCT(const Bytes& b, std::size_t da, std::size_t a) {
    unsigned s = 0x3E;
    for (std::size_t i = da; i < a; ++i)
        s += b[i];
    return static_cast<std::uint8_t>(s);
}

Bytes RispostaCT(std::uint8_t codice, const Bytes& parametri) {
    // The length counts the code, the parameters and the checksum, but not the 0xA5 or itself.
    // Code 0xDD without parameters gives A5 02 00 DD 1B, as 0x3E + 0xDD = 0x11B.
    const std::size_t L = parametri.size() + 2;
    Bytes f = {0xA5, static_cast<std::uint8_t>(L), static_cast<std::uint8_t>(L >> 8), codice};
    f.insert(f.end(), parametri.begin(), parametri.end());
    f.push_back(SommaCT(f, 3, f.size()));
    return f;
}

std::string NomeCodice(std::uint8_t c) {
    char t[8];
    std::snprintf(t, sizeof t, "0x%02X", c);
    return t;
}

} // namespace

void DecoderClarkeTech(DecoderSimulato& d, const Bytes& lista) {
    std::map<std::uint8_t, int> volte;
    for (;;) {
        Bytes b = d.Leggi(1);
        // Bytes before a frame's 0xA5 are dropped, so the script finds the next frame after stray
        // ones.
        while (b[0] != 0xA5)
            b = d.Leggi(1);
        const Bytes lunghezza = d.Leggi(2);
        const std::size_t L = lunghezza[0] | (lunghezza[1] << 8);
        const Bytes corpo = d.Leggi(L);
        if (L < 2 || corpo.back() != SommaCT(corpo, 0, L - 1)) d.Errore("frame checksum");
        const std::uint8_t codice = corpo[0];
        std::string fase = NomeCodice(codice);
        // Means a block number only for 0x21 and 0x11; for other commands it is computed but not
        // used.
        const int blocco = L >= 3 ? corpo[1] | (corpo[2] << 8) : 0;
        d.Fase(fase + "#" + std::to_string(++volte[codice]));
        if (codice == 0x21 || codice == 0x11) {
            d.Fase(fase + ":" + std::to_string(blocco));
            fase += ":" + std::to_string(blocco);
        } else {
            d.Fase(fase);
        }
        // The command is dropped before it has any effect, so a repeat finds the state unchanged.
        if (d.Altera(fase, Guasto::Ritarda)) continue;
        Bytes parametri;
        std::uint8_t risposta = 0;
        // Except for 0x00, answered with 0xFD, each known command is answered with its bitwise
        // complement: 0x21 with 0xDE.
        switch (codice) {
        case 0x00:
            risposta = 0xFD;
            parametri = InfoClarkeTech();
            break;
        case 0x20:
            if (Bytes(corpo.begin() + 1, corpo.end() - 1) != Bytes{0, 0, 0, 0x82, 0, 0, 0, 0})
                d.Errore("read start parameters");
            risposta = 0xDF;
            PutLe32(parametri,
                    static_cast<std::uint32_t>(d.lunghezzaAnnunciata >= 0 ? d.lunghezzaAnnunciata
                                                                          : static_cast<long long>(lista.size())));
            break;
        case 0x21: {
            risposta = 0xDE;
            parametri = {corpo[1], corpo[2]};
            const std::size_t inizio = static_cast<std::size_t>(blocco) * 1024;
            // Of a 2500-byte list, block 2 carries the last 452 bytes; a block past the end is
            // answered with its number alone.
            if (inizio < lista.size())
                parametri.insert(parametri.end(), lista.begin() + static_cast<std::ptrdiff_t>(inizio),
                                 lista.begin() + static_cast<std::ptrdiff_t>(std::min(lista.size(), inizio + 1024)));
            break;
        }
        case 0x22:
            risposta = 0xDD;
            break;
        case 0x03:
            risposta = 0xFC;
            d.headerRicevuto.assign(corpo.begin() + 1, corpo.end() - 1);
            break;
        case 0x10:
            risposta = 0xEF;
            // Relies on the parameters kept from command 0x03, which must therefore come first.
            if (Le32(corpo, 1) != Le32(d.headerRicevuto, 0)) d.Errore("size differs from the header's length");
            break;
        case 0x11: {
            risposta = 0xEE;
            const std::size_t inizio = static_cast<std::size_t>(blocco) * 1024;
            // L also counts the code, the two bytes of the block number and the checksum, so 1024
            // bytes of data come with L = 1028.
            const std::size_t quanti = L - 4;
            // Only ever grows, and each block is copied to its own place, so a block sent again
            // overwrites itself instead of being added twice.
            if (d.ricostruito.size() < inizio + quanti) d.ricostruito.resize(inizio + quanti);
            std::copy(corpo.begin() + 3, corpo.end() - 1, d.ricostruito.begin() + static_cast<std::ptrdiff_t>(inizio));
            break;
        }
        case 0x12:
            risposta = 0xED;
            if (Bytes(corpo.begin() + 1, corpo.begin() + 13) !=
                Bytes{0x01, 0x00, 0x01, 0xFF, 0x00, 0x00, 0x1E, 0x82, 0x00, 0x00, 0x00, 0x00})
                d.Errore("send end parameters");
            if (Le32(corpo, 13) != d.ricostruito.size()) d.Errore("send end length");
            // Set here because this script never returns, which is when Avvia would set it.
            d.completato = true;
            break;
        default:
            d.Errore("unknown command " + fase);
            continue;
        }
        Bytes f = RispostaCT(risposta, parametri);
        // The last byte is the checksum, so the rest of the answer stays right.
        if (d.Altera(fase, Guasto::CrcErrato)) f.back() ^= 0x01;
        d.Scrivi(f);
    }
}
