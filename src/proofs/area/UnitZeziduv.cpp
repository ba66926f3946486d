/*
 * Plays a twelve-step dissection proof with a quotation panel. FormCreate sizes the unit from the
 * drawing height, fixes X0 and Y0, calls PunkteFestlegen and places the text and formula panels.
 * PunkteFestlegen derives every corner, the piece-and-place pairs and the cut lines from X0, Y0
 * and the triangle's lengths. Steps 4 to 10 of SchrittZeichnen read the pairs by index, so Paare
 * must keep seven entries in step order. TexteSchreiben fills the quotation panel through
 * SchreibeZeziduv.
 */
#include "proofs/area/UnitZeziduv.h"

#include "player/Geschichte.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

namespace {

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Rahmen.Hochschieben = false;
    return o;
}

} // namespace

TFormZeziduv::TFormZeziduv() : TBeweisFenster(12, optionen(), SatzZeziduv) {}

// The height holds 373 / 13 units in all. For example, a surface 1000 high gives 976 * 13 / 373,
// truncated to 34, and qMax keeps the unit at least 1.
int TFormZeziduv::EinheitFuer(int h)
{
    // High: the altitude, c and the part of the square on b above the triangle, (60 + 169 + 144) / 13
    // units, with 24 pixels to spare.
    return qMax(1, int((h - 24) / (5.0 * 12 / 13 + 13 + 12.0 * 12 / 13)));
}

void TFormZeziduv::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    Skalieren(EinheitFuer(Image1->height()));
    // rand centres the height c + h + q with 16 pixels to spare, and Y0, the line AB, lies h + q
    // below the figure's top. X0 takes three quarters of the width left over beside h + c.
    const int rand = (Image1->height() - SeiteC - HoeheH - AbschnittQ - 16) / 2;
    X0 = ((SpalteLinks - HoeheH - SeiteC) / 4) * 3;
    Y0 = rand + AbschnittQ + HoeheH;
    PunkteFestlegen();

    // The quotation below the figure's top, at least 800 wide but never wider than the drawing
    // surface, so that it stays clear of the control column.
    PanelZeziduv = new TTextTafel(this);
    RichEditZeziduv = PanelZeziduv->RichEdit;
    // The width is X0 + c - 16 but at least 800, capped at the image width; for example, X0 + c -
    // 16 = 700 on an image 1200 wide gives 800. The height is c - 16 but at most 320.
    const int breite = Minimum(Maximum(X0 + SeiteC - 16, 800), Image1->width());
    const int hoehe = Minimum(SeiteC - 16, 320);
    const int oben = Y0 + 16 - BildRand;
    TafelSetzen(PanelZeziduv, QRect(0, oben, breite, hoehe));

    // The formula left of the triangle, above the quotation.
    PanelSatzAnpassen(48, false, [this](int w) { return w > X0 - AbschnittP - 64; });
    TafelSetzen(PanelSatz, (X0 + 24 - AbschnittP - PanelSatz->width()) / 2 - BildRand, oben - PanelSatz->height() - 16);

    // The formula shows from step 11 on, the quotation only in step 12.
    PanelBeiSchritt(PanelSatz, [](int s) { return s > 10; });
    PanelBeiSchritt(PanelZeziduv, [](int s) { return s == 12; });
}

QString TFormZeziduv::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Veruvi von Zeziduv")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Veruvi Von Zeziduv");
}

