/*
 * Builds GoldBox test files: the Tabella functions turn records into table bytes, and FileGoldBox
 * wraps each table in a unit of 65536 bytes. The model byte decides the wrapping: Strong files get
 * an 8-byte head per unit and big-endian headers, Pioneer-Philips files no head and little-endian
 * ones. The tables are big-endian in both.
 */
#include "FileGoldBoxDiProva.h"

#include "platform/file/LettoreByte.h"

namespace {

constexpr std::size_t Blocco = 65536;

void Parola16(ScrittoreByte& w, bool strong, std::uint16_t v) {
    strong ? w.U16BE(v) : w.U16LE(v);
}
void Parola32(ScrittoreByte& w, bool strong, std::uint32_t v) {
    strong ? w.U32BE(v) : w.U32LE(v);
}

} // namespace

Bytes FileGoldBox(Byte modello, const std::vector<BloccoDiProva>& blocchi) {
    const bool strong = modello != 0;
    ScrittoreByte w;
    auto testa = [&] {
        if (!strong) return;
        w.Blocco(Bytes{0xBA, 0xFE, 0xCE, 0xDE, modello, 0x1F, 0, 0});
    };
    testa();
    w.Riempi(Blocco);
    for (const auto& b : blocchi) {
        testa();
        // Taken after the head, so the tag offset and the padding count from the block itself.
        const auto inizio = w.Posizione();
        Parola16(w, strong, b.offsetTag);
        w.Vai(inizio + b.offsetTag);
        w.Testo(b.tag, 10);
        // The 24 covers the header fields that follow this one: 4 + 12 + 4 + 4 bytes.
        Parola16(w, strong, static_cast<std::uint16_t>(b.dati.size() + 24));
        Parola32(w, strong, 1);
        w.Testo(b.tag, 12);
        Parola32(w, strong, 24);
        Parola32(w, strong, static_cast<std::uint32_t>(b.lunghezza < 0 ? b.dati.size() : b.lunghezza));
        w.Blocco(b.dati);
        // With the tag at 32, data start at 68, so a block holds at most 65468 bytes; more would
        // make this unsigned subtraction wrap.
        w.Riempi(inizio + Blocco - w.Posizione());
    }
    return w.Dati();
}

Bytes TabellaCanali(const std::vector<CanaleGB>& canali, bool conTCN) {
    ScrittoreByte w;
    for (const auto& c : canali) {
        // Without TCN a record is 30 bytes with its name; with it, 16 bytes, and the names go in
        // TabellaNomi.
        if (!conTCN) w.Testo(c.nome, 16);
        w.U8(c.flag);
        w.U8(c.numero);
        for (auto v : {c.sid, c.video, c.audio, c.ecmVideo, c.ecmAudio, c.pcr})
            w.U16BE(v);
        if (conTCN) {
            w.U8(c.preferiti);
            w.U8(c.alto);
        }
    }
    return w.Dati();
}

Bytes TabellaNomi(const std::vector<CanaleGB>& canali) {
    ScrittoreByte w;
    for (const auto& c : canali)
        w.Testo(c.nome, 16);
    return w.Dati();
}

Bytes TabellaTransponder(const std::vector<TransponderGB>& tp) {
    ScrittoreByte w;
    for (const auto& t : tp) {
        w.U32BE(static_cast<std::uint32_t>(t.intermedia));
        w.U16BE(t.tid);
        w.U16BE(t.nid);
        w.U8(t.codice);
        w.U8(t.symbolRate);
        w.U8(t.fec);
        w.U8(t.b11);
    }
    return w.Dati();
}

Bytes TabellaSatelliti(const std::vector<SatelliteGB>& sat) {
    ScrittoreByte w;
    for (const auto& s : sat) {
        w.Testo(s.nome, 13);
        w.U8(s.vuoto);
        w.U8(s.porta);
        w.U8(s.motore);
        w.Riempi(9);
        w.Testo(s.posizione, 5);
        w.Riempi(2);
    }
    return w.Dati();
}

Bytes TabellaSymbolRate(const std::vector<std::uint32_t>& valori) {
    ScrittoreByte w;
    w.U32BE(static_cast<std::uint32_t>(valori.size()));
    for (auto v : valori)
        w.U32BE(v);
    return w.Dati();
}
