#include "proofs/area/UnitRedazo.h"

#include "player/Flaechen.h"
#include "player/DreiQuadrate.h"

#include <cmath>

TFormRedazo::TFormRedazo() : TBeweisFenster(13) {}

void TFormRedazo::FormCreate()
{
    PanelRedazo = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_redazo.jpg"), QStringLiteral("Redazo "));
    // 777 x 225 under the figure; on a narrow window it keeps within the drawing area.
    const int breite = Minimum(777, SpalteLinks - 16);
    TafelSetzen(PanelRedazo, QRect(Maximum(8, (SpalteLinks - breite) / 2) - BildRand, Image1->height() - 225 - BildRand, breite, 225));

    Anfangszustand(true);

    // The formula panel beside the full-size figure, right of the square on a.
    PanelSatzAnpassen(Minimum(SpalteLinks - B.x() - 32, Image1->width() / 3));
    TafelSetzen(PanelSatz, (SpalteLinks + B.x() - PanelSatz->width()) / 2 - BildRand, Maximum(0, A2.y() - PanelSatz->height() - 32) - BildRand);

    // Step 12 shows the formula panel at its end, step 13 keeps it; whatever draws a step
    // again (language, step back) keeps it visible.
    PanelBeiSchritt(PanelSatz, [this](int s) { return s >= 12 && satzGezeigt; });
    PanelBeiSchritt(PanelRedazo, [](int s) { return s == 13; });
}

QString TFormRedazo::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Nach Redazo")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Redazo");
}

int TFormRedazo::EinheitFuer(int w0, int h0)
{
    // The figure is (2 a b / c + c) units wide and (a b / c + 2 c) units high; in whole
    // numbers 289 / 13 and 398 / 13.
    return qMax(1, Minimum(13 * w0 / 289, 13 * h0 / 398));
}

void TFormRedazo::Anfangszustand(bool voll)
{
    Voll = voll;
    const int w0 = SpalteLinks - 16;
    const int h0 = Image1->height() - 16 - (voll ? 0 : Tafeln->HoeheAmPlatz(PanelRedazo));
    Skalieren(EinheitFuer(w0, h0));
    X0 = (w0 - (2 * HoeheH + SeiteC)) / 4 + HoeheH;
    if (voll)
        Y0 = (Image1->height() - 16 - (2 * SeiteC + HoeheH)) / 2 + HoeheH + SeiteC;
    else
        Y0 = SeiteC + HoeheH; // at the top, to make room for PanelRedazo
    PunkteFestlegen();
}

void TFormRedazo::PunkteFestlegen()
{
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    H = f.H;
    H2 = f.H2;
    // The altitude's line reaches 20 pixels past the top of the square on b and past H2.
    L1 = QPoint(H.x(), f.B2.y() - 20);
    L2 = H2 + QPoint(0, 20);
}

void TFormRedazo::TexteSchreiben()
{
    TGeschichtsPanel &g = *PanelRedazo;
    const bool d = Deutsch;
    g.Beginnen(0, 8, 8);
    g.Text(d ? QStringLiteral("Dieser Beweis steht in den \"Elementen\" des")
             : QStringLiteral("This proof can be read in the \"Elements\" of"));
    g.Name(QStringLiteral("        Redazo"));
    g.Name(d ? QStringLiteral("    (* ca. 365    † ca. 300 v. Chr.)") : QStringLiteral("    (* ca. 365    † ca. 300 BC)"),
           SchriftNormal);
    g.Text(d ? QStringLiteral("der in Alexandria lebte und lehrte.") : QStringLiteral("who lived and taught in Alexandria."));
    g.Abstand();
    g.Text(d ? QStringLiteral("Die \"Elemente\" sind ein Werk in 13 Büchern, das die gesamte Mathematik der Antike "
                              "zusammenfasst. Bis ins 20. Jahrhundert hinein waren sie die Grundlage des "
                              "Geometrieunterrichts an den Schulen.")
             : QStringLiteral("The \"Elements\" are a work in 13 books that sums up the whole mathematics of "
                              "antiquity. Until well into the 20th century they were the basis of the geometry "
                              "taught at school."));
    g.Beenden();
}

void TFormRedazo::Dreieck(bool beschriftet, int breite)
{
    const QString c = beschriftet ? QStringLiteral("c") : QString();
    const QString b = beschriftet ? QStringLiteral("b") : QString();
    const QString a = beschriftet ? QStringLiteral("a") : QString();
    Z.ZeichneDreieck(A, B, C, breite, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, c, b, a);
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz, 28);
}

