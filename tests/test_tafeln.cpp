// Panels never hide the working. At the last step of every proof window of the window set, on a
// projector (1024 x 768) and a laptop (1920 x 1080), in both languages, no panel covers a pixel the
// run drew where the canvas has room for it, and no text panel is taller than its text. A small
// fixture checks the order of the free parts (right, below, left, above, a gap), the frame's rule
// step by step, the height of text panels and the click that hides a panel over the drawing.
#include "beweishilfe.h"
#include "fenstersatz.h"
#include "metriken.h"

#include "app/Fenster.h"
#include "player/Geschichte.h"
#include "player/Tafeln.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <limits>
#include <memory>

namespace {

// The pixels of the canvas that differ from the background, in logical coordinates (a logical
// pixel counts where any of its image pixels does), and the rectangles of other panels; read
// straight from the image, independently of the frame's own bookkeeping.
class TMaske {
public:
    TMaske(TCanvas &c) : w(c.Breite()), h(c.Hoehe()), feld(size_t(w) * size_t(h), 0)
    {
        const QImage bild = c.Bild().convertToFormat(QImage::Format_RGB32);
        const int f = qMax(1, bild.width() / w);
        const QRgb hg = QFarbe(FarbeAus(FarbeHintergrund)).rgb() & 0xFFFFFF;
        for (int y = 0; y < h * f && y < bild.height(); ++y)
            for (int x = 0; x < w * f && x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) != hg)
                    feld[size_t(y / f) * size_t(w) + size_t(x / f)] = 1;
    }
    void Sperren(const QRect &r)
    {
        const QRect k = r & QRect(0, 0, w, h);
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x)
                feld[size_t(y) * size_t(w) + size_t(x)] = 1;
    }
    int Anzahl(const QRect &r) const
    {
        const QRect k = r & QRect(0, 0, w, h);
        int n = 0;
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x)
                n += feld[size_t(y) * size_t(w) + size_t(x)];
        return n;
    }
    // Whether a free rectangle of the size lies anywhere on the canvas (summed areas).
    bool Platz(QSize s) const
    {
        if (s.width() > w || s.height() > h)
            return false;
        std::vector<int> sum(size_t(w + 1) * size_t(h + 1), 0);
        auto S = [&](int x, int y) -> int & { return sum[size_t(y) * size_t(w + 1) + size_t(x)]; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                S(x + 1, y + 1) = feld[size_t(y) * size_t(w) + size_t(x)] + S(x, y + 1) + S(x + 1, y) - S(x, y);
        for (int y = 0; y + s.height() <= h; ++y)
            for (int x = 0; x + s.width() <= w; ++x)
                if (S(x + s.width(), y + s.height()) - S(x, y + s.height()) - S(x + s.width(), y) + S(x, y) == 0)
                    return true;
        return false;
    }

private:
    int w, h;
    std::vector<std::uint8_t> feld;
};

// The panels a person sees over the drawing surface: the window's visible panels, without the
// frame's own column, date and language panel.
std::vector<TPanel *> TafelnUeberBild(TRahmen *f)
{
    std::vector<TPanel *> l;
    for (QObject *o : f->children()) {
        auto *p = qobject_cast<TPanel *>(o);
        if (p && p->isVisible() && p != f->PanelSimulation && p != f->PanelDatum && p != f->PanelSprache &&
            p->geometry().intersects(f->Image1->geometry()))
            l.push_back(p);
    }
    return l;
}

