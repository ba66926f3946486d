// Dodoviv's proof by shearing: layout on several monitors, sub-steps and waits of the growing
// squares, shears and slides, colours at points of the rectangles after telling steps, the
// question about the leg theorem in both languages and the remark panel sized to its text.
#include "beweishilfe.h"

#include "platform/Steuerelemente.h"
#include "player/Kathetensatz.h"
#include "player/Tafeln.h"
#include "player/Wachsen.h"
#include "proofs/area/UnitDodoviv.h"

// Every test except layout drives the one shared window f, set up under 1920x1080 metrics, so the
// point rows of farben_data and the wait counts of schritte_data follow that layout (unit 23, a =
// 184, b = 345, c = 391).
class TestDodoviv : public QObject {
    Q_OBJECT
    TTestFenster<TFormDodoviv> f;

    // pixel reads the shared window at p; farbe returns an int because the colour columns of the
    // data tables hold int, and farben turns them back into TColor.
    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return FarbeAus(t); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }
    // Resetting only the global flag after each test keeps a language switch in frage or panels
    // from reaching the next test.
    void cleanup() { Deutsch = true; }

    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        // In every row c = 17e, and h, p and q agree with ab/c, a²/c and b²/c rounded; for e = 23
        // these are 23·120/17 ≈ 162.4 → 162, 23·64/17 ≈ 86.6 → 87 and 23·225/17 ≈ 304.4 → 304.
        QTest::newRow("default 1043x780") << 1043 << 780 << 16 << 272 << 113 << 60 << 212 << 214 << 390;
        QTest::newRow("1920x1080") << 1920 << 1080 << 23 << 391 << 162 << 87 << 304 << 483 << 565;
        QTest::newRow("1024x768") << 1024 << 768 << 15 << 255 << 106 << 56 << 199 << 211 << 381;
        QTest::newRow("1280x1024") << 1280 << 1024 << 22 << 374 << 155 << 83 << 291 << 273 << 533;
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        // The metrics are global and read by Einrichten, so a local form is built under them and
        // the 1920x1080 metrics are set again at the end for the shared window and later tests.
        MetrikenFuerMonitor(mw, mh);
        TFormDodoviv g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(g.SeiteC, "c");
        QCOMPARE(g.SeiteA, 8 * g.Einheit);
        QCOMPARE(g.SeiteB, 15 * g.Einheit);
        QTEST(g.HoeheH, "h");
        QTEST(g.AbschnittP, "p");
        QTEST(g.AbschnittQ, "q");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        // The squares, the points c above the hypotenuse and the remark panel lie on the canvas.
        QVERIFY(g.F.x() >= 0 && g.H.x() < g.Image1->width());
        QVERIFY(g.CO.y() >= 0 && g.G.y() >= 0 && g.D.y() < g.Image1->height());
        // The panel takes the room between B and the left column less 32 pixels, but never more
        // than 440.
        QCOMPARE(g.PanelDodoviv->width(), qMin(SpalteLinks - g.B.x() - 32, 440));
        QCOMPARE(g.PanelDodoviv->y(), g.Y0 + 24);
        QVERIFY(g.PanelSprache);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        // k = 0, 4, ..., 344, 345: the last increment is clamped to the side.
        QTest::newRow("square on b grows by 4, tempo 3") << 2 << 3 << 88 << 10;
        // On a = 184 an increment of 1 gives k = 0, 1, ..., 184: 185 waits.
        QTest::newRow("square on a grows by 1, tempo 1") << 6 << 1 << 185 << 30;
        // On c = 391 an increment of 2 gives k = 0, 2, ..., 390 and the clamped 391: 197 waits.
        QTest::newRow("square on c grows by 2, tempo 2") << 11 << 2 << 197 << 20;
        QTest::newRow("growth at tempo 4: at once") << 2 << 4 << 0 << 0;
        // At one tempo a shear or slide wait is three times a growth wait: 30 against 10 at tempo
        // 3, 90 against 30 at tempo 1.
        QTest::newRow("shear along AC, tempo 3") << 3 << 3 << 31 << 30;
        QTest::newRow("shear along CB, tempo 1") << 7 << 1 << 172 << 90;
        QTest::newRow("slide down by c, tempo 2") << 5 << 2 << 196 << 60;
        // The altitude records no wait even at the slowest tempo.
        QTest::newRow("altitude at once") << 10 << 1 << 0 << 0;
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

    // A side too short for one increment still grows in at least one sub-step.
    void wachsenMindestens()
    {
        // A zero argument still yields one sub-step, as in the last case.
        QCOMPARE(WachsenSchritteLinear(3, 0), 1);
        QCOMPARE(WachsenSchritteLinear(3, 3), 2);
        QCOMPARE(WachsenSchritteLinear(4, 391), 2);
        QCOMPARE(WachsenSchritteGeglaettet(1), 1);
        QCOMPARE(WachsenSchritteGeglaettet(0), 1);
    }

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        // The rows are computed from the shared window's points, so they hold only for its layout.
        auto *g = f.get();
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
        const int hellblau = farbe(FarbeHellblau), hellrot = farbe(FarbeHellrot), dreieck = farbe(FarbeDreieck);
        const int bg = farbe(FarbeHintergrund);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        // Inside the rectangles above the hypotenuse and outside the squares on b and a.
        const QPoint linksOben = g->LO + QPoint(-8, 8), rechtsOben = Innen(g->BO, g->B, g->LO);
        zeile(0, "triangle", Innen(g->C, g->A, g->B), dreieck);
        zeile(1, "square on c", Innen(g->E, g->A, g->D), rot);
        zeile(1, "square on b", Innen(g->F, g->A, g->G), gruen);
        zeile(1, "square on a", Innen(g->H, g->B, g->K), blau);
        zeile(2, "square on b grown over it", Innen(g->F, g->A, g->G), hellblau);
        zeile(3, "parallelogram above AC", Innen(g->AO, g->A, g->CO), hellblau);
        zeile(3, "square on b back in green", Innen(g->F, g->A, g->G), gruen);
        zeile(4, "rectangle q by c", linksOben, hellblau);
        zeile(4, "rectangle over the triangle's left part", Innen(g->A, g->L, g->C), hellblau);
        zeile(5, "rectangle slid into the square on c", Innen(g->E, g->A, g->LU), hellblau);
        zeile(5, "its old place empty", linksOben, bg);
        zeile(5, "triangle whole again", Innen(g->A, g->L, g->C), dreieck);
        zeile(5, "square on c right of L still red", Innen(g->D, g->B, g->LU), rot);
        zeile(6, "square on a grown over it", Innen(g->H, g->B, g->K), hellrot);
        zeile(8, "rectangle p by c", rechtsOben, hellrot);
        zeile(9, "rectangle p by c below", Innen(g->D, g->B, g->LU), hellrot);
        zeile(9, "its old place empty", rechtsOben, bg);
        zeile(9, "square on a stays blue", Innen(g->H, g->B, g->K), blau);
        zeile(11, "square on c over both", Innen(g->E, g->A, g->LU), rot);
        zeile(11, "square on c right part", Innen(g->D, g->B, g->LU), rot);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        // The virtual clock runs through the replay as well; for the row with step 0 BisSchritt
        // gets -1 and no click follows, so the step check confirms the window stands at step 0.
        TVirtuelleUhrAktiv v;
        BisSchritt(f, schritt - 1, 3);
        if (schritt > 0)
            f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // Step 10 draws the dash-dot altitude with p and q and asks about the leg theorem in the
    // window's language (two lines in German, three in English); step 11 erases all of it, and
    // the language flags write the question anew.
    void frage_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German") << true;
        QTest::newRow("English") << false;
    }
    void frage()
    {
        QFETCH(bool, deutsch);
        // P is where the question starts; lila counts purple pixels in a 220 by 30 band for each
        // of its lines, Abstand apart.
        const QPoint P = f->B + Kathetensatz::Versatz;
        auto lila = [this, P](int zeile) {
            return Anzahl(f, clPurpur, QRect(P.x(), P.y() + zeile * Kathetensatz::Abstand, 220, 30));
        };
        // A 3-pixel strip along the altitude below C, leaving out 30 pixels at each end of its
        // length h.
        const QRect hoehe(f->C.x() - 1, f->C.y() + 30, 3, f->HoeheH - 60);
        // Reaching step 10 in German and switching afterwards checks that the switch writes the
        // question anew in the other language.
        f->SpracheWaehlen(true);
        BisSchritt(f, 10, 3);
        f->SpracheWaehlen(deutsch);
        QVERIFY(lila(0) > 20);
        QVERIFY(lila(1) > 20);
        // Only English has a third line.
        QCOMPARE(lila(2) > 20, !deutsch);
        QVERIFY(Anzahl(f, clPurpur, hoehe) > 10);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        // Step 11 leaves none of the three lines, no painting in the whole 110-pixel-high text
        // area and no purple on the altitude.
        QCOMPARE(lila(0) + lila(1) + lila(2), 0);
        QCOMPARE(Gemalt(f, QRect(P.x(), P.y(), 220, 110)), 0);
        QCOMPARE(Anzahl(f, clPurpur, hoehe), 0);
        // The language is switched back through the window, not only through the global flag that
        // cleanup resets.
        f->SpracheWaehlen(true);
    }

    // The remark panel shows at the last step only, with all of its text, on the canvas and
    // clear of the figure; the formula panel from step 11 on.
    void panels()
    {
        BisSchritt(f, 10, 3);
        // Step 10 shows no formula; step 11 brings it alone, step 12 adds the remark.
        QVERIFY(!f->PanelSatz->isVisible());
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelDodoviv->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(f->PanelDodoviv->isVisible());
        QVERIFY(!f->Tafeln->UeberZeichnung(f->PanelDodoviv));
        // The panel's height matches its text exactly, and is checked again after the switch to
        // English.
        QCOMPARE(f->PanelDodoviv->height(), TTafeln::TextHoehe(f->PanelDodoviv));
        QVERIFY(f->PanelDodoviv->geometry().bottom() < f->Image1->geometry().bottom());
        QVERIFY(f->RichEditDodoviv->toPlainText().contains(QStringLiteral("Doverod Dodoviv,")));
        f->SpracheWaehlen(false);
        QVERIFY(f->RichEditDodoviv->toPlainText().startsWith(QStringLiteral("This proof, which can be found in many geometry books, was published by")));
        QVERIFY(f->PanelDodoviv->isVisible());
        QCOMPARE(f->PanelDodoviv->height(), TTafeln::TextHoehe(f->PanelDodoviv));
        f->SpracheWaehlen(true);
        // Back from step 12 hides the remark but keeps the formula of step 11.
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelDodoviv->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
    }
};

// The size arguments match the monitor size used by initTestCase.
PYTH_TEST_MAIN(TestDodoviv, 1920, 1080)
#include "test_dodoviv.moc"
