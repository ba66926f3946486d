/*
 * Draws a similarity proof on a right triangle ABC whose hypotenuse AB lies on a horizontal base.
 * A half circle about M, the tangent at C and the perpendiculars from A and B that meet the
 * tangent in P and Q are drawn over the steps, and text lines below the figure follow. FormCreate
 * picks the unit from width and height and shrinks it until the last line fits. It sets
 * WinkelAlpha before PunkteFestlegen, which needs it for P and Q. Each Zeile or Notiz function
 * builds a fresh equation, so the same line can be written, erased with Schreiben(c, false) or
 * only measured for layout. SatzPlatz and DadoPlatz place the two panels in steps 10 and 11.
 */
#include "proofs/similarity/UnitDado.h"

#include "player/Bogen.h"

#include <cmath>

namespace {

// Labels beside segments: at most three characters, two pixels beside their
// anchor; the triangle's labels below AB, upper left of AC and upper right of
// BC; triangles with pen 3.
const TZeichenSatz SatzDado{
    .BeiLaenge = 3,
    .Luecke = {2, 3, 0, 0, 0, 1, 1, 1, 1, 0},
    .DreieckStift = 3,
};

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

// Label of both halves of AB and of the radius MC.
const QString Halb = QStringLiteral("½c");

} // namespace

TFormDado::TFormDado() : TBeweisFenster(11, optionen(), SatzDado) {}

int TFormDado::EinheitFuer(int w, int h)
{
    // The unit is the smaller of a width fit and a height fit. For W = 1000 and H = 700, q ≈
    // 6.228, so the width fit is round(650 / 23.228) = 28 and the height fit is int(315 / 13.287)
    // = 23, giving 23. Tiny canvases still get 1.
    const double q = 8.0 * 15 * 15 / (17 * 17);
    const int breite = Runden(0.65 * w / (17 + q));
    const int hoehe = int(0.45 * h / (q + 8.0 * 15 / 17));
    return qMax(1, Minimum(breite, hoehe));
}

int TFormDado::SchritteTempo(int je, int tempo) const
{
    // The slowest tempo takes the most sub-steps: with a maximum of 10, tempo 10 gives je and
    // tempo 7 gives 4·je.
    return je * (TrackBarTempo->maximum() - tempo + 1);
}

void TFormDado::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 2;
    WinkelStil.LoeschKasten = false;
    // Right-angle dots get a label 8 smaller than the other angle labels.
    WinkelStil.Groesse = [](const QString &b, int) { return b == WinkelZeichen::Punkt ? SchriftNormal - 8 : SchriftNormal; };
    PunktStil = TPunktStil::MitLuecke2();
    PunktStil.VolleAusdehnung = true;
    PunktStil.Luecke[Lage::Unten] = QPoint(0, 2);
    PunktStil.LoeschKasten = false;

    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // The last line stays on the canvas also where the figure would leave no room
    // for it.
    while (Einheit > 1 && UntereKante() + 8 > H)
        Skalieren(Einheit - 1);
    // π/2 − acos(a/c) is the angle whose sine is a/c; PunkteFestlegen uses twice this angle for P
    // and Q, so it must be set first.
    WinkelAlpha = M_PI / 2 - std::acos(double(SeiteA) / SeiteC);
    PunkteFestlegen();

    PanelDado = new TTextTafel(this);
    // The history panel is never larger than the canvas; DadoPlatz later sets its final height
    // from its text.
    PanelDado->resize(Minimum(DadoBreite, W), Minimum(DadoHoehe, H));

    PanelSatz->SetzeCaption(QStringLiteral(" a² + b²  =  c² "));
    PanelSatz->SetzeFarbe(FarbeAus(FarbePanel));
    // First fit to a third of the column; SatzPlatz refits it once the last line's end is known.
    SatzSchrift = PanelSatzAnpassen(40, false, [](int w) { return w > (SpalteLinks - 16) / 3; });
    PanelSatz->hide();
    PanelBeiSchritt(
        PanelSatz, [](int s) { return s >= 10; }, true);
    PanelBeiSchritt(
        PanelDado, [](int s) { return s == 11; }, true);
}

