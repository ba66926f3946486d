// Routines the area proofs share: the cut lines of a dissected figure, colour changes of
// pieces (one or several at once, optionally with the cut lines drawn over them), a labelled
// polygon, two congruent copies that move towards each other and meet halfway, and several
// pieces that move together, each by its own vector, onto the triangle; a square that flashes
// over the pieces it is made of; and the still pictures of the dissections that fill the square
// on c with the pieces of the square on b around a copy of the square on a.
#pragma once

#include "player/Animation.h"
#include "player/Zeichnen.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class TBeweisFenster;

// The cut lines of a dissection: open polylines (two points make a line) in one pen.
struct TSchnitte {
    std::vector<std::vector<QPoint>> Linien;
    TColor Farbe = clSchwarz;
    int Breite = 2;
};

// Draws the cut lines; the pen keeps their colour and width afterwards.
void ZeichneSchnitte(TZeichner &Z, const TSchnitte &s);

// A filled polygon with an optional label centred on the midpoint of its first and third
// corner (bold, on a box of the fill colour). Drawn entirely in the background colour it
// erases itself, label included.
void ZeichneFlaeche(TZeichner &Z, const std::vector<QPoint> &P, TColor fuell, TColor stift, const QString &text = {},
                    TColor textfarbe = 0, int breite = 3, int schrift = 32);

// One piece of a colour change: the polygon P, or what Zeichnen draws in the given fill.
struct TUmfaerbung {
    std::vector<QPoint> P;
    TFarbe Von;
    TFarbe Nach;
    std::function<void(TColor)> Zeichnen;
};

struct TUmfaerbOptionen {
    TFadeReihe Reihe = ReiheStandard;
    TWarteFormel Warten = Warten40;
    bool AbbruchTesten = false;   // ends early when the window's abort flag is set
    TColor Stift = clSchwarz;
    int Breite = 3;
    std::function<void()> Danach; // drawn over the pieces in each sub-step (the cut lines)
};

// Changes the colour of all pieces together, level by level (k = s, 2s, ..., 32 with s from
// the fade row and the tempo); without animation only the last level is drawn.
void FlaechenUmfaerben(TBeweisFenster &f, const std::vector<TUmfaerbung> &stuecke, bool animiert,
                       const TUmfaerbOptionen &o = {});
// The same for one polygon.
void FlaecheUmfaerben(TBeweisFenster &f, const std::vector<QPoint> &P, const TFarbe &basis, const TFarbe &ziel,
                      bool animiert, const TUmfaerbOptionen &o = {});

struct TBegegnungOptionen {
    std::function<void()> Szene;       // the figure beneath the copies, redrawn in each sub-step
    TColor Farbe = -1;                 // fill of the copies; -1: FarbeHellrot
    int Breite = 3;                    // pen width of the copies' black outline
    bool Loeschen = false;             // erase the copies at the end
    bool Geglaettet = true;            // eased by Glaettung, or linear
    TWarteFormel Warten{40, 10};       // after each sub-step: (4 - tempo) * 10 ms
    TWarteFormel Pause{600, 150};      // once after the move: (4 - tempo) * 150 ms
    // The half shift (dx, dy); unset: (Q2[0] - Q1[0]) / 2, from the first corners.
    std::optional<QPoint> Weg;
    // Extra shifts at the meeting, eased with the same counter: the copy of Q1 moves by
    // (dx, dy) + Zusatz1, the copy of Q2 by -(dx, dy) + Zusatz2. Equal extras let the copies meet
    // beside the midpoint (the sub-step count still comes from (dx, dy) alone).
    QPoint Zusatz1, Zusatz2;
};

// Two copies, one of Q1 and one of Q2 (congruent, Q2 is Q1 shifted, first corners
// corresponding), move towards each other and meet halfway: the copy of Q1 by +(ox, oy), the
// copy of Q2 by -(ox, oy), with (dx, dy) = (Q2[0] - Q1[0]) / 2 (toward zero) or o.Weg and
// n = rounded(length * 0.5 / tempo) sub-steps, at least 1 (extra shifts: o.Zusatz1, o.Zusatz2). Each sub-step erases both copies,
// draws the scene, then the copies; the loop ends early on the abort flag. After the move it
// pauses once (when animating), erases the copies if asked, and draws the scene once more.
// Returns n.
int AnimBegegnung(TBeweisFenster &f, const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, bool animiert,
                  const TBegegnungOptionen &o);
