/*
 * Builds small lists by writing the model's tables directly and then refilling the in-memory
 * views, which do not follow the tables by themselves. Canali makes a transponder only when there
 * is none, so a test that needs several calls Transponder first. Rows in the views count from 1,
 * positions in the tables from 0.
 */
#include <utility>

#include "ListaDiProva.h"

void ListaEditing::SetUp() {
    ModelloPulito::SetUp();
    m().ListaAperta = true;
}

void ListaEditing::Canali(int n) {
    if (m().TabTransponder.empty()) Transponder(1);
    m().TabCanali.clear();
    for (int i = 0; i < n; ++i) {
        DatiCanale c = CanaleDiProva("C" + std::to_string(i + 1), static_cast<std::int16_t>(100 + i), 0);
        c.IdCanale = static_cast<std::int16_t>(i);
        c.IdTransponder = m().TabTransponder[0].IdTransponder;
        m().TabCanali.push_back(c);
    }
    m().ProssimoIdCanale = static_cast<std::int16_t>(n);
    Riempi();
}

void ListaEditing::Transponder(int n) {
    // Channels already in the list are left as they are, with their old transponder index and key.
    m().TabTransponder.clear();
    for (int i = 0; i < n; ++i) {
        DatiTransponder t = TransponderDiProva(static_cast<std::int16_t>(10000 + i), 0);
        t.IdTransponder = static_cast<std::int16_t>(i);
        t.IdSatellite = m().TabSatelliti[0].IdSatellite;
        m().TabTransponder.push_back(t);
    }
    m().ProssimoIdTransponder = static_cast<std::int16_t>(n);
    Riempi();
}

void ListaEditing::Riempi() {
    viste.RiempiListaCanali();
    viste.RiempiListaTransponder();
    viste.RiempiListaSatelliti();
    viste.RiempiListaPreferiti();
}

void ListaEditing::Gruppo(std::vector<std::int16_t> canali) {
    DatiPreferito g;
    ImpostaNome(g, "G");
    g.NumVoci = static_cast<std::int16_t>(canali.size());
    g.IdCanali = canali;
    // The move comes last, after the size and the copy have been taken from the same vector.
    g.IndiciCanali = std::move(canali);
    m().TabPreferiti = {g};
    Riempi();
}

void ListaEditing::MostraVoci() {
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    viste.RiempiCanaliPreferito();
}

std::vector<std::string> ListaEditing::Nomi() const {
    std::vector<std::string> nomi;
    for (const auto& c : Lista().TabCanali)
        nomi.push_back(c.Nome);
    return nomi;
}

void ListaEditing::Seleziona(Vista v, std::initializer_list<int> righe) {
    // Earlier selections are dropped, so the rows given are the only ones selected.
    viste.DeselezionaTutto(v);
    for (int r : righe)
        viste.SelezionaRiga(v, r, true);
}
