#include "platform/http/EspansioneCorpo.h"

#include <algorithm>
#include <cctype>

#include "platform/http/StratoBrotli.h"
#include "platform/http/StratoZlib.h"
#include "platform/http/StratoZstd.h"

namespace {

// No server stacks more compressions than this; each layer holds buffers of its own, and a head naming thousands
// would take the memory.
constexpr std::size_t MassimoStrati = 5;

// A compression's name as a head writes it, without spaces and in small letters.
std::string NomeCodifica(std::string_view nome) {
    const std::size_t inizio = nome.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    nome = nome.substr(inizio, nome.find_last_not_of(" \t") - inizio + 1);
    std::string minuscolo(nome);
    std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return minuscolo;
}

// The layer that undoes the named compression; nullptr for one the program does not know. unFlusso: the layer's
// stream must end once, its end being the body's.
std::unique_ptr<StratoCompressione> NuovoStrato(const std::string& nome, bool unFlusso) {
    if (nome == "gzip" || nome == "x-gzip") return std::make_unique<StratoZlib>(StratoZlib::Formato::Gzip);
    if (nome == "deflate") return std::make_unique<StratoZlib>(StratoZlib::Formato::Deflate);
    if (nome == "br") return std::make_unique<StratoBrotli>();
    if (nome == "zstd")
        return std::make_unique<StratoZstd>(unFlusso ? StratoZstd::Frame::Uno : StratoZstd::Frame::Molti);
    return nullptr;
}

// Adds a coding's name to nomi; empty and identity name none.
void AggiungiNome(std::vector<std::string>& nomi, std::string_view codifica) {
    std::string nome = NomeCodifica(codifica);
    if (!nome.empty() && nome != "identity") nomi.push_back(std::move(nome));
}

// The names of a head's Content-Encoding values and then of its transfer codings, in the order the codings were
// applied.
std::vector<std::string> Nomi(const std::vector<std::string>& codifiche,
                              const std::vector<std::string>& trasferimento) {
    std::vector<std::string> nomi;
    for (const std::string& valore : codifiche) {
        std::size_t inizio = 0;
        for (;;) {
            const std::size_t virgola = valore.find(',', inizio);
            AggiungiNome(nomi, std::string_view(valore).substr(inizio, virgola - inizio));
            if (virgola == std::string::npos) break;
            inizio = virgola + 1;
        }
    }
    for (const std::string& codifica : trasferimento)
        AggiungiNome(nomi, codifica);
    return nomi;
}

} // namespace

EspansioneCorpo::EspansioneCorpo(const std::vector<std::string>& codifiche, std::size_t limiteByte, FineDelCorpo fine,
                                 const std::vector<std::string>& trasferimento)
    : limite_(limiteByte) {
    std::vector<std::string> nomi = Nomi(codifiche, trasferimento);
    for (auto nome = nomi.rbegin(); nome != nomi.rend(); ++nome) {
        // The outermost layer's end is the body's where nothing else tells it; the end of an inner one is known
        // whole once the layer around it ended.
        auto strato = NuovoStrato(*nome, strati_.empty() && fine == FineDelCorpo::DallaConnessione);
        if (!strato) {
            stato_ = Stato::Sconosciuta;
            break;
        }
        // Counted before the next layer takes its buffers.
        if (strati_.size() == MassimoStrati) {
            stato_ = Stato::Guasta;
            break;
        }
        strati_.push_back(std::move(strato));
    }
    if (stato_ != Stato::InCorso) strati_.clear();
}

EspansioneCorpo::~EspansioneCorpo() = default;

bool EspansioneCorpo::Aggiungi(std::string_view dati) {
    return stato_ == Stato::InCorso && Passa(0, dati) && stato_ == Stato::InCorso;
}

bool EspansioneCorpo::Finita() const {
    return stato_ == Stato::InCorso &&
           std::all_of(strati_.begin(), strati_.end(), [](const auto& strato) { return strato->Finito(); });
}

// Through the layers from the one given on; false once the bytes cannot go on.
bool EspansioneCorpo::Passa(std::size_t strato, std::string_view dati) {
    if (strato == strati_.size()) return Accogli(dati);
    const bool integro =
        strati_[strato]->Espandi(dati, [this, strato](std::string_view uscita) { return Passa(strato + 1, uscita); });
    if (!integro && stato_ == Stato::InCorso) stato_ = Stato::Guasta;
    return stato_ == Stato::InCorso;
}

bool EspansioneCorpo::Accogli(std::string_view dati) {
    if (dati.size() > limite_ - testo_.size()) {
        stato_ = Stato::TroppoGrande;
        return false;
    }
    testo_.append(dati);
    return true;
}
