#include "proofs/area/UnitErgaenzung2.h"

#include "platform/Canvas.h"
#include "player/ZeichenSaetze.h"
#include "player/DreiQuadrate.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold, at most three characters, three pixels left and right of the
// anchor (clear of the pens of 3 beside them); the triangle's labels on fixed sides (AB upper
// right, AC below, BC left) with pen 3; the right-angle mark with pen 2 and radius 24; the
// squares' labels in 32 points bold.
constexpr int Radius24 = 24;

TZeichenSatz zeichenSatz()
{
    TZeichenSatz s;
    s.BeiLaenge = LaengeNormal;
    s.Luecke = LueckeSeitlich3;
    s.Beschriftung = TDreieckBeschriftung::FesteCodes;
    s.Code12 = Lage::ObenRechts;
    s.Code13 = Lage::Unten;
    s.Code23 = Lage::Links;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDuenn;
    s.WinkelRadius = Radius24;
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

// The figure's distance from the edges of the drawing surface.
constexpr int Rand = 8;

// The cells of a filling appear one every 15 ms, whatever the tempo.
const TWartezeit WartenZelle([](int, int) { return 15; });
// The pause between the parts of a step: 400 - 100 * tempo.
constexpr TWarteFormel Warten400{400, 100};

std::vector<QPoint> Plus(std::vector<QPoint> p, QPoint o)
{
    for (QPoint &q : p)
        q += o;
    return p;
}

} // namespace

int TFormErgaenzung2::EinheitFuer(int spalteLinks, int h)
{
    // Width 2a + 3b + 2g and height 2 (a + b + g) with the gap g = 3 units.
    const int g = VerhB / 4;
    return qMax(1, Minimum((spalteLinks - 16) / (2 * VerhA + 3 * VerhB + 2 * g), (h - 16) / ((VerhA + VerhB + g) * 2)));
}

TFormErgaenzung2::TFormErgaenzung2() : TBeweisFenster(18, optionen(), zeichenSatz()) {}

void TFormErgaenzung2::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("11.08.2017"));
    const int W = Image1->width(), H = Image1->height();
    // The figure keeps 8 pixels from every edge of the drawing surface: measured with the gap it
    // really gets (at least 24 pixels), the unit shrinks until the figure fits.
    int e = EinheitFuer(SpalteLinks, H);
    auto luecke = [](int einheit) { return Maximum(VerhA * einheit / 2, 24); };
    auto breite = [&](int einheit) { return (2 * VerhA + 3 * VerhB) * einheit + 2 * luecke(einheit); };
    auto hoehe = [&](int einheit) { return (2 * VerhA + 2 * VerhB) * einheit + 2 * luecke(einheit); };
    while (e > 1 && (breite(e) + 2 > W - 2 * Rand || hoehe(e) > H - 16 - 2 * Rand))
        --e;
    Skalieren(e);
    const int a = SeiteA, b = SeiteB;
    Luecke = luecke(Einheit);
    const int g = Luecke;
    // Centred in the width up to the control column, then moved onto the surface where the
    // square on c would come closer than the margin to its right edge.
    X0 = (SpalteLinks - (2 * a + 3 * b + 2 * g)) / 2 + 2 * b + a + 2 * g;
    // The pen of 3 reaches a pixel beyond the corners.
    X0 = Maximum(Minimum(X0, W - Rand - 2 - (a + b)), Rand + 1 + a + 2 * b + 2 * g);
    Y0 = (H - 16 - (2 * a + 2 * b + 2 * g)) / 2 + 2 * a + b + g;
    PunkteFestlegen();

    // Placed for its first size, then sized; it keeps that left edge.
    TafelSetzen(PanelSatz, QRect((X0 - 332) / 2 - BildRand, Y0 - 72 - a - 56 - BildRand, 332, 72));
    PanelSatzAnpassen((SpalteLinks - 16) / 3);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; });
}

QString TFormErgaenzung2::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (2)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Adding Figures (2)");
}

