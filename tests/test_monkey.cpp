// The monkey: every proof window of the window set, one after the other, gets random input under
// the virtual clock: clicks on its controls and its picture, keys (Return, Escape, PageDown,
// PageUp, arrows, Space, Tab, Alt with the mnemonics its buttons show), tempo changes, language
// switches, closing and reopening -- also inside the waits of a running animation and inside a
// pause, up to a few levels deep. After every few events the window must be consistent (step
// counter, buttons, pause caption), and whenever its run is idle its picture must be the one a
// second instance of the same window draws when it replays steps 0..Schritt without animation in
// the same language.
//
// PYTH_SAAT=n chooses the seed (CTest has an entry for a few), PYTH_AFFE_EREIGNISSE the number
// of events per window (default 600). A failure names the seed, the window and the event.
#include "beweishilfe.h"

#include "app/Fenster.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <iterator>
#include <map>
#include <memory>
#include <random>

namespace {

bool IstBeweisfensterKlasse(const QString &k)
{
    return k != QLatin1String("TFormMain") && k != QLatin1String("TFormAuswahl4") &&
           k != QLatin1String("TFormInformation");
}

std::unique_ptr<TBeweisFenster> Erzeugen(const TFensterEintrag &e)
{
    std::unique_ptr<TForm> f(e.Erzeugen());
    auto *b = qobject_cast<TBeweisFenster *>(f.get());
    if (!b)
        return {};
    f.release();
    b->Einrichten();
    return std::unique_ptr<TBeweisFenster>(b);
}

// Steps whose picture depends on the tempo it was drawn at by design: the idle picture equals
// the replay at one of the tempos.
struct TTempoAbhaengig {
    const char *Klasse;
    int Schritt;
};
const TTempoAbhaengig TempoAbhaengig[] = {
    {"TFormVedavuz", 1}, // the Thales half circle has more corners the slower the tempo
};

// Known faults of animated steps (a few pixels of a letter drawn twice): from the step on, the
// idle picture may differ from the replay by at most this many pixels.
struct TBekannterFehler {
    const char *Klasse;
    int AbSchritt;
    int Pixel;
};
const TBekannterFehler BekannteFehler[] = {
    {"TFormRavoze2", 7, 6},
    {"TFormZizevedi2", 2, 1},
};

// The virtual clock, counting how deeply waits and holds are nested on the stack.
class TAffenUhr : public TVirtuelleUhr {
public:
    void Warte(int n) override
    {
        ++Tiefe;
        TVirtuelleUhr::Warte(n);
        --Tiefe;
    }
    void Halten(const std::function<bool()> &solange) override
    {
        ++Tiefe;
        TVirtuelleUhr::Halten(solange);
        --Tiefe;
    }
    int Tiefe = 0;
};

class TAffe {
public:
    TAffe(TBeweisFenster *fenster, TBeweisFenster *zwilling, const QString &klasse, quint32 saat, int ereignisse)
        : f(fenster), z(zwilling), Klasse(klasse), zufall(saat), Ziel(ereignisse)
    {
    }

    // Runs the events; returns the first inconsistency (empty when none).
    QString Laufen()
    {
        TAffenUhr uhr;
        SetzeUhr(&uhr);
        uhrZeiger = &uhr;
        uhr.BeiWarten = [this](int) {
            // Inside a running animation: now and then an event, a few levels deep at most.
            if (!ruhig && fehler.isEmpty() && uhrZeiger->Tiefe <= MaxTiefe && zahl(4) == 0)
                Ereignis();
        };
        uhr.BeiHalten = [this](int, int runde) {
            // Inside a pause: events until something ends it; continue after a while.
            ++halteRunden;
            if (ruhig || !fehler.isEmpty() || runde >= 8 || uhrZeiger->Tiefe > MaxTiefe + 1)
                Weiter();
            else
                Ereignis();
        };
        // The twin is shown too (its drawing surface takes the shown window's size), beneath.
        z->show();
        Beruhigen();
        f->show();
        Beruhigen();
        while (Gesendet < Ziel && fehler.isEmpty()) {
            Ereignis();
            if (Gesendet % 4 == 0 || !f->isVisible()) {
                Beruhigen();
                Pruefen();
            }
        }
        Beruhigen();
        Pruefen();
        if (uhr.HalteOhneEnde)
            Fehler(QStringLiteral("%1 pauses ended without continue").arg(uhr.HalteOhneEnde));
        Halte = uhr.Halte;
        f->hide();
        z->hide();
        Ereignisse();
        SetzeUhr(nullptr);
        return fehler;
    }

