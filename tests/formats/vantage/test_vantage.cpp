// Vantage and MediaBox lists: the four variants by byte 12, the record forms, the reader on files built record by
// record, the writer's variants, limits, templates and mended faults, and the round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/TabellaFormati.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/InserimentoDelComando.h"
#include "formats/vantage/ChecksumVantage.h"
#include "formats/vantage/CodiciVantage.h"
#include "formats/vantage/ListaVantage.h"
#include "formats/vantage/RecordVantage.h"
#include "formats/vantage/VarianteVantage.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ListaRiccaBinaria.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// These helpers read little-endian numbers at an absolute offset, so the writer tests look at the
// raw bytes of the file and not at what the list reader makes of them.
std::uint16_t U16(const Bytes& b, std::size_t p) {
    return LettoreByte(b).U16LEAt(p);
}
std::uint32_t U32(const Bytes& b, std::size_t p) {
    return LettoreByte(b).U32LEAt(p);
}
// Returns exactly n bytes, zeros included. Expected values with padding are therefore built with
// an explicit length, as in std::string("S2\0", 3); a plain literal would stop at the first zero.
std::string Testo(const Bytes& b, std::size_t p, std::size_t n) {
    return {b.begin() + p, b.begin() + p + n};
}
// Builds a 16-byte name field: shorter text is padded with zeros, longer text is cut at 16, and a
// name of exactly 16 characters leaves no closing zero.
std::array<std::uint8_t, 16> Campo(const std::string& s) {
    std::array<std::uint8_t, 16> c{};
    std::copy_n(s.begin(), std::min<std::size_t>(s.size(), 16), c.begin());
    return c;
}

// A file of any variant built record by record.
class FileVantageDiProva {
public:
    // The image is allocated at its full size and zeroed, so a record that a test does not write
    // reads as a blank one. The signature takes bytes 0 to 7 and the check value 8 to 11, which
    // puts codiceModello on byte 12, where the variant is chosen.
    explicit FileVantageDiProva(std::uint8_t codiceModello = 0)
        : v(VarianteDaCodiceModello(codiceModello)), w_(v.DimFile(), 0) {
        w_.Testo("INTEKDGT", 8);
        w_.U32LE(0x12345678); // a check value nobody verifies
        w_.U8(codiceModello);
        w_.U8(0xAA);
        w_.U8(0xBB);
        w_.U8(0xCC);
    }

    int Satellite(const std::string& nome, std::uint16_t pos = 130, char eo = 'E', std::uint16_t bassa = 9750,
                  std::uint16_t alta = 10600) {
        SatelliteVantage s;
        s.indice = static_cast<std::uint16_t>(sat_);
        s.posizione = pos;
        s.estOvest = eo;
        s.nome = Campo(nome);
        s.loBassa = bassa;
        s.loAlta = alta;
        return Satellite(s);
    }
    // Writes the record in the next free slot and returns that slot's number. The caller's indice
    // is written as it stands; the other overload fills it with the slot number first.
    int Satellite(const SatelliteVantage& s) {
        w_.Vai(v.PosSatelliti() + v.dimSatellite * static_cast<std::size_t>(sat_));
        ScriviSatelliteVantage(w_, s, v.SatelliteLungo());
        return sat_++;
    }
    int Transponder(const TransponderVantage& t) {
        w_.Vai(v.PosTransponder() + 16 * static_cast<std::size_t>(tp_));
        ScriviTransponderVantage(w_, t);
        return tp_++;
    }
    int Transponder(std::uint8_t sat, std::uint16_t freq, std::uint16_t sr = 27500, std::uint8_t pol = 1,
                    std::uint8_t fec = 3) {
        // In field order, these constants are read back as a drift of 2, TID 10, ONID 11 and NID
        // 12, which the reading test checks one by one.
        return Transponder(TransponderVantage{sat, 2, pol, fec, 10, 11, 12, freq, sr});
    }
    int Canale(const std::string& nome, std::uint16_t sid, std::uint16_t tp, std::uint16_t stato = 0x10,
               std::uint16_t provider = 0) {
        CanaleVantage c;
        c.sid = sid;
        c.transponder = tp;
        c.provider = provider;
        // 0x7FFF is read back as PID 0x1FFF, the largest 13-bit value. In the audio field below,
        // 0x4000 is the AC3 mark and 101 the PID itself.
        c.video = 0x7FFF;
        c.audio = 0x4000 | 101;
        c.pcr = 102;
        c.stato = stato;
        c.nome = Campo(nome);
        w_.Vai(v.PosCanali() + 32 * static_cast<std::size_t>(ch_));
        ScriviCanaleVantage(w_, c, v.FormaCanale22());
        return ch_++;
    }
    // A group record has 820 bytes: a 16-byte name, 400 two-byte entries, then the count of TV
    // entries at 816 and the count of all entries at 818. The copy has no bound of its own, so
    // voci must not be longer than gr.voci; a test that needs a count of 401 patches the bytes
    // instead.
    void Gruppo(int g, const std::string& nome, const std::vector<std::uint16_t>& voci) {
        GruppoVantage gr;
        gr.nome = Campo(nome);
        std::copy(voci.begin(), voci.end(), gr.voci.begin());
        gr.numVoci = static_cast<std::uint16_t>(voci.size());
        w_.Vai(v.PosGruppi() + 820 * static_cast<std::size_t>(g));
        ScriviGruppoVantage(w_, gr);
    }
    void Provider(const std::string& nome) {
        w_.Vai(v.PosProvider() + 16 * static_cast<std::size_t>(prov_++));
        w_.Blocco(Campo(nome));
    }

    int tv = -1; // TV channels; -1: all
    // When set, these replace the count of records really added, so that a test can declare a
    // number the records do not match, such as 161 satellites with one written.
    std::optional<int> satelliti, transponder, canali, provider;

    // The counters go into a copy of the image, so w_ stays without them and a test may add
    // records and call this again; the merging test does so with its 66-satellite file.
    Bytes Dati() {
        ScrittoreByte w;
        w.Dati() = w_.Dati();
        w.Vai(v.PosContatori());
        // Six 16-bit counters follow the template block in this order: satellites, channels, TV
        // channels, transponders, providers, and a zero. The TV count comes after the channel
        // count and says how many of the first channels are not radio.
        for (int n : {satelliti.value_or(sat_), canali.value_or(ch_), tv < 0 ? ch_ : tv, transponder.value_or(tp_),
                      provider.value_or(prov_), 0})
            w.U16LE(static_cast<std::uint16_t>(n));
        return w.Dati();
    }
    std::string SuDisco() {
        const std::string p = CartellaTemporanea() + "/lista.si";
        ScriviFileAtomico(p, Dati());
        return p;
    }

    // Must stay declared before w_: members are initialised in order of declaration, and w_ takes
    // its size from v.DimFile().
    VarianteVantage v;

private:
    ScrittoreByte w_;
    int sat_ = 0, tp_ = 0, ch_ = 0, prov_ = 0;
};

