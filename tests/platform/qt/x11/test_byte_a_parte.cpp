// Another program's bytes, kept apart from the heap: the room reserved holds nothing until bytes come, every page
// taken is counted, and a page goes back as the bytes on it go, by a cut or with the bytes themselves.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>

#include "platform/qt/x11/ByteAParte.h"

namespace {

const std::size_t Pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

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
