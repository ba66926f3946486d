/*
 * Draws Dodoviv's shear proof step by step on the base window's canvas Z, using the animator Anim.
 * FormCreate picks the scale, sets the origin X0, Y0 (the vertex A) and then calls
 * PunkteFestlegen, which derives every corner from that origin and the triangle's lengths, so X0
 * and Y0 must be set first. SchrittZeichnen draws one step at a time, and each step builds on the
 * picture the previous one left. Scherung and Verschiebung move a single quadrilateral drawn by
 * Viereck, and in each sub-step FestesQuadrat redraws the fixed leg square beneath it.
 */
#include "proofs/area/UnitDodoviv.h"

#include "platform/Canvas.h"
#include "player/Geschichte.h"
#include "player/Gleichung.h"
#include "player/Kathetensatz.h"
#include "player/TextTafel.h"
#include "player/Wachsen.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

namespace {

// Labels in SchriftNormal bold of at most two characters: one pixel left of the anchor, three
// right of it; triangle labels placed by the vertices with pen 3; the squares' labels 32 points
// bold; a black right-angle mark of radius 28 with pen 3.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeKurz;
    s.Luecke = TLuecken{1, 3, 0, 0, 0, 1, 1, 1, 1, 0};
    s.Beschriftung = TDreieckBeschriftung::NachEcken;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = RadiusWinkelKlein;
    s.WinkelFarbe = clSchwarz;
    return s;
}

// Shears and slides wait (4 - tempo) * 30 ms after each sub-step.
constexpr TWarteFormel Warten30{120, 30};

// The place the window wants for the remark panel is at most this high; the panel rule gives
// it the height of its text.
constexpr int DodovivHoehe = 240;

} // namespace

TFormDodoviv::TFormDodoviv() : TBeweisFenster(12, {}, zeichenSatz()) {}

// Example: with spalteLinks 800 and h 600, 17 * 784 / 529 = 25 and 17 * 584 / 698 = 14, so the
// unit is 14; qMax keeps it at 1 on tiny surfaces.
int TFormDodoviv::EinheitFuer(int spalteLinks, int h)
{
    // The figure is 2 h + c wide and h + 2 c high: 529 / 17 and 698 / 17 units.
    return qMax(1, Minimum(17 * (spalteLinks - 16) / 529, 17 * (h - 16) / 698));
}

void TFormDodoviv::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    const int hoehe0 = Image1->height();
    Skalieren(EinheitFuer(SpalteLinks, hoehe0));
    const int c = SeiteC, h = HoeheH;
    // The figure runs from F at x0 - h to H at x0 + c + h, and from CO at y0 - h - c down to E at
    // y0 + c. X0 leaves a third of the spare width to its left; Y0 leaves half of the spare height
    // above it.
    X0 = (SpalteLinks - 16 - (2 * h + c)) / 3 + h;
    Y0 = (hoehe0 - 16 - (2 * c + h)) / 2 + h + c;
    PunkteFestlegen();

    // The predicate reports widths that are too large: more than a third of the column, or more
    // than the room right of B less 64 pixels.
    PanelSatzAnpassen(80, false, [this](int w) { return w > (SpalteLinks - 16) / 3 || w > SpalteLinks - B.x() - 64; });
    // Both panels centred between B and the right edge of the drawing surface.
    const int rechts = Image1->width();
    // Its bottom edge lies 32 pixels above K, the top corner of the square on a; BildRand is
    // subtracted here as in every TafelSetzen call.
    TafelSetzen(PanelSatz, (rechts + B.x() - PanelSatz->width()) / 2, K.y() - 32 - BildRand - PanelSatz->height());

    PanelDodoviv = new TTextTafel(this);
    RichEditDodoviv = PanelDodoviv->RichEdit;
    // The width stays between 120 and 440 pixels and is capped by the room right of B less 32; the
    // lower bound wins when that room is smaller. The height is likewise kept between 80 and
    // DodovivHoehe by the room below Y0 + 24.
    const int breite = qMax(120, Minimum(SpalteLinks - B.x() - 32, 440));
    const int hoehe = qMax(80, Minimum(DodovivHoehe, hoehe0 - Y0 - 24 - 16));
    TafelSetzen(PanelDodoviv, QRect((rechts + B.x() - breite) / 2, Y0 + 24 - BildRand, breite, hoehe));

    // The formula panel shows from step 11 on; the remark panel shows only at step 12.
    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 11; });
    PanelBeiSchritt(PanelDodoviv, [](int s) { return s == 12; });
}

QString TFormDodoviv::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Doverod Dodoviv"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Doverod Dodoviv"));
}

