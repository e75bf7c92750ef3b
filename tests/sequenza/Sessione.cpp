/*
 * Plays the user for a sequence of commands: message boxes are recorded and answered by rule, and
 * editor dialogs store random values in the open list. A command that shows a box ends up in
 * Mostra, whose notes the checks read afterwards; one that opens a dialog reaches the callback set
 * by CollegaEditori, which draws its contents through Caso and leaves them where the command looks
 * for them. The session lives on global program state: its constructor connects formats, views,
 * folder and editors, and its destructor disconnects dialogs and views before the members they use
 * are gone.
 */
#include "Sessione.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "editing/ComandiModifica.h"
#include "editing/Dialoghi.h"
#include "editing/Normalizzazione.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TestiDialoghiFile.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/StatoProgramma.h"
#include "selection/GruppiPreferiti.h"
#include "support/ModelloDiProva.h"

namespace {

// The labels of the counters an import's summary shows: channels, transponders, satellites, favourite groups.
constexpr int EtichetteRiepilogo[] = {1, 2, 4, 6};

// Whether a line of testo (the lines of one box) begins with inizio.
bool UnaRigaIniziaCon(const std::string& testo, const std::string& inizio) {
    // riga is the start of a line on each turn. A text ending in a newline leaves riga equal to
    // the text's size, which compare still accepts as an empty rest.
    for (std::size_t riga = 0; riga != std::string::npos;) {
        if (testo.compare(riga, inizio.size(), inizio) == 0) return true;
        riga = testo.find('\n', riga);
        if (riga != std::string::npos) ++riga;
    }
    return false;
}

// An import's summary: a line that counts what came in.
bool ConRiepilogo(const std::string& testo) {
    // The colon and blank belong to the prefix, so a sentence that merely starts with one of these
    // labels is not taken for a counter.
    return std::any_of(std::begin(EtichetteRiepilogo), std::end(EtichetteRiepilogo), [&](int etichetta) {
        return UnaRigaIniziaCon(testo, Cp1252AUtf8(TestiLabel[etichetta]) + ": ");
    });
}

} // namespace

// Notes what the box says before answering it. A question gets Yes or No from Rispondi; every
// other box gets its default answer, as if the user had just closed it.
Risposta MessaggiSequenza::Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio, Risposta predefinita,
                                  const std::string&) {
    ultimo = testo;
    if (tipo != TipoMessaggio::Domanda && tipo != TipoMessaggio::Critico && ConRiepilogo(testo)) riepilogo = true;
    const std::string erroreRuntime = Cp1252AUtf8(TestiLabel[9]) + " N.";
    // Only the first error is kept: those after it may be mere consequences, and must not hide it.
    if (errore.empty() && (tipo == TipoMessaggio::Critico || testo.starts_with(erroreRuntime) ||
                           testo.starts_with("Errore interno inatteso")))
        errore = testo;
    const std::string oltre = MessaggioUtf8(MsgOltreCapienzaTipo);
    // The message is matched up to its first placeholder, since what follows varies with the list.
    // Without a '%', find gives npos and substr takes the whole text.
    if (UnaRigaIniziaCon(testo, oltre.substr(0, oltre.find('%')))) limiteDetto = true;
    if (tipo != TipoMessaggio::Domanda) {
        // risultato_ still holds the box before this one if no question came between. After boxes
        // A, B and C in a row, diFila stays "A / B".
        if (!risultato_.empty() && diFila.empty()) diFila = risultato_ + " / " + testo;
        risultato_ = testo;
        return predefinita;
    }
    // A question breaks the run: the box that follows it counts as a first result again.
    risultato_.clear();
    const int domanda = DomandaDelTesto(testo);
    const bool si = Rispondi(domanda);
    // An unrecognised question (-1) is answered Yes but not recorded, so Risposto cannot report
    // it.
    if (domanda >= 0) risposte_.emplace_back(domanda, si);
    return si ? Risposta::Si : Risposta::No;
}

