// The association of the native list extensions with this program, so that opening a list file in the desktop's
// file manager starts the program with it. The settings dialog tests each extension when it opens and, on Ok,
// associates or removes each one as its box asks; each extension stands alone.
#pragma once

#include <string>

#include "platform/desktop/AssociazioneDesktop.h"

// True when files of the extension (the word without the dot, any case) open with this very program.
bool VerificaAssociazione(const std::string& estensione);
// Makes this program the one that opens files of the extension, with the extension's icon.
EsitoAssociazione AssociaEstensione(const std::string& estensione);
// Takes this program's association of the extension away; another program's is never touched.
EsitoAssociazione RimuoviAssociazione(const std::string& estensione);
