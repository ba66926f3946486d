// Pythagorean triples: the layout numbers on named monitors (columns, pitch, scale, the fourth
// example triangle), the column rule at its bounds, colours inside the pieces of every page,
// the highlights on the numbers they mark, the three equals signs of the proof in one column,
// erasing and replaying (step back from 12, language switch) and the step buttons.
#include "beweishilfe.h"
#include "metriken.h"

#include "explorations/UnitPythTripel.h"

namespace {

using TFenster = TFormPythTripel;

using TFixture = TGezeigtesFenster<TFenster>;

bool Dunkel(TColor c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return r + g + b < 200;
}

// Dark (text) pixels in a rectangle of the canvas.
int DunkelZaehlen(TFenster &f, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Dunkel(PixelBei(f, QPoint(x, y)));
    return n;
}

} // namespace

class TestPythTripel : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MetrikenNachDemStart(1024, 768);
    }

    void anordnung_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("masstab");
        // Grundlinie: max(Round(8·15/17·m), Round(12k/5·m)) + 13 + 64.
        QTest::addColumn<int>("grundlinie");
        QTest::newRow("1024x768") << QSize(1024, 768) << 783 << 18 << 41 << 2 << 15 << 106 + 77;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1039 << 20 << 49 << 3 << 18 << 130 + 77;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1679 << 32 << 50 << 3 << 30 << 216 + 77;
    }
    void anordnung()
    {
        QFETCH(QSize, monitor);
        QFETCH(int, breite);
        QFETCH(int, anzahl);
        QFETCH(int, spalte);
        QFETCH(int, k);
        QFETCH(int, masstab);
        QFETCH(int, grundlinie);
        MetrikenNachDemStart(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        QCOMPARE(f.Image1->geometry(), QRect(8, 72, breite, BildHoehe - 96));
        QCOMPARE(f.PanelTitel->geometry(), QRect(152, 16, 505, 49));
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(BildBreite - 177 - 32, BildHoehe - 105 - 48, 177, 105));
        QCOMPARE(f.PanelSimulation->size(), QSize(177, 425));
        QCOMPARE(int(f.Anzahl), anzahl);
        QCOMPARE(f.Spalte, spalte);
        QCOMPARE(f.Faktor, k);
        QCOMPARE(int(f.Masstab), masstab);
        QCOMPARE(f.Grundlinie, grundlinie);
        // The fourth example triangle and every triangle and its equations on the canvas.
        QCOMPARE(f.Dreiecke[3].a, 3 * k);
        QCOMPARE(f.Dreiecke[3].c, 5 * k);
        for (const auto &d : f.Dreiecke) {
            QVERIFY(d.B.x() < breite - 8);
            QVERIFY(d.C.y() > 30);
        }
        // The last column of numbers ends on the canvas.
        QVERIFY(f.SpalteX(f.Anzahl) + 24 < breite);
        // No tempo and no pause: the column holds the counter and the three step buttons.
        QVERIFY(!f.PanelSimulation2->isVisible());
        QCOMPARE(f.PanelSchrittNr->Caption(), QStringLiteral("Schritt  0 / 15"));
    }

    void zahlenreihe_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("spalte");
        // Narrower than 912: 18 columns with a pitch below 48.
        QTest::newRow("500") << 500 << 18 << 26;
        QTest::newRow("911") << 911 << 18 << 47;
        QTest::newRow("912") << 912 << 18 << 48;
        QTest::newRow("1000") << 1000 << 19 << 50;
        // Wide: columns are added until the pitch is at most 50.
        QTest::newRow("2000") << 2000 << 39 << 50;
    }
    void zahlenreihe()
    {
        QFETCH(int, breite);
        QFETCH(int, anzahl);
        QFETCH(int, spalte);
        const TFenster::TZahlenreihe z = TFenster::ZahlenreiheFuer(breite);
        QCOMPARE(int(z.Anzahl), anzahl);
        QCOMPARE(z.Spalte, spalte);
        QCOMPARE(TFenster::FaktorFuer(849), 2);
        QCOMPARE(TFenster::FaktorFuer(850), 3);
    }

    // Colours inside the pieces of each page, at points computed from the layout.
    void innenpunkte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("stueck");
        QTest::addColumn<TColor>("farbe");
        // 0..3: the centroids of the four example triangles.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("dreieck%d", i) << 0 << i << FarbeAus(FarbeDreieck);
        // 10..: highlight boxes beside their numbers (squares row: k, differences row: 100 + k).
        QTest::newRow("limette-144") << 7 << 12 << clLimette;
        QTest::newRow("limette-169") << 7 << 13 << clLimette;
        QTest::newRow("limette-25") << 7 << 112 << clLimette;
        QTest::newRow("cyan-225") << 8 << 15 << clCyan;
        QTest::newRow("cyan-289") << 8 << 17 << clCyan;
        QTest::newRow("cyan-31") << 8 << 115 << clCyan;
        QTest::newRow("cyan-33") << 8 << 116 << clCyan;
        QTest::newRow("weiss-64") << 9 << 8 << clWeiss;
        QTest::newRow("weiss-100") << 9 << 10 << clWeiss;
        QTest::newRow("weiss-17") << 9 << 108 << clWeiss;
        QTest::newRow("weiss-19") << 9 << 109 << clWeiss;
        // Not highlighted: the square 121 and the difference 21 stay on the background.
        QTest::newRow("frei-121") << 9 << 11 << FarbeAus(FarbeHintergrund);
        QTest::newRow("frei-21") << 9 << 110 << FarbeAus(FarbeHintergrund);
    }
    void innenpunkte()
    {
        QFETCH(int, schritt);
        QFETCH(int, stueck);
        QFETCH(TColor, farbe);
        TFixture t;
        TFenster &f = t.f;
        BisSchritt(f, schritt);
        QPoint p;
        if (schritt == 0) {
            const auto &d = f.Dreiecke[size_t(stueck)];
            p = QPoint((d.A.x() + d.B.x() + d.C.x()) / 3, (d.A.y() + d.B.y() + d.C.y()) / 3);
        } else {
            // In the number's box, at its centre, one pixel below its top (above the digits).
            const bool differenz = stueck > 100;
            const int k = stueck % 100;
            p = QPoint(differenz ? f.DifferenzX(k) : f.SpalteX(k), (differenz ? f.DifferenzenY() : f.QuadrateY()) + 1);
        }
        QCOMPARE(Hex(PixelBei(f, p)), Hex(farbe));
    }

    void gleichheitszeichen_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("de") << true;
        QTest::newRow("en") << false;
    }
    void gleichheitszeichen()
    {
        // The equals signs of the claim (step 12) and of both lines of step 13 stand in one
        // column: each line starts so far left as the text before its sign is wide.
        QFETCH(bool, deutsch);
        Deutsch = deutsch;
        TFixture t;
        TFenster &f = t.f;
        BisSchritt(f, 13);
        QCOMPARE(f.GleichheitsX[0], f.GleichX);
        QCOMPARE(f.GleichheitsX[1], f.GleichX);
        QCOMPARE(f.GleichheitsX[2], f.GleichX);
        // On the canvas: the first dark pixel right of GleichX - 2 in each line is the sign's left end.
        const int ys[3] = {f.Y12 + 4 * f.Zh125, f.Y13, f.Y13 + f.Zh15};
        const int h = f.Leinwand().TextHeight(QStringLiteral("="));
        int links[3];
        for (int i = 0; i < 3; ++i) {
            links[i] = -1;
            for (int x = f.GleichX - 2; x < f.GleichX + 30 && links[i] < 0; ++x)
                if (DunkelZaehlen(f, QRect(x, ys[i], 1, h)) > 0)
                    links[i] = x;
            QVERIFY(links[i] >= 0);
        }
        QCOMPARE(links[1], links[0]);
        QCOMPARE(links[2], links[0]);
        // Each line's ⇔ stands 40 pixels and more left of the line.
        QVERIFY(DunkelZaehlen(f, QRect(f.TextLinks, ys[1], f.GleichX / 2, h)) > 0);
    }

    void loeschen()
    {
        // Step 2 erases the sentences of step 1 below its question; step 12 erases the example of
        // step 11, and going back from 12 shows that example again, as the replay draws it.
        TFixture t;
        TFenster &f = t.f;
        BisSchritt(f, 1);
        const QRect zeile4(f.TextLinks, f.Y1 + 3 * f.Zh125, f.Image1->width() - 40, 20);
        QVERIFY(DunkelZaehlen(f, zeile4) > 50);
        f.BitBtnWeiterClick();
        QCOMPARE(DunkelZaehlen(f, zeile4), 0);

        BisSchritt(f, 11);
        const QImage elf = Bild(f);
        f.BitBtnWeiterClick();
        QVERIFY(Abweichung(Bild(f), elf) > 1000);
        f.BitBtn1ZurueckClick();
        QCOMPARE(f.Schritt, 11);
        QCOMPARE(Abweichung(Bild(f), elf), 0);
    }

    void seiten()
    {
        // Steps 4, 10 and 14 begin a new page: nothing of the page before stays.
        TFixture t;
        TFenster &f = t.f;
        const QRect unten(0, f.Image1->height() * 2 / 3, f.Image1->width(), f.Image1->height() / 3 - 1);
        const QRect dreiecke(0, f.Grundlinie - 20, f.Image1->width(), 10);
        BisSchritt(f, 3);
        QVERIFY(Anzahl(&f, clRot, dreiecke) > 0);
        f.BitBtnWeiterClick();
        QCOMPARE(Anzahl(&f, clRot, QRect(0, 0, f.Image1->width(), f.Image1->height())), 0);
        for (int s : {10, 14}) {
            BisSchritt(f, s - 1);
            QVERIFY(DunkelZaehlen(f, unten) > 0);
            f.BitBtnWeiterClick();
            QCOMPARE(DunkelZaehlen(f, unten), 0);
        }
    }

    void knoepfe()
    {
        TFixture t;
        TFenster &f = t.f;
        BisSchritt(f, 14);
        QCOMPARE(f.BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
        QCOMPARE(f.PanelSchrittNr->Caption(), QStringLiteral("Schritt  14 / 15"));
        f.BitBtnWeiterClick();
        QVERIFY(!f.BitBtnWeiter->isVisible());
        QVERIFY(f.BitBtn1Zurueck->isVisible() && f.BitBtnzurueckzurueck->isVisible());
        QVERIFY(f.BitBtn1Zurueck->isEnabled());
        f.BitBtnzurueckzurueckClick();
        QCOMPARE(f.Schritt, 0);
        QVERIFY(f.BitBtnWeiter->isVisible() && !f.BitBtn1Zurueck->isVisible());
    }

    void sprache()
    {
        // The flags switch the language and replay the steps: the picture is the English one.
        TFixture t;
        TFenster &f = t.f;
        BisSchritt(f, 9);
        f.SpracheWaehlen(false);
        QCOMPARE(f.Schritt, 9);
        QCOMPARE(f.PanelTitel->Caption(), QStringLiteral("Pythagorean Triples"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Triples of Pythagorean Numbers"));
        const QImage englisch = Bild(f);
        BisSchritt(f, 9);
        QCOMPARE(Abweichung(Bild(f), englisch), 0);
        f.SpracheWaehlen(true);
        QVERIFY(Abweichung(Bild(f), englisch) > 100);
        QCOMPARE(f.PanelTitel->Caption(), QStringLiteral("Pythagoräische Zahlen-Tripel"));
    }
};

PYTH_TEST_MAIN(TestPythTripel, 1024, 768)
#include "test_pythtripel.moc"
