// The information window on a 1280 x 1024 monitor, or on the monitor PYTH_MONITOR names
// (for example 1024x768): layout, the three pages in both languages, the page buttons with
// their book glyphs, the Chartres panel, and the way from the start window and back.
#include "testhilfe.h"

#include "app/Fenster.h"
#include "windows/UnitMain.h"
#include "windows/UnitInformation.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The block of a text box whose text starts with the given text.
QTextBlock absatz(const TRichEdit *r, const QString &anfang)
{
    // Walks the blocks from first to last and returns the first one whose text begins with anfang.
    // With several matches only the earliest counts, and an empty anfang matches the very first
    // block.
    for (QTextBlock b = r->document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(anfang))
            return b;
    // A default QTextBlock is invalid. Callers therefore assert that a paragraph is present with
    // isValid() and that it is gone with !isValid(), as the language switch does for the German
    // heading.
    return {};
}

// Reads the character format of the block's first fragment only. A block whose later runs are
// formatted differently reports just its opening run, so checks look at a paragraph's start.
QTextCharFormat zeichenformat(const QTextBlock &b)
{
    // The start of the first fragment gives the format the tests see for the whole paragraph.
    return b.begin().fragment().charFormat();
}

} // namespace

// Drives the information window through the start window's buttons. initTestCase finds the window
// once and gives the two book buttons one-colour glyphs. init resets clock, language and Abbrechen
// before each test, and cleanup hides the window so that the next zeige opens it afresh from the
// start window.
class TestInformation : public QObject {
    Q_OBJECT
    TVirtuelleUhr grundUhr;
    TFormInformation *f = nullptr;
    // Colours of the glyphs put on BitBtnBuchOffen and BitBtnBuchZu. glyphen() reads them back
    // from the page buttons, so the single button showing offen marks the open page.
    const QColor offen{Qt::red}, zu{Qt::blue};

