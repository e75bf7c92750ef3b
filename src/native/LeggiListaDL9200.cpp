#include <algorithm>

#include "formatcore/ListaLetta.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "native/CRC16.h"
#include "native/LetturaNativa.h"
#include "native/ListaDL9200.h"
#include "native/RecordDL9200.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::size_t InizioBlocco = 64;
constexpr std::size_t InizioSezioni = 80;
constexpr std::size_t LunghezzaVoce = 7;
constexpr std::size_t LunghezzaRecordF0 = 14;

struct Limiti {
    int satelliti = 0;
    int transponder = 0;
    int canali = 0;
    int gruppi = 0;
};

struct GruppoFile {
    std::string nome;
    std::vector<int> tv;
    std::vector<int> radio;
};

// What one read takes from the file besides the records to place.
struct FileDL9200 {
    std::int16_t tipo = 0;
    std::vector<Byte> header;
    std::vector<Byte> sezioneF0;
};

std::int16_t TipoDaModello(std::uint32_t id, std::int16_t tipo) {
    if (id == 0x06F2D241) return LISTA_RECT7;
    if (id == 0x07F2D241 || id == 0x07F0D241) return LISTA_RECQB8;
    return tipo;
}

int Conteggio(LettoreByte& r) {
    const int n = r.I16BE();
    Richiedi(n >= 0);
    return n;
}

std::vector<int> LeggiVoci(LettoreByte& r) {
    std::vector<int> voci(static_cast<std::size_t>(Conteggio(r)));
    for (auto& v : voci) {
        v = r.U16BE();
        r.Salta(LunghezzaVoce - 2);
    }
    return voci;
}

class DecodificaDL9200 {
public:
    DecodificaDL9200(std::int16_t tipo, FileDL9200& esito) : tipo_(tipo), esito_(esito) {}

    ListaLetta operator()(std::span<const std::uint8_t> dati) {
        dati_ = dati;
        LettoreByte intero(dati);
        Richiedi(dati.size() >= 4 && intero.U32BEAt(0) == MagicDL9200, EsitoLettura::Formato);
        Richiedi(dati.size() >= InizioSezioni + 2, EsitoLettura::Dimensioni);
        esito_.tipo = TipoDaModello(intero.U32BEAt(24), tipo_);
        const auto fine = static_cast<std::int32_t>(dati.size());
        const std::uint64_t lunghezza = intero.U32BEAt(InizioBlocco + 12);
        // A file that fails its CRC and is shorter than its block header says was cut off.
        const bool troncato = lunghezza + InizioSezioni > dati.size();
        Richiedi(static_cast<std::uint16_t>(CRC16Memoria(dati, InizioBlocco + 1, fine - 67)) ==
                     intero.U16BEAt(dati.size() - 2),
                 troncato ? EsitoLettura::Dimensioni : EsitoLettura::ErroreChecksum);
        esito_.header.assign(dati.begin(), dati.begin() + DimensioneHeaderDL9200);

        // The sections end where the CRC begins: no section can read it.
        LettoreByte r(dati.first(dati.size() - 2));
        const std::uint64_t termine = std::min<std::uint64_t>(lunghezza + 77, dati.size() - 3);
        r.Vai(InizioSezioni);
        while (r.Posizione() < termine)
            LeggiSezione(r);
        return Verifica();
    }

private:
    void LeggiSezione(LettoreByte& r) {
        const std::size_t inizio = r.Posizione();
        switch (r.U8()) {
        case 0xD0:
            r.Salta(4);
            limiti_.satelliti = r.I16BE();
            limiti_.transponder = r.I16BE();
            limiti_.canali = r.I16BE();
            limiti_.gruppi = Conteggio(r);
            r.Salta(12);
            break;
        case 0xE0: {
            r.Salta(4);
            satelliti_.assign(r.U8(), {});
            for (auto& s : satelliti_)
                LeggiSatelliteDL9200(r, esito_.tipo, s.sat, s.lnb);
            break;
        }
        case 0xE1:
            r.Salta(4);
            transponder_.assign(static_cast<std::size_t>(Conteggio(r)), {});
            for (auto& t : transponder_)
                t.tp = LeggiTransponderDL9200(r, esito_.tipo, t.satellite);
            break;
        case 0xE2:
            r.Salta(4);
            tv_ = LeggiCanali(r, false);
            radio_ = LeggiCanali(r, true);
            break;
        case 0xE3:
            r.Salta(4);
            // A group that the end of the data cut off (no room left for its name and its two counts) stays
            // unnamed and empty, and so do the groups after it. Counts that promise more entries than the data
            // holds still refuse the file.
            gruppi_.assign(static_cast<std::size_t>(limiti_.gruppi), {});
            for (auto& g : gruppi_) {
                if (!r.Disponibili(LunghezzaNomeGruppoDL9200 + 4)) {
                    r.Salta(r.Rimanenti());
                    break;
                }
                g.nome = r.Testo(LunghezzaNomeGruppoDL9200);
                g.tv = LeggiVoci(r);
                g.radio = LeggiVoci(r);
            }
            break;
        case 0xF0: {
            r.Salta(4);
            const int parole = r.U8();
            r.Salta(2 * static_cast<std::size_t>(parole));
            const int record = Conteggio(r);
            r.Salta(LunghezzaRecordF0 * static_cast<std::size_t>(record));
            sezioneF0_.assign(dati_.begin() + static_cast<std::ptrdiff_t>(inizio),
                              dati_.begin() + static_cast<std::ptrdiff_t>(r.Posizione()));
            break;
        }
        default:
            break; // an unknown byte is passed over alone
        }
    }

