// The video and audio PID fields of the native files that hold one PID of each per channel: a PID the model does
// not know (none, or 0 whatever stream bits it carries) is the file's "no PID" mark, any other PID is written as
// the model holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "FileNativiDiProva.h"
#include "model/Modello.h"
#include "native/ListaDL4700.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"

namespace {

struct CasoPid {
    const char* descrizione;
    std::vector<std::int16_t> pid; // the channel's PIDs, video and audio alike
    std::uint16_t campo;           // the field written; Nessuno for the file's mark
};

constexpr std::uint16_t Nessuno = 0;

const CasoPid CasiPid[] = {
    {"no PID", {}, Nessuno},
    {"PID 0", {0}, Nessuno},
    {"PID 0 with the AC3 bit", {PidAC3}, Nessuno},
    {"PID 0 with the DTS bit", {PidDTS}, Nessuno},
    {"PID with the top bit", {static_cast<std::int16_t>(0x8100)}, Nessuno},
    {"PID 1", {1}, 1},
    {"PID 8191", {MascheraPid}, 0x1FFF},
    {"PID with the AC3 bit", {static_cast<std::int16_t>(PidAC3 | 0x123)}, 0x4123},
    {"first PID of two", {0x200, 0}, 0x200},
};

bool SalvaDL9200(const std::string& path, std::int16_t tipo) {
    ImpostaHeaderDL9200(tipo);
    return SalvaListaDL9200(path, false, tipo);
}

struct Scrittore {
    const char* nome;
    std::function<bool(const std::string&)> salva;
    std::uint16_t nessuno; // the file's "no PID" mark
    std::ptrdiff_t video;  // the video field's offset from the channel's name; the audio field follows it
    bool bigEndian;
};

const Scrittore Scrittori[] = {
    {"DL4700", [](const std::string& p) { return SalvaListaDL4700(p, false); }, 0xFFFF, -7, false},
    {"REC-Z47", [](const std::string& p) { return SalvaListaRECZ47(p, false); }, 0xFFFF, -7, false},
    {"DL9200", [](const std::string& p) { return SalvaDL9200(p, LISTA_DL9200); }, 0x1FFF, 26, true},
    {"REC-T7", [](const std::string& p) { return SalvaDL9200(p, LISTA_RECT7); }, 0x1FFF, 26, true},
    {"REC-QB8", [](const std::string& p) { return SalvaDL9200(p, LISTA_RECQB8); }, 0x1FFF, 26, true},
};

class CampiPid : public ModelloPulito {
protected:
    static std::string Nome(std::size_t caso) { return "PidCaso" + std::to_string(caso); }

    void ListaDeiCasi() {
        ImpostaSatellite(0, "Astra", 192);
        const auto tp = AggiungiTp(TransponderDiProva(11778, 0, 0x30));
        for (std::size_t i = 0; i < std::size(CasiPid); ++i) {
            auto ch = CanaleNativo(Nome(i), static_cast<std::int16_t>(i + 1), tp);
            const auto& pid = CasiPid[i].pid;
            ch.NumVPid = ch.NumAPid = static_cast<Byte>(pid.size());
            ch.VPid = ch.APid = pid;
            ch.TipoVPid = ch.LinguaAPid = std::vector<Byte>(pid.size(), LinguaNessuna);
            AggiungiCh(ch);
        }
        RiempiViste();
    }

    static std::uint16_t Campo(const Bytes& b, std::size_t p, bool bigEndian) {
        return bigEndian ? static_cast<std::uint16_t>(b[p] << 8 | b[p + 1])
                         : static_cast<std::uint16_t>(b[p] | b[p + 1] << 8);
    }
};

} // namespace

TEST_F(CampiPid, UnPidNonNotoEIlSegnoDelFile) {
    ListaDeiCasi();
    for (const auto& s : Scrittori) {
        SCOPED_TRACE(s.nome);
        const auto path = CartellaTemporanea() + "/pid.bin";
        ASSERT_TRUE(s.salva(path));
        const auto b = LeggiFileProva(path);
        for (std::size_t i = 0; i < std::size(CasiPid); ++i) {
            SCOPED_TRACE(CasiPid[i].descrizione);
            const auto nome = Nome(i);
            const auto trovato = std::search(b.begin(), b.end(), nome.begin(), nome.end());
            ASSERT_NE(trovato, b.end());
            const auto video = static_cast<std::size_t>((trovato - b.begin()) + s.video);
            const std::uint16_t atteso = CasiPid[i].campo == Nessuno ? s.nessuno : CasiPid[i].campo;
            EXPECT_EQ(Campo(b, video, s.bigEndian), atteso);
            EXPECT_EQ(Campo(b, video + 2, s.bigEndian), atteso);
        }
    }
}
