#include "player/Animation.h"

#include "platform/Canvas.h"

#include <cmath>

int TAnimator::SchritteStrecke(double laenge, int tempo, double faktor)
{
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
    Warten(ms);
    PruefeLauf(lauf);
}

void TAnimator::StueckZeichnen(TCanvas &c, const TStueck &s, bool loeschen, TColor loeschfarbe)
{
    if (s.Zeichnen) {
        s.Zeichnen(s, loeschen);
        return;
    }
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Breite = s.Breite;
    c.Pen.Farbe = loeschen ? loeschfarbe : s.Stift;
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = loeschen ? loeschfarbe : s.Fuell;
    c.Polygon(s.P);
}

void TAnimator::Einblenden(const std::vector<TEinblendStueck> &stuecke, bool animiert, const TEinblendOptionen &o)
{
    const int lauf = K.AktuellerLauf();
    const int s = qMax(1, o.Reihe.Fuer(K.Tempo()));
    std::vector<TFarbe> schritte(stuecke.size());
    for (size_t i = 0; i < stuecke.size(); ++i)
        FarbeSchritt(stuecke[i].Von, stuecke[i].Nach, schritte[i]);
    if (Canvas) {
        Canvas->Brush.Stil = TPinselStil::Solid;
        Canvas->Pen.Breite = 3;
        Canvas->Pen.Farbe = 0;
    }
    int k = 0;
    while (k < o.KEnde) {
        k = qMin(o.KEnde, k + s);
        if (!animiert && k < o.KEnde)
            continue; // without animation only the end picture
        for (size_t i = 0; i < stuecke.size(); ++i) {
            const TColor f = o.Zwischen ? FarbeZwischen(stuecke[i].Von, stuecke[i].Nach, k, o.KEnde)
                                        : FarbeStufe(stuecke[i].Von, schritte[i], k);
            stuecke[i].Zeichnen(f);
        }
        if (o.Danach)
            o.Danach();
        if (animiert) {
            WartenPruefen(o.Warten.Millisekunden(K.Tempo()), lauf);
            if (o.AbbruchTesten && K.AbbruchGesetzt())
                break;
        }
    }
}

void TAnimator::Bewegen(std::vector<TStueck> &stuecke, int n, bool animiert, const TBewegungsOptionen &o,
                        TWarteFormel warten, const std::function<void(std::vector<TStueck> &, double)> &platzieren)
{
    const int lauf = K.AktuellerLauf();
    n = qMax(1, n);
    const TColor loesch = o.Loeschfarbe >= 0 ? o.Loeschfarbe : FarbeAus(FarbeHintergrund);
    for (int i = animiert ? 1 : n; i <= n; ++i) {
        for (const TStueck &s : stuecke)
            StueckZeichnen(*Canvas, s, true, loesch);
        if (o.Fest)
            o.Fest();
        double anteil = o.Glatt ? Glaettung(double(i) / n) : double(i) / n;
        if (anteil > 1.0)
            anteil = 1.0;
        platzieren(stuecke, anteil);
        for (const TStueck &s : stuecke)
            StueckZeichnen(*Canvas, s, false, loesch);
        if (o.Danach)
            o.Danach();
        if (animiert) {
            WartenPruefen(warten.Millisekunden(K.Tempo()), lauf);
            if (o.AbbruchTesten && K.AbbruchGesetzt())
                break;
        }
    }
}

