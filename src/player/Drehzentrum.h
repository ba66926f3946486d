// The centre of the rotation that takes one point pair onto another, and a turn about such a
// centre that ends exactly on its target points.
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
