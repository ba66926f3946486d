// Variation of the proof by complementation (1): a large right triangle similar to the given one
// is filled twice, once with the square on c and the triangle, once with the squares on a and b,
// a rectangle of two copies and the triangle, each time with the same two large triangles.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <functional>

class TFormErgaenzung1 final : public TBeweisFenster, public TDreieckMasse<3, 4, 5> {
    Q_OBJECT
public:
    TFormErgaenzung1();

    // Figure (pixels), besides the triangle's lengths
    int U = 0, V = 0, H2 = 0, X0 = 0, Y0 = 0;
    QPoint A, B, C, D, E, Ds, Es, F, B1, B2, A1, A2, G, K;
    QPoint L1, L2, L3, L4, R1, R2, R3, R4, T;

    // The scale for a drawing surface of w x h pixels (at least 1): the figure is
    // u + h + c + v = (4·5/3 + 3·4/5 + 5 + 3·5/4)·e wide and (3·4/5 + 5)·2·e high.
    static int EinheitFuer(int w, int h);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Dreieck(QPoint P, QPoint Q, QPoint R, bool beschriftet, TColor winkel);
    // Moves the triangle by weg: each sub-step erases it, draws darunter (what the way passes
    // over) where given, repaints flaeche in its colour, draws the triangle at its new place and
    // the segments over it in black.
    void DreieckSchieben(const std::vector<QPoint> &dreieck, TColor farbe, QPoint weg, const std::vector<QPoint> &flaeche,
                         TColor flaecheFarbe, const std::vector<std::pair<QPoint, QPoint>> &strecken, bool animiert,
                         const std::function<void()> &darunter = {});
    void GrosseDreiecke(TFarbe fuellVon, TFarbe fuellNach, TFarbe stiftVon, TFarbe stiftNach, bool animiert);
};
