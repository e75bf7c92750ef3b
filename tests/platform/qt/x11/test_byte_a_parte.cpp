// Another program's bytes, kept apart from the heap: the room reserved holds nothing until bytes come, every page
// taken is counted, and a page goes back as the bytes on it go, by a cut or with the bytes themselves: the system
// itself no longer holds it for the process.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

#include "platform/qt/x11/ByteAParte.h"

namespace {

const std::size_t Pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

// How many of the pages from inizio the system holds in memory for the process, as it says itself (mincore): a page
// no longer mapped counts as none. Only these pages are looked at, whatever else the process and its threads hold.
std::size_t PagineTenute(const char* inizio, std::size_t pagine) {
    std::size_t tenute = 0;
    for (std::size_t p = 0; p < pagine; ++p) {
        unsigned char presente = 0;
        // mincore asks for a pointer it never writes through.
        if (::mincore(const_cast<char*>(inizio) + p * Pagina, Pagina, &presente) == 0) {
            tenute += presente & 1;
        } else {
            EXPECT_EQ(errno, ENOMEM) << "mincore cannot tell page " << p;
        }
    }
    return tenute;
}

TEST(ByteAParte, OgniPaginaPresaSiContaETornaConIByte) {
    const std::size_t prima = ByteAParte::Tenuti();
    const std::string dati(3 * Pagina + 10, 'x');
    {
        ByteAParte byte(64 << 20);
        EXPECT_EQ(ByteAParte::Tenuti(), prima) << "the room reserved holds pages before any byte came";
        byte.Aggiungi(dati.data(), 10);
        EXPECT_EQ(ByteAParte::Tenuti(), prima + Pagina);
        byte.Aggiungi(dati.data() + 10, dati.size() - 10);
        EXPECT_EQ(ByteAParte::Tenuti(), prima + 4 * Pagina);
        EXPECT_EQ(byte.Vista(), dati);
        byte.Tronca(Pagina + 1);
        EXPECT_EQ(ByteAParte::Tenuti(), prima + 2 * Pagina);
        EXPECT_EQ(byte.Vista(), dati.substr(0, Pagina + 1));
        // A page given back and taken again holds the new bytes.
        byte.Aggiungi("yz", 2);
        EXPECT_EQ(byte.Vista(), dati.substr(0, Pagina + 1) + "yz");
        ByteAParte altro = std::move(byte);
        EXPECT_EQ(ByteAParte::Tenuti(), prima + 2 * Pagina);
        EXPECT_EQ(altro.Dimensione(), Pagina + 3);
        EXPECT_EQ(byte.Dimensione(), 0u);
        altro = ByteAParte();
        EXPECT_EQ(ByteAParte::Tenuti(), prima) << "the bytes went and their pages stayed";
        byte.Aggiungi(nullptr, 0);
    }
    EXPECT_EQ(ByteAParte::Tenuti(), prima);
}

// Each way the bytes go gives their pages back to the system, not only to the count: a cut, the holder going, another
// text moved over it. Five pages of bytes, of which a cut after a page and a byte keeps two.
TEST(ByteAParte, IlSistemaRiprendeLePagineDeiByteAndati) {
    struct Caso {
        const char* via;
        std::function<void(std::optional<ByteAParte>&)> vai;
        std::size_t restano;
    };
    const Caso casi[] = {
        {"a cut", [](std::optional<ByteAParte>& byte) { byte->Tronca(Pagina + 1); }, 2},
        {"the holder goes", [](std::optional<ByteAParte>& byte) { byte.reset(); }, 0},
        {"another text moved over it",
         [](std::optional<ByteAParte>& byte) {
             ByteAParte altro(Pagina);
             altro.Aggiungi("y", 1);
             *byte = std::move(altro);
         },
         0},
    };
    const std::string dati(4 * Pagina + 10, 'x');
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.via);
        std::optional<ByteAParte> byte(std::in_place, 64 << 20);
        byte->Aggiungi(dati.data(), dati.size());
        const char* stanza = byte->Vista().data();
        ASSERT_EQ(PagineTenute(stanza, 5), 5u) << "the pages written are not seen held";
        caso.vai(byte);
        EXPECT_EQ(PagineTenute(stanza, 5), caso.restano) << "the system still holds pages of the bytes gone";
    }
}

// The room takes exactly as many bytes as it was made for, whatever their pages, and not one more.
TEST(ByteAParte, LaStanzaPrendeIByteDelSuoLimite) {
    const std::size_t prima = ByteAParte::Tenuti();
    for (const std::size_t limite : {std::size_t{1}, Pagina - 1, Pagina, Pagina + 1}) {
        SCOPED_TRACE(limite);
        ByteAParte byte(limite);
        const std::string dati(limite, 'x');
        byte.Aggiungi(dati.data(), limite - 1);
        EXPECT_EQ(byte.Spazio(), 1u);
        byte.Aggiungi("y", 1);
        EXPECT_EQ(byte.Spazio(), 0u);
        EXPECT_THROW(byte.Aggiungi("z", 1), std::length_error);
        EXPECT_EQ(byte.Vista(), dati.substr(0, limite - 1) + "y");
    }
    ByteAParte vuoto;
    EXPECT_EQ(vuoto.Spazio(), 0u);
    EXPECT_TRUE(vuoto.Vista().empty());
    EXPECT_EQ(ByteAParte::Tenuti(), prima);
}

} // namespace
