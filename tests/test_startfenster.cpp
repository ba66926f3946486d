// The start window on a 1280 x 1024 monitor: layout, languages, biography, picture, keys.
#include "testhilfe.h"

#include "app/Fenster.h"
#include "windows/UnitMain.h"

#include <QSignalSpy>

// Tests the start window that initTestCase builds once with FensterErzeugen and keeps in f for
// every case until cleanupTestCase deletes it with FensterLoeschen. Before each case, init sets
// the global Abbrechen and processes events, so no animation is left running. The cases cover
// image decoding with read-ahead, the fixed geometry on this monitor, switching language through
// the flag images, showing and hiding the biography panel, and the start picture's animation,
// whose waits are recorded on a virtual clock. Language and the panel's visibility are global
// state, so some cases restore them for the cases after them.
class TestStartfenster : public QObject {
    Q_OBJECT
    TFormMain *f = nullptr;

private slots:
    void bilddateien_data()
    {
        QTest::addColumn<QString>("pfad");
        // Paths given to BilderVorausLesen before the first reading. An empty list means the
        // picture is only read on demand.
        QTest::addColumn<QStringList>("voraus");
        const QString jpeg = QStringLiteral(":/bilder/pythagoras.jpg");
        QTest::newRow("jpeg, read ahead") << jpeg << QStringList{jpeg};
        QTest::newRow("jpeg") << QStringLiteral(":/bilder/pythagoras_klein.jpg") << QStringList{};
        QTest::newRow("png, read ahead") << QStringLiteral(":/bilder/flagge_deutsch.png") << QStringList{QStringLiteral(":/bilder/flagge_deutsch.png")};
        QTest::newRow("png") << QStringLiteral(":/bilder/glyph_start.png") << QStringList{};
        // Wanted before the reading thread may have come to it: whoever reads it, it is the picture.
        QTest::newRow("png, read ahead after a larger one, wanted first")
            << QStringLiteral(":/bilder/glyph_ende.png") << QStringList{jpeg, QStringLiteral(":/bilder/glyph_ende.png")};
    }

    void bilddateien()
    {
        // A picture read by its own decoder, also one read ahead on another thread, is the picture
        // Qt's general reader gives; reading ahead serves one reading, the next reads again.
        QFETCH(QString, pfad);
        QFETCH(QStringList, voraus);
        // Both sides are converted to ARGB32, so the comparison does not depend on the format each
        // reader returns.
        auto erwartet = [](const QString &p) { return QImage(p).convertToFormat(QImage::Format_ARGB32); };
        QVERIFY(!erwartet(pfad).isNull());
        BilderVorausLesen(voraus);
        QCOMPARE(Bilddatei(pfad).toImage().convertToFormat(QImage::Format_ARGB32), erwartet(pfad));
        QCOMPARE(Bilddatei(pfad).toImage().convertToFormat(QImage::Format_ARGB32), erwartet(pfad));
        // Every other file read ahead must still decode correctly, so a read-ahead for one path
        // cannot spoil another.
        for (const QString &anderes : voraus)
            if (anderes != pfad)
                QCOMPARE(Bilddatei(anderes).toImage().convertToFormat(QImage::Format_ARGB32), erwartet(anderes));
        // A resource that does not exist yields a null picture, also after read-ahead.
        QVERIFY(Bilddatei(QStringLiteral(":/bilder/gibt_es_nicht.png")).isNull());
    }

    void initTestCase()
    {
        // The start picture animates as the window appears; on the virtual clock it is drawn at once.
        TVirtuelleUhrAktiv v;
        FensterErzeugen();
        // FormMain is the window every case drives through f.
        f = FormMain;
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Ereignisse();
    }

    void cleanupTestCase()
    {
        // As in init, setting Abbrechen and processing events lets a pending animation finish
        // before the windows are deleted.
        Abbrechen = true;
        Ereignisse();
        FensterLoeschen();
    }

    void init()
    {
        // Each case starts with the picture done and no animation waiting.
        Abbrechen = true;
        Ereignisse();
    }

