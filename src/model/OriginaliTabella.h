// A table's records as they stood when this was made, known from what the writes since then did: what a span of
// work changed, or how to take it back, costs what the work wrote, not what the table holds. A write that only moves
// records (those after an insertion or a removal) keeps none of them; records written where they stand are kept
// just before the write first reaches them (RegistroScritture.h). Made and ended in the order of a stack with the
// table's other watchers (OsservatoreScritture, TabellaRecord.h), so that spans may nest: one kept inside another
// shares its notes, and a write keeps one copy of what it reaches for all the spans open. Never const: the table's
// writes reach it while it lives.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/RegistroScritture.h"
#include "model/TabellaRecord.h"

template <class T> class OriginaliTabella final : public OsservatoreScritture<T> {
public:
    explicit OriginaliTabella(TabellaRecord<T>& tabella)
        : OsservatoreScritture<T>(tabella), n_(tabella.size()), registro_(RegistroDellaTabella()),
          livello_(registro_->Apri()) {}
    ~OriginaliTabella() { registro_->Chiudi(livello_); }

    // How many records the table held.
    std::size_t Iniziali() const { return n_; }
    // Whether the table holds the records it held, no more and no fewer.
    bool Invariata() const { return this->Tabella().size() == n_ && PrimiInvariati(); }
    // Whether the records it held are still its first ones, whatever came after them.
    bool PrimiInvariati() const {
        const std::vector<T>& attuali = this->Tabella().Vettore();
        return attuali.size() >= n_ && registro_->Originali(attuali, livello_).PrimiDi(attuali);
    }
    // Puts the records back as they were, through the table's own writes (the views are told, the blocks marked),
    // when no span kept inside this one is still open. This span goes on from there.
    void Ripristina() { registro_->Ripristina(this->Tabella(), livello_); }

private:
    // The spans of a table note each write once, the innermost for all.
    void PrimaDiScrivere(const std::vector<T>& record, const ScritturaTabella& scrittura) override {
        if (livello_ == registro_->Interno()) registro_->Nota(record, scrittura);
    }

    // The notes of the nearest span open on the table, or notes of its own when none is.
    RegistroScritture<T>* RegistroDellaTabella() {
        for (const auto* o = this->Precedente(); o; o = o->Precedente())
            if (const auto* esterno = dynamic_cast<const OriginaliTabella*>(o)) return esterno->registro_;
        proprio_ = std::make_unique<RegistroScritture<T>>();
        return proprio_.get();
    }

    std::size_t n_;
    std::unique_ptr<RegistroScritture<T>> proprio_; // the outermost span's only
    RegistroScritture<T>* registro_;
    std::size_t livello_;
};
