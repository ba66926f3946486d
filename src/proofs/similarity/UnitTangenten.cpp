/*
 * Draws, step by step, a proof of Pythagoras's theorem for a triangle ABC with a right angle at C.
 * A circle about B with radius a cuts AB in D, and the perpendicular to AB in D meets AC in E; the
 * tangents ED and EC and the similar triangles ADE and ABC then give two proportions that reduce
 * to c² - a² = b². FormCreate scales the figure to the canvas and fixes the points, then
 * SchrittZeichnen draws steps 0 to 12 in order, each building on what the earlier steps left on
 * the canvas. Some steps store text columns (PfeilSpalte, Merkspalte, NotizSpalte, SchlussSpalte)
 * that later steps read, so step 8 needs step 7, step 11 needs step 10, and step 12 needs step 11.
 */
#include "proofs/similarity/UnitTangenten.h"

#include "player/Bogen.h"
#include "player/Gleichung.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels of up to 3 characters, two pixels beside their anchor; the triangle's labels below AB,
// upper left of AC and right of BC; triangles with pen 3.
const TZeichenSatz SatzTangenten{
    .BeiLaenge = LaengeNormal,
    .Luecke = LueckeSeitlich2,
    .Beschriftung = TDreieckBeschriftung::FesteCodes,
    .Code12 = Lage::Unten,
    .Code13 = Lage::ObenLinks,
    .Code23 = Lage::Rechts,
    .DreieckStift = StiftDick,
};

// Engine settings handed to the base class by the constructor.
TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.Zurueck = TZurueckArt::OhnePunkte;
    o.TempoVerzoegerung = true;
    return o;
}

// The fractions of this window: numerator and denominator in the normal size.
TBruchStil bruchStil()
{
    TBruchStil s;
    s.Groesse = SchriftNormal;
    return s;
}

// Where the lines begin, measured from A's line: the observations, the proportions and the
// last two lines.
int abstandY3() { return Zeilenhoehe / 2; }
// y7 lands exactly on y6 of SchrittZeichnen (y3 + Zeilenhoehe125 + Zeilenhoehe), so the heading of
// the proportions shares its line with the reason from step 6, which step 7 clears first.
int abstandY7() { return abstandY3() + Zeilenhoehe125 + Zeilenhoehe; }
// Leaves room for the heading, the two fractions at y7 + Zeilenhoehe125 and y7 + 3·Zeilenhoehe125,
// and "und auch" between them.
int abstandY10() { return abstandY7() + 2 * Zeilenhoehe + 3 * Zeilenhoehe125; }
// From A's line to the bottom of the last line.
int abstandUnten() { return abstandY10() + Zeilenhoehe15 + Zeilenhoehe; }

// The baseline of AB sits 1.1 heights plus one font size down, so C, at Y0 - hoeheH, keeps
// 0.1·hoeheH + SchriftNormal above it for its label; with hoeheH = 200, that is 20 + SchriftNormal
// pixels.
int y0Fuer(int hoeheH) { return Runden(1.1 * hoeheH) + SchriftNormal; }

const QString Warum = QStringLiteral("Warum?"), Why = QStringLiteral("Why?");

} // namespace

// The 12 equals the highest step that SchrittZeichnen draws.
TFormTangenten::TFormTangenten() : TBeweisFenster(12, optionen(), SatzTangenten) {}

int TFormTangenten::EinheitFuer(int w, int h)
{
    // Starts with side c at most half the canvas wide (w = 800 and VerhC = 5 give e = 80), then
    // shrinks one unit at a time until the lowest text line fits; e never drops below 1.
    int e = qMax(1, (w / 2) / VerhC);
    // The last line ends 8 pixels above the canvas's bottom edge at the most.
    while (e > 1 && y0Fuer(TDreieckLaengen::Berechnen(VerhA, VerhB, VerhC, e).HoeheH) + abstandUnten() + 8 > h)
        --e;
    return e;
}

int TFormTangenten::SchritteBogen(int tempo)
{
    // A higher tempo gives fewer sub-steps: tempo 4 gives 25, tempo 1 gives 100.
    return (4 - tempo + 1) * 25;
}

