// The animation toolkit: fades, eased moves (shift, shear, turn) and flashes. Each loop
// draws a sub-step directly on the canvas and waits; the order is always erase, redraw the
// fixed figure, draw the moved piece, wait. Without animation a loop draws its end picture only.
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

    // The general eased loop: position(i, n) places every piece for sub-step i of n.
    void Bewegen(std::vector<TStueck> &stuecke, int n, bool animiert, const TBewegungsOptionen &o,
                 TWarteFormel warten, const std::function<void(std::vector<TStueck> &, double anteil)> &platzieren);

    // Sub-step counts as the loops compute them (for windows that need them beforehand).
    static int SchritteStrecke(double laenge, int tempo, double faktor = 0.5);
    static int SchritteWinkel(double alpha, int tempo, double faktor = 120);

    // Waits and ends the whole step when its run is no longer current.
    void WartenPruefen(int ms, int lauf);
    void PruefeLauf(int lauf) const;

    static void StueckZeichnen(TCanvas &c, const TStueck &s, bool loeschen, TColor loeschfarbe);
    TCanvas *Canvas = nullptr;

private:
    TAnimationsKontext &K;
};
