// The similarity proofs of Zizevedi and of Ravoze ibn Rurev on the default screen (drawing
// surface 802 x 684): figure numbers, sub-steps and waits, colours at computed points,
// panels, stepping back, language and the window's own abort and pause flags.
#include "beweishilfe.h"

#include "proofs/similarity/UnitRavoze2.h"
#include "proofs/similarity/UnitZizevedi2.h"

#include <cmath>

namespace {

// The point at distance r from S along the bisector of the angle P-S-R (counter-clockwise from S->P).
QPoint aufHalbierender(QPoint P, QPoint S, QPoint R, double anteil, int radius)
{
    return PunktAufWinkelhalbierender(P, S, R, anteil * radius);
}

// Whether a colour occurs in the 5 x 5 pixels about p.
bool nahe(TBeweisFenster *f, QPoint p, TColor farbe)
{
    return Anzahl(f, farbe, QRect(p.x() - 2, p.y() - 2, 5, 5)) > 0;
}

QString folge(const std::vector<int> &w)
{
    QStringList l;
    for (int x : w)
        l << QString::number(x);
    return l.join(QLatin1Char(' '));
}

} // namespace

class TestAehnlichkeit : public QObject {
    Q_OBJECT
    TTestFenster<TFormZizevedi2> z;
    TTestFenster<TFormRavoze2> r;

private slots:
    void initTestCase()
    {
        z.Aufstellen(1043, 780); // drawing surface 802 x 684
        r.Dazustellen();
    }
    void cleanupTestCase()
    {
        z.Abbauen();
        r.Abbauen();
    }
    void cleanup() { Deutsch = true; }

    // ------------------------------------------------------------ Zizevedi

