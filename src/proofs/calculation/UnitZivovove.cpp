/*
 * Draws a trapezoid proof one step per call of SchrittZeichnen. FormCreate picks a unit small
 * enough that the figure and the calculation column beside it fit the canvas. It then fixes the
 * five corners and two midpoints and registers at which steps the formula panel and the history
 * panel show. The text cursor TextLinks/TextZeile is carried from each step into the next, so the
 * steps only lay out correctly when drawn in order from step 0, which clears the canvas and resets
 * the cursor. Step 11 places the formula panel after the last arrow, and TexteSchreiben fills the
 * history panel.
 */
#include "proofs/calculation/UnitZivovove.h"

#include "player/ZeichenSaetze.h"

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzZivovove;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.OhnePause = true;
    o.ImmerOhneAnimation = true;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

// Label of the two congruent right triangles, written into their centroids in step 7.
const QString Halb = QStringLiteral("½·a·b");

} // namespace

// Divides the height into 27 units: 540 pixels give 20, and any height below 27 still gives 1.
int TFormZivovove::EinheitFuer(int hoehe)
{
    return qMax(1, hoehe / (3 * 5 + 12));
}

// Left edge of the figure, a third of the room the column leaves beyond 480 pixels and side b,
// plus 16 and never below 16. For example, column 1200 and b = 240 give (1200 − 480 − 240) / 3 +
// 16 = 176, while column 600 gives −40 + 16, raised to 16.
int TFormZivovove::X0Fuer(int spalteLinks, int seiteB)
{
    return Maximum((spalteLinks - 480 - seiteB) / 3 + 16, 16);
}

TFormZivovove::TFormZivovove() : TBeweisFenster(12, optionen(), zeichenSatz()) {}

void TFormZivovove::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("14.09.2107"));
    if (ImageDeutschGrau) {
        ImageDeutschGrau->hide();
        ImageEnglischGrau->hide();
    }
    // Angle arcs are outlines with pen 2 and no erase box. Label size follows the radius Bogen
    // uses: with SchriftNormal 18, α (radius 72) gets 24, β (radius 36) gets 18, and any other
    // label gets 14.
    WinkelStil.Gefuellt = false;
    WinkelStil.Stift = 2;
    WinkelStil.LoeschKasten = false;
    WinkelStil.Groesse = [](const QString &b, int radius) {
        if (b == WinkelZeichen::Alpha)
            return radius / 3;
        if (b == WinkelZeichen::Beta)
            return radius / 2;
        return SchriftNormal - 4;
    };

    // First guess from the height alone; the loop below may shrink it for the width.
    Einheit = EinheitFuer(Image1->height());
    // On a narrow screen the scale is bounded by the width too, so that the calculation beside
    // the figure stays on the canvas in both languages. (The first line, which starts right of
    // the upper triangle, needs about 500 pixels and cannot fit on the narrowest screens.)
    const TTextBedarf bedarf = TextBedarf();
    // Right edge the texts reach at unit e, treating the sides as 5·e and 12·e. The step 3 title
    // starts 16 right of M2 at x0 + 17·e/2, and the column starts at P4.x + 8 = x0 + 12·e + 8; the
    // larger end counts.
    auto rechts = [&](int e) {
        const int x0 = X0Fuer(SpalteLinks, 12 * e);
        return Maximum(x0 + (17 * e) / 2 + 16 + bedarf.Titel, x0 + 12 * e + 8 + bedarf.Spalte);
    };
    // Shrinks one unit at a time until the texts end 8 pixels inside the canvas, stopping at 1
    // even if they still do not fit.
    while (Einheit > 1 && rechts(Einheit) > Image1->width() - 8)
        --Einheit;
    Skalieren(Einheit);
    // X0 and Y0 depend on the scaled sides, so they come after Skalieren and before
    // PunkteFestlegen, which reads them; Y0 = a/2 leaves room for the label above P1P5.
    X0 = X0Fuer(SpalteLinks, SeiteB);
    Y0 = SeiteA / 2;
    PunkteFestlegen();

    // Shown from step 11 on, but only once step 11 has really been drawn, since that step is what
    // positions the panel.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s >= 11 && GezeichneterSchritt >= 11; });

    PanelZivovove = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zivovove.jpg"), QStringLiteral("Zizur A. Zivovove"));
    // At most 777 high, and never taller than the window.
    const int hoehe = Minimum(777, BildHoehe - 48);
    // Panel width is the column less 32, capped at 1000.
    const int breite = Minimum(SpalteLinks - 32, 1000);
    PanelZivovove->Aufteilen({.BildLinks = true, .Rand = 11, .Luecke = 5, .Oben = 56, .Rahmen = {200, 229}, .FreiUnter = 112,
                              .MinRahmen = 60, .Bildrand = {6, 6, 7, 6}, .NameHoehe = 32, .NameAbstand = 13,
                              .NameEinzugLinks = 8, .NameEinzugRechts = 2});
    // Centred on the middle of the column, its bottom 32 pixels above the canvas bottom and its
    // top at least 16; both coordinates are shifted left and up by BildRand.
    TafelSetzen(PanelZivovove, QRect(SpalteLinks / 2 - breite / 2 - BildRand, Maximum(BildHoehe - hoehe - 32, 16) - BildRand, breite, hoehe));
    PanelZivovove->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 2);
    // The history panel belongs to step 12 alone.
    PanelBeiSchritt(PanelZivovove, [](int s) { return s == 12; });
}

