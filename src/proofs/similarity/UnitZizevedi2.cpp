/*
 * Plays a similarity proof in steps 0 to 9. The altitude CD splits the right triangle ABC into a
 * left part ADC and a right part BDC. Step 2 slides the parts apart, steps 3 to 7 write the
 * argument and the area labels m·c², m·b² and m·a², step 8 places the formula panel, and step 9
 * slides the parts back and shows the history panel with a portrait. FormCreate fixes the scale,
 * then X0, Y0 and the offsets VersatzX and VersatzY. Only then does PunkteFestlegen derive A, B,
 * C, D and the moved copies A1, D1, C1 and B2, D2, C2. Auseinander, Zurueck and Flaechen all
 * depend on those copies matching the offsets.
 */
#include "proofs/similarity/UnitZizevedi2.h"

#include "player/Gleichung.h"
#include "player/ZeichenSaetze.h"
#include "player/DreiQuadrate.h"

#include <cmath>

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzZizevedi2;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    // Both EigeneFlags and ZeichneLoeschtAbbruch are switched on; the rest stay at their defaults.
    o.EigeneFlags = true;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

const QString mA = QStringLiteral("m·a²"), mB = QStringLiteral("m·b²"), mC = QStringLiteral("m·c²");

} // namespace

// Starts from the smaller of two bounds: half the width over c, and a quarter of the height over
// the altitude in units, a·b/c ≈ 7.06. With w = 1000 and h = 600 these give 29 and 21. The loop
// then lowers e until the right part fits: 450 + 17·21 + 79/2 + 4 = 850 ≤ 1000, so 21 stays.
int TFormZizevedi2::EinheitFuer(int w, int h)
{
    const int breite = (w / 2) / VerhC;
    const int hoehe = Runden(h / (double(VerhA) * VerhB / VerhC) / 4);
    int e = qMax(1, Minimum(breite, hoehe));
    // The right part, shifted right of B, stays on the canvas.
    const int x0 = Runden(0.45 * w);
    // Never goes below 1, even if the right part still overflows.
    while (e > 1 && x0 + VerhC * e + Runden(double(VerhA) * VerhA / VerhC * e) / 2 + 4 > w)
        --e;
    return e;
}

TFormZizevedi2::TFormZizevedi2() : TBeweisFenster(9, optionen(), zeichenSatz()) {}

void TFormZizevedi2::FormCreate()
{
    WinkelStil.Gefuellt = true;
    WinkelStil.Stift = 3;
    WinkelStil.LoeschKasten = false;
    PunktStil = TPunktStil::MitLuecke2();

    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // The same 45% of the width as the x0 that EinheitFuer tested.
    X0 = Runden(0.45 * W);
    Y0 = Runden(1.5 * HoeheH);
    // Each part moves half of AbschnittP sideways and one and a half altitudes down.
    VersatzX = AbschnittP / 2;
    VersatzY = HoeheH + HoeheH / 2;
    PunkteFestlegen();

    // The formula panel keeps its designed look until step 8 sizes it.
    PanelSatz->SetzeCaption(QStringLiteral("a² + b² = c²"));
    PanelSatz->SetzeFarbe(clSilber);
    PanelSatz->setFont(SchriftPunkte(24, true));
    PanelSatz->resize(260, 60);
    // The formula panel belongs to step 8 and later steps, but only once step 8 has been drawn.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s >= 8 && GezeichneterSchritt >= 8; });

    PanelZizevedi = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zizevedi.jpg"), QStringLiteral("Ruzavu Zizevedi"));
    // Text box on the left, the portrait frame (123 x 165) centred on the right, no name panel.
    PanelZizevedi->Aufteilen({.Rand = 8, .Luecke = 8, .Oben = -1, .Rahmen = {123, 165}, .FreiUnter = 0, .Bildrand = {3, 4, 3, 4},
                              .NameHoehe = 0});
    // The history panel belongs to step 9 alone.
    PanelBeiSchritt(PanelZizevedi, [this](int s) { return s == 9 && GezeichneterSchritt >= 9; });
}

QString TFormZizevedi2::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Ruzavu Zizevedi"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Ruzavu Zizevedi"));
}

// Both parts move the same diagonal distance, √(VersatzX² + VersatzY²), so one step count serves
// the way out and the way back.
int TFormZizevedi2::SchritteVerschiebung(int tempo) const
{
    return TAnimator::SchritteStrecke(std::sqrt(double(VersatzX) * VersatzX + double(VersatzY) * VersatzY), tempo);
}