void TAnimator::Verschieben(std::vector<TStueck> &stuecke, int dx, int dy, bool animiert, const TBewegungsOptionen &o)
{
    const double laenge = (dx == 0 || dy == 0) ? std::abs(dx + dy) : std::sqrt(double(dx) * dx + double(dy) * dy);
    const int n = o.FesteSchritte > 0 ? qMax(1, Runden(double(o.FesteSchritte) / K.Tempo()))
                                      : SchritteStrecke(laenge, K.Tempo(), o.Faktor.value_or(0.5));
    std::vector<std::vector<QPoint>> start;
    for (const TStueck &s : stuecke)
        start.push_back(s.P);
    Bewegen(stuecke, n, animiert, o, o.Warten.value_or(Warten120), [&](std::vector<TStueck> &st, double anteil) {
        int cx = Runden(anteil * dx), cy = Runden(anteil * dy);
        if (std::abs(cx) > std::abs(dx))
            cx = dx;
        if (std::abs(cy) > std::abs(dy))
            cy = dy;
        for (size_t j = 0; j < st.size(); ++j)
            for (size_t k = 0; k < st[j].P.size(); ++k)
                st[j].P[k] = start[j][k] + QPoint(cx, cy);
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
        int ox = Runden(anteil * dx), oy = Runden(anteil * dy);
        if (std::abs(ox) > std::abs(dx))
            ox = dx;
        if (std::abs(oy) > std::abs(dy))
            oy = dy;
        for (int e : ecken)
            if (e >= 0 && e < int(start.size()))
                st[0].P[e] = start[e] + QPoint(ox, oy);
    });
}

void TAnimator::Drehen(std::vector<TStueck> &stuecke, QPoint Z, double alpha, bool animiert, const TBewegungsOptionen &o)
{
    const int n = o.FesteSchritte > 0 ? qMax(1, Runden(double(o.FesteSchritte) / K.Tempo()))
                                      : SchritteWinkel(alpha, K.Tempo(), o.Faktor.value_or(120));
    // Polar coordinates of every vertex about Z (y up); a vertex at Z has angle 0.
    std::vector<std::vector<std::pair<float, float>>> polar;
    for (const TStueck &s : stuecke) {
        std::vector<std::pair<float, float>> p;
        for (const QPoint &v : s.P) {
            const float phi = (v == Z) ? 0.0f : Winkel(Z, v);
            p.push_back({phi, float(Abstand(Z, v))});
        }
        polar.push_back(p);
    }
    Bewegen(stuecke, n, animiert, o, o.Warten.value_or(Warten40), [&](std::vector<TStueck> &st, double anteil) {
        double beta = alpha * anteil;
        if (std::abs(beta) >= std::abs(alpha))
            beta = alpha;
        for (size_t j = 0; j < st.size(); ++j)
            for (size_t k = 0; k < st[j].P.size(); ++k) {
                const double phi = polar[j][k].first + beta, r = polar[j][k].second;
                st[j].P[k] = QPoint(Z.x() + Runden(r * std::cos(phi)), Z.y() - Runden(r * std::sin(phi)));
            }
    });
}

void TAnimator::Blinken(const std::function<void(TColor)> &zeichnen, bool animiert, const TBlinkOptionen &o)
{
    const int lauf = K.AktuellerLauf();
    const int tempo = K.Tempo();
    // Without animation a single red and purple drawing leaves the end picture.
    const int zyklen = !animiert ? 1 : (o.Zyklen >= 0 ? o.Zyklen : 4 * (4 - tempo) + 1);
    for (int z = 0; z < qMax(1, zyklen); ++z) {
        if (animiert)
            WartenPruefen(o.WarteFaktor * (4 - K.Tempo()), lauf);
        zeichnen(o.Hell);
        if (animiert)
            WartenPruefen(o.WarteFaktor * (4 - K.Tempo()), lauf);
        zeichnen(o.Dunkel);
    }
}

void TAnimator::Blitzen(int z, const std::function<void()> &hell, const std::function<int(int, int)> &hellMs,
                        const std::function<void()> &dunkel, const std::function<int(int, int)> &dunkelMs, bool animiert,
                        bool abbruchTesten)
{
    if (!animiert)
        return;
    const int lauf = K.AktuellerLauf();
    for (int i = 1; i <= z; ++i) {
        hell();
        WartenPruefen(hellMs(i, z), lauf);
        dunkel();
        WartenPruefen(dunkelMs(i, z), lauf);
        if (abbruchTesten && K.AbbruchGesetzt())
            break;
    }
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
    fuellen(platz, FarbeAus(FarbeRot));
    fuellen(stueck, farbe);
}
