// The program without the hold of keys typed ahead, on a Qt it was not tried on: keys go as Qt sends them.
#include "platform/qt/tasti/TastiAnticipati.h"

class TastiAnticipati::Smistatore {};

TastiAnticipati::TastiAnticipati() = default;

TastiAnticipati::~TastiAnticipati() = default;

bool TastiAnticipati::Composto(QObject&, QEvent&) {
    return false;
}
