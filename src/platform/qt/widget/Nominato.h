// A new widget with its object name, by which tests and the language layer find it.
#pragma once

#include <QString>

template <class W> W* Nominato(W* w, const char* nome) {
    w->setObjectName(QString::fromUtf8(nome));
    return w;
}
