// Zedeviv's similarity proof: the scale and the construction's points on several screens, the
// sub-steps and waits of the turn, the shift and the calculation, colours at computed points,
// animated ends equal to replays, stepping back, the formula and history panels, the notes at
// the end, the calculation's division by a and the language.
#include "beweishilfe.h"
#include "testhilfe.h"

#include "player/Gleichung.h"
#include "proofs/similarity/UnitZedeviv.h"

#include <cmath>

namespace {

// Whether a colour occurs in the 5 x 5 pixels about p.
bool nahe(TBeweisFenster *f, QPoint p, TColor farbe)
{
    return Anzahl(f, farbe, QRect(p.x() - 2, p.y() - 2, 5, 5)) > 0;
}

// The distance of P from the line through Q and R.
double abstandVonGerade(QPoint P, QPoint Q, QPoint R)
{
    const double dx = R.x() - Q.x(), dy = R.y() - Q.y();
    return std::abs(dx * (P.y() - Q.y()) - dy * (P.x() - Q.x())) / std::hypot(dx, dy);
}

// The rightmost pixel in the rectangle that is not the background (-1: none).
int rechtsGemalt(TBeweisFenster *f, QRect r)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (PixelBei(f, QPoint(x, y)) != hg)
                return x;
    return -1;
}

int punkteVon(const QFont &font)
{
    return qRound(font.pixelSize() * 72.0 / 96);
}

} // namespace

