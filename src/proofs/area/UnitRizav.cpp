#include "proofs/area/UnitRizav.h"

#include "platform/Canvas.h"
#include "player/Flaechen.h"
#include "player/Geschichte.h"
#include "player/TextTafel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold of at most two characters with gaps of one pixel; triangles with
// a pen of 3, labelled by their vertices; a black right-angle mark with pen 3 and radius 28.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeKurz;
    s.Luecke = LueckeEinfach;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = RadiusWinkelKlein;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.Rahmen.Image1Abzug = 16;
    return o;
}

constexpr double DreiViertel = 4.712389; // three quarters of a turn

// The first turn sweeps up to 2 c above Y0; its 3-pixel pen keeps this much of the canvas above it.
constexpr int RandOben = 2;

} // namespace

TFormRizav::TFormRizav() : TBeweisFenster(12, optionen(), zeichenSatz()) {}

int TFormRizav::EinheitFuer(int spalteLinks, int hoehe)
{
    // Three sides c = 39 units in each direction, with 16 pixels of margin.
    return qMax(1, Minimum((spalteLinks - 16) / 39, (hoehe - 16) / 39));
}

void TFormRizav::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    const int W = Image1->width(), hoehe = Image1->height();
    Skalieren(EinheitFuer(SpalteLinks, hoehe));
    const int c = SeiteC;
    X0 = (W - 3 * c) / 2 + c;
    // The copy's first turn sweeps a circle of radius c about its upper right corner, up to 2 c
    // above the hypotenuse: that top stays on the drawing surface.
    Y0 = Maximum((hoehe - 48 - 3 * c) / 2, RandOben) + 2 * c;
    PunkteFestlegen();

    const int erlaubt = SpalteLinks - X0 - c - 48;
    PanelSatzAnpassen(80, false, [erlaubt](int breite) { return breite > erlaubt; });
    // The formula centred between the figure's right edge and the right edge of the drawing
    // surface; the attribution centred over the drawing surface.
    TafelSetzen(PanelSatz, (W + BildRand + X0 + c - PanelSatz->width()) / 2, Y0 + c / 4);

    PanelRizav = new TTextTafel(this);
    RichEditRizav = PanelRizav->RichEdit;
    const int breite = Minimum(W, 800);
    TafelSetzen(PanelRizav, QRect((W - breite) / 2, 56, breite, 233));

    // Step 11 shows the formula at its end, step 12 keeps it and adds the attribution.
    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 11; }, true);
    PanelBeiSchritt(PanelRizav, [](int s) { return s == 12; });
}

QString TFormRizav::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Zerid Rizav")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Zerid Rizav");
}

void TFormRizav::TexteSchreiben()
{
    // Every line in the names' style: maroon, bold, SchriftGross.
    TGeschichtsText g(RichEditRizav);
    const bool d = Deutsch;
    g.Beginnen(8, 8, 8); // the first line of a paragraph at 16, the others at 8
    g.Name(QStringLiteral("    Zerid Rizav,"));
    g.Name(d ? QStringLiteral("der auch als Verid Zarvi schreibt, hat diesen Beweis gefunden.")
             : QStringLiteral("who also writes as Verid Zarvi, found this proof."));
    g.Name(d ? QStringLiteral("Im Jahr 2004 wurde der Beweis in die Sammlung")
             : QStringLiteral("In 2004 the proof was taken into the collection"));
    g.Name(TGeschichtsText::Adresse(QStringLiteral("                  \"www.beweissammlung.example/pythagoras\"")));
    g.Name(d ? QStringLiteral("aufgenommen; er ist also noch recht jung.")
             : QStringLiteral("of proofs on the web; so it is quite recent."));
    g.Beenden();
}

void TFormRizav::PunkteFestlegen()
{
    const int a = SeiteA, b = SeiteB, c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    const int o = Runden(double(c) * a / b);
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    C = QPoint(X0 + q, Y0 - h);
    D = QPoint(X0 + c, Y0 + c);
    E = QPoint(X0, Y0 + c);
    F = QPoint(X0 - h, Y0 - q);
    G = QPoint(X0 + q - h, Y0 - h - q);
    H = QPoint(X0 + c + h, Y0 - p);
    K = QPoint(X0 + q + h, Y0 - h - p);
    AO = QPoint(X0, Y0 - c);
    BO = QPoint(X0 + c, Y0 - c);
    N = QPoint(X0 + c - o, Y0 - c);
    R = QPoint(X0 + c, Y0 - c + o);
    U = QPoint(X0 + c - h, Y0 - c + p);
    V = QPoint(X0 + c + p, Y0 - c + h);
    PunktZ = QPoint(X0 + c - Runden(double(b - a) * a / c), Y0 - Runden(double(b - a) * b / c));
}

