#include "proofs/calculation/UnitZirivaroVar1.h"

#include "player/Gleichung.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

namespace {

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

} // namespace

int TFormZirivaroVar1::EinheitFuer(int w, int h)
{
    const double breite = 2.0 * VerhC;                               // both squares on c side by side
    const double hoehe = 2.0 * VerhA * VerhB / VerhC + 2.0 * VerhC;  // 2h + 2c in ratio units
    return qMax(1, Minimum(Abschneiden((w - 240) / breite), Abschneiden(0.8 * h / hoehe)));
}

TColor TFormZirivaroVar1::InnenFuellung()
{
    return ZirivaroEndfuellung(FarbeHellblau);
}

TFormZirivaroVar1::TFormZirivaroVar1() : TBeweisFenster(11, optionen(), SatzZirivaro) {}

void TFormZirivaroVar1::FormCreate()
{
    const int W = Image1->width();
    Skalieren(EinheitFuer(W, Image1->height()));
    Luecke = (W - 2 * SeiteC - 2 * HoeheH) / 3;
    X0 = Luecke + HoeheH;
    Abstand2 = Luecke + HoeheH + SeiteC;
    Y0 = HoeheH + SeiteC + AbschnittQ + 10;
    PunkteFestlegen();

    // A first size for the formula panel, left below the figure; the last step fits it again.
    SatzSchrift = PanelSatzAnpassen(80, false, [this](int w) { return w > X0 - 64; });
    TafelSetzen(PanelSatz, (X0 - PanelSatz->width()) / 2, HoeheH / 2 + Y0);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s == 11 && GezeichneterSchritt == 11; });
}

QString TFormZirivaroVar1::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: 1. Variation zu Zirivaro (2)"),
                QStringLiteral("Proof of Pythagoras´ Theorem: 1st Variation of Zirivaro (2)"));
}

int TFormZirivaroVar1::SchritteVerschiebung(int tempo) const
{
    return TAnimator::SchritteStrecke(Abstand2, tempo);
}

void TFormZirivaroVar1::PunkteFestlegen()
{
    FigurSetzen(*this, X0, Y0, Abstand2);
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    Sb1 = QPoint(X0 - h, Y0 - c - q);
    Sb2 = QPoint(X0 + q - h, Y0 - c - h - q);
    Sa1 = QPoint(X0 + c + h, Y0 - c - p);
    Sa2 = QPoint(X0 + q + h, Y0 - c - h - p);
}

QSize TFormZirivaroVar1::SatzRahmen() const
{
    // The caption, with the panel's 16 pixels around it, ends above the canvas's bottom edge.
    return {Image1->width() / 3, Image1->height() - SatzOben() - 16};
}

void TFormZirivaroVar1::SatzSetzen()
{
    const QSize r = SatzRahmen();
    SatzSchrift = PanelSatzAnpassen(80, false, r.width(), r.height());
    // Even at the smallest font the panel stays on the canvas.
    const int oben = Minimum(SatzOben(), Image1->height() - PanelSatz->height());
    TafelSetzen(PanelSatz, (Image1->width() - PanelSatz->width()) / 2, oben);
}

// A light blue copy of the square on c moves right onto R1..R4 while the red square stays.
void TFormZirivaroVar1::Verschieben(bool animiert)
{
    const QString c2 = QStringLiteral("c²");
    auto kopie = [this, c2](const std::vector<QPoint> &P) {
        ZirivaroQuadrat(Z, P[0], P[1], P[2], P[3], FarbeAus(FarbeHellblau), c2, 32, true);
    };
    // Erasing the copy at its first places takes the outline of the square on a at Q3 with it:
    // the square on a is drawn again with the red square.
    auto fest = [this, c2] {
        ZirivaroQuadrat(Z, Q1, Q2, Q3, Q4, FarbeAus(FarbeRot), c2, 32, true);
        ZirivaroQuadrat(Z, Q3, Sa1, Sa2, T, FarbeAus(FarbeBlau), QStringLiteral("a²"), SchriftGross, true);
    };
    ZirivaroVerschieben(Z, Anim, {Q1, Q2, Q3, Q4}, QPoint(Abstand2, 0), SchritteVerschiebung(Tempo()), animiert, kopie,
                        fest);
}

