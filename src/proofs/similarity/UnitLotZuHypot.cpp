/*
 * Builds the six steps of the proof with a perpendicular to the hypotenuse. The constructor's
 * options draw every step at once, so SchrittZeichnen ignores its animiert argument. FormCreate
 * scales the triangle to the canvas, fixes the anchor and the points, and prepares the hidden
 * formula panel for step 6. Each step then adds to the shared canvas, and Zeilen places the lines
 * below A, so PunkteFestlegen must run before any text is written. Steps 3 and 4 rewrite the
 * previous sentence invisible before writing the next one. Aehnlichkeit builds both similarity
 * equations from one pattern, and SatzPlatz fits the panel to the right of the sentence of step 6.
 */
#include "proofs/similarity/UnitLotZuHypot.h"

#include "player/ZeichenSaetze.h"

namespace {

// Labels of up to 3 characters in the size passed, bold, two pixels left and right of their
// anchor; the triangle's labels placed by its vertices.
TZeichenSatz zeichenSatz()
{
    return TZeichenSatz{.BeiLaenge = LaengeNormal, .Luecke = LueckeSeitlich2};
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    o.OhnePause = true;
    // Together with OhnePause, this makes every step appear complete at once.
    o.ImmerOhneAnimation = true;
    return o;
}

// The formula panel's caption takes at most this box (the panel as designed, 332 x 73, less its
// 8-pixel frame), from this size down.
constexpr int SatzBreite = 316, SatzHoehe = 57, SatzStart = 40;

} // namespace

TFormLotZuHypot::TFormLotZuHypot() : TBeweisFenster(6, optionen(), zeichenSatz()) {}

int TFormLotZuHypot::EinheitFuer(int w, int h)
{
    // Half the width less 16 pixels, divided by the ratio's c, so that c fits in half the canvas.
    // If VerhC were 17, w = 1000 would give (500 - 16) / 17 = 28.
    const int breite = (w / 2 - 16) / VerhC;
    // The height of ABD above AB is c·a/b in units of the ratio.
    const int hoehe = Abschneiden(0.4 * h / (double(VerhA) * VerhC / VerhB));
    // qMax keeps the unit at 1 or more, even on a canvas too small for either bound.
    return qMax(1, Minimum(breite, hoehe));
}

void TFormLotZuHypot::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    // The language panel holds the two flags alone.
    if (ImageDeutschGrau) {
        ImageDeutschGrau->hide();
        ImageEnglischGrau->hide();
    }
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 3;
    WinkelStil.LoeschKasten = true;
    // The label's size is the normal size for every angle letter, whatever the letter.
    WinkelStil.Groesse = [](const QString &, int) { return SchriftNormal; };
    PunktStil = TPunktStil::MitLuecke2();
    PunktStil.Fett = true;
    PunktStil.MaxLaenge = 2;

    const int W = Image1->width(), H = Image1->height();
    // SeiteA, SeiteB and SeiteC are read only after scaling, so this call must come first.
    Skalieren(EinheitFuer(W, H));
    // In the right triangle ABD, tan α = a/b, so BD = c·a/b, rounded to whole pixels.
    AbstandBD = Runden(double(SeiteA) * SeiteC / SeiteB);
    // A is placed so that B sits a quarter of the free width from the right edge. For W = 1000 and
    // c = 476, the free width 524 gives X0 = 524 - 131 = 393, and B lands at 869.
    X0 = (W - SeiteC) - ((W - SeiteC) / 2) / 2;
    // This centres the span from D down to AB in the upper half. For H = 800 and BD = 300, Y0 =
    // (400 - 300) / 2 + 300 = 350, so D is 50 pixels below the top.
    Y0 = (H / 2 - AbstandBD) / 2 + AbstandBD;
    PunkteFestlegen();

    PanelSatz->SetzeCaption(QStringLiteral(" a² + b²  =  c² "));
    PanelSatz->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSatz->setFont(SchriftPunkte(SatzStart, false));
    // The panel is the caption box plus the 8-pixel frame on each side.
    PanelSatz->resize(SatzBreite + 16, SatzHoehe + 16);
    PanelSatz->hide();
    // The panel is shown only at step 6; it is placed there by SchrittZeichnen.
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 6; }, true);
}

