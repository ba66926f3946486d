// Zirivaro's proof with two squares: four triangles laid around the square on c give
// (b + a)² = c² + 4·½·a·b, four triangles laid inside it leave (b - a)² = c² - 4·½·a·b;
// adding both equations gives a² + b² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/FamilieZirivaro.h"
#include "player/Geschichte.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormZirivaro2 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13>, public TZirivaroFigur {
    Q_OBJECT
public:
    TFormZirivaro2();

    // Figure (pixels), besides the triangle's lengths
    int Luecke = 0, X0 = 0, Y0 = 0, Abstand2 = 0;

    TGeschichtsPanel *PanelZirivaro;

    static int EinheitFuer(int w, int h);
    // y of the texts below the figure.
    int YText() const { return Y0 + HoeheH + 4; }
    int SchritteVerschiebung(int tempo) const;
    // The fill the triangles inside the right square end their fade with.
    static TColor InnenFuellung();

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeZirivaro();
    void Verschieben(bool animiert);
};
