// Every proof window of the window set plays every step at every tempo, steps back and goes to
// the beginning on the three screen classes and on a small screen, without leaving a step
// half drawn: the counter, the buttons and the end picture agree with a replay. Every animated
// step ends on the picture its replay draws, also when the steps are played one after the other
// with animation from 1 to N and back to 0.
//
// PYTH_FENSTER=TFormName runs the cases of one window only (CTest has one entry per window);
// PYTH_FENSTER_LISTE=A,B,... names the windows that have an entry, which listeVollstaendig
// compares with the window set. PYTH_FEINHEIT=2 draws as the screen does, two fine samples per
// pixel: CTest runs animiertGleichReplay so once more per window at the slowest tempo, where an
// erase that covers the classic pixels but misses a fine sample leaves a trace.
#include "beweishilfe.h"
#include "fenstersatz.h"
#include "ausnahmen.h"

#include "app/Fenster.h"

#include <memory>

namespace {

// The windows under test: the built proof windows, or only the one PYTH_FENSTER names.
QStringList FensterUnterTest()
{
    const QString nur = qEnvironmentVariable("PYTH_FENSTER");
    QStringList liste;
    for (const TFensterEintrag &e : FensterReihenfolge()) {
        const QString k = QString::fromLatin1(e.Klasse);
        if ((nur.isEmpty() || nur == k) && IstBeweisfenster(e))
            liste << k;
    }
    return liste;
}

} // namespace