    int Gesendet = 0, Vergleiche = 0, Halte = 0, halteRunden = 0, Geduldet = 0;

private:
    static constexpr int MaxTiefe = 3;
    TBeweisFenster *f, *z;
    const QString Klasse;
    std::mt19937 zufall;
    const int Ziel;
    TAffenUhr *uhrZeiger = nullptr;
    bool ruhig = false;
    QString fehler;
    QString letztes; // the last event, for the failure message
    const bool spur = qEnvironmentVariableIsSet("PYTH_AFFE_SPUR");
    std::map<std::pair<int, int>, QImage> referenzen; // (language, step) -> replay at tempo 4

    int zahl(int n) { return int(zufall() % quint32(n)); }

    void Fehler(const QString &t)
    {
        if (fehler.isEmpty())
            fehler = QStringLiteral("%1, event %2 (%3): %4; the events before: %5")
                         .arg(Klasse).arg(Gesendet).arg(letztes, t, verlauf.join(QStringLiteral(" | ")));
    }

    // The last events with the depth they came in at (waits and pauses on the stack).
    QStringList verlauf;
    void merken()
    {
        verlauf << QStringLiteral("%1@%2").arg(letztes).arg(uhrZeiger ? uhrZeiger->Tiefe : 0);
        if (verlauf.size() > 16)
            verlauf.removeFirst();
    }

    QList<QWidget *> sichtbareKinder()
    {
        QList<QWidget *> liste;
        for (QWidget *w : f->findChildren<QWidget *>())
            if (w->isVisible() && w->width() > 0 && w->height() > 0)
                liste << w;
        return liste;
    }

    QWidget *tastenZiel()
    {
        QWidget *w = QApplication::focusWidget();
        return w && f->isAncestorOf(w) && w->isVisible() ? w : f;
    }

    void klick(QWidget *w, QPoint p)
    {
        letztes = QStringLiteral("click %1 %2 at %3,%4")
                      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                      .arg(p.x()).arg(p.y());
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    }

    void klick(QAbstractButton *k)
    {
        if (k->isVisible())
            klick(k, QPoint(k->width() / 2, k->height() / 2));
    }

    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *w = tastenZiel();
        letztes = QStringLiteral("key %1 on %2").arg(QKeySequence(QKeyCombination(m, k)).toString(),
                                                      QString::fromLatin1(w->metaObject()->className()));
        QTest::keyClick(w, k, m);
    }

    // Continue a pause (what a person does to end it).
    void Weiter()
    {
        merken();
        letztes = QStringLiteral("continue");
        if (f->BitBtnStop->isVisible() && f->BitBtnStop->isEnabled() && f->PauseFlag()) {
            f->BitBtnStopClick();
        } else {
            letztes = QStringLiteral("continue impossible: close");
            f->close();
        }
    }

    // PYTH_AFFE_SPUR=1 prints every event with the state it met and its depth.
    void spurSchreiben(const char *wann)
    {
        if (spur)
            qInfo("%s %d %s: %s @%d step %d drawn %d run %d visible %d next %d stop %d pause %d", qPrintable(Klasse),
                  Gesendet, wann, qPrintable(letztes), uhrZeiger ? uhrZeiger->Tiefe : 0, f->Schritt,
                  f->GezeichneterSchritt, f->LaufNr(), int(f->isVisible()), int(f->BitBtnWeiter->isEnabled()),
                  int(f->BitBtnStop->isEnabled()), int(f->PauseFlag()));
    }

