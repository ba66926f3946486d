// The controls of the control columns: tempo bars with their up-down in every range, radio
// groups with no item chosen and a language switch, check boxes, the state table and the flags.
#include "skalahilfe.h"
#include "testhilfe.h"

#include "platform/Regler.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// A shown parent in a known colour for the controls of one case.
struct TFlaeche {
    QWidget w;
    explicit TFlaeche(QColor farbe = QColor(0xC0, 0xFF, 0xFF))
    {
        QPalette pal = w.palette();
        pal.setColor(QPalette::Window, farbe);
        w.setPalette(pal);
        w.setAutoFillBackground(true);
        w.setGeometry(0, 0, 600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // A click where the window shows something, delivered to whatever lies there.
    void klickBei(QPoint p) { QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, p); }
};

bool Nahe(QColor a, QColor b, int toleranz = 8)
{
    return qAbs(a.red() - b.red()) <= toleranz && qAbs(a.green() - b.green()) <= toleranz
           && qAbs(a.blue() - b.blue()) <= toleranz;
}

// A click on the box or circle of a check box or radio button, where a person clicks.
void KlickAuf(QAbstractButton *k)
{
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// The colour the centre of a picture shows.
QColor Mitte(const QString &bild)
{
    const QImage i(bild);
    return i.pixelColor(i.width() / 2, i.height() / 2);
}

} // namespace

class TestRegler : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- tempo bars

