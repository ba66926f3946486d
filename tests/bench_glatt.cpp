// Benchmark (not a test): what the smooth canvas costs. For every window of the window set on
// the chosen monitor: the bytes its drawing surfaces hold while it is shown at its last step, and
// what all windows hold once it is closed again; then the time of the box filter that averages a
// fine area down, against Qt's smooth scaling of the same area.
//
//   QT_QPA_PLATFORM=offscreen build/tests/bench_glatt [fineness 1-4, 0 by screen] [W H]
#include "app/Fenster.h"
#include "platform/Plattform.h"
#include "platform/Programmfenster.h"
#include "platform/Uhr.h"
#include "player/Beweisfenster.h"
#include "windows/UnitMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

void ereignisse()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

double mib(qint64 bytes)
{
    return bytes / (1024.0 * 1024.0);
}

// Bytes held by the drawing surfaces of one window, or of all windows.
qint64 speicher(const QWidget *w)
{
    qint64 s = 0;
    for (const TBild *b : w->findChildren<TBild *>())
        s += b->Speicher();
    return s;
}

qint64 speicherAlle()
{
    qint64 s = 0;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *b = qobject_cast<TBild *>(w))
            s += b->Speicher();
    return s;
}

// The fastest of several runs, in milliseconds.
template <typename F>
double bestzeit(F f)
{
    double beste = 1e9;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        beste = std::min(beste, t.nsecsElapsed() / 1e6);
    }
    return beste;
}

} // namespace

int main(int argc, char **argv)
{
    const int k = argc > 1 ? atoi(argv[1]) : 0;
    const int breite = argc > 3 ? atoi(argv[2]) : 1920, hoehe = argc > 3 ? atoi(argv[3]) : 1080;
    const QString pfad = QStringLiteral("/tmp/pyth-bench-glatt-%1.json").arg(QCoreApplication::applicationPid());
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(QStringLiteral("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                                   "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}").arg(breite).arg(hoehe).toUtf8());
    datei.close();
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(pfad).toLocal8Bit());
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    TBild::SetzeFeinheit(k);
    TVirtuelleUhrAktiv uhr; // the animations do not wait
    TProgrammFenster programmfenster;
    FensterErzeugen();
    ereignisse();
    std::printf("fineness %d on a %dx%d monitor (ratio 1)\n", TBild::Feinheit(1.0), breite, hoehe);
    std::printf("%-24s %12s %14s\n", "window", "shown MiB", "all after MiB");
    std::printf("%-24s %12.1f %14s\n", "TFormMain", mib(speicher(FormMain)), "");
    TForm *menue = Fenster(QStringLiteral("TFormAuswahl4"));
    FensterZeigen(menue, FormMain);
    ereignisse();
    for (const TFensterEintrag &e : FensterReihenfolge()) {
        const QString klasse = QString::fromLatin1(e.Klasse);
        if (!FensterVerfuegbar(klasse) || klasse == QLatin1String("TFormMain") || klasse == QLatin1String("TFormAuswahl4"))
            continue;
        TForm *f = Fenster(klasse);
        if (!f)
            continue;
        FensterZeigen(f, menue);
        ereignisse();
        if (auto *b = qobject_cast<TBeweisFenster *>(f)) {
            b->TrackBarTempo->setValue(4);
            while (b->Schritt < b->SchrittZahl)
                b->BitBtnWeiterClick();
            ereignisse();
        }
        const qint64 gezeigt = speicher(f);
        if (auto *b = qobject_cast<TBeweisFenster *>(f))
            b->BitBtnBeendenClick();
        else
            f->hide();
        ereignisse();
        std::printf("%-24s %12.1f %14.1f\n", e.Klasse, mib(gezeigt), mib(speicherAlle()));
    }

    // The box filter over a fine area of 1000 x 1000 samples, and Qt's smooth scaling of it.
    for (int f : {2, 3}) {
        const int n = 500 * 2 / f * f; // whole blocks
        QImage fein(n, n, QImage::Format_RGB32);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                fein.setPixel(x, y, ((x / 7 + y / 5) % 3) ? 0xFFDFFF9F : 0xFF000000);
        QImage grob(n / f, n / f, QImage::Format_RGB32);
        const double filter = bestzeit([&] { Mitteln(fein, f, grob, grob.rect()); });
        const double qt = bestzeit([&] { grob = fein.scaled(n / f, n / f, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
        std::printf("averaging %dx%d fine samples at k = %d: box filter %.3f ms, Qt smooth scaling %.3f ms\n", n, n, f,
                    filter, qt);
    }
    FensterVergessen();
    QFile::remove(pfad);
    return 0;
}
