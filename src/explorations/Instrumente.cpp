/*
 * Draws the construction tools (ruler, pencil, compass, strips, screws, rope, spool) and
 * right-angle marks onto a TCanvas. Each shape goes through a TZug, which either paints it or only
 * measures the rectangle it would touch. Painted extents are added to Umfang, while each call
 * returns the extent of its own shape. Drawing with sichtbar false paints the same shape in the
 * background colour to erase it. TUnterlage copies a region of the canvas image and puts it back
 * later.
 */
#include "explorations/Instrumente.h"

#include "base/UnitPythDaten.h"

#include <QPainter>
#include <cmath>

using namespace Instrument;

QPoint Ganz(QPointF p)
{
    // Runden rounds halves to the even neighbour, so 2.5 becomes 2.
    return {Runden(p.x()), Runden(p.y())};
}

namespace {

// One pass over a shape: draws it on the canvas, or only collects the rectangle it touches.
struct TZug {
    TCanvas &C;
    // True: only the touched rectangle is collected, and nothing is painted or added to gesamt.
    bool messen;
    QRect umfang;
    QRect *gesamt = nullptr;
    ~TZug()
    {
        // Only a painting pass adds its extent to the shared total, so measuring leaves Umfang
        // unchanged.
        if (!messen && gesamt)
            *gesamt |= umfang;
    }

    void erweitern(QPointF p, double rand)
    {
        // A square around the rounded point with a half-side of ceil(rand) + 1. A 3-pixel pen
        // gives rand 1.5, r = 3 and a 7 x 7 square.
        const int r = int(std::ceil(rand)) + 1;
        const QPoint q = Ganz(p);
        umfang = umfang.united(QRect(q.x() - r, q.y() - r, 2 * r + 1, 2 * r + 1));
    }
    void linie(QPointF a, QPointF b, TColor farbe, int breite)
    {
        erweitern(a, breite / 2.0);
        erweitern(b, breite / 2.0);
        if (messen)
            return;
        C.Pen = TStift{farbe, breite};
        C.MoveTo(Ganz(a));
        C.LineTo(Ganz(b));
    }
    void zug(const std::vector<QPointF> &punkte, TColor farbe, int breite)
    {
        std::vector<QPoint> p;
        p.reserve(punkte.size());
        for (const QPointF &q : punkte) {
            erweitern(q, breite / 2.0);
            p.push_back(Ganz(q));
        }
        if (messen || p.empty())
            return;
        C.Pen = TStift{farbe, breite};
        // A single point becomes a one-pixel line, so it still shows.
        if (p.size() == 1) {
            C.MoveTo(p[0]);
            C.LineTo(p[0] + QPoint(1, 0));
            return;
        }
        C.Polyline(p);
    }
    void vieleck(const std::vector<QPointF> &punkte, TColor stift, TColor fuell, int breite)
    {
        std::vector<QPoint> p;
        for (const QPointF &q : punkte) {
            erweitern(q, breite / 2.0);
            p.push_back(Ganz(q));
        }
        if (messen)
            return;
        C.Pen = TStift{stift, breite};
        C.Brush = TPinsel{fuell, TPinselStil::Solid};
        C.Polygon(p);
    }
    void scheibe(QPointF m, double r, TColor stift, TColor fuell, int breite, bool gefuellt = true)
    {
        erweitern(m, r + breite / 2.0);
        if (messen)
            return;
        const QPoint q = Ganz(m);
        const int ri = Runden(r);
        C.Pen = TStift{stift, breite};
        C.Brush = TPinsel{fuell, gefuellt ? TPinselStil::Solid : TPinselStil::Leer};
        // The right and bottom edges are one past the radius, so the disc spans 2r + 1 pixels. The
        // brush style goes back to Solid afterwards, so later fills are not left hollow.
        C.Ellipse(q.x() - ri, q.y() - ri, q.x() + ri + 1, q.y() + ri + 1);
        C.Brush.Stil = TPinselStil::Solid;
    }
};

// Painting a shape again in this colour hides it.
TColor Grund()
{
    return FarbeAus(FarbeHintergrund);
}

// A point at distance d along the direction of angle w (mathematical sense, y up).
QPointF Richtung(QPointF p, double w, double d)
{
    return {p.x() + d * std::cos(w), p.y() - d * std::sin(w)};
}

} // namespace

