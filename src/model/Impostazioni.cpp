#include "model/Impostazioni.h"

#include "model/CatalogoTipi.h"
#include "model/TabellaImpostazioni.h"
#include "platform/programma/StatoProgramma.h"

namespace {

constexpr std::int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

constexpr std::array<std::int32_t, 16> ColoriDiFabbrica = {
    Rgb(0, 0, 0),   Rgb(255, 0, 0),   Rgb(0, 128, 255), Rgb(0, 0, 255), Rgb(255, 128, 255), Rgb(128, 0, 255),
    Rgb(255, 0, 0), Rgb(255, 0, 255), Rgb(0, 0, 0),     Rgb(255, 0, 0), Rgb(255, 128, 255), Rgb(128, 0, 255),
    Rgb(0, 0, 0),   Rgb(255, 0, 0),   Rgb(0, 0, 0),     Rgb(255, 0, 0),
};

} // namespace

// The defaults are those of the table, put in place below when the program starts.
double Top;
double Left;
double Width;
std::int32_t Height;
bool Maximized;
std::int32_t LarghezzaCornice = -1;
std::int32_t AltezzaCornice = -1;
std::int32_t SinistraCornice = -1;
std::int32_t SopraCornice = -1;
std::array<std::string, NumFileRecenti> FileRecente;
std::string FileLingua;
std::string FileINI;
std::int16_t TipoListaDefault;
std::int16_t PosizioneGradi;
bool SDXEsportaUnPIDAudio;
bool MantieniLayoutGB;
bool SelezionaDecoderLista;
bool ControllaCanaliDoppi;
std::string KoSTableColor;
std::string CarattereSost;
std::string SettingsALi;
std::int16_t TipoConnessione;
std::string Proxy;
bool ProxyUsaAutenticazione;
std::string ProxyUserName;
std::string ProxyPassword;
std::int16_t Longitudine;
std::int16_t Latitudine;
bool LongEstOvest;
bool LatNordSud;
bool AggiornaCh;
bool AggiornaTp;
bool AggiornaSat;
std::int16_t DecoderCom;
std::int16_t PortaCom;
std::string PortaDispositivo;
std::array<std::int32_t, 16> ColoriPredefiniti = ColoriDiFabbrica;
std::array<std::int32_t, 16> ColoreElemento = ColoriDiFabbrica;

void ImpostaColoriPredefiniti() {
    ColoriPredefiniti = ColoriDiFabbrica;
    ColoreElemento = ColoriPredefiniti;
}

void ReimpostaImpostazioni() {
    FileINI.clear();
    ColoriPredefiniti = ColoriDiFabbrica;
    for (const auto& voce : TabellaImpostazioni())
        voce.predefinito();
}

// The list types come from the table of formats, which fills the model's catalogue at start-up.
bool TipoListaApribile(std::int16_t tipo) {
    return TipoListaNotoDi(tipo) != nullptr;
}

namespace {

// After the definitions above, so that the texts exist when their defaults are put in.
[[maybe_unused]] const bool predefinitiAllAvvio = (ReimpostaImpostazioni(), true);
const AzzeramentoStato azzeraImpostazioni(ReimpostaImpostazioni);

} // namespace
