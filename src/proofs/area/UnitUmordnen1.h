// Rearranging parts (1): the triangle with the squares on its legs splits into two copies that
// move apart into two large squares of side a + b. The triangles wait beside them while light
// green covers slide over the squares; in the right one the squares on a and b become one
// light-blue figure, two triangles cut from it move into the empty corners, and the figure is
// the square on c. The covers slide away, the triangles return, and both frames slide together
// until their triangles coincide: the squares on a, b and c stand on the sides of one triangle.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <vector>

class TFormUmordnen1 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormUmordnen1();

    // Figure (pixels), besides the triangle's lengths; the gap between a waiting triangle and the
    // frame's cover, room for the triangle's label between them.
    int X0 = 0, Y0 = 0, Abstand = 0;
    // The grids of the right and the left large square: column i, row j (row 0 at the bottom).
    QPoint P[4][4], Q[4][4];
    // The figure in the middle: the right angle F0, the triangle F0 F1 F2, the square on a
    // F0 F2 F3 F4 and the square on b F0 F1 F6 F5. F0..F2 and the second triangle G0..G2 move.
    QPoint F0, F1, F2, F3, F4, F5, F6, G0, G1, G2;
    // The light-green covers, rectangles from their first to their second corner.
    QPoint VorhangRechts[2], VorhangLinks[2];

    // The scale for a drawing surface of w x h pixels: even, so that the split meets the grid, and
    // small enough that a label beschriftung pixels high above the raised triangle stays on it.
    static int EinheitFuer(int w, int h, int beschriftung = 0);
    // The gap between a waiting triangle and the cover at unit e: a/4, and at least the height
    // of a label with 2 pixels to either side of it.
    static int AbstandFuer(int e, int beschriftung);
    // The room above the figure's middle for the raised triangle and its label, at unit e.
    static int Oben(int e, int beschriftung);
    // Where the formula panel goes when the window is created (on the drawing surface).
    static constexpr int SatzLinks = 270, SatzOben = 539, SatzBreite = 332, SatzHoehe = 72;

    // The way of each frame in the last step at the eased fraction t: (u, v), the left frame
    // moves by (+u, -v), the right one by (-u, +v).
    QPoint Zusammenweg(double t) const;

    // Sub-step counts of the moves at a tempo (steps 2, 3, 4, 5, 8, 10, 12, 13, 14).
    int Schritte(int schritt, int tempo) const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Beschriften(QPoint von, QPoint nach, const QString &text, bool sichtbar = true);
    void Dreieck(QPoint P1, QPoint P2, QPoint P3, bool beschriftet);
    void DreieckBeschriften(QPoint P1, QPoint P2, QPoint P3, bool sichtbar);
    void DreieckF(bool beschriftet) { Dreieck(F1, F2, F0, beschriftet); }
    void DreieckG(bool beschriftet) { Dreieck(G1, G2, G0, beschriftet); }
    void Rechteck(QPoint A, QPoint B, const QString &text, TColor fuell, TColor stift = 0);
    void QuadrateLinks();
    void QuadrateRechts();
    void QuadratC();
    void AussenBeschriftung();
    void WartendeDreiecke();
    void DreieckVerschieben(std::vector<QPoint> &dreieck, QPoint weg, const std::vector<QPoint> &fest,
                            const std::vector<QPoint> &rand, bool animiert);
};
