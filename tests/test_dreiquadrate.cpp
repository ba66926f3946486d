// The triangle with its three squares that many windows draw: its points for several triangles
// and placements, exactly for the 3-4-5 triangle; and the copies that slide away from their
// originals, on a small test window at fineness 1 and 2.
#include "beweishilfe.h"

#include "player/Beweisfenster.h"
#include "player/DreiQuadrate.h"
#include "player/DreieckMasse.h"
#include "player/Kopie.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

qint64 skalar(QPoint u, QPoint v) { return qint64(u.x()) * v.x() + qint64(u.y()) * v.y(); }
qint64 kreuz(QPoint u, QPoint v) { return qint64(u.x()) * v.y() - qint64(u.y()) * v.x(); }
qint64 quadrat(QPoint u) { return skalar(u, u); }

// The square P, Q, Q2, P2 on the edge P-Q is a square, and it lies on the side away from R.
void pruefeQuadrat(const char *name, QPoint P, QPoint Q, QPoint Q2, QPoint P2, QPoint R)
{
    const QPoint kante = Q - P, quer = P2 - P;
    QVERIFY2(Q2 - Q == quer, name);
    QVERIFY2(quadrat(quer) == quadrat(kante), name);
    QVERIFY2(skalar(quer, kante) == 0, name);
    QVERIFY2(quadrat(kante) > 0, name);
    const qint64 seiteQuadrat = kreuz(kante, quer), seiteDreieck = kreuz(kante, R - P);
    QVERIFY2((seiteQuadrat > 0) != (seiteDreieck > 0) && seiteDreieck != 0, name);
}

void pruefeFigur(const TDreiQuadrate &f)
{
    pruefeQuadrat("square on c", f.A, f.B, f.C1, f.C2, f.C);
    pruefeQuadrat("square on b", f.A, f.C, f.B2, f.B1, f.B);
    pruefeQuadrat("square on a", f.B, f.C, f.A2, f.A1, f.A);
    // H2 lies on the far side of the square on c, straight across from H.
    QCOMPARE(f.H2 - f.H, f.C2 - f.A);
}

using TKopieFenster = TEinSchrittFenster;

} // namespace

