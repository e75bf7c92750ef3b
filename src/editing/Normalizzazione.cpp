/*
 * Rewrites channel or satellite names in bulk. AggiustaNomi picks the view, asks for the length
 * when names are to be cut, and passes each row's record to Elabora, whose result tells whether
 * the row needs a refresh and the list a change mark. The name-length dialog hands its answer back
 * through the global LunghezzaNomi.
 */
#include "editing/Normalizzazione.h"

#include <type_traits>
#include <vector>

#include "editing/Dialoghi.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/finestre/Clessidra.h"
#include "platform/programma/StatoProgramma.h"

std::int16_t LunghezzaNomi = 0;

namespace {

const AzzeramentoStato azzera([] { LunghezzaNomi = 0; });

// Digits count as separators, so "rai1sport" becomes "Rai1Sport". The parameter is unsigned so
// that 0xB0 matches even where plain char is signed.
bool Separatore(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    switch (c) {
    case ' ':
    case '"':
    case '/':
    case 0xB0: // the degree sign
    case '*':
    case '(':
    case ')':
    case '\'':
    case '!':
    case '+':
    case '-':
    case ',':
    case '.':
        return true;
    default:
        return false;
    }
}

std::string Converti(const std::string& nome, OperazioneNome operazione) {
    switch (operazione) {
    case OperazioneNome::Maiuscolo:
        return MaiuscoloTesto(nome);
    case OperazioneNome::Minuscolo:
        return MinuscoloTesto(nome);
    case OperazioneNome::PrimaMaiuscola:
        return NomePrimaMaiuscola(nome);
    // Reached for Iniziali; Elabora deals with Lunghezza and the satellites' GradiInizio before
    // calling here.
    default:
        return NomeIniziali(nome);
    }
}

// A name as the one length byte can count it.
template <class R> void Rinomina(R& record, std::string nome) {
    // Cut before the length is stored: 256 bytes would wrap to a length of 0.
    if (nome.size() > 255) nome.resize(255);
    record.Nome = std::move(nome);
    record.LenNome = static_cast<Byte>(record.Nome.size());
}

// The rows the command processes: the selected ones, or every row when none is selected.
std::vector<int> RigheDaElaborare(Vista vista) {
    auto& v = ServiziVista();
    if (v.ContaSelezionati(vista) > 0) return v.RigheSelezionate(vista);
    // Row numbers start at 1, so three rows give 1, 2, 3.
    std::vector<int> righe(static_cast<std::size_t>(v.NumeroRighe(vista)));
    for (std::size_t i = 0; i < righe.size(); ++i)
        righe[i] = static_cast<int>(i) + 1;
    return righe;
}

// Returns whether the record was processed, not whether its text differs: recasing a name that is
// already in the wanted case still returns true.
template <class R> bool Elabora(R& record, OperazioneNome operazione) {
    if (operazione == OperazioneNome::Lunghezza) {
        // With a limit of 8, a name of 12 bytes keeps its first 8, and one of 8 or fewer is left
        // alone.
        if (record.LenNome <= LunghezzaNomi) return false;
        Rinomina(record, record.Nome.substr(0, static_cast<std::size_t>(LunghezzaNomi)));
        return true;
    }
    if (record.Nome.empty()) return false;
    if constexpr (std::is_same_v<R, DatiSatellite>) {
        if (operazione == OperazioneNome::GradiInizio) {
            Rinomina(record, TestoGradiInizio(record.Gradi) + " " + record.Nome);
            return true;
        }
    }
    // LenNome is not updated here, which relies on recasing keeping the number of bytes.
    record.Nome = Converti(record.Nome, operazione);
    return true;
}

} // namespace

// Lowers the whole name before raising its first letter: "RAI UNO" gives "Rai uno". An empty name
// comes back empty.
std::string NomePrimaMaiuscola(const std::string& nome) {
    std::string r = MinuscoloTesto(nome);
    if (!r.empty()) r = MaiuscoloTesto(r.substr(0, 1)) + r.substr(1);
    return r;
}

// Each letter is judged by the byte before it: "CANALE 5 HD" gives "Canale 5 Hd", and "l'aquila"
// gives "L'Aquila".
std::string NomeIniziali(const std::string& nome) {
    const std::string minuscolo = MinuscoloTesto(nome);
    std::string r = minuscolo;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (i == 0 || Separatore(static_cast<unsigned char>(minuscolo[i - 1])))
            r[i] = MaiuscoloTesto(std::string(1, minuscolo[i]))[0];
    return r;
}

// Positions are tenths of a degree counted eastwards up to 3600; those above 1800 are turned into
// west. 1800 stays "180.0E", while 3592 leaves 8 tenths and gives ".8W".
std::string TestoGradiInizio(std::int16_t gradi) {
    const bool ovest = gradi > 1800;
    const int decimi = ovest ? 3600 - gradi : gradi;
    const int interi = decimi / 10;
    std::string testo = interi > 0 ? std::to_string(interi) : std::string();
    return testo + "." + std::to_string(decimi % 10) + (ovest ? "W" : "E");
}

void AggiustaNomi(OperazioneNome operazione) {
    auto& m = Lista();
    auto& v = ServiziVista();
    Vista vista;
    if (operazione == OperazioneNome::GradiInizio || m.ListaCorrente == VIS_SATELLITI)
        vista = Vista::Satelliti;
    else if (m.ListaCorrente == VIS_CANALI)
        vista = Vista::Canali;
    else
        return;
    if (operazione == OperazioneNome::Lunghezza) {
        // Cleared first, so that a length from an earlier run is not taken for an answer when the
        // dialog is cancelled.
        LunghezzaNomi = 0;
        MostraDialogo(Dialogo::LenNome);
        if (LunghezzaNomi <= 0) return;
    }
    ClessidraAttiva clessidra;
    bool elaborato = false;
    for (int riga : RigheDaElaborare(vista)) {
        const auto i = static_cast<std::int16_t>(riga - 1);
        if (vista == Vista::Canali) {
            // The view may show more rows than the table has channels; the extra ones are skipped.
            if (i >= m.NumCanali()) continue;
            // A name the operation leaves alone is not written.
            DatiCanale canale = m.TabCanali[static_cast<std::size_t>(i)];
            if (!Elabora(canale, operazione)) continue;
            m.TabCanali.Scrivi(static_cast<std::size_t>(i)) = std::move(canale);
            v.AggiornaRigaCanale(i);
        } else {
            // Unlike a channel, which is changed as a copy and then stored through Scrivi, a
            // satellite is changed directly in its table.
            if (i >= NumSlotSatelliti || !Elabora(m.TabSatelliti[static_cast<std::size_t>(i)], operazione)) continue;
            v.AggiornaRigaSatellite(i);
        }
        elaborato = true;
    }
    // Called once after the loop, however many names were processed, and not at all when none was.
    if (elaborato) ListaModificata();
}
