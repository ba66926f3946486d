/*
 * Plays animations as loops of sub-steps on a canvas, each loop tied to the run of its window: it
 * notes the run current at its start and, after every wait, throws TLaufVeraltet once the window
 * reports another run, while the abort flag only ends a loop at the end of a cycle or round.
 * Abspielen is the loop of fixed length: per sub-step it calls the erase, fixed, draw and after
 * routines of a TAnimation and waits through WartenPruefen. The moves build their TAnimation
 * through Bewegen, which places the pieces afresh from their start positions at each eased
 * fraction. Solange runs rounds without a fixed count, and Rekursiv wraps a recursive drawing
 * whose Pruefen calls throw to end it.
 */
#include "player/Animation.h"

#include "platform/Canvas.h"
#include "platform/Zufall.h"

#include <cmath>

int VersatzBegrenzt(double anteil, int weg)
{
    // Only overshoot past the end is clamped. Example: anteil 1.04 from an easing, weg 50 gives 52
    // and returns 50; weg -50 gives -52 and returns -50.
    const int v = Runden(anteil * weg);
    return std::abs(v) > std::abs(weg) ? weg : v;
}

QPoint VersatzBegrenzt(double anteil, QPoint weg)
{
    return QPoint(VersatzBegrenzt(anteil, weg.x()), VersatzBegrenzt(anteil, weg.y()));
}

double WinkelBegrenzt(double anteil, double winkel)
{
    const double w = anteil * winkel;
    // The >= comparison makes a fraction that reaches the end return winkel itself, not a product
    // that differs from it in the last bits.
    return std::abs(w) >= std::abs(winkel) ? winkel : w;
}

int TAnimator::SchritteStrecke(double laenge, int tempo, double faktor)
{
    // Example: laenge 100, tempo 2, faktor 0.5 gives 100 * 0.5 / 2 = 25 sub-steps; a tempo below 1
    // divides by 1, and a zero length still yields one sub-step.
    return qMax(1, Runden(std::abs(laenge) * faktor / qMax(1, tempo)));
}

int TAnimator::SchritteWinkel(double alpha, int tempo, double faktor)
{
    return qMax(1, Runden(std::abs(alpha) * faktor / qMax(1, tempo)));
}

void TAnimator::PruefeLauf(int lauf) const
{
    if (K.AktuellerLauf() != lauf)
        throw TLaufVeraltet{};
}

void TAnimator::WartenPruefen(int ms, int lauf)
{
    // The wait lets window messages through, so the run can change during it; it is checked only
    // afterwards.
    Warten(ms);
    PruefeLauf(lauf);
}

void TAnimator::StueckZeichnen(TCanvas &c, const TStueck &s, bool loeschen, TColor loeschfarbe)
{
    // A piece with its own routine draws and erases itself; the canvas is not touched here.
    if (s.Zeichnen) {
        s.Zeichnen(s, loeschen);
        return;
    }
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Breite = s.Breite;
    // When erasing, outline and fill both take the erase colour, so the polygon is covered
    // completely.
    c.Pen.Farbe = loeschen ? loeschfarbe : s.Stift;
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = loeschen ? loeschfarbe : s.Fuell;
    c.Polygon(s.P);
}

namespace {

// Ends a recursion from inside; TAnimator::Rekursiv catches it.
struct TRekursionBeendet {};

} // namespace