    void Ereignis()
    {
        if (!letztes.isEmpty())
            merken();
        letztes = QStringLiteral("nothing");
        ++Gesendet;
        spurSchreiben("before");
        ereignisAusfuehren();
        spurSchreiben("after");
    }

    void ereignisAusfuehren()
    {
        if (!f->isVisible()) {
            // Closed: open it again, as the menu does.
            letztes = QStringLiteral("reopen");
            f->show();
            return;
        }
        switch (zahl(16)) {
        case 0:
        case 1:
            klick(f->BitBtnWeiter);
            break;
        case 2:
        case 3: { // the picture
            QWidget *b = f->Image1;
            klick(b, QPoint(zahl(b->width()), zahl(b->height())));
            break;
        }
        case 4:
            klick(f->BitBtn1Zurueck);
            break;
        case 5:
            klick(zahl(2) ? f->BitBtnzurueckzurueck : f->BitBtnStop);
            break;
        case 6:
        case 7: { // any visible control, anywhere on it
            const QList<QWidget *> kinder = sichtbareKinder();
            if (!kinder.isEmpty()) {
                QWidget *w = kinder[zahl(int(kinder.size()))];
                klick(w, QPoint(zahl(w->width()), zahl(w->height())));
            }
            break;
        }
        case 8:
        case 9: {
            static const Qt::Key tasten[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_PageUp,
                                             Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                                             Qt::Key_Space,  Qt::Key_Tab,    Qt::Key_Return,   Qt::Key_PageDown};
            // Escape closes the window: less often than the others.
            Qt::Key k = tasten[zahl(int(std::size(tasten)))];
            if (k == Qt::Key_Escape && zahl(3) != 0)
                k = Qt::Key_Space;
            taste(k);
            break;
        }
        case 10: { // Alt and a mnemonic one of the buttons shows
            QStringList buchstaben;
            static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
            for (QAbstractButton *k : f->findChildren<QAbstractButton *>())
                if (k->isVisible())
                    for (const QRegularExpressionMatch &m : mnemonic.globalMatch(k->text()))
                        buchstaben << m.captured(1).toUpper();
            if (buchstaben.isEmpty())
                break;
            const QString b = buchstaben[zahl(int(buchstaben.size()))];
            const QKeySequence folge(b);
            if (folge.isEmpty())
                break;
            taste(Qt::Key(folge[0].key()), Qt::AltModifier);
            break;
        }
        case 11: { // tempo
            const int t = 1 + zahl(4);
            letztes = QStringLiteral("tempo %1").arg(t);
            if (f->TrackBarTempo->isVisible() && f->TrackBarTempo->isEnabled())
                f->TrackBarTempo->setValue(t);
            break;
        }
        case 12: { // language, on the flag a person sees
            TBild *flagge = Deutsch ? f->ImageEnglisch : f->ImageDeutsch;
            if (flagge && flagge->isVisible())
                klick(flagge, QPoint(flagge->width() / 2, flagge->height() / 2));
            break;
        }
        case 13: { // the focus to another control (keys then go there)
            const QList<QWidget *> kinder = sichtbareKinder();
            QList<QWidget *> fokussierbar;
            for (QWidget *w : kinder)
                if (w->focusPolicy() != Qt::NoFocus && w->isEnabled())
                    fokussierbar << w;
            if (!fokussierbar.isEmpty()) {
                QWidget *w = fokussierbar[zahl(int(fokussierbar.size()))];
                letztes = QStringLiteral("focus %1").arg(QString::fromLatin1(w->metaObject()->className()));
                w->setFocus();
            }
            break;
        }
        case 14: // pause (only while drawing; it holds inside the wait it came in)
            klick(f->BitBtnStop);
            break;
        default:
            if (zahl(8) == 0) {
                letztes = QStringLiteral("close");
                f->close();
            } else {
                klick(f->BitBtnWeiter);
            }
            break;
        }
    }

    // Lets queued work run (activation after reopening) without new events, until it settles.
    void Beruhigen()
    {
        ruhig = true;
        for (int i = 0; i < 3; ++i)
            Ereignisse();
        ruhig = false;
    }

