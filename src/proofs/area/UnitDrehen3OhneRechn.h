// Rotating triangles (3), without any calculation: the square on c consists of four copies of
// the triangle around a small square. The lower and the upper triangle turn out of it by three
// quarters of a turn; the left rectangle of the new figure turns a quarter and slides beneath
// it, and the figure is the square on b and the square on a, which finally move onto the legs
// while the reminder copy of the square on c and the triangle moves back. Three short texts at
// the left comment the steps.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/TextBlock.h"

class TFormDrehen3OhneRechn final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormDrehen3OhneRechn();

    // Figure (pixels), besides the triangle's lengths
    int VersatzX = 0, VersatzY = 0, X0 = 0, Y0 = 0;
    // The triangle A, B, C (right angle at C), the square on c A, B, D, E with its inner square
    // F, G, H, K, the common corner W of the squares on b and a, and R, L, where the turned
    // triangles end.
    QPoint A, B, C, D, E, F, G, H, K, W, R, L;
    // The reminder copy of the triangle and the square on c; step 2 moves it.
    QPoint A1, B1, C1, D1, E1;
    // The moving corners of the two turning triangles B, U1, U2 and E, V1, V2.
    QPoint U1, U2, V1, V2;
    // The rectangle of step 6 where its move left it (F, A, C, B unless stopped early).
    std::vector<QPoint> Rechteck;

    // The top of the first line of the text block 1, 2 or 3.
    static int BlockOben(int nr);
    // The lines of text block 1, 2 or 3 in the current language.
    static QStringList BlockZeilen(int nr);
    // Text block 1, 2 or 3 at its place at the left, in the current language.
    static TTextBlock TextBlock(int nr);

    // The formula panel's font: 32 pixels high, bold.
    static constexpr int SatzPixel = 32;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool sichtbar = true, TColor farbe = -1);
    // A square's label of 32 points, bold, transparent, centred on the midpoint of P and Q.
    void QuadratText(QPoint P, QPoint Q, const QString &text, TColor farbe);
    void Winkel(QPoint P1, QPoint S, QPoint P2);
    void Block(int nr, bool sichtbar = true);
    void KopieQuadrat(const std::vector<QPoint> &P, bool loeschen);
    void Verschiebung(bool animiert);
    void Drehung(QPoint S, QPoint &P1, QPoint &P2, QPoint ziel1, QPoint ziel2, const std::vector<QPoint> &linie,
                 bool kopieZeichnen, bool animiert);
    void RechteckDrehen(bool animiert);
    void Zusammensetzen(bool animiert);
};
