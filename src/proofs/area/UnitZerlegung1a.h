// Proof by dissection (1): the squares on the legs are cut by lines through A, B and C
// parallel and perpendicular to the hypotenuse; the three pieces of the square on b slide into
// the rectangle on AH, the four pieces of the square on a into the rectangle on HB. A question
// points at the leg theorem, and the square on c grows over the pieces.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <vector>

class TFormZerlegung1a final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormZerlegung1a();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    int R1 = 0, R2 = 0, R4 = 0;
    QPoint A, B, C, C1, C2, B1, B2, A1, A2, H, H2, E1, E2, E3, F1, F2, F3, F4, J1, J2, J3;

    // The scale for a drawing surface of w x h pixels: bounded by the height and by the width
    // (at least 1).
    static int EinheitFuer(int w, int h);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Dreieck(bool beschriftet = false);
    void Linie(QPoint P, QPoint Q);
    void Zug(const std::vector<QPoint> &P);
    void Flaeche(const std::vector<QPoint> &P, TColor fuell, TColor stift = clSchwarz);
    void Beschriften(QPoint P, QPoint Q, const char *text, TLage lage, TColor farbe = -1);
    void Hoehe(bool sichtbar);
    void SeiteBA1();
    // Moves a copy of the piece by (dx, dy), leaving the trail colour behind.
    void Schieben(std::vector<QPoint> stueck, TColor fuell, int dx, int dy, TColor spur, TWarteFormel warten,
                  const std::function<void()> &fest, const std::function<void()> &danach, bool animiert);
};
