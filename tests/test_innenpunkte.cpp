// Colours inside the pieces of the proof windows: for each window one table of points computed
// from the figure's own numbers (sides, points, layout of the drawing surface) with the colour the
// picture must show there after a step. The points lie in the pieces, and beside some edges a few
// pixels inside and outside, so that a corner moved by a few pixels, two fills swapped or an erase
// box shifted by half a line fails here with window, screen, fineness, language and step named.
//
// Every row is checked on a 1024 x 768 and a 1920 x 1080 monitor, at fineness 1 (classic pixels)
// and 2 (as on the screen), and in both languages where the picture differs.
// PYTH_FENSTER=TFormName runs the table of that window only.
#include "beweishilfe.h"
#include "fenstersatz.h"
#include "metriken.h"

#include "platform/Canvas.h"
#include "platform/Steuerelemente.h"
#include "proofs/area/UnitRedazo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Rounding as the figures round: halves to the even neighbour.
int rund(double x)
{
    // std::nearbyint rounds in the current rounding mode, which by default is
    // round-to-nearest-even: rund(2.5) = 2, rund(3.5) = 4 and rund(-0.5) = 0.
    return int(std::nearbyint(x));
}

// The point a fraction t along P -> Q.
QPoint auf(QPoint P, QPoint Q, double t)
{
    // Both coordinates are interpolated in double and each is rounded with rund. P (0, 0), Q (10,
    // 5) and t 0.3 give (3, 1.5), and so (3, 2).
    return QPoint(rund(P.x() + t * (Q.x() - P.x())), rund(P.y() + t * (Q.y() - P.y())));
}

QPoint mitte(QPoint p, QPoint q)
{
    // Dividing a QPoint by a number rounds each coordinate with qRound, halves away from zero,
    // unlike rund: mitte((0, 0), (3, 5)) is (2, 3). The ecke helpers of the tables divide the same
    // way.
    return (p + q) / 2;
}

// The point a fraction t along P -> Q, moved d pixels off the line towards the side of R
// (a negative d moves it to the other side).
QPoint beiKante(QPoint P, QPoint Q, QPoint R, double t, double d)
{
    // (x, y) is the unrounded point at fraction t along PQ; rounding happens only once, at the
    // end.
    const double x = P.x() + t * (Q.x() - P.x()), y = P.y() + t * (Q.y() - P.y());
    // (dx, dy) turned a quarter: a normal of PQ, not yet of unit length.
    double nx = -(Q.y() - P.y()), ny = Q.x() - P.x();
    // Divides by the length of PQ so that d counts pixels whatever the length of the side.
    const double l = std::hypot(nx, ny);
    nx /= l;
    ny /= l;
    // If the normal points away from R, it is flipped, so a positive d always lands on R's side.
    // With P (0, 0), Q (10, 0), R (5, 5), t 0.5 the normal is (0, 1), and d 3 gives (5, 3) while d
    // -3 gives (5, -3).
    if (nx * (R.x() - x) + ny * (R.y() - y) < 0) {
        nx = -nx;
        ny = -ny;
    }
    return QPoint(rund(x + d * nx), rund(y + d * ny));
}

TColor farbe(const TFarbe &f)
{
    // Turns a figure colour into the TColor that PixelBei's result is compared with.
    return FarbeAus(f);
}

// The drawing surface of a proof window for the current metrics.
struct TFlaeche {
    // Width and height of the drawing surface in pixels, as Flaeche computes them.
    int W = 0, H = 0;
};

TFlaeche Flaeche()
{
    // Reads the globals SpalteLinks and BildHoehe, so it only holds after MetrikenNachDemStart for
    // the monitor in question. SpalteLinks 1000 and BildHoehe 700 would give 984 by 644.
    return {SpalteLinks - 16, BildHoehe - 56};
}

// One row of a window's table.
struct TZeile {
    // The step the window must have reached before the pixel is read.
    int schritt;
    // The point handed to PixelBei, in the same coordinates the tables compute their figures in.
    QPoint punkt;
    // The exact colour expected there; it is stored as uint in the data rows and compared as
    // TColor.
    TColor farbe;
    // Human-readable description that becomes part of the data row's name.
    QString was;
};
using TZeilen = std::vector<TZeile>;

// Four rows about the corner P of a piece with the neighbours Q and R: 3 pixels inside and
// outside both of its sides, at the fraction t of each side from P. A corner moved by 3 pixels
// moves one of its sides across one of these points.
void eckZeilen(TZeilen &z, int schritt, QPoint P, QPoint Q, QPoint R, double t, TColor innen, TColor aussenQ,
               TColor aussenR, const QString &name)
{
    // beiKante is taken towards R from side PQ, so +3 lies inside the angle at P and -3 outside
    // it. The second pair swaps Q and R to do the same for side PR. With P (0, 0), Q (100, 0), R
    // (0, 100) and t 0.1 the rows test (10, 3), (10, -3), (3, 10) and (-3, 10).
    z.push_back({schritt, beiKante(P, Q, R, t, 3), innen, name + QLatin1String(": 3 px inside the side to the first neighbour")});
    z.push_back({schritt, beiKante(P, Q, R, t, -3), aussenQ, name + QLatin1String(": 3 px outside the side to the first neighbour")});
    z.push_back({schritt, beiKante(P, R, Q, t, 3), innen, name + QLatin1String(": 3 px inside the side to the second neighbour")});
    z.push_back({schritt, beiKante(P, R, Q, t, -3), aussenR, name + QLatin1String(": 3 px outside the side to the second neighbour")});
}

// What a window's table is made of: the rows for a drawing surface and language. The window,
// freshly set up, gives what its panels decide (the height a history panel takes at its place).
using TTabelle = std::function<TZeilen(const TFlaeche &, bool deutsch, TBeweisFenster *f)>;

// The two monitors every table is built for. Each row carries its size, so pruefen sets exactly
// the same metrics again.
const QList<QSize> Bildschirme = {{1024, 768}, {1920, 1080}};

bool gewaehlt(const char *klasse)
{
    // An unset or empty PYTH_FENSTER selects every window; otherwise only the class with exactly
    // that name.
    const QString nur = qEnvironmentVariable("PYTH_FENSTER");
    return nur.isEmpty() || nur == QLatin1String(klasse);
}

// The data of a window's table: every row on both monitors, at fineness 1 and 2, in the
// languages given; the rows of one window, screen, fineness and language stand together.
void tabelle(const char *klasse, const TTabelle &t, std::initializer_list<bool> sprachen = {true})
{
    // The columns read by pruefen's QFETCH calls, with the same names and types.
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<int>("feinheit");
    QTest::addColumn<bool>("deutsch");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<uint>("farbe");
    // A window that was not chosen gets one row with an empty monitor size; pruefen skips when it
    // sees it.
    if (!gewaehlt(klasse)) {
        QTest::newRow("another window chosen") << QSize() << 0 << true << 0 << QPoint() << 0u;
        return;
    }
    for (const QSize &m : Bildschirme) {
        // Data and monitor metrics are reset before Flaeche and window creation, because both read
        // these globals.
        PythDatenInitialisieren();
        MetrikenNachDemStart(m.width(), m.height());
        const TFlaeche fl = Flaeche();
        // Deutsch is set before the window is created, so the window is made in that language.
        // Tables whose picture differs by language receive d.
        for (const bool d : sprachen) {
            Deutsch = d;
            // This window lives only for this pass and only serves to compute the table; pruefen
            // builds its own windows.
            std::unique_ptr<TForm> fenster = Erzeugen(QLatin1String(klasse));
            auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
            if (!f)
                QFAIL(qPrintable(QStringLiteral("%1 is not a proof window of the window set").arg(QLatin1String(klasse))));
            f->show();
            Ereignisse();
            // The table function gets a window at step 0; the Redazo table, for example, reads the
            // height of a panel from it.
            BisSchritt(f, 0);
            // The rows are computed once per monitor and language and reused for both finenesses.
            TZeilen zeilen = t(fl, d, f);
            // By step, so that the window plays forward through the rows.
            std::stable_sort(zeilen.begin(), zeilen.end(), [](const TZeile &x, const TZeile &y) { return x.schritt < y.schritt; });
            // Each row is emitted twice: first all rows at fineness 1, then all at fineness 2.
            // Each group runs on one window in pruefen, which therefore only steps forward.
            for (const int k : {1, 2})
                for (const TZeile &z : zeilen)
                    QTest::newRow(qPrintable(QStringLiteral("%1x%2 k%3 %4 step %5: %6 (%7,%8)")
                                                 .arg(m.width()).arg(m.height()).arg(k)
                                                 .arg(d ? QLatin1String("de") : QLatin1String("en"))
                                                 .arg(z.schritt).arg(z.was).arg(z.punkt.x()).arg(z.punkt.y())))
                        << m << k << d << z.schritt << z.punkt << uint(z.farbe);
        }
    }
    // Leaves the data in their initial state, so later data functions and pruefen start from the
    // same point.
    PythDatenInitialisieren();
}

} // namespace

// Each window pairs a data function, which builds rows through tabelle, with a one-line slot that
// calls pruefen with the same class name. fenster, f and schluessel keep one window alive across
// consecutive rows.
class TestInnenpunkte : public QObject {
    Q_OBJECT

    // The window of the rows being checked, kept while window, screen, fineness and language stay.
    std::unique_ptr<TForm> fenster;
    // Non-owning pointer into fenster; null when no window is held or the cast failed.
    TBeweisFenster *f = nullptr;
    // Identifies the held window by class, monitor, fineness and language. A row with any other
    // combination needs a new window.
    QString schluessel;

    TBeweisFenster *fensterFuer(const char *klasse, QSize m, int feinheit, bool deutsch)
    {
        // The key joins the class name, the monitor size, the fineness and the language.
        const QString k = QStringLiteral("%1 %2x%3 %4 %5").arg(QLatin1String(klasse)).arg(m.width()).arg(m.height())
                              .arg(feinheit).arg(deutsch);
        // With the same key the window is reused as it is, left at whatever step the previous row
        // reached.
        if (k == schluessel && f)
            return f;
        f = nullptr;
        // The old window is destroyed before the data are reset and the new window is created.
        fenster.reset();
        schluessel = k;
        PythDatenInitialisieren();
        MetrikenNachDemStart(m.width(), m.height());
        Deutsch = deutsch;
        // A fixed seed of 7 makes any random choice in a window the same for every row and every
        // run.
        ZufallSaat(7);
        // The fineness is set before the window is created, so its canvas uses it; pruefen checks
        // this with Leinwand().Feinheit().
        TBild::SetzeFeinheit(feinheit);
        fenster = Erzeugen(QLatin1String(klasse));
        f = qobject_cast<TBeweisFenster *>(fenster.get());
        // Returns null if the class is not a proof window; pruefen then fails with the class name.
        if (!f)
            return nullptr;
        f->show();
        Ereignisse();
        // Starts at step 0, just as the window that computed the table did.
        BisSchritt(f, 0);
        return f;
    }

    // One row: the window at the step (played forward without animation), the colour at the point.
    void pruefen(const char *klasse)
    {
        QFETCH(QSize, bildschirm);
        QFETCH(int, feinheit);
        QFETCH(bool, deutsch);
        QFETCH(int, schritt);
        QFETCH(QPoint, punkt);
        QFETCH(uint, farbe);
        // The empty size marks the placeholder row that tabelle writes for windows not chosen.
        if (bildschirm.isEmpty())
            QSKIP("PYTH_FENSTER names another window");
        // The virtual clock is active for this row, so steps play without real waiting.
        TVirtuelleUhrAktiv v;
        TBeweisFenster *g = fensterFuer(klasse, bildschirm, feinheit, deutsch);
        QVERIFY2(g, klasse);
        const TFlaeche fl = Flaeche();
        // Image1 must have the size the table assumed. Otherwise every point would be off, and
        // this check names that cause before any colour check.
        QCOMPARE(QSize(g->Image1->width(), g->Image1->height()), QSize(fl.W, fl.H));
        QCOMPARE(g->Leinwand().Feinheit(), feinheit);
        // Within a group the rows arrive sorted by step, so rewinding only happens when rows run
        // out of that order, for example when a single row is chosen on the command line.
        if (g->Schritt > schritt)
            BisSchritt(g, schritt);
        // Goes forward one step at a time through the Weiter button, the way a user would.
        while (g->Schritt < schritt)
            g->BitBtnWeiterClick();
        QCOMPARE(g->Schritt, schritt);
        const TColor ist = PixelBei(g, punkt);
        // The message gives point, actual colour and expected colour in hex, beside the row name
        // from tabelle.
        QVERIFY2(ist == TColor(farbe), qPrintable(QStringLiteral("at (%1, %2) the colour is %3, expected %4")
                                                      .arg(punkt.x()).arg(punkt.y()).arg(Hex(ist), Hex(TColor(farbe)))));
    }

private slots:
    void cleanupTestCase()
    {
        // f is cleared before the window it points into is deleted.
        f = nullptr;
        fenster.reset();
        // Fineness and data go back to their defaults for whatever runs after this class.
        TBild::SetzeFeinheit(1);
        PythDatenInitialisieren();
    }

