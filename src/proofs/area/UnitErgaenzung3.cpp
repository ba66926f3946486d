/*
 * Shows the proof step by step. The leg squares move by (-c, -h) and the square on c by (c, h),
 * and four pairs of triangle copies added around them complete two large squares. Paar is the
 * single table of those pairs, keyed by steps 3 to 6; Dreieckspaar, PaarBlinken, GanzesBild and
 * step 9 all draw from it. Steps 7 and 8 slide a purple outline from the lower large square onto
 * the upper and back, steps 10 to 13 remove the pairs, and step 14 moves the squares back.
 * FormCreate sets X0 and Y0 before PunkteFestlegen derives every named point from them.
 */
#include "proofs/area/UnitErgaenzung3.h"

#include "platform/Canvas.h"
#include "player/Flaechen.h"
#include "player/DreiQuadrate.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold of at most two characters with the usual gaps; triangle labels
// placed by the vertices; the squares' labels bold in SchriftGross (set in FormCreate); a black
// right-angle mark with pen 3 and radius 24.
TZeichenSatz zeichenSatz()
{
    // Starts from SatzGrund and overrides only the settings below; the square font is set later in
    // FormCreate.
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeKurz;
    s.Beschriftung = TDreieckBeschriftung::NachEcken;
    s.DreieckStift = StiftDick;
    s.ViereckFett = true;
    s.WinkelStift = StiftDick;
    s.WinkelRadius = 24;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Aktivierung = TAktivierung::NurTexte; // step 0 at creation; a window shown again resumes
    o.ZeichneLoeschtAbbruch = true;
    o.Rahmen.Sprache = false;
    o.Rahmen.Hochschieben = false;
    return o;
}

// The pair blinks with fixed waits of 100 ms.
constexpr int BlinkWarten = 100;

} // namespace

TFormErgaenzung3::TFormErgaenzung3() : TBeweisFenster(14, optionen(), zeichenSatz()) {}

// Worked example: w = 1200 and h = 800 give 13·1200/627 = 24 and 13·784/578 = 17 by integer
// division, so the unit is 17. qMax gives 1 once the surface is smaller than the figure.
int TFormErgaenzung3::EinheitFuer(int w, int h)
{
    // The picture is 3 c + 2 h wide and 2 c + 4 h high: in units of e, (2 * 60 + 3 * 169) / 13 =
    // 627 / 13 and (4 * 60 + 2 * 169) / 13 = 578 / 13, with 16 pixels of margin in the height.
    return qMax(1, Minimum(13 * w / 627, 13 * (h - 16) / 578));
}

void TFormErgaenzung3::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("11.08.2017"));
    PanelSchrittNr->SetzeFarbe(FarbeAus(FarbePanel));
    Z.Satz.ViereckSchrift = SchriftGross;
    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    const int c = SeiteC, h = HoeheH;
    // The figure spans from X0 - c - h to X0 + 2 c + h, where Qr lies. So X0 sits c + h right of
    // the left edge of the centred width 3 c + 2 h.
    X0 = (W - (3 * c + 2 * h)) / 2 + h + c;
    // Likewise the figure spans from Eo at Y0 - c - 2 h to Qu at Y0 + c + 2 h; the 16 pixels at
    // the bottom are left out of the centring.
    Y0 = (H - 16 - (2 * c + 4 * h)) / 2 + 2 * h + c;
    PunkteFestlegen();

    // The formula panel between B and the control column, shown with the last step.
    PanelSatzAnpassen(80, false, [this](int breite) { return breite > SpalteLinks - B.x() - 80; });
    // Centred between B and the control column and 64 pixels below the middle. It needs B, so it
    // must come after PunkteFestlegen.
    TafelSetzen(PanelSatz, (SpalteLinks + B.x() - PanelSatz->width()) / 2 - BildRand, H / 2 + 64 - BildRand);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == SchrittZahl; }, true);
}

