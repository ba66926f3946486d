/*
 * Builds an animated proof of Pythagoras' theorem in eleven steps on a proof window, from a right
 * triangle, the square on its hypotenuse and a pinwheel cut of that square. FormCreate derives a
 * pixel unit, the half legs and an origin from the drawing surface, places every named point
 * through PunkteFestlegen, and sets when the attribution and formula panels show. SchrittZeichnen
 * draws step n on top of the picture the earlier steps left. Verschiebung, QuadratUmfaerben,
 * DreieckKippen and TeilVerbinden animate single moves. Text blocks come from BlockZeilen and
 * BlockOrt and are written or erased through Block.
 */
#include "proofs/area/UnitDuvavidu.h"

#include "platform/Canvas.h"
#include "player/Drehzentrum.h"
#include "player/Flaechen.h"
#include "player/Geschichte.h"
#include "player/TextBlock.h"
#include "player/TextTafel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold, at most 3 characters, two pixels left and right of the anchor;
// the triangle with a pen of 3 and its labels right of P2P3, below P1P3 and upper left of P1P2;
// the squares' labels bold in 32; a black right-angle mark with pen 3 and radius 28.
TZeichenSatz zeichenSatz()
{
    // Starts from the shared base set and overrides only the label, triangle, square and
    // angle-mark settings listed above.
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeNormal;
    s.Luecke = LueckeSeitlich2;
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
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    return o;
}

const QString TextA = QStringLiteral("a"), TextB = QStringLiteral("b"), TextC = QStringLiteral("c"),
              HalbA = QStringLiteral("½a"), HalbB = QStringLiteral("½b"), HalbC = QStringLiteral("½c");

} // namespace

// 11 matches the last step that SchrittZeichnen handles and the step at which the attribution
// panel appears.
TFormDuvavidu::TFormDuvavidu() : TBeweisFenster(11, optionen(), zeichenSatz()) {}

QString TFormDuvavidu::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras nach Rozuvi Duvavidu")
                   : QStringLiteral("Proof of Pythagoras´ Theorem from Rozuvi Duvavidu");
}

void TFormDuvavidu::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    // The width divisor is 2·19+7+20+1.5·19 = 93.5 units and the height divisor is 2·19+2·20 = 78
    // units; the smaller quotient wins. For example, W=1000 and H=800 give min(984/93.5, 784/78),
    // which is 10.
    const int W = Image1->width(), H = Image1->height();
    // The square on c with the triangle slid away to its lower right and the turned triangles
    // around it.
    Einheit = Minimum(int((W - 16) / (2.0 * VerhB + VerhA + VerhC + 1.5 * VerhB)),
                      int((H - 16) / (2.0 * VerhB + 2.0 * VerhC)));
    // With Einheit 10, SeiteA=70, SeiteB=190 and SeiteC=200, which are half legs rather than full
    // ones. The slide comes to Dx=285 and Dy=119.
    SeiteA = Runden(VerhA * Einheit);
    SeiteB = Runden(VerhB * Einheit);
    SeiteC = Runden(VerhC * Einheit);
    Dx = Runden(1.5 * VerhB * Einheit);
    Dy = Runden(1.7 * VerhA * Einheit);
    const int p = SeiteA, q = SeiteB, s = SeiteC;
    // The leftmost points E4 and S4 lie at X0-2p, so they stay 16+s pixels from the left edge. In
    // the example, X0=286 and E4.x=146.
    X0 = p + 16 + s;
    // Two thirds of the spare height go above the figure. In the example,
    // Y0=((800-16-780)/3)·2+70+380+200 = 652, which puts the top corner E3 at 652-140-380 = 132.
    Y0 = ((H - 16 - (2 * q + 2 * s)) / 3) * 2 + p + 2 * q + s;
    // Must run after X0 and Y0 are set, because every point is derived from them.
    PunkteFestlegen();

    // The attribution below the figure, in the lower left corner of the drawing surface; a
    // plain raised panel.
    PanelDuvavidu = new TTextTafel(this);
    PanelDuvavidu->SetzeBevel(TBevel::Keine, TBevel::Erhoben, 1);
    RichEditDuvavidu = PanelDuvavidu->RichEdit;
    // Bottom-left corner, 8 pixels from the edges and 201 pixels high.
    TafelSetzen(PanelDuvavidu, QRect(8, H - 8 - 201, 713, 201));

    // The formula panel from 40 points: at most a third of the drawing's width, and clear of the
    // square on c.
    const int drittel = (SpalteLinks - 16) / 3, frei = SpalteLinks - 2 * q - X0 - 32;
    // The predicate reports a width as too large when it exceeds a third of the left column or the
    // room left beside the square's right corner, so the panel shrinks from 40 points until
    // neither holds.
    PanelSatzAnpassen(40, false, [drittel, frei](int breite) { return breite > drittel || breite > frei; });
    TafelSetzen(PanelSatz, W - PanelSatz->width(), S2.y() - BildRand);

    // The formula panel is shown from step 10 onward, while the attribution appears only at the
    // final step 11.
    PanelBeiSchritt(PanelSatz, [](int n) { return n >= 10; }, true);
    PanelBeiSchritt(PanelDuvavidu, [](int n) { return n == 11; }, true);
}

