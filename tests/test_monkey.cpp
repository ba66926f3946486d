// The monkey: every window of the window set that stands on the frame (the proof windows and the
// explorations), one after the other, gets random input under the virtual clock: clicks on its
// controls and its picture, keys (Return, Escape, PageDown, PageUp, arrows, Space, Tab, Alt with
// the mnemonics its buttons show), tempo changes, language switches, closing and reopening --
// also inside the waits of a running animation and inside a pause, up to a few levels deep.
// After every few events the window must be consistent, and whenever its run is idle its
// picture must be the one a second instance of the same window (the twin) draws:
// - a proof window: the twin replays steps 0..Schritt without animation in the same language
//   (at one of the tempos, for a step that draws finer the slower the tempo); the step counter,
//   the buttons and the pause caption must fit the step;
// - an exploration with a state: the twin is given the window's state; both show the same
//   controls with the same captions, enabled alike;
// - an exploration without a state: only the consistency of caption, flags and canvas.
// A window joins by its entry in the window set; the monkey needs nothing of its own for it.
//
// PYTH_SAAT=n chooses the seed (CTest has an entry for a few), PYTH_AFFE_EREIGNISSE the number
// of events per window (by default 6000 shared by the windows, at least 200 each),
// PYTH_AFFE_SPUR=1 prints every event, PYTH_AFFE_BILDER=DIR keeps both pictures of a difference.
// A failure names the seed, the window and the event.
#include "beweishilfe.h"
#include "ausnahmen.h"

#include "app/Fenster.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QSlider>
#include <iterator>
#include <map>
#include <memory>
#include <random>

namespace {

std::unique_ptr<TRahmen> Erzeugen(const TFensterEintrag &e, bool einrichten = true)
{
    std::unique_ptr<TForm> f(e.Erzeugen());
    auto *r = qobject_cast<TRahmen *>(f.get());
    if (!r)
        return {};
    f.release();
    if (einrichten)
        r->Einrichten();
    return std::unique_ptr<TRahmen>(r);
}

QImage BildVon(TRahmen *f)
{
    return f->Leinwand().Bild().copy();
}

// A difference of two pictures of a window's canvas, its places in the fine image's pixels.
QString Abweichung(TRahmen *f, const QImage &a, const QImage &b)
{
    const int k = f->Leinwand().Feinheit();
    const QString d = AbweichungBeschreiben(a, b);
    return k > 1 ? d + QStringLiteral(" (fine pixels, %1 per logical pixel each way)").arg(k) : d;
}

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
    TAffe(TRahmen *fenster, TRahmen *zwilling, const QString &klasse, quint32 saat, int ereignisse)
        : f(fenster), z(zwilling), bf(qobject_cast<TBeweisFenster *>(fenster)),
          bz(qobject_cast<TBeweisFenster *>(zwilling)), Klasse(klasse), zufall(saat), Ziel(ereignisse)
    {
    }

