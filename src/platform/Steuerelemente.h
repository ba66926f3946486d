// Small helpers over Qt widgets: bevelled panels, glyph buttons with keyboard mnemonics,
// images with a drawing canvas, rich text boxes and the top-level window base.
#pragma once

#include <QPointer>

#include "platform/Canvas.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractButton;
class QFontMetrics;

// Font helpers: "Comic Sans MS" by pixel height or by point size.
// A picture of the program's resources (or any file), read by the decoder its name's ending
// names. Unlike QPixmap(name), which asks every installed image plugin whether it can read the file
// (loading them all the first time), it loads at most the one decoder it needs.
QPixmap Bilddatei(const QString &pfad);
// Starts reading these pictures on a thread of their own, so that a window built later finds them
// decoded; Bilddatei takes each from there once. Possible before the QApplication exists (after
// RessourcenLaden for the program's own pictures).
void BilderVorausLesen(const QStringList &pfade);

QFont SchriftPixel(int pixel, bool fett = false, const QString &name = QStringLiteral("Comic Sans MS"));
QFont SchriftPunkte(int punkte, bool fett = false, const QString &name = QStringLiteral("Comic Sans MS"));

// Captions are measured with the face that is installed and drawn: what stands in for
// "Comic Sans MS" where Comic Neue is missing (DejaVu Sans) is far wider. A caption that does not
// fit its control is drawn smaller, down to this size (pixels) at least.
inline constexpr int KleinsteBeschriftung = 9;
// Where the ink of a line of text lies, drawn with fm from a pen position 0 (left, right):
// spaces at either end and the room a glyph leaves beside its ink do not count; a glyph whose
// ink reaches past its advance does.
std::pair<int, int> Tinte(const QFontMetrics &fm, const QString &zeile);
// Whether the ink of every line of text lies inside a width breite, or at most spiel pixels
// beyond either side, when the lines are drawn with fm and the horizontal part of ausrichtung,
// as QPainter::drawText places them in a rectangle of that width. The metrics give a glyph's ink
// to the pixel, rounded outwards.
bool TintePasst(const QFontMetrics &fm, const QString &text, int breite, Qt::Alignment ausrichtung, int spiel = 0);
// The font itself if passt holds for its metrics, else the largest smaller pixel size of the same
// face for which it holds, but not below KleinsteBeschriftung (that size if none holds).
QFont PassendeSchrift(const QFont &schrift, const std::function<bool(const QFontMetrics &)> &passt);
// The font in which text fits a width breite (TintePasst).
QFont PassendeSchrift(const QFont &schrift, const QString &text, int breite, Qt::Alignment ausrichtung = Qt::AlignLeft,
                      int spiel = 0);
// The text as a caption with mnemonics shows it: "&x" shows x, "&&" shows "&".
QString OhneMnemonik(const QString &text);

enum class TBevel { Keine, Gesenkt, Erhoben };

// A panel with the classic double bevel, a background colour and an optional caption.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget *eltern = nullptr);

    TBevel BevelInner = TBevel::Keine;
    TBevel BevelOuter = TBevel::Erhoben;
    int BevelWidth = 1;
    bool RahmenEinfach = false; // single black border around the bevels
    Qt::Alignment Ausrichtung = Qt::AlignCenter;
    bool Durchsichtig = false; // no background of its own (captions lying on a button)

    void SetzeFarbe(TColor c);
    TColor Farbe() const { return farbe; }
    void SetzeCaption(const QString &text);
    QString Caption() const { return caption; }
    void SetzeSchriftfarbe(TColor c);
    void SetzeBevel(TBevel innen, TBevel aussen, int breite = 1);
    // Width of all bevels and the border on one side.
    int Randbreite() const;

signals:
    void Klick();
    void MausHoch();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    TColor farbe = 0xC0C0C0;
    TColor schriftfarbe = 0;
    QString caption;
};

enum class TGlyphLage { Links, Oben, Unten };

// A push button with a glyph beside, above or below its caption. "&" in the caption
// underlines the next letter and makes Alt+letter a shortcut.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *eltern = nullptr);
    void SetzeGlyph(const QPixmap &glyph);
    QPixmap Glyph() const { return glyph; }
    TGlyphLage Lage = TGlyphLage::Links;
    int Rand = -1; // glyph margin; -1 centres glyph and caption together

