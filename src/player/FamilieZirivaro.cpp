/*
 * Computes the Zirivaro figure's points from the triangle lengths and wraps the drawing and
 * animation steps the windows share. The labelling routines and the inner-label table read the
 * points that FigurSetzen sets. ZirivaroVerschieben moves a square through TAnimator::Bewegen with
 * its own draw callback. ZirivaroEinblenden fades a triangle through TAnimator::Einblenden with
 * setter callbacks, and ZirivaroEndfuellung repeats that fade's step arithmetic to get the fill it
 * ends with.
 */
#include "player/FamilieZirivaro.h"

#include "platform/Canvas.h"
#include "player/Winkel.h"

const QString ZirivaroHalbAB = QStringLiteral("½·a·b");

void TZirivaroFigur::FigurSetzen(const TDreieckLaengen &l, int x0, int y0, int abstand)
{
    const int c = l.SeiteC, h = l.HoeheH, p = l.AbschnittP, q = l.AbschnittQ;
    // y grows downward, so the square rises from Q1 at (x0, y0) to Q4 at y0 - c.
    Q1 = QPoint(x0, y0);
    Q2 = QPoint(x0 + c, y0);
    Q3 = QPoint(x0 + c, y0 - c);
    Q4 = QPoint(x0, y0 - c);
    // T is q along Q4Q3 and h above it. For c 5, h 2, q 3 and Q1 (0,0): Q4 is (0,-5), Q3 (5,-5)
    // and T (3,-7).
    T = QPoint(x0 + q, y0 - c - h);
    // With p + q = c, U3, U2 and U1 are each the previous apex turned a quarter turn about the
    // square's centre, starting from T, so the outer triangles are congruent.
    U1 = QPoint(x0 - h, y0 - c + p);
    U2 = QPoint(x0 + p, y0 + h);
    U3 = QPoint(x0 + c + h, y0 - p);
    U4 = QPoint(x0 + c - p, y0 - c - h);
    // The copy is a pure horizontal shift of the square, so R1..R4 keep Q1..Q4's order.
    const QPoint r(abstand, 0);
    R1 = Q1 + r;
    R2 = Q2 + r;
    R3 = Q3 + r;
    R4 = Q4 + r;
    // The inner apexes are measured from the copy's corners with the same h, p and q.
    I1 = QPoint(R1.x() + q, y0 - h);
    I2 = QPoint(R2.x() - h, y0 - q);
    I3 = QPoint(R4.x() + p, R4.y() + h);
    I4 = QPoint(R4.x() + h, R4.y() + q);
}

void ZirivaroStartdreieck(TZeichner &Z, QPoint Q3, QPoint Q4, QPoint T)
{
    const TColor beschr = FarbeBeschriftung;
    Z.C.Pen.Breite = 3;
    // Polygon takes its own width, but the canvas width is set to 3 first.
    Z.Polygon({Q4, Q3, T}, FarbeAus(FarbeDreieck), clSchwarz, 3);
    Z.ZeichneRechterWinkel(Q4, T, Q3, clSchwarz, Z.Satz.WinkelRadius);
    Z.SchreibeBei(Q3, Q4, QStringLiteral("c"), beschr, Lage::Unten);
    Z.SchreibeBei(Q3, T, QStringLiteral("a"), beschr, Lage::ObenRechts);
    Z.SchreibeBei(Q4, T, QStringLiteral("b"), beschr, Lage::ObenLinks);
}

void ZirivaroQuadratBeschriften(TZeichner &Z, const TZirivaroFigur &f)
{
    const QString c = QStringLiteral("c");
    Z.SchreibeBei(f.Q3, f.Q4, c, FarbeBeschriftung, Lage::Unten);
    Z.SchreibeBei(f.Q1, f.Q2, c, FarbeBeschriftung, Lage::Unten);
    Z.SchreibeBei(f.Q2, f.Q3, c, FarbeBeschriftung, Lage::Rechts);
    Z.SchreibeBei(f.Q4, f.Q1, c, FarbeBeschriftung, Lage::Links);
}

void ZirivaroKopieBeschriften(TZeichner &Z, const TZirivaroFigur &f)
{
    const QString c = QStringLiteral("c");
    Z.SchreibeBei(f.Q3, f.Q4, c, FarbeBeschriftung, Lage::Unten);
    Z.SchreibeBei(f.Q2, f.Q3, c, FarbeBeschriftung, Lage::Rechts);
    Z.SchreibeBei(f.R3, f.R4, c, FarbeBeschriftung, Lage::Oben);
    Z.SchreibeBei(f.R1, f.R2, c, FarbeBeschriftung, Lage::Unten);
    Z.SchreibeBei(f.R2, f.R3, c, FarbeBeschriftung, Lage::Rechts);
    Z.SchreibeBei(f.R4, f.R1, c, FarbeBeschriftung, Lage::Links);
}