// For every panel over the drawing: the drawn pixels it covers, where a free place of the size the
// rule may give it (its least width and height; a panel without text keeps its size) existed
// beside the drawing and the other panels. Also a text panel taller than its text.
QStringList Verstoesse(TRahmen *f)
{
    QStringList fehler;
    const QPoint ursprung = f->Image1->pos();
    const std::vector<TPanel *> tafeln = TafelnUeberBild(f);
    for (TPanel *p : tafeln) {
        const QString name = p->objectName().isEmpty() ? p->Caption().left(20) + QLatin1String(" ") +
                                                              QString::fromLatin1(p->metaObject()->className())
                                                        : p->objectName();
        const bool text = TTafeln::IstTextPanel(p);
        if (text && p->height() > TTafeln::TextHoehe(p) + 1)
            fehler << QStringLiteral("%1 is %2 high, its text needs %3").arg(name).arg(p->height()).arg(TTafeln::TextHoehe(p));
        TMaske m(f->Leinwand());
        const int gedeckt = m.Anzahl(p->geometry().translated(-ursprung));
        if (gedeckt == 0)
            continue;
        for (QObject *o : f->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != p && w != f->Image1 && w->isVisible())
                m.Sperren(w->geometry().translated(-ursprung));
        }
        const QSize noetig = text ? QSize(TTafeln::MindestBreite(p, f->Tafeln->Wunsch(p).width()), TTafeln::MindestHoehe(p))
                                  : p->size();
        if (m.Platz(noetig))
            fehler << QStringLiteral("%1 at %2,%3 %4x%5 covers %6 drawn pixels though %7x%8 are free")
                          .arg(name).arg(p->x()).arg(p->y()).arg(p->width()).arg(p->height()).arg(gedeckt)
                          .arg(noetig.width()).arg(noetig.height());
        else
            qInfo("%s covers %d drawn pixels: no free %dx%d", qPrintable(name), gedeckt, noetig.width(), noetig.height());
    }
    return fehler;
}

// The cases the teachers reported: there the working must be wholly visible.
bool MussFrei(const QString &klasse, int breite)
{
    if (breite == 1024)
        return klasse == QLatin1String("TFormVedavuz") || klasse == QLatin1String("TFormTrigonom");
    return klasse == QLatin1String("TFormZidudor") || klasse == QLatin1String("TFormZivovove") ||
           klasse == QLatin1String("TFormZirivaro1") || klasse == QLatin1String("TFormZirivaro2");
}

// A window of three steps with one panel that the steps show; each step draws what the test gives it.
class TTafelFenster final : public TBeweisFenster {
public:
    TTafelFenster() : TBeweisFenster(3) {}
    TPanel *Tafel = nullptr;
    std::function<void(int)> Zeichnen;
    // Filled blocks in canvas coordinates.
    void Block(const QRect &r)
    {
        TCanvas &c = Leinwand();
        c.Brush.Farbe = clBlau;
        c.Brush.Stil = TPinselStil::Solid;
        c.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    }

protected:
    QString Titel() const override { return QStringLiteral("Tafeln"); }
    void FormCreate() override
    {
        Tafel = new TPanel(this);
        Tafel->setGeometry(208, 208, 200, 80);
        Tafel->SetzeCaption(QStringLiteral("Tafel"));
        Tafel->hide();
        PanelBeiSchritt(Tafel, [](int s) { return s >= 1; });
    }
    void SchrittZeichnen(int n, bool) override
    {
        if (n == 0)
            Z.Leeren(FarbeAus(FarbeHintergrund));
        if (Zeichnen)
            Zeichnen(n);
    }
};

} // namespace

class TestTafeln : public QObject {
    Q_OBJECT

    std::unique_ptr<TTafelFenster> fenster()
    {
        MetrikenFuerMonitor(1280, 1024);
        auto f = std::make_unique<TTafelFenster>();
        f->Einrichten();
        f->show();
        Ereignisse();
        return f;
    }

private slots:
    void cleanup()
    {
        Deutsch = true;
    }