bool MessaggiSequenza::Rispondi(int domanda) const {
    switch (domanda) {
    case -1:
        return true;
    case DomandaSalvare:
        // A list with a file name is saved there, in the session's folder; one without would ask for a name.
        return !Lista().NomeFileLista.empty();
    case DomandaUnire:
        return unisci;
    default:
        return RispondeSi(passo_, static_cast<Domanda>(domanda));
    }
}

std::optional<bool> MessaggiSequenza::Risposto(Domanda domanda) const {
    // Answers are appended in the order given, so the walk goes backwards: for a question answered
    // No and then Yes, it finds Yes.
    for (auto r = risposte_.rbegin(); r != risposte_.rend(); ++r)
        if (r->first == domanda) return r->second;
    return std::nullopt;
}

void Sessione::VerificaAncheDopo(std::function<std::string()> verifica) {
    auto prima = std::move(verificaDopo);
    // The new check wraps the old one, which moves into it. With A and then B added, A runs first,
    // and B runs only if A finds no difference.
    verificaDopo = [prima = std::move(prima), verifica = std::move(verifica)] {
        if (prima)
            if (auto d = prima(); !d.empty()) return d;
        return verifica();
    };
}

// The marks are taken after the program has noted its place and before the alPosto callback runs,
// so nothing the callback does can enter segniPrima.
void Sessione::AlPosto() {
    RicordaPostoLivello();
    segniPrima = SegniViste::Attuali();
    if (alPosto) alPosto();
}

std::int16_t SidCasuale(Sessione& s) {
    // The edges of the field: 32768 and up are stored negative, 65535 as -1.
    static constexpr std::uint16_t bordi[] = {0, 1, 32767, 32768, 32769, 65534, 65535};
    // One draw in eight takes an edge, the others any of the 65536 values. Passing through 16
    // unsigned bits gives the stored form: 40000 becomes -25536.
    const auto sid = s.Caso(8) == 0 ? bordi[s.Caso(std::size(bordi))] : s.Caso(65536);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(sid));
}