// The widths the texts need: the title of step 3 (from the middle of the slanted side) and the
// column of the calculation (from P4.x + 8), each the larger of the two languages.
TFormZivovove::TTextBedarf TFormZivovove::TextBedarf()
{
    // Temporarily switches Deutsch to measure each text in both languages; the saved value is
    // restored at the end, otherwise the window would stay in the language of the last pass.
    TCanvas &c = Leinwand();
    const bool deutsch = Deutsch;
    TTextBedarf b;
    for (bool d : {true, false}) {
        Deutsch = d;
        // Measured with the same SatzTrapez text and size that step 3 writes.
        b.Titel = Maximum(b.Titel, TGleichung(0, 0).Groesse(SchriftGross).Text(SatzTrapez()).Messen(c).Breite());
        const int pfeil = TGleichung(0, 0).Groesse(SchriftGross).Fett().Zeichen(QStringLiteral("Þ")).Messen(c).Breite();
        // The column must hold the step 8 equation with its |·2 note 32 pixels after it, and the
        // step 10 equation, which starts an arrow's width plus 16 in from the column.
        const int spalte = Maximum(
            TGleichung(0, 0)
                .Groesse(SchriftGross)
                .Text(QStringLiteral("½·(a + b)²  =  2 · ½·a·b  +  ½·c²"))
                .Luecke(32)
                .Groesse(SchriftNormal - 2)
                .Text(QStringLiteral("|·2"))
                .Messen(c)
                .Breite(),
            TGleichung(0, 0)
                .Luecke(pfeil + 16)
                .Groesse(SchriftGross)
                .Text(QStringLiteral("a² + 2ab + b²  =  2ab + c²"))
                .Groesse(SchriftNormal - 2)
                .Text(QStringLiteral("    |-2ab"))
                .Messen(c)
                .Breite());
        b.Spalte = Maximum(b.Spalte, spalte);
    }
    Deutsch = deutsch;
    return b;
}

QString TFormZivovove::SatzRot()
{
    // Static so that the text measured and the text drawn are one and the same.
    return DeEn(QStringLiteral(" auch das rote Dreieck ist rechtwinklig."), QStringLiteral(" the red triangle, too, is right-angled."));
}

QString TFormZivovove::SatzTrapez()
{
    return DeEn(QStringLiteral("Fläche des Trapezes  ="), QStringLiteral("Area of the trapezoid  ="));
}

QString TFormZivovove::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Zizur A. Zivovove"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Zizur A. Zivovove"));
}

void TFormZivovove::PunkteFestlegen()
{
    // P1 is the top left corner, P5 lies a to its right, P3 lies b below it, P2 lies a + b below
    // it, and P4 lies b right of P2. The trapezoid P1P2P4P5 has parallel sides a and b and height
    // a + b. With X0 = 176, Y0 = 50, a = 100, b = 240 this gives P1 (176,50), P5 (276,50), P3
    // (176,290), P2 (176,390) and P4 (416,390).
    P1 = QPoint(X0, Y0);
    P5 = QPoint(X0 + SeiteA, Y0);
    P3 = QPoint(X0, Y0 + SeiteB);
    P2 = QPoint(X0, Y0 + SeiteA + SeiteB);
    P4 = QPoint(X0 + SeiteB, Y0 + SeiteA + SeiteB);
    // Midpoints of the two legs, rounded down. In the example M1 = (176,220) and M2 = (346,220),
    // so the midline is 170 = (100 + 240) / 2.
    M1 = QPoint((P1.x() + P2.x()) / 2, (P1.y() + P2.y()) / 2);
    M2 = QPoint((P5.x() + P4.x()) / 2, (P5.y() + P4.y()) / 2);
}

