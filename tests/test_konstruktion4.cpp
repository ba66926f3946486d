// Constructing a right angle: the layout on named monitors, the steps and buttons of every
// method after next, back, beginning and cancel, the colours of instruments and constructed lines
// at computed points, the waits under the virtual clock, the animated picture equal to the
// replay and to a second play from the same seed, cancel and stop during a step, pause, the
// language and the instruments staying on the canvas on wide and small screens.
#include "testhilfe.h"

#include "explorations/UnitKonstruktion4.h"

#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace {

using TFenster = TFormKonstruktion4;
using namespace Instrument;

using TFixture = TGezeigtesFenster<TFenster>;

// Chooses a method and variant as a tool names them (step 0, the choice still open).
void Waehlen(TFenster &f, int methode, int variante = 1)
{
    f.ZustandHerstellen(QVariantMap{{QStringLiteral("methode"), methode}, {QStringLiteral("variante"), variante}});
    Ereignisse();
}

QImage Bild(TFenster &f)
{
    return f.Image1->Canvas().Bild().copy();
}

TColor Px(TFenster &f, QPointF p)
{
    return f.Image1->Canvas().Pixel(Runden(p.x()), Runden(p.y()));
}

QString Zaehler(int s, int n)
{
    return QStringLiteral("Schritt  %1 / %2").arg(s).arg(n);
}

// Plays every step of the chosen method at the current tempo.
void AlleSchritte(TFenster &f)
{
    while (f.Schritt < f.SchrittZahl)
        f.BitBtnWeiterClick();
}

const char *Namen[] = {"erinnerung", "seil", "baukasten", "geometrisch1", "geometrisch2"};

// The fineness of the canvases created while it lives.
struct TFeinheitFest {
    int alt;
    explicit TFeinheitFest(int k) : alt(TBild::Feinheit(1.0)) { TBild::SetzeFeinheit(k); }
    ~TFeinheitFest() { TBild::SetzeFeinheit(alt); }
};

// Fine pixels of one colour in the canvas image.
int Anzahl(TFenster &f, TColor farbe)
{
    const QImage &b = f.Image1->Canvas().Bild();
    const QRgb q = QFarbe(farbe).rgb() & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        const QRgb *z = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            n += (z[x] & 0xFFFFFF) == q;
    }
    return n;
}

// Whether anything but the background lies in the logical pixel (x, y), at any fineness.
bool Tinte(TFenster &f, int x, int y)
{
    const QImage &b = f.Image1->Canvas().Bild();
    const int k = f.Image1->Canvas().Feinheit();
    const QRgb grund = QFarbe(FarbeAus(FarbeHintergrund)).rgb() & 0xFFFFFF;
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i)
            if ((b.pixel(k * x + i, k * y + j) & 0xFFFFFF) != grund)
                return true;
    return false;
}

} // namespace

