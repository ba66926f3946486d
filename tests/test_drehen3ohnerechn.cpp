// Rotating triangles (3) with the default metrics (drawing area 802 x 684) and on the three
// screen classes: points and sizes, the turned corners, sub-steps and waits of the loops, the
// colours of the pieces at telling steps (also where a turn passes and restores), the text
// blocks at the left in both languages, the formula panel and the abort of the loops.
#include "beweishilfe.h"
#include "metriken.h"

#include "platform/Canvas.h"
#include "proofs/area/UnitDrehen3OhneRechn.h"

#include <QColor>
#include <cmath>

namespace {

// The painted columns of a row band: from the first to the last column with a pixel of the colour.
QPair<int, int> Ausdehnung(const QImage &bild, QRect band, TColor farbe)
{
    int links = -1, rechts = -1;
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (TFarbeAusQColor(QColor(bild.pixel(x, y))) == farbe) {
                if (links < 0)
                    links = x;
                rechts = x;
                break;
            }
    return {links, rechts};
}

} // namespace

class TestDrehen3OhneRechn : public QObject {
    Q_OBJECT
    TTestFenster<TFormDrehen3OhneRechn> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }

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
        QCOMPARE(f->Einheit, 17);
        QCOMPARE(QList<int>({f->SeiteA, f->SeiteB, f->SeiteC, f->VersatzX, f->VersatzY}),
                 QList<int>({85, 204, 221, 221, 221}));
        QCOMPARE(f->X0, 341);
        QCOMPARE(f->Y0, 436);
        QCOMPARE(f->A, QPoint(341, 436));
        QCOMPARE(f->B, QPoint(545, 351));
        QCOMPARE(f->C, QPoint(545, 436));
        QCOMPARE(f->D, QPoint(460, 147));
        QCOMPARE(f->E, QPoint(256, 232));
        QCOMPARE(f->F, QPoint(341, 351));
        QCOMPARE(f->G, QPoint(460, 351));
        QCOMPARE(f->H, QPoint(460, 232));
        QCOMPARE(f->K, QPoint(341, 232));
        QCOMPARE(f->W, QPoint(545, 232));
        QCOMPARE(f->R, QPoint(545, 147));
        QCOMPARE(f->L, QPoint(256, 436));
        QCOMPARE(Zeilenhoehe, 38);
        QCOMPARE(Zeilenhoehe125, 40);
        QCOMPARE(QList<int>({TFormDrehen3OhneRechn::BlockOben(1), TFormDrehen3OhneRechn::BlockOben(2),
                             TFormDrehen3OhneRechn::BlockOben(3)}),
                 QList<int>({76, 232, 308}));
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    // The moved points: the copy after its slide, the turned corners exactly on R, D and on L, A,
    // the rectangle on F, A, C, B; step 0 puts everything back.
    void bewegtePunkte_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::newRow("played at tempo 2") << 2;
        QTest::newRow("replayed") << 4;
    }
    void bewegtePunkte()
    {
        QFETCH(int, tempo);
        BisSchritt(*f, 1, tempo);
        TVirtuelleUhrAktiv v;
        for (int i = 2; i <= 6; ++i)
            f->BitBtnWeiterClick();
        QCOMPARE(f->A1, QPoint(562, 657));
        QCOMPARE(f->D1, QPoint(681, 368));
        QCOMPARE(f->U1, f->R);
        QCOMPARE(f->U2, f->D);
        QCOMPARE(f->V1, f->L);
        QCOMPARE(f->V2, f->A);
        QCOMPARE(f->Rechteck, std::vector<QPoint>({f->F, f->A, f->C, f->B}));
        f->BitBtnzurueckzurueckClick();
        QCOMPARE(f->A1, f->A);
        QCOMPARE(f->U1, f->F);
        QCOMPARE(f->V1, f->H);
    }

    void bildschirme_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::newRow("1024x768") << 1024 << 768 << 17 << 332 << 430;
        QTest::newRow("1280x1024") << 1280 << 1024 << 24 << 435 << 600;
        QTest::newRow("1920x1080: the height limits") << 1920 << 1080 << 25 << 752 << 634;
    }
    void bildschirme()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenNachDemStart(w, h);
        TFormDrehen3OhneRechn g;
        g.Einrichten();
        QTEST(g.Einheit, "einheit");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        // The circle the second turn sweeps (c about E) and the moved copy stay on the drawing.
        const QRect flaeche(0, 0, g.Image1->width(), g.Image1->height());
        const int c = g.SeiteC;
        QVERIFY(flaeche.contains(QRect(g.E.x() - c, g.E.y() - c, 2 * c, 2 * c)));
        QVERIFY(flaeche.contains(g.B + QPoint(c, c)) && flaeche.contains(g.A + QPoint(c, c)));
        g.show();
        Ereignisse();
        BisSchritt(g, 8);
        // The texts stand clear of the figure: in the box of each block only the background and
        // the black of the text.
        TCanvas &cv = g.Leinwand();
        for (bool deutsch : {true, false}) {
            if (!deutsch)
                QTest::mouseClick(g.ImageEnglisch, Qt::LeftButton);
            for (int nr = 1; nr <= 3; ++nr) {
                const QRect kasten = TFormDrehen3OhneRechn::TextBlock(nr).Umriss(cv);
                QCOMPARE(kasten.left(), 8);
                QCOMPARE(kasten.top(), TFormDrehen3OhneRechn::BlockOben(nr));
                QVERIFY(Anzahl(&g, clSchwarz, kasten) > 100);
                QCOMPARE(kasten.width() * kasten.height() - Anzahl(&g, clSchwarz, kasten) -
                             Anzahl(&g, FarbeAus(FarbeHintergrund), kasten),
                         0);
            }
        }
        QTest::mouseClick(g.ImageDeutsch, Qt::LeftButton);
        // The formula panel at the left, on the drawing and clear of the square on b.
        QVERIFY(g.PanelSatz->isVisible());
        const QRect satz = g.PanelSatz->geometry();
        QCOMPARE(satz.size(), QSize(282, 71));
        QVERIFY(flaeche.contains(satz));
        QVERIFY(satz.right() < g.A.x());
        g.hide();
        MetrikenNachDemStart(1043, 780);
    }

    // No label touches a line at any step on either screen class: "b-a" stands beside the
    // vertical cut G-H (a line through it would read "b+a"), and the labels beside the vertical
    // sides keep clear of the pens of 3.
    void beschriftungFrei_data() { MonitorZeilen({QSize(1024, 768), QSize(1920, 1080)}, "w", "h"); }
    void beschriftungFrei()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenNachDemStart(w, h);
        {
            TGezeigtesFenster<TFormDrehen3OhneRechn> g;
            for (int schritt = 1; schritt <= 7; ++schritt) {
                BisSchritt(g.f, schritt);
                const QString beruehrt = BeschriftungAnLinien(g.f);
                QVERIFY2(beruehrt.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(beruehrt)));
                if (schritt == 5) {
                    // "b-a" of G-H right of the cut, level with its midpoint.
                    const QPoint m((g.f.G.x() + g.f.H.x()) / 2, (g.f.G.y() + g.f.H.y()) / 2);
                    QVERIFY(Anzahl(&g.f, FarbeBeschriftung, QRect(m.x() + 2, m.y() - 12, 40, 24)) > 20);
                    QCOMPARE(Anzahl(&g.f, FarbeBeschriftung, QRect(m.x() - 40, m.y() - 12, 39, 24)), 0);
                }
            }
        }
        MetrikenNachDemStart(1043, 780);
    }

    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("lang");  // sub-steps waiting (4 - tempo) * 30 ms
        QTest::addColumn<int>("kurz");  // sub-steps waiting (4 - tempo) * 10 ms
        QTest::newRow("slide, tempo 3: c / 2 / 3") << 2 << 3 << 37 << 0;
        QTest::newRow("first turn, tempo 3: 120 pi / 3") << 3 << 3 << 0 << 126;
        QTest::newRow("first turn, tempo 1") << 3 << 1 << 0 << 377;
        QTest::newRow("second turn, tempo 2") << 4 << 2 << 0 << 188;
        QTest::newRow("lines and text: no loop") << 5 << 2 << 0 << 0;
        QTest::newRow("rectangle, tempo 3: 60 pi / 3 + (b - a) / 3") << 6 << 3 << 0 << 63 + 40;
        QTest::newRow("two fades, tempo 3") << 7 << 3 << 16 << 0;
        QTest::newRow("two fades, tempo 1") << 7 << 1 << 64 << 0;
        QTest::newRow("assembly, tempo 2") << 8 << 2 << 55 << 0;
        QTest::newRow("tempo 4 at once") << 6 << 4 << 0 << 0;
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, lang);
        QFETCH(int, kurz);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(int(w.size()), lang + kurz);
        if (tempo < 4) {
            QCOMPARE(AnzahlWerte(w, (4 - tempo) * 30), lang);
            QCOMPARE(AnzahlWerte(w, (4 - tempo) * 10), kurz);
        }
    }

    // Interior points of the pieces and their colours after each step, played at tempo 3.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        const int hg = FarbeAus(FarbeHintergrund), rot = FarbeAus(FarbeRot), hellrot = FarbeAus(FarbeHellrot),
                  gelb = FarbeAus(FarbeDreieck), gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau);
        const QPoint unten(409, 379), rechts(488, 283), oben(392, 204), links(313, 300), mitte(430, 262);
        const QPoint dreieck(477, 408), kopie(549, 482), gedrehtR(516, 215), gedrehtL(284, 368);
        QTest::newRow("1: the lower triangle of the square on c") << 1 << unten << rot;
        QTest::newRow("1: its inner square") << 1 << mitte << rot;
        QTest::newRow("1: the triangle") << 1 << dreieck << gelb;
        QTest::newRow("2: the square stays, light red") << 2 << links << hellrot;
        QTest::newRow("2: the triangle slid away") << 2 << dreieck << hg;
        QTest::newRow("2: the copy of the square") << 2 << kopie << rot;
        QTest::newRow("2: the copy of the triangle") << 2 << QPoint(698, 629) << gelb;
        QTest::newRow("3: the lower triangle turned out") << 3 << unten << hg;
        QTest::newRow("3: ... onto B, R, D") << 3 << gedrehtR << hellrot;
        QTest::newRow("3: the copy it passed over, restored") << 3 << kopie << rot;
        QTest::newRow("3: the triangle's old place it passed") << 3 << dreieck << hg;
        QTest::newRow("4: the upper triangle turned out") << 4 << oben << hg;
        QTest::newRow("4: ... onto E, L, A") << 4 << gedrehtL << hellrot;
        QTest::newRow("4: the right triangle stays") << 4 << rechts << hellrot;
        QTest::newRow("5: the inner square, its label covered") << 5 << QPoint(400, 291) << hellrot;
        QTest::newRow("6: the rectangle's old place") << 6 << links << hg;
        QTest::newRow("6: the rectangle beneath the rest") << 6 << QPoint(380, 420) << hellrot;
        QTest::newRow("6: the turn passed below A") << 6 << QPoint(330, 460) << hg;
        QTest::newRow("7: the square on b") << 7 << mitte << gruen;
        QTest::newRow("7: the square on b's lower part") << 7 << QPoint(380, 420) << gruen;
        QTest::newRow("7: the square on a") << 7 << QPoint(475, 160) << blau;
        QTest::newRow("8: the square on b below AC") << 8 << QPoint(380, 460) << gruen;
        QTest::newRow("8: the square on a right of CB") << 8 << QPoint(560, 420) << blau;
        QTest::newRow("8: the copy back on the square on c") << 8 << oben << rot;
        QTest::newRow("8: ... and on the triangle") << 8 << dreieck << gelb;
        QTest::newRow("8: the square on a's old place") << 8 << QPoint(475, 160) << hg;
        QTest::newRow("8: the copy's old place") << 8 << QPoint(621, 540) << hg;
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

    // The blocks appear with their steps; at step 6 a language switch writes all three anew.
    void texte()
    {
        const QRect block1(0, 76, 300, 3 * 38), block2(0, 232, 240, 2 * 38), block3(0, 308, 240, 2 * 38);
        BisSchritt(*f, 3);
        QCOMPARE(Anzahl(f, clSchwarz, block1), 0);
        f->BitBtnWeiterClick();
        QVERIFY(Anzahl(f, clSchwarz, block1) > 100);
        QCOMPARE(Anzahl(f, clSchwarz, block2), 0);
        f->BitBtnWeiterClick();
        QVERIFY(Anzahl(f, clSchwarz, block2) > 100);
        QCOMPARE(Anzahl(f, clSchwarz, block3), 0);
        f->BitBtnWeiterClick();
        QVERIFY(Anzahl(f, clSchwarz, block3) > 100);

        // Each first line ends where its text ends, in German and then in English.
        TCanvas &c = f->Leinwand();
        for (bool deutsch : {true, false}) {
            if (!deutsch)
                QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
            QCOMPARE(f->Schritt, 6);
            const QImage bild = Logisch(*f);
            c.Font.Name = QStringLiteral("Comic Sans MS");
            c.Font.Groesse = SchriftNormal;
            c.Font.Fett = false;
            for (int nr = 1; nr <= 3; ++nr) {
                const QString zeile = TFormDrehen3OhneRechn::BlockZeilen(nr).first();
                const int oben = TFormDrehen3OhneRechn::BlockOben(nr);
                const QPair<int, int> x = Ausdehnung(bild, QRect(0, oben, nr == 1 ? 300 : 240, 30), clSchwarz);
                QVERIFY2(std::abs(x.second - (8 + c.TextWidth(zeile))) <= 4,
                         qPrintable(QStringLiteral("%1: %2 .. %3").arg(zeile).arg(x.first).arg(x.second)));
            }
        }
        QCOMPARE(TFormDrehen3OhneRechn::BlockZeilen(3).first(), QStringLiteral("you can change it"));
        QCOMPARE(TFormDrehen3OhneRechn::BlockZeilen(2),
                 (QStringList{QStringLiteral("If you split this"), QStringLiteral("figure cleverly:")}));
        QCOMPARE(TFormDrehen3OhneRechn::BlockZeilen(1).last(), QStringLiteral("Therefore its area is c²."));
        QCOMPARE(f->windowTitle(),
                 QStringLiteral("Proof of Pythagoras´ Theorem: By Rotating Parts (3) - Without any Calculations"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  6 / 8"));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void satz()
    {
        BisSchritt(*f, 7);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->Caption(), QStringLiteral("a² + b² = c²"));
        // Left 40, halfway between the top of the label "c" on the hypotenuse and the bottom.
        TCanvas &c = f->Leinwand();
        c.Font.Groesse = SchriftNormal;
        c.Font.Fett = true;
        const int t = 393 - 2 * (c.TextHeight(QStringLiteral("c")) / 2) - 1;
        QCOMPARE(f->PanelSatz->geometry(), QRect(40, (t + 684 - 71) / 2, 282, 71));
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QVERIFY(f->PanelSatz->isVisible());
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
    }

    void abbruchUndNeuGeoeffnet_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("bei"); // the wait (from 0) in which the abort flag is set
        QTest::newRow("the slide") << 2 << 3;
        QTest::newRow("the first turn") << 3 << 5;
        QTest::newRow("the rectangle's turn") << 6 << 4;
        QTest::newRow("the fades") << 7 << 2;
        QTest::newRow("the assembly") << 8 << 6;
    }
    void abbruchUndNeuGeoeffnet()
    {
        // A step stopped by the abort flag (the first turn short of its place); the window shown
        // again starts from the figure's first points.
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
        if (schritt == 3)
            QVERIFY(f->U1 != f->R);
        Abbrechen = false;
        f->hide();
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QCOMPARE(f->U1, f->F);
        QCOMPARE(f->A1, f->A);
        QCOMPARE(Hex(pixel(QPoint(477, 408))), Hex(FarbeAus(FarbeDreieck)));
    }
};

PYTH_TEST_MAIN(TestDrehen3OhneRechn, 1043, 780)
#include "test_drehen3ohnerechn.moc"
