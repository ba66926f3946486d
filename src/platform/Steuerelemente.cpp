#include "platform/Steuerelemente.h"
#include "platform/CanvasFlaeche.h"

#include <QFileInfo>
#include <QImageReader>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Programmfenster.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>
#include <cmath>

namespace {

QImage bildLesen(const QString &pfad)
{
    QByteArray art = QFileInfo(pfad).suffix().toLower().toLatin1();
    if (art == "jpg")
        art = "jpeg";
    QImageReader leser(pfad, art);
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

// A picture to be read ahead: whoever takes it first, the reading thread or a window that needs it
// before the thread came to it, reads it.
struct TVorausBild {
    QString pfad;
    std::atomic<bool> vergeben{false};
    std::promise<QImage> versprechen;
    std::shared_future<QImage> bild = versprechen.get_future().share();
    bool nehmen() { return !vergeben.exchange(true); }
};

std::mutex vorausMutex;
QHash<QString, std::shared_ptr<TVorausBild>> voraus;
// The reading threads; the last reference to one waits for it when the program ends.
std::vector<std::shared_future<void>> vorausLeser;

} // namespace

void BilderVorausLesen(const QStringList &pfade)
{
    const std::lock_guard<std::mutex> sperre(vorausMutex);
    std::vector<std::shared_ptr<TVorausBild>> neu;
    for (const QString &pfad : pfade)
        if (!voraus.contains(pfad)) {
            auto eintrag = std::make_shared<TVorausBild>();
            eintrag->pfad = pfad;
            voraus.insert(pfad, eintrag);
            neu.push_back(std::move(eintrag));
        }
    if (neu.empty())
        return;
    // One thread reads them in the given order.
    vorausLeser.push_back(std::async(std::launch::async, [neu] {
                              for (const auto &eintrag : neu)
                                  if (eintrag->nehmen())
                                      eintrag->versprechen.set_value(bildLesen(eintrag->pfad));
                          }).share());
}

QPixmap Bilddatei(const QString &pfad)
{
    std::shared_ptr<TVorausBild> eintrag;
    {
        const std::lock_guard<std::mutex> sperre(vorausMutex);
        eintrag = voraus.take(pfad);
    }
    QImage bild;
    if (eintrag && !eintrag->nehmen())
        bild = eintrag->bild.get(); // read or being read by the thread
    else
        bild = bildLesen(pfad);
    if (!bild.isNull())
        return QPixmap::fromImage(bild);
    return QPixmap(pfad); // a file whose ending does not name its format
}

QFont SchriftPixel(int pixel, bool fett, const QString &name)
{
    QFont f(name);
    f.setPixelSize(qMax(1, pixel));
    f.setBold(fett);
    return f;
}

QFont SchriftPunkte(int punkte, bool fett, const QString &name)
{
    // Point sizes as on a 96 dpi screen, independent of the display's own resolution.
    return SchriftPixel(qRound(punkte * 96.0 / 72.0), fett, name);
}

std::pair<int, int> Tinte(const QFontMetrics &fm, const QString &zeile)
{
    qsizetype a = 0, e = zeile.size();
    while (a < e && zeile.at(a).isSpace())
        ++a;
    while (e > a && zeile.at(e - 1).isSpace())
        --e;
    if (a == e)
        return {0, 0};
    const int start = fm.horizontalAdvance(zeile.left(a));
    return {start + fm.leftBearing(zeile.at(a)),
            start + fm.horizontalAdvance(zeile.mid(a, e - a)) - fm.rightBearing(zeile.at(e - 1))};
}

bool TintePasst(const QFontMetrics &fm, const QString &text, int breite, Qt::Alignment ausrichtung, int spiel)
{
    const int waagrecht = int(ausrichtung & Qt::AlignHorizontal_Mask);
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        const auto [links, rechts] = Tinte(fm, zeile);
        if (links == rechts)
            continue;
        // Where drawText starts the line in the width (left of 0 where a centred line is too wide).
        const int start = fm.boundingRect(QRect(0, 0, breite, 1 << 16), waagrecht, zeile).left();
        if (start + links < -spiel || start + rechts > breite + spiel)
            return false;
    }
    return true;
}

