/*
 * Draws a lesson on Pythagorean triples as a series of steps on one canvas. SchrittZeichnen(n)
 * draws step n; only steps 0, 4, 10 and 14 clear the canvas, and the others add text below what
 * earlier steps drew. FormCreate derives the layout once from Image1's width: the column count and
 * pitch of the number rows, the scale and multiple of the example triangles, and their baseline.
 * Each step stores its first y (Y1, Y3, ... Y15), and several later steps start from an earlier
 * step's y. Step 13 also needs GleichX and FormelRechts from step 12, so the steps must be drawn
 * in order.
 */
#include "explorations/UnitPythTripel.h"

#include "player/Gleichung.h"

#include <cmath>

namespace {

// Colour of the bold rule lines in steps 10 and 14.
constexpr TColor Lila = 0x8009B3;
// The character that Zeichen draws between equivalent forms, in kastenZeile (steps 7 and 9) and in
// steps 8 and 13.
const QString Aequivalent = QStringLiteral("Û");

} // namespace

// Passed once to TBeweisFenster by the constructor; none of these settings depends on the window's
// size or language.
TEngineOptionen TFormPythTripel::Optionen()
{
    TEngineOptionen o;
    o.OhnePause = true;
    o.ImmerOhneAnimation = true;
    o.ZeichneLoeschtAbbruch = true;
    // Image1 lies under the title panel: BildHoehe - 96 high (FormCreate moves it to y = 72).
    o.Rahmen.Image1Abzug = 96;
    return o;
}

// The 15 equals the highest step that SchrittZeichnen's switch handles.
TFormPythTripel::TFormPythTripel() : TBeweisFenster(15, Optionen()) {}

QString TFormPythTripel::Titel() const
{
    return DeEn(QStringLiteral("Pythagoräische Zahlen-Tripel"), QStringLiteral("Triples of Pythagorean Numbers"));
}

// Starting from TZahlenreihe's default Anzahl, the width is split into Anzahl + 1 equal columns.
// Columns narrower than 48 pixels drop one column at a time, and columns wider than 50 add one at
// a time, up to 255. Example, starting at 18 with width 1000: 1000 / 19 = 52 > 50, so Anzahl
// becomes 19 and Spalte 1000 / 20 = 50, which ends the growth.
TFormPythTripel::TZahlenreihe TFormPythTripel::ZahlenreiheFuer(int breite)
{
    // Columns 1 to 17 carry the examples, so there are never fewer than 18.
    TZahlenreihe z;
    z.Spalte = breite / (z.Anzahl + 1);
    while (z.Spalte < 48 && z.Anzahl >= 19) {
        --z.Anzahl;
        z.Spalte = breite / (z.Anzahl + 1);
    }
    while (z.Spalte > 50 && z.Anzahl < 255) {
        ++z.Anzahl;
        z.Spalte = breite / (z.Anzahl + 1);
    }
    return z;
}

// The denominator counts units of the example row drawn by beispielDreiecke. That row starts one
// unit in and advances cc + 1 units per triangle, so it ends at 39 + 5k units, leaving one more
// unit plus 16 pixels free. Example: width 800 and k = 2 give 784 / 50 = 15.68, which Abschneiden
// turns into the scale. The result is bounded to 1..255 so it fits a quint8.
quint8 TFormPythTripel::MasstabFuer(int breite)
{
    const int k = FaktorFuer(breite);
    return quint8(qBound(1, Abschneiden((breite - 16) / double(5 + 13 + 17 + 5 * k + 5)), 255));
}

// The apex of a triangle with hypotenuse cc on the baseline lies a·b/cc units above it, so the
// baseline must sit below the tallest apex. Only 8-15-17 (120/17 ≈ 7.06) and the k-fold 3-4-5
// (12k/5) can be tallest, since 3-4-5 gives 2.4 and 5-12-13 about 4.6. Example: masstab 15, faktor
// 2 give hoch1 = 106 and hoch2 = 72, so the baseline is 106 + FensterSchriftHoehe + 64.
int TFormPythTripel::GrundlinieFuer(int masstab, int faktor)
{
    const int hoch1 = Runden(8.0 * 15 / 17 * masstab);
    const int hoch2 = Runden(3.0 * faktor * 4 * faktor / (5.0 * faktor) * masstab);
    return qMax(hoch1, hoch2) + FensterSchriftHoehe + 64;
}

