/*
 * Plays the ten-step proof on an obtuse triangle ABC. Two inner triangles with the angle γ at D
 * and E on AB are drawn, moved down and apart, then closed into right triangles as γ shrinks to
 * 90°, and moved back onto ABC; the last steps show the formula panel and a history panel.
 * Anfangszustand fixes the scale, the apex height and γ, and PunkteFestlegen derives every point
 * from them. TextY places the text lines, partly relative to A. Schliessen changes C, C1, C2, D1
 * and E2 in place, so Zusammenfuegen and later steps draw the closed figure, and step 9 calls
 * FigurZuruecksetzen before redrawing the start figure.
 */
#include "proofs/similarity/UnitRavoze2.h"

#include "player/ZeichenSaetze.h"
#include "player/DreiQuadrate.h"

#include <cmath>

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzRavoze2;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Zurueck = TZurueckArt::AnfangszustandVorTest;
    return o;
}

// The angle letter used by the γ arcs and by the texts of steps 0, 1 and 7.
const QString Gamma = WinkelZeichen::Gamma;

} // namespace

TFormRavoze2::TFormRavoze2() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

void TFormRavoze2::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("08.09.2017"));
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 3;
    WinkelStil.LoeschKasten = true;
    // The right-angle dot is drawn at normal size, and every other angle letter large.
    WinkelStil.Groesse = [](const QString &b, int) { return b == WinkelZeichen::Punkt ? SchriftNormal : SchriftGross; };
    PunktStil = TPunktStil::MitLuecke2();

    // Anfangszustand must come first, because PunkteFestlegen uses the scale, HoeheT, WinkelGamma
    // and the offsets it sets.
    Anfangszustand();
    PunkteFestlegen();

    // The formula panel is sized at step 8.
    PanelBeiSchritt(PanelSatz, [this](int s) { return (s == 8 || s == 9) && GezeichneterSchritt >= 8; });

    PanelRavoze = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_ravoze.jpg"), QStringLiteral("Ravoze ibn Rurev"));
    // The history panel is at most 785 pixels wide and stays 32 pixels inside the left column.
    const int breite = Minimum(785, SpalteLinks - 32);
    PanelRavoze->Aufteilen({.Rand = 12, .Luecke = 15, .Oben = 48, .Rahmen = {133, 165}, .FreiUnter = 90, .NameAbstand = 35,
                            .NameEinzugLinks = 0, .NameEinzugRechts = 0});
    TafelSetzen(PanelRavoze, QRect(16 - BildRand, 40 - BildRand, breite, Minimum(697, BildHoehe - 40 - 2)));
    // The history panel is shown only at step 10, and only once step 10 has really been drawn.
    PanelBeiSchritt(PanelRavoze, [this](int s) { return s == 10 && GezeichneterSchritt >= 10; });
}

QString TFormRavoze2::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Ravoze Ibn Rurev (2)"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Ravoze Ibn Rurev (2)"));
}

void TFormRavoze2::Anfangszustand()
{
    const int W = Image1->width(), H = Image1->height();
    // The width bound comes first: c takes 0.45 of the width. If VerhC were 17, W = 1000 would
    // give 450 / 17 = 26.
    Einheit = qMax(1, Abschneiden(0.45 * W / VerhC));
    // The scale is bounded by the height as well: the parts moved below AB stay on the canvas.
    auto unten = [&](int e) {
        // h = a·b/c is the altitude at unit e. The parts moved below AB need twice that, plus 100
        // pixels and one and a half lines.
        const int h = Runden(double(VerhA * e) * (VerhB * e) / (VerhC * e));
        return 2 * h + 100 + Zeilenhoehe15;
    };
    // The unit drops one at a time until the moved parts fit 8 pixels above the bottom, or until
    // it reaches 1.
    while (Einheit > 1 && unten(Einheit) > H - 8)
        --Einheit;
    Skalieren(Einheit);
    // The apex sits at three quarters of the right triangle's altitude. That puts C inside the
    // half circle on AB, so the angle at C is obtuse.
    HoeheT = Runden(0.75 * HoeheH);
    // γ is π less the two base angles, each found as atan(HoeheT / segment). For HoeheT = 90, Q =
    // 160 and P = 90: π - 0.512 - 0.785 ≈ 1.845 rad, about 105.7°.
    WinkelGamma = M_PI - std::atan(double(HoeheT) / AbschnittQ) - std::atan(double(HoeheT) / AbschnittP);
    VersatzX = 30;
    // The parts move down by the altitude plus 50 pixels, so they clear the base AB.
    VersatzY = HoeheH + 50;
    // This leaves the sideways offset plus 30 pixels at the right edge for the right part's shift.
    X0 = W - SeiteC - VersatzX - 30;
    Y0 = HoeheH + 50;
}

