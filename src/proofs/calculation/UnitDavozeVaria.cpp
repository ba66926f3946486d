/*
 * Draws a second form of the quadrangle proof, with the text column at the left edge and the
 * figure at the right. Massstab fixes the unit, the anchor C = (X0, Y0) and the equation size.
 * PunkteFestlegen derives every turned point from C, A and B through DrehungKopie, DrehungDreieck
 * and DrehungSpitze. Figur(stand) redraws the whole figure for a stand, and Drehen animates one
 * turn inside the cleared FigurRechteck, then ends on Figur(stand). SchrittZeichnen continues the
 * text below the previous step through TextZeile and the remembered XB, YB, XC and YC, so the
 * steps rely on running in order.
 */
#include "proofs/calculation/UnitDavozeVaria.h"

#include "player/Drehzentrum.h"
#include "player/TextBlock.h"
#include "player/ZeichenSaetze.h"

#include <QStringList>

namespace {

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.Zurueck = TZurueckArt::OhnePunkte; // the points never change
    return o;
}

constexpr int TextLinks = 16;

// The equations (the same in both languages).
const QString AGleich = QStringLiteral("A  ");
const QString Formel4 = QStringLiteral("=  a²");
const QString Formel6a = QStringLiteral("=  ½ c²  +  ½ •(a - b)•(a + b)");
const QString Formel6b = QStringLiteral("=  ½ c²  +  ½a² -  ½b²");
const QString Formel7 = QStringLiteral("a²  =  ½ c²  +  ½a² -  ½b²");
const QString Formel8 = QStringLiteral("2•a²  =  c²  +  a² - b²");
const QString Formel9 = QStringLiteral("a² + b²  =  c²");
const QString Rand8 = QStringLiteral("  | •2");
const QString Rand9 = QStringLiteral("  |  - a² + b²");
const QString FlaecheRot = QStringLiteral("½c²");
const QString FlaecheOrange = QStringLiteral("½(a-b)(a+b)");

} // namespace

TFormDavozeVaria::TFormDavozeVaria() : TBeweisFenster(9, optionen(), SatzDavoze) {}

QString TFormDavozeVaria::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras nach J. Davoze"),
                QStringLiteral("Proof of Pythagoras´ Theorem by J. Davoze"));
}

QString TFormDavozeVaria::Satz1()
{
    return DeEn(QStringLiteral("Drehe eine Kopie des Dreiecks um 90° nach links"),
                QStringLiteral("Rotate a copy of this triangle anticlockwise through 90°"));
}

QString TFormDavozeVaria::Satz2()
{
    return DeEn(QStringLiteral("und das Dreieck selbst um 90° nach rechts:"), QStringLiteral("and the triangle itself clockwise:"));
}

QString TFormDavozeVaria::Satz3a()
{
    return DeEn(QStringLiteral("So ist ein Quadrat entstanden, dessen Seitenlänge die größere Kathete a"),
                QStringLiteral("So we got a square, its side being the larger cathetus a"));
}

QString TFormDavozeVaria::Satz3b()
{
    return DeEn(QStringLiteral("und dessen Fläche deren Quadrat a² ist."), QStringLiteral("and its area being a²."));
}

QString TFormDavozeVaria::Satz4()
{
    return DeEn(QStringLiteral("Auch dieses neue Viereck mit ungleichen Seiten hat die Fläche"),
                QStringLiteral("This odd tetragon, too, has the same area"));
}

QString TFormDavozeVaria::Satz5()
{
    return DeEn(QStringLiteral("Seine Fläche lässt sich aber auch noch ganz anders finden:"),
                QStringLiteral("Its area can be found in another way, as the sum of two right triangles:"));
}

QString TFormDavozeVaria::Satz7()
{
    return DeEn(QStringLiteral("Setze die beiden Ergebnisse gleich:"), QStringLiteral("The two results must be equal:"));
}

