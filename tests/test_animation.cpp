// The animation toolkit on a bare canvas under the virtual clock: the order and count of the
// sub-steps of an animation value, play or jump, abort and outdated runs, the sweep of a radius
// in XOR, arcs and segments drawn piece by piece, the clipped eased offset, points turned about
// a centre, cells filled in random order, points in polar form, loops until stopped and guarded
// recursions.
#include "testhilfe.h"

#include "player/Animation.h"
#include "player/Bogen.h"
#include "player/Drehzentrum.h"

#include <cmath>
#include <set>

namespace {

// What the loops see of a window: tempo, abort flag and run, set by the test.
class TKontext : public TAnimationsKontext {
public:
    int Tempo() const override { return tempo; }
    bool AbbruchGesetzt() const override { return abbruch; }
    int AktuellerLauf() const override { return lauf; }
    int tempo = 3;
    bool abbruch = false;
    int lauf = 1;
};

// A canvas of 200 x 200 in the background colour with an animator on it.
struct TBuehne {
    TKontext k;
    TCanvas c;
    TAnimator anim{k};
    explicit TBuehne(int feinheit = 1)
    {
        c.SetzeFeinheit(feinheit);
        c.SetzeGroesse(200, 200);
        c.Brush.Farbe = FarbeAus(FarbeHintergrund);
        c.Pen.Farbe = FarbeAus(FarbeHintergrund);
        c.Rectangle(0, 0, 200, 200);
        anim.Canvas = &c;
    }
    TColor Pixel(QPoint p) const { return c.Pixel(p.x(), p.y()); }
};

} // namespace

