#include "proofs/area/UnitVurev.h"

#include "player/Geschichte.h"
#include "player/Paar.h"
#include "player/TextTafel.h"
#include "player/ZeichenSaetze.h"

#include <algorithm>
#include <cmath>

namespace {

// Labels two pixels left and right of the anchor; a thick right-angle mark of radius 28.
TZeichenSatz zeichenSatz()
{
    return TZeichenSatz{.Luecke = LueckeSeitlich2, .WinkelStift = StiftDick, .WinkelRadius = RadiusWinkelKlein};
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Zurueck = TZurueckArt::AnfangszustandVorTest;
    return o;
}

constexpr int VurevBreite = 585, VurevHoehe = 185; // the attribution panel
// One painted strip, then the next.
const TWartezeit WartenStreifen([](int, int) { return 15; });
// Draws at a painted strip that end the filling when they come more than this often in a row.
constexpr int StreifenFehlgriffe = 250;

} // namespace

TFormVurev::TFormVurev() : TBeweisFenster(15, optionen(), zeichenSatz()) {}

void TFormVurev::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    Anfangszustand();

    // The formula panel centred left of the figure, half an altitude below AB.
    PanelSatzAnpassen(80, false, [this](int w) { return w > X0 - 64; });
    const int oben = HoeheH / 2 + Y0 - BildRand;
    TafelSetzen(PanelSatz, (X0 - PanelSatz->width()) / 2 - BildRand, oben);

    // Who sent the proof, level with the formula; where it lies is the panel rule's.
    PanelVurev = new TTextTafel(this);
    RichEditVurev = PanelVurev->RichEdit;
    TafelSetzen(PanelVurev, QRect(Maximum((X0 - VurevBreite) / 2, 8) - BildRand, oben, VurevBreite, VurevHoehe));

    PanelBeiSchritt(PanelSatz, [](int s) { return s > 13; });
    PanelBeiSchritt(PanelVurev, [](int s) { return s == 15; });
}

QString TFormVurev::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Nach J. Vurev")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By J. Vurev");
}

void TFormVurev::TexteSchreiben()
{
    const bool d = Deutsch;
    TGeschichtsText t(RichEditVurev);
    t.Beginnen(8, 0, 8);
    t.Text(d ? QStringLiteral("Rurozu Didud Zudaze berichtet, dass er diesen Beweis im Jahr 1933 von")
             : QStringLiteral("Rurozu Didud Zudaze reports having received this proof from"));
    t.Name(QStringLiteral("   J. Vurev"));
    t.Name(d ? QStringLiteral("in Den Haag erhielt.") : QStringLiteral("in 1933 in The Hague."));
    t.Beenden();
}

void TFormVurev::Anfangszustand()
{
    const int W = Image1->width(), Hh = Image1->height();
    const double a = VerhA, b = VerhB, c = VerhC;
    // The figure's height in units: the altitude, the square on c and the part of the square on
    // b above the triangle.
    const int e = qMax(1, Abschneiden((Hh - 50) / (a * b / c + c + b * b / c)));
    Skalieren(e);
    QuadratB = Runden(c * b / (a + b) * e);
    BVersatzX = Runden(a * a / c * b / (a + b) * e);
    BVersatzY = Runden(a * b / c * b / (a + b) * e);
    AVersatzX = Runden(b * b / c * a / (a + b) * e);
    AVersatzY = Runden(a * b / c * a / (a + b) * e);
    BKurz = Runden(b * b / c * b / (a + b) * e);
    AKurz = Runden(a * a / c * a / (a + b) * e);
    const int rand = (Hh - (SeiteC + HoeheH + AbschnittQ + 48)) / 2;
    // Three quarters of the way across the free width, or further right where the canvas
    // leaves room beside the attribution panel; never so far that the square on a leaves the
    // canvas.
    const int rechtsBisRand = W - 8 - SeiteC - HoeheH;
    X0 = Maximum(((SpalteLinks - HoeheH - SeiteC) / 4) * 3, Minimum(VurevBreite + 16, rechtsBisRand));
    Y0 = rand + AbschnittQ + HoeheH + 16;
    PunkteFestlegen();
}