    void tempoLeiste_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::newRow("proof tempo 1..4") << 1 << 4 << 3;
        QTest::newRow("rotation tempo 1..10") << 1 << 10 << 7;
        QTest::newRow("angle 1..30") << 1 << 30 << 8;
        QTest::newRow("depth 2..12") << 2 << 12 << 8;
    }

    void tempoLeiste()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        TFlaeche f;
        TTempoLeiste t(&f.w, min, max, start, true);
        t.Platzieren(4, 40, 109);
        QSignalSpy geaendert(&t, &TTempoLeiste::Geaendert);
        QSignalSpy klick(t.UpDown, &TUpDownRegler::Klick);
        QCOMPARE(t.Position(), start);
        QCOMPARE(t.UpDown->Position(), start);

        // Up to the upper bound one step per click, slider and up-down together; further
        // clicks at the bound change and report nothing.
        for (int p = start + 1; p <= max; ++p) {
            QTest::mouseClick(t.UpDown->Rechts, Qt::LeftButton);
            QCOMPARE(t.Slider->value(), p);
            QCOMPARE(t.UpDown->Position(), p);
        }
        QCOMPARE(geaendert.size(), max - start);
        QTest::mouseClick(t.UpDown->Rechts, Qt::LeftButton);
        QTest::mouseClick(t.UpDown->Rechts, Qt::LeftButton);
        QCOMPARE(t.Position(), max);
        QCOMPARE(geaendert.size(), max - start);
        QCOMPARE(klick.size(), max - start);

        // Down to the lower bound, the last report carrying the lower bound.
        geaendert.clear();
        for (int i = 0; i < max - min + 2; ++i)
            QTest::mouseClick(t.UpDown->Links, Qt::LeftButton);
        QCOMPARE(t.Position(), min);
        QCOMPARE(t.UpDown->Position(), min);
        QCOMPARE(geaendert.size(), max - min);
        QCOMPARE(geaendert.last().at(0).toInt(), min);

        // The slider moved by the user (keys) or by code takes the up-down along, bounded.
        t.Slider->setFocus();
        QTest::keyClick(t.Slider, Qt::Key_Right);
        QCOMPARE(t.UpDown->Position(), min + 1);
        QTest::keyClick(t.Slider, Qt::Key_End);
        QCOMPARE(t.UpDown->Position(), max);
        t.SetzePosition(max + 5);
        QCOMPARE(t.Position(), max);
        t.Slider->setValue(min - 3);
        QCOMPARE(t.UpDown->Position(), min);
        QCOMPARE(geaendert.last().at(0).toInt(), min);
        // Clicking the up-down after the slider moved continues from the slider's position.
        t.Slider->setValue((min + max) / 2);
        QTest::mouseClick(t.UpDown->Rechts, Qt::LeftButton);
        QCOMPARE(t.Position(), (min + max) / 2 + 1);
    }

    void tempoLeisteLayout()
    {
        // The control column's numbers: slider, up-down and caption line from one call.
        const QColor grund(0xC0, 0xFF, 0xFF);
        TFlaeche f(grund);
        TTempoLeiste t(&f.w, 1, 4, 3, true);
        t.Platzieren(4, 40, 109);
        QCOMPARE(t.Slider->geometry(), QRect(4, 40, 109, 33));
        QCOMPARE(t.UpDown->geometry(), QRect(112, 40, 41, 29));
        QCOMPARE(t.Beschriftung->geometry(), QRect(4, 72, 109, 17));
        QCOMPARE(t.Slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(t.Slider->tickInterval(), 1);
        QCOMPARE(t.Slider->pageStep(), 5);
        // The caption line lies on the parent's colour and shows its words.
        t.SetzeBeschriftung(QStringLiteral("langsam    schnell"));
        QCOMPARE(t.BeschriftungsText(), QStringLiteral("langsam    schnell"));
        QCOMPARE(t.BeschriftungLinks->text(), QStringLiteral("langsam"));
        QCOMPARE(t.BeschriftungRechts->text(), QStringLiteral("schnell"));
        t.Beschriftung->setFont(SchriftPunkte(8, true));
        const QImage bild = f.w.grab().toImage();
        int schrift = 0, flaeche = 0;
        for (int x = 4; x < 113; ++x)
            for (int y = 73; y < 89; ++y, ++flaeche)
                schrift += bild.pixelColor(x, y) != grund;
        QVERIFY2(schrift > 20 && schrift < flaeche / 2, qPrintable(QString::number(schrift)));

        // Without a caption line there is none to place or to write.
        TTempoLeiste ohne(&f.w, 1, 10, 7);
        QVERIFY(!ohne.Beschriftung);
        ohne.SetzeGeometrie(QRect(4, 200, 150, 33), QRect(160, 200, 41, 29));
        ohne.SetzeBeschriftung(QStringLiteral("x"));
        QCOMPARE(ohne.UpDown->geometry(), QRect(160, 200, 41, 29));

        // A disabled or hidden bar takes all its parts along.
        t.SetzeAktiv(false);
        QVERIFY(!t.Slider->isEnabled() && !t.UpDown->isEnabled());
        QSignalSpy geaendert(&t, &TTempoLeiste::Geaendert);
        QTest::mouseClick(t.UpDown->Rechts, Qt::LeftButton);
        QCOMPARE(geaendert.size(), 0);
        t.SetzeSichtbar(false);
        QVERIFY(!t.Slider->isVisible() && !t.UpDown->isVisible() && !t.Beschriftung->isVisible());
    }

    void tempoWorteAnDenEnden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::newRow("deutsch") << "langsam    schnell" << "langsam" << "schnell";
        QTest::newRow("english") << "slowly       fast" << "slowly" << "fast";
    }
    void tempoWorteAnDenEnden()
    {
        // The first word begins under the slider's left end, the last one ends under its right
        // end (not under a tick in between), whatever the words' widths.
        QFETCH(QString, text);
        const QColor grund(0xC0, 0xFF, 0xFF);
        TFlaeche f(grund);
        TTempoLeiste t(&f.w, 1, 4, 3, true);
        t.Platzieren(4, 40, 109);
        t.Beschriftung->setFont(SchriftPunkte(8, true));
        t.SetzeBeschriftung(text);
        QTEST(t.BeschriftungLinks->text(), "links");
        QTEST(t.BeschriftungRechts->text(), "rechts");
        const QImage bild = f.w.grab().toImage();
        int erste = -1, letzte = -1;
        for (int x = 0; x < bild.width(); ++x)
            for (int y = 73; y < 89; ++y)
                if (bild.pixelColor(x, y) != grund) {
                    if (erste < 0)
                        erste = x;
                    letzte = x;
                }
        const int sliderLinks = t.Slider->x(), sliderRechts = t.Slider->geometry().right();
        QVERIFY2(erste >= sliderLinks && erste <= sliderLinks + 2, qPrintable(QString::number(erste)));
        QVERIFY2(letzte <= sliderRechts && letzte >= sliderRechts - 2, qPrintable(QString::number(letzte)));
        // Between the words only the parent's colour: two words, not one centred line.
        const int luecke = sliderLinks + QFontMetrics(t.Beschriftung->font()).horizontalAdvance(t.BeschriftungLinks->text()) + 2;
        const int rechtsAnfang = sliderRechts - QFontMetrics(t.Beschriftung->font()).horizontalAdvance(t.BeschriftungRechts->text()) - 2;
        QVERIFY(luecke < rechtsAnfang);
        for (int x = luecke; x < rechtsAnfang; ++x)
            for (int y = 73; y < 89; ++y)
                QCOMPARE(bild.pixelColor(x, y), grund);
    }

    void tempoLeisteNeuerBereich()
    {
        TFlaeche f;
        TTempoLeiste t(&f.w, 1, 10, 7);
        QSignalSpy geaendert(&t, &TTempoLeiste::Geaendert);
        t.SetzeBereich(1, 4);
        QCOMPARE(t.Position(), 4);
        QCOMPARE(t.UpDown->Position(), 4);
        QCOMPARE(geaendert.size(), 1);
        QTest::mouseClick(t.UpDown->Rechts, Qt::LeftButton);
        QCOMPARE(t.Position(), 4);
        t.SetzeBereich(2, 12);
        QCOMPARE(t.UpDown->Minimum(), 2);
        QCOMPARE(t.UpDown->Maximum(), 12);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(t.UpDown->Links, Qt::LeftButton);
        QCOMPARE(t.Position(), 2);
    }

    void upDownHaeltUndWiederholt()
    {
        TFlaeche f;
        auto *knopf = new QPushButton(QStringLiteral("weiter"), &f.w);
        knopf->show();
        TUpDownRegler u(&f.w);
        u.SetzeBereich(1, 30);
        u.SetzePosition(1);
        u.setGeometry(200, 40, 41, 29);
        u.show();
        f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        knopf->setFocus();
        QCOMPARE(QApplication::focusWidget(), knopf);
        QTest::mouseClick(u.Rechts, Qt::LeftButton);
        QCOMPARE(u.Position(), 2);
        // The arrows take no focus: the focused button keeps it.
        QCOMPARE(QApplication::focusWidget(), knopf);
        // Held down, the arrow repeats.
        QTest::mousePress(u.Rechts, Qt::LeftButton);
        QTest::qWait(1000);
        QTest::mouseRelease(u.Rechts, Qt::LeftButton);
        QVERIFY2(u.Position() > 3, qPrintable(QString::number(u.Position())));
        // Code sets the position bounded and without a report.
        QSignalSpy klick(&u, &TUpDownRegler::Klick);
        u.SetzePosition(99);
        QCOMPARE(u.Position(), 30);
        u.SetzePosition(-4);
        QCOMPARE(u.Position(), 1);
        QCOMPARE(klick.size(), 0);
    }

    // ---------------------------------------------------------------- radio groups

    void radioGruppeOhneItem()
    {
        TFlaeche f;
        TRadioGruppe g(&f.w);
        g.SetzeTitel(QStringLiteral(" Farben: "));
        g.SetzeItems({QStringLiteral("wie sonst im Programm"), QStringLiteral("einfarbig  grünlich"),
                      QStringLiteral("in \"Generation\"  gleich"), QStringLiteral("\"G.\" deutlich verschieden")});
        g.setGeometry(10, 10, 300, 160);
        g.show();
        QSignalSpy klick(&g, &TRadioGruppe::Klick);
        auto keinerGewaehlt = [&] {
            for (int i = 0; i < g.Anzahl(); ++i)
                if (g.Knopf(i)->isChecked())
                    return false;
            return true;
        };

        // A new group has no item chosen.
        QCOMPARE(g.ItemIndex(), -1);
        QVERIFY(keinerGewaehlt());

        // Code chooses silently; the user's choice of another item is reported.
        g.SetzeItemIndex(2);
        QVERIFY(g.Knopf(2)->isChecked());
        QCOMPARE(klick.size(), 0);
        KlickAuf(g.Knopf(3));
        QCOMPARE(g.ItemIndex(), 3);
        QVERIFY(g.Knopf(3)->isChecked() && !g.Knopf(2)->isChecked());
        QCOMPARE(klick.size(), 1);
        QCOMPARE(klick.last().at(0).toInt(), 3);
        // A click on the chosen item changes nothing.
        KlickAuf(g.Knopf(3));
        QCOMPARE(klick.size(), 1);

        // Back to no item, and from there the same item again is a new choice.
        g.SetzeItemIndex(-1);
        QCOMPARE(g.ItemIndex(), -1);
        QVERIFY(keinerGewaehlt());
        KlickAuf(g.Knopf(3));
        QCOMPARE(g.ItemIndex(), 3);
        QCOMPARE(klick.size(), 2);
        g.SetzeItemIndex(7);
        QCOMPARE(g.ItemIndex(), -1);
        QVERIFY(keinerGewaehlt());

        // The arrow keys choose the next item like a click.
        g.SetzeItemIndex(0);
        g.Knopf(0)->setFocus();
        QTest::keyClick(g.Knopf(0), Qt::Key_Down);
        QCOMPARE(g.ItemIndex(), 1);
        QCOMPARE(klick.last().at(0).toInt(), 1);

        // A disabled item and a disabled group cannot be chosen.
        g.SetzeItemAktiv(0, false);
        QVERIFY(!g.ItemAktiv(0) && g.ItemAktiv(1));
        klick.clear();
        KlickAuf(g.Knopf(0));
        QCOMPARE(g.ItemIndex(), 1);
        g.setEnabled(false);
        KlickAuf(g.Knopf(2));
        QCOMPARE(g.ItemIndex(), 1);
        QCOMPARE(klick.size(), 0);
        g.setEnabled(true);
        QVERIFY(!g.ItemAktiv(0) && g.ItemAktiv(2));
    }

    void radioGruppeSprachwechsel_data()
    {
        QTest::addColumn<int>("gewaehlt");
        QTest::newRow("no item") << -1;
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 1;
    }

    void radioGruppeSprachwechsel()
    {
        QFETCH(int, gewaehlt);
        TFlaeche f;
        TRadioGruppe g(&f.w);
        g.SetzeSpalten(2);
        g.setGeometry(10, 10, 240, 60);
        g.SetzeTitel(QStringLiteral("Drehe  nach"));
        g.SetzeItems({QStringLiteral("&links"), QStringLiteral("rechts")});
        g.show();
        g.SetzeItemIndex(gewaehlt);
        g.SetzeItemAktiv(1, false);
        QRadioButton *links = g.Knopf(0);
        QSignalSpy klick(&g, &TRadioGruppe::Klick);

        g.SetzeTitel(QStringLiteral("Rotate to the"));
        g.SetzeItems({QStringLiteral("&left"), QStringLiteral("right")});
        QCOMPARE(g.Items(), QStringList({QStringLiteral("&left"), QStringLiteral("right")}));
        QCOMPARE(g.Titel(), QStringLiteral("Rotate to the"));
        QCOMPARE(g.Knopf(0)->text(), QStringLiteral("&left"));
        // The same buttons, the same choice, the same disabled item, and no report.
        QCOMPARE(g.Knopf(0), links);
        QCOMPARE(g.ItemIndex(), gewaehlt);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(g.Knopf(i)->isChecked(), i == gewaehlt);
        QVERIFY(g.ItemAktiv(0) && !g.ItemAktiv(1));
        QCOMPARE(klick.size(), 0);
    }

    void radioGruppeNeueItems()
    {
        TFlaeche f;
        TRadioGruppe g(&f.w);
        g.setGeometry(10, 10, 300, 200);
        g.show();
        g.SetzeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        g.SetzeItemIndex(2);
        g.SetzeItemAktiv(0, false);
        // Another number of items: all new and enabled; the choice stays where it still fits.
        g.SetzeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        QCOMPARE(g.ItemIndex(), 2);
        QVERIFY(g.Knopf(2)->isChecked());
        QVERIFY(g.ItemAktiv(0));
        g.SetzeItems({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(g.ItemIndex(), -1);
        QVERIFY(!g.Knopf(0)->isChecked() && !g.Knopf(1)->isChecked());
        QVERIFY(!g.Knopf(2));
        QSignalSpy klick(&g, &TRadioGruppe::Klick);
        KlickAuf(g.Knopf(1));
        QCOMPARE(klick.size(), 1);
        QCOMPARE(g.ItemIndex(), 1);
    }

    void radioGruppeSpalten()
    {
        // Five items in two columns: three in the first, two in the second, row by row at the
        // same heights, all inside the frame and below the title.
        TFlaeche f;
        TRadioGruppe g(&f.w);
        g.SetzeTitel(QStringLiteral("Titel"));
        g.SetzeItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4")});
        g.SetzeSpalten(2);
        g.setGeometry(10, 10, 400, 150);
        g.show();
        const int titelUnten = g.fontMetrics().height();
        for (int i = 0; i < 5; ++i) {
            const QRect r = g.Knopf(i)->geometry();
            QVERIFY2(g.rect().contains(r), qPrintable(QString::number(i)));
            QVERIFY(r.top() >= titelUnten);
            QVERIFY(r.height() > 0 && r.width() > 100);
        }
        for (int i : {0, 1, 2})
            QVERIFY(g.Knopf(i)->x() < 200 && g.Knopf(i)->x() == g.Knopf(0)->x());
        for (int i : {3, 4})
            QVERIFY(g.Knopf(i)->x() >= 200);
        QCOMPARE(g.Knopf(3)->y(), g.Knopf(0)->y());
        QCOMPARE(g.Knopf(4)->y(), g.Knopf(1)->y());
        QVERIFY(g.Knopf(1)->y() > g.Knopf(0)->y() && g.Knopf(2)->y() > g.Knopf(1)->y());
        // A new size spreads them again.
        g.resize(400, 300);
        QVERIFY(g.Knopf(2)->geometry().bottom() > 150);
        QVERIFY(g.rect().contains(g.Knopf(2)->geometry()));
    }

    // ---------------------------------------------------------------- check boxes

    void kontrollkaestchen()
    {
        TFlaeche f;
        TKontrollkaestchen k(QStringLiteral("Thales&kreis"), &f.w);
        k.setGeometry(10, 10, 200, 24);
        k.show();
        QList<bool> beimKlick;
        connect(&k, &TKontrollkaestchen::Klick, &k, [&] { beimKlick << k.Checked(); });

        // Code sets the state without a report.
        k.SetzeChecked(true);
        QVERIFY(k.Checked());
        k.SetzeChecked(false);
        QVERIFY(beimKlick.isEmpty());

        // The user's toggles are reported with the new state already set.
        KlickAuf(&k);
        QCOMPARE(beimKlick, QList<bool>({true}));
        k.setFocus();
        QTest::keyClick(&k, Qt::Key_Space);
        QCOMPARE(beimKlick, QList<bool>({true, false}));
        QVERIFY(!k.Checked());

        // A language switch keeps the state; a disabled box does not toggle.
        k.SetzeChecked(true);
        k.SetzeCaption(QStringLiteral("&circle of Thales"));
        QVERIFY(k.Checked());
        QCOMPARE(k.Caption(), QStringLiteral("&circle of Thales"));
        k.setEnabled(false);
        KlickAuf(&k);
        QVERIFY(k.Checked());
        QCOMPARE(beimKlick.size(), 2);
    }

    void kontrollkaestchenSchrift_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("ganz");
        // "T" reaches left of its pen position: that is no reason to draw the caption smaller.
        QTest::newRow("Thaleskreis") << QStringLiteral("Thales&kreis") << 201 << true;
        QTest::newRow("aktuellen Radius") << QStringLiteral("aktuellen &Radius") << 201 << true;
        QTest::newRow("too wide for 90") << QStringLiteral("mit gleichem Maßstab") << 90 << false;
    }
    void kontrollkaestchenSchrift()
    {
        // The caption's glyphs stand as high as the control's font draws them where it has room,
        // and lower (smaller) where it has not.
        QFETCH(QString, text);
        QFETCH(int, breite);
        QFETCH(bool, ganz);
        TFlaeche f(Qt::white);
        TKontrollkaestchen k(text, &f.w);
        k.setGeometry(10, 10, breite, 22);
        k.show();
        auto tintenHoehe = [](const QImage &i, int ab) {
            int oben = -1, unten = -1;
            for (int y = 0; y < i.height(); ++y)
                for (int x = ab; x < i.width(); ++x)
                    if (qGray(i.pixel(x, y)) < 110) {
                        oben = oben < 0 ? y : oben;
                        unten = y;
                        break;
                    }
            return oben < 0 ? 0 : unten - oben + 1;
        };
        QStyleOptionButton opt;
        opt.initFrom(&k);
        opt.text = k.text();
        const QRect platz = k.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &k);
        const int gezeigt = tintenHoehe(k.grab().toImage(), platz.left());
        QImage ref(400, 40, QImage::Format_RGB32);
        ref.fill(Qt::white);
        {
            QPainter p(&ref);
            p.setFont(k.font());
            p.setPen(Qt::black);
            p.drawText(QRect(10, 0, 390, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
        }
        const int voll = tintenHoehe(ref, 0);
        QVERIFY(voll > 0 && gezeigt > 0);
        if (ganz)
            QVERIFY2(qAbs(gezeigt - voll) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(gezeigt).arg(voll)));
        else
            QVERIFY2(gezeigt < voll - 1, qPrintable(QStringLiteral("%1 against %2").arg(gezeigt).arg(voll)));
    }

    // ---------------------------------------------------------------- state table

    void zustandsTabelle_data()
    {
        // The water experiment in small: empty, filled, turning.
        QTest::addColumn<int>("zustand");
        QTest::addColumn<bool>("generation");
        QTest::addColumn<QString>("aktiv");    // fill, turn, stop, drain, next generation
        QTest::addColumn<QString>("sichtbar"); // fill, drain, flags
        QTest::newRow("empty") << 0 << true << "10000" << "101";
        QTest::newRow("filled") << 1 << true << "01011" << "011";
        QTest::newRow("filled, last generation") << 1 << false << "01010" << "011";
        QTest::newRow("turning") << 2 << true << "00100" << "010";
    }

    void zustandsTabelle()
    {
        enum { Leer, Gefuellt, Dreht };
        QFETCH(int, zustand);
        QFETCH(bool, generation);
        QFETCH(QString, aktiv);
        QFETCH(QString, sichtbar);
        TFlaeche f;
        QWidget *fuellen = new QPushButton(&f.w), *drehen = new QPushButton(&f.w), *stop = new QPushButton(&f.w),
                *ablassen = new QPushButton(&f.w), *weiter = new QPushButton(&f.w), *flagge = new QWidget(&f.w);
        for (QWidget *w : {fuellen, drehen, stop, ablassen, weiter, flagge})
            w->show();
        flagge->setEnabled(false);
        bool nochEine = generation;
        TZustandsTabelle t{{fuellen, {Leer}, {Leer}},
                           {drehen, {Gefuellt}},
                           {stop, {Dreht}},
                           {ablassen, {Gefuellt}, {Gefuellt, Dreht}}};
        t.Aktiv(weiter, {Gefuellt}).Bedingung(weiter, [&] { return nochEine; });
        t.Sichtbar(flagge, {Leer, Gefuellt});
        QCOMPARE(t.Zustand(), -1);

        // Applied from every other state first, so that nothing holds over by chance.
        for (int z : {Leer, Gefuellt, Dreht})
            if (z != zustand)
                t.Anwenden(z);
        t.Anwenden(zustand);
        QCOMPARE(t.Zustand(), zustand);
        QString istAktiv, istSichtbar;
        for (QWidget *w : {fuellen, drehen, stop, ablassen, weiter})
            istAktiv += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        for (QWidget *w : {fuellen, ablassen, flagge})
            istSichtbar += w->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(istAktiv, aktiv);
        QCOMPARE(istSichtbar, sichtbar);
        // A row for visibility alone leaves the enabled state alone.
        QVERIFY(!flagge->isEnabled());

        // A control that is gone is skipped.
        delete stop;
        t.Anwenden(Dreht);
        QVERIFY(!drehen->isEnabled());
    }

    // ---------------------------------------------------------------- scales

    void skala_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("text");
        QTest::newRow("angle 1..30") << 1 << 30 << 168 << QStringLiteral("1°     10°    20°   30°");
        QTest::newRow("depth 2..12") << 2 << 12 << 150 << QStringLiteral("2   4   6    8   10  12");
        QTest::newRow("narrow, a word without a number") << 0 << 5 << 90 << QStringLiteral("0 bis 5");
    }
    void skala()
    {
        // Each number stands where the handle's centre stands at its value, also after the
        // bar moved and changed its width.
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, breite);
        QFETCH(QString, text);
        TFlaeche f;
        TPanel panel(&f.w);
        panel.setGeometry(10, 10, breite + 60, 70);
        panel.show();
        TTempoLeiste t(&panel, min, max, min);
        t.Platzieren(8, 30, breite);
        TSkala skala(t.Slider, &panel);
        skala.setGeometry(0, 12, panel.width(), 16);
        skala.setFont(SchriftPunkte(10, true));
        skala.SetzeCaption(text);
        QCOMPARE(skala.Caption(), text);
        for (int runde = 0; runde < 2; ++runde) {
            if (runde == 1) {
                t.Platzieren(20, 30, breite - 12);
                Ereignisse();
            }
            const std::vector<TSkala::TMarke> marken = skala.Marken();
            const std::vector<double> woerter = WortMitten(&skala, &panel);
            QCOMPARE(int(woerter.size()), int(marken.size()));
            QCOMPARE(int(marken.size()), int(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) - (min == 0 ? 1 : 0));
            for (size_t i = 0; i < marken.size(); ++i) {
                const double griff = GriffMitte(t.Slider, marken[i].Wert, &panel);
                QVERIFY2(qAbs(griff - woerter[i]) <= 2.0,
                         qPrintable(QStringLiteral("\"%1\" at %2, the handle at %3").arg(marken[i].Text).arg(woerter[i]).arg(griff)));
            }
        }
    }

    void fokusNachAbschalten()
    {
        // A run switches the focused button off: the focus goes to the window, not along the tab
        // order to the back button, so Return presses nothing there; the button has it back when
        // it is on again. A focus that the user moved meanwhile stays where it is.
        enum { Frei, Laeuft };
        TForm fenster;
        fenster.setGeometry(0, 0, 400, 300);
        auto *start = new QPushButton(QStringLiteral("start"), &fenster);
        auto *pause = new QPushButton(QStringLiteral("pause"), &fenster);
        auto *zurueck = new QPushButton(QStringLiteral("back"), &fenster);
        fenster.AbbruchButton = zurueck;
        int zurueckGedrueckt = 0;
        QObject::connect(zurueck, &QPushButton::clicked, [&] { ++zurueckGedrueckt; });
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        TZustandsTabelle t{{start, {Frei}}, {pause, {Laeuft}}};
        t.Anwenden(Frei);
        start->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(start));
        t.Anwenden(Laeuft);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&fenster));
        QTest::keyClick(&fenster, Qt::Key_Return);
        QCOMPARE(zurueckGedrueckt, 0);
        t.Anwenden(Frei);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(start));
        // Moved by the user to the pause button while the run lasted: the run's end switches
        // that off in turn, and the window holds the focus again (the start button, which had
        // it before, does not take it back).
        t.Anwenden(Laeuft);
        pause->setFocus();
        t.Anwenden(Frei);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&fenster));
        QTest::keyClick(&fenster, Qt::Key_Return);
        QCOMPARE(zurueckGedrueckt, 0);
        // Chosen with Tab, the back button takes Return.
        for (int i = 0; i < 5 && QApplication::focusWidget() != static_cast<QWidget *>(zurueck); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(zurueck));
        QTest::keyClick(zurueck, Qt::Key_Return);
        QCOMPARE(zurueckGedrueckt, 1);
    }

    // ---------------------------------------------------------------- language flags

    void sprachFlaggen()
    {
        TFlaeche f;
        TPanel panel(&f.w);
        panel.setGeometry(20, 20, 136, 56);
        TSprachFlaggen flaggen(&panel, true);
        flaggen.Platzieren(QRect(4, 4, 62, 48), QRect(70, 4, 62, 48));
        panel.show();
        QCOMPARE(flaggen.Deutsch->geometry(), QRect(4, 4, 62, 48));
        QCOMPARE(flaggen.EnglischGrau->geometry(), QRect(70, 4, 62, 48));
        QCOMPARE(flaggen.Deutsch->toolTip(), QStringLiteral("Sprache: deutsch "));
        QCOMPARE(flaggen.Englisch->toolTip(), QStringLiteral("Language: mostly English"));
        QCOMPARE(flaggen.Deutsch->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(panel.findChild<TBild *>(QStringLiteral("ImageEnglisch")), flaggen.Englisch);

        QSignalSpy gewaehlt(&flaggen, &TSprachFlaggen::Gewaehlt);
        QTest::mouseClick(flaggen.Englisch, Qt::LeftButton);
        QTest::mouseClick(flaggen.Deutsch, Qt::LeftButton);
        QCOMPARE(gewaehlt.size(), 2);
        QCOMPARE(gewaehlt.at(0).at(0).toBool(), false);
        QCOMPARE(gewaehlt.at(1).at(0).toBool(), true);

        // What shows at the centre of each flag: the coloured pictures, then, while a step is
        // drawn, the grey ones beneath, which choose nothing.
        const QColor deutsch = Mitte(QStringLiteral(":/bilder/flagge_deutsch.png"));
        const QColor deutschGrau = Mitte(QStringLiteral(":/bilder/flagge_deutsch_grau.png"));
        const QColor englisch = Mitte(QStringLiteral(":/bilder/flagge_englisch.png"));
        const QColor englischGrau = Mitte(QStringLiteral(":/bilder/flagge_englisch_grau.png"));
        QVERIFY(!Nahe(deutsch, deutschGrau, 24) && !Nahe(englisch, englischGrau, 24));
        auto zeigt = [&](int x) { return panel.grab().toImage().pixelColor(x, 28); };
        QVERIFY(Nahe(zeigt(35), deutsch) && Nahe(zeigt(101), englisch));
        flaggen.SetzeWaehlbar(false);
        QVERIFY(!flaggen.Waehlbar());
        QVERIFY(Nahe(zeigt(35), deutschGrau) && Nahe(zeigt(101), englischGrau));
        f.klickBei(QPoint(20 + 35, 20 + 28));
        QTest::mouseClick(flaggen.EnglischGrau, Qt::LeftButton);
        QCOMPARE(gewaehlt.size(), 2);
        flaggen.SetzeWaehlbar(true);
        QVERIFY(Nahe(zeigt(35), deutsch));
        f.klickBei(QPoint(20 + 101, 20 + 28));
        QCOMPARE(gewaehlt.size(), 3);
        QCOMPARE(gewaehlt.last().at(0).toBool(), false);

        // Without grey flags the parent shows through while they are hidden.
        TSprachFlaggen ohneGrau(&f.w);
        ohneGrau.Platzieren(QRect(300, 20, 62, 47), QRect(380, 20, 62, 47));
        QVERIFY(!ohneGrau.DeutschGrau && !ohneGrau.EnglischGrau);
        ohneGrau.SetzeWaehlbar(false);
        QCOMPARE(f.w.grab().toImage().pixelColor(331, 43), f.w.palette().color(QPalette::Window));
    }
};

PYTH_TEST_MAIN(TestRegler, 1024, 768)
#include "test_regler.moc"
