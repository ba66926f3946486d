// The proof with tangents: scale and points on the named screens, the arc that reaches C, the
// perpendicular, colours at computed points, sub-steps and waits, the formula panel, the text
// columns after stepping back, and the language.
#include "beweishilfe.h"

#include "player/Bogen.h"
#include "proofs/similarity/UnitTangenten.h"

#include <cmath>

namespace {

// The point of the circle about B with radius a at the angle t from BD (upwards).
QPoint aufKreis(const TFormTangenten *f, double t)
{
    return QPoint(f->B.x() - Runden(std::cos(t) * f->SeiteA), f->B.y() - Runden(std::sin(t) * f->SeiteA));
}

// Whether a colour occurs in the 5 x 5 pixels about p.
bool nahe(TBeweisFenster *f, QPoint p, TColor farbe)
{
    return Anzahl(f, farbe, QRect(p.x() - 2, p.y() - 2, 5, 5)) > 0;
}

// A canvas of 200 x 200 in the background colour with an animator on it, for the arc alone.
class TBogenBuehne : public TAnimationsKontext {
public:
    explicit TBogenBuehne(int feinheit)
    {
        c.SetzeFeinheit(feinheit);
        c.SetzeGroesse(200, 200);
        c.Brush.Farbe = FarbeAus(FarbeHintergrund);
        c.Pen.Farbe = FarbeAus(FarbeHintergrund);
        c.Rectangle(0, 0, 200, 200);
        anim.Canvas = &c;
    }
    int Tempo() const override { return 2; }
    bool AbbruchGesetzt() const override { return abbruch; }
    int AktuellerLauf() const override { return 1; }
    TColor Pixel(QPoint p) const { return c.Pixel(p.x(), p.y()); }
    bool abbruch = false;
    TCanvas c;
    TAnimator anim{*this};
};

// A half circle about (100, 100) from (160, 100) over the top, 24 corners, red pieces, blue radius.
TEckenBogen halbkreis(int schritte)
{
    TEckenBogen b;
    b.Zentrum = QPoint(100, 100);
    b.Anfang = QPoint(160, 100);
    b.Winkel = M_PI;
    b.Schritte = schritte;
    b.Farbe = clBlau;
    b.Ecken = 24;
    b.BogenFarbe = clRot;
    b.BogenBreite = 3;
    return b;
}

} // namespace

