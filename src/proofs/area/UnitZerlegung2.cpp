#include "proofs/area/UnitZerlegung2.h"

#include "platform/Canvas.h"
#include "player/Flaechen.h"
#include "player/DreiQuadrate.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold of at most two characters, three pixels left and right of the
// anchor (clear of the squares' pens of 3), one diagonally; triangle labels placed by the
// vertices with pen 3; squares labelled in 32 points bold; a black right-angle mark with pen 2
// and radius 24.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeKurz;
    s.Luecke = LueckeSeitlich3;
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
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    o.Rahmen.Sprache = false;
    o.Rahmen.Hochschieben = false;
    return o;
}

// The separation in units of e: 16.25 (c moves left) + 13 (c) + 13 (b moves right) wide, and
// c + h + d5 + q = 13 + 65/12 + 144/13 + 60/13 high.
constexpr double BreiteInE = 16.25 + 13 + 13;
const double HoeheInE = 13 + 65.0 / 12 + 144.0 / 13 + 60.0 / 13;

// Waits of the meetings: per sub-step and once after the move.
constexpr TWarteFormel Warten600{600, 150};
constexpr TWarteFormel Warten450{450, 150};

} // namespace

TFormZerlegung2::TFormZerlegung2() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

int TFormZerlegung2::EinheitFuer(int spalteLinks, int hoehe, int beschriftung)
{
    // The figure is centred in the width up to the control column; 32 pixels to spare keep its
    // right edge on the drawing surface, which ends 8 pixels short of that column. In the height
    // the label below the square on c counts with the figure.
    return qMax(1, Minimum(Abschneiden((spalteLinks - 32) / BreiteInE),
                           Abschneiden((hoehe - 16 - 8 - beschriftung) / HoeheInE)));
}

void TFormZerlegung2::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("10.09.2017"));
    const int H = Image1->height();
    // The height of the side labels ("c" below the square on c is the lowest thing drawn) and a
    // pixel beneath it.
    TCanvas &cv = Leinwand();
    cv.Font.Groesse = Z.Satz.BeiSchrift > 0 ? Z.Satz.BeiSchrift : SchriftNormal;
    cv.Font.Fett = Z.Satz.BeiFett;
    const int unten = cv.TextHeight(QStringLiteral("c")) + 1;
    const int e = EinheitFuer(SpalteLinks, H, unten);
    Skalieren(e);
    D13 = Runden(13.0 * e);
    D5 = Runden(65.0 / 12 * e);
    D8 = Runden(109.0 / 13 * e);
    D3 = Runden(545.0 / 156 * e);
    D16 = Runden(16.25 * e);
    X0 = (SpalteLinks - (D16 + SeiteC + D13)) / 2 + D16;
    const int hoehe = SeiteC + HoeheH + D5 + AbschnittQ;
    Y0 = (H - 8 - hoehe) / 2 + D5 + AbschnittQ + HoeheH;
    // Where the label below the square on c would come closer than 4 pixels to the bottom edge,
    // the figure and that label are centred together.
    if (Y0 + SeiteC + unten + 4 > H)
        Y0 = (H - 8 - unten - hoehe) / 2 + D5 + AbschnittQ + HoeheH;
    PunkteFestlegen();

    // The formula panel at the upper left, shown with the last step.
    PanelSatzAnpassen(40, false, [](int breite) { return breite > 2 * ((SpalteLinks - 16) / 5); });
    TafelSetzen(PanelSatz, 16 - BildRand, 48 - BildRand);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; }, true);
}

QString TFormZerlegung2::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Zerlegungsgleichheit (2)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: Partitioning (2)");
}

void TFormZerlegung2::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, q = AbschnittQ;
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();

    // The three squares apart: the one on c to the left, the ones on b and a up and to the right.
    const TDreiQuadrate fc = f.Verschoben(QPoint(-D16, 0)), fb = f.Verschoben(QPoint(D13, -D5));
    const TDreiQuadrate fa = f.Verschoben(QPoint(D8, -D3));
    Ac = fc.A;
    Bc = fc.B;
    C1c = fc.C1;
    C2c = fc.C2;
    Kc = Ac + QPoint(h, q);
    Lc = C2c + QPoint(q, -h);
    Ab = fb.A;
    B1b = fb.B1;
    B2b = fb.B2;
    Cb = fb.C;
    Ba = fa.B;
    A1a = fa.A1;
    Ca = fa.C;
    V1 = Ba - QPoint(0, Runden(double(SeiteA) * SeiteC / SeiteB));
    V2 = Ba - QPoint(0, c);
}

