/*
 * Exchanges a list file with the decoder in packets protected by CRCs, with short control words
 * confirming the steps. The entry function opens the port and runs one Trasferimento in the
 * direction set on the link. Sending waits for the decoder's ready word, then passes a transfer
 * header, the packets and the closing words; receiving calls the decoder and mirrors that order.
 * The steps return false at the first failure, and Invia or Ricevi then goes through Fallisce,
 * which reports it and closes the port.
 */
#include "seriallink/ProtocolloA.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "model/Record.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "platform/finestre/Messaggi.h"
#include "seriallink/Crc32.h"
#include "seriallink/RitentaEntroLimiti.h"
#include "seriallink/TestiCollegamento.h"

namespace protocollo_a {

std::uint32_t IndirizzoPacchetto(int i) {
    // Addresses rise by 256 per packet and start over after 1280: packet 0 gets 0x7FFB0000, packet
    // 1279 gets 0x7FFFFF00 and packet 1280 gets 0x7FFB0000 again.
    return 0x7FFB0000u + 256u * static_cast<std::uint32_t>(i % 1280);
}

int NumeroPacchetti(std::size_t lunghezza, std::int16_t tipo) {
    std::size_t n = lunghezza / DimensionePacchetto;
    // Only this list type gets an extra packet for a remainder; for other types the count covers
    // whole packets alone, and InviaPacchetti sends no more than the count.
    if (tipo == LISTA_DL4700 && lunghezza % DimensionePacchetto != 0) ++n;
    return static_cast<int>(n);
}

namespace {

void ScriviCrc(ScrittoreByte& w, std::span<const std::uint8_t> dati) {
    w.U32BE(static_cast<std::uint32_t>(CalcolaCRC32(dati)));
}

template <std::size_t N> std::array<std::uint8_t, N> InArray(const std::vector<std::uint8_t>& v) {
    std::array<std::uint8_t, N> a{};
    // The vector must hold at least N bytes.
    std::copy_n(v.begin(), N, a.begin());
    return a;
}

} // namespace

std::array<std::uint8_t, DimensioneHeader> HeaderTrasferimento(std::size_t lunghezza, std::int16_t tipo) {
    const int n = NumeroPacchetti(lunghezza, tipo);
    ScrittoreByte w;
    w.U8(0x55);
    w.U8(0x55);
    w.U8(1);
    w.U8(10);
    w.U16BE(static_cast<std::uint16_t>(n));
    // The size announced is that of the packets, padding included, not the length of the file.
    w.U32BE(static_cast<std::uint32_t>(n) * DimensionePacchetto);
    ScriviCrc(w, std::span(w.Dati()).first(10));
    return InArray<DimensioneHeader>(w.Dati());
}

// Ten bytes of fields come first, then their CRC at offset 10 and the CRC of the data at offset
// 14, where RiceviPacchetti looks for them. The pointer must lead to a full packet of readable
// bytes, so a short last piece has to be padded beforehand.
std::array<std::uint8_t, DimensioneHeaderPacchetto> HeaderPacchetto(int i, const std::uint8_t* dati) {
    ScrittoreByte w;
    w.U8(0xAA);
    w.U8(0xAA);
    w.U16BE(static_cast<std::uint16_t>(i));
    w.U32BE(IndirizzoPacchetto(i));
    w.U16BE(DimensionePacchetto);
    ScriviCrc(w, std::span(w.Dati()).first(10));
    ScriviCrc(w, std::span(dati, DimensionePacchetto));
    return InArray<DimensioneHeaderPacchetto>(w.Dati());
}

} // namespace protocollo_a

namespace {

using namespace protocollo_a;
using Parola = std::array<std::uint8_t, DimensioneParola>;

Parola ParolaDi(const char* testo) {
    Parola p{};
    // Copies a fixed number of bytes, so the text must be at least as long as a control word.
    std::memcpy(p.data(), testo, DimensioneParola);
    return p;
}

std::string TestoParola(const Parola& p) {
    return std::string(p.begin(), p.end());
}

bool CrcUguale(std::span<const std::uint8_t> dati, std::span<const std::uint8_t> campo) {
    // The field is big-endian and needs four bytes; the cast makes the signed CRC comparable with
    // it.
    return static_cast<std::uint32_t>(CalcolaCRC32(dati)) == LettoreByte(campo).U32BEAt(0);
}

class Trasferimento {
public:
    Trasferimento(CollegamentoTol& link, const std::string& file, std::int16_t tipo)
        : link_(link), file_(file), tipo_(tipo) {}

