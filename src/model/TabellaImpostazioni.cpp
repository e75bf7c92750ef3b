#include "model/TabellaImpostazioni.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/ServiziVista.h"
#include "model/ValoriImpostazioni.h"
#include "platform/desktop/ArchivioSegreti.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/http/IndirizzoProxy.h"

namespace {

const char* const Finestra = "Finestra";
const char* const SezFile = "File";
const char* const Opzioni = "Opzioni";

using Righe = std::vector<VoceImpostazione>;

// ---- Readers of the keys that do more than take a value ----

// The largest number a frame's size is stored as: X11's coordinates end there. Whether a window manager could have
// drawn the frame depends on the scale of the screen the window is shown on, which only the window knows.
constexpr int CorniceMassima = 32767;

// A frame's size as stored: a number of pixels, or -1 (not known). Only what the program writes is read, a whole
// number in plain digits: any other text, which a number's reading would take for 0 or for the digits it starts with,
// is a frame the program never wrote, and placing the window on it would move it where the user never had it.
int MisuraCornice(const std::string& testo) {
    if (testo.empty() || testo.size() > 5 || testo.find_first_not_of("0123456789") != std::string::npos) return -1;
    const int n = std::stoi(testo);
    return n <= CorniceMassima ? n : -1;
}

// The sides of the frame stored with the placement, which the window takes with it: each key and its setting.
struct LatoCornice {
    const char* chiave;
    std::int32_t* valore;
};
const std::array<LatoCornice, 4> LatiCornice{{{"LarghezzaCornice", &LarghezzaCornice},
                                              {"AltezzaCornice", &AltezzaCornice},
                                              {"SinistraCornice", &SinistraCornice},
                                              {"SopraCornice", &SopraCornice}}};

// The placement of the normal window: a missing corner centres the window's current size on the screen's free room, a
// missing or zero size keeps the current one.
void LeggiPosizione(const FileIni& ini) {
    auto& vista = ServiziVista();
    auto g = vista.Geometria();
    PassoImpostazioni([&] {
        auto t = ini.Leggi(Finestra, "Top");
        g.top = t.empty()
                    ? g.topSchermo +
                          static_cast<double>(static_cast<long long>(ArrotondaPari(g.altezzaSchermo - g.height)) / 2)
                    : NumeroImpostazione(t);
    });
    PassoImpostazioni([&] {
        auto t = ini.Leggi(Finestra, "Left");
        g.left = t.empty()
                     ? g.leftSchermo +
                           static_cast<double>(static_cast<long long>(ArrotondaPari(g.larghezzaSchermo - g.width)) / 2)
                     : NumeroImpostazione(t);
    });
    PassoImpostazioni([&] {
        double w = NumeroImpostazione(ini.Leggi(Finestra, "Width"));
        if (w != 0) g.width = w;
    });
    PassoImpostazioni([&] {
        double h = NumeroInteroImpostazione<std::int32_t>(ini.Leggi(Finestra, "Height"));
        if (h != 0) g.height = h;
    });
    for (const LatoCornice& lato : LatiCornice)
        PassoImpostazioni([&] { *lato.valore = MisuraCornice(ini.Leggi(Finestra, lato.chiave)); });
    Top = g.top;
    Left = g.left;
    Width = g.width;
    Height = static_cast<std::int32_t>(g.height);
    vista.ImpostaGeometria(g);
}

void LeggiMassimizzata(const FileIni& ini) {
    PassoImpostazioni([&] {
        Maximized = NumeroImpostazione(ini.Leggi(Finestra, "Maximized")) != 0;
        if (Maximized)
            ServiziVista().MassimizzaFinestra();
        else
            ScriviINI(Finestra, "Maximized", "0", FileINI);
    });
}

void LeggiLingua(const FileIni& ini) {
    PassoImpostazioni([&] {
        // Only a file name: the language files live in the Lang folder of the program folder.
        std::string lingua = NomeFileDaPercorso(ini.Leggi(Opzioni, "Lingua"));
        if (lingua.empty()) lingua = "Italiano.ini";
        FileLingua = ConSeparatore(CartellaProgramma()) + "Lang/" + lingua;
        CaricaLingua();
    });
}

// The password goes to the desktop's secret store, never into the file. Without a store that keeps it, a
// password still in the file from before stays there as it was, and one typed in this session lasts for the
// session.
void ScriviProxyPassword(FileIni& ini) {
    auto& archivio = ArchivioSegreti();
    if (ProxyPassword.empty()) {
        archivio.Cancella(NomeSegretoProxy);
        ini.Cancella(Opzioni, "ProxyPassword");
    } else if (archivio.Salva(NomeSegretoProxy, ProxyPassword)) {
        ini.Cancella(Opzioni, "ProxyPassword");
    }
}

void LeggiProxyPassword(const FileIni& ini) {
    auto& archivio = ArchivioSegreti();
    // A password left in the clear by an older version is moved into the secret store and removed from the file.
    std::string vecchia = ini.Leggi(Opzioni, "ProxyPassword");
    if (ini.HaChiave(Opzioni, "ProxyPassword")) {
        // Removed from the file only once the desktop's store really holds it: a store that lives in memory
        // alone would lose it at exit.
        if (vecchia.empty() || archivio.Salva(NomeSegretoProxy, vecchia))
            CancellaINI(Opzioni, "ProxyPassword", FileINI);
    }
    if (!vecchia.empty()) {
        ProxyPassword = vecchia;
        return;
    }
    ProxyPassword = archivio.Leggi(NomeSegretoProxy).value_or("");
}

// ---- Kinds of row ----

// A number of the window placement, 0 by default; the row of Top reads all four.
template <class T>
VoceImpostazione Posizione(const char* chiave, T& valore, std::function<void(const FileIni&)> leggi) {
    return {Finestra, chiave, [&valore] { valore = 0; }, std::move(leggi),
            [chiave, &valore](FileIni& ini) {
                if constexpr (std::is_integral_v<T>)
                    ini.Scrivi(Finestra, chiave, std::to_string(valore));
                else
                    ini.Scrivi(Finestra, chiave, TestoNumero(valore));
            }};
}

// A text; an empty value gives the default. forma shapes the value read.
VoceImpostazione Testo(const char* sezione, std::string chiave, std::string& valore, std::string predefinito,
                       std::string (*forma)(const std::string&) = nullptr) {
    return {sezione, chiave, [&valore, predefinito] { valore = predefinito; },
            [sezione, chiave, &valore, predefinito, forma](const FileIni& ini) {
                std::string t = ini.Leggi(sezione, chiave);
                if (forma) t = forma(t);
                valore = t.empty() ? predefinito : t;
            },
            [sezione, chiave, &valore](FileIni& ini) { ini.Scrivi(sezione, chiave, valore); }};
}

// A switch: an empty value gives the default, a false one false, anything else true.
VoceImpostazione Switch(const char* chiave, bool& valore, bool predefinito) {
    return {Opzioni, chiave, [&valore, predefinito] { valore = predefinito; },
            [chiave, &valore, predefinito](const FileIni& ini) {
                valore = SwitchConDefault(ini.Leggi(Opzioni, chiave), predefinito);
            },
            [chiave, &valore](FileIni& ini) { ini.Scrivi(Opzioni, chiave, TestoSwitch(valore)); }};
}

// A switch that only a switch value changes: anything else leaves it as it was (off by default).
VoceImpostazione SwitchLetto(const char* chiave, bool& valore) {
    return {Opzioni, chiave, [&valore] { valore = false; },
            [chiave, &valore](const FileIni& ini) { SwitchComeLetto(ini.Leggi(Opzioni, chiave), valore); },
            [chiave, &valore](FileIni& ini) { ini.Scrivi(Opzioni, chiave, TestoSwitch(valore)); }};
}

// A 16-bit number: an empty or false value gives the default, one past 16 bits leaves the setting as it was.
VoceImpostazione Numero(const char* chiave, std::int16_t& valore, std::int16_t predefinito) {
    return {Opzioni, chiave, [&valore, predefinito] { valore = predefinito; },
            [chiave, &valore, predefinito](const FileIni& ini) {
                PassoImpostazioni([&] { valore = NumeroConDefault(ini.Leggi(Opzioni, chiave), predefinito); });
            },
            [chiave, &valore](FileIni& ini) { ini.Scrivi(Opzioni, chiave, std::to_string(valore)); }};
}

// A 16-bit number read as it stands: an empty value gives 0, one past 16 bits leaves the setting as it was.
VoceImpostazione NumeroLetto(const char* chiave, std::int16_t& valore) {
    return {Opzioni, chiave, [&valore] { valore = 0; },
            [chiave, &valore](const FileIni& ini) {
                PassoImpostazioni([&] {
                    auto t = ini.Leggi(Opzioni, chiave);
                    valore = t.empty() ? std::int16_t{0} : NumeroInteroImpostazione<std::int16_t>(t);
                });
            },
            [chiave, &valore](FileIni& ini) { ini.Scrivi(Opzioni, chiave, std::to_string(valore)); }};
}

// A coordinate in whole degrees from 0 to massimo; anything outside gives 0.
VoceImpostazione Coordinata(const char* chiave, std::int16_t& valore, double massimo) {
    return {Opzioni, chiave, [&valore] { valore = 0; },
            [chiave, &valore, massimo](const FileIni& ini) {
                PassoImpostazioni([&] {
                    double v = NumeroImpostazione(ini.Leggi(Opzioni, chiave));
                    valore = static_cast<std::int16_t>(v >= 0 && v <= massimo ? v : 0);
                });
            },
            [chiave, &valore](FileIni& ini) { ini.Scrivi(Opzioni, chiave, std::to_string(valore)); }};
}

// The default list type: a number that names no list the program can open gives the default, since a new list
// takes this type.
VoceImpostazione TipoLista() {
    return {Opzioni, "TipoListaDefault", [] { TipoListaDefault = TipoListaPredefinito; },
            [](const FileIni& ini) {
                PassoImpostazioni([&] {
                    std::int16_t tipo = NumeroConDefault(ini.Leggi(Opzioni, "TipoListaDefault"), TipoListaPredefinito);
                    TipoListaDefault = TipoListaApribile(tipo) ? tipo : TipoListaPredefinito;
                });
            },
            [](FileIni& ini) { ini.Scrivi(Opzioni, "TipoListaDefault", std::to_string(TipoListaDefault)); }};
}

std::string ChiaveColore(int i) {
    std::string n = std::to_string(i);
    return "ColoreElemento" + std::string(n.size() < 2 ? 1 : 0, '0') + n;
}

// An element colour: an empty value gives the element's default colour.
VoceImpostazione Colore(int i) {
    const std::string chiave = ChiaveColore(i);
    return {Opzioni, chiave, [i] { ColoreElemento[i] = ColoriPredefiniti[i]; },
            [chiave, i](const FileIni& ini) {
                PassoImpostazioni([&] {
                    auto t = ini.Leggi(Opzioni, chiave);
                    ColoreElemento[i] = t.empty() ? ColoriPredefiniti[i] : ColoreEsadecimale(t);
                });
            },
            [chiave, i](FileIni& ini) { ini.Scrivi(Opzioni, chiave, TestoColore(ColoreElemento[i])); }};
}

std::string Minuscolo(const std::string& t) {
    return MinuscoloTesto(t);
}
std::string PrimoCarattere(const std::string& t) {
    return t.substr(0, 1);
}

Righe Costruisci() {
    Righe r;
    r.push_back(Posizione("Top", Top, LeggiPosizione));
    r.push_back(Posizione("Left", Left, nullptr));
    r.push_back(Posizione("Width", Width, nullptr));
    r.push_back(Posizione("Height", Height, nullptr));
    for (const LatoCornice& lato : LatiCornice)
        r.push_back({Finestra, lato.chiave, [lato] { *lato.valore = -1; }, nullptr,
                     [lato](FileIni& ini) {
                         if (*lato.valore >= 0) ini.Scrivi(Finestra, lato.chiave, std::to_string(*lato.valore));
                     }});
    r.push_back({Finestra, "Maximized", [] { Maximized = false; }, LeggiMassimizzata,
                 [](FileIni& ini) { ini.Scrivi(Finestra, "Maximized", Maximized ? "-1" : "0"); }});
    for (int i = 0; i < NumFileRecenti; ++i)
        r.push_back(Testo(SezFile, "FileRecente" + std::to_string(i + 1), FileRecente[i], ""));
    r.push_back({Opzioni, "Lingua", [] { FileLingua.clear(); }, LeggiLingua,
                 [](FileIni& ini) { ini.Scrivi(Opzioni, "Lingua", NomeFileDaPercorso(FileLingua)); }});
    r.push_back(TipoLista());
    r.push_back(Numero("PosizioneGradi", PosizioneGradi, 0));
    r.push_back(Switch("SDXEsportaUnPIDAudio", SDXEsportaUnPIDAudio, false));
    r.push_back(Switch("MantieniLayoutGB", MantieniLayoutGB, false));
    r.push_back(Switch("SelezionaDecoderLista", SelezionaDecoderLista, true));
    r.push_back(Switch("ControllaCanaliDoppi", ControllaCanaliDoppi, false));
    r.push_back(Testo(Opzioni, "KoSTableColor", KoSTableColor, "#d2d2d2", Minuscolo));
    r.push_back(Testo(Opzioni, "SettingsALi", SettingsALi, "SettingsALi.ini"));
    r.push_back(Numero("DecoderCom", DecoderCom, 0));
    r.push_back(Numero("PortaCom", PortaCom, 0));
    r.push_back(Testo(Opzioni, "PortaDispositivo", PortaDispositivo, ""));
    for (int i = 0; i < static_cast<int>(ColoreElemento.size()); ++i)
        r.push_back(Colore(i));
    r.push_back(NumeroLetto("TipoConnessione", TipoConnessione));
    // A user name or a password written into the proxy's address (by hand, or by an older version) is never used
    // nor written back: the address alone is read, as the settings dialog shows it and the file will keep it.
    VoceImpostazione proxy = Testo(Opzioni, "Proxy", Proxy, "", ProxySenzaCredenziali);
    proxy.scrivi = [](FileIni& ini) { ini.Scrivi(Opzioni, "Proxy", ProxySenzaCredenziali(Proxy)); };
    r.push_back(std::move(proxy));
    r.push_back(SwitchLetto("ProxyUsaAutenticazione", ProxyUsaAutenticazione));
    r.push_back(Testo(Opzioni, "ProxyUserName", ProxyUserName, ""));
    // The password lives in the secret store; a key left in the file by an older version goes.
    r.push_back({Opzioni, "ProxyPassword", [] { ProxyPassword.clear(); }, LeggiProxyPassword, ScriviProxyPassword});
    // Tenths of a degree, as the settings dialog writes them: 180.0 and 90.0 are the largest.
    r.push_back(Coordinata("Longitudine", Longitudine, 1800));
    r.push_back(Coordinata("Latitudine", Latitudine, 900));
    r.push_back(SwitchLetto("LongEstOvest", LongEstOvest));
    r.push_back(SwitchLetto("LatNordSud", LatNordSud));
    r.push_back(SwitchLetto("AggiornaCh", AggiornaCh));
    r.push_back(SwitchLetto("AggiornaTp", AggiornaTp));
    r.push_back(SwitchLetto("AggiornaSat", AggiornaSat));
    r.push_back(Testo(Opzioni, "CarattereSost", CarattereSost, "_", PrimoCarattere));
    return r;
}

} // namespace

const std::vector<VoceImpostazione>& TabellaImpostazioni() {
    static const Righe tabella = Costruisci();
    return tabella;
}