QString TFormDado::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras nach Dado Ravavede"),
        QStringLiteral("Proof of Pythagoras´ Theorem: By Dado Ravavede"));
}

void TFormDado::PunkteFestlegen()
{
    // X0 = a·b²/c², which also serves as the top margin, because C lands at y = Y0 − HoeheH = X0.
    X0 = Runden(double(SeiteB) * SeiteB / (double(SeiteC) * SeiteC) * SeiteA);
    Y0 = X0 + HoeheH;
    A = QPoint(X0, Y0);
    B = QPoint(X0 + SeiteC, Y0);
    C = QPoint(X0 + AbschnittQ, Y0 - HoeheH);
    M = QPoint(X0 + SeiteC / 2, Y0);
    // M to C runs along (dx, −HoeheH), so the tangent, perpendicular to it, runs along (HoeheH,
    // dx).
    const int dx = C.x() - M.x();
    // The tangent runs along (HoeheH, dx); towards A's side it ends 8 pixels
    // below the canvas's top edge at the most.
    const double t1 = dx > 0 ? qMin(2.0, double(C.y() - 8) / dx) : 2.0;
    T1 = QPoint(C.x() - Runden(t1 * HoeheH), C.y() - Runden(t1 * dx));
    T2 = QPoint(C.x() + HoeheH, C.y() + dx);
    // P and Q lie at the same distance s on opposite sides of C, so CP = CQ, as step 5's note
    // states, up to rounding; PQ = c·sin 2α.
    const double s = SeiteC / 2.0 * std::sin(2 * WinkelAlpha);
    const int sx = Runden(s * std::sin(2 * WinkelAlpha)), sy = Runden(s * std::cos(2 * WinkelAlpha));
    P = QPoint(C.x() - sx, C.y() - sy);
    Q = QPoint(C.x() + sx, C.y() + sy);
}

int TFormDado::Y4() const
{
    // The first text line sits two line heights below the base AB.
    return Y0 + 2 * Zeilenhoehe;
}

int TFormDado::UntereKante()
{
    return Y10() + Zeilenhoehe;
}

int TFormDado::FigurRechts() const
{
    // DadoPlatz takes this as the figure's right edge.
    return T2.x() + 2;
}

// ---------------------------------------------------------------- the text
// lines

TGleichung TFormDado::Zeile4()
{
    // The mark s1 records the x after the two triangle names; Spalte1 aligns the later "=" signs
    // under it.
    return TGleichung(TextLinks, Y4())
        .Dreieck(QStringLiteral("ACP"), NameGrossesZeichen)
        .Text(QStringLiteral("  +  "))
        .Dreieck(QStringLiteral("BCQ"), NameGrossesZeichen)
        .Merke(QStringLiteral("s1"))
        .Text(QStringLiteral("   =   ½ · AP · CP  +  ½ · BQ · CQ"));
}

int TFormDado::Spalte1()
{
    // Both columns measure Zeile4 again on every call, so they follow the current unit and
    // language.
    return Zeile4().Messen(Leinwand()).X(QStringLiteral("s1"));
}

int TFormDado::Spalte2()
{
    return Zeile4().Messen(Leinwand()).Ende.x();
}

TGleichung TFormDado::Zeile5()
{
    // Continues Zeile4 on the same y, starting at its end.
    return TGleichung(Spalte2(), Y4()).Text(QStringLiteral("   =   ½ · (AP  +  BQ) · CP"));
}

TGleichung TFormDado::Notiz5()
{
    return TGleichung(Spalte2() + 48, Y4() + Zeilenhoehe + 4)
        .Groesse(SchriftNormal - 4)
        .Text(DeEn(QStringLiteral("(weil CP = CQ)"), QStringLiteral("(because CP = CQ)")));
}

TGleichung TFormDado::Zeile6a()
{
    return TGleichung(Spalte1(), Y6()).Text(QStringLiteral("   =   ½ · (AP  +  BQ) · ½ · PQ"));
}

