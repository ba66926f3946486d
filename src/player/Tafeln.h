// Panels never hide the working. A panel that a step shows over the drawing surface (the formula
// panel, history and remark panels) goes where the window puts it, unless that covers what the
// run has drawn or a panel placed before it; then it goes to the free part of the canvas where it
// fits, looking right of the drawing first, then below, left and above it, and only where no
// free part is large enough does it keep its place. Panels that hold a rich text take the height
// of their text up to the space available, may become narrower where only a narrower part is
// free, and scroll only when the space is too small. A history panel keeps a readable size all
// the same (at least LesbareTafel::Breite wide and as high as its portrait, or eight lines);
// where no free part takes it at that size it lies at the window's place over the working, in
// front. A click on a panel that lies over the drawing hides it; the step engine shows it again
// with the step. A hidden panel is back at the window's place.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

class QImage;
class QWidget;
class TBild;
class TRichEdit;

// What covers the canvas, pixel by pixel in logical coordinates: what the run has drawn, and
// the panels that are in the way.
class TBelegung {
public:
    TBelegung(int breite, int hoehe);
    // Every logical pixel whose image pixels are not all the background colour counts as drawn;
    // the image may be finer than the logical size by a whole factor.
    static TBelegung AusBild(const QImage &bild, int breite, int hoehe, QRgb hintergrund);

    int Breite() const { return breite; }
    int Hoehe() const { return hoehe; }
    bool Belegt(int x, int y) const { return feld[size_t(y) * size_t(breite) + size_t(x)] != 0; }
    const std::uint8_t *Zeile(int y) const { return &feld[size_t(y) * size_t(breite)]; }
    // Marks a rectangle as taken (clipped to the canvas): drawn content or a panel.
    void Setzen(const QRect &r);
    // The number of taken pixels in the rectangle (clipped to the canvas).
    int Anzahl(const QRect &r) const;
    // The bounding box of every taken pixel (empty where nothing is).
    QRect Umriss() const;
    // The same field with every taken pixel grown by abstand on each side.
    TBelegung Erweitert(int abstand) const;

private:
    int breite, hoehe;
    std::vector<std::uint8_t> feld;
};

// What a panel needs: its width and height (the height of its text), the smallest height at
// which it still is of use, and the place the window wants for it.
struct TTafelBedarf {
    QRect Wunsch;      // the window's place, at the wanted height
    int MinHoehe = 0;  // 0: the height is fixed
};

// Where a free part of the canvas takes a rectangle of the width and a height from
// bedarf.MinHoehe up to the wanted height: the tallest such place, and among those the one
// right of umriss (the drawing), below it, left of it, above it or in a gap of it, in that order,
// nearest to the wanted place. Null where no free part is large enough.
QRect FreierPlatz(const TBelegung &belegt, const QRect &umriss, const TTafelBedarf &bedarf);

// The rule for one frame: its panels over the drawing surface, placed anew whenever one is shown
// or hidden, after each handler's drawing and after the texts are written.
class TTafeln : public QObject {
    Q_OBJECT
public:
    // fenster: the frame whose direct child panels are governed; bild: its drawing surface;
    // eigene: the frame's own controls, which stay where they are; vorrang: the panel placed
    // before all others (the formula panel, which belongs to the working).
    TTafeln(QWidget *fenster, TBild *bild, std::vector<QWidget *> eigene, QWidget *vorrang);

    // Takes the frame's panels into the rule: every direct child panel except the frame's own
    // controls and panels that hold a button (dialogs the window opens and closes itself).
    void Aufnehmen();
    // Places every visible panel: the formula panel first, then the others in the order in which
    // they were shown.
    void Anwenden();
    // Whether the panel covers what the run has drawn.
    bool UeberZeichnung(const QWidget *panel) const;
    // Where the window wants the panel (its last own placement).
    QRect Wunsch(const QWidget *panel) const;
    // The height the panel takes at the window's place: a window that fits its figure beside a
    // panel measures this, which does not depend on where the last picture let the panel go.
    int HoeheAmPlatz(QWidget *panel);

    // Whether the panel holds a text that sets its height: a history panel (TGeschichtsPanel) or
    // a panel of text alone (TTextTafel).
    static bool IstTextPanel(QWidget *panel);
    // Whether it is a history panel, which keeps a readable size (a remark panel may shrink).
    static bool IstGeschichte(QWidget *panel);
    // The height at which a panel shows all of its text at its width or at the width breite
    // (its own height where it holds none), and the smallest height at which it stays of use, at
    // its width or at the width breite: for a history panel as high as its portrait, or eight
    // lines where it has none; a remark three lines; or the text's height where that is less
    // (its own height where it holds no text).
    static int TextHoehe(QWidget *panel, int breite = -1);
    static int MindestHoehe(QWidget *panel, int breite = -1);
    // The narrowest a text panel that the window wants wunschBreite wide becomes: three eighths
    // of that, but never below its least width (for a history panel the readable width and the
    // room for its portrait and some text; its own width where it holds no text). For a history
    // panel this may be more than wunschBreite: one the window wants narrower is widened to it.
    static int MindestBreite(QWidget *panel, int wunschBreite);

    // The gap kept between a moved panel and the drawing.
    static constexpr int Abstand = 8;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct TEintrag {
        QPointer<QWidget> Panel;
        QRect Wunsch, Gesetzt;
        bool HatGesetzt = false;
        bool Vorn = false; // a history panel over the working, kept in front of the others
    };
    QWidget *fenster;
    TBild *bild;
    std::vector<QWidget *> eigene;
    QWidget *vorrang;
    std::vector<TEintrag> eintraege; // in the order in which the panels were last shown
    bool amWerk = false, imNachVorn = false;
    QPoint druckPunkt;

    TEintrag *eintrag(const QObject *o);
    void wunschLesen(TEintrag &e) const;
    QRect amPlatz(const TEintrag &e) const;
    QWidget *panelVon(QObject *o) const;
    void platzieren(TEintrag &e, TBelegung &belegt, const QRect &umriss);
    void groesseSetzen(QWidget *panel, const QRect &r);
    void nachVorn();
    bool gezeichnetLesbar() const;
    QImage bildFuerBelegung() const;
    TBelegung gezeichnet() const;
};