    // seite runs from 1 to 3 and picks the start window's button for that page (1 theorem, 2
    // proofs, 3 program). After the click it waits until the window is exposed and lets pending
    // events run, so captions and text are in place before any check.
    void zeige(int seite)
    {
        TBitBtn *start[3] = {FormMain->BitBtnInfoSatz, FormMain->BitBtnInfoBeweis, FormMain->BitBtnInfoProgramm};
        QTest::mouseClick(start[seite - 1], Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Ereignisse();
    }
    std::vector<QColor> glyphen() const
    {
        // Always in page order theorem, proofs, program, matching the vectors the tests compare
        // against; page 3 open gives {zu, zu, offen}.
        return {GlyphFarbe(f->BitBtnInfoSatz), GlyphFarbe(f->BitBtnInfoBeweis), GlyphFarbe(f->BitBtnInfoProgramm)};
    }

private slots:
    void initTestCase()
    {
        // The start window's picture plays on a clock that does not wait.
        SetzeUhr(&grundUhr);
        // The windows must exist before Fenster can look up the information window and before
        // FormMain can be waited for.
        FensterErzeugen();
        f = qobject_cast<TFormInformation *>(Fenster(QStringLiteral("TFormInformation"))); // created when first asked for
        QVERIFY(f);
        // Asking a second time must return the same object, so every test works on this one window
        // through f.
        QCOMPARE(Fenster(QStringLiteral("TFormInformation")), f);
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        // Glyphs the test can tell apart, whatever the pictures look like.
        f->BitBtnBuchOffen->SetzeGlyph(Einfarbig(offen));
        // Set once here, the glyphs keep their colours through all tests. The page buttons then
        // each show one of these two colours.
        f->BitBtnBuchZu->SetzeGlyph(Einfarbig(zu));
    }

    void cleanupTestCase()
    {
        // Windows are deleted while the virtual clock is still installed; only afterwards is the
        // clock removed.
        FensterLoeschen();
        SetzeUhr(nullptr);
    }

    void init()
    {
        // Each test starts on the base clock, in German and with Abbrechen set, whatever the
        // previous test switched.
        SetzeUhr(&grundUhr);
        Abbrechen = true;
        Deutsch = true;
        Ereignisse();
    }

    void cleanup()
    {
        // Hiding the window makes the next zeige open it from the start window again, which resets
        // page, glyphs and the Chartres panel.
        f->hide();
        Ereignisse();
    }

    void layout()
    {
        // The expected rectangles depend on the monitor size. Only two sizes have known numbers,
        // and any other size skips this test.
        const QSize mon = MonitorAusUmgebung();
        QRect zurueck, knoepfe, info, sprache, chartres;
        int titelLinks = 0;
        if (mon == QSize(1280, 1024)) {
            // B 1264, H 984, R 1039
            zurueck = QRect(1039, 815, 193, 105);
            knoepfe = QRect(1039, 104, 193, 409);
            info = QRect(45, 104, 948, 752);       // Minimum(948, 991)
            titelLinks = 206;                      // (948 - 617 + 81) div 2
            // The flags are centred between the button panel's lower edge, 104 + 409 = 513, and
            // the back button's top at 815: (513 + 815 - 57) div 2 = 635. On 1024 x 768 the same
            // rule gives 8 + 409 = 417 and 459.
            sprache = QRect(1067, 635, 138, 57);   // (513 + 815 - 57) div 2
            chartres = QRect(677, 8, 354, 680);
        } else if (mon == QSize(1024, 768)) {
            // B 1008, H 728 < 898, R 783
            zurueck = QRect(783, 559, 193, 105);
            knoepfe = QRect(783, 8, 193, 409);
            info = QRect(24, 104, 735, 496);       // Minimum(756, 735)
            titelLinks = 99;
            sprache = QRect(811, 459, 138, 57);    // (417 + 559 - 57) div 2
            chartres = QRect(421, 8, 354, 680);
        } else {
            QSKIP("layout numbers are known for 1280x1024 and 1024x768");
        }
        // Each geometry is relative to its parent widget. The checks for RichEditInfo,
        // ImageChartres and the others are therefore offsets inside their panels, not screen
        // positions.
        QCOMPARE(f->BitBtnZurueck->geometry(), zurueck);
        QCOMPARE(f->PanelButtons->geometry(), knoepfe);
        QCOMPARE(f->PanelInfo->geometry(), info);
        // The text box fills PanelInfo less 8 pixels on every side: 948 - 16 = 932 by 752 - 16 =
        // 736 on 1280 x 1024.
        QCOMPARE(f->RichEditInfo->geometry(), QRect(8, 8, info.width() - 16, info.height() - 16));
        QCOMPARE(f->PanelTitel->geometry(), QRect(titelLinks, 20, 617, 53));
        QCOMPARE(f->PanelSprache->geometry(), sprache);
        QCOMPARE(f->PanelChartres->geometry(), chartres);
        QCOMPARE(f->ImageChartres->geometry(), QRect(8, 8, 338, 481));
        QCOMPARE(f->RichEditChartres->geometry(), QRect(8, 497, 338, 175));
        QCOMPARE(f->BitBtnLoeschen->geometry(), QRect(241, 640, 97, 25));
        QCOMPARE(f->PanelPythagoras->geometry(), QRect(12, 15, 169, 214));
        QCOMPARE(f->Image2->size(), QSize(160, 206));
        QCOMPARE(f->ImageDeutsch->geometry(), QRect(4, 4, 62, 49));
        QCOMPARE(f->ImageEnglisch->geometry(), QRect(72, 4, 62, 47));
        QCOMPARE(f->PanelDatum->pos(), QPoint(16, 16));

        // Seen on the screen: flags between the page buttons and "back", the page buttons
        // inside their panel, the Chartres panel on the screen.
        zeige(1);
        QVERIFY(f->PanelSprache->isVisible());
        // QRect::bottom() is y + height - 1. The flags must start below the button panel's last
        // row and end above the back button's first row, so they overlap neither.
        QVERIFY(f->PanelSprache->y() > knoepfe.bottom() && f->PanelSprache->geometry().bottom() < zurueck.y());
        for (TBitBtn *k : {f->BitBtnInfoSatz, f->BitBtnInfoBeweis, f->BitBtnInfoProgramm}) {
            QCOMPARE(k->size(), QSize(177, 48));
            QCOMPARE(k->x(), 8);
            // Each page button must lie inside its panel with a one-pixel frame left on every
            // side, and must stay clear of the Pythagoras picture panel.
            QVERIFY(f->PanelButtons->rect().adjusted(1, 1, -1, -1).contains(k->geometry()));
            QVERIFY(!k->geometry().intersects(f->PanelPythagoras->geometry()));
        }
        // The Chartres panel must lie wholly inside the form's client rectangle, so none of it is
        // cut off on the smaller monitor where it starts at x 421.
        QVERIFY(f->rect().contains(f->PanelChartres->geometry()));
        QVERIFY(f->PanelInfo->geometry().right() < zurueck.x());
    }

    // Each of the start window's three buttons opens the window on its page.
    void seiteVomStartfenster_data()
    {
        // Titles are compared whole through QTEST. Headings are only looked up as paragraph starts
        // with absatz, so the text after them may change freely.
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("titelDe");
        QTest::addColumn<QString>("titelEn");
        QTest::addColumn<QString>("ueberschriftDe");
        QTest::addColumn<QString>("ueberschriftEn");
        QTest::newRow("theorem") << 1 << "Info zum Satz des Pythagoras" << "Some Information About Pythagoras´ Theorem"
                                 << "Geschichtliches zum Satz von Pythagoras" << "About The History of Pythagoras´ Theorem";
        QTest::newRow("proofs") << 2 << "Info zu den Beweisen" << "Some Information About The Proofs"
                                << "  1. Was ist Scheren?" << "  1. What Does \"To Shear\" Mean?";
        QTest::newRow("program") << 3 << "Info zu diesem Programm" << "Some Information About This Program"
                                 << "  Zur Benützung:" << "  Using It:";
    }
    void seiteVomStartfenster()
    {
        QFETCH(int, seite);
        zeige(seite);
        // InfoSeite is global state shared with the window and must equal the number of the button
        // clicked.
        QCOMPARE(int(InfoSeite), seite);
        // Vorgaenger records which window opened this one; coming from the start buttons it is
        // FormMain.
        QCOMPARE(f->Vorgaenger, static_cast<TForm *>(FormMain));
        QTEST(f->PanelTitel->Caption(), "titelDe");
        QFETCH(QString, ueberschriftDe);
        QVERIFY(absatz(f->RichEditInfo, ueberschriftDe).isValid());
        std::vector<QColor> erwartet(3, zu);
        // Only the shown page gets the open book; seite 2 expects {zu, offen, zu}.
        erwartet[size_t(seite - 1)] = offen;
        QCOMPARE(glyphen(), erwartet);
        QCOMPARE(f->windowTitle(), QStringLiteral("Satz des Pythagoras: Info zur Geschichte, zu den Beweisen, zum Programm"));

        // English rewrites title and page, the glyphs stay.
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        // Clicking the English flag clears the global Deutsch, which every text of the window then
        // follows.
        QVERIFY(!Deutsch);
        QTEST(f->PanelTitel->Caption(), "titelEn");
        QFETCH(QString, ueberschriftEn);
        QVERIFY(absatz(f->RichEditInfo, ueberschriftEn).isValid());
        // The German heading must be gone, so the page text is rebuilt in English rather than
        // appended to.
        QVERIFY(!absatz(f->RichEditInfo, ueberschriftDe).isValid());
        QCOMPARE(glyphen(), erwartet);
        QCOMPARE(f->windowTitle(), QStringLiteral("Pythagoras´ Theorem: Information"));
        QCOMPARE(f->PanelInfoProgramm2->Caption(), QStringLiteral("P&rogram"));
        QCOMPARE(f->BitBtnZurueck->text(), QStringLiteral("&back to first page"));
        QTest::mouseClick(f->ImageDeutsch, Qt::LeftButton);
        // The German flag restores the captions, which also leaves the window in German for the
        // next data row.
        QCOMPARE(f->BitBtnZurueck->text(), QStringLiteral("&zurück zur Titelseite"));
    }

    void seitenknoepfe()
    {
        zeige(3);
        const QString programm = f->RichEditInfo->toPlainText();
        // The tests go on from page 3 as the starting point.
        QCOMPARE(glyphen(), (std::vector<QColor>{zu, zu, offen}));
        // The same page again changes nothing, not even an open Chartres panel.
        QTest::mouseClick(f->Image2, Qt::LeftButton);
        QVERIFY(f->PanelChartres->isVisible());
        QTest::mouseClick(f->BitBtnInfoProgramm, Qt::LeftButton);
        QCOMPARE(int(InfoSeite), 3);
        QVERIFY(f->PanelChartres->isVisible());
        // The same plain text as before shows that the page was not rewritten.
        QCOMPARE(f->RichEditInfo->toPlainText(), programm);
        // Another page: its text, its open book, the Chartres panel closed.
        QTest::mouseClick(f->BitBtnInfoBeweis, Qt::LeftButton);
        QCOMPARE(int(InfoSeite), 2);
        QCOMPARE(f->PanelTitel->Caption(), QStringLiteral("Info zu den Beweisen"));
        QCOMPARE(glyphen(), (std::vector<QColor>{zu, offen, zu}));
        // Changing page closes an open Chartres panel; here it was already open from the program
        // page.
        QVERIFY(!f->PanelChartres->isVisible());
        // The caption panels on a button act as the button; so does its accelerator.
        QTest::mouseClick(f->PanelInfoSatz1, Qt::LeftButton);
        // The caption panel lying on the theorem button leads to page 1 just like the button
        // itself.
        QCOMPARE(int(InfoSeite), 1);
        QCOMPARE(glyphen(), (std::vector<QColor>{offen, zu, zu}));
        // An accelerator presses its button briefly, then clicks.
        QTest::keyClick(f, Qt::Key_P, Qt::AltModifier);
        // QTRY_COMPARE keeps running the event loop until the delayed click has changed InfoSeite.
        QTRY_COMPARE(int(InfoSeite), 3);
        QCOMPARE(glyphen(), (std::vector<QColor>{zu, zu, offen}));
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        // In English the theorem button's accelerator is T, so Alt+T leads back to page 1.
        QTest::keyClick(f, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(int(InfoSeite), 1);
    }

    void seite1Rechnung()
    {
        zeige(1);
        // Both languages in turn. The flag click rebuilds the page, so each pass finds its own
        // words and the same numbers.
        for (bool d : {true, false}) {
            QTest::mouseClick(d ? f->ImageDeutsch : f->ImageEnglisch, Qt::LeftButton);
            const QString und = d ? QStringLiteral(" und auch") : QStringLiteral(" and also");
            QVERIFY(absatz(f->RichEditInfo, QStringLiteral("  8161² = 66601921") + und).isValid());
            QVERIFY(absatz(f->RichEditInfo, QStringLiteral("  6480² + 4961² = 41990400 + 24611521 = 66601921")).isValid());
            const QTextBlock zahlen = absatz(f->RichEditInfo, QStringLiteral("               8161, 6480 "));
            QVERIFY(zahlen.isValid());
            QVERIFY(zeichenformat(zahlen).font().bold());
            // The line of numbers must be bold in the same colour as the headings.
            QCOMPARE(zeichenformat(zahlen).foreground().color(), QFarbe(0x1010C2));
            QVERIFY(absatz(f->RichEditInfo, d ? QStringLiteral("28 davon und 24 andere") : QStringLiteral("28 of these and 24 others")).isValid());
        }
        // Checks the shown identity itself: 41990400 + 24611521 = 66601921 = 8161², in 64-bit
        // arithmetic.
        QCOMPARE(qint64(6480) * 6480 + qint64(4961) * 4961, qint64(8161) * 8161);
    }

    void seitenformat()
    {
        zeige(2);
        const TRichEdit *r = f->RichEditInfo;
        // A 4-pixel spacer first, headings bold in $1010C2 at SchriftGross, text maroon.
        QCOMPARE(zeichenformat(r->document()->begin()).font().pixelSize(), 4);
        const QTextBlock u1 = absatz(r, QStringLiteral("  1. Was ist Scheren?"));
        QCOMPARE(zeichenformat(u1).foreground().color(), QFarbe(0x1010C2));
        QVERIFY(zeichenformat(u1).font().bold());
        QCOMPARE(zeichenformat(u1).font().pixelSize(), SchriftPunkte(SchriftGross).pixelSize());
        // The German third heading is two steps larger than the others. The English one, checked
        // below, is back at SchriftGross.
        QCOMPARE(zeichenformat(absatz(r, QStringLiteral("  3. Ergänzungsgleichheit"))).font().pixelSize(),
                 SchriftPunkte(SchriftGross + 2).pixelSize());
        const QTextBlock text = u1.next();
        QCOMPARE(zeichenformat(text).foreground().color(), QFarbe(clKastanie));
        QVERIFY(!zeichenformat(text).font().bold());
        QCOMPARE(zeichenformat(text).font().pixelSize(), SchriftPunkte(SchriftNormal).pixelSize());
        // Body paragraphs use a first-line indent of 8, no left margin and a right margin of 8.
        QCOMPARE(text.blockFormat().textIndent(), 8.0);
        QCOMPARE(text.blockFormat().leftMargin(), 0.0);
        QCOMPARE(text.blockFormat().rightMargin(), 8.0);
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(zeichenformat(absatz(r, QStringLiteral("  3. Equality By Adding Figures"))).font().pixelSize(),
                 SchriftPunkte(SchriftGross).pixelSize());
        // The program page: spacer of 2 pixels, the collection's address in bold.
        QTest::mouseClick(f->BitBtnInfoProgramm, Qt::LeftButton);
        // The program page uses a 2-pixel spacer instead.
        QCOMPARE(zeichenformat(r->document()->begin()).font().pixelSize(), 2);
        bool adresseFett = false;
        for (QTextBlock b = r->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().startsWith(QStringLiteral("https://")))
                    adresseFett = it.fragment().charFormat().font().bold();
        QVERIFY(adresseFett);
    }

    void chartres()
    {
        zeige(1);
        // A freshly shown page has the panel closed.
        QVERIFY(!f->PanelChartres->isVisible());
        QTest::mouseClick(f->Image2, Qt::LeftButton);
        QVERIFY(f->PanelChartres->isVisible());
        QVERIFY(f->RichEditChartres->toPlainText().startsWith(QStringLiteral("Diese Skulptur am Nordportal der Kathedrale von Chartres")));
        // The caption's first run is set in SchriftKlein.
        QCOMPARE(zeichenformat(f->RichEditChartres->document()->begin()).font().pixelSize(), SchriftPunkte(SchriftKlein).pixelSize());
        QCOMPARE(f->BitBtnLoeschen->text(), QStringLiteral("l&öschen"));
        // English rewrites the caption while the panel stays open.
        QTest::mouseClick(f->ImageEnglisch, Qt::LeftButton);
        QVERIFY(f->PanelChartres->isVisible());
        QCOMPARE(f->RichEditChartres->toPlainText(),
                 QStringLiteral("This sculpture on the northern portal of the Cathedral of Chartres shows Pythagoras playing a musical instrument."));
        QCOMPARE(f->BitBtnLoeschen->text(), QStringLiteral("c&lear"));
        // The small picture toggles; the close button, the picture and the caption close it.
        QTest::mouseClick(f->Image2, Qt::LeftButton);
        QVERIFY(!f->PanelChartres->isVisible());
        // A text edit receives mouse clicks through its viewport, so the caption is clicked there.
        QWidget *schliesser[3] = {f->BitBtnLoeschen, f->ImageChartres, f->RichEditChartres->viewport()};
        // Each closer is tried on an open panel: Image2 opens it, then the closer must close it
        // again.
        for (QWidget *w : schliesser) {
            QTest::mouseClick(f->Image2, Qt::LeftButton);
            QVERIFY(f->PanelChartres->isVisible());
            QTest::mouseClick(w, Qt::LeftButton);
            QVERIFY(!f->PanelChartres->isVisible());
        }
        // Shown again from the start window, the panel is closed.
        QTest::mouseClick(f->Image2, Qt::LeftButton);
        // The panel was left open. Closing the window and reopening it on page 2 must bring the
        // panel back closed.
        f->close();
        Ereignisse();
        zeige(2);
        QVERIFY(!f->PanelChartres->isVisible());
    }

    void zurueckZumStartfenster()
    {
        // weg 0 is the back button, 1 the Escape key, 2 closing the window. Each must lead back to
        // the start window.
        for (int weg = 0; weg < 3; ++weg) {
            zeige(1);
            // Created after the window is shown, so it counts only the waits from the way back
            // onward. It is destroyed at the end of each pass.
            TVirtuelleUhrAktiv uhr;
            if (weg == 0)
                QTest::mouseClick(f->BitBtnZurueck, Qt::LeftButton);
            else if (weg == 1)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                f->close();
            Ereignisse();
            QVERIFY(!f->isVisible());
            QVERIFY(FormMain->isVisible());
            QCOMPARE(int(uhr.uhr.Wartezeiten.size()), 32); // the start window replays its picture
        }
    }

    void andereSeiteWaehrendSichtbar()
    {
        // The window is still open when the start window asks for another page.
        zeige(1);
        // The start window is activated while the information window is still visible, so the
        // click asks the open window for another page instead of opening it.
        FormMain->activateWindow();
        Ereignisse();
        QTest::mouseClick(FormMain->BitBtnInfoProgramm, Qt::LeftButton);
        Ereignisse();
        QCOMPARE(int(InfoSeite), 3);
        QCOMPARE(f->PanelTitel->Caption(), QStringLiteral("Info zu diesem Programm"));
        // Title and glyphs follow the new page without the window being hidden first.
        QCOMPARE(glyphen(), (std::vector<QColor>{zu, zu, offen}));
    }
};

// The test application runs with the monitor size taken from the environment, the same size that
// layout() reads.
PYTH_TEST_MAIN(TestInformation, MonitorAusUmgebung().width(), MonitorAusUmgebung().height())
#include "test_information.moc"
