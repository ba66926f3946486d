/*
 * Animates a proof of a² + b² = c² step by step. A half circle of radius a about B meets line AB
 * at E and F. Triangle BFC is isosceles and, by Thales, EFC has a right angle at C, so δ = ε and
 * triangles AEC and ACF share α and ε. Pulling them apart shows b : (c-a) = (c+a) : b, hence b² =
 * c² - a². FormCreate sets the styles, the scale and the figure's origin and offsets, then
 * PunkteFestlegen derives every point from them. SchrittZeichnen draws steps 0 to 15 onto one
 * canvas; most steps add to or erase what the steps before them drew, so they expect to run in
 * order, and step 13 leaves GleichungUnten for the panel placement of step 15.
 */
#include "proofs/similarity/UnitZizoz.h"

#include "player/Bogen.h"

#include <cmath>

namespace {

// Labels beside segments: bold, at most three characters, two pixels left and three right of
// the anchor; the window passes the size with each label.
const TZeichenSatz SatzZizoz{
    .BeiLaenge = 3,
    .Luecke = {2, 3, 0, 0, 0, 1, 1, 1, 1, 0},
    .DreieckStift = 3,
};

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

// The Greek letters used both for the angle marks and inside the text lines.
const QString Alpha = WinkelZeichen::Alpha, Delta = WinkelZeichen::Delta, Epsilon = WinkelZeichen::Epsilon;

} // namespace

// The scale is the smaller of a width limit and a height limit, and at least 1 so a tiny surface
// still gets a positive scale.
int TFormZizoz::EinheitFuer(int w, int h)
{
    // The base from A to F is c + a long, so the figure's width ratio is VerhA + VerhC, scaled
    // down to 65 % of the width; with w = 1000 and a ratio sum of 25, breite = round(26.0) = 26.
    const int breite = Runden(double(w) / (VerhA + VerhC) * 0.65);
    // VerhA·VerhB/VerhC is the triangle's altitude in ratio units; four altitudes leave room for
    // the raised triangle, the figure and the lowered triangle stacked above each other.
    const int hoehe = int(h / (4.0 * VerhA * VerhB / VerhC));
    return qMax(1, Minimum(breite, hoehe));
}

TFormZizoz::TFormZizoz() : TBeweisFenster(15, optionen(), SatzZizoz) {}

// Order matters: the scale must be set before the lengths are read, and the origin and offsets
// before PunkteFestlegen computes the points.
void TFormZizoz::FormCreate()
{
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 2;
    WinkelStil.LoeschKasten = false;
    // The mark written with Gamma is drawn 4 larger than every other angle mark.
    WinkelStil.Groesse = [](const QString &b, int) { return b == WinkelZeichen::Gamma ? SchriftGross + 4 : SchriftGross; };
    PunktStil = TPunktStil::MitLuecke2();
    PunktStil.VolleAusdehnung = true;
    PunktStil.Luecke[Lage::Unten] = QPoint(0, 2);
    PunktStil.LoeschKasten = false;

    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // With the right angle at C, cos β = a/c at B; as a/c lies between 0 and 1, acos yields β
    // between 0 and π/2, and Halbkreis starts its arcs from it.
    WinkelBeta = std::acos(double(SeiteA) / SeiteC);
    X0 = 40;
    // The upper moved triangle keeps its top on the canvas also on a small screen.
    Y0 = Maximum(2 * HoeheH + HoeheH / 2, 2 * HoeheH + 40 + 8);
    // Raising AEC by its height plus 40 puts C1 at Y0 - 2·HoeheH - 40; with Y0 at least 2·HoeheH +
    // 48 that is at least 8 pixels from the top.
    VersatzOben = HoeheH + 40;
    // Lowered by HoeheH + 80, triangle ACF has C2 at Y0 + 80, below the base line with its labels
    // c-a and a.
    VersatzUnten = HoeheH + 80;
    PunkteFestlegen();

    // The history panel is cut to the canvas when the canvas is smaller than its fixed size.
    PanelZizoz = new TTextTafel(this);
    PanelZizoz->resize(Minimum(ZizozBreite, W), Minimum(ZizozHoehe, H));

    PanelSatz->SetzeCaption(QStringLiteral(" a² + b²  =  c² "));
    PanelSatz->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSatzAnpassen(40, false, [](int w) { return w > (SpalteLinks - 16) / 3; });
    SatzAnErstenPlatz();

    // The formula panel shows from step 14 on, the history panel only at step 15.
    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 14; }, true);
    PanelBeiSchritt(PanelZizoz, [](int s) { return s == 15; }, true);
}

