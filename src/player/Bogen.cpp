/*
 * Draws arcs, corner arcs and growing segments piece by piece during an animation. Each sub-step
 * callback draws only what was added since the previous sub-step, keeping its count in a local
 * variable that the callback captures by reference, and then passes the sub-step on to the
 * caller's own Spur.
 */
#include "player/Bogen.h"

#include "platform/Canvas.h"

#include <cmath>

namespace {

void stift(TCanvas &c, TColor farbe, int breite)
{
    c.Pen.Modus = TStiftModus::Kopie;
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Breite = breite;
    c.Pen.Farbe = farbe;
}

} // namespace

TAblauf KreisbogenZeichnen(TAnimator &anim, const TKreisbogen &b, bool animiert)
{
    TCanvas &c = *anim.Canvas;
    TRadiusSchwenk s = b;
    int bis = 0; // corners of the polyline drawn so far
    s.Spur = [&](const TTeilschritt &t) {
        stift(c, b.BogenFarbe, b.BogenBreite);
        c.MoveTo(b.PunktBei(bis, t.N));
        // Corners accumulate across sub-steps: after a sub-step with I 1, a later sub-step with I
        // 3 adds segments 1→2 and 2→3.
        for (; bis < t.I; ++bis)
            c.LineTo(b.PunktBei(bis + 1, t.N));
        if (b.Spur)
            b.Spur(t);
    };
    const TAblauf ablauf = anim.RadiusSchwenken(s, animiert);
    // This leaves the canvas pen at the arc's last drawn corner, so a following LineTo continues
    // from there.
    c.MoveTo(b.PunktBei(bis, qMax(1, b.Schritte)));
    return ablauf;
}

int TEckenBogen::EckenBei(int i, int n, double anteil) const
{
    // Corners are rounded down, so Ecken 10 at fraction 0.37 draws 3, and the final sub-step
    // forces all of them.
    return i >= n ? Ecken : int(std::floor(anteil * Ecken));
}

TAblauf EckenBogenZeichnen(TAnimator &anim, const TEckenBogen &b, bool animiert)
{
    TCanvas &c = *anim.Canvas;
    TRadiusSchwenk s = b;
    int gezeichnet = 0; // corners drawn so far
    s.Spur = [&](const TTeilschritt &t) {
        const int bis = b.EckenBei(t.I, t.N, t.Anteil);
        stift(c, b.BogenFarbe, b.BogenBreite);
        for (int k = gezeichnet + 1; k <= bis; ++k) {
            c.MoveTo(b.Punkt(double(k - 1) / b.Ecken));
            c.LineTo(b.Punkt(double(k) / b.Ecken));
        }
        // Taking the maximum keeps a smaller count from a later sub-step from redrawing or
        // dropping corners.
        gezeichnet = qMax(gezeichnet, bis);
        if (b.Spur)
            b.Spur(t);
    };
    const TAblauf ablauf = anim.RadiusSchwenken(s, animiert);
    c.Pen.Modus = TStiftModus::Kopie;
    return ablauf;
}

QPoint TWachsendeStrecken::EndeBei(size_t k, int i, int n) const
{
    const TStrecke &s = Strecken[k];
    n = qMax(1, n);
    // n is raised to at least 1 so the division below never divides by zero.
    if (i <= 0)
        return s.Von;
    if (i >= n)
        return s.Nach;
    const double x = double(i) / n;
    // The Verlauf value is capped at 1, so the end point cannot overshoot Nach; linearly, i 1 of n
    // 4 is a quarter of the way.
    return s.Von + VersatzBegrenzt(qMin(1.0, Verlauf ? Verlauf(x) : x), s.Nach - s.Von);
}

TAblauf StreckenWachsen(TAnimator &anim, const TWachsendeStrecken &s, bool animiert)
{
    TCanvas &c = *anim.Canvas;
    int bis = 0; // sub-steps whose pieces are drawn
    TAnimation a;
    a.Schritte = s.Schritte;
    a.Warten = s.Warten;
    a.Verlauf = s.Verlauf;
    a.AbbruchTesten = s.AbbruchTesten;
    a.Zeichnen = [&](const TTeilschritt &t) {
        stift(c, s.Farbe, s.Breite);
        for (size_t k = 0; k < s.Strecken.size(); ++k) {
            c.MoveTo(s.EndeBei(k, bis, t.N));
            for (int i = bis; i < t.I; ++i)
                c.LineTo(s.EndeBei(k, i + 1, t.N));
        }
        // The next sub-step continues each segment from the end it reached here.
        bis = t.I;
    };
    return anim.Abspielen(a, animiert);
}
