/*
 * Animates a proof in which the square on c, with its triangle, splits into two copies. The upper
 * copy is filled with four triangles around a middle square of side b - a, and two of these
 * triangles slide across by c. The result is regrouped into the squares on b and a, which move
 * onto the legs of the lower copy's triangle. FormCreate sets the scale, the offsets
 * VersatzX/VersatzY and the origin X0/Y0, and PunkteFestlegen turns them into the points of the
 * original and both copies. Teilen and Zusammensetzen move the pieces by the same offsets, so the
 * labels written at A1.. and A2.. fall on the moved shapes. Step 0 resets the figure and
 * satzGezeigt, and the formula panel is sized and shown only in step 13.
 */
#include "proofs/area/UnitZirivaro1.h"

#include "player/Flaechen.h"
#include "player/DreiQuadrate.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzZirivaro1;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Aktivierung = TAktivierung::Schritt0Animiert;
    return o;
}

} // namespace

TFormZirivaro1::TFormZirivaro1() : TBeweisFenster(14, optionen(), zeichenSatz()) {}

void TFormZirivaro1::FormCreate()
{
    // The biography with the portrait at its left.
    PanelZirivaro = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zirivaro.jpg"), QStringLiteral("Zirivaro"));
    // The biography is at most 800 x 700 pixels, 64 narrower than the left column and 56 lower
    // than the picture. It is centred in the column, 16 pixels from the top.
    const int breite = Minimum(SpalteLinks - 64, 800);
    const int hoehe = Minimum(BildHoehe - 56, 700);
    PanelZirivaro->Aufteilen({.BildLinks = true, .Rand = 8, .Luecke = 9, .Oben = 80, .Rahmen = {127, 177}, .FreiUnter = 0,
                              .Bildrand = {0, 0, 0, 0}, .NameHoehe = 0});
    TafelSetzen(PanelZirivaro, QRect((SpalteLinks - breite) / 2 - BildRand, 16 - BildRand, breite, hoehe));

    const int w = Image1->width(), h = Image1->height();
    // Einheit must be set before the offsets, and both before PunkteFestlegen, which reads
    // VersatzX, VersatzY, X0 and Y0.
    Skalieren(EinheitFuer(w, h));
    // The copies fly apart by half of (a b / c + c) and of b b / c units.
    VersatzX = Runden(Einheit * 229.0 / 26);
    // With unit 31 the offsets are 31 * 229 / 26 = 273.04 and 31 * 72 / 13 = 171.7 before
    // rounding, so about 273 and 172 pixels.
    VersatzY = Runden(Einheit * 72.0 / 13);
    // Centres a width of c + h plus both offsets, with A VersatzX in from its left. The height c +
    // h is centred the same way, with A h + VersatzY below the top, where the upper copy's apex
    // will be.
    X0 = (w - (2 * VersatzX + SeiteC + HoeheH)) / 2 + VersatzX;
    Y0 = (h - (2 * VersatzY + SeiteC + HoeheH)) / 2 + HoeheH + VersatzY;
    PunkteFestlegen();

    // The formula panel is sized and placed in step 13; its search starts at 40 points.
    LabelTest->setFont(SchriftPunkte(SatzSchrift, false));
    LabelTest->SetzeCaption(PanelSatz->Caption());

    // The formula shows only in step 13, and only after step 13 has set satzGezeigt. The biography
    // shows only in step 14.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == 13 && satzGezeigt; });
    PanelBeiSchritt(PanelZirivaro, [](int s) { return s == 14; });
}

QString TFormZirivaro1::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Zirivaro (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Zirivaro (1)");
}

int TFormZirivaro1::EinheitFuer(int w, int h)
{
    // The whole drawing is 2 (a b / c + c) = 458 / 13 units wide and b b / c + c + a b / c =
    // 373 / 13 units high; it may take 0.9 of each dimension.
    return qMax(1, Minimum(117 * w / 4580, 117 * h / 3730));
}