void TFormDuvavidu::PunkteFestlegen()
{
    const int p = SeiteA, q = SeiteB, x = X0, y = Y0;
    // A, B and C are reset here because Verschiebung overwrites them; step 0 calls this to undo
    // the slide.
    A = QPoint(x, y);
    B = QPoint(x + 2 * q, y - 2 * p);
    C = QPoint(x + 2 * q, y);
    E1 = QPoint(x, y);
    E2 = QPoint(x + 2 * q, y - 2 * p);
    E3 = QPoint(x + 2 * q - 2 * p, y - 2 * p - 2 * q);
    E4 = QPoint(x - 2 * p, y - 2 * q);
    M1 = QPoint(x + q, y - p);
    M2 = QPoint(x + 2 * q - p, y - 2 * p - q);
    M3 = QPoint(x + q - 2 * p, y - p - 2 * q);
    M4 = QPoint(x - p, y - q);
    I1 = QPoint(x + q, y - q);
    I2 = QPoint(x + q, y - 2 * p - q);
    I3 = QPoint(x + q - 2 * p, y - 2 * p - q);
    I4 = QPoint(x + q - 2 * p, y - q);
    R1 = QPoint(x + q, y - 2 * p);
    R2 = QPoint(x + 2 * q - 2 * p, y - 2 * p - q);
    R3 = QPoint(x + q - 2 * p, y - 2 * q);
    R4 = QPoint(x, y - q);
    S1 = QPoint(x + q, y);
    S2 = QPoint(x + 2 * q, y - 2 * p - q);
    S3 = QPoint(x + q - 2 * p, y - 2 * p - 2 * q);
    S4 = QPoint(x - 2 * p, y - q);
}

void TFormDuvavidu::TexteSchreiben()
{
    // Writes the attribution into the panel's rich edit, in German or English.
    TGeschichtsText g(RichEditDuvavidu);
    g.Beginnen(8, 0, 8);
    g.Name(QStringLiteral("  Divezid Duvavidu"), 18); // 24 pixels high
    if (Deutsch) {
        g.Text(QStringLiteral("Dieser Beweis stammt von Divezid Duvavidu."));
        g.Text(QStringLiteral("Ohne Worte entwickelt er ein überraschend schönes, symmetrisches Bild."));
    } else {
        g.Text(QStringLiteral("This proof is by Divezid Duvavidu: without words it develops a surprisingly "
                              "beautiful, symmetric picture."));
    }
    g.Beenden();
}

// Block 4 and any other number fall to the default, and the formula lines are the same in both
// languages.
QStringList TFormDuvavidu::BlockZeilen(int nr)
{
    switch (nr) {
    case 1:
        return Deutsch ? QStringList{QStringLiteral("Die Fläche dieses Quadrats"), QStringLiteral("ist A = c².")}
                       : QStringList{QStringLiteral("The area of this square"), QStringLiteral("is A = c².")};
    case 2:
        return Deutsch ? QStringList{QStringLiteral("Die Fläche dieser neuen"),
                                     QStringLiteral("Figur ist unverändert A = c².")}
                       : QStringList{QStringLiteral("The area of this new figure"),
                                     QStringLiteral("is unchanged A = c².")};
    case 3:
        return Deutsch ? QStringList{QStringLiteral("Sie lässt sich aber jetzt auf"),
                                     QStringLiteral("eine andere Weise berechnen:")}
                       : QStringList{QStringLiteral("But now it can be calculated"), QStringLiteral("in another way:")};
    default:
        return {QStringLiteral("A = 4 · (½b)²  + a²"), QStringLiteral("A = b²  + a²")};
    }
}