void TFormErgaenzung2::PunkteFestlegen()
{
    // The moves work on copies: the named points stay where they are put here.
    const int a = SeiteA, b = SeiteB, g = Luecke, x0 = X0, y0 = Y0;
    // The triangle with its legs along the axes, the right angle C at the bottom left, and the
    // square on c: K1 K2 K3 K4.
    const TDreiQuadrate f = TDreiQuadrate::AnKatheten(QPoint(x0, y0), *this, 1, -1);
    C = f.C;
    B = f.B;
    A = f.A;
    K1 = f.A;
    K2 = f.B;
    K3 = f.C1;
    K4 = f.C2;
    G1 = QPoint(x0 - a - b - g, y0 - a - b);
    G2 = QPoint(x0 - g, y0 - a - b);
    G3 = QPoint(x0 - g, y0);
    G4 = QPoint(x0 - a - b - g, y0);
    S1 = QPoint(x0 - a - g, y0);
    S2 = QPoint(x0 - a - b - g, y0 - a);
    S3 = QPoint(x0 - b - g, y0 - a - b);
    S4 = QPoint(x0 - g, y0 - b);
    T1 = QPoint(x0 - b - g, y0);
    T2 = QPoint(x0 - a - b - g, y0 - b);
    M = QPoint(x0 - b - g, y0 - b);
    O1 = QPoint(x0 - a - 2 * b - 2 * g, y0 - 2 * a - b - g);
    O2 = QPoint(x0 - a - b - 2 * g, y0 - 2 * a - b - g);
    O3 = QPoint(x0 - a - b - 2 * g, y0 - a - b - g);
    O4 = QPoint(x0 - a - 2 * b - 2 * g, y0 - a - b - g);
    U1 = QPoint(x0 - 2 * a - b - 2 * g, y0 + g);
    U2 = QPoint(x0 - a - b - 2 * g, y0 + g);
    U3 = QPoint(x0 - a - b - 2 * g, y0 + b + g);
    U4 = QPoint(x0 - 2 * a - b - 2 * g, y0 + b + g);
}

void TFormErgaenzung2::Bei(QPoint P, QPoint Q, const char *text, TLage lage, bool sichtbar)
{
    Z.SchreibeBei(P, Q, QString::fromUtf8(text), sichtbar ? FarbeBeschriftung : FarbeAus(FarbeHintergrund), lage);
}

void TFormErgaenzung2::Dreieck(int dy, TColor fuell, TColor beschriftung, bool c, bool ab, TColor winkel)
{
    const QPoint o(0, dy);
    Z.ZeichneDreieck(A + o, B + o, C + o, 3, beschriftung, fuell, fuell == FarbeAus(FarbeHintergrund) ? fuell : clSchwarz,
                     c ? QStringLiteral("c") : QString(), ab ? QStringLiteral("b") : QString(),
                     ab ? QStringLiteral("a") : QString());
    Z.ZeichneRechterWinkel(A + o, C + o, B + o, winkel);
}

void TFormErgaenzung2::DreieckGleiten(int von, int nach, bool animiert)
{
    // The triangle slides vertically; the lower side of the square on c is drawn again over it.
    const int dy = nach - von;
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    int jetzt = von;
    TAnimation a;
    a.Schritte = qMax(1, std::abs(Runden(dy * 0.5 / Tempo())));
    a.Warten = Warten40;
    a.Loeschen = [&] { Dreieck(jetzt, hintergrund, hintergrund, false, false, hintergrund); };
    a.Zeichnen = [&](const TTeilschritt &t) {
        jetzt = von + VersatzBegrenzt(t.Anteil, dy);
        Dreieck(jetzt, FarbeAus(FarbeDreieck), hintergrund, false, false, clSchwarz);
        Z.Linie(K2, K1, clSchwarz, 3);
    };
    Anim.Abspielen(a, animiert);
}

std::vector<QPoint> TFormErgaenzung2::Schieben(const std::vector<QPoint> &v, QPoint weg, TColor farbe, bool animiert,
                                               const QString &text, const std::vector<QPoint> &w, TColor wFarbe,
                                               bool wZuerst, const std::vector<QPoint> &l)
{
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    std::vector<QPoint> jetzt = v;
    auto hinten = [&] {
        if (!w.empty())
            Z.Polygon(w, wFarbe, clSchwarz, 3);
    };
    TAnimation a;
    a.Schritte = TAnimator::SchritteStrecke(std::sqrt(double(weg.x()) * weg.x() + double(weg.y()) * weg.y()), Tempo());
    a.Warten = Warten40;
    a.Loeschen = [&] { Z.Polygon(jetzt, hintergrund, hintergrund, 3); };
    if (wZuerst)
        a.Fest = hinten;
    a.Zeichnen = [&](const TTeilschritt &t) {
        const QPoint o = VersatzBegrenzt(t.Anteil, weg);
        jetzt = Plus(v, o);
        if (jetzt.size() == 4)
            Z.ZeichneViereck(jetzt[0], jetzt[1], jetzt[2], jetzt[3], 3, farbe, clSchwarz, text);
        else
            Z.Polygon(jetzt, farbe, clSchwarz, 3);
        if (l.size() == 3) {
            // A polyline through the same point twice draws nothing there.
            if (l[0] != l[1])
                Z.Linie(l[0], l[1], clSchwarz, 3);
            if (l[1] != l[2])
                Z.Linie(l[1], l[2], clSchwarz, 3);
        }
    };
    if (!wZuerst)
        a.Danach = hinten;
    Anim.Abspielen(a, animiert);
    return Plus(v, weg);
}