QFont PassendeSchrift(const QFont &schrift, const std::function<bool(const QFontMetrics &)> &passt)
{
    // Without any face (SchriftenSicherstellen has said so) there are only boxes to fit.
    if (passt(QFontMetrics(schrift)) || QFontInfo(schrift).family().isEmpty())
        return schrift;
    QFont f = schrift;
    for (int pixel = QFontInfo(schrift).pixelSize() - 1; pixel >= KleinsteBeschriftung; --pixel) {
        f.setPixelSize(pixel);
        if (passt(QFontMetrics(f)))
            return f;
    }
    f.setPixelSize(qMin(KleinsteBeschriftung, qMax(1, QFontInfo(schrift).pixelSize())));
    return f;
}

QFont PassendeSchrift(const QFont &schrift, const QString &text, int breite, Qt::Alignment ausrichtung, int spiel)
{
    return PassendeSchrift(schrift, [&](const QFontMetrics &fm) { return TintePasst(fm, text, breite, ausrichtung, spiel); });
}

QString OhneMnemonik(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        aus.append(text.at(i));
    }
    return aus;
}

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget *eltern) : QWidget(eltern) {}

void TPanel::SetzeFarbe(TColor c)
{
    farbe = c;
    update();
}

void TPanel::SetzeCaption(const QString &text)
{
    caption = text;
    update();
}

void TPanel::SetzeSchriftfarbe(TColor c)
{
    schriftfarbe = c;
    update();
}

void TPanel::SetzeBevel(TBevel innen, TBevel aussen, int breite)
{
    BevelInner = innen;
    BevelOuter = aussen;
    BevelWidth = breite;
    update();
}

int TPanel::Randbreite() const
{
    int r = RahmenEinfach ? 1 : 0;
    if (BevelOuter != TBevel::Keine)
        r += BevelWidth;
    if (BevelInner != TBevel::Keine)
        r += BevelWidth;
    return r;
}

static void zeichneBevel(QPainter &p, QRect &r, TBevel art, int breite)
{
    if (art == TBevel::Keine)
        return;
    QColor hell(255, 255, 255), dunkel(128, 128, 128);
    QColor oben = art == TBevel::Erhoben ? hell : dunkel;
    QColor unten = art == TBevel::Erhoben ? dunkel : hell;
    for (int i = 0; i < breite; ++i) {
        p.setPen(oben);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(unten);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (!Durchsichtig)
        p.fillRect(r, QFarbe(farbe));
    if (RahmenEinfach) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    zeichneBevel(p, r, BevelOuter, BevelWidth);
    zeichneBevel(p, r, BevelInner, BevelWidth);
    if (!caption.isEmpty()) {
        QRect t = r.adjusted(2, 0, -2, 0);
        // A glyph's outermost pixel may reach into the margin beside the caption (as glyphs of
        // Comic Neue do where the controls were laid out for it).
        p.setFont(PassendeSchrift(font(), OhneMnemonik(caption), t.width(), Ausrichtung, 1));
        p.setPen(QFarbe(schriftfarbe));
        p.drawText(t, int(Ausrichtung | Qt::AlignVCenter) | Qt::TextShowMnemonic, caption);
    }
}

void TPanel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        emit MausHoch();
        if (rect().contains(e->position().toPoint()))
            emit Klick();
    }
    QWidget::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(QWidget *eltern) : QPushButton(eltern)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
}

