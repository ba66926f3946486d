#include "proofs/calculation/UnitZirivaro2.h"

namespace {

TZeichenSatz zeichenSatz()
{
    TZeichenSatz s;
    s.BeiLaenge = 3;
    s.Luecke[0] = 2;
    s.Luecke[1] = 2;
    s.WinkelStift = 3;
    s.WinkelRadius = 28;
    s.WinkelFarbe = clSchwarz;
    s.ViereckSchrift = 32;
    s.ViereckFett = true;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.Animieren = TAnimierFlag::Gemeinsam;
    o.ZeichneLoeschtAbbruch = true;
    return o;
}

const QString HalbAB = QStringLiteral("½·a·b");

// The fill a fade from von to nach ends with (the steps of 1/32 truncate).
TColor FadeEnde(TFarbe von, TFarbe nach)
{
    TFarbe schritt;
    FarbeSchritt(von, nach, schritt);
    return FarbeStufe(von, schritt, 32);
}

} // namespace

int TFormZirivaro2::EinheitFuer(int w, int h)
{
    const double breite = 2.0 * VerhA * VerhB / VerhC + 2.0 * VerhC;  // 2c + 2h in ratio units
    const double hoehe = 2.0 * VerhA * VerhB / VerhC + VerhC;         // c + 2h
    return qMax(1, Minimum(Abschneiden((w - 120) / breite), Abschneiden(0.6 * h / hoehe)));
}

TColor TFormZirivaro2::InnenFuellung()
{
    return FadeEnde(FarbeHellblau, FarbeDreieck);
}

TFormZirivaro2::TFormZirivaro2() : TBeweisFenster(14, optionen(), zeichenSatz()) {}

void TFormZirivaro2::FormCreate()
{
    const int W = Image1->width(), H = Image1->height();
    Einheit = EinheitFuer(W, H);
    SeiteA = VerhA * Einheit;
    SeiteB = VerhB * Einheit;
    SeiteC = VerhC * Einheit;
    AbschnittP = Runden(double(SeiteA) * SeiteA / SeiteC);
    AbschnittQ = Runden(double(SeiteB) * SeiteB / SeiteC);
    HoeheH = Runden(double(SeiteA) * SeiteB / SeiteC);
    Luecke = (W - 2 * SeiteC - 2 * HoeheH) / 3;
    X0 = HoeheH + Luecke;
    Abstand2 = Luecke + SeiteC + HoeheH;
    Y0 = HoeheH + SeiteC;
    PunkteFestlegen();

    // The formula panel keeps its designed size; its font is the largest that fits it.
    PanelSatzAnpassen(80, false, [](int w) { return w + 16 > 307; });
    PanelSatz->resize(307, 72);
    PanelBeiSchritt(PanelSatz, [this](int s) { return s >= 13 && GezeichneterSchritt >= 13; });

    PanelZirivaro = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zirivaro.jpg"), QStringLiteral("Zirivaro"));
    const int breite = Minimum(SpalteLinks - 64, 800), hoehe = Minimum(BildHoehe - 56, 700);
    PanelZirivaro->Platzieren((SpalteLinks - breite) / 2, 16, breite, hoehe);
    PanelZirivaro->RichEdit->setGeometry(136, 8, breite - 144, hoehe - 16);
    PanelZirivaro->Panel2->setGeometry(4, 76, 121, qMin(153, hoehe - 84));
    PanelZirivaro->Image2->setGeometry(4, 4, 113, PanelZirivaro->Panel2->height() - 8);
    PanelZirivaro->Panel3->hide();
    PanelBeiSchritt(PanelZirivaro, [](int s) { return s == 14; });
}

QString TFormZirivaro2::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: nach Zirivaro (2)"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Zirivaro (2)"));
}

int TFormZirivaro2::SchritteVerschiebung(int tempo) const
{
    return TAnimator::SchritteStrecke(Abstand2, tempo);
}

void TFormZirivaro2::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    Q1 = QPoint(X0, Y0);
    Q2 = QPoint(X0 + c, Y0);
    Q3 = QPoint(X0 + c, Y0 - c);
    Q4 = QPoint(X0, Y0 - c);
    T = QPoint(X0 + q, Y0 - c - h);
    U1 = QPoint(X0 - h, Y0 - c + p);
    U2 = QPoint(X0 + p, Y0 + h);
    U3 = QPoint(X0 + c + h, Y0 - p);
    U4 = QPoint(X0 + c - p, Y0 - c - h);
    const QPoint r(Abstand2, 0);
    R1 = Q1 + r;
    R2 = Q2 + r;
    R3 = Q3 + r;
    R4 = Q4 + r;
    I1 = QPoint(R1.x() + q, Y0 - h);
    I2 = QPoint(R2.x() - h, Y0 - q);
    I3 = QPoint(R4.x() + p, R4.y() + h);
    I4 = QPoint(R4.x() + h, R4.y() + q);
}

