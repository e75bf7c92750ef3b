#include "clipboard/BufferCopia.h"

#include "model/SeguiChiaviProvider.h"
#include "platform/StatoProgramma.h"

BufferCopia& Buffer() {
    static BufferCopia buffer;
    return buffer;
}

namespace {
const AzzeramentoStato azzera([] { Buffer() = BufferCopia{}; });

// A buffered channel's provider follows a renumbering of the provider keys. A key that no provider held when the
// keys were renumbered names none afterwards: the restarted keys could give it to another provider.
void SeguiProvider(const NuoveChiaviProvider& nuove) {
    for (auto& c : Buffer().BufferCanali)
        if (c.IdProvider != -1)
            c.IdProvider = static_cast<std::int16_t>(nuove[static_cast<std::uint16_t>(c.IdProvider)]);
}
const bool seguiProvider = (SeguiChiaviProvider(SeguiProvider), true);
} // namespace