void TBitBtn::SetzeGlyph(const QPixmap &g)
{
    glyph = g;
    update();
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);

    QPixmap g = glyph;
    if (!isEnabled() && !g.isNull())
        g = QIcon(glyph).pixmap(glyph.size(), QIcon::Disabled);
    const QString anzeige = OhneMnemonik(text());
    int gw = g.isNull() ? 0 : g.width(), gh = g.isNull() ? 0 : g.height();
    int abstand = (gw && !anzeige.isEmpty()) ? 4 : 0;
    // Where the glyph and the caption's box go in the area r, for the caption's metrics m.
    auto anordnen = [&](const QFontMetrics &m, const QRect &r, QPoint &gp, QRect &tr) {
        const int tw = m.horizontalAdvance(anzeige), th = m.height();
        if (Lage == TGlyphLage::Links) {
            int gesamt = gw + abstand + tw;
            int x = Rand >= 0 ? r.left() + Rand : r.left() + (r.width() - gesamt) / 2;
            gp = QPoint(x, r.top() + (r.height() - gh) / 2);
            int tx = x + gw + abstand;
            if (Rand >= 0) // caption centred in the space right of the glyph
                tx = x + gw + qMax(abstand, (r.right() - (x + gw) - tw) / 2);
            tr = QRect(tx, r.top(), tw + 2, r.height());
        } else {
            int gesamt = gh + abstand + th;
            int y = r.top() + (r.height() - gesamt) / 2;
            if (Lage == TGlyphLage::Oben) {
                gp = QPoint(r.left() + (r.width() - gw) / 2, y);
                tr = QRect(r.left(), y + gh + abstand, r.width(), th);
            } else {
                tr = QRect(r.left(), y, r.width(), th);
                gp = QPoint(r.left() + (r.width() - gw) / 2, y + th + abstand);
            }
        }
    };
    QRect r = rect().adjusted(3, 3, -3, -3);
    // The caption's font: the button's own, or smaller where glyph and caption would not fit
    // inside the edges (a glyph's outermost pixel may reach into the margin before them).
    const QFont schrift = PassendeSchrift(font(), [&](const QFontMetrics &m) {
        QPoint gp;
        QRect tr;
        anordnen(m, r, gp, tr);
        if (Lage != TGlyphLage::Links)
            return TintePasst(m, anzeige, r.width(), Qt::AlignHCenter, 1) && gh + abstand + m.height() <= r.height();
        const auto [links, rechts] = Tinte(m, anzeige);
        return gp.x() >= r.left() && tr.left() + links >= r.left() - 1 && tr.left() + rechts <= r.right() + 2;
    });
    if (isDown())
        r.translate(1, 1);
    QPoint gp;
    QRect tr;
    anordnen(QFontMetrics(schrift), r, gp, tr);
    if (!g.isNull())
        p.drawPixmap(gp, g);
    p.setFont(schrift);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    int ausr = Lage == TGlyphLage::Links ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    p.drawText(tr, ausr | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

void TBitBtn::mouseReleaseEvent(QMouseEvent *e)
{
    QPushButton::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        emit MausHoch();
}

// ---------------------------------------------------------------- TBild

TBild::TBild(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas.Geaendert = [this](const QRect &r) {
        if (sammelTiefe > 0)
            gesammelt |= r;
        else
            gezeichnet(r);
    };
}

void TBild::gezeichnet(const QRect &r)
{
    if (mitteln) {
        const QRect alles(0, 0, canvas.Breite(), canvas.Hoehe());
        QRect flaeche;
        QRgb farbe = 0;
        if (EinfarbigGemalt(canvas, flaeche, farbe) && !(flaeche &= alles).isEmpty() &&
            (anzeige.size() == alles.size() || flaeche == alles)) {
            // A one-coloured area averages to its colour: the averaged picture takes it at
            // once, and only the rest of the reported area waits for averaging.
            if (anzeige.size() != alles.size())
                anzeige = GrossesBild(alles.size(), QImage::Format_RGB32);
            if (flaeche == alles) {
                anzeige.fill(farbe);
            } else {
                for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
                    std::fill_n(reinterpret_cast<QRgb *>(anzeige.scanLine(y)) + flaeche.left(), flaeche.width(), farbe);
            }
            offen -= flaeche;
            offen += QRegion(r & alles) - flaeche;
        } else {
            offen += r & alles;
        }
        if (!mittelnGeplant) {
            mittelnGeplant = true;
            QMetaObject::invokeMethod(this, [this] { offenMitteln(); }, Qt::QueuedConnection);
        }
    }
    update(r);
}

void TBild::SammelnBeenden()
{
    if (sammelTiefe > 0 && --sammelTiefe == 0)
        GesammeltZeigen();
}

void TBild::GesammeltZeigen()
{
    if (gesammelt.isEmpty())
        return;
    const QRect r = gesammelt;
    gesammelt = QRect();
    gezeichnet(r);
}

namespace {
int feinheitVorgabe = -1; // -1: not set
}

void TBild::SetzeFeinheit(int k)
{
    feinheitVorgabe = qBound(0, k, 4);
}

int TBild::Feinheit(qreal geraeteVerhaeltnis)
{
    if (feinheitVorgabe < 0) {
        bool ok = false;
        const int umgebung = qEnvironmentVariableIntValue("PYTH_FEINHEIT", &ok);
        if (ok && umgebung >= 0)
            feinheitVorgabe = qBound(0, umgebung, 4);
        else
            feinheitVorgabe = QGuiApplication::platformName() == QLatin1String("offscreen") ? 1 : 0;
    }
    if (feinheitVorgabe > 0)
        return feinheitVorgabe;
    if (geraeteVerhaeltnis >= 1.5)
        return qBound(2, int(std::ceil(geraeteVerhaeltnis - 0.01)), 4);
    return FeinheitBildschirm;
}

// Fineness and kind of display for the screen the control is on now; a change keeps what the
// canvas holds, scaled.
void TBild::feinheitWaehlen()
{
    const qreal verhaeltnis = devicePixelRatioF();
    const int k = Feinheit(verhaeltnis);
    const bool neuMitteln = k > 1 && verhaeltnis < 1.5;
    if (k == canvas.Feinheit() && neuMitteln == mitteln)
        return;
    mitteln = neuMitteln;
    anzeige = QImage();
    offen = QRegion();
    canvas.SetzeFeinheit(k);
    update();
}

void TBild::anzeigen(const QRect &bereich)
{
    const QSize groesse(canvas.Breite(), canvas.Hoehe());
    QRect r = bereich;
    if (anzeige.size() != groesse) {
        anzeige = GrossesBild(groesse, QImage::Format_RGB32);
        r = anzeige.rect();
    }
    Mitteln(canvas.Bild(), canvas.Feinheit(), anzeige, r);
}

void TBild::offenMitteln()
{
    mittelnGeplant = false;
    if (!mitteln || offen.isEmpty()) {
        offen = QRegion();
        return;
    }
    const QRegion bereich = offen;
    offen = QRegion();
    for (const QRect &r : bereich)
        anzeigen(r);
}

TCanvas &TBild::Canvas()
{
    if (!canvasBenutzt) {
        canvasBenutzt = true;
        feinheitWaehlen();
        canvas.SetzeGroesse(width(), height());
    }
    return canvas;
}

QImage TBild::Anzeige()
{
    if (!canvasBenutzt)
        return bild.toImage();
    if (mitteln) {
        offenMitteln();
        if (anzeige.size() != QSize(canvas.Breite(), canvas.Hoehe()) || !canvas.Belegt())
            anzeigen(QRect(0, 0, canvas.Breite(), canvas.Hoehe()));
        return anzeige;
    }
    QImage fein = canvas.Bild();
    fein.setDevicePixelRatio(canvas.Feinheit());
    return fein;
}

void TBild::SetzeBild(const QPixmap &b)
{
    bild = b;
    update();
}

void TBild::resizeEvent(QResizeEvent *)
{
    if (canvasBenutzt) {
        canvas.SetzeGroesse(width(), height());
        if (mitteln && canvas.Belegt())
            anzeigen(QRect(0, 0, canvas.Breite(), canvas.Hoehe()));
    }
}

void TBild::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // A canvas exists only while its window can be seen: the window rebuilds its picture when it
    // is shown again (a proof replays its steps), so a hidden window holds no image.
    if (!canvasBenutzt)
        return;
    QWidget *w = parentWidget();
    while (w && !qobject_cast<TForm *>(w))
        w = w->parentWidget();
    if (w && !w->isVisible()) {
        canvas.Freigeben();
        anzeige = QImage();
        offen = QRegion();
    }
}

