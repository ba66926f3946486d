// The yardstick of the start-up measurement: a bare Qt window that shows itself maximised and
// ends after its first paint, as the program does with PYTHAGORAS_MESSUNG_START=1, and reports
// that moment in the same form ("erstes-bild REALTIME_NS CPU_NS"). tests/bench_start.sh runs the
// two side by side.
// Built with PYTH_LEER_TEXT (bench_leer_text) the same window writes one line of text in its
// first paint: what any window that shows text pays before its first picture (the font
// configuration and Qt's font database), for comparison.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
class TLeer : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
#ifdef PYTH_LEER_TEXT
        QPainter p(this);
        p.drawText(20, 40, QStringLiteral("Satz des Pythagoras"));
        p.end();
#endif
        if (!fertig) {
            fertig = true;
            timespec wand{}, cpu{};
            clock_gettime(CLOCK_REALTIME, &wand);
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            std::printf("erstes-bild %lld %lld\n", wand.tv_sec * 1000000000LL + wand.tv_nsec,
                        cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }
    bool fertig = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TLeer w;
    w.showMaximized();
    return app.exec();
}