// The half shift of AnimBegegnung and its sub-step count at a tempo.
QPoint BegegnungsWeg(const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2);
int BegegnungsSchritte(const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, int tempo);
int BegegnungsSchritte(QPoint weg, int tempo);
// Half the vector from P to Q, each coordinate divided by 2 toward zero.
QPoint HalberWeg(QPoint P, QPoint Q);

// Several pieces move together with one eased counter, piece i by wege[i]; n sub-steps (at
// least 1). Each sub-step erases all pieces, draws the fixed figure (o.Fest), the pieces in
// their order and o.Danach, then waits (o.Warten, default 120 - 30 * tempo); the loop ends
// early on the abort flag. The pieces keep the places where the loop left them.
void AnimZusammensetzen(TBeweisFenster &f, std::vector<TStueck> &stuecke, const std::vector<QPoint> &wege, int n,
                        bool animiert, const TBewegungsOptionen &o = {});

// A square that flashes to show which pieces make it up: lit, it is drawn in its colour with a
// black pen of 3 and its label centred (bold, black); dark, what it covers is drawn again.
struct TQuadratBlitz {
    std::vector<QPoint> Quadrat;
    TColor Farbe = 0;               // its fill (FarbeBlau for the square on a, FarbeGruen on b)
    QString Text;                   // "a²", "b²"
    int Schrift = 40;
    std::function<void()> Abdecken; // draws the covered pieces with their labels again
    bool AbbruchTesten = true;      // the abort flag ends the flashing
};
// The flash count at a tempo: 2 (4 - tempo) when that is more than 1, otherwise none.
int QuadratBlitze(int tempo);
// Flashes the square QuadratBlitze(tempo) times when animating: lit, a wait of 800 - 200 tempo ms,
// dark, the same wait again. Without animation (or without flashes) nothing is drawn, so the
// picture is the one the pieces already show. Returns the flashes started.
int QuadratBlitzen(TBeweisFenster &f, const TQuadratBlitz &b, bool animiert);

// The figure of the dissections that fill the square on c with the four pieces of the square on
// b around a copy of the square on a: the triangle A B C with its right angle at C, the squares
// A B D E on c, A F G C on b and B H K C on a, the cut lines, the four places in the square on c
// and the four pieces of the square on b (first corners corresponding), and the pen width of
// the places and pieces.
struct TZerlegungsbild {
    QPoint A, B, C, D, E, F, G, H, K;
    TSchnitte Schnitte;
    std::array<std::vector<QPoint>, 4> Platz, Stueck;
    int StueckBreite = 3;
};

// The triangle in FarbeDreieck with a black pen of 3, with the side labels "c", "b", "a" if
// asked, and its black right-angle mark at C of the radius.
void ZerlegungDreieck(TZeichner &Z, const TZerlegungsbild &b, bool beschriftet, int radius);
// The still picture under the copies of pair paar (0..3): the labelled triangle (mark radius 32),
// the squares on c and b light blue, the cut lines, the place (red) and the piece (green) of
// that pair, then those of the pairs before it.
void ZerlegungStandbildTeile(TZeichner &Z, const TZerlegungsbild &b, int paar);
// The squares on c, b and a in red, green and blue over the unlabelled triangle (its mark of the
// radius), with the cut lines: the still picture under the copies of the square on a (radius
// 32) and the closing picture (radius 20).
void ZerlegungDreiQuadrate(TZeichner &Z, const TZerlegungsbild &b, int radius);
// The three squares turn light blue together (waits 120 - 30 tempo ms), the cut lines drawn over
// them in every sub-step; the squares' outlines in the pieces' pen width.
void ZerlegungQuadrateAufhellen(TBeweisFenster &f, const TZerlegungsbild &b, bool animiert);
