// Rearranging parts (1): the scale and the grid on several monitors, where the moving triangles
// and covers end, sub-steps and waits, colours inside the pieces, the fade to the square on c,
// labels on the right-hand side of their way, the formula panel and the window's own pause flag.
#include "beweishilfe.h"

#include "platform/Canvas.h"
#include "player/Rechts.h"
#include "proofs/area/UnitUmordnen1.h"

#include <memory>

class TestUmordnen1 : public QObject {
    Q_OBJECT
    TTestFenster<TFormUmordnen1> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return int(FarbeAus(t)); }
    // After step n, reached without animation and played at the tempo.
    void nachSchritt(int n, int tempo = 4)
    {
        if (n == 0) {
            BisSchritt(f, 0, tempo);
            return;
        }
        BisSchritt(f, n - 1, tempo);
        f->BitBtnWeiterClick();
    }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }

    // The scale is even on every monitor, also where the height decides and its bound is odd
    // (1680 x 1050: 25, 1440 x 900: 21).
    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::newRow("default 1043x780") << 1043 << 780 << 14 << 401 << 342;
        QTest::newRow("1024x768") << 1024 << 768 << 14 << 391 << 336;
        QTest::newRow("1280x1024") << 1280 << 1024 << 20 << 519 << 464;
        // Lowered by 14 pixels: the label "b" above the raised triangle needs them.
        QTest::newRow("1920x1080") << 1920 << 1080 << 26 << 839 << 506;
        QTest::newRow("1680x1050: odd height bound") << 1680 << 1050 << 24 << 719 << 477;
        QTest::newRow("1440x900: odd height bound") << 1440 << 900 << 20 << 599 << 404;
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormUmordnen1 g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QCOMPARE(g.SeiteC, 13 * g.Einheit);
        // Both frames, the waiting triangles and the covers' way lie on the drawing surface.
        const int a = g.SeiteA, b = g.SeiteB;
        QVERIFY(g.Q[0][0].x() >= 0 && g.P[3][3].x() < g.Image1->width());
        const int z = g.Abstand;
        QVERIFY(z >= a / 4);
        QVERIFY(g.Y0 - a - b - z >= 0 && g.Y0 + 2 * a + z < g.Image1->height());
        // The split moves the figure's right angle exactly onto both grids.
        const int d = (a + b) / 2 + a;
        QCOMPARE(g.F0 - QPoint(d, 0), g.Q[1][1]);
        QCOMPARE(g.F0 + QPoint(d, 0), g.P[1][1]);
        QVERIFY(!g.PanelSprache);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("09.09.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    // Every label of every step lies whole on the canvas, 2 pixels clear of its edges (the "b"
    // above the raised triangle G too), and touches no line, on every screen class.
    void beschriftungImBild_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}, "mw", "mh"); }
    void beschriftungImBild()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        {
            TGezeigtesFenster<TFormUmordnen1> g;
            const QRect flaeche = QRect(0, 0, g.f.Image1->width(), g.f.Image1->height()).adjusted(2, 2, -2, -2);
            for (int schritt = 0; schritt <= g.f.SchrittZahl; ++schritt) {
                BisSchritt(g.f, schritt);
                {
                    const QString beruehrt = BeschriftungAnLinien(g.f);
                    QVERIFY2(beruehrt.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(beruehrt)));
                }
                const QRect schrift = UmrissDerFarbe(Bild(g.f), g.f.Leinwand().Feinheit(), FarbeBeschriftung);
                if (schritt == 14) // no labels left
                    break;
                if (schritt == 3) // the "b" of G above its top
                    QVERIFY(schrift.top() < g.f.G0.y());
                QVERIFY2(flaeche.contains(schrift),
                         qPrintable(QStringLiteral("step %1: labels %2,%3 .. %4,%5")
                                        .arg(schritt).arg(schrift.left()).arg(schrift.top())
                                        .arg(schrift.right()).arg(schrift.bottom())));
            }
        }
        MetrikenFuerMonitor(1920, 1080);
    }

    // The numbers of the default metrics, and where the triangles and covers go.
    void wege()
    {
        MetrikenFuerMonitor(1043, 780);
        TFormUmordnen1 g;
        g.Einrichten();
        g.show();
        Ereignisse();
        QCOMPARE(g.Image1->width(), 802);
        QCOMPARE(g.Image1->height(), 684);
        QCOMPARE(QList<int>({g.SeiteA, g.SeiteB, g.SeiteC}), QList<int>({70, 168, 182}));
        QCOMPARE(g.P[0][0], QPoint(471, 412));
        QCOMPARE(g.P[3][3], QPoint(709, 174));
        QCOMPARE(g.Q[0][0], QPoint(93, 412));
        QCOMPARE(g.Q[3][3], QPoint(331, 174));
        QCOMPARE(g.P[2][2], QPoint(639, 244));
        QCOMPARE(g.F0, QPoint(352, 342));
        BisSchritt(g, 2);
        QCOMPARE(g.F0, QPoint(163, 342));
        QCOMPARE(g.G0, QPoint(541, 342));
        g.BitBtnWeiterClick();
        // a/4 is 17 pixels here, too little for a label between a triangle and its cover: 28.
        QCOMPARE(g.Abstand, 28);
        QCOMPARE(g.G0, QPoint(471, 76));
        QCOMPARE(g.F0, QPoint(163, 440));
        g.BitBtnWeiterClick();
        QCOMPARE(g.VorhangRechts[0], QPoint(471, 174));
        QCOMPARE(g.VorhangRechts[1], QPoint(709, 412));
        QCOMPARE(g.VorhangLinks[0], QPoint(93, 174));
        for (int s = 5; s <= 12; ++s)
            g.BitBtnWeiterClick();
        QCOMPARE(g.VorhangRechts[0].y(), -239);
        QCOMPARE(g.VorhangLinks[1].y(), -1);
        // The covers leave background behind, also in the picture's first row.
        QCOMPARE(Anzahl(&g, FarbeAus(FarbeHintergrund), QRect(g.P[0][0].x() - 4, 0, g.SeiteA + g.SeiteB + 8, 2)),
                 2 * (g.SeiteA + g.SeiteB + 8));
        g.BitBtnWeiterClick();
        QCOMPARE(g.G0, QPoint(471, 174));
        QCOMPARE(g.F0, QPoint(163, 342));
        g.BitBtnWeiterClick();
        // Both triangles meet with their right angle at (317, 258).
        const QPoint r = g.Zusammenweg(1.0);
        QCOMPARE(g.Q[1][1] + QPoint(r.x(), -r.y()), QPoint(317, 258));
        QCOMPARE(g.P[0][3] - QPoint(r.x(), -r.y()), QPoint(317, 258));
        QCOMPARE(Hex(PixelBei(g, QPoint(317 + 40, 258 + 20))), Hex(FarbeAus(FarbeDreieck)));
        // Going back starts from the unmoved figure.
        g.BitBtn1ZurueckClick();
        g.BitBtnzurueckzurueckClick();
        QCOMPARE(g.F0, QPoint(352, 342));
        QCOMPARE(g.VorhangRechts[0], QPoint(471, -238));
        g.hide();
        MetrikenFuerMonitor(1920, 1080);
    }

    // Sub-steps and waits at 1920 x 1080 (a = 130, b = 312).
    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("warten");
        QTest::newRow("step 1 draws at once") << 1 << 1 << 0 << QList<int>{};
        QTest::newRow("split tempo 3: 351 px") << 2 << 3 << 58 << QList<int>{20};
        QTest::newRow("triangles leave tempo 1") << 3 << 1 << 246 << QList<int>{150};
        QTest::newRow("covers down tempo 2: 636 px") << 4 << 2 << 159 << QList<int>{60};
        QTest::newRow("square on b moves tempo 3") << 5 << 3 << 22 << QList<int>{50};
        QTest::newRow("merge fade tempo 3") << 6 << 3 << 8 << QList<int>{30};
        QTest::newRow("cut fade tempo 1") << 7 << 1 << 32 << QList<int>{90};
        QTest::newRow("triangle moves and fades tempo 3") << 8 << 3 << 56 + 8 << QList<int>{50, 30};
        QTest::newRow("red fade tempo 2") << 11 << 2 << 16 << QList<int>{60};
        QTest::newRow("covers up linearly tempo 2: 637 px") << 12 << 2 << 80 << QList<int>{60};
        QTest::newRow("triangles return tempo 3") << 13 << 3 << 27 << QList<int>{50};
        QTest::newRow("assembly tempo 3") << 14 << 3 << 54 << QList<int>{30};
        QTest::newRow("assembly tempo 4") << 14 << 4 << 0 << QList<int>{};
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(QList<int>, warten);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        int bekannt = 0;
        for (int w : warten)
            bekannt += AnzahlWerte(v.uhr.Wartezeiten, w);
        QCOMPARE(bekannt, int(v.uhr.Wartezeiten.size()));
    }

    // Colours at interior points of the pieces after telling steps (animated at tempo 3).
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        const auto &P = f->P;
        const auto &Q = f->Q;
        const int a = f->SeiteA, b = f->SeiteB, X0 = f->X0, Y0 = f->Y0;
        const int dreieck = farbe(FarbeDreieck), blau = farbe(FarbeBlau), gruen = farbe(FarbeGruen),
                  rot = farbe(FarbeRot), hellblau = farbe(FarbeHellblau), hellrot = farbe(FarbeHellrot),
                  hellgruen = farbe(FarbeHellgruen), bg = farbe(FarbeHintergrund);
        const int o = X0 + (a - b) / 2;
        const QPoint mitteInF(o + b / 4, Y0 + a / 4);
        const int z = f->Abstand;
        const QPoint wartetG = Innen(QPoint(X0 + a, Y0 - a - b - z), QPoint(X0 + a + b, Y0 - a - b - z),
                                     QPoint(X0 + a, Y0 - b - z));
        const QPoint wartetF = Innen(Q[1][1] + QPoint(0, a + z), Q[3][1] + QPoint(0, a + z),
                                     Q[1][0] + QPoint(0, a + z));
        // Near the corner P10 of the square on c, clear of its label.
        const QPoint inC = (P[1][0] * 3 + P[2][3]) / 4;
        const QPoint schnittDreieck = Innen(P[1][1], P[3][1], P[1][0]);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "triangle", mitteInF, dreieck);
        zeile(1, "square on a", QPoint(o - a / 4, Y0 + a / 4), blau);
        zeile(1, "square on b", QPoint(o + b / 4, Y0 - b / 4), gruen);
        zeile(2, "middle empty", mitteInF, bg);
        zeile(2, "left triangle in its frame", Innen(Q[1][1], Q[3][1], Q[1][0]), dreieck);
        zeile(2, "right triangle in its frame", Innen(P[1][1], P[3][1], P[1][0]), dreieck);
        zeile(2, "right square on b", Innen(P[3][3], P[1][3], P[3][1]), gruen);
        zeile(3, "right frame's corner empty", Innen(P[1][1], P[3][1], P[1][0]), bg);
        zeile(3, "triangle G waits above", wartetG, dreieck);
        zeile(3, "triangle F waits below", wartetF, dreieck);
        zeile(4, "right cover", Innen(P[0][3], P[1][3], P[0][1]), hellgruen);
        zeile(4, "left cover", Innen(Q[3][1], Q[1][1], Q[3][0]), hellgruen);
        zeile(4, "square on a over the cover", Innen(Q[0][0], Q[1][0], Q[0][1]), blau);
        zeile(4, "triangle G over its cover's way", wartetG, dreieck);
        zeile(5, "square on b moved left", Innen(P[0][3], P[2][3], P[0][1]), gruen);
        zeile(5, "its old place covered", Innen(P[3][3], P[1][3], P[3][1]), hellgruen);
        zeile(6, "merged, b part", Innen(P[0][3], P[2][3], P[0][1]), hellblau);
        zeile(6, "merged, a part", Innen(P[0][0], P[1][0], P[0][1]), hellblau);
        zeile(7, "cut triangle", Innen(P[0][0], P[1][0], P[0][2]), hellrot);
        zeile(8, "its place is cover", Innen(P[0][0], P[1][0], P[0][2]), hellgruen);
        zeile(8, "moved and faded back", Innen(P[2][1], P[3][1], P[2][3]), hellblau);
        zeile(9, "second cut triangle", Innen(P[0][3], P[2][3], P[0][2]), hellrot);
        zeile(10, "its place is cover", Innen(P[0][3], P[2][3], P[0][2]), hellgruen);
        zeile(10, "moved and faded back", schnittDreieck, hellblau);
        zeile(11, "square on c", inC, rot);
        zeile(11, "where the last triangle went", schnittDreieck, rot);
        zeile(11, "corner outside c", Innen(P[0][3], P[2][3], P[0][2]), hellgruen);
        zeile(12, "covers gone", Innen(P[0][3], P[2][3], P[0][2]), bg);
        zeile(12, "square on c stays", inC, rot);
        zeile(12, "left square on b", Innen(Q[3][3], Q[1][3], Q[3][1]), gruen);
        zeile(13, "G back in the right frame", Innen(P[0][3], P[2][3], P[0][2]), dreieck);
        zeile(13, "F back in the left frame", Innen(Q[1][1], Q[3][1], Q[1][0]), dreieck);
        zeile(13, "F's waiting place empty", wartetF, bg);
        const QPoint r = f->Zusammenweg(1.0);
        const QPoint links(r.x(), -r.y()), rechts(-r.x(), r.y());
        zeile(14, "the common triangle", Innen(Q[1][1], Q[3][1], Q[1][0]) + links, dreieck);
        zeile(14, "square on c on the hypotenuse", inC + rechts, rot);
        zeile(14, "square on b on its leg", Innen(Q[3][3], Q[1][3], Q[3][1]) + links, gruen);
        zeile(14, "square on a on its leg", Innen(Q[0][0], Q[1][0], Q[0][1]) + links, blau);
        zeile(14, "right frame's place empty", Innen(P[3][1], P[3][0], P[1][0]), bg);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        nachSchritt(schritt, 3);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // The pieces that turn red fade together from light blue: at every level the triangle moved
    // in last has the colour of the rest of the square on c.
    void rotGleichmaessig()
    {
        BisSchritt(f, 10, 1);
        const QPoint dreieck = Innen(f->P[1][1], f->P[3][1], f->P[1][0]);
        const QPoint rest = (f->P[1][0] * 3 + f->P[2][3]) / 4;
        QStringList abweichend;
        int stufen = 0;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            ++stufen;
            if (pixel(dreieck) != pixel(rest))
                abweichend << QStringLiteral("%1: %2 / %3").arg(i).arg(Hex(pixel(dreieck)), Hex(pixel(rest)));
        };
        f->BitBtnWeiterClick();
        QCOMPARE(stufen, 32);
        QVERIFY2(abweichend.isEmpty(), qPrintable(abweichend.join(QStringLiteral(", "))));
    }

    // Labels sit on the right-hand side of their way, 4 pixels from a vertical side and 2 from a
    // horizontal one; the narrow gaps are 2 either way.
    void seitenLage_data()
    {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("nach");
        QTest::addColumn<bool>("weit");
        QTest::addColumn<bool>("rechts");
        QTest::addColumn<QPoint>("oben");
        // A label 10 x 20 (hw 5, hh 10) at the midpoint (100, 100).
        QTest::newRow("running left: above") << QPoint(120, 100) << QPoint(80, 100) << true << true << QPoint(93, 78);
        QTest::newRow("running right: below") << QPoint(80, 100) << QPoint(120, 100) << true << true << QPoint(93, 102);
        QTest::newRow("running down: left") << QPoint(100, 80) << QPoint(100, 120) << true << true << QPoint(84, 90);
        QTest::newRow("running up: right") << QPoint(100, 120) << QPoint(100, 80) << true << true << QPoint(102, 90);
        QTest::newRow("down and right: lower left") << QPoint(80, 80) << QPoint(120, 120) << false << true << QPoint(88, 102);
        QTest::newRow("left-hand side of the way up") << QPoint(100, 120) << QPoint(100, 80) << false << false << QPoint(88, 90);
        QTest::newRow("midpoint toward zero") << QPoint(-5, 0) << QPoint(0, 0) << false << true << QPoint(-7, 2);
    }
    void seitenLage()
    {
        QFETCH(QPoint, von);
        QFETCH(QPoint, nach);
        QFETCH(bool, weit);
        QFETCH(bool, rechts);
        QTEST(SeitenLage(von, nach, QSize(10, 20), weit ? LueckenWeit : LueckenEng, rechts), "oben");
    }

    // The labels of the waiting triangles are erased exactly when they return, and the frame's
    // outer labels when the frames slide together.
    void beschriftungGeloescht()
    {
        TCanvas &k = f->Leinwand();
        k.Font.Name = QStringLiteral("Comic Sans MS");
        k.Font.Groesse = SchriftNormal;
        k.Font.Fett = true;
        const QSize s = k.TextExtent(QStringLiteral("b"));
        const QPoint w = QPoint(0, f->SeiteA + f->SeiteA / 4);
        const QRect bBeiF(SeitenLage(f->Q[3][1] + w, f->Q[1][1] + w, s, LueckenWeit), s);
        const QRect bAussen(SeitenLage(f->Q[3][3], f->Q[1][3], s, LueckenWeit), s);
        const TColor beschriftung = FarbeBeschriftung;
        BisSchritt(f, 12, 3);
        QVERIFY(Anzahl(f, beschriftung, bBeiF) > 5);
        QVERIFY(Anzahl(f, beschriftung, bAussen) > 5);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(Gemalt(f, bBeiF), 0);
        f->BitBtnWeiterClick();
        QCOMPARE(Gemalt(f, bAussen), 0);
    }

    // The formula panel comes with the last step; where its place covers the square on c
    // (1280 x 1024) it goes elsewhere, and it never covers the figure.
    void formel_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("1024x768: at its place") << 1024 << 768 << true;
        QTest::newRow("1280x1024: moved off the square on c") << 1280 << 1024 << false;
        QTest::newRow("1920x1080") << 1920 << 1080 << true;
        QTest::newRow("1680x1050") << 1680 << 1050 << true;
    }
    void formel()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(bool, bleibt);
        MetrikenFuerMonitor(mw, mh);
        TFormUmordnen1 g;
        g.Einrichten();
        g.show();
        Ereignisse();
        BisSchritt(g, 13);
        QVERIFY(!g.PanelSatz->isVisible());
        g.BitBtnWeiterClick();
        Ereignisse();
        QVERIFY(g.PanelSatz->isVisible());
        QCOMPARE(g.PanelSatz->Caption(), QStringLiteral("a² + b² = c²"));
        QCOMPARE(g.PanelSatz->size(), QSize(TFormUmordnen1::SatzBreite, TFormUmordnen1::SatzHoehe));
        QCOMPARE(g.PanelSatz->pos() == QPoint(TFormUmordnen1::SatzLinks, TFormUmordnen1::SatzOben), bleibt);
        QVERIFY(!g.Tafeln->UeberZeichnung(g.PanelSatz));
        // The final square on c, in window coordinates.
        const QPoint r = g.Zusammenweg(1.0), rechts(-r.x(), r.y());
        QPolygon c;
        for (QPoint p : {g.P[1][0], g.P[3][1], g.P[2][3], g.P[0][2]})
            c << p + rechts + g.Image1->pos();
        QVERIFY(!g.PanelSatz->geometry().intersects(c.boundingRect()) ||
                c.intersected(QPolygon(g.PanelSatz->geometry())).isEmpty());
        g.hide();
        MetrikenFuerMonitor(1920, 1080);
    }

    // The window pauses and ends its loops by its own flags.
    void eigeneFlags()
    {
        BisSchritt(f, 1, 3);
        Pausiert = false;
        bool gesehen = false;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                f->BitBtnStopClick();
        };
        v.uhr.BeiHalten = [&](int, int) {
            gesehen = f->EigenesPausiert && !Pausiert;
            f->BitBtnStopClick();
        };
        f->BitBtnWeiterClick();
        QVERIFY(gesehen);
        QVERIFY(!f->EigenesPausiert);
        QCOMPARE(f->Schritt, 2);
    }
};

PYTH_TEST_MAIN(TestUmordnen1, 1920, 1080)
#include "test_umordnen1.moc"
