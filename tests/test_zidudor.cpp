// Zidudor's dissection with the default metrics (drawing area 802 x 684): points, the fades
// and the moves of the pairs with their sub-steps and waits, the window's own abort flag,
// colours, panels and language.
#include "beweishilfe.h"

#include "proofs/area/UnitZidudor.h"

#include <algorithm>

namespace {

int pixelZahl(const QImage &bild, TColor farbe)
{
    const QRgb gesucht = QFarbe(farbe).rgb();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) == gesucht;
    return n;
}

} // namespace

class TestZidudor : public QObject {
    Q_OBJECT
    TTestFenster<TFormZidudor> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }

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
        QCOMPARE(f->Einheit, 22);
        QCOMPARE(f->SeiteA, 110);
        QCOMPARE(f->SeiteB, 264);
        QCOMPARE(f->SeiteC, 286);
        QCOMPARE(f->HoeheH, 102);
        QCOMPARE(f->AbschnittP, 42);
        QCOMPARE(f->AbschnittQ, 244);
        QCOMPARE(f->X0, 336);
        QCOMPARE(f->Y0, 356);
        QCOMPARE(f->dA, 30);
        QCOMPARE(f->dB, 71);
        QCOMPARE(f->A, QPoint(336, 356));
        QCOMPARE(f->B, QPoint(622, 356));
        QCOMPARE(f->C, QPoint(580, 254));
        QCOMPARE(f->F, QPoint(234, 112));
        QCOMPARE(f->G, QPoint(478, 10));
        QCOMPARE(f->M, QPoint(407, 183));
        QCOMPARE(f->SO, QPoint(407, 40));
        QCOMPARE(f->SL, QPoint(264, 183));
        QCOMPARE(f->KR, QPoint(551, 529));
        QCOMPARE(f->KO, QPoint(509, 427));
        QCOMPARE(f->KL, QPoint(407, 469));
        QCOMPARE(f->KU, QPoint(449, 571));
        // Each piece is its place moved: M goes to the place's corner of the square on c.
        const QPoint ecken[4] = {f->D, f->E, f->A, f->B};
        const int m[4] = {2, 1, 0, 3}; // where M stands in each piece's list
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(f->Stueck[k][m[k]], f->M);
            const QPoint weg = ecken[k] - f->M;
            for (int i = 0; i < 4; ++i)
                QVERIFY2((f->Stueck[k][i] + weg - f->Platz[k][i]).manhattanLength() <= 2, qPrintable(QStringLiteral("pair %1, corner %2").arg(k + 1).arg(i)));
        }
    }

    void panels()
    {
        QCOMPARE(f->PanelSatz->y(), 427);
        QVERIFY(f->PanelSatz->width() - 16 <= f->X0 - 64);
        QCOMPARE(f->PanelSatz->x(), (f->X0 - f->PanelSatz->width()) / 2);
        QCOMPARE(f->PanelZidudor->geometry(), QRect(8, 40, 802, 512));
        QCOMPARE(f->PanelZidudor->Panel2->geometry(), QRect(665, 175, 129, 161));
        QCOMPARE(f->PanelZidudor->Panel3->geometry(), QRect(665, 344, 129, 25));
        QCOMPARE(f->PanelZidudor->Panel3->Caption(), QStringLiteral("Zurod Zidudor"));
        QVERIFY(!f->PanelZidudor->Image2->Bild().isNull());
        for (int s = 0; s <= 10; ++s) {
            BisSchritt(*f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s > 8);
            QCOMPARE(f->PanelZidudor->isVisible(), s == 10);
        }
        QCOMPARE(f->PanelSatz->y(), 427);
    }

    void schmaleBildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("portrait 800x1280") << 800 << 1280;
        QTest::newRow("tiny 640x480") << 640 << 480;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void schmaleBildschirme()
    {
        // The scale is bounded by the width too, so the squares stay on the drawing area.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormZidudor g;
        g.Einrichten();
        const int W = g.Image1->width(), H = g.Image1->height();
        QVERIFY(g.Einheit >= 1);
        QVERIFY2(g.F.x() >= 0 && g.H.x() < W, qPrintable(QStringLiteral("%1..%2 of %3").arg(g.F.x()).arg(g.H.x()).arg(W)));
        QVERIFY(g.G.y() >= 0 && g.E.y() < H);
        PythDatenInitialisieren();
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("fade");    // sub-steps of the fade, each (4 - tempo) * 30 ms
        QTest::addColumn<int>("bewegung"); // sub-steps of the move, each (4 - tempo) * 10 ms
        QTest::newRow("squares lighten, tempo 3") << 3 << 3 << 8 << 0;
        QTest::newRow("squares lighten, tempo 1") << 3 << 1 << 32 << 0;
        QTest::newRow("pair 1, tempo 3") << 4 << 3 << 8 << 42;
        QTest::newRow("pair 2, tempo 3") << 5 << 3 << 8 << 39;
        QTest::newRow("pair 3, tempo 3") << 6 << 3 << 8 << 15;
        QTest::newRow("pair 4, tempo 3") << 7 << 3 << 8 << 23;
        QTest::newRow("hole and square on a, tempo 3") << 8 << 3 << 8 << 23;
        QTest::newRow("pair 1, tempo 2") << 4 << 2 << 16 << 63;
        QTest::newRow("pair 1, tempo 1") << 4 << 1 << 32 << 126;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, fade);
        QFETCH(int, bewegung);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(AnzahlWerte(w, (4 - tempo) * 30), fade);
        QCOMPARE(AnzahlWerte(w, (4 - tempo) * 10), bewegung);
        const int pause = bewegung > 0 ? 1 : 0; // once after the move
        QCOMPARE(AnzahlWerte(w, (4 - tempo) * 150), pause);
        QCOMPARE(int(w.size()), fade + bewegung + pause);
        if (pause)
            QCOMPARE(w.back(), (4 - tempo) * 150);
    }

    void kopienTreffenSichUndVerschwinden_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("pair 1") << 4;
        QTest::newRow("pair 4") << 7;
        QTest::newRow("hole and square on a") << 8;
    }
    void kopienTreffenSichUndVerschwinden()
    {
        // During the closing pause both light-red copies stand halfway; afterwards the scene
        // covers them: no light-red pixel is left.
        QFETCH(int, schritt);
        BisSchritt(*f, schritt - 1, 3);
        TVirtuelleUhrAktiv v;
        int hellrotInDerPause = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (v.uhr.Wartezeiten[size_t(i)] == 150)
                hellrotInDerPause = pixelZahl(Bild(*f), FarbeAus(FarbeHellrot));
        };
        f->BitBtnWeiterClick();
        QVERIFY(hellrotInDerPause > 1000);
        QCOMPARE(pixelZahl(Bild(*f), FarbeAus(FarbeHellrot)), 0);
    }

    void farben()
    {
        const TColor hellblau = FarbeAus(FarbeHellblau), rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen);
        BisSchritt(*f, 3);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz[k]))), Hex(hellblau));
            QCOMPARE(Hex(pixel(Schwerpunkt(f->Stueck[k]))), Hex(hellblau));
        }
        QCOMPARE(Hex(pixel(Schwerpunkt({f->B, f->H, f->K, f->C}))), Hex(hellblau));
        for (int k = 0; k < 4; ++k) {
            f->BitBtnWeiterClick(); // pair k marked: place red, piece green, the later ones still light blue
            for (int j = 0; j < 4; ++j) {
                QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz[j]))), Hex(j <= k ? rot : hellblau));
                QCOMPARE(Hex(pixel(Schwerpunkt(f->Stueck[j]))), Hex(j <= k ? gruen : hellblau));
            }
        }
        f->BitBtnWeiterClick(); // 8: the hole red within the square on c, the square on a blue
        QCOMPARE(Hex(pixel(Schwerpunkt({f->KR, f->KO, f->KL, f->KU}))), Hex(rot));
        QCOMPARE(Hex(pixel((3 * f->B + f->K) / 4)), Hex(FarbeAus(FarbeBlau)));
        f->BitBtnWeiterClick(); // 9: the squares whole with their labels; no cut lines
        QCOMPARE(Hex(pixel((f->SU + f->M) / 2)), Hex(gruen));
        f->BitBtnWeiterClick(); // 10: the closing figure with the cuts
        QCOMPARE(Hex(pixel((f->SU + f->M) / 2)), Hex(clSchwarz));
        QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz[0]))), Hex(rot));
    }

    void eigeneFlags()
    {
        // The shared abort flag does not reach this window's loops.
        BisSchritt(*f, 3, 3);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 10)
                    Abbrechen = true;
            };
            f->BitBtnWeiterClick();
            QCOMPARE(int(v.uhr.Wartezeiten.size()), 8 + 42 + 1);
        }
        // Its own flag set during the fade: the fade runs to its end, the move ends after its
        // first sub-step, the pause still follows.
        BisSchritt(*f, 3, 3);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                f->EigenesAbbrechen = true;
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 8 + 1 + 1);
        QCOMPARE(f->Schritt, 4);
        // The next step clears it again.
        v.uhr.BeiWarten = nullptr;
        v.uhr.Leeren();
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 8 + 39 + 1);
        // Back to the menu sets the window's own flag only.
        Abbrechen = false;
        f->BitBtnBeendenClick();
        QVERIFY(f->EigenesAbbrechen);
        QVERIFY(!Abbrechen);
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
    }

    void schliessenWaehrendDerBewegung()
    {
        // Closing the window inside a move ends the run: nothing more is drawn or waited.
        BisSchritt(*f, 4, 1);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 40)
                f->close();
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 41);
        QVERIFY(!f->isVisible());
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QVERIFY(f->BitBtnWeiter->isEnabled());
    }

    void spracheAmEnde()
    {
        BisSchritt(*f, 10);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 10);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Zurod Zidudor"));
        const QString text = f->PanelZidudor->RichEdit->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("This proof was found in 1873 by the Englishman")));
        QVERIFY(text.contains(QStringLiteral("Zurod Zidudor (1801 - 1898)")));
        QVERIFY(f->PanelSatz->isVisible() && f->PanelZidudor->isVisible());
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QVERIFY(f->PanelZidudor->RichEdit->toPlainText().startsWith(QStringLiteral("Diesen Beweis fand im Jahr 1873 der Engländer")));
    }
};

PYTH_TEST_MAIN(TestZidudor, 1043, 780)
#include "test_zidudor.moc"