    bool Invia();
    bool Ricevi();

private:
    // The failure ending; always false, for the steps' returns.
    bool Fallisce() {
        link_.ErroreComunicazioneDecoder();
        return false;
    }
    bool InviaParola(const char* parola) { return link_.InviaDatiDecoder(ParolaDi(parola)); }
    // Waits for a word; true when it came whole, no stop was asked and it is one of the expected ones.
    bool AttendiParola(std::initializer_list<const char*> attese, Parola& ricevuta);
    bool AttendiParola(const char* attesa) {
        Parola p;
        return AttendiParola({attesa}, p);
    }
    bool AttendiParolaRegistrata(const char* attesa);
    bool InviaNxtFinoARiuscita();
    bool InviaPacchetti(const std::vector<std::uint8_t>& lista, int n);
    bool ChiamaDecoder();
    bool RiceviPacchetti(std::vector<std::uint8_t>& lista, int n);

    CollegamentoTol& link_;
    // Only a reference is kept, so the caller's string must outlive this object.
    const std::string& file_;
    std::int16_t tipo_;
};

bool Trasferimento::AttendiParola(std::initializer_list<const char*> attese, Parola& ricevuta) {
    ricevuta = {};
    // Stop is tested again because window events are let through after the last byte has arrived,
    // so it can be pressed although the word is complete. A complete but unexpected word is not
    // waited out: it gives false at once.
    if (!link_.AttendiMessaggio(ricevuta) || link_.boolFerma) return false;
    return std::any_of(attese.begin(), attese.end(), [&](const char* a) { return ricevuta == ParolaDi(a); });
}

bool Trasferimento::AttendiParolaRegistrata(const char* attesa) {
    if (!AttendiParola(attesa)) return false;
    link_.LogRicevuto(attesa);
    return true;
}

// The "go on" word after the header is sent until it goes out; only Stop, a lost device or the longest wait end
// the repetition.
bool Trasferimento::InviaNxtFinoARiuscita() {
    return RitentaEntroLimiti(link_, [this] { return InviaParola("2NXT3"); });
}

// Each packet takes two confirmed steps, header and then data, and the next one starts only after
// the second 2ACK3.
bool Trasferimento::InviaPacchetti(const std::vector<std::uint8_t>& lista, int n) {
    std::vector<std::uint8_t> dati(DimensionePacchetto);
    for (int i = 0; i < n; ++i) {
        const std::size_t inizio = static_cast<std::size_t>(i) * DimensionePacchetto;
        // The buffer is reused, so without this the end of a short last packet would carry bytes
        // of the one before instead of zeros.
        std::fill(dati.begin(), dati.end(), 0);
        // Keeps the subtraction below from wrapping round when a packet starts past the end of the
        // list.
        if (inizio < lista.size())
            std::copy_n(lista.begin() + static_cast<std::ptrdiff_t>(inizio),
                        std::min(DimensionePacchetto, lista.size() - inizio), dati.begin());
        if (!link_.InviaDatiDecoder(HeaderPacchetto(i, dati.data())) || !AttendiParola("2ACK3")) return false;
        if (!link_.InviaDatiDecoder(dati) || !AttendiParola("2ACK3")) return false;
        link_.Progresso(i + 1, n);
    }
    return true;
}

bool Trasferimento::Invia() {
    link_.AggiornaMonitor(TestoLabel(190));
    Parola pronto;
    if (!AttendiParola({"DB4ME", "DB4EU"}, pronto)) return Fallisce();
    link_.LogRicevuto(TestoParola(pronto));

    link_.LogInviato("2ACK3");
    if (!InviaParola("2ACK3") || !AttendiParolaRegistrata("2NXT3")) return Fallisce();

    std::vector<std::uint8_t> lista;
    try {
        // The file is read only after the decoder has asked to go on; an unreadable file ends the
        // transfer like a failed exchange, so the port is closed here too.
        lista = LeggiFileIntero(file_);
    } catch (const std::exception&) {
        return Fallisce();
    }
    const int n = NumeroPacchetti(lista.size(), tipo_);
    // Must stand before the header is built, since its count field has only sixteen bits.
    if (n > MaxPacchetti) return Fallisce();

    link_.AggiornaMonitor(TestoLabel(188));
    if (!link_.InviaDatiDecoder(HeaderTrasferimento(lista.size(), tipo_)) || !AttendiParolaRegistrata("2ACK3"))
        return Fallisce();
    if (!InviaNxtFinoARiuscita()) return Fallisce();

    link_.AggiornaMonitor(TestoLabel(192));
    if (!InviaPacchetti(lista, n)) return Fallisce();

    // The decoder has to send these three words in this order; any other word fails the transfer
    // even though the packets were confirmed.
    for (const char* fine : {"2DLD3", "2DBD3", "2DVD3"})
        if (!AttendiParolaRegistrata(fine)) return Fallisce();

    MostraMessaggio(TestoMsg(41), TipoMessaggio::Informazione);
    link_.FineRiuscita();
    return true;
}

// The program calls the decoder with its ready word until an answer comes: one read attempt after every call.
bool Trasferimento::ChiamaDecoder() {
    Parola risposta{};
    // A failed write skips the read, and the pair is then tried again from the call.
    if (!RitentaEntroLimiti(link_, [&] { return InviaParola("DB4EU") && link_.RiceviDatiDecoder(risposta); }))
        return false;
    // Any whole answer stops the calling, but only 2ACK3 counts as success.
    return !link_.boolFerma && risposta == ParolaDi("2ACK3");
}

bool Trasferimento::RiceviPacchetti(std::vector<std::uint8_t>& lista, int n) {
    std::size_t posizione = 0;
    std::array<std::uint8_t, DimensioneHeaderPacchetto> header{};
    std::vector<std::uint8_t> dati;
    for (int k = 1; k <= n; ++k) {
        if (!link_.AttendiMessaggio(header) || link_.boolFerma) return false;
        const bool marcatore = header[0] == 0xAA || header[1] == 0xAA;
        if (!marcatore || !CrcUguale(std::span(header).first(10), std::span(header).subspan(10, 4))) return false;
        // A length the list has no room for would write past its end: the transfer fails instead.
        const int lunghezza = static_cast<std::int16_t>(LettoreByte(header).U16BEAt(8));
        if (lunghezza < 1 || lunghezza > static_cast<int>(DimensionePacchetto) ||
            static_cast<std::size_t>(lunghezza) > lista.size() - posizione)
            return false;
        if (!InviaParola("2ACK3")) return false;
        // The wait ends only when the buffer is full, so it must have exactly the announced
        // length.
        dati.assign(static_cast<std::size_t>(lunghezza), 0);
        if (!link_.AttendiMessaggio(dati) || link_.boolFerma) return false;
        // The data is checked before it is copied, so a damaged packet never reaches the list.
        if (!CrcUguale(dati, std::span(header).subspan(14, 4))) return false;
        std::copy(dati.begin(), dati.end(), lista.begin() + static_cast<std::ptrdiff_t>(posizione));
        // Advances by the real length, so packets shorter than the maximum still join without
        // gaps.
        posizione += dati.size();
        link_.Progresso(k, n);
        if (!InviaParola("2ACK3") || link_.boolFerma) return false;
    }
    return true;
}

bool Trasferimento::Ricevi() {
    link_.AggiornaMonitor(TestoLabel(189));
    if (!ChiamaDecoder()) return Fallisce();
    link_.LogRicevuto("2ACK3");

    link_.LogInviato("2NXT3");
    std::array<std::uint8_t, DimensioneHeader> header{};
    if (!InviaParola("2NXT3") || !link_.AttendiMessaggio(header) || link_.boolFerma) return Fallisce();
    link_.AggiornaMonitor(TestoLabel(187));
    if (!CrcUguale(std::span(header).first(10), std::span(header).subspan(10, 4))) return Fallisce();

    LettoreByte r(header);
    // Signed like the packet length: 0x8000 becomes -32768 and fails the range test below.
    const int n = static_cast<std::int16_t>(r.U16BEAt(4));
    const std::int32_t dimensione = static_cast<std::int32_t>(r.U32BEAt(6));
    auto dettaglio = [&](int etichetta, long long valore) {
        link_.AggiornaMonitor("\t" + TestoLabel(etichetta) + ": " + std::to_string(valore));
    };
    // The figures are logged before they are tested, so a refused header still shows in the log
    // what it announced.
    dettaglio(184, header[2]);
    dettaglio(13, header[3]);
    dettaglio(185, n);
    dettaglio(186, dimensione);
    // A count or size the addresses cannot cover is refused before any buffer is made from it.
    if (n < 1 || n > MaxPacchetti || dimensione <= 0 ||
        dimensione > MaxPacchetti * static_cast<std::int32_t>(DimensionePacchetto))
        return Fallisce();

    link_.LogInviato("2ACK3");
    if (!InviaParola("2ACK3") || !AttendiParolaRegistrata("2NXT3")) return Fallisce();

    link_.AggiornaMonitor(TestoLabel(191));
    link_.Finestra().MostraPacchetti("0/" + std::to_string(n));
    // Takes the size the header announced; RiceviPacchetti fills it from the front and never makes
    // it grow.
    std::vector<std::uint8_t> lista(static_cast<std::size_t>(dimensione), 0);
    if (!RiceviPacchetti(lista, n)) return Fallisce();

    for (const char* fine : {"2DLD3", "2DBD3", "2DVD3"}) {
        link_.LogInviato(fine);
        InviaParola(fine);
    }
    try {
        // The file is touched only now, with all packets checked, so a transfer that broke off
        // earlier leaves it as it was.
        ScriviFileAtomico(file_, lista);
    } catch (const std::exception&) {
        return Fallisce();
    }
    link_.FineRiuscita();
    return true;
}

} // namespace

bool TrasferisciListaDL4700_RECZ47(CollegamentoTol& link, const std::string& NomeFileTmpDecoder,
                                   std::int16_t TipoLista) {
    // Apertura has already told the user about a port that did not open, so the failure ending is
    // not run as well.
    if (!link.Apertura()) return false;
    Trasferimento t(link, NomeFileTmpDecoder, TipoLista);
    return link.Ricezione() ? t.Ricevi() : t.Invia();
}