class TestAnimation : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
    }

    // Which sub-steps are drawn, in which order, with which waits.
    void abspielen_data()
    {
        QTest::addColumn<int>("schritte");
        QTest::addColumn<int>("erster");
        QTest::addColumn<bool>("animiert");
        QTest::addColumn<QList<int>>("gezeichnet");
        QTest::newRow("animated: 1..n") << 4 << 1 << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("without animation: the end only") << 4 << 1 << false << QList<int>{4};
        QTest::newRow("from the second sub-step") << 4 << 2 << true << QList<int>{2, 3, 4};
        QTest::newRow("second sub-step of one") << 1 << 2 << true << QList<int>{1};
        QTest::newRow("zero sub-steps become one") << 0 << 1 << true << QList<int>{1};
        QTest::newRow("zero sub-steps without animation") << 0 << 1 << false << QList<int>{1};
    }
    void abspielen()
    {
        QFETCH(int, schritte);
        QFETCH(int, erster);
        QFETCH(bool, animiert);
        QFETCH(QList<int>, gezeichnet);
        TBuehne b;
        b.k.tempo = 2;
        TVirtuelleUhrAktiv v;
        QString ablauf;
        v.uhr.BeiWarten = [&](int) { ablauf += QLatin1Char('W'); };
        QList<int> teilschritte;
        double letzterAnteil = 0;
        TAnimation a;
        a.Schritte = schritte;
        a.Erster = erster;
        a.Warten = TWartezeit([](int tempo, int i) { return 100 * tempo + i; });
        a.Loeschen = [&] { ablauf += QLatin1Char('L'); };
        a.Fest = [&] { ablauf += QLatin1Char('F'); };
        a.Zeichnen = [&](const TTeilschritt &t) {
            ablauf += QLatin1Char('Z');
            teilschritte << t.I;
            QVERIFY(t.Anteil > 0 && t.Anteil <= 1);
            letzterAnteil = t.Anteil;
        };
        a.Danach = [&] { ablauf += QLatin1Char('D'); };
        const TAblauf e = b.anim.Abspielen(a, animiert);
        QCOMPARE(teilschritte, gezeichnet);
        QCOMPARE(e.Gezeichnet, int(gezeichnet.size()));
        QVERIFY(!e.Abgebrochen);
        QCOMPARE(letzterAnteil, 1.0);
        const QString einer = animiert ? QStringLiteral("LFZDW") : QStringLiteral("LFZD");
        QCOMPARE(ablauf, einer.repeated(gezeichnet.size()));
        std::vector<int> erwartet;
        if (animiert)
            for (int i : gezeichnet)
                erwartet.push_back(200 + i);
        QCOMPARE(v.uhr.Wartezeiten, erwartet);
    }

    // The eased fraction follows Glaettung, a linear or a custom easing.
    void verlauf()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        std::vector<double> anteile;
        TAnimation a;
        a.Schritte = 4;
        a.Zeichnen = [&](const TTeilschritt &t) { anteile.push_back(t.Anteil); };
        b.anim.Abspielen(a, true);
        QCOMPARE(anteile, (std::vector<double>{Glaettung(0.25), Glaettung(0.5), Glaettung(0.75), 1.0}));
        anteile.clear();
        a.Verlauf = Linear;
        b.anim.Abspielen(a, true);
        QCOMPARE(anteile, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
        anteile.clear();
        a.Verlauf = [](double x) { return 2 * x; }; // beyond 1 it stays at the end
        b.anim.Abspielen(a, true);
        QCOMPARE(anteile, (std::vector<double>{0.5, 1.0, 1.0, 1.0}));
    }

    // Cycles of sub-steps (a flash: lit, then dark), waits before the drawing, and what is
    // drawn without animation. W is a wait, a digit the sub-step drawn.
    void zyklen_data()
    {
        QTest::addColumn<int>("schritte");
        QTest::addColumn<int>("takt");
        QTest::addColumn<bool>("wartenZuerst");
        QTest::addColumn<bool>("ohneZeichnen");
        QTest::addColumn<bool>("animiert");
        QTest::addColumn<QString>("ablauf");
        QTest::newRow("wait first") << 4 << 2 << true << true << true << "W1W2W3W4";
        QTest::newRow("wait after") << 4 << 2 << false << true << true << "1W2W3W4W";
        QTest::newRow("without animation: the last cycle") << 6 << 2 << true << true << false << "56";
        QTest::newRow("without animation: the last sub-step") << 6 << 1 << true << true << false << "6";
        QTest::newRow("a cycle longer than the animation") << 2 << 5 << true << true << false << "12";
        QTest::newRow("without animation: nothing") << 6 << 2 << true << false << false << "";
        QTest::newRow("nothing only without animation") << 2 << 2 << false << false << true << "1W2W";
    }
    void zyklen()
    {
        QFETCH(int, schritte);
        QFETCH(int, takt);
        QFETCH(bool, wartenZuerst);
        QFETCH(bool, ohneZeichnen);
        QFETCH(bool, animiert);
        QFETCH(QString, ablauf);
        TBuehne b;
        TVirtuelleUhrAktiv v;
        QString gesehen;
        v.uhr.BeiWarten = [&](int) { gesehen += QLatin1Char('W'); };
        TAnimation a;
        a.Schritte = schritte;
        a.Takt = takt;
        a.WartenZuerst = wartenZuerst;
        a.OhneAnimationZeichnen = ohneZeichnen;
        a.Zeichnen = [&](const TTeilschritt &t) { gesehen += QString::number(t.I); };
        const TAblauf e = b.anim.Abspielen(a, animiert);
        QCOMPARE(gesehen, ablauf);
        QCOMPARE(e.Gezeichnet, int(ablauf.size() - ablauf.count(QLatin1Char('W'))));
    }

    void abbruch_data()
    {
        QTest::addColumn<bool>("testen");
        QTest::addColumn<int>("takt");
        QTest::addColumn<int>("gezeichnet");
        QTest::newRow("ends after the wait that saw the flag") << true << 1 << 3;
        QTest::newRow("a loop that does not test runs on") << false << 1 << 6;
        QTest::newRow("cycles of two end after a whole cycle") << true << 2 << 4;
    }
    void abbruch()
    {
        QFETCH(bool, testen);
        QFETCH(int, takt);
        QFETCH(int, gezeichnet);
        TBuehne b;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                b.k.abbruch = true;
        };
        TAnimation a;
        a.Schritte = 6;
        a.Takt = takt;
        a.AbbruchTesten = testen;
        int n = 0;
        a.Zeichnen = [&](const TTeilschritt &) { ++n; };
        const TAblauf e = b.anim.Abspielen(a, true);
        QCOMPARE(n, gezeichnet);
        QCOMPARE(e.Abgebrochen, testen);
    }

    // A newer run ends the loop inside its wait; nothing is drawn after it.
    void veralteterLauf()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int) { ++b.k.lauf; };
        TAnimation a;
        a.Schritte = 5;
        int n = 0;
        a.Zeichnen = [&](const TTeilschritt &) { ++n; };
        QVERIFY_THROWS_EXCEPTION(TLaufVeraltet, b.anim.Abspielen(a, true));
        QCOMPARE(n, 1);
    }

    void innehalten()
    {
        TBuehne b;
        b.k.tempo = 1;
        TVirtuelleUhrAktiv v;
        b.anim.Innehalten(TWartezeit([](int tempo, int) { return (4 - tempo) * 500; }), true);
        b.anim.Innehalten(Warten40, false);
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>{1500});
    }

    // A quarter turn of a radius of 60 about (100, 100), starting to the right: in every wait
    // the line from the centre to the current end shows in the sweep colour; it passes over a
    // red strip without harming it, and the picture after the sweep is the one before.
    void radiusSchwenk()
    {
        TBuehne b;
        b.c.Brush.Farbe = clRot;
        b.c.Pen.Farbe = clRot;
        b.c.Rectangle(125, 30, 135, 100); // lies across the path of the radius
        const QImage vorher = b.c.Bild().copy();
        TVirtuelleUhrAktiv v;
        TRadiusSchwenk s;
        s.Zentrum = QPoint(100, 100);
        s.Anfang = QPoint(160, 100);
        s.Winkel = M_PI / 2;
        s.Schritte = 12;
        s.Farbe = clBlau;
        QCOMPARE(s.Punkt(1.0), QPoint(100, 40)); // counter-clockwise: up
        QCOMPARE(s.PunktBei(0, 12), s.Anfang);
        int spur = 0;
        s.Spur = [&](const TTeilschritt &t) {
            ++spur;
            QCOMPARE(t.I, spur);
        };
        // In every wait the radius shows: a line of at least 25 pixels in the sweep colour (a
        // diagonal of length 60 has about 45, some over the red strip), none beyond its end.
        QStringList fehler;
        v.uhr.BeiWarten = [&](int i) {
            int blau = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x)
                    if (b.Pixel(QPoint(x, y)) == clBlau) {
                        ++blau;
                        if (Abstand(QPoint(x, y), s.Zentrum) > 60.5)
                            fehler << QStringLiteral("wait %1: (%2, %3) beyond the radius").arg(i).arg(x).arg(y);
                    }
            if (blau < 25)
                fehler << QStringLiteral("wait %1: %2 pixels of the radius").arg(i).arg(blau);
        };
        const TAblauf e = b.anim.RadiusSchwenken(s, true);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        QCOMPARE(e.Gezeichnet, 12);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 12);
        QCOMPARE(v.uhr.Wartezeiten.front(), Warten40.Millisekunden(3));
        QCOMPARE(b.c.Bild(), vorher);
        QVERIFY(b.c.Pen.Modus == TStiftModus::Kopie);

        // Without animation only the trace of the end is drawn, no radius, no wait.
        v.uhr.Leeren();
        spur = 11;
        b.anim.RadiusSchwenken(s, false);
        QCOMPARE(spur, 12);
        QVERIFY(v.uhr.Wartezeiten.empty());
        QCOMPARE(b.c.Bild(), vorher);
    }

    // A sweep through a negative angle turns clockwise on the screen; its end is exact on an axis.
    void radiusSchwenkRichtung()
    {
        TRadiusSchwenk s;
        s.Zentrum = QPoint(50, 50);
        s.Anfang = QPoint(10, 50);
        s.Winkel = -M_PI / 2;
        QCOMPARE(s.Punkt(1.0), QPoint(50, 10));
        s.Winkel = M_PI;
        QCOMPARE(s.Punkt(1.0), QPoint(90, 50));
        QCOMPARE(s.Punkt(0.5), QPoint(50, 90));
    }

    // Ten strips filled one per wait in a random order, then the whole shape.
    void zufallsFuellung()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        auto streifen = [&](int k) {
            b.c.Brush.Farbe = clGruen;
            b.c.Pen.Farbe = clGruen;
            b.c.Rectangle(10 * k, 0, 10 * k + 10, 20);
        };
        auto gefuellte = [&] {
            int n = 0;
            for (int k = 0; k < 10; ++k)
                n += b.Pixel(QPoint(10 * k + 5, 10)) == clGruen;
            return n;
        };
        int ganz = 0;
        QList<int> jeWarten;
        v.uhr.BeiWarten = [&](int) { jeWarten << gefuellte(); };
        TZufallsFuellung z;
        z.Zellen = 10;
        z.Zelle = streifen;
        z.Ganz = [&] {
            ++ganz;
            b.c.Brush.Farbe = clBlau;
            b.c.Pen.Farbe = clBlau;
            b.c.Rectangle(0, 30, 100, 40);
        };
        z.Warten = Warten80;
        ZufallSaat(5);
        const std::vector<int> reihe = b.anim.ZufallsFuellen(z, true);
        QCOMPARE(int(reihe.size()), 10);
        QCOMPARE(int(std::set<int>(reihe.begin(), reihe.end()).size()), 10);
        QCOMPARE(jeWarten, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(11, 20));
        QCOMPARE(ganz, 1);
        QCOMPARE(b.Pixel(QPoint(50, 35)), clBlau);
        QVERIFY2(reihe != std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), "the order is random");

        // The same seed gives the same order.
        ZufallSaat(5);
        QCOMPARE(b.anim.ZufallsFuellen(z, true), reihe);

        // Without animation: the whole shape at once, no cell, no wait, no random draw.
        v.uhr.Leeren();
        ganz = 0;
        ZufallSaat(5);
        QVERIFY(b.anim.ZufallsFuellen(z, false).empty());
        QCOMPARE(ganz, 1);
        QVERIFY(v.uhr.Wartezeiten.empty());
        QCOMPARE(b.anim.ZufallsFuellen(z, true), reihe);
    }

    // The abort flag ends the filling; the whole shape is still drawn.
    void zufallsFuellungAbbruch()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                b.k.abbruch = true;
        };
        int ganz = 0;
        TZufallsFuellung z;
        z.Zellen = 10;
        z.Zelle = [](int) {};
        z.Ganz = [&] { ++ganz; };
        QCOMPARE(int(b.anim.ZufallsFuellen(z, true).size()), 3);
        QCOMPARE(ganz, 1);
    }

    // Many cells: the record grows with them.
    void zufallsFuellungVieleZellen()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        v.uhr.NachrichtenVerarbeiten = false;
        TZufallsFuellung z;
        z.Zellen = 3000;
        std::vector<int> gezeichnet;
        z.Zelle = [&](int k) { gezeichnet.push_back(k); };
        const std::vector<int> reihe = b.anim.ZufallsFuellen(z, true);
        QCOMPARE(reihe, gezeichnet);
        QCOMPARE(int(std::set<int>(reihe.begin(), reihe.end()).size()), 3000);
        QCOMPARE(*std::max_element(reihe.begin(), reihe.end()), 2999);
    }

    // Drawing from all cells: a cell already filled is a miss and is drawn again at once; more
    // misses in a row than allowed give the filling up. The whole shape follows in every case,
    // and a fixed seed repeats the order.
    void zufallsFuellungFehlgriffe_data()
    {
        QTest::addColumn<int>("zellen");
        QTest::addColumn<int>("fehlgriffe");
        QTest::addColumn<int>("mindestens");
        QTest::addColumn<int>("hoechstens");
        QTest::newRow("no miss allowed: gives up early") << 200 << 0 << 1 << 100;
        QTest::newRow("many misses allowed: every cell") << 40 << 100000 << 40 << 40;
        QTest::newRow("250 misses, 228 strips: more than 201 recorded") << 228 << 250 << 202 << 228;
    }
    void zufallsFuellungFehlgriffe()
    {
        QFETCH(int, zellen);
        QFETCH(int, fehlgriffe);
        QFETCH(int, mindestens);
        QFETCH(int, hoechstens);
        TBuehne b;
        TVirtuelleUhrAktiv v;
        v.uhr.NachrichtenVerarbeiten = false;
        int ganz = 0;
        std::vector<int> gezeichnet;
        TZufallsFuellung z;
        z.Zellen = zellen;
        z.Fehlgriffe = fehlgriffe;
        z.Zelle = [&](int k) { gezeichnet.push_back(k); };
        z.Ganz = [&] { ++ganz; };
        ZufallSaat(9);
        const std::vector<int> reihe = b.anim.ZufallsFuellen(z, true);
        QCOMPARE(reihe, gezeichnet);
        QCOMPARE(int(std::set<int>(reihe.begin(), reihe.end()).size()), int(reihe.size()));
        QVERIFY2(int(reihe.size()) >= mindestens && int(reihe.size()) <= hoechstens, qPrintable(QString::number(reihe.size())));
        QVERIFY(*std::max_element(reihe.begin(), reihe.end()) < zellen);
        QCOMPARE(ganz, 1);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), int(reihe.size()) + 1);
        ZufallSaat(9);
        QCOMPARE(b.anim.ZufallsFuellen(z, true), reihe);
    }

    void polarPunkte_data()
    {
        QTest::addColumn<double>("beta");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QPoint>("verschiebung");
        QTest::addColumn<QList<QPoint>>("erwartet");
        // About (50, 50): the centre itself, a point 30 to the right, one 20 above.
        QTest::newRow("unchanged") << 0.0 << 1.0 << QPoint() << QList<QPoint>{{50, 50}, {80, 50}, {50, 30}};
        QTest::newRow("quarter turn counter-clockwise")
            << M_PI / 2 << 1.0 << QPoint() << QList<QPoint>{{50, 50}, {50, 20}, {30, 50}};
        QTest::newRow("half turn clockwise") << -M_PI << 1.0 << QPoint() << QList<QPoint>{{50, 50}, {20, 50}, {50, 70}};
        QTest::newRow("scaled by 2") << 0.0 << 2.0 << QPoint() << QList<QPoint>{{50, 50}, {110, 50}, {50, 10}};
        QTest::newRow("scaled to nothing") << 1.0 << 0.0 << QPoint() << QList<QPoint>{{50, 50}, {50, 50}, {50, 50}};
        QTest::newRow("turned and moved")
            << M_PI / 2 << 0.5 << QPoint(5, -5) << QList<QPoint>{{55, 45}, {55, 30}, {45, 45}};
    }
    void polarPunkte()
    {
        QFETCH(double, beta);
        QFETCH(double, faktor);
        QFETCH(QPoint, verschiebung);
        QFETCH(QList<QPoint>, erwartet);
        const TPolarPunkte p(QPoint(50, 50), {{50, 50}, {80, 50}, {50, 30}});
        QCOMPARE(p.Phi[0], 0.0f); // the zero vector has angle 0
        const std::vector<QPoint> q = p.Punkte(beta, faktor, verschiebung);
        QCOMPARE(QList<QPoint>(q.begin(), q.end()), erwartet);
    }

    // Single precision keeps the radius as a float, as the turns of the pieces do.
    void polarPunkteEinfach()
    {
        const TPolarPunkte d(QPoint(0, 0), {{1, 1}});
        const TPolarPunkte e(QPoint(0, 0), {{1, 1}}, true);
        QCOMPARE(d.Radius[0], std::sqrt(2.0));
        QCOMPARE(e.Radius[0], double(float(std::sqrt(2.0))));
        QVERIFY(d.Radius[0] != e.Radius[0]);
    }

    // A loop until stopped waits after every round and ends once the flag is set.
    void bisGestoppt()
    {
        TBuehne b;
        b.k.tempo = 1;
        TVirtuelleUhrAktiv v;
        QList<int> runden;
        const int n = b.anim.BisGestoppt(
            [&](int r) {
                runden << r;
                if (r == 4)
                    b.k.abbruch = true;
            },
            Warten80);
        QCOMPARE(n, 5);
        QCOMPARE(runden, (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(5, 60));

        // A newer run ends it inside a wait.
        b.k.abbruch = false;
        runden.clear();
        v.uhr.BeiWarten = [&](int i) {
            if (i == 7)
                ++b.k.lauf;
        };
        QVERIFY_THROWS_EXCEPTION(TLaufVeraltet, b.anim.BisGestoppt([&](int r) { runden << r; }, Warten80));
        QCOMPARE(runden.size(), 3);
    }

    // The loop to an end or a stop: rounds run until one says its end is reached or the abort flag
    // (where it counts) is set; a wait after each round when animating, none otherwise.
    void solange_data()
    {
        QTest::addColumn<int>("endeNach");   // the round that says the end is reached
        QTest::addColumn<int>("abbruchIn");  // the round that sets the abort flag (-1: none)
        QTest::addColumn<bool>("animiert");
        QTest::addColumn<bool>("abbruchTesten");
        QTest::addColumn<int>("runden");
        QTest::addColumn<int>("wartezeiten");
        QTest::newRow("to its end") << 5 << -1 << true << true << 6 << 6;
        QTest::newRow("stopped in round 2") << 5 << 2 << true << true << 3 << 3;
        QTest::newRow("stop not tested") << 5 << 2 << true << false << 6 << 6;
        QTest::newRow("without animation") << 5 << -1 << false << true << 6 << 0;
        QTest::newRow("without animation, stopped") << 5 << 1 << false << true << 2 << 0;
        QTest::newRow("one round") << 0 << -1 << true << true << 1 << 1;
    }
    void solange()
    {
        QFETCH(int, endeNach);
        QFETCH(int, abbruchIn);
        QFETCH(bool, animiert);
        QFETCH(bool, abbruchTesten);
        QFETCH(int, runden);
        QFETCH(int, wartezeiten);
        TBuehne b;
        TVirtuelleUhrAktiv v;
        int tempoLeiste = 3;
        // The wait is read at every round, as from a window's own tempo bar.
        const TWartezeit w([&](int, int i) { return 10 * tempoLeiste + i; });
        QList<int> gelaufen;
        const int n = b.anim.Solange(
            [&](int r) {
                gelaufen << r;
                if (r == abbruchIn)
                    b.k.abbruch = true;
                tempoLeiste = 5;
                return r < endeNach;
            },
            w, animiert, abbruchTesten);
        QCOMPARE(n, runden);
        QCOMPARE(gelaufen.size(), runden);
        QCOMPARE(gelaufen.last(), runden - 1);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), wartezeiten);
        if (wartezeiten > 0)
            QCOMPARE(v.uhr.Wartezeiten.front(), 51);
    }

    // A binary tree of depth 4 (15 figures); the flag set while figure 6 is drawn ends the whole
    // recursion before figure 7.
    void rekursion_data()
    {
        QTest::addColumn<int>("abbruchBei");
        QTest::addColumn<int>("figuren");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("no abort") << 0 << 15 << true;
        QTest::newRow("abort in figure 6") << 6 << 6 << false;
        QTest::newRow("abort in the first figure") << 1 << 1 << false;
    }
    void rekursion()
    {
        QFETCH(int, abbruchBei);
        QFETCH(int, figuren);
        QFETCH(bool, ganz);
        TBuehne b;
        TVirtuelleUhrAktiv v;
        int gezeichnet = 0;
        std::function<void(TRekursion &, int)> baum = [&](TRekursion &r, int tiefe) {
            r.Pruefen();
            if (++gezeichnet == abbruchBei)
                b.k.abbruch = true;
            r.Pruefen();
            if (tiefe > 1) {
                baum(r, tiefe - 1);
                baum(r, tiefe - 1);
            }
        };
        const bool fertig = b.anim.Rekursiv([&](TRekursion &r) { baum(r, 4); });
        QCOMPARE(fertig, ganz);
        QCOMPARE(gezeichnet, figuren);
    }

    // A recursion that waits after each figure: a newer run ends the step, as every loop does.
    void rekursionVeraltet()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                ++b.k.lauf;
        };
        int gezeichnet = 0;
        std::function<void(TRekursion &, int)> kette = [&](TRekursion &r, int tiefe) {
            ++gezeichnet;
            r.Innehalten(10);
            if (tiefe > 1)
                kette(r, tiefe - 1);
        };
        QVERIFY_THROWS_EXCEPTION(TLaufVeraltet, b.anim.Rekursiv([&](TRekursion &r) { kette(r, 10); }));
        QCOMPARE(gezeichnet, 3);
        // Without animation it does not wait.
        v.uhr.Leeren();
        gezeichnet = 0;
        QVERIFY(b.anim.Rekursiv([&](TRekursion &r) { kette(r, 10); }, false));
        QCOMPARE(gezeichnet, 10);
        QVERIFY(v.uhr.Wartezeiten.empty());
    }

    // The covered part of a way: rounded halves to even, never beyond the end in either direction.
    void versatzBegrenzt_data()
    {
        QTest::addColumn<double>("anteil");
        QTest::addColumn<int>("weg");
        QTest::addColumn<int>("versatz");
        QTest::newRow("half of 5: 2.5 to the even 2") << 0.5 << 5 << 2;
        QTest::newRow("half of -5") << 0.5 << -5 << -2;
        QTest::newRow("half of 7: 3.5 to the even 4") << 0.5 << 7 << 4;
        QTest::newRow("0.7 of 3") << 0.7 << 3 << 2;
        QTest::newRow("past the end forward") << 1.2 << 7 << 7;
        QTest::newRow("past the end backward") << 1.2 << -7 << -7;
        QTest::newRow("rounding past the end") << 0.99 << 1 << 1;
        QTest::newRow("no way") << 0.6 << 0 << 0;
    }
    void versatzBegrenzt()
    {
        QFETCH(double, anteil);
        QFETCH(int, weg);
        QFETCH(int, versatz);
        QCOMPARE(VersatzBegrenzt(anteil, weg), versatz);
        QCOMPARE(VersatzBegrenzt(anteil, QPoint(weg, -weg)), QPoint(versatz, -versatz));
        QCOMPARE(WinkelBegrenzt(anteil, weg * 0.1), anteil >= 1 ? weg * 0.1 : anteil * weg * 0.1);
    }

    // A quarter arc of radius 60 about (100, 100) in 12 pieces, animated and without animation,
    // at fineness 1 and 2: during each wait the XOR radius shows from the arc's end to the centre
    // and the arc is drawn up to that end; afterwards no radius is left, the picture is the one
    // the jump to the end draws, and the pen stands at the arc's end in copy mode.
    void kreisbogen_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<bool>("winkelForm");
        QTest::newRow("fineness 1, from a start point") << 1 << false;
        QTest::newRow("fineness 2, from a start point") << 2 << false;
        QTest::newRow("fineness 1, by start angle and radius") << 1 << true;
        QTest::newRow("fineness 2, by start angle and radius") << 2 << true;
    }
    void kreisbogen()
    {
        QFETCH(int, feinheit);
        QFETCH(bool, winkelForm);
        TKreisbogen b;
        b.Zentrum = QPoint(100, 100);
        if (winkelForm) {
            b.Radius = 60;
            b.StartWinkel = M_PI; // from the left, clockwise over the top
            b.Winkel = -M_PI / 2;
        } else {
            b.Anfang = QPoint(40, 100);
            b.Winkel = -M_PI / 2;
        }
        b.Schritte = 12;
        b.Farbe = clBlau;       // the radius
        b.Breite = 1;
        b.BogenFarbe = clRot;  // the arc
        b.BogenBreite = 3;
        QCOMPARE(b.PunktBei(0, 12), QPoint(40, 100));
        QCOMPARE(b.PunktBei(12, 12), QPoint(100, 40));
        // The corner at sub-step 6 of 12 lies at 45 degrees: (100 - 42, 100 - 42).
        QCOMPARE(b.PunktBei(6, 12), QPoint(58, 58));

        TBuehne ziel(feinheit);
        KreisbogenZeichnen(ziel.anim, b, false);
        QVERIFY(ziel.c.Pen.Modus == TStiftModus::Kopie);
        QCOMPARE(ziel.c.PenPos, QPoint(100, 40));
        // The arc passes through its corners; the inside of the circle stays empty.
        for (int i : {0, 3, 6, 9})
            QCOMPARE(Hex(ziel.Pixel(b.PunktBei(i, 12))), Hex(clRot));
        QCOMPARE(Hex(ziel.Pixel(QPoint(80, 80))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(ziel.Pixel(QPoint(99, 99))), Hex(FarbeAus(FarbeHintergrund)));

        TBuehne b2(feinheit);
        TVirtuelleUhrAktiv v;
        b2.k.tempo = 2;
        QStringList fehler;
        v.uhr.BeiWarten = [&](int i) {
            const QPoint ende = b.PunktBei(i + 1, 12);
            // The radius: its middle shows in the radius colour (blue on the background).
            const QPoint mitte = (ende + b.Zentrum) / 2;
            if (b2.Pixel(mitte) != clBlau)
                fehler << QStringLiteral("wait %1: middle of the radius %2").arg(i).arg(Hex(b2.Pixel(mitte)));
            // The arc is drawn up to the end, and not beyond it (the next corner is still empty).
            if (b2.Pixel(b.PunktBei(i, 12)) != clRot)
                fehler << QStringLiteral("wait %1: corner %1 not drawn").arg(i);
            if (i + 2 <= 11 && b2.Pixel(b.PunktBei(i + 2, 12)) != FarbeAus(FarbeHintergrund))
                fehler << QStringLiteral("wait %1: corner %2 drawn early").arg(i).arg(i + 2);
        };
        const TAblauf e = KreisbogenZeichnen(b2.anim, b, true);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        QCOMPARE(e.Gezeichnet, 12);
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(12, Warten40.Millisekunden(2)));
        QCOMPARE(b2.c.Bild(), ziel.c.Bild());
        QVERIFY(b2.c.Pen.Modus == TStiftModus::Kopie);
        QCOMPARE(b2.c.PenPos, QPoint(100, 40));
    }

    // The abort flag ends the arc after the sub-step it was set in: the arc stops there, its
    // radius is removed.
    void kreisbogenAbbruch()
    {
        TBuehne b;
        TVirtuelleUhrAktiv v;
        TKreisbogen k;
        k.Zentrum = QPoint(100, 100);
        k.Anfang = QPoint(160, 100);
        k.Winkel = M_PI;
        k.Schritte = 10;
        k.Farbe = clBlau;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3)
                b.k.abbruch = true;
        };
        const TAblauf e = KreisbogenZeichnen(b.anim, k, true);
        QVERIFY(e.Abgebrochen);
        QCOMPARE(e.Gezeichnet, 4);
        QCOMPARE(Hex(b.Pixel(k.PunktBei(3, 10))), Hex(clSilber));
        QCOMPARE(Hex(b.Pixel(k.PunktBei(8, 10))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(b.Pixel((k.PunktBei(4, 10) + k.Zentrum) / 2)), Hex(FarbeAus(FarbeHintergrund)));
    }

    // Two segments that grow together from a common start (a tangent growing both ways) and a
    // slanted one: in each wait each has reached its eased end and no further; the end picture
    // is the one the jump to the end draws, at fineness 1 and 2.
    void streckenWachsen_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<bool>("glatt");
        QTest::newRow("fineness 1, eased") << 1 << true;
        QTest::newRow("fineness 2, eased") << 2 << true;
        QTest::newRow("fineness 1, linear") << 1 << false;
        QTest::newRow("fineness 2, linear") << 2 << false;
    }
    void streckenWachsen()
    {
        QFETCH(int, feinheit);
        QFETCH(bool, glatt);
        TWachsendeStrecken s;
        s.Strecken = {{{100, 50}, {20, 50}}, {{100, 50}, {180, 50}}, {{30, 180}, {170, 100}}};
        s.Schritte = 8;
        s.Verlauf = glatt ? TVerlauf(Glaettung) : TVerlauf(Linear);
        s.Farbe = clRot;
        s.Warten = Warten80;
        QCOMPARE(s.EndeBei(0, 4, 8), QPoint(60, 50)); // half way, eased or not
        QCOMPARE(s.EndeBei(2, 8, 8), QPoint(170, 100));
        QCOMPARE(s.EndeBei(2, 0, 8), QPoint(30, 180));

        TBuehne ziel(feinheit);
        StreckenWachsen(ziel.anim, s, false);
        QCOMPARE(Hex(ziel.Pixel(QPoint(21, 50))), Hex(clRot));
        QCOMPARE(Hex(ziel.Pixel(QPoint(178, 50))), Hex(clRot));
        QCOMPARE(Hex(ziel.Pixel(QPoint(100, 140))), Hex(clRot)); // on the slanted one
        QCOMPARE(Hex(ziel.Pixel(QPoint(100, 60))), Hex(FarbeAus(FarbeHintergrund)));

        TBuehne b(feinheit);
        TVirtuelleUhrAktiv v;
        b.k.tempo = 1;
        QStringList fehler;
        v.uhr.BeiWarten = [&](int i) {
            const int n = i + 1; // sub-steps drawn
            for (size_t k = 0; k < 2; ++k) {
                const QPoint ende = s.EndeBei(k, n, 8);
                const QPoint richtung = s.Strecken[k].Nach.x() < 100 ? QPoint(-1, 0) : QPoint(1, 0);
                if (n < 8 && b.Pixel(ende - richtung) != clRot)
                    fehler << QStringLiteral("wait %1: segment %2 short of %3").arg(i).arg(k).arg(ende.x());
                if (n < 8 && b.Pixel(ende + 3 * richtung) != FarbeAus(FarbeHintergrund))
                    fehler << QStringLiteral("wait %1: segment %2 beyond %3").arg(i).arg(k).arg(ende.x());
            }
        };
        const TAblauf e = StreckenWachsen(b.anim, s, true);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        QCOMPARE(e.Gezeichnet, 8);
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(8, Warten80.Millisekunden(1)));
        QCOMPARE(b.c.Bild(), ziel.c.Bild());
        QCOMPARE(b.c.PenPos, QPoint(170, 100));
    }

    // An easing that overshoots never carries a segment past its end.
    void streckenUeberschwingen()
    {
        TWachsendeStrecken s;
        s.Strecken = {{{10, 10}, {50, 30}}};
        s.Schritte = 10;
        s.Verlauf = [](double x) { return 1.5 * x; };
        for (int i = 0; i <= 10; ++i) {
            const QPoint p = s.EndeBei(0, i, 10);
            QVERIFY2(p.x() >= 10 && p.x() <= 50 && p.y() >= 10 && p.y() <= 30, qPrintable(QString::number(i)));
        }
        QCOMPARE(s.EndeBei(0, 7, 10), QPoint(50, 30));
    }

    // A point turned about a centre, counter-clockwise on the screen, with one rounding.
    void punktGedreht_data()
    {
        QTest::addColumn<QPoint>("P");
        QTest::addColumn<QPointF>("Z");
        QTest::addColumn<double>("phi");
        QTest::addColumn<QPoint>("ergebnis");
        QTest::newRow("quarter: right goes up") << QPoint(110, 50) << QPointF(50, 50) << M_PI / 2 << QPoint(50, -10);
        QTest::newRow("quarter back: right goes down") << QPoint(110, 50) << QPointF(50, 50) << -M_PI / 2 << QPoint(50, 110);
        QTest::newRow("three quarters equal a quarter back") << QPoint(110, 70) << QPointF(50, 50) << 3 * M_PI / 2
                                                             << QPoint(30, 110);
        QTest::newRow("half turn") << QPoint(110, 70) << QPointF(50, 50) << M_PI << QPoint(-10, 30);
        QTest::newRow("full turn") << QPoint(110, 70) << QPointF(50, 50) << 2 * M_PI << QPoint(110, 70);
        // About a centre on half pixels, halves round to the even neighbour.
        QTest::newRow("half centre, three quarters") << QPoint(1001, 0) << QPointF(0.5, 0) << 3 * M_PI / 2
                                                     << QPoint(0, 1000);
        QTest::newRow("half centre, quarter") << QPoint(4, 1) << QPointF(1.5, 0) << M_PI / 2 << QPoint(2, -2);
        // (30, 40) turned clockwise by the angle whose cosine is 0.6 and whose sine is 0.8.
        QTest::newRow("any angle") << QPoint(30, 40) << QPointF(0, 0) << -std::atan2(4.0, 3.0) << QPoint(-14, 48);
    }
    void punktGedreht()
    {
        QFETCH(QPoint, P);
        QFETCH(QPointF, Z);
        QFETCH(double, phi);
        QFETCH(QPoint, ergebnis);
        QCOMPARE(PunktGedreht(P, Z, phi), ergebnis);
        QCOMPARE(PunkteGedreht({P, P}, Z, phi), (std::vector<QPoint>{ergebnis, ergebnis}));
    }

    // A triangle turned by three quarters about its corner while that corner moves: the end
    // places are the turned points exactly, animated at every tempo and without animation, and
    // the pictures agree; the sub-steps and their waits are the given ones.
    void drehenUm_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QPoint>("weg");
        QTest::newRow("three quarters, fineness 1") << 1 << 3 * M_PI / 2 << QPoint();
        QTest::newRow("three quarters, fineness 2") << 2 << 3 * M_PI / 2 << QPoint();
        QTest::newRow("quarter back while the centre moves up") << 1 << -M_PI / 2 << QPoint(0, -30);
        QTest::newRow("quarter while the centre moves, fineness 2") << 2 << M_PI / 2 << QPoint(-20, -25);
    }
    void drehenUm()
    {
        QFETCH(int, feinheit);
        QFETCH(double, alpha);
        QFETCH(QPoint, weg);
        const QPoint Z(100, 100);
        const std::vector<QPoint> dreieck{Z, {160, 100}, {100, 60}};
        std::vector<QPoint> ziel;
        for (const QPoint &p : dreieck) {
            // The exact turn of whole vectors by quarter turns.
            const QPoint d = p - Z;
            const int q = int(std::lround(alpha / (M_PI / 2)) % 4 + 4) % 4;
            QPoint r = d;
            for (int i = 0; i < q; ++i)
                r = QPoint(r.y(), -r.x());
            ziel.push_back(Z + r + weg);
        }
        TBuehne ohne(feinheit);
        std::vector<TStueck> st{{dreieck, FarbeAus(FarbeGruen), clSchwarz, 3}};
        DrehenUm(ohne.anim, st, Z, alpha, 5, false, {}, Warten40, weg);
        QCOMPARE(st[0].P, ziel);
        for (int tempo = 1; tempo <= 3; ++tempo) {
            TBuehne b(feinheit);
            b.k.tempo = tempo;
            TVirtuelleUhrAktiv v;
            std::vector<TStueck> s{{dreieck, FarbeAus(FarbeGruen), clSchwarz, 3}};
            QStringList fehler;
            v.uhr.BeiWarten = [&](int i) {
                // The turning corner stays on its way from Z to Z + weg.
                const QPoint ecke = s[0].P[0];
                const QPoint e = Z + weg;
                const QRect bahn(QPoint(qMin(Z.x(), e.x()), qMin(Z.y(), e.y())), QPoint(qMax(Z.x(), e.x()), qMax(Z.y(), e.y())));
                if (!bahn.contains(ecke))
                    fehler << QStringLiteral("wait %1: corner at %2, %3").arg(i).arg(ecke.x()).arg(ecke.y());
            };
            DrehenUm(b.anim, s, Z, alpha, 9, true, {}, Warten40, weg);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
            QCOMPARE(s[0].P, ziel);
            QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(9, Warten40.Millisekunden(tempo)));
            QCOMPARE(b.c.Bild(), ohne.c.Bild());
            QCOMPARE(Hex(b.Pixel((ziel[0] * 2 + ziel[1] + ziel[2]) / 4)), Hex(FarbeAus(FarbeGruen)));
        }
    }
};

PYTH_TEST_MAIN(TestAnimation, 1280, 1024)
#include "test_animation.moc"
