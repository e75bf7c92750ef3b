#include "model/TabellaRecord.h"

std::uint64_t NuovaIdentitaCopia() {
    static std::uint64_t ultima = 0;
    return ++ultima;
}
