// Zerid Rizav's rearrangement: a light-blue copy of the square on c slides up over the triangle.
// The line from B through C cuts it; three triangles are turned out of it by three quarters of
// a turn each, and the light-blue figure they form is the square on b together with a square of
// side a, which turns blue and slides onto the side BC.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/TextTafel.h"

#include <array>
#include <functional>
#include <vector>

class TRichEdit;
class TFormRizav final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormRizav();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, D, E, F, G, H, K, AO, BO, N, R, U, V;
    QPoint PunktZ; // the point Z on the line B, C, G (Z is the drawing toolkit)
    // Where each of the three turns left its triangle (B, Z, R; BO, U, N; A, B, C turned).
    std::array<std::vector<QPoint>, 3> DrehEnde;
    // Where the square of side a ended (BO, U, PunktZ, V moved by B - PunktZ).
    std::vector<QPoint> QuadratAEnde;

    TTextTafel *PanelRizav;
    TRichEdit *RichEditRizav;

    static int EinheitFuer(int spalteLinks, int hoehe);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe);
    void Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text = {});
    void Winkel();
    void FesteFigur();
    // "c²" in the middle of the copy, or hidden in its light blue.
    void CQuadratText(bool sichtbar);
    void Umfaerben(const std::vector<QPoint> &P, const TFarbe &basis, const TFarbe &ziel, bool animiert);
    // Turn nr of the triangle about S by alpha; in each sub-step the erased triangle is followed
    // by what it passed (fest).
    void Drehung(int nr, const std::vector<QPoint> &dreieck, QPoint S, double alpha, const std::function<void()> &fest,
                 bool animiert);
    void KopieVerschieben(bool animiert);
    void QuadratAVerschieben(bool animiert);
};
