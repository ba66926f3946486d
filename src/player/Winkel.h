// Angle marks, vertex names and the small labels of the similarity and calculation proofs:
// an angle marked by a filled sector or an arc with a Greek letter (or the bullet of a right
// angle), a point's name beside it, labels beside a segment that can be written again
// invisibly to erase them, thin outlines and area labels on a triangle's centroid.
// Windows differ in pen width, letter sizes and gaps; a small style record per window holds them.
#pragma once

#include "player/Zeichnen.h"

#include <QSize>
#include <array>
#include <functional>

class TCanvas;

// The letters of the "Symbol" face that angle marks carry.
namespace WinkelZeichen {
inline const QString Alpha = QStringLiteral("a");   // α
inline const QString Beta = QStringLiteral("b");    // β
inline const QString Gamma = QStringLiteral("g");   // γ
inline const QString Delta = QStringLiteral("d");   // δ
inline const QString Epsilon = QStringLiteral("e"); // ε
inline const QString Punkt = QString(QChar(0xB7));  // • of a right angle
} // namespace WinkelZeichen

struct TWinkelStil {
    bool Gefuellt = false;     // a filled sector; otherwise the arc alone
    int Stift = 3;             // pen width of arc or sector
    bool Fett = false;         // weight of the letter
    double Anteil = 0.7;       // the letter sits on the bisector at this share of the radius
    QPoint Versatz;            // extra shift of the letter (for example (0, -2): raised by 2)
    bool LoeschKasten = true;  // an erased letter is written on a background box (else transparent)
    // Size of the letter in points for a letter and radius; unset: SchriftNormal, the bullet
    // SchriftNormal - 4.
    std::function<int(const QString &buchstabe, int radius)> Groesse;
    // Fill of a visible sector by its letter; unset: α cyan, β lime, any other silver.
    std::function<TColor(const QString &buchstabe)> Fuellung;

    int GroesseFuer(const QString &buchstabe, int radius) const;
    TColor FuellungFuer(const QString &buchstabe) const;
};

// The usual radius of a mark: RadiusAlpha for α, RadiusBeta for β, RadiusGamma otherwise.
int WinkelRadius(const QString &buchstabe);

// The point on the bisector of the angle at S from the ray S->P counter-clockwise to the ray
// S->R, at the distance abstand from S. The second direction is lifted by 2π when it is
// smaller than the first, so the point lies inside the marked angle on both sides of ±π.
QPoint PunktAufWinkelhalbierender(QPoint P, QPoint S, QPoint R, double abstand);

// The mark of the angle at S from the ray S->P counter-clockwise (as seen on the screen) to
// the ray S->R: a sector or an arc of the radius, with the letter (a Symbol-face character)
// centred on the bisector. Drawn again with sichtbar false it is erased: everything in the
// background colour.
void ZeichneWinkel(TCanvas &c, QPoint P, QPoint S, QPoint R, bool sichtbar, TColor farbe, const QString &buchstabe,
                   int radius, const TWinkelStil &stil = {});

// Placement of a name about a point (not about a segment's midpoint).
struct TPunktStil {
    int Groesse = 0;                // points; 0: SchriftNormal
    bool Fett = false;
    bool VolleAusdehnung = false;   // place by the full width and height instead of twice their halves
    bool LoeschKasten = true;       // an erased name is written on a background box
    int MaxLaenge = 0;              // longer names are cut; 0: any length
    // Gap (x, y) away from the point per placement code (left, right, above, below, -, upper left,
    // lower right, lower left, upper right, centred).
    std::array<QPoint, Lage::Anzahl> Luecke{QPoint(1, 0), QPoint(1, 0), QPoint(0, 0), QPoint(0, 0), QPoint(0, 0),
                                            QPoint(1, 1), QPoint(1, 1), QPoint(1, 1), QPoint(1, 1), QPoint(0, 0)};
    // The common variant: left and right two pixels away.
    static TPunktStil MitLuecke2();
};

// Top-left corner of a text of size s placed about P by the code; false for codes that draw nothing.
bool PunktLage(QPoint P, QSize s, TLage lage, const TPunktStil &stil, QPoint &oben);

// A point's name beside the point P, transparent in the colour; with sichtbar false the same
// name in the background colour (on a background box if the style says so), which erases it.
// groesse > 0 overrides the style's size.
void SchreibePunkt(TCanvas &c, QPoint P, QString text, TLage lage, TColor farbe, bool sichtbar,
                   const TPunktStil &stil = {}, int groesse = 0);

// The label of the drawing set beside the midpoint of P and Q, visible or erased (the same
// label in the background colour on a background box).
void SchreibeBei(TZeichner &Z, QPoint P, QPoint Q, const QString &text, TColor farbe, TLage lage, bool sichtbar,
                 int groesse = 0);

// Closed outline of a triangle in the given pen width.
void Umriss(TCanvas &c, QPoint P1, QPoint P2, QPoint P3, TColor farbe, int breite);

// A text centred on the centroid of a triangle ((sum of x) div 3, (sum of y) div 3) shifted by
// versatz, transparent; with sichtbar false in the background colour.
void SchreibeImSchwerpunkt(TCanvas &c, QPoint P1, QPoint P2, QPoint P3, const QString &text, int groesse, bool fett,
                           TColor farbe, QPoint versatz = {}, bool sichtbar = true);
QPoint Schwerpunkt(QPoint P1, QPoint P2, QPoint P3);
