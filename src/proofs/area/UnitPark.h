// Zade's dissection into triangles: the square on b is cut by its diagonals and by the lines
// through its centre parallel and perpendicular to the hypotenuse into eight triangles; the
// square on c is cut from the midpoints of its sides into eight triangles and a tilted square
// of side a. Each triangle of the square on b is a shifted copy of one of the square on c, and
// the square on a one of the middle square: matching pieces are coloured alike, and two light
// copies of each pair move towards each other until they coincide halfway.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Flaechen.h"
#include "player/TextTafel.h"

#include <array>
#include <vector>

class TFormPark final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormPark();

    // Figure (pixels), besides the triangle's lengths; fixed when the window is created
    int X0 = 0, Y0 = 0, VersatzS = 0, LochW0 = 0, LochW1 = 0;
    QPoint A, B, C, D, E, F, G, H, K, M, SL, SR, SO, SU, MO, MU, ML, MR, KO, KL, KU, KR;

    // A triangle of the dissection: its corners and its fill (the pen stays black).
    struct TTeildreieck {
        std::vector<QPoint> Ecken;
        TColor Fuell = 0;
    };
    // TB[k] in the square on b and TC[k] in the square on c (k = 0..7 for pieces 1..8): TC[k] is
    // TB[k] shifted, their first corners corresponding.
    std::array<TTeildreieck, 8> TB, TC;
    TSchnitte Schnitte;

    TTextTafel *PanelPark;
    TRichEdit *RichEditPark;

    // The scale for a drawing surface hoehe pixels high (at least 1).
    static int EinheitFuer(int hoehe);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Dreieck(bool beschriftet);
    void Teildreieck(const TTeildreieck &t);
    void ZeichneSchnitteMitLabels();
    void HalbeC(QPoint P, QPoint Q, TLage lage);
    void ZeichneStandbildTeile();
    void ZeichneStandbildQuadrat();
    void ZeichneSchlussbild();
    void TeileUmfaerben(int von, const TFarbe &ziel, bool animiert);
    void SchreibePark();
};
