// Reading and writing the settings file, and the recent files with their menu.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Record.h"
#include "model/ServiziVista.h"
#include "platform/ArchivioSegreti.h"
#include "platform/CartellaProgramma.h"
#include "platform/ErroreRuntime.h"
#include "platform/Ini.h"

const char* const NomeSegretoProxy = "ProxyPassword";

namespace {

const char* const Finestra = "Finestra";
const char* const SezFile = "File";
const char* const Opzioni = "Opzioni";

// The number at the start of the text, rounded to the nearest whole number (halves to even).
double Numero(const std::string& t) {
    return ArrotondaPari(NumeroIniziale(t));
}

bool TipoListaApribile(int tipo) {
    for (int t :
         {LISTA_DL4700, LISTA_RECZ47, LISTA_DL9200, LISTA_RECT7, LISTA_RECQB8, LISTA_DLT6, LISTA_NDP, LISTA_RECT5})
        if (tipo == t) return true;
    return false;
}

template <class T> T NumeroIntero(const std::string& t) {
    double v = Numero(t);
    if (!(v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())) throw ErroreRuntime::Overflow();
    return static_cast<T>(v);
}

// True when the text is a switch value (a number, or True or False in any case); valore receives its reading.
bool ValoreSwitch(const std::string& testo, bool& valore) {
    std::string t = TogliBlank(testo);
    std::string m = MinuscoloTesto(t);
    if (m == "true" || m == "false") {
        valore = m == "true";
        return true;
    }
    if (t.empty()) return false;
    double n = 0;
    const char* inizio = t.c_str() + (t[0] == '+' ? 1 : 0);
    auto r = std::from_chars(inizio, t.c_str() + t.size(), n);
    if (r.ec != std::errc() || r.ptr != t.c_str() + t.size()) return false;
    valore = n != 0;
    return true;
}

bool SwitchConDefault(const std::string& t, bool predefinito) {
    if (t.empty()) return predefinito;
    bool v;
    return !(ValoreSwitch(t, v) && !v);
}

std::int16_t NumeroConDefault(const std::string& t, std::int16_t predefinito) {
    bool v;
    if (t.empty() || (ValoreSwitch(t, v) && !v)) return predefinito;
    return NumeroIntero<std::int16_t>(t);
}

void SwitchComeLetto(const std::string& t, bool& impostazione) {
    bool v;
    if (ValoreSwitch(t, v)) impostazione = v;
}

std::int32_t ColoreEsadecimale(const std::string& testo) {
    std::string t = TogliBlank(testo);
    if (t.empty() || t.size() > 8) throw ErroreRuntime::TipoNonCorrispondente();
    std::uint32_t v = 0;
    auto r = std::from_chars(t.c_str(), t.c_str() + t.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != t.c_str() + t.size()) throw ErroreRuntime::TipoNonCorrispondente();
    return static_cast<std::int32_t>(v);
}

std::string ChiaveColore(int i) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "ColoreElemento%02d", i);
    return buf;
}

std::string TestoNumero(double v) {
    char buf[64];
    // Plain decimal digits: the shortest form alone would write 100000 as "1e+05".
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string TestoSwitch(bool v) {
    return v ? "True" : "False";
}

// A step that fails leaves its setting as it was and reading goes on.
template <class F> void Passo(F f) {
    try {
        f();
    } catch (const ErroreRuntime&) {
    }
}

void LeggiFinestra(const FileIni& ini) {
    auto& vista = ServiziVista();
    auto g = vista.Geometria();
    Passo([&] {
        auto t = ini.Leggi(Finestra, "Top");
        g.top = t.empty() ? static_cast<double>(static_cast<long long>(ArrotondaPari(g.altezzaSchermo - g.height)) / 2)
                          : Numero(t);
    });
    Passo([&] {
        auto t = ini.Leggi(Finestra, "Left");
        g.left = t.empty()
                     ? static_cast<double>(static_cast<long long>(ArrotondaPari(g.larghezzaSchermo - g.width)) / 2)
                     : Numero(t);
    });
    Passo([&] {
        double w = Numero(ini.Leggi(Finestra, "Width"));
        if (w != 0) g.width = w;
    });
    Passo([&] {
        double h = NumeroIntero<std::int32_t>(ini.Leggi(Finestra, "Height"));
        if (h != 0) g.height = h;
    });
    Top = g.top;
    Left = g.left;
    Width = g.width;
    Height = static_cast<std::int32_t>(g.height);
    vista.ImpostaGeometria(g);
    Passo([&] {
        Maximized = Numero(ini.Leggi(Finestra, "Maximized")) != 0;
        if (Maximized)
            vista.MassimizzaFinestra();
        else
            ScriviINI(Finestra, "Maximized", "0", FileINI);
    });
}

void LeggiProxyPassword(const FileIni& ini) {
    auto& archivio = ArchivioSegreti();
    // A password in the clear in the file is moved into the secret store, and removed from the file only once the
    // desktop's store really holds it: a store that lives in memory alone would lose it at exit.
    std::string vecchia = ini.Leggi(Opzioni, "ProxyPassword");
    if (ini.HaChiave(Opzioni, "ProxyPassword")) {
        if (vecchia.empty() || archivio.Salva(NomeSegretoProxy, vecchia))
            CancellaINI(Opzioni, "ProxyPassword", FileINI);
    }
    if (!vecchia.empty()) {
        ProxyPassword = vecchia;
        return;
    }
    ProxyPassword = archivio.Leggi(NomeSegretoProxy).value_or("");
}

void RicostruisciMenuRecenti() {
    auto& vista = ServiziVista();
    for (int n = 1; n <= NumFileRecenti; ++n) {
        const auto& voce = FileRecente[n - 1];
        std::string caption = "&" + std::to_string(n);
        if (!voce.empty()) {
            vista.ImpostaVoceFileRecente(n, caption + " " + RaddoppiaAmpersand(NomeFileDaPercorso(voce)), true);
            vista.MostraSeparatoreFileRecenti();
        } else {
            vista.ImpostaVoceFileRecente(n, caption, false);
        }
    }
}

} // namespace