TAblauf TAnimator::Abspielen(const TAnimation &a, bool animiert)
{
    // The run is captured once; every later wait compares against it, and the TLaufVeraltet it
    // throws passes out of this function.
    const int lauf = K.AktuellerLauf();
    const int n = qMax(1, a.Schritte);
    // Takt is clamped to 1..n, so a cycle never spans more sub-steps than exist.
    const int takt = qBound(1, a.Takt, n);
    TAblauf ablauf;
    if (!animiert && !a.OhneAnimationZeichnen)
        return ablauf;
    // Without animation the loop starts at the first sub-step of the last cycle. Example: n 8,
    // takt 2 draws sub-steps 7 and 8 only, with no waits.
    for (int i = animiert ? qBound(1, a.Erster, n) : n - takt + 1; i <= n; ++i) {
        if (animiert && a.WartenZuerst)
            WartenPruefen(a.Warten.Millisekunden(K.Tempo(), i), lauf);
        if (a.Loeschen)
            a.Loeschen();
        if (a.Fest)
            a.Fest();
        TTeilschritt t{i, n, 1.0};
        // Only the last sub-step is pinned to exactly 1; the others take the eased value, capped
        // at 1 so that the moved piece never passes its end.
        if (i < n) {
            const double x = double(i) / n;
            t.Anteil = qMin(1.0, a.Verlauf ? a.Verlauf(x) : x);
        }
        if (a.Zeichnen)
            a.Zeichnen(t);
        if (a.Danach)
            a.Danach();
        ++ablauf.Gezeichnet;
        if (animiert) {
            if (!a.WartenZuerst)
                WartenPruefen(a.Warten.Millisekunden(K.Tempo(), i), lauf);
            // The abort ends the loop only after a whole cycle and never after the last sub-step.
            // Example: takt 2 and the flag set during sub-step 3: sub-step 4 is still drawn, then
            // the loop breaks.
            if (a.AbbruchTesten && K.AbbruchGesetzt() && i < n && i % takt == 0) {
                ablauf.Abgebrochen = true;
                break;
            }
        }
    }
    return ablauf;
}

void TAnimator::Innehalten(const TWartezeit &w, bool animiert)
{
    // An animation with no routines: one sub-step that draws nothing and, when animating, waits
    // once by w.
    TAnimation a;
    a.Warten = w;
    a.AbbruchTesten = false;
    Abspielen(a, animiert);
}

// ---------------------------------------------------------------- polar points

TPolarPunkte::TPolarPunkte(QPoint zentrum, const std::vector<QPoint> &punkte, bool einfach) : Zentrum(zentrum)
{
    for (const QPoint &p : punkte) {
        // The zero vector has no direction; it keeps angle 0 and stays at the centre.
        Phi.push_back(p == zentrum ? 0.0f : ::Winkel(zentrum, p));
        const double r = Abstand(zentrum, p);
        Radius.push_back(einfach ? double(float(r)) : r);
    }
}

std::vector<QPoint> TPolarPunkte::Punkte(double beta, double faktor, QPoint verschiebung) const
{
    // The y coordinate is subtracted because the angles count with the y axis up while screen y
    // grows downward.
    const QPoint z = Zentrum + verschiebung;
    std::vector<QPoint> p(Phi.size());
    for (size_t k = 0; k < Phi.size(); ++k) {
        const double phi = Phi[k] + beta, r = Radius[k] * faktor;
        // Every point is computed from its stored angle and radius, so repeated calls do not
        // accumulate rounding.
        p[k] = QPoint(z.x() + Runden(r * std::cos(phi)), z.y() - Runden(r * std::sin(phi)));
    }
    return p;
}

// ---------------------------------------------------------------- sweep of a radius

QPoint TRadiusSchwenk::Punkt(double anteil) const
{
    // With a given radius the end follows from the angle alone; Anfang is ignored.
    if (Radius > 0) {
        const double phi = StartWinkel + anteil * Winkel;
        return QPoint(Zentrum.x() + Runden(Radius * std::cos(phi)), Zentrum.y() - Runden(Radius * std::sin(phi)));
    }
    // The start vector turned (y up), so that a start on an axis stays exact.
    const double beta = anteil * Winkel;
    const double dx = Anfang.x() - Zentrum.x(), dy = Zentrum.y() - Anfang.y();
    const double c = std::cos(beta), s = std::sin(beta);
    // Example: Zentrum (100, 100), Anfang (150, 100), Winkel pi/2, anteil 1: dx 50, dy 0, cos
    // nearly 0 and sin 1 give (100, 50), straight above the centre.
    return QPoint(Zentrum.x() + Runden(dx * c - dy * s), Zentrum.y() - Runden(dx * s + dy * c));
}