// Blocks 1 and 2 share one place, so step 5 erases block 1 before writing block 2 there. Block 3
// sits two line heights lower, and the formula sits right of S2.
QPoint TFormDuvavidu::BlockOrt(int nr) const
{
    switch (nr) {
    case 1:
    case 2:
        return QPoint(E3.x() + 40, Zeilenhoehe);
    case 3:
        return QPoint(E3.x() + 40, 3 * Zeilenhoehe);
    default:
        return QPoint(S2.x() + 40, S2.y());
    }
}

TTextBlock TFormDuvavidu::TextBlock(int nr) const
{
    TTextBlock b(BlockOrt(nr));
    for (const QString &zeile : BlockZeilen(nr))
        b.Zeile().Text(zeile);
    return b;
}

void TFormDuvavidu::Block(int nr, bool sichtbar)
{
    TextBlock(nr).Schreiben(Leinwand(), sichtbar);
}

void TFormDuvavidu::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool sichtbar, TColor farbe)
{
    // A negative farbe (the default -1) means the label colour. An invisible label is written in
    // the background colour, which erases an earlier label at the same place.
    Z.SchreibeBei(P, Q, text, sichtbar ? (farbe >= 0 ? farbe : FarbeBeschriftung) : FarbeAus(FarbeHintergrund),
                  lage);
}

// The triangle slides to the lower right; the side of the square that its erase touches is drawn again.
void TFormDuvavidu::Verschiebung(bool animiert)
{
    // One piece, the triangle with its fill and a black outline of pen 3.
    std::vector<TStueck> st{{{A, B, C}, FarbeAus(FarbeDreieck), clSchwarz, 3, {}}};
    TBewegungsOptionen o;
    o.Warten = Warten40;
    // The square's edge E1-E2 is the triangle's hypotenuse, so erasing the moving triangle would
    // cut into it. With no horizontal slide, no redraw is set.
    if (Dx != 0)
        o.Fest = [this] { Z.Linie(E1, E2, clSchwarz, 3); };
    Anim.Verschieben(st, Dx, Dy, animiert, o);
    // The moved corners are copied back, so later steps and step 11 label the triangle at its new
    // place.
    A = st[0].P[0];
    B = st[0].P[1];
    C = st[0].P[2];
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, TextC, TextB, TextA);
}

void TFormDuvavidu::QuadratUmfaerben(bool animiert)
{
    TUmfaerbOptionen o;
    o.Warten = Warten120;
    o.AbbruchTesten = true;
    // The square fades from red to light red, redrawing its outline and the c² label at each
    // level.
    const std::vector<QPoint> P{E1, E2, E3, E4};
    FlaechenUmfaerben(*this,
                      {{P, FarbeRot, FarbeHellrot,
                        [this, P](TColor fuell) {
                            ZeichneFlaeche(Z, P, fuell, clSchwarz, QStringLiteral("c²"), clSchwarz, 3, SchriftViereck);
                        }}},
                      animiert, o);
}

void TFormDuvavidu::DreieckKippen(QPoint Mk, QPoint Rk, QPoint Ek, QPoint Sk, QPoint ziel, int f, int block,
                                  bool animiert)
{
    // The triangle turns by -π about Mk, drawn in light red and erased in the background colour at
    // each frame. Fest keeps the named text block on screen, and Danach redraws the square's edges
    // E-R-M that the erasing took away.
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st(1);
    st[0].P = {Mk, Rk, Ek};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        Z.Polygon(s.P, loeschen ? hg : FarbeAus(FarbeHellrot), loeschen ? hg : clSchwarz, 3);
    };
    TBewegungsOptionen o;
    o.Fest = [this, block] { Block(block); };
    o.Danach = [this, Mk, Rk, Ek] {
        TCanvas &c = Leinwand();
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Farbe = clSchwarz;
        c.Pen.Breite = 3;
        c.MoveTo(Ek);
        c.LineTo(Rk);
        c.LineTo(Mk);
    };
    // Example from step 5: the half turn about M2 takes R2=(x+2q-2p, y-2p-q) to (x+2q, y-2p-q),
    // which is S2, and takes E3 to (x+2q, y-2p), which is E2. f scales the wait, so successive
    // turns can be paced differently.
    DrehenAufZiel(Anim, st, Mk, -M_PI, {{Mk, Sk, ziel}}, TAnimator::SchritteWinkel(M_PI, Tempo(), 80), animiert, o,
                  TWarteFormel{4 * f, f});
}

