/*
 * Builds the triangle-with-squares figure from three whole-pixel corners. For each edge, an offset
 * is found by turning the edge a quarter turn and pointing it away from the third vertex; adding
 * it to the edge's two ends gives the square's far corners. The altitude foot is C's projection on
 * AB, rounded. The other constructors only place A, B and C and pass them on, and Verschoben adds
 * one vector to all eleven points.
 */
#include "player/DreiQuadrate.h"

#include "base/UnitPythDaten.h"
#include "player/DreieckMasse.h"

namespace {

// The edge P -> Q turned by a quarter turn towards the side away from R.
QPoint NachAussen(QPoint P, QPoint Q, QPoint R)
{
    const QPoint d = Q - P;
    const QPoint n(d.y(), -d.x());
    const QPoint r = R - P;
    // n is d turned a quarter turn; a positive dot product with R - P means n points toward R, so
    // it is negated. Example: P (0,0), Q (4,0), R (1,-3) give n (0,-4), dot 12, result (0,4). If R
    // lies on the edge's line, the dot is 0 and n is kept.
    return (n.x() * r.x() + n.y() * r.y() > 0) ? -n : n;
}

} // namespace

TDreiQuadrate TDreiQuadrate::AusEcken(QPoint A, QPoint B, QPoint C)
{
    TDreiQuadrate f;
    f.A = A;
    f.B = B;
    f.C = C;
    const QPoint nc = NachAussen(A, B, C), nb = NachAussen(A, C, B), na = NachAussen(B, C, A);
    f.C1 = B + nc;
    f.C2 = A + nc;
    f.B1 = A + nb;
    f.B2 = C + nb;
    f.A1 = B + na;
    f.A2 = C + na;
    const QPoint ab = B - A, ac = C - A;
    const double l2 = double(ab.x()) * ab.x() + double(ab.y()) * ab.y();
    // t is C's projection parameter along AB; when A equals B, l2 is 0 and H falls on A instead of
    // dividing by zero.
    const double t = l2 > 0 ? (double(ac.x()) * ab.x() + double(ac.y()) * ab.y()) / l2 : 0.0;
    f.H = A + QPoint(Runden(t * ab.x()), Runden(t * ab.y()));
    // H moved by the outward offset of the square on c lands on its far side C1-C2.
    f.H2 = f.H + nc;
    return f;
}

TDreiQuadrate TDreiQuadrate::AufHypotenuse(QPoint A, int c, int q, int h)
{
    return AusEcken(A, A + QPoint(c, 0), A + QPoint(q, -h));
}

TDreiQuadrate TDreiQuadrate::AufHypotenuse(QPoint A, const TDreieckLaengen &l)
{
    return AufHypotenuse(A, l.SeiteC, l.AbschnittQ, l.HoeheH);
}

TDreiQuadrate TDreiQuadrate::AnKatheten(QPoint C, int a, int b, int richtungCA, int richtungCB)
{
    return AusEcken(C + QPoint(richtungCA * b, 0), C + QPoint(0, richtungCB * a), C);
}

TDreiQuadrate TDreiQuadrate::AnKatheten(QPoint C, const TDreieckLaengen &l, int richtungCA, int richtungCB)
{
    return AnKatheten(C, l.SeiteA, l.SeiteB, richtungCA, richtungCB);
}

TDreiQuadrate TDreiQuadrate::Verschoben(QPoint v) const
{
    TDreiQuadrate f = *this;
    for (QPoint *P : {&f.A, &f.B, &f.C, &f.C1, &f.C2, &f.B1, &f.B2, &f.A1, &f.A2, &f.H, &f.H2})
        *P += v;
    return f;
}