class TestTangenten : public QObject {
    Q_OBJECT
    TTestFenster<TFormTangenten> f;

private slots:
    void initTestCase() { f.Aufstellen(1920, 1080); }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        if (!Deutsch)
            f->SpracheWaehlen(true);
        AnimierenGemeinsam = true;
    }

    void massstab_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("hoeheBegrenzt");
        QTest::newRow("1024x768") << 1024 << 768 << false;
        QTest::newRow("1920x1080") << 1920 << 1080 << false;
        QTest::newRow("3840x2160") << 3840 << 2160 << false;
        QTest::newRow("2560x1080") << 2560 << 1080 << false;
        QTest::newRow("3840x1080 wider than 21:9") << 3840 << 1080 << true;
        QTest::newRow("5120x1080") << 5120 << 1080 << true;
    }
    void massstab()
    {
        // Half the width over c unless the last line would leave the canvas; the points lie on the
        // figure's lines and the whole picture of the last step stays on the canvas.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, hoeheBegrenzt);
        TTestFenster<TFormTangenten> g;
        g.Aufstellen(w, h);
        const int W = g->Image1->width(), H = g->Image1->height();
        QCOMPARE(g->Einheit < (W / 2) / 17, hoeheBegrenzt);
        QVERIFY2(g->UntereKante() + 8 <= H, qPrintable(QStringLiteral("%1 of %2").arg(g->UntereKante()).arg(H)));
        QCOMPARE(g->B.x() - g->A.x(), 17 * g->Einheit);
        QCOMPARE(g->B.x() - g->D.x(), 8 * g->Einheit);
        QCOMPARE(g->C, QPoint(g->A.x() + g->AbschnittQ, g->A.y() - g->HoeheH));
        // E lies on AC (to the pixel), DE is perpendicular to AB.
        QCOMPARE(g->E.x(), g->D.x());
        const double aufAC = g->A.y() - double(g->E.x() - g->A.x()) * g->HoeheH / g->AbschnittQ;
        QVERIFY(std::abs(g->E.y() - aufAC) <= 1.0);
        BisSchritt(g, 12);
        const QImage b = Bild(g);
        const QRgb hg = b.pixel(0, 0);
        int unten = 0, rechts = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) != hg) {
                    unten = qMax(unten, y);
                    rechts = qMax(rechts, x);
                }
        const int k = g->Leinwand().Feinheit();
        QVERIFY2(unten < b.height() - 4 * k, qPrintable(QStringLiteral("bottom %1 of %2").arg(unten).arg(b.height())));
        QVERIFY2(rechts < b.width() - 4 * k, qPrintable(QStringLiteral("right %1 of %2").arg(rechts).arg(b.width())));
        // The formula panel: shrunk by the shared fitting, inside the canvas at the last step.
        QVERIFY(g->PanelSatz->isVisible());
        QVERIFY(g->PanelSatz->width() <= 280 + 16);
        QVERIFY(g->SatzSchrift >= TRahmen::MinSatzSchrift && g->SatzSchrift < 48);
        QVERIFY(QRect(QPoint(), g->Image1->size()).contains(g->TafelImBild(g->PanelSatz)));
        QCOMPARE(Gemalt(g, g->TafelImBild(g->PanelSatz)), 0);
    }

    void punkte1920()
    {
        QCOMPARE(f->Image1->size(), QSize(1679, 984));
        QCOMPARE(f->Einheit, 49);
        QCOMPARE(f->A, QPoint(588, 399));
        QCOMPARE(f->B, QPoint(1421, 399));
        QCOMPARE(f->C, QPoint(1237, 53));
        QCOMPARE(f->D, QPoint(1029, 399));
        QCOMPARE(f->E, QPoint(1029, 164));
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    void bogenReichtBisC_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::newRow("replay") << 4;
        QTest::newRow("animated") << 2;
    }
    void bogenReichtBisC()
    {
        // The circle through D and C: the arc's last corner is C, and it is silver close to C,
        // where an arc over the angle α alone would have ended long before.
        QFETCH(int, tempo);
        SchrittAnimiert(f, 1, tempo);
        const double beta = TFormTangenten::BogenWinkel();
        QCOMPARE(aufKreis(f, beta), f->C);
        for (double anteil : {0.1, 0.5, 0.8, 0.9})
            QCOMPARE(Hex(PixelBei(f, aufKreis(f, anteil * beta))), Hex(clSilber));
        // Nothing of the moving radius stays behind: the middle of BC's inside is the fill.
        QCOMPARE(Hex(PixelBei(f, Innen(f->B, f->C, f->D))), Hex(FarbeAus(FarbeDreieck)));
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("arc tempo 1: 100 x 45 ms") << 1 << 1 << 100 << 45;
        QTest::newRow("arc tempo 3: 50 x 15 ms") << 1 << 3 << 50 << 15;
        QTest::newRow("arc tempo 4: no waits") << 1 << 4 << 0 << 0;
        QTest::newRow("perpendicular tempo 1: one wait per pixel") << 2 << 1 << -1 << 22;
        QTest::newRow("perpendicular tempo 4") << 2 << 4 << 0 << 0;
        QTest::newRow("proportions tempo 2: one pause") << 7 << 2 << 1 << 1500;
        QTest::newRow("texts") << 5 << 1 << 0 << 0;
    }
    void wartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        const std::vector<int> wartezeiten = SchrittAnimiert(f, schritt, tempo);
        QCOMPARE(f->Schritt, schritt);
        QFETCH(int, anzahl);
        if (anzahl < 0) // one piece per pixel of DE
            anzahl = f->D.y() - f->E.y();
        QCOMPARE(int(wartezeiten.size()), anzahl);
        for (int w : wartezeiten)
            QCOMPARE(w, warten);
    }

    void ohneAnimation()
    {
        // With the shared animation flag off the steps draw at once, also at a slow tempo.
        BisSchritt(f, 0, 1);
        AnimierenGemeinsam = false;
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 2);
        QCOMPARE(AnzahlWerte(v.uhr.Wartezeiten, 45) + AnzahlWerte(v.uhr.Wartezeiten, 22), 0);
    }

    void animiertWieNachgespielt_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        for (int s : {1, 2, 7})
            for (int t : {1, 3})
                QTest::addRow("step %d tempo %d", s, t) << s << t;
    }
    void animiertWieNachgespielt()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        SchrittAnimiert(f, schritt, tempo);
        const QImage animiert = Bild(f);
        f->SpracheWaehlen(true); // replays steps 0..schritt without animation
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(Abweichung(animiert, Bild(f)), 0);
    }

    // The arc through a fixed number of corners draws the same picture with any number of
    // sub-steps, animated or not, and leaves no radius behind.
    void eckenBogen_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<int>("schritte");
        for (int fein : {1, 2})
            for (int n : {1, 5, 24, 61})
                QTest::addRow("fineness %d, %d sub-steps", fein, n) << fein << n;
    }
    void eckenBogen()
    {
        QFETCH(int, feinheit);
        QFETCH(int, schritte);
        TBogenBuehne ziel(feinheit);
        EckenBogenZeichnen(ziel.anim, halbkreis(24), false);
        for (int k : {0, 6, 12, 18, 24})
            QCOMPARE(Hex(ziel.Pixel(halbkreis(24).Punkt(k / 24.0))), Hex(clRot));
        QCOMPARE(Hex(ziel.Pixel(QPoint(100, 70))), Hex(FarbeAus(FarbeHintergrund))); // inside stays empty

        TBogenBuehne b(feinheit);
        TVirtuelleUhrAktiv v;
        const TAblauf e = EckenBogenZeichnen(b.anim, halbkreis(schritte), true);
        QCOMPARE(e.Gezeichnet, schritte);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), schritte);
        QVERIFY(b.c.Pen.Modus == TStiftModus::Kopie);
        QCOMPARE(Abweichung(b.c.Bild(), ziel.c.Bild()), 0);
    }

    // Each sub-step draws the corners the sweep has passed and none beyond; an abort ends the arc
    // there and takes the radius away.
    void eckenBogenTeilweise()
    {
        const TEckenBogen k = halbkreis(8);
        TBogenBuehne b(1);
        TVirtuelleUhrAktiv v;
        QStringList fehler;
        v.uhr.BeiWarten = [&](int i) {
            const int bis = k.EckenBei(i + 1, 8, Glaettung((i + 1) / 8.0));
            if (bis > 0 && b.Pixel(k.Punkt((bis - 1) / 24.0)) != clRot)
                fehler << QStringLiteral("wait %1: corner %2 not drawn").arg(i).arg(bis - 1);
            if (bis + 2 <= 24 && b.Pixel(k.Punkt((bis + 2) / 24.0)) != FarbeAus(FarbeHintergrund))
                fehler << QStringLiteral("wait %1: corner %2 drawn early").arg(i).arg(bis + 2);
            if (i == 3)
                b.abbruch = true;
        };
        const TAblauf e = EckenBogenZeichnen(b.anim, k, true);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        QVERIFY(e.Abgebrochen);
        QCOMPARE(e.Gezeichnet, 4);
        QCOMPARE(Hex(b.Pixel(k.Punkt(1.0))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(b.Pixel((k.Punkt(0.5) + k.Zentrum) / 2)), Hex(FarbeAus(FarbeHintergrund)));
    }

    void farben()
    {
        BisSchritt(f, 0);
        const TColor gelb = FarbeAus(FarbeDreieck);
        QCOMPARE(Hex(PixelBei(f, Innen(f->A, f->B, f->C))), Hex(gelb));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->D) / 2)), Hex(clRot));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->B, f->A, f->C, RadiusAlpha), clRot));
        // Step 1: the label c is gone and AB keeps its red outline where it stood.
        BisSchritt(f, 1);
        const QRect unterC((f->A.x() + f->B.x()) / 2 - 12, f->A.y(), 25, 1);
        QCOMPARE(Anzahl(f, clRot, unterC), 25);
        // Step 2: the perpendicular in blue from D to E, the right angle at D in blue.
        BisSchritt(f, 2);
        QCOMPARE(Hex(PixelBei(f, (f->D + f->E) / 2)), Hex(clBlau));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->E, f->D, f->A, RadiusGamma), clBlau));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->E) / 2)), Hex(clRot));
        // Step 4: b-x and x replace b; AC stays whole where b stood.
        BisSchritt(f, 4);
        const QPoint mitteAC = (f->A + f->C) / 2;
        for (int dx = -12; dx <= 12; dx += 4) {
            const QPoint p(mitteAC.x() + dx, Runden(f->A.y() - double(mitteAC.x() + dx - f->A.x()) * f->HoeheH / f->AbschnittQ));
            QVERIFY2(nahe(f, p, clRot), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
        // Step 5: the triangle ADE outlined in blue; DB and BC stay red.
        BisSchritt(f, 5);
        QCOMPARE(Hex(PixelBei(f, (f->A + f->D) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->E) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(f, (f->D + f->B) / 2)), Hex(clRot));
        QCOMPARE(Hex(PixelBei(f, (f->B + f->C) / 2)), Hex(clRot));
        QCOMPARE(Hex(PixelBei(f, Innen(f->A, f->D, f->E))), Hex(gelb));
    }

    void zurueckWieVorwaerts_data()
    {
        QTest::addColumn<int>("schritt");
        for (int s : {1, 2, 3, 4, 9, 10, 11})
            QTest::addRow("back to %d", s) << s;
    }
    void zurueckWieVorwaerts()
    {
        // A step reached by stepping back from the end looks as when reached forwards: the
        // columns that steps 10 and 11 take leave the columns of the earlier lines alone, and
        // going back from 4 to 3 brings "Warum?" and the label b back.
        QFETCH(int, schritt);
        // A fresh window, so that nothing of a later step has been drawn before.
        TTestFenster<TFormTangenten> g;
        g.Aufstellen(1920, 1080);
        BisSchritt(g, schritt);
        const QImage vorwaerts = Bild(g);
        BisSchritt(g, 12);
        for (int s = 12; s > schritt; --s)
            g->BitBtn1ZurueckClick();
        QCOMPARE(g->Schritt, schritt);
        QCOMPARE(Abweichung(vorwaerts, Bild(g)), 0);
        QCOMPARE(g->PanelSatz->isVisible(), false);
    }

    void zurueckVon4Nach3()
    {
        // "Warum?" again and b instead of b-x and x.
        BisSchritt(f, 3);
        const QImage drei = Bild(f);
        f->BitBtnWeiterClick();
        QVERIFY(Abweichung(drei, Bild(f)) > 0);
        f->BitBtn1ZurueckClick();
        QCOMPARE(Abweichung(drei, Bild(f)), 0);
    }

    void tafel()
    {
        BisSchritt(f, 11);
        QVERIFY(!f->PanelSatz->isVisible());
        f->BitBtnWeiterClick();
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->BitBtnWeiter->isVisible(), false);
        // Left of the triangle, clear of the figure and the texts.
        const QRect r = f->TafelImBild(f->PanelSatz);
        QCOMPARE(r.left(), 32);
        QVERIFY(r.right() < f->A.x() - 16);
        QVERIFY(r.bottom() < f->Y0 - Zeilenhoehe);
        QCOMPARE(Gemalt(f, r), 0);
        f->BitBtn1ZurueckClick();
        QVERIFY(!f->PanelSatz->isVisible());
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("letzter &Schritt"));
    }

    void sprache()
    {
        // English writes step 2 in two lines and replays the steps in the new language.
        BisSchritt(f, 2);
        const QRect dritteZeile(TFormTangenten::TextLinks, 3 * Zeilenhoehe, 200, Zeilenhoehe - 4);
        QCOMPARE(Gemalt(f, dritteZeile), 0);
        f->SpracheWaehlen(false);
        QCOMPARE(f->Schritt, 2);
        QVERIFY(Gemalt(f, dritteZeile) > 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem by Using Tangents"));
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("next &Step"));
        // Step 3 erases both lines of the English text.
        f->BitBtnWeiterClick();
        QCOMPARE(Gemalt(f, QRect(TFormTangenten::TextLinks, Zeilenhoehe, 300, 3 * Zeilenhoehe - 4)), 0);
        f->SpracheWaehlen(true);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras mit Tangenten"));
    }

};

PYTH_TEST_MAIN(TestTangenten, 1920, 1080)
#include "test_tangenten.moc"
