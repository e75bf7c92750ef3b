/*
 * Turns the device list into combo entries and the combo's text back into a device. Both
 * directions build the entry text with TestoVocePorta, so a change of its format stays consistent.
 */
#include "seriallink/qt/ComboPorte.h"

#include <QComboBox>

#include "model/Impostazioni.h"
#include "seriallink/PortaRicordata.h"

std::string TestoVocePorta(int i, const std::string& dispositivo) {
    return "COM " + std::to_string(i + 1) + " (" + dispositivo + ")";
}

QComboBox* CreaComboPorte() {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    // Pressing Enter on a typed path must not add an entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(22);
    return combo;
}

void RiempiComboPorte(QComboBox* combo, const std::vector<std::string>& porte, int posizione) {
    combo->clear();
    for (std::size_t i = 0; i < porte.size(); ++i)
        combo->addItem(QString::fromStdString(TestoVocePorta(static_cast<int>(i), porte[i])));
    if (porte.empty()) return;
    combo->setCurrentIndex(posizione >= 0 && posizione < combo->count() ? posizione : 0);
}

void MostraPortaRicordata(QComboBox* combo, const std::vector<std::string>& porte) {
    const int posizione = PosizionePortaRicordata(porte);
    RiempiComboPorte(combo, porte, posizione);
    // When the remembered device is absent, RiempiComboPorte has already chosen the first entry;
    // the lines below override that choice.
    if (posizione >= 0 || PortaDispositivo.empty()) return;
    // A device typed by hand, or one not plugged in now, is offered as an entry of its own and chosen.
    combo->addItem(QString::fromStdString(PortaDispositivo));
    combo->setCurrentIndex(combo->count() - 1);
}

PortaScelta PortaDallaCombo(const QComboBox* combo, const std::vector<std::string>& porte) {
    // The text decides, not the current index, which can still point to an entry while the user
    // types over it. With /dev/ttyS1 second, "COM 2 (/dev/ttyS1)" gives number 2, position 1.
    const QString testo = combo->currentText().trimmed();
    for (std::size_t i = 0; i < porte.size(); ++i)
        if (testo == QString::fromStdString(TestoVocePorta(static_cast<int>(i), porte[i])))
            return {porte[i], static_cast<int>(i) + 1, static_cast<int>(i)};
    return {testo.toStdString(), 0, -1};
}
