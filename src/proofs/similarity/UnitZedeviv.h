// Zedeviv's similarity proof: a copy of the right triangle ABC is turned by a quarter turn about
// B and slid up the perpendicular to AB in B until B's image E lies on the line AC. The triangles
// ABC and BEC are similar, so x = CE = a²/b and y = BE = a·c/b; the areas give
// ½·a·b + ½·a·x = ½·c·y, and doubling, inserting x and y, multiplying by b and dividing by a
// leaves b² + a² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"

class TFormZedeviv final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormZedeviv();

    // Figure (pixels), besides the triangle's lengths; AbstandBE is the length y = BE.
    int AbstandBE = 0;
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, ARot, CRot, D, E, F;
    static constexpr int TextLinks = 16;

    TTextTafel *PanelZedeviv;
    TRichEdit *RichEditZedeviv;

    // The scale for a drawing surface of w x h pixels: the whole construction, c + y, takes nine
    // tenths of the height, and c + h leaves room right of B for its letter.
    static int EinheitFuer(int w, int h);
    // Sub-steps of the quarter turn and of the shift at a tempo.
    static int SchritteDrehung(int tempo);
    int SchritteSchub(int tempo) const;
    // The wait between the lines of the calculation.
    static constexpr TWarteFormel WartenZeilen{2000, 500};

    // Where the lines of steps 3 to 6 begin, and where the calculation ended (the pen after
    // line 6: its x and the top of that line).
    int Y3() const;
    int Y4() const;
    int Y5() const;
    int Y6() const;
    QPoint EndeZeile6;

    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeZedeviv();
    void DreieckABC();
    void MarkenABC();
    // The moving copy (images of B, A and C) as an outline with its three marks, or erased.
    void Kopie(QPoint b, QPoint a, QPoint c, bool sichtbar);
    void Drehung(bool animiert);
    void Schub(bool animiert);
    void Block3(bool animiert);
    void Block4(bool animiert);
    void Block5(bool animiert);
    void Block6();
    void Formelpanel();
    QPoint ende4, ende5;
};
