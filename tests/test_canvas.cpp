// The canvas: classic edge rules, erase by redrawing, XOR, text at the pen position, arcs; the
// finer canvas (fineness k) and the smooth picture its control shows.
#include "testhilfe.h"

#include "platform/Canvas.h"
#include "platform/CanvasFlaeche.h"

#include <QFontInfo>
#include <QPainter>
#include <QSet>
#include <functional>
#include <memory>

namespace {

using TZeichnung = std::function<void(TCanvas &)>;

// One drawing operation of every kind, over the middle of a 100 x 80 canvas.
QList<QPair<const char *, TZeichnung>> Zeichnungen()
{
    return {
        {"thin line", [](TCanvas &c) { c.MoveTo(7, 71); c.LineTo(93, 9); }},
        {"thick line", [](TCanvas &c) { c.Pen.Breite = 3; c.MoveTo(7, 71); c.LineTo(93, 9); }},
        {"dashed lines", [](TCanvas &c) {
             c.Pen.Stil = TStiftStil::StrichPunkt;
             c.MoveTo(3, 3);
             c.LineTo(90, 60);
             c.LineTo(20, 75);
         }},
        {"polyline", [](TCanvas &c) { c.Polyline({{5, 5}, {60, 12}, {33, 70}, {90, 77}}); }},
        {"polygon with thin pen", [](TCanvas &c) { c.Polygon({{10, 10}, {70, 18}, {40, 66}}); }},
        {"polygon with thick pen", [](TCanvas &c) { c.Pen.Breite = 3; c.Polygon({{10, 10}, {70, 18}, {40, 66}}); }},
        {"polygon without pen", [](TCanvas &c) { c.Pen.Stil = TStiftStil::Leer; c.Polygon({{10, 60}, {85, 5}, {60, 75}}); }},
        {"rectangle", [](TCanvas &c) { c.Rectangle(12, 9, 71, 50); }},
        {"rectangle with thick pen", [](TCanvas &c) { c.Pen.Breite = 4; c.Rectangle(12, 9, 71, 50); }},
        {"ellipse", [](TCanvas &c) { c.Ellipse(15, 10, 88, 61); }},
        {"arc", [](TCanvas &c) { c.Pen.Breite = 2; c.Arc(10, 10, 80, 70, 80, 40, 10, 12); }},
        {"pie", [](TCanvas &c) { c.Pie(10, 10, 80, 70, 80, 40, 40, 0); }},
        {"text", [](TCanvas &c) {
             c.Font.Groesse = 18;
             c.Brush.Stil = TPinselStil::Leer;
             c.TextOut(6, 20, QStringLiteral("a² + b²"));
         }},
    };
}

// The drawing in the given colours: pen, brush and font in one colour.
void ZeichneIn(TCanvas &c, const TZeichnung &z, TColor farbe, TStiftModus modus = TStiftModus::Kopie)
{
    c.Pen = TStift{farbe, 1, TStiftStil::Solid, modus};
    c.Brush = TPinsel{farbe, TPinselStil::Solid};
    c.Font = TSchrift{};
    c.Font.Farbe = farbe;
    z(c);
}

void Leeren(TCanvas &c, int k, TColor farbe)
{
    c.SetzeFeinheit(k);
    c.SetzeGroesse(100, 80);
    c.Brush = TPinsel{farbe, TPinselStil::Solid};
    c.FillRect(0, 0, 100, 80);
}

// The colours of an image.
QSet<QRgb> Farben(const QImage &b)
{
    QSet<QRgb> f;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            f.insert(b.pixel(x, y) | 0xFF000000u);
    return f;
}

// The ink of a colour in an image: its horizontal extent (left, right inclusive), or (-1, -1).
QPair<int, int> Tinte(const QImage &b, QRgb farbe)
{
    int l = -1, r = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.pixel(x, y) | 0xFF000000u) == (farbe | 0xFF000000u)) {
                l = l < 0 ? x : qMin(l, x);
                r = qMax(r, x);
            }
    return {l, r};
}