class TestZedeviv : public QObject {
    Q_OBJECT
    TTestFenster<TFormZedeviv> f;

private slots:
    void initTestCase() { f.Aufstellen(1920, 1080); }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        if (!Deutsch)
            f->SpracheWaehlen(true);
        Abbrechen = false;
        Pausiert = false;
    }

    void massstab_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("c");
        QTest::addColumn<QPoint>("e");
        QTest::addColumn<QPoint>("d");
        QTest::addColumn<QPoint>("fp");
        // Canvas 783 x 672: c 391, h 162, p 87, q 304, y 209.
        QTest::newRow("1024x768") << 1024 << 768 << 23 << QPoint(335, 245) << QPoint(639, 83) << QPoint(726, 36)
                                  << QPoint(726, 427) << QPoint(564, 123);
        // Canvas 1679 x 984: c 561, h 233, p 124, q 437, y 299.
        QTest::newRow("1920x1080") << 1920 << 1080 << 33 << QPoint(897, 361) << QPoint(1334, 128) << QPoint(1458, 62)
                                   << QPoint(1458, 623) << QPoint(1225, 186);
    }
    void massstab()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        MetrikenFuerMonitor(breite, hoehe);
        TGezeigtesFenster<TFormZedeviv> g;
        TFormZedeviv &z = g.f;
        QTEST(z.Einheit, "einheit");
        QTEST(z.A, "a");
        QTEST(z.C, "c");
        QTEST(z.E, "e");
        QTEST(z.D, "d");
        QTEST(z.F, "fp");
        QCOMPARE(z.B, z.A + QPoint(z.SeiteC, 0));
        QCOMPARE(z.ARot, z.B + QPoint(0, z.SeiteC));
        QCOMPARE(z.PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        MetrikenFuerMonitor(1920, 1080);
    }

    void konstruktion_data()
    {
        MonitorZeilen({QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080), QSize(2560, 1080), QSize(3840, 2160),
                       QSize(768, 1024), QSize(600, 1024)},
                      "breite", "hoehe");
    }
    void konstruktion()
    {
        // The shifted copy's B lies on the line AC and its right angle too; the turned copy, the
        // shifted one and the letters above E stay on the canvas.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        MetrikenFuerMonitor(breite, hoehe);
        TGezeigtesFenster<TFormZedeviv> g;
        TFormZedeviv &z = g.f;
        const int W = z.Image1->width(), H = z.Image1->height();
        QVERIFY(abstandVonGerade(z.E, z.A, z.C) < 1.5);
        QVERIFY(abstandVonGerade(z.F, z.A, z.C) < 1.5);
        QVERIFY(z.F.x() < z.C.x()); // F lies on the side AC, so the silver copy runs along it
        QCOMPARE(z.CRot, z.B + QPoint(-z.HoeheH, z.AbschnittP));
        QVERIFY(z.ARot.y() + 2 < H); // the copy's tip, with nothing below it
        QVERIFY(z.E.y() - QFontMetrics(SchriftPunkte(SchriftGross)).height() >= 0); // the letter E above E
        QVERIFY(z.B.x() + QFontMetrics(SchriftPunkte(SchriftGross)).horizontalAdvance(QLatin1Char('B')) + 4 < W);
        QVERIFY(z.A.x() - 2 * SchriftGross >= 0);
        MetrikenFuerMonitor(1920, 1080);
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("turn tempo 1: 126 x 30 ms") << 1 << 1 << 126 << 30;
        QTest::newRow("turn tempo 2: 63 x 20 ms") << 1 << 2 << 63 << 20;
        QTest::newRow("turn tempo 3: 42 x 10 ms") << 1 << 3 << 42 << 10;
        QTest::newRow("turn tempo 4: at once") << 1 << 4 << 0 << 0;
        QTest::newRow("shift tempo 3: y 299 px") << 2 << 3 << 50 << 30;
        QTest::newRow("shift tempo 2") << 2 << 2 << 75 << 60;
        QTest::newRow("shift tempo 4: at once") << 2 << 4 << 0 << 0;
        QTest::newRow("block 3 tempo 3: two pauses") << 3 << 3 << 2 << 500;
        QTest::newRow("block 3 tempo 1") << 3 << 1 << 2 << 1500;
        QTest::newRow("block 3 tempo 4: no pauses") << 3 << 4 << 0 << 0;
        QTest::newRow("block 4 tempo 2") << 4 << 2 << 1 << 1000;
        QTest::newRow("line 5 tempo 3") << 5 << 3 << 1 << 500;
        QTest::newRow("line 6: no pause") << 6 << 1 << 0 << 0;
        QTest::newRow("panels: no pause") << 7 << 1 << 0 << 0;
    }
    void wartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        const std::vector<int> wartezeiten = SchrittAnimiert(f, schritt, tempo);
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(wartezeiten.size()), "anzahl");
        for (int w : wartezeiten)
            QCOMPARE(w, warten);
    }

    void endeGleichWiedergabe_data()
    {
        QTest::addColumn<int>("schritt");
        for (int s = 1; s <= 8; ++s)
            QTest::addRow("step %d", s) << s;
    }
    void endeGleichWiedergabe()
    {
        // The animated end of each step is the picture the replay draws.
        QFETCH(int, schritt);
        BisSchritt(f, schritt);
        const QImage wiedergabe = Bild(f);
        SchrittAnimiert(f, schritt, 2);
        QCOMPARE(Bild(f), wiedergabe);
    }

    void farben()
    {
        const TColor hg = FarbeAus(FarbeHintergrund), gelb = FarbeAus(FarbeDreieck);
        // Step 1: the turned copy is a blue outline with its marks below AB, empty inside.
        BisSchritt(f, 1);
        QCOMPARE(Hex(PixelBei(f, (f->ARot + f->CRot) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(f, Schwerpunkt(f->B, f->ARot, f->CRot))), Hex(hg));
        QCOMPARE(Hex(PixelBei(f, Schwerpunkt(f->A, f->B, f->C))), Hex(gelb));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->B, f->ARot, f->CRot, RadiusAlpha), clBlau));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->C) / 2)), Hex(clRot));
        // Step 2: the copy stands at D, E, F; its old place is empty, its side DF and its mark at
        // D are blue, the red side BC shows through its outline's inside.
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(PixelBei(f, (f->ARot + f->CRot) / 2)), Hex(hg));
        QCOMPARE(Hex(PixelBei(f, (f->D + f->F) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(f, (f->B + f->E) / 2)), Hex(clBlau));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->E, f->D, f->F, RadiusAlpha), clBlau));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->D, f->F, f->E, RadiusGamma), clBlau));
        // Step 3: the copy turns silver, BEC light blue with a red outline, AC red again over
        // the copy's side, the new marks at B and E blue.
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(PixelBei(f, Schwerpunkt(f->B, f->E, f->C))), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(PixelBei(f, Schwerpunkt(f->A, f->B, f->C))), Hex(gelb));
        QCOMPARE(Hex(PixelBei(f, (f->D + f->F) / 2)), Hex(clSilber));
        QCOMPARE(Hex(PixelBei(f, (f->B + f->D) / 2)), Hex(clSilber));
        QCOMPARE(Hex(PixelBei(f, (f->F + f->C) / 2)), Hex(clRot));
        QCOMPARE(Hex(PixelBei(f, (f->B + f->E) / 2)), Hex(clRot));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->E, f->D, f->F, RadiusAlpha), clSilber));
        QVERIFY(!nahe(f, PunktAufWinkelhalbierender(f->E, f->D, f->F, RadiusAlpha), clBlau));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->F, f->E, f->D, RadiusBeta), clBlau));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->E, f->B, f->C, RadiusAlpha), clBlau));
    }

    void zurueck()
    {
        // Back from 3 to 2 brings the blue copy and its blue letters back; from 4 to 3 the area
        // lines go.
        for (int s : {2, 3}) {
            BisSchritt(f, s);
            const QImage vorwaerts = Bild(f);
            BisSchritt(f, s + 1, 1);
            TVirtuelleUhrAktiv v;
            f->BitBtn1ZurueckClick();
            QCOMPARE(f->Schritt, s);
            QVERIFY(v.uhr.Wartezeiten.empty());
            QCOMPARE(Bild(f), vorwaerts);
        }
        QCOMPARE(Gemalt(f, QRect(0, f->Y4(), f->F.x() - 8, 3 * Zeilenhoehe125)), 0);
        BisSchritt(f, 3);
        f->BitBtn1ZurueckClick();
        QCOMPARE(Hex(PixelBei(f, (f->D + f->F) / 2)), Hex(clBlau));
        // The letter E above E (nothing else is drawn there).
        QVERIFY(Anzahl(f, clBlau, QRect(f->E.x() - 12, f->E.y() - 2 * SchriftGross, 24, 2 * SchriftGross - 4)) > 0);
    }

    void divisionDurchA_data()
    {
        MonitorSpracheZeilen();
    }
    void divisionDurchA()
    {
        // After multiplying line 5 by b both sides still carry the factor a; the note says
        // ":a" too. The painted line ends where the line with the whole note ends.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        MetrikenFuerMonitor(breite, hoehe);
        Deutsch = deutsch;
        TGezeigtesFenster<TFormZedeviv> g;
        TFormZedeviv *z = &g.f;
        BisSchritt(z, 6);
        const auto zeile = [&](const QString &notiz) {
            return TGleichung(TFormZedeviv::TextLinks, z->Y5())
                .Zeichen(QStringLiteral("Þ"))
                .Text(QStringLiteral("  a • b  +  a • (a² / b)  =  c • (a•c / b)"))
                .Text(QStringLiteral("   |•b   "))
                .Groesse(SchriftNormal - 4)
                .Hoehe(4)
                .Text(notiz)
                .Messen(z->Leinwand());
        };
        const QString und = deutsch ? QStringLiteral("und") : QStringLiteral("and");
        const int mit = zeile(und + QStringLiteral(" :a")).Rechts, ohne = zeile(und).Rechts;
        const int gemalt = rechtsGemalt(z, QRect(0, z->Y5() + 2, z->F.x() - 8, Zeilenhoehe125 - 4));
        QVERIFY2(qAbs(gemalt - mit) <= 3, qPrintable(QStringLiteral("painted to %1, expected %2").arg(gemalt).arg(mit)));
        QVERIFY(gemalt > ohne + 6);
        Deutsch = true;
        MetrikenFuerMonitor(1920, 1080);
    }

    void formelpanel_data()
    {
        MonitorZeilen({QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160), QSize(800, 600), QSize(768, 1024)},
                      "breite", "hoehe");
    }
    void formelpanel()
    {
        // The largest even size from 40 down, never below the floor, at which the caption
        // fits between the calculation and B and into two fifths of the canvas; centred there,
        // 24 pixels below the top of line 6.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        MetrikenFuerMonitor(breite, hoehe);
        TGezeigtesFenster<TFormZedeviv> g;
        TFormZedeviv *z = &g.f;
        BisSchritt(z, 7);
        const int W = z->Image1->width();
        const int px = z->EndeZeile6.x();
        const int erlaubt = qMin(z->B.x() - px - 48, (W / 5) * 2);
        const int punkte = punkteVon(z->PanelSatz->font());
        QVERIFY(punkte <= 40 && punkte >= TRahmen::MinSatzSchrift && punkte % 2 == 0);
        QVERIFY(!z->PanelSatz->font().bold());
        QCOMPARE(z->PanelSatz->Caption(), QStringLiteral(" a² + b²  =  c² "));
        TLabel test;
        test.setFont(SchriftPunkte(punkte, false));
        test.SetzeCaption(z->PanelSatz->Caption());
        if (punkte > TRahmen::MinSatzSchrift)
            QVERIFY(test.width() <= erlaubt);
        QCOMPARE(z->PanelSatz->width(), test.width() + 16);
        if (punkte < 40) {
            test.setFont(SchriftPunkte(punkte + 2, false));
            test.SetzeCaption(z->PanelSatz->Caption());
            QVERIFY(test.width() > erlaubt);
        }
        const QRect satz = z->TafelImBild(z->PanelSatz);
        QCOMPARE(z->Tafeln->Wunsch(z->PanelSatz).topLeft() - z->Image1->pos(),
                 QPoint((px + z->B.x() - satz.width()) / 2, z->EndeZeile6.y() + 24));
        QVERIFY(QRect(QPoint(0, 0), z->Image1->size()).contains(satz));
        MetrikenFuerMonitor(1920, 1080);
    }

    void tafeln_data()
    {
        MonitorSpracheZeilen();
    }
    void tafeln()
    {
        // The formula panel at steps 7 and 8, the history panel at 7 only; both inside the
        // canvas, apart from each other and below the calculation.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        MetrikenFuerMonitor(breite, hoehe);
        Deutsch = deutsch;
        TGezeigtesFenster<TFormZedeviv> g;
        TFormZedeviv *z = &g.f;
        BisSchritt(z, 6);
        QVERIFY(!z->PanelSatz->isVisible());
        QVERIFY(!z->PanelZedeviv->isVisible());
        z->BitBtnWeiterClick();
        QVERIFY(z->PanelSatz->isVisible());
        QVERIFY(z->PanelZedeviv->isVisible());
        const QRect bild(QPoint(0, 0), z->Image1->size());
        const QRect satz = z->TafelImBild(z->PanelSatz), geschichte = z->TafelImBild(z->PanelZedeviv);
        QVERIFY(bild.contains(satz));
        QVERIFY(bild.contains(geschichte));
        QVERIFY(!satz.intersects(geschichte));
        QVERIFY(geschichte.top() > z->Y6() + Zeilenhoehe);
        // The whole text shows: the panel is as high as its text.
        QCOMPARE(z->PanelZedeviv->height(), z->PanelZedeviv->TextHoehe());
        const QString text = z->PanelZedeviv->RichEdit->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Zozorero Zedeviv")));
        if (!deutsch) {
            QVERIFY(text.contains(QStringLiteral("special case of a proof given by")));
            QVERIFY(!text.contains(QStringLiteral("case or a")));
        }
        z->BitBtnWeiterClick();
        QVERIFY(z->PanelSatz->isVisible());
        QVERIFY(!z->PanelZedeviv->isVisible());
        QVERIFY(!z->BitBtnWeiter->isVisible());
        Deutsch = true;
        MetrikenFuerMonitor(1920, 1080);
    }

    void notizen_data()
    {
        MonitorZeilen({QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}, "breite", "hoehe");
    }
    void notizen()
    {
        // The grey notes of the last step begin three line pitches above the canvas's bottom,
        // whatever the figure's size, and stay on the canvas.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        MetrikenFuerMonitor(breite, hoehe);
        TGezeigtesFenster<TFormZedeviv> g;
        TFormZedeviv *z = &g.f;
        BisSchritt(z, 8);
        const int H = z->Image1->height(), oben = H - 3 * Zeilenhoehe;
        const QRect links(TFormZedeviv::TextLinks, 0, z->A.x() - 2 * TFormZedeviv::TextLinks, H);
        int erste = -1, letzte = -1;
        for (int y = 0; y < H; ++y)
            if (Anzahl(z, clGrau, QRect(links.x(), y, links.width(), 1)) > 0) {
                if (erste < 0)
                    erste = y;
                letzte = y;
            }
        QVERIFY2(erste >= oben && erste < oben + Zeilenhoehe / 2, qPrintable(QStringLiteral("first grey row %1").arg(erste)));
        QVERIFY(letzte >= H - Zeilenhoehe && letzte < H);
        BitBtnZurueck(z);
        QCOMPARE(Anzahl(z, clGrau, links), 0);
        MetrikenFuerMonitor(1920, 1080);
    }

    void knoepfe()
    {
        BisSchritt(f, 0);
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("erster &Schritt"));
        QVERIFY(!f->BitBtn1Zurueck->isVisible());
        BisSchritt(f, 7);
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  7 / 8"));
        f->BitBtnWeiterClick();
        QVERIFY(!f->BitBtnWeiter->isVisible());
        QVERIFY(f->BitBtnzurueckzurueck->isVisible());
    }

    void sprache()
    {
        // English at step 7 rewrites captions and history, replays the canvas in English and
        // keeps both panels.
        BisSchritt(f, 7);
        const QImage deutsch = Bild(f);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 7);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Zozorero Zedeviv"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  7 / 8"));
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("last &Step"));
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(f->PanelZedeviv->isVisible());
        QVERIFY(f->PanelZedeviv->RichEdit->toPlainText().contains(QStringLiteral("special case of a proof")));
        const QImage englisch = Bild(f);
        QVERIFY(englisch != deutsch);
        BisSchritt(f, 7);
        QCOMPARE(Bild(f), englisch);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(Bild(f), deutsch);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: nach Zozorero Zedeviv"));
        QVERIFY(f->PanelZedeviv->RichEdit->toPlainText().contains(QStringLiteral("Spezialfall eines Beweises von")));
    }

    void abbruchUndPause()
    {
        // The shared pause holds the turning copy; the shared abort ends the turn after the
        // current sub-step, and the next step starts afresh.
        BisSchritt(f, 0, 3);
        TVirtuelleUhrAktiv v;
        QImage angehalten;
        int runden = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 4) {
                angehalten = Bild(f);
                QTest::mouseClick(f->BitBtnStop, Qt::LeftButton);
            }
            if (i == 9)
                Abbrechen = true;
        };
        v.uhr.BeiHalten = [&](int, int) {
            QVERIFY(Pausiert);
            QCOMPARE(Bild(f), angehalten);
            if (++runden == 4)
                QTest::mouseClick(f->BitBtnStop, Qt::LeftButton);
        };
        f->BitBtnWeiterClick();
        QCOMPARE(runden, 4);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 10);
        v.uhr.BeiWarten = nullptr;
        v.uhr.BeiHalten = nullptr;
        v.uhr.Leeren();
        // The shift still plays in full.
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 2);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 50);
        QCOMPARE(Hex(PixelBei(f, (f->D + f->F) / 2)), Hex(clBlau));
    }

private:
    static void BitBtnZurueck(TFormZedeviv *z) { z->BitBtn1ZurueckClick(); }
};

PYTH_TEST_MAIN(TestZedeviv, 1920, 1080)
#include "test_zedeviv.moc"