void TFormRavoze2::PunkteFestlegen()
{
    // The angle at D equals γ when DF = -T / tan γ. Since tan γ < 0 for an obtuse γ, the result is
    // positive: with T = 90 and γ ≈ 105.7°, tan ≈ -3.56, so DE ≈ 25.
    AbstandDE = Runden(-HoeheT / std::tan(WinkelGamma));
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), SeiteC, AbschnittQ, HoeheT);
    A = f.A;
    B = f.B;
    C = f.C;
    F = f.H;
    // D and E lie symmetric about the foot F, on AB.
    D = QPoint(F.x() - AbstandDE, Y0);
    E = QPoint(F.x() + AbstandDE, Y0);
    // A1, D1, C1 and B2, E2, C2 are where the two parts end after a full shift down and outward.
    const QPoint links(-VersatzX, VersatzY), rechts(VersatzX, VersatzY);
    A1 = A + links;
    D1 = D + links;
    C1 = C + links;
    B2 = B + rechts;
    E2 = E + rechts;
    C2 = C + rechts;
}

std::array<int, 10> TFormRavoze2::TextY() const
{
    const int Zh = Zeilenhoehe;
    std::array<int, 10> y{};
    y[0] = Zh;
    y[1] = y[0] + 2 * Zh;
    // On a wide canvas, the lines go on below step 1. Otherwise step 2 starts 32 pixels below A,
    // the same place step 9 uses once the canvas is cleared.
    y[2] = BildBreite > 1200 ? y[1] + 3 * Zh : A.y() + 32;
    for (int i = 3; i <= 6; ++i)
        y[i] = y[i - 1] + Zeilenhoehe125;
    y[7] = y[6] + Zeilenhoehe15;
    y[8] = y[7] + 2 * Zeilenhoehe15;
    y[9] = A.y() + 32;
    return y;
}

int TFormRavoze2::SchritteTrennung(int tempo) const
{
    // The number of sub-steps follows the length of the diagonal shift vector.
    return TAnimator::SchritteStrecke(std::sqrt(double(VersatzX) * VersatzX + double(VersatzY) * VersatzY), tempo);
}

int TFormRavoze2::SchritteSchliessen(int tempo) const
{
    // Both qMax calls keep a tempo of 0 from dividing by zero and keep at least one sub-step.
    return qMax(1, Runden(double(Halb()) / qMax(1, tempo)));
}

void TFormRavoze2::Bogen(QPoint P, QPoint S, QPoint R, bool sichtbar, TColor farbe, const QString &buchstabe)
{
    ZeichneWinkel(Leinwand(), P, S, R, sichtbar, farbe, buchstabe, WinkelRadius(buchstabe), WinkelStil);
}

void TFormRavoze2::Punkt(QPoint P, const QString &text, TLage lage, TColor farbe, bool sichtbar)
{
    SchreibePunkt(Leinwand(), P, text, lage, farbe, sichtbar, PunktStil);
}

void TFormRavoze2::Bei(QPoint P, QPoint Q, const QString &text, TColor farbe, TLage lage, bool sichtbar)
{
    SchreibeBei(Z, P, Q, text, farbe, lage, sichtbar);
}

void TFormRavoze2::DreieckABC()
{
    Z.ZeichneDreieck(A, B, C, 3, clRot, FarbeAus(FarbeDreieck), clRot, QStringLiteral("c"), QStringLiteral("b"),
                     QStringLiteral("a"));
}

void TFormRavoze2::Gepunktet(QPoint P, QPoint Q, TColor farbe)
{
    TCanvas &c = Leinwand();
    c.Pen.Stil = TStiftStil::Punkt;
    c.Pen.Breite = 1;
    c.Pen.Farbe = farbe;
    c.MoveTo(P);
    c.LineTo(Q);
    // The pen is set back to solid and width 3, which later drawing assumes.
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Breite = 3;
}

