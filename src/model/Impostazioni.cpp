#include "model/Impostazioni.h"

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

double Top = 0;
double Left = 0;
double Width = 0;
std::int32_t Height = 0;
bool Maximized = false;
std::array<std::string, NumFileRecenti> FileRecente;
std::string FileLingua;
std::string FileINI;
std::int16_t TipoListaDefault = 18;
std::int16_t PosizioneGradi = 0;
bool SDXEsportaUnPIDAudio = false;
bool MantieniLayoutGB = false;
bool SelezionaDecoderLista = true;
bool ControllaCanaliDoppi = false;
std::string KoSTableColor = "#d2d2d2";
std::string CarattereSost = "_";
std::string SettingsALi = "SettingsALi.ini";
std::int16_t TipoConnessione = 0;
std::string Proxy;
bool ProxyUsaAutenticazione = false;
std::string ProxyUserName;
std::string ProxyPassword;
std::int16_t Longitudine = 0;
std::int16_t Latitudine = 0;
bool LongEstOvest = false;
bool LatNordSud = false;
bool AggiornaCh = false;
bool AggiornaTp = false;
bool AggiornaSat = false;
std::int16_t DecoderCom = 0;
std::int16_t PortaCom = 0;
std::array<std::int32_t, 16> ColoriPredefiniti = ColoriDiFabbrica;
std::array<std::int32_t, 16> ColoreElemento = ColoriDiFabbrica;

void ImpostaColoriPredefiniti() {
    ColoriPredefiniti = ColoriDiFabbrica;
    ColoreElemento = ColoriPredefiniti;
}

void ReimpostaImpostazioni() {
    Top = Left = Width = 0;
    Height = 0;
    Maximized = false;
    FileRecente = {};
    FileLingua.clear();
    FileINI.clear();
    TipoListaDefault = 18;
    PosizioneGradi = 0;
    SDXEsportaUnPIDAudio = false;
    MantieniLayoutGB = false;
    SelezionaDecoderLista = true;
    ControllaCanaliDoppi = false;
    KoSTableColor = "#d2d2d2";
    CarattereSost = '_';
    SettingsALi = "SettingsALi.ini";
    TipoConnessione = 0;
    Proxy.clear();
    ProxyUsaAutenticazione = false;
    ProxyUserName.clear();
    ProxyPassword.clear();
    Longitudine = Latitudine = 0;
    LongEstOvest = LatNordSud = false;
    AggiornaCh = AggiornaTp = AggiornaSat = false;
    DecoderCom = PortaCom = 0;
    ImpostaColoriPredefiniti();
}
