// The first variation of Zirivaro's proof with two squares: scale and points on several
// screens, sub-steps and waits of the shift and the fades, colours at computed points, the
// labels inside the copy erased without a trace, the formula panel fitted to the canvas,
// language and replays.
#include "beweishilfe.h"

#include "proofs/calculation/UnitZirivaroVar1.h"

class TestZirivaroVar1 : public QObject {
    Q_OBJECT
    TTestFenster<TFormZirivaroVar1> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }
    // Inside the copy of the square on c, away from its outline.
    QRect innen() const { return QRect(f->R4.x() + 4, f->R4.y() + 4, f->SeiteC - 8, f->SeiteC - 8); }

private slots:
    void initTestCase() { f.Aufstellen(1920, 1080); }
    void cleanupTestCase() { f.Abbauen(); }
    void init()
    {
        Abbrechen = false;
        Deutsch = true;
    }

    void massstab()
    {
        QCOMPARE(f->Image1->size(), QSize(1679, 984));
        QCOMPARE(f->Einheit, 22); // the height bound: 0.8 * 984 / (2h + 2c)
        QCOMPARE(f->SeiteC, 286);
        QCOMPARE(f->HoeheH, 102);
        QCOMPARE(f->AbschnittP, 42);
        QCOMPARE(f->AbschnittQ, 244);
        QCOMPARE(f->Luecke, 301);
        QCOMPARE(f->X0, 403);
        QCOMPARE(f->Abstand2, 689);
        QCOMPARE(f->Y0, 642);
        // The squares on the legs stand on the triangle's sides, outside it.
        QCOMPARE(f->Sb1, QPoint(301, 112));
        QCOMPARE(f->Sb2, QPoint(545, 10));
        QCOMPARE(f->Sa1, QPoint(791, 314));
        QCOMPARE(f->Sa2, QPoint(749, 212));
        QCOMPARE(f->R1, QPoint(1092, 642));
        QVERIFY(qAbs(Abstand(f->Sb1, f->Q4) - f->SeiteB) < 2.5);
        QVERIFY(qAbs(Abstand(f->Sa1, f->Q3) - f->SeiteA) < 2.5);
    }

    void einheit_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("wide and low: the height bounds") << 1600 << 400 << 9;
        QTest::newRow("tall and narrow: the width bounds") << 600 << 1200 << 13;
        QTest::newRow("1024x768 canvas") << 783 << 672 << 15;
    }
    void einheit()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QTEST(TFormZirivaroVar1::EinheitFuer(w, h), "einheit");
    }

    // The whole last picture and the formula panel stay on the canvas: its outermost rows and
    // columns are untouched, and the panel's caption got the largest size that fits.
    void aufDerLeinwand_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("untergrenze");
        QTest::newRow("1024x768") << 1024 << 768 << false;
        QTest::newRow("1920x1080") << 1920 << 1080 << false;
        QTest::newRow("3840x2160") << 3840 << 2160 << false;
        QTest::newRow("1366x552: no room below the text, the smallest font") << 1366 << 552 << true;
    }
    void aufDerLeinwand()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, untergrenze);
        MetrikenFuerMonitor(w, h);
        TFormZirivaroVar1 g;
        g.Einrichten();
        g.show();
        Ereignisse();
        const int W = g.Image1->width(), H = g.Image1->height();
        const QRect flaeche(0, 0, W, H);
        for (QPoint p : {g.Sb1, g.Sb2, g.Sa1, g.Sa2, g.Q1, g.R2, g.R3})
            QVERIFY2(flaeche.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        BisSchritt(g, 11);
        QVERIFY(g.PanelSatz->isVisible());
        const QRect satz = g.TafelImBild(g.PanelSatz);
        QVERIFY2(flaeche.contains(satz), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(satz.x()).arg(satz.y()).arg(satz.width()).arg(satz.height())));
        if (untergrenze) {
            QCOMPARE(g.SatzSchrift, TBeweisFenster::MinSatzSchrift);
        } else {
            // Below the arrow of the last step and at most a third of the canvas wide; two
            // points more would break one of the bounds.
            QCOMPARE(satz.top(), g.SatzOben());
            QVERIFY(satz.width() - 16 <= W / 3);
            QVERIFY(g.SatzSchrift > TBeweisFenster::MinSatzSchrift);
            if (g.SatzSchrift < 80) {
                g.LabelTest->setFont(SchriftPunkte(g.SatzSchrift + 2, false));
                g.LabelTest->SetzeCaption(g.PanelSatz->Caption());
                QVERIFY(g.LabelTest->width() > W / 3 || g.LabelTest->height() > g.SatzRahmen().height());
            }
        }
        QCOMPARE(Gemalt(&g, QRect(0, 0, W, 1)), 0);
        QCOMPARE(Gemalt(&g, QRect(0, H - 1, W, 1)), 0);
        QCOMPARE(Gemalt(&g, QRect(0, 0, 1, H)), 0);
        QCOMPARE(Gemalt(&g, QRect(W - 1, 0, 1, H)), 0);
        g.hide();
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1920, 1080);
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("shift tempo 3") << 2 << 3 << 115 << 10;
        QTest::newRow("shift tempo 1: 344.5 rounds to even") << 2 << 1 << 344 << 30;
        QTest::newRow("shift tempo 4: at once") << 2 << 4 << 0 << 0;
        QTest::newRow("fade tempo 3: 8 x 30 ms") << 3 << 3 << 8 << 30;
        QTest::newRow("fade tempo 1: 32 x 90 ms") << 6 << 1 << 32 << 90;
        QTest::newRow("fade tempo 2") << 4 << 2 << 16 << 60;
        QTest::newRow("fade tempo 4: one picture") << 5 << 4 << 0 << 0;
        QTest::newRow("texts: no waits") << 10 << 1 << 0 << 0;
    }
    void wartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    // An animated step ends with the picture its replay draws.
    void animiertWieWiederholt_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("shift") << 2;
        QTest::newRow("first fade") << 3;
        QTest::newRow("last fade") << 6;
        QTest::newRow("labels erased") << 9;
    }
    void animiertWieWiederholt()
    {
        QFETCH(int, schritt);
        BisSchritt(*f, schritt - 1, 3);
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
        }
        const QImage animiert = Bild(*f);
        BisSchritt(*f, schritt);
        QVERIFY2(Abweichung(animiert, Bild(*f)) == 0, qPrintable(AbweichungBeschreiben(animiert, Bild(*f))));
    }

    void farben()
    {
        const QPoint mitteB = (f->Q4 + f->Sb2) / 2 + QPoint(0, f->SeiteB / 4);
        BisSchritt(*f, 1);
        QCOMPARE(Hex(pixel(f->Q1 + QPoint(10, -10))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(mitteB)), Hex(FarbeAus(FarbeGruen)));
        QCOMPARE(Hex(pixel((3 * f->Q3 + f->Sa2) / 4)), Hex(FarbeAus(FarbeBlau)));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->Q4, f->Q3, f->T}))), Hex(FarbeAus(FarbeDreieck)));
        f->BitBtnWeiterClick(); // 2: the copy on the right, the red square in place
        QCOMPARE(Hex(pixel(f->Q1 + QPoint(10, -10))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(f->R1 + QPoint(10, -10))), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(pixel((f->Q2 + f->R1) / 2 + QPoint(0, -10))), Hex(FarbeAus(FarbeHintergrund)));
        f->BitBtnWeiterClick(); // 3: the first triangle inside, its fill a little off the triangle colour
        QCOMPARE(Hex(pixel(Schwerpunkt({f->R1, f->R2, f->I1}))), Hex(TFormZirivaroVar1::InnenFuellung()));
        QCOMPARE(Hex(TFormZirivaroVar1::InnenFuellung()), Hex(FadeEnde(FarbeHellblau, FarbeDreieck)));
        QVERIFY(TFormZirivaroVar1::InnenFuellung() != FarbeAus(FarbeDreieck));
        QCOMPARE(Hex(pixel((f->R1 + f->I1) / 2)), Hex(FarbeAus(FarbeDunkel)));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->R2, f->R3, f->I2}))), Hex(FarbeAus(FarbeHellblau)));
    }

    // The labels of the triangles inside the copy vanish without a trace when erased, and a step
    // back brings them back.
    void labelsImQuadrat()
    {
        BisSchritt(*f, 7);
        const QRect r = innen();
        const QPoint mitte = (f->I1 + f->I3) / 2;
        const QRect kern(mitte.x() - 8, mitte.y() - 8, 17, 17);
        QVERIFY(Anzahl(f.get(), FarbeBeschriftung, r) > 20);
        QVERIFY(Anzahl(f.get(), clBlau, r) > 20);
        QCOMPARE(Anzahl(f.get(), FarbeAus(FarbeHellblau), kern), 17 * 17);
        f->BitBtnWeiterClick(); // 8: "b-a" gone, the small square labelled
        QCOMPARE(Anzahl(f.get(), clBlau, r), 0);
        QVERIFY(Anzahl(f.get(), FarbeBeschriftung, r) > 20);
        QVERIFY(Anzahl(f.get(), FarbeText, kern) > 0);
        f->BitBtnWeiterClick(); // 9: "a" and "b" gone, no letter left in any colour
        QCOMPARE(Anzahl(f.get(), FarbeBeschriftung, r), 0);
        QCOMPARE(Anzahl(f.get(), FarbeAus(FarbeDreieck), r), 0);
        QVERIFY(Anzahl(f.get(), TFormZirivaroVar1::InnenFuellung(), r) > 1000);
        for (const TZirivaroInnenLabel &l : ZirivaroInnenLabels(*f)) {
            const QPoint m = (l.P + l.Q) / 2;
            const QRect um(m.x() - 24, m.y() - 24, 49, 49);
            QCOMPARE(Anzahl(f.get(), FarbeBeschriftung, um) + Anzahl(f.get(), FarbeAus(FarbeDreieck), um), 0);
        }
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 8);
        QVERIFY(Anzahl(f.get(), FarbeBeschriftung, r) > 20);
        QCOMPARE(Anzahl(f.get(), clBlau, r), 0);
        // No area label in the first triangle.
        const QPoint s = Schwerpunkt({f->R1, f->R2, f->I1});
        QCOMPARE(Anzahl(f.get(), FarbeText, QRect(s.x() - 12, s.y() - 6, 25, 13)), 0);
    }

    // The left side of the expanded equation ends where "(b - a)²" ends: the equals signs line up;
    // the first text starts at x = 10, the arrows at x = 40.
    void gleichungen()
    {
        BisSchritt(*f, 10);
        const int Zh = Zeilenhoehe, y9 = f->Y0 + 2 * Zh, y10 = f->Y0 + 3 * Zh;
        auto linksVon = [&](int y) {
            for (int x = 0; x < f->Image1->width(); ++x)
                if (Gemalt(f.get(), QRect(x, y, 1, Zh - 4)) > 0)
                    return x;
            return -1;
        };
        auto gleich = [&](int y) {
            // The first "=" after x0 + c: the first painted column right of a gap.
            int x = f->X0 + f->SeiteC + 2;
            while (Gemalt(f.get(), QRect(x, y, 1, Zh - 4)) == 0)
                ++x;
            return x;
        };
        QVERIFY(qAbs(gleich(y9) - gleich(y10)) <= 1);
        QVERIFY(qAbs(linksVon(f->Y0 + Zh) - 10) <= 3);
        QVERIFY(qAbs(linksVon(y10) - 40) <= 3);
        f->BitBtnWeiterClick();
        QVERIFY(qAbs(linksVon(f->Y0 + 4 * Zh) - 40) <= 3);
    }

    void knoepfeUndSprache()
    {
        BisSchritt(*f, 10);
        QVERIFY(!f->PanelSatz->isVisible());
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
        f->BitBtnWeiterClick();
        QVERIFY(!f->BitBtnWeiter->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
        const QRect satz = f->PanelSatz->geometry();
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 11);
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->geometry(), satz);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: 1st Variation of Zirivaro (2)"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  11 / 11"));
        // The replay in English is the picture an English run draws.
        const QImage gewechselt = Bild(*f);
        Deutsch = false;
        BisSchritt(*f, 11);
        QCOMPARE(Abweichung(gewechselt, Bild(*f)), 0);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("last &Step"));
        QVERIFY(!f->PanelSatz->isVisible());
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: 1. Variation zu Zirivaro (2)"));
        f->BitBtnzurueckzurueckClick();
        QCOMPARE(f->Schritt, 0);
        QVERIFY(!f->PanelSatz->isVisible());
        QCOMPARE(Hex(pixel(f->Q1 + QPoint(10, -10))), Hex(FarbeAus(FarbeHintergrund)));
    }

};

PYTH_TEST_MAIN(TestZirivaroVar1, 1920, 1080)
#include "test_zirivarovar1.moc"