// The width allows VerhC + VerhA units beside MinTextBreite and 64 pixels of margins; the height
// allows VerhA + VerhC + VerhB units with 32 pixels to spare. The tighter limit wins, and the unit
// is never below 1.
int TFormDavozeVaria::EinheitFuer(int w, int h)
{
    const int breite = Abschneiden(double(w - 64 - MinTextBreite) / (VerhC + VerhA));
    const int hoehe = Abschneiden(double(h - 32) / (VerhA + VerhC + VerhB));
    return qMax(1, Minimum(breite, hoehe));
}

// Example: a quarter turn at tempo 2 gives lround(62.83) = 63 sub-steps; a turn by 0 still gets 1.
int TFormDavozeVaria::DrehSchritte(double winkel, int tempo)
{
    // 40π sub-steps a quarter turn at tempo 1.
    return qMax(1, int(std::lround(std::abs(winkel) * 80 / tempo)));
}

// Greedy wrap at spaces, measured in the normal size: a word joins the line while the line stays
// within breite, and a single word wider than breite keeps a line to itself. Runs of spaces count
// as one, and text without words gives no lines.
std::vector<QString> TFormDavozeVaria::Umbrechen(const QString &text, int breite)
{
    TCanvas &c = Leinwand();
    auto weite = [&](const QString &t) { return TGleichung(0, 0).Text(t).Messen(c).Breite(); };
    std::vector<QString> zeilen;
    QString zeile;
    for (const QString &wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (!zeile.isEmpty() && weite(laenger) > breite) {
            zeilen.push_back(zeile);
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty())
        zeilen.push_back(zeile);
    return zeilen;
}

// Spans from 12 pixels left of the figure's leftmost reach, VerhC units left of C, to the canvas's
// right edge, and from the top down to FigurUnten.
QRect TFormDavozeVaria::FigurRechteck() const
{
    const int links = X0 - VerhC * Einheit - 12;
    return QRect(links, 0, Image1->width() - links, FigurUnten());
}

TGleichung TFormDavozeVaria::Formel(int x, int y) const
{
    TGleichung g(x, y);
    g.Groesse(FormelGroesse);
    return g;
}

int TFormDavozeVaria::FigurUnten() const
{
    return Y0 + SeiteB + 32;
}

QRect TFormDavozeVaria::PanelRaum() const
{
    const QRect f = FigurRechteck();
    // Its height is 0 where the figure reaches the canvas bottom.
    return QRect(f.left(), f.bottom() + 1, f.width(), qMax(0, Image1->height() - f.bottom() - 1));
}

int TFormDavozeVaria::FormelZeile() const
{
    // Example: with Zeilenhoehe 20, FormelGroesse 18 and SchriftNormal 12 this gives 20·18/12 + 4
    // = 34; qMax keeps a zero normal size from dividing by zero.
    return Zeilenhoehe * FormelGroesse / qMax(1, SchriftNormal) + 4;
}

void TFormDavozeVaria::Massstab()
{
    const int W = Image1->width(), H = Image1->height();
    Einheit = EinheitFuer(W, H);
    SeiteA = VerhA * Einheit;
    SeiteB = VerhB * Einheit;
    SeiteC = VerhC * Einheit;
    // The figure's sweeps reach 13 units left of C and 25 above it, 5 below.
    X0 = W - 32 - SeiteA;
    Y0 = 16 + SeiteA + SeiteC;
    TextBreite = qMax(16, W - (VerhA + VerhC) * Einheit - 64);
    // The equations keep the large size unless the widest of them, in either language, needs less.
    TCanvas &c = Leinwand();
    auto breiteste = [&](int groesse) {
        int b = 0;
        for (const TGleichung &g :
             {TGleichung(0, 0).Groesse(groesse).Text(AGleich).Text(Formel6a),
              TGleichung(0, 0).Groesse(groesse).Text(Formel7).Groesse(SchriftNormal).Text(Rand8),
              TGleichung(0, 0).Groesse(groesse).Text(Formel8).Groesse(SchriftNormal).Text(Rand9)})
            b = qMax(b, g.Messen(c).Rechts);
        return b;
    };
    // Steps down one size at a time from SchriftGross and stops at MinSatzSchrift, even if the
    // widest equation still overflows.
    FormelGroesse = SchriftGross;
    while (FormelGroesse > MinSatzSchrift && breiteste(FormelGroesse) > TextBreite)
        --FormelGroesse;
    PunkteFestlegen();
}

void TFormDavozeVaria::FormCreate()
{
    Massstab();
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 9; }, true);
}

