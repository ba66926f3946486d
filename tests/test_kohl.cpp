// The Pythagoras tree: layout on named monitors (every control whole on the smallest page), the
// size bound (the whole tree of depth 12 on the canvas, also on a wide screen), colours inside the
// pieces of a figure in every colouring, the growth rules (figures per generation, never past
// generation 12, one generation forward and back), the enable matrix after each button, Escape
// after and during a growth, the waits per tempo under the virtual clock, stop, back and pause
// during growth, one repaint for a growth without waits, and the state for a window built anew.
#include "skalahilfe.h"
#include "testhilfe.h"

#include <QTimer>

#include "explorations/UnitKohl.h"

#include <QRadioButton>
#include <QSlider>
#include <QRandomGenerator>

namespace {

using TFenster = TFormKohl;

using TFixture = TGezeigtesFenster<TFenster>;

// The enabled states of the controls, in the order of the table below.
QString Schalter(TFenster &f)
{
    QString s;
    for (QWidget *w : {static_cast<QWidget *>(f.BitBtnSelbstAufruf), static_cast<QWidget *>(f.BitBtnGenerationsweise),
                       static_cast<QWidget *>(f.BitBtn1Generation), static_cast<QWidget *>(f.BitBtn1Zurueck),
                       static_cast<QWidget *>(f.BitBtnAnfangszustand), static_cast<QWidget *>(f.RadioGroupFarbe),
                       static_cast<QWidget *>(f.TrackBarZGenerationen->Slider), static_cast<QWidget *>(f.BitBtnUnterbrechen),
                       static_cast<QWidget *>(f.BitBtnStop)})
        s += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Interior points of the base figure (generation 0) on the screen, from the Part's geometry.
QPoint Bild(const TFenster &f, double x, double y)
{
    return {f.X0 + Runden(x), f.Y0 - Runden(y)};
}

void FarbeWaehlen(TFenster &f, int item)
{
    f.RadioGroupFarbe->Knopf(item)->click();
    Ereignisse();
}

// The buttons (and colour items) that show only in part or not at all on a page of the given
// size: each must lie whole inside the panels that hold it and inside the page.
QStringList Verdeckt(TFenster &f, QSize seite)
{
    QStringList l;
    for (QAbstractButton *b : f.findChildren<QAbstractButton *>()) {
        QRect sichtbar = b->rect();
        for (QWidget *w = b; w != &f; w = w->parentWidget()) {
            sichtbar.translate(w->pos());
            if (w->parentWidget() != &f)
                sichtbar &= w->parentWidget()->rect();
        }
        const QRect ganz(b->mapTo(&f, QPoint()), b->size());
        if (!b->isVisible() || sichtbar != ganz || !QRect(QPoint(), seite).contains(ganz))
            l << QStringLiteral("\"%1\" %2,%3 %4x%5").arg(b->text()).arg(ganz.x()).arg(ganz.y()).arg(ganz.width()).arg(ganz.height());
    }
    return l;
}

} // namespace

class TestKohl : public QObject {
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
        QTest::addColumn<int>("spaltenHoehe");
        QTest::newRow("1000x700, the smallest page") << QSize(1000, 700) << 531;
        QTest::newRow("1024x768") << QSize(1024, 768) << 599;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 625;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 625;
        QTest::newRow("2560x1080") << QSize(2560, 1080) << 625;
    }
    void anordnung()
    {
        QFETCH(QSize, monitor);
        QFETCH(int, spaltenHoehe);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        const int X = BildBreite - 225 - 32;
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(X, BildHoehe - 65 - 48, 225, 65));
        QCOMPARE(f.PanelSimulation->geometry(), QRect(X, (f.BitBtnBeenden->y() - spaltenHoehe) / 2, 225, spaltenHoehe));
        QVERIFY(f.PanelSimulation->y() >= 0);
        QVERIFY(f.PanelSimulation->geometry().bottom() < f.BitBtnBeenden->y());
        QCOMPARE(f.Image1->geometry(), QRect(8, 8, BildBreite - 225 - 48, BildHoehe - 56));
        QVERIFY(!f.PanelSprache);
        // Every control lies inside its panel, every panel inside the column, and every button
        // and colour item shows whole on the page.
        for (QWidget *p : {f.PanelAnimation, f.PanelStart, f.PanelFarben}) {
            QVERIFY(QRect(QPoint(), f.PanelSimulation->size()).contains(p->geometry()));
            for (QWidget *w : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                QVERIFY2(QRect(QPoint(), p->size()).contains(w->geometry()), qPrintable(w->objectName()));
        }
        const QStringList verdeckt = Verdeckt(f, monitor);
        QVERIFY2(verdeckt.isEmpty(), qPrintable(verdeckt.join(QStringLiteral("; "))));
        QCOMPARE(f.RadioGroupFarbe->Anzahl(), 4);
        // The last colour item can be chosen with the mouse, and Escape then goes back.
        QTest::mouseClick(f.RadioGroupFarbe->Knopf(3), Qt::LeftButton, {}, QPoint(8, f.RadioGroupFarbe->Knopf(3)->height() / 2));
        QCOMPARE(f.RadioGroupFarbe->ItemIndex(), 3);
        EscapeDruecken(f);
        QVERIFY(!f.isVisible());
        // The unit: the width's share (width / 35) unless the tree would leave the canvas.
        const int w = f.Image1->width(), h = f.Image1->height();
        QCOMPARE(f.X0, w / 2 - 16);
        QCOMPARE(f.Y0, (h / 3) * 2);
        QVERIFY(f.D <= int(w / 5.0 / 7.0));
        QCOMPARE(f.SeiteC, 5.0 * f.D);
    }