QString TFormZizoz::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras nach Ruraz Zizoz / C.G.Vozeriradoz"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Ruraz Zizoz / C.G.Vozeriradoz"));
}

// Sub-steps grow with the swept angle and with slowness; for an angle of π/2 and a tempo slider at
// its maximum 10, tempo 10 gives round(1.571·30·1) = 47 steps, tempo 1 gives 471. An angle of 0
// still yields 1.
int TFormZizoz::SchritteBogen(double winkel, int tempo) const
{
    return qMax(1, Runden(std::abs(winkel) * 30 * (TrackBarTempo->maximum() - tempo + 1)));
}

// About tempo pixels of the longer shift per sub-step; with VersatzUnten = 200 and tempo 4 that is
// 50. A tempo of 0 or less counts as 1.
int TFormZizoz::SchritteVerschiebung(int tempo) const
{
    return qMax(1, Runden(double(VersatzUnten) / qMax(1, tempo)));
}

// A is the origin and B lies c to its right; C is AbschnittQ right of A and HoeheH above the base.
// E and F are where the circle of radius a about B crosses the base line, a to either side of B.
void TFormZizoz::PunkteFestlegen()
{
    A = QPoint(X0, Y0);
    B = QPoint(X0 + SeiteC, Y0);
    C = QPoint(X0 + AbschnittQ, Y0 - HoeheH);
    E = QPoint(B.x() - SeiteA, Y0);
    F = QPoint(B.x() + SeiteA, Y0);
    // Screen y grows downward, so raising uses a negative offset.
    const QPoint hoch(0, -VersatzOben), runter(0, VersatzUnten);
    A1 = A + hoch;
    E1 = E + hoch;
    C1 = C + hoch;
    A2 = A + runter;
    F2 = F + runter;
    C2 = C + runter;
    // The formula panel stands at its first place until step 15 moves it.
    if (PanelSatz)
        SatzAnErstenPlatz();
}

QPoint TFormZizoz::SatzErsterPlatz() const
{
    // Right-aligned 32 pixels left of the left column's edge, 48 pixels below the base line.
    return QPoint(SpalteLinks - PanelSatz->width() - 32 - BildRand, Y0 + 48);
}

QPoint TFormZizoz::SatzZweiterPlatz() const
{
    // Centred vertically in the space above C; clamped at 0 when the panel is taller than that
    // space.
    return QPoint(32, Maximum(0, (Y0 - HoeheH - PanelSatz->height()) / 2));
}

void TFormZizoz::SatzAnErstenPlatz()
{
    TafelSetzen(PanelSatz, SatzErsterPlatz().x(), SatzErsterPlatz().y());
}

// Horizontally centred on the left column but kept inside the canvas.
QRect TFormZizoz::ZizozPlatz() const
{
    const int W = Image1->width(), H = Image1->height();
    const int breite = Minimum(ZizozBreite, W);
    const int links = qBound(0, (SpalteLinks - breite) / 2 - BildRand, W - breite);
    // Below the figure with its letters and below the last equation.
    const int frei = Maximum(GleichungUnten, Y0 + SchriftGross + SchriftGross / 2) + 8;
    // The panel sits at the bottom of the canvas unless that would cover the figure or the last
    // equation; the top is capped at H - 1 so the returned height stays at least 1. With H = 700
    // and frei = 400, oben = 400 and the height is min(385, 300) = 300.
    const int oben = qMin(Maximum(H - ZizozHoehe, frei), H - 1);
    return QRect(links, oben, breite, Minimum(ZizozHoehe, H - oben));
}

