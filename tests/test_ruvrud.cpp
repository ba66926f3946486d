// Ruv Rud's proof with the incircle: the layout on the named screens, the incircle and its touch
// points, the text blocks (where they stand, their colours, that they are erased), the pieces
// and their cells at the telling steps, the flashes under the virtual clock, the formula panel
// placed before it shows, and the language.
#include "beweishilfe.h"
#include "metriken.h"

#include "player/Inkreis.h"
#include "proofs/area/UnitRuvRud.h"

#include <QEvent>
#include <cmath>
#include <memory>

namespace {

constexpr TColor TeilA = 0x8DEF8D, TeilB = 0xFFD1A4;

// Records the geometry a widget has each time it is shown.
class TZeigeProtokoll : public QObject {
public:
    std::vector<QRect> Gezeigt;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            Gezeigt.push_back(static_cast<QWidget *>(o)->geometry());
        return false;
    }
};

// The area text block k covers, in canvas pixels, and the band of its line i (as wide as the
// block, a line pitch high less 2).
QRect Umriss(TFormRuvRud &f, int k)
{
    return f.Block(k, f.TextLinks, f.TextY[size_t(k)]).Umriss(f.Leinwand());
}

QRect Zeile(TFormRuvRud &f, int k, int i)
{
    const QRect u = Umriss(f, k);
    return QRect(u.left(), f.TextY[size_t(k)] + i * Zeilenhoehe, u.width(), Zeilenhoehe - 2);
}

int Zaehlen(TFormRuvRud &f, TColor farbe, const QRect &r)
{
    return Anzahl(&f, farbe, r);
}

// Distance of P from the line through S and T.
double AbstandZurGeraden(QPointF P, QPointF S, QPointF T)
{
    const QPointF d = T - S;
    return std::abs(d.x() * (P.y() - S.y()) - d.y() * (P.x() - S.x())) / std::hypot(d.x(), d.y());
}

} // namespace

class TestRuvRud : public QObject {
    Q_OBJECT
    TTestFenster<TFormRuvRud> f;

    TColor pixel(QPoint p) { return PixelBei(*f, p); }
    QPoint g(int i, int j) const { return f->G[i][j]; }

private slots:
    void initTestCase()
    {
        f.Aufstellen(); // the default metrics: drawing area 802 x 684
    }
    void cleanupTestCase() { f.Abbauen(); }
    void init()
    {
        Abbrechen = false;
        Deutsch = true;
    }

    // ------------------------------------------------------------ the incircle