void TFormZeziduv::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ;
    // r = (b - a) b / c and m = (b - a) a / c, rounded. They place V and PunktZ, which lie
    // point-symmetric about the centre of the square on c, since their coordinates add up to 2 X0
    // + c and 2 Y0 + c.
    const int r = Runden(double(SeiteB - SeiteA) * SeiteB / SeiteC);
    const int m = Runden(double(SeiteB - SeiteA) * SeiteA / SeiteC);
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    C = QPoint(X0 + q, Y0 - h);
    D = QPoint(X0 + c, Y0 + c);
    E = QPoint(X0, Y0 + c);
    F = QPoint(X0 - h, Y0 - q);
    G = QPoint(X0 + q - h, Y0 - h - q);
    H = QPoint(X0 + c + h, Y0 - p);
    K = QPoint(X0 + q + h, Y0 - h - p);
    R = QPoint(X0 - p, Y0 - h);
    T = QPoint(X0 + q - 2 * h, Y0 - h + p - q);
    J = QPoint(X0 + 2 * q - c - h, Y0 - 2 * h + p);
    // KU, KR, KO and KL are the corners of the inner square in the square on c; step 2 labels each
    // of its sides b - a.
    KU = QPoint(X0 + h, Y0 + q);
    KR = QPoint(X0 + q, Y0 + c - h);
    KO = QPoint(X0 + c - h, Y0 + c - q);
    KL = QPoint(X0 + c - q, Y0 + h);
    V = QPoint(X0 + r, Y0 + c - m);
    PunktZ = QPoint(X0 + c - r, Y0 + m);

    const TColor gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
    // Each pair holds a piece of a leg square, its place in the square on c and the flash colour.
    // The first five are green pieces of the square on b, the last two blue pieces of the square
    // on a; entry n - 4 flashes in step n.
    Paare = {TPaar{{A, C, R}, {KU, A, E}, gruen},
             TPaar{{C, G, T}, {B, D, KO}, gruen},
             TPaar{{R, C, J}, {E, D, V}, gruen},
             TPaar{{J, C, T}, {B, PunktZ, A}, gruen},
             TPaar{{F, R, J, T}, {KU, KR, KO, KL}, gruen},
             TPaar{{B, H, C}, {A, KL, PunktZ}, blau},
             TPaar{{H, K, C}, {KR, D, V}, blau}};

    // The cuts in the square on b and the diagonal of the square on a; the windmill in the square on c.
    Schnitte.Linien = {{J, C, T, J, R, C, H}, {PunktZ, A, KU}, {V, D, KO}, {E, KR}, {B, KL}};
    Schnitte.Farbe = clSchwarz;
    Schnitte.Breite = 3;
}

void TFormZeziduv::TexteSchreiben()
{
    SchreibeZeziduv();
}

void TFormZeziduv::SchreibeZeziduv()
{
    // TGeschichtsText brackets the writing, with Beginnen before the first paragraph and Beenden
    // after the last; in between, the paragraphs go straight to RichEditZeziduv.
    TGeschichtsText t(RichEditZeziduv);
    const bool d = Deutsch;
    t.Beginnen(8, 0, 8);
    RichEditZeziduv->Absatz(TGeschichtsText::Adresse(QStringLiteral("www.beweise-sammlung.example/pythagoras")), GeschichtsFarbe::Text,
                            SchriftNormal, true);
    RichEditZeziduv->Absatz(d ? QStringLiteral("Diese Sammlung bietet sehr viele Beweise des Satzes des "
                                               "Pythagoras. Zu diesem Beweis (Nr. 18 von 78) zitiert sie "
                                               "Rurozu Didud Zudaze:")
                              : QStringLiteral("This collection offers a great many proofs of Pythagoras´ "
                                               "theorem. For this one (number 18 of 78) it quotes Rurozu "
                                               "Didud Zudaze:"),
                            GeschichtsFarbe::Text, SchriftNormal, true);
    t.Abstand(4);
    // The quotation, indented on both sides, italic in the names' colour.
    RichEditZeziduv->SetzeEinzug(0, 32, 32);
    RichEditZeziduv->Absatz(QStringLiteral("\"This proof was produced by Veruvi von Zeziduv, senior teacher at "
                                           "Nuremberg, who died in the trenches in France in 1914.\""),
                            GeschichtsFarbe::Name, SchriftNormal, false, true);
    t.Abstand(8);
    // The indent goes back to 8 on both sides for the line after the quotation, which only the
    // German text has.
    RichEditZeziduv->SetzeEinzug(0, 8, 8);
    if (d)
        RichEditZeziduv->Absatz(QStringLiteral("trench = (Schützen-)Graben"), GeschichtsFarbe::Name, SchriftNormal,
                                false, true);
    t.Beenden();
}

void TFormZeziduv::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool loeschen)
{
    // Erased by the same label in the background colour.
    Z.SchreibeBei(P, Q, text, loeschen ? FarbeAus(FarbeHintergrund) : FarbeBeschriftung, lage, SchriftNormal);
}

void TFormZeziduv::Viereck(QPoint P1, QPoint P2, QPoint P3, QPoint P4, const TFarbe &fuell, const QString &text)
{
    Z.ZeichneViereck(P1, P2, P3, P4, 3, FarbeAus(fuell), clSchwarz, text);
}

