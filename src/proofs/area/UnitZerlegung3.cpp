/*
 * Lays out and plays a ten-step dissection proof on a 5-12-13 triangle. FormCreate fixes the unit
 * and the origin X0, Y0, derives the rounded lengths R1 to R4, then calls PunkteFestlegen.
 * PunkteFestlegen places every corner and cut line from those values. SchrittZeichnen draws one
 * step per call: the triangle, the labelled squares, the cuts with their lengths, a fade to light
 * blue, six piece-and-place flashes read from Stueck, Platz and StueckFarbe, and finally the
 * labelled squares again. Every step reads the points, so they must be fixed before any step is
 * drawn.
 */
#include "proofs/area/UnitZerlegung3.h"

#include "platform/Canvas.h"
#include "player/Winkel.h"
#include "player/DreiQuadrate.h"
#include "player/ZeichenSaetze.h"

namespace {

// Labels in SchriftNormal bold of at most three characters, two pixels left and right of the
// anchor; triangle labels placed by the vertices with pen 3; the squares' labels 32 points
// bold; a black right-angle mark with pen 3 and radius 32.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeNormal;
    s.Luecke = LueckeSeitlich2;
    s.Beschriftung = TDreieckBeschriftung::NachEcken;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = RadiusWinkel;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.EigeneFlags = true;
    o.ZeichneLoeschtAbbruch = true;
    o.Rahmen.Sprache = false;
    o.Rahmen.Hochschieben = false;
    return o;
}

// Colour of every cut line; PunkteFestlegen puts it into Schnitte.
constexpr TColor Oliv = 0x008080;

} // namespace

TFormZerlegung3::TFormZerlegung3() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

// For example, a column at 1016 and a height of 1000 give 13 * 1000 / 289 = 44 and 13 * 968 / 373
// = 33, so the unit is 33. The integer division truncates, and qMax keeps the unit at 1 or more
// when the surface is too small.
int TFormZerlegung3::EinheitFuer(int spalteLinks, int h)
{
    // The figure is c + 2 h wide and c + h + q high: 289 / 13 and 373 / 13 units.
    return qMax(1, Minimum(13 * (spalteLinks - 16) / 289, 13 * (h - 32) / 373));
}

void TFormZerlegung3::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("10.09.2017"));
    const int H = Image1->height();
    Skalieren(EinheitFuer(SpalteLinks, H));
    const int a = SeiteA, b = SeiteB, c = SeiteC, h = HoeheH, q = AbschnittQ;
    // X0 takes three quarters of the width left over beside the figure's c + 2h, plus h for the
    // part of the figure left of A; the quarter on the left is where the formula panel goes.
    X0 = ((SpalteLinks - 2 * h - c) / 4) * 3 + h;
    // Y0 is the line AB: the height c + h + q is centred in H less 24 pixels, and h + q of it lies
    // above AB.
    Y0 = (H - 24 - (c + h + q)) / 2 + h + q;
    // All four are pixel lengths rounded once here and read by PunkteFestlegen. R1 = (b - a) c / b
    // and R2 = a c / b place G and K; R3 = (b - a) a / c and R4 = (b - a) b / c are the offsets of
    // Fd from the corner at x0 + c, y0 + c.
    R1 = Runden(double(b - a) * c / b);
    R2 = Runden(double(a) * c / b);
    R3 = Runden(double(b - a) * a / c);
    R4 = Runden(double(b - a) * b / c);
    PunkteFestlegen();

    // The formula panel left of the square on c, shown with the last step.
    PanelSatzAnpassen(40, false, [this](int breite) { return breite > X0 - 64; });
    TafelSetzen(PanelSatz, (X0 - PanelSatz->width()) / 2 - BildRand, SeiteC / 4 + Y0 - BildRand);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; });
}

QString TFormZerlegung3::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Zerlegungsgleichheit (3)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: Partitioning (3)");
}