    void zizevediMassstab()
    {
        QCOMPARE(z->Image1->size(), QSize(802, 684));
        QCOMPARE(z->Einheit, 23);
        QCOMPARE(z->HoeheH, 162);
        QCOMPARE(z->AbschnittP, 87);
        QCOMPARE(z->AbschnittQ, 304);
        QCOMPARE(z->A, QPoint(361, 243));
        QCOMPARE(z->B, QPoint(752, 243));
        QCOMPARE(z->C, QPoint(665, 81));
        QCOMPARE(z->VersatzX, 43);
        QCOMPARE(z->VersatzY, 243);
        QCOMPARE(z->A1, QPoint(318, 486));
        QCOMPARE(z->B2, QPoint(795, 486));
        QCOMPARE(z->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
    }

    void zizevediAufDerLeinwand_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("width bound almost exact") << 1269 << 943;
        QTest::newRow("portrait") << 800 << 1280;
        QTest::newRow("wide and low") << 1366 << 600;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void zizevediAufDerLeinwand()
    {
        // The separated parts, their marks and the letter C stay on the canvas.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        TFormZizevedi2 f;
        f.Einrichten();
        const int W = f.Image1->width(), H = f.Image1->height();
        QVERIFY2(f.B2.x() + 3 < W, qPrintable(QStringLiteral("B2.x %1 of %2").arg(f.B2.x()).arg(W)));
        QVERIFY(f.A1.x() - 3 >= 0);
        QVERIFY(f.A1.y() + 3 < H);
        QVERIFY(f.C.y() - 2 * SchriftNormal >= 0);
        MetrikenFuerMonitor(1043, 780);
    }

    void zizevediWartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        QTest::newRow("separation tempo 3: 41 x 30 ms") << 2 << 3 << 41 << 30;
        QTest::newRow("separation tempo 2") << 2 << 2 << 62 << 60;
        QTest::newRow("separation tempo 1") << 2 << 1 << 123 << 90;
        QTest::newRow("separation tempo 4: at once") << 2 << 4 << 0 << 0;
        QTest::newRow("return tempo 3") << 9 << 3 << 41 << 30;
        QTest::newRow("texts: no waits") << 5 << 1 << 0 << 0;
    }
    void zizevediWartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        BisSchritt(z, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        z->BitBtnWeiterClick();
        QCOMPARE(z->Schritt, schritt);
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void zizevediFarben()
    {
        BisSchritt(z, 1);
        // Step 1: β and α at C either side of the blue altitude.
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->A, z->C, z->D, 0.45, RadiusBeta))), Hex(clLimette));
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->D, z->C, z->B, 0.45, RadiusAlpha))), Hex(clCyan));
        QCOMPARE(Hex(PixelBei(z, (z->C + z->D) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->C, z->D, z->A, 0.45, RadiusGamma))), Hex(clSilber));
        // Step 2: the outlined parts with their marks below; the triangle with its red marks again.
        z->BitBtnWeiterClick();
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->D1, z->A1, z->C1, 0.45, RadiusAlpha))), Hex(clCyan));
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->C2, z->B2, z->D2, 0.45, RadiusBeta))), Hex(clLimette));
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->C1, z->D1, z->A1, 0.45, RadiusGamma))), Hex(clSilber));
        QCOMPARE(Hex(PixelBei(z, (z->A1 + z->D1) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(z, Schwerpunkt(z->A1, z->D1, z->C1))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->B, z->A, z->C, 0.45, RadiusAlpha))), Hex(clCyan));
        QCOMPARE(Hex(PixelBei(z, (z->C + z->D) / 2)), Hex(FarbeAus(FarbeDreieck))); // the altitude is covered
        QCOMPARE(Hex(PixelBei(z, (z->A + z->B) / 2)), Hex(clRot));
    }

    void zizevediEnde()
    {
        BisSchritt(z, 8);
        const QImage acht = Bild(z);
        QVERIFY(z->PanelSatz->isVisible());
        QVERIFY(!z->PanelZizevedi->isVisible());
        z->BitBtnWeiterClick();
        // The parts lie on the triangle again: the blue altitude inside the yellow triangle, the
        // outline red, the α mark at A covered, the separated places empty.
        QCOMPARE(Hex(PixelBei(z, (z->C + z->D) / 2)), Hex(clBlau));
        QCOMPARE(Hex(PixelBei(z, (z->A + z->B) / 2 + QPoint(-40, 0))), Hex(clRot));
        QCOMPARE(Hex(PixelBei(z, aufHalbierender(z->B, z->A, z->C, 0.45, RadiusAlpha))), Hex(FarbeAus(FarbeDreieck)));
        QCOMPARE(Hex(PixelBei(z, (z->A1 + z->D1) / 2)), Hex(FarbeAus(FarbeHintergrund)));
        QVERIFY(nahe(z, z->C + QPoint(0, RadiusGamma / 2), clSilber));
        // The attribution panel between the formula panel and the control column.
        QVERIFY(z->PanelZizevedi->isVisible());
        const int satzRechts = z->PanelSatz->x() + z->PanelSatz->width();
        const int breite = qMin(SpalteLinks - satzRechts - 32, 600);
        // The window's place; the panel stays within it and takes the height of its text.
        const QRect platz = z->Tafeln->Wunsch(z->PanelZizevedi);
        QCOMPARE(platz.width(), breite);
        QCOMPARE(platz.x(), (satzRechts + SpalteLinks - breite) / 2);
        QCOMPARE(platz.y(), (z->Y0 + 32 + z->Image1->height() - platz.height()) / 2);
        QVERIFY(platz.contains(z->PanelZizevedi->geometry()));
        QCOMPARE(z->PanelZizevedi->height(), z->PanelZizevedi->TextHoehe());
        QVERIFY(!z->BitBtnWeiter->isVisible());
        // Back to 8: the panel hides, the separated parts, texts and formula panel are back.
        TVirtuelleUhrAktiv v;
        z->TrackBarTempo->setValue(1);
        z->BitBtn1ZurueckClick();
        QCOMPARE(z->Schritt, 8);
        QVERIFY(v.uhr.Wartezeiten.empty());
        QVERIFY(!z->PanelZizevedi->isVisible());
        QVERIFY(z->PanelSatz->isVisible());
        QCOMPARE(Bild(z), acht);
    }

    void zizevediFormelpanel()
    {
        BisSchritt(z, 8);
        const int erlaubt = z->A1.x() - 48;
        const int punkte = qRound(z->PanelSatz->font().pixelSize() * 72.0 / 96);
        QVERIFY(punkte <= 40 && punkte % 2 == 0);
        QVERIFY(z->PanelSatz->font().bold());
        QCOMPARE(z->PanelSatz->Caption(), QStringLiteral("a² + b² = c²"));
        QCOMPARE(z->PanelSatz->Farbe(), clSilber);
        TLabel test;
        test.setFont(SchriftPunkte(punkte, true));
        test.SetzeCaption(z->PanelSatz->Caption());
        QVERIFY(test.width() <= erlaubt);
        QCOMPARE(z->PanelSatz->width(), test.width() + 16);
        if (punkte < 40) {
            test.setFont(SchriftPunkte(punkte + 2, true));
            test.SetzeCaption(z->PanelSatz->Caption());
            QVERIFY(test.width() > erlaubt);
        }
        QCOMPARE(z->PanelSatz->x(), (z->A1.x() + 32 - z->PanelSatz->width()) / 2);
        const int y7 = qMax(z->Y0, 6 * Zeilenhoehe), y8 = y7 + 2 * Zeilenhoehe + 2 * Zeilenhoehe125;
        QCOMPARE(z->PanelSatz->y(), y8 + Zeilenhoehe + Zeilenhoehe / 2);
    }

    void zizevediSprache()
    {
        // English at step 7 rewrites captions and history and replays the canvas in English.
        BisSchritt(z, 7);
        const QImage deutsch = Bild(z);
        QTest::mouseClick(z->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(z->Schritt, 7);
        QCOMPARE(z->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Ruzavu Zizevedi"));
        QCOMPARE(z->PanelSchrittNr->Caption(), QStringLiteral("Step  7 / 9"));
        QVERIFY(z->PanelZizevedi->RichEdit->toPlainText().contains(QStringLiteral("twelve years old")));
        const QImage englisch = Bild(z);
        QVERIFY(englisch != deutsch);
        BisSchritt(z, 7);
        QCOMPARE(Bild(z), englisch);
        QTest::mouseClick(z->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(Bild(z), deutsch);
        QVERIFY(z->PanelZizevedi->RichEdit->toPlainText().contains(QStringLiteral("Zwölfjähriger")));
    }

    void zizevediEigeneFlags()
    {
        // The shared abort flag does not reach this window; its own pause holds the picture.
        BisSchritt(z, 1, 3);
        Abbrechen = false;
        TVirtuelleUhrAktiv v;
        QImage angehalten;
        int pausenRunden = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3)
                Abbrechen = true;
            if (i == 5) {
                angehalten = Bild(z);
                QTest::mouseClick(z->BitBtnStop, Qt::LeftButton); // holds inside this wait
                QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);      // no waits while paused
            }
        };
        v.uhr.BeiHalten = [&](int, int) {
            QVERIFY(z->EigenesPausiert && !Pausiert);
            QCOMPARE(Bild(z), angehalten);
            if (++pausenRunden == 6)
                QTest::mouseClick(z->BitBtnStop, Qt::LeftButton);
        };
        z->BitBtnWeiterClick();
        QCOMPARE(pausenRunden, 6);
        v.uhr.BeiHalten = nullptr;
        QCOMPARE(int(std::count(v.uhr.Wartezeiten.begin(), v.uhr.Wartezeiten.end(), 30)), 41);
        Abbrechen = false;
        // Closing during the separation ends it after the current sub-step.
        BisSchritt(z, 1, 3);
        v.uhr.Leeren();
        v.uhr.BeiWarten = [&](int i) {
            if (i == 5)
                z->close();
        };
        z->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
        QVERIFY(z->EigenesAbbrechen);
        v.uhr.BeiWarten = nullptr;
        z->show();
        Ereignisse();
        QCOMPARE(z->Schritt, 0);
    }

    // ------------------------------------------------------------ Ravoze ibn Rurev

    void ravozeMassstab()
    {
        r->BitBtnzurueckzurueckClick();
        QCOMPARE(r->Einheit, 72);
        QCOMPARE(r->SeiteA, 216);
        QCOMPARE(r->SeiteB, 288);
        QCOMPARE(r->SeiteC, 360);
        QCOMPARE(r->HoeheH, 173);
        QCOMPARE(r->AbschnittP, 130);
        QCOMPARE(r->AbschnittQ, 230);
        QCOMPARE(r->HoeheT, 130);
        QVERIFY(qAbs(r->WinkelGamma * 180 / M_PI - 105.5) < 0.1);
        QCOMPARE(r->AbstandDE, 36);
        QCOMPARE(r->A, QPoint(382, 223));
        QCOMPARE(r->B, QPoint(742, 223));
        QCOMPARE(r->C, QPoint(612, 93));
        QCOMPARE(r->D, QPoint(576, 223));
        QCOMPARE(r->E, QPoint(648, 223));
        QCOMPARE(r->VersatzY, 223);
        QCOMPARE(r->PanelDatum->Caption(), QStringLiteral("08.09.2017"));
    }

    void ravozeTextzeilen_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("oben");
        QTest::newRow("BildBreite 1027: below AB") << 1043 << 780 << false;
        QTest::newRow("BildBreite 1904: at 6 line pitches") << 1920 << 1080 << true;
    }
    void ravozeTextzeilen()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, oben);
        MetrikenFuerMonitor(w, h);
        TFormRavoze2 f;
        f.Einrichten();
        QCOMPARE(f.TextY()[2], oben ? 6 * Zeilenhoehe : f.A.y() + 32);
        QCOMPARE(f.TextY()[9], f.A.y() + 32);
        // Parts and texts stay on the canvas.
        const int H = f.Image1->height();
        QVERIFY(f.A1.y() + Zeilenhoehe < H);
        QVERIFY(f.TextY()[8] + Zeilenhoehe < H);
        MetrikenFuerMonitor(1043, 780);
    }

    void ravozeSchritt7_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("wartezeiten");
        auto reihe = [](int n, int ms) { return std::vector<int>(n, ms); };
        auto folgeAus = [&](int schliessen, int pause, int zurueck, int ms) {
            std::vector<int> w = reihe(schliessen, ms);
            w.push_back(pause);
            for (int x : reihe(zurueck, ms))
                w.push_back(x);
            return folge(w);
        };
        QTest::newRow("tempo 3: 12 closing, 500 ms, 38 return") << 3 << folgeAus(12, 500, 38, 30);
        QTest::newRow("tempo 1: 36 closing, 1500 ms, 113 return") << 1 << folgeAus(36, 1500, 113, 90);
        QTest::newRow("tempo 4: no waits") << 4 << QString();
    }
    void ravozeSchritt7()
    {
        QFETCH(int, tempo);
        BisSchritt(r, 6, tempo);
        QCOMPARE(r->SchritteSchliessen(3), 12);
        TVirtuelleUhrAktiv v;
        r->BitBtnWeiterClick();
        QCOMPARE(r->Schritt, 7);
        QTEST(folge(v.uhr.Wartezeiten), "wartezeiten");
        // The triangle is right-angled now; D and E met at the foot F.
        QCOMPARE(r->C.y(), r->A.y() - 173);
        QCOMPARE(r->D1.x(), r->C1.x());
        QCOMPARE(r->E2.x(), r->C2.x());
        // The red right-angle arc at C (beside the blue altitude), "D=E" in blue below F.
        const double phi = (Winkel(r->C, r->A) - M_PI / 2) / 2;
        const QPoint bogen(r->C.x() + Runden(std::cos(phi) * RadiusGamma), r->C.y() - Runden(std::sin(phi) * RadiusGamma));
        QVERIFY(nahe(r, bogen, clRot));
        QVERIFY(Anzahl(r, clBlau, QRect(r->F.x() - 30, r->F.y() + 3, 60, 25)) > 20);
        // The parts cover the halves of the triangle: the altitude in blue.
        QCOMPARE(Hex(PixelBei(r, QPoint(r->F.x(), (r->F.y() + r->C.y()) / 2))), Hex(clBlau));
    }

    void ravozeZurueckUndWiederOeffnen()
    {
        BisSchritt(r, 0);
        const QImage anfang = Bild(r);
        BisSchritt(r, 7);
        const QImage sieben = Bild(r);
        r->BitBtnWeiterClick();
        QVERIFY(r->PanelSatz->isVisible());
        // Back from 8 to 7: obtuse at step 0, right-angled after step 7.
        r->BitBtn1ZurueckClick();
        QCOMPARE(r->Schritt, 7);
        QCOMPARE(Bild(r), sieben);
        QCOMPARE(r->C.y(), r->A.y() - 173);
        QVERIFY(!r->PanelSatz->isVisible());
        // Played to the end and opened again: the obtuse triangle.
        BisSchritt(r, 10);
        r->hide();
        r->show();
        Ereignisse();
        QCOMPARE(r->Schritt, 0);
        QCOMPARE(r->C, QPoint(612, 93));
        QCOMPARE(Bild(r), anfang);
    }

    void ravozeSchritt10()
    {
        BisSchritt(r, 9);
        const auto y = r->TextY();
        const QRect texte(16, y[9], 700, 3 * Zeilenhoehe);
        QVERIFY(Anzahl(r, clSchwarz, texte) > 100);
        QVERIFY(r->PanelSatz->isVisible());
        r->BitBtnWeiterClick();
        QCOMPARE(Anzahl(r, FarbeAus(FarbeHintergrund), texte), texte.width() * texte.height());
        QVERIFY(r->PanelRavoze->isVisible());
        QVERIFY(!r->PanelSatz->isVisible());
        // A language switch at step 10 leaves the canvas as it is and rewrites the history.
        const QImage vorher = Bild(r);
        QTest::mouseClick(r->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(r->Schritt, 10);
        QCOMPARE(Bild(r), vorher);
        QVERIFY(r->PanelRavoze->isVisible());
        QVERIFY(r->PanelRavoze->RichEdit->toPlainText().contains(QStringLiteral("Copernicus")));
        QVERIFY(!r->PanelRavoze->RichEdit->toPlainText().contains(QStringLiteral("zurückgeht")));
        QCOMPARE(r->PanelRavoze->Panel3->Caption(), QStringLiteral("Ravoze ibn Rurev"));
        // The history panel stays inside the window.
        QVERIFY(r->PanelRavoze->y() + r->PanelRavoze->height() <= BildHoehe);
        QTest::mouseClick(r->ImageDeutsch, Qt::LeftButton);
    }

    void ravozeFormelpanel_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("7") << 7 << false;
        QTest::newRow("8") << 8 << true;
        QTest::newRow("9") << 9 << true;
        QTest::newRow("10") << 10 << false;
    }
    void ravozeFormelpanel()
    {
        QFETCH(int, schritt);
        BisSchritt(r, schritt);
        QTEST(r->PanelSatz->isVisible(), "sichtbar");
        QTest::mouseClick(r->ImageEnglisch, Qt::LeftButton);
        QTEST(r->PanelSatz->isVisible(), "sichtbar");
        QTest::mouseClick(r->ImageDeutsch, Qt::LeftButton);
        if (schritt == 8) {
            // Right of the line of step 8, no wider than half the drawing surface.
            QVERIFY(r->PanelSatz->width() - 16 <= r->Image1->width() / 2);
            QCOMPARE(r->PanelSatz->y(), r->TextY()[8]);
            QVERIFY((r->PanelSatz->x() - 24) + (r->PanelSatz->width() - 16) <= SpalteLinks - 32);
        }
    }
};

PYTH_TEST_MAIN(TestAehnlichkeit, 1043, 780)
#include "test_aehnlichkeit.moc"
