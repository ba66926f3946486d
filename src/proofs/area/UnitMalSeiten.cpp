#include "proofs/area/UnitMalSeiten.h"

#include "platform/Canvas.h"
#include "player/Geschichte.h"
#include "player/Gleichung.h"
#include "player/TextBlock.h"
#include "player/TextTafel.h"

#include <array>
#include <cmath>

namespace {

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.WeiterLoeschtPause = true;
    return o;
}

TColor Hintergrund()
{
    return FarbeAus(FarbeHintergrund);
}

// The middle dot joins a side's letter and the factor in every label ("c·a": c times a).
QString Mal(const QString &seite, const QString &faktor)
{
    return seite + QChar(0xB7) + faktor;
}

const QString Buchstabe[4] = {{}, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
const QString BuchA = QStringLiteral("a"), BuchB = QStringLiteral("b"), BuchC = QStringLiteral("c");

// The smallest gap kept between the first instruction line and the top of the surface.
constexpr int RandOben = 4;

} // namespace

TFormMalSeiten::TFormMalSeiten() : TBeweisFenster(8, optionen()) {}

TSeitenStil TFormMalSeiten::Beschriftung()
{
    return TSeitenStil{.Luecken = LueckenEng};
}

int TFormMalSeiten::EinheitFuer(int w, int h)
{
    return qMax(1, Minimum(Abschneiden(w / 4.0 / 5), Abschneiden((h / 5) / (3.0 * 4 / 5))));
}

void TFormMalSeiten::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    const int W = Image1->width(), H = Image1->height();
    Skalieren(EinheitFuer(W, H));
    const int h = HoeheH, cc = SeiteC;
    const double k = MinimumReal(0.7 * H / (h + 32) / (4 + 5), (W / 2.0) / (cc * 5.0));
    FaktorA = 3 * k;
    FaktorB = 4 * k;
    FaktorC = 5 * k;
    Y[0] = h + 32;
    Y[1] = Y[0] + 16 + Runden(h * FaktorA);
    Y[2] = Y[0] + 40 + Runden(h * FaktorB);
    Y[3] = Y[2] + 16 + Runden(h * FaktorC);
    Radius = 2 * SchriftKlein;
    BogenStil.Gefuellt = false;
    BogenStil.Stift = 2;
    BogenStil.Versatz = QPoint(0, -2);
    BogenStil.Groesse = [](const QString &, int radius) { return radius / 2; };
    PunkteFestlegen();

    PanelSatzAnpassen((SpalteLinks - 16) / 3);
    TafelSetzen(PanelSatz, (W / 2 - PanelSatz->width() - 32) / 2 - BildRand, Y[0] - BildRand);

    // The remark centred over the drawing surface, 8 pixels from its sides at the least. It is
    // what the last step has to say, so it keeps a readable size and shows its whole text, as a
    // history panel does (over the working where no free part takes it, until a click hides it).
    PanelBemerkung = new TTextTafel(this, TTextTafel::TArt::Geschichte);
    RichEdit1 = PanelBemerkung->RichEdit;
    const int breite = Minimum(W - 16, 1200), hoehe = BildHoehe / 3;
    TafelSetzen(PanelBemerkung, QRect((W - breite) / 2, 16, breite, hoehe));

    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 7; }, true);
    PanelBeiSchritt(PanelBemerkung, [](int s) { return s == 8; }, true);
}

QString TFormMalSeiten::Titel() const
{
    return DeEn(QStringLiteral("Beweis des Satzes des Pythagoras: Dreiecksseiten geschickt multiplizieren"),
                QStringLiteral("Proof of Pythagoras´ Theorem: By Clever Multiplication of the Sides of the Triangle"));
}

void TFormMalSeiten::TexteSchreiben()
{
    SchreibeBemerkung();
}

