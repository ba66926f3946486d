// Every proof window of the window set plays every step at every tempo, steps back and goes to
// the beginning on the three screen classes and on a small screen, without leaving a step
// half drawn: the counter, the buttons and the end picture agree with a replay.
#include "testhilfe.h"

#include "app/Fenster.h"
#include "player/Beweisfenster.h"

class TestAlleFenster : public QObject {
    Q_OBJECT

private slots:
    void abspielen_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        const QList<QSize> monitore = {{1024, 768}, {1280, 1024}, {1920, 1080}, {1680, 1200}, {800, 600}};
        for (const TFensterEintrag &e : FensterReihenfolge()) {
            if (!e.Erzeugen)
                continue;
            const QString k = QString::fromLatin1(e.Klasse);
            if (k == QLatin1String("TFormMain") || k == QLatin1String("TFormAuswahl4") || k == QLatin1String("TFormInformation"))
                continue;
            for (const QSize &m : monitore)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(k).arg(m.width()).arg(m.height())))
                    << k << m.width() << m.height();
        }
    }

    void abspielen()
    {
        QFETCH(QString, klasse);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        PythDatenInitialisieren();
        MetrikenFuerMonitor(breite, hoehe);
        TFensterEintrag eintrag{nullptr, {}};
        for (const TFensterEintrag &e : FensterReihenfolge())
            if (klasse == QLatin1String(e.Klasse))
                eintrag = e;
        std::unique_ptr<TForm> fenster(eintrag.Erzeugen());
        fenster->Einrichten();
        auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
        if (!f)
            QSKIP("not a proof window");
        TVirtuelleUhrAktiv v;
        f->show();
        Ereignisse();
        const int N = f->SchrittZahl;
        for (int tempo = 1; tempo <= 4; ++tempo) {
            f->TrackBarTempo->setValue(tempo);
            f->BitBtnzurueckzurueckClick();
            for (int s = 1; s <= N; ++s) {
                f->BitBtnWeiterClick();
                QCOMPARE(f->Schritt, s);
                QVERIFY2(f->BitBtn1Zurueck->isEnabled(), "buttons stay disabled after a step");
            }
            QVERIFY(!f->BitBtnWeiter->isVisible());
            QVERIFY(f->PanelSchrittNr->Caption().endsWith(QStringLiteral(" / %1").arg(N)));
        }
        // Back one step and forward again ends on the same picture as the replay.
        f->TrackBarTempo->setValue(4);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, N - 1);
        f->BitBtnWeiterClick();
        const QImage vorwaerts = f->Leinwand().Bild().copy();
        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        QCOMPARE(f->Leinwand().Bild(), vorwaerts);
        // Both languages.
        f->TrackBarTempo->setValue(3);
        if (f->ImageEnglisch)
            QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(f->Schritt, N);
        if (f->ImageDeutsch)
            QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        f->hide();
        Deutsch = true;
    }
};

PYTH_TEST_MAIN(TestAlleFenster, 1920, 1080)
#include "test_alle_fenster.moc"
