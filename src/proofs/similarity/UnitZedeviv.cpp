/*
 * Plays a similarity proof of a² + b² = c² in steps 0 to 8 on one drawing surface. Step 0 draws
 * the right triangle ABC. Step 1 turns a blue copy a quarter turn about B, step 2 slides it up by
 * AbstandBE, and step 3 brings triangle BEC forward and starts the calculation. Steps 4 to 6 add
 * its lines, step 7 shows the formula and history panels, and step 8 writes closing notes.
 * FormCreate fixes the scale, then X0, Y0 and AbstandBE, then the points, which every step uses.
 * Block4, Block5 and Block6 store where their last line ended (ende4, ende5, EndeZeile6), so each
 * needs the one before it drawn, and Formelpanel needs Block6.
 */
#include "proofs/similarity/UnitZedeviv.h"

#include "player/Drehzentrum.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Only ZeichneLoeschtAbbruch is changed; every other engine option keeps its default.
TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

// Labels placed by the vertices with gaps of 2 left and right, triangles with pen 3.
TZeichenSatz zeichenSatz()
{
    return SatzZizevedi2;
}

// Signs of the "Symbol" face.
const QString zeichenFolgt = QStringLiteral("Þ");       // ⇒
const QString zeichenAequivalent = QStringLiteral("Û"); // ⇔
const QString zeichenMal = QStringLiteral("×");         // ⋅

} // namespace

TFormZedeviv::TFormZedeviv() : TBeweisFenster(8, optionen(), zeichenSatz()) {}

// Takes the smaller of two bounds, and never less than 1. For the height, c + y in units is 17 +
// 8·17/15 ≈ 26.07, so h = 600 gives int(540 / 26.07) = 20.
int TFormZedeviv::EinheitFuer(int w, int h)
{
    // The scale is truncated, so the construction never takes more than nine tenths of h.
    const int hoehe = int(0.9 * h / (VerhC + double(VerhA) * VerhC / VerhB));
    // On a narrow surface the triangle and the turned copy beside it (c + h) leave a quarter
    // of the rest right of B wide enough for the letter B.
    const int breite = int((w - 4 * (SchriftGross + 8)) / (VerhC + double(VerhA) * VerhB / VerhC));
    // The result is at least 1, even on a tiny or zero-sized surface.
    return qMax(1, Minimum(hoehe, breite));
}

// Uses 40·π / tempo, rounded: tempo 1 gives 126 sub-steps and tempo 4 gives 31. qMax guards a zero
// or negative tempo, and the result is never below 1.
int TFormZedeviv::SchritteDrehung(int tempo)
{
    return qMax(1, Runden(40 * M_PI / qMax(1, tempo)));
}

// The slide's sub-steps depend on its length AbstandBE, so a larger scale gives more of them.
int TFormZedeviv::SchritteSchub(int tempo) const
{
    return TAnimator::SchritteStrecke(AbstandBE, tempo);
}

// Order matters: Skalieren sets Einheit and the side lengths that AbstandBE, X0 and Y0 use, and
// PunkteFestlegen needs all three.
void TFormZedeviv::FormCreate()
{
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 3;
    WinkelStil.Groesse = [](const QString &, int) { return SchriftNormal; };
    PunktStil = TPunktStil::MitLuecke2();
    PunktStil.Groesse = SchriftGross;

    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // y = a·c/b in pixels: with Einheit 20 it is 8·17/15·20 = 181.33, rounded to 181.
    AbstandBE = Runden(double(VerhA) * VerhC / VerhB * Einheit);
    // B = X0 + c is left with a quarter of the free width W − (c + h) on its right. With W = 1000,
    // c = 340 and h = 141, the free width is 519, a quarter is 129, B lands at 871 and X0 at 531.
    X0 = W - SeiteC - ((W - (SeiteC + HoeheH)) / 2) / 2;
    // Centres the figure's height c + AbstandBE: E, the top, lies AbstandBE above Y0, and ARot,
    // the bottom, lies c below it.
    Y0 = (H - (SeiteC + AbstandBE)) / 2 + AbstandBE;
    PunkteFestlegen();

    PanelSatz->setFont(SchriftPunkte(40, false));
    PanelSatz->SetzeCaption(QStringLiteral(" a² + b²  =  c² "));
    PanelSatz->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSatz->hide();
    // The formula panel belongs to step 7 and every later step, but only once step 7 has actually
    // been drawn.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s >= 7 && GezeichneterSchritt >= 7; });

    PanelZedeviv = new TTextTafel(this);
    RichEditZedeviv = PanelZedeviv->RichEdit;
    // The size is fixed here; Formelpanel sets its final place and size when step 7 is drawn.
    PanelZedeviv->resize(649, 169);
    // The history panel belongs to step 7 alone.
    PanelBeiSchritt(PanelZedeviv, [this](int s) { return s == 7 && GezeichneterSchritt >= 7; });
}

