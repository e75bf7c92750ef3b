/*
 * Builds the texts of services.xml, bouquets.xml and ubouquets.xml in memory and writes them as
 * one folder together with satellites.xml. The services file nests channels in transponders and
 * transponders in satellites, while the bouquet files are flat lists whose entries carry the
 * identifiers, position and frequency of their transponder. Both kinds take their filters from one
 * ContestoLinux, which decides which channels, transponders and satellite slots appear. Names are
 * escaped before they reach the helpers that build attributes. The folder is written last, once
 * every text exists and the user has accepted what is left out.
 */
#include "formats/linux_enigma/EsportaNeutrino.h"

#include "formatcore/CodiciFec.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formats/linux_enigma/CartellaRicevitore.h"
#include "formats/linux_enigma/NomiLinux.h"
#include "formats/linux_enigma/SatellitesXml.h"
#include "formats/linux_enigma/TestiLinux.h"
#include "formats/linux_enigma/TipoServizio.h"
#include "model/AiutiFormati.h"
#include "model/AiutiPercorso.h"
#include "model/TipoCanale.h"

namespace {

const char* const Dichiarazione = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

void Riga(std::string& testo, const std::string& riga) {
    (testo += riga) += FineRigaLinux;
}

// Puts a space in front, so that calls can be chained after a tag name. The value goes in as it
// is: names must have passed through TestoXML, or a quote in one would end the attribute early.
std::string Attributo(const char* nome, const std::string& valore) {
    return std::string(" ") + nome + "=\"" + valore + "\"";
}

// A PID as the receiver reads it, without our flag bits, in hexadecimal.
std::string PidNeutrino(std::int16_t pid) {
    return Esadecimale(static_cast<unsigned>(pid & MascheraPid));
}

// zapit reads the type in hexadecimal, as it reads every number of a service.
std::string TipoEPid(const DatiCanale& ch) {
    // The type is written for every channel, the PIDs for television channels only.
    const int tipo = TipoServizioNeutrino(ch);
    std::string r = Attributo("t", Esadecimale(static_cast<unsigned>(tipo)));
    if (TipoDelCanale(ch) != TipoCanale::Televisione) return r;
    // A stream list counts as filled only if its count is not zero and its first PID is still
    // above 0 without the flag bits, so an entry made of flags alone yields no attribute. Only the
    // first PID of each list is written.
    if (ch.NumVPid != 0 && (PrimoPid(ch.VPid) & MascheraPid) > 0) r += Attributo("v", PidNeutrino(PrimoPid(ch.VPid)));
    if (ch.NumAPid != 0 && (PrimoPid(ch.APid) & MascheraPid) > 0) r += Attributo("a", PidNeutrino(PrimoPid(ch.APid)));
    // PCR and PMT are single fields where 0 means none. The cast to 16 bits keeps a negative value
    // from being widened with its sign: -1 gives FFFF, not FFFFFFFF.
    if (ch.PCR != 0) r += Attributo("p", Esadecimale(static_cast<std::uint16_t>(ch.PCR)));
    if (ch.PMT != 0) r += Attributo("pmt", Esadecimale(static_cast<std::uint16_t>(ch.PMT)));
    if (ch.NumTPid != 0 && (PrimoPid(ch.TPid) & MascheraPid) > 0) r += Attributo("tx", PidNeutrino(PrimoPid(ch.TPid)));
    return r;
}

std::string RigaServizio(const DatiCanale& ch) {
    // A channel without a name gets a fixed one, whether its name is the reader's placeholder or
    // has length 0.
    const std::string nome = NomeVuotoLetto(ch) || ch.LenNome == 0 ? "No Name" : NomeDi(ch);
    return "\t\t\t<S" + Attributo("i", Esadecimale4(ch.SID)) + Attributo("n", TestoXML(nome)) + TipoEPid(ch) + "/>";
}

// The code rate as zapit keeps it, in the numbering of the Linux DVB frontends: 9 is automatic (0 would be "none",
// which zapit takes for an unknown rate), 4 is 4/5 and 5 is 5/6.
std::string FecZapit(Byte polModFec) {
    return std::to_string(NumeroFec(polModFec, NumerazioneFec::Frontend));
}

// Delivery system (0 DVB-S, 1 DVB-S2) and modulation (0 QPSK, 9 8PSK), without which zapit tunes every transponder
// as DVB-S.
std::string SistemaEModulazioneZapit(const DatiTransponder& tp) {
    return Attributo("mod", (tp.PolModFec & 0x0C) == 0x0C ? "9" : "0") + Attributo("sys", tp.DVBS2() ? "1" : "0");
}

std::string RigaTS(const DatiTransponder& tp) {
    // Frequency and symbol rate gain three zeros here: 11778 becomes "11778000". The bouquet
    // entries write the same frequency without them. An identifier of 0 comes out as FFFF, in both
    // places alike. The tag stays open for the channels that follow; ScriviServiziNeutrino closes
    // it.
    return "\t\t<TS" + Attributo("id", Identificativo4(tp.TID)) + Attributo("on", Identificativo4(tp.NID)) +
           Attributo("frq", NumeroSenzaSegno(tp.Frequenza) + "000") + Attributo("inv", "2") +
           Attributo("sr", NumeroSenzaSegno(tp.SymbolRate) + "000") + Attributo("fec", FecZapit(tp.PolModFec)) +
           Attributo("pol", std::string(1, PolarizzazioneLinux(tp.PolModFec))) + SistemaEModulazioneZapit(tp) + ">";
}

// The channels of every transponder, in table order, gathered in one pass.
std::vector<std::vector<int>> CanaliPerTransponder(const ContestoLinux& c) {
    // One list for each transponder, at the same index as in TabTransponder, so a transponder
    // without exported channels has an empty one. Gathering them first spares a search through all
    // channels for every transponder.
    std::vector<std::vector<int>> r(c.lista.TabTransponder.size());
    for (int i = 0; i < c.lista.NumCanali(); ++i)
        if (c.Esportato(i))
            r[static_cast<std::size_t>(c.lista.TabCanali[static_cast<std::size_t>(i)].IndiceTransponder)].push_back(i);
    return r;
}

// The name must already be escaped, as NomeElenco returns it; escaping it again here would turn
// "&amp;" into "&amp;amp;".
std::string NomeBouquetXml(const std::string& nome) {
    return "\t<Bouquet" + Attributo("name", nome) + Attributo("hidden", "0") + Attributo("locked", "0") + ">";
}

// Each channel's entry line, made once: a channel stands in several bouquets.
class VociBouquet {
public:
    // Keeps a reference to the context, which must outlive this object. The table has one slot for
    // each channel and never changes size, so the references Di returns stay valid.
    explicit VociBouquet(const ContestoLinux& c) : c_(c), voci_(c.lista.TabCanali.size()) {}
    const std::string& Di(int i) {
        auto& v = voci_[static_cast<std::size_t>(i)];
        // An empty string marks an entry not made yet. This works because a finished entry is
        // never empty: it starts with its tag.
        if (v.empty()) v = CreaVoceBouquetNeutrino(c_, i);
        return v;
    }

private:
    const ContestoLinux& c_;
    std::vector<std::string> voci_;
};

// Writes a bouquet with those of the channels given that a bouquet takes, in that order.
void Bouquet(std::string& testo, const ContestoLinux& c, VociBouquet& voci, const std::string& nome,
             const std::vector<int>& canali) {
    Riga(testo, NomeBouquetXml(nome));
    for (int i : canali)
        if (c.InBouquet(i)) Riga(testo, voci.Di(i));
    Riga(testo, "\t</Bouquet>");
}

// The channels of the list by satellite slot and by provider, in table order, gathered in one pass.
struct CanaliRaggruppati {
    std::vector<int> tutti;
    std::vector<std::vector<int>> perSlot;
    std::vector<std::vector<int>> perProvider;

