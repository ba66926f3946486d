// The routines the area proofs share, on a small test window: two copies that meet halfway,
// colour changes with cut lines drawn over them, pieces moving together, the formula panel's
// font search.
#include "beweishilfe.h"

#include "player/Beweisfenster.h"
#include "player/Flaechen.h"

#include <algorithm>

namespace {

using TFlaechenFenster = TEinSchrittFenster;

} // namespace

class TestFlaechen : public QObject {
    Q_OBJECT
    TFlaechenFenster *f = nullptr;

    TColor pixel(int x, int y) { return f->Leinwand().Pixel(x, y); }
    // Step 1 with the routine, from a cleared picture, at a tempo, under the virtual clock.
    void spielen(TVirtuelleUhrAktiv &v, int tempo, std::function<void(bool)> schritt)
    {
        f->TrackBarTempo->setValue(4);
        f->BitBtnzurueckzurueckClick();
        f->TrackBarTempo->setValue(tempo);
        f->Schritt1 = std::move(schritt);
        v.uhr.Leeren();
        f->BitBtnWeiterClick();
    }

private slots:
    void initTestCase()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        f = new TFlaechenFenster();
        f->Einrichten();
        f->show();
        Ereignisse();
    }
    void cleanupTestCase() { delete f; }
    void init() { Abbrechen = false; }

    void begegnung_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<bool>("geglaettet");
        QTest::addColumn<int>("schritte");
        QTest::addColumn<int>("ersterVersatz"); // of the first sub-step
        QTest::newRow("tempo 1, eased") << 1 << true << 50 << 0;
        QTest::newRow("tempo 1, linear") << 1 << false << 50 << 2;
        QTest::newRow("tempo 3, eased") << 3 << true << 17 << 1;
        QTest::newRow("tempo 3, linear") << 3 << false << 17 << 6;
    }
    void begegnung()
    {
        // Two squares 200 apart: the half shift is 100, n = rounded(100 * 0.5 / tempo).
        QFETCH(int, tempo);
        QFETCH(bool, geglaettet);
        QFETCH(int, schritte);
        QFETCH(int, ersterVersatz);
        const auto Q1 = QuadratBei({100, 100}, 40), Q2 = QuadratBei({300, 100}, 40);
        TVirtuelleUhrAktiv v;
        int ersteKante = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0) // where the copy of Q1 has its left edge after the first sub-step
                for (int x = 90; x < 120 && ersteKante < 0; ++x)
                    if (pixel(x, 120) == clSchwarz)
                        ersteKante = x + 1; // the outline is 3 pixels wide
        };
        int n = 0;
        spielen(v, tempo, [&](bool animiert) {
            TBegegnungOptionen o;
            o.Geglaettet = geglaettet;
            n = AnimBegegnung(*f, Q1, Q2, animiert, o);
        });
        QCOMPARE(n, schritte);
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(int(w.size()), schritte + 1);
        QCOMPARE(AnzahlWerte(w, (4 - tempo) * 10), schritte);
        QCOMPARE(w.back(), (4 - tempo) * 150); // the closing pause
        QCOMPARE(ersteKante, 100 + ersterVersatz);
        // Both copies meet at 200..240 in light red; their start places are empty again.
        QCOMPARE(Hex(pixel(220, 120)), Hex(FarbeAus(FarbeHellrot)));
        QCOMPARE(Hex(pixel(120, 120)), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel(320, 120)), Hex(FarbeAus(FarbeHintergrund)));
    }

    void begegnungLoeschenUndSzene()
    {
        // With the final erase the copies vanish and the scene is drawn once more over their place.
        const auto Q1 = QuadratBei({100, 300}, 40), Q2 = QuadratBei({100, 500}, 40);
        int szenen = 0;
        TVirtuelleUhrAktiv v;
        spielen(v, 2, [&](bool animiert) {
            TBegegnungOptionen o;
            o.Loeschen = true;
            o.Farbe = clGruen;
            o.Szene = [&] {
                ++szenen;
                f->Z.Polygon(QuadratBei({180, 390}, 20), FarbeAus(FarbeBlau));
            };
            AnimBegegnung(*f, Q1, Q2, animiert, o);
        });
        const int n = TAnimator::SchritteStrecke(100, 2);
        QCOMPARE(szenen, n + 1);
        QCOMPARE(Hex(pixel(120, 420)), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel(190, 400)), Hex(FarbeAus(FarbeBlau)));
        // Without animation one sub-step straight to the meeting place, no waits.
        spielen(v, 4, [&](bool animiert) {
            TBegegnungOptionen o;
            o.Farbe = clGruen;
            AnimBegegnung(*f, Q1, Q2, animiert, o);
        });
        QVERIFY(v.uhr.Wartezeiten.empty());
        QCOMPARE(Hex(pixel(120, 420)), Hex(clGruen));
        QCOMPARE(Hex(pixel(120, 320)), Hex(FarbeAus(FarbeHintergrund)));
    }

    void begegnungEndetBeimAbbruch()
    {
        const auto Q1 = QuadratBei({100, 100}, 40), Q2 = QuadratBei({300, 100}, 40);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3)
                Abbrechen = true;
        };
        spielen(v, 1, [&](bool animiert) { AnimBegegnung(*f, Q1, Q2, animiert, {}); });
        // Four sub-steps, then still the closing pause.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 5);
        QCOMPARE(v.uhr.Wartezeiten.back(), 450);
    }

    void begegnungLiestDasTempoBeiJedemWarten()
    {
        // The sub-step count comes from the tempo at the start; each wait uses the tempo of its moment.
        const auto Q1 = QuadratBei({100, 100}, 40), Q2 = QuadratBei({300, 100}, 40);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 5)
                f->TrackBarTempo->setValue(1);
        };
        spielen(v, 3, [&](bool animiert) { AnimBegegnung(*f, Q1, Q2, animiert, {}); });
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(int(w.size()), 17 + 1);
        QCOMPARE(AnzahlWerte(w, 10), 6);
        QCOMPARE(AnzahlWerte(w, 30), 11);
        QCOMPARE(w.back(), 450);
    }

    void umfaerben_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<bool>("abbruchTesten");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("tempo 3: 8 pictures") << 3 << false << 8;
        QTest::newRow("tempo 1: 32 pictures") << 1 << false << 32;
        QTest::newRow("abort ignored") << 1 << false << 32;
        QTest::newRow("abort tested: ends after the third") << 1 << true << 3;
    }
    void umfaerben()
    {
        QFETCH(int, tempo);
        QFETCH(bool, abbruchTesten);
        const bool abbrechen = QByteArray(QTest::currentDataTag()).startsWith("abort");
        const auto P1 = QuadratBei({100, 100}, 60), P2 = QuadratBei({200, 100}, 60);
        TVirtuelleUhrAktiv v;
        int linieImmerOben = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (pixel(130, 130) == clSchwarz && pixel(230, 130) == clSchwarz)
                ++linieImmerOben; // the cut line lies over both pieces in every picture
            if (abbrechen && i == 2)
                Abbrechen = true;
        };
        spielen(v, tempo, [&](bool animiert) {
            TUmfaerbOptionen o;
            o.Warten = Warten120;
            o.AbbruchTesten = abbruchTesten;
            o.Danach = [&] { ZeichneSchnitte(f->Z, {{{QPoint(90, 130), QPoint(290, 130)}}, clSchwarz, 2}); };
            FlaechenUmfaerben(*f, {{P1, FarbeRot, FarbeHellblau, {}}, {P2, FarbeGruen, FarbeHellblau, {}}}, animiert, o);
        });
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 120 - 30 * tempo), int(v.uhr.Wartezeiten.size()));
        QCOMPARE(linieImmerOben, int(v.uhr.Wartezeiten.size()));
        if (!abbruchTesten) {
            TFarbe s;
            FarbeSchritt(FarbeGruen, FarbeHellblau, s);
            QCOMPARE(Hex(pixel(230, 150)), Hex(FarbeStufe(FarbeGruen, s, 32)));
        }
    }

    void flaecheUmfaerbenOhneAnimation()
    {
        // One picture in the last level, the outline black; the label routine writes on the fill.
        TVirtuelleUhrAktiv v;
        spielen(v, 4, [&](bool animiert) {
            FlaecheUmfaerben(*f, QuadratBei({100, 100}, 60), FarbeHintergrund, FarbeBlau, animiert);
            ZeichneFlaeche(f->Z, QuadratBei({300, 100}, 80), FarbeAus(FarbeRot), clSchwarz, QStringLiteral("c²"), clWeiss);
        });
        QVERIFY(v.uhr.Wartezeiten.empty());
        TFarbe s;
        FarbeSchritt(FarbeHintergrund, FarbeBlau, s);
        QCOMPARE(Hex(pixel(130, 130)), Hex(FarbeStufe(FarbeHintergrund, s, 32)));
        QCOMPARE(Hex(pixel(100, 130)), Hex(clSchwarz));
        // The label is centred on the midpoint of the first and third corner.
        bool weiss = false;
        for (int x = 330; x < 370; ++x)
            for (int y = 125; y < 155; ++y)
                weiss = weiss || pixel(x, y) == clWeiss;
        QVERIFY(weiss);
        QCOMPARE(Hex(pixel(305, 105)), Hex(FarbeAus(FarbeRot)));
    }

    void zusammensetzen_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("warten");
        QTest::newRow("tempo 3") << 3 << 30;
        QTest::newRow("tempo 1") << 1 << 90;
        QTest::newRow("tempo 4") << 4 << 0;
    }
    void zusammensetzen()
    {
        // Two pieces with their own vectors, one counter; they end exactly at start + vector.
        QFETCH(int, tempo);
        QFETCH(int, warten);
        std::vector<TStueck> st{{QuadratBei({100, 100}, 40), FarbeAus(FarbeGruen)}, {QuadratBei({100, 300}, 40), FarbeAus(FarbeBlau)}};
        int feste = 0;
        TVirtuelleUhrAktiv v;
        spielen(v, tempo, [&](bool animiert) {
            TBewegungsOptionen o;
            o.Fest = [&] { ++feste; };
            AnimZusammensetzen(*f, st, {QPoint(150, 0), QPoint(-37, 101)}, 12, animiert, o);
        });
        QCOMPARE(st[0].P[0], QPoint(250, 100));
        QCOMPARE(st[1].P[2], QPoint(140 - 37, 340 + 101));
        QCOMPARE(int(v.uhr.Wartezeiten.size()), tempo < 4 ? 12 : 0);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, warten), int(v.uhr.Wartezeiten.size()));
        QCOMPARE(feste, tempo < 4 ? 12 : 1);
        QCOMPARE(Hex(pixel(270, 120)), Hex(FarbeAus(FarbeGruen)));
        QCOMPARE(Hex(pixel(120, 120)), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel(83, 421)), Hex(FarbeAus(FarbeBlau)));
        QCOMPARE(Hex(pixel(120, 320)), Hex(FarbeAus(FarbeHintergrund)));
    }

    void zusammensetzenEndetBeimAbbruch()
    {
        std::vector<TStueck> st{{QuadratBei({100, 100}, 40), FarbeAus(FarbeGruen)}};
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 4)
                Abbrechen = true;
        };
        spielen(v, 1, [&](bool animiert) { AnimZusammensetzen(*f, st, {QPoint(200, 0)}, 40, animiert); });
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 5);
        QVERIFY(st[0].P[0].x() > 100 && st[0].P[0].x() < 300);
    }

    void satzPanelEinpassen()
    {
        int groesse = 40;
        groesse = f->PanelSatzAnpassen(groesse, false, [&](int w) { return w > 10000; });
        QCOMPARE(groesse, 40);
        const int breit = f->PanelSatz->width();
        groesse = f->PanelSatzAnpassen(groesse, false, [&](int w) { return w > breit / 2; });
        QVERIFY(groesse < 40 && groesse % 2 == 0);
        QVERIFY(f->PanelSatz->width() - 16 <= breit / 2);
        // The next search starts at the size reached: with more room it does not grow back.
        const int erreicht = groesse;
        groesse = f->PanelSatzAnpassen(groesse, false, [&](int w) { return w > 10000; });
        QCOMPARE(groesse, erreicht);
        // No room at all: it stops at a readable size.
        groesse = f->PanelSatzAnpassen(groesse, false, [&](int w) { return w > 1; });
        QCOMPARE(groesse, TBeweisFenster::MinSatzSchrift);
        QCOMPARE(f->PanelSatz->font(), SchriftPunkte(TBeweisFenster::MinSatzSchrift, false));
    }
};

PYTH_TEST_MAIN(TestFlaechen, 1024, 768)
#include "test_flaechen.moc"
