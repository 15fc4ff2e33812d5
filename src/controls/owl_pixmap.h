#pragma once

#include <QPixmap>

// The owl of the help box at 96 DPI, decoded from its GIF when the program is built.
const QPixmap& OwlPixmap();