double TFormTangenten::BogenWinkel()
{
    // With the right angle at C, the cosine of the angle at B is a/c, so the arc from D to C turns
    // by this angle; a = 3 and c = 5 give about 0.927 rad (53.13°).
    return std::acos(double(VerhA) / VerhC);
}

int TFormTangenten::UntereKante() const
{
    return Y0 + abstandUnten();
}

int TFormTangenten::Y3() const { return A.y() + abstandY3(); }
int TFormTangenten::Y7() const { return A.y() + abstandY7(); }
int TFormTangenten::Y10() const { return A.y() + abstandY10(); }

void TFormTangenten::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 2;
    WinkelStil.LoeschKasten = false;
    // The right-angle dot is drawn 8 points smaller than the Greek angle letters.
    WinkelStil.Groesse = [](const QString &b, int) { return b == WinkelZeichen::Punkt ? SchriftNormal - 8 : SchriftNormal; };
    PunktStil.VolleAusdehnung = true;
    PunktStil.Luecke[Lage::Links] = QPoint(2, 0);
    PunktStil.Luecke[Lage::Rechts] = QPoint(2, 0);
    PunktStil.Luecke[Lage::Oben] = QPoint(0, 0);
    PunktStil.Luecke[Lage::Unten] = QPoint(0, 2);

    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // A starts at 35% of the width, which leaves the left part for the formula panel.
    X0 = Runden(0.35 * W);
    Y0 = y0Fuer(HoeheH);
    A = QPoint(X0, Y0);
    B = QPoint(X0 + SeiteC, Y0);
    // C lies HoeheH above AB and AbschnittQ to the right of A.
    C = QPoint(X0 + AbschnittQ, Y0 - HoeheH);
    // BD = a, so D is where the circle about B through C cuts AB.
    D = QPoint(B.x() - SeiteA, Y0);
    // DE = x = a·(c - a)/b, because ADE ~ ABC gives DE/AD = BC/AC; for a = 3, b = 4, c = 5 this is
    // 3·2/4 = 1.5 units, and E lies on AC.
    E = QPoint(D.x(), Y0 - Runden(double(SeiteA) / SeiteB * (SeiteC - SeiteA)));

    // The formula panel: from 48 points down until it is at most half the column's x and 280 wide.
    SatzSchrift = PanelSatzAnpassen(48, false, [](int w) { return w > SpalteLinks / 2 || w > 280; });
    // Centred horizontally in the space left of A, half the triangle's height below AB.
    TafelSetzen(PanelSatz, (X0 - PanelSatz->width()) / 2, HoeheH / 2 + Y0);
    // The panel belongs to step 12 only, and only once that step has been drawn.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == 12 && GezeichneterSchritt >= 12; });
}

QString TFormTangenten::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras mit Tangenten"),
                QStringLiteral("Proof of Pythagoras´ Theorem by Using Tangents"));
}

void TFormTangenten::Zeile(int x, int y, const QString &de, const QString &en, bool sichtbar, bool fett)
{
    // Writing the same text again with sichtbar false removes it; later steps clear earlier lines
    // this way.
    TGleichung(x, y).Fett(fett).Text(DeEn(de, en)).Schreiben(Leinwand(), sichtbar);
}

// The circle about B through D and C, drawn from D upwards through the same BogenEcken corners
// at every tempo; while animating its radius turns with it.
void TFormTangenten::KreisUmB(bool animiert)
{
    TEckenBogen s;
    s.Zentrum = B;
    s.Anfang = D;
    s.Winkel = -BogenWinkel(); // from D upwards: clockwise on the screen
    s.Schritte = SchritteBogen(Tempo());
    s.Warten = TWartezeit([this](int, int) { return Verzoegerung; });
    s.Farbe = clSilber;
    s.Breite = 1;
    s.Ecken = BogenEcken;
    s.BogenFarbe = clSilber;
    s.BogenBreite = 3;
    EckenBogenZeichnen(Anim, s, animiert);
}