void TFormZizevedi2::PunkteFestlegen()
{
    // D is the point where step 1 draws CD with right-angle marks; the two parts share it.
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    A = f.A;
    B = f.B;
    C = f.C;
    D = f.H;
    // These offsets match the full shift applied by Auseinander, so A1, D1, C1 and B2, D2, C2 are
    // where the parts come to rest.
    const QPoint links(-VersatzX, VersatzY), rechts(VersatzX, VersatzY);
    A1 = A + links;
    D1 = D + links;
    C1 = C + links;
    B2 = B + rechts;
    D2 = D + rechts;
    C2 = C + rechts;
}

void TFormZizevedi2::MarkenABC(TColor farbe)
{
    TCanvas &c = Leinwand();
    ZeichneWinkel(c, B, A, C, true, farbe, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
    ZeichneWinkel(c, C, B, A, true, farbe, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
    ZeichneWinkel(c, A, C, B, true, farbe, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
}

void TFormZizevedi2::DreieckABC(bool marken)
{
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clRot, QStringLiteral("c"),
                     QStringLiteral("b"), QStringLiteral("a"));
    if (marken)
        MarkenABC(clRot);
}

// The left part (copies of A, D, C): outline, the label b on its hypotenuse, its marks.
void TFormZizevedi2::TeilLinks(const std::vector<QPoint> &p, bool sichtbar, bool marken)
{
    TCanvas &c = Leinwand();
    const TColor hg = FarbeAus(FarbeHintergrund);
    const QPoint a = p[0], d = p[1], cc = p[2];
    // When not visible, the outline, the label and the marks are drawn in the background colour,
    // which erases them.
    Umriss(c, a, d, cc, sichtbar ? clBlau : hg, 3);
    SchreibeBei(Z, a, cc, QStringLiteral("b"), FarbeBeschriftung, Lage::ObenLinks, sichtbar);
    if (!marken)
        return;
    ZeichneWinkel(c, cc, d, a, sichtbar, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
    ZeichneWinkel(c, a, cc, d, sichtbar, clBlau, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
    ZeichneWinkel(c, d, a, cc, sichtbar, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
}

// The right part (copies of B, D, C).
void TFormZizevedi2::TeilRechts(const std::vector<QPoint> &p, bool sichtbar, bool marken)
{
    TCanvas &c = Leinwand();
    const TColor hg = FarbeAus(FarbeHintergrund);
    const QPoint b = p[0], d = p[1], cc = p[2];
    Umriss(c, b, d, cc, sichtbar ? clBlau : hg, 3);
    SchreibeBei(Z, b, cc, QStringLiteral("a"), FarbeBeschriftung, Lage::ObenRechts, sichtbar);
    if (!marken)
        return;
    ZeichneWinkel(c, b, d, cc, sichtbar, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
    ZeichneWinkel(c, d, cc, b, sichtbar, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
    ZeichneWinkel(c, cc, b, d, sichtbar, clBlau, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
}

// The parts move out of the triangle, the left one down and left, the right one down and right.
void TFormZizevedi2::Auseinander(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> teile(2);
    teile[0].P = {A, D, C};
    teile[1].P = {B, D, C};
    teile[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        // On erasing, the part's area is filled with the background first, clearing what it
        // covered at that place; then its outline and marks are drawn in the background colour.
        if (loeschen)
            Z.Polygon(s.P, hg, hg, 3);
        TeilLinks(s.P, !loeschen, true);
    };
    teile[1].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        if (loeschen)
            Z.Polygon(s.P, hg, hg, 3);
        TeilRechts(s.P, !loeschen, true);
    };
    const std::vector<QPoint> l0 = teile[0].P, r0 = teile[1].P;
    TBewegungsOptionen o;
    o.Fest = [this] {
        DreieckABC(true);
        // The parts' erased outlines pass over the vertex letters on their way out.
        TCanvas &c = Leinwand();
        SchreibePunkt(c, A, QStringLiteral("A"), Lage::Links, clRot, true, PunktStil);
        SchreibePunkt(c, B, QStringLiteral("B"), Lage::Rechts, clRot, true, PunktStil);
        SchreibePunkt(c, C, QStringLiteral("C"), Lage::Oben, clRot, true, PunktStil);
    };
    // Each frame offsets from the start points l0 and r0: the left part goes (−ox, +oy) and the
    // right part (+ox, +oy).
    Anim.Bewegen(teile, SchritteVerschiebung(Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &st, double g) {
        const int ox = VersatzBegrenzt(g, VersatzX), oy = VersatzBegrenzt(g, VersatzY);
        for (int k = 0; k < 3; ++k) {
            st[0].P[k] = l0[k] + QPoint(-ox, oy);
            st[1].P[k] = r0[k] + QPoint(ox, oy);
        }
    });
}

// The parts move back onto the triangle, as outlines with their labels only.
void TFormZizevedi2::Zurueck(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    // The flag is cleared before the parts are redrawn and moved.
    AbbruchFlag() = false;
    // The separated parts lose their marks and the area labels inside them; their outlines stay.
    TeilLinks({A1, D1, C1}, false, true);
    TeilRechts({B2, D2, C2}, false, true);
    // The fill clears the parts' insides before their outlines are drawn again without marks.
    Z.Polygon({A1, D1, C1}, hg, hg, 3);
    Z.Polygon({B2, D2, C2}, hg, hg, 3);
    TeilLinks({A1, D1, C1}, true, false);
    TeilRechts({B2, D2, C2}, true, false);
    std::vector<TStueck> teile(2);
    teile[0].P = {A1, D1, C1};
    teile[1].P = {B2, D2, C2};
    teile[0].Zeichnen = [this](const TStueck &s, bool loeschen) { TeilLinks(s.P, !loeschen, false); };
    teile[1].Zeichnen = [this](const TStueck &s, bool loeschen) { TeilRechts(s.P, !loeschen, false); };
    const std::vector<QPoint> l0 = teile[0].P, r0 = teile[1].P;
    TBewegungsOptionen o;
    o.Fest = [this] { DreieckABC(false); };
    // The reverse of Auseinander: the left part moves up and right, the right part up and left,
    // back onto ABC.
    Anim.Bewegen(teile, SchritteVerschiebung(Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &st, double g) {
        const int ox = VersatzBegrenzt(g, VersatzX), oy = VersatzBegrenzt(g, VersatzY);
        for (int k = 0; k < 3; ++k) {
            st[0].P[k] = l0[k] + QPoint(ox, -oy);
            st[1].P[k] = r0[k] + QPoint(-ox, -oy);
        }
    });
}

// The area labels m·c², m·b², m·a² in the three triangles.
void TFormZizevedi2::Flaechen(bool sichtbar)
{
    TCanvas &c = Leinwand();
    // The large labels go to the centroids of ABC and of the left part, in size 32.
    SchreibeImSchwerpunkt(c, A, B, C, mC, 32, false, FarbeText, {}, sichtbar);
    SchreibeImSchwerpunkt(c, A1, D1, C1, mB, 32, false, FarbeText, {}, sichtbar);
    // The narrow right part: the label in the normal size, a little lower than its centroid.
    const QPoint m((B2.x() + D2.x() + C2.x()) / 3 + 2, (2 * B2.y() + D2.y() + C2.y()) / 4 - 1);
    const QPoint s = Schwerpunkt(B2, D2, C2);
    SchreibeImSchwerpunkt(c, B2, D2, C2, mA, SchriftNormal, false, FarbeText, m - s, sichtbar);
}

void TFormZizevedi2::Zeile(int y, const QString &de, const QString &en)
{
    TGleichung(TextLinks, y).Text(DeEn(de, en)).Schreiben(Leinwand());
}

void TFormZizevedi2::SchrittZeichnen(int n, bool animiert)
{
    const int Zh = Zeilenhoehe;
    TCanvas &c = Leinwand();
    // Step 7 starts below both the five lines of steps 3 to 6 and the top of the figure at Y0.
    const int y7 = Maximum(Y0, 6 * Zh);
    // Step 8's line follows the three text lines of step 7 and the formula line, spaced 1.25 line
    // heights apart.
    const int y8 = y7 + 2 * Zh + 2 * Zeilenhoehe125;
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        DreieckABC(true);
        SchreibePunkt(c, A, QStringLiteral("A"), Lage::Links, clRot, true, PunktStil);
        SchreibePunkt(c, B, QStringLiteral("B"), Lage::Rechts, clRot, true, PunktStil);
        SchreibePunkt(c, C, QStringLiteral("C"), Lage::Oben, clRot, true, PunktStil);
        break;
    case 1:
        // Step 1 redraws ABC, erases the right-angle mark at C, and splits C's angle by CD into β
        // and α, with right-angle marks at D.
        Z.ZeichneDreieck(A, B, C, 3, clSchwarz, FarbeAus(FarbeDreieck), clBlau, {}, {}, {});
        ZeichneWinkel(c, A, C, B, false, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        ZeichneWinkel(c, A, C, D, true, clBlau, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        ZeichneWinkel(c, D, C, B, true, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, C, D, A, true, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        ZeichneWinkel(c, B, D, C, true, clBlau, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        Z.Linie(C, D, clBlau, 3);
        break;
    case 2:
        Auseinander(animiert);
        break;
    case 3:
        TextZeile = Zh;
        Zeile(Zh, QStringLiteral("Die drei Dreiecke stimmen in den Winkeln überein!"),
              QStringLiteral("The angles of the three triangles match!"));
        break;
    case 4:
        Zeile(2 * Zh, QStringLiteral("Sie sind also zueinander ähnlich."), QStringLiteral("So the triangles are similar."));
        break;
    case 5:
        Zeile(3 * Zh, QStringLiteral("Und ihre Flächeninhalte sind proportional"),
              QStringLiteral("And their areas are proportional to"));
        Zeile(4 * Zh, QStringLiteral("zum Quadrat ihrer Hypotenuse."), QStringLiteral("the square of their hypotenuse."));
        break;
    case 6:
        Zeile(5 * Zh, QStringLiteral("(m = Proportionalitätsfaktor)"), QStringLiteral("(m = scale factor)"));
        Flaechen(true);
        break;
    case 7:
        Zeile(y7, QStringLiteral("Die beiden kleinen Flächen"), QStringLiteral("The two smaller areas"));
        Zeile(y7 + Zh, QStringLiteral("ergeben zusammen die große,"), QStringLiteral("equal the larger one,"));
        Zeile(y7 + 2 * Zh, QStringLiteral("also gilt"), QStringLiteral("so we get"));
        TGleichung(TextLinks, y7 + 2 * Zh + Zeilenhoehe125)
            .Groesse(SchriftGross)
            .Fett()
            .Farbe(clPurpur)
            .Text(mA)
            .Text(QStringLiteral(" + "))
            .Text(mB)
            .Text(QStringLiteral("  =  "))
            .Text(mC)
            .Schreiben(c);
        c.Font.Farbe = clSchwarz;
        break;
    case 8: {
        Zeile(y8, QStringLiteral("und daraus folgt"), QStringLiteral("therefore"));
        // A width counts as too wide when it does not fit left of A1 with 48 pixels to spare,
        // keeping the panel clear of the moved left part.
        PanelSatzAnpassen(40, true, [this](int w) { return w > A1.x() - 48; });
        // Centred on (A1.x + 32) / 2 and placed one and a half lines below step 8's line; BildRand
        // converts from the canvas as in the other placements.
        TafelSetzen(PanelSatz, (A1.x() + 32 - PanelSatz->width()) / 2 - BildRand, y8 + Zh + Zh / 2 - BildRand);
        PanelSatz->show();
        PanelSatz->raise();
        break;
    }
    case 9: {
        // The area labels are erased first, because the parts move back over where they sit.
        Flaechen(false);
        Zurueck(animiert);
        // Zurueck redraws ABC without marks, so the red outline and the right-angle mark at C are
        // restored here.
        Umriss(c, A, B, C, clRot, 3);
        ZeichneWinkel(c, A, C, B, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        // Between the formula panel and the control column, in canvas coordinates.
        const int satzRechts = TafelImBild(PanelSatz).right() + 1, spalte = SpalteLinks - BildRand;
        // At most 600 wide and 32 pixels narrower than the gap between the formula panel and the
        // control column. The panel is centred in that gap.
        const int breite = Minimum(spalte - satzRechts - 32, 600);
        const int hoehe = 225;
        TafelSetzen(PanelZizevedi, QRect((satzRechts + spalte - breite) / 2,
                                         (Y0 + 32 + Image1->height() - hoehe) / 2 - BildRand, breite, hoehe));
        PanelZizevedi->show();
        PanelZizevedi->raise();
        break;
    }
    default:
        break;
    }
}

void TFormZizevedi2::TexteSchreiben()
{
    SchreibeZizevedi();
}

// Fills the history panel between Beginnen and Beenden; step 9 sets where it appears.
void TFormZizevedi2::SchreibeZizevedi()
{
    TGeschichtsPanel *p = PanelZizevedi;
    p->Beginnen();
    p->Text(DeEn(QStringLiteral("Diesen Beweis fand angeblich der berühmte Physiker"),
                 QStringLiteral("This proof is said to have been found by the famous physicist")));
    p->Name(QStringLiteral("  Ruzavu Zizevedi"));
    p->Text(DeEn(QStringLiteral("und zwar als Zwölfjähriger!"), QStringLiteral("- when he was twelve years old!")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Er war also doch kein so schlechter Schüler, wie immer wieder einmal behauptet wird."),
                 QStringLiteral("So he really must have been a good student!")));
    p->Beenden();
}
