#include "formats/kos/TabellaOdiernaKoS.h"

#include <algorithm>
#include <string_view>

#include "model/AiutiTesto.h"

namespace {

// The text of the cell that starts at the column; "" without one.
std::string TestoDi(const RigaHtml& riga, std::size_t colonna) {
    const CellaHtml* cella = CellaDellaColonna(riga, colonna);
    return cella ? TestoCella(cella->contenuto) : "";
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

// Columns of the transponder row.
constexpr std::size_t CellaPosizione = 0, CellaSatellite = 1, CellaFrequenza = 2, CellaPolarizzazione = 3;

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
    const std::size_t colonne = ColonneDellaRiga(riga);
    while (s < colonne && TestoDi(riga, s).find("DVB-S") == std::string::npos)
        ++s;
    if (s >= colonne) return std::nullopt;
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
    const CellaHtml* satellite = CellaDellaColonna(riga, CellaSatellite);
    const std::string nome = satellite ? TestoCella(SenzaConteggio(satellite->contenuto)) : "";
    return SatelliteDelleCelle(TestoDi(riga, CellaPosizione), nome);
}

bool RigaDiCanale(const RigaHtml& riga) {
    return !riga.empty() && std::any_of(std::begin(ClassiCanale), std::end(ClassiCanale),
                                        [&](const char* classe) { return riga[0].HaClasse(classe); });
}

std::optional<ColonneCanale> ColonneDellIntestazione(const RigaHtml& riga) {
    // A column the heading does not name stays empty: npos is past every row.
    auto colonna = [&](std::string_view classe) { return ColonnaConClasse(riga, classe); };
    ColonneCanale c;
    c.nome = colonna("ch");
    c.sid = colonna("s");
    if (RigaDiCanale(riga) || c.nome == std::string::npos || c.sid == std::string::npos) return std::nullopt;
    c.genere = colonna("genre");
    c.pacchetti = colonna("pack");
    c.accesso = colonna("cr");
    return c;
}

CelleCanale CelleCanaleOdierne(const RigaHtml& riga, bool dvbs2, const ColonneCanale& colonne) {
    CelleCanale c;
    c.nome = TestoDi(riga, colonne.nome);
    c.gruppo = TestoDi(riga, colonne.genere);
    // A channel in several packages: the first is its provider.
    if (const CellaHtml* pacchetti = CellaDellaColonna(riga, colonne.pacchetti))
        c.provider = TestoCella(RigheDellaCella(pacchetti->contenuto).front());
    c.accesso = TestoDi(riga, colonne.accesso);
    // The cells after the SID: video, audio, PMT, PCR and teletext, in that order.
    c.sid = TestoDi(riga, colonne.sid);
    c.video = TestoDi(riga, colonne.sid + 1);
    c.formatoVideo = FormatoVideo(CellaDellaColonna(riga, colonne.sid + 1), dvbs2);
    Audio(CellaDellaColonna(riga, colonne.sid + 2), c);
    c.pmt = TestoDi(riga, colonne.sid + 3);
    c.pcr = TestoDi(riga, colonne.sid + 4);
    c.televideo = TestoDi(riga, colonne.sid + 5);
    return c;
}
