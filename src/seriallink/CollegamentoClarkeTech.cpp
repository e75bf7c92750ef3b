#include "seriallink/CollegamentoClarkeTech.h"

#include <algorithm>

#include "model/Esadecimale.h"
#include "platform/file/LettoreByte.h"
#include "seriallink/RitentaEntroLimiti.h"

using namespace clarketech;

namespace {

// The info answer: code, eight bytes of versions, checksum.
constexpr std::size_t MinimoRispostaInfo = 10;
// The least answer: its code and its checksum.
constexpr std::size_t MinimoRisposta = 2;
// Reads of the command exchange before it gives up on a part of the answer.
constexpr int TentativiLettura = 10;
// Bytes the information exchange passes over while it looks for the sync byte: more than the receiver's whole
// output queue, so that a line full of noise ends the exchange instead of holding it.
constexpr int MaxByteAvantiSync = 4096;

} // namespace

std::string TestoVersione(std::uint8_t alto, std::uint8_t basso) {
    return EsadecimaleMaiuscolo(alto) + "." + EsadecimaleMaiuscolo(basso);
}

CollegamentoClarkeTech::CollegamentoClarkeTech(IPortaSeriale& porta, IPompaEventi& pompa, TempiClarkeTech tempi)
    : porta_(porta), pompa_(&pompa), tempi_(tempi) {}

CollegamentoClarkeTech::~CollegamentoClarkeTech() {
    ChiudiPortaCOMM();
}

bool CollegamentoClarkeTech::ApriPortaCOMM(const std::string& dispositivo) {
    portaPersa_ = false;
    return porta_.Apri(dispositivo);
}

bool CollegamentoClarkeTech::ChiudiPortaCOMM() {
    return porta_.Chiudi();
}

bool CollegamentoClarkeTech::Scrivi(const Bytes& frame) {
    const EsitoScrittura esito = porta_.Scrivi(frame, tempi_.scrittura);
    if (esito == EsitoScrittura::PortaPersa) portaPersa_ = true;
    return esito == EsitoScrittura::Scritto;
}

std::size_t CollegamentoClarkeTech::LeggiArrivati(Bytes& buffer, std::size_t n) {
    buffer.assign(n, 0);
    const EsitoLetturaPorta esito = porta_.LeggiArrivati(buffer);
    if (esito.portaPersa) portaPersa_ = true;
    return esito.letti;
}

// Byte after byte until the sync byte; a byte that has not come ends the search.
bool CollegamentoClarkeTech::CercaSync(int tentativiMassimi) {
    Bytes byte;
    bool arrivato = true;
    return RitentaAlPiu(
        tentativiMassimi,
        [&] {
            arrivato = LeggiArrivati(byte, 1) == 1;
            return arrivato && byte[0] == Sync;
        },
        [&] { return arrivato; });
}

// A length whose second byte has not come yet counts with its first byte alone.
std::size_t CollegamentoClarkeTech::LeggiLunghezza(int tentativi) {
    Bytes campo;
    std::size_t lunghezza = 0;
    RitentaAlPiu(tentativi, [&] {
        const std::size_t letti = LeggiArrivati(campo, 2);
        if (letti == 2) lunghezza = LettoreByte(campo).U16LEAt(0);
        if (letti == 1) lunghezza = campo[0];
        return letti > 0;
    });
    return lunghezza;
}

CollegamentoClarkeTech::EsitoInfo CollegamentoClarkeTech::ScambioInfo() {
    if (!PortaAperta()) return EsitoInfo::NessunaPorta;
    BufferRicezione_.clear();
    if (!Scrivi(FrameInfo())) return EsitoInfo::ScritturaFallita;
    SvuotaPorta();
    Attendi(tempi_.attesaInfo);
    if (!CercaSync(MaxByteAvantiSync)) return EsitoInfo::NessunSync;
    const std::size_t L = LeggiLunghezza(1);
    // An answer too short to hold the versions is no receiver's answer.
    if (L < MinimoRispostaInfo) return EsitoInfo::RispostaErrata;
    if (LeggiArrivati(BufferRicezione_, L) != L) return EsitoInfo::RispostaErrata;
    if (BufferRicezione_[0] != RispInfo || !VerificaChecksum(BufferRicezione_)) return EsitoInfo::RispostaErrata;
    return EsitoInfo::Riuscito;
}

bool CollegamentoClarkeTech::TrovaDecoder() {
    return ScambioInfo() == EsitoInfo::Riuscito;
}

RisultatoInfo CollegamentoClarkeTech::PrendiInfoDecoder() {
    RisultatoInfo r;
    switch (ScambioInfo()) {
    case EsitoInfo::ScritturaFallita:
        r.etichette = RisultatoInfo::Etichette::Lascia;
        return r;
    case EsitoInfo::NessunSync:
        SvuotaPorta();
        return r;
    case EsitoInfo::NessunaPorta:
    case EsitoInfo::RispostaErrata:
        return r;
    case EsitoInfo::Riuscito:
        break;
    }
    const Bytes& b = BufferRicezione_;
    r.riuscito = true;
    r.etichette = RisultatoInfo::Etichette::Mostra;
    for (std::size_t i = 0; i < 4; ++i)
        r.testi[i] = TestoVersione(b[1 + 2 * i], b[2 + 2 * i]);
    return r;
}

bool CollegamentoClarkeTech::InviaComando(const Bytes& frame) {
    BufferRicezione_.clear();
    if (!Scrivi(frame)) return false;
    SvuotaPorta();
    Attendi(tempi_.attesaComando);
    if (!CercaSync(TentativiLettura)) return false;
    const std::size_t L = LeggiLunghezza(TentativiLettura);
    if (L < MinimoRisposta) return false;
    // Each read takes the whole answer afresh: an answer that has not wholly arrived is not pieced together.
    if (!RitentaAlPiu(TentativiLettura, [&] { return LeggiArrivati(BufferRicezione_, L) == L; })) return false;
    return VerificaChecksum(BufferRicezione_);
}

bool CollegamentoClarkeTech::Risposta(std::uint8_t codice, std::size_t minimo) const {
    return BufferRicezione_.size() >= std::max(minimo, MinimoRisposta) && BufferRicezione_[0] == codice;
}
