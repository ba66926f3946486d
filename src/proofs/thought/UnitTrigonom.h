// The proof with a little trigonometry: the area of a triangle is ½·b·c·sin(α). The right
// triangle mirrored at its leg b gives an isosceles triangle of area ½·c·c·sin(2α); mirrored at
// its hypotenuse it gives a kite of area ½·b·b·sin(2α) + ½·a·a·sin(2β). Both consist of two
// copies of the triangle, and sin(2β) = sin(2α), so c² = a² + b².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"

#include <array>

class TFormTrigonom final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormTrigonom();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    int WinkelRadius = 0;
    // Three copies of the triangle; M and N are the moving mirror images of B2 and C3.
    QPoint A1, B1, C1, A2, B2, C2, A3, B3, C3, M, N;
    // Text rows of the steps.
    int Y1 = 0, Y2 = 0, Y6 = 0, Y10 = 0;

    TTextTafel *PanelBemerkung;
    TRichEdit *RichEdit1;

    // The scale for a drawing surface of w x h pixels (at least 1).
    static int EinheitFuer(int w, int h);
    // Sub-step counts at a tempo: the turn and shift of step 4, the mirror of step 5, the slide
    // of step 7 and the mirror of step 8 (each at least 1).
    int SchritteDrehen(int tempo) const;
    int SchritteSpiegelnB(int tempo) const;
    int SchritteSchieben(int tempo) const;
    int SchritteSpiegelnC(int tempo) const;
    static constexpr int VerschiebungUnten = 16; // triangle 3 slides SeiteA + 16 down
    double DrehWinkel() const;                   // the turn of step 4, clockwise by 180° + α

    // The plain text of an area formula, with the Latin letter for the angle (for measuring).
    static QString FlaechenformelText(bool doppelt, const QString &s, const QString &t, const QString &w);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    TWinkelStil BogenStil;
    using TDreieck = std::array<QPoint, 3>;
    struct TBeschriftung {
        QString t12, t31, t23;
    };
    void SchreibeBemerkung();
    void SchreibeAnSeite(QPoint P, QPoint Q, const QString &text, bool sichtbar);
    void ZeichneDreieck(QPoint P1, QPoint P2, QPoint P3, TColor farbe, bool sichtbar, const TBeschriftung &t);
    void ZeichneRechterWinkel(QPoint P, QPoint V, QPoint Q);
    void ZeichneWinkelbogen(QPoint P, QPoint V, QPoint Q, const QString &buchstabe);
    void ZeichneWinkelmarken(QPoint A, QPoint C, QPoint B);
    void Dreieck1();
    void DreheUndSchiebe(TDreieck &d, double phi, int dx, int dy, bool animiert);
    void Schiebe(TDreieck &d, int dx, int dy, bool animiert);
    // The text lines of steps 1, 2, 3 and 10, written or erased.
    void Texte1(bool sichtbar);
    void Texte2(bool sichtbar);
    void Text3(bool sichtbar);
    void Texte10(bool sichtbar);
};