namespace {

// Names of every length a file may cut, with blanks where a cut or a trim would show, and Windows-1252 letters.
std::string Nome(Sessione& s, std::size_t minimo) {
    static const char lettere[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789  +-.\xE8\xE0";
    // One name in four may run to 39 characters past the minimum, the others to 11; the two
    // closing blanks below come on top of that.
    const std::size_t n = minimo + (s.Caso(4) == 0 ? s.Caso(40) : s.Caso(12));
    std::string nome;
    for (std::size_t i = 0; i < n; ++i)
        nome += lettere[s.Caso(sizeof lettere - 1)];
    if (s.Caso(8) == 0) nome += "  ";
    return nome;
}

// One PID in six is 0 and one in six is MascheraPid; the rest lie between 0 and 8190, as Caso
// excludes its bound.
std::int16_t Pid(Sessione& s) {
    switch (s.Caso(6)) {
    case 0:
        return 0;
    case 1:
        return MascheraPid;
    default:
        return static_cast<std::int16_t>(s.Caso(0x1FFF));
    }
}

// What the channel editor lets the user change, drawn afresh; the key and the links to records stay the editor's.
void CanaleCasuale(Sessione& s, DatiCanale& c) {
    const auto& m = Lista();
    ImpostaNome(c, Nome(s, 1));
    // Few SIDs and frequencies, so that channels and transponders meet their doubles.
    c.SID = s.Caso(2) ? static_cast<std::int16_t>(s.Caso(40)) : SidCasuale(s);
    c.PMT = Pid(s);
    c.PCR = Pid(s);
    // Count and vectors are set together, 0 to 2 entries, and must agree. assign also drops the
    // PIDs of a channel being edited, so none of its old ones survive past the new count.
    c.NumVPid = static_cast<Byte>(s.Caso(3));
    c.VPid.assign(c.NumVPid, 0);
    c.TipoVPid.assign(c.NumVPid, LinguaNessuna);
    for (auto& p : c.VPid)
        p = Pid(s);
    c.NumAPid = static_cast<Byte>(s.Caso(3));
    c.APid.assign(c.NumAPid, 0);
    c.LinguaAPid.assign(c.NumAPid, LinguaNessuna);
    for (auto& p : c.APid)
        p = static_cast<std::int16_t>(Pid(s) | (s.Caso(4) == 0 ? PidAC3 : 0));
    c.Flag = static_cast<Byte>(s.Caso(256) & (FlagCodificato | FlagBloccato | FlagSalta | FlagRadio));
    c.CAS = s.Caso(3) == 0 ? static_cast<std::int32_t>(s.Caso(0x4000)) : 0;
    c.Audio = static_cast<Byte>(s.Caso(3) * 0x20);
    c.TunerVideo = static_cast<std::int16_t>(s.Caso(2));
    // Index and key must name the same transponder, so they are written as a pair. In a list
    // without transponders both stay as they came.
    if (!m.TabTransponder.empty()) {
        c.IndiceTransponder = static_cast<std::int16_t>(s.Caso(static_cast<std::uint32_t>(m.TabTransponder.size())));
        c.IdTransponder = m.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IdTransponder;
    }
    // No provider is -1 in both fields, never in one alone.
    if (m.TabProvider.empty() || s.Caso(3) == 0) {
        c.IndiceProvider = -1;
        c.IdProvider = -1;
    } else {
        c.IndiceProvider = static_cast<std::int16_t>(s.Caso(static_cast<std::uint32_t>(m.TabProvider.size())));
        c.IdProvider = m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].IdProvider;
    }
}

void TransponderCasuale(Sessione& s, DatiTransponder& t) {
    const auto& m = Lista();
    if (s.Caso(6) == 0) {
        t.IndiceSatellite = SatelliteTerrestre;
        t.IdSatellite = -1;
        // Steps of 8 from 474 to 858, as 48 is the highest draw.
        t.Frequenza = static_cast<std::int16_t>(474 + 8 * s.Caso(49));
        t.SymbolRate = static_cast<std::int16_t>(s.Caso(3));
        t.PolModFec = 0;
    } else {
        t.IndiceSatellite = static_cast<Byte>(s.Caso(NumSlotSatelliti));
        t.IdSatellite = m.TabSatelliti[t.IndiceSatellite].IdSatellite;
        // Half of the frequencies fall between 11000 and 11007, close enough for the 2 MHz search
        // of a merge to find doubles; the others spread from 10700 to 12749.
        t.Frequenza = static_cast<std::int16_t>(s.Caso(2) ? 11000 + s.Caso(8) : 10700 + s.Caso(2050));
        t.SymbolRate = static_cast<std::int16_t>(1000 + s.Caso(29000));
        static const Byte modulazione[] = {0, 0x04, 0x0C};
        // The low two bits are the polarity, the next two come from the table and the high four
        // hold 0 to 9. The parts do not overlap, and the largest result, 0x9F, fits the byte.
        t.PolModFec = static_cast<Byte>(s.Caso(4) | modulazione[s.Caso(3)] | (s.Caso(10) << 4));
        t.Pilot = static_cast<Byte>(s.Caso(2));
    }
    ImpostaNome(t, s.Caso(2) ? Nome(s, 0) : std::string());
    t.NID = static_cast<std::int16_t>(s.Caso(100));
    t.ONID = t.NID;
    t.TID = static_cast<std::int16_t>(s.Caso(100));
    t.FreqDrift = static_cast<Byte>(s.Caso(3));
}

// When inserting, the channel goes to TmpCanale and its ticks to GruppiNuovoCanale, and the list's
// tables are left alone. When editing, both the channel and its groups are changed in place.
void EditoreCanale(Sessione& s, std::int16_t canale) {
    auto& m = Lista();
    if (m.ModoEditor == MODO_INSERISCI) {
        DatiCanale c = DatiCanale::Nuovo();
        CanaleCasuale(s, c);
        m.TmpCanale = c;
        GruppiNuovoCanale.assign(m.TabPreferiti.size(), false);
        for (std::size_t g = 0; g < GruppiNuovoCanale.size(); ++g)
            GruppiNuovoCanale[g] = s.Caso(3) == 0;
        m.OkCanale = true;
        return;
    }
    // The copy carries over what CanaleCasuale does not draw, above all IdCanale, which the group
    // entries below store as their link to the channel.
    DatiCanale c = m.TabCanali.at(static_cast<std::size_t>(canale));
    CanaleCasuale(s, c);
    m.TabCanali.Scrivi(static_cast<std::size_t>(canale)) = c;
    for (std::int16_t g = 0; g < m.NumPreferiti(); ++g) {
        // The tick is the state wanted, not a toggle: a ticked channel already in the group is not
        // added twice, and an unticked one is taken out.
        const bool spuntato = s.Caso(3) == 0;
        if (spuntato && !CanaleInPreferito(g, canale)) {
            auto& p = m.TabPreferiti.Scrivi(static_cast<std::size_t>(g));
            // The two vectors are parallel and NumVoci counts their entries, so all three must
            // grow together.
            p.IndiciCanali.push_back(canale);
            p.IdCanali.push_back(c.IdCanale);
            ++p.NumVoci;
        } else if (!spuntato) {
            TogliCanaleDaPreferito(g, canale);
        }
    }
    ListaModificata();
    m.OkCanale = true;
}

void EditoreTransponder(Sessione& s, std::int16_t tp) {
    auto& m = Lista();
    if (m.ModoEditor == MODO_INSERISCI) {
        DatiTransponder t;
        TransponderCasuale(s, t);
        m.TmpTransponder = t;
    } else {
        // Editing starts from the stored record, so IdTransponder, which TransponderCasuale never
        // sets, stays the one that channels refer to.
        auto t = m.TabTransponder.at(static_cast<std::size_t>(tp));
        TransponderCasuale(s, t);
        m.TabTransponder.Scrivi(static_cast<std::size_t>(tp)) = t;
        ListaModificata();
    }
    m.OkTransponder = true;
}

void EditoreSatellite(Sessione& s, std::int16_t satellite) {
    auto& m = Lista();
    const auto slot = static_cast<std::size_t>(satellite);
    auto sat = m.TabSatelliti.at(slot);
    ImpostaNome(sat, s.Caso(5) ? Nome(s, 1) : std::string());
    // Tenths of a degree: half of the draws lie between 190 and 195, all within the half degree
    // that a merge treats as near, and the others are even values up to 3598.
    sat.Gradi = static_cast<std::int16_t>(s.Caso(2) ? 190 + s.Caso(6) : 2 * s.Caso(1800));
    sat.DiSEqCID = static_cast<Byte>(s.Caso(3));
    // lnb refers to the table itself, so its changes take effect at once, while sat is a copy that
    // must be written back below.
    auto& lnb = m.TabLNB.at(slot);
    lnb.Switch = static_cast<Byte>(s.Caso(16));
    lnb.SwitchPort = static_cast<Byte>(s.Caso(4) | s.Caso(4) << 4);
    lnb.Alimentazione = static_cast<Byte>(s.Caso(16));
    // Single (standard and custom), universal (custom and standard) and Ocs LNBs.
    static const Byte tipi[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x40, 0x41, 0x42, 0x80};
    lnb.LNBType = tipi[s.Caso(std::size(tipi))];
    lnb.LNBFreqL = static_cast<std::int16_t>(5000 + s.Caso(7000));
    lnb.LNBFreqH = static_cast<std::int16_t>(s.Caso(3) ? 10000 + s.Caso(2000) : 0);
    m.TabSatelliti.at(slot) = sat;
    m.OkSatellite = true;
    ListaModificata();
}

void EditoreGruppo(Sessione& s, int gruppo) {
    // Only a new group needs room; renaming one goes ahead even when no more can be added.
    if (Lista().ModoEditor == MODO_INSERISCI && !SpazioPerNuovoGruppo()) return;
    SalvaNomePreferito(Nome(s, 1), gruppo);
}

void SceltaCanaliGruppo(Sessione& s, int g) {
    std::vector<int> scelti;
    for (int c : CanaliPerGruppo(g, {}))
        if (s.Caso(3) == 0) scelti.push_back(c);
    AggiungiCanaliAlGruppo(g, scelti);
}

} // namespace

