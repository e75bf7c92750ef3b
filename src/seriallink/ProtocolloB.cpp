/*
 * Carries a list through a strict dialogue of short byte sequences, in which each side waits for
 * the other before going on. Receiving requests the list, takes the header, reads from it how many
 * blocks follow, collects them and writes the file once all have come; sending waits for the
 * decoder's request and plays the opposite part. One object runs the dialogue over the link, whose
 * stop flag turns a wait into a failure, and both directions close a failed dialogue through the
 * same ending.
 */
#include "seriallink/ProtocolloB.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "model/Esadecimale.h"
#include "model/Record.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "platform/finestre/Messaggi.h"
#include "seriallink/RitentaEntroLimiti.h"
#include "seriallink/TestiCollegamento.h"

namespace protocollo_b {

// A list of 2500 bytes gives 2 + 1 = 3 blocks, one of 2048 gives exactly 2. Zero and negative
// lengths give 0, so Ricevi can call this before it has checked the length.
int NumeroBlocchi(std::int32_t L) {
    if (L <= 0) return 0;
    return static_cast<int>(L / static_cast<std::int32_t>(DimensioneBlocco) +
                            (L % static_cast<std::int32_t>(DimensioneBlocco) != 0 ? 1 : 0));
}

std::string VersioneEsadecimale(std::uint32_t V) {
    return EsadecimaleMaiuscolo(V);
}

} // namespace protocollo_b

namespace {

using namespace protocollo_b;
using Bytes = std::vector<std::uint8_t>;

const Bytes InizioBlocco = {0x02, 0x00, 0xFF};
const Bytes FineBlocco = {0x00, 0xFF};
const Bytes Pronto = {0x08, 0x20, 0x08};
const Bytes ConfermaDecoder = {0x10, 0x08, 0x20, 0x08};

bool IniziaCon(const Bytes& dati, const Bytes& prefisso) {
    return dati.size() >= prefisso.size() && std::equal(prefisso.begin(), prefisso.end(), dati.begin());
}

class Trasferimento {
public:
    Trasferimento(CollegamentoTol& link, const std::string& file, std::int16_t tipo)
        : link_(link), file_(file), k_(tipo == LISTA_RECQB8 ? 5 : 4) {}

    bool Invia();
    bool Ricevi();

private:
    bool Fallisce() {
        link_.ErroreComunicazioneDecoder();
        return false;
    }
    bool Invia(const Bytes& unita) { return link_.InviaDatiDecoder(unita); }
    bool InviaByte(std::uint8_t b) { return Invia(Bytes{b}); }
    // Waits for n bytes; true when they came and no stop was asked.
    bool Attendi(Bytes& buffer, std::size_t n) {
        buffer.assign(n, 0);
        return link_.AttendiMessaggio(buffer) && !link_.boolFerma;
    }
    bool InviaAck() {
        link_.LogInviato("ACK (0x10)");
        return InviaByte(0x10);
    }
    // Reads all k_ bytes but compares the first four; the fifth byte of a REC-QB8 answer is taken
    // off the line here so that it is not read as the start of the next answer.
    bool AttendiConferma() {
        Bytes risposta;
        return Attendi(risposta, k_) && IniziaCon(risposta, ConfermaDecoder);
    }
    bool Richiedi();
    bool AttendiRichiesta();
    bool InviaBlocchi(const Bytes& file, int n);
    bool RiceviBlocchi(Bytes& lista, int n);
    void Scarica();

