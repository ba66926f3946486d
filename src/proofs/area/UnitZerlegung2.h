// Proof by dissection (2): the square on c moves to the left, the squares on b and a to the
// upper right, where they join into one figure. Both figures are cut into a pentagon and two
// triangles; each part of the square on c meets its partner of the leg squares halfway, first
// the pentagons, then each pair of triangles. Finally the squares return to the triangle.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <vector>

class TFormZerlegung2 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZerlegung2();

    // Figure (pixels), besides the triangle's lengths; fixed when the window is created
    int X0 = 0, Y0 = 0;
    // How far the squares move apart: c by (-d16, 0), b by (d13, -d5), a by (d8, -d3).
    int D13 = 0, D5 = 0, D8 = 0, D3 = 0, D16 = 0;
    QPoint A, B, C, C1, C2, B1, B2, A1, A2;
    QPoint Ac, Bc, C1c, C2c, Kc, Lc; // the square on c moved, and the apexes of its triangles
    QPoint Ab, B1b, B2b, Cb;         // the square on b moved
    QPoint Ba, A1a, Ca;              // the square on a moved; its fourth corner is Cb
    QPoint V1, V2;                   // on the vertical through Ba

    // The scale for a control column at spalteLinks and a drawing surface hoehe pixels high, with
    // room for a label beschriftung pixels high below the square on c.
    static int EinheitFuer(int spalteLinks, int hoehe, int beschriftung = 0);

    // The pieces that meet in steps 6 to 8: the part of the square on c, its partner in the leg
    // squares, and the half shift between them (with the meeting h below the midpoint in step 7).
    struct TBegegnung {
        std::vector<QPoint> Teil, Partner;
        QPoint Weg, Zusatz;
    };
    TBegegnung Begegnung(int schritt) const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Dreieck();
    void Flaeche(const std::vector<QPoint> &P, const TFarbe &fuell);
    void SeitenBeschriften(bool sichtbar);
    void Quadrate(QPoint vc, QPoint vb, QPoint va, bool beschriftet);
    void Bewegen(bool zurueck, bool animiert);
    void FesteTeile(int schritt);
    void Treffen(int schritt, bool animiert);
};
