/*
 * Draws the polygons and cut lines of area proofs and animates them through the window's animator.
 * Still pictures are built from ZeichneFlaeche polygons and ZeichneSchnitte polylines, painted in
 * order so later shapes cover earlier ones. The animated routines turn their drawing into
 * callbacks that they hand to f.Anim (Einblenden, Abspielen, Bewegen, Blitzen), which calls them
 * in each sub-step. Sub-step counts come from the shift's length and f.Tempo(), and the wait times
 * come from the tempo.
 */
#include "player/Flaechen.h"

#include "player/Beweisfenster.h"

#include <cmath>

void ZeichneSchnitte(TZeichner &Z, const TSchnitte &s)
{
    // The pen is set once for all lines, so every polyline shares its colour and width.
    TCanvas &c = Z.C;
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Farbe = s.Farbe;
    c.Pen.Breite = s.Breite;
    for (const auto &linie : s.Linien) {
        // An empty line is skipped; a one-point line only moves the pen and draws nothing.
        if (linie.empty())
            continue;
        c.MoveTo(linie[0]);
        for (size_t i = 1; i < linie.size(); ++i)
            c.LineTo(linie[i]);
    }
}

void ZeichneFlaeche(TZeichner &Z, const std::vector<QPoint> &P, TColor fuell, TColor stift, const QString &text,
                    TColor textfarbe, int breite, int schrift)
{
    Z.Polygon(P, fuell, stift, breite);
    // The label's position needs P[2], so with fewer than three corners only the polygon is drawn.
    if (text.isEmpty() || P.size() < 3)
        return;
    TCanvas &c = Z.C;
    c.Font.Groesse = schrift;
    c.Font.Fett = true;
    c.Font.Farbe = textfarbe;
    const QSize s = c.TextExtent(text);
    // The label is centred on the midpoint of corners 0 and 2 with integer division. Example:
    // P[0]=(0,0), P[2]=(100,60) and a 40 x 20 text give a top left of (30,20).
    c.TextOut((P[0].x() + P[2].x()) / 2 - s.width() / 2, (P[0].y() + P[2].y()) / 2 - s.height() / 2, text);
}

void FlaechenUmfaerben(TBeweisFenster &f, const std::vector<TUmfaerbung> &stuecke, bool animiert,
                       const TUmfaerbOptionen &o)
{
    std::vector<TEinblendStueck> teile;
    for (const TUmfaerbung &u : stuecke) {
        std::function<void(TColor)> zeichnen = u.Zeichnen;
        if (!zeichnen) {
            // The corners are copied into the lambda, and the options are captured by value; only
            // the window is captured by reference.
            const std::vector<QPoint> P = u.P;
            zeichnen = [&f, P, o](TColor fuell) { f.Z.Polygon(P, fuell, o.Stift, o.Breite); };
        }
        teile.push_back({zeichnen, u.Von, u.Nach});
    }
    if (o.Danach) // drawn last in every sub-step; its colour does not matter
        teile.push_back({[d = o.Danach](TColor) { d(); }, FarbeHintergrund, FarbeHintergrund});
    TEinblendOptionen e;
    e.Reihe = o.Reihe;
    e.Warten = o.Warten;
    e.AbbruchTesten = o.AbbruchTesten;
    f.Anim.Einblenden(teile, animiert, e);
}

void FlaecheUmfaerben(TBeweisFenster &f, const std::vector<QPoint> &P, const TFarbe &basis, const TFarbe &ziel,
                      bool animiert, const TUmfaerbOptionen &o)
{
    // Zeichnen is left empty, so the polygon is drawn with o.Stift and o.Breite.
    FlaechenUmfaerben(f, {{P, basis, ziel, {}}}, animiert, o);
}

QPoint HalberWeg(QPoint P, QPoint Q)
{
    // Each coordinate is truncated toward zero: P=(0,0) and Q=(-5,7) give (-2,3).
    return QPoint((Q.x() - P.x()) / 2, (Q.y() - P.y()) / 2);
}

QPoint BegegnungsWeg(const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2)
{
    // A missing polygon gives a zero shift.
    if (Q1.empty() || Q2.empty())
        return {};
    return HalberWeg(Q1[0], Q2[0]);
}

