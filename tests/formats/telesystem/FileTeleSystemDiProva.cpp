/*
 * Turns the test structures into the little-endian bytes that the import tests read: a 16-byte
 * file header, then six sections, each a 16-byte section header followed by its data. The counts
 * come from the vectors, but signature, section names and cross references go out as given, so a
 * test can break them by changing a field first.
 */
#include "FileTeleSystemDiProva.h"

#include "platform/file/LettoreByte.h"

namespace {

void Sezione(ScrittoreByte& w, const std::string& nome, std::uint16_t dimensione, std::size_t numero) {
    w.Testo(nome, 8);
    w.U16LE(dimensione);
    w.U16LE(0xFFFF);
    w.U16LE(static_cast<std::uint16_t>(numero));
    w.U16LE(0xFFFF);
}

} // namespace

Bytes FileTeleSystemDiProva::Costruisci() const {
    ScrittoreByte w;
    w.Testo(firma, 2);
    w.U16LE(parola2);
    w.U32LE(4);
    w.Testo("SSS", 3);
    w.U8(255);
    w.U16LE(6);
    w.U16LE(0xFFFF);
    Sezione(w, nomiSezioni[0], 12, lnb.size());
    for (const auto& l : lnb) {
        w.U32LE(l.flag);
        w.U32LE(l.o1);
        w.U32LE(l.o2);
    }
    // The header states 40 although each record below takes 2+2+1+1+2+20 = 28 bytes.
    Sezione(w, nomiSezioni[1], 40, satelliti.size());
    for (const auto& s : satelliti) {
        w.U16LE(s.primoCarrier);
        w.U16LE(s.numCarrier);
        w.U8(s.motore);
        // The LNB index is stored doubled plus one: index 2 becomes 5.
        w.U8(static_cast<Byte>(s.lnb * 2 + 1));
        w.U16LE(s.posizione);
        w.Testo(s.nome, 20);
    }
    Sezione(w, nomiSezioni[2], 36, carrier.size());
    for (const auto& c : carrier) {
        w.U32LE(c.sr);
        w.U16LE(c.primoServizio);
        w.U16LE(c.numServizi);
        w.U8(c.satellite);
        w.U16LE(c.flag);
        w.U8(255);
        w.Testo(c.nome, 20);
        w.U32LE(c.frequenza);
    }
    Sezione(w, nomiSezioni[3], 32, servizi.size());
    for (const auto& s : servizi) {
        w.U16LE(s.carrier);
        w.U16LE(s.video);
        w.U32LE(s.preferiti);
        w.Testo(s.nome, 20);
        w.U32LE(s.audio);
    }
    // Works on a copy, because the default order 0, 1, 2... is filled in here and the method is
    // const.
    std::vector<std::uint16_t> o = ordine;
    if (o.empty())
        for (std::size_t i = 0; i < servizi.size(); ++i)
            o.push_back(static_cast<std::uint16_t>(i));
    Sezione(w, nomiSezioni[4], 2, o.size());
    for (auto v : o)
        w.U16LE(v);
    Sezione(w, "UserBox", 196, 1);
    // The section header states 196, yet 236 bytes follow it.
    w.Riempi(236, 0xFF);
    return w.Dati();
}