void TFormDavozeVaria::PunkteFestlegen()
{
    // C is the right angle, with A a to its right and B b below it. G1 and G2 are the copy's
    // corners after its turn about C, and H1 and H2 are the triangle's corners after its turn
    // about A. H3 is where G1 goes when the copy turns on about G2.
    C = QPoint(X0, Y0);
    A = QPoint(X0 + SeiteA, Y0);
    B = QPoint(X0, Y0 + SeiteB);
    G1 = PunktGedreht(B, C, DrehungKopie);
    G2 = PunktGedreht(A, C, DrehungKopie);
    H1 = PunktGedreht(B, A, DrehungDreieck);
    H2 = PunktGedreht(C, A, DrehungDreieck);
    H3 = PunktGedreht(G1, G2, DrehungSpitze);
}

void TFormDavozeVaria::FigurLeeren()
{
    TCanvas &c = Leinwand();
    const QRect r = FigurRechteck();
    c.Brush.Farbe = FarbeAus(FarbeHintergrund);
    c.Brush.Stil = TPinselStil::Solid;
    // QRect's right() and bottom() are the last pixels inside, so + 1 passes the edges just past
    // the rectangle.
    c.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TFormDavozeVaria::Figur(int stand)
{
    TCanvas &c = Leinwand();
    const TColor dreieck = FarbeAus(FarbeDreieck), beschr = FarbeBeschriftung;
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), cc = QStringLiteral("c");
    // The triangle itself: at its start until step 1, turned onto H1, A, H2 from step 2.
    if (stand <= 1) {
        Z.Polygon({B, A, C}, dreieck, clSchwarz, 3);
        Z.SchreibeBei(C, A, a, beschr, stand == 0 ? Lage::Oben : Lage::Unten);
        Z.SchreibeBei(C, B, b, beschr, Lage::Links);
        Z.SchreibeBei(B, A, cc, beschr, Lage::UntenRechts);
        Z.ZeichneRechterWinkel(B, C, A, clSchwarz, 28);
    } else if (stand <= 4) {
        Z.Polygon({H1, A, H2}, dreieck, clSchwarz, 3);
        Z.SchreibeBei(A, H2, a, beschr, Lage::Rechts);
        Z.SchreibeBei(H1, H2, b, beschr, Lage::Oben);
        Z.ZeichneRechterWinkel(H1, H2, A, clSchwarz, 28);
    }
    // The copy: about C from step 1, at the top from step 4.
    if (stand >= 1 && stand <= 3) {
        Z.Polygon({C, G1, G2}, dreieck, clSchwarz, 3);
        Z.SchreibeBei(C, G2, a, beschr, Lage::Links);
        Z.SchreibeBei(G1, G2, cc, beschr, Lage::ObenRechts);
        Z.ZeichneRechterWinkel(G1, C, G2, clSchwarz, 28);
    } else if (stand == 4) {
        Z.Polygon({H2, H3, G2}, dreieck, clSchwarz, 3);
        Z.SchreibeBei(H2, H3, b, beschr, Lage::Rechts);
        Z.SchreibeBei(G2, H3, cc, beschr, Lage::ObenLinks);
        Z.ZeichneRechterWinkel(H3, H2, G2, clSchwarz, 28);
    }
    // From stand 5 this line is a side of the orange triangle instead.
    if (stand >= 2 && stand <= 4)
        Z.Linie(A, G1, clSchwarz, 3);
    auto umriss = [this](const std::vector<QPoint> &p) {
        for (size_t i = 0; i < p.size(); ++i)
            Z.Linie(p[i], p[(i + 1) % p.size()], clSchwarz, 3);
    };
    // Stand 3 outlines the square C, A, H2, G2; stand 4 outlines the quadrangle G1, A, H3, G2 of
    // the same area, and keeps a² at the square's centre, the midpoint of C and H2.
    if (stand == 3)
        umriss({C, A, H2, G2});
    if (stand == 4)
        umriss({G1, A, H3, G2});
    if (stand == 3 || stand == 4) {
        const QPoint m((C.x() + H2.x()) / 2, (C.y() + H2.y()) / 2);
        DavozeFlaechenText(c, m, m, m, QStringLiteral("a²"), 2 * SchriftGross);
    }
    // From stand 5 neither triangle is drawn; the quadrangle appears cut along G1-H3 into a red
    // triangle, right-angled at G2, and an orange one G1, A, H3.
    if (stand >= 5) {
        const int rw = 2 * SchriftGross;
        Z.Polygon({G1, H3, G2}, FarbeAus(FarbeRot), clSchwarz, 3);
        Z.ZeichneRechterWinkel(G1, G2, H3, clSchwarz, rw);
        Z.Polygon({G1, A, H3}, FarbeAus(FarbeHellorange), clSchwarz, 3);
        DavozeFlaechenText(c, G1, H3, G2, FlaecheRot, SchriftGross);
        // The orange triangle is too narrow for its label, which stands below its base G1A.
        TGleichung unten(0, Y0 + 6);
        unten.Groesse(SchriftKlein).Text(FlaecheOrange);
        // Measured first so the label can be centred on G1-A, and moved left where it would pass 2
        // pixels short of the canvas's right edge.
        const int w = unten.Messen(c).Breite();
        TGleichung(Minimum((G1.x() + A.x() - w) / 2, Image1->width() - 2 - w), Y0 + 6)
            .Groesse(SchriftKlein)
            .Text(FlaecheOrange)
            .Schreiben(c);
        DavozeGepunktet(Z, {{G2, H2}, {H1, A}});
    }
}

