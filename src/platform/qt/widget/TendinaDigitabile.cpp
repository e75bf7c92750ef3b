#include "platform/qt/widget/TendinaDigitabile.h"

#include <QComboBox>
#include <QCompleter>

void RendiDigitabile(QComboBox* tendina) {
    tendina->setEditable(true);
    tendina->setInsertPolicy(QComboBox::NoInsert);
    // The default completer writes the rest of the first matching entry into the text, where Ok would take it.
    auto* proposte = new QCompleter(tendina->model(), tendina);
    proposte->setCompletionMode(QCompleter::PopupCompletion);
    proposte->setCaseSensitivity(Qt::CaseInsensitive);
    tendina->setCompleter(proposte);
}