void TFormPythTripel::FormCreate()
{
    // Image1 must get its size before the layout below reads its width.
    Image1->setGeometry(8, 72, BildBreite - 177 - 48, BildHoehe - 96);
    PanelTitel = new TPanel(this);
    PanelTitel->setGeometry(152, 16, 505, 49); // above the drawing surface, not over it
    PanelTitel->setFont(SchriftPixel(21, true));
    PanelTitel->SetzeFarbe(FarbeAus(FarbePanel));
    PanelTitel->SetzeBevel(TBevel::Keine, TBevel::Erhoben, 1);

    const int breite = Image1->width();
    const TZahlenreihe z = ZahlenreiheFuer(breite);
    Anzahl = z.Anzahl;
    Spalte = z.Spalte;
    Faktor = FaktorFuer(breite);
    Masstab = MasstabFuer(breite);
    // Grundlinie depends on Masstab and Faktor, so it is computed after both.
    Grundlinie = GrundlinieFuer(Masstab, Faktor);
    // The window's own pitches come from the line pitch of the moment this window is created in
    // the program's order (two pixels below the double font size), not from the final one.
    const int zh = ZeilenhoeheBeimErzeugen();
    // Integer pitches of 1.25 and 1.5 line heights: zh = 20 gives Zh125 = 25 and Zh15 = 30.
    // textSchritt1 and several steps space lines by Zh125, while steps 13 and 15 use Zh15.
    Zh125 = zh + zh / 4;
    Zh15 = zh + zh / 2;
}

void TFormPythTripel::TexteSchreiben()
{
    PanelTitel->SetzeCaption(DeEn(QStringLiteral("Pythagoräische Zahlen-Tripel"), QStringLiteral("Pythagorean Triples")));
}

// The three number rows sit at 3.5, 4.5 and 6.5 line heights (Zeilenhoehe 24 gives 84, 108 and
// 156). The line introducing the differences in step 5 is written between the squares and the
// differences, at 5.5 line heights.
int TFormPythTripel::ZahlenY() const
{
    return 3 * Zeilenhoehe + Zeilenhoehe / 2;
}

int TFormPythTripel::QuadrateY() const
{
    return 4 * Zeilenhoehe + Zeilenhoehe / 2;
}

int TFormPythTripel::DifferenzenY() const
{
    return 6 * Zeilenhoehe + Zeilenhoehe / 2;
}

// ---- drawing routines ---------------------------------------------------------------------

void TFormPythTripel::image1Neu(bool stiftSetzen)
{
    // Fills the whole canvas with the background colour. With stiftSetzen false the pen stays as
    // it was; step 10 is the only caller passing false.
    TCanvas &c = Leinwand();
    if (stiftSetzen)
        c.Pen = TStift{FarbeAus(FarbeHintergrund), 1};
    c.Brush = TPinsel{FarbeAus(FarbeHintergrund), TPinselStil::Solid};
    c.FillRect(0, 0, c.Breite(), c.Hoehe());
}

// Writes one line of plain or bold text at (x, y). sichtbar goes to TGleichung::Schreiben
// unchanged, so textSchritt1 and textSchritt11 can write the same lines again with false.
void TFormPythTripel::zeile(int x, int y, const QString &text, bool sichtbar, bool fett)
{
    TGleichung(x, y).Fett(fett).Text(text).Schreiben(Leinwand(), sichtbar);
}

// Turns a placement code into the top-left corner for TextOut, from the midpoint m and the half
// width w and half height h of the text. Example: Unten with w = 10, h = 7 at m = (100, 200) gives
// e = (90, 200), centring the text beneath the midpoint. Rechts starts 3 pixels right of m and
// centres the text vertically. An unknown code returns false and leaves e unchanged.
bool TFormPythTripel::LabelEcke(QPoint m, int w, int h, int code, QPoint &e)
{
    const int x = m.x(), y = m.y();
    switch (code) {
    case TripelLage::Links: e = {x - 2 * w - 2, y - h}; return true;
    case TripelLage::Rechts: e = {x + 3, y - h}; return true;
    case TripelLage::Oben: e = {x - w, y - 2 * h}; return true;
    case TripelLage::Unten: e = {x - w, y}; return true;
    case TripelLage::ObenLinks: e = {x - 2 * w - 1, y - 2 * h - 1}; return true;
    case TripelLage::UntenRechts: e = {x + 1, y + 1}; return true;
    case TripelLage::ObenRechts: e = {x + 1, y - 2 * h - 1}; return true;
    case TripelLage::UntenLinks: e = {x - 2 * w - 1, y - 1}; return true;
    case TripelLage::Mitte: e = {x - w, y - h}; return true;
    default: return false;
    }
}

// Labels side PQ at its integer midpoint in bold, SchriftNormal - 8 pixels, with the brush
// cleared. If LabelEcke rejects the code nothing is written. In both cases bold and the brush
// style are reset, so later TextOut calls draw normal text on a solid brush.
void TFormPythTripel::SchreibeSeitenlaenge(QPoint P, QPoint Q, const QString &text, TColor farbe, int code)
{
    TCanvas &c = Leinwand();
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal - 8, true, false, farbe};
    c.Brush.Stil = TPinselStil::Leer;
    const QSize g = c.TextExtent(text);
    const QPoint m((P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2);
    QPoint e;
    if (LabelEcke(m, g.width() / 2, g.height() / 2, code, e))
        c.TextOut(e.x(), e.y(), text);
    c.Font.Fett = false;
    c.Brush.Stil = TPinselStil::Solid;
}

