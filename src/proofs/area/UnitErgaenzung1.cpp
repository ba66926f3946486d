#include "proofs/area/UnitErgaenzung1.h"

#include "player/ZeichenSaetze.h"
#include "player/DreiQuadrate.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold, at most two characters; the triangle's labels on fixed sides
// (AB below, AC upper left, BC upper right); triangles, squares and the right-angle mark (radius
// 24) with pen 3; the squares' labels in 32 points, normal.
constexpr int RadiusWinkel24 = 24;

TZeichenSatz zeichenSatz()
{
    TZeichenSatz s;
    s.BeiLaenge = LaengeKurz;
    s.Luecke = LueckeEinfach;
    s.Beschriftung = TDreieckBeschriftung::FesteCodes;
    s.Code12 = Lage::Unten;
    s.Code13 = Lage::ObenLinks;
    s.Code23 = Lage::ObenRechts;
    s.DreieckStift = StiftDick;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = false;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = RadiusWinkel24;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    o.Rahmen.Sprache = false;
    o.Rahmen.Hochschieben = false;
    return o;
}

} // namespace

int TFormErgaenzung1::EinheitFuer(int w, int h)
{
    const long double breite = (w - 16) / (3.0L * 4 / 5 + 5 + 3.0L * 5 / 4 + 4.0L * 5 / 3);
    const long double hoehe = (h - 16) / ((3.0L * 4 / 5 + 5) * 2);
    return qMax(1, Minimum(int(breite), int(hoehe)));
}

TFormErgaenzung1::TFormErgaenzung1() : TBeweisFenster(13, optionen(), zeichenSatz()) {}

void TFormErgaenzung1::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("11.08.2017"));
    const int W = Image1->width(), H = Image1->height();
    // Sides 3e, 4e, 5e; altitude and segments rounded from the pixel sides.
    Skalieren(EinheitFuer(W, H));
    U = Runden(double(SeiteC) * SeiteB / SeiteA);
    V = Runden(double(SeiteC) * SeiteA / SeiteB);
    H2 = HoeheH / 2;
    X0 = U + (W - (SeiteA * SeiteC / SeiteB + HoeheH + SeiteC + SeiteB * SeiteC / SeiteA)) / 2 + H2;
    Y0 = (H - (2 * SeiteA * SeiteB / SeiteC + 2 * SeiteC)) / 2 + HoeheH + SeiteC;
    PunkteFestlegen();

    PanelSatzAnpassen((SpalteLinks - 16) / 3);
    TafelSetzen(PanelSatz, 16 - BildRand, H / 2 - BildRand);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; }, true);
}

QString TFormErgaenzung1::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Variation zu Ergänzungsgleichheit (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: Variation of Adding Figures (1)");
}

void TFormErgaenzung1::PunkteFestlegen()
{
    // The moves work on copies: the named points stay where they are put here.
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, x0 = X0, y0 = Y0, h2 = H2;
    // The triangle D E F with its squares; A B C is the same triangle standing on the square's
    // upper side.
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(x0, y0), *this);
    const TDreiQuadrate oben = f.Verschoben(QPoint(0, -c));
    A = oben.A;
    B = oben.B;
    C = oben.C;
    D = f.A;
    E = f.B;
    Ds = f.C2;
    Es = f.C1;
    F = f.C;
    B1 = f.B1;
    B2 = f.B2;
    A1 = f.A1;
    A2 = f.A2;
    G = QPoint(x0 - U, y0);
    K = QPoint(x0 + c + V, y0);
    L1 = QPoint(x0 - U - h2, y0 + h2 + c);
    L2 = QPoint(x0 - h2, y0 + h2 + c);
    L3 = QPoint(x0 - h2, y0 + h2);
    L4 = QPoint(x0 - h - h2, y0 + h2 + c - q);
    R1 = QPoint(x0 + c + V + h2, y0 + h2 + c);
    R2 = QPoint(x0 + c + h2, y0 + h2 + c);
    R3 = QPoint(x0 + c + h2, y0 + h2);
    R4 = QPoint(x0 + c + h + h2, y0 + h2 + c - p);
    // Where the side A2-F of the square on a crosses BE.
    T = QPoint(x0 + c, y0 - h - Runden(double(SeiteA) * SeiteA / SeiteC * SeiteA / SeiteB));
}