void TFormZirivaroVar1::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    const TColor beschr = FarbeBeschriftung;
    const QString cc = QStringLiteral("c");
    auto quadrat = [this](QPoint p1, QPoint p2, QPoint p3, QPoint p4, TColor fuell, const QString &text, int groesse) {
        ZirivaroQuadrat(Z, p1, p2, p3, p4, fuell, text, groesse, true);
    };
    auto einblenden = [&](QPoint p1, QPoint p2, QPoint p3) {
        ZirivaroEinblenden(Z, Anim, p1, p2, p3, FarbeHellblau, animiert);
    };
    // The triangles inside the copy are laid in by steps 3 to 6.
    auto innen = [&](int schritt) {
        for (const TZirivaroInnenLabel &l : ZirivaroInnenLabels(*this))
            if (3 + l.Nr == schritt)
                Z.SchreibeBei(l.P, l.Q, l.Text, l.AufQuadrat ? clBlau : beschr, l.Lage);
    };
    auto kleinesQuadrat = [&] {
        quadrat(I1, I2, I3, I4, FarbeAus(FarbeHellblau), QStringLiteral("(b-a)²"), SchriftGross);
    };
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        ZirivaroStartdreieck(Z, Q3, Q4, T);
        break;
    case 1:
        quadrat(Q1, Q2, Q3, Q4, FarbeAus(FarbeRot), QStringLiteral("c²"), 32);
        quadrat(Q4, Sb1, Sb2, T, FarbeAus(FarbeGruen), QStringLiteral("b²"), 32);
        quadrat(Q3, Sa1, Sa2, T, FarbeAus(FarbeBlau), QStringLiteral("a²"), SchriftGross);
        ZirivaroQuadratBeschriften(Z, *this);
        break;
    case 2:
        Verschieben(animiert);
        ZirivaroKopieBeschriften(Z, *this);
        break;
    case 3:
        quadrat(R1, R2, R3, R4, FarbeAus(FarbeHellblau), {}, 32);
        einblenden(R1, R2, I1);
        innen(3);
        break;
    case 4:
        einblenden(R2, R3, I2);
        innen(4);
        break;
    case 5:
        einblenden(R3, R4, I3);
        innen(5);
        break;
    case 6:
        einblenden(R1, R4, I4);
        innen(6);
        break;
    case 7:
        TGleichung(10, Y0 + Zh)
            .Text(DeEn(QStringLiteral("Die Fläche des kleinen, lila Quadrats rechts lässt sich auf zwei Arten berechnen:"),
                       QStringLiteral("The area of the small lilac square on the right side can be computed in two ways:")))
            .Schreiben(c);
        break;
    case 8:
        // The "b-a" labels lie on the light blue square: written again in its colour they vanish.
        for (const TZirivaroInnenLabel &l : ZirivaroInnenLabels(*this))
            if (l.AufQuadrat)
                Z.SchreibeBei(l.P, l.Q, l.Text, FarbeAus(FarbeHellblau), l.Lage);
        kleinesQuadrat();
        break;
    case 9: {
        // The "a" and "b" labels lie on the faded triangles, whose fill stops a little short of
        // the triangle colour: written again in that fill they vanish without a trace.
        for (const TZirivaroInnenLabel &l : ZirivaroInnenLabels(*this))
            if (!l.AufQuadrat)
                Z.SchreibeBei(l.P, l.Q, l.Text, InnenFuellung(), l.Lage);
        const int achtel = SeiteC / 8;
        ZirivaroFlaeche(c, R1, R2, I1);
        ZirivaroFlaeche(c, R3, R4, I3);
        ZirivaroFlaeche(c, R2, R3, I2, QPoint(-8, -achtel));
        ZirivaroFlaeche(c, R4, R1, I4, QPoint(8, achtel));
        kleinesQuadrat();
        TGleichung(0, Y0 + 2 * Zh)
            .EndetBei(X0 + SeiteC)
            .Text(QStringLiteral("(b - a)²"))
            .Text(QStringLiteral("  =  "))
            .Farbe(FarbeText)
            .Text(QStringLiteral("c²"))
            .Farbe(clSchwarz)
            .Text(QStringLiteral("  -  4 "))
            .Farbe(FarbeText)
            .Text(QStringLiteral("· ") + ZirivaroHalbAB)
            .Schreiben(c);
        break;
    }
    case 10:
        // The left side ends where "(b - a)²" ends: the equals signs stand one below the other.
        TGleichung(40, Y0 + 3 * Zh)
            .Zeichen(QStringLiteral("Û"))
            .EndetBei(X0 + SeiteC)
            .Text(QStringLiteral("b² - 2·a·b + a²"))
            .Text(QStringLiteral("  =  c²  -  2 · a·b"))
            .Schreiben(c);
        break;
    case 11:
        TGleichung(40, Y0 + 4 * Zh).Groesse(SchriftGross).Zeichen(QStringLiteral("Û")).Schreiben(c);
        SatzSetzen();
        PanelSatz->show();
        PanelSatz->raise();
        break;
    default:
        break;
    }
}
