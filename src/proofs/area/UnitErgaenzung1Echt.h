// Proof by complementation (1): the leg squares and the square on the hypotenuse, each with
// five copies of the triangle, form two congruent large triangles.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

class TFormErgaenzung1Echt final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormErgaenzung1Echt();

    // Figure (pixels), besides the triangle's lengths
    int D = 0, U = 0, V = 0, X0 = 0, Y0 = 0;
    QPoint A, B, C, C1, C2, B1, B2, A1, A2;
    QPoint Ao, Bo, Co, A1o, A2o, B1o, B2o;
    QPoint Au, Bu, Cu, C1u, C2u;
    QPoint S, Lo, Ro, Lu, Ru, Ql, Qr;

    // The scale for a drawing surface of w x h pixels (at least 1).
    static int EinheitFuer(int w, int h);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Dreieck();
    void Quadrate(bool oben, bool beschriftet);
    void Schieben(int richtung, bool animiert);
    void HalbEinblenden(const std::vector<QPoint> &d1, const std::vector<QPoint> &d2, bool animiert);
};
