#include "selection/ServiziFinestra.h"

ServiziDellaFinestra& ServiziSelezione() {
    static ServiziDellaFinestra servizi;
    return servizi;
}
