// Proof by dissection (3): layout on several monitors, the pieces fitting their places, the
// fade, the flashing pairs (their number, waits and colours, and an early end through the
// window's own abort flag), colours at points after telling steps, the formula panel and the
// window's own pause flag on a new visit.
#include "beweishilfe.h"

#include "proofs/area/UnitZerlegung3.h"

#include <algorithm>

class TestZerlegung3 : public QObject {
    Q_OBJECT
    TTestFenster<TFormZerlegung3> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return FarbeAus(t); }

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
        QTest::addColumn<int>("satzOben");
        QTest::newRow("1920x1080") << 1920 << 1080 << 33 << 152 << 63 << 366 << 872 << 524 << 631;
        QTest::newRow("1024x768") << 1024 << 768 << 22 << 102 << 42 << 244 << 333 << 354 << 425;
        QTest::newRow("1280x1024") << 1280 << 1024 << 31 << 143 << 60 << 343 << 416 << 493 << 593;
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormZerlegung3 g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QCOMPARE(g.SeiteC, 13 * g.Einheit);
        QTEST(g.HoeheH, "h");
        QTEST(g.AbschnittP, "p");
        QTEST(g.AbschnittQ, "q");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QTEST(g.PanelSatz->y(), "satzOben");
        QVERIFY(g.B1.x() >= 0 && g.A1.x() < g.Image1->width());
        QVERIFY(g.B2.y() >= 0 && g.C1.y() < g.Image1->height());
        // The formula panel stands left of the square on c.
        QVERIFY(g.PanelSatz->x() >= 0 && g.PanelSatz->x() + g.PanelSatz->width() <= g.X0);
        QVERIFY(!g.PanelSprache);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("10.09.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    void punkte1920()
    {
        QCOMPARE(f->R1, 250);
        QCOMPARE(f->R2, 179);
        QCOMPARE(f->R3, 89);
        QCOMPARE(f->R4, 213);
        QCOMPARE(f->B2.y(), 6);
        QCOMPARE(f->C1.y(), 953);
    }

    // Each piece moved without turning covers its place, up to the rounding of the separately
    // computed corners (one pixel per coordinate).
    void stueckePassen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("weg");
        const int c = f->SeiteC, h = f->HoeheH, p = f->AbschnittP, q = f->AbschnittQ;
        QTest::newRow("4") << 4 << QPoint(h, c + q);
        QTest::newRow("5") << 5 << QPoint(h, q);
        QTest::newRow("6") << 6 << QPoint(0, c);
        QTest::newRow("7") << 7 << QPoint(c, c);
        QTest::newRow("8") << 8 << QPoint(p - h, p + h);
        QTest::newRow("9") << 9 << QPoint(-(q + h), p + h);
    }
    void stueckePassen()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, weg);
        const std::vector<QPoint> s = f->Stueck(schritt), pl = f->Platz(schritt);
        QCOMPARE(s.size(), pl.size());
        // Every corner of the moved piece is a corner of the place and the other way round.
        auto nahe = [](QPoint a, QPoint b) { return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1; };
        bool passt = true;
        for (const QPoint &p : s)
            passt = passt && std::any_of(pl.begin(), pl.end(), [&](QPoint q) { return nahe(p + weg, q); });
        for (const QPoint &q : pl)
            passt = passt && std::any_of(s.begin(), s.end(), [&](QPoint p) { return nahe(p + weg, q); });
        QVERIFY(passt);
    }

    // The waits of a flashing pair: z = 12 - 3 tempo flashes, the lit phase growing and the
    // dark one shrinking; none at tempo 4 and none in the fade-free steps.
    void blinkWarten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QList<int>>("warten");
        QTest::newRow("tempo 1: 9 flashes")
            << 4 << 1 << QList<int>{66, 150, 78, 138, 90, 126, 102, 114, 114, 102, 126, 90, 138, 78, 150, 66, 162, 54};
        QTest::newRow("tempo 3: 3 flashes") << 7 << 3 << QList<int>{30, 42, 42, 30, 54, 18};
        QTest::newRow("tempo 2: 6 flashes") << 9 << 2 << QList<int>{48, 96, 60, 84, 72, 72, 84, 60, 96, 48, 108, 36};
        QTest::newRow("tempo 4: none") << 5 << 4 << QList<int>{};
        QTest::newRow("fade tempo 3: 8 x 30 ms") << 3 << 3 << QList<int>(8, 30);
        QTest::newRow("step 10 at once") << 10 << 1 << QList<int>{};
    }
    void blinkWarten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(QList<int>, warten);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(QList<int>(v.uhr.Wartezeiten.begin(), v.uhr.Wartezeiten.end()), warten);
    }

    // In the lit phase the piece shows its square's colour and its place red, in the dark
    // phase both light blue; at the end they keep the lit colours.
    void blinkFarben()
    {
        BisSchritt(f, 7, 3);
        const QPoint stueck = Schwerpunkt(f->Stueck(8)), platz = Schwerpunkt(f->Platz(8));
        QStringList gesehen;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int) {
            const TColor s = pixel(stueck), p = pixel(platz);
            if (s == farbe(FarbeBlau) && p == farbe(FarbeRot))
                gesehen << QStringLiteral("an");
            else if (s == farbe(FarbeHellblau) && p == farbe(FarbeHellblau))
                gesehen << QStringLiteral("aus");
            else
                gesehen << Hex(s) + QLatin1Char('/') + Hex(p);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(gesehen.join(QLatin1Char(' ')), QStringLiteral("an aus an aus an aus"));
        QCOMPARE(Hex(pixel(stueck)), Hex(farbe(FarbeBlau)));
        QCOMPARE(Hex(pixel(platz)), Hex(farbe(FarbeRot)));
    }

    // The window's own abort flag, set during a flash, ends the pair after that flash; the
    // piece and its place are still drawn in their final colours, and the shared flag plays
    // no part.
    void abbruchImBlinken()
    {
        BisSchritt(f, 3, 1);
        const QPoint stueck = Schwerpunkt(f->Stueck(4)), platz = Schwerpunkt(f->Platz(4));
        Abbrechen = false;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                Abbrechen = true; // the shared flag does not end it
            if (i == 4)
                f->EigenesAbbrechen = true;
        };
        f->BitBtnWeiterClick();
        Abbrechen = false;
        // Flash 3 of 9 was lit (wait 4) and dark (wait 5); then the loop ends.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
        QCOMPARE(f->Schritt, 4);
        QCOMPARE(Hex(pixel(stueck)), Hex(farbe(FarbeGruen)));
        QCOMPARE(Hex(pixel(platz)), Hex(farbe(FarbeRot)));
        QVERIFY(f->BitBtnWeiter->isEnabled());
        // The next step starts with the flag cleared and flashes all of its 9 flashes.
        v.uhr.BeiWarten = {};
        v.uhr.Leeren();
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 18);
    }

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        auto *g = f.get();
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
        const int hellblau = farbe(FarbeHellblau), dreieck = farbe(FarbeDreieck);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "triangle", Innen(g->C, g->A, g->B), dreieck);
        zeile(1, "square on c", Innen(g->C2, g->A, g->C1), rot);
        zeile(2, "square on b", Innen(g->B1, g->A, g->B2), gruen);
        zeile(2, "cut B1-E olive", (g->B1 + g->E) / 2, 0x008080);
        zeile(3, "square on c light blue", Schwerpunkt(g->Platz(5)), hellblau);
        zeile(3, "square on b light blue", Schwerpunkt(g->Stueck(6)), hellblau);
        zeile(3, "square on a light blue", Schwerpunkt(g->Stueck(9)), hellblau);
        zeile(3, "triangle stays", Innen(g->C, g->A, g->B), dreieck);
        zeile(4, "first piece green", Schwerpunkt(g->Stueck(4)), gruen);
        zeile(4, "its place red", Schwerpunkt(g->Platz(4)), rot);
        zeile(4, "the next place still light blue", Schwerpunkt(g->Platz(5)), hellblau);
        zeile(7, "piece of step 7", Schwerpunkt(g->Stueck(7)), gruen);
        zeile(8, "piece of the square on a blue", Schwerpunkt(g->Stueck(8)), blau);
        zeile(8, "last piece still light blue", Schwerpunkt(g->Stueck(9)), hellblau);
        zeile(9, "square on c all red (place of step 9)", Schwerpunkt(g->Platz(9)), rot);
        zeile(9, "place of step 6", Schwerpunkt(g->Platz(6)), rot);
        zeile(9, "last piece blue", Schwerpunkt(g->Stueck(9)), blau);
        zeile(10, "square on c", Innen(g->C2, g->A, g->C1), rot);
        zeile(10, "square on b", Schwerpunkt(g->Stueck(6)), gruen);
        zeile(10, "square on a", Schwerpunkt(g->Stueck(9)), blau);
        zeile(10, "no cut left", (g->B1 + g->E) / 2, gruen);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        BisSchritt(f, schritt - 1, 3);
        if (schritt > 0)
            f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // Going back from step 9 replays steps 0 to 8 without a single wait.
    void zurueckOhneBlinken()
    {
        BisSchritt(f, 9, 1);
        TVirtuelleUhrAktiv v;
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 8);
        QVERIFY(v.uhr.Wartezeiten.empty());
        QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz(8)))), Hex(farbe(FarbeRot)));
        QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz(9)))), Hex(farbe(FarbeHellblau)));
    }

    void formelImLetztenSchritt()
    {
        BisSchritt(f, 9, 3);
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
        QVERIFY(!f->PanelSatz->isVisible());
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtnzurueckzurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    // A pause left behind when the window was closed does not carry over to the next visit.
    void pauseBeimOeffnen()
    {
        BisSchritt(f, 5, 3);
        f->EigenesPausiert = true;
        f->BitBtnBeendenClick();
        Ereignisse();
        QVERIFY(f->EigenesAbbrechen);
        f->show();
        Ereignisse();
        QVERIFY(!f->EigenesPausiert);
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->BitBtnStop->text(), QStringLiteral("&unterbrechen"));
    }
};

PYTH_TEST_MAIN(TestZerlegung3, 1920, 1080)
#include "test_zerlegung3.moc"
