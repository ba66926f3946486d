// Light copies of quadrilaterals of a figure that slide away from their originals together, each
// by its own way, while the figure they came from stays.
#pragma once

#include "platform/Canvas.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class TBeweisFenster;

// One copy: its corners at the start (those of its original), its label and its way.
struct TKopie {
    std::vector<QPoint> P;
    QString Text;
    QPoint Weg;
};

struct TKopieOptionen {
    TColor Fuell = 0;              // the copies' fill
    TColor TextFarbe = -1;         // their labels' colour; -1 the drawing set's text colour
    std::function<void()> Fest;    // the figure beneath the copies, redrawn in every sub-step
    std::function<void()> Danach;  // what lies over them (the originals), drawn in every sub-step
};

// The copies slide in n sub-steps (at least 1) with one eased counter. Each sub-step erases them
// (background colour, pen 3), draws o.Fest, the copies as quadrilaterals with a black outline of
// pen 3 and their labels, and o.Danach, then waits 40 - 10 * tempo; the abort flag ends the loop
// early. Returns the corners where the copies stop.
std::vector<std::vector<QPoint>> KopienVerschieben(TBeweisFenster &f, const std::vector<TKopie> &kopien, int n,
                                                   bool animiert, const TKopieOptionen &o);
