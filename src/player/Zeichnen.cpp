/*
 * Gives a TZeichner, which holds a canvas C and a drawing set Satz, its drawing operations. Each
 * one sets pen, brush and font on C and then draws. Segment labels run from SchreibeBei through
 * LagePunkt, which uses Satz's gaps per placement code. ZeichneDreieck draws the filled triangle
 * and picks label codes by Satz.Beschriftung (fixed, by vertex order, or outward normals via
 * AussenCode). It then labels the sides through SchreibeBei and can add the right-angle mark at
 * P3. Several methods leave the brush solid afterwards, and later calls rely on that state.
 */
#include "player/Zeichnen.h"

#include "platform/Canvas.h"

#include <cmath>

void TZeichner::MoveToP(QPoint p)
{
    C.MoveTo(p);
}

void TZeichner::LineToP(QPoint p)
{
    C.LineTo(p);
}

void TZeichner::Leeren(TColor farbe)
{
    C.Pen.Farbe = farbe;
    C.Brush.Farbe = farbe;
    C.Brush.Stil = TPinselStil::Solid;
    C.Pen.Breite = 1;
    // The pen is set to the fill colour and width 1, so the rectangle's outline does not show a
    // border.
    C.Rectangle(0, 0, C.Breite(), C.Hoehe());
}

void TZeichner::Polygon(const std::vector<QPoint> &punkte, TColor fuell, TColor stift, int breite)
{
    C.Pen.Stil = TStiftStil::Solid;
    C.Pen.Farbe = stift;
    C.Pen.Breite = breite;
    C.Brush.Stil = TPinselStil::Solid;
    C.Brush.Farbe = fuell;
    C.Polygon(punkte);
}

void TZeichner::Linie(QPoint p, QPoint q, TColor farbe, int breite)
{
    C.Pen.Stil = TStiftStil::Solid;
    C.Pen.Farbe = farbe;
    C.Pen.Breite = breite;
    C.MoveTo(p);
    C.LineTo(q);
}

bool TZeichner::LagePunkt(QPoint M, int w, int h, TLage lage, QPoint &o) const
{
    // Halves are rounded down, so odd extents lose a pixel. Example: Rechts with M = (50, 20) and
    // height 9 gives hh = 4 and o = (50 + gap, 16).
    const int hw = w / 2, hh = h / 2;
    const auto &g = Satz.Luecke;
    switch (lage) {
    case Lage::Links: o = QPoint(M.x() - 2 * hw - g[Lage::Links], M.y() - hh); return true;
    case Lage::Rechts: o = QPoint(M.x() + g[Lage::Rechts], M.y() - hh); return true;
    case Lage::Oben: o = QPoint(M.x() - hw, M.y() - 2 * hh - g[Lage::Oben]); return true;
    case Lage::Unten: o = QPoint(M.x() - hw, M.y() + g[Lage::Unten]); return true;
    // The diagonal codes apply their single gap value on both axes.
    case Lage::ObenLinks: o = QPoint(M.x() - 2 * hw - g[Lage::ObenLinks], M.y() - 2 * hh - g[Lage::ObenLinks]); return true;
    case Lage::UntenRechts: o = QPoint(M.x() + g[Lage::UntenRechts], M.y() + g[Lage::UntenRechts]); return true;
    case Lage::UntenLinks: o = QPoint(M.x() - 2 * hw - g[Lage::UntenLinks], M.y() + g[Lage::UntenLinks]); return true;
    case Lage::ObenRechts: o = QPoint(M.x() + g[Lage::ObenRechts], M.y() - 2 * hh - g[Lage::ObenRechts]); return true;
    case Lage::Mitte: o = QPoint(M.x() - hw, M.y() - hh); return true;
    // Any other code returns false and leaves o untouched, so the caller writes nothing.
    default: return false;
    }
}

