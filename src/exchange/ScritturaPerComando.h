// A writer run for the user by a command (File > Esporta, Save, Save as), and what the command must still say when
// nothing was written: nothing when the refusal was told (the writer's reason, or the user's No to what the file
// leaves out), the file's name when the file itself could not be written, else the command's own failure message.
// Whatever else was shown on the way (a warning of what the file leaves out, a runtime error) tells no refusal.
#pragma once

#include <functional>
#include <string>

#include "model/AvvisiDelComando.h"

enum class EsitoScrittura { Scritta, RifiutoDetto, FileNonScritto, Fallita };

EsitoScrittura ScriviPerIlComando(const std::function<bool()>& scrivi);

// What the command says of each outcome; an empty scritta says nothing of a write that went through.
struct TestiScrittura {
    std::string scritta;
    std::string fileNonScritto;
    std::string fallita;
};

// The command's one message, with what was kept on the way (avvisi: what the file leaves out, the writer's refusal,
// a runtime error): a failure first, then what led to it; a refusal told, as it was kept; after a write, what the
// file leaves out, then testi.scritta. True when the list was written.
bool RiferisciScrittura(EsitoScrittura esito, const AvvisiDelComando& avvisi, const TestiScrittura& testi);
