#include "proofs/area/UnitDrehen3OhneRechn.h"

#include "platform/Canvas.h"
#include "player/Drehzentrum.h"
#include "player/DreiQuadrate.h"
#include "player/Flaechen.h"
#include "player/TextBlock.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold, at most 3 characters, three pixels left and right of the anchor
// (clear of the sides' pens of 3), one diagonally; the triangle with a pen of 3 and its labels
// right of P2P3, below P1P3 and upper left of P1P2; the squares' labels bold in 32.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeNormal;
    s.Luecke = LueckeSeitlich3;
    s.Beschriftung = TDreieckBeschriftung::FesteCodes;
    s.Code12 = Lage::ObenLinks;
    s.Code13 = Lage::Unten;
    s.Code23 = Lage::Rechts;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = RadiusWinkelKlein;
    s.WinkelFarbe = clSchwarz;
    // The bullet, placed where the middle dot of the same size would stand.
    s.WinkelZeichen = QString(QChar(0x2022));
    s.WinkelZeichenMass = QString(QChar(0xB7));
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    return o;
}

// Three quarters of a turn, counter-clockwise on the screen.
constexpr double DreiViertel = 3 * M_PI / 2;

const QString TextA = QStringLiteral("a"), TextB = QStringLiteral("b"), TextC = QStringLiteral("c"),
              TextBA = QStringLiteral("b-a");

} // namespace

TFormDrehen3OhneRechn::TFormDrehen3OhneRechn() : TBeweisFenster(8, optionen(), zeichenSatz()) {}

QString TFormDrehen3OhneRechn::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Drehen von Teilflächen (3) - ohne Rechnungen")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Rotating Parts (3) - Without any Calculations");
}

void TFormDrehen3OhneRechn::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    const int hoehe = Image1->height();
    // The figure with the circle the second turn sweeps and the moved copy is a + b + 2c wide
    // and b + 2c high.
    Skalieren(Minimum(int((SpalteLinks - 16) / double(VerhA + VerhB + 2 * VerhC)),
                      int((hoehe - 16) / double(VerhB + 2 * VerhC))));
    VersatzX = VersatzY = SeiteC;
    const int a = SeiteA, b = SeiteB, c = SeiteC;
    // The texts at the left need the width of their widest German line left of A.
    TCanvas &cv = Leinwand();
    cv.Font.Name = QStringLiteral("Comic Sans MS");
    cv.Font.Groesse = SchriftNormal;
    cv.Font.Fett = false;
    const int w = cv.TextWidth(QStringLiteral("Quadrate umwandeln: "));
    X0 = Maximum((SpalteLinks - 16 - (a + b + 2 * c)) / 2 + a + c, w);
    Y0 = (hoehe - 16 - (2 * c + b)) / 2 + c + b;
    PunkteFestlegen();

    // The formula panel keeps its caption and size; step 8 places it.
    PanelSatz->SetzeCaption(QStringLiteral("a² + b² = c²"));
    PanelSatz->setFont(SchriftPixel(SatzPixel, true));
    PanelSatz->resize(282, 71);
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 8; }, true);
}

void TFormDrehen3OhneRechn::PunkteFestlegen()
{
    const int a = SeiteA, b = SeiteB, x = X0, y = Y0;
    // The triangle with its legs along the axes, the right angle C at the bottom right, and the
    // square on c; the squares on the legs are this window's own, turned onto the triangle.
    const TDreiQuadrate f = TDreiQuadrate::AnKatheten(QPoint(x + b, y), *this, -1, -1);
    A = f.A;
    B = f.B;
    C = f.C;
    D = f.C1;
    E = f.C2;
    F = QPoint(x, y - a);
    G = QPoint(x + b - a, y - a);
    H = QPoint(x + b - a, y - b);
    K = QPoint(x, y - b);
    W = QPoint(x + b, y - b);
    R = QPoint(x + b, y - a - b);
    L = QPoint(x - a, y);
    A1 = A;
    B1 = B;
    C1 = C;
    D1 = D;
    E1 = E;
    U1 = F;
    U2 = A;
    V1 = H;
    V2 = D;
    Rechteck = {K, E, L, A};
}

