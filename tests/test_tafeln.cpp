// Panels never hide the working. At the last step of every proof window of the window set, on a
// projector (1024 x 768) and a laptop (1920 x 1080), in both languages, no panel covers a pixel the
// run drew where the canvas has room for it, no text panel is taller than its text, and no history
// panel is smaller than readable. The history texts of the windows whose panels were hard to read
// show whole or scroll in a readable panel, with no line cut and no word broken, a scroll bar only
// where needed. A small fixture checks the order of the free parts (right, below, left, above, a
// gap), the frame's rule step by step, the height of text panels, the readable size of history
// panels, where an address and a formula wrap, and the click that hides a panel over the drawing.
#include "beweishilfe.h"
#include "fenstersatz.h"
#include "metriken.h"

#include "app/Fenster.h"
#include "player/Geschichte.h"
#include "player/Tafeln.h"
#include "player/TextTafel.h"
#include "proofs/thought/UnitVedavuz.h"

#include <QRandomGenerator>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cstring>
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
        if (TTafeln::IstGeschichte(p) &&
            (p->width() < qMin(LesbareTafel::Breite, f->Image1->width()) || p->height() < TTafeln::MindestHoehe(p)))
            fehler << QStringLiteral("%1 is %2x%3, less than readable (%4 high)")
                          .arg(name).arg(p->width()).arg(p->height()).arg(TTafeln::MindestHoehe(p));
        TMaske m(f->Leinwand());
        const int gedeckt = m.Anzahl(p->geometry().translated(-ursprung));
        if (gedeckt == 0)
            continue;
        for (QObject *o : f->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != p && w != f->Image1 && w->isVisible())
                m.Sperren(w->geometry().translated(-ursprung));
        }
        // A text panel at its least width is as high as it is of use at that width.
        const int schmal = TTafeln::MindestBreite(p, f->Tafeln->Wunsch(p).width());
        const QSize noetig = text ? QSize(schmal, TTafeln::MindestHoehe(p, schmal)) : p->size();
        if (m.Platz(noetig))
            fehler << QStringLiteral("%1 at %2,%3 %4x%5 covers %6 drawn pixels though %7x%8 are free")
                          .arg(name).arg(p->x()).arg(p->y()).arg(p->width()).arg(p->height()).arg(gedeckt)
                          .arg(noetig.width()).arg(noetig.height());
        else
            qInfo("%s covers %d drawn pixels: no free %dx%d", qPrintable(name), gedeckt, noetig.width(), noetig.height());
    }
    return fehler;
}

// Where the text of a box breaks a word: a line that ends in a letter or digit while the next
// line begins with one (a break that is not at a space, a hyphen, a slash or a dot).
QStringList Wortbrueche(TRichEdit *r)
{
    QStringList brueche;
    for (QTextBlock b = r->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        const QString t = b.text();
        for (int i = 0; i + 1 < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            const int ende = z.textStart() + z.textLength();
            if (ende <= 0 || ende >= t.size())
                continue;
            if (t[ende - 1].isLetterOrNumber() && t[ende].isLetterOrNumber())
                brueche << t.mid(qMax(0, ende - 12), 24);
        }
    }
    return brueche;
}

// The line that the bottom of the box cuts in half at the top of the text, as the box shows it
// (empty where none is).
QString AngeschnitteneZeile(TRichEdit *r)
{
    const qreal unten = r->viewport()->height() + r->verticalScrollBar()->value();
    QTextDocument *d = r->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        const qreal oben = d->documentLayout()->blockBoundingRect(b).top();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            if (oben + z.y() < unten - 0.5 && oben + z.y() + z.height() > unten + 0.5)
                return b.text().mid(z.textStart(), z.textLength());
        }
    }
    return {};
}

