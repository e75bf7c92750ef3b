#include "platform/qt/appunti/CampoDiTesto.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace {

// The most characters a line keeps unless told otherwise: Qt's own maximum length of a line.
constexpr qsizetype CaratteriDiUnaRiga = 32767;

class Riga : public CampoDiTesto {
public:
    explicit Riga(QLineEdit& riga) : riga_(riga) {}

    QWidget& Widget() const override { return riga_; }
    bool Scrivibile() const override { return !riga_.isReadOnly(); }

    StatoCampo Stato() const override {
        const int cursore = riga_.cursorPosition();
        int ancora = cursore;
        if (riga_.hasSelectedText()) {
            const int inizio = riga_.selectionStart();
            ancora = cursore == inizio ? inizio + riga_.selectionLength() : inizio;
        }
        return {riga_.text(), 0, cursore, ancora};
    }

    // Qt's line cuts a pasted text to its room afresh for every character it takes: a text no longer than the room
    // is taken without a copy for each.
    std::optional<qsizetype> Capienza() const override {
        if (!riga_.inputMask().isEmpty()) return std::max<qsizetype>(riga_.maxLength(), CaratteriDiUnaRiga);
        return std::max<qsizetype>(1, riga_.maxLength() - riga_.text().size() + riga_.selectedText().size());
    }

    void Incolla(const QString& testo) override {
        if (testo.isEmpty() && !riga_.hasSelectedText()) return;
        Separa();
        riga_.insert(testo);
        Separa();
    }

    void PuntaAlClic(QPoint) override { riga_.deselect(); }

    const char* ContestoTesti() const override { return "QLineEdit"; }
    bool ConCollegamenti() const override { return false; }
    bool AnnullaPossibile() const override { return riga_.isUndoAvailable(); }
    bool RipristinaPossibile() const override { return riga_.isRedoAvailable(); }
    bool CopiaPossibile() const override { return riga_.hasSelectedText() && riga_.echoMode() == QLineEdit::Normal; }
    bool CancellaPossibile() const override { return !riga_.text().isEmpty() && riga_.hasSelectedText(); }
    bool SelezionaTuttoPossibile() const override {
        return !riga_.text().isEmpty() && !(riga_.selectionStart() == 0 && riga_.selectionLength() == Lunghezza());
    }
    void Annulla() override { riga_.undo(); }
    void Ripristina() override { riga_.redo(); }
    void Taglia() override { riga_.cut(); }
    void Copia() override { riga_.copy(); }
    // The selection goes as its own undo step, as Qt's Delete takes it.
    void Cancella() override {
        riga_.del();
        Separa();
    }
    void SelezionaTutto() override { riga_.selectAll(); }

private:
    // How many characters the line holds: with an input mask, the blanks the user has not typed in too, which the
    // line's text leaves out.
    qsizetype Lunghezza() const { return riga_.inputMask().isEmpty() ? riga_.text().size() : riga_.maxLength(); }

    // The line's undo history closes what was typed before the paste and opens what is typed after it when the
    // cursor moves, which is how Qt's paste makes an undo step of its own. A selection the paste replaces closes it
    // by itself, and an empty line has nothing typed to close.
    void Separa() {
        if (riga_.hasSelectedText() || riga_.text().isEmpty()) return;
        const int cursore = riga_.cursorPosition();
        riga_.setCursorPosition(cursore > 0 ? cursore - 1 : cursore + 1);
        riga_.setCursorPosition(cursore);
    }

    QLineEdit& riga_;
};

// QTextEdit and QPlainTextEdit, alike in all a paste and its menu use but not one class.
template <class A> class Area : public CampoDiTesto {
public:
    explicit Area(A& area) : area_(area) {}

    QWidget& Widget() const override { return area_; }
    bool Scrivibile() const override { return area_.textInteractionFlags().testFlag(Qt::TextEditable); }

    StatoCampo Stato() const override {
        const QTextCursor cursore = area_.textCursor();
        return {{}, area_.document()->revision(), cursore.position(), cursore.anchor()};
    }

    std::optional<qsizetype> Capienza() const override { return std::nullopt; }

    // As Qt takes a plain text from the clipboard: one fragment, one undo step.
    void Incolla(const QString& testo) override {
        if (testo.isEmpty()) return;
        QTextCursor cursore = area_.textCursor();
        cursore.insertFragment(QTextDocumentFragment::fromPlainText(testo));
        area_.setTextCursor(cursore);
        area_.ensureCursorVisible();
    }

    void PuntaAlClic(QPoint punto) override { area_.setTextCursor(area_.cursorForPosition(punto)); }

    const char* ContestoTesti() const override { return "QWidgetTextControl"; }
    bool ConCollegamenti() const override {
        return area_.textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    }
    bool AnnullaPossibile() const override { return area_.document()->isUndoAvailable(); }
    bool RipristinaPossibile() const override { return area_.document()->isRedoAvailable(); }
    bool CopiaPossibile() const override { return area_.textCursor().hasSelection(); }
    bool CancellaPossibile() const override { return area_.textCursor().hasSelection(); }
    bool SelezionaTuttoPossibile() const override { return !area_.document()->isEmpty(); }
    void Annulla() override { area_.undo(); }
    void Ripristina() override { area_.redo(); }
    void Taglia() override { area_.cut(); }
    void Copia() override { area_.copy(); }
    void Cancella() override {
        QTextCursor cursore = area_.textCursor();
        cursore.removeSelectedText();
        area_.setTextCursor(cursore);
    }
    void SelezionaTutto() override { area_.selectAll(); }

private:
    A& area_;
};

} // namespace

std::unique_ptr<CampoDiTesto> CampoDiTesto::Di(QWidget& widget) {
    if (auto* riga = qobject_cast<QLineEdit*>(&widget)) return std::make_unique<Riga>(*riga);
    if (auto* area = qobject_cast<QTextEdit*>(&widget)) return std::make_unique<Area<QTextEdit>>(*area);
    if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) return std::make_unique<Area<QPlainTextEdit>>(*area);
    return nullptr;
}
