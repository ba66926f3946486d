/*
 * Draws angle marks, point names, segment labels, triangle outlines and centroid labels straight
 * onto a canvas, each in one call that first sets pen, brush and font. Erasing means drawing the
 * same thing again with sichtbar false: colours become the background colour, and labels can get a
 * background box. So an erase call must use the same text, size and placement code as the drawing
 * call, or pixels stay behind. TWinkelStil and TPunktStil supply per-window sizes and gaps;
 * segment labels read them from the TZeichner's set instead.
 */
#include "player/Winkel.h"

#include "platform/Canvas.h"

#include <cmath>

int TWinkelStil::GroesseFuer(const QString &buchstabe, int radius) const
{
    // A set style function overrides the built-in sizes completely, for every letter including the
    // bullet.
    if (Groesse)
        return Groesse(buchstabe, radius);
    return buchstabe == WinkelZeichen::Punkt ? SchriftNormal - 4 : SchriftNormal;
}

TColor TWinkelStil::FuellungFuer(const QString &buchstabe) const
{
    if (Fuellung)
        return Fuellung(buchstabe);
    if (buchstabe == WinkelZeichen::Alpha)
        return clCyan;
    if (buchstabe == WinkelZeichen::Beta)
        return clLimette;
    return clSilber;
}

int WinkelRadius(const QString &buchstabe)
{
    if (buchstabe == WinkelZeichen::Alpha)
        return RadiusAlpha;
    if (buchstabe == WinkelZeichen::Beta)
        return RadiusBeta;
    return RadiusGamma;
}

QPoint PunktAufWinkelhalbierender(QPoint P, QPoint S, QPoint R, double abstand)
{
    // Lifting w2 by 2π keeps the bisector inside the angle across the ±π seam. Example: w1 = 350°
    // and w2 = 10° become 350° and 370°, so m = 360° (along the seam) instead of 180° (the
    // opposite side).
    double w1 = Winkel(S, P), w2 = Winkel(S, R);
    if (w2 < w1)
        w2 += 2 * M_PI;
    const double m = (w1 + w2) / 2;
    // The sine is subtracted because screen y grows downward while the angles are measured with y
    // up.
    return QPoint(S.x() + Runden(std::cos(m) * abstand), S.y() - Runden(std::sin(m) * abstand));
}

void ZeichneWinkel(TCanvas &c, QPoint P, QPoint S, QPoint R, bool sichtbar, TColor farbe, const QString &buchstabe,
                   int radius, const TWinkelStil &stil)
{
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    // With sichtbar false, pen, sector fill and letter all take the background colour, so the same
    // call erases what it drew.
    const TColor f = sichtbar ? farbe : hintergrund;
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Modus = TStiftModus::Kopie;
    c.Pen.Farbe = f;
    c.Pen.Breite = stil.Stift;
    // The bounding box of the circle of the given radius about S; Pie and Arc take their start and
    // end directions from P and R.
    const int x1 = S.x() - radius, y1 = S.y() - radius, x2 = S.x() + radius, y2 = S.y() + radius;
    if (stil.Gefuellt) {
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = sichtbar ? stil.FuellungFuer(buchstabe) : hintergrund;
        c.Pie(x1, y1, x2, y2, P.x(), P.y(), R.x(), R.y());
    } else {
        c.Arc(x1, y1, x2, y2, P.x(), P.y(), R.x(), R.y());
    }

    if (!buchstabe.isEmpty()) {
        const QPoint D = PunktAufWinkelhalbierender(P, S, R, stil.Anteil * radius);
        // Only the font name and bold flag are saved; size and colour stay as set here.
        const QString altName = c.Font.Name;
        const bool altFett = c.Font.Fett;
        c.Font.Name = QStringLiteral("Symbol");
        c.Font.Groesse = stil.GroesseFuer(buchstabe, radius);
        c.Font.Fett = stil.Fett;
        c.Font.Farbe = f;
        // An erased letter is written on a solid background box when the style asks for it; a
        // visible one is always transparent.
        const bool kasten = !sichtbar && stil.LoeschKasten;
        c.Brush.Stil = kasten ? TPinselStil::Solid : TPinselStil::Leer;
        c.Brush.Farbe = hintergrund;
        const QSize s = c.TextExtent(buchstabe);
        // The letter's extent is centred on D, then moved by the style's extra shift.
        c.TextOut(D.x() - s.width() / 2 + stil.Versatz.x(), D.y() - s.height() / 2 + stil.Versatz.y(), buchstabe);
        c.Font.Name = altName;
        c.Font.Fett = altFett;
    }
    // Whatever name was restored, the canvas leaves with Comic Sans MS and a solid brush.
    c.Font.Name = QStringLiteral("Comic Sans MS");
    c.Brush.Stil = TPinselStil::Solid;
}

TPunktStil TPunktStil::MitLuecke2()
{
    TPunktStil s;
    s.Luecke[Lage::Links] = QPoint(2, 0);
    s.Luecke[Lage::Rechts] = QPoint(2, 0);
    return s;
}