// ---------------------------------------------------------------- drawing routines

void TFormZizoz::Winkel(QPoint P, QPoint S, QPoint R, TColor farbe, const QString &zeichen, int radius, bool sichtbar)
{
    ZeichneWinkel(Leinwand(), P, S, R, sichtbar, farbe, zeichen, radius, WinkelStil);
}

void TFormZizoz::Punkt(QPoint P, const QString &text, TLage lage, TColor farbe, int groesse, bool sichtbar)
{
    SchreibePunkt(Leinwand(), P, text, lage, farbe, sichtbar, PunktStil, groesse);
}

// The text is written at groesse - 4, so labels come out smaller than point names of the same
// size.
void TFormZizoz::Label(QPoint P, QPoint Q, const QString &text, TLage lage, int groesse, bool sichtbar)
{
    // Erased as it was written, without a box, so that the line beside it keeps every pixel.
    Z.SchreibeBei(P, Q, text, sichtbar ? FarbeBeschriftung : FarbeAus(FarbeHintergrund), lage, groesse - 4);
}

TGleichung TFormZizoz::Passend(const std::function<TGleichung(int groesse)> &zeile)
{
    // A line wider than the drawing surface (on a small screen) is written smaller until it fits.
    return PassendeGleichung(Leinwand(), Image1->width() - 4, zeile, SchriftNormal, MinSatzSchrift);
}

// Calling it again with the same position, texts and sichtbar false erases the line; the steps
// depend on repeating text and position exactly.
void TFormZizoz::Zeile(int x, int y, const QString &de, const QString &en, bool sichtbar)
{
    const QString text = DeEn(de, en);
    Passend([&](int g) { return TGleichung(x, y).Groesse(g).Text(text); }).Schreiben(Leinwand(), sichtbar);
}

// The triangle with its red outline (the pen stays at width 3).
void TFormZizoz::DreieckABC()
{
    Z.Polygon({A, B, C}, FarbeAus(FarbeDreieck), clRot, 3);
}

// What stays of the construction once δ is replaced by ε: the triangle, the blue lines B-F, F-C
// and C-E, both ε, α, and the names and labels.
void TFormZizoz::ReduzierteFigur()
{
    TCanvas &c = Leinwand();
    c.Pen.Breite = 3;
    DreieckABC();
    // One pen path: B to F, then on to C and E.
    Z.Linie(B, F, FarbeKonstruktion, 3);
    Z.LineToP(C);
    Z.LineToP(E);
    Label(A, C, QStringLiteral("b"), Lage::ObenLinks, SchriftGross);
    Winkel(B, A, C, clRot, Alpha, RadiusAlpha);
    Winkel(C, F, B, FarbeKonstruktion, Epsilon, RadiusAlpha);
    // The mark at ACE sits at the radius δ had in step 6, since ε takes its place there.
    Winkel(A, C, E, FarbeKonstruktion, Epsilon, RadiusGamma + 16);
    // Side AC is drawn again after the marks at C so the red side lies over them.
    Z.Linie(A, C, clRot, 3);
    Punkt(A, QStringLiteral("A"), Lage::Links, clRot, SchriftGross);
    Punkt(B, QStringLiteral("B"), Lage::Unten, clRot, SchriftGross);
    Punkt(C, QStringLiteral("C"), Lage::Oben, clRot, SchriftGross);
    Punkt(E, QStringLiteral("E"), Lage::Unten, FarbeKonstruktion, SchriftGross);
    Punkt(F, QStringLiteral("F"), Lage::Unten, FarbeKonstruktion, SchriftGross);
    Label(A, E, QStringLiteral("c-a"), Lage::Unten, SchriftGross);
    Label(E, B, QStringLiteral("a"), Lage::Unten, SchriftGross);
    Label(F, B, QStringLiteral("a"), Lage::Unten, SchriftGross);
}

