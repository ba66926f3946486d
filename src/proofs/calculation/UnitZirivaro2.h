// Zirivaro's proof with two squares: four triangles laid around the square on c give
// (b + a)² = c² + 4·½·a·b, four triangles laid inside it leave (b - a)² = c² - 4·½·a·b;
// adding both equations gives a² + b² = c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/Geschichte.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormZirivaro2 final : public TBeweisFenster {
    Q_OBJECT
public:
    TFormZirivaro2();

    // Figure (pixels)
    static constexpr int VerhA = 5, VerhB = 12, VerhC = 13;
    int Einheit = 0;
    int SeiteA = 0, SeiteB = 0, SeiteC = 0, HoeheH = 0, AbschnittP = 0, AbschnittQ = 0;
    int Luecke = 0, X0 = 0, Y0 = 0, Abstand2 = 0;
    QPoint Q1, Q2, Q3, Q4, T, U1, U2, U3, U4, R1, R2, R3, R4, I1, I2, I3, I4;

    TGeschichtsPanel *PanelZirivaro;

    static int EinheitFuer(int w, int h);
    // y of the texts below the figure.
    int YText() const { return Y0 + HoeheH + 4; }
    int SchritteVerschiebung(int tempo) const;
    // The fill the triangles inside the right square end their fade with.
    static TColor InnenFuellung();

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeZirivaro();
    void Quadrat(QPoint a, QPoint b, QPoint c, QPoint d, TColor fuell, const QString &text, int groesse, bool fett);
    void Einblenden(QPoint a, QPoint b, QPoint c, TFarbe von, bool animiert);
    void Verschieben(bool animiert);
    struct TInnenLabel {
        int Schritt;
        QPoint P, Q;
        QString Text;
        TLage Lage;
        bool AufQuadrat; // "b-a" on a side of the small square
    };
    std::vector<TInnenLabel> InnenLabels() const;
};
