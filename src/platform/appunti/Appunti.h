// The system clipboard's plain text (UTF-8). The main window installs the desktop's clipboard; without it, and
// in tests, an in-memory clipboard stands in.
#pragma once

#include <cstddef>
#include <string>

class IAppunti {
public:
    virtual ~IAppunti() = default;
    virtual bool HaTesto() const = 0;
    virtual std::string Testo() const = 0;
    // The first bytes of the text (all of it when shorter), exactly as Testo() begins, without the cost of the rest.
    virtual std::string Inizio(std::size_t byte) const = 0;
    virtual void ImpostaTesto(const std::string& testo) = 0;
    virtual void Svuota() = 0;
    // Whether the text is still on its way from the program that holds the clipboard: until it comes, the clipboard
    // counts as holding none, and the windows are told when it comes.
    virtual bool TestoInArrivo() const { return false; }
    // A paste of the user's is about to read the text: one that did not come when it was last asked (TestoMancato) is
    // asked again, and is then on its way, or not known still.
    virtual void PrimaDiIncollare() {}
    // Whether the text is not known because the program that holds the clipboard did not give it when asked: it
    // stopped giving it, or the window system did not answer. The clipboard then counts as holding none.
    virtual bool TestoMancato() const { return false; }
    // A paste of the user's found no text: where the clipboard holds one the program does not take (another
    // program's, longer than the program takes) or its text did not come, the user is told why, once for each.
    virtual void NienteIncollato() {}
};

class AppuntiInMemoria : public IAppunti {
public:
    bool HaTesto() const override { return haTesto_; }
    std::string Testo() const override { return haTesto_ ? testo_ : std::string(); }
    std::string Inizio(std::size_t byte) const override { return haTesto_ ? testo_.substr(0, byte) : std::string(); }
    void ImpostaTesto(const std::string& testo) override {
        testo_ = testo;
        haTesto_ = true;
    }
    void Svuota() override {
        testo_.clear();
        haTesto_ = false;
    }

private:
    std::string testo_;
    bool haTesto_ = false;
};

IAppunti& Appunti();
// nullptr puts the in-memory clipboard back.
void ImpostaAppunti(IAppunti* appunti);