void TFormErgaenzung1::Dreieck(QPoint P, QPoint Q, QPoint R, bool beschriftet, TColor winkel)
{
    Z.ZeichneDreieck(P, Q, R, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz,
                     beschriftet ? QStringLiteral("c") : QString(), beschriftet ? QStringLiteral("b") : QString(),
                     beschriftet ? QStringLiteral("a") : QString());
    Z.ZeichneRechterWinkel(P, R, Q, winkel);
}

void TFormErgaenzung1::DreieckSchieben(const std::vector<QPoint> &dreieck, TColor farbe, QPoint weg,
                                       const std::vector<QPoint> &flaeche, TColor flaecheFarbe,
                                       const std::vector<std::pair<QPoint, QPoint>> &strecken, bool animiert,
                                       const std::function<void()> &darunter)
{
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    std::vector<QPoint> jetzt = dreieck;
    TAnimation a;
    a.Schritte = TAnimator::SchritteStrecke(std::sqrt(double(weg.x()) * weg.x() + double(weg.y()) * weg.y()), Tempo());
    a.Warten = Warten40;
    a.Loeschen = [&] { Z.Polygon(jetzt, hintergrund, hintergrund, 3); };
    a.Fest = [&] {
        if (darunter)
            darunter();
        // A square keeps its black outline; a place on the background is painted without one.
        if (flaecheFarbe == hintergrund)
            Z.Polygon(flaeche, hintergrund, hintergrund, 1);
        else
            Z.Polygon(flaeche, flaecheFarbe, clSchwarz, 3);
    };
    a.Zeichnen = [&](const TTeilschritt &t) {
        const QPoint o = VersatzBegrenzt(t.Anteil, weg);
        for (size_t k = 0; k < jetzt.size(); ++k)
            jetzt[k] = dreieck[k] + o;
        Z.Polygon(jetzt, farbe, clSchwarz, 3);
    };
    a.Danach = [&] {
        for (const auto &[p, q] : strecken)
            Z.Linie(p, q, clSchwarz, 3);
    };
    Anim.Abspielen(a, animiert);
}

void TFormErgaenzung1::GrosseDreiecke(TFarbe fuellVon, TFarbe fuellNach, TFarbe stiftVon, TFarbe stiftNach,
                                      bool animiert)
{
    // Fill and outline of both lower large triangles fade together, the outline after the fill.
    auto flaeche = [this](std::vector<QPoint> p) {
        return [this, p](TColor f) { Z.Polygon(p, f, f, 1); };
    };
    auto umriss = [this](std::vector<QPoint> p) {
        return [this, p](TColor f) {
            for (size_t k = 0; k < p.size(); ++k)
                Z.Linie(p[k], p[(k + 1) % p.size()], f, 3);
        };
    };
    const std::vector<QPoint> links{L1, L3, L2}, rechts{R3, R2, R1};
    TEinblendOptionen o;
    o.Warten = Warten40;
    Anim.Einblenden({{flaeche(links), fuellVon, fuellNach},
                     {flaeche(rechts), fuellVon, fuellNach},
                     {umriss(links), stiftVon, stiftNach},
                     {umriss(rechts), stiftVon, stiftNach}},
                    animiert, o);
}