void TFormZerlegung3::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, x0 = X0, y0 = Y0;
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(x0, y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    // E and F are the bends of the cut B1-E-F in the square on b; G lies R1 straight above A.
    E = QPoint(x0 + c - h, y0 - q);
    F = QPoint(x0 + p - h, y0 + h - q);
    G = QPoint(x0, y0 - R1);
    K = QPoint(x0 + q + h, y0 - h - p + R2);
    Cs = QPoint(x0 + p, y0 + h);
    // Cc, Ec and Gc are C, E and G moved straight down by c into the square on c below AB; Gd lies
    // R1 above that square's corner at x0 + c, y0 + c, and Fd is R3 left of and R4 above that
    // corner.
    const QPoint runter(0, c);
    Cc = C + runter;
    Ec = E + runter;
    Gc = G + runter;
    Gd = QPoint(x0 + c, y0 + c - R1);
    Fd = QPoint(x0 + c - R3, y0 + c - R4);
    Schnitte.Farbe = Oliv;
    Schnitte.Breite = 3;
    // Each inner list is one polyline, so {B1, E, F} gives two segments.
    Schnitte.Linien = {{B1, E, F}, {A, G}, {A2, K}, {A, Cs}, {C2, Cc}, {C1, Ec}, {Gc, B}, {Gd, Fd}};
}

// Steps 4 to 7 take pieces of the square on b and steps 8 and 9 pieces of the square on a; Platz
// for the same step gives each piece's place in the square on c. Any other step yields an empty
// list.
std::vector<QPoint> TFormZerlegung3::Stueck(int schritt) const
{
    switch (schritt) {
    case 4: return {B1, E, B2};
    case 5: return {B1, F, E};
    case 6: return {A, C, E, G};
    case 7: return {A, F, G};
    case 8: return {B, C, A2, K};
    case 9: return {A1, A2, K};
    default: return {};
    }
}

std::vector<QPoint> TFormZerlegung3::Platz(int schritt) const
{
    switch (schritt) {
    case 4: return {C2, C1, Cc};
    case 5: return {A, Cs, B};
    case 6: return {C2, Cc, Ec, Gc};
    case 7: return {C1, Gd, Fd};
    case 8: return {Ec, B, Gd, Fd};
    case 9: return {Cs, A, Gc};
    default: return {};
    }
}

TColor TFormZerlegung3::StueckFarbe(int schritt) const
{
    // Blue for the pieces from the square on a in steps 8 and 9, green for those from the square
    // on b.
    return FarbeAus(schritt >= 8 ? FarbeBlau : FarbeGruen);
}

void TFormZerlegung3::Beschriften(QPoint P, QPoint Q, const char *text, TLage lage, bool sichtbar)
{
    // The text is read as UTF-8 and sichtbar goes straight to SchreibeBei; steps 2 and 10 pass
    // false for labels that earlier steps wrote.
    SchreibeBei(Z, P, Q, QString::fromUtf8(text), FarbeBeschriftung, lage, sichtbar);
}

void TFormZerlegung3::Quadrate(bool beschriftet)
{
    // An empty string draws a square without a label, and drawing the squares again paints over
    // whatever lay inside them.
    const QString c2 = beschriftet ? QStringLiteral("c²") : QString();
    const QString b2 = beschriftet ? QStringLiteral("b²") : QString();
    const QString a2 = beschriftet ? QStringLiteral("a²") : QString();
    Z.ZeichneViereck(A, B, C1, C2, 3, FarbeAus(FarbeRot), clSchwarz, c2);
    Z.ZeichneViereck(A, B1, B2, C, 3, FarbeAus(FarbeGruen), clSchwarz, b2);
    Z.ZeichneViereck(B, A1, A2, C, 3, FarbeAus(FarbeBlau), clSchwarz, a2);
}

// The lengths on the cut sides: b - a and a, in the squares on b and on c.
void TFormZerlegung3::SchnittBeschriftungen(bool sichtbar)
{
    Beschriften(C, E, "b-a", Lage::ObenRechts, sichtbar);
    Beschriften(E, B2, "a", Lage::ObenRechts, sichtbar);
    Beschriften(B1, F, "a", Lage::UntenLinks, sichtbar);
    Beschriften(F, A, "b-a", Lage::UntenLinks, sichtbar);
    Beschriften(A, Gc, "a", Lage::Links, sichtbar);
    Beschriften(C2, Gc, "b-a", Lage::Links, sichtbar);
    Beschriften(B, Gd, "a", Lage::Rechts, sichtbar);
    Beschriften(C1, Gd, "b-a", Lage::Rechts, sichtbar);
}

