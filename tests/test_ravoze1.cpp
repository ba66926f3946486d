// Ravoze ibn Rurev's dissection with the default metrics (drawing area 802 x 708): the full and
// the reduced figure, the pairs and their meeting points, fades and moves with their sub-steps
// and waits, colours at telling steps, the formula panel, the biography with its portrait and
// name, and the language.
#include "beweishilfe.h"

#include "proofs/area/UnitRavoze1.h"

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

class TestRavoze1 : public QObject {
    Q_OBJECT
    TTestFenster<TFormRavoze1> f;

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
        BisSchritt(*f, 0);
        QCOMPARE(f->Image1->size(), QSize(802, 708));
        QCOMPARE(f->Einheit, 23);
        QCOMPARE(f->SeiteA, 115);
        QCOMPARE(f->SeiteB, 276);
        QCOMPARE(f->SeiteC, 299);
        QCOMPARE(f->HoeheH, 106);
        QCOMPARE(f->AbschnittP, 44);
        QCOMPARE(f->AbschnittQ, 255);
        QCOMPARE(f->X0, 334);
        QCOMPARE(f->Y0, 373);
        QCOMPARE(f->G.y(), 12); // the margin above the figure
        QCOMPARE(f->R, QPoint(290, 267));
        QCOMPARE(f->N, QPoint(334, 74));
        QCOMPARE(f->T, QPoint(633, 479));
        QCOMPARE(f->PunktZ, QPoint(527, 523));
        // Each place is its piece shifted by one vector; the tilted square is the square on a shifted.
        const int c = f->SeiteC, h = f->HoeheH, p = f->AbschnittP;
        const QPoint weg[4] = {{c, c + h}, {0, c + h}, {0, h}, {c, h}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 4; ++i)
                QCOMPARE(f->Platz[k][i], f->Stueck[k][i] + weg[k]);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f->QuadratPlatz[i], f->QuadratA[i] + QPoint(-h, h + p));
    }

    // The figure lies on the drawing area on every screen class.
    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("1024x768") << 1024 << 768 << 22;
        QTest::newRow("1280x1024") << 1280 << 1024 << 31;
        QTest::newRow("1920x1080") << 1920 << 1080 << 33;
    }
    void bildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, einheit);
        MetrikenFuerMonitor(w, h);
        TFormRavoze1 g;
        g.Einrichten();
        const int W = g.Image1->width(), H = g.Image1->height();
        QCOMPARE(g.Einheit, einheit);
        QVERIFY2(g.F.x() >= 0 && g.H.x() < W, qPrintable(QStringLiteral("%1..%2 of %3").arg(g.F.x()).arg(g.H.x()).arg(W)));
        QVERIFY(g.G.y() >= 0 && g.E.y() < H);
        // At the last step the name stands under the portrait, beside the text and inside the
        // panel, wherever the panel goes.
        TVirtuelleUhrAktiv v;
        g.show();
        Ereignisse();
        BisSchritt(g, 10);
        Ereignisse();
        const QRect panel = g.PanelRavoze->geometry();
        const QRect rahmen = g.PanelRavoze->Panel2->geometry(), name = g.PanelRavoze->Panel3->geometry();
        QVERIFY(g.PanelRavoze->isVisible());
        QCOMPARE(rahmen.right(), panel.width() - 9);
        QCOMPARE(rahmen.width(), 133);
        QCOMPARE(name, QRect(rahmen.left(), rahmen.bottom() + 4, 133, 25));
        QVERIFY(g.PanelRavoze->RichEdit->geometry().right() < name.left());
        QVERIFY2(name.bottom() < panel.height() && rahmen.top() >= 0,
                 qPrintable(QStringLiteral("name %1..%2 in a panel %3 high").arg(name.top()).arg(name.bottom()).arg(panel.height())));
        QVERIFY(panel.right() < g.Image1->geometry().right());
        g.hide();
        PythDatenInitialisieren();
    }

    void verkleinert()
    {
        BisSchritt(*f, 10);
        QCOMPARE(f->Einheit, 14);
        QCOMPARE(f->SeiteA, 70);
        QCOMPARE(f->SeiteB, 168);
        QCOMPARE(f->SeiteC, 182);
        QCOMPARE(f->HoeheH, 65);
        QCOMPARE(f->AbschnittP, 27);
        QCOMPARE(f->AbschnittQ, 155);
        QCOMPARE(f->X0, 443);
        QCOMPARE(f->Y0, 247);
        QCOMPARE(f->G.y(), 27);
        QCOMPARE(f->PanelSatz->y(), 292);
        QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz[0]))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel((f->A + f->N) / 2)), Hex(clSchwarz)); // the cut from A
        // Back at step 9: the full figure, and the formula panel where step 9 puts it.
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 9);
        QCOMPARE(f->Einheit, 23);
        QCOMPARE(f->X0, 334);
        QCOMPARE(f->PanelSatz->y(), 299 / 4 + 373);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelRavoze->isVisible());
        // Leaving at step 10 and coming back draws step 0 of the full figure.
        BisSchritt(*f, 10);
        f->BitBtnBeendenClick();
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->Einheit, 23);
        QCOMPARE(Hex(pixel(Innen(f->C, f->A, f->B))), Hex(FarbeAus(FarbeDreieck)));
    }

    void panels()
    {
        QCOMPARE(f->PanelSatz->width() - 16 <= f->X0 - 64, true);
        QCOMPARE(f->SatzLinks, (f->X0 - f->PanelSatz->width()) / 2);
        QCOMPARE(f->PanelRavoze->Panel3->Caption(), QStringLiteral("Ravoze Ibn Rurev"));
        QVERIFY(!f->PanelRavoze->Image2->Bild().isNull());
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        for (int s = 0; s <= 10; ++s) {
            BisSchritt(*f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s > 8);
            QCOMPARE(f->PanelRavoze->isVisible(), s == 10);
        }
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("fade");     // sub-steps of the fade, each (4 - tempo) * 30 ms
        QTest::addColumn<int>("bewegung"); // sub-steps of the move, each (4 - tempo) * 10 ms
        QTest::newRow("squares lighten, tempo 3") << 3 << 3 << 8 << 0;
        QTest::newRow("squares lighten, tempo 1") << 3 << 1 << 32 << 0;
        QTest::newRow("pair 1, tempo 3") << 4 << 3 << 4 << 42;
        QTest::newRow("pair 2, tempo 3") << 5 << 3 << 4 << 34;
        QTest::newRow("pair 3, tempo 3") << 6 << 3 << 4 << 9;
        QTest::newRow("pair 4, tempo 3") << 7 << 3 << 4 << 26;
        QTest::newRow("square on a, tempo 3") << 8 << 3 << 4 << 15;
        QTest::newRow("pair 1, tempo 2") << 4 << 2 << 8 << 63;
        QTest::newRow("pair 1, tempo 1") << 4 << 1 << 16 << 126;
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
    }

    // During the closing pause both light-red copies stand halfway: the copy of the place on
    // the midpoint of the place's and the piece's first corners. Afterwards the scene covers
    // them: no light-red pixel is left.
    void kopienTreffenSich_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("pair 1") << 4;
        QTest::newRow("pair 2") << 5;
        QTest::newRow("pair 3") << 6;
        QTest::newRow("pair 4") << 7;
        QTest::newRow("square on a") << 8;
    }
    void kopienTreffenSich()
    {
        QFETCH(int, schritt);
        BisSchritt(*f, schritt - 1, 3);
        const std::vector<QPoint> platz = schritt == 8 ? f->QuadratPlatz : f->Platz[size_t(schritt - 4)];
        const std::vector<QPoint> stueck = schritt == 8 ? f->QuadratA : f->Stueck[size_t(schritt - 4)];
        std::vector<QPoint> mitte;
        for (const QPoint &p : platz)
            mitte.push_back(p + QPoint((stueck[0].x() - platz[0].x()) / 2, (stueck[0].y() - platz[0].y()) / 2));
        TVirtuelleUhrAktiv v;
        TColor inDerPause = 0;
        int hellrot = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (v.uhr.Wartezeiten[size_t(i)] == 150) {
                inDerPause = pixel(Schwerpunkt(mitte));
                hellrot = pixelZahl(Bild(*f), FarbeAus(FarbeHellrot));
            }
        };
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(inDerPause), Hex(FarbeAus(FarbeHellrot)));
        QVERIFY(hellrot > 500);
        QCOMPARE(pixelZahl(Bild(*f), FarbeAus(FarbeHellrot)), 0);
    }

    void farben()
    {
        const TColor hellblau = FarbeAus(FarbeHellblau), rot = FarbeAus(FarbeRot), gruen = FarbeAus(FarbeGruen),
                     blau = FarbeAus(FarbeBlau);
        const QPoint cMitte = (f->A + f->D) / 2, bMitte = (f->F + f->C) / 2, aMitte = (f->B + f->K) / 2;
        BisSchritt(*f, 1);
        QCOMPARE(Hex(pixel(cMitte + QPoint(0, 40))), Hex(rot));
        QCOMPARE(Hex(pixel(bMitte + QPoint(0, 40))), Hex(gruen));
        QCOMPARE(Hex(pixel(aMitte + QPoint(0, 30))), Hex(blau));
        f->BitBtnWeiterClick(); // 2: the cuts
        QCOMPARE(Hex(pixel((f->A + f->N) / 2)), Hex(clSchwarz));
        QCOMPARE(Hex(pixel((f->T + f->PunktZ) / 2)), Hex(clSchwarz));
        f->BitBtnWeiterClick(); // 3: all three squares light blue
        QCOMPARE(Hex(pixel(cMitte + QPoint(0, 40))), Hex(hellblau));
        QCOMPARE(Hex(pixel(bMitte + QPoint(0, 40))), Hex(hellblau));
        QCOMPARE(Hex(pixel(aMitte + QPoint(0, 30))), Hex(hellblau));
        for (int k = 0; k < 4; ++k) {
            f->BitBtnWeiterClick(); // pair k: place red, piece green, the later ones still light blue
            for (int j = 0; j < 4; ++j) {
                const std::vector<QPoint> &pl = f->Platz[size_t(j)], &st = f->Stueck[size_t(j)];
                QCOMPARE(Hex(pixel(Schwerpunkt(pl))), Hex(j <= k ? rot : hellblau));
                QCOMPARE(Hex(pixel(Schwerpunkt(st))), Hex(j <= k ? gruen : hellblau));
            }
            QCOMPARE(Hex(pixel(aMitte + QPoint(0, 30))), Hex(hellblau));
        }
        f->BitBtnWeiterClick(); // 8: the squares in their colours again, with the cuts
        QCOMPARE(Hex(pixel(Schwerpunkt(f->QuadratPlatz))), Hex(rot));
        QCOMPARE(Hex(pixel(aMitte + QPoint(0, 30))), Hex(blau));
        QCOMPARE(Hex(pixel((f->L + f->T) / 2)), Hex(clSchwarz));
        f->BitBtnWeiterClick(); // 9: whole squares, no cuts
        QCOMPARE(Hex(pixel((f->L + f->T) / 2)), Hex(rot));
        QCOMPARE(Hex(pixel((f->A + f->N) / 2)), Hex(gruen));
    }

    void sprache()
    {
        BisSchritt(*f, 10);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 10);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Ravoze Ibn Rurev (1)"));
        QString text = f->PanelRavoze->RichEdit->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("This is one of the two proofs which are attributed to the Arab scholar")));
        QVERIFY(text.contains(QStringLiteral("(826 or 836 - 901)")));
        QVERIFY(!text.contains(QStringLiteral("zurückgehen")));
        QVERIFY(text.contains(QStringLiteral("(Have a look at \"Ravoze (2)\" among the proofs by similarity).")));
        QVERIFY(f->PanelSatz->isVisible() && f->PanelRavoze->isVisible());
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        text = f->PanelRavoze->RichEdit->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Dies ist einer der beiden Beweise, die auf den arabischen Gelehrten")));
        QVERIFY(text.contains(QStringLiteral("(826 oder 836 - 901)\nzurückgehen.")));
        QVERIFY(text.contains(QStringLiteral("(Siehe \"Ravoze (2)\" unter den Ähnlichkeitsbeweisen).")));
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: nach Ravoze Ibn Rurev (1)"));
    }
};

PYTH_TEST_MAIN(TestRavoze1, 1043, 780)
#include "test_ravoze1.moc"
