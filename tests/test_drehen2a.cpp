// Rotating triangles (2) with the default metrics (drawing area 802 x 684) and on the three
// screen classes: sizes and points, sub-steps and waits of the slides, fades and quarter turns,
// colours inside the pieces after each animated step (also where a turn swept over the figure),
// the formula panel of the last two steps, early ends, and replays.
#include "beweishilfe.h"

#include "proofs/area/UnitDrehen2a.h"

class TestDrehen2a : public QObject {
    Q_OBJECT
    TTestFenster<TFormDrehen2a> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(); // the default metrics: SpalteLinks 818, BildHoehe 740
    }
    void cleanupTestCase() { f.Abbauen(); }
    void init()
    {
        Abbrechen = false;
        Deutsch = true;
    }

    void punkte()
    {
        QCOMPARE(f->Image1->size(), QSize(802, 684));
        QCOMPARE(f->Einheit, 15);
        QCOMPARE(QList<int>({f->SeiteA, f->SeiteB, f->SeiteC}), QList<int>({120, 225, 255}));
        QCOMPARE(QPoint(f->X0, f->Y0), QPoint(41, 418));
        QCOMPARE(f->R3, QPoint(386, 73));
        QCOMPARE(f->K1, QPoint(266, 418));
        QCOMPARE(f->K2, QPoint(386, 193));
        QCOMPARE(f->A, QPoint(416, 298));
        QCOMPARE(f->B, QPoint(641, 418));
        QCOMPARE(f->H, QPoint(761, 418));
        QCOMPARE(f->SummePunkt, QPoint(273, 246));
        // The square on c ends on the hypotenuse: K3 on A, K2 on B.
        QCOMPARE(f->QuadratC[2], f->A);
        QCOMPARE(f->QuadratC[1], f->B);
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        QVERIFY(!f->ImageEnglisch); // no language flags
    }

    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QPoint>("ursprung"); // (X0, Y0)
        QTest::newRow("1024x768") << 1024 << 768 << 15 << QPoint(31, 412);
        QTest::newRow("1280x1024") << 1280 << 1024 << 20 << QPoint(39, 560);
        QTest::newRow("1920x1080: the height limits") << 1920 << 1080 << 25 << QPoint(239, 608);
    }
    void bildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormDrehen2a g;
        g.Einrichten();
        QTEST(g.Einheit, "einheit");
        QTEST(QPoint(g.X0, g.Y0), "ursprung");
        // The big square, the square on b above the triangle, the square on a beside it and the
        // slid square on c lie on the drawing area.
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        for (QPoint p : {g.R4, g.R2, g.G, g.H, g.QuadratC[0], g.QuadratC[3]})
            QVERIFY2(flaeche.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QVERIFY(g.PanelSatz->width() - 16 <= g.A.x() - 32);
        PythDatenInitialisieren();
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl"); // waits
        QTest::addColumn<int>("ms");     // each
        QTest::newRow("copies slide, tempo 3") << 2 << 3 << 125 << 10;
        QTest::newRow("fades, tempo 3") << 3 << 3 << 8 << 30;
        QTest::newRow("fades, tempo 2") << 4 << 2 << 16 << 60;
        QTest::newRow("quarter turn, tempo 3: 42 sub-steps of 30 ms") << 6 << 3 << 42 << 30;
        QTest::newRow("quarter turn, tempo 1") << 8 << 1 << 126 << 90;
        QTest::newRow("line fades in, tempo 1") << 7 << 1 << 32 << 90;
        QTest::newRow("square on c slides in two parts, tempo 3") << 12 << 3 << 35 + 85 << 10;
        QTest::newRow("tempo 4: at once") << 12 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, anzahl);
        QFETCH(int, ms);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), anzahl);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, ms), anzahl);
    }

    void farben_data()
    {
        const TFormDrehen2a &g = *f;
        const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau);
        const TColor hellgruen = FarbeAus(FarbeHellgruen), dunkel = FarbeAus(FarbeDunkel);
        const TColor rot = FarbeAus(FarbeRot), dreieck = FarbeAus(FarbeDreieck);
        const QPoint c2(g.SeiteC, g.SeiteB); // the slide of the square on c
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<TColor>("farbe");
        QTest::newRow("1: square on a") << 1 << (3 * g.B + g.K) / 4 << FarbeAus(FarbeBlau);
        QTest::newRow("1: square on b") << 1 << (3 * g.A + g.G) / 4 << FarbeAus(FarbeGruen);
        QTest::newRow("2: copy of a² in the corner") << 2 << (3 * g.K1 + g.U3) / 4 << hellblau;
        QTest::newRow("2: copy of b² in the corner") << 2 << (3 * g.U1 + g.R3) / 4 << hellblau;
        QTest::newRow("2: the triangle the copy passed over") << 2 << Innen(g.C, g.A, g.B) << dreieck;
        QTest::newRow("2: square on a still at home") << 2 << (3 * g.B + g.K) / 4 << FarbeAus(FarbeBlau);
        QTest::newRow("3: line between the copies gone") << 3 << (g.U2 + g.U3) / 2 << hellblau;
        QTest::newRow("4: the rest of the big square") << 4 << g.R1 + QPoint(20, -20) << hellgruen;
        QTest::newRow("4: its outline") << 4 << (g.R1 + g.K1) / 2 << dunkel;
        QTest::newRow("5: the diagonal") << 5 << (g.K4 + g.K1) / 2 << dunkel;
        QTest::newRow("6: turned triangle") << 6 << Innen(g.R2, g.K1, g.K2) << hellgruen;
        QTest::newRow("6: its old place") << 6 << Innen(g.U2, g.K1, g.K4) << hellblau;
        QTest::newRow("6: swept over, light blue again") << 6 << g.K1 + QPoint(34, -108) << hellblau;
        QTest::newRow("8: turned triangle") << 8 << Innen(g.R3, g.K3, g.K2) << hellgruen;
        QTest::newRow("8: its old place") << 8 << Innen(g.U1, g.K3, g.K4) << hellblau;
        QTest::newRow("8: swept over, light blue again") << 8 << g.K3 + QPoint(39, 127) << hellblau;
        QTest::newRow("9: a corner triangle gone") << 9 << Innen(g.R1, g.K1, g.K4) << hg;
        QTest::newRow("9: the upper one towards yellow") << 9 << Innen(g.R3, g.K3, g.K2)
                                                        << FadeEnde(FarbeHellgruen, FarbeDreieck);
        QTest::newRow("10: square on c") << 10 << (3 * g.K4 + g.K2) / 4 << rot;
        QTest::newRow("11: the upper triangle gone") << 11 << Innen(g.R3, g.K3, g.K2) << hg;
        QTest::newRow("12: square on c on the hypotenuse") << 12 << (3 * g.K4 + g.K2) / 4 + c2 << rot;
        QTest::newRow("12: its old place") << 12 << (3 * g.K4 + g.K2) / 4 << hg;
        QTest::newRow("12: the triangle above it") << 12 << Innen(g.C, g.A, g.B) << dreieck;
    }
    void farben()
    {
        // Each step played with animation (tempo 3) from the one before.
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(TColor, farbe);
        BisSchritt(*f, schritt - 1, 3);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(pixel(punkt)), Hex(farbe));
    }

    void summeWandert()
    {
        // During the second turn "a² + b²" stands in the copy of b²; afterwards it stands once,
        // below the middle of the square on c.
        BisSchritt(*f, 7);
        const QRect alt(f->SummePunkt - QPoint(45, 18), QSize(90, 36));
        const TColor hellblau = FarbeAus(FarbeHellblau);
        QVERIFY(Anzahl(f, hellblau, alt) < alt.width() * alt.height());
        f->BitBtnWeiterClick();
        QCOMPARE(Anzahl(f, hellblau, alt), alt.width() * alt.height());
        const QPoint neu = (f->K4 + f->K2) / 2 + QPoint(0, 48);
        QVERIFY(Anzahl(f, FarbeAus(FarbeDunkel), QRect(neu - QPoint(45, 18), QSize(90, 36))) > 50);
    }

    void formel()
    {
        // Step 11 shows the formula below the triangle, step 12 left of it; a step back puts it
        // where step 11 had it.
        BisSchritt(*f, 10);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->pos(), QPoint(400, 466));
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->pos(), QPoint((432 - f->PanelSatz->width()) / 2, 418 - 120 - 127));
        f->BitBtn1ZurueckClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->pos(), QPoint(400, 466));
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    void sprache()
    {
        // No flags: the texts follow the language at activation.
        Deutsch = false;
        f->hide();
        f->show();
        Ereignisse();
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Rotating Parts (2)"));
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("first &Step"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  0 / 12"));
        Deutsch = true;
        f->hide();
        f->show();
        Ereignisse();
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: Mit Drehen von Teilflächen (2)"));
    }
};

PYTH_TEST_MAIN(TestDrehen2a, 1043, 780)
#include "test_drehen2a.moc"