void TFormZirivaro1::PunkteFestlegen()
{
    const int p = AbschnittP, q = AbschnittQ, h = HoeheH;
    // Equal and opposite displacements: unten moves the copy to the lower left, oben to the upper
    // right.
    const QPoint unten(-VersatzX, VersatzY), oben(VersatzX, -VersatzY);
    // The original square hangs below the hypotenuse A-B, with D (C1) below B and E (C2) below A.
    // Its apex C lies above the hypotenuse.
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    A = f.A;
    B = f.B;
    D = f.C1;
    E = f.C2;
    C = f.C;
    // The red copy below left and the light-blue one above right.
    const TDreiQuadrate u = f.Verschoben(unten), o = f.Verschoben(oben);
    A1 = u.A;
    B1 = u.B;
    D1 = u.C1;
    E1 = u.C2;
    C1 = u.C;
    A2 = o.A;
    B2 = o.B;
    D2 = o.C1;
    E2 = o.C2;
    // These are the apexes of the four triangles inside the upper square, each hung from one side.
    // For example, KU = E2 + (q, -h) lies h above the bottom side E2-D2. Together they are the
    // corners of the middle square of side b - a.
    KU = E2 + QPoint(q, -h);
    KR = B2 + QPoint(-h, p);
    KO = A2 + QPoint(p, h);
    KL = A2 + QPoint(h, q);
    // GO = A2 + (q, -h) is where KU lands when the bottom triangle slides up by c. GR = B2 + (h,
    // q) is where KL lands when the left triangle slides right by c, since D2.x equals B2.x.
    GO = A2 + QPoint(q, -h);
    GR = QPoint(D2.x() + h, B2.y() + q);
    // W = KU + (h, -p) is the corner shared by the square on b (KL, A2, GO, W) and the square on a
    // (KU, W, GR, D2) after both slides.
    W = KU + QPoint(h, -p);
}

void TFormZirivaro1::TexteSchreiben()
{
    TGeschichtsPanel &g = *PanelZirivaro;
    const bool d = Deutsch;
    g.Beginnen(16, 8, 8); // the first line of a paragraph at 24, the others at 8
    g.Text(d ? QStringLiteral("Dies ist einer der beiden in diesem Programm enthaltenen Beweise des indischen "
                              "Mathematikers und Astronomen")
             : QStringLiteral("This is one of the two proofs in this app of the Indian mathematician and astronomer"));
    g.Name(QStringLiteral("      Zirivaro"));
    g.Name(QStringLiteral("       (1114 - 1185)"), SchriftNormal);
    g.Abstand();
    g.Text(d ? QStringLiteral("Er gilt als der bedeutendste Mathematiker des mittelalterlichen Indien. Sein Werk "
                              "ist ein wichtiger Beitrag zum mathematischen und astronomischen Wissen des 12. "
                              "Jahrhunderts.")
             : QStringLiteral("He is counted as the greatest mathematician of medieval India. His work is a major "
                              "contribution to the mathematical and astronomical knowledge of the 12th century."));
    g.Abstand();
    g.Text(d ? QStringLiteral("Sein Hauptwerk, die Siddhanta Shiromani, behandelt die Arithmetik, die Algebra, die "
                              "Mathematik der Planeten und der Sphären, positive und negative Zahlen und das "
                              "Unendliche.")
             : QStringLiteral("His main work, the Siddhanta Shiromani, treats arithmetic, algebra, the mathematics "
                              "of the planets and the spheres, positive and negative numbers, zero and infinity."));
    g.Abstand();
    g.Text(d ? QStringLiteral("Bekannt ist er vor allem dafür, dass er die Grundgedanken der Differentialrechnung "
                              "und ihre Anwendung fand, ein halbes Jahrtausend vor Newton und Vedavuz.")
             : QStringLiteral("He is known in particular for finding the principles of the differential calculus "
                              "and their use, half a millennium before Newton and Vedavuz."));
    g.Beenden();
}

void TFormZirivaro1::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool loeschen)
{
    // Erasing writes the text in the background colour, so it needs the same points and position
    // as the label it removes.
    Z.SchreibeBei(P, Q, text, loeschen ? FarbeAus(FarbeHintergrund) : FarbeBeschriftung, lage, SchriftNormal);
}

void TFormZirivaro1::Viereck(const std::vector<QPoint> &P, const QString &text, TColor stift, TColor fuell,
                             TColor textfarbe)
{
    // Every square here has a 3-pixel outline.
    ZeichneFlaeche(Z, P, fuell, stift, text, textfarbe, 3);
}