void TFormZivovove::Dreieck(QPoint a, QPoint b, QPoint c, TColor fuell)
{
    // Keeps the canvas's pen and brush colours as they were before the filled polygon, so drawing
    // after it starts from those colours.
    const TColor stift = Leinwand().Pen.Farbe, pinsel = Leinwand().Brush.Farbe;
    Z.Polygon({a, b, c}, fuell, clSchwarz, 3);
    Leinwand().Pen.Farbe = stift;
    Leinwand().Brush.Farbe = pinsel;
}

void TFormZivovove::Rechtwinklig(QPoint p, QPoint s, QPoint q)
{
    // The middle point is the vertex of the right angle: step 0 passes P1, where legs a and b
    // meet.
    Z.ZeichneRechterWinkel(p, s, q, clSchwarz, 28);
}

void TFormZivovove::Bogen(QPoint P, QPoint S, QPoint R, const QString &buchstabe)
{
    // α's arc has twice the radius of the others.
    const int radius = buchstabe == WinkelZeichen::Alpha ? 4 * SchriftNormal : 2 * SchriftNormal;
    ZeichneWinkel(Leinwand(), P, S, R, true, FarbeBeschriftung, buchstabe, radius, WinkelStil);
}

// An arrow ⇒ at (TextLinks, TextZeile - 4) after TextZeile grew by zunahme.
TGleichungsErgebnis TFormZivovove::Pfeil(int zunahme, int groesse)
{
    // Moves the cursor down before writing; the returned end x is where the text following the
    // arrow starts.
    TextZeile += zunahme;
    return TGleichung(TextLinks, TextZeile - 4).Groesse(groesse).Fett().Zeichen(QStringLiteral("Þ")).Schreiben(Leinwand());
}

