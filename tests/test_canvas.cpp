// The canvas: classic edge rules, erase by redrawing, XOR, text at the pen position, arcs.
#include "testhilfe.h"

#include "platform/Canvas.h"

#include <QPainter>

class TestCanvas : public QObject {
    Q_OBJECT

    static void leeren(TCanvas &c, TColor farbe)
    {
        c.SetzeGroesse(100, 80);
        c.Brush.Farbe = farbe;
        c.Brush.Stil = TPinselStil::Solid;
        c.FillRect(0, 0, 100, 80);
    }

private slots:
    void rechteckRechtsUntenExklusiv()
    {
        TCanvas c;
        leeren(c, 0xFFFFFF);
        c.Pen.Farbe = 0x0000FF;
        c.Pen.Breite = 1;
        c.Brush.Farbe = 0x00FF00;
        c.Rectangle(10, 10, 20, 15);
        QCOMPARE(c.Pixel(10, 10), TColor(0x0000FF)); // outline
        QCOMPARE(c.Pixel(19, 14), TColor(0x0000FF)); // last pixel inside is outline
        QCOMPARE(c.Pixel(20, 14), TColor(0xFFFFFF)); // right edge exclusive
        QCOMPARE(c.Pixel(19, 15), TColor(0xFFFFFF)); // bottom edge exclusive
        QCOMPARE(c.Pixel(15, 12), TColor(0x00FF00)); // fill
    }

    void linieOhneLetztenPunkt()
    {
        TCanvas c;
        leeren(c, 0xFFFFFF);
        c.Pen.Farbe = 0;
        c.MoveTo(5, 5);
        c.LineTo(15, 5);
        QCOMPARE(c.Pixel(5, 5), TColor(0));
        QCOMPARE(c.Pixel(14, 5), TColor(0));
        QCOMPARE(c.Pixel(15, 5), TColor(0xFFFFFF));
        QCOMPARE(c.PenPos, QPoint(15, 5));
    }

    void xorZweimalStelltWiederHer()
    {
        TCanvas c;
        leeren(c, 0x9FFFDF);
        c.Brush.Farbe = 0x3F3FFF;
        c.Pen.Farbe = 0;
        c.Polygon({{20, 20}, {60, 25}, {30, 60}});
        const QImage vorher = c.Bild().copy();
        c.Pen.Modus = TStiftModus::Xor;
        c.Pen.Farbe = 0xFFFFFF;
        for (int i = 0; i < 2; ++i) {
            c.MoveTo(5, 70);
            c.LineTo(90, 3);
            c.LineTo(50, 75);
        }
        QCOMPARE(c.Bild(), vorher);
    }

    void loeschenDurchUebermalen()
    {
        // An animation erases a piece by drawing it again in the background colour.
        TCanvas c;
        leeren(c, 0x9FFFDF);
        const QImage leer = c.Bild().copy();
        for (int breite : {1, 3}) {
            c.Pen.Breite = breite;
            c.Pen.Farbe = 0;
            c.Brush.Farbe = 0x24FFFA;
            c.Polygon({{10, 10}, {70, 18}, {40, 66}});
            QVERIFY(c.Bild() != leer);
            c.Pen.Farbe = c.Brush.Farbe = 0x9FFFDF;
            c.Polygon({{10, 10}, {70, 18}, {40, 66}});
            QCOMPARE(c.Bild(), leer);
        }
    }

    void textAmStift()
    {
        TCanvas c;
        leeren(c, 0xFFFFFF);
        c.Font.Groesse = 16;
        c.Font.Fett = true;
        c.Font.Farbe = 0;
        const QSize s = c.TextExtent(QStringLiteral("a² + b²"));
        QVERIFY(s.width() > 20 && s.height() > 15);
        c.Brush.Stil = TPinselStil::Leer;
        c.TextOut(3, 4, QStringLiteral("a² + b²"));
        QCOMPARE(c.PenPos, QPoint(3 + s.width(), 4));
        // Transparent text keeps the background inside its box where no glyph is.
        QCOMPARE(c.Pixel(3 + s.width() - 1, 4), TColor(0xFFFFFF));
        // With a solid brush the text stands on a box of the brush colour.
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = 0x00FF00;
        c.TextOut(3, 40, QStringLiteral("c"));
        QCOMPARE(c.Pixel(3, 40), TColor(0x00FF00));
    }

