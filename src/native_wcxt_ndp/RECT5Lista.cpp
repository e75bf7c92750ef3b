/*
 * Opens and saves REC-T5 lists by handing LayoutRECT5 to the shared WCXT reader and writer.
 */
#include "native_wcxt_ndp/RECT5Lista.h"

#include "native_wcxt_ndp/WCXTLettore.h"
#include "native_wcxt_ndp/WCXTScrittore.h"

bool LeggiListaRECT5(const std::string& path) {
    return LeggiListaWCXT(path, LayoutRECT5);
}
bool SalvaListaRECT5(const std::string& path, bool soloSelezionati) {
    return SalvaListaWCXT(path, soloSelezionati, LayoutRECT5);
}
