// Davoze's proof with a rotated copy and a parallelogram on a 1024 x 768 monitor (drawing
// surface 783 x 672): the text column measured on its widest line in either language, the
// figure the same in both languages, the quarter turn's sub-steps, colours and marks at
// computed points, step back and panels.
#include "beweishilfe.h"
#include "metriken.h"

#include "proofs/calculation/UnitDavoze.h"

class TestDavoze : public QObject {
    Q_OBJECT
    TTestFenster<TFormDavoze> f;

private slots:
    void initTestCase()
    {
        // The line pitch once every window of the program exists.
        f.Aufstellen(1024, 768, MetrikenNachDemStart);
    }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        if (!Deutsch)
            QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void massstab()
    {
        QCOMPARE(f->Image1->size(), QSize(783, 672));
        // The widest line of the German column is the sentence of step 2, not the sentence
        // of step 7 that fixes the layout elsewhere.
        TCanvas &c = f->Leinwand();
        const int satz2 = TGleichung(0, 0).Text(QStringLiteral("und füge ein passendes Parallelogramm dazu.")).Messen(c).Breite();
        const int satz7 = TGleichung(0, 0).Text(QStringLiteral("Setze die beiden Ergebnisse gleich")).Messen(c).Breite();
        QVERIFY(satz2 > satz7);
        QVERIFY(f->SpaltenInhalt >= satz2);
        // On this monitor the German column leaves room for a unit of 20 pixels.
        QCOMPARE(f->Einheit, 20);
        QCOMPARE(f->SeiteB, 15 * f->Einheit);
        QCOMPARE(f->X0, (783 - f->SpaltenInhalt - 32 - f->SeiteB - 16) / 3);
        QCOMPARE(f->Y0, (672 - f->SeiteA - f->SeiteB - 16) / 4 + f->SeiteA);
        QCOMPARE(f->TextLinks, f->SeiteB + 2 * f->X0 + 32);
        QVERIFY(f->TextLinks + f->SpaltenInhalt <= 783);
        // The quadrangle: P1P6 is as long as the hypotenuse, and the figure lies on the canvas.
        QCOMPARE(Abstand(f->P1, f->P6), Abstand(f->P1, f->P2));
        QVERIFY(f->X0 >= 0 && f->P2.y() >= 0 && f->P4.y() < 672);
    }

