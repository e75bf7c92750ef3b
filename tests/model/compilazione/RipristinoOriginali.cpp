// Compiled alone, once per case, by the build test of what keeps a table's records: case 0 puts back a span taken
// without const, and must compile; every other case puts back one taken as const, and must not. All cases share
// every line but their own.
#include "model/ListaSalvata.h"
#include "model/OriginaliTabella.h"
#include "model/Record.h"
#include "model/TabellaRecord.h"

void Caso(TabellaRecord<DatiProvider>& t) {
    OriginaliTabella<DatiProvider> originali(t);
    ListaSalvata lista;
    t.push_back(DatiProvider());
#if CASO == 0
    originali.Ripristina();
    lista.Ripristina();
#elif CASO == 1
    const auto& costanti = originali;
    costanti.Ripristina();
#elif CASO == 2
    const auto& costante = lista;
    costante.Ripristina();
#endif
}
