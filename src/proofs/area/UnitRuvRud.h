// Ruv Rud's proof with the incircle: the radii to the touch points and the lines from A and B
// to the centre cut the right triangle into two pairs of congruent right triangles (legs b - r
// and r, a - r and r) and a square of side r. The five pieces of each of four copies are
// matched one by one with the cells of a square of side a + b, ruled at r, 2r and r + a; the
// cells left free form a square of side a + b - 2r = c. So (a + b)² = 4·½ab + c². Texts beside
// the figure explain each step.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/Inkreis.h"
#include "player/TextBlock.h"
#include "player/TextTafel.h"

#include <array>
#include <vector>

class TFormRuvRud final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormRuvRud();

    // The scale for a drawing surface of w x h pixels (at least 1): the four copies one above
    // the other, the grid of side a + b beside them, the texts below the grid.
    static int EinheitFuer(int w, int h);

    // Layout (pixels), fixed when the window is created
    int TextBreite = 0;   // the text column: its German key line, measured, plus 32
    int RandX = 0, RandY = 0;
    int X0 = 0, Y0 = 0;   // the grid's lower left corner
    int TextLinks = 0;    // the text column's left edge
    // The four copies k = 0..3 from the top: the vertices of α and β, the right angle and the
    // incircle with its touch points.
    std::array<QPoint, 4> A, B, C;
    std::array<TInkreis, 4> K;
    // The grid points: G[i][j] = (X[i], Y[j]); G[0][0] lower left, G[4][4] upper right.
    QPoint G[5][5];
    // The top of text block k (1..7), set by the step that first writes it.
    std::array<int, 8> TextY{};

    TPanel *PanelRuvRud; // the history, a TTextTafel
    TRichEdit *RichEditRuvRud;

    // Text block k (1..7) in the current language, its first line's top at (x, y).
    TTextBlock Block(int k, int x, int y);
    // Where the formula panel goes for the last steps (canvas coordinates), at the font size that
    // fits below the last text block; sets the panel's font and size.
    QRect SatzPlatz();

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void BlockSchreiben(int k, bool sichtbar);
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe = clKastanie);
    void RechterWinkel(QPoint P, QPoint S, QPoint Q, TColor farbe, int radius, int breite);
    void Dreieck(int k, bool beschriftet, TColor fuell);
    void Winkelboegen();
    void Radien(int k, TColor farbe);
    void KleineWinkel(int k);
    void Abschnitte(int k);
    void DreiecksBeschriftungLoeschen(int k);
    void Gitter();
    void Masslinie(int y, int x1, int x2, const QString &text);
    // A piece of copy k and its cell, both in the colour; when animating they flash together
    // 5 - tempo times (the piece yellow and the cell blank, then both coloured again).
    void TeilZeigen(const std::vector<QPoint> &teil, const std::vector<QPoint> &zelle, TColor farbe, int warten,
                    bool animiert);
    // The five pieces of copy k into their cells (the cells in the order of the pieces).
    void KopieZeigen(int k, const std::array<std::vector<QPoint>, 5> &zellen, int warten, bool animiert);
};