class TestKonstruktion4 : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        Abbrechen = false;
        Pausiert = false;
        ZufallSaat(3);
    }

    void anordnung_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void anordnung()
    {
        QFETCH(QSize, monitor);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        const int X = BildBreite - 177 - 32;
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(X, BildHoehe - 105 - 48, 177, 105));
        QCOMPARE(f.PanelSimulation->size(), QSize(177, 473));
        QCOMPARE(f.Image1->geometry(), QRect(8, 8, BildBreite - 177 - 48, BildHoehe - 56));
        for (QWidget *w : f.PanelSimulation->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY(QRect(QPoint(), f.PanelSimulation->size()).contains(w->geometry()));
        // Shown: no item chosen, the choice open over the drawing surface.
        QCOMPARE(f.PanelTitel->height(), 289);
        QVERIFY(f.RadioGroup1->isVisible());
        QCOMPARE(f.RadioGroup1->ItemIndex(), -1);
        QVERIFY(f.Image1->geometry().contains(f.PanelTitel->geometry()));
        QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(0, 0));
        QVERIFY(!f.BitBtnWeiter->isVisible());
        QVERIFY(!f.BitBtn1Zurueck->isVisible());
        QVERIFY(!f.BitBtnAbbrechen->isEnabled());
        // The reminder lies on the drawing surface, beside the column, 801 wide where there is room.
        QVERIFY(f.PanelKehrsatz->geometry().right() < X);
        QCOMPARE(f.PanelKehrsatz->width(), qMin(801, f.Image1->width() - 16));
        QVERIFY(f.PanelKehrsatz->height() >= qMin(583, f.Image1->height() - 105 - 40));
        QVERIFY(f.PanelKehrsatz->y() > f.PanelTitel->y() + 105);
        QVERIFY(f.Image1->geometry().contains(f.PanelKehrsatz->geometry()));
        QCOMPARE(f.windowTitle(), QStringLiteral("Satz des Pythagoras: Konstruktion eines rechten Winkels"));
    }

    void schritte_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("n");
        QTest::newRow("seil") << 1 << 8;
        QTest::newRow("baukasten") << 2 << 7;
        QTest::newRow("geometrisch1") << 3 << 8;
        QTest::newRow("geometrisch2") << 4 << 9;
    }
    void schritte()
    {
        // Counter, captions and visibility after each next, back, beginning and cancel (tempo 4).
        QFETCH(int, methode);
        QFETCH(int, n);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        f.RadioGroup1->Knopf(methode)->click();
        Ereignisse();
        QCOMPARE(f.Methode, methode);
        QCOMPARE(f.SchrittZahl, n);
        QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(0, n));
        QCOMPARE(f.BitBtnWeiter->text(), QStringLiteral("erster &Schritt"));
        QVERIFY(f.RadioGroup1->isVisible());
        QVERIFY(!f.BitBtn1Zurueck->isVisible());
        QVERIFY(f.BitBtnAbbrechen->isEnabled());
        for (int s = 1; s <= n; ++s) {
            QTest::mouseClick(f.BitBtnWeiter, Qt::LeftButton);
            QCOMPARE(f.Schritt, s);
            QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(s, n));
            QCOMPARE(f.PanelTitel->height(), 105);
            QVERIFY(!f.RadioGroup1->isVisible());
            QCOMPARE(f.BitBtnWeiter->isVisible(), s < n);
            if (s < n)
                QCOMPARE(f.BitBtnWeiter->text(), s == n - 1 ? QStringLiteral("letzter &Schritt") : QStringLiteral("nächster &Schritt"));
            QVERIFY(f.BitBtn1Zurueck->isVisible());
            QCOMPARE(f.BitBtnGanzZurueck->isVisible(), s > 1);
            QVERIFY(f.BitBtnWeiter->isEnabled() && f.BitBtnAbbrechen->isEnabled() && !f.BitBtnStop->isEnabled());
        }
        QTest::mouseClick(f.BitBtn1Zurueck, Qt::LeftButton);
        QCOMPARE(f.Schritt, n - 1);
        QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(n - 1, n));
        QVERIFY(f.BitBtnWeiter->isVisible());
        QTest::mouseClick(f.BitBtnGanzZurueck, Qt::LeftButton);
        QCOMPARE(f.Schritt, 0);
        QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(0, n));
        QCOMPARE(f.BitBtnWeiter->text(), QStringLiteral("erster &Schritt"));
        QVERIFY(!f.RadioGroup1->isVisible());
        QVERIFY(f.BitBtn1Zurueck->isVisible());
        QVERIFY(!f.BitBtnGanzZurueck->isVisible());
        QTest::mouseClick(f.BitBtnWeiter, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnWeiter, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnAbbrechen, Qt::LeftButton);
        QCOMPARE(f.Schritt, 0);
        QCOMPARE(f.RadioGroup1->ItemIndex(), -1);
        QVERIFY(f.RadioGroup1->isVisible());
        QCOMPARE(f.PanelTitel->height(), 289);
        QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(0, n));
        QVERIFY(!f.BitBtn1Zurueck->isVisible());
    }

    void zurueckBeiSchritt0()
    {
        // Back from step 1 keeps the choice hidden; a further step back shows it; both replay step 0.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Geometrisch1);
        const QImage schritt0 = Bild(f);
        f.BitBtnWeiterClick();
        QVERIFY(Bild(f) != schritt0);
        f.BitBtn1ZurueckClick();
        QCOMPARE(f.Schritt, 0);
        QVERIFY(f.RadioGroup1->isHidden());
        QVERIFY(f.BitBtn1Zurueck->isVisible());
        QCOMPARE(Bild(f), schritt0);
        f.BitBtn1ZurueckClick();
        QVERIFY(f.RadioGroup1->isVisible());
        QCOMPARE(f.PanelTitel->height(), 289);
        QVERIFY(!f.BitBtn1Zurueck->isVisible());
        QCOMPARE(Bild(f), schritt0);
    }

    void erinnerung()
    {
        TFixture t;
        TFenster &f = t.f;
        f.RadioGroup1->Knopf(0)->click();
        QVERIFY(f.PanelKehrsatz->isVisible());
        QVERIFY(!f.PanelSimulation->isVisible());
        QCOMPARE(f.PanelTitel->height(), 105);
        QVERIFY(!f.RadioGroup1->isVisible());
        QVERIFY(f.RichEditKehrsatz->toPlainText().contains(QStringLiteral("Satz und Kehrsatz")));
        f.SpracheWaehlen(false);
        QVERIFY(f.RichEditKehrsatz->toPlainText().contains(QStringLiteral("The Converse To A Theorem")));
        QCOMPARE(f.BitBtnKehrssatzLoeschen->text(), QStringLiteral("clear"));
        f.SpracheWaehlen(true);
        QCOMPARE(f.BitBtnKehrssatzLoeschen->text(), QStringLiteral("löschen"));
        QTest::mouseClick(f.BitBtnKehrssatzLoeschen, Qt::LeftButton);
        QVERIFY(!f.PanelKehrsatz->isVisible());
        QVERIFY(f.RadioGroup1->isVisible());
        QCOMPARE(f.PanelTitel->height(), 289);
        // The chosen item clicked again opens the reminder again.
        f.RadioGroup1->Knopf(0)->click();
        QVERIFY(f.PanelKehrsatz->isVisible());
    }

    void titelUndVariante()
    {
        // The kit's title ends in the variant drawn, in both languages; choosing the kit again
        // draws the variant anew, so that every variant turns up.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        QSet<int> gesehen;
        for (int i = 0; i < 20; ++i) {
            f.RadioGroup1->Knopf(2)->click();
            QCOMPARE(f.Methode, 2);
            gesehen.insert(f.Variante);
            QCOMPARE(f.PanelTitel2->Caption(), QStringLiteral("Spielerisch: Mit einem Metallbaukasten    %1").arg(f.Variante));
            f.SpracheWaehlen(false);
            QCOMPARE(f.PanelTitel2->Caption(), QStringLiteral("Playing like children: With a metal construction kit    %1").arg(f.Variante));
            f.SpracheWaehlen(true);
        }
        QCOMPARE(gesehen.size(), 3);
        f.RadioGroup1->Knopf(4)->click();
        QCOMPARE(f.PanelTitel2->Caption(), QStringLiteral("Geometrisch 2: Scheitel und ein Schenkel sind vorgegeben"));
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("erste");   // the first wait
        QTest::addColumn<int>("zahl");    // waits of the step (-1: not checked)
        // Kit step 2: 60 * Tempofaktor frames of 3 * Tempofaktor ms, at least 10 ms each.
        QTest::newRow("baukasten-2-tempo3") << 2 << 2 << 3 << 10 << 60;
        QTest::newRow("baukasten-2-tempo1") << 2 << 2 << 1 << 10 << 180;
        // Kit step 4: 60 * Tempofaktor frames of 10 * Tempofaktor ms.
        QTest::newRow("baukasten-4-tempo2") << 2 << 4 << 2 << 20 << 120;
        // Rope step 1: Trunc(12.7 units / 5 * Tempofaktor) frames of 2 * Tempofaktor ms.
        QTest::newRow("seil-1-tempo3") << 1 << 1 << 3 << 10 << -1;
        // Compass and ruler step 3: the compass shows, 200 ms * Tempofaktor, then 50 per degree.
        QTest::newRow("geometrisch1-3-tempo3") << 3 << 3 << 3 << 200 << -1;
        QTest::newRow("geometrisch1-3-tempo1") << 3 << 3 << 1 << 600 << -1;
        // Without animation nothing waits.
        QTest::newRow("seil-1-tempo4") << 1 << 1 << 4 << -1 << 0;
        QTest::newRow("geometrisch2-4-tempo4") << 4 << 4 << 4 << -1 << 0;
    }
    void wartezeiten()
    {
        QFETCH(int, methode);
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, erste);
        QFETCH(int, zahl);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, methode, 1);
        while (f.Schritt < schritt - 1)
            f.BitBtnWeiterClick();
        f.TrackBarTempo->SetzePosition(tempo);
        TVirtuelleUhrAktiv v;
        f.BitBtnWeiterClick();
        const std::vector<int> &w = v.uhr.Wartezeiten;
        if (zahl >= 0)
            QCOMPARE(int(w.size()), zahl);
        if (erste >= 0) {
            QVERIFY(!w.empty());
            QCOMPARE(w.front(), erste);
        }
        for (int ms : w)
            QVERIFY2(ms >= 10, "no wait is shorter than 10 ms");
        if (methode == TFenster::Seil && schritt == 1)
            QCOMPARE(int(w.size()), int(12.7 * f.Einheit / 5 * (4 - tempo)));
        if (methode == TFenster::Geometrisch1 && schritt == 3) {
            // One wait per degree up to 37 + Ueberstand (3..11).
            const int grad = 37 + f.Ueberstand[0];
            QVERIFY(f.Ueberstand[0] >= 3 && f.Ueberstand[0] <= 11);
            QCOMPARE(int(w.size()), 1 + grad);
            QCOMPARE(w.back(), 50 * (4 - tempo));
        }
        QCOMPARE(f.Schritt, schritt);
        QVERIFY(!f.Zeichnet);
    }

    void animiertGleichNachgespielt_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("variante");
        QTest::addColumn<int>("tempo");
        for (int m = 1; m <= 4; ++m)
            for (int v = 1; v <= (m == 2 ? 3 : 1); ++v)
                for (int tempo : {1, 2, 3})
                    QTest::addRow("%s-%d-tempo%d", Namen[m], v, tempo) << m << v << tempo;
    }
    void animiertGleichNachgespielt()
    {
        // Every animated step ends in the picture its replay draws, and the same seed and
        // selection play the same pictures again.
        QFETCH(int, methode);
        QFETCH(int, variante);
        QFETCH(int, tempo);
        TVirtuelleUhrAktiv v;
        std::vector<QImage> erster;
        for (int runde = 0; runde < 2; ++runde) {
            TFixture t;
            TFenster &f = t.f;
            ZufallSaat(11);
            f.TrackBarTempo->SetzePosition(tempo);
            Waehlen(f, methode, variante);
            for (int s = 1; s <= f.SchrittZahl; ++s) {
                f.BitBtnWeiterClick();
                QCOMPARE(f.Schritt, s);
                const QImage animiert = Bild(f);
                if (runde == 0) {
                    erster.push_back(animiert);
                    f.TrackBarTempo->SetzePosition(4);
                    f.BitBtn1ZurueckClick();
                    f.BitBtnWeiterClick();
                    f.TrackBarTempo->SetzePosition(tempo);
                    QVERIFY2(Bild(f) == animiert, qPrintable(QStringLiteral("step %1").arg(s)));
                } else {
                    QVERIFY2(animiert == erster[size_t(s - 1)], qPrintable(QStringLiteral("step %1").arg(s)));
                }
            }
            QVERIFY(f.Bilder > 0);
        }
    }

    void innenpunkte_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("punkt");
        QTest::addColumn<TColor>("farbe");
        for (QSize m : {QSize(1024, 768), QSize(1920, 1080)}) {
            const QByteArray n = QByteArray::number(m.width());
            auto zeile = [&](const char *name, int methode, int schritt, int punkt, TColor farbe) {
                QTest::newRow((n + "-" + name).constData()) << m << methode << schritt << punkt << farbe;
            };
            zeile("lineal", 3, 0, 0, LinealFuell);
            zeile("stiftkoerper", 3, 0, 1, KoerperFuell);
            zeile("stiftkegel", 3, 0, 2, KegelFuell);
            zeile("grundlinie-hell", 3, 1, 3, Hell);
            zeile("stift-fort", 3, 1, 1, FarbeAus(FarbeHintergrund));
            zeile("ab-schwarz", 3, 2, 4, clSchwarz);
            zeile("ac-rot", 3, 7, 5, Rot);
            zeile("ab-schwarz-8", 3, 8, 4, clSchwarz);
            zeile("ca-rot", 4, 8, 6, Rot);
            zeile("winkel-c", 4, 8, 7, Rot);
            zeile("ab-schwarz-g2", 4, 9, 8, clSchwarz);
            zeile("streifen3", 2, 0, 10, Streifen3);
            zeile("streifen4", 2, 0, 11, Streifen4);
            zeile("streifen5", 2, 0, 12, Streifen5);
            zeile("streifen3-senkrecht", 2, 4, 13, Streifen3);
            zeile("streifen5-schraeg", 2, 4, 14, Streifen5);
            zeile("schraube", 2, 4, 15, Schraube);
            zeile("winkel-rot", 2, 7, 16, Rot);
            zeile("streifen-fort", 2, 7, 13, FarbeAus(FarbeHintergrund));
            zeile("seil-gerade", 1, 1, 20, Instrument::Seil);
            zeile("spule", 1, 1, 21, Instrument::Spule);
            zeile("hypotenuse-rot", 1, 8, 22, Rot);
            zeile("kathete-seil", 1, 8, 23, Instrument::Seil);
            zeile("winkel-seil", 1, 7, 24, Rot);
        }
    }
    void innenpunkte()
    {
        // Points computed from the construction's scale: the Part's positions, with the unit
        // bounded by the height where the width alone would leave the canvas.
        QFETCH(QSize, monitor);
        QFETCH(int, methode);
        QFETCH(int, schritt);
        QFETCH(int, punkt);
        QFETCH(TColor, farbe);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, methode, 1);
        for (int s = 0; s < schritt; ++s)
            f.BitBtnWeiterClick();
        const int W = f.Image1->width(), H = f.Image1->height();
        const double E = f.Einheit;
        // The scale: the Part's where the width bounds it, never more.
        switch (methode) {
        case 1: QVERIFY(f.Einheit <= W / 15); break;
        case 2: QVERIFY(f.Einheit <= (W - 32) / 7); break;
        default: QVERIFY(f.Einheit <= W / 14 * 2); break;
        }
        if (monitor.width() == 1024) {
            if (methode >= 3)
                QCOMPARE(f.Einheit, W / 14 * 2);
            if (methode == 2)
                QCOMPARE(f.Einheit, (W - 32) / 7);
        }
        const double y0 = methode >= 3 ? H - qMax(f.Einheit / 2, 56) : methode == 1 ? H / 3 * 2 : 0;
        const QPointF A(E, y0), B(6 * E, y0), C(E + Runden(16 * E / 5), y0 - Runden(12 * E / 5));
        const QPointF C2(2 * E, y0), A2(2 * E, y0 - 3 * E), B2(6 * E, y0);
        const double w0 = 0.26 * M_PI;
        const QPointF stift(E - Runden(0.6 * E), y0 - 1);
        auto achse = [&](double u) { return stift + QPointF(u * std::cos(w0), -u * std::sin(w0)); };
        const QPointF G(f.Einheit / 2, H - 2 * (f.Einheit / 3));
        const double s0 = Runden(1.1 * E);
        const double R = 12 * E / (2 * M_PI);
        const QPointF K0 = QPointF(s0 + 6 * E, y0 - R) + QPointF(0.7 * E / 1.5, -1.6 * E);
        const QPointF K9 = K0 + QPointF(1.8 * E, 2.4 * E), K4 = K0 + QPointF(-3.2 * E, 2.4 * E);
        QPointF p;
        switch (punkt) {
        case 0: p = QPointF(E - Runden(0.8 * E) + f.Teilung * 7.5, y0 + 28); break;
        case 1: p = achse(90); break;
        case 2: p = achse(20); break;
        case 3: p = QPointF(E / 2, y0); break;
        case 4: p = QPointF(A.x() + 1.5 * E, y0); break;
        case 5: p = (A + C) / 2; break;
        case 6: p = (C2 + A2) / 2; break;
        case 7: p = C2 + QPointF(Runden(0.7 * E) * M_SQRT1_2, -Runden(0.7 * E) * M_SQRT1_2); break;
        case 8: p = (A2 + B2) / 2 + QPointF(0.1 * E, 0.075 * E); break;
        case 10: p = G + QPointF(1.5 * E, 0); break;
        case 11: p = G + QPointF(3.5 * E, 0); break;
        case 12: p = G + QPointF(4.5 * E, 0); break;
        case 13: p = G + QPointF(0, -1.5 * E); break;
        case 14: p = G + QPointF(2 * E, -1.5 * E); break;
        case 15: p = G; break;
        case 16: p = G + QPointF(-12, 12) + QPointF(2 * E, 0); break;
        case 20: p = QPointF(s0 + 3.5 * E, y0); break;
        case 21: p = QPointF(s0 + 12.7 * E, y0 - E) + QPointF(0, -(E - 3)) + QPointF(0.5, 0); break;
        case 22: p = (K4 + K9) / 2; break;
        case 23: p = (K0 + K9) / 2; break;
        case 24: p = K0 + QPointF(0, Runden(1.2 * E)); break;
        default: QFAIL("unknown point");
        }
        if (punkt == 21) {
            // The ring of the spool or a spoke: both grey.
            QVERIFY2(Px(f, p) == farbe || Px(f, p + QPointF(0, 1)) == farbe, qPrintable(Hex(Px(f, p))));
            return;
        }
        QVERIFY2(Px(f, p) == farbe, qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                                   .arg(p.x()).arg(p.y()).arg(Hex(Px(f, p)), Hex(farbe))));
    }

    void zirkelUndSpule_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void zirkelUndSpule()
    {
        // Inside the waits: the compass's hinge at the start of an arc, gone when the step ends;
        // the spool on its way with the rope behind it.
        QFETCH(QSize, monitor);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Geometrisch1);
        f.BitBtnWeiterClick();
        f.BitBtnWeiterClick();
        const double E = f.Einheit;
        const QPointF A(E, f.Y0);
        // Radius 4 units, legs 2.5 units: the hinge 1.5 units above the middle of needle and point.
        const QPointF gelenk = A + QPointF(2 * E, -1.5 * E);
        f.TrackBarTempo->SetzePosition(3);
        TVirtuelleUhrAktiv v;
        TColor imWarten = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                imWarten = Px(f, gelenk);
        };
        f.BitBtnWeiterClick();
        QCOMPARE(Hex(imWarten), Hex(ZirkelHell));
        QCOMPARE(Hex(Px(f, gelenk)), Hex(FarbeAus(FarbeHintergrund)));

        Waehlen(f, TFenster::Seil);
        v.uhr.Leeren();
        const double e = f.Einheit;
        // Frame n / 3 + 1 of n = Trunc(12.7 units / 5) (tempo 3): the spool has rolled the eased
        // part of 12.7 units; its spokes cross at its centre, one unit above the ground.
        const int n = int(12.7 * e / 5), warten = n / 3;
        const QPointF mitte(Runden(1.1 * e) + 12.7 * e * Glaettung((warten + 1.0) / n), f.Y0 - e);
        TColor spule = 0, seilDahinter = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == warten) {
                spule = Px(f, mitte);
                seilDahinter = Px(f, mitte + QPointF(-1.5 * e, e));
            }
        };
        f.BitBtnWeiterClick();
        QCOMPARE(Hex(seilDahinter), Hex(Instrument::Seil));
        QCOMPARE(Hex(spule), Hex(Instrument::Spule));
    }

    void abbrechenWaehrendSchritt()
    {
        // Cancel is disabled while a step is drawn; called anyway, it returns to the choice and
        // the loop of the step draws nothing more.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Geometrisch1);
        const QImage schritt0 = Bild(f);
        f.TrackBarTempo->SetzePosition(3);
        TVirtuelleUhrAktiv v;
        int nachAbbruch = -1;
        bool gesperrt = false;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 10) {
                gesperrt = !f.BitBtnAbbrechen->isEnabled() && !f.BitBtnWeiter->isEnabled() && f.BitBtnStop->isEnabled();
                QTest::mouseClick(f.BitBtnAbbrechen, Qt::LeftButton);
                QCOMPARE(f.Schritt, 1);
                f.BitBtnAbbrechenClick();
                nachAbbruch = int(v.uhr.Wartezeiten.size());
            }
        };
        f.BitBtnWeiterClick();
        QVERIFY(gesperrt);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), nachAbbruch);
        QCOMPARE(f.Schritt, 0);
        QCOMPARE(f.RadioGroup1->ItemIndex(), -1);
        QVERIFY(f.RadioGroup1->isVisible());
        QVERIFY(!f.Zeichnet);
        QVERIFY(f.BitBtnWeiter->isEnabled());
        QCOMPARE(Bild(f), schritt0);
    }

    void pauseUndZurueckZurAuswahl()
    {
        // Paused in a step, then back to the menu: pause flag and caption are reset, and the
        // window comes back with the choice open.
        TFixture t;
        TFenster &f = t.f;
        Waehlen(f, TFenster::Baukasten, 1);
        f.TrackBarTempo->SetzePosition(3);
        TVirtuelleUhrAktiv v;
        QString pausiert;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 5)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int runde) {
            if (runde == 0) {
                pausiert = f.BitBtnStop->text();
                f.BitBtnBeendenClick();
            }
        };
        f.BitBtnWeiterClick();
        QCOMPARE(pausiert, QStringLiteral("&weiter"));
        QVERIFY(!Pausiert);
        QCOMPARE(f.BitBtnStop->text(), QStringLiteral("&unterbrechen"));
        QVERIFY(!f.isVisible());
        f.show();
        Ereignisse();
        QVERIFY(f.RadioGroup1->isVisible());
        QCOMPARE(f.RadioGroup1->ItemIndex(), -1);
        QCOMPARE(f.PanelSchrittNr->Caption(), Zaehler(0, 0));
        QVERIFY(!f.Zeichnet);
    }

    void pauseUndWeiter()
    {
        // A paused step goes on where it stopped and ends in its picture.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Seil);
        f.BitBtnWeiterClick();
        f.BitBtn1ZurueckClick();
        f.BitBtnWeiterClick();
        const QImage ziel = Bild(f);
        f.BitBtn1ZurueckClick();
        f.TrackBarTempo->SetzePosition(3);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3)
                f.BitBtnStopClick();
        };
        int runden = 0;
        v.uhr.BeiHalten = [&](int, int) {
            if (++runden == 2)
                f.BitBtnStopClick();
        };
        f.BitBtnWeiterClick();
        QCOMPARE(v.uhr.Halte, 1);
        QCOMPARE(Bild(f), ziel);
        QCOMPARE(f.BitBtnStop->text(), QStringLiteral("&unterbrechen"));
    }

    void sprache()
    {
        // A change of language changes the captions, not the texts already on the picture.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Geometrisch2);
        f.BitBtnWeiterClick();
        const QImage vorher = Bild(f);
        f.SpracheWaehlen(false);
        QCOMPARE(Bild(f), vorher);
        QCOMPARE(f.BitBtnWeiter->text(), QStringLiteral("next &Step"));
        QCOMPARE(f.PanelSchrittNr->Caption(), QStringLiteral("Step  1 / 9"));
        QCOMPARE(f.PanelTitel1->Caption(), QStringLiteral("Constructing A Right Angle"));
        QCOMPARE(f.PanelTitel2->Caption(), QStringLiteral("Geometrically 2: Vertex and one leg are given"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Pythagoras´ Theorem: Constructing a Right Angle"));
        QCOMPARE(f.RadioGroup1->Items().at(1), QStringLiteral("Like the ancient Egyptians: With a rope"));
        // A replay writes the picture's text in the new language.
        f.BitBtn1ZurueckClick();
        f.BitBtnWeiterClick();
        QVERIFY(Bild(f) != vorher);
        f.SpracheWaehlen(true);
    }

    void spracheVorDemLoeschen()
    {
        // The text beneath the leg, written in German, stays German after a switch to English,
        // also in a window rebuilt from the state; it goes in step 2: the picture is the one the
        // replay of step 2 draws in English.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Geometrisch2);
        f.BitBtnWeiterClick();
        const QImage deutsch = Bild(f);
        f.SpracheWaehlen(false);
        {
            TFixture u;
            u.f.ZustandHerstellen(f.Zustand());
            Ereignisse();
            QCOMPARE(u.f.Schritt, 1);
            QVERIFY(Bild(u.f) == deutsch);
        }
        f.BitBtnWeiterClick();
        QCOMPARE(f.Schritt, 2);
        const QImage gewechselt = Bild(f);
        f.BitBtn1ZurueckClick();
        f.BitBtnWeiterClick();
        f.SpracheWaehlen(true);
        QCOMPARE(f.Schritt, 2);
        QVERIFY(gewechselt == Bild(f));
    }

    void aufDerLeinwand_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("variante");
        QTest::addColumn<bool>("deutsch");
        // The three screen classes, the smallest window and a 21:9 screen.
        for (QSize m : {QSize(1000, 700), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080), QSize(1920, 1200),
                        QSize(2560, 1080)})
            for (int methode = 1; methode <= 4; ++methode)
                for (int v = 1; v <= (methode == 2 ? 3 : 1); ++v)
                    for (bool deutsch : {true, false})
                        if (deutsch || methode == TFenster::Geometrisch2)
                            QTest::addRow("%dx%d-%s-%d-%s", m.width(), m.height(), Namen[methode], v, deutsch ? "de" : "en")
                                << m << methode << v << deutsch;
    }
    void aufDerLeinwand()
    {
        // Instruments, strips, rope and lines stay on the canvas and beneath the title panel
        // in every frame of every step, on small, wide and 21:9 screens.
        QFETCH(QSize, monitor);
        QFETCH(int, methode);
        QFETCH(int, variante);
        QFETCH(bool, deutsch);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        Deutsch = deutsch;
        TFixture t;
        TFenster &f = t.f;
        Waehlen(f, methode, variante);
        // Step 0 lies beneath the open choice.
        QVERIFY(f.RadioGroup1->isVisible());
        QVERIFY(f.Reichweite().top() > f.PanelTitel->geometry().bottom() - f.Image1->y());
        f.TrackBarTempo->SetzePosition(3);
        const QString ordner = qEnvironmentVariable("PYTH_KONSTRUKTION_BILDER");
        TVirtuelleUhrAktiv v;
        int bild = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (!ordner.isEmpty() && i % 150 == 20)
                Bild(f).save(QStringLiteral("%1/%2x%3-m%4v%5-s%6-%7.png").arg(ordner).arg(monitor.width()).arg(monitor.height())
                                 .arg(methode).arg(variante).arg(f.Schritt).arg(bild++, 3, 10, QLatin1Char('0')));
        };
        AlleSchritte(f);
        QCOMPARE(f.Schritt, f.SchrittZahl);
        const QRect leinwand(0, 0, f.Image1->width(), f.Image1->height());
        const QRect r = f.Reichweite();
        QVERIFY2(leinwand.contains(r), qPrintable(QStringLiteral("drawn %1,%2 %3x%4 on %5x%6").arg(r.x()).arg(r.y())
                                                      .arg(r.width()).arg(r.height()).arg(leinwand.width()).arg(leinwand.height())));
        QVERIFY2(r.top() >= f.Oben() - 8, qPrintable(QStringLiteral("top %1, title ends at %2").arg(r.top()).arg(f.Oben() - 8)));
        if (!ordner.isEmpty())
            Bild(f).save(QStringLiteral("%1/%2x%3-m%4v%5-ende.png").arg(ordner).arg(monitor.width()).arg(monitor.height()).arg(methode).arg(variante));
    }

    void zustand()
    {
        // The state as a tool names it, and back through Zustand for a rebuilt window.
        TFixture t;
        TFenster &f = t.f;
        f.ZustandHerstellen(QStringLiteral("methode=2,variante=3,schritt=4,tempo=4"));
        Ereignisse();
        QCOMPARE(f.Methode, 2);
        QCOMPARE(f.Variante, 3);
        QCOMPARE(f.Schritt, 4);
        QVERIFY(f.RadioGroup1->isHidden());
        const QImage bild = Bild(f);
        TFixture u;
        u.f.ZustandHerstellen(f.Zustand());
        Ereignisse();
        QCOMPARE(u.f.Schritt, 4);
        QCOMPARE(Bild(u.f), bild);
    }

    void tasten()
    {
        // The classroom keys, wherever the focus is: next, back and to the beginning; End is no
        // key of this window; on an item of the open choice the arrows stay with the choice.
        TFixture t;
        TFenster &f = t.f;
        Waehlen(f, TFenster::Seil);
        f.TrackBarTempo->SetzePosition(4);
        QVERIFY(f.RadioGroup1->isVisible());
        QTest::keyClick(f.RadioGroup1->Knopf(1), Qt::Key_Right);
        QCOMPARE(f.Schritt, 0);
        const QList<QPair<int, int>> folge = {{Qt::Key_PageDown, 1}, {Qt::Key_Right, 2}, {Qt::Key_Space, 3},
                                              {Qt::Key_PageUp, 2}, {Qt::Key_Left, 1}, {Qt::Key_Space, 2},
                                              {Qt::Key_Home, 0}, {Qt::Key_End, 0}};
        for (const auto &[taste, schritt] : folge) {
            QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(&f);
            QTest::keyClick(ziel, Qt::Key(taste));
            Ereignisse();
            QCOMPARE(f.Schritt, schritt);
        }
    }

    void returnWaehrendSchritt_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("variante");
        QTest::newRow("seil") << 1 << 1;
        QTest::newRow("baukasten") << 2 << 2;
        QTest::newRow("geometrisch1") << 3 << 1;
        QTest::newRow("geometrisch2") << 4 << 1;
    }
    void returnWaehrendSchritt()
    {
        // Return goes to the next step where there is one. While a step draws it starts nothing
        // and never takes the back button, which is not chosen with Tab; after the last step it
        // leaves the window open too.
        QFETCH(int, methode);
        QFETCH(int, variante);
        TFixture t;
        TFenster &f = t.f;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.TrackBarTempo->SetzePosition(3);
        Waehlen(f, methode, variante);
        auto enter = [&] {
            QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(&f);
            QTest::keyClick(ziel, Qt::Key_Return);
        };
        TVirtuelleUhrAktiv v;
        int gedrueckt = 0;
        QString fehler;
        v.uhr.BeiWarten = [&](int i) {
            if (i % 7 != 3)
                return;
            const int vorher = f.Schritt;
            enter();
            ++gedrueckt;
            if (!f.isVisible() || f.Schritt != vorher || !f.Zeichnet)
                fehler = QStringLiteral("Return during step %1 (wait %2): visible %3, step %4")
                             .arg(vorher).arg(i).arg(f.isVisible()).arg(f.Schritt);
        };
        // The first step by Return from the next-step button, which holds the focus after a choice.
        enter();
        QCOMPARE(f.Schritt, 1);
        for (int s = 2; s <= f.SchrittZahl && fehler.isEmpty(); ++s) {
            v.uhr.Leeren();
            enter();
            QCOMPARE(f.Schritt, s);
            QVERIFY(!f.Zeichnet);
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QVERIFY(gedrueckt > 0);
        QCOMPARE(f.Schritt, f.SchrittZahl);
        // The last step drawn: Return has nothing to go on to, and the window stays.
        v.uhr.BeiWarten = nullptr;
        enter();
        enter();
        Ereignisse();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Schritt, f.SchrittZahl);
        // Escape still leaves.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(&f), Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void returnNachErinnerung()
    {
        // The reminder cleared from the keyboard: its button goes with the panel, and Return,
        // with no step to go on to, leaves the window open.
        TFixture t;
        TFenster &f = t.f;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.RadioGroup1->Knopf(0)->click();
        QVERIFY(f.PanelKehrsatz->isVisible());
        f.BitBtnKehrssatzLoeschen->setFocus();
        QTest::keyClick(f.BitBtnKehrssatzLoeschen, Qt::Key_Return);
        QVERIFY(!f.PanelKehrsatz->isVisible());
        QVERIFY(f.RadioGroup1->isVisible());
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(&f), Qt::Key_Return);
        Ereignisse();
        QVERIFY(f.isVisible());
        QVERIFY(f.RadioGroup1->isVisible());
    }

    void schlierenfreiFein2_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("variante");
        QTest::newRow("seil") << 1 << 1;
        for (int v = 1; v <= 3; ++v)
            QTest::addRow("baukasten-%d", v) << 2 << v;
        QTest::newRow("geometrisch1") << 3 << 1;
        QTest::newRow("geometrisch2") << 4 << 1;
    }
    void schlierenfreiFein2()
    {
        // At fineness 2, as on every ordinary screen, the moving instruments leave nothing behind:
        // every animated step ends in the picture of its replay, and once the pencil has drawn
        // the ground line no compass, ruler or pencil colour is left in the compass constructions.
        QFETCH(int, methode);
        QFETCH(int, variante);
        TFeinheitFest fein(2);
        TVirtuelleUhrAktiv v;
        TFixture t;
        TFenster &f = t.f;
        QCOMPARE(f.Image1->Canvas().Feinheit(), 2);
        ZufallSaat(5);
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, methode, variante);
        const bool zirkel = methode >= TFenster::Geometrisch1;
        if (zirkel)
            QVERIFY(Anzahl(f, LinealFuell) > 0 && Anzahl(f, KegelFuell) > 0);
        for (int s = 1; s <= f.SchrittZahl; ++s) {
            f.TrackBarTempo->SetzePosition(3);
            const int bilder = f.Bilder;
            f.BitBtnWeiterClick();
            QCOMPARE(f.Schritt, s);
            const QImage animiert = Bild(f);
            if (zirkel)
                for (TColor c : {ZirkelHell, ZirkelDunkel, LinealFuell, KegelFuell, KoerperFuell})
                    QVERIFY2(Anzahl(f, c) == 0, qPrintable(QStringLiteral("step %1: %2 pixels of %3 left")
                                                               .arg(s).arg(Anzahl(f, c)).arg(Hex(c))));
            f.TrackBarTempo->SetzePosition(4);
            f.BitBtn1ZurueckClick();
            f.BitBtnWeiterClick();
            QVERIFY2(Bild(f) == animiert, qPrintable(QStringLiteral("step %1 (%2 frames of instruments)").arg(s).arg(f.Bilder - bilder)));
        }
        QVERIFY(f.Bilder > 0);
    }

    void tafeln_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<bool>("deutsch");
        for (QSize m : {QSize(1000, 700), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)})
            for (bool deutsch : {true, false})
                QTest::addRow("%dx%d-%s", m.width(), m.height(), deutsch ? "de" : "en") << m << deutsch;
    }
    void tafeln()
    {
        // Title, date, reminder, column, flags and back button never cover each other; the
        // reminder's text needs no scroll bar where the screen has room for it (1280 x 1024 and
        // up), in both languages, also after a change of language.
        QFETCH(QSize, monitor);
        QFETCH(bool, deutsch);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        Deutsch = !deutsch;
        TFixture t;
        TFenster &f = t.f;
        f.RadioGroup1->Knopf(0)->click();
        f.SpracheWaehlen(deutsch);
        Ereignisse();
        QVERIFY(f.PanelKehrsatz->isVisible());
        QCOMPARE(f.PanelTitel->height(), 105);
        const QRect datum = f.PanelDatum->geometry(), titel = f.PanelTitel->geometry(), kehrsatz = f.PanelKehrsatz->geometry();
        const QRect titelOffen(titel.topLeft(), QSize(titel.width(), 289));
        QVERIFY(!titelOffen.intersects(datum));
        for (QWidget *w : std::initializer_list<QWidget *>{f.PanelDatum, f.PanelTitel, f.BitBtnBeenden, f.PanelSimulation, f.PanelSprache})
            QVERIFY2(!w || !kehrsatz.intersects(w->geometry()), "a panel under the reminder");
        QVERIFY(!titelOffen.intersects(f.PanelSimulation->geometry()));
        QVERIFY(f.Image1->geometry().contains(titelOffen));
        QVERIFY(f.Image1->geometry().contains(kehrsatz));
        const QRect text = f.RichEditKehrsatz->geometry().translated(kehrsatz.topLeft());
        QVERIFY(kehrsatz.contains(text));
        QVERIFY(!text.intersects(f.BitBtnKehrssatzLoeschen->geometry().translated(kehrsatz.topLeft())));
        QScrollBar *leiste = f.RichEditKehrsatz->verticalScrollBar();
        if (monitor.height() >= 1024)
            QVERIFY2(leiste->maximum() == 0 && !leiste->isVisible(), qPrintable(QString::number(leiste->maximum())));
        // The last line of the text is the combined theorem, in full where no scroll bar shows.
        QVERIFY(f.RichEditKehrsatz->toPlainText().trimmed().endsWith(deutsch ? QStringLiteral("wenn es einen rechten Winkel besitzt.")
                                                                          : QStringLiteral("the triangle possesses a right angle.")));
    }

    void textAmSchenkel_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<int>("schritt");
        for (QSize m : {QSize(1000, 700), QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1080)})
            for (bool deutsch : {true, false})
                for (int schritt : {1, 9})
                    QTest::addRow("%dx%d-%s-%d", m.width(), m.height(), deutsch ? "de" : "en", schritt) << m << deutsch << schritt;
    }
    void textAmSchenkel()
    {
        // The texts beneath the given leg: clear of the letter C beside them and of the canvas's
        // right and bottom edges, read from the picture.
        QFETCH(QSize, monitor);
        QFETCH(bool, deutsch);
        QFETCH(int, schritt);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        Deutsch = deutsch;
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        Waehlen(f, TFenster::Geometrisch2);
        while (f.Schritt < schritt)
            f.BitBtnWeiterClick();
        const int W = f.Image1->width(), H = f.Image1->height();
        // Beneath the dashes at the ground line (12 pixels down) lie only the letter and the text.
        const int oben = f.Y0 + 14;
        auto spalte = [&](int x) {
            for (int y = oben; y < H; ++y)
                if (Tinte(f, x, y))
                    return true;
            return false;
        };
        int x = f.C.x();
        QVERIFY2(spalte(x), "the letter C beneath the vertex");
        while (x < W && spalte(x))
            ++x;
        const int buchstabeEnde = x;
        while (x < W && !spalte(x))
            ++x;
        QVERIFY2(x < W, "a text right of the letter C");
        const int textAnfang = x;
        int rechts = x, unten = 0;
        for (; x < W; ++x)
            if (spalte(x))
                rechts = x;
        for (int y = oben; y < H; ++y)
            for (int xx = textAnfang; xx <= rechts; ++xx)
                if (Tinte(f, xx, y)) {
                    unten = y;
                    break;
                }
        const QString lage = QStringLiteral("letter ends %1, text %2..%3 of %4, bottom %5 of %6")
                                 .arg(buchstabeEnde).arg(textAnfang).arg(rechts).arg(W).arg(unten).arg(H);
        QVERIFY2(textAnfang - buchstabeEnde >= 12, qPrintable(lage));
        QVERIFY2(rechts <= W - 12, qPrintable(lage));
        QVERIFY2(unten <= H - 6, qPrintable(lage));
    }

    void zustandErinnerungGeloescht()
    {
        // The reminder chosen and then cleared: the rebuilt window shows the column and the
        // choice, not the reminder again.
        TFixture t;
        TFenster &f = t.f;
        f.ZustandHerstellen(QStringLiteral("methode=0"));
        Ereignisse();
        QVERIFY(f.PanelKehrsatz->isVisible());
        QVERIFY(!f.PanelSimulation->isVisible());
        QTest::mouseClick(f.BitBtnKehrssatzLoeschen, Qt::LeftButton);
        QVERIFY(!f.PanelKehrsatz->isVisible());
        QVERIFY(f.PanelSimulation->isVisible());
        QVERIFY(f.RadioGroup1->isVisible());
        TFixture u;
        u.f.ZustandHerstellen(f.Zustand());
        Ereignisse();
        QVERIFY(!u.f.PanelKehrsatz->isVisible());
        QVERIFY(u.f.PanelSimulation->isVisible());
        QVERIFY(u.f.RadioGroup1->isVisible());
        QCOMPARE(Bild(u.f), Bild(f));
    }
};

PYTH_TEST_MAIN(TestKonstruktion4, 1024, 768)
#include "test_konstruktion4.moc"
