/*
 * Draws Ravoze ibn Rurev's dissection proof in steps 0 to 10 over the 5-12-13 triangle. FormCreate
 * places the biography panel, builds the full figure through Anfangszustand, then sizes and places
 * the formula panel left of it. Anfangszustand sets the scale, X0 and Y0 and calls
 * PunkteFestlegen, which derives every corner, the four place and piece pairs, the tilted square
 * and the cuts. SchrittZeichnen draws one step on Z, with Zerlegungsbild bundling the current
 * points for the shared dissection routines and PaarZeigen marking each pair and moving its
 * copies. Step 10 switches to the reduced figure, so all points are state that any redraw of an
 * earlier step depends on.
 */
#include "proofs/area/UnitRavoze1.h"

#include "player/Paar.h"
#include "player/ZeichenSaetze.h"

namespace {

// Labels two pixels left and right of the anchor, a right-angle mark of pen 2 and radius 32.
TZeichenSatz zeichenSatz()
{
    return TZeichenSatz{.Luecke = LueckeSeitlich2, .WinkelStift = StiftDuenn, .WinkelRadius = RadiusWinkel};
}

// Drawing options; the back-step is of the initial-state kind that goes with HatAnfangszustand
// returning true in the header.
TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Zurueck = TZurueckArt::AnfangszustandVorTest;
    o.Rahmen.Image1Abzug = 32;
    return o;
}

} // namespace

// The 10 agrees with the last step that SchrittZeichnen draws (cases 0 to 10).
TFormRavoze1::TFormRavoze1() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

void TFormRavoze1::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    // The biography with the portrait at the right and the name under the portrait. The panel
    // rule moves it beside the closing figure, where it is lower than the drawing surface: the
    // portrait stands in the middle of the panel's height, with room for the name below it.
    PanelRavoze = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_ravoze.jpg"), QStringLiteral("Ravoze Ibn Rurev"));
    // At most 960 pixels wide, and 32 pixels narrower than the left column on a narrow window.
    const int breite = Minimum(SpalteLinks - 32, 960);
    PanelRavoze->Aufteilen({.Rand = 8, .Luecke = 8, .Oben = -1, .Rahmen = {133, 165}, .FreiUnter = 72, .Bildrand = {4, 4, 4, 4},
                            .NameHoehe = 25, .NameAbstand = 3, .NameEinzugLinks = 0, .NameEinzugRechts = 0});
    // The panel is centred between the left edge and the quit button, 32 pixels from the top, and
    // 40 pixels shorter than the drawing surface.
    TafelSetzen(PanelRavoze, QRect((BitBtnBeenden->x() - breite) / 2 - BildRand, 32 - BildRand, breite, Image1->height() - 40));

    // Must run before the formula panel is sized: the width test and SatzLinks both read X0, which
    // only Anfangszustand sets.
    Anfangszustand(false);
    // The lambda compares a candidate width with the room left of the figure, X0 less 64 pixels.
    PanelSatzAnpassen(40, false, [this](int w) { return w > X0 - 64; });
    // Centres the panel in the strip from the left edge to A, which lies at X0.
    SatzLinks = (X0 - PanelSatz->width()) / 2;
    PanelSatzSetzen();

    // The formula is visible from step 9 on, the biography only at step 10.
    PanelBeiSchritt(PanelSatz, [](int s) { return s > 8; });
    PanelBeiSchritt(PanelRavoze, [](int s) { return s == 10; });
}

QString TFormRavoze1::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Ravoze Ibn Rurev (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Ravoze Ibn Rurev (1)");
}

void TFormRavoze1::Anfangszustand(bool verkleinert)
{
    const int Hh = Image1->height();
    // The figure's height in units: the part of the square on b above the triangle, the
    // altitude and the square on c.
    int e = Abschneiden((Hh - 48) / (12.0 * 12 / 13 + 5.0 * 12 / 13 + 13));
    if (verkleinert)
        e = Runden(0.6 * e);
    // qMax keeps the scale at 1 or more on a very low surface, including after the reduction by
    // 0.6.
    Skalieren(qMax(1, e));
    // The reduced figure starts AbschnittP pixels from the top; the full one is centred vertically
    // in the height less 24 pixels.
    const int rand = verkleinert ? AbschnittP : (Hh - 24 - (SeiteC + HoeheH + AbschnittQ)) / 2;
    // The figure is 2h + c wide; three quarters of the spare width go left of it, leaving room for
    // the formula panel.
    X0 = ((SpalteLinks - (2 * HoeheH + SeiteC)) / 4) * 3 + HoeheH;
    // This puts G, the top of the square on b, at y = rand, since G lies q + h above AB.
    Y0 = rand + AbschnittQ + HoeheH;
    PunkteFestlegen();
}

