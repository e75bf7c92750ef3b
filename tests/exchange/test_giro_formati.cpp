// One rich list through every family that both writes and reads: exported by File > Esporta, the list emptied,
// imported by File > Importa, and compared on what the family holds. Whatever the family cannot hold is either
// told with a warning or is a limit of the family listed in its row; nothing else may go missing or change.
#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange/EsportaLista.h"
#include "exchange/ImportaLista.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/FormatoLista.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

// What a family cannot hold: those records of the rich list are left out of the comparison.
enum Limite : unsigned {
    Nessuno = 0,
    SenzaTerrestri = 1u << 0,    // no terrestrial transponders
    SenzaOltre255Tp = 1u << 1,   // at most 255 transponders on one satellite
    SenzaBandaC = 1u << 2,       // no C-band (below 10 GHz) transponders
    SenzaKuAlta = 1u << 3,       // nothing above 12.75 GHz
    SenzaPreferiti = 1u << 4,    // no favourite groups
    SenzaCanaliVuoti = 1u << 5,  // channels without any PID are not written
    SenzaDati = 1u << 6,         // data channels (neither video nor audio) are not written
    SenzaOltre254Tp = 1u << 7,   // at most 254 transponders on one satellite
    SenzaPosizioni = 1u << 8,    // no satellite positions: channels come back on satellites of the import's choosing
    SenzaSID = 1u << 9,          // no service IDs
    NomiAscii = 1u << 10,        // names are written in ASCII, other bytes as "_"
    SenzaMoltiTp = 1u << 11,     // at most 254 transponders in the whole list
    SaltatiSenzaTp = 1u << 12,   // a skipped channel is written without its transponder (the mark of a skipped one)
    SenzaSlotAnonimi = 1u << 13, // an unnamed slot at 0.0° is not written, even when it holds transponders
};

struct Famiglia {
    const char* nome;
    std::int16_t esporta;
    std::int16_t importa;
    unsigned limiti;
    std::size_t lunghezzaNome; // names are compared on this many leading characters
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> modelli{}; // files beside the program
    unsigned togli = Nessuno; // what its writer refuses a whole list for: such records are not put in the list
};

std::vector<std::uint8_t> Modello(std::size_t n, std::uint8_t primo) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 13);
    b[0] = primo;
    return b;
}

const std::vector<Famiglia>& Famiglie() {
    constexpr unsigned Testo = SenzaTerrestri | SenzaPreferiti;
    constexpr unsigned GoldBox = SenzaTerrestri | SenzaBandaC;
    static const std::vector<Famiglia> famiglie = {
        {"DVB2000", LISTA_DVB2000, LISTA_DVB2000, SenzaTerrestri | SenzaPosizioni, 8},
        {"Lyngsat", LISTA_LYNGSAT, LISTA_LYNGSAT, Testo, 8},
        {"SatcoDX", LISTA_SATCODX, LISTA_SATCODX, Testo, 8},
        {"SatcoDX V10", LISTA_SATCODX_V10, LISTA_SATCODX, Testo, 8},
        {"Nokia 9701s", LISTA_NOKIA9701, LISTA_NOKIA9701, SenzaTerrestri | SenzaPosizioni | SaltatiSenzaTp, 8},
        {"Hyundai 32", LISTA_HYUNDAI32, LISTA_HYUNDAI, SenzaTerrestri | NomiAscii, 8},
        {"Hyundai 40", LISTA_HYUNDAI40, LISTA_HYUNDAI, SenzaTerrestri | NomiAscii, 8},
        {"TeleSystem", LISTA_TELESYSTEM, LISTA_TELESYSTEM, SenzaTerrestri | SenzaSID, 8},
        {"GoldBox PP 1999",
         LISTA_GB_PIOPHILIPS_1999,
         LISTA_GOLDBOX,
         GoldBox | SenzaPosizioni,
         8,
         {},
         SenzaBandaC | SenzaMoltiTp},
        {"GoldBox PP 4091", LISTA_GB_PIOPHILIPS_4091, LISTA_GOLDBOX, GoldBox | SenzaPosizioni, 8, {}, SenzaBandaC},
        {"GoldBox S8000 4091", LISTA_GB_STRONG8000_4091, LISTA_GOLDBOX, GoldBox, 8, {}, SenzaBandaC},
        {"Coship 2500", LISTA_COSHIP2500, LISTA_COSHIP2500, SenzaTerrestri | NomiAscii, 8},
        {"Iotronic 7121", LISTA_IOTRONIC7121, LISTA_IOTRONIC7121, SenzaTerrestri | NomiAscii, 8},
        {"Smart Enigma", LISTA_SMARTENIGMA, LISTA_SMARTENIGMA, SenzaTerrestri | SenzaSlotAnonimi, 8},
        {"M-Vision ST-5", LISTA_MVISION_ST5, LISTA_MVISION_ST5, SenzaTerrestri | SenzaOltre254Tp | SenzaSlotAnonimi, 8},
        {"M-Vision 200HD", LISTA_MVISION200HD, LISTA_MVISION200HD, SenzaTerrestri | SenzaSlotAnonimi, 8},
        {"M-Vision 300HD", LISTA_MVISION300HD, LISTA_MVISION300HD, SenzaTerrestri | SenzaSlotAnonimi, 8},
        {"Vantage",
         LISTA_VANTAGE,
         LISTA_VANTAGE,
         SenzaTerrestri | SenzaSlotAnonimi,
         8,
         {{"SettingDLT7.bin", Modello(8192, 1)}}},
        {"ALi", LISTA_ALI_GENERIC_CAS, LISTA_ALI_GENERIC_CAS, SenzaTerrestri | SenzaSlotAnonimi, 8},
        {"Clarke-Tech", LISTA_CLARKETECH, LISTA_CLARKETECH, SenzaTerrestri, 8},
    };
    return famiglie;
}

