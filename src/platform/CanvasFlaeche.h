// What a drawing operation of a canvas tells about the area it reports, beyond its bounds: a
// solid fill leaves a rectangle in one colour, whose averaged picture is that colour, so the
// control that shows the canvas needs no averaging there.
#pragma once

#include <QRect>
#include <QRgb>

class TCanvas;

// Asked while the canvas reports a change (inside TCanvas::Geaendert): whether the operation
// that reports it left the logical rectangle `bereich` of this canvas in the single fine colour
// `farbe`. False outside such a report and for every operation that may leave more colours.
bool EinfarbigGemalt(const TCanvas &canvas, QRect &bereich, QRgb &farbe);