// The texts of the steps; zeile chooses the line of a step with several lines.
TGleichung TFormRavoze2::ZeileSchritt(int schritt, int zeile) const
{
    const auto y = TextY();
    const int Zh = Zeilenhoehe;
    const QString pfeil = QStringLiteral("Þ"), aequi = QStringLiteral("Û"), mal = QStringLiteral("×");
    switch (schritt) {
    case 0:
        // A zeile of 0 selects the first line; any other value selects the second.
        if (zeile == 0)
            return TGleichung(TextLinks, y[0])
                .Text(DeEn(QStringLiteral("Ravoze geht von einem "), QStringLiteral("Ravoze begins with a ")))
                .Fett()
                .Text(DeEn(QStringLiteral("nicht"), QStringLiteral("not")))
                .Fett(false)
                .Text(DeEn(QStringLiteral("-rechtwinkligen Dreieck"), QStringLiteral("-right-angled triangle")));
        return TGleichung(TextLinks, y[0] + Zh)
            .Text(DeEn(QStringLiteral("aus (hier: Winkel "), QStringLiteral("(here: angle ")))
            .Zeichen(Gamma)
            .Text(DeEn(QStringLiteral(" bei C > 90°)."), QStringLiteral(" at C > 90°).")));
    case 1:
        if (zeile == 0)
            return TGleichung(TextLinks, y[1])
                .Text(DeEn(QStringLiteral("Er zeichnet 2 Teildreiecke mit dem"), QStringLiteral("He draws 2 triangles with the")));
        return TGleichung(TextLinks, y[1] + Zh)
            .Text(DeEn(QStringLiteral("Winkel "), QStringLiteral("angle ")))
            .Zeichen(Gamma)
            .Text(DeEn(QStringLiteral(" bei D bzw. E"), QStringLiteral(" at D resp. E")));
    case 2:
        return TGleichung(TextLinks, y[2]).Fett().Text(
            DeEn(QStringLiteral("Die 3 Dreiecke sind zueinander ähnlich!"), QStringLiteral("The 3 triangles are similar!")));
    case 3:
        return TGleichung(TextLinks, y[3])
            .Fett()
            .Zeichen(pfeil)
            .Farbe(clBlau).Text(QStringLiteral("  x : b"))
            .Farbe(clSchwarz).Text(QStringLiteral("  =  "))
            .Farbe(clRot).Text(QStringLiteral("b : c"))
            .Farbe(clSchwarz).Text(DeEn(QStringLiteral("    und    "), QStringLiteral("    and    ")))
            .Farbe(clBlau).Text(QStringLiteral("y : a"))
            .Farbe(clSchwarz).Text(QStringLiteral("  =  "))
            .Farbe(clRot).Text(QStringLiteral(" a : c"));
    case 4:
        return TGleichung(TextLinks, y[4])
            .Fett()
            .Zeichen(aequi)
            .Text(QStringLiteral("  x "))
            .Zeichen(mal)
            .Text(DeEn(QStringLiteral(" c  =  b²      und    y "), QStringLiteral(" c  =  b²      and    y ")))
            .Zeichen(mal)
            .Text(QStringLiteral(" c  =  a²"));
    case 5:
        return TGleichung(TextLinks, y[5])
            .Fett()
            .Zeichen(pfeil)
            .Text(QStringLiteral("  x "))
            .Zeichen(mal)
            .Text(QStringLiteral(" c  +  y "))
            .Zeichen(mal)
            .Text(QStringLiteral(" c    =   b² + a²"));
    case 6:
        return TGleichung(TextLinks, y[6]).Fett().Zeichen(pfeil).Text(QStringLiteral(" (x + y) ")).Zeichen(mal).Text(
            QStringLiteral(" c  =  b² + a²"));
    case 7:
        return TGleichung(TextLinks, y[7])
            .Text(DeEn(QStringLiteral("Wenn "), QStringLiteral("If ")))
            .Zeichen(Gamma)
            .Text(QStringLiteral(" = 90°,"))
            .Merke(QStringLiteral("xe"));
    case 8:
        return TGleichung(TextLinks, y[8])
            .Fett()
            .Zeichen(pfeil)
            .Text(QStringLiteral("  (x + y) "))
            .Zeichen(mal)
            .Text(DeEn(QStringLiteral(" c   =   c²   und somit"), QStringLiteral(" c   =   c²   and therefore")));
    case 9:
        if (zeile == 0)
            return TGleichung(TextLinks, y[9]).Text(
                DeEn(QStringLiteral("Natürlich ist es einfacher, direkt von einem rechtwinkligen Dreieck auszugehen."),
                     QStringLiteral("Of course it is simpler to begin directly with a right-angled triangle.")));
        // A zeile of 1 selects the middle line; any other value selects the last.
        if (zeile == 1)
            return TGleichung(TextLinks, y[9] + Zh)
                .Text(DeEn(QStringLiteral("Immerhin beweist Ravoze mit der Gleichung (x + y)"),
                           QStringLiteral("Yet there is another aspect: With the equation (x + y)")))
                .Zeichen(mal)
                .Text(DeEn(QStringLiteral("c = a² + b² eine"), QStringLiteral("c = a² + b² Ravoze")));
        return TGleichung(TextLinks, y[9] + 2 * Zh)
            .Text(DeEn(QStringLiteral("Verallgemeinerung des Satzes von Pythagoras."),
                       QStringLiteral("proves a more general version of Pythagoras´ Theorem.")));
    default:
        // Any other step gives an empty equation.
        return TGleichung();
    }
}