class ProvaVantage : public ModelloPulito {
protected:
    // Every test starts from an empty model with both writer templates in its own folder. Their
    // lengths, 8192 and 10564, are the distances from byte 12 to the counters, and their first
    // bytes, 1 and 4, select variants 22 and 39 once they land on byte 12.
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        cartella = CartellaTemporanea();
        path = cartella + "/uscita.si";
        Modello("SettingDLT7.bin", 8192, 1);
        Modello("SettingST_V4.bin", 10564, 4);
    }

    // The i * 13 pattern changes from byte to byte (0, 13, 26 and so on, modulo 256), so a block
    // copied to the wrong offset fails the comparison. The first byte is set apart because it
    // becomes the variant code of the written file.
    void Modello(const std::string& nome, std::size_t n, std::uint8_t primo) {
        Bytes b(n);
        for (std::size_t i = 0; i < n; ++i)
            b[i] = static_cast<std::uint8_t>(i * 13);
        b[0] = primo;
        ScriviFileAtomico(cartella + "/" + nome, b);
    }
    void Satellite(int slot, const std::string& nome, std::int16_t gradi, DatiLNB lnb = {}) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
        m().TabLNB[slot] = lnb;
    }
    // Returns the new transponder's index, so that the call can stand directly as the transponder
    // argument of Canale.
    std::int16_t Transponder(int slot, std::int16_t freq, Byte polModFec = 0) {
        m().TabTransponder.push_back(TransponderDiProva(freq, static_cast<Byte>(slot), polModFec));
        return static_cast<std::int16_t>(m().TabTransponder.size() - 1);
    }
    // The id equals the channel's index as long as channels are only appended to an empty list;
    // Gruppo relies on this. The callers that keep the returned reference finish with it before
    // they add another channel.
    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, Byte flag = 0) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.Flag = flag;
        c.IdCanale = m().NumCanali();
        m().ProssimoIdCanale = static_cast<std::int16_t>(c.IdCanale + 1);
        m().TabCanali.push_back(c);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }
    // The same numbers serve as ids and as indices, which holds because Canale gives each channel
    // its index as id. The size and the copy are taken before the vector is moved from; in another
    // order they would see an empty one.
    void Gruppo(const std::string& nome, std::vector<std::int16_t> canali) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        p.NumVoci = static_cast<std::int16_t>(canali.size());
        p.IdCanali = canali;
        p.IndiciCanali = std::move(canali);
        m().TabPreferiti.push_back(p);
    }
    void Provider(const std::string& nome) {
        DatiProvider p;
        ImpostaNome(p, nome);
        m().TabProvider.push_back(p);
    }
    // Refreshes the views first, since an export with solo set goes by the rows selected in them,
    // and takes the templates from the test's folder, not from the program's.
    bool Esporta(int variante = 22, bool solo = false) {
        RiempiTutteLeViste();
        return EsportaListaVantageDa(path, solo, variante, cartella);
    }
    Bytes Scritto() { return LeggiFileIntero(path); }

    std::string cartella, path;
};

const VarianteVantage V22 = *VarianteVantageDi(22);
const VarianteVantage V39 = *VarianteVantageDi(39);

// These four helpers give the absolute offset of a record. For example, Sat(V22, 152) is 8216 + 36
// * 152 = 13688, and slot 160 would fall on 13976, where the channels begin.
std::size_t Sat(const VarianteVantage& v, int k) {
    return v.PosSatelliti() + v.dimSatellite * static_cast<std::size_t>(k);
}
std::size_t Tp(const VarianteVantage& v, int t) {
    return v.PosTransponder() + 16 * static_cast<std::size_t>(t);
}
std::size_t Ch(const VarianteVantage& v, int c) {
    return v.PosCanali() + 32 * static_cast<std::size_t>(c);
}
std::size_t Gr(const VarianteVantage& v, int g) {
    return v.PosGruppi() + 820 * static_cast<std::size_t>(g);
}

} // namespace

TEST(Vantage, VariantiDalByte12) {
    struct Caso {
        std::uint8_t codice;
        int variante;
        std::size_t contatori, satelliti, canali, gruppi, transponder, provider, fine;
    };
    // The gaps between the offsets are the capacities. In variant 22, (13976 - 8216) / 36 gives
    // 160 satellites, 256000 / 32 gives 8000 channels, 7380 / 820 gives 9 groups, 44800 / 16 gives
    // 2800 transponders and 6400 / 16 gives 400 providers. Variants 37 and 38 hold 200 satellites,
    // 10000 channels and 3000 transponders; 39 doubles the channels to 20000. Codes 5 and 255,
    // which name no variant, fall back to 22.
    const Caso casi[] = {
        {0, 22, 8204, 8216, 13976, 269976, 277356, 322156, 328556},
        {1, 22, 8204, 8216, 13976, 269976, 277356, 322156, 328556},
        {5, 22, 8204, 8216, 13976, 269976, 277356, 322156, 328556},
        {255, 22, 8204, 8216, 13976, 269976, 277356, 322156, 328556},
        {2, 37, 10576, 10588, 17788, 337788, 345168, 393168, 399568},
        {3, 38, 10576, 10588, 20188, 340188, 347568, 395568, 401968},
        {4, 39, 10576, 10588, 20188, 660188, 667568, 715568, 721968},
    };
    for (const auto& c : casi) {
        const auto v = VarianteDaCodiceModello(c.codice);
        EXPECT_EQ(v.numero, c.variante);
        EXPECT_EQ(v.PosContatori(), c.contatori);
        EXPECT_EQ(v.PosSatelliti(), c.satelliti);
        EXPECT_EQ(v.PosCanali(), c.canali);
        EXPECT_EQ(v.PosGruppi(), c.gruppi);
        EXPECT_EQ(v.PosTransponder(), c.transponder);
        EXPECT_EQ(v.PosProvider(), c.provider);
        EXPECT_EQ(v.DimFile(), c.fine);
    }
}

TEST(Vantage, FormeDeiRecord) {
    // The number fields get different values wherever they can be confused, so the byte lists
    // below show where each one lands and a swap of two fields fails the test.
    SatelliteVantage s;
    s.indice = 1;
    s.posizione = 2;
    s.nome = Campo("Nome");
    s.numTransponder = 3;
    s.tipoLNB = 2;
    s.loBassa = 4;
    s.loAlta = 5;
    s.porta10 = 6;
    s.tono22kHz = 7;
    s.motore = 8;
    s.posizioneMotore = 9;
    s.alimentazione12V = 10;
    s.estOvest = 'W';
    s.porta11 = 11;
    ScrittoreByte corto, lungo;
    ScriviSatelliteVantage(corto, s, false);
    ScriviSatelliteVantage(lungo, s, true);
    const Bytes c = corto.Dati(), l = lungo.Dati();
    ASSERT_EQ(c.size(), 36u);
    ASSERT_EQ(l.size(), 48u);
    // The short form has no place for tipoLNB: the value 2 does not appear. The transponder count
    // is at 20, the two oscillators at 22 and 24, the E/W letter at 31 and porta11 at 32.
    EXPECT_EQ(Bytes(c.begin() + 20, c.end()), (Bytes{3, 0, 4, 0, 5, 0, 6, 7, 8, 9, 10, 'W', 11, 0, 0, 0}));
    // The long form writes several fields twice: LNB type at 22 and 23, low oscillator at 24 and
    // 26, high one at 28 and 30, motor position at 36 and 37, 12 V at 38 and 39, porta11 at 40 and
    // 42. The E/W letter moves to 44.
    EXPECT_EQ(Bytes(l.begin() + 20, l.end()),
              (Bytes{3, 0, 2, 2, 4, 0, 4, 0, 5, 0, 5, 0, 6, 7, 8, 0, 9, 9, 10, 10, 11, 0, 11, 0, 'W', 0, 0, 0}));
    for (bool lungoForma : {false, true}) {
        LettoreByte r(lungoForma ? l : c);
        const auto letto = LeggiSatelliteVantage(r, lungoForma);
        EXPECT_EQ(letto.estOvest, 'W');
        EXPECT_EQ(letto.porta11, 11);
        EXPECT_EQ(letto.posizioneMotore, 9);
        // The reader must step over the padding too; if it stopped at the last field, the next
        // satellite in the table would be read from the wrong place.
        EXPECT_EQ(r.Posizione(), lungoForma ? 48u : 36u);
    }

    CanaleVantage ch{1, 2, 3, 4, 5, 6, 7, Campo("Canale")};
    ScrittoreByte f22, f39;
    ScriviCanaleVantage(f22, ch, true);
    ScriviCanaleVantage(f39, ch, false);
    const Bytes a = f22.Dati(), b = f39.Dati();
    ASSERT_EQ(a.size(), 32u);
    ASSERT_EQ(b.size(), 32u);
    // In the variant 22 form the status is at 12 and the name at 14, leaving two zero bytes at the
    // end. In the other form the zero comes first, at 12, and pushes the status to 14 and the name
    // to 16.
    EXPECT_EQ(U16(a, 12), 7);
    EXPECT_EQ(Testo(a, 14, 6), "Canale");
    EXPECT_EQ(U16(a, 30), 0);
    EXPECT_EQ(U16(b, 12), 0);
    EXPECT_EQ(U16(b, 14), 7);
    EXPECT_EQ(Testo(b, 16, 6), "Canale");
}