void TFormVurev::PunkteFestlegen()
{
    const int c = SeiteC, h = HoeheH, p = AbschnittP, q = AbschnittQ, s = QuadratB;
    A = QPoint(X0, Y0);
    B = QPoint(X0 + c, Y0);
    C = QPoint(X0 + q, Y0 - h);
    D = QPoint(X0 + c, Y0 + c);
    E = QPoint(X0, Y0 + c);
    F = QPoint(X0 - h, Y0 - q);
    G = QPoint(X0 + q - h, Y0 - h - q);
    H = QPoint(X0 + c + h, Y0 - p);
    K = QPoint(X0 + q + h, Y0 - h - p);
    BQ1 = QPoint(X0 - BVersatzX, Y0 - BVersatzY);
    BQ2 = QPoint(X0 - BVersatzX, Y0 - q - BVersatzX);
    BQ3 = QPoint(X0 + q - BVersatzY, Y0 - q - BVersatzX);
    BQ4 = QPoint(X0 + q - BVersatzY, Y0 - BVersatzY);
    AQ1 = QPoint(X0 + c + AVersatzX, Y0 - AVersatzY);
    AQ2 = QPoint(X0 + c + AVersatzX, Y0 - p - AVersatzX);
    AQ3 = QPoint(X0 + q + AVersatzY, Y0 - p - AVersatzX);
    AQ4 = QPoint(X0 + q + AVersatzY, Y0 - AVersatzY);
    SO = QPoint(X0 + s, Y0);
    SU = QPoint(X0 + s, Y0 + c);
    SL = QPoint(X0, Y0 + s);
    SR = QPoint(X0 + c, Y0 + s);
    SM = QPoint(X0 + s, Y0 + s);
    T1 = QPoint(X0 + c - AKurz, Y0 + s - AVersatzY);
    T2 = QPoint(X0 + c - AVersatzX, Y0 + AVersatzY);
    T3 = QPoint(X0 + AVersatzY, Y0 + c - AKurz);
    T4 = QPoint(X0 + BKurz, Y0 + c - BVersatzY);

    Stueck = {std::vector<QPoint>{BQ1, BQ2, BQ3, BQ4}, {AQ1, AQ2, AQ3, AQ4}, {A, BQ1, BQ4}, {BQ3, BQ4, C},
              {F, BQ1, BQ2}, {G, BQ2, BQ3}, {AQ1, B, AQ4}, {K, AQ2, AQ3}, {H, AQ1, AQ2}, {AQ3, AQ4, C}};
    Platz = {std::vector<QPoint>{SL, A, SO, SM}, {D, SR, SM, SU}, {T3, SL, SM}, {SO, SM, T1},
             {T2, SR, B}, {T4, E, SU}, {B, T2, SO}, {T1, SR, SM}, {T3, E, SL}, {SM, SU, T4}};
    StueckFarbe = {FarbeGruen, FarbeBlau, FarbeGruen, FarbeGruen, FarbeGruen,
                   FarbeGruen, FarbeBlau, FarbeBlau, FarbeBlau, FarbeBlau};

    Schnitte.Linien = {{BQ1, BQ2, BQ3, BQ4, BQ1}, {AQ1, AQ2, AQ3, AQ4, AQ1}, {SO, SU}, {SL, SR}, {E, SM, T1},
                       {SR, SO}, {SL, T3}, {T4, SU}, {T2, B}};
    Schnitte.Farbe = clPurpur;
    Schnitte.Breite = 3;
}

void TFormVurev::Bei(QPoint P, QPoint Q, const QString &text, TLage lage)
{
    Z.SchreibeBei(P, Q, text, FarbeBeschriftung, lage, SchriftNormal);
}

// The sides of the three squares: "c" right, left and below the square on c, "b" and "a" on
// the outer sides of the squares on the legs.
void TFormVurev::SeitenBeschriften()
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    Bei(B, D, c, Lage::Rechts);
    Bei(A, E, c, Lage::Links);
    Bei(D, E, c, Lage::Unten);
    Bei(A, F, b, Lage::UntenLinks);
    Bei(F, G, b, Lage::ObenLinks);
    Bei(C, G, b, Lage::ObenRechts);
    Bei(B, H, a, Lage::UntenRechts);
    Bei(H, K, a, Lage::ObenRechts);
    Bei(C, K, a, Lage::ObenLinks);
}

void TFormVurev::Viereck(const std::vector<QPoint> &P, const TFarbe &fuell, const QString &text)
{
    ZeichneFlaeche(Z, P, FarbeAus(fuell), clSchwarz, text, FarbeText, 3);
}

void TFormVurev::Dreieck()
{
    Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, QStringLiteral("c"),
                     QStringLiteral("b"), QStringLiteral("a"));
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormVurev::ZeichneStandbildTeile(int paar)
{
    Dreieck();
    Viereck({A, B, D, E}, FarbeHellblau);
    Viereck({A, F, G, C}, FarbeHellblau);
    Viereck({B, H, K, C}, FarbeHellblau);
    ZeichneSchnitte(Z, Schnitte);
    // The pair that moves, then the pairs already shown.
    Viereck(Stueck[size_t(paar)], StueckFarbe[size_t(paar)]);
    Viereck(Platz[size_t(paar)], FarbeRot);
    for (int k = 0; k < paar; ++k) {
        Viereck(Stueck[size_t(k)], StueckFarbe[size_t(k)]);
        Viereck(Platz[size_t(k)], FarbeRot);
    }
}

int TFormVurev::StreifenZahl(int laenge, int tempo)
{
    return qMax(0, laenge) / (4 * qBound(1, tempo, 4)) + 1;
}