void TFormZirivaro2::Quadrat(QPoint a, QPoint b, QPoint c, QPoint d, TColor fuell, const QString &text, int groesse,
                             bool fett)
{
    Z.Satz.ViereckSchrift = groesse;
    Z.Satz.ViereckFett = fett;
    Z.ZeichneViereck(a, b, c, d, 3, fuell, clSchwarz, text);
}

// Fade of one triangle: its fill from von to the triangle colour and its pen from von to
// dark grey at the same time.
void TFormZirivaro2::Einblenden(QPoint a, QPoint b, QPoint c, TFarbe von, bool animiert)
{
    TColor stift = FarbeAus(von);
    const std::vector<QPoint> punkte = {a, b, c};
    std::vector<TEinblendStueck> st = {
        {[&stift](TColor f) { stift = f; }, von, FarbeDunkel},                            // the pen level first
        {[this, &stift, punkte](TColor f) { Z.Polygon(punkte, f, stift, 3); }, von, FarbeDreieck}, // then the piece
    };
    TEinblendOptionen o;
    o.Warten = Warten120;
    Anim.Einblenden(st, animiert, o);
}

// A light blue copy of the square on c moves right onto R1..R4 while the red square stays.
void TFormZirivaro2::Verschieben(bool animiert)
{
    std::vector<TStueck> st(1);
    st[0].P = {Q1, Q2, Q3, Q4};
    st[0].Zeichnen = [this](const TStueck &s, bool loeschen) {
        if (loeschen) {
            const TColor hg = FarbeAus(FarbeHintergrund);
            Z.Polygon(s.P, hg, hg, 3);
        } else {
            Quadrat(s.P[0], s.P[1], s.P[2], s.P[3], FarbeAus(FarbeHellblau), QStringLiteral("c²"), 36, false);
        }
    };
    const std::vector<QPoint> start = st[0].P;
    TBewegungsOptionen o;
    o.Danach = [this] { Quadrat(Q1, Q2, Q3, Q4, clRot, QStringLiteral("c²"), 36, false); };
    Anim.Bewegen(st, SchritteVerschiebung(Tempo()), animiert, o, Warten40, [&](std::vector<TStueck> &s, double g) {
        const int dx = qMin(Abstand2, Runden(g * Abstand2));
        for (int k = 0; k < 4; ++k)
            s[0].P[k] = start[k] + QPoint(dx, 0);
    });
}

// The "a" and "b" labels in the four triangles inside the right square and the "b-a" labels
// on the sides of the small square, with the step that writes them.
std::vector<TFormZirivaro2::TInnenLabel> TFormZirivaro2::InnenLabels() const
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), ba = QStringLiteral("b-a");
    return {
        {7, R1, I1, b, 6, false},  {7, R2, I1, a, 7, false},  {8, R2, I2, b, 8, false},  {8, R3, I2, a, 6, false},
        {8, I1, I2, ba, 7, true},  {9, R3, I3, b, 5, false},  {9, R4, I3, a, 8, false},  {9, I2, I3, ba, 6, true},
        {10, R4, I4, b, 7, false}, {10, R1, I4, a, 5, false}, {10, I4, I1, ba, 5, true}, {10, I3, I4, ba, 8, true},
    };
}

