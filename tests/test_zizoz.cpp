// The proof after Zizoz and Vozeriradoz on a 1920 x 1080 monitor: scale and points on the usual
// screens, the half circle's and the moving triangles' sub-steps and waits, colours at computed
// points, the equals column of the conclusion, the formula panel's places and size, the history
// panel below the working, stepping back and the language. The fine drawing (fineness 2) is
// checked for the animated steps against their replays.
#include "beweishilfe.h"

#include "proofs/similarity/UnitZizoz.h"

namespace {

TColor Hintergrund()
{
    return FarbeAus(FarbeHintergrund);
}

// Whether a colour occurs in the 5 x 5 pixels about p.
bool nahe(TBeweisFenster *f, QPoint p, TColor farbe)
{
    return Anzahl(f, farbe, QRect(p.x() - 2, p.y() - 2, 5, 5)) > 0;
}

// The fineness the canvases draw at when a test does not choose one.
int GrundFeinheit()
{
    bool ok = false;
    const int k = qEnvironmentVariableIntValue("PYTH_FEINHEIT", &ok);
    return ok && k > 0 ? k : 1;
}

} // namespace

class TestZizoz : public QObject {
    Q_OBJECT
    TTestFenster<TFormZizoz> f;

private slots:
    void initTestCase() { f.Aufstellen(1920, 1080); }
    void cleanupTestCase() { f.Abbauen(); }
    void cleanup()
    {
        Deutsch = true;
        f->TrackBarTempo->setValue(4);
        if (!f->isVisible()) {
            f->show();
            Ereignisse();
        }
    }

    void massstab()
    {
        QCOMPARE(f->Image1->size(), QSize(1679, 984));
        QCOMPARE(f->Einheit, 34); // the height bound: 984 / 28.24
        QCOMPARE(f->HoeheH, 240);
        QCOMPARE(f->AbschnittQ, 450);
        QCOMPARE(f->A, QPoint(40, 600));
        QCOMPARE(f->B, QPoint(618, 600));
        QCOMPARE(f->C, QPoint(490, 360));
        QCOMPARE(f->E, QPoint(346, 600));
        QCOMPARE(f->F, QPoint(890, 600));
        QCOMPARE(f->C1, QPoint(490, 80));
        QCOMPARE(f->A2, QPoint(40, 920));
        QCOMPARE(f->F2, QPoint(890, 920));
    }

