#include "proofs/area/UnitPark.h"

#include "player/Geschichte.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold, at most 3 characters, three pixels left and right of the anchor
// (the "½c" beside the square on c stay clear of its pen of 3), one diagonally; triangles with
// pen 3; the squares' labels in 32 points bold; a black right-angle mark with pen 2 and radius 32.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.Luecke = LueckeSeitlich3;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDuenn;
    s.WinkelRadius = RadiusWinkel;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    return o;
}

// The waits of the colour changes of the pieces: (4 - tempo) * 30 ms.
constexpr TWarteFormel Warten4Minus30{120, 30};

const QString HalbC = QStringLiteral("½c");

} // namespace

TFormPark::TFormPark() : TBeweisFenster(16, optionen(), zeichenSatz()) {}

int TFormPark::EinheitFuer(int hoehe)
{
    // High: altitude + c + the part of the square on b above the triangle, 5·12/13 + 12·12/13 + 13
    // units, with 64 pixels to spare.
    return qMax(1, Abschneiden((hoehe - 64) / (5.0 * 12 / 13 + 12.0 * 12 / 13 + 13)));
}

void TFormPark::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    const int W = Image1->width(), Hh = Image1->height();
    Skalieren(EinheitFuer(Hh));
    const double a = SeiteA, b = SeiteB, c = SeiteC;
    const double d = std::sqrt((c / 2) * (c / 2) + a * a / 2 + a * 0.5 * (b - a)) - a; // (b - a) / 2
    VersatzS = Runden(a * d / c);
    LochW0 = Runden(a / 2 * (b + a) / c);
    LochW1 = Runden(a / 2 * (b - a) / c);
    X0 = (W - (2 * HoeheH + SeiteC)) / 4 + HoeheH;
    Y0 = (Hh - (SeiteC + HoeheH + AbschnittQ) - 48) / 2 + AbschnittQ + HoeheH;
    PunkteFestlegen();

    // The formula panel centred between B and the right edge of the drawing surface, level with
    // the top of the square on b.
    PanelSatzAnpassen(80, false, [this, W](int breite) { return breite > Minimum(SpalteLinks - B.x() - 64, W / 3); });
    TafelSetzen(PanelSatz, (W + B.x() - PanelSatz->width()) / 2, Y0 - AbschnittQ - BildRand);

    // The attribution right of the square on c, below the hypotenuse: centred between the square
    // and the right edge of the drawing surface.
    PanelPark = new TTextTafel(this);
    RichEditPark = PanelPark->RichEdit;
    const int breite = Minimum(W - (X0 + SeiteC) - 8, 800);
    TafelSetzen(PanelPark, QRect((W + X0 + SeiteC - breite) / 2, Y0 + 8, breite, 265));

    // Step 15 shows the formula, step 16 the attribution as well; both also after a replay.
    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 15; }, true);
    PanelBeiSchritt(PanelPark, [](int s) { return s == 16; }, true);
}

QString TFormPark::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Vev-Ader Zade")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Vev-Ader Zade");
}

void TFormPark::TexteSchreiben()
{
    SchreibePark();
}

void TFormPark::SchreibePark()
{
    TGeschichtsText r(RichEditPark);
    const bool d = Deutsch;
    r.Beginnen(8, 0, 8);
    r.Text(d ? QStringLiteral("Dieser Beweis erschien zu Beginn des 20. Jahrhunderts in einer Zeitschrift für "
                              "Mathematiklehrer.")
             : QStringLiteral("This proof appeared early in the 20th century in a journal for teachers of "
                              "mathematics."));
    r.Text(d ? QStringLiteral(" Autor ist ") : QStringLiteral(" Author is "));
    r.Name(QStringLiteral("    Vev-Ader Zade"));
    // The sentence on the author in the names' colour, at the size of the running text.
    r.Name(d ? QStringLiteral("Er zerlegte beide Quadrate nur in Dreiecke.")
             : QStringLiteral("He cut both squares into triangles only."),
           SchriftNormal, false);
    r.Beenden();
}

