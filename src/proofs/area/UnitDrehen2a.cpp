/*
 * Draws a rotation proof on a big square of side a + b. Copies of the leg squares slide into two
 * of its corners, and their labels fade into "a² + b²". Two triangles inside are then turned a
 * quarter turn about K1 and K3, which leaves the tilted square K1 K2 K3 K4 of side c with four
 * corner triangles; that square finally slides onto the hypotenuse of the given triangle.
 * FormCreate sets X0, Y0 (the big square's lower left corner R1) before PunkteFestlegen derives
 * all points from them. Fades run through Einblenden and turns through DreieckDrehen, and both
 * clear the abort flag first.
 */
#include "proofs/area/UnitDrehen2a.h"

#include "platform/Canvas.h"
#include "player/DreiQuadrate.h"
#include "player/Flaechen.h"
#include "player/Kopie.h"
#include "player/ZeichenSaetze.h"

#include <cmath>
#include <memory>

namespace {

// Labels in SchriftNormal bold of at most five characters, three pixels left of the anchor and
// five right of it; triangles labelled by their vertices; the squares' labels in 32 points bold.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = 5;
    s.Luecke = TLuecken{3, 5, 0, 0, 0, 1, 1, 1, 1, 0};
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.Rahmen.Sprache = false;
    o.Rahmen.Hochschieben = false;
    return o;
}

const QString Summe = QStringLiteral("a² + b²");

} // namespace

TFormDrehen2a::TFormDrehen2a() : TBeweisFenster(12, optionen(), zeichenSatz()) {}

// Example: spalteLinks 1000 and hoehe 700 give 936 / 48 = 19 and 676 / 38 = 17, so the unit is 17;
// the height 38 is 2 b + a.
int TFormDrehen2a::EinheitFuer(int spalteLinks, int hoehe)
{
    // The big square, the triangle and the square on a beside it are 2 a + b + c = 48 units
    // wide; the square on b above the big square's bottom and the slid square on c 38 high.
    return qMax(1, Minimum((spalteLinks - 64) / 48, (hoehe - 24) / 38));
}

// Sub-steps for a quarter turn are 40 π / tempo, rounded and at least 1. Tempo 4 gives 31; tempo 0
// counts as 1 and gives 126.
int TFormDrehen2a::DrehSchritte(int tempo)
{
    return qMax(1, Runden(40 * M_PI / qMax(1, tempo)));
}

void TFormDrehen2a::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    PanelSimulationTempo->SetzeFarbe(FarbeAus(FarbePanel));
    const int hoehe = Image1->height();
    Skalieren(EinheitFuer(SpalteLinks, hoehe));
    const int a = SeiteA, b = SeiteB, c = SeiteC;
    // X0 centres the width 2 a + b + c plus 16 pixels. Y0 is the bottom of the big square, whose
    // top lies a + b above it, with the spare height split evenly.
    X0 = (SpalteLinks - (2 * a + b + c + 16)) / 2;
    Y0 = (hoehe - (2 * b + a + 32)) / 2 + a + b + 32;
    PunkteFestlegen();

    // The formula panel; steps 11 and 12 place it.
    const int erlaubt = A.x() - 32;
    // Widths beyond the room left of A less 32 are rejected.
    PanelSatzAnpassen(80, false, [erlaubt](int breite) { return breite > erlaubt; });
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 11 || s == 12; }, true);
}

QString TFormDrehen2a::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Drehen von Teilflächen (2)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Rotating Parts (2)");
}

void TFormDrehen2a::PunkteFestlegen()
{
    const int a = SeiteA, b = SeiteB, c = SeiteC, x0 = X0, y0 = Y0;
    // R1 to R4 run counter-clockwise on screen from the lower left. K1 lies b from R1, K2 b above
    // R2, K3 a from R4 and K4 a above R1, so K1 K2 K3 K4 is a square of side c. U1, U2 and U3 lie
    // on the line a above the bottom: U2 is the a² copy's upper left corner and U1 the b² copy's
    // lower left corner.
    R1 = QPoint(x0, y0);
    R2 = QPoint(x0 + a + b, y0);
    R3 = QPoint(x0 + a + b, y0 - a - b);
    R4 = QPoint(x0, y0 - a - b);
    K1 = QPoint(x0 + b, y0);
    K2 = QPoint(x0 + a + b, y0 - b);
    K3 = QPoint(x0 + a, y0 - a - b);
    K4 = QPoint(x0, y0 - a);
    U1 = QPoint(x0 + a, y0 - a);
    U2 = QPoint(x0 + b, y0 - a);
    U3 = QPoint(x0 + a + b, y0 - a);
    // The given triangle right of the big square: C top right, A left of it, B below it.
    const TDreiQuadrate f = TDreiQuadrate::AnKatheten(QPoint(x0 + a + b + c, y0 - a), *this, -1, 1);
    A = f.A;
    B = f.B;
    C = f.C;
    H = f.A1;
    K = f.A2;
    F = f.B1;
    G = f.B2;
    SummePunkt = QPoint((U1.x() + R3.x()) / 2, ((U1.y() + R3.y()) / 3) * 2);
    // The tilted square K1 K2 K3 K4 where it ends, on the hypotenuse.
    QuadratC = {f.C1, f.B, f.A, f.C2};
}

