// The pictures of the port's state shown by the transfer windows: two round lamps side by side, the left one lit
// green while the port is open, the right one lit red while it is closed, the other grey.
#pragma once

#include <QPixmap>

QPixmap ImmaginePortaAperta();
QPixmap ImmaginePortaChiusa();