// Fills ABC with a 3-pixel red outline and labels a on CB, b on CA and cc on AB. In
// beispielDreiecke A lies left of C, B right of it, and C above the baseline. So a goes above
// right, b above left and cc below the base.
void TFormPythTripel::ZeichneZahlendreieck(QPoint A, QPoint B, QPoint C, int a, int b, int cc)
{
    TCanvas &c = Leinwand();
    c.Pen = TStift{clRot, 3};
    c.Brush = TPinsel{FarbeAus(FarbeDreieck), TPinselStil::Solid};
    c.Polygon({A, B, C});
    SchreibeSeitenlaenge(C, B, QString::number(a), FarbeBeschriftung, A.x() < C.x() ? TripelLage::ObenRechts : TripelLage::ObenLinks);
    SchreibeSeitenlaenge(C, A, QString::number(b), FarbeBeschriftung, B.x() < C.x() ? TripelLage::ObenRechts : TripelLage::ObenLinks);
    SchreibeSeitenlaenge(A, B, QString::number(cc), FarbeBeschriftung, C.y() < A.y() ? TripelLage::Unten : TripelLage::Oben);

    // The right angle at C, from the ray towards A to the ray towards B, with its dot on the
    // bisector at half the radius.
    const int r = 20;
    c.Pen = TStift{clRot, 2};
    c.Brush.Stil = TPinselStil::Leer;
    c.Arc(C.x() - r, C.y() - r, C.x() + r, C.y() + r, A.x(), A.y(), B.x(), B.y());
    // The dot's direction is the sum of the unit vectors along CA and CB, which points along the
    // bisector; dividing by its length n and scaling by r / 2 puts the dot 10 pixels from C.
    // Example: CA pointing left (wa = π) and CB down (wb = π/2) give (-1, 1) and n = √2, so the
    // dot lands at C + (-7, 7).
    const double wa = std::atan2(double(A.y() - C.y()), double(A.x() - C.x()));
    const double wb = std::atan2(double(B.y() - C.y()), double(B.x() - C.x()));
    const double mx = std::cos(wa) + std::cos(wb), my = std::sin(wa) + std::sin(wb);
    const double n = std::hypot(mx, my);
    const QPoint punkt(C.x() + Runden(r / 2.0 * mx / n), C.y() + Runden(r / 2.0 * my / n));
    c.Font = TSchrift{QStringLiteral("Symbol"), 20, false, false, clRot};
    const QString zeichen(QChar(0xB7));
    const QSize g = c.TextExtent(zeichen);
    c.TextOut(punkt.x() - g.width() / 2, punkt.y() - g.height() / 2, zeichen);
    c.Font.Name = QStringLiteral("Comic Sans MS");
    c.Brush.Stil = TPinselStil::Solid;
}

// Places the four triangles left to right on the baseline g, each with hypotenuse AB of cc units.
// C is the apex over the foot of the altitude, b²/cc units right of A and a·b/cc units up. Example
// 3-4-5 with m = 15: B = A + 75 and C = A + (48, -36), so |CA| = 60 = 4·15 and |CB| = 45 = 3·15.
// Each triangle is kept in Dreiecke, and x advances cc + 1 units, leaving one unit of gap.
void TFormPythTripel::beispielDreiecke()
{
    TCanvas &c = Leinwand();
    const int k = Faktor, m = Masstab, g = Grundlinie;
    const int tripel[4][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {3 * k, 4 * k, 5 * k}};
    int x = m;
    for (int i = 0; i < 4; ++i) {
        const int a = tripel[i][0], b = tripel[i][1], cc = tripel[i][2];
        const QPoint A(x, g), B(x + m * cc, g);
        const QPoint C(A.x() + Runden(double(b) * b / cc * m), g - Runden(double(a) * b / cc * m));
        Dreiecke[size_t(i)] = {a, b, cc, A, B, C};
        ZeichneZahlendreieck(A, B, C, a, b, cc);
        const int mitte = x + (m * cc) / 2;
        // (Built by concatenation: QString::arg would read "%1²" as a placeholder with two digits.)
        const QString hoch2 = QStringLiteral("²");
        const QString gleichung = QString::number(a) + hoch2 + QLatin1Char('+') + QString::number(b) + hoch2 + QLatin1Char('=') +
                                  QString::number(cc) + hoch2;
        // The second line shows the squared values, e.g. 9+16=25 for the first triangle, in silver
        // 40 pixels below the equation.
        const QString werte = QStringLiteral("%1+%2=%3").arg(a * a).arg(b * b).arg(cc * cc);
        c.Brush.Stil = TPinselStil::Leer;
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal, false, false, FarbeBeschriftung};
        c.TextOut(mitte - c.TextWidth(gleichung) / 2, g + 30, gleichung);
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal - 4, false, false, clSilber};
        c.TextOut(mitte - c.TextWidth(werte) / 2, g + 70, werte);
        c.Brush.Stil = TPinselStil::Solid;
        x += m * (cc + 1);
    }
}

