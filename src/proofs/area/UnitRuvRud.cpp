/*
 * Draws a proof of Pythagoras' theorem in fifteen steps. Four copies of the right triangle stand
 * one above another on the left, a square grid of side a + b stands to their right, and a column
 * of text blocks sits between the copies and the window's right edge. FormCreate scales the
 * figure, fixes the margins and calls PunkteFestlegen, which derives the copies, their incircles K
 * and the grid points G. SchrittZeichnen then draws one step at a time: copies 1 to 3 gain the
 * incircle, its radii and the bisectors, and steps 5 to 12 show each copy's five pieces together
 * with the grid cell each one fills, until the cell left free is the square on c. The y places of
 * text blocks 2 to 4 in TextY are each derived from the block before, so those steps rely on being
 * drawn in order from step 0.
 */
#include "proofs/area/UnitRuvRud.h"

#include "platform/Canvas.h"
#include "player/Geschichte.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

namespace {

// Labels in SchriftNormal bold of up to 12 characters, two pixels left and right of the anchor;
// the triangle's labels below P1P2, upper left of P1P3 and upper right of P2P3.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeLang;
    s.Luecke = LueckeSeitlich2;
    s.Beschriftung = TDreieckBeschriftung::FesteCodes;
    s.Code12 = Lage::Unten;
    s.Code13 = Lage::ObenLinks;
    s.Code23 = Lage::ObenRechts;
    s.DreieckFett = true;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.Zurueck = TZurueckArt::OhnePunkte;
    return o;
}

// SchrittZeichnen draws steps 0 to 14; only the history panel, through PanelBeiSchritt, is tied to
// step 15, for which the switch draws nothing.
constexpr int SchrittZahlRuvRud = 15;

// The pieces at A light green, those at B light blue; the squares at C light orange.
constexpr TColor FarbeTeilA = 0x8DEF8D;
constexpr TColor FarbeTeilB = 0xFFD1A4;
// Radii, bisectors, small marks and segment labels.
constexpr TColor FarbeLinien = clKastanie;
// RadiusKlein serves the right-angle marks on copies 1 to 3 and at the touch points; RadiusC
// serves only the mark at C of copy 0 in steps 0 and 14.
constexpr int RadiusKlein = 18;
constexpr int RadiusC = 22;

// The history panel: 585 x 481 at the lower left.
constexpr int PanelBreite = 585, PanelHoehe = 481;

// Start size of the formula panel's font.
constexpr int SatzSchrift = 32;

// Labels below the grid's bottom row, one per column from left to right: widths r, r, a - r and b
// - r, summing to a + b.
const QString TextR = QStringLiteral("r");
const QString TextAR = QStringLiteral("a-r");
const QString TextBR = QStringLiteral("b-r");

} // namespace

TFormRuvRud::TFormRuvRud() : TBeweisFenster(SchrittZahlRuvRud, optionen(), zeichenSatz()) {}

int TFormRuvRud::EinheitFuer(int w, int h)
{
    // Wide: c + a + b = 40 units and 48 pixels. High: the grid a + b = 23 units in 0.7 of the
    // height, and the four copies (4 altitudes of 8·15/17 units) in 0.8 of it, 120 pixels kept
    // for the margins and the labels.
    const int breit = Abschneiden((w - 48) / 40.0);
    const int gitter = Abschneiden((0.7 * h - 48) / 23.0);
    const int kopien = Abschneiden((0.8 * h - 120) / (4.0 * 8 * 15 / 17));
    // qMax keeps the unit at 1 or more even when a tiny window makes every quotient zero or
    // negative.
    return qMax(1, Minimum(breit, Minimum(gitter, kopien)));
}

