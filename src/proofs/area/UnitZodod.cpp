#include "proofs/area/UnitZodod.h"

#include "platform/Canvas.h"
#include "player/Drehzentrum.h"
#include "player/Flaechen.h"
#include "player/DreiQuadrate.h"
#include "player/LagenTabelle.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

// Labels in SchriftNormal bold of any length, two pixels left and right of the anchor; the
// triangle's labels on fixed sides (below P1P2, upper left of P1P3, upper right of P2P3); a
// black right-angle mark with pen 2 and radius 24.
TZeichenSatz zeichenSatz()
{
    TZeichenSatz s = SatzGrund;
    s.BeiLaenge = LaengeBeliebig;
    s.Luecke = LueckeSeitlich2;
    s.Beschriftung = TDreieckBeschriftung::FesteCodes;
    s.Code12 = Lage::Unten;
    s.Code13 = Lage::ObenLinks;
    s.Code23 = Lage::ObenRechts;
    s.ViereckSchrift = SchriftViereck;
    s.ViereckFett = true;
    s.WinkelStift = StiftDuenn;
    s.WinkelRadius = 24;
    s.WinkelFarbe = clSchwarz;
    return s;
}

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Zurueck = TZurueckArt::AnfangszustandVorTest;
    return o;
}

// The history panel: 737 x 233, the portrait frame 141 x 185 at (584, 8), the name below it.
constexpr int PanelBreite = 737, PanelHoehe = 233;

constexpr TWarteFormel Warten12{12, 3}; // the fades of steps 7 and 14
constexpr TWarteFormel Warten600{600, 150};

// The vertices of a piece turned or mirrored as a whole.
std::vector<QPoint> Verschoben(const std::vector<QPoint> &P, QPoint v)
{
    std::vector<QPoint> r = P;
    for (QPoint &p : r)
        p += v;
    return r;
}

} // namespace

TFormZodod::TFormZodod() : TBeweisFenster(16, optionen(), zeichenSatz()) {}

int TFormZodod::EinheitFuer(int w0, int h)
{
    // The figure is 3 c + a + 1.5 t wide and b² / c + 2 t + 1.5 a + c high (t = a b / c), in
    // units of e 662 / 13 and 1061 / 26; 16 pixels of margin in the height.
    return qMax(1, Minimum(13 * w0 / 662, 26 * (h - 16) / 1061));
}

void TFormZodod::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    // What stands out of the figure at its sides: the label "c" left of the square on c (its
    // width and the gap of 2 of its code) and half the pen right of the square on a; beyond
    // that a margin of 8 pixels from the edges of the canvas, as in the height.
    TCanvas &cv = Leinwand();
    const TSchrift schrift = cv.Font;
    cv.Font.Name = QStringLiteral("Comic Sans MS");
    cv.Font.Groesse = Z.Satz.BeiSchrift > 0 ? Z.Satz.BeiSchrift : SchriftNormal;
    cv.Font.Fett = Z.Satz.BeiFett;
    RaumLinks = cv.TextWidth(QStringLiteral("c")) + Z.Satz.Luecke[Lage::Links] + 8;
    cv.Font = schrift;
    RaumRechts = 2 + 8;

    PanelZodod = new TGeschichtsPanel(this, QStringLiteral(":/bilder/portrait_zodod.jpg"),
                                      QStringLiteral("Direziro da Zodod"));
    TGeschichtsAufteilung a;
    a.Rand = 12;
    a.Luecke = 7;
    a.Oben = 8;
    a.Rahmen = QSize(141, 185);
    a.FreiUnter = PanelHoehe - 185;
    a.NameAbstand = 7;
    a.NameEinzugLinks = a.NameEinzugRechts = 0;
    PanelZodod->Aufteilen(a);
    // Right-aligned to the drawing area, its bottom level with the back button's.
    const int unten = BitBtnBeenden->y() + BitBtnBeenden->height();
    TafelSetzen(PanelZodod, QRect(qMax(0, SpalteLinks - PanelBreite - 8) - BildRand, unten - PanelHoehe - BildRand, PanelBreite, PanelHoehe));

    // The formula panel beside the reduced figure of the last step, right of and below B.
    Anfangszustand(true);
    const QPoint P(B.x() + 16, B.y() + 48);
    Anfangszustand(false);
    PanelSatzAnpassen(40, false, [P](int breite) { return breite > SpalteLinks - P.x() - 64; });
    TafelSetzen(PanelSatz, P.x() - BildRand, P.y() - BildRand);

    PanelBeiSchritt(PanelSatz, [](int s) { return s >= 15; });
    PanelBeiSchritt(PanelZodod, [](int s) { return s == 16; });
}