int TFormDrehen3OhneRechn::BlockOben(int nr)
{
    const int y1 = 2 * Zeilenhoehe;
    const int y2 = y1 + 2 * Zeilenhoehe + 2 * Zeilenhoehe125;
    const int y3 = y2 + 2 * Zeilenhoehe;
    return nr == 1 ? y1 : nr == 2 ? y2 : y3;
}

QStringList TFormDrehen3OhneRechn::BlockZeilen(int nr)
{
    switch (nr) {
    case 1:
        return Deutsch ? QStringList{QStringLiteral("Diese Figur ist aus dem Quadrat"),
                                     QStringLiteral("über der Hypotenuse entstanden."),
                                     QStringLiteral("Ihre Fläche ist also c².")}
                       : QStringList{QStringLiteral("The origin of this figure was"),
                                     QStringLiteral("the square over the hypotenuse."),
                                     QStringLiteral("Therefore its area is c².")};
    case 2:
        return Deutsch ? QStringList{QStringLiteral("Wenn du diese Figur"), QStringLiteral("geschickt zerlegst:")}
                       : QStringList{QStringLiteral("If you split this"), QStringLiteral("figure cleverly:")};
    default:
        return Deutsch ? QStringList{QStringLiteral("kannst Du sie in zwei"), QStringLiteral("Quadrate umwandeln:")}
                       : QStringList{QStringLiteral("you can change it"), QStringLiteral("into two squares:")};
    }
}

TTextBlock TFormDrehen3OhneRechn::TextBlock(int nr)
{
    TTextBlock b(8, BlockOben(nr));
    for (const QString &zeile : BlockZeilen(nr))
        b.Zeile().Text(zeile);
    return b;
}

void TFormDrehen3OhneRechn::Block(int nr, bool sichtbar)
{
    TextBlock(nr).Schreiben(Leinwand(), sichtbar);
}

void TFormDrehen3OhneRechn::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool sichtbar, TColor farbe)
{
    Z.SchreibeBei(P, Q, text,
                  sichtbar ? (farbe >= 0 ? farbe : FarbeBeschriftung) : FarbeAus(FarbeHintergrund), lage);
}

void TFormDrehen3OhneRechn::QuadratText(QPoint P, QPoint Q, const QString &text, TColor farbe)
{
    TCanvas &c = Leinwand();
    c.Brush.Stil = TPinselStil::Leer;
    c.Font.Groesse = SchriftViereck;
    c.Font.Fett = true;
    c.Font.Farbe = farbe;
    const QSize s = c.TextExtent(text);
    c.TextOut((P.x() + Q.x()) / 2 - s.width() / 2, (P.y() + Q.y()) / 2 - s.height() / 2, text);
    c.Brush.Stil = TPinselStil::Solid;
    c.Font.Fett = false;
}

// The right-angle mark: an arc and the bullet (the drawing set's right angle).
void TFormDrehen3OhneRechn::Winkel(QPoint P1, QPoint S, QPoint P2)
{
    Z.ZeichneRechterWinkel(P1, S, P2, clSchwarz);
}

void TFormDrehen3OhneRechn::KopieQuadrat(const std::vector<QPoint> &P, bool loeschen)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    if (loeschen)
        Z.Polygon(P, hg, hg, 3);
    else
        ZeichneFlaeche(Z, P, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"), clSchwarz, 3, SchriftViereck);
}