// What the comparison looks at of a channel.
struct Confronto {
    std::string nome;
    std::int16_t sid;
    std::int16_t frequenza;
    int polarizzazione;
    int gradi; // -1: terrestrial
    bool saltato;
};

Confronto ConfrontoDi(const DatiCanale& c) {
    const auto& m = Lista();
    const auto& tp = m.TabTransponder.at(static_cast<std::size_t>(c.IndiceTransponder));
    const int gradi = tp.Terrestre() ? -1 : m.TabSatelliti.at(tp.IndiceSatellite).Gradi;
    return {c.Nome, c.SID, tp.Frequenza, tp.Terrestre() ? 0 : tp.Polarizzazione(), gradi, (c.Flag & FlagSalta) != 0};
}

// Every name of the rich list starts with four characters of its own.
std::string Identita(const std::string& nome) {
    return nome.substr(0, 4);
}

// The rich list: satellites east and west (one named at 0.0°), single, universal and custom LNBs, DVB-S and DVB-S2
// transponders from C band to above 12.75 GHz, more than 255 transponders on one satellite, TV, radio and data
// channels, channels without PIDs, names with non-ASCII bytes, markup, commas, control bytes and 255 characters,
// providers with commas, locked and skipped channels, favourite groups and terrestrial channels.
class ListaRicca {
public:
    struct Canale {
        std::int16_t sid;
        std::string nome;
        Confronto scritto;
        unsigned richiede; // the limits under which it is left out
    };

