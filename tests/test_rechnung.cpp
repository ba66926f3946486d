// The calculation proofs of Zirivaro (two squares) and Zivovove (trapezoid) on the default
// screen (drawing surface 802 x 684) and on screens of other shapes: figure numbers, sub-steps
// and waits, colours at computed points, erased labels, arrows, panels and language.
#include "beweishilfe.h"

#include "proofs/calculation/UnitZirivaro2.h"
#include "proofs/calculation/UnitZivovove.h"

namespace {

// The rightmost column in the rows of r that is not the background (-1 if none).
int rechtesterPunkt(TBeweisFenster *f, QRect r)
{
    // Any colour other than the background colour counts as ink.
    const TColor hg = FarbeAus(FarbeHintergrund);
    // Columns are scanned from the right edge leftwards and the first one holding a non-background
    // pixel is returned at once, so the result is the rightmost ink column inside r; a rect with
    // right < left skips the loop entirely.
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (PixelBei(f, QPoint(x, y)) != hg)
                return x;
    // Reached only when every pixel of r is background, or r is empty.
    return -1;
}

// Width in pixels of the glyph "Þ" set in SchriftGross and bold, measured on the window's canvas;
// the arrow tests use this as one arrow width.
int pfeilBreite(TBeweisFenster *f)
{
    return TGleichung(0, 0).Groesse(SchriftGross).Fett().Zeichen(QStringLiteral("Þ")).Messen(f->Leinwand()).Breite();
}

} // namespace

// Both windows live for the whole run and are shared by all slots; each slot first drives its
// window to the step it needs with BisSchritt, and slots that change the global metrics restore
// 1043 x 780 before returning.
class TestRechnung : public QObject {
    Q_OBJECT
    TTestFenster<TFormZirivaro2> q;
    TTestFenster<TFormZivovove> t;

private slots:
    void initTestCase()
    {
        // The same screen size as PYTH_TEST_MAIN passes, which gives the 802 x 684 surface the
        // scale tests expect.
        q.Aufstellen(1043, 780); // drawing surface 802 x 684
        t.Dazustellen();
    }
    void cleanupTestCase()
    {
        q.Abbauen();
        t.Abbauen();
    }
    // Runs after every slot, so a slot that ends in English leaves German for the next one.
    void cleanup() { Deutsch = true; }

    // ------------------------------------------------------------ Zirivaro, two squares

    void zirivaroMassstab()
    {
        QCOMPARE(q->Image1->size(), QSize(802, 684));
        QCOMPARE(q->Einheit, 18);
        // 234 = 13 units of 18, and it splits into p + q = 35 + 199; the altitude 83 is the
        // rounded root of 35 * 199 = 6965, about 83.46.
        QCOMPARE(q->SeiteC, 234);
        QCOMPARE(q->AbschnittP, 35);
        QCOMPARE(q->AbschnittQ, 199);
        QCOMPARE(q->HoeheH, 83);
        QCOMPARE(q->Luecke, 56);
        QCOMPARE(q->X0, 139);
        QCOMPARE(q->Abstand2, 373);
        QCOMPARE(q->Y0, 317);
        // Gap, left figure, gap, right square, gap.
        QCOMPARE(q->U1.x() - q->Luecke, 0);
        // The right square starts exactly one gap after the left figure's rightmost point U3.
        QCOMPARE(q->R1.x() - (q->U3.x() + q->Luecke), 0);
        // At least one gap must remain between the right square and the right edge.
        QVERIFY(q->Image1->width() - q->R2.x() >= q->Luecke);
        // The corners of the small square lie b - a apart.
        QVERIFY(qAbs(Abstand(q->I1, q->I2) - (q->SeiteB - q->SeiteA)) < 2.5);
    }