void TFormPark::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, s = VersatzS;
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    C = QPoint(X0 + q, Y0 - h);
    D = QPoint(X0 + c, Y0 + c);
    E = QPoint(X0, Y0 + c);
    F = QPoint(X0 - h, Y0 - q);
    G = QPoint(X0 + q - h, Y0 - h - q);
    H = QPoint(X0 + c + h, Y0 - p);
    K = QPoint(X0 + q + h, Y0 - h - p);
    M = QPoint((A.x() + G.x()) / 2, (A.y() + G.y()) / 2);
    SL = QPoint(X0 - h + s, M.y());
    SR = QPoint(X0 + q - s, M.y());
    SO = QPoint(M.x(), G.y() + s);
    SU = QPoint(M.x(), Y0 - s);
    MO = QPoint(X0 + c / 2, Y0);
    MU = QPoint(X0 + c / 2, Y0 + c);
    ML = QPoint(X0, Y0 + c / 2);
    MR = QPoint(X0 + c, Y0 + c / 2);
    KO = QPoint(MO.x() + LochW1, ML.y() - LochW0);
    KL = QPoint(MO.x() - LochW0, ML.y() - LochW1);
    KU = QPoint(MO.x() - LochW1, ML.y() + LochW0);
    KR = QPoint(MO.x() + LochW0, ML.y() + LochW1);

    const std::array<std::vector<QPoint>, 8> tb = {{{M, SR, G}, {M, SO, F}, {M, SL, A}, {M, SU, C},
                                                    {M, C, SR}, {M, G, SO}, {M, F, SL}, {M, A, SU}}};
    const std::array<std::vector<QPoint>, 8> tc = {{{E, MU, KL}, {D, MR, KU}, {B, MO, KR}, {A, ML, KO},
                                                    {A, MO, KO}, {E, ML, KL}, {D, MU, KU}, {B, MR, KR}}};
    for (int k = 0; k < 8; ++k) {
        TB[size_t(k)].Ecken = tb[size_t(k)];
        TC[size_t(k)].Ecken = tc[size_t(k)];
    }
    Schnitte.Linien = {{A, G}, {C, F}, {M, SL}, {M, SO}, {M, SR}, {M, SU},
                       {ML, KO, A}, {MU, KL, E}, {MR, KU, D}, {MO, KR, B}};
    Schnitte.Farbe = clSchwarz;
    Schnitte.Breite = 3;
}

void TFormPark::Dreieck(bool beschriftet)
{
    if (beschriftet)
        Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                         QStringLiteral("b"), QStringLiteral("a"));
    else
        Z.Polygon({A, B, C}, FarbeAus(FarbeDreieck), clSchwarz, 3);
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormPark::Teildreieck(const TTeildreieck &t)
{
    Z.Polygon(t.Ecken, t.Fuell, clSchwarz, 3);
}

void TFormPark::HalbeC(QPoint P, QPoint Q, TLage lage)
{
    Z.SchreibeBei(P, Q, HalbC, clSchwarz, lage);
}

void TFormPark::ZeichneSchnitteMitLabels()
{
    ZeichneSchnitte(Z, Schnitte);
    HalbeC(A, ML, Lage::Links);
    HalbeC(E, ML, Lage::Links);
    HalbeC(E, MU, Lage::Unten);
    HalbeC(D, MU, Lage::Unten);
    HalbeC(D, MR, Lage::Rechts);
    HalbeC(B, MR, Lage::Rechts);
}

void TFormPark::ZeichneStandbildTeile()
{
    Dreieck(false);
    Z.Polygon({KO, KL, KU, KR}, FarbeAus(FarbeHellgruen), clSchwarz, 3);
    for (int k : {0, 4, 1, 5, 2, 6, 3, 7}) {
        Teildreieck(TB[size_t(k)]);
        Teildreieck(TC[size_t(k)]);
    }
}

