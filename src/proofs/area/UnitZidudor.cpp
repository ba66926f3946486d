/*
 * Draws a dissection proof step by step for a 5-12-13 triangle and its three squares. Two
 * perpendicular cuts run through the centre of the square on b, and four cuts start at the side
 * midpoints of the square on c and leave a middle hole. Anfangszustand scales the figure to the
 * drawing surface and sets the origin X0/Y0. It then calls PunkteFestlegen, which derives every
 * point, the four piece/place pairs and the cut list from the triangle's lengths. SchrittZeichnen
 * draws steps 0 to 10 on Z and hands the points as one TZerlegungsbild to the shared dissection
 * helpers. Labels and fills are erased by redrawing them in the background colour.
 */
#include "proofs/area/UnitZidudor.h"

#include "player/ZeichenSaetze.h"

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzZidudor;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.EigeneFlags = true;
    o.ZeichneLoeschtAbbruch = true;
    o.Zurueck = TZurueckArt::AnfangszustandVorTest;
    return o;
}

// The pen width of the pieces, their places and the copies: that of the cut lines.
constexpr int StueckBreite = 2;

} // namespace

TFormZidudor::TFormZidudor() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

void TFormZidudor::FormCreate()
{
    // The biography above the figure; the portrait in its frame is centred at the right.
    PanelZidudor = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zidudor.jpg"), QStringLiteral("Zurod Zidudor"));
    // The biography is at most 1000 pixels wide and 16 narrower than the left column. Its height
    // is four fifths of the image height less 40: an image 540 high gives (500 / 5) * 4 = 400.
    const int breite = Minimum(SpalteLinks - 16, 1000);
    const int hoehe = ((Image1->height() - 40) / 5) * 4;
    PanelZidudor->Aufteilen({.Rand = 8, .Luecke = 8, .Oben = -1, .Rahmen = {129, 161}, .FreiUnter = 0, .Bildrand = {4, 4, 6, 4},
                             .NameAbstand = 8, .NameEinzugLinks = 0, .NameEinzugRechts = 0});
    // Centred in the left column, 40 pixels below the top, with BildRand subtracted from both
    // coordinates as in every TafelSetzen call here.
    TafelSetzen(PanelZidudor, QRect((SpalteLinks - breite) / 2 - BildRand, 40 - BildRand, breite, hoehe));

    // Must run before the formula panel is fitted, because the width limit and position below use
    // X0, Y0 and SeiteC, which Anfangszustand sets.
    Anfangszustand();

    // The search for the formula's font starts at 40 and rejects any width above X0 - 64, so the
    // panel fits left of A with a margin.
    PanelSatzAnpassen(40, false, [this](int w) { return w > X0 - 64; });
    // Centred horizontally between the left edge and A, a quarter of c below the hypotenuse.
    TafelSetzen(PanelSatz, (X0 - PanelSatz->width()) / 2 - BildRand, Y0 + SeiteC / 4 - BildRand);

    // The formula shows from step 9 on; the biography shows only in the final step 10.
    PanelBeiSchritt(PanelSatz, [](int s) { return s > 8; });
    PanelBeiSchritt(PanelZidudor, [](int s) { return s == 10; });
}

QString TFormZidudor::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Zurod Zidudor")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Zurod Zidudor");
}

int TFormZidudor::EinheitFuer(int w, int h)
{
    // High: altitude + c + the part of the b-square above the triangle, (60 + 169 + 144) / 13
    // units, with 48 pixels to spare. Wide: 2 altitudes + c, (120 + 169) / 13 units.
    return qMax(1, Minimum(13 * (h - 48) / 373, 13 * w / 289));
}

void TFormZidudor::Anfangszustand()
{
    const int W = Image1->width(), Hh = Image1->height();
    Skalieren(EinheitFuer(W, Hh));
    // rand is the vertical margin left over after c + h + q, the figure's height from the top of
    // the square on b to the bottom of the square on c.
    const int rand = (Hh - (SeiteC + HoeheH + AbschnittQ)) / 2;
    // The figure spans 2h + c in width, starting at F.x = X0 - h. Three quarters of the free width
    // go to its left, which leaves room there for the formula.
    X0 = ((W - (2 * HoeheH + SeiteC)) / 4) * 3 + HoeheH;
    // The top of the square on b, G.y = Y0 - h - q, thus lies at rand - 16, so the figure sits 16
    // pixels above the centre.
    Y0 = rand + AbschnittQ + HoeheH - 16;
    PunkteFestlegen();
}

