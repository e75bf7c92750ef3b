// The settings of the program: one global per setting, named as its key in the settings file. Read once when the
// main window loads (CaricaImpostazioni) and written once when it unloads (SalvaImpostazioni); in between only
// the settings dialog and the recent-file services change them. Their keys, defaults, reading and writing are
// the rows of TabellaImpostazioni.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Record.h"

// Window placement, in the units the window reports.
extern double Top;
extern double Left;
extern double Width;
extern std::int32_t Height;
extern bool Maximized;
// The frame the window manager drew around the normal window when its placement was last written, its borders and
// title bar added up across and down; -1 when not known. A window manager that does not tell the frame before the
// window is shown then finds the stored placement as it fitted.
extern std::int32_t LarghezzaCornice;
extern std::int32_t AltezzaCornice;
// Where the window's own area lay within that frame: the left border's width and the title bar's height, its border
// included; -1 when not known. A window shown maximised is placed by them while the window manager is too busy to
// tell its frame.
extern std::int32_t SinistraCornice;
extern std::int32_t SopraCornice;

// Recent files, entry 0 the most recent; an empty text marks an entry not in use.
constexpr int NumFileRecenti = 4;
extern std::array<std::string, NumFileRecenti> FileRecente;

// Full paths of the language file and of the settings file.
extern std::string FileLingua;
extern std::string FileINI;

// The list type a new list takes.
extern std::int16_t TipoListaDefault;
// Its value until the settings name another.
constexpr std::int16_t TipoListaPredefinito = LISTA_RECT7;
// Whether tipo is a list type the program can open, and so one a new list may take.
bool TipoListaApribile(std::int16_t tipo);

extern std::int16_t PosizioneGradi;
extern bool SDXEsportaUnPIDAudio;
extern bool MantieniLayoutGB;
extern bool SelezionaDecoderLista;
extern bool ControllaCanaliDoppi;
extern std::string KoSTableColor;
// The one character that stands in for characters a target format cannot hold.
extern std::string CarattereSost;
extern std::string SettingsALi;
extern std::int16_t TipoConnessione;
extern std::string Proxy;
extern bool ProxyUsaAutenticazione;
extern std::string ProxyUserName;
// Kept in memory and in the desktop's secret store, never in the settings file.
extern std::string ProxyPassword;
extern std::int16_t Longitudine;
extern std::int16_t Latitudine;
extern bool LongEstOvest;
extern bool LatNordSud;
extern bool AggiornaCh;
extern bool AggiornaTp;
extern bool AggiornaSat;
extern std::int16_t DecoderCom;
extern std::int16_t PortaCom;
// The device of the port last used, by a name that stays with it (seriallink/PortaRicordata.h); empty in a
// settings file that predates it.
extern std::string PortaDispositivo;

// Element colours (indexes ElementoColore of Record.h); a colour is red + 256 * green + 65536 * blue.
extern std::array<std::int32_t, 16> ColoriPredefiniti;
extern std::array<std::int32_t, 16> ColoreElemento;

// Puts every setting back to the value it has when the program starts, before the settings file is read (the
// program state's reset does it before every test).
void ReimpostaImpostazioni();

// Fills ColoriPredefiniti with the built-in colours and copies them into ColoreElemento.
void ImpostaColoriPredefiniti();

// Reads every setting from FileINI (set to the default settings file first when empty), places the main window
// and loads the language file. A missing, empty or malformed value leaves that setting's default.
void CaricaImpostazioni();
// Writes every setting to FileINI; the proxy password goes to the secret store, and into the file only when no
// desktop store keeps it beyond the session. A failed write is not reported.
void SalvaImpostazioni();

// Puts percorso at the top of the recent files (the empty text: none) and rebuilds the recent-file menu. Paths
// are compared exactly.
void AggiungiFileRecente(const std::string& percorso);
// Removes every entry equal to percorso and rebuilds the menu.
void TogliFileRecente(const std::string& percorso);

// The name under which the proxy password is kept in the secret store.
extern const char* const NomeSegretoProxy;
