/*
 * Shows a right triangle with squares on its three sides, then cuts the squares on the legs into
 * pieces that slide, one or two per step, into the square on c. FormCreate fixes the unit, the
 * origin X0, Y0 and the lengths R1, R2 and R4 before PunkteFestlegen derives every corner from
 * them. Only step 0 clears the canvas, so each later step of SchrittZeichnen draws over what the
 * earlier ones left. Schieben moves one piece; its fest callback repaints what lies beneath the
 * piece's path and its danach callback redraws cuts once the piece has passed.
 */
#include "proofs/area/UnitZerlegung1a.h"

#include "platform/Canvas.h"
#include "player/Kathetensatz.h"
#include "player/DreiQuadrate.h"
#include "player/Wachsen.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold of at most two characters with the usual gaps; triangle labels
// placed by the vertices with pen 3; the squares' labels 32 points bold; a black right-angle
// mark with pen 2 and radius 24.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeKurz;
    s.Beschriftung = TDreieckBeschriftung::NachEcken;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDuenn;
    s.WinkelRadius = 24;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Rahmen.Sprache = false;
    o.Rahmen.Hochschieben = false;
    return o;
}

// P is taken by value, so the caller's vector keeps its points and only the returned copy is
// shifted.
std::vector<QPoint> verschoben(std::vector<QPoint> P, QPoint v)
{
    for (QPoint &p : P)
        p += v;
    return P;
}

} // namespace

TFormZerlegung1a::TFormZerlegung1a() : TBeweisFenster(14, optionen(), zeichenSatz()) {}

int TFormZerlegung1a::EinheitFuer(int w, int h)
{
    // The figure is q + h + c high and c + 2 h wide: 634 / 17 and 529 / 17 units, with 16
    // pixels of margin in each direction (the width bound rounded up to 31.12 units).
    const double hoch = 225.0 / 17 + 17 + 120.0 / 17;
    // Example: for a 700 x 800 surface, (700 - 16) / 37.29 gives 18 and (800 - 16) / 31.12 gives
    // 25, so the unit is 18; qMax keeps it at 1 or more on very small surfaces.
    return qMax(1, Minimum(int((h - 16) / hoch), int((w - 16) / 31.12)));
}

void TFormZerlegung1a::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("10.09.2017"));
    const int W = Image1->width(), hoehe = Image1->height();
    // Skalieren must run first, since SeiteA, HoeheH and the other lengths read below come from
    // the unit it sets.
    Skalieren(EinheitFuer(W, hoehe));
    const int a = SeiteA, b = SeiteB, c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    // The figure starts a quarter of the free width in; adding h puts A there, because the square
    // on b reaches h to the left of A.
    X0 = (W - 2 * h - c) / 4 + h;
    // Centres the figure's height plus 32 pixels of margin, then moves down by q + h to AB, the
    // height of the square on b above the hypotenuse, plus 8.
    Y0 = (hoehe - (q + h + c + 32)) / 2 + q + h + 8;
    // These lengths fix the cut points on the vertical through B and must be set before
    // PunkteFestlegen, which reads them.
    R1 = Runden(double(a) * p / b);
    R2 = Runden(double(a) * c / b);
    R4 = Runden(double(a) * p / b + c - double(a) * a / h);
    PunkteFestlegen();

    // The formula panel between B and the control column, shown with the last step.
    PanelSatzAnpassen(40, false, [this](int breite) { return breite > SpalteLinks - B.x() - 96; });
    // Centred between B and the control column, a quarter of c below the hypotenuse; the width
    // rule above keeps 96 pixels of room between them.
    TafelSetzen(PanelSatz, (SpalteLinks + B.x() - PanelSatz->width()) / 2 - BildRand, SeiteC / 4 + B.y() - BildRand);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; });
}

QString TFormZerlegung1a::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Zerlegungsgleichheit (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: Partitioning (1)");
}