void CaricaImpostazioni() {
    if (FileINI.empty()) FileINI = PercorsoFileImpostazioni();
    const FileIni ini = FileIni::Carica(FileINI);
    auto leggi = [&](const char* chiave) { return ini.Leggi(Opzioni, chiave); };

    LeggiFinestra(ini);
    for (int i = 0; i < NumFileRecenti; ++i)
        FileRecente[i] = ini.Leggi(SezFile, "FileRecente" + std::to_string(i + 1));
    Passo([&] {
        // Only a file name: the language files live in the Lang folder of the program folder.
        std::string lingua = NomeFileDaPercorso(leggi("Lingua"));
        if (lingua.empty()) lingua = "Italiano.ini";
        FileLingua = ConSeparatore(CartellaProgramma()) + "Lang/" + lingua;
        CaricaLingua();
    });
    Passo([&] {
        // A new list takes this type, so a number that names no list the program can hold open gives the default.
        std::int16_t tipo = NumeroConDefault(leggi("TipoListaDefault"), 18);
        TipoListaDefault = TipoListaApribile(tipo) ? tipo : std::int16_t{18};
    });
    Passo([&] { PosizioneGradi = NumeroConDefault(leggi("PosizioneGradi"), 0); });
    SDXEsportaUnPIDAudio = SwitchConDefault(leggi("SDXEsportaUnPIDAudio"), false);
    MantieniLayoutGB = SwitchConDefault(leggi("MantieniLayoutGB"), false);
    SelezionaDecoderLista = SwitchConDefault(leggi("SelezionaDecoderLista"), true);
    ControllaCanaliDoppi = SwitchConDefault(leggi("ControllaCanaliDoppi"), false);
    KoSTableColor = MinuscoloTesto(leggi("KoSTableColor"));
    if (KoSTableColor.empty()) KoSTableColor = "#d2d2d2";
    CarattereSost = leggi("CarattereSost").substr(0, 1);
    if (CarattereSost.empty()) CarattereSost = "_";
    SettingsALi = leggi("SettingsALi");
    if (SettingsALi.empty()) SettingsALi = "SettingsALi.ini";
    Passo([&] {
        auto t = leggi("TipoConnessione");
        TipoConnessione = t.empty() ? std::int16_t{0} : NumeroIntero<std::int16_t>(t);
    });
    Proxy = leggi("Proxy");
    SwitchComeLetto(leggi("ProxyUsaAutenticazione"), ProxyUsaAutenticazione);
    ProxyUserName = leggi("ProxyUserName");
    LeggiProxyPassword(ini);
    Passo([&] {
        double v = Numero(leggi("Longitudine"));
        Longitudine = static_cast<std::int16_t>(v >= 0 && v <= 180 ? v : 0);
    });
    Passo([&] {
        double v = Numero(leggi("Latitudine"));
        Latitudine = static_cast<std::int16_t>(v >= 0 && v <= 90 ? v : 0);
    });
    SwitchComeLetto(leggi("LongEstOvest"), LongEstOvest);
    SwitchComeLetto(leggi("LatNordSud"), LatNordSud);
    SwitchComeLetto(leggi("AggiornaCh"), AggiornaCh);
    SwitchComeLetto(leggi("AggiornaTp"), AggiornaTp);
    SwitchComeLetto(leggi("AggiornaSat"), AggiornaSat);
    for (int i = 0; i < 16; ++i)
        Passo([&] {
            auto t = ini.Leggi(Opzioni, ChiaveColore(i));
            ColoreElemento[i] = t.empty() ? ColoriPredefiniti[i] : ColoreEsadecimale(t);
        });
    Passo([&] { DecoderCom = NumeroConDefault(leggi("DecoderCom"), 0); });
    Passo([&] { PortaCom = NumeroConDefault(leggi("PortaCom"), 0); });
}