    // togli: the limits whose records are not put in the list at all, for a family that refuses a list holding them.
    void Costruisci(unsigned togli) {
        togli_ = togli;
        SvuotaLista();
        auto& m = Lista();
        m.ListaAperta = true;
        Satellite(0, "Astra 19.2E", 192, 0x41, 0, 0);         // universal 9750/10600
        Satellite(1, "Hot Bird", 130, 0x42, 0, 0);            // universal 9750/10750
        Satellite(2, "Hispasat", 3300, 0x06, 0, 0);           // single 10750
        Satellite(3, "Sat Zero", 0, 0x00, 10000, 0);          // single, custom frequency, at 0.0°
        Satellite(4, "Intelsat 5W", 3550, 0x40, 9750, 10600); // universal, custom
        Satellite(5, "Asia C", 1055, 0x01, 0, 0);             // C band, single 5150
        // Slot 6 stays unnamed at 0.0°, as a list without satellites leaves it: it is in use when it holds
        // transponders.
        Provider("Prov, Uno");
        Provider("Sky");

        const int astraH = Transponder(11494, 0, 0x31, 22000);
        const int astraS2 = Transponder(11597, 0, 0x3D, 22000); // DVB-S2, vertical
        const int hotbird = Transponder(12149, 1, 0x10, 27500);
        const int hispa = Transponder(12015, 2, 0x41, 27500);
        const int zero = Transponder(11200, 3, 0x30, 30000);
        const int ovest = Transponder(11140, 4, 0x31, 27500);
        const int bandaC = (togli & SenzaBandaC) ? -1 : Transponder(3700, 5, 0x31, 27500);
        const int kuAlta = (togli & SenzaKuAlta) ? -1 : Transponder(12760, 1, 0x21, 27500);
        const int terrestre = Transponder(650, SatelliteTerrestre, 0, 0);
        const int senzaNome = Transponder(11300, 6, 0x31, 27500);

        Aggiungi(1001, "A001 Sky Uno", astraH, 511, {512, 513}, FlagCodificato);
        Aggiungi(1002, "A002 T\xE9l\xE9 \xDCn\xEF", astraH, 521, {522}, 0);
        Aggiungi(1003, "A003 Radio, Uno", astraS2, 0, {601}, FlagRadio);
        Aggiungi(1004, "A004 <b>&amp;\"'", astraS2, 700, {701}, FlagBloccato);
        Aggiungi(1005, "A005 Ctl\x01\x0A\x1F fine", hotbird, 710, {711}, FlagSalta);
        Aggiungi(1006, "A006 " + std::string(250, 'L'), hotbird, 720, {721}, 0);
        Aggiungi(1007, "A007 Dati", hispa, 0, {}, 0, SenzaDati | SenzaCanaliVuoti);
        Aggiungi(1008, "A008 Zero", zero, 730, {731}, 0);
        Aggiungi(1009, "A009 Ovest", ovest, 740, {741}, 0);
        Aggiungi(1010, "A010 Banda C", bandaC, 750, {751}, 0, SenzaBandaC);
        Aggiungi(1011, "A011 Ku alta", kuAlta, 760, {761}, 0, SenzaKuAlta);
        Aggiungi(1012, "A012 Terra", terrestre, 770, {771}, 0, SenzaTerrestri);
        Aggiungi(1013, "A013 Slot senza nome", senzaNome, 780, {781}, 0, SenzaSlotAnonimi);
        // 300 more transponders on Hot Bird, one channel on each of the last 50.
        for (int k = 0; k < ((togli & SenzaMoltiTp) ? 0 : 300); ++k) {
            const int tp = Transponder(static_cast<std::int16_t>(10700 + 6 * k), 1, (k % 2) ? 0x31 : 0x30, 27500);
            if (k >= 250)
                Aggiungi(static_cast<std::int16_t>(2000 + k), "B" + std::to_string(k), tp, 800, {801}, 0,
                         OltreIlLimite(k + 3));
        }
        for (const char* nome : {"Preferiti", "News, Sport"})
            Gruppo(nome);
        Voce(0, 0);
        Voce(0, 2);
        Voce(1, 8);
        RiempiTutteLeViste();
    }

