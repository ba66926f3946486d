// Zidudor's dissection: two cuts through the centre of the square on b, parallel and
// perpendicular to the hypotenuse, give four congruent pieces that fill the corners of the
// square on c around a hole of the size of the square on a. Each piece and its place are
// shown congruent by two copies that meet halfway.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Flaechen.h"
#include "player/Geschichte.h"

#include <array>

class TFormZidudor final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZidudor();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0, dA = 0, dB = 0;
    QPoint A, B, C, F, G, E, H, K, D, M, SU, SO, SL, SR, MO, ML, MU, MR, KR, KO, KL, KU;
    // Pair k (0..3): the piece in the square on b and its place in the square on c.
    std::array<std::vector<QPoint>, 4> Stueck, Platz;
    TSchnitte Schnitte;

    TGeschichtsPanel *PanelZidudor;

    // The scale for a drawing surface of w x h pixels: bounded by the height and the width.
    static int EinheitFuer(int w, int h);

protected:
    void FormCreate() override;
    bool HatAnfangszustand() const override { return true; }
    void Anfangszustand() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, int groesse, bool loeschen = false);
    void Viereck(const std::vector<QPoint> &P, const TFarbe &fuell, const QString &text = {}, int breite = 3);
    TZerlegungsbild Zerlegungsbild() const;
    void ZeichneSchlussbild();
    void PaarMarkieren(const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, bool animiert);
    void Halbe(bool loeschen, bool aussen, bool innen);
    void AussenBeschriften();
};