    void layout1280x1024()
    {
        // 1264 and 984 are 16 and 40 pixels less than the 1280 x 1024 monitor.
        QCOMPARE(BildBreite, 1264);
        QCOMPARE(BildHoehe, 984);
        QCOMPARE(f->frameGeometry().size(), QSize(1280, 1024));
        QCOMPARE(f->PanelButtons->x(), 1063);
        QCOMPARE(f->PanelButtons->geometry(), QRect(1063, 72, 177, 433));
        QCOMPARE(f->PanelPythagoras->geometry(), QRect(32, 134, 999, 786));
        QCOMPARE(f->PanelTitel->geometry(), QRect(32, 8, 999, 57));
        QCOMPARE(f->PanelPythagorasFoto->geometry(), QRect(24, 72, 309, 462));
        QCOMPARE(f->ImageFoto->geometry(), QRect(4, 4, 245, 298));
        QCOMPARE(f->PanelPythagorasFoto2->geometry(), QRect(28, 28, 253, 306));
        QCOMPARE(f->PanelPythagorasDaten->geometry(), QRect(58, 350, 193, 65));
        QCOMPARE(f->ImageGesetz->geometry(), QRect(357, 16, 618, 754));
        // The biography panel covers exactly the area of the picture it hides.
        QCOMPARE(f->PanelPythagorasLeben->geometry(), f->ImageGesetz->geometry());
        QCOMPARE(f->RichEditLebenslauf->geometry(), QRect(4, 4, 610, 714));
        QCOMPARE(f->BitBtnLoeschen->geometry(), QRect(505, 726, 105, 24));
        QCOMPARE(f->BitBtnBeenden->geometry(), QRect(1063, 815, 177, 105));
        QCOMPARE(SchriftNormal, 16);
        // Once every window exists the line pitch is rounded(2.4 * SchriftNormal), the wide and the
        // medium pitch keep the values of the metrics.
        QCOMPARE(Zeilenhoehe, 38);
        QCOMPARE(Zeilenhoehe15, 48);
        QCOMPARE(Zeilenhoehe125, 40);
    }

