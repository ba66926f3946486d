// The routines of Davoze's proof with a rotated copy and a parallelogram that its variation
// draws as well: the labelled triangle, the area label on a triangle's centroid, the turn of a
// copy about a vertex over the fixed figure, the dotted auxiliary lines, and the width of a text
// column measured over both languages, so that the figure never depends on the language.
// The windows use the drawing set SatzDavoze (player/ZeichenSaetze.h).
#pragma once

#include "player/Animation.h"
#include "player/TextBlock.h"
#include "player/Zeichnen.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TCanvas;

// The triangle in the triangle colour with a black pen of 3 and its side labels in the label
// colour, placed by the set's fixed codes (t23 right of P2P3, t13 below P1P3, t12 upper left of
// the hypotenuse); empty labels are skipped.
void DavozeDreieck(TZeichner &Z, QPoint P1, QPoint P2, QPoint P3, const QString &t12, const QString &t13,
                   const QString &t23);

// A text centred on the triangle's centroid in the given size, regular, FarbeText, transparent.
void DavozeFlaechenText(TCanvas &leinwand, QPoint a, QPoint b, QPoint c, const QString &text, int groesse);

// A copy of the triangle stueck, filled in the triangle colour with a black outline, turns by
// winkel (radians, counter-clockwise on the screen) about zentrum: rounded(|winkel|·80 / tempo)
// sub-steps, 120 - 30·tempo ms each. In every sub-step the copy is erased, the fixed figure
// (fest) drawn, the copy drawn at its new place, and what lies above it (danach) drawn.
void DavozeDrehung(TAnimator &Anim, const std::vector<QPoint> &stueck, QPoint zentrum, double winkel, bool animiert,
                   const std::function<void()> &fest, const std::function<void()> &danach);
// The sub-steps of that turn at a tempo.
int DavozeDrehSchritte(double winkel, int tempo);

// Dotted black lines of pen width 1; the pen is solid and the brush solid again afterwards.
void DavozeGepunktet(TZeichner &Z, const std::vector<std::pair<QPoint, QPoint>> &linien);