    // Each channel that InBouquet accepts goes into tutti and into the list of its satellite, and
    // also into that of its provider if it has one. The indices match those of TabSatelliti and
    // TabProvider, which lets the writer look up the name and the channels with the same number.
    explicit CanaliRaggruppati(const ContestoLinux& c)
        : perSlot(NumSlotSatelliti), perProvider(static_cast<std::size_t>(c.lista.NumProvider())) {
        for (int i = 0; i < c.lista.NumCanali(); ++i) {
            if (!c.InBouquet(i)) continue;
            const auto& ch = c.lista.TabCanali[static_cast<std::size_t>(i)];
            tutti.push_back(i);
            perSlot[c.TransponderDi(ch)->IndiceSatellite].push_back(i);
            // A channel whose provider index lies outside the table is left out of the provider
            // bouquets only; it still appears under its satellite and in the full list.
            if (ch.IndiceProvider >= 0 && ch.IndiceProvider < c.lista.NumProvider())
                perProvider[static_cast<std::size_t>(ch.IndiceProvider)].push_back(i);
        }
    }
};

// The fallback is escaped too, because a generated satellite name holds the degree sign as a
// Windows-1252 byte and has to become UTF-8.
std::string NomeElenco(const std::string& nome, Byte lunghezza, const std::string& altrimenti) {
    return lunghezza != 0 ? TestoXML(nome) : TestoXML(altrimenti);
}

} // namespace

