// The animation toolkit. An animation is a value (TAnimation): a sub-step count, a wait, an
// easing and the routines that erase, redraw the fixed figure and draw the moved piece at a
// fraction. TAnimator::Abspielen plays it: each sub-step draws directly on the canvas in the
// order erase, fixed figure, moved piece, then waits; without animation it draws the end
// picture only. Fades, eased moves (shift, shear, turn), the sweep of a radius, cells filled
// in random order, loops that run until stopped and guarded recursions are built on it.
#pragma once

#include "base/UnitPythDaten.h"

#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

// Thrown when the run that started a loop is no longer current (the window began a new
// step, went back, was activated or hidden while the loop waited). The step engine catches
// it, so the whole rest of the old step is skipped and nothing of it is drawn again.
struct TLaufVeraltet {};

// What a loop needs of its window.
class TAnimationsKontext {
public:
    virtual ~TAnimationsKontext() = default;
    virtual int Tempo() const = 0;          // 1 slow .. 4 fast (no animation)
    virtual bool AbbruchGesetzt() const = 0;
    virtual int AktuellerLauf() const = 0;
};

// Wait after a sub-step: Basis - Faktor * tempo milliseconds.
struct TWarteFormel {
    int Basis = 40;
    int Faktor = 10;
    int Millisekunden(int tempo) const { return Basis - Faktor * tempo; }
};
inline constexpr TWarteFormel Warten40{40, 10};
inline constexpr TWarteFormel Warten80{80, 20};
inline constexpr TWarteFormel Warten120{120, 30};
inline constexpr TWarteFormel Warten200{200, 50};
inline constexpr TWarteFormel Warten20{20, 5};

// The wait after sub-step i of an animation: a formula of the tempo, or any function of the
// tempo and the sub-step. The tempo is read at each wait.
class TWartezeit {
public:
    TWartezeit(TWarteFormel f = Warten120) : formel(f) {}
    TWartezeit(std::function<int(int tempo, int i)> f) : funktion(std::move(f)) {}
    int Millisekunden(int tempo, int i) const { return funktion ? funktion(tempo, i) : formel.Millisekunden(tempo); }

private:
    TWarteFormel formel;
    std::function<int(int, int)> funktion;
};

// Easings of the fraction i / n.
using TVerlauf = std::function<double(double)>;
inline double Linear(double x) { return x; }

// The part of a way that an eased fraction has covered: anteil * weg rounded to whole pixels
// (halves to the even neighbour), and never beyond the way's end, whatever the easing gives.
int VersatzBegrenzt(double anteil, int weg);
QPoint VersatzBegrenzt(double anteil, QPoint weg);
// The same for an angle (not rounded): anteil * winkel, never beyond winkel.
double WinkelBegrenzt(double anteil, double winkel);

// Sub-step I of N, with the eased fraction (exactly 1 at the last sub-step).
struct TTeilschritt {
    int I = 1;
    int N = 1;
    double Anteil = 1.0;
};

// An animation as a value. Each sub-step calls Loeschen, Fest, Zeichnen and Danach in this
// order and then waits (or waits first, for a flash that begins with a pause); every part but
// Zeichnen may be left empty. Sub-steps may form cycles of Takt sub-steps (a flash: lit, then
// dark): the abort flag ends the loop after whole cycles only, and without animation the last
// cycle is drawn.
struct TAnimation {
    int Schritte = 1;                               // sub-steps n (at least 1)
    int Erster = 1;                                 // the first sub-step drawn when animating
    TWartezeit Warten = Warten120;
    TVerlauf Verlauf = Glaettung;                   // empty: linear
    std::function<void()> Loeschen;                 // erases the moved piece where it was drawn last
    std::function<void()> Fest;                     // redraws the fixed figure
    std::function<void(const TTeilschritt &)> Zeichnen; // draws the moved piece at the fraction
    std::function<void()> Danach;                   // what lies above the moved piece
    bool AbbruchTesten = true;                      // the abort flag ends the loop after a wait
    bool WartenZuerst = false;                      // each sub-step waits before it draws
    int Takt = 1;                                   // sub-steps per cycle
    bool OhneAnimationZeichnen = true;              // false: without animation nothing is drawn
};

// What a play drew: the sub-steps and whether the abort flag ended it early.
struct TAblauf {
    int Gezeichnet = 0;
    bool Abgebrochen = false;
};

// Points in polar form about a centre (angles with the y axis up, as Winkel measures them; a
// point at the centre has angle 0), turned and scaled as a whole. Angles are kept in single
// precision; radii too where einfach is set.
class TPolarPunkte {
public:
    TPolarPunkte() = default;
    TPolarPunkte(QPoint zentrum, const std::vector<QPoint> &punkte, bool einfach = false);
    // The points turned by beta radians (counter-clockwise on the screen), their distances
    // multiplied by faktor, about the centre moved by verschiebung.
    std::vector<QPoint> Punkte(double beta, double faktor = 1.0, QPoint verschiebung = {}) const;
    QPoint Zentrum;
    std::vector<float> Phi;
    std::vector<double> Radius;
};