QString TFormZedeviv::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Zozorero Zedeviv"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Zozorero Zedeviv"));
}

// Screen y grows downward, so C is h above AB, above the point q from A. ARot and CRot are A and C
// turned by (x, y) → (y, −x) about B. With p = c − q, C's offset (−p, −h) becomes (−h, p). D, E
// and F are ARot, B and CRot moved up by g.
void TFormZedeviv::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, g = AbstandBE;
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    C = QPoint(X0 + q, Y0 - h);
    ARot = QPoint(B.x(), Y0 + c);
    CRot = QPoint(B.x() - h, Y0 + p);
    D = QPoint(B.x(), Y0 + c - g);
    E = QPoint(B.x(), Y0 - g);
    F = QPoint(B.x() - h, Y0 + p - g);
}

// The similarity lines of step 3 start one line height below the top of the canvas.
int TFormZedeviv::Y3() const
{
    return Zeilenhoehe;
}

// Steps 4 to 6 start below AB, one line under Y0.
int TFormZedeviv::Y4() const
{
    return Y0 + Zeilenhoehe;
}

int TFormZedeviv::Y5() const
{
    // Leaves room for the two lines of Block4, spaced 1.25 line heights apart.
    return Y4() + 2 * Zeilenhoehe125;
}

int TFormZedeviv::Y6() const
{
    return Y5() + Zeilenhoehe125;
}

