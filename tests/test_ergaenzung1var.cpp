// Variation of the proof by complementation (1): layout on several monitors, sub-steps and
// waits, colours inside the pieces after the telling steps, step back and the formula panel.
#include "beweishilfe.h"
#include "testhilfe.h"

#include "proofs/area/UnitErgaenzung1.h"

namespace {

QPoint schwerpunkt(QPoint a, QPoint b, QPoint c)
{
    return QPoint((a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3);
}

} // namespace

class TestErgaenzung1Var : public QObject {
    Q_OBJECT
    TTestFenster<TFormErgaenzung1> f;

    void bisSchritt(int n, int tempo = 4)
    {
        f->TrackBarTempo->setValue(4);
        f->BitBtnzurueckzurueckClick();
        for (int i = 1; i <= n; ++i)
            f->BitBtnWeiterClick();
        f->TrackBarTempo->setValue(tempo);
    }
    TColor pixel(QPoint p) { return f->Leinwand().Pixel(p.x(), p.y()); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }

    void layout_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        QTest::newRow("1920x1080: the height decides") << 1920 << 1080 << 65 << 772 << 492 << 261 << 1419;
        QTest::newRow("1280x1024: the width decides") << 1280 << 1024 << 57 << 460 << 464 << 12 << 1027;
        QTest::newRow("1024x768") << 1024 << 768 << 43 << 347 << 336 << 9 << 774;
        QTest::newRow("default metrics 1043x780") << 1043 << 780 << 44 << 355 << 342 << 9 << 793;
    }
    void layout()
    {
        // The figure u + h + c + v wide is centred on the canvas and stays on it.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormErgaenzung1 g;
        g.Einrichten();
        const int W = g.Image1->width(), H = g.Image1->height();
        QTEST(g.Einheit, "e");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QTEST(g.L1.x(), "links");
        QTEST(g.R1.x(), "rechts");
        QVERIFY(g.R1.x() < W && g.L1.x() >= 0);
        QVERIFY(g.C.y() >= 0 && g.L1.y() < H);
        QCOMPARE(g.PanelSatz->pos(), QPoint(16, H / 2));
        QVERIFY(g.PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
        MetrikenFuerMonitor(1920, 1080);
    }

    // On screens where B1 and A1 lie on the legs of the large triangle only to the nearest pixel,
    // the pieces G, D, B1 and K, E, A1 leave no rest of the legs' old edges behind, and every step
    // played at tempo 2 ends in the picture of its replay.
    void kleineBildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("1280x1024") << 1280 << 1024;
    }
    void kleineBildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormErgaenzung1 g;
        g.Einrichten();
        g.show();
        Ereignisse();
        auto bild = [&] { return g.Leinwand().Bild().copy(); };
        TVirtuelleUhrAktiv v;
        g.TrackBarTempo->setValue(2);
        for (int s = 1; s <= g.SchrittZahl; ++s) {
            g.BitBtnWeiterClick();
            const QImage animiert = bild();
            g.SpracheWaehlen(Deutsch); // replays 0..s without animation
            const QString d = AbweichungBeschreiben(animiert, bild());
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(s).arg(d)));
        }
        const TColor hg = FarbeAus(FarbeHintergrund);
        for (auto [P, Q] : {std::pair{g.G, g.B1}, {g.K, g.A1}})
            for (int i = 1; i < 10; ++i) {
                const QPoint m = P + (Q - P) * i / 10;
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dy = -2; dy <= 2; ++dy)
                        QCOMPARE(Hex(g.Leinwand().Pixel(m.x() + dx, m.y() + dy)), Hex(hg));
            }
        g.hide();
        MetrikenFuerMonitor(1920, 1080);
    }

    void masse()
    {
        QCOMPARE(f->Image1->size(), QSize(1679, 984));
        QCOMPARE(f->SeiteA, 195);
        QCOMPARE(f->SeiteB, 260);
        QCOMPARE(f->SeiteC, 325);
        QCOMPARE(f->HoeheH, 156);
        QCOMPARE(f->AbschnittP, 117);
        QCOMPARE(f->AbschnittQ, 208);
        // T lies on BE and on the side A2-F of the square on a.
        QCOMPARE(f->T, QPoint(1097, 248));
        QVERIFY(!f->PanelSprache);
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("11.08.2017"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: Variation zu Ergänzungsgleichheit (1)"));
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("square slides, tempo 3: 2 x 54") << 2 << 3 << 108 << 10;
        QTest::newRow("square slides, tempo 1: 2 x 162") << 2 << 1 << 324 << 30;
        QTest::newRow("triangle slides, tempo 3: 3 x 54") << 3 << 3 << 162 << 10;
        QTest::newRow("large triangles fade in, tempo 3") << 4 << 3 << 8 << 10;
        QTest::newRow("large triangle moves up, tempo 3") << 5 << 3 << 68 << 10;
        QTest::newRow("fade to green, tempo 2") << 7 << 2 << 16 << 20;
        QTest::newRow("four moves, tempo 3: 76 + 49 + 76 + 35") << 12 << 3 << 236 << 10;
        QTest::newRow("fade out, tempo 1") << 13 << 1 << 32 << 30;
        QTest::newRow("tempo 4 at once") << 12 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        bisSchritt(schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    // Colours inside the pieces after each telling step (drawn at tempo 4).
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<QString>("farbe");
        // 1920 x 1080: A (772, 167), B (1097, 167), C (980, 11), D (772, 492), E (1097, 492),
        // F (980, 336), B1 (616, 284), B2 (824, 128), A1 (1253, 375), A2 (1136, 219),
        // G (339, 492), K (1341, 492), L1 (261, 895), L2 (694, 895), L3 (694, 570), L4 (538, 687).
        const QPoint ABC(949, 115), DEF(949, 440), innenABED(792, 187), unterABED(792, 512);
        const QPoint L123(549, 786), GDA(627, 383), ADB1(720, 314), GDB1(575, 422);
        const QPoint EA1T(1200, 395), BA2T(1110, 211), CA2F(1032, 188), CFB2(928, 158), L324(642, 717);
        QTest::newRow("1: the square on c pure red") << 1 << innenABED << Hex(clRot);
        QTest::newRow("2: light blue where it was") << 2 << innenABED << Hex(FarbeAus(FarbeHellblau));
        QTest::newRow("2: red below") << 2 << unterABED << Hex(FarbeAus(FarbeRot));
        QTest::newRow("2: the triangle stays") << 2 << ABC << Hex(FarbeAus(FarbeDreieck));
        QTest::newRow("3: the triangle left its place") << 3 << ABC << Hex(FarbeAus(FarbeHellblau));
        QTest::newRow("3: the triangle in the square") << 3 << DEF << Hex(FarbeAus(FarbeDreieck));
        QTest::newRow("4: lower left large triangle") << 4 << L123 << Hex(FarbeAus(FarbeHellrot));
        QTest::newRow("5: its lower place empty") << 5 << L123 << Hex(FarbeAus(FarbeHintergrund));
        QTest::newRow("5: it lies at G, D, A") << 5 << GDA << Hex(FarbeAus(FarbeHellrot));
        QTest::newRow("7: the corner of the square on b") << 7 << ADB1 << Hex(FarbeAus(FarbeGruen));
        QTest::newRow("7: the piece G, D, B1") << 7 << GDB1 << Hex(FarbeAus(FarbeHellrot));
        QTest::newRow("8: the square on a right of BE") << 8 << EA1T << Hex(FarbeAus(FarbeBlau));
        QTest::newRow("8: B, A2, T in the rectangle") << 8 << BA2T << Hex(FarbeAus(FarbeHellblau));
        QTest::newRow("9: G, D, B1 moved away") << 9 << GDB1 << Hex(FarbeAus(FarbeHintergrund));
        QTest::newRow("11: the rectangle light red") << 11 << CA2F << Hex(FarbeAus(FarbeHellrot));
        QTest::newRow("12: the rectangle emptied") << 12 << CFB2 << Hex(FarbeAus(FarbeHintergrund));
        QTest::newRow("12: its half at L3, L2, L4") << 12 << L324 << Hex(FarbeAus(FarbeHellrot));
        QTest::newRow("12: the lower large triangle whole") << 12 << L123 << Hex(FarbeAus(FarbeHellrot));
        QTest::newRow("13: faded out") << 13 << L123 << Hex(FarbeAus(FarbeHintergrund));
        QTest::newRow("13: the square on a stays") << 13 << EA1T << Hex(FarbeAus(FarbeBlau));
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        bisSchritt(schritt);
        QTEST(Hex(pixel(punkt)), "farbe");
    }

    void punkteImTest()
    {
        // The points the colour table names, computed from the figure.
        QCOMPARE(schwerpunkt(f->A, f->B, f->C), QPoint(949, 115));
        QCOMPARE(schwerpunkt(f->D, f->E, f->F), QPoint(949, 440));
        QCOMPARE(schwerpunkt(f->L1, f->L2, f->L3), QPoint(549, 786));
        QCOMPARE(schwerpunkt(f->G, f->D, f->A), QPoint(627, 383));
        QCOMPARE(schwerpunkt(f->A, f->D, f->B1), QPoint(720, 314));
        QCOMPARE(schwerpunkt(f->G, f->D, f->B1), QPoint(575, 422));
        QCOMPARE(schwerpunkt(f->B, f->A2, f->T), QPoint(1110, 211));
        QCOMPARE(schwerpunkt(f->C, f->A2, f->F), QPoint(1032, 188));
        QCOMPARE(schwerpunkt(f->C, f->F, f->B2), QPoint(928, 158));
        QCOMPARE(schwerpunkt(f->L3, f->L2, f->L4), QPoint(642, 717));
    }

    void fadeBeginntAufDemBild()
    {
        // The part of the square on a right of BE lies in the light-red large triangle: its fade
        // starts from light red, one level towards blue.
        bisSchritt(7, 1);
        TVirtuelleUhrAktiv v;
        TColor erste = 0;
        const QPoint p(1200, 395); // inside E, A1, A2, T
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                erste = pixel(p);
        };
        f->BitBtnWeiterClick();
        TFarbe s;
        FarbeSchritt(FarbeHellrot, FarbeBlau, s);
        QCOMPARE(Hex(erste), Hex(FarbeStufe(FarbeHellrot, s, 1)));
        QCOMPARE(Hex(pixel(p)), Hex(FarbeAus(FarbeBlau)));
    }

    void zurueckUndFormel()
    {
        bisSchritt(12);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 13);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->BitBtnWeiter->isVisible());
        // Back to 12 and to 11: the moved halves of step 12 disappear.
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
        QCOMPARE(Hex(pixel(QPoint(642, 717))), Hex(FarbeAus(FarbeHellrot)));
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 11);
        QCOMPARE(Hex(pixel(QPoint(642, 717))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel(QPoint(928, 158))), Hex(FarbeAus(FarbeHellrot)));
    }

    void wiederOeffnenBeginntVonVorn()
    {
        // Left in the middle of the move of step 5 and opened again: step 0, triangle in its place,
        // nothing of the moved pieces.
        bisSchritt(4, 2);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 5)
                    f->hide();
            };
            f->BitBtnWeiterClick();
        }
        QVERIFY(!f->isVisible());
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(Hex(pixel(QPoint(949, 115))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(pixel(QPoint(627, 383))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(pixel(QPoint(549, 786))), Hex(FarbeAus(FarbeHintergrund)));
        QVERIFY(f->BitBtnWeiter->isEnabled());
        QCOMPARE(f->BitBtnStop->text(), QStringLiteral("&unterbrechen"));
    }
};

PYTH_TEST_MAIN(TestErgaenzung1Var, 1920, 1080)
#include "test_ergaenzung1var.moc"