void TFormZeziduv::Quadrate(bool beschriftet)
{
    // Empty strings leave the squares unlabelled, and redrawing them paints over the cuts and
    // colours inside.
    Viereck(A, B, D, E, FarbeRot, beschriftet ? QStringLiteral("c²") : QString());
    Viereck(A, F, G, C, FarbeGruen, beschriftet ? QStringLiteral("b²") : QString());
    Viereck(B, H, K, C, FarbeBlau, beschriftet ? QStringLiteral("a²") : QString());
}

void TFormZeziduv::Dreieck(bool beschriftet)
{
    const QString c = beschriftet ? QStringLiteral("c") : QString(), b = beschriftet ? QStringLiteral("b") : QString(),
                  a = beschriftet ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, c, b, a);
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormZeziduv::SchnittmasseAmQuadratB(bool loeschen)
{
    // The lengths a and b - a along the sides A F and F G of the square on b; step 2 writes them
    // and step 11 erases them.
    const QString a = QStringLiteral("a"), ba = QStringLiteral("b-a");
    Bei(A, R, a, Lage::UntenLinks, loeschen);
    Bei(F, R, ba, Lage::UntenLinks, loeschen);
    Bei(G, T, a, Lage::ObenLinks, loeschen);
    Bei(F, T, ba, Lage::ObenLinks, loeschen);
}

void TFormZeziduv::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), ba = QStringLiteral("b-a");
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck(true);
        break;
    case 1:
        Viereck(A, B, D, E, FarbeRot, QStringLiteral("c²"));
        Bei(E, D, c, Lage::Unten);
        Bei(B, D, c, Lage::Rechts);
        Bei(A, E, c, Lage::Links);
        Viereck(A, F, G, C, FarbeGruen, QStringLiteral("b²"));
        Bei(A, F, b, Lage::UntenLinks);
        Bei(F, G, b, Lage::ObenLinks);
        Bei(C, G, b, Lage::ObenRechts);
        Viereck(B, H, K, C, FarbeBlau, QStringLiteral("a²"));
        Bei(B, H, a, Lage::UntenRechts);
        Bei(H, K, a, Lage::ObenRechts);
        Bei(C, K, a, Lage::ObenLinks);
        break;
    case 2:
        // Unlabelled squares cover the area labels. The b labels on A F and F G are erased because
        // the cut lengths take those sides, while b along C G stays.
        Quadrate(false);
        Bei(A, F, b, Lage::UntenLinks, true);
        Bei(F, G, b, Lage::ObenLinks, true);
        ZeichneSchnitte(Z, Schnitte);
        SchnittmasseAmQuadratB(false);
        // The four sides of the inner square, each b - a, then c along R C and a along B KO and E
        // KU.
        Bei(KU, KR, ba, Lage::ObenLinks);
        Bei(KO, KL, ba, Lage::UntenRechts);
        Bei(KR, KO, ba, Lage::UntenLinks);
        Bei(KU, KL, ba, Lage::ObenRechts);
        Bei(R, C, c, Lage::Unten);
        Bei(B, KO, a, Lage::UntenRechts);
        Bei(E, KU, a, Lage::ObenLinks);
        break;
    case 3: {
        TUmfaerbOptionen o;
        o.Warten = Warten120;
        // The fills cover the cuts, so Danach draws them again.
        o.Danach = [this] { ZeichneSchnitte(Z, Schnitte); };
        FlaechenUmfaerben(*this,
                          {{{A, B, D, E}, FarbeRot, FarbeHellblau, {}},
                           {{A, F, G, C}, FarbeGruen, FarbeHellblau, {}},
                           {{B, H, K, C}, FarbeBlau, FarbeHellblau, {}}},
                          animiert, o);
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: {
        // Steps 4 to 10 map onto Paare[0] to Paare[6]; n - 4 stays within 0 to 6 in these cases.
        const TPaar &p = Paare[size_t(n - 4)];
        Anim.PaarBlinken(p.Stueck, p.Platz, p.Farbe, animiert);
        break;
    }
    case 11:
        // The cut lengths are erased before the labelled squares are drawn, then the b labels
        // erased in step 2 return.
        SchnittmasseAmQuadratB(true);
        Quadrate(true);
        Bei(A, F, b, Lage::UntenLinks);
        Bei(F, G, b, Lage::ObenLinks);
        break;
    case 12:
        // The summary: the figure with its cuts, without labels.
        PunkteFestlegen();
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck(false);
        Quadrate(false);
        ZeichneSchnitte(Z, Schnitte);
        break;
    default:
        break;
    }
}