void TFormZirivaro1::Dreieck(const std::vector<QPoint> &P, TColor fuell, TColor stift)
{
    Z.Polygon(P, fuell, stift, 3);
}

void TFormZirivaro1::Winkel(QPoint P, QPoint S, QPoint Q, bool sichtbar)
{
    // The middle argument is the vertex, as C in Winkel(A, C, B). Hiding the mark redraws it in
    // the background colour.
    Z.ZeichneRechterWinkel(P, S, Q, sichtbar ? clSchwarz : FarbeAus(FarbeHintergrund), 28);
}

void TFormZirivaro1::RoteKopie(const std::vector<QPoint> &P, bool loeschen)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    // P holds the square's four corners and then the apex, so it needs at least five points. The
    // triangle shares the square's first edge P[0]-P[1].
    const std::vector<QPoint> quadrat{P[0], P[1], P[2], P[3]}, dreieck{P[0], P[1], P[4]};
    // Erasing repaints square, text, triangle and mark in the background colour, with the same
    // shapes as when drawn.
    if (loeschen) {
        Viereck(quadrat, QStringLiteral("c²"), hg, hg, hg);
        Dreieck(dreieck, hg, hg);
        Winkel(P[0], P[4], P[1], false);
        return;
    }
    // The triangle comes first, then the mark, then the square, so the square's outline lies over
    // the shared hypotenuse.
    Dreieck(dreieck, FarbeAus(FarbeDreieck));
    Winkel(P[0], P[4], P[1], true);
    Viereck(quadrat, QStringLiteral("c²"), clSchwarz, FarbeAus(FarbeRot), FarbeText);
}

// The square on c with its triangle splits: a light-blue copy flies to the upper right, the
// red copy with the triangle to the lower left.
void TFormZirivaro1::Teilen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st(2);
    st[0].P = {A, B, D, E};
    st[0].Zeichnen = [this, hg](const TStueck &s, bool loeschen) {
        if (loeschen)
            Viereck(s.P, QStringLiteral("c²"), hg, hg, hg);
        else
            Viereck(s.P, QStringLiteral("c²"), clSchwarz, FarbeAus(FarbeHellblau), FarbeText);
    };
    st[1].P = {A, B, D, E, C};
    st[1].Zeichnen = [this](const TStueck &s, bool loeschen) { RoteKopie(s.P, loeschen); };
    // Piece 0, the square alone, goes to the upper right. Piece 1, the square with its apex as
    // RoteKopie expects, goes to the lower left. The frame count follows from the displacement's
    // length and Tempo. Both offsets must equal those in PunkteFestlegen, or step 2's labels at
    // A1.. and A2.. would miss the pieces.
    AnimZusammensetzen(*this, st, {QPoint(VersatzX, -VersatzY), QPoint(-VersatzX, VersatzY)},
                       TAnimator::SchritteStrecke(std::hypot(double(VersatzX), double(VersatzY)), Tempo()), animiert);
}

void TFormZirivaro1::DreieckVerschieben(const std::vector<QPoint> &T, int dx, int dy,
                                        const std::function<void()> &szene, bool animiert)
{
    // A single light-red piece with a black 3-pixel outline. The szene passed in, set as o.Fest,
    // draws the parts that stay in place during the move.
    std::vector<TStueck> st{{T, FarbeAus(FarbeHellrot), clSchwarz, 3, {}}};
    TBewegungsOptionen o;
    o.Fest = szene;
    Anim.Verschieben(st, dx, dy, animiert, o);
}

void TFormZirivaro1::QuadratBEinfaerben(bool animiert)
{
    // The hexagon KR, KU, W, GO, A2, KO (triangle colour) and the middle square (light blue)
    // together cover the square KL, A2, GO, W. Both turn green, then the outline with b² is drawn
    // over them.
    FlaechenUmfaerben(*this,
                      {{{KR, KU, W, GO, A2, KO}, FarbeDreieck, FarbeGruen, {}},
                       {{KU, KR, KO, KL}, FarbeHellblau, FarbeGruen, {}}},
                      animiert);
    Viereck({KL, A2, GO, W}, QStringLiteral("b²"), clSchwarz, FarbeAus(FarbeGruen), FarbeText);
}