// The cases the teachers reported: there the working must be wholly visible. (At 1024 x 768 the
// history of TFormVedavuz keeps its readable size and lies over the working: vedavuzLesbar.)
bool MussFrei(const QString &klasse, int breite)
{
    if (breite == 1024)
        return klasse == QLatin1String("TFormTrigonom");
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

    std::unique_ptr<TTafelFenster> fenster(int breite = 1280, int hoehe = 1024)
    {
        MetrikenFuerMonitor(breite, hoehe);
        auto f = std::make_unique<TTafelFenster>();
        f->Einrichten();
        f->show();
        Ereignisse();
        return f;
    }

    // The proof window of the class on the monitor in the language, at its last step, reached
    // without animation under the virtual clock (which holds while the fixture lives).
    static TBeweisfensterUnterUhr amEnde(const QString &klasse, int breite, int hoehe, bool deutsch)
    {
        PythDatenInitialisieren();
        MetrikenNachDemStart(breite, hoehe);
        Deutsch = deutsch;
        TBeweisfensterUnterUhr g(klasse);
        if (g.f) {
            BisSchritt(g.f, g.f->SchrittZahl);
            Ereignisse();
        }
        return g;
    }

    int startFeinheit = 1; // the fineness the run was started with (PYTH_FEINHEIT)

private slots:
    void initTestCase() { startFeinheit = TBild::Feinheit(1.0); }
    void cleanup()
    {
        Deutsch = true;
        TBild::SetzeFeinheit(startFeinheit);
    }

    void letzterSchritt_data()
    {
        const QString nur = qEnvironmentVariable("PYTH_FENSTER");
        QStringList klassen;
        for (const TFensterEintrag &e : FensterReihenfolge()) {
            const QString k = QString::fromLatin1(e.Klasse);
            if ((nur.isEmpty() || nur == k) && IstBeweisfenster(e))
                klassen << k;
        }
        MonitorSpracheZeilen(klassen);
    }

    // The last step of every proof window: the panels leave the working visible where there is room.
    void letzterSchritt()
    {
        QFETCH(QString, klasse);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        const TBeweisfensterUnterUhr g = amEnde(klasse, breite, hoehe, deutsch);
        TBeweisFenster *f = g.f;
        QVERIFY(f);
        QCOMPARE(f->Schritt, f->SchrittZahl);
        const QStringList fehler = Verstoesse(f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        // Finer than the screen, the rule reads the averaged picture the surface shows: it finds
        // drawn exactly the pixels the fine image has drawn, so the panels go where they would.
        TCanvas &c = f->Leinwand();
        QCOMPARE(c.Feinheit(), startFeinheit);
        if (c.Feinheit() > 1) {
            const QRgb hg = QFarbe(FarbeAus(FarbeHintergrund)).rgb();
            const TBelegung fein = TBelegung::AusBild(c.Bild(), c.Breite(), c.Hoehe(), hg);
            const TBelegung gemittelt = TBelegung::AusBild(f->Image1->Anzeige(), c.Breite(), c.Hoehe(), hg);
            for (int y = 0; y < c.Hoehe(); ++y)
                if (std::memcmp(fein.Zeile(y), gemittelt.Zeile(y), size_t(c.Breite())) != 0)
                    QFAIL(qPrintable(QStringLiteral("row %1 of the averaged picture differs from the fine image").arg(y)));
        }
        if (MussFrei(klasse, breite)) {
            TMaske m(f->Leinwand());
            for (TPanel *p : TafelnUeberBild(f))
                QVERIFY2(m.Anzahl(p->geometry().translated(-f->Image1->pos())) == 0,
                         qPrintable(QStringLiteral("a panel at %1,%2 hides the working").arg(p->x()).arg(p->y())));
        }
        f->hide();
    }

    // The text panels of the windows whose history was hard to read (cut lines, words split, a
    // scroll bar over text that fits), at the last step on a projector and a laptop, in both
    // languages: every text panel over the surface shows its whole text without a scroll bar,
    // or, where it is lower than its text, a history panel of readable size whose scroll bar
    // reaches the rest; no line is cut at the bottom of the box and no word is broken; a history
    // panel over the working lies in front.
    void geschichteLesbar_data()
    {
        MonitorSpracheZeilen({QStringLiteral("TFormZodod"), QStringLiteral("TFormRavoze1"), QStringLiteral("TFormRuvRud"),
                              QStringLiteral("TFormPark"), QStringLiteral("TFormZeziduv"), QStringLiteral("TFormAbulDavi"),
                              QStringLiteral("TFormDodoviv"), QStringLiteral("TFormRizav"), QStringLiteral("TFormDuvavidu"),
                              QStringLiteral("TFormMalSeiten"), QStringLiteral("TFormVedavuz")});
    }
    void geschichteLesbar()
    {
        QFETCH(QString, klasse);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        const TBeweisfensterUnterUhr g = amEnde(klasse, breite, hoehe, deutsch);
        TBeweisFenster *f = g.f;
        QVERIFY(f);
        int texte = 0;
        for (TPanel *p : TafelnUeberBild(f)) {
            if (!TTafeln::IstTextPanel(p))
                continue;
            ++texte;
            auto *r = p->findChild<TRichEdit *>();
            QVERIFY(r);
            const QString name = QString::fromLatin1(p->metaObject()->className());
            // The whole text in view, or reachable by its scroll bar in a panel of readable size.
            const int ganz = TTafeln::TextHoehe(p);
            QScrollBar *leiste = r->verticalScrollBar();
            if (p->height() < ganz) {
                QVERIFY2(leiste->maximum() > 0, qPrintable(name + QLatin1String(": text cut off without a scroll bar")));
                if (TTafeln::IstGeschichte(p))
                    QVERIFY2(p->height() >= TTafeln::MindestHoehe(p),
                             qPrintable(QStringLiteral("%1 is %2 high, less than readable").arg(name).arg(p->height())));
            } else {
                QCOMPARE(leiste->maximum(), 0);
                // No line cut at the bottom: the laid out text ends inside the box.
                QVERIFY2(r->document()->size().height() <= r->viewport()->height(),
                         qPrintable(QStringLiteral("%1: text %2 high in a box %3 high").arg(name)
                                        .arg(r->document()->size().height()).arg(r->viewport()->height())));
            }
            QCOMPARE(leiste->isVisible(), leiste->maximum() > 0);
            const QString halb = AngeschnitteneZeile(r);
            QVERIFY2(halb.isEmpty(), qPrintable(name + QLatin1String(": line cut: ") + halb));
            if (TTafeln::IstGeschichte(p)) {
                QVERIFY2(p->width() >= qMin(LesbareTafel::Breite, f->Image1->width()), qPrintable(QString::number(p->width())));
                // Over the working only where no free part takes it, and then in front.
                if (f->Tafeln->UeberZeichnung(p)) {
                    QWidget *oben = f->childAt(p->geometry().center());
                    QVERIFY2(oben == p || p->isAncestorOf(oben), qPrintable(name + QLatin1String(" is not in front")));
                }
            }
            const QStringList brueche = Wortbrueche(r);
            QVERIFY2(brueche.isEmpty(), qPrintable(name + QLatin1String(": words split: ") + brueche.join(QLatin1String(" | "))));
        }
        QVERIFY(texte > 0);
        f->hide();
    }

    // A web address in a narrow box wraps only after a '/' or a '.', never at its hyphen or
    // within a word; a formula in running text moves to the next line as a whole.
    void umbruch_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("readable width") << LesbareTafel::Breite;
        QTest::newRow("narrow") << 240;
    }
    void umbruch()
    {
        QFETCH(int, breite);
        auto f = fenster();
        auto *t = new TTextTafel(f.get());
        t->Platzieren(0, 0, breite, 400);
        const QString adresse = QStringLiteral("www.beweise-sammlung.example/pythagoras");
        TGeschichtsText g(t->RichEdit);
        g.Beginnen();
        // In the running text's size, bold, as the windows set an address.
        t->RichEdit->Absatz(TGeschichtsText::Adresse(adresse), GeschichtsFarbe::Text, SchriftNormal, true);
        t->RichEdit->Absatz(adresse, GeschichtsFarbe::Text, SchriftNormal, true); // as it stands: too long for a line
        g.Text(QStringLiteral("In diesem Fall erhält man schließlich   ") + TGeschichtsText::Formel(QStringLiteral("a²/s  +  b²/s  =  c²/s .")));
        g.Beenden();
        t->show();
        Ereignisse();
        QTextBlock b = t->RichEdit->document()->begin();
        const QTextBlock roh = b.next(), formel = roh.next();
        QVERIFY(roh.layout()->lineCount() > 1);
        QVERIFY(b.layout()->lineCount() > 1);
        // What the lines of the address show, without the invisible marks.
        QStringList zeilen;
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine z = b.layout()->lineAt(i);
            zeilen << b.text().mid(z.textStart(), z.textLength()).remove(QChar(0x200B)).remove(QChar(0x2060));
        }
        QCOMPARE(zeilen.join(QString()), adresse);
        for (int i = 0; i + 1 < zeilen.size(); ++i)
            QVERIFY2(zeilen[i].endsWith(QLatin1Char('.')) || zeilen[i].endsWith(QLatin1Char('/')), qPrintable(zeilen.join(QLatin1String(" | "))));
        const QTextLayout *l = formel.layout();
        const int anfang = formel.text().indexOf(QStringLiteral("a²"));
        QVERIFY(l->lineCount() > 1);
        QCOMPARE(l->lineForTextPosition(anfang).lineNumber(), l->lineForTextPosition(formel.text().size() - 1).lineNumber());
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
        auto *panel = new TTextTafel(f.get(), TTextTafel::TArt::Bemerkung);
        TRichEdit *text = panel->RichEdit;
        f->TafelSetzen(panel, QRect(20, 20, 600, 400));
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
        // Its least height still shows the portrait's frame at full height; one pixel less does not.
        g->Platzieren(0, 0, 777, g->MindestHoehe());
        QCOMPARE(g->Panel2->height(), g->Aufteilung.Rahmen.height());
        g->Platzieren(0, 0, 777, g->MindestHoehe() - 1);
        QVERIFY(g->Panel2->height() < g->Aufteilung.Rahmen.height());
    }

    // The rule knows text panels by their type, not by how their inside is laid out.
    void artErkannt()
    {
        auto f = fenster();
        auto *geschichte = new TTextTafel(f.get());
        auto *bemerkung = new TTextTafel(f.get(), TTextTafel::TArt::Bemerkung);
        auto *portrait = new TGeschichtsPanel(f.get(), QStringLiteral(":/bilder/portrait_redazo.jpg"), QStringLiteral("Redazo"));
        auto *vonHand = new TPanel(f.get()); // a rich text box at the same inset, built by hand
        vonHand->setGeometry(0, 0, 400, 200);
        (new TRichEdit(vonHand))->setGeometry(8, 8, 384, 184);
        geschichte->RichEdit->setGeometry(30, 2, 100, 50); // an inside moved off the inset
        QVERIFY(TTafeln::IstTextPanel(geschichte) && TTafeln::IstGeschichte(geschichte));
        QVERIFY(TTafeln::IstTextPanel(bemerkung) && !TTafeln::IstGeschichte(bemerkung));
        QVERIFY(TTafeln::IstTextPanel(portrait) && TTafeln::IstGeschichte(portrait));
        QVERIFY(!TTafeln::IstTextPanel(vonHand) && !TTafeln::IstGeschichte(vonHand));
        QCOMPARE(TTafeln::TextHoehe(vonHand), 200);
        QCOMPARE(TTafeln::MindestBreite(vonHand, 400), 400);
    }

    // The text panel on its own: the text box at the inset wherever the panel is put (also while
    // hidden), the height of its text, and the least height of each kind: eight lines for a
    // history panel, three for a remark, or the text's height where it is shorter.
    void textTafel()
    {
        auto f = fenster();
        auto *t = new TTextTafel(f.get());
        auto *b = new TTextTafel(f.get(), TTextTafel::TArt::Bemerkung);
        f->TafelSetzen(t, QRect(10, 20, 500, 300));
        f->Tafeln->Aufnehmen();
        QCOMPARE(f->TafelImBild(t), QRect(10, 20, 500, 300));
        QCOMPARE(t->RichEdit->geometry(), QRect(8, 8, 484, 284));

        const QFontMetrics m(SchriftPunkte(SchriftNormal));
        t->Beginnen();
        t->Text(QStringLiteral("Kurz."));
        t->Beenden();
        const int kurz = t->TextHoehe();
        QVERIFY2(kurz < 3 * m.lineSpacing() + 16 + 16, qPrintable(QString::number(kurz)));
        QCOMPARE(t->MindestHoehe(), kurz);
        for (TTextTafel *p : {t, b}) {
            p->Beginnen();
            for (int i = 0; i < 30; ++i)
                p->Text(QStringLiteral("Eine Zeile der Geschichte, Nummer %1.").arg(i));
            p->Beenden();
        }
        QVERIFY(t->TextHoehe(500) > 30 * m.lineSpacing());
        QVERIFY(t->TextHoehe(200) > t->TextHoehe(500));
        // Eight and three lines of running text, with the box's margins and the inset.
        const int acht = t->MindestHoehe(), drei = b->MindestHoehe();
        QCOMPARE(acht - drei, 5 * m.lineSpacing());
        QVERIFY(drei >= 3 * m.lineSpacing() + 16 && drei < 4 * m.lineSpacing() + 16);
        QCOMPARE(t->MindestBreite(), LesbareTafel::Breite);
        QVERIFY(b->MindestBreite() < LesbareTafel::Breite);
        // A remark never becomes wider than the window wants it; a history panel does.
        QCOMPARE(TTafeln::MindestBreite(b, 200), 200);
        QCOMPARE(TTafeln::MindestBreite(t, 200), LesbareTafel::Breite);

        // A limit on the height never takes a history panel below its readable height.
        t->Platzieren(0, 0, 500, 600, 100);
        QCOMPARE(t->height(), acht);
        // Its text scrolls: the box ends below the last whole line, less than a line short.
        const QRect kasten = t->RichEdit->geometry();
        QCOMPARE(kasten.topLeft(), QPoint(8, 8));
        QCOMPARE(kasten.width(), 484);
        QVERIFY2(kasten.height() <= acht - 16 && kasten.height() > acht - 16 - m.lineSpacing(), qPrintable(QString::number(kasten.height())));
        QVERIFY2(AngeschnitteneZeile(t->RichEdit).isEmpty(), qPrintable(AngeschnitteneZeile(t->RichEdit)));
        b->Platzieren(0, 0, 500, 600, 100);
        QCOMPARE(b->height(), 100);
    }

    // On a projector (1024 x 768), at fineness 1 and 2: a history panel the window wants
    // narrower than readable, with a portrait or with text alone. Where a free part takes it at
    // its readable size it goes there, at least 360 wide and as high as its portrait (eight lines
    // without one); where none does, it lies at the window's place over the drawing, in front of
    // the formula panel, at that size, and a click hides it until the step shows it again.
    void lesbareGroesse_data()
    {
        QTest::addColumn<int>("feinheit");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<int>("frei"); // rows left free at the bottom of the canvas
        for (int k : {1, 2})
            for (bool p : {true, false})
                for (int frei : {300, 120}) {
                    const QString name = QStringLiteral("fineness %1, %2, %3 rows free")
                                             .arg(k).arg(p ? QLatin1String("portrait") : QLatin1String("text alone")).arg(frei);
                    QTest::newRow(qPrintable(name)) << k << p << frei;
                }
    }
    void lesbareGroesse()
    {
        QFETCH(int, feinheit);
        QFETCH(bool, portrait);
        QFETCH(int, frei);
        TBild::SetzeFeinheit(feinheit);
        auto f = fenster(1024, 768);
        const int W = f->Leinwand().Breite(), H = f->Leinwand().Hoehe();
        QCOMPARE(f->Leinwand().Bild().width(), W * feinheit);
        TPanel *panel;
        if (portrait) {
            auto *g = new TGeschichtsPanel(f.get(), QStringLiteral(":/bilder/portrait_redazo.jpg"), QStringLiteral("Redazo"));
            panel = g;
        } else {
            panel = new TTextTafel(f.get());
        }
        const QRect wunsch(40, 40, 300, 200);
        f->TafelSetzen(panel, wunsch);
        auto *text = panel->findChild<TRichEdit *>();
        TGeschichtsText t(text);
        t.Beginnen();
        for (int i = 0; i < 12; ++i)
            t.Text(QStringLiteral("Ein Satz der Geschichte, der ihre Zeilen füllt, Nummer %1.").arg(i));
        t.Beenden();
        f->PanelBeiSchritt(panel, [](int s) { return s >= 1; });
        f->Tafeln->Aufnehmen();
        // The formula panel, shown after it, in a gap of the drawing where the history panel's
        // place is; the fixture's other panel in the lower right corner.
        const QRect satz(60, 60, 200, 60);
        f->TafelSetzen(f->PanelSatz, satz);
        f->PanelBeiSchritt(f->PanelSatz, [](int s) { return s >= 1; });
        f->TafelSetzen(f->Tafel, W - f->Tafel->width(), H - f->Tafel->height());
        f->Zeichnen = [&](int n) {
            if (n < 1)
                return;
            const QRect oben(0, 0, W, H - frei);
            f->Block(QRect(0, 0, W, satz.top()));
            f->Block(QRect(0, satz.top(), satz.left(), satz.height()));
            f->Block(QRect(satz.right() + 1, satz.top(), W - satz.right() - 1, satz.height()));
            f->Block(QRect(0, satz.bottom() + 1, W, oben.bottom() - satz.bottom()));
        };
        TVirtuelleUhrAktiv v;
        BisSchritt(f.get(), 1);
        QVERIFY(panel->isVisible() && f->PanelSatz->isVisible());

        const QRect r = f->TafelImBild(panel);
        const int hoch = TTafeln::MindestHoehe(panel, r.width());
        QVERIFY2(r.width() >= LesbareTafel::Breite, qPrintable(QString::number(r.width())));
        QVERIFY2(r.height() >= hoch, qPrintable(QStringLiteral("%1 < %2").arg(r.height()).arg(hoch)));
        if (portrait) {
            auto *g = static_cast<TGeschichtsPanel *>(panel);
            QCOMPARE(g->Panel2->height(), g->Aufteilung.Rahmen.height());
            QVERIFY(g->Panel3->isVisible());
        } else {
            QVERIFY(hoch >= qMin(TTafeln::TextHoehe(panel, r.width()), 8 * QFontMetrics(SchriftPunkte(SchriftNormal)).lineSpacing()));
        }
        if (hoch + TTafeln::Abstand <= frei) {
            QVERIFY2(!f->Tafeln->UeberZeichnung(panel), qPrintable(QStringLiteral("%1,%2").arg(r.x()).arg(r.y())));
            QVERIFY(r.top() >= H - frei);
            QTest::mouseClick(panel, Qt::LeftButton);
            QVERIFY2(panel->isVisible(), "a panel beside the drawing stays");
            return;
        }
        QCOMPARE(r.topLeft(), wunsch.topLeft());
        QVERIFY(f->Tafeln->UeberZeichnung(panel));
        // In front of the formula panel where the two overlap.
        const QRect beide = panel->geometry() & f->PanelSatz->geometry();
        QVERIFY(!beide.isEmpty());
        QWidget *oben = f->childAt(beide.center());
        QVERIFY(oben == panel || panel->isAncestorOf(oben));
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(f->PanelSatz->isVisible());
        QCOMPARE(f->Schritt, 1);
        f->BitBtn1ZurueckClick();
        f->BitBtnWeiterClick();
        QVERIFY(panel->isVisible());
        QCOMPARE(f->TafelImBild(panel), r);
    }

    // The history of the last step of TFormVedavuz on a projector and a laptop, in both
    // languages: readable (at least 360 wide, the whole text without scrolling); on the laptop
    // beside the working, on the projector at the window's place over it, in front of the
    // formula panel, until a click hides it.
    void vedavuzLesbar_data() { MonitorSpracheZeilen(); }
    void vedavuzLesbar()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, deutsch);
        PythDatenInitialisieren();
        MetrikenNachDemStart(breite, hoehe);
        Deutsch = deutsch;
        TFormVedavuz f;
        f.Einrichten();
        TVirtuelleUhrAktiv v;
        f.show();
        Ereignisse();
        BisSchritt(&f, f.SchrittZahl);
        Ereignisse();
        TTextTafel *p = f.PanelVedavuz;
        QVERIFY(p->isVisible());
        QVERIFY2(p->width() >= LesbareTafel::Breite, qPrintable(QString::number(p->width())));
        QCOMPARE(p->height(), p->TextHoehe());
        QCOMPARE(p->RichEdit->verticalScrollBar()->maximum(), 0);
        if (breite == 1920) {
            QVERIFY(!f.Tafeln->UeberZeichnung(p));
            f.hide();
            return;
        }
        const QRect wunsch = f.Tafeln->Wunsch(p);
        QCOMPARE(p->x(), wunsch.x());
        QCOMPARE(p->width(), wunsch.width());
        QCOMPARE(p->geometry().bottom(), wunsch.bottom());
        QVERIFY(f.Tafeln->UeberZeichnung(p));
        const QRect beide = p->geometry() & f.PanelSatz->geometry();
        QVERIFY(!beide.isEmpty());
        QWidget *oben = f.childAt(beide.center());
        QVERIFY(oben == p || p->isAncestorOf(oben));
        QTest::mouseClick(p->RichEdit->viewport(), Qt::LeftButton);
        QVERIFY(!p->isVisible());
        QVERIFY(f.PanelSatz->isVisible());
        f.hide();
    }
};

PYTH_TEST_MAIN(TestTafeln, 1920, 1080)
#include "test_tafeln.moc"