// Writes text centred on x with its top at y. A negative kasten leaves the brush clear, and any
// other colour boxes the text. Brush style and bold are reset afterwards; font colour and size are
// not.
void TFormPythTripel::zahlMittig(int x, int y, const QString &text, int groesse, bool fett, TColor farbe, TColor kasten)
{
    TCanvas &c = Leinwand();
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), groesse, fett, false, farbe};
    c.Brush = kasten < 0 ? TPinsel{0, TPinselStil::Leer} : TPinsel{kasten, TPinselStil::Solid};
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
    c.Brush.Stil = TPinselStil::Solid;
    c.Font.Fett = false;
}

// Redraws the two squares q1² and q2² and the differences 2k + 1 for d1 and d2, boxed in kasten; a
// d of 0 or below draws no difference. Example from step 7: (12, 13, 12, 0) boxes 144, 169 and 25,
// the difference between them.
void TFormPythTripel::hervorheben(TColor kasten, int q1, int q2, int d1, int d2)
{
    for (int k : {q1, q2})
        zahlMittig(SpalteX(k), QuadrateY(), QString::number(k * k), SchriftNormal, true, FarbeBeschriftung, kasten);
    for (int k : {d1, d2})
        if (k > 0)
            zahlMittig(DifferenzX(k), DifferenzenY(), QString::number(2 * k + 1), SchriftNormal, true, clBlau, kasten);
}

void TFormPythTripel::kastenZeile(int y, TColor kasten, const QStringList &stuecke)
{
    // The first piece at TextLinks, then ⇔ and the next piece, each 20 pixels after the pen.
    TGleichung g(TextLinks, y);
    // Kasten and OhneKasten switch the box per piece, so only the pieces are boxed and the sign
    // between them stays plain.
    for (int i = 0; i < stuecke.size(); ++i) {
        if (i > 0)
            g.OhneKasten().Luecke(20).Zeichen(Aequivalent).Luecke(20);
        g.Kasten(kasten).Text(stuecke[i]);
    }
    g.Schreiben(Leinwand());
}

void TFormPythTripel::textSchritt1(bool s)
{
    // Lines of this step are spaced by Zh125, while textSchritt11 spaces its lines by Zeilenhoehe.
    const int P = Zh125;
    zeile(TextLinks, Y1, DeEn(QStringLiteral("Fasst man drei Zahlen zusammen, so spricht man von einem \"Tripel\"."),
                              QStringLiteral("Three numbers combined are called a \"triple\".")),
          s);
    TGleichung(TextLinks, Y1 + P)
        .Text(DeEn(QStringLiteral("Die Seiten eines rechtwinkligen Dreiecks bilden ein \""),
                   QStringLiteral("The sides of a right-angled triangle form a so-called \"")))
        .Fett()
        .Text(DeEn(QStringLiteral("Pythagoräisches Tripel"), QStringLiteral("Pythagorean Triple")))
        .Fett(false)
        .Text(QStringLiteral("\","))
        .Schreiben(Leinwand(), s);
    zeile(TextLinks, Y1 + 2 * P, DeEn(QStringLiteral("weil sie den Satz des Pythagoras erfüllen."),
                                      QStringLiteral("because they satisfy the Pythagorean Theorem.")),
          s);
    zeile(TextLinks, Y1 + 3 * P,
          DeEn(QStringLiteral("(8 | 15 | 17) ist also ein solches Tripel, weil 8² + 15² = 17², anders gesagt:"),
               QStringLiteral("So (8 | 15 | 17) is such a triple, because 8² + 15² = 17², in other words:")),
          s);
    zeile(TextLinks, Y1 + 4 * P,
          DeEn(QStringLiteral("weil das Dreieck mit den Seiten 8, 15 und 17 rechtwinklig ist."),
               QStringLiteral("because the triangle with the side lengths 8, 15 and 17 is right-angled.")),
          s);
}

void TFormPythTripel::textSchritt11(bool s)
{
    // The example's numbers follow the rule of step 10 for n = 7: (49 - 1) / 2 = 24 and 24 + 1 =
    // 25.
    const int L = Zeilenhoehe;
    zeile(TextLinks, Y11, DeEn(QStringLiteral("Ein Beispiel:"), QStringLiteral("An example:")), s);
    zeile(TextLinks, Y11 + L, DeEn(QStringLiteral("Die erste Zahl sei n  =  7."), QStringLiteral("As the first number choose n  =  7.")), s);
    TGleichung(TextLinks, Y11 + 2 * L)
        .Text(DeEn(QStringLiteral("Dann ist die zweite Zahl  =  "), QStringLiteral("Then the second number  =  ")))
        .Text(QStringLiteral("½·(n² - 1)  =  24"))
        .Schreiben(Leinwand(), s);
    zeile(TextLinks, Y11 + 3 * L,
          DeEn(QStringLiteral("und die dritte ist um 1 größer, also  25."),
               QStringLiteral("and the third number is greater by 1, so it is  25.")),
          s);
    TGleichung(TextLinks, Y11 + 4 * L)
        .Text(DeEn(QStringLiteral("Tatsächlich:"), QStringLiteral("Indeed:")))
        .Text(QStringLiteral("  7² + 24²  =  49 + 576  =  625  =  25²"))
        .Schreiben(Leinwand(), s);
}

