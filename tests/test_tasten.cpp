// Keys for the classroom and names for screen readers on a 1920 x 1080 monitor: the step keys of
// a proof window wherever the focus is, the arrow keys of the menu, Enter in the start window,
// the accessible names in both languages, and the start window's portrait inside its panel.
#include "testhilfe.h"

#include "app/Fenster.h"
#include "player/Beweisfenster.h"
#include "windows/UnitAuswahl4.h"
#include "windows/UnitMain.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Four steps; step 2 fades a square (an animation with waits), the others draw at once.
class TTastenFenster : public TBeweisFenster {
public:
    TTastenFenster() : TBeweisFenster(4) {}
    std::vector<int> gezeichnet;
    std::vector<bool> animiertGezeichnet;

protected:
    QString Titel() const override { return Deutsch ? QStringLiteral("Tastenprobe") : QStringLiteral("Key test"); }
    void SchrittZeichnen(int n, bool animiert) override
    {
        gezeichnet.push_back(n);
        animiertGezeichnet.push_back(animiert);
        if (n == 0)
            Z.Leeren(FarbeAus(FarbeHintergrund));
        if (n == 2)
            Anim.Einblenden({{[this](TColor f) { Z.Polygon({{40, 40}, {140, 40}, {140, 140}, {40, 140}}, f); },
                              FarbeHintergrund, FarbeRot}},
                            animiert);
    }
};

// What a screen reader says for a control.
QString Name(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Every shown button and panel of the window has a name; returns the first one without.
QString Unbenannt(QWidget *fenster)
{
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<TPanel *>(w)))
            continue;
        if (Name(w).trimmed().isEmpty())
            return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
                   QStringLiteral(" at ") + QString::number(w->x()) + QLatin1Char(',') + QString::number(w->y());
    }
    return {};
}

} // namespace

class TestTasten : public QObject {
    Q_OBJECT
    TVirtuelleUhr grundUhr;
    TTastenFenster *f = nullptr;

    // The window at step n, drawn without animation, with no waits recorded.
    void beiSchritt(int n)
    {
        f->BitBtnzurueckzurueckClick();
        while (f->Schritt < n)
            f->BitBtnWeiterClick();
        grundUhr.Leeren();
        f->gezeichnet.clear();
        f->animiertGezeichnet.clear();
    }

private slots:
    void initTestCase()
    {
        SetzeUhr(&grundUhr);
        FensterErzeugen();
        QVERIFY(FormMain && Fenster(QStringLiteral("TFormAuswahl4")));
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        f = new TTastenFenster;
        f->Einrichten();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Ereignisse();
    }

    void cleanupTestCase()
    {
        delete f;
        SetzeUhr(nullptr);
    }

    void init()
    {
        SetzeUhr(&grundUhr);
        Deutsch = true;
        f->TrackBarTempo->setValue(3);
        f->PauseFlag() = false;
    }