bool PunktLage(QPoint P, QSize s, TLage lage, const TPunktStil &stil, QPoint &o)
{
    const int hw = s.width() / 2, hh = s.height() / 2;
    const int W = stil.VolleAusdehnung ? s.width() : 2 * hw;
    const int H = stil.VolleAusdehnung ? s.height() : 2 * hh;
    // Nichts and any code past Mitte draw nothing; o is then left as it was.
    if (lage > Lage::Mitte || lage == Lage::Nichts)
        return false;
    // Only the component of the gap that points away from P is used: x for left and right, y for
    // above and below, both for the corners.
    const QPoint g = stil.Luecke[lage];
    switch (lage) {
    // W is twice the rounded-down half width unless VolleAusdehnung is set. Example: width 7 and
    // gap 1 at P.x = 100 give o.x = 100 − 6 − 1 = 93, or 92 with the full width.
    case Lage::Links: o = QPoint(P.x() - W - g.x(), P.y() - hh); break;
    case Lage::Rechts: o = QPoint(P.x() + g.x(), P.y() - hh); break;
    case Lage::Oben: o = QPoint(P.x() - hw, P.y() - H - g.y()); break;
    case Lage::Unten: o = QPoint(P.x() - hw, P.y() + g.y()); break;
    case Lage::ObenLinks: o = QPoint(P.x() - W - g.x(), P.y() - H - g.y()); break;
    case Lage::UntenRechts: o = QPoint(P.x() + g.x(), P.y() + g.y()); break;
    case Lage::UntenLinks: o = QPoint(P.x() - W - g.x(), P.y() + g.y()); break;
    case Lage::ObenRechts: o = QPoint(P.x() + g.x(), P.y() - H - g.y()); break;
    default: o = QPoint(P.x() - hw, P.y() - hh); break; // Lage::Mitte
    }
    return true;
}

void SchreibePunkt(TCanvas &c, QPoint P, QString text, TLage lage, TColor farbe, bool sichtbar, const TPunktStil &stil,
                   int groesse)
{
    // Text is taken by value, so cutting it to MaxLaenge changes only what is written here.
    if (stil.MaxLaenge > 0 && text.size() > stil.MaxLaenge)
        text.truncate(stil.MaxLaenge);
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    c.Font.Name = QStringLiteral("Comic Sans MS");
    // Size order: an explicit groesse > 0, then the style's size, then SchriftNormal.
    c.Font.Groesse = groesse > 0 ? groesse : (stil.Groesse > 0 ? stil.Groesse : SchriftNormal);
    const bool altFett = c.Font.Fett;
    c.Font.Fett = stil.Fett;
    c.Font.Farbe = sichtbar ? farbe : hintergrund;
    c.Brush.Stil = !sichtbar && stil.LoeschKasten ? TPinselStil::Solid : TPinselStil::Leer;
    c.Brush.Farbe = hintergrund;
    QPoint o;
    if (PunktLage(P, c.TextExtent(text), lage, stil, o))
        c.TextOut(o.x(), o.y(), text);
    c.Font.Fett = altFett;
    c.Brush.Stil = TPinselStil::Solid;
}

void SchreibeBei(TZeichner &Z, QPoint P, QPoint Q, const QString &text, TColor farbe, TLage lage, bool sichtbar,
                 int groesse)
{
    // A visible label is drawn by the drawing set itself. The erase branch below repeats its
    // truncation, size, bold flag, midpoint and LagePunkt placement, so it covers the same pixels.
    if (sichtbar) {
        Z.SchreibeBei(P, Q, text, farbe, lage, groesse);
        return;
    }
    QString t = text;
    if (Z.Satz.BeiLaenge > 0 && t.size() > Z.Satz.BeiLaenge)
        t.truncate(Z.Satz.BeiLaenge);
    TCanvas &c = Z.C;
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    c.Font.Name = QStringLiteral("Comic Sans MS");
    c.Font.Groesse = groesse > 0 ? groesse : (Z.Satz.BeiSchrift > 0 ? Z.Satz.BeiSchrift : SchriftNormal);
    c.Font.Fett = Z.Satz.BeiFett;
    c.Font.Farbe = hintergrund;
    // Unlike the visible label, the erased one always gets a solid background box.
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = hintergrund;
    // The anchor is the integer midpoint of P and Q, computed as in TZeichner::SchreibeBei.
    const QPoint M((P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2);
    const QSize s = c.TextExtent(t);
    QPoint o;
    if (Z.LagePunkt(M, s.width(), s.height(), lage, o))
        c.TextOut(o.x(), o.y(), t);
}

void Umriss(TCanvas &c, QPoint P1, QPoint P2, QPoint P3, TColor farbe, int breite)
{
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Modus = TStiftModus::Kopie;
    c.Pen.Breite = breite;
    c.Pen.Farbe = farbe;
    c.MoveTo(P1);
    c.LineTo(P2);
    c.LineTo(P3);
    // The last LineTo back to P1 closes the outline.
    c.LineTo(P1);
}

QPoint Schwerpunkt(QPoint P1, QPoint P2, QPoint P3)
{
    // Integer division truncates toward zero. Example: x-coordinates 0, 4 and 6 give 10 / 3 = 3.
    return QPoint((P1.x() + P2.x() + P3.x()) / 3, (P1.y() + P2.y() + P3.y()) / 3);
}

void SchreibeImSchwerpunkt(TCanvas &c, QPoint P1, QPoint P2, QPoint P3, const QString &text, int groesse, bool fett,
                           TColor farbe, QPoint versatz, bool sichtbar)
{
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    c.Font.Name = QStringLiteral("Comic Sans MS");
    c.Font.Groesse = groesse;
    const bool altFett = c.Font.Fett;
    c.Font.Fett = fett;
    c.Font.Farbe = sichtbar ? farbe : hintergrund;
    // The text is transparent even when erased, so it is wiped only as far as its own glyphs
    // reach.
    c.Brush.Stil = TPinselStil::Leer;
    const QPoint m = Schwerpunkt(P1, P2, P3) + versatz;
    const QSize s = c.TextExtent(text);
    c.TextOut(m.x() - s.width() / 2, m.y() - s.height() / 2, text);
    c.Font.Fett = altFett;
    c.Brush.Stil = TPinselStil::Solid;
}