// The part triangles move out of ABC: the left one by (-ox, +oy), the right one by (+ox, +oy).
void TFormRavoze2::Trennen(bool animiert)
{
    // Each piece holds its three corners and a routine that draws the piece, or erases it when
    // loeschen is true.
    std::vector<TStueck> teile(2);
    teile[0].P = {A, D, C};
    teile[1].P = {B, E, C};
    teile[0].Zeichnen = [this](const TStueck &s, bool loeschen) {
        const bool v = !loeschen;
        const QPoint a = s.P[0], d = s.P[1], c = s.P[2];
        Umriss(Leinwand(), a, d, c, v ? clBlau : FarbeAus(FarbeHintergrund), 3);
        Bogen(d, a, c, v, clBlau, WinkelZeichen::Alpha);
        Bogen(c, d, a, v, clBlau, Gamma);
        Punkt(a, QStringLiteral("A"), 0, clBlau, v);
        Punkt(d, QStringLiteral("D"), 3, clBlau, v);
        Punkt(c, QStringLiteral("C"), 2, clBlau, v);
    };
    teile[1].Zeichnen = [this](const TStueck &s, bool loeschen) {
        const bool v = !loeschen;
        const QPoint b = s.P[0], e = s.P[1], c = s.P[2];
        Umriss(Leinwand(), b, e, c, v ? clBlau : FarbeAus(FarbeHintergrund), 3);
        Bogen(c, b, e, v, clBlau, WinkelZeichen::Beta);
        Bogen(b, e, c, v, clBlau, Gamma);
        Punkt(b, QStringLiteral("B"), 1, clBlau, v);
        Punkt(e, QStringLiteral("E"), 3, clBlau, v);
        Punkt(c, QStringLiteral("C"), 2, clBlau, v);
    };
    // The start corners are kept so that each frame sets the offset from them instead of adding to
    // the last one.
    const std::vector<QPoint> l0 = teile[0].P, r0 = teile[1].P;
    TBewegungsOptionen o;
    o.Fest = [this] {
        DreieckABC();
        Bogen(B, A, C, true, clRot, WinkelZeichen::Alpha);
        Bogen(C, B, A, true, clRot, WinkelZeichen::Beta);
        Bogen(A, C, B, true, clRot, Gamma);
        Punkt(C, QStringLiteral("C"), 2, clRot);
        Gepunktet(C, D, clBlau);
        Gepunktet(C, E, clBlau);
    };
    // Both pieces share one fraction g: the left piece moves by (-ox, oy) and the right piece by
    // (ox, oy).
    Anim.Bewegen(teile, SchritteTrennung(Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &st, double g) {
        const int ox = VersatzBegrenzt(g, VersatzX), oy = VersatzBegrenzt(g, VersatzY);
        for (int k = 0; k < 3; ++k) {
            st[0].P[k] = l0[k] + QPoint(-ox, oy);
            st[1].P[k] = r0[k] + QPoint(ox, oy);
        }
    });
    // After the move, A and B are written red again. The side labels go at A1 to C2, which match
    // the full shift.
    Punkt(A, QStringLiteral("A"), 0, clRot);
    Punkt(B, QStringLiteral("B"), 1, clRot);
    Bei(A1, C1, QStringLiteral("b"), clBlau, 5);
    Bei(B2, C2, QStringLiteral("a"), clBlau, 8);
    Bei(A1, D1, QStringLiteral("x"), clBlau, 3);
    Bei(B2, E2, QStringLiteral("y"), clBlau, 3);
}