// The identifiers are formatted with the same functions as in RigaTS and RigaServizio, so an entry
// carries the same texts as the service it refers to. Change them on both sides together.
std::string CreaVoceBouquetNeutrino(const ContestoLinux& c, int canale) {
    const auto& ch = c.lista.TabCanali[static_cast<std::size_t>(canale)];
    const auto& tp = *c.TransponderDi(ch);
    const std::string nome = NomeVuotoLetto(ch) ? "No Name" : NomeDi(ch);
    return "\t\t<S" + Attributo("i", Esadecimale4(ch.SID)) + Attributo("n", TestoXML(nome)) +
           Attributo("t", Identificativo4(tp.TID)) + Attributo("on", Identificativo4(tp.NID)) +
           Attributo("s", PosizioneTesto(c.lista.TabSatelliti[tp.IndiceSatellite].Gradi)) +
           Attributo("frq", NumeroSenzaSegno(tp.Frequenza)) + " />";
}

std::string ScriviServiziNeutrino(const ContestoLinux& c, std::int16_t tipo) {
    std::string testo;
    // Only an estimate that saves reallocations, at 96 bytes a channel: 1000 channels reserve
    // 100096 bytes. A longer text still grows as needed.
    testo.reserve(static_cast<std::size_t>(c.lista.NumCanali()) * 96 + 4096);
    Riga(testo, Dichiarazione);
    Riga(testo, std::string("<zapit api=\"") + (tipo == LISTA_NEUTRINO2 ? "2" : "3") + "\">");
    const auto perTransponder = CanaliPerTransponder(c);
    for (int slot = 0; slot < NumSlotSatelliti; ++slot) {
        // Skipping unused slots and, below, transponders without channels keeps empty elements out
        // of the file. satellites.xml differs here: it lists all the transponders of a satellite
        // it names.
        if (!c.slotConCanali[slot]) continue;
        const auto& sat = c.lista.TabSatelliti[slot];
        Riga(testo, "\t<sat" + Attributo("name", NomeSatelliteXml(sat)) + Attributo("diseqc", "0") +
                        Attributo("position", PosizioneTesto(sat.Gradi)) + ">");
        for (std::size_t t = 0; t < c.lista.TabTransponder.size(); ++t) {
            const auto& tp = c.lista.TabTransponder[t];
            if (tp.IndiceSatellite != slot || !c.transponder[t].conCanali) continue;
            Riga(testo, RigaTS(tp));
            for (int i : perTransponder[t])
                Riga(testo, RigaServizio(c.lista.TabCanali[static_cast<std::size_t>(i)]));
            Riga(testo, "\t\t</TS>");
        }
        Riga(testo, "\t</sat>");
    }
    Riga(testo, "</zapit>");
    return testo;
}

