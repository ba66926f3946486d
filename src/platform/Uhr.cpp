#include "platform/Uhr.h"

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
    const qint64 t0 = Jetzt();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A nested event loop ended by a timer: the process sleeps in the event dispatcher
    // instead of spinning, and every click is handled while the caller waits.
    for (;;) {
        qint64 rest = t0 + n - Jetzt() + 1;
        if (rest <= 0 || QCoreApplication::closingDown())
            break;
        QEventLoop schleife;
        QTimer::singleShot(int(rest), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
        if (schleife.exec() != 0)
            break; // the application is quitting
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