// γ shrinks to 90°: D and E slide to the foot F while the apex rises; the parts follow.
void TFormRavoze2::Schliessen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund), gelb = FarbeAus(FarbeDreieck);
    const int halb = Halb();
    const int n = SchritteSchliessen(Tempo());
    // The b and a labels are erased first, because the parts will change shape under them.
    Bei(A1, C1, QStringLiteral("b"), clBlau, 5, false);
    Bei(B2, C2, QStringLiteral("a"), clBlau, 8, false);
    // These working copies change every frame. Loeschen captures them by reference, so it erases
    // exactly what the last frame drew.
    QPoint Dk = D, Ek = E, D1k = D1, E2k = E2;
    auto teile = [&](bool v) {
        const TColor f = v ? clBlau : hg;
        Umriss(Leinwand(), A1, D1k, C1, f, 3);
        Umriss(Leinwand(), B2, E2k, C2, f, 3);
        Punkt(D1k, QStringLiteral("D"), 3, clBlau, v);
        Punkt(E2k, QStringLiteral("E"), 3, clBlau, v);
        Punkt(C1, QStringLiteral("C"), 2, clBlau, v);
        Punkt(C2, QStringLiteral("C"), 2, clBlau, v);
        Bogen(C1, D1k, A1, v, clBlau, Gamma);
        Bogen(B2, E2k, C2, v, clBlau, Gamma);
        Bogen(C2, B2, E2k, v, clBlau, WinkelZeichen::Beta);
        Bogen(D1k, A1, C1, v, clBlau, WinkelZeichen::Alpha);
        Bei(A1, D1k, QStringLiteral("x"), clBlau, 3, v);
        Bei(B2, E2k, QStringLiteral("y"), clBlau, 3, v);
        Bei(A1, C1, QStringLiteral("b"), clBlau, 5, v);
        Bei(B2, C2, QStringLiteral("a"), clBlau, 8, v);
    };
    TAnimation anim;
    anim.Schritte = n;
    anim.Warten = Warten120;
    anim.Loeschen = [&] {
        // The triangle, its labels, the parts and the dotted lines.
        Gepunktet(C, Dk, gelb);
        Gepunktet(C, Ek, gelb);
        Z.ZeichneDreieck(A, B, C, 3, hg, hg, hg, {}, {}, {});
        // The letters of the angles at A and B move with the apex; the tail of the beta
        // reaches below AB, where the triangle does not cover it.
        Bogen(B, A, C, false, clRot, WinkelZeichen::Alpha);
        Bogen(C, B, A, false, clRot, WinkelZeichen::Beta);
        Bei(C, A, QStringLiteral("b"), hg, 5, false);
        Bei(C, B, QStringLiteral("a"), hg, 8, false);
        Punkt(C, QStringLiteral("C"), 2, hg, false);
        teile(false);
    };
    anim.Zeichnen = [&](const TTeilschritt &t) {
        // The apex rises so that the angles at Dk and Ek stay equal to the angle at C.
        const int s = VersatzBegrenzt(t.Anteil, halb);
        const int d = halb - s;
        // At d = 0, h² = p·q, the altitude of the right triangle. With p = 90, q = 160, c = 250
        // and d = 20, h = √(14400 - 5000) ≈ 97. qMax keeps the root from going negative.
        const double h = std::sqrt(qMax(0.0, double(AbschnittP) * AbschnittQ - double(SeiteC) * d));
        Dk = D + QPoint(s, 0);
        Ek = E - QPoint(s, 0);
        D1k = D1 + QPoint(s, 0);
        E2k = E2 - QPoint(s, 0);
        // C, C1 and C2 are members, so the raised apex stays in place for the later steps.
        C.setY(A.y() - Runden(h));
        C1.setY(A1.y() - Runden(h));
        C2.setY(B2.y() - Runden(h));
        // The apex moves, so the whole triangle is redrawn each frame, after Loeschen has erased
        // the previous one.
        Z.ZeichneDreieck(A, B, C, 3, clRot, gelb, clRot, {}, QStringLiteral("b"), QStringLiteral("a"));
        Punkt(C, QStringLiteral("C"), 2, clRot);
        Bogen(C, B, A, true, clRot, WinkelZeichen::Beta);
        Bogen(B, A, C, true, clRot, WinkelZeichen::Alpha);
        teile(true);
        Gepunktet(C, Dk, clBlau);
        Gepunktet(C, Ek, clBlau);
        Bogen(A, C, B, true, clRot, Gamma);
    };
    Anim.Abspielen(anim, animiert);
    // The right part's foot exactly below its apex.
    if (E2k.x() != C2.x()) {
        Umriss(Leinwand(), B2, E2k, C2, hg, 3);
        E2k.setX(C2.x());
    }
    Umriss(Leinwand(), B2, E2k, C2, clBlau, 3);
    // Right angles at the feet and at C.
    Bogen(C, Dk, A, true, clBlau, WinkelZeichen::Punkt);
    Bogen(B, Ek, C, true, clBlau, WinkelZeichen::Punkt);
    // Each γ arc is erased before the right-angle dot takes its place.
    Bogen(A, C, B, false, clRot, Gamma);
    Bogen(A, C, B, true, clRot, WinkelZeichen::Punkt);
    Bogen(C1, D1k, A1, false, clBlau, Gamma);
    Bogen(C1, D1k, A1, true, clBlau, WinkelZeichen::Punkt);
    Bogen(B2, E2k, C2, false, clBlau, Gamma);
    Bogen(B2, E2k, C2, true, clBlau, WinkelZeichen::Punkt);
    // The closed feet are kept, so that Zusammenfuegen starts from them.
    D1 = D1k;
    E2 = E2k;
}

