// Lines that are drawn while the figure grows: an arc drawn piece by piece about its centre with
// a thin radius that follows its end, and segments that grow from their start to their end.
// Both draw the same pieces with and without animation (without it all of them at once), so the
// end of an animated step is the picture its replay draws.
#pragma once

#include "player/Animation.h"

#include <QPoint>
#include <vector>

// An arc as a polyline about Zentrum: its corners are the ends of the radius sweep (TRadiusSchwenk:
// from Anfang or, with a Radius, from StartWinkel, through Winkel, eased by Verlauf), one piece
// per sub-step in the pen BogenFarbe / BogenBreite. While animating, the sweep's XOR radius in
// Farbe / Breite shows from the arc's end to the centre during each wait and goes again before
// the next piece. Spur, when set, is drawn after the piece in each sub-step.
struct TKreisbogen : TRadiusSchwenk {
    TColor BogenFarbe = clSilber;
    int BogenBreite = 3;
};

// Draws the arc; the pen is in copy mode afterwards and stands at the arc's end. Returns the
// sub-steps drawn (fewer when the abort flag ended it).
TAblauf KreisbogenZeichnen(TAnimator &anim, const TKreisbogen &b, bool animiert);

// An arc through the same Ecken corners at every tempo (Ecken >= 1): each sub-step of the radius
// sweep (TRadiusSchwenk, its XOR radius in Farbe / Breite) draws the corners the sweep's eased
// fraction has passed, the last sub-step all that remain, so that a replay at another tempo draws
// the same picture. Pieces: solid pen in BogenFarbe / BogenBreite, copy mode. Spur, when set, is
// drawn after the pieces in each sub-step.
struct TEckenBogen : TRadiusSchwenk {
    int Ecken = 40;
    TColor BogenFarbe = clSilber;
    int BogenBreite = 3;
    // Corners drawn once sub-step i of n has been drawn.
    int EckenBei(int i, int n, double anteil) const;
};

// Draws the arc; the pen is in copy mode afterwards. Returns the sub-steps drawn (fewer when the
// abort flag ended it).
TAblauf EckenBogenZeichnen(TAnimator &anim, const TEckenBogen &b, bool animiert);

struct TStrecke {
    QPoint Von;
    QPoint Nach;
};

// Segments that grow together: in sub-step i of n each one is drawn on from where it ended to
// Von + the covered part of Nach - Von (VersatzBegrenzt of the eased fraction), so that it ends
// exactly at Nach. Pen: solid, Farbe, Breite, copy mode.
struct TWachsendeStrecken {
    std::vector<TStrecke> Strecken;
    int Schritte = 1;
    TWartezeit Warten = Warten40;
    TVerlauf Verlauf = Glaettung;
    TColor Farbe = clSchwarz;
    int Breite = 3;
    bool AbbruchTesten = true;
    // The end of segment k after sub-step i of n (0: its start).
    QPoint EndeBei(size_t k, int i, int n) const;
};

// Lets the segments grow; the pen stands at the end of the last one afterwards.
TAblauf StreckenWachsen(TAnimator &anim, const TWachsendeStrecken &s, bool animiert);
