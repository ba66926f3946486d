// A checksum of the picture of every step of every proof window, in both languages, on a
// projector (1024 x 768) and a laptop (1920 x 1080), at the classic pixels (fineness 1), compared
// with the table tests/pruefsummen.txt. A corner moved by a few pixels, two fill colours swapped
// or an erase box shifted by half a line changes a checksum and fails here, with window,
// language, screen and step in the message.
//
// Each window is played once per language and screen, step after step without animation, and
// the picture is taken after each step. Stepping forward ends on the picture the replay of the
// steps draws: the steps back (each replays from step 0) and the language switch are compared
// with it too.
//
// PYTH_FENSTER=TFormName checks one window only (CTest has one entry per window).
// PYTH_PRUEFSUMMEN_DATEI=FILE is the table (by default the one in the source tree).
// PYTH_PRUEFSUMMEN_BILDER=DIR writes every picture whose checksum differs from the table as PNG.
// PYTH_PRUEFSUMMEN_ERNEUERN=1 (or the argument --erneuern) writes the table anew for the windows
// checked instead of comparing, and says which lines changed; tests/pruefsummen_erneuern.sh
// does that for every window.
// PYTH_FENSTER_LISTE=A,B,... names the windows that have a CTest entry (tabelleVollstaendig).
#include "beweishilfe.h"
#include "fenstersatz.h"
#include "metriken.h"

#include "app/Fenster.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <cstring>
#include <map>
#include <memory>

#ifndef PYTH_PRUEFSUMMEN_QUELLE
#define PYTH_PRUEFSUMMEN_QUELLE ""
#endif

namespace {

// Every built proof window of the window set.
QStringList AlleBeweisfenster()
{
    QStringList liste;
    for (const TFensterEintrag &e : FensterReihenfolge())
        if (IstBeweisfenster(e))
            liste << QString::fromLatin1(e.Klasse);
    liste.sort();
    return liste;
}

const QList<QSize> Bildschirme = {{1024, 768}, {1920, 1080}};

// "TFormRedazo de 1920x1080 " – the lines of one window, language and screen start with it.
QString Gruppe(const QString &klasse, bool deutsch, QSize m)
{
    return QStringLiteral("%1 %2 %3x%4 ").arg(klasse, deutsch ? QLatin1String("de") : QLatin1String("en"))
        .arg(m.width()).arg(m.height());
}

// Steps with two digits, so that the table sorted as text is sorted by step.
QString Schluessel(const QString &gruppe, int schritt)
{
    return gruppe + QStringLiteral("%1").arg(schritt, 2, 10, QLatin1Char('0'));
}

QString Fenstername(const QString &schluessel)
{
    return schluessel.section(QLatin1Char(' '), 0, 0);
}

// SHA-1 over the size and the colour of every pixel (red, green, blue), the first 16 hex digits.
QString Pruefsumme(const QImage &bild)
{
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QStringLiteral("%1x%2\n").arg(b.width()).arg(b.height()).toLatin1());
    QByteArray zeile(b.width() * 3, '\0');
    for (int y = 0; y < b.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            zeile[3 * x] = char(qRed(p[x]));
            zeile[3 * x + 1] = char(qGreen(p[x]));
            zeile[3 * x + 2] = char(qBlue(p[x]));
        }
        h.addData(zeile);
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

QString Tabellendatei()
{
    const QString d = qEnvironmentVariable("PYTH_PRUEFSUMMEN_DATEI");
    return d.isEmpty() ? QString::fromUtf8(PYTH_PRUEFSUMMEN_QUELLE) : d;
}

bool erneuernArgument = false;

bool Erneuern()
{
    return erneuernArgument || qEnvironmentVariableIntValue("PYTH_PRUEFSUMMEN_ERNEUERN") == 1;
}

// The table: key -> checksum; lines that are not "WINDOW LANG WxH STEP CHECKSUM" in fehler.
std::map<QString, QString> TabelleLesen(const QString &datei, QStringList *fehler = nullptr)
{
    std::map<QString, QString> t;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return t;
    int nr = 0;
    while (!f.atEnd()) {
        ++nr;
        const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList teile = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        static const QRegularExpression form(QStringLiteral("^TForm\\w+ (de|en) \\d+x\\d+ \\d\\d [0-9a-f]{16}$"));
        if (teile.size() != 5 || !form.match(teile.join(QLatin1Char(' '))).hasMatch()) {
            if (fehler)
                *fehler << QStringLiteral("line %1 is not 'WINDOW de|en WxH STEP CHECKSUM': %2").arg(nr).arg(zeile);
            continue;
        }
        const QString k = teile.mid(0, 4).join(QLatin1Char(' '));
        if (t.count(k) && fehler)
            *fehler << QStringLiteral("line %1 repeats %2").arg(nr).arg(k);
        t[k] = teile[4];
    }
    return t;
}

const char *Kopf =
    "# Checksums of the picture of every step of every proof window (classic pixels, fineness 1),\n"
    "# checked by test_pruefsummen: WINDOW LANGUAGE SCREEN STEP CHECKSUM, the first 16 hex digits of\n"
    "# SHA-1 over the picture's size and its pixels' red, green and blue.\n"
    "#\n"
    "# A drawing that changes on purpose (and a new window or step) needs the table renewed:\n"
    "#   tests/pruefsummen_erneuern.sh BUILD_DIR [PICTURE_DIR]\n"
    "# lists the lines that changed and writes their pictures to PICTURE_DIR; look at them before\n"
    "# committing the table. Written by the test; do not edit by hand.\n";

bool TabelleSchreiben(const QString &datei, const std::map<QString, QString> &t)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream s(&f);
    s << Kopf;
    for (const auto &[k, v] : t)
        s << k << ' ' << v << '\n';
    s.flush();
    return f.commit();
}

