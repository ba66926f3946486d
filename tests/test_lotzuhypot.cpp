// The proof with a perpendicular to the hypotenuse: scale and points on three screens, colours
// at computed points, the sentences where they stand (erased again in their place), stepping
// back over the question and the answer, the fraction bar, the formula panel's fitting and
// place, the controls of a window without animation, and the language; at fineness 1 and 2.
#include "beweishilfe.h"

#include "player/Gleichung.h"
#include "proofs/similarity/UnitLotZuHypot.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A window on a monitor of w x h, drawing at fineness k, shown at step 0.
std::unique_ptr<TFormLotZuHypot> fenster(int w, int h, int k = 1)
{
    TBild::SetzeFeinheit(k);
    MetrikenFuerMonitor(w, h);
    auto f = std::make_unique<TFormLotZuHypot>();
    f->Einrichten();
    f->show();
    Ereignisse();
    return f;
}

// The tops of the text lines: the first two lines of pitches, the rest under AB.
struct TZeilenTops {
    int y1, y2, y3, y4, y5, y6;
};
TZeilenTops tops(const TFormLotZuHypot &f)
{
    const int Z = Zeilenhoehe;
    TZeilenTops t;
    t.y1 = 2 * Z;
    t.y2 = f.A.y() + Z / 2;
    t.y3 = t.y2 + Z;
    t.y4 = t.y3 + Z / 2;
    t.y5 = t.y4 + Zeilenhoehe15;
    t.y6 = t.y5 + Zeilenhoehe15;
    return t;
}

// The longest run of pixels of the colour in row y between x0 and x1.
int laengsterLauf(TBeweisFenster *f, int y, int x0, int x1, TColor farbe)
{
    int best = 0, lauf = 0;
    for (int x = x0; x < x1; ++x) {
        lauf = PixelBei(f, QPoint(x, y)) == farbe ? lauf + 1 : 0;
        best = qMax(best, lauf);
    }
    return best;
}

// The rightmost pixel of the colour in the band of rows [y0, y1), or -1.
int rechtesterPixel(TBeweisFenster *f, int y0, int y1, TColor farbe)
{
    for (int x = f->Image1->width() - 1; x >= 0; --x)
        for (int y = y0; y < y1; ++y)
            if (PixelBei(f, QPoint(x, y)) == farbe)
                return x;
    return -1;
}

void monitorFeinheitZeilen()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("k");
    for (const QSize m : {QSize(1024, 768), QSize(1920, 1080)})
        for (int k : {1, 2})
            QTest::addRow("%dx%d fineness %d", m.width(), m.height(), k) << m.width() << m.height() << k;
}

} // namespace

