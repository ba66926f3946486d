// The proof menu on a 1280 x 1024 monitor, or on the monitor PYTH_MONITOR names (for
// example 1024x768): layout numbers, captions that fit, hints, entries of built windows,
// visited glyphs, the large picture, and the way from the start window to a proof and back.
#include "testhilfe.h"

#include "app/Fenster.h"
#include "windows/UnitMain.h"
#include "windows/UnitAuswahl4.h"

#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Removes each accelerator marker by replacing "&" and the character after it with that character
// alone, so "&5. &Using Tangents" becomes "5. Using Tangents" and "&&" becomes a single "&".
// allesSichtbar measures this shown text rather than the raw caption.
QString sichtbar(QString t)
{
    return t.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// A proof window as the menu sees it: "back to the menu" is its cancel button and hides it.
class TAttrappe : public TForm {
public:
    // The back button is also the window's AbbruchButton. Its click sets the global Abbrechen and
    // hides the window, which is all the menu needs in order to be shown again.
    TAttrappe()
    {
        Zurueck = new TBitBtn(this);
        Zurueck->setText(QStringLiteral("&zurück zur Auswahl"));
        AbbruchButton = Zurueck;
        connect(Zurueck, &QAbstractButton::clicked, this, [this] {
            Abbrechen = true;
            hide();
        });
    }
    TBitBtn *Zurueck;
    // Counts calls to FormActivate. navigation expects exactly one more for each time the dummy is
    // opened.
    int aktivierungen = 0;
    void FormActivate() override { ++aktivierungen; }
};

} // namespace

class TestMenue : public QObject {
    Q_OBJECT
    TVirtuelleUhr grundUhr;
    // The menu window, fetched once in initTestCase and shared by every test; cleanup hides it
    // again after each one.
    TFormAuswahl4 *m = nullptr;
    // A single dummy serves as the proof window for every test that registers it in the lookup
    // hash. It is deleted only in cleanupTestCase.
    TAttrappe *attrappe = nullptr;
    // Windows the stand-in lookup knows, by class name.
    QHash<QString, TForm *> fenster;

    // Shows the menu with the start window as its predecessor. It waits until the menu is exposed,
    // then handles pending events so that activation, which sets the enabled state of the buttons,
    // has run before the test checks anything.
    void menueZeigen()
    {
        FensterZeigen(m, FormMain);
        QVERIFY(QTest::qWaitForWindowExposed(m));
        Ereignisse();
    }

private slots:
    // The clock is installed before FensterErzeugen so that any waits of the start window's
    // picture are recorded, not slept.
    void initTestCase()
    {
        // The start window's picture plays on a clock that does not wait.
        SetzeUhr(&grundUhr);
        FensterErzeugen();
        m = qobject_cast<TFormAuswahl4 *>(Fenster(QStringLiteral("TFormAuswahl4"))); // created when first asked for
        QVERIFY(m);
        // Asking again returns the same instance, so every test works on one menu.
        QCOMPARE(Fenster(QStringLiteral("TFormAuswahl4")), m);
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        // Made after the window set, it is not part of it; it is reached only through the hash
        // that the tests plug in as FensterSuchen.
        attrappe = new TAttrappe;
    }

    // The lookup is pointed back at the window set before the dummy is deleted, so the menu keeps
    // no route to the deleted window while the window set is torn down.
    void cleanupTestCase()
    {
        m->FensterSuchen = [](const QString &k) { return Fenster(k); };
        delete attrappe;
        FensterLoeschen();
        SetzeUhr(nullptr);
    }

    // Each test starts on the non-waiting base clock, with Abbrechen set and German chosen,
    // because earlier tests change all three.
    void init()
    {
        SetzeUhr(&grundUhr);
        Abbrechen = true;
        Deutsch = true;
        Ereignisse();
    }

    // Undoes what the tests change: the lookup replaced by the hash, registered dummies and
    // visible windows. The next test then starts from a hidden menu over the real window set.
    void cleanup()
    {
        attrappe->hide();
        m->hide();
        m->FensterSuchen = [](const QString &k) { return Fenster(k); };
        fenster.clear();
        Ereignisse();
    }