void TFormErgaenzung1::SchrittZeichnen(int n, bool animiert)
{
    const TColor hintergrund = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau),
                 hellrot = FarbeAus(FarbeHellrot);
    const int c = SeiteC;
    TEinblendOptionen fade;
    fade.Warten = Warten40;
    auto stueck = [this](std::vector<QPoint> p, TFarbe von, TFarbe nach) {
        return TEinblendStueck{[this, p](TColor f) { Z.Polygon(p, f, clSchwarz, 3); }, von, nach};
    };
    switch (n) {
    case 0:
        Z.Leeren(hintergrund);
        Dreieck(A, B, C, true, clSchwarz);
        break;
    case 1:
        Z.ZeichneViereck(A, B, E, D, 3, clRot, clSchwarz, QStringLiteral("c²"));
        break;
    case 2: {
        // The square slides down by c; the strip it leaves becomes light blue.
        TAnimation a;
        a.Schritte = qMax(1, 2 * Runden(c * 0.5 / Tempo()));
        a.Warten = Warten40;
        a.Zeichnen = [&](const TTeilschritt &t) {
            const int f = qMin(c, Runden(t.Anteil * c));
            const QPoint o(0, f);
            Z.Polygon({A, B, B + o, A + o}, hellblau, clSchwarz, 3);
            Z.ZeichneViereck(A + o, B + o, E + o, D + o, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        };
        Anim.Abspielen(a, animiert);
        Z.ZeichneViereck(A, B, E, D, 3, hellblau, clSchwarz, QStringLiteral("c²"));
        break;
    }
    case 3: {
        // The triangle slides down by c into the light-blue square: it ends as D, E, F, and the
        // place it left belongs to the light-blue area.
        if (!animiert)
            Z.Polygon({A, B, E, D}, hellblau, clSchwarz, 3);
        std::vector<QPoint> jetzt{A, B, C};
        TAnimation a;
        a.Schritte = qMax(1, 3 * Runden(c * 0.5 / Tempo()));
        a.Warten = Warten40;
        a.Loeschen = [&] {
            Z.Polygon(jetzt, hellblau, hellblau, 3);
            Z.ZeichneRechterWinkel(jetzt[0], jetzt[2], jetzt[1], hellblau);
        };
        a.Zeichnen = [&](const TTeilschritt &t) {
            const QPoint o(0, qMin(c, Runden(t.Anteil * c)));
            jetzt = {A + o, B + o, C + o};
            Dreieck(jetzt[0], jetzt[1], jetzt[2], false, clSchwarz);
            // The outline of the light-blue area in one line, over the pen of the erased triangle.
            Z.C.Pen.Stil = TStiftStil::Solid;
            Z.C.Pen.Farbe = clSchwarz;
            Z.C.Pen.Breite = 3;
            Z.C.Polyline({jetzt[0], A, C, B, jetzt[1]});
        };
        Anim.Abspielen(a, animiert);
        break;
    }
    case 4:
        if (animiert)
            GrosseDreiecke(FarbeHintergrund, FarbeHellrot, FarbeHintergrund, FarbeDunkel, true);
        Z.Polygon({L1, L3, L2}, hellrot, clSchwarz, 3);
        Z.Polygon({R3, R2, R1}, hellrot, clSchwarz, 3);
        break;
    case 5:
        DreieckSchieben({L1, L2, L3}, hellrot, QPoint(H2, -(H2 + c)), {L1, L2, L3}, hintergrund, {{L1, L2}, {D, Ds}}, animiert);
        Z.Polygon({G, A, D}, hellrot, clSchwarz, 3);
        break;
    case 6:
        DreieckSchieben({R1, R2, R3}, hellrot, QPoint(-H2, -(H2 + c)), {R1, R2, R3}, hintergrund, {{R1, R2}, {E, Es}}, animiert);
        Z.Polygon({K, B, E}, hellrot, clSchwarz, 3);
        break;
    case 7:
        Z.SchreibeBei(A, C, QStringLiteral("b"), hintergrund, Lage::ObenLinks);
        Z.SchreibeBei(C, B, QStringLiteral("a"), hintergrund, Lage::ObenRechts);
        Anim.Einblenden({stueck({A, D, F, B2}, FarbeHellblau, FarbeGruen), stueck({A, D, B1}, FarbeHellrot, FarbeGruen)},
                        animiert, fade);
        Z.Polygon({G, D, B1}, hellrot, clSchwarz, 3);
        Z.ZeichneViereck(D, F, B2, B1, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        break;
    case 8:
        // The part of the square on a right of BE lies in the light-red large triangle: it fades from there.
        Anim.Einblenden({stueck({E, A1, A2, T}, FarbeHellrot, FarbeBlau), stueck({F, E, T}, FarbeHellblau, FarbeBlau),
                         stueck({B, A2, T}, FarbeHellrot, FarbeHellblau)},
                        animiert, fade);
        Z.Polygon({C, A2, F, B2}, hellblau, clSchwarz, 3);
        Z.ZeichneViereck(F, E, A1, A2, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 9:
        // B1 and A1 lie on the legs of the large triangle only to the nearest pixel: a broad line
        // takes the rest of the leg's old edge, and the square's sides are drawn again over it.
        Z.Linie(G, B1, hintergrund, 5);
        DreieckSchieben({G, D, B1}, hellrot, QPoint(-H2, H2 + c), {L1, L2, L3}, hintergrund,
                        {{D, B1}, {D, Ds}, {B1, B2}}, animiert);
        break;
    case 10:
        Z.Linie(K, A1, hintergrund, 5);
        DreieckSchieben({K, E, A1}, hellrot, QPoint(H2, H2 + c), {R1, R2, R3}, hintergrund,
                        {{E, A1}, {E, Es}, {A1, A2}}, animiert);
        break;
    case 11: {
        TEinblendStueck diagonale{[this](TColor f) { Z.Linie(C, F, f, 3); }, FarbeHellblau, FarbeDunkel};
        Anim.Einblenden({stueck({C, A2, F, B2}, FarbeHellblau, FarbeHellrot), diagonale}, animiert, fade);
        Z.Linie(C, F, clSchwarz, 3);
        break;
    }
    case 12: {
        const TColor gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
        // The halves slide along the legs of the large triangle; a broad line along each leg takes
        // the rim it leaves, so that a slide and its end picture leave the same edge.
        // The corner F of each half runs along a leg of the triangle DEF, through D or E and on
        // past it, at whole pixels: the erased round end of the outline at the corner is a block
        // of whole pixels, broader than the leg's sloping edge on a finer canvas, and on its way
        // takes a rim off the triangle's fill, its right-angle mark and the edge DE. The triangle
        // is drawn again under the squares, as it lies there; the ends of the mark's arc reach a
        // little into both squares, so the square that the slide does not repaint comes over it too.
        auto quadratB = [&] { Z.ZeichneViereck(D, F, B2, B1, 3, gruen, clSchwarz, QStringLiteral("b²")); };
        auto quadratA = [&] { Z.ZeichneViereck(F, E, A1, A2, 3, blau, clSchwarz, QStringLiteral("a²")); };
        Z.Linie(C, B1, hintergrund, 5);
        DreieckSchieben({C, F, B2}, hellrot, B1 - C, {D, F, B2, B1}, gruen, {{F, C}, {D, Ds}}, animiert, [&] {
            Dreieck(D, E, F, false, clSchwarz);
            quadratA();
        });
        quadratB();
        DreieckSchieben({B1, F + B1 - C, B2 + B1 - C}, hellrot, L3 - B1, {L2, L3, L4}, hintergrund, {{D, B1}}, animiert);
        Z.Linie(C, A1, hintergrund, 5);
        DreieckSchieben({C, F, A2}, hellrot, A1 - C, {E, F, A2, A1}, blau, {{F, B2}, {E, Es}}, animiert, [&] {
            Dreieck(D, E, F, false, clSchwarz);
            quadratB();
        });
        quadratA();
        DreieckSchieben({A1, F + A1 - C, A2 + A1 - C}, hellrot, R3 - A1, {R2, R3, R4}, hintergrund, {{E, A1}}, animiert);
        // The two halves of each lower triangle become one triangle again.
        Z.Linie(L1, L4, hintergrund, 3);
        Z.Linie(L4, L3, hintergrund, 3);
        Z.Linie(R1, R4, hintergrund, 3);
        Z.Linie(R4, R3, hintergrund, 3);
        Z.Linie(L1, L3, clSchwarz, 3);
        Z.Linie(R1, R3, clSchwarz, 3);
        break;
    }
    case 13:
        GrosseDreiecke(FarbeHellrot, FarbeHintergrund, FarbeDunkel, FarbeHintergrund, animiert);
        break;
    default:
        break;
    }
}
