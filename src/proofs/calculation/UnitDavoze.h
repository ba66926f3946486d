// Davoze's proof: a copy of the right triangle turned by 90° about its right angle and a
// parallelogram with base b - a and height b form a quadrangle. Its area, computed as
// 2·½ab + (b - a)·b = b² and, cut along the other diagonal, as ½c² + ½(b - a)(b + a),
// gives a² + b² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormDavoze final : public TBeweisFenster {
    Q_OBJECT
public:
    TFormDavoze();

    // Figure (pixels)
    static constexpr int VerhA = 8, VerhB = 15, VerhC = 17;
    int Einheit = 0;
    int SeiteA = 0, SeiteB = 0, SeiteC = 0;
    int X0 = 0, Y0 = 0;
    QPoint P1, P2, P3, P4, P5, P6;
    // The text column right of the figure: the widest line it holds, its left edge, and the
    // y of the current text block.
    int SpaltenInhalt = 0, TextBreite = 0, TextLinks = 0, TextZeile = 0;
    // Pen x after "A ", after the equation of step 7 and after that of step 8.
    int XA = 0, XB = 0, XC = 0;

    // The scale for a drawing surface of w x h pixels whose text column needs spalte pixels.
    static int EinheitFuer(int w, int h, int spalte);
    // The widest line of the text column in the current language, measured on the canvas.
    int SpaltenBreite();

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    // Scale and anchor from the canvas and the text column of the current language.
    void Massstab();
    void Dreieck();
    void Drehung(bool animiert);
    void FlaechenText(QPoint a, QPoint b, QPoint c, const QString &text);
    static QString Satz1();
    static QString Satz2();
    static QString Satz3a();
    static QString Satz3b();
    static QString Satz5();
    static QString Satz7();
};
