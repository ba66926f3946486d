#include "proofs/area/UnitUmordnen1.h"

#include "platform/Canvas.h"
#include "player/Flaechen.h"
#include "player/Rechts.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// A black right-angle mark with pen 3 and radius 28.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = RadiusWinkelKlein;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.EigeneFlags = true;
    o.Rahmen.Sprache = false; // no flags, but the column moves up as usual
    return o;
}

// Labels on the right-hand side of their way, 4 pixels from vertical and 2 from horizontal sides.
const TSeitenStil Seitenstil{.Luecken = LueckenWeit};

std::vector<QPoint> Rechteckecken(QPoint A, QPoint B)
{
    return {A, QPoint(B.x(), A.y()), B, QPoint(A.x(), B.y())};
}

TColor Hintergrund()
{
    return FarbeAus(FarbeHintergrund);
}

const QString a2 = QStringLiteral("a²"), b2 = QStringLiteral("b²"), c2 = QStringLiteral("c²");
const QString BuchA = QStringLiteral("a"), BuchB = QStringLiteral("b"), BuchC = QStringLiteral("c");

} // namespace

TFormUmordnen1::TFormUmordnen1() : TBeweisFenster(14, optionen(), zeichenSatz()) {}

int TFormUmordnen1::EinheitFuer(int w, int h, int beschriftung)
{
    // The two large squares and the gap between them are 3·5 + 3·12 units wide.
    int d = w / 51;
    if (d % 2 != 0)
        --d;
    int e = Minimum(d, Runden(h * 0.9 / 2 / 17));
    // Half of a + b and of a - b must be whole, or the copies miss the grid by a pixel.
    if (e % 2 != 0)
        --e;
    // The triangle raised in step 3 reaches a + b + the gap above the figure's middle, with its
    // label "b" 2 pixels above it, and the lowered one 2a + the gap below it: both with 2 pixels
    // to spare.
    while (e > 2 && Oben(e, beschriftung) + 2 * 5 * e + AbstandFuer(e, beschriftung) + 2 > h)
        e -= 2;
    return qMax(2, e);
}

int TFormUmordnen1::AbstandFuer(int e, int beschriftung)
{
    return Maximum(5 * e / 4, beschriftung + 4);
}

int TFormUmordnen1::Oben(int e, int beschriftung)
{
    return 17 * e + AbstandFuer(e, beschriftung) + 2 + beschriftung + 2;
}

void TFormUmordnen1::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("09.09.2017"));
    const int W = Image1->width(), H = Image1->height();
    TCanvas &cv = Leinwand();
    cv.Font.Groesse = Seitenstil.Groesse > 0 ? Seitenstil.Groesse : SchriftNormal;
    cv.Font.Fett = Seitenstil.Fett;
    const int beschriftung = cv.TextHeight(BuchB);
    Skalieren(EinheitFuer(W, H, beschriftung));
    Abstand = AbstandFuer(Einheit, beschriftung);
    X0 = W / 2;
    // In the middle, or lower where the label above the raised triangle needs the room.
    Y0 = Minimum(Maximum(H / 2, Oben(Einheit, beschriftung)), H - 2 - (2 * SeiteA + Abstand));
    PunkteFestlegen();

    // The formula panel keeps its size and font; on a surface too small for its place it moves
    // up and left onto the surface. Where it would cover the figure the panel rule moves it.
    PanelSatz->SetzeCaption(QStringLiteral("a² + b² = c²"));
    QFont schrift = SchriftPunkte(28, true);
    schrift.setPixelSize(37);
    PanelSatz->setFont(schrift);
    PanelSatz->setGeometry(SatzLinks, SatzOben, SatzBreite, SatzHoehe);
    QRect satz = TafelImBild(PanelSatz);
    satz.moveTo(qMax(0, qMin(satz.x(), W - SatzBreite)), qMax(0, qMin(satz.y(), H - SatzHoehe)));
    TafelSetzen(PanelSatz, satz);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; }, true);
}

QString TFormUmordnen1::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Umordnen (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Rearranging Parts (1)");
}

