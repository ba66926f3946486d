// A variation of Zirivaro's proof with two squares: the right triangle with the squares on its
// three sides, a copy of the square on c slid to the right and four triangles laid into it
// leave the small square of side b - a; its area two ways, (b - a)² = c² - 4·½·a·b, gives
// b² - 2·a·b + a² = c² - 2·a·b and so a² + b² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/FamilieZirivaro.h"

class TFormZirivaroVar1 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13>, public TZirivaroFigur {
    Q_OBJECT
public:
    TFormZirivaroVar1();

    // Figure (pixels), besides the triangle's lengths
    int Luecke = 0, X0 = 0, Y0 = 0, Abstand2 = 0;
    // The outer corners of the squares on b (Q4, Sb1, Sb2, T) and on a (Q3, Sa1, Sa2, T).
    QPoint Sb1, Sb2, Sa1, Sa2;
    int SatzSchrift = 0; // the formula panel's font size

    static int EinheitFuer(int w, int h);
    int SchritteVerschiebung(int tempo) const;
    // The fill the triangles inside the right square end their fade with.
    static TColor InnenFuellung();
    // Where the formula panel of the last step goes (canvas coordinates) and the box its
    // caption must fit in.
    int SatzOben() const { return Y0 + 4 * Zeilenhoehe + 8; }
    QSize SatzRahmen() const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Verschieben(bool animiert);
    void SatzSetzen();
};
