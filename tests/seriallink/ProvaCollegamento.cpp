/*
 * Builds the two ends of a simulated serial transfer: a decoder that plays a scenario and the link
 * under test, with short time limits. SetUp loads the texts and selects the simulated lines before
 * Prepara creates the decoder and then the link on its port. The pump's action carries a stop
 * request from the decoder to the link.
 */
#include "ProvaCollegamento.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "model/Lingua.h"
#include "support/ModelloDiProva.h"

using namespace std::chrono_literals;

TempiTol TempiDiProva() {
    TempiTol t;
    t.lettura = TempiLettura{150ms, 60ms, 2ms};
    t.scritturaCostante = 200ms;
    t.scritturaPerByte = 2ms;
    t.attesaMassima = 400ms;
    return t;
}

TempiClarkeTech TempiClarkeTechDiProva() {
    TempiClarkeTech t;
    t.attesaComando = 25ms;
    t.attesaInfo = 25ms;
    t.attesaRitento = 25ms;
    t.pausaPortaAperta = 25ms;
    t.scrittura = 1s;
    t.attesaMassima = 600ms;
    // The tests run the line check themselves, at set points, never on the window's own timer.
    t.intervalloControllo = 24h;
    return t;
}

void ProvaCollegamento::SetUp() {
    CaricaTestiPredefiniti();
    CaricaLingua();
    UsaLineeSimulate();
    cartella = CartellaTemporanea();
}

void ProvaCollegamento::TearDown() {
    // A test that never called Prepara has no decoder to end.
    if (decoder) decoder->Termina();
    link.reset();
}

void ProvaCollegamento::Prepara(Scenario scenario, bool ricezione) {
    decoder = std::make_unique<DecoderSimulato>(std::move(scenario));
    link = std::make_unique<CollegamentoTol>(porta, pompa, finestra, TempiDiProva());
    link->ImpostaPorta(decoder->Porta(), 3);
    link->ImpostaRicezione(ricezione);
    // Both pointers are read through this at each call, so decoder and link must exist whenever
    // the action runs.
    pompa.azione = [this] {
        if (decoder->StopRichiesto()) link->Ferma();
    };
}

std::vector<std::string> ProvaCollegamento::Messaggi() const {
    std::vector<std::string> testi;
    for (const auto& m : messaggi.mostrati)
        testi.push_back(m.testo);
    return testi;
}

void ProvaCollegamento::VerificaDecoder() {
    decoder->Termina();
    // front() is evaluated only when the expectation fails, hence never on an empty list.
    EXPECT_TRUE(decoder->errori.empty()) << decoder->errori.front();
}

Bytes Casuali(std::size_t n, unsigned seme) {
    // The generator's sequence is fixed by the standard, so a seed gives the same bytes on each
    // run.
    std::mt19937 g(seme);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(g());
    return b;
}

Bytes LeggiTuttoIlFile(const std::string& percorso) {
    // A file that cannot be opened reads as empty; EsisteIlFile tells a missing file from an empty
    // one.
    std::ifstream f(percorso, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void ScriviTuttoIlFile(const std::string& percorso, const Bytes& dati) {
    std::ofstream f(percorso, std::ios::binary);
    f.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
}

bool EsisteIlFile(const std::string& percorso) {
    return std::filesystem::exists(percorso);
}
