// The expansion of a page's body: each compression a server may send, whole in any pieces, cut anywhere, broken,
// followed by what its format does not allow, and past the limit.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/ClientHttp.h"
#include "platform/http/EspansioneCorpo.h"
#include "support/Compressioni.h"
#include "support/NomiCasi.h"

namespace {

using Stato = EspansioneCorpo::Stato;

// A page of channel lines, longer than one piece of expanded text, so that every compression spans many pieces and
// blocks of its own.
std::string Pagina() {
    std::string pagina = "<html>\n";
    for (int canale = 1; canale <= 3000; ++canale)
        pagina += "<tr><td>Canale " + std::to_string(canale) + "</td><td>" + std::to_string(canale * 7919 % 65536) +
                  "</td></tr>\n";
    return pagina + "</html>\n";
}

const std::string& LaPagina() {
    static const std::string pagina = Pagina();
    return pagina;
}

constexpr std::size_t SenzaLimite = std::numeric_limits<std::size_t>::max();

struct Esito {
    bool presi; // every piece was taken
    Stato stato;
    bool finita;
    std::string testo;
};

// corpo given to a new expansion in pieces of the given size, until one is not taken.
Esito Espandi(const std::vector<std::string>& codifiche, std::string_view corpo, std::size_t pezzo = SenzaLimite,
              std::size_t limite = SenzaLimite, FineDelCorpo fine = FineDelCorpo::DalTrasferimento) {
    EspansioneCorpo espansione(codifiche, limite, fine);
    bool presi = true;
    for (std::size_t i = 0; presi && i < corpo.size(); i += pezzo)
        presi = espansione.Aggiungi(corpo.substr(i, pezzo));
    return {presi, espansione.Esito(), espansione.Finita(), espansione.Prendi()};
}

struct Compressione {
    const char* nome;
    std::vector<std::string> codifiche; // the answer's Content-Encoding lines
    std::function<std::string(std::string_view)> comprimi;
};

std::string GzipSuGzip(std::string_view testo) {
    return Gzip(Gzip(testo));
}

std::string BrotliSuDeflate(std::string_view testo) {
    return Brotli(DeflateZlib(testo));
}

std::string BrotliSuGzip(std::string_view testo) {
    return Brotli(Gzip(testo));
}

const Compressione Compressioni[] = {
    {"gzip", {"gzip"}, Gzip},
    {"x_gzip", {"x-gzip"}, Gzip},
    {"gzip_scritto_a_modo_suo", {" GZip\t"}, Gzip},
    {"zlib_col_nome_di_gzip", {"gzip"}, DeflateZlib},
    {"deflate_in_zlib", {"deflate"}, DeflateZlib},
    {"deflate_nudo", {"deflate"}, DeflateNudo},
    {"br", {"br"}, Brotli},
    {"zstd", {"zstd"}, [](std::string_view t) { return Zstd(t); }},
    {"zstd_con_checksum", {"zstd"}, [](std::string_view t) { return Zstd(t, true); }},
    // Layers come off in the reverse of their naming, whether on one line or on several.
    {"gzip_su_gzip", {"gzip, gzip"}, GzipSuGzip},
    {"br_su_gzip_in_una_riga", {"gzip, br"}, BrotliSuGzip},
    {"br_su_deflate_in_due_righe", {"deflate", "br"}, BrotliSuDeflate},
    {"identity_e_voci_vuote", {"identity, , zstd", ""}, [](std::string_view t) { return Zstd(t); }},
};

void PrintTo(const Compressione& compressione, std::ostream* os) {
    *os << compressione.nome;
}

class OgniCompressione : public ::testing::TestWithParam<Compressione> {};

} // namespace

// A whole stream is whole in whatever pieces its bytes come, whatever tells where the body ends.
TEST_P(OgniCompressione, InteraInOgniPezzatura) {
    const std::string corpo = GetParam().comprimi(LaPagina());
    for (const FineDelCorpo fine : {FineDelCorpo::DalTrasferimento, FineDelCorpo::DallaConnessione})
        for (const std::size_t pezzo : {SenzaLimite, std::size_t{1}, std::size_t{1000}}) {
            SCOPED_TRACE(pezzo);
            SCOPED_TRACE(fine == FineDelCorpo::DalTrasferimento ? "end by the transfer" : "end by the connection");
            const Esito e = Espandi(GetParam().codifiche, corpo, pezzo, SenzaLimite, fine);
            EXPECT_TRUE(e.presi);
            EXPECT_EQ(e.stato, Stato::InCorso);
            EXPECT_TRUE(e.finita);
            EXPECT_EQ(e.testo, LaPagina());
        }
    // Nothing more to read after the end leaves it the end.
    EspansioneCorpo espansione(GetParam().codifiche, SenzaLimite, FineDelCorpo::DalTrasferimento);
    EXPECT_TRUE(espansione.Aggiungi(corpo));
    EXPECT_TRUE(espansione.Aggiungi({}));
    EXPECT_TRUE(espansione.Finita());
}

