// Labels on one side of a path: a short label beside the segment from P to Q, on the right-hand
// side of the way from P to Q as seen on the screen (above a segment running left, below one
// running right, left of one running down, right of one running up), or on its left-hand side.
// Written again with sichtbar false, the same label at the same place comes out in the
// background colour on a background box, which erases it exactly.
#pragma once

#include "base/UnitPythDaten.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class TCanvas;

// The gaps of a label on one side of its segment: the whole label shifted left by G0, and its
// distance from the anchor Gx beyond half its width and Gy beyond half its height.
struct TSeitenLuecken {
    int G0 = 0;
    int Gx = 2;
    int Gy = 2;
};
// Labels 4 pixels from a vertical segment and 2 from a horizontal one, shifted 2 pixels left.
inline constexpr TSeitenLuecken LueckenWeit{2, 4, 2};
// Labels 2 pixels from the segment either way.
inline constexpr TSeitenLuecken LueckenEng{0, 2, 2};

struct TSeitenStil {
    TSeitenLuecken Luecken = LueckenEng;
    int Groesse = 0;        // points; 0: SchriftNormal
    bool Fett = true;
    int MaxLaenge = 3;      // longer labels are cut; 0: any length
    TColor Farbe = -1;      // -1: FarbeBeschriftung
};

// The top-left corner of a label of size s beside the segment P->Q: with M the midpoint
// (division toward zero), hw and hh half the label's width and height and s = 1 on the right
// (-1 on the left), x = M.x - hw - G0 + s * sign(P.y - Q.y) * (hw + Gx) and
// y = M.y - hh + s * sign(Q.x - P.x) * (hh + Gy).
QPoint SeitenLage(QPoint P, QPoint Q, QSize s, const TSeitenLuecken &g, bool rechts = true);

// Writes the label beside P->Q (transparently, in the style's colour), or erases it
// (sichtbar false). The font is the canvas's face at the style's size and weight; the brush
// ends solid. Returns the label's box.
QRect SchreibeSeitlich(TCanvas &c, QPoint P, QPoint Q, QString text, bool sichtbar, const TSeitenStil &stil = {},
                       bool rechts = true);