void TFormRuvRud::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    // The text column's width, measured on its German key line in the formula panel's face.
    LabelTest->setFont(SchriftPunkte(SchriftNormal, false));
    LabelTest->SetzeCaption(QStringLiteral("2 Paare kongruenter rechtwinkliger"));
    // TextBreite is read again in step 0 and here, so the key line must stay the text column's
    // widest line for the centring to hold.
    TextBreite = LabelTest->width() + 32;

    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // The width left over after the copies (c) and the grid (a + b) is split into three equal
    // gaps: left of the copies, between copies and grid, and right of the grid.
    RandX = (W - SeiteC - SeiteA - SeiteB) / 3;
    // Four copies of height HoeheH with five equal gaps RandY; the 16 pixels are kept out of the
    // split.
    RandY = (H - 16 - 4 * HoeheH) / 5;
    X0 = 2 * RandX + SeiteC;
    // The grid's top edge, Y0 - a - b, equals RandY, the level of copy 0's apex C[0], so grid and
    // copies start at the same height.
    Y0 = RandY + SeiteA + SeiteB;
    // Centres the text column between the copies' right edge and the drawing surface's right edge;
    // step 0 sets it again with the same formula.
    TextLinks = (RandX + SeiteC + W - TextBreite) / 2;
    // PunkteFestlegen needs Skalieren and RandX, RandY, X0, Y0 to be set first, which is why it
    // comes only here.
    PunkteFestlegen();

    // The history over the copies at the lower left; where the window is narrow it ends 8
    // pixels short of the grid and the texts, so that the square of side a + b, the equations
    // and the formula stay in view.
    const int breite = Minimum(PanelBreite, Minimum(X0, TextLinks) - 16);
    auto *geschichte = new TTextTafel(this);
    PanelRuvRud = geschichte;
    RichEditRuvRud = geschichte->RichEdit;
    TafelSetzen(PanelRuvRud, QRect(8, H - 8 - PanelHoehe, breite, PanelHoehe));

    // Step 14 sizes and places the formula panel; it shows once that step is drawn.
    LabelTest->setFont(SchriftPunkte(SatzSchrift, false));
    LabelTest->SetzeCaption(PanelSatz->Caption());
    PanelSatz->hide();
    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 14; }, true);
    PanelBeiSchritt(PanelRuvRud, [](int s) { return s == 15; }, true);
}

QString TFormRuvRud::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras nach Ruv Rud"),
                QStringLiteral("Proof of Pythagoras´ Theorem from Ruv Rud"));
}

void TFormRuvRud::TexteSchreiben()
{
    // Writes into the rich edit of the history panel made in FormCreate, so FormCreate must have
    // run first.
    TGeschichtsText r(RichEditRuvRud);
    r.Beginnen(8, 0, 8);
    r.Text(DeEn(QStringLiteral("Dieser Beweis stammt von dem chinesischen Mathematiker"),
                QStringLiteral("The author of this proof is the Chinese mathematician")));
    r.Abstand();
    r.Name(QStringLiteral("  Ruv Rud  (* 225  † 295)"));
    r.Abstand();
    r.Text(DeEn(QStringLiteral("Er berechnete die Kreiszahl π mit Hilfe einbeschriebener regelmäßiger Vielecke "
                               "und fand dabei 3,14 als gute Näherung."),
                QStringLiteral("He computed the circle number π with inscribed regular polygons and found 3.14 "
                               "as a good approximation.")));
    r.Text(DeEn(QStringLiteral("Er fand auch ein Verfahren zum Lösen linearer Gleichungssysteme, das heute den "
                               "Namen von Carl Friedrich Gauß trägt."),
                QStringLiteral("He also found a method for solving systems of linear equations that today bears "
                               "the name of Carl Friedrich Gauß.")));
    r.Beenden();
}

void TFormRuvRud::PunkteFestlegen()
{
    // Copy k's base lies at RandY + HoeheH + k·(RandY + HoeheH) and its apex HoeheH above it, so
    // each copy starts one gap below the one before: copy 0's apex is at RandY.
    for (int k = 0; k < 4; ++k) {
        const int y = RandY + HoeheH + k * (RandY + HoeheH);
        A[k] = QPoint(RandX, y);
        B[k] = QPoint(RandX + SeiteC, y);
        C[k] = QPoint(RandX + AbschnittQ, y - HoeheH);
        K[k] = InkreisRechtwinklig(A[k], SeiteA, SeiteB, SeiteC);
    }
    // Only copy 0's incircle radius feeds the grid; all four copies have the same size, so their
    // radii match.
    const int r = K[0].r, a = SeiteA, b = SeiteB;
    // Column widths r, r, a - r and b - r; rows use the same widths upward from Y0. G[i][j] has
    // column i and row j, with j = 0 the bottom edge and j = 4 the top. The last two columns
    // together are a + b - 2r, which block 3 shows to be c.
    const int X[5] = {X0, X0 + r, X0 + 2 * r, X0 + r + a, X0 + a + b};
    const int Y[5] = {Y0, Y0 - r, Y0 - 2 * r, Y0 - r - a, Y0 - a - b};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            G[i][j] = QPoint(X[i], Y[j]);
}

