// Vurev's dissection with the default metrics (drawing area 802 x 684) and on the screen
// classes: the figure on the canvas, the inner squares and cuts, the pairs and their meeting
// points, fades and moves with their sub-steps and waits, the strips painted in random order,
// colours at telling steps, the two panels and the language.
#include "beweishilfe.h"

#include "proofs/area/UnitVurev.h"

#include <set>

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

bool eindeutig(const std::vector<int> &v)
{
    return std::set<int>(v.begin(), v.end()).size() == v.size();
}

} // namespace

class TestVurev : public QObject {
    Q_OBJECT
    TTestFenster<TFormVurev> f;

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
        QCOMPARE(f->QuadratB, 202);
        QCOMPARE(f->BVersatzX, 30);
        QCOMPARE(f->BVersatzY, 72);
        QCOMPARE(f->AVersatzX, 72);
        QCOMPARE(f->AVersatzY, 30);
        QCOMPARE(f->BKurz, 172);
        QCOMPARE(f->AKurz, 12);
        QCOMPARE(f->Y0, 364);
        QCOMPARE(f->G.y(), 2 + 16); // margin 2 above the 16 pixels
        // The figure keeps its shape; it stands as far right as the canvas allows, with the
        // square on a 8 pixels from the right edge.
        QCOMPARE(f->X0, 406);
        QCOMPARE(f->H.x(), 794);
        const QPoint o(601, 364); // the corner A where the figure would begin beside the panel
        QCOMPARE(f->BQ1 - f->A, QPoint(571, 292) - o);
        QCOMPARE(f->BQ3 - f->A, QPoint(773, 90) - o);
        QCOMPARE(f->AQ1 - f->A, QPoint(959, 334) - o);
        QCOMPARE(f->AQ3 - f->A, QPoint(875, 250) - o);
        QCOMPARE(f->SM - f->A, QPoint(803, 566) - o);
        QCOMPARE(f->T1 - f->A, QPoint(875, 536) - o);
        QCOMPARE(f->T2 - f->A, QPoint(815, 394) - o);
        QCOMPARE(f->T3 - f->A, QPoint(631, 638) - o);
        QCOMPARE(f->T4 - f->A, QPoint(773, 578) - o);
        // Each place is its piece shifted, corner by corner.
        for (size_t k = 0; k < 10; ++k) {
            QCOMPARE(f->Platz[k].size(), f->Stueck[k].size());
            const QPoint weg = f->Platz[k][0] - f->Stueck[k][0];
            for (size_t i = 1; i < f->Stueck[k].size(); ++i)
                QCOMPARE(f->Platz[k][i] - f->Stueck[k][i], weg);
        }
    }

    // The figure stays on the canvas on every screen class; the strips of the square on c at
    // tempo 1 grow in number with it.
    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("rechts"); // the corner H
        QTest::addColumn<int>("streifen");
        QTest::newRow("1024x768") << 1024 << 768 << 405 << 775 << 69;
        QTest::newRow("1280x1024") << 1280 << 1024 << 503 << 1031 << 98;
        QTest::newRow("1920x1080") << 1920 << 1080 << 846 << 1410 << 105;
        QTest::newRow("3840x2160") << 3840 << 2160 << 1785 << 3018 << 228;
    }
    void bildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, x0);
        QFETCH(int, rechts);
        QFETCH(int, streifen);
        MetrikenFuerMonitor(w, h);
        {
            TFormVurev g;
            g.Einrichten();
            const int W = g.Image1->width(), H = g.Image1->height();
            QCOMPARE(g.X0, x0);
            QCOMPARE(g.H.x(), rechts);
            QVERIFY(g.H.x() <= W - 8);
            QVERIFY(g.F.x() >= 0 && g.G.y() >= 0 && g.E.y() < H);
            QCOMPARE(TFormVurev::StreifenZahl(g.SeiteC, 1), streifen);
        }
        PythDatenInitialisieren();
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("fade");     // sub-steps of the fade
        QTest::addColumn<int>("bewegung"); // sub-steps of the move
        QTest::newRow("pair 1, tempo 3") << 4 << 3 << 8 << 23;
        QTest::newRow("pair 2, tempo 3") << 5 << 3 << 8 << 27;
        QTest::newRow("pair 6, tempo 3") << 9 << 3 << 8 << 47;
        QTest::newRow("pair 7, tempo 3") << 10 << 3 << 8 << 6;
        QTest::newRow("pair 10, tempo 3") << 13 << 3 << 8 << 27;
        QTest::newRow("pair 1, tempo 2") << 4 << 2 << 16 << 34;
        QTest::newRow("pair 1, tempo 1") << 4 << 1 << 32 << 69;
    }
    void schritte()
    {
        // Fade and move wait (4 - tempo) * 10 ms after each sub-step, the pause after the move
        // (4 - tempo) * 150 ms.
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, fade);
        QFETCH(int, bewegung);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(AnzahlWerte(w, (4 - tempo) * 10), fade + bewegung);
        QCOMPARE(int(w.size()), fade + bewegung + 1);
        QCOMPARE(w.back(), (4 - tempo) * 150);
    }

    // In the pause after the move the copy of the piece stands halfway to its place; afterwards
    // both copies are gone and no light red is left.
    void kopienTreffenSich_data()
    {
        QTest::addColumn<int>("paar");
        QTest::newRow("pair 1 (square)") << 1;
        QTest::newRow("pair 2 (square)") << 2;
        QTest::newRow("pair 5") << 5;
        QTest::newRow("pair 6") << 6;
        QTest::newRow("pair 9") << 9;
    }
    void kopienTreffenSich()
    {
        QFETCH(int, paar);
        BisSchritt(*f, paar + 2, 3);
        const std::vector<QPoint> &stueck = f->Stueck[size_t(paar - 1)], &platz = f->Platz[size_t(paar - 1)];
        const QPoint halb((platz[0].x() - stueck[0].x()) / 2, (platz[0].y() - stueck[0].y()) / 2);
        std::vector<QPoint> treffpunkt;
        for (const QPoint &p : stueck)
            treffpunkt.push_back(p + halb);
        TVirtuelleUhrAktiv v;
        TColor inDerPause = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (v.uhr.Wartezeiten[size_t(i)] == 150)
                inDerPause = pixel(Schwerpunkt(treffpunkt));
        };
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(inDerPause), Hex(FarbeAus(FarbeHellrot)));
        QCOMPARE(pixelZahl(Bild(*f), FarbeAus(FarbeHellrot)), 0);
    }

    void farben()
    {
        const TColor hellblau = FarbeAus(FarbeHellblau), rot = FarbeAus(FarbeRot);
        // Inside the inner squares, away from the labels in the squares' centres.
        const QPoint cInnen = (f->A + f->SM) / 2, bInnen = (3 * f->BQ1 + f->BQ3) / 4, aInnen = (3 * f->AQ1 + f->AQ3) / 4;
        const QPoint schnitt = (f->SO + f->SM) / 2;
        BisSchritt(*f, 1);
        QCOMPARE(Hex(pixel(cInnen)), Hex(rot));
        QCOMPARE(Hex(pixel(bInnen)), Hex(FarbeAus(FarbeGruen)));
        QCOMPARE(Hex(pixel(aInnen)), Hex(FarbeAus(FarbeBlau)));
        f->BitBtnWeiterClick(); // 2: light blue, no cuts yet
        QCOMPARE(Hex(pixel(cInnen)), Hex(hellblau));
        QCOMPARE(Hex(pixel(bInnen)), Hex(hellblau));
        QCOMPARE(Hex(pixel(aInnen)), Hex(hellblau));
        QCOMPARE(Hex(pixel(schnitt)), Hex(hellblau));
        f->BitBtnWeiterClick(); // 3: the purple cuts
        QCOMPARE(Hex(pixel(schnitt)), Hex(clPurpur));
        QCOMPARE(Hex(pixel((f->T2 + f->B) / 2)), Hex(clPurpur));
        for (size_t k = 0; k < 10; ++k) {
            f->BitBtnWeiterClick(); // pair k: the piece in its colour, the place red, later ones light blue
            for (size_t j = 0; j < 10; ++j) {
                QCOMPARE(Hex(pixel(Schwerpunkt(f->Stueck[j]))), Hex(j <= k ? FarbeAus(f->StueckFarbe[j]) : hellblau));
                QCOMPARE(Hex(pixel(Schwerpunkt(f->Platz[j]))), Hex(j <= k ? rot : hellblau));
            }
        }
        f->BitBtnWeiterClick(); // 14: the whole squares, no cuts
        QCOMPARE(Hex(pixel(schnitt)), Hex(rot));
        QCOMPARE(Hex(pixel(bInnen)), Hex(FarbeAus(FarbeGruen)));
        QCOMPARE(Hex(pixel(aInnen)), Hex(FarbeAus(FarbeBlau)));
        f->BitBtnWeiterClick(); // 15: the cuts again
        QCOMPARE(Hex(pixel(schnitt)), Hex(clPurpur));
        QCOMPARE(Hex(pixel(cInnen)), Hex(rot));
    }

    // The strips come in a random order that a fixed seed repeats; each strip once, one wait
    // of 15 ms each and one for the whole square.
    void streifen()
    {
        auto spielen = [&](quint32 saat, std::vector<int> *warten = nullptr) {
            BisSchritt(*f, 1, 3);
            TVirtuelleUhrAktiv v;
            ZufallSaat(saat);
            f->BitBtnWeiterClick();
            if (warten)
                *warten = v.uhr.Wartezeiten;
            return f->Streifenfolge;
        };
        std::vector<int> warten;
        const auto erste = spielen(3, &warten);
        const int n[3] = {TFormVurev::StreifenZahl(286, 3), TFormVurev::StreifenZahl(264, 3), TFormVurev::StreifenZahl(110, 3)};
        QCOMPARE(n[0], 24);
        size_t gemalt = 0;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!erste[size_t(i)].empty() && int(erste[size_t(i)].size()) <= n[i]);
            QVERIFY(eindeutig(erste[size_t(i)]));
            QVERIFY(*std::max_element(erste[size_t(i)].begin(), erste[size_t(i)].end()) < n[i]);
            gemalt += erste[size_t(i)].size();
        }
        QCOMPARE(warten, std::vector<int>(gemalt + 3, 15));
        QCOMPARE(spielen(3), erste);
        QVERIFY(spielen(4) != erste);
        // Without animation no strip is drawn: the squares at once.
        BisSchritt(*f, 2);
        QCOMPARE(Hex(pixel((f->A + f->SM) / 2)), Hex(FarbeAus(FarbeHellblau)));
    }

    // The strips never paint beyond the square's outline: the animated fill ends on the
    // picture of the replay, on a screen whose squares have slanted sides of every slope.
    void streifenImQuadrat_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::newRow("tempo 1") << 1;
        QTest::newRow("tempo 2") << 2;
        QTest::newRow("tempo 3") << 3;
    }
    void streifenImQuadrat()
    {
        QFETCH(int, tempo);
        MetrikenFuerMonitor(1920, 1080);
        {
            TFormVurev g;
            g.Einrichten();
            TVirtuelleUhrAktiv v;
            g.show();
            Ereignisse();
            BisSchritt(g, 2);
            const QImage replay = Bild(g);
            for (quint32 saat : {7u, 8u}) {
                BisSchritt(g, 1, tempo);
                ZufallSaat(saat);
                g.BitBtnWeiterClick();
                const QString d = AbweichungBeschreiben(Bild(g), replay);
                QVERIFY2(d.isEmpty(), qPrintable(d));
            }
            g.hide();
        }
        PythDatenInitialisieren();
    }

    // A strip of a tilted square runs across it; the last one ends on the square's corner.
    void streifenForm()
    {
        const std::vector<QPoint> Q = {f->F, f->A, f->C, f->G};
        const int n = TFormVurev::StreifenZahl(f->SeiteB, 1);
        QCOMPARE(n, 67);
        QCOMPARE(TFormVurev::Streifen(Q, 0, n)[0], f->F);
        QCOMPARE(TFormVurev::Streifen(Q, 0, n)[3], f->G);
        QCOMPARE(TFormVurev::Streifen(Q, n - 1, n)[1], f->A);
        QCOMPARE(TFormVurev::Streifen(Q, n - 1, n)[2], f->C);
        for (int j = 1; j < n; ++j)
            QCOMPARE(TFormVurev::Streifen(Q, j, n)[0], TFormVurev::Streifen(Q, j - 1, n)[1]);
    }

    void panels()
    {
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        const QRect satz = f->PanelSatz->geometry();
        QVERIFY(satz.width() - 16 <= f->X0 - 64);
        QCOMPARE(satz.topLeft(), QPoint((f->X0 - satz.width()) / 2, f->HoeheH / 2 + f->Y0));
        for (int s = 0; s <= 15; ++s) {
            BisSchritt(*f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s > 13);
            QCOMPARE(f->PanelVurev->isVisible(), s == 15);
        }
        // Both panels at the last step, apart.
        QVERIFY(!f->PanelSatz->geometry().intersects(f->PanelVurev->geometry()));
        // A step back keeps the formula panel's size and place.
        BisSchritt(*f, 14);
        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        QCOMPARE(f->PanelSatz->geometry(), satz);
        f->BitBtnzurueckzurueckClick();
        BisSchritt(*f, 14);
        QCOMPARE(f->PanelSatz->size(), satz.size());
    }

    void sprache()
    {
        BisSchritt(*f, 15);
        const QImage vorher = Bild(*f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 15);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By J. Vurev"));
        QCOMPARE(f->RichEditVurev->toPlainText(),
                 QStringLiteral("Rurozu Didud Zudaze reports having received this proof from\n   J. Vurev\nin 1933 in The Hague."));
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->RichEditVurev->toPlainText(),
                 QStringLiteral("Rurozu Didud Zudaze berichtet, dass er diesen Beweis im Jahr 1933 von\n   J. Vurev\nin Den Haag erhielt."));
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: Nach J. Vurev"));
    }
};

PYTH_TEST_MAIN(TestVurev, 1043, 780)
#include "test_vurev.moc"
