// Redazo's proof on a 1920 x 1080 monitor: scale, sub-steps and waits of the shears, turns
// and fades, colours at computed points, the panels at their steps, the smaller figure of the
// last step, language and replays.
#include "beweishilfe.h"

#include "proofs/area/UnitRedazo.h"

#include <QScrollBar>

class TestRedazo : public QObject {
    Q_OBJECT
    TTestFenster<TFormRedazo> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }
    static TColor farbe(const TFarbe &x) { return FarbeAus(x); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        Deutsch = true;
        if (!f->isVisible()) {
            f->show();
            Ereignisse();
        }
    }

    void massstab()
    {
        QCOMPARE(SpalteLinks, 1695);
        QCOMPARE(f->Image1->size(), QSize(1679, 984));
        BisSchritt(*f, 0);
        QCOMPARE(f->Einheit, 31);
        QCOMPARE(f->SeiteA, 155);
        QCOMPARE(f->SeiteB, 372);
        QCOMPARE(f->SeiteC, 403);
        QCOMPARE(f->HoeheH, 143);
        QCOMPARE(f->AbschnittP, 60);
        QCOMPARE(f->AbschnittQ, 343);
        QCOMPARE(f->A, QPoint(390, 555));
        QCOMPARE(f->C, QPoint(733, 412));
        QCOMPARE(f->B2, QPoint(590, 69));
        QCOMPARE(f->C1, QPoint(793, 958));
        // The formula panel fits right of the figure and into a third of the drawing area.
        const int breite = f->PanelSatz->width() - 16;
        QVERIFY(breite <= SpalteLinks - f->B.x() - 32 && breite <= 1679 / 3);
        QCOMPARE(f->PanelSatz->x(), (SpalteLinks + f->B.x() - f->PanelSatz->width()) / 2);
        QCOMPARE(f->PanelSatz->y(), f->A2.y() - f->PanelSatz->height() - 32);
        QCOMPARE(f->PanelRedazo->geometry(), QRect((1695 - 777) / 2, 984 - 225, 777, 225));
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    void andereBildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("portrait 800x1280") << 800 << 1280;
        QTest::newRow("tiny 640x480") << 640 << 480;
        QTest::newRow("wide 2560x1080") << 2560 << 1080;
    }
    void andereBildschirme()
    {
        // The figure, full size and small, stays on the drawing area; the history panel in the window.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormRedazo g;
        g.Einrichten();
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        for (bool voll : {true, false}) {
            g.Anfangszustand(voll);
            for (QPoint p : {g.B1, g.B2, g.A1, g.A2, g.C1, g.C2})
                QVERIFY2(flaeche.contains(p), qPrintable(QStringLiteral("(%1, %2), full %3").arg(p.x()).arg(p.y()).arg(voll)));
        }
        QVERIFY(g.PanelRedazo->x() >= 0 && g.PanelRedazo->geometry().right() < SpalteLinks);
        MetrikenFuerMonitor(1920, 1080);
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("squares: no animation") << 1 << 3 << 0 << 0;
        QTest::newRow("fade out, standard row, tempo 3") << 2 << 3 << 8 << 10;
        QTest::newRow("fade, fine row, tempo 3: 4 pictures") << 3 << 3 << 4 << 10;
        QTest::newRow("fade, fine row, tempo 2") << 3 << 2 << 16 << 20;
        QTest::newRow("fade, fine row, tempo 1") << 3 << 1 << 32 << 30;
        QTest::newRow("shear by (203, 486), tempo 3") << 4 << 3 << 88 << 30;
        QTest::newRow("shear by (203, 486), tempo 1") << 4 << 1 << 263 << 90;
        QTest::newRow("quarter turn about A, tempo 3") << 5 << 3 << 63 << 10;
        QTest::newRow("quarter turn about A, tempo 1") << 5 << 1 << 188 << 30;
        QTest::newRow("shear down by 546, tempo 3") << 6 << 3 << 91 << 30;
        QTest::newRow("shear by (-486, 203), tempo 2") << 7 << 2 << 132 << 60;
        QTest::newRow("quarter turn about B, tempo 3") << 8 << 3 << 63 << 10;
        QTest::newRow("shear down by 546, tempo 1") << 9 << 1 << 273 << 90;
        QTest::newRow("fade in, fine row, tempo 3") << 10 << 3 << 4 << 10;
        QTest::newRow("leg squares: no animation") << 11 << 1 << 0 << 0;
        QTest::newRow("rectangles, standard row, tempo 1") << 12 << 1 << 32 << 30;
        QTest::newRow("summary: no animation") << 13 << 1 << 0 << 0;
        QTest::newRow("tempo 4 at once") << 5 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void farben()
    {
        const TColor gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau), rot = farbe(FarbeRot);
        const TColor hellblau = farbe(FarbeHellblau), hellrot = farbe(FarbeHellrot), hg = farbe(FarbeHintergrund);
        const TColor dreieck = farbe(FarbeDreieck);
        auto viertel = [](QPoint p, QPoint q) { return (3 * p + q) / 4; }; // a quarter of the way, beside the labels

        BisSchritt(*f, 1);
        QCOMPARE(Hex(pixel(viertel(f->A, f->C1))), Hex(rot));
        QCOMPARE(Hex(pixel(viertel(f->A, f->B2))), Hex(gruen));
        QCOMPARE(Hex(pixel(viertel(f->B, f->A2))), Hex(blau));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B, f->C}))), Hex(dreieck));
        f->BitBtnWeiterClick(); // 2: the inner halves and the square on c faded out, exactly
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B2, f->B1}))), Hex(gruen));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B2, f->C}))), Hex(hg));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->A2, f->C}))), Hex(hg));
        QCOMPARE(Hex(pixel(viertel(f->A, f->C1))), Hex(hg));
        f->BitBtnWeiterClick(); // the outer halves of the leg squares turn light blue and light red
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B2, f->B1}))), Hex(hellblau));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->A2, f->A1}))), Hex(hellrot));
        f->BitBtnWeiterClick(); // 4: sheared onto A, B1, B; its place is green again
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B1, f->B}))), Hex(hellblau));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B1, f->B2}))), Hex(gruen));
        f->BitBtnWeiterClick(); // 5: turned onto A, C, C2
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->C, f->C2}))), Hex(hellblau));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B1, f->B}))), Hex(hg));
        f->BitBtnWeiterClick(); // 6: sheared onto A, H2, C2
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->H2, f->C2}))), Hex(hellblau));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B, f->C}))), Hex(dreieck));
        f->BitBtnWeiterClick(); // 7: sheared onto B, A1, A
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->A1, f->A}))), Hex(hellrot));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->A1, f->A2}))), Hex(blau));
        f->BitBtnWeiterClick(); // 8: turned onto B, C, C1
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->C, f->C1}))), Hex(hellrot));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->H2, f->C2}))), Hex(hellblau));
        f->BitBtnWeiterClick(); // 9: sheared onto B, H2, C1
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->H2, f->C1}))), Hex(hellrot));
        f->BitBtnWeiterClick(); // 10: the rectangles and the leg squares whole again
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->H, f->H2}))), Hex(hellblau));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->H, f->H2}))), Hex(hellrot));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B2, f->C}))), Hex(gruen));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->A2, f->C}))), Hex(blau));
        f->BitBtnWeiterClick(); // the leg squares with their labels again
        f->BitBtnWeiterClick(); // 12: both rectangles red
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->H, f->H2}))), Hex(rot));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->H, f->H2}))), Hex(rot));
    }

    void hoeheHinterlaesstKeineStriche_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("after the first shear along it") << 6;
        QTest::newRow("after the second") << 9;
        QTest::newRow("removed again before the rectangles") << 12;
    }
    void hoeheHinterlaesstKeineStriche()
    {
        // The purple dash-dot altitude is removed by drawing it in the background colour; the
        // triangle it crossed shows no dashes afterwards.
        QFETCH(int, schritt);
        BisSchritt(*f, schritt - 1, 3);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        const TColor dreieck = farbe(FarbeDreieck);
        for (int y = f->C.y() + 40; y < f->H.y() - 2; ++y)
            QCOMPARE(Hex(pixel(QPoint(f->C.x(), y))), Hex(dreieck));
    }

    void tafelUndGeschichte()
    {
        BisSchritt(*f, 11);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelRedazo->isVisible());
        f->BitBtnWeiterClick(); // 13: the smaller figure at the top, above the history
        QVERIFY(f->Einheit < 31);
        QCOMPARE(f->Y0, f->SeiteC + f->HoeheH);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(f->PanelRedazo->isVisible());
        // The history as tall as its text, the figure scaled to the room above it.
        QCOMPARE(f->PanelRedazo->height(), f->PanelRedazo->TextHoehe());
        QVERIFY(f->PanelRedazo->RichEdit->verticalScrollBar()->maximum() == 0);
        QVERIFY(f->C1.y() + f->Image1->y() < f->PanelRedazo->y());
        QCOMPARE(f->PanelRedazo->Panel3->Caption(), QStringLiteral("Redazo "));
        QVERIFY(!f->PanelRedazo->Image2->Bild().isNull());
        QCOMPARE(Hex(pixel((3 * f->A + f->C1) / 4)), Hex(farbe(FarbeRot)));
        QCOMPARE(Hex(pixel(QPoint(f->C.x(), f->L1.y() + 2))), Hex(clPurpur)); // the altitude above the squares
        // One step back: the full-size figure, the history hidden, the formula still shown by step 12.
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 12);
        QCOMPARE(f->Einheit, 31);
        QVERIFY(!f->PanelRedazo->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    void spracheBehaeltTafel_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("geschichte");
        QTest::newRow("step 12") << 12 << false;
        QTest::newRow("step 13") << 13 << true;
    }
    void spracheBehaeltTafel()
    {
        // The replay of the language switch draws the step that shows the formula panel; the
        // buttons' update afterwards keeps it.
        QFETCH(int, schritt);
        QFETCH(bool, geschichte);
        BisSchritt(*f, schritt);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelRedazo->isVisible(), geschichte);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Redazo"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  %1 / 13").arg(schritt));
        QVERIFY(f->PanelRedazo->RichEdit->toPlainText().contains(QStringLiteral("who lived and taught in Alexandria.")));
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(f->PanelRedazo->RichEdit->toPlainText().contains(QStringLiteral("der in Alexandria lebte und lehrte.")));
    }

    void wiederOeffnenBeginntVollesBild()
    {
        BisSchritt(*f, 13);
        QVERIFY(f->Einheit < 31);
        f->BitBtnBeendenClick();
        QVERIFY(!f->isVisible());
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->Einheit, 31);
        QCOMPARE(f->A, QPoint(390, 555));
        QVERIFY(!f->PanelRedazo->isVisible());
        QVERIFY(!f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  0 / 13"));
        QCOMPARE(Hex(pixel(Schwerpunkt({f->A, f->B, f->C}))), Hex(farbe(FarbeDreieck)));
    }
};

PYTH_TEST_MAIN(TestRedazo, 1920, 1080)
#include "test_redazo.moc"