TEST(Vantage, RegoleDeiNomi) {
    EXPECT_EQ(NomeVantage(Campo("Sedici caratteri")), "Sedici caratteri");
    // A leading mark such as 0x05 or 0x14 is dropped from the name shown, while 0x15 is kept as
    // text. A name made of the mark alone is kept as well, so that it does not become empty.
    // TestoNomeVantage leaves the mark in place.
    EXPECT_EQ(NomeVantage(Campo("\x05Rai 1")), "Rai 1");
    EXPECT_EQ(NomeVantage(Campo("\x14X")), "X");
    EXPECT_EQ(NomeVantage(Campo("\x05")), "\x05");
    EXPECT_EQ(NomeVantage(Campo("\x15Rai")), "\x15Rai");
    EXPECT_EQ(TestoNomeVantage(Campo("\x05Rai")), "\x05Rai");
    EXPECT_EQ(CampoNomeVantage("Quindici caratt"), Campo("Quindici caratt"));
    // The writer uses 15 characters at most, so that the last byte of the field stays zero; the
    // reader, as the first check shows, still accepts 16.
    EXPECT_EQ(CampoNomeVantage("Sedici caratteri"), Campo("Sedici caratter"));
    SatelliteVantage s;
    // The name makes a satellite terrestrial when it begins with the whole word, in upper or lower
    // case: ten of the eleven letters are not enough, and more text may follow. The first pair is
    // spelled out because it gives the other braces their type.
    for (auto [nome, terrestre] : {std::pair{"TERRESTRIAL", true},
                                   {"Terrestrial HD", true},
                                   {"terrestria", false},
                                   {"Terrestriax", false},
                                   {"Astra", false}}) {
        s.nome = Campo(nome);
        EXPECT_EQ(s.Terrestre(), terrestre) << nome;
    }
}

TEST(Vantage, ValoriDiControllo) {
    const std::string testo = "xxxxxxxxxxxx123456789";
    const Bytes b(testo.begin(), testo.end());
    // Both functions start at the given offset, here past the twelve x. 0xCBF43926 is the
    // well-known CRC-32 result for the digits 1 to 9; the plain variant adds up the bytes, 477
    // here, and gives 0 when the start is past the end.
    EXPECT_EQ(ChecksumVantageHD(b, 12), 0xCBF43926u);
    EXPECT_EQ(ChecksumVantage(b, 12), static_cast<std::uint32_t>('1' + '2' + '3' + '4' + '5' + '6' + '7' + '8' + '9'));
    EXPECT_EQ(ChecksumVantage(b, 100), 0u);
}

TEST(Vantage, CodiciLNBEPorte) {
    SatelliteVantage s;
    // Each row holds low and high oscillator, then the expected type and the two frequencies kept.
    // A pair with a code of its own, such as 9750/10600 giving 0x41, leaves both frequencies at 0.
    // Another pair keeps them, with type 0 when the low one is 5150 and 0x40 in the other rows.
    const std::tuple<std::uint16_t, std::uint16_t, Byte, std::int16_t, std::int16_t> casi[] = {
        {9750, 10600, 0x41, 0, 0},  {9750, 10750, 0x42, 0, 0},     {5150, 5150, 1, 0, 0},
        {5150, 11475, 8, 0, 0},     {5150, 12000, 0, 5150, 12000}, {9750, 9750, 0x40, 9750, 9750},
        {10000, 0, 0x40, 10000, 0},
    };
    for (auto [bassa, alta, tipo, l, h] : casi) {
        s.loBassa = bassa;
        s.loAlta = alta;
        const auto lnb = LNBLettoVantage(s);
        EXPECT_EQ(lnb.LNBType, tipo) << bassa << " " << alta;
        EXPECT_EQ(lnb.LNBFreqL, l) << bassa << " " << alta;
        EXPECT_EQ(lnb.LNBFreqH, h) << bassa << " " << alta;
    }
    s.porta10 = 3;
    s.porta11 = 2;
    auto lnb = LNBLettoVantage(s);
    // Ports count from 1 in the file and from 0 in the model: porta10 = 3 gives the low digit 2
    // and porta11 = 2 the high digit 1, hence 0x12. Bits 0x01 and 0x02 of Switch say which of the
    // two switches is in use.
    EXPECT_EQ(lnb.SwitchPort, 0x12);
    EXPECT_EQ(lnb.Switch & 3, 3);
    // A porta10 of 6 is read as the same port as 2, so SwitchPort is 1. With porta11 at 0 the 0x02
    // bit stays off, and motor type 2 sets 0x08.
    s.porta10 = 6;
    s.porta11 = 0;
    s.motore = 2;
    lnb = LNBLettoVantage(s);
    EXPECT_EQ(lnb.SwitchPort, 1);
    EXPECT_EQ(lnb.Switch, 0x08 | 0x01);
    // File and model number polarizations 2 and 3 the other way round, so the reader swaps them;
    // the writer must swap them back.
    EXPECT_EQ(PolarizzazioneLettaVantage(2), 3);
    EXPECT_EQ(PolarizzazioneLettaVantage(3), 2);
    // The flag tells whether the file is in the variant 22 form. There code 1 is a FEC; in the
    // other variants it marks DVB-S2 and sets the 0x0C bits as well. A code without a match, such
    // as 4, gives 0.
    EXPECT_EQ(FecLettoVantage(1, true), 0x10);
    EXPECT_EQ(FecLettoVantage(1, false), 0x1C);
    EXPECT_EQ(FecLettoVantage(4, true), 0);
}

