// A square that grows out of a side of a figure: the side's two ends are pushed outward along
// the side's normal, and the quadrilateral of the side and its pushed copy is drawn filled with a
// black outline in every sub-step, each larger one over the last. The growth ends on the picture
// as it was before with the whole square on it, so that no pixel of a smaller square's outline
// stays beside the whole one: the end picture does not depend on the steps taken. The abort flag
// does not end it (a newer run does, as it ends every loop).
#pragma once

#include "player/Animation.h"

#include <QPoint>
#include <QPointF>
#include <vector>

class TCanvas;

// The quadrilateral P, Q, Q + o, P + o: the side P-Q pushed by o.
std::vector<QPoint> WachsendesViereck(QPoint P, QPoint Q, QPoint o);

// The eased growth: in sub-step i of n the side is pushed by (rounded(G·weg.x), rounded(G·weg.y))
// with G = Glaettung(i / n); n = rounded(seite / 2) at every tempo (at least 1), and after each
// sub-step a wait of warten; without animation only the whole square. Returns what was drawn.
TAblauf QuadratWachsenGeglaettet(TAnimator &anim, QPoint P, QPoint Q, QPoint weg, int seite, TColor fuell,
                                 bool animiert, TWarteFormel warten = Warten40);
// Sub-steps of the eased growth of a side of length seite.
int WachsenSchritteGeglaettet(int seite);

// The linear growth: k = 0, d, 2d, ... up to seite (the last one clamped to seite), with the
// increment d = 1, 2, 4 for tempo 1 to 3 and the whole side at tempo 4; in each sub-step the side
// is pushed by (rounded(k·richtung.x), rounded(k·richtung.y)), richtung being the outward unit
// normal; when animating each sub-step waits (4 - tempo)·10 ms. Without animation only the
// whole square.
TAblauf QuadratWachsenLinear(TAnimator &anim, QPoint P, QPoint Q, QPointF richtung, int seite, TColor fuell,
                             bool animiert);
// The increment of the linear growth at a tempo, and its number of sub-steps (k = 0 included).
int WachsenZuwachs(int tempo, int seite);
int WachsenSchritteLinear(int tempo, int seite);
