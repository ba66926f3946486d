// The pinwheel: four lines from the midpoints of the sides of the square on c cut it into a
// central square of side a, four quadrilaterals and four small right triangles at its corners.
// Each small triangle makes a half turn about the midpoint of its side and lands outside; each
// quadrilateral joined with a turned triangle is a square of side b/2, so that
// c² = 4 · (½b)² + a² = b² + a². Here a and b are the full legs; SeiteA and SeiteB are half of them.
#pragma once

#include "player/Beweisfenster.h"
#include "player/TextBlock.h"
#include "player/TextTafel.h"

class TRichEdit;
class TFormDuvavidu final : public TBeweisFenster {
    Q_OBJECT
public:
    TFormDuvavidu();

    static constexpr int VerhA = 7, VerhB = 19, VerhC = 20;
    int Einheit = 0, SeiteA = 0, SeiteB = 0, SeiteC = 0; // p, q, s: half legs and the layout's c
    int Dx = 0, Dy = 0;                                  // the triangle's slide
    int X0 = 0, Y0 = 0;
    // The triangle (moved by step 2), the square on c, the midpoints of its sides, the central
    // square, the right-angle corners of the corner triangles and where they land.
    QPoint A, B, C;
    QPoint E1, E2, E3, E4, M1, M2, M3, M4, I1, I2, I3, I4, R1, R2, R3, R4, S1, S2, S3, S4;

    TTextTafel *PanelDuvavidu;
    TRichEdit *RichEditDuvavidu;

    // The lines of text block 1, 2 or 3 in the current language, and of the formula (block 4).
    static QStringList BlockZeilen(int nr);
    // The top-left corner of the first line of a block.
    QPoint BlockOrt(int nr) const;
    // The block at its place in the current language; erased, it is written again in the
    // background colour on boxes of it.
    TTextBlock TextBlock(int nr) const;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool sichtbar = true, TColor farbe = -1);
    void Block(int nr, bool sichtbar = true);
    void Verschiebung(bool animiert);
    void QuadratUmfaerben(bool animiert);
    // The corner triangle M, Rk, Ek makes a half turn about M onto M, Sk, ziel, while text
    // block nr stays; the polyline E, R, M restores the edges of the square.
    void DreieckKippen(QPoint M, QPoint Rk, QPoint Ek, QPoint Sk, QPoint ziel, int f, int block, bool animiert);
    // The quadrilateral E, M, I, R and the turned triangle E, M, S fade together to light blue,
    // and their common cut line E-M fades away.
    void TeilVerbinden(QPoint Ek, QPoint Mk, QPoint Ik, QPoint Rk, QPoint Sk, int f, bool animiert);
};
