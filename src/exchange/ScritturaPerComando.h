// A writer run for the user by a command (File > Esporta, Save, Save as), and what the command must still say when
// nothing was written: nothing when the refusal was told (the writer's reason, or the user's No to what the file
// leaves out), the file's name when the file itself could not be written, else the command's own failure message.
// Whatever else was shown on the way (a warning of what the file leaves out, a runtime error) tells no refusal.
#pragma once

#include <functional>

enum class EsitoScrittura { Scritta, RifiutoDetto, FileNonScritto, Fallita };

EsitoScrittura ScriviPerIlComando(const std::function<bool()>& scrivi);
