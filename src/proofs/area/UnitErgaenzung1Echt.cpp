/*
 * Shows the proof step by step for the 8-15-17 triangle. SchrittZeichnen draws step n over what
 * earlier steps left; only steps 0 and 9 clear the surface first. FormCreate sets the scale, the
 * shift D, the overhangs U and V and the origin (X0, Y0), and only then calls PunkteFestlegen,
 * which derives every named point from them. Steps 2 and 10 move the squares apart by D and back,
 * steps 3 to 7 fade in pairs of triangle copies, and step 8 blinks the outlines of the two large
 * triangles.
 */
#include "proofs/area/UnitErgaenzung1Echt.h"

#include "player/ZeichenSaetze.h"
#include "player/DreiQuadrate.h"

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzErgaenzung1;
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

int TFormErgaenzung1Echt::EinheitFuer(int w, int h)
{
    // Bounded by the height (3 h + 2 c + 32) and by the width (u + c + v, about 57.94 e).
    const long double hoehe = (h - 32) / (3.0L * 8 * 15 / 17 + 2.0L * 17);
    const long double breite = (w - 16) / (17.0L * 15 / 8 + 17.0L + 17.0L * 8 / 15);
    // Worked example: w = 1000 and h = 800 give 984 / 57.94 ≈ 16.98 for the width and 768 / (21.18
    // + 34) ≈ 13.92 for the height, so the unit is 13. qMax returns 1 on surfaces so small that
    // the quotients fall below 1 or turn negative.
    return qMax(1, Minimum(int(hoehe), int(breite)));
}

TFormErgaenzung1Echt::TFormErgaenzung1Echt() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

void TFormErgaenzung1Echt::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("11.08.2017"));
    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // The altitude plus 16 pixels. This gives the figure its total height of 3 h + 2 c + 32, which
    // EinheitFuer and Y0 both assume.
    D = HoeheH + 16;
    U = Runden(double(SeiteB) * SeiteC / SeiteA);
    V = Runden(double(SeiteA) * SeiteC / SeiteB);
    // X0 lies U past the left margin, so the span from X0 - U to X0 + c + V is centred in the
    // width.
    X0 = U + (W - (U + SeiteC + V)) / 2;
    // S lies 2 h + c + 16 above Y0 and Lu lies c + h + 16 below it, so this centres the 3 h + 2 c
    // + 32 pixels of height.
    Y0 = (H - 3 * HoeheH - 2 * SeiteC - 32) / 2 + 2 * HoeheH + SeiteC + 16;
    // Must come after the assignments above, because every point is derived from X0, Y0, D, U and
    // V.
    PunkteFestlegen();

    PanelSatzAnpassen((SpalteLinks - 16) / 3);
    TafelSetzen(PanelSatz, 16 - BildRand, Image1->height() / 2 - BildRand);
    // The formula panel appears only with the last step, 10; SchrittZeichnen hides it at the start
    // of every step.
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 10; });
}

QString TFormErgaenzung1Echt::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (1)")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Adding Figures (1)");
}

void TFormErgaenzung1Echt::PunkteFestlegen()
{
    const int c = SeiteC, p = AbschnittP, q = AbschnittQ, h = HoeheH, d = D;
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    // The triangle with the squares on a and b moves up by d, the square on c with it down by d.
    const TDreiQuadrate o = f.Verschoben(QPoint(0, -d)), u = f.Verschoben(QPoint(0, d));
    Ao = o.A;
    Bo = o.B;
    Co = o.C;
    A1o = o.A1;
    A2o = o.A2;
    B1o = o.B1;
    B2o = o.B2;
    Au = u.A;
    Bu = u.B;
    Cu = u.C;
    C1u = u.C1;
    C2u = u.C2;
    // S lies q right of X0 and h + c above the moved-up line y = Y0 - d. Step 8 outlines it
    // together with Lo and Ro.
    S = QPoint(X0 + q, Y0 - h - d - c);
    // Lo and Ro lie on y = Y0 - d, and Lu and Ru on y = Y0 + c + d. In each pair the left point is
    // U left of X0 and the right point V right of X0 + c.
    Lo = QPoint(X0 - U, Y0 - d);
    Ro = QPoint(X0 + c + V, Y0 - d);
    Lu = QPoint(X0 - U, Y0 + c + d);
    Ru = QPoint(X0 + c + V, Y0 + c + d);
    // Ql and Qr lie h outside x = X0 and x = X0 + c, and p and q below y = Y0 + d. Steps 3 to 6
    // use them as corners of the lower triangles.
    Ql = QPoint(X0 - h, Y0 + d + p);
    Qr = QPoint(X0 + c + h, Y0 + d + q);
}

void TFormErgaenzung1Echt::Dreieck()
{
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                     QStringLiteral("b"), QStringLiteral("a"));
}

