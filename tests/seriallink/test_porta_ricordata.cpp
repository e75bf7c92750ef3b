// The port a transfer window preselects stays with the device the user chose, whatever comes or goes before it.
#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>
#include <fstream>

#include "model/Impostazioni.h"
#include "seriallink/PortaRicordata.h"
#include "seriallink/qt/ComboPorte.h"
#include "support/ModelloDiProva.h"

TEST(PortaRicordata, TheChosenDeviceStaysChosenWhenAnAdapterIsPluggedInOrOut) {
    const std::string dev = CartellaTemporanea();
    for (const char* n : {"ttyS0", "ttyUSB0"})
        std::ofstream(dev + "/" + n);
    const std::string seriale = dev + "/ttyS0", adattatore = dev + "/ttyUSB0";

    RicordaPorta(0, seriale); // COM 1 is the built-in port while no adapter is there
    EXPECT_EQ(PortaCom, 0);
    EXPECT_EQ(PosizionePortaRicordata({seriale}), 0);
    EXPECT_EQ(PosizionePortaRicordata({adattatore, seriale}), 1); // the adapter now lists first
    EXPECT_EQ(PosizionePortaRicordata({adattatore}), -1);         // the remembered device is not there

    RicordaPorta(-1, dev + "/scritta-a-mano"); // a path typed by hand changes nothing
    EXPECT_EQ(PosizionePortaRicordata({adattatore, seriale}), 1);

    PortaDispositivo.clear(); // a settings file that names no device keeps its position
    PortaCom = 1;
    EXPECT_EQ(PosizionePortaRicordata({adattatore, seriale}), 1);
}

TEST(PortaRicordata, TheListNamesTheRememberedDeviceEvenWhenItIsNotThere) {
    const std::string dev = CartellaTemporanea();
    for (const char* n : {"ttyS0", "ttyUSB0"})
        std::ofstream(dev + "/" + n);
    PortaCom = 0;
    PortaDispositivo = dev + "/ttyS0";
    QComboBox combo;
    combo.setEditable(true);
    MostraPortaRicordata(&combo, {dev + "/ttyUSB0", dev + "/ttyS0"});
    EXPECT_EQ(combo.currentText().toStdString(), TestoVocePorta(1, dev + "/ttyS0"));
    MostraPortaRicordata(&combo, {dev + "/ttyUSB0"});
    EXPECT_EQ(combo.currentText().toStdString(), dev + "/ttyS0");
}
