// Zar l-Davi's dissection: the layout on several monitors, the points before and after the squares
// move, the pieces and their places, the sub-steps and waits of the moves, fades and jumps, the
// pictures a jump alternates between, colours at points of the figure, panels and language, and
// the figure reset when the window opens again.
#include "beweishilfe.h"

#include "proofs/area/UnitAbulDavi.h"

namespace {

int doppelteFlaeche(const std::vector<QPoint> &P)
{
    long long s = 0;
    for (size_t i = 0; i < P.size(); ++i) {
        const QPoint &p = P[i], &q = P[(i + 1) % P.size()];
        s += (long long)p.x() * q.y() - (long long)q.x() * p.y();
    }
    return int(std::llabs(s));
}

} // namespace

class TestAbulDavi : public QObject {
    Q_OBJECT
    TTestFenster<TFormAbulDavi> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return int(FarbeAus(t)); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(); // the default metrics: SpalteLinks 818, drawing surface 802 x 684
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
        QCOMPARE(QList<int>({f->Einheit, f->SeiteA, f->SeiteB, f->Luecke, f->X0, f->Y0, f->R}),
                 QList<int>({20, 100, 240, 60, 359, 462, 42}));
        QCOMPARE(f->A, QPoint(359, 462));
        QCOMPARE(f->C, QPoint(359, 222));
        QCOMPARE(f->B, QPoint(459, 222));
        QCOMPARE(f->M1, QPoint(519, 482));
        QCOMPARE(f->M3, QPoint(659, 342));
        QCOMPARE(f->S5, QPoint(199, 322));
        QCOMPARE(f->W1, QPoint(257, 322));
        // Step 4 moves the squares' corners; a step back puts them home again.
        BisSchritt(f, 4);
        QCOMPARE(f->QuadratC, (std::vector<QPoint>{{419, 482}, {659, 582}, {759, 342}, {519, 242}}));
        QCOMPARE(f->QuadratB[0], QPoint(299, 462));
        QCOMPARE(f->QuadratA[0], QPoint(359, 202));
        // W3 is M4; W1 lies on the line from S1 to the b-square's upper right corner.
        QCOMPARE(f->W3, f->M4);
        const QPoint s = f->QuadratB[1] - f->S1, w = f->W1 - f->S1;
        QVERIFY(std::abs(s.x() * w.y() - s.y() * w.x()) <= s.manhattanLength());
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->QuadratC[0], f->A);
        QCOMPARE(f->QuadratB[0], f->A);
        QCOMPARE(f->QuadratA[0], f->C);
    }

    // The pieces that jump have the areas of their places, and these fill the moved square on c.
    void stueckeFuellenQuadratC()
    {
        BisSchritt(f, 4);
        const auto &Qb = f->QuadratB, &Qc = f->QuadratC;
        const std::vector<std::pair<std::vector<QPoint>, std::vector<QPoint>>> paare{
            {{Qb[1], Qb[2], f->S3}, {Qc[0], Qc[1], f->M2}},
            {{Qb[2], f->S4, f->S3}, {Qc[2], Qc[3], f->M4}},
            {{f->S1, f->S5, f->S4, Qb[3]}, {f->M1, f->M2, f->M3, f->M4}},
            {{f->S1, Qb[0], f->S3, f->W1}, {Qc[0], f->M1, f->W3, f->W2}},
            {{f->S3, f->W1, Qb[1]}, {f->W2, f->W3, Qc[3]}},
            {{f->S2, f->S5, f->W1, Qb[1]}, {Qc[2], f->M3, f->W4, f->W5}},
            {{f->S1, f->S5, f->W1}, {f->W4, f->W5, Qc[1]}}};
        int summe = 0;
        for (const auto &[stueck, platz] : paare) {
            QCOMPARE(doppelteFlaeche(stueck), doppelteFlaeche(platz));
            summe += doppelteFlaeche(platz);
        }
        QCOMPARE(summe, doppelteFlaeche(Qc));
        // The a-square's pieces make up the a-square.
        QCOMPARE(doppelteFlaeche(paare[4].first) + doppelteFlaeche(paare[5].first), 2 * f->SeiteA * f->SeiteA);
    }

    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<QPoint>("null");
        QTest::newRow("default 1043x780") << 1043 << 780 << 20 << QPoint(359, 462);
        QTest::newRow("1024x768") << 1024 << 768 << 20 << QPoint(349, 456);
        QTest::newRow("1280x1024") << 1280 << 1024 << 27 << QPoint(460, 626);
        QTest::newRow("1920x1080") << 1920 << 1080 << 32 << QPoint(767, 684);
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormAbulDavi g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(QPoint(g.X0, g.Y0), "null");
        const int a = g.SeiteA, b = g.SeiteB, d = g.Luecke, e = g.Einheit;
        const int W = g.Image1->width(), H = g.Image1->height();
        // The figure with the squares moved away lies on the drawing surface.
        QVERIFY(g.X0 - b - d >= 0 && g.X0 + a + b + d < W);
        QVERIFY(g.Y0 - b - a - e >= 0 && g.Y0 + a + e < H);
        // The formula at the figure's left margin, half of a below the triangle's foot, no wider
        // than a + b and no higher than a.
        const QRect s = g.PanelSatz->geometry();
        QCOMPARE(s.topLeft(), QPoint((SpalteLinks - (2 * b + a + 2 * d)) / 2, a / 2 + g.Y0));
        QVERIFY(s.width() - 16 <= a + b && s.height() - 16 <= a);
        // The biography covers the drawing surface; its text begins at x 152.
        QCOMPARE(g.PanelAbulDavi->geometry(), QRect(g.Image1->pos(), QSize(qMin(W, 1200), H)));
        QCOMPARE(g.RichEditAbulDavi->geometry(), QRect(152, 8, qMin(W, 1200) - 160, H - 16));
        PythDatenInitialisieren();
    }

    // No side label touches a line at any step; at step 5 "b²" leaves the middle of the square
    // on b, which the cuts pass at a unit's distance, for the middle of the large cell: the rows
    // and columns 2 pixels beside the cuts are green all along (but at their crossing), and the
    // label is in that cell. On both screen classes.
    void beschriftungFrei_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080)}, "mw", "mh"); }
    void beschriftungFrei()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        {
            TGezeigtesFenster<TFormAbulDavi> g;
            TFormAbulDavi &d = g.f;
            for (int schritt = 1; schritt <= d.SchrittZahl; ++schritt) {
                BisSchritt(d, schritt);
                const QString beruehrt = BeschriftungAnLinien(d);
                QVERIFY2(beruehrt.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(beruehrt)));
            }
            BisSchritt(d, 5);
            const TColor gruen = FarbeAus(FarbeGruen);
            const QPoint s5 = d.S5;
            // The vertical cut from S2 to S1 and the horizontal one from S4 to S3.
            for (int dx : {-2, 2}) {
                const QRect oben(s5.x() + dx, d.S2.y() + 3, 1, s5.y() - 4 - d.S2.y() - 3);
                const QRect unten(s5.x() + dx, s5.y() + 4, 1, d.S1.y() - 3 - s5.y() - 4);
                QCOMPARE(Anzahl(&d, gruen, oben), oben.height());
                QCOMPARE(Anzahl(&d, gruen, unten), unten.height());
            }
            for (int dy : {-2, 2}) {
                const QRect links(d.S4.x() + 3, s5.y() + dy, s5.x() - 4 - d.S4.x() - 3, 1);
                const QRect rechts(s5.x() + 4, s5.y() + dy, d.S3.x() - 3 - s5.x() - 4, 1);
                QCOMPARE(Anzahl(&d, gruen, links), links.width());
                QCOMPARE(Anzahl(&d, gruen, rechts), rechts.width());
            }
            const QRect zelle = QRect(d.S4, d.S1).adjusted(3, 3, -3, -3);
            QVERIFY(Anzahl(&d, clSchwarz, zelle) > 50);
        }
        PythDatenInitialisieren();
    }

    void warten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QList<int>>("wartenAnzahl"); // pairs: wait, count
        QTest::newRow("squares move away, tempo 3") << 4 << 3 << QList<int>{30, 11};
        QTest::newRow("triangle fades, tempo 3") << 5 << 3 << QList<int>{20, 8};
        QTest::newRow("jump, tempo 1: six alternations") << 6 << 1 << QList<int>{90, 12};
        QTest::newRow("jump, tempo 3") << 7 << 3 << QList<int>{30, 4};
        QTest::newRow("jump, tempo 4 at once") << 8 << 4 << QList<int>{};
        QTest::newRow("a-square slides, tempo 2") << 9 << 2 << QList<int>{20, 50};
        QTest::newRow("two pieces jump, tempo 2") << 10 << 2 << QList<int>{60, 8};
        QTest::newRow("exchange blinks, tempo 3") << 12 << 3 << QList<int>{30, 4};
        QTest::newRow("fade in and move back, tempo 2") << 13 << 2 << QList<int>{40, 16, 60, 16};
    }
    void warten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(QList<int>, wartenAnzahl);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        int summe = 0;
        for (int i = 0; i + 1 < wartenAnzahl.size(); i += 2) {
            QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, wartenAnzahl[i]), wartenAnzahl[i + 1]);
            summe += wartenAnzahl[i + 1];
        }
        QCOMPARE(int(v.uhr.Wartezeiten.size()), summe);
    }

    // A jump: each wait comes after a picture, first with the piece gone (home empty, place
    // green), then with the piece at home and its place red, and so on; it ends gone. The abort
    // flag does not end it.
    void sprung()
    {
        BisSchritt(f, 5, 2);
        const QPoint heim = Schwerpunkt({f->QuadratB[1], f->QuadratB[2], f->S3});
        const QPoint platz = Schwerpunkt({f->QuadratC[0], f->QuadratC[1], f->M2});
        const TColor gruen = farbe(FarbeGruen), rot = farbe(FarbeRot), bg = farbe(FarbeHintergrund);
        QString gesehen;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            const TColor h = pixel(heim), p = pixel(platz);
            gesehen += h == bg && p == gruen ? QLatin1Char('S') : h == gruen && p == rot ? QLatin1Char('H') : QLatin1Char('?');
            if (i == 1)
                Abbrechen = true;
        };
        f->BitBtnWeiterClick();
        QCOMPARE(gesehen, QStringLiteral("SHSHSHSH"));
        QCOMPARE(Hex(pixel(heim)), Hex(bg));
        QCOMPARE(Hex(pixel(platz)), Hex(gruen));
    }

    // Back to the menu in the middle of a move: the window opens again at step 0 with the squares
    // at home, and plays step 4 from there.
    void zurueckZurAuswahlImVerschieben()
    {
        BisSchritt(f, 3, 1);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 10)
                    f->BitBtnBeendenClick();
            };
            f->BitBtnWeiterClick();
            QCOMPARE(int(v.uhr.Wartezeiten.size()), 11);
        }
        Ereignisse();
        QVERIFY(!f->isVisible());
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->QuadratC[0], f->A);
        BisSchritt(f, 4);
        QCOMPARE(f->QuadratC[0], QPoint(419, 482));
    }

    // Colours at interior points after telling steps, played at tempo 3.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau), gelb = farbe(FarbeDreieck);
        const int reinBlau = 0xFF0000, bg = farbe(FarbeHintergrund);
        // The default metrics: d 60, e 20; the squares' corners after step 4 (see punkte).
        const QPoint A(359, 462), B(459, 222), C(359, 222);
        const QPoint Ac(419, 482), Dc(659, 582), Ec(759, 342), Bc(519, 242), M1(519, 482), M2(659, 482), M3(659, 342),
            M4(519, 342);
        const QPoint Ab(299, 462), Cb(299, 222), Gb(59, 222), Fb(59, 462), S1(199, 462), S2(199, 222), S3(299, 322),
            S4(59, 322), S5(199, 322), W1(257, 322);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "triangle", Innen(C, A, B), gelb);
        zeile(1, "square on c", Innen(Dc - QPoint(60, 20), A, B), rot);
        zeile(2, "square on b", Innen(QPoint(119, 222), A, C), gruen);
        zeile(3, "square on a pure blue", QPoint(368, 200), reinBlau);
        zeile(4, "square on a moved up", QPoint(370, 110), blau);
        zeile(4, "gap below it", QPoint(420, 212), bg);
        zeile(4, "gap right of the square on b", QPoint(329, 400), bg);
        zeile(4, "triangle stays", Innen(C, A, B), gelb);
        zeile(5, "triangle gone", Innen(C, A, B), bg);
        zeile(5, "windmill triangle in the square on c", Schwerpunkt({Ac, Dc, M2}), rot);
        zeile(5, "cut in the square on b", (S1 + S5) / 2, 0);
        zeile(6, "first triangle's home empty", Schwerpunkt({Cb, Gb, S3}), bg);
        zeile(6, "its place green", Schwerpunkt({Ac, Dc, M2}), gruen);
        zeile(7, "second triangle's place green", Schwerpunkt({Ec, Bc, M4}), gruen);
        zeile(8, "middle square green", Schwerpunkt({M1, M2, M3, M4}), gruen);
        zeile(8, "its home empty", Schwerpunkt({S1, S5, S4, Fb}), bg);
        zeile(9, "square on a in the corner", Schwerpunkt({S5, S3, Cb, S2}) + QPoint(-30, -30), blau);
        zeile(9, "its frame empty", QPoint(380, 140), bg);
        zeile(10, "trapezoid green in the square on c", Schwerpunkt({Ac, M1, M4}), gruen);
        zeile(10, "small triangle blue", Schwerpunkt({QPoint(477, 342), M4, Bc}), blau);
        zeile(10, "the strip's home empty", Schwerpunkt({S1, Ab, S3, W1}), bg);
        zeile(11, "last triangle green", Schwerpunkt({M3 + QPoint(0, 100), Dc, QPoint(717, 442)}), gruen);
        zeile(11, "a-square's rest blue", Schwerpunkt({Ec, M3, M3 + QPoint(0, 100)}), blau);
        zeile(12, "square on c red again", Schwerpunkt({Ac, Dc, M2}), rot);
        zeile(12, "square on b green", Schwerpunkt({S1, S5, S4, Fb}), gruen);
        zeile(12, "square on a pure blue", QPoint(380, 140), reinBlau);
        zeile(13, "triangle back", Innen(C, A, B), gelb);
        zeile(13, "square on a back in FarbeBlau", QPoint(368, 200), blau);
        zeile(13, "square on b back over the gap", QPoint(329, 400), gruen);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        BisSchritt(f, qMax(0, schritt - 1), 3);
        if (schritt > 0)
            f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    void panelsUndSprache()
    {
        for (int s = 0; s <= 14; ++s) {
            BisSchritt(f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s > 12);
            QCOMPARE(f->PanelAbulDavi->isVisible(), s == 14);
        }
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  14 / 14"));
        QVERIFY(f->RichEditAbulDavi->toPlainText().startsWith(
            QStringLiteral("Dies ist ein Beweis des herausragenden persischen Mathematikers und Astronomen")));
        QVERIFY(f->RichEditAbulDavi->toPlainText().contains(QStringLiteral("Zar l-Davi al-Dararevude")));
        const QImage vorher = Bild(f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 14);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Zar l-Davi al-Radodod"));
        const QString en = f->RichEditAbulDavi->toPlainText();
        QVERIFY(en.startsWith(QStringLiteral("This is a proof of the Persian mathematician and astronomer")));
        QVERIFY(en.contains(QStringLiteral("       Zar l-Davi al-Radodod")));
        QVERIFY(en.contains(QStringLiteral("(940 - 998)")));
        QVERIFY(f->PanelAbulDavi->isVisible() && f->PanelSatz->isVisible());
        QCOMPARE(Abweichung(Bild(f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: nach Zar l-Davi al-Radodod"));
    }
};

PYTH_TEST_MAIN(TestAbulDavi, 1043, 780)
#include "test_abuldavi.moc"
