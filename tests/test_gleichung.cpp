// The shared routines of the similarity and calculation proofs on a plain canvas: the equation
// writer (pieces from the pen position, signs, fractions, exponents, indices, boxes, columns,
// remembered positions, erasing), the angle marks and the point names.
#include "testhilfe.h"

#include "player/Gleichung.h"
#include "player/TextBlock.h"
#include "player/Winkel.h"

namespace {

const TColor hg = 0x9FFFDF; // FarbeHintergrund

void leeren(TCanvas &c, int w = 600, int h = 300)
{
    c.SetzeGroesse(w, h);
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = hg;
    c.FillRect(0, 0, w, h);
}

// The smallest rectangle holding every pixel that is not the background (empty if none).
QRect tinte(const TCanvas &c, QRect bereich = {})
{
    if (bereich.isNull())
        bereich = QRect(0, 0, c.Breite(), c.Hoehe());
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (c.Pixel(x, y) != hg)
                r |= QRect(x, y, 1, 1);
    return r;
}

int anzahl(const TCanvas &c, TColor farbe, QRect bereich)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (c.Pixel(x, y) == farbe)
                ++n;
    return n;
}

int breite(TCanvas &c, const QString &text, int groesse, bool fett = false, const QString &name = QStringLiteral("Comic Sans MS"))
{
    c.Font.Name = name;
    c.Font.Groesse = groesse;
    c.Font.Fett = fett;
    return c.TextWidth(text);
}

// One piece of a line written by hand with the canvas alone: the text in the face, size and
// offset below the line's top, transparent or on a box.
struct THandStueck {
    QString Text;
    bool Symbol = false;
    int Groesse = 0;
    int Dy = 0;
    TColor Kasten = -1;
};

// Writes the pieces one after the other from (x, y) in black; returns the pen's x at the end.
int vonHand(TCanvas &c, int x, int y, const std::vector<THandStueck> &stuecke)
{
    for (const THandStueck &s : stuecke) {
        c.Font.Name = s.Symbol ? QStringLiteral("Symbol") : QStringLiteral("Comic Sans MS");
        c.Font.Groesse = s.Groesse;
        c.Font.Fett = false;
        c.Font.Farbe = 0;
        c.Brush.Stil = s.Kasten >= 0 ? TPinselStil::Solid : TPinselStil::Leer;
        c.Brush.Farbe = qMax(0, s.Kasten);
        c.TextOut(x, y + s.Dy, s.Text);
        x += c.TextWidth(s.Text);
    }
    return x;
}

// The same canvas with nothing on it.
bool leerWie(const TCanvas &c)
{
    TCanvas l;
    l.SetzeFeinheit(c.Feinheit());
    leeren(l, c.Breite(), c.Hoehe());
    return c.Bild() == l.Bild();
}

} // namespace

