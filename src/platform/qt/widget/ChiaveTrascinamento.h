// The key a list's drags of rows carry in their data: each list takes a new one, and takes a drop only when it carries
// its own. A drop is then known as the list's own by its data alone, whatever the platform tells of where a drag
// comes from.
#pragma once

#include <QByteArray>

// The process and the key's number among those it made: unlike any other list's key in any process.
QByteArray NuovaChiaveTrascinamento();