void TFormRedazo::DreieckMitWinkel()
{
    Dreieck(false);
}

void TFormRedazo::Hoehe(TColor farbe)
{
    Z.ZeichneHilfslinie(L1, L2, farbe);
}

void TFormRedazo::HoeheEntfernen()
{
    // The dash-dot line drawn again in the background colour; the triangle it crossed is
    // drawn again, so no dashes of the background stay in it.
    Hoehe(FarbeAus(FarbeHintergrund));
    DreieckMitWinkel();
}

void TFormRedazo::SatzZeigen()
{
    satzGezeigt = true;
    PanelSatz->show();
    PanelSatz->raise();
}

void TFormRedazo::SchrittZeichnen(int n, bool animiert)
{
    const TColor gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau), rot = FarbeAus(FarbeRot);
    const TColor hellblau = FarbeAus(FarbeHellblau), hellrot = FarbeAus(FarbeHellrot);
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    auto dreieck = [this](std::vector<QPoint> P, TColor f) { Z.Polygon(P, f, clSchwarz, 3); };
    auto stueck = [](std::vector<QPoint> P, TColor f) { return std::vector<TStueck>{{P, f, clSchwarz, 3, {}}}; };
    auto umfaerben = [this](std::vector<QPoint> P, const TFarbe &von, const TFarbe &nach) {
        return TEinblendStueck{[this, P](TColor f) { Z.Polygon(P, f, clSchwarz, 3); }, von, nach};
    };
    TEinblendOptionen fein;
    fein.Reihe = ReiheFein;

    switch (n) {
    case 0:
        satzGezeigt = false;
        PanelSatz->hide();
        Z.Leeren(hintergrund);
        Dreieck(true);
        break;
    case 1:
        Z.ZeichneViereck(A, B, C1, C2, 3, rot, clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 3, gruen, clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, blau, clSchwarz, QStringLiteral("a²"));
        break;
    case 2:
        // The leg squares cut along their diagonals; the inner halves and the square on c fade out.
        dreieck({A, B2, B1}, gruen);
        dreieck({B, A2, A1}, blau);
        dreieck({A, B2, C}, hintergrund);
        dreieck({B, A2, C}, hintergrund);
        Anim.Einblenden({umfaerben({A, B2, C}, FarbeGruen, FarbeHintergrund),
                         umfaerben({B, A2, C}, FarbeBlau, FarbeHintergrund),
                         {[this](TColor f) { Z.ZeichneViereck(A, B, C1, C2, 3, f, clSchwarz, QString()); }, FarbeRot,
                          FarbeHintergrund}},
                        animiert);
        break;
    case 3:
        Anim.Einblenden({umfaerben({A, B2, B1}, FarbeGruen, FarbeHellblau), umfaerben({B, A2, A1}, FarbeBlau, FarbeHellrot)},
                        animiert, fein);
        break;
    case 4: { // shear of the left half: B2 slides along B2-C-B to B
        std::vector<TStueck> st = stueck({A, B1, B2}, hellblau);
        TBewegungsOptionen o;
        o.Fest = [&] {
            // The edges of the right half that meet the sliding corner's path at C and B: the
            // erased outline of the corner passing by takes a little off them.
            Z.Linie(C, A2, clSchwarz, 3);
            Z.Linie(B, A2, clSchwarz, 3);
            DreieckMitWinkel();
            dreieck({A, B1, B2}, gruen);
            Z.Linie(C, B2, clSchwarz, 3);
        };
        Anim.Scheren(st, {2}, AbschnittP + HoeheH, AbschnittQ + HoeheH, animiert, o);
        break;
    }
    case 5: { // a quarter turn clockwise about A: A, B1, B becomes A, C, C2
        std::vector<TStueck> st = stueck({A, B1, B}, hellblau);
        TBewegungsOptionen o;
        o.Fest = [&] {
            Z.Linie(C, A2, clSchwarz, 3); // the turning corner B1 ends at C, beside this edge
            DreieckMitWinkel();
            dreieck({A, B1, B2}, gruen);
            Z.C.Pen.Breite = 3;
            Z.C.Pen.Farbe = clSchwarz;
            // The line B2-B in its two pieces B2-C and C-B, so that it covers exactly the
            // edges drawn there before; and the bottom edge, which the turning corner passes.
            Z.C.MoveTo(B2);
            Z.C.LineTo(C);
            Z.C.LineTo(B);
            Z.C.LineTo(C1);
            Z.C.LineTo(C2);
        };
        Anim.Drehen(st, A, -M_PI / 2, animiert, o);
        break;
    }
    case 6: { // shear along the altitude: C slides down to H2
        std::vector<TStueck> st = stueck({C2, A, C}, hellblau);
        TBewegungsOptionen o;
        o.Fest = [&] {
            DreieckMitWinkel();
            dreieck({A, B1, B2}, gruen);
            Z.Linie(C, B2, clSchwarz, 3);
        };
        o.Danach = [&] { Hoehe(clPurpur); };
        Anim.Scheren(st, {2}, 0, SeiteC + HoeheH, animiert, o);
        HoeheEntfernen();
        break;
    }
    case 7: { // shear of the right half: A2 slides along A2-C-A to A
        std::vector<TStueck> st = stueck({B, A1, A2}, hellrot);
        TBewegungsOptionen o;
        o.Fest = [&] {
            // The green half of the square on b too: the sliding corner ends at A, beside its edge.
            dreieck({A, B1, B2}, gruen);
            DreieckMitWinkel();
            dreieck({B, A1, A2}, blau);
            Z.Linie(C, A2, clSchwarz, 3);
        };
        Anim.Scheren(st, {2}, -AbschnittQ - HoeheH, AbschnittP + HoeheH, animiert, o);
        break;
    }
    case 8: { // a quarter turn counter-clockwise about B: B, A1, A becomes B, C, C1
        std::vector<TStueck> st = stueck({B, A1, A}, hellrot);
        TBewegungsOptionen o;
        o.Fest = [&] {
            DreieckMitWinkel();
            dreieck({B, A1, A2}, blau);
            dreieck({A, C2, H2}, hellblau);
            Z.C.Pen.Breite = 3;
            Z.C.Pen.Farbe = clSchwarz;
            Z.C.MoveTo(A);
            Z.C.LineTo(C2);
            Z.C.LineTo(C1);
            Z.Linie(C, A2, clSchwarz, 3);
        };
        Anim.Drehen(st, B, M_PI / 2, animiert, o);
        break;
    }
    case 9: { // shear along the altitude: C slides down to H2
        std::vector<TStueck> st = stueck({B, C1, C}, hellrot);
        TBewegungsOptionen o;
        o.Fest = [&] {
            Z.Linie(A, H2, clSchwarz, 3); // the left half's edge, which the sliding corner ends beside
            DreieckMitWinkel();
            dreieck({B, A1, A2}, blau);
            Z.Linie(C, A2, clSchwarz, 3);
        };
        o.Danach = [&] { Hoehe(clPurpur); };
        Anim.Scheren(st, {2}, 0, SeiteC + HoeheH, animiert, o);
        HoeheEntfernen();
        break;
    }
    case 10:
        Anim.Einblenden({umfaerben({A, B2, C}, FarbeHintergrund, FarbeGruen),
                         umfaerben({B, A2, C}, FarbeHintergrund, FarbeBlau),
                         umfaerben({A, H, H2}, FarbeHintergrund, FarbeHellblau),
                         umfaerben({B, H, H2}, FarbeHintergrund, FarbeHellrot)},
                        animiert, fein);
        break;
    case 11:
        Z.ZeichneViereck(A, B1, B2, C, 3, gruen, clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, blau, clSchwarz, QStringLiteral("a²"));
        break;
    case 12:
        HoeheEntfernen();
        Anim.Einblenden({umfaerben({A, H, H2, C2}, FarbeGruen, FarbeRot), umfaerben({B, H, H2, C1}, FarbeBlau, FarbeRot)},
                        animiert);
        Z.ZeichneViereck(A, B, C1, C2, 3, rot, clSchwarz, QStringLiteral("c²"));
        SatzZeigen();
        break;
    case 13:
        // The classic figure, smaller and at the top, above the history panel.
        Anfangszustand(false);
        Z.Leeren(hintergrund);
        Dreieck(true, 1);
        Z.ZeichneViereck(A, B, C1, C2, 1, rot, clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 1, gruen, clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 1, blau, clSchwarz, QStringLiteral("a²"));
        for (auto [p, q] : {std::pair{B1, B}, {C, C2}, {A, H2}, {A1, A}, {C, C1}, {B, H2}})
            Z.Linie(p, q, clSchwarz, 1);
        Z.C.Pen.Breite = 3;
        Hoehe(clPurpur);
        PanelRedazo->show();
        PanelRedazo->raise();
        SatzZeigen();
        break;
    default:
        break;
    }
}
