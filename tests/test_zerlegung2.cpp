// Proof by dissection (2) on a 1920 x 1080 monitor: the layout on several monitors, sub-steps
// and waits of the moves, fades and meetings, where the meeting copies coincide and that they
// vanish again, colours at points of the pieces after telling steps, and the formula panel.
#include "beweishilfe.h"

#include "player/Flaechen.h"
#include "proofs/area/UnitZerlegung2.h"

#include <algorithm>

namespace {

int pixelZahl(const QImage &bild, TColor farbe)
{
    const QRgb gesucht = QFarbe(farbe).rgb();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) == gesucht;
    return n;
}

std::vector<QPoint> verschoben(const std::vector<QPoint> &P, QPoint v)
{
    std::vector<QPoint> r;
    for (const QPoint &p : P)
        r.push_back(p + v);
    return r;
}

} // namespace

class TestZerlegung2 : public QObject {
    Q_OBJECT
    TTestFenster<TFormZerlegung2> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }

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
        QTest::addColumn<QList<int>>("versatz"); // d13, d5, d8, d3, d16
        QTest::addColumn<QPoint>("x0y0");
        QTest::addColumn<int>("linksC");  // left edge of the moved square on c
        QTest::addColumn<int>("obenB");   // top of the moved square on b
        // The label below the square on c takes its height from the unit: 27, not 28.
        QTest::newRow("1920x1080") << 1920 << 1080 << 27 << 125 << 52 << 299 << QList<int>{351, 146, 226, 94, 439}
                                   << QPoint(716, 597) << 277 << 27;
        QTest::newRow("1024x768") << 1024 << 768 << 18 << 83 << 35 << 199 << QList<int>{234, 98, 151, 63, 292}
                                  << QPoint(311, 405) << 19 << 25;
        QTest::newRow("1280x1024") << 1280 << 1024 << 24 << 111 << 46 << 266 << QList<int>{312, 130, 201, 84, 390}
                                   << QPoint(410, 557) << 20 << 50;
        // Here the width decides: a unit of 13 would put the leg squares 3 pixels past the canvas.
        QTest::newRow("800x600") << 800 << 600 << 12 << 55 << 23 << 133 << QList<int>{156, 65, 101, 42, 195}
                                 << QPoint(229, 296) << 34 << 43;
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(QList<int>, versatz);
        MetrikenFuerMonitor(mw, mh);
        TFormZerlegung2 g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QCOMPARE(g.SeiteA, 5 * g.Einheit);
        QCOMPARE(g.SeiteB, 12 * g.Einheit);
        QCOMPARE(g.SeiteC, 13 * g.Einheit);
        QTEST(g.HoeheH, "h");
        QTEST(g.AbschnittP, "p");
        QTEST(g.AbschnittQ, "q");
        QCOMPARE((QList<int>{g.D13, g.D5, g.D8, g.D3, g.D16}), versatz);
        QTEST(QPoint(g.X0, g.Y0), "x0y0");
        QTEST(g.Ac.x(), "linksC");
        QTEST(g.B2b.y(), "obenB");
        // The offsets join the square on a to the square on b at Cb, and the pieces match.
        QCOMPARE(g.A2 + QPoint(g.D8, -g.D3), g.Cb);
        QCOMPARE(g.V2 - g.B1b, QPoint(g.SeiteC, 0));
        QCOMPARE(g.C1c - g.C2c, QPoint(g.SeiteC, 0));
        // Everything on the canvas.
        const int W = g.Image1->width(), H = g.Image1->height();
        QVERIFY(g.Ac.x() >= 0 && g.B1.x() >= 0);
        QVERIFY2(g.A1a.x() < W, qPrintable(QStringLiteral("%1 of %2").arg(g.A1a.x()).arg(W)));
        QVERIFY(g.B2b.y() >= 0 && g.C2c.y() < H);
        // The formula panel at the upper left, sized from 40 points.
        QCOMPARE(g.PanelSatz->pos(), QPoint(16, 48));
        QVERIFY(g.PanelSatz->width() - 16 <= 2 * ((SpalteLinks - 16) / 5));
        QVERIFY(!g.PanelSprache);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("10.09.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    // The side labels of step 1 lie whole on the canvas, 2 pixels clear of its edges, the "c"
    // below the square on c included, and touch no line, on every screen class.
    void beschriftungImBild_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}, "mw", "mh"); }
    void beschriftungImBild()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        {
            TGezeigtesFenster<TFormZerlegung2> g;
            BisSchritt(g.f, 1);
            const QString beruehrt = BeschriftungAnLinien(g.f);
            QVERIFY2(beruehrt.isEmpty(), qPrintable(beruehrt));
            const QRect flaeche(0, 0, g.f.Image1->width(), g.f.Image1->height());
            const QRect schrift = UmrissDerFarbe(Bild(g.f), g.f.Leinwand().Feinheit(), FarbeBeschriftung);
            // The "c" below C2-C1 is the lowest label; its ink reaches below the square.
            QVERIFY(schrift.bottom() > g.f.C1.y() + 8);
            QVERIFY2(flaeche.adjusted(2, 2, -2, -2).contains(schrift),
                     qPrintable(QStringLiteral("labels %1,%2 .. %3,%4 on %5 x %6")
                                    .arg(schrift.left()).arg(schrift.top()).arg(schrift.right())
                                    .arg(schrift.bottom()).arg(flaeche.width()).arg(flaeche.height())));
        }
        MetrikenFuerMonitor(1920, 1080);
    }

    // Sub-steps and their waits, and the pause after a meeting (-1: none).
    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::addColumn<int>("pause");
        QTest::newRow("separation, tempo 3") << 2 << 3 << 63 << 30 << -1;
        QTest::newRow("separation, tempo 1") << 2 << 1 << 190 << 90 << -1;
        QTest::newRow("fade of step 4, tempo 2") << 4 << 2 << 16 << 60 << -1;
        QTest::newRow("pentagons meet, tempo 3") << 6 << 3 << 67 << 10 << 150;
        QTest::newRow("pentagons meet, tempo 1") << 6 << 1 << 200 << 30 << 450;
        QTest::newRow("triangles meet below the middle, tempo 3") << 7 << 3 << 86 << 30 << 150;
        QTest::newRow("last triangles meet, tempo 2") << 8 << 2 << 139 << 60 << 150;
        QTest::newRow("last triangles meet, tempo 3: no pause") << 8 << 3 << 92 << 30 << 0;
        QTest::newRow("reunion, tempo 3") << 10 << 3 << 63 << 30 << -1;
        QTest::newRow("step 9 has no animation") << 9 << 1 << 0 << 0 << -1;
        QTest::newRow("tempo 4 draws at once") << 7 << 4 << 0 << 0 << -1;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, anzahl);
        QFETCH(int, warten);
        QFETCH(int, pause);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        std::vector<int> w = v.uhr.Wartezeiten;
        if (pause >= 0) {
            QVERIFY(!w.empty());
            QCOMPARE(w.back(), pause);
            w.pop_back();
        }
        QCOMPARE(int(w.size()), anzahl);
        QCOMPARE(AnzahlWerte(w, warten), anzahl);
    }

    void fadeNachPause()
    {
        // Step 3 shows the moved squares, waits 200 ms, then fades in 8 levels of 30 ms.
        BisSchritt(f, 2, 3);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(v.uhr.Wartezeiten, (std::vector<int>{200, 30, 30, 30, 30, 30, 30, 30, 30}));
    }

    // The copies of a meeting lie on top of each other during the closing pause (at the
    // meeting point, h below the midpoint in step 7); afterwards nothing of them is left and
    // the places around stay coloured.
    void treffen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("farbe");
        QTest::newRow("pentagons") << 6 << int(FarbeAus(FarbeHellgruen));
        QTest::newRow("triangles at C2c and B1b") << 7 << int(FarbeAus(FarbeHellblau));
        QTest::newRow("triangles on Ac C2c and V2 Ba") << 8 << int(FarbeAus(FarbeHellrot));
    }
    void treffen()
    {
        QFETCH(int, schritt);
        QFETCH(int, farbe);
        const TFormZerlegung2::TBegegnung b = f->Begegnung(schritt);
        const QPoint z = b.Zusatz;
        QCOMPARE(z, schritt == 7 ? QPoint(0, f->HoeheH) : QPoint());
        // Both copies end on the same corners (within the half pixel of an odd shift), whatever
        // their order.
        const std::vector<QPoint> teil = verschoben(b.Teil, b.Weg + z);
        std::vector<QPoint> eins = teil, partner = verschoben(b.Partner, -b.Weg + z);
        auto ordnen = [](std::vector<QPoint> &v) {
            std::sort(v.begin(), v.end(), [](QPoint a, QPoint c) { return a.x() + 2 * a.y() < c.x() + 2 * c.y(); });
        };
        ordnen(eins);
        ordnen(partner);
        for (size_t i = 0; i < eins.size(); ++i)
            QVERIFY2((eins[i] - partner[i]).manhattanLength() <= 2, qPrintable(QStringLiteral("corner %1").arg(i)));
        const QPoint mitte = Schwerpunkt(teil);
        BisSchritt(f, schritt - 1, 2);
        TVirtuelleUhrAktiv v;
        int inDerPause = -1;
        TColor amTreffpunkt = 0;
        const int n = BegegnungsSchritte(b.Weg, 2); // the pause is the wait after the last sub-step
        v.uhr.BeiWarten = [&](int i) {
            if (i == n) {
                inDerPause = pixelZahl(Bild(f), TColor(farbe));
                amTreffpunkt = pixel(mitte);
            }
        };
        f->BitBtnWeiterClick();
        QVERIFY2(inDerPause > 1000, qPrintable(QString::number(inDerPause)));
        QCOMPARE(Hex(amTreffpunkt), Hex(TColor(farbe)));
        QCOMPARE(pixelZahl(Bild(f), TColor(farbe)), 0);
        QCOMPARE(Hex(pixel(Innen(f->Bc, f->Ac, f->C1c))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(Innen(f->Ab, f->V2, f->B1b))), Hex(FarbeAus(FarbeGruen)));
    }

    // Colours at interior points of the pieces after telling steps.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        auto *g = f.get();
        const int rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
        const int hellrot = FarbeAus(FarbeHellrot), hellblau = FarbeAus(FarbeHellblau), hellgruen = FarbeAus(FarbeHellgruen);
        const int dreieck = FarbeAus(FarbeDreieck), bg = FarbeAus(FarbeHintergrund);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        const QPoint fuenfeckC = Innen(g->Bc, g->Ac, g->C1c), fuenfeckB = Innen(g->Ab, g->V2, g->B1b);
        const QPoint dreieckCa = Innen(g->V1, g->Ca, g->Ba);
        zeile(0, "triangle", Innen(g->C, g->A, g->B), dreieck);
        zeile(0, "no square on c yet", Innen(g->C2, g->A, g->C1), bg);
        zeile(1, "square on c", Innen(g->C2, g->A, g->C1), rot);
        zeile(1, "square on b", Innen(g->B1, g->A, g->B2), gruen);
        zeile(1, "square on a", Innen(g->A1, g->B, g->A2), blau);
        zeile(2, "first place of c is empty", Innen(g->C2, g->A, g->C1), bg);
        zeile(2, "square on c moved", fuenfeckC, rot);
        zeile(2, "square on b moved", fuenfeckB, gruen);
        zeile(2, "square on a moved", Innen(g->A1a, g->Ba, g->Cb), blau);
        zeile(2, "triangle stays", Innen(g->C, g->A, g->B), dreieck);
        zeile(3, "triangle of a + b", Innen(g->A1a, g->Ba, g->V2), hellrot);
        zeile(3, "its top in the square on b", Innen(g->V2, g->V1, g->Cb), hellrot);
        zeile(3, "its partner", Innen(g->Kc, g->Ac, g->C2c), hellrot);
        zeile(3, "rest of c", fuenfeckC, rot);
        zeile(4, "corner of b", Innen(g->B2b, g->B1b, g->V2), hellblau);
        zeile(4, "its partner", Innen(g->Lc, g->C2c, g->C1c), hellblau);
        zeile(5, "pentagon of c", fuenfeckC, hellgruen);
        zeile(5, "pentagon of a + b", fuenfeckB, hellgruen);
        zeile(5, "pentagon of a + b in a", dreieckCa, hellgruen);
        zeile(6, "pentagon of c back", fuenfeckC, rot);
        zeile(6, "pentagon of a + b back", fuenfeckB, gruen);
        zeile(6, "its part in a", dreieckCa, blau);
        zeile(6, "corner of b still", Innen(g->B2b, g->B1b, g->V2), hellblau);
        zeile(7, "corner of b back", Innen(g->B2b, g->B1b, g->V2), gruen);
        zeile(7, "its partner back", Innen(g->Lc, g->C2c, g->C1c), rot);
        zeile(7, "last pair still", Innen(g->Kc, g->Ac, g->C2c), hellrot);
        zeile(8, "last partner back", Innen(g->Kc, g->Ac, g->C2c), rot);
        zeile(8, "triangle of a + b back", Innen(g->A1a, g->Ba, g->Cb), blau);
        zeile(8, "its top back", Innen(g->V2, g->V1, g->Cb), gruen);
        zeile(9, "square on c whole", Innen(g->Kc, g->Ac, g->C2c), rot);
        zeile(10, "square on c back", Innen(g->C2, g->A, g->C1), rot);
        zeile(10, "square on b back", Innen(g->B1, g->A, g->B2), gruen);
        zeile(10, "moved places empty", fuenfeckC, bg);
        zeile(10, "moved b empty", fuenfeckB, bg);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        BisSchritt(f, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    void panelSatz()
    {
        for (int s = 0; s <= 10; ++s) {
            BisSchritt(f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s == 10);
        }
    }
};

PYTH_TEST_MAIN(TestZerlegung2, 1920, 1080)
#include "test_zerlegung2.moc"