std::vector<QPoint> TFormVurev::Streifen(const std::vector<QPoint> &Q, int j, int n)
{
    // The strip's edges along P1-P2 at j / n and (j + 1) / n of the side; the last one ends at P2.
    auto auf = [&](int i) {
        if (i >= n)
            return Q[1];
        return Q[0] + QPoint(Runden(double(Q[1].x() - Q[0].x()) * i / n), Runden(double(Q[1].y() - Q[0].y()) * i / n));
    };
    const QPoint quer = Q[3] - Q[0];
    const QPoint p = auf(j), r = auf(j + 1);
    return {p, r, r + quer, p + quer};
}

std::vector<int> TFormVurev::StreifenFuellen(const std::vector<QPoint> &Q, bool achsenparallel, bool animiert)
{
    TCanvas &c = Z.C;
    const TColor farbe = FarbeAus(FarbeHellblau);
    const int w = 4 * Tempo();
    const int laenge = achsenparallel ? Q[2].x() - Q[0].x() : Runden(Abstand(Q[0], Q[1]));
    const int n = StreifenZahl(laenge, Tempo());
    // One pixel from the side P1-P2 towards P4-P3.
    const QPoint quer = Q[3] - Q[0];
    const double q = std::max(1.0, std::sqrt(double(quer.x()) * quer.x() + double(quer.y()) * quer.y()));
    const QPoint innen(Runden(quer.x() / q), Runden(quer.y() / q));
    TZufallsFuellung z;
    z.Zellen = n;
    z.Fehlgriffe = StreifenFehlgriffe;
    z.Warten = WartenStreifen;
    z.Zelle = [&](int j) {
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Breite = 1;
        c.Pen.Farbe = farbe;
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = farbe;
        if (achsenparallel) {
            const int x1 = Q[0].x() + j * w, x2 = Minimum(Q[0].x() + (j + 1) * w, Q[2].x());
            c.Rectangle(x1, Q[0].y(), x2, Q[2].y());
            c.Pen.Farbe = clSchwarz;
            c.Pen.Breite = 3;
            c.Brush.Stil = TPinselStil::Leer;
            c.Rectangle(Q[0].x(), Q[0].y(), Q[2].x(), Q[2].y());
            c.Brush.Stil = TPinselStil::Solid;
        } else {
            // The strip's corners on the two sides are rounded to whole pixels, up to half a pixel
            // outside; one pixel inwards the strip stays under the square's outline.
            std::vector<QPoint> s = Streifen(Q, j, n);
            s[0] += innen;
            s[1] += innen;
            s[2] -= innen;
            s[3] -= innen;
            c.Polygon(s);
            c.Pen.Farbe = clSchwarz;
            c.Pen.Breite = 3;
            c.Polyline({Q[0], Q[1], Q[2], Q[3], Q[0]});
        }
    };
    z.Ganz = [&] {
        Z.Polygon(achsenparallel ? std::vector<QPoint>{Q[0], QPoint(Q[2].x(), Q[0].y()), Q[2], QPoint(Q[0].x(), Q[2].y())} : Q,
                  farbe, clSchwarz, 3);
    };
    return Anim.ZufallsFuellen(z, animiert);
}

void TFormVurev::SchrittZeichnen(int n, bool animiert)
{
    switch (n) {
    case 0:
        Z.Leeren(FarbeAus(FarbeHintergrund));
        Dreieck();
        break;
    case 1:
        Viereck({A, B, D, E}, FarbeRot, QStringLiteral("c²"));
        Viereck({A, F, G, C}, FarbeGruen, QStringLiteral("b²"));
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        SeitenBeschriften();
        break;
    case 2: {
        std::array<std::vector<int>, 3> folge;
        folge[0] = StreifenFuellen({A, B, D, E}, true, animiert);
        folge[1] = StreifenFuellen({F, A, C, G}, false, animiert);
        folge[2] = StreifenFuellen({B, H, K, C}, false, animiert);
        if (animiert)
            Streifenfolge = std::move(folge);
        break;
    }
    case 3:
        ZeichneSchnitte(Z, Schnitte);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: {
        const int paar = n - 4;
        TPaarOptionen p;
        p.Breite = 2;
        p.Danach = [this] { ZeichneSchnitte(Z, Schnitte); };
        PaarMarkieren(*this, Stueck[size_t(paar)], Platz[size_t(paar)], animiert, p);
        TBegegnungOptionen o;
        o.Szene = [this, paar] { ZeichneStandbildTeile(paar); };
        o.Loeschen = true;
        AnimBegegnung(*this, Stueck[size_t(paar)], Platz[size_t(paar)], animiert, o);
        // The copies pass over labels beside the squares on their way; the labels stay.
        SeitenBeschriften();
        break;
    }
    case 14:
        Viereck({A, B, D, E}, FarbeRot, QStringLiteral("c²"));
        Viereck({A, F, G, C}, FarbeGruen, QStringLiteral("b²"));
        Viereck({B, H, K, C}, FarbeBlau, QStringLiteral("a²"));
        break;
    case 15:
        ZeichneSchnitte(Z, Schnitte);
        break;
    default:
        break;
    }
}