QString TFormLotZuHypot::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: mittels Lot zur Hypotenuse und Ähnlichkeit"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By a Cleverly Placed Perpendicular"));
}

void TFormLotZuHypot::PunkteFestlegen()
{
    A = QPoint(X0, Y0);
    B = QPoint(X0 + SeiteC, Y0);
    // C lies above the foot of the altitude, AbschnittQ right of A and HoeheH above AB.
    C = QPoint(X0 + AbschnittQ, Y0 - HoeheH);
    // D lies straight above B, on the perpendicular in B.
    D = QPoint(X0 + SeiteC, Y0 - AbstandBD);
}

TFormLotZuHypot::TZeilen TFormLotZuHypot::Zeilen() const
{
    const int Zh = Zeilenhoehe;
    TZeilen z;
    z.Y1 = 2 * Zh;
    // From the second line on, the text hangs below the base line AB, half a line under A.
    z.Y2 = A.y() + Zh / 2;
    z.Y3 = z.Y2 + Zh;
    z.Y4 = z.Y3 + Zh / 2;
    z.Y5 = z.Y4 + Zeilenhoehe15;
    z.Y6 = z.Y5 + Zeilenhoehe15;
    return z;
}

// "<dreieck> ~ ABC  Þ <verhaeltnis> Û <folgerung>", where folgerung writes on after the arrow,
// then the number of the line lueckeNummer pixels further right.
TGleichung TFormLotZuHypot::Aehnlichkeit(int y, const QString &dreieck, const QString &verhaeltnis,
                                         const std::function<void(TGleichung &)> &folgerung, int lueckeNummer,
                                         const QString &nummer)
{
    TGleichung g(TextLinks, y);
    g.Dreieck(dreieck, NameEtwasTiefer)
        .Groesse(SchriftNormal + 4)
        .Text(QStringLiteral("  ~ "))
        .Groesse(SchriftNormal)
        .Dreieck(QStringLiteral("ABC"), NameEtwasTiefer)
        .Groesse(SchriftGross)
        .Luecke(24)
        .Zeichen(QStringLiteral("Þ"))
        .Text(verhaeltnis)
        .Zeichen(QStringLiteral("Û"));
    // The conclusion is written on in the large size still set, before the size returns to normal
    // for the number.
    folgerung(g);
    g.Groesse(SchriftNormal).Luecke(lueckeNummer).Hoehe(4).Text(nummer);
    return g;
}

TGleichung TFormLotZuHypot::GleichungEins(int y)
{
    return Aehnlichkeit(
        y, QStringLiteral("BDC"), QStringLiteral("      x : a  = a : b     "),
        [](TGleichung &g) { g.Text(QStringLiteral("  x  = ")).Bruch(QStringLiteral("a²"), QStringLiteral("b")); }, 48,
        QStringLiteral("(1)"));
}

TGleichung TFormLotZuHypot::GleichungZwei(int y)
{
    return Aehnlichkeit(
        y, QStringLiteral("ADB"), QStringLiteral("  (b+x) : c  = c : b   "),
        [](TGleichung &g) { g.Text(QStringLiteral("   b² + bx  =  c²")); }, 24, QStringLiteral("(2)"));
}

TGleichung TFormLotZuHypot::Eingesetzt(int y) const
{
    return TGleichung(TextLinks, y)
        .Text(DeEn(QStringLiteral("(1) in (2) eingesetzt ergibt"), QStringLiteral("Inserting (1) into (2) gives you")));
}

QRect TFormLotZuHypot::SatzPlatz()
{
    const int y6 = Zeilen().Y6;
    // The panel starts 40 pixels right of where the measured sentence ends, and that end depends
    // on the language.
    const int links = Eingesetzt(y6).Messen(Leinwand()).Ende.x() + 40;
    // The caption stays within the designed box and the panel (caption + 16) on the canvas.
    const int breite = Minimum(SatzBreite, Image1->width() - 8 - links - 16);
    const int hoehe = Minimum(SatzHoehe, Image1->height() - 8 - y6 - 16);
    return QRect(links, y6, breite, hoehe);
}