void BildAblegen(const QImage &bild, const QString &schluessel)
{
    const QString ordner = qEnvironmentVariable("PYTH_PRUEFSUMMEN_BILDER");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    bild.save(QDir(ordner).filePath(QString(schluessel).replace(QLatin1Char(' '), QLatin1Char('-')) + QLatin1String(".png")), "PNG");
}

// Where a person finds the pictures of a failure.
QString BilderHinweis(const QString &gruppe)
{
    const QString ordner = qEnvironmentVariable("PYTH_PRUEFSUMMEN_BILDER");
    if (ordner.isEmpty())
        return QStringLiteral("With PYTH_PRUEFSUMMEN_BILDER=DIR the pictures that differ are written to DIR.");
    return QStringLiteral("The pictures are %1/%2-STEP.png.")
        .arg(QDir(ordner).absolutePath(), gruppe.trimmed().replace(QLatin1Char(' '), QLatin1Char('-')));
}

} // namespace

class TestPruefsummen : public QObject {
    Q_OBJECT

    std::map<QString, QString> tabelle;
    // What the rows that ran to their end computed, and their groups.
    std::map<QString, QString> berechnet;
    QSet<QString> fertigeGruppen;
    int zeilenErwartet = 0;

private slots:
    void initTestCase()
    {
        QVERIFY2(!Tabellendatei().isEmpty(), "PYTH_PRUEFSUMMEN_DATEI names the table");
        if (!Erneuern())
            QVERIFY2(QFile::exists(Tabellendatei()),
                     qPrintable(QStringLiteral("no table %1: write it with tests/pruefsummen_erneuern.sh").arg(Tabellendatei())));
        tabelle = TabelleLesen(Tabellendatei());
    }

    void cleanup()
    {
        Deutsch = true;
    }

