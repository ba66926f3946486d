// Proof by complementation (1) on a 1920 x 1080 monitor: scale, sub-steps, colours, replay.
#include "testhilfe.h"

#include "proofs/area/UnitErgaenzung1Echt.h"

namespace {

// Integer division truncates each coordinate of the centroid, e.g. (0,0), (1,0), (1,1) gives
// (0,0); the tests use it only to pick a pixel well inside a triangle.
QPoint schwerpunkt(QPoint a, QPoint b, QPoint c)
{
    return QPoint((a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3);
}

// 16 fade levels halfway from the background to light blue.
TColor halbHellblau()
{
    TFarbe s;
    FarbeSchritt(FarbeHintergrund, FarbeHellblau, s);
    // farben pins the result of this level to 0xCFEFDF, so a change in the fade arithmetic shows
    // up there first.
    return FarbeStufe(FarbeHintergrund, s, 16);
}

} // namespace

class TestErgaenzung1 : public QObject {
    Q_OBJECT
    TTestFenster<TFormErgaenzung1Echt> f;

    // Resets at tempo 4 so the replay draws without waits, then clicks n - 1 times: the form
    // stands at step n - 1 and the caller's next click plays step n at the given tempo.
    void bisSchritt(int n, int tempo = 4)
    {
        f->TrackBarTempo->setValue(4);
        f->BitBtnzurueckzurueckClick();
        for (int i = 1; i < n; ++i)
            f->BitBtnWeiterClick();
        f->TrackBarTempo->setValue(tempo);
    }
    // Reads from the canvas image, not from a grab of the widget.
    TColor pixel(QPoint p) { return f->Leinwand().Pixel(p.x(), p.y()); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }

    void massstab()
    {
        // On 1920 x 1080 the scale is 17 pixels per unit; the side c and the other lengths follow
        // from it.
        QCOMPARE(f->Image1->size(), QSize(1679, 984));
        QCOMPARE(f->Einheit, 17);
        QCOMPARE(f->SeiteC, 289);
        QCOMPARE(f->HoeheH, 120);
        QCOMPARE(f->D, 136);
        QVERIFY(!f->PanelSprache);
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("11.08.2017"));
        // The formula panel sits at the left edge, halfway down the canvas.
        QCOMPARE(f->PanelSatz->pos(), QPoint(16, 984 / 2));
        QVERIFY(f->PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
        // The whole figure lies on the canvas.
        QVERIFY(f->S.y() >= 0 && f->Lu.y() < 984 && f->Lo.x() >= 0 && f->Ro.x() < 1679);
    }

