// The figure of a triangle with the squares on its three sides, drawn outward, in whole pixels.
//
// Every window that shows this figure takes its points from here, under one set of names:
//
//   A, B, C   the triangle; in a right triangle C is the vertex of the right angle, so that
//             c = AB is the hypotenuse, b = AC and a = BC the legs
//   C1, C2    the square on c:  A, B, C1, C2  (C1 next to B, C2 next to A)
//   B1, B2    the square on b:  A, C, B2, B1  (B1 next to A, B2 next to C)
//   A1, A2    the square on a:  B, C, A2, A1  (A1 next to B, A2 next to C)
//   H         the foot of the altitude from C on AB
//   H2        where the altitude, carried on through AB, meets the far side C1-C2 of the square on c
//
// Each square lies on the side of its edge away from the third vertex. Its corners are the
// edge's end points shifted by the edge turned by a quarter turn, so with whole-pixel corners
// of the triangle every square is exact.
//
// Two placements occur:
//   AufHypotenuse  c = AB horizontal, A left, C above AB at (A.x + q, A.y - h), the square on c
//                  below AB; from the window's rounded c, q and h (p = c - q). For a right
//                  triangle h is the altitude; with any other height the triangle is still the one
//                  with its apex above the point at q, and the squares are still squares.
//   AnKatheten     the legs along the axes, anchored at the right angle C: A = C + (richtungCA b, 0),
//                  B = C + (0, richtungCB a), each direction +1 or -1 (on the screen: CA to the
//                  right or left, CB down or up).
#pragma once

#include <QPoint>
#include <tuple>
#include <vector>

struct TDreieckLaengen;

struct TDreiQuadrate {
    QPoint A, B, C;
    QPoint C1, C2, B1, B2, A1, A2;
    QPoint H, H2;

    // The triangle A, B, C with its squares; H is the foot of the altitude rounded to whole pixels.
    static TDreiQuadrate AusEcken(QPoint A, QPoint B, QPoint C);
    static TDreiQuadrate AufHypotenuse(QPoint A, int c, int q, int h);
    static TDreiQuadrate AufHypotenuse(QPoint A, const TDreieckLaengen &l);
    static TDreiQuadrate AnKatheten(QPoint C, int a, int b, int richtungCA, int richtungCB);
    static TDreiQuadrate AnKatheten(QPoint C, const TDreieckLaengen &l, int richtungCA, int richtungCB);

    // The squares' corners in the order of the names above.
    std::vector<QPoint> QuadratC() const { return {A, B, C1, C2}; }
    std::vector<QPoint> QuadratB() const { return {A, C, B2, B1}; }
    std::vector<QPoint> QuadratA() const { return {B, C, A2, A1}; }

    // The nine corners A, B, C, C1, C2, B1, B2, A1, A2, for a window that keeps them under these
    // names: std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    std::tuple<QPoint, QPoint, QPoint, QPoint, QPoint, QPoint, QPoint, QPoint, QPoint> Ecken() const
    {
        return {A, B, C, C1, C2, B1, B2, A1, A2};
    }

    // The whole figure shifted by v.
    TDreiQuadrate Verschoben(QPoint v) const;
};
