#include "proofs/area/UnitDrehen.h"

#include "platform/Canvas.h"
#include "player/DreiQuadrate.h"
#include "player/Flaechen.h"
#include "player/Kopie.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold of at most two characters with gaps of one pixel; triangles with
// a pen of 3 and their labels placed by the vertices; a black right-angle mark with pen 2 and
// radius 28; the squares' labels in 32 points bold.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeKurz;
    s.Luecke = LueckeEinfach;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDuenn;
    s.WinkelRadius = RadiusWinkelKlein;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.SpracheOhneReplay = true;
    o.Rahmen.Hochschieben = false;
    return o;
}

constexpr double DreiViertel = 4.712389; // three quarters of a turn

} // namespace

TFormDrehen::TFormDrehen() : TBeweisFenster(9, optionen(), zeichenSatz()) {}

int TFormDrehen::EinheitFuer(int spalteLinks, int hoehe)
{
    // The figure is a b / c + 4 c = 1276 / 17 units wide and 3 c = 51 units high, with 16
    // pixels of margin in each direction.
    return qMax(1, Minimum(17 * (spalteLinks - 16) / 1276, (hoehe - 16) / 51));
}

void TFormDrehen::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    const int H = Image1->height();
    Skalieren(EinheitFuer(SpalteLinks, H));
    VersatzX = 2 * SeiteC;
    VersatzY = SeiteC;
    X0 = (SpalteLinks - (2 * SeiteC + HoeheH + VersatzX + 16)) / 2 + VersatzX + SeiteC;
    Y0 = (H - (2 * SeiteC + VersatzY + 16)) / 2 + SeiteC + VersatzY;
    PunkteFestlegen();

    // The formula panel left of the figure's final place, level with the hypotenuse.
    const int erlaubt = Minimum((SpalteLinks - 16) / 3, X0 - 64);
    PanelSatzAnpassen(80, false, [erlaubt](int breite) { return breite > erlaubt; });
    TafelSetzen(PanelSatz, (X0 - 32 - PanelSatz->width()) / 2 - BildRand, Y0 - BildRand);
    // Step 9 shows it at its end; a language switch keeps the picture and the panel.
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 9; }, true);
}

QString TFormDrehen::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Drehen von Teilflächen (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Rotating Parts (1)");
}

void TFormDrehen::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, dx = VersatzX;
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    A = f.A;
    B = f.B;
    C = f.C;
    D = f.C1;
    E = f.C2;
    // The copy of the figure to the left, and its square on c turned up above AB.
    const TDreiQuadrate k = f.Verschoben(QPoint(-dx, 0));
    A2 = k.A;
    B2 = k.B;
    C2 = k.C;
    A2O = A2 - QPoint(0, c);
    B2O = B2 - QPoint(0, c);
    GL = QPoint(A2.x() + h, Y0 - p);
    GR = QPoint(B2.x() + h, Y0 - p);
    GO = QPoint(B2.x() - p, Y0 - h - c);
    T = QPoint(B2.x(), Y0 - Runden(double(SeiteA) * SeiteC / SeiteB));
    W = QPoint(A2.x() + q + h, Y0 - h - p);
}

void TFormDrehen::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe)
{
    Z.SchreibeBei(P, Q, text, farbe, lage);
}

void TFormDrehen::Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text)
{
    Z.ZeichneViereck(P[0], P[1], P[2], P[3], 3, fuell, clSchwarz, text);
}

void TFormDrehen::Dreieck(bool beschriftet)
{
    const QString c = beschriftet ? QStringLiteral("c") : QString();
    const QString b = beschriftet ? QStringLiteral("b") : QString();
    const QString a = beschriftet ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, c, b, a);
}

void TFormDrehen::Winkel()
{
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz, 28);
}

void TFormDrehen::Umfaerben(const std::vector<QPoint> &P, const TFarbe &basis, const TFarbe &ziel, bool animiert)
{
    TUmfaerbOptionen o;
    o.AbbruchTesten = true;
    FlaecheUmfaerben(*this, P, basis, ziel, animiert, o);
}