TEST_F(ProvaVantage, LetturaDiOgniVariante) {
    for (std::uint8_t codice : {0, 2, 3, 4}) {
        SvuotaLista();
        FileVantageDiProva f(codice);
        SatelliteVantage s;
        // The literal is split because A is a hexadecimal digit: written in one piece, the escape
        // would swallow it and become 0x3A.
        s.nome = Campo("\x03"
                       "Astra");
        s.posizione = 50;
        s.estOvest = 'W';
        s.loBassa = 9750;
        s.loAlta = 10750;
        s.tono22kHz = 1;
        s.alimentazione12V = 1;
        s.motore = 1;
        s.posizioneMotore = 7;
        s.porta10 = 2;
        f.Satellite(s);
        f.Transponder(0, 11766, 27500, 2, 1);
        f.Provider("Sky");
        f.Canale("Uno", 40000, 0, 0x10 | 0x01 | 0x04, 0);
        f.Canale("", 2, 0, 0x10, 1);
        f.tv = 1;
        ASSERT_TRUE(ImportaListaVantage(f.SuDisco())) << int(codice);
        ASSERT_EQ(ContaSatelliti(), 1);
        EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra");
        // The model counts degrees in tenths eastwards from 0 to 3599, so 5.0 West is 3600 - 50 =
        // 3550.
        EXPECT_EQ(m().TabSatelliti[0].Gradi, 3550);
        EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 7);
        // The fields trace back to the record: motor type 1 gives 0x04 and porta10 = 2 gives 0x01
        // with port 1, the tone gives 0x04 and the 12 V supply 0x08 in the second field, and
        // 9750/10750 gives type 0x42.
        EXPECT_EQ(m().TabLNB[0], (DatiLNB{0x04 | 0x01, 0x03 | 0x04 | 0x08, 0x01, 0x42, 0, 0}));
        ASSERT_EQ(m().NumTransponder(), 1);
        const auto& t = m().TabTransponder[0];
        // Polarization 2 in the file becomes 3. FEC code 1 then adds 0x10 in variant 22, making
        // 0x13, and 0x1C in the others, making 0x1F.
        EXPECT_EQ(t.PolModFec, codice == 0 ? 0x13 : 0x1F) << "L, and FEC code 1 by variant";
        EXPECT_EQ(t.FreqDrift, 2);
        EXPECT_EQ(t.TID, 10);
        EXPECT_EQ(t.ONID, 11);
        EXPECT_EQ(t.NID, 12);
        ASSERT_EQ(m().NumCanali(), 2);
        const auto& a = m().TabCanali[0];
        EXPECT_EQ(a.Nome, "Uno");
        // The model keeps service ids in a signed 16-bit field, so 40000 comes back as -25536 with
        // the same bits.
        EXPECT_EQ(a.SID, static_cast<std::int16_t>(40000 - 65536));
        EXPECT_EQ(a.Flag, FlagCodificato | FlagBloccato);
        EXPECT_EQ(a.VPid, std::vector<std::int16_t>{0x1FFF});
        EXPECT_EQ(a.APid, std::vector<std::int16_t>{101}) << "the AC3 mark is dropped";
        EXPECT_EQ(a.PCR, 102);
        EXPECT_EQ(a.PMT, -1);
        ASSERT_EQ(a.IndiceProvider, 0);
        EXPECT_EQ(m().TabProvider[0].Nome, "Sky");
        const auto& b = m().TabCanali[1];
        // A channel without a name is given a single non-breaking space, byte 0xA0, so that its
        // name is not empty.
        EXPECT_EQ(b.Nome, "\xA0");
        EXPECT_EQ(b.Flag, FlagRadio) << "past the TV count: radio";
        EXPECT_EQ(b.IndiceProvider, -1) << "a provider entry the file does not hold";
        // The nine group places of the file are taken even when they hold no entry.
        EXPECT_EQ(m().NumPreferiti(), 9);
        EXPECT_EQ(m().NumPreferitiImportati, 9);
    }
}

TEST_F(ProvaVantage, FileRifiutati) {
    struct Caso {
        const char* nome;
        Bytes file;
    };
    auto base = [](std::uint8_t codice = 0) {
        FileVantageDiProva f(codice);
        f.Satellite("A");
        f.Transponder(0, 11000);
        f.Canale("C", 1, 0);
        return f;
    };
    auto firma = base().Dati();
    firma[5] = 'd';
    // Builds the valid file and then changes one declared count, so that the count is the one
    // reason for the refusal. The parameter is generic because each lambda passed in has its own
    // type.
    auto conteggio = [&](auto cambia, std::uint8_t codice = 0) {
        auto f = base(codice);
        cambia(f);
        return f.Dati();
    };
    auto corto = base().Dati();
    corto.pop_back();
    auto gruppo = base();
    gruppo.Gruppo(2, "G", {});
    auto gruppoDati = gruppo.Dati();
    // Little-endian 0x0191 is 401, one more than the 400 entries a group record has room for. The
    // bytes are patched by hand because the builder would overrun its array.
    gruppoDati[V22.PosGruppi() + 820 * 2 + 818] = 0x91; // 401 entries
    gruppoDati[V22.PosGruppi() + 820 * 2 + 819] = 0x01;
    // The declared counts are one over the capacity of their variant: 160 satellites in 22 and 200
    // in 37, 2800 transponders, 8000 channels, 400 providers. Accepting one would let a table run
    // into the next.
    const Caso casi[] = {
        {"signature", firma},
        {"no satellite", conteggio([](FileVantageDiProva& f) { f.satelliti = 0; })},
        {"161 satellites", conteggio([](FileVantageDiProva& f) { f.satelliti = 161; })},
        {"201 satellites in variant 37", conteggio([](FileVantageDiProva& f) { f.satelliti = 201; }, 2)},
        {"2801 transponders", conteggio([](FileVantageDiProva& f) { f.transponder = 2801; })},
        {"8001 channels", conteggio([](FileVantageDiProva& f) { f.canali = 8001; })},
        {"401 providers", conteggio([](FileVantageDiProva& f) { f.provider = 401; })},
        {"cut short", corto},
        {"401 group entries", gruppoDati},
    };
    for (const auto& c : casi) {
        // Set again for each file, because an import that succeeds decides this flag from the file
        // itself. A refused one must leave it and the model as they were.
        m().ModalitaUnione = true;
        const std::string p = CartellaTemporanea() + "/x.si";
        ScriviFileAtomico(p, c.file);
        EXPECT_FALSE(ImportaListaVantage(p)) << c.nome;
        EXPECT_EQ(m().NumCanali(), 0) << c.nome;
        EXPECT_EQ(ContaSatelliti(), 0) << c.nome;
        EXPECT_TRUE(m().ModalitaUnione) << "a refused file leaves merging as it was";
    }
    const std::string p = CartellaTemporanea() + "/y.si";
    // Declares 160 satellites with one written: the blank records are accepted, so it is the
    // declared count that is tested against the limit. No refusal above, nor this success, shows a
    // message.
    ScriviFileAtomico(p, conteggio([](FileVantageDiProva& f) { f.satelliti = 160; }));
    EXPECT_TRUE(ImportaListaVantage(p)) << "160 satellites fit variant 22";
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ProvaVantage, SatellitiTerrestriEConCanali) {
    // The file's satellite 0 has a transponder but no channel and is dropped along with it.
    // Satellite 2 is terrestrial by its name and takes no slot in the list. The last two channels
    // hang on a transponder of a missing satellite and on a transponder that does not exist.
    FileVantageDiProva f;
    f.Satellite("Senza canali");
    f.Satellite("Con canali", 192);
    f.Satellite("TERRESTRIAL");
    f.Transponder(0, 11000);
    f.Transponder(1, 11100);
    f.Transponder(2, 474, 8);
    f.Transponder(2, 177, 7);
    f.Transponder(7, 12000); // a satellite the file does not hold
    f.Canale("A", 1, 1);
    f.Canale("T", 2, 2);
    f.Canale("T2", 3, 3);
    f.Canale("Perso", 4, 4);
    f.Canale("Perso2", 5, 9);
    f.Gruppo(0, "G", {0, 3, 4, 200, 2});
    ASSERT_TRUE(ImportaListaVantage(f.SuDisco()));
    ASSERT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Con canali");
    ASSERT_EQ(m().NumTransponder(), 3);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, SatelliteTerrestre);
    // Terrestrial frequencies are in MHz in the file and in tenths of MHz in the model. The symbol
    // rate field holds the channel width instead: 8 is read as 0 and 7 as 1.
    EXPECT_EQ(m().TabTransponder[1].Frequenza, 4740);
    EXPECT_EQ(m().TabTransponder[1].SymbolRate, 0);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 1770);
    EXPECT_EQ(m().TabTransponder[2].SymbolRate, 1);
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}))
        << "entries of channels not taken, or past the channels, are left out";
}