void TFormErgaenzung2::ZeichneRahmen(QPoint P, QPoint Q)
{
    TCanvas &c = Z.C;
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Farbe = clSchwarz;
    c.Pen.Breite = 3;
    c.Brush.Stil = TPinselStil::Leer;
    c.Rectangle(P.x(), P.y(), Q.x(), Q.y());
    c.Brush.Stil = TPinselStil::Solid;
}

void TFormErgaenzung2::Zellenfuellung(QPoint P, QPoint Q, TColor umriss, TColor farbe, bool animiert)
{
    // 7 x 7 cells in random order, one every 15 ms, then the whole rectangle (also after an early end).
    TCanvas &c = Z.C;
    const int zelle = (Q.x() - P.x()) / 7;
    TZufallsFuellung z;
    z.Zellen = 49;
    z.Warten = WartenZelle;
    z.Zelle = [&](int k) {
        const int x = Minimum(P.x() + (k % 7) * zelle, Q.x() - zelle), y = Minimum(P.y() + (k / 7) * zelle, Q.y() - zelle);
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Breite = 1;
        c.Pen.Farbe = farbe;
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = farbe;
        c.Rectangle(x, y, x + zelle, y + zelle);
        ZeichneRahmen(P, Q);
    };
    z.Ganz = [&] {
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Breite = 3;
        c.Pen.Farbe = umriss;
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = farbe;
        c.Rectangle(P.x(), P.y(), Q.x(), Q.y());
    };
    std::vector<int> folge = Anim.ZufallsFuellen(z, animiert);
    if (animiert)
        Zellenfolge = std::move(folge);
}

void TFormErgaenzung2::WarteplatzBeschriften()
{
    Bei(U2, U3, "b", Lage::Rechts);
    Bei(U2, U1, "a", Lage::Oben);
    Bei(O3, O4, "b", Lage::Unten);
    Bei(O3, O2, "a", Lage::Rechts);
}

void TFormErgaenzung2::RechteckeBlenden(TFarbe von, TFarbe nach, QPoint P1, QPoint Q1, QPoint P2, QPoint Q2,
                                        bool animiert)
{
    auto rechteck = [this](QPoint P, QPoint Q) {
        return [this, P, Q](TColor f) {
            Z.C.Pen.Stil = TStiftStil::Solid;
            Z.C.Pen.Farbe = clSchwarz;
            Z.C.Pen.Breite = 3;
            Z.C.Brush.Stil = TPinselStil::Solid;
            Z.C.Brush.Farbe = f;
            Z.C.Rectangle(P.x(), P.y(), Q.x(), Q.y());
        };
    };
    TEinblendOptionen o;
    o.Warten = Warten120;
    Anim.Einblenden({{rechteck(P1, Q1), von, nach}, {rechteck(P2, Q2), von, nach}}, animiert, o);
    ZeichneRahmen(P1, Q1);
    ZeichneRahmen(P2, Q2);
}