void ZirivaroQuadrat(TZeichner &Z, QPoint a, QPoint b, QPoint c, QPoint d, TColor fuell, const QString &text,
                     int groesse, bool fett)
{
    // These write into the shared drawing set and are not restored, so the size and weight stay
    // for later ZeichneViereck calls.
    Z.Satz.ViereckSchrift = groesse;
    Z.Satz.ViereckFett = fett;
    Z.ZeichneViereck(a, b, c, d, 3, fuell, clSchwarz, text);
}

void ZirivaroFlaeche(TCanvas &c, QPoint p1, QPoint p2, QPoint p3, QPoint versatz, TColor farbe)
{
    // The true argument makes the label bold; versatz moves it off the centroid.
    SchreibeImSchwerpunkt(c, p1, p2, p3, ZirivaroHalbAB, SchriftNormal, true, farbe, versatz);
}

void ZirivaroEinblenden(TZeichner &Z, TAnimator &Anim, QPoint a, QPoint b, QPoint c, TFarbe von, bool animiert)
{
    // stift lives in this frame and both callbacks capture it by reference. The piece callback
    // draws with whatever pen colour the pen callback set last. The points are captured by copy.
    TColor stift = FarbeAus(von);
    const std::vector<QPoint> punkte = {a, b, c};
    std::vector<TEinblendStueck> st = {
        {[&stift](TColor f) { stift = f; }, von, FarbeDunkel},                            // the pen level first
        {[&Z, &stift, punkte](TColor f) { Z.Polygon(punkte, f, stift, 3); }, von, FarbeDreieck}, // then the piece
    };
    TEinblendOptionen o;
    o.Warten = Warten120;
    Anim.Einblenden(st, animiert, o);
}

TColor ZirivaroEndfuellung(TFarbe von)
{
    TFarbe schritt;
    // Recomputes the fade's step from von toward the triangle colour and takes level 32, the level
    // a fade of that step ends on.
    FarbeSchritt(von, FarbeDreieck, schritt);
    return FarbeStufe(von, schritt, 32);
}

void ZirivaroVerschieben(TZeichner &Z, TAnimator &Anim, const std::vector<QPoint> &quadrat, QPoint weg, int n,
                         bool animiert, const std::function<void(const std::vector<QPoint> &)> &kopie,
                         const std::function<void()> &fest)
{
    std::vector<TStueck> st(1);
    st[0].P = quadrat;
    st[0].Zeichnen = [&Z, &kopie](const TStueck &s, bool loeschen) {
        // Erasing fills and outlines the copy in the background colour at width 3, so the old
        // outline is covered too.
        if (loeschen) {
            const TColor hg = FarbeAus(FarbeHintergrund);
            Z.Polygon(s.P, hg, hg, 3);
        } else {
            // Drawing is left to kopie so the caller can add the copy's label.
            kopie(s.P);
        }
    };
    TBewegungsOptionen o;
    // fest is drawn after the copy in every sub-step, keeping the stationary square on top.
    o.Danach = fest;
    // Rounds g·ende and clips it to ende in its own direction, so an eased fraction above 1 never
    // carries the copy past its target. With ende 50 and g 1.03, 51.5 rounds to 52 and is clipped
    // to 50; with ende -50 the max gives -50.
    auto teil = [](int ende, double g) {
        const int d = Runden(g * ende);
        return ende >= 0 ? qMin(ende, d) : qMax(ende, d);
    };
    Anim.Bewegen(st, n, animiert, o, Warten40, [&](std::vector<TStueck> &s, double g) {
        const QPoint d(teil(weg.x(), g), teil(weg.y(), g));
        // Offsets are added to the original corners, not to the previous sub-step's, so rounding
        // does not build up.
        for (size_t k = 0; k < quadrat.size(); ++k)
            s[0].P[k] = quadrat[k] + d;
    });
}

std::vector<TZirivaroInnenLabel> ZirivaroInnenLabels(const TZirivaroFigur &f)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), ba = QStringLiteral("b-a");
    // Nr groups the labels by inner triangle 0..3. Triangles 1 and 2 add one "b-a" each, and
    // triangle 3, which closes the small square, adds two.
    return {
        {0, f.R1, f.I1, b, Lage::UntenRechts, false}, {0, f.R2, f.I1, a, Lage::UntenLinks, false},
        {1, f.R2, f.I2, b, Lage::ObenRechts, false},  {1, f.R3, f.I2, a, Lage::UntenRechts, false},
        {1, f.I1, f.I2, ba, Lage::UntenLinks, true},  {2, f.R3, f.I3, b, Lage::ObenLinks, false},
        {2, f.R4, f.I3, a, Lage::ObenRechts, false},  {2, f.I2, f.I3, ba, Lage::UntenRechts, true},
        {3, f.R4, f.I4, b, Lage::UntenLinks, false},  {3, f.R1, f.I4, a, Lage::ObenLinks, false},
        {3, f.I4, f.I1, ba, Lage::ObenLinks, true},   {3, f.I3, f.I4, ba, Lage::ObenRechts, true},
    };
}