void TFormMalSeiten::SchreibeBemerkung()
{
    TGeschichtsText r(RichEdit1);
    // The first line of a paragraph 16 pixels in, the others 8.
    r.Beginnen(8, 8, 8);
    r.Text(DeEn(QStringLiteral("Dieser Beweis mag manchem etwas im Magen liegen:"),
                QStringLiteral("This proof may be indigestible for you.")));
    r.Text(DeEn(QStringLiteral("In der Geometrie ergibt das Produkt zweier Längen eine Fläche. Hier aber sind die "
                               "Produkte a·a, b·a, c·a usw. wieder Seiten von Dreiecken, also Längen."),
                QStringLiteral("In geometry the product of two lengths is an area. Here, however, the products a·a, "
                               "b·a, c·a and so on are sides of triangles again, that is lengths.")));
    r.Text(DeEn(QStringLiteral("Die Schwierigkeit verschwindet, wenn man das Dreieck nicht mit den Längen a, b und c "
                               "multipliziert, sondern es von einem Zentrum aus mit den Faktoren a/s, b/s und c/s "
                               "vergrößert, wobei s eine beliebige Länge ist."),
                QStringLiteral("The difficulty disappears if the triangle is not multiplied by the lengths a, b and c "
                               "but enlarged from a centre by the factors a/s, b/s and c/s, s being any length.")));
    r.Abstand();
    // The formula is never wrapped: it moves to its own line as a whole where the line is full.
    const QString formel = TGeschichtsText::Formel(QStringLiteral("a²/s  +  b²/s  =  c²/s ."));
    r.Text(DeEn(QStringLiteral("In diesem Fall erhält man schließlich   "), QStringLiteral("In this case you will finally get   ")) +
           formel);
    r.Beenden();
}

void TFormMalSeiten::PunkteFestlegen()
{
    const int W = Image1->width();
    const int cc = SeiteC, h = HoeheH, q = AbschnittQ;
    T[0] = QPoint(W / 2, Y[0]);
    T[1] = QPoint(32, Y[1]);
    U[2] = QPoint(W - 32, Y[2]);
    T[2] = U[2] - QPoint(cc, 0);
    V[3] = QPoint(W / 6 + Runden(q * FaktorC), Y[3] - Runden(h * FaktorC));
    T[3] = V[3] + QPoint(-q, h);
    for (int k = 0; k < 4; ++k) {
        if (k != 2)
            U[k] = T[k] + QPoint(cc, 0);
        if (k != 3)
            V[k] = T[k] + QPoint(q, -h);
    }
    Gespiegelt = false;
}

int TFormMalSeiten::SchritteVergroessern(int tempo) const
{
    return qMax(1, Runden(40.0 / qMax(1, tempo)));
}

int TFormMalSeiten::SchritteSpiegeln(int tempo) const
{
    // Copy 3 grown about V3: its base from V3 + F (-q, h) to V3 + F (c - q, h).
    const int q = AbschnittQ, v = Image1->width() / 6 + Runden(q * FaktorC);
    const int links = v + Runden(-q * FaktorC), rechts = v + Runden((SeiteC - q) * FaktorC);
    const int d = (links + rechts) / 2;
    return qMax(1, Runden(double(rechts - d) / qMax(1, tempo)));
}

int TFormMalSeiten::SchritteAnlegen(int kopie, int tempo) const
{
    const double theta = kopie == 1 ? std::atan(double(SeiteB) / SeiteA) : std::atan(double(SeiteA) / SeiteB);
    return TAnimator::SchritteWinkel(theta, tempo, 160);
}

// ---------------------------------------------------------------- drawing

void TFormMalSeiten::Schreiben(QPoint P, QPoint Q, const QString &text, bool sichtbar, bool rechts)
{
    SchreibeSeitlich(Leinwand(), P, Q, text, sichtbar, Beschriftung(), rechts);
}

// The triangle with its labels on P1->P2, P2->P3 and P3->P1, on the right-hand side of each
// way or on its left; drawn in the background colour it erases itself and its labels.
void TFormMalSeiten::ZeichneDreieck(QPoint P1, QPoint P2, QPoint P3, bool zeichnen, bool rechts, const QString &t12,
                                    const QString &t23, const QString &t31)
{
    Z.Polygon({P1, P2, P3}, zeichnen ? FarbeAus(FarbeDreieck) : Hintergrund(), zeichnen ? clSchwarz : Hintergrund(), 3);
    if (!t12.isEmpty())
        Schreiben(P1, P2, t12, zeichnen, rechts);
    if (!t23.isEmpty())
        Schreiben(P2, P3, t23, zeichnen, rechts);
    if (!t31.isEmpty())
        Schreiben(P3, P1, t31, zeichnen, rechts);
}