class TestGleichung : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
    }

    void stueckeFolgenDemStift()
    {
        TCanvas c;
        leeren(c);
        const TGleichungsErgebnis e = TGleichung(20, 40)
                                          .Text(QStringLiteral("x + y"))
                                          .Merke(QStringLiteral("nachXY"))
                                          .Fett()
                                          .Groesse(SchriftGross)
                                          .Text(QStringLiteral(" = c"))
                                          .Schreiben(c);
        // The font name and style are put back, the brush is solid again.
        QCOMPARE(c.Font.Name, QStringLiteral("Comic Sans MS"));
        QVERIFY(!c.Font.Fett);
        QVERIFY(c.Brush.Stil == TPinselStil::Solid);
        const int w1 = breite(c, QStringLiteral("x + y"), SchriftNormal);
        const int w2 = breite(c, QStringLiteral(" = c"), SchriftGross, true);
        QCOMPARE(e.X(QStringLiteral("nachXY")), 20 + w1);
        QCOMPARE(e.Ende, QPoint(20 + w1 + w2, 40));
        QCOMPARE(c.PenPos, e.Ende);
        // The ink lies between the start and the end of the line.
        const QRect r = tinte(c);
        QVERIFY2(r.left() >= 20 && r.right() < e.Ende.x() + 2, qPrintable(QStringLiteral("%1..%2").arg(r.left()).arg(r.right())));
    }

    void zeichenAusDerSymbolschrift()
    {
        // "Þ" in the Symbol face is the double arrow ⇒, written in the text face.
        TCanvas a, b;
        leeren(a);
        leeren(b);
        TGleichung(30, 30).Groesse(20).Fett().Zeichen(QStringLiteral("Þ")).Text(QStringLiteral(" x")).Schreiben(a);
        TGleichung(30, 30).Groesse(20).Fett().Text(QString(QChar(0x21D2))).Text(QStringLiteral(" x")).Schreiben(b);
        QCOMPARE(a.Bild(), b.Bild());
        QVERIFY(!tinte(a).isEmpty());
    }

    void unsichtbarLoeschtGenau()
    {
        // A line of every kind of piece, written and written again invisibly: nothing is left.
        TCanvas c;
        leeren(c);
        const TGleichung g = TGleichung(10, 60)
                                 .Fett()
                                 .Zeichen(QStringLiteral("Û"))
                                 .Farbe(clBlau)
                                 .Text(QStringLiteral("  x : b"))
                                 .Farbe(clRot)
                                 .Groesse(SchriftGross)
                                 .Text(QStringLiteral(" a"))
                                 .Hoch(QStringLiteral("2"))
                                 .Kasten(0x00FFFF)
                                 .Text(QStringLiteral("A"))
                                 .Tief(QStringLiteral("1"))
                                 .OhneKasten()
                                 .Luecke(10)
                                 .Bruch(QStringLiteral("a²"), QStringLiteral("b"))
                                 .Hoehe(6)
                                 .Groesse(SchriftNormal - 2)
                                 .Text(QStringLiteral("|·2"));
        g.Schreiben(c);
        QVERIFY(anzahl(c, clBlau, QRect(0, 0, 600, 300)) > 0);
        QVERIFY(anzahl(c, 0x00FFFF, QRect(0, 0, 600, 300)) > 0);
        g.Schreiben(c, false);
        QCOMPARE(tinte(c), QRect());
    }

    void messenZeichnetNichts()
    {
        TCanvas c;
        leeren(c);
        c.Font.Groesse = 13;
        c.PenPos = QPoint(5, 6);
        const TGleichung g = TGleichung(10, 20).Groesse(SchriftGross).Text(QStringLiteral("½·(a + b)²")).Bruch(QStringLiteral("a"), QStringLiteral("b"));
        const TGleichungsErgebnis m = g.Messen(c);
        QCOMPARE(tinte(c), QRect());
        QCOMPARE(c.Font.Groesse, 13);
        QCOMPARE(c.PenPos, QPoint(5, 6));
        QCOMPARE(g.Schreiben(c).Ende, m.Ende);
    }

    void weiterAmStift()
    {
        // Without a start the line continues where the pen stands.
        TCanvas c;
        leeren(c);
        const QPoint ende = TGleichung(40, 50).Text(QStringLiteral("abc")).Schreiben(c).Ende;
        const TGleichungsErgebnis e = TGleichung().Luecke(32).Hoehe(6).Text(QStringLiteral("|·2")).Schreiben(c);
        QCOMPARE(e.Links, ende.x());
        QCOMPARE(e.Ende.y(), ende.y() + 6);
        const QRect r = tinte(c, QRect(ende.x(), 0, 200, 300));
        QVERIFY(r.left() >= ende.x() + 32);
        QVERIFY(r.top() >= ende.y() + 6);
    }

    void textblockZeilenUndLoeschen_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("abstand");
        QTest::newRow("de, Zeilenhoehe") << true << 0;
        QTest::newRow("en, 45") << false << 45;
    }

    void textblockZeilenUndLoeschen()
    {
        // A block of three lines (one plain, one with a sign and a coloured word, one continuing the
        // second) on a yellow figure: lines one pitch apart, the language of the moment, and erasing
        // in the figure's colour leaves exactly the figure.
        QFETCH(bool, deutsch);
        QFETCH(int, abstand);
        Deutsch = deutsch;
        const TColor gelb = 0x24FFFA;
        TCanvas c, leer;
        for (TCanvas *k : {&c, &leer}) {
            leeren(*k);
            k->Brush.Farbe = gelb;
            k->FillRect(0, 0, 600, 200);
        }
        TTextBlock b(20, 30, abstand);
        b.Loeschfarbe(gelb).Fett();
        b.Text(QStringLiteral("Die Fläche"), QStringLiteral("The area"));
        b.Fett(false).Zeile().Zeichen(QStringLiteral("Þ")).Farbe(clBlau).Text(QStringLiteral("  a²"));
        b.Weiter().Text(QStringLiteral(" + b²"));
        const int z = abstand > 0 ? abstand : Zeilenhoehe;
        QCOMPARE(b.Zeilen(), 2);
        QCOMPARE(b.ZeilenY(1), 30 + z);

        const auto e = b.Schreiben(c);
        QCOMPARE(e.size(), size_t(3));
        QCOMPARE(e[0].Ende.y(), 30);
        QCOMPARE(e[1].Ende.y(), 30 + z);
        QCOMPARE(e[2].Links, e[1].Ende.x()); // the continuation starts where line 2 ended
        c.Font.Groesse = SchriftNormal;
        c.Font.Fett = true;
        QCOMPARE(e[0].Breite(), c.TextWidth(deutsch ? QStringLiteral("Die Fläche") : QStringLiteral("The area")));
        QVERIFY(anzahl(c, clBlau, QRect(0, 30 + z, 600, z)) > 0);
        QCOMPARE(anzahl(c, clBlau, QRect(0, 0, 600, 30 + z)), 0);
        // Everything written lies inside the block's outline, which measuring leaves undrawn.
        const QRect u = b.Umriss(leer);
        QCOMPARE(anzahl(leer, gelb, QRect(0, 0, 600, 200)), 600 * 200);
        QVERIFY(u.contains(QRect(20, 30, e[0].Breite(), 1)));
        QCOMPARE(u.right(), std::max({e[0].Rechts, e[1].Rechts, e[2].Rechts}) - 1);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 600; ++x)
                if (c.Pixel(x, y) != gelb)
                    QVERIFY2(u.adjusted(-2, -2, 2, 2).contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

        b.Schreiben(c, false);
        QCOMPARE(c.Bild(), leer.Bild());
        Deutsch = true;
    }

    void spalten()
    {
        // Different left parts; the piece after EndetBei ends at the column, the piece after
        // Spalte starts there: the signs stand one below the other.
        TCanvas c;
        leeren(c);
        const TGleichungsErgebnis e1 = TGleichung(10, 20)
                                           .Text(QStringLiteral("Û"))
                                           .EndetBei(200)
                                           .Text(QStringLiteral("b·b"))
                                           .Merke(QStringLiteral("m"))
                                           .Text(QStringLiteral("  =  (c-a)·(c+a)"))
                                           .Schreiben(c);
        const TGleichungsErgebnis e2 =
            TGleichung(10, 70).EndetBei(200).Text(QStringLiteral("b²")).Merke(QStringLiteral("m")).Text(QStringLiteral("  = c² - a²")).Schreiben(c);
        QCOMPARE(e1.X(QStringLiteral("m")), 200);
        QCOMPARE(e2.X(QStringLiteral("m")), 200);
        // The "=" of both lines starts in the same column.
        const QRect g1 = tinte(c, QRect(201, 20, 60, 40)), g2 = tinte(c, QRect(201, 70, 60, 40));
        QCOMPARE(g1.left(), g2.left());
        // The parts left of the column end before it.
        QVERIFY(tinte(c, QRect(100, 20, 100, 40)).right() <= 200);
        leeren(c);
        TGleichung(10, 20).Text(QStringLiteral("lang lang lang")).Spalte(300).Text(QStringLiteral("=")).Schreiben(c);
        TGleichung(10, 70).Text(QStringLiteral("kurz")).Spalte(300).Text(QStringLiteral("=")).Schreiben(c);
        QCOMPARE(tinte(c, QRect(290, 20, 60, 40)).left(), tinte(c, QRect(290, 70, 60, 40)).left());
    }

    void bruch_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::newRow("normal") << 16;
        QTest::newRow("large") << 24;
        QTest::newRow("small") << 10;
    }
    void bruch()
    {
        // The bar lies 18 pixels below the line's top whatever the size; it reaches 4 pixels
        // beyond the wider text on each side; the pen goes on 8 pixels after it.
        QFETCH(int, groesse);
        TCanvas c;
        leeren(c);
        const int x = 50, y = 100;
        const TGleichungsErgebnis e = TGleichung(x, y).Groesse(groesse).Bruch(QStringLiteral("a²"), QStringLiteral("bbb")).Schreiben(c);
        const int w = qMax(breite(c, QStringLiteral("a²"), groesse), breite(c, QStringLiteral("bbb"), groesse));
        const int halb = w / 2 + 4;
        QCOMPARE(e.Ende, QPoint(x + 2 * halb + 8, y));
        for (int px : {x + 2, x + halb, x + 2 * halb - 2})
            QCOMPARE(Hex(c.Pixel(px, y + 18)), Hex(0));
        // Nothing of the bar beyond its ends.
        QCOMPARE(Hex(c.Pixel(x - 3, y + 18)), Hex(hg));
        QCOMPARE(Hex(c.Pixel(x + 2 * halb + 3, y + 18)), Hex(hg));
        // Numerator above, denominator below the bar.
        QVERIFY(!tinte(c, QRect(x, y - 30, 2 * halb, 46)).isEmpty());
        QVERIFY(!tinte(c, QRect(x, y + 21, 2 * halb, 40)).isEmpty());
    }

    void kastenHochTief()
    {
        TCanvas c;
        leeren(c);
        const int y = 100;
        const TGleichungsErgebnis e = TGleichung(20, y)
                                          .Groesse(20)
                                          .Text(QStringLiteral("A"))
                                          .Merke(QStringLiteral("a"))
                                          .Kasten(0x00FFFF)
                                          .Tief(QStringLiteral("4"))
                                          .OhneKasten()
                                          .Merke(QStringLiteral("t"))
                                          .Text(QStringLiteral("x"))
                                          .Merke(QStringLiteral("x"))
                                          .Hoch(QStringLiteral("2"))
                                          .Schreiben(c);
        // The index stands on its box, 8 pixels lower; the pen comes back to the line.
        const int xa = e.X(QStringLiteral("a"));
        QCOMPARE(Hex(c.Pixel(xa, y + 8)), Hex(0x00FFFF));
        QCOMPARE(Hex(c.Pixel(xa, y + 7)), Hex(hg));
        QCOMPARE(e.Ende.y(), y);
        // The exponent's ink starts higher than the base letter's.
        const QRect basis = tinte(c, QRect(e.X(QStringLiteral("t")), 0, e.X(QStringLiteral("x")) - e.X(QStringLiteral("t")), 300));
        const QRect hoch = tinte(c, QRect(e.X(QStringLiteral("x")), 0, 100, 300));
        QVERIFY2(hoch.top() < basis.top(), qPrintable(QStringLiteral("%1 vs %2").arg(hoch.top()).arg(basis.top())));
    }

    void winkelGefuellt_data()
    {
        QTest::addColumn<QString>("buchstabe");
        QTest::addColumn<TColor>("fuellung");
        QTest::newRow("alpha cyan") << WinkelZeichen::Alpha << clCyan;
        QTest::newRow("beta lime") << WinkelZeichen::Beta << clLimette;
        QTest::newRow("bullet silver") << WinkelZeichen::Punkt << clSilber;
    }
    void winkelGefuellt()
    {
        QFETCH(QString, buchstabe);
        QFETCH(TColor, fuellung);
        TCanvas c;
        leeren(c);
        TWinkelStil stil;
        stil.Gefuellt = true;
        stil.LoeschKasten = false;
        // The angle at S from the ray towards P (right) counter-clockwise to the ray towards R (up).
        const QPoint S(200, 200), P(400, 200), R(200, 0);
        ZeichneWinkel(c, P, S, R, true, clRot, buchstabe, 60, stil);
        QCOMPARE(Hex(c.Pixel(S.x() + 40, S.y() - 10)), Hex(fuellung)); // inside, beside the letter
        QCOMPARE(Hex(c.Pixel(S.x() + 5, S.y() - 58)), Hex(fuellung));
        QCOMPARE(Hex(c.Pixel(S.x() - 20, S.y() + 20)), Hex(hg));      // the other quadrants stay empty
        QCOMPARE(Hex(c.Pixel(S.x() - 20, S.y() - 20)), Hex(hg));
        QVERIFY(anzahl(c, clRot, QRect(S.x() + 54, S.y() - 23, 5, 5)) > 0); // the arc in the pen colour, at 20°
        // The letter sits on the bisector at 0.7 of the radius.
        const QPoint D = PunktAufWinkelhalbierender(P, S, R, 42);
        QVERIFY(anzahl(c, clRot, QRect(D.x() - 8, D.y() - 8, 16, 16)) > 0);
        // Drawn again invisibly it is gone.
        ZeichneWinkel(c, P, S, R, false, clRot, buchstabe, 60, stil);
        QCOMPARE(tinte(c), QRect());
    }

    void winkelbogen()
    {
        // The arc variant fills nothing; erased on a background box it leaves nothing.
        TCanvas c;
        leeren(c);
        TWinkelStil stil;
        stil.Stift = 3;
        stil.Groesse = [](const QString &, int) { return 24; };
        const QPoint S(300, 150), P(500, 150), R(300, 0);
        ZeichneWinkel(c, P, S, R, true, clBlau, WinkelZeichen::Gamma, 50, stil);
        QCOMPARE(Hex(c.Pixel(S.x() + 10, S.y() - 3)), Hex(hg));
        QVERIFY(anzahl(c, clBlau, QRect(S.x() + 47, S.y() - 4, 5, 3)) > 0); // the arc at the radius
        ZeichneWinkel(c, P, S, R, false, clBlau, WinkelZeichen::Gamma, 50, stil);
        QCOMPARE(tinte(c), QRect());
    }

    void winkelhalbierendeUeberPi()
    {
        // From a ray just above the one pointing left counter-clockwise to one just below it:
        // the second direction is lifted by 2π, so the mark opens to the left and its letter
        // stands inside the arc, not on the opposite side.
        TCanvas c;
        leeren(c);
        const QPoint S(300, 150), P(100, 130), R(100, 170);
        const QPoint D = PunktAufWinkelhalbierender(P, S, R, 35);
        QVERIFY2(D.x() < S.x() - 30 && qAbs(D.y() - S.y()) <= 2, qPrintable(QStringLiteral("%1,%2").arg(D.x()).arg(D.y())));
        TWinkelStil stil;
        ZeichneWinkel(c, P, S, R, true, clRot, WinkelZeichen::Alpha, 50, stil);
        QVERIFY(tinte(c).right() < S.x() + 3);
    }

    void punktLage_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<QString>("wo");
        QTest::newRow("0 left, 2 pixels away") << 0 << "links";
        QTest::newRow("1 right, 2 pixels away") << 1 << "rechts";
        QTest::newRow("2 above") << 2 << "oben";
        QTest::newRow("3 below") << 3 << "unten";
        QTest::newRow("4 nothing") << 4 << "nichts";
        QTest::newRow("10 nothing") << 10 << "nichts";
    }
    void punktLage()
    {
        QFETCH(int, lage);
        QFETCH(QString, wo);
        TCanvas c;
        leeren(c);
        const QPoint P(300, 150);
        SchreibePunkt(c, P, QStringLiteral("D"), TLage(lage), clBlau, true, TPunktStil::MitLuecke2());
        const QRect r = tinte(c);
        if (wo == QLatin1String("nichts")) {
            QCOMPARE(r, QRect());
            return;
        }
        QVERIFY(!r.isEmpty());
        if (wo == QLatin1String("links"))
            QVERIFY(r.right() <= P.x() - 2 && r.top() < P.y() && r.bottom() > P.y());
        else if (wo == QLatin1String("rechts"))
            QVERIFY(r.left() >= P.x() + 2 && r.top() < P.y() && r.bottom() > P.y());
        else if (wo == QLatin1String("oben"))
            QVERIFY(r.bottom() < P.y() && r.left() < P.x() && r.right() > P.x());
        else
            QVERIFY(r.top() > P.y() && r.left() < P.x() && r.right() > P.x());
        // Erased on a background box.
        SchreibePunkt(c, P, QStringLiteral("D"), TLage(lage), clBlau, false, TPunktStil::MitLuecke2());
        QCOMPARE(tinte(c), QRect());
    }

    void namenUndFlaechen_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("feinheit");
        const char *faelle[] = {"triangle, sign raised, name lowered", "quadrilateral, large sign", "area on a box",
                                "area of a triangle", "area, index at three quarters"};
        for (int fall = 0; fall < 5; ++fall)
            for (int k : {1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1, fineness %2").arg(faelle[fall]).arg(k))) << fall << k;
    }
    void namenUndFlaechen()
    {
        // A sign with a name and the area symbol, started at the canvas pen, look exactly like
        // their parts written by hand at the sizes and heights they stand for; the pen comes back
        // to the line; the extent holds all ink; written again invisibly nothing is left.
        QFETCH(int, fall);
        QFETCH(int, feinheit);
        const int x = 30, y = 80, s = 20;
        const TColor blau = FarbeAus(FarbeHellblau);
        TGleichung g;
        g.Groesse(s).Text(QStringLiteral("x"));
        std::vector<THandStueck> hand{{QStringLiteral("x"), false, s, 0}};
        switch (fall) {
        case 0:
            g.Dreieck(QStringLiteral("ABC"), NameTiefgestellt);
            hand.push_back({QStringLiteral("D"), true, s + 4, -4});
            hand.push_back({QStringLiteral("ABC"), false, s - 4, 8});
            break;
        case 1:
            g.Viereck(QStringLiteral("ACBD"), NameGrossesZeichen);
            hand.push_back({ZeichenViereck, true, s + 12, -14});
            hand.push_back({QStringLiteral("ACBD"), false, s, 0});
            break;
        case 2:
            g.Kasten(blau).Flaeche(QStringLiteral("1a")).OhneKasten();
            hand.push_back({QStringLiteral("A"), false, s, 0, blau});
            hand.push_back({QStringLiteral("1a"), false, s - 4, 8, blau});
            break;
        case 3:
            g.Flaeche(QStringLiteral("ABC"), FlaecheDreieck);
            hand.push_back({QStringLiteral("A"), false, s + 4, -4});
            hand.push_back({QStringLiteral("D"), true, s - 1, 10});
            hand.push_back({QStringLiteral("ABC"), false, s - 4, 12});
            break;
        case 4:
            g.Flaeche(QStringLiteral("D"), FlaecheAnteilig);
            hand.push_back({QStringLiteral("A"), false, s, 0});
            hand.push_back({QStringLiteral("D"), false, 15, 13});
            break;
        }
        g.Text(QStringLiteral(" = y"));
        hand.push_back({QStringLiteral(" = y"), false, s, 0});

        TCanvas c, h;
        for (TCanvas *k : {&c, &h}) {
            k->SetzeFeinheit(feinheit);
            leeren(*k);
        }
        c.PenPos = QPoint(x, y);
        const TGleichungsErgebnis m = g.Messen(c);
        const TGleichungsErgebnis e = g.Schreiben(c);
        const int ende = vonHand(h, x, y, hand);
        QVERIFY2(c.Bild() == h.Bild(), "differs from the pieces written by hand");
        QCOMPARE(e.Ende, QPoint(ende, y));
        QCOMPARE(c.PenPos, e.Ende);
        QCOMPARE(m.Ende, e.Ende);
        QCOMPARE(m.Umriss, e.Umriss);
        const QRect t = tinte(c);
        QVERIFY(!t.isEmpty());
        QVERIFY2(e.Umriss.contains(t), qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the extent").arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height())));
        if (fall == 2) // the box's corner, where no letter reaches
            QCOMPARE(Hex(c.Pixel(x + breite(c, QStringLiteral("x"), s), y)), Hex(blau));
        c.PenPos = QPoint(x, y);
        g.Schreiben(c, false);
        QVERIFY(leerWie(c));
    }

    void flaechenKastenFarbe()
    {
        QCOMPARE(Hex(FlaechenKastenFarbe(QStringLiteral("1d"))), Hex(FarbeAus(FarbeHellblau)));
        QCOMPARE(Hex(FlaechenKastenFarbe(QStringLiteral("2a"))), Hex(FarbeAus(FarbeHellrot)));
        QCOMPARE(Hex(FlaechenKastenFarbe(QStringLiteral("3"))), Hex(FarbeAus(FarbeHellgruen)));
        QCOMPARE(Hex(FlaechenKastenFarbe(QStringLiteral("4b"))), Hex(FarbeAus(FarbeBlassgruen)));
        QCOMPARE(Hex(FlaechenKastenFarbe(QStringLiteral("5a"))), Hex(FarbeAus(FarbeHellorange)));
        QCOMPARE(Hex(FlaechenKastenFarbe(QStringLiteral("D"))), Hex(FarbeAus(FarbeHintergrund)));
        QCOMPARE(Hex(FlaechenKastenFarbe(QString())), Hex(FarbeAus(FarbeHintergrund)));
    }

    void bruchMitAbstaenden_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("feinheit");
        for (int g : {16, 22})
            for (int k : {1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1 pt, fineness %2").arg(g).arg(k))) << g << k;
    }
    void bruchMitAbstaenden()
    {
        // The fraction with its bar at half the numerator's height, the numerator ending 2 pixels
        // above the bar and the denominator beginning 2 pixels below it, no gap after it.
        QFETCH(int, groesse);
        QFETCH(int, feinheit);
        const TBruchStil stil{.Groesse = groesse, .Rand = 4, .Nachlauf = 0, .Stift = 2, .BalkenInMitte = true,
                              .ZaehlerAbstand = 2, .NennerAbstand = 2};
        const QString z = QStringLiteral("2·A"), n = QStringLiteral("a+b+c");
        const int x = 40, y = 100;
        TCanvas c, h;
        for (TCanvas *k : {&c, &h}) {
            k->SetzeFeinheit(feinheit);
            leeren(*k);
        }
        const TGleichungsErgebnis e = TGleichung(x, y).Groesse(groesse).Bruch(z, n, stil).Schreiben(c);

        h.Font.Groesse = groesse;
        const QSize sz = h.TextExtent(z), sn = h.TextExtent(n);
        const int halb = qMax(sz.width(), sn.width()) / 2 + 4, balken = y + sz.height() / 2;
        h.Pen.Breite = 2;
        h.Pen.Farbe = 0;
        h.MoveTo(x, balken);
        h.LineTo(x + 2 * halb, balken);
        h.Brush.Stil = TPinselStil::Leer;
        h.Font.Farbe = 0;
        h.TextOut(x + halb - sz.width() / 2, balken - 2 - sz.height(), z);
        h.TextOut(x + halb - sn.width() / 2, balken + 2, n);
        QVERIFY2(c.Bild() == h.Bild(), "differs from the fraction drawn by hand");
        QCOMPARE(e.Ende, QPoint(x + 2 * halb, y));
        QCOMPARE(Hex(c.Pixel(x + halb, balken)), Hex(0));
        const QRect t = tinte(c);
        QVERIFY2(e.Umriss.contains(t), qPrintable(QStringLiteral("ink %1,%2 %3x%4, extent %5,%6 %7x%8").arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height()).arg(e.Umriss.x()).arg(e.Umriss.y()).arg(e.Umriss.width()).arg(e.Umriss.height())));
        TGleichung(x, y).Groesse(groesse).Bruch(z, n, stil).Schreiben(c, false);
        QVERIFY(leerWie(c));
    }

    void labelLoeschen()
    {
        // A label of the drawing set beside a segment, erased by the same label in the background.
        TCanvas c;
        leeren(c);
        TZeichenSatz satz;
        satz.BeiLaenge = 2;
        TZeichner Z(c, satz);
        SchreibeBei(Z, QPoint(100, 100), QPoint(300, 100), QStringLiteral("xyz"), clRot, Lage::Unten, true);
        const QRect r = tinte(c);
        QVERIFY(!r.isEmpty());
        // Cut to two characters.
        QVERIFY(r.width() <= breite(c, QStringLiteral("xy"), SchriftNormal, true) + 1);
        SchreibeBei(Z, QPoint(100, 100), QPoint(300, 100), QStringLiteral("xyz"), clRot, Lage::Unten, false);
        QCOMPARE(tinte(c), QRect());
    }
};

PYTH_TEST_MAIN(TestGleichung, 1024, 768)
#include "test_gleichung.moc"