std::string ScriviBouquetNeutrino(const ContestoLinux& c) {
    std::string testo;
    Riga(testo, Dichiarazione);
    Riga(testo, "<zapit>");
    const CanaliRaggruppati canali(c);
    VociBouquet voci(c);
    // A channel stands in up to three bouquets, the full one, its satellite's and its provider's,
    // hence the factor 3: 1000 channels reserve 292096 bytes.
    testo.reserve(canali.tutti.size() * 3 * 96 + 4096);
    Bouquet(testo, c, voci, "All Satellites", canali.tutti);
    for (int slot = 0; slot < NumSlotSatelliti; ++slot) {
        if (!c.slotConCanali[slot]) continue;
        const auto& sat = c.lista.TabSatelliti[slot];
        Bouquet(testo, c, voci, NomeElenco(NomeDi(sat), sat.LenNome, NomeSatelliteGenerato(sat.Gradi)),
                canali.perSlot[static_cast<std::size_t>(slot)]);
    }
    for (int p = 0; p < c.lista.NumProvider(); ++p) {
        const auto& provider = c.lista.TabProvider[static_cast<std::size_t>(p)];
        // The number in a generated name is the provider's place in the table counted from 1, so
        // the first is "Provider 001" and the number does not depend on which others have names.
        Bouquet(testo, c, voci, NomeElenco(NomeDi(provider), provider.LenNome, "Provider " + NumeroCifre(p + 1, 3)),
                canali.perProvider[static_cast<std::size_t>(p)]);
    }
    Riga(testo, "</zapit>");
    return testo;
}

std::string ScriviBouquetUtenteNeutrino(const ContestoLinux& c) {
    std::string testo;
    Riga(testo, Dichiarazione);
    Riga(testo, "<zapit>");
    for (int g = 0; g < c.lista.NumPreferiti(); ++g) {
        const auto& p = c.lista.TabPreferiti[static_cast<std::size_t>(g)];
        Riga(testo, NomeBouquetXml(NomeElenco(NomeDi(p), p.LenNome, "Favorites " + NumeroCifre(g + 1, 3))));
        // Stops at the smaller of the stored count and the real size of the index list, so a count
        // that is too high reads nothing past its end.
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int i = p.IndiciCanali[e];
            // Entries keep the order of the group. One that points outside the channel table or to
            // a channel InBouquet refuses is passed over, and a group left with none is still
            // written as an empty bouquet.
            if (i >= 0 && i < c.lista.NumCanali() && c.InBouquet(i)) Riga(testo, CreaVoceBouquetNeutrino(c, i));
        }
        Riga(testo, "\t</Bouquet>");
    }
    Riga(testo, "</zapit>");
    return testo;
}

bool EsportaListaNeutrino(const std::string& percorso, bool soloSelezionati, std::int16_t tipo) {
    return RiuscitoEntroConfine([&] {
        const ContestoLinux c(Lista(), soloSelezionati);
        std::vector<FileDellInsieme> file;
        file.push_back({"satellites.xml", ScriviSatellitesXml(c, VarianteSatellitesXml::Neutrino)});
        file.push_back({"services.xml", ScriviServiziNeutrino(c, tipo)});
        file.push_back({"bouquets.xml", ScriviBouquetNeutrino(c)});
        file.push_back({"ubouquets.xml", ScriviBouquetUtenteNeutrino(c)});
        // Asked before anything is written: if the user declines, the function returns false and
        // the folder stays as it was.
        if (!ConfermaTralasciati(c.Tralasciati())) return false;
        ScriviCartellaRicevitore(CartellaDaPercorso(percorso), file, false);
        return true;
    });
}