// The number of satellites in the file decides between adding and merging, whatever the flag said
// before. Both halves start with the flag set the opposite way to prove it.
TEST_F(ProvaVantage, UnioneSecondoIlFile) {
    Satellite(0, "A", 130);
    Transponder(0, 11000);
    Canale("Uno", 1, 0);
    Gruppo("News", {0});
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    ControllaCanaliDoppi = true;
    RiempiTutteLeViste();
    viste.SelezionaRiga(Vista::Canali, 1, true);

    // 65 satellites or fewer: added as new, even when merging.
    FileVantageDiProva poche;
    poche.Satellite("A");
    // FEC code 0 and polarization 1 make this transponder equal to the one in the list; the second
    // half needs that match for the merge to find it.
    poche.Transponder(0, 11000, 27500, 1, 0);
    poche.Canale("Uno", 1, 0);
    ASSERT_TRUE(ImportaListaVantage(poche.SuDisco()));
    EXPECT_FALSE(m().ModalitaUnione);
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().NumCanali(), 2);
    // One group of the list and the nine of the file.
    EXPECT_EQ(m().NumPreferiti(), 10);

    // More than 65: merged; a channel found again adds nothing, and the groups are not read.
    SvuotaLista();
    Satellite(0, "A", 130);
    Transponder(0, 11000);
    Canale("Uno", 1, 0);
    Gruppo("News", {0});
    m().ListaAperta = true;
    m().ModalitaUnione = false;
    RiempiTutteLeViste();
    FileVantageDiProva molte;
    // Sixty-six identical satellites cross the limit and still match the single one in the list,
    // so the satellite count stays at 1.
    for (int s = 0; s < 66; ++s)
        molte.Satellite("A");
    molte.Transponder(0, 11000, 27500, 1, 0);
    molte.Canale("Uno", 1, 0);
    ASSERT_TRUE(ImportaListaVantage(molte.SuDisco()));
    EXPECT_TRUE(m().ModalitaUnione);
    EXPECT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumPreferiti(), 1);
    EXPECT_EQ(m().NumPreferitiImportati, 0);

    // A new channel: after the last one, with the file's entries pointing at it, once per group.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    molte.Canale("Due", 2, 0);
    molte.Gruppo(0, "News", {1, 1, 0});
    ASSERT_TRUE(ImportaListaVantage(molte.SuDisco()));
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[1].Nome, "Due");
    // File entry 1 is the new channel, which took index 1 in the list. Its repeat is dropped, and
    // channel 0, already in the group, is not added again.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(m().NumPreferitiImportati, 9);
}

// An empty list still gives a full-size file: 152 filler satellites with one transponder each,
// then the terrestrial one in slot 152 with a plan of 57 transponders. That is where 153
// satellites and 209 transponders come from.
TEST_F(ProvaVantage, ListaVuotaInVariante22) {
    ASSERT_TRUE(Esporta(22));
    const auto f = Scritto();
    ASSERT_EQ(f.size(), 328556u);
    EXPECT_EQ(Testo(f, 0, 8), "INTEKDGT");
    const auto modello = LeggiFileIntero(cartella + "/SettingDLT7.bin");
    EXPECT_EQ(Bytes(f.begin() + 12, f.begin() + 12 + 8192), modello);
    // The provider count is 1 although the list has none: the extra entry is a blank one, which
    // channels without a provider point at.
    const std::uint16_t contatori[] = {153, 0, 0, 152 + 57, 1, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(U16(f, 8204 + 2 * k), contatori[k]) << k;
    EXPECT_EQ(U16(f, Sat(V22, 0)), 0);
    EXPECT_EQ(Testo(f, Sat(V22, 0) + 4, 16), std::string("Satellite 1\0\0\0\0\0", 16));
    EXPECT_EQ(U16(f, Sat(V22, 0) + 20), 1);
    EXPECT_EQ(f[Sat(V22, 0) + 31], 'E');
    EXPECT_EQ(Testo(f, Sat(V22, 99) + 4, 16), std::string("Satellite 100\0\0\0", 16));
    EXPECT_EQ(U16(f, Sat(V22, 152)), 152);
    EXPECT_EQ(Testo(f, Sat(V22, 152) + 4, 16), std::string("Terrestrial\0\0\0\0\0", 16));
    EXPECT_EQ(U16(f, Sat(V22, 152) + 20), 57);
    EXPECT_EQ(U16(f, Sat(V22, 152) + 22), 5150);
    EXPECT_EQ(U16(f, Sat(V22, 152) + 24), 5150);
    EXPECT_EQ(Bytes(f.begin() + Sat(V22, 153), f.begin() + Sat(V22, 160)), Bytes(7 * 36, 0));
    EXPECT_EQ(f[Tp(V22, 0)], 0);
    EXPECT_EQ(U16(f, Tp(V22, 0) + 10), 10900);
    EXPECT_EQ(U16(f, Tp(V22, 0) + 12), 27500);
    EXPECT_EQ(f[Tp(V22, 151)], 151);
    EXPECT_EQ(f[Tp(V22, 152)], 152);
    // The plan has two runs: eight records from 177 to 226 in steps of 7 MHz, then 49 from 474 to
    // 858 in steps of 8 MHz. The symbol rate field carries the width, 7 or 8.
    EXPECT_EQ(U16(f, Tp(V22, 152) + 10), 177);
    EXPECT_EQ(U16(f, Tp(V22, 152) + 12), 7);
    EXPECT_EQ(U16(f, Tp(V22, 159) + 10), 226);
    EXPECT_EQ(U16(f, Tp(V22, 160) + 10), 474);
    EXPECT_EQ(U16(f, Tp(V22, 160) + 12), 8);
    EXPECT_EQ(U16(f, Tp(V22, 208) + 10), 858);
    EXPECT_EQ(Bytes(f.begin() + Tp(V22, 209), f.begin() + Tp(V22, 210)), Bytes(16, 0));
    // Places for which the list has no group get these names, in this order, with no entries.
    const char* generi[] = {"News", "Sports", "Movie", "Music", "Shopping", "Kids", "Adults", "Drama", "Education"};
    for (int g = 0; g < 9; ++g) {
        EXPECT_EQ(TestoNomeVantage(Campo(Testo(f, Gr(V22, g), 16))), generi[g]);
        EXPECT_EQ(U16(f, Gr(V22, g) + 818), 0);
    }
    EXPECT_EQ(Bytes(f.begin() + V22.PosProvider(), f.end()), Bytes(6400, 0));
    // The sum starts at byte 12, so the field that stores it, bytes 8 to 11, never enters into its
    // own value.
    Bytes zero = f;
    std::fill(zero.begin() + 8, zero.begin() + 12, 0);
    EXPECT_EQ(U32(f, 8), ChecksumVantage(zero, 12));

    SvuotaLista();
    ASSERT_TRUE(ImportaListaVantage(path));
    EXPECT_EQ(ContaSatelliti(), 0) << "the fillers carry no channel: they never come back";
    EXPECT_EQ(m().NumTransponder(), 0);
}

TEST_F(ProvaVantage, Variante39) {
    Satellite(0, "A", 1801, DatiLNB{0x01 | 0x02 | 0x08, 0x04, 0x21, 0x05, 0, 0});
    Transponder(0, 11766, 0x01 | 0x0C | 0x30);
    Transponder(SatelliteTerrestre, 4745);
    m().TabTransponder.Scrivi(1).SymbolRate = 1;
    // The first channel sits on a transponder with the 0x0C bits, which mark DVB-S2; the status
    // word and the transponder's FEC field must both show it.
    Canale("S2", 1, 0, FlagCodificato);
    Canale("Terra", 2, 1);
    ASSERT_TRUE(Esporta(39));
    const auto f = Scritto();
    ASSERT_EQ(f.size(), 721968u);
    EXPECT_EQ(f[12], 4);
    // Two transponders from the list and 151 fillers, since one of the 152 slots is taken.
    EXPECT_EQ(U16(f, 10576 + 6), 2 + 151) << "one terrestrial transponder of the list: no plan";
    const auto s = Sat(V39, 0);
    // 1801 tenths eastwards is past 1800, so it is written as 3600 - 1801 = 1799 West.
    EXPECT_EQ(U16(f, s + 2), 1799);
    EXPECT_EQ(f[s + 44], 'W');
    // LNB type 5 is written as 10600 (0x2968) for both oscillators, each stored twice. Port digits
    // 1 and 2 of 0x21 become ports 2 and 3, the tone bit gives 1 and motor bit 0x08 gives type 2.
    EXPECT_EQ(Bytes(f.begin() + s + 22, f.begin() + s + 48),
              (Bytes{2, 2, 0x68, 0x29, 0x68, 0x29, 0x68, 0x29, 0x68, 0x29, 2, 1, 2,
                     0, 0, 0,    0,    0,    3,    0,    3,    0,    'W',  0, 0, 0}));
    EXPECT_EQ(U16(f, Sat(V39, 152) + 20), 1);
    EXPECT_EQ(f[Sat(V39, 152) + 22], 2);
    EXPECT_EQ(f[Sat(V39, 152) + 23], 2);
    EXPECT_EQ(U16(f, Sat(V39, 152) + 26), 5150);
    EXPECT_EQ(f[Tp(V39, 0) + 2], 0) << "H";
    EXPECT_EQ(f[Tp(V39, 0) + 3], 1) << "the DVB-S2 mark, not the FEC";
    EXPECT_EQ(f[Tp(V39, 1)], 152);
    EXPECT_EQ(U16(f, Tp(V39, 1) + 10), 474);
    EXPECT_EQ(U16(f, Tp(V39, 1) + 12), 7);
    // Scrambled is 0x01, a satellite channel 0x10 and DVB-S2 0x08. A terrestrial channel has 0x40
    // in place of 0x10.
    EXPECT_EQ(U16(f, Ch(V39, 0) + 14), 0x01 | 0x10 | 0x08);
    EXPECT_EQ(Testo(f, Ch(V39, 0) + 16, 3), std::string("S2\0", 3));
    EXPECT_EQ(U16(f, Ch(V39, 1) + 14), 0x40);
    Bytes zero = f;
    std::fill(zero.begin() + 8, zero.begin() + 12, 0);
    EXPECT_EQ(U32(f, 8), ChecksumVantageHD(zero, 12));
}

// Fillers take the slots after the last satellite of the list but are numbered from 1, so slot 64
// holds Satellite 1 and slot 151 holds Satellite 88. The total stays at 153 and only the 88
// fillers bring a transponder.
TEST_F(ProvaVantage, FillerConSessantaquattroSlot) {
    for (int s = 0; s < 64; ++s)
        Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1));
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    EXPECT_EQ(U16(f, 8204), 153);
    EXPECT_EQ(Testo(f, Sat(V22, 63) + 4, 3), "S63");
    EXPECT_EQ(Testo(f, Sat(V22, 64) + 4, 12), std::string("Satellite 1\0", 12));
    EXPECT_EQ(Testo(f, Sat(V22, 151) + 4, 13), std::string("Satellite 88\0", 13));
    EXPECT_EQ(U16(f, 8204 + 6), 88 + 57);
}

