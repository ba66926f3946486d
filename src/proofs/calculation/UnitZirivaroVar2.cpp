#include "proofs/calculation/UnitZirivaroVar2.h"

#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// As in Zirivaro's proof with two squares, with gaps of 3 left and right of a side.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzZirivaro;
    s.Luecke = LueckeSeitlich3;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

const QString Quadrat2 = QStringLiteral("c²");
const QString ErsteZeileDe = QStringLiteral("Die Fläche des ganzen großen Quadrats");
const QString ErsteZeileEn = QStringLiteral("The area of the whole large square");
const QString ZweiteZeileDe = QStringLiteral("lässt sich auf zwei Arten berechnen:");
const QString ZweiteZeileEn = QStringLiteral("can be expressed in two ways:");
const QString SummeLinks = QStringLiteral("(a + b)²");
const QString SummeRechts = QStringLiteral("  =  c²  +  4 · ½·a·b");
const QString Binom = QStringLiteral("a² + 2·a·b + b²");
const QString BinomRechts = QStringLiteral("  =  c²  +  2·a·b");
const QString Notiz = QStringLiteral("| -2ab");
const QString Pfeil = QStringLiteral("Û"); // ⇔ in the "Symbol" face

// The formula panel starts at this size and is never taller than this.
constexpr int SatzStart = 40;
constexpr int SatzHoechstens = 64;

} // namespace

TFormZirivaroVar2::TFormZirivaroVar2() : TBeweisFenster(10, optionen(), zeichenSatz()) {}

int TFormZirivaroVar2::EinheitFuer(int spalteLinks, int h)
{
    const double breite = 4.0 * VerhA * VerhB / VerhC + 2.0 * VerhC; // 2c + 4h in ratio units
    return qMax(1, Minimum(Abschneiden((spalteLinks - 16) / breite), Abschneiden((((h - 16) / 3) * 2) / (2.0 * VerhC))));
}

int TFormZirivaroVar2::SchritteVerschiebung(int tempo) const
{
    return TAnimator::SchritteStrecke(std::sqrt(double(Dx) * Dx + double(Dy) * Dy), tempo);
}

void TFormZirivaroVar2::FormCreate()
{
    // The lines below the big square and the formula panel at its smallest size need this much
    // room below the square's lowest corner; on a low canvas the figure becomes smaller for them.
    PanelSatzAnpassen(MinSatzSchrift, false, [](int) { return false; });
    const int textHoehe = 16 + 2 * Zeilenhoehe + 8 + 2 * SchriftGross + 8 + 2 * SchriftGross + 16 + PanelSatz->height();
    auto setzen = [this](int einheit) {
        Skalieren(einheit);
        X0 = (SpalteLinks - 2 * SeiteC - 4 * HoeheH) / 3 + HoeheH;
        Y0 = HoeheH + SeiteC + AbschnittQ + 10;
        Dx = 2 * HoeheH + SeiteC;
        Dy = 2 * HoeheH;
        PunkteFestlegen();
    };
    setzen(EinheitFuer(SpalteLinks, Image1->height()));
    while (Einheit > 1 && V1.y() + textHoehe > Image1->height())
        setzen(Einheit - 1);

    // The formula panel is sized when step 10 shows it.
    PanelSatzAnpassen(SatzStart, false, [](int) { return false; });
    PanelBeiSchritt(PanelSatz, [](int s) { return s == 10; }, true);
}

QString TFormZirivaroVar2::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: 2. Variation zu Zirivaro (2)"),
                QStringLiteral("Proof of Pythagoras´ Theorem: 2nd Variation of Zirivaro (2)"));
}

void TFormZirivaroVar2::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    FigurSetzen(*this, X0, Y0, 0);
    Sb1 = QPoint(X0 - h, Y0 - c - q);
    Sb2 = QPoint(X0 + q - h, Y0 - c - h - q);
    Sa1 = QPoint(X0 + c + h, Y0 - c - p);
    Sa2 = QPoint(X0 + q + h, Y0 - c - h - p);
    const QPoint weg(Dx, -Dy);
    R1 = Q1 + weg;
    R2 = Q2 + weg;
    R3 = Q3 + weg;
    R4 = Q4 + weg;
    V1 = QPoint(R1.x() + p, R1.y() + h);
    V2 = QPoint(R2.x() + h, R2.y() - p);
    V3 = QPoint(R3.x() - p, R3.y() - h);
    V4 = QPoint(R4.x() - h, R4.y() + p);
}