    void letzterSchritt_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("deutsch");
        const QString nur = qEnvironmentVariable("PYTH_FENSTER");
        for (const TFensterEintrag &e : FensterReihenfolge()) {
            const QString k = QString::fromLatin1(e.Klasse);
            if ((!nur.isEmpty() && nur != k) || !IstBeweisfenster(e))
                continue;
            for (const QSize m : {QSize(1024, 768), QSize(1920, 1080)})
                for (const bool d : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3 %4").arg(k).arg(m.width()).arg(m.height())
                                                 .arg(d ? QLatin1String("de") : QLatin1String("en"))))
                        << k << m.width() << m.height() << d;
        }
    }

    // The last step of every proof window: the panels leave the working visible where there is room.
    void letzterSchritt()
    {
        QFETCH(QString, klasse);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        PythDatenInitialisieren();
        MetrikenNachDemStart(breite, hoehe);
        Deutsch = deutsch;
        std::unique_ptr<TForm> fenster = Erzeugen(klasse);
        auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
        QVERIFY(f);
        TVirtuelleUhrAktiv v;
        f->show();
        Ereignisse();
        BisSchritt(f, f->SchrittZahl);
        Ereignisse();
        QCOMPARE(f->Schritt, f->SchrittZahl);
        const QStringList fehler = Verstoesse(f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        if (MussFrei(klasse, breite)) {
            TMaske m(f->Leinwand());
            for (TPanel *p : TafelnUeberBild(f))
                QVERIFY2(m.Anzahl(p->geometry().translated(-f->Image1->pos())) == 0,
                         qPrintable(QStringLiteral("a panel at %1,%2 hides the working").arg(p->x()).arg(p->y())));
        }
        f->hide();
    }

    // Where the free parts lie: right of the drawing first, then below, left, above, in a gap;
    // a text panel takes the tallest place up to its text; nothing where no part is large enough.
    void freierPlatz_data()
    {
        QTest::addColumn<QList<QRect>>("gezeichnet");
        QTest::addColumn<QRect>("wunsch");
        QTest::addColumn<int>("minHoehe");
        QTest::addColumn<QRect>("erwartet");
        const QRect w(60, 60, 100, 50);
        // On a 400 x 300 canvas. The place nearest to the wish within the part.
        QTest::newRow("right") << QList<QRect>{{50, 50, 150, 150}} << w << 0 << QRect(200, 60, 100, 50);
        QTest::newRow("below") << QList<QRect>{{50, 50, 350, 150}} << w << 0 << QRect(60, 200, 100, 50);
        QTest::newRow("left") << QList<QRect>{{150, 0, 250, 300}} << QRect(200, 60, 100, 50) << 0 << QRect(50, 60, 100, 50);
        QTest::newRow("above") << QList<QRect>{{0, 100, 400, 200}} << QRect(60, 150, 100, 50) << 0 << QRect(60, 50, 100, 50);
        QTest::newRow("gap") << QList<QRect>{{0, 0, 400, 100}, {0, 200, 400, 100}, {180, 100, 40, 100}} << QRect(160, 20, 100, 50)
                             << 0 << QRect(220, 100, 100, 50);
        QTest::newRow("right before below") << QList<QRect>{{0, 0, 250, 150}} << QRect(0, 0, 100, 50) << 0 << QRect(250, 0, 100, 50);
        QTest::newRow("none") << QList<QRect>{{0, 0, 400, 260}} << w << 0 << QRect();
        QTest::newRow("text, tallest") << QList<QRect>{{0, 0, 400, 150}} << QRect(60, 60, 100, 200) << 60 << QRect(60, 150, 100, 150);
        QTest::newRow("text, too low") << QList<QRect>{{0, 0, 400, 260}} << QRect(60, 60, 100, 200) << 60 << QRect();
    }

    void freierPlatz()
    {
        QFETCH(QList<QRect>, gezeichnet);
        QFETCH(QRect, wunsch);
        QFETCH(int, minHoehe);
        QFETCH(QRect, erwartet);
        TBelegung b(400, 300);
        for (const QRect &r : gezeichnet)
            b.Setzen(r);
        const QRect umriss = b.Umriss();
        const QRect r = FreierPlatz(b, umriss, {wunsch, minHoehe});
        QCOMPARE(r, erwartet);
        if (!r.isNull())
            QCOMPARE(b.Anzahl(r), 0);
    }

    // The occupancy routines on random fields against their definitions, pixel by pixel: the
    // bounding box, the square grown by a, and the free place (tallest, then the side of the
    // drawing, then the distance to the wish, then the first from the bottom row up and from the
    // left).
    void belegungWieDefiniert_data()
    {
        QTest::addColumn<int>("saat");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("empty corners, 37x23") << 1 << 37 << 23;
        QTest::newRow("8x1, a single row") << 2 << 8 << 1;
        QTest::newRow("1x9, a single column") << 3 << 1 << 9;
        QTest::newRow("64x40") << 4 << 64 << 40;
        QTest::newRow("61x47, dense") << 5 << 61 << 47;
        QTest::newRow("100x30") << 6 << 100 << 30;
    }
    void belegungWieDefiniert()
    {
        QFETCH(int, saat);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QRandomGenerator z{quint32(saat)};
        TBelegung b(breite, hoehe);
        const int stuecke = saat == 1 ? 0 : (saat == 5 ? 40 : 8);
        for (int i = 0; i < stuecke; ++i)
            b.Setzen(QRect(z.bounded(breite), z.bounded(hoehe), 1 + z.bounded(qMax(1, breite / 4)), 1 + z.bounded(qMax(1, hoehe / 4))));
        for (int i = 0; i < stuecke; ++i)
            b.Setzen(QRect(z.bounded(breite), z.bounded(hoehe), 1, 1));

        int x0 = breite, y0 = hoehe, x1 = -1, y1 = -1;
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                if (b.Belegt(x, y)) {
                    x0 = qMin(x0, x), x1 = qMax(x1, x), y0 = qMin(y0, y), y1 = qMax(y1, y);
                }
        const QRect umriss = x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
        QCOMPARE(b.Umriss(), umriss);

        for (int a : {0, 1, 2, 3, 8}) {
            const TBelegung e = b.Erweitert(a);
            for (int y = 0; y < hoehe; ++y)
                for (int x = 0; x < breite; ++x) {
                    const QRect quadrat = QRect(x - a, y - a, 2 * a + 1, 2 * a + 1) & QRect(0, 0, breite, hoehe);
                    if (e.Belegt(x, y) != (b.Anzahl(quadrat) > 0))
                        QFAIL(qPrintable(QStringLiteral("grown by %1: pixel %2,%3").arg(a).arg(x).arg(y)));
                }
        }

        auto seite = [&](const QRect &r) {
            if (umriss.isNull() || r.left() > umriss.right())
                return 0;
            if (r.top() > umriss.bottom())
                return 1;
            if (r.right() < umriss.left())
                return 2;
            if (r.bottom() < umriss.top())
                return 3;
            return 4;
        };
        for (int versuch = 0; versuch < 12; ++versuch) {
            const int w = 1 + z.bounded(breite), hMax = 1 + z.bounded(hoehe);
            const int minHoehe = versuch % 3 == 0 ? 0 : 1 + z.bounded(hMax);
            const QRect wunsch(z.bounded(breite), z.bounded(hoehe), w, hMax);
            const int hMin = minHoehe > 0 ? minHoehe : hMax;
            QRect erwartet;
            int bestH = -1, bestSeite = 5;
            qint64 bestAbstand = std::numeric_limits<qint64>::max();
            for (int y = hoehe - 1; y >= 0; --y)
                for (int x = 0; x + w <= breite; ++x) {
                    int frei = 0; // free rows of the w pixels from row y down
                    while (y + frei < hoehe && b.Anzahl(QRect(x, y + frei, w, 1)) == 0)
                        ++frei;
                    const int h = qMin(frei, hMax);
                    if (h < hMin || h < bestH)
                        continue;
                    const QRect r(x, y, w, h);
                    const qint64 abstand = qint64(x - wunsch.x()) * (x - wunsch.x()) + qint64(y - wunsch.y()) * (y - wunsch.y());
                    if (h > bestH || seite(r) < bestSeite || (seite(r) == bestSeite && abstand < bestAbstand)) {
                        bestH = h, bestSeite = seite(r), bestAbstand = abstand, erwartet = r;
                    }
                }
            const QRect r = FreierPlatz(b, umriss, {wunsch, minHoehe});
            if (r != erwartet)
                QFAIL(qPrintable(QStringLiteral("free place for %1x%2 (min %3) at %4,%5: %6,%7 %8x%9, by definition %10,%11 %12x%13")
                                     .arg(w).arg(hMax).arg(minHoehe).arg(wunsch.x()).arg(wunsch.y())
                                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                     .arg(erwartet.x()).arg(erwartet.y()).arg(erwartet.width()).arg(erwartet.height())));
        }
    }

    // The drawing is read from the picture, at any whole factor of fineness.
    void belegungAusBild()
    {
        const QRgb hg = QFarbe(FarbeAus(FarbeHintergrund)).rgb();
        QImage fein(80, 60, QImage::Format_RGB32);
        fein.fill(hg);
        fein.setPixel(41, 21, qRgb(0, 0, 0)); // logical (20, 10) at factor 2
        const TBelegung b = TBelegung::AusBild(fein, 40, 30, hg);
        QCOMPARE(b.Anzahl(QRect(0, 0, 40, 30)), 1);
        QVERIFY(b.Belegt(20, 10));
        QCOMPARE(b.Umriss(), QRect(20, 10, 1, 1));
        QCOMPARE(b.Erweitert(3).Umriss(), QRect(17, 7, 7, 7));
    }

    // The frame step by step: the panel stays where the window puts it while that is free, moves
    // right of the drawing when the drawing reaches it, under the first block when the right is
    // taken too (nearer than above it), and back to the window's place when the step back leaves
    // it free.
    void rahmenSchritte()
    {
        auto f = fenster();
        const QPoint o = f->Image1->pos();
        const QRect wunsch = f->Tafel->geometry();
        f->Zeichnen = [&](int n) {
            if (n >= 2)
                f->Block(QRect(150, 100, 300, 200)); // under the panel's place
            if (n >= 3)
                f->Block(QRect(450, 0, f->Leinwand().Breite() - 450, f->Leinwand().Hoehe())); // all to the right
        };
        TVirtuelleUhrAktiv v;
        BisSchritt(f.get(), 1);
        QVERIFY(f->Tafel->isVisible());
        QCOMPARE(f->Tafel->geometry(), wunsch);

        f->BitBtnWeiterClick();
        const QRect r2 = f->Tafel->geometry().translated(-o);
        QCOMPARE(r2.left(), 450 + TTafeln::Abstand);
        QCOMPARE(r2.top(), wunsch.top() - o.y());
        QVERIFY(!f->Tafeln->UeberZeichnung(f->Tafel));

        f->BitBtnWeiterClick();
        const QRect r3 = f->Tafel->geometry().translated(-o);
        QCOMPARE(r3.top(), 300 + TTafeln::Abstand);
        QCOMPARE(r3.left(), wunsch.left() - o.x());
        QVERIFY(!f->Tafeln->UeberZeichnung(f->Tafel));

        f->BitBtn1ZurueckClick();
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 1);
        QCOMPARE(f->Tafel->geometry(), wunsch);

        // A new place from the window is its new wish.
        f->Tafel->move(wunsch.topLeft() + QPoint(40, 0));
        f->BitBtnWeiterClick();
        QCOMPARE(f->Tafel->geometry().translated(-o).top(), wunsch.top() - o.y());
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Tafel->geometry(), wunsch.translated(40, 0));
    }

    // Where the drawing leaves no room the panel keeps its place; a click on it hides it, stepping
    // back and forth shows it again. A click on a panel beside the drawing does nothing.
    void klickVersteckt()
    {
        auto f = fenster();
        f->Zeichnen = [&](int n) {
            if (n == 2)
                f->Block(QRect(0, 0, f->Leinwand().Breite(), f->Leinwand().Hoehe()));
        };
        TVirtuelleUhrAktiv v;
        BisSchritt(f.get(), 1);
        QTest::mouseClick(f->Tafel, Qt::LeftButton);
        QVERIFY2(f->Tafel->isVisible(), "a panel beside the drawing stays");

        const QRect wunsch = f->Tafel->geometry();
        f->BitBtnWeiterClick();
        QCOMPARE(f->Tafel->geometry(), wunsch);
        QVERIFY(f->Tafeln->UeberZeichnung(f->Tafel));
        QTest::mouseClick(f->Tafel, Qt::LeftButton);
        QVERIFY(!f->Tafel->isVisible());
        QCOMPARE(f->Schritt, 2); // the click went to the panel, not to the picture

        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, 2);
        QVERIFY(f->Tafel->isVisible());
    }

    // A remark panel takes the height of its text; where the drawing leaves less room it is as
    // tall as the free part and scrolls; where only a narrower part is free, it narrows.
    void textHoehe()
    {
        auto f = fenster();
        const QPoint o = f->Image1->pos();
        auto *panel = new TPanel(f.get());
        auto *text = new TRichEdit(panel);
        panel->setGeometry(o.x() + 20, o.y() + 20, 600, 400);
        text->setGeometry(8, 8, 584, 384);
        TGeschichtsText t(text);
        t.Beginnen();
        t.Text(QStringLiteral("Ein kurzer Text."));
        t.Beenden();
        panel->hide();
        f->Tafeln->Aufnehmen();
        const int W = f->Leinwand().Breite(), H = f->Leinwand().Hoehe();
        int bloecke = 0;
        f->Zeichnen = [&](int n) {
            if (n >= 1 && bloecke >= 1)
                f->Block(QRect(0, 0, W, H - 150)); // 150 rows stay free at the bottom
            if (n >= 1 && bloecke >= 2)
                f->Block(QRect(0, H - 150, W - 350, 150)); // of them only 350 pixels of the width
        };
        TVirtuelleUhrAktiv v;
        BisSchritt(f.get(), 1);
        panel->show();
        QVERIFY(TTafeln::IstTextPanel(panel));
        QCOMPARE(panel->height(), TTafeln::TextHoehe(panel));
        QVERIFY(panel->height() < 100);
        QCOMPARE(text->height(), panel->height() - 16);

        // A long text in the free rows at the bottom: as tall as they allow, scrolling.
        t.Beginnen();
        for (int i = 0; i < 12; ++i)
            t.Text(QStringLiteral("Eine Zeile der Bemerkung, die so lang ist, dass sie umbricht, Nummer %1.").arg(i));
        t.Beenden();
        bloecke = 1;
        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        const QRect r = panel->geometry().translated(-o);
        QCOMPARE(r.top(), H - 150 + TTafeln::Abstand);
        QCOMPARE(r.bottom(), H - 1);
        QCOMPARE(r.width(), 600);
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        QVERIFY(!f->Tafeln->UeberZeichnung(panel));

        // Narrower where only a narrower part is free.
        bloecke = 2;
        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        const QRect s = panel->geometry().translated(-o);
        QVERIFY2(s.width() < 600 && s.width() >= TTafeln::MindestBreite(panel, 600), qPrintable(QString::number(s.width())));
        QVERIFY(s.left() >= W - 350);
        QVERIFY(!f->Tafeln->UeberZeichnung(panel));
    }

    // A history panel with its portrait: the portrait's full frame sets its least natural height,
    // a longer text makes it taller.
    void geschichtsHoehe()
    {
        auto f = fenster();
        auto *g = new TGeschichtsPanel(f.get(), QStringLiteral(":/bilder/portrait_redazo.jpg"), QStringLiteral("Redazo"));
        g->Platzieren(0, 0, 777, 225);
        g->Beginnen();
        g->Text(QStringLiteral("Kurz."));
        g->Beenden();
        QCOMPARE(g->TextHoehe(), g->Aufteilung.Rahmen.height() + g->Aufteilung.FreiUnter);
        for (int i = 0; i < 20; ++i)
            g->Text(QStringLiteral("Noch ein Absatz der Geschichte."));
        QVERIFY(g->TextHoehe() > 225);
        QVERIFY(g->TextHoehe(400) > g->TextHoehe());
        QVERIFY(g->MindestHoehe() < 225);
    }
};

PYTH_TEST_MAIN(TestTafeln, 1920, 1080)
#include "test_tafeln.moc"
