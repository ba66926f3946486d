// Every proof window of the window set plays every step at every tempo, steps back and goes to
// the beginning on the three screen classes and on a small screen, without leaving a step
// half drawn: the counter, the buttons and the end picture agree with a replay. Every animated
// step ends on the picture its replay draws, also when the steps are played one after the other
// with animation from 1 to N and back to 0. A step ended in one of its waits (abort flag, back,
// to the beginning) leaves the picture of the state it went to; the waits follow the tempo.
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

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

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

// A proof window of the class on the 1920 x 1080 metrics, shown.
struct TFensterAufgestellt {
    std::unique_ptr<TForm> fenster;
    TBeweisFenster *f = nullptr;
    explicit TFensterAufgestellt(const QString &klasse)
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1920, 1080);
        fenster = Erzeugen(klasse);
        f = qobject_cast<TBeweisFenster *>(fenster.get());
        if (f) {
            f->show();
            Ereignisse();
        }
    }
    ~TFensterAufgestellt()
    {
        if (f)
            f->hide();
    }
};

// Aborts whose waits are known: the abort flag set in a wait (from 0) of a step at tempo 3, and
// the waits the step has made when it ends.
struct TAbbruchFall {
    const char *Klasse;
    int Schritt;
    int Bei;
    int Anzahl;
    const char *Was;
};
const TAbbruchFall AbbruchFaelle[] = {
    {"TFormDrehen", 2, 4, 5, "the slide ends"},
    {"TFormDrehen", 3, 1, 2, "a fade ends"},
    {"TFormDrehen", 4, 9, 10, "the turn ends"},
    {"TFormDrehen", 7, 2, 3, "the fades of b² end"},
    {"TFormDrehen", 9, 9, 10, "the assembly ends"},
    {"TFormDrehen2a", 2, 4, 5, "the slide ends"},
    {"TFormDrehen2a", 4, 1, 2, "a fade ends"},
    {"TFormDrehen2a", 6, 9, 10, "the quarter turn ends"},
    {"TFormDrehen2a", 12, 3, 4 + 1, "both parts of the last slide end"},
    {"TFormDrehen3OhneRechn", 2, 3, 4, "the slide"},
    {"TFormDrehen3OhneRechn", 3, 5, 6, "the first turn"},
    {"TFormDrehen3OhneRechn", 6, 4, 6, "the rectangle's turn; its move draws one sub-step"},
    {"TFormDrehen3OhneRechn", 7, 2, 4, "the first fade, then the second after one level"},
    {"TFormDrehen3OhneRechn", 8, 6, 7, "the assembly"},
    {"TFormDuvavidu", 2, 3, 4, "the slide"},
    {"TFormDuvavidu", 3, 1, 2, "the square's fade"},
    {"TFormDuvavidu", 4, 2, 3, "the outline fade"},
    {"TFormDuvavidu", 5, 5, 6, "a half turn"},
    {"TFormDuvavidu", 6, 5, 6 + 1 + 1, "three half turns, the later after one sub-step"},
    {"TFormDuvavidu", 7, 2, 3, "a joining"},
    {"TFormRizav", 2, 4, 5, "the slide ends"},
    {"TFormRizav", 3, 1, 2, "a fade ends"},
    {"TFormRizav", 4, 9, 10 + 1, "the turn ends, and the fade after it"},
    {"TFormRizav", 11, 2, 3, "the square of side a stops"},
    {"TFormZirivaro1", 7, 1, 8, "a fade runs to its end"},
    {"TFormZirivaro1", 8, 5, 6 + 8, "the slide ends, the fade after it runs"},
    {"TFormZirivaro1", 13, 9, 10, "the assembly ends"},
    {"TFormPark", 3, 1, 2, "the fade ends"},
};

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
        const TBeweisfensterUnterUhr g(klasse);
        TBeweisFenster *f = g.f;
        if (!f)
            QSKIP("not a proof window");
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
        const TBeweisfensterUnterUhr g(klasse);
        TBeweisFenster *f = g.f;
        QVERIFY(f);
        TVirtuelleUhrAktiv &v = *g.aktiv;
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
    // second window of the class draws by replaying to that step at the same tempo; at tempo 1, 2
    // and 3. A step that draws something only when animated (NurAnimiert) ends the forward
    // comparison: what it leaves is by design not the replay's. To the beginning from the last
    // step ends on the picture of step 0.
    void durchgehendGleichReplay_data()
    {
        QTest::addColumn<int>("tempo");
        for (int tempo = 1; tempo <= 3; ++tempo)
            QTest::newRow(qPrintable(QStringLiteral("tempo %1").arg(tempo))) << tempo;
    }

    void durchgehendGleichReplay()
    {
        QFETCH(int, tempo);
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
        // To the beginning from the last step: the picture of step 0 drawn at the tempo.
        BisSchritt(f, f->SchrittZahl, tempo);
        ZufallSaat(7);
        f->BitBtnzurueckzurueckClick();
        QCOMPARE(f->Schritt, 0);
        ZufallSaat(7);
        g->TrackBarTempo->setValue(tempo);
        g->BitBtnzurueckzurueckClick();
        if (const QString d = AbweichungBeschreiben(Bild(f), Bild(g)); !d.isEmpty())
            fehler << QStringLiteral("to the beginning from step %1: %2").arg(f->SchrittZahl).arg(d);
        f->hide();
        g->hide();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // A step ended in the middle wait of its animation, at tempo 3. By the abort flag alone it
    // stays the step and its loops stop where they are (a loop that does not test the flag runs
    // on); one step back and forward again then draws the step whole, as its replay does. By a
    // step back or to the beginning nothing of it is drawn or waited for any more, and the window
    // shows the picture of the step it went to as a replay draws it. The buttons are usable
    // again after each, and a window hidden and shown after an abort shows step 0 again as it is
    // drawn from the beginning (or, where showing keeps the step, the step's replay). The aborts
    // of AbbruchFaelle end after the waits given there.
    void abbrechenImWarten_data()
    {
        QTest::addColumn<QString>("klasse");
        for (const QString &k : FensterUnterTest())
            QTest::newRow(qPrintable(k)) << k;
    }

    void abbrechenImWarten()
    {
        QFETCH(QString, klasse);
        const int tempo = 3;
        TFensterAufgestellt a(klasse);
        TBeweisFenster *f = a.f;
        QVERIFY(f);
        TVirtuelleUhrAktiv v;
        QStringList fehler;
        // Plays step s from step s - 1 reached without animation; handeln acts in wait i.
        auto spielen = [&](int s, const std::function<void(int)> &handeln) {
            BisSchritt(f, s - 1, tempo);
            ZufallSaat(7);
            v.uhr.Leeren();
            v.uhr.BeiWarten = handeln;
            f->BitBtnWeiterClick();
            v.uhr.BeiWarten = nullptr;
            return int(v.uhr.Wartezeiten.size());
        };
        // The picture of step s as a replay draws it at tempo t: played to it without animation, and
        // where the picture depends on the tempo drawn again by a language switch at the tempo.
        auto replay = [&](int s, int t) {
            ZufallSaat(7);
            BisSchritt(f, s, t);
            if (t < 4 && TempoGrund(klasse, s))
                f->SpracheWaehlen(Deutsch);
            return Bild(f);
        };
        auto bedienbar = [&](const QString &wo) {
            if (!f->BitBtn1Zurueck->isEnabled() || !f->BitBtnzurueckzurueck->isEnabled()
                || (f->Schritt < f->SchrittZahl && !f->BitBtnWeiter->isEnabled()))
                fehler << QStringLiteral("%1: the step buttons stay disabled").arg(wo);
        };
        // Step 0 drawn at the tempo from the beginning, and its waits.
        ZufallSaat(7);
        f->TrackBarTempo->setValue(tempo);
        v.uhr.Leeren();
        f->BitBtnzurueckzurueckClick();
        const int wartenBeginn = int(v.uhr.Wartezeiten.size());
        const QImage beginn = Bild(f);
        int abgebrochen = 0;
        for (int s = 1; s <= f->SchrittZahl; ++s) {
            const int w = spielen(s, nullptr);
            if (w < 2)
                continue;
            const int mitte = w / 2;
            ++abgebrochen;
            // The abort flag.
            const int n = spielen(s, [&](int i) {
                if (i == mitte)
                    f->AbbruchFlag() = true;
            });
            if (f->Schritt != s)
                fehler << QStringLiteral("abort flag in step %1: at step %2").arg(s).arg(f->Schritt);
            if (n < mitte + 1 || n > w)
                fehler << QStringLiteral("abort flag in wait %1 of step %2: %3 waits of %4").arg(mitte).arg(s).arg(n).arg(w);
            bedienbar(QStringLiteral("abort flag in step %1").arg(s));
            f->AbbruchFlag() = false;
            // The loops stopped where they were; one step back and forward again without
            // animation draws the step whole, as a replay does, whatever the loops moved.
            f->TrackBarTempo->setValue(4);
            ZufallSaat(7);
            f->BitBtn1ZurueckClick();
            f->BitBtnWeiterClick();
            const QImage wieder = Bild(f);
            if (const QString d = AbweichungBeschreiben(wieder, replay(s, 4)); !d.isEmpty())
                fehler << QStringLiteral("abort flag in step %1, back and forward again: %2").arg(s).arg(d);
            // One step back.
            const int z = spielen(s, [&](int i) {
                if (i == mitte)
                    f->BitBtn1ZurueckClick();
            });
            const QImage zurueck = Bild(f);
            if (f->Schritt != s - 1)
                fehler << QStringLiteral("back in step %1: at step %2").arg(s).arg(f->Schritt);
            if (z != mitte + 1)
                fehler << QStringLiteral("back in wait %1 of step %2: %3 waits").arg(mitte).arg(s).arg(z);
            bedienbar(QStringLiteral("back in step %1").arg(s));
            if (const QString d = AbweichungBeschreiben(zurueck, replay(s - 1, tempo)); !d.isEmpty())
                fehler << QStringLiteral("back in step %1: %2").arg(s).arg(d);
            // To the beginning.
            const int b = spielen(s, [&](int i) {
                if (i == mitte) {
                    ZufallSaat(7);
                    f->BitBtnzurueckzurueckClick();
                }
            });
            if (f->Schritt != 0)
                fehler << QStringLiteral("to the beginning in step %1: at step %2").arg(s).arg(f->Schritt);
            if (b != mitte + 1 + wartenBeginn)
                fehler << QStringLiteral("to the beginning in wait %1 of step %2: %3 waits").arg(mitte).arg(s).arg(b);
            bedienbar(QStringLiteral("to the beginning in step %1").arg(s));
            if (const QString d = AbweichungBeschreiben(Bild(f), beginn); !d.isEmpty())
                fehler << QStringLiteral("to the beginning in step %1: %2").arg(s).arg(d);
        }
        // Hidden and shown after an abort: step 0 again, drawn as from the beginning.
        if (abgebrochen > 0) {
            int s = f->SchrittZahl;
            while (s > 1 && spielen(s, nullptr) < 2)
                --s;
            spielen(s, [&](int i) {
                if (i == 0)
                    f->AbbruchFlag() = true;
            });
            f->AbbruchFlag() = false;
            f->hide();
            ZufallSaat(7);
            f->show();
            Ereignisse();
            if (f->O.Aktivierung == TAktivierung::NurTexte) {
                // A window that keeps its step when shown again replays it whole.
                QCOMPARE(f->Schritt, s);
                const QImage gezeigt = Bild(f);
                if (const QString d = AbweichungBeschreiben(gezeigt, replay(s, tempo)); !d.isEmpty())
                    fehler << QStringLiteral("shown again after an abort in step %1: %2").arg(s).arg(d);
            } else {
                QCOMPARE(f->Schritt, 0);
                if (const QString d = AbweichungBeschreiben(Bild(f), beginn); !d.isEmpty())
                    fehler << QStringLiteral("shown again after an abort in step %1: %2").arg(s).arg(d);
            }
        }
        for (const TAbbruchFall &fall : AbbruchFaelle) {
            if (klasse != QLatin1String(fall.Klasse))
                continue;
            const int n = spielen(fall.Schritt, [&](int i) {
                if (i == fall.Bei)
                    f->AbbruchFlag() = true;
            });
            if (n != fall.Anzahl || f->Schritt != fall.Schritt)
                fehler << QStringLiteral("%1 (step %2): %3 waits, at step %4")
                              .arg(QString::fromUtf8(fall.Was)).arg(fall.Schritt).arg(n).arg(f->Schritt);
            f->AbbruchFlag() = false;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // The same step at tempo 1, 2, 3 and 4: without animation (tempo 4) it waits not at all; the
    // slower the tempo, the more waits and the longer the step takes; a second play from the same
    // seed waits the same; the tempo bar moved during the step changes the waits that follow.
    void tempoWartezeiten_data()
    {
        QTest::addColumn<QString>("klasse");
        for (const QString &k : FensterUnterTest())
            QTest::newRow(qPrintable(k)) << k;
    }

    void tempoWartezeiten()
    {
        QFETCH(QString, klasse);
        TFensterAufgestellt a(klasse);
        TBeweisFenster *f = a.f;
        QVERIFY(f);
        TVirtuelleUhrAktiv v;
        QStringList fehler;
        auto spielen = [&](int s, int tempo) {
            BisSchritt(f, s - 1, tempo);
            ZufallSaat(7);
            v.uhr.Leeren();
            f->BitBtnWeiterClick();
            return v.uhr.Wartezeiten;
        };
        auto summe = [](const std::vector<int> &w) { return std::accumulate(w.begin(), w.end(), qint64(0)); };
        for (int s = 1; s <= f->SchrittZahl; ++s) {
            std::vector<int> w[5];
            for (int tempo = 1; tempo <= 4; ++tempo)
                w[tempo] = spielen(s, tempo);
            if (!w[4].empty())
                fehler << QStringLiteral("step %1 waits %2 times at tempo 4").arg(s).arg(w[4].size());
            for (int tempo = 1; tempo <= 2; ++tempo) {
                if (w[tempo].size() < w[tempo + 1].size())
                    fehler << QStringLiteral("step %1: %2 waits at tempo %3, %4 at tempo %5").arg(s)
                                  .arg(w[tempo].size()).arg(tempo).arg(w[tempo + 1].size()).arg(tempo + 1);
                if (summe(w[tempo]) < summe(w[tempo + 1]))
                    fehler << QStringLiteral("step %1: %2 ms at tempo %3, %4 ms at tempo %5").arg(s)
                                  .arg(summe(w[tempo])).arg(tempo).arg(summe(w[tempo + 1])).arg(tempo + 1);
            }
            for (int tempo = 1; tempo <= 3; ++tempo)
                if (std::any_of(w[tempo].begin(), w[tempo].end(), [](int ms) { return ms < 0; }))
                    fehler << QStringLiteral("step %1 waits less than nothing at tempo %2").arg(s).arg(tempo);
            // The tempo bar moved from 1 to 3 in the middle wait: the waits up to it are those of
            // tempo 1, the step waits no more than at tempo 1 and no less than at tempo 3, and it
            // ends on the picture of its replay.
            if (w[1].size() >= 2) {
                const int mitte = int(w[1].size()) / 2;
                BisSchritt(f, s - 1, 1);
                ZufallSaat(7);
                v.uhr.Leeren();
                v.uhr.BeiWarten = [&](int i) {
                    if (i == mitte)
                        f->TrackBarTempo->setValue(3);
                };
                f->BitBtnWeiterClick();
                v.uhr.BeiWarten = nullptr;
                const std::vector<int> gewechselt = v.uhr.Wartezeiten;
                const QImage bild = Bild(f);
                if (gewechselt.size() <= size_t(mitte) || !std::equal(w[1].begin(), w[1].begin() + mitte + 1, gewechselt.begin())
                    || gewechselt.size() > w[1].size() || gewechselt.size() < w[3].size()
                    || summe(gewechselt) > summe(w[1]) || summe(gewechselt) < summe(w[3]))
                    fehler << QStringLiteral("step %1 with the tempo changed from 1 to 3: %2 waits, %3 ms "
                                             "(tempo 1: %4, %5 ms; tempo 3: %6, %7 ms)")
                                  .arg(s).arg(gewechselt.size()).arg(summe(gewechselt)).arg(w[1].size()).arg(summe(w[1]))
                                  .arg(w[3].size()).arg(summe(w[3]));
                if (!NurAnimiertGrund(klasse, s) && !TempoGrund(klasse, s)) {
                    f->TrackBarTempo->setValue(4);
                    ZufallSaat(7);
                    f->BitBtn1ZurueckClick();
                    f->BitBtnWeiterClick();
                    if (const QString d = AbweichungBeschreiben(bild, Bild(f)); !d.isEmpty())
                        fehler << QStringLiteral("step %1 with the tempo changed from 1 to 3: %2").arg(s).arg(d);
                }
            }
            if (spielen(s, 2) != w[2])
                fehler << QStringLiteral("step %1 waits otherwise when played again at tempo 2").arg(s);
        }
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
