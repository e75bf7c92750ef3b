/*
 * Holds the conditional-access name table and the code that starts, identifies and extends
 * records.
 */
#include "model/Record.h"

const SistemaCodifica SistemiCodifica[15] = {
    {CodVia, "Viaccess"},        {CodSeca, "Seca"},        {CodIrdeto, "Irdeto"},   {CodNagra, "Nagra"},
    {CodNagra2, "Nagra 2/3"},    {CodAlpha, "AlphaCrypt"}, {CodBeta, "BetaCrypt"},  {CodConax, "Conax"},
    {CodCrypto, "Cryptoworks"},  {CodNDS, "NDS"},          {CodPowerVU, "PowerVU"}, {CodSkyCrypt, "SkyCrypt"},
    {CodFireCrypt, "FireCrypt"}, {CodXCrypt, "XCrypt"},    {CodUnknown, "Unknown"},
};

DatiCanale DatiCanale::Nuovo() {
    DatiCanale c;
    c.ExtraNDF = -1;
    c.VEcm = -1;
    c.AEcm = -1;
    c.IndiceProvider = -1;
    c.IdProvider = -1;
    c.Volume = 100;
    return c;
}

std::uint64_t NuovaIdentitaGruppo() {
    static std::uint64_t ultima = 0;
    // Incremented before it is returned, so the first identity is 1.
    return ++ultima;
}

bool DatiPreferito::Pieno() const {
    return NumVoci >= MaxRecord16;
}

void DatiPreferito::AggiungiVoce(std::int16_t indice, std::int16_t id) {
    // Checked before either array changes, so a refused entry leaves the group as it was.
    if (Pieno()) throw ErroreRuntime::Overflow();
    // A shorter array is padded with zeros, so both new values land at index NumVoci.
    IndiciCanali.resize(static_cast<std::size_t>(NumVoci));
    IdCanali.resize(static_cast<std::size_t>(NumVoci));
    IndiciCanali.push_back(indice);
    IdCanali.push_back(id);
    ++NumVoci;
}
