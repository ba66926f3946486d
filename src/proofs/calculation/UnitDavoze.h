// Davoze's proof: a copy of the right triangle turned by 90° about its right angle and a
// parallelogram with base b - a and height b form a quadrangle. Its area, computed as
// 2·½ab + (b - a)·b = b² and, cut along the other diagonal, as ½c² + ½(b - a)(b + a),
// gives a² + b² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/FamilieDavoze.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormDavoze final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormDavoze();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint P1, P2, P3, P4, P5, P6;
    // The text column right of the figure: the widest line it holds in either language, its
    // left edge, and the y of the current text block.
    int SpaltenInhalt = 0, TextBreite = 0, TextLinks = 0, TextZeile = 0;
    // Pen x after "A ", after the equation of step 7 and after that of step 8.
    int XA = 0, XB = 0, XC = 0;

    // The scale for a drawing surface of w x h pixels whose text column needs spalte pixels.
    static int EinheitFuer(int w, int h, int spalte);
    // The widest line of the text column over both languages, measured on the canvas: the
    // figure is laid out once for it and stays where it is when the language changes.
    int SpaltenBreite();

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    // Scale and anchor from the canvas and the text column.
    void Massstab();
    int spaltenBreiteSprache(); // the widest line in the current language
    void Dreieck();
    void Drehung(bool animiert);
    static QString Satz1();
    static QString Satz2();
    static QString Satz3a();
    static QString Satz3b();
    static QString Satz5();
    static QString Satz7();
};