// The right angle at V and the arcs α at T and β at U of copy k; erased as they were drawn.
void TFormMalSeiten::Marken(int k, bool sichtbar)
{
    const QPoint t = T[k], u = U[k], v = V[k];
    const bool gespiegelt = k == 3 && Gespiegelt;
    TWinkelStil stil = BogenStil;
    stil.LoeschKasten = false;
    TCanvas &leinwand = Leinwand();
    Z.ZeichneRechterWinkel(gespiegelt ? u : t, v, gespiegelt ? t : u, sichtbar ? clSchwarz : Hintergrund(), Radius);
    if (gespiegelt) {
        ZeichneWinkel(leinwand, v, t, u, sichtbar, clSchwarz, WinkelZeichen::Alpha, Radius, stil);
        ZeichneWinkel(leinwand, t, u, v, sichtbar, clSchwarz, WinkelZeichen::Beta, Radius, stil);
    } else {
        ZeichneWinkel(leinwand, u, t, v, sichtbar, clSchwarz, WinkelZeichen::Alpha, Radius, stil);
        ZeichneWinkel(leinwand, v, u, t, sichtbar, clSchwarz, WinkelZeichen::Beta, Radius, stil);
    }
}

// Copy k at its place with the labels c, a, b and its marks.
void TFormMalSeiten::Kopie(int k)
{
    ZeichneDreieck(T[k], U[k], V[k], true, true, BuchC, BuchA, BuchB);
    Marken(k, true);
}

// "mit a" / "by a" on the centroid of copy k, black on a clear brush; erased on the copy's fill.
void TFormMalSeiten::MitText(int k, bool sichtbar)
{
    TCanvas &leinwand = Leinwand();
    const QString de = QStringLiteral("mit ") + Buchstabe[k], en = QStringLiteral("by ") + Buchstabe[k];
    const TGleichungsErgebnis m = TGleichung(0, 0).Text(DeEn(de, en)).Messen(leinwand);
    const QPoint s = ::Schwerpunkt(T[k], U[k], V[k]);
    TTextBlock b(s.x() - m.Breite() / 2, s.y() - m.Hoehe / 2);
    b.Loeschfarbe(FarbeAus(FarbeDreieck)).Text(de, en).Schreiben(leinwand, sichtbar);
}

// Copy k grows about the centre from its size to its factor: each sub-step erases it (with the
// labels it carried before it began to grow), draws it larger with its marks and the text on
// its centroid. At its end it carries the labels c·k, a·k, b·k, and the text stays.
void TFormMalSeiten::Vergroessern(int k, QPoint zentrum, bool animiert)
{
    const double F = Faktor(k);
    const std::array<QPoint, 3> start{T[k], U[k], V[k]};
    // Labels and marks are erased where they were drawn: the labels only at the first place.
    bool beschriftet = true, markiert = false;
    TStueck st;
    st.Zeichnen = [&](const TStueck &, bool loeschen) {
        if (loeschen) {
            ZeichneDreieck(T[k], U[k], V[k], false, true, beschriftet ? BuchC : QString(), beschriftet ? BuchA : QString(),
                           beschriftet ? BuchB : QString());
            if (markiert)
                Marken(k, false);
            beschriftet = markiert = false;
            return;
        }
        ZeichneDreieck(T[k], U[k], V[k], true, true, {}, {}, {});
        Marken(k, true);
        MitText(k, true);
        markiert = true;
    };
    std::vector<TStueck> stuecke{st};
    TBewegungsOptionen o;
    Anim.Bewegen(stuecke, SchritteVergroessern(Tempo()), animiert, o, Warten200, [&](std::vector<TStueck> &, double t) {
        double f = t * (F - 1) + 1;
        if (f > F)
            f = F;
        QPoint *ecke[3] = {&T[k], &U[k], &V[k]};
        for (int i = 0; i < 3; ++i) {
            const QPoint d = start[size_t(i)] - zentrum;
            *ecke[i] = zentrum + QPoint(Runden(f * d.x()), Runden(f * d.y()));
        }
    });
    const QString L = Buchstabe[k];
    ZeichneDreieck(T[k], U[k], V[k], true, true, Mal(BuchC, L), Mal(BuchA, L), Mal(BuchB, L));
    // The explanation stays on the grown copy until the reflection.
    MitText(k, true);
}