void TFormZerlegung1a::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, x0 = X0, y0 = Y0;
    // The nine corners of the triangle and its squares and the altitude's points H and H2 come
    // from TDreiQuadrate; the points below are the ends of the cuts.
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(x0, y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    H = f.H;
    H2 = f.H2;
    // E1, E2 and E3 lie on the vertical through A: E1 level with C, E2 at height c above AB, E3 at
    // h below it.
    E1 = QPoint(x0, y0 - h);
    E2 = QPoint(x0, y0 - c);
    E3 = QPoint(x0, y0 + h);
    // F1 and F2 lie on the vertical through B, F3 and F4 one segment p further right; J1 and J2
    // again on the vertical through B, below AB.
    F1 = QPoint(x0 + c, y0 - h);
    F2 = QPoint(x0 + c, y0 - R2);
    F3 = QPoint(x0 + c + p, y0 - R1);
    F4 = QPoint(x0 + c + p, y0 - R4);
    J1 = QPoint(x0 + c, y0 + c - R1);
    J2 = QPoint(x0 + c, y0 + h);
    J3 = QPoint(x0 + q + h - p, y0 + c - h - p);
}

void TFormZerlegung1a::Dreieck(bool beschriftet)
{
    // Without labels the triangle is drawn with empty strings, so only its fill, outline and right
    // angle appear.
    const QString c = beschriftet ? QStringLiteral("c") : QString(), b = beschriftet ? QStringLiteral("b") : QString(),
                  a = beschriftet ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, c, b, a);
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormZerlegung1a::Linie(QPoint P, QPoint Q)
{
    Z.Linie(P, Q, clSchwarz, 3);
}

void TFormZerlegung1a::Zug(const std::vector<QPoint> &P)
{
    Z.C.Pen.Stil = TStiftStil::Solid;
    Z.C.Pen.Farbe = clSchwarz;
    Z.C.Pen.Breite = 3;
    Z.C.Polyline(P);
}

void TFormZerlegung1a::Flaeche(const std::vector<QPoint> &P, TColor fuell, TColor stift)
{
    Z.Polygon(P, fuell, stift, 3);
}

void TFormZerlegung1a::Beschriften(QPoint P, QPoint Q, const char *text, TLage lage, TColor farbe)
{
    // A negative colour falls back to FarbeBeschriftung; any other colour is used as given.
    SchreibeBei(Z, P, Q, QString::fromUtf8(text), farbe >= 0 ? farbe : FarbeBeschriftung, lage, true);
}

// The altitude with the hypotenuse's segments, and the question about the leg theorem; drawn
// again in the triangle's colour and the background it vanishes.
void TFormZerlegung1a::Hoehe(bool sichtbar)
{
    const TColor farbe = sichtbar ? clSchwarz : FarbeAus(FarbeDreieck);
    Z.Linie(C, H, farbe, 3);
    Beschriften(A, H, "q", Lage::Oben, sichtbar ? clRot : FarbeAus(FarbeDreieck));
    Beschriften(H, B, "p", Lage::Oben, sichtbar ? clRot : FarbeAus(FarbeDreieck));
    // The question is drawn without fill; the brush is set back to solid afterwards, since later
    // shapes are filled with it.
    Z.C.Brush.Stil = TPinselStil::Leer;
    KathetensatzFrage(Z.C, B, sichtbar ? clSchwarz : FarbeAus(FarbeHintergrund), sichtbar);
    Z.C.Brush.Stil = TPinselStil::Solid;
}

// The side B-A1 of the square on a with its label "a", beneath the pieces that leave that square
// across it: their trail in the background colour takes nothing of them away. Below the side lies
// only background, which the side's outline as first drawn reached a little further than a
// line does: that edge is cleared first, so the side looks the same however far the trail went.
void TFormZerlegung1a::SeiteBA1()
{
    Z.Linie(B + QPoint(0, 2), A1 + QPoint(0, 2), FarbeAus(FarbeHintergrund), 3);
    Linie(J1, B);
    Linie(B, A1);
    Beschriften(B, A1, "a", Lage::UntenRechts);
}

void TFormZerlegung1a::Schieben(std::vector<QPoint> stueck, TColor fuell, int dx, int dy, TColor spur,
                                TWarteFormel warten, const std::function<void()> &fest,
                                const std::function<void()> &danach, bool animiert)
{
    // One piece, outlined black with pen 3; the area it leaves is painted in spur, and fest is
    // drawn beneath it at each stage of the move.
    std::vector<TStueck> st{{std::move(stueck), fuell, clSchwarz, 3, {}}};
    TBewegungsOptionen o;
    o.Warten = warten;
    o.Loeschfarbe = spur;
    o.Fest = fest;
    o.Danach = danach;
    Anim.Verschieben(st, dx, dy, animiert, o);
}

