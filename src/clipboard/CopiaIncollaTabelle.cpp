// Cut, Copy and Paste of channels and transponders: growable tables shown one record per row, cut or copied.
#include <unordered_set>
#include <utility>

#include "clipboard/AvvisiAppunti.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/RicollegaBuffer.h"
#include "clipboard/RigheVista.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/PuntoInserimento.h"
#include "model/BufferCopia.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Testi.h"

namespace {

// What tells the two tables apart.
template <class T> struct Tabella;

template <> struct Tabella<DatiCanale> {
    static constexpr Vista vista = Vista::Canali;
    static constexpr int msgLimite = MsgTroppiCanali;
    static constexpr int ElementiTralasciati::*esclusi = &ElementiTralasciati::canali;
    static TabellaRecord<DatiCanale>& Tab() { return Lista().TabCanali; }
    static std::vector<DatiCanale>& Buf() { return Buffer().BufferCanali; }
    static std::int16_t& Conteggio() { return Lista().NumCopiaCanali; }
    static bool Copia() { return BufferLetto().ModoCopiaCanali; }
    static std::int16_t Chiave(const DatiCanale& r) { return r.IdCanale; }
    static void ImpostaChiave(DatiCanale& r, std::int16_t chiave) { r.IdCanale = chiave; }
    static void ChiaviAiNuovi(std::size_t da, std::size_t a) { Lista().ChiaviAiCanaliNuovi(da, a); }
    static void Riempi() { ServiziVista().RiempiListaCanali(); }
    static void SvuotaInfo() { ServiziVista().SvuotaInfoCanale(); }
    // A moved channel keeps its favourite-group memberships; a copy belongs to no group.
    static void Ricollega() { RicollegaPreferiti(); }
    static int RicollegaBuffer(std::vector<DatiCanale>& b) { return RicollegaCanaliBuffer(b); }
};

template <> struct Tabella<DatiTransponder> {
    static constexpr Vista vista = Vista::Transponder;
    static constexpr int msgLimite = MsgTroppiTransponder;
    static constexpr int ElementiTralasciati::*esclusi = &ElementiTralasciati::transponder;
    static TabellaRecord<DatiTransponder>& Tab() { return Lista().TabTransponder; }
    static std::vector<DatiTransponder>& Buf() { return Buffer().BufferTransponder; }
    static std::int16_t& Conteggio() { return Lista().NumCopiaTransponder; }
    static bool Copia() { return BufferLetto().ModoCopiaTransponder; }
    static std::int16_t Chiave(const DatiTransponder& r) { return r.IdTransponder; }
    static void ImpostaChiave(DatiTransponder& r, std::int16_t chiave) { r.IdTransponder = chiave; }
    static void ChiaviAiNuovi(std::size_t da, std::size_t a) { Lista().ChiaviAiTransponderNuovi(da, a); }
    static void Riempi() { ServiziVista().RiempiListaTransponder(); }
    static void SvuotaInfo() { ServiziVista().SvuotaInfoTransponder(); }
    // A moved transponder keeps its channels; a copy has none.
    static void Ricollega() { RicollegaCanaliTransponder(); }
    static int RicollegaBuffer(std::vector<DatiTransponder>& b) { return RicollegaTransponderBuffer(b); }
};

// The selected rows' records, in the order of the rows, replace what the buffer held.
template <class T> void RiempiBuffer() {
    using Tb = Tabella<T>;
    const auto& s = ServiziVista();
    const auto& tab = Tb::Tab();
    const int righe = std::min(s.NumeroRighe(Tb::vista), static_cast<int>(tab.size()));
    std::vector<T> buffer;
    for (int r : s.Selezione(Tb::vista).FinoA(righe).Righe())
        buffer.push_back(tab[static_cast<std::size_t>(r - 1)]);
    Tb::Conteggio() = static_cast<std::int16_t>(buffer.size());
    Tb::Buf() = std::move(buffer);
}

template <class Records> std::unordered_set<std::int16_t> ChiaviDi(const Records& records) {
    std::unordered_set<std::int16_t> chiavi;
    for (const auto& r : records)
        chiavi.insert(Tabella<typename Records::value_type>::Chiave(r));
    return chiavi;
}

// The table positions of the originals of a cut, found by their keys.
template <class T> std::vector<char> Originali(const std::vector<T>& buffer) {
    auto chiavi = ChiaviDi(buffer);
    const auto& tab = Tabella<T>::Tab();
    std::vector<char> originali(tab.size(), 0);
    for (std::size_t i = 0; i < tab.size(); ++i)
        originali[i] = chiavi.count(Tabella<T>::Chiave(tab[i])) ? 1 : 0;
    return originali;
}

// The removal step of a cut: the originals leave the table and their rows; the remaining rows keep their state.
template <class T> void CancellaOriginali(const std::vector<T>& buffer) {
    using Tb = Tabella<T>;
    if (ServiziVista().NumeroRighe(Tb::vista) == 0) return;
    auto tolte = Originali(buffer);
    if (std::find(tolte.begin(), tolte.end(), 1) == tolte.end()) return;
    Tb::Tab().TogliPosizioni([&](std::size_t i) { return tolte[i] != 0; });
    Tb::Riempi();
    UltimaSeNessunaSelezionata(Tb::vista);
    Tb::SvuotaInfo();
}

// The insertion step; false when there is no row to paste at.
template <class T> bool InserisciBuffer(std::vector<T> buffer) {
    using Tb = Tabella<T>;
    auto& s = ServiziVista();
    auto& tab = Tb::Tab();
    const int righe = s.NumeroRighe(Tb::vista);
    PuntoInserimento::Posto posto;
    if (righe > 0) {
        const int riga = RigaDiInserimento(Tb::vista);
        if (riga == 0) return false;
        posto = PuntoInserimento::AllaRiga(riga).In(righe);
    }
    const int p = posto.inizio;
    // A copy takes a new key each time it is pasted; a moved record keeps its own unless the table has taken it
    // meanwhile or its key was given up. The new keys are taken once the records are in place, so that none
    // repeats a key a moved record keeps.
    auto inUso = ChiaviDi(tab);
    for (auto& r : buffer)
        if (Tb::Copia() || inUso.count(Tb::Chiave(r))) Tb::ImpostaChiave(r, SenzaChiave);
    tab.insert(tab.cbegin() + p, buffer.begin(), buffer.end());
    Tb::ChiaviAiNuovi(static_cast<std::size_t>(p), static_cast<std::size_t>(p) + buffer.size());
    Tb::Ricollega();
    Tb::Riempi();
    NuoveRigheNelPosto(Tb::vista, p + 1, p + static_cast<int>(buffer.size()), posto.rigaTolta);
    return true;
}

template <class T> void IncollaDalBuffer() {
    using Tb = Tabella<T>;
    auto buffer = ContenutoBuffer(Tb::Buf(), Tb::Conteggio());
    if (buffer.empty()) return;
    // The records whose transponder or satellite has gone since the cut or copy stay out; a cut keeps their
    // originals where they are.
    ElementiTralasciati esclusi;
    esclusi.*Tb::esclusi = Tb::RicollegaBuffer(buffer);
    if (buffer.empty()) {
        Tb::Conteggio() = 0;
        AvvisaNonIncollati(esclusi);
        return;
    }
    const bool taglio = !Tb::Copia();
    std::size_t restano = Tb::Tab().size();
    if (taglio) {
        auto originali = Originali(buffer);
        restano -= static_cast<std::size_t>(std::count(originali.begin(), originali.end(), 1));
    }
    if (restano + buffer.size() > static_cast<std::size_t>(MaxRecord16)) {
        AvvisaTabellaPiena(Tb::msgLimite, MaxRecord16);
        return;
    }
    try {
        ModificaIntera([&] {
            if (taglio) CancellaOriginali(buffer);
            if (!InserisciBuffer(buffer)) return;
            if (taglio) Tb::Conteggio() = 0;
            auto& s = ServiziVista();
            s.AggiornaInfo();
            s.AggiornaCanaliPreferito();
            ListaModificata();
            AvvisaNonIncollati(esclusi);
        });
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
    }
}

} // namespace

void CopiaCanali() {
    RiempiBuffer<DatiCanale>();
}
void CopiaTransponder() {
    RiempiBuffer<DatiTransponder>();
}
void IncollaCanali() {
    IncollaDalBuffer<DatiCanale>();
}
void IncollaTransponder() {
    IncollaDalBuffer<DatiTransponder>();
}
