/*
 * Carries text between Windows-1252 bytes and QString by way of UTF-8; a label index out of range
 * throws.
 */
#include "editing/TestoQt.h"

#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

QString DaCp1252(const std::string& testo) {
    return QString::fromStdString(Cp1252AUtf8(testo));
}

std::string ACp1252(const QString& testo) {
    return Utf8ACp1252(testo.toStdString());
}

QString TestoEtichetta(int indice) {
    return DaCp1252(TestiLabel.at(static_cast<std::size_t>(indice)));
}
