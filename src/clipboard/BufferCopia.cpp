#include "clipboard/BufferCopia.h"

BufferCopia& Buffer() {
    static BufferCopia buffer;
    return buffer;
}
