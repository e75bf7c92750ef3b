// What the spans kept on one table (OriginaliTabella.h) need to put it back as each found it: each write, noted as
// what takes it back, once for all the spans open when it was made. A write that only moves records keeps none of
// them: an insertion is taken back by taking out what it put in, a removal by putting back the records it took out.
// Records written where they stand are kept a block (RecordPerBlocco) at a time, just before the first write that
// reaches the block since the innermost span opened or since the records last moved there; those the spans' own last
// insertion put in are not kept at all.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/PezziDiRecord.h"
#include "model/TabellaRecord.h"

template <class T> class RegistroScritture {
public:
    // A span opens, inside those open: what is written from now on is noted for it as well. Returns its level.
    std::size_t Apri() {
        segni_.push_back(voci_.size());
        tenuti_.clear();
        nuovi_ = Nessuna;
        return segni_.size() - 1;
    }
    // The innermost span, of level livello, ends; what was noted for it stays for those around it.
    void Chiudi(std::size_t livello) {
        if (livello != Interno()) OsservatoreFuoriOrdine();
        segni_.pop_back();
    }
    // The level of the innermost span open.
    std::size_t Interno() const { return segni_.size() - 1; }

    // Notes what takes back scrittura, about to be made on the table's records.
    void Nota(const std::vector<T>& record, const ScritturaTabella& scrittura) {
        if (ripristino_) return;
        switch (scrittura.tipo) {
        case ScritturaTabella::Tipo::Riscrive:
            return Tieni(record, scrittura.tratto);
        case ScritturaTabella::Tipo::Inserisce:
            NotaInseriti(scrittura.tratto);
            break;
        case ScritturaTabella::Tipo::Toglie:
            NotaTolti(record, scrittura.tolti);
            break;
        case ScritturaTabella::Tipo::Sostituisce:
            voci_.push_back({Tipo::Sostituisce, 0, 0, {}, record});
            nuovi_ = Nessuna;
            break;
        }
        Spostati(scrittura.tratto.da);
    }

    // Puts the table back as it stood when the innermost span, of level livello, opened, through the table's own
    // writes (its views and its other watchers are told, its blocks marked). The span stays open.
    void Ripristina(TabellaRecord<T>& tabella, std::size_t livello) {
        if (livello != Interno()) throw std::logic_error("a table put back while a span kept inside it is still open");
        ripristino_ = true;
        try {
            while (voci_.size() > segni_.back()) {
                Voce voce = std::move(voci_.back());
                voci_.pop_back();
                Annulla(tabella, voce);
            }
        } catch (...) {
            ripristino_ = false;
            throw;
        }
        ripristino_ = false;
        tenuti_.clear();
        nuovi_ = Nessuna;
    }

    // The records the table held when the span of level livello opened, as pieces of attuali (the records it holds)
    // and of those kept.
    PezziDiRecord<T> Originali(const std::vector<T>& attuali, std::size_t livello) const {
        PezziDiRecord<T> pezzi(attuali);
        for (std::size_t v = voci_.size(); v > segni_[livello]; --v)
            Ricostruisci(pezzi, voci_[v - 1]);
        return pezzi;
    }

private:
    static constexpr std::size_t Dim = RecordPerBlocco;
    using Tipo = ScritturaTabella::Tipo;

    // What takes back one write, of the kind tipo.
    struct Voce {
        Tipo tipo;
        std::size_t da = 0;               // Riscrive: the first record kept; Inserisce: where they went in
        std::size_t n = 0;                // Inserisce: how many
        std::vector<TrattoRecord> tratti; // Toglie: the runs taken out, at the positions they had
        std::vector<T> record; // the records as they were, those of Riscrive's blocks, of Toglie's runs, or all
    };

    static void Annulla(TabellaRecord<T>& t, Voce& voce) {
        switch (voce.tipo) {
        case Tipo::Riscrive:
            for (std::size_t j = 0; j < voce.record.size(); ++j)
                t.Scrivi(voce.da + j) = std::move(voce.record[j]);
            break;
        case Tipo::Inserisce:
            t.erase(Posto(t, voce.da), Posto(t, voce.da + voce.n));
            break;
        case Tipo::Toglie:
            if (voce.tratti.size() == 1)
                t.insert(Posto(t, voce.da), std::make_move_iterator(voce.record.begin()),
                         std::make_move_iterator(voce.record.end()));
            else
                Rimetti(t, voce);
            break;
        case Tipo::Sostituisce:
            t = std::move(voce.record);
            break;
        }
    }

    // Runs apart go back in one pass: the table grows at its end, and every record from the first run on takes its
    // place, from the last one down.
    static void Rimetti(TabellaRecord<T>& t, Voce& voce) {
        std::size_t letto = t.size() - voce.da;
        t.resize(t.size() + voce.record.size());
        const auto coda = t.ScriviDa(voce.da);
        std::size_t scritto = coda.size();
        std::size_t tolto = voce.record.size();
        for (auto r = voce.tratti.rbegin(); r != voce.tratti.rend(); ++r) {
            while (scritto > r->a - voce.da)
                coda[--scritto] = std::move(coda[--letto]);
            while (scritto > r->da - voce.da)
                coda[--scritto] = std::move(voce.record[--tolto]);
        }
    }

    static void Ricostruisci(PezziDiRecord<T>& p, const Voce& voce) {
        switch (voce.tipo) {
        case Tipo::Riscrive:
            return p.Cambia(voce.da, voce.record);
        case Tipo::Inserisce:
            return p.Togli(voce.da, voce.n);
        case Tipo::Toglie: {
            std::size_t k = 0;
            for (const auto& tratto : voce.tratti) {
                p.Metti(tratto.da, std::span(voce.record).subspan(k, tratto.Quanti()));
                k += tratto.Quanti();
            }
            return;
        }
        case Tipo::Sostituisce:
            return p.Sostituisci(voce.record);
        }
    }

    static typename TabellaRecord<T>::const_iterator Posto(const TabellaRecord<T>& t, std::size_t i) {
        return t.cbegin() + static_cast<std::ptrdiff_t>(i);
    }

    // The blocks the records of tratto lie in, those not kept yet. Records the innermost span put in need none:
    // taking back their insertion takes them out.
    void Tieni(const std::vector<T>& record, TrattoRecord tratto) {
        if (tratto.da >= tratto.a || Nuovi(tratto)) return;
        const std::size_t fine = (tratto.a + Dim - 1) / Dim;
        if (tenuti_.size() < fine) tenuti_.resize(fine, false);
        for (std::size_t k = tratto.da / Dim; k < fine;) {
            if (tenuti_[k]) {
                ++k;
                continue;
            }
            std::size_t dopo = k;
            while (dopo < fine && !tenuti_[dopo])
                ++dopo;
            const auto da = record.begin() + static_cast<std::ptrdiff_t>(k * Dim);
            const auto a = record.begin() + static_cast<std::ptrdiff_t>(std::min(record.size(), dopo * Dim));
            voci_.push_back({Tipo::Riscrive, k * Dim, 0, {}, std::vector<T>(da, a)});
            std::fill(tenuti_.begin() + static_cast<std::ptrdiff_t>(k),
                      tenuti_.begin() + static_cast<std::ptrdiff_t>(dopo), true);
            k = dopo;
        }
    }

    // Records put in next to those the innermost span's last write put in make one run with them.
    void NotaInseriti(TrattoRecord tratto) {
        if (tratto.da == tratto.a) return;
        Voce* ultimi = UltimaVoce(Tipo::Inserisce);
        if (ultimi && ultimi->da <= tratto.da && tratto.da <= ultimi->da + ultimi->n)
            ultimi->n += tratto.Quanti();
        else
            voci_.push_back({Tipo::Inserisce, tratto.da, tratto.Quanti(), {}, {}});
        nuovi_ = voci_.size() - 1;
    }

    // Records the innermost span's last write put in leave with nothing kept.
    void NotaTolti(const std::vector<T>& record, std::span<const TrattoRecord> tolti) {
        std::size_t n = 0;
        for (const auto& tratto : tolti)
            n += tratto.Quanti();
        if (n == 0) return;
        Voce* ultimi = UltimaVoce(Tipo::Inserisce);
        if (ultimi && ultimi->da <= tolti.front().da && tolti.back().a <= ultimi->da + ultimi->n) {
            ultimi->n -= n;
            if (ultimi->n == 0) {
                voci_.pop_back();
                nuovi_ = Nessuna;
            }
            return;
        }
        nuovi_ = Nessuna;
        Voce voce{Tipo::Toglie, tolti.front().da, 0, std::vector<TrattoRecord>(tolti.begin(), tolti.end()), {}};
        voce.record.reserve(n);
        for (const auto& tratto : tolti)
            voce.record.insert(voce.record.end(), record.begin() + static_cast<std::ptrdiff_t>(tratto.da),
                               record.begin() + static_cast<std::ptrdiff_t>(tratto.a));
        voci_.push_back(std::move(voce));
    }

    // The records from da on moved: a block there is no longer the one kept.
    void Spostati(std::size_t da) {
        if (tenuti_.size() > da / Dim) tenuti_.resize(da / Dim);
    }

    // Whether the records of tratto are among those the innermost span put in last.
    bool Nuovi(TrattoRecord tratto) const {
        if (nuovi_ == Nessuna) return false;
        const Voce& inseriti = voci_[nuovi_];
        return inseriti.da <= tratto.da && tratto.a <= inseriti.da + inseriti.n;
    }

    // The last note, when it is the innermost span's own and of a write of the kind tipo.
    Voce* UltimaVoce(Tipo tipo) {
        return voci_.size() > segni_.back() && voci_.back().tipo == tipo ? &voci_.back() : nullptr;
    }

    std::vector<Voce> voci_;
    // Where the notes of each span open begin, the outermost first.
    std::vector<std::size_t> segni_;
    // The blocks kept since the innermost span opened and since the records last moved there.
    std::vector<bool> tenuti_;
    static constexpr std::size_t Nessuna = static_cast<std::size_t>(-1);
    // The note of the records the innermost span put in last, while no write since has moved a record; Nessuna for
    // none.
    std::size_t nuovi_ = Nessuna;
    // While the table is put back: its writes are no new ones.
    bool ripristino_ = false;
};