QString TFormZodod::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Direziro da Zodod")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Direziro da Zodod");
}

void TFormZodod::TexteSchreiben()
{
    TGeschichtsPanel &g = *PanelZodod;
    const bool d = Deutsch;
    g.Beginnen();
    g.Text(d ? QStringLiteral("Dieser Beweis wird") : QStringLiteral("This proof is attributed to"));
    g.Name(QStringLiteral("  Direziro da Zodod"));
    g.Name(QStringLiteral("     (1452 - 1519)"));
    g.Name(d ? QStringLiteral("zugeschrieben, dem berühmten Maler, Bildhauer, Architekt, Anatom, Ingenieur und "
                              "Naturforscher.")
             : QStringLiteral("the famous painter, sculptor, architect, anatomist, engineer and scientist."));
    g.Beenden();
}

// Whether the reduced figure at scale e lies on the drawing surface and clear of the history
// panel (with 16 pixels to spare above it). Its three groups are checked by their boxes.
bool TFormZodod::pruefeKlein(int e) const
{
    const TDreieckLaengen l = TDreieckLaengen::Berechnen(5, 12, 13, e);
    const int a = l.SeiteA, b = l.SeiteB, c = l.SeiteC, h = l.HoeheH, q = l.AbschnittQ;
    const int d1 = Runden(2.5 * c), d2 = Runden(1.8 * h), d3 = Runden(1.5 * (a + b)), d4 = Runden(1.2 * h);
    const int x0 = (SpalteLinks - (d1 + d3 + c + h)) / 2 + d1, y0 = 2 * h + q + d4;
    const TDreiQuadrate g = TDreiQuadrate::AufHypotenuse(QPoint(x0, y0), l);
    const TDreiQuadrate gl = g.Verschoben(QPoint(-d1, d2)), gr = g.Verschoben(QPoint(d3, -d4));
    const QRect gruppen[3] = {
        QRect(QPoint(gl.A.x(), gl.A.y() - h), QPoint(gl.B.x(), gl.C1.y() + h)), // square on c, two triangles
        QRect(QPoint(g.B1.x(), g.B2.y()), QPoint(g.A1.x(), g.C1.y())),          // the first figure
        QRect(QPoint(gr.B1.x(), gr.B2.y()), QPoint(gr.A1.x(), gr.A.y())),       // squares on b and a
    };
    const QRect flaeche(0, 0, Image1->width(), Image1->height());
    // The history panel at the window's place for it, not where the last picture let it go:
    // the scale must not depend on what the step before happened to leave on the canvas.
    const QRect panel = Tafeln->Wunsch(PanelZodod).translated(-Image1->pos()).adjusted(0, -16, 0, 0);
    for (const QRect &r : gruppen)
        if (!flaeche.contains(r) || r.intersects(panel))
            return false;
    return true;
}

int TFormZodod::KleineEinheit() const
{
    int e = qMax(1, Runden(0.7 * NormaleEinheit()));
    while (e > 1 && !pruefeKlein(e))
        --e;
    return e;
}

int TFormZodod::NormaleEinheit() const
{
    return EinheitFuer(Image1->width() - RaumLinks - RaumRechts, Image1->height());
}

void TFormZodod::Anfangszustand(bool klein)
{
    Klein = klein;
    const int H = Image1->height();
    const int e = klein ? KleineEinheit() : NormaleEinheit();
    Skalieren(e);
    const int a = SeiteA, b = SeiteB, c = SeiteC, h = HoeheH, q = AbschnittQ;
    if (klein) {
        D1 = Runden(2.5 * c);
        D2 = Runden(1.8 * h);
        D3 = Runden(1.5 * (a + b));
        D4 = Runden(1.2 * h);
    } else {
        D1 = 13 * e;
        D2 = Runden(7.5 * e);
        D3 = Runden((18 + 30.0 / 13) * e);
        D4 = 0;
    }
    const int yTop = (H - (2 * h + q + D2 + D4 + c)) / 2;
    // Centred in the width up to the control column; the normal figure moves in from an edge of
    // the canvas as far as it needs to keep the room for the label left of it and the pen right
    // of it (its scale leaves that room).
    const int breite = D1 + D3 + c + h;
    int xLeft = (SpalteLinks - breite) / 2;
    if (!klein)
        xLeft = qMax(RaumLinks, qMin(xLeft, Image1->width() - RaumRechts - breite));
    X0 = xLeft + D1;
    Y0 = klein ? 2 * h + q + D4 : yTop + q + h;
    PunkteFestlegen();
}

