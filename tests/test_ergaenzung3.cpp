// Proof by complementation (3): layout on several monitors, sub-steps and waits of the moves,
// the blinking pairs, colours at points of the figure, the formula panel and a window shown again.
#include "beweishilfe.h"

#include "proofs/area/UnitErgaenzung3.h"

#include <cmath>
#include <memory>

class TestErgaenzung3 : public QObject {
    Q_OBJECT
    TTestFenster<TFormErgaenzung3> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static TColor farbe(const TFarbe &t) { return FarbeAus(t); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }

    // The numbers of the figure on the monitors of its edge cases (the default metrics are
    // those of a 1043 x 780 monitor).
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
        QTest::newRow("1920x1080") << 1920 << 1080 << 21 << 97 << 40 << 233 << 703 << 484 << 556;
        QTest::newRow("1024x768") << 1024 << 768 << 14 << 65 << 27 << 155 << 300 << 328 << 400;
        QTest::newRow("1280x1024") << 1280 << 1024 << 20 << 92 << 38 << 222 << 389 << 456 << 528;
        QTest::newRow("default 1043x780") << 1043 << 780 << 15 << 69 << 29 << 166 << 303 << 334 << 406;
        QTest::newRow("2560x1080") << 2560 << 1080 << 21 << 97 << 40 << 233 << 1023 << 484 << 556;
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormErgaenzung3 g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QCOMPARE(g.SeiteC, 13 * g.Einheit);
        QTEST(g.HoeheH, "h");
        QTEST(g.AbschnittP, "p");
        QTEST(g.AbschnittQ, "q");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QTEST(g.PanelSatz->y(), "satzOben");
        // The two large squares are congruent and lie on the canvas, and the formula panel
        // stands between B and the control column.
        const QPoint v(2 * g.SeiteC, 2 * g.HoeheH + g.SeiteC);
        QCOMPARE(g.Qu, g.Fo + v);
        QCOMPARE(g.Qr, g.A1o + v);
        QCOMPARE(g.Cu, g.Eo + v);
        QCOMPARE(g.Ql, g.B1o + v);
        const int W = g.Image1->width(), H = g.Image1->height();
        QVERIFY(g.B1o.x() >= 0 && g.Qr.x() < W);
        QVERIFY(g.Eo.y() >= 0 && g.Qu.y() < H);
        QVERIFY(g.PanelSatz->x() > g.B.x());
        QVERIFY(g.PanelSatz->x() + g.PanelSatz->width() <= SpalteLinks);
        QVERIFY(!g.PanelSprache);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("11.08.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    void layout1920()
    {
        QCOMPARE(f->Eo.y(), 17);
        QCOMPARE(f->Qu.y(), 951);
        QCOMPARE(f->Schritt, 0);
        // Step 0 was drawn at creation; shown, the window shows it.
        TFormErgaenzung3 g;
        g.Einrichten();
        QCOMPARE(g.Schritt, 0);
        QCOMPARE(g.GezeichneterSchritt, 0);
        g.show();
        Ereignisse();
        QCOMPARE(Hex(PixelBei(g, Innen(g.C, g.A, g.B))), Hex(farbe(FarbeDreieck)));
        QCOMPARE(Hex(PixelBei(g, Innen(g.C2, g.A, g.C1))), Hex(farbe(FarbeHintergrund)));
    }

    // Sub-steps and waits of the moves and blinks.
    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("separation tempo 3: 48 x 30 ms") << 2 << 3 << 48 << 30;
        QTest::newRow("separation tempo 1: 145 x 90 ms") << 2 << 1 << 145 << 90;
        QTest::newRow("outline tempo 3: 120 x 10 ms") << 7 << 3 << 120 << 10;
        QTest::newRow("outline back tempo 2: 180 x 20 ms") << 8 << 2 << 180 << 20;
        QTest::newRow("pair added tempo 3: 2 blinks") << 3 << 3 << 4 << 100;
        QTest::newRow("pair added tempo 1: 4 blinks") << 6 << 1 << 8 << 100;
        QTest::newRow("pair removed tempo 2: 3 blinks") << 11 << 2 << 6 << 100;
        QTest::newRow("pair tempo 4: none") << 4 << 4 << 0 << 0;
        QTest::newRow("outline tempo 4: at once") << 7 << 4 << 0 << 0;
        QTest::newRow("reunion tempo 2") << 14 << 2 << 72 << 60;
        QTest::newRow("step 9 has no animation") << 9 << 1 << 0 << 0;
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

    // A pair being added is light red, vanishes and comes back in every blink; one being
    // removed does the opposite. Seen at the interior of both triangles inside each wait.
    void blinken_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("paar");
        QTest::addColumn<bool>("hinzu");
        QTest::newRow("step 3 adds the first pair") << 3 << 3 << true;
        QTest::newRow("step 5 adds the third pair") << 5 << 5 << true;
        QTest::newRow("step 12 removes the first pair") << 12 << 3 << false;
    }
    void blinken()
    {
        QFETCH(int, schritt);
        QFETCH(int, paar);
        QFETCH(bool, hinzu);
        BisSchritt(f, schritt - 1, 2);
        const QPoint oben = Schwerpunkt(f->Paar(paar, true)), unten = Schwerpunkt(f->Paar(paar, false));
        const TColor hellrot = farbe(FarbeHellrot), hintergrund = farbe(FarbeHintergrund);
        QStringList gesehen;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int) {
            const TColor o = pixel(oben), u = pixel(unten);
            QCOMPARE(Hex(o), Hex(u));
            gesehen << (o == hellrot ? QStringLiteral("R") : o == hintergrund ? QStringLiteral("-") : Hex(o));
        };
        f->BitBtnWeiterClick();
        // Each wait comes before the picture changes: added R - R - R -, removed - R - R - R.
        const QString erwartet = hinzu ? QStringLiteral("R-R-R-") : QStringLiteral("-R-R-R");
        QCOMPARE(gesehen.join(QString()), erwartet);
        QCOMPARE(Hex(pixel(oben)), Hex(hinzu ? hellrot : hintergrund));
        QCOMPARE(Hex(pixel(unten)), Hex(hinzu ? hellrot : hintergrund));
    }

    // Colours at interior points of the figure's pieces after telling steps.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("stueck");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        auto *g = f.get();
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
        const int dreieck = farbe(FarbeDreieck), hellrot = farbe(FarbeHellrot), bg = farbe(FarbeHintergrund);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << QString::fromLatin1(name) << p << c;
        };
        zeile(0, "triangle", Innen(g->C, g->A, g->B), dreieck);
        zeile(0, "no square on c yet", Innen(g->C2, g->A, g->C1), bg);
        zeile(1, "square on c", Innen(g->C2, g->A, g->C1), rot);
        zeile(1, "square on b", Innen(g->B1, g->A, g->B2), gruen);
        zeile(1, "square on a", Innen(g->A1, g->B, g->A2), blau);
        zeile(2, "first place of c is empty", Innen(g->C2, g->A, g->C1), bg);
        zeile(2, "square on c below", Innen(g->C2u, g->Au, g->C1u), rot);
        zeile(2, "square on b above", Innen(g->B1o, g->Ao, g->B2o), gruen);
        zeile(2, "square on a above", Innen(g->A1o, g->Bo, g->A2o), blau);
        zeile(2, "triangle stays", Innen(g->C, g->A, g->B), dreieck);
        zeile(2, "place of the upper copy", Innen(g->Eo, g->Co, g->B2o), bg);
        zeile(6, "upper copy of step 3", Innen(g->Eo, g->Co, g->B2o), hellrot);
        zeile(6, "lower copy of step 4", Innen(g->Qr, g->C1u, g->Bu), hellrot);
        zeile(6, "triangle's place above", Innen(g->Co, g->Ao, g->Bo), hellrot);
        zeile(6, "lower copy of step 6", Innen(g->Qu, g->C2u, g->C1u), hellrot);
        zeile(9, "lower copies stay", Innen(g->Ql, g->C2u, g->Au), hellrot);
        zeile(10, "pair of step 6 removed above", Innen(g->Fo, g->Ao, g->Bo), bg);
        zeile(10, "pair of step 6 removed below", Innen(g->Qu, g->C2u, g->C1u), bg);
        zeile(10, "pair of step 5 stays", Innen(g->Cu, g->Au, g->Bu), hellrot);
        zeile(13, "all copies removed", Innen(g->Co, g->Ao, g->Bo), bg);
        zeile(13, "square on b redrawn", Innen(g->B1o, g->Ao, g->B2o), gruen);
        zeile(13, "square on c below", Innen(g->C2u, g->Au, g->C1u), rot);
        zeile(14, "square on c back", Innen(g->C2, g->A, g->C1), rot);
        zeile(14, "square on a back", Innen(g->A1, g->B, g->A2), blau);
        zeile(14, "lower place empty", Innen(g->C2u, g->Au, g->C1u), bg);
        zeile(14, "upper place empty", Innen(g->B1o, g->Ao, g->B2o), bg);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        if (schritt == 0) {
            BisSchritt(f, 0, 3);
        } else {
            BisSchritt(f, schritt - 1, 3);
            f->BitBtnWeiterClick();
        }
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // The purple outline: on the lower large square before step 7 moves it, on the upper one
    // after it, back below after step 8, gone after step 9. Counted in a small box about the
    // middle of each square's lower right side.
    void umriss()
    {
        const QPoint oben = (f->Fo + f->A1o) / 2, unten = (f->Qu + f->Qr) / 2;
        auto lila = [this](QPoint m) { return Anzahl(f, clPurpur, QRect(m - QPoint(4, 4), QSize(9, 9))); };
        BisSchritt(f, 6, 3);
        QCOMPARE(lila(oben) + lila(unten), 0);
        QList<int> untenWaehrend;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                untenWaehrend << lila(unten) << lila(oben);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(untenWaehrend.size(), 2);
        QVERIFY(untenWaehrend[0] > 20); // the first sub-step draws it at the lower square
        QCOMPARE(untenWaehrend[1], 0);
        QVERIFY(lila(oben) > 20);
        QCOMPARE(lila(unten), 0);
        f->BitBtnWeiterClick();
        QVERIFY(lila(unten) > 20);
        QCOMPARE(lila(oben), 0);
        f->BitBtnWeiterClick();
        QCOMPARE(lila(oben) + lila(unten), 0);
    }

    void formelImLetztenSchritt()
    {
        BisSchritt(f, 13, 3);
        QVERIFY(!f->PanelSatz->isVisible());
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 14);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->BitBtnWeiter->isVisible());
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  14 / 14"));
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtnzurueckzurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    // A window shown again shows the picture and the step at which it was left, and a pause
    // left behind does not carry over.
    void wiederOeffnen()
    {
        BisSchritt(f, 9, 3);
        const QImage vorher = Bild(f);
        Pausiert = true;
        f->BitBtnBeendenClick();
        Ereignisse();
        QVERIFY(!f->isVisible());
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 9);
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  9 / 14"));
        QVERIFY(!Pausiert);
        QCOMPARE(Abweichung(Bild(f), vorher), 0);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 10);
    }

    // Left in the middle of the separation, the window shows the whole step 2 when it is
    // opened again, not the squares halfway.
    void mittenImSchrittVerlassen()
    {
        BisSchritt(f, 2, 4);
        const QImage schritt2 = Bild(f);
        BisSchritt(f, 1, 2);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [this](int i) {
                if (i == 5)
                    f->BitBtnBeendenClick();
            };
            f->BitBtnWeiterClick();
            QVERIFY(v.uhr.Wartezeiten.size() < 10);
        }
        Ereignisse();
        QVERIFY(!f->isVisible());
        QCOMPARE(f->Schritt, 2);
        f->show();
        Ereignisse();
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  2 / 14"));
        QVERIFY(f->BitBtnWeiter->isEnabled());
        QCOMPARE(AbweichungBeschreiben(Bild(f), schritt2), QString());
    }
};

PYTH_TEST_MAIN(TestErgaenzung3, 1920, 1080)
#include "test_ergaenzung3.moc"