QPoint TRadiusSchwenk::PunktBei(int i, int n) const
{
    n = qMax(1, n);
    // The ends are taken directly, so sub-step 0 and sub-step n match the start and the full turn
    // whatever the easing gives.
    if (i <= 0)
        return Punkt(0.0);
    if (i >= n)
        return Punkt(1.0);
    const double x = double(i) / n;
    return Punkt(qMin(1.0, Verlauf ? Verlauf(x) : x));
}

TAblauf TAnimator::RadiusSchwenken(const TRadiusSchwenk &s, bool animiert)
{
    TCanvas &c = *Canvas;
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    std::optional<QPoint> gezeigt; // the end of the radius on the canvas
    auto radius = [&](QPoint P) {
        const TStift alt = c.Pen;
        c.Pen.Modus = TStiftModus::Xor;
        c.Pen.Stil = TStiftStil::Solid;
        // On the background the XOR colour shows as Farbe, and a second XOR of the same line
        // restores the pixels under it.
        c.Pen.Farbe = hintergrund ^ s.Farbe;
        c.Pen.Breite = s.Breite;
        c.MoveTo(P);
        c.LineTo(s.Zentrum);
        // The caller's pen is restored after each line; the mode is set back to copy once more
        // after the play.
        c.Pen = alt;
    };
    TAnimation a;
    a.Schritte = s.Schritte;
    a.Warten = s.Warten;
    a.Verlauf = s.Verlauf;
    a.AbbruchTesten = s.AbbruchTesten;
    a.Loeschen = [&] {
        // gezeigt holds the end of the line currently on the canvas, so erasing XORs exactly that
        // line and nothing when none is shown.
        if (gezeigt)
            radius(*gezeigt);
        gezeigt.reset();
    };
    a.Zeichnen = [&](const TTeilschritt &t) {
        if (s.Spur)
            s.Spur(t);
        // Without animation only the trace is drawn; the line would stay on the canvas, since no
        // later sub-step erases it.
        if (animiert) {
            gezeigt = s.Punkt(t.Anteil);
            radius(*gezeigt);
        }
    };
    const TAblauf ablauf = Abspielen(a, animiert);
    // The last drawn line is still on the canvas after the play and is removed here.
    a.Loeschen();
    c.Pen.Modus = TStiftModus::Kopie;
    return ablauf;
}

// ---------------------------------------------------------------- cells in random order

std::vector<int> TAnimator::ZufallsFuellen(const TZufallsFuellung &z, bool animiert)
{
    std::vector<int> gefuellt;
    // A negative cell count is treated as zero; then the first round finds no cell and draws the
    // whole shape.
    const int zellen = qMax(0, z.Zellen);
    if (!animiert) {
        if (z.Ganz)
            z.Ganz();
        return gefuellt;
    }
    std::vector<int> offen;                        // cells still open (drawing from the open cells)
    std::vector<char> belegt(size_t(zellen), 0);   // filled cells (drawing from all cells)
    if (z.Fehlgriffe < 0)
        for (int i = 0; i < zellen; ++i)
            offen.push_back(i);
    // The next cell, or -1 when every cell is filled or the misses gave the filling up.
    auto naechste = [&]() -> int {
        if (z.Fehlgriffe < 0) {
            if (offen.empty())
                return -1;
            const int k = ZufallZahl(int(offen.size()));
            const int zelle = offen[size_t(k)];
            offen.erase(offen.begin() + k);
            return zelle;
        }
        // Every cell is filled already, so drawing again could only miss.
        if (int(gefuellt.size()) >= zellen)
            return -1;
        for (int fehl = 0;;) {
            const int k = ZufallZahl(zellen);
            if (!belegt[size_t(k)]) {
                belegt[size_t(k)] = 1;
                return k;
            }
            // Misses count only within one draw. Example: Fehlgriffe 2 gives up at the third
            // filled cell hit in a row.
            if (++fehl > z.Fehlgriffe)
                return -1;
        }
    };
    bool ganz = false;
    Solange(
        [&](int) {
            const int zelle = naechste();
            if (zelle >= 0) {
                gefuellt.push_back(zelle);
                if (z.Zelle)
                    z.Zelle(zelle);
                return true;
            }
            if (z.Ganz)
                z.Ganz();
            // ganz records that the shape was drawn inside the loop, so it is not drawn a second
            // time below.
            ganz = true;
            return false;
        },
        z.Warten, true, z.AbbruchTesten);
    if (!ganz && z.Ganz)
        z.Ganz(); // ended early: the shape is still complete
    return gefuellt;
}