TEST_F(ProvaVantage, LimitiEModelli) {
    for (int s = 0; s < 10; ++s)
        Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1));
    for (int i = 0; i < 2601; ++i)
        Transponder(i % 10, static_cast<std::int16_t>(10000 + i));
    // 2601 + 142 fillers + 57 terrestrial records fill the 2800 records exactly.
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(U16(Scritto(), 8204 + 6), 2800);
    // Kept to prove that a refused export leaves the earlier file byte for byte.
    const auto vecchio = Scritto();
    Transponder(0, 12999);
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[44]) + " (2800)");
    EXPECT_EQ(Scritto(), vecchio);
    // Brings the transponders back under their limit, so that the next refusal can come only from
    // the providers.
    m().TabTransponder.resize(10);

    // With 400 providers there is no place left for the blank entry that channels without a
    // provider use, so the export is refused. With 399 it goes through: the count written is 400
    // and the last entry is all zeros.
    for (int p = 0; p < 400; ++p)
        Provider("P" + std::to_string(p));
    messaggi.mostrati.clear();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il numero di Provider non deve essere superiore a 400!");
    m().TabProvider.pop_back();
    ASSERT_TRUE(Esporta());
    const auto conProvider = Scritto();
    EXPECT_EQ(U16(conProvider, 8204 + 8), 400);
    EXPECT_EQ(Bytes(conProvider.begin() + V22.PosProvider() + 16 * 399, conProvider.end()), Bytes(16, 0));

    for (int i = 0; i < 8001; ++i)
        Canale("C", static_cast<std::int16_t>(i), 0);
    messaggi.mostrati.clear();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[45]) + " (8000)");
    RiempiTutteLeViste();
    viste.SelezionaRiga(Vista::Canali, 1, true);
    EXPECT_TRUE(EsportaListaVantageDa(path, true, 22, cartella)) << "only the selected channels count";
    // The same 8001 channels fit here because variant 39 holds 20000.
    EXPECT_TRUE(Esporta(39));

    // Templates: a missing one or one of the wrong length is refused before the target is touched.
    m().TabCanali.clear();
    const auto prima = Scritto();
    std::filesystem::remove(cartella + "/SettingDLT7.bin");
    messaggi.mostrati.clear();
    EXPECT_FALSE(Esporta(22));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Impossibile trovare il file SettingDLT7.bin!");
    EXPECT_EQ(Scritto(), prima);
    Modello("SettingST_V4.bin", 10563, 4);
    messaggi.mostrati.clear();
    EXPECT_FALSE(Esporta(39));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("SettingST_V4.bin"), std::string::npos);
    EXPECT_NE(messaggi.mostrati[0].testo.find("10564"), std::string::npos);
    EXPECT_EQ(Scritto(), prima);
}

// Mended: a template of the right length whose first byte names another variant is refused before the target is
// touched; the file written with it would be read as that variant, and refused.
TEST_F(ProvaVantage, ModelloDiUnAltraVarianteRifiutato) {
    Satellite(0, "Astra", 192);
    Canale("Uno", 1, Transponder(0, 11778));
    ASSERT_TRUE(Esporta(22));
    const auto prima = Scritto();
    struct Caso {
        int variante;
        const char* nome;
        std::size_t lunghezza;
        std::uint8_t primo;
    } casi[] = {{22, "SettingDLT7.bin", 8192, 2}, {22, "SettingDLT7.bin", 8192, 4}, {39, "SettingST_V4.bin", 10564, 3}};
    for (const auto& c : casi) {
        Modello(c.nome, c.lunghezza, c.primo);
        messaggi.mostrati.clear();
        EXPECT_FALSE(Esporta(c.variante)) << int(c.primo);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find(c.nome), std::string::npos);
        EXPECT_EQ(Scritto(), prima);
    }
    // A first byte that names no other variant is the DLT-7's.
    Modello("SettingDLT7.bin", 8192, 0);
    EXPECT_TRUE(Esporta(22));
    EXPECT_TRUE(ImportaListaVantage(path));
}

// What the file has no place for is told once, before it is written, with its count.
TEST_F(ProvaVantage, ElementiTralasciatiContati) {
    Satellite(0, "Astra", 192);
    Canale("Uno", 1, Transponder(0, 11778));
    Canale("Senza satellite", 2, Transponder(5, 12000)); // slot 5 has no name and no position
    // Four hundred entries are one more than the writer puts in a group: it stops at 399, so one
    // is left out here. The tenth group, with its single entry, has no place in the file, which
    // makes two entries in all.
    std::vector<std::int16_t> voci(400, 0);
    Gruppo("Pieno", voci);
    for (int g = 1; g < 10; ++g)
        Gruppo("G" + std::to_string(g), {0});
    ASSERT_TRUE(Esporta(22));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1, .canali = 1, .gruppi = 1, .voci = 2})))
        << "the entry past the full group's places and the one of the tenth group";
    // An export of the channel on Astra alone would not have written the other satellite's transponder.
    messaggi.mostrati.clear();
    RiempiTutteLeViste();
    // View rows count from 1, so row 1 is channel 0, the one on Astra.
    viste.SelezionaRiga(Vista::Canali, 1, true);
    EXPECT_TRUE(EsportaListaVantageDa(path, true, 22, cartella));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.gruppi = 1, .voci = 2})));
}

