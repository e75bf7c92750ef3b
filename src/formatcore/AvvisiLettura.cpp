/*
 * Routes each warning of a read either to the collector of the running read or, when the innermost
 * collector is not a read's, to the command's ordinary warnings or an error box. The collector
 * merges what would repeat: skipped records share one text and each table limit is kept once.
 * LetturaNominata puts a collector of its own round one read, then passes its texts on to the
 * outer one under a heading.
 */
#include "formatcore/AvvisiLettura.h"

#include <algorithm>

#include "formatcore/LetturaConScarti.h"
#include "model/ErroriFile.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

std::string TestoTabellaPiena(int indiceMsg, int limite) {
    return Cp1252AUtf8(TestiMsg[indiceMsg] + " (" + std::to_string(limite) + ")");
}

} // namespace

AvvisiRaccolti* AvvisiRaccolti::InCorso() {
    return dynamic_cast<AvvisiRaccolti*>(PiuInterno());
}

// Two calls with 2 and 3 records leave a single text that speaks of 5. The stored position stays
// right because texts are only appended after it.
void AvvisiRaccolti::TieniSaltati(int quanti) {
    recordPersi_ += quanti;
    saltati_ += quanti;
    // One text for every record left out, where the first of them came.
    if (posizioneSaltati_ < 0) {
        posizioneSaltati_ = static_cast<int>(testi_.size());
        testi_.emplace_back();
    }
    testi_[static_cast<std::size_t>(posizioneSaltati_)] = Cp1252AUtf8(TestoRecordScartati(saltati_));
}

void AvvisiRaccolti::TieniErrore(const ErroreRuntime& errore, int problemi) {
    // A file's own error that the command names the file for stays with that message.
    if (FileSegnalatoDalComando::Tace(errore)) return;
    recordPersi_ += problemi;
    testi_.push_back(Cp1252AUtf8(TestoErroreRuntime(errore)));
}

void AvvisaRecordSaltati(int quanti) {
    if (quanti <= 0) return;
    if (auto* lettura = AvvisiRaccolti::InCorso())
        lettura->TieniSaltati(quanti);
    else
        AvvisaNelComando(Cp1252AUtf8(TestoRecordScartati(quanti)));
}

void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi) {
    if (auto* lettura = AvvisiRaccolti::InCorso())
        lettura->TieniErrore(errore, problemi);
    else
        MostraErroreRuntime(errore);
}

void AvvisiRaccolti::TieniLimite(const std::string& testo) {
    // Limits are compared by their full text, so the same message with another number is kept as a
    // second one.
    if (std::ranges::find(limiti_, testo) != limiti_.end()) return;
    limiti_.push_back(testo);
    testi_.push_back(testo);
}

void AvvisaTabellaPiena(int indiceMsg, int limite) {
    const std::string testo = TestoTabellaPiena(indiceMsg, limite);
    if (auto* lettura = AvvisiRaccolti::InCorso())
        lettura->TieniLimite(testo);
    else
        AvvisaNelComando(testo);
}

void LetturaNominata(const std::function<void()>& lettura, const std::function<std::string(bool conAvvisi)>& riga) {
    std::vector<std::string> testi;
    std::vector<std::string> limiti;
    int persi = 0;
    {
        // The inner scope must close before the texts are passed on: while propri lives it is the
        // innermost collector and would receive them itself. They are copied out first, then
        // Scarta drops the originals so that they are not told twice.
        const AvvisiRaccolti propri;
        lettura();
        testi = propri.testi_;
        limiti = propri.limiti_;
        persi = propri.recordPersi_;
        propri.Scarta();
    }
    const std::string intestazione = riga(!testi.empty());
    if (!intestazione.empty()) AvvisaNelComando(intestazione);
    AvvisiRaccolti* comando = AvvisiRaccolti::InCorso();
    for (const std::string& testo : testi) {
        // Limits go back through TieniLimite, so two pages that meet the same full table leave one
        // text. The other texts are passed on page by page.
        if (comando && std::ranges::find(limiti, testo) != limiti.end())
            comando->TieniLimite(testo);
        else
            AvvisaNelComando(testo);
    }
    // Added by hand, because passing on a finished text does not touch the count.
    if (comando) comando->recordPersi_ += persi;
}

void AvvisaMotivoLettura(const std::string& testo) {
    AvvisaNelComando(testo);
}