void TFormDrehen::Drehung(QPoint S, QPoint P1, QPoint P2, double alpha, const std::vector<QPoint> &linie,
                          const std::function<void()> &fest, bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st{{{S, P1, P2}, FarbeAus(FarbeHellrot), clSchwarz, 3, {}}};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        if (loeschen)
            Z.ZeichneDreieck(s.P[0], s.P[1], s.P[2], 3, hg, hg, hg, {}, {}, {});
        else
            Z.ZeichneDreieck(s.P[0], s.P[1], s.P[2], 3, clSchwarz, FarbeAus(FarbeHellrot), clSchwarz, {}, {}, {});
    };
    TBewegungsOptionen o;
    o.Faktor = 80;
    o.Warten = Warten40;
    o.Fest = fest;
    o.Danach = [this, linie] {
        Z.C.Pen.Stil = TStiftStil::Solid;
        Z.C.Pen.Farbe = clSchwarz;
        Z.C.Pen.Breite = 3;
        MoveToP(linie[0]);
        LineToP(linie[1]);
        LineToP(linie[2]);
    };
    Anim.Drehen(st, S, alpha, animiert, o);
}

// The light-blue copy of the square on c slides to the upper left beneath the square itself.
void TFormDrehen::KopieVerschieben(bool animiert)
{
    TKopieOptionen o;
    o.Fuell = FarbeAus(FarbeHellblau);
    o.Fest = [this] {
        Dreieck(false);
        Winkel();
    };
    o.Danach = [this] { Viereck({A, B, D, E}, FarbeAus(FarbeRot)); };
    const double weg = std::sqrt(double(VersatzX) * VersatzX + double(VersatzY) * VersatzY);
    KopienVerschieben(*this, {{{A, B, D, E}, QStringLiteral("c²"), QPoint(-VersatzX, -VersatzY)}},
                      TAnimator::SchritteStrecke(weg, Tempo()), animiert, o);
}