    const std::vector<Canale>& Canali() const { return canali_; }

private:
    // The limits a channel falls under on the n-th transponder of its satellite.
    static unsigned OltreIlLimite(int n) {
        return (n > 254 ? SenzaOltre254Tp : Nessuno) | (n > 255 ? SenzaOltre255Tp : Nessuno);
    }
    static void Satellite(int slot, const std::string& nome, std::int16_t gradi, Byte tipo, std::int16_t l,
                          std::int16_t h) {
        auto& m = Lista();
        ImpostaNome(m.TabSatelliti[slot], nome);
        m.TabSatelliti[slot].Gradi = gradi;
        m.TabLNB[slot].LNBType = tipo;
        m.TabLNB[slot].LNBFreqL = l;
        m.TabLNB[slot].LNBFreqH = h;
    }
    static void Provider(const std::string& nome) {
        DatiProvider p;
        ImpostaNome(p, nome);
        p.IdProvider = Lista().NuovoIdProvider();
        Lista().AggiungiProvider(p);
    }
    static int Transponder(std::int16_t freq, Byte sat, Byte polModFec, std::int16_t sr) {
        auto& m = Lista();
        DatiTransponder tp = TransponderDiProva(freq, sat, polModFec);
        tp.SymbolRate = sr;
        tp.TID = static_cast<std::int16_t>(m.NumTransponder() + 1);
        tp.NID = tp.ONID = 1;
        tp.IdSatellite = sat == SatelliteTerrestre ? std::int16_t{-1} : std::int16_t{sat};
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
        return m.NumTransponder() - 1;
    }
    void Aggiungi(std::int16_t sid, const std::string& nome, int tp, std::int16_t video,
                  std::vector<std::int16_t> audio, Byte flag, unsigned richiede = Nessuno) {
        if (tp < 0 || (richiede & togli_)) return;
        auto& m = Lista();
        DatiCanale ch = CanaleDiProva(nome, sid, static_cast<std::int16_t>(tp));
        if (video) {
            ch.NumVPid = 1;
            ch.VPid = {video};
            ch.TipoVPid = {2};
        }
        ch.NumAPid = static_cast<Byte>(audio.size());
        ch.APid = audio;
        ch.LinguaAPid.assign(audio.size(), 0);
        ch.PCR = video ? video : (audio.empty() ? std::int16_t{0} : audio[0]);
        ch.PMT = static_cast<std::int16_t>(sid % 8000 + 32);
        ch.Flag = flag;
        ch.CAS = (flag & FlagCodificato) ? CodNDS : 0;
        ch.IndiceProvider = static_cast<std::int16_t>(sid % 2);
        ch.IdProvider = m.TabProvider[ch.IndiceProvider].IdProvider;
        ch.IdTransponder = m.TabTransponder[tp].IdTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
        canali_.push_back({sid, nome, ConfrontoDi(m.TabCanali.back()), richiede});
    }
    static void Gruppo(const std::string& nome) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        Lista().AggiungiPreferito(p);
    }
    static void Voce(int gruppo, int canale) {
        auto& m = Lista();
        auto& p = m.TabPreferiti.Scrivi(gruppo);
        p.IndiciCanali.push_back(static_cast<std::int16_t>(canale));
        p.IdCanali.push_back(m.TabCanali.Scrivi(canale).IdCanale);
        ++p.NumVoci;
    }

    std::vector<Canale> canali_;
    unsigned togli_ = Nessuno;
};

// A name as the comparison sees it: its first n bytes, anything outside printable ASCII as "?", and for a family
// that writes names in ASCII its "_" too.
std::string NomeConfrontato(const std::string& nome, std::size_t n, bool ascii) {
    std::string r;
    for (unsigned char c : nome.substr(0, n))
        r += (c >= 0x20 && c < 0x7F && !(ascii && c == '_')) ? static_cast<char>(c) : '?';
    return r;
}

std::string Descrivi(const Confronto& c) {
    return "\"" + NomeConfrontato(c.nome, 24, false) + "\" sid " + std::to_string(c.sid) + " " +
           std::to_string(c.frequenza) + "/" + std::to_string(c.polarizzazione) + " at " + std::to_string(c.gradi);
}

// What differs between a channel as written and as read back, for the family; empty when nothing does.
std::string Differenze(const Confronto& scritto, const Confronto& letto, const Famiglia& f) {
    const bool ascii = f.limiti & NomiAscii;
    std::string d;
    if (NomeConfrontato(scritto.nome, f.lunghezzaNome, true) != NomeConfrontato(letto.nome, f.lunghezzaNome, ascii))
        d += " name";
    if (!(f.limiti & SenzaSID) && scritto.sid != letto.sid) d += " sid";
    if ((f.limiti & SaltatiSenzaTp) && scritto.saltato) return d;
    if (scritto.frequenza != letto.frequenza) d += " frequency";
    if (scritto.polarizzazione != letto.polarizzazione) d += " polarisation";
    if (!(f.limiti & SenzaPosizioni) && scritto.gradi != letto.gradi) d += " position";
    return d;
}

std::string Mostrati(const MessaggiScriptati& messaggi) {
    std::string r;
    for (const auto& mm : messaggi.mostrati)
        r += "\n  [" + std::to_string(static_cast<int>(mm.tipo)) + "] " + mm.testo;
    return r;
}

void PrintTo(const Famiglia& f, std::ostream* os) {
    *os << f.nome;
}