void TFormZidudor::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    // Offsets that shift the ends of the cuts. At unit 13 (a, b, c = 65, 156, 169 pixels) they are
    // 45.5 * 65 / 169 = 17.5 and 45.5 * 156 / 169 = 42 before rounding.
    dA = Runden((SeiteB - SeiteA) / 2.0 * SeiteA / SeiteC);
    dB = Runden((SeiteB - SeiteA) / 2.0 * SeiteB / SeiteC);
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    // C, the right-angle vertex, lies q along the hypotenuse from A and h above it. F and G step
    // from A and C by (-h, -q), perpendicular to AC, and so close the square on b.
    C = QPoint(X0 + q, Y0 - h);
    F = QPoint(X0 - h, Y0 - q);
    G = QPoint(C.x() - h, C.y() - q);
    E = QPoint(X0, Y0 + c);
    // H and K step from B and C by (h, -p), perpendicular to BC, for the square on a. D and E lie
    // c below B and A.
    H = QPoint(B.x() + h, Y0 - p);
    K = QPoint(C.x() + h, C.y() - p);
    D = QPoint(B.x(), Y0 + c);
    // M is the centre of the square on b, the midpoint of its diagonal A-G.
    M = QPoint((A.x() + G.x()) / 2, (A.y() + G.y()) / 2);
    // The vertical cut SU-SO and the horizontal cut SL-SR both pass through M and are c long. The
    // vertical one is shifted up by dA, and the horizontal one starts dA right of F.
    SU = QPoint(M.x(), A.y() - dA);
    SO = QPoint(M.x(), Y0 - c - dA);
    SL = QPoint(F.x() + dA, M.y());
    SR = QPoint(SL.x() + c, M.y());
    // Midpoints of the sides of the square on c, where the windmill cuts start.
    MO = QPoint(X0 + c / 2, Y0);
    ML = QPoint(X0, Y0 + c / 2);
    MU = QPoint(X0 + c / 2, Y0 + c);
    MR = QPoint(X0 + c, Y0 + c / 2);
    // Each hole corner is a side midpoint moved by dB inward and dA along the side, for example KO
    // = MO + (dA, dB).
    KR = QPoint(MR.x() - dB, MR.y() + dA);
    KO = QPoint(MO.x() + dA, MO.y() + dB);
    KL = QPoint(ML.x() + dB, ML.y() - dA);
    KU = QPoint(MU.x() - dA, MU.y() - dB);
    // Stueck[k] and Platz[k] are the same piece, once in the square on b and once in the square on
    // c. Steps 4 + k pair them by index, so both arrays must keep the same order.
    Stueck = {std::vector<QPoint>{F, SL, M, SO}, {SO, M, SR, G}, {M, SU, C, SR}, {SL, A, SU, M}};
    Platz = {std::vector<QPoint>{KU, MU, D, MR}, {ML, E, MU, KL}, {A, ML, KO, MO}, {MO, KR, MR, B}};
    // Two cuts in the square on b come first, then four in the square on c. All are black and 2
    // pixels wide, the width StueckBreite also gives the pieces.
    Schnitte.Linien = {{SU, SO}, {SL, SR}, {MO, KR}, {ML, KO}, {MU, KL}, {MR, KU}};
    Schnitte.Farbe = clSchwarz;
    Schnitte.Breite = 2;
}

void TFormZidudor::TexteSchreiben()
{
    TGeschichtsPanel &g = *PanelZidudor;
    const bool d = Deutsch;
    // The body paragraphs go through Name in the normal font; only the opening line uses Text.
    auto absatz = [&](const QString &t) { g.Name(t, SchriftNormal, false); };
    g.Beginnen(0, 8, 8);
    g.Text(d ? QStringLiteral("Diesen Beweis fand im Jahr 1873 der Engländer")
             : QStringLiteral("This proof was found in 1873 by the Englishman"));
    absatz(QStringLiteral("   Zurod Zidudor (1801 - 1898)"));
    g.Abstand();
    absatz(d ? QStringLiteral("Er fand ihn, als er sich mit der Quadratur des Kreises beschäftigte, also mit der "
                              "Aufgabe, mit Zirkel und Lineal ein Quadrat zu konstruieren, das denselben "
                              "Flächeninhalt hat wie ein gegebener Kreis.")
             : QStringLiteral("He found it while he was working on squaring the circle, that is, constructing "
                              "with compass and ruler a square of the same area as a given circle."));
    absatz(d ? QStringLiteral("(Im Jahr 1882 bewies der Mathematiker Ridorediv, dass diese Aufgabe unlösbar ist; "
                              "der Grund liegt in einer besonderen Eigenschaft der Kreiszahl π.)")
             : QStringLiteral("(In 1882 the mathematician Ridorediv proved that this is impossible; "
                              "the reason lies in a special property of the number π.)"));
    g.Abstand();
    absatz(d ? QStringLiteral("Zidudor war kein Berufsmathematiker. Er übte verschiedene Tätigkeiten aus, bis er "
                              "mit Mitte vierzig Buchhalter in der Buchhandlung eines Freundes wurde.")
             : QStringLiteral("Zidudor was no professional mathematician. He had various jobs until, in his "
                              "mid-forties, he became a bookkeeper at a friend's bookshop."));
    absatz(d ? QStringLiteral("Mit 87 (!) Jahren ging er in den Ruhestand, um mehr Zeit für wissenschaftliche "
                              "Forschungen zu haben.")
             : QStringLiteral("He retired at the age of 87 (!), to devote more time to scientific research."));
    g.Beenden();
}