// ---------------------------------------------------------------- texts

TTextBlock TFormRuvRud::Block(int k, int x, int y)
{
    TTextBlock b(x, y);
    const bool d = Deutsch;
    const TColor farbig = FarbeBeschriftung;
    auto text = [&](const char *de, const char *en) { b.Text(QString::fromUtf8(de), QString::fromUtf8(en)); };
    // Any k other than 1 to 7 yields an empty block at (x, y).
    switch (k) {
    case 1:
        text("Wir gehen von einem rechtwinkligen", "We start with a right-angled");
        text("Dreieck mit den Katheten a und b", " triangle whose catheti are a and b");
        text("sowie der Hypotenuse c aus.", "and whose hypotenuse is c.");
        text("Seine Fläche ist ½ab", "Its area is ½ab");
        break;
    case 2:
        text("Zeichne den Inkreis", "Draw the inscribed circle");
        break;
    case 3:
        if (d) {
            b.Zeile().Text(QStringLiteral("und die 3 Berührradien."));
            b.Zeile().Text(QStringLiteral("Beachte, dass dabei die Hypotenuse ")).Farbe(farbig).Text(QStringLiteral("c"));
            b.Zeile()
                .Text(QStringLiteral("in "))
                .Farbe(farbig).Text(QStringLiteral("b - r"))
                .Farbe(0).Text(QStringLiteral(" und "))
                .Farbe(farbig).Text(QStringLiteral("a - r"))
                .Farbe(0).Text(QStringLiteral(" geteilt wird:"));
        } else {
            b.Zeile().Text(QStringLiteral("and the radii contacting the sides."));
            b.Zeile()
                .Text(QStringLiteral("Consider the hypotenuse "))
                .Farbe(farbig).Text(QStringLiteral("c"))
                .Farbe(0).Text(QStringLiteral(" being"));
            b.Zeile()
                .Text(QStringLiteral("divided into "))
                .Farbe(farbig).Text(QStringLiteral("b - r "))
                .Farbe(0).Text(QStringLiteral(" and "))
                .Farbe(farbig).Text(QStringLiteral("a - r:"));
        }
        // The line that shows the free grid square's side (a - r) + (b - r) equals c.
        b.Zeile().Farbe(farbig).Text(QStringLiteral("    c = (b - r) + (a - r)  = a + b - 2•r"));
        break;
    case 4:
        text("Mit den Halbierungslinien von", "Together with the  bisectors of ");
        b.Zeile()
            .Zeichen(WinkelZeichen::Alpha).Text(DeEn(QStringLiteral(" und "), QStringLiteral(" and ")))
            .Zeichen(WinkelZeichen::Beta)
            .Text(DeEn(QStringLiteral(" teilen sie das Dreieck in"), QStringLiteral(" they divide the triangle into")));
        text("2 Paare kongruenter rechtwinkliger", "two pairs of congruent, right-angled");
        text("Dreiecke und ein Quadrat.", "triangles and a square.");
        break;
    case 5:
        text("Die Teile aller 4 Dreiecke werden", "Now the parts of the 4 triangles");
        text("nun im obigen Gitternetz", "will be assembled in another way");
        text("neu zusammengesetzt!", "in the grid above!");
        break;
    case 6:
        text("Dasselbe mit den anderen Dreiecken.", "Same procedure with the other triangles.");
        break;
    case 7: {
        text("Auf Grund der Herleitung gilt:", "Stemming from the derivation:");
        // The third line: the double arrow a little raised, then a² + 2ab + b² = 2ab + c². The
        // second line puts its equals sign right above this one's.
        auto unten = [](TGleichung &g) -> TGleichung & {
            return g.Hoehe(-4).Zeichen(QStringLiteral("Û")).Hoehe(0).Luecke(8)
                .Text(QStringLiteral("a² + 2ab + b²  ")).Merke(QStringLiteral("gleich"))
                .Text(QStringLiteral("=  2ab  +  c²"));
        };
        // The third line is laid out once on a probe at its own y only to measure where its marked
        // equals sign begins.
        TGleichung probe(x, b.ZeilenY(2));
        const int gleich = unten(probe).Messen(Leinwand()).X(QStringLiteral("gleich"));
        // The second line's first part ends at that measured x, so its equals sign starts where
        // the third line's does.
        b.Zeile().EndetBei(gleich).Text(QStringLiteral("(a + b)²  ")).Text(QStringLiteral("=  4 • ½ab  +  c²"));
        unten(b.Zeile());
        break;
    }
    default:
        break;
    }
    return b;
}