void TFormDodoviv::TexteSchreiben()
{
    TGeschichtsText r(RichEditDodoviv);
    r.Beginnen(8, 0, 8);
    r.Text(DeEn(QStringLiteral("Diesen Beweis, der in vielen Geometriebüchern zu finden ist, veröffentlichte"),
                QStringLiteral("This proof, which can be found in many geometry books, was published by")));
    r.Name(QStringLiteral("   Doverod Dodoviv,"));
    r.Name(DeEn(QStringLiteral("Jesuit und Mathematik-Professor in der süditalienischen Stadt Trapani, 1753 in seinem Werk"),
                QStringLiteral("Jesuit and professor of mathematics in the southern Italian town of Trapani, in 1753 in his work")));
    // The book's title in the names' colour, italic, at the end of the last paragraph.
    r.Anfuegen(QStringLiteral(" Elementa geometriae theoricae, et practicae"), GeschichtsFarbe::Name, SchriftGross, true,
               true);
    r.Beenden();
}

void TFormDodoviv::PunkteFestlegen()
{
    // Screen y grows downwards. AB is horizontal with length c, and C lies h above its foot L,
    // which is q right of A and p left of B. F, G and H, K complete the squares on b and a
    // outwards, and D, E complete the square on c below AB. AO, BO, LO and CO are A, B, L and C
    // raised by c.
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, x0 = X0, y0 = Y0;
    A = QPoint(x0, y0);
    B = QPoint(x0 + c, y0);
    C = QPoint(x0 + q, y0 - h);
    L = QPoint(x0 + q, y0);
    F = QPoint(x0 - h, y0 - q);
    G = QPoint(x0 + q - h, y0 - q - h);
    H = QPoint(x0 + c + h, y0 - p);
    K = QPoint(x0 + c + h - p, y0 - p - h);
    D = QPoint(x0 + c, y0 + c);
    E = QPoint(x0, y0 + c);
    const QPoint hoch(0, -c);
    AO = A + hoch;
    BO = B + hoch;
    LO = L + hoch;
    CO = C + hoch;
    LU = QPoint(x0 + q, y0 + c);
}

void TFormDodoviv::Dreieck(bool beschriftet)
{
    // Without labels the strings stay empty, so the sides are drawn bare when the triangle is
    // redrawn under moving figures.
    const QString c = beschriftet ? QStringLiteral("c") : QString(), b = beschriftet ? QStringLiteral("b") : QString(),
                  a = beschriftet ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, c, b, a);
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormDodoviv::Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text, bool loeschen)
{
    if (loeschen) {
        // In the background colour, label included: what it covered is gone.
        const TColor hg = FarbeAus(FarbeHintergrund);
        Z.ZeichneViereck(P[0], P[1], P[2], P[3], 3, hg, hg, text, hg);
        return;
    }
    Z.ZeichneViereck(P[0], P[1], P[2], P[3], 3, fuell, clSchwarz, text);
}

void TFormDodoviv::FestesQuadrat(bool aufB)
{
    // These leg squares are the fixed layer that Scherung and Verschiebung redraw under the moving
    // figure.
    if (aufB)
        Viereck({A, F, G, C}, FarbeAus(FarbeGruen), QStringLiteral("b²"));
    else
        Viereck({B, H, K, C}, FarbeAus(FarbeBlau), QStringLiteral("a²"));
}

void TFormDodoviv::ZeichneHoehe(bool sichtbar)
{
    // Hiding paints the altitude and the labels p, q in the triangle's fill colour, since all of
    // them lie on the triangle; the leg-theorem hint is painted over in the background colour.
    const TColor farbe = sichtbar ? clPurpur : FarbeAus(FarbeDreieck);
    Z.ZeichneHilfslinie(C, L, farbe);
    Z.SchreibeBei(A, L, QStringLiteral("q"), farbe, Lage::Oben);
    Z.SchreibeBei(L, B, QStringLiteral("p"), farbe, Lage::Oben);
    if (sichtbar) {
        // An empty brush leaves the hint's interior unfilled; the brush is set back to solid for
        // the drawing that follows.
        Z.C.Brush.Stil = TPinselStil::Leer;
        KathetensatzFrage(Z.C, B, clPurpur, true);
        Z.C.Brush.Stil = TPinselStil::Solid;
    } else {
        KathetensatzFrage(Z.C, B, FarbeAus(FarbeHintergrund), false);
    }
}

void TFormDodoviv::Scherung(const std::vector<QPoint> &P, int dx, int dy, TColor fuell, const QString &text, bool aufB,
                            bool animiert)
{
    TStueck s;
    s.P = P;
    s.Zeichnen = [this, fuell, text](const TStueck &t, bool loeschen) { Viereck(t.P, fuell, text, loeschen); };
    std::vector<TStueck> st{s};
    TBewegungsOptionen o;
    o.Warten = Warten30;
    o.Fest = [this, aufB] { FestesQuadrat(aufB); };
    // Scheren moves the corners with indices 2 and 3. In step 3, G + (h, -p) = (x0 + q, y0 - q - h
    // - p) = CO, because p + q = c, and F + (h, -p) = (x0, y0 - c) = AO.
    Anim.Scheren(st, {2, 3}, dx, dy, animiert, o);
    // The caller draws the resulting quadrilateral itself, so the sheared one is erased at the
    // corners that st holds now.
    Viereck(st[0].P, fuell, text, true);
}

