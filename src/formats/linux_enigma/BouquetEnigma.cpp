/*
 * Builds the bouquet files and their two index files as texts in memory and adds them to the
 * caller's file set. ScriviBouquetsEnigma gathers the channel indices for each bouquet and hands
 * them to one IndiceBouquet, which numbers the bouquets, registers each in both index texts and
 * splits its channels between a TV and a radio file. The order of the Bouquet calls is therefore
 * both the order in the index and the numbering of the files. Chiudi comes last, because it gives
 * the index texts away.
 */
#include "formats/linux_enigma/BouquetEnigma.h"

#include <cstdio>

#include "formats/linux_enigma/NomiLinux.h"
#include "formats/linux_enigma/TestiLinux.h"
#include "formats/linux_enigma/TipoServizio.h"
#include "formats/linux_enigma/VersioneEsportazione.h"

namespace {

// The terminator is added here, so the text passed in must not end with one; a skipped channel's
// entry brings its own line end between its two lines.
void Riga(std::string& testo, const std::string& riga) {
    (testo += RigheEnigma(riga)) += FineRigaLinux;
}

// An absolute path on the receiver, written into the Enigma 1 index entries; the export itself
// does not write to it.
const char* const CartellaEnigma1 = "/var/tuxbox/config/enigma/";

// The two index files and the bouquets registered in them, in bouquet order.
class IndiceBouquet {
public:
    // Only the Enigma 2 index files open with a name line; those of Enigma 1 start directly with
    // their first entry.
    IndiceBouquet(const ContestoLinux& c, bool enigma1) : c_(c), enigma1_(enigma1) {
        if (!enigma1_) {
            Riga(tv_, "#NAME User - bouquets (TV)");
            Riga(radio_, "#NAME User - bouquets (Radio)");
        }
    }

    // Registers the next bouquet and writes its pair of files with the channels given, in that order.
    void Bouquet(const std::string& nome, const std::vector<int>& canali, std::vector<FileDellInsieme>& file) {
        // Both files of a pair share one number, and each call uses up the next one even when no
        // channel passes the filter below.
        const std::string parte = ParteNomeBouquet(numero_++);
        Registra(tv_, parte, ".tv");
        Registra(radio_, parte, ".radio");
        std::string tv, radio;
        Riga(tv, "#NAME " + nome);
        Riga(radio, "#NAME " + nome);
        for (int i : canali) {
            if (!c_.InBouquet(i)) continue;
            // A channel goes to exactly one file of the pair. Both files are written all the same,
            // since both are already registered, and one without channels holds just its name
            // line.
            const bool radioCanale = (c_.lista.TabCanali[static_cast<std::size_t>(i)].Flag & FlagRadio) != 0;
            Riga(radioCanale ? radio : tv, CreaVoceBouquetEnigma(c_, i));
        }
        file.push_back({"userbouquet." + parte + ".tv", std::move(tv)});
        file.push_back({"userbouquet." + parte + ".radio", std::move(radio)});
    }

    // Moves both index texts out, so it is called once, after the last Bouquet call.
    void Chiudi(std::vector<FileDellInsieme>& file) {
        file.push_back({enigma1_ ? "userbouquets.tv.epl" : "bouquets.tv", std::move(tv_)});
        file.push_back({enigma1_ ? "userbouquets.radio.epl" : "bouquets.radio", std::move(radio_)});
    }

private:
    void Registra(std::string& indice, const std::string& parte, const char* estensione) {
        const std::string nomeFile = "userbouquet." + parte + estensione;
        if (!enigma1_) {
            Riga(indice, "#SERVICE: 1:7:1:0:0:0:0:0:0:0:" + nomeFile);
            return;
        }
        // Enigma 1 takes three lines an entry, with the full path in the first and the third; the
        // Enigma 2 entry above is one line with the bare file name.
        Riga(indice, "#SERVICE: 4097:7:0:" + parte + ":0:0:0:0:0:0:" + CartellaEnigma1 + nomeFile);
        Riga(indice, "#TYPE 16385");
        Riga(indice, CartellaEnigma1 + nomeFile);
    }