// The upper half circle about B through C: first from C down to F, then the names at F, then from
// C down to E. While animating, a radius follows the arc's end.
void TFormZizoz::Halbkreis(bool animiert)
{
    // Seen from B, C lies at direction π - β. The first arc sweeps -(π - β) down to direction 0,
    // which is F; the second sweeps +β up to π, which is E: together a half circle.
    const double start = M_PI - WinkelBeta;
    auto bogen = [&](double winkel) {
        TKreisbogen s;
        s.Zentrum = B;
        s.Radius = SeiteA;
        s.StartWinkel = start;
        s.Winkel = winkel;
        // Sub-steps depend on each arc's own angle, so both arcs run at the same angular speed.
        s.Schritte = SchritteBogen(winkel, Tempo());
        s.Warten = Warten40;
        s.Farbe = clSilber; // shown in XOR over the background
        s.Breite = 2;
        s.BogenFarbe = clSilber;
        s.BogenBreite = 3;
        // The half circle is always drawn whole: later steps build on it.
        s.AbbruchTesten = false;
        KreisbogenZeichnen(Anim, s, animiert);
    };
    bogen(-start);
    Label(B, F, QStringLiteral("a"), Lage::Oben, SchriftGross);
    Punkt(F, QStringLiteral("F"), Lage::Unten, FarbeKonstruktion, SchriftGross);
    bogen(WinkelBeta);
}

void TFormZizoz::TeilOben(const std::vector<QPoint> &p, bool loeschen)
{
    // Erasing fills the triangle and a pen of width 3 with the background, so the outline drawn
    // with the same width goes as well; p must hold at least three points.
    if (loeschen)
        Z.Polygon(p, FarbeAus(FarbeHintergrund), FarbeAus(FarbeHintergrund), 3);
    else
        Umriss(Leinwand(), p[0], p[1], p[2], FarbeViolett, 3);
}

void TFormZizoz::TeilUnten(const std::vector<QPoint> &p, bool loeschen)
{
    if (loeschen)
        Z.Polygon(p, FarbeAus(FarbeHintergrund), FarbeAus(FarbeHintergrund), 3);
    else
        Umriss(Leinwand(), p[0], p[1], p[2], FarbeOrange, 3);
}

// The marks, labels and letters of the separated triangles.
void TFormZizoz::MarkenGetrennt(bool sichtbar)
{
    // With sichtbar false the same calls erase every mark, label and letter at the separated
    // places.
    Winkel(A1, C1, E1, FarbeViolett, Epsilon, RadiusAlpha, sichtbar);
    Winkel(C2, F2, A2, FarbeOrange, Epsilon, RadiusAlpha, sichtbar);
    Winkel(E1, A1, C1, FarbeViolett, Alpha, RadiusAlpha, sichtbar);
    Winkel(F2, A2, C2, FarbeOrange, Alpha, RadiusAlpha, sichtbar);
    Label(A1, E1, QStringLiteral("c-a"), Lage::Unten, SchriftNormal, sichtbar);
    Label(A1, C1, QStringLiteral("b"), Lage::ObenLinks, SchriftNormal, sichtbar);
    Label(A2, F2, QStringLiteral("c+a"), Lage::Unten, SchriftNormal, sichtbar);
    Label(A2, C2, QStringLiteral("b"), Lage::ObenLinks, SchriftNormal, sichtbar);
    Punkt(A1, QStringLiteral("A"), Lage::Links, FarbeViolett, SchriftNormal, sichtbar);
    Punkt(E1, QStringLiteral("E"), Lage::UntenRechts, FarbeViolett, SchriftNormal, sichtbar);
    Punkt(C1, QStringLiteral("C"), Lage::Rechts, FarbeViolett, SchriftNormal, sichtbar);
    Punkt(A2, QStringLiteral("A"), Lage::Links, FarbeOrange, SchriftNormal, sichtbar);
    Punkt(F2, QStringLiteral("F"), Lage::UntenRechts, FarbeOrange, SchriftNormal, sichtbar);
    Punkt(C2, QStringLiteral("C"), Lage::Oben, FarbeOrange, SchriftNormal, sichtbar);
}

