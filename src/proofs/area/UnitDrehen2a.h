// Rotating triangles (2): in a square of side a + b, light copies of the squares on a and b
// fill two corners; the rest is four triangles congruent to the given one. Two of them are
// turned by a quarter turn about corners of the tilted square of side c, so that the four
// triangles stand in the four corners and the square on c is left in the middle: a² + b² = c².
// Finally the square on c slides onto the hypotenuse of the given triangle.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <vector>

class TFormDrehen2a final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormDrehen2a();

    // Figure (pixels): a = 8 e, b = 15 e, c = 17 e exactly
    int X0 = 0, Y0 = 0;
    QPoint R1, R2, R3, R4, K1, K2, K3, K4, U1, U2, U3, A, B, C, H, K, F, G;
    // Where "a² + b²" stands in the copy of the square on b (the fade of step 3).
    QPoint SummePunkt;
    // The square on c after its slide onto the hypotenuse.
    std::vector<QPoint> QuadratC;

    static int EinheitFuer(int spalteLinks, int hoehe);
    // The sub-steps of a quarter turn: 40 pi / tempo, at least 1.
    static int DrehSchritte(int tempo);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe);
    void Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text = {});
    void Dreieck(bool alleLabels);
    void Winkel();
    void TextMitte(QPoint M, const QString &text, TColor farbe);
    void Einblenden(const std::vector<TEinblendStueck> &stuecke, bool animiert,
                    const std::function<void()> &danach = {});
    void LinieEinblenden(QPoint P1, QPoint P2, QPoint P3, bool animiert);
    // A quarter turn of the triangle pivot, k1, k2 about the pivot (clockwise on the screen for
    // richtung -1); each sub-step draws the scene first.
    void DreieckDrehen(QPoint pivot, QPoint k1, QPoint k2, int richtung, const std::function<void()> &szene,
                       bool animiert);
    // The labels on the sides of the big square after step 6: the six of the three triangles
    // that fade away, and (alle) the two of the one that stays.
    void SeitenLabels(bool alle, TColor farbe);
};
