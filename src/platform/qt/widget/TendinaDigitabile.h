// A combo box whose text the user types: what is typed stays as typed. The entries that begin with it are
// proposed in a drop-down list, and only a proposal the user picks (as a picked entry, with its activated signal)
// replaces the text; nothing typed is added to the entries.
#pragma once

class QComboBox;

void RendiDigitabile(QComboBox* tendina);