    QString schrittText(int s) const
    {
        return (Deutsch ? QStringLiteral("Schritt  ") : QStringLiteral("Step  ")) + QString::number(s) +
               QStringLiteral(" / ") + QString::number(f->SchrittZahl);
    }

    QImage replay(int schritt, int tempo)
    {
        const bool abbrechen = Abbrechen, pausiert = Pausiert, gemeinsam = AnimierenGemeinsam;
        // No events inside the twin's replay; it draws without animation, so it never waits.
        const bool warRuhig = ruhig;
        ruhig = true;
        const size_t warten = uhrZeiger->Wartezeiten.size();
        // The shared animate flag is the shown window's; the twin plays without animation.
        AnimierenGemeinsam = false;
        BisSchritt(z, schritt, tempo);
        if (tempo != 4)
            z->SpracheWaehlen(Deutsch); // steps 0..schritt again, without animation, at this tempo
        else if (z->Schritt == schritt && schritt > 0) {
            // The reference of the player's own rule: step back, then next (at tempo 4).
            z->BitBtn1ZurueckClick();
            z->BitBtnWeiterClick();
        }
        const QImage b = Bild(z);
        if (uhrZeiger->Wartezeiten.size() != warten)
            Fehler(QStringLiteral("the replay of steps 0..%1 at tempo %2 waited %3 times")
                       .arg(schritt).arg(tempo).arg(uhrZeiger->Wartezeiten.size() - warten));
        ruhig = warRuhig;
        Abbrechen = abbrechen;
        Pausiert = pausiert;
        AnimierenGemeinsam = gemeinsam;
        return b;
    }

    int toleranz(int schritt) const
    {
        for (const TBekannterFehler &b : BekannteFehler)
            if (Klasse == QLatin1String(b.Klasse) && schritt >= b.AbSchritt)
                return b.Pixel;
        return 0;
    }

    bool tempoAbhaengig(int schritt) const
    {
        for (const TTempoAbhaengig &t : TempoAbhaengig)
            if (Klasse == QLatin1String(t.Klasse) && schritt >= t.Schritt)
                return true;
        return false;
    }

