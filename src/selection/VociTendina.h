// A drop-down list with thousands of entries, each written only when the list shows it: the entries of a
// transponder or provider table are not all formatted when a dialog opens.
#pragma once

#include <QString>

#include <functional>

class QComboBox;

// Gives the list voci entries; entry i reads testo(i).
void RiempiTendina(QComboBox* tendina, int voci, std::function<QString(int)> testo);
