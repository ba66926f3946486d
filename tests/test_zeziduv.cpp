// Zeziduv's dissection: the layout on several monitors (the quotation panel stays on the drawing
// surface), the points and the pieces' areas, the flashes of piece and place with their waits and
// their early end on the abort flag, colours at points of the figure, panels and language.
#include "beweishilfe.h"

#include "proofs/area/UnitZeziduv.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {

// Twice the area of a polygon (shoelace).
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

class TestZeziduv : public QObject {
    Q_OBJECT
    TTestFenster<TFormZeziduv> f;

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
        QCOMPARE(QList<int>({f->Einheit, f->SeiteA, f->SeiteB, f->SeiteC, f->HoeheH, f->AbschnittP, f->AbschnittQ}),
                 QList<int>({23, 115, 276, 299, 106, 44, 255}));
        QCOMPARE(f->X0, 309);
        QCOMPARE(f->Y0, 365);
        QCOMPARE(f->R, QPoint(265, 259));
        QCOMPARE(f->T, QPoint(352, 48));
        QCOMPARE(f->J, QPoint(414, 197));
        QCOMPARE(f->KU, QPoint(415, 620));
        QCOMPARE(f->KR, QPoint(564, 558));
        QCOMPARE(f->KO, QPoint(502, 409));
        QCOMPARE(f->KL, QPoint(353, 471));
        QCOMPARE(f->V, QPoint(458, 602));
        QCOMPARE(f->PunktZ, QPoint(459, 427));
        // Each piece has the area of its place, and the seven places fill the square on c, both up
        // to the rounding of the corners.
        int summe = 0;
        for (const auto &p : f->Paare) {
            const int s = doppelteFlaeche(p.Stueck), q = doppelteFlaeche(p.Platz);
            QVERIFY2(std::abs(s - q) <= q / 50 + 4, qPrintable(QStringLiteral("%1 / %2").arg(s).arg(q)));
            summe += q;
        }
        const int c2 = 2 * f->SeiteC * f->SeiteC;
        QVERIFY2(std::abs(summe - c2) <= c2 / 500, qPrintable(QStringLiteral("%1 / %2").arg(summe).arg(c2)));
    }

    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<QPoint>("null"); // X0, Y0
        QTest::addColumn<QRect>("zitat");
        QTest::newRow("default 1043x780") << 1043 << 780 << 23 << QPoint(309, 365) << QRect(8, 381, 800, 283);
        // 800 wide would reach 9 pixels into the control column: the panel keeps to the drawing surface.
        QTest::newRow("1024x768") << 1024 << 768 << 22 << QPoint(306, 358) << QRect(8, 374, 783, 270);
        QTest::newRow("1280x1024") << 1280 << 1024 << 31 << QPoint(381, 497) << QRect(8, 513, 800, 320);
        QTest::newRow("1920x1080") << 1920 << 1080 << 33 << QPoint(834, 528) << QRect(8, 544, 1247, 320);
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(QRect, zitat);
        MetrikenFuerMonitor(mw, mh);
        TFormZeziduv g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(QPoint(g.X0, g.Y0), "null");
        QCOMPARE(g.PanelZeziduv->geometry(), zitat);
        QCOMPARE(g.RichEditZeziduv->geometry(), QRect(8, 8, zitat.width() - 16, zitat.height() - 16));
        QVERIFY(g.PanelZeziduv->geometry().right() <= g.Image1->geometry().right());
        // The formula: left of the triangle, 16 above the quotation, its caption no wider than
        // X0 - p - 64.
        const QRect s = g.PanelSatz->geometry();
        QVERIFY(s.width() - 16 <= g.X0 - g.AbschnittP - 64);
        QCOMPARE(s.x(), (g.X0 + 24 - g.AbschnittP - s.width()) / 2);
        QCOMPARE(s.bottom() + 1 + 16, zitat.top());
        // The figure lies on the drawing surface.
        const QRect bild(0, 0, g.Image1->width(), g.Image1->height());
        for (QPoint q : {g.F, g.G, g.H, g.K, g.D, g.E})
            QVERIFY2(bild.contains(q), qPrintable(QStringLiteral("%1,%2").arg(q.x()).arg(q.y())));
        PythDatenInitialisieren();
    }

    // The waits of the steps: the fade (8 levels at tempo 3), the flashes with their growing lit
    // and shrinking dark phase.
    void warten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QList<int>>("warten");
        QTest::newRow("fade, tempo 3") << 3 << 3 << QList<int>(8, 30);
        QTest::newRow("pair 1, tempo 3") << 4 << 3 << QList<int>{30, 42, 42, 30, 54, 18};
        QTest::newRow("pair 7, tempo 3") << 10 << 3 << QList<int>{30, 42, 42, 30, 54, 18};
        QTest::newRow("pair 2, tempo 2") << 5 << 2
                                         << QList<int>{48, 96, 60, 84, 72, 72, 84, 60, 96, 48, 108, 36};
        QTest::newRow("pair 5, tempo 4") << 8 << 4 << QList<int>{};
        QTest::newRow("squares whole") << 11 << 1 << QList<int>{};
    }
    void warten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(QList<int>, warten);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(QList<int>(v.uhr.Wartezeiten.begin(), v.uhr.Wartezeiten.end()), warten);
    }

    // The abort flag ends a flash after a whole flash (lit and dark); the pair still ends in its
    // colours. The next step clears the flag and flashes in full.
    void abbruchImBlinken()
    {
        BisSchritt(f, 4, 2);
        const auto &p = f->Paare[1];
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2) // in the dark phase of the second flash
                Abbrechen = true;
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
        QCOMPARE(Hex(pixel(Schwerpunkt(p.Platz))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(Schwerpunkt(p.Stueck))), Hex(FarbeAus(FarbeGruen)));
        QVERIFY(f->BitBtnWeiter->isEnabled());
        v.uhr.BeiWarten = nullptr;
        v.uhr.Leeren();
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 12);
    }

    // Back to the menu while paused in a flash: the window opens again at step 0, not paused.
    void pauseImBlinkenUndZurueckZurAuswahl()
    {
        BisSchritt(f, 5, 1);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == 3) {
                    Pausiert = true;
                    f->BitBtnBeendenClick();
                }
            };
            f->BitBtnWeiterClick();
            QVERIFY(v.uhr.Wartezeiten.size() <= 5);
        }
        Ereignisse();
        QVERIFY(!f->isVisible());
        f->show();
        Ereignisse();
        QVERIFY(!Pausiert);
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->BitBtnStop->text(), QStringLiteral("&unterbrechen"));
        TVirtuelleUhrAktiv v;
        BisSchritt(f, 6, 3);
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
    }

    // Colours at interior points of the pieces after telling steps, played at tempo 3.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        const auto *g = f.get();
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau), gelb = farbe(FarbeDreieck);
        const int hellblau = farbe(FarbeHellblau), bg = farbe(FarbeHintergrund);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        const auto &P = g->Paare;
        zeile(0, "triangle", Innen(g->C, g->A, g->B), gelb);
        zeile(0, "square on c not yet", Schwerpunkt(P[0].Platz), bg);
        zeile(1, "square on c", Schwerpunkt(P[0].Platz), rot);
        zeile(1, "square on b", Schwerpunkt(P[4].Stueck), gruen);
        zeile(1, "square on a", Schwerpunkt(P[5].Stueck), blau);
        zeile(2, "cut through the square on b", (g->J + g->C) / 2, 0);
        zeile(2, "windmill cut in the square on c", (g->E + g->KR) / 2, 0);
        zeile(3, "square on c light blue", Schwerpunkt(P[3].Platz), hellblau);
        zeile(3, "square on b light blue", Schwerpunkt(P[2].Stueck), hellblau);
        zeile(3, "square on a light blue", Schwerpunkt(P[6].Stueck), hellblau);
        zeile(3, "cut drawn over the fade", (g->J + g->C) / 2, 0);
        zeile(4, "first piece green", Schwerpunkt(P[0].Stueck), gruen);
        zeile(4, "its place red", Schwerpunkt(P[0].Platz), rot);
        zeile(4, "next piece still light blue", Schwerpunkt(P[1].Stueck), hellblau);
        zeile(4, "next place still light blue", Schwerpunkt(P[1].Platz), hellblau);
        zeile(8, "small square green", Schwerpunkt(P[4].Stueck), gruen);
        zeile(8, "middle square red", Schwerpunkt(P[4].Platz), rot);
        zeile(8, "half of the square on a still light blue", Schwerpunkt(P[5].Stueck), hellblau);
        zeile(9, "half of the square on a blue", Schwerpunkt(P[5].Stueck), blau);
        zeile(10, "last place red", Schwerpunkt(P[6].Platz), rot);
        zeile(10, "other half blue", Schwerpunkt(P[6].Stueck), blau);
        zeile(11, "square on b whole, cut gone", (g->J + g->C) / 2, gruen);
        zeile(11, "square on c red", Schwerpunkt(P[1].Platz), rot);
        zeile(11, "square on a blue, diagonal gone", (3 * g->C + g->H) / 4, blau);
        zeile(12, "summary: cut again", (g->J + g->C) / 2, 0);
        zeile(12, "summary: square on c red", Schwerpunkt(P[4].Platz), rot);
        zeile(12, "summary: triangle", Innen(g->C, g->A, g->B), gelb);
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
        for (int s = 0; s <= 12; ++s) {
            BisSchritt(f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s > 10);
            QCOMPARE(f->PanelZeziduv->isVisible(), s == 12);
        }
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  12 / 12"));
        const QString de = f->RichEditZeziduv->toPlainText();
        QVERIFY(de.contains(QStringLiteral("Veruvi von Zeziduv")));
        QVERIFY(de.contains(QStringLiteral("trench = (Schützen-)Graben")));
        QVERIFY(de.contains(QStringLiteral("Nr. 18 von 78")));
        // The quotation is italic, in the names' colour.
        const QTextCursor zitat = f->RichEditZeziduv->document()->find(QStringLiteral("senior teacher"));
        QVERIFY(!zitat.isNull());
        QVERIFY(zitat.charFormat().fontItalic());
        QCOMPARE(zitat.charFormat().foreground().color(), QFarbe(clKastanie));
        const QImage vorher = Bild(f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 12);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Veruvi Von Zeziduv"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  12 / 12"));
        const QString en = f->RichEditZeziduv->toPlainText();
        QVERIFY(en.contains(QStringLiteral("number 18 of 78")));
        QVERIFY(!en.contains(QStringLiteral("Graben")));
        QVERIFY(f->PanelZeziduv->isVisible() && f->PanelSatz->isVisible());
        QCOMPARE(Abweichung(Bild(f), vorher), 0);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: nach Veruvi von Zeziduv"));
        // Step 11 reads "letzter Schritt".
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
    }
};

PYTH_TEST_MAIN(TestZeziduv, 1043, 780)
#include "test_zeziduv.moc"
