// Texts between the model (Windows-1252 bytes) and the widgets.
#pragma once

#include <QString>

#include <string>

QString DaCp1252(const std::string& testo);
std::string ACp1252(const QString& testo);
// A language label by index.
QString TestoEtichetta(int indice);
