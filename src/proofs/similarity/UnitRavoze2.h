// Ravoze ibn Rurev's proof with similar triangles: in a triangle with an obtuse angle γ two
// part triangles with the angle γ are similar to the whole, so (x + y)·c = a² + b²; when γ
// shrinks to 90° the points D and E meet and the equation becomes c² = a² + b².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormRavoze2 final : public TBeweisFenster, public TDreieckMasse<3, 4, 5> {
    Q_OBJECT
public:
    TFormRavoze2();

    // Figure (pixels), besides the triangle's lengths
    int HoeheT = 0;
    double WinkelGamma = 0;
    int VersatzX = 30, VersatzY = 0, X0 = 0, Y0 = 0, AbstandDE = 0;
    QPoint A, B, C, F, D, E, A1, D1, C1, B2, E2, C2;
    static constexpr int TextLinks = 16;

    TGeschichtsPanel *PanelRavoze;

    // The y of the text blocks 0' and 1 to 9 (index 0 is y0').
    std::array<int, 10> TextY() const;
    // Sub-steps of the separation (and of the return) and of the closing at a tempo.
    int SchritteTrennung(int tempo) const;
    int SchritteSchliessen(int tempo) const;
    int Halb() const { return (E.x() - D.x()) / 2; }

    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    bool HatAnfangszustand() const override { return true; }
    void Anfangszustand() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeRavoze();
    void Bogen(QPoint P, QPoint S, QPoint R, bool sichtbar, TColor farbe, const QString &buchstabe);
    void Punkt(QPoint P, const QString &text, TLage lage, TColor farbe, bool sichtbar = true);
    void Bei(QPoint P, QPoint Q, const QString &text, TColor farbe, TLage lage, bool sichtbar = true);
    void DreieckABC();
    void Gepunktet(QPoint P, QPoint Q, TColor farbe);
    void Trennen(bool animiert);
    void Schliessen(bool animiert);
    void Zusammenfuegen(bool animiert);
    TGleichung ZeileSchritt(int schritt, int zeile = 0) const;
};
