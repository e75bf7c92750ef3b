// A field the user types text in, as a paste and the field's context menu see it, through Qt's public interfaces: a
// line (QLineEdit, also the one of an editable combo box or of a spin box) or an area of text (QTextEdit,
// QPlainTextEdit). Its paste is Qt's own paste of a text it is given: through the field's own insert, so that its
// validator, its maximum length and its input mask hold, as an undo step of its own.
#pragma once

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// What the field holds and where its cursor and selection stand.
struct StatoCampo {
    QString testo;     // a line's text
    int revisione = 0; // an area's count of changes to its text
    int cursore = 0;
    int ancora = 0; // where the selection begins, the cursor at its other end; the cursor, without one
    bool operator==(const StatoCampo&) const = default;
};

class CampoDiTesto {
public:
    // The field the widget is; nothing for any other widget.
    static std::unique_ptr<CampoDiTesto> Di(QWidget& widget);
    virtual ~CampoDiTesto() = default;

    virtual QWidget& Widget() const = 0;
    // Whether the user can type in it, and so paste.
    virtual bool Scrivibile() const = 0;
    virtual StatoCampo Stato() const = 0;
    // The most characters (UTF-16 units, as Qt counts a field's length) of a text pasted into it now that it reads, as
    // Qt's paste cuts the text: a line, the room its maximum length leaves beside its text outside the selection, and
    // one at least (a paste into a full line still closes the typing before it); nothing for an area, which keeps all
    // of it. A line with an input mask passes over the characters that fit none of its places: it looks for those
    // that fit among the first 32,767, as many as a line keeps unless told otherwise, where Qt's paste reads to the
    // end of the text.
    virtual std::optional<qsizetype> Capienza() const = 0;
    // The text in place of the selection, or at the cursor, as Qt pastes a text; an empty one only takes the
    // selection away, and nothing without one.
    virtual void Incolla(const QString& testo) = 0;
    // Where a middle click pastes: at the cursor the click's press put, the selection dropped (a line); at the point
    // clicked, in its viewport's coordinates (an area, whose press moves nothing).
    virtual void PuntaAlClic(QPoint punto) = 0;

    // What its context menu shows: Qt's own texts for it come from this context of Qt's translations.
    virtual const char* ContestoTesti() const = 0;
    // An area whose links the user can follow has an item more in its menu (Qt's own).
    virtual bool ConCollegamenti() const = 0;
    virtual bool AnnullaPossibile() const = 0;
    virtual bool RipristinaPossibile() const = 0;
    virtual bool CopiaPossibile() const = 0; // and cut
    virtual bool CancellaPossibile() const = 0;
    virtual bool SelezionaTuttoPossibile() const = 0;
    virtual void Annulla() = 0;
    virtual void Ripristina() = 0;
    virtual void Taglia() = 0;
    virtual void Copia() = 0;
    virtual void Cancella() = 0;
    virtual void SelezionaTutto() = 0;
};
