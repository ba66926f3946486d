// A piece and its place marked as a pair: both fade together from light blue to light red, with
// the cut lines drawn over them in every sub-step, before two copies show them congruent.
#pragma once

#include "player/Animation.h"

#include <QPoint>
#include <functional>
#include <vector>

class TBeweisFenster;

struct TPaarOptionen {
    TFadeReihe Reihe = ReiheStandard;  // colour steps by tempo
    TWarteFormel Warten = Warten40;    // after each sub-step
    int Breite = 3;                    // the black outline
    std::function<void()> Danach;      // drawn over both in every sub-step (the cut lines)
};

// Fades both polygons from FarbeHellblau to FarbeHellrot, level by level; without animation only
// the last level is drawn. The abort flag does not end it; a newer run does, at any wait.
void PaarMarkieren(TBeweisFenster &f, const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, bool animiert,
                   const TPaarOptionen &o = {});

// The sub-steps of the fade at a tempo.
int PaarSchritte(const TPaarOptionen &o, int tempo);