// ---------------------------------------------------------------- loops until stopped, recursion

int TAnimator::BisGestoppt(const std::function<void(int)> &runde, const TWartezeit &w)
{
    // Each round returns true, so only the abort flag or a newer run ends this loop.
    return Solange([&](int k) {
        runde(k);
        return true;
    }, w);
}

int TAnimator::Solange(const std::function<bool(int)> &runde, const TWartezeit &w, bool animiert, bool abbruchTesten)
{
    const int lauf = K.AktuellerLauf();
    int k = 0;
    bool weiter = true;
    // A do-while, so at least one round runs even when the abort flag is already set.
    do {
        PruefeLauf(lauf);
        weiter = runde(k);
        // k is counted before the wait, so the wait after the first round gets sub-step 1, as in
        // Abspielen.
        ++k;
        if (animiert)
            WartenPruefen(w.Millisekunden(K.Tempo(), k), lauf);
    } while (weiter && !(abbruchTesten && K.AbbruchGesetzt()));
    return k;
}

void TRekursion::Pruefen()
{
    ++Figuren;
    // A stale run throws TLaufVeraltet, which Rekursiv does not catch; it ends the whole step.
    anim.PruefeLauf(lauf);
    if (anim.AbbruchGesetzt())
        throw TRekursionBeendet{};
}

void TRekursion::Innehalten(int ms)
{
    // The test runs whether or not it waited, so a recursion without animation still stops on
    // abort.
    if (animiert)
        anim.WartenPruefen(ms, lauf);
    Pruefen();
}

