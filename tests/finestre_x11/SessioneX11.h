// One session of the program on the test's desktop (the one DISPLAY names), run as a process of its own as the user
// runs it: the main window opens with the given settings file, is framed by the window manager, and closes again,
// which writes the window's placement to that file. The test program, started with --ruolo=sessione, is that process.
#pragma once

#include <QPoint>
#include <QRect>

#include <map>
#include <optional>
#include <string>

// What the user does in the session, between the window's opening and its closing.
struct AzioneSessione {
    bool apreDialogo = false;            // opens the settings dialog and closes it
    std::optional<QPoint> spostaCornice; // moves the main window's frame there by its title bar
};

// Where the windows lay, as the window manager placed them: "principale" and "principale.interno" (the main window's
// frame and its own area) once it was framed, "dialogo" and "dialogo.interno" for the settings dialog, "spostata" for
// the main window's frame once the user moved it.
struct EsitoSessione {
    bool riuscita = false; // the session ran and each window was framed
    std::map<std::string, QRect> posti;
};

EsitoSessione EseguiSessione(const std::string& fileIni, const AzioneSessione& azione);

// The session itself, in the process started with --ruolo=sessione; the exit status is 0 when it ran.
int RuoloSessione(int argc, char** argv);