// The transponder on slot 5 and its channel are dropped, so later transponders move down by one:
// the list's 2 and 3 are written as 1 and 2. Channels are reordered too, TV first and radio last,
// which puts Terra before Video 8191.
TEST_F(ProvaVantage, CampiScritti) {
    Satellite(0, "Quindici caratt", 1800);
    Satellite(1, "Sedici caratteri", 3599, DatiLNB{0, 3, 0, 2, 0, 0});
    Transponder(0, 11000, 0x02 | 0x40);
    Transponder(5, 11100); // a slot not in use
    Transponder(1, 12000, 0x03 | 0x80);
    Transponder(SatelliteTerrestre, 4745);
    Provider("Uno");
    auto& a = Canale("Nessun video", 1, 0);
    a.PCR = 0;
    a.NumAPid = 1;
    a.APid = {static_cast<std::int16_t>(PidAC3 | 200)};
    auto& b = Canale("Video 8191", 2, 2, FlagRadio | FlagBloccato);
    b.NumVPid = 1;
    b.VPid = {8191};
    b.PCR = 8191;
    b.IndiceProvider = 0;
    Canale("Orfano", 3, 1);
    Canale("Terra", 4, 3).CAS = CodVia;
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    EXPECT_EQ(U16(f, Sat(V22, 0) + 2), 1800);
    EXPECT_EQ(f[Sat(V22, 0) + 31], 'E');
    EXPECT_EQ(Testo(f, Sat(V22, 0) + 4, 16), std::string("Quindici caratt\0", 16));
    EXPECT_EQ(U16(f, Sat(V22, 0) + 20), 1);
    // 3599 is one tenth West. The position 1800 above is the last one still written as East.
    EXPECT_EQ(U16(f, Sat(V22, 1) + 2), 1);
    EXPECT_EQ(f[Sat(V22, 1) + 31], 'W');
    EXPECT_EQ(Testo(f, Sat(V22, 1) + 4, 16), std::string("Sedici caratter\0", 16));
    EXPECT_EQ(U16(f, Sat(V22, 1) + 22), 9750);
    EXPECT_EQ(U16(f, Sat(V22, 1) + 24), 9750);
    EXPECT_EQ(U16(f, 8204 + 6), 3 + 150) << "the transponder of the slot not in use is left out";
    // Polarization 2 is written as 3, and 3 as 2 further down; FEC bits 0x40 become code 5.
    EXPECT_EQ(f[Tp(V22, 0) + 2], 3);
    EXPECT_EQ(f[Tp(V22, 0) + 3], 5);
    EXPECT_EQ(f[Tp(V22, 1)], 1);
    EXPECT_EQ(f[Tp(V22, 1) + 2], 2);
    EXPECT_EQ(f[Tp(V22, 1) + 3], 0) << "4/5 has no code";
    EXPECT_EQ(U16(f, Tp(V22, 2) + 10), 474);
    EXPECT_EQ(U16(f, 8204 + 2), 3);
    EXPECT_EQ(U16(f, 8204 + 4), 2);
    EXPECT_EQ(Testo(f, Ch(V22, 0) + 14, 12), "Nessun video");
    EXPECT_EQ(U16(f, Ch(V22, 0) + 2), 1) << "no provider: the entry past the list's providers";
    // Both a missing video PID and PID 8191 are written as 0x7FFF, whereas a PCR of 0 stays 0.
    EXPECT_EQ(U16(f, Ch(V22, 0) + 6), 0x7FFF);
    EXPECT_EQ(U16(f, Ch(V22, 0) + 8), 0x4000 | 200);
    EXPECT_EQ(U16(f, Ch(V22, 0) + 10), 0);
    EXPECT_EQ(U16(f, Ch(V22, 0) + 12), 0x10);
    EXPECT_EQ(Testo(f, Ch(V22, 1) + 14, 5), "Terra");
    EXPECT_EQ(U16(f, Ch(V22, 1) + 4), 2);
    // The CAS value is enough to set the scrambled bit: the channel was created without
    // FlagCodificato.
    EXPECT_EQ(U16(f, Ch(V22, 1) + 12), 0x01 | 0x40);
    EXPECT_EQ(Testo(f, Ch(V22, 2) + 14, 10), "Video 8191");
    EXPECT_EQ(U16(f, Ch(V22, 2) + 2), 0);
    EXPECT_EQ(U16(f, Ch(V22, 2) + 6), 0x7FFF);
    EXPECT_EQ(U16(f, Ch(V22, 2) + 10), 0x7FFF);
    EXPECT_EQ(U16(f, Ch(V22, 2) + 12), 0x04 | 0x10);
    EXPECT_EQ(U16(f, Ch(V22, 3)), 0) << "the channel on the slot not in use is left out";
}

TEST_F(ProvaVantage, GruppiScritti) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    std::vector<std::int16_t> voci;
    // Channels 450 to 459 are radio. They are already last in the list, so the numbering in the
    // file is the same as in the model and the entries below can be compared directly.
    for (int i = 0; i < 460; ++i) {
        Canale("C", static_cast<std::int16_t>(i), 0, i >= 450 ? FlagRadio : 0);
        voci.push_back(static_cast<std::int16_t>(i));
    }
    Gruppo("Tanti", voci);
    Gruppo("Misto", {455, 3, 452, 1});
    ASSERT_TRUE(Esporta());
    auto f = Scritto();
    // Of the 460 entries the first 399 are written, channels 0 to 398. These come before the radio
    // ones, so the TV count equals the total and the 400th place stays zero.
    EXPECT_EQ(U16(f, Gr(V22, 0) + 816), 399);
    EXPECT_EQ(U16(f, Gr(V22, 0) + 818), 399);
    EXPECT_EQ(U16(f, Gr(V22, 0) + 16 + 2 * 398), 398);
    EXPECT_EQ(U16(f, Gr(V22, 0) + 16 + 2 * 399), 0);
    // Within a group TV entries come first and radio ones after, each kept in the group's own
    // order: 455, 3, 452, 1 becomes 3, 1, 455, 452.
    EXPECT_EQ(U16(f, Gr(V22, 1) + 816), 2);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 818), 4);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 16), 3);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 18), 1);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 20), 455);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 22), 452);
    EXPECT_EQ(Testo(f, Gr(V22, 2), 6), std::string("Movie\0", 6));
    EXPECT_EQ(Testo(f, Gr(V22, 8), 10), std::string("Education\0", 10));

    RiempiTutteLeViste();
    // Rows 4 and 453 are channels 3 and 452. Exported alone they are renumbered 0 and 1, and the
    // group's entries must follow the new numbers.
    viste.SelezionaRiga(Vista::Canali, 4, true);
    viste.SelezionaRiga(Vista::Canali, 453, true);
    for (int g = 0; g < 10; ++g)
        Gruppo("G" + std::to_string(g), {});
    ASSERT_TRUE(EsportaListaVantageDa(path, true, 22, cartella));
    f = Scritto();
    EXPECT_EQ(U16(f, 8204 + 2), 2);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 818), 2) << "entries of channels not exported are left out";
    EXPECT_EQ(U16(f, Gr(V22, 1) + 16), 0);
    EXPECT_EQ(U16(f, Gr(V22, 1) + 18), 1);
    // Two groups from before and ten new ones make twelve; the ninth is G6.
    EXPECT_EQ(Testo(f, Gr(V22, 8), 3), std::string("G6\0", 3)) << "only the first nine groups";
}

