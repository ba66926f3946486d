// Proof by complementation (2): a square of side a + b is filled once with the square on c and
// four copies of the triangle, once with the squares on a and b and the same four triangles as two
// rectangles; the squares on a and b finally move to the legs of the triangle.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

class TFormErgaenzung2 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormErgaenzung2();

    // Figure (pixels): the gap between the figures, the right angle C at (X0, Y0)
    int Luecke = 0, X0 = 0, Y0 = 0;
    QPoint A, B, C, K1, K2, K3, K4, G1, G2, G3, G4, S1, S2, S3, S4, T1, T2, M;
    QPoint O1, O2, O3, O4, U1, U2, U3, U4;
    // The cells of the last animated cell filling, in the order they were painted.
    std::vector<int> Zellenfolge;

    // The scale for a control column at spalteLinks and a drawing surface h pixels high.
    static int EinheitFuer(int spalteLinks, int h);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    // The triangle, dy below its first place.
    void Dreieck(int dy, TColor fuell, TColor beschriftung, bool c, bool ab, TColor winkel);
    void DreieckGleiten(int von, int nach, bool animiert);
    // Moves the polygon v by weg and returns it at its end. Each sub-step erases it, draws the
    // polygon w before (or after) it, draws it with its label, and the polyline l over it.
    std::vector<QPoint> Schieben(const std::vector<QPoint> &v, QPoint weg, TColor farbe, bool animiert,
                                 const QString &text = {}, const std::vector<QPoint> &w = {}, TColor wFarbe = 0,
                                 bool wZuerst = true, const std::vector<QPoint> &l = {});
    void Zellenfuellung(QPoint P, QPoint Q, TColor umriss, TColor farbe, bool animiert);
    void ZeichneRahmen(QPoint P, QPoint Q);
    void Bei(QPoint P, QPoint Q, const char *text, TLage lage, bool sichtbar = true);
    // The labels beside the two waiting places.
    void WarteplatzBeschriften();
    void RechteckeBlenden(TFarbe von, TFarbe nach, QPoint P1, QPoint Q1, QPoint P2, QPoint Q2, bool animiert);
};