// The right-angled parts move back onto ABC; their feet meet below F.
void TFormRavoze2::Zusammenfuegen(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    Bei(A1, C1, QStringLiteral("b"), clBlau, 5, false);
    Bei(B2, C2, QStringLiteral("a"), clBlau, 8, false);
    Bei(A1, D1, QStringLiteral("x"), clBlau, 3, false);
    Bei(B2, E2, QStringLiteral("y"), clBlau, 3, false);
    // The x and y labels move from position 3 to position 2 for the way back.
    Bei(A1, D1, QStringLiteral("x"), clBlau, 2);
    Bei(B2, E2, QStringLiteral("y"), clBlau, 2);

    TCanvas &cv = Leinwand();
    cv.Font.Name = QStringLiteral("Comic Sans MS");
    cv.Font.Groesse = SchriftNormal;
    cv.Font.Fett = false;
    // The width of "=" in the label font decides when the two feet merge into one label.
    const int gleichBreite = cv.TextWidth(QStringLiteral("="));
    // The feet: two letters below the two foot copies, or one "D=E" once they are close.
    struct TFuesse {
        QPoint L, R;
        bool Gemeinsam = false;
    } fuesse{D1, E2, false};
    auto fuesseZeichnen = [this, &cv](const TFuesse &f, bool v) {
        if (!f.Gemeinsam) {
            Punkt(f.L, QStringLiteral("D"), 3, clBlau, v);
            Punkt(f.R, QStringLiteral("E"), 3, clBlau, v);
            return;
        }
        // The joint label is first measured centred between the feet, then written shifted left by
        // half its width, so it is centred.
        TGleichung de((f.L.x() + f.R.x()) / 2, f.L.y());
        de.Farbe(clBlau).Text(QStringLiteral("D=E"));
        const int w = de.Messen(cv).Breite();
        TGleichung((f.L.x() + f.R.x()) / 2 - w / 2, f.L.y()).Farbe(clBlau).Text(QStringLiteral("D=E")).Schreiben(cv, v);
    };

    std::vector<TStueck> teile(2);
    teile[0].P = {A1, D1, C1};
    teile[1].P = {B2, E2, C2};
    teile[0].Zeichnen = [&](const TStueck &s, bool loeschen) {
        const bool v = !loeschen;
        const QPoint a = s.P[0], d = s.P[1], c = s.P[2];
        Umriss(cv, a, d, c, v ? clBlau : hg, 3);
        Bogen(d, a, c, v, clBlau, WinkelZeichen::Alpha);
        Bogen(c, d, a, v, clBlau, WinkelZeichen::Punkt);
        Punkt(a, QStringLiteral("A"), 0, clBlau, v);
        Punkt(c, QStringLiteral("C"), 2, clBlau, v);
        Bei(a, d, QStringLiteral("x"), clBlau, 2, v);
        if (loeschen)
            fuesseZeichnen(fuesse, false); // as chosen when they were drawn
    };
    teile[1].Zeichnen = [&](const TStueck &s, bool loeschen) {
        const bool v = !loeschen;
        const QPoint b = s.P[0], e = s.P[1], c = s.P[2];
        Umriss(cv, b, e, c, v ? clBlau : hg, 3);
        Bogen(c, b, e, v, clBlau, WinkelZeichen::Beta);
        Bogen(b, e, c, v, clBlau, WinkelZeichen::Punkt);
        Punkt(b, QStringLiteral("B"), 1, clBlau, v);
        Punkt(c, QStringLiteral("C"), 2, clBlau, v);
        Bei(b, e, QStringLiteral("y"), clBlau, 2, v);
    };
    const std::vector<QPoint> l0 = teile[0].P, r0 = teile[1].P;
    TBewegungsOptionen o;
    o.Fest = [this] {
        DreieckABC();
        Bogen(B, A, C, true, clRot, WinkelZeichen::Alpha);
        Bogen(C, B, A, true, clRot, WinkelZeichen::Beta);
        Bogen(A, C, B, true, clRot, WinkelZeichen::Punkt);
        Punkt(A, QStringLiteral("A"), 0, clRot);
        Punkt(B, QStringLiteral("B"), 1, clRot);
        Punkt(C, QStringLiteral("C"), 2, clRot);
        Gepunktet(C, F, clBlau);
    };
    // ox is written by the move callback and read in Danach, to judge how close the feet are.
    int ox = 0;
    o.Danach = [&] {
        fuesse.L = teile[0].P[1];
        fuesse.R = teile[1].P[1];
        // Each foot has moved ox toward the other, leaving VersatzX - ox on each side. With
        // VersatzX = 30 and "=" 10 pixels wide, the feet merge once ox passes 20.
        fuesse.Gemeinsam = !(VersatzX - gleichBreite >= ox);
        fuesseZeichnen(fuesse, true);
    };
    Anim.Bewegen(teile, SchritteTrennung(Tempo()), animiert, o, Warten120, [&](std::vector<TStueck> &st, double g) {
        ox = VersatzBegrenzt(g, VersatzX);
        const int oy = VersatzBegrenzt(g, VersatzY);
        for (int k = 0; k < 3; ++k) {
            // The signs are the reverse of Trennen, so the parts return to A, B and C.
            st[0].P[k] = l0[k] + QPoint(ox, -oy);
            st[1].P[k] = r0[k] + QPoint(-ox, -oy);
        }
    });
    // The parts passed over the texts of steps 2 to 6.
    for (int s = 2; s <= 6; ++s)
        ZeileSchritt(s).Schreiben(cv);
}

