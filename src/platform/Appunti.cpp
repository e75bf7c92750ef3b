/*
 * Holds the clipboard in use; setting null brings back the in-memory default.
 */
#include "platform/Appunti.h"

namespace {
AppuntiInMemoria predefiniti;
IAppunti* attuali = &predefiniti;
} // namespace

IAppunti& Appunti() {
    return *attuali;
}
void ImpostaAppunti(IAppunti* appunti) {
    attuali = appunti ? appunti : &predefiniti;
}