void TFormZedeviv::MarkenABC()
{
    TCanvas &c = Leinwand();
    ZeichneWinkel(c, B, A, C, true, clRot, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
    ZeichneWinkel(c, C, B, A, true, clRot, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
    ZeichneWinkel(c, A, C, B, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
}

// The triangle in its usual form: yellow, red outline, its sides named, its red marks.
void TFormZedeviv::DreieckABC()
{
    // ABC is filled and fully labelled, then its red marks are drawn over it.
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clRot, QStringLiteral("c"),
                     QStringLiteral("b"), QStringLiteral("a"));
    MarkenABC();
}

// Erasing draws the same outline and marks in the background colour, so it relies on the points
// matching what was drawn before.
void TFormZedeviv::Kopie(QPoint b, QPoint a, QPoint c, bool sichtbar)
{
    TCanvas &cv = Leinwand();
    // An erased copy takes the background colour, so erasing paints over whatever else lay under
    // its outline.
    const TColor farbe = sichtbar ? clBlau : FarbeAus(FarbeHintergrund);
    Umriss(cv, b, a, c, farbe, 3);
    ZeichneWinkel(cv, b, a, c, sichtbar, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
    ZeichneWinkel(cv, c, b, a, sichtbar, clBlau, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
    ZeichneWinkel(cv, a, c, b, sichtbar, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
}

// The copy B, A, C turns by a quarter turn about B, counter-clockwise on the screen, and ends
// as B, ARot, CRot.
void TFormZedeviv::Drehung(bool animiert)
{
    std::vector<TStueck> teile(1);
    teile[0].P = {B, A, C};
    teile[0].Zeichnen = [this](const TStueck &s, bool loeschen) { Kopie(s.P[0], s.P[1], s.P[2], !loeschen); };
    TBewegungsOptionen o;
    // DreieckABC is passed as o.Fest, so the yellow triangle stays part of the figure while the
    // copy moves over it.
    o.Fest = [this] { DreieckABC(); };
    // Turns by π/2 about B; once finished, the copy's points match B, ARot and CRot from
    // PunkteFestlegen.
    DrehenUm(Anim, teile, QPointF(B), M_PI / 2, SchritteDrehung(Tempo()), animiert, o, Warten40);
}

// The turned copy slides up by y = BE: B goes to E, ARot to D, CRot to F.
void TFormZedeviv::Schub(bool animiert)
{
    std::vector<TStueck> teile(1);
    teile[0].P = {B, ARot, CRot};
    teile[0].Zeichnen = [this](const TStueck &s, bool loeschen) { Kopie(s.P[0], s.P[1], s.P[2], !loeschen); };
    const std::vector<QPoint> start = teile[0].P;
    TBewegungsOptionen o;
    o.Fest = [this] { DreieckABC(); };
    // Each frame moves all three points from their start, not from the last frame. The offset
    // VersatzBegrenzt(g, AbstandBE) therefore places the copy on E, D and F at the end.
    Anim.Bewegen(teile, SchritteSchub(Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &st, double g) {
        const int s = VersatzBegrenzt(g, AbstandBE);
        for (int k = 0; k < 3; ++k)
            st[0].P[k] = start[k] - QPoint(0, s);
    });
}

// The triangles are similar; the two proportions and what they give for x and y.
void TFormZedeviv::Block3(bool animiert)
{
    TCanvas &c = Leinwand();
    const int y3 = Y3();
    TGleichung(TextLinks, y3)
        .Text(DeEn(QStringLiteral("Die Dreiecke "), QStringLiteral("The triangles ")))
        .Dreieck(QStringLiteral("ABC"))
        .Text(DeEn(QStringLiteral(" und "), QStringLiteral(" and ")))
        .Dreieck(QStringLiteral("BEC"))
        .Text(DeEn(QStringLiteral(" sind ähnlich!"), QStringLiteral(" are similar!")))
        .Schreiben(c);
    // Pauses between the lines.
    Anim.Innehalten(WartenZeilen, animiert);
    TGleichung(TextLinks, y3 + Zeilenhoehe125)
        .Zeichen(zeichenFolgt)
        .Text(DeEn(QStringLiteral("  x : a  = a : b    und    y : a  =  c : b"),
                   QStringLiteral("  x : a  = a : b    and    y : a  =  c : b")))
        .Schreiben(c);
    Anim.Innehalten(WartenZeilen, animiert);
    TGleichung(TextLinks, y3 + 2 * Zeilenhoehe125)
        .Zeichen(zeichenAequivalent)
        .Text(DeEn(QStringLiteral("  x  = a² / b       und    y = a"), QStringLiteral("  x  = a² / b       and    y = a")))
        .Zeichen(zeichenMal)
        .Text(QStringLiteral("c / b"))
        .Schreiben(c);
}

// The areas: ABC and BEC together make ABE.
void TFormZedeviv::Block4(bool animiert)
{
    TCanvas &c = Leinwand();
    const int y4 = Y4();
    TGleichung(TextLinks, y4)
        .Text(DeEn(QStringLiteral("Beachte die Flächen:  "), QStringLiteral("Have a look at the areas:  ")))
        .Dreieck(QStringLiteral("ABC"))
        .Text(QStringLiteral("  +  "))
        .Dreieck(QStringLiteral("BEC"))
        .Text(QStringLiteral("   =   "))
        .Dreieck(QStringLiteral("ABE"))
        .Schreiben(c);
    Anim.Innehalten(WartenZeilen, animiert);
    // The end of this line is kept in ende4, where Block5 appends its note.
    ende4 = TGleichung(TextLinks, y4 + Zeilenhoehe125)
                .Zeichen(zeichenFolgt)
                .Text(QStringLiteral("  ½ a•"))
                .Text(QStringLiteral("b  +  ½ a"))
                .Zeichen(zeichenMal)
                .Text(QStringLiteral("x  =  ½ c"))
                .Zeichen(zeichenMal)
                .Text(QStringLiteral("y"))
                .Schreiben(c)
                .Ende;
    // Puts the canvas brush back to the background colour for what is drawn next.
    c.Brush.Farbe = FarbeAus(FarbeHintergrund);
}

// Doubled, x and y inserted.
void TFormZedeviv::Block5(bool animiert)
{
    TCanvas &c = Leinwand();
    // Continues the second line of Block4 in a smaller size, so Block4 must have been drawn first.
    TGleichung(ende4)
        .Text(QStringLiteral("   |•2  "))
        .Groesse(SchriftNormal - 4)
        .Hoehe(4)
        .Text(DeEn(QStringLiteral("   und für x und y eingesetzt:"), QStringLiteral("   and x and y replaced:")))
        .Schreiben(c);
    Anim.Innehalten(WartenZeilen, animiert);
    // The end of the substituted equation is kept in ende5 for Block6's note.
    ende5 = TGleichung(TextLinks, Y5())
                .Zeichen(zeichenFolgt)
                .Text(QStringLiteral("  a • b  +  a • (a² / b)  =  c • (a•c / b)"))
                .Schreiben(c)
                .Ende;
}

// Multiplied by b and divided by a: the theorem.
void TFormZedeviv::Block6()
{
    TCanvas &c = Leinwand();
    // Appends to the end of Block5's line.
    TGleichung(ende5)
        .Text(QStringLiteral("   |•b   "))
        .Groesse(SchriftNormal - 4)
        .Hoehe(4)
        .Text(DeEn(QStringLiteral("und :a"), QStringLiteral("and :a")))
        .Schreiben(c);
    // The result line is written large. Its end goes into EndeZeile6, from which Formelpanel
    // places the panels.
    EndeZeile6 = TGleichung(TextLinks, Y6())
                     .Groesse(SchriftGross)
                     .Zeichen(zeichenFolgt)
                     .Text(QStringLiteral("  b² + a² = c²"))
                     .Schreiben(c)
                     .Ende;
    // Resets the font size after the large result line.
    c.Font.Groesse = SchriftNormal;
}

// The formula panel between the end of the calculation and B, below its last line; the history
// panel between the formula panel and the bottom of the drawing surface.
void TFormZedeviv::Formelpanel()
{
    const int px = EndeZeile6.x(), py = EndeZeile6.y();
    const int W = Image1->width(), H = Image1->height();
    // The predicate calls a width w too wide when it does not fit between px and B with 48 pixels
    // to spare, or when it exceeds two fifths of the surface width.
    PanelSatzAnpassen(40, false, [this, px, W](int w) { return B.x() - px - 48 < w || (W / 5) * 2 < w; });
    TafelSetzen(PanelSatz, (px + B.x() - PanelSatz->width()) / 2, py + 24);
    PanelSatz->show();
    PanelSatz->raise();

    // The history panel takes the height of its text; it is centred between the formula panel
    // and the bottom of the drawing surface.
    const QRect satz = TafelImBild(PanelSatz);
    // At most 649 pixels wide, and 16 pixels narrower than the surface.
    const int breite = Minimum(649, W - 16);
    // The text's height at that width, but no more than the room below the formula panel minus 9.
    // That room is counted as at least 80.
    const int hoehe = Minimum(PanelZedeviv->TextHoehe(breite), Maximum(H - satz.bottom() - 9, 80));
    // Centred on (SpalteLinks + 64) / 2 in canvas coordinates, then clamped into 0 … W − breite so
    // that it stays on the surface.
    const int links = (SpalteLinks + 64 - breite) / 2 - BildRand;
    // Centres the panel vertically between the formula panel's bottom and the bottom of the
    // surface.
    const int oben = (H + satz.bottom() + 1 - hoehe) / 2;
    TafelSetzen(PanelZedeviv, QRect(Maximum(0, Minimum(links, W - breite)), oben, breite, hoehe));
    PanelZedeviv->show();
    PanelZedeviv->raise();
}

void TFormZedeviv::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const TColor hg = FarbeAus(FarbeHintergrund);
    switch (n) {
    case 0:
        // Step 0 clears the canvas and draws ABC with c written separately below AB.
        Z.Leeren(hg);
        c.Pen.Breite = 3;
        Z.ZeichneDreieck(A, B, C, 3, clRot, FarbeAus(FarbeDreieck), clRot, {}, QStringLiteral("b"), QStringLiteral("a"));
        SchreibeBei(Z, A, B, QStringLiteral("c"), clRot, Lage::Unten, true);
        SchreibePunkt(c, A, QStringLiteral("A"), Lage::Links, clRot, true, PunktStil);
        SchreibePunkt(c, B, QStringLiteral("B"), Lage::Rechts, clRot, true, PunktStil);
        SchreibePunkt(c, C, QStringLiteral("C"), Lage::Oben, clRot, true, PunktStil);
        MarkenABC();
        break;
    case 1:
        Drehung(animiert);
        // Rewrites c, since the erased outlines of the turning copy pass below AB, where the label
        // sits.
        SchreibeBei(Z, A, B, QStringLiteral("c"), clRot, Lage::Unten, true);
        break;
    case 2:
        Schub(animiert);
        // The slid copy's vertices get their letters. The marks of ABC and the copy's marks at F
        // and D are redrawn, because the move painted over them.
        SchreibePunkt(c, E, QStringLiteral("E"), Lage::Oben, clBlau, true, PunktStil);
        SchreibePunkt(c, D, QStringLiteral("D"), Lage::Unten, clBlau, true, PunktStil);
        SchreibePunkt(c, F, QStringLiteral("F"), Lage::ObenLinks, clBlau, true, PunktStil);
        MarkenABC();
        ZeichneWinkel(c, D, F, E, true, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        ZeichneWinkel(c, E, D, F, true, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        SchreibeBei(Z, B, C, QStringLiteral("a"), clRot, Lage::ObenRechts, true);
        break;
    case 3:
        // The copy steps back into grey; the triangle BEC comes forward in light blue.
        SchreibePunkt(c, D, QStringLiteral("D"), Lage::Unten, clSilber, true, PunktStil);
        SchreibePunkt(c, F, QStringLiteral("F"), Lage::ObenLinks, clSilber, true, PunktStil);
        // The copy's outline is erased before ABC is redrawn, so its blue lines do not stay under
        // the grey ones.
        Umriss(c, D, E, F, hg, 3);
        Z.ZeichneDreieck(A, B, C, 3, clRot, FarbeAus(FarbeDreieck), clRot, {}, {}, {});
        Umriss(c, D, E, F, clSilber, 3);
        // FE lies along AC, so the grey outline covered part of AC; the red side is drawn again
        // over it.
        Z.Linie(A, C, clRot, 3);
        // BEC is drawn after ABC so that its light blue fill lies on top.
        Z.ZeichneDreieck(E, B, C, 3, clRot, FarbeAus(FarbeHellblau), clRot, {}, {}, {});
        SchreibeBei(Z, B, C, QStringLiteral("a"), clRot, Lage::ObenRechts, true);
        MarkenABC();
        ZeichneWinkel(c, F, E, D, true, clBlau, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        ZeichneWinkel(c, D, F, E, true, clSilber, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        ZeichneWinkel(c, E, D, F, true, clSilber, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, E, B, C, true, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, B, C, E, true, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        SchreibeBei(Z, E, C, QStringLiteral("x"), clBlau, Lage::ObenLinks, true);
        SchreibeBei(Z, B, E, QStringLiteral("y"), clBlau, Lage::Rechts, true);
        Block3(animiert);
        break;
    case 4:
        Block4(animiert);
        break;
    case 5:
        Block5(animiert);
        break;
    case 6:
        Block6();
        break;
    case 7:
        Formelpanel();
        break;
    case 8: {
        // Step 8 keeps the formula panel and hides the history panel.
        PanelSatz->show();
        PanelZedeviv->hide();
        // The three notes fill the last three lines of the surface.
        const int y = Image1->height() - 3 * Zeilenhoehe;
        const auto notiz = [&](int i, const QString &de, const QString &en) {
            TGleichung(TextLinks, y + i * Zeilenhoehe)
                .Groesse(SchriftNormal - 2)
                .Farbe(clGrau)
                .Text(DeEn(de, en))
                .Schreiben(c);
        };
        notiz(0, QStringLiteral("Die hier gezeigte Konstruktion der obigen Figur ist viel komplizierter als nötig."),
              QStringLiteral("The construction shown here is much more complicated than necessary."));
        notiz(1, QStringLiteral("Dieser Beweis ist ja ein Spezialfall eines allgemeineren von Zozorero Zedeviv."),
              QStringLiteral("The reason: This proof is a special case of a more general one by Zozorero Zedeviv."));
        notiz(2, QStringLiteral("Was wird eigentlich nur gebraucht?"), QStringLiteral("What is really necessary in the figure above?"));
        // Resets the font after the small grey notes.
        c.Font.Groesse = SchriftNormal;
        c.Font.Farbe = clSchwarz;
        break;
    }
    default:
        break;
    }
}

void TFormZedeviv::TexteSchreiben()
{
    SchreibeZedeviv();
}

// Fills the history panel between Beginnen and Beenden; its place is set later by Formelpanel.
void TFormZedeviv::SchreibeZedeviv()
{
    TTextTafel *p = PanelZedeviv;
    p->Beginnen();
    p->Text(DeEn(QStringLiteral("Dieser Beweis ist ein Spezialfall eines Beweises von"),
                 QStringLiteral("This proof is a special case of a proof given by")));
    p->Name(QStringLiteral("    Zozorero Zedeviv,"));
    p->Name(DeEn(QStringLiteral("veröffentlicht in einer Zeitschrift für Lehrer;"),
                 QStringLiteral("published in a journal for teachers;")));
    p->Name(DeEn(QStringLiteral("er unterrichtete selbst Mathematik."), QStringLiteral("he taught mathematics himself.")));
    p->Beenden();
}
