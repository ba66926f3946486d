/*
 * Sizes a figure of the square on c and a copy of it to the canvas and draws Zirivaro's two-square
 * proof one step per call of SchrittZeichnen. The steps are the red square, the copy sliding
 * right, triangles faded in around the red square and inside the copy, then the two area equations
 * and their sum. FormCreate must run before any step: it sets the scale, the gap and the offsets
 * that PunkteFestlegen turns into the figure's corners. It also fits the formula panel, shown from
 * step 13, and places the history panel, shown at step 14, whose text SchreibeZirivaro writes.
 */
#include "proofs/calculation/UnitZirivaro2.h"

#include "player/ZeichenSaetze.h"

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzZirivaro;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

} // namespace

// Width needs 2c + 2h ratio units plus a 120-pixel margin; height gives c + 2h only 0.6 of the
// canvas. With h = 5·12/13 ≈ 4.6, breite ≈ 35.2 and hoehe ≈ 22.2, so a 1400 x 900 canvas gives
// about 36 and 24 and the scale is 24. qMax keeps it at least 1 on a tiny canvas.
int TFormZirivaro2::EinheitFuer(int w, int h)
{
    const double breite = 2.0 * VerhA * VerhB / VerhC + 2.0 * VerhC;  // 2c + 2h in ratio units
    const double hoehe = 2.0 * VerhA * VerhB / VerhC + VerhC;         // c + 2h
    return qMax(1, Minimum(Abschneiden((w - 120) / breite), Abschneiden(0.6 * h / hoehe)));
}

TColor TFormZirivaro2::InnenFuellung()
{
    return ZirivaroEndfuellung(FarbeHellblau);
}

TFormZirivaro2::TFormZirivaro2() : TBeweisFenster(14, optionen(), zeichenSatz()) {}

void TFormZirivaro2::FormCreate()
{
    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    // What is left of the width after two squares of side c and twice HoeheH is split into three
    // equal gaps. With SeiteC 312 and HoeheH 110 on a 1400-pixel canvas, Luecke = (1400 - 624 -
    // 220) / 3 = 185.
    Luecke = (W - 2 * SeiteC - 2 * HoeheH) / 3;
    // The red square starts one height h right of the first gap, leaving room for a triangle laid
    // outside its left side.
    X0 = HoeheH + Luecke;
    // The copy's shift: one gap, one side and one height, so the right square gets its own gap.
    Abstand2 = Luecke + SeiteC + HoeheH;
    // The square's bottom lies c + h down, leaving h above it for the triangle laid outside its
    // top.
    Y0 = HoeheH + SeiteC;
    PunkteFestlegen();

    // The formula panel keeps its designed size; its font is the largest that fits it.
    PanelSatzAnpassen(80, false, [](int w) { return w + 16 > 307; });
    // Resized after the font is fitted, so the panel keeps its 307 x 72 size whatever the font.
    PanelSatz->resize(307, 72);
    // Shown only at step 13 or later, and only once drawing has actually reached step 13.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s >= 13 && GezeichneterSchritt >= 13; });

    PanelZirivaro = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zirivaro.jpg"), QStringLiteral("Zirivaro"));
    // The history panel is at most 800 x 700 and leaves 64 pixels of the left column and 56 of the
    // picture height free; it is centred in the column.
    const int breite = Minimum(SpalteLinks - 64, 800), hoehe = Minimum(BildHoehe - 56, 700);
    PanelZirivaro->Aufteilen(
        {.BildLinks = true, .Rand = 4, .Luecke = 11, .Oben = 76, .Rahmen = {121, 153}, .FreiUnter = 84, .NameHoehe = 0});
    TafelSetzen(PanelZirivaro, QRect((SpalteLinks - breite) / 2 - BildRand, 16 - BildRand, breite, hoehe));
    PanelBeiSchritt(PanelZirivaro, [](int s) { return s == 14; });
}

QString TFormZirivaro2::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Zirivaro (2)"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Zirivaro (2)"));
}

int TFormZirivaro2::SchritteVerschiebung(int tempo) const
{
    // The slide's step count grows with the distance Abstand2 at the chosen tempo.
    return TAnimator::SchritteStrecke(Abstand2, tempo);
}

void TFormZirivaro2::PunkteFestlegen()
{
    FigurSetzen(*this, X0, Y0, Abstand2);
}

// A light blue copy of the square on c moves right onto R1..R4 while the red square stays.
void TFormZirivaro2::Verschieben(bool animiert)
{
    const QString c2 = QStringLiteral("c²");
    auto kopie = [this, c2](const std::vector<QPoint> &P) {
        ZirivaroQuadrat(Z, P[0], P[1], P[2], P[3], FarbeAus(FarbeHellblau), c2, 36, false);
    };
    auto fest = [this, c2] { ZirivaroQuadrat(Z, Q1, Q2, Q3, Q4, clRot, c2, 36, false); };
    // kopie draws the copy at each intermediate place; fest redraws the red square, which the
    // moving copy first covers.
    ZirivaroVerschieben(Z, Anim, {Q1, Q2, Q3, Q4}, QPoint(Abstand2, 0), SchritteVerschiebung(Tempo()), animiert, kopie,
                        fest);
}

