// The proof player on a small test window: the step engine's captions and visibility, its
// options, run currency, and the animation loops' sub-steps and waits under the virtual clock.
#include "testhilfe.h"

#include "player/Beweisfenster.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Five steps, one per loop kind, on a fixed figure.
class TSpielFenster : public TBeweisFenster {
public:
    // The 7 passed to the base is the step count that the counter caption shows as "Schritt n /
    // 7", and the step never rises above it. The default options leave most tests on the engine's
    // plain variant.
    explicit TSpielFenster(const TEngineOptionen &o = {}) : TBeweisFenster(7, o) {}
    void FormCreate() override
    {
        // Ties the formula panel's visibility to the step: it shows only from step 5 on, which
        // ablauf checks after every click sequence.
        PanelBeiSchritt(PanelSatz, [](int s) { return s >= 5; });
        // The one-argument call fits the formula into a width; formelSchriftSchrumpft shows the
        // panel may end up to 16 pixels wider than that width for its margin.
        PanelSatzAnpassen(200);
    }
    // Right angle at A: AB runs 200 to the right and AC 150 upward. The pixel checks after the
    // quarter turn are computed from exactly these corners.
    QPoint A{100, 300}, B{300, 300}, C{100, 150};
    // Stays empty until PunkteFestlegen fills it. Step 3 writes the moved corners back, so the
    // later steps draw the square where the shift left it.
    std::vector<QPoint> quadrat;
    // Counters for the engine variants: calls of Anfangszustand and PunkteFestlegen.
    bool mitAnfangszustand = false;
    // engineVarianten zeroes these after setup and reads them after the step-back clicks to see
    // which of the two hooks the engine called.
    int anfangszustaende = 0, punkteFestgelegt = 0;
    // Step 0 turns the triangle (a step 0 with an animation).
    bool drehungBeiNull = false;
    // Horizontal distance of the shear in step 4. At tempo 2 the 40 pixels give 10 sub-steps;
    // kurzeScherungEinSchritt lowers it to 2.
    int scherDx = 40;
    // Step numbers in the order SchrittZeichnen was called, including unanimated replays. Tests
    // clear it before an action and compare it with the expected replay list.
    std::vector<int> gezeichnet;
    // The steps in which the pause button can be used (unset: all).
    std::function<bool(int)> pauseIn;

protected:
    // Reads the global language flag, so the title follows the flag clicks without a setter.
    QString Titel() const override { return Deutsch ? QStringLiteral("Test") : QStringLiteral("Test en"); }
    // With no predicate set, every step allows the pause.
    bool PauseInSchritt(int n) const override { return pauseIn ? pauseIn(n) : true; }
    bool HatAnfangszustand() const override { return mitAnfangszustand; }
    void Anfangszustand() override { ++anfangszustaende; }
    void PunkteFestlegen() override
    {
        // Counted so engineVarianten can tell whether a step back re-established the points.
        ++punkteFestgelegt;
        // Resets the square to its start corners on each call, so a replay shifts it from y
        // 100..200 again rather than from an earlier shifted place.
        quadrat = {{400, 100}, {500, 100}, {500, 200}, {400, 200}};
    }
    void SchrittZeichnen(int n, bool animiert) override
    {
        // Recorded before any drawing, so a step shows up here even when its animation is cut off
        // early.
        gezeichnet.push_back(n);
        switch (n) {
        case 0:
            // Step 0 clears the whole picture and draws the triangle; every replay of earlier
            // steps starts from this state.
            Z.Leeren(FarbeAus(FarbeHintergrund));
            Z.Polygon({A, B, C}, FarbeAus(FarbeDreieck));
            if (drehungBeiNull) {
                std::vector<TStueck> st = {{{A, B, C}, FarbeAus(FarbeGruen)}};
                // Only with drehungBeiNull set: engineVarianten turns it on for the variants whose
                // effect shows in an animated step 0.
                Anim.Drehen(st, A, M_PI / 2, animiert);
            }
            break;
        case 1: // fade of the square to red
            // Each entry is a drawing call plus a start and an end colour; the engine calls the
            // lambda with the in-between colours, so the square is repainted from background to
            // red.
            Anim.Einblenden({{[this](TColor f) { Z.Polygon(quadrat, f); }, FarbeHintergrund, FarbeRot}}, animiert);
            break;
        case 2: { // quarter turn of the triangle about A
            std::vector<TStueck> st = {{{A, B, C}, FarbeAus(FarbeGruen)}};
            // A quarter turn (pi/2) about A; at tempo 3 this gives 63 waits of 10 ms in the timing
            // rows.
            Anim.Drehen(st, A, M_PI / 2, animiert);
            break;
        }
        case 3: { // shift of the square by 60 down
            std::vector<TStueck> st = {{quadrat, FarbeAus(FarbeRot)}};
            // Moves the square 60 pixels down, giving 10 sub-steps at tempo 3 and 30 at tempo 1 in
            // the timing rows.
            Anim.Verschieben(st, 0, 60, animiert);
            // Keeps the corners Verschieben left in st, so steps 4 and 6 use the shifted square
            // and a replay after a step back ends red at (450, 200).
            quadrat = st[0].P;
            break;
        }
        case 4: { // shear of one vertex
            std::vector<TStueck> st = {{quadrat, FarbeAus(FarbeBlau)}};
            // Index 2 of the square is the corner (500, 200) before the shift; only that vertex
            // moves, by scherDx in x and 0 in y.
            Anim.Scheren(st, {2}, scherDx, 0, animiert);
            break;
        }
        case 5:
            // Redraws only the triangle's outline in alternating colours; 5 cycles give 10 waits
            // of 50 ms at tempo 3.
            Anim.Blinken([this](TColor f) { Z.ZeichneUmriss(A, B, C, f); }, animiert);
            break;
        case 6:
            // Flashes triangle and square in turn; the six waits traced in
            // schrittzahlenUndWartezeiten come from here.
            Anim.PaarBlinken({A, B, C}, quadrat, FarbeAus(FarbeGruen), animiert);
            break;
        default:
            break;
        }
    }
};

} // namespace