// The squares on a and b slide onto the legs of the triangle.
void TFormDrehen::Zusammensetzen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    auto quadrat = [this, hg](const QString &text, const TFarbe &fuell) {
        return [this, hg, text, fuell](const TStueck &s, bool loeschen) {
            if (loeschen)
                Z.Polygon(s.P, hg, hg, 3);
            else
                Viereck(s.P, FarbeAus(fuell), text);
        };
    };
    // The squares' edges were drawn in pieces by the parts they were made of; single pixels of
    // those lines lie just beside the squares' outlines. The squares are wiped with a wider pen
    // once, so nothing of them stays behind when they move.
    for (const std::vector<QPoint> &P : {std::vector<QPoint>{B2, GR, W, C2}, std::vector<QPoint>{GL, W, GO, A2O}})
        Z.Polygon(P, hg, hg, 5);
    Viereck({B2, GR, W, C2}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
    Viereck({GL, W, GO, A2O}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
    std::vector<TStueck> st(2);
    st[0].P = {B2, GR, W, C2};
    st[0].Zeichnen = quadrat(QStringLiteral("a²"), FarbeBlau);
    st[1].P = {GL, W, GO, A2O};
    st[1].Zeichnen = quadrat(QStringLiteral("b²"), FarbeGruen);
    TBewegungsOptionen o;
    o.Fest = [this] {
        Dreieck(false);
        Winkel();
        Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²"));
    };
    const int n = qMax(1, Runden(double(VersatzX - HoeheH) / qMax(1, Tempo())));
    AnimZusammensetzen(*this, st, {QPoint(VersatzX, 0), QPoint(VersatzX - HoeheH, AbschnittP)}, n, animiert, o);
    Bei(st[0].P[1], st[0].P[2], QStringLiteral("a"), Lage::ObenRechts, FarbeBeschriftung);
    Bei(st[1].P[2], st[1].P[3], QStringLiteral("b"), Lage::ObenLinks, FarbeBeschriftung);
}

void TFormDrehen::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau);
    const TColor beschr = FarbeBeschriftung;
    switch (n) {
    case 0:
        Z.Leeren(hg);
        Dreieck(true);
        Winkel();
        break;
    case 1:
        Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²"));
        Bei(A, E, c, Lage::Links, beschr);
        Bei(B, D, c, Lage::Rechts, beschr);
        Bei(E, D, c, Lage::Unten, beschr);
        break;
    case 2:
        KopieVerschieben(animiert);
        Bei(A, C, b, Lage::ObenLinks, beschr);
        Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²"));
        Bei(A, E, c, Lage::Links, beschr);
        Bei(A2, A2O, c, Lage::Links, beschr);
        Bei(B2, B2O, c, Lage::Rechts, beschr);
        Bei(A2, B2, c, Lage::Unten, beschr);
        Bei(A2O, B2O, c, Lage::Oben, beschr);
        break;
    case 3:
        Viereck({A2, B2, B2O, A2O}, hellblau);
        Umfaerben({A2, B2, C2}, FarbeHellblau, FarbeHellrot, animiert);
        Bei(A2, C2, b, Lage::Mitte, beschr);
        Bei(B2, C2, a, Lage::Mitte, beschr);
        break;
    case 4:
        Bei(A2, B2, c, Lage::Unten, hg);
        Bei(B2, C2, a, Lage::Mitte, hg);
        Bei(A2, C2, b, Lage::Mitte, hellblau);
        // The triangle on the lower side ends as B2, B2O, GR and leaves a hole in the square.
        // Its corners pass close to the rest of the square and to A: the pen of the erased
        // triangle must not eat into them.
        Drehung(B2, A2, C2, DreiViertel, {A2, C2, B2},
                [&] {
                    Z.Polygon({A2, C2, B2, B2O, A2O}, hellblau, clSchwarz, 3);
                    Dreieck(false);
                    Winkel();
                    Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²"));
                    Bei(A, C, b, Lage::ObenLinks, beschr);
                },
                animiert);
        Bei(A2, C2, b, Lage::UntenRechts, beschr);
        Bei(B2, C2, a, Lage::UntenLinks, beschr);
        Bei(B2, GR, a, Lage::UntenRechts, beschr);
        Bei(A, E, c, Lage::Links, beschr);
        break;
    case 5:
        Bei(A2, C2, b, Lage::UntenRechts, hg);
        Umfaerben({A2, A2O, GL}, FarbeHellblau, FarbeHellrot, animiert);
        Bei(A2, GL, a, Lage::UntenRechts, beschr);
        Bei(A2O, GL, b, Lage::UntenLinks, beschr);
        break;
    case 6:
        Bei(A2, A2O, c, Lage::Links, hg);
        Bei(A2, C2, b, Lage::Mitte, hg);
        Bei(A2, GL, a, Lage::UntenRechts, hg);
        // The triangle on the left side ends as A2O, B2O, GO above the square. The long cut
        // line A2-C2 and the triangle's edge A2-GL are not the same pixels: what is left of the
        // cut line below the triangle goes with it; the rest of the square and the first turned
        // triangle, which its corners pass, stay whole.
        Drehung(A2O, A2, GL, -DreiViertel, {A2O, GL, GL},
                [&] {
                    Z.Polygon({A2, A2O, GL}, hg, hg, 5);
                    Z.Polygon({A2O, GL, C2, B2, B2O}, hellblau, clSchwarz, 3);
                    Z.Polygon({B2, B2O, GR}, FarbeAus(FarbeHellrot), clSchwarz, 3);
                },
                animiert);
        Bei(A2O, GL, b, Lage::UntenLinks, beschr);
        Bei(A2O, GO, b, Lage::ObenLinks, beschr);
        break;
    case 7: {
        // The square on b: the rest of the light-blue square above the cut and two turned parts.
        TUmfaerbOptionen o;
        o.AbbruchTesten = true;
        o.Warten = Warten120;
        FlaechenUmfaerben(*this,
                          {{{GL, T, B2O, A2O}, FarbeHellblau, FarbeGruen, {}},
                           {{T, W, B2O}, FarbeHellrot, FarbeGruen, {}},
                           {{A2O, B2O, GO}, FarbeHellrot, FarbeGruen, {}}},
                          animiert, o);
        Viereck({GL, W, GO, A2O}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
        break;
    }
    case 8: {
        // The square on a: the rest of the first turned triangle and a part of the square.
        TUmfaerbOptionen o;
        o.AbbruchTesten = true;
        o.Warten = Warten120;
        FlaechenUmfaerben(*this,
                          {{{B2, GR, W, T}, FarbeHellrot, FarbeBlau, {}}, {{T, C2, B2}, FarbeHellblau, FarbeBlau, {}}},
                          animiert, o);
        Viereck({B2, GR, W, C2}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
        break;
    }
    case 9:
        Bei(B2, C2, a, Lage::UntenLinks, hg);
        Bei(B2, GR, a, Lage::UntenRechts, hg);
        Bei(A2O, GO, b, Lage::ObenLinks, hg);
        Bei(A2O, GL, b, Lage::UntenLinks, hg);
        Zusammensetzen(animiert);
        break;
    default:
        break;
    }
}