class TestLotZuHypot : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Deutsch = true;
        TBild::SetzeFeinheit(1);
        MetrikenFuerMonitor(1920, 1080);
    }

    void massstab_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("bd");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<QPoint>("c");
        QTest::addColumn<QPoint>("d");
        // 1024 x 768: the width bound (391 - 16) div 17 = 22 decides; 0.4 of 672 would allow 29.
        QTest::newRow("1024x768: width bound") << 1024 << 768 << QSize(783, 672) << 22 << 199 << QPoint(307, 267)
                                               << QPoint(681, 267) << QPoint(598, 112) << QPoint(681, 68);
        // Wide screens: ABD takes at most 0.4 of the height (43 and 91 against 48 and 104 by width).
        QTest::newRow("1920x1080: height bound") << 1920 << 1080 << QSize(1679, 984) << 43 << 390 << QPoint(711, 441)
                                                 << QPoint(1442, 441) << QPoint(1280, 137) << QPoint(1442, 51);
        QTest::newRow("3840x2160: height bound") << 3840 << 2160 << QSize(3599, 2064) << 91 << 825 << QPoint(1539, 928)
                                                 << QPoint(3086, 928) << QPoint(2743, 286) << QPoint(3086, 103);
    }
    void massstab()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        auto f = fenster(w, h);
        QTEST(f->Image1->size(), "bild");
        QTEST(f->Einheit, "einheit");
        QTEST(f->AbstandBD, "bd");
        QTEST(f->A, "a");
        QTEST(f->B, "b");
        QTEST(f->C, "c");
        QTEST(f->D, "d");
        QVERIFY(f->AbstandBD <= 0.4 * f->Image1->height());
        // D lies on the line AC: the cross product of AC and AD is zero up to rounding.
        const QPoint ac = f->C - f->A, ad = f->D - f->A;
        QVERIFY(qAbs(double(ac.x()) * ad.y() - double(ac.y()) * ad.x()) / std::hypot(ad.x(), ad.y()) < 1.5);
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    void nichtsAmRand_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("k");
        for (const QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160), QSize(1000, 700)})
            for (bool d : {true, false})
                for (int k : {1, 2})
                    QTest::addRow("%dx%d %s fineness %d", m.width(), m.height(), d ? "de" : "en", k) << m.width() << m.height() << d << k;
    }
    void nichtsAmRand()
    {
        // At the last step every line, label and mark lies inside the canvas: its border of four
        // pixels is empty, so nothing was cut off; the formula panel lies inside the canvas and
        // over nothing drawn.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, deutsch);
        QFETCH(int, k);
        Deutsch = deutsch;
        auto f = fenster(w, h, k);
        BisSchritt(f.get(), 6);
        const int W = f->Image1->width(), H = f->Image1->height();
        QCOMPARE(Gemalt(f.get(), QRect(0, 0, W, 4)), 0);
        QCOMPARE(Gemalt(f.get(), QRect(0, H - 4, W, 4)), 0);
        QCOMPARE(Gemalt(f.get(), QRect(0, 0, 4, H)), 0);
        QCOMPARE(Gemalt(f.get(), QRect(W - 4, 0, 4, H)), 0);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(QRect(0, 0, W, H).contains(f->TafelImBild(f->PanelSatz)));
        QVERIFY(!f->Tafeln->UeberZeichnung(f->PanelSatz));
    }

    void farben_data() { monitorFeinheitZeilen(); }
    void farben()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, k);
        auto f = fenster(w, h, k);
        TBeweisFenster *g = f.get();
        const TColor hg = FarbeAus(FarbeHintergrund), gelb = FarbeAus(FarbeDreieck);
        const QPoint A = f->A, B = f->B, C = f->C, D = f->D;
        auto bogen = [](QPoint p, QPoint s, QPoint r, int radius) { return PunktAufWinkelhalbierender(p, s, r, radius); };
        auto viertel = [](QPoint p, QPoint q) { return (3 * p + q) / 4; };

        BisSchritt(g, 0);
        QCOMPARE(Hex(PixelBei(g, Schwerpunkt(A, B, C))), Hex(gelb));
        QCOMPARE(Hex(PixelBei(g, viertel(A, B))), Hex(clRot));
        QCOMPARE(Hex(PixelBei(g, viertel(B, C))), Hex(clRot));
        QCOMPARE(Hex(PixelBei(g, bogen(B, A, C, RadiusAlpha))), Hex(clRot));
        QCOMPARE(Hex(PixelBei(g, bogen(C, B, A, RadiusBeta))), Hex(clRot));
        QVERIFY(Anzahl(g, clRot, QRect(bogen(A, C, B, RadiusGamma) - QPoint(2, 2), QSize(5, 5))) > 0);
        // The bullet of the right angle, inside the arc at C.
        QVERIFY(Anzahl(g, clRot, QRect(bogen(A, C, B, RadiusGamma * 0.7) - QPoint(3, 3), QSize(7, 7))) > 0);
        // Inside the marks, between arc and letter, the triangle's fill.
        QCOMPARE(Hex(PixelBei(g, bogen(B, A, C, RadiusAlpha - 6))), Hex(gelb));
        // Nothing of the perpendicular yet.
        QCOMPARE(Hex(PixelBei(g, (B + D) / 2)), Hex(hg));
        QCOMPARE(Hex(PixelBei(g, Schwerpunkt(B, C, D))), Hex(hg));

        BisSchritt(g, 1);
        QCOMPARE(Hex(PixelBei(g, (B + D) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(g, viertel(C, D))), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(g, bogen(D, B, C, RadiusAlpha))), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(g, bogen(C, D, B, RadiusBeta))), Hex(clBlau));
        // The triangle BDC is outlined only; ABC and its red marks stay.
        QCOMPARE(Hex(PixelBei(g, Schwerpunkt(B, C, D))), Hex(hg));
        QCOMPARE(Hex(PixelBei(g, Schwerpunkt(A, B, C))), Hex(gelb));
        QCOMPARE(Hex(PixelBei(g, bogen(C, B, A, RadiusBeta))), Hex(clRot));
        QCOMPARE(Hex(PixelBei(g, viertel(B, C))), Hex(clRot));
        // The blue letters: D upper right of D, x upper left of the middle of CD.
        QVERIFY(Anzahl(g, clBlau, QRect(D.x() + 2, D.y() - 2 * SchriftNormal, 2 * SchriftNormal, 2 * SchriftNormal - 2)) > 5);
        const QPoint m = (C + D) / 2;
        QVERIFY(Anzahl(g, clBlau, QRect(m.x() - 2 * SchriftNormal, m.y() - 2 * SchriftNormal, 2 * SchriftNormal - 2,
                                        2 * SchriftNormal - 2)) > 5);
    }

    void texte_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QString>("text");
        for (int k : {1, 2}) {
            auto zeile = [k](const char *name) -> QTestData & { return QTest::addRow("fineness %d: %s", k, name) << k; };
            zeile("instruction") << 1 << true << 1 << false << QStringLiteral("Errichte in B das Lot zu AB.");
            zeile("instruction, English") << 1 << false << 1 << false << QStringLiteral("Draw a perpendicular to AB through B.");
            zeile("the point D") << 1 << true << 0 << false << QStringLiteral("Sein Schnittpunkt mit AC sei D genannt.");
            zeile("the point D, English") << 1 << false << 0 << false
                                          << QStringLiteral("Let its point of intersection with AC be called D.");
            zeile("similar") << 2 << true << 2 << true << QStringLiteral("Die Dreiecke ABD, ABC und BDC sind zueinander ähnlich.");
            zeile("similar, English") << 2 << false << 2 << true
                                      << QStringLiteral("The triangles ABD, ABC and BDC are similar to one another.");
            zeile("question") << 2 << true << 3 << false << QStringLiteral("Warum?");
            zeile("answer") << 3 << true << 3 << false << QStringLiteral("Weil sie in zwei Winkeln übereinstimmen.");
            zeile("answer, English") << 3 << false << 3 << false << QStringLiteral("Because two of their angles match.");
            zeile("inserting") << 6 << true << 6 << false << QStringLiteral("(1) in (2) eingesetzt ergibt");
            zeile("inserting, English") << 6 << false << 6 << false << QStringLiteral("Inserting (1) into (2) gives you");
        }
    }
    void texte()
    {
        // Each sentence stands at x = 32 on its line, exactly: written once more at that place,
        // transparently in the background colour, it leaves no black pixel behind.
        QFETCH(int, k);
        QFETCH(int, schritt);
        QFETCH(bool, deutsch);
        QFETCH(int, zeile);
        QFETCH(bool, gross);
        QFETCH(QString, text);
        Deutsch = deutsch;
        auto f = fenster(1024, 768, k);
        BisSchritt(f.get(), schritt);
        const TZeilenTops t = tops(*f);
        // Line 0 is the second line of step 1, one and a half pitches below the first.
        const int y = zeile == 0   ? t.y1 + Zeilenhoehe + Zeilenhoehe / 2
                      : zeile == 1 ? t.y1
                      : zeile == 2 ? t.y2
                      : zeile == 3 ? t.y3
                                   : t.y6;
        const int groesse = gross ? SchriftGross : SchriftNormal;
        TCanvas &c = f->Leinwand();
        const QRect r = TGleichung(32, y).Groesse(groesse).Text(text).Messen(c).Umriss.adjusted(-2, -2, 2, 2);
        QVERIFY(Anzahl(f.get(), clSchwarz, r) > 20);
        // Transparent, in the background colour: only the glyphs' own pixels turn back.
        TGleichung(32, y).Groesse(groesse).Farbe(FarbeAus(FarbeHintergrund)).Text(text).Schreiben(c);
        QCOMPARE(Anzahl(f.get(), clSchwarz, r), 0);
    }

    void frageUndAntwortZurueck_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("fineness 1") << 1;
        QTest::newRow("fineness 2") << 2;
    }
    void frageUndAntwortZurueck()
    {
        // The question is replaced by the answer, the answer by equation (1); stepping back
        // shows the question again without the answer, and the answer without the equation.
        QFETCH(int, k);
        auto f = fenster(1024, 768, k);
        TBeweisFenster *g = f.get();
        const TZeilenTops t = tops(*f);
        TCanvas &c = f->Leinwand();
        const int frage = TGleichung(32, t.y3).Text(QStringLiteral("Warum?")).Messen(c).Rechts;
        const int antwort = TGleichung(32, t.y3).Text(QStringLiteral("Weil sie in zwei Winkeln übereinstimmen.")).Messen(c).Rechts;
        // The band of the answer above equation (1), and the answer's part right of the question.
        const QRect oben(32, t.y3, antwort - 32, t.y4 - t.y3);
        const QRect rechts(frage + 4, t.y3, antwort - frage - 4, t.y4 - t.y3);
        std::vector<QImage> vor;
        for (int s = 0; s <= 4; ++s) {
            BisSchritt(g, s);
            vor.push_back(Bild(g));
        }
        // Step 4: the answer is gone above equation (1).
        QCOMPARE(Anzahl(g, clSchwarz, oben), 0);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 3);
        QVERIFY(Anzahl(g, clSchwarz, rechts) > 20);
        QVERIFY(Gemalt(g, QRect(32, t.y4 + Zeilenhoehe, f->Image1->width() - 64, Zeilenhoehe)) == 0);
        QCOMPARE(AbweichungBeschreiben(Bild(g), vor[3]), QString());
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 2);
        QVERIFY(Anzahl(g, clSchwarz, QRect(32, t.y3, frage - 32, t.y4 - t.y3)) > 20);
        QCOMPARE(Anzahl(g, clSchwarz, rechts), 0);
        QCOMPARE(AbweichungBeschreiben(Bild(g), vor[2]), QString());
    }

    void bruchstrich_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("k");
        for (const QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)})
            for (int k : {1, 2})
                QTest::addRow("%dx%d fineness %d", m.width(), m.height(), k) << m.width() << m.height() << k;
    }
    void bruchstrich()
    {
        // The bar of a²/b in equation (1) lies 18 pixels below the line's top, whatever the font
        // size: the longest black run under the line is in that row.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, k);
        auto f = fenster(w, h, k);
        BisSchritt(f.get(), 4);
        const int y4 = tops(*f).y4, W = f->Image1->width();
        // The bar is the longest black run under the line; a pen of 3 gives it three rows about
        // its middle (the outer ones a little shorter at the round caps).
        std::vector<int> laeufe;
        const int oben = y4 - 8;
        for (int y = oben; y < y4 + 3 * SchriftGross; ++y)
            laeufe.push_back(laengsterLauf(f.get(), y, 32, W, clSchwarz));
        const int beste = *std::max_element(laeufe.begin(), laeufe.end());
        QStringList zeilen;
        for (int i = 0; i < int(laeufe.size()); ++i)
            if (laeufe[size_t(i)] >= beste - 3)
                zeilen << QString::number(oben + i - y4);
        QCOMPARE(zeilen.join(QLatin1Char(' ')), QStringLiteral("17 18 19"));
        // As long as the numerator a² in the line's size and 4 pixels more on either side (and
        // the pen's round caps).
        TCanvas &c = f->Leinwand();
        const int zaehler = TGleichung(0, 0).Groesse(SchriftGross).Text(QStringLiteral("a²")).Messen(c).Breite();
        QVERIFY2(beste - (zaehler + 8) >= -1 && beste - (zaehler + 8) <= 4,
                 qPrintable(QStringLiteral("bar %1, numerator %2").arg(beste).arg(zaehler)));
    }

    void formelpanel_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("deutsch");
        for (const QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160), QSize(800, 600)})
            for (bool d : {true, false})
                QTest::addRow("%dx%d %s", m.width(), m.height(), d ? "de" : "en") << m.width() << m.height() << d;
    }
    void formelpanel()
    {
        // The formula panel shows at step 6 alone, 40 pixels right of the sentence before it with
        // its top on that line. Its caption takes the largest even size from 40 points down (never
        // below 10) that fits the designed 316 x 57 and the room left on the canvas.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, deutsch);
        Deutsch = deutsch;
        auto f = fenster(w, h);
        BisSchritt(f.get(), 5);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->PanelSatz->Caption(), QStringLiteral(" a² + b²  =  c² "));
        QCOMPARE(f->PanelSatz->Farbe(), FarbeAus(FarbePanel));
        QVERIFY(!f->PanelSatz->font().bold());

        const int y6 = tops(*f).y6, W = f->Image1->width(), H = f->Image1->height();
        const QRect p = f->TafelImBild(f->PanelSatz);
        QCOMPARE(p.y(), y6);
        const int ende = rechtesterPixel(f.get(), y6, y6 + Zeilenhoehe, clSchwarz);
        QVERIFY2(p.x() - ende >= 40 && p.x() - ende <= 46, qPrintable(QStringLiteral("text ends at %1, panel at %2").arg(ende).arg(p.x())));

        const int breite = qMin(316, W - 8 - p.x() - 16), hoehe = qMin(57, H - 8 - y6 - 16);
        const int punkte = qRound(f->PanelSatz->font().pixelSize() * 72.0 / 96);
        QVERIFY(punkte % 2 == 0 && punkte >= 10 && punkte <= 40);
        TLabel test;
        auto passt = [&](int pt) {
            test.setFont(SchriftPunkte(pt, false));
            test.SetzeCaption(f->PanelSatz->Caption());
            return test.width() <= breite && test.height() <= hoehe;
        };
        QVERIFY(passt(punkte) || punkte == 10);
        QCOMPARE(p.size(), QSize(test.width() + 16, test.height() + 16));
        if (punkte < 40)
            QVERIFY(!passt(punkte + 2));
        if (w == 800)
            QVERIFY2(breite < 316 && punkte < 36, "the narrow canvas leaves less than the designed width");

        // Back to 5 hides it; the language switch at 6 keeps it.
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QTest::mouseClick(deutsch ? f->ImageEnglisch : f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 6);
        QVERIFY(f->PanelSatz->isVisible());
    }

    void ohneAnimation_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("k");
        for (int k : {1, 2})
            for (int t = 1; t <= 4; ++t)
                QTest::addRow("tempo %d fineness %d", t, k) << t << k;
    }
    void ohneAnimation()
    {
        // No tempo or pause controls; at any tempo every step is drawn at once, without waits,
        // and ends on the picture that its replay gives.
        QFETCH(int, tempo);
        QFETCH(int, k);
        auto f = fenster(1920, 1080, k);
        QVERIFY(f->PanelSimulation2->isHidden());
        QVERIFY(!f->ImageDeutschGrau || f->ImageDeutschGrau->isHidden());
        QCOMPARE(f->SchrittZahl, 6);
        BisSchritt(f.get(), 0, tempo);
        for (int s = 1; s <= 6; ++s) {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
            QCOMPARE(f->Schritt, s);
            QVERIFY(v.uhr.Wartezeiten.empty());
            const QImage gespielt = Bild(f.get());
            BisSchritt(f.get(), s, tempo);
            QCOMPARE(AbweichungBeschreiben(gespielt, Bild(f.get())), QString());
        }
    }

    void knoepfe_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("weiter");
        QTest::addColumn<QString>("zaehler");
        QTest::newRow("0") << 0 << true << QStringLiteral("erster &Schritt") << QStringLiteral("Schritt  0 / 6");
        QTest::newRow("3") << 3 << true << QStringLiteral("nächster &Schritt") << QStringLiteral("Schritt  3 / 6");
        QTest::newRow("5") << 5 << true << QStringLiteral("letzter &Schritt") << QStringLiteral("Schritt  5 / 6");
        QTest::newRow("6") << 6 << true << QString() << QStringLiteral("Schritt  6 / 6");
        QTest::newRow("0 en") << 0 << false << QStringLiteral("first &Step") << QStringLiteral("Step  0 / 6");
        QTest::newRow("4 en") << 4 << false << QStringLiteral("next &Step") << QStringLiteral("Step  4 / 6");
        QTest::newRow("5 en") << 5 << false << QStringLiteral("last &Step") << QStringLiteral("Step  5 / 6");
    }
    void knoepfe()
    {
        QFETCH(int, schritt);
        QFETCH(bool, deutsch);
        QFETCH(QString, weiter);
        auto f = fenster(1920, 1080);
        QTest::mouseClick(deutsch ? f->ImageDeutsch : f->ImageEnglisch, Qt::LeftButton);
        BisSchritt(f.get(), schritt);
        QCOMPARE(f->BitBtnWeiter->isVisible(), !weiter.isEmpty());
        if (!weiter.isEmpty())
            QCOMPARE(f->BitBtnWeiter->text(), weiter);
        QTEST(f->PanelSchrittNr->Caption(), "zaehler");
        QCOMPARE(f->BitBtn1Zurueck->isVisible(), schritt > 0);
        QCOMPARE(f->BitBtnzurueckzurueck->isVisible(), schritt > 0);
        if (schritt > 0) {
            QCOMPARE(f->BitBtn1Zurueck->text(), deutsch ? QStringLiteral("&Schritt zur&ück") : QStringLiteral("Step back&ward"));
            QCOMPARE(f->BitBtnzurueckzurueck->text(), deutsch ? QStringLiteral("zum &Beginn") : QStringLiteral("to the &beginning"));
        }
    }

    void sprache()
    {
        // English at step 4 rewrites the title and the counter and replays the canvas in English;
        // German again gives the German picture back.
        auto f = fenster(1920, 1080);
        BisSchritt(f.get(), 4);
        const QImage deutsch = Bild(f.get());
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: mittels Lot zur Hypotenuse und Ähnlichkeit"));
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 4);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By a Cleverly Placed Perpendicular"));
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Step  4 / 6"));
        const QImage englisch = Bild(f.get());
        QVERIFY(englisch != deutsch);
        BisSchritt(f.get(), 4);
        QCOMPARE(AbweichungBeschreiben(Bild(f.get()), englisch), QString());
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(AbweichungBeschreiben(Bild(f.get()), deutsch), QString());
        // Shown again, the window starts at step 0.
        f->hide();
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        QVERIFY(!f->PanelSatz->isVisible());
    }
};

PYTH_TEST_MAIN(TestLotZuHypot, 1920, 1080)
#include "test_lotzuhypot.moc"
