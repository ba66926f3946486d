// Vedavuz's proof with the Thales circle: the half circle of radius c about B meets the line
// BC in D and E; AED is right-angled at A, AC = b is its altitude and the hypotenuse sections
// are c - a and c + a, so b² = (c + a)(c - a) = c² - a².
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"

class TFormVedavuz final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormVedavuz();

    // Figure (pixels), besides the triangle's lengths; fixed when the window is created
    int TextBreite = 0;
    double WinkelB = 0; // the angle ABC in radians
    int TextLinks = 0;
    QPoint A, B, C, D, E;
    // Text position, advanced by the steps; the x remembered in step 6.
    int TextZeile = 0, FormelEnde = 0;

    TTextTafel *PanelVedavuz;
    TRichEdit *RichEditVedavuz;

    // The scale for a control column at spalteLinks, a text column of textBreite pixels and a
    // drawing surface hoehe pixels high (at least 1).
    static int EinheitFuer(int spalteLinks, int textBreite, int hoehe);
    // Sub-steps of the two arcs of the half circle at a tempo.
    int SchritteUnten(int tempo) const;
    int SchritteOben(int tempo) const;

protected:
    void FormCreate() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    TPunktStil PunktStil;
    void SchreibeVedavuz();
    void ZeichneDreieckABC();
    void ZeichneDreieckAED();
    void ZeichneHalbkreisUmB(bool animiert);
    void Bogen(double winkel, int richtung, int tempo, bool animiert);
    void Punkt(QPoint P, const QString &text, TLage lage, TColor farbe);
};
