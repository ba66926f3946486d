#include "proofs/thought/UnitVedavuz.h"

#include "player/Bogen.h"
#include "player/Geschichte.h"
#include "player/TextTafel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

TZeichenSatz zeichenSatz()
{
    return SatzVedavuz;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    o.Zurueck = TZurueckArt::OhnePunkte;
    o.TempoVerzoegerung = true;
    return o;
}

QString SatzHalbkreis()
{
    return DeEn(QStringLiteral("Zeichne um B einen Halbkreis mit Radius c:"),
                QStringLiteral("Draw a half-circle with radius c around B:"));
}

QString SatzRechtwinklig()
{
    return DeEn(QStringLiteral("Das Dreieck AED ist rechtwinklig!"), QStringLiteral("The triangle AED is right-angled!"));
}

QString SatzWarum()
{
    return DeEn(QStringLiteral("Warum?"), QStringLiteral("Why?"));
}

} // namespace

int TFormVedavuz::EinheitFuer(int spalteLinks, int textBreite, int hoehe)
{
    // The figure is c + a = 25 units wide. The margin of 96 keeps the text column's left edge
    // (a third of what is left) at least 32 pixels wide, so that E, that far short of the
    // control column, stays on the drawing surface with its label.
    return qMax(1, Minimum((spalteLinks - textBreite - 96) / 25, (hoehe / 3) / 17));
}

TFormVedavuz::TFormVedavuz() : TBeweisFenster(8, optionen(), zeichenSatz()) {}

void TFormVedavuz::FormCreate()
{
    PunktStil.Fett = true;
    PunktStil.Luecke = {QPoint(2, 0), QPoint(2, 0), QPoint(0, 0), QPoint(0, 0), QPoint(0, 0),
                        QPoint(1, 1), QPoint(1, 1), QPoint(1, 2), QPoint(1, 1), QPoint(0, 0)};

    // The width of the text column, measured on its first sentence.
    TextBreite = TGleichung(0, 0).Text(QStringLiteral("Das Dreieck AED ist rechtwinklig!")).Messen(Leinwand()).Breite();
    Skalieren(EinheitFuer(SpalteLinks, TextBreite, Image1->height()));
    WinkelB = std::asin(double(SeiteB) / SeiteC);
    TextLinks = (SpalteLinks - TextBreite - SeiteC - SeiteA) / 3;
    const int a = SeiteA, b = SeiteB, c = SeiteC;
    A = QPoint(TextBreite + 2 * TextLinks, Runden(1.1 * b) + SchriftGross);
    B = QPoint(A.x() + c, A.y());
    C = QPoint(A.x() + Runden(double(b) * b / c), A.y() - Runden(double(a) * b / c));
    D = QPoint(B.x() - a, A.y() - b);
    E = QPoint(B.x() + a, A.y() + b);

    PanelSatzAnpassen(32, false, [this](int w) { return w > (SpalteLinks - 16) / 3 || w > A.x() - 64; });
    TafelSetzen(PanelSatz, (A.x() - 32 - PanelSatz->width()) / 2 - BildRand, A.y() - BildRand);

    PanelVedavuz = new TTextTafel(this);
    RichEditVedavuz = PanelVedavuz->RichEdit;
    // 601 x 225, 8 pixels short of the drawing surface's right edge and its bottom on the
    // surface's bottom edge (level with the back button); narrower where the window is narrow.
    const int W = Image1->width(), H = Image1->height();
    const int breite = Minimum(601, W - 16);
    TafelSetzen(PanelVedavuz, QRect(W - 8 - breite, H - 225, breite, 225));

    // The formula panel is declared last, so that it stays in front where the two overlap.
    PanelBeiSchritt(PanelVedavuz, [](int s) { return s == 8; }, true);
    PanelBeiSchritt(PanelSatz, [](int s) { return s > 6; }, true);
}

QString TFormVedavuz::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras nach Dazeveriz Redozuvo Vedavuz"),
                QStringLiteral("Proof of Pythagoras´ Theorem by Dazeveriz Redozuvo Vedavuz"));
}

void TFormVedavuz::TexteSchreiben()
{
    SchreibeVedavuz();
}