void TFormDrehen2a::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe)
{
    Z.SchreibeBei(P, Q, text, farbe, lage);
}

void TFormDrehen2a::Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text)
{
    // Square labels are written in the dark colour.
    Z.ZeichneViereck(P[0], P[1], P[2], P[3], 3, fuell, clSchwarz, text, FarbeAus(FarbeDunkel));
}

void TFormDrehen2a::Dreieck(bool alleLabels)
{
    // Only the leg labels are optional; c is always written.
    const QString b = alleLabels ? QStringLiteral("b") : QString();
    const QString a = alleLabels ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"), b, a);
}

void TFormDrehen2a::Winkel()
{
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz, 28);
}

void TFormDrehen2a::TextMitte(QPoint M, const QString &text, TColor farbe)
{
    TCanvas &c = Z.C;
    // The text is centred on M by its measured extent, with a transparent brush so the fill
    // beneath shows; the brush is set back to solid afterwards.
    c.Brush.Stil = TPinselStil::Leer;
    c.Font.Groesse = 32;
    c.Font.Fett = true;
    c.Font.Farbe = farbe;
    const QSize s = c.TextExtent(text);
    c.TextOut(M.x() - s.width() / 2, M.y() - s.height() / 2, text);
    c.Brush.Stil = TPinselStil::Solid;
}

// A fade with waits of 120 - 30 tempo that the abort flag ends; the flag is cleared first.
void TFormDrehen2a::Einblenden(const std::vector<TEinblendStueck> &stuecke, bool animiert,
                               const std::function<void()> &danach)
{
    AbbruchFlag() = false;
    TEinblendOptionen o;
    o.Warten = Warten120;
    o.AbbruchTesten = true;
    o.Danach = danach;
    Anim.Einblenden(stuecke, animiert, o);
}

void TFormDrehen2a::LinieEinblenden(QPoint P1, QPoint P2, QPoint P3, bool animiert)
{
    // Fades the polyline P1 P2 P3 from light green to dark; passing the same point twice, as step
    // 7 does, gives a single segment.
    Einblenden({{[this, P1, P2, P3](TColor f) {
                     Z.C.Pen.Stil = TStiftStil::Solid;
                     Z.C.Pen.Farbe = f;
                     Z.C.Pen.Breite = 3;
                     MoveToP(P1);
                     LineToP(P2);
                     LineToP(P3);
                 },
                 FarbeHellgruen, FarbeDunkel}},
               animiert);
}

void TFormDrehen2a::DreieckDrehen(QPoint pivot, QPoint k1, QPoint k2, int richtung,
                                  const std::function<void()> &szene, bool animiert)
{
    AbbruchFlag() = false;
    // The polar coordinates of k1 and k2 about pivot mean each sub-step needs only the angle.
    const TPolarPunkte polar(pivot, {k1, k2});
    TAnimation an;
    an.Schritte = DrehSchritte(Tempo());
    an.Warten = Warten120;
    an.Fest = szene;
    an.Zeichnen = [&](const TTeilschritt &t) {
        // The share is capped at 1, so the last sub-step stops at exactly a quarter turn, π / 2,
        // signed by richtung.
        const double beta = qMin(t.Anteil, 1.0) * M_PI / 2;
        const std::vector<QPoint> P = polar.Punkte(richtung * beta);
        Z.Polygon({pivot, P[0], P[1]}, FarbeAus(FarbeHellgruen), clSchwarz, 3);
    };
    Anim.Abspielen(an, animiert);
}

void TFormDrehen2a::SeitenLabels(bool alle, TColor farbe)
{
    // Labels the six border segments outside the b² copy's corner, and alle adds the two at R3;
    // called with the background colour, it erases them.
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    Bei(R2, K1, a, Lage::Unten, farbe);
    Bei(R1, K1, b, Lage::Unten, farbe);
    Bei(K3, R4, a, Lage::Oben, farbe);
    Bei(K4, R1, a, Lage::Links, farbe);
    Bei(K4, R4, b, Lage::Links, farbe);
    Bei(R2, K2, b, Lage::Rechts, farbe);
    if (alle) {
        Bei(R3, K3, b, Lage::Oben, farbe);
        Bei(R3, K2, a, Lage::Rechts, farbe);
    }
}