// Qt Test runs each private slot as a test function and each name_data slot as the row source for
// the slot of the same name without the suffix.
class TestPlayer : public QObject {
    Q_OBJECT

    static void zeigen(TSpielFenster &f)
    {
        // The tests expect step 0 to be on the canvas after this, so the activation that show
        // triggers must be handled right away.
        f.show();
        Ereignisse();
    }

private slots:
    // Qt Test calls init before every test function, so each one starts from fresh data and a 1024
    // x 768 monitor even after niedrigerBildschirm shrinks it.
    void init()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
    }

    void layout1024x768()
    {
        TSpielFenster f;
        f.Einrichten();
        // The exit button's bottom is 575 + 105 = 680, the same as the picture's bottom 8 + 672.
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(799, 575, 177, 105));
        // The right column starts at 799 = 8 + 783 + 8, one 8-pixel gap to the right of the
        // picture.
        QCOMPARE(f.PanelSimulation->geometry(), QRect(799, 75, 177, 425));
        QVERIFY(f.PanelSprache && !f.PanelSprache->isHidden());
        QCOMPARE(f.Image1->geometry(), QRect(8, 8, 783, 672));
        // The formula size is given in points and converted at 96 dpi: 80 pt gives 80 * 96 / 72 =
        // 106.67, which qRound makes 107 pixels.
        QVERIFY(f.PanelSatz->font().pixelSize() <= qRound(80 * 96.0 / 72));
    }

    void niedrigerBildschirm()
    {
        // So low that even at top 8 the gap stays below 72: the loop stops, the flags hide.
        MetrikenFuerMonitor(1024, 600);
        TSpielFenster f;
        f.Einrichten();
        // With the default options the panel is pushed up as far as the 8-pixel top margin allows.
        QVERIFY(f.PanelSimulation->y() <= 8);
        QVERIFY(f.BitBtnBeenden->y() - (f.PanelSimulation->y() + 425) <= 70);
        QVERIFY(f.PanelSprache->isHidden());
        TEngineOptionen o;
        o.Rahmen.Hochschieben = false;
        TSpielFenster g(o);
        g.Einrichten();
        // Without pushing up, the panel is centred in the space above the exit button: its top is
        // half of what is left after its 425-pixel height.
        QCOMPARE(g.PanelSimulation->y(), (g.BitBtnBeenden->y() - 425) / 2);
    }

    void formelSchriftSchrumpft()
    {
        TSpielFenster f;
        f.Einrichten();
        // A huge width leaves the start size of 80 pt untouched.
        f.PanelSatzAnpassen(100000);
        QCOMPARE(f.PanelSatz->font().pixelSize(), qRound(80 * 96.0 / 72));
        f.PanelSatzAnpassen(300);
        // 16 pixels on top of the requested 300 is the panel's margin around the label.
        QVERIFY(f.PanelSatz->width() <= 300 + 16);
        // Too narrow for any size: it stops at a readable minimum.
        f.PanelSatzAnpassen(5);
        QCOMPARE(f.PanelSatz->font().pixelSize(), qRound(TBeweisFenster::MinSatzSchrift * 96.0 / 72));
    }

    void ablauf_data()
    {
        // Each character of the string is one user action, replayed in order by ablauf.
        QTest::addColumn<QString>("klicks"); // w next, z back, b beginning, e english, d german
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("weiter");
        QTest::addColumn<bool>("weiterSichtbar");
        QTest::addColumn<bool>("zurueckSichtbar");
        QTest::addColumn<QString>("zaehler");
        // The counter caption has two spaces between the word and the number; the rows compare it
        // literally.
        QTest::newRow("start") << "" << 0 << "erster &Schritt" << true << false << "Schritt  0 / 7";
        QTest::newRow("one next") << "w" << 1 << "nächster &Schritt" << true << true << "Schritt  1 / 7";
        // After six nexts the button announces the seventh and last step.
        QTest::newRow("last but one") << "wwwwww" << 6 << "letzter &Schritt" << true << true << "Schritt  6 / 7";
        // At step 7 the next button hides, while both back buttons stay visible.
        QTest::newRow("at the end") << "wwwwwww" << 7 << "nächster &Schritt" << false << true << "Schritt  7 / 7";
        QTest::newRow("never above N") << "wwwwwwwwww" << 7 << "nächster &Schritt" << false << true << "Schritt  7 / 7";
        QTest::newRow("back") << "wwwz" << 2 << "nächster &Schritt" << true << true << "Schritt  2 / 7";
        // At step 0 both back buttons are hidden, so the z action falls back to calling the
        // handler.
        QTest::newRow("back at 0") << "z" << 0 << "erster &Schritt" << true << false << "Schritt  0 / 7";
        QTest::newRow("beginning") << "wwwwb" << 0 << "erster &Schritt" << true << false << "Schritt  0 / 7";
        // Switching language keeps the step and translates both the button and the counter.
        QTest::newRow("english keeps the step") << "wwe" << 2 << "next &Step" << true << true << "Step  2 / 7";
        QTest::newRow("english last") << "ewwwwww" << 6 << "last &Step" << true << true << "Step  6 / 7";
    }
    void ablauf()
    {
        QFETCH(QString, klicks);
        TSpielFenster f;
        f.Einrichten();
        // Tempo 4 draws every step at once, so each click finishes before the next one is sent.
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        for (QChar k : klicks) {
            switch (k.unicode()) {
            // A click on the picture acts as next.
            case 'w': QTest::mouseClick(f.Image1, Qt::LeftButton); break;
            // A click on a hidden button would not reach its handler, so the handler is called
            // directly; this keeps the "back at 0" row meaningful.
            case 'z': f.BitBtn1Zurueck->isVisible() ? QTest::mouseClick(f.BitBtn1Zurueck, Qt::LeftButton) : f.BitBtn1ZurueckClick(); break;
            case 'b': QTest::mouseClick(f.BitBtnzurueckzurueck, Qt::LeftButton); break;
            case 'e': QTest::mouseClick(f.ImageEnglisch, Qt::LeftButton); break;
            case 'd': QTest::mouseClick(f.ImageDeutsch, Qt::LeftButton); break;
            }
        }
        QTEST(f.Schritt, "schritt");
        QTEST(f.BitBtnWeiter->text(), "weiter");
        QTEST(f.BitBtnWeiter->isVisible(), "weiterSichtbar");
        QTEST(f.BitBtn1Zurueck->isVisible(), "zurueckSichtbar");
        QTEST(f.BitBtnzurueckzurueck->isVisible(), "zurueckSichtbar");
        QTEST(f.PanelSchrittNr->Caption(), "zaehler");
        QCOMPARE(f.PanelSatz->isVisible(), f.Schritt >= 5);
        // After any sequence the engine is idle again: next is usable and the pause button is off.
        QVERIFY(f.BitBtnWeiter->isEnabled() && !f.BitBtnStop->isEnabled());
        // The language flag is global; the English rows would otherwise leave the following rows
        // in English.
        Deutsch = true;
    }

    void zurueckBeiNullSetztNurAbbrechen()
    {
        TSpielFenster f;
        f.Einrichten();
        zeigen(f);
        f.gezeichnet.clear();
        Abbrechen = false;
        // At step 0, step back only sets the global abort flag: the step stays 0 and nothing is
        // redrawn.
        f.BitBtn1ZurueckClick();
        QVERIFY(Abbrechen);
        QCOMPARE(f.Schritt, 0);
        QVERIFY(f.gezeichnet.empty());
    }

    void zurueckSpieltOhneAnimationNach()
    {
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        // Four nexts at tempo 4 reach step 4 without waits.
        for (int i = 0; i < 4; ++i)
            f.BitBtnWeiterClick();
        // While v lives, the animation loops' waits are recorded in v.uhr.Wartezeiten.
        TVirtuelleUhrAktiv v;
        // Tempo 1 would animate, but the replay of steps 0..3 after the step back records no wait
        // at all.
        f.TrackBarTempo->setValue(1);
        f.gezeichnet.clear();
        f.BitBtn1ZurueckClick();
        QCOMPARE(f.gezeichnet, (std::vector<int>{0, 1, 2, 3}));
        QVERIFY(v.uhr.Wartezeiten.empty());
        // The square ended red after the fade and moved down by 60 in step 3.
        QCOMPARE(Hex(f.Leinwand().Pixel(450, 200)), Hex(FarbeAus(FarbeRot)));
    }

    void schrittzahlenUndWartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("warten");
        // In these rows the fade and the turn wait 10 * (4 - tempo) ms per picture, and the fade's
        // picture count doubles with each tempo step down: 8, 16, 32.
        QTest::newRow("fade tempo 3: 8 pictures") << 1 << 3 << 8 << 10;
        QTest::newRow("fade tempo 1: 32 pictures") << 1 << 1 << 32 << 30;
        QTest::newRow("fade tempo 2") << 1 << 2 << 16 << 20;
        QTest::newRow("quarter turn tempo 3: 63 x 10 ms") << 2 << 3 << 63 << 10;
        // The turn's sub-step count is pi/2 * 120 / tempo rounded: 188.5 at tempo 1 gives 188,
        // 62.8 at tempo 3 gives 63.
        QTest::newRow("quarter turn tempo 1: 188 x 30 ms") << 2 << 1 << 188 << 30;
        // The shift covers 2 * tempo pixels per sub-step and waits 30 * (4 - tempo) ms: 60 / 6 =
        // 10 waits of 30 ms at tempo 3.
        QTest::newRow("shift 60 tempo 3") << 3 << 3 << 10 << 30;
        QTest::newRow("shift 60 tempo 1") << 3 << 1 << 30 << 90;
        QTest::newRow("shear 40 tempo 2") << 4 << 2 << 10 << 60;
        QTest::newRow("blink tempo 3: 5 cycles") << 5 << 3 << 10 << 50;
        QTest::newRow("blink tempo 1: 13 cycles") << 5 << 1 << 26 << 150;
        // At tempo 4 the loops draw only the end picture, so the virtual clock records nothing.
        QTest::newRow("tempo 4 draws at once") << 2 << 4 << 0 << 0;
        // A negative wait marks the row whose waits differ from each other; the test then compares
        // the exact list.
        QTest::newRow("pair flash tempo 3: 3 flashes") << 6 << 3 << 6 << -1;
    }
    void schrittzahlenUndWartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, warten);
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        // Reaches step schritt - 1 without animation, so only the measured click below animates.
        for (int i = 1; i < schritt; ++i)
            f.BitBtnWeiterClick();
        // The tempo is changed only after reaching the step, so only the measured click runs at
        // the row's tempo.
        f.TrackBarTempo->setValue(tempo);
        TVirtuelleUhrAktiv v;
        f.BitBtnWeiterClick();
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
        if (warten < 0) {
            // Pair flash of 3 at tempo 3: lit 36*i div 3 + 18, dark 54 - 36*i div 3; each flash 72 ms.
            QCOMPARE(v.uhr.Wartezeiten, (std::vector<int>{30, 42, 42, 30, 54, 18}));
            // The triangle is checked at (150, 250) and the square, shifted to y 160..260 in step
            // 3, at (450, 250).
            QCOMPARE(Hex(f.Leinwand().Pixel(150, 250)), Hex(FarbeAus(FarbeGruen)));
            QCOMPARE(Hex(f.Leinwand().Pixel(450, 250)), Hex(FarbeAus(FarbeRot)));
            return;
        }
        for (int w : v.uhr.Wartezeiten)
            QCOMPARE(w, warten);
    }

    void kurzeScherungEinSchritt()
    {
        TSpielFenster f;
        f.Einrichten();
        f.scherDx = 2; // shorter than the tempo in pixels
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        // Three nexts at tempo 4 reach step 3, so the next click draws the shear of step 4.
        for (int i = 0; i < 3; ++i)
            f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        TVirtuelleUhrAktiv v;
        f.BitBtnWeiterClick();
        // At tempo 3 a sub-step covers 6 pixels (60 in 10 waits), so a 2-pixel shear is done in
        // one sub-step with one wait.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 1);
    }

    // The formula panel fitted into a box: the largest size from the start down in steps of 2
    // whose caption is at most as wide and as high as the box, never below the readable minimum.
    void formelInKasten_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("boden");
        QTest::newRow("room enough: the start size") << 100000 << 100000 << false;
        QTest::newRow("narrow") << 180 << 100000 << false;
        QTest::newRow("low") << 100000 << 30 << false;
        QTest::newRow("narrow and low") << 200 << 26 << false;
        QTest::newRow("too small for any size") << 5 << 5 << true;
        QTest::newRow("too low for any size") << 100000 << 3 << true;
    }
    void formelInKasten()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, boden);
        TSpielFenster f;
        f.Einrichten();
        const int start = 40;
        // The return value is the chosen size in points; with false and a box the fit is checked
        // against both width and height.
        const int g = f.PanelSatzAnpassen(start, false, breite, hoehe);
        // The font's pixel size is the returned point size converted at 96 dpi.
        QCOMPARE(f.PanelSatz->font().pixelSize(), qRound(g * 96.0 / 72));
        // The panel is always the test label plus 8 pixels on each side.
        QCOMPARE(f.PanelSatz->size(), f.LabelTest->size() + QSize(16, 16));
        // Sizes are tried from the start downward in steps of 2, so only even distances from 40
        // can be chosen.
        QVERIFY(g <= start && (start - g) % 2 == 0);
        if (boden) {
            // Even the minimum may overflow a 5 x 5 box; only the floor is checked here.
            QCOMPARE(g, TBeweisFenster::MinSatzSchrift);
            return;
        }
        QVERIFY2(f.LabelTest->width() <= breite && f.LabelTest->height() <= hoehe,
                 qPrintable(QStringLiteral("%1 x %2 at %3").arg(f.LabelTest->width()).arg(f.LabelTest->height()).arg(g)));
        // With room in both directions no shrinking takes place.
        if (breite == 100000 && hoehe == 100000)
            QCOMPARE(g, start);
        if (g < start) {
            // The next size up would not fit.
            f.PanelSatzAnpassen(g + 2, false, [](int) { return false; });
            QVERIFY(f.LabelTest->width() > breite || f.LabelTest->height() > hoehe);
        }
    }

    // A window that lets the pause button work in one step only (here the turn of step 2): in
    // every wait of the fade before it and of the shift after it the button is off, and neither
    // a click nor the P key pauses; in the turn it is on and pauses and continues.
    void pauseNurInEinemSchritt()
    {
        TSpielFenster f;
        // Only the turn of step 2 may pause; the fade of step 1 and the shift of step 3 must not.
        f.pauseIn = [](int n) { return n == 2; };
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.TrackBarTempo->setValue(3);
        TVirtuelleUhrAktiv v;
        QStringList fehler;
        auto nichtPausierbar = [&](int schritt) {
            // schritt is captured by value because the callback lives on after nichtPausierbar
            // returns, while f and fehler stay the test's own variables.
            v.uhr.BeiWarten = [&, schritt](int i) {
                if (f.BitBtnStop->isEnabled())
                    fehler << QStringLiteral("step %1, wait %2: pause on").arg(schritt).arg(i);
                if (i == 1) {
                    // Both ways to pause are tried, the button and the P key, and the global
                    // Pausiert flag must stay false after both.
                    QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
                    QTest::keyClick(&f, Qt::Key_P);
                    if (Pausiert)
                        fehler << QStringLiteral("step %1: paused").arg(schritt);
                }
            };
        };
        nichtPausierbar(1);
        // Tempo 3 animates the fade of step 1, so its waits run the callback.
        f.BitBtnWeiterClick();
        QVERIFY(!v.uhr.Wartezeiten.empty());
        // No hold happened during the fade.
        QCOMPARE(v.uhr.Halte, 0);

        int waehrend = 0;
        v.uhr.Leeren();
        v.uhr.BeiWarten = [&](int i) {
            // Counts the waits in which the pause button is usable; it must equal the number of
            // waits in the turn.
            waehrend += f.BitBtnStop->isEnabled();
            if (i == 3)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton); // holds inside this wait
        };
        // Called while the engine holds; the click here continues the turn.
        v.uhr.BeiHalten = [&](int, int) {
            QVERIFY(Pausiert);
            QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        f.BitBtnWeiterClick();
        QCOMPARE(waehrend, int(v.uhr.Wartezeiten.size()));
        // Exactly one hold, the one started at wait 3.
        QCOMPARE(v.uhr.Halte, 1);
        QVERIFY(!Pausiert);
        // After the turn ends the pause button is off again.
        QVERIFY(!f.BitBtnStop->isEnabled());

        v.uhr.Leeren();
        nichtPausierbar(3);
        f.BitBtnWeiterClick();
        QVERIFY(!v.uhr.Wartezeiten.empty());
        // Halte stays at the 1 from the turn: the shift added no hold.
        QCOMPARE(v.uhr.Halte, 1);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        // The three clicks left the window at step 3, pauses included.
        QCOMPARE(f.Schritt, 3);
    }

    void drehungEndetAufDemZiel()
    {
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        // One next at tempo 4 reaches step 1 at once, so the turn of step 2 is the measured one.
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        TVirtuelleUhrAktiv v;
        f.BitBtnWeiterClick();
        // Turned a quarter counter-clockwise about A: B = A + (200, 0) lies at A + (0, -200),
        // C = A + (0, -150) at A + (-150, 0).
        QCOMPARE(Hex(f.Leinwand().Pixel(80, 250)), Hex(FarbeAus(FarbeGruen)));
        // Near where C stood before the turn, the picture is background again.
        QCOMPARE(Hex(f.Leinwand().Pixel(110, 120)), Hex(FarbeAus(FarbeHintergrund)));
        // Just above the old edge AB, also background once the triangle has left.
        QCOMPARE(Hex(f.Leinwand().Pixel(250, 290)), Hex(FarbeAus(FarbeHintergrund)));
    }

    void pauseHaeltDieAnimationAn()
    {
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        // The turn of step 2 without a pause: its waits and its end picture.
        TVirtuelleUhrAktiv v;
        f.BitBtnWeiterClick();
        const std::vector<int> ohnePause = v.uhr.Wartezeiten;
        const QImage ende = f.Leinwand().Bild().copy();
        // At tempo 3 the turn makes 63 waits of 10 ms.
        QCOMPARE(int(std::count(ohnePause.begin(), ohnePause.end(), 10)), 63);
        QCOMPARE(v.uhr.Halte, 0);

        // Again, paused inside the sixth wait: the pause holds without a single wait (no
        // wake-ups) and with the picture of that moment, until continue is clicked.
        f.BitBtn1ZurueckClick();
        v.uhr.Leeren();
        QImage angehalten;
        int runden = 0;
        v.uhr.BeiWarten = [&](int i) {
            // Index 5 is the sixth wait; the click inside it starts the hold before the wait
            // returns.
            if (i == 5) {
                QVERIFY(f.BitBtnStop->isEnabled());
                angehalten = f.Leinwand().Bild().copy();
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton); // holds inside this wait
                // Inside the callback the click has not yet reached the hold, so the flag is still
                // false here.
                QVERIFY(!Pausiert);
            }
        };
        // halt numbers the holds and runde counts the rounds of one hold from 0; the picture and
        // the wait count must not change while holding.
        v.uhr.BeiHalten = [&](int halt, int runde) {
            QCOMPARE(halt, 0);
            QCOMPARE(runde, runden);
            QVERIFY(Pausiert);
            QCOMPARE(f.BitBtnStop->text(), QStringLiteral("&weiter"));
            QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
            QCOMPARE(f.Leinwand().Bild(), angehalten);
            // The tenth round continues the turn.
            if (++runden == 10)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        f.BitBtnWeiterClick();
        QCOMPARE(runden, 10);
        QCOMPARE(v.uhr.Halte, 1);
        // The hold ended through continue, not by being left.
        QCOMPARE(v.uhr.HalteOhneEnde, 0);
        QCOMPARE(f.BitBtnStop->text(), QStringLiteral("&unterbrechen"));
        // The turn went on exactly where it stopped: the same waits and the same end picture.
        QCOMPARE(v.uhr.Wartezeiten, ohnePause);
        QCOMPARE(f.Leinwand().Bild(), ende);
        QCOMPARE(f.Schritt, 2);
        // The engine is idle again after the turn finished.
        QVERIFY(f.BitBtnWeiter->isEnabled() && !f.BitBtnStop->isEnabled());
    }

    void pauseSchlaeftOhneAufwachen()
    {
        // On the real clock a pause sleeps in the event dispatcher: while paused for 300 ms it
        // wakes only for the one message that continues it (a 20-ms poll would wake 15 times).
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        int wecken = 0;
        bool gehalten = false;
        QAbstractEventDispatcher *verteiler = QAbstractEventDispatcher::instance();
        QMetaObject::Connection zaehlen;
        {
            // Scoped so the virtual clock is gone before the assertions.
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                if (i != 2)
                    return;
                // Switching to the real clock makes the pause wait in the event dispatcher instead
                // of the callback.
                SetzeUhr(nullptr); // the pause runs on the real clock
                // Continues the pause after 300 ms and records whether it was actually paused at
                // that moment.
                QTimer::singleShot(300, &f, [&] {
                    gehalten = Pausiert;
                    QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
                });
                // Counts every wake-up of the dispatcher from now until the pause ends.
                zaehlen = connect(verteiler, &QAbstractEventDispatcher::awake, &f, [&] { ++wecken; });
                // This click pauses and returns only when the timer's click continues; only then
                // is the counting stopped and the virtual clock restored.
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
                disconnect(zaehlen);
                SetzeUhr(&v.uhr);
            };
            f.BitBtnWeiterClick();
        }
        QVERIFY(gehalten);
        QVERIFY(!Pausiert);
        QCOMPARE(f.Schritt, 2);
        qInfo("%d wake-ups of the event dispatcher in 300 ms of pause", wecken);
        // 300 ms / 20 ms = 15 wake-ups for polling; at most 4 allows the one continue message plus
        // a few unrelated events.
        QVERIFY2(wecken <= 4, qPrintable(QStringLiteral("%1 wake-ups while paused").arg(wecken)));
    }

    void pausiertVerlassenUndWiederOeffnen()
    {
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            // The fourth wait of the turn starts a hold.
            if (i == 3)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        v.uhr.BeiHalten = [&](int, int runde) {
            // In the third round of the hold the exit button is clicked.
            if (runde == 2)
                QTest::mouseClick(f.BitBtnBeenden, Qt::LeftButton);
        };
        f.BitBtnWeiterClick();
        // Exit hides the window and sets the global abort flag.
        QVERIFY(!f.isVisible());
        QVERIFY(Abbrechen);
        QCOMPARE(v.uhr.Halte, 1);
        QCOMPARE(v.uhr.HalteOhneEnde, 0);
        // The turn ended right after the pause let go: no further sub-steps.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 4);
        v.uhr.BeiWarten = nullptr;
        v.uhr.BeiHalten = nullptr;
        zeigen(f);
        // Shown again, the window starts over at step 0 with the pause state and caption reset.
        QCOMPARE(f.Schritt, 0);
        QCOMPARE(f.PanelSchrittNr->Caption(), QStringLiteral("Schritt  0 / 7"));
        QCOMPARE(f.BitBtnStop->text(), QStringLiteral("&unterbrechen"));
        QVERIFY(!Pausiert);
    }

    void alterLaufMaltNichtUeber()
    {
        // Hidden and shown again while a fade (which ignores the abort flag) still waits:
        // the old fade must not paint over the new step 0.
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        // Tempo 1 makes the fade of step 1 long: 32 waits of 30 ms.
        f.TrackBarTempo->setValue(1);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2) {
                f.hide();
                f.show();
                Ereignisse(); // activation draws step 0 inside this wait
            }
        };
        f.BitBtnWeiterClick();
        QCOMPARE(f.Schritt, 0);
        // (450, 150) lies inside the square, which step 0 does not draw; any paint there would
        // come from the old fade.
        QCOMPARE(Hex(f.Leinwand().Pixel(450, 150)), Hex(FarbeAus(FarbeHintergrund)));
        QVERIFY(f.BitBtnWeiter->isEnabled());
        // The old fade stops within at most one more wait after the window returns.
        QVERIFY(v.uhr.Wartezeiten.size() <= 3);
    }

    void schliessenWaehrendDrehung()
    {
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.BitBtnWeiterClick();
        // Tempo 1 gives the turn 188 sub-steps, so closing at wait 4 cuts it off early.
        f.TrackBarTempo->setValue(1);
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 4)
                f.close();
        };
        f.BitBtnWeiterClick();
        // Waits 0..4 were recorded; the turn stopped right after the close.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 5);
        QVERIFY(Abbrechen && !f.isVisible());
    }

    void eigeneFlags()
    {
        TEngineOptionen o;
        o.EigeneFlags = true;
        TSpielFenster f(o);
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(1);
        Abbrechen = false;
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2)
                Abbrechen = true; // the shared flag does not reach this window's loops
        };
        f.BitBtnWeiterClick();
        // Setting the shared flag does not stop this window's turn: all 188 waits at tempo 1 run.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 188);
        f.BitBtnBeendenClick();
        // Exit sets the window's own abort flag instead of the shared one.
        QVERIFY(f.EigenesAbbrechen);
    }

    void abbruchBeimBeginnStopptSchrittNull_data()
    {
        QTest::addColumn<bool>("loescht");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("abort flag kept: the first sub-step only") << false << 1;
        QTest::newRow("drawing clears the abort flag: all sub-steps") << true << 63;
    }
    void abbruchBeimBeginnStopptSchrittNull()
    {
        // A window whose step 0 turns a piece: after "to the beginning" the abort flag is set.
        class TDrehNull : public TSpielFenster {
        public:
            using TSpielFenster::TSpielFenster;
            // Step 0 of this window draws only the turn, without clearing the canvas first.
            void SchrittZeichnen(int n, bool animiert) override
            {
                if (n != 0)
                    return TSpielFenster::SchrittZeichnen(n, animiert);
                std::vector<TStueck> st = {{{A, B, C}, FarbeAus(FarbeGruen)}};
                Anim.Drehen(st, A, M_PI / 2, animiert);
            }
        };
        QFETCH(bool, loescht);
        TEngineOptionen o;
        o.ZeichneLoeschtAbbruch = loescht;
        TDrehNull f(o);
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        // One next at tempo 4, so there is a step to go back from.
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        TVirtuelleUhrAktiv v;
        // Back to the beginning sets the abort flag and then draws step 0 at tempo 3; the row
        // decides whether drawing clears that flag first.
        f.BitBtnzurueckzurueckClick();
        QTEST(int(v.uhr.Wartezeiten.size()), "anzahl");
    }

    void ohneFlaggenUndOhnePause()
    {
        TEngineOptionen o;
        o.Rahmen.Sprache = false;
        o.OhnePause = true;
        TSpielFenster f(o);
        f.Einrichten();
        // Without the language option the flag widgets are never created, so the pointers are
        // null.
        QVERIFY(!f.PanelSprache && !f.ImageDeutsch);
        zeigen(f);
        // The pause and tempo panel stays hidden.
        QVERIFY(!f.PanelSimulation2->isVisible());
        f.BitBtnWeiterClick();
        // Next still works without the pause panel.
        QCOMPARE(f.Schritt, 1);
    }

    void tempoVerzoegerung()
    {
        TEngineOptionen o;
        o.TempoVerzoegerung = true;
        TSpielFenster f(o);
        f.Einrichten();
        f.TrackBarTempo->setValue(1);
        // With the option, each tempo step is 15 ms of delay: 45 at tempo 1, 30 at tempo 2, the
        // same as 15 * (4 - tempo).
        QCOMPARE(f.Verzoegerung, 45);
        QCOMPARE(f.UpDownTempo->Position(), 1);
        // The right arrow of the up-down control raises the tempo, and the track bar follows.
        QTest::mouseClick(f.UpDownTempo->Rechts, Qt::LeftButton);
        QCOMPARE(f.TrackBarTempo->value(), 2);
        QCOMPARE(f.Verzoegerung, 30);
        QVERIFY(f.Animieren);
        f.TrackBarTempo->setValue(4);
        // Tempo 4 switches animation off.
        QVERIFY(!f.Animieren);
    }

    void flaggenGrauWaehrendDesZeichnens()
    {
        TSpielFenster f;
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.TrackBarTempo->setValue(3);
        TVirtuelleUhrAktiv v;
        bool geprueft = false;
        v.uhr.BeiWarten = [&](int i) {
            // The first wait of the fade falls inside a running drawing.
            if (i == 0) {
                geprueft = true;
                // While drawing, the flags are swapped for grey images, next is off and pause is
                // on.
                QVERIFY(!f.ImageDeutsch->isVisible() && f.ImageDeutschGrau->isVisible());
                QVERIFY(!f.BitBtnWeiter->isEnabled() && f.BitBtnStop->isEnabled());
                // If this click were taken as next, the step would end at 2 instead of 1.
                QTest::mouseClick(f.Image1, Qt::LeftButton); // ignored while drawing
            }
        };
        f.BitBtnWeiterClick();
        QVERIFY(geprueft);
        QCOMPARE(f.Schritt, 1);
        // The live flags return after the drawing.
        QVERIFY(f.ImageDeutsch->isVisible());
    }

    // A window that draws step 0 once and resumes on activation, left in the middle of the
    // turn of step 2 and shown again: it replays steps 0..2 without animation, shows the end
    // of the turn and can go on.
    void verlassenMittenImSchritt()
    {
        TEngineOptionen o;
        // With NurTexte, activation does not start from step 0 again.
        o.Aktivierung = TAktivierung::NurTexte;
        TSpielFenster f(o);
        f.Einrichten();
        f.TrackBarTempo->setValue(4);
        zeigen(f);
        f.BitBtnWeiterClick();
        f.TrackBarTempo->setValue(3);
        {
            TVirtuelleUhrAktiv v;
            v.uhr.BeiWarten = [&](int i) {
                // Hiding at the fourth wait interrupts the turn.
                if (i == 3)
                    f.hide();
            };
            f.BitBtnWeiterClick();
            QCOMPARE(f.Schritt, 2);
            QVERIFY(!f.isVisible());
            // GezeichneterSchritt keeps the last step that finished, while Schritt already shows
            // 2.
            QCOMPARE(f.GezeichneterSchritt, 1); // step 2 never finished
        }
        f.gezeichnet.clear();
        TVirtuelleUhrAktiv v;
        zeigen(f);
        QCOMPARE(f.gezeichnet, (std::vector<int>{0, 1, 2}));
        // The replay draws without animation, even at tempo 3.
        QVERIFY(v.uhr.Wartezeiten.empty());
        // After the replay, step 2 counts as finished.
        QCOMPARE(f.GezeichneterSchritt, 2);
        QVERIFY(f.BitBtnWeiter->isEnabled() && f.BitBtn1Zurueck->isEnabled());
        QCOMPARE(f.PanelSchrittNr->Caption(), QStringLiteral("Schritt  2 / 7"));
        // The triangle turned a quarter about A (100, 300): B went to (100, 100), C to (-50, 300).
        QCOMPARE(Hex(f.Leinwand().Pixel(60, 260)), Hex(FarbeAus(FarbeGruen)));
    }

    // One row per variant of the step engine: what a user or the figure sees with the variant
    // and without it (the same window, the same clicks); the two must differ as the row says.
    void engineVarianten_data()
    {
        QTest::addColumn<QString>("variante");
        QTest::addColumn<QString>("mit");
        QTest::addColumn<QString>("ohne");
        // Each row names the option, then the value measured with it and without it.
        QTest::newRow("next clears the pause flag") << "WeiterLoeschtPause" << "pause off, &unterbrechen" << "pause on, &weiter";
        QTest::newRow("shared animate flag") << "Gemeinsam" << "0 waits" << "63 waits";
        QTest::newRow("own abort and pause flags") << "EigeneFlags" << "own set, shared clear" << "own clear, shared set";
        QTest::newRow("drawing clears the abort flag") << "ZeichneLoeschtAbbruch" << "63 waits" << "1 waits";
        QTest::newRow("no language flags") << "OhneSprache" << "no flags" << "flags";
        QTest::newRow("no pause and tempo") << "OhnePause" << "hidden" << "shown";
        QTest::newRow("always without animation") << "ImmerOhneAnimation" << "0 waits" << "63 waits";
        // Back at step 0: with the variant the initial-state hook runs once and the points are not
        // set.
        QTest::newRow("step back: initial state before the test") << "AnfangszustandVorTest" << "1 0" << "0 0";
        // Two backs from step 2: the variant keeps the points, without it they are set once per
        // back.
        QTest::newRow("step back keeps the points") << "OhnePunkte" << "2 0" << "2 2";
        QTest::newRow("language without replay") << "SpracheOhneReplay" << "[]" << "[0,1,2]";
        // At tempo 4 the turn would normally draw at once; 47 waits show that activation animates
        // step 0 anyway.
        QTest::newRow("activation always animated") << "Schritt0Animiert" << "47 waits" << "0 waits"; // at tempo 4: pi/2 * 120 / 4
        QTest::newRow("activation resumes at the step") << "NurTexte" << "step 2, [0,1,2]" << "step 0, [0]";
        // At tempo 1: 45 with the variant, 15 without.
        QTest::newRow("tempo sets a delay") << "TempoVerzoegerung" << "45" << "15";
    }
    void engineVarianten()
    {
        QFETCH(QString, variante);
        // Runs the same window and clicks once with the option and once without, and returns what
        // it saw as text for the row to compare.
        auto messen = [&](bool mit) -> QString {
            TEngineOptionen o;
            if (mit) {
                if (variante == "WeiterLoeschtPause") o.WeiterLoeschtPause = true;
                if (variante == "Gemeinsam") o.Animieren = TAnimierFlag::Gemeinsam;
                if (variante == "EigeneFlags") o.EigeneFlags = true;
                if (variante == "ZeichneLoeschtAbbruch") o.ZeichneLoeschtAbbruch = true;
                if (variante == "OhneSprache") o.Rahmen.Sprache = false;
                if (variante == "OhnePause") o.OhnePause = true;
                if (variante == "ImmerOhneAnimation") o.ImmerOhneAnimation = true;
                if (variante == "AnfangszustandVorTest") o.Zurueck = TZurueckArt::AnfangszustandVorTest;
                if (variante == "OhnePunkte") o.Zurueck = TZurueckArt::OhnePunkte;
                if (variante == "SpracheOhneReplay") o.SpracheOhneReplay = true;
                if (variante == "Schritt0Animiert") o.Aktivierung = TAktivierung::Schritt0Animiert;
                if (variante == "NurTexte") o.Aktivierung = TAktivierung::NurTexte;
                if (variante == "TempoVerzoegerung") o.TempoVerzoegerung = true;
            }
            // Both runs happen in one test function, and init runs only once per row, so each run
            // resets the data and the monitor itself.
            PythDatenInitialisieren();
            MetrikenFuerMonitor(1024, 768);
            TSpielFenster f(o);
            // The hooks are enabled in both runs so that only the option differs between them.
            f.mitAnfangszustand = variante == "AnfangszustandVorTest" || variante == "OhnePunkte";
            f.drehungBeiNull = variante == "ZeichneLoeschtAbbruch" || variante == "Schritt0Animiert";
            f.Einrichten();
            f.TrackBarTempo->setValue(4);
            zeigen(f);
            auto wartezeiten = [](TVirtuelleUhrAktiv &v) { return QStringLiteral("%1 waits").arg(v.uhr.Wartezeiten.size()); };
            auto liste = [](const std::vector<int> &g) {
                QStringList t;
                for (int n : g)
                    t << QString::number(n);
                return QStringLiteral("[%1]").arg(t.join(QLatin1Char(',')));
            };
            if (variante == "WeiterLoeschtPause") {
                // Left paused (flag and caption); "next" clears the flag only with the variant,
                // and the caption follows the flag.
                f.PauseFlag() = true;
                f.BitBtnStop->setText(QStringLiteral("&weiter"));
                f.BitBtnWeiterClick();
                return QStringLiteral("%1, %2").arg(f.PauseFlag() ? "pause on" : "pause off", f.BitBtnStop->text());
            }
            if (variante == "Gemeinsam") {
                // Step 2 turns the triangle; another window switched the shared flag off.
                f.BitBtnWeiterClick();
                f.TrackBarTempo->setValue(3);
                // The shared flag is global; with Gemeinsam the window follows it and draws the
                // turn without waits.
                AnimierenGemeinsam = false;
                TVirtuelleUhrAktiv v;
                f.BitBtnWeiterClick();
                return wartezeiten(v);
            }
            if (variante == "EigeneFlags") {
                Abbrechen = false;
                f.EigenesAbbrechen = false;
                f.BitBtnBeendenClick();
                return QStringLiteral("own %1, shared %2").arg(f.EigenesAbbrechen ? "set" : "clear", Abbrechen ? "set" : "clear");
            }
            if (variante == "ZeichneLoeschtAbbruch") {
                // After "to the beginning" the abort flag is set; step 0 turns the triangle.
                f.BitBtnWeiterClick();
                f.TrackBarTempo->setValue(3);
                TVirtuelleUhrAktiv v;
                f.BitBtnzurueckzurueckClick();
                return wartezeiten(v);
            }
            if (variante == "OhneSprache")
                return f.ImageDeutsch && f.PanelSprache && f.PanelSprache->isVisible() ? "flags" : "no flags";
            if (variante == "OhnePause")
                return f.PanelSimulation2->isVisible() ? "shown" : "hidden";
            if (variante == "ImmerOhneAnimation") {
                f.BitBtnWeiterClick();
                f.TrackBarTempo->setValue(3);
                TVirtuelleUhrAktiv v;
                f.BitBtnWeiterClick();
                return wartezeiten(v);
            }
            if (variante == "AnfangszustandVorTest") {
                // Step back at step 0: only the variant resets the figure before the test.
                f.anfangszustaende = f.punkteFestgelegt = 0;
                f.BitBtn1ZurueckClick();
                return QStringLiteral("%1 %2").arg(f.anfangszustaende).arg(f.punkteFestgelegt);
            }
            if (variante == "OhnePunkte") {
                f.BitBtnWeiterClick();
                f.BitBtnWeiterClick();
                f.anfangszustaende = f.punkteFestgelegt = 0;
                f.BitBtn1ZurueckClick();
                f.BitBtn1ZurueckClick();
                return QStringLiteral("%1 %2").arg(f.anfangszustaende).arg(f.punkteFestgelegt);
            }
            if (variante == "SpracheOhneReplay") {
                f.BitBtnWeiterClick();
                f.BitBtnWeiterClick();
                f.gezeichnet.clear();
                // Without the variant the switch replays steps 0, 1 and 2.
                QTest::mouseClick(f.ImageEnglisch, Qt::LeftButton);
                // Restores German for the run that follows.
                Deutsch = true;
                return liste(f.gezeichnet);
            }
            if (variante == "Schritt0Animiert") {
                TVirtuelleUhrAktiv v;
                // Hiding and showing again triggers the activation that draws step 0.
                f.hide();
                zeigen(f);
                return wartezeiten(v);
            }
            if (variante == "NurTexte") {
                f.BitBtnWeiterClick();
                f.BitBtnWeiterClick();
                f.hide();
                f.gezeichnet.clear();
                // With NurTexte the step survives the reshow and is replayed; without it the
                // window starts again at step 0.
                zeigen(f);
                return QStringLiteral("step %1, %2").arg(f.Schritt).arg(liste(f.gezeichnet));
            }
            if (variante == "TempoVerzoegerung") {
                f.TrackBarTempo->setValue(1);
                return QString::number(f.Verzoegerung);
            }
            // A misspelled row name returns this text, which matches neither expected value.
            return QStringLiteral("unknown variant");
        };
        QTEST(messen(true), "mit");
        QTEST(messen(false), "ohne");
    }
};

PYTH_TEST_MAIN(TestPlayer, 1024, 768)
#include "test_player.moc"