void TFormZerlegung3::SchrittZeichnen(int n, bool animiert)
{
    switch (n) {
    case 0:
        Z.C.Pen.Breite = 1;
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                         QStringLiteral("b"), QStringLiteral("a"));
        Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
        break;
    case 1:
        Quadrate(true);
        Beschriften(C2, C1, "c", Lage::Unten);
        Beschriften(B, C1, "c", Lage::Rechts);
        Beschriften(A, C2, "c", Lage::Links);
        Beschriften(A, B1, "b", Lage::UntenLinks);
        Beschriften(B2, B1, "b", Lage::ObenLinks);
        Beschriften(C, B2, "b", Lage::ObenRechts);
        Beschriften(B, A1, "a", Lage::UntenRechts);
        Beschriften(A2, A1, "a", Lage::ObenRechts);
        Beschriften(C, A2, "a", Lage::ObenLinks);
        break;
    case 2:
        // Unlabelled squares cover the area labels. Only c below, b along B2 B1, and a along A2 A1
        // and C A2 stay among the side labels; the others make room for the cut lengths.
        Quadrate(false);
        Beschriften(B, C1, "c", Lage::Rechts, false);
        Beschriften(A, C2, "c", Lage::Links, false);
        Beschriften(A, B1, "b", Lage::UntenLinks, false);
        Beschriften(C, B2, "b", Lage::ObenRechts, false);
        Beschriften(B, A1, "a", Lage::UntenRechts, false);
        ZeichneSchnitte(Z, Schnitte);
        // The pen colour goes back to black after the cuts, as after each ZeichneSchnitte call in
        // this file.
        Z.C.Pen.Farbe = clSchwarz;
        SchnittBeschriftungen(true);
        break;
    case 3: {
        // Each square fades from its own colour to light blue by redrawing its polygon in the
        // colour handed to the lambda; P is captured by value, so the lambda keeps its own copy of
        // the corners.
        auto stueck = [this](std::vector<QPoint> P, const TFarbe &von) {
            return TEinblendStueck{[this, P](TColor f) { Z.Polygon(P, f, clSchwarz, 3); }, von, FarbeHellblau};
        };
        TEinblendOptionen o;
        o.Warten = Warten120;
        // The fills cover the cut lines, so the cuts are drawn again in Danach and once more after
        // Einblenden returns.
        o.Danach = [this] {
            ZeichneSchnitte(Z, Schnitte);
            Z.C.Pen.Farbe = clSchwarz;
        };
        Anim.Einblenden({stueck({A, B, C1, C2}, FarbeRot), stueck({A, B1, B2, C}, FarbeGruen),
                         stueck({B, A1, A2, C}, FarbeBlau)},
                        animiert, o);
        ZeichneSchnitte(Z, Schnitte);
        Z.C.Pen.Farbe = clSchwarz;
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // Piece and place flash together in the piece's colour; steps 4 to 9 are the only steps
        // for which Stueck and Platz are not empty.
        Anim.PaarBlinken(Stueck(n), Platz(n), StueckFarbe(n), animiert);
        break;
    case 10:
        // The cut lengths and the a at C A2 left from step 2 go first. Then the labelled squares
        // cover the flashed colours and the side labels return; the c below the square on c was
        // never taken away.
        SchnittBeschriftungen(false);
        Beschriften(C, A2, "a", Lage::ObenLinks, false);
        Quadrate(true);
        Beschriften(B, C1, "c", Lage::Rechts);
        Beschriften(A, C2, "c", Lage::Links);
        Beschriften(A, B1, "b", Lage::UntenLinks);
        Beschriften(B2, B1, "b", Lage::ObenLinks);
        Beschriften(C, B2, "b", Lage::ObenRechts);
        Beschriften(B, A1, "a", Lage::UntenRechts);
        Beschriften(A2, A1, "a", Lage::ObenRechts);
        Beschriften(C, A2, "a", Lage::ObenLinks);
        break;
    default:
        break;
    }
}