TGleichung TFormDado::Zeile6b()
{
    return TGleichung(Spalte1(), Y6() + Zeilenhoehe125)
        .Text(QStringLiteral("   =   ½ · "))
        .Viereck(QStringLiteral("ABQP"), NameGrossesZeichen)
        .Luecke(24)
        .Groesse(SchriftNormal - 4)
        .Hoehe(4)
        .Text(DeEn(QStringLiteral("(Trapezfläche)"), QStringLiteral("(area of a trapezoid)")));
}

TGleichung TFormDado::Zeile7a()
{
    return TGleichung(TextLinks, Y7())
        .Text(DeEn(QStringLiteral("Dann ist "), QStringLiteral("Then ")))
        .Dreieck(QStringLiteral("ABC"), NameGrossesZeichen)
        .Text(DeEn(QStringLiteral(" die andere Hälfte des Vierecks  "), QStringLiteral(" is the other half of the quadrangle  ")))
        .Viereck(QStringLiteral("ABQP"), NameGrossesZeichen)
        .Text(DeEn(QStringLiteral("  und somit  "), QStringLiteral("  and therefore  ")));
}

TGleichung TFormDado::Zeile7b(int x, int y)
{
    return TGleichung(x, y)
        .Dreieck(QStringLiteral("ACP"), NameGrossesZeichen)
        .Text(QStringLiteral("     +     "))
        .Dreieck(QStringLiteral("BCQ"), NameGrossesZeichen)
        .Text(QStringLiteral("      =      "))
        .Dreieck(QStringLiteral("ABC"), NameGrossesZeichen);
}

TGleichung TFormDado::Zeile8()
{
    return TGleichung(TextLinks, Y8())
        .Text(DeEn(QStringLiteral("Andererseits sind die 3 Dreiecke zueinander ähnlich"),
            QStringLiteral("Further: The three triangles are similar")));
}

TGleichung TFormDado::Notiz8()
{
    return TGleichung(56, Y8() + Zeilenhoehe + 4)
        .Groesse(SchriftNormal - 4)
        .Text(DeEn(QStringLiteral("(Sie stimmen in den Winkeln überein.)"), QStringLiteral("(Their angles match.)")));
}

TGleichung TFormDado::Zeile9a()
{
    return TGleichung(TextLinks, Y9())
        .Text(DeEn(QStringLiteral("und ihre Flächen verhalten sich wie die "
                                  "Quadrate ihrer Hypotenusen"),
            QStringLiteral("and their areas are proportional to the "
                           "squares of their hypotenuses")));
}

TGleichung TFormDado::Zeile9b()
{
    return TGleichung(TextLinks, Y9() + Zeilenhoehe125)
        .Dreieck(QStringLiteral("ACP"), NameGrossesZeichen)
        .Text(QStringLiteral("  =   m · b²        "))
        .Dreieck(QStringLiteral("BCQ"), NameGrossesZeichen)
        .Text(QStringLiteral("  =   m · a²        "))
        .Dreieck(QStringLiteral("ABC"), NameGrossesZeichen)
        .Text(QStringLiteral("  =   m · c²"));
}

TGleichung TFormDado::Zeile10()
{
    return TGleichung(TextLinks, Y10())
        .Text(DeEn(QStringLiteral("und deshalb    m · b²  +  "), QStringLiteral("and therefore    m · b²  +  ")))
        .Text(QStringLiteral("  m · a² "))
        .Text(QStringLiteral("   =    m · c²   "));
}

// The formula panel right of the last line, fitted to the room between the line
// and the canvas's right edge (and to a third of the column), never below the
// shared floor.
QRect TFormDado::SatzPlatz()
{
    const int W = Image1->width(), H = Image1->height();
    const int links = Zeile10().Messen(Leinwand()).Ende.x() + 56;
    const int breite = Minimum((SpalteLinks - 16) / 3, W - 8 - links) - 16;
    const int hoehe = H - 8 - Y10() - 16;
    // Refits the panel on each call and stores the font; width and height of at least 1 reach the
    // fit even when no room is left.
    SatzSchrift = PanelSatzAnpassen(40, false, qMax(1, breite), qMax(1, hoehe));
    // Clamped so that the panel ends 8 pixels inside the canvas, but never to a negative
    // coordinate.
    const int x = qMax(0, Minimum(links, W - 8 - PanelSatz->width()));
    const int y = qMax(0, Minimum(Y10(), H - 8 - PanelSatz->height()));
    return QRect(x, y, PanelSatz->width(), PanelSatz->height());
}