// ---- the steps ----------------------------------------------------------------------------

void TFormPythTripel::SchrittZeichnen(int n, bool)
{
    // The bool parameter is unused. TextLinks is reset to 20 on every call, since zeile,
    // kastenZeile and the step texts start there.
    TCanvas &c = Leinwand();
    const int L = Zeilenhoehe, P = Zh125;
    TextLinks = 20;
    const bool d = Deutsch;
    switch (n) {
    case 0:
        image1Neu(true);
        zeile(20, 10, DeEn(QStringLiteral("Es gibt rechtwinklige Dreiecke, deren Seitenlängen natürliche Zahlen sind. Z.B.:"),
                           QStringLiteral("There are right-angled triangles whose side lengths are integers, for example:")));
        beispielDreiecke();
        break;
    case 1:
        // Y1 lies 112 pixels below the baseline, beneath the equation (g + 30) and the squared
        // values (g + 70) of the example row.
        Y1 = Grundlinie + 112;
        textSchritt1(true);
        break;
    case 2:
        // Step 2 writes the five lines of step 1 with sichtbar false, then puts its question at
        // Y1.
        textSchritt1(false);
        zeile(TextLinks, Y1, DeEn(QStringLiteral("Wie viele solche Pythagoräischen Tripel (PT) gibt es? Wie findet man sie?"),
                                  QStringLiteral("How many such Pythagorean Triples (PT) exist? How to find them?")));
        break;
    case 3:
        // Y3 comes from Y1 of steps 1 and 2, one and a half lines below the question.
        Y3 = Y1 + L + L / 2;
        zeile(TextLinks, Y3, DeEn(QStringLiteral("Die erste Frage ist einfach zu beantworten:"),
                                  QStringLiteral("The first question is easily answered:")));
        zeile(TextLinks, Y3 + P, DeEn(QStringLiteral("Wenn (3|4|5) ein PT ist, gilt dies auch für (6|8|10), (9|12|15), ..."),
                                      QStringLiteral("If (3|4|5) is a PT, then so are (6|8|10), (9|12|15), ...")));
        zeile(TextLinks, Y3 + 2 * P, DeEn(QStringLiteral("Dreiecke mit diesen Seiten sind ja zueinander ähnlich und damit"),
                                          QStringLiteral("Triangles with these sides are similar and therefore they are all")));
        zeile(TextLinks, Y3 + 3 * P, DeEn(QStringLiteral("alle rechtwinklig. (Vergleiche die Dreiecke links und rechts oben.)"),
                                          QStringLiteral("right-angled. (Compare the left and the right triangle above.)")));
        break;
    case 4:
        image1Neu(true);
        zeile(TextLinks, L, DeEn(QStringLiteral("Eine Antwort auf die zweite Frage:"), QStringLiteral("An answer to the second question:")));
        TGleichung(TextLinks, 2 * L + L / 2)
            .Fett()
            .Text(DeEn(QStringLiteral("1. Methode:"), QStringLiteral("1st method:")))
            .Fett(false)
            .Text(DeEn(QStringLiteral(" Untersuche die  "), QStringLiteral(" Have a look at the  ")))
            .Fett()
            .Farbe(FarbeBeschriftung)
            .Text(DeEn(QStringLiteral("Quadrate"), QStringLiteral("squares")))
            .Fett(false)
            .Farbe(clSchwarz)
            .Text(DeEn(QStringLiteral("  der natürlichen Zahlen"), QStringLiteral("  of the integers")))
            .Schreiben(c);
        // Column k shows k and k² at SpalteX(k), for every one of the Anzahl columns computed in
        // FormCreate.
        for (int k = 1; k <= Anzahl; ++k) {
            zahlMittig(SpalteX(k), ZahlenY(), QString::number(k), SchriftKlein, false, clSchwarz);
            zahlMittig(SpalteX(k), QuadrateY(), QString::number(k * k), SchriftNormal, true, FarbeBeschriftung);
        }
        break;
    case 5: {
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal, true, false, clSchwarz};
        // The continuation starts after the width of the bold label, measured with the bold font
        // set on the line before. It is written at 5.5 line heights, between the squares row and
        // the differences row.
        const int x = 20 + c.TextWidth(DeEn(QStringLiteral("1. Methode "), QStringLiteral("1st Methode")));
        TGleichung(x, 4 * L + L + L / 2)
            .Text(DeEn(QStringLiteral("und die "), QStringLiteral("and the ")))
            .Fett()
            .Farbe(clBlau)
            .Text(DeEn(QStringLiteral("Differenzen"), QStringLiteral("differences")))
            .Fett(false)
            .Farbe(clSchwarz)
            .Text(DeEn(QStringLiteral(" zwischen benachbarten Quadraten:"), QStringLiteral(" between neighbouring squares:")))
            .Schreiben(c);
        // Between columns k and k + 1 the difference is (k + 1)² - k² = 2k + 1, so Anzahl columns
        // give Anzahl - 1 differences; e.g. k = 12 gives 169 - 144 = 25.
        for (int k = 1; k <= Anzahl - 1; ++k)
            zahlMittig(DifferenzX(k), DifferenzenY(), QString::number(2 * k + 1), SchriftNormal, true, clBlau);
        break;
    }
    case 6:
        // 7.5 line heights puts this text one line below the differences row at 6.5.
        Y6 = 2 * L + 5 * L + L / 2;
        zeile(TextLinks, Y6, DeEn(QStringLiteral("Diese Differenzen sind die ungeraden Zahlen (ohne die \"1\")"),
                                  QStringLiteral("These differences are the odd numbers (without \"1\")")));
        zeile(TextLinks, Y6 + L, DeEn(QStringLiteral(" - darunter sind wieder Quadrate!"),
                                      QStringLiteral(" - among them you can find squares again!")));
        break;
    case 7:
        Y7 = Y6 + 2 * P;
        zeile(TextLinks, Y7, DeEn(QStringLiteral("Zum Beispiel: 25 ist eine solche Differenz, nämlich von 169 und 144! Also gilt "),
                                  QStringLiteral("For example: 25 is such a difference, that of 169 and 144. So")));
        kastenZeile(Y7 + P, clLimette,
                    {QStringLiteral("25  =  169 - 144"), QStringLiteral(" 5²  =  13² - 12²"), QStringLiteral("5² + 12²  =  13²")});
        hervorheben(clLimette, 12, 13, 12, 0);
        break;
    case 8:
        Y8 = Y7 + 2 * P;
        if (d) {
            zeile(TextLinks, Y8, QStringLiteral("Eine weitere Möglichkeit: Zwei (oder mehr) benachbarte Differenzen"));
            zeile(TextLinks, Y8 + P, QStringLiteral("bilden zusammen eine Quadratzahl:"));
        } else {
            zeile(TextLinks, Y8, QStringLiteral("Furthermore: Two (or even more) neighbouring differences"));
            zeile(TextLinks, Y8 + L, QStringLiteral("together may form a square number:"));
        }
        TGleichung(TextLinks, Y8 + 2 * P)
            .Kasten(clCyan)
            .Text(QStringLiteral("31 + 33  =  64  =  8²"))
            .OhneKasten()
            .Text(DeEn(QStringLiteral("  und  "), QStringLiteral("  and  ")))
            .Kasten(clCyan)
            .Text(QStringLiteral("225 + (31 + 33)  =  289"))
            .OhneKasten()
            .Luecke(20)
            .Zeichen(Aequivalent)
            .Luecke(20)
            .Kasten(clCyan)
            .Text(QStringLiteral(" 15² + 8²  =  17²"))
            .Schreiben(c);
        // 31 and 33 are the differences after 15² and 16² (2·15 + 1 and 2·16 + 1). Together they
        // span 17² - 15² = 289 - 225 = 64 = 8², and d1 = 15, d2 = 16 box them.
        hervorheben(clCyan, 15, 17, 15, 16);
        break;
    case 9:
        Y9 = Y8 + 3 * P;
        zeile(TextLinks, Y9, DeEn(QStringLiteral("Manchmal erhält man auch nicht-\"gekürzte\" Tripel, wie z.B."),
                                  QStringLiteral("Sometimes you may get a not-\"reduced\" triple, as for example")));
        kastenZeile(Y9 + P, clWeiss,
                    {QStringLiteral("64  + (17 + 19)  =  100"), QStringLiteral("8² + 6²  =  10²"), QStringLiteral("4² + 3²  =  5²")});
        // 17 and 19 are the differences after 8² and 9², spanning 10² - 8² = 36 = 6², which yields
        // the non-reduced 6-8-10.
        hervorheben(clWeiss, 8, 10, 8, 9);
        break;
    case 10:
        image1Neu(false);
        // On the cleared canvas Y10 restarts at one line height, and Y11 to Y13 follow from it.
        Y10 = L;
        zeile(TextLinks, Y10, DeEn(QStringLiteral("2. Methode, die angeblich auf Pythagoras zurückgeht:"),
                                   QStringLiteral("2nd method, which is said to go back to Pythagoras himself:")),
              true, true);
        TGleichung(40, Y10 + L)
            .Fett()
            .Farbe(Lila)
            .Text(DeEn(QStringLiteral("Man nehme eine ungerade Zahl n."), QStringLiteral("Take any odd number n.")))
            .Schreiben(c);
        TGleichung(40, Y10 + 2 * L)
            .Fett()
            .Farbe(Lila)
            .Text(DeEn(QStringLiteral("Zusammen mit  ½·(n² - 1) und der nächsthöheren Zahl bildet sie ein PT."),
                       QStringLiteral("It forms a PT together with  ½·(n² - 1)  and  the next higher number.")))
            .Schreiben(c);
        break;
    case 11:
        // Y11 lies 3.5 lines below Y10, beneath the two rule lines.
        Y11 = Y10 + 3 * L + L / 2;
        textSchritt11(true);
        break;
    case 12: {
        // Y12 is only half a line below Y11, so step 12 first writes step 11's lines with sichtbar
        // false and then uses their space.
        textSchritt11(false);
        Y12 = Y11 + L / 2;
        zeile(TextLinks, Y12, DeEn(QStringLiteral("Warum erhält man so immer Pythagoräische Zahlentripel?"),
                                   QStringLiteral("Why do you always get Pythagorean Triples with this method?")),
              true, true);
        zeile(TextLinks, Y12 + P, DeEn(QStringLiteral("Also: die erste Zahl ist n (warum muss sie ungerade sein?),"),
                                       QStringLiteral("The first number we called n (why does it have to be odd?),")));
        // For an odd n, n² - 1 is a multiple of 8: ½(n² - 1) is even and ½(n² + 1) odd.
        zeile(TextLinks, Y12 + 2 * P, DeEn(QStringLiteral("die zweite ist  ½·(n² - 1)   (das ist immer gerade) und"),
                                           QStringLiteral("the second number is  ½·(n² - 1)   (that is always even) and")));
        zeile(TextLinks, Y12 + 3 * P,
              DeEn(QStringLiteral("die dritte - um 1 größer -  ist  ½·(n² + 1)  (das ist immer eine ungerade Zahl). "),
                   QStringLiteral("the third - greater by 1 -  is  ½·(n² + 1)  (that is always an odd number).")));
        const TGleichungsErgebnis e = TGleichung(TextLinks, Y12 + 4 * P)
                                          .Text(DeEn(QStringLiteral("Dann soll gelten:    n² + [½·(n² - 1)]²  "),
                                                     QStringLiteral("We have to prove:    n² + [½·(n² - 1)]²  ")))
                                          .Merke(QStringLiteral("gleich"))
                                          .Text(QStringLiteral("=  [½·(n² + 1)]²"))
                                          .Schreiben(c);
        // GleichX is the x of the equals sign marked "gleich"; step 13 aligns the equals signs of
        // its two lines under it. FormelRechts, 20 pixels past the formula's end, is where step 13
        // writes "| ·4". Both must come from step 12 before step 13 is drawn.
        GleichX = e.X(QStringLiteral("gleich"));
        GleichheitsX[0] = GleichX;
        FormelRechts = e.Ende.x() + 20;
        break;
    }
    case 13: {
        Y13 = Y12 + 6 * L + L / 2;
        // "| ·4" sits Zh15 above Y13, right of step 12's formula. Its remark follows 20 pixels
        // after it, 6 pixels lower, in a font 4 smaller.
        const TGleichungsErgebnis mal4 = TGleichung(FormelRechts, Y13 - Zh15).Text(QStringLiteral("| ·4")).Schreiben(c);
        TGleichung(mal4.Ende.x() + 20, mal4.Ende.y() + 6)
            .Groesse(SchriftNormal - 4)
            .Text(DeEn(QStringLiteral("(vereinfacht die Rechnung)"), QStringLiteral("(makes the calculation easier)")))
            .Schreiben(c);
        // Each line begins so far left of GleichX as the text before its equals sign is wide.
        const QString links1 = QStringLiteral("4n² + (n² - 1)²  ");
        // Messen gives the width without drawing. The equivalence sign goes 40 pixels left of
        // where the line starts.
        const TGleichungsErgebnis w1 = TGleichung(0, 0).Text(links1).Messen(c);
        TGleichung(GleichX - w1.Breite() - 40, Y13).Zeichen(Aequivalent).Schreiben(c);
        const TGleichungsErgebnis z1 = TGleichung(GleichX - w1.Breite(), Y13)
                                           .Text(links1)
                                           .Merke(QStringLiteral("gleich"))
                                           .Text(QStringLiteral("=  (n² + 1)²"))
                                           .Schreiben(c);
        GleichheitsX[1] = z1.X(QStringLiteral("gleich"));

        // The second line has a raised 4, so its offset up to "=" is read from the mark "gleich"
        // of a copy measured at x = 0; the same lambda then draws it at GleichX - w2. The algebra:
        // (n² - 1)² = n⁴ - 2n² + 1, and adding 4n² gives n⁴ + 2n² + 1 = (n² + 1)². For n = 7: 196
        // + 2304 = 2500 = 50².
        auto zeile2 = [](int x, int y) {
            return TGleichung(x, y)
                .Text(QStringLiteral("4n² + n"))
                .Fett()
                .Hoch(QStringLiteral("4"), 8, 0)
                .Fett(false)
                .Text(QStringLiteral(" - 2n² + 1  "))
                .Merke(QStringLiteral("gleich"))
                .Text(QStringLiteral("=  n"))
                .Fett()
                .Hoch(QStringLiteral("4"), 8, 0)
                .Fett(false)
                .Text(QStringLiteral(" + 2n² + 1     qed."));
        };
        const int y2 = Y13 + Zh15;
        const int w2 = zeile2(0, 0).Messen(c).X(QStringLiteral("gleich"));
        TGleichung(GleichX - w2 - 40, y2).Zeichen(Aequivalent).Schreiben(c);
        GleichheitsX[2] = zeile2(GleichX - w2, y2).Schreiben(c).X(QStringLiteral("gleich"));
        break;
    }
    case 14:
        // Step 14 starts a cleared canvas, with Y14 again at one line height.
        image1Neu(true);
        Y14 = L;
        if (d) {
            zeile(TextLinks, Y14, QStringLiteral("3. Methode, allgemeiner als die vorhergehende:"), true, true);
            zeile(TextLinks, Y14 + P, QStringLiteral("Unter den vielen weiteren Möglichkeiten sei noch die folgende genannt:"));
            TGleichung(60, Y14 + 2 * P)
                .Fett()
                .Farbe(Lila)
                .Text(QStringLiteral("Man nehme irgend zwei ungerade natürliche Zahlen  n  und  m,  n > m."))
                .Schreiben(c);
            TGleichung(60, Y14 + 3 * P)
                .Fett()
                .Farbe(Lila)
                .Text(QStringLiteral("Dann bilden  x  =  n·m,  y  =  ½·(n² - m²)  und  z = ½·(n² + m²)  ein PT."))
                .Schreiben(c);
            zeile(20, Y14 + 4 * P, QStringLiteral("Die Ähnlichkeit mit dem vorhergehenden Weg ist nicht zu übersehen,"));
            zeile(20, Y14 + 5 * P, QStringLiteral("der Beweis verläuft genau so."));
        } else {
            zeile(TextLinks, Y14, QStringLiteral("3rd method, more general than the previous one:"), true, true);
            zeile(TextLinks, Y14 + P, QStringLiteral("Of the many ways to get PTs let us have a look at the following:"));
            TGleichung(20, Y14 + 2 * P).Fett().Farbe(Lila).Text(QStringLiteral("Take any two odd integers  n  and  m,  n > m.")).Schreiben(c);
            TGleichung(20, Y14 + 3 * P)
                .Fett()
                .Farbe(Lila)
                .Text(QStringLiteral("Then   x  =  n·m,  y  =  ½·(n² - m²)  and  z = ½·(n² + m²)  form a PT."))
                .Schreiben(c);
            zeile(20, Y14 + 4 * P, QStringLiteral("The likeness to the previous way is not to be missed,"));
            zeile(20, Y14 + 5 * P, QStringLiteral("the proof runs just the same way."));
        }
        break;
    case 15: {
        // Y15 lies six lines and Zh15 below Y14, beneath the six lines of step 14.
        Y15 = Y14 + 6 * L + Zh15;
        const TGleichungsErgebnis e = TGleichung(TextLinks, Y15)
                                          .Fett()
                                          .Text(DeEn(QStringLiteral("Beispiel: "), QStringLiteral("An example: ")))
                                          .Fett(false)
                                          .Text(DeEn(QStringLiteral("n = 121,  m = 41  ergibt:"), QStringLiteral("n = 121,  m = 41  results in:")))
                                          .Schreiben(c);
        // Each value line is ended at xr by EndetBei, so the three lines finish where the example
        // heading ends.
        const int xr = e.Ende.x();
        const QString namen[3] = {QStringLiteral("n·m  =  "), QStringLiteral("½·(n² - m²)  =  "), QStringLiteral("½·(n² + m²)  =  ")};
        const int n1 = 121, m1 = 41;
        // With odd n and m, both n² - m² and n² + m² are even, so the halves are exact. 121·41 =
        // 4961, (14641 - 1681) / 2 = 6480 and (14641 + 1681) / 2 = 8161, and 4961² + 6480² =
        // 66601921 = 8161².
        const int werte[3] = {n1 * m1, (n1 * n1 - m1 * m1) / 2, (n1 * n1 + m1 * m1) / 2};
        for (int i = 0; i < 3; ++i)
            TGleichung(0, Y15 + (i + 1) * P).EndetBei(xr).Text(namen[i]).Fett().Text(QString::number(werte[i])).Schreiben(c);
        zeile(20, Y15 + 4 * P, DeEn(QStringLiteral("Das sind genau die drei Zahlen, die man in Mesopotamien auf"),
                                    QStringLiteral("These are exactly the numbers found on a cuneiform inscription")));
        zeile(20, Y15 + 5 * P, DeEn(QStringLiteral("einer Keilschrifttafel geschrieben fand!"), QStringLiteral("in Mesopotamia!")));
        break;
    }
    // Steps outside 0..15 draw nothing.
    default:
        break;
    }
}