void TFormDodoviv::Verschiebung(QPoint R1, QPoint R2, TColor fuell, const QString &text, bool aufB, bool animiert)
{
    TStueck s;
    // R1 is the upper left corner and R2 the lower right, so the corners run upper left, upper
    // right, lower right, lower left.
    s.P = {R1, QPoint(R2.x(), R1.y()), R2, QPoint(R1.x(), R2.y())};
    s.Zeichnen = [this, fuell, text](const TStueck &t, bool loeschen) { Viereck(t.P, fuell, text, loeschen); };
    std::vector<TStueck> st{s};
    TBewegungsOptionen o;
    o.Warten = Warten30;
    o.FesteSchritte = SeiteC;
    o.Fest = [this, aufB] {
        FestesQuadrat(aufB);
        Dreieck(false);
    };
    // Slides by (0, c); the rectangle from AO to L ends on A, E, LU, L inside the square on c.
    Anim.Verschieben(st, 0, SeiteC, animiert, o);
}

void TFormDodoviv::SchrittZeichnen(int n, bool animiert)
{
    const TColor hellblau = FarbeAus(FarbeHellblau), hellrot = FarbeAus(FarbeHellrot), rot = FarbeAus(FarbeRot);
    const double a = SeiteA, b = SeiteB, c = SeiteC;
    switch (n) {
    case 0:
        // The pen width is set back to 1 before the canvas is cleared for a restart.
        Z.C.Pen.Breite = 1;
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck(true);
        break;
    case 1:
        Viereck({A, B, D, E}, rot, QStringLiteral("c²"));
        FestesQuadrat(true);
        FestesQuadrat(false);
        Z.SchreibeBei(A, F, QStringLiteral("b"), FarbeBeschriftung, Lage::UntenLinks);
        Z.SchreibeBei(B, H, QStringLiteral("a"), FarbeBeschriftung, Lage::UntenRechts);
        Z.SchreibeBei(A, E, QStringLiteral("c"), FarbeBeschriftung, Lage::Links);
        Z.SchreibeBei(B, D, QStringLiteral("c"), FarbeBeschriftung, Lage::Rechts);
        break;
    case 2:
        // The vector (-a / c, -b / c) has length 1 and points away from the triangle, because h /
        // b = a / c and q / b = b / c.
        QuadratWachsenLinear(Anim, A, C, QPointF(-a / c, -b / c), SeiteB, hellblau, animiert);
        Viereck({A, C, G, F}, hellblau, QStringLiteral("b²"));
        break;
    case 3:
        Scherung({A, C, G, F}, HoeheH, -AbschnittP, hellblau, QStringLiteral("b²"), true, animiert);
        Viereck({A, AO, CO, C}, hellblau, QStringLiteral("b²"));
        break;
    case 4:
        Scherung({A, AO, CO, C}, 0, HoeheH, hellblau, QStringLiteral("b²"), true, animiert);
        Z.ZeichneViereck(L, LO, AO, A, 3, hellblau, clSchwarz, QStringLiteral("b²"));
        break;
    case 5:
        Verschiebung(AO, L, hellblau, QStringLiteral("b²"), true, animiert);
        break;
    case 6:
        // This is the outward unit normal of BC, because h / a = b / c and p / a = a / c.
        QuadratWachsenLinear(Anim, B, C, QPointF(b / c, -a / c), SeiteA, hellrot, animiert);
        Viereck({B, C, K, H}, hellrot, QStringLiteral("a²"));
        break;
    case 7:
        Scherung({B, C, K, H}, -HoeheH, -AbschnittQ, hellrot, QStringLiteral("a²"), false, animiert);
        Viereck({B, BO, CO, C}, hellrot, QStringLiteral("a²"));
        break;
    case 8:
        Scherung({B, BO, CO, C}, 0, HoeheH, hellrot, QStringLiteral("a²"), false, animiert);
        Z.ZeichneViereck(L, LO, BO, B, 3, hellrot, clSchwarz, QStringLiteral("a²"));
        break;
    case 9:
        Verschiebung(BO, L, hellrot, QStringLiteral("a²"), false, animiert);
        break;
    case 10:
        ZeichneHoehe(true);
        break;
    case 11:
        ZeichneHoehe(false);
        // The square grows downwards from AB over both slid rectangles.
        QuadratWachsenLinear(Anim, A, B, QPointF(0, 1), SeiteC, rot, animiert);
        Viereck({A, B, D, E}, rot, QStringLiteral("c²"));
        break;
    default:
        break;
    }
}
