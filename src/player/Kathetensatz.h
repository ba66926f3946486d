// The question that points at the leg theorem once the altitude divides the hypotenuse:
// "(Erkennst Du / den Kathetensatz?)", in English in three lines, written beside the end B of
// the hypotenuse, line by line 40 pixels apart from (B.x + 50, B.y + 20), in SchriftNormal bold.
// Written again with sichtbar false, the same lines come out in the background colour, which
// erases them exactly.
#pragma once

#include "base/UnitPythDaten.h"

#include <QPoint>
#include <QRect>

class TCanvas;

namespace Kathetensatz {
inline constexpr int Abstand = 40;       // between the lines' tops
inline constexpr QPoint Versatz{50, 20}; // the first line's top left, from B
} // namespace Kathetensatz

// Writes (or erases) the question in the current language and returns the box it covers.
QRect KathetensatzFrage(TCanvas &c, QPoint B, TColor farbe, bool sichtbar);
