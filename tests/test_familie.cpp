// What the proof windows share in player/: the triangle's lengths from ratio and scale, the
// history panel's inside laid out by one routine, the figure and inside labels of Zirivaro's
// family, and the text width measured over both languages.
#include "testhilfe.h"

#include "platform/Canvas.h"
#include "player/DreieckMasse.h"
#include "player/FamilieDavoze.h"
#include "player/FamilieZirivaro.h"
#include "player/Geschichte.h"

#include <cmath>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <map>

class TestFamilie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PythDatenInitialisieren(); }
    void cleanup() { Deutsch = true; }

    void laengen_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::newRow("5:12:13 at 20") << 5 << 12 << 13 << 20 << 92 << 38 << 222;
        QTest::newRow("8:15:17 at 16") << 8 << 15 << 17 << 16 << 113 << 60 << 212;
        QTest::newRow("3:4:5 at 1") << 3 << 4 << 5 << 1 << 2 << 2 << 3;
        QTest::newRow("scale 0: nothing") << 5 << 12 << 13 << 0 << 0 << 0 << 0;
    }
    void laengen()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, e);
        const TDreieckLaengen l = TDreieckLaengen::Berechnen(a, b, c, e);
        QCOMPARE(l.Einheit, e);
        QCOMPARE(QList<int>({l.SeiteA, l.SeiteB, l.SeiteC}), QList<int>({a * e, b * e, c * e}));
        QTEST(l.HoeheH, "h");
        QTEST(l.AbschnittP, "p");
        QTEST(l.AbschnittQ, "q");
    }

    void laengenWieAusDemVerhaeltnis()
    {
        // The windows computed the altitude and the segments from the ratio (a b / c · e) or took
        // q as c - p; for every ratio and scale in use the lengths are the same.
        for (auto [a, b, c] : {std::tuple{5, 12, 13}, {8, 15, 17}, {3, 4, 5}})
            for (int e = 1; e <= 120; ++e) {
                const TDreieckLaengen l = TDreieckLaengen::Berechnen(a, b, c, e);
                QCOMPARE(l.HoeheH, Runden(double(a) * b / c * e));
                QCOMPARE(l.AbschnittP, Runden(double(a) * a / c * e));
                QCOMPARE(l.AbschnittQ, l.SeiteC - l.AbschnittP);
            }
        TDreieckMasse<8, 15, 17> m;
        m.Skalieren(16);
        QCOMPARE(m.HoeheH, 113);
        QCOMPARE(m.VerhC, 17);
    }

    void geschichtsPanelStandard()
    {
        QWidget w;
        TGeschichtsPanel p(&w, QString(), QStringLiteral("Name"));
        p.Platzieren(10, 20);
        QCOMPARE(p.geometry(), QRect(10, 20, 777, 225));
        QCOMPARE(p.RichEdit->geometry(), QRect(8, 8, 633, 209));
        QCOMPARE(p.Panel2->geometry(), QRect(646, 16, 125, 145));
        QCOMPARE(p.Image2->geometry(), QRect(4, 4, 117, 137));
        QCOMPARE(p.Panel3->geometry(), QRect(648, 176, 121, 25));
        QVERIFY(!p.Panel3->isHidden());
        // A low panel: the frame shrinks to its minimum, the text box with the panel.
        p.Platzieren(0, -5, 600, 225, 100);
        QCOMPARE(p.geometry(), QRect(0, 0, 600, 100));
        QCOMPARE(p.Panel2->height(), 40);
        QCOMPARE(p.RichEdit->geometry(), QRect(8, 8, 456, 84));
    }

    void geschichtsPanelBildLinks()
    {
        // The portrait on the left, centred in the height, without a name panel; the layout is
        // kept when the panel is placed again.
        QWidget w;
        TGeschichtsPanel p(&w, QString(), QStringLiteral("Name"));
        p.Aufteilen({.BildLinks = true, .Rand = 8, .Luecke = 9, .Oben = -1, .Rahmen = {127, 177}, .FreiUnter = 0,
                     .Bildrand = {0, 0, 0, 0}, .NameHoehe = 0});
        p.Platzieren(0, 0, 800, 500);
        QCOMPARE(p.Panel2->geometry(), QRect(8, (500 - 177) / 2, 127, 177));
        QCOMPARE(p.Image2->geometry(), QRect(0, 0, 127, 177));
        QCOMPARE(p.RichEdit->geometry(), QRect(144, 8, 800 - 152, 484));
        QVERIFY(p.Panel3->isHidden());
    }

    void geschichtsText()
    {
        // One text layout for every history text: the box and the paragraphs' colours.
        TRichEdit r;
        TGeschichtsText t(&r);
        t.Beginnen();
        t.Text(QStringLiteral("Text"));
        t.Name(QStringLiteral("Name"));
        t.Verweis(QStringLiteral("Verweis"));
        QCOMPARE(r.palette().color(QPalette::Base), QFarbe(GeschichtsFarbe::Box));
        QCOMPARE(r.Absatzzahl(), 3);
        auto farbe = [&](int absatz) {
            const QTextBlock b = r.document()->findBlockByNumber(absatz);
            return b.begin().fragment().charFormat().foreground().color();
        };
        QCOMPARE(farbe(0), QFarbe(GeschichtsFarbe::Text));
        QCOMPARE(farbe(1), QFarbe(GeschichtsFarbe::Name));
        QCOMPARE(farbe(2), QFarbe(GeschichtsFarbe::Verweis));

        // Italic runs, and an empty line of an exact pixel height between paragraphs: the text after
        // it moves down by that height.
        t.Kursiv(QStringLiteral("kursiv"));
        t.Anfuegen(QStringLiteral(" gerade"), GeschichtsFarbe::Name, SchriftNormal, false);
        const QTextBlock k = r.document()->findBlockByNumber(3);
        QVERIFY(k.begin().fragment().charFormat().font().italic());
        QVERIFY(!(++k.begin()).fragment().charFormat().font().italic());
        QCOMPARE(farbe(3), QFarbe(GeschichtsFarbe::Text));
        auto oben = [&](int absatz) {
            r.document()->setTextWidth(380);
            return r.document()->documentLayout()->blockBoundingRect(r.document()->findBlockByNumber(absatz)).top();
        };
        t.Text(QStringLiteral("ohne"));
        const qreal ohne = oben(4) - oben(3);
        t.Abstand(24);
        t.Text(QStringLiteral("mit"));
        QCOMPARE(r.Absatzzahl(), 7);
        QCOMPARE(qRound(oben(6) - oben(5)), 24);
        QCOMPARE(qRound(oben(6) - oben(4)), qRound(ohne) + 24);
    }

    void zirivaroFigur()
    {
        // The inner apexes are the corners of a square of side b - a, U4 is the apex T of the
        // starting triangle up to rounding, the copy lies abstand to the right.
        const TDreieckLaengen l = TDreieckLaengen::Berechnen(5, 12, 13, 20);
        TZirivaroFigur f;
        f.FigurSetzen(l, 300, 500, 400);
        const double seite = l.SeiteB - l.SeiteA;
        for (auto [p, q] : {std::pair{f.I1, f.I2}, {f.I2, f.I3}, {f.I3, f.I4}, {f.I4, f.I1}})
            QVERIFY2(std::abs(Abstand(p, q) - seite) < 1.5, qPrintable(QString::number(Abstand(p, q))));
        QVERIFY(Abstand(f.U4, f.T) <= 1.5);
        QCOMPARE(f.R3 - f.Q3, QPoint(400, 0));
        // Three labels with each inner triangle but the first, which closes no side of the small
        // square yet, and the last, which closes two.
        std::map<int, int> anzahl;
        for (const TZirivaroInnenLabel &z : ZirivaroInnenLabels(f))
            ++anzahl[z.Nr];
        QCOMPARE(anzahl, (std::map<int, int>{{0, 2}, {1, 3}, {2, 3}, {3, 4}}));
    }

    void breiteBeiderSprachen()
    {
        for (bool start : {true, false}) {
            Deutsch = start;
            QCOMPARE(BreiteBeiderSprachen([] { return Deutsch ? 40 : 70; }), 70);
            QCOMPARE(BreiteBeiderSprachen([] { return Deutsch ? 90 : 70; }), 90);
            QCOMPARE(Deutsch, start);
        }
    }
};

PYTH_TEST_MAIN(TestFamilie, 1024, 768)
#include "test_familie.moc"