void TFormZidudor::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, int groesse, bool loeschen)
{
    // Erasing writes the same text in the background colour, so a label must be erased with the
    // same points, position and size it was written with.
    Z.SchreibeBei(P, Q, text, loeschen ? FarbeAus(FarbeHintergrund) : FarbeBeschriftung, lage, groesse);
}

void TFormZidudor::Viereck(const std::vector<QPoint> &P, const TFarbe &fuell, const QString &text, int breite)
{
    // The outline is black; breite is the pen width, 3 unless given.
    ZeichneFlaeche(Z, P, FarbeAus(fuell), clSchwarz, text, FarbeText, breite);
}

TZerlegungsbild TFormZidudor::Zerlegungsbild() const
{
    // Built afresh on each call, so it always carries the points of the latest PunkteFestlegen.
    return {A, B, C, D, E, F, G, H, K, Schnitte, Platz, Stueck, StueckBreite};
}

// The ten "c/2" labels: six beside the square on c (aussen), four on the cuts in the square
// on b (innen).
void TFormZidudor::Halbe(bool loeschen, bool aussen, bool innen)
{
    const QString t = QStringLiteral("c/2");
    if (aussen) {
        // The aussen labels name the halves of the left, right and bottom sides of the square on
        // c; its top side is the hypotenuse.
        Bei(A, ML, t, Lage::Links, 20, loeschen);
        Bei(E, ML, t, Lage::Links, 20, loeschen);
        Bei(B, MR, t, Lage::Rechts, 20, loeschen);
        Bei(D, MR, t, Lage::Rechts, 20, loeschen);
        Bei(E, MU, t, Lage::Unten, 20, loeschen);
        Bei(D, MU, t, Lage::Unten, 20, loeschen);
    }
    if (innen) {
        // The innen labels name the halves of the two cuts on either side of M.
        Bei(SL, M, t, Lage::Oben, 20, loeschen);
        Bei(M, SR, t, Lage::Oben, 20, loeschen);
        Bei(SU, M, t, Lage::Rechts, 20, loeschen);
        Bei(M, SO, t, Lage::Rechts, 20, loeschen);
    }
}

// The labels beside the squares that the moving copies may pass over on their way; the
// scenes redraw the figure, not these.
void TFormZidudor::AussenBeschriften()
{
    Halbe(false, true, false);
    const QString a = QStringLiteral("a");
    Bei(B, H, a, Lage::UntenRechts, SchriftNormal);
    Bei(H, K, a, Lage::ObenRechts, SchriftNormal);
    Bei(C, K, a, Lage::ObenLinks, SchriftNormal);
}

void TFormZidudor::ZeichneSchlussbild()
{
    // The points are recomputed first, so the final picture is right even when step 10 is reached
    // without the earlier steps.
    PunkteFestlegen();
    Z.Leeren(FarbeAus(FarbeHintergrund));
    ZerlegungDreiQuadrate(Z, Zerlegungsbild(), 20);
}

void TFormZidudor::PaarMarkieren(const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, bool animiert)
{
    // Both areas turn from light blue to light red. The cuts are drawn again afterwards because
    // the fills cover them.
    TUmfaerbOptionen o;
    o.Warten = Warten120;
    o.Breite = StueckBreite;
    o.Danach = [this] { ZeichneSchnitte(Z, Schnitte); };
    FlaechenUmfaerben(*this, {{Q1, FarbeHellblau, FarbeHellrot, {}}, {Q2, FarbeHellblau, FarbeHellrot, {}}}, animiert, o);
}