// The triangle and a copy of its square slide to the lower right in both coordinates at once;
// the square on c stays, light red.
void TFormDrehen3OhneRechn::Verschiebung(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st(2);
    st[0].P = {A1, B1, C1};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        if (loeschen) {
            Z.Polygon(s.P, hg, hg, 3);
            return;
        }
        Z.Polygon(s.P, FarbeAus(FarbeDreieck), clSchwarz, 3);
        Z.Polygon({A, B, D, E}, FarbeAus(FarbeHellrot), clSchwarz, 3);
    };
    st[1] = {{A1, B1, D1, E1}, FarbeAus(FarbeRot), clSchwarz, 3, {}};
    const QPoint weg(VersatzX, VersatzY);
    AnimZusammensetzen(*this, st, {weg, weg}, TAnimator::SchritteStrecke(VersatzY, Tempo()), animiert);
    A1 = st[0].P[0];
    B1 = st[0].P[1];
    C1 = st[0].P[2];
    D1 = st[1].P[2];
    E1 = st[1].P[3];
}

// The triangle S, P1, P2 turns by three quarters about S out of the square; the polyline linie
// restores the edges its erase touched. The turned corners are stored back into P1 and P2.
void TFormDrehen3OhneRechn::Drehung(QPoint S, QPoint &P1, QPoint &P2, QPoint ziel1, QPoint ziel2,
                                    const std::vector<QPoint> &linie, bool kopieZeichnen, bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st(1);
    st[0].P = {S, P1, P2};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        Z.Polygon(s.P, loeschen ? hg : FarbeAus(FarbeHellrot), loeschen ? hg : clSchwarz, 3);
    };
    TBewegungsOptionen o;
    if (kopieZeichnen)
        o.Fest = [this] { KopieQuadrat({A1, B1, D1, E1}, false); };
    o.Danach = [this, &linie] {
        TCanvas &c = Leinwand();
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Farbe = clSchwarz;
        c.Pen.Breite = 3;
        c.MoveTo(linie[0]);
        for (size_t i = 1; i < linie.size(); ++i)
            c.LineTo(linie[i]);
    };
    DrehenAufZiel(Anim, st, S, DreiViertel, {{S, ziel1, ziel2}}, TAnimator::SchritteWinkel(DreiViertel, Tempo(), 80),
                  animiert, o, Warten40);
    P1 = st[0].P[1];
    P2 = st[0].P[2];
}

// The rectangle K, E, L, A turns a quarter counter-clockwise about F and then slides right by
// b - a beneath the rest: it ends as F, A, C, B.
void TFormDrehen3OhneRechn::RechteckDrehen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st(1);
    st[0].P = {K, E, L, A};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        Z.Polygon(s.P, loeschen ? hg : FarbeAus(FarbeHellrot), loeschen ? hg : clSchwarz, 3);
    };
    auto kante = [this] { Z.Linie(K, F, clSchwarz, 3); };
    // A quarter turn counter-clockwise takes (dx, dy) about F to (dy, -dx).
    std::vector<QPoint> gedreht;
    for (QPoint p : st[0].P)
        gedreht.push_back(F + QPoint(p.y() - F.y(), F.x() - p.x()));
    // The turned corners are rounded, so the rectangle's erase strays a pixel across its final
    // top edge into the inner square on its way: the inner square and its label are drawn again
    // in every sub-step, before the rectangle.
    auto innen = [this] {
        Z.Polygon({F, G, H, K}, FarbeAus(FarbeHellrot), clSchwarz, 3);
        Bei(G, H, TextBA, Lage::Rechts);
    };
    TBewegungsOptionen o;
    o.Fest = [this, innen] {
        Block(3);
        innen();
    };
    o.Danach = kante;
    DrehenAufZiel(Anim, st, F, M_PI / 2, {gedreht}, TAnimator::SchritteWinkel(M_PI / 2, Tempo(), 120), animiert, o,
                  Warten40);

    const int weg = SeiteB - SeiteA;
    const std::vector<QPoint> start = st[0].P;
    TBewegungsOptionen m;
    m.Fest = innen;
    m.Danach = kante;
    Anim.Bewegen(st, TAnimator::SchritteStrecke(weg, Tempo(), 1.0), animiert, m, Warten40,
                 [&](std::vector<TStueck> &s, double anteil) {
                     int v = Runden(anteil * weg);
                     if (v > weg)
                         v = weg;
                     for (size_t i = 0; i < start.size(); ++i)
                         s[0].P[i] = start[i] + QPoint(v, 0);
                 });
    Rechteck = st[0].P;

    TCanvas &c = Leinwand();
    c.Brush.Stil = TPinselStil::Leer;
    c.Font.Groesse = SchriftNormal;
    c.Font.Fett = true;
    c.Font.Farbe = clSchwarz;
    const QString ab = QStringLiteral("a") + QChar(0x2022) + QStringLiteral("b");
    const QSize s = c.TextExtent(ab);
    const QPoint M((Rechteck[0].x() + Rechteck[2].x()) / 2, (Rechteck[0].y() + Rechteck[2].y()) / 2);
    c.TextOut(M.x() - s.width() / 2, M.y() - s.height() / 2, ab);
    c.Brush.Stil = TPinselStil::Solid;
    c.Font.Fett = false;
}

