/*
 * Formats the counters in generated names, padded with leading zeros.
 */
#include "formats/linux_enigma/NomiLinux.h"

#include "formatcore/NamespaceDVB.h"

std::string NumeroCifre(int numero, int cifre) {
    return RiempiZeri(std::to_string(numero), cifre);
}