class TestDreiQuadrate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
    }
    void init() { Abbrechen = false; }

    void hypotenuse_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QPoint>("anker");
        QTest::newRow("3-4-5, 20") << 3 << 4 << 5 << 20 << QPoint(200, 300);
        QTest::newRow("5-12-13, 7") << 5 << 12 << 13 << 7 << QPoint(130, 420);
        QTest::newRow("5-12-13, 33") << 5 << 12 << 13 << 33 << QPoint(872, 524);
        QTest::newRow("8-15-17, 9") << 8 << 15 << 17 << 9 << QPoint(0, 0);
        QTest::newRow("7-24-25, 1") << 7 << 24 << 25 << 1 << QPoint(-40, 60);
    }
    void hypotenuse()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, einheit);
        QFETCH(QPoint, anker);
        const TDreieckLaengen l = TDreieckLaengen::Berechnen(a, b, c, einheit);
        const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(anker, l);
        pruefeFigur(f);
        // AB horizontal from the anchor, C above it, the square on c below.
        QCOMPARE(f.A, anker);
        QCOMPARE(f.B, anker + QPoint(l.SeiteC, 0));
        QCOMPARE(f.C, anker + QPoint(l.AbschnittQ, -l.HoeheH));
        QVERIFY(f.C1.y() > f.A.y());
        // The legs have their lengths up to the rounding of h, p and q.
        QVERIFY(std::abs(std::sqrt(double(quadrat(f.C - f.A))) - l.SeiteB) <= 1.0);
        QVERIFY(std::abs(std::sqrt(double(quadrat(f.C - f.B))) - l.SeiteA) <= 1.0);
        // The foot of the altitude lies on AB, exactly below C.
        QCOMPARE(f.H, QPoint(f.C.x(), f.A.y()));
        QVERIFY(f.A.x() < f.H.x() && f.H.x() < f.B.x());
        QCOMPARE(f.H - f.A, QPoint(l.AbschnittQ, 0));
        QCOMPARE(f.B - f.H, QPoint(l.AbschnittP, 0));
        // The overload from the window's lengths and the one from c, q, h agree.
        const TDreiQuadrate g = TDreiQuadrate::AufHypotenuse(anker, l.SeiteC, l.AbschnittQ, l.HoeheH);
        QCOMPARE(g.QuadratA(), f.QuadratA());
        QCOMPARE(g.QuadratB(), f.QuadratB());
        QCOMPARE(g.QuadratC(), f.QuadratC());
    }

    void dreiVierFuenfGanzzahlig()
    {
        // a = 60, b = 80, c = 100, h = 48, p = 36, q = 64: every point is a whole number.
        const TDreieckLaengen l = TDreieckLaengen::Berechnen(3, 4, 5, 20);
        QCOMPARE(l.HoeheH, 48);
        QCOMPARE(l.AbschnittP, 36);
        QCOMPARE(l.AbschnittQ, 64);
        const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(200, 300), l);
        QCOMPARE(f.A, QPoint(200, 300));
        QCOMPARE(f.B, QPoint(300, 300));
        QCOMPARE(f.C, QPoint(264, 252));
        QCOMPARE(f.C1, QPoint(300, 400));
        QCOMPARE(f.C2, QPoint(200, 400));
        QCOMPARE(f.B1, QPoint(152, 236));
        QCOMPARE(f.B2, QPoint(216, 188));
        QCOMPARE(f.A1, QPoint(348, 264));
        QCOMPARE(f.A2, QPoint(312, 216));
        QCOMPARE(f.H, QPoint(264, 300));
        QCOMPARE(f.H2, QPoint(264, 400));
        // The legs exactly, and the right angle at C.
        QCOMPARE(quadrat(f.C - f.A), qint64(80 * 80));
        QCOMPARE(quadrat(f.C - f.B), qint64(60 * 60));
        QCOMPARE(skalar(f.A - f.C, f.B - f.C), qint64(0));
        QCOMPARE(f.QuadratB(), (std::vector<QPoint>{f.A, f.C, f.B2, f.B1}));
    }

    void katheten_data()
    {
        QTest::addColumn<int>("richtungCA");
        QTest::addColumn<int>("richtungCB");
        QTest::addColumn<int>("einheit");
        // As the windows place it: A left of C, B below (the rotation with the big square); B
        // above (the rotation without calculation); A right of C, B above (the completion).
        QTest::newRow("A left, B below") << -1 << 1 << 20;
        QTest::newRow("A left, B above") << -1 << -1 << 7;
        QTest::newRow("A right, B above") << 1 << -1 << 13;
        QTest::newRow("A right, B below") << 1 << 1 << 1;
    }
    void katheten()
    {
        QFETCH(int, richtungCA);
        QFETCH(int, richtungCB);
        QFETCH(int, einheit);
        const QPoint anker(400, 300);
        const TDreieckLaengen l = TDreieckLaengen::Berechnen(5, 12, 13, einheit);
        const TDreiQuadrate f = TDreiQuadrate::AnKatheten(anker, l, richtungCA, richtungCB);
        pruefeFigur(f);
        QCOMPARE(f.C, anker);
        QCOMPARE(f.A - f.C, QPoint(richtungCA * l.SeiteB, 0));
        QCOMPARE(f.B - f.C, QPoint(0, richtungCB * l.SeiteA));
        QCOMPARE(quadrat(f.B - f.A), qint64(l.SeiteC) * l.SeiteC);
        // The square on a lies beyond CB, away from A; the square on b beyond CA, away from B.
        QCOMPARE(f.A2 - f.C, QPoint(-richtungCA * l.SeiteA, 0));
        QCOMPARE(f.B2 - f.C, QPoint(0, -richtungCB * l.SeiteB));
        // The foot of the altitude: on AB within rounding, where the segment q = b² / c ends.
        const QPoint ab = f.B - f.A;
        QVERIFY(std::abs(double(kreuz(ab, f.H - f.A))) / l.SeiteC <= 1.0);
        QVERIFY(std::abs(std::sqrt(double(quadrat(f.H - f.A))) - l.AbschnittQ) <= 1.0);
    }

    void kathetenDreiVierFuenf()
    {
        // C at (100, 100), A 80 to the left, B 60 below, as in the rotation with the big square.
        const TDreiQuadrate f = TDreiQuadrate::AnKatheten(QPoint(100, 100), 60, 80, -1, 1);
        QCOMPARE(f.A, QPoint(20, 100));
        QCOMPARE(f.B, QPoint(100, 160));
        QCOMPARE(f.C1, QPoint(40, 240));
        QCOMPARE(f.C2, QPoint(-40, 180));
        QCOMPARE(f.A1, QPoint(160, 160));
        QCOMPARE(f.A2, QPoint(160, 100));
        QCOMPARE(f.B1, QPoint(20, 20));
        QCOMPARE(f.B2, QPoint(100, 20));
        // A + 0.64 (80, 60) = (71.2, 138.4).
        QCOMPARE(f.H, QPoint(71, 138));
    }

    void stumpferWinkel()
    {
        // Any apex above AB: the squares stay squares on the outside, H stays below C.
        const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(50, 200), 100, 64, 30);
        pruefeFigur(f);
        QCOMPARE(f.H, QPoint(114, 200));
        QVERIFY(skalar(f.A - f.C, f.B - f.C) < 0); // the angle at C is obtuse
        // Apex beyond B: the foot lies on the line AB carried on.
        const TDreiQuadrate g = TDreiQuadrate::AufHypotenuse(QPoint(0, 0), 50, 80, 40);
        pruefeFigur(g);
        QCOMPARE(g.H, QPoint(80, 0));
    }

    void verschoben()
    {
        const TDreiQuadrate f = TDreiQuadrate::AufHypotenuse(QPoint(200, 300), 100, 64, 48);
        const TDreiQuadrate g = f.Verschoben(QPoint(-30, 17));
        const QPoint v(-30, 17);
        const std::vector<std::pair<QPoint, QPoint>> paare{{f.A, g.A},   {f.B, g.B},   {f.C, g.C},   {f.C1, g.C1},
                                                           {f.C2, g.C2}, {f.B1, g.B1}, {f.B2, g.B2}, {f.A1, g.A1},
                                                           {f.A2, g.A2}, {f.H, g.H},   {f.H2, g.H2}};
        for (const auto &[p, q] : paare)
            QCOMPARE(q, p + v);
    }

    void kopienVerschieben_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("schritte");
        QTest::newRow("fineness 1, tempo 1") << 1 << 1 << 12;
        QTest::newRow("fineness 1, tempo 3") << 1 << 3 << 4;
        QTest::newRow("fineness 1, tempo 4") << 1 << 4 << 12;
        QTest::newRow("fineness 2, tempo 1") << 2 << 1 << 12;
        QTest::newRow("fineness 2, tempo 4") << 2 << 4 << 12;
    }
    void kopienVerschieben()
    {
        // Two copies of red squares slide, one 200 to the right, one 150 down, under the originals
        // and over a fixed green square; the copies are light blue with a label in dark red.
        QFETCH(int, feinheit);
        QFETCH(int, tempo);
        QFETCH(int, schritte);
        TBild::SetzeFeinheit(feinheit);
        auto f = std::make_unique<TKopieFenster>();
        f->Einrichten();
        f->show();
        Ereignisse();
        auto pixel = [&](int x, int y) { return f->Leinwand().Pixel(x, y); };
        const TColor hg = FarbeAus(FarbeHintergrund), hellblau = FarbeAus(FarbeHellblau), rot = FarbeAus(FarbeRot);
        const TColor gruen = FarbeAus(FarbeGruen);
        const auto Q1 = QuadratBei({100, 100}, 60), Q2 = QuadratBei({400, 100}, 60);
        TVirtuelleUhrAktiv v;
        int originaleOben = 0, festDa = 0;
        std::vector<int> kanten; // the first copy's right outline after each sub-step
        v.uhr.BeiWarten = [&](int) {
            if (pixel(130, 130) == rot && pixel(430, 130) == rot)
                ++originaleOben;
            if (pixel(240, 230) == gruen)
                ++festDa;
            int kante = -1;
            for (int x = 370; x >= 100 && kante < 0; --x)
                if (pixel(x, 105) == clSchwarz)
                    kante = x;
            kanten.push_back(kante);
        };
        std::vector<std::vector<QPoint>> ende;
        f->TrackBarTempo->setValue(4);
        f->BitBtnzurueckzurueckClick();
        f->TrackBarTempo->setValue(tempo);
        v.uhr.Leeren();
        f->Schritt1 = [&](bool animiert) {
            TKopieOptionen o;
            o.Fuell = hellblau;
            o.TextFarbe = clPurpur;
            o.Fest = [&] { f->Z.Polygon(QuadratBei({220, 210}, 40), gruen, clSchwarz, 3); };
            o.Danach = [&] {
                f->Z.Polygon(Q1, rot, clSchwarz, 3);
                f->Z.Polygon(Q2, rot, clSchwarz, 3);
            };
            ende = KopienVerschieben(*f, {{Q1, QStringLiteral("c²"), QPoint(200, 0)}, {Q2, QStringLiteral("b²"), QPoint(0, 150)}},
                                     schritte, animiert, o);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(f->Leinwand().Feinheit(), feinheit);

        const auto &w = v.uhr.Wartezeiten;
        if (tempo < 4) {
            QCOMPARE(int(w.size()), schritte);
            QCOMPARE(AnzahlWerte(w, 40 - 10 * tempo), schritte);
            QCOMPARE(originaleOben, schritte);
            QCOMPARE(festDa, schritte);
            // It moves right and never back, and reaches its end with the last sub-step.
            QVERIFY(std::is_sorted(kanten.begin(), kanten.end()));
            QVERIFY(kanten.front() < kanten.back());
            QCOMPARE(kanten.back(), 361);
        } else {
            QVERIFY(w.empty());
        }
        // Where the copies stop: corners, fill, outline and label; their trails are erased.
        QCOMPARE(ende.size(), size_t(2));
        QCOMPARE(ende[0], QuadratBei({300, 100}, 60));
        QCOMPARE(ende[1], QuadratBei({400, 250}, 60));
        QCOMPARE(Hex(pixel(305, 105)), Hex(hellblau));
        QCOMPARE(Hex(pixel(405, 305)), Hex(hellblau));
        QCOMPARE(Hex(pixel(300, 130)), Hex(clSchwarz));
        QCOMPARE(Hex(pixel(430, 310)), Hex(clSchwarz));
        QCOMPARE(Hex(pixel(200, 130)), Hex(hg));
        QCOMPARE(Hex(pixel(430, 200)), Hex(hg));
        QCOMPARE(Hex(pixel(130, 130)), Hex(rot));
        QCOMPARE(Hex(pixel(240, 230)), Hex(gruen));
        int label = 0;
        for (int y = 100; y < 160; ++y)
            for (int x = 300; x < 360; ++x)
                label += pixel(x, y) == clPurpur;
        QVERIFY(label > 20);
        TBild::SetzeFeinheit(1);
    }

    void kopienVerschiebenEndetBeimAbbruch()
    {
        TBild::SetzeFeinheit(1);
        TKopieFenster f;
        f.Einrichten();
        f.show();
        Ereignisse();
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                Abbrechen = true;
        };
        f.TrackBarTempo->setValue(1);
        std::vector<std::vector<QPoint>> ende;
        f.Schritt1 = [&](bool animiert) {
            TKopieOptionen o;
            o.Fuell = FarbeAus(FarbeHellblau);
            ende = KopienVerschieben(f, {{QuadratBei({100, 100}, 60), QString(), QPoint(300, 0)}}, 30, animiert, o);
        };
        f.BitBtnWeiterClick();
        // Three sub-steps were drawn; the copy stays where the third left it.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 3);
        QVERIFY(ende[0][0].x() > 100 && ende[0][0].x() < 400);
        QCOMPARE(Hex(f.Leinwand().Pixel(ende[0][0].x() + 5, 130)), Hex(FarbeAus(FarbeHellblau)));
    }
};

PYTH_TEST_MAIN(TestDreiQuadrate, 1024, 768)
#include "test_dreiquadrate.moc"