// A window with a drawing surface of 300 x 200 at fineness 2 on a white canvas.
struct TGlatteFlaeche {
    TForm form;
    TBild *bild;
    TGlatteFlaeche()
    {
        TBild::SetzeFeinheit(2);
        form.resize(320, 240);
        bild = new TBild(&form);
        bild->setGeometry(10, 10, 300, 200);
        form.show();
        Ereignisse();
        TCanvas &c = bild->Canvas();
        c.Brush = TPinsel{0xFFFFFF, TPinselStil::Solid};
        c.FillRect(0, 0, 300, 200);
    }
    ~TGlatteFlaeche() { TBild::SetzeFeinheit(1); }
};

} // namespace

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
        QCOMPARE(SymbolText(QString(QChar(0xA0))), QStringLiteral("□"));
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

    // At every fineness, drawing a piece again in the background colour leaves no trace, and XOR
    // drawn twice restores the picture, for every kind of operation.
    void spurlos_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("nr");
        const auto z = Zeichnungen();
        for (int k : {1, 2, 3})
            for (int i = 0; i < z.size(); ++i)
                QTest::addRow("k=%d %s", k, z[i].first) << k << i;
    }
    void spurlos()
    {
        QFETCH(int, k);
        QFETCH(int, nr);
        const TZeichnung z = Zeichnungen()[nr].second;
        TCanvas c;
        Leeren(c, k, 0x9FFFDF);
        QCOMPARE(c.Bild().size(), QSize(100 * k, 80 * k));
        const QImage leer = c.Bild().copy();
        ZeichneIn(c, z, 0x24207A);
        QVERIFY(c.Bild() != leer);
        ZeichneIn(c, z, 0x9FFFDF);
        QCOMPARE(c.Bild(), leer);

        // XOR over a picture with other figures (text keeps to copying, as in the classic rules).
        c.Pen = TStift{0x0000FF, 2};
        c.Brush = TPinsel{0xFF8000, TPinselStil::Solid};
        c.Polygon({{0, 80}, {50, 0}, {100, 70}});
        c.Brush.Farbe = 0x00C000;
        c.Ellipse(30, 30, 95, 78);
        const QImage vorher = c.Bild().copy();
        if (QByteArray(Zeichnungen()[nr].first) == "text")
            return;
        ZeichneIn(c, z, 0xFFFFFF, TStiftModus::Xor);
        QVERIFY(c.Bild() != vorher);
        ZeichneIn(c, z, 0xFFFFFF, TStiftModus::Xor);
        QCOMPARE(c.Bild(), vorher);
    }

    // A drawing is the same however its edges are split into calls: a polygon's outline covers
    // the samples of the lines along its edges, and a wide line the same in either direction.
    void kantenWieLinien_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("breite");
        for (int k : {1, 2, 3})
            for (int breite : {1, 3})
                QTest::addRow("k=%d pen %d", k, breite) << k << breite;
    }
    void kantenWieLinien()
    {
        QFETCH(int, k);
        QFETCH(int, breite);
        const std::vector<QPoint> ecken = {{12, 9}, {83, 27}, {57, 71}, {20, 50}};
        auto neu = [&] {
            auto c = std::make_unique<TCanvas>();
            Leeren(*c, k, 0xFFFFFF);
            c->Pen = TStift{0x000080, breite};
            c->Brush.Stil = TPinselStil::Leer;
            return c;
        };
        auto umriss = neu();
        umriss->Polygon(ecken);
        auto linien = neu();
        linien->MoveTo(ecken.back());
        for (const QPoint &p : ecken)
            linien->LineTo(p);
        QCOMPARE(linien->Bild(), umriss->Bild());
        if (breite > 1) {
            auto rueckwaerts = neu();
            rueckwaerts->MoveTo(ecken.front());
            for (auto it = ecken.rbegin(); it != ecken.rend(); ++it)
                rueckwaerts->LineTo(*it);
            QCOMPARE(rueckwaerts->Bild(), umriss->Bild());
        }
    }

    // Axis-parallel shapes cover exactly the k x k blocks of their classic pixels: fills, outlines,
    // the edges a polygon's area includes, lines that leave out their last pixel, single pixels.
    void bloeckeDerKlassischenPixel_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("k=2") << 2;
        QTest::newRow("k=3") << 3;
    }
    void bloeckeDerKlassischenPixel()
    {
        QFETCH(int, k);
        auto zeichnen = [](TCanvas &c) {
            c.Pen = TStift{0x0000FF, 1};
            c.Brush = TPinsel{0x00FF00, TPinselStil::Solid};
            c.Rectangle(10, 10, 20, 15);
            c.Pen.Stil = TStiftStil::Leer;
            c.Polygon({{30, 5}, {50, 5}, {50, 25}, {30, 25}});
            c.Pen = TStift{0xFF0000, 1};
            c.Polyline({{60, 5}, {90, 5}, {90, 30}});
            c.MoveTo(5, 40);
            c.LineTo(5, 70);
            c.LineTo(40, 70);
            c.Brush.Farbe = 0x808080;
            c.FillRect(50, 50, 60, 57);
            c.SetzePixel(70, 60, 0x123456);
        };
        TCanvas klassisch, fein;
        Leeren(klassisch, 1, 0xFFFFFF);
        Leeren(fein, k, 0xFFFFFF);
        zeichnen(klassisch);
        zeichnen(fein);
        const QImage soll = klassisch.Bild().scaled(100 * k, 80 * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(fein.Bild(), soll);
        for (QPoint p : {QPoint(19, 14), QPoint(20, 14), QPoint(50, 25), QPoint(89, 5), QPoint(90, 30), QPoint(70, 60)})
            QCOMPARE(Hex(fein.Pixel(p.x(), p.y())), Hex(klassisch.Pixel(p.x(), p.y())));
        QCOMPARE(fein.Pixel(100, 0), TColor(-1));
    }

    // Layout is logical: extent and pen position after the text are the same at every fineness,
    // and the text drawn finely is as wide as its logical extent, within a pixel of the classic
    // glyphs; its fine pixels are still only the background and the text colour.
    void textLogisch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("symbol");
        QTest::newRow("sentence") << QStringLiteral("Die Fläche jedes Dreiecks: A = ½·b·c") << 14 << false;
        QTest::newRow("formula") << QStringLiteral("a² + b² = c²") << 22 << false;
        QTest::newRow("greek") << QStringLiteral("abg") << 18 << true;
        QTest::newRow("large glyphs") << QStringLiteral("c²") << 54 << false;
    }
    void textLogisch()
    {
        QFETCH(QString, text);
        QFETCH(int, groesse);
        QFETCH(bool, symbol);
        QSize ausmass;
        QPair<int, int> klassisch;
        for (int k : {1, 2, 3}) {
            TCanvas c;
            c.SetzeFeinheit(k);
            c.SetzeGroesse(600, 120);
            c.Brush = TPinsel{0xFFFFFF, TPinselStil::Solid};
            c.FillRect(0, 0, 600, 120);
            c.Brush.Stil = TPinselStil::Leer;
            c.Font.Name = symbol ? QStringLiteral("Symbol") : QStringLiteral("Comic Sans MS");
            c.Font.Groesse = groesse;
            c.Font.Farbe = 0x000080;
            const QSize s = c.TextExtent(text);
            c.TextOut(7, 9, text);
            QCOMPARE(c.PenPos, QPoint(7 + s.width(), 9));
            const QPair<int, int> tinte = Tinte(c.Bild(), qRgb(0x80, 0, 0));
            QVERIFY2(tinte.first >= 0, "the text is drawn");
            QCOMPARE(Farben(c.Bild()), (QSet<QRgb>{qRgb(255, 255, 255), qRgb(0x80, 0, 0)}));
            const double links = double(tinte.first) / k, rechts = double(tinte.second + 1) / k;
            if (k == 1) {
                ausmass = s;
                klassisch = {tinte.first, tinte.second + 1};
                continue;
            }
            QCOMPARE(s, ausmass);
            QVERIFY2(qAbs(links - klassisch.first) <= 1.0 && qAbs(rechts - klassisch.second) <= 1.0,
                     qPrintable(QStringLiteral("k=%1: ink %2..%3, classic %4..%5").arg(k).arg(links).arg(rechts)
                                    .arg(klassisch.first).arg(klassisch.second)));
            QVERIFY(rechts <= 7 + s.width() + 1);
        }
    }

    // TextExtent measures the face that TextOut draws, also where "Comic Sans MS" stands for
    // DejaVu Sans (Comic Neue not installed): at fineness 1 and 2 the ink lies inside the extent
    // (but for what a glyph's face lets it reach past its advance) and close to both of its ends.
    void tinteImAusmass_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<int>("k");
        for (int k : {1, 2})
            for (const QString &name : {QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans")}) {
                const QByteArray zeile = name.toUtf8() + ", k=" + QByteArray::number(k) + ": ";
                QTest::newRow(zeile + "name") << name << QStringLiteral("Ravoze Ibn Rurev") << 12 << true << k;
                QTest::newRow(zeile + "formula") << name << QStringLiteral("a² + b² = c²") << 22 << false << k;
                QTest::newRow(zeile + "large glyphs") << name << QStringLiteral("Wurzel") << 54 << false << k;
            }
    }
    void tinteImAusmass()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, groesse);
        QFETCH(bool, fett);
        QFETCH(int, k);
        TCanvas c;
        c.SetzeFeinheit(k);
        c.SetzeGroesse(400, 120);
        c.Brush = TPinsel{0xFFFFFF, TPinselStil::Solid};
        c.FillRect(0, 0, 400, 120);
        c.Brush.Stil = TPinselStil::Leer;
        c.Font.Name = name;
        c.Font.Groesse = groesse;
        c.Font.Fett = fett;
        c.Font.Farbe = 0x000080;
        const QString gesicht = name == QLatin1String("DejaVu Sans") ? name : QStringLiteral("Comic Neue");
        if (QFontInfo(c.QtSchrift()).family() != gesicht)
            QSKIP("the face is not installed");
        const QSize s = c.TextExtent(text);
        c.TextOut(9, 7, text);
        const QImage &b = c.Bild();
        QRect tinte;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if ((b.pixel(x, y) | 0xFF000000u) == qRgb(0x80, 0, 0))
                    tinte |= QRect(x, y, 1, 1);
        QVERIFY2(!tinte.isEmpty(), "the text is drawn");
        // A glyph may reach past its advance as its face defines it (the last one's right
        // bearing, the first one's left bearing), by a fraction of a pixel. On a finer canvas the
        // glyphs are outlines of the k times larger size at k times the places of the classic
        // layout, whose advances are whole pixels: the last one may reach up to k - 1 fine pixels
        // (less than a pixel) further.
        const QFontMetricsF fm(c.QtSchrift(), &c.Bild());
        const int vorn = qCeil(qMax(0.0, -fm.leftBearing(text.front())) * k);
        const int hinten = qCeil(qMax(0.0, -fm.rightBearing(text.back())) * k) + (k - 1);
        QVERIFY(vorn <= k && hinten < 2 * k);
        const QRect ausmass = QRect(QPoint(9, 7) * k, s * k).adjusted(-vorn, 0, hinten, 0);
        auto spanne = [](const QRect &r) {
            return QStringLiteral("%1..%2 x %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
        };
        QVERIFY2(ausmass.contains(tinte), qPrintable(QStringLiteral("fine ink %1, extent %2").arg(spanne(tinte), spanne(ausmass))));
        // Measured in a wider face, the extent would leave a gap of whole letters after the ink.
        const int vor = tinte.left() - ausmass.left(), nach = ausmass.right() - tinte.right();
        const int luecke = s.height() * k / 4;
        QVERIFY2(vor <= luecke && nach <= luecke, qPrintable(QStringLiteral("gaps %1 and %2 fine pixels").arg(vor).arg(nach)));
    }

    // The box filter: every coarse pixel is the rounded mean of its k x k samples, also at the
    // ragged ends of a row; outside the area nothing changes.
    void mittelnIstDerMittelwert_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("k=2") << 2;
        QTest::newRow("k=3") << 3;
    }
    void mittelnIstDerMittelwert()
    {
        QFETCH(int, k);
        ZufallSaat(11);
        QImage fein(40 * k, 12 * k, QImage::Format_RGB32);
        for (int y = 0; y < fein.height(); ++y)
            for (int x = 0; x < fein.width(); ++x)
                fein.setPixel(x, y, qRgb(ZufallZahl(256), ZufallZahl(256), ZufallZahl(256)));
        QImage grob(40, 12, QImage::Format_RGB32);
        grob.fill(qRgb(1, 2, 3));
        const QRect bereich(3, 2, 33, 7);
        Mitteln(fein, k, grob, bereich);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 40; ++x) {
                QRgb soll = qRgb(1, 2, 3);
                if (bereich.contains(x, y)) {
                    int r = 0, g = 0, b = 0;
                    for (int j = 0; j < k; ++j)
                        for (int i = 0; i < k; ++i) {
                            const QRgb p = fein.pixel(k * x + i, k * y + j);
                            r += qRed(p);
                            g += qGreen(p);
                            b += qBlue(p);
                        }
                    const int n = k * k;
                    soll = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
                }
                QCOMPARE(Hex(grob.pixel(x, y) & 0xFFFFFF), Hex(soll & 0xFFFFFF));
            }
    }

    // Gathering: what is drawn while it lasts is shown only by GesammeltZeigen or when the
    // outermost gathering ends, and then in full.
    void gesammeltGezeigt()
    {
        TGlatteFlaeche f;
        TBild *bild = f.bild;
        TCanvas &c = bild->Canvas();
        const QImage weiss = bild->Anzeige().copy();
        c.Pen = TStift{0, 1, TStiftStil::Leer};
        c.Brush.Farbe = 0;
        bild->SammelnBeginnen();
        bild->SammelnBeginnen();
        c.FillRect(20, 20, 60, 60);
        Ereignisse();
        QCOMPARE(bild->Anzeige(), weiss);
        bild->SammelnBeenden(); // still inside the outer gathering
        Ereignisse();
        QCOMPARE(bild->Anzeige(), weiss);
        bild->GesammeltZeigen();
        QCOMPARE(bild->Anzeige().pixel(40, 40), qRgb(0, 0, 0));
        c.FillRect(100, 100, 140, 140);
        QCOMPARE(bild->Anzeige().pixel(120, 120), qRgb(255, 255, 255));
        bild->SammelnBeenden();
        QCOMPARE(bild->Anzeige().pixel(120, 120), qRgb(0, 0, 0));
        // Nothing is held back once the gathering has ended.
        c.FillRect(200, 20, 240, 60);
        QCOMPARE(bild->Anzeige().pixel(220, 40), qRgb(0, 0, 0));
    }

    // The drawing surface on an ordinary screen (device pixel ratio 1) at fineness 2 shows the
    // smooth picture, averaged down. A sloping edge shows the in-between levels of a 2 x 2 block; the fine image itself has none.
    void kanteGeglaettet()
    {
        TGlatteFlaeche f;
        TBild *bild = f.bild;
        TCanvas &c = bild->Canvas();
        QCOMPARE(c.Feinheit(), 2);
        c.Pen = TStift{0, 1, TStiftStil::Leer};
        c.Brush.Farbe = 0;
        c.Polygon({{20, 20}, {280, 60}, {60, 180}});
        QCOMPARE(Farben(c.Bild()), (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        const QImage zu = bild->Anzeige();
        QCOMPARE(zu.size(), QSize(300, 200));
        const QSet<QRgb> farben = Farben(zu);
        for (int grau : {64, 128, 191})
            QVERIFY2(farben.contains(qRgb(grau, grau, grau)), qPrintable(QString::number(grau)));
        // Inside and outside keep their colours.
        QCOMPARE(zu.pixel(100, 80), qRgb(0, 0, 0));
        QCOMPARE(zu.pixel(250, 150), qRgb(255, 255, 255));
        // What the control paints is that picture.
        const QImage gemalt = bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gemalt, zu);
    }

    // An animation's step: the piece erased by redrawing leaves the shown picture as it was,
    // also after the event loop has averaged and repainted in between.
    void geloeschtOhneSpur()
    {
        TGlatteFlaeche f;
        TBild *bild = f.bild;
        TCanvas &c = bild->Canvas();
        c.Pen = TStift{0x0000FF, 3};
        c.Brush.Farbe = 0xFFFF00;
        c.Polygon({{30, 150}, {150, 20}, {270, 170}});
        Ereignisse();
        const QImage vorher = bild->Anzeige().copy();
        for (int i = 0; i < 3; ++i) {
            const QPoint d(17 * i, 9 * i);
            const std::vector<QPoint> stueck = {QPoint(40, 40) + d, QPoint(140, 70) + d, QPoint(60, 130) + d};
            c.Pen = TStift{0x008000, 2};
            c.Brush.Farbe = 0x80FF80;
            c.Polygon(stueck);
            Ereignisse();
            QVERIFY(bild->Anzeige() != vorher);
            c.Pen = TStift{0xFFFFFF, 2};
            c.Brush.Farbe = 0xFFFFFF;
            c.Polygon(stueck);
            c.Pen = TStift{0x0000FF, 3};
            c.Brush.Farbe = 0xFFFF00;
            c.Polygon({{30, 150}, {150, 20}, {270, 170}});
            Ereignisse();
        }
        QCOMPARE(bild->Anzeige(), vorher);
    }

    // A solid fill is shown at once in its colour; whatever was drawn before, beside it or over
    // its edges is averaged as before: the shown picture is always the mean of the fine image,
    // also where an outline of another colour, an exclusive-or or the canvas's border comes in.
    void flaecheWieGemittelt_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("dazwischenGemittelt");
        const char *const namen[] = {"whole canvas",        "rectangle, outline in its colour", "rectangle, other outline",
                                     "wide outline in its colour", "exclusive-or rectangle",     "over the border",
                                     "outline only",         "dashed outline in its colour"};
        for (int fall = 0; fall < 8; ++fall) {
            QTest::addRow("%s", namen[fall]) << fall << false;
            QTest::addRow("%s, averaged before", namen[fall]) << fall << true;
        }
    }
    void flaecheWieGemittelt()
    {
        QFETCH(int, fall);
        QFETCH(bool, dazwischenGemittelt);
        TGlatteFlaeche f;
        TBild *bild = f.bild;
        TCanvas &c = bild->Canvas();
        c.Pen = TStift{0x0000FF, 2};
        c.Brush = TPinsel{0xFFFF00, TPinselStil::Solid};
        c.Polygon({{30, 150}, {150, 20}, {270, 170}});
        if (dazwischenGemittelt)
            Ereignisse();
        c.Brush = TPinsel{0x3366CC, TPinselStil::Solid};
        switch (fall) {
        case 0:
            c.FillRect(0, 0, 300, 200);
            break;
        case 1:
            c.Pen = TStift{0x3366CC, 1};
            c.Rectangle(61, 33, 201, 121);
            break;
        case 2:
            c.Pen = TStift{0x000000, 1};
            c.Rectangle(61, 33, 201, 121);
            break;
        case 3:
            c.Pen = TStift{0x3366CC, 3};
            c.Rectangle(61, 33, 201, 121);
            break;
        case 4:
            c.Pen = TStift{0x3366CC, 1, TStiftStil::Solid, TStiftModus::Xor};
            c.Rectangle(61, 33, 201, 121);
            break;
        case 5:
            c.Pen = TStift{0x3366CC, 1};
            c.Rectangle(-20, 150, 120, 260);
            c.FillRect(250, -10, 330, 40);
            break;
        case 6:
            c.Pen = TStift{0x3366CC, 1};
            c.Brush.Stil = TPinselStil::Leer;
            c.Rectangle(61, 33, 201, 121);
            break;
        case 7:
            c.Pen = TStift{0x3366CC, 1, TStiftStil::Strich};
            c.Rectangle(61, 33, 201, 121);
            break;
        }
        QImage soll(300, 200, QImage::Format_RGB32);
        Mitteln(c.Bild(), 2, soll, soll.rect());
        QCOMPARE(bild->Anzeige(), soll);
        // And after the event loop averaged what was left, as the control paints it.
        Ereignisse();
        QCOMPARE(bild->Anzeige(), soll);
        QCOMPARE(bild->grab().toImage().convertToFormat(QImage::Format_RGB32), soll);
    }

    // The first drawing on a new canvas: a fill that covers it all over leaves the same picture
    // as on the white canvas, and whatever it leaves uncovered is white.
    void ersteFuellung_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("fall");
        const char *const namen[] = {"fill all over",           "fill of a part",         "rectangle all over, other outline",
                                     "rectangle beyond the border", "exclusive-or rectangle", "rectangle without brush",
                                     "rectangle of a part"};
        for (int k : {1, 2})
            for (int fall = 0; fall < 7; ++fall)
                QTest::addRow("k=%d, %s", k, namen[fall]) << k << fall;
    }
    void ersteFuellung()
    {
        QFETCH(int, k);
        QFETCH(int, fall);
        auto zeichnen = [fall](TCanvas &c) {
            c.Brush = TPinsel{0x3366CC, TPinselStil::Solid};
            c.Pen = TStift{0x000000, 1};
            switch (fall) {
            case 0: c.FillRect(0, 0, 90, 70); break;
            case 1: c.FillRect(10, 0, 90, 70); break;
            case 2: c.Rectangle(0, 0, 90, 70); break;
            case 3: c.Rectangle(-5, -7, 95, 80); break;
            case 4:
                c.Pen.Modus = TStiftModus::Xor;
                c.Rectangle(0, 0, 90, 70);
                break;
            case 5:
                c.Brush.Stil = TPinselStil::Leer;
                c.Rectangle(0, 0, 90, 70);
                break;
            case 6: c.Rectangle(0, 0, 90, 69); break;
            }
        };
        TCanvas neu, weiss;
        for (TCanvas *c : {&neu, &weiss}) {
            c->SetzeFeinheit(k);
            c->SetzeGroesse(90, 70);
        }
        QCOMPARE(weiss.Pixel(0, 0), TColor(0xFFFFFF)); // this one has its white image before drawing
        zeichnen(neu);
        zeichnen(weiss);
        QCOMPARE(neu.Bild(), weiss.Bild());
        if (fall == 1)
            QCOMPARE(neu.Pixel(5, 30), TColor(0xFFFFFF));
    }

    // A large picture whose memory the program allocates itself behaves like any other: its
    // size, format and rows as asked, drawn on by a painter, kept by a copy after the original
    // is gone, and a small one is an ordinary picture.
    void grossesBild_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("small") << QSize(100, 80);
        QTest::newRow("large, odd width") << QSize(1501, 1103);
    }
    void grossesBild()
    {
        QFETCH(QSize, groesse);
        QImage kopie;
        {
            QImage bild = GrossesBild(groesse, QImage::Format_RGB32);
            QCOMPARE(bild.size(), groesse);
            QCOMPARE(bild.format(), QImage::Format_RGB32);
            QCOMPARE(bild.bytesPerLine(), qsizetype(groesse.width()) * 4);
            bild.fill(Qt::white);
            QPainter p(&bild);
            p.fillRect(QRect(QPoint(groesse.width() - 10, groesse.height() - 10), QSize(10, 10)), Qt::red);
            p.end();
            kopie = bild;
            bild.setPixel(0, 0, qRgb(0, 0, 255));
            QCOMPARE(kopie.pixel(0, 0), qRgb(255, 255, 255)); // the copy was detached
        }
        QCOMPARE(kopie.pixel(groesse.width() - 1, groesse.height() - 1), qRgb(255, 0, 0));
        QCOMPARE(kopie.pixel(groesse.width() - 11, groesse.height() - 11), qRgb(255, 255, 255));
    }

    // A hidden window gives its images back; shown again, the control starts on a white picture.
    void verborgenOhneBild()
    {
        TGlatteFlaeche f;
        TBild *bild = f.bild;
        TCanvas &c = bild->Canvas();
        c.Brush.Farbe = 0;
        c.FillRect(0, 0, 50, 50);
        QCOMPARE(bild->Anzeige().pixel(10, 10), qRgb(0, 0, 0));
        f.form.hide();
        QVERIFY(!c.Belegt());
        f.form.show();
        Ereignisse();
        QCOMPARE(bild->Anzeige().pixel(10, 10), qRgb(255, 255, 255));
    }
};

PYTH_TEST_MAIN(TestCanvas, 1024, 768)
#include "test_canvas.moc"