    void escape_data()
    {
        QTest::addColumn<char>("knopf");
        QTest::addColumn<int>("tempo");
        // A step or a whole growth at once switches the clicked button off (and the column, for
        // the growth's length); a slow growth is still running when Escape comes.
        QTest::newRow("1 generation") << '+' << 4;
        QTest::newRow("generation-wise") << 'g' << 4;
        QTest::newRow("recursive") << 'r' << 4;
        QTest::newRow("generation-wise, growing") << 'g' << 2;
        QTest::newRow("recursive, growing") << 'r' << 2;
    }
    void escape()
    {
        QFETCH(char, knopf);
        QFETCH(int, tempo);
        MetrikenFuerMonitor(1000, 700);
        TFixture t;
        TFenster &f = t.f;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.TrackBarTempo->SetzePosition(tempo);
        TBitBtn *b = knopf == '+' ? f.BitBtn1Generation : knopf == 'g' ? f.BitBtnGenerationsweise : f.BitBtnSelbstAufruf;
        TVirtuelleUhrAktiv v;
        int figurenBeimEscape = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1) {
                figurenBeimEscape = f.Figuren;
                EscapeDruecken(f);
            }
        };
        QTest::mouseClick(b, Qt::LeftButton);
        if (tempo == 4) {
            // Done at once; a step button that is on again has the keyboard back (Space steps on).
            QVERIFY(f.isVisible());
            if (knopf == '+')
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b));
            EscapeDruecken(f);
        } else {
            QCOMPARE(f.Figuren, figurenBeimEscape); // nothing more was drawn
        }
        QVERIFY(!f.isVisible());
    }

    void returnWaehrendDesWachstums_data()
    {
        QTest::addColumn<char>("knopf");
        QTest::newRow("recursive") << 'r';
        QTest::newRow("generation-wise") << 'g';
    }
    void returnWaehrendDesWachstums()
    {
        // The growth button goes off while the tree grows, and the tab order would hand the
        // focus to the back button: Return inside a wait must press nothing, the tree grows to
        // its depth, and the button has the keyboard back afterwards.
        QFETCH(char, knopf);
        TFixture t;
        TFenster &f = t.f;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.TrackBarTempo->SetzePosition(3);
        f.TrackBarZGenerationen->SetzePosition(5);
        TBitBtn *b = knopf == 'g' ? f.BitBtnGenerationsweise : f.BitBtnSelbstAufruf;
        TVirtuelleUhrAktiv v;
        int gedrueckt = 0;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1 || i == 3) {
                QVERIFY(f.isVisible());
                ReturnDruecken(f);
                ++gedrueckt;
            }
        };
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(gedrueckt, 2);
        QVERIFY(f.isVisible());
        // Generation 0 from the restart and the growth's 2^6 - 1 figures (or generations 1 to 5).
        QCOMPARE(f.Figuren, knopf == 'g' ? 63 : 64);
        QCOMPARE(f.PanelNrLetztGen->Caption(), QStringLiteral("fertig bis \"Generation\" 5"));
        // The growth button stays off (the depth is reached): the window keeps the keyboard,
        // and Return still presses nothing.
        QVERIFY(!b->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f));
        QTest::keyClick(&f, Qt::Key_Return);
        QVERIFY(f.isVisible());
    }

    void skala_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void skala()
    {
        // The numbers over the depth bar stand over its handle at the depths 2, 4, ... 12 (at
        // depth 8 the handle stands under the 8).
        QFETCH(QSize, monitor);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        SkalaPruefen(f.Panel2, f.TrackBarZGenerationen->Slider,
                     {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")});
    }

    void groesseBegrenzt_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<bool>("hoeheBegrenzt");
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
        QTest::newRow("1366x768") << QSize(1366, 768) << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
        QTest::newRow("2560x1080") << QSize(2560, 1080) << true;
    }
    void groesseBegrenzt()
    {
        // The whole tree of depth 12 stays on the canvas: every corner drawn lies inside it.
        QFETCH(QSize, monitor);
        QFETCH(bool, hoeheBegrenzt);
        MetrikenFuerMonitor(monitor.width(), monitor.height());
        TFixture t;
        TFenster &f = t.f;
        const int w = f.Image1->width(), h = f.Image1->height();
        // The crown reaches 3.28 c above the hypotenuse; d from the width alone would leave the canvas.
        QVERIFY(qAbs(TFenster::Ausmass().Oben - 3.28) < 0.01);
        const int nurBreite = int(w / 5.0 / 7.0);
        QCOMPARE(f.Y0 - TFenster::Ausmass().Oben * 5 * nurBreite < 0, hoeheBegrenzt);
        QCOMPARE(f.D < nurBreite, hoeheBegrenzt);
        f.ZustandHerstellen(QStringLiteral("tiefe=12,wachstum=rekursiv"));
        QCOMPARE(f.Figuren, 1 + 8191);
        QVERIFY2(QRect(0, 0, w, h).contains(f.Ausdehnung), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(f.Ausdehnung.x()).arg(f.Ausdehnung.y())
                                                                          .arg(f.Ausdehnung.width()).arg(f.Ausdehnung.height())));
        // And the tree uses the room: it reaches within a few pixels of the limiting edge.
        const int rand = qMin(qMin(f.Ausdehnung.top(), h - 1 - f.Ausdehnung.bottom()),
                              qMin(f.Ausdehnung.left(), w - 1 - f.Ausdehnung.right()));
        QVERIFY2(!hoeheBegrenzt || rand < 20, qPrintable(QString::number(rand)));
        // One unit more would not fit.
        if (hoeheBegrenzt) {
            const double c = 5.0 * (f.D + 1);
            const TFenster::TAusmass &a = TFenster::Ausmass();
            QVERIFY(f.Y0 - a.Oben * c < 1 || f.Y0 + c > h - 2 || f.X0 + a.Links * c < 1 || f.X0 + a.Rechts * c > w - 2);
        }
    }

    void innenpunkte_data()
    {
        QTest::addColumn<int>("farbe");
        QTest::addColumn<int>("stueck"); // 0 trunk, 1 left square, 2 right square, 3 triangle
        QTest::addColumn<TColor>("erwartet");
        const TColor f1 = 0x97B761, f3 = 0x00FF0F;
        const TColor item0[4] = {FarbeAus(FarbeRot), FarbeAus(FarbeGruen), FarbeAus(FarbeBlau), FarbeAus(FarbeDreieck)};
        const char *namen[4] = {"stamm", "links", "rechts", "dreieck"};
        for (int s = 0; s < 4; ++s) {
            QTest::addRow("sonst-%s", namen[s]) << 0 << s << item0[s];
            QTest::addRow("gruenlich-%s", namen[s]) << 1 << s << TColor(0xB3E470);
            QTest::addRow("generation-%s", namen[s]) << 2 << s << f1;
            QTest::addRow("verschieden-%s", namen[s]) << 3 << s << f3;
        }
    }
    void innenpunkte()
    {
        // After a restart (generation 0): the centres of the four pieces of the base figure.
        QFETCH(int, farbe);
        QFETCH(int, stueck);
        QFETCH(TColor, erwartet);
        TFixture t;
        TFenster &f = t.f;
        if (farbe != 3)
            FarbeWaehlen(f, farbe);
        QCOMPARE(f.RadioGroupFarbe->ItemIndex(), farbe);
        const double c = f.SeiteC, h = f.HoeheH, q = f.AbschnittQ, p = f.AbschnittP;
        const QPoint punkte[4] = {Bild(f, c / 2, -c / 2), Bild(f, (q - h) / 2, (q + h) / 2),
                                  Bild(f, (c + q + h) / 2, (p + h) / 2), Bild(f, (c + q) / 3, h / 3)};
        QCOMPARE(Hex(f.Leinwand().Pixel(punkte[stueck].x(), punkte[stueck].y())), Hex(erwartet));
    }

    void generationsFarben()
    {
        // Colour ramps by generation: fill F1(k) = $97B761 + k·(9, 6, 7) and F3(k) = $00FF0F + k·(20, -20, 20),
        // here at the triangle of the first figure of generation 1 (on the left square).
        TFixture t;
        TFenster &f = t.f;
        for (int item : {2, 3}) {
            FarbeWaehlen(f, item);
            f.BitBtn1Generation->click();
            const TFenster::TFigur fig = f.FigurAuf({f.FigurAuf(f.Anfangsstrecke())[TFenster::PLA],
                                                     f.FigurAuf(f.Anfangsstrecke())[TFenster::PLB]});
            const QPoint a = f.Bildpunkt(fig[TFenster::PL]), b = f.Bildpunkt(fig[TFenster::PR]), s = f.Bildpunkt(fig[TFenster::PS]);
            const QPoint m((a.x() + b.x() + s.x()) / 3, (a.y() + b.y() + s.y()) / 3);
            const TColor soll = item == 2 ? TColor(0x97B761 + 9 + (6 << 8) + (7 << 16)) : TColor(0x00FF0F + 20 - (20 << 8) + (20 << 16));
            QCOMPARE(Hex(f.Leinwand().Pixel(m.x(), m.y())), Hex(soll));
        }
    }

    void aktivierung()
    {
        // Activation selects colour item 3 and restarts the tree: one figure, generation 1 next.
        TFixture t;
        TFenster &f = t.f;
        FarbeWaehlen(f, 0);
        f.BitBtnGenerationsweise->click();
        f.hide();
        f.show();
        Ereignisse();
        QCOMPARE(f.RadioGroupFarbe->ItemIndex(), 3);
        QCOMPARE(f.Figuren, 1);
        QCOMPARE(f.NaechsteGeneration, 1);
        QCOMPARE(f.windowTitle(), QStringLiteral("Pythagoras - Blumenkohl"));
        QCOMPARE(f.BitBtnSelbstAufruf->text(), QStringLiteral("&rekursiv bis \"Gen.\"  8"));
        Deutsch = false;
        f.hide();
        f.show();
        Ereignisse();
        QCOMPARE(f.windowTitle(), QStringLiteral("Pythagoras´ Cauliflower"));
        QCOMPARE(f.BitBtnSelbstAufruf->text(), QStringLiteral("&recursively until \"gen.\" 8"));
        QCOMPARE(f.RadioGroupFarbe->Items().at(3), QStringLiteral("strongly depending on \"g.\""));
        // The status line is English too, and a language change writes it again.
        QTest::mouseClick(f.BitBtn1Generation, Qt::LeftButton);
        QCOMPARE(f.PanelNrLetztGen->Caption(), QStringLiteral("done up to \"generation\" 1"));
        f.SpracheWaehlen(true);
        QCOMPARE(f.PanelNrLetztGen->Caption(), QStringLiteral("fertig bis \"Generation\" 1"));
        Deutsch = true;
    }

    void wachstum_data()
    {
        QTest::addColumn<bool>("rekursiv");
        QTest::addColumn<int>("tiefe");
        for (int n : {2, 8, 12}) {
            QTest::addRow("rekursiv-%d", n) << true << n;
            QTest::addRow("generationen-%d", n) << false << n;
        }
    }
    void wachstum()
    {
        // Both growths draw 2^k figures of generation k for k = 0..depth, nothing deeper.
        QFETCH(bool, rekursiv);
        QFETCH(int, tiefe);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        f.TrackBarZGenerationen->SetzePosition(tiefe);
        if (rekursiv) {
            f.BitBtnSelbstAufruf->click();
        } else {
            f.BitBtnGenerationsweise->click();
            QCOMPARE(f.NaechsteGeneration, tiefe + 1);
            QCOMPARE(f.AnzahlAktuell, 1 << (tiefe + 1));
        }
        // (The recursive growth draws generation 0 once more over the restart's figure.)
        for (int k = 0; k <= TFenster::MaxGeneration; ++k)
            QCOMPARE(f.FigurenJeGeneration[size_t(k)], k <= tiefe ? (1 << k) + (k == 0 && rekursiv) : 0);
        QCOMPARE(f.Figuren, (1 << (tiefe + 1)) - 1 + rekursiv);
        QCOMPARE(f.PanelNrLetztGen->Caption(), QStringLiteral("fertig bis \"Generation\" %1").arg(tiefe));
    }

    void schalter_data()
    {
        // Enabled: recursive, generation-wise, +1, -1, restart, colours, depth bar, pause, stop.
        QTest::addColumn<QString>("aktionen");
        QTest::addColumn<int>("tiefe");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("naechste");
        QTest::newRow("start") << "" << 8 << "111001100" << 1;
        QTest::newRow("rekursiv") << "r" << 8 << "000011100" << 1;
        QTest::newRow("generationen") << "g" << 8 << "001111100" << 9;
        QTest::newRow("generationen-12") << "g" << 12 << "000111100" << 13;
        QTest::newRow("plus1") << "+" << 8 << "011111100" << 2;
        QTest::newRow("plus-minus") << "+-" << 8 << "011011100" << 1;
        QTest::newRow("tiefe-unter-naechster") << "+++" << 3 << "001111100" << 4;
        QTest::newRow("neustart") << "g n" << 8 << "111001100" << 1;
        QTest::newRow("farbe-startet-neu") << "+f" << 8 << "111001100" << 1;
        QTest::newRow("zwoelf-mal-plus") << "++++++++++++" << 12 << "000111100" << 13;
    }
    void schalter()
    {
        QFETCH(QString, aktionen);
        QFETCH(int, tiefe);
        QFETCH(QString, erwartet);
        QFETCH(int, naechste);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        f.TrackBarZGenerationen->SetzePosition(tiefe);
        for (QChar a : aktionen) {
            switch (a.toLatin1()) {
            case 'r': QTest::mouseClick(f.BitBtnSelbstAufruf, Qt::LeftButton); break;
            case 'g': QTest::mouseClick(f.BitBtnGenerationsweise, Qt::LeftButton); break;
            case '+': QTest::mouseClick(f.BitBtn1Generation, Qt::LeftButton); break;
            case '-': QTest::mouseClick(f.BitBtn1Zurueck, Qt::LeftButton); break;
            case 'n': QTest::mouseClick(f.BitBtnAnfangszustand, Qt::LeftButton); break;
            case 'f': FarbeWaehlen(f, 1); break;
            default: break;
            }
        }
        QCOMPARE(Schalter(f), erwartet);
        QCOMPARE(f.NaechsteGeneration, naechste);
        // A click on a disabled "+1" after generation 12 draws nothing.
        const int figuren = f.Figuren;
        f.BitBtn1GenerationClick();
        if (naechste > TFenster::MaxGeneration)
            QCOMPARE(f.Figuren, figuren);
    }

    void zurueckVonGeneration1()
    {
        // One step back from generation 1 leaves the single figure of generation 0.
        TFixture t;
        TFenster &f = t.f;
        QTest::mouseClick(f.BitBtn1Generation, Qt::LeftButton);
        QCOMPARE(f.Figuren, 3);
        QCOMPARE(f.NaechsteGeneration, 2);
        const QImage eins = f.Leinwand().Bild().copy();
        QTest::mouseClick(f.BitBtn1Zurueck, Qt::LeftButton);
        QCOMPARE(f.Figuren, 1);
        QCOMPARE(f.NaechsteGeneration, 1);
        QVERIFY(!f.BitBtn1Zurueck->isEnabled());
        QCOMPARE(f.PanelNrLetztGen->Caption(), QStringLiteral("fertig bis \"Generation\" 0"));
        // The figures of generation 1 are gone, and "+1" draws them again in the same place.
        QVERIFY(f.Leinwand().Bild() != eins);
        QTest::mouseClick(f.BitBtn1Generation, Qt::LeftButton);
        QVERIFY(f.Leinwand().Bild() == eins);
    }

    void wartezeiten_data()
    {
        QTest::addColumn<bool>("rekursiv");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("waits");
        QTest::addColumn<int>("ms");
        // Recursive to depth 2: a wait of (4 - tempo)·10 after each of the 7 figures.
        QTest::newRow("rekursiv-1") << true << 1 << 7 << 30;
        QTest::newRow("rekursiv-3") << true << 3 << 7 << 10;
        // Generation-wise to 2: a wait of (4 - tempo)·200 after each of generations 1 and 2.
        QTest::newRow("generationen-1") << false << 1 << 2 << 600;
        QTest::newRow("generationen-2") << false << 2 << 2 << 400;
        // Tempo 4: nothing waits.
        QTest::newRow("rekursiv-4") << true << 4 << 0 << 0;
        QTest::newRow("generationen-4") << false << 4 << 0 << 0;
    }
    void wartezeiten()
    {
        QFETCH(bool, rekursiv);
        QFETCH(int, tempo);
        QFETCH(int, waits);
        QFETCH(int, ms);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(tempo);
        f.TrackBarZGenerationen->SetzePosition(2);
        TVirtuelleUhrAktiv v;
        QString waehrend;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                waehrend = Schalter(f);
        };
        QTest::mouseClick(rekursiv ? f.BitBtnSelbstAufruf : f.BitBtnGenerationsweise, Qt::LeftButton);
        QCOMPARE(v.uhr.Wartezeiten, std::vector<int>(size_t(waits), ms));
        QCOMPARE(f.Figuren, rekursiv ? 1 + 7 : 7);
        // While growing, only pause and stop (and tempo and back) can be used.
        if (waits > 0)
            QCOMPARE(waehrend, QStringLiteral("000000011"));
        QCOMPARE(Schalter(f).right(2), QStringLiteral("00"));
    }

    void stopp_data()
    {
        QTest::addColumn<bool>("rekursiv");
        QTest::addColumn<int>("bei");
        QTest::addColumn<int>("figuren");
        QTest::addColumn<int>("naechste");
        // Recursive at tempo 1: stopped in the wait after the 5th figure, no further figure.
        QTest::newRow("rekursiv") << true << 4 << 1 + 5 << 1;
        // Generation-wise: stopped after generation 2, so generation 3 is next.
        QTest::newRow("generationen") << false << 1 << 1 + 2 + 4 << 3;
    }
    void stopp()
    {
        QFETCH(bool, rekursiv);
        QFETCH(int, bei);
        QFETCH(int, figuren);
        QFETCH(int, naechste);
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(1);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == bei)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(rekursiv ? f.BitBtnSelbstAufruf : f.BitBtnGenerationsweise, Qt::LeftButton);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), bei + 1);
        QCOMPARE(f.Figuren, figuren);
        QCOMPARE(f.NaechsteGeneration, naechste);
        QVERIFY(f.BitBtnAnfangszustand->isEnabled() && !f.BitBtnStop->isEnabled() && !f.BitBtnUnterbrechen->isEnabled());
        QCOMPARE(f.BitBtn1Generation->isEnabled(), !rekursiv);
    }

    void gesperrtWaehrendWachstum()
    {
        // While the tree grows generation-wise, the depth bar and the growth buttons are locked:
        // neither clicks nor a call of their handlers start a second growth inside the first.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(3);
        f.TrackBarZGenerationen->SetzePosition(11);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i != 0)
                return;
            QTest::mouseClick(f.UpDownZGenerationen->Rechts, Qt::LeftButton);
            QTest::keyClick(f.TrackBarZGenerationen->Slider, Qt::Key_End);
            for (TBitBtn *b : {f.BitBtnGenerationsweise, f.BitBtn1Generation, f.BitBtnSelbstAufruf, f.BitBtn1Zurueck})
                QTest::mouseClick(b, Qt::LeftButton);
            f.BitBtnGenerationsweiseClick();
            f.BitBtn1GenerationClick();
            f.BitBtnSelbstAufrufClick();
        };
        QTest::mouseClick(f.BitBtnGenerationsweise, Qt::LeftButton);
        QCOMPARE(f.TrackBarZGenerationen->Position(), 11);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 11);
        for (int k = 0; k <= TFenster::MaxGeneration; ++k)
            QCOMPARE(f.FigurenJeGeneration[size_t(k)], k <= 11 ? 1 << k : 0);
        QCOMPARE(f.NaechsteGeneration, 12);
        QCOMPARE(f.AnzahlAktuell, 1 << 12);
        // Generation 12 fills both lists exactly; no thirteenth generation follows.
        QTest::mouseClick(f.BitBtn1Generation, Qt::LeftButton);
        QCOMPARE(f.AnzahlAktuell, TFenster::MaxStrecken);
        QCOMPARE(f.FigurenJeGeneration[12], 4096);
        f.TrackBarZGenerationen->SetzePosition(12);
        QVERIFY(!f.BitBtnGenerationsweise->isEnabled() && !f.BitBtn1Generation->isEnabled());
        f.ZeichneGeneration(13);
        f.ZeichneGenerationen(13, 13, false);
        QCOMPARE(f.NaechsteGeneration, 13);
        QCOMPARE(f.Figuren, 8191);
    }

    void zufaelligeBedienung()
    {
        // Random clicks on every control, also inside the waits and pauses of a growth (seeded, so
        // repeatable). After each action the state holds together: the figures of each generation
        // that the generation-wise growth drew are exactly 2^k, the lists hold what the next
        // generation needs, nothing is past generation 12 or off the canvas, and an idle window
        // offers what its state allows.
        TFixture t;
        TFenster &f = t.f;
        QRandomGenerator zufall(4711);
        TVirtuelleUhrAktiv v;
        auto imLauf = [&] {
            switch (zufall.bounded(8)) {
            case 0: QTest::mouseClick(f.BitBtnStop, Qt::LeftButton); break;
            case 1: QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton); break;
            case 2: QTest::mouseClick(f.UpDownTempo->Rechts, Qt::LeftButton); break;
            case 3: QTest::mouseClick(f.UpDownTempo->Links, Qt::LeftButton); break;
            case 4: QTest::mouseClick(f.UpDownZGenerationen->Rechts, Qt::LeftButton); break;
            case 5: QTest::mouseClick(f.BitBtnGenerationsweise, Qt::LeftButton); break;
            default: break;
            }
        };
        v.uhr.BeiWarten = [&](int) {
            if (zufall.bounded(6) == 0)
                imLauf();
        };
        v.uhr.BeiHalten = [&](int, int) {
            QTest::mouseClick(zufall.bounded(2) ? f.BitBtnUnterbrechen : f.BitBtnStop, Qt::LeftButton);
        };
        for (int n = 0; n < 250; ++n) {
            switch (zufall.bounded(9)) {
            case 0: QTest::mouseClick(f.BitBtnSelbstAufruf, Qt::LeftButton); break;
            case 1: QTest::mouseClick(f.BitBtnGenerationsweise, Qt::LeftButton); break;
            case 2:
            case 3: QTest::mouseClick(f.BitBtn1Generation, Qt::LeftButton); break;
            case 4: QTest::mouseClick(f.BitBtn1Zurueck, Qt::LeftButton); break;
            case 5: QTest::mouseClick(f.BitBtnAnfangszustand, Qt::LeftButton); break;
            case 6: f.RadioGroupFarbe->Knopf(zufall.bounded(4))->click(); break;
            case 7: f.TrackBarZGenerationen->SetzePosition(2 + zufall.bounded(11)); break;
            default: f.TrackBarTempo->SetzePosition(1 + zufall.bounded(4)); break;
            }
            QVERIFY(!f.Waechst && !Pausiert);
            QVERIFY(f.NaechsteGeneration >= 1 && f.NaechsteGeneration <= TFenster::MaxGeneration + 1);
            QCOMPARE(f.AnzahlAktuell, 1 << f.NaechsteGeneration);
            for (int k = 0; k <= TFenster::MaxGeneration; ++k) {
                const int soll = k < f.NaechsteGeneration ? 1 << k : 0;
                if (f.RekursivGewachsen)
                    QVERIFY(f.FigurenJeGeneration[size_t(k)] <= 2 * (1 << k));
                else
                    QCOMPARE(f.FigurenJeGeneration[size_t(k)], soll);
            }
            QVERIFY(QRect(QPoint(), f.Image1->size()).contains(f.Ausdehnung));
            QCOMPARE(Schalter(f).right(2), QStringLiteral("00"));
            QCOMPARE(f.BitBtn1Generation->isEnabled(), !f.RekursivGewachsen && f.NaechsteGeneration <= 12);
            QVERIFY(f.BitBtnUnterbrechen->text() != QStringLiteral("&weiter drehen")); // no pause is left behind
        }
        QVERIFY(v.uhr.Halte > 0);
    }

    void zurueckWaehrendWachstum()
    {
        // The back button during growth: the window closes and nothing more is drawn.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(2);
        TVirtuelleUhrAktiv v;
        int figurenBeimKlick = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3) {
                figurenBeimKlick = f.Figuren;
                QTest::mouseClick(f.BitBtnBeenden, Qt::LeftButton);
            }
        };
        QTest::mouseClick(f.BitBtnSelbstAufruf, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Figuren, figurenBeimKlick);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
        // Shown again, the tree starts anew and can grow.
        f.show();
        Ereignisse();
        QCOMPARE(f.Figuren, 1);
        QCOMPARE(Schalter(f), QStringLiteral("111001100"));
    }

    void stoppInDerPause()
    {
        // Stop while paused ends the pause and the growth, and the pause button says "pause" again.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(1);
        TVirtuelleUhrAktiv v;
        int figurenInDerPause = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int runde) {
            QVERIFY(Pausiert);
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("&weiter drehen"));
            figurenInDerPause = f.Figuren;
            if (runde == 1)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnGenerationsweise, Qt::LeftButton);
        QVERIFY(!Pausiert);
        QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("Wachstum &unterbrechen"));
        QCOMPARE(f.Figuren, figurenInDerPause);
        QCOMPARE(f.NaechsteGeneration, 4);
        QCOMPARE(Schalter(f), QStringLiteral("011111100"));
    }

    void pauseUndWeiter_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("pausiert");
        QTest::addColumn<QString>("fortgesetzt");
        QTest::newRow("deutsch") << true << QStringLiteral("&weiter drehen") << QStringLiteral("Drehung &unterbrechen");
        QTest::newRow("english") << false << QStringLiteral("&continue") << QStringLiteral("&pause");
    }
    void pauseUndWeiter()
    {
        // Pause and continue: the growth goes on to its end; the caption follows, in the
        // window's language.
        QFETCH(bool, deutsch);
        QFETCH(QString, pausiert);
        QFETCH(QString, fortgesetzt);
        Deutsch = deutsch;
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(3);
        f.TrackBarZGenerationen->SetzePosition(4);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 1)
                QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int) {
            QCOMPARE(f.BitBtnUnterbrechen->text(), pausiert);
            QTest::mouseClick(f.BitBtnUnterbrechen, Qt::LeftButton);
            QCOMPARE(f.BitBtnUnterbrechen->text(), fortgesetzt);
        };
        QTest::mouseClick(f.BitBtnSelbstAufruf, Qt::LeftButton);
        QCOMPARE(v.uhr.Halte, 1);
        QCOMPARE(f.Figuren, 1 + 31);
    }

    void einRepaint()
    {
        // Without waits the picture is still shown at the end, by one repaint of the tree's area,
        // and the next click is taken.
        TFixture t;
        TFenster &f = t.f;
        f.TrackBarTempo->SetzePosition(4);
        f.TrackBarZGenerationen->SetzePosition(12);
        struct TZaehler : QObject {
            int Paints = 0;
            QRegion Bereich;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint) {
                    ++Paints;
                    Bereich += static_cast<QPaintEvent *>(e)->region();
                }
                return false;
            }
        } zaehler;
        Ereignisse();
        f.Image1->installEventFilter(&zaehler);
        QTest::mouseClick(f.BitBtnSelbstAufruf, Qt::LeftButton);
        QCOMPARE(zaehler.Paints, 0); // nothing is painted inside the handler
        Ereignisse();
        f.Image1->removeEventFilter(&zaehler);
        QCOMPARE(zaehler.Paints, 1);
        QVERIFY(zaehler.Bereich.boundingRect().contains(f.Ausdehnung));
        QVERIFY(f.BitBtnAnfangszustand->isEnabled());
        QTest::mouseClick(f.BitBtnAnfangszustand, Qt::LeftButton);
        QCOMPARE(f.Figuren, 1);
    }

    void zustand()
    {
        // The state as text brings the same tree back in a new window (as after a resize), also
        // when it comes before the window's activation.
        QString text, caption;
        QImage bild;
        {
            TFixture t;
            TFenster &f = t.f;
            FarbeWaehlen(f, 2);
            f.TrackBarTempo->SetzePosition(4);
            f.TrackBarZGenerationen->SetzePosition(5);
            f.BitBtnGenerationsweise->click();
            text = f.Zustand().toString();
            bild = f.Leinwand().Bild().copy();
            caption = f.BitBtnSelbstAufruf->text();
        }
        // The depth bar moved, so the recursive button has the depth bar's caption (one blank).
        QCOMPARE(text, QStringLiteral("farbe=2,tiefe=5,tempo=4,wachstum=generationen,gen=5,aktivtext=0,figuren=63,neu=0,rtiefe=0,fort=0"));
        QCOMPARE(caption, QStringLiteral("&rekursiv bis \"Gen.\" 5"));
        // Given right after showing, as the windows built anew for another size get it: the
        // activation that showing queued (it restarts the tree) does not undo it.
        TFenster neu;
        neu.Einrichten();
        neu.show();
        neu.ZustandHerstellen(text);
        Ereignisse();
        QCOMPARE(neu.Zustand().toString(), text);
        QVERIFY(neu.Leinwand().Bild() == bild);
        // Given to a window whose activation has run.
        TFixture t;
        t.f.ZustandHerstellen(text);
        QCOMPARE(t.f.BitBtnSelbstAufruf->text(), caption);
        QCOMPARE(t.f.NaechsteGeneration, 6);
        QVERIFY(t.f.Leinwand().Bild() == bild);
        QCOMPARE(Schalter(t.f), QStringLiteral("001111100"));
    }

    void zustandNachSpaeteremRegler()
    {
        // A tree grown recursively to depth 6 stays that tree when the depth bar moves to 3 later,
        // and the pause button keeps the caption a continued pause gave it: the state carries both,
        // so a new window shows the same tree and the same caption.
        QString text;
        QImage bild;
        {
            TFixture t;
            TFenster &f = t.f;
            f.TrackBarTempo->SetzePosition(4);
            f.TrackBarZGenerationen->SetzePosition(6);
            f.BitBtnSelbstAufruf->click();
            f.TrackBarZGenerationen->SetzePosition(3);
            // A pause, continued from the event loop, as during a growth.
            QTimer::singleShot(0, &f, [&f] { f.BitBtnUnterbrechenClick(); });
            f.BitBtnUnterbrechenClick();
            QCOMPARE(f.BitBtnUnterbrechen->text(), QStringLiteral("Drehung &unterbrechen"));
            text = f.Zustand().toString();
            bild = f.Leinwand().Bild().copy();
        }
        QVERIFY2(text.contains(QStringLiteral("tiefe=3,")) && text.contains(QStringLiteral("rtiefe=6")) &&
                     text.endsWith(QStringLiteral("fort=1")),
                 qPrintable(text));
        TFixture t;
        t.f.ZustandHerstellen(text);
        QVERIFY(t.f.Leinwand().Bild() == bild);
        QCOMPARE(t.f.TrackBarZGenerationen->Position(), 3);
        QCOMPARE(t.f.BitBtnUnterbrechen->text(), QStringLiteral("Drehung &unterbrechen"));
    }
};

PYTH_TEST_MAIN(TestKohl, 1024, 768)
#include "test_kohl.moc"
