#include "platform/Uhr.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

static TEchteUhr echteUhr;
static TUhr *uhrZeiger = &echteUhr;

TUhr &AktuelleUhr()
{
    return *uhrZeiger;
}

void SetzeUhr(TUhr *uhr)
{
    uhrZeiger = uhr ? uhr : &echteUhr;
}

qint64 TEchteUhr::Jetzt()
{
    static QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}

void TEchteUhr::Warte(int n)
{
    if (n < 0)
        n = 0;
    // Measured in nanoseconds: a wait ends within half a millisecond of n milliseconds (the
    // timers count whole milliseconds), not at the next millisecond tick after them, which made
    // a 10 ms frame a tenth longer.
    QElapsedTimer seit;
    seit.start();
    const qint64 dauer = qint64(n) * 1000000;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A nested event loop ended by a timer: the process sleeps in the event dispatcher
    // instead of spinning, and every click is handled while the caller waits.
    for (;;) {
        const qint64 rest = dauer - seit.nsecsElapsed();
        if (rest < 500000 || QCoreApplication::closingDown())
            break;
        QEventLoop schleife;
        QTimer::singleShot(int((rest + 500000) / 1000000), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
        if (schleife.exec() != 0)
            break; // the application is quitting
    }
}

void TEchteUhr::Halten(const std::function<bool()> &solange)
{
    if (!solange() || QCoreApplication::closingDown())
        return;
    // A nested event loop without a timer: the dispatcher sleeps until a message arrives, and
    // each time before it goes to sleep again (every pending message handled) the condition is
    // checked. A click on continue, an abort, a new run or hiding the window is such a message.
    QEventLoop schleife;
    const QMetaObject::Connection pruefen =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &schleife,
                         [&] {
                             if (!solange())
                                 schleife.quit();
                         });
    if (solange())
        schleife.exec();
    QObject::disconnect(pruefen);
}

void TVirtuelleUhr::Halten(const std::function<bool()> &solange)
{
    const int nummer = Halte++;
    for (int runde = 0; solange(); ++runde) {
        if (NachrichtenVerarbeiten)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!solange())
            break;
        if (!BeiHalten) {
            ++HalteOhneEnde;
            qWarning("a hold under the virtual clock without BeiHalten ends at once");
            return;
        }
        BeiHalten(nummer, runde);
    }
}

void TVirtuelleUhr::Warte(int n)
{
    if (n < 0)
        n = 0;
    Wartezeiten.push_back(n);
    if (NachrichtenVerarbeiten)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    zeit += n + 1;
    if (BeiWarten)
        BeiWarten(int(Wartezeiten.size()) - 1);
}
