// The shared unit: screen classes, colour arithmetic, easing, angles, rounding, waiting.
#include "testhilfe.h"

#include "app/Fenster.h"

#include <QTimer>
#include <cmath>

class TestPythDaten : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and resets the shared globals, so the screen metrics,
    // Deutsch and the flags changed by one row or test do not leak into the next; without it the
    // results would depend on test order.
    void init() { PythDatenInitialisieren(); }

    void anfangswerte()
    {
        QCOMPARE(BildBreite, 1027);
        QCOMPARE(BildHoehe, 740);
        // The starting column edge follows the same rule that bildschirmklassen checks: 1027 - 177
        // - 32 = 818.
        QCOMPARE(SpalteLinks, 818);
        QCOMPARE(SchriftNormal, 16);
        QCOMPARE(Zeilenhoehe, 32);
        QVERIFY(Deutsch);
        QVERIFY(!Abbrechen && !Pausiert && !AnimierenGemeinsam);
        QCOMPARE(InfoSeite, quint8(0));
        // The first field of TFarbe is the low byte of the packed value: {223, 255, 159} packs to
        // 0x9FFFDF because 223 = 0xDF and 159 = 0x9F.
        QCOMPARE(FarbeAus(FarbeHintergrund), TColor(0x9FFFDF));
        QCOMPARE(FarbeHintergrund, (TFarbe{223, 255, 159}));
        QCOMPARE(FarbeBlau, (TFarbe{63, 159, 255}));
        QCOMPARE(FarbePanel, (TFarbe{191, 255, 159}));
        QCOMPARE(FarbeBeschriftung, TColor(0x37379B));
    }

    // The rows bracket the class bounds: 1616x1090 is gross but 1615x1090 is mittel, and 1296x880
    // is mittel but 1296x879 is klein. In every row zeile15 is three times the normal font (18
    // gives 54) and zeile125 is two and a half times it (18 gives 45).
    void bildschirmklassen_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("klasse");
        QTest::addColumn<int>("klein");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("zeile15");
        QTest::addColumn<int>("zeile125");
        QTest::addColumn<int>("alpha");
        QTest::newRow("1920x1080 mittel (height misses 1050)") << 1920 << 1080 << 1 << 14 << 18 << 22 << 54 << 45 << 60;
        QTest::newRow("1680x1050 mittel") << 1680 << 1050 << 1 << 14 << 18 << 22 << 54 << 45 << 60;
        QTest::newRow("1280x1024 klein") << 1280 << 1024 << 0 << 12 << 16 << 20 << 48 << 40 << 56;
        QTest::newRow("1600x1200 mittel") << 1600 << 1200 << 1 << 14 << 18 << 22 << 54 << 45 << 60;
        QTest::newRow("1616x1090 gross (both bounds reached)") << 1616 << 1090 << 2 << 16 << 20 << 24 << 60 << 50 << 72;
        QTest::newRow("1615x1090 mittel (width one short)") << 1615 << 1090 << 1 << 14 << 18 << 22 << 54 << 45 << 60;
        QTest::newRow("1296x880 mittel") << 1296 << 880 << 1 << 14 << 18 << 22 << 54 << 45 << 60;
        QTest::newRow("1296x879 klein") << 1296 << 879 << 0 << 12 << 16 << 20 << 48 << 40 << 56;
        QTest::newRow("1024x768 klein") << 1024 << 768 << 0 << 12 << 16 << 20 << 48 << 40 << 56;
    }
    void bildschirmklassen()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        // The picture is the monitor less 16 by 40; for 1024x768 that gives 1008 by 728, and the
        // left column edge is 1008 - 177 - 32 = 799.
        QCOMPARE(BildBreite, w - 16);
        QCOMPARE(BildHoehe, h - 40);
        QCOMPARE(SpalteLinks, w - 16 - 177 - 32);
        QTEST(int(Bildschirmklasse), "klasse");
        QTEST(SchriftKlein, "klein");
        QTEST(SchriftNormal, "normal");
        QTEST(SchriftGross, "gross");
        // The pitch after MetrikenFuerMonitor alone is twice the normal font, e.g. 2 * 16 = 32 on
        // a klein screen.
        QCOMPARE(Zeilenhoehe, 2 * SchriftNormal);
        QTEST(Zeilenhoehe15, "zeile15");
        QTEST(Zeilenhoehe125, "zeile125");
        QTEST(RadiusAlpha, "alpha");
    }

    void zeilenhoeheNachAllenFenstern_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("zeile15");
        QTest::addColumn<int>("zeile125");
        QTest::newRow("1024x768 klein: rounded(38.4)") << 1024 << 768 << 38 << 48 << 40;
        QTest::newRow("1920x1080 mittel: rounded(43.2)") << 1920 << 1080 << 43 << 54 << 45;
        QTest::newRow("1616x1090 gross: 48") << 1616 << 1090 << 48 << 60 << 50;
    }
    // After every window's hook has run, the pitch ends at 2.4 times the normal font, rounded (16
    // gives 38.4 and so 38), while both derived pitches keep their values from
    // MetrikenFuerMonitor.
    void zeilenhoeheNachAllenFenstern()
    {
        // The windows that change the line pitch while they are created, in creation order.
        QFETCH(int, w);
        QFETCH(int, h);
        MetrikenFuerMonitor(w, h);
        // Entries without a Metriken hook are skipped; the hooks run in the order
        // FensterReihenfolge gives.
        for (const TFensterEintrag &e : FensterReihenfolge())
            if (e.Metriken)
                e.Metriken();
        QTEST(Zeilenhoehe, "zeile");
        QTEST(Zeilenhoehe15, "zeile15");
        QTEST(Zeilenhoehe125, "zeile125");
    }

    void spracheAmAnfang_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("nothing set") << "" << "" << "" << true;
        QTest::newRow("C") << "" << "C" << "" << true;
        // With LANG set to C.UTF-8, LANGUAGE is not consulted, so en_US there does not switch to
        // English.
        QTest::newRow("C.UTF-8, LANGUAGE ignored") << "" << "C.UTF-8" << "en_US" << true;
        QTest::newRow("POSIX") << "POSIX" << "" << "" << true;
        QTest::newRow("German") << "" << "de_DE.UTF-8" << "" << true;
        QTest::newRow("Austrian German") << "" << "de_AT.UTF-8" << "" << true;
        QTest::newRow("English") << "" << "en_US.UTF-8" << "" << false;
        QTest::newRow("French") << "" << "fr_FR.UTF-8" << "" << false;
        QTest::newRow("LC_ALL before LANG") << "en_GB.UTF-8" << "de_DE.UTF-8" << "" << false;
        // LANGUAGE is read before LANG and its first entry decides: en_US:de gives English
        // although LANG is German.
        QTest::newRow("LANGUAGE first") << "" << "de_DE.UTF-8" << "en_US:de" << false;
        QTest::newRow("LANGUAGE German") << "" << "en_US.UTF-8" << "de:en" << true;
        QTest::newRow("not 'de' as a prefix of another") << "" << "dsb_DE.UTF-8" << "" << false;
    }
    void spracheAmAnfang()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, deutsch);
        // All four variables are saved and written back before QCOMPARE, because a failing
        // comparison returns from the function and would otherwise leave the changed locale for
        // the next row.
        const QByteArray alt[4] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"), qgetenv("LANGUAGE")};
        qputenv("LC_ALL", lcAll.toUtf8());
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang.toUtf8());
        qputenv("LANGUAGE", language.toUtf8());
        const bool ergebnis = DeutschFuerUmgebung();
        const char *namen[4] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
        for (int i = 0; i < 4; ++i)
            qputenv(namen[i], alt[i]);
        QCOMPARE(ergebnis, deutsch);
    }

    void farbeSetzenUndAus()
    {
        TFarbe f;
        FarbeSetzen(f, 0x37379B);
        // 0x37379B unpacks low byte first: 0x9B = 155 goes to R and 0x37 = 55 goes to G and B.
        QCOMPARE(f, (TFarbe{155, 55, 55}));
        QCOMPARE(FarbeAus(f), TColor(0x37379B));
        // A channel outside 0..255 spills into its neighbour.
        QCOMPARE(FarbeAus(TFarbe{256, 0, 0}), TColor(0x000100));
        // -1 + 1 * 256 = 255, so a negative low channel borrows from the next and yields 0x0000FF.
        QCOMPARE(FarbeAus(TFarbe{-1, 1, 0}), TColor(0x0000FF));
        // 300 * 256 = 76800 = 0x12C00: the green overflow carries into the blue byte.
        QCOMPARE(FarbeAus(TFarbe{0, 300, 0}), TColor(0x012C00));
    }

    void farbSchritte_data()
    {
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("stufe32");
        // The step per channel is (target - start) / 32, truncated. Target 0x3F3FFF is {255, 63,
        // 63}; from {223, 255, 159} this gives 32/32 = 1, -192/32 = -6 and -96/32 = -3, and 32
        // steps land exactly on the target.
        QTest::newRow("to red, exact") << 0x3F3FFF << 1 << -6 << -3 << 0x3F3FFF;
        // Target {250, 255, 36}: 27/32 = 0, so red stays at 223, and blue stops at 159 - 96 = 63
        // instead of 36.
        QTest::newRow("to yellow, stops short") << 0x24FFFA << 0 << 0 << -3 << 0x3FFFDF;
        // 159 - 123 = 36: a difference of -123 truncates toward zero to -3.
        QTest::newRow("negative difference truncates to zero") << 0x249F64 << -3 << -3 << -3 << 0x3F9F7F;
    }
    void farbSchritte()
    {
        QFETCH(int, ziel);
        TFarbe s;
        FarbeSchritt(FarbeHintergrund, Farbe(ziel), s);
        QTEST(s.R, "r");
        QTEST(s.G, "g");
        QTEST(s.B, "b");
        QTEST(int(FarbeStufe(FarbeHintergrund, s, 32)), "stufe32");
        TFarbe e;
        FarbeStufeRGB(FarbeHintergrund, s, 32, e);
        // The per-channel and the packed form of the same step count must agree.
        QCOMPARE(FarbeAus(e), FarbeStufe(FarbeHintergrund, s, 32));
    }

    void farbeZwischenUndMitte()
    {
        QCOMPARE(FarbeZwischen(FarbeHintergrund, FarbeRot, 0, 7), FarbeAus(FarbeHintergrund));
        QCOMPARE(FarbeZwischen(FarbeHintergrund, FarbeRot, 7, 7), FarbeAus(FarbeRot));
        // (223*1 + 255*1) div 2 = 239, (255 + 63) div 2 = 159, (159 + 63) div 2 = 111
        QCOMPARE(FarbeZwischen(FarbeHintergrund, FarbeRot, 1, 2), FarbeAus(TFarbe{239, 159, 111}));
        TFarbe m;
        // The midpoint truncates toward zero per channel: -5/2 = -2, 3/2 = 1, 11/2 = 5.
        FarbeMitte(TFarbe{-5, 3, 10}, TFarbe{0, 0, 1}, m);
        QCOMPARE(m, (TFarbe{-2, 1, 5}));
    }

    void glaettung()
    {
        // The easing keeps the fixed points 0, 0.5 and 1.
        QCOMPARE(Glaettung(0.0), 0.0);
        QVERIFY(std::abs(Glaettung(0.5) - 0.5) < 1e-15);
        QVERIFY(std::abs(Glaettung(1.0) - 1.0) < 1e-15);
        // zero slope at both ends, symmetric about the middle
        QVERIFY(Glaettung(0.01) < 0.001);
        QVERIFY(std::abs(Glaettung(0.25) + Glaettung(0.75) - 1.0) < 1e-12);
    }

    void winkel_data()
    {
        QTest::addColumn<QPoint>("q");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("right") << QPoint(10, 0) << 0.0;
        // Screen y grows downward, so a point above the origin has a positive angle; the angle
        // covers -pi/2 to pi, and equal points give 0.
        QTest::newRow("up on the screen") << QPoint(0, -10) << M_PI / 2;
        QTest::newRow("left is +pi") << QPoint(-10, 0) << M_PI;
        QTest::newRow("down on the screen") << QPoint(0, 10) << -M_PI / 2;
        QTest::newRow("same point") << QPoint(0, 0) << 0.0;
    }
    void winkel()
    {
        QFETCH(QPoint, q);
        QFETCH(double, erwartet);
        QVERIFY2(std::abs(Winkel(QPoint(0, 0), q) - erwartet) < 1e-6, qPrintable(QString::number(Winkel(QPoint(0, 0), q))));
    }

    void rundenUndDiv()
    {
        // Runden rounds halves to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), while
        // Abschneiden drops the fraction toward zero.
        QCOMPARE(Runden(2.5), 2);
        QCOMPARE(Runden(3.5), 4);
        QCOMPARE(Runden(-2.5), -2);
        QCOMPARE(Runden(2.6), 3);
        QCOMPARE(Abschneiden(-2.9), -2);
        // integer division truncates toward zero as the program expects
        QCOMPARE(-33 / 32, -1);
        QCOMPARE(-31 / 32, 0);
        QCOMPARE(Abstand(QPoint(0, 0), QPoint(3, 4)), 5.0);
        QCOMPARE(Vorzeichen(-7), -1);
        QCOMPARE(Vorzeichen(0), 0);
        QCOMPARE(Minimum(3, 3), 3);
        QCOMPARE(Maximum(2, 5), 5);
        QCOMPARE(MinimumReal(1.5, -1.0), -1.0);
    }

    void zufallImBereich()
    {
        // The same seed replays the same 200 draws, and both bounds 3 and 5 are reachable, so the
        // range is inclusive.
        ZufallSaat(7);
        QList<int> erste;
        for (int i = 0; i < 200; ++i) {
            int z = Zufall(3, 5);
            QVERIFY(z >= 3 && z <= 5);
            erste << z;
        }
        ZufallSaat(7);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(Zufall(3, 5), erste[i]);
        QVERIFY(erste.contains(3) && erste.contains(5));
    }

    void wartenNullVerarbeitetNachrichten()
    {
        // The virtual clock records each requested wait; Warten(0) still runs the queued call and
        // moves that clock forward, and the -25 below is recorded as 0.
        TVirtuelleUhrAktiv v;
        bool gelaufen = false;
        QMetaObject::invokeMethod(qApp, [&] { gelaufen = true; }, Qt::QueuedConnection);
        const qint64 t0 = v.uhr.Jetzt();
        Warten(0);
        QVERIFY(gelaufen);
        QVERIFY(v.uhr.Jetzt() > t0);
        Warten(-25); // negative times count as 0
        QCOMPARE(v.uhr.Wartezeiten, (std::vector<int>{0, 0}));
    }

    void wartenEchtVerarbeitetUndSchlaeft()
    {
        // The real clock: a posted event runs inside the wait, and the wait lasts at least n ms.
        bool gelaufen = false;
        // No virtual clock is active here, so the 5 ms timer must fire during the real 30 ms wait
        // for gelaufen to become true.
        QTimer::singleShot(5, qApp, [&] { gelaufen = true; });
        QElapsedTimer t;
        t.start();
        Warten(30);
        QVERIFY(gelaufen);
        QVERIFY(t.elapsed() >= 30);
        // A wait of 0 (or less) still lets posted work run once.
        bool nachNull = false;
        QMetaObject::invokeMethod(qApp, [&] { nachNull = true; }, Qt::QueuedConnection);
        Warten(0);
        QVERIFY(nachNull);
        bool nachNegativ = false;
        QMetaObject::invokeMethod(qApp, [&] { nachNegativ = true; }, Qt::QueuedConnection);
        Warten(-5);
        QVERIFY(nachNegativ);
    }
};

PYTH_TEST_MAIN(TestPythDaten, 1280, 1024)
#include "test_pythdaten.moc"
