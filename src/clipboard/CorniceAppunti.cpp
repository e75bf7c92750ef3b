#include "clipboard/CorniceAppunti.h"

#include <cstring>
#include <optional>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"

namespace {
// The count needs no more digits than a table's largest size.
constexpr std::size_t CifreConteggio = 9;
// A handle is a signed 32-bit number.
constexpr std::size_t CifreHandle = 10;
} // namespace

const char* MarcatoreAppunti(TipoAppunti tipo) {
    switch (tipo) {
    case TipoAppunti::Canali:
        return " - ChList_Clipboard Ver.";
    case TipoAppunti::Transponder:
        return " - TrList_Clipboard Ver.";
    case TipoAppunti::Satelliti:
        return " - SatList_Clipboard Ver.";
    case TipoAppunti::Preferiti:
        break;
    }
    return " - ChPreList_Clipboard Ver.";
}

std::string IntestazioneAppunti(TipoAppunti tipo, std::int32_t handle, std::size_t conteggio) {
    std::string numero = std::to_string(conteggio);
    if (numero.size() < 4) numero.insert(0, 4 - numero.size(), '0');
    return std::string(TitoloApplicazione) + MarcatoreAppunti(tipo) + "5\r\nHWND=" + std::to_string(handle) + "\r\n" +
           numero + "\r\n";
}

std::size_t LeggiCornice(LettoreAppunti& lettore, TipoAppunti tipo, std::int64_t* handle) {
    lettore.Atteso(std::string(TitoloApplicazione) + MarcatoreAppunti(tipo));
    lettore.LeggiCifreLibere(CifreConteggio);
    lettore.FineRiga();
    lettore.Atteso("HWND=");
    const bool negativo = lettore.Salta("-");
    const auto numero = static_cast<std::int64_t>(lettore.LeggiCifreLibere(CifreHandle));
    if (handle) *handle = negativo ? -numero : numero;
    lettore.FineRiga();
    auto conteggio = static_cast<std::size_t>(lettore.LeggiCifreLibere(CifreConteggio));
    lettore.FineRiga();
    return conteggio;
}

void MettiNegliAppunti(const std::string& testo1252) {
    Appunti().ImpostaTesto(Cp1252AUtf8(testo1252));
}

std::string TestoDagliAppunti() {
    auto& appunti = Appunti();
    return appunti.HaTesto() ? Utf8ACp1252(appunti.Testo()) : std::string();
}

namespace {

// The most characters the frame of a text of that kind can take: the header line with a version as wide as a
// count, the handle's line with its sign, the count's line. Every number is read up to the character after it,
// which these lengths reach with the line's end, so nothing past them changes what the frame's reading finds.
std::size_t LunghezzaCornice(TipoAppunti tipo) {
    return std::strlen(TitoloApplicazione) + std::strlen(MarcatoreAppunti(tipo)) + CifreConteggio + 2 +
           std::strlen("HWND=-") + CifreHandle + 2 + CifreConteggio + 2;
}

// The clipboard's text as Windows-1252, as far as its first bytes of UTF-8 reach. A frame is plain ASCII, one byte a
// character: a character of more bytes before the frame's end is one its reading stops at anyway.
std::string InizioDagliAppunti(std::size_t byte) {
    auto& appunti = Appunti();
    return appunti.HaTesto() ? Utf8ACp1252(appunti.Inizio(byte)) : std::string();
}

} // namespace

namespace {

std::optional<TipoAppunti> TipoDellaVista(int lista) {
    switch (lista) {
    case VIS_CANALI:
        return TipoAppunti::Canali;
    case VIS_TRANSPONDER:
        return TipoAppunti::Transponder;
    case VIS_SATELLITI:
        return TipoAppunti::Satelliti;
    case VIS_PREFERITI:
        return TipoAppunti::Preferiti;
    default:
        return std::nullopt;
    }
}

} // namespace

bool VerificaClipboard() {
    const auto tipo = TipoDellaVista(Lista().ListaCorrente);
    if (!tipo) return false;
    // Every key whose item is disabled and every change of the clipboard asks: of a copy of thousands of channels,
    // only as much as its frame can take is read.
    const std::string testo = InizioDagliAppunti(LunghezzaCornice(*tipo));
    LettoreAppunti lettore(testo);
    std::int64_t handle = 0;
    try {
        LeggiCornice(lettore, *tipo, &handle);
    } catch (const TestoAppuntiNonValido&) {
        return false;
    }
    return handle != IdIstanza();
}