// The history panel, as high as its text (at most DadoHoehe): right of the
// figure above the text where there is room for it, else below the last line
// and the formula panel, else above the last line as low as the canvas allows.
QRect TFormDado::DadoPlatz()
{
    const int W = Image1->width(), H = Image1->height();
    const int links = FigurRechts() + 16;
    const int breite = Minimum(DadoBreite, W - 8 - links);
    // The spot beside the figure counts only if the panel is at least MindestBreite wide and its
    // text ends 16 pixels above the first text line.
    if (breite >= PanelDado->MindestBreite()) {
        const int hoehe = Minimum(DadoHoehe, PanelDado->TextHoehe(breite));
        if (8 + hoehe <= Y4() - 16)
            return QRect(links, 8, breite, hoehe);
    }
    const int b = Minimum(DadoBreite, W);
    // Centred on the column and clamped to the canvas.
    const int x = qBound(0, (SpalteLinks - b) / 2 - BildRand, W - b);
    const int hoehe = Minimum(Minimum(DadoHoehe, H), PanelDado->TextHoehe(b));
    const QRect satz = SatzPlatz();
    // Below whichever ends lower: the last line or the formula panel.
    const int frei = Maximum(UntereKante(), satz.bottom()) + 8;
    if (frei + hoehe <= H - 8)
        return QRect(x, frei, b, hoehe);
    // Example: H = 800, hoehe 300, Y10 = 600 give min(460, 292) = 292, bounded to 0 … 500.
    const int oben = qBound(0, Minimum(H - hoehe - 40, Y10() - hoehe - 8), qMax(0, H - hoehe));
    return QRect(x, oben, b, hoehe);
}

// ---------------------------------------------------------------- drawing
// routines

// The half circle about M from B over the top to A; while animating its radius
// turns with it in XOR. The arc runs through the same BogenEcken corners at
// every tempo, each sub-step drawing those its radius has passed, so that a
// replay at another tempo draws the same picture.
void TFormDado::Halbkreis(bool animiert)
{
    TEckenBogen s;
    s.Zentrum = M;
    s.Anfang = B;
    s.Winkel = M_PI; // from B upwards: counter-clockwise on the screen
    // 90 sub-steps per tempo level, scaled by SchritteTempo.
    s.Schritte = SchritteTempo(90, Tempo());
    s.Farbe = clRot;
    s.Breite = 2;
    s.Ecken = BogenEcken;
    s.BogenFarbe = clGrau;
    s.BogenBreite = 3;
    EckenBogenZeichnen(Anim, s, animiert);
}

// Segments that grow from their starts: each runs through the same
// StreckenEcken corners at every tempo, each sub-step drawing the pieces its
// fraction has passed, so that a replay at another tempo draws the same
// picture.
void TFormDado::Strecken(std::vector<TStrecke> st, int je, TVerlauf verlauf, TColor farbe, bool animiert)
{
    TCanvas &c = Leinwand();
    // The k-th corner of k out of StreckenEcken along the segment, rounded, so the corners are the
    // same at every tempo.
    const auto ecke = [](const TStrecke &t, int k) {
        const QPoint d = t.Nach - t.Von;
        return t.Von + QPoint(Runden(double(d.x()) * k / StreckenEcken), Runden(double(d.y()) * k / StreckenEcken));
    };
    // The number of corners already drawn is shared by all segments; each sub-step draws only the
    // pieces after it, so no piece is drawn twice.
    int gezeichnet = 0;
    TAnimation a;
    a.Schritte = SchritteTempo(je, Tempo());
    a.Warten = Warten40;
    a.Verlauf = std::move(verlauf);
    a.Zeichnen = [&](const TTeilschritt &t) {
        // The last sub-step always completes the segments; before it, the fraction is rounded
        // down, so a step at 0.25 followed by one at 0.37 draws pieces floor(0.25·N)+1 to
        // floor(0.37·N).
        const int bis = t.I >= t.N ? StreckenEcken : int(std::floor(t.Anteil * StreckenEcken));
        // The pen is set in every sub-step, as an opaque solid pen of width 3 in farbe.
        c.Pen.Modus = TStiftModus::Kopie;
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Farbe = farbe;
        c.Pen.Breite = 3;
        for (const TStrecke &s : st)
            for (int k = gezeichnet + 1; k <= bis; ++k) {
                c.MoveTo(ecke(s, k - 1));
                c.LineTo(ecke(s, k));
            }
        gezeichnet = qMax(gezeichnet, bis);
    };
    // The lambda captures locals by reference, which holds only because Abspielen runs within this
    // call.
    Anim.Abspielen(a, animiert);
}

