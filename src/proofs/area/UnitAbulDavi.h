// Zar l-Davi's dissection: the triangle stands with its legs along the axes; the squares on its
// sides move a little away from it and the triangle fades. The square on c is divided like a
// windmill; the square on b is cut into two triangles, a square of side b - a and a strip, the
// square on a slides into the corner the triangles have left, and one more cut parallel to the
// hypotenuse leaves four pieces. Each piece jumps into the square on c until it is filled; then
// the squares are restored, the triangle fades in and the squares move back.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"

#include <array>
#include <vector>

class TFormAbulDavi final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormAbulDavi();

    // The scale for the column's left edge and the drawing surface's height.
    static int EinheitFuer(int spalteLinks, int h);

    int X0 = 0, Y0 = 0;
    int Luecke = 0;   // d: how far the squares move away from the triangle
    int R = 0;        // r = a² / b, rounded
    QPoint A, B, C;
    // The squares' corners, moved by step 4 and back by step 13: on a (C, B, upper right, upper
    // left), on b (lower right, upper right, upper left, lower left), on c (A, lower, right, B).
    std::vector<QPoint> QuadratA, QuadratB, QuadratC;
    QPoint M1, M2, M3, M4, S1, S2, S3, S4, S5, W1, W2, W3, W4, W5;
    // The a-square's place in the corner of the b-square, where step 9 moves it.
    std::vector<QPoint> Zelle;

    TGeschichtsPanel *PanelAbulDavi;
    TRichEdit *RichEditAbulDavi;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeAbulDavi();
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool sichtbar = true);
    void Flaeche(const std::vector<QPoint> &P, TColor fuell, const QString &text = {}, TColor textFarbe = -1);
    // The label of a square (32 points bold) centred on the point, on a box of the fill colour.
    void QuadratText(QPoint mitte, TColor fuell, const QString &text, TColor textFarbe);
    // The labels on the sides of a square: the codes per side, in the order of its corners.
    void SeitenBeschriften(const std::vector<QPoint> &Q, const QString &text, const std::array<TLage, 4> &lagen,
                           bool sichtbar, const std::array<bool, 4> &welche = {true, true, true, true});
    void CutMasse(bool sichtbar);
    void QuadrateVerschieben(bool weg, bool animiert);
    void FlaecheBlenden(const TFarbe &fuellVon, const TFarbe &fuellNach, const TFarbe &stiftVon,
                        const TFarbe &stiftNach, bool animiert);
    // Pieces jump to their places: their homes become holes and the places take their colours;
    // when animating they alternate (4 - tempo) * 2 times with the pieces at home and the places red.
    void TeilSpringen(const std::vector<std::vector<QPoint>> &stuecke, const std::vector<std::vector<QPoint>> &plaetze,
                      const std::vector<TColor> &farben, bool animiert);
    // Alternates (4 - tempo) * 2 times between two pictures, each shown after a wait of 120 - 30 * tempo;
    // ends on the first.
    void Wechseln(const std::function<void()> &erstes, const std::function<void()> &zweites, bool animiert);
};