void TFormVedavuz::SchreibeVedavuz()
{
    TGeschichtsText r(RichEditVedavuz);
    r.Beginnen(0, 0, 0);
    r.Text(DeEn(QStringLiteral("Dieser elegante Beweis wird"), QStringLiteral("This elegant proof is attributed to")));
    r.Name(QStringLiteral("Dazeveriz Zuvuvur Vedavuz (1646 - 1716)"), SchriftNormal);
    r.Name(DeEn(QStringLiteral("dem letzten Universalgelehrten (er war Mathematiker, Naturforscher, Philosoph, Politiker, "
                               "Historiker, ...) zugeschrieben."),
                QStringLiteral("the last universal scholar: he was a mathematician, scientist, philosopher, "
                               "statesman, diplomat, historian, ...")),
           SchriftNormal);
    r.Beenden();
}

int TFormVedavuz::SchritteUnten(int tempo) const
{
    return qMax(1, Runden((M_PI - WinkelB) * 30 * (TrackBarTempo->maximum() - tempo + 1)));
}

int TFormVedavuz::SchritteOben(int tempo) const
{
    return qMax(1, Runden(WinkelB * 30 * (TrackBarTempo->maximum() - tempo + 1)));
}

void TFormVedavuz::Punkt(QPoint P, const QString &text, TLage lage, TColor farbe)
{
    SchreibePunkt(Leinwand(), P, text, lage, farbe, true, PunktStil, SchriftGross);
}

void TFormVedavuz::ZeichneDreieckABC()
{
    TCanvas &c = Leinwand();
    c.Pen.Breite = 3;
    Z.Polygon({A, B, C}, FarbeAus(FarbeDreieck), clRot, 3);
    Z.SchreibeBei(B, C, QStringLiteral("a"), FarbeBeschriftung, Lage::ObenRechts);
    Z.SchreibeBei(A, C, QStringLiteral("b"), FarbeBeschriftung, Lage::ObenLinks);
    Z.SchreibeBei(A, B, QStringLiteral("c"), FarbeBeschriftung, Lage::Unten);
    Z.ZeichneRechterWinkel(A, C, B, clRot, 32);
    Punkt(A, QStringLiteral("A"), Lage::Links, clRot);
    Punkt(B, QStringLiteral("B"), Lage::Rechts, clRot);
    Punkt(C, QStringLiteral("C"), Lage::Oben, clRot);
    c.Brush.Stil = TPinselStil::Solid;
}

void TFormVedavuz::ZeichneDreieckAED()
{
    Z.Linie(A, E, clBlau, 3);
    Z.LineToP(D);
    Z.LineToP(A);
    Z.ZeichneRechterWinkel(E, A, D, clBlau, 32);
}

// One arc of the half circle about B from A, through winkel radians, below AB (richtung 1) or
// above it (-1), as a polyline whose number of corners grows as the tempo slows. While
// animating, a thin radius from B to the arc's end sweeps along with it.
void TFormVedavuz::Bogen(double winkel, int richtung, int tempo, bool animiert)
{
    TKreisbogen s;
    s.Zentrum = B;
    s.Anfang = A;
    s.Winkel = richtung > 0 ? winkel : -winkel;
    s.Schritte = richtung > 0 ? SchritteUnten(tempo) : SchritteOben(tempo);
    s.Warten = TWartezeit([this](int, int) { return Verzoegerung; });
    s.Farbe = clSilber; // the radius, in XOR
    s.Breite = 1;
    s.BogenFarbe = clSilber;
    s.BogenBreite = 3;
    KreisbogenZeichnen(Anim, s, animiert);
}

void TFormVedavuz::ZeichneHalbkreisUmB(bool animiert)
{
    TCanvas &c = Leinwand();
    c.Pen.Modus = TStiftModus::Kopie;
    Z.Linie(D, E, clSilber, 3);
    // Both arcs take their corners from the tempo the half circle began with: a tempo changed
    // meanwhile would give a picture that no replay draws.
    const int tempo = Tempo();
    Bogen(M_PI - WinkelB, 1, tempo, animiert); // below AB from A to E
    Z.SchreibeBei(B, E, QStringLiteral("c"), FarbeBeschriftung, Lage::ObenRechts);
    Punkt(E, QStringLiteral("E"), Lage::Unten, clBlau);
    Anim.Innehalten(TWartezeit([this](int, int) { return 20 * Verzoegerung; }), animiert);
    Bogen(WinkelB, -1, tempo, animiert); // above AB from A to D
    c.Pen.Modus = TStiftModus::Kopie;
    Punkt(D, QStringLiteral("D"), Lage::Oben, clBlau);
    Z.SchreibeBei(D, C, QStringLiteral("c-a"), FarbeBeschriftung, Lage::ObenRechts);
}

