#include "platform/qt/widget/TestoPiuLargo.h"

#include <algorithm>

namespace {

// The last character of the scripts whose letters keep their own widths when written side by side.
constexpr char16_t FineCaratteriSemplici = 0x052F;

bool CarattereSemplice(char16_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD) return false; // control characters and the soft hyphen
    if (c >= 0x0300 && c < 0x0370) return false;                        // combining diacritics
    if (c >= 0x0483 && c <= 0x0489) return false;                       // Cyrillic combining marks
    return c <= FineCaratteriSemplici;
}

} // namespace

TestoPiuLargo::TestoPiuLargo(const QFont& font) : fm_(font), caratteri_(FineCaratteriSemplici + 1, -1) {}

int TestoPiuLargo::LarghezzaCarattere(char16_t c) {
    int& l = caratteri_[c];
    if (l < 0) l = fm_.horizontalAdvance(QChar(c));
    return l;
}

int TestoPiuLargo::Somma(const QString& testo) {
    int somma = 0;
    for (QChar c : testo) {
        if (!CarattereSemplice(c.unicode())) return -1;
        somma += LarghezzaCarattere(c.unicode());
    }
    return somma;
}

void TestoPiuLargo::Aggiungi(const QString& testo) {
    if (testo.isEmpty()) return;
    const int somma = Somma(testo);
    if (somma < 0) {
        Misura(testo);
        return;
    }
    stime_.push_back({somma, testo});
    lunghezzaMassima_ = std::max(lunghezzaMassima_, static_cast<int>(testo.size()));
}

QString TestoPiuLargo::Forma(const QString& testo) {
    if (cifreUguali_ < 0) {
        cifreUguali_ = 1;
        for (char16_t c = u'1'; c <= u'9'; ++c)
            if (LarghezzaCarattere(c) != LarghezzaCarattere(u'0')) cifreUguali_ = 0;
    }
    if (!cifreUguali_) return testo;
    QString forma = testo;
    for (QChar& c : forma)
        if (c >= u'1' && c <= u'9') c = u'0';
    return forma;
}

void TestoPiuLargo::Misura(const QString& testo) {
    if (misurati_.contains(testo)) return;
    misurati_.insert(testo);
    massima_ = std::max(massima_, fm_.horizontalAdvance(testo));
}

int TestoPiuLargo::Larghezza() {
    // How far a sum may stray from its text's shaped width: kerning and rounding, a little for every character.
    const int scarto = lunghezzaMassima_ * std::max(1, fm_.averageCharWidth() / 4) + 2;
    std::sort(stime_.begin(), stime_.end(), [](const Stima& a, const Stima& b) { return a.somma > b.somma; });
    for (const auto& s : stime_) {
        // The rest are narrower by their sums than the widest text is shaped, even allowing for the stray.
        if (s.somma + scarto < massima_) break;
        Misura(Forma(s.testo));
    }
    stime_.clear();
    lunghezzaMassima_ = 0;
    return massima_;
}