    const ContestoLinux& c_;
    bool enigma1_;
    int numero_ = 0;
    std::string tv_, radio_;
};

// The channels of every provider, in table order, gathered in one pass.
std::vector<std::vector<int>> CanaliPerProvider(const ContestoLinux& c) {
    std::vector<std::vector<int>> r(static_cast<std::size_t>(c.lista.NumProvider()));
    for (int i = 0; i < c.lista.NumCanali(); ++i) {
        const int p = c.lista.TabCanali[static_cast<std::size_t>(i)].IndiceProvider;
        // A channel whose provider index lies outside the table lands in no provider bouquet, but
        // can still appear under "All Satellites" and its satellite.
        if (p >= 0 && p < c.lista.NumProvider()) r[static_cast<std::size_t>(p)].push_back(i);
    }
    return r;
}

// No filter here: Bouquet itself drops the channels that InBouquet refuses.
std::vector<int> TuttiICanali(const ContestoLinux& c) {
    std::vector<int> r;
    for (int i = 0; i < c.lista.NumCanali(); ++i)
        r.push_back(i);
    return r;
}

// The channels of every slot with channels, in table order, gathered in one pass.
std::vector<std::vector<int>> CanaliPerSlot(const ContestoLinux& c) {
    std::vector<std::vector<int>> r(NumSlotSatelliti);
    for (int i = 0; i < c.lista.NumCanali(); ++i) {
        const auto* tp = c.TransponderDi(c.lista.TabCanali[static_cast<std::size_t>(i)]);
        // The slot check also keeps the index within r, as a terrestrial transponder has no slot
        // of its own.
        if (tp && tp->IndiceSatellite < NumSlotSatelliti) r[tp->IndiceSatellite].push_back(i);
    }
    return r;
}

// A group's entries; an entry that names no channel of the table is left out.
std::vector<int> CanaliDelGruppo(const ContestoLinux& c, const DatiPreferito& p) {
    std::vector<int> r;
    // Both limits are needed: NumVoci may be less than the vector holds, and a larger count must
    // not read past its end. Order and repeated entries are kept.
    for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e)
        if (p.IndiciCanali[e] >= 0 && p.IndiciCanali[e] < c.lista.NumCanali()) r.push_back(p.IndiciCanali[e]);
    return r;
}

// A satellite without a stored name gets one generated from its position, so its bouquet still has
// a title.
std::string NomeSatelliteBouquet(const DatiSatellite& sat) {
    return sat.LenNome != 0 ? NomeUtf8(NomeDi(sat)) : TestoUtf8(NomeSatelliteGenerato(sat.Gradi));
}

// The number in the fallback name counts from 1, so the unnamed group at index 0 carries the
// number 1.
std::string NomeGruppo(const DatiPreferito& p, int g) {
    return p.LenNome != 0 ? NomeUtf8(NomeDi(p)) : "Favorites " + NumeroCifre(g + 1, 3);
}

// Enigma 1 keeps its provider bouquets apart, in the "bouquets" file.
std::string FileProviderEnigma1(const ContestoLinux& c) {
    std::string testo;
    Riga(testo, "eDVB bouquets /2/");
    Riga(testo, "bouquets");
    const auto perProvider = CanaliPerProvider(c);
    for (int p = 0; p < c.lista.NumProvider(); ++p) {
        const auto& provider = c.lista.TabProvider[static_cast<std::size_t>(p)];
        // Two numberings run side by side: the number line starts at -180 and the name line at 1,
        // so the provider at index 2 gives -178 and 3.
        Riga(testo, std::to_string(p - 180));
        Riga(testo, NumeroCifre(p + 1, 3) + " " + (provider.LenNome != 0 ? NomeUtf8(NomeDi(provider)) : "Provider"));
        for (int i : perProvider[static_cast<std::size_t>(p)])
            if (c.InBouquet(i)) Riga(testo, CreaRiferimentoEnigma1(c, i));
        // Closes this provider's list; it is written even when no channel passed the filter.
        Riga(testo, "/");
    }
    Riga(testo, "end");
    Riga(testo, "Edited with " + TitoloEVersione());
    return testo;
}

} // namespace

// The channel must have a transponder in the table, because the pointer is used unchecked. The
// callers see to that by testing InBouquet or Esportato first.
std::string RiferimentoServizioEnigma(const ContestoLinux& c, int canale) {
    const auto& ch = c.lista.TabCanali[static_cast<std::size_t>(canale)];
    const auto& tp = *c.TransponderDi(ch);
    const auto& dati = c.transponder[static_cast<std::size_t>(ch.IndiceTransponder)];
    return "#SERVICE 1:0:" + Esadecimale(static_cast<unsigned>(TipoServizioEnigma(ch, tp))) + ":" +
           Esadecimale(static_cast<std::uint16_t>(ch.SID)) + ":" + dati.tsidBreve + ":" + dati.onidBreve + ":" +
           dati.namespaceBreve + ":0:0:0:";
}

