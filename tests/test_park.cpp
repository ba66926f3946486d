// Zade's dissection into triangles with the default metrics (drawing area 802 x 684): points,
// layout on several monitors, sub-steps and waits, where the copies of each pair meet, the
// colour of the square on a after a step back, colours at points of the pieces after telling
// steps, and the panels across a language switch.
#include "beweishilfe.h"

#include "platform/Canvas.h"
#include "player/Flaechen.h"
#include "proofs/area/UnitPark.h"

#include <algorithm>
#include <cmath>

namespace {

// Distance of P from the line through Q and R.
double abstandZurGeraden(QPoint P, QPoint Q, QPoint R)
{
    const double dx = R.x() - Q.x(), dy = R.y() - Q.y();
    return std::abs(dy * (P.x() - Q.x()) - dx * (P.y() - Q.y())) / std::hypot(dx, dy);
}

std::vector<QPoint> verschoben(std::vector<QPoint> P, QPoint v)
{
    for (QPoint &p : P)
        p += v;
    return P;
}

} // namespace

class TestPark : public QObject {
    Q_OBJECT
    TTestFenster<TFormPark> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }

    // The two shapes of a meeting, as they stand halfway.
    struct TPaar {
        std::vector<QPoint> Q1, Q2;
    };
    TPaar paar(int schritt) const
    {
        if (schritt == 14)
            return {{f->KU, f->KR, f->KO, f->KL}, {f->B, f->H, f->K, f->C}};
        const size_t k = size_t(schritt - 6);
        return {f->TC[k].Ecken, f->TB[k].Ecken};
    }

