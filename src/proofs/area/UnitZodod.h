// Direziro da Zodod's proof: the squares on a and b and the square on c, each completed by two
// copies of the triangle, form two hexagons. Both are cut in two along a line of symmetry; a
// quarter-turn and a mirror with a quarter-turn carry the halves of the lower hexagon onto the
// upper one, so both have the same area, and without their two triangles a² + b² = c² remains.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"

#include <vector>

class TFormZodod final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZodod();

    // Figure (pixels), besides the triangle's lengths
    bool Klein = false; // the reduced summary figure of the last step
    int X0 = 0, Y0 = 0, D1 = 0, D2 = 0, D3 = 0, D4 = 0;
    QPoint A, B, C, C1, C2, B1, B2, A1, A2;
    QPoint Al, Bl, Cl, C1l, C2l, Dl;           // lower-left group: square on c, triangle above, turned copy below
    QPoint Ar, Br, Cr, B1r, B2r, A1r, A2r;     // upper-right group: squares on b and a, triangle between them

    TGeschichtsPanel *PanelZodod;

    // Scales and places the figure: the normal one, or the reduced summary figure.
    void Anfangszustand(bool klein);
    // The scale of the normal figure for a drawing area of w0 x h pixels (at least 1).
    static int EinheitFuer(int w0, int h);
    // The scale of the normal figure on this canvas, with room for what stands out of it at its
    // sides (RaumLinks, RaumRechts: pixels from the canvas edge to the figure's outer corners).
    int NormaleEinheit() const;
    int RaumLinks = 0, RaumRechts = 0;
    // The reduced scale: 0.7 of the normal one, made smaller until the reduced figure lies on the
    // drawing surface and clear of the history panel.
    int KleineEinheit() const;

    // The centres of the quarter-turns of steps 9 and 10.
    QPoint Zentrum9() const;
    QPoint Zentrum10() const;
    // The lower-left half Dl, C2l, Al, Cl mirrored across the cut Cl-Dl by the angle beta (pi:
    // the whole mirror).
    std::vector<QPoint> GespiegelteHaelfte(double beta) const;
    // Where the step-5 flip puts A and B (its copy ends on B2, A2, C).
    std::vector<QPoint> Klappen5(double beta) const;

protected:
    void FormCreate() override;
    bool HatAnfangszustand() const override { return true; }
    void Anfangszustand() override { Anfangszustand(false); }
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Schreibe(QPoint P, QPoint Q, const char *text, int code, bool sichtbar = true);
    void DreieckABC();
    void Polygon(const std::vector<QPoint> &P, TColor fuell, TColor stift = 0, int breite = 3);
    void Umriss(const std::vector<QPoint> &P);
    void Trennen(bool zurueck, bool animiert);
    void Kopien(bool animiert);
    void Halbdrehung(bool animiert);
    void Klappen(bool animiert);
    void ZweiDreiecke(bool animiert);
    void AllesEinblenden(bool vorwaerts, bool animiert);
    void Viertel9(bool animiert);
    void Viertel10(bool animiert);
    void HaelftenEinblenden(bool animiert);
    void DreieckeAusblenden(const std::vector<QPoint> &d1, const std::vector<QPoint> &d2, bool animiert);
    void Zusammenfassung();
    void Nachzeichnen(int bis);
    bool pruefeKlein(int e) const;
};
