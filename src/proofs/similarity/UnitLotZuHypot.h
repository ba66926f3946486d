// Proof with a perpendicular to the hypotenuse: the perpendicular to AB in B meets the line AC
// beyond C in D. The triangles ABD, ABC and BDC are similar, so with x = CD
// x : a = a : b (1) and (b + x) : c = c : b (2); (1) in (2) gives a² + b² = c².
// The window writes these lines step by step and has no animation.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormLotZuHypot final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormLotZuHypot();

    // Figure (pixels), besides the triangle's lengths: BD, the anchor and the points.
    int AbstandBD = 0;
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, D;
    static constexpr int TextLinks = 32;

    // The scale for a drawing surface of w x h pixels: half the width holds c with a margin,
    // and the triangle ABD above AB takes at most 0.4 of the height.
    static int EinheitFuer(int w, int h);

    // The tops of the text lines (they follow Zeilenhoehe and the figure).
    struct TZeilen {
        int Y1 = 0, Y2 = 0, Y3 = 0, Y4 = 0, Y5 = 0, Y6 = 0;
    };
    TZeilen Zeilen() const;

    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    // The equation lines (1) and (2), starting at (TextLinks, y).
    static TGleichung Aehnlichkeit(int y, const QString &dreieck, const QString &verhaeltnis,
                                   const std::function<void(TGleichung &)> &folgerung, int lueckeNummer,
                                   const QString &nummer);
    static TGleichung GleichungEins(int y);
    static TGleichung GleichungZwei(int y);
    // The room the formula panel's caption may take at step 6, right of the sentence before it.
    QRect SatzPlatz();
    // A sentence at (TextLinks, y), regular, black and transparent; with sichtbar false written
    // again in the background colour on background boxes, which erases it.
    void Zeile(int y, const QString &de, const QString &en, int groesse = 0, bool sichtbar = true);
    TGleichung Eingesetzt(int y) const;
};