    // Checks the static entry table against the buttons: 25 + 7 + 15 + 10 + 5 = 62 entries, each
    // with its own button name and window class.
    void eintragstabelle()
    {
        const auto &e = MenueEintraege();
        QCOMPARE(int(e.size()), 62);
        QCOMPARE(int(m->Knoepfe.size()), 62);
        // Indexed by the tab number 1 to 5, so slot 0 stays unused.
        int jeTab[6] = {};
        QSet<QString> namen, klassen;
        for (const TMenueEintrag &x : e) {
            ++jeTab[x.Tab];
            QCOMPARE(x.Nr, jeTab[x.Tab]); // numbered 1, 2, ... within each tab
            namen.insert(QString::fromLatin1(x.Button));
            klassen.insert(QString::fromLatin1(x.Fenster));
            // Every entry names a window of the window set, so it can become enabled.
            bool bekannt = false;
            for (const TFensterEintrag &f : FensterReihenfolge())
                bekannt = bekannt || QLatin1String(f.Klasse) == QLatin1String(x.Fenster);
            // Comparing class names character for character means a misspelt class fails here
            // instead of leaving its entry disabled forever.
            QVERIFY2(bekannt, x.Fenster);
        }
        QCOMPARE(jeTab[1], 25);
        QCOMPARE(jeTab[2], 7);
        QCOMPARE(jeTab[3], 15);
        QCOMPARE(jeTab[4], 10);
        QCOMPARE(jeTab[5], 5);
        QCOMPARE(namen.size(), 62);
        QCOMPARE(klassen.size(), 62);
        // The buttons stand on the tab of their entry.
        QWidget *seiten[5] = {m->TabSheetFlaechen, m->TabSheetAehnlich, m->TabSheetRechnung, m->TabSheetSchwer,
                              m->TabSheetSonst};
        // Knoepfe is in the order of the entry table, so index i pairs button and entry. Other
        // tests rely on this too.
        for (size_t i = 0; i < e.size(); ++i)
            QCOMPARE(m->Knoepfe[i]->parentWidget(), seiten[e[i].Tab - 1]);
    }

    // The expected widths follow max(min(B - 272, w + 56), wc + 56). First row: min(992, 286) =
    // 286 and max(286, 256) = 286. Third row: min(228, 286) = 228 wins over 206. Fourth row: 200 +
    // 56 = 256 overrides the cap of 228.
    void knopfbreite_data()
    {
        QTest::addColumn<int>("B");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("wc");
        QTest::addColumn<int>("bw");
        QTest::newRow("measured string widest") << 1264 << 230 << 200 << 286;
        QTest::newRow("a caption wider than the measured string") << 1264 << 230 << 260 << 316;
        QTest::newRow("narrow screen shrinks the buttons") << 500 << 230 << 150 << 228;
        QTest::newRow("narrow screen, caption would be cut") << 500 << 230 << 200 << 256;
    }
    void knopfbreite()
    {
        QFETCH(int, B);
        QFETCH(int, w);
        QFETCH(int, wc);
        QTEST(TFormAuswahl4::KnopfbreiteFuer(B, w, wc), "bw");
    }

