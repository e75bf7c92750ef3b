#include "clipboard/BufferCopia.h"

#include "platform/StatoProgramma.h"

BufferCopia& Buffer() {
    static BufferCopia buffer;
    return buffer;
}

namespace {
const AzzeramentoStato azzera([] { Buffer() = BufferCopia{}; });
} // namespace
