// The routines of Zirivaro's proof with two squares that the windows drawn "as in" it share:
// the figure's points, the starting triangle, the labelled square, the area label "½·a·b" on a
// triangle's centroid, the fade of one triangle, the shift of a copy of the square past a
// stationary one, and the labels inside the copy with four triangles laid into it.
// The windows use the drawing set SatzZirivaro (player/ZeichenSaetze.h).
#pragma once

#include "player/Animation.h"
#include "player/DreieckMasse.h"
#include "player/Zeichnen.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class TCanvas;

// The square on c with the right triangle on its top side, the four triangles laid around it,
// its copy shifted right and the four triangles laid into the copy.
struct TZirivaroFigur {
    QPoint Q1, Q2, Q3, Q4; // the square on c: lower left, lower right, upper right, upper left
    QPoint T;              // the right angle of the starting triangle Q4, Q3, T (Q4T = b, Q3T = a)
    QPoint U1, U2, U3, U4; // the apexes of the triangles on Q4Q1, Q1Q2, Q2Q3 and Q3Q4, outside
    QPoint R1, R2, R3, R4; // the copy, Q1..Q4 shifted right by the distance of the copy
    QPoint I1, I2, I3, I4; // the apexes of the triangles on R1R2, R2R3, R3R4 and R4R1, inside:
                           // the corners of the small square of side b - a

    // The points for the triangle l with Q1 at (x0, y0) and the copy abstand to the right.
    void FigurSetzen(const TDreieckLaengen &l, int x0, int y0, int abstand);
};

// The starting triangle Q4, Q3, T in the triangle colour with a black pen of 3, its right-angle
// mark at T and the labels "c" below Q3Q4, "a" on Q3T and "b" on Q4T.
void ZirivaroStartdreieck(TZeichner &Z, QPoint Q3, QPoint Q4, QPoint T);

// The labels "c" of the square on c: below Q3Q4 and Q1Q2, right of Q2Q3, left of Q4Q1.
void ZirivaroQuadratBeschriften(TZeichner &Z, const TZirivaroFigur &f);
// After the copy has moved: "c" below Q3Q4 and right of Q2Q3 again (the copy's path crossed
// them), and on the copy's four sides.
void ZirivaroKopieBeschriften(TZeichner &Z, const TZirivaroFigur &f);

// A square with a black pen of 3 and an optional label of the given size and weight centred on
// its diagonal a-c (on a box of the fill).
void ZirivaroQuadrat(TZeichner &Z, QPoint a, QPoint b, QPoint c, QPoint d, TColor fuell, const QString &text,
                     int groesse, bool fett);

// The area label "½·a·b" (SchriftNormal, bold, transparent) centred on the triangle's centroid
// shifted by versatz.
void ZirivaroFlaeche(TCanvas &c, QPoint p1, QPoint p2, QPoint p3, QPoint versatz = {}, TColor farbe = FarbeText);
extern const QString ZirivaroHalbAB; // "½·a·b"

// Fade of one triangle: its fill from von to the triangle colour and its pen from von to dark
// grey at the same time, the standard fade row, 120 - 30·tempo ms per sub-step.
void ZirivaroEinblenden(TZeichner &Z, TAnimator &Anim, QPoint a, QPoint b, QPoint c, TFarbe von, bool animiert);
// The fill those fades end with (the steps of 1/32 truncate, so it is a little off the triangle
// colour): labels written again in it vanish.
TColor ZirivaroEndfuellung(TFarbe von);

// A light blue copy of the square on c moves by weg in n sub-steps (eased, each offset clipped to
// its end) while the square stays: each sub-step erases the copy, draws it at its new place with
// its label (drawn by kopie), then draws the stationary figure (fest) over it, and waits
// 40 - 10·tempo ms.
void ZirivaroVerschieben(TZeichner &Z, TAnimator &Anim, const std::vector<QPoint> &quadrat, QPoint weg, int n,
                         bool animiert, const std::function<void(const std::vector<QPoint> &)> &kopie,
                         const std::function<void()> &fest);

// The labels inside the copy: "a" and "b" on the sides of the triangle laid in as the Nr-th
// (0 on R1R2 .. 3 on R4R1) and "b-a" on the sides of the small square that it closes.
struct TZirivaroInnenLabel {
    int Nr;
    QPoint P, Q;
    QString Text;
    TLage Lage;
    bool AufQuadrat; // "b-a" on a side of the small square
};
std::vector<TZirivaroInnenLabel> ZirivaroInnenLabels(const TZirivaroFigur &f);
