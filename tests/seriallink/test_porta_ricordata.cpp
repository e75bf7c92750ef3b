// The port a transfer window preselects stays with the device the user chose, whatever comes or goes before it.
#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>
#include <fstream>

#include "model/Impostazioni.h"
#include "platform/file/Ini.h"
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

    RicordaPorta(-1, dev + "/scritta-a-mano"); // a path typed by hand keeps the position of the listed ports
    EXPECT_EQ(PortaCom, 0);
    EXPECT_EQ(PortaDispositivo, dev + "/scritta-a-mano");
    EXPECT_EQ(PosizionePortaRicordata({adattatore, seriale}), -1);
    RicordaPorta(1, seriale);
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

// A typed path is remembered only by a name the settings file reads back as it stands; a relative one as the path it
// named when it opened.
TEST(PortaRicordata, ATypedPathIsRememberedOnlyByANameThatComesBackAsItWas) {
    const std::string dev = CartellaTemporanea();
    const std::string prima = dev + "/ttyS0";
    const std::string lunga = dev + "/" + std::string(LunghezzaMassimaValoreIni, 'x');
    for (const std::string& nome :
         {prima + " ", prima + "\t", prima + "\nPortaCom=3", prima + "\r", lunga, std::string()}) {
        SCOPED_TRACE(nome);
        PortaCom = 1;
        PortaDispositivo = prima;
        RicordaPorta(-1, nome);
        EXPECT_EQ(PortaDispositivo, prima);
        EXPECT_EQ(PortaCom, 1);
    }
    RicordaPorta(-1, "ttyUSB7");
    EXPECT_EQ(PortaDispositivo, (std::filesystem::current_path() / "ttyUSB7").string());
    // Characters a shell would read are a name like any other.
    RicordaPorta(-1, dev + "/$HOME;`x` ~*");
    EXPECT_EQ(PortaDispositivo, dev + "/$HOME;`x` ~*");
}
