// The variable triangle: layout on named monitors, the colours inside every figure at a computed
// angle, nothing drawn beyond the canvas, the motions under the virtual clock (bounce, a single
// frame at the ends, waits per tempo), stop, pause and back during a motion, the area labels and
// their size limits, the check boxes, the title and the info pages.
#include "testhilfe.h"

#include "explorations/UnitDreieckVariieren.h"

#include <QRadioButton>
#include <cmath>

namespace {

using TFenster = TFormDreieckVariieren;

using TFixture = TGezeigtesFenster<TFenster>;

QPoint Runde(QPointF p)
{
    return {Runden(p.x()), Runden(p.y())};
}

bool Purpurn(TColor c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return r > 60 && b > 60 && g < 60 && std::abs(r - b) < 40;
}

// Pixels of the label colour inside a rectangle.
int PurpurZaehlen(TCanvas &c, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Purpurn(c.Pixel(x, y));
    return n;
}

QRect PurpurRahmen(TCanvas &c, const QRect &r)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Purpurn(c.Pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Whether a colour lies within a few pixels of p.
bool FarbeNahe(TCanvas &c, QPoint p, TColor farbe, int rand = 3)
{
    for (int dy = -rand; dy <= rand; ++dy)
        for (int dx = -rand; dx <= rand; ++dx)
            if (c.Pixel(p.x() + dx, p.y() + dy) == farbe)
                return true;
    return false;
}

} // namespace

class TestDreieckVariieren : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        Abbrechen = false;
        Pausiert = false;
    }

    void anordnung_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("simTop");
        QTest::addColumn<bool>("flaggen");
        // 1024 x 768: BildHoehe 728, back button at 631, the column centred at 3 (no room to move).
        QTest::newRow("1024x768") << QSize(1024, 768) << 3 << false;
        // 1920 x 1080: back button at 943, the column at 159, a gap of 159 shows the flags.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 159 << true;
    }
    void anordnung()
    {
        QFETCH(QSize, monitor);
        QFETCH(int, simTop);
        QFETCH(bool, flaggen);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        const int X = BildBreite - 241 - 32;
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(X, BildHoehe - 65 - 32, 241, 65));
        QCOMPARE(f.PanelSimulation->geometry(), QRect(X, simTop, 241, 625));
        QCOMPARE(f.PanelSprache->isVisibleTo(&f), flaggen);
        // The formula panel stays visible, centred under the drawing surface; the surface ends 16
        // above it, and the panel takes a third of its width at most.
        QVERIFY(f.PanelSatz->isVisible());
        QCOMPARE(f.PanelSatz->x(), (X - f.PanelSatz->width()) / 2);
        QCOMPARE(f.PanelSatz->y() + f.PanelSatz->height(), BildHoehe - 32);
        QCOMPARE(f.Image1->geometry(), QRect(8, 8, BildBreite - 241 - 48, f.PanelSatz->y() - 16));
        QVERIFY(f.PanelSatz->width() <= f.Image1->width() / 3);
        QVERIFY(f.PanelSatz->height() <= BildHoehe / 10);
        // The scale of the squares: the height divided by 12.4 (the width leaves room here).
        QCOMPARE(f.Einheit, int(f.Image1->height() / 12.4));
        // Every control of the column lies inside it.
        for (QWidget *w : f.PanelSimulation->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(QRect(QPoint(), f.PanelSimulation->size()).contains(w->geometry()), qPrintable(w->objectName()));
        // Title text and info page: as wide as the layout says, the info page above the formula.
        QCOMPARE(f.PanelTitel->geometry(), QRect(18, 32, qMin(BildBreite - 241 - 64, 900), 18 * SchriftNormal));
        QCOMPARE(f.PanelHilfe->width(), qMin(BildBreite - 241 - 48, 1040));
        QVERIFY(f.PanelHilfe->geometry().bottom() < f.PanelSatz->y());
    }

    void innenpunkte_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("stueck"); // 0 triangle, 1 on c, 2 on a, 3 on b
        QTest::addColumn<TColor>("farbe");
        const char *namen[] = {"", "quadrate", "halbkreise", "glschrechtw", "gleichseit"};
        for (int art = 1; art <= 4; ++art) {
            QTest::addRow("%s-dreieck", namen[art]) << art << 0 << FarbeAus(FarbeDreieck);
            QTest::addRow("%s-c", namen[art]) << art << 1 << FarbeAus(FarbeRot);
            QTest::addRow("%s-a", namen[art]) << art << 2 << FarbeAus(FarbeBlau);
            QTest::addRow("%s-b", namen[art]) << art << 3 << FarbeAus(FarbeGruen);
        }
    }
    void innenpunkte()
    {
        // At the start angle 60 degrees, each piece at a point computed from the scale alone.
        QFETCH(int, art);
        QFETCH(int, stueck);
        QFETCH(TColor, farbe);
        TFixture t;
        TFenster &f = t.f;
        f.GroupBoxArtFigur->Knopf(art - 1)->click();
        QCOMPARE(f.FigurArt, art);
        const double faktor[] = {0, 12.4, 6.7, 6.3, 9.6};
        const int e = int(f.Image1->height() / faktor[art]);
        QCOMPARE(f.Einheit, e);
        const int c = 5 * e, r = c / 2;
        const QPointF M(f.Image1->width() / 2, f.Image1->height() / 2);
        const double th = M_PI / 3, al = th / 2;
        const QPointF A = M - QPointF(r, 0), B = M + QPointF(r, 0);
        const QPointF C = M + QPointF(Runden(r * std::cos(th)), -Runden(r * std::sin(th)));
        const double h = Runden(r * std::sin(th)), d = Runden(r * std::cos(th));
        // Side P->Q with its outward direction phi, as the figures are built on it.
        struct TSeite { QPointF P, Q; double phi; };
        const TSeite seiten[] = {{A, B, 0}, {B, C, al + M_PI / 2}, {C, A, al + M_PI}};
        QPointF p;
        if (stueck == 0) {
            p = (A + B + C) / 3;
        } else if (art == 1) {
            if (stueck == 1)
                p = A + QPointF(c / 5.0, c / 5.0);
            else if (stueck == 2)
                p = B + 0.15 * (QPointF(B.x() + h, B.y() - (r - d)) - B) + 0.15 * (C - B);
            else
                p = A + 0.15 * (QPointF(A.x() - h, A.y() - (r + d)) - A) + 0.15 * (C - A);
        } else {
            const TSeite &s = seiten[stueck - 1];
            const QPointF m = (s.P + s.Q) / 2;
            const QPointF n(std::cos(s.phi - M_PI / 2), -std::sin(s.phi - M_PI / 2));
            const double laenge = std::hypot(s.Q.x() - s.P.x(), s.Q.y() - s.P.y());
            if (art == 2) {
                // 0.8 r from the midpoint, 35 degrees beside the label's direction.
                const double w = 35 * M_PI / 180;
                const QPointF n2(n.x() * std::cos(w) - n.y() * std::sin(w), n.x() * std::sin(w) + n.y() * std::cos(w));
                p = m + 0.8 * (laenge / 2) * n2;
            } else {
                const double hoehe = art == 3 ? 0.5 * laenge : laenge * std::sqrt(3.0) / 2;
                p = m + 0.15 * hoehe * n + 0.3 * (s.Q - m);
            }
        }
        QCOMPARE(Hex(f.Leinwand().Pixel(Runde(p).x(), Runde(p).y())), Hex(farbe));
    }

    void nichtsUeberDenRand_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("gleich");
        const QSize monitore[] = {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1080}, {768, 1024}, {3840, 2160}};
        for (QSize m : monitore)
            for (int art = 1; art <= 4; ++art)
                QTest::addRow("%dx%d-%d", m.width(), m.height(), art) << m << art << false;
        QTest::newRow("1024x768-gleich-4") << QSize(1024, 768) << 4 << true;
        QTest::newRow("768x1024-gleich-2") << QSize(768, 1024) << 2 << true;
    }
    void nichtsUeberDenRand()
    {
        // At both ends, in between and at the widest angles the canvas's border stays background.
        QFETCH(QSize, monitor);
        QFETCH(int, art);
        QFETCH(bool, gleich);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        f.CheckBoxGlMassstab->SetzeChecked(gleich);
        f.CheckBoxThalesKreis->SetzeChecked(true);
        f.GroupBoxArtFigur->SetzeItemIndex(art - 1);
        TCanvas &c = f.Leinwand();
        const TColor hg = FarbeAus(FarbeHintergrund);
        for (double th : {0.0, 0.3, M_PI / 4, M_PI / 3, M_PI / 2, 2.0, 3 * M_PI / 4, M_PI}) {
            f.WinkelC = th;
            f.RadioButtonQuadrateClick();
            for (int x = 0; x < c.Breite(); ++x)
                QVERIFY2(c.Pixel(x, 0) == hg && c.Pixel(x, c.Hoehe() - 1) == hg, qPrintable(QString::number(th)));
            for (int y = 0; y < c.Hoehe(); ++y)
                QVERIFY2(c.Pixel(0, y) == hg && c.Pixel(c.Breite() - 1, y) == hg, qPrintable(QString::number(th)));
        }
    }

    void pendeln()
    {
        // The continuous motion at tempo 10 (0.05 per frame) from just below pi: it stops at pi,
        // turns, reaches 0 after the way back, turns again; every frame waits 50 ms.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(10);
        f.WinkelC = M_PI - 0.02;
        f.Richtung = 1;
        TVirtuelleUhrAktiv v;
        std::vector<double> winkel;
        v.uhr.BeiWarten = [&](int i) {
            winkel.push_back(f.WinkelC);
            if (i == 70)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
        QCOMPARE(int(winkel.size()), 71);
        QCOMPARE(winkel[0], M_PI);
        QVERIFY(std::abs(winkel[1] - (M_PI - 0.05)) < 1e-12);
        const auto nullen = std::count(winkel.begin(), winkel.end(), 0.0);
        QCOMPARE(int(nullen), 1);
        const int beiNull = int(std::find(winkel.begin(), winkel.end(), 0.0) - winkel.begin());
        QCOMPARE(beiNull, 63); // pi / 0.05 = 62.8 frames down
        QVERIFY(std::abs(winkel[beiNull + 1] - 0.05) < 1e-12);
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, 50);
        QCOMPARE(f.Richtung, 1);
        QVERIFY(f.BitBtnKontinuierlich->isEnabled() && !f.BitBtnStop->isEnabled());
    }

    void einBildAmEnde_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("ende");
        QTest::newRow("links bei pi") << true << M_PI << M_PI;
        QTest::newRow("rechts bei 0") << false << 0.0 << 0.0;
        QTest::newRow("links kurz vor pi") << true << M_PI - 0.01 << M_PI;
        QTest::newRow("rechts kurz nach 0") << false << 0.01 << 0.0;
    }
    void einBildAmEnde()
    {
        // At the end (or a step before it) the move draws one frame, waits once and stops; the
        // degenerate triangle has no right-angle mark and no division fails.
        QFETCH(bool, links);
        QFETCH(double, start);
        QFETCH(double, ende);
        TFixture t;
        TFenster &f = t.f;
        f.WinkelC = start;
        const int vorher = f.Bilder;
        TVirtuelleUhrAktiv v;
        QTest::mouseClick(links ? f.BitBtnNachLinks : f.BitBtnNachRechts, Qt::LeftButton);
        QCOMPARE(f.Bilder - vorher, 1);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 1);
        QCOMPARE(f.WinkelC, ende);
        QCOMPARE(f.C, links ? f.A : f.B);
        QCOMPARE(qMin(f.SeiteA, f.SeiteB), 0);
        QVERIFY(f.BitBtnNachLinks->isEnabled() && !f.BitBtnUnterbrechen->isEnabled());
        // C lies on A (or B): around it only the black outline and the squares, no mark's arc
        // inside the hypotenuse square's corner region beyond the pens.
        TCanvas &c = f.Leinwand();
        const QPoint innen = f.C + QPoint(links ? 12 : -12, 12);
        QCOMPARE(Hex(c.Pixel(innen.x(), innen.y())), Hex(FarbeAus(FarbeRot)));
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("knopf"); // 0 continuous, 1 left, 2 right
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("ms");
        QTest::newRow("kontinuierlich 7") << 0 << 7 << 80;
        QTest::newRow("links 7") << 1 << 7 << 80;
        QTest::newRow("rechts 7") << 2 << 7 << 95;
        QTest::newRow("rechts 1") << 2 << 1 << 185;
        QTest::newRow("links 1") << 1 << 1 << 140;
        QTest::newRow("kontinuierlich 10") << 0 << 10 << 50;
        QTest::newRow("links 10") << 1 << 10 << 50;
        QTest::newRow("rechts 10") << 2 << 10 << 50;
    }
    void wartezeiten()
    {
        QFETCH(int, knopf);
        QFETCH(int, tempo);
        QFETCH(int, ms);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(tempo);
        QCOMPARE(f.Schrittweite, tempo / 200.0);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        TBitBtn *k[] = {f.BitBtnKontinuierlich, f.BitBtnNachLinks, f.BitBtnNachRechts};
        QTest::mouseClick(k[knopf], Qt::LeftButton);
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(3, ms));
    }

    void tempoWaehrendDerBewegung()
    {
        // The tempo changed in a wait holds from the next frame on: the step and the wait.
        TFixture t;
        TFenster &f = t.f;
        const double start = f.WinkelC;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                f.TrackBarTempo->UpDown->Rechts->click(); // 7 -> 8
            if (i == 1)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnNachLinks, Qt::LeftButton);
        QCOMPARE(v.uhr.Wartezeiten, (std::vector<int>{80, 70}));
        QVERIFY(std::abs(f.WinkelC - (start + 0.035 + 0.04)) < 1e-12);
    }

    void stopImPausieren()
    {
        // Pause in the third wait, stop during the pause: the pause flag and its caption are
        // reset, the buttons idle, and no frame follows.
        TFixture t;
        TFenster &f = t.f;
        TVirtuelleUhrAktiv v;
        int bilderBeimHalt = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                QVERIFY(!f.BitBtnKontinuierlich->isEnabled() && f.BitBtnUnterbrechen->isEnabled() && f.BitBtnStop->isEnabled());
            if (i == 2)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int runde) {
            QVERIFY(Pausiert);
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("Bewegung &fortsetzen"));
            bilderBeimHalt = f.Bilder;
            if (runde == 2)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
        QCOMPARE(v.uhr.Halte, 1);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 3);
        QCOMPARE(f.Bilder, bilderBeimHalt);
        QVERIFY(!Pausiert);
        QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("Bewegung &unterbrechen"));
        QVERIFY(f.BitBtnKontinuierlich->isEnabled() && !f.BitBtnUnterbrechen->isEnabled() && !f.BitBtnStop->isEnabled());
    }

    void pauseImLetztenBild()
    {
        // Pause in the last wait of a move, when the move already ends at pi: the move ends
        // without holding, and the pause flag does not outlive it, so pause in the next motion
        // pauses (instead of clearing a pause left over).
        TFixture t;
        TFenster &f = t.f;
        f.WinkelC = M_PI - 0.01;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnNachLinks, Qt::LeftButton);
        QCOMPARE(f.WinkelC, M_PI);
        QVERIFY(!Pausiert);
        QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("Bewegung &unterbrechen"));
        QVERIFY(f.BitBtnKontinuierlich->isEnabled() && !f.BitBtnUnterbrechen->isEnabled());
        bool gehalten = false;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
            if (i == 4)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int) {
            gehalten = true;
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("Bewegung &fortsetzen"));
            QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
        QVERIFY(gehalten);
        QVERIFY(!Pausiert);
    }

    void pauseUndWeiter()
    {
        // Paused and continued (in English): the caption turns to "&continue" and back to
        // "&pause", and the motion goes on where it stood.
        Deutsch = false;
        TFixture t;
        TFenster &f = t.f;
        TVirtuelleUhrAktiv v;
        double beimHalt = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
            if (i == 4)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int) {
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("&continue"));
            beimHalt = f.WinkelC;
            QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("&pause"));
        };
        const double start = f.WinkelC;
        QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 5);
        QVERIFY(std::abs(beimHalt - (start - 2 * 0.035)) < 1e-12);
        QVERIFY(std::abs(f.WinkelC - (start - 5 * 0.035)) < 1e-12);
    }

    void returnWaehrendDerBewegung_data()
    {
        QTest::addColumn<char>("knopf");
        QTest::newRow("continuously") << 'k';
        QTest::newRow("to the left") << 'l';
    }
    void returnWaehrendDerBewegung()
    {
        // The motion's button goes off while C moves: Return inside a wait presses nothing (not
        // the back button, where the tab order would put the focus), and the motion goes on.
        QFETCH(char, knopf);
        TFixture t;
        TFenster &f = t.f;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TVirtuelleUhrAktiv v;
        int gedrueckt = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1 || i == 3) {
                ReturnDruecken(f);
                ++gedrueckt;
            }
            if (i == 5)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(knopf == 'k' ? f.BitBtnKontinuierlich : f.BitBtnNachLinks, Qt::LeftButton);
        QCOMPARE(gedrueckt, 2);
        QVERIFY(f.isVisible());
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
        QVERIFY(f.BitBtnKontinuierlich->isEnabled() && !f.BitBtnStop->isEnabled());
    }

    void zurueckWaehrendDerBewegung()
    {
        // The back button in a wait: the window hides, the loop ends without another frame, and
        // shown again the window is idle and draws its figure at the angle reached.
        TFixture t;
        TFenster &f = t.f;
        TVirtuelleUhrAktiv v;
        int bilderBeimKlick = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3) {
                bilderBeimKlick = f.Bilder;
                QTest::mouseClick(f.BitBtnBeenden, Qt::LeftButton);
            }
        };
        QTest::mouseClick(f.BitBtnKontinuierlich, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(Abbrechen);
        QCOMPARE(f.Bilder, bilderBeimKlick);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
        QVERIFY(!f.Leinwand().Belegt());
        f.show();
        Ereignisse();
        QVERIFY(f.BitBtnKontinuierlich->isEnabled() && !f.BitBtnStop->isEnabled());
        QVERIFY(f.Leinwand().Belegt());
        QCOMPARE(Hex(f.Leinwand().Pixel((f.A.x() + f.B.x() + f.C.x()) / 3, (f.A.y() + f.B.y() + f.C.y()) / 3)),
                 Hex(FarbeAus(FarbeDreieck)));
        QVERIFY(f.PanelTitel->isVisible());
    }

    void beschriftungsGrenzen_data()
    {
        // A label stands on a figure above its size limit (squares side 20, semicircles radius
        // 40, the triangles side 60), and only where its font reaches the readable size 8
        // (side / 4, radius / 6, side / 12): a triangle of side 61 would get a label of size 5.
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("groesse"); // side, or radius for semicircles
        QTest::addColumn<bool>("beschriftet");
        QTest::newRow("quadrat 20") << 1 << 20 << false;
        QTest::newRow("quadrat 31, size 7") << 1 << 31 << false;
        QTest::newRow("quadrat 32") << 1 << 32 << true;
        QTest::newRow("halbkreis 40") << 2 << 40 << false;
        QTest::newRow("halbkreis 47, size 7") << 2 << 47 << false;
        QTest::newRow("halbkreis 48") << 2 << 48 << true;
        QTest::newRow("glschrechtw 61, size 5") << 3 << 61 << false;
        QTest::newRow("glschrechtw 95, size 7") << 3 << 95 << false;
        QTest::newRow("glschrechtw 96") << 3 << 96 << true;
        QTest::newRow("gleichseit 61, size 5") << 4 << 61 << false;
        QTest::newRow("gleichseit 96") << 4 << 96 << true;
    }
    void beschriftungsGrenzen()
    {
        // One figure on a horizontal side from (100, 300), the area label in its own colour.
        QFETCH(int, art);
        QFETCH(int, groesse);
        QFETCH(bool, beschriftet);
        TFixture t;
        TFenster &f = t.f;
        FarbeText = clPurpur;
        TCanvas &c = f.Leinwand();
        f.Z.Leeren(FarbeAus(FarbeHintergrund));
        const QPoint P(100, 300);
        const int s = art == 2 ? 2 * groesse : groesse;
        const QPoint Q(P.x() + s, P.y());
        switch (art) {
        case 1: f.ZeichneQuadrat(P, Q, Q + QPoint(0, s), P + QPoint(0, s), FarbeAus(FarbeRot), QStringLiteral("c²"), s); break;
        case 2: f.ZeichneHalbkreis(P, Q, FarbeAus(FarbeRot), QStringLiteral("c"), 0, groesse); break;
        case 3: f.GlschRechtwDreieck(P, Q, FarbeAus(FarbeRot), QStringLiteral("c"), 0, s); break;
        default: f.GleichseitDreieck(P, Q, FarbeAus(FarbeRot), QStringLiteral("c"), 0, s); break;
        }
        // The figure itself was drawn in every case.
        QCOMPARE(Hex(c.Pixel(P.x() + s / 2 + s / 5, P.y() + 4)), Hex(FarbeAus(FarbeRot)));
        const QRect figur(P.x() - 4, P.y() - 4, s + 8, s + 8);
        const int n = PurpurZaehlen(c, figur);
        QCOMPARE(n > 0, beschriftet);
        // A label that is drawn can be read: its glyphs stand at least 8 pixels high.
        if (beschriftet)
            QVERIFY2(PurpurRahmen(c, figur).height() >= 8, qPrintable(QString::number(PurpurRahmen(c, figur).height())));
    }

    void buchstabeNebenFlaeche_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("art");
        for (QSize m : {QSize(1024, 768), QSize(1920, 1080)})
            for (int art = 2; art <= 4; ++art)
                QTest::addRow("%dx%d-%d", m.width(), m.height(), art) << m << art;
    }
    void buchstabeNebenFlaeche()
    {
        // A short leg a (C near B): from the size at which its figure carries an area label on,
        // the letter "a" must not cover that label (no black pixel inside the label's glyphs'
        // box), and the label stays.
        QFETCH(QSize, monitor);
        QFETCH(int, art);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        FarbeText = clPurpur;
        f.GroupBoxArtFigur->SetzeItemIndex(art - 1);
        TCanvas &c = f.Leinwand();
        const int schwelle = art == 2 ? 2 * 48 : 96; // the side from which the label is drawn
        int geprueft = 0;
        for (double th = 0.02; th < 1.2 && geprueft < 12; th += 0.004) {
            f.WinkelC = th;
            f.RadioButtonQuadrateClick();
            if (f.SeiteA < schwelle + 2)
                continue;
            ++geprueft;
            const QPoint m((f.B.x() + f.C.x()) / 2, (f.B.y() + f.C.y()) / 2);
            const int weit = f.SeiteA + 4;
            const QRect umkreis = QRect(m - QPoint(weit, weit), QSize(2 * weit, 2 * weit)) & QRect(0, 0, c.Breite(), c.Hoehe());
            const QRect label = PurpurRahmen(c, umkreis);
            QVERIFY2(!label.isEmpty(), qPrintable(QStringLiteral("no label at %1, a = %2").arg(th).arg(f.SeiteA)));
            int schwarz = 0;
            for (int y = label.top(); y <= label.bottom(); ++y)
                for (int x = label.left(); x <= label.right(); ++x)
                    schwarz += c.Pixel(x, y) == clSchwarz;
            QVERIFY2(schwarz == 0, qPrintable(QStringLiteral("%1 black pixels in the label at %2, a = %3").arg(schwarz).arg(th).arg(f.SeiteA)));
        }
        QCOMPARE(geprueft, 12);
    }

    void bruchLesbar()
    {
        // On a semicircle of radius 48 the fraction 1/8 would get the size 48 div 6 - 6 = 2; it
        // is drawn at the readable minimum: stacked, it stands taller than a line of the label.
        TFixture t;
        TFenster &f = t.f;
        FarbeText = clPurpur;
        TCanvas &c = f.Leinwand();
        f.Z.Leeren(FarbeAus(FarbeHintergrund));
        f.ZeichneHalbkreis(QPoint(100, 300), QPoint(196, 300), FarbeAus(FarbeRot), QStringLiteral("c"), 0, 48);
        const QRect box = PurpurRahmen(c, QRect(50, 290, 190, 60));
        QVERIFY(!box.isEmpty());
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), 48 / 6};
        QVERIFY2(box.height() > c.TextHeight(QStringLiteral(" c²")), qPrintable(QString::number(box.height())));
    }

    void kontrollkaestchen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("kreis"); // the circle's box, or the radius's
        for (int art = 1; art <= 4; ++art) {
            QTest::addRow("kreis %d", art) << art << true;
            QTest::addRow("radius %d", art) << art << false;
        }
    }
    void kontrollkaestchen()
    {
        // Checked, the red dotted circle (through the top of the Thales circle) or radius (at
        // its middle) shows; unchecked, the picture is exactly the one before, labels, mark and
        // figures over the circle included.
        QFETCH(int, art);
        QFETCH(bool, kreis);
        TFixture t;
        TFenster &f = t.f;
        f.GroupBoxArtFigur->Knopf(art - 1)->click();
        TCanvas &c = f.Leinwand();
        const QImage vorher = c.Bild().copy();
        TKontrollkaestchen *k = kreis ? f.CheckBoxThalesKreis : f.CheckBoxThalesRadius;
        const QPoint ort = kreis ? f.M - QPoint(0, f.RadiusR) : (f.M + f.C) / 2;
        QVERIFY(!FarbeNahe(c, ort, clRot));
        k->click();
        QVERIFY(k->Checked());
        QVERIFY(FarbeNahe(c, ort, clRot));
        k->click();
        QVERIFY(!k->Checked());
        QVERIFY(c.Bild() == vorher);
    }

    void gleicherMassstab()
    {
        // With the box checked every kind keeps the scale of the squares.
        TFixture t;
        TFenster &f = t.f;
        const int quadrat = f.Einheit;
        f.GroupBoxArtFigur->Knopf(1)->click();
        QVERIFY(f.Einheit > quadrat);
        f.CheckBoxGlMassstab->click();
        for (int art = 1; art <= 4; ++art) {
            f.GroupBoxArtFigur->Knopf(art - 1)->click();
            QCOMPARE(f.Einheit, quadrat);
        }
    }

    void titelUndHilfe_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("art");
        for (bool d : {true, false})
            for (int art = 2; art <= 4; ++art)
                QTest::addRow("%s-%d", d ? "de" : "en", art) << d << art;
    }
    void titelUndHilfe()
    {
        QFETCH(bool, deutsch);
        QFETCH(int, art);
        Deutsch = deutsch;
        TFixture t;
        TFenster &f = t.f;
        // The title shows on activation and goes with its button.
        QVERIFY(f.PanelTitel->isVisible());
        QVERIFY(f.RichEditTitel->toPlainText().contains(deutsch ? QStringLiteral("Zweierlei") : QStringLiteral("Two Objects")));
        QTest::mouseClick(f.BitBtnTitelLoeschen, Qt::LeftButton);
        QVERIFY(!f.PanelTitel->isVisible());
        // Squares have no info page.
        QVERIFY(!f.BitBtnFormeln->isEnabled());
        f.GroupBoxArtFigur->Knopf(art - 1)->click();
        QVERIFY(f.BitBtnFormeln->isEnabled());
        QCOMPARE(f.BitBtnFormeln->text(), deutsch ? QStringLiteral("Info: Flächen-Berechnung") : QStringLiteral("Info: computing the areas"));
        QTest::mouseClick(f.BitBtnFormeln, Qt::LeftButton);
        QVERIFY(f.PanelHilfe->isVisible());
        QVERIFY(f.BitBtnFormeln->Glyph().toImage() == f.BitBtnBuchOffen->Glyph().toImage());
        // A white page with the lime figure, and nothing written into its last pixels.
        TCanvas &c = f.ImageHilfe->Canvas();
        QCOMPARE(Hex(c.Pixel(2, 2)), Hex(clWeiss));
        int limette = 0;
        for (int y = 0; y < c.Hoehe() / 2; y += 2)
            for (int x = 0; x < c.Breite(); x += 2)
                limette += c.Pixel(x, y) == clLimette;
        QVERIFY(limette > 100);
        for (int y = 0; y < c.Hoehe(); ++y)
            QVERIFY(c.Pixel(c.Breite() - 2, y) == clWeiss);
        for (int x = 0; x < c.Breite(); ++x)
            QVERIFY(c.Pixel(x, c.Hoehe() - 2) == clWeiss);
        // A click on the page closes it and the book.
        QTest::mouseClick(f.ImageHilfe, Qt::LeftButton);
        QVERIFY(!f.PanelHilfe->isVisible());
        QVERIFY(f.BitBtnFormeln->Glyph().toImage() == f.BitBtnBuchZu->Glyph().toImage());
    }

    void spracheWaehrendDerBewegung()
    {
        // A language change in a wait writes the texts in English and lets the motion run on.
        TFixture t;
        TFenster &f = t.f;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1)
                f.SpracheWaehlen(false);
            if (i == 3)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnNachRechts, Qt::LeftButton);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
        QCOMPARE(f.windowTitle(), QStringLiteral("Pythagoras´ Theorem: Two Amendments"));
        QCOMPARE(f.BitBtnNachLinks->text(), QStringLiteral("to the &left"));
        QCOMPARE(f.GroupBoxArtFigur->Items().at(2), QStringLiteral("right-angled isosceles"));
        QCOMPARE(f.CheckBoxGlMassstab->text(), QStringLiteral("with the same scale"));
        QVERIFY(f.BitBtnNachRechts->isEnabled());
    }

    void zustand()
    {
        // The state as a tool names it, and back through Zustand for a rebuilt window.
        TFixture t;
        TFenster &f = t.f;
        f.ZustandHerstellen(QStringLiteral("figur=3,grad=90,radius=1"));
        QVERIFY(f.PanelTitel->isHidden() && f.PanelHilfe->isHidden());
        QCOMPARE(f.FigurArt, 3);
        QCOMPARE(f.C, f.M - QPoint(0, f.RadiusR));
        QVERIFY(f.CheckBoxThalesRadius->Checked());
        TFixture u;
        u.f.ZustandHerstellen(f.Zustand());
        QCOMPARE(u.f.FigurArt, 3);
        QVERIFY(std::abs(u.f.WinkelC - M_PI / 2) < 1e-12);
        QVERIFY(u.f.CheckBoxThalesRadius->Checked());
        QVERIFY(u.f.Leinwand().Bild() == f.Leinwand().Bild());
        // Given right after showing, as the windows built anew for another size get it: the
        // activation that showing queued neither brings the closed title text back nor closes
        // the open info page.
        QTest::mouseClick(f.BitBtnFormeln, Qt::LeftButton);
        QVERIFY(f.PanelTitel->isHidden() && !f.PanelHilfe->isHidden());
        TFenster neu;
        neu.Einrichten();
        neu.show();
        neu.ZustandHerstellen(f.Zustand());
        Ereignisse();
        QCOMPARE(neu.Zustand(), f.Zustand());
        QVERIFY(neu.PanelTitel->isHidden());
        QVERIFY(!neu.PanelHilfe->isHidden());
        QVERIFY(neu.Leinwand().Bild() == f.Leinwand().Bild());
    }
};

PYTH_TEST_MAIN(TestDreieckVariieren, 1024, 768)
#include "test_dreieckvariieren.moc"
