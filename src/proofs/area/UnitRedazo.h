// Redazo's proof from the Elements: each leg square is halved, sheared, turned a quarter
// about a vertex of the hypotenuse and sheared again into one of the two rectangles into
// which the altitude divides the square on the hypotenuse.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"

class TFormRedazo final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormRedazo();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    bool Voll = true; // the full-size figure, or the smaller one above the history panel
    QPoint A, B, C, C1, C2, B1, B2, A1, A2, H, H2, L1, L2;

    TGeschichtsPanel *PanelRedazo;

    // Scales and places the figure: full size, or smaller at the top above PanelRedazo.
    void Anfangszustand(bool voll);
    // The scale for a drawing area of w0 x h0 pixels (at least 1).
    static int EinheitFuer(int w0, int h0);

protected:
    void FormCreate() override;
    bool HatAnfangszustand() const override { return true; }
    void Anfangszustand() override { Anfangszustand(true); }
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    bool satzGezeigt = false; // the drawing of step 12 or 13 showed the formula panel
    void Dreieck(bool beschriftet, int breite = 3);
    void DreieckMitWinkel();
    void Hoehe(TColor farbe);
    void HoeheEntfernen();
    void SatzZeigen();
};