// Tables are filled in order of dependence: satellites, then transponders that point to them, then
// channels that pick among the transponders. Providers are not created here.
void RiempiListaGrande(Sessione& s, int canali) {
    auto& m = Lista();
    for (std::size_t slot = 0; slot < 12; ++slot) {
        ImpostaNome(m.TabSatelliti[slot], Nome(s, 1));
        // Positions 97 apart, from 10 to 1077, so no two of these satellites count as near each
        // other in a merge.
        m.TabSatelliti[slot].Gradi = static_cast<std::int16_t>(10 + slot * 97);
    }
    // One transponder for every twelve channels, and at least one: 100 channels get 8, 5 channels
    // get 1.
    const int transponder = std::max(1, canali / 12);
    for (int i = 0; i < transponder; ++i) {
        DatiTransponder t;
        TransponderCasuale(s, t);
        // Only the first twelve slots were filled above, so a higher one is folded back, 13 to 1,
        // and the satellite's key is taken again to match.
        if (!t.Terrestre() && t.IndiceSatellite >= 12) {
            t.IndiceSatellite = static_cast<Byte>(t.IndiceSatellite % 12);
            t.IdSatellite = m.TabSatelliti[t.IndiceSatellite].IdSatellite;
        }
        t.IdTransponder = m.ProssimoIdTransponder++;
        m.TabTransponder.push_back(t);
    }
    for (int i = 0; i < canali; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        CanaleCasuale(s, c);
        c.IdCanale = m.ProssimoIdCanale++;
        m.TabCanali.push_back(c);
    }
}