// The triangles oben and unten move apart (richtung 1: oben up by VersatzOben, unten down by
// VersatzUnten) or back together (richtung -1), as outlines over the reduced figure.
void TFormZizoz::Verschieben(const std::vector<QPoint> &oben, const std::vector<QPoint> &unten, int richtung, bool animiert)
{
    // Each piece carries its own points and draws itself with the colour of its half.
    std::vector<TStueck> teile(2);
    teile[0].P = oben;
    teile[1].P = unten;
    teile[0].Zeichnen = [this](const TStueck &s, bool loeschen) { TeilOben(s.P, loeschen); };
    teile[1].Zeichnen = [this](const TStueck &s, bool loeschen) { TeilUnten(s.P, loeschen); };
    TBewegungsOptionen o;
    // The reduced figure is given as the fixed part of the scene the outlines move over.
    o.Fest = [this] { ReduzierteFigur(); };
    // The move always ends at its place, where the marks go and the next steps expect it.
    o.AbbruchTesten = false;
    // For richtung -1 the raised triangle moves down by up to VersatzOben: A1.y = Y0 - VersatzOben
    // plus VersatzOben is Y0, back on A.
    Anim.Bewegen(teile, SchritteVerschiebung(Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &st, double g) {
        const int m = VersatzBegrenzt(g, VersatzOben), u = VersatzBegrenzt(g, VersatzUnten);
        // Only the first three points of each piece are updated: both pieces are triangles.
        for (int k = 0; k < 3; ++k) {
            st[0].P[k] = oben[k] + QPoint(0, -richtung * m);
            st[1].P[k] = unten[k] + QPoint(0, richtung * u);
        }
    });
}

// Triangle AEC moves up by VersatzOben, ACF down by VersatzUnten, as outlines over the reduced figure.
void TFormZizoz::Auseinander(bool animiert)
{
    Verschieben({A, E, C}, {A, F, C}, 1, animiert);
    MarkenGetrennt(true);
}

// The separated triangles lose their marks and move back onto the figure.
void TFormZizoz::Zurueck(bool animiert)
{
    // The marks go first, while the triangles still stand at their separated places.
    MarkenGetrennt(false);
    Verschieben({A1, E1, C1}, {A2, F2, C2}, -1, animiert);
    // The lines the moving outlines passed over are drawn again: C to A and on to E in red, then E
    // to C and on to F in the construction colour.
    Z.Linie(C, A, FarbeAus(FarbeRot), 3);
    Z.LineToP(E);
    Z.Linie(E, C, FarbeKonstruktion, 3);
    Z.LineToP(F);
}

void TFormZizoz::FrageDelta(bool sichtbar)
{
    // Written on the third text line, where step 5 erased its question.
    Passend([&](int g) {
        return TGleichung(TextLinks, 3 * Zeilenhoehe)
            .Groesse(g)
            .Text(DeEn(QStringLiteral("Was fällt beim Winkel "), QStringLiteral("What´s notable about the angle ")))
            .Zeichen(Delta)
            .Text(DeEn(QStringLiteral(" auf? "), QStringLiteral("? ")));
    }).Schreiben(Leinwand(), sichtbar);
}

void TFormZizoz::Ersetzt(bool sichtbar)
{
    // Written at step 8 on the cleared canvas and erased at step 9 with the same call.
    Passend([&](int g) {
        return TGleichung(TextLinks, Zeilenhoehe)
            .Groesse(g)
            .Text(DeEn(QStringLiteral("Ich habe  "), QStringLiteral("I replaced  ")))
            .Zeichen(Delta)
            .Text(DeEn(QStringLiteral(" durch  "), QStringLiteral(" by  ")))
            .Zeichen(Epsilon)
            .Text(DeEn(QStringLiteral("  ersetzt und unnötige Linien weggelassen."),
                       QStringLiteral("  and erased unnecessary lines.")));
    }).Schreiben(Leinwand(), sichtbar);
}

