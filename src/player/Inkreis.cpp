/*
 * Computes the incircle of a right triangle in integer pixels and draws the circle and its proof
 * figure. InkreisRechtwinklig finds r and the centre from corner A, and InkreisUm derives the
 * three touch points. The other functions draw the circle, radii, corner lines, right-angle marks
 * and labels through the drawer; erasing rewrites the labels in the background colour.
 */
#include "player/Inkreis.h"

#include "platform/Canvas.h"
#include "player/Winkel.h"

int Inkreisradius(int a, int b, int c)
{
    const int umfang = a + b + c;
    // With legs 90 and 120 and hypotenuse 150, r = 10800 / 360 = 30. A perimeter of zero or less
    // gives 0 instead of a division.
    return umfang > 0 ? Runden(double(a) * b / umfang) : 0;
}

TInkreis InkreisUm(QPoint I, int r, int a, int b, int c)
{
    TInkreis k;
    k.I = I;
    k.r = r;
    // A hypotenuse of 0 or less puts every touch point on I.
    if (c <= 0) {
        k.Ta = k.Tb = k.Tc = I;
        return k;
    }
    // With r 30 and sides 90, 120 and 150, ra is 18 and rb is 24. That gives Ta = I + (24, -18),
    // Tb = I + (-18, -24) and Tc = I + (0, 30).
    const int ra = Runden(double(r) * a / c), rb = Runden(double(r) * b / c);
    k.Ta = I + QPoint(rb, -ra);
    k.Tb = I + QPoint(-ra, -rb);
    k.Tc = I + QPoint(0, r);
    return k;
}

TInkreis InkreisRechtwinklig(QPoint A, int a, int b, int c)
{
    const int r = Inkreisradius(a, b, c);
    return InkreisUm(A + QPoint(b - r, -r), r, a, b, c);
}

void ZeichneInkreis(TCanvas &c, QPoint I, int r, TColor farbe, int breite)
{
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Modus = TStiftModus::Kopie;
    c.Pen.Farbe = farbe;
    c.Pen.Breite = breite;
    c.Brush.Stil = TPinselStil::Leer;
    // The bounding box ends before its right and bottom edges: + 1 centres the circle on I.
    c.Ellipse(I.x() - r, I.y() - r, I.x() + r + 1, I.y() + r + 1);
    // The brush is set back to solid afterwards, not to whatever it was before.
    c.Brush.Stil = TPinselStil::Solid;
}

namespace {

// A label of the drawer, visible or erased.
void beschriften(TZeichner &Z, QPoint P, QPoint Q, const QString &text, TColor farbe, TLage lage, bool sichtbar,
                 int groesse)
{
    SchreibeBei(Z, P, Q, text, farbe, lage, sichtbar, groesse);
}

} // namespace

void InkreisRadien(TZeichner &Z, const TInkreis &k, TColor farbe, int breite, bool sichtbar, int groesse)
{
    const QString r = QStringLiteral("r");
    if (sichtbar) {
        Z.Linie(k.I, k.Ta, farbe, breite);
        Z.Linie(k.I, k.Tb, farbe, breite);
        Z.Linie(k.I, k.Tc, farbe, breite);
    }
    beschriften(Z, k.I, k.Ta, r, farbe, Lage::ObenRechts, sichtbar, groesse);
    beschriften(Z, k.I, k.Tb, r, farbe, Lage::ObenLinks, sichtbar, groesse);
    beschriften(Z, k.I, k.Tc, r, farbe, Lage::Links, sichtbar, groesse);
}

void InkreisEcklinien(TZeichner &Z, const TInkreis &k, QPoint A, QPoint B, QPoint C, TColor farbe, int breite)
{
    // A negative colour selects FarbeBeschriftung.
    const TColor f = farbe >= 0 ? farbe : FarbeBeschriftung;
    Z.Linie(k.I, A, f, breite);
    Z.Linie(k.I, B, f, breite);
    Z.Linie(k.I, C, f, breite);
}

void InkreisBeruehrWinkel(TZeichner &Z, const TInkreis &k, QPoint A, QPoint C, int radius, TColor farbeTa,
                          TColor farbeTb, TColor farbeTc, int punktGroesse)
{
    // The drawer's dot size is swapped for punktGroesse during the three marks and restored
    // afterwards, so later marks keep the set's value.
    const int punkt = Z.Satz.WinkelPunktGroesse;
    Z.Satz.WinkelPunktGroesse = punktGroesse;
    Z.ZeichneRechterWinkel(C, k.Ta, k.I, farbeTa, radius);
    Z.ZeichneRechterWinkel(A, k.Tb, k.I, farbeTb, radius);
    Z.ZeichneRechterWinkel(k.I, k.Tc, A, farbeTc, radius);
    Z.Satz.WinkelPunktGroesse = punkt;
}

void InkreisAbschnitte(TZeichner &Z, const TInkreis &k, QPoint A, QPoint B, QPoint C, TColor farbe, bool sichtbar,
                       int groesse)
{
    const QString br = QStringLiteral("b-r"), ar = QStringLiteral("a-r"), r = QStringLiteral("r");
    beschriften(Z, A, k.Tb, br, farbe, Lage::ObenLinks, sichtbar, groesse);
    beschriften(Z, A, k.Tc, br, farbe, Lage::Unten, sichtbar, groesse);
    beschriften(Z, B, k.Ta, ar, farbe, Lage::ObenRechts, sichtbar, groesse);
    beschriften(Z, B, k.Tc, ar, farbe, Lage::Unten, sichtbar, groesse);
    beschriften(Z, C, k.Tb, r, farbe, Lage::ObenLinks, sichtbar, groesse);
    beschriften(Z, C, k.Ta, r, farbe, Lage::ObenRechts, sichtbar, groesse);
}
