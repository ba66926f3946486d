// The proof after Zizoz and Vozeriradoz: the half circle of radius a about B meets AB in E and F;
// the triangles AEC and ACF agree in α and ε and are similar, so b : (c - a) = (c + a) : b and
// b² = c² - a². The two triangles are pulled apart to show the similarity and pushed back.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"

#include <functional>

class TFormZizoz final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormZizoz();

    // Colours of this window ($BBGGRR): the construction lines and the two moved triangles.
    static constexpr TColor FarbeKonstruktion = 0xE2AD0E;
    static constexpr TColor FarbeViolett = 0xFEA0DB;  // the moved triangle AEC
    static constexpr TColor FarbeOrange = 0x42ABDD;   // the moved triangle ACF

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0, VersatzOben = 0, VersatzUnten = 0;
    double WinkelBeta = 0;
    QPoint A, B, C, E, F, A1, E1, C1, A2, F2, C2;
    static constexpr int TextLinks = 32;
    // Bottom of the last equation line (step 13), in canvas pixels.
    int GleichungUnten = 0;

    TTextTafel *PanelZizoz;
    static constexpr int ZizozBreite = 713, ZizozHoehe = 385;

    // The scale for a drawing surface of w x h pixels.
    static int EinheitFuer(int w, int h);
    // Sub-steps of one half-circle arc through the angle at a tempo, and of the separation.
    int SchritteBogen(double winkel, int tempo) const;
    int SchritteVerschiebung(int tempo) const;
    // Where the formula panel stands from step 14 on, and where step 15 moves it (canvas pixels).
    QPoint SatzErsterPlatz() const;
    QPoint SatzZweiterPlatz() const;
    // The window's place of the history panel at step 15 (canvas pixels).
    QRect ZizozPlatz() const;

    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void SchreibeZizoz();
    void Winkel(QPoint P, QPoint S, QPoint R, TColor farbe, const QString &zeichen, int radius, bool sichtbar = true);
    void Punkt(QPoint P, const QString &text, TLage lage, TColor farbe, int groesse, bool sichtbar = true);
    void Label(QPoint P, QPoint Q, const QString &text, TLage lage, int groesse, bool sichtbar = true);
    // The line at SchriftNormal, or smaller where it would run off the drawing surface.
    TGleichung Passend(const std::function<TGleichung(int groesse)> &zeile);
    void Zeile(int x, int y, const QString &de, const QString &en, bool sichtbar = true);
    void FrageDelta(bool sichtbar);
    void Ersetzt(bool sichtbar);
    void DreieckABC();
    void ReduzierteFigur();
    void Halbkreis(bool animiert);
    // The moved triangles' outlines (AEC violet, ACF orange), or their places filled with the
    // background; the marks, labels and letters of the separated triangles, visible or erased.
    void TeilOben(const std::vector<QPoint> &p, bool loeschen);
    void TeilUnten(const std::vector<QPoint> &p, bool loeschen);
    void MarkenGetrennt(bool sichtbar);
    void Verschieben(const std::vector<QPoint> &oben, const std::vector<QPoint> &unten, int richtung, bool animiert);
    void Auseinander(bool animiert);
    void Zurueck(bool animiert);
    void SatzAnErstenPlatz();
    TGleichung Folgerung(int y, const QString &pfeil, const QString &links, const QString &rechts);
};