void TFormRavoze2::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const auto y = TextY();
    switch (n) {
    case 0:
        // Step 0 clears the canvas and draws the obtuse start figure with all three angle arcs.
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        Z.ZeichneDreieck(A, B, C, 3, clRot, FarbeAus(FarbeDreieck), clRot, {}, QStringLiteral("b"), QStringLiteral("a"));
        Bei(A, B, QStringLiteral("c"), clRot, Lage::Unten);
        Punkt(A, QStringLiteral("A"), Lage::Links, clRot);
        Punkt(B, QStringLiteral("B"), Lage::Rechts, clRot);
        Punkt(C, QStringLiteral("C"), Lage::Oben, clRot);
        Bogen(B, A, C, true, clRot, WinkelZeichen::Alpha);
        Bogen(C, B, A, true, clRot, WinkelZeichen::Beta);
        Bogen(A, C, B, true, clRot, Gamma);
        ZeileSchritt(0, 0).Schreiben(c);
        ZeileSchritt(0, 1).Schreiben(c);
        break;
    case 1:
        Z.Linie(D, C, clBlau, 3);
        Z.Linie(C, E, clBlau, 3);
        Bogen(C, D, A, true, clBlau, Gamma);
        Bogen(B, E, C, true, clBlau, Gamma);
        Punkt(D, QStringLiteral("D"), Lage::Unten, clBlau);
        Punkt(E, QStringLiteral("E"), Lage::Unten, clBlau);
        ZeileSchritt(1, 0).Schreiben(c);
        ZeileSchritt(1, 1).Schreiben(c);
        break;
    case 2:
        Trennen(animiert);
        ZeileSchritt(2).Schreiben(c);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        ZeileSchritt(n).Schreiben(c);
        break;
    case 7: {
        // Schreiben returns the positions, including the one marked "xe".
        const TGleichungsErgebnis wenn = ZeileSchritt(7).Schreiben(c);
        const int xe = wenn.X(QStringLiteral("xe"));
        Schliessen(animiert);
        TGleichung(xe, y[7])
            .Text(DeEn(QStringLiteral(" dann fallen D und E zusammen und"), QStringLiteral(" then D and E are the same point and")))
            .Schreiben(c);
        TGleichung(xe + 32, y[7] + Zeilenhoehe).Fett().Text(QStringLiteral("x + y  =  c")).Schreiben(c);
        // The pause is (4 - tempo) × 500 units, so a higher tempo gives a shorter pause, for
        // example 1000 at tempo 2.
        Anim.Innehalten(TWartezeit([](int tempo, int) { return (4 - tempo) * 500; }), animiert);
        // The parts go back only after the changed sentence has been read.
        Zusammenfuegen(animiert);
        break;
    }
    case 8: {
        const int x = ZeileSchritt(8).Schreiben(c).Ende.x();
        // The check returns true while the width w is too wide: either more than the room left of
        // the column after x, or more than half the canvas.
        PanelSatzAnpassen(40, false, [this, x](int w) {
            return w > SpalteLinks - 32 - x || w > Image1->width() / 2;
        });
        // The panel starts 24 pixels right of the end of the step 8 line, shifted by BildRand.
        TafelSetzen(PanelSatz, x + 24 - BildRand, y[8] - BildRand);
        PanelSatz->show();
        PanelSatz->raise();
        break;
    }
    case 9:
        // Step 7 changed C and the copies, so the figure is reset before the start triangle is
        // redrawn.
        FigurZuruecksetzen();
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        DreieckABC();
        Z.Linie(D, C, clBlau, 3);
        Z.Linie(C, E, clBlau, 3);
        Bei(A, D, QStringLiteral("x"), clBlau, Lage::Oben);
        Bei(E, B, QStringLiteral("y"), clBlau, Lage::Oben);
        Bogen(A, C, B, true, clRot, Gamma);
        Bogen(B, E, C, true, clBlau, Gamma);
        Bogen(C, D, A, true, clBlau, Gamma);
        // The three lines of step 9 are written one below the other.
        for (int z = 0; z < 3; ++z)
            ZeileSchritt(9, z).Schreiben(c);
        break;
    case 10:
        for (int z = 0; z < 3; ++z)
            ZeileSchritt(9, z).Schreiben(c, false);
        PanelRavoze->show();
        PanelRavoze->raise();
        break;
    default:
        break;
    }
}