    void inkreis_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::newRow("8:15:17 at 1") << 8 << 15 << 17;
        QTest::newRow("8:15:17 at 15") << 120 << 225 << 255;
        QTest::newRow("8:15:17 at 23") << 184 << 345 << 391;
        QTest::newRow("5:12:13 at 22") << 110 << 264 << 286;
        QTest::newRow("3:4:5 at 57") << 171 << 228 << 285;
    }
    void inkreis()
    {
        // The touch points lie on the sides (within rounding) and r from the centre, the radius
        // is (a + b - c) / 2, and the tangent lengths from A and B are b - r and a - r.
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        const QPoint A(40, 500);
        const QPoint B(A.x() + c, A.y());
        const double q = double(b) * b / c, h = double(a) * b / c;
        const QPointF C(A.x() + q, A.y() - h);
        const TInkreis k = InkreisRechtwinklig(A, a, b, c);
        QCOMPARE(k.r, Runden((a + b - c) / 2.0));
        QCOMPARE(k.Tc, QPoint(A.x() + b - k.r, A.y()));
        QCOMPARE(k.I, k.Tc - QPoint(0, k.r));
        QVERIFY(AbstandZurGeraden(k.Ta, B, C) <= 1.0);
        QVERIFY(AbstandZurGeraden(k.Tb, A, C) <= 1.0);
        for (const QPoint &t : {k.Ta, k.Tb, k.Tc})
            QVERIFY(std::abs(Abstand(k.I, t) - k.r) <= 1.0);
        QVERIFY(std::abs(Abstand(A, k.Tb) - (b - k.r)) <= 1.0);
        QVERIFY(std::abs(Abstand(B, k.Ta) - (a - k.r)) <= 1.0);
    }

    void inkreisGezeichnet()
    {
        // A circle of the radius about I: its pen on the four points r away, nothing at I.
        TCanvas c;
        c.SetzeGroesse(200, 200);
        c.Brush.Farbe = clWeiss;
        c.FillRect(0, 0, 200, 200);
        ZeichneInkreis(c, QPoint(100, 100), 40, clRot, 2);
        for (const QPoint &p : {QPoint(60, 100), QPoint(140, 100), QPoint(100, 60), QPoint(100, 140)})
            QCOMPARE(Hex(c.Pixel(p.x(), p.y())), Hex(clRot));
        QCOMPARE(Hex(c.Pixel(100, 100)), Hex(clWeiss)); // brush clear
        QCOMPARE(Hex(c.Pixel(57, 100)), Hex(clWeiss));
        QCOMPARE(Hex(c.Pixel(143, 100)), Hex(clWeiss));
    }

    // ------------------------------------------------------------ layout

    void layout_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("r");
        QTest::addColumn<QPoint>("rand");   // RandX, RandY
        QTest::addColumn<QPoint>("gitter"); // x0, y0
        QTest::addColumn<QPoint>("I1");
        QTest::addColumn<QPoint>("ta");     // Ta - I
        QTest::newRow("1024x768") << QSize(1024, 768) << 14 << 42 << QPoint(74, 52) << QPoint(386, 374) << QPoint(242, 109)
                                  << QPoint(37, -20);
        QTest::newRow("default 1043x780") << QSize(1043, 780) << 15 << 45 << QPoint(67, 48) << QPoint(389, 393)
                                          << QPoint(247, 109) << QPoint(40, -21);
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 22 << 66 << QPoint(53, 58) << QPoint(480, 564)
                                   << QPoint(317, 147) << QPoint(58, -31);
        QTest::newRow("1680x1050") << QSize(1680, 1050) << 22 << 66 << QPoint(186, 63) << QPoint(746, 569)
                                   << QPoint(450, 152) << QPoint(58, -31);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 23 << 69 << QPoint(253, 64) << QPoint(897, 593)
                                   << QPoint(529, 157) << QPoint(61, -32);
    }
    void layout()
    {
        QFETCH(QSize, monitor);
        QFETCH(int, einheit);
        QFETCH(int, r);
        QFETCH(QPoint, rand);
        QFETCH(QPoint, gitter);
        QFETCH(QPoint, I1);
        QFETCH(QPoint, ta);
        MetrikenNachDemStart(monitor.width(), monitor.height());
        TFormRuvRud w;
        w.Einrichten();
        const int W = w.Image1->width(), H = w.Image1->height();
        QCOMPARE(QSize(W, H), QSize(monitor.width() - 241, monitor.height() - 96));
        QCOMPARE(w.Einheit, einheit);
        QCOMPARE(w.K[0].r, r);
        QCOMPARE(QPoint(w.RandX, w.RandY), rand);
        QCOMPARE(QPoint(w.X0, w.Y0), gitter);
        QCOMPARE(w.K[0].I, I1);
        QCOMPARE(w.K[2].Ta - w.K[2].I, ta);
        QCOMPARE(w.K[2].Tb - w.K[2].I, QPoint(ta.y(), -ta.x()));
        QCOMPARE(w.TextLinks, (w.RandX + w.SeiteC + W - w.TextBreite) / 2);
        // The free square of the grid has the side c; the grid and the copies stay on the canvas
        // with the labels below them.
        QCOMPARE(w.G[4][0].x() - w.G[2][0].x(), w.SeiteC);
        QCOMPARE(w.G[2][2].y() - w.G[2][4].y(), w.SeiteC);
        QVERIFY(w.G[4][4].x() < W && w.G[4][4].y() > 0);
        QVERIFY(w.B[3].y() + Zeilenhoehe < H);
        // Copy k's hypotenuse is one altitude and a margin below copy k - 1's.
        for (int k = 1; k < 4; ++k)
            QCOMPARE(w.A[size_t(k)].y() - w.A[size_t(k - 1)].y(), w.RandY + w.HoeheH);
        PythDatenInitialisieren();
    }

    void texteImBild_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<bool>("deutsch");
        // The four screens, and the smallest window the program lays its pages out for.
        for (const QSize m : {QSize(1024, 768), QSize(1280, 1024), QSize(1680, 1050), QSize(1920, 1080), QSize(1000, 700)})
            for (const bool d : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(m.width()).arg(m.height()).arg(d ? "de" : "en")))
                    << m << d;
    }
    void texteImBild()
    {
        // Every line of every block stays on the canvas right of the copies; blocks 5 to 7
        // stand below the grid's labels; the panels of the last steps leave block 7 free.
        QFETCH(QSize, monitor);
        QFETCH(bool, deutsch);
        MetrikenNachDemStart(monitor.width(), monitor.height());
        Deutsch = deutsch;
        TFormRuvRud w;
        w.Einrichten();
        w.show();
        Ereignisse();
        BisSchritt(w, w.SchrittZahl);
        Ereignisse();
        const int W = w.Image1->width(), H = w.Image1->height();
        const QRect leinwand(0, 0, W, H);
        for (int k = 1; k <= 7; ++k) {
            const QRect z = Umriss(w, k);
            QVERIFY2(leinwand.contains(z), qPrintable(QStringLiteral("block %1 at %2,%3 %4x%5")
                                                          .arg(k).arg(z.x()).arg(z.y()).arg(z.width()).arg(z.height())));
            QVERIFY(z.left() > w.B[0].x());
        }
        for (int k = 5; k <= 7; ++k)
            QVERIFY(w.TextY[size_t(k)] >= w.Y0 + Zeilenhoehe);
        const QPoint ursprung = w.Image1->pos();
        const QRect block7 = Umriss(w, 7);
        // The square of side a + b with its labels and dimension lines, read from the picture.
        const QRect gitter(w.G[0][4], w.G[4][0] + QPoint(0, w.K[0].r + w.K[0].r / 2 + 8));
        for (TPanel *p : {w.PanelSatz, w.PanelRuvRud}) {
            QVERIFY(p->isVisible());
            const QRect r = p->geometry().translated(-ursprung);
            QVERIFY2(leinwand.contains(r), qPrintable(QStringLiteral("panel at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            // On the smallest monitor the history panel keeps its readable size and finds no free
            // part: it lies over the texts, in front, until a click hides it.
            if (p == w.PanelRuvRud && monitor == QSize(1000, 700)) {
                QVERIFY(r.width() >= 360);
                continue;
            }
            QVERIFY2(!r.intersects(block7), qPrintable(QStringLiteral("panel at %1,%2 %3x%4 over block 7")
                                                           .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            // It may stand in the free square, but it hides nothing of the square of side a + b.
            const QRect ueber = r.intersected(gitter);
            QVERIFY2(ueber.isEmpty() || Gemalt(&w, ueber) == 0,
                     qPrintable(QStringLiteral("panel at %1,%2 %3x%4 over the grid").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
        QVERIFY(!w.PanelSatz->geometry().intersects(w.PanelRuvRud->geometry()));
        Deutsch = true;
        PythDatenInitialisieren();
    }

    // ------------------------------------------------------------ text blocks

    void blockPositionen()
    {
        const int zh = Zeilenhoehe;
        BisSchritt(*f, 4);
        QCOMPARE(f->TextY[1], f->RandY);
        QCOMPARE(f->TextY[2], f->RandY + 4 * zh);
        QCOMPARE(f->TextY[3], f->RandY + 4 * zh + Zeilenhoehe125);
        QCOMPARE(f->TextY[4], f->RandY + 8 * zh + Zeilenhoehe125);
        QCOMPARE(f->TextY[5], f->RandY + 3 * (f->RandY + f->HoeheH));
        BisSchritt(*f, 13);
        QCOMPARE(f->TextY[6], f->Y0 + 2 * zh);
        QCOMPARE(f->TextY[7], f->Y0 + 2 * f->K[0].r);
        // Block 7's second line puts its equals sign right above the third line's. (Written
        // once more where it stands, which leaves the picture as it is.)
        const QImage vorher = Bild(*f);
        TCanvas &c = f->Leinwand();
        const auto z = f->Block(7, f->TextLinks, f->TextY[7]).Schreiben(c);
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
        QCOMPARE(int(z.size()), 3);
        QCOMPARE(z[1].Ende.y(), f->TextY[7] + zh);
        QCOMPARE(z[2].Ende.y(), f->TextY[7] + 2 * zh);
        const int gleich = z[2].X(QStringLiteral("gleich"));
        c.Font.Name = QStringLiteral("Comic Sans MS");
        c.Font.Groesse = SchriftNormal;
        c.Font.Fett = false;
        QCOMPARE(z[1].Rechts - c.TextWidth(QStringLiteral("=  4 • ½ab  +  c²")), gleich);
        QVERIFY(gleich > f->TextLinks + c.TextWidth(QStringLiteral("a² + 2ab + b²  ")));
    }

    void blockFarben()
    {
        // Block 3: the formula line wholly in the label colour, "c" coloured within a black line;
        // both gone once step 4 erases blocks 1 to 4.
        const TColor farbig = FarbeBeschriftung;
        BisSchritt(*f, 2);
        const QRect z1 = Zeile(*f, 3, 1), z3 = Zeile(*f, 3, 3);
        QVERIFY(Zaehlen(*f, farbig, z3) > 40);
        QCOMPARE(Zaehlen(*f, clSchwarz, z3), 0);
        QVERIFY(Zaehlen(*f, farbig, z1) > 5);
        QVERIFY(Zaehlen(*f, clSchwarz, z1) > 100);
        QVERIFY(Zaehlen(*f, clSchwarz, Zeile(*f, 1, 0)) > 100);
        f->BitBtnWeiterClick();
        f->BitBtnWeiterClick();
        QCOMPARE(Zaehlen(*f, farbig, z3), 0);
        QCOMPARE(Zaehlen(*f, farbig, z1), 0);
    }

    void bloeckeGeloescht()
    {
        // Blocks 1 to 4 stand where the grid and its labels come: step 4 erases them first. No
        // black pixel is left in the grid above its bottom edge, nor between its labels and block 5.
        BisSchritt(*f, 3);
        const int W = f->Image1->width();
        const QRect gitter(QPoint(f->TextLinks, f->RandY), QPoint(W - 1, f->Y0 - 2));
        const QRect darunter(QPoint(f->TextLinks, f->Y0 + Zeilenhoehe), QPoint(W - 1, f->RandY + 3 * (f->RandY + f->HoeheH) - 1));
        QVERIFY(Zaehlen(*f, clSchwarz, gitter) > 500);
        QVERIFY(Zaehlen(*f, clSchwarz, darunter) > 100);
        f->BitBtnWeiterClick();
        QCOMPARE(Zaehlen(*f, clSchwarz, gitter), 0);
        QCOMPARE(Zaehlen(*f, clSchwarz, darunter), 0);
        QVERIFY(Zaehlen(*f, clSilber, gitter) > 500);
        // Block 5 then goes in step 5, block 6 in step 12.
        const QRect block5 = Umriss(*f, 5);
        QVERIFY(Zaehlen(*f, clSchwarz, block5) > 100);
        f->BitBtnWeiterClick();
        QCOMPARE(Zaehlen(*f, clSchwarz, block5), 0);
        BisSchritt(*f, 11);
        const QRect block6 = Umriss(*f, 6);
        QVERIFY(Zaehlen(*f, clSchwarz, block6) > 100);
        f->BitBtnWeiterClick();
        QCOMPARE(Zaehlen(*f, clSchwarz, block6), 0);
    }

    // ------------------------------------------------------------ pieces and cells

    void farben_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("wo");
        QTest::addColumn<QString>("farbe");
        // Points are given by name and computed from the figure in farben().
        auto zeile = [](int s, const char *wo, TColor c) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(s).arg(QLatin1String(wo)))) << s << QString::fromLatin1(wo) << Hex(c);
        };
        const TColor hg = FarbeAus(FarbeHintergrund), gelb = FarbeAus(FarbeDreieck), orange = FarbeAus(FarbeHellorange);
        zeile(0, "triangle 1", gelb);
        zeile(1, "triangle 2 inside the circle", gelb);
        zeile(4, "cell A Tc of copy 4", hg);
        zeile(4, "grid line x3 in the free square", clSilber);
        zeile(5, "piece A Tc of copy 4", TeilA);
        zeile(5, "cell A Tc of copy 4", TeilA);
        zeile(5, "cell A Tb of copy 4", hg);
        zeile(8, "piece B Ta of copy 4", TeilB);
        zeile(8, "cell B Ta of copy 4", TeilB);
        zeile(9, "square of copy 4", orange);
        zeile(9, "cell square of copy 4", orange);
        zeile(10, "cell A Tc of copy 3", TeilA);
        zeile(10, "cell square of copy 3", orange);
        zeile(11, "cell B Tc of copy 2", TeilB);
        zeile(12, "cell A Tb of copy 1", TeilA);
        zeile(12, "cell square of copy 1", orange);
        zeile(12, "piece A Tc of copy 1", TeilA);
        zeile(12, "grid line x3 in the free square", clSilber);
        zeile(13, "grid line x3 in the free square", hg);
        zeile(13, "cell square of copy 1", orange);
        zeile(14, "piece A Tc of copy 1", gelb);
        zeile(14, "rectangle of one triangle", gelb);
        zeile(14, "cell square of copy 1", orange);
        zeile(15, "cell B Ta of copy 4", TeilB);
    }
    void farben()
    {
        QFETCH(int, schritt);
        QFETCH(QString, wo);
        QFETCH(QString, farbe);
        BisSchritt(*f, schritt);
        const auto &K = f->K;
        const auto &A = f->A;
        const auto &B = f->B;
        const auto &C = f->C;
        const int r = K[0].r;
        QPoint p;
        if (wo == QLatin1String("triangle 1"))
            p = Schwerpunkt({A[0], B[0], C[0]});
        else if (wo == QLatin1String("triangle 2 inside the circle"))
            p = K[1].I + QPoint(r / 2, r / 3);
        else if (wo == QLatin1String("cell A Tc of copy 4"))
            p = Schwerpunkt({g(3, 0), g(4, 0), g(4, 1)});
        else if (wo == QLatin1String("cell A Tb of copy 4"))
            p = Schwerpunkt({g(3, 0), g(3, 1), g(4, 1)});
        else if (wo == QLatin1String("piece A Tc of copy 4"))
            p = Schwerpunkt(K[3].StueckATc(A[3]));
        else if (wo == QLatin1String("piece B Ta of copy 4"))
            p = Schwerpunkt(K[3].StueckBTa(B[3]));
        else if (wo == QLatin1String("cell B Ta of copy 4"))
            p = Schwerpunkt({g(2, 1), g(3, 1), g(3, 0)});
        else if (wo == QLatin1String("square of copy 4"))
            p = Schwerpunkt(K[3].Quadrat(C[3]));
        else if (wo == QLatin1String("cell square of copy 4"))
            p = Schwerpunkt({g(1, 1), g(2, 1), g(2, 0), g(1, 0)});
        else if (wo == QLatin1String("cell A Tc of copy 3"))
            p = Schwerpunkt({g(3, 1), g(4, 1), g(4, 2)});
        else if (wo == QLatin1String("cell square of copy 3"))
            p = Schwerpunkt({g(1, 2), g(2, 2), g(2, 1), g(1, 1)});
        else if (wo == QLatin1String("cell B Tc of copy 2"))
            p = Schwerpunkt({g(0, 2), g(0, 3), g(1, 2)});
        else if (wo == QLatin1String("cell A Tb of copy 1"))
            p = Schwerpunkt({g(1, 3), g(2, 3), g(2, 4)});
        else if (wo == QLatin1String("cell square of copy 1"))
            p = Schwerpunkt({g(0, 0), g(0, 1), g(1, 1), g(1, 0)});
        else if (wo == QLatin1String("piece A Tc of copy 1"))
            p = Schwerpunkt(K[0].StueckATc(A[0]));
        else if (wo == QLatin1String("grid line x3 in the free square"))
            p = QPoint(g(3, 0).x(), (g(3, 2).y() + g(3, 3).y()) / 2 + 4);
        else if (wo == QLatin1String("rectangle of one triangle"))
            p = (g(0, 4) + g(1, 1)) / 2 + QPoint(0, r);
        QVERIFY2(!p.isNull(), qPrintable(wo));
        QCOMPARE(Hex(pixel(p)), farbe);
    }

    // ------------------------------------------------------------ flashes

    void blitze_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("paare");   // piece-cell pairs of the step
        QTest::addColumn<int>("faktor");  // the wait factor w
        QTest::newRow("step 5, tempo 1") << 5 << 1 << 1 << 25;
        QTest::newRow("step 9, tempo 3") << 9 << 3 << 1 << 25;
        QTest::newRow("step 10, tempo 2") << 10 << 2 << 5 << 10;
        QTest::newRow("step 12, tempo 1") << 12 << 1 << 5 << 5;
        QTest::newRow("step 11, tempo 4") << 11 << 4 << 5 << 10;
    }
    void blitze()
    {
        // Each pair flashes 5 - tempo times: lit for (5 - tempo)·w, dark for twice that. At
        // tempo 4 it is drawn once, without a wait.
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, paare);
        QFETCH(int, faktor);
        BisSchritt(*f, schritt - 1, tempo);
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        const std::vector<int> &w = v.uhr.Wartezeiten;
        const int z = tempo < 4 ? 5 - tempo : 0;
        QCOMPARE(int(w.size()), paare * z * 2);
        for (size_t i = 0; i < w.size(); ++i)
            QCOMPARE(w[i], (5 - tempo) * faktor * (i % 2 == 0 ? 1 : 2));
        QCOMPARE(f->Schritt, schritt);
    }

    void blitzBild()
    {
        // While lit, the piece is yellow and its cell blank; then both take the piece's colour.
        BisSchritt(*f, 4, 1);
        const QPoint teil = Schwerpunkt(f->K[3].StueckATc(f->A[3]));
        const QPoint zelle = Schwerpunkt({g(3, 0), g(4, 0), g(4, 1)});
        TVirtuelleUhrAktiv v;
        std::vector<QString> t, z;
        v.uhr.BeiWarten = [&](int) {
            t.push_back(Hex(pixel(teil)));
            z.push_back(Hex(pixel(zelle)));
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(t.size()), 8);
        for (size_t i = 0; i < t.size(); ++i) {
            QCOMPARE(t[i], Hex(i % 2 == 0 ? FarbeAus(FarbeDreieck) : TeilA));
            QCOMPARE(z[i], Hex(i % 2 == 0 ? FarbeAus(FarbeHintergrund) : TeilA));
        }
    }

    void menueImBlitz()
    {
        // Back to the menu inside a flash ends it: nothing more is drawn or waited, and the
        // window opens again on a clean step 0.
        BisSchritt(*f, 0);
        const QImage anfang = Bild(*f);
        BisSchritt(*f, 9, 1);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 5)
                f->BitBtnBeendenClick();
        };
        f->BitBtnWeiterClick();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
        v.uhr.BeiWarten = nullptr;
        f->show();
        Ereignisse();
        QCOMPARE(f->Schritt, 0);
        const QString d = AbweichungBeschreiben(Bild(*f), anfang);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // ------------------------------------------------------------ panels and language

    void panels()
    {
        QCOMPARE(f->PanelDatum->Caption(), QStringLiteral("15.09.2017"));
        // 585 x 481 where the window leaves room for it left of the grid and the texts.
        QCOMPARE(f->PanelRuvRud->height(), 481);
        QCOMPARE(f->PanelRuvRud->width(), qMin(585, qMin(f->X0, f->TextLinks) - 16));
        for (int s = 0; s <= 15; ++s) {
            BisSchritt(*f, s);
            QCOMPARE(f->PanelSatz->isVisible(), s >= 14);
            QCOMPARE(f->PanelRuvRud->isVisible(), s == 15);
        }
    }

    void satzErstPlatziertGezeigt()
    {
        // The formula panel shows once step 14 has sized and placed it, and only there.
        BisSchritt(*f, 13);
        TZeigeProtokoll p;
        f->PanelSatz->installEventFilter(&p);
        f->BitBtnWeiterClick();
        f->PanelSatz->removeEventFilter(&p);
        QCOMPARE(int(p.Gezeigt.size()), 1);
        QCOMPARE(p.Gezeigt[0], f->PanelSatz->geometry());
        const int W = f->Image1->width(), H = f->Image1->height();
        const int w = f->PanelSatz->width() - 16, h = f->PanelSatz->height() - 16;
        QVERIFY(w <= W - f->X0 - 32);
        QVERIFY(h <= H - 2 * Zeilenhoehe - f->TextY[7] - 24);
        QCOMPARE(f->PanelSatz->x(), (W + f->X0 - w) / 2);
        QCOMPARE(f->PanelSatz->y(), (H + f->TextY[7] + 2 * Zeilenhoehe - h + 24) / 2);
        QCOMPARE(f->PanelSatz->Caption(), QStringLiteral(" a² + b²  =  c² "));
    }

    void sprache()
    {
        BisSchritt(*f, 15);
        const QImage vorher = Bild(*f);
        const QRect satz = f->PanelSatz->geometry();
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, 15);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem from Ruv Rud"));
        const QString text = f->RichEditRuvRud->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("The author of this proof is the Chinese mathematician")));
        QVERIFY(text.contains(QStringLiteral("Ruv Rud  (* 225  † 295)")));
        QVERIFY(f->PanelSatz->isVisible() && f->PanelRuvRud->isVisible());
        QCOMPARE(f->PanelSatz->geometry(), satz);
        // Only the texts changed: block 7 is English, the figure left of the grid is the same.
        // The regions in the canvas image, which is finer than the logical size by its fineness.
        const QImage nachher = Bild(*f);
        const int k = f->Leinwand().Feinheit();
        auto fein = [k](const QRect &r) { return QRect(r.topLeft() * k, r.size() * k); };
        const QRect links = fein(QRect(0, 0, f->X0 - 8, f->Image1->height()));
        QCOMPARE(Abweichung(nachher.copy(links), vorher.copy(links)), 0);
        const QRect zeile0 = fein(Zeile(*f, 7, 0));
        QVERIFY(Abweichung(nachher.copy(zeile0), vorher.copy(zeile0)) > 50);
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras nach Ruv Rud"));
        QVERIFY(f->RichEditRuvRud->toPlainText().startsWith(QStringLiteral("Dieser Beweis stammt von dem chinesischen Mathematiker")));
        QCOMPARE(Abweichung(Bild(*f), vorher), 0);
    }
};

PYTH_TEST_MAIN(TestRuvRud, 1043, 780)
#include "test_ruvrud.moc"