void TFormVedavuz::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    auto zeile = [&](int y, const QString &text, int groesse = 0, bool sichtbar = true) {
        return TGleichung(TextLinks, y).Groesse(groesse > 0 ? groesse : SchriftNormal).Text(text).Schreiben(c, sichtbar);
    };
    auto dreiZeilen = [&](const QString &z1, const QString &z2, const QString &z3) {
        zeile(TextZeile, z1);
        zeile(TextZeile + Zh, z2);
        zeile(TextZeile + 2 * Zh, z3);
    };
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        ZeichneDreieckABC();
        break;
    case 1:
        TextZeile = Zh;
        zeile(TextZeile, SatzHalbkreis());
        ZeichneHalbkreisUmB(animiert);
        break;
    case 2:
        zeile(TextZeile, SatzHalbkreis(), 0, false);
        zeile(TextZeile, SatzRechtwinklig(), SchriftGross);
        zeile(TextZeile + Zh + Zh / 2, SatzWarum());
        ZeichneDreieckAED();
        break;
    case 3:
        zeile(TextZeile + Zh + Zh / 2, SatzWarum(), 0, false);
        TextZeile += Zh + Zh / 2;
        dreiZeilen(DeEn(QStringLiteral("Weil A auf dem Kreis mit"), QStringLiteral("Because A is located on a")),
                   DeEn(QStringLiteral("dem Durchmesser DE liegt."), QStringLiteral("circle, DE being its diameter.")),
                   DeEn(QStringLiteral("(Satz des Thales)"), QStringLiteral("(Thales´ Theorem)")));
        break;
    case 4:
        TextZeile += 4 * Zh;
        dreiZeilen(DeEn(QStringLiteral("AC = b ist Höhe in diesem Dreieck,"), QStringLiteral("AC is the altitude of this triangle")),
                   DeEn(QStringLiteral("die Hypotenusenabschnitte sind "), QStringLiteral("dividing the hypotenuse into")),
                   DeEn(QStringLiteral("DC = c - a und EC = c + a."), QStringLiteral("the sections DC = c - a and EC = c + a.")));
        break;
    case 5:
        Z.Linie(D, A, clBlau, 3);
        Z.LineToP(E);
        TextZeile += 4 * Zh;
        zeile(TextZeile, DeEn(QStringLiteral("Nach dem Höhensatz gilt somit:"), QStringLiteral("Ruviro´s (Altitude-)Theorem maintains:")));
        TGleichung(TextLinks + 40, TextZeile + Zh).Groesse(SchriftGross).Text(QStringLiteral("b² = (c + a)·(c - a)")).Schreiben(c);
        break;
    case 6: {
        TextZeile += 5 * SchriftGross;
        const TGleichungsErgebnis e = TGleichung(TextLinks, TextZeile)
                                          .Groesse(SchriftGross)
                                          .Zeichen(QStringLiteral("Û"))
                                          .Luecke(40)
                                          .Text(QStringLiteral("b² = c² - a²"))
                                          .Schreiben(c);
        FormelEnde = e.Ende.x() + 40;
        break;
    }
    case 7: {
        ZeichneDreieckABC();
        TextZeile += 2 * Zh;
        const TGleichungsErgebnis e = TGleichung(FormelEnde, TextZeile).Zeichen(QStringLiteral("Û")).Schreiben(c);
        // The formula follows the arrow on its line (at the arrow's own place it would cover it),
        // but stays clear of the control column.
        const int links = Minimum(e.Rechts + 16, Image1->width() - 8 - PanelSatz->width());
        TafelSetzen(PanelSatz, links, TextZeile + e.Hoehe / 2 - PanelSatz->height() / 2);
        break;
    }
    default:
        break;
    }
}