std::string CreaVoceBouquetEnigma(const ContestoLinux& c, int canale) {
    const auto& ch = c.lista.TabCanali[static_cast<std::size_t>(canale)];
    // The marker line has zeros in place of the identifiers, so a skipped channel keeps its place
    // and name in the bouquet without referring to a service.
    if (ch.Flag & FlagSalta)
        return std::string("#SERVICE 1:64:0:0:0:0:0:0:0:0:") + FineRigaLinux + "#DESCRIPTION " + NomeUtf8(NomeDi(ch));
    return RiferimentoServizioEnigma(c, canale);
}

// Uses the zero-filled identifiers, as the service database does, where the "#SERVICE" line takes
// the short ones. It needs a valid transponder too.
std::string CreaRiferimentoEnigma1(const ContestoLinux& c, int canale) {
    const auto& ch = c.lista.TabCanali[static_cast<std::size_t>(canale)];
    const auto& dati = c.transponder[static_cast<std::size_t>(ch.IndiceTransponder)];
    return Esadecimale4(ch.SID) + ":" + dati.namespace8 + ":" + dati.tsid4 + ":" + dati.onid4 + ":" +
           std::to_string(TipoServizioEnigma(ch, *c.TransponderDi(ch)));
}

std::string ParteNomeBouquet(int numero) {
    char esa[16];
    // Two digits are the minimum, not the limit: 255 gives "ff" and 256 gives "100".
    // NomeBouquetEsportato has to accept what this format produces.
    std::snprintf(esa, sizeof esa, "%02x", static_cast<unsigned>(numero));
    return std::string("dbe") + esa;
}

bool NomeBouquetEsportato(const std::string& nome) {
    const std::string inizio = "userbouquet.dbe";
    // compare stops at the end of a shorter name, so such a name simply differs.
    if (nome.compare(0, inizio.size(), inizio) != 0) return false;
    std::size_t p = inizio.size();
    std::size_t cifre = 0;
    while (p < nome.size() && ((nome[p] >= '0' && nome[p] <= '9') || (nome[p] >= 'a' && nome[p] <= 'f'))) {
        ++p;
        ++cifre;
    }
    const std::string resto = nome.substr(p);
    // For "userbouquet.dbe0a.tv" cifre is 2 and resto ".tv", which matches; "userbouquet.dbe0.tv"
    // has one digit too few, and "userbouquet.dbe00x.tv" leaves "x.tv".
    return cifre >= 2 && (resto == ".tv" || resto == ".radio");
}

void ScriviBouquetsEnigma(const ContestoLinux& c, std::int16_t tipo, std::vector<FileDellInsieme>& file) {
    const bool enigma1 = tipo == LISTA_ENIGMA1;
    IndiceBouquet indice(c, enigma1);
    if (enigma1) {
        // The provider file takes no bouquet number, so on Enigma 1 "All Satellites" is dbe00; on
        // Enigma 2 with three providers it is dbe03.
        file.push_back({"bouquets", FileProviderEnigma1(c)});
    } else {
        const auto perProvider = CanaliPerProvider(c);
        for (int p = 0; p < c.lista.NumProvider(); ++p) {
            const auto& provider = c.lista.TabProvider[static_cast<std::size_t>(p)];
            const std::string nome =
                provider.LenNome != 0 ? NomeUtf8(NomeDi(provider)) : "Provider " + NumeroCifre(p + 1, 2);
            indice.Bouquet(nome, perProvider[static_cast<std::size_t>(p)], file);
        }
    }
    indice.Bouquet("All Satellites", TuttiICanali(c), file);
    const auto perSlot = CanaliPerSlot(c);
    // slotConCanali also counts channels that were not selected, so a satellite may get a pair of
    // files with no channels in them.
    for (int slot = 0; slot < NumSlotSatelliti; ++slot)
        if (c.slotConCanali[slot])
            indice.Bouquet(NomeSatelliteBouquet(c.lista.TabSatelliti[slot]), perSlot[slot], file);
    for (int g = 0; g < c.lista.NumPreferiti(); ++g) {
        const auto& p = c.lista.TabPreferiti[static_cast<std::size_t>(g)];
        indice.Bouquet(NomeGruppo(p, g), CanaliDelGruppo(c, p), file);
    }
    indice.Chiudi(file);
}