TFormZerlegung2::TBegegnung TFormZerlegung2::Begegnung(int schritt) const
{
    switch (schritt) {
    case 6: // the pentagons; Ac and B1b correspond
        return {{C1c, Bc, Ac, Kc, Lc}, {Ba, V2, B1b, Ab, Ca}, HalberWeg(Ac, B1b), {}};
    case 7: // the triangles at C2c and B1b, meeting h below the midpoint
        return {{C2c, C1c, Lc}, {B1b, V2, B2b}, HalberWeg(C2c, B1b), QPoint(0, HoeheH)};
    case 8: // the triangles on Ac C2c and on V2 Ba
        return {{C2c, Kc, Ac}, {Ba, V2, A1a}, HalberWeg(Ac, V2), {}};
    default:
        return {};
    }
}

void TFormZerlegung2::Dreieck()
{
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                     QStringLiteral("b"), QStringLiteral("a"));
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormZerlegung2::Flaeche(const std::vector<QPoint> &P, const TFarbe &fuell)
{
    Z.Polygon(P, FarbeAus(fuell), clSchwarz, 3);
}

void TFormZerlegung2::SeitenBeschriften(bool sichtbar)
{
    auto bei = [&](QPoint P, QPoint Q, const char *t, TLage lage) {
        SchreibeBei(Z, P, Q, QString::fromLatin1(t), FarbeBeschriftung, lage, sichtbar);
    };
    bei(C2, C1, "c", Lage::Unten);
    bei(B, C1, "c", Lage::Rechts);
    bei(A, C2, "c", Lage::Links);
    bei(A, B1, "b", Lage::UntenLinks);
    bei(B2, B1, "b", Lage::ObenLinks);
    bei(C, B2, "b", Lage::ObenRechts);
    bei(B, A1, "a", Lage::UntenRechts);
    bei(A2, A1, "a", Lage::ObenRechts);
    bei(C, A2, "a", Lage::ObenLinks);
}

// The squares on c, b and a moved apart (or back), each with its label in SchriftGross: the
// three squares of the moves.
void TFormZerlegung2::Bewegen(bool zurueck, bool animiert)
{
    const QPoint vc(-D16, 0), vb(D13, -D5), va(D8, -D3);
    const QPoint sc = zurueck ? vc : QPoint(), sb = zurueck ? vb : QPoint(), sa = zurueck ? va : QPoint();
    auto quadrat = [this](const QString &text) {
        return [this, text](const TStueck &s, bool loeschen) {
            // Erased with a wider pen: the edges of the pieces drawn on the moved squares do not
            // lie exactly on the squares' own outlines on a fine screen.
            if (loeschen)
                Z.Polygon(s.P, FarbeAus(FarbeHintergrund), FarbeAus(FarbeHintergrund), 5);
            else
                ZeichneFlaeche(Z, s.P, s.Fuell, clSchwarz, text, FarbeText, 3, SchriftGross);
        };
    };
    std::vector<TStueck> st = {
        {{A + sb, B1 + sb, B2 + sb, C + sb}, FarbeAus(FarbeGruen), clSchwarz, 3, quadrat(QStringLiteral("b²"))},
        {{B + sa, A1 + sa, A2 + sa, C + sa}, FarbeAus(FarbeBlau), clSchwarz, 3, quadrat(QStringLiteral("a²"))},
        {{A + sc, B + sc, C1 + sc, C2 + sc}, FarbeAus(FarbeRot), clSchwarz, 3, quadrat(QStringLiteral("c²"))},
    };
    const int n = TAnimator::SchritteStrecke(std::sqrt(double(D13) * D13 + double(D5) * D5), Tempo());
    TBewegungsOptionen o;
    o.Warten = Warten120;
    o.Fest = [this] { Dreieck(); };
    const int r = zurueck ? -1 : 1;
    AnimZusammensetzen(*this, st, {r * vb, r * va, r * vc}, n, animiert, o);
}