void TBild::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (canvasBenutzt) {
        // On another screen the control draws at that screen's fineness from the next event on.
        const int k = Feinheit(devicePixelRatioF());
        if (k != canvas.Feinheit() || (k > 1 && (devicePixelRatioF() < 1.5) != mitteln))
            QMetaObject::invokeMethod(this, [this] { feinheitWaehlen(); }, Qt::QueuedConnection);
        const QRect r = e->rect();
        if (canvas.Feinheit() == 1) {
            p.drawImage(r.topLeft(), canvas.Bild(), r);
        } else if (mitteln) {
            // Normally averaged before the repaint; a canvas that was given back and is shown
            // again before it draws, or a repaint forced before the loop came round, is averaged
            // here.
            if (anzeige.size() != QSize(canvas.Breite(), canvas.Hoehe()) || !canvas.Belegt())
                anzeigen(QRect(0, 0, canvas.Breite(), canvas.Hoehe()));
            offenMitteln();
            p.drawImage(r.topLeft(), anzeige, r);
        } else {
            const int f = canvas.Feinheit();
            p.drawImage(QRectF(r), canvas.Bild(), QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f));
        }
        return;
    }
    p.fillRect(rect(), palette().color(backgroundRole()));
    if (!bild.isNull()) {
        if (Stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), bild);
        } else {
            p.drawPixmap(0, 0, bild);
        }
    }
}

