/*
 * Draws the proof step by step, with the figure at the left and a text column at its right.
 * Massstab measures the widest column line over both languages, derives the unit and the anchor
 * X0, Y0 from it and the canvas, then calls PunkteFestlegen; the six points set there serve every
 * step. SchrittZeichnen draws only what step n adds. The text steps share TextZeile and the pen
 * positions XA, XB and XC, so they depend on being drawn in order from step 0.
 */
#include "proofs/calculation/UnitDavoze.h"

#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzDavoze;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.Zurueck = TZurueckArt::OhnePunkte; // the points never change
    return o;
}

// The equations of the two computations (the same in both languages).
const QString AGleich = QStringLiteral("A ");
const QString Formel3 = QStringLiteral("= 2 • ½ ab   +  (b - a) • b");
const QString Formel4 = QStringLiteral("=  ab   +  b²  -  ab   =   b²");
const QString Formel5 = QStringLiteral("A = ½ c²  +  ½ •(b - a)•(b + a)");
const QString Formel6 = QStringLiteral("= ½ c²  +  ½b² -  ½a²");
const QString Formel7 = QStringLiteral("b² = ½ c²  +  ½b² -  ½a²");
const QString Formel8 = QStringLiteral("2•b²  =  c²  +  b² - a²");
const QString Schritt8Rand = QStringLiteral("| •2");
const QString Schritt9Rand = QStringLiteral("| +a² -b²");

} // namespace

QString TFormDavoze::Satz1()
{
    return DeEn(QStringLiteral("Drehe eine Kopie des Dreiecks um 90°"), QStringLiteral("Rotate a copy of the triangle through 90°"));
}

QString TFormDavoze::Satz2()
{
    return DeEn(QStringLiteral("und füge ein passendes Parallelogramm dazu."),
                QStringLiteral("and add an appropriate parallelogram."));
}

QString TFormDavoze::Satz3a()
{
    return DeEn(QStringLiteral("Die Fläche dieses Vierecks kann man"), QStringLiteral("The area of this quadrangle can be"));
}

QString TFormDavoze::Satz3b()
{
    return DeEn(QStringLiteral("auf zwei Arten berechnen:"), QStringLiteral("calculated in two ways:"));
}

QString TFormDavoze::Satz5()
{
    return DeEn(QStringLiteral("und"), QStringLiteral("and"));
}

QString TFormDavoze::Satz7()
{
    return DeEn(QStringLiteral("Setze die beiden Ergebnisse gleich:"), QStringLiteral("These results are equal:"));
}

// The width leaves 64 pixels of margin beside the column and is divided into 15 units; the height
// uses 90 % of the canvas, less 48 pixels, over VerhA + VerhB units. For w = 1200 and a 400-pixel
// column the width gives Abschneiden(736 / 15), about 49. The smaller limit wins, and a canvas too
// small for either still gets a unit of 1.
int TFormDavoze::EinheitFuer(int w, int h, int spalte)
{
    const int breite = Abschneiden(double(w - spalte - 64) / 15);
    const int hoehe = Abschneiden((0.9 * h - 16 - 32) / (VerhA + VerhB));
    return qMax(1, Minimum(breite, hoehe));
}

int TFormDavoze::SpaltenBreite()
{
    // Every line the column holds, each measured from the column's left edge: the sentences
    // in the normal size, the equations in the large size with the remarks behind them.
    return BreiteBeiderSprachen([this] { return spaltenBreiteSprache(); });
}

// Each line is measured as if written at x = 0, so its Rechts is its width. The equations are
// measured with the same prefix and size as in SchrittZeichnen; only those of steps 7 and 8 carry
// the remark written behind them in steps 8 and 9.
int TFormDavoze::spaltenBreiteSprache()
{
    TCanvas &c = Leinwand();
    auto satz = [&](const QString &t) { return TGleichung(0, 0).Text(t).Messen(c).Rechts; };
    auto formel = [&](const QString &vorn, const QString &t, const QString &rand = {}) {
        TGleichung g(0, 0);
        g.Groesse(SchriftGross).Text(vorn).Text(t);
        if (!rand.isEmpty())
            g.Groesse(SchriftNormal).Text(rand);
        return g.Messen(c).Rechts;
    };
    int breite = 0;
    for (const QString &t : {Satz1(), Satz2(), Satz3a(), Satz3b(), Satz5(), Satz7()})
        breite = qMax(breite, satz(t));
    breite = qMax(breite, formel(AGleich, Formel3));
    breite = qMax(breite, formel(AGleich, Formel4));
    breite = qMax(breite, formel(QString(), Formel5));
    breite = qMax(breite, formel(AGleich, Formel6));
    breite = qMax(breite, formel(QString(), Formel7, Schritt8Rand));
    breite = qMax(breite, formel(QString(), Formel8, Schritt9Rand));
    return breite;
}