void TFormDavozeVaria::Drehen(int stand, const std::vector<QPoint> &stueck, QPoint zentrum, double winkel, bool animiert)
{
    FigurLeeren();
    // The fixed figure: the state before this step without the piece that turns.
    std::function<void()> fest;
    // Any stand other than 1 and 2 gets the fixed part of stand 4: the turned triangle and the
    // line A-G1.
    if (stand == 1)
        fest = [this] { Z.Polygon({B, A, C}, FarbeAus(FarbeDreieck), clSchwarz, 3); };
    else if (stand == 2)
        fest = [this] { Z.Polygon({C, G1, G2}, FarbeAus(FarbeDreieck), clSchwarz, 3); };
    else
        fest = [this] {
            Z.Polygon({H1, A, H2}, FarbeAus(FarbeDreieck), clSchwarz, 3);
            Z.Linie(A, G1, clSchwarz, 3);
        };
    fest();
    // The turning piece is a single filled triangle; o.Fest hands the fixed part to DrehenUm along
    // with it.
    std::vector<TStueck> teile(1);
    teile[0].P = stueck;
    teile[0].Fuell = FarbeAus(FarbeDreieck);
    teile[0].Stift = clSchwarz;
    TBewegungsOptionen o;
    o.Fest = fest;
    DrehenUm(Anim, teile, QPointF(zentrum), winkel, DrehSchritte(winkel, Tempo()), animiert, o, Warten120);
    // Whatever the turn swept over or however it ended, the step ends on the figure as it stands.
    FigurLeeren();
    Figur(stand);
}

// Returns the y just below the last written line, or y itself for text without words; with
// sichtbar false the same lines are written invisible.
int TFormDavozeVaria::Absatz(int y, const QString &text, bool sichtbar)
{
    TCanvas &c = Leinwand();
    for (const QString &zeile : Umbrechen(text, TextBreite)) {
        TGleichung(TextLinks, y).Text(zeile).Schreiben(c, sichtbar);
        y += Zeilenhoehe;
    }
    return y;
}