    void zirivaroEinheit_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        // Here the width limits the unit; in the next row the height does, which yields a smaller
        // unit despite the larger width.
        QTest::newRow("tall and narrow: the width bounds") << 600 << 1200 << 13;
        QTest::newRow("wide and low: the height bounds") << 1600 << 400 << 10;
        QTest::newRow("default") << 802 << 684 << 18;
    }
    void zirivaroEinheit()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // TEST compares the static result with the "einheit" column, without building a window.
        QTEST(TFormZirivaro2::EinheitFuer(w, h), "einheit");
    }

    void zirivaroAufDerLeinwand_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("portrait") << 800 << 1280;
        QTest::newRow("wide and low") << 1366 << 600;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void zirivaroAufDerLeinwand()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // Changes the global metrics; the last line of this slot puts back the default screen so
        // later slots see 802 x 684.
        MetrikenFuerMonitor(w, h);
        TFormZirivaro2 f;
        f.Einrichten();
        QVERIFY(f.U1.x() >= 0 && f.T.y() >= 0);
        // The two figures must not overlap and must end inside the right edge.
        QVERIFY(f.R2.x() < f.Image1->width() && f.U3.x() < f.R1.x());
        QVERIFY(f.U2.y() < f.Image1->height());
        MetrikenFuerMonitor(1043, 780);
    }

    void zirivaroWartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        // Shift waits are (4 - tempo) * 10 ms, and the frame count grows with slower tempo: 62 at
        // tempo 3, 93 at 2 and 186 at 1.
        QTest::newRow("shift tempo 3: 62 x 10 ms") << 2 << 3 << 62 << 10;
        QTest::newRow("shift tempo 2") << 2 << 2 << 93 << 20;
        QTest::newRow("shift tempo 1") << 2 << 1 << 186 << 30;
        QTest::newRow("shift tempo 4: at once") << 2 << 4 << 0 << 0;
        // Fade waits are (4 - tempo) * 30 ms: 8 pictures at tempo 3, 16 at 2 and 32 at 1.
        QTest::newRow("fade tempo 3: 8 x 30 ms") << 3 << 3 << 8 << 30;
        QTest::newRow("fade tempo 1: 32 x 90 ms") << 7 << 1 << 32 << 90;
        QTest::newRow("fade tempo 2") << 10 << 2 << 16 << 60;
        QTest::newRow("fade tempo 4: one picture") << 8 << 4 << 0 << 0;
        // A step that only writes text records no wait even at the slowest tempo.
        QTest::newRow("texts: no waits") << 12 << 1 << 0 << 0;
    }
    void zirivaroWartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(q, schritt - 1, tempo);
        // Shared animation is on for every tempo below 4 and off at 4, which draws each step at
        // once.
        QCOMPARE(AnimierenGemeinsam, tempo < 4);
        // While v exists, every wait is recorded in v.uhr.Wartezeiten, which the checks below
        // count.
        TVirtuelleUhrAktiv v;
        q->BitBtnWeiterClick();
        QCOMPARE(q->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        // Every recorded wait of the step must have the same length.
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void zirivaroFarben()
    {
        BisSchritt(q, 2);
        QCOMPARE(Hex(PixelBei(q, q->Q1 + QPoint(10, -10))), Hex(clRot));
        QCOMPARE(Hex(PixelBei(q, q->R1 + QPoint(10, -10))), Hex(FarbeAus(FarbeHellblau)));
        q->BitBtnWeiterClick();
        // The faded triangle ends 1/32 steps short of the triangle colour; its outline dark grey.
        TFarbe s;
        FarbeSchritt(FarbeHintergrund, FarbeDreieck, s);
        QCOMPARE(Hex(PixelBei(q, Schwerpunkt(q->Q1, q->Q4, q->U1))), Hex(FarbeStufe(FarbeHintergrund, s, 32)));
        // Pins the faded colour to a literal, so a change to either colour or to the stepping
        // shows here.
        QCOMPARE(Hex(FarbeStufe(FarbeHintergrund, s, 32)), Hex(0x3FFFDF));
        // The midpoint of the edge Q1-U1 lies on the outline, not in the fill.
        QCOMPARE(Hex(PixelBei(q, (q->Q1 + q->U1) / 2)), Hex(FarbeAus(FarbeDunkel)));
        // The starting triangle has the exact colour.
        QCOMPARE(Hex(PixelBei(q, Schwerpunkt(q->Q4, q->Q3, q->T) + QPoint(0, 8))), Hex(FarbeAus(FarbeDreieck)));
    }

    void zirivaroLabelsImQuadrat()
    {
        // Inside the right square (away from its outline): the labels of steps 7 to 10.
        BisSchritt(q, 10);
        // Inset by 4 pixels on each side so the square's outline is not counted.
        const QRect innen(q->R4.x() + 4, q->R4.y() + 4, q->SeiteC - 8, q->SeiteC - 8);
        QVERIFY(Anzahl(q, FarbeBeschriftung, innen) > 20);
        QVERIFY(Anzahl(q, clBlau, innen) > 20);
        const QPoint mitte = (q->I1 + q->I3) / 2;
        // A 17 x 17 box around the centre of the small square; at step 10 it must be pure light
        // blue, with no label yet.
        const QRect kern(mitte.x() - 8, mitte.y() - 8, 17, 17);
        QCOMPARE(Anzahl(q, FarbeAus(FarbeHellblau), kern), 17 * 17);
        // Step 11 removes them without a trace, also where they lay on the faded triangles,
        // whose fill is a little off the triangle colour.
        q->BitBtnWeiterClick();
        QCOMPARE(Anzahl(q, FarbeBeschriftung, innen), 0);
        QCOMPARE(Anzahl(q, clBlau, innen), 0);
        QCOMPARE(Anzahl(q, FarbeAus(FarbeDreieck), innen), 0);
        // The faded triangles keep their slightly off fill after the erase, over more than 1000
        // pixels.
        QVERIFY(Anzahl(q, TFormZirivaro2::InnenFuellung(), innen) > 1000);
        QVERIFY(Anzahl(q, FarbeText, kern) > 0); // the label (b-a)²
        // Back to 10: the labels are back, the area labels and (b-a)² gone.
        q->BitBtn1ZurueckClick();
        QCOMPARE(q->Schritt, 10);
        QVERIFY(Anzahl(q, FarbeBeschriftung, innen) > 20);
        QCOMPARE(Anzahl(q, FarbeAus(FarbeHellblau), kern), 17 * 17);
        // Going back restores the off fill of the faded triangle R1, R2, I1, not the exact
        // triangle colour.
        QCOMPARE(Hex(PixelBei(q, Schwerpunkt(q->R1, q->R2, q->I1))), Hex(TFormZirivaro2::InnenFuellung()));
    }

    void zirivaroPanels_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("formel");
        QTest::addColumn<bool>("geschichte");
        QTest::newRow("12") << 12 << false << false;
        QTest::newRow("13") << 13 << true << false;
        QTest::newRow("14") << 14 << true << true;
    }
    void zirivaroPanels()
    {
        QFETCH(int, schritt);
        BisSchritt(q, schritt);
        QTEST(q->PanelSatz->isVisible(), "formel");
        QTEST(q->PanelZirivaro->isVisible(), "geschichte");
        QTest::mouseClick(q->ImageEnglisch, Qt::LeftButton);
        QTEST(q->PanelSatz->isVisible(), "formel");
        QTEST(q->PanelZirivaro->isVisible(), "geschichte");
        // The formula panel keeps its size after the switch to English.
        QCOMPARE(q->PanelSatz->size(), QSize(307, 72));
        // The panel must end at or left of the right column's start.
        QVERIFY(q->PanelSatz->x() + 307 <= SpalteLinks);
        QVERIFY(q->PanelZirivaro->RichEdit->toPlainText().contains(QStringLiteral("Indian mathematician")));
        QTest::mouseClick(q->ImageDeutsch, Qt::LeftButton);
    }

    // ------------------------------------------------------------ Zivovove's trapezoid

    void zivovoveMassstab()
    {
        QCOMPARE(t->Einheit, 25);
        QCOMPARE(t->SeiteB, 300);
        QCOMPARE(t->X0, 28);
        QCOMPARE(t->Y0, 62);
        QCOMPARE(t->P4, QPoint(328, 487));
        QCOMPARE(t->M2, QPoint(28 + 212, 274));
        QCOMPARE(t->PanelDatum->Caption(), QStringLiteral("14.09.2107"));
        // No tempo, no pause.
        QVERIFY(!t->PanelSimulation2->isVisible());
    }

    void zivovoveOhneAnimation()
    {
        // Tempo 1 is the slowest, so an empty wait list below shows the trapezoid never animates.
        BisSchritt(t, 0, 1);
        TVirtuelleUhrAktiv v;
        // Twelve clicks take the window from step 0 to step 12.
        for (int i = 1; i <= 12; ++i)
            t->BitBtnWeiterClick();
        QCOMPARE(t->Schritt, 12);
        QVERIFY(v.uhr.Wartezeiten.empty());
    }

    void zivovovePfeile()
    {
        // Steps 9 and 10 write their arrows in one column, step 11 one arrow width right of it.
        BisSchritt(t, 11);
        const int w = pfeilBreite(t);
        QCOMPARE(t->Pfeile[1].x(), t->Pfeile[0].x());
        QCOMPARE(t->Pfeile[2].x(), t->Pfeile[1].x() + w);
        // The first arrow column starts 8 pixels right of P4.
        QCOMPARE(t->Pfeile[0].x(), t->P4.x() + 8);
        for (const QPoint &p : t->Pfeile)
            QVERIFY(Anzahl(t, clSchwarz, QRect(p, QSize(w, 2 * SchriftGross))) > 10);
        // The formula panel right of the last arrow, its top 4 pixels above the arrow's.
        QVERIFY(t->PanelSatz->isVisible());
        QCOMPARE(t->PanelSatz->pos(), t->Pfeile[2] + QPoint(w + 24, -4));
        // Converts the pixel size to points at 96 dpi, for example 32 px gives 24 pt.
        const int punkte = qRound(t->PanelSatz->font().pixelSize() * 72.0 / 96);
        QVERIFY(punkte <= 32 && punkte % 2 == 0);
        // The panel's content width fits into a third of the left column minus 16 pixels.
        QVERIFY(t->PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
    }

    void zivovoveSprache()
    {
        BisSchritt(t, 6);
        const QImage deutsch = Bild(t);
        QTest::mouseClick(t->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(t->Schritt, 6);
        const QImage englisch = Bild(t);
        // The switch redraws the step with English text, so the picture must change.
        QVERIFY(englisch != deutsch);
        BisSchritt(t, 6);
        // Replaying step 6 in English gives a pixel-identical picture, so the redraw after the
        // switch matches a normal run.
        QCOMPARE(Bild(t), englisch);
        QVERIFY(t->PanelZivovove->RichEdit->toPlainText().contains(QStringLiteral("president")));
        QTest::mouseClick(t->ImageDeutsch, Qt::LeftButton);
        // Switching back restores the German picture exactly.
        QCOMPARE(Bild(t), deutsch);
    }

    void zivovoveEnde()
    {
        BisSchritt(t, 12);
        QVERIFY(t->PanelZivovove->isVisible());
        QVERIFY(t->PanelSatz->isVisible());
        QTest::mouseClick(t->ImageEnglisch, Qt::LeftButton);
        QVERIFY(t->PanelSatz->isVisible() && t->PanelZivovove->isVisible());
        QTest::mouseClick(t->ImageDeutsch, Qt::LeftButton);
        // Back from 12: the biography hides, the formula panel stays.
        t->BitBtn1ZurueckClick();
        QCOMPARE(t->Schritt, 11);
        QVERIFY(!t->PanelZivovove->isVisible());
        QVERIFY(t->PanelSatz->isVisible());
        // One more step back, from 11 to 10, hides the formula panel as well.
        t->BitBtn1ZurueckClick();
        QVERIFY(!t->PanelSatz->isVisible());
    }

    void zivovoveBildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("panelHoehe");
        // On a narrow screen the figure's left edge does not go below 16.
        QTest::newRow("narrow: x0 held at 16") << 800 << 1280 << 16 << 777;
        QTest::newRow("1024x768") << 1024 << 768 << 26 << 680;
        QTest::newRow("1920x1200") << 1920 << 1200 << 261 << 777;
        // On a low screen the panel height shrinks to 512 so it stays inside the window.
        QTest::newRow("low: the panel fits the window") << 1366 << 600 << 164 << 512;
    }
    void zivovoveBildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormZivovove f;
        f.Einrichten();
        QTEST(f.X0, "x0");
        // The history panel is never taller than the window.
        QTEST(f.PanelZivovove->height(), "panelHoehe");
        QVERIFY(f.PanelZivovove->y() >= 16);
        // The panel ends at least 32 pixels above the bottom of BildHoehe.
        QVERIFY(f.PanelZivovove->y() + f.PanelZivovove->height() <= BildHoehe - 32);
        // The figure and, in both languages, the calculation beside it stay on the canvas.
        f.show();
        Ereignisse();
        const int W = f.Image1->width(), H = f.Image1->height();
        QVERIFY(f.P4.y() < H && f.P4.x() < W);
        for (bool deutsch : {true, false}) {
            // Deutsch is set before BisSchritt so step 11 is drawn in that language.
            Deutsch = deutsch;
            BisSchritt(&f, 11);
            // The column right of the figure, from 8 pixels past P4 to the right edge, below the
            // first three text lines.
            const QRect spalte(f.P4.x() + 8, 3 * Zeilenhoehe, W - f.P4.x() - 8, H - 3 * Zeilenhoehe);
            // Ink must end at least 2 pixels before the right edge in both languages.
            QVERIFY2(rechtesterPunkt(&f, spalte) < W - 2, qPrintable(QStringLiteral("ink at %1 of %2").arg(rechtesterPunkt(&f, spalte)).arg(W)));
        }
        Deutsch = true;
        f.hide();
        // Restores the default metrics for the slots that follow.
        MetrikenFuerMonitor(1043, 780);
    }
};

// The window size handed to the test main matches the size set up in initTestCase.
PYTH_TEST_MAIN(TestRechnung, 1043, 780)
#include "test_rechnung.moc"