    void Pruefen()
    {
        if (!fehler.isEmpty() || uhrZeiger->Tiefe != 0 || !f->isVisible())
            return;
        const int s = f->Schritt;
        const int N = f->SchrittZahl;
        if (s < 0 || s > N)
            return Fehler(QStringLiteral("step %1 outside 0..%2").arg(s).arg(N));
        if (f->PanelSchrittNr->Caption() != schrittText(s))
            return Fehler(QStringLiteral("counter '%1' at step %2").arg(f->PanelSchrittNr->Caption()).arg(s));
        if (f->BitBtnWeiter->isHidden() != (s == N))
            return Fehler(QStringLiteral("next button %1 at step %2").arg(f->BitBtnWeiter->isHidden() ? "hidden" : "shown").arg(s));
        if (f->BitBtn1Zurueck->isHidden() != (s == 0) || f->BitBtnzurueckzurueck->isHidden() != (s == 0))
            return Fehler(QStringLiteral("back buttons wrong at step %1").arg(s));
        // Idle: nothing is drawing, so the step buttons work and pause does not.
        if (!f->BitBtnWeiter->isEnabled() || !f->BitBtn1Zurueck->isEnabled() || f->BitBtnStop->isEnabled())
            return Fehler(QStringLiteral("buttons still in the drawing state at step %1").arg(s));
        if (f->GezeichneterSchritt != s)
            return Fehler(QStringLiteral("idle at step %1 but step %2 drawn").arg(s).arg(f->GezeichneterSchritt));
        const QString pauseText = f->PauseFlag() ? (Deutsch ? QStringLiteral("&weiter") : QStringLiteral("continue"))
                                                 : (Deutsch ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause"));
        if (f->BitBtnStop->text() != pauseText)
            return Fehler(QStringLiteral("pause button '%1', pause flag %2").arg(f->BitBtnStop->text()).arg(f->PauseFlag()));
        if (f->windowTitle().isEmpty())
            return Fehler(QStringLiteral("no caption"));

        // The picture.
        ++Vergleiche;
        const QImage bild = Bild(f);
        auto &referenz = referenzen[{Deutsch ? 1 : 0, s}];
        if (referenz.isNull())
            referenz = replay(s, 4);
        if (bild == referenz)
            return;
        if (tempoAbhaengig(s))
            for (int t = 1; t <= 3; ++t)
                if (bild == replay(s, t))
                    return;
        const int d = Abweichung(bild, referenz);
        if (d <= toleranz(s)) {
            ++Geduldet;
            return;
        }
        // PYTH_AFFE_BILDER=DIR keeps both pictures of a difference.
        const QString ordner = qEnvironmentVariable("PYTH_AFFE_BILDER");
        if (!ordner.isEmpty()) {
            bild.save(QStringLiteral("%1/%2-fenster.png").arg(ordner, Klasse));
            referenz.save(QStringLiteral("%1/%2-replay.png").arg(ordner, Klasse));
        }
        // Whether the window's own replay (step back and next at tempo 4) gives the twin's
        // picture: then the twin is right and the idle picture was wrong.
        const int tempo = f->TrackBarTempo->value();
        const bool abbruch = f->AbbruchFlag();
        f->TrackBarTempo->setValue(4);
        if (s > 0) {
            f->BitBtn1ZurueckClick();
            f->BitBtnWeiterClick();
        } else {
            f->BitBtnzurueckzurueckClick();
        }
        const bool eigenesReplayGleich = Bild(f) == referenz;
        Fehler(QStringLiteral("picture at step %1 (%2, tempo %3, abort flag %4) differs from the replay: %5; "
                              "the window's own replay %6")
                   .arg(s).arg(Deutsch ? "German" : "English").arg(tempo).arg(abbruch)
                   .arg(AbweichungBeschreiben(bild, referenz),
                        eigenesReplayGleich ? QStringLiteral("equals it") : QStringLiteral("differs too")));
    }
};

quint32 Saat()
{
    bool ok = false;
    const quint32 s = qEnvironmentVariable("PYTH_SAAT").toUInt(&ok);
    return ok ? s : 1;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Deutsch = true;
        Abbrechen = false;
        Pausiert = false;
    }

    void jedesBeweisfenster_data()
    {
        QTest::addColumn<int>("nr");
        const std::vector<TFensterEintrag> &liste = FensterReihenfolge();
        for (int i = 0; i < int(liste.size()); ++i)
            if (liste[i].Erzeugen && IstBeweisfensterKlasse(QString::fromLatin1(liste[i].Klasse)))
                QTest::newRow(liste[i].Klasse) << i;
    }

    void jedesBeweisfenster()
    {
        QFETCH(int, nr);
        const TFensterEintrag &e = FensterReihenfolge()[size_t(nr)];
        const quint32 saat = Saat() * 7919u + quint32(nr);
        int ereignisse = qEnvironmentVariableIntValue("PYTH_AFFE_EREIGNISSE");
        if (ereignisse <= 0)
            ereignisse = 600;
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        ZufallSaat(saat);
        std::unique_ptr<TBeweisFenster> f = Erzeugen(e), zwilling = Erzeugen(e);
        QVERIFY2(f && zwilling, "not a proof window");
        TAffe affe(f.get(), zwilling.get(), QString::fromLatin1(e.Klasse), saat, ereignisse);
        const QString fehler = affe.Laufen();
        qInfo("%s: seed %u, %d events, %d pictures compared, %d pauses, %d known small differences",
              e.Klasse, Saat(), affe.Gesendet, affe.Vergleiche, affe.Halte, affe.Geduldet);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(Saat()).arg(fehler)));
        QVERIFY(affe.Gesendet >= ereignisse);
        QVERIFY(affe.Vergleiche > 0);
    }
};

PYTH_TEST_MAIN(TestMonkey, 1024, 768)
#include "test_monkey.moc"