// A stream cut anywhere (before its first byte, inside it, in its closing check, one byte short) is not whole, and
// is no broken stream either: what came is taken, and is the page's beginning.
TEST_P(OgniCompressione, TroncataNonEIntera) {
    const std::string corpo = GetParam().comprimi(LaPagina());
    for (const std::size_t taglio :
         {std::size_t{0}, std::size_t{1}, corpo.size() / 3, corpo.size() / 2, corpo.size() - 5, corpo.size() - 1}) {
        SCOPED_TRACE(taglio);
        const Esito e = Espandi(GetParam().codifiche, std::string_view(corpo).substr(0, taglio));
        EXPECT_TRUE(e.presi);
        EXPECT_EQ(e.stato, Stato::InCorso);
        EXPECT_FALSE(e.finita);
        EXPECT_EQ(e.testo, LaPagina().substr(0, e.testo.size()));
    }
}

// Bytes after a stream's end that its format does not allow there break the body.
TEST_P(OgniCompressione, QualcosaDopoLaFineLaGuasta) {
    const std::string corpo = GetParam().comprimi(LaPagina()) + "<html>\n..";
    const Esito e = Espandi(GetParam().codifiche, corpo);
    EXPECT_FALSE(e.presi);
    EXPECT_EQ(e.stato, Stato::Guasta);
    EXPECT_FALSE(e.finita);
}

// The limit counts the expanded bytes: a page of exactly the limit is taken, one byte more is not, and nothing past
// the limit is kept.
TEST_P(OgniCompressione, IlLimiteContaIByteEspansi) {
    const std::string corpo = GetParam().comprimi(LaPagina());
    EXPECT_TRUE(Espandi(GetParam().codifiche, corpo, SenzaLimite, LaPagina().size()).finita);
    const Esito oltre = Espandi(GetParam().codifiche, corpo, SenzaLimite, LaPagina().size() - 1);
    EXPECT_FALSE(oltre.presi);
    EXPECT_EQ(oltre.stato, Stato::TroppoGrande);
    EXPECT_FALSE(oltre.finita);
    EXPECT_LT(oltre.testo.size(), LaPagina().size());
}

INSTANTIATE_TEST_SUITE_P(EspansioneCorpo, OgniCompressione, ::testing::ValuesIn(Compressioni), NomeDelCaso());

namespace {

// The stream with one byte changed, counted from its end.
std::string ConByteCambiato(std::string corpo, std::size_t dallaFine) {
    corpo[corpo.size() - dallaFine] ^= 0x01;
    return corpo;
}

} // namespace

// A stream whose own check does not match what it expands to is broken, however whole it looks: gzip's CRC and
// length, zlib's Adler-32, zstd's checksum; and so is a stream that is none of its format.
TEST(EspansioneCorpo, UnControlloCheNonTornaLaGuasta) {
    const std::string& pagina = LaPagina();
    const struct {
        const char* caso;
        const char* codifica;
        std::string corpo;
    } casi[] = {
        {"gzip, CRC", "gzip", ConByteCambiato(Gzip(pagina), 8)},
        {"gzip, length", "gzip", ConByteCambiato(Gzip(pagina), 4)},
        {"deflate, Adler-32", "deflate", ConByteCambiato(DeflateZlib(pagina), 1)},
        {"zstd, checksum", "zstd", ConByteCambiato(Zstd(pagina, true), 1)},
        {"gzip, not gzip", "gzip", pagina},
        {"zstd, not zstd", "zstd", pagina},
        {"br, not br", "br", pagina},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const Esito e = Espandi({c.codifica}, c.corpo);
        EXPECT_FALSE(e.presi);
        EXPECT_EQ(e.stato, Stato::Guasta);
        EXPECT_FALSE(e.finita);
    }
}

