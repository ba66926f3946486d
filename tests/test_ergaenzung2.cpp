// Proof by complementation (2): layout on several monitors, sub-steps and waits, colours inside
// the pieces, the cell filling (repeatable, 15 ms a cell, ended by the abort flag), labels that a
// move passes over, and the window's own pause flag.
#include "beweishilfe.h"
#include "testhilfe.h"

#include "proofs/area/UnitErgaenzung2.h"

#include <set>

class TestErgaenzung2 : public QObject {
    Q_OBJECT
    TTestFenster<TFormErgaenzung2> f;

    void bisSchritt(int n, int tempo = 4)
    {
        f->TrackBarTempo->setValue(4);
        f->BitBtnzurueckzurueckClick();
        for (int i = 1; i <= n; ++i)
            f->BitBtnWeiterClick();
        f->TrackBarTempo->setValue(tempo);
    }
    TColor pixel(QPoint p) { return f->Leinwand().Pixel(p.x(), p.y()); }
    QPoint zellenMitte(int k)
    {
        const int zelle = (f->G3.x() - f->G1.x()) / 7;
        return f->G1 + QPoint((k % 7) * zelle + zelle / 2, (k / 7) * zelle + zelle / 2);
    }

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
        QTest::addColumn<int>("luecke");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::newRow("1920x1080: the height decides") << 1920 << 1080 << 24 << 60 << 1051 << 604;
        // 8 pixels left of the square on c's right corner: the figure moves 8 to the left.
        QTest::newRow("1024x768: the width decides") << 1024 << 768 << 15 << 37 << 518 << 403;
        QTest::newRow("1280x1024") << 1280 << 1024 << 19 << 47 << 688 << 551;
        QTest::newRow("narrow 700x700: the gap at least 24") << 700 << 700 << 8 << 24 << 309 << 334;
    }
    void layout()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormErgaenzung2 g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(g.Luecke, "luecke");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QCOMPARE(g.SeiteC, 13 * g.Einheit);
        // The whole figure, waiting places included, lies on the canvas.
        const int W = g.Image1->width(), H = g.Image1->height();
        QVERIFY(g.O1.x() >= 0 && g.O1.y() >= 0 && g.U4.x() >= 0);
        QVERIFY(g.K4.x() < W && g.U3.y() < H && g.A.y() + g.SeiteA + g.Luecke < H);
        // The formula panel: placed for 332 x 72, then sized.
        QCOMPARE(g.PanelSatz->pos(), QPoint((g.X0 - 332) / 2, g.Y0 - 72 - g.SeiteA - 56));
        QVERIFY(g.PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
        MetrikenFuerMonitor(1920, 1080);
    }

    // Nothing is drawn within 8 pixels of the edges of the drawing surface at any step (the
    // square on c at the right came within a pixel of it on 1024 x 768), so the labels lie whole
    // on it, and no label touches a line (the triangle's "a" left of its leg did), on every
    // screen class.
    void rand_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}, "w", "h"); }
    void rand()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        {
            TGezeigtesFenster<TFormErgaenzung2> g;
            const int W = g.f.Image1->width(), H = g.f.Image1->height();
            const TColor bg = FarbeAus(FarbeHintergrund);
            const QRect streifen[4] = {QRect(0, 0, W, 8), QRect(0, H - 8, W, 8), QRect(0, 0, 8, H),
                                       QRect(W - 8, 0, 8, H)};
            for (int schritt = 0; schritt <= g.f.SchrittZahl; ++schritt) {
                BisSchritt(g.f, schritt);
                {
                    const QString beruehrt = BeschriftungAnLinien(g.f);
                    QVERIFY2(beruehrt.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(beruehrt)));
                }
                for (const QRect &r : streifen)
                    QVERIFY2(Anzahl(&g.f, bg, r) == r.width() * r.height(),
                             qPrintable(QStringLiteral("step %1: drawn in the margin %2,%3 %4x%5")
                                            .arg(schritt).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            }
        }
        MetrikenFuerMonitor(1920, 1080);
    }

    void randDerWarteplaetze()
    {
        // 1920 x 1080: the upper waiting rectangle's top edge at 16, the lower one's bottom at 952.
        QCOMPARE(f->O1.y(), 16);
        QCOMPARE(f->U3.y(), 952);
        QVERIFY(!f->PanelSprache);
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("11.08.2017"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (2)"));
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QList<int>>("warten");
        auto mal = [](int n, int ms) { return QList<int>(n, ms); };
        QTest::newRow("slide down, tempo 3: 30 x 10 ms") << 2 << 3 << mal(30, 10);
        QTest::newRow("square on c moves, tempo 3: 78") << 3 << 3 << mal(78, 10);
        QTest::newRow("two-stage move, tempo 2: 117 + 45") << 5 << 2 << mal(162, 20);
        QTest::newRow("cells, tempo 1: 49 + the whole at 15 ms") << 9 << 1 << mal(50, 15);
        QTest::newRow("cells, tempo 3: the same") << 9 << 3 << mal(50, 15);
        QTest::newRow("labels, pauses and fade, tempo 3") << 10 << 3 << (mal(2, 100) + mal(8, 30));
        QTest::newRow("slide up, tempo 1") << 15 << 1 << mal(90, 30);
        QTest::newRow("tempo 4 at once") << 11 << 4 << QList<int>();
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        bisSchritt(schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(QList<int>(v.uhr.Wartezeiten.begin(), v.uhr.Wartezeiten.end()), "warten");
    }

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<QString>("farbe");
        // 1920 x 1080: G1 (583, 196), G3 (991, 604), S1 (871, 604), S2 (583, 484), S3 (703, 196),
        // S4 (991, 316), M (703, 316), O1 (235, 16), O3 (523, 136), U1 (403, 664), U3 (523, 952).
        const QPoint imC2(685, 442), eckeOben(895, 236), oHaelfte(427, 56), rechteckOben(847, 256),
            rechteckUnten(643, 460), oMitte(379, 76), uMitte(463, 808), beiG1(600, 213), beiM(720, 333),
            unterAC(1070, 620), linksBC(945, 500), dreieck(1147, 564), dreieckUnten(1147, 744);
        auto hex = [](TFarbe farbe) { return Hex(FarbeAus(farbe)); };
        QTest::newRow("2: the triangle slid down") << 2 << dreieckUnten << hex(FarbeDreieck);
        QTest::newRow("2: its place is free") << 2 << dreieck << hex(FarbeHintergrund);
        QTest::newRow("3: the copy of c² in the large square") << 3 << imC2 << hex(FarbeHellblau);
        QTest::newRow("5: a triangle in the upper right corner") << 5 << eckeOben << hex(FarbeHellrot);
        QTest::newRow("5: it left its waiting place") << 5 << oHaelfte << hex(FarbeHintergrund);
        QTest::newRow("9: the large square light green") << 9 << imC2 << hex(FarbeHellgruen);
        QTest::newRow("10: upper rectangle faded") << 10 << rechteckOben << hex(FarbeHellrot);
        QTest::newRow("10: lower rectangle faded") << 10 << rechteckUnten << hex(FarbeHellrot);
        QTest::newRow("11: the upper rectangle moved out") << 11 << rechteckOben << hex(FarbeHintergrund);
        QTest::newRow("11: on the upper waiting place") << 11 << oMitte << hex(FarbeHellrot);
        QTest::newRow("11: on the lower waiting place") << 11 << uMitte << hex(FarbeHellrot);
        QTest::newRow("12: the waiting places empty") << 12 << uMitte << hex(FarbeHintergrund);
        QTest::newRow("13: a² blue") << 13 << beiG1 << hex(FarbeBlau);
        QTest::newRow("14: b² green") << 14 << beiM << hex(FarbeGruen);
        QTest::newRow("15: the triangle back") << 15 << dreieck << hex(FarbeDreieck);
        QTest::newRow("16: b² below the leg b") << 16 << unterAC << hex(FarbeGruen);
        QTest::newRow("16: b² left the large square") << 16 << beiM << hex(FarbeHintergrund);
        QTest::newRow("17: a² beside the leg a") << 17 << linksBC << hex(FarbeBlau);
        QTest::newRow("17: a² left the large square") << 17 << beiG1 << hex(FarbeHintergrund);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        bisSchritt(schritt);
        QTEST(Hex(pixel(punkt)), "farbe");
    }

    void zellenfuellung()
    {
        // The cells come in a random order that a seed repeats; each cell is light green from its
        // own wait on, the later ones not yet.
        bisSchritt(8, 2);
        ZufallSaat(11);
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
        }
        const std::vector<int> reihe = f->Zellenfolge;
        QCOMPARE(int(reihe.size()), 49);
        QCOMPARE(int(std::set<int>(reihe.begin(), reihe.end()).size()), 49);
        bisSchritt(8, 2);
        ZufallSaat(11);
        TVirtuelleUhrAktiv v;
        const TColor gruen = FarbeAus(FarbeHellgruen);
        QStringList fehler;
        v.uhr.BeiWarten = [&](int i) {
            if (i >= 48)
                return;
            if (pixel(zellenMitte(reihe[i])) != gruen)
                fehler << QStringLiteral("cell %1 not painted at wait %2").arg(reihe[i]).arg(i);
            if (pixel(zellenMitte(reihe[i + 1])) == gruen)
                fehler << QStringLiteral("cell %1 painted early at wait %2").arg(reihe[i + 1]).arg(i);
        };
        f->BitBtnWeiterClick();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        QCOMPARE(f->Zellenfolge, reihe);
        // Another seed, another order.
        bisSchritt(8, 2);
        ZufallSaat(12);
        f->BitBtnWeiterClick();
        QVERIFY(f->Zellenfolge != reihe);
    }

    void zellenfuellungAbgebrochen()
    {
        // The window's own abort flag ends the filling after a cell; the square is still light green.
        bisSchritt(8, 3);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 5)
                f->EigenesAbbrechen = true;
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
        QCOMPARE(int(f->Zellenfolge.size()), 6);
        for (int k : {0, 24, 48})
            QCOMPARE(Hex(pixel(zellenMitte(k))), Hex(FarbeAus(FarbeHellgruen)));
        QVERIFY(!Abbrechen);
    }

    void beschriftungen_data()
    {
        // Labels that a moving piece passes over are there after the move as in a replay. Each row
        // names the step and a label by its segment and code: is it drawn (a text pixel in its box)?
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("3: c beside K2-K3 after the copy passed") << 3 << "K2K3" << true;
        QTest::newRow("5: a beside the upper waiting place") << 5 << "O3O2" << true;
        QTest::newRow("7: b below the upper waiting place") << 7 << "O3O4" << true;
        QTest::newRow("8: a above the lower waiting place") << 8 << "U2U1" << true;
        QTest::newRow("11: b beside the lower waiting place") << 11 << "U2U3" << true;
        QTest::newRow("12: gone with the waiting places") << 12 << "U2U3" << false;
        QTest::newRow("16: b below the large square gone") << 16 << "G3T1" << false;
    }
    void beschriftungen()
    {
        QFETCH(int, schritt);
        QFETCH(QString, name);
        QFETCH(bool, sichtbar);
        struct TL {
            QPoint P, Q;
            TLage lage;
        };
        const QMap<QString, TL> l{{"K2K3", {f->K2, f->K3, Lage::ObenLinks}}, {"O3O2", {f->O3, f->O2, Lage::Rechts}},
                                  {"O3O4", {f->O3, f->O4, Lage::Unten}},    {"U2U1", {f->U2, f->U1, Lage::Oben}},
                                  {"U2U3", {f->U2, f->U3, Lage::Rechts}},   {"G3T1", {f->G3, f->T1, Lage::Unten}}};
        const TL t = l.value(name);
        bool animiertGesehen = false;
        for (int tempo : {2, 4}) {
            bisSchritt(schritt - 1, tempo);
            {
                TVirtuelleUhrAktiv v;
                f->BitBtnWeiterClick();
            }
            // The box of the label: a pixel in the label colour inside it.
            TCanvas &c = f->Leinwand();
            c.Font.Groesse = SchriftNormal;
            c.Font.Fett = true;
            const QSize s = c.TextExtent(QStringLiteral("b"));
            QPoint o;
            QVERIFY(f->Z.LagePunkt((t.P + t.Q) / 2, s.width(), s.height(), t.lage, o));
            bool gefunden = false;
            for (int y = o.y(); y < o.y() + s.height() && !gefunden; ++y)
                for (int x = o.x(); x < o.x() + s.width() && !gefunden; ++x)
                    gefunden = c.Pixel(x, y) == FarbeBeschriftung;
            QCOMPARE(gefunden, sichtbar);
            animiertGesehen = true;
        }
        QVERIFY(animiertGesehen);
    }

    void eigenePauseBeimOeffnenGeloescht()
    {
        bisSchritt(4);
        f->EigenesPausiert = true;
        f->hide();
        f->show();
        Ereignisse();
        QVERIFY(!f->EigenesPausiert);
        QCOMPARE(f->BitBtnStop->text(), QStringLiteral("&unterbrechen"));
        QCOMPARE(f->Schritt, 0);
        // The triangle is back in its first place, the waiting places empty.
        QCOMPARE(Hex(pixel(QPoint(1147, 564))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(pixel(QPoint(379, 76))), Hex(FarbeAus(FarbeHintergrund)));
    }

    void formelAmEnde()
    {
        bisSchritt(17);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 18);
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->pos(), QPoint(359, 356));
        // It stays left of the square on a at its end place.
        QVERIFY(f->PanelSatz->x() + f->PanelSatz->width() <= f->X0 - f->SeiteA + 8);
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }
};

PYTH_TEST_MAIN(TestErgaenzung2, 1920, 1080)
#include "test_ergaenzung2.moc"
