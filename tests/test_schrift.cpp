// Text where the font configuration offers no face at all, and captions measured with the face
// that is really drawn. The program runs under a font configuration that names no font; each
// test chooses the faces it needs as application fonts from the files of the Debian packages.
#include "testhilfe.h"

#include "platform/Canvas.h"
#include "platform/Regler.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>

namespace {

const QString ComicNeue = QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf");
const QString ComicNeueFett = QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString DejaVuFett = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

// Only these faces are there (none at all for an empty list); false where a file is missing.
bool NurSchriften(const QStringList &dateien)
{
    QFontDatabase::removeAllApplicationFonts();
    for (const QString &d : dateien)
        if (QFontDatabase::addApplicationFont(d) < 0)
            return false;
    return true;
}

// Where a caption's ink lies in a picture: the pixels that lean clearly to red (the caption's
// colour in these tests) over the grey and white of panels and buttons, smoothed edges included.
QRect RoteTinte(const QImage &bild)
{
    QRect tinte;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                tinte |= QRect(x, y, 1, 1);
        }
    return tinte;
}

// The ink of the whole text in a font, drawn with room to spare on a light grey ground.
QSize GanzeTinte(const QFont &f, const QString &text)
{
    QImage bild(1200, 160, QImage::Format_RGB32);
    bild.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter p(&bild);
    p.setFont(f);
    p.setPen(Qt::red);
    p.drawText(QPoint(40, 110), text);
    p.end();
    return RoteTinte(bild).size();
}

enum class TArt { Panel, KnopfGlyphUnten, KnopfGlyphLinks, Label, Radio, Kaestchen };

} // namespace

Q_DECLARE_METATYPE(TArt)

