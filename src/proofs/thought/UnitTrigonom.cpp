/*
 * Draws and animates a step-by-step proof on one canvas. FormCreate scales the figure to the
 * drawing surface and places the points and panels. SchrittZeichnen(n) then draws only what step n
 * adds, for n from 0 to 12, on top of the picture already there. Three copies of one triangle
 * (A1–C1, A2–C2, A3–C3) start on the same points; steps 4–5 turn, shift and mirror copy 2, and
 * steps 7–8 slide and mirror copy 3, with M and N as the moving mirror images. Texts are erased by
 * writing them again invisibly, and the rows Y1, Y2, Y6 and Y10 are set by earlier steps and read
 * by later ones, so the steps must run in order from 0.
 */
#include "proofs/thought/UnitTrigonom.h"

#include "player/DreiQuadrate.h"
#include "player/Geschichte.h"
#include "player/TextTafel.h"

#include <cmath>

namespace {

// Engine options for this proof: only WeiterLoeschtPause differs from the defaults of
// TEngineOptionen.
TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    return o;
}

// Shared labels: the two Greek angle letters and the side names, used by the formula builders and
// the side labels alike.
const QString Alpha = WinkelZeichen::Alpha;
const QString Beta = WinkelZeichen::Beta;
const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");

// A Greek letter at the pen position: the Symbol face, two points larger and bold; the pieces
// after it are regular again.
TGleichung &Griechisch(TGleichung &g, int groesse, const QString &w)
{
    return g.Groesse(groesse + 2).Fett().Zeichen(w).Groesse(groesse).Fett(false);
}

// ½·s·t·sin(w), or ½·s·t·sin(2·w); the closing bracket stands 2 pixels lower.
TGleichung &Flaechenformel(TGleichung &g, int groesse, bool doppelt, const QString &s, const QString &t,
                           const QString &w)
{
    // Size and weight are set first, so the formula does not inherit bold or a size from pieces
    // written before it.
    g.Groesse(groesse).Fett(false).Text(QStringLiteral("½·") + s + QStringLiteral("·") + t + QStringLiteral("·sin("));
    if (doppelt)
        g.Text(QStringLiteral("2·"));
    Griechisch(g, groesse, w);
    // Hoehe(0) restores the baseline after the lowered bracket, so text a caller appends, such as
    // step 9's "  +  ", sits on the normal line.
    return g.Hoehe(2).Text(QStringLiteral(")")).Hoehe(0);
}

} // namespace

int TFormTrigonom::EinheitFuer(int w, int h)
{
    // The hypotenuse may take 35 % of the width, the altitude 20 % of the height.
    const int breite = Abschneiden(w * 0.35 / VerhC);
    // VerhA·VerhB/VerhC is the altitude on the hypotenuse in units (a·b/c), so this bound keeps
    // that altitude within 20 % of h.
    const int hoehe = Abschneiden(h * 0.2 / (double(VerhA) * VerhB / VerhC));
    // The smaller of the two bounds wins, so both limits hold; qMax keeps the unit at 1 on a
    // surface so small that both bounds truncate to 0.
    return qMax(1, Minimum(breite, hoehe));
}

// The same layout as Flaechenformel as one plain string, so its width can be measured without
// building the Greek pieces.
QString TFormTrigonom::FlaechenformelText(bool doppelt, const QString &s, const QString &t, const QString &w)
{
    return QStringLiteral("½·") + s + QStringLiteral("·") + t + QStringLiteral("·sin(") +
           (doppelt ? QStringLiteral("2·") : QString()) + w + QStringLiteral(")");
}

TFormTrigonom::TFormTrigonom() : TBeweisFenster(12, optionen()) {}

