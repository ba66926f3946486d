// Zerid Rizav's rearrangement with the default metrics (drawing area 802 x 724) and on the three
// screen classes: sizes and points, where the three turns and the last slide end, sub-steps and
// waits, colours inside the pieces after each animated step (also where a turn swept over the
// figure), the formula and attribution panels with the language, early ends, and replays.
#include "beweishilfe.h"

#include "proofs/area/UnitRizav.h"

class TestRizav : public QObject {
    Q_OBJECT
    TTestFenster<TFormRizav> f;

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
        QCOMPARE(f->Image1->size(), QSize(802, 724));
        QCOMPARE(f->Einheit, 18);
        QCOMPARE(QList<int>({f->SeiteA, f->SeiteB, f->SeiteC}), QList<int>({90, 216, 234}));
        QCOMPARE(QList<int>({f->HoeheH, f->AbschnittP, f->AbschnittQ}), QList<int>({83, 35, 199}));
        // The first turn sweeps up to 2 c above the hypotenuse: Y0 keeps that top 2 pixels
        // below the drawing area's edge (with the formula's margin the top would be at -13).
        QCOMPARE(QPoint(f->X0, f->Y0), QPoint(284, 470));
        QCOMPARE(f->BO.y() - f->SeiteC, 2);
        QCOMPARE(f->C, QPoint(483, 387));
        QCOMPARE(f->F, QPoint(201, 271));
        QCOMPARE(f->G, QPoint(400, 188));
        QCOMPARE(f->H, QPoint(601, 435));
        QCOMPARE(f->K, QPoint(566, 352));
        QCOMPARE(f->AO, QPoint(284, 236));
        QCOMPARE(f->BO, QPoint(518, 236));
        QCOMPARE(f->N, QPoint(420, 236)); // o = 97.5 rounded to even
        QCOMPARE(f->R, QPoint(518, 334));
        QCOMPARE(f->U, QPoint(435, 271));
        QCOMPARE(f->V, QPoint(553, 319));
        QCOMPARE(f->PunktZ, QPoint(470, 354));
        QCOMPARE(f->PanelRizav->geometry(), QRect(9, 64, 800, 233));
        QCOMPARE(f->RichEditRizav->geometry(), QRect(8, 8, 784, 217));
        QVERIFY(f->PanelSatz->width() - 16 <= 818 - 284 - 234 - 48);
        QCOMPARE(f->PanelSatz->pos(), QPoint((818 + 8 + 284 + 234 - f->PanelSatz->width()) / 2, 8 + 470 + 58));
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QPoint>("ursprung"); // (X0, Y0)
        QTest::newRow("1024x768") << 1024 << 768 << 17 << QPoint(281, 444);
        QTest::newRow("1280x1024: the sweep was 8 pixels above") << 1280 << 1024 << 24 << QPoint(363, 626);
        QTest::newRow("1920x1080") << 1920 << 1080 << 25 << QPoint(677, 652);
    }
    void bildschirme()
    {
        // The turns sweep circles of radius c about BO (first and second) and A (third); with
        // their 3-pixel pen they stay on the drawing area.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormRizav g;
        g.Einrichten();
        QTEST(g.Einheit, "einheit");
        QTEST(QPoint(g.X0, g.Y0), "ursprung");
        const int c = g.SeiteC + 1;
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        QVERIFY(flaeche.contains(QRect(g.BO - QPoint(c, c), g.BO + QPoint(c, c))));
        QVERIFY(flaeche.contains(QRect(g.A - QPoint(c, c), g.A + QPoint(c, c))));
        QVERIFY(flaeche.contains(g.E + QPoint(0, 1)));
        QVERIFY(g.PanelSatz->width() - 16 <= SpalteLinks - g.X0 - g.SeiteC - 48);
        PythDatenInitialisieren();
    }

    void drehungen()
    {
        // Each turn ends exactly on the points of the figure, at every tempo.
        for (int tempo = 1; tempo <= 4; ++tempo) {
            BisSchritt(*f, 3, tempo);
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
            QCOMPARE(f->DrehEnde[0], std::vector<QPoint>({f->AO, f->G, f->N}));
            f->BitBtnWeiterClick();
            f->BitBtnWeiterClick();
            QCOMPARE(f->DrehEnde[1], std::vector<QPoint>({f->BO, f->V, f->R}));
            f->BitBtnWeiterClick();
            f->BitBtnWeiterClick();
            QCOMPARE(f->DrehEnde[2], std::vector<QPoint>({f->A, f->AO, f->F}));
            f->BitBtnWeiterClick();
            f->BitBtnWeiterClick();
            f->BitBtnWeiterClick();
            QCOMPARE(f->QuadratAEnde, std::vector<QPoint>({f->K, f->C, f->B, f->H}));
        }
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("schnell"); // waits of 40 - 10 tempo ms
        QTest::addColumn<int>("langsam"); // waits of 120 - 30 tempo ms
        QTest::newRow("copy slides up, tempo 3") << 2 << 3 << 78 << 0;
        QTest::newRow("copy slides up, tempo 1") << 2 << 1 << 234 << 0;
        QTest::newRow("a fade, tempo 3") << 3 << 3 << 0 << 8;
        QTest::newRow("first turn and a fade, tempo 3") << 4 << 3 << 126 << 8;
        QTest::newRow("second turn and a fade, tempo 2") << 6 << 2 << 188 << 16;
        QTest::newRow("square of side a slides, tempo 3") << 11 << 3 << 0 << 21;
        QTest::newRow("panels only") << 12 << 3 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, schnell);
        QFETCH(int, langsam);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), schnell + langsam);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 40 - 10 * tempo), schnell);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 120 - 30 * tempo), langsam);
    }

    void farben_data()
    {
        const TFormRizav &g = *f;
        const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau);
        const TColor hellrot = FarbeAus(FarbeHellrot), rot = FarbeAus(FarbeRot), blau = FarbeAus(FarbeBlau);
        const QPoint a2 = g.B - g.PunktZ; // the slide of the square of side a
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<TColor>("farbe");
        QTest::newRow("2: the copy over the triangle") << 2 << Innen(g.C, g.A, g.B) << hellblau;
        QTest::newRow("2: the copy above it") << 2 << (3 * g.AO + g.B) / 4 << hellblau;
        QTest::newRow("2: square on c below") << 2 << (3 * g.E + g.B) / 4 << rot;
        QTest::newRow("3: triangle at B faded") << 3 << Innen(g.B, g.R, g.PunktZ) << hellrot;
        QTest::newRow("4: its hole") << 4 << Innen(g.B, g.R, g.PunktZ) << hg;
        QTest::newRow("4: turned, light blue again") << 4 << Innen(g.G, g.AO, g.N) << hellblau;
        QTest::newRow("4: swept right of the copy, nothing left") << 4 << QPoint(656, 328) << hg;
        QTest::newRow("4: cut edge drawn again") << 4 << (g.B + g.PunktZ) / 2 << clSchwarz;
        QTest::newRow("6: hole in the corner") << 6 << Innen(g.U, g.BO, g.N) << hg;
        QTest::newRow("6: turned, light blue again") << 6 << Innen(g.V, g.BO, g.R) << hellblau;
        QTest::newRow("6: the first turned part stays") << 6 << Innen(g.G, g.AO, g.N) << hellblau;
        QTest::newRow("7: part over the triangle faded") << 7 << Innen(g.C, g.A, g.B) << hellrot;
        QTest::newRow("8: the triangle beneath") << 8 << Innen(g.C, g.A, g.B) << FarbeAus(FarbeDreieck);
        QTest::newRow("8: turned, light blue again") << 8 << Innen(g.F, g.A, g.AO) << hellblau;
        QTest::newRow("8: swept below and left of A, nothing left") << 8 << g.A + QPoint(-80, 80) << hg;
        QTest::newRow("8: square on c where the turn passed") << 8 << g.A + QPoint(20, 20) << rot;
        QTest::newRow("9: square on b") << 9 << Innen(g.F, g.A, g.AO) << FarbeAus(FarbeGruen);
        QTest::newRow("10: square of side a") << 10 << Innen(g.V, g.BO, g.R) << blau;
        QTest::newRow("11: on the side a") << 11 << Innen(g.V, g.BO, g.R) + a2 << blau;
        QTest::newRow("11: its old place") << 11 << g.BO + QPoint(-10, 24) << hg;
        QTest::newRow("11: the side BC drawn again") << 11 << (g.B + g.C) / 2 << clSchwarz;
        QTest::newRow("11: the triangle") << 11 << Innen(g.C, g.A, g.B) << FarbeAus(FarbeDreieck);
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

    void tafeln_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("satz");
        QTest::addColumn<bool>("rizav");
        QTest::newRow("step 10") << 10 << false << false;
        QTest::newRow("step 11: the formula") << 11 << true << false;
        QTest::newRow("step 12: both") << 12 << true << true;
    }
    void tafeln()
    {
        // After the step, after a language switch (which replays the steps) and back.
        QFETCH(int, schritt);
        QFETCH(bool, satz);
        QFETCH(bool, rizav);
        BisSchritt(*f, schritt);
        QCOMPARE(f->PanelSatz->isVisible(), satz);
        QCOMPARE(f->PanelRizav->isVisible(), rizav);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(f->PanelSatz->isVisible(), satz);
        QCOMPARE(f->PanelRizav->isVisible(), rizav);
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Zerid Rizav"));
        QVERIFY(f->RichEditRizav->toPlainText().contains(QStringLiteral("who also writes as Verid Zarvi")));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->PanelSatz->isVisible(), satz);
        QVERIFY(f->RichEditRizav->toPlainText().startsWith(QStringLiteral("    Zerid Rizav,")));
        QVERIFY(f->RichEditRizav->toPlainText().contains(QStringLiteral("der auch als Verid Zarvi schreibt")));
    }

    void zurueck()
    {
        // From step 12 back to 11 the attribution goes, the formula stays; to 10 both go.
        BisSchritt(*f, 12);
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelRizav->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }
};

PYTH_TEST_MAIN(TestRizav, 1043, 780)
#include "test_rizav.moc"