void TFormZodod::PunkteFestlegen()
{
    const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(X0, Y0), *this);
    std::tie(A, B, C, C1, C2, B1, B2, A1, A2) = f.Ecken();
    // The square on c with its triangle moves down left, the squares on b and a with theirs right.
    const TDreiQuadrate l = f.Verschoben(QPoint(-D1, D2)), r = f.Verschoben(QPoint(D3, -D4));
    Al = l.A;
    Bl = l.B;
    Cl = l.C;
    C1l = l.C1;
    C2l = l.C2;
    Dl = C2l + QPoint(AbschnittP, HoeheH); // the apex of the triangle turned below the square
    Ar = r.A;
    Br = r.B;
    Cr = r.C;
    B1r = r.B1;
    B2r = r.B2;
    A1r = r.A1;
    A2r = r.A2;
}

QPoint TFormZodod::Zentrum9() const
{
    return DrehZentrum(Cl, A1r, Dl, B1r).value_or(Cl);
}

QPoint TFormZodod::Zentrum10() const
{
    return DrehZentrum(Cl, B1r, Dl, A1r).value_or(Cl);
}

std::vector<QPoint> TFormZodod::Klappen5(double beta) const
{
    // A and B swing about the mirror line through C, each on a half circle of the radius of its
    // distance from that line.
    const double theta = std::atan(double(SeiteA) / SeiteB) + M_PI / 4, f = 1 - std::cos(beta);
    const int rb = Runden(SeiteB / std::sqrt(2.0)), ra = Runden(SeiteA / std::sqrt(2.0));
    return {A + QPoint(Runden(std::cos(theta) * f * rb), -Runden(std::sin(theta) * f * rb)),
            B + QPoint(Runden(std::cos(theta) * f * ra), -Runden(std::sin(theta) * f * ra)), C};
}

std::vector<QPoint> TFormZodod::GespiegelteHaelfte(double beta) const
{
    // Dl and Cl stay on the cut; Al lies b / sqrt 2 from it and C2l a / sqrt 2, so Al swings
    // with rb and C2l with ra.
    const double theta = std::atan(double(SeiteB) / SeiteA) - M_PI / 4, f = 1 - std::cos(beta);
    const int rb = Runden(SeiteB / std::sqrt(2.0)), ra = Runden(SeiteA / std::sqrt(2.0));
    return {Dl, C2l + QPoint(Runden(std::cos(theta) * f * ra), Runden(std::sin(theta) * f * ra)),
            Al + QPoint(Runden(std::cos(theta) * f * rb), Runden(std::sin(theta) * f * rb)), Cl};
}

// ---------------------------------------------------------------- drawing set

void TFormZodod::Schreibe(QPoint P, QPoint Q, const char *text, int code, bool sichtbar)
{
    SchreibeBei(Z, LagenMitteBei4, P, Q, QString::fromUtf8(text), FarbeBeschriftung, code, sichtbar);
}