    void schrittTasten_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("nach");
        QTest::newRow("PageDown, focus on next") << 0 << int(Qt::Key_PageDown) << "weiter" << 1;
        QTest::newRow("Right, focus on the picture") << 1 << int(Qt::Key_Right) << "bild" << 2;
        QTest::newRow("Space, focus on next: one step") << 1 << int(Qt::Key_Space) << "weiter" << 2;
        QTest::newRow("Space, focus on to-the-beginning") << 2 << int(Qt::Key_Space) << "beginn" << 3;
        QTest::newRow("Space at the last step") << 4 << int(Qt::Key_Space) << "beginn" << 4;
        QTest::newRow("PageUp, focus on the tempo bar") << 3 << int(Qt::Key_PageUp) << "tempo" << 2;
        QTest::newRow("Left, focus on back") << 2 << int(Qt::Key_Left) << "zurueck" << 1;
        QTest::newRow("Left at step 0") << 0 << int(Qt::Key_Left) << "weiter" << 0;
        QTest::newRow("Home, focus on next") << 3 << int(Qt::Key_Home) << "weiter" << 0;
        QTest::newRow("End, focus on the window") << 1 << int(Qt::Key_End) << "fenster" << 4;
        QTest::newRow("End at the last step") << 4 << int(Qt::Key_End) << "fenster" << 4;
    }
    void schrittTasten()
    {
        QFETCH(int, von);
        QFETCH(int, taste);
        QFETCH(QString, fokus);
        QFETCH(int, nach);
        beiSchritt(von);
        QWidget *ziel = fokus == QLatin1String("weiter")    ? static_cast<QWidget *>(f->BitBtnWeiter)
                        : fokus == QLatin1String("beginn")  ? f->BitBtnzurueckzurueck
                        : fokus == QLatin1String("zurueck") ? f->BitBtn1Zurueck
                        : fokus == QLatin1String("tempo")   ? f->TrackBarTempo
                        : fokus == QLatin1String("bild")    ? f->Image1
                                                            : static_cast<QWidget *>(f);
        // The key goes where the focus would send it: to that control.
        int beginnKlicks = 0, zurueckKlicks = 0;
        auto a = connect(f->BitBtnzurueckzurueck, &QAbstractButton::clicked, [&] { ++beginnKlicks; });
        auto b = connect(f->BitBtn1Zurueck, &QAbstractButton::clicked, [&] { ++zurueckKlicks; });
        QTest::keyClick(ziel, Qt::Key(taste));
        disconnect(a);
        disconnect(b);
        QCOMPARE(f->Schritt, nach);
        QCOMPARE(f->PanelSchrittNr->Caption(), QStringLiteral("Schritt  %1 / 4").arg(nach));
        // The focused button did not fire besides the key's own action.
        if (taste == Qt::Key_Space) {
            QCOMPARE(beginnKlicks, 0);
            QCOMPARE(zurueckKlicks, 0);
        }
        // The tempo bar kept its position: the arrows were the window's.
        QCOMPARE(f->TrackBarTempo->value(), 3);
        QCOMPARE(f->BitBtnWeiter->isVisible(), nach < 4);
        QCOMPARE(f->BitBtn1Zurueck->isVisible(), nach > 0);
    }

    void weiterMitTasteAnimiert()
    {
        // PageDown plays the next step animated at tempo 3, like the button: its fade waits.
        beiSchritt(1);
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_PageDown);
        QCOMPARE(f->gezeichnet, std::vector<int>{2});
        QCOMPARE(f->animiertGezeichnet, std::vector<bool>{true});
        QVERIFY(!grundUhr.Wartezeiten.empty());
        QCOMPARE(Hex(f->Leinwand().Pixel(90, 90)), Hex(FarbeAus(FarbeRot)));
    }

    void endeOhneAnimation()
    {
        // End replays every step up to the last one at once: no waits, the last picture complete.
        beiSchritt(0);
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_End);
        QCOMPARE(f->Schritt, 4);
        QCOMPARE(f->gezeichnet, (std::vector<int>{0, 1, 2, 3, 4}));
        QCOMPARE(f->animiertGezeichnet, std::vector<bool>(5, false));
        QVERIFY(grundUhr.Wartezeiten.empty());
        QCOMPARE(Hex(f->Leinwand().Pixel(90, 90)), Hex(FarbeAus(FarbeRot)));
        QVERIFY(!f->BitBtnWeiter->isVisible());
    }

    void tastenWaehrendDerAnimation()
    {
        // While step 2 fades, P pauses and continues; the step keys wait as the buttons do.
        beiSchritt(1);
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_Space);
        const size_t ohnePause = grundUhr.Wartezeiten.size();
        QVERIFY(ohnePause > 3);
        beiSchritt(1);
        int pausenWarten = 0;
        bool pausiertGesehen = false;
        QString pauseText;
        grundUhr.BeiWarten = [&](int i) {
            if (i == 2) {
                QTest::keyClick(f->BitBtnStop, Qt::Key_PageDown); // ignored: the step is still drawn
                QTest::keyClick(f->Image1, Qt::Key_P);             // pauses; held inside this wait
            }
        };
        // The pause holds without waiting; each round of the hold may end it.
        grundUhr.BeiHalten = [&](int, int) {
            if (f->PauseFlag()) {
                pausiertGesehen = true;
                pauseText = f->BitBtnStop->text();
                if (++pausenWarten == 5)
                    QTest::keyClick(f->BitBtnWeiter, Qt::Key_P); // continues
            }
        };
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_Space);
        grundUhr.BeiWarten = nullptr;
        grundUhr.BeiHalten = nullptr;
        QVERIFY(pausiertGesehen);
        QCOMPARE(pauseText, QStringLiteral("&weiter"));
        QCOMPARE(pausenWarten, 5);
        QVERIFY(!f->PauseFlag());
        QCOMPARE(f->Schritt, 2);
        QCOMPARE(f->gezeichnet, std::vector<int>{2});
        QCOMPARE(Hex(f->Leinwand().Pixel(90, 90)), Hex(FarbeAus(FarbeRot)));
        // The fade went on after the pause with exactly its own waits: none while it was held.
        QCOMPARE(grundUhr.Wartezeiten.size(), ohnePause);
        // Without an animation P does nothing.
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_P);
        QVERIFY(!f->PauseFlag());
    }

    void mnemonicDruecktSofort()
    {
        // Alt and the mnemonic of next ("erster &Schritt") press it within the key press, once:
        // no click follows later from a timer, when the button may be disabled or hidden.
        beiSchritt(0);
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f->Schritt, 1);
        QCOMPARE(f->gezeichnet, std::vector<int>{1});
        QTest::qWait(250);
        QCOMPARE(f->Schritt, 1);
        // While step 2 fades, the mnemonic of "zum &Beginn" does nothing: the button is disabled.
        grundUhr.BeiWarten = [this](int i) {
            if (i == 1)
                QTest::keyClick(f->Image1, Qt::Key_B, Qt::AltModifier);
        };
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_Space);
        grundUhr.BeiWarten = nullptr;
        QTest::qWait(250);
        QCOMPARE(f->Schritt, 2);
        QCOMPARE(f->gezeichnet, (std::vector<int>{1, 2}));
        QCOMPARE(Hex(f->Leinwand().Pixel(90, 90)), Hex(FarbeAus(FarbeRot)));
    }

    void tastenAnderenFensternNicht()
    {
        // A key for another window, or for this one while hidden, leaves the proof window alone.
        beiSchritt(1);
        QTest::keyClick(FormMain->BitBtnBeenden, Qt::Key_Right);
        QCOMPARE(f->Schritt, 1);
        f->hide();
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_PageDown);
        QCOMPARE(f->Schritt, 1);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Ereignisse();
    }

    void enterNurPerTabZumZurueckknopf()
    {
        // A remote's "next" sends Enter. A back button that holds the focus because the window
        // put it there does not take it (it would leave the window); one chosen with Tab does.
        TForm w;
        auto *weiter = new TBitBtn(&w);
        auto *zurueck = new TBitBtn(&w);
        weiter->setGeometry(10, 10, 80, 30);
        zurueck->setGeometry(10, 50, 80, 30);
        w.AbbruchButton = zurueck;
        int nachVorn = 0, nachHinten = 0;
        connect(weiter, &QAbstractButton::clicked, [&] { ++nachVorn; });
        connect(zurueck, &QAbstractButton::clicked, [&] { ++nachHinten; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        zurueck->setFocus();
        QTest::keyClick(zurueck, Qt::Key_Return);
        QCOMPARE(nachHinten, 0);
        w.StandardButton = weiter;
        QTest::keyClick(zurueck, Qt::Key_Return);
        QCOMPARE(nachVorn, 1);
        QCOMPARE(nachHinten, 0);
        // Tab from the next button to the back button: now Enter is the back button's.
        weiter->setFocus();
        QTest::keyClick(weiter, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(zurueck));
        QTest::keyClick(zurueck, Qt::Key_Return);
        QCOMPARE(nachHinten, 1);
        QCOMPARE(nachVorn, 1);
        // The focused next button goes out of use while a step runs: Qt moves the focus on to
        // the back button, which the user did not choose (even after an earlier Tab to it).
        weiter->setFocus();
        weiter->setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(zurueck));
        QTest::keyClick(zurueck, Qt::Key_Return);
        QCOMPARE(nachHinten, 1);
        QCOMPARE(nachVorn, 1);
        weiter->setEnabled(true);
        weiter->setFocus();
        weiter->hide();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(zurueck));
        QTest::keyClick(zurueck, Qt::Key_Return);
        QCOMPARE(nachHinten, 1);
        weiter->show();
        // Escape always goes back.
        weiter->setFocus();
        QTest::keyClick(weiter, Qt::Key_Escape);
        QCOMPARE(nachHinten, 2);
    }

    void namenBeweisfenster_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("weiter");
        QTest::addColumn<QString>("flagge");
        QTest::addColumn<QString>("langsamer");
        QTest::addColumn<QString>("tempoWorte");
        QTest::newRow("deutsch") << true << "Tastenprobe, Schritt 2 von 4" << "Schritt 2 von 4" << "nächster Schritt"
                                 << "Sprache: englisch" << "langsamer" << "langsam schnell";
        QTest::newRow("english") << false << "Key test, Step 2 of 4" << "Step 2 of 4" << "next Step"
                                 << "Language: English" << "slower" << "slowly fast";
    }
    void namenBeweisfenster()
    {
        QFETCH(bool, deutsch);
        beiSchritt(2);
        QTest::mouseClick(deutsch ? f->ImageDeutsch : f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(Deutsch, deutsch);
        QTEST(Name(f->Image1), "bild");
        QTEST(Name(f->PanelSchrittNr), "zaehler");
        QTEST(Name(f->BitBtnWeiter), "weiter");
        QTEST(Name(f->ImageEnglisch), "flagge");
        QTEST(Name(f->UpDownTempo->Links), "langsamer");
        QTEST(Name(f->PanelSimulationTempo), "tempoWorte");
        QCOMPARE(Name(f->PanelSatz), QStringLiteral("a² + b² = c²"));
        QCOMPARE(Name(f->BitBtnBeenden), deutsch ? QStringLiteral("zurück zur Auswahl") : QStringLiteral("back to the menu"));
        const QString ohne = Unbenannt(f);
        QVERIFY2(ohne.isEmpty(), qPrintable(ohne));
        // The surface's name follows the step.
        QTest::keyClick(f->BitBtnWeiter, Qt::Key_End);
        QCOMPARE(Name(f->Image1), deutsch ? QStringLiteral("Tastenprobe, Schritt 4 von 4") : QStringLiteral("Key test, Step 4 of 4"));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void namenStartUndMenue_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("infoSatz");
        QTest::addColumn<QString>("flagge");
        QTest::newRow("deutsch") << true << "Info zum Satz" << "Sprache: deutsch";
        QTest::newRow("english") << false << "Info on the Theorem" << "Language: German";
    }
    void namenStartUndMenue()
    {
        QFETCH(bool, deutsch);
        QTest::mouseClick(deutsch ? FormMain->ImageDeutsch : FormMain->ImageEnglisch, Qt::LeftButton);
        QTEST(Name(FormMain->BitBtnInfoSatz), "infoSatz");
        QTEST(Name(FormMain->ImageDeutsch), "flagge");
        QCOMPARE(Name(FormMain->BitBtnStart), deutsch ? QStringLiteral("Auf geht´s") : QStringLiteral("Let´s start"));
        QString ohne = Unbenannt(FormMain);
        QVERIFY2(ohne.isEmpty(), qPrintable(ohne));
        FensterZeigen(FormAuswahl4, FormMain);
        QVERIFY(QTest::qWaitForWindowExposed(FormAuswahl4));
        Ereignisse();
        QTEST(Name(FormAuswahl4->ImageDeutsch), "flagge");
        QCOMPARE(Name(FormAuswahl4->PanelAuswahl),
                 deutsch ? QStringLiteral("Auswahl der Beweise") : QStringLiteral("Choice of the proofs"));
        ohne = Unbenannt(FormAuswahl4);
        QVERIFY2(ohne.isEmpty(), qPrintable(ohne));
        FormAuswahl4->hide();
        Ereignisse();
        QTest::mouseClick(FormMain->ImageDeutsch, Qt::LeftButton);
    }

    void menuePfeile()
    {
        // Tab 2 with every entry enabled: 1..4 in the left column, 5..7 in the right one.
        TFormAuswahl4 *m = FormAuswahl4;
        m->FensterSuchen = [](const QString &) { return static_cast<TForm *>(FormMain); };
        m->FensterVorhanden = {}; // enabled where FensterSuchen finds a window
        FensterZeigen(m, FormMain);
        QVERIFY(QTest::qWaitForWindowExposed(m));
        Ereignisse();
        m->FensterPruefen();
        m->PageControl1->setCurrentIndex(1);
        auto knopf = [m](const char *name) { return m->Knopf(QString::fromLatin1(name)); };
        QWidget *fokus = m->BitBtnZurueck;
        auto taste = [&](Qt::Key k) {
            QTest::keyClick(fokus, k);
            fokus = m->focusWidget();
        };
        // From outside the entries an arrow goes to the first one.
        taste(Qt::Key_Down);
        QCOMPARE(fokus, knopf("BitBtnTha2"));
        taste(Qt::Key_Down);
        QCOMPARE(fokus, knopf("BitBtnEins"));
        taste(Qt::Key_Right);
        QCOMPARE(fokus, knopf("BitBtnLoHy")); // 6: beside 2
        taste(Qt::Key_Up);
        QCOMPARE(fokus, knopf("BitBtnTang"));
        taste(Qt::Key_Up); // nothing above: stays
        QCOMPARE(fokus, knopf("BitBtnTang"));
        taste(Qt::Key_Down);
        taste(Qt::Key_Down);
        QCOMPARE(fokus, knopf("BitBtnDado"));
        taste(Qt::Key_Left);
        QCOMPARE(fokus, knopf("BitBtnWatk")); // 3: beside 7
        // A disabled entry is passed over.
        knopf("BitBtnEins")->setEnabled(false);
        taste(Qt::Key_Up);
        QCOMPARE(fokus, knopf("BitBtnTha2"));
        // Left and right on the tab row still change the tab.
        fokus = m->PageControl1->tabBar();
        QTest::keyClick(fokus, Qt::Key_Right);
        QCOMPARE(m->PageControl1->currentIndex(), 2);
        m->hide();
        m->FensterSuchen = [](const QString &k) { return Fenster(k); };
        m->PageControl1->setCurrentIndex(0);
        Ereignisse();
    }

    void startfensterEnterNachLoeschen()
    {
        // After the biography and its clear button, Enter still opens the menu.
        FormMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FormMain));
        QTest::mouseClick(FormMain->ImageFoto, Qt::LeftButton);
        QVERIFY(FormMain->PanelPythagorasLeben->isVisible());
        QTest::mouseClick(FormMain->BitBtnLoeschen, Qt::LeftButton);
        QVERIFY(!FormMain->PanelPythagorasLeben->isVisible());
        // The start button holds the focus again, not the next button in the chain.
        QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : FormMain->focusWidget();
        QCOMPARE(fokus, static_cast<QWidget *>(FormMain->BitBtnStart));
        QTest::keyClick(fokus, Qt::Key_Return);
        QVERIFY(FormAuswahl4->isVisible());
        FormAuswahl4->hide();
        Ereignisse();
        // Even with an information button focused, Enter is the start button's.
        bool info = false;
        auto c = connect(FormMain->BitBtnInfoSatz, &QAbstractButton::clicked, [&] { info = true; });
        QTest::keyClick(FormMain->BitBtnInfoSatz, Qt::Key_Return);
        disconnect(c);
        QVERIFY(!info);
        QVERIFY(FormAuswahl4->isVisible());
        FormAuswahl4->hide();
        Ereignisse();
    }

    void portraitImPanel()
    {
        // 1920 x 1080: the portrait frame, the picture and the name panel stay inside their panels.
        TFormMain *s = FormMain;
        QCOMPARE(BildHoehe, 1040);
        const QRect innen = s->PanelPythagoras->rect().adjusted(8, 8, -8, -8);
        QVERIFY2(innen.contains(s->PanelPythagorasFoto->geometry()),
                 qPrintable(QStringLiteral("%1 > %2").arg(s->PanelPythagorasFoto->geometry().bottom()).arg(innen.bottom())));
        const QRect fotoInnen = s->PanelPythagorasFoto->rect().adjusted(2, 2, -2, -2);
        QVERIFY(fotoInnen.contains(s->PanelPythagorasFoto2->geometry()));
        QVERIFY(fotoInnen.contains(s->PanelPythagorasDaten->geometry()));
        QVERIFY(s->PanelPythagorasFoto2->rect().contains(s->ImageFoto->geometry()));
        // The picture keeps its proportions and its width on this screen.
        QCOMPARE(s->ImageFoto->width(), s->PanelPythagorasFoto->width() - 64);
        QCOMPARE(s->ImageFoto->height(), Runden(s->ImageFoto->width() * 326.0 / 268.0));
    }
};

PYTH_TEST_MAIN(TestTasten, 1920, 1080)
#include "test_tasten.moc"
