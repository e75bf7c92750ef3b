// The selection commands: rows selected by a test on their items, the selection carried over to the related items
// of another view (which is then shown), and select all and invert. Selection is
// view state only: nothing here changes the list.
#pragma once

enum class CriterioCanale {
    Tv,
    Radio,
    Dati,
    HD,
    DTT,
    Fta,
    Codificati,
    ConProvider,
    SenzaProvider,
    Tuner1,
    Tuner2,
    NeiPreferiti,
};
enum class CriterioTransponder { ConCanali, SenzaCanali, DTT, HD };

void SelezionaCanali(CriterioCanale criterio);
// The channels with one conditional-access bit: index 0 to 13 the bits 0x1 to 0x2000, 14 the bit 0x40000000.
void SelezionaCanaliPerCodifica(int indice);
void SelezionaTransponder(CriterioTransponder criterio);

void Mnu_SelezionaChSatellite_Click();
void Mnu_SelezionaChTransponder_Click();
void Mnu_SelezionaTrCanali_Click();
void Mnu_SelezionaTrSatellite_Click();
void Mnu_SelezionaSaCanali_Click();
void Mnu_SelezionaSaTransponder_Click();
void Mnu_SelezionaPreCanali_Click();

void Mnu_SelezionaTutti_Click();
void Mnu_SelezionaInverti_Click();