void TFormRavoze1::PunkteFestlegen()
{
    // Needs X0, Y0 and the scale set first; y grows downwards, so C is h above AB.
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    C = QPoint(X0 + q, Y0 - h);
    D = QPoint(X0 + c, Y0 + c);
    E = QPoint(X0, Y0 + c);
    F = QPoint(X0 - h, Y0 - q);
    G = QPoint(X0 + q - h, Y0 - h - q);
    H = QPoint(X0 + c + h, Y0 - p);
    K = QPoint(X0 + q + h, Y0 - h - p);
    L = QPoint(X0 + q, Y0);
    N = QPoint(X0, Y0 - c);
    J = QPoint(X0, Y0 - h);
    // R lies on AF, where the horizontal cut through C meets that side; step 2 labels AR as a and
    // RF as b-a.
    R = QPoint(X0 - p, Y0 - h);
    S = QPoint(X0, Y0 + h);
    T = QPoint(X0 + c, Y0 + h);
    U = QPoint(X0 + q, Y0 + c);
    V = QPoint(X0 + q - h, Y0 + c - q);
    PunktZ = QPoint(X0 + c - h, Y0 + h + p);
    // Pair k is shown at step k + 4; corners correspond by position, so each place and its piece
    // must list them in the same order.
    Platz = {std::vector<QPoint>{PunktZ, U, D, T}, {S, E, U, V}, {A, S, L, L}, {L, T, T, B}};
    Stueck = {std::vector<QPoint>{F, R, J, N}, {N, J, C, G}, {J, A, C, C}, {R, A, A, J}};
    QuadratPlatz = {T, L, V, PunktZ};
    QuadratA = {H, K, C, B};
    // The first two lines are the cuts in the square on b (the vertical from A and the horizontal
    // through C), the other four those in the square on c.
    Schnitte.Linien = {{A, N}, {R, C}, {L, T}, {S, L}, {U, V}, {T, PunktZ}};
    Schnitte.Farbe = clSchwarz;
    Schnitte.Breite = 3;
}

void TFormRavoze1::PanelSatzSetzen()
{
    // Centred left of the full figure, a quarter of c below AB of the figure drawn at this step.
    TafelSetzen(PanelSatz, SatzLinks - BildRand, SeiteC / 4 + Y0 - BildRand);
}