// The body spans y + 5 to y + 35. The 21 ticks, Teilung apart from x, are drawn only when the
// ruler is visible; erasing repaints just the body.
QRect TInstrumente::Lineal(int x, int y, bool sichtbar, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    const TColor rand = sichtbar ? LinealStift : Grund();
    z.vieleck({QPointF(x, y + 5), QPointF(x + Linealbreite, y + 5), QPointF(x + Linealbreite, y + 35), QPointF(x, y + 35)},
              rand, sichtbar ? LinealFuell : Grund(), 3);
    if (sichtbar)
        for (int i = 0; i <= 20; ++i)
            z.linie(QPointF(x + i * Teilung, y + 7), QPointF(x + i * Teilung, y + 22), LinealStift, 2);
    return z.umfang;
}

QRect TInstrumente::Stift(int x, int y, bool sichtbar, double w, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    const QPointF spitze(x, y - 1);
    // Pencil coordinates: u along the axis from the point, v across it.
    auto at = [&](double u, double v) {
        // At w = 0 the pencil axis runs to the right from the tip; u moves along the axis and v
        // across it, and y is subtracted because screen y grows downward.
        return QPointF(spitze.x() + u * std::cos(w) + v * std::sin(w), spitze.y() - u * std::sin(w) + v * std::cos(w));
    };
    auto f = [&](TColor c) { return sichtbar ? c : Grund(); };
    // Body with two lines along it, the sharpened cone, the lead.
    z.vieleck({at(32, -8), at(150, -8), at(150, 8), at(32, 8)}, f(KoerperStift), f(KoerperFuell), 1);
    z.linie(at(34, -3), at(148, -3), f(clSchwarz), 1);
    z.linie(at(34, 3), at(148, 3), f(clSchwarz), 1);
    z.vieleck({at(0, 0), at(32, -8), at(32, 8)}, f(KegelStift), f(KegelFuell), 1);
    z.vieleck({at(0, 0), at(8, -2), at(8, 2)}, f(clSchwarz), f(clSchwarz), 2);
    return z.umfang;
}

int TInstrumente::SchenkelFuer(int r) const
{
    // Einheit is raised to at least 1 so the division cannot be by zero. With Einheit 40, r = 130
    // gives 130 / 40 = 3 and a leg of 80, while r = 100 gives 2 and falls to the default of 40.
    const int e = qMax(1, Einheit);
    switch (r / e) {
    case 1: return Runden(1.2 * e);
    case 3: return 2 * e;
    case 4: return 2 * e + e / 2;
    case 5: return 3 * e;
    default: return e;
    }
}

QPoint TInstrumente::ZirkelSpitze(QPoint P, int r, double w, int richtung)
{
    // richtung +1 or -1 mirrors the compass horizontally; y is subtracted because screen y grows
    // downward.
    return {P.x() + richtung * Runden(r * std::cos(w)), P.y() - Runden(r * std::sin(w))};
}

QPointF TInstrumente::ZirkelGelenk(QPoint P, int r, double w, int richtung, int schenkel)
{
    // On the perpendicular bisector of needle and drawing point, on the side the compass turns to,
    // away from the arc it has drawn.
    const QPoint D = ZirkelSpitze(P, r, w, richtung);
    const QPointF mitte((P.x() + D.x()) / 2.0, (P.y() + D.y()) / 2.0);
    // The leg is raised to at least r / 2 + 1 so the root stays real. With r = 100 and schenkel
    // 40: s = 51, h = sqrt(2601 - 2500), about 10.
    const double s = qMax(double(schenkel), r / 2.0 + 1);
    const double h = std::sqrt(s * s - (r / 2.0) * (r / 2.0));
    return {mitte.x() - richtung * h * std::sin(w), mitte.y() - h * std::cos(w)};
}