    CollegamentoTol& link_;
    const std::string& file_;
    std::size_t k_;
};

// The request goes out once per read attempt until the decoder answers with a byte.
bool Trasferimento::Richiedi() {
    Bytes risposta(1, 0);
    bool letto = false;
    RitentaEntroLimiti(link_, [&] {
        letto = InviaByte(0x01) && link_.RiceviDatiDecoder(risposta);
        return letto || risposta[0] == 0x08;
    });
    // Any byte read ends the tries, but only 0x08 lets the transfer go on; a stop pressed
    // meanwhile refuses even a good answer.
    return risposta[0] == 0x08 && letto && !link_.boolFerma;
}

bool Trasferimento::RiceviBlocchi(Bytes& lista, int n) {
    Bytes unita;
    for (int i = 1; i <= n; ++i) {
        // The acknowledgement sent here asks for block i and confirms what came before it: the
        // header for the first block, the previous block for the others. Ricevi confirms the last
        // one.
        if (!InviaAck() || !Attendi(unita, InizioBlocco.size()) || unita != InizioBlocco) return false;
        link_.LogRicevuto("0x0200FF");
        if (!Attendi(unita, DimensioneBlocco)) return false;
        lista.insert(lista.end(), unita.begin(), unita.end());
        link_.Progresso(i, n);
        if (!Attendi(unita, FineBlocco.size()) || unita != FineBlocco) return false;
        link_.LogRicevuto("0x00FF");
    }
    return true;
}

bool Trasferimento::Ricevi() {
    link_.AggiornaMonitor(TestoLabel(189));
    if (!Richiedi()) return Fallisce();
    link_.LogRicevuto("0x08");
    link_.SvuotaUscita();

    Bytes header;
    if (!InviaAck() || !Attendi(header, DimensioneHeader)) return Fallisce();
    link_.AggiornaMonitor(TestoLabel(187));
    link_.SvuotaUscita();
    const LettoreByte r(header);
    // A length field of 0x80000000 or more turns negative here and is refused below.
    const std::int32_t L = static_cast<std::int32_t>(r.U32BEAt(12));
    const std::uint32_t V = r.U32BEAt(20);
    const int n = NumeroBlocchi(L);
    link_.AggiornaMonitor("\t" + TestoLabel(13) + ": " + VersioneEsadecimale(V));
    link_.AggiornaMonitor("\t" + TestoLabel(185) + ": " + std::to_string(n));
    link_.AggiornaMonitor("\t" + TestoLabel(186) + ": " + std::to_string(L));
    // A negative or huge length would size the list from garbage: the transfer fails instead.
    if (L < 0 || L > MaxLunghezza) return Fallisce();
    link_.AggiornaMonitor(TestoLabel(191));
    link_.Finestra().MostraPacchetti("0/" + std::to_string(n));

    Bytes lista = header;
    lista.reserve(DimensioneHeader + DimensioneBlocco * static_cast<std::size_t>(n));
    if (!RiceviBlocchi(lista, n)) return Fallisce();

    Bytes fine;
    if (!InviaAck() || !Attendi(fine, 1) || fine[0] != 0x03) return Fallisce();
    InviaByte(0x17);
    link_.SvuotaUscita();

    // The last block arrives at full size, so its filling is cut off: with L = 2500, three blocks
    // bring 3072 bytes and the file keeps 64 + 2500, dropping 572.
    lista.resize(DimensioneHeader + static_cast<std::size_t>(L));
    try {
        ScriviFileAtomico(file_, lista);
    } catch (const std::exception&) {
        return Fallisce();
    }
    link_.FineRiuscita();
    return true;
}

// Nothing is sent until the decoder's request; whatever comes before it is passed over.
bool Trasferimento::AttendiRichiesta() {
    Bytes byte(1, 0);
    return RitentaEntroLimiti(link_, [&] { return link_.RiceviDatiDecoder(byte) && byte[0] == 0x01; }) &&
           !link_.boolFerma;
}

bool Trasferimento::InviaBlocchi(const Bytes& file, int n) {
    Bytes dati(DimensioneBlocco);
    for (int i = 1; i <= n; ++i) {
        // Block 3 starts at 64 + 2 * 1024 = 2112; in a file of 2564 bytes it takes the last 452
        // and the other 572 stay zero, because dati is cleared for each block.
        const std::size_t inizio = DimensioneHeader + static_cast<std::size_t>(i - 1) * DimensioneBlocco;
        std::fill(dati.begin(), dati.end(), 0);
        // Past the end of the file the unsigned subtraction below would wrap, so such a block goes
        // out as zeros.
        if (inizio < file.size())
            std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(inizio),
                        std::min(DimensioneBlocco, file.size() - inizio), dati.begin());
        if (!Invia(InizioBlocco) || !Invia(dati) || !Invia(FineBlocco) || !AttendiConferma()) return false;
        link_.Progresso(i, n);
    }
    return true;
}

// What the decoder still sends after its last acknowledgement is read and dropped, until it falls silent.
void Trasferimento::Scarica() {
    Bytes byte(1, 0);
    // The test is inverted: a read that brings a byte asks for another, and the first that brings
    // none ends the loop. The link's bounds end it too if the decoder keeps sending.
    RitentaEntroLimiti(link_, [&] { return !link_.RiceviDatiDecoder(byte); });
}

bool Trasferimento::Invia() {
    link_.AggiornaMonitor(TestoLabel(190));
    if (!AttendiRichiesta()) return Fallisce();
    link_.LogRicevuto("0x01");

    Bytes risposta;
    // The request byte has already been read, so one byte less than a full answer is awaited.
    if (!Attendi(risposta, k_ - 1) || !IniziaCon(risposta, Pronto)) return Fallisce();
    link_.LogRicevuto("0x082008");
    link_.LogInviato("0x08");
    if (!InviaByte(0x08)) return Fallisce();

    Bytes file;
    try {
        file = LeggiFileIntero(file_);
    } catch (const std::exception&) {
        return Fallisce();
    }
    // Needed before the header is sliced off and its length field read at offset 12.
    if (file.size() < DimensioneHeader) return Fallisce();
    link_.AggiornaMonitor(TestoLabel(188));
    if (!Invia(Bytes(file.begin(), file.begin() + DimensioneHeader)) || !AttendiConferma()) return Fallisce();
    link_.LogRicevuto("ACK (0x10)");

    // The header's length, not the file's size, sets how many blocks go out.
    const std::int32_t L = static_cast<std::int32_t>(LettoreByte(file).U32BEAt(12));
    if (L < 0 || L > MaxLunghezza) return Fallisce();
    const int n = NumeroBlocchi(L);
    link_.AggiornaMonitor(TestoLabel(192));
    if (!InviaBlocchi(file, n)) return Fallisce();

    if (!InviaByte(0x03) || !AttendiConferma()) return Fallisce();
    link_.LogRicevuto("ACK (0x10)");
    Scarica();

    MostraMessaggio(TestoMsg(41), TipoMessaggio::Informazione);
    link_.FineRiuscita();
    return true;
}

} // namespace

bool TrasferisciListaDL9200_RECT7(CollegamentoTol& link, const std::string& NomeFileTmpDecoder,
                                  std::int16_t TipoLista) {
    if (!link.Apertura()) return false;
    Trasferimento t(link, NomeFileTmpDecoder, TipoLista);
    return link.Ricezione() ? t.Ricevi() : t.Invia();
}
