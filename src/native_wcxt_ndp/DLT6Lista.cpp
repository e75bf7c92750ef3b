/*
 * Binds the shared WCXT reader and writer to LayoutDLT6, so that loading and saving use one
 * layout.
 */
#include "native_wcxt_ndp/DLT6Lista.h"

#include "native_wcxt_ndp/WCXTLettore.h"
#include "native_wcxt_ndp/WCXTScrittore.h"

bool LeggiListaDLT6(const std::string& path) {
    return LeggiListaWCXT(path, LayoutDLT6);
}
bool SalvaListaDLT6(const std::string& path, bool soloSelezionati) {
    return SalvaListaWCXT(path, soloSelezionati, LayoutDLT6);
}