void TFormZivovove::SchrittZeichnen(int n, bool)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    switch (n) {
    case 0: {
        // Clearing the canvas makes step 0 the restart point of every redraw.
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        Dreieck(P1, P3, P5, FarbeAus(FarbeDreieck));
        Rechtwinklig(P3, P1, P5);
        Bogen(P1, P5, P3, WinkelZeichen::Beta);
        Bogen(P5, P3, P1, WinkelZeichen::Alpha);
        // The first text line starts 16 pixels right of P5, level with the top of the figure.
        TextLinks = X0 + SeiteA + 16;
        TextZeile = 16;
        const TGleichungsErgebnis e = TGleichung(TextLinks, 16)
                                          .Groesse(SchriftGross)
                                          .Fett()
                                          .Zeichen(WinkelZeichen::Alpha)
                                          .Luecke(16)
                                          .Fett(false)
                                          .Hoehe(2)
                                          .Text(QStringLiteral(" + "))
                                          .Luecke(16)
                                          .Fett()
                                          .Hoehe(0)
                                          .Zeichen(WinkelZeichen::Beta)
                                          .Luecke(16)
                                          .Groesse(SchriftNormal)
                                          .Fett(false)
                                          .Hoehe(4)
                                          .Text(QStringLiteral("  =  90°"))
                                          .Schreiben(c);
        // The cursor is left at the end of the α + β line, so that step 2's arrow and sentence
        // continue that same line at TextLinks + 16, y 16.
        TextZeile = 20;
        TextLinks = e.Ende.x();
        Z.SchreibeBei(P1, P5, QStringLiteral("a"), FarbeBeschriftung, Lage::Oben);
        Z.SchreibeBei(P1, P3, QStringLiteral("b"), FarbeBeschriftung, Lage::Links);
        Z.SchreibeBei(P5, P3, QStringLiteral("c"), FarbeBeschriftung, Lage::UntenRechts);
        break;
    }
    case 1:
        // Second copy of the triangle with its legs swapped: a runs down from P3 to P2, b runs
        // along the bottom, and the right angle is at P2.
        Dreieck(P3, P2, P4, FarbeAus(FarbeDreieck));
        Rechtwinklig(P4, P2, P3);
        Bogen(P3, P4, P2, WinkelZeichen::Alpha);
        Bogen(P2, P3, P4, WinkelZeichen::Beta);
        Z.SchreibeBei(P3, P2, QStringLiteral("a"), FarbeBeschriftung, Lage::Links);
        Z.SchreibeBei(P2, P4, QStringLiteral("b"), FarbeBeschriftung, Lage::Unten);
        Z.SchreibeBei(P3, P4, QStringLiteral("c"), FarbeBeschriftung, Lage::ObenRechts);
        break;
    case 2:
        // Both legs of the red triangle are c, and its right angle sits at P3, between the two
        // copies.
        Dreieck(P3, P4, P5, FarbeAus(FarbeRot));
        Z.SchreibeBei(P5, P3, QStringLiteral("c"), FarbeBeschriftung, Lage::UntenRechts);
        Z.SchreibeBei(P3, P4, QStringLiteral("c"), FarbeBeschriftung, Lage::ObenRechts);
        Rechtwinklig(P4, P3, P5);
        TGleichung(TextLinks + 16, TextZeile - 4)
            .Fett()
            .Zeichen(QStringLiteral("Þ"))
            .Fett(false)
            .Hoehe(4)
            .Text(SatzRot())
            .Schreiben(c);
        break;
    case 3:
        TextZeile += Zeilenhoehe15;
        // The title starts right of M2, on the slanted side; from here on the column is fixed at
        // P4.x + 8, the x that the width check in FormCreate assumes.
        TGleichung(M2.x() + 16, TextZeile)
            .Groesse(SchriftGross)
            .Text(SatzTrapez())
            .Schreiben(c);
        TextLinks = P4.x() + 8;
        break;
    case 4:
        // The midline M1M2 is drawn green with its length label below it.
        Z.ZeichneDreifachLinie(M1, M2, clGruen);
        c.Pen.Breite = 3;
        Z.SchreibeBei(M1, M2, QStringLiteral("m = ½(a + b)"), clKastanie, Lage::Unten);
        TextZeile += Zeilenhoehe125;
        TGleichung(TextLinks, TextZeile)
            .Text(DeEn(QStringLiteral("=  Mittellinie mal Höhe  ="), QStringLiteral("=  middle line times height  =")))
            .Schreiben(c);
        break;
    case 5:
        TextZeile += Zh;
        TGleichung(TextLinks, TextZeile).Groesse(SchriftGross).Text(QStringLiteral("=  ½·(a+b) · (a+b)")).Schreiben(c);
        break;
    case 6:
        TextZeile += Zeilenhoehe15;
        TGleichung(TextLinks, TextZeile)
            .Text(DeEn(QStringLiteral("= Gesamtfläche der 3 Dreiecke"), QStringLiteral("= whole area of the 3 triangles")))
            .Schreiben(c);
        break;
    case 7:
        // The three triangles are drawn again over the earlier ones so that their areas can be
        // written into them; the upper label is moved 8 right and b/6 up.
        Dreieck(P1, P3, P5, FarbeAus(FarbeDreieck));
        Rechtwinklig(P3, P1, P5);
        Dreieck(P3, P2, P4, FarbeAus(FarbeDreieck));
        Rechtwinklig(P4, P2, P3);
        Dreieck(P3, P4, P5, FarbeAus(FarbeRot));
        Rechtwinklig(P4, P3, P5);
        SchreibeImSchwerpunkt(c, P1, P3, P5, Halb, SchriftGross, true, FarbeText, QPoint(8, -(SeiteB / 6)));
        SchreibeImSchwerpunkt(c, P3, P2, P4, Halb, SchriftGross, true, FarbeText);
        SchreibeImSchwerpunkt(c, P3, P4, P5, QStringLiteral("½·c²"), SchriftGross, true, FarbeText);
        TextZeile += Zh;
        TGleichung(TextLinks, TextZeile).Groesse(SchriftGross).Text(QStringLiteral("=  2 · ½·a·b  +  ½·c²")).Schreiben(c);
        break;
    case 8:
        // The cursor is advanced only for "therefore:", and the equation goes one line below it
        // without moving TextZeile; step 9's arrow makes up for this by advancing 2.5 lines.
        TextZeile += Zeilenhoehe125;
        TGleichung(TextLinks, TextZeile).Text(DeEn(QStringLiteral("also:"), QStringLiteral("therefore:"))).Schreiben(c);
        TGleichung(TextLinks, TextZeile + Zh).Groesse(SchriftGross).Text(QStringLiteral("½·(a + b)²  =  2 · ½·a·b  +  ½·c²")).Schreiben(c);
        break;
    case 9: {
        // The |·2 note follows the step 8 equation, as TextBedarf measures it.
        TGleichung().Luecke(32).Hoehe(6).Groesse(SchriftNormal - 2).Text(QStringLiteral("|·2")).Schreiben(c);
        const TGleichungsErgebnis p = Pfeil(2 * Zh + Zh / 2, SchriftGross);
        // Arrow positions are kept in Pfeile, one per step from 9 to 11.
        Pfeile[0] = QPoint(TextLinks, TextZeile - 4);
        TGleichung(p.Ende.x(), TextZeile).Groesse(SchriftGross).Text(QStringLiteral("  (a + b)² =  2·a·b  +  c²")).Schreiben(c);
        break;
    }
    case 10: {
        const TGleichungsErgebnis p = Pfeil(Zh + Zh / 2, SchriftGross);
        Pfeile[1] = QPoint(TextLinks, TextZeile - 4);
        // TextLinks moves to the end of this arrow, so step 11's arrow starts there, indented, and
        // step 11's width test measures from there.
        TextLinks = p.Ende.x();
        TGleichung(p.Ende.x() + 16, TextZeile)
            .Groesse(SchriftGross)
            .Text(QStringLiteral("a² + 2ab + b²  ="))
            .Text(QStringLiteral("  2ab + c²"))
            .Schreiben(c);
        break;
    }
    case 11: {
        TGleichung().Hoehe(6).Groesse(SchriftNormal - 2).Text(QStringLiteral("    |-2ab")).Schreiben(c);
        const TGleichungsErgebnis p = Pfeil(Zh + Zh / 2, SchriftGross);
        Pfeile[2] = QPoint(TextLinks, TextZeile - 4);
        // Shrinks the formula panel's font while the panel is wider than a third of the column or
        // than the room right of TextLinks less 32.
        PanelSatzAnpassen(32, false, [this](int w) {
            return w > (SpalteLinks - 16) / 3 || w > SpalteLinks - TextLinks - 32;
        });
        // The panel sits 16 pixels right of the last arrow and 12 above the arrow's end.
        TafelSetzen(PanelSatz, p.Ende.x() + 16, p.Ende.y() - 12);
        PanelSatz->show();
        PanelSatz->raise();
        break;
    }
    default:
        break;
    }
}