// Raw deflate as servers send it may keep the four bytes of the zlib check it was stripped of; a fifth byte is more
// than any server leaves there.
TEST(EspansioneCorpo, DopoIlDeflateNudoAlPiuQuattroByte) {
    const std::string corpo = DeflateNudo(LaPagina());
    const Esito quattro = Espandi({"deflate"}, corpo + "1234", 1);
    EXPECT_TRUE(quattro.finita);
    EXPECT_EQ(quattro.testo, LaPagina());
    const Esito cinque = Espandi({"deflate"}, corpo + "12345", 1);
    EXPECT_EQ(cinque.stato, Stato::Guasta);
    EXPECT_FALSE(cinque.finita);
}

// A small body that expands to far more than the limit stops at the limit, keeping no more than the limit.
TEST(EspansioneCorpo, UnaBombaSiFermaAlLimite) {
    constexpr std::size_t Limite = LimitePaginaPredefinito;
    const std::string zeri(Limite + 1024u * 1024u, '\0');
    const struct {
        const char* codifica;
        std::string corpo;
    } casi[] = {{"gzip", Gzip(zeri)}, {"br", Brotli(zeri)}, {"zstd", Zstd(zeri)}, {"gzip, gzip", Gzip(Gzip(zeri))}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codifica);
        const Esito e = Espandi({c.codifica}, c.corpo, SenzaLimite, Limite);
        EXPECT_FALSE(e.presi);
        EXPECT_EQ(e.stato, Stato::TroppoGrande);
        EXPECT_LE(e.testo.size(), Limite);
    }
}

// A body with no compression is the page as it came, whole whenever its transfer is: empty, or with identity named.
TEST(EspansioneCorpo, SenzaCompressioneEIlCorpoStesso) {
    for (const std::vector<std::string>& codifiche :
         {std::vector<std::string>{}, std::vector<std::string>{"identity"}, std::vector<std::string>{" , Identity"}}) {
        for (const std::string& corpo : {std::string(), LaPagina()}) {
            const Esito e = Espandi(codifiche, corpo, 1000, LaPagina().size());
            EXPECT_TRUE(e.presi);
            EXPECT_TRUE(e.finita);
            EXPECT_EQ(e.testo, corpo);
        }
    }
    EXPECT_EQ(Espandi({}, LaPagina(), 1000, LaPagina().size() - 1).stato, Stato::TroppoGrande);
}

// A compression the program does not expand, named alone or among others, takes no byte; nor does a stack of
// layers deeper than any server sends.
TEST(EspansioneCorpo, UnaCompressioneIgnotaNonPrendeNulla) {
    const struct {
        const char* caso;
        std::vector<std::string> codifiche;
        Stato stato;
    } casi[] = {
        {"compress", {"compress"}, Stato::Sconosciuta},
        {"x-compress", {"x-compress"}, Stato::Sconosciuta},
        {"one of two", {"gzip, exi"}, Stato::Sconosciuta},
        {"on its own line", {"gzip", "pack200-gzip"}, Stato::Sconosciuta},
        {"six layers", {"gzip, gzip, gzip", "gzip, gzip, gzip"}, Stato::Guasta},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EspansioneCorpo espansione(c.codifiche, SenzaLimite, FineDelCorpo::DalTrasferimento);
        EXPECT_EQ(espansione.Esito(), c.stato);
        EXPECT_FALSE(espansione.Aggiungi(Gzip(LaPagina())));
        EXPECT_FALSE(espansione.Finita());
        EXPECT_EQ(espansione.Prendi(), "");
    }
    std::string cinqueVolte = LaPagina();
    for (int i = 0; i < 5; ++i)
        cinqueVolte = Gzip(cinqueVolte);
    EXPECT_EQ(Espandi({"gzip, gzip, gzip, gzip, gzip"}, cinqueVolte).testo, LaPagina());
}