void TFormDuvavidu::TeilVerbinden(QPoint Ek, QPoint Mk, QPoint Ik, QPoint Rk, QPoint Sk, int f, bool animiert)
{
    auto flaeche = [this](std::vector<QPoint> P) {
        return [this, P](TColor fuell) { Z.Polygon(P, fuell, clSchwarz, 3); };
    };
    TEinblendOptionen o;
    o.Warten = TWarteFormel{4 * f, f};
    o.AbbruchTesten = true;
    // The fading cut line's round ends would take bites out of the square's outline at E and M:
    // the outline of the joined square is drawn again over each level.
    o.Danach = [this, Ek, Sk, Ik, Rk] {
        TCanvas &c = Leinwand();
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Farbe = clSchwarz;
        c.Pen.Breite = 3;
        c.Brush.Stil = TPinselStil::Leer;
        c.Polygon({Ek, Sk, Ik, Rk});
        c.Brush.Stil = TPinselStil::Solid;
    };
    // The quadrilateral and the triangle fade from light red to light blue, and the cut line fades
    // from dark to light blue. At step 7, E2, S2, I2 and R1 bound a square of side q=½b.
    Anim.Einblenden({{flaeche({Ek, Mk, Ik, Rk}), FarbeHellrot, FarbeHellblau},
                     {flaeche({Ek, Mk, Sk}), FarbeHellrot, FarbeHellblau},
                     {[this, Ek, Mk](TColor stift) { Z.Linie(Ek, Mk, stift, 3); }, FarbeDunkel, FarbeHellblau}},
                    animiert, o);
}