void TFormRizav::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe)
{
    Z.SchreibeBei(P, Q, text, farbe, lage);
}

void TFormRizav::Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text)
{
    Z.ZeichneViereck(P[0], P[1], P[2], P[3], 3, fuell, clSchwarz, text);
}

void TFormRizav::Winkel()
{
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz, 28);
}

void TFormRizav::FesteFigur()
{
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, {}, {}, {});
    Winkel();
    Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²"));
}

void TFormRizav::CQuadratText(bool sichtbar)
{
    TCanvas &c = Z.C;
    c.Brush.Stil = TPinselStil::Leer;
    c.Font.Groesse = 32;
    c.Font.Fett = true;
    c.Font.Farbe = sichtbar ? FarbeText : FarbeAus(FarbeHellblau);
    const QString t = QStringLiteral("c²");
    const QSize s = c.TextExtent(t);
    c.TextOut((A.x() + BO.x()) / 2 - s.width() / 2, (A.y() + BO.y()) / 2 - s.height() / 2, t);
    c.Brush.Stil = TPinselStil::Solid;
}

void TFormRizav::Umfaerben(const std::vector<QPoint> &P, const TFarbe &basis, const TFarbe &ziel, bool animiert)
{
    TUmfaerbOptionen o;
    o.AbbruchTesten = true;
    o.Warten = Warten120;
    FlaecheUmfaerben(*this, P, basis, ziel, animiert, o);
}

void TFormRizav::Drehung(int nr, const std::vector<QPoint> &dreieck, QPoint S, double alpha,
                         const std::function<void()> &fest, bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st{{dreieck, FarbeAus(FarbeHellrot), clSchwarz, 3, {}}};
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
    if (nr < 2) {
        // The cut edges of the triangle's starting place are drawn again.
        o.Danach = [this, dreieck] {
            Z.C.Pen.Stil = TStiftStil::Solid;
            Z.C.Pen.Farbe = clSchwarz;
            Z.C.Pen.Breite = 3;
            MoveToP(dreieck[0]);
            LineToP(dreieck[1]);
            LineToP(dreieck[2]);
        };
    }
    Anim.Drehen(st, S, alpha, animiert, o);
    DrehEnde[nr] = st[0].P;
}

