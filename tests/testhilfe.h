// Shared helpers of the test programs: a monitor of a chosen size on the offscreen
// platform, pixel colours, clicks and keys.
#pragma once

#include "base/UnitPythDaten.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "platform/Uhr.h"
#include "platform/Zufall.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <initializer_list>
#include <memory>

// Writes an offscreen configuration with one monitor of the given size and selects it.
// Must run before the QApplication is constructed.
inline void MonitorWaehlen(int breite, int hoehe)
{
    const QString pfad = QDir::temp().filePath(QStringLiteral("pyth-monitor-%1x%2-%3.json")
                                                   .arg(breite).arg(hoehe).arg(QCoreApplication::applicationPid()));
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                               "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                    .arg(breite).arg(hoehe).toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(pfad).toLocal8Bit());
}

// Test main with a monitor of the given size.
#define PYTH_TEST_MAIN(Klasse, breite, hoehe)                                                                \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        MonitorWaehlen(breite, hoehe);                                                                       \
        PythDatenInitialisieren();                                                                           \
        QApplication app(argc, argv);                                                                        \
        QApplication::setQuitOnLastWindowClosed(false);                                                      \
        PlattformStarten();                                                                                  \
        Klasse t;                                                                                            \
        return QTest::qExec(&t, argc, argv);                                                                 \
    }

// Lets queued work (activation, repaints) run.
inline void Ereignisse(int runden = 3)
{
    for (int i = 0; i < runden; ++i)
        QCoreApplication::processEvents();
}

inline QString Hex(TColor c)
{
    return QStringLiteral("$%1").arg(quint32(c), 6, 16, QLatin1Char('0')).toUpper();
}

// The monitor a test program chooses from PYTH_MONITOR=WxH (1280 x 1024 without it), so that
// one program can run on several monitors.
inline QSize MonitorAusUmgebung()
{
    const QStringList teile = qEnvironmentVariable("PYTH_MONITOR", QStringLiteral("1280x1024")).split(QLatin1Char('x'));
    return teile.size() == 2 ? QSize(teile[0].toInt(), teile[1].toInt()) : QSize(1280, 1024);
}

// A glyph of one colour, and the colour a button's glyph shows near its corner.
inline QPixmap Einfarbig(QColor c)
{
    QPixmap p(32, 32);
    p.fill(c);
    return p;
}

inline QColor GlyphFarbe(const TBitBtn *k)
{
    return k->Glyph().isNull() ? QColor() : k->Glyph().toImage().pixelColor(4, 4);
}

// The rows of a table over the monitors, named WxH, in two columns of the given names for the
// width and the height.
inline void MonitorZeilen(std::initializer_list<QSize> monitore, const char *breite, const char *hoehe)
{
    QTest::addColumn<int>(breite);
    QTest::addColumn<int>(hoehe);
    for (const QSize m : monitore)
        QTest::addRow("%dx%d", m.width(), m.height()) << m.width() << m.height();
}

// The rows of a table over a laptop (1024 x 768) and a projector (1920 x 1080) in both languages,
// in the columns breite, hoehe and deutsch, after the class of the row where mitKlasse.
inline void MonitorSpracheZeilenAnfuegen(const QString &klasse, bool mitKlasse)
{
    for (const QSize m : {QSize(1024, 768), QSize(1920, 1080)})
        for (const bool d : {true, false}) {
            const QString monitor = QStringLiteral("%1x%2 %3").arg(m.width()).arg(m.height())
                                        .arg(d ? QLatin1String("de") : QLatin1String("en"));
            QTestData &zeile = QTest::newRow(qPrintable(mitKlasse ? klasse + QLatin1Char(' ') + monitor : monitor));
            if (mitKlasse)
                zeile << klasse;
            zeile << m.width() << m.height() << d;
        }
}

// A table over a laptop and a projector in both languages: the columns breite, hoehe, deutsch.
inline void MonitorSpracheZeilen()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("deutsch");
    MonitorSpracheZeilenAnfuegen(QString(), false);
}

// The same for each of the classes, with a column klasse first (no rows for no classes).
inline void MonitorSpracheZeilen(const QStringList &klassen)
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("deutsch");
    for (const QString &k : klassen)
        MonitorSpracheZeilenAnfuegen(k, true);
}

// A key pressed where the keyboard is, which must be in the window.
inline void TasteDruecken(QWidget &fenster, Qt::Key taste)
{
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY2(fokus && (fokus == &fenster || fenster.isAncestorOf(fokus)), "the keyboard left the window");
    QTest::keyClick(fokus, taste);
}

inline void ReturnDruecken(QWidget &fenster)
{
    TasteDruecken(fenster, Qt::Key_Return);
}

// The back button closes the window on Escape.
inline void EscapeDruecken(QWidget &fenster)
{
    TasteDruecken(fenster, Qt::Key_Escape);
}

// A window of class T built for a test: created and set up as the program does it on the metrics
// set before, shown, with its events run. The fixture of a test that builds a fresh window per case.
template <class T>
struct TGezeigtesFenster {
    T f;
    TGezeigtesFenster()
    {
        f.Einrichten();
        f.show();
        Ereignisse();
    }
};

// The window a test program keeps from initTestCase to cleanupTestCase. Aufstellen initialises the
// shared data, sets the metrics of the monitor (none: the default metrics) by the given routine and,
// when feinheit > 0, the drawing fineness of every canvas; then the window is created, set up,
// shown, and its events run. It reads as a pointer to the window.
template <class T>
class TTestFenster {
public:
    void Aufstellen(int breite = 0, int hoehe = 0, void (*metriken)(int, int) = MetrikenFuerMonitor, int feinheit = 0)
    {
        PythDatenInitialisieren();
        if (breite > 0 && hoehe > 0)
            metriken(breite, hoehe);
        if (feinheit > 0)
            TBild::SetzeFeinheit(feinheit);
        Dazustellen();
    }
    // A further window beside one set up before: on the same data and metrics, created, set up
    // and shown.
    void Dazustellen()
    {
        fenster = std::make_unique<T>();
        fenster->Einrichten();
        fenster->show();
        Ereignisse();
    }
    void Abbauen() { fenster.reset(); }

    T *get() const { return fenster.get(); }
    T *operator->() const { return fenster.get(); }
    T &operator*() const { return *fenster; }
    operator T *() const { return fenster.get(); }

private:
    std::unique_ptr<T> fenster;
};