    // The same text at the same place fills the same pixels, whatever was drawn before: here
    // smooth text of the same faces at the sizes the controls use, between two drawings. Sizes
    // above 48 points are the large glyphs drawn as outlines, the smaller ones come from the
    // glyph cache.
    void textUnabhaengigVomVorher_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("symbol");
        QTest::newRow("large bold dot") << QStringLiteral("·") << 54 << true << false;
        QTest::newRow("large letters") << QStringLiteral("Ag x") << 60 << false << false;
        QTest::newRow("large greek letters from the fallback face") << QStringLiteral("ab") << 56 << true << true;
        QTest::newRow("normal size") << QStringLiteral("Ag·") << 18 << true << false;
    }
    void textUnabhaengigVomVorher()
    {
        QFETCH(QString, text);
        QFETCH(int, groesse);
        QFETCH(bool, fett);
        QFETCH(bool, symbol);
        auto zeichnen = [&] {
            TCanvas c;
            c.SetzeGroesse(1100, 500);
            c.Brush.Farbe = 0xFFFFFF;
            c.FillRect(0, 0, 1100, 500);
            c.Font.Name = symbol ? QStringLiteral("Symbol") : QStringLiteral("Comic Sans MS");
            c.Font.Groesse = groesse;
            c.Font.Fett = fett;
            c.Font.Farbe = 0x0000FF;
            c.Brush.Stil = TPinselStil::Leer;
            // At several places, so that some glyph edge lies close to a pixel centre.
            for (int i = 0; i < 16; ++i)
                c.TextOut(10 + 260 * (i % 4) + i, 5 + 120 * (i / 4) + i / 2, text);
            return c.Bild().copy();
        };
        const QImage vorher = zeichnen();
        int rot = 0;
        for (int y = 0; y < vorher.height(); ++y)
            for (int x = 0; x < vorher.width(); ++x)
                rot += vorher.pixel(x, y) == qRgb(255, 0, 0);
        QVERIFY2(rot > 20, "the text is drawn in its colour");
        for (bool f : {false, true})
            for (int punkte = 22; punkte >= 14; punkte -= 4) {
                QImage glatt(200, 60, QImage::Format_RGB32);
                glatt.setDotsPerMeterX(3780);
                glatt.setDotsPerMeterY(3780);
                QPainter p(&glatt);
                QFont schrift(QStringLiteral("Comic Sans MS"));
                schrift.setPointSize(punkte);
                schrift.setBold(f);
                p.setFont(schrift);
                p.drawText(5, 40, QStringLiteral("abc"));
            }
        QCOMPARE(zeichnen(), vorher);
    }

    void symbolZeichen()
    {
        QCOMPARE(SymbolText(QStringLiteral("Þ")), QString(QChar(0x21D2)));
        QCOMPARE(SymbolText(QStringLiteral("aDgp")), QStringLiteral("αΔγπ"));
        QCOMPARE(SymbolText(QStringLiteral("Ö×Û")), QStringLiteral("√⋅⇔"));
        TCanvas c;
        leeren(c, 0xFFFFFF);
        c.Font.Name = QStringLiteral("Symbol");
        c.Font.Groesse = 20;
        QCOMPARE(c.TextExtent(QStringLiteral("a")).width(),
                 QFontMetrics(c.QtSchrift(), &c.Bild()).horizontalAdvance(QStringLiteral("α")));
    }

    void bogenGegenDenUhrzeiger()
    {
        // A pie from the ray to the right to the ray upwards covers the upper right quarter only.
        TCanvas c;
        leeren(c, 0xFFFFFF);
        c.Pen.Farbe = 0x0000FF;
        c.Brush.Farbe = 0x0000FF;
        c.Pie(20, 20, 60, 60, 60, 40, 40, 0);
        QCOMPARE(c.Pixel(48, 32), TColor(0x0000FF));
        QCOMPARE(c.Pixel(32, 32), TColor(0xFFFFFF));
        QCOMPARE(c.Pixel(48, 48), TColor(0xFFFFFF));
    }

    void ausserhalbWirdBeschnitten()
    {
        TCanvas c;
        leeren(c, 0xFFFFFF);
        c.Pen.Farbe = 0;
        c.MoveTo(-50, -50);
        c.LineTo(500, 500);
        c.Brush.Farbe = 0;
        c.Polygon({{-10, -10}, {300, 5}, {5, 300}});
        c.TextOut(-30, 200, QStringLiteral("xyz"));
        QCOMPARE(c.Pixel(10, 10), TColor(0));
        QCOMPARE(c.Pixel(-1, 0), TColor(-1));
    }
};

PYTH_TEST_MAIN(TestCanvas, 1024, 768)
#include "test_canvas.moc"