void TFormErgaenzung2::SchrittZeichnen(int n, bool animiert)
{
    const int a = SeiteA, b = SeiteB, g = Luecke;
    const TColor hintergrund = FarbeAus(FarbeHintergrund), hellrot = FarbeAus(FarbeHellrot),
                 dreieck = FarbeAus(FarbeDreieck);
    const int unten = a + g; // the triangle's place between steps 2 and 15
    auto umriss = [this](QPoint P1, QPoint P2, QPoint P3, QPoint P4) {
        for (auto [p, q] : {std::pair{P1, P2}, {P2, P3}, {P3, P4}, {P4, P1}})
            Z.Linie(p, q, clSchwarz, 3);
    };
    // A copy of the triangle in its corner of the large square: light red with a grey pen.
    auto ecke = [this, hellrot](QPoint P, QPoint Q, QPoint R) { Z.Polygon({P, Q, R}, hellrot, clGrau, 3); };
    switch (n) {
    case 0:
        Z.Leeren(hintergrund);
        Dreieck(0, dreieck, FarbeBeschriftung, true, true, clSchwarz);
        break;
    case 1:
        Z.ZeichneViereck(K1, K2, K3, K4, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Bei(K4, K3, "c", Lage::ObenRechts);
        Bei(K4, K1, "c", Lage::UntenRechts);
        Bei(K2, K3, "c", Lage::ObenLinks);
        break;
    case 2:
        Z.ZeichneDreieck(A, B, C, 3, hintergrund, dreieck, clSchwarz, QString(), QStringLiteral("b"), QStringLiteral("a"));
        DreieckGleiten(0, unten, animiert);
        Dreieck(unten, dreieck, FarbeBeschriftung, true, true, clSchwarz);
        break;
    case 3:
        // The copy of the square on c moves into the large square.
        Schieben({K1, K2, K3, K4}, QPoint(-(a + b + g), 0), FarbeAus(FarbeHellblau), animiert, QStringLiteral("c²"),
                 {K1, K2, K3, K4}, FarbeAus(FarbeRot), false);
        Z.ZeichneViereck(K1, K2, K3, K4, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(S1, S2, S3, S4, 3, FarbeAus(FarbeHellblau), clSchwarz, QStringLiteral("c²"));
        Bei(S4, S3, "c", Lage::ObenRechts);
        Bei(S4, S1, "c", Lage::UntenRechts);
        Bei(S2, S3, "c", Lage::ObenLinks);
        Bei(S2, S1, "c", Lage::UntenLinks);
        // The copy passed over this label on its way.
        Bei(K2, K3, "c", Lage::ObenLinks);
        break;
    case 4:
        Z.ZeichneViereck(U2, U3, U4, U1, 3, hellrot, clSchwarz, QString());
        Z.ZeichneViereck(O1, O2, O3, O4, 3, hellrot, clSchwarz, QString());
        WarteplatzBeschriften();
        break;
    case 5: {
        const std::vector<QPoint> platz{O1, O2, O3};
        auto v = Schieben({O1, O3, O2}, QPoint(a + b + g, 0), hellrot, animiert, {}, platz, hintergrund);
        Schieben(v, QPoint(0, a + g), hellrot, animiert, {}, platz, hintergrund);
        ecke(S3, S4, G2);
        WarteplatzBeschriften();
        Bei(S4, G2, "a", Lage::Rechts);
        Bei(S3, G2, "b", Lage::Oben);
        break;
    }
    case 6: {
        const std::vector<QPoint> platz{U2, U3, U4};
        auto v = Schieben({U2, U4, U3}, QPoint(a + b + g, 0), hellrot, animiert, {}, platz, hintergrund);
        Schieben(v, QPoint(0, -(b + g)), hellrot, animiert, {}, platz, hintergrund);
        ecke(S4, S1, G3);
        WarteplatzBeschriften();
        Bei(S4, G3, "b", Lage::Rechts);
        Bei(S1, G3, "a", Lage::Unten);
        break;
    }
    case 7: {
        const std::vector<QPoint> platz{O3, O1, O4};
        auto v = Schieben({O3, O1, O4}, QPoint(0, a + b + g), hellrot, animiert, {}, platz, hintergrund);
        Schieben(v, QPoint(b + g, 0), hellrot, animiert, {}, platz, hintergrund);
        ecke(S1, S2, G4);
        WarteplatzBeschriften();
        Bei(S1, G4, "b", Lage::Unten);
        Bei(S2, G4, "a", Lage::Links);
        break;
    }
    case 8: {
        const std::vector<QPoint> platz{U4, U2, U1};
        auto v = Schieben({U4, U2, U1}, QPoint(0, -(a + b + g)), hellrot, animiert, {}, platz, hintergrund);
        Schieben(v, QPoint(a + g, 0), hellrot, animiert, {}, platz, hintergrund);
        ecke(S2, S3, G1);
        WarteplatzBeschriften();
        Bei(S2, G1, "b", Lage::Links);
        Bei(S3, G1, "a", Lage::Oben);
        break;
    }
    case 9:
        // The large square becomes light green: the first filling disappears.
        Zellenfuellung(G1, G3, clSchwarz, FarbeAus(FarbeHellgruen), animiert);
        umriss(G3, G4, G1, G2);
        break;
    case 10:
        Bei(S2, G4, "a", Lage::Links, false);
        Bei(S1, G3, "a", Lage::Unten, false);
        Bei(S2, G1, "b", Lage::Links, false);
        Bei(S1, G4, "b", Lage::Unten, false);
        Anim.Innehalten(Warten400, animiert);
        Bei(T2, G1, "a", Lage::Links);
        Bei(T2, G4, "b", Lage::Links);
        Bei(G4, T1, "a", Lage::Unten);
        Bei(G3, T1, "b", Lage::Unten);
        Anim.Innehalten(Warten400, animiert);
        RechteckeBlenden(FarbeHellblau, FarbeHellrot, S3, S4, T2, T1, animiert);
        break;
    case 11: {
        Bei(S4, G2, "a", Lage::Rechts, false);
        Bei(S3, G2, "b", Lage::Oben, false);
        Bei(T2, G4, "b", Lage::Links, false);
        Bei(G4, T1, "a", Lage::Unten, false);
        const TColor hellgruen = FarbeAus(FarbeHellgruen);
        // The rectangle over the triangles on the right goes to the upper waiting place ...
        Schieben({M, S4, G2, S3}, QPoint(-(a + b + g), -(a + g)), hellrot, animiert, {}, {S3, G1, T2, M}, hellgruen, true,
                 {M, S4, S4});
        Bei(T2, G1, "a", Lage::Links);
        Bei(S3, G1, "a", Lage::Oben);
        Anim.Innehalten(Warten400, animiert);
        // ... and the one on the left to the lower.
        Schieben({M, T2, G4, T1}, QPoint(-(a + g), b + g), hellrot, animiert, {}, {}, 0, true, {T2, M, T1});
        umriss(S3, G1, T2, M);
        umriss(S4, G3, T1, M);
        WarteplatzBeschriften();
        Bei(M, T1, "b", Lage::Links);
        break;
    }
    case 12:
        RechteckeBlenden(FarbeHellrot, FarbeHintergrund, O1, O3, U2, U4, animiert);
        Bei(O3, O2, "a", Lage::Rechts, false);
        Bei(O3, O4, "b", Lage::Unten, false);
        Bei(U2, U3, "b", Lage::Rechts, false);
        Bei(U2, U1, "a", Lage::Oben, false);
        Z.Polygon({U2, U3, U4, U1}, hintergrund, hintergrund, 3);
        Z.Polygon({O1, O2, O3, O4}, hintergrund, hintergrund, 3);
        break;
    case 13:
        Zellenfuellung(G1, M, clSchwarz, FarbeAus(FarbeBlau), animiert);
        Z.ZeichneViereck(M, T2, G1, S3, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 14:
        Zellenfuellung(M, G3, clSchwarz, FarbeAus(FarbeGruen), animiert);
        Z.ZeichneViereck(M, S4, G3, T1, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        break;
    case 15:
        Dreieck(unten, dreieck, hintergrund, true, true, clSchwarz);
        DreieckGleiten(unten, 0, animiert);
        break;
    case 16: {
        Bei(M, T1, "b", Lage::Links, false);
        Bei(G3, S4, "b", Lage::Rechts, false);
        // The square on b leaves the large square over this label too.
        Bei(G3, T1, "b", Lage::Unten, false);
        const TColor gruen = FarbeAus(FarbeGruen);
        auto v = Schieben({M, S4, G3, T1}, QPoint(0, b), gruen, animiert, {}, {}, 0, true, {A, B, C});
        v = Schieben(v, QPoint(b + g, 0), gruen, animiert, {}, {}, 0, true, {A, B, C});
        Bei(B, C, "a", Lage::Rechts);
        Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
        Z.ZeichneViereck(v[0], v[1], v[2], v[3], 3, gruen, clSchwarz, QStringLiteral("b²"));
        break;
    }
    case 17: {
        Bei(S3, G1, "a", Lage::Oben, false);
        Bei(T2, G1, "a", Lage::Links, false);
        // One diagonal move to the leg BC; the leg and the side of the square on c stay drawn over it.
        auto v = Schieben({M, S3, G1, T2}, QPoint(b + g, b), FarbeAus(FarbeBlau), animiert, {}, {}, 0, true, {K3, B, C});
        Z.ZeichneViereck(v[0], v[1], v[2], v[3], 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    }
    default:
        break;
    }
}