void TFormTrigonom::FormCreate()
{
    // The order matters: X0 and Y0 read SeiteC and HoeheH after Skalieren has set the unit, and
    // PunkteFestlegen then reads X0 and Y0.
    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // Leaves SeiteC + 24 pixels to the right edge: room for the hypotenuse from X0 plus a margin.
    X0 = W - SeiteC - 24;
    Y0 = HoeheH + 16;
    // The angle marks grow with the font: three times the normal font size.
    WinkelRadius = 3 * SchriftNormal;
    BogenStil.Gefuellt = false;
    BogenStil.Stift = 2;
    BogenStil.Versatz = QPoint(0, -2);
    // The arc's letter size ignores the letter and takes a third of the radius.
    BogenStil.Groesse = [](const QString &, int radius) { return radius / 3; };
    PunkteFestlegen();

    // The predicate rejects any width above a third of SpalteLinks less 16.
    PanelSatzAnpassen(80, false, [](int w) { return w > (SpalteLinks - 16) / 3; });
    // Centred in the strip left of X0 − 32, with its top level with Y0; for example X0 = 600, a
    // panel 200 wide and BildRand = 8 give x = (568 − 200)/2 − 8 = 176.
    TafelSetzen(PanelSatz, (X0 - 32 - PanelSatz->width()) / 2 - BildRand, Y0 - BildRand);

    // The remark: its width fits its heading; it stays on the drawing surface, 8 pixels short of
    // its right edge.
    PanelBemerkung = new TTextTafel(this, TTextTafel::TArt::Bemerkung);
    // Kept so that SchreibeBemerkung can write into the remark panel.
    RichEdit1 = PanelBemerkung->RichEdit;
    LabelTest->setFont(SchriftPunkte(SchriftNormal, false));
    // The label serves only to measure the heading's width in the normal font.
    LabelTest->SetzeCaption(QStringLiteral("Dieser Beweis mag manchem etwas im Magen liegen:"));
    const int links = 128, oben = 240;
    // For example, a label 400 wide on an 800-pixel surface gives min(496, 664) = 496; on a
    // 500-pixel surface, min(496, 364) = 364.
    const int breite = Minimum(LabelTest->width() + 96, W - 8 - links);
    // At most 449 pixels high, cut to what is left below the top at 240.
    const int hoehe = Minimum(449, H - oben);
    TafelSetzen(PanelBemerkung, QRect(links, oben, breite, hoehe));

    // The formula panel shows in steps 11 and 12, the remark only in step 12.
    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 11; }, true);
    // Declared after the formula panel: where the two overlap the remark, shown last, is in front.
    PanelBeiSchritt(PanelBemerkung, [](int s) { return s == 12; }, true);
}

QString TFormTrigonom::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: Mit ganz wenig Trigonometrie"),
                QStringLiteral("Proof of Pythagoras´ Theorem: Using a Little Bit of Trigonometry"));
}

void TFormTrigonom::TexteSchreiben()
{
    SchreibeBemerkung();
}

void TFormTrigonom::SchreibeBemerkung()
{
    TGeschichtsText r(RichEdit1);
    // Opens the remark text; the lines below follow in order until Beenden.
    r.Beginnen(8, 0, 8);
    r.Text(DeEn(QStringLiteral("Dieser Beweis mag manchem etwas im Magen liegen:"),
                QStringLiteral("This proof may be indigestible for you.")));
    r.Text(DeEn(QStringLiteral("In der Geometrie ist das Produkt zweier Strecken eine Fläche. Hier aber werden Seiten "
                               "des Dreiecks mit Seiten multipliziert, und die Produkte sind wieder Seiten von "
                               "Dreiecken."),
                QStringLiteral("In geometry the product of two segments is an area. Here, however, sides of the "
                               "triangle are multiplied by sides, and the products are sides of triangles again.")));
    r.Abstand();
    r.Text(DeEn(QStringLiteral("Die Schwierigkeit verschwindet, wenn man das Dreieck nicht mit a, b und c "
                               "multipliziert, sondern es von einem Zentrum aus mit den Faktoren a/s, b/s und c/s "
                               "streckt, wobei s eine beliebige Strecke ist."),
                QStringLiteral("The difficulty disappears if the triangle is not multiplied by a, b and c but "
                               "scaled from a centre by the factors a/s, b/s and c/s, where s is any segment.")));
    r.Abstand();
    // Two Abstand calls in a row give a wider gap before the conclusion than between the
    // paragraphs above.
    r.Abstand();
    r.Text(DeEn(QStringLiteral("In diesem Fall erhält man schließlich:"), QStringLiteral("In this case you will finally get:")));
    r.Text(DeEn(QStringLiteral("   a²/s  +  b²/s  =  c²/s ."), QStringLiteral("      a²/s  +  b²/s  =  c²/s .")));
    r.Beenden();
}