    void layout()
    {
        // The picture area is the monitor less 16 in width and 40 in height, for example 1264 x
        // 984 on 1280 x 1024.
        const QSize mon = MonitorAusUmgebung();
        const int B = mon.width() - 16, H = mon.height() - 40;
        QCOMPARE(BildBreite, B);
        QCOMPARE(BildHoehe, H);
        QRect zurueck, deutsch;
        int panelHoehe = 0, bh = 0;
        if (mon == QSize(1280, 1024)) {
            zurueck = QRect(1103, 791, 129, 129);
            deutsch = QRect(1136, 395, 62, 48);
            panelHoehe = 848;
            bh = 42; // rounded(792 / 16) - 8, 49.5 going to the even 50
        } else if (mon == QSize(1024, 768)) {
            zurueck = QRect(847, 535, 129, 129);
            deutsch = QRect(880, 267, 62, 48);
            panelHoehe = 592;
            bh = 26; // rounded(536 / 16) - 8, 33.5 going to the even 34
        } else {
            QSKIP("layout numbers are known for 1280x1024 and 1024x768");
        }
        QCOMPARE(m->BitBtnZurueck->geometry(), zurueck);
        QCOMPARE(m->ImageDeutsch->geometry(), deutsch);
        QCOMPARE(m->ImageEnglisch->geometry(), deutsch.translated(0, 64));

        // Button width from the measured caption, but wide enough for the widest caption.
        const QFontMetrics fm(SchriftPunkte(SchriftKlein, true));
        QCOMPARE(m->Labeltest->text(), QStringLiteral("12. nach J.N. &Ruzadeduderad (2)"));
        QCOMPARE(m->MessBreite, fm.horizontalAdvance(QStringLiteral("12. nach J.N. Ruzadeduderad (2)")));
        // The same formula as the knopfbreite rows. The measured caption and 56 pixels of margin
        // are capped by the screen width, but never narrower than the widest caption plus 56.
        const int bw = Maximum(Minimum(B - 272, m->MessBreite + 56), m->BreitesteCaption + 56);
        // e is the content width of two button columns plus 144 between and around them. g splits
        // the space left of the back button into eight margins: the panel takes e + 6g, and the
        // page control sits g inside it with width e + 4g.
        const int e = 2 * bw + 144, g = (zurueck.x() - e) / 8;
        QCOMPARE(m->Knopfbreite, bw);
        QCOMPARE(m->Inhaltsbreite, e);
        QCOMPARE(m->Rand, g);
        // A zero or negative margin would mean the two columns do not fit left of the back button
        // on this monitor.
        QVERIFY(g > 0);

        QCOMPARE(m->PanelAuswahl->geometry(), QRect(g, 80, e + 6 * g, panelHoehe));
        QCOMPARE(m->PageControl1->geometry(), QRect(g, 40, e + 4 * g, panelHoehe - 56));
        QCOMPARE(m->Label1->pos(), QPoint(143, 8));
        QCOMPARE(m->PanelDatum->geometry(), QRect(8, 8, 81, 25));
        QCOMPARE(m->PanelTitel->y(), 8);
        QCOMPARE(m->PanelTitel->height(), 49);
        QCOMPARE(m->PanelTitel->geometry().right(), m->PanelAuswahl->geometry().right());
        QVERIFY(!m->PanelTitel->geometry().intersects(m->PanelDatum->geometry()));

        QCOMPARE(m->Knopfhoehe, bh);
        // The right column ends one margin g short of the page control's right edge.
        const int x2 = m->PageControl1->width() - bw - g;
        auto lage = [&](const char *name) { return m->Knopf(QString::fromLatin1(name))->geometry(); };
        // Tab 1: entries 1-5 in rows 0-4, 6-13 in rows 6-13, 14/15 right in rows 0/1, 16-25 right from row 3.
        QCOMPARE(lage("BitBtnErg0"), QRect(g, 32, bw, bh));
        QCOMPARE(lage("BitBtnVinc"), QRect(g, 4 * (bh + 8) + 32, bw, bh));
        QCOMPARE(lage("BitBtnZer1"), QRect(g, 6 * (bh + 8) + 32, bw, bh));
        QCOMPARE(lage("BitBtnGuth"), QRect(g, 13 * (bh + 8) + 32, bw, bh));
        QCOMPARE(lage("BitBtnAdam"), QRect(x2, 32, bw, bh));
        QCOMPARE(lage("BitBtnAbul"), QRect(x2, bh + 8 + 32, bw, bh));
        QCOMPARE(lage("BitBtnDre1"), QRect(x2, 3 * (bh + 8) + 32, bw, bh));
        QCOMPARE(lage("BitBtnMalS"), QRect(x2, 12 * (bh + 8) + 32, bw, bh));
        // bottom() is the last pixel row, so bottom() + 1 is the edge below it. The heading ends
        // at 24, 8 pixels above the first row at 32.
        QCOMPARE(m->LabelErggGleich->geometry().bottom() + 1, 24);
        QCOMPARE(m->LabelErggGleich->x(), g + 32);
        // Row 6 starts at 6 * (bh + 8) + 32 = 6 * bh + 80, so this heading ends 8 pixels above it.
        // With bh = 42 that is 324.
        QCOMPARE(m->LabelZerlgGleich->geometry().bottom() + 1, 6 * bh + 72);
        // Likewise 3 * (bh + 8) + 24 is 8 above row 3 of the right column, and the heading is
        // indented 32 like the left one.
        QCOMPARE(m->LabelSonstManipu->geometry().bottomLeft() + QPoint(0, 1), QPoint(x2 + 32, 3 * bh + 48));
        // Tabs 2-5: rows of bh + 16 from 56.
        QCOMPARE(lage("BitBtnKnoe"), QRect(g, 56 + 3 * (bh + 16), bw, bh));
        QCOMPARE(lage("BitBtnTang"), QRect(x2, 56, bw, bh));
        QCOMPARE(lage("BitBtnLeVa"), QRect(g, 56 + 7 * (bh + 16), bw, bh));
        QCOMPARE(lage("BitBtnDreT"), QRect(x2, 56, bw, bh));
        QCOMPARE(lage("BitBtnHohn"), QRect(x2, 56 + 6 * (bh + 16), bw, bh));
        QCOMPARE(lage("BitBtnInk2"), QRect(x2, 56, bw, bh));
        QCOMPARE(lage("BitBtnTrig"), QRect(x2, 56 + 4 * (bh + 16), bw, bh));
        QCOMPARE(lage("BitBtnPTri"), QRect(g, 56 + 4 * (bh + 16), bw, bh));
        // Each tab's portrait panel is 144 x 170, centred in the page control at y 80. Its image
        // is inset 4 on each side, giving 136 x 162.
        for (TPanel *p : {m->PanelFoto1, m->PanelFoto2, m->PanelFoto3, m->PanelFoto4, m->PanelFoto5})
            QCOMPARE(p->geometry(), QRect((m->PageControl1->width() - 144) / 2, 80, 144, 170));
        QCOMPARE(m->ImageFoto3->geometry(), QRect(4, 4, 136, 162));
        QCOMPARE(m->PanelfotoGross->y(), m->PageControl1->y() + 72);
        QCOMPARE(m->PanelfotoGross->x(), (m->PanelAuswahl->width() - m->PanelfotoGross->width()) / 2);
    }

