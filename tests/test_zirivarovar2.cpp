// The second variation of Zirivaro's proof: scale and figure on several screens, the diagonal
// shift and the fades under the virtual clock, colours at computed points, the texts and the
// formula panel on the canvas at fineness 1 and 2, stepping back and the language.
#include "beweishilfe.h"

#include "proofs/calculation/UnitZirivaroVar2.h"

#include <QDir>

namespace {

bool aufDerLeinwand(const TFormZirivaroVar2 &f, const QRect &r)
{
    return QRect(QPoint(0, 0), f.Image1->size()).contains(r);
}

QRect imBild(TFormZirivaroVar2 &f, QWidget *panel)
{
    return f.TafelImBild(panel);
}

} // namespace

class TestZirivaroVar2 : public QObject {
    Q_OBJECT
    TTestFenster<TFormZirivaroVar2> q;
    int programmFeinheit = 1; // the fineness the program runs at (PYTH_FEINHEIT)

private slots:
    void initTestCase()
    {
        programmFeinheit = TBild::Feinheit(1.0);
        q.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { q.Abbauen(); }
    void cleanup()
    {
        Deutsch = true;
        TBild::SetzeFeinheit(programmFeinheit);
    }

    void massstab()
    {
        // 1920 x 1080: the height bounds the scale.
        QCOMPARE(q->Einheit, Minimum(Abschneiden((SpalteLinks - 16) / (4.0 * 60 / 13 + 26)),
                                     Abschneiden((((q->Image1->height() - 16) / 3) * 2) / 26.0)));
        QCOMPARE(q->SeiteC, 13 * q->Einheit);
        // The top of the square on b at y = 10; the copy moved by (c + 2h, -2h).
        QCOMPARE(q->Sb2.y(), 10);
        QCOMPARE(q->R1 - q->Q1, QPoint(q->SeiteC + 2 * q->HoeheH, -2 * q->HoeheH));
        // The four apexes make a square of side a + b.
        for (auto [p, r] : {std::pair{q->V1, q->V2}, {q->V2, q->V3}, {q->V3, q->V4}, {q->V4, q->V1}})
            QVERIFY(qAbs(Abstand(p, r) - (q->SeiteA + q->SeiteB)) < 2.5);
        QCOMPARE(q->V1.y(), q->R1.y() + q->HoeheH);
    }

    void einheit_data()
    {
        QTest::addColumn<int>("spalteLinks");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("wide and low: the height bounds") << 1600 << 400 << 9;
        QTest::newRow("narrow and tall: the width bounds") << 600 << 1200 << 13;
    }
    void einheit()
    {
        QFETCH(int, spalteLinks);
        QFETCH(int, h);
        QTEST(TFormZirivaroVar2::EinheitFuer(spalteLinks, h), "einheit");
    }

    // On each screen, at fineness 1 and 2 and in both languages: the figure, every text and the
    // formula panel lie on the canvas, and the panel stands on its line where there is room.
    // On 1280 x 720 a panel fitted to the room below its line without its border would reach 16
    // pixels past the bottom; on the low and the narrow screens the texts would run off the canvas
    // at the full scale and in the centred column.
    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("feinheit");
        for (const QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160), QSize(1366, 600), QSize(1280, 720), QSize(800, 600), QSize(1600, 500)})
            for (int k : {1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 fineness %3").arg(m.width()).arg(m.height()).arg(k)))
                    << m.width() << m.height() << k;
    }
    void bildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, feinheit);
        MetrikenFuerMonitor(w, h);
        TBild::SetzeFeinheit(feinheit);
        TFormZirivaroVar2 f;
        f.Einrichten();
        f.show();
        Ereignisse();
        const int W = f.Image1->width(), H = f.Image1->height();
        QVERIFY(f.Sb1.x() >= 2 && f.Sb2.y() >= 2);
        QVERIFY2(f.V2.x() + 2 < W, qPrintable(QStringLiteral("V2.x %1 of %2").arg(f.V2.x()).arg(W)));
        QVERIFY(f.Q1.y() + 2 < H);
        for (bool deutsch : {true, false}) {
            Deutsch = deutsch;
            BisSchritt(&f, 10);
            QVERIFY(f.PanelSatz->isVisible());
            const QRect tafel = imBild(f, f.PanelSatz);
            QVERIFY2(aufDerLeinwand(f, f.TextUmriss),
                     qPrintable(QStringLiteral("texts %1,%2 %3x%4 on %5x%6").arg(f.TextUmriss.x()).arg(f.TextUmriss.y())
                                    .arg(f.TextUmriss.width()).arg(f.TextUmriss.height()).arg(W).arg(H)));
            QVERIFY2(aufDerLeinwand(f, tafel), qPrintable(QStringLiteral("panel bottom %1 of %2, right %3 of %4")
                                                               .arg(tafel.bottom()).arg(H).arg(tafel.right()).arg(W)));
            QVERIFY(f.SatzSchrift >= TRahmen::MinSatzSchrift);
            // Where there is room the panel stands on its line, right of the arrow.
            if (tafel.height() < H - f.TextZeile) {
                QCOMPARE(tafel.y(), f.TextZeile);
                QCOMPARE(tafel.x(), f.Gleichheitsspalte + 40);
            }
            // The figure stays clear of the texts.
            QVERIFY(f.TextUmriss.top() > f.V1.y());
        }
        Deutsch = true;
        f.hide();
        MetrikenFuerMonitor(1920, 1080);
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        const int n1 = TAnimator::SchritteStrecke(std::hypot(double(q->Dx), double(q->Dy)), 1);
        QTest::newRow("shift tempo 1") << 2 << 1 << n1 << 30;
        QTest::newRow("shift tempo 3: a third of tempo 1") << 2 << 3 << n1 / 3 << 10;
        QTest::newRow("shift tempo 4: at once") << 2 << 4 << 0 << 0;
        QTest::newRow("fade tempo 1: 32 x 90 ms") << 3 << 1 << 32 << 90;
        QTest::newRow("fade tempo 2: 16 x 60 ms") << 5 << 2 << 16 << 60;
        QTest::newRow("fade tempo 3: 8 x 30 ms") << 6 << 3 << 8 << 30;
        QTest::newRow("fade tempo 4: one picture") << 4 << 4 << 0 << 0;
        QTest::newRow("texts: no waits") << 9 << 1 << 0 << 0;
    }
    void wartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(q, schritt - 1, tempo);
        QCOMPARE(AnimierenGemeinsam, tempo < 4);
        TVirtuelleUhrAktiv v;
        q->BitBtnWeiterClick();
        QCOMPARE(q->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void farben()
    {
        BisSchritt(q, 2);
        QCOMPARE(Hex(PixelBei(q, q->Q1 + QPoint(10, -10))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(PixelBei(q, q->R1 + QPoint(10, -10))), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(PixelBei(q, Innen(q->Sb1, q->Q4, q->Sb2))), Hex(FarbeAus(FarbeGruen)));
        QCOMPARE(Hex(PixelBei(q, Innen(q->Sa1, q->Q3, q->Sa2))), Hex(FarbeAus(FarbeBlau)));
        // Where the copy started only the square on c shows again, and the triangle stays.
        QCOMPARE(Hex(PixelBei(q, Schwerpunkt(q->Q4, q->Q3, q->T) + QPoint(0, 8))), Hex(FarbeAus(FarbeDreieck)));
        // Between the squares the copy passed over the background: nothing of it is left.
        const QPoint frei(q->Q2.x() + q->HoeheH / 2, q->Q2.y() - 4);
        QCOMPARE(Hex(PixelBei(q, frei)), Hex(FarbeAus(FarbeHintergrund)));
        // The fades outside the copy end 1/32 short of the triangle colour, outlined dark grey.
        BisSchritt(q, 6);
        for (auto [a, b, c] : {std::tuple{q->R1, q->R4, q->V4}, {q->R1, q->R2, q->V1}, {q->R2, q->R3, q->V2},
                               {q->R3, q->R4, q->V3}})
            QCOMPARE(Hex(PixelBei(q, Innen(c, a, b))), Hex(ZirivaroEndfuellung(FarbeHintergrund)));
        QCOMPARE(Hex(PixelBei(q, (q->R1 + q->V1) / 2)), Hex(FarbeAus(FarbeDunkel)));
    }

    // The animated end of every step is its replay, at fineness 1 and 2.
    void animiertGleichNachgespielt_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::newRow("fineness 1") << 1;
        QTest::newRow("fineness 2") << 2;
    }
    void animiertGleichNachgespielt()
    {
        QFETCH(int, feinheit);
        TBild::SetzeFeinheit(feinheit);
        TFormZirivaroVar2 f;
        f.Einrichten();
        f.show();
        Ereignisse();
        for (int s = 1; s <= f.SchrittZahl; ++s) {
            BisSchritt(&f, s - 1, 3);
            {
                TVirtuelleUhrAktiv v;
                f.BitBtnWeiterClick();
            }
            const QImage animiert = f.Leinwand().Bild();
            BisSchritt(&f, s);
            QVERIFY2(Abweichung(animiert, f.Leinwand().Bild()) == 0,
                     qPrintable(QStringLiteral("step %1: %2").arg(s).arg(AbweichungBeschreiben(animiert, f.Leinwand().Bild()))));
        }
        f.hide();
    }

    void zurueckUndSprache()
    {
        BisSchritt(q, 10);
        const QRect tafel = q->PanelSatz->geometry();
        const QFont schrift = q->PanelSatz->font();
        // The note stands 8 pixels right of the equation of step 9 and 6 pixels lower.
        const int zeile9 = q->TextZeile - 2 * SchriftGross - 16;
        const int ende = TGleichung(q->Gleichheitsspalte, zeile9)
                             .Groesse(SchriftGross)
                             .Text(QStringLiteral("a² + 2·a·b + b²  =  c²  +  2·a·b"))
                             .Messen(q->Leinwand())
                             .Rechts;
        const QRect notiz(ende + 4, zeile9 + 6, 8 * SchriftNormal, Zeilenhoehe);
        QVERIFY(Gemalt(q, notiz) > 20);
        QVERIFY(q->PanelSatz->isVisible());
        QCOMPARE(q->BitBtnWeiter->isVisible(), false);
        // Back to 9: the panel and the note "| -2ab" are gone.
        q->BitBtn1ZurueckClick();
        QCOMPARE(q->Schritt, 9);
        QVERIFY(!q->PanelSatz->isVisible());
        QCOMPARE(Gemalt(q, notiz), 0);
        QCOMPARE(q->BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
        // Step 10 again: the panel in the same place and size.
        q->BitBtnWeiterClick();
        QCOMPARE(q->PanelSatz->geometry(), tafel);
        QCOMPARE(q->PanelSatz->font(), schrift);
        // English: replayed, panel still there, the text column still the German one's.
        const int links = q->TextLinks;
        QTest::mouseClick(q->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(q->Schritt, 10);
        QVERIFY(q->PanelSatz->isVisible());
        QCOMPARE(q->TextLinks, links);
        QCOMPARE(q->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: 2nd Variation of Zirivaro (2)"));
        QCOMPARE(q->PanelSchrittNr->Caption(), QStringLiteral("Step  10 / 10"));
        q->BitBtnzurueckzurueckClick();
        QCOMPARE(q->BitBtnWeiter->text(), QStringLiteral("first &Step"));
        QTest::mouseClick(q->ImageDeutsch, Qt::LeftButton);
    }
};

PYTH_TEST_MAIN(TestZirivaroVar2, 1920, 1080)
#include "test_zirivarovar2.moc"