// What stays while two pieces meet: the triangle and the places around the meeting.
void TFormZerlegung2::FesteTeile(int schritt)
{
    Dreieck();
    const std::vector<QPoint> fuenfeck{C1c, Bc, Ac, Kc, Lc};
    switch (schritt) {
    case 6:
        Flaeche(fuenfeck, FarbeRot);
        Flaeche({C2c, C1c, Lc}, FarbeHellblau);
        Flaeche({Ab, V1, V2, B1b}, FarbeGruen);
        Flaeche({Ca, Ba, V1}, FarbeBlau);
        break;
    case 7:
        Flaeche(fuenfeck, FarbeRot);
        Flaeche({B1b, Ab, V1, V2}, FarbeGruen);
        Flaeche({B1b, V2, B2b}, FarbeGruen);
        Flaeche({C2c, C1c, Lc}, FarbeRot);
        Flaeche({C2c, Kc, Ac}, FarbeHellrot);
        break;
    case 8:
        Flaeche(fuenfeck, FarbeRot);
        Flaeche({Ab, V1, V2, B1b}, FarbeGruen);
        Flaeche({Ba, V1, Cb, A1a}, FarbeBlau);
        Flaeche({Cb, V2, V1}, FarbeGruen);
        Flaeche({Ba, Ca, V1}, FarbeBlau);
        Flaeche({C1c, C2c, Lc}, FarbeRot);
        Flaeche({C2c, Kc, Ac}, FarbeRot);
        break;
    default:
        break;
    }
}

// A part of the square on c and its partner in the leg squares move towards each other until
// they lie on top of each other; then both vanish from the meeting place.
void TFormZerlegung2::Treffen(int schritt, bool animiert)
{
    const TBegegnung b = Begegnung(schritt);
    TBegegnungOptionen o;
    o.Szene = [this, schritt] { FesteTeile(schritt); };
    o.Farbe = FarbeAus(schritt == 6 ? FarbeHellgruen : schritt == 7 ? FarbeHellblau : FarbeHellrot);
    o.Loeschen = true;
    o.Warten = schritt == 6 ? Warten40 : Warten120;
    o.Pause = schritt == 8 ? Warten450 : Warten600;
    o.Weg = b.Weg;
    o.Zusatz1 = b.Zusatz;
    o.Zusatz2 = b.Zusatz;
    AnimBegegnung(*this, b.Teil, b.Partner, animiert, o);
}

void TFormZerlegung2::SchrittZeichnen(int n, bool animiert)
{
    TUmfaerbOptionen fade;
    fade.Warten = Warten120;
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck();
        break;
    case 1:
        Z.ZeichneViereck(A, B, C1, C2, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        SeitenBeschriften(true);
        break;
    case 2:
        SeitenBeschriften(false);
        Bewegen(false, animiert);
        break;
    case 3:
        Flaeche({C2c, C1c, Bc, Ac}, FarbeRot);
        Flaeche({Ab, Cb, B2b, B1b}, FarbeGruen);
        Flaeche({Ba, A1a, Cb, Ca}, FarbeBlau);
        Anim.Innehalten(TWarteFormel{200, 0}, animiert);
        FlaechenUmfaerben(*this,
                          {{{Ba, A1a, Cb, V1}, FarbeBlau, FarbeHellrot, {}},
                           {{V1, Cb, V2}, FarbeGruen, FarbeHellrot, {}},
                           {{C2c, Kc, Ac}, FarbeRot, FarbeHellrot, {}}},
                          animiert, fade);
        Flaeche({Ba, A1a, V2}, FarbeHellrot);
        break;
    case 4:
        FlaechenUmfaerben(*this,
                          {{{B1b, V2, B2b}, FarbeGruen, FarbeHellblau, {}}, {{C2c, C1c, Lc}, FarbeRot, FarbeHellblau, {}}},
                          animiert, fade);
        break;
    case 5:
        FlaechenUmfaerben(*this,
                          {{{C1c, Bc, Ac, Kc, Lc}, FarbeRot, FarbeHellgruen, {}},
                           {{V1, Ca, Ba}, FarbeBlau, FarbeHellgruen, {}},
                           {{Ab, V1, V2, B1b}, FarbeGruen, FarbeHellgruen, {}}},
                          animiert, fade);
        Flaeche({Ba, V2, B1b, Ab, Ca}, FarbeHellgruen);
        break;
    case 6:
    case 7:
    case 8:
        Treffen(n, animiert);
        break;
    case 9:
        Z.ZeichneViereck(C2c, C1c, Bc, Ac, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(B1b, Ab, Cb, B2b, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(Ba, A1a, Cb, Ca, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 10:
        Bewegen(true, animiert);
        break;
    default:
        break;
    }
}