class GiroFormati : public ModelloPulito, public ::testing::WithParamInterface<Famiglia> {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        for (const auto& [nome, byte] : GetParam().modelli) {
            const std::string p = CartellaProgramma() + "/" + nome;
            if (!fs::exists(p)) {
                ScriviFileAtomico(p, byte);
                posati_.push_back(p);
            }
        }
    }
    void TearDown() override {
        for (const auto& p : posati_)
            fs::remove(p);
    }

    // The open list exported by the family's code; the file's path, empty when nothing was written.
    std::string EsportaLista(const Famiglia& f, const std::string& nome) {
        const FormatoLista* riga = FormatoDi(f.esporta);
        if (!riga || !riga->esporta) return {};
        const std::string file = CartellaTemporanea() + "/" + nome + "." + riga->esporta->finale;
        dialoghi.Scegli(file, 1);
        EsportaListaMenu(f.esporta);
        return fs::exists(file) ? file : std::string();
    }

    DialoghiScriptati dialoghi;

private:
    std::vector<std::string> posati_;
};

TEST_P(GiroFormati, RileggeCioCheHaScritto) {
    const Famiglia& f = GetParam();
    ListaRicca ricca;
    ricca.Costruisci(f.togli);
    messaggi.mostrati.clear();
    const std::string file = EsportaLista(f, "lista");
    ASSERT_FALSE(file.empty()) << f.nome << ": nothing written;" << Mostrati(messaggi);
    bool avvisato = false;
    for (const auto& mm : messaggi.mostrati)
        avvisato = avvisato || mm.tipo == TipoMessaggio::Esclamazione;

    ChiudiLista();
    SvuotaLista();
    RiempiTutteLeViste();
    dialoghi.Scegli(file, 1);
    std::int16_t codice = f.importa;
    ImportaListaMenu(codice);
    ASSERT_TRUE(Lista().ListaAperta) << f.nome << ": " << messaggi.mostrati.back().testo;
    for (const auto& mm : messaggi.mostrati)
        avvisato = avvisato || mm.tipo == TipoMessaggio::Esclamazione;

    std::map<std::string, Confronto> letti;
    for (const auto& c : Lista().TabCanali)
        letti.emplace(Identita(c.Nome), ConfrontoDi(c));

    // Channels lost that the family can hold, channels left out without a word, channels that changed.
    std::string persi, persiSenzaAvviso, cambiati;
    for (const auto& c : ricca.Canali()) {
        const auto trovato = letti.find(Identita(c.nome));
        if (trovato == letti.end()) {
            if ((c.richiede & f.limiti) == 0)
                persi += "\n  " + Descrivi(c.scritto);
            else if (!avvisato)
                persiSenzaAvviso += " " + Identita(c.nome);
            continue;
        }
        const std::string d = Differenze(c.scritto, trovato->second, f);
        if (!d.empty()) cambiati += "\n  " + Descrivi(c.scritto) + " came back as " + Descrivi(trovato->second);
        letti.erase(trovato);
    }
    std::string estranei;
    for (const auto& [id, c] : letti)
        estranei += "\n  " + Descrivi(c);
    EXPECT_TRUE(persi.empty()) << f.nome << ": channels the family can hold were lost:" << persi
                               << "\nmessages:" << Mostrati(messaggi);
    EXPECT_TRUE(persiSenzaAvviso.empty()) << f.nome << ": channels left out without a warning:" << persiSenzaAvviso
                                          << "\nmessages:" << Mostrati(messaggi);
    EXPECT_TRUE(cambiati.empty()) << f.nome << ": channels that changed:" << cambiati;
    EXPECT_TRUE(estranei.empty()) << f.nome << ": channels that came back but were never written:" << estranei;
}