// The copy slides up by c over the triangle; nothing is erased: each position covers the one
// before but for a strip inside the red square, which is drawn again on top.
void TFormRizav::KopieVerschieben(bool animiert)
{
    std::vector<TStueck> st{{{A, B, D, E}, FarbeAus(FarbeHellblau), clSchwarz, 3, {}}};
    st[0].Zeichnen = [this](const TStueck &s, bool loeschen) {
        if (!loeschen)
            Viereck(s.P, FarbeAus(FarbeHellblau), QStringLiteral("c²"));
    };
    TBewegungsOptionen o;
    o.Faktor = 1.0;
    o.Warten = Warten40;
    o.Danach = [this] { Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²")); };
    Anim.Verschieben(st, 0, -SeiteC, animiert, o);
}

// The square of side a slides along the line B, G onto the side BC.
void TFormRizav::QuadratAVerschieben(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    // The square's side through R was drawn before by the second turned triangle as well;
    // single pixels of that line lie just beside the side. The square is wiped with a wider pen
    // once, so nothing of it stays behind when it moves.
    Z.Polygon({BO, U, PunktZ, V}, hg, hg, 5);
    Viereck({BO, U, PunktZ, V}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
    std::vector<TStueck> st{{{BO, U, PunktZ, V}, FarbeAus(FarbeBlau), clSchwarz, 3, {}}};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        if (loeschen)
            Z.ZeichneViereck(s.P[0], s.P[1], s.P[2], s.P[3], 3, hg, hg, {});
        else
            Viereck(s.P, FarbeAus(FarbeBlau), QStringLiteral("a²"));
    };
    TBewegungsOptionen o;
    // It slides along the line B, G, beside the triangle and the square on b, which stay whole.
    o.Fest = [this, hg] {
        Z.Polygon({B, PunktZ, R}, hg, hg, 5); // what is left of the cut lines in the hole below Z
        FesteFigur();
        Viereck({A, C, G, F}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
    };
    o.Danach = [this] { Z.Linie(B, G, clSchwarz, 3); };
    Anim.Verschieben(st, B.x() - PunktZ.x(), B.y() - PunktZ.y(), animiert, o);
    QuadratAEnde = st[0].P;
    const QPoint k = st[0].P[0], c = st[0].P[1], h = st[0].P[3];
    Bei(k, c, QStringLiteral("a"), Lage::ObenLinks, FarbeBeschriftung);
    Bei(k, h, QStringLiteral("a"), Lage::ObenRechts, FarbeBeschriftung);
}

void TFormRizav::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    const TColor hg = FarbeAus(FarbeHintergrund), beschr = FarbeBeschriftung, hellblau = FarbeAus(FarbeHellblau);
    switch (n) {
    case 0:
        Z.Leeren(hg);
        Z.ZeichneDreieck(A, B, C, 3, beschr, FarbeAus(FarbeDreieck), clSchwarz, c, b, a);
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
        Bei(AO, BO, c, Lage::Oben, beschr);
        break;
    case 3:
        CQuadratText(false);
        Umfaerben({B, R, PunktZ}, FarbeHellblau, FarbeHellrot, animiert);
        break;
    case 4:
        Bei(AO, BO, c, Lage::Oben, hg);
        // The corners of the turning triangle pass close to the rest of the copy and to the
        // square on c: the pen of the erased triangle must not eat into them.
        Drehung(0, {B, PunktZ, R}, BO, DreiViertel,
                [&] {
                    Z.Polygon({A, B, PunktZ, R, BO, AO}, hellblau, clSchwarz, 3);
                    Viereck({A, B, D, E}, FarbeAus(FarbeRot), QStringLiteral("c²"));
                },
                animiert);
        Umfaerben({G, AO, N}, FarbeHellrot, FarbeHellblau, animiert);
        CQuadratText(true);
        break;
    case 5:
        CQuadratText(false);
        Umfaerben({BO, U, N}, FarbeHellblau, FarbeHellrot, animiert);
        Bei(BO, N, a, Lage::Oben, beschr);
        break;
    case 6:
        Drehung(1, {BO, U, N}, BO, -DreiViertel,
                [&] {
                    Z.Polygon({A, B, PunktZ, R, BO, U, N, AO}, hellblau, clSchwarz, 3);
                    Z.Polygon({AO, G, N}, hellblau, clSchwarz, 3);
                },
                animiert);
        Bei(BO, N, a, Lage::Oben, hg);
        Bei(BO, U, a, Lage::ObenLinks, beschr);
        Bei(BO, V, a, Lage::ObenRechts, beschr);
        Umfaerben({BO, R, V}, FarbeHellrot, FarbeHellblau, animiert);
        CQuadratText(true);
        break;
    case 7:
        CQuadratText(false);
        Umfaerben({A, B, C}, FarbeHellblau, FarbeHellrot, animiert);
        break;
    case 8:
        // The part over the triangle turns out about A; the yellow triangle shows again beneath.
        Drehung(2, {A, B, C}, A, -DreiViertel,
                [&] {
                    // The cut line B, Z was one line; what of it lies beside the triangle's edge
                    // goes with the hole below Z.
                    Z.Polygon({B, PunktZ, R}, hg, hg, 5);
                    Z.Polygon({A, C, PunktZ, R, BO, U, N, AO}, hellblau, clSchwarz, 3);
                    Z.Polygon({AO, G, N}, hellblau, clSchwarz, 3);
                    Z.Polygon({BO, R, V}, hellblau, clSchwarz, 3);
                    FesteFigur();
                },
                animiert);
        // The turn swept over the label of the square's left side.
        Bei(A, E, c, Lage::Links, beschr);
        Bei(A, F, b, Lage::UntenLinks, beschr);
        Bei(G, F, b, Lage::ObenLinks, beschr);
        Umfaerben({A, F, AO}, FarbeHellrot, FarbeHellblau, animiert);
        CQuadratText(true);
        break;
    case 9:
        Umfaerben({A, C, G, F}, FarbeHellblau, FarbeGruen, animiert);
        Viereck({A, C, G, F}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
        break;
    case 10:
        Umfaerben({BO, U, PunktZ, V}, FarbeHellblau, FarbeBlau, animiert);
        Viereck({BO, U, PunktZ, V}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
        break;
    case 11:
        Bei(BO, U, a, Lage::ObenLinks, hg);
        Bei(BO, V, a, Lage::ObenRechts, hg);
        QuadratAVerschieben(animiert);
        break;
    default:
        break;
    }
}
