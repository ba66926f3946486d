// The drawing pieces of the toolkit on a small canvas: the brace under a bracket, the dot size of
// the right-angle mark, the incircle figure (radii, corner lines, marks at the touch points,
// tangent sections), the widest line of a text column in both languages, and the flashing square
// on a test window under the virtual clock.
#include "beweishilfe.h"

#include "player/Beweisfenster.h"
#include "player/Flaechen.h"
#include "player/Inkreis.h"
#include "player/TextBlock.h"
#include "player/Winkel.h"

namespace {

TColor hg()
{
    return FarbeAus(FarbeHintergrund);
}

void leeren(TCanvas &c, int feinheit, int w = 420, int h = 420)
{
    c.SetzeFeinheit(feinheit);
    c.SetzeGroesse(w, h);
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = hg();
    c.FillRect(0, 0, w, h);
}

// The smallest rectangle holding every pixel that is not the background.
QRect tinte(const TCanvas &c, QRect bereich = {})
{
    if (bereich.isNull())
        bereich = QRect(0, 0, c.Breite(), c.Hoehe());
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (c.Pixel(x, y) != hg())
                r |= QRect(x, y, 1, 1);
    return r;
}

int anzahl(const TCanvas &c, TColor farbe, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += c.Pixel(x, y) == farbe;
    return n;
}

// Whether the colour occurs in the 3 x 3 pixels about p.
bool nahe(const TCanvas &c, QPoint p, TColor farbe)
{
    return anzahl(c, farbe, QRect(p - QPoint(1, 1), QSize(3, 3))) > 0;
}

// The pixels (logical) in which two canvases differ.
std::vector<QPoint> unterschiede(const TCanvas &a, const TCanvas &b)
{
    std::vector<QPoint> d;
    for (int y = 0; y < a.Hoehe(); ++y)
        for (int x = 0; x < a.Breite(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                d.emplace_back(x, y);
    return d;
}

// The box of a label of the drawer beside the midpoint of P and Q.
QRect labelBox(TZeichner &Z, QPoint P, QPoint Q, const QString &text, TLage lage, int groesse)
{
    Z.C.Font.Name = QStringLiteral("Comic Sans MS");
    Z.C.Font.Groesse = groesse;
    Z.C.Font.Fett = Z.Satz.BeiFett;
    const QSize s = Z.C.TextExtent(text);
    QPoint o;
    Z.LagePunkt(QPoint((P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2), s.width(), s.height(), lage, o);
    return QRect(o, s);
}

// The right triangle 8 : 15 : 17 of unit 20 with its hypotenuse A B horizontal, the right angle
// C above it, and its incircle.
struct TFigur {
    int a = 160, b = 300, c = 340;
    QPoint A{40, 380}, B{380, 380}, C{40 + 265, 380 - 141};
    TInkreis k = InkreisRechtwinklig(A, a, b, c);
};

using TTeileFenster = TEinSchrittFenster;

} // namespace

class TestZeichenteile : public QObject {
    Q_OBJECT
    TTeileFenster *f = nullptr;

private slots:
    void initTestCase()
    {
        MetrikenFuerMonitor(1024, 768);
        f = new TTeileFenster();
        f->Einrichten();
        f->show();
        Ereignisse();
    }
    void cleanupTestCase() { delete f; }
    void init()
    {
        Abbrechen = false;
        Deutsch = true;
    }

    void klammer_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<int>("halb");
        for (int k : {1, 2})
            for (int w : {40, 12})
                QTest::newRow(qPrintable(QStringLiteral("half width %1, fineness %2").arg(w).arg(k))) << k << w;
    }
    void klammer()
    {
        // Arms rising 4 pixels at both ends, the flat parts on y, the tip 4 pixels below the
        // centre; nothing above the tip nor beyond the arms.
        QFETCH(int, feinheit);
        QFETCH(int, halb);
        TCanvas c;
        leeren(c, feinheit);
        const int x = 200, y = 100;
        ZeichneKlammer(c, x, halb, y, clBlau);
        for (QPoint p : {QPoint(x - halb + 2, y - 2), QPoint(x + halb - 2, y - 2), QPoint(x - halb / 2, y),
                         QPoint(x + halb / 2, y), QPoint(x - 2, y + 2), QPoint(x + 2, y + 2), QPoint(x, y + 3)})
            QVERIFY2(c.Pixel(p.x(), p.y()) == clBlau, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(Hex(c.Pixel(x, y - 3)), Hex(hg()));
        const QRect t = tinte(c);
        QVERIFY2(QRect(x - halb - 1, y - 5, 2 * halb + 3, 11).contains(t),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height())));
        // Drawn again in the background it is gone.
        ZeichneKlammer(c, x, halb, y, hg());
        QCOMPARE(tinte(c), QRect());
    }

    void winkelPunktGroesse_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::newRow("fineness 1") << 1;
        QTest::newRow("fineness 2") << 2;
    }
    void winkelPunktGroesse()
    {
        // The dot of a right-angle mark of radius 28: in 40 points when the set says so, larger
        // than the dot in the radius' size; the arc stays the same.
        QFETCH(int, feinheit);
        const QPoint P1(300, 200), S(200, 200), P2(200, 100);
        auto zeichnen = [&](int punkt, TCanvas &c) {
            leeren(c, feinheit);
            TZeichenSatz satz;
            satz.WinkelPunktGroesse = punkt;
            TZeichner Z(c, satz);
            Z.ZeichneRechterWinkel(P1, S, P2, clSchwarz, 28);
        };
        TCanvas normal, gross;
        zeichnen(0, normal);
        zeichnen(40, gross);
        // The dot about the bisector at 0.7 of the radius (about (214, 186)); the arc is 8 pixels away.
        const QRect punkt(207, 179, 14, 14);
        const int n = anzahl(normal, clSchwarz, punkt), g = anzahl(gross, clSchwarz, punkt);
        QVERIFY2(n > 0 && g > n, qPrintable(QStringLiteral("%1 vs %2").arg(n).arg(g)));
        for (const QPoint &d : unterschiede(normal, gross))
            QVERIFY2(punkt.adjusted(-6, -6, 6, 6).contains(d), qPrintable(QStringLiteral("(%1, %2)").arg(d.x()).arg(d.y())));
    }