// Three channels of a list saved as "/x/lista.qvb", unchanged since: its title, modified mark and undo history are
// what an import that brings nothing must leave as they are.
void ApriListaDiTreCanali() {
    SvuotaLista();
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[0], "Sat L");
    m.TabSatelliti[0].Gradi = 130;
    DatiTransponder tp = TransponderDiProva(12000, 0, 0);
    tp.IdTransponder = m.NuovoIdTransponder();
    m.AggiungiTransponder(tp);
    for (int k = 0; k < 3; ++k) {
        DatiCanale c = CanaleDiProva("L" + std::to_string(k), static_cast<std::int16_t>(100 + k), 0);
        c.IdCanale = m.NuovoIdCanale();
        c.IdTransponder = tp.IdTransponder;
        m.AggiungiCanale(c);
    }
    RiempiTutteLeViste();
    m.ListaAperta = true;
    m.NomeFileLista = "/x/lista.qvb";
    ServiziVista().AggiornaTitolo(m.NomeFileLista);
    SalvaStatoIniziale();
}

std::vector<std::string> NomiCanali() {
    std::vector<std::string> nomi;
    for (const auto& c : Lista().TabCanali)
        nomi.push_back(c.Nome.substr(0, c.LenNome));
    return nomi;
}

// A file of which no channel can be read (empty, one byte, cut in half, another family's) never passes for a list:
// either what it holds came in (channels, or satellites and transponders that its reader read whole: a text list cut
// between its lines is such a list), or the open list stays as it was, with its title, its modified mark and its
// undo history, and the user gets one message. Replacing and merging alike.
TEST_P(GiroFormati, UnFileSenzaCanaliLasciaLaListaComEra) {
    const Famiglia& f = GetParam();
    ListaRicca ricca;
    ricca.Costruisci(f.togli);
    const std::string buono = EsportaLista(f, "buono");
    ASSERT_FALSE(buono.empty()) << f.nome;
    const Famiglia& altra = Famiglie()[f.esporta == LISTA_DVB2000 ? 1 : 0];
    const std::string estraneo = EsportaLista(altra, "estraneo");
    const auto byte = LeggiFileIntero(buono);
    const struct {
        const char* nome;
        std::vector<std::uint8_t> byte;
    } casi[] = {
        {"empty", {}},
        {"one byte", {byte.begin(), byte.begin() + 1}},
        {"first half", {byte.begin(), byte.begin() + static_cast<std::ptrdiff_t>(byte.size() / 2)}},
        {"another family's", LeggiFileIntero(estraneo)},
    };
    const std::string file = CartellaTemporanea() + "/prova" + fs::path(buono).extension().string();
    for (const auto& c : casi) {
        for (const bool unione : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (unione ? ", merging" : ", replacing"));
            ApriListaDiTreCanali();
            const std::string titolo = viste.Titolo();
            const auto livello = LivelloUndo();
            ScriviFileAtomico(file, c.byte);
            messaggi.mostrati.clear();
            messaggi.Rispondi(unione ? Risposta::Si : Risposta::No);
            dialoghi.Scegli(file, 1);
            std::int16_t codice = f.importa;
            ImportaListaMenu(codice);
            ASSERT_FALSE(messaggi.mostrati.empty());
            // What an import takes in may be satellites and transponders alone, in place of the list or beside it: one
            // undo step, told in one box after the merge question (with what the read left out, when it did).
            const auto& m = Lista();
            if (LivelloUndo() != livello) {
                EXPECT_TRUE(m.NumCanaliImportati > 0 || m.NumTransponderImportati > 0 || m.NumSatellitiImportati > 0)
                    << Mostrati(messaggi);
                EXPECT_EQ(m.NumCanali(), m.NumCanaliImportati + (unione ? 3 : 0));
                EXPECT_EQ(messaggi.mostrati.size(), 2u) << Mostrati(messaggi);
                EXPECT_NE(messaggi.mostrati.back().tipo, TipoMessaggio::Critico) << Mostrati(messaggi);
                continue;
            }
            EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"L0", "L1", "L2"}));
            EXPECT_EQ(viste.Titolo(), titolo);
            EXPECT_FALSE(Lista().FlagModificata);
            EXPECT_EQ(LivelloUndo(), livello);
            EXPECT_EQ(Lista().NumPreferiti(), 0);
            EXPECT_EQ(messaggi.mostrati.size(), 2u) << "the merge question and one report:" << Mostrati(messaggi);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OgniFamiglia, GiroFormati, ::testing::ValuesIn(Famiglie()),
                         [](const ::testing::TestParamInfo<Famiglia>& info) {
                             std::string nome;
                             for (char c : std::string(info.param.nome))
                                 if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
                             return nome;
                         });

} // namespace