int BegegnungsSchritte(QPoint weg, int tempo)
{
    // The Euclidean length of the shift goes to the animator: (30,40) has length 50.
    return TAnimator::SchritteStrecke(std::sqrt(double(weg.x()) * weg.x() + double(weg.y()) * weg.y()), tempo);
}

int BegegnungsSchritte(const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, int tempo)
{
    return BegegnungsSchritte(BegegnungsWeg(Q1, Q2), tempo);
}

int AnimBegegnung(TBeweisFenster &f, const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, bool animiert,
                  const TBegegnungOptionen &o)
{
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    const TColor farbe = o.Farbe >= 0 ? o.Farbe : FarbeAus(FarbeHellrot);
    const QPoint d = o.Weg.value_or(BegegnungsWeg(Q1, Q2));
    // The count comes from the half shift alone; Zusatz1 and Zusatz2 do not lengthen the move.
    const int n = BegegnungsSchritte(d, f.Tempo());
    // The whole way of each copy: the half shift and its extra.
    const QPoint weg1 = d + o.Zusatz1, weg2 = -d + o.Zusatz2;
    std::vector<QPoint> kopie1 = Q1, kopie2 = Q2;

    // kopie1 and kopie2 are captured by reference, so erasing paints over the positions the last
    // sub-step drew.
    auto loeschen = [&] {
        f.Z.Polygon(kopie1, hintergrund, hintergrund, 3);
        f.Z.Polygon(kopie2, hintergrund, hintergrund, 3);
    };
    TAnimation a;
    a.Schritte = n;
    a.Warten = o.Warten;
    a.Loeschen = loeschen;
    a.Fest = o.Szene;
    a.Zeichnen = [&](const TTeilschritt &t) {
        auto versatz = [&](int weg) {
            return o.Geglaettet ? Runden(Glaettung(double(t.I) / t.N) * weg) : Runden(double(t.I) * weg / t.N);
        };
        const QPoint v1(versatz(weg1.x()), versatz(weg1.y()));
        const QPoint v2(versatz(weg2.x()), versatz(weg2.y()));
        for (size_t i = 0; i < Q1.size(); ++i)
            kopie1[i] = Q1[i] + v1;
        for (size_t i = 0; i < Q2.size(); ++i)
            kopie2[i] = Q2[i] + v2;
        f.Z.Polygon(kopie1, farbe, clSchwarz, o.Breite);
        f.Z.Polygon(kopie2, farbe, clSchwarz, o.Breite);
    };
    f.Anim.Abspielen(a, animiert);

    f.Anim.Innehalten(o.Pause, animiert);
    // Erasing comes before the scene is redrawn, so the figure beneath shows again where the
    // copies were.
    if (o.Loeschen)
        loeschen();
    if (o.Szene)
        o.Szene();
    return n;
}

void AnimZusammensetzen(TBeweisFenster &f, std::vector<TStueck> &stuecke, const std::vector<QPoint> &wege, int n,
                        bool animiert, const TBewegungsOptionen &o)
{
    std::vector<std::vector<QPoint>> start;
    // The starting corners are kept, so each sub-step places a piece at its start plus the offset
    // for the fraction, not cumulatively.
    for (const TStueck &s : stuecke)
        start.push_back(s.P);
    f.Anim.Bewegen(stuecke, n, animiert, o, o.Warten.value_or(Warten120), [&](std::vector<TStueck> &st, double anteil) {
        for (size_t j = 0; j < st.size(); ++j) {
            // A piece without a vector in wege gets a zero offset and stays put.
            const QPoint w = j < wege.size() ? wege[j] : QPoint();
            const QPoint v = VersatzBegrenzt(anteil, w);
            for (size_t k = 0; k < st[j].P.size(); ++k)
                st[j].P[k] = start[j][k] + v;
        }
    });
}


int QuadratBlitze(int tempo)
{
    // Tempo 1 gives 6 flashes, tempo 3 gives 2, and tempo 4 or more gives none. z is always even,
    // so the z > 1 test only drops zero and negatives.
    const int z = 2 * (4 - tempo);
    return z > 1 ? z : 0;
}