void TFormZirivaro2::SchrittZeichnen(int n, bool animiert)
{
    TCanvas &c = Leinwand();
    const int Zh = Zeilenhoehe;
    const int ytext = YText();
    const TColor beschr = FarbeBeschriftung;
    const QString cc = QStringLiteral("c"), aa = QStringLiteral("a"), bb = QStringLiteral("b");
    auto flaeche = [&](QPoint p1, QPoint p2, QPoint p3, QPoint versatz) {
        SchreibeImSchwerpunkt(c, p1, p2, p3, HalbAB, SchriftNormal, true, FarbeText, versatz);
    };
    const int achtel = SeiteC / 8;
    auto innen = [&](int schritt) {
        for (const TInnenLabel &l : InnenLabels())
            if (l.Schritt == schritt)
                Z.SchreibeBei(l.P, l.Q, l.Text, l.AufQuadrat ? clBlau : beschr, l.Lage);
    };
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        c.Pen.Breite = 3;
        Z.Polygon({Q4, Q3, T}, FarbeAus(FarbeDreieck), clSchwarz, 3);
        Z.ZeichneRechterWinkel(Q4, T, Q3, clSchwarz, 28);
        Z.SchreibeBei(Q3, Q4, cc, beschr, 3);
        Z.SchreibeBei(Q3, T, aa, beschr, 8);
        Z.SchreibeBei(Q4, T, bb, beschr, 5);
        break;
    case 1:
        Quadrat(Q1, Q2, Q3, Q4, clRot, QStringLiteral("c²"), 32, true);
        Z.SchreibeBei(Q3, Q4, cc, beschr, 3);
        Z.SchreibeBei(Q1, Q2, cc, beschr, 3);
        Z.SchreibeBei(Q2, Q3, cc, beschr, 1);
        Z.SchreibeBei(Q4, Q1, cc, beschr, 0);
        break;
    case 2:
        Verschieben(animiert);
        Z.SchreibeBei(Q3, Q4, cc, beschr, 3);
        Z.SchreibeBei(Q2, Q3, cc, beschr, 1);
        Z.SchreibeBei(R3, R4, cc, beschr, 2);
        Z.SchreibeBei(R1, R2, cc, beschr, 3);
        Z.SchreibeBei(R2, R3, cc, beschr, 1);
        Z.SchreibeBei(R4, R1, cc, beschr, 0);
        break;
    case 3:
        Einblenden(Q1, Q4, U1, FarbeHintergrund, animiert);
        Z.SchreibeBei(Q1, U1, bb, beschr, 7);
        Z.SchreibeBei(Q4, U1, aa, beschr, 5);
        break;
    case 4:
        Einblenden(Q1, Q2, U2, FarbeHintergrund, animiert);
        Z.SchreibeBei(Q1, U2, aa, beschr, 7);
        Z.SchreibeBei(Q2, U2, bb, beschr, 6);
        break;
    case 5:
        Einblenden(Q2, Q3, U3, FarbeHintergrund, animiert);
        Z.SchreibeBei(Q2, U3, aa, beschr, 6);
        Z.SchreibeBei(Q3, U3, bb, beschr, 8);
        break;
    case 6:
        flaeche(Q1, Q2, U2, {});
        flaeche(Q3, Q4, U4, {});
        flaeche(Q2, Q3, U3, QPoint(8, achtel));
        flaeche(Q4, Q1, U1, QPoint(-8, -achtel));
        TGleichung(32, ytext)
            .Text(DeEn(QStringLiteral("Fläche des ganzen großen Quadrats:"), QStringLiteral("Area of the whole big square:")))
            .Schreiben(c);
        TGleichung(0, ytext + Zh)
            .EndetBei(X0)
            .Text(QStringLiteral("(b + a)²"))
            .Text(QStringLiteral("  =  "))
            .Text(QStringLiteral("c²"))
            .Text(QStringLiteral("  +  4·"))
            .Text(HalbAB)
            .Schreiben(c);
        break;
    case 7:
        Quadrat(R1, R2, R3, R4, FarbeAus(FarbeHellblau), {}, 32, true);
        Einblenden(R1, R2, I1, FarbeHellblau, animiert);
        innen(7);
        break;
    case 8:
        Einblenden(R2, R3, I2, FarbeHellblau, animiert);
        innen(8);
        break;
    case 9:
        Einblenden(R3, R4, I3, FarbeHellblau, animiert);
        innen(9);
        break;
    case 10:
        Einblenden(R1, R4, I4, FarbeHellblau, animiert);
        innen(10);
        break;
    case 11:
        // The labels are written again in the colours beneath them: the fill the faded
        // triangles really have (a little off the triangle colour) and the light blue square.
        for (const TInnenLabel &l : InnenLabels())
            Z.SchreibeBei(l.P, l.Q, l.Text, l.AufQuadrat ? FarbeAus(FarbeHellblau) : InnenFuellung(), l.Lage);
        flaeche(R1, R2, I1, {});
        flaeche(R3, R4, I3, {});
        flaeche(R2, R3, I2, QPoint(-8, -achtel));
        flaeche(R4, R1, I4, QPoint(8, achtel));
        Quadrat(I1, I2, I3, I4, FarbeAus(FarbeHellblau), QStringLiteral("(b-a)²"), SchriftNormal, true);
        TGleichung(X0 + SeiteC + HoeheH + AbschnittP - 24, ytext)
            .Text(DeEn(QStringLiteral("Fläche des lilafarbenen Quadrats:"), QStringLiteral("Area of the bright lilac square:")))
            .Schreiben(c);
        TGleichung(0, ytext + Zh)
            .EndetBei(R1.x() + SeiteC / 4)
            .Text(QStringLiteral("(b - a)²"))
            .Text(QStringLiteral("  =  "))
            .Text(QStringLiteral("c²"))
            .Text(QStringLiteral("  -  4·"))
            .Text(HalbAB)
            .Schreiben(c);
        break;
    case 12: {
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
        const TGleichungsErgebnis e = TGleichung().Luecke(24).Zeichen(QStringLiteral("Û")).Schreiben(c);
        // Right of the sign, but never beyond the drawing area.
        const int links = Minimum(e.Ende.x() + 24, SpalteLinks - 8 - PanelSatz->width());
        PanelSatz->move(links, e.Ende.y());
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
    p->Beginnen(16, 8, 8);
    p->Text(DeEn(QStringLiteral("Dies ist der zweite in diesem Programm enthaltene Beweis des indischen Mathematikers und Astronomen"),
                 QStringLiteral("This is the second proof in this app of the indian mathematician and astronomer")));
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
    p->Beenden();
}
