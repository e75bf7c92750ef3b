/*
 * Builds the outgoing frames of the link and checks the body of incoming ones. The command
 * builders turn their arguments into parameter bytes and leave sync, length and checksum to Frame,
 * so the layout is kept in one place. Nothing here holds state or touches the port.
 */
#include "seriallink/FrameClarkeTech.h"

#include <numeric>

#include "platform/file/LettoreByte.h"

namespace clarketech {

std::uint8_t Checksum(std::span<const std::uint8_t> codiceEParametri) {
    const unsigned somma = std::accumulate(codiceEParametri.begin(), codiceEParametri.end(), 0u);
    return static_cast<std::uint8_t>((somma + 0x3E) & 0xFF);
}

bool VerificaChecksum(std::span<const std::uint8_t> corpo) {
    // An empty body has no last byte to compare. A body of one byte passes only as 0x3E, the
    // checksum of nothing.
    if (corpo.empty()) return false;
    return corpo.back() == Checksum(corpo.first(corpo.size() - 1));
}

Bytes Frame(std::uint8_t codice, std::span<const std::uint8_t> parametri) {
    // The 2 stands for the code and the checksum. FrameInfo has no parameters, so L is 2 and the
    // frame is A5 02 00 00 3E.
    const std::size_t L = parametri.size() + 2;
    Bytes f{Sync, static_cast<std::uint8_t>(L & 0xFF), static_cast<std::uint8_t>(L >> 8), codice};
    f.insert(f.end(), parametri.begin(), parametri.end());
    // Skips sync and the two length bytes; the parameters must already be in place.
    f.push_back(Checksum(std::span(f).subspan(3)));
    return f;
}

Bytes FrameInfo() {
    return Frame(CmdInfo);
}

Bytes FrameInizioLettura() {
    const Bytes parametri = {0x00, 0x00, 0x00, 0x82, 0x00, 0x00, 0x00, 0x00};
    return Frame(CmdInizioLettura, parametri);
}

namespace {

Bytes NumeroBlocco(int blocco) {
    return {static_cast<std::uint8_t>(blocco & 0xFF), static_cast<std::uint8_t>((blocco >> 8) & 0xFF)};
}

Bytes Lunghezza(std::uint32_t lunghezza) {
    ScrittoreByte w;
    w.U32LE(lunghezza);
    return w.Dati();
}

} // namespace

Bytes FrameLeggiBlocco(int blocco) {
    return Frame(CmdLeggiBlocco, NumeroBlocco(blocco));
}

Bytes FrameFineLettura() {
    return Frame(CmdFineLettura);
}

Bytes FrameHeader(std::span<const std::uint8_t> dodiciByteHeader) {
    // The caller must pass at least twelve bytes; further ones are ignored.
    return Frame(CmdHeader, dodiciByteHeader.first(12));
}

Bytes FrameDimensione(std::uint32_t lunghezza) {
    return Frame(CmdDimensione, Lunghezza(lunghezza));
}

Bytes FrameBlocco(int blocco, std::span<const std::uint8_t> dati) {
    Bytes parametri = NumeroBlocco(blocco);
    parametri.insert(parametri.end(), dati.begin(), dati.end());
    return Frame(CmdBlocco, parametri);
}

Bytes FrameFineInvio(std::uint32_t lunghezza) {
    Bytes parametri = {0x01, 0x00, 0x01, 0xFF, 0x00, 0x00, 0x1E, 0x82, 0x00, 0x00, 0x00, 0x00};
    const Bytes l = Lunghezza(lunghezza);
    parametri.insert(parametri.end(), l.begin(), l.end());
    return Frame(CmdFineInvio, parametri);
}

int NumeroBlocchi(std::int64_t lunghezza) {
    if (lunghezza <= 0) return 0;
    // 2048 bytes make 2 blocks; 2500 make 3, the last with 452 bytes.
    return static_cast<int>(lunghezza / DimensioneBlocco + (lunghezza % DimensioneBlocco != 0 ? 1 : 0));
}

} // namespace clarketech
