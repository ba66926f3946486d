// Proof with the tangent at the right angle: the right triangle ABC lies in its
// Thales half circle about M. The tangent in C meets the perpendiculars from A
// and B in P and Q; since CP = CQ, ACP + BCQ is half the trapezoid ABQP, whose
// other half is ABC. The three triangles are similar, so m·b² + m·a² = m·c².
#pragma once

#include "player/Beweisfenster.h"
#include "player/Bogen.h"
#include "player/DreieckMasse.h"
#include "player/Gleichung.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"

class TFormDado final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormDado();

    // Light yellow of the triangles ACP and BCQ ($BBGGRR).
    static constexpr TColor FarbeHellgelb = 0x61E9FC;

    // Figure (pixels), besides the triangle's lengths. T1 and T2 are the
    // tangent's ends.
    int X0 = 0, Y0 = 0;
    double WinkelAlpha = 0;
    QPoint A, B, C, M, T1, T2, P, Q;
    static constexpr int TextLinks = 32;

    TTextTafel *PanelDado = nullptr;
    static constexpr int DadoBreite = 713, DadoHoehe = 369;

    // The scale for a drawing surface of w x h pixels.
    static int EinheitFuer(int w, int h);
    // Sub-steps at a tempo: the half circle (90 per tempo level), the radius and
    // tangent (60), the perpendiculars (90).
    int SchritteTempo(int je, int tempo) const;
    // Corners of the half circle's polyline, the same at every tempo.
    static constexpr int BogenEcken = 90;
    // Pieces of the growing segments (radius, tangent, perpendiculars), the same
    // at every tempo.
    static constexpr int StreckenEcken = 60;

    // The tops of the text lines of steps 4 to 10 and the ends of the first
    // line's parts.
    int Y4() const;
    int Y6() const { return Y4() + Zeilenhoehe125; }
    int Y7() const { return Y6() + 2 * Zeilenhoehe125; }
    int Y8() const { return Y4() + Zeilenhoehe125; }
    int Y9() const { return Y8() + Zeilenhoehe125; }
    int Y10() const { return Y9() + 2 * Zeilenhoehe125; }
    int Spalte1();
    int Spalte2();
    // The bottom of the last line (step 10) and the right end of the figure.
    int UntereKante();
    int FigurRechts() const;
    // Where step 10 puts the formula panel and step 11 the history panel (canvas
    // pixels).
    QRect SatzPlatz();
    QRect DadoPlatz();
    int SatzSchrift = 0;

    TWinkelStil WinkelStil;
    TPunktStil PunktStil;

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Halbkreis(bool animiert);
    void Strecken(std::vector<TStrecke> s, int je, TVerlauf verlauf, TColor farbe, bool animiert);
    void Radius(bool animiert);
    void Tangente(bool animiert);
    void Lote(bool animiert);
    void BeschriftungM();
    void PunktePQ();
    void RoteWinkel23();
    // The lines of steps 4 to 10, written visible or erased.
    TGleichung Zeile4();
    TGleichung Zeile5();
    TGleichung Notiz5();
    TGleichung Zeile6a();
    TGleichung Zeile6b();
    TGleichung Zeile7a();
    TGleichung Zeile7b(int x, int y);
    TGleichung Zeile8();
    TGleichung Notiz8();
    TGleichung Zeile9a();
    TGleichung Zeile9b();
    TGleichung Zeile10();
    void SchreibeDado();
};
