// Second variation of Zirivaro's proof with two squares: the triangle with the squares on its
// three sides; a copy of the square on c slides up and to the right and four triangles laid
// around it make a tilted square of side a + b, so (a + b)² = c² + 4·½·a·b, that is
// a² + 2·a·b + b² = c² + 2·a·b, and a² + b² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/FamilieZirivaro.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormZirivaroVar2 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13>, public TZirivaroFigur {
    Q_OBJECT
public:
    TFormZirivaroVar2();

    // Figure (pixels), besides the triangle's lengths and Q1..Q4, T, R1..R4 of TZirivaroFigur
    // (R1..R4: the copy, moved by (Dx, -Dy)).
    int X0 = 0, Y0 = 0, Dx = 0, Dy = 0;
    QPoint Sb1, Sb2;         // outer corners of the square on b (Q4, Sb1, Sb2, T)
    QPoint Sa1, Sa2;         // outer corners of the square on a (Q3, Sa1, Sa2, T)
    QPoint V1, V2, V3, V4;   // apexes of the triangles on R1R2, R2R3, R3R4 and R4R1, outside the copy

    // The text below the big square: its left column, the top of the current line and the x at
    // which the equals signs of the equations begin.
    int TextLinks = 0, TextZeile = 0, Gleichheitsspalte = 0;
    // The box of every text written on the canvas since step 0.
    QRect TextUmriss;
    // The size the formula panel's font was fitted to.
    int SatzSchrift = 0;

    // The scale for a drawing surface of height h beside a control column at spalteLinks.
    static int EinheitFuer(int spalteLinks, int h);
    int SchritteVerschiebung(int tempo) const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Verschieben(bool animiert);
    void StandbildZeichnen();
    void SatzSetzen();
    TGleichungsErgebnis Schreiben(const TGleichung &g);
    int TextBreite();
};