    void schmalerBildschirm_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("portrait 800x1280") << 800 << 1280;
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("tiny 640x480") << 640 << 480;
    }
    void schmalerBildschirm()
    {
        // The scale is bounded by the width as well, so nothing is drawn off the canvas.
        QFETCH(int, w);
        QFETCH(int, h);
        // Changes the global metrics for the form built next; they are set back to 1920 x 1080 at
        // the end so the later tests see the shared form's monitor again.
        MetrikenFuerMonitor(w, h);
        TFormErgaenzung1Echt g;
        g.Einrichten();
        const int W = g.Image1->width(), H = g.Image1->height();
        // Even on 640 x 480 the unit must stay positive, or every length would collapse to zero.
        QVERIFY(g.Einheit >= 1);
        QVERIFY2(g.Lo.x() >= 0 && g.Ro.x() < W, qPrintable(QStringLiteral("%1..%2 of %3").arg(g.Lo.x()).arg(g.Ro.x()).arg(W)));
        QVERIFY(g.S.y() >= 0 && g.Lu.y() < H);
        MetrikenFuerMonitor(1920, 1080);
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        // Columns: the step, the tempo, how many waits it makes and the length in ms each wait
        // must have. All waits of a step share one length, and a flash cycle makes two waits, so 5
        // cycles give 10.
        QTest::newRow("slide tempo 3: 23 x 30 ms") << 2 << 3 << 23 << 30;
        QTest::newRow("slide tempo 1") << 2 << 1 << 68 << 90;
        QTest::newRow("half fade tempo 3: 16 x 10 ms") << 3 << 3 << 16 << 10;
        QTest::newRow("half fade tempo 1: 16 x 30 ms") << 7 << 1 << 16 << 30;
        QTest::newRow("flash tempo 3: 5 cycles") << 8 << 3 << 10 << 50;
        QTest::newRow("flash tempo 2: 9 cycles") << 8 << 2 << 18 << 100;
        // At tempo 4 a step draws its end picture without any wait.
        QTest::newRow("flash tempo 4: none") << 8 << 4 << 0 << 0;
        QTest::newRow("slide back tempo 3") << 10 << 3 << 23 << 30;
        QTest::newRow("tempo 4 at once") << 2 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        // After this the form stands at step schritt - 1, so the click below plays exactly the
        // step under test.
        bisSchritt(schritt, tempo);
        // While v lives, the waits are recorded in v.uhr.Wartezeiten rather than slept through.
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void farben()
    {
        bisSchritt(1);
        f->BitBtnWeiterClick();
        // 40 pixels below the midpoint of A and C1, a point inside the red square.
        const QPoint mitteRot((f->A.x() + f->C1.x()) / 2, (f->A.y() + f->C1.y()) / 2 + 40);
        QCOMPARE(Hex(pixel(mitteRot)), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(schwerpunkt(f->A, f->B, f->C))), Hex(FarbeAus(FarbeDreieck)));
        f->BitBtnWeiterClick(); // step 2: the squares move apart
        // After the move the red square has left A and lies at Au.
        QCOMPARE(Hex(pixel(f->A + QPoint(20, 10))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel(f->Au + QPoint(20, 10))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(schwerpunkt(f->Ao, f->B1o, f->B2o))), Hex(FarbeAus(FarbeGruen)));
        QCOMPARE(Hex(pixel(schwerpunkt(f->A, f->B, f->C))), Hex(FarbeAus(FarbeDreieck)));
        f->BitBtnWeiterClick(); // step 3: the first two triangles half faded
        QCOMPARE(Hex(halbHellblau()), Hex(0xCFEFDF));
        QCOMPARE(Hex(pixel(schwerpunkt(f->Co, f->S, f->B2o))), Hex(halbHellblau()));
        QCOMPARE(Hex(pixel(schwerpunkt(f->C2u, f->Au, f->Ql))), Hex(halbHellblau()));
    }

    void umrisseUndZurueck()
    {
        bisSchritt(8);
        f->BitBtnWeiterClick();
        // The middle of the bottom edge Lo-Ro, where step 9 draws its purple outline.
        const QPoint mitteUnten((f->Lo.x() + f->Ro.x()) / 2, f->Lo.y());
        QCOMPARE(Hex(pixel(mitteUnten)), Hex(clPurpur));
        // Back from 8 to 7: the triangles of steps 3 to 7 at once in their final colour, no outline.
        TVirtuelleUhrAktiv v;
        // Tempo 1 is set before stepping back, so the empty wait list shows that a step back never
        // animates.
        f->TrackBarTempo->setValue(1);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 7);
        QVERIFY(v.uhr.Wartezeiten.empty());
        QCOMPARE(Hex(pixel(schwerpunkt(f->Ro, f->Bo, f->A1o))), Hex(halbHellblau()));
        QCOMPARE(Hex(pixel(schwerpunkt(f->Au, f->Bu, f->Cu))), Hex(halbHellblau()));
        QVERIFY(pixel(mitteUnten) != clPurpur);
    }

    void formelNurImLetztenSchritt()
    {
        bisSchritt(9);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 10);
        QVERIFY(f->PanelSatz->isVisible());
        // The forward button is hidden on the last step.
        QVERIFY(!f->BitBtnWeiter->isVisible());
        // Step 10 ends with the squares in their first places.
        QCOMPARE(Hex(pixel(f->A + QPoint(20, 10))), Hex(FarbeAus(FarbeRot)));
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    void bildKlickAmEndeTutNichts()
    {
        bisSchritt(10);
        // A further click on step 10 must not pass the last step.
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 10);
        QTest::mouseClick(f->Image1, Qt::LeftButton);
        QCOMPARE(f->Schritt, 10);
        // The step caption is German, with two spaces before the number.
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  10 / 10"));
    }
};

PYTH_TEST_MAIN(TestErgaenzung1, 1920, 1080)
#include "test_ergaenzung1.moc"
