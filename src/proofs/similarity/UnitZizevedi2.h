// Zizevedi's proof by similar triangles: the altitude cuts the right triangle into two parts
// with the same angles; their areas are m·a² and m·b², the whole m·c², so m·a² + m·b² = m·c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"
#include "player/Winkel.h"

class TFormZizevedi2 final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormZizevedi2();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0, VersatzX = 0, VersatzY = 0;
    QPoint A, B, C, D, A1, D1, C1, B2, D2, C2;
    static constexpr int TextLinks = 16;
    int TextZeile = 0;

    TGeschichtsPanel *PanelZizevedi;

    // The scale for a drawing surface of w x h pixels.
    static int EinheitFuer(int w, int h);
    // Sub-steps of the separation and the return at a tempo.
    int SchritteVerschiebung(int tempo) const;

    // Angle marks and point names of this window.
    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeZizevedi();
    void DreieckABC(bool marken);
    void MarkenABC(TColor farbe);
    void TeilLinks(const std::vector<QPoint> &p, bool sichtbar, bool marken);
    void TeilRechts(const std::vector<QPoint> &p, bool sichtbar, bool marken);
    void Flaechen(bool sichtbar);
    void Auseinander(bool animiert);
    void Zurueck(bool animiert);
    void Zeile(int y, const QString &de, const QString &en);
};