// The squares on a and b move onto the legs while the copy of the square on c and of the
// triangle moves back to where it came from.
void TFormDrehen3OhneRechn::Zusammensetzen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    auto stueck = [this, hg](std::vector<QPoint> P, TColor fuell, const QString &text) {
        TStueck s;
        s.P = std::move(P);
        s.Zeichnen = [this, hg, fuell, text](const TStueck &t, bool loeschen) {
            if (loeschen)
                Z.Polygon(t.P, hg, hg, 3);
            else
                ZeichneFlaeche(Z, t.P, fuell, clSchwarz, text, clSchwarz, 3, SchriftViereck);
        };
        return s;
    };
    std::vector<TStueck> st{stueck({H, W, U1, D}, FarbeAus(FarbeBlau), QStringLiteral("a²")),
                            stueck({C, W, K, A}, FarbeAus(FarbeGruen), QStringLiteral("b²")),
                            stueck({A1, B1, D1, E1}, FarbeAus(FarbeRot), QStringLiteral("c²")),
                            stueck({A1, C1, B1}, FarbeAus(FarbeDreieck), {})};
    const QPoint zurueck(-VersatzX, -VersatzY);
    AnimZusammensetzen(*this, st, {QPoint(SeiteA, SeiteB), QPoint(0, SeiteB), zurueck, zurueck},
                       TAnimator::SchritteStrecke(VersatzY, Tempo()), animiert);
    Winkel(B, C, A);
}