// The right angle at D, then the perpendicular grows from D up to E.
void TFormTangenten::LotInD(bool animiert)
{
    // The right-angle mark comes first, so the growing side DE is drawn over it.
    ZeichneWinkel(Leinwand(), E, D, A, true, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
    AbbruchFlag() = false;
    TWachsendeStrecken s;
    s.Strecken = {{D, E}};
    // One pixel per sub-step; qMax keeps at least one sub-step when E sits at D's height.
    s.Schritte = qMax(1, std::abs(E.y() - D.y()));
    s.Warten = TWartezeit([this](int, int) { return Verzoegerung / 2; });
    s.Farbe = clBlau;
    s.Breite = 3;
    StreckenWachsen(Anim, s, animiert);
}

// The two proportions of the similar triangles ADE and ABC.
void TFormTangenten::Beweisblock()
{
    TCanvas &c = Leinwand();
    const int y7 = Y7(), Z125 = Zeilenhoehe125;
    Zeile(Einzug, y7, QStringLiteral("Deshalb gilt"), QStringLiteral("Therefore is valid"));
    Zeile(Einzug, y7 + 2 * Z125 + 4, QStringLiteral("und auch"), QStringLiteral("and also"));
    const TBruchStil b = bruchStil();
    TGleichung(Einzug, y7 + Z125)
        .Fett()
        .Bruch(QStringLiteral("x"), QStringLiteral("c - a"), b)
        .Luecke(48)
        .Text(QStringLiteral("="))
        .Luecke(48)
        .Bruch(QStringLiteral("a"), QStringLiteral("b"), b)
        .Schreiben(c);
    // Pauses for 50 delays between the two proportions.
    Anim.Innehalten(TWartezeit([this](int, int) { return Verzoegerung * 50; }), AnimFlag());
    const TGleichungsErgebnis r = TGleichung(Einzug, y7 + 3 * Z125)
                                      .Fett()
                                      .Bruch(QStringLiteral("x"), QStringLiteral("b - x"), b)
                                      .Luecke(48)
                                      .Text(QStringLiteral("="))
                                      .Luecke(48)
                                      .Bruch(QStringLiteral("a"), QStringLiteral("c"), b)
                                      .Schreiben(c);
    // Steps 8 and 9 both start their arrows at this column, so the rearrangements of both
    // proportions line up right of the second fraction.
    PfeilSpalte = r.Ende.x() + 24;
}

void TFormTangenten::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe, Z15 = Zeilenhoehe15, Z125 = Zeilenhoehe125;
    // y5 holds observation 2; y6 = y5 + Zh coincides with y7; y11 lies one Zeilenhoehe15 below
    // y10.
    const int y3 = Y3(), y5 = y3 + Z125, y6 = y5 + Zh, y7 = Y7(), y10 = Y10(), y11 = y10 + Z15;
    const TColor hg = FarbeAus(FarbeHintergrund);
    const TBruchStil b = bruchStil();
    switch (n) {
    case 0:
        // Step 0 clears the canvas, so a restart begins empty.
        Z.Leeren(hg);
        c.Pen.Breite = 3;
        Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clRot, QStringLiteral("c"),
                         QStringLiteral("b"), QStringLiteral("a"));
        ZeichneWinkel(c, B, A, C, true, clRot, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, C, B, A, true, clRot, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        ZeichneWinkel(c, A, C, B, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        SchreibePunkt(c, A, QStringLiteral("A"), Lage::Links, clRot, true, PunktStil);
        SchreibePunkt(c, B, QStringLiteral("B"), Lage::Rechts, clRot, true, PunktStil);
        SchreibePunkt(c, C, QStringLiteral("C"), Lage::Oben, clRot, true, PunktStil);
        break;
    case 1:
        Zeile(TextLinks, Zh, QStringLiteral("Zeichne um B einen Kreis mit Radius a"),
              QStringLiteral("Plot a circle with radius a and centre point B"));
        // The label c gives way to a on DB and c-a on AD.
        SchreibeBei(Z, A, B, QStringLiteral("c"), FarbeBeschriftung, Lage::Unten, false);
        Z.Linie(A, D, clRot, 3); // the erased label's box cut into the outline
        SchreibeBei(Z, D, B, QStringLiteral("a"), FarbeBeschriftung, Lage::Unten, true);
        SchreibeBei(Z, A, D, QStringLiteral("c-a"), FarbeBeschriftung, Lage::Unten, true);
        SchreibePunkt(c, D, QStringLiteral("D"), Lage::Unten, clBlau, true, PunktStil);
        KreisUmB(animiert);
        break;
    case 2:
        // The English text needs a second line at 3·Zh; step 3 removes it as well.
        Zeile(TextLinks, 2 * Zh, QStringLiteral("und errichte in D das Lot zu AB."), QStringLiteral("and draw through D a line"));
        if (!Deutsch)
            Zeile(TextLinks, 3 * Zh, QString(), QStringLiteral("perpendicular to AB."));
        LotInD(animiert);
        SchreibePunkt(c, E, QStringLiteral("E"), Lage::Oben, clBlau, true, PunktStil);
        break;
    case 3:
        // Step 3 takes off the instructions of steps 1 and 2 before writing the observations.
        Zeile(TextLinks, Zh, QStringLiteral("Zeichne um B einen Kreis mit Radius a"),
              QStringLiteral("Plot a circle with radius a and centre point B"), false);
        Zeile(TextLinks, 2 * Zh, QStringLiteral("und errichte in D das Lot zu AB."), QStringLiteral("and draw through D a line"),
              false);
        if (!Deutsch)
            Zeile(TextLinks, 3 * Zh, QString(), QStringLiteral("perpendicular to AB."), false);
        Zeile(Einzug, y3 - Z15, QStringLiteral("Zwei Beobachtungen:"), QStringLiteral("Two observations:"));
        Zeile(TextLinks, y3, QStringLiteral("1. Die Strecken DE und EC sind gleich lang."),
              QStringLiteral("1. The sides DE and EC have the same length."), true, true);
        // Step 4 replaces this question with the reason, on the same line.
        Zeile(Einzug, y3 + Zh, Warum, Why);
        break;
    case 4:
        Zeile(Einzug, y3 + Zh, Warum, Why, false);
        Zeile(Einzug, y3 + Zh, QStringLiteral("Weil sie Tangenten vom selben Punkt an den Kreis sind: x = DE = EC"),
              QStringLiteral("Because both are tangents from E to the circle: x = DE = EC"));
        // As in step 1, the erased label b is redrawn as b-x on AE and x on EC, and x also goes on
        // DE.
        SchreibeBei(Z, A, C, QStringLiteral("b"), FarbeBeschriftung, Lage::ObenLinks, false);
        Z.Linie(A, E, clRot, 3);
        SchreibeBei(Z, A, E, QStringLiteral("b-x"), FarbeBeschriftung, Lage::ObenLinks, true);
        SchreibeBei(Z, E, C, QStringLiteral("x"), FarbeBeschriftung, Lage::ObenLinks, true);
        SchreibeBei(Z, D, E, QStringLiteral("x"), FarbeBeschriftung, Lage::Links, true);
        break;
    case 5:
        Zeile(Einzug, y3 + Zh, QStringLiteral("Weil sie Tangenten vom selben Punkt an den Kreis sind: x = DE = EC"),
              QStringLiteral("Because both are tangents from E to the circle: x = DE = EC"), false);
        // A-D and then A-E in blue outline triangle ADE together with the blue side DE.
        Z.Linie(D, A, clBlau, 3);
        Z.LineToP(E);
        Zeile(TextLinks, y5, QStringLiteral("2. Die Dreiecke ADE und ABC sind zueinander ähnlich."),
              QStringLiteral("2. The triangles ADE and ABC are similar."), true, true);
        Zeile(Einzug, y5 + Zh, Warum, Why);
        break;
    case 6:
        Zeile(Einzug, y5 + Zh, Warum, Why, false);
        Zeile(Einzug, y6, QStringLiteral("Weil sie in zwei Winkeln übereinstimmen."),
              QStringLiteral("Because their angles match."));
        break;
    case 7:
        Zeile(Einzug, y6, QStringLiteral("Weil sie in zwei Winkeln übereinstimmen."),
              QStringLiteral("Because their angles match."), false);
        // Writes at y7, the line where step 6's reason stood before it was cleared just above.
        Beweisblock();
        break;
    case 8:
        // Cross-multiplying x/(c - a) = a/b and dividing by b; with a = 3, b = 4, c = 5: x·4 =
        // 3·2, so x = 1.5.
        TGleichung(PfeilSpalte, y7 + Z125)
            .Fett()
            .Zeichen(QStringLiteral("Û"))
            .Luecke(24)
            .Text(QStringLiteral("x·b = a·(c - a)"))
            .Luecke(24)
            .Zeichen(QStringLiteral("Û"))
            .Luecke(24)
            .Text(QStringLiteral("x = "))
            .Bruch(QStringLiteral("a·(c - a)"), QStringLiteral("b"), b)
            .Luecke(24)
            .Fett(false)
            .Groesse(SchriftNormal - 2)
            .Hoehe(4)
            .Text(QStringLiteral("(1)"))
            .Schreiben(c);
        break;
    case 9:
        // x/(b - x) = a/c gives x·c = a·(b - x); with x = 1.5: 1.5·8 = 12 = 3·4.
        TGleichung(PfeilSpalte, y7 + 3 * Z125)
            .Fett()
            .Zeichen(QStringLiteral("Û"))
            .Luecke(20)
            .Text(QStringLiteral("x·c = a·b - a·x"))
            .Luecke(20)
            .Zeichen(QStringLiteral("Û"))
            .Luecke(20)
            .Text(QStringLiteral("x·(c + a) = a·b"))
            .Luecke(20)
            .Fett(false)
            .Groesse(SchriftNormal - 2)
            .Hoehe(4)
            .Text(QStringLiteral("(2)"))
            .Schreiben(c);
        break;
    case 10: {
        // Merke records the x right after the note; step 11 starts its Þ at Merkspalte + 20,
        // directly under this line's Þ, which also follows a 20-pixel gap.
        const TGleichungsErgebnis r = TGleichung(Einzug, y10)
                                          .Groesse(SchriftNormal - 2)
                                          .Text(DeEn(QStringLiteral("Setze (1) in (2) ein:"), QStringLiteral("Put (1) into (2):")))
                                          .Merke(QStringLiteral("merk"))
                                          .Groesse(SchriftNormal)
                                          .Fett()
                                          .Luecke(20)
                                          .Zeichen(QStringLiteral("Þ"))
                                          .Luecke(20)
                                          .Bruch(QStringLiteral("a·(c - a)"), QStringLiteral("b"), b)
                                          .Luecke(8)
                                          .Text(QStringLiteral("·(c + a)  =  a·b"))
                                          .Schreiben(c);
        Merkspalte = r.X(QStringLiteral("merk"));
        NotizSpalte = r.Ende.x() + 24;
        break;
    }
    case 11: {
        // The note sits 4 pixels lower to suit its smaller font. Multiplying by b and dividing by
        // a turns a·(c - a)/b·(c + a) = a·b into (c - a)·(c + a) = b²; for 3, 4, 5: 2·8 = 16 = 4².
        TGleichung(NotizSpalte, y10 + 4).Groesse(SchriftNormal - 2).Text(QStringLiteral("| ·b :a")).Schreiben(c);
        const TGleichungsErgebnis r = TGleichung(Merkspalte + 20, y11)
                                          .Fett()
                                          .Zeichen(QStringLiteral("Þ"))
                                          .Luecke(20)
                                          .Text(QStringLiteral("(c - a)·(c + a) = b²"))
                                          .Schreiben(c);
        SchlussSpalte = r.Ende.x() + 24;
        break;
    }
    case 12:
        // Expanding the product gives c² - a² = b², the theorem.
        TGleichung(SchlussSpalte, y11)
            .Fett()
            .Zeichen(QStringLiteral("Û"))
            .Luecke(20)
            .Text(QStringLiteral("c² - a² = b²"))
            .Schreiben(c);
        // Moves the formula panel to the upper left, vertically centred above AB's line and
        // clamped at 0, then shows it in front.
        TafelSetzen(PanelSatz, 40 - BildRand, qMax(0, Y0 / 2 - PanelSatz->height() / 2 - BildRand));
        PanelSatz->show();
        PanelSatz->raise();
        break;
    // Other step numbers draw nothing.
    default:
        break;
    }
}
