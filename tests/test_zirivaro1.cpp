// Zirivaro's rearrangement (1) with the default metrics (drawing area 802 x 684) and on
// other monitors: sizes and points, sub-steps and waits of the moves and fades, colours, the
// formula panel above the assembled figure, language and replays.
#include "beweishilfe.h"

#include "proofs/area/UnitZirivaro1.h"

#include <algorithm>

namespace {

} // namespace

class TestZirivaro1 : public QObject {
    Q_OBJECT
    TTestFenster<TFormZirivaro1> f;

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
        QCOMPARE(f->Einheit, 20);
        QCOMPARE(f->SeiteA, 100);
        QCOMPARE(f->SeiteB, 240);
        QCOMPARE(f->SeiteC, 260);
        QCOMPARE(f->AbschnittP, 38);
        QCOMPARE(f->AbschnittQ, 222);
        QCOMPARE(f->HoeheH, 92);
        QCOMPARE(f->VersatzX, 176);
        QCOMPARE(f->VersatzY, 111);
        QCOMPARE(f->X0, 225);
        QCOMPARE(f->Y0, 258);
        QCOMPARE(f->C, QPoint(447, 166));
        QCOMPARE(f->A1, QPoint(49, 369));
        QCOMPARE(f->C1, QPoint(271, 277));
        QCOMPARE(f->A2, QPoint(401, 147));
        QCOMPARE(f->KU, QPoint(623, 315));
        QCOMPARE(f->KR, QPoint(569, 185));
        QCOMPARE(f->KO, QPoint(439, 239));
        QCOMPARE(f->KL, QPoint(493, 369));
        QCOMPARE(f->GO, QPoint(623, 55));
        QCOMPARE(f->GR, QPoint(753, 369));
        QCOMPARE(f->W, QPoint(715, 277));
        QCOMPARE(f->PanelZirivaro->geometry(), QRect(32, 16, 754, 684));
        QCOMPARE(f->PanelZirivaro->RichEdit->geometry(), QRect(144, 8, 602, 668));
        QCOMPARE(f->PanelZirivaro->Panel2->geometry(), QRect(8, 80, 127, 177));
        QVERIFY(!f->PanelZirivaro->Image2->Bild().isNull());
    }

    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("1920x1080: the height limits") << 1920 << 1080 << 30;
        QTest::newRow("portrait 1080x1920: the width limits") << 1080 << 1920 << 21;
        QTest::newRow("tiny 640x480") << 640 << 480 << 10;
    }
    void bildschirme()
    {
        // 0.9 of the width and of the height; the whole drawing, assembled or not, stays on the area.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormZirivaro1 g;
        g.Einrichten();
        QTEST(g.Einheit, "einheit");
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        for (QPoint p : {g.E1, g.A1, g.GO, g.GR, g.D2, g.B2, g.D1})
            QVERIFY2(flaeche.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        g.TrackBarTempo->setValue(4);
        g.show();
        Ereignisse();
        BisSchritt(g, 13);
        QVERIFY(flaeche.contains(g.SpitzeBewegt));
        QVERIFY(g.PanelSatz->x() + g.PanelSatz->width() <= SpalteLinks || g.SatzSchrift == TBeweisFenster::MinSatzSchrift);
        g.hide();
        PythDatenInitialisieren();
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("bewegung"); // sub-steps of a move, each (4 - tempo) * 30 ms
        QTest::addColumn<int>("fade");     // sub-steps of a fade, each (4 - tempo) * 10 ms
        QTest::newRow("split, tempo 3") << 2 << 3 << 35 << 0;
        QTest::newRow("split, tempo 1") << 2 << 1 << 104 << 0;
        QTest::newRow("triangles: no animation") << 4 << 3 << 0 << 0;
        QTest::newRow("fade, tempo 3") << 7 << 3 << 0 << 8;
        QTest::newRow("fade, tempo 2") << 7 << 2 << 0 << 16;
        QTest::newRow("slide up and fade, tempo 3") << 8 << 3 << 43 << 8;
        QTest::newRow("slide right and fade, tempo 3") << 10 << 3 << 43 << 8;
        QTest::newRow("square on b, tempo 1") << 11 << 1 << 0 << 32;
        QTest::newRow("square on a, tempo 3") << 12 << 3 << 0 << 8;
        QTest::newRow("assembly, tempo 3") << 13 << 3 << 37 << 0;
        QTest::newRow("assembly, tempo 1") << 13 << 1 << 111 << 0;
        QTest::newRow("tempo 4 at once") << 13 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, bewegung);
        QFETCH(int, fade);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(int(w.size()), bewegung + fade);
        if (tempo < 4) {
            QCOMPARE(AnzahlWerte(w, (4 - tempo) * 30), bewegung);
            QCOMPARE(AnzahlWerte(w, (4 - tempo) * 10), fade);
        }
    }

    void farben()
    {
        const TColor hg = FarbeAus(FarbeHintergrund), dreieck = FarbeAus(FarbeDreieck);
        BisSchritt(*f, 1);
        QCOMPARE(Hex(pixel((3 * f->A + f->D) / 4)), Hex(clRot)); // pure red here
        f->BitBtnWeiterClick(); // 2: the copies apart, the old place empty
        QCOMPARE(Hex(pixel((f->A + 3 * f->D) / 4)), Hex(hg));
        QCOMPARE(Hex(pixel((3 * f->A1 + f->D1) / 4)), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel((3 * f->A2 + f->D2) / 4)), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A1, f->B1, f->C1}))), Hex(dreieck));
        BisSchritt(*f, 7); // the bottom triangle faded towards light red
        QCOMPARE(Hex(pixel(Schwerpunkt({f->D2, f->E2, f->KU}))), Hex(FadeEnde(FarbeDreieck, FarbeHellrot)));
        f->BitBtnWeiterClick(); // 8: moved up by c onto the top side and faded back
        QCOMPARE(Hex(pixel(Schwerpunkt({f->D2, f->E2, f->KU}))), Hex(hg));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A2, f->B2, f->GO}))), Hex(FadeEnde(FarbeHellrot, FarbeDreieck)));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->KU, f->KR, f->KO, f->KL}))), Hex(FarbeAus(FarbeHellblau)));
        f->BitBtnWeiterClick(); // the left triangle faded towards light red
        f->BitBtnWeiterClick(); // 10: the left triangle moved right by c
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A2, f->E2, f->KL}))), Hex(hg));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B2, f->D2, f->GR}))), Hex(FadeEnde(FarbeHellrot, FarbeDreieck)));
        f->BitBtnWeiterClick(); // 11: the square on b
        QCOMPARE(Hex(pixel((3 * f->KL + f->GO) / 4)), Hex(FarbeAus(FarbeGruen)));
        f->BitBtnWeiterClick(); // 12: the square on a
        QCOMPARE(Hex(pixel((3 * f->KU + f->GR) / 4)), Hex(FarbeAus(FarbeBlau)));
    }

    void zusammengesetzt()
    {
        BisSchritt(*f, 12, 3);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        // The red copy moved right by 222: its apex is where the squares' corners arrive.
        QCOMPARE(f->SpitzeBewegt, QPoint(493, 277));
        const QPoint a1(f->A1.x() + 222, f->A1.y()), b1(f->B1.x() + 222, f->B1.y()), c1 = f->SpitzeBewegt;
        QCOMPARE(Hex(pixel(Schwerpunkt({a1, b1, c1}))), Hex(FarbeAus(FarbeDreieck)));
        // The square on b on the leg A1 C1, the square on a on C1 B1 (quarter points, beside the labels).
        const QPoint nb(c1.y() - a1.y(), a1.x() - c1.x()); // a1 -> c1 turned outward (up-left)
        QCOMPARE(Hex(pixel(a1 + (c1 - a1 + nb) / 4)), Hex(FarbeAus(FarbeGruen)));
        const QPoint na(b1.y() - c1.y(), c1.x() - b1.x());
        QCOMPARE(Hex(pixel(c1 + (b1 - c1 + na) / 4)), Hex(FarbeAus(FarbeBlau)));
        // The old places of the squares are empty.
        QCOMPARE(Hex(pixel((3 * f->KU + f->GR) / 4)), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel((3 * f->GO + f->KL) / 4)), Hex(FarbeAus(FarbeHintergrund)));
        // The formula panel: its corner at the apex, above the triangle's height, and narrow enough.
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->x(), 493);
        QCOMPARE(f->PanelSatz->y(), 277 - 92 - f->PanelSatz->height());
        QVERIFY(f->PanelSatz->width() - 16 <= SpalteLinks - 32 - 493);
        QVERIFY(f->SatzSchrift < 40);
        // Step 13 again after a step back starts the search where it ended: the same panel.
        const int schrift = f->SatzSchrift;
        const QRect satz = f->PanelSatz->geometry();
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QCOMPARE(f->SatzSchrift, schrift);
        QCOMPARE(f->PanelSatz->geometry(), satz);
        // The last step: the biography instead of the formula.
        f->BitBtnWeiterClick();
        QVERIFY(!f->PanelSatz->isVisible());
        QVERIFY(f->PanelZirivaro->isVisible());
        QVERIFY(!f->BitBtnWeiter->isVisible());
    }

    void sprache_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("step 13: the formula stays") << 13;
        QTest::newRow("step 14: the biography") << 14;
    }
    void sprache()
    {
        QFETCH(int, schritt);
        BisSchritt(*f, schritt);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(f->PanelSatz->isVisible(), schritt == 13);
        QCOMPARE(f->PanelZirivaro->isVisible(), schritt == 14);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Zirivaro (1)"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  %1 / 14").arg(schritt));
        QVERIFY(f->PanelZirivaro->RichEdit->toPlainText().startsWith(QStringLiteral("This is one of the two proofs in this app")));
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->PanelSatz->isVisible(), schritt == 13);
        QVERIFY(f->PanelZirivaro->RichEdit->toPlainText().contains(QStringLiteral("      Zirivaro")));
    }

    void tempoBeiJedemWarten()
    {
        // The assembly keeps its 37 sub-steps from tempo 3; its waits follow the tempo bar.
        BisSchritt(*f, 12, 3);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 10)
                f->TrackBarTempo->setValue(2);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 37);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 30), 11);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 60), 26);
    }

    void aktivierungUndBeginn()
    {
        BisSchritt(*f, 14);
        f->hide();
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QVERIFY(!f->PanelZirivaro->isVisible() && !f->PanelSatz->isVisible());
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B, f->C}))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(pixel((3 * f->A + f->D) / 4)), Hex(FarbeAus(FarbeHintergrund)));
    }
};

PYTH_TEST_MAIN(TestZirivaro1, 1043, 780)
#include "test_zirivaro1.moc"
