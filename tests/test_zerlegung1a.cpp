// Proof by dissection (1): layout on several monitors (also one too narrow for the height's
// scale), sub-steps and waits of the fades, moves and growing squares, colours at points of the
// pieces after telling steps, the question about the leg theorem and the formula panel.
#include "beweishilfe.h"

#include "player/Kathetensatz.h"
#include "proofs/area/UnitZerlegung1a.h"

class TestZerlegung1a : public QObject {
    Q_OBJECT
    TTestFenster<TFormZerlegung1a> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return FarbeAus(t); }

    // Steps 0..schritt - 1 without animation, then the last one at the tempo.
    void bis(int schritt, int tempo = 3)
    {
        BisSchritt(f, schritt - 1, tempo);
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
    }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }

    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::newRow("1920x1080") << 1920 << 1080 << 25 << 176 << 94 << 331 << 401 << 525;
        QTest::newRow("1024x768") << 1024 << 768 << 17 << 120 << 64 << 225 << 183 << 356;
        QTest::newRow("1280x1024") << 1280 << 1024 << 24 << 169 << 90 << 318 << 242 << 495;
        // Narrow and high: the height alone would allow e = 29, a figure 902 pixels wide on a
        // canvas of 759; the width bounds it.
        QTest::newRow("1000x1200 narrow") << 1000 << 1200 << 23 << 162 << 87 << 304 << 173 << 581;
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormZerlegung1a g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QCOMPARE(g.SeiteC, 17 * g.Einheit);
        QTEST(g.HoeheH, "h");
        QTEST(g.AbschnittP, "p");
        QTEST(g.AbschnittQ, "q");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        // The whole figure, the question beside B and the formula panel lie on the canvas, the
        // panel between B and the control column.
        const int W = g.Image1->width(), Hh = g.Image1->height();
        QVERIFY(g.B1.x() >= 0 && g.A1.x() < W);
        QVERIFY(g.B2.y() >= 0 && g.C1.y() < Hh);
        QVERIFY(g.PanelSatz->x() > g.B.x() && g.PanelSatz->x() + g.PanelSatz->width() <= SpalteLinks);
        QVERIFY(!g.PanelSprache);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("10.09.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    // The numbers that the cuts and places rest on, at 1920 x 1080.
    void punkte1920()
    {
        QCOMPARE(f->R1, 50);
        QCOMPARE(f->R2, 227);
        QCOMPARE(f->R4, 248);
        QCOMPARE(f->B2.y(), 18);
        QCOMPARE(f->C1.y(), 950);
        QCOMPARE(f->PanelSatz->y(), 631);
        // The pieces end on their places: A2 moved by (-p, c) is J3, F4 moved by (-2p, r4) is H.
        QCOMPARE(f->A2 + QPoint(-f->AbschnittP, f->SeiteC), f->J3);
        QCOMPARE(f->F4 + QPoint(-2 * f->AbschnittP, f->R4), f->H);
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("fade-in tempo 3: 8 x 20 ms") << 1 << 3 << 8 << 20;
        QTest::newRow("fade-in tempo 1: 32 x 60 ms") << 1 << 1 << 32 << 60;
        // rounded(375 / 2) + rounded(200 / 2) sub-steps at every tempo below 4.
        QTest::newRow("squares on b and a grow, tempo 3") << 2 << 3 << 188 + 100 << 10;
        QTest::newRow("squares on b and a grow, tempo 1") << 2 << 1 << 188 + 100 << 30;
        QTest::newRow("step 3 has no animation") << 3 << 1 << 0 << 0;
        QTest::newRow("triangle down by h, tempo 2") << 4 << 2 << 44 << 20;
        QTest::newRow("two-part move, tempo 3") << 6 << 3 << 30 + 62 << 10;
        QTest::newRow("square on a's first piece, tempo 1") << 7 << 1 << 300 << 15;
        QTest::newRow("fade of the leg squares, tempo 2") << 11 << 2 << 16 << 20;
        QTest::newRow("square on c grows, 212 x 10 ms") << 13 << 3 << 212 << 10;
        QTest::newRow("square on c at tempo 4: at once") << 13 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, warten), int(v.uhr.Wartezeiten.size()));
    }

    // The eased growth draws ever larger squares: the far side passes the middle of the square
    // on c halfway through its sub-steps, and the end covers it all.
    void wachsen()
    {
        BisSchritt(f, 12, 3);
        const QPoint mitteUnten((f->A.x() + f->B.x()) / 2, f->A.y() + f->SeiteC * 3 / 4);
        QList<TColor> gesehen;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 20 || i == 106 || i == 190)
                gesehen << pixel(mitteUnten);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(gesehen.size(), 3);
        QVERIFY(gesehen[0] != farbe(FarbeRot));
        QCOMPARE(Hex(gesehen[2]), Hex(farbe(FarbeRot)));
        QCOMPARE(Hex(pixel(mitteUnten)), Hex(farbe(FarbeRot)));
    }

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        auto *g = f.get();
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
        const int dreieck = farbe(FarbeDreieck), hellrot = farbe(FarbeHellrot), hellgruen = farbe(FarbeHellgruen);
        const int bg = farbe(FarbeHintergrund);
        const QPoint B2u = g->B2 + QPoint(0, g->HoeheH + g->SeiteC);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "triangle", Innen(g->C, g->A, g->B), dreieck);
        zeile(0, "no square yet", Innen(g->C2, g->A, g->C1), bg);
        zeile(1, "square on c", Innen(g->C2, g->A, g->C1), rot);
        zeile(1, "square on b", Innen(g->B1, g->A, g->B2), gruen);
        zeile(1, "square on a", Innen(g->A1, g->B, g->A2), blau);
        zeile(2, "grown square on b", Innen(g->B1, g->A, g->B2), hellrot);
        zeile(2, "grown square on a", Innen(g->A1, g->B, g->A2), hellgruen);
        zeile(4, "first piece at its place", Innen(g->E3, g->A, g->H), hellrot);
        zeile(4, "its old place in the trail colour", Innen(g->E1, g->A, g->C), gruen);
        zeile(4, "triangle over it", Innen(g->C, g->A, g->B), dreieck);
        zeile(5, "second piece in the square on c", Innen(g->C2, g->E3, g->H2), hellrot);
        zeile(5, "square on c's rest still red", Innen(g->C1, g->H2, g->B), rot);
        zeile(6, "third piece in the square on c", Innen(B2u, g->H2, g->H), hellrot);
        zeile(6, "square on b empty (trail)", Innen(g->B1, g->A, g->E2), gruen);
        zeile(7, "square on a's first piece below", Innen(g->C1, g->H2, g->J1), hellgruen);
        zeile(7, "its old place blue", Innen(g->F1, g->C, g->F2), blau);
        zeile(8, "pentagon's place blue", Innen(g->A2, g->F2, g->F4), blau);
        zeile(8, "pentagon in the square on c", Innen(g->J3, g->H2, g->J1), hellgruen);
        zeile(8, "right of the square on c", g->C1 + QPoint(g->AbschnittP, -g->SeiteC / 2), bg);
        zeile(9, "small triangle in the square on c", Schwerpunkt({g->H, g->F3 + QPoint(-2 * g->AbschnittP, g->R4), g->A1 + QPoint(-2 * g->AbschnittP, g->R4)}), hellgruen);
        zeile(10, "last piece below B", Innen(g->J2, g->H, g->B), hellgruen);
        zeile(10, "square on a emptied", Innen(g->A1, g->B, g->A2), blau);
        zeile(11, "square on b again", Innen(g->B1, g->A, g->B2), gruen);
        zeile(11, "square on a again", Innen(g->A1, g->B, g->A2), blau);
        zeile(11, "pieces in the square on c", Innen(g->C2, g->E3, g->H2), hellrot);
        zeile(13, "square on c grown over the pieces", Innen(g->C2, g->E3, g->H2), rot);
        zeile(13, "triangle again", Innen(g->C, g->A, g->B), dreieck);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        if (schritt == 0)
            BisSchritt(f, 0, 3);
        else
            bis(schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // Step 12 draws the altitude and asks about the leg theorem beside B, in the language of
    // the program; step 13 takes the question away again.
    void frage_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German") << true;
        QTest::newRow("English") << false;
    }
    void frage()
    {
        QFETCH(bool, deutsch);
        Deutsch = deutsch;
        const QPoint P = f->B + Kathetensatz::Versatz;
        auto schwarz = [this, P](int zeile) {
            return Anzahl(f, clSchwarz, QRect(P.x(), P.y() + zeile * Kathetensatz::Abstand, 200, 30));
        };
        BisSchritt(f, 11, 3);
        QCOMPARE(schwarz(0) + schwarz(1) + schwarz(2), 0);
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
        }
        QVERIFY(schwarz(0) > 20);
        QVERIFY(schwarz(1) > 20);
        // The English question takes three lines, the German two.
        QCOMPARE(schwarz(2) > 20, !deutsch);
        QCOMPARE(Hex(pixel((f->C + f->H) / 2)), Hex(clSchwarz));
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
        }
        QCOMPARE(schwarz(0) + schwarz(1) + schwarz(2), 0);
        QCOMPARE(Gemalt(f, QRect(P.x(), P.y(), 200, 110)), 0);
        Deutsch = true;
    }

    void formelImLetztenSchritt()
    {
        BisSchritt(f, 13, 3);
        QVERIFY(!f->PanelSatz->isVisible());
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->BitBtnWeiter->isVisible());
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  13 / 14"));
    }
};

PYTH_TEST_MAIN(TestZerlegung1a, 1920, 1080)
#include "test_zerlegung1a.moc"