void SalvaImpostazioni() {
    if (FileINI.empty()) FileINI = PercorsoFileImpostazioni();
    auto& archivio = ArchivioSegreti();
    // The password stays out of the file whenever the desktop's store keeps it; without one, the file is the only
    // place where it lasts until the next session.
    bool passwordNellArchivio = true;
    if (ProxyPassword.empty())
        archivio.Cancella(NomeSegretoProxy);
    else
        passwordNellArchivio = archivio.Salva(NomeSegretoProxy, ProxyPassword);

    FileIni ini;
    if (!FileIni::CaricaPerModifica(FileINI, ini)) return;
    auto opzione = [&](const char* chiave, const std::string& valore) { ini.Scrivi(Opzioni, chiave, valore); };
    auto numero = [&](const char* chiave, long long v) { opzione(chiave, std::to_string(v)); };

    ini.Scrivi(Finestra, "Top", TestoNumero(Top));
    ini.Scrivi(Finestra, "Left", TestoNumero(Left));
    ini.Scrivi(Finestra, "Width", TestoNumero(Width));
    ini.Scrivi(Finestra, "Height", std::to_string(Height));
    ini.Scrivi(Finestra, "Maximized", Maximized ? "-1" : "0");
    for (int i = 0; i < NumFileRecenti; ++i)
        ini.Scrivi(SezFile, "FileRecente" + std::to_string(i + 1), FileRecente[i]);
    opzione("Lingua", NomeFileDaPercorso(FileLingua));
    numero("TipoListaDefault", TipoListaDefault);
    numero("PosizioneGradi", PosizioneGradi);
    opzione("SDXEsportaUnPIDAudio", TestoSwitch(SDXEsportaUnPIDAudio));
    opzione("MantieniLayoutGB", TestoSwitch(MantieniLayoutGB));
    opzione("SelezionaDecoderLista", TestoSwitch(SelezionaDecoderLista));
    opzione("ControllaCanaliDoppi", TestoSwitch(ControllaCanaliDoppi));
    opzione("KoSTableColor", KoSTableColor);
    opzione("SettingsALi", SettingsALi);
    numero("DecoderCom", DecoderCom);
    numero("PortaCom", PortaCom);
    for (int i = 0; i < 16; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(ColoreElemento[i]));
        ini.Scrivi(Opzioni, ChiaveColore(i), buf);
    }
    numero("TipoConnessione", TipoConnessione);
    opzione("Proxy", Proxy);
    opzione("ProxyUsaAutenticazione", TestoSwitch(ProxyUsaAutenticazione));
    opzione("ProxyUserName", ProxyUserName);
    if (passwordNellArchivio)
        ini.Cancella(Opzioni, "ProxyPassword");
    else
        opzione("ProxyPassword", ProxyPassword);
    numero("Longitudine", Longitudine);
    numero("Latitudine", Latitudine);
    opzione("LongEstOvest", TestoSwitch(LongEstOvest));
    opzione("LatNordSud", TestoSwitch(LatNordSud));
    opzione("AggiornaCh", TestoSwitch(AggiornaCh));
    opzione("AggiornaTp", TestoSwitch(AggiornaTp));
    opzione("AggiornaSat", TestoSwitch(AggiornaSat));
    opzione("CarattereSost", CarattereSost);
    ini.Salva(FileINI);
}

void AggiungiFileRecente(const std::string& percorso) {
    // Paths are file-system text on a case-sensitive file system: two paths name the same file only when they are
    // the same bytes.
    if (!percorso.empty()) {
        int trovato = NumFileRecenti - 1;
        for (int i = 0; i < NumFileRecenti; ++i)
            if (FileRecente[i] == percorso) {
                trovato = i;
                break;
            }
        // The entries above the one found (or all but the last) move down by one.
        for (int i = trovato; i > 0; --i)
            FileRecente[i] = FileRecente[i - 1];
        FileRecente[0] = percorso;
    }
    RicostruisciMenuRecenti();
}

void TogliFileRecente(const std::string& percorso) {
    std::array<std::string, NumFileRecenti> restanti;
    int n = 0;
    for (const auto& voce : FileRecente)
        if (voce != percorso) restanti[n++] = voce;
    FileRecente = restanti;
    AggiungiFileRecente("");
}