// The squares on b and a move onto the legs of the red copy's triangle while the red copy
// moves right; the formula panel then stands above the moved apex.
void TFormZirivaro1::Zusammensetzen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    // In units, sx = 30/13 + 229/26 = 289/26 and sy = 72/13 - 72/13 = 0, so the square on b and
    // the red copy move only horizontally, up to rounding. The square on a moves by -ax = -(sx -
    // h) = -c/2 and ay = sy - p = -p, so half of c to the left and p up.
    const int sx = HoeheH / 2 + VersatzX, sy = AbschnittQ / 2 - VersatzY;
    const int ax = sx - HoeheH, ay = sy - AbschnittP;
    auto quadrat = [this, hg](const QString &text, const TFarbe &fuell) {
        return [this, hg, text, fuell](const TStueck &s, bool loeschen) {
            if (loeschen)
                Viereck(s.P, text, hg, hg, hg);
            else
                Viereck(s.P, text, clSchwarz, FarbeAus(fuell), FarbeText);
        };
    };
    // The triangles' legs along the squares' edges were drawn as longer lines that pass the
    // squares' corners; single pixels of them lie just beside the squares' outlines. The squares
    // are wiped with a wider pen once, so nothing of them stays behind when they move.
    for (const std::vector<QPoint> &P : {std::vector<QPoint>{A2, KL, W, GO}, std::vector<QPoint>{KU, D2, GR, W}})
        Z.Polygon(P, hg, hg, 5);
    Viereck({A2, KL, W, GO}, QStringLiteral("b²"), clSchwarz, FarbeAus(FarbeGruen), FarbeText);
    Viereck({KU, D2, GR, W}, QStringLiteral("a²"), clSchwarz, FarbeAus(FarbeBlau), FarbeText);
    // Three pieces: the square on b moves left by sx, the red copy right by sx, and the square on
    // a by (-ax, ay). All use the frame count of the red copy's path.
    std::vector<TStueck> st(3);
    st[0].P = {A2, KL, W, GO};
    st[0].Zeichnen = quadrat(QStringLiteral("b²"), FarbeGruen);
    st[1].P = {A1, B1, D1, E1, C1};
    st[1].Zeichnen = [this](const TStueck &s, bool loeschen) { RoteKopie(s.P, loeschen); };
    st[2].P = {KU, D2, GR, W};
    st[2].Zeichnen = quadrat(QStringLiteral("a²"), FarbeBlau);
    AnimZusammensetzen(*this, st, {QPoint(-sx, sy), QPoint(sx, sy), QPoint(-ax, ay)},
                       TAnimator::SchritteStrecke(std::hypot(double(sx), double(sy)), Tempo()), animiert);
    // The red copy's fifth point, its apex, is read after the move and kept for placing the
    // formula.
    SpitzeBewegt = st[1].P[4];

    // The search for the panel's font starts where the last one ended.
    const int erlaubt = SpalteLinks - 32 - SpitzeBewegt.x();
    SatzSchrift = PanelSatzAnpassen(SatzSchrift, false, [erlaubt](int breite) { return breite > erlaubt; });
    // The panel's left edge is at the apex and its bottom h above the apex, but its top never goes
    // above the picture's top.
    TafelSetzen(PanelSatz, SpitzeBewegt.x() - BildRand, Maximum(0, SpitzeBewegt.y() - HoeheH - PanelSatz->height()) - BildRand);
}

