/*
 * Carries bytes between two threads through two queues, with one mutex and one condition variable
 * passing the turn. The program's CediAlDecoder gives the turn away and sleeps until the decoder
 * calls Cedi or DecoderFinito. The decoder's thread starts with AttendiTurno and ends with
 * DecoderFinito. A separate registry, under its own mutex, finds lines by path.
 */
#include "support/LineaSimulata.h"

#include <map>

namespace {

std::mutex registroM;
// Weak pointers, so the registry keeps no line alive: a line goes with its last owner, and its
// destructor removes the entry.
std::map<std::string, std::weak_ptr<LineaSimulata>> registro;
int prossimoNumero = 0;

} // namespace

std::shared_ptr<LineaSimulata> LineaSimulata::Nuova() {
    std::lock_guard l(registroM);
    auto linea = std::make_shared<LineaSimulata>("/dev/decoder-simulato-" + std::to_string(prossimoNumero++));
    registro[linea->Percorso()] = linea;
    return linea;
}

std::shared_ptr<LineaSimulata> LineaSimulata::Trova(const std::string& percorso) {
    std::lock_guard l(registroM);
    const auto trovata = registro.find(percorso);
    return trovata == registro.end() ? nullptr : trovata->second.lock();
}

LineaSimulata::LineaSimulata(std::string percorso) : percorso_(std::move(percorso)) {}

LineaSimulata::~LineaSimulata() {
    std::lock_guard l(registroM);
    registro.erase(percorso_);
}

void LineaSimulata::DecoderPresente() {
    std::lock_guard l(m_);
    decoderPresente_ = true;
}

bool LineaSimulata::AttendiTurno() {
    std::unique_lock l(m_);
    cv_.wait(l, [this] { return turno_ == Turno::Decoder || termina_; });
    return !termina_;
}

bool LineaSimulata::Cedi() {
    {
        // The lock ends with this block because AttendiTurno takes m_ again, and the mutex is not
        // recursive.
        std::lock_guard l(m_);
        turno_ = Turno::Programma;
        cv_.notify_all();
    }
    return AttendiTurno();
}

void LineaSimulata::DecoderFinito() {
    std::lock_guard l(m_);
    // With this false, later calls of CediAlDecoder return at once instead of waiting for a thread
    // that has ended.
    decoderPresente_ = false;
    turno_ = Turno::Programma;
    cv_.notify_all();
}

void LineaSimulata::Termina() {
    std::lock_guard l(m_);
    // The turn does not change here: a program waiting in CediAlDecoder goes on only once the
    // decoder hands it back.
    termina_ = true;
    cv_.notify_all();
}

void LineaSimulata::Prendi(Bytes& dati, std::size_t n) {
    std::lock_guard l(m_);
    // Does not wait. Bytes already in dati count: with 2 there and n 5, at most 3 are taken.
    while (dati.size() < n && !versoDecoder_.empty()) {
        dati.push_back(versoDecoder_.front());
        versoDecoder_.pop_front();
    }
}

void LineaSimulata::Consegna(const Bytes& dati) {
    std::lock_guard l(m_);
    versoProgramma_.insert(versoProgramma_.end(), dati.begin(), dati.end());
}

void LineaSimulata::Riaggancia() {
    std::lock_guard l(m_);
    riagganciata_ = true;
}

bool LineaSimulata::Occupa() {
    std::lock_guard l(m_);
    if (occupata_) return false;
    occupata_ = true;
    return true;
}

void LineaSimulata::Libera() {
    std::lock_guard l(m_);
    occupata_ = false;
}

void LineaSimulata::CediAlDecoder() {
    std::unique_lock l(m_);
    if (!decoderPresente_) return;
    turno_ = Turno::Decoder;
    cv_.notify_all();
    // The wait releases m_, which the decoder needs for every call it makes.
    cv_.wait(l, [this] { return turno_ == Turno::Programma; });
}

bool LineaSimulata::Riagganciata() {
    std::lock_guard l(m_);
    return riagganciata_;
}

void LineaSimulata::Invia(std::span<const std::uint8_t> dati) {
    std::lock_guard l(m_);
    versoDecoder_.insert(versoDecoder_.end(), dati.begin(), dati.end());
}

bool LineaSimulata::CiSonoDati() {
    std::lock_guard l(m_);
    return !versoProgramma_.empty();
}

std::size_t LineaSimulata::Ricevi(std::span<std::uint8_t> buffer) {
    std::lock_guard l(m_);
    std::size_t letti = 0;
    // Returns 0 at once when nothing has arrived.
    while (letti < buffer.size() && !versoProgramma_.empty()) {
        buffer[letti++] = versoProgramma_.front();
        versoProgramma_.pop_front();
    }
    return letti;
}