    void bilder_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QSize>("bildschirm");
        const QString nur = qEnvironmentVariable("PYTH_FENSTER");
        const QStringList alle = AlleBeweisfenster();
        if (!nur.isEmpty() && !alle.contains(nur))
            QTest::newRow(qPrintable(nur + QLatin1String(" (not a proof window)"))) << nur << true << Bildschirme[0];
        for (const QString &k : alle)
            if (nur.isEmpty() || nur == k)
                for (const bool d : {true, false})
                    for (const QSize &m : Bildschirme) {
                        QTest::newRow(qPrintable(Gruppe(k, d, m).trimmed())) << k << d << m;
                        ++zeilenErwartet;
                    }
    }

    // Every step's picture against the table.
    void bilder()
    {
        QFETCH(QString, klasse);
        QFETCH(bool, deutsch);
        QFETCH(QSize, bildschirm);
        PythDatenInitialisieren();
        MetrikenNachDemStart(bildschirm.width(), bildschirm.height());
        Deutsch = deutsch;
        ZufallSaat(7);
        std::unique_ptr<TForm> fenster = Erzeugen(klasse);
        auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
        QVERIFY2(f, qPrintable(klasse + QLatin1String(" is not a proof window of the window set")));
        QVERIFY2(f->SchrittZahl < 100, "steps are written with two digits");
        TVirtuelleUhrAktiv v;
        f->show();
        Ereignisse();
        const QString gruppe = Gruppe(klasse, deutsch, bildschirm);

        // Forward, step after step without animation.
        std::vector<QImage> bilder;
        BisSchritt(f, 0);
        bilder.push_back(Bild(f));
        for (int s = 1; s <= f->SchrittZahl; ++s) {
            f->BitBtnWeiterClick();
            QCOMPARE(f->Schritt, s);
            bilder.push_back(Bild(f));
        }
        // The pictures of stepping forward are those of a replay: the language switch replays
        // steps 0..N, each step back 0..s (where the window replays at all).
        const int N = f->SchrittZahl;
        QStringList nachgespielt;
        f->SpracheWaehlen(deutsch);
        if (Bild(f) != bilder[size_t(N)])
            nachgespielt << QStringLiteral("step %1 after the language switch: %2").arg(N).arg(AbweichungBeschreiben(Bild(f), bilder[size_t(N)]));
        for (int s = N - 1; s >= 0; --s) {
            f->BitBtn1ZurueckClick();
            QCOMPARE(f->Schritt, s);
            if (Bild(f) != bilder[size_t(s)])
                nachgespielt << QStringLiteral("step %1 after a step back: %2").arg(s).arg(AbweichungBeschreiben(Bild(f), bilder[size_t(s)]));
        }
        QVERIFY2(nachgespielt.isEmpty(), qPrintable(QStringLiteral("%1: the replay differs from stepping forward at %2")
                                                        .arg(gruppe.trimmed(), nachgespielt.join(QStringLiteral("; ")))));
        f->hide();

        QStringList fehler;
        for (int s = 0; s <= N; ++s) {
            const QString k = Schluessel(gruppe, s);
            const QString summe = Pruefsumme(bilder[size_t(s)]);
            berechnet[k] = summe;
            const auto alt = tabelle.find(k);
            if (alt == tabelle.end()) {
                fehler << QStringLiteral("step %1 is not in the table").arg(s);
                BildAblegen(bilder[size_t(s)], k);
            } else if (alt->second != summe) {
                fehler << QStringLiteral("step %1 is %2, the table says %3").arg(s).arg(summe, alt->second);
                BildAblegen(bilder[size_t(s)], k);
            }
        }
        for (auto it = tabelle.lower_bound(gruppe); it != tabelle.end() && it->first.startsWith(gruppe); ++it)
            if (!berechnet.count(it->first))
                fehler << QStringLiteral("the table has step %1, the window has steps 0..%2")
                              .arg(it->first.section(QLatin1Char(' '), 3, 3).toInt()).arg(N);
        fertigeGruppen.insert(gruppe);
        if (Erneuern())
            return; // cleanupTestCase writes the table and says what changed
        QVERIFY2(fehler.isEmpty(),
                 qPrintable(QStringLiteral("%1 (window %2, language %3, screen %4x%5): %6. %7 If the change is meant "
                                           "(or the window or step is new), renew the table with "
                                           "tests/pruefsummen_erneuern.sh BUILD_DIR DIR")
                                .arg(gruppe.trimmed(), klasse, deutsch ? QLatin1String("de") : QLatin1String("en"))
                                .arg(bildschirm.width()).arg(bildschirm.height()).arg(fehler.join(QStringLiteral("; ")),
                                     BilderHinweis(gruppe))));
    }

    // The table names exactly the proof windows of the window set, each line well formed, and
    // the windows with a CTest entry are exactly those.
    void tabelleVollstaendig()
    {
        if (Erneuern())
            QSKIP("the table is being renewed");
        QStringList fehler;
        const std::map<QString, QString> t = TabelleLesen(Tabellendatei(), &fehler);
        QSet<QString> inTabelle;
        for (const auto &[k, v] : t)
            inTabelle.insert(Fenstername(k));
        const QStringList alle = AlleBeweisfenster();
        for (const QString &k : alle)
            if (!inTabelle.contains(k))
                fehler << QStringLiteral("%1 has no lines: renew the table (tests/pruefsummen_erneuern.sh)").arg(k);
        for (const QString &k : inTabelle)
            if (!alle.contains(k))
                fehler << QStringLiteral("%1 is no proof window of the window set: renew the table").arg(k);
        for (const QString &k : alle)
            for (const bool d : {true, false})
                for (const QSize &m : Bildschirme)
                    if (!t.count(Schluessel(Gruppe(k, d, m), 0)))
                        fehler << QStringLiteral("no step 0 for %1").arg(Gruppe(k, d, m).trimmed());
        if (qEnvironmentVariableIsSet("PYTH_FENSTER_LISTE")) {
            QStringList liste = qEnvironmentVariable("PYTH_FENSTER_LISTE").split(QLatin1Char(','), Qt::SkipEmptyParts);
            liste.sort();
            if (liste != alle)
                fehler << QStringLiteral("CTest has entries for %1, the window set's proof windows are %2")
                              .arg(liste.join(QLatin1Char(',')), alle.join(QLatin1Char(',')));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // Renewing: the lines of every window, language and screen that ran to its end are replaced;
    // a run over all windows also drops the lines of windows that are gone.
    void cleanupTestCase()
    {
        if (!Erneuern())
            return;
        std::map<QString, QString> neu;
        const bool alleFenster = qEnvironmentVariable("PYTH_FENSTER").isEmpty() &&
                                 fertigeGruppen.size() == zeilenErwartet;
        for (const auto &[k, v] : tabelle) {
            const QString g = k.section(QLatin1Char(' '), 0, 2) + QLatin1Char(' ');
            if (fertigeGruppen.contains(g))
                continue;
            if (alleFenster) {
                qInfo("removed %s", qPrintable(k));
                continue;
            }
            neu[k] = v;
        }
        for (const auto &[k, v] : berechnet) {
            neu[k] = v;
            const auto alt = tabelle.find(k);
            if (alt == tabelle.end())
                qInfo("new %s", qPrintable(k));
            else if (alt->second != v)
                qInfo("changed %s", qPrintable(k));
        }
        for (const auto &[k, v] : tabelle)
            if (fertigeGruppen.contains(k.section(QLatin1Char(' '), 0, 2) + QLatin1Char(' ')) && !berechnet.count(k))
                qInfo("removed %s", qPrintable(k));
        QVERIFY2(TabelleSchreiben(Tabellendatei(), neu), qPrintable(QStringLiteral("cannot write %1").arg(Tabellendatei())));
        qInfo("wrote %d lines to %s", int(neu.size()), qPrintable(Tabellendatei()));
        QVERIFY2(fertigeGruppen.size() == zeilenErwartet,
                 qPrintable(QStringLiteral("only %1 of %2 windows, languages and screens ran to their end; only their lines were renewed")
                                .arg(fertigeGruppen.size()).arg(zeilenErwartet)));
    }
};

int main(int argc, char **argv)
{
    std::vector<char *> argumente;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--erneuern") == 0)
            erneuernArgument = true;
        else
            argumente.push_back(argv[i]);
    }
    int n = int(argumente.size());
    argumente.push_back(nullptr);
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(n, argumente.data());
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    TestPruefsummen t;
    return QTest::qExec(&t, n, argumente.data());
}

#include "test_pruefsummen.moc"