    // What a person sees on every monitor: every button whole on its page, apart from the
    // others and from the portrait, every caption of both languages inside its button, the
    // tabs side by side without scroll arrows, the selection panel left of "back".
    void allesSichtbar()
    {
        menueZeigen();
        QVERIFY(m->PanelAuswahl->geometry().right() < m->BitBtnZurueck->x());
        QVERIFY(m->PanelAuswahl->x() >= 0);
        QVERIFY(m->BitBtnZurueck->geometry().bottom() < m->height());
        QWidget *seiten[5] = {m->TabSheetFlaechen, m->TabSheetAehnlich, m->TabSheetRechnung, m->TabSheetSchwer,
                              m->TabSheetSonst};
        TPanel *fotos[5] = {m->PanelFoto1, m->PanelFoto2, m->PanelFoto3, m->PanelFoto4, m->PanelFoto5};
        const auto &e = MenueEintraege();
        // Every placed rectangle goes into the list, so each button is checked against the
        // portrait, the tab 1 headings and every button placed before it on the same page.
        // Together this checks all pairs.
        for (int t = 0; t < 5; ++t) {
            m->PageControl1->setCurrentIndex(t);
            Ereignisse();
            QVERIFY(seiten[t]->isVisible());
            const QRect seite = seiten[t]->rect();
            QVERIFY(seite.contains(fotos[t]->geometry()));
            std::vector<QRect> belegt = {fotos[t]->geometry()};
            if (t == 0)
                for (TLabel *l : {m->LabelErggGleich, m->LabelZerlgGleich, m->LabelSonstManipu})
                    belegt.push_back(l->geometry());
            for (size_t i = 0; i < e.size(); ++i) {
                if (e[i].Tab != t + 1)
                    continue;
                const QRect r = m->Knoepfe[i]->geometry();
                QVERIFY2(seite.contains(r), e[i].Button);
                QVERIFY2(m->Knoepfe[i]->isVisible(), e[i].Button);
                for (const QRect &b : belegt)
                    QVERIFY2(!r.intersects(b), e[i].Button);
                belegt.push_back(r);
            }
        }
        m->PageControl1->setCurrentIndex(0);
        for (bool d : {true, false}) {
            QTest::mouseClick(d ? m->ImageDeutsch : m->ImageEnglisch, Qt::LeftButton);
            for (TBitBtn *k : m->Knoepfe) {
                const int tw = QFontMetrics(k->font()).horizontalAdvance(sichtbar(k->text()));
                // The 56 pixels are the same margin the width formula adds, so a caption that fits
                // by measure also leaves room for the glyph.
                QVERIFY2(tw + 56 <= k->width(), qPrintable(k->text()));
            }
            // A tab bar whose preferred width exceeds the control would show scroll arrows, and
            // its last tabs would leave the visible strip.
            QVERIFY(m->PageControl1->tabBar()->sizeHint().width() <= m->PageControl1->width());
            for (int t = 0; t < 5; ++t)
                QVERIFY(m->PageControl1->tabBar()->tabRect(t).right() < m->PageControl1->width());
            QVERIFY(m->Label1->geometry().bottom() < m->PageControl1->y());
        }
    }

