// Proof by complementation (3): the squares on a and b and the square on c move apart; four
// pairs of copies of the triangle, each pair blinking, complete both groups to squares of side
// a + b, a purple outline shows that they are congruent, the pairs go again and the squares
// slide back.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <vector>

class TFormErgaenzung3 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormErgaenzung3();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, C1, C2, B1, B2, A1, A2;
    QPoint Ao, Bo, Co, B1o, B2o, A1o, A2o, Eo, Fo; // upper group: squares on b and a, the triangle's place
    QPoint Au, Bu, Cu, C1u, C2u, Ql, Qr, Qu;     // lower group: the square on c

    // The scale for a drawing surface of w x h pixels (at least 1).
    static int EinheitFuer(int w, int h);

    // The four pairs of triangles that steps 3 to 6 add, upper copy first.
    std::vector<QPoint> Paar(int schritt, bool oben) const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Dreieck();
    void Dreieckspaar(int schritt, TColor fuell, TColor stift);
    void Beschriften(QPoint P, QPoint Q, const char *text, TLage lage, bool sichtbar = true);
    void SeitenVonSchritt1(bool sichtbar);
    void SeitenVonSchritt2(bool sichtbar);
    void QuadrateVerschoben();
    void Auseinander(bool zurueck, bool animiert);
    void PaarBlinken(int schritt, bool hinzu, bool animiert);
    void GanzesBild();
    void Umriss(bool vonUnten, bool animiert);
};