void TFormDavoze::Massstab()
{
    const int W = Image1->width(), H = Image1->height();
    SpaltenInhalt = SpaltenBreite();
    TextBreite = SpaltenInhalt + 32;
    Einheit = EinheitFuer(W, H, SpaltenInhalt);
    SeiteA = VerhA * Einheit;
    SeiteB = VerhB * Einheit;
    SeiteC = VerhC * Einheit;
    // The free width is split in thirds: X0 is the left margin, and TextLinks leaves a gap of X0 +
    // 32 between the figure's right edge at X0 + SeiteB and the column.
    X0 = (W - TextBreite - SeiteB - 16) / 3;
    // The figure reaches from P2, SeiteA above Y0, down to P4, SeiteB below it; a quarter of the
    // free height goes above it.
    Y0 = (H - SeiteA - SeiteB - 16) / 4 + SeiteA;
    TextLinks = SeiteB + 2 * X0 + 32;
    PunkteFestlegen();
}

TFormDavoze::TFormDavoze() : TBeweisFenster(9, optionen(), zeichenSatz()) {}

void TFormDavoze::FormCreate()
{
    Massstab();
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 9; }, true);
}

QString TFormDavoze::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras nach J. Davoze"),
                QStringLiteral("Proof of Pythagoras´ Theorem by J. Davoze"));
}

// P3 is the right angle, with leg b running left to P1 and leg a running up to P2. P4 lies b below
// P3 and P5 lies a left of it, where the turned copy puts P1 and P2. P6 is P4 moved b - a to the
// left, so P4, P6, P1, P5 is a parallelogram with sides b - a at top and bottom and height b.
void TFormDavoze::PunkteFestlegen()
{
    P1 = QPoint(X0, Y0);
    P2 = QPoint(X0 + SeiteB, Y0 - SeiteA);
    P3 = QPoint(X0 + SeiteB, Y0);
    P4 = QPoint(X0 + SeiteB, Y0 + SeiteB);
    P5 = QPoint(X0 + SeiteB - SeiteA, Y0);
    P6 = QPoint(X0 + SeiteA, Y0 + SeiteB);
}

