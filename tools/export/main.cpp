// pythagoras-export: plays a window's steps without animation on a chosen monitor size and
// language and writes what its drawing surface shows (or the whole window) as PNG.
//
//   pythagoras-export [--screen WxH] [--lang de|en] [--step N | --all] [--whole-window] [--page 1|2|3]
//                     [--state TEXT] WINDOW OUT
//   pythagoras-export --list
//
// --page chooses the page the information window opens on. --state names the picture of an
// exploration, for example "farbe=3,tiefe=12,wachstum=rekursiv" for the Pythagoras tree,
// "grad=75,wasser=1" for the water experiment or "figur=2,grad=60" for the variable triangle
// (the keys are the window's own).
//
// WINDOW is a window's class name (TFormErgaenzung1Echt ...); OUT a PNG file, or with --all a
// folder that receives one PNG per step. It uses the program's own windows and drawing.
#include "app/Fenster.h"
#include "base/UnitPythDaten.h"
#include "platform/Plattform.h"
#include "player/Beweisfenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

int fehler(const QString &text)
{
    std::fprintf(stderr, "pythagoras-export: %s\n", qPrintable(text));
    return 2;
}

const char *hilfe =
    "usage: pythagoras-export [--screen WxH] [--lang de|en] [--step N | --all] [--whole-window] [--page 1|2|3]\n"
    "                         [--state TEXT] WINDOW OUT\n"
    "       pythagoras-export --list\n";

void ereignisse()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    int breite = 1920, hoehe = 1080, schritt = -1, seite = 0;
    bool alle = false, ganz = false, liste = false, deutsch = true;
    QStringList frei;
    QString zustand;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        auto wert = [&]() -> QString { return i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString(); };
        if (a == QLatin1String("--screen")) {
            const auto m = QRegularExpression(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$")).match(wert());
            if (!m.hasMatch())
                return fehler(QStringLiteral("--screen needs WxH, for example 1920x1080"));
            breite = m.captured(1).toInt();
            hoehe = m.captured(2).toInt();
        } else if (a == QLatin1String("--lang")) {
            const QString l = wert();
            if (l != QLatin1String("de") && l != QLatin1String("en"))
                return fehler(QStringLiteral("--lang is de or en"));
            deutsch = l == QLatin1String("de");
        } else if (a == QLatin1String("--step")) {
            bool ok = false;
            schritt = wert().toInt(&ok);
            if (!ok || schritt < 0)
                return fehler(QStringLiteral("--step needs a step number"));
        } else if (a == QLatin1String("--page")) {
            seite = wert().toInt();
            if (seite < 1 || seite > 3)
                return fehler(QStringLiteral("--page is 1, 2 or 3"));
        } else if (a == QLatin1String("--state")) {
            zustand = wert();
            if (zustand.isEmpty())
                return fehler(QStringLiteral("--state needs a text such as farbe=3,tiefe=8,wachstum=rekursiv"));
        } else if (a == QLatin1String("--all")) {
            alle = true;
        } else if (a == QLatin1String("--whole-window")) {
            ganz = true;
        } else if (a == QLatin1String("--list")) {
            liste = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(hilfe, stdout);
            return 0;
        } else if (a.startsWith(QLatin1String("--"))) {
            return fehler(QStringLiteral("unknown option %1\n%2").arg(a, QString::fromLatin1(hilfe)));
        } else {
            frei << a;
        }
    }
    if (liste) {
        for (const TFensterEintrag &e : FensterReihenfolge())
            if (e.Erzeugen)
                std::printf("%s\n", e.Klasse);
        return 0;
    }
    if (frei.size() != 2)
        return fehler(QString::fromLatin1(hilfe));
    if (alle && schritt >= 0)
        return fehler(QStringLiteral("--step and --all exclude each other"));
    const QString klasse = frei[0], ziel = frei[1];
    if (!FensterGebaut(klasse))
        return fehler(QStringLiteral("unknown window %1 (see --list)").arg(klasse));

    // An offscreen monitor of the chosen size.
    const QString konfig = QDir::temp().filePath(QStringLiteral("pythagoras-export-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile f(konfig);
        if (!f.open(QIODevice::WriteOnly))
            return fehler(QStringLiteral("cannot write %1").arg(konfig));
        f.write(QStringLiteral("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                               "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                    .arg(breite).arg(hoehe).toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(konfig).toLocal8Bit());

    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    // Every window in the program's order, as at start-up (some windows change shared metrics).
    FensterErzeugen(false);
    QFile::remove(konfig);
    Deutsch = deutsch;
    InfoSeite = quint8(seite);

    TForm *fenster = Fenster(klasse);
    auto *beweis = qobject_cast<TBeweisFenster *>(fenster);
    if (!fenster)
        return fehler(QStringLiteral("window %1 could not be created").arg(klasse));
    if (beweis)
        beweis->TrackBarTempo->setValue(4); // no animation
    fenster->show();
    ereignisse();
    auto speichern = [&](const QString &datei) -> bool {
        ereignisse();
        QImage bild;
        if (ganz || !beweis)
            bild = fenster->grab().toImage();
        else
            bild = beweis->Image1->Canvas().Bild();
        if (!bild.save(datei, "PNG")) {
            fehler(QStringLiteral("cannot write %1").arg(datei));
            return false;
        }
        return true;
    };

    if (!beweis) {
        if (alle || schritt > 0)
            return fehler(QStringLiteral("%1 has no steps").arg(klasse));
        if (!zustand.isEmpty())
            fenster->ZustandHerstellen(zustand);
        return speichern(ziel) ? 0 : 1;
    }
    if (!zustand.isEmpty())
        return fehler(QStringLiteral("%1 takes --step, not --state").arg(klasse));
    if (schritt > beweis->SchrittZahl)
        return fehler(QStringLiteral("%1 has steps 0 to %2").arg(klasse).arg(beweis->SchrittZahl));
    if (alle && !QDir().mkpath(ziel))
        return fehler(QStringLiteral("cannot create folder %1").arg(ziel));
    const int letzter = alle ? beweis->SchrittZahl : qMax(0, schritt);
    for (int s = 0; s <= letzter; ++s) {
        if (s > 0)
            beweis->BitBtnWeiterClick();
        if (alle && !speichern(QDir(ziel).filePath(QStringLiteral("%1-%2.png").arg(klasse).arg(s, 2, 10, QLatin1Char('0')))))
            return 1;
    }
    if (!alle && !speichern(ziel))
        return 1;
    return 0;
}
