// Proof by dissection (3): the square on b is cut into four pieces and the square on a into
// two; each piece, moved without turning, fills a part of the square on c. All three squares
// turn light blue, then each piece and its place flash together and keep their colours until
// the square on c is red.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Flaechen.h"

#include <vector>

class TFormZerlegung3 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZerlegung3();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    int R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    QPoint A, B, C, C1, C2, B1, B2, A1, A2, E, F, G, K, Cs, Cc, Ec, Gc, Gd, Fd;
    TSchnitte Schnitte;

    // The scale for a column at spalteLinks and a drawing surface h pixels high (at least 1).
    static int EinheitFuer(int spalteLinks, int h);

    // The piece that steps 4 to 9 flash, its place in the square on c and its colour.
    std::vector<QPoint> Stueck(int schritt) const;
    std::vector<QPoint> Platz(int schritt) const;
    TColor StueckFarbe(int schritt) const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Beschriften(QPoint P, QPoint Q, const char *text, TLage lage, bool sichtbar = true);
    void Quadrate(bool beschriftet);
    void SchnittBeschriftungen(bool sichtbar);
};
