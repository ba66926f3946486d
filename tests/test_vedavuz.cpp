// Vedavuz's proof with the Thales circle on a 1024 x 768 monitor (drawing surface 783 x 672):
// the figure, the two arcs of the half circle with their sub-steps, the tempo delay and the
// XOR radius, an abort inside the first arc, the panels and the language.
#include "beweishilfe.h"
#include "metriken.h"

#include "proofs/thought/UnitVedavuz.h"

#include <cmath>

namespace {

QRect um(QPoint p, int r)
{
    return QRect(p.x() - r, p.y() - r, 2 * r + 1, 2 * r + 1);
}

} // namespace

class TestVedavuz : public QObject {
    Q_OBJECT
    TTestFenster<TFormVedavuz> f;

private slots:
    void initTestCase()
    {
        // The line pitch once every window of the program exists.
        f.Aufstellen(1024, 768, MetrikenNachDemStart);
    }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        Abbrechen = false;
        if (!Deutsch)
            QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void figur()
    {
        QCOMPARE(f->Image1->size(), QSize(783, 672));
        const int tb = TGleichung(0, 0).Text(QStringLiteral("Das Dreieck AED ist rechtwinklig!")).Messen(f->Leinwand()).Breite();
        QCOMPARE(f->TextBreite, tb);
        QCOMPARE(f->Einheit, 13); // 672 div 3 div 17: the height bounds
        QCOMPARE(f->SeiteA, 104);
        QCOMPARE(f->SeiteB, 195);
        QCOMPARE(f->SeiteC, 221);
        QCOMPARE(f->TextLinks, (799 - tb - 221 - 104) / 3);
        QCOMPARE(f->A.x(), tb + 2 * f->TextLinks);
        QCOMPARE(f->A.y(), Runden(1.1 * 195) + SchriftGross);
        QCOMPARE(f->B, f->A + QPoint(221, 0));
        QCOMPARE(f->C, f->A + QPoint(172, -92));
        QCOMPARE(f->D, f->B + QPoint(-104, -195));
        QCOMPARE(f->E, f->B + QPoint(104, 195));
        // D and E lie on the circle about B through A; AED is right-angled at A.
        QCOMPARE(Abstand(f->B, f->D), 221.0);
        QCOMPARE(Abstand(f->B, f->E), 221.0);
        const QPoint ae = f->E - f->A, ad = f->D - f->A;
        QCOMPARE(ae.x() * ad.x() + ae.y() * ad.y(), 0);
        // E, the rightmost point, stays on the canvas; the formula panel fits left of A.
        QVERIFY(f->E.x() < 783 && f->D.y() >= 0 && f->E.y() < 672);
        QVERIFY(f->PanelSatz->width() - 16 <= (SpalteLinks - 16) / 3);
        QVERIFY(f->PanelSatz->width() - 16 <= f->A.x() - 64);
    }

    void schmalerBildschirm_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("portrait 800x1280") << 800 << 1280;
        QTest::newRow("900x1200") << 900 << 1200;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void schmalerBildschirm()
    {
        // Where the width bounds the scale, E and its label still lie on the canvas.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormVedavuz g;
        g.Einrichten();
        QVERIFY(g.Einheit >= 1);
        QVERIFY(g.TextLinks >= 32);
        QVERIFY2(g.E.x() + 16 <= g.Image1->width(), qPrintable(QStringLiteral("E at %1 of %2").arg(g.E.x()).arg(g.Image1->width())));
        QVERIFY(g.E.y() < g.Image1->height());
        MetrikenNachDemStart(1024, 768);
    }