void TFormDrehen2a::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau);
    const TColor hellgruen = FarbeAus(FarbeHellgruen), dunkel = FarbeAus(FarbeDunkel);
    const TColor beschr = FarbeBeschriftung;
    // Fills any polygon and outlines it with a black pen of width 3.
    auto dreieck = [this](std::vector<QPoint> P, TColor fuell) { Z.Polygon(P, fuell, clSchwarz, 3); };
    auto grosseQuadrat = [&] {
        Z.Polygon({R1, R2, R3, R4}, hellblau, clSchwarz, 3);
        TextMitte(SummePunkt, Summe, dunkel);
    };
    // This is the centre of the diagonal K4 K2, which is the centre of the tilted square.
    const QPoint mitte((K4.x() + K2.x()) / 2, (K4.y() + K2.y()) / 2);
    switch (n) {
    case 0:
        Z.Leeren(hg);
        Dreieck(true);
        Winkel();
        break;
    case 1:
        Viereck({B, H, K, C}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
        Bei(H, K, a, Lage::Rechts, beschr);
        Viereck({A, F, G, C}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
        Bei(F, G, b, Lage::Oben, beschr);
        break;
    case 2: {
        // Light copies of the squares slide left into the corners of the big square.
        TKopieOptionen o;
        o.Fuell = hellblau;
        o.TextFarbe = FarbeAus(FarbeDunkel);
        o.Fest = [this] {
            Dreieck(false);
            Winkel();
        };
        o.Danach = [this] {
            Viereck({B, H, K, C}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
            Viereck({A, F, G, C}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
        };
        const int weg = SeiteA + SeiteC;
        // The a² copy moves by a + c, so B lands on K1, and the b² copy moves by c; the step count
        // follows the longer way.
        KopienVerschieben(*this,
                          {{{B, H, K, C}, QStringLiteral("a²"), QPoint(-weg, 0)},
                           {{A, F, G, C}, QStringLiteral("b²"), QPoint(-SeiteC, 0)}},
                          Runden(double(weg) / qMax(1, Tempo())), animiert, o);
        Bei(R2, K1, a, Lage::Unten, beschr);
        Bei(R2, U3, a, Lage::Rechts, beschr);
        Bei(R3, K3, b, Lage::Oben, beschr);
        Bei(R3, U3, b, Lage::Rechts, beschr);
        break;
    }
    case 3: {
        // The line between the copies and their labels fade out, "a² + b²" fades in.
        const QPoint ma((K1.x() + U3.x()) / 2, (K1.y() + U3.y()) / 2), mb((U1.x() + R3.x()) / 2, (U1.y() + R3.y()) / 2);
        auto text = [this](QPoint M, const QString &t) { return [this, M, t](TColor f) { TextMitte(M, t, f); }; };
        // The shared edge U2 U3 fades into the light-blue fill, the two labels fade out and the
        // sum fades in.
        Einblenden({{[this](TColor f) { Z.Linie(U2, U3, f, 3); }, FarbeDunkel, FarbeHellblau},
                    {text(ma, QStringLiteral("a²")), FarbeDunkel, FarbeHellblau},
                    {text(mb, QStringLiteral("b²")), FarbeDunkel, FarbeHellblau},
                    {text(SummePunkt, Summe), FarbeHellblau, FarbeDunkel}},
                   animiert);
        // R2 R3 is redrawn because the fading line, drawn with pen width 3, ends on it at U3.
        Z.Linie(R2, R3, clSchwarz, 3);
        break;
    }
    case 4: {
        // The rest of the big square appears.
        const std::vector<QPoint> sechseck{R1, K1, U2, U1, K3, R4};
        // The first piece draws nothing: it keeps the current outline colour, fading from
        // background to dark, in stift. The second piece, listed after it, outlines the hexagon
        // with that colour while its fill fades to light green. The hexagon is the big square
        // without the two copies.
        auto stift = std::make_shared<TColor>(hg);
        Einblenden({{[stift](TColor f) { *stift = f; }, FarbeHintergrund, FarbeDunkel},
                    {[this, stift, sechseck](TColor f) { Z.Polygon(sechseck, f, *stift, 3); }, FarbeHintergrund,
                     FarbeHellgruen}},
                   animiert, [this] {
                       // Afterwards the copies' inner edges K3 U1 U2 K1 are drawn black over the
                       // hexagon's outline.
                       Z.C.Pen.Stil = TStiftStil::Solid;
                       Z.C.Pen.Farbe = clSchwarz;
                       Z.C.Pen.Breite = 3;
                       MoveToP(K3);
                       LineToP(U1);
                       LineToP(U2);
                       LineToP(K1);
                   });
        Bei(R1, K1, b, Lage::Unten, beschr);
        Bei(K3, R4, a, Lage::Oben, beschr);
        Bei(K4, R1, a, Lage::Links, beschr);
        Bei(K4, R4, b, Lage::Links, beschr);
        // The extension of the line between the copies, dashed.
        Z.ZeichneDreifachLinie(K4, U1, clSchwarz);
        break;
    }
    case 5:
        // Fades in U1 K4 and the cut K4 K1 that bounds the first triangle to turn.
        LinieEinblenden(U1, K4, K1, animiert);
        break;
    case 6:
        // Triangle U2 K1 K4 turns a quarter turn about K1 and ends as K1 R2 K2: U2 - K1 = (0, -a)
        // becomes (a, 0) = R2 - K1, and K4 - K1 = (-b, -a) becomes (a, -b) = K2 - K1.
        DreieckDrehen(K1, U2, K4, -1,
                      [&] {
                          grosseQuadrat();
                          dreieck({R1, K1, K4}, hellgruen);
                          dreieck({U2, K1, K4}, hellblau);
                          dreieck({K4, U1, K3, R4}, hellgruen);
                          // The scene leaves the hole U2 K1 K4 light blue and covers its old edges
                          // U1 U2 K1 with a light-blue line.
                          Z.C.Pen.Farbe = hellblau;
                          Z.C.Pen.Breite = 3;
                          MoveToP(U1);
                          LineToP(U2);
                          LineToP(K1);
                      },
                      animiert);
        // The a² copy's labels on the right give way to b and a at K2, which the turned triangle
        // now carries.
        Bei(R2, U3, a, Lage::Rechts, hg);
        Bei(R3, U3, b, Lage::Rechts, hg);
        Bei(R2, K2, b, Lage::Rechts, beschr);
        Bei(R3, K2, a, Lage::Rechts, beschr);
        break;
    case 7:
        LinieEinblenden(K3, K4, K4, animiert);
        break;
    case 8:
        // Triangle K3 K4 U1 turns the other way about K3 and ends as K3 K2 R3: U1 - K3 = (0, b)
        // becomes (b, 0) = R3 - K3.
        DreieckDrehen(K3, K4, U1, 1,
                      [&] {
                          grosseQuadrat();
                          dreieck({R1, K1, K4}, hellgruen);
                          dreieck({K4, R4, K3}, hellgruen);
                          dreieck({K1, R2, K2}, hellgruen);
                      },
                      animiert);
        // The square on c in the middle, with "a² + b²" moved into it from the copy of b².
        TextMitte(SummePunkt, Summe, hellblau);
        // The sum at SummePunkt was just overwritten in the fill colour; with an empty brush the
        // square's outline is drawn without covering what lies inside it.
        Z.C.Brush.Stil = TPinselStil::Leer;
        Z.C.Pen.Farbe = clSchwarz;
        Z.C.Pen.Breite = 3;
        Z.C.Polygon({K1, K2, K3, K4});
        Z.C.Brush.Stil = TPinselStil::Solid;
        // The sum sits 48 pixels below the centre, which leaves room above it for "c²" and "=" in
        // step 10.
        TextMitte(mitte + QPoint(0, 48), Summe, dunkel);
        break;
    case 9: {
        // The triangle in the upper corner turns yellow, the three others fade away.
        SeitenLabels(false, hg);
        // Each fading corner triangle needs two pieces: the first only records the outline colour,
        // dark to background, in its own stift. The second fills from light green to background
        // and outlines with that colour.
        auto ecke = [this](std::vector<QPoint> P) {
            auto stift = std::make_shared<TColor>(FarbeAus(FarbeDunkel));
            return std::vector<TEinblendStueck>{
                {[stift](TColor f) { *stift = f; }, FarbeDunkel, FarbeHintergrund},
                {[this, stift, P](TColor f) { Z.Polygon(P, f, *stift, 3); }, FarbeHellgruen, FarbeHintergrund}};
        };
        std::vector<TEinblendStueck> st{
            {[&](TColor f) { dreieck({K2, K3, R3}, f); }, FarbeHellgruen, FarbeDreieck}};
        for (const auto &P : {std::vector<QPoint>{K3, K4, R4}, std::vector<QPoint>{K4, K1, R1},
                              std::vector<QPoint>{K1, K2, R2}})
            for (const TEinblendStueck &e : ecke(P))
                st.push_back(e);
        Einblenden(st, animiert, [this] {
            // The tilted square's three edges shared with the faded triangles are redrawn black;
            // K2 K3 keeps the outline of the remaining triangle.
            Z.C.Pen.Stil = TStiftStil::Solid;
            Z.C.Pen.Farbe = clSchwarz;
            Z.C.Pen.Breite = 3;
            MoveToP(K3);
            LineToP(K4);
            LineToP(K1);
            LineToP(K2);
        });
        break;
    }
    case 10: {
        Bei(K1, K2, c, Lage::UntenRechts, clRot);
        Bei(K2, K3, c, Lage::ObenRechts, clRot);
        Bei(K3, K4, c, Lage::ObenLinks, clRot);
        Bei(K4, K1, c, Lage::UntenLinks, clRot);
        // The square on c turns red; "c²" and "=" appear above "a² + b²".
        Einblenden({{[this](TColor f) { Z.Polygon({K1, K2, K3, K4}, f, clSchwarz, 3); }, FarbeHellblau, FarbeRot},
                    {[this, mitte](TColor f) { TextMitte(mitte - QPoint(0, 60), QStringLiteral("c²"), f); },
                     FarbeHellblau, FarbeDunkel},
                    {[this, mitte](TColor f) { TextMitte(mitte - QPoint(0, 6), QStringLiteral("="), f); },
                     FarbeHellblau, FarbeDunkel},
                    {[this, mitte](TColor) { TextMitte(mitte + QPoint(0, 48), Summe, clSchwarz); }, FarbeHintergrund,
                     FarbeHintergrund}},
                   animiert);
        break;
    }
    case 11:
        SeitenLabels(true, hg);
        // The big square is wiped in the background colour, and then the red square on c is drawn
        // on its own.
        Z.Polygon({R1, R2, R3, R4}, hg, hg, 3);
        Viereck({K1, K2, K3, K4}, FarbeAus(FarbeRot), QStringLiteral("c²"));
        Bei(K4, K1, c, Lage::UntenLinks, beschr);
        // The formula panel goes below the triangle, a + 48 pixels under A.
        TafelSetzen(PanelSatz, A.x() - 16 - BildRand, A.y() + SeiteA + 48 - BildRand);
        break;
    case 12: {
        PanelSatz->hide();
        Z.C.Pen.Stil = TStiftStil::Solid;
        Z.C.Pen.Farbe = hg;
        Z.C.Pen.Breite = 3;
        MoveToP(K2);
        LineToP(R3);
        LineToP(K3);
        Bei(K1, K4, c, Lage::UntenLinks, hg);
        // The square on c slides down by b - a, then onto the hypotenuse.
        std::vector<TStueck> st(1);
        st[0].P = {K1, K2, K3, K4};
        st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
            if (loeschen)
                Z.Polygon(s.P, hg, hg, 3);
            else
                Viereck(s.P, FarbeAus(FarbeRot), QStringLiteral("c²"));
        };
        TBewegungsOptionen o;
        o.Warten = Warten40;
        // It comes up to the hypotenuse from below: the triangle and the squares on its legs,
        // whose edges and corners the erased square passes closely, stay whole.
        o.Fest = [this] {
            Dreieck(false);
            Winkel();
            Viereck({B, H, K, C}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
            Viereck({A, F, G, C}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
        };
        const int t = qMax(1, Tempo());
        // The square first moves down by b - a, then by (c, a): K3 = (x0 + a, y0 - a - b) ends at
        // (x0 + a + c, y0 - a), which is A, and K2 ends at B. Each move takes its length divided
        // by the tempo in sub-steps, at least 1; with tempo 4, 7 / 4 rounds to 2 and 17 / 4 to 4.
        AnimZusammensetzen(*this, st, {QPoint(0, SeiteB - SeiteA)},
                           qMax(1, Runden(double(SeiteB - SeiteA) / t)), animiert, o);
        AnimZusammensetzen(*this, st, {QPoint(SeiteC, SeiteA)}, qMax(1, Runden(double(SeiteC) / t)), animiert, o);
        Bei(st[0].P[3], st[0].P[0], c, Lage::UntenLinks, beschr);
        // The formula panel moves into the space left of A.
        TafelSetzen(PanelSatz, (A.x() + 16 - PanelSatz->width()) / 2 - BildRand, Y0 - SeiteA - SeiteC / 2 - BildRand);
        break;
    }
    default:
        break;
    }
}