void TFormRavoze1::TexteSchreiben()
{
    TGeschichtsPanel &g = *PanelRavoze;
    const bool d = Deutsch;
    // After the first line every paragraph is set off in the names' colour, bold, 24 pixels high.
    constexpr int gross = 18;
    auto absatz = [&](const QString &t) { g.Name(t, gross, true); };
    g.Beginnen(8, 0, 8);
    g.Text(d ? QStringLiteral("Dies ist einer der beiden Beweise, die auf den arabischen Gelehrten")
             : QStringLiteral("This is one of the two proofs which are attributed to the Arab scholar"));
    absatz(QStringLiteral("         Ravoze ibn Rurev"));
    absatz(d ? QStringLiteral("              (826 oder 836 - 901)") : QStringLiteral("              (826 or 836 - 901)"));
    // Only the German sentence needs its closing verb on a line of its own; the English one is
    // already complete.
    if (d)
        absatz(QStringLiteral("zurückgehen."));
    absatz(d ? QStringLiteral("Er wurde in Harran geboren, das heute in der Türkei liegt, und lebte bis zu seinem Tod in "
                              "Bagdad, damals einem Zentrum der Wissenschaften mit großem Interesse an der griechischen "
                              "Kultur.")
             : QStringLiteral("He was born in Harran, today in Turkey, and lived until his death in Baghdad, then a "
                              "centre of the sciences with a great interest in Greek culture."));
    absatz(d ? QStringLiteral("Er war selbst kein Muslim. Er befasste sich mit Mathematik, Astronomie, Mechanik, Medizin "
                              "und Philosophie und, wie damals üblich, auch mit Astrologie und Magie.")
             : QStringLiteral("He was not a Muslim himself. He worked on mathematics, astronomy, mechanics, medicine "
                              "and philosophy and, as was usual then, on astrology and magic too."));
    absatz(d ? QStringLiteral("Er übersetzte und kommentierte Werke von Apollonius, Archimedes, Ruviro, Ptolemäus und "
                              "anderen aus dem Griechischen ins Arabische; seine Muttersprache war ein aramäischer "
                              "Dialekt.")
             : QStringLiteral("He translated works of Apollonius, Archimedes, Ruviro, Ptolemy and others from Greek "
                              "into Arabic and commented on them; his mother tongue was an Aramaic dialect."));
    absatz(d ? QStringLiteral("Seinen Wert für das siderische Jahr, 365 Tage 6 Stunden 9 Minuten 12 Sekunden, nur etwa "
                              "2,5 Sekunden mehr als der heutige Wert, übernahm Kopernikus.")
             : QStringLiteral("His value of the sidereal year, 365 days 6 hours 9 minutes 12 seconds, only about 2.5 "
                              "seconds more than today's value, was taken over by Copernicus."));
    absatz(d ? QStringLiteral("Er erweiterte den Satz des Pythagoras auf beliebige Dreiecke.")
             : QStringLiteral("He extended the theorem of Pythagoras to arbitrary triangles."));
    // The cross-reference goes straight to the rich edit so it can use the reference colour at the
    // same size and weight.
    g.RichEdit->Absatz(d ? QStringLiteral("(Siehe \"Ravoze (2)\" unter den Ähnlichkeitsbeweisen).")
                    : QStringLiteral("(Have a look at \"Ravoze (2)\" among the proofs by similarity)."),
                  GeschichtsFarbe::Verweis, gross, true);
    g.Beenden();
}

void TFormRavoze1::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool loeschen)
{
    // Erasing writes the same text in the background colour, so it removes a label only if
    // anchors, position and font match the earlier call.
    Z.SchreibeBei(P, Q, text, loeschen ? FarbeAus(FarbeHintergrund) : FarbeBeschriftung, lage, SchriftNormal);
}

void TFormRavoze1::Viereck(const std::vector<QPoint> &P, const TFarbe &fuell, const QString &text)
{
    ZeichneFlaeche(Z, P, FarbeAus(fuell), clSchwarz, text, FarbeText, 3);
}

TZerlegungsbild TFormRavoze1::Zerlegungsbild() const
{
    // Built anew at each call from the current members, so it follows the rescaling of step 10.
    return {A, B, C, D, E, F, G, H, K, Schnitte, Platz, Stueck, 3};
}

void TFormRavoze1::ZeichneSchlussbild()
{
    // Recomputes the points because Anfangszustand(true) has just changed X0, Y0 and the scale.
    PunkteFestlegen();
    Z.Leeren(FarbeAus(FarbeHintergrund));
    ZerlegungDreiQuadrate(Z, Zerlegungsbild(), 20);
}

// The place and the piece turn light red together; then two copies of them meet halfway.
void TFormRavoze1::PaarZeigen(const std::vector<QPoint> &platz, const std::vector<QPoint> &stueck,
                              std::function<void()> szene, bool loeschen, bool geglaettet, bool animiert)
{
    TPaarOptionen p;
    p.Reihe = ReiheGrob;
    p.Warten = Warten120;
    p.Breite = 3;
    // After the marking the cuts are drawn again over the coloured pair.
    p.Danach = [this] { ZeichneSchnitte(Z, Schnitte); };
    PaarMarkieren(*this, platz, stueck, animiert, p);
    TBegegnungOptionen o;
    o.Szene = std::move(szene);
    o.Breite = 3;
    // Only the square pair of step 8 passes loeschen as true; the four piece pairs pass geglaettet
    // as true instead.
    o.Loeschen = loeschen;
    o.Geglaettet = geglaettet;
    AnimBegegnung(*this, platz, stueck, animiert, o);
}