TEST_F(ProvaVantage, UnSalvataggioFallitoLasciaIlBersaglio) {
    // A directory in the place of the target makes the save fail at the end, after the list and
    // template have passed their checks.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(Esporta());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(ProvaVantage, AndataERitornoInEntrambeLeVarianti) {
    for (int variante : {22, 39}) {
        SvuotaLista();
        Satellite(0, "Astra", 192, DatiLNB{0x01 | 0x04, 0x03 | 0x04 | 0x08, 0x02, 0x41, 0, 0});
        m().TabSatelliti[0].DiSEqCID = 12;
        // Slot 1 is left empty on purpose: the reader fills slots without gaps, so slots 2 and 3
        // come back as 1 and 2.
        Satellite(2, "Ovest", 3300, DatiLNB{0x03 | 0x08, 0x03, 0x31, 0x40, 9750, 11300});
        Satellite(3, "Banda C", 50, DatiLNB{0, 0x03, 0, 0x01, 0, 0});
        Transponder(0, 11778, 0x30);
        Transponder(2, 12000, variante == 22 ? 0x01 | 0x50 : 0x01);
        Transponder(3, 4000, 0x02 | 0x20);
        Transponder(SatelliteTerrestre, 4740);
        for (auto& t : m().TabTransponder.ScriviTutto()) {
            t.NID = 3;
            t.TID = 4;
            t.ONID = 5;
            t.FreqDrift = 1;
            // This and the other fixed values below, such as 255 for TipoVPid and LinguaAPid and
            // -1 for PMT, are those the reader is expected to give to fields the file does not
            // carry. They let whole records be compared.
            t.GMTError = static_cast<std::int32_t>(0x80000000u);
        }
        m().TabTransponder.Scrivi(3).SymbolRate = 0;
        Provider("ARD");
        const Byte flag[] = {FlagBloccato | FlagCodificato, 0, FlagRadio, 0};
        for (int i = 0; i < 4; ++i) {
            auto& c = Canale("Canale " + std::to_string(i), static_cast<std::int16_t>(100 + i),
                             static_cast<std::int16_t>(i), flag[i]);
            c.NumVPid = 1;
            c.VPid = {static_cast<std::int16_t>(200 + i)};
            c.TipoVPid = {255};
            c.NumAPid = 1;
            c.APid = {static_cast<std::int16_t>(300 + i)};
            c.LinguaAPid = {255};
            c.PCR = 200;
            c.PMT = -1;
            c.IndiceProvider = i == 0 ? 0 : -1;
        }
        Gruppo("Primo", {0, 2});
        const ModelloLista prima = m();
        ASSERT_TRUE(Esporta(variante));

        SvuotaLista();
        ASSERT_TRUE(ImportaListaVantage(path)) << variante;
        ASSERT_EQ(ContaSatelliti(), 3);
        for (int k = 0; k < 3; ++k) {
            const int s = k == 0 ? 0 : k + 1;
            EXPECT_EQ(m().TabSatelliti[k].Nome, prima.TabSatelliti[s].Nome);
            EXPECT_EQ(m().TabSatelliti[k].Gradi, prima.TabSatelliti[s].Gradi);
            EXPECT_EQ(m().TabSatelliti[k].DiSEqCID, prima.TabSatelliti[s].DiSEqCID);
            EXPECT_EQ(m().TabLNB[k], prima.TabLNB[s]) << s;
        }
        ASSERT_EQ(m().NumTransponder(), 4);
        for (int t = 0; t < 4; ++t) {
            // Ids are taken from the expected record because the reader assigns its own. The
            // satellite index is the compacted one: list slots 0, 2 and 3 become 0, 1 and 2, and
            // the fourth transponder is terrestrial.
            auto atteso = prima.TabTransponder[t];
            atteso.IndiceSatellite = t == 3 ? SatelliteTerrestre : static_cast<Byte>(t);
            if (variante == 39) atteso.PolModFec &= 0x0F; // variant 39 marks DVB-S2 in place of the FEC
            auto letto = m().TabTransponder[t];
            letto.IdTransponder = atteso.IdTransponder;
            letto.IdSatellite = atteso.IdSatellite;
            EXPECT_EQ(letto, atteso) << variante << " " << t;
        }
        ASSERT_EQ(m().NumCanali(), 4);
        // Channel 2 is radio and is written after the TV ones, so it comes back last; the group
        // entries 0 and 2 become 0 and 3 for the same reason.
        const int ordine[] = {0, 1, 3, 2};
        for (int i = 0; i < 4; ++i) {
            auto atteso = prima.TabCanali[ordine[i]];
            auto letto = m().TabCanali[i];
            letto.IdCanale = atteso.IdCanale;
            letto.IdTransponder = atteso.IdTransponder;
            letto.IdProvider = atteso.IdProvider;
            EXPECT_EQ(letto, atteso) << variante << " " << i;
        }
        EXPECT_EQ(m().TabProvider[0].Nome, "ARD");
        EXPECT_EQ(m().TabPreferiti[0].Nome, "Primo");
        EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3}));
        // The list had one group, so the second place comes back with its default name.
        EXPECT_EQ(m().TabPreferiti[1].Nome, "Sports");
    }
}

// The rich list comes back whole in both written variants.
TEST_F(ProvaVantage, ListaRiccaAndataERitorno) {
    for (int variante : {22, 39}) {
        SCOPED_TRACE(variante);
        SvuotaLista();
        ListaRiccaBinaria();
        const ModelloLista prima = m();
        ASSERT_TRUE(Esporta(variante));
        SvuotaLista();
        ASSERT_TRUE(ImportaListaVantage(path));
        EXPECT_TRUE(messaggi.mostrati.empty());
        // Names are compared on 15 characters, the most the writer puts in the 16-byte field.
        ConfrontaGiroBinario(prima, {.lunghezzaNome = 15});
    }
}

TEST_F(ProvaVantage, RigheDellaTabellaDeiFormati) {
    struct Caso {
        std::int16_t codice;
        const char* nome;
        bool importa, esporta;
        std::size_t dimensione;
    };
    // One MediaBox row reads files, since the variant comes from the file, while writing needs a
    // row for each of the two variants the writer produces.
    const Caso casi[] = {{LISTA_VANTAGE, "Vantage", true, true, 328556},
                         {LISTA_MEDIABOX, "MediaBox", true, false, 0},
                         {LISTA_MEDIABOX_STHD, "MediaBox ST HD", false, true, 721968},
                         {LISTA_MEDIABOX_DLT7, "MediaBox DLT-7", false, true, 328556}};
    for (const auto& c : casi) {
        const auto* f = FormatoDi(c.codice);
        ASSERT_NE(f, nullptr) << c.nome;
        EXPECT_EQ(f->importa.has_value(), c.importa) << c.nome;
        EXPECT_EQ(f->esporta.has_value(), c.esporta) << c.nome;
        if (f->importa) {
            EXPECT_EQ(f->importa->titolo, c.nome);
            EXPECT_EQ(f->importa->nomeFiltro, c.nome);
            EXPECT_EQ(f->importa->modelli, "*.si;*.bin");
        }
        if (f->esporta) {
            EXPECT_EQ(f->esporta->titolo, c.nome);
            EXPECT_EQ(f->esporta->modelli, "*.si;*.bin");
            EXPECT_EQ(f->esporta->finale, "si");
            // The row's writer reads its template from the program folder, which holds none here.
            EXPECT_FALSE(f->esporta->scrivi(path, false));
        }
    }
}