void TBild::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit MausRunter(e->position().toPoint());
    QWidget::mousePressEvent(e);
}

void TBild::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        emit MausHoch(e->position().toPoint());
        if (rect().contains(e->position().toPoint()))
            emit Klick();
    }
    QWidget::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- TRichEdit

TRichEdit::TRichEdit(QWidget *eltern) : QTextEdit(eltern)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
    viewport()->setCursor(Qt::ArrowCursor);
}

void TRichEdit::Leeren()
{
    clear();
    leer = true;
    einzugLinks = einzugErste = einzugRechts = 0;
}

void TRichEdit::SetzeHintergrund(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QFarbe(c));
    setPalette(pal);
}

void TRichEdit::SetzeStandard(TColor farbe, int punkte, bool fett, const QString &name)
{
    stdFarbe = farbe;
    stdPunkte = punkte;
    stdFett = fett;
    stdName = name;
}

void TRichEdit::SetzeEinzug(int links, int ersteZeile, int rechts)
{
    einzugLinks = links;
    einzugErste = ersteZeile;
    einzugRechts = rechts;
}

void TRichEdit::NeuerAbsatz()
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat bf;
    bf.setLeftMargin(einzugLinks);
    bf.setTextIndent(einzugErste);
    bf.setRightMargin(einzugRechts);
    if (leer) {
        c.setBlockFormat(bf);
        leer = false;
    } else {
        c.insertBlock(bf);
    }
}

void TRichEdit::Leerzeile(int hoehe)
{
    NeuerAbsatz();
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat bf = c.blockFormat();
    bf.setLineHeight(qMax(0, hoehe), QTextBlockFormat::FixedHeight);
    c.setBlockFormat(bf);
    // A tiny character keeps the paragraph from taking the height of the default font.
    QTextCharFormat cf;
    cf.setFont(SchriftPunkte(1, false, stdName));
    c.setBlockCharFormat(cf);
    c.setCharFormat(cf);
}

void TRichEdit::Anfuegen(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv)
{
    if (leer)
        NeuerAbsatz();
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat cf;
    QFont f = SchriftPunkte(punkte, fett, stdName);
    f.setItalic(kursiv);
    cf.setFont(f);
    cf.setForeground(QFarbe(farbe));
    c.insertText(text, cf);
}

void TRichEdit::Absatz(const QString &text)
{
    Absatz(text, stdFarbe, stdPunkte, stdFett);
}

void TRichEdit::Absatz(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv)
{
    NeuerAbsatz();
    Anfuegen(text, farbe, punkte, fett, kursiv);
}

void TRichEdit::NachOben()
{
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

int TRichEdit::Absatzzahl() const
{
    return leer ? 0 : document()->blockCount();
}

void TRichEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        emit MausHoch();
}

// ---------------------------------------------------------------- TForm

namespace {
bool hostArbeitet = false;
} // namespace

THostArbeit::THostArbeit() : vorher(hostArbeitet)
{
    hostArbeitet = true;
}

THostArbeit::~THostArbeit()
{
    hostArbeitet = vorher;
}

TForm::TForm(QWidget *eltern) : QWidget(eltern, Qt::Window)
{
    setAutoFillBackground(true);
    setFont(SchriftPixel(16, true));
    TProgrammFenster *host = TProgrammFenster::Aktiv();
    if (host && !eltern) {
        // A page of the program window.
        setWindowFlags(Qt::Widget);
        istSeite = true;
        THostArbeit a;
        host->SeiteAufnehmen(this);
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
}

void TForm::setVisible(bool sichtbar)
{
    TProgrammFenster *host = TProgrammFenster::Aktiv();
    if (!istSeite || !host || hostArbeitet) {
        QWidget::setVisible(sichtbar);
        return;
    }
    THostArbeit a;
    if (sichtbar) {
        host->SeiteZeigen(this, false);
    } else {
        const bool warAktuell = host->AktuelleSeite() == this && isVisible();
        QWidget::setVisible(false);
        if (warAktuell)
            host->SeiteVerborgen(this);
    }
}

void TForm::Einrichten()
{
    if (eingerichtet)
        return;
    eingerichtet = true;
    Aufbauen();
}

void TForm::SetzeFarbe(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QFarbe(c));
    setPalette(pal);
}