void TFormDado::Radius(bool animiert)
{
    Strecken({{M, C}}, 60, Glaettung, clRot, animiert);
}

void TFormDado::Tangente(bool animiert)
{
    // Both halves of the tangent grow outward from C together.
    Strecken({{C, T2}, {C, T1}}, 60, Linear, clSchwarz, animiert);
}

void TFormDado::Lote(bool animiert)
{
    Strecken({{A, P}, {B, Q}}, 90, Linear, clRot, animiert);
}

// Step 1's labels: ½c on both halves of AB in place of c, M with its mark.
void TFormDado::BeschriftungM()
{
    TCanvas &c = Leinwand();
    // The c label under AB is removed, and AB is drawn again before the two ½c labels are written.
    SchreibeBei(Z, A, B, QStringLiteral("c"), FarbeBeschriftung, Lage::Unten, false);
    Z.Linie(A, B, clSchwarz, 3);
    SchreibeBei(Z, A, M, Halb, FarbeBeschriftung, Lage::Unten, true);
    SchreibeBei(Z, M, B, Halb, FarbeBeschriftung, Lage::Unten, true);
    SchreibePunkt(c, M, QStringLiteral("M"), Lage::Unten, clSchwarz, true, PunktStil, SchriftNormal);
    // Tick at M from 6 above to 4 below the base.
    Z.Linie(QPoint(M.x(), M.y() - 6), QPoint(M.x(), M.y() + 4), clSchwarz, 3);
}

void TFormDado::PunktePQ()
{
    TCanvas &c = Leinwand();
    SchreibePunkt(c, P, QStringLiteral("P"), Lage::Oben, clSchwarz, true, PunktStil, SchriftGross);
    SchreibePunkt(c, Q, QStringLiteral("Q"), Lage::Oben, clSchwarz, true, PunktStil, SchriftGross);
}

