// The water experiment: layout on named monitors, colours at computed points of the figure and
// its water at angles of every phase, the water level's area over a fine sweep of angles, the
// phase limits against the experiment's table (with the fallback when the search is capped), full
// turns, fixed angles and the way back to the start under the virtual clock, the states with
// their buttons, pause, stop and back inside a turn, and fill and drain.
#include "skalahilfe.h"
#include "testhilfe.h"

#include "explorations/UnitExperiment.h"

#include <QRadioButton>
#include <QSlider>
#include <cmath>
#include <set>

namespace {

using TFenster = TFormExperiment;
using namespace Wasser;

using TFixture = TGezeigtesFenster<TFenster>;

// The figure as the experiment describes it, in units of the scale with A at the origin.
const QPointF Teil[EckenZahl] = {{0, 0}, {5, 0}, {3.2, 2.4}, {5, -5}, {0, -5}, {-2.4, 3.2}, {0.8, 5.6}, {7.4, 1.8}, {5.6, 4.2}};
const QPointF Schwerpunkt((5 + 3.2) / 3, 2.4 / 3);

// A point of the figure (units, A at the origin) turned by t about the centroid, on the canvas.
QPoint Ort(const TFenster &f, QPointF p, double t)
{
    const QPointF v = (p - Schwerpunkt) * f.S;
    const double x = v.x() * std::cos(t) - v.y() * std::sin(t), y = v.x() * std::sin(t) + v.y() * std::cos(t);
    return {Runden(x) + f.Image1->width() / 2, f.Image1->height() / 2 - Runden(y)};
}

// A point inside a square near its corner e, 12 % along both edges from it.
QPointF NaheEcke(TEcke e, TEcke n1, TEcke n2, double anteil = 0.12)
{
    return Teil[e] + anteil * (Teil[n1] - Teil[e]) + anteil * (Teil[n2] - Teil[e]);
}

TColor Farbe(TFenster &f, QPoint p)
{
    return f.Leinwand().Pixel(p.x(), p.y());
}

void Fuellen(TFenster &f)
{
    TVirtuelleUhrAktiv v;
    QTest::mouseClick(f.BitBtnFuellen, Qt::LeftButton);
}

// The corners of one compartment's water that are corners of the figure.
std::set<int> NasseEcken(const std::vector<QPointF> &wasser, const TPunkte &P)
{
    std::set<int> ecken;
    for (const QPointF &w : wasser)
        for (int e = 0; e < EckenZahl; ++e)
            if (std::hypot(w.x() - P[e].x(), w.y() - P[e].y()) < 1e-9)
                ecken.insert(e);
    return ecken;
}
} // namespace