// Each step draws on what the earlier steps left; only step 0 clears the canvas.
void TFormZirivaro2::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    const int ytext = YText();
    const TColor beschr = FarbeBeschriftung;
    const QString cc = QStringLiteral("c"), aa = QStringLiteral("a"), bb = QStringLiteral("b");
    // The offset shifts the area label of a triangle; steps 6 and 11 move the labels of the left
    // and right triangles by 8 pixels and c/8 in opposite directions.
    auto flaeche = [&](QPoint p1, QPoint p2, QPoint p3, QPoint versatz) { ZirivaroFlaeche(c, p1, p2, p3, versatz); };
    auto quadrat = [this](QPoint p1, QPoint p2, QPoint p3, QPoint p4, TColor fuell, const QString &text, int groesse) {
        ZirivaroQuadrat(Z, p1, p2, p3, p4, fuell, text, groesse, true);
    };
    auto einblenden = [&](QPoint p1, QPoint p2, QPoint p3, TFarbe von) {
        ZirivaroEinblenden(Z, Anim, p1, p2, p3, von, animiert);
    };
    // With SeiteC 312 this is 39 pixels.
    const int achtel = SeiteC / 8;
    // The triangles inside the copy are laid in by steps 7 to 10.
    auto innen = [&](int schritt) {
        // A label whose Nr is 2 is written at step 9; labels on the square are blue, the others in
        // the labelling colour.
        for (const TZirivaroInnenLabel &l : ZirivaroInnenLabels(*this))
            if (7 + l.Nr == schritt)
                Z.SchreibeBei(l.P, l.Q, l.Text, l.AufQuadrat ? clBlau : beschr, l.Lage);
    };
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        ZirivaroStartdreieck(Z, Q3, Q4, T);
        break;
    case 1:
        quadrat(Q1, Q2, Q3, Q4, clRot, QStringLiteral("c²"), 32);
        ZirivaroQuadratBeschriften(Z, *this);
        break;
    case 2:
        Verschieben(animiert);
        ZirivaroKopieBeschriften(Z, *this);
        break;
    case 3:
        // Steps 3 to 5 fade in three triangles around the red square, each labelled with its legs
        // b and a.
        einblenden(Q1, Q4, U1, FarbeHintergrund);
        Z.SchreibeBei(Q1, U1, bb, beschr, Lage::UntenLinks);
        Z.SchreibeBei(Q4, U1, aa, beschr, Lage::ObenLinks);
        break;
    case 4:
        einblenden(Q1, Q2, U2, FarbeHintergrund);
        Z.SchreibeBei(Q1, U2, aa, beschr, Lage::UntenLinks);
        Z.SchreibeBei(Q2, U2, bb, beschr, Lage::UntenRechts);
        break;
    case 5:
        einblenden(Q2, Q3, U3, FarbeHintergrund);
        Z.SchreibeBei(Q2, U3, aa, beschr, Lage::UntenRechts);
        Z.SchreibeBei(Q3, U3, bb, beschr, Lage::ObenRechts);
        break;
    case 6:
        // All four outer triangles, the starting triangle's place Q3, Q4, U4 included, get their
        // area labels here.
        flaeche(Q1, Q2, U2, {});
        flaeche(Q3, Q4, U4, {});
        flaeche(Q2, Q3, U3, QPoint(8, achtel));
        flaeche(Q4, Q1, U1, QPoint(-8, -achtel));
        TGleichung(32, ytext)
            .Text(DeEn(QStringLiteral("Fläche des ganzen großen Quadrats:"), QStringLiteral("Area of the whole big square:")))
            .Schreiben(c);
        // The equation ends at X0, so it stands left of the red square.
        TGleichung(0, ytext + Zh)
            .EndetBei(X0)
            .Text(QStringLiteral("(b + a)²"))
            .Text(QStringLiteral("  =  "))
            .Text(QStringLiteral("c²"))
            .Text(QStringLiteral("  +  4·"))
            .Text(ZirivaroHalbAB)
            .Schreiben(c);
        break;
    case 7:
        quadrat(R1, R2, R3, R4, FarbeAus(FarbeHellblau), {}, 32);
        einblenden(R1, R2, I1, FarbeHellblau);
        innen(7);
        break;
    case 8:
        einblenden(R2, R3, I2, FarbeHellblau);
        innen(8);
        break;
    case 9:
        einblenden(R3, R4, I3, FarbeHellblau);
        innen(9);
        break;
    case 10:
        einblenden(R1, R4, I4, FarbeHellblau);
        innen(10);
        break;
    case 11:
        // The labels are written again in the colours beneath them: the fill the faded
        // triangles really have (a little off the triangle colour) and the light blue square.
        for (const TZirivaroInnenLabel &l : ZirivaroInnenLabels(*this))
            Z.SchreibeBei(l.P, l.Q, l.Text, l.AufQuadrat ? FarbeAus(FarbeHellblau) : InnenFuellung(), l.Lage);
        flaeche(R1, R2, I1, {});
        flaeche(R3, R4, I3, {});
        flaeche(R2, R3, I2, QPoint(-8, -achtel));
        flaeche(R4, R1, I4, QPoint(8, achtel));
        // Drawn after the area labels so the small square and its (b-a)² label stay on top.
        quadrat(I1, I2, I3, I4, FarbeAus(FarbeHellblau), QStringLiteral("(b-a)²"), SchriftNormal);
        // Begins at the right square's column: X0 + c + h plus the segment p, 24 pixels back.
        TGleichung(X0 + SeiteC + HoeheH + AbschnittP - 24, ytext)
            .Text(DeEn(QStringLiteral("Fläche des lilafarbenen Quadrats:"), QStringLiteral("Area of the bright lilac square:")))
            .Schreiben(c);
        // Ends a quarter side right of R1, under the light blue square.
        TGleichung(0, ytext + Zh)
            .EndetBei(R1.x() + SeiteC / 4)
            .Text(QStringLiteral("(b - a)²"))
            .Text(QStringLiteral("  =  "))
            .Text(QStringLiteral("c²"))
            .Text(QStringLiteral("  -  4·"))
            .Text(ZirivaroHalbAB)
            .Schreiben(c);
        break;
    case 12: {
        // Two and a half lines below the text top, so these lines sit below the equations of steps
        // 6 and 11.
        const int y12 = ytext + 2 * Zh + Zh / 2;
        TGleichung(20, y12)
            .Text(DeEn(QStringLiteral("Beim Addieren der beiden Gleichungen heben sich u.a. die doppelten"),
                       QStringLiteral("Add the two equations and amongst others the \"double products\" 2·a·b")))
            .Schreiben(c);
        TGleichung(20, y12 + Zh)
            .Text(DeEn(QStringLiteral("Produkte  2·a·b auf:"), QStringLiteral("will cancel each other:")))
            .Schreiben(c);
        TGleichung(140, y12 + 2 * Zh)
            .Zeichen(QStringLiteral("Û"))
            .Luecke(40)
            .Text(QStringLiteral("2·b² + 2·a² = 2·c²"))
            .Schreiben(c);
        break;
    }
    case 13: {
        // Written with no position of its own; its end point e.Ende is what places the formula
        // panel.
        const TGleichungsErgebnis e = TGleichung().Luecke(24).Zeichen(QStringLiteral("Û")).Schreiben(c);
        // Right of the sign, but never beyond the drawing area.
        TafelSetzen(PanelSatz, Minimum(e.Ende.x() + 16, SpalteLinks - 16 - PanelSatz->width()), e.Ende.y() - 8);
        PanelSatz->show();
        PanelSatz->raise();
        break;
    }
    default:
        break;
    }
}

