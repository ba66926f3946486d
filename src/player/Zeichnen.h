// The drawing toolkit of the proof windows: labels beside segments, filled triangles and
// quadrilaterals with labels, right-angle marks, dash-dot auxiliary lines, outlines and the brace
// under a bracket of a formula.
// Windows differ only in a few dimensions, which a TZeichenSatz per window holds.
#pragma once

#include "base/UnitPythDaten.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

// Label placement code around an anchor (a segment's midpoint or a point); codes above 9 draw
// nothing. Write them by the names in Lage.
using TLage = quint8;

// The placement codes of the drawing toolkit. (A window with a table of its own, in which the
// numbers mean other places, names that table apart from these.)
namespace Lage {
inline constexpr TLage Links = 0;
inline constexpr TLage Rechts = 1;
inline constexpr TLage Oben = 2;
inline constexpr TLage Unten = 3;
inline constexpr TLage Nichts = 4;
inline constexpr TLage ObenLinks = 5;
inline constexpr TLage UntenRechts = 6;
inline constexpr TLage UntenLinks = 7;
inline constexpr TLage ObenRechts = 8;
inline constexpr TLage Mitte = 9;
inline constexpr int Anzahl = 10; // codes with an entry in a table of gaps
} // namespace Lage

// A gap in pixels per placement code.
using TLuecken = std::array<int, Lage::Anzahl>;

enum class TDreieckBeschriftung {
    NachEcken,    // chosen from the positions of the vertices
    FesteCodes,   // fixed codes per side
    RechteHand,   // on the outer side of each edge
};

struct TZeichenSatz {
    // SchreibeBei
    int BeiSchrift = 0;        // points; 0 means SchriftNormal
    bool BeiFett = true;
    int BeiLaenge = 3;         // longer labels are cut; 0 means any length
    TLuecken Luecke{1, 1, 0, 0, 0, 1, 1, 1, 1, 0}; // gap in pixels per code: 1 beside and diagonally
    // ZeichneDreieck
    int DreieckSchrift = 0;    // points; 0 means SchriftNormal
    bool DreieckFett = true;
    TDreieckBeschriftung Beschriftung = TDreieckBeschriftung::NachEcken;
    TLage Code12 = Lage::Unten, Code13 = Lage::ObenLinks, Code23 = Lage::ObenRechts; // for FesteCodes
    int DreieckStift = 0;      // 0: the width passed to the routine; otherwise this fixed width
    bool WinkelImDreieck = false; // the triangle routine marks the right angle at P3 itself
    // ZeichneViereck
    int ViereckSchrift = 32;
    bool ViereckFett = true;
    // ZeichneRechterWinkel
    int WinkelStift = 2;
    int WinkelRadius = 28;
    TColor WinkelFarbe = 0;
    QString WinkelZeichen = QString(QChar(0xB7)); // "·" or "•"
    int WinkelPunktGroesse = 0; // points of the dot; 0: the radius
    // The sign whose extent places the dot (empty: WinkelZeichen's own); a window that draws
    // "•" where "·" would stand names "·" here.
    QString WinkelZeichenMass = {};
};

class TCanvas;

// A brace under a range of centre x and half width w: for each side s = -1 and +1 a polyline
// from (x - s w, y - 4) to (x - s (w - 4), y) to (x - s 4, y) to (x, y + 4), in a solid pen of
// the colour and width (which the pen keeps).
void ZeichneKlammer(TCanvas &c, int x, int w, int y, TColor farbe, int breite = 2);
// The centre and half width of the range from x1 to x2 (division toward zero).
inline void KlammerMitte(int x1, int x2, int &mitte, int &halb)
{
    mitte = (x1 + x2) / 2;
    halb = (x2 - x1) / 2;
}

class TZeichner {
public:
    TZeichner(TCanvas &canvas, TZeichenSatz satz = {}) : C(canvas), Satz(satz) {}

    TCanvas &C;
    TZeichenSatz Satz;

    void MoveToP(QPoint p);
    void LineToP(QPoint p);
    // Fills the whole canvas with the background colour.
    void Leeren(TColor farbe);
    void Polygon(const std::vector<QPoint> &punkte, TColor fuell, TColor stift = 0, int breite = 3);
    void Linie(QPoint p, QPoint q, TColor farbe = 0, int breite = 1);

    // The anchor is the midpoint of P and Q (division toward zero).
    void SchreibeBei(QPoint P, QPoint Q, QString text, TColor farbe, TLage lage, int groesse = 0);
    void ZeichneDreieck(QPoint P1, QPoint P2, QPoint P3, int stiftbreite, TColor beschriftung, TColor fuell,
                        TColor stift, const QString &t12, const QString &t13, const QString &t23);
    // The label is centred on the diagonal P1-P3 in FarbeText, or in textFarbe (to erase it, for example).
    void ZeichneViereck(QPoint P1, QPoint P2, QPoint P3, QPoint P4, int stiftbreite, TColor fuell, TColor stift,
                        const QString &text, TColor textFarbe = -1);
    void ZeichneRechterWinkel(QPoint P1, QPoint S, QPoint P2, TColor farbe, int radius = 0);
    void ZeichneHilfslinie(QPoint P, QPoint Q, TColor farbe);
    // A line three pixels thick that keeps its dashes: P-Q drawn three times in a 1-pixel pen of
    // the style, shifted by one pixel to either side across its main direction (up and down for
    // a line nearer horizontal, left and right otherwise), with a clear brush. Afterwards the pen
    // is solid and the brush solid again; the pen keeps width 1 and the colour.
    void ZeichneDreifachLinie(QPoint P, QPoint Q, TColor farbe, TStiftStil stil = TStiftStil::Strich);
    void ZeichneUmriss(QPoint P1, QPoint P2, QPoint P3, TColor farbe);
    // A brace under a bracket of centre x and half width w, its arms at y - 4 and its tip at
    // y + 4 (see ZeichneKlammer).
    void ZeichneKlammer(int x, int w, int y, TColor farbe, int breite = 2);

    // Top-left corner of a label of size w x h at anchor M for a code; false for codes that draw nothing.
    bool LagePunkt(QPoint M, int w, int h, TLage lage, QPoint &oben) const;
    // The code that puts a label on the outer side of the edge P->Q of a figure whose inside contains I.
    static TLage AussenCode(QPoint P, QPoint Q, QPoint innen);
};