// Copy 3 is reflected at the vertical through the midpoint of its base: each corner's x moves
// to the other side; the labels change to the other side of their way halfway. Three purple
// dash-dot lines show the axis.
void TFormMalSeiten::Spiegeln(bool animiert)
{
    const int d = (T[3].x() + U[3].x()) / 2;
    const std::array<QPoint, 3> start{T[3], U[3], V[3]};
    const QString ta = Mal(BuchA, BuchC), tb = Mal(BuchB, BuchC), tc = Mal(BuchC, BuchC);
    const int n = SchritteSpiegeln(Tempo());
    bool markiert = true;
    bool seiteGezeichnet = true;
    TAnimation anim;
    anim.Schritte = n;
    anim.Warten = Warten20;
    anim.Loeschen = [&] {
        ZeichneDreieck(T[3], U[3], V[3], false, seiteGezeichnet, tc, ta, tb);
        if (markiert)
            Marken(3, false);
        markiert = false;
    };
    anim.Zeichnen = [&](const TTeilschritt &s) {
        QPoint *ecke[3] = {&T[3], &U[3], &V[3]};
        for (int i = 0; i < 3; ++i) {
            const int weg = 2 * (start[size_t(i)].x() - d);
            ecke[i]->setX(start[size_t(i)].x() - VersatzBegrenzt(s.Anteil, weg));
        }
        seiteGezeichnet = s.I < n / 2 && s.I < s.N;
        ZeichneDreieck(T[3], U[3], V[3], true, seiteGezeichnet, tc, ta, tb);
    };
    anim.Danach = [&] {
        Z.ZeichneDreifachLinie(QPoint(d, start[2].y() - 24), QPoint(d, start[0].y() + 12), clPurpur, TStiftStil::StrichPunkt);
    };
    Anim.Abspielen(anim, animiert);
    // The axis goes; the copy is drawn again where it crossed it, with its labels.
    Z.Linie(QPoint(d, start[2].y() - 24), QPoint(d, start[0].y() + 12), Hintergrund(), 3);
    Gespiegelt = true;
    ZeichneDreieck(T[3], U[3], V[3], true, false, tc, ta, tb);
}

// Copy k turns by theta about its corner U (or T) while that corner moves to ziel; it carries
// the labels ta on its leg a and tb on its leg b, and its marks.
void TFormMalSeiten::Anlegen(int k, bool umU, double theta, QPoint ziel, const QString &ta, const QString &tb,
                             bool animiert)
{
    const QPoint zentrum = umU ? U[k] : T[k];
    const TPolarPunkte polar(zentrum, {T[k], U[k], V[k]});
    const QPoint weg = ziel - zentrum;
    TStueck st;
    st.Zeichnen = [&](const TStueck &, bool loeschen) {
        ZeichneDreieck(T[k], U[k], V[k], !loeschen, true, {}, ta, tb);
        Marken(k, !loeschen);
    };
    std::vector<TStueck> stuecke{st};
    TBewegungsOptionen o;
    Anim.Bewegen(stuecke, SchritteAnlegen(k, Tempo()), animiert, o, Warten200, [&](std::vector<TStueck> &, double t) {
        const std::vector<QPoint> p = polar.Punkte(WinkelBegrenzt(t, theta), 1.0, VersatzBegrenzt(t, weg));
        T[k] = p[0];
        U[k] = p[1];
        V[k] = p[2];
    });
}

// A red dimension line of P-Q, 3 · SchriftGross above (or below) it, with end ticks and its
// text on a background box in the middle.
void TFormMalSeiten::Masslinie(QPoint P, QPoint Q, const QString &text, bool oben)
{
    const int ab = 3 * SchriftGross * (oben ? -1 : 1), tick = (3 * SchriftGross) / 4;
    const QPoint p = P + QPoint(0, ab), q = Q + QPoint(0, ab);
    TCanvas &k = Leinwand();
    k.Pen.Stil = TStiftStil::Solid;
    k.Pen.Farbe = clRot;
    k.Pen.Breite = 2;
    for (const QPoint &e : {p, q}) {
        k.MoveTo(e.x(), e.y() - tick);
        k.LineTo(e.x(), e.y() + tick);
    }
    k.MoveTo(p);
    k.LineTo(q);
    k.Font.Name = QStringLiteral("Comic Sans MS");
    k.Font.Groesse = SchriftGross;
    k.Font.Fett = true;
    k.Font.Farbe = clRot;
    k.Brush.Stil = TPinselStil::Solid;
    k.Brush.Farbe = Hintergrund();
    const QSize s = k.TextExtent(text);
    k.TextOut((p.x() + q.x()) / 2 - s.width() / 2, (p.y() + q.y()) / 2 - s.height() / 2, text);
    k.Pen.Breite = 3;
    k.Pen.Farbe = clSchwarz;
}

// ---------------------------------------------------------------- the instructions

int TFormMalSeiten::ErsteZeileOben()
{
    TCanvas &k = Leinwand();
    const int hoehe = TGleichung(0, 0).Text(QStringLiteral("Multipliziere die Seiten")).Messen(k).Hoehe;
    return qMax(RandOben, Y[0] - 3 * Zeilenhoehe - hoehe);
}

