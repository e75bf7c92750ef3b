/*
 * Drives one transfer with the receiver from opening the port to the final outcome, reporting its
 * stages to the window through an interface. Opening, search and temporary file are common to both
 * directions; then either the receiver's blocks are collected in memory and saved, or the open
 * list is written to the temporary file, read back and sent block by block. A stage begins only
 * after the previous command got its expected code. The outcome begins as a failure and is marked
 * successful only at the end, so early returns need not set it.
 */
#include "seriallink/ProtocolloClarkeTech.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "platform/file/FileBinario.h"
#include "platform/file/FileTemporaneo.h"
#include "platform/file/LettoreByte.h"
#include "platform/finestre/Messaggi.h"
#include "seriallink/PortaRicordata.h"
#include "seriallink/RitentaEntroLimiti.h"
#include "seriallink/ScritturaPerInvio.h"
#include "seriallink/TestiCollegamento.h"

using namespace clarketech;

std::int16_t TipoModelloClarkeTech(int posizione) {
    if (posizione < 0 || posizione > 3) return 0;
    return static_cast<std::int16_t>(LISTA_CLARKETECH + posizione);
}

namespace {

// Offsets of the answers' fields, counted from the answer code.
constexpr std::size_t MinimoInizioLettura = 6; // code, four length bytes, checksum
// Also the overhead of a block answer: RiceviBlocchi subtracts it from the answer's size to get
// the number of data bytes.
constexpr std::size_t MinimoBlocco = 4;        // code, two block-number bytes, checksum
// A command of the list transfer whose exchange fails is sent again this many times at most.
constexpr int TentativiComando = 10;
// The NDF header's twelve bytes after its magic.
constexpr std::size_t InizioHeaderNDF = 4;
constexpr std::size_t DimensioneHeaderNDF = 16;

void Avvisa(int messaggio) {
    AvvisaMessaggio(TestoMsg(messaggio), TipoMessaggio::Critico);
}

// One object serves one transfer. It owns the temporary file, which disappears when file_ is reset
// unless Trattieni has kept it, and borrows link, window and request, which must outlive it.
class Trasferimento {
public:
    Trasferimento(CollegamentoClarkeTech& link, IFinestraClarkeTech& finestra, const RichiestaClarkeTech& richiesta)
        : l_(link), f_(finestra), r_(richiesta) {}

    EsitoClarkeTech Esegui();

private:
    bool ApriPorta();
    bool Cerca();
    void Ricevi();
    void Invia();
    // An ending without success after the receiver was found: the message (none for -1), the line check on again,
    // the temporary file gone, the controls back.
    void Fine(int messaggio) {
        if (messaggio >= 0) Avvisa(messaggio);
        f_.Timer(true);
        file_.reset();
        f_.ControlliFine();
    }
    bool CreaFile();
    // Exchanges a command until it succeeds or ten exchanges failed (Stop ends the tries); true when the last one
    // succeeded with the expected answer.
    bool ScambioLimitato(const Bytes& frame, std::uint8_t codice, bool& riuscito);
    bool RiceviBlocchi(std::int64_t lunghezza, Bytes& dati);
    // What runs between two tries of a stage: nothing, or the receiver's time to recover.
    enum class Pausa { Nessuna, Ritento };
    void AttendiPausa(Pausa pausa) {
        if (pausa == Pausa::Ritento) l_.Attendi(l_.Tempi().attesaRitento);
    }
    // A command exchanged until the answer has the code (and at least minimo bytes), within the link's bounds.
    bool Scambio(const Bytes& frame, std::uint8_t codice, Pausa pausa, std::size_t minimo = 2) {
        return RitentaEntroLimiti(
            l_, [&] { return l_.InviaComando(frame) && l_.Risposta(codice, minimo); }, [&] { AttendiPausa(pausa); });
    }
    // The information exchange until it succeeds, within the link's bounds; each answer goes to the info labels.
    RisultatoInfo InfoDecoder(Pausa pausa) {
        RisultatoInfo info;
        RitentaEntroLimiti(
            l_,
            [&] {
                info = l_.PrendiInfoDecoder();
                f_.ApplicaInfo(info);
                return info.riuscito;
            },
            [&] { AttendiPausa(pausa); });
        return info;
    }

