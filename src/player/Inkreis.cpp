#include "player/Inkreis.h"

#include "platform/Canvas.h"

int Inkreisradius(int a, int b, int c)
{
    const int umfang = a + b + c;
    return umfang > 0 ? Runden(double(a) * b / umfang) : 0;
}

TInkreis InkreisUm(QPoint I, int r, int a, int b, int c)
{
    TInkreis k;
    k.I = I;
    k.r = r;
    if (c <= 0) {
        k.Ta = k.Tb = k.Tc = I;
        return k;
    }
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
    c.Brush.Stil = TPinselStil::Solid;
}