signals:
    void MausHoch();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QPixmap glyph;
};

// An image control: either a picture (optionally stretched) or a drawing canvas.
//
// The canvas draws k times finer than the control (TCanvas fineness). On an ordinary screen
// (device pixel ratio below 1.5) the control shows the fine image averaged down to its pixels,
// k = FeinheitBildschirm; every drawing operation averages just the area it touched. On a HiDPI
// screen k is the device pixel ratio (rounded up) and the control shows the fine image as it is.
class TBild : public QWidget {
    Q_OBJECT
public:
    explicit TBild(QWidget *eltern = nullptr);
    // The canvas is sized to the control the first time it is used.
    TCanvas &Canvas();
    bool HatCanvas() const { return canvasBenutzt; }
    // What the control shows of its canvas: at fineness 1 the canvas image, on an ordinary screen
    // the image averaged down to the control's size, on a HiDPI screen the fine image (carrying
    // its ratio).
    QImage Anzeige();
    // Whether the control shows its fine canvas averaged down to its pixels (an ordinary screen
    // at fineness 2 and above), so that Anzeige() is the smaller picture.
    bool Gemittelt() const { return mitteln; }
    // Bytes the control's canvas images hold now (the fine image and the averaged one).
    qsizetype Speicher() const { return (canvas.Belegt() ? canvas.Bild().sizeInBytes() : 0) + anzeige.sizeInBytes(); }

    // The fineness on an ordinary screen: 2 smooths every edge with four levels per pixel at half
    // the memory of 3 and less than half its time per animation sub-step (bench_glatt,
    // bench_drehung).
    static constexpr int FeinheitBildschirm = 2;
    // How finely the canvases of all controls draw: 0 by the screen (FeinheitBildschirm, or the
    // device pixel ratio on a HiDPI screen), n > 0 always n (1: the classic pixels). Unset, it is
    // PYTH_FEINHEIT from the environment if given, else 1 on the headless (offscreen) platform,
    // whose tests check the classic pixels, and 0 everywhere else. A control follows a change
    // when it next paints.
    static void SetzeFeinheit(int k);
    // The fineness a canvas uses on a screen of the given device pixel ratio.
    static int Feinheit(qreal geraeteVerhaeltnis);
    // Gathering: while it lasts (it may nest), the areas drawn are merged into one rectangle and
    // shown together by GesammeltZeigen or when the outermost gathering ends, so that a drawing
    // of thousands of figures is averaged and repainted once.
    void SammelnBeginnen() { ++sammelTiefe; }
    void SammelnBeenden();
    void GesammeltZeigen();
    void SetzeBild(const QPixmap &bild);
    QPixmap Bild() const { return bild; }
    bool Stretch = false;

signals:
    void Klick();
    void MausRunter(QPoint p);
    void MausHoch(QPoint p);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    void hideEvent(QHideEvent *e) override;

private:
    TCanvas canvas;
    bool canvasBenutzt = false;
    QPixmap bild;
    // The averaged picture on an ordinary screen at a fineness above 1 (else empty).
    QImage anzeige;
    bool mitteln = false;
    // Areas drawn since the last averaging; averaged together once the drawing handler gives
    // the event loop a turn, before the repaint.
    QRegion offen;
    bool mittelnGeplant = false;
    int sammelTiefe = 0;
    QRect gesammelt;
    void gezeichnet(const QRect &r);
    void feinheitWaehlen();
    void anzeigen(const QRect &bereich);
    void offenMitteln();
};

// A rich text box with default and selection attributes and paragraph indents.
class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget *eltern = nullptr);
    void Leeren();
    void SetzeHintergrund(TColor c);
    // Default attributes for the following text.
    void SetzeStandard(TColor farbe, int punkte, bool fett = false, const QString &name = QStringLiteral("Comic Sans MS"));
    // One paragraph in the default attributes, or in its own colour, size and weight.
    void Absatz(const QString &text);
    void Absatz(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv = false);
    // Adds text to the current paragraph in the given attributes.
    void Anfuegen(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv = false);
    void NeuerAbsatz();
    // An empty paragraph exactly hoehe pixels high.
    void Leerzeile(int hoehe);
    // Left indent of the paragraphs that follow, the extra indent of their first line and the
    // right indent (pixels).
    void SetzeEinzug(int links, int ersteZeile = 0, int rechts = 0);
    void NachOben();
    int Absatzzahl() const;

