// The variation of Davoze's proof: scale and layout on three monitors (the figure with every
// sweep at the bottom right of the text, the text column at least 360 pixels wide), the three
// turns with their sub-steps and their sense, colours at computed points, the formula panel,
// step back and the language switch.
#include "beweishilfe.h"
#include "metriken.h"

#include "proofs/calculation/UnitDavozeVaria.h"

namespace {

// The rectangle swept by the turns: 13 units left of C, 25 above it, 5 below it.
QRect Schwenkbereich(const TFormDavozeVaria &g)
{
    return QRect(QPoint(g.X0 - g.SeiteC, g.Y0 - g.SeiteA - g.SeiteC), QPoint(g.X0 + g.SeiteA, g.Y0 + g.SeiteB));
}

} // namespace

class TestDavozeVaria : public QObject {
    Q_OBJECT
    TTestFenster<TFormDavozeVaria> f;

private slots:
    void initTestCase() { f.Aufstellen(1024, 768, MetrikenNachDemStart); }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        if (!Deutsch)
            QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void einheit_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("1024x768: the text column bounds") << 783 << 672 << 14;
        QTest::newRow("1920x1080: the height bounds") << 1679 << 984 << 31;
        QTest::newRow("narrow: at least 1") << 300 << 200 << 1;
    }
    void einheit()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QTEST(TFormDavozeVaria::EinheitFuer(w, h), "einheit");
    }

    void layout_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("1920x1080") << 1920 << 1080;
        QTest::newRow("3840x2160") << 3840 << 2160;
    }
    void layout()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenNachDemStart(w, h);
        TFormDavozeVaria g;
        g.Einrichten();
        g.show();
        Ereignisse();
        const QRect bild(QPoint(0, 0), g.Image1->size());
        // The turns end on the square on a and the quadrilateral G1, A, H3, G2.
        const int a = g.SeiteA, b = g.SeiteB;
        QCOMPARE(g.G1, g.C + QPoint(b, 0));
        QCOMPARE(g.G2, g.C + QPoint(0, -a));
        QCOMPARE(g.H1, g.C + QPoint(a - b, -a));
        QCOMPARE(g.H2, g.C + QPoint(a, -a));
        QCOMPARE(g.H3, g.C + QPoint(a, -a - b));
        // Every sweep lies on the canvas, right of the text column with a gap, and the column
        // keeps at least 360 pixels.
        const QRect schwenk = Schwenkbereich(g);
        QVERIFY2(bild.contains(schwenk), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(schwenk.x()).arg(schwenk.y()).arg(schwenk.width()).arg(schwenk.height())));
        QVERIFY(g.TextBreite >= TFormDavozeVaria::MinTextBreite);
        QVERIFY(16 + g.TextBreite + 16 <= schwenk.left());
        QVERIFY(g.FormelGroesse >= TFormDavozeVaria::MinSatzSchrift && g.FormelGroesse <= SchriftGross);
        const QRect spalteBisFigur(16 + g.TextBreite + 2, 0, schwenk.left() - 16 - g.TextBreite - 4, g.FigurUnten());
        for (bool deutsch : {true, false}) {
            QTest::mouseClick(deutsch ? g.ImageDeutsch : g.ImageEnglisch, Qt::LeftButton);
            for (int s = 0; s <= 9; ++s) {
                BisSchritt(g, s);
                // No text runs from the column towards the figure, and nothing at the edges.
                QCOMPARE(Gemalt(&g, spalteBisFigur), 0);
                QCOMPARE(Gemalt(&g, QRect(0, 0, 8, bild.height())), 0);
                QCOMPARE(Gemalt(&g, QRect(0, bild.height() - 6, bild.width(), 6)), 0);
            }
            // The last text line ends above the bottom edge: a line of background below it.
            QVERIFY(g.TextZeile <= bild.height());
            // The panel stands inside the canvas below the figure, in a font of 10 points or more.
            QVERIFY(g.PanelSatz->isVisible());
            const QRect p = g.PanelSatz->geometry().translated(-g.Image1->pos());
            QVERIFY(bild.contains(p));
            // Below the figure, or below the text in the column: never over the figure or a line.
            QVERIFY(p.top() >= g.FigurUnten() || (p.right() < schwenk.left() && p.top() > g.TextZeile - Zeilenhoehe));
            QVERIFY(g.SatzGroesse >= TFormDavozeVaria::MinSatzSchrift);
            QCOMPARE(qRound(g.PanelSatz->font().pixelSize() * 72.0 / 96), g.SatzGroesse);
        }
        QTest::mouseClick(g.ImageDeutsch, Qt::LeftButton);
        MetrikenNachDemStart(1024, 768);
    }

    void drehungen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("copy, quarter, tempo 3") << 1 << 3 << 42 << 30;
        QTest::newRow("triangle, quarter, tempo 1") << 2 << 1 << 126 << 90;
        QTest::newRow("top piece, three quarters, tempo 3") << 4 << 3 << 126 << 30;
        QTest::newRow("top piece, three quarters, tempo 2") << 4 << 2 << 188 << 60;
        QTest::newRow("tempo 4: at once") << 4 << 4 << 0 << 0;
    }
    void drehungen()
    {
        // The turns' sub-steps and waits; the animated end equals the replay.
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(f, schritt - 1, tempo);
        QImage animiert;
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
            QCOMPARE(f->Schritt, schritt);
            QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
            for (int w : v.uhr.Wartezeiten)
                QCOMPARE(w, warten);
            animiert = Bild(f);
        }
        f->TrackBarTempo->setValue(4);
        f->BitBtnWeiterClick();
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Bild(f), animiert);
    }

    void dreiviertelImUhrzeigersinn()
    {
        // The piece at G2 turns clockwise: on its way it passes below and left of G2, where a
        // counter-clockwise turn never comes, and it ends on G2, H3, H2.
        BisSchritt(f, 3, 3);
        const int a = f->SeiteA;
        const QPoint links = f->G2 + QPoint(-a / 3, a / 2);
        QCOMPARE(Hex(PixelBei(f, links)), Hex(FarbeAus(FarbeHintergrund)));
        bool vorbei = false;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int) { vorbei = vorbei || PixelBei(f, links) == FarbeAus(FarbeDreieck); };
        f->BitBtnWeiterClick();
        QVERIFY(vorbei);
        QCOMPARE(Hex(PixelBei(f, links)), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(PixelBei(f, Innen(f->G2, f->H2, f->H3))), Hex(FarbeAus(FarbeDreieck)));
    }

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("ort");
        QTest::addColumn<int>("farbe");
        f.Aufstellen(1024, 768, MetrikenNachDemStart);
        const TFormDavozeVaria &g = *f;
        const int dreieck = FarbeAus(FarbeDreieck), hg = FarbeAus(FarbeHintergrund);
        QTest::newRow("0: the triangle") << 0 << Innen(g.C, g.A, g.B) << dreieck;
        QTest::newRow("1: the copy above the leg a") << 1 << Innen(g.G2, g.C, g.G1) << dreieck;
        QTest::newRow("1: the triangle stays") << 1 << Innen(g.C, g.A, g.B) << dreieck;
        QTest::newRow("2: the triangle has left its place") << 2 << Innen(g.C, g.A, g.B) << hg;
        QTest::newRow("2: ... for H1, A, H2") << 2 << Innen(g.H1, g.A, g.H2) << dreieck;
        QTest::newRow("2: the gap in the square") << 2 << Schwerpunkt({g.G1, g.A, g.H1, g.G2}) << hg;
        QTest::newRow("4: the copy has left C") << 4 << Innen(g.C, g.G1, g.G2) << hg;
        QTest::newRow("4: ... for G2, H3, H2") << 4 << Innen(g.G2, g.H2, g.H3) << dreieck;
        QTest::newRow("5: red half square on c") << 5 << Innen(g.H3, g.G1, g.G2) << int(FarbeAus(FarbeRot));
        QTest::newRow("5: light orange G1, A, H3") << 5 << Innen(g.A, g.G1, g.H3) << int(FarbeAus(FarbeHellorange));
        QTest::newRow("9: still orange") << 9 << Innen(g.H3, g.G1, g.A) << int(FarbeAus(FarbeHellorange));
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, ort);
        QFETCH(int, farbe);
        BisSchritt(f, schritt);
        QCOMPARE(Hex(PixelBei(f, ort)), Hex(TColor(farbe)));
    }

    void zurueckUndSprache()
    {
        // Back from 3 to 2 brings the two sentences of the turns back; back from 9 hides the panel.
        BisSchritt(f, 2);
        const QImage schritt2 = Bild(f);
        f->BitBtnWeiterClick();
        QVERIFY(Bild(f) != schritt2);
        f->BitBtn1ZurueckClick();
        QCOMPARE(Bild(f), schritt2);
        BisSchritt(f, 8);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        const QImage deutsch = Logisch(*f);
        // English: the same figure, other text; the panel stays.
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 9);
        QVERIFY(f->PanelSatz->isVisible());
        const QRect figur = f->FigurRechteck();
        QCOMPARE(Logisch(*f).copy(figur), deutsch.copy(figur));
        QVERIFY(Logisch(*f) != deutsch);
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

};

PYTH_TEST_MAIN(TestDavozeVaria, 1024, 768)
#include "test_davozevaria.moc"