void TFormLotZuHypot::Zeile(int y, const QString &de, const QString &en, int groesse, bool sichtbar)
{
    // A groesse of 0 or less selects the normal size.
    TGleichung(TextLinks, y).Groesse(groesse > 0 ? groesse : SchriftNormal).Text(DeEn(de, en)).Schreiben(Leinwand(), sichtbar);
}

void TFormLotZuHypot::SchrittZeichnen(int n, bool)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    const TZeilen y = Zeilen();
    const QString warum = QStringLiteral("Warum?"), why = QStringLiteral("Why?");
    const QString weil = QStringLiteral("Weil sie in zwei Winkeln übereinstimmen."),
                  because = QStringLiteral("Because two of their angles match.");
    switch (n) {
    case 0:
        // Only step 0 clears the canvas; every later step adds to what is there.
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        Z.ZeichneDreieck(A, B, C, 3, clRot, FarbeAus(FarbeDreieck), clRot, {}, QStringLiteral("b"), QStringLiteral("a"));
        Z.SchreibeBei(A, B, QStringLiteral("c"), clRot, Lage::Unten, SchriftNormal);
        SchreibePunkt(c, A, QStringLiteral("A"), Lage::Links, clRot, true, PunktStil, SchriftGross);
        SchreibePunkt(c, B, QStringLiteral("B"), Lage::Rechts, clRot, true, PunktStil, SchriftGross);
        SchreibePunkt(c, C, QStringLiteral("C"), Lage::Oben, clRot, true, PunktStil, SchriftGross);
        ZeichneWinkel(c, B, A, C, true, clRot, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, C, B, A, true, clRot, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        ZeichneWinkel(c, A, C, B, true, clRot, WinkelZeichen::Punkt, RadiusGamma, WinkelStil);
        break;
    case 1:
        Zeile(y.Y1, QStringLiteral("Errichte in B das Lot zu AB."), QStringLiteral("Draw a perpendicular to AB through B."));
        Zeile(y.Y1 + Zh + Zh / 2, QStringLiteral("Sein Schnittpunkt mit AC sei D genannt."),
              QStringLiteral("Let its point of intersection with AC be called D."));
        Z.Linie(D, C, clBlau, 3);
        Z.Linie(D, B, clBlau, 3);
        SchreibePunkt(c, D, QStringLiteral("D"), Lage::ObenRechts, clBlau, true, PunktStil, SchriftNormal);
        ZeichneWinkel(c, D, B, C, true, clBlau, WinkelZeichen::Alpha, RadiusAlpha, WinkelStil);
        ZeichneWinkel(c, C, D, B, true, clBlau, WinkelZeichen::Beta, RadiusBeta, WinkelStil);
        Z.SchreibeBei(C, D, QStringLiteral("x"), clBlau, Lage::ObenLinks, SchriftNormal);
        break;
    case 2:
        Zeile(y.Y2, QStringLiteral("Die Dreiecke ABD, ABC und BDC sind zueinander ähnlich."),
              QStringLiteral("The triangles ABD, ABC and BDC are similar to one another."), SchriftGross);
        Zeile(y.Y3, warum, why);
        break;
    case 3:
        // Writing "Why?" invisible erases it, so the answer can take the same line.
        Zeile(y.Y3, warum, why, 0, false);
        Zeile(y.Y3, weil, because);
        break;
    case 4:
        // The answer on Y3 is erased the same way before equation (1) appears.
        Zeile(y.Y3, weil, because, 0, false);
        GleichungEins(y.Y4).Schreiben(c);
        break;
    case 5:
        GleichungZwei(y.Y5).Schreiben(c);
        break;
    case 6: {
        Eingesetzt(y.Y6).Schreiben(c);
        const QRect platz = SatzPlatz();
        // The caption is fitted from size SatzStart downward into the room found, and then the
        // panel is placed at its corner.
        PanelSatzAnpassen(SatzStart, false, platz.width(), platz.height());
        TafelSetzen(PanelSatz, platz.x(), platz.y());
        break;
    }
    default:
        break;
    }
}