void TFormZerlegung1a::SchrittZeichnen(int n, bool animiert)
{
    const TColor rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
    const TColor hellrot = FarbeAus(FarbeHellrot), hellgruen = FarbeAus(FarbeHellgruen);
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    // P is captured by value, because the fade calls the returned drawing function later, after
    // this call has returned.
    auto stueck = [this](std::vector<QPoint> P, const TFarbe &von, const TFarbe &nach) {
        return TEinblendStueck{[this, P](TColor f) { Flaeche(P, f); }, von, nach};
    };
    switch (n) {
    case 0:
        Z.Leeren(hintergrund);
        Dreieck(true);
        break;
    case 1: {
        TEinblendOptionen o;
        o.Warten = Warten80;
        Anim.Einblenden({stueck({A1, B, C, A2}, FarbeHintergrund, FarbeBlau),
                         stueck({B1, A, C, B2}, FarbeHintergrund, FarbeGruen),
                         stueck({A, B, C1, C2}, FarbeHintergrund, FarbeRot)},
                        animiert, o);
        // After the fade the squares are drawn again with outlines and their area labels, then
        // each side gets its letter.
        Z.ZeichneViereck(A, B, C1, C2, 3, rot, clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, C, B2, B1, 3, gruen, clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, blau, clSchwarz, QStringLiteral("a²"));
        Beschriften(A, C2, "c", Lage::Links);
        Beschriften(B, C1, "c", Lage::Rechts);
        Beschriften(C2, C1, "c", Lage::UntenLinks);
        Beschriften(A, B1, "b", Lage::UntenLinks);
        Beschriften(C, B2, "b", Lage::ObenRechts);
        Beschriften(B2, B1, "b", Lage::ObenLinks);
        Beschriften(B, A1, "a", Lage::UntenRechts);
        Beschriften(C, A2, "a", Lage::ObenLinks);
        Beschriften(A2, A1, "a", Lage::ObenRechts);
        break;
    }
    case 2:
        // Each square on a leg grows again in a light colour over its old one, and its outline and
        // label are redrawn at full size.
        QuadratWachsenGeglaettet(Anim, A, C, QPoint(-h, -q), SeiteB, hellrot, animiert);
        Z.ZeichneViereck(A, C, B2, B1, 3, hellrot, clSchwarz, QStringLiteral("b²"));
        QuadratWachsenGeglaettet(Anim, B, C, QPoint(h, -p), SeiteA, hellgruen, animiert);
        Z.ZeichneViereck(B, A1, A2, C, 3, hellgruen, clSchwarz, QStringLiteral("a²"));
        break;
    case 3:
        // The cut lines: A to E2 and C to E1 in the square on b, B to F2, F3 to F4 and C to F1 in
        // the square on a.
        Flaeche({A, C, B2, B1}, hellrot);
        Flaeche({B, A1, A2, C}, hellgruen);
        Zug({A, B, C, A});
        Zug({A, B1, B2, C, A});
        Linie(A, E2);
        Linie(C, E1);
        Zug({B, A1, A2, C, B});
        Linie(B, F2);
        Linie(F3, F4);
        Linie(C, F1);
        break;
    case 4:
        // Moving A, C, E1 down by h puts them on E3, H and A: the piece then fills the triangle A
        // H E3 that later steps redraw.
        Schieben({A, C, E1}, hellrot, 0, h, gruen, Warten40, [this] { Dreieck(); },
                 [this] { Zug({C, E1, A}); }, animiert);
        break;
    case 5:
        // Down by h + c, E1, C, B2 and E2 land on C2, H2, B2u and E3, the corners that step 6
        // paints again.
        Schieben({E1, C, B2, E2}, hellrot, 0, h + c, gruen, Warten40,
                 [&, this] {
                     Flaeche({A, B, C1, C2}, rot);
                     Flaeche({A, H, E3}, hellrot);
                     Dreieck();
                     Linie(C, E1);
                 },
                 [this] { Zug({A, E2, B2, C}); }, animiert);
        break;
    case 6: {
        // The triangle moves in two legs, first by (q - h, c - q), then along the edge of step 5's
        // piece by (h, q): (q, c) in all.
        const QPoint erst(q - h, c - q), B2u = B2 + QPoint(0, h + c);
        // The outline of the emptied square on b, beneath the piece leaving its corner.
        Schieben({A, B1, E2}, hellrot, erst.x(), erst.y(), gruen, Warten40,
                 [&, this] {
                     Flaeche({A, H, E3}, hellrot);
                     Dreieck();
                     Zug({A, B1, B2, C, A});
                 },
                 [this] {
                     Zug({A, B1, E2, A});
                     Linie(E1, C);
                 },
                 animiert);
        // The piece slides along the edge of the second one and over the cut E1-C: both are
        // drawn again beneath it, so that its trail leaves the same picture at every tempo.
        Schieben(verschoben({A, B1, E2}, erst), hellrot, h, q, gruen, Warten40,
                 [&, this] {
                     Flaeche({A, H, E3}, hellrot);
                     Flaeche({E3, C2, H2, B2u}, hellrot);
                     Dreieck();
                     Linie(E1, C);
                 },
                 [this] { Linie(A, E2); }, animiert);
        break;
    }
    case 7:
        Schieben({C, F1, F2}, hellgruen, 0, h + c, blau, Warten20,
                 [&, this] {
                     Flaeche({B, F1, C}, hellgruen);
                     Dreieck();
                     Linie(C1, B);
                     Linie(H, H2);
                     Flaeche({H, H2, C1, B}, rot);
                 },
                 [this] { Zug({C, F2, B}); }, animiert);
        break;
    case 8: {
        // d is c - R1; after the second leg of (-p, c - d) the pentagon has moved by (-p, c) in
        // all, so F3 at (X0 + c + p, Y0 - R1) ends at J1.
        const int d = Runden(c - double(SeiteA) * p / SeiteB);
        const std::vector<QPoint> fuenfeck{B, F2, A2, F4, F3};
        Schieben(fuenfeck, hellgruen, 0, d, hintergrund, Warten40,
                 [&, this] {
                     Flaeche(fuenfeck, blau);
                     SeiteBA1();
                 },
                 [this] {
                     Linie(F3, F4);
                     Linie(B, F2);
                 },
                 animiert);
        Schieben(verschoben(fuenfeck, QPoint(0, d)), hellgruen, -p, c - d, hintergrund, Warten40,
                 [&, this] {
                     Flaeche({H, H2, J1, B}, rot);
                     // The piece of step 7, along whose side this one slides.
                     Flaeche({H2, C1, J1}, hellgruen);
                 },
                 [this] { Linie(J1, B); }, animiert);
        // The pieces have passed over the right side of the square on c; its label is written
        // again.
        Beschriften(B, C1, "c", Lage::Rechts);
        break;
    }
    case 9:
        // The last triangle of the square on a moves by (-2p, R4); the fest callback redraws
        // everything along its path, the side B-A1 included.
        Schieben({A1, F3, F4}, hellgruen, -2 * p, R4, hintergrund, Warten40,
                 [&, this] {
                     Flaeche({B, F1, C}, hellgruen);
                     Flaeche({A1, A2, F2, B}, blau);
                     Dreieck();
                     Flaeche({H, B, J2}, rot, rot);
                     Zug({H, B, J2, J3});
                     Linie(C1, F2);
                     Linie(F4, F3);
                     SeiteBA1();
                 },
                 {}, animiert);
        break;
    case 10:
        Schieben({C, F1, B}, hellgruen, 0, h, hintergrund, Warten40,
                 [&, this] {
                     Flaeche({C, F1, B}, blau);
                     Dreieck();
                 },
                 [this] { Linie(F2, B); }, animiert);
        break;
    case 11: {
        TEinblendOptionen o;
        o.Warten = Warten40;
        Anim.Einblenden({stueck({A, C, B2, B1}, FarbeHintergrund, FarbeGruen),
                         stueck({B, C, A2, A1}, FarbeHintergrund, FarbeBlau)},
                        animiert, o);
        Z.ZeichneViereck(A, C, B2, B1, 3, gruen, clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, C, A2, A1, 3, blau, clSchwarz, QStringLiteral("a²"));
        break;
    }
    case 12:
        // Step 12 shows the altitude and the question; step 13 draws it again in the triangle's
        // and background colours, which removes it.
        Hoehe(true);
        break;
    case 13:
        Hoehe(false);
        Dreieck();
        // After the altitude has gone, the square on c grows again in red and gets its outline and
        // label back.
        QuadratWachsenGeglaettet(Anim, A, B, QPoint(0, c), c, rot, animiert);
        Z.ZeichneViereck(A, B, C1, C2, 3, rot, clSchwarz, QStringLiteral("c²"));
        break;
    default:
        break;
    }
}