QRect TInstrumente::Zirkel(QPoint P, int r, bool sichtbar, double w, int richtung, int schenkel, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    auto f = [&](TColor c) { return sichtbar ? c : Grund(); };
    const QPoint D = ZirkelSpitze(P, r, w, richtung);
    const QPointF H = ZirkelGelenk(P, r, w, richtung, schenkel);
    auto zwischen = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
    // The tips thin (needle grey, lead black), the rest of each leg dark and light green.
    const QPointF n8 = zwischen(P, H, 0.08), d8 = zwischen(D, H, 0.08);
    z.linie(P, n8, f(Nadel), 3);
    z.linie(D, d8, f(clSchwarz), 3);
    // The wide dark stroke is drawn first and the narrower light one over it, leaving a dark
    // outline; swapping the order hides the light part.
    z.linie(n8, H, f(ZirkelDunkel), 9);
    z.linie(d8, H, f(ZirkelDunkel), 9);
    z.linie(n8, H, f(ZirkelHell), 7);
    z.linie(d8, H, f(ZirkelHell), 7);
    // The handle continues from the hinge away from the arc.
    const QPointF mitte((P.x() + D.x()) / 2.0, (P.y() + D.y()) / 2.0);
    const double l = std::hypot(H.x() - mitte.x(), H.y() - mitte.y());
    // The handle is 0.2 * schenkel long, continuing the line from the midpoint through the hinge.
    // If the hinge lies on the midpoint it points straight up.
    const QPointF griff = l > 0 ? H + (H - mitte) * (0.2 * schenkel / l) : H + QPointF(0, -0.2 * schenkel);
    z.linie(H, griff, f(ZirkelDunkel), 13);
    z.linie(H, griff, f(ZirkelHell), 11);
    z.scheibe(H, 15, f(ZirkelDunkel), f(ZirkelDunkel), 1);
    z.scheibe(H, 13, f(ZirkelHell), f(ZirkelHell), 1);
    return z.umfang;
}

TColor TInstrumente::StreifenFarbe(int n)
{
    // Every n other than 3 and 4 gets Streifen5.
    switch (n) {
    case 3: return Streifen3;
    case 4: return Streifen4;
    default: return Streifen5;
    }
}

QRect TInstrumente::ZeichneStreifen(QPointF P, QPointF Q, int n, bool sichtbar, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    // Erasing covers only the 21-pixel band; the dots, radius 5 with a 1-pixel pen, lie inside it.
    if (!sichtbar) {
        z.linie(P, Q, Grund(), 21);
        return z.umfang;
    }
    z.linie(P, Q, clSchwarz, 21);
    z.linie(P, Q, StreifenFarbe(n), 19);
    for (int k = 0; k <= n; ++k)
        z.scheibe(P + (Q - P) * (double(k) / qMax(1, n)), 5, clSchwarz, Grund(), 1);
    return z.umfang;
}

QRect TInstrumente::ZeichneSchraube(QPointF P, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    z.scheibe(P, 6, clSchwarz, Schraube, 1);
    return z.umfang;
}

QRect TInstrumente::ZeichneSeilzug(const std::vector<QPointF> &punkte, TColor farbe, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    z.zug(punkte, farbe, 5);
    return z.umfang;
}

QRect TInstrumente::ZeichneKnoten(QPointF P, TColor farbe, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    z.scheibe(P, 5, farbe, farbe, 1);
    return z.umfang;
}

QRect TInstrumente::ZeichneSpule(QPointF M, double winkel, double gewickelt, bool sichtbar, bool nurMessen)
{
    TZug z{C, nurMessen, {}, &Umfang};
    auto f = [&](TColor c) { return sichtbar ? c : Grund(); };
    const double e = Einheit;
    z.scheibe(M, e - 3, f(Spule), Grund(), 7, false);
    for (int k = 0; k < 2; ++k) {
        const double w = winkel + k * M_PI / 2;
        z.linie(Richtung(M, w, e - 3), Richtung(M, w + M_PI, e - 3), f(Spule), 5);
    }
    // One full turn or more draws a whole ring. Less draws an arc with a point every 2 degrees, at
    // least 2 segments, so half a turn gives 90 segments.
    if (gewickelt >= 2 * M_PI) {
        z.scheibe(M, e - 2.5, f(Seil), Grund(), 5, false);
    } else if (gewickelt > 0) {
        // From the bottom, where the rope leaves the spool, counter-clockwise.
        std::vector<QPointF> bogen;
        const int n = qMax(2, int(std::ceil(gewickelt / (M_PI / 90))));
        for (int i = 0; i <= n; ++i)
            bogen.push_back(Richtung(M, -M_PI / 2 + gewickelt * i / n, e - 2.5));
        z.zug(bogen, f(Seil), 5);
    }
    return z.umfang;
}