// A radius swept through an angle: the line from Zentrum to the point that starts at Anfang
// and turns by Winkel radians (counter-clockwise on the screen when positive) about Zentrum.
// With a Radius above 0 the end is given by its angle instead: the point at the angle
// StartWinkel + fraction * Winkel (y axis up) and the distance Radius from Zentrum, each
// coordinate rounded on its own; Anfang is then not read.
// The line is drawn with the XOR pen and removed by drawing it once more, so it passes over
// the figure without harming it. Spur draws what the sweep leaves behind up to the sub-step.
struct TRadiusSchwenk {
    QPoint Zentrum;
    QPoint Anfang;
    double Winkel = 0;
    int Schritte = 1;
    TWartezeit Warten = Warten40;
    TVerlauf Verlauf = Glaettung;
    TColor Farbe = clSilber;           // the colour the line shows on the background
    int Breite = 1;
    std::function<void(const TTeilschritt &)> Spur;
    bool AbbruchTesten = true;
    double Radius = 0;
    double StartWinkel = 0;
    // The end of the radius at a fraction of the angle, and at sub-step i of n (0: the start).
    QPoint Punkt(double anteil) const;
    QPoint PunktBei(int i, int n) const;
};

// Cells (or strips) of a shape filled one per sub-step in a random order from the shared
// source, then the whole shape.
struct TZufallsFuellung {
    int Zellen = 0;
    std::function<void(int zelle)> Zelle;
    std::function<void()> Ganz;
    TWartezeit Warten = Warten40;
    bool AbbruchTesten = true;
    // -1: each draw takes one of the cells still open, so every cell is filled. Otherwise each
    // draw takes any cell; one already filled is drawn again at once, and more than this many
    // such misses in a row give the filling up (the whole shape follows as always).
    int Fehlgriffe = -1;
};

class TAnimator;

// Handed to a recursive drawing: Pruefen before and after each figure ends the whole
// recursion quietly once the abort flag is set, and the step as every loop does once its run
// is no longer current.
class TRekursion {
public:
    void Pruefen();
    // Waits after a figure (when animating) and tests as Pruefen does.
    void Innehalten(int ms);
    int Figuren = 0; // figures checked so far (calls of Pruefen)

private:
    friend class TAnimator;
    TRekursion(TAnimator &a, int l, bool an) : anim(a), lauf(l), animiert(an) {}
    TAnimator &anim;
    int lauf;
    bool animiert;
};

// Colour steps s of a fade for tempo 1..4.
struct TFadeReihe {
    int s[4];
    int Fuer(int tempo) const { return s[qBound(1, tempo, 4) - 1]; }
};
inline constexpr TFadeReihe ReiheStandard{{1, 2, 4, 32}};
inline constexpr TFadeReihe ReiheFein{{1, 2, 8, 32}};
inline constexpr TFadeReihe ReiheGrob{{2, 4, 8, 32}};
inline constexpr TFadeReihe ReiheEinzeln{{1, 1, 1, 1}};

// One piece of a fade: drawn by the callback in the colour of the current level.
struct TEinblendStueck {
    std::function<void(TColor)> Zeichnen;
    TFarbe Von;
    TFarbe Nach;
};

struct TEinblendOptionen {
    TFadeReihe Reihe = ReiheStandard;
    TWarteFormel Warten = Warten40;
    int KEnde = 32;              // 16 for a half fade
    bool AbbruchTesten = false;
    bool Zwischen = false;       // colours by FarbeZwischen (exact end colour) instead of FarbeStufe
    std::function<void()> Danach; // drawn over the pieces in every sub-step (cut lines, for example)
};

// A polygon that moves; drawn by its own routine or as a plain filled polygon.
struct TStueck {
    std::vector<QPoint> P;
    TColor Fuell = 0;
    TColor Stift = 0;
    int Breite = 3;
    // Optional drawing routine (receives the piece at its current place and whether it erases).
    std::function<void(const TStueck &, bool loeschen)> Zeichnen = {};
};

struct TBewegungsOptionen {
    // Wait after each sub-step; unset: 120 - 30 * tempo for moves and shears, 40 - 10 * tempo for turns.
    std::optional<TWarteFormel> Warten;
    // Sub-steps per pixel (moves, shears; unset 0.5) or per radian (turns; unset 120) at tempo 1.
    std::optional<double> Faktor;
    int FesteSchritte = 0;        // > 0: this many sub-steps at tempo 1, divided by the tempo
    bool Glatt = true;            // eased by Glaettung, or linear
    bool AbbruchTesten = true;
    TColor Loeschfarbe = -1;      // -1: FarbeHintergrund
    std::function<void()> Fest;   // redraws the fixed figure in each sub-step
    std::function<void()> Danach; // draws what lies above the moved pieces in each sub-step
};

struct TBlinkOptionen {
    TColor Hell = clRot;
    TColor Dunkel = clPurpur;
    int Zyklen = -1;              // -1: 4 * (4 - tempo) + 1
    int WarteFaktor = 50;         // each half cycle waits WarteFaktor * (4 - tempo)
};

