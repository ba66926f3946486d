// The centre of the rotation that takes one point pair onto another, a point turned about a
// centre with one rounding for every window, and turns that end exactly on their target points.
#pragma once

#include "player/Animation.h"

#include <QPoint>
#include <QPointF>
#include <optional>
#include <vector>

// The centre of the rotation that takes P to P2 and Q to Q2: the intersection of the
// perpendicular bisectors of P-P2 and Q-Q2, whose midpoints are taken with division toward
// zero. None where the bisectors are parallel (or a pair does not move, so that its bisector
// is no line).
std::optional<QPointF> DrehZentrumGenau(QPoint P, QPoint P2, QPoint Q, QPoint Q2);
// The same, rounded to whole pixels (halves to the even neighbour).
std::optional<QPoint> DrehZentrum(QPoint P, QPoint P2, QPoint Q, QPoint Q2);

// Turns the pieces by alpha (radians, counter-clockwise on the screen) about Z in n sub-steps
// (at least 1), eased by Glaettung; every sub-step but the last places the points turned about
// Z, the last one places them exactly on ziel (one list of points per piece). Erase, fixed
// figure and what lies above come from the options, as in TAnimator::Bewegen.
void DrehenAufZiel(TAnimator &anim, std::vector<TStueck> &stuecke, QPoint Z, double alpha,
                   const std::vector<std::vector<QPoint>> &ziel, int n, bool animiert, const TBewegungsOptionen &o,
                   TWarteFormel warten);

// P turned by phi radians about Z, counter-clockwise on the screen (y down):
// Z + (dx·cos phi + dy·sin phi, -dx·sin phi + dy·cos phi) with (dx, dy) = P - Z, each coordinate
// rounded to a whole pixel, halves to the even neighbour. For a multiple of a quarter turn the
// cosine and sine are taken exactly (0, 1 or -1), so such a turn about a whole centre ends on
// whole points without any rounding, and about a centre on half pixels the halves round alike.
QPointF PunktGedrehtGenau(QPoint P, QPointF Z, double phi);
QPoint PunktGedreht(QPoint P, QPointF Z, double phi);
std::vector<QPoint> PunkteGedreht(const std::vector<QPoint> &P, QPointF Z, double phi);

// Turns the pieces by alpha (radians, counter-clockwise on the screen) about Z while the centre
// moves by weg, in n sub-steps (at least 1), eased by Glaettung unless o.Glatt is false. At the
// fraction t every point P of the pieces' start stands at
// PunktGedreht(P, Z, WinkelBegrenzt(t, alpha)) + VersatzBegrenzt(t, weg), so the last sub-step
// (the only one without animation) places it at PunktGedreht(P, Z, alpha) + weg. Erase, fixed
// figure and what lies above come from the options, as in TAnimator::Bewegen.
void DrehenUm(TAnimator &anim, std::vector<TStueck> &stuecke, QPointF Z, double alpha, int n, bool animiert,
              const TBewegungsOptionen &o, TWarteFormel warten, QPoint weg = {});