void TFormRuvRud::BlockSchreiben(int k, bool sichtbar)
{
    // TextY[k] must be set before block k is written; SchrittZeichnen sets each one just before
    // the block's first write.
    Block(k, TextLinks, TextY[size_t(k)]).Schreiben(Leinwand(), sichtbar);
}

// ---------------------------------------------------------------- figure

void TFormRuvRud::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe)
{
    Z.SchreibeBei(P, Q, text, farbe, lage);
}

void TFormRuvRud::RechterWinkel(QPoint P, QPoint S, QPoint Q, TColor farbe, int radius, int breite)
{
    // The pen width stays in Z.Satz after the call, so any later right-angle mark drawn through Z
    // keeps it until this method sets another.
    Z.Satz.WinkelStift = breite;
    Z.ZeichneRechterWinkel(P, S, Q, farbe, radius);
}

void TFormRuvRud::Dreieck(int k, bool beschriftet, TColor fuell)
{
    const QString c = beschriftet ? QStringLiteral("c") : QString();
    const QString b = beschriftet ? QStringLiteral("b") : QString();
    const QString a = beschriftet ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A[k], B[k], C[k], 3, FarbeBeschriftung, fuell, clSchwarz, c, b, a);
}

void TFormRuvRud::Winkelboegen()
{
    // Arcs for alpha at A between B and C and for beta at B between C and A; they are drawn only
    // on copy 0.
    TWinkelStil stil;
    stil.Stift = 3;
    TCanvas &c = Leinwand();
    ZeichneWinkel(c, B[0], A[0], C[0], true, FarbeBeschriftung, WinkelZeichen::Alpha, RadiusAlpha, stil);
    ZeichneWinkel(c, C[0], B[0], A[0], true, FarbeBeschriftung, WinkelZeichen::Beta, RadiusBeta, stil);
}

void TFormRuvRud::Radien(int k, TColor farbe)
{
    const TInkreis &i = K[size_t(k)];
    Z.Linie(i.I, i.Ta, farbe, 2);
    Z.Linie(i.Tb, i.I, farbe, 2);
    Z.Linie(i.I, i.Tc, farbe, 2);
}

void TFormRuvRud::KleineWinkel(int k)
{
    const TInkreis &i = K[size_t(k)];
    // One mark at each touch point, between the radius and the side: at Tc toward A, at Tb toward
    // A, at Ta toward B.
    RechterWinkel(i.I, i.Tc, A[k], FarbeLinien, RadiusKlein, 2);
    RechterWinkel(A[k], i.Tb, i.I, FarbeLinien, RadiusKlein, 2);
    RechterWinkel(i.I, i.Ta, B[k], FarbeLinien, RadiusKlein, 2);
}

// The tangent lengths b - r and a - r on the sides and r on the legs at C.
void TFormRuvRud::Abschnitte(int k)
{
    InkreisAbschnitte(Z, K[size_t(k)], A[k], B[k], C[k], clKastanie);
}

void TFormRuvRud::DreiecksBeschriftungLoeschen(int k)
{
    // Writes the three side labels in the background colour at the same places as the fixed codes
    // in zeichenSatz (c below AB, b upper left of AC, a upper right of BC); these places must
    // change with those codes.
    const TColor hg = FarbeAus(FarbeHintergrund);
    Bei(A[k], B[k], QStringLiteral("c"), Lage::Unten, hg);
    Bei(C[k], B[k], QStringLiteral("a"), Lage::ObenRechts, hg);
    Bei(A[k], C[k], QStringLiteral("b"), Lage::ObenLinks, hg);
}

