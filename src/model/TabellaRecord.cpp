/*
 * Hands out process-wide copy identities and aborts when watchers end out of order.
 */
#include "model/TabellaRecord.h"

#include <cstdio>
#include <cstdlib>

std::uint64_t NuovaIdentitaCopia() {
    static std::uint64_t ultima = 0;
    return ++ultima;
}

void OsservatoreFuoriOrdine() {
    std::fputs("a table's write watcher ended while one made after it was still watching\n", stderr);
    // abort() need not flush streams, so the message goes out first.
    std::fflush(stderr);
    std::abort();
}
