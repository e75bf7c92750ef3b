// The single-item editors that the selected-items list opens for one of its rows. They belong to the editing
// commands; whoever builds the program connects them here. Each is shown modally over the given window after the
// caller set ModoEditor and the editor's current index, and reports through OkCanale, OkTransponder or
// OkSatellite. An editor that is not connected is not opened.
#pragma once

#include <functional>

class QWidget;

struct EditoriDegliElementi {
    std::function<void(QWidget* padre)> FrmModCanale;
    std::function<void(QWidget* padre)> FrmModTransponder;
    std::function<void(QWidget* padre)> FrmModSatellite;
};

EditoriDegliElementi& EditoriElementi();
