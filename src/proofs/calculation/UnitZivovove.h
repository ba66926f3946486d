// Zivovove's trapezoid: two copies of the right triangle and a right isosceles triangle on c
// form a trapezoid whose area, as midline times height and as the sum of the three
// triangles, gives a² + b² = c². The window has no animation.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"
#include "player/Gleichung.h"
#include "player/Winkel.h"

class TFormZivovove final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZivovove();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint P1, P2, P3, P4, P5, M1, M2;
    // Text position: changed by the steps.
    int TextLinks = 0, TextZeile = 0;
    // Where the arrows of steps 9, 10 and 11 were written (for tests and the formula panel).
    std::array<QPoint, 3> Pfeile{};

    TGeschichtsPanel *PanelZivovove;

    static int EinheitFuer(int hoehe);
    static int X0Fuer(int spalteLinks, int seiteB);

    TWinkelStil WinkelStil;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    struct TTextBedarf {
        int Titel = 0, Spalte = 0;
    };
    TTextBedarf TextBedarf();
    static QString SatzRot();
    static QString SatzTrapez();
    void SchreibeZivovove();
    void Dreieck(QPoint a, QPoint b, QPoint c, TColor fuell);
    void Rechtwinklig(QPoint p, QPoint s, QPoint q);
    void Bogen(QPoint P, QPoint S, QPoint R, const QString &buchstabe);
    TGleichungsErgebnis Pfeil(int zunahme, int groesse);
};