void TFormZivovove::TexteSchreiben()
{
    // Only the history panel has texts that depend on the language.
    SchreibeZivovove();
}

void TFormZivovove::SchreibeZivovove()
{
    TGeschichtsPanel *p = PanelZivovove;
    // Every Text, Name and Abstand call sits between Beginnen and Beenden.
    p->Beginnen(16, 8, 8);
    p->Text(DeEn(QStringLiteral("Diesen Beweis fand 1876"), QStringLiteral("This proof was found in 1876 by")));
    p->Abstand();
    p->Name(QStringLiteral("  Zizur Riziz Zivovove (1831-1881)"));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Er verlor früh seinen Vater und musste sich sein Studium selbst verdienen."),
                 QStringLiteral("He lost his father early and had to pay his own way through his studies.")));
    p->Text(DeEn(QStringLiteral("Mit 25 Jahren wurde er Professor für alte Sprachen. Man sagt, er habe gleichzeitig mit der "
                                "einen Hand Latein und mit der anderen Griechisch schreiben können. Eine Vorliebe hatte er "
                                "aber auch für die Mathematik."),
                 QStringLiteral("At 25 he became professor of ancient languages. He is said to have been able to write Latin "
                                "with one hand and Greek with the other at the same time. But he also had a liking for "
                                "mathematics.")));
    p->Text(DeEn(QStringLiteral("Im Krieg brachte er es bis zum General."),
                 QStringLiteral("In the war he rose to the rank of general.")));
    p->Text(DeEn(QStringLiteral("Danach war er 18 Jahre lang Senator, wurde 1881 zum 20. Präsidenten der USA gewählt und "
                                "ein halbes Jahr nach seinem Amtsantritt erschossen."),
                 QStringLiteral("Afterwards he was a senator for 18 years, was elected the 20th president of the USA in 1881 "
                                "and was shot half a year after taking office.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("(Vielleicht hätte er sich doch lieber mit Mathematik beschäftigen sollen!?)"),
                 QStringLiteral("(Perhaps he should rather have occupied himself with mathematics!?)")));
    p->Beenden();
}