// How far right of TextLinks the lines of steps 7 to 10 reach, in either language.
int TFormZirivaroVar2::TextBreite()
{
    TCanvas &c = Leinwand();
    auto breite = [&c](const TGleichung &g) { return g.Messen(c).Breite(); };
    const int zeilen = qMax(qMax(breite(TGleichung(0, 0).Text(ErsteZeileDe)), breite(TGleichung(0, 0).Text(ErsteZeileEn))),
                            qMax(breite(TGleichung(0, 0).Text(ZweiteZeileDe)), breite(TGleichung(0, 0).Text(ZweiteZeileEn))));
    const int summe = breite(TGleichung(0, 0).Groesse(SchriftGross).Text(SummeLinks + SummeRechts));
    // The equation of step 9 begins where "(a + b)²" ends less the width of a² + 2·a·b + b².
    const int anfang9 = breite(TGleichung(0, 0).Groesse(SchriftGross).Text(SummeLinks)) -
                        breite(TGleichung(0, 0).Groesse(SchriftGross).Text(Binom));
    const int ende9 = anfang9 + breite(TGleichung(0, 0).Groesse(SchriftGross).Text(Binom + BinomRechts)) + 8 +
                      breite(TGleichung(0, 0).Text(Notiz));
    return qMax(qMax(zeilen, summe), ende9);
}

TGleichungsErgebnis TFormZirivaroVar2::Schreiben(const TGleichung &g)
{
    const TGleichungsErgebnis e = g.Schreiben(Leinwand());
    TextUmriss = TextUmriss.united(e.Umriss);
    return e;
}

// The figure that stays while the copy moves: the triangle with its right angle and the squares
// on b, a and c. The copy's corner passes close along the side Q4T, so the square on b is drawn
// again as well: erasing the copy's last place would otherwise nick its edge.
void TFormZirivaroVar2::StandbildZeichnen()
{
    Z.C.Pen.Breite = 3;
    Z.Polygon({Q4, Q3, T}, FarbeAus(FarbeDreieck), clSchwarz, 3);
    Z.ZeichneRechterWinkel(Q4, T, Q3, clSchwarz, Z.Satz.WinkelRadius);
    ZirivaroQuadrat(Z, Q4, Sb1, Sb2, T, FarbeAus(FarbeGruen), QStringLiteral("b²"), 32, true);
    ZirivaroQuadrat(Z, Q3, Sa1, Sa2, T, FarbeAus(FarbeBlau), QStringLiteral("a²"), 32, true);
    ZirivaroQuadrat(Z, Q1, Q2, Q3, Q4, FarbeAus(FarbeRot), Quadrat2, 32, true);
}

// A light blue copy of the square on c moves up and to the right onto R1..R4.
void TFormZirivaroVar2::Verschieben(bool animiert)
{
    auto kopie = [this](const std::vector<QPoint> &P) {
        ZirivaroQuadrat(Z, P[0], P[1], P[2], P[3], FarbeAus(FarbeHellblau), Quadrat2, 32, true);
    };
    ZirivaroVerschieben(Z, Anim, {Q1, Q2, Q3, Q4}, QPoint(Dx, -Dy), SchritteVerschiebung(Tempo()), animiert, kopie,
                        [this] { StandbildZeichnen(); });
}

// The formula panel on the last line, 64 pixels right of its arrow, as large as fits below
// the line and beside the arrow (down to the shared smallest size), and never past the canvas.
void TFormZirivaroVar2::SatzSetzen()
{
    const int W = Image1->width(), H = Image1->height();
    const int links = Gleichheitsspalte - 24 + 64;
    SatzSchrift = PanelSatzAnpassen(SatzStart, false, W - links - 16, Minimum(SatzHoechstens, H - TextZeile - 16));
    const int x = qMax(0, Minimum(links, W - PanelSatz->width()));
    const int y = qMax(0, Minimum(TextZeile, H - PanelSatz->height()));
    TafelSetzen(PanelSatz, x, y);
}

