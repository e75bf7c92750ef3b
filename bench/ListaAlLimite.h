// What the benchmarks of the receivers' formats share: a list at a format's limits, and the export and import of
// such a list timed at four sizes up to those limits.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "Banco.h"
#include "model/Modello.h"

// 64 named satellites, transponder transponders spread over them, ten providers, canali channels (one in seven a
// radio channel) and eight groups of at most vociPerGruppo entries.
inline void ListaAlLimite(int transponder, int canali, int vociPerGruppo) {
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(50 * s + 10);
    }
    for (int t = 0; t < transponder; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t / 2);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>(0x30 | (t & 1));
        tp.IndiceSatellite = static_cast<Byte>(t % NumSlotSatelliti);
        m.TabTransponder.push_back(tp);
    }
    for (int p = 0; p < 10; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, "Provider " + std::to_string(p));
        m.TabProvider.push_back(pr);
    }
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {100};
        ch.NumAPid = 2;
        ch.APid = {101, 102};
        ch.LinguaAPid = {0, 9};
        ch.IndiceTransponder = static_cast<std::int16_t>(c % transponder);
        ch.IndiceProvider = static_cast<std::int16_t>(c % 10);
        ch.Flag = c % 7 == 0 ? FlagRadio : 0;
        ch.IdCanale = static_cast<std::int16_t>(c);
        m.TabCanali.push_back(ch);
    }
    for (int g = 0; g < 8; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int c = g; c < canali && p.NumVoci < vociPerGruppo; c += 17) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(static_cast<std::int16_t>(c));
            ++p.NumVoci;
        }
        m.TabPreferiti.push_back(p);
    }
}

// The export and import of a format whose limits are transponder transponders, canali channels and groups of
// vociPerGruppo entries, timed at four sizes up to them (each list in the same proportions); goal at the limits.
// esporta and importa say whether they succeeded; an import that reads no channel failed too.
inline void TabellaFormato(const std::string& nome, int transponder, int canali, int vociPerGruppo,
                           const std::function<bool()>& esporta, const std::function<bool()>& importa,
                           double obiettivoMs) {
    const auto dimensioni = DimensioniFinoA(canali);
    auto inProporzione = [&](int limite, int n) {
        return std::max(1, static_cast<int>(static_cast<long>(limite) * n / canali));
    };
    Punti pEsporta{dimensioni, {}}, pImporta{dimensioni, {}};
    int letti = 0;
    bool esportata = true, importata = true;
    for (int n : dimensioni) {
        ListaAlLimite(inProporzione(transponder, n), n, inProporzione(vociPerGruppo, n));
        pEsporta.ms.push_back(MiglioreDi(
            5, [] {}, [&] { esportata = esporta() && esportata; }));
        pImporta.ms.push_back(MiglioreDi(
            5, [] { SvuotaLista(); }, [&] { importata = importa() && importata; }));
        letti = Lista().NumCanali();
        importata = importata && letti > 0;
    }
    TabellaBanco tabella(nome + ": export and import (" + std::to_string(letti) + " of " + std::to_string(canali) +
                         " channels read back at the limit)");
    tabella.Riga(nome + " export", pEsporta, obiettivoMs, esportata);
    tabella.Riga(nome + " import", pImporta, obiettivoMs, importata);
}
