// Rotating triangles (1) with the default metrics (drawing area 802 x 684) and on the three
// screen classes: sizes and points, sub-steps and waits of the slide, the turns, the fades and
// the assembly, colours inside the pieces after each animated step (also where a turn swept over
// the figure), the formula panel after a language switch, early ends, and replays.
#include "beweishilfe.h"

#include "proofs/area/UnitDrehen.h"

class TestDrehen : public QObject {
    Q_OBJECT
    TTestFenster<TFormDrehen> f;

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
        QCOMPARE(f->Einheit, 10);
        QCOMPARE(QList<int>({f->SeiteA, f->SeiteB, f->SeiteC}), QList<int>({80, 150, 170}));
        QCOMPARE(QList<int>({f->HoeheH, f->AbschnittP, f->AbschnittQ}), QList<int>({71, 38, 132}));
        QCOMPARE(QList<int>({f->VersatzX, f->VersatzY, f->X0, f->Y0}), QList<int>({340, 170, 535, 419}));
        QCOMPARE(f->A2, QPoint(195, 419));
        QCOMPARE(f->C2, QPoint(327, 348));
        QCOMPARE(f->GL, QPoint(266, 381));
        QCOMPARE(f->GR, QPoint(436, 381));
        QCOMPARE(f->GO, QPoint(327, 178));
        QCOMPARE(f->T, QPoint(365, 328));
        QCOMPARE(f->W, QPoint(398, 310));
        // The squares on a and b end on the legs of the triangle A, B, C.
        const QPoint va(f->VersatzX, 0), vb(f->VersatzX - f->HoeheH, f->AbschnittP);
        QCOMPARE(f->B2 + va, f->B);
        QCOMPARE(f->C2 + va, f->C);
        QCOMPARE(f->GL + vb, f->A);
        QCOMPARE(f->W + vb, f->C);
        // The formula panel: left of the figure, level with the hypotenuse, narrow enough.
        QCOMPARE(f->PanelSatz->x(), (535 - 32 - f->PanelSatz->width()) / 2);
        QCOMPARE(f->PanelSatz->y(), 419);
        QVERIFY(f->PanelSatz->width() - 16 <= (818 - 16) / 3);
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QPoint>("ursprung"); // (X0, Y0)
        QTest::newRow("1024x768") << 1024 << 768 << 10 << QPoint(526, 413);
        QTest::newRow("1280x1024") << 1280 << 1024 << 13 << QPoint(694, 566);
        QTest::newRow("1920x1080: the height limits") << 1920 << 1080 << 18 << QPoint(1082, 637);
    }
    void bildschirme()
    {
        // Both turns sweep a circle of radius c about a corner of the light-blue square; with
        // the pen they stay on the drawing area, and the formula panel stays left of the figure.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormDrehen g;
        g.Einrichten();
        QTEST(g.Einheit, "einheit");
        QTEST(QPoint(g.X0, g.Y0), "ursprung");
        const int c = g.SeiteC;
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        const QRect schwenk1(g.B2 - QPoint(c + 1, c + 1), g.B2 + QPoint(c + 1, c + 1));
        const QRect schwenk2(g.A2O - QPoint(c + 1, c + 1), g.A2O + QPoint(c + 1, c + 1));
        QVERIFY(flaeche.contains(schwenk1));
        QVERIFY(flaeche.contains(schwenk2));
        QVERIFY(flaeche.contains(QRect(g.A2O, g.D)));
        // The formula stands left of the assembled figure (the square on b reaches h left of A).
        QVERIFY(g.PanelSatz->x() >= 0);
        QVERIFY(g.PanelSatz->x() + g.PanelSatz->width() < g.Image1->x() + g.X0 - g.HoeheH);
        QVERIFY(g.PanelSatz->y() + g.PanelSatz->height() <= g.Image1->y() + g.Image1->height());
        PythDatenInitialisieren();
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl"); // waits
        QTest::addColumn<int>("ms");     // each
        QTest::newRow("copy slides, tempo 3") << 2 << 3 << 63 << 10;
        QTest::newRow("copy slides, tempo 1") << 2 << 1 << 190 << 30;
        QTest::newRow("fade of one triangle, tempo 3") << 3 << 3 << 8 << 10;
        QTest::newRow("first turn, tempo 3: 80 sub-steps per radian") << 4 << 3 << 126 << 10;
        QTest::newRow("second turn, tempo 2") << 6 << 2 << 188 << 20;
        QTest::newRow("square on b, tempo 3") << 7 << 3 << 8 << 30;
        QTest::newRow("square on a, tempo 1") << 8 << 1 << 32 << 90;
        QTest::newRow("assembly, tempo 3") << 9 << 3 << 90 << 30;
        QTest::newRow("assembly, tempo 4: at once") << 9 << 4 << 0 << 0;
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
        const TFormDrehen &g = *f;
        const TColor hg = FarbeAus(FarbeHintergrund), schwarz = clSchwarz;
        const TColor hellblau = FarbeAus(FarbeHellblau), hellrot = FarbeAus(FarbeHellrot);
        const TColor gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau), rot = FarbeAus(FarbeRot);
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<TColor>("farbe");
        QTest::newRow("1: square on c") << 1 << (3 * g.A + g.D) / 4 << rot;
        QTest::newRow("2: copy at its place") << 2 << (3 * g.A2 + g.B2O) / 4 << hellblau;
        QTest::newRow("2: triangle") << 2 << Innen(g.C, g.A, g.B) << FarbeAus(FarbeDreieck);
        QTest::newRow("3: lower triangle faded") << 3 << Innen(g.C2, g.A2, g.B2) << hellrot;
        QTest::newRow("4: the hole it left") << 4 << (g.A2 + g.B2) / 2 - QPoint(0, 5) << hg;
        QTest::newRow("4: the square's lower side is gone") << 4 << (g.A2 + g.B2) / 2 << hg;
        QTest::newRow("4: turned triangle right of the square") << 4 << Innen(g.GR, g.B2, g.B2O) << hellrot;
        QTest::newRow("4: swept below the square, nothing left") << 4 << g.B2 + QPoint(-60, 100) << hg;
        QTest::newRow("4: cut edge drawn again") << 4 << (3 * g.C2 + g.A2) / 4 << schwarz;
        QTest::newRow("4: square on c where the corner passed") << 4 << g.A + QPoint(4, 4) << rot;
        QTest::newRow("5: left triangle faded") << 5 << Innen(g.A2, g.A2O, g.GL) << hellrot;
        QTest::newRow("6: its hole") << 6 << Innen(g.A2, g.A2O, g.GL) << hg;
        QTest::newRow("6: turned above the square") << 6 << Innen(g.GO, g.A2O, g.B2O) << hellrot;
        QTest::newRow("6: swept left of the square, nothing left") << 6 << g.A2O + QPoint(-100, 60) << hg;
        QTest::newRow("6: its cut edge drawn again") << 6 << (g.A2O + g.GL) / 2 << schwarz;
        QTest::newRow("6: the first cut edge stays") << 6 << (3 * g.C2 + g.A2) / 4 << schwarz;
        QTest::newRow("7: b² from the square") << 7 << (3 * g.A2O + g.T) / 4 << gruen;
        QTest::newRow("7: b² from the first turned part") << 7 << Schwerpunkt({g.T, g.W, g.B2O}) << gruen;
        QTest::newRow("7: b² from the second turned part") << 7 << Innen(g.GO, g.A2O, g.B2O) << gruen;
        QTest::newRow("8: a² from the square") << 8 << Innen(g.C2, g.T, g.B2) << blau;
        QTest::newRow("8: a² from the turned part") << 8 << Innen(g.GR, g.B2, g.W) << blau;
        QTest::newRow("9: a² on the leg a") << 9 << Innen(g.GR, g.B2, g.W) + QPoint(g.VersatzX, 0) << blau;
        QTest::newRow("9: b² on the leg b") << 9
                                           << (3 * g.A2O + g.T) / 4 + QPoint(g.VersatzX - g.HoeheH, g.AbschnittP)
                                           << gruen;
        QTest::newRow("9: old place of a²") << 9 << Innen(g.GR, g.B2, g.W) << hg;
        QTest::newRow("9: old place of b²") << 9 << (3 * g.A2O + g.T) / 4 << hg;
        QTest::newRow("9: triangle") << 9 << Innen(g.C, g.A, g.B) << FarbeAus(FarbeDreieck);
        QTest::newRow("9: square on c") << 9 << (3 * g.E + g.B) / 4 << rot;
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

    void sprache_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("step 8: no formula") << 8;
        QTest::newRow("step 9: the formula stays") << 9;
    }
    void sprache()
    {
        // The switch writes the texts and keeps the picture; the formula panel stays where the
        // last step showed it.
        QFETCH(int, schritt);
        BisSchritt(*f, schritt);
        QCOMPARE(f->PanelSatz->isVisible(), schritt == 9);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(f->PanelSatz->isVisible(), schritt == 9);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Rotating Parts (1)"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  %1 / 9").arg(schritt));
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->PanelSatz->isVisible(), schritt == 9);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: Mit Drehen von Teilflächen (1)"));
        // A step back hides the panel again.
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    void zumBeginnOhneSatz()
    {
        // To the beginning from the last step hides the formula panel.
        BisSchritt(*f, 9);
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtnzurueckzurueckClick();
        QCOMPARE(f->Schritt, 0);
        QVERIFY(!f->PanelSatz->isVisible());
    }
};

PYTH_TEST_MAIN(TestDrehen, 1043, 780)
#include "test_drehen.moc"