void TFormRavoze2::TexteSchreiben()
{
    SchreibeRavoze();
}

void TFormRavoze2::SchreibeRavoze()
{
    TGeschichtsPanel *p = PanelRavoze;
    p->Beginnen();
    p->Text(DeEn(QStringLiteral("Dies ist der andere Beweis in dieser Sammlung, der auf den arabischen Gelehrten"),
                 QStringLiteral("This is the other proof in this collection which goes back to the Arab scholar")));
    p->Name(QStringLiteral("         Ravoze ibn Rurev"));
    p->Name(DeEn(QStringLiteral("              (826 oder 836 - 901)"), QStringLiteral("              (826 or 836 - 901)")));
    // The German sentence needs its verb after the name; the English sentence is already complete.
    if (Deutsch)
        p->Text(QStringLiteral("zurückgeht."));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Er wurde in Harran im Norden Mesopotamiens geboren und lebte später in Bagdad, "
                                "das damals ein Zentrum der Wissenschaften war."),
                 QStringLiteral("He was born in Harran in the north of Mesopotamia and later lived in Baghdad, "
                                "which was a centre of the sciences at that time.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Er arbeitete als Mathematiker und Astronom, befasste sich aber ebenso mit Mechanik, "
                                "Medizin und Philosophie."),
                 QStringLiteral("He worked as a mathematician and astronomer, but he also studied mechanics, "
                                "medicine and philosophy.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Viele Werke griechischer Autoren hat er ins Arabische übersetzt und kommentiert; "
                                "manche sind nur durch seine Übersetzungen erhalten geblieben."),
                 QStringLiteral("He translated many works of Greek authors into Arabic and wrote commentaries on them; "
                                "some of them have come down to us only through his translations.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Seinen Wert für die Länge des siderischen Jahres hat noch Kopernikus übernommen."),
                 QStringLiteral("Copernicus still took over his value for the length of the sidereal year.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Er verallgemeinerte den Satz des Pythagoras auf beliebige Dreiecke - "
                                "so wie es dieser Beweis zeigt."),
                 QStringLiteral("He generalised Pythagoras´ theorem to any triangle - just as this proof shows.")));
    p->Abstand();
    p->Verweis(DeEn(QStringLiteral("Siehe auch \"Ravoze (1)\" unter den \"Manipulationen von Flächenstücken\"."),
                    QStringLiteral("(Have a look at \"Ravoze (1)\" under \"Manipulations of Parts of Figures\".)")));
    p->Beenden();
}
