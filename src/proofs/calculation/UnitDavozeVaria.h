// The variation of Davoze's proof: a copy of the right triangle turns a quarter anticlockwise
// about its right angle, the triangle itself a quarter clockwise about the end of the longer
// leg a; with the gap between them they make the square on a. The copy then turns three
// quarters clockwise about its top, which leaves a quadrilateral of the same area a², also the
// sum of the right triangles ½c² and ½(a - b)(a + b). Equating gives a² + b² = c².
//
// The figure stands at the bottom right of the canvas with room for every sweep; the text
// column lies left of it, wrapped to its width, so that no turn ever passes over text.
#pragma once

#include "player/Beweisfenster.h"
#include "player/FamilieDavoze.h"
#include "player/Gleichung.h"

#include <cmath>
#include <vector>

class TFormDavozeVaria final : public TBeweisFenster {
    Q_OBJECT
public:
    TFormDavozeVaria();

    static constexpr int VerhA = 12, VerhB = 5, VerhC = 13;
    // The text column keeps at least this width beside the figure.
    static constexpr int MinTextBreite = 360;

    int Einheit = 0, SeiteA = 0, SeiteB = 0, SeiteC = 0;
    int X0 = 0, Y0 = 0;
    QPoint C, A, B, G1, G2, H1, H2, H3;
    // The text column: left edge 16, its width, the size of its equations (SchriftGross unless
    // the widest equation needs less), and the y of the next line.
    int TextBreite = 0, FormelGroesse = 0, TextZeile = 0;
    // The y of the equations of steps 7 and 8 and the pen's x after them.
    int YB = 0, XB = 0, YC = 0, XC = 0;
    // The font size the formula panel was fitted to.
    int SatzGroesse = 0;

    // The scale for a drawing surface of w x h pixels: the figure with its sweeps needs 25 x 30
    // units, and at least MinTextBreite pixels stay for the text beside it.
    static int EinheitFuer(int w, int h);
    // The lines text is broken into for a column of the given width (words never split; a
    // word wider than the column stands alone on its line).
    std::vector<QString> Umbrechen(const QString &text, int breite);
    // The rectangle the figure may use, sweeps and labels included.
    QRect FigurRechteck() const;
    // The y below the figure and its labels.
    int FigurUnten() const;
    // The room below the figure where the formula panel stands.
    QRect PanelRaum() const;

    // The piece turns (radians, counter-clockwise on the screen) and their sub-steps.
    static constexpr double DrehungKopie = M_PI / 2;
    static constexpr double DrehungDreieck = -M_PI / 2;
    static constexpr double DrehungSpitze = -3 * M_PI / 2;
    static int DrehSchritte(double winkel, int tempo);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Massstab();
    // The figure as it stands after step stand, drawn on a cleared figure area.
    void Figur(int stand);
    void FigurLeeren();
    // Turns a triangle of the figure as it stood after step stand - 1 (without the piece).
    void Drehen(int stand, const std::vector<QPoint> &stueck, QPoint zentrum, double winkel, bool animiert);
    // Writes a paragraph at (16, y) wrapped to the column; returns the y below it.
    int Absatz(int y, const QString &text, bool sichtbar = true);
    TGleichung Formel(int x, int y) const;
    int FormelZeile() const;
    static QString Satz1();
    static QString Satz2();
    static QString Satz3a();
    static QString Satz3b();
    static QString Satz4();
    static QString Satz5();
    static QString Satz7();
};
