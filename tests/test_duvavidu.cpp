// The pinwheel with the default metrics (drawing area 802 x 684) and on the three screen classes:
// points and sizes, sub-steps and waits of the slide, the fades and the half turns, the colours
// of the pieces at telling steps, the text blocks in both languages, the panels, the abort of the
// loops and the triangle that moves only once however often the steps are drawn again.
#include "beweishilfe.h"
#include "metriken.h"

#include "platform/Canvas.h"
#include "proofs/area/UnitDuvavidu.h"

#include <QColor>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The last column of a row band with a pixel of the colour (-1: none).
int RechtesEnde(const QImage &bild, QRect band, TColor farbe)
{
    for (int x = band.right(); x >= band.left(); --x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (TFarbeAusQColor(QColor(bild.pixel(x, y))) == farbe)
                return x;
    return -1;
}

int TextBreite(TCanvas &c, const QString &text)
{
    c.Font.Name = QStringLiteral("Comic Sans MS");
    c.Font.Groesse = SchriftNormal;
    c.Font.Fett = false;
    return c.TextWidth(text);
}

} // namespace

class TestDuvavidu : public QObject {
    Q_OBJECT
    TTestFenster<TFormDuvavidu> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }

    // The right end of the first line of a block as drawn, and as its text measures.
    QPair<int, int> ersteZeile(int nr)
    {
        const QPoint o = f->BlockOrt(nr);
        const int ende = RechtesEnde(Logisch(*f), QRect(o.x(), o.y(), 300, 30), clSchwarz);
        return {ende, o.x() + TextBreite(f->Leinwand(), TFormDuvavidu::BlockZeilen(nr).first())};
    }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1043, 780, MetrikenNachDemStart); // the default metrics: SpalteLinks 818, BildHoehe 740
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
        QCOMPARE(QList<int>({f->Einheit, f->SeiteA, f->SeiteB, f->SeiteC, f->Dx, f->Dy}),
                 QList<int>({8, 56, 152, 160, 228, 95}));
        QCOMPARE(f->X0, 232);
        QCOMPARE(f->Y0, 548);
        QCOMPARE(f->E1, QPoint(232, 548));
        QCOMPARE(f->E2, QPoint(536, 436));
        QCOMPARE(f->C, QPoint(536, 548));
        QCOMPARE(f->E3, QPoint(424, 132));
        QCOMPARE(f->E4, QPoint(120, 244));
        QCOMPARE(f->M2, QPoint(480, 284));
        QCOMPARE(f->S2, QPoint(536, 284));
        QCOMPARE(f->BlockOrt(1), QPoint(464, 38));
        QCOMPARE(f->BlockOrt(3), QPoint(464, 114));
        QCOMPARE(f->BlockOrt(4), QPoint(576, 284));
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        // Each half turn takes a corner triangle onto its place outside the square.
        const std::vector<std::array<QPoint, 5>> kippen{{f->M1, f->R1, f->E2, f->S1, f->E1},
                                                        {f->M2, f->R2, f->E3, f->S2, f->E2},
                                                        {f->M3, f->R3, f->E4, f->S3, f->E3},
                                                        {f->M4, f->R4, f->E1, f->S4, f->E4}};
        for (const auto &k : kippen) {
            QCOMPARE(2 * k[0] - k[1], k[3]);
            QCOMPARE(2 * k[0] - k[2], k[4]);
        }
    }

    // The triangle slides once: after step 2, after a step back and after a language switch.
    void dreieck()
    {
        BisSchritt(*f, 2, 3);
        QCOMPARE(QList<QPoint>({f->A, f->B, f->C}), QList<QPoint>({{460, 643}, {764, 531}, {764, 643}}));
        f->BitBtnWeiterClick();
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->A, QPoint(460, 643));
        BisSchritt(*f, 7);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->A, QPoint(460, 643));
        QCOMPARE(Hex(pixel(QPoint(663, 606))), Hex(FarbeAus(FarbeDreieck)));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        BisSchritt(*f, 2);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->A, QPoint(232, 548));
        QCOMPARE(Hex(pixel(QPoint(435, 511))), Hex(FarbeAus(FarbeDreieck)));
    }

    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<QPoint>("weg");
        QTest::newRow("1024x768") << 1024 << 768 << 8 << 232 << 540 << QPoint(228, 95);
        QTest::newRow("1280x1024") << 1280 << 1024 << 10 << 286 << 738 << QPoint(285, 119);
        QTest::newRow("1920x1080: the height limits") << 1920 << 1080 << 12 << 340 << 800 << QPoint(342, 143);
    }
    void bildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenNachDemStart(w, h);
        TFormDuvavidu g;
        g.Einrichten();
        QTEST(g.Einheit, "einheit");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QTEST(QPoint(g.Dx, g.Dy), "weg");
        // The circles the half turns sweep stay on the drawing.
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        for (const auto &[m, e] : std::initializer_list<std::pair<QPoint, QPoint>>{
                 {g.M1, g.E2}, {g.M2, g.E3}, {g.M3, g.E4}, {g.M4, g.E1}}) {
            const int r = int(std::ceil(std::hypot(double(e.x() - m.x()), double(e.y() - m.y())))) + 2;
            QVERIFY(flaeche.contains(QRect(m.x() - r, m.y() - r, 2 * r, 2 * r)));
        }
        g.show();
        Ereignisse();
        BisSchritt(g, 10);
        // The moved triangle with its labels on the drawing: its right and lower labels leave
        // a margin of background.
        QCOMPARE(Gemalt(&g, QRect(flaeche.right() - 3, 0, 4, flaeche.height())), 0);
        QCOMPARE(Gemalt(&g, QRect(0, flaeche.bottom() - 3, flaeche.width(), 4)), 0);
        // The text blocks and the formula stand clear of the figure: in their boxes only the
        // background and the black of the text.
        TCanvas &cv = g.Leinwand();
        for (int nr : {2, 3, 4}) {
            const QRect kasten = g.TextBlock(nr).Umriss(cv);
            QCOMPARE(kasten.topLeft(), g.BlockOrt(nr));
            QVERIFY(flaeche.contains(kasten));
            QVERIFY(Anzahl(&g, clSchwarz, kasten) > 100);
            QCOMPARE(kasten.width() * kasten.height() - Anzahl(&g, clSchwarz, kasten) -
                         Anzahl(&g, FarbeAus(FarbeHintergrund), kasten),
                     0);
        }
        QVERIFY(g.PanelSatz->isVisible());
        QVERIFY(flaeche.contains(g.PanelSatz->geometry()));
        g.hide();
        MetrikenNachDemStart(1043, 780);
    }

    // No label touches a line at any step on either screen class: the "½c" of the two cuts
    // stand beside them, the steep one and the shallow one alike.
    void beschriftungFrei_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080)}, "w", "h"); }
    void beschriftungFrei()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenNachDemStart(w, h);
        {
            TGezeigtesFenster<TFormDuvavidu> g;
            for (int schritt = 1; schritt <= g.f.SchrittZahl; ++schritt) {
                BisSchritt(g.f, schritt);
                const QString beruehrt = BeschriftungAnLinien(g.f);
                QVERIFY2(beruehrt.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(beruehrt)));
            }
            // The two "½c" are there, on the sides of their cuts away from the turned triangles.
            BisSchritt(g.f, 6);
            const QPoint m2 = (g.f.M2 + g.f.E2) / 2, m3 = (g.f.E3 + g.f.M3) / 2;
            QVERIFY(Anzahl(&g.f, FarbeBeschriftung, QRect(m2.x() - 40, m2.y(), 40, 30)) > 20);
            QVERIFY(Anzahl(&g.f, FarbeBeschriftung, QRect(m3.x() - 40, m3.y() - 30, 40, 30)) > 20);
        }
        MetrikenNachDemStart(1043, 780);
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QList<int>>("wartezeiten"); // pairs: wait in ms, how often
        QTest::newRow("slide, tempo 3") << 2 << 3 << QList<int>{10, 41};
        QTest::newRow("square fade, tempo 3") << 3 << 3 << QList<int>{30, 8};
        QTest::newRow("square fade, tempo 1") << 3 << 1 << QList<int>{90, 32};
        QTest::newRow("triangle outlined, tempo 2") << 4 << 2 << QList<int>{20, 16};
        QTest::newRow("first half turn, tempo 3: 80 pi / 3") << 5 << 3 << QList<int>{50, 84};
        QTest::newRow("first half turn, tempo 1") << 5 << 1 << QList<int>{150, 251};
        QTest::newRow("three half turns, tempo 3") << 6 << 3 << QList<int>{15, 84, 10, 84, 5, 84};
        QTest::newRow("one joining, tempo 3") << 7 << 3 << QList<int>{50, 8};
        QTest::newRow("three joinings, tempo 2") << 8 << 2 << QList<int>{60, 16, 50, 16, 40, 16};
        QTest::newRow("squares: no loop") << 9 << 2 << QList<int>{};
        QTest::newRow("tempo 4 at once") << 6 << 4 << QList<int>{};
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(QList<int>, wartezeiten);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        const auto &w = v.uhr.Wartezeiten;
        int summe = 0;
        for (int i = 0; i + 1 < wartezeiten.size(); i += 2) {
            QCOMPARE(AnzahlWerte(w, wartezeiten[i]), wartezeiten[i + 1]);
            summe += wartezeiten[i + 1];
        }
        QCOMPARE(int(w.size()), summe);
    }

    // Interior points of the pieces and their colours after each step, played at tempo 3.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        const int hg = FarbeAus(FarbeHintergrund), rot = FarbeAus(FarbeRot), hellrot = FarbeAus(FarbeHellrot),
                  gelb = FarbeAus(FarbeDreieck), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau),
                  hellblau = FarbeAus(FarbeHellblau), schwarz = clSchwarz;
        const QPoint mitte(300, 310), dreieck(435, 511), bewegt(663, 606);
        const QPoint t1(435, 455), t1g(333, 529), t2(442, 233), t2g(517, 334), t3(221, 225), t3g(323, 151),
            t4(213, 447), t4g(139, 345), teil2(410, 420), teil3(323, 230);
        QTest::newRow("1: the square on c") << 1 << mitte << rot;
        QTest::newRow("1: a corner triangle") << 1 << t2 << rot;
        QTest::newRow("1: the triangle") << 1 << dreieck << gelb;
        QTest::newRow("2: the triangle slid away") << 2 << dreieck << hg;
        QTest::newRow("2: ... to the lower right") << 2 << bewegt << gelb;
        QTest::newRow("3: the square light red") << 3 << mitte << hellrot;
        QTest::newRow("4: the corner triangle outlined") << 4 << t2 << hellrot;
        QTest::newRow("5: the corner triangle turned out") << 5 << t2 << hg;
        QTest::newRow("5: ... onto M2, S2, E2") << 5 << t2g << hellrot;
        QTest::newRow("5: the new edge R2-M2 it left") << 5 << QPoint(452, 284) << schwarz;
        QTest::newRow("5: the new edge E3-R2") << 5 << QPoint(424, 208) << schwarz;
        QTest::newRow("6: the top triangle turned out") << 6 << t3 << hg;
        QTest::newRow("6: ... onto M3, S3, E3") << 6 << t3g << hellrot;
        QTest::newRow("6: the left one") << 6 << t4g << hellrot;
        QTest::newRow("6: ... its old place") << 6 << t4 << hg;
        QTest::newRow("6: the bottom one") << 6 << t1g << hellrot;
        QTest::newRow("6: ... its old place") << 6 << t1 << hg;
        QTest::newRow("6: the moved triangle it passed by") << 6 << bewegt << gelb;
        QTest::newRow("7: the first square of side b/2") << 7 << teil2 << hellblau;
        QTest::newRow("7: ... its turned triangle") << 7 << t2g << hellblau;
        QTest::newRow("7: ... the cut between them gone") << 7 << (f->E2 + f->M2) / 2 << hellblau;
        QTest::newRow("7: the next not yet") << 7 << teil3 << hellrot;
        QTest::newRow("8: the next joined") << 8 << teil3 << hellblau;
        QTest::newRow("8: the label c² gone") << 8 << QPoint(328, 340) << hellrot;
        QTest::newRow("9: the squares of side b/2") << 9 << teil2 << gruen;
        QTest::newRow("9: ... with the turned triangles") << 9 << t3g << gruen;
        QTest::newRow("10: the square of side a") << 10 << mitte << blau;
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        BisSchritt(*f, schritt - 1, 3);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // Block 1 with the slide, block 2 in its place from step 5 on, block 3 below it from step 9
    // on; a language switch writes them anew, and each language has its own third block.
    void texte()
    {
        BisSchritt(*f, 2);
        QPair<int, int> z = ersteZeile(1);
        QVERIFY2(std::abs(z.first - z.second) <= 4, qPrintable(QStringLiteral("%1 / %2").arg(z.first).arg(z.second)));
        BisSchritt(*f, 5);
        z = ersteZeile(2);
        QVERIFY2(std::abs(z.first - z.second) <= 4, qPrintable(QStringLiteral("%1 / %2").arg(z.first).arg(z.second)));
        QVERIFY(std::abs(z.second - (f->BlockOrt(1).x() + TextBreite(f->Leinwand(), TFormDuvavidu::BlockZeilen(1).first()))) > 8);
        QCOMPARE(Anzahl(f, clSchwarz, QRect(f->BlockOrt(3), QSize(250, 2 * Zeilenhoehe))), 0);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(TFormDuvavidu::BlockZeilen(2).first(), QStringLiteral("The area of this new figure"));
        z = ersteZeile(2);
        QVERIFY2(std::abs(z.first - z.second) <= 4, qPrintable(QStringLiteral("%1 / %2").arg(z.first).arg(z.second)));
        BisSchritt(*f, 9);
        QCOMPARE(TFormDuvavidu::BlockZeilen(3), QStringList({QStringLiteral("But now it can be calculated"),
                                                             QStringLiteral("in another way:")}));
        z = ersteZeile(3);
        QVERIFY2(std::abs(z.first - z.second) <= 4, qPrintable(QStringLiteral("%1 / %2").arg(z.first).arg(z.second)));
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem from Rozuvi Duvavidu"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  9 / 11"));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        z = ersteZeile(3);
        QVERIFY2(std::abs(z.first - z.second) <= 4, qPrintable(QStringLiteral("%1 / %2").arg(z.first).arg(z.second)));
        QCOMPARE(TFormDuvavidu::BlockZeilen(3).first(), QStringLiteral("Sie lässt sich aber jetzt auf"));
    }

    void tafeln()
    {
        BisSchritt(*f, 9);
        QVERIFY(!f->PanelSatz->isVisible() && !f->PanelDuvavidu->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->pos(), QPoint(504, 452));
        // From 40 points down to a third of the drawing's width and to the room right of the square.
        const int text = f->PanelSatz->width() - 16; // the caption, measured on the test label
        QVERIFY(text <= (SpalteLinks - 16) / 3 && text <= SpalteLinks - 304 - 232 - 32);
        QVERIFY(f->PanelSatz->font().pointSize() < 40);
        QVERIFY(!f->PanelDuvavidu->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible() && f->PanelDuvavidu->isVisible());
        QVERIFY(f->RichEditDuvavidu->toPlainText().startsWith(QStringLiteral("  Divezid Duvavidu")));
        // The attribution keeps its readable size; on this monitor no free part of the drawing
        // takes it, so it lies at its place over the moved triangle, in front, and a click hides
        // it until the step is shown again.
        const QRect dreieck = QRect(f->A, f->C).united(QRect(f->B, f->C)).translated(8, 8);
        QVERIFY(f->PanelDuvavidu->geometry().intersects(dreieck));
        QVERIFY(f->PanelDuvavidu->width() >= 360);
        QVERIFY(f->Image1->geometry().contains(f->PanelDuvavidu->geometry()));
        QTest::mouseClick(f->PanelDuvavidu, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!f->PanelDuvavidu->isVisible());
        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelDuvavidu->isVisible());
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QVERIFY(f->PanelSatz->isVisible() && f->PanelDuvavidu->isVisible());
        QVERIFY(f->RichEditDuvavidu->toPlainText().contains(QStringLiteral("This proof is by")));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        f->BitBtn1ZurueckClick();
        QVERIFY(f->PanelSatz->isVisible() && !f->PanelDuvavidu->isVisible());
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    void abbruchUndNeuGeoeffnet_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("bei"); // the wait (from 0) in which the abort flag is set
        QTest::newRow("the slide") << 2 << 3;
        QTest::newRow("the square's fade") << 3 << 1;
        QTest::newRow("the outline fade") << 4 << 2;
        QTest::newRow("a half turn") << 5 << 5;
        QTest::newRow("three half turns") << 6 << 5;
        QTest::newRow("a joining") << 7 << 2;
    }
    void abbruchUndNeuGeoeffnet()
    {
        // A step stopped by the abort flag; the window shown again starts from the figure's
        // first points.
        QFETCH(int, schritt);
        QFETCH(int, bei);
        BisSchritt(*f, schritt - 1, 3);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i == bei)
                    Abbrechen = true;
            };
            f->BitBtnWeiterClick();
        }
        QCOMPARE(f->Schritt, schritt);
        Abbrechen = false;
        f->hide();
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->A, QPoint(232, 548));
    }
};

PYTH_TEST_MAIN(TestDuvavidu, 1043, 780)
#include "test_duvavidu.moc"