// The transfer codings libcurl leaves on a body were applied after its Content-Encoding, and come off before it; each
// is one coding as the head named it, so that one with parameters, which no coding the program undoes takes, is a
// coding it does not know, as are the codings it never undoes, chunked among them.
TEST(EspansioneCorpo, LeCodificheDelTrasferimentoVengonoViaPrima) {
    const std::string& pagina = LaPagina();
    const struct {
        const char* caso;
        std::vector<std::string> codifiche, trasferimento;
        std::string corpo;
        Stato stato;
    } casi[] = {
        {"gzip", {}, {"gzip"}, Gzip(pagina), Stato::InCorso},
        {"GZip and identity", {}, {"identity", "GZip"}, Gzip(pagina), Stato::InCorso},
        {"gzip over deflate", {"deflate"}, {"gzip"}, Gzip(DeflateZlib(pagina)), Stato::InCorso},
        {"br over gzip, gzip", {"gzip, gzip"}, {"br"}, Brotli(Gzip(Gzip(pagina))), Stato::InCorso},
        {"gzip over deflate, both for the transfer",
         {},
         {"deflate", "gzip"},
         Gzip(DeflateZlib(pagina)),
         Stato::InCorso},
        {"gzip over br for the transfer, over zstd, deflate",
         {"zstd, deflate"},
         {"br", "gzip"},
         Gzip(Brotli(DeflateZlib(Zstd(pagina)))),
         Stato::InCorso},
        {"a parameter", {}, {"gzip;q=1"}, Gzip(pagina), Stato::Sconosciuta},
        {"a parameter with a comma", {}, {"x;a=\"1, gzip\""}, Gzip(pagina), Stato::Sconosciuta},
        {"chunked with a parameter", {}, {"chunked;x=1"}, pagina, Stato::Sconosciuta},
        {"xchunked", {}, {"xchunked"}, pagina, Stato::Sconosciuta},
        {"compress", {"gzip"}, {"compress"}, Gzip(pagina), Stato::Sconosciuta},
        {"six layers in all", {"gzip, gzip, gzip"}, {"gzip", "gzip", "gzip"}, Gzip(pagina), Stato::Guasta},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EspansioneCorpo espansione(c.codifiche, SenzaLimite, FineDelCorpo::DalTrasferimento, c.trasferimento);
        EXPECT_EQ(espansione.Aggiungi(c.corpo), c.stato == Stato::InCorso);
        EXPECT_EQ(espansione.Esito(), c.stato);
        EXPECT_EQ(espansione.Finita(), c.stato == Stato::InCorso);
        EXPECT_EQ(espansione.Prendi(), c.stato == Stato::InCorso ? pagina : "");
    }
}

// A zstd stream may hold several frames, and is whole where one ends. Where the body's transfer tells its end, every
// frame is read; where only the connection's close does, a body cut where a frame ends would look whole, and a
// second frame, a skippable one too, is refused as soon as it begins. A zstd stream inside another compression is known
// whole by that one's end, and keeps its frames.
TEST(EspansioneCorpo, ZstdInPiuFrameSoloDoveIlTrasferimentoDiceLaFine) {
    const std::string& pagina = LaPagina();
    const std::size_t meta = pagina.size() / 2;
    const std::string primo = Zstd(pagina.substr(0, meta));
    const std::string dueFrame = primo + Zstd(pagina.substr(meta));
    const struct {
        const char* caso;
        std::vector<std::string> codifiche;
        std::string corpo;
        FineDelCorpo fine;
        bool intera; // else refused as broken
    } casi[] = {
        {"two frames, end by the transfer", {"zstd"}, dueFrame, FineDelCorpo::DalTrasferimento, true},
        {"two frames, end by the connection", {"zstd"}, dueFrame, FineDelCorpo::DallaConnessione, false},
        {"a frame and an empty one, end by the connection",
         {"zstd"},
         primo + Zstd(""),
         FineDelCorpo::DallaConnessione,
         false},
        // A skippable frame (its magic number, its length, its bytes) is a frame too.
        {"a frame and a skippable one, end by the connection",
         {"zstd"},
         primo + std::string("\x50\x2A\x4D\x18\x04\0\0\0meta", 12),
         FineDelCorpo::DallaConnessione,
         false},
        {"two frames inside gzip, end by the connection",
         {"zstd, gzip"},
         Gzip(dueFrame),
         FineDelCorpo::DallaConnessione,
         true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        for (const std::size_t pezzo : {SenzaLimite, std::size_t{1}}) {
            SCOPED_TRACE(pezzo);
            const Esito e = Espandi(c.codifiche, c.corpo, pezzo, SenzaLimite, c.fine);
            EXPECT_EQ(e.presi, c.intera);
            EXPECT_EQ(e.stato, c.intera ? Stato::InCorso : Stato::Guasta);
            EXPECT_EQ(e.finita, c.intera);
            if (c.intera) {
                EXPECT_EQ(e.testo, pagina);
            }
        }
    }
}