void TFormRuvRud::Gitter()
{
    auto g = [this](int i, int j) { return G[i][j]; };
    TCanvas &c = Leinwand();
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Farbe = clSilber;
    c.Pen.Breite = 3;
    // The outer square in a pen of 3, the three inner lines each way in a pen of 1.
    c.MoveTo(g(0, 0));
    c.LineTo(g(4, 0));
    c.LineTo(g(4, 4));
    c.LineTo(g(0, 4));
    c.LineTo(g(0, 0));
    c.Pen.Breite = 1;
    for (int i = 1; i <= 3; ++i) {
        c.MoveTo(g(i, 0));
        c.LineTo(g(i, 4));
    }
    for (int j = 1; j <= 3; ++j) {
        c.MoveTo(g(0, j));
        c.LineTo(g(4, j));
    }
    Bei(g(0, 0), g(1, 0), TextR, Lage::Unten, clSchwarz);
    Bei(g(1, 0), g(2, 0), TextR, Lage::Unten, clSchwarz);
    Bei(g(2, 0), g(3, 0), TextAR, Lage::Unten, clSchwarz);
    Bei(g(3, 0), g(4, 0), TextBR, Lage::Unten, clSchwarz);
}

// A dimension line with arrow heads at both ends and its text on a gap in the middle.
void TFormRuvRud::Masslinie(int y, int x1, int x2, const QString &text)
{
    TCanvas &c = Leinwand();
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Farbe = clSchwarz;
    c.Pen.Breite = 3;
    // The arrow heads are two strokes 8 pixels back and 8 pixels up or down from each end of the
    // horizontal line.
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
    c.MoveTo(x1 + 8, y - 8);
    c.LineTo(x1, y);
    c.LineTo(x1 + 8, y + 8);
    c.MoveTo(x2 - 8, y - 8);
    c.LineTo(x2, y);
    c.LineTo(x2 - 8, y + 8);
    // The text is first measured at the origin, then written centred on the line; its background
    // box hides the line behind it.
    TGleichung t(0, 0);
    t.Kasten(FarbeAus(FarbeHintergrund)).Text(text);
    const TGleichungsErgebnis m = t.Messen(c);
    TGleichung(QPoint((x1 + x2) / 2 - m.Breite() / 2, y - m.Hoehe / 2))
        .Kasten(FarbeAus(FarbeHintergrund))
        .Text(text)
        .Schreiben(c);
}

void TFormRuvRud::TeilZeigen(const std::vector<QPoint> &teil, const std::vector<QPoint> &zelle, TColor farbe,
                             int warten, bool animiert)
{
    auto zeichnen = [&](TColor t, TColor z) {
        Z.Polygon(teil, t, clSchwarz, 3);
        Z.Polygon(zelle, z, clSchwarz, 3);
    };
    // Both the piece in its copy and the cell in the grid start in farbe.
    zeichnen(farbe, farbe);
    // 5 - tempo flashes, counted when they begin; each wait reads the tempo anew.
    const int blitze = animiert ? qMax(0, 5 - Tempo()) : 0;
    Anim.Blitzen(
        blitze, [&] { zeichnen(FarbeAus(FarbeDreieck), FarbeAus(FarbeHintergrund)); },
        [&](int, int) { return (5 - Tempo()) * warten; }, [&] { zeichnen(farbe, farbe); },
        [&](int, int) { return (5 - Tempo()) * 2 * warten; }, animiert, false);
}

void TFormRuvRud::KopieZeigen(int k, const std::array<std::vector<QPoint>, 5> &zellen, int warten, bool animiert)
{
    const TInkreis &i = K[size_t(k)];
    // The cells in zellen must follow this order: the two pieces at A, the two at B, then the
    // square at C.
    TeilZeigen(i.StueckATc(A[k]), zellen[0], FarbeTeilA, warten, animiert);
    TeilZeigen(i.StueckATb(A[k]), zellen[1], FarbeTeilA, warten, animiert);
    TeilZeigen(i.StueckBTc(B[k]), zellen[2], FarbeTeilB, warten, animiert);
    TeilZeigen(i.StueckBTa(B[k]), zellen[3], FarbeTeilB, warten, animiert);
    TeilZeigen(i.Quadrat(C[k]), zellen[4], FarbeAus(FarbeHellorange), warten, animiert);
}

