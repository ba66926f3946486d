// Multiplying the triangle: scale, factors and copies on several monitors, the instruction text
// on the surface, sub-steps and waits, colours inside the copies at telling steps, the text on
// the grown copies and the labels erased where they were written, both languages, the panels.
#include "beweishilfe.h"
#include "metriken.h"

#include "platform/Canvas.h"
#include "player/Gleichung.h"
#include "proofs/area/UnitMalSeiten.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

class TestMalSeiten : public QObject {
    Q_OBJECT
    TTestFenster<TFormMalSeiten> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return int(FarbeAus(t)); }
    void nachSchritt(int n, int tempo)
    {
        if (n == 0) {
            BisSchritt(f, 0, tempo);
            return;
        }
        BisSchritt(f, n - 1, tempo);
        f->BitBtnWeiterClick();
    }
    // The box of "mit a" / "by a" on the centroid of copy k where it is now.
    QRect mitKasten(int k)
    {
        const QString text = (Deutsch ? QStringLiteral("mit ") : QStringLiteral("by ")) + QStringLiteral(" abc").mid(k, 1);
        const TGleichungsErgebnis m = TGleichung(0, 0).Text(text).Messen(f->Leinwand());
        const QPoint s = ::Schwerpunkt(f->T[k], f->U[k], f->V[k]);
        return QRect(s.x() - m.Breite() / 2, s.y() - m.Hoehe / 2, m.Breite(), m.Hoehe);
    }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080, MetrikenNachDemStart);
    }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup() { Deutsch = true; }

    // The numbers of the default metrics (a 1043 x 780 monitor) and of the screen classes.
    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<QList<int>>("ahpq");
        QTest::addColumn<QList<int>>("y");
        QTest::addColumn<QPoint>("v3");
        QTest::newRow("default 1043x780") << 1043 << 780 << 40 << QList<int>{120, 96, 72, 128}
                                          << QList<int>{128, 259, 322, 530} << QPoint(390, 338);
        QTest::newRow("1024x768") << 1024 << 768 << 39 << QList<int>{117, 94, 70, 125}
                                  << QList<int>{126, 255, 317, 522} << QPoint(381, 333);
        QTest::newRow("1920x1080: the height decides") << 1920 << 1080 << 81 << QList<int>{243, 194, 146, 259}
                                                       << QList<int>{226, 439, 529, 873} << QPoint(718, 545);
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(QList<int>, ahpq);
        QFETCH(QList<int>, y);
        MetrikenNachDemStart(mw, mh);
        TFormMalSeiten g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QCOMPARE(QList<int>({g.SeiteA, g.HoeheH, g.AbschnittP, g.AbschnittQ}), ahpq);
        QCOMPARE(QList<int>(std::begin(g.Y), std::end(g.Y)), y);
        QTEST(g.V[3], "v3");
        QCOMPARE(g.T[3], g.V[3] + QPoint(-g.AbschnittQ, g.HoeheH));
        QCOMPARE(g.U[2], QPoint(g.Image1->width() - 32, y[2]));
        QCOMPARE(g.Radius, 2 * SchriftKlein);
        // The remark panel: at most 1200 wide, centred over the surface, a third of the height.
        const int breite = Minimum(SpalteLinks - 32, 1200);
        QCOMPARE(g.PanelBemerkung->geometry(), QRect((SpalteLinks - breite) / 2, 24, breite, BildHoehe / 3));
        QCOMPARE(g.RichEdit1->geometry(), QRect(8, 8, breite - 16, BildHoehe / 3 - 16));
        QVERIFY(g.PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
        QCOMPARE(g.PanelSatz->y(), y[0]);
        QCOMPARE(g.PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        MetrikenNachDemStart(1920, 1080);
    }

    void faktoren()
    {
        MetrikenNachDemStart(1043, 780);
        TFormMalSeiten g;
        g.Einrichten();
        QCOMPARE(qRound(g.FaktorA * 1000), 1203);
        QCOMPARE(qRound(g.FaktorB * 1000), 1604);
        QCOMPARE(qRound(g.FaktorC * 1000), 2005);
        g.show();
        Ereignisse();
        BisSchritt(g, 3);
        // Copy 3 grown about V3 spans x 133 to 534 on y 530.
        QCOMPARE(g.T[3], QPoint(133, 530));
        QCOMPARE(g.U[3], QPoint(534, 530));
        QCOMPARE(g.V[3], QPoint(390, 338));
        g.BitBtnWeiterClick();
        // Reflected at x = 333 (the midpoint toward zero): T is the right end of the base, U the
        // left one.
        QCOMPARE(g.T[3], QPoint(533, 530));
        QCOMPARE(g.U[3], QPoint(132, 530));
        QCOMPARE(g.V[3], QPoint(276, 338));
        g.BitBtnWeiterClick();
        g.BitBtnWeiterClick();
        // A rectangle: the hypotenuses of copies 1 and 2 on the legs of copy 3, whose right
        // angle is where their right angles' sides meet.
        QCOMPARE(g.U[1], g.V[3]);
        QCOMPARE(g.T[2], g.V[3]);
        // The corners meet within a pixel each way (the turned corners are rounded).
        auto nah = [](QPoint p, QPoint q) { return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1; };
        QVERIFY(nah(g.T[1], g.U[3]));
        QVERIFY(nah(g.U[2], g.T[3]));
        QVERIFY(std::abs(g.V[1].y() - g.V[3].y()) <= 1 && std::abs(g.V[2].y() - g.V[3].y()) <= 1);
        QVERIFY(std::abs(g.V[1].x() - g.U[3].x()) <= 1 && std::abs(g.V[2].x() - g.T[3].x()) <= 1);
        g.hide();
        MetrikenNachDemStart(1920, 1080);
    }

    // The first instruction stands on the surface: 4 pixels from the top where its place
    // would be above it (the default metrics: about -16, 1024 x 768: about -18), at its place
    // otherwise; its second line one line pitch lower, both ending 24 left of the middle.
    void ersteAnweisung_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<bool>("verschoben");
        QTest::newRow("default 1043x780") << 1043 << 780 << true;
        QTest::newRow("1024x768") << 1024 << 768 << true;
        QTest::newRow("1280x1024") << 1280 << 1024 << false;
        QTest::newRow("1920x1080") << 1920 << 1080 << false;
    }
    void ersteAnweisung()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(bool, verschoben);
        MetrikenNachDemStart(mw, mh);
        TFormMalSeiten g;
        g.Einrichten();
        g.show();
        Ereignisse();
        const int hoehe = TGleichung(0, 0).Text(QStringLiteral("Multipliziere die Seiten")).Messen(g.Leinwand()).Hoehe;
        const int platz = g.Y[0] - 3 * Zeilenhoehe - hoehe;
        QCOMPARE(platz < 4, verschoben);
        QCOMPARE(g.ErsteZeileOben(), verschoben ? 4 : platz);
        BisSchritt(g, 1);
        const int ende = g.Image1->width() / 2 - 24;
        const QRect zeilen = g.Anweisung1().Umriss(g.Leinwand());
        QCOMPARE(zeilen.top(), g.ErsteZeileOben());
        QCOMPARE(zeilen.right() + 1, ende);
        QCOMPARE(zeilen.height(), Zeilenhoehe + hoehe);
        QVERIFY(Anzahl(&g, clSchwarz, zeilen) > 50);
        // Nothing of the text above its lines, right of its end, or in the first rows.
        QCOMPARE(Gemalt(&g, QRect(0, 0, g.Image1->width() / 2, zeilen.top())), 0);
        QCOMPARE(Anzahl(&g, clSchwarz, QRect(ende, zeilen.top(), 24, zeilen.height())), 0);
        // The second line stands a line pitch below the first.
        QVERIFY(Anzahl(&g, clSchwarz, QRect(0, zeilen.top() + Zeilenhoehe, ende, hoehe)) > 20);
        // Step 4 erases it exactly.
        g.BitBtnWeiterClick();
        g.BitBtnWeiterClick();
        g.BitBtnWeiterClick();
        QCOMPARE(Gemalt(&g, zeilen), 0);
        g.hide();
        MetrikenNachDemStart(1920, 1080);
    }

    // Sub-steps and waits at 1920 x 1080.
    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("warten");
        QTest::newRow("step 0") << 0 << 1 << 0 << QList<int>{};
        QTest::newRow("first growth tempo 3: a pause, 13 sub-steps") << 1 << 3 << 1 + 13 << QList<int>{250, 50};
        QTest::newRow("second growth tempo 1") << 2 << 1 << 1 + 40 << QList<int>{750, 150};
        QTest::newRow("third growth tempo 2") << 3 << 2 << 1 + 20 << QList<int>{500, 100};
        QTest::newRow("growth tempo 4: at once") << 3 << 4 << 0 << QList<int>{};
        QTest::newRow("reflection tempo 3") << 4 << 3 << -1 << QList<int>{5};
        QTest::newRow("first turn tempo 3") << 5 << 3 << 49 << QList<int>{50};
        QTest::newRow("second turn tempo 1") << 6 << 1 << 103 << QList<int>{150};
        QTest::newRow("dimension lines") << 7 << 1 << 0 << QList<int>{};
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, anzahl);
        QFETCH(QList<int>, warten);
        if (anzahl < 0)
            anzahl = f->SchritteSpiegeln(tempo);
        BisSchritt(f, qMax(0, schritt - 1), tempo);
        TVirtuelleUhrAktiv v;
        if (schritt == 0)
            f->BitBtnzurueckzurueckClick();
        else
            f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), anzahl);
        int bekannt = 0;
        for (int w : warten)
            bekannt += AnzahlWerte(v.uhr.Wartezeiten, w);
        QCOMPARE(bekannt, anzahl);
        if (!warten.isEmpty() && warten.size() == 2)
            QCOMPARE(v.uhr.Wartezeiten.front(), warten.front());
    }

    // The reflection's sub-steps: half the base of the grown copy, divided by the tempo
    // (1920 x 1080: base 685 or 686 pixels).
    void spiegelSchritte()
    {
        QCOMPARE(f->SchritteSpiegeln(1), 343);
        QCOMPARE(f->SchritteSpiegeln(3), 114);
    }

    // Colours at interior points of the copies at telling steps (animated at tempo 3).
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        PunkteZuruecksetzen();
        const auto &T = f->T;
        const auto &U = f->U;
        const auto &V = f->V;
        const int dreieck = farbe(FarbeDreieck), bg = farbe(FarbeHintergrund);
        const double FA = f->FaktorA, FB = f->FaktorB, FC = f->FaktorC;
        auto gross = [](QPoint z, QPoint p, double F) {
            return z + QPoint(Runden(F * (p.x() - z.x())), Runden(F * (p.y() - z.y())));
        };
        // Grown copies: 1 about T1, 2 about U2, 3 about V3.
        const QPoint U1 = gross(T[1], U[1], FA), V1 = gross(T[1], V[1], FA);
        const QPoint T2 = gross(U[2], T[2], FB), V2 = gross(U[2], V[2], FB);
        const QPoint T3 = gross(V[3], T[3], FC), U3 = gross(V[3], U[3], FC);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "copy 0", Innen(U[0], T[0], V[0]), dreieck);
        zeile(0, "copy 1 not yet there", Innen(U[1], T[1], V[1]), bg);
        zeile(1, "copy 1 grown, near its right end", Innen(U1, T[1], V1), dreieck);
        zeile(1, "copy 2 not yet there", Innen(U[2], T[2], V[2]), bg);
        zeile(2, "copy 2 grown, near its left end", Innen(T2, U[2], V2), dreieck);
        zeile(3, "copy 3 grown, near its left end", Innen(T3, U3, V[3]), dreieck);
        zeile(3, "copy 3 grown, near its right end", Innen(U3, T3, V[3]), dreieck);
        // Reflected, its apex is on the other side of the axis.
        zeile(4, "below the apex before", V[3] + QPoint(0, 40), bg);
        zeile(4, "below the apex now", QPoint(T3.x() + U3.x() - V[3].x(), V[3].y() + 40), dreieck);
        zeile(4, "copy 1 stays", Innen(U1, T[1], V1), dreieck);
        zeile(5, "copy 1 has left", Innen(U1, T[1], V1), bg);
        const int mitte = (V[3].y() + T3.y()) / 2;
        zeile(5, "copy 1 beside copy 3's leg a", QPoint(T3.x() + 12, mitte), dreieck);
        zeile(5, "copy 2 stays", Innen(T2, U[2], V2), dreieck);
        zeile(6, "copy 2 has left", Innen(T2, U[2], V2), bg);
        zeile(6, "copy 2 beside copy 3's leg b", QPoint(U3.x() - 12, mitte), dreieck);
        zeile(6, "left of the rectangle", QPoint(T3.x() - 12, V[3].y() + 40), bg);
        zeile(8, "the rectangle's middle below the apex", QPoint(T3.x() + U3.x() - V[3].x(), mitte), dreieck);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        nachSchritt(schritt, 3);
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // The text on the grown copies stays until step 4, which erases it exactly: then the box
    // holds only the copy's fill. In both languages.
    void mitText_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German") << true;
        QTest::newRow("English") << false;
    }
    void mitText()
    {
        QFETCH(bool, deutsch);
        f->SpracheWaehlen(deutsch);
        BisSchritt(f, 3, 3);
        for (int k = 1; k <= 3; ++k)
            QVERIFY2(Anzahl(f, clSchwarz, mitKasten(k)) > 10, qPrintable(QStringLiteral("copy %1").arg(k)));
        const QRect k1 = mitKasten(1), k2 = mitKasten(2);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        const int flaeche1 = k1.width() * k1.height(), flaeche2 = k2.width() * k2.height();
        QCOMPARE(Anzahl(f, FarbeAus(FarbeDreieck), k1), flaeche1);
        QCOMPARE(Anzahl(f, FarbeAus(FarbeDreieck), k2), flaeche2);
    }

    // Base labels are erased exactly where they were written before the copies turn away.
    void basisGeloescht()
    {
        BisSchritt(f, 4, 3);
        TCanvas &k = f->Leinwand();
        k.Font.Name = QStringLiteral("Comic Sans MS");
        k.Font.Groesse = SchriftNormal;
        k.Font.Fett = true;
        const QString ca = QStringLiteral("c") + QChar(0xB7) + QStringLiteral("a");
        const QString cb = QStringLiteral("c") + QChar(0xB7) + QStringLiteral("b");
        const QRect r1(SeitenLage(f->T[1], f->U[1], k.TextExtent(ca), LueckenEng), k.TextExtent(ca));
        const QRect r2(SeitenLage(f->T[2], f->U[2], k.TextExtent(cb), LueckenEng), k.TextExtent(cb));
        QVERIFY(Anzahl(f, FarbeBeschriftung, r1) > 10);
        QVERIFY(Anzahl(f, FarbeBeschriftung, r2) > 10);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(Gemalt(f, r1), 0);
        f->BitBtnWeiterClick();
        QCOMPARE(Gemalt(f, r2), 0);
    }

    // A language switch at step 6 replays from the unenlarged copies and ends on the same
    // picture; so does switching back.
    void spracheBeiSchritt6()
    {
        BisSchritt(f, 5, 3);
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
        }
        const QImage gespielt = Bild(f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 6);
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  6 / 8"));
        // The English instruction of step 5 differs from the German one; the figure does not.
        const QImage englisch = Bild(f);
        QVERIFY(Abweichung(englisch, gespielt) > 0);
        // In the canvas image, which is finer than the logical size by its fineness.
        const int k = f->Leinwand().Feinheit();
        const QRect figur(0, f->Y[0] * k, f->Image1->width() * k, (f->Image1->height() - f->Y[0]) * k);
        QCOMPARE(AbweichungBeschreiben(englisch.copy(figur), gespielt.copy(figur)), QString());
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(AbweichungBeschreiben(Bild(f), gespielt), QString());
    }

    // The formula panel from step 7 above the rectangle, the remark at step 8, in the current
    // language; neither covers the figure.
    void panels()
    {
        BisSchritt(f, 6, 4);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelBemerkung->isVisible());
        QVERIFY(f->PanelSatz->geometry().bottom() < f->Image1->y() + f->V[3].y());
        QVERIFY(!f->Tafeln->UeberZeichnung(f->PanelSatz));
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(f->PanelBemerkung->isVisible());
        QVERIFY(!f->Tafeln->UeberZeichnung(f->PanelBemerkung));
        QVERIFY(!f->PanelBemerkung->geometry().intersects(f->PanelSatz->geometry()));
        QVERIFY(f->RichEdit1->toPlainText().startsWith(QStringLiteral("Dieser Beweis mag manchem etwas im Magen liegen:")));
        // The formula's spaces do not break (the plain text shows them as spaces), nor does a slash.
        auto klar = [&] { return f->RichEdit1->toPlainText().remove(QChar(0x2060)); };
        QVERIFY(klar().contains(QStringLiteral("In diesem Fall erhält man schließlich   a²/s  +  b²/s  =  c²/s .")));
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QVERIFY(klar().startsWith(QStringLiteral("This proof may be indigestible for you.")));
        QVERIFY(klar().contains(QStringLiteral("In this case you will finally get   a²/s  +  b²/s  =  c²/s .")));
        QVERIFY(f->PanelBemerkung->isVisible());
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelBemerkung->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
        f->BitBtnzurueckzurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    // The remark's closing formula stands on one line, on a projector and a laptop, in both
    // languages and at both finenesses (the panel may be narrow where it goes beside the figure).
    void formelEinZeilig_data() { MonitorSpracheZeilen(); }
    void formelEinZeilig()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        Deutsch = deutsch;
        TTestFenster<TFormMalSeiten> g;
        g.Aufstellen(breite, hoehe, MetrikenNachDemStart);
        BisSchritt(g, 8);
        Ereignisse();
        QVERIFY(g->PanelBemerkung->isVisible());
        const QString formel = QStringLiteral("a²/s  +  b²/s  =  c²/s .");
        QTextDocument *d = g->RichEdit1->document();
        bool gefunden = false;
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            // The plain text of the block, with the formula's non-breaking spaces as spaces.
            const QString t = b.text().replace(QChar(0xA0), QLatin1Char(' ')).remove(QChar(0x2060));
            if (!t.contains(QStringLiteral("c²/s")))
                continue;
            gefunden = true;
            const QString roh = b.text();
            const int anfang = roh.indexOf(QStringLiteral("a²/"));
            const int ende = roh.size() - 1; // the closing full stop
            QVERIFY(anfang >= 0);
            QVERIFY(t.endsWith(formel));
            const QTextLayout *l = b.layout();
            QVERIFY(l->lineCount() >= 1);
            const QTextLine erste = l->lineForTextPosition(anfang), letzte = l->lineForTextPosition(ende);
            QVERIFY(erste.isValid() && letzte.isValid());
            QCOMPARE(erste.lineNumber(), letzte.lineNumber());
            // And the line fits the box: nothing of it is cut off at the right.
            QVERIFY2(erste.naturalTextWidth() <= d->textWidth(),
                     qPrintable(QStringLiteral("%1 > %2").arg(erste.naturalTextWidth()).arg(d->textWidth())));
        }
        QVERIFY(gefunden);
        g.Abbauen();
        MetrikenNachDemStart(1920, 1080);
    }

private:
    void PunkteZuruecksetzen() { BisSchritt(f, 0); }
};

PYTH_TEST_MAIN(TestMalSeiten, 1920, 1080)
#include "test_malseiten.moc"
