// The drawn instruments of the constructions of a right angle: ruler, pencil, compass, metal
// strips with holes and bolts, rope, knots and spool, the marks and the right-angle mark. Each
// instrument draws itself, erases itself in the background colour, or only tells the rectangle
// it would touch. A moving instrument lies on the picture through TUnterlage, which keeps what
// was beneath it and puts that back, so that the finished picture equals the one drawn at once.
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <vector>

namespace Instrument {
// Colours ($00BBGGRR)
inline constexpr TColor LinealStift = 0xFD4AD0, LinealFuell = 0xFEBCEE;
inline constexpr TColor KegelStift = 0x4D83F2, KegelFuell = 0x98B7F8;
inline constexpr TColor KoerperStift = 0xCF9805, KoerperFuell = 0xFBCB4F;
inline constexpr TColor Nadel = 0x808080, ZirkelDunkel = 0x008000, ZirkelHell = 0x00FF00;
inline constexpr TColor Hell = 0xC1A99B;      // light marks and construction arcs
inline constexpr TColor Streifen3 = 0xEBCC6D, Streifen4 = 0xE7C150, Streifen5 = 0xE4B936;
inline constexpr TColor Schraube = 0xFF0000;
inline constexpr TColor Seil = 0x1B2CA5, Spule = 0x8F8F8F;
inline constexpr TColor Rot = 0x0000FF;
} // namespace Instrument

// A point rounded to whole pixels.
QPoint Ganz(QPointF p);

class TInstrumente {
public:
    explicit TInstrumente(TCanvas &c) : C(c) {}
    TCanvas &C;
    int Einheit = 1;
    int Linealbreite = 20;
    int Teilung = 1;
    // Everything drawn since it was last cleared (also where the canvas clipped it).
    QRect Umfang;

    // Every routine draws when sichtbar, otherwise draws the same shape in the background colour;
    // with nurMessen it draws nothing. It returns the rectangle the shape touches.
    QRect Lineal(int x, int y, bool sichtbar, bool nurMessen = false);
    // The pencil's point touches (x, y - 1); its axis leaves the point at w radians (mathematical
    // sense, y up).
    QRect Stift(int x, int y, bool sichtbar, double w, bool nurMessen = false);
    // The compass: needle on P, drawing point at ZirkelSpitze(P, r, w, richtung).
    QRect Zirkel(QPoint P, int r, bool sichtbar, double w, int richtung, int schenkel, bool nurMessen = false);
    int SchenkelFuer(int r) const;
    static QPoint ZirkelSpitze(QPoint P, int r, double w, int richtung);
    // The hinge of the compass (for the tests and the layout).
    static QPointF ZirkelGelenk(QPoint P, int r, double w, int richtung, int schenkel);

    // A metal strip of n units from P to Q with n + 1 holes.
    QRect ZeichneStreifen(QPointF P, QPointF Q, int n, bool sichtbar, bool nurMessen = false);
    static TColor StreifenFarbe(int n);
    QRect ZeichneSchraube(QPointF P, bool nurMessen = false);
    // A rope through the points (pen width 5) and a knot on it.
    QRect ZeichneSeilzug(const std::vector<QPointF> &punkte, TColor farbe, bool nurMessen = false);
    QRect ZeichneKnoten(QPointF P, TColor farbe, bool nurMessen = false);
    // The spool about M: the wound rope (a full circle while gewickelt >= 2 pi, else an arc of
    // that angle from the bottom counter-clockwise, turned with the spool) over the grey disc
    // with two crossed spokes at the angle winkel.
    QRect ZeichneSpule(QPointF M, double winkel, double gewickelt, bool sichtbar, bool nurMessen = false);

    // Dashes 24 pixels long, pen width 3: black or light; turned by grad degrees.
    void MarkiereP(QPoint P, bool schwarz) { Markierexy(P.x(), P.y(), schwarz); }
    void Markierexy(int x, int y, bool schwarz) { MarkiereXYW(x, y, schwarz, 0); }
    void MarkiereXYW(int x, int y, bool schwarz, double grad, TColor farbe = -1);
    // The arc of radius r about S from the direction of P counter-clockwise to that of Q, pen
    // width 5, and a dot at r / 2 on the bisector.
    void ZeichneRechtenWinkel(QPoint P, QPoint S, TColor farbe, int r, QPoint Q);
    void Linie(QPointF P, QPointF Q, TColor farbe, int breite);
};

// What lies beneath a moving instrument: kept before it is drawn and put back to erase it.
class TUnterlage {
public:
    explicit TUnterlage(TCanvas &c) : C(c) {}
    // Keeps the picture within r (clipped to the canvas).
    void Merken(const QRect &r);
    // Puts the kept picture back, so everything drawn over it since is gone.
    void Zuruecklegen();
    // Leaves what lies on it in the picture.
    void Vergessen();
    bool Belegt() const { return !bild.isNull(); }

private:
    TCanvas &C;
    QRect bereich;
    QImage bild;
};