QString TFormErgaenzung3::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (3)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Adding Figures (3)");
}

void TFormErgaenzung3::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, x0 = X0, y0 = Y0;
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(x0, y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    // These are the same offsets Auseinander moves the squares by, so the o and u points are where
    // the pieces come to rest.
    const TDreiQuadrate o = f.Verschoben(QPoint(-c, -h)), u = f.Verschoben(QPoint(c, h));
    Ao = o.A;
    Bo = o.B;
    Co = o.C;
    B1o = o.B1;
    B2o = o.B2;
    A1o = o.A1;
    A2o = o.A2;
    // Fo, A1o, Eo and B1o are the corners of the upper large square, and Qu, Qr, Cu and Ql those
    // of the lower one, as Umriss outlines them. The lower square is the upper one moved by (2 c,
    // 2 h + c); for example, Qu - Fo = (2 c, c + 2 h).
    Eo = QPoint(x0 - c + q, y0 - c - 2 * h);
    Fo = QPoint(x0 - c + p, y0);
    Au = u.A;
    Bu = u.B;
    C1u = u.C1;
    C2u = u.C2;
    Cu = QPoint(x0 + c + q, y0);
    Ql = QPoint(x0 + c - h, y0 + h + p);
    Qr = QPoint(x0 + 2 * c + h, y0 + h + q);
    Qu = QPoint(x0 + c + p, y0 + c + 2 * h);
}

// Each of steps 3 to 6 names one triangle above and its partner below; any other step gives an
// empty list. Adding and removing a pair read the same entry, so both draw exactly the same
// corners.
std::vector<QPoint> TFormErgaenzung3::Paar(int schritt, bool oben) const
{
    switch (schritt) {
    case 3: return oben ? std::vector<QPoint>{Co, B2o, Eo} : std::vector<QPoint>{C2u, Ql, Au};
    case 4: return oben ? std::vector<QPoint>{Co, A2o, Eo} : std::vector<QPoint>{C1u, Qr, Bu};
    case 5: return oben ? std::vector<QPoint>{Ao, Bo, Co} : std::vector<QPoint>{Au, Cu, Bu};
    case 6: return oben ? std::vector<QPoint>{Ao, Bo, Fo} : std::vector<QPoint>{C2u, Qu, C1u};
    default: return {};
    }
}

// This is also the Danach callback of Auseinander, so the triangle ends up drawn over the squares
// that moved.
void TFormErgaenzung3::Dreieck()
{
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                     QStringLiteral("b"), QStringLiteral("a"));
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormErgaenzung3::Dreieckspaar(int schritt, TColor fuell, TColor stift)
{
    // Drawing both with the background colour as fill and pen paints the pair over.
    Z.Polygon(Paar(schritt, true), fuell, stift, 3);
    Z.Polygon(Paar(schritt, false), fuell, stift, 3);
}

void TFormErgaenzung3::Beschriften(QPoint P, QPoint Q, const char *text, TLage lage, bool sichtbar)
{
    SchreibeBei(Z, P, Q, QString::fromUtf8(text), FarbeBeschriftung, lage, sichtbar);
}

// The same nine labels with sichtbar false are passed before the squares move apart, with
// identical positions.
void TFormErgaenzung3::SeitenVonSchritt1(bool sichtbar)
{
    Beschriften(C2, C1, "c", Lage::Unten, sichtbar);
    Beschriften(B, C1, "c", Lage::Rechts, sichtbar);
    Beschriften(A, C2, "c", Lage::Links, sichtbar);
    Beschriften(A, B1, "b", Lage::UntenLinks, sichtbar);
    Beschriften(B2, B1, "b", Lage::ObenLinks, sichtbar);
    Beschriften(C, B2, "b", Lage::ObenRechts, sichtbar);
    Beschriften(B, A1, "a", Lage::UntenRechts, sichtbar);
    Beschriften(A2, A1, "a", Lage::ObenRechts, sichtbar);
    Beschriften(C, A2, "a", Lage::ObenLinks, sichtbar);
}