void TFormPark::ZeichneStandbildQuadrat()
{
    Dreieck(false);
    for (int k : {0, 4, 1, 5, 2, 6, 3, 7}) {
        Teildreieck(TB[size_t(k)]);
        Teildreieck(TC[size_t(k)]);
    }
    Z.Polygon({KO, KL, KU, KR}, FarbeAus(FarbeRot), clSchwarz, 3);
    Z.Polygon({B, H, K, C}, FarbeAus(FarbeBlau), clSchwarz, 3);
}

void TFormPark::ZeichneSchlussbild()
{
    Dreieck(true);
    for (int k = 0; k < 8; ++k) {
        TB[size_t(k)].Fuell = FarbeAus(k < 4 ? FarbeGruen : FarbeHellblau);
        Teildreieck(TB[size_t(k)]);
    }
    for (int k = 0; k < 8; ++k) {
        TC[size_t(k)].Fuell = FarbeAus(k < 4 ? FarbeRot : FarbeHellblau);
        Teildreieck(TC[size_t(k)]);
    }
    Z.Polygon({KO, KL, KU, KR}, FarbeAus(FarbeBlau), clSchwarz, 3);
    Z.Polygon({B, H, K, C}, FarbeAus(FarbeBlau), clSchwarz, 3);
}

// Pieces von..von+3 of the square on b from green and of the square on c from red to the
// target colour; each level is stored as the pieces' fill.
void TFormPark::TeileUmfaerben(int von, const TFarbe &ziel, bool animiert)
{
    std::vector<TUmfaerbung> teile;
    for (auto *reihe : {&TB, &TC}) {
        const TFarbe &start = reihe == &TB ? FarbeGruen : FarbeRot;
        for (int k = von; k < von + 4; ++k) {
            TTeildreieck *t = &(*reihe)[size_t(k)];
            teile.push_back({t->Ecken, start, ziel, [this, t](TColor fuell) {
                                 t->Fuell = fuell;
                                 Teildreieck(*t);
                             }});
        }
    }
    TUmfaerbOptionen o;
    o.Warten = Warten4Minus30;
    FlaechenUmfaerben(*this, teile, animiert, o);
}

void TFormPark::SchrittZeichnen(int n, bool animiert)
{
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck(true);
        break;
    case 1:
    case 15:
        Z.ZeichneViereck(A, B, D, E, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, F, G, C, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, H, K, C, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 2:
        Z.Polygon({A, F, G, C}, FarbeAus(FarbeGruen), clSchwarz, 3);
        Z.Polygon({A, B, D, E}, FarbeAus(FarbeRot), clSchwarz, 3);
        ZeichneSchnitteMitLabels();
        break;
    case 3: {
        // Ends early when the run is stopped; without animation it draws its end colour, also in
        // the replay after a step back.
        TUmfaerbOptionen o;
        o.Warten = Warten120;
        o.AbbruchTesten = true;
        FlaechenUmfaerben(*this,
                          {{{B, H, K, C}, FarbeBlau, FarbeHellgruen, {}},
                           {{KO, KL, KU, KR}, FarbeRot, FarbeHellgruen, {}}},
                          animiert, o);
        break;
    }
    case 4:
        TeileUmfaerben(0, FarbeHellblau, animiert);
        break;
    case 5:
        TeileUmfaerben(4, FarbeHellrot, animiert);
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: {
        const size_t k = size_t(n - 6);
        TB[k].Fuell = FarbeAus(FarbeGruen);
        TC[k].Fuell = FarbeAus(FarbeRot);
        TBegegnungOptionen o;
        o.Szene = [this] { ZeichneStandbildTeile(); };
        o.Farbe = FarbeAus(FarbeHellrot);
        AnimBegegnung(*this, TC[k].Ecken, TB[k].Ecken, animiert, o);
        break;
    }
    case 14: {
        TBegegnungOptionen o;
        o.Szene = [this] { ZeichneStandbildQuadrat(); };
        o.Farbe = FarbeAus(FarbeHellgruen);
        o.Loeschen = true;
        AnimBegegnung(*this, {KU, KR, KO, KL}, {B, H, K, C}, animiert, o);
        HalbeC(B, MR, Lage::Rechts);
        break;
    }
    case 16:
        ZeichneSchlussbild();
        break;
    default:
        break;
    }
}
