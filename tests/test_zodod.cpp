// Direziro da Zodod's proof: the rotation centre from two point pairs and the window's table of
// label codes; the window's layout and reduced figure on several monitors, its history panel,
// sub-steps and waits, colours at points of the figure, the marks of the quarter-turns while they
// play, animated play that ends on the replay's pictures, and the return to the normal scale.
#include "beweishilfe.h"

#include "platform/Canvas.h"
#include "player/Drehzentrum.h"
#include "player/LagenTabelle.h"
#include "proofs/area/UnitZodod.h"

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(std::optional<QPoint>)

// Two windows on the metrics of a monitor and at a drawing fineness: one to play with animation,
// its twin to replay; the metrics and fineness of the test program come back afterwards.
struct TAndereFenster {
    std::unique_ptr<TFormZodod> a, r;
    TAndereFenster(int mw, int mh, int feinheit, bool zwilling = true)
    {
        MetrikenFuerMonitor(mw, mh);
        TBild::SetzeFeinheit(feinheit);
        for (auto *p : {&a, &r}) {
            if (p == &r && !zwilling)
                break;
            *p = std::make_unique<TFormZodod>();
            (*p)->Einrichten();
            (*p)->show();
        }
        Ereignisse();
    }
    ~TAndereFenster()
    {
        a.reset();
        r.reset();
        MetrikenFuerMonitor(1920, 1080);
        bool ok = false;
        const int k = qEnvironmentVariableIntValue("PYTH_FEINHEIT", &ok);
        TBild::SetzeFeinheit(ok ? k : 1);
    }
};

class TestZodod : public QObject {
    Q_OBJECT
    TTestFenster<TFormZodod> f;

    TColor pixel(QPoint p) { return PixelBei(f, p); }
    static int farbe(const TFarbe &t) { return int(FarbeAus(t)); }
    // Pixels of the label colour in a box about a point.
    int beschriftung(QPoint m, int r = 14) { return Anzahl(f, FarbeBeschriftung, QRect(m - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1))); }