void TFormDuvavidu::SchrittZeichnen(int n, bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    switch (n) {
    case 0:
        // Restores A, B and C and clears the surface, so replaying from step 0 starts from the
        // untouched layout.
        PunkteFestlegen();
        Z.Leeren(hg);
        Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, TextC, TextB, TextA);
        Z.ZeichneRechterWinkel(B, C, A, clSchwarz);
        break;
    case 1:
        // The fourth side is the triangle's hypotenuse, which already carries c.
        Z.ZeichneViereck(E1, E2, E3, E4, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Bei(E2, E3, TextC, Lage::ObenRechts);
        Bei(E3, E4, TextC, Lage::ObenLinks);
        Bei(E1, E4, TextC, Lage::UntenLinks);
        break;
    case 2:
        // The leg labels are erased before the slide so they do not stay behind where the triangle
        // was.
        Bei(C, B, TextA, Lage::Rechts, false);
        Bei(C, A, TextB, Lage::Unten, false);
        Block(1);
        Verschiebung(animiert);
        break;
    case 3:
        QuadratUmfaerben(animiert);
        break;
    case 4: {
        Bei(E2, E3, TextC, Lage::ObenRechts, false);
        TUmfaerbOptionen o;
        o.AbbruchTesten = true;
        // Shades the corner triangle M2, R2, E3, whose side E2-E3 is then labelled as two halves
        // of c.
        FlaecheUmfaerben(*this, {M2, R2, E3}, FarbeHellrot, FarbeHellrot, animiert, o);
        Bei(E2, M2, HalbC, Lage::ObenRechts);
        Bei(M2, E3, HalbC, Lage::ObenRechts);
        break;
    }
    case 5:
        Bei(E2, E3, TextC, Lage::ObenRechts, false);
        DreieckKippen(M2, R2, E3, S2, E2, 50, 1, animiert);
        // The turned triangle now covers where this label lay, so writing it in the fill colour
        // removes it.
        Bei(E2, M2, HalbC, Lage::ObenRechts, true, FarbeAus(FarbeHellrot));
        Bei(M2, E3, HalbC, Lage::ObenRechts, false);
        Bei(S2, E2, HalbB, Lage::Rechts);
        Bei(S2, M2, HalbA, Lage::Oben);
        Bei(R2, M2, HalbA, Lage::Oben);
        Bei(E3, R2, HalbB, Lage::Rechts);
        // Below left of the cut, clear of it: the steep line would cross a label centred beside it.
        Bei(M2, E2, HalbC, Lage::UntenLinks);
        Block(1, false);
        Block(2);
        break;
    case 6:
        Bei(E3, E4, TextC, Lage::ObenLinks, false);
        // The remaining three corner triangles turn in order with waits of 15, 10 and 5, while
        // block 2 stays visible.
        DreieckKippen(M3, R3, E4, S3, E3, 15, 2, animiert);
        Bei(E3, S3, HalbB, Lage::Oben);
        // Above left of the shallow cut, which would run through a label centred beside it.
        Bei(E3, M3, HalbC, Lage::ObenLinks);
        Bei(S3, M3, HalbA, Lage::Links);
        Bei(M3, R3, HalbA, Lage::Links);
        Bei(E1, E4, TextC, Lage::UntenLinks, false);
        DreieckKippen(M4, R4, E1, S4, E4, 10, 2, animiert);
        Bei(E4, S4, HalbB, Lage::Links);
        DreieckKippen(M1, R1, E2, S1, E1, 5, 2, animiert);
        Bei(E1, S1, HalbB, Lage::Unten);
        Bei(E2, R1, HalbB, Lage::Unten);
        break;
    case 7:
        TeilVerbinden(E2, M2, I2, R1, S2, 50, animiert);
        break;
    case 8: {
        // The label of the square on c disappears: written again in its fill on a box of it.
        TCanvas &c = Leinwand();
        const TColor hellrot = FarbeAus(FarbeHellrot);
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = hellrot;
        c.Font.Groesse = SchriftViereck;
        c.Font.Fett = true;
        c.Font.Farbe = hellrot;
        const QString c2 = QStringLiteral("c²");
        const QSize s = c.TextExtent(c2);
        // Writes c² in the fill colour, centred on the midpoint of I1 and I3, the centre of the
        // square.
        c.TextOut((I1.x() + I3.x()) / 2 - s.width() / 2, (I1.y() + I3.y()) / 2 - s.height() / 2, c2);
        c.Font.Fett = false;
        TeilVerbinden(E3, M3, I3, R2, S3, 30, animiert);
        TeilVerbinden(E4, M4, I4, R3, S4, 25, animiert);
        TeilVerbinden(E1, M1, I1, R4, S1, 20, animiert);
        Bei(S2, M2, HalbA, Lage::Oben, false);
        Bei(R2, M2, HalbA, Lage::Oben, false);
        // S2 and R2 are 2p=a apart, so the two ½a labels are replaced by one a.
        Bei(R2, S2, TextA, Lage::Oben);
        Bei(S3, M3, HalbA, Lage::Links, false);
        Bei(M3, R3, HalbA, Lage::Links, false);
        Bei(S3, R3, TextA, Lage::Links);
        break;
    }
    case 9: {
        Block(3);
        Bei(I2, I3, TextA, Lage::Unten);
        Bei(I2, I1, TextA, Lage::Links);
        const TColor gruen = FarbeAus(FarbeGruen);
        const QString viertel = QStringLiteral("¼b²");
        // Each corner square has side q, so its area is ¼b², and four of them give b².
        Z.ZeichneViereck(E1, S1, I1, R4, 3, gruen, clSchwarz, viertel);
        Z.ZeichneViereck(E2, S2, I2, R1, 3, gruen, clSchwarz, viertel);
        Z.ZeichneViereck(E3, S3, I3, R2, 3, gruen, clSchwarz, viertel);
        Z.ZeichneViereck(E4, S4, I4, R3, 3, gruen, clSchwarz, viertel);
        break;
    }
    case 10:
        Block(4);
        Z.ZeichneViereck(I1, I2, I3, I4, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        // Moves the formula panel next to E2 once the figure is complete.
        TafelSetzen(PanelSatz, E2.x() - 32 - BildRand, E2.y() + 16 - BildRand);
        break;
    case 11:
        // The final step removes the labels of the triangle where it came to rest.
        Bei(C, B, TextA, Lage::Rechts, false);
        Bei(C, A, TextB, Lage::Unten, false);
        Bei(B, A, TextC, Lage::ObenLinks, false);
        break;
    default:
        break;
    }
}