QRect TFormRuvRud::SatzPlatz()
{
    const int W = Image1->width(), H = Image1->height();
    const int zh = Zeilenhoehe;
    // y7 is where block 7 begins (TextY[7] in step 13).
    const int y7 = Y0 + 2 * K[0].r;
    // The room below block 7's first two lines, less 24 pixels, is the height the panel's font is
    // fitted to; its width may reach to 32 pixels short of the right edge past X0.
    const int hoehe = H - 2 * zh - y7 - 24;
    PanelSatzAnpassen(SatzSchrift, false, W - X0 - 32, hoehe);
    const int w = LabelTest->width(), h = LabelTest->height();
    // Centres the panel vertically between y7 + 2 lines + 24 and the bottom, and horizontally
    // between X0 and the right edge. Example: H = 800, y7 = 500, a line of 30 and h = 100 give
    // (800 + 500 + 60 - 100 + 24) / 2 = 642, less BildRand.
    int oben = (H + y7 + 2 * zh - h + 24) / 2 - BildRand;
    // At the least font size the panel may be taller than the room below the texts; it stays
    // on the drawing surface all the same.
    oben = qMin(oben, H - PanelSatz->height());
    return QRect(QPoint((W + X0 - w) / 2 - BildRand, oben), PanelSatz->size());
}

// ---------------------------------------------------------------- steps