void TFormZidudor::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        ZerlegungDreieck(Z, Zerlegungsbild(), true, 32);
        break;
    case 1:
        // Step 1 draws the three squares, each with its area and its side labels. The hypotenuse
        // A-B gets no label here.
        Viereck({A, B, D, E}, FarbeRot, QStringLiteral("c²"));
        Bei(E, D, c, Lage::Unten, SchriftNormal);
        Bei(B, D, c, Lage::Rechts, SchriftNormal);
        Bei(A, E, c, Lage::Links, SchriftNormal);
        Viereck({A, F, G, C}, FarbeGruen, QStringLiteral("b²"));
        Bei(A, F, b, Lage::UntenLinks, SchriftNormal);
        Bei(F, G, b, Lage::ObenLinks, SchriftNormal);
        Bei(C, G, b, Lage::ObenRechts, SchriftNormal);
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        Bei(B, H, a, Lage::UntenRechts, SchriftNormal);
        Bei(H, K, a, Lage::ObenRechts, SchriftNormal);
        Bei(C, K, a, Lage::ObenLinks, SchriftNormal);
        break;
    case 2:
        // Step 2 refills the squares on c and b without their area text and erases their side
        // labels. This makes room for the cuts, the c/2 labels and the a labels.
        Viereck({A, B, D, E}, FarbeRot);
        Bei(E, D, c, Lage::Unten, SchriftNormal, true);
        Bei(B, D, c, Lage::Rechts, SchriftNormal, true);
        Bei(A, E, c, Lage::Links, SchriftNormal, true);
        Viereck({A, F, G, C}, FarbeGruen);
        Bei(A, F, b, Lage::UntenLinks, SchriftNormal, true);
        Bei(F, G, b, Lage::ObenLinks, SchriftNormal, true);
        Bei(C, G, b, Lage::ObenRechts, SchriftNormal, true);
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        ZeichneSchnitte(Z, Schnitte);
        Halbe(false, true, true);
        // Three sides of the middle hole are marked a, the side of the square that fills the hole
        // in step 8.
        Bei(KR, KO, a, Lage::UntenLinks, 20);
        Bei(KL, KU, a, Lage::ObenRechts, 20);
        Bei(KO, KL, a, Lage::UntenRechts, 20);
        break;
    case 3:
        // Step 3 lightens the squares; the inner c/2 labels are written again after the
        // lightening.
        ZerlegungQuadrateAufhellen(*this, Zerlegungsbild(), animiert);
        Halbe(false, false, true);
        break;
    case 4:
    case 5:
    case 6:
    case 7: {
        // Steps 4 to 7 show pairs 0 to 3. Both areas are marked, then AnimBegegnung brings copies
        // of the place and the piece together, while the scene redraws the still picture for that
        // pair.
        const int paar = n - 4;
        PaarMarkieren(Platz[paar], Stueck[paar], animiert);
        TBegegnungOptionen o;
        o.Szene = [this, paar] { ZerlegungStandbildTeile(Z, Zerlegungsbild(), paar); };
        o.Breite = StueckBreite;
        AnimBegegnung(*this, Platz[paar], Stueck[paar], animiert, o);
        AussenBeschriften();
        break;
    }
    case 8: {
        // The hole and the square on a: KR-H, KO-K, KL-C, KU-B correspond.
        PaarMarkieren({KR, KO, KL, KU}, {B, C, K, H}, animiert);
        // PaarMarkieren only recolours the two areas, so its vertex order does not matter.
        // AnimBegegnung takes the matched order. Loeschen is set in this step only.
        TBegegnungOptionen o;
        o.Szene = [this] { ZerlegungDreiQuadrate(Z, Zerlegungsbild(), 32); };
        o.Breite = StueckBreite;
        o.Loeschen = true;
        AnimBegegnung(*this, {KR, KO, KL, KU}, {H, K, C, B}, animiert, o);
        AussenBeschriften();
        break;
    }
    case 9:
        // Step 9 erases all ten c/2 labels and refills the three squares with their areas. It also
        // erases the a labels that AussenBeschriften wrote at B-H and C-K.
        Halbe(true, true, true);
        Viereck({A, B, D, E}, FarbeRot, QStringLiteral("c²"));
        Viereck({A, F, G, C}, FarbeGruen, QStringLiteral("b²"));
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        Bei(E, D, c, Lage::Unten, SchriftNormal);
        Bei(F, G, b, Lage::ObenLinks, SchriftNormal);
        Bei(B, H, a, Lage::UntenRechts, SchriftNormal, true);
        Bei(C, K, a, Lage::ObenLinks, SchriftNormal, true);
        // Keeps the panel's current x and resets its y to a quarter of c below the hypotenuse, as
        // in FormCreate.
        TafelSetzen(PanelSatz, TafelImBild(PanelSatz).x(), Y0 + SeiteC / 4 - BildRand);
        PanelSatz->show();
        PanelSatz->raise();
        break;
    case 10:
        ZeichneSchlussbild();
        TafelSetzen(PanelSatz, TafelImBild(PanelSatz).x(), Y0 + SeiteC / 4 - BildRand);
        PanelSatz->show();
        PanelZidudor->raise(); // the biography lies above the formula
        break;
    default:
        break;
    }
}