    // Variation of the proof by complementation (1): square on c, the two large triangles, the
    // squares on the legs cut out of them, the rectangle of two triangles and the end picture.
    void ergaenzung1_data()
    {
        tabelle("TFormErgaenzung1", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // The figure is u + c + v + h = (20/3 + 5 + 15/4 + 12/5)·e wide and 2·(h + c) high.
            const int e = std::min(int((fl.W - 16) / (3.0 * 4 / 5 + 5 + 3.0 * 5 / 4 + 4.0 * 5 / 3)),
                                   int((fl.H - 16) / ((3.0 * 4 / 5 + 5) * 2)));
            // For e 39: a = 117, b = 156, c = 195.
            const int a = rund(3.0 * e), b = rund(4.0 * e), c = rund(5.0 * e);
            // For e 39: h = rund(93.6) = 94, p = rund(70.2) = 70, q = rund(124.8) = 125, so here p
            // + q = 195 = c.
            const int h = rund(double(a) * b / c), p = rund(double(a) * a / c), q = rund(double(b) * b / c);
            // For e 39: u = 260, v = rund(146.25) = 146, and h2 = 47 by integer division.
            const int u = rund(double(c) * b / a), v = rund(double(c) * a / b), h2 = h / 2;
            // The products are integer divisions: a·c/b = 146 and b·c/a = 260. With fl.W 1000 this
            // gives x0 = 260 + (1000 - 695) / 2 + 47 = 459.
            const int x0 = u + (fl.W - (a * c / b + h + c + b * c / a)) / 2 + h2;
            // With fl.H 600: 2ab/c = 187 and 187 + 390 = 577, so y0 = (600 - 577) / 2 + 94 + 195 =
            // 300. D is then at y 300 and A at 105.
            const int y0 = (fl.H - (2 * a * b / c + 2 * c)) / 2 + h + c;
            // A and B are the top corners of the square ABED on c; C is the apex h above AB, q to
            // the right of A.
            const QPoint A(x0, y0 - c), B(x0 + c, y0 - c), C(x0 + q, y0 - c - h);
            // Ds and Es lie one more c below D and E, the square's place from step 2. F is the
            // apex once the triangle has slid down onto DE.
            const QPoint D(x0, y0), E(x0 + c, y0), Ds(x0, y0 + c), Es(x0 + c, y0 + c), F(x0 + q, y0 - h);
            // Outer corners of the square on the leg D F: D and F moved by the leg turned a
            // quarter, that is by (-h, -q).
            const QPoint B1(x0 - h, y0 - q), B2(x0 + q - h, y0 - q - h);
            // Outer corners of the square on the leg F E, likewise by (h, -p).
            const QPoint A1(x0 + c + h, y0 - p), A2(x0 + q + h, y0 - p - h);
            // G and K extend the line DE by u to the left and v to the right; they are the feet of
            // the two large triangles.
            const QPoint G(x0 - u, y0), K(x0 + c + v, y0);
            // The waiting place of the left large triangle: h2 to the left of and c + h2 below its
            // final place.
            const QPoint L1(x0 - u - h2, y0 + h2 + c), L2(x0 - h2, y0 + h2 + c), L3(x0 - h2, y0 + h2);
            // The waiting place of the right large triangle, mirrored.
            const QPoint R1(x0 + c + v + h2, y0 + h2 + c), R2(x0 + c + h2, y0 + h2 + c), R3(x0 + c + h2, y0 + h2);
            const QPoint L4(x0 - h - h2, y0 + h2 + c - q), R4(x0 + c + h + h2, y0 + h2 + c - p);
            const QPoint T(x0 + c, y0 - h - rund(double(a) * a / c * a / b));
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         hellblau = farbe(FarbeHellblau), hellrot = farbe(FarbeHellrot), gruen = farbe(FarbeGruen),
                         blau = farbe(FarbeBlau);
            // Near a corner of the square, clear of its label in the middle.
            auto eckeQ = [](QPoint P, QPoint Q, QPoint R) { return P + (Q - P) / 5 + (R - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(A, B, C, 0.15, 3), gelb, "3 px inside AB near A"},
                {0, beiKante(A, B, C, 0.15, -3), bg, "3 px below AB near A"},
                {0, beiKante(C, B, A, 0.15, 3), gelb, "3 px inside BC near C"},
                {0, beiKante(C, B, A, 0.15, -3), bg, "3 px outside BC near C"},
                {1, eckeQ(A, B, D), clRot, "square on c, pure red"},
                {1, eckeQ(E, D, B), clRot, "square on c near E"},
                {1, beiKante(D, E, A, 0.9, -3), bg, "3 px below DE"},
                {2, eckeQ(Ds, Es, D), rot, "square on c moved down by c"},
                {2, eckeQ(A, B, D), hellblau, "its old place light blue"},
                {2, Schwerpunkt({A, B, C}), gelb, "triangle still above"},
                {3, Schwerpunkt({D, E, F}), gelb, "triangle slid down to DEF"},
                {3, beiKante(D, F, E, 0.15, 3), gelb, "3 px inside DF near D"},
                {3, beiKante(D, F, E, 0.15, -3), hellblau, "3 px outside DF near D"},
                {3, eckeQ(A, B, D), hellblau, "square ABED above the triangle"},
                {3, eckeQ(Es, Ds, E), rot, "square on c below"},
                {4, Schwerpunkt({L1, L2, L3}), hellrot, "left large triangle waiting"},
                {4, Schwerpunkt({R1, R2, R3}), hellrot, "right large triangle waiting"},
                {4, beiKante(L2, L3, L1, 0.85, 3), hellrot, "3 px inside L2L3 near L3"},
                {4, beiKante(L2, L3, L1, 0.85, -3), bg, "3 px outside L2L3 near L3"},
                {5, Schwerpunkt({G, D, A}), hellrot, "left large triangle moved to GDA"},
                {5, Schwerpunkt({L1, L2, L3}), bg, "its waiting place empty"},
                {5, beiKante(G, A, D, 0.1, 3), hellrot, "3 px inside GA near G"},
                {5, beiKante(G, A, D, 0.1, -3), bg, "3 px outside GA near G"},
                {6, Schwerpunkt({K, E, B}), hellrot, "right large triangle moved to KEB"},
                {6, Schwerpunkt({R1, R2, R3}), bg, "its waiting place empty"},
                {6, beiKante(K, B, E, 0.1, 3), hellrot, "3 px inside KB near K"},
                {7, eckeQ(D, F, B1), gruen, "square on b"},
                {7, eckeQ(B2, B1, F), gruen, "square on b near B2"},
                {7, Schwerpunkt({G, D, B1}), hellrot, "triangle G D B1 left"},
                {7, beiKante(D, B1, G, 0.8, 3), hellrot, "3 px beside D B1 in the left triangle"},
                {7, beiKante(D, B1, G, 0.8, -3), gruen, "3 px beside D B1 in the square on b"},
                {8, eckeQ(F, E, A2), blau, "square on a"},
                {8, eckeQ(A1, A2, E), blau, "square on a near A1"},
                {8, Schwerpunkt({C, A2, F, B2}), hellblau, "rectangle C A2 F B2"},
                {8, Schwerpunkt({K, E, A1}), hellrot, "triangle K E A1 right"},
                {8, beiKante(A2, C, F, 0.2, 3), hellblau, "3 px inside A2C near A2"},
                {8, beiKante(A2, C, F, 0.2, -3), bg, "3 px outside BC near A2"},
                {8, Schwerpunkt({B, A2, T}), hellblau, "strip B A2 T light blue"},
                {9, Schwerpunkt({L1, L2, L4}), hellrot, "triangle G D B1 moved down to L1 L2 L4"},
                {9, Schwerpunkt({L4, L2, L3}), bg, "the rest of the lower left triangle empty"},
                {9, Schwerpunkt({G, D, B1}), bg, "its place empty"},
                {10, Schwerpunkt({R1, R2, R4}), hellrot, "triangle K E A1 moved down to R1 R2 R4"},
                {10, Schwerpunkt({K, E, A1}), bg, "its place empty"},
                {11, Innen(A2, C, F), hellrot, "rectangle faded to light red, half at A2"},
                {11, Innen(B2, C, F), hellrot, "rectangle faded to light red, half at B2"},
                {11, beiKante(C, F, A2, 0.5, 4), hellrot, "4 px beside the diagonal"},
                {11, mitte(C, F), clSchwarz, "the diagonal C F"},
                {12, Schwerpunkt({C, A2, F, B2}), bg, "rectangle moved away"},
                {12, Schwerpunkt({L1, L2, L3}), hellrot, "lower left large triangle complete"},
                {12, Schwerpunkt({R1, R2, R3}), hellrot, "lower right large triangle complete"},
                {12, beiKante(L1, L3, L2, 0.5, 3), hellrot, "3 px inside L1L3"},
                {12, beiKante(L1, L3, L2, 0.5, -3), bg, "3 px outside L1L3"},
                {12, eckeQ(D, F, B1), gruen, "square on b stays"},
                {12, eckeQ(F, E, A2), blau, "square on a stays"},
                {13, Schwerpunkt({L1, L2, L3}), bg, "lower left large triangle faded out"},
                {13, Schwerpunkt({R1, R2, R3}), bg, "lower right large triangle faded out"},
                {13, eckeQ(Ds, Es, D), rot, "square on c"},
                {13, Schwerpunkt({D, E, F}), gelb, "triangle DEF"},
            };
            // Corner C at step 0 with the neighbours A and B, a third of the way along each side.
            eckZeilen(z, 0, C, A, B, 0.3, gelb, bg, bg, "corner C of the triangle");
            // Corner L2 of the waiting triangle at step 4, close to L2 along both sides.
            eckZeilen(z, 4, L2, L1, L3, 0.1, hellrot, bg, bg, "corner L2 of the waiting left triangle");
            return z;
        });
    }
    // The class name must match the one given to tabelle; pruefen builds its window from it.
    void ergaenzung1() { pruefen("TFormErgaenzung1"); }

    // Proof by complementation (2): the square on c, its copy in the large square, the four
    // triangles from the waiting rectangles, the second filling and the squares on the legs.
    void ergaenzung2_data()
    {
        tabelle("TFormErgaenzung2", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // The width budget comes from SpalteLinks, not fl.W, and both divisions are integer
            // ones. SpalteLinks 600 and fl.H 500 give 584 / 52 = 11 and 484 / 40 = 12, so e = 11.
            const int e = std::min((SpalteLinks - 16) / 52, (fl.H - 16) / 40);
            // For e 11: a = 55, b = 132, g = max(27, 24) = 27. For small e the gap g never drops
            // below 24.
            const int a = 5 * e, b = 12 * e, g = std::max(a / 2, 24);
            // The centred position is clamped. The right limit keeps K4, at x0 + a + b, ten pixels
            // inside the surface. The left limit keeps O1, at x0 - a - 2b - 2g, at x 9 or more.
            // Because max is applied last, the left limit wins when the two clash.
            const int x0 = std::max(std::min((SpalteLinks - (2 * a + 3 * b + 2 * g)) / 2 + 2 * b + a + 2 * g, fl.W - 8 - 2 - (a + b)), 8 + 1 + a + 2 * b + 2 * g);
            // Centres the figure's height, 2a + 2b + 2g, within fl.H - 16, then puts y0 at the
            // triangle's right angle.
            const int y0 = (fl.H - 16 - (2 * a + 2 * b + 2 * g)) / 2 + 2 * a + b + g;
            // Right angle at C, B a above it, A b to its right.
            const QPoint C(x0, y0), B(x0, y0 - a), A(x0 + b, y0);
            // The square on c, standing on the hypotenuse A B: K1 is A and K2 is B.
            const QPoint K1(x0 + b, y0), K2(x0, y0 - a), K3(x0 + a, y0 - a - b), K4(x0 + a + b, y0 - b);
            // The large square of side a + b, g to the left of C, with the copy of the square on c
            // inside it.
            const QPoint G1(x0 - a - b - g, y0 - a - b), G2(x0 - g, y0 - a - b), G3(x0 - g, y0), G4(x0 - a - b - g, y0);
            // The corners of that copy, one on each side of the large square.
            const QPoint S1(x0 - a - g, y0), S2(x0 - a - b - g, y0 - a), S3(x0 - b - g, y0 - a - b), S4(x0 - g, y0 - b);
            // T1, T2 and M split the large square at b from its lower right corner; M is the
            // common corner of the two leg squares.
            const QPoint T1(x0 - b - g, y0), T2(x0 - a - b - g, y0 - b), M(x0 - b - g, y0 - b);
            // The upper waiting rectangle, a + b to the left of and a + g above the large square.
            const QPoint O1(x0 - a - 2 * b - 2 * g, y0 - 2 * a - b - g), O2(x0 - a - b - 2 * g, y0 - 2 * a - b - g),
                O3(x0 - a - b - 2 * g, y0 - a - b - g), O4(x0 - a - 2 * b - 2 * g, y0 - a - b - g);
            // The lower waiting rectangle, g below the large square.
            const QPoint U1(x0 - 2 * a - b - 2 * g, y0 + g), U2(x0 - a - b - 2 * g, y0 + g),
                U3(x0 - a - b - 2 * g, y0 + b + g), U4(x0 - 2 * a - b - 2 * g, y0 + b + g);
            // The triangle's slide at step 2, a + g straight down.
            const QPoint unten(0, a + g);
            // The last places of the squares on b (below AC) and on a (left of BC).
            const QPoint Qb1(x0 + b, y0 + b), Qb2(x0, y0 + b), Qa1(x0 - a, y0 - a), Qa2(x0 - a, y0);
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         hellblau = farbe(FarbeHellblau), hellrot = farbe(FarbeHellrot), hellgruen = farbe(FarbeHellgruen),
                         gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
            // A fifth of the diagonal from a corner, clear of the label in the middle.
            auto ecke = [](QPoint P, QPoint R) { return P + (R - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(B, A, C, 0.12, 3), gelb, "3 px inside AB near B"},
                {0, beiKante(B, A, C, 0.12, -3), bg, "3 px outside AB near B"},
                {0, beiKante(A, C, B, 0.2, 3), gelb, "3 px inside AC near A"},
                {0, beiKante(A, C, B, 0.2, -3), bg, "3 px below AC near A"},
                {1, ecke(K1, K3), rot, "square on c near K1"},
                {1, ecke(K3, K1), rot, "square on c near K3"},
                {1, beiKante(K3, K4, K1, 0.15, 3), rot, "3 px inside K3K4 near K3"},
                {1, beiKante(K3, K4, K1, 0.15, -3), bg, "3 px outside K3K4 near K3"},
                {2, Schwerpunkt({A, B, C}) + unten, gelb, "triangle slid down by a + g"},
                {2, Schwerpunkt({A, B, C}), bg, "its first place empty"},
                {2, beiKante(A, C, B, 0.2, -3) + unten, bg, "3 px below the slid AC"},
                {3, ecke(S1, S3), hellblau, "copy of the square on c near S1"},
                {3, ecke(S3, S1), hellblau, "copy of the square on c near S3"},
                {3, beiKante(S2, S3, S1, 0.15, 3), hellblau, "3 px inside S2S3 near S2"},
                {3, beiKante(S2, S3, S1, 0.15, -3), bg, "3 px outside S2S3 near S2"},
                {3, ecke(K1, K3), rot, "square on c stays"},
                {4, Schwerpunkt({U1, U2, U3, U4}), hellrot, "lower waiting rectangle"},
                {4, Schwerpunkt({O1, O2, O3, O4}), hellrot, "upper waiting rectangle"},
                {4, beiKante(O1, O2, O3, 0.1, 3), hellrot, "3 px inside O1O2 near O1"},
                {4, beiKante(O1, O2, O3, 0.1, -3), bg, "3 px above O1O2 near O1"},
                {5, Schwerpunkt({S3, S4, G2}), hellrot, "triangle at S3 S4 G2"},
                {5, Schwerpunkt({O1, O3, O2}), bg, "its half of the upper rectangle empty"},
                {5, Schwerpunkt({O1, O3, O4}), hellrot, "the other half waits"},
                {5, beiKante(S3, S4, G2, 0.15, -3), hellblau, "3 px beside S3S4 in the copy"},
                {6, Schwerpunkt({S4, S1, G3}), hellrot, "triangle at S4 S1 G3"},
                {6, Schwerpunkt({U2, U4, U3}), bg, "its half of the lower rectangle empty"},
                {6, Schwerpunkt({U4, U2, U1}), hellrot, "the other half waits"},
                {7, Schwerpunkt({S1, S2, G4}), hellrot, "triangle at S1 S2 G4"},
                {7, Schwerpunkt({O3, O1, O4}), bg, "upper rectangle empty"},
                {8, Schwerpunkt({S2, S3, G1}), hellrot, "triangle at S2 S3 G1"},
                {8, Schwerpunkt({U4, U2, U1}), bg, "lower rectangle empty"},
                {8, beiKante(S2, S3, G1, 0.85, 3), hellrot, "3 px beside S2S3 near S3 in the triangle"},
                {8, beiKante(S2, S3, G1, 0.85, -3), hellblau, "3 px beside S2S3 near S3 in the copy"},
                {9, Schwerpunkt({S3, S4, G2}), hellgruen, "large square light green over a triangle"},
                {9, ecke(S1, S3), hellgruen, "large square light green over the copy"},
                {9, beiKante(G4, G1, G2, 0.1, -3), bg, "3 px left of G4G1"},
                {10, Schwerpunkt({S3, G2, S4, M}), hellrot, "rectangle S3 G2 S4 M light red"},
                {10, Schwerpunkt({T2, M, T1, G4}), hellrot, "rectangle T2 M T1 G4 light red"},
                {10, ecke(G1, M), hellgruen, "square G1 S3 M T2 light green"},
                {10, ecke(G3, M), hellgruen, "square M S4 G3 T1 light green"},
                {10, beiKante(T2, M, G1, 0.5, 3), hellgruen, "3 px above T2M"},
                {10, beiKante(T2, M, G1, 0.5, -3), hellrot, "3 px below T2M"},
                {11, Schwerpunkt({O1, O2, O3, O4}), hellrot, "rectangle on the upper waiting place"},
                {11, Schwerpunkt({U1, U2, U3, U4}), hellrot, "rectangle on the lower waiting place"},
                {11, Schwerpunkt({S3, G2, S4, M}), bg, "its place in the large square empty"},
                {11, Schwerpunkt({T2, M, T1, G4}), bg, "the other place empty"},
                {11, ecke(G1, M), hellgruen, "square G1 S3 M T2 stays"},
                {12, Schwerpunkt({O1, O2, O3, O4}), bg, "upper rectangle gone"},
                {12, Schwerpunkt({U1, U2, U3, U4}), bg, "lower rectangle gone"},
                {13, ecke(G1, M), blau, "square on a near G1"},
                {13, ecke(M, G1), blau, "square on a near M"},
                {13, ecke(G3, M), hellgruen, "square on b still light green"},
                {14, ecke(G3, M), gruen, "square on b near G3"},
                {14, ecke(M, G3), gruen, "square on b near M"},
                {15, Schwerpunkt({A, B, C}), gelb, "triangle back in its first place"},
                {15, Schwerpunkt({A, B, C}) + unten, bg, "its lower place empty"},
                {16, ecke(Qb1, C), gruen, "square on b below AC"},
                {16, beiKante(Qb2, Qb1, C, 0.1, 3), gruen, "3 px inside its bottom near the left"},
                {16, beiKante(Qb2, Qb1, C, 0.1, -3), bg, "3 px below it"},
                {16, ecke(G3, M), bg, "its place in the large square empty"},
                {16, ecke(G1, M), blau, "square on a still in the large square"},
                {17, ecke(Qa1, C), blau, "square on a left of BC"},
                {17, beiKante(Qa1, Qa2, C, 0.1, 3), blau, "3 px inside its left side near the top"},
                {17, beiKante(Qa1, Qa2, C, 0.1, -3), bg, "3 px left of it"},
                {17, ecke(G1, M), bg, "its place in the large square empty"},
                {18, Schwerpunkt({A, B, C}), gelb, "end: triangle"},
                {18, ecke(K3, K1), rot, "end: square on c"},
                {18, ecke(Qb1, C), gruen, "end: square on b"},
                {18, ecke(Qa1, C), blau, "end: square on a"},
            };
            // Corner K3 of the square on c at step 1, with the neighbours K2 and K4.
            eckZeilen(z, 1, K3, K2, K4, 0.1, rot, bg, bg, "corner K3 of the square on c");
            // Corner O1 of the upper waiting rectangle at step 4.
            eckZeilen(z, 4, O1, O2, O4, 0.1, hellrot, bg, bg, "corner O1 of the upper rectangle");
            return z;
        });
    }
    void ergaenzung2() { pruefen("TFormErgaenzung2"); }

    // Ruviro's proof: the halves of the leg squares sheared, turned and sheared into the two
    // rectangles of the square on c, and the small summary figure at the top.
    void redazo_data()
    {
        // g is the window tabelle set up at step 0; its history panel decides how much height the
        // small figure has left.
        tabelle("TFormRedazo", [](const TFlaeche &fl, bool, TBeweisFenster *g) {
            struct TFigur {
                int c, p, q, h;
                QPoint A, B, C, C1, C2, B1, B2, A1, A2, H, H2;
            };
            // figur(true) is the full-size figure centred in the surface. figur(false) is the
            // summary at the top, whose height budget loses the height the history panel takes at
            // its place.
            auto figur = [&](bool voll) {
                // Below the small figure, the history panel as high as it stands at its place.
                const int W0 = SpalteLinks - 16,
                          H0 = fl.H - 16 - (voll ? 0 : g->Tafeln->HoeheAmPlatz(static_cast<TFormRedazo *>(g)->PanelRedazo));
                // Budgets in units of e: 2 × 60/13 + 13 across and 60/13 + 26 down.
                const int e = std::min(int(W0 / (2.0 * 5 * 12 / 13 + 13)), int(H0 / (5.0 * 12 / 13 + 2 * 13)));
                // For e 10: a = 50, b = 120, c = 130.
                const int a = rund(5.0 * e), b = rund(12.0 * e), c = rund(13.0 * e);
                // For e 10: h = rund(46.15) = 46, p = rund(19.23) = 19 and q = 111. Because q is c
                // - p, p + q = c always.
                const int h = rund(double(a) * b / c), p = rund(double(a) * a / c), q = c - p;
                // A quarter of the spare width lies to the left, plus h for the square on b that
                // reaches h to the left of A.
                const int x0 = (W0 - (2 * h + c)) / 4 + h;
                // The full figure is centred in a height of 2c + h. The summary puts its base line
                // c + h from the top.
                const int y0 = voll ? (fl.H - 16 - (2 * c + h)) / 2 + h + c : c + h;
                // The aggregate fills the fields in declaration order. C1 and C2 are the lower
                // corners of the square on c, H is the altitude's foot on AB and H2 lies straight
                // below it on the square's bottom.
                return TFigur{c, p, q, h, {x0, y0}, {x0 + c, y0}, {x0 + q, y0 - h}, {x0 + c, y0 + c}, {x0, y0 + c},
                              {x0 - h, y0 - q}, {x0 + q - h, y0 - q - h}, {x0 + c + h, y0 - p}, {x0 + q + h, y0 - p - h},
                              {x0 + q, y0}, {x0 + q, y0 + c}};
            };
            // v drives every row up to step 12; k gives the summary figure checked at step 13.
            const TFigur v = figur(true), k = figur(false);
            const QPoint A = v.A, B = v.B, C = v.C, C1 = v.C1, C2 = v.C2, B1 = v.B1, B2 = v.B2, A1 = v.A1, A2 = v.A2,
                         H = v.H, H2 = v.H2;
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         hellblau = farbe(FarbeHellblau), hellrot = farbe(FarbeHellrot), gruen = farbe(FarbeGruen),
                         blau = farbe(FarbeBlau);
            auto ecke = [](QPoint P, QPoint R) { return P + (R - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(A, C, B, 0.15, 3), gelb, "3 px inside AC near A"},
                {0, beiKante(A, C, B, 0.15, -3), bg, "3 px outside AC near A"},
                {0, beiKante(B, A, C, 0.08, 3), gelb, "3 px inside AB near B"},
                {0, beiKante(B, A, C, 0.08, -3), bg, "3 px below AB near B"},
                {1, ecke(A, C1), rot, "square on c near A"},
                {1, ecke(C1, A), rot, "square on c near C1"},
                {1, ecke(A, B2), gruen, "square on b near A"},
                {1, ecke(B2, A), gruen, "square on b near B2"},
                {1, ecke(B, A2), blau, "square on a near B"},
                {1, ecke(A2, B), blau, "square on a near A2"},
                {1, beiKante(B1, B2, A, 0.15, 3), gruen, "3 px inside B1B2 near B1"},
                {1, beiKante(B1, B2, A, 0.15, -3), bg, "3 px outside B1B2 near B1"},
                {1, beiKante(C2, C1, A, 0.9, 3), rot, "3 px inside C2C1 near C1"},
                {1, beiKante(C2, C1, A, 0.9, -3), bg, "3 px below C2C1 near C1"},
                {2, Schwerpunkt({A, B2, B1}), gruen, "outer half of the square on b"},
                {2, Schwerpunkt({A, B2, C}), bg, "inner half of the square on b faded out"},
                {2, Schwerpunkt({B, A2, A1}), blau, "outer half of the square on a"},
                {2, Schwerpunkt({B, A2, C}), bg, "inner half of the square on a faded out"},
                {2, ecke(A, C1), bg, "square on c faded out"},
                {3, Schwerpunkt({A, B2, B1}), FadeEnde(FarbeGruen, FarbeHellblau), "half of b² faded to light blue"},
                {3, Schwerpunkt({B, A2, A1}), FadeEnde(FarbeBlau, FarbeHellrot), "half of a² faded to light red"},
                {4, Schwerpunkt({A, B1, B}), hellblau, "sheared to A B1 B"},
                {4, Innen(B2, B1, A), gruen, "half of b² above the sheared piece"},
                {4, beiKante(B1, B, A, 0.2, -3), gruen, "3 px above B1B near B1"},
                {4, beiKante(B1, B, A, 0.2, 3), hellblau, "3 px below B1B near B1"},
                {4, ecke(A, C1), bg, "square on c empty"},
                {5, Schwerpunkt({A, C, C2}), hellblau, "turned to A C C2"},
                {5, Schwerpunkt({A, B2, C}), bg, "the place it left"},
                {5, Innen(B, A, C), gelb, "triangle ABC right of C C2"},
                {5, beiKante(A, C2, C, 0.9, 3), hellblau, "3 px inside A C2 near C2"},
                {5, beiKante(A, C2, C, 0.9, -3), bg, "3 px left of A C2 near C2"},
                {6, Schwerpunkt({A, H2, C2}), hellblau, "sheared to A H2 C2"},
                {6, Schwerpunkt({A, H, H2}), bg, "upper half of the left rectangle empty"},
                {6, Schwerpunkt({A, B, C}), gelb, "triangle ABC whole again"},
                {6, beiKante(C2, H2, A, 0.9, 3), hellblau, "3 px above C2 H2 near H2"},
                {7, Schwerpunkt({B, A1, A}), hellrot, "sheared to B A1 A"},
                {7, Innen(A2, A1, B), blau, "half of a² above the sheared piece"},
                {7, beiKante(A, A1, B, 0.9, -3), blau, "3 px above A A1 near A1"},
                {7, beiKante(A, A1, B, 0.9, 3), hellrot, "3 px below A A1 near A1"},
                {8, Schwerpunkt({B, C, C1}), hellrot, "turned to B C C1"},
                {8, Schwerpunkt({A, H2, C2}), hellblau, "left piece stays"},
                {8, Schwerpunkt({B, A2, C}), bg, "the place it left"},
                {9, Schwerpunkt({B, C1, H2}), hellrot, "sheared to B C1 H2"},
                {9, Schwerpunkt({A, H2, B}), bg, "between the two pieces"},
                {9, beiKante(H2, B, C1, 0.5, 3), hellrot, "3 px inside H2 B"},
                {9, beiKante(H2, B, C1, 0.5, -3), bg, "3 px outside H2 B"},
                {10, Schwerpunkt({A, B2, C}), FadeEnde(FarbeHintergrund, FarbeGruen), "inner half of b² back"},
                {10, Schwerpunkt({B, A2, C}), FadeEnde(FarbeHintergrund, FarbeBlau), "inner half of a² back"},
                {10, Schwerpunkt({A, H, H2}), FadeEnde(FarbeHintergrund, FarbeHellblau), "upper half of the left rectangle"},
                {10, Schwerpunkt({B, H, H2}), FadeEnde(FarbeHintergrund, FarbeHellrot), "upper half of the right rectangle"},
                {11, ecke(B1, C), gruen, "square on b in full"},
                {11, ecke(A1, C), blau, "square on a in full"},
                {11, Schwerpunkt({A, H2, C2}), hellblau, "left rectangle still light blue"},
                {12, ecke(A, C1), rot, "square on c red again"},
                {12, ecke(C1, A), rot, "square on c near C1"},
                {12, mitte(H, H2) + QPoint(0, v.c / 8), rot, "no line between the rectangles"},
                {12, mitte(A, H2), rot, "no diagonal A H2"},
                {13, k.C + QPoint(-8, k.h - 8), gelb, "summary: triangle beside the altitude's foot"},
                {13, ecke(k.B2, k.A), gruen, "summary: square on b near B2"},
                {13, ecke(k.A2, k.B), blau, "summary: square on a near A2"},
                {13, beiKante(k.C2, k.H2, k.A, 0.5, 6), rot, "summary: square on c above its bottom"},
                {13, beiKante(k.H2, k.C1, k.B, 0.5, 6), rot, "summary: square on c above its bottom, right"},
                {13, beiKante(k.C2, k.C1, k.A, 0.5, -4), bg, "summary: below the square on c"},
                {13, mitte(C2, C1) + QPoint(0, -6), bg, "the full-size square is gone"},
            };
            // All four corner groups are checked at step 1, when all three squares have just been
            // drawn.
            eckZeilen(z, 1, B1, A, B2, 0.1, gruen, bg, bg, "corner B1 of the square on b");
            eckZeilen(z, 1, A1, B, A2, 0.1, blau, bg, bg, "corner A1 of the square on a");
            eckZeilen(z, 1, C1, B, C2, 0.1, rot, bg, bg, "corner C1 of the square on c");
            eckZeilen(z, 1, C2, A, C1, 0.1, rot, bg, bg, "corner C2 of the square on c");
            return z;
        });
    }
    void redazo() { pruefen("TFormRedazo"); }

    // Ruv Rud's proof: the four copies of the triangle, the pieces cut by the incircle's radii
    // and the bisectors, each piece and its cell of the grid in their colour, the free square.
    void ruvRud_data()
    {
        // This table is built in both languages.
        tabelle("TFormRuvRud", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            const int W = fl.W, H = fl.H;
            // Three bounds, each truncated: the width, 70 % of the height, and 80 % of the height
            // for the four stacked copies.
            const int e = std::min(int((W - 48) / 40), std::min(int((0.7 * H - 48) / 23), int((0.8 * H - 120) / (4.0 * 8 * 15 / 17))));
            // Integer multiples of e, so a + b + c = 40e exactly.
            const int a = 8 * e, b = 15 * e, c = 17 * e;
            // r = rund(120e² / 40e) = 3e exactly. For e 10: a 80, b 150, c 170, r 30, h =
            // rund(70.59) = 71, q = rund(132.35) = 132.
            const int r = rund(double(a) * b / (a + b + c)), h = rund(double(a) * b / c), q = rund(double(b) * b / c);
            // randX shares the spare width into three equal gaps around the copy column (width c)
            // and the grid (width a + b). randY shares the height into five gaps around the four
            // copies, each h tall.
            const int randX = (W - c - a - b) / 3, randY = (H - 16 - 4 * h) / 5;
            // x0 is the grid's left edge, after two gaps and the copy column; y0 is its bottom, a
            // + b below randY.
            const int x0 = 2 * randX + c, y0 = randY + a + b;
            struct TKopie {
                QPoint A, B, C, I, Ta, Tb, Tc;
            };
            // K[0] stays unused so that the index equals the copy number 1 to 4.
            std::vector<TKopie> K(5);
            for (int k = 1; k <= 4; ++k) {
                // The base line of copy k, each one randY + h below the previous; all copies start
                // at x randX.
                const int yk = randY + h + (k - 1) * (randY + h), xL = randX;
                TKopie &t = K[size_t(k)];
                t.A = QPoint(xL, yk);
                t.B = QPoint(xL + c, yk);
                t.C = QPoint(xL + q, yk - h);
                // The incircle's centre lies r above AB, b - r from A. b - r is A's tangent
                // length, because here r equals (a + b - c) / 2.
                t.I = QPoint(xL + b - r, yk - r);
                t.Ta = t.I + QPoint(rund(double(r) * b / c), -rund(double(r) * a / c));
                t.Tb = t.I + QPoint(-rund(double(r) * a / c), -rund(double(r) * b / c));
                // The touch point on AB, straight below I.
                t.Tc = QPoint(xL + b - r, yk);
            }
            // Grid lines. For e 10 they lie 0, 30, 60, 110 and 230 to the right of x0; Y runs the
            // same distances upward from y0.
            const int X[5] = {x0, x0 + r, x0 + 2 * r, x0 + r + a, x0 + a + b};
            const int Y[5] = {y0, y0 - r, y0 - 2 * r, y0 - r - a, y0 - a - b};
            // G(0, 0) is the grid's lower left corner and G(4, 4) its upper right.
            auto G = [&](int i, int j) { return QPoint(X[i], Y[j]); };
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), orange = farbe(FarbeHellorange);
            // Two colours given as literal values, used for the pieces at A and the pieces at B.
            const TColor gruenA = 0x8DEF8D, blauB = 0xFFD1A4;
            TZeilen z{
                {0, Schwerpunkt({K[1].A, K[1].B, K[1].C}), gelb, "first copy"},
                {0, beiKante(K[1].A, K[1].B, K[1].C, 0.5, 3), gelb, "3 px inside its hypotenuse"},
                {0, beiKante(K[1].C, K[1].B, K[1].A, 0.3, -3), bg, "3 px outside its side a"},
                {0, Schwerpunkt({K[2].A, K[2].B, K[2].C}), bg, "second copy not yet drawn"},
                {1, K[2].I, gelb, "second copy, centre of the incircle"},
                {1, Schwerpunkt({K[2].A, K[2].I, K[2].Tc}), gelb, "second copy, piece at A"},
                {3, Schwerpunkt({K[3].B, K[3].I, K[3].Ta}), gelb, "third copy, piece at B"},
                {3, Schwerpunkt({G(0, 0), G(4, 0), G(4, 4)}), bg, "no grid yet"},
                {4, Schwerpunkt({K[4].Tb, K[4].I, K[4].Ta, K[4].C}), gelb, "fourth copy, its square"},
                {4, Schwerpunkt({G(3, 0), G(4, 0), G(4, 1)}), bg, "grid cell empty"},
                {4, beiKante(G(0, 0), G(0, 4), G(4, 4), 0.5, -4), bg, "4 px left of the grid"},
            };
            // Each piece of copy k and its cell, in the step that shows them.
            struct TTeil {
                int schritt, kopie;
                std::vector<QPoint> teil, zelle;
                TColor farbe;
                const char *was;
            };
            std::vector<TTeil> teile;
            // Adds the five pieces of copy k with their cells. zellen must list the cells in the
            // same order as stuecke.
            auto kopie = [&](int schritt, int k, std::vector<std::vector<QPoint>> zellen, bool einzeln) {
                const TKopie &t = K[size_t(k)];
                const std::vector<std::vector<QPoint>> stuecke = {
                    {t.A, t.I, t.Tc}, {t.A, t.I, t.Tb}, {t.B, t.I, t.Tc}, {t.B, t.I, t.Ta}, {t.Tb, t.I, t.Ta, t.C}};
                const TColor farben[5] = {gruenA, gruenA, blauB, blauB, orange};
                const char *namen[5] = {"piece A I Tc", "piece A I Tb", "piece B I Tc", "piece B I Ta", "square piece"};
                for (int i = 0; i < 5; ++i)
                    teile.push_back({schritt + (einzeln ? i : 0), k, stuecke[size_t(i)], zellen[size_t(i)], farben[i], namen[i]});
            };
            kopie(5, 4, {{G(3, 0), G(4, 0), G(4, 1)}, {G(3, 0), G(3, 1), G(4, 1)}, {G(2, 0), G(3, 0), G(2, 1)},
                         {G(2, 1), G(3, 1), G(3, 0)}, {G(1, 1), G(2, 1), G(2, 0), G(1, 0)}}, true);
            kopie(10, 3, {{G(3, 1), G(4, 1), G(4, 2)}, {G(3, 1), G(3, 2), G(4, 2)}, {G(2, 2), G(2, 1), G(3, 1)},
                          {G(2, 2), G(3, 2), G(3, 1)}, {G(1, 2), G(2, 2), G(2, 1), G(1, 1)}}, false);
            kopie(11, 2, {{G(0, 3), G(0, 4), G(1, 4)}, {G(0, 3), G(1, 3), G(1, 4)}, {G(0, 2), G(0, 3), G(1, 2)},
                          {G(1, 2), G(1, 3), G(0, 3)}, {G(0, 1), G(0, 2), G(1, 2), G(1, 1)}}, false);
            kopie(12, 1, {{G(1, 3), G(1, 4), G(2, 4)}, {G(1, 3), G(2, 3), G(2, 4)}, {G(1, 2), G(1, 3), G(2, 2)},
                          {G(2, 2), G(2, 3), G(1, 3)}, {G(0, 0), G(0, 1), G(1, 1), G(1, 0)}}, false);
            // Four rows per piece: the cell still empty the step before, piece and cell in colour
            // at its step, and the cell at the end, step 15.
            for (const TTeil &t : teile) {
                const QString k = QStringLiteral(" of copy %1").arg(t.kopie);
                z.push_back({t.schritt - 1, Schwerpunkt(t.zelle), bg, QLatin1String("cell of the ") + QLatin1String(t.was) + k + QLatin1String(" still empty")});
                z.push_back({t.schritt, Schwerpunkt(t.teil), t.farbe, QLatin1String(t.was) + k});
                z.push_back({t.schritt, Schwerpunkt(t.zelle), t.farbe, QLatin1String("its cell")});
                // The rectangle r by a + b - r of step 14 covers the column of the second copy's cells.
                if (t.kopie == 2)
                    z.push_back({15, Schwerpunkt(t.zelle), gelb, QLatin1String("end: under the rectangle, cell of the ") + QLatin1String(t.was) + k});
                else
                    z.push_back({15, Schwerpunkt(t.zelle), t.farbe, QLatin1String("end: cell of the ") + QLatin1String(t.was) + k});
            }
            // Edges of two cells: a few pixels inside and outside.
            z.push_back({5, beiKante(G(3, 0), G(4, 1), G(4, 0), 0.2, 3), gruenA, "3 px below the cell's long side"});
            z.push_back({5, beiKante(G(3, 0), G(4, 1), G(4, 0), 0.2, -3), bg, "3 px above the cell's long side"});
            z.push_back({6, beiKante(G(3, 0), G(3, 1), G(4, 1), 0.5, 3), gruenA, "3 px right of the grid line at r + a"});
            z.push_back({6, beiKante(G(3, 0), G(3, 1), G(4, 1), 0.5, -3), bg, "3 px left of the grid line at r + a"});
            z.push_back({9, beiKante(G(1, 1), G(2, 1), G(1, 0), 0.5, 3), orange, "3 px inside the square cell's top"});
            z.push_back({9, beiKante(G(1, 1), G(2, 1), G(1, 0), 0.5, -3), bg, "3 px above the square cell"});
            // G(2, 2) to G(4, 4) has side a + b - 2r = 23e - 6e = 17e = c, so it is the free
            // square of side c.
            z.push_back({13, G(2, 2) + (G(4, 4) - G(2, 2)) / 5, bg, "free square of side c, near G22"});
            z.push_back({13, G(4, 4) + (G(2, 2) - G(4, 4)) / 5, bg, "free square of side c, near G44"});
            z.push_back({14, Schwerpunkt({K[1].A, K[1].B, K[1].C}), gelb, "first copy yellow again"});
            // Columns 0 to 1 and rows 1 to 4 form the rectangle r wide and a + b - r tall. The
            // point is shifted down by r/2.
            z.push_back({14, Schwerpunkt({G(0, 4), G(1, 4), G(1, 1), G(0, 1)}) + QPoint(0, r / 2), gelb, "rectangle r by a + b - r"});
            z.push_back({14, beiKante(G(1, 4), G(1, 1), G(0, 1), 0.5, -3), gruenA, "3 px right of the rectangle"});
            z.push_back({15, G(2, 2) + (G(4, 4) - G(2, 2)) / 5, bg, "end: free square"});
            return z;
        }, {true, false});
    }
    void ruvRud() { pruefen("TFormRuvRud"); }

    // Zirivaro's rearrangement (1): the two copies of the square on c, the four triangles laid
    // into the light-blue copy, the two moved triangles, the squares on b and a and their last
    // places on the legs of the red copy's triangle.
    void zirivaro1_data()
    {
        tabelle("TFormZirivaro1", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // Half the horizontal and half the vertical room of the copies, in units of e.
            const double kx = (5.0 * 12 / 13 + 13) / 2, ky = (12.0 * 12 / 13) / 2;
            // 90 % of the surface shared by that room plus c + h. For e 20: a 100, b 240, c 260.
            const int e = std::min(int(fl.W * 0.9 / (2 * kx + 13 + 5.0 * 12 / 13)), int(fl.H * 0.9 / (2 * ky + 13 + 5.0 * 12 / 13)));
            const int a = 5 * e, b = 12 * e, c = 13 * e;
            // For e 20: p = rund(38.46) = 38, q = rund(221.54) = 222, h = rund(92.31) = 92.
            const int p = rund(double(a) * a / c), q = rund(double(b) * b / c), h = rund(double(a) * b / c);
            // For e 20: vx = rund(176.15) = 176 and vy = rund(110.77) = 111.
            const int vx = rund(e * kx), vy = rund(e * ky);
            // The whole picture, 2vx + c + h by 2vy + c + h, is centred. y0 leaves h above AB for
            // the triangle.
            const int x0 = (fl.W - (2 * vx + c + h)) / 2 + vx, y0 = (fl.H - (2 * vy + c + h)) / 2 + h + vy;
            // A and B are the top of the square ABDE on c, which hangs below AB; C is the apex h
            // above AB, q to the right of A.
            const QPoint A(x0, y0), B = A + QPoint(c, 0), D = A + QPoint(c, c), E = A + QPoint(0, c), C = A + QPoint(q, -h);
            // v1 moves the red copy down to the left, v2 the light-blue copy up to the right.
            const QPoint v1(-vx, vy), v2(vx, -vy);
            const QPoint A1 = A + v1, B1 = B + v1, D1 = D + v1, E1 = E + v1, C1 = C + v1;
            const QPoint A2 = A + v2, B2 = B + v2, D2 = D + v2, E2 = E + v2;
            // The inner apexes of the four triangles laid into the light-blue copy, one on each of
            // its sides. KU sits on E2 D2 at (q, -h).
            const QPoint KU = E2 + QPoint(q, -h), KR = B2 + QPoint(-h, p), KO = A2 + QPoint(p, h), KL = A2 + QPoint(h, q);
            // GO is the apex of the bottom triangle moved onto A2 B2 outside the copy, GR that of
            // the left triangle moved onto B2 D2. Wp is KU + (h, -p).
            const QPoint GO = A2 + QPoint(q, -h), GR(D2.x() + h, B2.y() + q), Wp = KU + QPoint(h, -p);
            // The last move: the square on b, the red copy and the square on a.
            const int sx = h / 2 + vx, sy = q / 2 - vy, ax = sx - h, ay = sy - p;
            // ob moves the square on b, orot the red copy and oa the square on a into their last
            // places.
            const QPoint ob(-sx, sy), orot(sx, sy), oa(-ax, ay);
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         hellblau = farbe(FarbeHellblau), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
            auto ecke = [](QPoint P, QPoint R) { return P + (R - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(A, C, B, 0.15, 3), gelb, "3 px inside AC near A"},
                {0, beiKante(A, C, B, 0.15, -3), bg, "3 px outside AC near A"},
                {1, ecke(A, D), clRot, "square on c, pure red"},
                {1, ecke(D, A), clRot, "square on c near D"},
                {1, beiKante(E, D, A, 0.1, -3), bg, "3 px below the square"},
                {2, ecke(A2, D2), hellblau, "light-blue copy, upper right"},
                {2, ecke(D2, A2), hellblau, "light-blue copy near D2"},
                {2, ecke(A1, D1), rot, "red copy, lower left"},
                {2, ecke(D1, A1), rot, "red copy near D1"},
                {2, Schwerpunkt({A1, B1, C1}), gelb, "triangle on the red copy"},
                {2, mitte(A, D), bg, "the square's first place"},
                {2, beiKante(E1, D1, A1, 0.9, 3), rot, "3 px inside the red copy's bottom near D1"},
                {2, beiKante(E1, D1, A1, 0.9, -3), bg, "3 px below the red copy"},
                {3, Schwerpunkt({D2, E2, KU}), gelb, "bottom triangle"},
                {3, Schwerpunkt({B2, D2, KR}), hellblau, "right side still light blue"},
                {4, Schwerpunkt({B2, D2, KR}), gelb, "right triangle"},
                {4, beiKante(KU, KR, B2, 0.5, -3), hellblau, "3 px beside the right triangle's long leg, in the middle square"},
                {5, Schwerpunkt({A2, B2, KO}), gelb, "top triangle"},
                {6, Schwerpunkt({A2, E2, KL}), gelb, "left triangle"},
                {6, Schwerpunkt({KU, KR, KO, KL}), hellblau, "middle square"},
                {6, beiKante(KO, KL, KU, 0.5, 3), hellblau, "3 px inside the middle square's side KO KL"},
                {6, beiKante(KO, KL, KU, 0.5, -3), gelb, "3 px outside it, in the left triangle"},
                {7, Schwerpunkt({D2, E2, KU}), FadeEnde(FarbeDreieck, FarbeHellrot), "bottom triangle faded light red"},
                {8, Schwerpunkt({A2, B2, GO}), FadeEnde(FarbeHellrot, FarbeDreieck), "bottom triangle moved up onto A2 B2"},
                {8, Schwerpunkt({D2, E2, KU}), bg, "its old place"},
                {8, beiKante(A2, GO, B2, 0.2, 3), FadeEnde(FarbeHellrot, FarbeDreieck), "3 px inside A2 GO near A2"},
                {8, beiKante(A2, GO, B2, 0.2, -3), bg, "3 px outside A2 GO near A2"},
                {9, Schwerpunkt({A2, E2, KL}), FadeEnde(FarbeDreieck, FarbeHellrot), "left triangle faded light red"},
                {10, Schwerpunkt({B2, D2, GR}), FadeEnde(FarbeHellrot, FarbeDreieck), "left triangle moved right onto B2 D2"},
                {10, Schwerpunkt({A2, E2, KL}), bg, "its old place"},
                {10, beiKante(D2, GR, B2, 0.2, 3), FadeEnde(FarbeHellrot, FarbeDreieck), "3 px inside D2 GR near D2"},
                {10, beiKante(D2, GR, B2, 0.2, -3), bg, "3 px below D2 GR near D2"},
                {11, ecke(KL, GO), gruen, "square on b near KL"},
                {11, ecke(GO, KL), gruen, "square on b near GO"},
                {11, Schwerpunkt({KU, KR, KO, KL}), gruen, "middle square now part of b²"},
                {11, Schwerpunkt({KU, Wp, GR, D2}) + (D2 - Wp) / 4, FadeEnde(FarbeHellrot, FarbeDreieck), "square on a still in the moved triangle's colour"},
                {12, ecke(KU, GR), blau, "square on a near KU"},
                {12, ecke(GR, KU), blau, "square on a near GR"},
                {12, beiKante(KU, D2, Wp, 0.5, -3), bg, "3 px below the square on a"},
                {13, ecke(A2 + ob, Wp + ob), gruen, "square on b on the leg, near A2"},
                {13, ecke(Wp + ob, A2 + ob), gruen, "square on b on the leg, near W"},
                {13, ecke(A1 + orot, D1 + orot), rot, "red copy moved right"},
                {13, ecke(D1 + orot, A1 + orot), rot, "red copy near D1"},
                {13, Schwerpunkt({A1 + orot, B1 + orot, C1 + orot}), gelb, "its triangle"},
                {13, ecke(KU + oa, GR + oa), blau, "square on a on the leg, near KU"},
                {13, ecke(GR + oa, KU + oa), blau, "square on a on the leg, near GR"},
                {13, ecke(A1, D1), bg, "the red copy's old place"},
                {14, ecke(A1 + orot, D1 + orot), rot, "end: square on c"},
                {14, ecke(A2 + ob, Wp + ob), gruen, "end: square on b"},
                {14, ecke(KU + oa, GR + oa), blau, "end: square on a"},
            };
            // At step 4 the right triangle lies inside the light-blue copy, so both outside points
            // expect light blue.
            eckZeilen(z, 4, KR, B2, D2, 0.1, gelb, hellblau, hellblau, "corner KR of the right triangle");
            // Corner GR of the square on a at step 12, its last step before the final move.
            eckZeilen(z, 12, GR, D2, Wp, 0.1, blau, bg, bg, "corner GR of the square on a");
            return z;
        });
    }
    void zirivaro1() { pruefen("TFormZirivaro1"); }

    // Duvavidu's pinwheel: the square on c, its corner triangles turned about the midpoints of
    // its sides, the joined pieces, the four squares of side b/2 and the middle square.
    void duvavidu_data()
    {
        tabelle("TFormDuvavidu", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // The width budget is 2 × 19 + 7 + 20 + 1.5 × 19 units of e, the height budget 2 × 19
            // + 2 × 20.
            const int e = std::min(int((fl.W - 16) / (2.0 * 19 + 7 + 20 + 1.5 * 19)), int((fl.H - 16) / (2.0 * 19 + 2 * 20)));
            // For e 10: p = 70, q = 190, s = 200.
            const int p = rund(7.0 * e), q = rund(19.0 * e), s = rund(20.0 * e);
            // The triangle's slide at step 2. For e 10 it is (285, 119).
            const QPoint weg(rund(1.5 * 19 * e), rund(1.7 * 7 * e));
            // x leaves p + 16 + s to the left. y puts two thirds of the spare height above the
            // figure.
            const int x = p + 16 + s, y = ((fl.H - 16 - (2 * q + 2 * s)) / 3) * 2 + p + 2 * q + s;
            // Right angle at C, legs 2q across and 2p up.
            const QPoint A(x, y), B(x + 2 * q, y - 2 * p), C(x + 2 * q, y);
            // The square on c: E1 is A and the side E1 E2 is (2q, -2p); E3 and E4 follow by
            // quarter turns.
            const QPoint E1(x, y), E2(x + 2 * q, y - 2 * p), E3(x + 2 * q - 2 * p, y - 2 * p - 2 * q), E4(x - 2 * p, y - 2 * q);
            // The midpoints of the sides: M1 of E1 E2, M2 of E2 E3, and so on.
            const QPoint M1(x + q, y - p), M2(x + 2 * q - p, y - 2 * p - q), M3(x + q - 2 * p, y - p - 2 * q), M4(x - p, y - q);
            // The middle square, of side 2p (140 for e 10).
            const QPoint I1(x + q, y - q), I2(x + q, y - 2 * p - q), I3(x + q - 2 * p, y - 2 * p - q), I4(x + q - 2 * p, y - q);
            // R1 to R4 mark where the corner triangles are cut out inside the square on c.
            const QPoint R1(x + q, y - 2 * p), R2(x + 2 * q - 2 * p, y - 2 * p - q), R3(x + q - 2 * p, y - 2 * q), R4(x, y - q);
            // S1 to S4 are the corners the turned triangles reach. E1 S1 I1 R4 is an axis-parallel
            // square of side q.
            const QPoint S1(x + q, y), S2(x + 2 * q, y - 2 * p - q), S3(x + q - 2 * p, y - 2 * p - 2 * q), S4(x - 2 * p, y - q);
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         hellrot = farbe(FarbeHellrot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
            // The end colours of the two fades: the square on c to light red, the joined pieces to
            // light blue.
            const TColor blasserot = FadeEnde(FarbeRot, FarbeHellrot), verbunden = FadeEnde(FarbeHellrot, FarbeHellblau);
            auto ecke = [](QPoint P, QPoint R) { return P + (R - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(A, B, C, 0.1, 3), gelb, "3 px inside AB near A"},
                {0, beiKante(A, B, C, 0.1, -3), bg, "3 px outside AB near A"},
                {1, ecke(E1, E3), rot, "square on c near E1"},
                {1, ecke(E3, E1), rot, "square on c near E3"},
                {1, beiKante(E1, E2, E3, 0.1, 3), rot, "3 px inside E1 E2 near E1"},
                {1, beiKante(E1, E2, E3, 0.1, -3), gelb, "3 px outside E1 E2, in the triangle"},
                {2, Schwerpunkt({A + weg, B + weg, C + weg}), gelb, "triangle slid to the lower right"},
                {2, Schwerpunkt({A, B, C}), bg, "its first place"},
                {2, beiKante(E1, E2, E3, 0.5, -3), bg, "3 px below the square"},
                {3, ecke(E1, E3), blasserot, "square on c faded light red"},
                {4, Schwerpunkt({M2, R2, E3}), blasserot, "corner triangle at E3 outlined"},
                {5, Schwerpunkt({M2, S2, E2}), hellrot, "corner triangle turned onto M2 S2 E2"},
                {5, Schwerpunkt({M2, R2, E3}), bg, "its place in the square"},
                {5, beiKante(E2, S2, M2, 0.2, 3), hellrot, "3 px inside E2 S2 near E2"},
                {5, beiKante(E2, S2, M2, 0.2, -3), bg, "3 px outside E2 S2 near E2"},
                {5, Schwerpunkt({M3, R3, E4}), blasserot, "next corner triangle still in place"},
                {6, Schwerpunkt({M3, S3, E3}), hellrot, "turned onto M3 S3 E3"},
                {6, Schwerpunkt({M4, S4, E4}), hellrot, "turned onto M4 S4 E4"},
                {6, Schwerpunkt({M1, S1, E1}), hellrot, "turned onto M1 S1 E1"},
                {6, Schwerpunkt({M3, R3, E4}), bg, "place at E4 empty"},
                {6, Schwerpunkt({M4, R4, E1}), bg, "place at E1 empty"},
                {6, Schwerpunkt({M1, R1, E2}), bg, "place at E2 empty"},
                {6, beiKante(S1, E1, M1, 0.8, -3), bg, "3 px below S1 E1"},
                {6, ecke(I1, I3), blasserot, "middle square"},
                {7, Schwerpunkt({E2, M2, I2, R1}), verbunden, "quadrilateral at E2 light blue"},
                {7, Schwerpunkt({E2, M2, S2}), verbunden, "its turned triangle light blue"},
                {7, mitte(E2, M2), verbunden, "the cut E2 M2 gone"},
                {7, Schwerpunkt({E3, M3, I3, R2}), blasserot, "quadrilateral at E3 still light red"},
                {8, Schwerpunkt({E3, M3, I3, R2}), verbunden, "quadrilateral at E3"},
                {8, Schwerpunkt({E4, M4, S4}), verbunden, "triangle at E4"},
                {8, Schwerpunkt({E1, M1, I1, R4}), verbunden, "quadrilateral at E1"},
                {8, mitte(E4, M4), verbunden, "the cut E4 M4 gone"},
                {8, mitte(I1, I3), hellrot, "label c² covered"},
                {9, ecke(E1, I1), gruen, "square E1 S1 I1 R4"},
                {9, ecke(E2, I2), gruen, "square E2 S2 I2 R1"},
                {9, ecke(E3, I3), gruen, "square E3 S3 I3 R2"},
                {9, ecke(E4, I4), gruen, "square E4 S4 I4 R3"},
                {9, ecke(S2, R1), gruen, "square E2 S2 I2 R1 near S2"},
                {9, ecke(I1, I3), blasserot, "middle square"},
                {10, ecke(I1, I3), blau, "middle square blue"},
                {10, ecke(I3, I1), blau, "middle square near I3"},
                {10, beiKante(I1, I2, I3, 0.5, 3), blau, "3 px inside I1 I2"},
                {10, beiKante(I1, I2, I3, 0.5, -3), gruen, "3 px outside I1 I2"},
                {11, ecke(E2, I2), gruen, "end: square E2 S2 I2 R1"},
                {11, ecke(I1, I3), blau, "end: middle square"},
                {11, Schwerpunkt({A + weg, B + weg, C + weg}), gelb, "end: triangle"},
            };
            // Corner E3 of the square on c at step 1, with the neighbours E2 and E4.
            eckZeilen(z, 1, E3, E2, E4, 0.1, rot, bg, bg, "corner E3 of the square on c");
            // At step 6 every corner triangle has been turned, so the one at S3 has background on
            // both of its outer sides.
            eckZeilen(z, 6, S3, M3, E3, 0.15, hellrot, bg, bg, "corner S3 of a turned triangle");
            return z;
        }, {true, false});
    }
    void duvavidu() { pruefen("TFormDuvavidu"); }

    // Rotating triangles (3): the copy slid away, the two triangles turned out of the square on
    // c, the rectangle turned and moved, the squares on b and a and their places on the legs.
    void drehen3OhneRechn_data()
    {
        tabelle("TFormDrehen3OhneRechn", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // Budgets of 5 + 12 + 26 units across SpalteLinks - 16 and 12 + 26 down fl.H - 16.
            const int e = std::min(int((SpalteLinks - 16) / (5.0 + 12 + 2 * 13)), int((fl.H - 16) / (12.0 + 2 * 13)));
            // v equals c, so the copy at step 2 moves by (c, c).
            const int a = rund(5.0 * e), b = rund(12.0 * e), c = rund(13.0 * e), v = rund(13.0 * e);
            // The text column at the left is narrower than the figure's left margin on both monitors.
            const int x0 = (SpalteLinks - 16 - (a + b + 2 * c)) / 2 + a + c, y0 = (fl.H - 16 - (2 * c + b)) / 2 + c + b;
            // The square on c, A B D E, with side AB = (b, -a) of length c; the right angle is at
            // C, below B.
            const QPoint A(x0, y0), B(x0 + b, y0 - a), C(x0 + b, y0), D(x0 + b - a, y0 - a - b), E(x0 - a, y0 - b);
            // F, Gp, H and K form the inner square of side b - a.
            const QPoint F(x0, y0 - a), Gp(x0 + b - a, y0 - a), H(x0 + b - a, y0 - b), K(x0, y0 - b);
            // W is the common corner of the square on b (A to W) and the square on a (D to W). R
            // and L are the outer apexes of the two turned triangles.
            const QPoint W(x0 + b, y0 - b), R(x0 + b, y0 - a - b), L(x0 - a, y0);
            const QPoint kopie(v, v);
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         hellrot = farbe(FarbeHellrot), gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
            auto ecke = [](QPoint P, QPoint Q) { return P + (Q - P) / 5; };
            // The last places: the square on a to the right of C B, the square on b below A C.
            const QPoint Qa1(x0 + b + a, y0), Qa2(x0 + b + a, y0 - a), Qb1(x0 + b, y0 + b), Qb2(x0, y0 + b);
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(A, B, C, 0.15, 3), gelb, "3 px inside AB near A"},
                {0, beiKante(A, B, C, 0.15, -3), bg, "3 px outside AB near A"},
                {1, ecke(A, D), rot, "square on c near A"},
                {1, ecke(D, A), rot, "square on c near D"},
                {1, beiKante(D, E, A, 0.15, -3), bg, "3 px outside D E near D"},
                {2, Schwerpunkt({A, B, C}) + kopie, gelb, "triangle copy slid by (c, c)"},
                {2, ecke(A + kopie, D + kopie), rot, "square copy"},
                {2, ecke(A, D), hellrot, "square on c light red"},
                {2, Schwerpunkt({A, B, C}), bg, "the triangle's first place"},
                {3, Schwerpunkt({B, R, D}), hellrot, "first triangle turned to B R D"},
                {3, Schwerpunkt({A, F, B}), bg, "its place"},
                {3, beiKante(R, D, B, 0.2, 3), hellrot, "3 px inside R D near R"},
                {3, beiKante(R, D, B, 0.2, -3), bg, "3 px outside R D near R"},
                {4, Schwerpunkt({E, L, A}), hellrot, "second triangle turned to E L A"},
                {4, Schwerpunkt({D, H, E}), bg, "its place"},
                {4, beiKante(L, A, E, 0.8, 3), hellrot, "3 px above L A near A"},
                {4, beiKante(L, A, E, 0.8, -3), bg, "3 px below L A near A"},
                {5, Schwerpunkt({F, Gp, H, K}), hellrot, "middle of the new figure"},
                {5, Schwerpunkt({B, R, D}), hellrot, "turned triangle part of it"},
                {6, ecke(F, C), hellrot, "rectangle turned and moved to F A C B, near F"},
                {6, ecke(C, F), hellrot, "near C"},
                {6, Schwerpunkt({K, E, L, A}), bg, "its place"},
                {6, beiKante(A, C, F, 0.1, 3), hellrot, "3 px above A C near A"},
                {6, beiKante(A, C, F, 0.1, -3), bg, "3 px below A C near A"},
                {7, ecke(A, W), FadeEnde(FarbeHellrot, FarbeGruen), "square on b green"},
                {7, ecke(W, A), FadeEnde(FarbeHellrot, FarbeGruen), "square on b near W"},
                {7, ecke(D, W), FadeEnde(FarbeHellrot, FarbeBlau), "square on a blue"},
                {7, ecke(W, D), FadeEnde(FarbeHellrot, FarbeBlau), "square on a near W"},
                {8, ecke(C, Qa2), blau, "square on a right of C B"},
                {8, ecke(Qa2, C), blau, "square on a near its far corner"},
                {8, ecke(Qb1, A), gruen, "square on b below A C"},
                {8, ecke(A, Qb1), gruen, "square on b near A"},
                {8, ecke(A, D), rot, "square copy back on the square on c"},
                {8, Schwerpunkt({A, B, C}), gelb, "triangle copy back on A B C"},
                {8, Schwerpunkt({B, R, D}), bg, "upper turned triangle gone"},
                {8, Schwerpunkt({E, L, A}), bg, "left turned triangle gone"},
                {8, Schwerpunkt({A, B, C}) + kopie, bg, "the copy's waiting place"},
                {8, beiKante(Qb2, Qb1, A, 0.1, -3), bg, "3 px below the square on b"},
                {8, beiKante(Qa1, Qa2, C, 0.5, -3), bg, "3 px right of the square on a"},
            };
            // Corner R of the first turned triangle at step 3, its first step in place.
            eckZeilen(z, 3, R, B, D, 0.1, hellrot, bg, bg, "corner R of the first turned triangle");
            // Corner L of the second turned triangle at step 4.
            eckZeilen(z, 4, L, E, A, 0.1, hellrot, bg, bg, "corner L of the second turned triangle");
            return z;
        }, {true, false});
    }
    void drehen3OhneRechn() { pruefen("TFormDrehen3OhneRechn"); }

    // Zidudor's dissection: the three squares (the corners H and K of the square on a included),
    // the faded squares, each piece of the square on b and its place in the square on c, the
    // hole, and the end picture.
    void zidudor_data()
    {
        tabelle("TFormZidudor", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // e comes from the height alone: 60/13 + 13 + 144/13 units of e within fl.H - 48.
            const int e = int((fl.H - 48) / (5.0 * 12 / 13 + 13 + 12.0 * 12 / 13));
            const int a = 5 * e, b = 12 * e, c = 13 * e;
            // h, p and q are rounded from real multiples of e, not from the rounded sides.
            const int h = rund(5.0 * 12 / 13 * e), p = rund(5.0 * 5 / 13 * e), q = rund(12.0 * 12 / 13 * e);
            // The vertical margin around the column of c + h + q.
            const int rand = (fl.H - (c + h + q)) / 2;
            // Three quarters of the spare width lie to the left of the figure, plus h for the
            // square on b.
            const int x0 = ((fl.W - (2 * h + c)) / 4) * 3 + h, y0 = rand + q + h - 16;
            // For e 10: (120 - 50) / 2 = 35, so dA = rund(13.46) = 13 and dB = rund(32.31) = 32.
            const int dA = rund((b - a) / 2.0 * a / c), dB = rund((b - a) / 2.0 * b / c);
            // The square on b is A C G F, the square on a B H K C.
            const QPoint A(x0, y0), B(x0 + c, y0), C(x0 + q, y0 - h), F(x0 - h, y0 - q), G(C.x() - h, C.y() - q);
            // The square on c, A B D E, hangs below AB.
            const QPoint E(x0, y0 + c), H(B.x() + h, y0 - p), K(C.x() + h, C.y() - p), D(B.x(), y0 + c);
            // Integer division truncates here. M is the centre of the square on b, because A and G
            // are opposite corners.
            const QPoint M((A.x() + G.x()) / 2, (A.y() + G.y()) / 2);
            // The cuts through M: SU to SO vertical and SL to SR horizontal, each c long, shifted
            // by dA.
            const QPoint SU(M.x(), A.y() - dA), SO(M.x(), y0 - c - dA), SL(F.x() + dA, M.y()), SR(F.x() + dA + c, M.y());
            // The midpoints of the sides of the square on c.
            const QPoint MO(x0 + c / 2, y0), ML(x0, y0 + c / 2), MU(x0 + c / 2, y0 + c), MR(x0 + c, y0 + c / 2);
            // The corners of the hole in the middle of the square on c, moved from the midpoints
            // by dA and dB.
            const QPoint KR(MR.x() - dB, MR.y() + dA), KO(MO.x() + dA, MO.y() + dB), KL(ML.x() + dB, ML.y() - dA),
                KU(MU.x() - dA, MU.y() - dB);
            // teil[i] is piece i of the square on b; it goes to platz[i] in the square on c.
            const std::vector<std::vector<QPoint>> teil = {{F, SL, M, SO}, {SO, M, SR, G}, {M, SU, C, SR}, {SL, A, SU, M}};
            const std::vector<std::vector<QPoint>> platz = {{KU, MU, D, MR}, {ML, E, MU, KL}, {A, ML, KO, MO}, {MO, KR, MR, B}};
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot),
                         gruen = farbe(FarbeGruen), blau = farbe(FarbeBlau);
            // The light-blue shades the three squares fade to at step 3.
            const TColor hellC = FadeEnde(FarbeRot, FarbeHellblau), hellB = FadeEnde(FarbeGruen, FarbeHellblau),
                         hellA = FadeEnde(FarbeBlau, FarbeHellblau);
            auto ecke = [](QPoint P, QPoint Q) { return P + (Q - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, beiKante(A, B, C, 0.85, 3), gelb, "3 px inside AB near B"},
                {0, beiKante(A, B, C, 0.85, -3), bg, "3 px below AB near B"},
                {1, ecke(A, D), rot, "square on c near A"},
                {1, ecke(D, A), rot, "square on c near D"},
                {1, ecke(F, C), gruen, "square on b near F"},
                {1, ecke(G, A), gruen, "square on b near G"},
                {1, ecke(H, C), blau, "square on a near H"},
                {1, ecke(K, B), blau, "square on a near K"},
                {1, beiKante(B, H, C, 0.85, 3), blau, "3 px inside B H near H"},
                {1, beiKante(B, H, C, 0.85, -3), bg, "3 px outside B H near H"},
                {1, beiKante(H, K, B, 0.15, 3), blau, "3 px inside H K near H"},
                {1, beiKante(H, K, B, 0.15, -3), bg, "3 px outside H K near H"},
                {1, beiKante(H, K, B, 0.85, 3), blau, "3 px inside H K near K"},
                {1, beiKante(H, K, B, 0.85, -3), bg, "3 px outside H K near K"},
                {1, beiKante(C, K, B, 0.85, 3), blau, "3 px inside C K near K"},
                {1, beiKante(C, K, B, 0.85, -3), bg, "3 px outside C K near K"},
                {1, beiKante(F, G, A, 0.15, -3), bg, "3 px outside F G near F"},
                {3, ecke(A, D), hellC, "square on c light blue"},
                {3, ecke(F, C), hellB, "square on b light blue"},
                {3, ecke(K, B), hellA, "square on a light blue"},
                {8, Schwerpunkt({KR, KO, KL, KU}), rot, "the hole in the red square on c"},
                {8, ecke(F, C), gruen, "square on b green"},
                {8, ecke(H, C), blau, "square on a blue"},
                {9, ecke(A, D), rot, "square on c"},
                {9, ecke(G, A), gruen, "square on b"},
                {9, ecke(K, B), blau, "square on a"},
                {10, ecke(D, A), rot, "end: square on c"},
                {10, ecke(F, C), gruen, "end: square on b"},
                {10, ecke(H, C), blau, "end: square on a near H"},
                {10, beiKante(H, K, B, 0.15, -3), bg, "end: 3 px outside H K near H"},
                {10, beiKante(C, K, B, 0.85, 3), blau, "end: 3 px inside C K near K"},
                {10, beiKante(C, K, B, 0.85, -3), bg, "end: 3 px outside C K near K"},
                {10, Schwerpunkt({A, B, C}), gelb, "end: triangle"},
            };
            // Each pair: piece and place in their colours; the pairs marked before keep theirs.
            for (int i = 0; i < 4; ++i) {
                // Pair i is coloured at step 4 + i, so pair 1 at step 4 and pair 4 at step 7.
                const int s = 4 + i;
                const QString n = QString::number(i + 1);
                z.push_back({s - 1, Schwerpunkt(platz[size_t(i)]), hellC, QLatin1String("place ") + n + QLatin1String(" still light blue")});
                z.push_back({s, Schwerpunkt(platz[size_t(i)]), rot, QLatin1String("place ") + n + QLatin1String(" red")});
                z.push_back({s, Schwerpunkt(teil[size_t(i)]), gruen, QLatin1String("piece ") + n + QLatin1String(" green")});
                // At step 7 all four pairs show their colours, including the pairs coloured
                // earlier.
                z.push_back({7, Schwerpunkt(platz[size_t(i)]), rot, QLatin1String("place ") + n + QLatin1String(" stays red")});
                z.push_back({7, Schwerpunkt(teil[size_t(i)]), gruen, QLatin1String("piece ") + n + QLatin1String(" stays green")});
            }
            // Step 4 also checks the edges: 3 pixels inside the first place against the light-blue
            // hole, and inside the first piece against the light square on b.
            z.push_back({4, beiKante(KU, MR, D, 0.5, 3), rot, "3 px inside the place's side KU MR"});
            z.push_back({4, beiKante(KU, MR, D, 0.5, -3), hellC, "3 px beside it, in the hole"});
            z.push_back({4, beiKante(SO, M, F, 0.5, 3), gruen, "3 px inside the piece's side SO M"});
            z.push_back({4, beiKante(SO, M, F, 0.5, -3), hellB, "3 px beside it"});
            return z;
        }, {true});
    }
    void zidudor() { pruefen("TFormZidudor"); }

    // Zivovove's trapezoid: the two yellow triangles and the red one, refilled with their area
    // labels, from the first step to the last.
    void zivovove_data()
    {
        tabelle("TFormZivovove", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // e is a 27th of the surface height. For fl.H 540: e 20, a 100, b 240.
            const int e = fl.H / 27, a = 5 * e, b = 12 * e;
            // x0 never falls below 16.
            const int x0 = std::max((SpalteLinks - 480 - b) / 3 + 16, 16), y0 = a / 2;
            // The upper triangle P1 P3 P5 has legs b down and a across; the lower triangle P3 P2
            // P4 has legs a down and b across; P3 P4 P5 is the red triangle between them.
            const QPoint P1(x0, y0), P5(x0 + a, y0), P3(x0, y0 + b), P2(x0, y0 + a + b), P4(x0 + b, y0 + a + b);
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), rot = farbe(FarbeRot);
            // A fifth of the way from P along both sides: clear of the labels at the centroid.
            auto ecke = [](QPoint P, QPoint Q, QPoint R) { return P + (Q - P) / 5 + (R - P) / 5; };
            TZeilen z{
                {0, Schwerpunkt({P1, P3, P5}), gelb, "upper triangle"},
                {0, beiKante(P5, P3, P1, 0.2, 3), gelb, "3 px inside P5 P3 near P5"},
                {0, beiKante(P5, P3, P1, 0.2, -3), bg, "3 px outside P5 P3 near P5"},
                {0, Schwerpunkt({P3, P2, P4}), bg, "lower triangle not yet drawn"},
                {1, Schwerpunkt({P3, P2, P4}), gelb, "lower triangle"},
                {1, beiKante(P3, P4, P2, 0.6, 3), gelb, "3 px inside P3 P4"},
                {1, beiKante(P3, P4, P2, 0.6, -3), bg, "3 px outside P3 P4"},
                {1, Schwerpunkt({P3, P4, P5}), bg, "red triangle not yet drawn"},
                {2, Schwerpunkt({P3, P4, P5}), rot, "red triangle"},
                {2, beiKante(P5, P4, P3, 0.1, 3), rot, "3 px inside P5 P4 near P5"},
                {2, beiKante(P5, P4, P3, 0.1, -3), bg, "3 px outside P5 P4 near P5"},
                {2, beiKante(P5, P4, P3, 0.9, 3), rot, "3 px inside P5 P4 near P4"},
                {2, beiKante(P5, P4, P3, 0.9, -3), bg, "3 px outside P5 P4 near P4"},
            };
            // The same checks run after the refill at step 7 and at the end, step 12, with the row
            // name prefixed accordingly.
            for (const int s : {7, 12}) {
                const QString w = s == 12 ? QStringLiteral("end: ") : QStringLiteral("refilled: ");
                z.push_back({s, ecke(P3, P1, P5), gelb, w + QLatin1String("upper triangle near P3")});
                z.push_back({s, ecke(P5, P1, P3), gelb, w + QLatin1String("upper triangle near P5")});
                z.push_back({s, ecke(P4, P2, P3), gelb, w + QLatin1String("lower triangle near P4")});
                z.push_back({s, ecke(P3, P2, P4), gelb, w + QLatin1String("lower triangle near P3")});
                z.push_back({s, ecke(P5, P3, P4), rot, w + QLatin1String("red triangle near P5")});
                z.push_back({s, ecke(P4, P3, P5), rot, w + QLatin1String("red triangle near P4")});
                z.push_back({s, beiKante(P2, P4, P3, 0.5, -3), bg, w + QLatin1String("3 px below the trapezoid")});
            }
            return z;
        }, {true, false});
    }
    void zivovove() { pruefen("TFormZivovove"); }

    // Vedavuz's proof with the Thales circle: the triangle, the half circle about B with the
    // diameter through C, the right triangle AED and the triangle drawn again over it.
    void vedavuz_data()
    {
        tabelle("TFormVedavuz", [](const TFlaeche &fl, bool, TBeweisFenster *g) {
            // The text column is as wide as its widest line in the canvas font.
            TCanvas &leinwand = g->Leinwand();
            leinwand.Font.Name = QStringLiteral("Comic Sans MS");
            leinwand.Font.Groesse = SchriftNormal;
            leinwand.Font.Fett = false;
            leinwand.Font.Kursiv = false;
            const int textBreite = leinwand.TextWidth(QStringLiteral("Das Dreieck AED ist rechtwinklig!"));
            // The width budget is whatever SpalteLinks leaves beside that text line; the height
            // budget is a third of the surface.
            const int e = std::min((SpalteLinks - textBreite) / 25, (fl.H / 3) / 17);
            const int a = 8 * e, b = 15 * e, c = 17 * e;
            // C's side AC has length b, so sin B = b / c.
            const double winkelB = std::asin(double(b) / c);
            // A third of the width left over beside the text and the figure, c + a.
            const int textLinks = (SpalteLinks - textBreite - c - a) / 3;
            // A lies after the text and two such gaps.
            const QPoint A(textBreite + 2 * textLinks, rund(1.1 * b) + SchriftGross), B = A + QPoint(c, 0);
            // C = A + (b²/c, -ab/c), so AC has length b.
            const QPoint C = A + QPoint(rund(double(b) * b / c), -rund(double(a) * b / c));
            // D = B + (-a, -b) and E = B + (a, b) both lie c from B on opposite sides, so DE is a
            // diameter. C - B = -(a/c)·(a, b), so C lies on BD.
            const QPoint D(B.x() - a, A.y() - b), E(B.x() + a, A.y() + b);
            // The point of the circle straight below B.
            const QPoint unten(B.x(), B.y() + c);
            // D is winkelB above the line from B to A, so this point, at winkelB / 2, lies halfway
            // along the arc from A to D.
            const QPoint oben(B.x() - rund(c * std::cos(winkelB / 2)), B.y() - rund(c * std::sin(winkelB / 2)));
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck);
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, mitte(B, C), clRot, "side BC, red"},
                {0, beiKante(A, B, C, 0.3, 3), gelb, "3 px inside AB"},
                {0, beiKante(A, B, C, 0.3, -3), bg, "3 px below AB"},
                {0, unten, bg, "no half circle yet"},
                {1, mitte(B, C), clSilber, "diameter D E over BC"},
                {1, mitte(D, C), clSilber, "diameter between D and C"},
                {1, unten, clSilber, "half circle below B"},
                {1, oben, clSilber, "arc from A to D, halfway"},
                {1, unten + QPoint(0, -4), bg, "4 px inside the circle"},
                {1, unten + QPoint(0, 4), bg, "4 px outside the circle"},
                {1, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {2, mitte(A, E), clBlau, "side AE of the triangle AED"},
                {2, mitte(A, D), clBlau, "side AD"},
                {2, mitte(B, E), clBlau, "side ED"},
                {2, beiKante(A, E, B, 0.5, 4), bg, "4 px beside AE"},
                {5, mitte(A, E), clBlau, "AE drawn again"},
                {7, mitte(B, C), clRot, "side BC red again over the diameter"},
                {7, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {7, mitte(A, E), clBlau, "AE stays"},
                {7, unten, clSilber, "half circle stays"},
                {8, mitte(B, C), clRot, "end: side BC"},
                {8, mitte(A, D), clBlau, "end: side AD"},
                {8, Schwerpunkt({A, B, C}), gelb, "end: triangle ABC"},
            };
            z.push_back({2, auf(A, E, 0.9), clBlau, "side AE near E"});
            z.push_back({2, auf(D, A, 0.1), clBlau, "side DA near D"});
            eckZeilen(z, 0, C, A, B, 0.5, gelb, bg, bg, "corner C of the triangle");
            return z;
        }, {true, false});
    }
    void vedavuz() { pruefen("TFormVedavuz"); }

    // Ravoze ibn Rurev's proof with similar triangles: the obtuse triangle, the two lines from C,
    // the right part moved away as an outline, the triangle made right-angled, and the new start.
    void ravoze2_data()
    {
        tabelle("TFormRavoze2", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // For fl.W 1000: e = int(90) = 90, so a 270, b 360, c 450.
            const int e = int(0.45 * fl.W / 5), a = 3 * e, b = 4 * e, c = 5 * e;
            // For e 90: h = 216, p = 162, q = 288.
            const int h = rund(double(a) * b / c), p = rund(double(a) * a / c), q = rund(double(b) * b / c);
            // The apex is lowered to three quarters of the altitude, 162 for e 90, which makes the
            // angle at C obtuse.
            const int ht = rund(0.75 * h);
            // The angle at C is π minus the angles at A, atan(ht / q), and at B, atan(ht / p). For
            // e 90: π - 0.512 - 0.785 ≈ 1.844.
            const double gamma = M_PI - std::atan(double(ht) / q) - std::atan(double(ht) / p);
            const int vx = 30, vy = h + 50, x0 = fl.W - c - vx - 30, y0 = h + 50;
            // tan(gamma) is negative for an obtuse gamma, so de is positive; for e 90 it is about
            // 45. D and E lie de to either side of the foot F.
            const int de = rund(-ht / std::tan(gamma));
            const QPoint A(x0, y0), B(x0 + c, y0), C(x0 + q, y0 - ht), F(x0 + q, y0), D(F.x() - de, y0), E(F.x() + de, y0);
            // The right part B E C, moved by (30, h + 50).
            const QPoint rechts(vx, vy), B2 = B + rechts, E2 = E + rechts, C2 = C + rechts;
            // After step 7 the apex stands at the height of the right triangle.
            const QPoint Cr(F.x(), y0 - rund(std::sqrt(double(p) * q)));
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck);
            TZeilen z{
                {0, Schwerpunkt({A, B, C}), gelb, "obtuse triangle ABC"},
                {0, auf(A, B, 0.3), clRot, "side AB, pure red"},
                {0, beiKante(A, C, B, 0.5, 3), gelb, "3 px inside AC"},
                {0, beiKante(A, C, B, 0.5, -3), bg, "3 px outside AC"},
                {0, auf(D, C, 0.5), gelb, "no line from C yet"},
                {1, auf(D, C, 0.5), clBlau, "line D C"},
                {1, auf(E, C, 0.5), clBlau, "line E C"},
                {1, Schwerpunkt({D, E, C}), gelb, "between the lines"},
                {2, auf(B2, C2, 0.3), clBlau, "right part moved: side B C"},
                {2, auf(E2, B2, 0.3), clBlau, "right part moved: base E B"},
                {2, Schwerpunkt({B2, E2, C2}), bg, "right part is an outline"},
                {2, Schwerpunkt({A, B, C}), gelb, "triangle ABC stays"},
                {6, beiKante(A, Cr, B, 0.5, 4), bg, "above the obtuse triangle's side AC"},
                {7, beiKante(A, Cr, B, 0.5, 4), gelb, "inside the right-angled triangle"},
                {7, beiKante(Cr, B, A, 0.5, 4), gelb, "inside its side C B"},
                {7, beiKante(Cr, B, A, 0.5, -4), bg, "outside its side C B"},
                {7, Schwerpunkt({B2, E2, C2}), bg, "the right part's waiting place empty"},
                {9, Schwerpunkt({A, B, C}), gelb, "the obtuse triangle again"},
                {9, beiKante(A, Cr, B, 0.5, 4), bg, "above its side AC"},
                {9, auf(E, C, 0.5), clBlau, "line E C"},
                {9, Schwerpunkt({B2, E2, C2}), bg, "no moved part"},
                {10, Schwerpunkt({A, B, C}), gelb, "end: triangle ABC"},
            };
            eckZeilen(z, 7, Cr, A, B, 0.25, gelb, bg, bg, "apex of the right-angled triangle");
            eckZeilen(z, 0, C, A, B, 0.3, gelb, bg, bg, "apex of the obtuse triangle");
            return z;
        }, {true, false});
    }
    void ravoze2() { pruefen("TFormRavoze2"); }

    // Zizevedi's proof by similar triangles: the triangle with its filled angle marks, the marks
    // at C and D after the altitude, the two parts moved away as outlines and their return.
    void zizevedi2_data()
    {
        tabelle("TFormZizevedi2", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // The width bound uses half the surface, and the height bound is rounded with rund.
            int e = std::min((fl.W / 2) / 17, rund(fl.H / (8.0 * 15 / 17) / 4));
            // The right part, moved right by p/2, stays on the canvas with its pen.
            while (e > 1 && rund(0.45 * fl.W) + 17 * e + rund(8.0 * 8 / 17 * e) / 2 + 4 > fl.W)
                --e;
            // c is an exact multiple of e, while h, p and q are rounded.
            const int h = rund(8.0 * 15 / 17 * e), p = rund(8.0 * 8 / 17 * e), q = rund(15.0 * 15 / 17 * e), c = 17 * e;
            // x0 lies at 45 % of the width, and y0 leaves 1.5h above the base AB.
            const int x0 = rund(0.45 * fl.W), y0 = rund(1.5 * h);
            const QPoint A(x0, y0), B(x0 + c, y0), C(x0 + q, y0 - h), D(x0 + q, y0);
            // The two parts move apart horizontally by p/2 each and down by 1.5h.
            const QPoint links(-(p / 2), h + h / 2), rechts(p / 2, h + h / 2);
            const QPoint A1 = A + links, D1 = D + links, C1 = C + links, B2 = B + rechts, D2 = D + rechts, C2 = C + rechts;
            // A point of the angle mark at S: on the bisector of the rays to P and R, 0.4 of its radius out.
            auto marke = [](QPoint S, QPoint P, QPoint R, int radius) {
                const double px = P.x() - S.x(), py = P.y() - S.y(), rx = R.x() - S.x(), ry = R.y() - S.y();
                const double lp = std::hypot(px, py), lr = std::hypot(rx, ry);
                const double mx = px / lp + rx / lr, my = py / lp + ry / lr, lm = std::hypot(mx, my);
                return QPoint(rund(S.x() + 0.4 * radius * mx / lm), rund(S.y() + 0.4 * radius * my / lm));
            };
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck);
            return TZeilen{
                {0, Schwerpunkt({A, B, C}), gelb, "triangle ABC"},
                {0, marke(A, B, C, RadiusAlpha), clCyan, "alpha at A"},
                {0, marke(B, C, A, RadiusBeta), clLimette, "beta at B"},
                {0, marke(C, A, B, RadiusGamma), clSilber, "right angle at C"},
                {0, beiKante(A, C, B, 0.5, -3), bg, "3 px outside AC"},
                {0, beiKante(A, C, B, 0.5, 3), gelb, "3 px inside AC"},
                {1, marke(C, A, D, RadiusBeta), clLimette, "beta at C, left of the altitude"},
                {1, marke(C, D, B, RadiusAlpha), clCyan, "alpha at C, right of the altitude"},
                {1, marke(D, C, A, RadiusGamma), clSilber, "right angle at D, left"},
                {1, marke(D, B, C, RadiusGamma), clSilber, "right angle at D, right"},
                {1, mitte(C, D), clBlau, "the altitude"},
                {2, marke(A1, D1, C1, RadiusAlpha), clCyan, "alpha in the left part"},
                {2, marke(C1, A1, D1, RadiusBeta), clLimette, "beta in the left part"},
                {2, marke(B2, C2, D2, RadiusBeta), clLimette, "beta in the right part"},
                {2, marke(D2, B2, C2, RadiusGamma), clSilber, "right angle in the right part"},
                {2, Schwerpunkt({A1, D1, C1}), bg, "left part is an outline"},
                {2, Schwerpunkt({B2, D2, C2}), bg, "right part is an outline"},
                {2, mitte(B2, D2), clBlau, "right part's base"},
                {2, marke(C, A, B, RadiusGamma), clSilber, "right angle at C again"},
                {2, mitte(C, D) + QPoint(3, 0), gelb, "no altitude in ABC"},
                {9, mitte(C, D), clBlau, "parts back: the altitude"},
                {9, marke(A, B, C, RadiusAlpha), gelb, "alpha at A covered"},
                {9, marke(B, C, A, RadiusBeta), gelb, "beta at B covered"},
                {9, marke(C, A, B, RadiusGamma), clSilber, "right angle at C"},
                {9, Schwerpunkt({A1, D1, C1}), bg, "left part's place empty"},
                {9, mitte(B2, D2), bg, "right part's place empty"},
            };
        }, {true, false});
    }
    void zizevedi2() { pruefen("TFormZizevedi2"); }

    // Zirivaro's proof with two squares: the square on c and its light-blue copy, the four outer
    // triangles faded in around the one and the four inner ones inside the other, the inner square.
    void zirivaro2_data()
    {
        tabelle("TFormZirivaro2", [](const TFlaeche &fl, bool, TBeweisFenster *) {
            // The width budget is 120/13 + 26 units of e within fl.W - 120; the height budget is
            // 60 % of fl.H.
            const int e = std::min(int((fl.W - 120) / (2.0 * 5 * 12 / 13 + 2 * 13)), int(0.6 * fl.H / (2.0 * 5 * 12 / 13 + 13)));
            const int a = 5 * e, b = 12 * e, c = 13 * e;
            // For e 20: a 100, b 240, c 260, p = 38, q = 222, h = 92.
            const int p = rund(double(a) * a / c), q = rund(double(b) * b / c), h = rund(double(a) * b / c);
            // Three equal gaps share the width left beside the two squares and their outer
            // triangles. abstand2 is the shift from the square on c to its copy; y0 leaves h above
            // the square.
            const int luecke = (fl.W - 2 * c - 2 * h) / 3, x0 = h + luecke, abstand2 = luecke + c + h, y0 = h + c;
            // Q1 to Q4 form the square on c, Q1 at the lower left. T is the apex of the triangle
            // on the top side, (q, -h) from Q4.
            const QPoint Q1(x0, y0), Q2(x0 + c, y0), Q3(x0 + c, y0 - c), Q4(x0, y0 - c), T(x0 + q, y0 - c - h);
            // The outer apexes: U1 beyond the left side, U2 below the bottom, U3 beyond the right
            // side.
            const QPoint U1(x0 - h, y0 - c + p), U2(x0 + p, y0 + h), U3(x0 + c + h, y0 - p);
            const QPoint rechts(abstand2, 0), R1 = Q1 + rechts, R2 = Q2 + rechts, R3 = Q3 + rechts, R4 = Q4 + rechts;
            // The corners of the inner square inside the copy, one on each triangle laid in.
            const QPoint I1(R1.x() + q, y0 - h), I2(R2.x() - h, y0 - q), I3(R4.x() + p, R4.y() + h), I4(R4.x() + h, R4.y() + q);
            const TColor bg = farbe(FarbeHintergrund), gelb = farbe(FarbeDreieck), hellblau = farbe(FarbeHellblau);
            // The end colours of the fades: outer triangles over the background, inner ones over
            // the light-blue copy.
            const TColor aussen = FadeEnde(FarbeHintergrund, FarbeDreieck), innen = FadeEnde(FarbeHellblau, FarbeDreieck);
            // A fifth of the way from P along both sides: clear of the labels at the centroid.
            auto ecke = [](QPoint P, QPoint Q, QPoint R) { return P + (Q - P) / 5 + (R - P) / 5; };
            return TZeilen{
                {0, Schwerpunkt({Q4, Q3, T}), gelb, "triangle on the square's top"},
                {0, beiKante(Q4, T, Q3, 0.15, 3), gelb, "3 px inside Q4 T near Q4"},
                {0, beiKante(Q4, T, Q3, 0.15, -3), bg, "3 px outside Q4 T near Q4"},
                {1, ecke(Q1, Q2, Q4), clRot, "square on c, pure red"},
                {1, ecke(Q3, Q4, Q2), clRot, "square on c near Q3"},
                {2, ecke(R1, R2, R4), hellblau, "light-blue copy"},
                {2, ecke(R3, R4, R2), hellblau, "light-blue copy near R3"},
                {2, ecke(Q1, Q2, Q4), clRot, "square on c stays"},
                {2, beiKante(R1, R2, R3, 0.1, -3), bg, "3 px below the copy"},
                {3, ecke(Q1, Q4, U1), aussen, "outer triangle at Q4 Q1 faded in"},
                {3, ecke(U1, Q1, Q4), aussen, "near U1"},
                {3, ecke(Q1, Q2, U2), bg, "triangle at Q1 Q2 not yet"},
                {4, ecke(Q2, Q1, U2), aussen, "outer triangle at Q1 Q2"},
                {4, beiKante(Q1, U2, Q2, 0.5, 3), aussen, "3 px inside Q1 U2"},
                {4, beiKante(Q1, U2, Q2, 0.5, -3), bg, "3 px outside Q1 U2"},
                {5, ecke(Q3, Q2, U3), aussen, "outer triangle at Q2 Q3"},
                {7, ecke(R2, R1, I1), innen, "inner triangle at R1 R2 faded"},
                {7, ecke(I3, I2, I4), hellblau, "middle still light blue"},
                {8, ecke(R3, R2, I2), innen, "inner triangle at R2 R3"},
                {9, ecke(R4, R3, I3), innen, "inner triangle at R3 R4"},
                {10, ecke(R1, R4, I4), innen, "inner triangle at R4 R1"},
                {10, beiKante(I1, I2, I3, 0.5, 3), hellblau, "3 px inside the inner square's side I1 I2"},
                {10, beiKante(I1, I2, I3, 0.5, -3), innen, "3 px outside it"},
                {11, ecke(I1, I2, I4), hellblau, "inner square near I1"},
                {11, ecke(I3, I2, I4), hellblau, "inner square near I3"},
                {14, ecke(Q1, Q4, U1), aussen, "end: outer triangle near Q1"},
                {14, ecke(Q3, Q4, Q2), clRot, "end: square on c"},
                {14, ecke(R2, R1, I1), innen, "end: inner triangle"},
                {14, ecke(Q4, Q3, T), gelb, "end: first triangle near Q4"},
            };
        }, {true, false});
    }
    void zirivaro2() { pruefen("TFormZirivaro2"); }
};

// The test application starts at 1920 x 1080, while each row sets its own monitor's metrics in
// fensterFuer.
PYTH_TEST_MAIN(TestInnenpunkte, 1920, 1080)

#include "test_innenpunkte.moc"