class TestSchrift : public QObject {
    Q_OBJECT

private slots:
    // Without any face the canvas draws no glyphs but keeps the text's place: the pen moves on by
    // the extent, a solid brush fills exactly the text's box (clipped at the canvas), and
    // nothing else changes, also for large glyphs drawn as outlines and for Symbol text.
    void ohneSchrift_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("pinsel");
        QTest::addColumn<QPoint>("ort");
        for (int k : {1, 2}) {
            const QByteArray f = "k=" + QByteArray::number(k) + ": ";
            QTest::newRow(f + "text, clear brush") << k << QStringLiteral("Comic Sans MS") << 14 << false << QPoint(10, 20);
            QTest::newRow(f + "text on its box") << k << QStringLiteral("Comic Sans MS") << 14 << true << QPoint(10, 20);
            QTest::newRow(f + "large glyphs") << k << QStringLiteral("Comic Sans MS") << 60 << false << QPoint(5, 5);
            QTest::newRow(f + "symbol text on its box") << k << QStringLiteral("Symbol") << 18 << true << QPoint(30, 50);
            QTest::newRow(f + "box over the canvas' edge") << k << QStringLiteral("Comic Sans MS") << 20 << true << QPoint(170, 100);
        }
    }
    void ohneSchrift()
    {
        QFETCH(int, k);
        QFETCH(QString, name);
        QFETCH(int, groesse);
        QFETCH(bool, pinsel);
        QFETCH(QPoint, ort);
        QVERIFY(NurSchriften({}));
        QVERIFY(!SchriftVorhanden());
        TCanvas c;
        c.SetzeFeinheit(k);
        c.SetzeGroesse(200, 120);
        c.Brush = TPinsel{0xFFFFFF, TPinselStil::Solid};
        c.FillRect(0, 0, 200, 120);
        c.Font.Name = name;
        c.Font.Groesse = groesse;
        c.Font.Farbe = 0;
        c.Brush = TPinsel{0x00FF00, pinsel ? TPinselStil::Solid : TPinselStil::Leer};
        const QString text = QStringLiteral("Ravoze Ibn Rurev a²");
        const QSize s = c.TextExtent(text);
        QVERIFY(s.width() > 0 && s.height() > 0);
        c.TextOut(ort.x(), ort.y(), text);
        QCOMPARE(c.PenPos, QPoint(ort.x() + s.width(), ort.y()));
        const QRect kasten(ort * k, s * k);
        const QImage &b = c.Bild();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb soll = pinsel && kasten.contains(x, y) ? qRgb(0, 255, 0) : qRgb(255, 255, 255);
                if ((b.pixel(x, y) | 0xFF000000u) != soll)
                    QFAIL(qPrintable(QStringLiteral("fine pixel (%1, %2) is #%3").arg(x).arg(y).arg(b.pixel(x, y) & 0xFFFFFF, 6, 16)));
            }
    }

    // Where the configuration offers no face, the faces of the packages are loaded from their
    // files, "Comic Sans MS" is written in Comic Neue, and the canvas draws its glyphs inside
    // their extent.
    void ersatzschrift_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("k=1") << 1;
        QTest::newRow("k=2") << 2;
    }
    void ersatzschrift()
    {
        QFETCH(int, k);
        if (!QFile::exists(ComicNeue) || !QFile::exists(DejaVu))
            QSKIP("fonts-comic-neue or fonts-dejavu-core is not installed");
        QVERIFY(NurSchriften({}));
        QVERIFY(SchriftenSicherstellen());
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family(), QStringLiteral("Comic Neue"));
        TCanvas c;
        c.SetzeFeinheit(k);
        c.SetzeGroesse(300, 60);
        c.Brush = TPinsel{0xFFFFFF, TPinselStil::Solid};
        c.FillRect(0, 0, 300, 60);
        c.Brush.Stil = TPinselStil::Leer;
        c.Font.Groesse = 16;
        c.Font.Farbe = 0x0000FF;
        const QString text = QStringLiteral("Ravoze Ibn Rurev");
        const QSize s = c.TextExtent(text);
        c.TextOut(10, 10, text);
        const QRect tinte = RoteTinte(c.Bild());
        QVERIFY2(!tinte.isEmpty(), "the text is drawn");
        QVERIFY2(QRect(QPoint(10, 10) * k, s * k).contains(tinte),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 in the extent %5x%6 at (10, 10)").arg(tinte.x()).arg(tinte.y())
                                .arg(tinte.width()).arg(tinte.height()).arg(s.width()).arg(s.height())));
        // the extent is that of the face drawn: the ink nearly fills its width
        QVERIFY(tinte.width() > s.width() * k * 9 / 10);
    }

    // A caption too wide for its control in the face that is installed is drawn smaller, whole,
    // in the largest size that fits (never below the least readable size); in Comic Neue, for
    // which the controls are laid out, it keeps its size. Each caption here is wider than its
    // control in DejaVu Sans.
    void beschriftungGanz_data()
    {
        QTest::addColumn<TArt>("art");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<Qt::Alignment>("ausrichtung");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comic");
        for (bool comic : {true, false}) {
            const QByteArray f = comic ? "Comic Neue: " : "DejaVu Sans: ";
            QTest::newRow(f + "name panel of a history") << TArt::Panel << QSize(133, 25) << 16 << Qt::Alignment(Qt::AlignCenter)
                                                         << QStringLiteral("Ravoze Ibn Rurev") << comic;
            QTest::newRow(f + "left-aligned panel") << TArt::Panel << QSize(105, 25) << 19 << Qt::Alignment(Qt::AlignLeft)
                                                    << QStringLiteral("Info zu den") << comic;
            QTest::newRow(f + "button, glyph below") << TArt::KnopfGlyphUnten << QSize(177, 81) << 16
                                                     << Qt::Alignment(Qt::AlignCenter) << QStringLiteral("zurück zur Auswahl") << comic;
            QTest::newRow(f + "button, glyph left") << TArt::KnopfGlyphLinks << QSize(200, 40) << 16
                                                    << Qt::Alignment(Qt::AlignLeft) << QStringLiteral("Info zu den Beweisen") << comic;
            QTest::newRow(f + "label") << TArt::Label << QSize(177, 26) << 16 << Qt::Alignment(Qt::AlignHCenter | Qt::AlignTop)
                                       << QStringLiteral("Pythagoras von Samos") << comic;
            QTest::newRow(f + "radio item") << TArt::Radio << QSize(190, 24) << 13 << Qt::Alignment(Qt::AlignLeft)
                                            << QStringLiteral("\"G.\" deutlich verschieden") << comic;
            QTest::newRow(f + "check box") << TArt::Kaestchen << QSize(190, 24) << 16 << Qt::Alignment(Qt::AlignLeft)
                                           << QStringLiteral("Gleichseitige Dreiecke") << comic;
        }
    }
    void beschriftungGanz()
    {
        QFETCH(TArt, art);
        QFETCH(QSize, groesse);
        QFETCH(int, pixel);
        QFETCH(Qt::Alignment, ausrichtung);
        QFETCH(QString, text);
        QFETCH(bool, comic);
        if (!NurSchriften(comic ? QStringList{ComicNeue, ComicNeueFett} : QStringList{DejaVu, DejaVuFett}))
            QSKIP("the face is not installed");
        const QFont schrift = SchriftPixel(pixel, true);
        QCOMPARE(QFontInfo(schrift).family(), comic ? QStringLiteral("Comic Neue") : QStringLiteral("DejaVu Sans"));
        QWidget eltern;
        eltern.resize(groesse + QSize(40, 40));
        QWidget *w = nullptr;
        QRect bereich; // where the caption may lie in the control
        int raum = 0;  // the width its line has there
        if (art == TArt::Panel) {
            auto *p = new TPanel(&eltern);
            p->SetzeFarbe(0xC8D0D4);
            p->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
            p->SetzeSchriftfarbe(0x0000FF);
            p->Ausrichtung = ausrichtung;
            p->SetzeCaption(text);
            w = p;
            bereich = QRect(QPoint(0, 0), groesse).adjusted(1, 1, -1, -1);
            raum = bereich.width() - 4;
        } else if (art == TArt::Label) {
            auto *l = new TLabel(&eltern);
            l->AutoSize = false;
            l->setAlignment(ausrichtung);
            l->SetzeSchriftfarbe(0x0000FF);
            l->setText(text);
            w = l;
            bereich = QRect(QPoint(0, 0), groesse);
            raum = bereich.width();
        } else if (art == TArt::Radio || art == TArt::Kaestchen) {
            QAbstractButton *k = nullptr;
            if (art == TArt::Radio) {
                auto *g = new TRadioGruppe(&eltern);
                g->setFlat(true);
                g->SetzeItems({text});
                k = g->Knopf(0);
                w = g;
            } else {
                k = new TKontrollkaestchen(text, &eltern);
                w = k;
            }
            QPalette pal = k->palette();
            pal.setColor(QPalette::WindowText, Qt::red);
            k->setPalette(pal);
            // checked later, once the control has its place: the room beside the indicator
            bereich = QRect();
        } else {
            auto *k = new TBitBtn(&eltern);
            k->Lage = art == TArt::KnopfGlyphUnten ? TGlyphLage::Unten : TGlyphLage::Links;
            if (art == TArt::KnopfGlyphLinks)
                k->Rand = 8;
            k->SetzeGlyph(Einfarbig(Qt::green).scaled(art == TArt::KnopfGlyphUnten ? QSize(32, 32) : QSize(24, 24)));
            QPalette pal = k->palette();
            pal.setColor(QPalette::ButtonText, Qt::red);
            k->setPalette(pal);
            k->setText(text);
            w = k;
            bereich = QRect(QPoint(0, 0), groesse).adjusted(3, 3, -3, -3);
            raum = art == TArt::KnopfGlyphUnten ? bereich.width() : bereich.width() - 8 - 24 - 4;
        }
        w->setFont(schrift);
        w->setGeometry(QRect(QPoint(20, 20), groesse));
        eltern.show();
        Ereignisse();
        if (art == TArt::Radio || art == TArt::Kaestchen) {
            // The caption's room: right of the indicator, inside the control as laid out.
            auto *k = art == TArt::Radio ? static_cast<TRadioGruppe *>(w)->Knopf(0) : static_cast<QAbstractButton *>(w);
            QStyleOptionButton opt;
            opt.initFrom(k);
            opt.text = text;
            bereich = k->style()->subElementRect(art == TArt::Radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, k)
                          .intersected(k->rect());
            raum = bereich.width();
            w = k;
        }
        const QImage bild = w->grab().toImage();
        const QRect tinte = RoteTinte(bild);
        QVERIFY2(!tinte.isEmpty(), "the caption is drawn");
        QVERIFY(bereich.contains(tinte));
        // The ink is that of the whole caption at one size: the control's own or a smaller one.
        int gezeichnet = 0;
        for (int px = pixel; px >= KleinsteBeschriftung && !gezeichnet; --px) {
            QFont f = schrift;
            f.setPixelSize(px);
            const QSize ganz = GanzeTinte(f, text);
            if (qAbs(ganz.width() - tinte.width()) <= 1 && qAbs(ganz.height() - tinte.height()) <= 1)
                gezeichnet = px;
        }
        QVERIFY2(gezeichnet > 0, qPrintable(QStringLiteral("ink %1 x %2 is the whole caption at no size")
                                                .arg(tinte.width()).arg(tinte.height())));
        if (comic) {
            QCOMPARE(gezeichnet, pixel);
        } else {
            QVERIFY2(gezeichnet < pixel, "the caption does not fit in DejaVu Sans at the control's size");
            // the largest size that fits: one pixel more would be too wide for the line's room
            // (or, below a glyph, too high for the room under it), give or take the pixel by
            // which the metrics round a glyph's edge outwards at either end
            QFont groesser = schrift;
            groesser.setPixelSize(gezeichnet + 1);
            const bool zuBreit = GanzeTinte(groesser, text).width() > raum - 2;
            const bool zuHoch = art == TArt::KnopfGlyphUnten && QFontMetrics(groesser).height() > bereich.height() - 32 - 4;
            QVERIFY2(zuBreit || zuHoch, qPrintable(QStringLiteral("drawn at %1 px, %2 px would fit").arg(gezeichnet).arg(gezeichnet + 1)));
        }
    }

    // A caption that fits nowhere is drawn at the least readable size, not smaller.
    void kleinsteGroesse()
    {
        if (!NurSchriften({DejaVu, DejaVuFett}))
            QSKIP("fonts-dejavu-core is not installed");
        const QFont f = PassendeSchrift(SchriftPixel(16, true), QStringLiteral("Ravoze Ibn Rurev"), 20, Qt::AlignCenter);
        QCOMPARE(QFontInfo(f).pixelSize(), KleinsteBeschriftung);
    }
};

int main(int argc, char **argv)
{
    // A font configuration that names no font, as on a system without any font installed.
    QTemporaryDir ordner;
    const QString konfig = ordner.filePath(QStringLiteral("leer.conf"));
    QFile f(konfig);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                           "<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
                .arg(ordner.filePath(QStringLiteral("cache")))
                .toUtf8());
    f.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(konfig));
    MonitorWaehlen(1024, 768);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    TestSchrift t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_schrift.moc"