void TFormDavoze::Dreieck()
{
    DavozeDreieck(Z, P1, P2, P3, QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a"));
}

// A copy of the triangle P3, P1, P2 turns by 90° about P3, so that P1 goes to P4 and P2 to P5;
// the fixed triangle is drawn beneath it and its lines above it in every sub-step.
void TFormDavoze::Drehung(bool animiert)
{
    DavozeDrehung(
        Anim, {P3, P1, P2}, P3, M_PI / 2, animiert, [this] { Z.Polygon({P1, P2, P3}, FarbeAus(FarbeDreieck), clSchwarz, 3); },
        [this] {
            Z.Linie(P1, P2, clSchwarz, 3);
            Z.LineToP(P3);
        });
}

void TFormDavoze::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    const TColor beschr = FarbeBeschriftung;
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), cc = QStringLiteral("c"), ba = QStringLiteral("b-a");
    auto satz = [&](int y, const QString &text, bool sichtbar = true) {
        return TGleichung(TextLinks, y).Text(text).Schreiben(c, sichtbar);
    };
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck();
        Z.ZeichneRechterWinkel(P2, P3, P1, clSchwarz, 28);
        break;
    case 1:
        TextZeile = Zh;
        satz(TextZeile, Satz1());
        // The label below the leg b would be half covered by the turned copy; it is taken away
        // first and written above the leg afterwards.
        SchreibeBei(Z, P1, P3, b, beschr, Lage::Unten, false);
        Drehung(animiert);
        Z.SchreibeBei(P1, P3, b, beschr, Lage::Oben);
        Z.SchreibeBei(P3, P4, b, beschr, Lage::Rechts);
        Z.SchreibeBei(P3, P5, a, beschr, Lage::Unten);
        Z.SchreibeBei(P5, P4, cc, beschr, Lage::ObenRechts);
        Z.ZeichneRechterWinkel(P2, P3, P1, clSchwarz, 28);
        Z.ZeichneRechterWinkel(P5, P3, P4, clSchwarz, 28);
        break;
    case 2:
        satz(TextZeile + Zh, Satz2());
        Z.ZeichneViereck(P4, P6, P1, P5, 3, FarbeAus(FarbeHellorange), clSchwarz, {});
        Z.SchreibeBei(P1, P6, cc, beschr, Lage::UntenLinks);
        Z.SchreibeBei(P1, P5, ba, beschr, Lage::Unten);
        Z.SchreibeBei(P6, P4, ba, beschr, Lage::Unten);
        break;
    case 3: {
        // Steps 1 and 2 wrote their sentences on lines Zh and 2·Zh; writing them again invisible
        // clears those lines before Satz3a and Satz3b take their place.
        satz(Zh, Satz1(), false);
        satz(2 * Zh, Satz2(), false);
        TextZeile = Zh;
        satz(TextZeile, Satz3a());
        satz(TextZeile + Zh, Satz3b());
        const TGleichungsErgebnis e =
            TGleichung(TextLinks, TextZeile + 2 * Zh).Groesse(SchriftGross).Text(AGleich).Merke("A").Text(Formel3).Schreiben(c);
        // XA is the pen x after "A ", so later equations that begin with "=" line up under this
        // one's equal sign.
        XA = e.X("A");
        DavozeFlaechenText(c, P1, P2, P3, QStringLiteral("½ ab"), SchriftGross);
        DavozeFlaechenText(c, P4, P5, P3, QStringLiteral("½ ab"), SchriftGross);
        Z.SchreibeBei(P5, P6, QStringLiteral("(b-a) • b"), beschr, Lage::Mitte);
        break;
    }
    case 4:
        // Step 3's equation stood at TextZeile + 2·Zh; this one goes one line height below it.
        TextZeile += 3 * Zh;
        TGleichung(XA, TextZeile).Groesse(SchriftGross).Text(Formel4).Schreiben(c);
        break;
    case 5: {
        TextZeile += Zh + Zh / 2;
        const int rw = 2 * SchriftGross;
        // The quadrangle is cut along P2-P6 into a red triangle, right-angled at P1 with both legs
        // c, and an orange one, right-angled at P4, with legs b + a along P2-P4 and b - a along
        // P4-P6.
        Z.Polygon({P2, P1, P6}, FarbeAus(FarbeRot), clSchwarz, 3);
        DavozeFlaechenText(c, P2, P1, P6, QStringLiteral("½ c²"), SchriftGross);
        Z.ZeichneRechterWinkel(P6, P1, P2, clSchwarz, rw);
        Z.Polygon({P2, P4, P6}, FarbeAus(FarbeHellorange), clSchwarz, 3);
        // A short tick at P3 marks where a ends and b begins on the side P2-P4.
        Z.Linie(P3 - QPoint(4, 0), P3 + QPoint(4, 0), clSchwarz, 3);
        TGleichung(0, (P3.y() + P4.y() + P6.y()) / 3).EndetBei(P3.x() - 8).Text(QStringLiteral("½(b-a)(b+a)")).Schreiben(c);
        Z.ZeichneRechterWinkel(P2, P4, P6, clSchwarz, rw);
        DavozeGepunktet(Z, {{P1, P3}, {P5, P4}});
        satz(TextZeile, Satz5());
        TGleichung(TextLinks, TextZeile + Zh + Zh / 2).Groesse(SchriftGross).Text(Formel5).Schreiben(c);
        break;
    }
    case 6:
        TextZeile += Zh + Zh / 2;
        TGleichung(XA, TextZeile + Zh + Zh / 2).Groesse(SchriftGross).Text(Formel6).Schreiben(c);
        break;
    case 7:
        TextZeile += 3 * Zh + Zh / 2;
        satz(TextZeile, Satz7());
        XB = TGleichung(TextLinks, TextZeile + Zh + Zh / 2).Groesse(SchriftGross).Text(Formel7).Schreiben(c).Ende.x();
        break;
    case 8:
        // TextZeile now equals the y of step 7's equation, so the remark at TextZeile + 4 sits on
        // that line.
        TextZeile += Zh + Zh / 2;
        TGleichung(XB, TextZeile + 4).Text(Schritt8Rand).Schreiben(c);
        XC = TGleichung(TextLinks, TextZeile + Zh + Zh / 2).Groesse(SchriftGross).Text(Formel8).Schreiben(c).Ende.x();
        break;
    case 9: {
        // After adding 2·Zh, TextZeile - Zh/2 is the y of step 8's equation (the old TextZeile +
        // 1.5·Zh), so the remark at XC goes right behind that equation.
        TextZeile += 2 * Zh;
        const TGleichungsErgebnis e = TGleichung(XC, TextZeile - Zh / 2 + 4).Text(Schritt9Rand).Schreiben(c);
        // rechts is the room between the figure's right edge plus 32 pixels and SpalteLinks. The
        // predicate is true for panel widths above a third of SpalteLinks - 16 or above that room.
        const int rechts = SpalteLinks - X0 - SeiteB - 32;
        PanelSatzAnpassen(40, false, [rechts](int w) { return w > (SpalteLinks - 16) / 3 || w > rechts; });
        // Between the figure and the control column; below the last line, but never below the
        // drawing area.
        const int links = (X0 + SeiteB + SpalteLinks - PanelSatz->width() - 48) / 2;
        const int unten = Image1->height() - PanelSatz->height();
        TafelSetzen(PanelSatz, links, Minimum(e.Ende.y() + 2 * SchriftGross + 24, unten));
        break;
    }
    default:
        break;
    }
}