TTextBlock TFormMalSeiten::Anweisung1()
{
    const int ende = Image1->width() / 2 - 24;
    TTextBlock b(0, ErsteZeileOben());
    b.Zeile().EndetBei(ende).Text(DeEn(QStringLiteral("Multipliziere die Seiten"), QStringLiteral("Multiply the sides")));
    b.Zeile().EndetBei(ende).Text(
        DeEn(QStringLiteral("dieses rechtwinkligen Dreiecks"), QStringLiteral("of this right-angled triangle")));
    return b;
}

TTextBlock TFormMalSeiten::Anweisung4(bool gespiegelt)
{
    // Below the base of copy 3, from its left end.
    TTextBlock b(Gespiegelt ? U[3].x() : T[3].x(), T[3].y() + Zeilenhoehe);
    if (gespiegelt)
        b.Text(QStringLiteral("Dieses Dreieck wurde an einem Lot zur Hypotenuse gespiegelt."),
               QStringLiteral("This triangle was reflected in a perpendicular to its hypotenuse."));
    else
        b.Text(QStringLiteral("Spiegle dieses Dreieck an einem Lot zur Hypotenuse"),
               QStringLiteral("Reflect this triangle in a perpendicular to its hypotenuse"));
    return b;
}

TTextBlock TFormMalSeiten::Anweisung5()
{
    TTextBlock b(24, Y[0] - 2 * Zeilenhoehe);
    b.Text(QStringLiteral("Füge die beiden kleineren Dreiecke"), QStringLiteral("Add the smaller two triangles"));
    b.Text(QStringLiteral("an das gespiegelte, größere an:"), QStringLiteral("appropriately to the bigger one:"));
    return b;
}

// ---------------------------------------------------------------- the steps

void TFormMalSeiten::SchrittZeichnen(int n, bool animiert)
{
    const TWartezeit vorher([](int tempo, int) { return 250 * (4 - tempo); });
    switch (n) {
    case 0:
        PunkteFestlegen();
        Z.Leeren(Hintergrund());
        Kopie(0);
        break;
    case 1:
        Anweisung1().Schreiben(Leinwand());
        [[fallthrough]];
    case 2:
    case 3: {
        const QPoint zentrum = n == 1 ? T[1] : n == 2 ? U[2] : V[3];
        ZeichneDreieck(T[n], U[n], V[n], true, true, BuchC, BuchA, BuchB);
        Anim.Innehalten(vorher, animiert);
        Vergroessern(n, zentrum, animiert);
        Marken(n, true);
        break;
    }
    case 4:
        Anweisung1().Schreiben(Leinwand(), false);
        MitText(1, false);
        MitText(2, false);
        Anweisung4(false).Schreiben(Leinwand());
        Spiegeln(animiert);
        Marken(3, true);
        Anweisung4(false).Schreiben(Leinwand(), false);
        Anweisung4(true).Schreiben(Leinwand());
        break;
    case 5: {
        Anweisung4(true).Schreiben(Leinwand(), false);
        Anweisung5().Schreiben(Leinwand());
        Schreiben(T[1], U[1], Mal(BuchC, BuchA), false);
        Anlegen(1, true, std::atan(double(SeiteB) / SeiteA), V[3], Mal(BuchA, BuchA), Mal(BuchB, BuchA), animiert);
        Z.ZeichneRechterWinkel(U[3], V[3], T[3], clSchwarz, Radius);
        Schreiben(U[3], V[3], Mal(BuchA, BuchC), true);
        break;
    }
    case 6: {
        Schreiben(T[2], U[2], Mal(BuchC, BuchB), false);
        Anlegen(2, false, -std::atan(double(SeiteA) / SeiteB), V[3], Mal(BuchA, BuchB), Mal(BuchB, BuchB), animiert);
        Schreiben(T[3], V[3], Mal(BuchC, BuchB), true, false);
        break;
    }
    case 7: {
        Anweisung5().Schreiben(Leinwand(), false);
        Masslinie(V[1], V[3], QStringLiteral("a²"), true);
        Masslinie(V[2], V[3], QStringLiteral("b²"), true);
        Masslinie(T[3], U[3], QStringLiteral("c²"), false);
        TafelSetzen(PanelSatz, (T[3].x() + U[3].x() - PanelSatz->width()) / 2, V[3].y() - PanelSatz->height() - 88);
        break;
    }
    case 8:
    default:
        break;
    }
}