void TFormDrehen3OhneRechn::SchrittZeichnen(int n, bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    switch (n) {
    case 0:
        PunkteFestlegen();
        Z.Leeren(hg);
        Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, TextC, TextB, TextA);
        Winkel(B, C, A);
        break;
    case 1:
        Z.ZeichneViereck(A, B, D, E, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Bei(B, D, TextC, Lage::ObenRechts);
        Bei(D, E, TextC, Lage::ObenLinks);
        Bei(E, A, TextC, Lage::UntenLinks);
        break;
    case 2:
        Verschiebung(animiert);
        Winkel(B1, C1, A1);
        Bei(B, C, TextA, Lage::Rechts, false);
        Bei(A, C, TextB, Lage::Unten, false);
        QuadratText(A, D, QStringLiteral("c²"), clSchwarz);
        QuadratText(A1, D1, QStringLiteral("c²"), clSchwarz);
        // The copy passed over this label on its way.
        Bei(B, D, TextC, Lage::ObenRechts);
        break;
    case 3:
        Bei(D, E, TextC, Lage::ObenLinks, false);
        Drehung(B, U1, U2, R, D, {A, F, B}, true, animiert);
        Bei(D, U1, TextA, Lage::Oben);
        Bei(U1, B, TextB, Lage::Rechts);
        Bei(B, F, TextB, Lage::Unten);
        Bei(F, A, TextA, Lage::Rechts);
        break;
    case 4:
        // The polyline begins at R: the erase near D touches the edge R-D of the first turned triangle.
        Drehung(E, V1, V2, L, A, {U1, D, H, E}, false, animiert);
        Bei(D, H, TextA, Lage::Links);
        Bei(H, E, TextB, Lage::Oben);
        Bei(E, V1, TextB, Lage::Links);
        Bei(V1, A, TextA, Lage::Unten);
        QuadratText(A1, D1, QStringLiteral("c²"), clSchwarz);
        Block(1);
        break;
    case 5:
        Z.Polygon({U1, D, H, E, V1, A, F, B}, FarbeAus(FarbeHellrot), clSchwarz, 3);
        Z.Linie(K, F, clSchwarz, 3);
        Z.Linie(H, G, clSchwarz, 3);
        Bei(H, E, TextB, Lage::Oben, false);
        Bei(B, F, TextB, Lage::Unten, false);
        Bei(E, K, TextA, Lage::Oben);
        Bei(K, H, TextBA, Lage::Oben);
        Bei(B, G, TextA, Lage::Unten);
        Bei(G, F, TextBA, Lage::Unten);
        // Beside the vertical cut, not across it: a line through "b-a" reads as "b+a".
        Bei(G, H, TextBA, Lage::Rechts);
        Block(2);
        break;
    case 6:
        Block(3);
        Bei(E, K, TextA, Lage::Oben, false);
        Bei(E, V1, TextB, Lage::Links, false);
        Bei(V1, A, TextA, Lage::Unten, false);
        RechteckDrehen(animiert);
        Bei(K, F, TextBA, Lage::Links);
        Bei(A, F, TextA, Lage::Links);
        Bei(A, C, TextB, Lage::Unten);
        break;
    case 7: {
        Bei(K, H, TextBA, Lage::Oben, false);
        Bei(U1, B, TextB, Lage::Rechts, false);
        TUmfaerbOptionen o;
        o.Warten = Warten120;
        o.AbbruchTesten = true;
        FlaecheUmfaerben(*this, {A, C, W, K}, FarbeHellrot, FarbeGruen, animiert, o);
        Bei(K, F, TextBA, Lage::Links, false);
        Bei(A, F, TextA, Lage::Links, false);
        Bei(A, K, TextB, Lage::Links);
        QuadratText(C, K, QStringLiteral("b²"), FarbeAus(FarbeDunkel));
        FlaecheUmfaerben(*this, {D, H, W, U1}, FarbeHellrot, FarbeBlau, animiert, o);
        QuadratText(W, D, QStringLiteral("a²"), FarbeAus(FarbeDunkel));
        break;
    }
    case 8: {
        Bei(D, U1, TextA, Lage::Oben, false);
        Bei(D, H, TextA, Lage::Links, false);
        Bei(A, C, TextB, Lage::Unten, false);
        Bei(A, K, TextB, Lage::Links, false);
        Zusammensetzen(animiert);
        Bei(A, C, TextB, Lage::Unten, true, clSchwarz);
        Bei(C, B, TextA, Lage::Rechts, true, clSchwarz);
        Bei(B, A, TextC, Lage::ObenLinks, true, clSchwarz);
        // The formula panel at the left, halfway between the top of the hypotenuse's label and
        // the bottom of the drawing.
        TCanvas &c = Leinwand();
        c.Font.Groesse = Z.Satz.BeiSchrift > 0 ? Z.Satz.BeiSchrift : SchriftNormal;
        c.Font.Fett = Z.Satz.BeiFett;
        const int h = c.TextHeight(TextC);
        const int t = (B.y() + A.y()) / 2 - 2 * (h / 2) - 1;
        TafelSetzen(PanelSatz, 40 - BildRand, (t + Image1->height() - PanelSatz->height()) / 2 - BildRand);
        break;
    }
    default:
        break;
    }
}