void TFormTrigonom::PunkteFestlegen()
{
    // All three copies start on the same triangle; later steps move copies 2 and 3 away from it. M
    // and N restart on B2 and C3, so a replay from step 0 begins afresh.
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    A1 = A2 = A3 = f.A;
    B1 = B2 = B3 = f.B;
    C1 = C2 = C3 = f.C;
    M = B2;
    N = C3;
}

int TFormTrigonom::SchritteDrehen(int tempo) const
{
    // The distance 2·SeiteA divided by the tempo, rounded: SeiteA = 80 at tempo 4 gives 40
    // sub-steps. A tempo of 0 or less counts as 1.
    return qMax(1, Runden(std::abs(2.0 * SeiteA) / qMax(1, tempo)));
}

int TFormTrigonom::SchritteSpiegelnB(int tempo) const
{
    // SeiteA over the tempo: 80 at tempo 4 gives 20 sub-steps.
    return qMax(1, Runden(double(SeiteA) / qMax(1, tempo)));
}

int TFormTrigonom::SchritteSchieben(int tempo) const
{
    // Half of the slide distance over the tempo: SeiteA = 80 gives (80 + 16)/2 = 48, or 12
    // sub-steps at tempo 4.
    return qMax(1, Runden(std::abs((SeiteA + VerschiebungUnten) / 2.0) / qMax(1, tempo)));
}

int TFormTrigonom::SchritteSpiegelnC(int tempo) const
{
    // HoeheH over the tempo, matching the mirror of step 8, which moves N by 2·HoeheH.
    return qMax(1, Runden(double(HoeheH) / qMax(1, tempo)));
}

double TFormTrigonom::DrehWinkel() const
{
    // π plus atan(SeiteA/SeiteB), negated. With legs in the ratio 3 : 4, atan(0.75) ≈ 36.87°, so
    // the turn is about −216.87°.
    return -M_PI - std::atan(double(SeiteA) / SeiteB);
}

// A side label beside the side P->Q, on its right as seen on the screen: centred on the
// midpoint, then shifted away from the side by half the text's extent and 2 pixels.
void TFormTrigonom::SchreibeAnSeite(QPoint P, QPoint Q, const QString &text, bool sichtbar)
{
    TCanvas &k = Leinwand();
    const TColor hg = FarbeAus(FarbeHintergrund);
    k.Font.Name = QStringLiteral("Comic Sans MS");
    k.Font.Groesse = SchriftNormal;
    k.Font.Fett = true;
    // Erasing writes the text in the background colour on a solid background box, so the box
    // covers the old label completely; a visible label leaves the background untouched.
    k.Font.Farbe = sichtbar ? FarbeBeschriftung : hg;
    k.Brush.Stil = sichtbar ? TPinselStil::Leer : TPinselStil::Solid;
    k.Brush.Farbe = hg;
    const QSize s = k.TextExtent(text);
    const int w = s.width(), h = s.height();
    const QPoint mitte((P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2);
    // The side's direction picks the shift. For P = (0, 100) and Q = (100, 100), P.y − Q.y is 0,
    // so the label stays centred in x; Q.x − P.x is positive, so below moves it down by h/2 + 2,
    // which is the right-hand side of a side running rightwards.
    const int x = mitte.x() - w / 2 + Vorzeichen(P.y() - Q.y()) * (w / 2 + 2);
    const int y = mitte.y() - h / 2 + Vorzeichen(Q.x() - P.x()) * (h / 2 + 2);
    k.TextOut(x, y, text);
    // The brush goes back to solid for the drawing that follows.
    k.Brush.Stil = TPinselStil::Solid;
}

void TFormTrigonom::ZeichneDreieck(QPoint P1, QPoint P2, QPoint P3, TColor farbe, bool sichtbar, const TBeschriftung &t)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    // With sichtbar false, fill and outline both take the background colour, which erases the
    // triangle with the same pen width of 3.
    Z.Polygon({P1, P2, P3}, sichtbar ? farbe : hg, sichtbar ? clSchwarz : hg, 3);
    // An empty label is skipped; step 0 leaves side P2P3 unlabelled this way.
    if (!t.t12.isEmpty())
        SchreibeAnSeite(P1, P2, t.t12, sichtbar);
    if (!t.t23.isEmpty())
        SchreibeAnSeite(P2, P3, t.t23, sichtbar);
    if (!t.t31.isEmpty())
        SchreibeAnSeite(P3, P1, t.t31, sichtbar);
}