    void halbkreis_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("unten");
        QTest::addColumn<int>("oben");
        QTest::addColumn<int>("warten");
        QTest::newRow("tempo 3: 124 and 65 sub-steps of 15 ms") << 3 << 124 << 65 << 15;
        QTest::newRow("tempo 2") << 2 << 185 << 97 << 30;
        QTest::newRow("tempo 1") << 1 << 247 << 130 << 45;
    }
    void halbkreis()
    {
        QFETCH(int, tempo);
        QFETCH(int, unten);
        QFETCH(int, oben);
        QFETCH(int, warten);
        QCOMPARE(f->SchritteUnten(tempo), unten);
        QCOMPARE(f->SchritteOben(tempo), oben);
        BisSchritt(f, 0, tempo);
        QCOMPARE(f->Verzoegerung, warten);
        QVERIFY(AnimierenGemeinsam);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 1);
        // Each arc sub-step waits once with the radius shown; between the arcs 20 times as long.
        std::vector<int> erwartet(unten, warten);
        erwartet.push_back(20 * warten);
        erwartet.insert(erwartet.end(), oben, warten);
        QCOMPARE(v.uhr.Wartezeiten, erwartet);
    }

    void ohneAnimation()
    {
        // At tempo 4 the shared animate flag is off: the half circle is drawn at once.
        BisSchritt(f, 0, 4);
        QVERIFY(!AnimierenGemeinsam);
        QCOMPARE(f->Verzoegerung, 0);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QVERIFY(v.uhr.Wartezeiten.empty());
        // The arc passes through the lowest point of the circle, below B.
        QVERIFY(Anzahl(f, clSilber, um(f->B + QPoint(0, 221), 3)) > 0);
        QVERIFY(Anzahl(f, clBlau, um(f->E + QPoint(0, 12), 12)) > 5);  // "E"
        QVERIFY(Anzahl(f, clBlau, um(f->D - QPoint(0, 12), 12)) > 5);  // "D"
    }

    void radiusMitXor()
    {
        // While the first arc is drawn, a silver radius runs from its end to B; it is taken
        // away without a trace: the animated picture equals the picture drawn at once.
        BisSchritt(f, 0, 3);
        TVirtuelleUhrAktiv v;
        int gesehen = 0;
        const double theta = Glaettung(40.0 / 124) * (M_PI - f->WinkelB);
        const QPoint P(f->B.x() - Runden(221 * std::cos(theta)), f->B.y() + Runden(221 * std::sin(theta)));
        const QPoint mitte = (P + f->B) / 2;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 39)
                gesehen = Anzahl(f, clSilber, um(mitte, 1));
        };
        f->BitBtnWeiterClick();
        QVERIFY(gesehen > 0);
        QCOMPARE(Anzahl(f, clSilber, um(mitte, 1)), 0);
        const QImage animiert = f->Leinwand().Bild().copy();
        v.uhr.BeiWarten = nullptr;
        f->BitBtnWeiterClick();
        f->BitBtn1ZurueckClick(); // replays 0 and 1 without animation at the same tempo
        QCOMPARE(f->Schritt, 1);
        QCOMPARE(f->Leinwand().Bild(), animiert);
    }

    void tempoWechselZwischenDenBoegen()
    {
        // The tempo changes in the pause between the two arcs: the second arc still has the
        // corners of the tempo the half circle began with, so the picture is the replay at it.
        BisSchritt(f, 0, 2);
        TVirtuelleUhrAktiv v;
        bool gewechselt = false;
        v.uhr.BeiWarten = [&](int i) {
            if (v.uhr.Wartezeiten[size_t(i)] == 20 * 30 && !gewechselt) {
                gewechselt = true;
                f->TrackBarTempo->setValue(3);
            }
        };
        f->BitBtnWeiterClick();
        v.uhr.BeiWarten = nullptr;
        QVERIFY(gewechselt);
        QCOMPARE(f->GezeichneterSchritt, 1);
        const QImage animiert = f->Leinwand().Bild().copy();
        f->TrackBarTempo->setValue(2);
        f->SpracheWaehlen(true); // replays steps 0 and 1 without animation at tempo 2
        QCOMPARE(Abweichung(f->Leinwand().Bild(), animiert), 0);
    }

    void abbruchImErstenBogen()
    {
        // Abbrechen during the first arc ends it; "c" and "E" are still written, the second
        // arc draws one sub-step and ends, and "D" and "c-a" are written.
        BisSchritt(f, 0, 3);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 10)
                Abbrechen = true;
        };
        f->BitBtnWeiterClick();
        QCOMPARE(v.uhr.Wartezeiten, (std::vector<int>{15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 300, 15}));
        QVERIFY(Anzahl(f, clBlau, um(f->E + QPoint(0, 12), 12)) > 5);
        QVERIFY(Anzahl(f, clBlau, um(f->D - QPoint(0, 12), 12)) > 5);
        QVERIFY(Anzahl(f, FarbeBeschriftung, QRect((f->D + f->C) / 2, QSize(40, -30)).normalized()) > 5); // "c-a"
        // The arcs stopped early: nothing silver at the circle's lowest point, none near D.
        QCOMPARE(Anzahl(f, clSilber, um(f->B + QPoint(0, 221), 3)), 0);
        QCOMPARE(Anzahl(f, clSilber, um(f->D + QPoint(-20, 10), 4)), 0);
        // The next step draws normally again.
        Abbrechen = false;
    }

    void panels_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("satz");
        QTest::addColumn<bool>("geschichte");
        QTest::newRow("6") << 6 << false << false;
        QTest::newRow("7") << 7 << true << false;
        QTest::newRow("8") << 8 << true << true;
    }
    void panels()
    {
        QFETCH(int, schritt);
        BisSchritt(f, schritt);
        QTEST(f->PanelSatz->isVisible(), "satz");
        QTEST(f->PanelVedavuz->isVisible(), "geschichte");
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, schritt);
        QTEST(f->PanelSatz->isVisible(), "satz");
        QTEST(f->PanelVedavuz->isVisible(), "geschichte");
    }

    void formelHinterDemPfeil()
    {
        // Step 7 writes the arrow below the end of the last equation; the formula panel stands
        // right of it on its line instead of covering it, and left of the control column.
        BisSchritt(f, 7);
        const TGleichungsErgebnis pfeil = TGleichung(f->FormelEnde, f->TextZeile).Zeichen(QStringLiteral("Û")).Messen(f->Leinwand());
        const QRect pfeilFenster = QRect(pfeil.Links, f->TextZeile, pfeil.Breite(), pfeil.Hoehe).translated(f->Image1->pos());
        QVERIFY(Anzahl(f, clSchwarz, QRect(pfeil.Links, f->TextZeile, pfeil.Breite(), pfeil.Hoehe)) > 10);
        const QRect panel = f->PanelSatz->geometry();
        QVERIFY(!panel.intersects(pfeilFenster));
        QVERIFY(panel.left() > pfeilFenster.right());
        QVERIFY(panel.top() < pfeilFenster.center().y() && panel.bottom() > pfeilFenster.center().y());
        QVERIFY(panel.right() < SpalteLinks);
    }

    void formelVorDerGeschichte()
    {
        // On this monitor the history panel's own place at step 8 (its bottom level with the
        // back button) lies on the last lines and the formula panel, and no free part of the
        // drawing takes it at its readable size: it lies at its place in front, also after a
        // language switch, and a click hides it; the formula panel keeps its place.
        BisSchritt(f, 8);
        const QRect satz = f->PanelSatz->geometry();
        QCOMPARE(f->Tafeln->Wunsch(f->PanelVedavuz).bottom(), f->BitBtnBeenden->geometry().bottom());
        QVERIFY(f->Tafeln->Wunsch(f->PanelVedavuz).intersects(satz));
        for (bool englisch : {false, true}) {
            if (englisch)
                QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
            QVERIFY(f->PanelVedavuz->isVisible());
            QCOMPARE(f->PanelSatz->geometry(), satz);
            QVERIFY(f->PanelVedavuz->width() >= 360);
            QCOMPARE(f->PanelVedavuz->geometry().bottom(), f->BitBtnBeenden->geometry().bottom());
            QVERIFY(!f->Tafeln->UeberZeichnung(f->PanelSatz));
        }
        QTest::mouseClick(f->PanelVedavuz, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!f->PanelVedavuz->isVisible() && f->PanelSatz->isVisible());
        QVERIFY(f->RichEditVedavuz->toPlainText().contains(QStringLiteral("Dazeveriz Zuvuvur Vedavuz (1646 - 1716)")));
        QVERIFY(f->RichEditVedavuz->toPlainText().contains(QStringLiteral("statesman")));
    }

    void sprache()
    {
        // The canvas texts follow the language at the positions of the German layout.
        BisSchritt(f, 2);
        const QPoint a = f->A;
        // The line in the canvas image, which is finer than the logical size by its fineness.
        const int k = f->Leinwand().Feinheit();
        const QRect zeile(f->TextLinks, Zeilenhoehe, f->A.x() - f->TextLinks, Zeilenhoehe);
        const QRect fein(zeile.topLeft() * k, zeile.size() * k);
        const QImage de = f->Leinwand().Bild().copy(fein);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 2);
        QCOMPARE(f->A, a);
        QVERIFY(f->Leinwand().Bild().copy(fein) != de);
        QVERIFY(Anzahl(f, clSchwarz, zeile) > 100);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem by Dazeveriz Redozuvo Vedavuz"));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->Leinwand().Bild().copy(fein), de);
    }
};

PYTH_TEST_MAIN(TestVedavuz, 1024, 768)
#include "test_vedavuz.moc"