// The right angles at C (radius and tangent), P and Q.
void TFormDado::RoteWinkel23()
{
    TCanvas &c = Leinwand();
    ZeichneWinkel(c, M, C, Q, true, clRot, WinkelZeichen::Punkt, RadiusGamma + 12, WinkelStil);
    ZeichneWinkel(c, A, P, C, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
    ZeichneWinkel(c, C, Q, B, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
}

void TFormDado::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Z125 = Zeilenhoehe125;
    switch (n) {
    case 0:
        // Clearing the canvas makes step 0 the restart point of every redraw.
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
            QStringLiteral("b"), QStringLiteral("a"));
        ZeichneWinkel(c, B, A, C, true, clSchwarz, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, C, B, A, true, clSchwarz, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        ZeichneWinkel(c, A, C, B, true, clSchwarz, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        SchreibePunkt(c, A, QStringLiteral("A"), Lage::Links, clSchwarz, true, PunktStil, SchriftGross);
        SchreibePunkt(c, B, QStringLiteral("B"), Lage::Rechts, clSchwarz, true, PunktStil, SchriftGross);
        SchreibePunkt(c, C, QStringLiteral("C"), Lage::Oben, clSchwarz, true, PunktStil, SchriftGross);
        break;
    case 1:
        BeschriftungM();
        Halbkreis(animiert);
        Radius(animiert);
        SchreibeBei(Z, M, C, Halb, FarbeBeschriftung, Lage::ObenLinks, true);
        break;
    case 2:
        Tangente(animiert);
        ZeichneWinkel(c, M, C, Q, true, clRot, WinkelZeichen::Punkt, RadiusGamma + 12, WinkelStil);
        break;
    case 3:
        Lote(animiert);
        ZeichneWinkel(c, A, P, C, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        ZeichneWinkel(c, C, Q, B, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        PunktePQ();
        break;
    case 4:
        // Redraws the whole figure without animation; the two triangles are filled first so that
        // lines, angles and labels lie on top of the fills.
        BeschriftungM();
        Z.Polygon({A, C, P}, FarbeHellgelb, clSchwarz, 3);
        Z.Polygon({B, C, Q}, FarbeHellgelb, clSchwarz, 3);
        Halbkreis(false);
        Radius(false);
        SchreibeBei(Z, M, C, Halb, FarbeBeschriftung, Lage::ObenLinks, true);
        Tangente(false);
        Lote(false);
        SchreibeBei(Z, A, C, QStringLiteral("b"), FarbeBeschriftung, Lage::ObenLinks, true);
        SchreibeBei(Z, B, C, QStringLiteral("a"), FarbeBeschriftung, Lage::ObenRechts, true);
        RoteWinkel23();
        PunktePQ();
        Zeile4().Schreiben(c);
        break;
    case 5:
        Zeile5().Schreiben(c);
        Notiz5().Schreiben(c);
        break;
    case 6:
        Notiz5().Schreiben(c, false);
        Zeile6a().Schreiben(c);
        Zeile6b().Schreiben(c);
        break;
    case 7:
        Zeile7a().Schreiben(c);
        Zeile7b(72, Y7() + Z125).Schreiben(c);
        break;
    case 8:
        Zeile4().Schreiben(c, false);
        Zeile5().Schreiben(c, false);
        Zeile6a().Schreiben(c, false);
        Zeile6b().Schreiben(c, false);
        Zeile7a().Schreiben(c, false);
        Zeile7b(72, Y7() + Z125).Schreiben(c, false);
        Zeile7b(72, Y4()).Schreiben(c);
        // Red α and β marks show that the three triangles have equal angles.
        ZeichneWinkel(c, C, A, P, true, clRot, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, P, C, A, true, clRot, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        ZeichneWinkel(c, Q, B, C, true, clRot, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        Zeile8().Schreiben(c);
        Notiz8().Schreiben(c);
        break;
    case 9:
        Notiz8().Schreiben(c, false);
        Zeile9a().Schreiben(c);
        Zeile9b().Schreiben(c);
        break;
    case 10: {
        Zeile10().Schreiben(c);
        const QRect r = SatzPlatz();
        TafelSetzen(PanelSatz, r.x(), r.y());
        break;
    }
    case 11: {
        // Placed again because SatzPlatz refits the panel; the history panel's placement depends
        // on where the formula panel ends.
        const QRect r = SatzPlatz();
        TafelSetzen(PanelSatz, r.x(), r.y());
        TafelSetzen(PanelDado, DadoPlatz());
        break;
    }
    default:
        break;
    }
}

void TFormDado::TexteSchreiben()
{
    SchreibeDado();
}

void TFormDado::SchreibeDado()
{
    TTextTafel *p = PanelDado;
    // Every Text, Name and Abstand call sits between Beginnen and Beenden.
    p->Beginnen(8, 0, 8);
    p->Text(DeEn(QStringLiteral("Diesen Beweis fand"), QStringLiteral("This proof was found by")));
    p->Name(QStringLiteral("   Dado Ravavede"));
    p->Abstand(6);
    p->Text(DeEn(QStringLiteral("Er kommt ohne Quadrate aus: die Tangente an den "
                                "Thaleskreis im Punkt C und die Lote "
                                "von A und B auf sie genügen, und die Ähnlichkeit "
                                "der drei Dreiecke erledigt den Rest."),
        QStringLiteral("It needs no squares: the tangent to the circle of "
                       "Thales in C and the perpendiculars "
                       "from A and B onto it suffice, and the similarity of "
                       "the three triangles does the rest.")));
    p->Beenden();
}