private slots:
    void initTestCase()
    {
        f.Aufstellen(1920, 1080);
    }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup() { Deutsch = true; }

    // ------------------------------------------------------------ shared pieces

    void drehzentrum_data()
    {
        QTest::addColumn<QPoint>("P");
        QTest::addColumn<QPoint>("P2");
        QTest::addColumn<QPoint>("Q");
        QTest::addColumn<QPoint>("Q2");
        QTest::addColumn<std::optional<QPoint>>("z");
        QTest::newRow("quarter-turn about (10, 20)") << QPoint(30, 20) << QPoint(10, 0) << QPoint(10, 50) << QPoint(40, 20)
                                                    << std::optional<QPoint>(QPoint(10, 20));
        QTest::newRow("half-turn about the origin") << QPoint(-7, 3) << QPoint(7, -3) << QPoint(2, 9) << QPoint(-2, -9)
                                                    << std::optional<QPoint>(QPoint(0, 0));
        // Midpoints toward zero: (-5 + 0) / 2 = -2, so the centre is (-2, y).
        QTest::newRow("midpoints toward zero") << QPoint(-5, 0) << QPoint(0, 0) << QPoint(-2, 4) << QPoint(-2, -4)
                                               << std::optional<QPoint>(QPoint(-2, 0));
        QTest::newRow("parallel bisectors") << QPoint(0, 0) << QPoint(10, 0) << QPoint(0, 5) << QPoint(10, 5)
                                            << std::optional<QPoint>();
        QTest::newRow("a pair that does not move") << QPoint(3, 3) << QPoint(3, 3) << QPoint(0, 5) << QPoint(10, 5)
                                                   << std::optional<QPoint>();
        // The centre (0.5, 2.5) is halfway: halves go to the even neighbour.
        QTest::newRow("halves to even") << QPoint(0, 0) << QPoint(1, 0) << QPoint(0, 0) << QPoint(0, 5)
                                        << std::optional<QPoint>(QPoint(0, 2));
    }
    void drehzentrum()
    {
        QFETCH(QPoint, P);
        QFETCH(QPoint, P2);
        QFETCH(QPoint, Q);
        QFETCH(QPoint, Q2);
        QFETCH(std::optional<QPoint>, z);
        QCOMPARE(DrehZentrum(P, P2, Q, Q2), z);
    }

    // Code 4 centred on the anchor, codes 9 and above and the text "." draw nothing, codes 0 and
    // 1 two pixels from the anchor.
    void lagenTabelle_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gezeichnet");
        QTest::addColumn<int>("mitteX"); // the ink's middle relative to the anchor, -99: not checked
        QTest::newRow("4 centred") << 4 << "W" << true << 0;
        QTest::newRow("9 nothing") << 9 << "W" << false << -99;
        QTest::newRow("12 nothing") << 12 << "W" << false << -99;
        QTest::newRow("dot nothing") << 3 << "." << false << -99;
        QTest::newRow("0 left") << 0 << "W" << true << -99;
        QTest::newRow("long text kept") << 1 << "WWWWW" << true << -99;
    }
    void lagenTabelle()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, gezeichnet);
        QFETCH(int, mitteX);
        TCanvas c;
        c.SetzeGroesse(200, 100);
        TZeichner Z(c, TZeichenSatz{.BeiLaenge = 0, .Luecke = {2, 2, 0, 0, 0, 1, 1, 1, 1, 0}});
        Z.Leeren(clWeiss);
        const QPoint M(100, 50);
        SchreibeBei(Z, LagenMitteBei4, M - QPoint(20, 0), M + QPoint(20, 0), text, clSchwarz, code);
        QRect tinte;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (c.Pixel(x, y) != clWeiss)
                    tinte |= QRect(x, y, 1, 1);
        QCOMPARE(!tinte.isEmpty(), gezeichnet);
        if (mitteX != -99)
            QVERIFY2(std::abs(tinte.center().x() - M.x() - mitteX) <= 2 && std::abs(tinte.center().y() - M.y()) <= 6,
                     qPrintable(QStringLiteral("ink at %1,%2").arg(tinte.center().x()).arg(tinte.center().y())));
        if (code == 0) {
            // Left of the anchor, with its right edge at most 2 pixels from it (plus the glyph's bearing).
            QVERIFY(tinte.right() < M.x() - 1);
            QVERIFY(tinte.right() >= M.x() - 8);
        }
        if (text.size() > 3)
            QVERIFY(tinte.width() > 40);
    }

    // ------------------------------------------------------------ the window

    void layout_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("ek");
        QTest::addColumn<QPoint>("satz");
        QTest::newRow("1920x1080") << 1920 << 1080 << 23 << 561 << 384 << 16 << QPoint(986, 462);
        QTest::newRow("1024x768") << 1024 << 768 << 14 << 225 << 270 << 8 << QPoint(477, 255);
        QTest::newRow("1280x1024") << 1280 << 1024 << 19 << 290 << 374 << 13 << QPoint(643, 384);
        QTest::newRow("default 1043x780") << 1043 << 780 << 15 << 222 << 271 << 8 << QPoint(486, 255);
        QTest::newRow("2560x1080") << 2560 << 1080 << 23 << 881 << 384 << 16 << QPoint(1306, 462);
    }
    void layout()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        MetrikenFuerMonitor(mw, mh);
        TFormZodod g;
        g.Einrichten();
        QTEST(g.Einheit, "e");
        QTEST(g.X0, "x0");
        QTEST(g.Y0, "y0");
        QTEST(g.PanelSatz->pos(), "satz");
        QVERIFY(g.PanelSatz->x() + g.PanelSatz->width() <= SpalteLinks);
        // The history panel: right-aligned to the drawing area, its bottom level with the back button's.
        const QRect p = g.PanelZodod->geometry();
        QCOMPARE(p.size(), QSize(737, 233));
        QCOMPARE(p.right() + 1, SpalteLinks - 8);
        QCOMPARE(p.bottom(), g.BitBtnBeenden->geometry().bottom());
        QCOMPARE(g.PanelZodod->RichEdit->geometry(), QRect(8, 8, 569, 217));
        QCOMPARE(g.PanelZodod->Panel2->geometry(), QRect(584, 8, 141, 185));
        QCOMPARE(g.PanelZodod->Image2->size(), QSize(133, 177));
        QCOMPARE(g.PanelZodod->Panel3->geometry(), QRect(584, 200, 141, 25));
        QCOMPARE(g.PanelZodod->Panel3->Caption(), QStringLiteral("Direziro da Zodod"));
        QVERIFY(!g.PanelZodod->Image2->Bild().isNull());
        // The normal figure lies on the canvas.
        const int W = g.Image1->width(), H = g.Image1->height();
        for (QPoint q : {g.B1r, g.A1r, g.B2r, g.Al, g.Dl, g.B1, g.C2})
            QVERIFY2(QRect(0, 0, W, H).contains(q), qPrintable(QStringLiteral("%1,%2").arg(q.x()).arg(q.y())));
        // The reduced figure: on the canvas and clear of the history panel.
        g.Anfangszustand(true);
        QTEST(g.Einheit, "ek");
        const QRect panel = p.translated(-g.Image1->pos());
        for (QPoint q : {g.Al, g.C2l, g.Dl, g.C1l, g.B1, g.C1, g.C2, g.B1r, g.B2r, g.A1r, g.Br}) {
            QVERIFY(QRect(0, 0, W, H).contains(q));
            QVERIFY2(!panel.adjusted(0, -16, 0, 0).contains(q), qPrintable(QStringLiteral("%1,%2").arg(q.x()).arg(q.y())));
        }
        MetrikenFuerMonitor(1920, 1080);
    }

    // The numbers on a 1920 x 1080 monitor, and the centres and end points of the turns there.
    void masse1920()
    {
        f->Anfangszustand(false);
        QCOMPARE(QList<int>({f->SeiteA, f->SeiteB, f->SeiteC, f->HoeheH, f->AbschnittP, f->AbschnittQ}),
                 QList<int>({115, 276, 299, 106, 44, 255}));
        QCOMPARE(QList<int>({f->D1, f->D2, f->D3, f->D4}), QList<int>({299, 172, 467, 0}));
        QCOMPARE(f->Zentrum9(), QPoint(1030, 853));
        const std::optional<QPointF> z10 = DrehZentrumGenau(f->Cl, f->B1r, f->Dl, f->A1r);
        QVERIFY(z10 && std::abs(z10->x() - 558.5) < 1e-9 && std::abs(z10->y() - 86.5) < 1e-9);
        QCOMPARE(f->Zentrum10(), QPoint(558, 86));
        // The mirrored half, turned about its centre, comes within 2 pixels of the upper half;
        // the last sub-step puts it there exactly.
        const std::vector<QPoint> g = f->GespiegelteHaelfte(M_PI);
        const std::vector<QPoint> ziel{f->A1r, f->A2r, f->B2r, f->B1r};
        const std::vector<QPoint> gedreht = TPolarPunkte(f->Zentrum10(), g).Punkte(M_PI / 2);
        for (size_t i = 0; i < 4; ++i)
            QVERIFY2((gedreht[i] - ziel[i]).manhattanLength() <= 3, qPrintable(QString::number(i)));
        // The step-5 flip ends within a pixel of B2 and A2 (the triangle B2, A2, C is drawn after it).
        const std::vector<QPoint> k = f->Klappen5(M_PI);
        QVERIFY((k[0] - f->B2).manhattanLength() <= 1 && k[1] == f->A2 && k[2] == f->C);
        f->Anfangszustand(true);
        QCOMPARE(QList<int>({f->Einheit, f->SeiteA, f->SeiteB, f->SeiteC, f->HoeheH}), QList<int>({16, 80, 192, 208, 74}));
        QCOMPARE(QList<int>({f->D1, f->D2, f->D3, f->D4, f->X0, f->Y0}), QList<int>({520, 133, 408, 89, 762, 414}));
        f->Anfangszustand(false);
    }

    // Sub-steps and waits per step: each row lists how many waits of which length.
    void schritte_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QList<int>>("wartenAnzahl"); // pairs: wait, count
        QTest::newRow("separation tempo 3") << 2 << 3 << QList<int>{50, 57};
        QTest::newRow("copies tempo 1") << 3 << 1 << QList<int>{150, 172};
        QTest::newRow("half-turn tempo 3: 84") << 4 << 3 << QList<int>{20, 84};
        QTest::newRow("flip tempo 3: 84") << 5 << 3 << QList<int>{10, 84};
        QTest::newRow("two triangles tempo 3") << 6 << 3 << QList<int>{30, 78};
        QTest::newRow("fade of all tempo 3: 12 - 3 tempo") << 7 << 3 << QList<int>{3, 8};
        QTest::newRow("quarter-turn 9 tempo 3: 126") << 9 << 3 << QList<int>{20, 8, 10, 126};
        QTest::newRow("mirror and quarter-turn 10 tempo 3: 84 and 63") << 10 << 3 << QList<int>{20, 8 + 63, 10, 84};
        QTest::newRow("halves tempo 2") << 11 << 2 << QList<int>{60, 16};
        QTest::newRow("triangles out tempo 1") << 12 << 1 << QList<int>{150, 32};
        QTest::newRow("fade back and pause tempo 3") << 14 << 3 << QList<int>{3, 8, 150, 1};
        QTest::newRow("reunion tempo 2") << 15 << 2 << QList<int>{100, 86};
        QTest::newRow("tempo 4 at once") << 10 << 4 << QList<int>{};
        QTest::newRow("summary") << 16 << 1 << QList<int>{};
    }
    void schritte()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(QList<int>, wartenAnzahl);
        BisSchritt(f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        int summe = 0;
        for (int i = 0; i + 1 < wartenAnzahl.size(); i += 2) {
            QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, wartenAnzahl[i]), wartenAnzahl[i + 1]);
            summe += wartenAnzahl[i + 1];
        }
        QCOMPARE(int(v.uhr.Wartezeiten.size()), summe);
    }

    // Colours at interior points of the figure's pieces after each telling step, played at tempo 3.
    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("farbe");
        f->Anfangszustand(false);
        const auto *g = f.get();
        const int rot = farbe(FarbeRot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau), gelb = farbe(FarbeDreieck);
        const int hellblau = farbe(FarbeHellblau), hellgruen = farbe(FarbeHellgruen), hellrot = farbe(FarbeHellrot);
        const int bg = farbe(FarbeHintergrund);
        const QPoint gedreht1(g->X0 - g->SeiteC, g->Y0), gedreht2(g->X0 - g->AbschnittQ, g->Y0 + g->HoeheH);
        auto zeile = [](int s, const char *name, QPoint p, int c) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 %2").arg(s).arg(QLatin1String(name)))) << s << p << c;
        };
        zeile(0, "triangle", Innen(g->C, g->A, g->B), gelb);
        zeile(1, "square on b", Innen(g->B1, g->A, g->B2), gruen);
        zeile(2, "square on c moved", Innen(g->C2l, g->Al, g->C1l), rot);
        zeile(2, "square on a moved", Innen(g->A1r, g->Br, g->A2r), blau);
        zeile(2, "first place empty", Innen(g->C2, g->A, g->C1), bg);
        zeile(3, "copy above the square on c", Innen(g->Cl, g->Al, g->Bl), hellgruen);
        zeile(3, "copy between the squares", Innen(g->Cr, g->Ar, g->Br), hellgruen);
        zeile(3, "triangle stays", Innen(g->C, g->A, g->B), gelb);
        zeile(4, "half-turned copy", Innen(gedreht2, g->A, gedreht1), hellblau);
        zeile(5, "mirrored copy", Innen(g->C, g->B2, g->A2), hellblau);
        zeile(5, "triangle below it", Innen(g->C, g->A, g->B), gelb);
        zeile(6, "copy below the square on c", Innen(g->Dl, g->C1l, g->C2l), hellblau);
        zeile(6, "copy between the squares", Innen(g->Cr, g->B2r, g->A2r), hellblau);
        zeile(6, "half-turned place empty", Innen(gedreht2, g->A, gedreht1), bg);
        zeile(6, "mirrored place empty", Innen(g->C, g->B2, g->A2), bg);
        zeile(7, "lower hexagon", Innen(g->Dl, g->C1l, g->C2l), hellrot);
        zeile(7, "upper hexagon", Innen(g->B1r, g->Ar, g->B2r), hellrot);
        zeile(8, "cut line", (g->Cl + g->Dl) / 2, int(clKastanie));
        zeile(9, "right half light blue", Innen(g->Bl, g->C1l, g->Cl), hellblau);
        zeile(9, "its image above", Innen(g->Ar, g->Br, g->B1r), hellblau);
        zeile(9, "left half still light red", Innen(g->Al, g->C2l, g->Cl), hellrot);
        zeile(10, "left half light green", Innen(g->Al, g->C2l, g->Cl), hellgruen);
        zeile(10, "its image above", Innen(g->B2r, g->A2r, g->B1r), hellgruen);
        zeile(10, "right half stays", Innen(g->Bl, g->C1l, g->Cl), hellblau);
        zeile(11, "halves light red below", Innen(g->Bl, g->C1l, g->Cl), hellrot);
        zeile(11, "halves light red above", Innen(g->B2r, g->A2r, g->B1r), hellrot);
        zeile(11, "cut line faded", (g->Cl + g->Dl) / 2, hellrot);
        zeile(12, "triangle above c gone", Innen(g->Cl, g->Al, g->Bl), bg);
        zeile(12, "triangle below c stays", Innen(g->Dl, g->C1l, g->C2l), hellrot);
        zeile(12, "outline of the faded triangle where \"c\" was erased", (g->Ar + g->Br) / 2 + QPoint(0, 1), 0);
        zeile(13, "triangle below c gone", Innen(g->Dl, g->C1l, g->C2l), bg);
        zeile(13, "outline of the faded triangle where \"c\" was erased", (g->B2r + g->A2r) / 2, 0);
        zeile(13, "square on c light red", Innen(g->C2l, g->Al, g->C1l), hellrot);
        zeile(14, "square on c red again", Innen(g->C2l, g->Al, g->C1l), rot);
        zeile(14, "square on b green again", Innen(g->B1r, g->Ar, g->B2r), gruen);
        zeile(15, "square on a back", Innen(g->A1, g->B, g->A2), blau);
        zeile(15, "group place empty", Innen(g->C2l, g->Al, g->C1l), bg);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(int, farbe);
        TVirtuelleUhrAktiv v;
        if (schritt == 0) {
            BisSchritt(f, 0, 3);
        } else {
            BisSchritt(f, schritt - 1, 3);
            f->BitBtnWeiterClick();
        }
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Hex(pixel(punkt)), Hex(TColor(farbe)));
    }

    // Step 16: the reduced figure with the history panel; back to 15 restores the normal scale.
    void zusammenfassung()
    {
        BisSchritt(f, 15, 3);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelZodod->isVisible());
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 16);
        QVERIFY(f->Klein);
        QCOMPARE(f->Einheit, 16);
        QVERIFY(f->PanelZodod->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(Hex(pixel(Innen(f->C, f->A, f->B))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(pixel(Innen(f->C2l, f->Al, f->C1l))), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(pixel(Innen(f->Br, f->A1r, f->Cr))), Hex(FarbeAus(FarbeBlau)));
        QCOMPARE(Hex(pixel(Innen(f->Dl, f->C1l, f->C2l))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(pixel((f->Cl + f->Dl) / 2)), Hex(clSchwarz));
        // No label anywhere in the summary.
        QCOMPARE(Anzahl(f, FarbeBeschriftung, f->Image1->rect()), 0);
        // English keeps the step and the reduced figure and writes the history in English.
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 16);
        QVERIFY(f->Klein);
        QVERIFY(f->PanelZodod->isVisible());
        QVERIFY(f->PanelZodod->RichEdit->toPlainText().startsWith(QStringLiteral("This proof is attributed to")));
        QVERIFY(f->PanelZodod->RichEdit->toPlainText().contains(QStringLiteral("(1452 - 1519)")));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QVERIFY(f->PanelZodod->RichEdit->toPlainText().startsWith(QStringLiteral("Dieser Beweis wird")));
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 15);
        QVERIFY(!f->Klein);
        QCOMPARE(f->Einheit, 23);
        QVERIFY(!f->PanelZodod->isVisible());
        QCOMPARE(Hex(pixel(Innen(f->A1, f->B, f->A2))), Hex(FarbeAus(FarbeBlau)));
    }

    // The scale of the reduced figure does not depend on what the picture before it left where
    // the history panel goes: a spot there at step 15 moves the panel aside for a moment, but the
    // figure of step 16 keeps its scale and the formula panel its place beside it.
    void kleineEinheitOhneBild()
    {
        BisSchritt(f, 15, 4);
        const QPoint satz = f->PanelSatz->pos();
        const QRect platz = f->TafelImBild(f->PanelZodod);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                f->Leinwand().SetzePixel(platz.center().x() + x, platz.center().y() + y, clSchwarz);
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 16);
        QCOMPARE(f->Einheit, 16);
        QCOMPARE(QPoint(f->X0, f->Y0), QPoint(762, 414));
        QCOMPARE(f->PanelSatz->pos(), satz);
    }

    // Left at step 16 and opened again, the window starts at step 0 at the normal scale.
    void wiederOeffnenNormal()
    {
        BisSchritt(f, 16, 4);
        QVERIFY(f->Klein);
        f->BitBtnBeendenClick();
        Ereignisse();
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QVERIFY(!f->Klein);
        QCOMPARE(f->Einheit, 23);
        QCOMPARE(Hex(pixel(Innen(f->C, f->A, f->B))), Hex(FarbeAus(FarbeDreieck)));
        QVERIFY(!f->PanelZodod->isVisible());
    }

    // While the quarter-turns play, a cross marks the centre of the turn of step 9 and the moving
    // copy has a purple outline; when the copy has arrived, neither is left, nor a label of the
    // moved half, and the halves have their colours with black outlines.
    void drehungenMarken()
    {
        const QRect alles = f->Image1->rect();
        BisSchritt(f, 8, 3);
        const QPoint z = f->Zentrum9();
        const QList<QPoint> arme{z + QPoint(45, 0), z - QPoint(45, 0), z + QPoint(0, 45), z - QPoint(0, 45)};
        TVirtuelleUhrAktiv v;
        // At tempo 3 the fade takes 8 waits, the turn of step 9 126, the mirror of step 10 84 and
        // its turn 63: waits 71 and 123 lie in the turn of step 9 and in the mirror and the turn
        // of step 10; what is seen at the later one counts.
        int schwarzeArme = 0, purpur = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i != 71 && i != 123)
                return;
            schwarzeArme = 0;
            for (QPoint p : arme)
                schwarzeArme += pixel(p) == clSchwarz;
            purpur = Anzahl(f, clPurpur, alles);
        };
        f->BitBtnWeiterClick(); // 9, animated
        QCOMPARE(f->Schritt, 9);
        QVERIFY2(schwarzeArme >= 3, qPrintable(QString::number(schwarzeArme)));
        QVERIFY(purpur > 500);
        for (QPoint p : arme)
            QCOMPARE(Hex(pixel(p)), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Anzahl(f, clPurpur, alles), 0);
        QCOMPARE(Hex(pixel(Innen(f->Ar, f->Br, f->B1r))), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(pixel((f->Ar + f->Br) / 2)), Hex(clSchwarz));
        v.uhr.Leeren();
        purpur = 0;
        f->BitBtnWeiterClick(); // 10, animated
        QCOMPARE(f->Schritt, 10);
        QVERIFY(purpur > 500);
        QCOMPARE(Anzahl(f, clPurpur, alles), 0);
        // Where the moved half's "c" stood, lower left of Ar-Br (the "c" of step 3 stands right below it).
        const QPoint m = (f->Ar + f->Br) / 2;
        QCOMPARE(Anzahl(f, FarbeBeschriftung, QRect(m.x() - 13, m.y() + 1, 7, 28)), 0);
        QCOMPARE(Hex(pixel(Innen(f->B2r, f->A2r, f->B1r))), Hex(FarbeAus(FarbeHellgruen)));
        QCOMPARE(Hex(pixel(Innen(f->Ar, f->Br, f->B1r))), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(pixel(Innen(f->Al, f->C2l, f->Cl))), Hex(FarbeAus(FarbeHellgruen)));
    }

    // Steps 1 to 16 played one after the other with animation, each on what the animated steps
    // before it left, at the fineness of the classic pixels and at that of the screen, on a small
    // and a large monitor: every picture is the one a twin draws by replaying to that step; the
    // reduced figure of step 16 has the replay's scale and the formula and history panels stand
    // where they stand after the replay. Nothing the quarter-turns drew only while they moved
    // (the cross at the centre of step 9, the labels of the moved halves) is left at step 15.
    void animiertWieReplay_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("feinheit");
        for (int k = 1; k <= 2; ++k) {
            QTest::newRow(qPrintable(QStringLiteral("1920x1080 fineness %1").arg(k))) << 1920 << 1080 << k;
            QTest::newRow(qPrintable(QStringLiteral("1024x768 fineness %1").arg(k))) << 1024 << 768 << k;
        }
    }
    void animiertWieReplay()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(int, feinheit);
        TAndereFenster w(mw, mh, feinheit);
        TFormZodod &a = *w.a, &r = *w.r;
        TVirtuelleUhrAktiv v;
        BisSchritt(a, 0, 3);
        QPoint kreuz;
        QStringList fehler;
        for (int s = 1; s <= 16; ++s) {
            a.BitBtnWeiterClick();
            QCOMPARE(a.Schritt, s);
            if (s == 9)
                kreuz = a.Zentrum9();
            BisSchritt(r, s, 4);
            if (const QString d = AbweichungBeschreiben(Bild(a), Bild(r)); !d.isEmpty())
                fehler << QStringLiteral("step %1: %2").arg(s).arg(d);
            if (s != 15)
                continue;
            // The cross's arms are background again, and no label is left about the groups' places.
            const TColor hg = FarbeAus(FarbeHintergrund);
            for (QPoint p : {kreuz + QPoint(45, 0), kreuz - QPoint(45, 0), kreuz + QPoint(0, 45), kreuz - QPoint(0, 45)})
                if (PixelBei(a, p) != hg)
                    fehler << QStringLiteral("cross at %1,%2").arg(p.x()).arg(p.y());
            if (const int n = Anzahl(&a, FarbeBeschriftung, a.Image1->rect()); n > 0)
                fehler << QStringLiteral("%1 pixels of labels").arg(n);
            if (a.PanelSatz->geometry() != r.PanelSatz->geometry())
                fehler << QStringLiteral("formula panel at %1,%2, the replay's at %3,%4")
                              .arg(a.PanelSatz->x()).arg(a.PanelSatz->y()).arg(r.PanelSatz->x()).arg(r.PanelSatz->y());
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        QVERIFY(a.Klein);
        QCOMPARE(a.Einheit, r.Einheit);
        QCOMPARE(QPoint(a.X0, a.Y0), QPoint(r.X0, r.Y0));
        QCOMPARE(a.PanelSatz->geometry(), r.PanelSatz->geometry());
        QCOMPARE(a.PanelZodod->geometry(), r.PanelZodod->geometry());
    }

    // Every step's picture, the reduced figure of step 16 included, keeps a margin of at least 4
    // pixels from each edge of the canvas: no corner of a square, no label and no pen reaches it.
    void rand_data()
    {
        QTest::addColumn<int>("mw");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("feinheit");
        for (QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)})
            for (int k = 1; k <= 2; ++k)
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 fineness %3").arg(m.width()).arg(m.height()).arg(k)))
                    << m.width() << m.height() << k;
    }
    void rand()
    {
        QFETCH(int, mw);
        QFETCH(int, mh);
        QFETCH(int, feinheit);
        TAndereFenster w(mw, mh, feinheit, false);
        TFormZodod &a = *w.a;
        const int W = a.Image1->width(), H = a.Image1->height(), m = 4;
        const QRect raender[4] = {QRect(0, 0, W, m), QRect(0, H - m, W, m), QRect(0, 0, m, H), QRect(W - m, 0, m, H)};
        QStringList fehler;
        BisSchritt(a, 0, 4);
        for (int s = 0; s <= 16; ++s) {
            if (s > 0)
                a.BitBtnWeiterClick();
            for (const QRect &r : raender)
                if (const int n = Gemalt(&a, r); n > 0)
                    fehler << QStringLiteral("step %1: %2 pixels in %3,%4 %5x%6")
                                  .arg(s).arg(n).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    void formelUndGeschichte()
    {
        for (int s = 0; s <= 16; ++s) {
            BisSchritt(f, s, 4);
            QCOMPARE(f->PanelSatz->isVisible(), s >= 15);
            QCOMPARE(f->PanelZodod->isVisible(), s == 16);
        }
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        QVERIFY(f->PanelSprache);
    }
};

PYTH_TEST_MAIN(TestZodod, 1920, 1080)
#include "test_zodod.moc"