    // On each screen the figure, the separated triangles with their letters, the texts and the
    // panels stay inside the drawing surface: its border rows and columns stay background.
    void aufDerLeinwand_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("einheit");
        QTest::newRow("1024x768") << 1024 << 768 << 20;
        QTest::newRow("1920x1080") << 1920 << 1080 << 34;
        QTest::newRow("3840x2160") << 3840 << 2160 << 73;
        QTest::newRow("800x600") << 800 << 600 << 15;
    }
    void aufDerLeinwand()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        TTestFenster<TFormZizoz> g;
        g.Aufstellen(w, h);
        QTEST(g->Einheit, "einheit");
        const int W = g->Image1->width(), H = g->Image1->height();
        const QRect bild(0, 0, W, H);
        for (const bool d : {true, false}) {
            Deutsch = d;
            g->SpracheWaehlen(d);
            for (int s = 0; s <= g->SchrittZahl; ++s) {
                BisSchritt(g, s);
                const int rand = Gemalt(g, QRect(0, 0, W, 1)) + Gemalt(g, QRect(0, H - 1, W, 1))
                                 + Gemalt(g, QRect(0, 0, 1, H)) + Gemalt(g, QRect(W - 1, 0, 1, H));
                QVERIFY2(rand == 0, qPrintable(QStringLiteral("step %1: %2 pixels on the border").arg(s).arg(rand)));
                for (QWidget *p : {static_cast<QWidget *>(g->PanelSatz), static_cast<QWidget *>(g->PanelZizoz)})
                    if (p->isVisible())
                        QVERIFY2(bild.contains(g->TafelImBild(p)), qPrintable(QStringLiteral("step %1").arg(s)));
            }
        }
        g.Abbauen();
        MetrikenFuerMonitor(1920, 1080);
    }

    // Sub-steps and waits of the animated steps: the two arcs of the half circle (30 corners per
    // radian at tempo 3, 60 at 2, 120 at 1, each with a wait of 40 - 10 tempo), the separation
    // and the return (rounded((h + 80) / tempo) sub-steps of 120 - 30 tempo); nothing waits
    // without animation or in a step of text.
    void wartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        // π - β = 2.0608 and β = 1.0808: 124 + 65 corners at tempo 3, 247 + 130 at tempo 1.
        QTest::newRow("half circle tempo 3") << 1 << 3 << 124 + 65 << 10;
        QTest::newRow("half circle tempo 1") << 1 << 1 << 247 + 130 << 30;
        QTest::newRow("half circle tempo 4: at once") << 1 << 4 << 0 << 0;
        QTest::newRow("separation tempo 3: 320 / 3") << 9 << 3 << 107 << 30;
        QTest::newRow("separation tempo 2") << 9 << 2 << 160 << 60;
        QTest::newRow("separation tempo 1") << 9 << 1 << 320 << 90;
        QTest::newRow("return tempo 3") << 14 << 3 << 107 << 30;
        QTest::newRow("return tempo 4: at once") << 14 << 4 << 0 << 0;
        QTest::newRow("text step") << 7 << 1 << 0 << 0;
        QTest::newRow("conclusion") << 12 << 1 << 0 << 0;
    }
    void wartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        const std::vector<int> w = SchrittAnimiert(f, schritt, tempo);
        QCOMPARE(f->Schritt, schritt);
        QTEST(int(w.size()), "anzahl");
        QCOMPARE(AnzahlWerte(w, warten), int(w.size()));
    }

    void farben()
    {
        const TColor gelb = FarbeAus(FarbeDreieck), blau = TFormZizoz::FarbeKonstruktion;
        BisSchritt(f, 0);
        QCOMPARE(Hex(PixelBei(f, Innen(f->A, f->B, f->C))), Hex(gelb));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->B) / 2 + QPoint(40, 0))), Hex(clRot));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->B, f->A, f->C, RadiusAlpha), clRot));
        // Step 1: the silver half circle through its top and through C, the blue line B-F.
        f->BitBtnWeiterClick();
        QVERIFY(nahe(f, f->B - QPoint(0, f->SeiteA), clSilber));
        QVERIFY(nahe(f, f->B + QPoint(std::lround(f->SeiteA * std::cos(0.3)), -std::lround(f->SeiteA * std::sin(0.3))),
                     clSilber));
        QCOMPARE(Hex(PixelBei(f, (f->B + f->F) / 2)), Hex(blau));
        // Step 5: the right angle at C between the blue lines to E and F, the red line C-B.
        BisSchritt(f, 5);
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->E, f->C, f->F, RadiusGamma + 8), blau));
        QCOMPARE(Hex(PixelBei(f, (f->C + f->B) / 2)), Hex(clRot));
        // Step 8: the half circle is gone, the reduced figure stays.
        BisSchritt(f, 8);
        QCOMPARE(Hex(PixelBei(f, f->B - QPoint(0, f->SeiteA))), Hex(Hintergrund()));
        QCOMPARE(Hex(PixelBei(f, (f->C + f->F) / 2)), Hex(blau));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->A, f->C, f->E, RadiusGamma + 16), blau));
        // Step 9: the violet and the orange outline at their places, empty inside; the figure whole.
        f->BitBtnWeiterClick();
        QCOMPARE(Hex(PixelBei(f, (f->A1 + f->E1) / 2)), Hex(TFormZizoz::FarbeViolett));
        QCOMPARE(Hex(PixelBei(f, (f->C1 + f->E1) / 2)), Hex(TFormZizoz::FarbeViolett));
        QCOMPARE(Hex(PixelBei(f, (f->A2 + f->F2) / 2 + QPoint(60, 0))), Hex(TFormZizoz::FarbeOrange));
        QCOMPARE(Hex(PixelBei(f, (f->C2 + f->F2) / 2)), Hex(TFormZizoz::FarbeOrange));
        QCOMPARE(Hex(PixelBei(f, Schwerpunkt({f->A1, f->E1, f->C1}))), Hex(Hintergrund()));
        QCOMPARE(Hex(PixelBei(f, Schwerpunkt({f->A2, f->F2, f->C2}))), Hex(Hintergrund()));
        QCOMPARE(Hex(PixelBei(f, Innen(f->E, f->B, f->C))), Hex(gelb));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->E) / 2 + QPoint(20, 0))), Hex(clRot));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->A1, f->C1, f->E1, RadiusAlpha), TFormZizoz::FarbeViolett));
        QVERIFY(nahe(f, PunktAufWinkelhalbierender(f->C2, f->F2, f->A2, RadiusAlpha), TFormZizoz::FarbeOrange));
        // Step 14: the triangles are back; their places empty, C-A red, C-F blue, E-F orange.
        BisSchritt(f, 14);
        for (const QPoint p : {(f->A1 + f->E1) / 2, (f->C1 + f->E1) / 2, (f->A2 + f->F2) / 2, (f->C2 + f->F2) / 2})
            QCOMPARE(Hex(PixelBei(f, p)), Hex(Hintergrund()));
        QCOMPARE(Hex(PixelBei(f, (f->A + f->C) / 2)), Hex(FarbeAus(FarbeRot)));
        QCOMPARE(Hex(PixelBei(f, (f->C + f->F) / 2)), Hex(blau));
        QCOMPARE(Hex(PixelBei(f, (f->B + f->F) / 2)), Hex(TFormZizoz::FarbeOrange));
        QCOMPARE(Hex(PixelBei(f, Innen(f->A, f->E, f->C))), Hex(gelb));
    }

    // The left sides of the conclusion end at F.x, so that the equals signs stand in a column.
    void gleichheitszeichenInSpalte()
    {
        BisSchritt(f, 13);
        const int z = Zeilenhoehe;
        for (const int y : {4 * z + z / 2, 6 * z, 7 * z + z / 2}) {
            int rechts = -1;
            for (int x = f->B.x() + 30; x < f->F.x() + 6; ++x)
                if (Anzahl(f, clSchwarz, QRect(x, y, 1, z)) > 0)
                    rechts = x;
            QVERIFY2(rechts >= f->F.x() - 6 && rechts < f->F.x(),
                     qPrintable(QStringLiteral("line at %1 ends at %2, F.x %3").arg(y).arg(rechts).arg(f->F.x())));
        }
    }

    // The formula panel: from 40 points down to the largest size that fits a third of the
    // drawing area, never below the floor, at its first place right of the figure at step 14.
    void formelpanel_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("verkleinert");
        QTest::newRow("1024x768: shrinks") << 1024 << 768 << true;
        QTest::newRow("1920x1080: 40 points fit") << 1920 << 1080 << false;
    }
    void formelpanel()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, verkleinert);
        TTestFenster<TFormZizoz> g;
        g.Aufstellen(w, h);
        const int erlaubt = (SpalteLinks - 16) / 3;
        const int punkte = qRound(g->PanelSatz->font().pixelSize() * 72.0 / 96);
        QCOMPARE(punkte < 40, verkleinert);
        QVERIFY(punkte >= TRahmen::MinSatzSchrift && punkte % 2 == 0);
        QVERIFY(!g->PanelSatz->font().bold());
        QCOMPARE(g->PanelSatz->Caption(), QStringLiteral(" a² + b²  =  c² "));
        TLabel test;
        test.setFont(SchriftPunkte(punkte, false));
        test.SetzeCaption(g->PanelSatz->Caption());
        QVERIFY(test.width() <= erlaubt);
        QCOMPARE(g->PanelSatz->width(), test.width() + 16);
        if (verkleinert) {
            test.setFont(SchriftPunkte(punkte + 2, false));
            test.SetzeCaption(g->PanelSatz->Caption());
            QVERIFY(test.width() > erlaubt);
        }
        BisSchritt(g, 14);
        QVERIFY(g->PanelSatz->isVisible());
        QCOMPARE(g->TafelImBild(g->PanelSatz).topLeft(),
                 QPoint(SpalteLinks - g->PanelSatz->width() - 32 - TRahmen::BildRand, g->Y0 + 48));
        g.Abbauen();
        MetrikenFuerMonitor(1920, 1080);
    }

    // Step 15 moves the formula panel above the figure; every way back to step 14 finds it at
    // its first place again.
    void formelpanelZurueck_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("step back") << QStringLiteral("zurueck");
        QTest::newRow("beginning, then to 14") << QStringLiteral("beginn");
        QTest::newRow("language at 15, then back") << QStringLiteral("sprache");
        QTest::newRow("back at tempo 1") << QStringLiteral("langsam");
    }
    void formelpanelZurueck()
    {
        QFETCH(QString, weg);
        BisSchritt(f, 14);
        const QPoint erster(SpalteLinks - f->PanelSatz->width() - 32 - TRahmen::BildRand, f->Y0 + 48);
        QCOMPARE(f->TafelImBild(f->PanelSatz).topLeft(), erster);
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 15);
        QCOMPARE(f->TafelImBild(f->PanelSatz).topLeft(),
                 QPoint(32, (f->Y0 - f->HoeheH - f->PanelSatz->height()) / 2));
        if (weg == QLatin1String("beginn")) {
            f->BitBtnzurueckzurueckClick();
            QVERIFY(!f->PanelSatz->isVisible());
            for (int i = 1; i <= 14; ++i)
                f->BitBtnWeiterClick();
        } else {
            if (weg == QLatin1String("sprache"))
                f->SpracheWaehlen(false);
            if (weg == QLatin1String("langsam"))
                f->TrackBarTempo->setValue(1);
            TVirtuelleUhrAktiv v;
            f->BitBtn1ZurueckClick();
        }
        QCOMPARE(f->Schritt, 14);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelZizoz->isVisible());
        QCOMPARE(f->TafelImBild(f->PanelSatz).topLeft(), erster);
    }

    // The history panel shows at step 15 only, below the figure and the last equation, as high
    // as its text, in both languages and on both usual screens.
    // A line pitch of 38 (as the windows created before may leave it on a small screen) brings
    // the last equation down to where the panel's place at the bottom of the canvas would begin.
    void geschichtsPanel_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("zeilenhoehe"); // 0: as the metrics give it
        for (const QSize m : {QSize(1024, 768), QSize(1920, 1080)})
            for (const bool d : {true, false})
                QTest::addRow("%dx%d %s", m.width(), m.height(), d ? "de" : "en") << m.width() << m.height() << d << 0;
        QTest::newRow("1024x768 de, line pitch 38") << 1024 << 768 << true << 38;
        QTest::newRow("1024x768 en, line pitch 44") << 1024 << 768 << false << 44;
    }
    void geschichtsPanel()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        QFETCH(int, zeilenhoehe);
        static int zeile = 0;
        zeile = zeilenhoehe;
        TTestFenster<TFormZizoz> g;
        g.Aufstellen(breite, hoehe, [](int w, int h) {
            MetrikenFuerMonitor(w, h);
            if (zeile > 0)
                Zeilenhoehe = zeile;
        });
        Deutsch = deutsch;
        g->SpracheWaehlen(deutsch);
        BisSchritt(g, 14);
        QVERIFY(!g->PanelZizoz->isVisible());
        // What lies under the panel's place at 15 is already drawn at 14 (step 15 draws nothing).
        const QImage vierzehn = Logisch(*g);
        g->BitBtnWeiterClick();
        QVERIFY(g->PanelZizoz->isVisible());
        QVERIFY(!g->BitBtnWeiter->isVisible());
        const QRect tafel = g->TafelImBild(g->PanelZizoz);
        // The window's own place already lies below the last equation, not only where the panel
        // rule moves it.
        const QRect platz = g->Tafeln->Wunsch(g->PanelZizoz).translated(-g->Image1->pos());
        QVERIFY(platz.top() > g->GleichungUnten);
        QVERIFY(platz.contains(tafel));
        QVERIFY2(tafel.top() > g->GleichungUnten, qPrintable(QStringLiteral("panel top %1, equation bottom %2")
                                                                 .arg(tafel.top()).arg(g->GleichungUnten)));
        int verdeckt = 0;
        const QRgb hg = QFarbe(Hintergrund()).rgb();
        for (int y = tafel.top(); y <= tafel.bottom(); ++y)
            for (int x = tafel.left(); x <= tafel.right(); ++x)
                verdeckt += vierzehn.pixel(x, y) != hg;
        QCOMPARE(verdeckt, 0);
        QVERIFY(!tafel.intersects(g->TafelImBild(g->PanelSatz)));
        QCOMPARE(g->PanelZizoz->height(), g->PanelZizoz->TextHoehe());
        QVERIFY(tafel.width() >= LesbareTafel::Breite);
        const QString text = g->PanelZizoz->RichEdit->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Ruraz Zizoz")) && text.contains(QStringLiteral("C.G.Vozeriradoz")));
        QCOMPARE(text.contains(QStringLiteral("Autor dieses Beweises")), deutsch);
        if (!deutsch) {
            QVERIFY(text.contains(QStringLiteral("Author of this proof")));
            QVERIFY(!text.contains(QStringLiteral("prof ")));
        }
        g->BitBtn1ZurueckClick();
        QVERIFY(!g->PanelZizoz->isVisible());
        g.Abbauen();
        MetrikenFuerMonitor(1920, 1080);
    }

    void panelsNachSchritt()
    {
        for (int s = 0; s <= 15; ++s) {
            BisSchritt(f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s >= 14);
            QCOMPARE(f->PanelZizoz->isVisible(), s == 15);
        }
    }

    // Going back from 10 to 9 shows the separated triangles with their marks and letters again,
    // the picture that step 9 drew on the way forward.
    void zurueckZurTrennung()
    {
        BisSchritt(f, 9);
        const QImage neun = Bild(f);
        f->BitBtnWeiterClick();
        QVERIFY(Abweichung(neun, Bild(f)) > 0);
        f->TrackBarTempo->setValue(2);
        TVirtuelleUhrAktiv v;
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 9);
        QVERIFY(v.uhr.Wartezeiten.empty());
        const QString d = AbweichungBeschreiben(neun, Bild(f));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // An animated step ended in one of its waits by a step back leaves the previous step's
    // picture; the shared abort flag does not cut the half circle or a move short, so the step
    // ends on its whole picture, where the later steps build on it.
    void unterbrochen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("zurueck");
        for (const int s : {1, 9, 14}) {
            QTest::addRow("step %d: back in a wait", s) << s << true;
            QTest::addRow("step %d: abort flag in a wait", s) << s << false;
        }
    }
    void unterbrochen()
    {
        QFETCH(int, schritt);
        QFETCH(bool, zurueck);
        BisSchritt(f, schritt - 1);
        const QImage vorher = Bild(f);
        f->TrackBarTempo->setValue(2);
        int warten = 0;
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i != 5)
                    return;
                if (zurueck)
                    f->BitBtn1ZurueckClick();
                else
                    Abbrechen = true;
            };
            f->BitBtnWeiterClick();
            warten = int(v.uhr.Wartezeiten.size());
        }
        Abbrechen = false;
        QCOMPARE(f->Schritt, zurueck ? schritt - 1 : schritt);
        const QImage bild = Bild(f);
        if (zurueck) {
            QCOMPARE(warten, 6);
        } else {
            QVERIFY(warten > 100);
            f->SpracheWaehlen(Deutsch); // the replay at the same tempo (the arc's corners follow it)
        }
        const QString d = AbweichungBeschreiben(zurueck ? vorher : Bild(f), bild);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // The language switch redraws the canvas texts and the captions in the other language.
    void sprache()
    {
        f->SpracheWaehlen(true);
        BisSchritt(f, 10);
        const QImage de = Bild(f);
        QVERIFY(f->windowTitle().contains(QStringLiteral("Beweis des Satzes")));
        Deutsch = false;
        f->SpracheWaehlen(false);
        QCOMPARE(f->Schritt, 10);
        QVERIFY(f->windowTitle().startsWith(QStringLiteral("Proof of Pythagoras")));
        QCOMPARE(f->BitBtnWeiter->text(), QStringLiteral("next &Step"));
        const QImage en = Bild(f);
        // The texts right of B differ, the figure left of B does not.
        const int k = f->Leinwand().Feinheit(), bx = f->B.x() * k;
        QVERIFY(Abweichung(de.copy(bx, 0, de.width() - bx, de.height()), en.copy(bx, 0, en.width() - bx, en.height())) > 0);
        QCOMPARE(de.copy(0, 0, bx - k, de.height()), en.copy(0, 0, bx - k, en.height()));
        Deutsch = true;
        f->SpracheWaehlen(true);
        QCOMPARE(Bild(f), de);
    }

    // At fineness 2, as a screen draws: each animated step at tempo 1 and 3 ends on the picture its
    // replay at the same tempo draws, so no radius of the half circle, no outline of a moving
    // triangle and no erased mark leaves a trace between the fine samples.
    void fein2AnimiertGleichReplay_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        for (const int s : {1, 9, 14})
            for (const int t : {1, 3})
                QTest::addRow("step %d tempo %d", s, t) << s << t;
    }
    void fein2AnimiertGleichReplay()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        TTestFenster<TFormZizoz> g;
        g.Aufstellen(1920, 1080, MetrikenFuerMonitor, 2);
        QCOMPARE(g->Leinwand().Feinheit(), 2);
        QVERIFY(!SchrittAnimiert(g, schritt, tempo).empty());
        QCOMPARE(g->Schritt, schritt);
        const QImage animiert = Bild(g);
        g->SpracheWaehlen(Deutsch); // replays 0..schritt without animation at this tempo
        const QString d = AbweichungBeschreiben(animiert, Bild(g));
        g.Abbauen();
        TBild::SetzeFeinheit(GrundFeinheit());
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
};

PYTH_TEST_MAIN(TestZizoz, 1920, 1080)
#include "test_zizoz.moc"