void TFormTrigonom::ZeichneRechterWinkel(QPoint P, QPoint V, QPoint Q)
{
    Z.ZeichneRechterWinkel(P, V, Q, clSchwarz, WinkelRadius);
}

void TFormTrigonom::ZeichneWinkelbogen(QPoint P, QPoint V, QPoint Q, const QString &buchstabe)
{
    ZeichneWinkel(Leinwand(), P, V, Q, true, clSchwarz, buchstabe, WinkelRadius, BogenStil);
}

// The right angle goes at C, α at A and β at B; callers pass the points in the order A, C, B.
void TFormTrigonom::ZeichneWinkelmarken(QPoint A, QPoint C, QPoint B)
{
    ZeichneRechterWinkel(A, C, B);
    ZeichneWinkelbogen(B, A, C, Alpha);
    ZeichneWinkelbogen(C, B, A, Beta);
}

// The moved triangle erased where it was drawn last: the triangle with its labels, then its
// three angle marks drawn once more in the background colour with the same geometry. An arc's
// rounded end may reach past the triangle's outline, so erasing the triangle alone can leave a
// speck of it behind.
static void BewegtesDreieckLoeschen(TFormTrigonom &f, const std::array<QPoint, 3> &d, const std::function<void()> &dreieck,
                                    TZeichner &Z, int radius, TWinkelStil stil)
{
    dreieck();
    const TColor hg = FarbeAus(FarbeHintergrund);
    // stil is a copy, so this change stays local and BogenStil keeps its setting.
    stil.LoeschKasten = false;
    // The points follow ZeichneWinkelmarken(d[0], d[2], d[1]) as the drawing lambdas call it: the
    // right angle at d[2], α at d[0], β at d[1].
    Z.ZeichneRechterWinkel(d[0], d[2], d[1], hg, radius);
    ZeichneWinkel(f.Leinwand(), d[1], d[0], d[2], false, clSchwarz, WinkelZeichen::Alpha, radius, stil);
    ZeichneWinkel(f.Leinwand(), d[2], d[1], d[0], false, clSchwarz, WinkelZeichen::Beta, radius, stil);
}

void TFormTrigonom::Dreieck1()
{
    // TBeschriftung fills t12, t31 and t23 in declaration order, so {c, b, a} puts c on side A1B1,
    // b on C1A1 and a on B1C1.
    ZeichneDreieck(A1, B1, C1, FarbeAus(FarbeDreieck), true, {c, b, a});
    ZeichneWinkelmarken(A1, C1, B1);
}