    void sprachen_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("info2");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("daten");
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<QString>("autor");
        QTest::newRow("deutsch") << true << "Satz des Pythagoras: Bilder und wenig oder keine Worte" << "&Auf geht´s"
                                 << "&Ende" << "&Programm" << "Satz des Pythagoras" << "580 - 496 v.Chr."
                                 << "Klick: Info zu Pythagoras" << "Bilder und Beweise für die Schule";
        QTest::newRow("english") << false << "Theorem Of Pythagoras: Pictures And A Few Or No Words" << "Let´s &start"
                                 << "&Exit" << "P&rogram" << "Pythagoras´ Theorem" << "580 - 496 BC"
                                 << "Click: Info about Pythagoras" << "Pictures and proofs for school";
    }
    void sprachen()
    {
        QFETCH(bool, deutsch);
        // Clicking a flag sets the global Deutsch. The last row leaves the window in English for
        // the cases that follow.
        QTest::mouseClick(deutsch ? f->ImageDeutsch : f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(Deutsch, deutsch);
        // QTEST compares against the column of the same name in the current row.
        QTEST(f->PanelTitel->Caption(), "titel");
        QTEST(f->BitBtnStart->text(), "start");
        QTEST(f->BitBtnBeenden->text(), "ende");
        QTEST(f->PanelInfoProgramm2->Caption(), "info2");
        QTEST(f->windowTitle(), "fenster");
        QCOMPARE(f->Label1->text(), deutsch ? QStringLiteral("Pythagoras von Samos") : QStringLiteral("Pythagoras of Samos"));
        // The life dates, the portrait's hint and the author line speak the chosen language too.
        QTEST(f->Label2->text(), "daten");
        QTEST(f->PanelPythagorasFoto->toolTip(), "hinweis");
        QTEST(f->PanelAutor->Caption(), "autor");
    }

    void lebenslauf()
    {
        // German is chosen first because sprachen leaves English selected.
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        QVERIFY(!f->PanelPythagorasLeben->isVisible());
        QTest::mouseClick(f->ImageFoto, Qt::LeftButton);
        QVERIFY(f->PanelPythagorasLeben->isVisible());
        // The German biography has 15 paragraphs and the English one 14, so the count shows which
        // text is loaded.
        QCOMPARE(f->RichEditLebenslauf->Absatzzahl(), 15);
        QVERIFY(f->RichEditLebenslauf->toPlainText().contains(QStringLiteral("\"Kein der Mathematik Unkundiger trete hier ein!\"")));
        QVERIFY(f->RichEditLebenslauf->toPlainText().contains(QStringLiteral("   \"Alles ist Zahl.\"")));
        // Switching the language while the biography shows rewrites it.
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QVERIFY(f->PanelPythagorasLeben->isVisible());
        QCOMPARE(f->RichEditLebenslauf->Absatzzahl(), 14);
        QVERIFY(f->RichEditLebenslauf->toPlainText().contains(QStringLiteral("\"No one inexperienced in mathematics may enter\"")));
        // Mouse-up in the box hides it, as does the clear button; the labels open it too.
        QTest::mouseClick(f->RichEditLebenslauf->viewport(), Qt::LeftButton);
        QVERIFY(!f->PanelPythagorasLeben->isVisible());
        QTest::mouseClick(f->Label1, Qt::LeftButton);
        QVERIFY(f->PanelPythagorasLeben->isVisible());
        QTest::mouseClick(f->BitBtnLoeschen, Qt::LeftButton);
        QVERIFY(!f->PanelPythagorasLeben->isVisible());
        // Restores German so later cases see the same language as at start.
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
    }

    void bildAnimation()
    {
        TVirtuelleUhrAktiv v;
        f->Zeichne();
        // A full run records 32 waits; the first is 156 and the last 32.
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 32);
        QCOMPARE(v.uhr.Wartezeiten.front(), 156);
        QCOMPARE(v.uhr.Wartezeiten.back(), 32);
        // End colours: the picture's unit e = min(round(602/49), round(738/53)) = 12 on 618 x 754.
        const int e = 12, E = 60;
        // With e = 12: x = 301 - 156 + 8 = 153 and y = 369 + 12 + 8 = 389.
        const QPoint A((618 - 16) / 2 - 13 * e + 8, (754 - 16) / 2 + e + 8);
        TCanvas &c = f->ImageGesetz->Canvas();
        TFarbe s;
        FarbeSchritt(FarbeHintergrund, FarbeRot, s);
        // FarbeSchritt fills s with the step from the background toward the target colour.
        // FarbeStufe applies it 32 times, giving the colour each area has once every step is
        // drawn.
        QCOMPARE(Hex(c.Pixel(A.x() + E / 2, A.y() + E / 2)), Hex(FarbeStufe(FarbeHintergrund, s, 32)));
        FarbeSchritt(FarbeHintergrund, FarbeDreieck, s);
        QCOMPARE(Hex(c.Pixel(A.x() + 14 * e, A.y() - 4 * e)), Hex(FarbeStufe(FarbeHintergrund, s, 32)));
        FarbeSchritt(FarbeHintergrund, FarbeGruen, s);
        QCOMPARE(Hex(c.Pixel(A.x() - 2 * e, A.y() - 14 * e)), Hex(FarbeStufe(FarbeHintergrund, s, 32)));
        FarbeSchritt(FarbeHintergrund, FarbeBlau, s);
        QCOMPARE(Hex(c.Pixel(A.x() + 25 * e + 3 * e, A.y() - 12 * e)), Hex(FarbeStufe(FarbeHintergrund, s, 32)));
        // The corner outside every figure keeps the plain background colour.
        QCOMPARE(Hex(c.Pixel(2, 2)), Hex(FarbeAus(FarbeHintergrund)));
    }

    void animationEndetBeiAbbrechen()
    {
        TVirtuelleUhrAktiv v;
        // The callback gets each wait's index. Setting Abbrechen at index 4 stops the run after
        // its fifth wait, so exactly 5 are recorded.
        v.uhr.BeiWarten = [](int i) {
            if (i == 4)
                Abbrechen = true;
        };
        f->Zeichne();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 5);
        QVERIFY(!f->AnimationLaeuft());
    }

    void neuerLaufBeendetAlten()
    {
        // A replay started inside a wait of the running one ends the older run at its next sub-step.
        TVirtuelleUhrAktiv v;
        bool gestartet = false;
        // gestartet makes sure only one nested run is started. That gives 3 waits from the older
        // run plus a full 32 from the new one.
        v.uhr.BeiWarten = [&](int i) {
            if (i == 2 && !gestartet) {
                gestartet = true;
                f->Zeichne();
            }
        };
        f->Zeichne();
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 3 + 32);
    }

    void klickAufBildWaehrendAnimation()
    {
        TVirtuelleUhrAktiv v;
        // The portrait is clicked during the fourth wait. The biography opens, but the animation
        // still records all 32 waits.
        v.uhr.BeiWarten = [&](int i) {
            if (i == 3)
                QTest::mouseClick(f->ImageFoto, Qt::LeftButton);
        };
        f->Zeichne();
        QVERIFY(f->PanelPythagorasLeben->isVisible());
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 32); // the picture goes on underneath
        // Closes the biography so the next cases start with it hidden.
        QTest::mouseClick(f->BitBtnLoeschen, Qt::LeftButton);
    }

    void enterOhneMenueSetztNurAbbrechen()
    {
        // Abbrechen is cleared first so the check shows that Return set it.
        Abbrechen = false;
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Return);
        QVERIFY(Abbrechen);
        QVERIFY(f->isVisible());
    }

    void escapeBeendet()
    {
        QSignalSpy ende(qApp, &QCoreApplication::aboutToQuit);
        Abbrechen = false;
        // Escape sets Abbrechen and hides the window. This case is declared last, and QtTest runs
        // cases in declaration order, so no later case needs the window shown.
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(Abbrechen);
        QVERIFY(!f->isVisible());
    }
};

// Runs the cases on a 1280 x 1024 monitor, the size layout1280x1024 expects.
PYTH_TEST_MAIN(TestStartfenster, 1280, 1024)
#include "test_startfenster.moc"