void TFormRuvRud::SchrittZeichnen(int n, bool animiert)
{
    const int zh = Zeilenhoehe;
    const TColor dreieck = FarbeAus(FarbeDreieck);
    auto g = [this](int i, int j) { return G[i][j]; };
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck(0, true, dreieck);
        RechterWinkel(A[0], C[0], B[0], clSchwarz, RadiusC, 3);
        Winkelboegen();
        TextLinks = (RandX + SeiteC + Image1->width() - TextBreite) / 2;
        // Block 1 starts at RandY, level with the top of copy 0 and of the grid.
        TextY[1] = RandY;
        BlockSchreiben(1, true);
        break;
    case 1:
        // Block 1 has four lines, so block 2 starts four line heights below it.
        TextY[2] = TextY[1] + 4 * zh;
        BlockSchreiben(2, true);
        Dreieck(1, true, dreieck);
        RechterWinkel(A[1], C[1], B[1], clSchwarz, RadiusKlein, 3);
        ZeichneInkreis(Leinwand(), K[1], clSchwarz, 2);
        break;
    case 2: {
        // Block 2 has a single line, so block 3 needs only Zeilenhoehe125 of room.
        TextY[3] = TextY[2] + Zeilenhoehe125;
        BlockSchreiben(3, true);
        const TInkreis &i = K[1];
        Radien(1, FarbeLinien);
        KleineWinkel(1);
        Bei(i.I, i.Tb, TextR, Lage::UntenLinks);
        Bei(i.I, i.Tc, TextR, Lage::Rechts);
        Bei(i.I, i.Ta, TextR, Lage::ObenLinks);
        DreiecksBeschriftungLoeschen(1);
        Abschnitte(1);
        break;
    }
    case 3:
        // Block 3 has four lines.
        TextY[4] = TextY[3] + 4 * zh;
        BlockSchreiben(4, true);
        Dreieck(2, true, dreieck);
        Radien(2, FarbeLinien);
        // The two lines from A and B to the incentre are the bisectors of alpha and beta; with the
        // radii they cut copy 2 into the five pieces.
        Z.Linie(A[2], K[2].I, FarbeLinien, 2);
        Z.Linie(K[2].I, B[2], FarbeLinien, 2);
        KleineWinkel(2);
        RechterWinkel(A[2], C[2], B[2], clSchwarz, RadiusKlein, 2);
        DreiecksBeschriftungLoeschen(2);
        Abschnitte(2);
        break;
    case 4: {
        // Blocks 1 to 4 are written again with sichtbar false at the TextY they were first written
        // at, so steps 0 to 3 must have set those values.
        for (int k = 1; k <= 4; ++k)
            BlockSchreiben(k, false);
        // Block 5 starts level with copy 3's apex C[3].
        TextY[5] = RandY + 3 * (RandY + HoeheH);
        BlockSchreiben(5, true);
        const TInkreis &i = K[3];
        Dreieck(3, false, dreieck);
        Z.Linie(i.Tb, i.I, FarbeLinien, 2);
        Z.Linie(i.I, i.Ta, FarbeLinien, 2);
        Z.Linie(A[3], i.I, FarbeLinien, 2);
        Z.Linie(i.I, B[3], FarbeLinien, 2);
        KleineWinkel(3);
        RechterWinkel(A[3], C[3], B[3], clSchwarz, RadiusKlein, 2);
        Abschnitte(3);
        // The radii once more in the pen the last mark left: black.
        Radien(3, clSchwarz);
        Gitter();
        break;
    }
    case 5:
        BlockSchreiben(5, false);
        // Steps 5 to 9 place copy 3's pieces in the bottom row of height r: the two A pieces, with
        // legs r and b - r, halve the cell under the b - r column, the two B pieces the cell under
        // the a - r column, and the r × r square the second cell.
        TeilZeigen(K[3].StueckATc(A[3]), {g(3, 0), g(4, 0), g(4, 1)}, FarbeTeilA, 25, animiert);
        break;
    case 6:
        TeilZeigen(K[3].StueckATb(A[3]), {g(3, 0), g(3, 1), g(4, 1)}, FarbeTeilA, 25, animiert);
        break;
    case 7:
        TeilZeigen(K[3].StueckBTc(B[3]), {g(2, 0), g(3, 0), g(2, 1)}, FarbeTeilB, 25, animiert);
        break;
    case 8:
        TeilZeigen(K[3].StueckBTa(B[3]), {g(2, 1), g(3, 1), g(3, 0)}, FarbeTeilB, 25, animiert);
        break;
    case 9:
        TeilZeigen(K[3].Quadrat(C[3]), {g(1, 1), g(2, 1), g(2, 0), g(1, 0)}, FarbeAus(FarbeHellorange), 25, animiert);
        break;
    case 10:
        TextY[6] = Y0 + 2 * zh;
        BlockSchreiben(6, true);
        // Copy 2 fills the second row from the bottom in the same way, one r higher.
        KopieZeigen(2,
                    {{{g(3, 1), g(4, 1), g(4, 2)},
                      {g(3, 1), g(3, 2), g(4, 2)},
                      {g(2, 2), g(2, 1), g(3, 1)},
                      {g(2, 2), g(3, 2), g(3, 1)},
                      {g(1, 2), g(2, 2), g(2, 1), g(1, 1)}}},
                    10, animiert);
        break;
    case 11:
        // Copy 1 lies in the left column of width r, turned a quarter: A pieces in the b - r row,
        // B pieces in the a - r row, square in the second row.
        KopieZeigen(1,
                    {{{g(0, 3), g(0, 4), g(1, 4)},
                      {g(0, 3), g(1, 3), g(1, 4)},
                      {g(0, 2), g(0, 3), g(1, 2)},
                      {g(1, 2), g(1, 3), g(0, 3)},
                      {g(0, 1), g(0, 2), g(1, 2), g(1, 1)}}},
                    10, animiert);
        break;
    case 12:
        // Copy 0 takes the second column's two upper cells, and its square the grid's bottom left
        // cell; the only cell left free is columns 2 to 4 and rows 2 to 4.
        KopieZeigen(0,
                    {{{g(1, 3), g(1, 4), g(2, 4)},
                      {g(1, 3), g(2, 3), g(2, 4)},
                      {g(1, 2), g(1, 3), g(2, 2)},
                      {g(2, 2), g(2, 3), g(1, 3)},
                      {g(0, 0), g(0, 1), g(1, 1), g(1, 0)}}},
                    5, animiert);
        BlockSchreiben(6, false);
        break;
    case 13: {
        const int r = K[0].r;
        // c spans the last two columns, (a - r) + (b - r); a + b spans the whole bottom edge, half
        // an r lower.
        Masslinie(Y0 + r, g(2, 0).x(), g(4, 0).x(), QStringLiteral(" c "));
        Masslinie(Y0 + r + r / 2, g(0, 0).x(), g(4, 0).x(), QStringLiteral(" a+b "));
        // The square left free: its side is a + b - 2r = c.
        Z.ZeichneViereck(g(2, 2), g(4, 2), g(4, 4), g(2, 4), 3, FarbeAus(FarbeHintergrund), clSchwarz,
                         QStringLiteral("c²"));
        TextY[7] = Y0 + 2 * r;
        BlockSchreiben(7, true);
        break;
    }
    case 14: {
        Dreieck(0, false, dreieck);
        RechterWinkel(A[0], C[0], B[0], clSchwarz, RadiusC, 3);
        Winkelboegen();
        // The five pieces of one triangle fill a rectangle r × (a + b - r): of the triangle's area.
        Z.ZeichneViereck(g(0, 4), g(1, 4), g(1, 1), g(0, 1), 3, dreieck, clSchwarz, {});
        TafelSetzen(PanelSatz, SatzPlatz());
        break;
    }
    default:
        break;
    }
}