class TestExperiment : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        Abbrechen = false;
        Pausiert = false;
    }

    void anordnung_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("simTop");
        QTest::addColumn<int>("simHoehe");
        QTest::addColumn<bool>("flaggen");
        // 1920 x 1080: BildHoehe 1040, the back button at 887, the column centred at 147.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 147 << 593 << true;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 327 << 593 << true;
        // 1024 x 768: the back button at 575 leaves no room for 593; the column keeps 8 above and below.
        QTest::newRow("1024x768") << QSize(1024, 768) << 8 << 559 << false;
        QTest::newRow("1000x700") << QSize(1000, 700) << 8 << 491 << false;
    }
    void anordnung()
    {
        QFETCH(QSize, monitor);
        QFETCH(int, simTop);
        QFETCH(int, simHoehe);
        QFETCH(bool, flaggen);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        const int X = BildBreite - 225 - 32;
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(X, BildHoehe - 105 - 48, 225, 105));
        QCOMPARE(f.PanelSimulation->geometry(), QRect(X, simTop, 225, simHoehe));
        QCOMPARE(f.PanelSprache->isVisibleTo(&f), flaggen);
        QCOMPARE(f.Image1->geometry(), QRect(8, 8, X - 16, BildHoehe - 56));
        // The scale from the true radius of the turning figure (E, 6.41 units from the centroid).
        const double d = 2 * std::hypot(Teil[E].x() - Schwerpunkt.x(), Teil[E].y() - Schwerpunkt.y());
        QVERIFY(std::abs(d - 12.8236) < 1e-3);
        QCOMPARE(f.S, std::min((f.Image1->height() - 16) / d - 1, (f.Image1->width() - 16) / d - 1));
        // Every panel of the column lies in it, every control in its panel, in every state.
        for (int z : {TFenster::Leer, TFenster::Gefuellt}) {
            f.ZustandSetzen(TFenster::TZustand(z));
            for (TPanel *p : {f.PanelDatenDrehung, f.PanelDrehen1, f.PanelFuellen, f.PanelAblassen}) {
                QVERIFY(QRect(QPoint(), f.PanelSimulation->size()).contains(p->geometry()));
                for (QWidget *w : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(QRect(QPoint(), p->size()).contains(w->geometry()), qPrintable(w->metaObject()->className()));
            }
        }
        // The pictures of filling and draining stay on the drawing surface.
        for (QWidget *b : {static_cast<QWidget *>(f.Image2), static_cast<QWidget *>(f.Image3)})
            QVERIFY(QRect(QPoint(), f.Image1->size()).contains(b->geometry()));
        // Visible panels do not overlap.
        f.ZustandSetzen(TFenster::Gefuellt);
        QVERIFY(!f.PanelDatenDrehung->geometry().intersects(f.PanelDrehen1->geometry()));
        QVERIFY(!f.PanelDrehen1->geometry().intersects(f.PanelAblassen->geometry()));
    }

    void innenpunkte_data()
    {
        QTest::addColumn<bool>("gefuellt");
        QTest::addColumn<QPointF>("punkt");
        QTest::addColumn<TColor>("farbe");
        const QPointF dreieck = (Teil[A] + Teil[B] + Teil[C]) / 3;
        for (bool g : {false, true}) {
            const char *z = g ? "gefuellt" : "leer";
            QTest::addRow("%s-dreieck", z) << g << dreieck << FarbeAus(FarbeDreieck);
            QTest::addRow("%s-c-bei-E", z) << g << NaheEcke(E, A, D) << (g ? TFenster::FarbeWasser : FarbeAus(FarbeRot));
            QTest::addRow("%s-c-bei-B", z) << g << NaheEcke(B, A, D) << (g ? TFenster::FarbeWasser : FarbeAus(FarbeRot));
            QTest::addRow("%s-b-bei-F", z) << g << NaheEcke(F, A, G) << FarbeAus(FarbeGruen);
            QTest::addRow("%s-b-bei-G", z) << g << NaheEcke(G, F, C) << FarbeAus(FarbeGruen);
            QTest::addRow("%s-a-bei-H", z) << g << NaheEcke(H, B, K) << FarbeAus(FarbeBlau);
            QTest::addRow("%s-a-bei-K", z) << g << NaheEcke(K, H, C) << FarbeAus(FarbeBlau);
        }
    }
    void innenpunkte()
    {
        // The start position, empty and filled (the whole square on the hypotenuse is water).
        QFETCH(bool, gefuellt);
        QFETCH(QPointF, punkt);
        QFETCH(TColor, farbe);
        TFixture t;
        TFenster &f = t.f;
        if (gefuellt)
            Fuellen(f);
        QCOMPARE(f.Betrieb, gefuellt ? TFenster::Gefuellt : TFenster::Leer);
        QCOMPARE(Hex(Farbe(f, Ort(f, punkt, 0))), Hex(farbe));
    }

    void wasserBeiWinkeln_data()
    {
        // From the experiment's table: which parts of the compartments are wet in each phase.
        QTest::addColumn<double>("t");
        QTest::addColumn<QPointF>("punkt");
        QTest::addColumn<bool>("nass");
        QTest::addColumn<TColor>("trocken");
        const TColor rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
        // Turned over: the two leg squares hold all the water, the square on the hypotenuse none.
        QTest::newRow("pi a") << M_PI << NaheEcke(K, H, C) << true << blau;
        QTest::newRow("pi b") << M_PI << NaheEcke(F, A, G) << true << gruen;
        QTest::newRow("pi b bei A") << M_PI << NaheEcke(A, F, C, 0.05) << true << gruen;
        QTest::newRow("pi c bei E") << M_PI << NaheEcke(E, A, D) << false << rot;
        QTest::newRow("pi c bei B") << M_PI << NaheEcke(B, A, D, 0.05) << false << rot;
        // Phase 5 to the right: hypotenuse square wet at D and B, dry at E; a-square full;
        // b-square wet at C only.
        QTest::newRow("r5 D") << -1.54 << NaheEcke(D, E, B) << true << rot;
        QTest::newRow("r5 E") << -1.54 << NaheEcke(E, A, D) << false << rot;
        QTest::newRow("r5 a bei K") << -1.54 << NaheEcke(K, H, C) << true << blau;
        QTest::newRow("r5 b bei C") << -1.54 << NaheEcke(C, A, G, 0.05) << true << gruen;
        QTest::newRow("r5 b bei F") << -1.54 << NaheEcke(F, A, G) << false << gruen;
        // Phase 3 to the left: D has risen above the water, E and A are below; b-square wet at F.
        QTest::newRow("l3 D") << 1.2 << NaheEcke(D, E, B) << false << rot;
        QTest::newRow("l3 E") << 1.2 << NaheEcke(E, A, D) << true << rot;
        QTest::newRow("l3 b bei F") << 1.2 << NaheEcke(F, A, G) << true << gruen;
        QTest::newRow("l3 b bei G") << 1.2 << NaheEcke(G, F, C) << false << gruen;
        QTest::newRow("l3 a") << 1.2 << NaheEcke(K, H, C) << false << blau;
        // Phase 8 to the left: a-square wet at K and H, the hypotenuse square only at A.
        QTest::newRow("l8 a bei H") << 2.95 << NaheEcke(H, B, K) << true << blau;
        QTest::newRow("l8 c bei B") << 2.95 << NaheEcke(B, A, D) << false << rot;
        QTest::newRow("l8 c bei E") << 2.95 << NaheEcke(E, A, D) << false << rot;
    }
    void wasserBeiWinkeln()
    {
        QFETCH(double, t);
        QFETCH(QPointF, punkt);
        QFETCH(bool, nass);
        QFETCH(TColor, trocken);
        MetrikenFuerMonitor(1920, 1080);
        TFixture u;
        TFenster &f = u.f;
        f.ZustandHerstellen(QStringLiteral("wasser=1,theta=%1").arg(t, 0, 'g', 17));
        QCOMPARE(f.Drehwinkel, t);
        QCOMPARE(Hex(Farbe(f, Ort(f, punkt, t))), Hex(nass ? TFenster::FarbeWasser : trocken));
        // Empty at the same angle, the point shows its compartment.
        f.ZustandHerstellen(QStringLiteral("wasser=0"));
        QCOMPARE(Hex(Farbe(f, Ort(f, punkt, t))), Hex(trocken));
    }

    void flaecheBeiJedemWinkel()
    {
        // Over a fine sweep the water's area is c² to within far less than one pixel row: the
        // level half a pixel lower holds less, half a pixel higher more. The surface is one
        // horizontal level, every piece lies in its compartment, and the level moves on smoothly.
        const double s = 74.5;
        const TPunkte start = StartPunkte(s);
        const double menge = 25 * s * s;
        double vorher = 0;
        for (int i = -3600; i <= 3600; ++i) {
            const double t = M_PI * i / 3600;
            const TPunkte P = Gedreht(start, t);
            const TWasserstand w = Pegel(P, menge);
            QVERIFY(w.Konvergiert);
            QVERIFY(w.Schritte <= MaxPegelSchritte);
            QVERIFY2(std::abs(w.Menge - menge) < 1e-6 * menge, qPrintable(QString::number(t)));
            double unten = 0, oben = 0;
            for (int k = 0; k < KammerZahl; ++k) {
                std::vector<QPointF> quadrat;
                for (TEcke e : KammerEcken[k])
                    quadrat.push_back(P[e]);
                unten += Flaeche(Unterhalb(quadrat, w.Pegel - 0.5));
                oben += Flaeche(Unterhalb(quadrat, w.Pegel + 0.5));
                for (const QPointF &q : w.Wasser[k]) {
                    QVERIFY(q.y() <= w.Pegel + 1e-9);
                    // Inside the convex square: on the inner side of each edge.
                    for (int j = 0; j < 4; ++j) {
                        const QPointF a = quadrat[j], b = quadrat[(j + 1) % 4], m = (quadrat[0] + quadrat[2]) / 2;
                        const double seite = (b.x() - a.x()) * (q.y() - a.y()) - (b.y() - a.y()) * (q.x() - a.x());
                        const double mitte = (b.x() - a.x()) * (m.y() - a.y()) - (b.y() - a.y()) * (m.x() - a.x());
                        QVERIFY(seite * mitte >= -1e-6 * s * s);
                    }
                }
            }
            QVERIFY2(unten < menge && menge < oben, qPrintable(QString::number(t)));
            if (i > -3600)
                QVERIFY2(std::abs(w.Pegel - vorher) < 6.5 * s * M_PI / 3600 + 1e-9, qPrintable(QString::number(t)));
            vorher = w.Pegel;
        }
    }

    void pegelOhneAnfangswert()
    {
        // At the start position the surface lies on AB, an edge the level equations cannot take
        // (their leading coefficient vanishes); the bisection still finds it. Turned over, the
        // leg squares hold a² + b² = c² exactly and the level lies on AB again (to far less than
        // a pixel: there the water's surface is only as wide as the corners A and B).
        const double s = 50;
        for (double t : {0.0, M_PI}) {
            const TPunkte P = Gedreht(StartPunkte(s), t);
            const TWasserstand w = Pegel(P, 25 * s * s);
            QVERIFY(std::abs(w.Pegel - P[A].y()) < 1e-3);
            QVERIFY(std::abs(w.Pegel - P[B].y()) < 1e-3);
            QVERIFY(std::abs(Flaeche(w.Wasser[t == 0 ? KammerC : KammerA]) - (t == 0 ? 25 : 9) * s * s) < 1e-3);
        }
    }

    void phasenGrenzen()
    {
        // Each limit is where one corner passes the surface; the search finds all fourteen, the
        // ten the experiment computes within 0.001 of its table and the four it gives as fixed,
        // rounded values within 0.003.
        const TPhasenGrenzen &g = PhasenGrenzen();
        const std::set<double> fest = {-2.538, 2.108, 2.126, 2.782};
        for (int k = 0; k < 7; ++k) {
            QVERIFY(g.RechtsBerechnet[k] && g.LinksBerechnet[k]);
            const double tolR = fest.count(TabelleRechts[k]) ? 0.003 : 0.001;
            const double tolL = fest.count(TabelleLinks[k]) ? 0.003 : 0.001;
            QVERIFY2(std::abs(g.Rechts[k] - TabelleRechts[k]) < tolR, qPrintable(QString::number(g.Rechts[k], 'f', 5)));
            QVERIFY2(std::abs(g.Links[k] - TabelleLinks[k]) < tolL, qPrintable(QString::number(g.Links[k], 'f', 5)));
            // The corner's height above the surface changes its sign at the limit.
            const TPunkte start = StartPunkte(1);
            for (auto [grenze, ecke] : {std::pair{g.Rechts[k], GrenzeckeRechts[k]}, std::pair{g.Links[k], GrenzeckeLinks[k]}}) {
                const TPunkte P1 = Gedreht(start, grenze - 1e-4), P2 = Gedreht(start, grenze + 1e-4);
                const double h1 = P1[ecke].y() - Pegel(P1, 25).Pegel, h2 = P2[ecke].y() - Pegel(P2, 25).Pegel;
                QVERIFY(h1 * h2 < 0);
            }
        }
        // The limits follow one another.
        for (int k = 1; k < 7; ++k)
            QVERIFY(g.Rechts[k] < g.Rechts[k - 1] && g.Links[k] > g.Links[k - 1]);
        // Capped before it closes in, the search keeps the table's values.
        const TPhasenGrenzen kurz = PhasenGrenzenBerechnen(3);
        for (int k = 0; k < 7; ++k) {
            QVERIFY(!kurz.RechtsBerechnet[k] && !kurz.LinksBerechnet[k]);
            QCOMPARE(kurz.Rechts[k], TabelleRechts[k]);
            QCOMPARE(kurz.Links[k], TabelleLinks[k]);
        }
    }

    void phasen_data()
    {
        // The experiment's table: the wet corners of each compartment (c, b, a) and the number
        // of corners of its water polygon. Phase 3 to the left holds D above the water.
        QTest::addColumn<double>("t");
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QList<int>>("eckenC");
        QTest::addColumn<QList<int>>("eckenB");
        QTest::addColumn<QList<int>>("eckenA");
        QTest::addColumn<QList<int>>("anzahl");
        using L = QList<int>;
        QTest::newRow("rechts 1") << -0.18 << -1 << 1 << L{E, D, B} << L{} << L{B} << L{5, 0, 3};
        QTest::newRow("rechts 2") << -0.7 << -1 << 2 << L{E, D, B} << L{} << L{B, H} << L{5, 0, 4};
        QTest::newRow("rechts 3") << -1.02445 << -1 << 3 << L{E, D, B} << L{} << L{B, H, K} << L{5, 0, 5};
        QTest::newRow("rechts 4") << -1.16 << -1 << 4 << L{D, B} << L{} << L{B, H, K} << L{4, 0, 5};
        QTest::newRow("rechts 5") << -1.54 << -1 << 5 << L{D, B} << L{C} << L{B, H, K, C} << L{4, 3, 4};
        QTest::newRow("rechts 6") << -1.95 << -1 << 6 << L{D, B} << L{G, C} << L{B, H, K, C} << L{4, 4, 4};
        QTest::newRow("rechts 7") << -2.33 << -1 << 7 << L{B} << L{G, C} << L{B, H, K, C} << L{3, 4, 4};
        QTest::newRow("rechts 8") << -2.85 << -1 << 8 << L{B} << L{F, G, C} << L{B, H, K, C} << L{3, 5, 4};
        QTest::newRow("links 1") << 0.3 << 1 << 1 << L{A, D, E} << L{A} << L{} << L{5, 3, 0};
        QTest::newRow("links 2") << 0.8 << 1 << 2 << L{A, D, E} << L{A, F} << L{} << L{5, 4, 0};
        QTest::newRow("links 3") << 1.2 << 1 << 3 << L{A, E} << L{A, F} << L{} << L{4, 4, 0};
        QTest::newRow("links 4") << 1.6 << 1 << 4 << L{A, E} << L{A, F, G} << L{} << L{4, 5, 0};
        QTest::newRow("links 5") << 1.98 << 1 << 5 << L{A, E} << L{A, F, G, C} << L{C} << L{4, 4, 3};
        QTest::newRow("links 6") << 2.117 << 1 << 6 << L{A} << L{A, F, G, C} << L{C} << L{3, 4, 3};
        QTest::newRow("links 7") << 2.45 << 1 << 7 << L{A} << L{A, F, G, C} << L{K, C} << L{3, 4, 4};
        QTest::newRow("links 8") << 2.95 << 1 << 8 << L{A} << L{A, F, G, C} << L{H, K, C} << L{3, 4, 5};
        QTest::newRow("start") << 0.0 << 0 << 0 << L{A, B, D, E} << L{} << L{} << L{4, 0, 0};
    }
    void phasen()
    {
        QFETCH(double, t);
        QFETCH(int, seite);
        QFETCH(int, nummer);
        QFETCH(QList<int>, eckenC);
        QFETCH(QList<int>, eckenB);
        QFETCH(QList<int>, eckenA);
        QFETCH(QList<int>, anzahl);
        const TPhase p = PhaseBei(t);
        QCOMPARE(p.Seite, seite);
        QCOMPARE(p.Nummer, nummer);
        const TPunkte P = Gedreht(StartPunkte(60), t);
        const TWasserstand w = Pegel(P, 25 * 60 * 60);
        const QList<int> *ecken[KammerZahl] = {&eckenC, &eckenB, &eckenA};
        for (int k = 0; k < KammerZahl; ++k) {
            QCOMPARE(int(w.Wasser[k].size()), anzahl[k]);
            const std::set<int> erwartet(ecken[k]->begin(), ecken[k]->end());
            QCOMPARE(NasseEcken(w.Wasser[k], P), erwartet);
        }
    }

    void volldrehung_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("bilder");
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("von");
        QTest::newRow("tempo 10 links") << 10 << true << 126 << 10 << 0.0;
        QTest::newRow("tempo 10 rechts") << 10 << false << 126 << 10 << 0.0;
        QTest::newRow("tempo 1 links") << 1 << true << 1257 << 55 << 0.0;
        QTest::newRow("tempo 7 rechts") << 7 << false << 180 << 25 << 0.0;
        QTest::newRow("tempo 10 links von 0.3") << 10 << true << 126 << 10 << 0.3;
        QTest::newRow("tempo 4 rechts von -2.9") << 4 << false << 315 << 40 << -2.9;
    }
    void volldrehung()
    {
        // A full turn from the start position in steps of tempo / 200, the last one cut, ends
        // exactly on the start picture with the hypotenuse square full.
        QFETCH(int, tempo);
        QFETCH(bool, links);
        QFETCH(int, bilder);
        QFETCH(int, ms);
        QFETCH(double, von);
        TFixture t;
        TFenster &f = t.f;
        Fuellen(f);
        if (von != 0)
            f.ZustandHerstellen(QStringLiteral("theta=%1").arg(von));
        const QImage start = f.Leinwand().Bild().copy();
        f.TrackBarTempo->SetzePosition(tempo);
        QCOMPARE(f.Schrittweite, tempo / 200.0);
        if (!links)
            f.RadioGroupDRichtung->Knopf(1)->click();
        QCOMPARE(f.Richtung, links ? 1 : -1);
        TVirtuelleUhrAktiv v;
        std::vector<double> winkel;
        v.uhr.BeiWarten = [&](int) { winkel.push_back(f.Drehwinkel); };
        QTest::mouseClick(f.BitBtnVolldrehung, Qt::LeftButton);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), bilder);
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, ms);
        // The first frames go the chosen way by one step each.
        QVERIFY(std::abs(Normiert(winkel[0] - von) - (links ? 1 : -1) * tempo / 200.0) < 1e-12);
        QVERIFY(std::abs(Normiert(winkel[1] - von) - (links ? 2 : -2) * tempo / 200.0) < 1e-12);
        QCOMPARE(f.Drehwinkel, von);
        QVERIFY(f.Leinwand().Bild() == start);
        QCOMPARE(f.Betrieb, TFenster::Gefuellt);
    }

    void anfangslage_data()
    {
        QTest::addColumn<double>("von");
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("bilder");
        QTest::addColumn<int>("sinn"); // the sign of each step
        // To the right from +0.1 the way is 0.1, clockwise: three steps of 0.035, the last cut.
        QTest::newRow("rechts von +0.1") << 0.1 << false << 3 << -1;
        // To the left from +0.1 it goes the long way round: 2 pi - 0.1 in steps of 0.035.
        QTest::newRow("links von +0.1") << 0.1 << true << int(std::ceil((2 * M_PI - 0.1) / 0.035)) << 1;
        QTest::newRow("links von -1") << -1.0 << true << int(std::ceil(1 / 0.035)) << 1;
        QTest::newRow("rechts von -1") << -1.0 << false << int(std::ceil((2 * M_PI - 1) / 0.035)) << -1;
        QTest::newRow("schon am Anfang") << 0.0 << true << 0 << 1;
    }
    void anfangslage()
    {
        QFETCH(double, von);
        QFETCH(bool, links);
        QFETCH(int, bilder);
        QFETCH(int, sinn);
        TFixture t;
        TFenster &f = t.f;
        f.ZustandHerstellen(QStringLiteral("wasser=1,richtung=%1,theta=%2").arg(links ? 1 : -1).arg(von));
        TVirtuelleUhrAktiv v;
        std::vector<double> winkel{f.Drehwinkel};
        v.uhr.BeiWarten = [&](int) { winkel.push_back(f.Drehwinkel); };
        QTest::mouseClick(f.BitBtnAnfangszustand, Qt::LeftButton);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), bilder);
        for (size_t i = 1; i < winkel.size(); ++i) {
            // Each step goes the chosen way (a step over pi wraps by 2 pi).
            const double d = Normiert(winkel[i] - winkel[i - 1]);
            QVERIFY(d * sinn > 0 && std::abs(d) <= 0.035 + 1e-12);
        }
        QCOMPARE(f.Drehwinkel, 0.0);
        QVERIFY(f.BitBtnAnfangszustand->isEnabled());
    }

    void festerWinkel_data()
    {
        QTest::addColumn<int>("grad");
        QTest::addColumn<bool>("links");
        QTest::newRow("1 links") << 1 << true;
        QTest::newRow("8 rechts") << 8 << false;
        QTest::newRow("30 links") << 30 << true;
        QTest::newRow("30 rechts") << 30 << false;
    }
    void festerWinkel()
    {
        // Twice the fixed angle in the chosen direction, each in ceil(angle / step) frames.
        QFETCH(int, grad);
        QFETCH(bool, links);
        TFixture t;
        TFenster &f = t.f;
        Fuellen(f);
        f.TrackBarWinkel->SetzePosition(grad);
        QCOMPARE(f.BitBtnWinkel->text(), QStringLiteral("&um den Winkel  %1°").arg(grad));
        if (!links)
            f.RadioGroupDRichtung->Knopf(1)->click();
        TVirtuelleUhrAktiv v;
        QTest::mouseClick(f.BitBtnWinkel, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnWinkel, Qt::LeftButton);
        const double w = grad * M_PI / 180;
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 2 * int(std::ceil(w / 0.035 - 1e-6)));
        QVERIFY(std::abs(f.Drehwinkel - (links ? 2 : -2) * w) < 1e-12);
    }

    void zustaende()
    {
        // Which controls show and which are enabled: empty, filling, filled, turning, paused,
        // filled again, draining, empty.
        TFixture t;
        TFenster &f = t.f;
        auto sichtbar = [&](QWidget *w) { return w->isVisibleTo(&f); };
        auto dreh = [&] {
            return std::vector<bool>{f.BitBtnKontinuierlich->isEnabled(), f.BitBtnVolldrehung->isEnabled(),
                                     f.BitBtnAnfangszustand->isEnabled(), f.BitBtnWinkel->isEnabled()};
        };
        const std::vector<bool> frei(4, true), gesperrt(4, false);
        // Empty: only the preparation.
        QVERIFY(sichtbar(f.PanelFuellen) && f.BitBtnFuellen->isEnabled());
        QVERIFY(!sichtbar(f.PanelDatenDrehung) && !sichtbar(f.PanelDrehen1) && !sichtbar(f.PanelAblassen));
        QVERIFY(f.Flaggen->Waehlbar());
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 0) {
                    QCOMPARE(f.Betrieb, TFenster::Fuellt);
                    QVERIFY(!f.BitBtnFuellen->isEnabled() && sichtbar(f.Image2));
                    QVERIFY(!f.Flaggen->Waehlbar());
                }
            };
            QTest::mouseClick(f.BitBtnFuellen, Qt::LeftButton);
        }
        // Filled: direction, tempo, turning and drain.
        QCOMPARE(f.Betrieb, TFenster::Gefuellt);
        QVERIFY(!sichtbar(f.PanelFuellen) && !sichtbar(f.Image2));
        QVERIFY(sichtbar(f.PanelDatenDrehung) && sichtbar(f.PanelDrehen1) && sichtbar(f.PanelAblassen));
        QCOMPARE(dreh(), frei);
        QVERIFY(!f.BitBtnUnterbrechen->isEnabled() && !f.BitBtnStop->isEnabled() && f.BitBtnAblassen->isEnabled());
        {
            TVirtuelleUhrAktiv v;
            double vorAblassen = 0;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 1) {
                    // Turning: the turning buttons, fill and drain rest; the flags are locked.
                    QCOMPARE(f.Betrieb, TFenster::Dreht);
                    QCOMPARE(dreh(), gesperrt);
                    QVERIFY(f.BitBtnUnterbrechen->isEnabled() && f.BitBtnStop->isEnabled());
                    QVERIFY(!f.BitBtnAblassen->isEnabled() && !f.BitBtnFuellen->isEnabled());
                    QVERIFY(!f.Flaggen->Waehlbar());
                    // A click on drain does nothing: the turn goes on with its water.
                    vorAblassen = f.Drehwinkel;
                    QTest::mouseClick(f.BitBtnAblassen, Qt::LeftButton);
                    QTest::mouseClick(f.BitBtnFuellen, Qt::LeftButton);
                    QCOMPARE(f.Betrieb, TFenster::Dreht);
                    QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
                }
                if (i == 3)
                    QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
            };
            v.uhr.BeiHalten = [&](int, int) {
                QCOMPARE(f.Betrieb, TFenster::Angehalten);
                QCOMPARE(dreh(), gesperrt);
                QVERIFY(f.BitBtnUnterbrechen->isEnabled() && f.BitBtnStop->isEnabled() && !f.BitBtnAblassen->isEnabled());
                QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("&weiter"));
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
                QCOMPARE(f.Betrieb, TFenster::Dreht);
            };
            QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
            QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
            QVERIFY(std::abs(f.Drehwinkel - (vorAblassen + 2 * 0.035)) < 1e-12);
            QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(E, A, D), f.Drehwinkel))), Hex(TFenster::FarbeWasser));
        }
        // Filled again, turned; drain: the figure goes back to the start and the water sinks.
        QCOMPARE(f.Betrieb, TFenster::Gefuellt);
        QCOMPARE(dreh(), frei);
        QVERIFY(f.Flaggen->Waehlbar());
        {
            TVirtuelleUhrAktiv v;
            int wartezeiten = 0;
            v.uhr.BeiWarten = [&](int i) {
                wartezeiten = i + 1;
                if (i == 0) {
                    QCOMPARE(f.Betrieb, TFenster::Ablassen);
                    QCOMPARE(f.Drehwinkel, 0.0);
                    QVERIFY(!sichtbar(f.PanelDatenDrehung) && !sichtbar(f.PanelDrehen1) && sichtbar(f.PanelAblassen));
                    QVERIFY(!f.BitBtnAblassen->isEnabled() && sichtbar(f.Image3));
                    // Still water at the bottom, none at the top.
                    QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(E, A, D, 0.05), 0))), Hex(TFenster::FarbeWasser));
                    QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(A, B, E, 0.02), 0))), Hex(FarbeAus(FarbeRot)));
                }
            };
            QTest::mouseClick(f.BitBtnAblassen, Qt::LeftButton);
            // The red grows by 7 pixels a frame over the side c.
            const int c = Ort(f, Teil[E], 0).y() - Ort(f, Teil[A], 0).y();
            QCOMPARE(wartezeiten, (c + 6) / 7);
        }
        QCOMPARE(f.Betrieb, TFenster::Leer);
        QVERIFY(sichtbar(f.PanelFuellen) && f.BitBtnFuellen->isEnabled() && !sichtbar(f.PanelAblassen) && !sichtbar(f.Image3));
        QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(E, A, D), 0))), Hex(FarbeAus(FarbeRot)));
    }

    void fuellen_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::newRow("tempo 7") << 7;
        QTest::newRow("tempo 1") << 1;
        QTest::newRow("tempo 10") << 10;
    }
    void fuellen()
    {
        // The level rises from ED by tempo pixels a frame up to AB; a frame's water is the
        // rectangle below it.
        QFETCH(int, tempo);
        TFixture t;
        TFenster &f = t.f;
        f.ZustandSetzen(TFenster::Leer);
        const QPoint e = Ort(f, Teil[E], 0), a = Ort(f, Teil[A], 0);
        TVirtuelleUhrAktiv v;
        f.TrackBarTempo->SetzePosition(tempo);
        v.uhr.BeiWarten = [&](int i) {
            const int pegel = std::max(e.y() - tempo * (i + 1), a.y());
            // Water three pixels below the level's line (above the pen of ED), none three pixels above it.
            if (pegel + 3 < e.y() - 1)
                QCOMPARE(Hex(Farbe(f, QPoint(e.x() + 20, pegel + 3))), Hex(TFenster::FarbeWasser));
            if (pegel - 3 > a.y() + 1)
                QCOMPARE(Hex(Farbe(f, QPoint(e.x() + 20, pegel - 3))), Hex(FarbeAus(FarbeRot)));
        };
        // The fill starts on the (empty) figure.
        QTest::mouseClick(f.BitBtnFuellen, Qt::LeftButton);
        const int c = e.y() - a.y();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), (c + tempo - 1) / tempo);
        QCOMPARE(v.uhr.Wartezeiten.front(), (10 - tempo) * 5 + 10);
    }

    void fuellenAbgebrochen()
    {
        // The back button while filling: shown again, the window is empty and can be filled.
        TFixture t;
        TFenster &f = t.f;
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 3)
                    QTest::mouseClick(f.BitBtnBeenden, Qt::LeftButton);
            };
            QTest::mouseClick(f.BitBtnFuellen, Qt::LeftButton);
            QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
        }
        QVERIFY(!f.isVisible());
        f.show();
        Ereignisse();
        QCOMPARE(f.Betrieb, TFenster::Leer);
        QVERIFY(f.PanelFuellen->isVisible() && f.BitBtnFuellen->isEnabled() && !f.Image2->isVisible());
        QVERIFY(!f.PanelDrehen1->isVisible());
        QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(E, A, D), 0))), Hex(FarbeAus(FarbeRot)));
        // The abort flag of the back button also ends a fill in the window's own loop.
        Abbrechen = false;
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 1)
                    Abbrechen = true;
            };
            QTest::mouseClick(f.BitBtnFuellen, Qt::LeftButton);
            QCOMPARE(int(v.uhr.Wartezeiten.size()), 2);
        }
        QCOMPARE(f.Betrieb, TFenster::Leer);
        QVERIFY(f.BitBtnFuellen->isEnabled());
        QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(E, A, D), 0))), Hex(FarbeAus(FarbeRot)));
    }

    void stopImPausieren()
    {
        // Pause in the third wait, stop during the pause: the pause flag and its caption are
        // reset, the buttons idle, no frame follows.
        Deutsch = false;
        TFixture t;
        TFenster &f = t.f;
        Fuellen(f);
        TVirtuelleUhrAktiv v;
        int bilderBeimHalt = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int runde) {
            QVERIFY(Pausiert);
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("continue"));
            bilderBeimHalt = f.Bilder;
            if (runde == 1)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnVolldrehung, Qt::LeftButton);
        QCOMPARE(v.uhr.Halte, 1);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 3);
        QCOMPARE(f.Bilder, bilderBeimHalt);
        QVERIFY(!Pausiert);
        QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("&pause"));
        QCOMPARE(f.Betrieb, TFenster::Gefuellt);
        QVERIFY(f.BitBtnVolldrehung->isEnabled() && !f.BitBtnUnterbrechen->isEnabled() && !f.BitBtnStop->isEnabled());
        QVERIFY(std::abs(f.Drehwinkel - 3 * 0.035) < 1e-12);
    }

    void zurueckWaehrendDerDrehung()
    {
        // The back button in a wait: the window hides, the turn ends without another frame, and
        // shown again the window is idle and shows its water at the angle reached.
        TFixture t;
        TFenster &f = t.f;
        Fuellen(f);
        f.RadioGroupDRichtung->Knopf(1)->click();
        TVirtuelleUhrAktiv v;
        int bilderBeimKlick = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int) {
            bilderBeimKlick = f.Bilder;
            QTest::mouseClick(f.BitBtnBeenden, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Bilder, bilderBeimKlick);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 3);
        f.show();
        Ereignisse();
        QCOMPARE(f.Betrieb, TFenster::Gefuellt);
        QVERIFY(!Pausiert);
        QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("&unterbrechen"));
        QVERIFY(f.BitBtnKontinuierlich->isEnabled() && !f.BitBtnStop->isEnabled() && f.BitBtnAblassen->isEnabled());
        QVERIFY(std::abs(f.Drehwinkel + 3 * 0.035) < 1e-12);
        QCOMPARE(Hex(Farbe(f, Ort(f, NaheEcke(E, A, D), f.Drehwinkel))), Hex(TFenster::FarbeWasser));
    }

    void returnWaehrendDesLaufs_data()
    {
        QTest::addColumn<char>("knopf");
        QTest::newRow("filling") << 'f';
        QTest::newRow("a full turn") << 'v';
        QTest::newRow("a fixed angle") << 'w';
        QTest::newRow("continuously") << 'k';
        QTest::newRow("draining") << 'a';
    }
    void returnWaehrendDesLaufs()
    {
        // The button clicked for a run goes off with the run. Return inside a wait presses
        // nothing (above all not the back button, where the tab order would take the focus),
        // and the run goes on to its end; Escape still goes back afterwards.
        QFETCH(char, knopf);
        TFixture t;
        TFenster &f = t.f;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        if (knopf != 'f')
            Fuellen(f);
        TBitBtn *b = knopf == 'f' ? f.BitBtnFuellen : knopf == 'v' ? f.BitBtnVolldrehung : knopf == 'w' ? f.BitBtnWinkel
                   : knopf == 'k' ? f.BitBtnKontinuierlich : f.BitBtnAblassen;
        TVirtuelleUhrAktiv v;
        int gedrueckt = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1 || i == 3) {
                QVERIFY(f.isVisible());
                ReturnDruecken(f);
                ++gedrueckt;
            }
            if (knopf == 'k' && i == 6)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(gedrueckt, 2);
        QVERIFY(f.isVisible());
        // Each run went to its end: the figure full, turned back to the start, by the angle,
        // stopped after seven frames, or empty.
        switch (knopf) {
        case 'f': QCOMPARE(f.Betrieb, TFenster::Gefuellt); break;
        case 'v': QCOMPARE(f.Drehwinkel, 0.0); QCOMPARE(int(v.uhr.Wartezeiten.size()), int(std::ceil(2 * M_PI / 0.035))); break;
        case 'w': QVERIFY(std::abs(f.Drehwinkel - 8 * M_PI / 180) < 1e-9); break;
        case 'k': QCOMPARE(int(v.uhr.Wartezeiten.size()), 7); break;
        default: QCOMPARE(f.Betrieb, TFenster::Leer); break;
        }
        QVERIFY(!f.BitBtnStop->isEnabled());
        v.uhr.BeiWarten = nullptr;
        EscapeDruecken(f);
        QVERIFY(!f.isVisible());
    }

    void skala_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("1024x768") << QSize(1024, 768) << true;
        QTest::newRow("1920x1080, English") << QSize(1920, 1080) << false;
    }
    void skala()
    {
        // The numbers over the angle bar stand over its handle at 1, 10, 20 and 30 degrees.
        QFETCH(QSize, monitor);
        QFETCH(bool, deutsch);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        Deutsch = deutsch;
        TFixture t;
        TFenster &f = t.f;
        Fuellen(f);
        QVERIFY(f.PanelDrehWinkel->isVisible());
        SkalaPruefen(f.PanelDrehWinkel, f.TrackBarWinkel->Slider, {QStringLiteral("1°"), QStringLiteral("10°"), QStringLiteral("20°"), QStringLiteral("30°")});
    }

    void richtungWaehrendDerDrehung()
    {
        // The continuous turn follows a change of direction; a full turn keeps its own and ends.
        TFixture t;
        TFenster &f = t.f;
        Fuellen(f);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 2)
                    f.RadioGroupDRichtung->Knopf(1)->click();
                if (i == 6)
                    QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
            };
            QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
            QVERIFY(std::abs(f.Drehwinkel - (3 - 4) * 0.035) < 1e-12);
        }
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 5)
                    f.RadioGroupDRichtung->Knopf(0)->click();
            };
            const double vorher = f.Drehwinkel;
            QTest::mouseClick(f.BitBtnVolldrehung, Qt::LeftButton);
            QCOMPARE(int(v.uhr.Wartezeiten.size()), int(std::ceil(2 * M_PI / 0.035)));
            QVERIFY(std::abs(f.Drehwinkel - vorher) < 1e-12);
            QCOMPARE(f.Richtung, 1);
        }
    }

    void beschriftungen_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("de") << true;
        QTest::newRow("en") << false;
    }
    void beschriftungen()
    {
        QFETCH(bool, deutsch);
        TFixture t;
        TFenster &f = t.f;
        f.SpracheWaehlen(deutsch);
        const bool d = deutsch;
        QCOMPARE(f.windowTitle(), d ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit einem Experiment")
                                    : QStringLiteral("Proof Of Pythagoras´ Theorem: By an Experiment"));
        QCOMPARE(f.Panel1->Caption(), d ? QStringLiteral("Drehe  nach") : QStringLiteral("Rotate to the"));
        QCOMPARE(f.RadioGroupDRichtung->Items(), d ? (QStringList{QStringLiteral("&links"), QStringLiteral("rechts")})
                                                   : (QStringList{QStringLiteral("&left"), QStringLiteral("right")}));
        QCOMPARE(f.Panel4->Caption(), d ? QStringLiteral("Drehe langsam . . . . . schnell") : QStringLiteral("rotate slowly  . . . . .   fast"));
        QCOMPARE(f.PanelDreh12->Caption(), d ? QStringLiteral("Drehe:") : QStringLiteral("Rotate:"));
        QCOMPARE(f.BitBtnKontinuierlich->text(), d ? QStringLiteral("&kontinuierlich") : QStringLiteral("&continuously"));
        QCOMPARE(f.BitBtnVolldrehung->text(), d ? QStringLiteral("um einen &Vollwinkel") : QStringLiteral("a &full turn"));
        QCOMPARE(f.BitBtnAnfangszustand->text(), d ? QStringLiteral("&in die Anfangslage") : QStringLiteral("&to the starting position"));
        QCOMPARE(f.PanelDrehWinkel->Caption(), QStringLiteral("1°     10°    20°   30°"));
        QCOMPARE(f.BitBtnUnterbrechen->text(), d ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause"));
        QCOMPARE(f.BitBtnStop->text(), d ? QStringLiteral("Drehung &abbrechen") : QStringLiteral("&stop rotating"));
        QCOMPARE(f.Panel2->Caption(), d ? QStringLiteral("Vorbereitung:") : QStringLiteral("Preparation:"));
        QCOMPARE(f.BitBtnFuellen->text(), d ? QStringLiteral("&Wasser einfüllen") : QStringLiteral("&fill with water"));
        QCOMPARE(f.BitBtnAblassen->text(), d ? QStringLiteral("Wasser ablas&sen") : QStringLiteral("remo&ve water"));
        QCOMPARE(f.BitBtnBeenden->text(), d ? QStringLiteral("&zurück zur Auswahl") : QStringLiteral("&back to the menu"));
        // After a language change the fixed-angle button still names its angle, and follows the bar.
        QCOMPARE(f.BitBtnWinkel->text(), d ? QStringLiteral("&um den Winkel  8°") : QStringLiteral("&by the angle  8°"));
        f.TrackBarWinkel->UpDown->Rechts->click();
        QCOMPARE(f.BitBtnWinkel->text(), d ? QStringLiteral("&um den Winkel  9°") : QStringLiteral("&by the angle  9°"));
        // The direction picture and the glyphs of the two rotation buttons follow the direction.
        QVERIFY(!f.ImageLinks->isHidden() && f.ImageRechts->isHidden());
        QVERIFY(f.BitBtnVolldrehung->Glyph().toImage() == f.ImageVollDrehungLinks->Bild().toImage());
        f.RadioGroupDRichtung->Knopf(1)->click();
        QVERIFY(f.ImageLinks->isHidden() && !f.ImageRechts->isHidden());
        QVERIFY(f.BitBtnKontinuierlich->Glyph().toImage() == f.ImageKontRechts->Bild().toImage());
        QVERIFY(f.BitBtnVolldrehung->Glyph().toImage() == f.ImageVollDrehungRechts->Bild().toImage());
    }

    void nichtsUeberDenRand_data()
    {
        QTest::addColumn<QSize>("monitor");
        for (QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1440), QSize(1000, 700), QSize(768, 1024)})
            QTest::addRow("%dx%d", m.width(), m.height()) << m;
    }
    void nichtsUeberDenRand()
    {
        // At every angle the canvas's border stays background: E, the farthest corner, too.
        QFETCH(QSize, monitor);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        TCanvas &c = f.Leinwand();
        const TColor hg = FarbeAus(FarbeHintergrund);
        for (int grad = -180; grad < 180; grad += 3) {
            f.ZustandHerstellen(QStringLiteral("wasser=1,grad=%1").arg(grad));
            for (int x = 0; x < c.Breite(); ++x)
                QVERIFY2(c.Pixel(x, 0) == hg && c.Pixel(x, c.Hoehe() - 1) == hg, qPrintable(QString::number(grad)));
            for (int y = 0; y < c.Hoehe(); ++y)
                QVERIFY2(c.Pixel(0, y) == hg && c.Pixel(c.Breite() - 1, y) == hg, qPrintable(QString::number(grad)));
        }
    }

    void zustand()
    {
        // The state as a tool names it, and back through Zustand for a rebuilt window.
        TFixture t;
        TFenster &f = t.f;
        f.ZustandHerstellen(QStringLiteral("grad=75,wasser=1,richtung=rechts,tempo=3,winkel=20"));
        QVERIFY(std::abs(f.Drehwinkel - 75 * M_PI / 180) < 1e-12);
        QCOMPARE(f.Betrieb, TFenster::Gefuellt);
        QCOMPARE(f.Richtung, -1);
        QCOMPARE(f.TrackBarTempo->Position(), 3);
        QCOMPARE(f.BitBtnWinkel->text(), QStringLiteral("&um den Winkel  20°"));
        TFixture u;
        u.f.ZustandHerstellen(f.Zustand());
        QCOMPARE(u.f.Betrieb, TFenster::Gefuellt);
        QCOMPARE(u.f.Drehwinkel, f.Drehwinkel);
        QCOMPARE(u.f.Richtung, -1);
        QVERIFY(u.f.Leinwand().Bild() == f.Leinwand().Bild());
    }
};

PYTH_TEST_MAIN(TestExperiment, 1024, 768)
#include "test_experiment.moc"