private slots:
    void initTestCase()
    {
        f.Aufstellen(); // the default metrics: BildBreite 1027, BildHoehe 740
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
        QCOMPARE(f->Einheit, 21);
        QCOMPARE((QList<int>{f->SeiteA, f->SeiteB, f->SeiteC}), (QList<int>{105, 252, 273}));
        QCOMPARE((QList<int>{f->HoeheH, f->AbschnittP, f->AbschnittQ}), (QList<int>{97, 40, 233}));
        QCOMPARE(f->VersatzS, 28);
        QCOMPARE(f->LochW0, 69);
        QCOMPARE(f->LochW1, 28);
        QCOMPARE(QPoint(f->X0, f->Y0), QPoint(180, 346));
        QCOMPARE(f->M, QPoint(248, 181));
        QCOMPARE(f->SL, QPoint(111, 181));
        QCOMPARE(f->SR, QPoint(385, 181));
        QCOMPARE(f->SO, QPoint(248, 44));
        QCOMPARE(f->SU, QPoint(248, 318));
        QCOMPARE(f->KO, QPoint(344, 413));
        QCOMPARE(f->KL, QPoint(247, 454));
        QCOMPARE(f->KU, QPoint(288, 551));
        QCOMPARE(f->KR, QPoint(385, 510));
        // The cuts from the midpoints also outline the middle square.
        QVERIFY(abstandZurGeraden(f->KL, f->ML, f->KO) <= 1.5);
        QVERIFY(abstandZurGeraden(f->KO, f->MO, f->KR) <= 1.5);
        QVERIFY(abstandZurGeraden(f->KR, f->MR, f->KU) <= 1.5);
        QVERIFY(abstandZurGeraden(f->KU, f->MU, f->KL) <= 1.5);
    }

    // Each pair, and the middle square with the square on a, meet halfway: both copies on the
    // same pixels (within the rounding of the pieces and of an odd shift), whatever the order of
    // the corners.
    void treffpunkte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("weg");
        QTest::addColumn<int>("n3"); // sub-steps at tempo 3
        QTest::newRow("pair 1") << 6 << QPoint(34, -219) << 37;
        QTest::newRow("pair 2") << 7 << QPoint(-102, -219) << 40;
        QTest::newRow("pair 3") << 8 << QPoint(-102, -82) << 22;
        QTest::newRow("pair 4") << 9 << QPoint(34, -82) << 15;
        QTest::newRow("pair 5") << 10 << QPoint(34, -82) << 15;
        QTest::newRow("pair 6") << 11 << QPoint(34, -219) << 37;
        QTest::newRow("pair 7") << 12 << QPoint(-102, -219) << 40;
        QTest::newRow("pair 8") << 13 << QPoint(-102, -82) << 22;
        QTest::newRow("middle square and square on a") << 14 << QPoint(82, -102) << 22;
    }
    void treffpunkte()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, weg);
        QFETCH(int, n3);
        const TPaar p = paar(schritt);
        QCOMPARE(BegegnungsWeg(p.Q1, p.Q2), weg);
        QCOMPARE(BegegnungsSchritte(p.Q1, p.Q2, 3), n3);
        std::vector<QPoint> eins = verschoben(p.Q1, weg), zwei = verschoben(p.Q2, -weg);
        auto ordnen = [](std::vector<QPoint> &v) {
            std::sort(v.begin(), v.end(), [](QPoint a, QPoint b) { return a.x() + a.y() < b.x() + b.y(); });
        };
        ordnen(eins);
        ordnen(zwei);
        for (size_t i = 0; i < eins.size(); ++i)
            QVERIFY2(std::abs(eins[i].x() - zwei[i].x()) <= 2 && std::abs(eins[i].y() - zwei[i].y()) <= 2,
                     qPrintable(QStringLiteral("corner %1").arg(i)));

        // During the closing pause the copy stands there in its colour; afterwards the scene lies
        // over it (the last meeting erases its copies; no light green is left anywhere).
        const TColor farbe = FarbeAus(schritt == 14 ? FarbeHellgruen : FarbeHellrot);
        const QPoint mitte = Schwerpunkt(eins);
        BisSchritt(f, schritt - 1, 3);
        TVirtuelleUhrAktiv v;
        TColor inDerPause = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == n3)
                inDerPause = pixel(mitte);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(v.uhr.Wartezeiten.size(), size_t(n3 + 1));
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 10), n3);
        QCOMPARE(v.uhr.Wartezeiten.back(), 150);
        QCOMPARE(Hex(inDerPause), Hex(farbe));
        if (schritt == 14)
            QCOMPARE(Anzahl(f, farbe, QRect(0, 0, f->Image1->width(), f->Image1->height())), 0);
    }

    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<QPoint>("x0y0");
        QTest::addColumn<QRect>("park");
        // The history panel is centred between the square's right edge and the canvas's.
        QTest::newRow("1024x768") << 1024 << 768 << 21 << QPoint(176, 340) << QRect(461, 356, 326, 265);
        QTest::newRow("1280x1024") << 1280 << 1024 << 30 << QPoint(231, 480) << QRect(633, 496, 410, 265);
        QTest::newRow("1920x1080") << 1920 << 1080 << 32 << QPoint(389, 511) << QRect(850, 527, 800, 265);
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormPark g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(QPoint(g.X0, g.Y0), "x0y0");
        QTEST(g.PanelPark->geometry(), "park");
        QCOMPARE(g.RichEditPark->geometry(), QRect(8, 8, g.PanelPark->width() - 16, 249));
        QVERIFY(g.Image1->geometry().contains(g.PanelPark->geometry()));
        // The figure on the canvas.
        const int W = g.Image1->width(), H = g.Image1->height();
        QVERIFY(g.F.x() >= 0 && g.H.x() < W);
        QVERIFY(g.G.y() >= 0 && g.E.y() < H);
        // The formula panel between B and the control column, level with the top of the square on b.
        QVERIFY(g.PanelSatz->width() - 16 <= Minimum(SpalteLinks - g.B.x() - 64, W / 3));
        QCOMPARE(g.PanelSatz->x(), (SpalteLinks + g.B.x() - g.PanelSatz->width()) / 2);
        QCOMPARE(g.PanelSatz->y(), g.Y0 - g.AbschnittQ);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        PythDatenInitialisieren();
    }

    // The black "½c" labels beside the square on c keep a gap from its sides: the pixel row or
    // column just outside a side's pen of 3, along the label, is background, and the label's
    // ink lies beyond it. On both screen classes.
    void halbeCFrei_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080)}, "mw", "mh"); }
    void halbeCFrei()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        {
            TGezeigtesFenster<TFormPark> g;
            TFormPark &p = g.f;
            BisSchritt(p, 2);
            TCanvas &cv = p.Leinwand();
            cv.Font.Groesse = SchriftNormal;
            cv.Font.Fett = true;
            const QSize s = cv.TextExtent(QStringLiteral("½c"));
            const TColor bg = FarbeAus(FarbeHintergrund);
            // Anchor, outward direction of the side.
            const std::vector<std::pair<QPoint, QPoint>> seiten{
                {(p.A + p.ML) / 2, {-1, 0}}, {(p.E + p.ML) / 2, {-1, 0}}, {(p.B + p.MR) / 2, {1, 0}},
                {(p.D + p.MR) / 2, {1, 0}},  {(p.E + p.MU) / 2, {0, 1}},  {(p.D + p.MU) / 2, {0, 1}}};
            for (const auto &[m, d] : seiten) {
                const bool senkrecht = d.x() != 0;
                // The row or column 2 pixels outside the side, over the label's length.
                const QPoint rand = m + 2 * d;
                const QRect streifen = senkrecht ? QRect(rand.x(), m.y() - s.height() / 2, 1, s.height())
                                                 : QRect(m.x() - s.width() / 2, rand.y(), s.width(), 1);
                QVERIFY2(Anzahl(&p, bg, streifen) == streifen.width() * streifen.height(),
                         qPrintable(QStringLiteral("label at %1, %2 touches the side").arg(m.x()).arg(m.y())));
                const QRect schrift = senkrecht ? QRect(d.x() > 0 ? rand.x() + 1 : rand.x() - s.width(),
                                                        streifen.top(), s.width(), s.height())
                                                : QRect(streifen.left(), rand.y() + 1, s.width(), s.height());
                QVERIFY(Anzahl(&p, clSchwarz, schrift) > 10);
            }
        }
        PythDatenInitialisieren();
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("squares lighten, tempo 3") << 3 << 3 << 8 << 30;
        QTest::newRow("first pieces, tempo 1") << 4 << 1 << 32 << 90;
        QTest::newRow("second pieces, tempo 2") << 5 << 2 << 16 << 60;
        QTest::newRow("last picture, tempo 1") << 16 << 1 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, anzahl);
        QFETCH(int, warten);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), anzahl);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, warten), anzahl);
    }

    // The square on a and the middle square end light green also in every replay after a step
    // back, which leaves the abort flag set; played, the fade still ends early on the flag.
    void fadeNachSchrittZurueck_data()
    {
        QTest::addColumn<int>("bis");
        QTest::newRow("back to step 3") << 4;
        QTest::newRow("back to step 8") << 9;
        QTest::newRow("back to step 13") << 14;
    }
    void fadeNachSchrittZurueck()
    {
        QFETCH(int, bis);
        const QPoint a = Schwerpunkt({f->B, f->H, f->K, f->C}), mitte = Schwerpunkt({f->KO, f->KL, f->KU, f->KR});
        BisSchritt(f, bis, 3);
        f->BitBtn1ZurueckClick();
        QVERIFY(Abbrechen);
        QCOMPARE(f->Schritt, bis - 1);
        QCOMPARE(Hex(pixel(a)), Hex(FarbeAus(FarbeHellgruen)));
        QCOMPARE(Hex(pixel(mitte)), Hex(FarbeAus(FarbeHellgruen)));
    }

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        auto *g = f.get();
        const int rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
        const int hellrot = FarbeAus(FarbeHellrot), hellblau = FarbeAus(FarbeHellblau), hellgruen = FarbeAus(FarbeHellgruen);
        const int dreieck = FarbeAus(FarbeDreieck), bg = FarbeAus(FarbeHintergrund);
        auto tb = [g](int k) { return Schwerpunkt(g->TB[size_t(k - 1)].Ecken); };
        auto tc = [g](int k) { return Schwerpunkt(g->TC[size_t(k - 1)].Ecken); };
        const QPoint quadratA = Innen(g->B, g->H, g->C), mitte = Schwerpunkt({g->KO, g->KL, g->KU, g->KR});
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "triangle", Innen(g->C, g->A, g->B), dreieck);
        zeile(0, "no square on c", tc(1), bg);
        zeile(1, "square on a", quadratA, blau);
        zeile(2, "piece 1 of b", tb(1), gruen);
        zeile(2, "piece 7 of c", tc(7), rot);
        zeile(2, "middle square", mitte, rot);
        zeile(3, "square on a", quadratA, hellgruen);
        zeile(3, "middle square", mitte, hellgruen);
        zeile(4, "piece 1 of b", tb(1), hellblau);
        zeile(4, "piece 4 of c", tc(4), hellblau);
        zeile(4, "piece 5 of b", tb(5), gruen);
        zeile(5, "piece 8 of b", tb(8), hellrot);
        zeile(5, "piece 5 of c", tc(5), hellrot);
        zeile(6, "pair 1 of b", tb(1), gruen);
        zeile(6, "pair 1 of c", tc(1), rot);
        zeile(6, "pair 2 of b", tb(2), hellblau);
        zeile(6, "square on a", quadratA, hellgruen);
        zeile(13, "pair 8 of b", tb(8), gruen);
        zeile(13, "pair 8 of c", tc(8), rot);
        zeile(13, "middle square", mitte, hellgruen);
        zeile(14, "middle square", mitte, rot);
        zeile(14, "square on a", quadratA, blau);
        zeile(14, "pair 5 of c", tc(5), rot);
        zeile(15, "square on c whole", tc(7), rot);
        zeile(15, "square on b whole", tb(3), gruen);
        zeile(16, "piece 1 of b", tb(1), gruen);
        zeile(16, "piece 5 of b", tb(5), hellblau);
        zeile(16, "piece 2 of c", tc(2), rot);
        zeile(16, "piece 6 of c", tc(6), hellblau);
        zeile(16, "middle square", mitte, blau);
        zeile(16, "square on a", quadratA, blau);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        BisSchritt(f, schritt, 3);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // The formula from step 15 on, the attribution at step 16, both kept by a language switch.
    void panels_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("step 14") << 14;
        QTest::newRow("step 15") << 15;
        QTest::newRow("step 16") << 16;
    }
    void panels()
    {
        QFETCH(int, schritt);
        BisSchritt(f, schritt);
        QCOMPARE(f->PanelSatz->isVisible(), schritt >= 15);
        QCOMPARE(f->PanelPark->isVisible(), schritt == 16);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Vev-Ader Zade"));
        QVERIFY(f->RichEditPark->toPlainText().contains(QStringLiteral("Author is")));
        QCOMPARE(f->PanelSatz->isVisible(), schritt >= 15);
        QCOMPARE(f->PanelPark->isVisible(), schritt == 16);
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: nach Vev-Ader Zade"));
        QVERIFY(f->RichEditPark->toPlainText().contains(QStringLiteral("Autor ist")));
        QCOMPARE(f->PanelSatz->isVisible(), schritt >= 15);
    }
};

PYTH_TEST_MAIN(TestPark, 1043, 780)
#include "test_park.moc"