namespace {

// The session's files live in memory where the machine offers a memory file system: a sequence saves and reopens
// its list after every command, and each save waits for the disk.
std::string CartellaInMemoria() {
    // mkdtemp writes the folder's real name over the six X, so modello is the path to return. If
    // the folder cannot be made there, the ordinary temporary one is used.
    std::string modello = "/dev/shm/vestrelle-sequenza-XXXXXX";
    if (::access("/dev/shm", W_OK) == 0 && ::mkdtemp(modello.data())) return modello;
    return CartellaTemporanea();
}

} // namespace

// Works by its position: as the first member of Sessione it is built before the views, boxes and
// dialogs, and destroyed after them.
StatoAzzerato::StatoAzzerato() {
    AzzeraStatoProgramma();
}

StatoAzzerato::~StatoAzzerato() {
    AzzeraStatoProgramma();
}

Sessione::Sessione() {
    InstallaTabellaFormati();
    ImpostaServiziVista(&viste);
    cartella = CartellaInMemoria();
    CollegaEditori();
}

Sessione::~Sessione() {
    // The dialog callbacks hold this session's address and the view services point to viste, so
    // both are disconnected while the session still exists.
    ScollegaDialoghi();
    ImpostaServiziVista(nullptr);
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do; a folder that cannot be removed is left behind.
    std::error_code e;
    std::filesystem::remove_all(cartella, e);
}

void Sessione::CollegaEditori() {
    CollegaDialogo(Dialogo::ModCanale, [this](int canale) { EditoreCanale(*this, static_cast<std::int16_t>(canale)); });
    CollegaDialogo(Dialogo::ModTransponder,
                   [this](int tp) { EditoreTransponder(*this, static_cast<std::int16_t>(tp)); });
    CollegaDialogo(Dialogo::ModSatellite,
                   [this](int slot) { EditoreSatellite(*this, static_cast<std::int16_t>(slot)); });
    CollegaDialogo(Dialogo::ModPreferito, [this](int gruppo) { EditoreGruppo(*this, gruppo); });
    CollegaDialogo(Dialogo::InsPreferiti, [this](int g) { SceltaCanaliGruppo(*this, g); });
    CollegaDialogo(Dialogo::LenNome, [this] { LunghezzaNomi = static_cast<std::int16_t>(Caso(20)); });
}