// Step 4: the triangle turns by phi about its first point and moves by (dx, dy) at the same
// time; triangle 1 is drawn again above it in every sub-step. Animated, the loop begins with
// its second sub-step.
void TFormTrigonom::DreheUndSchiebe(TDreieck &d, double phi, int dx, int dy, bool animiert)
{
    const TBeschriftung t{c, b, a};
    // The polar form is taken once, from the starting points, so each sub-step is computed from
    // the start and rounding errors do not add up.
    const TPolarPunkte polar(d[0], {d[0], d[1], d[2]});
    TAnimation anim;
    anim.Schritte = SchritteDrehen(Tempo());
    anim.Erster = 2;
    anim.Warten = Warten120;
    // Erases d where the last sub-step drew it; Zeichnen updates d, so the erase always follows
    // the picture.
    anim.Loeschen = [&] {
        BewegtesDreieckLoeschen(*this, d, [&] { ZeichneDreieck(d[0], d[1], d[2], 0, false, t); }, Z,
                                WinkelRadius, BogenStil);
    };
    anim.Zeichnen = [&](const TTeilschritt &s) {
        const double f = s.Anteil * phi;
        // The angle is clamped to phi, so an Anteil above 1 cannot turn the triangle past its end
        // position.
        const std::vector<QPoint> p = polar.Punkte(std::abs(f) >= std::abs(phi) ? phi : f, 1.0,
                                                   QPoint(Runden(s.Anteil * dx), Runden(s.Anteil * dy)));
        // Written back so that Loeschen and the caller see where the triangle now stands.
        d = {p[0], p[1], p[2]};
        ZeichneDreieck(d[0], d[1], d[2], FarbeAus(FarbeHellgruen), true, t);
        ZeichneWinkelmarken(d[0], d[2], d[1]);
    };
    anim.Danach = [this] { Dreieck1(); };
    Anim.Abspielen(anim, animiert);
}

// Step 7: the triangle slides by (dx, dy); triangle 1 is drawn again above it in every sub-step.
void TFormTrigonom::Schiebe(TDreieck &d, int dx, int dy, bool animiert)
{
    const TBeschriftung t{c, b, a};
    // Each sub-step offsets the start position, not the previous one, so the rounded steps cannot
    // drift.
    const TDreieck start = d;
    TAnimation anim;
    anim.Schritte = SchritteSchieben(Tempo());
    anim.Erster = 2;
    anim.Warten = Warten120;
    anim.Loeschen = [&] {
        BewegtesDreieckLoeschen(*this, d, [&] { ZeichneDreieck(d[0], d[1], d[2], 0, false, t); }, Z,
                                WinkelRadius, BogenStil);
    };
    anim.Zeichnen = [&](const TTeilschritt &s) {
        const QPoint weg(Runden(s.Anteil * dx), Runden(s.Anteil * dy));
        for (int i = 0; i < 3; ++i)
            d[i] = start[i] + weg;
        ZeichneDreieck(d[0], d[1], d[2], FarbeAus(FarbeHellgruen), true, t);
        ZeichneWinkelmarken(d[0], d[2], d[1]);
    };
    anim.Danach = [this] { Dreieck1(); };
    Anim.Abspielen(anim, animiert);
}

// The same text at the same place serves both to write and, with sichtbar false, to erase; Y1 must
// be set first, as step 1 does.
void TFormTrigonom::Texte1(bool sichtbar)
{
    TCanvas &k = Leinwand();
    const int L = Zeilenhoehe;
    TGleichung(16, Y1)
        .Text(DeEn(QStringLiteral("In Worten: Die Fläche eines beliebigen Dreiecks ist"),
                   QStringLiteral("In words: The area of an arbitrary triangle is ")))
        .Schreiben(k, sichtbar);
    TGleichung(16, Y1 + L)
        .Text(DeEn(QStringLiteral("das halbe Produkt von zwei Seiten,"), QStringLiteral("half the product of two sides,")))
        .Schreiben(k, sichtbar);
    TGleichung(16, Y1 + 2 * L)
        .Text(DeEn(QStringLiteral("multipliziert mit dem Sinus des eingeschlossenen Winkels."),
                   QStringLiteral("multiplied by the sine of the angle the two sides form.")))
        .Schreiben(k, sichtbar);
}

void TFormTrigonom::Texte2(bool sichtbar)
{
    TCanvas &k = Leinwand();
    const int L = Zeilenhoehe;
    TGleichung(16, Y2).Text(DeEn(QStringLiteral("Die Begründung ist einfach: "), QStringLiteral("The proof is simple: "))).Schreiben(k, sichtbar);
    TGleichung(16, Y2 + L)
        .Text(DeEn(QStringLiteral("Der Sinus multipliziert mit der einen Seite"),
                   QStringLiteral("The sine multiplied by one side gives you ")))
        .Schreiben(k, sichtbar);
    TGleichung(16, Y2 + 2 * L)
        .Text(DeEn(QStringLiteral("ergibt die Höhe zur anderen."), QStringLiteral("the associated height of the triangle.")))
        .Schreiben(k, sichtbar);
}

