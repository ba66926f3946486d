// The inscribed circle of a right triangle: its centre I, its radius r and the points where it
// touches the three sides (Ta on a, Tb on b, Tc on the hypotenuse c), the circle itself, and the
// figure drawn on it: radii, corner lines, right-angle marks at the touch points and the tangent
// sections.
// The incircle proofs lay the triangle with its hypotenuse AB horizontal and the right angle C
// above it; the radii to the touch points cut it into two pairs of congruent right triangles
// and a square of side r at C.
#pragma once

#include "base/UnitPythDaten.h"
#include "player/Zeichnen.h"

#include <QPoint>
#include <vector>

class TCanvas;

struct TInkreis {
    QPoint I;           // the centre
    int r = 0;          // the radius
    QPoint Ta, Tb, Tc;  // the touch points on BC (side a), AC (side b) and AB (side c)

    // The five pieces into which the radii and the lines from A and B to I cut the triangle
    // A, B, C: at A the triangles A I Tc and A I Tb (legs b - r and r), at B the triangles
    // B I Tc and B I Ta (legs a - r and r), at C the square Tb I Ta C.
    std::vector<QPoint> StueckATc(QPoint A) const { return {A, I, Tc}; }
    std::vector<QPoint> StueckATb(QPoint A) const { return {A, I, Tb}; }
    std::vector<QPoint> StueckBTc(QPoint B) const { return {B, I, Tc}; }
    std::vector<QPoint> StueckBTa(QPoint B) const { return {B, I, Ta}; }
    std::vector<QPoint> Quadrat(QPoint C) const { return {Tb, I, Ta, C}; }
};

// The radius of the incircle of a right triangle with legs a, b and hypotenuse c (pixels):
// r = a b / (a + b + c), rounded. (It is also (a + b - c) / 2.)
int Inkreisradius(int a, int b, int c);

// The touch points about a given centre I of radius r, for the hypotenuse horizontal below the
// right angle: Ta = I + (r b / c, -r a / c), Tb = I + (-r a / c, -r b / c) (each rounded on its
// own), Tc = I + (0, r), straight below I on the hypotenuse.
TInkreis InkreisUm(QPoint I, int r, int a, int b, int c);

// The incircle of the right triangle whose hypotenuse runs from A to the right with the right
// angle above it: r as Inkreisradius, I = A + (b - r, -r), which lies r above the hypotenuse
// and b - r (the tangent length from A) to the right of A.
TInkreis InkreisRechtwinklig(QPoint A, int a, int b, int c);

// The circle about I with radius r, outline only (brush clear), in the pen colour and width.
void ZeichneInkreis(TCanvas &c, QPoint I, int r, TColor farbe = clSchwarz, int breite = 2);
inline void ZeichneInkreis(TCanvas &c, const TInkreis &k, TColor farbe = clSchwarz, int breite = 2)
{
    ZeichneInkreis(c, k.I, k.r, farbe, breite);
}

// The figure of the incircle proofs on the triangle A B C (right angle at C) with its incircle k.
// The labels are the drawer's (font, weight and gaps of its set; groesse > 0 overrides the
// size); erased (sichtbar false) they are written again in the background colour.

// The radii I-Ta, I-Tb, I-Tc in the pen (colour, width), each labelled "r" in the colour beside
// its middle (codes ObenRechts, ObenLinks and Links). With sichtbar false only the labels are erased.
void InkreisRadien(TZeichner &Z, const TInkreis &k, TColor farbe, int breite, bool sichtbar = true, int groesse = 0);

// The lines from the centre to the corners, I-A, I-B, I-C (FarbeBeschriftung, pen 3 by default).
void InkreisEcklinien(TZeichner &Z, const TInkreis &k, QPoint A, QPoint B, QPoint C, TColor farbe = -1,
                      int breite = 3);

// The right-angle marks at the touch points, between the side and the radius: at Ta between C
// and I, at Tb between A and I, at Tc between I and A, each in its colour, of the radius, with
// the drawer's pen width and mark character; the dot in punktGroesse points (0: the radius).
void InkreisBeruehrWinkel(TZeichner &Z, const TInkreis &k, QPoint A, QPoint C, int radius, TColor farbeTa,
                          TColor farbeTb, TColor farbeTc, int punktGroesse = 0);

// The tangent sections: "b-r" at A-Tb and A-Tc, "a-r" at B-Ta and B-Tc, "r" at C-Tb and C-Ta, with
// the codes ObenLinks on AC, ObenRechts on BC and Unten on AB.
void InkreisAbschnitte(TZeichner &Z, const TInkreis &k, QPoint A, QPoint B, QPoint C, TColor farbe,
                       bool sichtbar = true, int groesse = 0);
