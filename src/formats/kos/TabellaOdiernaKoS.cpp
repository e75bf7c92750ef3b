#include "formats/kos/TabellaOdiernaKoS.h"

#include <algorithm>

#include "model/AiutiTesto.h"

namespace {

std::string TestoDi(const RigaHtml& riga, std::size_t i) {
    return i < riga.size() ? TestoCella(riga[i].contenuto) : "";
}

// The satellite cell: a collapse image, the count of the transponder's channels in a span of class "nbc", and the
// name.
std::string SenzaConteggio(std::string contenuto) {
    const std::string basso = MinuscoloTesto(contenuto);
    const std::size_t classe = basso.find("class=\"nbc\"");
    if (classe == std::string::npos) return contenuto;
    const std::size_t inizio = basso.rfind('<', classe);
    const std::size_t fine = basso.find("</span>", classe);
    if (inizio == std::string::npos || fine == std::string::npos) return contenuto;
    return contenuto.erase(inizio, fine + 7 - inizio);
}

// Positions in the transponder row.
constexpr std::size_t CellaPosizione = 0, CellaSatellite = 1, CellaFrequenza = 2, CellaPolarizzazione = 3;

// Columns of a channel row: kind, zap, name, country, category, packages, encryption, SID, video, audio, PMT, PCR,
// teletext, last update. The site marks a value it changed lately with a class of its own (a SID cell "ns"
// instead of "s"), so the cells are taken by their column, never by their class.
enum ColonnaCanale : std::size_t {
    ColonnaNome = 2,
    ColonnaGenere = 4,
    ColonnaPacchetti = 5,
    ColonnaAccesso = 6,
    ColonnaSid = 7,
    ColonnaVideo = 8,
    ColonnaAudio = 9,
    ColonnaPmt = 10,
    ColonnaPcr = 11,
    ColonnaTelevideo = 12,
};

const CellaHtml* CellaDi(const RigaHtml& riga, std::size_t i) {
    return i < riga.size() ? &riga[i] : nullptr;
}

const char* const ClassiCanale[] = {"v", "r", "feed", "d"};

std::int16_t FormatoVideo(const CellaHtml* video, bool dvbs2) {
    if (video && video->HaClasse("mpeg4")) return FormatoMP4;
    if (video && video->HaClasse("mpeg2")) return 0;
    return FormatoVideoDelSistema(dvbs2);
}

// One line of the audio cell per PID: its text, and whether the line marks it AC3.
void Audio(const CellaHtml* cella, CelleCanale& c) {
    if (!cella) return;
    const auto righe = RigheDellaCella(cella->contenuto);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (i > 0) c.audio += '\r';
        c.audio += TestoCella(righe[i]);
        c.audioAC3.push_back(MinuscoloTesto(righe[i]).find("title=\"ac3") != std::string::npos);
    }
}

} // namespace

std::optional<CelleFrequenza> CelleFrequenzaOdierne(const RigaHtml& riga) {
    std::size_t s = CellaPolarizzazione + 1;
    while (s < riga.size() && TestoCella(riga[s].contenuto).find("DVB-S") == std::string::npos)
        ++s;
    if (s >= riga.size()) return std::nullopt;
    CelleFrequenza c;
    c.frequenza = TestoDi(riga, CellaFrequenza);
    c.polarizzazione = TestoDi(riga, CellaPolarizzazione);
    c.sistema = TestoDi(riga, s);
    c.modulazione = TestoDi(riga, s + 1);
    c.symbolRateFec = TestoDi(riga, s + 2);
    c.rete = TestoDi(riga, s + 3);
    c.nid = TestoDi(riga, s + 4);
    c.tid = TestoDi(riga, s + 5);
    return c;
}

std::optional<DatiSatellite> SatelliteOdierno(const RigaHtml& riga) {
    const std::string nome =
        CellaSatellite < riga.size() ? TestoCella(SenzaConteggio(riga[CellaSatellite].contenuto)) : "";
    return SatelliteDelleCelle(TestoDi(riga, CellaPosizione), nome);
}

bool RigaDiCanale(const RigaHtml& riga) {
    return !riga.empty() && std::any_of(std::begin(ClassiCanale), std::end(ClassiCanale),
                                        [&](const char* classe) { return riga[0].HaClasse(classe); });
}

CelleCanale CelleCanaleOdierne(const RigaHtml& riga, bool dvbs2) {
    CelleCanale c;
    c.nome = TestoDi(riga, ColonnaNome);
    c.gruppo = TestoDi(riga, ColonnaGenere);
    // A channel in several packages: the first is its provider.
    if (const CellaHtml* pacchetti = CellaDi(riga, ColonnaPacchetti))
        c.provider = TestoCella(RigheDellaCella(pacchetti->contenuto).front());
    c.accesso = TestoDi(riga, ColonnaAccesso);
    c.sid = TestoDi(riga, ColonnaSid);
    c.video = TestoDi(riga, ColonnaVideo);
    c.formatoVideo = FormatoVideo(CellaDi(riga, ColonnaVideo), dvbs2);
    Audio(CellaDi(riga, ColonnaAudio), c);
    c.pmt = TestoDi(riga, ColonnaPmt);
    c.pcr = TestoDi(riga, ColonnaPcr);
    c.televideo = TestoDi(riga, ColonnaTelevideo);
    return c;
}
