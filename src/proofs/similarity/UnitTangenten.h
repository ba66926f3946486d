// Proof with tangents: the circle of radius a about B meets AB in D and passes through C; the
// perpendicular to AB in D meets AC in E. DE and EC are tangents from E, so DE = EC = x, and
// the triangles ADE and ABC are similar; their proportions give (c - a)·(c + a) = b².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Winkel.h"

class TFormTangenten final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormTangenten();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, D, E;

    // Text columns: the lines of the steps up to 9 start at TextLinks or Einzug; the columns
    // that steps 10 and 11 take from the end of their lines are kept apart from them.
    static constexpr int TextLinks = 16, Einzug = 48;
    int PfeilSpalte = 0, Merkspalte = 0, NotizSpalte = 0, SchlussSpalte = 0;
    // The bottom of the last line (step 11 and 12) on the canvas.
    int UntereKante() const;

    // The scale for a drawing surface of w x h pixels: half the width over c, bounded so that
    // the last line stays on the canvas.
    static int EinheitFuer(int w, int h);
    // Pieces of the circle arc at a tempo.
    static int SchritteBogen(int tempo);
    // The arc's sweep about B from D: the angle β, so that it ends in C.
    static double BogenWinkel();
    // Corners of the arc's polyline, the same at every tempo.
    static constexpr int BogenEcken = 40;
    // The size the formula panel's font was fitted to.
    int SatzSchrift = 0;

    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void KreisUmB(bool animiert);
    void LotInD(bool animiert);
    void Beweisblock();
    // A line of text at (x, y): SchriftNormal (- kleiner), black, transparent, visible or erased.
    void Zeile(int x, int y, const QString &de, const QString &en, bool sichtbar = true, bool fett = false);
    int Y3() const;
    int Y7() const;
    int Y10() const;
};