bool TAnimator::Rekursiv(const std::function<void(TRekursion &)> &zeichnen, bool animiert)
{
    TRekursion r(*this, K.AktuellerLauf(), animiert);
    try {
        // Only the quiet end of the abort is caught here; other exceptions leave the function.
        zeichnen(r);
    } catch (const TRekursionBeendet &) {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the classic loops

void TAnimator::Einblenden(const std::vector<TEinblendStueck> &stuecke, bool animiert, const TEinblendOptionen &o)
{
    if (o.KEnde <= 0)
        return;
    // Example: ReiheStandard at tempo 3 gives s 4; a step of 0 in a table is raised to 1.
    const int s = qMax(1, o.Reihe.Fuer(K.Tempo()));
    std::vector<TFarbe> schritte(stuecke.size());
    for (size_t i = 0; i < stuecke.size(); ++i)
        FarbeSchritt(stuecke[i].Von, stuecke[i].Nach, schritte[i]);
    if (Canvas) {
        Canvas->Brush.Stil = TPinselStil::Solid;
        Canvas->Pen.Breite = 3;
        Canvas->Pen.Farbe = 0;
    }
    // Levels k = s, 2s, ..., KEnde, one per sub-step.
    TAnimation a;
    // Rounded up so that KEnde is reached. Example: KEnde 32, s 4 gives 8 sub-steps; KEnde 16, s
    // 32 gives 1 sub-step, and qMin keeps its level at 16.
    a.Schritte = (o.KEnde + s - 1) / s;
    a.Warten = o.Warten;
    a.Verlauf = Linear;
    a.AbbruchTesten = o.AbbruchTesten;
    a.Zeichnen = [&](const TTeilschritt &t) {
        // Levels come from the sub-step number, not the eased fraction; without animation only
        // sub-step n, level KEnde, is drawn.
        const int k = qMin(o.KEnde, t.I * s);
        for (size_t i = 0; i < stuecke.size(); ++i) {
            const TColor f = o.Zwischen ? FarbeZwischen(stuecke[i].Von, stuecke[i].Nach, k, o.KEnde)
                                        : FarbeStufe(stuecke[i].Von, schritte[i], k);
            stuecke[i].Zeichnen(f);
        }
    };
    a.Danach = o.Danach;
    Abspielen(a, animiert);
}

void TAnimator::Bewegen(std::vector<TStueck> &stuecke, int n, bool animiert, const TBewegungsOptionen &o,
                        TWarteFormel warten, const std::function<void(std::vector<TStueck> &, double)> &platzieren)
{
    // A negative erase colour means the background colour of the canvas.
    const TColor loesch = o.Loeschfarbe >= 0 ? o.Loeschfarbe : FarbeAus(FarbeHintergrund);
    TAnimation a;
    a.Schritte = n;
    a.Warten = warten;
    a.Verlauf = o.Glatt ? TVerlauf(Glaettung) : TVerlauf(Linear);
    a.AbbruchTesten = o.AbbruchTesten;
    a.Loeschen = [&] {
        // Loeschen runs before platzieren, so each piece is erased where the previous sub-step
        // drew it, or at its start in the first sub-step.
        for (const TStueck &s : stuecke)
            StueckZeichnen(*Canvas, s, true, loesch);
    };
    a.Fest = o.Fest;
    a.Zeichnen = [&](const TTeilschritt &t) {
        platzieren(stuecke, t.Anteil);
        for (const TStueck &s : stuecke)
            StueckZeichnen(*Canvas, s, false, loesch);
    };
    a.Danach = o.Danach;
    Abspielen(a, animiert);
}

void TAnimator::Verschieben(std::vector<TStueck> &stuecke, int dx, int dy, bool animiert, const TBewegungsOptionen &o)
{
    // Along an axis one of dx, dy is zero, so the length is exactly the other's absolute value,
    // with no square root.
    const double laenge = (dx == 0 || dy == 0) ? std::abs(dx + dy) : std::sqrt(double(dx) * dx + double(dy) * dy);
    // Example: FesteSchritte 20 at tempo 3 gives 20 / 3, about 6.7, rounded to 7 sub-steps.
    const int n = o.FesteSchritte > 0 ? qMax(1, Runden(double(o.FesteSchritte) / K.Tempo()))
                                      : SchritteStrecke(laenge, K.Tempo(), o.Faktor.value_or(0.5));
    std::vector<std::vector<QPoint>> start;
    // The start positions are copied so that each sub-step places the pieces from them instead of
    // adding to the previous place.
    for (const TStueck &s : stuecke)
        start.push_back(s.P);
    Bewegen(stuecke, n, animiert, o, o.Warten.value_or(Warten120), [&](std::vector<TStueck> &st, double anteil) {
        const QPoint v = VersatzBegrenzt(anteil, QPoint(dx, dy));
        for (size_t j = 0; j < st.size(); ++j)
            for (size_t k = 0; k < st[j].P.size(); ++k)
                st[j].P[k] = start[j][k] + v;
    });
}

void TAnimator::Scheren(std::vector<TStueck> &stuecke, const std::vector<int> &ecken, int dx, int dy, bool animiert,
                        const TBewegungsOptionen &o)
{
    if (stuecke.empty())
        return;
    const int n = o.FesteSchritte > 0 ? qMax(1, Runden(double(o.FesteSchritte) / K.Tempo()))
                                      : SchritteStrecke(std::sqrt(double(dx) * dx + double(dy) * dy), K.Tempo(),
                                                                      o.Faktor.value_or(0.5));
    const std::vector<QPoint> start = stuecke[0].P;
    Bewegen(stuecke, n, animiert, o, o.Warten.value_or(Warten120), [&](std::vector<TStueck> &st, double anteil) {
        const QPoint v = VersatzBegrenzt(anteil, QPoint(dx, dy));
        for (int e : ecken)
            if (e >= 0 && e < int(start.size()))
                st[0].P[e] = start[e] + v;
    });
}

void TAnimator::Drehen(std::vector<TStueck> &stuecke, QPoint Z, double alpha, bool animiert, const TBewegungsOptionen &o)
{
    const int n = o.FesteSchritte > 0 ? qMax(1, Runden(double(o.FesteSchritte) / K.Tempo()))
                                      : SchritteWinkel(alpha, K.Tempo(), o.Faktor.value_or(120));
    // Every piece in polar form about Z, in single precision.
    std::vector<TPolarPunkte> polar;
    for (const TStueck &s : stuecke)
        polar.emplace_back(Z, s.P, true);
    Bewegen(stuecke, n, animiert, o, o.Warten.value_or(Warten40), [&](std::vector<TStueck> &st, double anteil) {
        // Each sub-step turns the stored polar form by the capped angle; rounding does not add up
        // over the sub-steps.
        const double beta = WinkelBegrenzt(anteil, alpha);
        for (size_t j = 0; j < st.size(); ++j)
            st[j].P = polar[j].Punkte(beta);
    });
}

void TAnimator::Blinken(const std::function<void(TColor)> &zeichnen, bool animiert, const TBlinkOptionen &o)
{
    // Cycles of a red and a purple drawing, each after a wait; without animation one cycle
    // leaves the end picture.
    const int zyklen = o.Zyklen >= 0 ? o.Zyklen : 4 * (4 - K.Tempo()) + 1;
    const int faktor = o.WarteFaktor;
    TAnimation a;
    a.Schritte = 2 * qMax(1, zyklen);
    a.Takt = 2;
    a.WartenZuerst = true;
    a.AbbruchTesten = false;
    // Example: WarteFaktor 50 at tempo 2 waits 100 ms before each half cycle.
    a.Warten = TWartezeit([faktor](int tempo, int) { return faktor * (4 - tempo); });
    // Odd sub-steps draw the light colour and even ones the dark, so every play, the single cycle
    // without animation too, ends dark.
    a.Zeichnen = [&](const TTeilschritt &t) { zeichnen(t.I % 2 == 1 ? o.Hell : o.Dunkel); };
    Abspielen(a, animiert);
}

void TAnimator::Blitzen(int z, const std::function<void()> &hell, const std::function<int(int, int)> &hellMs,
                        const std::function<void()> &dunkel, const std::function<int(int, int)> &dunkelMs, bool animiert,
                        bool abbruchTesten)
{
    // Flash i of z is sub-steps 2i - 1 (lit) and 2i (dark).
    TAnimation a;
    a.Schritte = 2 * z;
    a.Takt = 2;
    a.OhneAnimationZeichnen = false;
    a.AbbruchTesten = abbruchTesten;
    // Example: sub-step 3 waits hellMs(2, z) and sub-step 4 waits dunkelMs(2, z).
    a.Warten = TWartezeit([&](int, int j) { return j % 2 == 1 ? hellMs((j + 1) / 2, z) : dunkelMs(j / 2, z); });
    a.Zeichnen = [&](const TTeilschritt &t) {
        if (t.I % 2 == 1)
            hell();
        else
            dunkel();
    };
    // Zero or fewer flashes are treated as no animation, and with OhneAnimationZeichnen off
    // nothing is drawn at all.
    Abspielen(a, animiert && z > 0);
}

void TAnimator::PaarBlinken(const std::vector<QPoint> &stueck, const std::vector<QPoint> &platz, TColor farbe,
                            bool animiert)
{
    auto fuellen = [this](const std::vector<QPoint> &p, TColor f) {
        Canvas->Pen.Stil = TStiftStil::Solid;
        Canvas->Pen.Farbe = 0;
        Canvas->Pen.Breite = 3;
        Canvas->Brush.Stil = TPinselStil::Solid;
        Canvas->Brush.Farbe = f;
        Canvas->Polygon(p);
    };
    // z is fixed when the loop starts; each wait reads the current tempo.
    const int z = 12 - 3 * K.Tempo();
    Blitzen(
        z,
        [&] {
            fuellen(stueck, farbe);
            fuellen(platz, FarbeAus(FarbeRot));
        },
        [this](int i, int n) { return (4 - K.Tempo()) * ((36 * i) / n + 18); },
        [&] {
            fuellen(stueck, FarbeAus(FarbeHellblau));
            fuellen(platz, FarbeAus(FarbeHellblau));
        },
        [this](int i, int n) { return (4 - K.Tempo()) * (54 - (36 * i) / n); }, animiert && z > 0, true);
    // The place is filled first, so the piece lies over it in the end picture.
    fuellen(platz, FarbeAus(FarbeRot));
    fuellen(stueck, farbe);
}