    // Runs the events; returns the first inconsistency (empty when none).
    QString Laufen()
    {
        TAffenUhr uhr;
        SetzeUhr(&uhr);
        uhrZeiger = &uhr;
        uhr.BeiWarten = [this](int) {
            if (ruhig) {
                // No events now. A loop that runs on without input (one that runs until stopped,
                // begun on activation) ends as a person would end it: by going back. In the
                // twin's replay no loop may run at all.
                if (++ruhigeWarten % 20000 == 0) {
                    if (zwillingZeichnet) {
                        Fehler(QStringLiteral("the twin's replay runs on"));
                        z->close();
                    } else {
                        letztes = QStringLiteral("close: a loop ran on without input");
                        ++Endlos;
                        f->close();
                    }
                }
                return;
            }
            if (Gesendet >= Ziel || !fehler.isEmpty()) {
                // Done: a loop that runs until stopped ends as the window closes.
                if (f->isVisible()) {
                    letztes = QStringLiteral("close at the end");
                    f->close();
                }
                return;
            }
            // Inside a running animation: now and then an event, a few levels deep at most.
            if (uhrZeiger->Tiefe <= MaxTiefe && zahl(4) == 0)
                Ereignis();
        };
        uhr.BeiHalten = [this](int nummer, int runde) {
            // Inside a pause: events until something ends it; continue after a while.
            if (runde == 0)
                haltKnoepfe[nummer] = gedrueckt;
            if (ruhig || !fehler.isEmpty() || Gesendet >= Ziel || runde >= 8 || uhrZeiger->Tiefe > MaxTiefe + 1)
                Weiter(nummer);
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
        if (!f->isVisible() && fehler.isEmpty()) {
            letztes = QStringLiteral("reopen at the end");
            f->show();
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

    int Gesendet = 0, Vergleiche = 0, Halte = 0, Endlos = 0;

private:
    static constexpr int MaxTiefe = 3;
    TRahmen *f, *z;
    TBeweisFenster *bf, *bz; // the same windows where they are proof windows
    const QString Klasse;
    std::mt19937 zufall;
    const int Ziel;
    TAffenUhr *uhrZeiger = nullptr;
    bool ruhig = false, zwillingZeichnet = false;
    int ruhigeWarten = 0;
    QString fehler;
    QString letztes; // the last event, for the failure message
    const bool spur = qEnvironmentVariableIsSet("PYTH_AFFE_SPUR");
    std::map<std::pair<int, int>, QImage> referenzen; // proofs: (language, step) -> replay at tempo 4
    // The button the current event pressed, and per pause the button that began it.
    QPointer<QAbstractButton> gedrueckt;
    std::map<int, QPointer<QAbstractButton>> haltKnoepfe;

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

    template <class T = QWidget>
    QList<T *> sichtbar(QWidget *in)
    {
        QList<T *> liste;
        for (T *w : in->findChildren<T *>())
            if (w->isVisible() && w->width() > 0 && w->height() > 0)
                liste << w;
        return liste;
    }

    template <class T>
    T *eines(const QList<T *> &liste)
    {
        return liste.isEmpty() ? nullptr : liste[zahl(int(liste.size()))];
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
        if (auto *k = qobject_cast<QAbstractButton *>(w))
            gedrueckt = k;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    }

    void klick(QAbstractButton *k)
    {
        if (k && k->isVisible())
            klick(k, QPoint(k->width() / 2, k->height() / 2));
    }

    // A button of the control column (enabled or not): what an exploration offers to press.
    void spaltenKnopf()
    {
        klick(eines(sichtbar<QAbstractButton>(f->PanelSimulation)));
    }

    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *w = tastenZiel();
        letztes = QStringLiteral("key %1 on %2").arg(QKeySequence(QKeyCombination(m, k)).toString(),
                                                      QString::fromLatin1(w->metaObject()->className()));
        if (m == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Space))
            if (auto *knopf = qobject_cast<QAbstractButton *>(w))
                gedrueckt = knopf;
        QTest::keyClick(w, k, m);
    }

    // Continues a pause as a person does: with the button that began it (a proof window's
    // pause button where the monkey does not know it, a key began it).
    void Weiter(int nummer)
    {
        merken();
        letztes = QStringLiteral("continue");
        QAbstractButton *k = haltKnoepfe[nummer];
        if (!k && bf)
            k = bf->BitBtnStop;
        if (k && k->isVisible() && k->isEnabled() && f->PauseFlag()) {
            klick(k);
            letztes = QStringLiteral("continue with ") + letztes;
        } else {
            letztes = QStringLiteral("continue impossible: close");
            f->close();
        }
    }

    // PYTH_AFFE_SPUR=1 prints every event with the state it met and its depth.
    void spurSchreiben(const char *wann)
    {
        if (!spur)
            return;
        const QString schritt = bf ? QStringLiteral(" step %1 drawn %2 next %3 stop %4")
                                         .arg(bf->Schritt).arg(bf->GezeichneterSchritt)
                                         .arg(bf->BitBtnWeiter->isEnabled()).arg(bf->BitBtnStop->isEnabled())
                                   : QString();
        qInfo("%s %d %s: %s @%d run %d visible %d pause %d abort %d%s", qPrintable(Klasse), Gesendet, wann,
              qPrintable(letztes), uhrZeiger ? uhrZeiger->Tiefe : 0, f->LaufNr(), int(f->isVisible()),
              int(f->PauseFlag()), int(f->AbbruchFlag()), qPrintable(schritt));
    }

    void Ereignis()
    {
        if (!letztes.isEmpty())
            merken();
        letztes = QStringLiteral("nothing");
        gedrueckt = nullptr;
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
            bf ? klick(bf->BitBtnWeiter) : spaltenKnopf();
            break;
        case 2:
        case 3: { // the picture
            QWidget *b = f->Image1;
            klick(b, QPoint(zahl(b->width()), zahl(b->height())));
            break;
        }
        case 4:
            bf ? klick(bf->BitBtn1Zurueck) : spaltenKnopf();
            break;
        case 5:
            bf ? klick(zahl(2) ? bf->BitBtnzurueckzurueck : bf->BitBtnStop) : spaltenKnopf();
            break;
        case 6:
        case 7: // any visible control, anywhere on it
            if (QWidget *w = eines(sichtbar(f)))
                klick(w, QPoint(zahl(w->width()), zahl(w->height())));
            break;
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
            static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
            QList<std::pair<QString, QAbstractButton *>> buchstaben;
            for (QAbstractButton *k : sichtbar<QAbstractButton>(f))
                for (const QRegularExpressionMatch &m : mnemonic.globalMatch(k->text()))
                    buchstaben.push_back({m.captured(1).toUpper(), k});
            if (buchstaben.isEmpty())
                break;
            const auto &[b, knopf] = buchstaben[zahl(int(buchstaben.size()))];
            const QKeySequence folge(b);
            if (folge.isEmpty())
                break;
            gedrueckt = knopf;
            taste(Qt::Key(folge[0].key()), Qt::AltModifier);
            break;
        }
        case 11: // tempo: a slider the window shows, to one of its positions
            if (QSlider *s = eines(sichtbar<QSlider>(f)); s && s->isEnabled()) {
                const int t = s->minimum() + zahl(s->maximum() - s->minimum() + 1);
                letztes = QStringLiteral("tempo %1").arg(t);
                s->setValue(t);
            }
            break;
        case 12: { // language, on the flag a person sees
            TBild *flagge = Deutsch ? f->ImageEnglisch : f->ImageDeutsch;
            if (flagge && flagge->isVisible())
                klick(flagge, QPoint(flagge->width() / 2, flagge->height() / 2));
            break;
        }
        case 13: { // the focus to another control (keys then go there)
            QList<QWidget *> fokussierbar;
            for (QWidget *w : sichtbar(f))
                if (w->focusPolicy() != Qt::NoFocus && w->isEnabled())
                    fokussierbar << w;
            if (QWidget *w = eines(fokussierbar)) {
                letztes = QStringLiteral("focus %1").arg(QString::fromLatin1(w->metaObject()->className()));
                w->setFocus();
            }
            break;
        }
        case 14: // pause (only while drawing; it holds inside the wait it came in)
            bf ? klick(bf->BitBtnStop) : spaltenKnopf();
            break;
        default:
            if (zahl(8) == 0) {
                letztes = QStringLiteral("close");
                f->close();
            } else {
                bf ? klick(bf->BitBtnWeiter) : spaltenKnopf();
            }
            break;
        }
    }

    // Lets queued work run (activation after reopening) without new events, until it settles.
    void Beruhigen()
    {
        ruhig = true;
        ruhigeWarten = 0;
        for (int i = 0; i < 3; ++i)
            Ereignisse();
        ruhig = false;
    }

    QString schrittText(int s) const
    {
        return (Deutsch ? QStringLiteral("Schritt  ") : QStringLiteral("Step  ")) + QString::number(s) +
               QStringLiteral(" / ") + QString::number(bf->SchrittZahl);
    }

    // Runs what the twin does to draw its reference: no events inside, and without animation it
    // never waits. The shared flags stay the shown window's.
    void imZwilling(const QString &was, const std::function<void()> &tun)
    {
        const bool abbrechen = Abbrechen, pausiert = Pausiert, gemeinsam = AnimierenGemeinsam;
        const bool warRuhig = ruhig;
        ruhig = zwillingZeichnet = true;
        ruhigeWarten = 0;
        const size_t warten = uhrZeiger->Wartezeiten.size();
        // The shared animate flag is the shown window's; the twin plays without animation.
        AnimierenGemeinsam = false;
        tun();
        if (uhrZeiger->Wartezeiten.size() != warten)
            Fehler(QStringLiteral("%1 waited %2 times").arg(was).arg(uhrZeiger->Wartezeiten.size() - warten));
        ruhig = warRuhig;
        zwillingZeichnet = false;
        Abbrechen = abbrechen;
        Pausiert = pausiert;
        AnimierenGemeinsam = gemeinsam;
    }

    QImage replay(int schritt, int tempo)
    {
        imZwilling(QStringLiteral("the replay of steps 0..%1 at tempo %2").arg(schritt).arg(tempo), [&] {
            // The twin's own texts (its history panel, whose height may size the figure) in the
            // shown window's language, as a language switch writes them there.
            bz->CaptionsDeutschEnglisch();
            BisSchritt(bz, schritt, tempo);
            if (tempo != 4)
                bz->SpracheWaehlen(Deutsch); // steps 0..schritt again, without animation, at this tempo
            else if (bz->Schritt == schritt && schritt > 0) {
                // The reference of the player's own rule: step back, then next (at tempo 4).
                bz->BitBtn1ZurueckClick();
                bz->BitBtnWeiterClick();
            }
        });
        return BildVon(z);
    }

    void bilderBehalten(const QImage &bild, const QImage &referenz)
    {
        const QString ordner = qEnvironmentVariable("PYTH_AFFE_BILDER");
        if (!ordner.isEmpty()) {
            bild.save(QStringLiteral("%1/%2-fenster.png").arg(ordner, Klasse));
            referenz.save(QStringLiteral("%1/%2-replay.png").arg(ordner, Klasse));
        }
    }

    void Pruefen()
    {
        if (!fehler.isEmpty() || uhrZeiger->Tiefe != 0 || !f->isVisible())
            return;
        if (f->windowTitle().isEmpty())
            return Fehler(QStringLiteral("no caption"));
        // Idle: the language can be chosen.
        if (f->Flaggen && !f->Flaggen->Waehlbar())
            return Fehler(QStringLiteral("idle, but the flags are locked"));
        if (f->Leinwand().Breite() != f->Image1->width() || f->Leinwand().Hoehe() != f->Image1->height())
            return Fehler(QStringLiteral("the canvas does not fit the drawing surface"));
        if (bf)
            return beweisPruefen();
        const QVariant zustand = f->Zustand();
        if (zustand.isValid()) {
            imZwilling(QStringLiteral("the twin given the window's state"), [&] {
                // The language first: choosing it writes the captions anew, as a flag click does,
                // and the state then sets what the window's own events left on them.
                z->SpracheWaehlen(Deutsch);
                z->ZustandHerstellen(zustand);
            });
            if (!fehler.isEmpty())
                return;
            if (QString d = steuerungVergleichen(); !d.isEmpty())
                return Fehler(d);
            ++Vergleiche;
            const QImage bild = BildVon(f), referenz = BildVon(z);
            if (bild != referenz) {
                bilderBehalten(bild, referenz);
                return Fehler(QStringLiteral("picture (%1) differs from the twin given the window's state: %2")
                                  .arg(Deutsch ? "German" : "English", Abweichung(f, bild, referenz)));
            }
        } else {
            // Without a state only the caption can be compared: the twin's in the same language.
            imZwilling(QStringLiteral("the twin's language switch"), [&] { z->SpracheWaehlen(Deutsch); });
            if (f->windowTitle() != z->windowTitle())
                return Fehler(QStringLiteral("caption '%1', the twin's '%2'").arg(f->windowTitle(), z->windowTitle()));
        }
    }

    // The controls of the column of the window and of the twin (built alike, so in the same
    // order): shown alike, and where shown with the same caption, enabled alike.
    QString steuerungVergleichen(const QAbstractButton *ohneText = nullptr)
    {
        const QList<QAbstractButton *> a = f->PanelSimulation->findChildren<QAbstractButton *>(),
                                       b = z->PanelSimulation->findChildren<QAbstractButton *>();
        if (a.size() != b.size())
            return QStringLiteral("the column has %1 buttons, the twin's %2").arg(a.size()).arg(b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString name = QStringLiteral("button %1 '%2'").arg(i).arg(a[i]->text());
            if (a[i]->isVisible() != b[i]->isVisible())
                return QStringLiteral("%1 %2, the twin's not").arg(name, a[i]->isVisible() ? "shown" : "hidden");
            if (!a[i]->isVisible())
                continue;
            if (a[i] != ohneText && a[i]->text() != b[i]->text())
                return QStringLiteral("%1, the twin's '%2'").arg(name, b[i]->text());
            if (a[i]->isEnabled() != b[i]->isEnabled())
                return QStringLiteral("%1 %2, the twin's not").arg(name, a[i]->isEnabled() ? "enabled" : "disabled");
            if (a[i]->isCheckable() && a[i]->isChecked() != b[i]->isChecked())
                return QStringLiteral("%1 %2, the twin's not").arg(name, a[i]->isChecked() ? "checked" : "unchecked");
        }
        return {};
    }

    void beweisPruefen()
    {
        const int s = bf->Schritt;
        const int N = bf->SchrittZahl;
        if (s < 0 || s > N)
            return Fehler(QStringLiteral("step %1 outside 0..%2").arg(s).arg(N));
        if (bf->PanelSchrittNr->Caption() != schrittText(s))
            return Fehler(QStringLiteral("counter '%1' at step %2").arg(bf->PanelSchrittNr->Caption()).arg(s));
        if (bf->BitBtnWeiter->isHidden() != (s == N))
            return Fehler(QStringLiteral("next button %1 at step %2").arg(bf->BitBtnWeiter->isHidden() ? "hidden" : "shown").arg(s));
        if (bf->BitBtn1Zurueck->isHidden() != (s == 0) || bf->BitBtnzurueckzurueck->isHidden() != (s == 0))
            return Fehler(QStringLiteral("back buttons wrong at step %1").arg(s));
        // Idle: nothing is drawing, so the step buttons work and pause does not.
        if (!bf->BitBtnWeiter->isEnabled() || !bf->BitBtn1Zurueck->isEnabled() || bf->BitBtnStop->isEnabled())
            return Fehler(QStringLiteral("buttons still in the drawing state at step %1").arg(s));
        if (bf->GezeichneterSchritt != s)
            return Fehler(QStringLiteral("idle at step %1 but step %2 drawn").arg(s).arg(bf->GezeichneterSchritt));
        const QString pauseText = f->PauseFlag() ? (Deutsch ? QStringLiteral("&weiter") : QStringLiteral("continue"))
                                                 : (Deutsch ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause"));
        if (bf->BitBtnStop->text() != pauseText)
            return Fehler(QStringLiteral("pause button '%1', pause flag %2").arg(bf->BitBtnStop->text()).arg(f->PauseFlag()));

        // The picture.
        ++Vergleiche;
        const QImage bild = BildVon(f);
        auto &referenz = referenzen[{Deutsch ? 1 : 0, s}];
        if (referenz.isNull()) {
            referenz = replay(s, 4);
            // The twin stands idle at the step now: in the language and at the tempo of the
            // window, its column looks alike (the pause caption follows each window's own flag).
            imZwilling(QStringLiteral("the twin's captions"), [&] {
                bz->TrackBarTempo->setValue(bf->TrackBarTempo->value());
                bz->CaptionsDeutschEnglisch();
            });
            if (QString d = steuerungVergleichen(bf->BitBtnStop); !d.isEmpty())
                return Fehler(d);
        }
        if (bild == referenz)
            return;
        // A step may draw finer the slower the tempo (a polyline with more corners): then the
        // picture is the replay at one of the tempos. Such steps are listed (ausnahmen.h); for
        // every other step the tempos draw the same.
        bool tempoAbhaengig = false, nurAnimiert = false;
        for (int k = 0; k <= s; ++k) {
            tempoAbhaengig = tempoAbhaengig || TempoGrund(Klasse, k);
            nurAnimiert = nurAnimiert || NurAnimiertGrund(Klasse, k);
        }
        for (int t = 1; t <= 3 && tempoAbhaengig; ++t)
            if (bild == replay(s, t))
                return;
        // A listed step draws something only when animated; what it left stays until a replay.
        if (nurAnimiert)
            return;
        bilderBehalten(bild, referenz);
        // Whether the window's own replay (step back and next at tempo 4) gives the twin's
        // picture: then the twin is right and the idle picture was wrong.
        const int tempo = bf->TrackBarTempo->value();
        const bool abbruch = f->AbbruchFlag();
        bf->TrackBarTempo->setValue(4);
        if (s > 0) {
            bf->BitBtn1ZurueckClick();
            bf->BitBtnWeiterClick();
        } else {
            bf->BitBtnzurueckzurueckClick();
        }
        const bool eigenesReplayGleich = BildVon(f) == referenz;
        Fehler(QStringLiteral("picture at step %1 (%2, tempo %3, abort flag %4) differs from the replay: %5; "
                              "the window's own replay %6")
                   .arg(s).arg(Deutsch ? "German" : "English").arg(tempo).arg(abbruch)
                   .arg(Abweichung(f, bild, referenz),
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
    static constexpr int EreignisseJeSaat = 6000, MinEreignisse = 200;
    int fensterZahl = 0;

private slots:
    void cleanup()
    {
        Deutsch = true;
        Abbrechen = false;
        Pausiert = false;
    }

    // Every window of the set that stands on the frame, found by what it is.
    void jedesFenster_data()
    {
        QTest::addColumn<int>("nr");
        MetrikenFuerMonitor(1024, 768);
        const std::vector<TFensterEintrag> &liste = FensterReihenfolge();
        fensterZahl = 0;
        for (int i = 0; i < int(liste.size()); ++i)
            if (liste[i].Erzeugen && Erzeugen(liste[i], false)) {
                QTest::newRow(liste[i].Klasse) << i;
                ++fensterZahl;
            }
    }

    void jedesFenster()
    {
        QFETCH(int, nr);
        const TFensterEintrag &e = FensterReihenfolge()[size_t(nr)];
        const quint32 saat = Saat() * 7919u + quint32(nr);
        // Events per window: PYTH_AFFE_EREIGNISSE, else a share of the seed's events, so that an
        // entry's time stays bounded as windows join, but never fewer than a few hundred.
        int ereignisse = qEnvironmentVariableIntValue("PYTH_AFFE_EREIGNISSE");
        if (ereignisse <= 0)
            ereignisse = qMax(MinEreignisse, EreignisseJeSaat / qMax(1, fensterZahl));
        QElapsedTimer uhr;
        uhr.start();
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        ZufallSaat(saat);
        std::unique_ptr<TRahmen> f = Erzeugen(e), zwilling = Erzeugen(e);
        QVERIFY(f && zwilling);
        TAffe affe(f.get(), zwilling.get(), QString::fromLatin1(e.Klasse), saat, ereignisse);
        const QString fehler = affe.Laufen();
        qInfo("%s: seed %u, %d events, %d pictures compared, %d pauses, %d loops ended by going back, %lld ms",
              e.Klasse, Saat(), affe.Gesendet, affe.Vergleiche, affe.Halte, affe.Endlos, qint64(uhr.elapsed()));
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(Saat()).arg(fehler)));
        QVERIFY(affe.Gesendet >= ereignisse);
        QVERIFY(affe.Vergleiche > 0);
        // The canvases drew at the fineness asked for (PYTH_FEINHEIT), window and twin alike.
        if (const int k = qEnvironmentVariableIntValue("PYTH_FEINHEIT"); k > 0) {
            QCOMPARE(f->Leinwand().Feinheit(), k);
            QCOMPARE(zwilling->Leinwand().Feinheit(), k);
        }
    }
};

PYTH_TEST_MAIN(TestMonkey, 1024, 768)
#include "test_monkey.moc"
