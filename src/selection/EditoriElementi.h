// The single-item editors that the selected-items list opens for one of its rows. They belong to the editing
// commands; whoever builds the program connects them here. Each is shown modally over the given window with the
// index of the record it edits, after the caller set ModoEditor, and reports through OkCanale, OkTransponder or
// OkSatellite. An editor that is not connected is not opened.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

struct EditoriDegliElementi {
    std::function<void(QWidget* padre, std::int16_t canale)> FrmModCanale;
    std::function<void(QWidget* padre, std::int16_t transponder)> FrmModTransponder;
    std::function<void(QWidget* padre, std::int16_t slot)> FrmModSatellite;
};

EditoriDegliElementi& EditoriElementi();