// Uses row Y1, which step 3 frees by erasing Texte1 first.
void TFormTrigonom::Text3(bool sichtbar)
{
    const int g = SchriftNormal;
    TGleichung z(16, Y1);
    z.Text(DeEn(QStringLiteral("Ab jetzt geht es um ein rechtwinkliges Dreieck mit "),
                QStringLiteral("Now we consider a right-angled triangle with ")));
    Griechisch(z, g, Alpha).Text(QStringLiteral(" + "));
    Griechisch(z, g, Beta).Text(QStringLiteral("  =  90°"));
    z.Schreiben(Leinwand(), sichtbar);
}

void TFormTrigonom::Texte10(bool sichtbar)
{
    TCanvas &k = Leinwand();
    const int L = Zeilenhoehe, g = SchriftNormal;
    TGleichung(16, Y10)
        .Text(DeEn(QStringLiteral("Trigonometrie 2 (Eine nette Eigenschaft des Sinus):"),
                   QStringLiteral("Trigonometry 2 (A nice property of the sine):")))
        .Schreiben(k, sichtbar);
    TGleichung z(16, Y10 + L);
    z.Text(QStringLiteral("sin(2·"));
    Griechisch(z, g, Beta).Text(QStringLiteral(")  =  sin(180° - 2·"));
    Griechisch(z, g, Beta).Text(QStringLiteral(")  =  sin(2·(90° - "));
    Griechisch(z, g, Beta).Text(QStringLiteral("))  =  sin(2·"));
    Griechisch(z, g, Alpha).Text(QStringLiteral(")"));
    z.Schreiben(k, sichtbar);
    TGleichung u(16, Y10 + 2 * L);
    u.Text(DeEn(QStringLiteral("da ja   "), QStringLiteral("because   ")));
    Griechisch(u, g, Alpha).Text(QStringLiteral(" + "));
    Griechisch(u, g, Beta).Text(QStringLiteral("  =  90°"));
    u.Schreiben(k, sichtbar);
}