// A line of the conclusion: the arrow at B.x, the left side ending at F.x, then the right side.
TGleichung TFormZizoz::Folgerung(int y, const QString &pfeil, const QString &links, const QString &rechts)
{
    // The arrows start at B.x and every left side ends at F.x, so the sides of the three
    // conclusion lines line up.
    return Passend([&](int g) {
        TGleichung z(B.x(), y);
        z.Groesse(g).Zeichen(pfeil).EndetBei(F.x()).Text(links).Text(rechts);
        return z;
    });
}

// ---------------------------------------------------------------- the steps

void TFormZizoz::SchrittZeichnen(int n, bool animiert)
{
    const int Zh = Zeilenhoehe;
    // Steps 1 to 8 write at the left margin; from step 9 the texts stand at B.x, beside the
    // reduced figure.
    const int t = TextLinks, r = B.x();
    TCanvas &c = Leinwand();
    const TColor hg = FarbeAus(FarbeHintergrund);
    switch (n) {
    case 0:
        Z.Leeren(hg);
        c.Pen.Breite = 3;
        DreieckABC();
        Label(A, B, QStringLiteral("c"), Lage::Unten, SchriftGross);
        Label(A, C, QStringLiteral("b"), Lage::ObenLinks, SchriftGross);
        Label(B, C, QStringLiteral("a"), Lage::ObenRechts, SchriftGross);
        Winkel(B, A, C, clRot, Alpha, RadiusAlpha);
        // The dot marks the right angle at C.
        Winkel(A, C, B, clRot, WinkelZeichen::Punkt, RadiusGamma);
        Punkt(A, QStringLiteral("A"), Lage::Links, clRot, SchriftGross);
        Punkt(B, QStringLiteral("B"), Lage::Unten, clRot, SchriftGross);
        Punkt(C, QStringLiteral("C"), Lage::Oben, clRot, SchriftGross);
        break;
    case 1:
        // The base is extended to F before the arc, which ends there.
        Z.Linie(B, F, FarbeKonstruktion, 3);
        Zeile(t, Zh, QStringLiteral("Zeichne um B einen Halbkreis mit Radius a."),
              QStringLiteral("Draw a half circle with radius a around B."));
        Halbkreis(animiert);
        // The erased label's box lies close to E: its name comes after it.
        Label(A, B, QStringLiteral("c"), Lage::Unten, SchriftGross, false);
        Punkt(E, QStringLiteral("E"), Lage::Unten, FarbeKonstruktion, SchriftGross);
        Label(A, E, QStringLiteral("c-a"), Lage::Unten, SchriftGross);
        Label(E, B, QStringLiteral("a"), Lage::Unten, SchriftGross);
        break;
    case 2:
        // Each text is erased by repeating it at its place with sichtbar false before the new one
        // is written.
        Z.Linie(C, F, FarbeKonstruktion, 3);
        Zeile(t, Zh, QStringLiteral("Zeichne um B einen Halbkreis mit Radius a."),
              QStringLiteral("Draw a half circle with radius a around B."), false);
        Zeile(t, Zh, QStringLiteral("Das Dreieck BFC hat eine besondere Eigenschaft!"),
              QStringLiteral("Triangle BFC has a special characteristic!"));
        Zeile(t, 2 * Zh, QStringLiteral("Welche?"), QStringLiteral("Which one?"));
        Winkel(C, F, B, FarbeKonstruktion, Epsilon, RadiusAlpha);
        break;
    case 3:
        Zeile(t, Zh, QStringLiteral("Das Dreieck BFC hat eine besondere Eigenschaft!"),
              QStringLiteral("Triangle BFC has a special characteristic!"), false);
        Zeile(t, 2 * Zh, QStringLiteral("Welche?"), QStringLiteral("Which one?"), false);
        Zeile(t, Zh, QStringLiteral("Dreieck BFC ist gleichschenklig und besitzt daher auch zwei gleiche Winkel."),
              QStringLiteral("Triangle BFC is an isosceles triangle and hence possesses two equal angles."));
        // BF and BC are both a, so the base angles at F and C are equal.
        Winkel(B, C, F, clRot, Epsilon, RadiusAlpha);
        break;
    case 4:
        Z.Linie(C, E, FarbeKonstruktion, 3);
        Zeile(t, 2 * Zh, QStringLiteral("Auch das Dreieck EFC hat eine besondere Eigenschaft!"),
              QStringLiteral("The triangle EFC, too, has a special feature!"));
        Zeile(t, 3 * Zh, QStringLiteral("Welche?"), QStringLiteral("Which one?"));
        break;
    case 5:
        Zeile(t, 2 * Zh, QStringLiteral("Auch das Dreieck EFC hat eine besondere Eigenschaft!"),
              QStringLiteral("The triangle EFC, too, has a special feature!"), false);
        Zeile(t, 3 * Zh, QStringLiteral("Welche?"), QStringLiteral("Which one?"), false);
        Zeile(t, 2 * Zh, QStringLiteral("Dreieck EFC ist rechtwinklig. (Denke an den Satz des Thales)"),
              QStringLiteral("Triangle EFC is right-angled. (Remember Thales´ Theorem)"));
        // EF is a diameter of the half circle, so the angle at C is right.
        Winkel(E, C, F, FarbeKonstruktion, WinkelZeichen::Punkt, RadiusGamma + 8);
        // B lies between E and F, so side CB runs through the right-angle mark and is drawn again
        // over it.
        Z.Linie(C, B, clRot, 3);
        break;
    case 6:
        Winkel(A, C, E, FarbeKonstruktion, Delta, RadiusGamma + 16);
        FrageDelta(true);
        break;
    case 7:
        FrageDelta(false);
        // Angle ACF is ACE + ECF = δ + 90° and also ACB + BCF = 90° + ε, so δ = ε.
        Passend([&](int g) {
            return TGleichung(t, 3 * Zh)
                .Groesse(g)
                .Text(DeEn(QStringLiteral("Winkel"), QStringLiteral("Angle")))
                .Text(QStringLiteral(" ACF  "))
                .Text(QStringLiteral("=  "))
                .Zeichen(Delta)
                .Text(QStringLiteral(" + 90°  =  "))
                .Text(QStringLiteral("90° + "))
                .Zeichen(Epsilon)
                .Zeichen(QStringLiteral("    Þ    d"))
                .Text(QStringLiteral("  =  "))
                .Zeichen(Epsilon);
        }).Schreiben(c);
        break;
    case 8:
        // Clearing removes all texts and the lines no longer needed; the reduced figure is drawn
        // anew.
        Z.Leeren(hg);
        Ersetzt(true);
        ReduzierteFigur();
        break;
    case 9:
        Ersetzt(false);
        Zeile(r, Zh, QStringLiteral("Schiebt man die Dreiecke AEC und ACF"),
              QStringLiteral("Pulling apart the triangles AEC and ACF"));
        Zeile(r, 2 * Zh, QStringLiteral("auseinander, dann erkennt man leicht,"),
              QStringLiteral("simplifies recognizing their"));
        Zeile(r, 3 * Zh, QStringLiteral("dass sie zueinander ähnlich sind."), QStringLiteral("similarity."));
        Zeile(r, 4 * Zh, QStringLiteral("Warum?"), QStringLiteral("Why?"));
        Auseinander(animiert);
        break;
    case 10:
        Zeile(r, Zh, QStringLiteral("Schiebt man die Dreiecke AEC und ACF"),
              QStringLiteral("Pulling apart the triangles AEC and ACF"), false);
        Zeile(r, 2 * Zh, QStringLiteral("auseinander, dann erkennt man leicht,"),
              QStringLiteral("simplifies recognizing their"), false);
        Zeile(r, 3 * Zh, QStringLiteral("dass sie zueinander ähnlich sind."), QStringLiteral("similarity."), false);
        Zeile(r, 4 * Zh, QStringLiteral("Warum?"), QStringLiteral("Why?"), false);
        // Each branch passes only the text of its own language and leaves the other empty.
        if (Deutsch) {
            Zeile(r, Zh, QStringLiteral("Die Dreiecke AEC und ACF sind"), {});
            Zeile(r, 2 * Zh, QStringLiteral("zueinander ähnlich, weil sie in zwei"), {});
            Passend([&](int g) {
                return TGleichung(r, 3 * Zh)
                    .Groesse(g)
                    .Text(QStringLiteral("Winkeln ("))
                    .Zeichen(Alpha)
                    .Text(QStringLiteral(" und "))
                    .Zeichen(Epsilon)
                    .Text(QStringLiteral(") übereinstimmen."));
            }).Schreiben(c);
        } else {
            Zeile(r, Zh, {}, QStringLiteral("The triangles AEC and ACF are similar"));
            Passend([&](int g) {
                return TGleichung(r, 2 * Zh)
                    .Groesse(g)
                    .Text(QStringLiteral("because two of their angles ("))
                    .Zeichen(Alpha)
                    .Text(QStringLiteral(" and "))
                    .Zeichen(Epsilon)
                    .Text(QStringLiteral(")"));
            }).Schreiben(c);
            Zeile(r, 3 * Zh, {}, QStringLiteral("match."));
        }
        break;
    case 11:
        // Corresponding sides of the similar triangles AEC and ACF: AC : AE = AF : AC.
        Folgerung(4 * Zh + Zh / 2, QStringLiteral("Þ"), QStringLiteral("b : (c-a)"), QStringLiteral("  =  (c+a) : b"))
            .Schreiben(c);
        break;
    case 12:
        // Multiplying both sides of the proportion crosswise.
        Folgerung(6 * Zh, QStringLiteral("Û"), QStringLiteral("b·b"), QStringLiteral("  =  (c-a)·(c+a)")).Schreiben(c);
        break;
    case 13:
        // (c-a)·(c+a) = c² - a². The line's bottom is kept so that step 15 places the history
        // panel below it.
        GleichungUnten = Folgerung(7 * Zh + Zh / 2, QStringLiteral("Û"), QStringLiteral("b²"), QStringLiteral("  = c² - a²"))
                             .Schreiben(c)
                             .Umriss.bottom();
        break;
    case 14:
        Zurueck(animiert);
        SatzAnErstenPlatz();
        break;
    case 15:
        // The formula panel moves above the figure to make room for the history panel.
        TafelSetzen(PanelSatz, SatzZweiterPlatz().x(), SatzZweiterPlatz().y());
        TafelSetzen(PanelZizoz, ZizozPlatz());
        break;
    // Step numbers above 15 draw nothing.
    default:
        break;
    }
}