void TFormUmordnen1::PunkteFestlegen()
{
    const int a = SeiteA, b = SeiteB;
    const int xs[4] = {X0 + a, X0 + 2 * a, X0 + a + b, X0 + 2 * a + b};
    const int ys[4] = {Y0 + a, Y0, Y0 + a - b, Y0 - b};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            P[i][j] = QPoint(xs[i], ys[j]);
            Q[i][j] = P[i][j] - QPoint(3 * a + b, 0);
        }
    const int o = X0 + (a - b) / 2;
    F0 = QPoint(o, Y0);
    F1 = QPoint(o + b, Y0);
    F2 = QPoint(o, Y0 + a);
    F3 = QPoint(o - a, Y0 + a);
    F4 = QPoint(o - a, Y0);
    F5 = QPoint(o, Y0 - b);
    F6 = QPoint(o + b, Y0 - b);
    G0 = F0;
    G1 = F1;
    G2 = F2;
    VorhangRechts[0] = QPoint(X0 + a, -a - b);
    VorhangRechts[1] = QPoint(X0 + 2 * a + b, 0);
    VorhangLinks[0] = QPoint(Q[0][0].x(), -a - b);
    VorhangLinks[1] = QPoint(Q[0][0].x() + a + b, 0);
}

QPoint TFormUmordnen1::Zusammenweg(double t) const
{
    const int weit = SeiteA + SeiteB / 2, hoch = SeiteB / 2;
    int u = Runden(t * weit);
    if (std::abs(u) > weit)
        u = weit;
    // The way bulges upwards on the left and settles on its end.
    const int v = Runden((t + std::sin(M_PI * t) / 2) * hoch);
    return QPoint(u, v);
}

int TFormUmordnen1::Schritte(int schritt, int tempo) const
{
    const double a = SeiteA, b = SeiteB;
    switch (schritt) {
    case 2: return TAnimator::SchritteStrecke((SeiteA + SeiteB) / 2 + SeiteA, tempo);
    case 3: return TAnimator::SchritteStrecke(std::hypot(a, a + b + Abstand), tempo);
    case 4: return TAnimator::SchritteStrecke(Y0 + SeiteA, tempo);
    case 5: return TAnimator::SchritteStrecke(a, tempo);
    case 8: return TAnimator::SchritteStrecke(std::hypot(a, b), tempo);
    case 10: return TAnimator::SchritteStrecke(std::hypot(a, b), tempo);
    case 12: return TAnimator::SchritteStrecke(Y0 + SeiteA + 1, tempo, 0.25);
    case 13: return TAnimator::SchritteStrecke(SeiteA + Abstand, tempo);
    case 14: return TAnimator::SchritteStrecke(std::hypot(SeiteA + SeiteB / 2, SeiteB / 2), tempo);
    default: return 1;
    }
}

// ---------------------------------------------------------------- drawing

void TFormUmordnen1::Beschriften(QPoint von, QPoint nach, const QString &text, bool sichtbar)
{
    SchreibeSeitlich(Leinwand(), von, nach, text, sichtbar, Seitenstil);
}

void TFormUmordnen1::DreieckBeschriften(QPoint P1, QPoint P2, QPoint P3, bool sichtbar)
{
    Beschriften(P1, P3, BuchB, sichtbar);
    Beschriften(P3, P2, BuchA, sichtbar);
    Beschriften(P2, P1, BuchC, sichtbar);
}

// The triangle with the leg b from P3 to P1, the leg a from P3 to P2 and its right-angle mark.
void TFormUmordnen1::Dreieck(QPoint P1, QPoint P2, QPoint P3, bool beschriftet)
{
    Z.Polygon({P1, P2, P3}, FarbeAus(FarbeDreieck), clSchwarz, 3);
    if (beschriftet)
        DreieckBeschriften(P1, P2, P3, true);
    Z.ZeichneRechterWinkel(P2, P3, P1, clSchwarz);
}

void TFormUmordnen1::Rechteck(QPoint A, QPoint B, const QString &text, TColor fuell, TColor stift)
{
    ZeichneFlaeche(Z, Rechteckecken(A, B), fuell, stift, text, FarbeText, 3, SchriftViereck);
}

void TFormUmordnen1::QuadrateLinks()
{
    Rechteck(Q[0][0], Q[1][1], a2, FarbeAus(FarbeBlau));
    Rechteck(Q[1][1], Q[3][3], b2, FarbeAus(FarbeGruen));
}

void TFormUmordnen1::QuadrateRechts()
{
    Rechteck(P[0][0], P[1][1], a2, FarbeAus(FarbeBlau));
    Rechteck(P[1][1], P[3][3], b2, FarbeAus(FarbeGruen));
}

void TFormUmordnen1::QuadratC()
{
    ZeichneFlaeche(Z, {P[1][0], P[3][1], P[2][3], P[0][2]}, FarbeAus(FarbeRot), clSchwarz, c2, FarbeText, 3,
                   SchriftViereck);
}

// The labels beside the left frame's outer sides.
void TFormUmordnen1::AussenBeschriftung()
{
    Beschriften(Q[3][3], Q[1][3], BuchB);
    Beschriften(Q[0][1], Q[0][0], BuchA);
}