    void captions_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zurueck");
        QTest::addColumn<QString>("reiter1");
        QTest::addColumn<QString>("reiter5");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("trig");
        QTest::addColumn<QString>("tang");
        // Expected texts keep their accelerator markers, because the raw button text is compared.
        // English and German place them differently.
        QTest::newRow("deutsch") << true << "Satz des Pythagoras: Bilder und wenig oder keine Worte" << "&zurück"
                                 << " Manipulationen von Flächenstücken " << " Keine Beweise! " << "Ergänzungsgleichheit:"
                                 << "10&. mit etwas Trigonometrie" << "&5. mit Tangenten";
        QTest::newRow("english") << false << "Theorem Of Pythagoras: Pictures And A Few Or No Words" << "&Go back"
                                 << " Manipulations of Parts of Figures " << " No Proofs! " << "Equality By Adding Figures"
                                 << "1&0. With some &trigonometry" << "&5. &Using Tangents";
    }
    void captions()
    {
        QFETCH(bool, deutsch);
        menueZeigen();
        QTest::mouseClick(deutsch ? m->ImageDeutsch : m->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(Deutsch, deutsch);
        QTEST(m->PanelTitel->Caption(), "titel");
        QTEST(m->BitBtnZurueck->text(), "zurueck");
        QTEST(m->PageControl1->tabText(0), "reiter1");
        QTEST(m->PageControl1->tabText(4), "reiter5");
        QTEST(m->LabelErggGleich->text(), "ueberschrift");
        QTEST(m->Knopf(QStringLiteral("BitBtnTrig"))->text(), "trig");
        QTEST(m->Knopf(QStringLiteral("BitBtnTang"))->text(), "tang");
        QCOMPARE(m->windowTitle(), deutsch ? QStringLiteral("Satz des Pythagoras") : QStringLiteral("Pythagoras´ Theorem"));
    }

    void hinweise()
    {
        // The buttons with a note on the proof or its author; all others have none.
        const QSet<QString> mitHinweis = {
            "BitBtnVinc", "BitBtnTha1", "BitBtnTha2", "BitBtnPeri", "BitBtnRuvH", "BitBtnDre3", "BitBtnLecc",
            "BitBtnBha1", "BitBtnBha2", "BitBtnBhV1", "BitBtnBhV2", "BitBtnEins", "BitBtnTang", "BitBtnLeVa",
            "BitBtnDreT", "BitBtnMolo", "BitBtnQuan", "BitBtnRei1", "BitBtnRei2", "BitBtnLeib", "BitBtnGarf",
            "BitBtnInk1", "BitBtnInk2", "BitBtnLoom", "BitBtnEukl", "BitBtnGuth", "BitBtnPark", "BitBtnPace",
            "BitBtnAlan", "BitBtnKnoe", "BitBtnDado", "BitBtnLemo", "BitBtnCond"};
        // In both languages a button has a tooltip exactly when its name is among these 33.
        // Calling CaptionsDeutschEnglisch directly applies the language without any click.
        for (bool d : {true, false}) {
            Deutsch = d;
            m->CaptionsDeutschEnglisch();
            for (TBitBtn *k : m->Knoepfe)
                QVERIFY2(k->toolTip().isEmpty() != mitHinweis.contains(k->objectName()), qPrintable(k->objectName()));
        }
        Deutsch = true;
        m->CaptionsDeutschEnglisch();
        QCOMPARE(m->Knopf(QStringLiteral("BitBtnPeri"))->toolTip(),
                 QStringLiteral("versuchte sich als nicht professioneller Mathematiker auch an der \"Quadratur des Kreises\""));
        QCOMPARE(m->Knopf(QStringLiteral("BitBtnRei2"))->toolTip(),
                 QStringLiteral("im 18.Jh. \"Lehrer der Weltweisheit\" in Regensburg"));
        QVERIFY(m->Knopf(QStringLiteral("BitBtnGuth"))->toolTip().contains(QStringLiteral("1914")));
        Deutsch = false;
        m->CaptionsDeutschEnglisch();
        QCOMPARE(m->Knopf(QStringLiteral("BitBtnPeri"))->toolTip(),
                 QStringLiteral("as a non-professional mathematician he also tried his hand at \"squaring the circle\""));
        QCOMPARE(m->Knopf(QStringLiteral("BitBtnVinc"))->toolTip(), QStringLiteral("not only famous painter, sculptor and architect"));
        QCOMPARE(m->ImageEnglisch->toolTip(), QStringLiteral("Language: mostly English"));
    }

    void nurGebauteFensterAktiv()
    {
        // With the window set itself: an entry is enabled exactly when its window exists.
        menueZeigen();
        const auto &e = MenueEintraege();
        // Here FensterSuchen is still the real lookup, so an entry's enabled state must match
        // whether the window set has built that class.
        for (size_t i = 0; i < e.size(); ++i)
            QCOMPARE(m->Knoepfe[i]->isEnabled(), Fenster(QString::fromLatin1(e[i].Fenster)) != nullptr);
        m->hide();

        // A window joining the set enables its entry at the next activation; a click on a
        // disabled entry does nothing.
        m->FensterSuchen = [this](const QString &k) { return fenster.value(k, nullptr); };
        m->FensterVorhanden = {}; // enabled where FensterSuchen finds a window
        menueZeigen();
        TBitBtn *eukl = m->Knopf(QStringLiteral("BitBtnEukl"));
        QVERIFY(!eukl->isEnabled());
        QTest::mouseClick(eukl, Qt::LeftButton);
        QVERIFY(!attrappe->isVisible());
        // The dummy is registered under the class that the BitBtnEukl entry names. Only that entry
        // becomes enabled, as the check on BitBtnErg1 shows.
        fenster.insert(QStringLiteral("TFormRedazo"), attrappe);
        m->hide();
        // The state is recomputed only when the menu is activated, so the menu is hidden and shown
        // again.
        menueZeigen();
        QVERIFY(eukl->isEnabled());
        QVERIFY(!m->Knopf(QStringLiteral("BitBtnErg1"))->isEnabled());
        QTest::mouseClick(eukl, Qt::LeftButton);
        Ereignisse();
        QVERIFY(attrappe->isVisible());
        // Opening a proof records the menu as its predecessor; that is where the proof's way back
        // leads.
        QCOMPARE(attrappe->Vorgaenger, m);
    }

    void besuchteGlyphen()
    {
        // The bright glyph is saved and replaced by plain red, so that a visited mark shows as a
        // colour the test can name. It is restored at the end.
        const QPixmap hellAlt = m->BitBtnPythHell->Glyph();
        m->BitBtnPythHell->SetzeGlyph(Einfarbig(Qt::red));
        m->FensterSuchen = [this](const QString &k) { return fenster.value(k, nullptr); };
        m->FensterVorhanden = {}; // enabled where FensterSuchen finds a window
        fenster.insert(QStringLiteral("TFormZizoz"), attrappe);
        fenster.insert(QStringLiteral("TFormZazur"), attrappe);
        menueZeigen();
        TBitBtn *knoe = m->Knopf(QStringLiteral("BitBtnKnoe"));
        TBitBtn *hohn = m->Knopf(QStringLiteral("BitBtnHohn"));
        const QColor vorher = GlyphFarbe(knoe);
        QVERIFY(vorher != QColor(Qt::red));
        // The glyph must fit the button height less 8 pixels.
        QVERIFY(knoe->Glyph().height() <= m->Knopfhoehe - 8);

        m->PageControl1->setCurrentWidget(m->TabSheetAehnlich);
        QTest::mouseClick(knoe, Qt::LeftButton);
        Ereignisse();
        QVERIFY(attrappe->isVisible());
        QCOMPARE(GlyphFarbe(knoe), QColor(Qt::red));
        // Besucht takes an index into Knoepfe, found here by searching for the button.
        QVERIFY(m->Besucht(int(std::find(m->Knoepfe.begin(), m->Knoepfe.end(), knoe) - m->Knoepfe.begin())));

        // Back from the proof, English, and back to German: the mark stays, the others stay dark.
        QTest::mouseClick(attrappe->Zurueck, Qt::LeftButton);
        Ereignisse();
        QVERIFY(m->isVisible());
        QTest::mouseClick(m->ImageEnglisch, Qt::LeftButton);
        QCOMPARE(knoe->text(), QStringLiteral("&4. After Zizoz/Vozeriradoz"));
        QCOMPARE(GlyphFarbe(knoe), QColor(Qt::red));
        QCOMPARE(GlyphFarbe(hohn), vorher);
        QTest::mouseClick(m->ImageDeutsch, Qt::LeftButton);
        QCOMPARE(GlyphFarbe(knoe), QColor(Qt::red));
        // Closing the menu and opening it again keeps the mark for the rest of the run.
        m->close();
        menueZeigen();
        QCOMPARE(GlyphFarbe(knoe), QColor(Qt::red));
        QCOMPARE(GlyphFarbe(hohn), vorher);
        m->BitBtnPythHell->SetzeGlyph(hellAlt);
    }

    void grossesBild()
    {
        menueZeigen();
        QVERIFY(!m->PanelfotoGross->isVisible());
        // Index 2 is the third tab, whose thumbnail is ImageFoto3. A click on the large image
        // hides the panel again, and the same holds for tab 1's thumbnail.
        m->PageControl1->setCurrentIndex(2);
        QTest::mouseClick(m->ImageFoto3, Qt::LeftButton);
        QVERIFY(m->PanelfotoGross->isVisible());
        QVERIFY(m->PanelAuswahl->rect().contains(m->PanelfotoGross->geometry()));
        QCOMPARE(m->ImageFotoGross->geometry().topLeft(), QPoint(4, 4));
        QTest::mouseClick(m->ImageFotoGross, Qt::LeftButton);
        QVERIFY(!m->PanelfotoGross->isVisible());
        m->PageControl1->setCurrentIndex(0);
        QTest::mouseClick(m->ImageFoto1, Qt::LeftButton);
        QVERIFY(m->PanelfotoGross->isVisible());
        QTest::mouseClick(m->ImageFotoGross, Qt::LeftButton);
        QVERIFY(!m->PanelfotoGross->isVisible());
    }

    // Start window -> menu -> proof -> menu -> start window, with the language chosen on the way.
    void navigation()
    {
        m->FensterSuchen = [this](const QString &k) { return fenster.value(k, nullptr); };
        m->FensterVorhanden = {}; // enabled where FensterSuchen finds a window
        fenster.insert(QStringLiteral("TFormZodod"), attrappe);
        QVERIFY(!m->isVisible());
        FormMain->activateWindow();
        FormMain->setFocus();
        // Return goes to the focused start window, whose default button opens the menu.
        QTest::keyClick(FormMain, Qt::Key_Return); // "&Auf geht´s" is the default button
        QVERIFY(QTest::qWaitForWindowExposed(m));
        Ereignisse();
        QCOMPARE(m->Vorgaenger, static_cast<TForm *>(FormMain));
        QCOMPARE(m->PageControl1->currentIndex(), 0);
        TBitBtn *vinc = m->Knopf(QStringLiteral("BitBtnVinc"));
        QCOMPARE(vinc->text(), QStringLiteral(" &5. nach Direziro da Zodod"));

        // The proof's three ways back: its button, Escape and the close box.
        for (int weg = 0; weg < 3; ++weg) {
            const int vorher = attrappe->aktivierungen;
            QTest::mouseClick(vinc, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(attrappe));
            Ereignisse();
            // Each opening activates the proof window exactly once.
            QCOMPARE(attrappe->aktivierungen, vorher + 1);
            if (weg == 0)
                QTest::mouseClick(attrappe->Zurueck, Qt::LeftButton);
            else if (weg == 1)
                QTest::keyClick(attrappe, Qt::Key_Escape);
            else
                attrappe->close();
            Ereignisse();
            QVERIFY(!attrappe->isVisible());
            QVERIFY(m->isVisible());
        }

        // English chosen in the proof window holds in the menu when it shows again.
        QTest::mouseClick(vinc, Qt::LeftButton);
        Ereignisse();
        // The language is switched while the proof is in front. When the menu comes back, its
        // captions follow the global language.
        Deutsch = false;
        attrappe->close();
        Ereignisse();
        QCOMPARE(vinc->text(), QStringLiteral(" &5. After Direziro da Zodod"));
        QCOMPARE(m->BitBtnZurueck->text(), QStringLiteral("&Go back"));

        // The menu's "back" and Escape return to the start window, which replays its picture.
        for (int weg = 0; weg < 3; ++weg) {
            if (!m->isVisible())
                menueZeigen();
            // A fresh virtual clock for each pass records the waits of the start window's replayed
            // picture. There are 32 each time.
            TVirtuelleUhrAktiv uhr;
            Abbrechen = false;
            if (weg == 0)
                QTest::mouseClick(m->BitBtnZurueck, Qt::LeftButton);
            else if (weg == 1)
                QTest::keyClick(m, Qt::Key_Escape);
            else
                m->close();
            QVERIFY(Abbrechen);
            Ereignisse();
            QVERIFY(!m->isVisible());
            QVERIFY(FormMain->isVisible());
            QCOMPARE(int(uhr.uhr.Wartezeiten.size()), 32);
        }
        // The start window shown again speaks the language chosen on the way.
        QCOMPARE(FormMain->BitBtnStart->text(), QStringLiteral("Let´s &start"));
        // Restores German for the window set, which later tests share.
        Deutsch = true;
        FormMain->Waehlesprache(true);
    }

    // The way through a real proof window, where one is built.
    void echtesBeweisfenster()
    {
        const auto &e = MenueEintraege();
        size_t i = 0;
        // Looks for the first entry whose proof window the window set has built, and skips the
        // test if there is none.
        while (i < e.size() && !Fenster(QString::fromLatin1(e[i].Fenster)))
            ++i;
        if (i == e.size())
            QSKIP("no proof window is built yet");
        TForm *f = Fenster(QString::fromLatin1(e[i].Fenster));
        menueZeigen();
        QVERIFY(m->Knoepfe[i]->isEnabled());
        // Switches to the entry's own tab so that its button is shown when it is clicked.
        m->PageControl1->setCurrentIndex(e[i].Tab - 1);
        for (int weg = 0; weg < 2; ++weg) {
            QTest::mouseClick(m->Knoepfe[i], Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(f));
            Ereignisse();
            QVERIFY(m->Besucht(int(i)));
            QVERIFY(f->AbbruchButton);
            // A real proof window's cancel button carries the German back caption, since init
            // chose German.
            QCOMPARE(f->AbbruchButton->text(), QStringLiteral("&zurück zur Auswahl"));
            if (weg == 0)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                f->close();
            Ereignisse();
            QVERIFY(!f->isVisible());
            QVERIFY(m->isVisible());
        }
        m->PageControl1->setCurrentIndex(0);
    }
};

// The test windows are set up for the monitor taken from the environment, the same one that layout
// checks its numbers against.
PYTH_TEST_MAIN(TestMenue, MonitorAusUmgebung().width(), MonitorAusUmgebung().height())
#include "test_menue.moc"