void TInstrumente::MarkiereXYW(int x, int y, bool schwarz, double grad, TColor farbe)
{
    const double w = grad * M_PI / 180;
    // A colour of 0 or more is used as given; a negative colour selects black or Hell from
    // schwarz.
    const TColor c = farbe >= 0 ? farbe : (schwarz ? clSchwarz : Hell);
    // A 24-pixel stroke centred on (x, y), lying across the direction of grad degrees; at 0
    // degrees it is vertical.
    Linie(QPointF(x - 12 * std::sin(w), y + 12 * std::cos(w)), QPointF(x + 12 * std::sin(w), y - 12 * std::cos(w)), c, 3);
}

void TInstrumente::Linie(QPointF P, QPointF Q, TColor farbe, int breite)
{
    // Always paints and adds to Umfang; there is no measuring pass.
    TZug z{C, false, {}, &Umfang};
    z.linie(P, Q, farbe, breite);
}

void TInstrumente::ZeichneRechtenWinkel(QPoint P, QPoint S, TColor farbe, int r, QPoint Q)
{
    C.Pen = TStift{farbe, 5};
    C.Brush.Stil = TPinselStil::Leer;
    C.Arc(S.x() - r, S.y() - r, S.x() + r, S.y() + r, P.x(), P.y(), Q.x(), Q.y());
    double wp = std::atan2(double(S.y() - P.y()), double(P.x() - S.x()));
    double wq = std::atan2(double(S.y() - Q.y()), double(Q.x() - S.x()));
    // wq is made at least wp so the sampling below walks counter-clockwise from P to Q.
    if (wq < wp)
        wq += 2 * M_PI;
    // The arc is sampled at 33 points, each with a 9 x 9 box, to estimate its extent for Umfang.
    for (int i = 0; i <= 32; ++i) {
        const QPoint q = Ganz(Richtung(S, wp + (wq - wp) * i / 32, r));
        Umfang |= QRect(q.x() - 4, q.y() - 4, 9, 9);
    }
    // The dot is centred at half the radius on the bisector of the arc. The font is changed for it
    // and then set back.
    const QPointF m = Richtung(S, (wp + wq) / 2, r / 2.0);
    C.Font.Name = QStringLiteral("Symbol");
    C.Font.Groesse = qMax(6, r / 2);
    C.Font.Fett = false;
    C.Font.Farbe = farbe;
    const QString punkt(QChar(0xB7));
    const QSize g = C.TextExtent(punkt);
    C.TextOut(Runden(m.x() - g.width() / 2.0), Runden(m.y() - g.height() / 2.0), punkt);
    Umfang |= QRect(QPoint(Runden(m.x() - g.width() / 2.0), Runden(m.y() - g.height() / 2.0)), g);
    C.Font.Name = QStringLiteral("Comic Sans MS");
    C.Brush.Stil = TPinselStil::Solid;
}

void TUnterlage::Merken(const QRect &r)
{
    // The canvas's image is Feinheit() times finer than the logical rectangle.
    bereich = r.intersected(QRect(0, 0, C.Breite(), C.Hoehe()));
    // The rectangle is first clipped to the canvas and then scaled into the finer image. With
    // Feinheit 2, the region (10, 10, 20 x 20) copies (20, 20, 40 x 40); an empty region stores
    // nothing.
    const int k = C.Feinheit();
    bild = bereich.isEmpty() ? QImage() : C.Bild().copy(QRect(bereich.topLeft() * k, bereich.size() * k));
}

void TUnterlage::Zuruecklegen()
{
    if (bild.isNull())
        return;
    {
        QPainter p(&C.Bild());
        // Source mode replaces the pixels, alpha included, instead of blending the saved image
        // over what is there now.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(bereich.topLeft() * C.Feinheit(), bild);
    }
    if (C.Geaendert)
        C.Geaendert(bereich);
    // Releasing the copy makes a second call do nothing until the next Merken.
    bild = QImage();
}

void TUnterlage::Vergessen()
{
    bild = QImage();
}