// The triangles beside the frames with their labels: the covers pass over or near them.
void TFormUmordnen1::WartendeDreiecke()
{
    DreieckG(true);
    DreieckF(true);
}

namespace {

// A filled polygon with a centred label that moves; erased by its polygon in the background.
TStueck Flaeche(TZeichner &Z, const std::vector<QPoint> &P, TColor fuell, const QString &text, TColor stift = 0)
{
    TStueck s;
    s.P = P;
    s.Zeichnen = [&Z, fuell, text, stift](const TStueck &st, bool loeschen) {
        if (loeschen)
            Z.Polygon(st.P, Hintergrund(), Hintergrund(), 3);
        else
            ZeichneFlaeche(Z, st.P, fuell, stift, text, FarbeText, 3, SchriftViereck);
    };
    return s;
}

// A moving triangle P[0], P[1], P[2] with its right angle at P[2], marked; the mark is erased
// as it was drawn, so that no end of its arc stays behind.
TStueck DreieckStueck(TZeichner &Z, const std::vector<QPoint> &P)
{
    TStueck s;
    s.P = P;
    s.Zeichnen = [&Z](const TStueck &st, bool loeschen) {
        const TColor hg = Hintergrund();
        Z.Polygon(st.P, loeschen ? hg : FarbeAus(FarbeDreieck), loeschen ? hg : clSchwarz, 3);
        Z.ZeichneRechterWinkel(st.P[1], st.P[2], st.P[0], loeschen ? hg : clSchwarz);
    };
    return s;
}

} // namespace

// A light-red triangle moved over the cover: erased in the cover's colour, the light-blue
// polygon fest drawn before it, and the cover's edge along rand drawn again after it.
void TFormUmordnen1::DreieckVerschieben(std::vector<QPoint> &dreieck, QPoint weg, const std::vector<QPoint> &fest,
                                        const std::vector<QPoint> &rand, bool animiert)
{
    std::vector<TStueck> st{{dreieck, FarbeAus(FarbeHellrot), clSchwarz, 3}};
    TBewegungsOptionen o;
    o.Loeschfarbe = FarbeAus(FarbeHellgruen);
    o.Fest = [this, fest] { Z.Polygon(fest, FarbeAus(FarbeHellblau), clSchwarz, 3); };
    o.Danach = [this, rand] {
        TCanvas &k = Leinwand();
        k.Pen.Farbe = clSchwarz;
        k.Pen.Breite = 3;
        k.Polyline(rand);
        // The whole edge of the cover: the triangle's corners pass close to it.
        k.Brush.Stil = TPinselStil::Leer;
        k.Polygon(Rechteckecken(P[0][3], P[3][0]));
        k.Brush.Stil = TPinselStil::Solid;
    };
    o.Warten = Warten200;
    AnimZusammensetzen(*this, st, {weg}, Schritte(weg.y() < 0 ? 8 : 10, Tempo()), animiert, o);
    dreieck = st[0].P;
}