void TFormZirivaroVar2::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const TColor beschr = FarbeBeschriftung;
    const QString cc = QStringLiteral("c"), aa = QStringLiteral("a"), bb = QStringLiteral("b");
    auto quadrat = [this](QPoint p1, QPoint p2, QPoint p3, QPoint p4, TFarbe fuell, const QString &text) {
        ZirivaroQuadrat(Z, p1, p2, p3, p4, FarbeAus(fuell), text, 32, true);
    };
    auto einblenden = [&](QPoint p1, QPoint p2, QPoint p3) {
        ZirivaroEinblenden(Z, Anim, p1, p2, p3, FarbeHintergrund, animiert);
    };
    auto flaeche = [&](QPoint p1, QPoint p2, QPoint p3, QPoint versatz) {
        ZirivaroFlaeche(c, p1, p2, p3, versatz, beschr);
    };
    const int achtel = SeiteC / 8;
    switch (n) {
    case 0:
        TextUmriss = QRect();
        Z.Leeren(FarbeAus(FarbeHintergrund));
        ZirivaroStartdreieck(Z, Q3, Q4, T);
        break;
    case 1:
        quadrat(Q1, Q2, Q3, Q4, FarbeRot, Quadrat2);
        quadrat(Q4, Sb1, Sb2, T, FarbeGruen, QStringLiteral("b²"));
        quadrat(Q3, Sa1, Sa2, T, FarbeBlau, QStringLiteral("a²"));
        ZirivaroQuadratBeschriften(Z, *this);
        break;
    case 2:
        Verschieben(animiert);
        ZirivaroKopieBeschriften(Z, *this);
        break;
    case 3:
        einblenden(R1, R4, V4);
        Z.SchreibeBei(R1, V4, bb, beschr, Lage::UntenLinks);
        Z.SchreibeBei(R4, V4, aa, beschr, Lage::ObenLinks);
        break;
    case 4:
        einblenden(R1, R2, V1);
        Z.SchreibeBei(R1, V1, aa, beschr, Lage::UntenLinks);
        Z.SchreibeBei(R2, V1, bb, beschr, Lage::UntenRechts);
        break;
    case 5:
        einblenden(R2, R3, V2);
        Z.SchreibeBei(R2, V2, aa, beschr, Lage::UntenRechts);
        Z.SchreibeBei(R3, V2, bb, beschr, Lage::ObenRechts);
        break;
    case 6:
        einblenden(R3, R4, V3);
        Z.SchreibeBei(R3, V3, aa, beschr, Lage::ObenRechts);
        Z.SchreibeBei(R4, V3, bb, beschr, Lage::ObenLinks);
        break;
    case 7: {
        flaeche(R1, R2, V1, {});
        flaeche(R3, R4, V3, {});
        flaeche(R2, R3, V2, QPoint(8, achtel));
        flaeche(R4, R1, V4, QPoint(-8, -achtel));
        // The column is worked out from the German line in both languages.
        const int w = TGleichung(0, 0).Text(ErsteZeileDe).Messen(c).Breite();
        TextLinks = (SpalteLinks + Q2.x() - w) / 2;
        // On a narrow canvas the column moves left as far as the widest line needs.
        TextLinks = qMax(0, Minimum(TextLinks, Image1->width() - 4 - TextBreite()));
        TextZeile = V1.y() + 16;
        Schreiben(TGleichung(TextLinks, TextZeile)
                      .Text(DeEn(ErsteZeileDe, ErsteZeileEn)));
        Schreiben(TGleichung(TextLinks, TextZeile + Zeilenhoehe)
                      .Text(DeEn(ZweiteZeileDe, ZweiteZeileEn)));
        TextZeile += 2 * Zeilenhoehe + 8;
        Schreiben(TGleichung(TextLinks, TextZeile).Groesse(SchriftGross).Text(SummeLinks));
        break;
    }
    case 8: {
        const TGleichungsErgebnis e = Schreiben(TGleichung()
                                                    .Groesse(SchriftGross)
                                                    .Merke(QStringLiteral("="))
                                                    .Text(QStringLiteral("  =  "))
                                                    .Farbe(FarbeText)
                                                    .Text(Quadrat2)
                                                    .Farbe(clSchwarz)
                                                    .Text(QStringLiteral("  +  4 · "))
                                                    .Farbe(FarbeText)
                                                    .Text(ZirivaroHalbAB));
        Gleichheitsspalte = e.X(QStringLiteral("="));
        break;
    }
    case 9:
        Gleichheitsspalte -= TGleichung(0, 0).Groesse(SchriftGross).Text(Binom).Messen(c).Breite();
        TextZeile += 2 * SchriftGross + 8;
        Schreiben(TGleichung(0, TextZeile).EndetBei(Gleichheitsspalte - 24).Groesse(SchriftGross).Zeichen(Pfeil));
        Schreiben(TGleichung(Gleichheitsspalte, TextZeile)
                      .Groesse(SchriftGross)
                      .Text(Binom + BinomRechts));
        break;
    case 10: {
        const TGleichungsErgebnis e = TGleichung(Gleichheitsspalte, TextZeile)
                                          .Groesse(SchriftGross)
                                          .Text(Binom + BinomRechts)
                                          .Messen(c);
        Schreiben(TGleichung(e.Rechts + 8, TextZeile + 6).Text(Notiz));
        TextZeile += 2 * SchriftGross + 16;
        Schreiben(TGleichung(0, TextZeile).EndetBei(Gleichheitsspalte - 24).Groesse(SchriftGross).Zeichen(Pfeil));
        SatzSetzen();
        break;
    }
    default:
        break;
    }
}