signals:
    void MausHoch();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    TColor stdFarbe = 0;
    int stdPunkte = 12;
    bool stdFett = false;
    QString stdName = QStringLiteral("Comic Sans MS");
    int einzugLinks = 0, einzugErste = 0, einzugRechts = 0;
    bool leer = true;
};

// Held while the program window shows or hides its pages itself (the page stack's own calls):
// a page's show and hide then act directly instead of going through the program window.
struct THostArbeit {
    THostArbeit();
    ~THostArbeit();
    THostArbeit(const THostArbeit &) = delete;
    THostArbeit &operator=(const THostArbeit &) = delete;
    bool vorher;
};

// A program window: a page of the program window (TProgrammFenster) while one exists, else a
// top-level window of its own, maximised to its screen; Enter and Escape bound to its default and
// cancel buttons, activation run each time it is shown.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *eltern = nullptr);

    void SetzeFarbe(TColor c);
    void Maximieren();
    QAbstractButton *StandardButton = nullptr;
    QAbstractButton *AbbruchButton = nullptr;

    // The window that showed this one; it is told when this one hides.
    TForm *Vorgaenger = nullptr;

    // Whether the form is a page of the program window (or a top-level window of its own).
    bool IstSeite() const { return istSeite; }
    // The next show brings the page back from beneath a page that closed (TProgrammFenster).
    void AufdeckenMerken(bool aufdecken) { aufdeckenBeimZeigen = aufdecken; }
    void setVisible(bool sichtbar) override;

    // Each show and hide begins a new run; loops of an older run stop drawing.
    int LaufNr() const { return laufNr; }
    int NeuerLauf() { return ++laufNr; }

    // The setup step after construction, called once by whoever creates the window (the window
    // set, a test, the export): a window builds what needs its virtual functions in Aufbauen,
    // never in its constructor, so that a variation written as a subclass runs its own versions.
    void Einrichten();
    bool Eingerichtet() const { return eingerichtet; }

    virtual void FormActivate() {}
    virtual void FormClose() {}
    // Shown, but the activation that showing queued has not run yet.
    bool AktivierungAusstehend() const { return aktivierungAusstehend; }
    // Runs the task at once, or right after the activation where that is still to run (a state
    // restored on a window just shown must not be undone by its activation).
    void NachAktivierung(const std::function<void()> &aufgabe);
    // What a window needs to come back to where it was when it is built anew (for another size):
    // read from the old window, given to the new one right after it was shown.
    virtual QVariant Zustand() const { return {}; }
    virtual void ZustandHerstellen(const QVariant &) {}
    // A state as keys and values: the map a window's Zustand gave, or a text "key=value,..."
    // as a tool names it (values then as text).
    static QVariantMap ZustandsWerte(const QVariant &zustand);
    // The window above this one was hidden, so this one is visible again.
    virtual void Aufgedeckt() {}

protected:
    virtual void Aufbauen() {}
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool focusNextPrevChild(bool vor) override;

private:
    // The control the user last moved the focus to with Tab (or Shift+Tab).
    QPointer<QWidget> perTabGewaehlt;
    int laufNr = 0;
    bool eingerichtet = false;
    bool istSeite = false;
    bool aufdeckenBeimZeigen = false;
    bool aktivierungAusstehend = false;
};

// A label that sizes itself to its text and reports clicks.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *eltern = nullptr);
    // Caption, then resize to the text (the classic auto-size label).
    void SetzeCaption(const QString &text);
    QString Caption() const { return text(); }
    void SetzeSchriftfarbe(TColor c);
    bool AutoSize = true;

signals:
    void Klick();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    // A plain text wider than the label is drawn smaller (PassendeSchrift).
    void paintEvent(QPaintEvent *e) override;
};