    CollegamentoClarkeTech& l_;
    IFinestraClarkeTech& f_;
    const RichiestaClarkeTech& r_;
    EsitoClarkeTech esito_;
    std::unique_ptr<FileTemporaneo> file_;
};

// A port already open only has the line check paused and pausaPortaAperta to wait; a port opened
// here also has the state text, the info labels and the window's controls set.
bool Trasferimento::ApriPorta() {
    if (l_.PortaAperta()) {
        f_.Timer(false);
        l_.Attendi(l_.Tempi().pausaPortaAperta);
        return true;
    }
    if (!l_.ApriPortaCOMM(r_.dispositivo)) {
        Beep();
        MostraMessaggio(TestoPortaNonAperta(r_.numeroPorta, r_.dispositivo), TipoMessaggio::Critico);
        return false;
    }
    f_.MostraStato(165);
    f_.ApplicaInfo({});
    f_.PortaAperta();
    return true;
}

// Reports its own failures, so Esegui just returns. The tries end with success, Stop or the link's
// bounds, and a Stop counts even if the receiver was found in the same try.
bool Trasferimento::Cerca() {
    const bool trovato = RitentaEntroLimiti(
        l_, [this] { return l_.TrovaDecoder(); }, [this] { l_.Pompa().Elabora(); });
    if (l_.boolFerma || !trovato) {
        Avvisa(40);
        f_.ControlliFine();
        return false;
    }
    f_.ImmaginePorta(true);
    const RisultatoInfo info = l_.PrendiInfoDecoder();
    f_.ApplicaInfo(info);
    if (!info.riuscito) {
        f_.ApplicaInfo({});
        Fine(40);
        return false;
    }
    return true;
}

bool Trasferimento::CreaFile() {
    try {
        file_ = std::make_unique<FileTemporaneo>("TempNDF", ".ndf", r_.cartellaTemporanea);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

EsitoClarkeTech Trasferimento::Esegui() {
    // Sending needs a list to send.
    if (!r_.ricezione && !Lista().ListaAperta) return esito_;
    // A stop left from an earlier transfer would end this one at its first check.
    l_.boolFerma = false;
    if (!ApriPorta()) return esito_;
    if (!r_.ricezione && r_.posizioneModello >= 0) DecoderCom = static_cast<std::int16_t>(r_.posizioneModello);
    RicordaPorta(r_.posizionePorta, r_.dispositivo);
    f_.ControlliTrasferimento();
    if (!Cerca()) return esito_;
    f_.MostraProgresso(0);
    if (!CreaFile()) {
        Fine(r_.ricezione ? 38 : 39);
        return esito_;
    }
    if (r_.ricezione)
        Ricevi();
    else
        Invia();
    return esito_;
}

// On false the ending has already run through Fine, so the caller must return without calling it
// again.
bool Trasferimento::RiceviBlocchi(std::int64_t lunghezza, Bytes& dati) {
    const int n = NumeroBlocchi(lunghezza);
    for (int blocco = 0; blocco < n; ++blocco) {
        const bool preso = RitentaEntroLimiti(
            l_,
            [&] {
                // The answer repeats the block number, low byte first: for block 300 (0x012C) it
                // must hold 0x2C, then 0x01. An answer for another block fails the try, the port
                // is emptied and the same block is asked for again.
                return l_.InviaComando(FrameLeggiBlocco(blocco)) && l_.Risposta(RispLeggiBlocco, MinimoBlocco) &&
                       l_.BufferRicezione()[1] == (blocco & 0xFF) && l_.BufferRicezione()[2] == ((blocco >> 8) & 0xFF);
            },
            [this] { l_.SvuotaPorta(); });
        if (l_.boolFerma) {
            Fine(-1);
            return false;
        }
        if (!preso) {
            Fine(38);
            return false;
        }
        l_.SvuotaPorta();
        const Bytes& b = l_.BufferRicezione();
        // More data than the receiver announced is no list of that length.
        const std::size_t quanti = b.size() - MinimoBlocco;
        if (static_cast<std::int64_t>(dati.size() + quanti) > lunghezza) {
            Fine(38);
            return false;
        }
        // Three leading bytes and the checksum are left out: an answer of 1028 bytes adds 1024.
        dati.insert(dati.end(), b.begin() + 3, b.end() - 1);
        f_.MostraProgresso(
            static_cast<int>(std::min<std::int64_t>(100, static_cast<std::int64_t>(dati.size()) * 100 / lunghezza)));
    }
    return true;
}

void Trasferimento::Ricevi() {
    f_.MostraStato(167);
    if (!Scambio(FrameInizioLettura(), RispInizioLettura, Pausa::Ritento, MinimoInizioLettura)) return Fine(40);
    l_.SvuotaPorta();
    // The length follows the code, low byte first: 00 08 00 00 means 2048. Going through 32 signed
    // bits makes 0x80000000 and above negative, which the next line refuses.
    const std::int64_t lunghezza = static_cast<std::int32_t>(LettoreByte(l_.BufferRicezione()).U32LEAt(1));
    if (lunghezza < 0 || lunghezza > MaxLunghezza) return Fine(38);

    Bytes dati;
    if (!RiceviBlocchi(lunghezza, dati)) return;
    try {
        // The list is saved before the receiver is told that the reading is over; if a later
        // exchange fails, Fine drops the file again.
        ScriviFileAtomico(file_->Percorso(), dati);
    } catch (const std::exception&) {
        return Fine(38);
    }

    const bool ok = Scambio(FrameFineLettura(), RispFineLettura, Pausa::Ritento);
    if (l_.boolFerma || !ok) return Fine(38);
    l_.SvuotaPorta();

    const RisultatoInfo info = InfoDecoder(Pausa::Ritento);
    if (!l_.boolFerma && !info.riuscito) return Fine(38);
    if (!l_.boolFerma) {
        esito_.riuscito = true;
        // Trattieni takes the file out of the temporary object's care, so the reset below does not
        // delete it.
        esito_.fileRicevuto = file_->Trattieni();
    }
    // Stopped in this last stage the window still closes, but the list is not taken.
    file_.reset();
    esito_.chiudiFinestra = true;
}

bool Trasferimento::ScambioLimitato(const Bytes& frame, std::uint8_t codice, bool& riuscito) {
    // Only a failed InviaComando is repeated, with Stop checked before each try; an answer with
    // the wrong code is not asked for again. riuscito tells the caller which of the two went
    // wrong.
    riuscito = RitentaAlPiu(
        TentativiComando, [&] { return l_.InviaComando(frame); }, [&] { return !l_.boolFerma; });
    return riuscito && l_.Risposta(codice);
}

void Trasferimento::Invia() {
    const std::string& percorso = file_->Percorso();
    // An unset scriviLista counts as a failed write. ScriviPerInvio has already told the user of a
    // failure, hence the -1.
    if (!ScriviPerInvio(percorso, [&] {
            return r_.scriviLista && r_.scriviLista(percorso, TipoModelloClarkeTech(r_.posizioneModello));
        }))
        return Fine(-1);
    f_.MostraStato(168);
    Bytes lista;
    try {
        lista = LeggiFileIntero(percorso);
    } catch (const std::exception&) {
        return Fine(39);
    }
    // The lower bound keeps the twelve bytes taken from offset 4 inside the list.
    if (lista.size() < DimensioneHeaderNDF || static_cast<std::int64_t>(lista.size()) > MaxLunghezza) return Fine(39);
    const auto lunghezza = static_cast<std::uint32_t>(lista.size());

    bool riuscito = false;
    bool ok = ScambioLimitato(FrameHeader(std::span(lista).subspan(InizioHeaderNDF, 12)), RispHeader, riuscito);
    if (!ok || l_.boolFerma) return Fine(l_.boolFerma ? -1 : 40);
    l_.SvuotaPorta();
    if (!ScambioLimitato(FrameDimensione(lunghezza), RispDimensione, riuscito)) return Fine(l_.boolFerma ? -1 : 40);
    l_.SvuotaPorta();

    const int n = NumeroBlocchi(lunghezza);
    std::size_t inviati = 0;
    for (int blocco = 0; blocco < n; ++blocco) {
        // The last block may be short: 2500 bytes go out as 1024, 1024 and 452.
        const std::size_t quanti = std::min(DimensioneBlocco, lista.size() - inviati);
        ScambioLimitato(FrameBlocco(blocco, std::span(lista).subspan(inviati, quanti)), RispBlocco, riuscito);
        // The code is checked apart from riuscito: Stop ends without a message, while a failed
        // exchange or a wrong code without Stop gives message 39.
        const bool codice = l_.Risposta(RispBlocco);
        if (codice && l_.boolFerma) return Fine(-1);
        if (!codice || !riuscito) return Fine(l_.boolFerma ? -1 : 39);
        l_.SvuotaPorta();
        inviati += quanti;
        f_.MostraProgresso(static_cast<int>(std::min<std::uint64_t>(100, inviati * 100ull / lunghezza)));
    }

    ok = Scambio(FrameFineInvio(lunghezza), RispFineInvio, Pausa::Nessuna);
    RisultatoInfo info;
    if (ok && !l_.boolFerma) {
        l_.SvuotaPorta();
        info = InfoDecoder(Pausa::Nessuna);
    }
    // A stop in the closing exchanges gives message 39, unlike a stop during the blocks, which
    // ends silently.
    if (l_.boolFerma || !ok || !info.riuscito) return Fine(39);

    file_.reset();
    esito_.riuscito = true;
    esito_.chiudiFinestra = true;
    AvvisaMessaggio(TestoMsg(41), TipoMessaggio::Informazione);
}

} // namespace

EsitoClarkeTech ProtocolloClarkeTech(CollegamentoClarkeTech& link, IFinestraClarkeTech& finestra,
                                     const RichiestaClarkeTech& richiesta) {
    Trasferimento t(link, finestra, richiesta);
    return t.Esegui();
}