    void inkreis_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::newRow("fineness 1") << 1;
        QTest::newRow("fineness 2") << 2;
    }
    void inkreis()
    {
        QFETCH(int, feinheit);
        const TFigur fig;
        const TInkreis &k = fig.k;
        const TColor rot = clRot, beschriftung = FarbeBeschriftung;
        const QString r = QStringLiteral("r");

        // Radii: the lines in red, and the labels exactly in their three boxes (codes upper
        // right, upper left, left of the middle); erased, the boxes are empty, the lines stay.
        TCanvas c, linien;
        leeren(c, feinheit);
        leeren(linien, feinheit);
        TZeichenSatz regulaer;
        regulaer.BeiFett = false;
        TZeichner Z(c, regulaer), L(linien);
        InkreisRadien(Z, k, rot, 2);
        for (QPoint T : {k.Ta, k.Tb, k.Tc}) {
            L.Linie(k.I, T, rot, 2);
            const QPoint m = (k.I + T) / 2;
            QCOMPARE(Hex(c.Pixel(m.x(), m.y())), Hex(rot));
        }
        const QRect boxen[3] = {labelBox(Z, k.I, k.Ta, r, Lage::ObenRechts, SchriftNormal),
                                labelBox(Z, k.I, k.Tb, r, Lage::ObenLinks, SchriftNormal),
                                labelBox(Z, k.I, k.Tc, r, Lage::Links, SchriftNormal)};
        int inBox[3] = {0, 0, 0};
        for (const QPoint &d : unterschiede(c, linien)) {
            int i = 0;
            while (i < 3 && !boxen[i].contains(d))
                ++i;
            QVERIFY2(i < 3, qPrintable(QStringLiteral("(%1, %2) outside the labels").arg(d.x()).arg(d.y())));
            ++inBox[i];
        }
        QVERIFY(inBox[0] > 0 && inBox[1] > 0 && inBox[2] > 0);
        InkreisRadien(Z, k, rot, 2, false);
        for (const QRect &b : boxen)
            QCOMPARE(anzahl(c, hg(), b), b.width() * b.height());
        const QPoint mitte = (k.I + k.Tc) / 2;
        QCOMPARE(Hex(c.Pixel(mitte.x(), mitte.y())), Hex(rot));

        // Corner lines from the centre to A, B and C.
        leeren(c, feinheit);
        InkreisEcklinien(Z, k, fig.A, fig.B, fig.C);
        for (QPoint P : {fig.A, fig.B, fig.C}) {
            const QPoint m = (k.I + P) / 2;
            QCOMPARE(Hex(c.Pixel(m.x(), m.y())), Hex(beschriftung));
        }

        // Marks at the touch points inside the right angle between side and radius, each in its
        // colour; none on the other side of the radius.
        leeren(c, feinheit);
        InkreisBeruehrWinkel(Z, k, fig.A, fig.C, 12, clBlau, clGruen, rot);
        struct {
            QPoint von, T, bis;
            TColor farbe;
        } marken[3] = {{fig.C, k.Ta, k.I, clBlau}, {fig.A, k.Tb, k.I, clGruen}, {k.I, k.Tc, fig.A, rot}};
        for (const auto &w : marken) {
            QVERIFY(nahe(c, PunktAufWinkelhalbierender(w.von, w.T, w.bis, 12), w.farbe));
            QVERIFY(!nahe(c, PunktAufWinkelhalbierender(w.bis, w.T, w.von, 12), w.farbe));
        }

        // Tangent sections: "b-r" stands below the middle of A Tc; written and erased again on
        // the background nothing is left.
        leeren(c, feinheit);
        InkreisAbschnitte(Z, k, fig.A, fig.B, fig.C, beschriftung);
        const QRect br = labelBox(Z, fig.A, k.Tc, QStringLiteral("b-r"), Lage::Unten, SchriftNormal);
        QVERIFY(anzahl(c, beschriftung, br) > 0);
        InkreisAbschnitte(Z, k, fig.A, fig.B, fig.C, beschriftung, false);
        QCOMPARE(tinte(c), QRect());
    }

    void spaltenBreite_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German set") << true;
        QTest::newRow("English set") << false;
    }
    void spaltenBreite()
    {
        // The widest line over both languages, a line and its continuation counting as one; the
        // language comes back as it was.
        QFETCH(bool, deutsch);
        Deutsch = deutsch;
        TCanvas c;
        leeren(c, 1);
        const QString de1 = QStringLiteral("Kurz"), en1 = QStringLiteral("A much longer English line here"),
                      de2 = QStringLiteral("Eine sehr lange deutsche Zeile, noch länger"), en2 = QStringLiteral("short"),
                      anfang = QStringLiteral("x = "), rest = QStringLiteral("a + b + c + d + e + f + g + h + i + j + k");
        auto bauen = [&] {
            std::vector<TTextBlock> bloecke;
            TTextBlock b1(16, 20);
            b1.Text(de1, en1);
            TTextBlock b2(200, 300);
            b2.Text(de2, en2);
            b2.Zeile().Text(anfang);
            b2.Weiter().Luecke(8).Text(rest);
            bloecke.push_back(b1);
            bloecke.push_back(b2);
            return bloecke;
        };
        c.Font.Groesse = SchriftNormal;
        c.Font.Fett = false;
        const int weiter = c.TextWidth(anfang) + 8 + c.TextWidth(rest);
        const int erwartet = std::max({c.TextWidth(de1), c.TextWidth(en1), c.TextWidth(de2), c.TextWidth(en2), weiter});
        QCOMPARE(SpaltenBreite(c, bauen), erwartet);
        QCOMPARE(Deutsch, deutsch);
        // One block in the language of the moment.
        const TTextBlock b = bauen()[1];
        QCOMPARE(b.BreitesteZeile(c), std::max(c.TextWidth(deutsch ? de2 : en2), weiter));
        QCOMPARE(tinte(c), QRect()); // measuring draws nothing
    }

    // The flashing square on the window: the number of flashes and waits by tempo, the lit and
    // the dark picture, and the picture after it.
    void blitzen_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("blitze");
        QTest::newRow("tempo 1") << 1 << 6;
        QTest::newRow("tempo 2") << 2 << 4;
        QTest::newRow("tempo 3") << 3 << 2;
        QTest::newRow("tempo 4, no animation") << 4 << 0;
    }
    void blitzen()
    {
        QFETCH(int, tempo);
        QFETCH(int, blitze);
        QCOMPARE(QuadratBlitze(tempo), blitze);
        const auto Q = QuadratBei({100, 100}, 80);
        const QPoint innen(110, 110); // inside the square, away from its label
        const TColor blau = FarbeAus(FarbeBlau), stueck = FarbeAus(FarbeHellorange);
        TVirtuelleUhrAktiv v;
        BisSchritt(f, 0);
        f->Z.Polygon(Q, stueck, clSchwarz, 3);
        const QImage vorher = Bild(f);
        f->TrackBarTempo->setValue(tempo);
        std::vector<TColor> gesehen;
        v.uhr.BeiWarten = [&](int) { gesehen.push_back(PixelBei(f, innen)); };
        int abgedeckt = 0, n = -1;
        f->Schritt1 = [&](bool animiert) {
            TQuadratBlitz b;
            b.Quadrat = Q;
            b.Farbe = blau;
            b.Text = QStringLiteral("a²");
            b.Abdecken = [&] {
                ++abgedeckt;
                f->Z.Polygon(Q, stueck, clSchwarz, 3);
            };
            n = QuadratBlitzen(*f, b, animiert);
        };
        v.uhr.Leeren();
        gesehen.clear();
        f->BitBtnWeiterClick();
        QCOMPARE(n, blitze);
        QCOMPARE(abgedeckt, blitze);
        const auto &w = v.uhr.Wartezeiten;
        QCOMPARE(int(w.size()), 2 * blitze);
        QCOMPARE(AnzahlWerte(w, 800 - 200 * tempo), 2 * blitze);
        for (int i = 0; i < int(gesehen.size()); ++i)
            QCOMPARE(Hex(gesehen[i]), Hex(i % 2 == 0 ? blau : stueck));
        // Afterwards the picture is the one before, as a replay without flashes shows it.
        QCOMPARE(Abweichung(Bild(f), vorher), 0);
    }

    void blitzenBeschriftet()
    {
        // While lit, the label stands in the middle of the square.
        const auto Q = QuadratBei({100, 100}, 120);
        TVirtuelleUhrAktiv v;
        BisSchritt(f, 0);
        f->TrackBarTempo->setValue(3);
        int schwarz = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                schwarz = Anzahl(f, clSchwarz, QRect(130, 130, 60, 60));
        };
        f->Schritt1 = [&](bool animiert) {
            TQuadratBlitz b;
            b.Quadrat = Q;
            b.Farbe = FarbeAus(FarbeGruen);
            b.Text = QStringLiteral("b²");
            QuadratBlitzen(*f, b, animiert);
        };
        v.uhr.Leeren();
        f->BitBtnWeiterClick();
        QVERIFY2(schwarz > 20, qPrintable(QString::number(schwarz)));
    }
};

PYTH_TEST_MAIN(TestZeichenteile, 1024, 768)
#include "test_zeichenteile.moc"
