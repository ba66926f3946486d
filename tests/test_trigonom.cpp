// The proof with a little trigonometry on a 1024 x 768 monitor (drawing surface 783 x 672):
// figure numbers, the sub-steps and waits of the four moving steps, the turned triangle's
// centre, colours, the remark panel limited to the window, the panels and the language.
#include "beweishilfe.h"
#include "metriken.h"

#include "proofs/thought/UnitTrigonom.h"

class TestTrigonom : public QObject {
    Q_OBJECT
    TTestFenster<TFormTrigonom> f;

private slots:
    void initTestCase()
    {
        // The line pitch once every window of the program exists.
        f.Aufstellen(1024, 768, MetrikenNachDemStart);
    }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        if (!Deutsch)
            QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void figur()
    {
        QCOMPARE(f->Image1->size(), QSize(783, 672));
        QCOMPARE(f->Einheit, 16);
        QCOMPARE(f->SeiteA, 128);
        QCOMPARE(f->SeiteB, 240);
        QCOMPARE(f->SeiteC, 272);
        QCOMPARE(f->HoeheH, 113);
        QCOMPARE(f->X0, 487);
        QCOMPARE(f->Y0, 129);
        QCOMPARE(f->WinkelRadius, 48);
        QCOMPARE(f->C1, QPoint(487 + 212, 16)); // rounded(240² / 272) = 212
        QCOMPARE(f->PanelSatz->pos(), QPoint((487 - 32 - f->PanelSatz->width()) / 2, 129));
        QVERIFY(f->PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
    }

    void einheit_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("1024x768: the width bounds") << 783 << 672 << 16;
        QTest::newRow("wide and low: the height bounds") << 1679 << 400 << 11;
        QTest::newRow("tiny: at least 1") << 20 << 20 << 1;
    }
    void einheit()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QTEST(TFormTrigonom::EinheitFuer(w, h), "einheit");
    }

    void teilschritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        // Tempo 1: the most sub-steps. The turn and the slide start at sub-step 2.
        QTest::newRow("turn tempo 1: 2 a") << 4 << 1 << 256 << 255 << 90;
        QTest::newRow("mirror at b tempo 1: a") << 5 << 1 << 128 << 128 << 90;
        QTest::newRow("slide tempo 1: (a + 16) / 2") << 7 << 1 << 72 << 71 << 90;
        QTest::newRow("mirror at c tempo 1: h") << 8 << 1 << 113 << 113 << 15;
        QTest::newRow("turn tempo 3") << 4 << 3 << 85 << 84 << 30;
        QTest::newRow("mirror at b tempo 3") << 5 << 3 << 43 << 43 << 30;
        QTest::newRow("slide tempo 3") << 7 << 3 << 24 << 23 << 30;
        QTest::newRow("mirror at c tempo 3") << 8 << 3 << 38 << 38 << 5;
        QTest::newRow("turn tempo 4: at once") << 4 << 4 << 64 << 0 << 0;
        QTest::newRow("mirror at c tempo 4: at once") << 8 << 4 << 28 << 0 << 0;
    }
    void teilschritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        const int zaehler[] = {0, 0, 0, 0, f->SchritteDrehen(tempo), f->SchritteSpiegelnB(tempo), 0,
                               f->SchritteSchieben(tempo), f->SchritteSpiegelnC(tempo)};
        QTEST(zaehler[schritt], "n");
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void animiertWieWiederholt_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("turn") << 4;
        QTest::newRow("mirror at b") << 5;
        QTest::newRow("slide") << 7;
        QTest::newRow("mirror at c") << 8;
    }
    void animiertWieWiederholt()
    {
        // Every moving step ends on the picture that the replay draws at once.
        QFETCH(int, schritt);
        BisSchritt(f, schritt - 1, 3);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QVERIFY(!v.uhr.Wartezeiten.empty());
        const QImage animiert = f->Leinwand().Bild().copy();
        f->BitBtnWeiterClick();
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(f->Leinwand().Bild(), animiert);
    }

    void drehungUmEinenEckpunkt()
    {
        // The turn's centre A2 has a zero vector: it moves by exactly the shift, and the
        // triangle ends at the left edge with its leg a upright.
        BisSchritt(f, 4);
        QCOMPARE(f->A2, QPoint(f->SeiteB + 32, f->Y0 + f->SeiteA));
        QVERIFY((f->B2 - QPoint(32, f->Y0)).manhattanLength() <= 2);
        QVERIFY((f->C2 - QPoint(32, f->Y0 + f->SeiteA)).manhattanLength() <= 2);
        QCOMPARE(Hex(PixelBei(f, Innen(f->C2, f->A2, f->B2))), Hex(FarbeAus(FarbeHellgruen)));
        // Triangle 1 has no hole where the copy left it.
        QCOMPARE(Hex(PixelBei(f, Innen(f->C1, f->A1, f->B1))), Hex(FarbeAus(FarbeDreieck)));
    }

    void spiegelungen()
    {
        BisSchritt(f, 5);
        QCOMPARE(f->M, QPoint(f->B2.x(), f->B2.y() + 2 * f->SeiteA));
        QCOMPARE(Hex(PixelBei(f, Innen(f->C2, f->A2, f->M))), Hex(FarbeAus(FarbeHellgruen)));
        BisSchritt(f, 8);
        QCOMPARE(f->A3, f->A1 + QPoint(0, f->SeiteA + 16));
        QCOMPARE(f->N, QPoint(f->C3.x(), f->C3.y() + 2 * f->HoeheH));
        QCOMPARE(Hex(PixelBei(f, Innen(f->N, f->A3, f->B3))), Hex(FarbeAus(FarbeHellgruen)));
        QCOMPARE(Hex(PixelBei(f, Innen(f->C1, f->A1, f->B1))), Hex(FarbeAus(FarbeDreieck)));
        // Step 9: the dashed purple line C3N.
        f->BitBtnWeiterClick();
        int lila = 0;
        for (int y = f->C3.y() + 60; y < f->N.y() - 60; ++y)
            lila += PixelBei(f, QPoint(f->C3.x(), y)) == clPurpur;
        QVERIFY(lila > 20);
    }

    void summeAufDerLeinwand_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German") << true;
        QTest::newRow("English") << false;
    }
    void summeAufDerLeinwand()
    {
        // The sum of the kite's two areas ends short of the right edge.
        QFETCH(bool, deutsch);
        BisSchritt(f, 9);
        QTest::mouseClick(deutsch ? f->ImageDeutsch : f->ImageEnglisch, Qt::LeftButton);
        const int w = f->Image1->width();
        const QRect zeile(0, f->Y6 + Zeilenhoehe, w, Zeilenhoehe);
        QCOMPARE(Gemalt(f, QRect(w - 8, zeile.top(), 8, zeile.height())), 0);
        QVERIFY(Gemalt(f, QRect(w - 40, zeile.top(), 32, zeile.height())) > 20);
    }

    void panels_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("satz");
        QTest::addColumn<bool>("bemerkung");
        QTest::newRow("10") << 10 << false << false;
        QTest::newRow("11") << 11 << true << false;
        QTest::newRow("12") << 12 << true << true;
    }
    void panels()
    {
        QFETCH(int, schritt);
        BisSchritt(f, schritt);
        QTEST(f->PanelSatz->isVisible(), "satz");
        QTEST(f->PanelBemerkung->isVisible(), "bemerkung");
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QTEST(f->PanelSatz->isVisible(), "satz");
        QTEST(f->PanelBemerkung->isVisible(), "bemerkung");
        if (schritt >= 11)
            QCOMPARE(f->PanelSatz->y(), f->Y10 + Zeilenhoehe15 + 8);
    }

    void bemerkung_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("hoehe");
        // 449 as designed, but never below the drawing surface's bottom (8 + BildHoehe - 56).
        QTest::newRow("1024x768: limited") << 1024 << 768 << 8 + 728 - 56 - 248;
        QTest::newRow("800x600: limited") << 800 << 600 << 8 + 560 - 56 - 248;
        QTest::newRow("1920x1080") << 1920 << 1080 << 449;
    }
    void bemerkung()
    {
        // The remark keeps its place and fits its heading, but never runs off the window.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormTrigonom g;
        g.Einrichten();
        const QRect r = g.PanelBemerkung->geometry();
        QCOMPARE(r.topLeft(), QPoint(136, 248));
        QTEST(r.height(), "hoehe");
        QVERIFY(r.bottom() < BildHoehe);
        QVERIFY(g.Image1->geometry().contains(r));
        QVERIFY(r.right() < SpalteLinks);
        QCOMPARE(g.RichEdit1->geometry(), QRect(8, 8, r.width() - 16, r.height() - 16));
        g.LabelTest->setFont(SchriftPunkte(SchriftNormal));
        g.LabelTest->SetzeCaption(QStringLiteral("Dieser Beweis mag manchem etwas im Magen liegen:"));
        QCOMPARE(r.width(), Minimum(g.LabelTest->width() + 96, SpalteLinks - 136 - 16));
        MetrikenNachDemStart(1024, 768);
    }

    void sprache()
    {
        // In English only the prose changes: the formula of step 0 is the same picture.
        BisSchritt(f, 3);
        const QRect formel(0, 2 * Zeilenhoehe + Zeilenhoehe125, f->X0 - 8, Zeilenhoehe);
        const QRect satz(0, 2 * Zeilenhoehe, f->X0 - 8, Zeilenhoehe125 - 8);
        // The image is Feinheit() times the logical size: copy the same logical areas at every fineness.
        const auto ausschnitt = [this](const QRect &r) {
            const int k = f->Leinwand().Feinheit();
            return f->Leinwand().Bild().copy(QRect(r.topLeft() * k, r.size() * k));
        };
        const QImage formelDe = ausschnitt(formel), satzDe = ausschnitt(satz);
        QVERIFY(Gemalt(f, formel) > 100);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 3);
        QCOMPARE(ausschnitt(formel), formelDe);
        QVERIFY(ausschnitt(satz) != satzDe);
        QVERIFY(f->RichEdit1->toPlainText().contains(QStringLiteral("a²/s  +  b²/s  =  c²/s .")));
        QVERIFY(f->RichEdit1->toPlainText().startsWith(QStringLiteral("This proof may be indigestible for you.")));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  3 / 12"));
    }
};

PYTH_TEST_MAIN(TestTrigonom, 1024, 768)
#include "test_trigonom.moc"