void TForm::Maximieren()
{
    if (istSeite)
        return; // the program window holds the page
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s)
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // Enter presses the focused button, otherwise the default button. The back button takes
        // Enter only when the user chose it with Tab: a remote's "next" sends Enter, and a back
        // button that holds the focus because a window gave it there must not leave the window.
        auto *fokus = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (fokus && fokus == AbbruchButton && fokus != perTabGewaehlt)
            fokus = nullptr;
        if (fokus && isAncestorOf(fokus) && fokus->isVisible() && fokus->isEnabled()) {
            fokus->click();
            return;
        }
        if (StandardButton && StandardButton->isVisible() && StandardButton->isEnabled()) {
            StandardButton->click();
            return;
        }
    }
    if (e->key() == Qt::Key_Escape && AbbruchButton && AbbruchButton->isVisible() && AbbruchButton->isEnabled()) {
        AbbruchButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm::NachAktivierung(const std::function<void()> &aufgabe)
{
    if (aktivierungAusstehend)
        QMetaObject::invokeMethod(this, aufgabe, Qt::QueuedConnection);
    else
        aufgabe();
}

bool TForm::focusNextPrevChild(bool vor)
{
    // Qt moves the focus on through this routine as well when the focused control is disabled
    // or hidden (the next-step button during a step, at the last step): that move is no choice of
    // the user's, and the back button it may land on must not take Return.
    QWidget *vorher = QApplication::focusWidget();
    const bool vonQt = vorher && (!vorher->isVisible() || !vorher->isEnabled());
    const bool ergebnis = QWidget::focusNextPrevChild(vor);
    perTabGewaehlt = vonQt ? nullptr : QApplication::focusWidget();
    return ergebnis;
}

void TForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous()) {
        NeuerLauf();
        // Activation runs from the event loop, never inside show(). A page that comes back
        // from beneath a closed page is told so instead of being activated anew.
        const bool aufdecken = aufdeckenBeimZeigen;
        aufdeckenBeimZeigen = false;
        aktivierungAusstehend = true;
        QMetaObject::invokeMethod(this, [this, aufdecken] {
            aktivierungAusstehend = false;
            if (!isVisible())
                return;
            if (aufdecken)
                Aufgedeckt();
            else
                FormActivate();
        }, Qt::QueuedConnection);
    }
}

void TForm::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous()) {
        NeuerLauf();
        if (!istSeite && Vorgaenger && Vorgaenger->isVisible()) {
            TForm *v = Vorgaenger;
            QMetaObject::invokeMethod(v, [v] {
                if (v->isVisible()) {
                    // The window beneath becomes the active one again (also without a window manager).
                    v->raise();
                    v->activateWindow();
                    v->Aufgedeckt();
                }
            }, Qt::QueuedConnection);
        }
    }
}

void TForm::closeEvent(QCloseEvent *e)
{
    FormClose();
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget *eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
}

void TLabel::SetzeCaption(const QString &t)
{
    setText(t);
    if (AutoSize)
        resize(sizeHint());
}

void TLabel::SetzeSchriftfarbe(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QFarbe(c));
    setPalette(pal);
}

void TLabel::paintEvent(QPaintEvent *e)
{
    QRect flaeche = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment ausrichtung = QStyle::visualAlignment(layoutDirection(), alignment());
    // As QLabel indents: by its indent on the side the text is aligned to, by half an x in a frame.
    const int einzug = indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    if (ausrichtung & Qt::AlignLeft)
        flaeche.setLeft(flaeche.left() + einzug);
    if (ausrichtung & Qt::AlignRight)
        flaeche.setRight(flaeche.right() - einzug);
    if (textFormat() != Qt::PlainText || wordWrap() || text().isEmpty()
        || TintePasst(fontMetrics(), text(), flaeche.width(), ausrichtung)) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(PassendeSchrift(font(), text(), flaeche.width(), ausrichtung));
    style()->drawItemText(&p, flaeche, int(ausrichtung), palette(), isEnabled(), text(), foregroundRole());
}

void TLabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Klick();
}

QVariantMap TForm::ZustandsWerte(const QVariant &zustand)
{
    if (zustand.typeId() != QMetaType::QString)
        return zustand.toMap();
    QVariantMap z;
    for (const QString &teil : zustand.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kv = teil.split(QLatin1Char('='));
        if (kv.size() == 2)
            z[kv[0].trimmed()] = kv[1].trimmed();
    }
    return z;
}