class TestAlleFenster : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Deutsch = true;
    }

    void abspielen_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        const QList<QSize> monitore = {{1024, 768}, {1280, 1024}, {1920, 1080}, {1680, 1200}, {800, 600}};
        for (const QString &k : FensterUnterTest())
            for (const QSize &m : monitore)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(k).arg(m.width()).arg(m.height())))
                    << k << m.width() << m.height();
    }

    void abspielen()
    {
        QFETCH(QString, klasse);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        PythDatenInitialisieren();
        MetrikenFuerMonitor(breite, hoehe);
        std::unique_ptr<TForm> fenster = Erzeugen(klasse);
        auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
        if (!f)
            QSKIP("not a proof window");
        TVirtuelleUhrAktiv v;
        f->show();
        Ereignisse();
        const int N = f->SchrittZahl;
        for (int tempo = 1; tempo <= 4; ++tempo) {
            f->TrackBarTempo->setValue(tempo);
            f->BitBtnzurueckzurueckClick();
            for (int s = 1; s <= N; ++s) {
                f->BitBtnWeiterClick();
                QCOMPARE(f->Schritt, s);
                QVERIFY2(f->BitBtn1Zurueck->isEnabled(), "buttons stay disabled after a step");
            }
            QVERIFY(!f->BitBtnWeiter->isVisible());
            QVERIFY(f->PanelSchrittNr->Caption().endsWith(QStringLiteral(" / %1").arg(N)));
        }
        // The last pass ran at tempo 4, step after step on the picture the earlier steps left; a
        // step back replays steps 0..N-1 on a fresh figure, and the last step on top of that must
        // end on the same picture.
        const QImage vorwaerts = f->Leinwand().Bild().copy();
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, N - 1);
        f->BitBtnWeiterClick();
        QCOMPARE(f->Leinwand().Bild(), vorwaerts);
        // Both languages.
        f->TrackBarTempo->setValue(3);
        if (f->ImageEnglisch)
            QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, N);
        if (f->ImageDeutsch)
            QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        f->hide();
    }

    // Each step played with animation, from the previous step reached without it, ends on the
    // picture that the replay of steps 0..s draws (step back, then next at tempo 4).
    void animiertGleichReplay_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("tempo");
        for (const QString &k : FensterUnterTest())
            for (int tempo = 1; tempo <= 3; ++tempo)
                QTest::newRow(qPrintable(QStringLiteral("%1 tempo %2").arg(k).arg(tempo))) << k << tempo;
    }

    void animiertGleichReplay()
    {
        QFETCH(QString, klasse);
        QFETCH(int, tempo);
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1920, 1080);
        std::unique_ptr<TForm> fenster = Erzeugen(klasse);
        auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
        QVERIFY(f);
        TVirtuelleUhrAktiv v;
        f->show();
        Ereignisse();
        QStringList fehler;
        for (int s = 0; s <= f->SchrittZahl; ++s) {
            ZufallSaat(7);
            v.uhr.Leeren();
            if (s == 0) {
                f->TrackBarTempo->setValue(tempo);
                f->BitBtnzurueckzurueckClick(); // step 0 is drawn with the window's animate flag
            } else {
                BisSchritt(f, s - 1, tempo);
                f->BitBtnWeiterClick();
            }
            QCOMPARE(f->Schritt, s);
            const QImage animiert = Bild(f);
            const bool gewartet = !v.uhr.Wartezeiten.empty();
            ZufallSaat(7);
            if (TempoGrund(klasse, s)) {
                // The same tempo, drawn again from step 0 without animation.
                f->SpracheWaehlen(Deutsch);
            } else {
                f->TrackBarTempo->setValue(4);
                if (s == 0) {
                    f->BitBtnzurueckzurueckClick();
                } else {
                    f->BitBtn1ZurueckClick();
                    f->BitBtnWeiterClick();
                }
            }
            QCOMPARE(f->Schritt, s);
            const QString d = AbweichungBeschreiben(animiert, Bild(f));
            if (NurAnimiertGrund(klasse, s)) {
                if (d.isEmpty() && gewartet)
                    fehler << QStringLiteral("step %1 is listed as drawn differently when animated, but is not").arg(s);
            } else if (!d.isEmpty())
                fehler << QStringLiteral("step %1%2: %3").arg(s).arg(gewartet ? QString() : QStringLiteral(" (no wait)"), d);
        }
        f->hide();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // The steps played one after the other with animation, 1 to N, each on the picture the
    // animated steps before it left, and then back one by one to 0: every picture is the one a
    // second window of the class draws by replaying to that step at the same tempo. A step that
    // draws something only when animated (NurAnimiert) ends the forward comparison: what it
    // leaves is by design not the replay's.
    void durchgehendGleichReplay()
    {
        const QString klasse = qEnvironmentVariable("PYTH_FENSTER");
        if (klasse.isEmpty())
            QSKIP("one window at a time (PYTH_FENSTER)");
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1920, 1080);
        std::unique_ptr<TForm> fenster = Erzeugen(klasse), zweites = Erzeugen(klasse);
        auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
        auto *g = qobject_cast<TBeweisFenster *>(zweites.get());
        QVERIFY(f && g);
        TVirtuelleUhrAktiv v;
        f->show();
        g->show();
        Ereignisse();
        const int tempo = 3;
        // The replay of steps 0..s at the tempo: a language switch replays them without animation;
        // a window whose switch does not replay is brought there step by step without animation.
        auto replay = [&](int s) {
            ZufallSaat(7);
            BisSchritt(g, s, tempo);
            if (s > 0) {
                g->Schritt = s;
                g->SpracheWaehlen(Deutsch);
            }
            return Bild(g);
        };
        QStringList fehler;
        f->TrackBarTempo->setValue(tempo);
        ZufallSaat(7);
        f->BitBtnzurueckzurueckClick();
        bool vergleichen = true;
        for (int s = 1; s <= f->SchrittZahl && vergleichen; ++s) {
            ZufallSaat(7);
            f->BitBtnWeiterClick();
            QCOMPARE(f->Schritt, s);
            if (NurAnimiertGrund(klasse, s)) {
                vergleichen = false;
                break;
            }
            const QString d = AbweichungBeschreiben(Bild(f), replay(s));
            if (!d.isEmpty())
                fehler << QStringLiteral("forward, step %1: %2").arg(s).arg(d);
        }
        while (f->Schritt < f->SchrittZahl)
            f->BitBtnWeiterClick();
        for (int s = f->SchrittZahl - 1; s >= 0; --s) {
            ZufallSaat(7);
            f->BitBtn1ZurueckClick();
            QCOMPARE(f->Schritt, s);
            const QString d = AbweichungBeschreiben(Bild(f), replay(s));
            if (!d.isEmpty())
                fehler << QStringLiteral("back, step %1: %2").arg(s).arg(d);
        }
        f->hide();
        g->hide();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // The windows with a CTest entry are exactly the built proof windows.
    void listeVollstaendig()
    {
        if (!qEnvironmentVariableIsSet("PYTH_FENSTER_LISTE"))
            QSKIP("PYTH_FENSTER_LISTE names the windows with a CTest entry");
        QStringList liste = qEnvironmentVariable("PYTH_FENSTER_LISTE").split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList gebaut = FensterUnterTest();
        liste.sort();
        gebaut.sort();
        QCOMPARE(liste, gebaut);
    }
};

PYTH_TEST_MAIN(TestAlleFenster, 1920, 1080)
#include "test_alle_fenster.moc"