void TFormUmordnen1::SchrittZeichnen(int n, bool animiert)
{
    const int a = SeiteA, b = SeiteB;
    const TColor hellblau = FarbeAus(FarbeHellblau);
    TUmfaerbOptionen fade;
    fade.Warten = Warten120;
    switch (n) {
    case 0:
        PunkteFestlegen();
        Z.Leeren(Hintergrund());
        DreieckF(true);
        break;
    case 1:
        Rechteck(F0, F3, a2, FarbeAus(FarbeBlau));
        Rechteck(F1, F5, b2, FarbeAus(FarbeGruen));
        break;
    case 2: {
        // The triangle loses its outline and "c"; then two copies of the figure move apart.
        Z.Polygon({F1, F2, F0}, FarbeAus(FarbeDreieck), Hintergrund(), 3);
        Beschriften(F2, F1, BuchC, false);
        const int d = (a + b) / 2 + a;
        std::vector<TStueck> st;
        for (int k = 0; k < 2; ++k) {
            st.push_back(Flaeche(Z, {F0, F2, F3, F4}, FarbeAus(FarbeBlau), a2));
            st.push_back(Flaeche(Z, {F0, F1, F6, F5}, FarbeAus(FarbeGruen), b2));
            st.push_back(DreieckStueck(Z, {F1, F2, F0}));
        }
        TBewegungsOptionen o;
        o.Warten = Warten80;
        AnimZusammensetzen(*this, st, {{-d, 0}, {-d, 0}, {-d, 0}, {d, 0}, {d, 0}, {d, 0}}, Schritte(2, Tempo()),
                           animiert, o);
        F1 = st[2].P[0], F2 = st[2].P[1], F0 = st[2].P[2];
        G1 = st[5].P[0], G2 = st[5].P[1], G0 = st[5].P[2];
        AussenBeschriftung();
        Beschriften(Q[1][3], Q[1][1], BuchB);
        Beschriften(Q[1][1], Q[0][1], BuchA);
        break;
    }
    case 3: {
        std::vector<TStueck> st{DreieckStueck(Z, {G1, G2, G0}), DreieckStueck(Z, {F1, F2, F0})};
        TBewegungsOptionen o;
        // The squares beside the triangles' places again: an erased outline reaches into them.
        o.Fest = [this] {
            QuadrateRechts();
            QuadrateLinks();
        };
        o.Warten = Warten200;
        AnimZusammensetzen(*this, st, {{-a, -(b + a + Abstand)}, {0, a + Abstand}}, Schritte(3, Tempo()), animiert,
                           o);
        G1 = st[0].P[0], G2 = st[0].P[1], G0 = st[0].P[2];
        F1 = st[1].P[0], F2 = st[1].P[1], F0 = st[1].P[2];
        WartendeDreiecke();
        break;
    }
    case 4: {
        std::vector<TStueck> st{Flaeche(Z, Rechteckecken(VorhangRechts[0], VorhangRechts[1]), FarbeAus(FarbeHellgruen), {}),
                                Flaeche(Z, Rechteckecken(VorhangLinks[0], VorhangLinks[1]), FarbeAus(FarbeHellgruen), {})};
        TBewegungsOptionen o;
        o.Danach = [this] {
            WartendeDreiecke();
            AussenBeschriftung();
            QuadrateRechts();
            QuadrateLinks();
        };
        o.Warten = Warten120;
        AnimZusammensetzen(*this, st, {{0, Y0 + a}, {0, Y0 + a}}, Schritte(4, Tempo()), animiert, o);
        VorhangRechts[0] = st[0].P[0], VorhangRechts[1] = st[0].P[2];
        VorhangLinks[0] = st[1].P[0], VorhangLinks[1] = st[1].P[2];
        break;
    }
    case 5: {
        std::vector<TStueck> st{Flaeche(Z, Rechteckecken(P[1][1], P[3][3]), FarbeAus(FarbeGruen), b2)};
        TBewegungsOptionen o;
        o.Fest = [this] {
            Rechteck(VorhangRechts[0], VorhangRechts[1], {}, FarbeAus(FarbeHellgruen));
            Rechteck(P[0][1], P[1][0], a2, FarbeAus(FarbeBlau));
        };
        o.Warten = Warten200;
        AnimZusammensetzen(*this, st, {{-a, 0}}, Schritte(5, Tempo()), animiert, o);
        break;
    }
    case 6: {
        FlaechenUmfaerben(*this,
                          {{Rechteckecken(P[0][3], P[2][1]), FarbeGruen, FarbeHellblau, {}},
                           {Rechteckecken(P[0][1], P[1][0]), FarbeBlau, FarbeHellblau, {}}},
                          animiert, fade);
        // The two squares merge: their common side goes, the outline of the figure stays.
        Z.Linie(P[0][1], P[1][1], hellblau, 3);
        TCanvas &k = Leinwand();
        k.Pen.Farbe = clSchwarz;
        k.Pen.Breite = 3;
        k.Brush.Stil = TPinselStil::Leer;
        k.Polygon({P[0][3], P[2][3], P[2][1], P[1][1], P[1][0], P[0][0]});
        k.Brush.Stil = TPinselStil::Solid;
        break;
    }
    case 7:
        FlaecheUmfaerben(*this, {P[0][0], P[1][0], P[0][2]}, FarbeHellblau, FarbeHellrot, animiert, fade);
        break;
    case 8: {
        std::vector<QPoint> d{P[0][0], P[1][0], P[0][2]};
        DreieckVerschieben(d, {b, -a}, {P[2][1], P[1][1], P[1][0], P[0][2], P[0][3], P[2][3]},
                           {P[0][2], P[0][0], P[1][0]}, animiert);
        FlaecheUmfaerben(*this, {P[3][1], P[2][1], P[2][3]}, FarbeHellrot, FarbeHellblau, animiert, fade);
        break;
    }
    case 9:
        FlaecheUmfaerben(*this, {P[2][3], P[0][3], P[0][2]}, FarbeHellblau, FarbeHellrot, animiert, fade);
        break;
    case 10: {
        std::vector<QPoint> d{P[2][3], P[0][3], P[0][2]};
        DreieckVerschieben(d, {a, b}, {P[3][1], P[1][1], P[1][0], P[0][2], P[2][3]}, {P[0][2], P[0][3], P[2][3]},
                           animiert);
        FlaecheUmfaerben(*this, {P[1][0], P[1][1], P[3][1]}, FarbeHellrot, FarbeHellblau, animiert, fade);
        break;
    }
    case 11: {
        Rechteck(P[0][3], P[3][0], {}, FarbeAus(FarbeHellgruen));
        // The whole light-blue figure turns red evenly; the triangle last moved in has no
        // outline of its own, so the cut between it and the rest goes.
        const std::vector<QPoint> dreieck{P[3][1], P[1][1], P[1][0]};
        FlaechenUmfaerben(*this,
                          {{{P[3][1], P[1][1], P[1][0], P[0][2], P[2][3]}, FarbeHellblau, FarbeRot, {}},
                           {dreieck, FarbeHellblau, FarbeRot, [this, dreieck](TColor f) { Z.Polygon(dreieck, f, f, 3); }}},
                          animiert, fade);
        QuadratC();
        break;
    }
    case 12: {
        const int f = Y0 + a + 1;
        std::vector<TStueck> st{Flaeche(Z, Rechteckecken(VorhangRechts[0], VorhangRechts[1]), FarbeAus(FarbeHellgruen), {}, clGrau),
                                Flaeche(Z, Rechteckecken(VorhangLinks[0], VorhangLinks[1]), FarbeAus(FarbeHellgruen), {}, clGrau)};
        TBewegungsOptionen o;
        o.Glatt = false;
        o.Danach = [this] {
            WartendeDreiecke();
            AussenBeschriftung();
            QuadratC();
            QuadrateLinks();
        };
        o.Warten = Warten120;
        AnimZusammensetzen(*this, st, {{0, -f}, {0, -f}}, Schritte(12, Tempo()), animiert, o);
        VorhangRechts[0] = st[0].P[0], VorhangRechts[1] = st[0].P[2];
        VorhangLinks[0] = st[1].P[0], VorhangLinks[1] = st[1].P[2];
        // Their outlines reach a pixel into the picture: the covers leave background behind.
        for (const TStueck &s : st)
            s.Zeichnen(s, true);
        break;
    }
    case 13: {
        DreieckBeschriften(G1, G2, G0, false);
        DreieckBeschriften(F1, F2, F0, false);
        std::vector<TStueck> st{DreieckStueck(Z, {G1, G2, G0}), DreieckStueck(Z, {F1, F2, F0})};
        TBewegungsOptionen o;
        o.Fest = [this] {
            QuadratC();
            QuadrateLinks();
        };
        o.Warten = Warten200;
        AnimZusammensetzen(*this, st, {{0, a + Abstand}, {0, -(a + Abstand)}}, Schritte(13, Tempo()), animiert,
                           o);
        G1 = st[0].P[0], G2 = st[0].P[1], G0 = st[0].P[2];
        F1 = st[1].P[0], F2 = st[1].P[1], F0 = st[1].P[2];
        break;
    }
    case 14: {
        Beschriften(Q[0][1], Q[0][0], BuchA, false);
        Beschriften(Q[3][3], Q[1][3], BuchB, false);
        // The squares first, then both triangles over them.
        std::vector<TStueck> st{Flaeche(Z, Rechteckecken(Q[1][3], Q[3][1]), FarbeAus(FarbeGruen), b2),
                                Flaeche(Z, Rechteckecken(Q[1][0], Q[0][1]), FarbeAus(FarbeBlau), a2),
                                Flaeche(Z, {P[1][0], P[3][1], P[2][3], P[0][2]}, FarbeAus(FarbeRot), c2),
                                DreieckStueck(Z, {Q[3][1], Q[1][0], Q[1][1]}),
                                DreieckStueck(Z, {P[2][3], P[0][2], P[0][3]})};
        std::vector<std::vector<QPoint>> start;
        for (const TStueck &s : st)
            start.push_back(s.P);
        TBewegungsOptionen o;
        Anim.Bewegen(st, Schritte(14, Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &s, double t) {
            const QPoint w = Zusammenweg(t);
            const QPoint links(w.x(), -w.y()), rechts(-w.x(), w.y());
            for (size_t j = 0; j < s.size(); ++j) {
                const bool linkerRahmen = j == 0 || j == 1 || j == 3;
                for (size_t k = 0; k < s[j].P.size(); ++k)
                    s[j].P[k] = start[j][k] + (linkerRahmen ? links : rechts);
            }
        });
        break;
    }
    default:
        break;
    }
}
