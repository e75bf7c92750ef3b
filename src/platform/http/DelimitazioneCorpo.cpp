#include "platform/http/DelimitazioneCorpo.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

namespace {

// A field value read from left to right.
class Cursore {
public:
    explicit Cursore(std::string_view testo) : testo_(testo) {}

    bool Finito() const { return i_ == testo_.size(); }
    std::size_t Posizione() const { return i_; }
    // The text from inizio to here, without the spaces it ends with.
    std::string_view Da(std::size_t inizio) const {
        const std::string_view tratto = testo_.substr(inizio, i_ - inizio);
        return tratto.substr(0, tratto.find_last_not_of(" \t") + 1);
    }
    bool Prendi(char c) {
        if (Finito() || testo_[i_] != c) return false;
        ++i_;
        return true;
    }
    void Spazi() {
        while (!Finito() && (testo_[i_] == ' ' || testo_[i_] == '\t'))
            ++i_;
    }
    // The longest run of the characters ammesso takes, from here; empty when there is none.
    std::string_view Sequenza(bool (*ammesso)(unsigned char)) {
        const std::size_t inizio = i_;
        while (!Finito() && ammesso(static_cast<unsigned char>(testo_[i_])))
            ++i_;
        return testo_.substr(inizio, i_ - inizio);
    }
    // A quoted string, its quotes and escapes included.
    bool Virgolettato() {
        if (!Prendi('"')) return false;
        while (!Finito()) {
            const auto c = static_cast<unsigned char>(testo_[i_++]);
            if (c == '"') return true;
            if (c == '\\' && Finito()) return false;
            if (c == '\\') ++i_;
            if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
        }
        return false;
    }

private:
    std::string_view testo_;
    std::size_t i_ = 0;
};

bool Cifra(unsigned char c) {
    return std::isdigit(c) != 0;
}

// A character of a name (a token): a letter, a digit, or one of the marks a name may hold.
bool DiNome(unsigned char c) {
    return std::isalnum(c) != 0 || (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

// A list of elements separated by commas, spaces around them; empty elements are passed over. elemento reads one at
// the cursor, false when it cannot. False when the value is no such list; otherwise how many elements it holds.
bool Elenco(std::string_view valore, const std::function<bool(Cursore&)>& elemento, int& elementi) {
    Cursore c(valore);
    elementi = 0;
    for (;;) {
        c.Spazi();
        if (c.Finito()) return true;
        if (c.Prendi(',')) continue;
        if (!elemento(c)) return false;
        ++elementi;
        c.Spazi();
        if (c.Finito()) return true;
        if (!c.Prendi(',')) return false;
    }
}

// A coding's parameters, each "; name=value", the value a name or a quoted string; true when there is none.
bool Parametri(Cursore& c, bool& alcuni) {
    alcuni = false;
    for (;;) {
        c.Spazi();
        if (!c.Prendi(';')) return true;
        alcuni = true;
        c.Spazi();
        if (c.Sequenza(DiNome).empty()) return false;
        c.Spazi();
        if (!c.Prendi('=')) return false;
        c.Spazi();
        if (c.Sequenza(DiNome).empty() && !c.Virgolettato()) return false;
    }
}

bool UgualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The largest length a 64-bit signed count holds, as libcurl keeps a body's length.
constexpr std::string_view MassimaLunghezza = "9223372036854775807";

// Whether the number of digits a (without leading zeros) is larger than the number of digits b (the same).
bool Maggiore(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

} // namespace

void DelimitazioneCorpo::ContentLength(std::string_view valore) {
    if (lunghezza_ == Lettura::Illeggibile) return;
    int elementi = 0;
    const bool letto = Elenco(
        valore,
        [this](Cursore& c) {
            std::string_view cifre = c.Sequenza(Cifra);
            if (cifre.empty()) return false;
            cifre.remove_prefix(std::min(cifre.find_first_not_of('0'), cifre.size() - 1));
            if (lunghezza_ == Lettura::Letta) return cifre == cifre_;
            cifre_ = cifre;
            lunghezza_ = Lettura::Letta;
            return true;
        },
        elementi);
    if (!letto || elementi == 0) lunghezza_ = Lettura::Illeggibile;
}

void DelimitazioneCorpo::TransferEncoding(std::string_view valore) {
    if (trasferimento_ == Lettura::Illeggibile) return;
    trasferimento_ = Lettura::Letta;
    int elementi = 0;
    const bool letto = Elenco(
        valore,
        [this](Cursore& c) {
            const std::size_t inizio = c.Posizione();
            const std::string_view nome = c.Sequenza(DiNome);
            bool parametri = false;
            if (nome.empty() || !Parametri(c, parametri)) return false;
            // chunked takes no parameter: one with some is a coding the program does not know.
            ultimaAPezzi_ = !parametri && UgualeSenzaMaiuscole(nome, "chunked");
            if (ultimaAPezzi_)
                ++pezzi_;
            else
                codifiche_.emplace_back(c.Da(inizio));
            return true;
        },
        elementi);
    if (!letto) trasferimento_ = Lettura::Illeggibile;
}

bool DelimitazioneCorpo::LunghezzaCheDelimita() const {
    return lunghezza_ == Lettura::Letta && !Maggiore(cifre_, MassimaLunghezza);
}

bool DelimitazioneCorpo::Invalida() const {
    if (trasferimento_ == Lettura::Assente) return lunghezza_ == Lettura::Illeggibile;
    if (trasferimento_ == Lettura::Illeggibile || http10_) return true;
    if (pezzi_ == 1 && ultimaAPezzi_) return false;
    // chunked twice or before another coding, which libcurl undoes wherever it stands; or a body that ends with its
    // connection under a length that ends it elsewhere.
    return pezzi_ > 0 || lunghezza_ != Lettura::Assente;
}

FineDelCorpo DelimitazioneCorpo::Fine() const {
    const bool delimitato = trasferimento_ != Lettura::Assente ? ultimaAPezzi_ : LunghezzaCheDelimita();
    return delimitato ? FineDelCorpo::DalTrasferimento : FineDelCorpo::DallaConnessione;
}

bool DelimitazioneCorpo::PiuLungoDi(std::uint64_t limite) const {
    if (trasferimento_ != Lettura::Assente || lunghezza_ != Lettura::Letta) return false;
    return Maggiore(cifre_, std::to_string(limite));
}