void TFormZirivaro1::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), ba = QStringLiteral("b-a");
    const TColor dreieck = FarbeAus(FarbeDreieck), hellblau = FarbeAus(FarbeHellblau);
    // The pieces that stay while a triangle slides.
    auto mitte = [&] { Viereck({KU, KR, KO, KL}, {}, clSchwarz, hellblau, FarbeText); };
    switch (n) {
    case 0:
        // Step 0 starts afresh: points recomputed, formula flag cleared and panel hidden, so
        // nothing of step 13 remains.
        PunkteFestlegen();
        satzGezeigt = false;
        PanelSatz->hide();
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck({A, B, C}, dreieck);
        Winkel(A, C, B, true);
        Bei(A, B, c, Lage::Unten);
        Bei(B, C, a, Lage::ObenRechts);
        Bei(A, C, b, Lage::ObenLinks);
        break;
    case 1:
        Viereck({A, B, D, E}, QStringLiteral("c²"), clSchwarz, clRot, FarbeText);
        Bei(D, E, c, Lage::Unten);
        Bei(B, D, c, Lage::Rechts);
        Bei(E, A, c, Lage::Links);
        break;
    case 2:
        // Step 2 erases the labels around the original before the split moves its shapes away.
        // Each copy then gets its own labels.
        Bei(A, C, b, Lage::ObenLinks, true);
        Bei(B, C, a, Lage::ObenRechts, true);
        Bei(D, E, c, Lage::Unten, true);
        Bei(B, D, c, Lage::Rechts, true);
        Bei(E, A, c, Lage::Links, true);
        Teilen(animiert);
        Bei(A1, C1, b, Lage::ObenLinks);
        Bei(B1, C1, a, Lage::ObenRechts);
        Bei(A1, B1, c, Lage::Mitte);
        Bei(D1, E1, c, Lage::Unten);
        Bei(B1, D1, c, Lage::Rechts);
        Bei(E1, A1, c, Lage::Links);
        Bei(A2, B2, c, Lage::Oben);
        Bei(D2, E2, c, Lage::Unten);
        Bei(B2, D2, c, Lage::Rechts);
        Bei(E2, A2, c, Lage::Links);
        break;
    case 3:
        // Steps 3 to 6 refill the upper copy light blue and add one inner triangle per step, with
        // its leg labels. Each side of the middle square is labelled b - a once both triangles
        // beside it are drawn.
        Viereck({A2, B2, D2, E2}, {}, clSchwarz, hellblau, FarbeText);
        Dreieck({D2, E2, KU}, dreieck);
        Bei(E2, KU, b, Lage::UntenRechts);
        Bei(D2, KU, a, Lage::UntenLinks);
        break;
    case 4:
        Dreieck({B2, D2, KR}, dreieck);
        Bei(B2, KR, a, Lage::UntenRechts);
        Bei(D2, KR, b, Lage::ObenRechts);
        Bei(KU, KR, ba, Lage::UntenLinks);
        break;
    case 5:
        Dreieck({A2, B2, KO}, dreieck);
        Bei(A2, KO, a, Lage::ObenRechts);
        Bei(B2, KO, b, Lage::ObenLinks);
        Bei(KR, KO, ba, Lage::UntenRechts);
        break;
    case 6:
        Dreieck({A2, E2, KL}, dreieck);
        Bei(E2, KL, a, Lage::ObenLinks);
        Bei(A2, KL, b, Lage::UntenLinks);
        Bei(KO, KL, ba, Lage::ObenRechts);
        Bei(KL, KU, ba, Lage::ObenLinks);
        break;
    case 7:
        // Step 7 marks the bottom triangle light red before it moves.
        FlaecheUmfaerben(*this, {D2, E2, KU}, FarbeDreieck, FarbeHellrot, animiert);
        Bei(E2, KL, a, Lage::ObenLinks);
        Bei(A2, KL, b, Lage::UntenLinks);
        break;
    case 8:
        // The bottom triangle slides up by c onto the top side.
        Bei(E2, D2, c, Lage::Unten, true);
        DreieckVerschieben({E2, D2, KU}, 0, -SeiteC,
                           [&] {
                               // The other three triangles and the middle square are redrawn while
                               // the bottom triangle slides.
                               Dreieck({A2, E2, KL}, dreieck);
                               Dreieck({A2, B2, KO}, dreieck);
                               Dreieck({B2, D2, KR}, dreieck);
                               mitte();
                           },
                           animiert);
        // The landed triangle A2, B2, GO goes back to the triangle colour. The labels the moving
        // triangle passed over are then written again.
        FlaecheUmfaerben(*this, {A2, B2, GO}, FarbeHellrot, FarbeDreieck, animiert);
        Bei(E2, KL, a, Lage::ObenLinks);
        Bei(A2, KL, b, Lage::UntenLinks);
        Bei(A2, B2, c, Lage::Mitte);
        Bei(B2, GO, a, Lage::ObenRechts);
        Bei(A2, GO, b, Lage::ObenLinks);
        Bei(D2, KU, a, Lage::UntenLinks);
        Bei(D2, KR, b, Lage::ObenRechts);
        Bei(B2, KR, a, Lage::UntenRechts);
        Bei(A2, KO, a, Lage::ObenRechts);
        Bei(B2, KO, b, Lage::ObenLinks);
        Bei(KU, KR, ba, Lage::UntenLinks);
        Bei(KR, KO, ba, Lage::UntenRechts);
        Bei(KO, KL, ba, Lage::ObenRechts);
        Bei(KL, KU, ba, Lage::ObenLinks);
        break;
    case 9:
        // Steps 9 and 10 repeat steps 7 and 8 for the left triangle, which lands as B2, D2, GR.
        FlaecheUmfaerben(*this, {A2, E2, KL}, FarbeDreieck, FarbeHellrot, animiert);
        Bei(E2, KL, a, Lage::ObenLinks);
        Bei(A2, KL, b, Lage::UntenLinks);
        break;
    case 10:
        // The left triangle slides right by c onto the right side.
        Bei(A2, E2, c, Lage::Links, true);
        DreieckVerschieben({A2, E2, KL}, SeiteC, 0,
                           [&] {
                               Dreieck({A2, B2, KO}, dreieck);
                               Dreieck({B2, D2, KR}, dreieck);
                               mitte();
                           },
                           animiert);
        Bei(B2, GR, b, Lage::ObenRechts);
        Bei(D2, GR, a, Lage::UntenRechts);
        Bei(D2, KU, a, Lage::UntenLinks); // the triangle passed over it
        Bei(A2, KO, a, Lage::ObenRechts);
        Bei(B2, KO, b, Lage::ObenLinks);
        Bei(D2, KR, b, Lage::ObenRechts);
        Bei(B2, KR, a, Lage::UntenRechts);
        Bei(A2, B2, c, Lage::Mitte);
        Bei(KU, KR, ba, Lage::UntenLinks);
        Bei(KR, KO, ba, Lage::UntenRechts);
        Bei(KO, KL, ba, Lage::ObenRechts);
        Bei(KL, KU, ba, Lage::ObenLinks);
        FlaecheUmfaerben(*this, {B2, D2, GR}, FarbeHellrot, FarbeDreieck, animiert);
        Bei(B2, D2, c, Lage::Mitte);
        Bei(A2, KL, b, Lage::UntenLinks, true);
        break;
    case 11:
        // Step 11 erases the labels on B2-GR and B2-GO before the square on b is coloured. Its
        // side W-GO and the side W-GR of the square on a are then labelled.
        Bei(B2, GR, b, Lage::ObenRechts, true);
        Bei(B2, GO, a, Lage::ObenRechts, true);
        QuadratBEinfaerben(animiert);
        Bei(W, GO, b, Lage::ObenRechts);
        Bei(W, GR, a, Lage::ObenRechts);
        break;
    case 12:
        // Step 12 turns the square on a blue and redraws its outline with a².
        FlaecheUmfaerben(*this, {KU, W, GR, D2}, FarbeDreieck, FarbeBlau, animiert);
        Viereck({KU, W, GR, D2}, QStringLiteral("a²"), clSchwarz, FarbeAus(FarbeBlau), FarbeText);
        break;
    case 13:
        // Step 13 erases the labels that the moving squares and the red copy would leave behind,
        // then assembles them. Setting satzGezeigt lets PanelBeiSchritt keep the panel shown in
        // this step.
        Bei(D1, E1, c, Lage::Unten, true);
        Bei(B1, D1, c, Lage::Rechts, true);
        Bei(E1, A1, c, Lage::Links, true);
        Bei(W, GO, b, Lage::ObenRechts, true);
        Bei(A2, GO, b, Lage::ObenLinks, true);
        Bei(A2, KL, b, Lage::UntenLinks, true);
        Bei(GR, W, a, Lage::ObenRechts, true);
        Bei(D2, GR, a, Lage::UntenRechts, true);
        Bei(KU, D2, a, Lage::UntenLinks, true);
        Bei(A1, C1, b, Lage::ObenLinks, true);
        Zusammensetzen(animiert);
        satzGezeigt = true;
        PanelSatz->show();
        PanelSatz->raise();
        break;
    case 14:
        // Step 14 hides the formula again and clears the flag, leaving the biography.
        satzGezeigt = false;
        PanelSatz->hide();
        break;
    default:
        break;
    }
}
