// Memory as windows are visited: the program window with its pages, every window of the window set
// opened from the menu in turn, a proof played to its last step, and closed again. Prints the
// resident set size after the start window and after each window. A report, not a test: run it
// on the monitor to measure, e.g. QT_QPA_PLATFORM=offscreen build/tests/bench_speicher 1920 1080
#include "app/Fenster.h"
#include "platform/Plattform.h"
#include "platform/Programmfenster.h"
#include "platform/Uhr.h"
#include "player/Beweisfenster.h"
#include "windows/UnitMain.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <malloc.h>

namespace {

long rssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:"))
            return z.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Bytes the program holds from the C library's heap and mappings (live allocations).
double lebendMiB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void ereignisse()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    const int breite = argc > 2 ? atoi(argv[1]) : 1920, hoehe = argc > 2 ? atoi(argv[2]) : 1080;
    const QString pfad = QStringLiteral("/tmp/pyth-bench-monitor-%1.json").arg(QCoreApplication::applicationPid());
    QFile k(pfad);
    if (k.open(QIODevice::WriteOnly))
        k.write(QStringLiteral("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                               "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}").arg(breite).arg(hoehe).toUtf8());
    k.close();
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(pfad).toLocal8Bit());
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    TVirtuelleUhrAktiv uhr; // the animations do not wait
    TProgrammFenster programmfenster;
    FensterErzeugen();
    ereignisse();
    std::printf("windows visited  RSS MiB  allocated MiB\n");
    std::printf("%15d  %7.1f  %13.1f  (start window)\n", 0, rssKiB() / 1024.0, lebendMiB());
    TForm *menue = Fenster(QStringLiteral("TFormAuswahl4"));
    FensterZeigen(menue, FormMain);
    ereignisse();
    int n = 0;
    for (const TFensterEintrag &e : FensterReihenfolge()) {
        if (!FensterVerfuegbar(QString::fromLatin1(e.Klasse)))
            continue;
        auto *r = qobject_cast<TRahmen *>(Fenster(QString::fromLatin1(e.Klasse)));
        if (!r)
            continue;
        FensterZeigen(r, menue);
        ereignisse();
        // A proof window is played to its last step; an exploration shows its first picture.
        if (auto *f = qobject_cast<TBeweisFenster *>(r)) {
            f->TrackBarTempo->setValue(4);
            while (f->Schritt < f->SchrittZahl)
                f->BitBtnWeiterClick();
        }
        ereignisse();
        r->BitBtnBeendenClick();
        ereignisse();
        std::printf("%15d  %7.1f  %13.1f  %s\n", ++n, rssKiB() / 1024.0, lebendMiB(), e.Klasse);
    }
    FensterVergessen();
    QFile::remove(pfad);
    return 0;
}
