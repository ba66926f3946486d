// Zeziduv's dissection: the square on b is cut into two copies of the triangle, two triangles
// on the hypotenuse and a square of side b - a, the square on a along a diagonal; the square on c
// is cut like a windmill around a middle square of side b - a. Each of the seven pieces of the
// small squares flashes together with its place in the square on c, until it is filled.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Flaechen.h"
#include "player/TextTafel.h"

#include <array>
#include <vector>

class TFormZeziduv final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZeziduv();

    // The scale for a drawing surface of height h.
    static int EinheitFuer(int h);

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, D, E, F, G, H, K, R, T, J, KU, KR, KO, KL, V, PunktZ; // PunktZ: the point Z on B-KL
    // Pair k (0..6), shown in step 4 + k: the piece in a small square, its place in the square on c.
    struct TPaar {
        std::vector<QPoint> Stueck, Platz;
        TColor Farbe;
    };
    std::array<TPaar, 7> Paare;
    TSchnitte Schnitte;

    TTextTafel *PanelZeziduv;
    TRichEdit *RichEditZeziduv;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeZeziduv();
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool loeschen = false);
    void Viereck(QPoint P1, QPoint P2, QPoint P3, QPoint P4, const TFarbe &fuell, const QString &text = {});
    void Quadrate(bool beschriftet);
    void Dreieck(bool beschriftet);
    // The four labels on the cuts beside the square on b (step 2), written or erased.
    void SchnittmasseAmQuadratB(bool loeschen);
};