void TZeichner::SchreibeBei(QPoint P, QPoint Q, QString text, TColor farbe, TLage lage, int groesse)
{
    if (Satz.BeiLaenge > 0 && text.size() > Satz.BeiLaenge)
        text.truncate(Satz.BeiLaenge);
    // A transparent brush writes the label without a box; the brush is made solid again at the
    // end.
    C.Brush.Stil = TPinselStil::Leer;
    C.Font.Groesse = groesse > 0 ? groesse : (Satz.BeiSchrift > 0 ? Satz.BeiSchrift : SchriftNormal);
    C.Font.Fett = Satz.BeiFett;
    C.Font.Farbe = farbe;
    const QPoint M((P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2);
    const QSize s = C.TextExtent(text);
    QPoint o;
    if (LagePunkt(M, s.width(), s.height(), lage, o))
        C.TextOut(o.x(), o.y(), text);
    C.Brush.Stil = TPinselStil::Solid;
}

TLage TZeichner::AussenCode(QPoint P, QPoint Q, QPoint innen)
{
    // Outward normal of the edge, then the nearest of the eight directions.
    const double mx = (P.x() + Q.x()) / 2.0, my = (P.y() + Q.y()) / 2.0;
    // (−dy, dx) is perpendicular to P→Q. It is flipped when it points toward the inside point, so
    // it ends up pointing away from the figure.
    double nx = -(Q.y() - P.y()), ny = Q.x() - P.x();
    if (nx * (innen.x() - mx) + ny * (innen.y() - my) > 0) {
        nx = -nx;
        ny = -ny;
    }
    const double w = std::atan2(-ny, nx); // y up
    // lround gives −4..4; & 7 maps −1..−4 onto 7..4. Example: P = (0,0), Q = (10,0), innen =
    // (5,10): the normal flips to (0,−10), so w = π/2, sector 2, and the code is Oben.
    const int sektor = int(std::lround(w / (M_PI / 4))) & 7; // 0 right, 2 up, 4 left, 6 down
    static const TLage codes[8] = {Lage::Rechts, Lage::ObenRechts, Lage::Oben,       Lage::ObenLinks,
                                   Lage::Links,  Lage::UntenLinks, Lage::Unten, Lage::UntenRechts};
    return codes[sektor];
}

void TZeichner::ZeichneDreieck(QPoint P1, QPoint P2, QPoint P3, int stiftbreite, TColor beschriftung, TColor fuell,
                               TColor stift, const QString &t12, const QString &t13, const QString &t23)
{
    // A positive Satz.DreieckStift overrides the width the caller asks for.
    Polygon({P1, P2, P3}, fuell, stift, Satz.DreieckStift > 0 ? Satz.DreieckStift : stiftbreite);
    const int groesse = Satz.DreieckSchrift > 0 ? Satz.DreieckSchrift : SchriftNormal;
    C.Font.Groesse = groesse;
    C.Font.Fett = Satz.DreieckFett;
    // These defaults stand for any Beschriftung value the switch does not name.
    TLage c23 = Lage::ObenRechts, c13 = Lage::ObenLinks, c12 = Lage::Unten;
    switch (Satz.Beschriftung) {
    case TDreieckBeschriftung::NachEcken:
        // NachEcken chooses the side of each label from the vertices' x order and, for P1P2, from
        // whether P3 lies above P1.
        c23 = P1.x() < P3.x() ? Lage::ObenRechts : Lage::ObenLinks;
        c13 = P2.x() < P3.x() ? Lage::ObenRechts : Lage::ObenLinks;
        c12 = P3.y() < P1.y() ? Lage::Unten : Lage::Oben;
        break;
    case TDreieckBeschriftung::FesteCodes:
        c23 = Satz.Code23;
        c13 = Satz.Code13;
        c12 = Satz.Code12;
        break;
    case TDreieckBeschriftung::RechteHand:
        // For each side, the third vertex serves as the inside point, so every label goes outward.
        c23 = AussenCode(P3, P2, P1);
        c13 = AussenCode(P3, P1, P2);
        c12 = AussenCode(P1, P2, P3);
        break;
    }
    const int beiGroesse = groesse; // the triangle's own label size, whatever SchreibeBei's default
    const bool fett = Satz.BeiFett;
    // SchreibeBei reads its bold flag from Satz.BeiFett, so that flag is swapped for the
    // triangle's own and restored once all three labels are written.
    Satz.BeiFett = Satz.DreieckFett;
    if (!t23.isEmpty())
        SchreibeBei(P3, P2, t23, beschriftung, c23, beiGroesse);
    if (!t13.isEmpty())
        SchreibeBei(P3, P1, t13, beschriftung, c13, beiGroesse);
    if (!t12.isEmpty())
        SchreibeBei(P1, P2, t12, beschriftung, c12, beiGroesse);
    Satz.BeiFett = fett;
    if (Satz.WinkelImDreieck)
        ZeichneRechterWinkel(P1, P3, P2, Satz.WinkelFarbe, Satz.WinkelRadius);
}

void TZeichner::ZeichneViereck(QPoint P1, QPoint P2, QPoint P3, QPoint P4, int stiftbreite, TColor fuell, TColor stift,
                               const QString &text, TColor textFarbe)
{
    Polygon({P1, P2, P3, P4}, fuell, stift, stiftbreite);
    if (text.isEmpty())
        return;
    C.Font.Groesse = Satz.ViereckSchrift;
    C.Font.Fett = Satz.ViereckFett;
    // A negative textFarbe selects FarbeText.
    C.Font.Farbe = textFarbe >= 0 ? textFarbe : FarbeText;
    const QSize s = C.TextExtent(text);
    // The text is centred on the midpoint of the diagonal P1–P3.
    C.TextOut((P1.x() + P3.x()) / 2 - s.width() / 2, (P1.y() + P3.y()) / 2 - s.height() / 2, text);
}

void TZeichner::ZeichneRechterWinkel(QPoint P1, QPoint S, QPoint P2, TColor farbe, int radius)
{
    // A radius of zero or less falls back to the set's radius.
    if (radius <= 0)
        radius = Satz.WinkelRadius;
    C.Pen.Stil = TStiftStil::Solid;
    C.Pen.Farbe = farbe;
    C.Pen.Breite = Satz.WinkelStift;
    C.Arc(S.x() - radius, S.y() - radius, S.x() + radius, S.y() + radius, P1.x(), P1.y(), P2.x(), P2.y());
    double w1 = Winkel(S, P1), w2 = Winkel(S, P2);
    if (w2 < w1)
        w2 += 2 * M_PI;
    const double m = (w1 + w2) / 2;
    // The dot goes on the bisector at 0.7 of the radius, using the same seam lift as
    // PunktAufWinkelhalbierender.
    const QPoint D(S.x() + Runden(std::cos(m) * radius * 0.7), S.y() - Runden(std::sin(m) * radius * 0.7));
    C.Brush.Stil = TPinselStil::Leer;
    C.Font.Farbe = farbe;
    // Without WinkelPunktGroesse, the dot's point size equals the radius, for example 28 points at
    // radius 28.
    C.Font.Groesse = Satz.WinkelPunktGroesse > 0 ? Satz.WinkelPunktGroesse : radius;
    C.Font.Fett = true;
    // The extent comes from WinkelZeichenMass when it is set, but WinkelZeichen is what gets
    // drawn. This lets a character be centred by another character's size.
    const QSize s = C.TextExtent(Satz.WinkelZeichenMass.isEmpty() ? Satz.WinkelZeichen : Satz.WinkelZeichenMass);
    C.TextOut(D.x() + 1 - s.width() / 2, D.y() - 2 - s.height() / 2, Satz.WinkelZeichen);
    C.Brush.Stil = TPinselStil::Solid;
    C.Font.Fett = false;
}

void TZeichner::ZeichneHilfslinie(QPoint P, QPoint Q, TColor farbe)
{
    C.Pen.Stil = TStiftStil::StrichPunkt;
    C.Pen.Breite = 1;
    C.Pen.Farbe = farbe;
    C.Brush.Stil = TPinselStil::Leer;
    C.MoveTo(P);
    C.LineTo(Q);
    C.Pen.Stil = TStiftStil::Solid;
    C.Pen.Breite = 3;
    // Afterward the pen is left solid, width 3, colour 0.
    C.Pen.Farbe = 0;
    C.Brush.Stil = TPinselStil::Solid;
}

void TZeichner::ZeichneDreifachLinie(QPoint P, QPoint Q, TColor farbe, TStiftStil stil)
{
    C.Pen.Stil = stil;
    C.Pen.Breite = 1;
    C.Pen.Farbe = farbe;
    C.Brush.Stil = TPinselStil::Leer;
    // A mostly horizontal line is thickened by vertical one-pixel shifts and a steep one by
    // horizontal shifts. An exact diagonal counts as horizontal.
    const bool waagerecht = std::abs(Q.x() - P.x()) >= std::abs(Q.y() - P.y());
    for (int d = -1; d <= 1; ++d) {
        const QPoint v = waagerecht ? QPoint(0, d) : QPoint(d, 0);
        C.MoveTo(P + v);
        C.LineTo(Q + v);
    }
    // The pen keeps width 1 and the given colour; only style and brush are reset.
    C.Pen.Stil = TStiftStil::Solid;
    C.Brush.Stil = TPinselStil::Solid;
}

void TZeichner::ZeichneUmriss(QPoint P1, QPoint P2, QPoint P3, TColor farbe)
{
    C.Pen.Stil = TStiftStil::Solid;
    C.Pen.Breite = 5;
    C.Pen.Farbe = farbe;
    C.MoveTo(P1);
    C.LineTo(P2);
    C.LineTo(P3);
    C.LineTo(P1);
}

void ZeichneKlammer(TCanvas &c, int x, int w, int y, TColor farbe, int breite)
{
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Modus = TStiftModus::Kopie;
    c.Pen.Farbe = farbe;
    c.Pen.Breite = breite;
    // Two halves, mirrored about x. Example: x = 100, w = 30, y = 50 gives (70,46), (74,50),
    // (96,50), (100,54) and the mirror (130,46), (126,50), (104,50), (100,54): a bracket pointing
    // down to (x, y + 4).
    for (int s : {-1, 1})
        c.Polyline({QPoint(x - s * w, y - 4), QPoint(x - s * (w - 4), y), QPoint(x - s * 4, y), QPoint(x, y + 4)});
}

void TZeichner::ZeichneKlammer(int x, int w, int y, TColor farbe, int breite)
{
    ::ZeichneKlammer(C, x, w, y, farbe, breite);
}
