#include "platform/qt/x11/TestoInByte.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// How many bytes of a UTF-8 text more than the bytes of its decoding asked for decode them all: a leading byte-order
// mark, which the decoding leaves out, and the rest of a character that begins among them. Every byte decodes into
// one byte or more, and each character on its own.
constexpr std::size_t Margine = Bom.size() + 3;

std::size_t Somma(std::size_t a, std::size_t b) {
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

// As Qt decodes UTF-8, back to UTF-8. Bytes that are valid need no decoding: they are the text, after the byte-order
// mark.
std::string DaUtf8(std::string_view byte) {
    std::string_view testo = byte;
    if (testo.starts_with(Bom)) testo.remove_prefix(Bom.size());
    if (QByteArrayView(testo.data(), static_cast<qsizetype>(testo.size())).isValidUtf8()) return std::string(testo);
    return QString::fromUtf8(byte.data(), static_cast<qsizetype>(byte.size())).toStdString();
}

std::string DaLatin1(std::string_view byte) {
    const auto alti = static_cast<std::size_t>(
        std::count_if(byte.begin(), byte.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    std::string utf8;
    utf8.reserve(byte.size() + alti);
    for (const char c : byte) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

// UTF-8 as it stands, a byte-order mark at its start included: it is a character of the text, whose own mark, if any,
// was left out as it was first decoded.
QString Caratteri(std::string_view utf8) {
    QStringDecoder decodifica(QStringConverter::Utf8,
                              QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decodifica(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace

std::shared_ptr<const TestoInByte> TestoInByte::DaUtf8(std::string_view utf8) {
    ByteAParte byte(utf8.size());
    byte.Aggiungi(utf8.data(), utf8.size());
    return std::make_shared<const TestoInByte>(std::move(byte), Codifica::Utf8);
}

std::string TestoInByte::Utf8() const {
    return InizioUtf8(std::string::npos);
}

std::string TestoInByte::InizioUtf8(std::size_t byte) const {
    const std::string_view tutto = byte_.Vista();
    std::string utf8 = codifica_ == Codifica::Latin1 ? DaLatin1(tutto.substr(0, byte))
                                                     : ::DaUtf8(tutto.substr(0, Somma(byte, Margine)));
    if (utf8.size() > byte) utf8.resize(byte);
    return utf8;
}

// Every character as Qt counts it takes at most three bytes of UTF-8 for each of its units: the bytes asked for hold
// that many units, and a character their end may cut decodes into units past them.
QString PrimiCaratteri(std::optional<qsizetype> caratteri, const std::function<std::string(std::size_t)>& inizio) {
    if (!caratteri) return Caratteri(inizio(std::string::npos));
    const qsizetype quanti = std::max<qsizetype>(*caratteri, 0);
    QString testa = Caratteri(inizio(Somma(3 * static_cast<std::size_t>(quanti), 3)));
    testa.truncate(quanti);
    return testa;
}