// As in step 1, but at the shifted corners and with a fourth side, Au Bu, labelled on the square
// on c.
void TFormErgaenzung3::SeitenVonSchritt2(bool sichtbar)
{
    Beschriften(C2u, C1u, "c", Lage::Unten, sichtbar);
    Beschriften(Bu, C1u, "c", Lage::Rechts, sichtbar);
    Beschriften(Au, Bu, "c", Lage::Oben, sichtbar);
    Beschriften(Au, C2u, "c", Lage::Links, sichtbar);
    Beschriften(Ao, B1o, "b", Lage::UntenLinks, sichtbar);
    Beschriften(B2o, B1o, "b", Lage::ObenLinks, sichtbar);
    Beschriften(Co, B2o, "b", Lage::ObenRechts, sichtbar);
    Beschriften(Bo, A1o, "a", Lage::UntenRechts, sichtbar);
    Beschriften(A2o, A1o, "a", Lage::ObenRechts, sichtbar);
    Beschriften(Co, A2o, "a", Lage::ObenLinks, sichtbar);
}

void TFormErgaenzung3::QuadrateVerschoben()
{
    Z.ZeichneViereck(Au, Bu, C1u, C2u, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
    Z.ZeichneViereck(Ao, B1o, B2o, Co, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
    Z.ZeichneViereck(Bo, A1o, A2o, Co, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
}

// The squares on b and a move by (-c, -h) and the square on c by (c, h), or back; the
// triangle stays in the middle, drawn over them.
void TFormErgaenzung3::Auseinander(bool zurueck, bool animiert)
{
    // Worked length: c = 130 and h = 46 give a path of about 137.9 pixels, from which
    // SchritteStrecke takes the number of sub-steps.
    const QPoint weg(SeiteC, HoeheH);
    const QPoint v = zurueck ? -weg : QPoint();      // where the squares on b and a start
    const QPoint u = zurueck ? weg : QPoint();       // where the square on c starts
    std::vector<TStueck> st = {
        {{A + v, B1 + v, B2 + v, C + v}, FarbeAus(FarbeGruen)},
        {{B + v, A1 + v, A2 + v, C + v}, FarbeAus(FarbeBlau)},
        {{A + u, B + u, C1 + u, C2 + u}, FarbeAus(FarbeRot)},
    };
    // Moving apart, the leg squares go by -weg and the square on c by +weg. Moving back, both
    // signs flip, so each piece ends at its place of step 1.
    const QPoint ab = zurueck ? weg : -weg;
    const int n = TAnimator::SchritteStrecke(std::sqrt(double(SeiteC) * SeiteC + double(HoeheH) * HoeheH), Tempo());
    TBewegungsOptionen o;
    o.Warten = Warten120;
    o.Danach = [this] { Dreieck(); };
    AnimZusammensetzen(*this, st, {ab, ab, -ab}, n, animiert, o);
}

// A pair of triangles added (drawn light red, then blinking) or removed (painted over, then
// blinking), 5 - tempo times, only when the step is animated.
void TFormErgaenzung3::PaarBlinken(int schritt, bool hinzu, bool animiert)
{
    const TColor hellrot = FarbeAus(FarbeHellrot), hintergrund = FarbeAus(FarbeHintergrund);
    auto rot = [&] { Dreieckspaar(schritt, hellrot, clSchwarz); };
    auto weg = [&] { Dreieckspaar(schritt, hintergrund, hintergrund); };
    // The final state is drawn first, so the picture is already right when no blinking is played.
    if (hinzu)
        rot();
    else
        weg();
    // Tempo 2 gives three blinks over six sub-steps. At tempo 5 or more, zyklen is at most 0 and
    // Abspielen is called with animiert false.
    const int zyklen = 5 - Tempo();
    TAnimation a;
    a.Schritte = 2 * qMax(1, zyklen);
    a.Takt = 2;
    a.WartenZuerst = true;
    a.AbbruchTesten = false;
    a.OhneAnimationZeichnen = false;
    a.Verlauf = Linear;
    a.Warten = TWartezeit([](int, int) { return BlinkWarten; });
    a.Zeichnen = [&](const TTeilschritt &t) {
        // Odd sub-steps show the opposite of the final state and even ones show the final state.
        const bool ersteHaelfte = t.I % 2 == 1;
        if (ersteHaelfte == hinzu)
            weg();
        else
            rot();
    };
    Anim.Abspielen(a, animiert && zyklen > 0);
    // Leaves the pen at width 3 in black for the direct line drawing of later steps.
    Z.C.Pen.Breite = 3;
    Z.C.Pen.Farbe = clSchwarz;
}

// The picture of steps 6 to 8 beneath the moving outline.
void TFormErgaenzung3::GanzesBild()
{
    // Drawn in this order so the squares and labels lie over the light red pairs where their edges
    // meet.
    Dreieck();
    for (int s = 3; s <= 6; ++s)
        Dreieckspaar(s, FarbeAus(FarbeHellrot), clSchwarz);
    Z.ZeichneViereck(C2u, C1u, Bu, Au, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
    Z.ZeichneViereck(Bo, A1o, A2o, Co, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
    Z.ZeichneViereck(Ao, B1o, B2o, Co, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
    Beschriften(Bo, A1o, "a", Lage::UntenRechts);
    Beschriften(A2o, A1o, "a", Lage::ObenRechts);
    Beschriften(A2o, Eo, "b", Lage::ObenRechts);
    Beschriften(Bo, Fo, "b", Lage::UntenRechts);
}

// The purple outline of one large square slides onto the other.
void TFormErgaenzung3::Umriss(bool vonUnten, bool animiert)
{
    const std::vector<QPoint> unten{Qu, Qr, Cu, Ql}, oben{Fo, A1o, Eo, B1o};
    // Worked: c = 130 and h = 46 give weg = (260, 222), about 341.9 pixels of travel.
    const QPoint weg(2 * SeiteC, 2 * HoeheH + SeiteC);
    const QPoint v = vonUnten ? -weg : weg;
    TStueck umriss;
    umriss.P = vonUnten ? unten : oben;
    umriss.Breite = 7;
    umriss.Zeichnen = [this](const TStueck &s, bool loeschen) {
        TCanvas &c = Z.C;
        c.Pen.Stil = TStiftStil::Solid;
        // Erasing uses the same width-7 pen in the background colour, which also covers the black
        // edges it crosses. GanzesBild, given as Fest, is the picture beneath.
        c.Pen.Farbe = loeschen ? FarbeAus(FarbeHintergrund) : clPurpur;
        c.Pen.Breite = 7;
        c.Brush.Stil = TPinselStil::Leer;
        c.Polygon(s.P);
        c.Pen.Breite = 3;
        c.Pen.Farbe = clSchwarz;
        c.Brush.Stil = TPinselStil::Solid;
    };
    std::vector<TStueck> st{umriss};
    const int n = TAnimator::SchritteStrecke(std::sqrt(double(v.x()) * v.x() + double(v.y()) * v.y()), Tempo());
    TBewegungsOptionen o;
    o.Warten = Warten40;
    o.Fest = [this] { GanzesBild(); };
    AnimZusammensetzen(*this, st, {v}, n, animiert, o);
}

void TFormErgaenzung3::SchrittZeichnen(int n, bool animiert)
{
    PanelSatz->hide();
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    switch (n) {
    case 0:
        // Clears the whole surface, pen and fill both in the background colour.
        Z.C.Pen.Breite = 3;
        Z.C.Pen.Farbe = hintergrund;
        Z.C.Brush.Farbe = hintergrund;
        Z.C.Brush.Stil = TPinselStil::Solid;
        Z.C.Rectangle(0, 0, Z.C.Breite(), Z.C.Hoehe());
        Dreieck();
        break;
    case 1:
        Z.ZeichneViereck(A, B, C1, C2, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        SeitenVonSchritt1(true);
        break;
    case 2:
        // Labels at the old places are taken back before the squares leave them.
        SeitenVonSchritt1(false);
        Auseinander(false, animiert);
        QuadrateVerschoben();
        SeitenVonSchritt2(true);
        break;
    case 3:
        PaarBlinken(3, true, animiert);
        break;
    case 4:
        PaarBlinken(4, true, animiert);
        Beschriften(A2o, Eo, "b", Lage::ObenRechts);
        Beschriften(Bu, Qr, "b", Lage::ObenRechts);
        Beschriften(C1u, Qr, "a", Lage::UntenRechts);
        break;
    case 5:
        PaarBlinken(5, true, animiert);
        Beschriften(Bu, Cu, "a", Lage::ObenRechts);
        break;
    case 6:
        PaarBlinken(6, true, animiert);
        Beschriften(Bo, Fo, "b", Lage::UntenRechts);
        Beschriften(Qu, C1u, "b", Lage::UntenRechts);
        break;
    case 7:
        Umriss(true, animiert);
        break;
    case 8:
        Umriss(false, animiert);
        break;
    case 9: {
        Z.C.Pen.Stil = TStiftStil::Solid;
        Z.C.Pen.Farbe = hintergrund;
        Z.C.Pen.Breite = 7;
        Z.C.Brush.Stil = TPinselStil::Leer;
        // Step 8 leaves the outline on the lower square. It is painted over at the same width 7,
        // then the lower triangles whose edges it covered are drawn again.
        Z.C.Polygon({Qu, Qr, Cu, Ql});
        Z.C.Brush.Stil = TPinselStil::Solid;
        for (int s = 3; s <= 6; ++s)
            Z.Polygon(Paar(s, false), FarbeAus(FarbeHellrot), clSchwarz, 3);
        break;
    }
    case 10:
        PaarBlinken(6, false, animiert);
        // Painting a pair over also covers the edges it shares with what stays, so those edges are
        // drawn back in black.
        Z.Linie(Ao, Bo, clSchwarz, 3);
        Z.Linie(C2u, C1u, clSchwarz, 3);
        Beschriften(Bo, Fo, "b", Lage::UntenRechts, false);
        Beschriften(Qu, C1u, "b", Lage::UntenRechts, false);
        break;
    case 11:
        PaarBlinken(4, false, animiert);
        Z.Linie(A2o, Co, clSchwarz, 3);
        // Continues from Co, where the previous line ended, to Eo.
        Z.LineToP(Eo);
        Z.Linie(Bu, C1u, clSchwarz, 3);
        Beschriften(A2o, Eo, "b", Lage::ObenRechts, false);
        Beschriften(Bu, Qr, "b", Lage::ObenRechts, false);
        Beschriften(C1u, Qr, "a", Lage::UntenRechts, false);
        break;
    case 12:
        PaarBlinken(3, false, animiert);
        Z.Linie(Co, B2o, clSchwarz, 3);
        Z.Linie(C2u, Au, clSchwarz, 3);
        break;
    case 13:
        // Pair 5 holds the copies of the triangle itself, so the squares on b and a are drawn
        // whole again afterwards.
        PaarBlinken(5, false, animiert);
        Z.Linie(Ao, Co, clSchwarz, 3);
        Z.LineToP(Bo);
        Z.Linie(Bu, Au, clSchwarz, 3);
        Beschriften(Bu, Cu, "a", Lage::ObenRechts, false);
        Z.ZeichneViereck(Ao, B1o, B2o, Co, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(Bo, A1o, A2o, Co, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 14:
        SeitenVonSchritt2(false);
        // Back to the places of step 1, where the three squares are drawn again.
        Auseinander(true, animiert);
        Z.ZeichneViereck(A, B, C1, C2, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    default:
        break;
    }
}