int QuadratBlitzen(TBeweisFenster &f, const TQuadratBlitz &b, bool animiert)
{
    const int z = QuadratBlitze(f.Tempo());
    if (!animiert || z == 0)
        return 0;
    // Lit and dark phases use the same wait: tempo 1 gives 600 ms and tempo 2 gives 400 ms.
    auto warten = [&f](int, int) { return 800 - 200 * f.Tempo(); };
    f.Anim.Blitzen(
        z, [&] { ZeichneFlaeche(f.Z, b.Quadrat, b.Farbe, clSchwarz, b.Text, clSchwarz, 3, b.Schrift); }, warten,
        [&] {
            if (b.Abdecken)
                b.Abdecken();
        },
        warten, true, b.AbbruchTesten);
    return z;
}

void ZerlegungDreieck(TZeichner &Z, const TZerlegungsbild &b, bool beschriftet, int radius)
{
    if (beschriftet)
        Z.ZeichneDreieck(b.A, b.B, b.C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                         QStringLiteral("b"), QStringLiteral("a"));
    else
        Z.Polygon({b.A, b.B, b.C}, FarbeAus(FarbeDreieck), clSchwarz, 3);
    Z.ZeichneRechterWinkel(b.A, b.C, b.B, clSchwarz, radius);
}

void ZerlegungStandbildTeile(TZeichner &Z, const TZerlegungsbild &b, int paar)
{
    auto viereck = [&](const std::vector<QPoint> &P, const TFarbe &fuell, int breite) {
        ZeichneFlaeche(Z, P, FarbeAus(fuell), clSchwarz, {}, FarbeText, breite);
    };
    // The right-angle mark radius is fixed at 32 here.
    ZerlegungDreieck(Z, b, true, 32);
    viereck({b.A, b.B, b.D, b.E}, FarbeHellblau, 3);
    viereck({b.A, b.F, b.G, b.C}, FarbeHellblau, 3);
    ZeichneSchnitte(Z, b.Schnitte);
    // The pair that moves, then the pairs already shown.
    viereck(b.Platz[paar], FarbeRot, b.StueckBreite);
    viereck(b.Stueck[paar], FarbeGruen, b.StueckBreite);
    for (int k = 0; k < paar; ++k) {
        viereck(b.Platz[k], FarbeRot, b.StueckBreite);
        viereck(b.Stueck[k], FarbeGruen, b.StueckBreite);
    }
}

void ZerlegungDreiQuadrate(TZeichner &Z, const TZerlegungsbild &b, int radius)
{
    ZerlegungDreieck(Z, b, false, radius);
    ZeichneFlaeche(Z, {b.A, b.B, b.D, b.E}, FarbeAus(FarbeRot), clSchwarz, {}, FarbeText, 3);
    ZeichneFlaeche(Z, {b.A, b.F, b.G, b.C}, FarbeAus(FarbeGruen), clSchwarz, {}, FarbeText, 3);
    ZeichneFlaeche(Z, {b.B, b.H, b.K, b.C}, FarbeAus(FarbeBlau), clSchwarz, {}, FarbeText, 3);
    ZeichneSchnitte(Z, b.Schnitte);
}

void ZerlegungQuadrateAufhellen(TBeweisFenster &f, const TZerlegungsbild &b, bool animiert)
{
    TUmfaerbOptionen o;
    o.Warten = Warten120;
    o.Breite = b.StueckBreite;
    // The fill of each step covers the cut lines, so they are redrawn over the squares. f and b
    // are captured by reference, which holds only while FlaechenUmfaerben runs.
    o.Danach = [&f, &b] { ZeichneSchnitte(f.Z, b.Schnitte); };
    FlaechenUmfaerben(f,
                      {{{b.A, b.B, b.D, b.E}, FarbeRot, FarbeHellblau, {}},
                       {{b.A, b.F, b.G, b.C}, FarbeGruen, FarbeHellblau, {}},
                       {{b.B, b.H, b.K, b.C}, FarbeBlau, FarbeHellblau, {}}},
                      animiert, o);
}