    void einheit_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("einheit");
        QTest::newRow("the height bounds") << 1679 << 984 << 400 << 36;
        QTest::newRow("the text column bounds") << 783 << 672 << 411 << 20;
        QTest::newRow("tiny: at least 1") << 300 << 200 << 400 << 1;
    }
    void einheit()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, spalte);
        QTEST(TFormDavoze::EinheitFuer(w, h, spalte), "einheit");
    }

    void nichtsAbgeschnitten_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("schritt");
        QTest::newRow("German step 2") << true << 2;
        QTest::newRow("German step 9") << true << 9;
        QTest::newRow("English step 2") << false << 2;
        QTest::newRow("English step 9") << false << 9;
    }
    void nichtsAbgeschnitten()
    {
        // No line of the text column reaches the canvas's right edge, in either language.
        QFETCH(bool, deutsch);
        QFETCH(int, schritt);
        BisSchritt(f, schritt);
        QTest::mouseClick(deutsch ? f->ImageDeutsch : f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(f->SpaltenInhalt, f->SpaltenBreite());
        QVERIFY(f->TextLinks + f->SpaltenInhalt <= 783);
        const int w = f->Image1->width(), h = f->Image1->height();
        QCOMPARE(Gemalt(f, QRect(w - 8, 0, 8, h)), 0);
        // Text is there, just left of that margin.
        QVERIFY(Gemalt(f, QRect(f->TextLinks, 0, w - 8 - f->TextLinks, h)) > 500);
    }

    void spracheAendertFigurNicht_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void spracheAendertFigurNicht()
    {
        // The figure stands where it stands in German, whether the window is created in English
        // or switched to English at a step: same scale, same points, same picture of step 0.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenNachDemStart(w, h);
        auto punkte = [](const TFormDavoze &g) {
            return std::vector<QPoint>{g.P1, g.P2, g.P3, g.P4, g.P5, g.P6, QPoint(g.Einheit, g.TextLinks)};
        };
        TFormDavoze de;
        de.Einrichten();
        de.show();
        Ereignisse();
        BisSchritt(de, 0);
        const std::vector<QPoint> figurDe = punkte(de);
        const QImage schritt0De = Bild(de);
        BisSchritt(de, 1);
        QTest::mouseClick(de.ImageEnglisch, Qt::LeftButton);
        QVERIFY(!Deutsch);
        QCOMPARE(punkte(de), figurDe);
        // The replay in English draws the turned copy on the same place.
        QCOMPARE(Hex(PixelBei(de, Innen(de.P3, de.P4, de.P5))), Hex(FarbeAus(FarbeDreieck)));
        {
            TFormDavoze en; // created while English is the language
            en.Einrichten();
            en.show();
            Ereignisse();
            QCOMPARE(punkte(en), figurDe);
            BisSchritt(en, 0);
            QCOMPARE(Bild(en), schritt0De);
        }
        QTest::mouseClick(de.ImageDeutsch, Qt::LeftButton);
        QCOMPARE(punkte(de), figurDe);
        MetrikenNachDemStart(1024, 768);
    }

    void drehung_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("tempo 3: 42 x 30 ms") << 3 << 42 << 30;
        QTest::newRow("tempo 2") << 2 << 63 << 60;
        QTest::newRow("tempo 1") << 1 << 126 << 90;
        QTest::newRow("tempo 4: at once") << 4 << 0 << 0;
    }
    void drehung()
    {
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(f, 0, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 1);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
        // The turned copy ends on P3, P4, P5, the fixed triangle is whole.
        QCOMPARE(Hex(PixelBei(f, Innen(f->P3, f->P4, f->P5))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(PixelBei(f, Innen(f->P1, f->P2, f->P3))), Hex(FarbeAus(FarbeDreieck)));
    }

    void gedrehtWieWiederholt_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("1280x1024") << 1280 << 1024;
        QTest::newRow("1920x1080") << 1920 << 1080;
        QTest::newRow("1680x1050") << 1680 << 1050;
    }
    void gedrehtWieWiederholt()
    {
        // The animated turn leaves the same picture as the replay: the label "b" that stood
        // below the leg is gone in both, whatever the copy swept over.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormDavoze g;
        g.Einrichten();
        g.show();
        Ereignisse();
        TVirtuelleUhrAktiv v;
        g.TrackBarTempo->setValue(3);
        g.BitBtnWeiterClick();
        QVERIFY(!v.uhr.Wartezeiten.empty());
        const QImage animiert = g.Leinwand().Bild().copy();
        g.BitBtnWeiterClick();
        g.BitBtn1ZurueckClick();
        QCOMPARE(g.Schritt, 1);
        QCOMPARE(g.Leinwand().Bild(), animiert);
        // Above the leg: the new label.
        const QPoint m((g.P1.x() + g.P3.x()) / 2, g.Y0);
        QVERIFY(Anzahl(&g, FarbeBeschriftung, QRect(m.x() - 12, m.y() - 30, 24, 28)) > 10);
        MetrikenNachDemStart(1024, 768);
    }

    void rechteWinkelInnen()
    {
        // Both right-angle marks at P3 lie inside their triangles: nothing right of P3 near it.
        BisSchritt(f, 1);
        QCOMPARE(Gemalt(f, QRect(f->P3.x() + 3, f->P3.y() - 30, 30, 60)), 0);
        // The arc of the turned triangle's mark lies below and left of P3.
        QVERIFY(Anzahl(f, clSchwarz, QRect(f->P3.x() - 32, f->P3.y() + 4, 28, 28)) > 20);
        QCOMPARE(Hex(PixelBei(f, f->P3 + QPoint(-28, 0) + QPoint(0, 20))), Hex(FarbeAus(FarbeDreieck)));
    }

    void flaechen()
    {
        BisSchritt(f, 2);
        QCOMPARE(Hex(PixelBei(f, Innen(f->P4, f->P6, f->P1))), Hex(FarbeAus(FarbeHellorange)));
        BisSchritt(f, 5);
        QCOMPARE(Hex(PixelBei(f, Innen(f->P1, f->P2, f->P6))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(PixelBei(f, Innen(f->P4, f->P2, f->P6))), Hex(FarbeAus(FarbeHellorange)));
        // The dotted line P1P3 crosses the red triangle.
        int schwarz = 0;
        for (int x = f->P1.x() + 40; x < f->P1.x() + 80; ++x)
            schwarz += PixelBei(f, QPoint(x, f->Y0)) == clSchwarz;
        QVERIFY(schwarz > 5 && schwarz < 35);
    }

    void zurueck()
    {
        // Back from 3 to 2 shows the two sentences of steps 1 and 2 again: the same picture
        // as going forward to 2.
        BisSchritt(f, 2);
        const QImage schritt2 = f->Leinwand().Bild().copy();
        f->BitBtnWeiterClick();
        QVERIFY(f->Leinwand().Bild() != schritt2);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 2);
        QCOMPARE(f->Leinwand().Bild(), schritt2);
        // Back from 4 to 3 removes the second line of the first computation.
        const int Zh = Zeilenhoehe;
        const QRect zeile4(f->TextLinks, 4 * Zh, 783 - f->TextLinks, Zh);
        BisSchritt(f, 3);
        QCOMPARE(Gemalt(f, zeile4), 0);
        f->BitBtnWeiterClick();
        QVERIFY(Gemalt(f, zeile4) > 100);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 3);
        QCOMPARE(Gemalt(f, zeile4), 0);
    }

    void formelpanel()
    {
        BisSchritt(f, 8);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 9);
        QVERIFY(f->PanelSatz->isVisible());
        const QRect r = f->PanelSatz->geometry();
        QVERIFY(r.width() - 16 <= (SpalteLinks - 16) / 3);
        QVERIFY(r.left() >= f->X0 + f->SeiteB && r.right() < SpalteLinks);
        QVERIFY(r.bottom() <= f->Image1->geometry().bottom());
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }
};

PYTH_TEST_MAIN(TestDavoze, 1024, 768)
#include "test_davoze.moc"