void TFormDavozeVaria::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe, Fz = FormelZeile();
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Figur(0);
        TextZeile = Zh;
        break;
    case 1:
        TextZeile = Absatz(Zh, Satz1());
        Drehen(1, {C, B, A}, C, DrehungKopie, animiert);
        break;
    case 2:
        TextZeile = Absatz(TextZeile, Satz2());
        Drehen(2, {B, A, C}, A, DrehungDreieck, animiert);
        break;
    case 3:
        // Repeating the wraps of steps 1 and 2 invisible from Zh clears exactly their lines before
        // Satz3a and Satz3b take them.
        Absatz(Absatz(Zh, Satz1(), false), Satz2(), false);
        TextZeile = Absatz(Absatz(Zh, Satz3a()), Satz3b());
        FigurLeeren();
        Figur(3);
        break;
    case 4: {
        Drehen(4, {C, G1, G2}, G2, DrehungSpitze, animiert);
        // The sentence goes on with the equation on its last line, or on a line of its own
        // where the column has no room left for it.
        TextZeile = Absatz(TextZeile + Zh / 4, Satz4());
        // Absatz returned the y below the last line, so that line lies one Zeilenhoehe higher. The
        // equation starts two spaces after its text and is raised by (Fz - Zh) / 2 so the taller
        // line is centred on it: 7 pixels for Fz 34 and Zh 20.
        const int yLetzte = TextZeile - Zh;
        const QString letzte = Umbrechen(Satz4(), TextBreite).back();
        const int x = TextLinks + TGleichung(0, 0).Text(letzte + QStringLiteral("  ")).Messen(c).Breite();
        TGleichung g = Formel(x, yLetzte - (Fz - Zh) / 2);
        g.Text(AGleich).Text(Formel4);
        if (x + g.Messen(c).Breite() <= TextLinks + TextBreite) {
            g.Schreiben(c);
        } else {
            Formel(TextLinks, TextZeile).Text(AGleich).Text(Formel4).Schreiben(c);
            TextZeile += Fz;
        }
        break;
        break;
    }
    case 5:
        FigurLeeren();
        Figur(5);
        TextZeile = Absatz(TextZeile + Zh / 4, Satz5());
        break;
    case 6: {
        // Merke after "A  " records where Formel6a's "=" begins; Formel6b, which also starts with
        // "=", is written there one equation line lower.
        const TGleichungsErgebnis e = Formel(TextLinks, TextZeile).Text(AGleich).Merke("=").Text(Formel6a).Schreiben(c);
        Formel(e.X("="), TextZeile + Fz).Text(Formel6b).Schreiben(c);
        TextZeile += 2 * Fz;
        break;
    }
    case 7:
        TextZeile = Absatz(TextZeile + Zh / 4, Satz7());
        // YB and XB keep the line and the end of this equation for step 8's remark; YC and XC do
        // the same for step 9.
        YB = TextZeile;
        XB = Formel(TextLinks, YB).Text(Formel7).Schreiben(c).Ende.x();
        TextZeile += Fz;
        break;
    case 8:
        TGleichung(XB, YB + 4).Text(Rand8).Schreiben(c);
        YC = TextZeile;
        XC = Formel(TextLinks, YC).Text(Formel8).Schreiben(c).Ende.x();
        TextZeile += Fz;
        break;
    case 9: {
        TGleichung(XC, YC + 4).Text(Rand9).Schreiben(c);
        const TGleichungsErgebnis e = Formel(TextLinks, TextZeile).Text(Formel9).Schreiben(c);
        TextZeile += Fz;
        // The panel in the free room below the figure or, where that is lower, below the last
        // line of the text column; as large as the room allows.
        QRect r = PanelRaum();
        // The room in the text column below the final equation, from 8 pixels under it to the
        // canvas bottom; the taller of this and the strip below the figure wins.
        const QRect spalte(TextLinks, e.Umriss.bottom() + 8, TextBreite, Image1->height() - e.Umriss.bottom() - 8);
        if (spalte.height() > r.height())
            r = spalte;
        SatzGroesse = PanelSatzAnpassen(40, false, qMin(r.width() - 16, (SpalteLinks - 16) / 3), r.height() - 16);
        TafelSetzen(PanelSatz, r.left() + (r.width() - PanelSatz->width()) / 2,
                    r.top() + qMax(0, (r.height() - PanelSatz->height()) / 2));
        break;
    }
    default:
        break;
    }
}
