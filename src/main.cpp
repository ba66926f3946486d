// Start: shared globals, then every window in the fixed order, then the event loop.
#include "app/Fenster.h"
#include "windows/UnitMain.h"
#include "base/UnitPythDaten.h"
#include "platform/Plattform.h"
#include "platform/Programmfenster.h"
#include "platform/Steuerelemente.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <thread>
#include <utility>

namespace {

void ErstesBildMelden()
{
    timespec wand{}, cpu{};
    clock_gettime(CLOCK_REALTIME, &wand);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("erstes-bild %lld %lld\n", wand.tv_sec * 1000000000LL + wand.tv_nsec,
                cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
}

// With PYTHAGORAS_MESSUNG_START=1 in the environment the program ends right after the start
// window's first paint and writes when that was: "erstes-bild REALTIME_NS CPU_NS" (the wall clock
// and the process's CPU time at that moment), so that tests/bench_start.sh can compare it with a
// bare window (bench_leer) as whole processes.
// A paint of the start window or of anything on it. The start window itself may not be painted
// when its first picture goes out: its controls may have filled the window buffer already (the
// animated picture draws before the window is exposed), and the exposure then only shows that
// buffer.
bool StartfensterGemalt(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Paint || !FormMain || !o->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(o);
    return w == FormMain || FormMain->isAncestorOf(w);
}

class TStartMessung : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (StartfensterGemalt(o, e) && !fertig) {
            fertig = true;
            ErstesBildMelden();
            // For a profiler: PYTH_PROFIL_ENDE=1 ends the process right here.
            if (qEnvironmentVariableIsSet("PYTH_PROFIL_ENDE"))
                _exit(0);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
    bool fertig = false;
};

// Runs a task once, after the start window was painted for the first time.
class TNachErstemBild : public QObject {
public:
    explicit TNachErstemBild(std::function<void()> f) : aufgabe(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (StartfensterGemalt(o, e) && aufgabe) {
            QTimer::singleShot(0, qApp, std::exchange(aufgabe, {}));
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> aufgabe;
};

// While the application connects to the window system, Qt's messages are held back: when no
// display can be opened, Qt ends the process with several lines about platform plugins and
// reinstalling. The program then says in one line what is wrong and exits with 1.
QtMessageHandler vorigeAusgabe = nullptr;
struct TMeldung {
    QtMsgType Typ;
    QByteArray Kategorie;
    QString Text;
};
QList<TMeldung> *zurueckgehalten = nullptr;

void AnzeigeMeldung(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ == QtFatalMsg) {
        const QByteArray anzeige = qgetenv("DISPLAY");
        if (anzeige.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            std::fprintf(stderr, "pythagoras: cannot open the display: no DISPLAY is set (start it on a desktop)\n");
        else
            std::fprintf(stderr, "pythagoras: cannot open the display \"%s\"\n", anzeige.isEmpty() ? qgetenv("WAYLAND_DISPLAY").constData() : anzeige.constData());
        std::fflush(stderr);
        _exit(1);
    }
    if (zurueckgehalten)
        zurueckgehalten->append({typ, QByteArray(kontext.category), text});
}

} // namespace

int main(int argc, char **argv)
{
    // Reading the font configuration is the largest single cost before the first picture; it
    // needs nothing from the window system, so it runs beside the set-up of the application and
    // the start window. Fontconfig's initialisation is thread-safe: whoever comes second finds the
    // configuration loaded, or loads it as well and keeps one of the two.
    std::thread schriftenLaden([] { FcInit(); });
    PythDatenInitialisieren();
    // Ties the windows to the installed desktop entry (the window class is the application name,
    // "pythagoras", set when the platform starts).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.pythagoras.Beweise"));
    // German by default; a desktop in another language starts in English (the flags switch).
    Deutsch = DeutschFuerUmgebung();
    QList<TMeldung> beimVerbinden;
    zurueckgehalten = &beimVerbinden;
    vorigeAusgabe = qInstallMessageHandler(AnzeigeMeldung);
    QApplication app(argc, argv);
    qInstallMessageHandler(vorigeAusgabe);
    zurueckgehalten = nullptr;
    for (const TMeldung &m : beimVerbinden)
        qt_message_output(m.Typ, QMessageLogContext(nullptr, 0, nullptr, m.Kategorie.constData()), m.Text);
    // The pictures of the start window (flags, portrait, button glyphs, in the order the window
    // takes them) are decoded on a thread beside the rest of the set-up. Not before the
    // application exists: a thread that used Qt first would count as its main thread.
    RessourcenLaden();
    BilderVorausLesen({QStringLiteral(":/bilder/flagge_deutsch.png"), QStringLiteral(":/bilder/flagge_englisch.png"),
                       QStringLiteral(":/bilder/pythagoras.jpg"), QStringLiteral(":/bilder/glyph_loeschen.png"),
                       QStringLiteral(":/bilder/glyph_info_satz.png"), QStringLiteral(":/bilder/glyph_info_beweis.png"),
                       QStringLiteral(":/bilder/glyph_info_programm.png"), QStringLiteral(":/bilder/glyph_start.png"),
                       QStringLiteral(":/bilder/glyph_ende.png")});
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten(false);
    // The program's icon is read after the start window's first paint: decoding its seven sizes
    // would otherwise delay the first picture the user sees.
    TNachErstemBild symbolSetzen([] {
        QIcon symbol;
        for (int groesse : {16, 24, 32, 48, 64, 128, 256})
            symbol.addFile(QStringLiteral(":/bilder/programmsymbol_%1.png").arg(groesse));
        QApplication::setWindowIcon(symbol);
    });
    app.installEventFilter(&symbolSetzen);
    TStartMessung messung;
    if (qEnvironmentVariableIntValue("PYTHAGORAS_MESSUNG_START") == 1)
        app.installEventFilter(&messung);
    // One window on the desktop: every form is a page of it.
    TProgrammFenster programmfenster;
    programmfenster.BeiNeuerGroesse = FensterNeuAufbauen;
    // The first window lays out text: from here on the font configuration must be there. Joined
    // any later, the first text box would read the configuration a second time itself.
    schriftenLaden.join();
    // Where the configuration offers no face at all, the packages' faces are loaded from their
    // files (or one line says what to install).
    SchriftenSicherstellen();
    FensterErzeugen();
    const int ergebnis = app.exec();
    // Every window goes before the program window that holds them as pages.
    FensterLoeschen();
    return ergebnis;
}