void TFormErgaenzung1Echt::Quadrate(bool verschoben, bool beschriftet)
{
    auto text = [&](const char *t) { return beschriftet ? QString::fromUtf8(t) : QString(); };
    if (verschoben) {
        Z.ZeichneViereck(Au, Bu, C1u, C2u, 3, FarbeAus(FarbeRot), clSchwarz, text("c²"));
        Z.ZeichneViereck(Ao, B1o, B2o, Co, 3, FarbeAus(FarbeGruen), clSchwarz, text("b²"));
        Z.ZeichneViereck(Bo, A1o, A2o, Co, 3, FarbeAus(FarbeBlau), clSchwarz, text("a²"));
    } else {
        Z.ZeichneViereck(A, B, C1, C2, 3, FarbeAus(FarbeRot), clSchwarz, text("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 3, FarbeAus(FarbeGruen), clSchwarz, text("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, FarbeAus(FarbeBlau), clSchwarz, text("a²"));
    }
}

// The leg squares move up and the square on the hypotenuse down (richtung 1), or back (-1).
void TFormErgaenzung1Echt::Schieben(int richtung, bool animiert)
{
    // Moving back starts from the shifted places, so start is D there and 0 when moving apart.
    const int start = richtung > 0 ? 0 : D;
    std::vector<TStueck> st = {
        {{B + QPoint(0, -start), A1 + QPoint(0, -start), A2 + QPoint(0, -start), C + QPoint(0, -start)}, FarbeAus(FarbeBlau)},
        {{A + QPoint(0, -start), B1 + QPoint(0, -start), B2 + QPoint(0, -start), C + QPoint(0, -start)}, FarbeAus(FarbeGruen)},
        {{A + QPoint(0, start), B + QPoint(0, start), C1 + QPoint(0, start), C2 + QPoint(0, start)}, FarbeAus(FarbeRot)},
    };
    // Each sub-step sets the corners from these starting copies plus the current offset, so
    // rounding does not add up across sub-steps.
    const std::vector<std::vector<QPoint>> anfang = {st[0].P, st[1].P, st[2].P};
    const int n = TAnimator::SchritteStrecke(D, Tempo());
    TBewegungsOptionen o;
    o.Fest = [this] { Dreieck(); };
    Anim.Bewegen(st, n, animiert, o, Warten120, [&](std::vector<TStueck> &s, double anteil) {
        // Clamped so the offset never passes D. Example: with D = 100, anteil 0.5 and richtung 1,
        // the leg squares sit 50 pixels up and the square on c 50 pixels down.
        int c = Runden(anteil * D);
        if (c > D)
            c = D;
        const int weg = richtung * c;
        for (int j = 0; j < 3; ++j) {
            const QPoint versatz(0, j < 2 ? -weg : weg);
            for (size_t k = 0; k < s[j].P.size(); ++k)
                s[j].P[k] = anfang[j][k] + versatz;
        }
    });
}

void TFormErgaenzung1Echt::HalbEinblenden(const std::vector<QPoint> &d1, const std::vector<QPoint> &d2, bool animiert)
{
    // Both triangles at once, 16 levels halfway to light blue, whatever the tempo.
    auto stueck = [this](std::vector<QPoint> p) {
        // p is copied into the inner lambda, so the drawing keeps its own corners after d1 and d2
        // are gone.
        return TEinblendStueck{[this, p](TColor f) { Z.Polygon(p, f, clGrau, 3); }, FarbeHintergrund, FarbeHellblau};
    };
    TEinblendOptionen o;
    o.Reihe = ReiheEinzeln;
    o.KEnde = 16;
    o.Warten = Warten40;
    Anim.Einblenden({stueck(d1), stueck(d2)}, animiert, o);
}

void TFormErgaenzung1Echt::SchrittZeichnen(int n, bool animiert)
{
    PanelSatz->hide();
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck();
        break;
    case 1:
        Quadrate(false, true);
        break;
    case 2:
        Schieben(1, animiert);
        Quadrate(true, true);
        break;
    case 3:
        HalbEinblenden({Co, S, B2o}, {C2u, Au, Ql}, animiert);
        break;
    case 4:
        HalbEinblenden({Lo, Ao, B1o}, {Lu, C2u, Ql}, animiert);
        break;
    case 5:
        HalbEinblenden({Co, S, A2o}, {C1u, Bu, Qr}, animiert);
        break;
    case 6:
        HalbEinblenden({Ro, Bo, A1o}, {Ru, C1u, Qr}, animiert);
        break;
    case 7:
        HalbEinblenden({Ao, Bo, Co}, {Au, Bu, Cu}, animiert);
        break;
    case 8: {
        // Both large outlines are drawn in one callable, so Blinken can repeat them in the colour
        // it passes.
        auto umrisse = [this](TColor f) {
            Z.ZeichneUmriss(Lo, Ro, S, f);
            Z.ZeichneUmriss(Lu, Ru, Cu, f);
        };
        umrisse(clPurpur);
        if (animiert)
            Anim.Blinken(umrisse, true);
        // Leaves the pen at width 1 in black after the blinking.
        Z.C.Pen.Breite = 1;
        Z.C.Pen.Farbe = clSchwarz;
        break;
    }
    case 9:
        // Rebuilds the picture of step 2 on a cleared surface, without the faded triangles, so
        // step 10 moves the squares back from there.
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck();
        Quadrate(true, true);
        break;
    case 10:
        // raise keeps the panel above the drawing while the squares move back.
        PanelSatz->show();
        PanelSatz->raise();
        Schieben(-1, animiert);
        Quadrate(false, true);
        break;
    default:
        break;
    }
}
