// Vurev's dissection: the largest squares with sides parallel to the hypotenuse are drawn into
// the tilted squares on b and on a, each leaving four right triangles in its corners. A vertical
// and a horizontal cut divide the square on c into two squares equal to these inner squares and
// two rectangles, which further cuts divide into the eight triangles. Each piece and its place
// fade to light red and two copies of them meet halfway; then the piece and its place take
// their colours.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Flaechen.h"
#include "player/TextTafel.h"

#include <array>

class TFormVurev final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormVurev();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    int QuadratB = 0;                 // side of the inner square of the square on b
    int BVersatzX = 0, BVersatzY = 0; // where the inner squares meet the sides of their squares
    int AVersatzX = 0, AVersatzY = 0;
    int BKurz = 0, AKurz = 0;
    QPoint A, B, C, D, E, F, G, H, K;
    QPoint BQ1, BQ2, BQ3, BQ4, AQ1, AQ2, AQ3, AQ4;
    QPoint SO, SU, SL, SR, SM, T1, T2, T3, T4;
    // Pair k (0..9): the piece in a square on a leg, its place in the square on c (the piece
    // shifted, first corners corresponding), and the piece's colour.
    std::array<std::vector<QPoint>, 10> Stueck, Platz;
    std::array<TFarbe, 10> StueckFarbe;
    TSchnitte Schnitte;

    TTextTafel *PanelVurev;
    TRichEdit *RichEditVurev;

    // The strips of the last animated fill of the three squares, in the order they were painted.
    std::array<std::vector<int>, 3> Streifenfolge;

    // Strips of width 4 * tempo across a side of this length.
    static int StreifenZahl(int laenge, int tempo);
    // Strip j of n of the square P1..P4: a parallelogram along P1-P2, across to P4-P3.
    static std::vector<QPoint> Streifen(const std::vector<QPoint> &Q, int j, int n);

protected:
    void FormCreate() override;
    bool HatAnfangszustand() const override { return true; }
    void Anfangszustand() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage);
    void Viereck(const std::vector<QPoint> &P, const TFarbe &fuell, const QString &text = {});
    void Dreieck();
    void SeitenBeschriften();
    void ZeichneStandbildTeile(int paar);
    // Paints the square in its colour strip by strip in a random order (the square on c in
    // vertical bands), then whole with a black outline.
    std::vector<int> StreifenFuellen(const std::vector<QPoint> &Q, bool achsenparallel, bool animiert);
};