void TFormZodod::DreieckABC()
{
    ZeichneDreieck(Z, LagenMitteBei4, A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz,
                   QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a"));
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
}

void TFormZodod::Polygon(const std::vector<QPoint> &P, TColor fuell, TColor stift, int breite)
{
    Z.Polygon(P, fuell, stift, breite);
}

void TFormZodod::Umriss(const std::vector<QPoint> &P)
{
    Z.C.Pen.Stil = TStiftStil::Solid;
    Z.C.Pen.Farbe = clSchwarz;
    Z.C.Pen.Breite = 3;
    Z.C.Brush.Stil = TPinselStil::Leer;
    Z.C.Polygon(P);
    Z.C.Brush.Stil = TPinselStil::Solid;
}

// ---------------------------------------------------------------- animations

// The squares on a and b move by (d3, -d4), the square on c by (-d1, d2), or back to the
// triangle; each sub-step draws the triangle, then the squares with their labels.
void TFormZodod::Trennen(bool zurueck, bool animiert)
{
    const QPoint r(D3, -D4), l(-D1, D2);
    const QPoint vr = zurueck ? r : QPoint(), vl = zurueck ? l : QPoint();
    auto quadrat = [this](std::vector<QPoint> P, TColor f, const char *text) {
        TStueck s{std::move(P), f, clSchwarz, 3};
        s.Zeichnen = [this, f, text](const TStueck &st, bool loeschen) {
            const TColor hg = FarbeAus(FarbeHintergrund);
            if (loeschen)
                Z.Polygon(st.P, hg, hg, 3);
            else
                Z.ZeichneViereck(st.P[0], st.P[1], st.P[2], st.P[3], 3, f, clSchwarz, QString::fromUtf8(text));
        };
        return s;
    };
    std::vector<TStueck> st = {
        quadrat(Verschoben({B, A1, A2, C}, vr), FarbeAus(FarbeBlau), "a²"),
        quadrat(Verschoben({A, B1, B2, C}, vr), FarbeAus(FarbeGruen), "b²"),
        quadrat(Verschoben({A, B, C1, C2}, vl), FarbeAus(FarbeRot), "c²"),
    };
    const QPoint wr = zurueck ? -r : r, wl = zurueck ? -l : l;
    const int n = TAnimator::SchritteStrecke(std::sqrt(double(D1) * D1 + double(D2) * D2), Tempo());
    TBewegungsOptionen o;
    o.Warten = Warten200;
    o.Fest = [this] { DreieckABC(); };
    AnimZusammensetzen(*this, st, {wr, wr, wl}, n, animiert, o);
}

// Two light green copies of the triangle go to the lower-left and the upper-right group.
void TFormZodod::Kopien(bool animiert)
{
    const TColor hellgruen = FarbeAus(FarbeHellgruen);
    std::vector<TStueck> st = {{{A, B, C}, hellgruen, clSchwarz, 3}, {{A, B, C}, hellgruen, clSchwarz, 3}};
    const int n = TAnimator::SchritteStrecke(std::sqrt(double(D1) * D1 + double(D2) * D2), Tempo());
    TBewegungsOptionen o;
    o.Warten = Warten200;
    // The squares the copies come to lie on are redrawn too, so that erasing a copy on its way
    // leaves no gap at their corners.
    o.Fest = [this] {
        Z.ZeichneViereck(Ar, B1r, B2r, Cr, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(Br, A1r, A2r, Cr, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        Z.ZeichneViereck(Al, Bl, C1l, C2l, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
    };
    o.Danach = [this] { DreieckABC(); };
    AnimZusammensetzen(*this, st, {QPoint(-D1, D2), QPoint(D3, -D4)}, n, animiert, o);
}

// A light blue copy of the triangle turns half about A.
void TFormZodod::Halbdrehung(bool animiert)
{
    std::vector<TStueck> st = {{{A, B, C}, FarbeAus(FarbeHellblau), clSchwarz, 3}};
    TBewegungsOptionen o;
    o.Danach = [this] { DreieckABC(); };
    const int n = TAnimator::SchritteWinkel(M_PI, Tempo(), 80);
    const std::vector<QPoint> ziel{A, QPoint(X0 - SeiteC, Y0), QPoint(X0 - AbschnittQ, Y0 + HoeheH)};
    DrehenAufZiel(Anim, st, A, M_PI, {ziel}, n, animiert, o, Warten80);
}

// A light blue copy of the triangle is mirrored onto B2, A2, C across the line through C
// parallel to A1-B1, which is shown dash-dotted meanwhile.
void TFormZodod::Klappen(bool animiert)
{
    std::vector<TStueck> st = {{{A, B, C}, FarbeAus(FarbeHellblau), clSchwarz, 3}};
    TBewegungsOptionen o;
    o.Danach = [this] {
        DreieckABC();
        Z.ZeichneHilfslinie(A1, B1, clSchwarz);
    };
    const int n = TAnimator::SchritteWinkel(M_PI, Tempo(), 80);
    Anim.Bewegen(st, n, animiert, o, Warten40,
                 [this](std::vector<TStueck> &s, double anteil) { s[0].P = Klappen5(M_PI * anteil); });
    const TColor hg = FarbeAus(FarbeHintergrund);
    Z.ZeichneHilfslinie(A1, B1, hg);
    Polygon(st[0].P, hg, hg);
    Polygon({B2, A2, C}, FarbeAus(FarbeHellblau));
}

// The half-turned copy moves below the square on c, the mirrored one between the squares on b and a.
void TFormZodod::ZweiDreiecke(bool animiert)
{
    const TColor hellblau = FarbeAus(FarbeHellblau);
    std::vector<TStueck> st = {
        {{A, QPoint(X0 - SeiteC, Y0), QPoint(X0 - AbschnittQ, Y0 + HoeheH)}, hellblau, clSchwarz, 3},
        {{B2, A2, C}, hellblau, clSchwarz, 3},
    };
    const QPoint v1 = C2l - QPoint(X0 - SeiteC, Y0), v2 = Cr - C;
    const int n = TAnimator::SchritteStrecke(std::sqrt(double(v1.x()) * v1.x() + double(v1.y()) * v1.y()), Tempo());
    TBewegungsOptionen o;
    o.Warten = Warten120;
    o.Fest = [this] {
        Z.ZeichneViereck(Al, Bl, C1l, C2l, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(Ar, B1r, B2r, Cr, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        ZeichneDreieck(Z, LagenMitteBei4, Al, Bl, Cl, 3, FarbeBeschriftung, FarbeAus(FarbeHellgruen), clSchwarz,
                       QStringLiteral("."), QStringLiteral("b"), QStringLiteral("a"));
    };
    AnimZusammensetzen(*this, st, {v1, v2}, n, animiert, o);
}

// Step 7 (forwards): the squares and triangles of both groups fade to light red and become two
// hexagons. Step 14 (backwards): the three squares fade from light red to their own colours.
void TFormZodod::AllesEinblenden(bool vorwaerts, bool animiert)
{
    auto stueck = [this](std::vector<QPoint> P, const TFarbe &von, const TFarbe &nach) {
        return TEinblendStueck{[this, P](TColor f) { Polygon(P, f); }, von, nach};
    };
    const std::vector<QPoint> qc{Al, Bl, C1l, C2l}, qa{Br, A1r, A2r, Cr}, qb{Ar, B1r, B2r, Cr};
    TEinblendOptionen o;
    o.Warten = Warten12;
    if (!vorwaerts) {
        Anim.Einblenden({stueck(qc, FarbeHellrot, FarbeRot), stueck(qa, FarbeHellrot, FarbeBlau),
                         stueck(qb, FarbeHellrot, FarbeGruen)},
                        animiert, o);
        return;
    }
    Anim.Einblenden({stueck(qc, FarbeRot, FarbeHellrot), stueck(qa, FarbeBlau, FarbeHellrot),
                     stueck(qb, FarbeGruen, FarbeHellrot), stueck({Al, Cl, Bl}, FarbeHellgruen, FarbeHellrot),
                     stueck({C1l, Dl, C2l}, FarbeHellblau, FarbeHellrot),
                     stueck({B2r, Cr, A2r}, FarbeHellblau, FarbeHellrot),
                     stueck({Ar, Cr, Br}, FarbeHellgruen, FarbeHellrot)},
                    animiert, o);
    const TColor hellrot = FarbeAus(FarbeHellrot);
    Polygon({Al, Cl, Bl, C1l, Dl, C2l}, hellrot);
    Polygon({Ar, B1r, B2r, A2r, A1r, Br}, hellrot);
}

// The right half of the lower hexagon turns a quarter clockwise onto the lower half of the upper one.
void TFormZodod::Viertel9(bool animiert)
{
    const QPoint z = Zentrum9();
    Z.Linie(z - QPoint(50, 0), z + QPoint(50, 0), clSchwarz, 1);
    Z.Linie(z - QPoint(0, 50), z + QPoint(0, 50), clSchwarz, 1);
    TStueck kopie;
    kopie.P = {Dl, C1l, Bl, Cl};
    kopie.Zeichnen = [this](const TStueck &s, bool loeschen) {
        const TColor hg = FarbeAus(FarbeHintergrund);
        if (loeschen)
            Polygon(s.P, hg, hg, 4);
        else
            Polygon(s.P, FarbeAus(FarbeHellblau), clPurpur, 3);
    };
    std::vector<TStueck> st{kopie};
    TBewegungsOptionen o;
    o.Fest = [this] {
        const TColor hellrot = FarbeAus(FarbeHellrot);
        Polygon({Cl, Al, C2l, Dl}, hellrot);
        Polygon({B1r, B2r, A2r, A1r}, hellrot);
        Polygon({B1r, Ar, Br, A1r}, hellrot);
        Polygon({Cl, Bl, C1l, Dl}, FarbeAus(FarbeHellblau));
        Z.Linie(Cl, Dl, clSchwarz, 3);
        Z.Linie(B1r, A1r, clSchwarz, 3);
        DreieckABC();
    };
    const int n = TAnimator::SchritteWinkel(M_PI / 2, Tempo(), 240);
    DrehenAufZiel(Anim, st, z, -M_PI / 2, {{B1r, Ar, Br, A1r}}, n, animiert, o, Warten40);
}

// The left half of the lower hexagon is mirrored across the cut and turned a quarter
// counter-clockwise onto the upper half of the upper hexagon.
void TFormZodod::Viertel10(bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau);
    const TColor hellgruen = FarbeAus(FarbeHellgruen);
    TStueck kopie;
    kopie.P = {Dl, C2l, Al, Cl};
    kopie.Zeichnen = [this, hg, hellgruen](const TStueck &s, bool loeschen) {
        if (loeschen)
            Polygon(s.P, hg, hg, 4);
        else
            Polygon(s.P, hellgruen, clPurpur, 4);
    };
    std::vector<TStueck> st{kopie};
    auto untereHaelften = [this, hellblau, hellgruen] {
        Polygon({Dl, C2l, Al, Cl}, hellgruen);
        Polygon({Dl, C1l, Bl, Cl}, hellblau);
    };

    // The mirror: Dl and Cl stay, C2l and Al swing across the cut.
    TBewegungsOptionen spiegeln;
    spiegeln.Fest = untereHaelften;
    Anim.Bewegen(st, TAnimator::SchritteWinkel(M_PI, Tempo(), 80), animiert, spiegeln, Warten40,
                 [this](std::vector<TStueck> &s, double anteil) { s[0].P = GespiegelteHaelfte(M_PI * anteil); });
    Polygon({Dl, C2l, Al, Cl}, hellblau);
    Polygon({Dl, C1l, Bl, Cl}, hellblau);

    // The quarter-turn.
    TBewegungsOptionen drehen;
    drehen.Fest = [this, untereHaelften, hellblau] {
        untereHaelften();
        Polygon({B1r, Ar, Br, A1r}, hellblau);
        DreieckABC();
    };
    const int n = TAnimator::SchritteWinkel(M_PI / 2, Tempo(), 120);
    DrehenAufZiel(Anim, st, Zentrum10(), M_PI / 2, {{A1r, A2r, B2r, B1r}}, n, animiert, drehen, Warten80);
    Z.C.Pen.Stil = TStiftStil::Solid;
    Z.C.Pen.Farbe = hg;
    Z.C.Pen.Breite = 4;
    Z.C.Brush.Stil = TPinselStil::Leer;
    Z.C.Polygon(st[0].P);
    Z.C.Brush.Stil = TPinselStil::Solid;
    Polygon({Ar, B1r, A1r, Br}, hellblau);
    Polygon({B2r, B1r, A1r, A2r}, hellgruen);
}

// The four halves fade to light red; the cut lines fade with them from dark to light red.
void TFormZodod::HaelftenEinblenden(bool animiert)
{
    auto stueck = [this](std::vector<QPoint> P, const TFarbe &von) {
        return TEinblendStueck{[this, P](TColor f) { Polygon(P, f); }, von, FarbeHellrot};
    };
    TEinblendOptionen o;
    o.Warten = Warten120;
    Anim.Einblenden({stueck({Cl, Al, C2l, Dl}, FarbeHellgruen), stueck({B1r, B2r, A2r, A1r}, FarbeHellgruen),
                     stueck({Cl, Bl, C1l, Dl}, FarbeHellblau), stueck({B1r, Ar, Br, A1r}, FarbeHellblau),
                     {[this](TColor f) {
                          Z.Linie(Cl, Dl, f, 3);
                          Z.Linie(B1r, A1r, f, 3);
                      },
                      FarbeDunkel, FarbeHellrot}},
                    animiert, o);
}

// Two triangles fade out, leaving their black outlines.
void TFormZodod::DreieckeAusblenden(const std::vector<QPoint> &d1, const std::vector<QPoint> &d2, bool animiert)
{
    auto stueck = [this](std::vector<QPoint> P) {
        return TEinblendStueck{[this, P](TColor f) { Polygon(P, f); }, FarbeHellrot, FarbeHintergrund};
    };
    TEinblendOptionen o;
    o.Warten = Warten200;
    Anim.Einblenden({stueck(d1), stueck(d2)}, animiert, o);
}

// The reduced figure of the last step: the first figure and both groups, without labels.
void TFormZodod::Zusammenfassung()
{
    Z.Leeren(FarbeAus(FarbeHintergrund));
    Polygon({A, B, C}, FarbeAus(FarbeDreieck));
    Z.ZeichneRechterWinkel(A, C, B, clSchwarz, 18);
    const TColor rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
    Polygon({A, B, C1, C2}, rot);
    Polygon({A, B1, B2, C}, gruen);
    Polygon({B, A1, A2, C}, blau);
    Polygon({Al, Bl, C1l, C2l}, rot);
    Polygon({Ar, B1r, B2r, Cr}, gruen);
    Polygon({Br, A1r, A2r, Cr}, blau);
    const TColor dreieck = FarbeAus(FarbeDreieck);
    Polygon({A2r, B2r, Cr}, dreieck);
    Polygon({Br, Ar, Cr}, dreieck);
    Polygon({Al, Bl, Cl}, dreieck);
    Polygon({C1l, C2l, Dl}, dreieck);
    Z.Linie(Cl, Dl, clSchwarz, 3);
    Z.Linie(B1r, A1r, clSchwarz, 3);
}

// The quarter-turns of steps 9 and 10 mark their centre with a cross and draw the moving copy
// with a purple outline; as the copy sweeps across the figure, erasing it takes bits of the
// labels and lines it passes with it. Once it has arrived, the figure is drawn again as it
// stands after the step, so that nothing of the turn is left for the later steps to carry
// along and the step ends on the picture that its replay draws.
void TFormZodod::Nachzeichnen(int bis)
{
    for (int i = 0; i <= bis; ++i)
        SchrittZeichnen(i, false);
}

// ---------------------------------------------------------------- the steps

void TFormZodod::SchrittZeichnen(int n, bool animiert)
{
    const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau);
    const TColor hellgruen = FarbeAus(FarbeHellgruen);
    TUmfaerbOptionen halbe; // the fade of one half of the lower hexagon
    halbe.Warten = Warten80;
    switch (n) {
    case 0:
        Z.Leeren(hg);
        DreieckABC();
        break;
    case 1:
        Z.ZeichneViereck(A, B, C1, C2, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(A, B1, B2, C, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(B, A1, A2, C, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 2:
        Trennen(false, animiert);
        Schreibe(Ar, B1r, "b", 7);
        Schreibe(B1r, B2r, "b", 5);
        Schreibe(Br, A1r, "a", 6);
        Schreibe(A1r, A2r, "a", 8);
        Schreibe(Al, C2l, "c", 0);
        Schreibe(Bl, C1l, "c", 1);
        break;
    case 3:
        Schreibe(Ar, B1r, "b", 7, false);
        Kopien(animiert);
        Schreibe(Al, Cl, "b", 5);
        Schreibe(Bl, Cl, "a", 8);
        Schreibe(Ar, Br, "c", 3);
        break;
    case 4:
        Halbdrehung(animiert);
        break;
    case 5:
        Klappen(animiert);
        break;
    case 6:
        ZweiDreiecke(animiert);
        // The triangle's outline where the copies left it (also A-B, which the copy turned
        // about A grazes as it starts to move).
        Z.Linie(A, C, clSchwarz, 3);
        Z.LineToP(B);
        Z.LineToP(A);
        Schreibe(B2r, A2r, "c", 8);
        Schreibe(B1r, B2r, "b", 5);
        Schreibe(C2l, Dl, "a", 7);
        Schreibe(C1l, Dl, "b", 6);
        Schreibe(B1r, Ar, "b", 0);
        Schreibe(C1l, Bl, "c", 1);
        break;
    case 7:
        AllesEinblenden(true, animiert);
        break;
    case 8:
        Z.Linie(Cl, Dl, clKastanie, 3);
        Z.Linie(B1r, A1r, clKastanie, 3);
        break;
    case 9:
        if (animiert) {
            FlaecheUmfaerben(*this, {Cl, Bl, C1l, Dl}, FarbeHellrot, FarbeHellblau, true, halbe);
            Viertel9(true);
            Nachzeichnen(9);
        } else {
            Polygon({Dl, C1l, Bl, Cl}, hellblau);
            Polygon({B1r, Ar, Br, A1r}, hellblau);
        }
        break;
    case 10:
        if (animiert) {
            FlaecheUmfaerben(*this, {Cl, Al, C2l, Dl}, FarbeHellrot, FarbeHellgruen, true, halbe);
            Viertel10(true);
            Nachzeichnen(10);
        } else {
            Polygon({Dl, C2l, Al, Cl}, hellgruen);
            Polygon({B1r, B2r, A2r, A1r}, hellgruen);
        }
        break;
    case 11:
        HaelftenEinblenden(animiert);
        break;
    case 12:
        DreieckeAusblenden({Al, Cl, Bl}, {Ar, Br, Cr}, animiert);
        Schreibe(Al, Cl, "b", 5, false);
        Schreibe(Bl, Cl, "a", 8, false);
        Schreibe(Ar, Br, "c", 3, false);
        // The erased labels' boxes touch the outlines the faded triangles leave.
        Umriss({Al, Cl, Bl});
        Umriss({Ar, Br, Cr});
        Schreibe(Ar, Cr, "b", 6);
        Schreibe(Br, Cr, "a", 7);
        Schreibe(Al, Bl, "c", 2);
        break;
    case 13:
        DreieckeAusblenden({C1l, C2l, Dl}, {B2r, A2r, Cr}, animiert);
        Schreibe(C1l, Dl, "b", 6, false);
        Schreibe(C2l, Dl, "a", 7, false);
        Schreibe(B2r, A2r, "c", 8, false);
        Umriss({C1l, C2l, Dl});
        Umriss({B2r, A2r, Cr});
        Schreibe(B2r, Cr, "b", 8);
        Schreibe(C2l, C1l, "c", 3);
        Schreibe(Cr, A2r, "a", 5);
        break;
    case 14:
        AllesEinblenden(false, animiert);
        Z.Linie(Al, Cl, hg, 3);
        Z.LineToP(Bl);
        Z.Linie(Ar, Br, hg, 3);
        Z.Linie(C1l, Dl, hg, 3);
        Z.LineToP(C2l);
        Z.Linie(B2r, A2r, hg, 3);
        Anim.Innehalten(Warten600, animiert);
        Z.ZeichneViereck(Al, Bl, C1l, C2l, 3, FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"));
        Z.ZeichneViereck(Ar, B1r, B2r, Cr, 3, FarbeAus(FarbeGruen), clSchwarz, QStringLiteral("b²"));
        Z.ZeichneViereck(Br, A1r, A2r, Cr, 3, FarbeAus(FarbeBlau), clSchwarz, QStringLiteral("a²"));
        break;
    case 15:
        Schreibe(Ar, B1r, "b", 7, false);
        Schreibe(B1r, B2r, "b", 5, false);
        Schreibe(B1r, Ar, "b", 0, false);
        Schreibe(B2r, Cr, "b", 8, false);
        Schreibe(Ar, Cr, "b", 6, false);
        Schreibe(Br, A1r, "a", 6, false);
        Schreibe(A1r, A2r, "a", 8, false);
        Schreibe(Br, Cr, "a", 7, false);
        Schreibe(A2r, Cr, "a", 5, false);
        Schreibe(Al, C2l, "c", 0, false);
        Schreibe(Al, Bl, "c", 2, false);
        Schreibe(Bl, C1l, "c", 1, false);
        Schreibe(C2l, C1l, "c", 3, false);
        Trennen(true, animiert);
        break;
    case 16:
        Anfangszustand(true);
        Zusammenfassung();
        break;
    default:
        break;
    }
}