class TAnimator {
public:
    explicit TAnimator(TAnimationsKontext &k) : K(k) {}
    // The tempo of the window (1 slow .. 4 without animation), read at each use.
    int Tempo() const { return K.Tempo(); }
    bool AbbruchGesetzt() const { return K.AbbruchGesetzt(); }

    // Fades all pieces together from their start to their end colour.
    void Einblenden(const std::vector<TEinblendStueck> &stuecke, bool animiert, const TEinblendOptionen &o = {});
    // Shifts the pieces by (dx, dy); n = rounded(length * Faktor / tempo), at least 1.
    void Verschieben(std::vector<TStueck> &stuecke, int dx, int dy, bool animiert, const TBewegungsOptionen &o = {});
    // Moves the vertices with the given indices of the first piece by (dx, dy), the others stay.
    void Scheren(std::vector<TStueck> &stuecke, const std::vector<int> &ecken, int dx, int dy, bool animiert,
                 const TBewegungsOptionen &o = {});
    // Turns the pieces by alpha (radians, counter-clockwise on the screen) about Z.
    void Drehen(std::vector<TStueck> &stuecke, QPoint Z, double alpha, bool animiert, const TBewegungsOptionen &o = {});
    // Flashes outlines: the callback draws them in the colour it gets; they end in the dark colour.
    void Blinken(const std::function<void(TColor)> &zeichnen, bool animiert, const TBlinkOptionen &o = {});
    // A general flash of z cycles: hell() draws the lit picture and waits hellMs(i, z), dunkel()
    // the dark one and waits dunkelMs(i, z), for i = 1..z; optionally ends early on the abort flag.
    // Without animation nothing is drawn (the caller draws the end picture).
    void Blitzen(int z, const std::function<void()> &hell, const std::function<int(int, int)> &hellMs,
                 const std::function<void()> &dunkel, const std::function<int(int, int)> &dunkelMs, bool animiert,
                 bool abbruchTesten);
    // A piece and its place flashing together: the piece in its colour and the place in red, then
    // both light blue; 12 - 3 * tempo flashes whose lit phase grows while the dark one shrinks.
    // Finally, also without animation or after an early end, the place red and the piece in its colour.
    void PaarBlinken(const std::vector<QPoint> &stueck, const std::vector<QPoint> &platz, TColor farbe, bool animiert);

    // Plays the animation: sub-steps Erster..n with a wait after (or before) each when
    // animating, only the last cycle (sub-step n, fraction 1, for a cycle of one) without
    // waits otherwise. This is where every loop decides to play or to jump to its end picture.
    TAblauf Abspielen(const TAnimation &a, bool animiert);
    // Sweeps the radius; returns the sub-steps drawn.
    TAblauf RadiusSchwenken(const TRadiusSchwenk &s, bool animiert);
    // Fills the cells in random order, one per round with a wait after it, and then the whole
    // shape (also after an early end); returns the cells in the order they were filled (none
    // without animation, when only the whole shape is drawn). The record of filled cells grows
    // with the cell count.
    std::vector<int> ZufallsFuellen(const TZufallsFuellung &z, bool animiert);
    // One wait between two parts of a step, when animating.
    void Innehalten(const TWartezeit &w, bool animiert);
    // Runs runde(0), runde(1), ... each followed by a wait until the abort flag is set; a
    // newer run ends it as it ends every loop. Returns the rounds drawn.
    int BisGestoppt(const std::function<void(int runde)> &runde, const TWartezeit &w);
    // Runs runde(0), runde(1), ... until a round says that its end is reached (returns false) or,
    // with abbruchTesten, the abort flag is set; when animating each round is followed by a wait,
    // otherwise the rounds run at once. A newer run ends it as it ends every loop. The loops of
    // the explorations (a motion to a target, a continuous turn, a rising level) are this one
    // loop. Returns the rounds drawn.
    int Solange(const std::function<bool(int runde)> &runde, const TWartezeit &w, bool animiert = true,
                bool abbruchTesten = true);
    // Runs a recursive drawing that calls r.Pruefen() around its figures; false when the abort
    // flag ended it early.
    bool Rekursiv(const std::function<void(TRekursion &r)> &zeichnen, bool animiert = true);

    // The general eased loop: position(i, n) places every piece for sub-step i of n.
    void Bewegen(std::vector<TStueck> &stuecke, int n, bool animiert, const TBewegungsOptionen &o,
                 TWarteFormel warten, const std::function<void(std::vector<TStueck> &, double anteil)> &platzieren);

    // Sub-step counts as the loops compute them (for windows that need them beforehand).
    static int SchritteStrecke(double laenge, int tempo, double faktor = 0.5);
    static int SchritteWinkel(double alpha, int tempo, double faktor = 120);

    // Waits and ends the whole step when its run is no longer current.
    void WartenPruefen(int ms, int lauf);
    // The step ends here when its run is no longer current.
    void PruefeLauf(int lauf) const;

    static void StueckZeichnen(TCanvas &c, const TStueck &s, bool loeschen, TColor loeschfarbe);
    TCanvas *Canvas = nullptr;

private:
    TAnimationsKontext &K;
};