void TFormTrigonom::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &k = Leinwand();
    const int L = Zeilenhoehe;
    switch (n) {
    case 0: {
        // Resets all copies, so replaying from step 0 begins with every copy on the starting
        // triangle.
        PunkteFestlegen();
        Z.Leeren(FarbeAus(FarbeHintergrund));
        ZeichneDreieck(A1, B1, C1, FarbeAus(FarbeDreieck), true, {c, b, {}});
        ZeichneWinkelbogen(B1, A1, C1, Alpha);
        TGleichung(16, L).Text(DeEn(QStringLiteral("Trigonometrie 1"), QStringLiteral("Trigonometry 1"))).Schreiben(k);
        TGleichung(16, 2 * L)
            .Text(DeEn(QStringLiteral("Für die Fläche eines beliebigen Dreiecks gilt:"),
                       QStringLiteral("The area of any triangle can be calculated by:")))
            .Schreiben(k);
        const QString vorn = QStringLiteral("A  =  ");
        // Measured with the Latin letter, then centred in the strip left of A1: A1.x = 500 and
        // breite = 300 give x = 100.
        const int breite = TGleichung(0, 0).Text(vorn + FlaechenformelText(false, b, c, a)).Messen(k).Breite();
        TGleichung f((A1.x() - breite) / 2, 2 * L + Zeilenhoehe125);
        f.Groesse(SchriftGross).Text(vorn);
        Flaechenformel(f, SchriftGross, false, b, c, Alpha).Schreiben(k);
        // The same formula small inside the triangle, centred on its centroid.
        const TGleichungsErgebnis mass = TGleichung(0, 0).Groesse(SchriftKlein).Text(FlaechenformelText(true, b, c, a)).Messen(k);
        // The formula's centre sits on the centroid, so half its width and height are taken off.
        const QPoint m = Schwerpunkt(A1, B1, C1) - QPoint(mass.Breite() / 2, mass.Hoehe / 2);
        TGleichung innen(m);
        Flaechenformel(innen, SchriftKlein, false, b, c, Alpha).Schreiben(k);
        break;
    }
    case 1:
        // Five rows down, below the heading rows at L and 2·L and the large formula: L = 20 gives
        // 100.
        Y1 = L + 4 * L;
        Texte1(true);
        break;
    case 2:
        Y2 = Y1 + 2 * L + Zeilenhoehe15;
        Texte2(true);
        break;
    case 3:
        // Steps 1 and 2's texts are erased before the right angle, β and the new text are drawn.
        Texte1(false);
        Texte2(false);
        ZeichneRechterWinkel(A1, C1, B1);
        ZeichneWinkelbogen(C1, B1, A1, Beta);
        Text3(true);
        break;
    case 4: {
        Text3(false);
        TDreieck d{A2, B2, C2};
        // dx moves the first point from X0 to SeiteB + 32 and dy moves it down by SeiteA. The copy
        // goes through d because DreheUndSchiebe updates the array.
        DreheUndSchiebe(d, DrehWinkel(), SeiteB + 32 - X0, SeiteA, animiert);
        A2 = d[0];
        B2 = d[1];
        C2 = d[2];
        break;
    }
    case 5: {
        // Triangle 2 mirrored at its leg A2C2: the image of B2 moves down to M.
        M = B2;
        TAnimation anim;
        anim.Schritte = SchritteSpiegelnB(Tempo());
        anim.Warten = Warten120;
        anim.Loeschen = [this] { ZeichneDreieck(A2, B2, C2, 0, false, {}); };
        anim.Fest = [this] {
            ZeichneDreieck(A2, B2, C2, FarbeAus(FarbeHellgruen), true, {});
            ZeichneWinkelbogen(B2, A2, C2, Alpha);
            ZeichneRechterWinkel(A2, C2, B2);
        };
        anim.Zeichnen = [this](const TTeilschritt &s) {
            // M moves down by 2·SeiteA over the whole animation: with SeiteA = 80, at Anteil 0.5
            // it stands 80 pixels below B2.
            M.setY(B2.y() + Runden(2 * SeiteA * s.Anteil));
            ZeichneDreieck(A2, C2, M, FarbeAus(FarbeHellgruen), true, {});
        };
        Anim.Abspielen(anim, animiert);
        // After the animation the label, the right angles and the two α arcs are drawn for good.
        Z.SchreibeBei(A2, M, c, FarbeBeschriftung, Lage::ObenLinks);
        ZeichneRechterWinkel(M, C2, A2);
        ZeichneRechterWinkel(A2, C2, B2);
        ZeichneWinkelbogen(C2, A2, M, Alpha);
        ZeichneWinkelbogen(B2, A2, C2, Alpha);
        break;
    }
    case 6: {
        // The row just below the mirrored copy, whose lowest point lies 2·SeiteA below Y0, plus 8
        // pixels.
        Y6 = 2 * SeiteA + Y0 + 8;
        TGleichung(64, Y6).Text(DeEn(QStringLiteral("Gesamtfläche  =  "), QStringLiteral("The whole area  =  "))).Schreiben(k);
        TGleichung f(0, Y6 + L);
        f.Groesse(SchriftGross).EndetBei(64).Text(QStringLiteral("=  "));
        Flaechenformel(f, SchriftGross, true, c, c, Alpha).Schreiben(k);
        break;
    }
    case 7: {
        TDreieck d{A3, B3, C3};
        // Slides copy 3 down by SeiteA + VerschiebungUnten.
        Schiebe(d, 0, SeiteA + VerschiebungUnten, animiert);
        A3 = d[0];
        B3 = d[1];
        C3 = d[2];
        // N follows C3, so step 8 starts its mirror from the new position.
        N = C3;
        break;
    }
    case 8: {
        // Triangle 3 mirrored at its hypotenuse: the image of C3 moves down to N.
        N = C3;
        TAnimation anim;
        anim.Schritte = SchritteSpiegelnC(Tempo());
        anim.Warten = Warten20;
        anim.Loeschen = [this] { ZeichneDreieck(A3, B3, C3, 0, false, {}); };
        anim.Fest = [this] {
            ZeichneDreieck(A3, B3, C3, FarbeAus(FarbeHellgruen), true, {});
            ZeichneWinkelbogen(B3, A3, C3, Alpha);
            ZeichneWinkelbogen(C3, B3, A3, Beta);
            ZeichneRechterWinkel(A3, C3, B3);
        };
        anim.Zeichnen = [this](const TTeilschritt &s) {
            // N moves down by 2·HoeheH in total, to the mirror image of C3.
            N.setY(C3.y() + Runden(2 * HoeheH * s.Anteil));
            ZeichneDreieck(A3, B3, N, FarbeAus(FarbeHellgruen), true, {});
        };
        Anim.Abspielen(anim, animiert);
        ZeichneWinkelbogen(N, A3, B3, Alpha);
        ZeichneWinkelbogen(A3, B3, N, Beta);
        ZeichneRechterWinkel(B3, N, A3);
        Z.SchreibeBei(A3, N, b, FarbeBeschriftung, Lage::UntenLinks);
        Z.SchreibeBei(B3, N, a, FarbeBeschriftung, Lage::UntenRechts);
        break;
    }
    case 9: {
        Z.ZeichneDreifachLinie(C3, N, clPurpur, TStiftStil::Strich);
        // The sum of the two areas, its "=" ending at x9 so that the line ends 8 pixels short
        // of the right edge (measured as it is written, Greek letters included).
        auto summe = [&](TGleichung &g) {
            Flaechenformel(g, SchriftGross, true, b, b, Alpha).Text(QStringLiteral("  +  "));
            return Flaechenformel(g, SchriftGross, true, a, a, Beta);
        };
        TGleichung mass(0, 0);
        // For a surface 1000 wide and a sum 400 wide, x9 = 592.
        const int x9 = Image1->width() - 8 - summe(mass).Messen(k).Breite();
        TGleichung(x9, Y6).Text(DeEn(QStringLiteral("Gesamtfläche  =  "), QStringLiteral("The whole area  =  "))).Schreiben(k);
        TGleichung g(0, Y6 + L);
        g.Groesse(SchriftGross).EndetBei(x9).Text(QStringLiteral("=  "));
        summe(g).Schreiben(k);
        break;
    }
    case 10:
        // Three rows below Y6, clear of its two formula rows.
        Y10 = Y6 + 3 * L;
        Texte10(true);
        break;
    case 11: {
        // Texte10 is erased, so the conclusion can take over its rows.
        Texte10(false);
        const int g = SchriftNormal;
        TGleichung z(16, Y10);
        z.Text(DeEn(QStringLiteral("Da also  "), QStringLiteral("Considering that  "))).Text(QStringLiteral("sin(2·"));
        Griechisch(z, g, Alpha).Text(QStringLiteral(")  =  sin(2·"));
        Griechisch(z, g, Beta).Text(QStringLiteral(")"));
        z.Text(DeEn(QStringLiteral("  und die beiden Flächen gleich sind,"), QStringLiteral("  and that the two areas are equal,")));
        z.Schreiben(k);
        const TGleichungsErgebnis e =
            TGleichung(16, Y10 + Zeilenhoehe15).Text(DeEn(QStringLiteral("können wir schließen:"), QStringLiteral("we can conclude:"))).Schreiben(k);
        // The formula panel follows the written line, 24 pixels past its end, on the same row.
        TafelSetzen(PanelSatz, e.Ende.x() + 24 - BildRand, Y10 + Zeilenhoehe15);
        break;
    }
    // Nothing is drawn; in this step only the remark panel appears, through PanelBeiSchritt.
    case 12:
        break;
    default:
        break;
    }
}