void TFormZizoz::TexteSchreiben()
{
    SchreibeZizoz();
}

void TFormZizoz::SchreibeZizoz()
{
    TTextTafel *p = PanelZizoz;
    // The panel text is built from three paragraphs, separated by Abstand and closed by Beenden,
    // in the current language.
    p->Beginnen(8, 0, 8);
    p->Text(DeEn(QStringLiteral("Autor dieses Beweises ist angeblich"), QStringLiteral("Author of this proof is said to be")));
    p->Name(QStringLiteral("  Ruraz Zizoz"));
    p->Text(DeEn(QStringLiteral("der ihn damals (vor 1925) als Schüler eines Gymnasiums fand."),
                 QStringLiteral("who found it when he was a pupil at a high school (before 1925).")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Anderen Quellen zufolge soll"), QStringLiteral("Other sources claim that")));
    p->Name(QStringLiteral("   C.G.Vozeriradoz"));
    p->Text(DeEn(QStringLiteral("den Beweis schon etwa 20 Jahre früher gefunden haben."),
                 QStringLiteral("found the proof about 20 years earlier.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Vielleicht haben beide den Beweis unabhängig voneinander entdeckt."),
                 QStringLiteral("Perhaps both of them discovered the proof independently.")));
    p->Beenden();
}