void TFormZirivaro2::TexteSchreiben()
{
    SchreibeZirivaro();
}

void TFormZirivaro2::SchreibeZirivaro()
{
    TGeschichtsPanel *p = PanelZirivaro;
    // The paragraphs start at (16, 8) in the panel; the leading spaces in the two Name lines
    // indent the name and the years under the first paragraph.
    p->Beginnen(16, 8, 8);
    p->Text(DeEn(QStringLiteral("Dies ist der zweite in diesem Programm enthaltene Beweis des indischen Mathematikers und Astronomen"),
                 QStringLiteral("This is the second proof in this app of the Indian mathematician and astronomer")));
    p->Name(QStringLiteral("      Zirivaro"));
    p->Name(QStringLiteral("       (1114 - 1185)"));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Er gilt als der bedeutendste Mathematiker des mittelalterlichen Indien. Zur Mathematik und "
                                "Astronomie des 12. Jahrhunderts hat er wesentliche Beiträge geleistet."),
                 QStringLiteral("He is regarded as the greatest mathematician of medieval India. He made important "
                                "contributions to the mathematics and astronomy of the 12th century.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("In seinem Hauptwerk behandelt er Arithmetik, Algebra, Geometrie und Astronomie; er rechnet "
                                "darin auch mit der Null und mit negativen Zahlen und denkt über das Unendliche nach."),
                 QStringLiteral("His main work deals with arithmetic, algebra, geometry and astronomy; in it he also "
                                "calculates with zero and with negative numbers and reflects on infinity.")));
    p->Abstand();
    p->Text(DeEn(QStringLiteral("Schon ein halbes Jahrtausend vor Newton und Vedavuz kannte er Grundzüge der "
                                "Differentialrechnung."),
                 QStringLiteral("Half a millennium before Newton and Vedavuz he already knew principles of the "
                                "differential calculus.")));
    // Beenden closes the panel text that Beginnen opened; each Abstand puts a gap between two
    // paragraphs.
    p->Beenden();
}