    std::vector<CanaleLetto> LeggiCanali(LettoreByte& r, bool radio) {
        std::vector<CanaleLetto> canali(static_cast<std::size_t>(Conteggio(r)));
        for (auto& c : canali)
            c.ch = LeggiCanaleDL9200(r, radio, c.transponder);
        return canali;
    }

    ListaLetta Verifica() {
        const int n = static_cast<int>(satelliti_.size());
        const int m = static_cast<int>(transponder_.size());
        const int t = static_cast<int>(tv_.size());
        const int r = static_cast<int>(radio_.size());
        // The writer keeps only satellites with transponders, so a list without transponders has no satellite
        // record: such a file is a list without satellites, and what was saved opens again.
        Richiedi(n <= limiti_.satelliti);
        Richiedi(m <= limiti_.transponder);
        // The channel total is a 16-bit number: one past its range is the overflow error, reported, and the file
        // is refused like one beyond its own limit.
        if (t + r > MaxRecord16) {
            MostraErroreRuntime(ErroreRuntime::Overflow());
            throw FileNonValido{};
        }
        Richiedi(t + r <= limiti_.canali);

        ListaLetta l;
        l.satelliti = std::move(satelliti_);
        for (auto& tp : transponder_)
            Richiedi(tp.satellite < n);
        l.transponder = std::move(transponder_);
        for (auto* tipo : {&tv_, &radio_})
            for (auto& c : *tipo) {
                Richiedi(c.transponder < m);
                l.canali.push_back(std::move(c));
            }
        for (std::size_t g = 0; g < gruppi_.size(); ++g) {
            l.gruppi.push_back(gruppi_[g].nome);
            for (int e : gruppi_[g].tv) {
                Richiedi(e < t);
                l.voci.push_back({static_cast<int>(g), e});
            }
            for (int e : gruppi_[g].radio) {
                Richiedi(e < r);
                l.voci.push_back({static_cast<int>(g), t + e});
            }
        }
        esito_.sezioneF0 = std::move(sezioneF0_);
        return l;
    }

    std::int16_t tipo_;
    FileDL9200& esito_;
    std::span<const std::uint8_t> dati_;
    Limiti limiti_;
    std::vector<SatelliteLetto> satelliti_;
    std::vector<TransponderLetto> transponder_;
    std::vector<CanaleLetto> tv_, radio_;
    std::vector<GruppoFile> gruppi_;
    std::vector<Byte> sezioneF0_;
};

} // namespace

EsitoLettura LetturaListaDL9200(const std::string& path, std::int16_t& tipo) {
    AzzeraContatoriImportazione(true);
    FileDL9200 esito;
    DecodificaDL9200 decodifica(tipo, esito);
    // The list takes the file's type, header and 0xF0 section only with a read that succeeds.
    auto conStato = [&](std::span<const std::uint8_t> dati) {
        ListaLetta l = decodifica(dati);
        l.stato = StatoListaLetta{.tipo = esito.tipo, .headerDL9200 = esito.header, .sezioneF0DL9200 = std::nullopt};
        if (TipoEsteso(esito.tipo)) l.stato->sezioneF0DL9200 = esito.sezioneF0;
        return l;
    };
    const auto letta = LetturaConDecodificatore(path, conStato);
    if (letta.Riuscito()) tipo = esito.tipo;
    return letta;
}