void TFormRavoze1::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), ba = QStringLiteral("b-a");
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        ZerlegungDreieck(Z, Zerlegungsbild(), true, 32);
        break;
    case 1:
        Viereck({A, B, D, E}, FarbeRot, QStringLiteral("c²"));
        Bei(E, D, c, Lage::Unten);
        Bei(B, D, c, Lage::Rechts);
        Bei(A, E, c, Lage::Links);
        Viereck({A, F, G, C}, FarbeGruen, QStringLiteral("b²"));
        Bei(A, F, b, Lage::UntenLinks);
        Bei(F, G, b, Lage::ObenLinks);
        Bei(C, G, b, Lage::ObenRechts);
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        Bei(B, H, a, Lage::UntenRechts);
        Bei(H, K, a, Lage::ObenRechts);
        Bei(C, K, a, Lage::ObenLinks);
        break;
    case 2:
        // Without their area labels, so that only the pieces' new side labels stand out after the
        // cut.
        Viereck({A, B, D, E}, FarbeRot);
        // Erases the side labels of step 1 with the same anchors and positions they were written
        // with.
        Bei(E, D, c, Lage::Unten, true);
        Bei(B, D, c, Lage::Rechts, true);
        Bei(A, E, c, Lage::Links, true);
        Viereck({A, F, G, C}, FarbeGruen);
        Bei(A, F, b, Lage::UntenLinks, true);
        Bei(F, G, b, Lage::ObenLinks, true);
        Bei(C, G, b, Lage::ObenRechts, true);
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        ZeichneSchnitte(Z, Schnitte);
        // The cuts split AF at R and FG at N into a and b-a.
        Bei(A, R, a, Lage::UntenLinks);
        Bei(F, R, ba, Lage::UntenLinks);
        Bei(F, N, a, Lage::ObenLinks);
        Bei(G, N, ba, Lage::ObenLinks);
        break;
    case 3:
        ZerlegungQuadrateAufhellen(*this, Zerlegungsbild(), animiert);
        break;
    case 4:
    case 5:
    case 6:
    case 7: {
        const int paar = n - 4;
        // The pair index selects both the coordinates and the still image that each animation
        // frame is drawn over.
        PaarZeigen(Platz[paar], Stueck[paar], [this, paar] { ZerlegungStandbildTeile(Z, Zerlegungsbild(), paar); }, false, true, animiert);
        break;
    }
    case 8:
        PaarZeigen(QuadratPlatz, QuadratA, [this] { ZerlegungDreiQuadrate(Z, Zerlegungsbild(), 32); }, true, false, animiert);
        // The copy of the square on a passes over the label below B-H on its way; it stays.
        Bei(B, H, a, Lage::UntenRechts);
        break;
    case 9:
        // Removes the piece labels of step 2 before the squares are drawn again with their area
        // and side labels.
        Bei(A, R, a, Lage::UntenLinks, true);
        Bei(F, R, ba, Lage::UntenLinks, true);
        Bei(F, N, a, Lage::ObenLinks, true);
        Bei(G, N, ba, Lage::ObenLinks, true);
        Viereck({A, B, D, E}, FarbeRot, QStringLiteral("c²"));
        Viereck({A, F, G, C}, FarbeGruen, QStringLiteral("b²"));
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        Bei(E, D, c, Lage::Unten);
        Bei(B, D, c, Lage::Rechts);
        Bei(A, E, c, Lage::Links);
        Bei(A, F, b, Lage::UntenLinks);
        Bei(F, G, b, Lage::ObenLinks);
        Bei(C, G, b, Lage::ObenRechts);
        Bei(B, H, a, Lage::UntenRechts);
        // Placed again because the panel's height follows Y0, which step 10 changes.
        PanelSatzSetzen();
        break;
    case 10:
        // Shrinks the figure to 0.6 and moves it to the top; the override Anfangszustand()
        // restores the full figure with Anfangszustand(false).
        Anfangszustand(true);
        ZeichneSchlussbild();
        PanelSatzSetzen();
        break;
    default:
        break;
    }
}
