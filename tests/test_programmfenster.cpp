// The program as one window: every form a page, the title of the current page, going back by the
// close box, and laying every page out anew for another window size, back to the same step.
#include "beweishilfe.h"

#include "app/Fenster.h"
#include "explorations/UnitDreieckVariieren.h"
#include "explorations/UnitExperiment.h"
#include "explorations/UnitKohl.h"
#include "explorations/UnitKonstruktion4.h"
#include "explorations/UnitPythTripel.h"
#include "platform/Programmfenster.h"
#include "proofs/area/UnitRedazo.h"
#include "windows/UnitAuswahl4.h"
#include "windows/UnitMain.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

int sichtbareFenster()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->isVisible() && !w->inherits("QMenu") && !w->inherits("QToolTip");
    return n;
}

template <class T>
T *Seite(const char *klasse)
{
    return qobject_cast<T *>(Fenster(QString::fromLatin1(klasse)));
}

// Every child control of the page lies inside the page's rectangle of the given size.
QStringList ausserhalb(QWidget *seite, QSize groesse)
{
    QStringList l;
    const QRect innen(QPoint(0, 0), groesse);
    for (QWidget *w : seite->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !innen.contains(w->geometry()))
            l << QStringLiteral("%1 %2,%3 %4x%5").arg(w->metaObject()->className()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    return l;
}

// A window's state as text, for the message of a failed comparison.
QString ZustandText(const QVariant &z)
{
    if (z.typeId() != QMetaType::QVariantMap)
        return z.toString();
    QStringList l;
    const QVariantMap m = z.toMap();
    for (auto i = m.begin(); i != m.end(); ++i)
        l << i.key() + QLatin1Char('=') + (i->typeId() == QMetaType::QVariantList ? i->toStringList().join(QLatin1Char(' ')) : i->toString());
    return l.join(QLatin1Char(','));
}

} // namespace

class TestProgrammfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgrammFenster> host;
    // The start page animates its picture; on the real clock every case would wait seconds for it.
    TVirtuelleUhrAktiv v;

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MonitorFestlegen({});
        Deutsch = true;
        host = std::make_unique<TProgrammFenster>();
        host->BeiNeuerGroesse = FensterNeuAufbauen;
        FensterErzeugen();
        Ereignisse();
        // The window takes a new size once it has settled, 200 ms of real time after it last
        // changed: the case begins when showing the window has been taken, not in its middle.
        const auto settle = host->findChildren<QTimer *>();
        QTRY_VERIFY(std::none_of(settle.begin(), settle.end(), [](QTimer *t) { return t->isActive(); }));
        Ereignisse();
    }
    void cleanup()
    {
        FensterVergessen();
        host.reset(); // deletes its pages
        MonitorFestlegen({});
    }

    void eineSeiteMitTitel()
    {
        QCOMPARE(sichtbareFenster(), 1);
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(FormMain));
        QCOMPARE(host->windowTitle(), QStringLiteral("Satz des Pythagoras"));
        QTest::keyClick(FormMain, Qt::Key_Return);
        Ereignisse();
        auto *m = Seite<TFormAuswahl4>("TFormAuswahl4");
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(m));
        QVERIFY(!FormMain->isVisible());
        QTest::mouseClick(m->Knopf(QStringLiteral("BitBtnEukl")), Qt::LeftButton);
        Ereignisse();
        auto *r = Seite<TFormRedazo>("TFormRedazo");
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(r));
        QCOMPARE(sichtbareFenster(), 1);
        QCOMPARE(host->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras: Nach Redazo"));
        // Return plays the next step: the next-step button holds the focus.
        r->TrackBarTempo->setValue(4);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : r, Qt::Key_Return);
        Ereignisse();
        QCOMPARE(r->Schritt, 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r->BitBtnWeiter));
        // English: the title of the program window follows.
        QTest::mouseClick(r->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(host->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Redazo"));
        QTest::mouseClick(r->ImageDeutsch, Qt::LeftButton);
        // The close box goes back to the menu, which is told it was uncovered; the program goes on.
        QCloseEvent schliessen;
        QApplication::sendEvent(host.get(), &schliessen);
        Ereignisse();
        QVERIFY(!schliessen.isAccepted());
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(m));
        QVERIFY(!r->isVisible());
        QCOMPARE(host->windowTitle(), QStringLiteral("Satz des Pythagoras"));
        QCOMPARE(sichtbareFenster(), 1);
        // Escape in the menu: the start page.
        QTest::keyClick(m, Qt::Key_Escape);
        Ereignisse();
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(FormMain));
    }

    void neueGroesse_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("1024x768") << 1024 << 768;
        QTest::newRow("1000x700, the smallest window") << 1000 << 700;
        QTest::newRow("1366x768") << 1366 << 768;
    }
    void neueGroesse()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        const QSize klein(breite, hoehe), gross(1920, 1080);
        // Open Redazo's proof from the menu and play to step 7 at tempo 4.
        FensterZeigen(Fenster(QStringLiteral("TFormAuswahl4")), FormMain);
        Ereignisse();
        FensterZeigen(Fenster(QStringLiteral("TFormRedazo")), Fenster(QStringLiteral("TFormAuswahl4")));
        Ereignisse();
        auto *r = Seite<TFormRedazo>("TFormRedazo");
        BisSchritt(r, 7);
        const QImage grossBild = Bild(r);

        // Smaller: a new window laid out for that size, at the same step, the chain kept.
        FensterNeuAufbauen(klein);
        Ereignisse();
        auto *r2 = Seite<TFormRedazo>("TFormRedazo");
        QVERIFY(r2 != nullptr);
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(r2));
        QCOMPARE(r2->Schritt, 7);
        QCOMPARE(r2->TrackBarTempo->value(), 4);
        QCOMPARE(BildBreite, breite - 16);
        QCOMPARE(r2->BitBtnBeenden->geometry(), QRect(BildBreite - 177 - 32, BildHoehe - 105 - 48, 177, 105));
        QCOMPARE(r2->Image1->size(), QSize(BildBreite - 177 - 32 - 16, BildHoehe - 56));
        const QStringList draussen = ausserhalb(r2, klein);
        QVERIFY2(draussen.isEmpty(), qPrintable(draussen.join(QStringLiteral("; "))));
        QVERIFY(r2->BitBtnWeiter->isVisible() && r2->BitBtn1Zurueck->isVisible());
        // The figure is whole: every corner of the squares lies on the drawing surface.
        for (QPoint p : {r2->A1, r2->A2, r2->B1, r2->B2, r2->C1, r2->C2})
            QVERIFY(r2->Image1->rect().contains(p));
        // Its picture is the replay of steps 0..7 at this size.
        const QImage kleinBild = Bild(r2);
        BisSchritt(r2, 7);
        QCOMPARE(Bild(r2), kleinBild);
        // Back from the proof: the menu and then the start page are laid out for the small size too.
        QTest::mouseClick(r2->BitBtnBeenden, Qt::LeftButton);
        Ereignisse();
        auto *m = Seite<TFormAuswahl4>("TFormAuswahl4");
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(m));
        QVERIFY2(ausserhalb(m, klein).isEmpty(), qPrintable(ausserhalb(m, klein).join(QStringLiteral("; "))));
        QTest::keyClick(m, Qt::Key_Escape);
        Ereignisse();
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(FormMain));
        QVERIFY2(ausserhalb(FormMain, klein).isEmpty(), qPrintable(ausserhalb(FormMain, klein).join(QStringLiteral("; "))));

        // Full size again, from the start page through the menu to the proof at step 7: the
        // picture is the one before.
        FensterNeuAufbauen(gross);
        Ereignisse();
        FensterZeigen(Fenster(QStringLiteral("TFormAuswahl4")), FormMain);
        Ereignisse();
        FensterZeigen(Fenster(QStringLiteral("TFormRedazo")), Fenster(QStringLiteral("TFormAuswahl4")));
        Ereignisse();
        auto *r3 = Seite<TFormRedazo>("TFormRedazo");
        BisSchritt(r3, 7);
        QCOMPARE(Bild(r3), grossBild);
    }

    void neueGroesseAufDerStartseite()
    {
        // Resized on the start page: the new start page is shown, with its controls, and Return
        // still opens the menu.
        FensterNeuAufbauen(QSize(1100, 700));
        Ereignisse();
        QVERIFY(FormMain != nullptr);
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(FormMain));
        QVERIFY(FormMain->isVisible());
        QVERIFY(FormMain->BitBtnStart->isVisible());
        QCOMPARE(sichtbareFenster(), 1);
        QTest::keyClick(FormMain, Qt::Key_Return);
        Ereignisse();
        QCOMPARE(host->AktuelleSeite(), Fenster(QStringLiteral("TFormAuswahl4")));
    }

    void normaleLage_data()
    {
        QTest::addColumn<QRect>("arbeitsflaeche");
        QTest::addColumn<QRect>("lage");
        QTest::newRow("1920x1080: three quarters, centred") << QRect(0, 0, 1920, 1080) << QRect(240, 135, 1440, 810);
        QTest::newRow("1366x768 with a panel: the smallest window, centred")
            << QRect(0, 32, 1366, 736) << QRect(170, 50, 1025, 700);
        QTest::newRow("second screen right of the first") << QRect(1920, 0, 2560, 1440) << QRect(2240, 180, 1920, 1080);
        QTest::newRow("800x600: the whole work area") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    }
    void normaleLage()
    {
        QFETCH(QRect, arbeitsflaeche);
        QFETCH(QRect, lage);
        QCOMPARE(TProgrammFenster::NormaleLage(arbeitsflaeche), lage);
        QVERIFY(arbeitsflaeche.contains(lage));
    }

    void kleinesFensterRollt()
    {
        // A window smaller than the smallest layout (a small screen) keeps the page laid out for
        // 1000 x 700 and scrolls to the rest; at the smallest size and above no bar shows.
        auto *rollen = host->findChild<QScrollArea *>();
        QVERIFY(rollen != nullptr);
        host->showNormal();
        host->setMinimumSize(0, 0);
        host->resize(800, 600);
        Ereignisse();
        QVERIFY(rollen->horizontalScrollBar()->isVisible());
        QVERIFY(rollen->verticalScrollBar()->isVisible());
        QCOMPARE(host->AktuelleSeite()->size().expandedTo(QSize(1000, 700)), host->AktuelleSeite()->size());
        QCOMPARE(host->LayoutGroesse(), QSize(1000, 700));
        // The far corner of the page can be reached.
        rollen->horizontalScrollBar()->setValue(rollen->horizontalScrollBar()->maximum());
        rollen->verticalScrollBar()->setValue(rollen->verticalScrollBar()->maximum());
        const QPoint ecke = FormMain->mapTo(rollen->viewport(), QPoint(FormMain->width() - 1, FormMain->height() - 1));
        QVERIFY(rollen->viewport()->rect().contains(ecke));
        host->resize(1000, 700);
        Ereignisse();
        QVERIFY(!rollen->horizontalScrollBar()->isVisible());
        QVERIFY(!rollen->verticalScrollBar()->isVisible());
    }

    void neueGroesseMittenInDerAnimation()
    {
        // Resized while a step animates: the animation ends, then the window is built anew at
        // that step, drawn completely.
        FensterZeigen(Fenster(QStringLiteral("TFormRedazo")), FormMain);
        Ereignisse();
        auto *r = Seite<TFormRedazo>("TFormRedazo");
        BisSchritt(r, 1);
        r->TrackBarTempo->setValue(1);
        v.uhr.Leeren();
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3)
                FensterNeuAufbauen(QSize(1024, 768));
        };
        QPointer<TFormRedazo> alt(r);
        r->BitBtnWeiterClick();
        v.uhr.BeiWarten = nullptr;
        Ereignisse();
        auto *r2 = Seite<TFormRedazo>("TFormRedazo");
        QVERIFY(alt.isNull());
        QCOMPARE(r2->Schritt, 2);
        QCOMPARE(r2->BitBtnBeenden->y(), 575);
        const QImage bild = Bild(r2);
        r2->TrackBarTempo->setValue(4);
        BisSchritt(r2, 2);
        QCOMPARE(Bild(r2), bild);
    }

    void neueGroesseInDerErkundung_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("mitten"); // the new size comes in the middle of the last click's motion
        QTest::newRow("tree") << QStringLiteral("TFormKohl") << false;
        QTest::newRow("tree, growing") << QStringLiteral("TFormKohl") << true;
        QTest::newRow("water") << QStringLiteral("TFormExperiment") << false;
        QTest::newRow("water, turning") << QStringLiteral("TFormExperiment") << true;
        QTest::newRow("moving vertex") << QStringLiteral("TFormDreieckVariieren") << false;
        QTest::newRow("moving vertex, moving") << QStringLiteral("TFormDreieckVariieren") << true;
        QTest::newRow("right angle") << QStringLiteral("TFormKonstruktion4") << false;
        QTest::newRow("right angle, drawing") << QStringLiteral("TFormKonstruktion4") << true;
        QTest::newRow("triples") << QStringLiteral("TFormPythTripel") << false;
    }
    void neueGroesseInDerErkundung()
    {
        // An exploration comes back to where the user took it when the windows are built anew
        // for another size: the same state, the same picture as a window brought there by the
        // same clicks at the new size. A motion running at that moment ends first, as its stop
        // button would end it, and the state is the one it left.
        QFETCH(QString, klasse);
        QFETCH(bool, mitten);
        // The user's clicks; the last one starts a motion, and inWarte runs in its fourth wait.
        auto bedienen = [&](TForm *f, const std::function<void()> &inWarte) {
            auto letzter = [&](QAbstractButton *b) {
                v.uhr.Leeren();
                v.uhr.BeiWarten = [&](int i) {
                    if (i == 3 && inWarte)
                        inWarte();
                };
                QTest::mouseClick(b, Qt::LeftButton);
                v.uhr.BeiWarten = nullptr;
            };
            if (auto *k = qobject_cast<TFormKohl *>(f)) {
                k->TrackBarTempo->SetzePosition(mitten ? 1 : 4);
                QTest::mouseClick(k->RadioGroupFarbe->Knopf(1), Qt::LeftButton, {}, QPoint(8, 8));
                letzter(k->BitBtnGenerationsweise);
            } else if (auto *e = qobject_cast<TFormExperiment *>(f)) {
                e->TrackBarTempo->SetzePosition(e->TrackBarTempo->Maximum());
                QTest::mouseClick(e->BitBtnFuellen, Qt::LeftButton);
                e->TrackBarWinkel->SetzePosition(40);
                letzter(e->BitBtnWinkel);
            } else if (auto *d = qobject_cast<TFormDreieckVariieren *>(f)) {
                QTest::mouseClick(d->GroupBoxArtFigur->Knopf(1), Qt::LeftButton, {}, QPoint(8, 8));
                QTest::mouseClick(d->CheckBoxThalesKreis, Qt::LeftButton, {}, QPoint(8, 8));
                letzter(d->BitBtnNachLinks);
                QTest::mouseClick(d->BitBtnFormeln, Qt::LeftButton);
            } else if (auto *r = qobject_cast<TFormKonstruktion4 *>(f)) {
                ZufallSaat(7);
                r->TrackBarTempo->SetzePosition(r->TrackBarTempo->Maximum() - (mitten ? 1 : 0));
                QTest::mouseClick(r->RadioGroup1->Knopf(TFormKonstruktion4::Geometrisch1), Qt::LeftButton, {}, QPoint(8, 8));
                QTest::mouseClick(r->BitBtnWeiter, Qt::LeftButton);
                QTest::mouseClick(r->BitBtnWeiter, Qt::LeftButton);
                letzter(r->BitBtnWeiter);
            } else if (auto *t = qobject_cast<TFormPythTripel *>(f)) {
                BisSchritt(t, 8);
            }
        };
        auto stopp = [](TForm *f) -> QAbstractButton * {
            if (auto *k = qobject_cast<TFormKohl *>(f))
                return k->BitBtnStop;
            if (auto *e = qobject_cast<TFormExperiment *>(f))
                return e->BitBtnStop;
            if (auto *d = qobject_cast<TFormDreieckVariieren *>(f))
                return d->BitBtnStop;
            if (auto *r = qobject_cast<TFormKonstruktion4 *>(f))
                return r->BitBtnStop;
            return nullptr;
        };
        auto bild = [](TForm *f) { return qobject_cast<TRahmen *>(f)->Leinwand().Bild().copy(); };

        FensterZeigen(Fenster(klasse), FormMain);
        Ereignisse();
        QPointer<TForm> alt = Fenster(klasse);
        const QVariant anfang = alt->Zustand();
        const auto neueGroesse = [] { FensterNeuAufbauen(QSize(1100, 700)); };
        bedienen(alt, mitten ? std::function<void()>(neueGroesse) : nullptr);
        // In the middle of a motion the new size only ended it: the window is built anew when
        // its handler has returned, from the state it left.
        QVERIFY(!alt.isNull());
        const QVariant zustand = alt->Zustand();
        QVERIFY(zustand != anfang);
        if (!mitten)
            FensterNeuAufbauen(QSize(1100, 700));
        Ereignisse();
        QVERIFY(alt.isNull());
        TForm *neu = Fenster(klasse);
        QCOMPARE(host->AktuelleSeite(), neu);
        QCOMPARE(BildBreite, 1100 - 16);
        QVERIFY2(neu->Zustand() == zustand, qPrintable(ZustandText(neu->Zustand()) + QStringLiteral(" / ") + ZustandText(zustand)));
        if (auto *k = qobject_cast<TFormKohl *>(neu)) {
            // Grown to generation 8, or stopped after generation 4 by the new size; green.
            QCOMPARE(k->NaechsteGeneration, mitten ? 5 : 9);
            QCOMPARE(k->FigurenJeGeneration[size_t(k->NaechsteGeneration - 1)], 1 << (k->NaechsteGeneration - 1));
            QCOMPARE(k->RadioGroupFarbe->ItemIndex(), 1);
        }
        const QImage neuBild = bild(neu);
        // Escape goes back from the window built anew, as from every window.
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY2(fokus && (fokus == neu || neu->isAncestorOf(fokus)), "the keyboard is not in the window");
        QTest::keyClick(fokus, Qt::Key_Escape);
        Ereignisse();
        QCOMPARE(host->AktuelleSeite(), static_cast<TForm *>(FormMain));

        // A second window of the kind at the new size, shown from the start page and given the
        // same clicks (stopped by its stop button in the same wait).
        const auto &liste = FensterReihenfolge();
        const auto eintrag = std::find_if(liste.begin(), liste.end(), [&](const TFensterEintrag &e) { return klasse == QLatin1String(e.Klasse); });
        std::unique_ptr<TForm> zweites(eintrag->Erzeugen());
        zweites->Einrichten();
        FensterZeigen(zweites.get(), FormMain);
        Ereignisse();
        bedienen(zweites.get(), mitten ? std::function<void()>([&] { QTest::mouseClick(stopp(zweites.get()), Qt::LeftButton); }) : nullptr);
        Ereignisse();
        QVERIFY2(zweites->Zustand() == neu->Zustand(),
                 qPrintable(ZustandText(zweites->Zustand()) + QStringLiteral(" / ") + ZustandText(neu->Zustand())));
        QVERIFY(bild(zweites.get()) == neuBild);
    }
};

PYTH_TEST_MAIN(TestProgrammfenster, 1920, 1080)
#include "test_programmfenster.moc"
