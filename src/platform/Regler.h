// The controls of the control columns: the up-down arrows, tempo bars with their up-down and
// caption line, radio groups with a no-item state, check boxes, the language flags, and a
// table that says which controls are enabled (and visible) in which state of a window.
#pragma once

#include "platform/Steuerelemente.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QSlider>
#include <QStringList>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A horizontal pair of arrow buttons with a position in [Minimum, Maximum] (the classic up-down
// control, no wrap). The arrows repeat while held and take no focus. Klick is emitted after a
// click that moved the position; a click at a bound changes nothing and emits nothing.
class TUpDownRegler : public QWidget {
    Q_OBJECT
public:
    explicit TUpDownRegler(QWidget *eltern = nullptr);
    int Position() const { return position; }
    // Sets the position, bounded to the range; emits nothing.
    void SetzePosition(int p);
    int Minimum() const { return min; }
    int Maximum() const { return max; }
    // A new range; the position is bounded to it.
    void SetzeBereich(int minimum, int maximum);
    // What a screen reader says for the arrows (they show no text).
    void Benennen(const QString &links, const QString &rechts);

    QToolButton *Links, *Rechts;

signals:
    void Klick();

private:
    void schritt(int richtung);
    int min = 1, max = 4, position = 1;
};

// A tempo bar: a horizontal slider with ticks below and its up-down beside it, kept in step both
// ways, and an optional caption line under the slider ("langsam    schnell": the first word
// stands under the slider's left end, the rest under its right end). It has no panel of
// its own: the parts are children of the given parent and placed by the window, so a window keeps
// the numbers of its layout. Geaendert is emitted once for every change of the position, by the
// slider, by the up-down or by SetzePosition (the classic track bar's change event).
class TTempoLeiste : public QObject {
    Q_OBJECT
public:
    TTempoLeiste(QWidget *eltern, int minimum, int maximum, int position, bool mitBeschriftung = false,
                 int tickAbstand = 1, int seitenSchritt = 5);

    int Position() const { return Slider->value(); }
    void SetzePosition(int p);
    int Minimum() const { return Slider->minimum(); }
    int Maximum() const { return Slider->maximum(); }
    void SetzeBereich(int minimum, int maximum);

    // The parts from the slider's place and width: the slider breite x 33 at (x, y), the
    // up-down 41 x 29 overlapping its last pixel column, the caption line under the slider with
    // the slider's width: Platzieren(4, 40, 109) gives (4, 40, 109, 33), (112, 40, 41, 29) and
    // (4, 72, 109, 17).
    void Platzieren(int x, int y, int breite);
    // Each part where the window wants it (an empty rectangle leaves the caption line alone).
    void SetzeGeometrie(const QRect &slider, const QRect &upDown, const QRect &beschriftung = QRect());
    // The caption line's text, its words split at the first run of blanks: the first word
    // left-aligned at the line's left end, the rest right-aligned at its right end. Nothing
    // without a caption line.
    void SetzeBeschriftung(const QString &text);
    QString BeschriftungsText() const { return beschriftungsText; }
    void SetzeAktiv(bool aktiv);
    void SetzeSichtbar(bool sichtbar);

    QSlider *Slider;
    TUpDownRegler *UpDown;
    // Transparent on the parent's colour, no bevel, no caption of its own; its two words are
    // the labels BeschriftungLinks and BeschriftungRechts, which fill its halves and take its
    // font. nullptr without a caption line.
    TPanel *Beschriftung = nullptr;
    QLabel *BeschriftungLinks = nullptr, *BeschriftungRechts = nullptr;

signals:
    void Geaendert(int position);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void beschriftungAnordnen();
    QString beschriftungsText;
};

// The numbers of a scale beside a slider, each centred on the place of the slider's handle at
// its value, so that a number stands where the handle stands when the slider shows it. The
// caption's words are the labels ("1°     10°    20°   30°"); a word's value is the number it
// begins with, and a word without one is left out. The blanks between the words only separate
// them. Transparent on its parent, without a bevel; the window places it with any width that
// holds the labels (they follow the slider wherever it stands and are drawn whole even where
// they reach past the slider's ends). Disabled, it draws its labels in the disabled colour.
class TSkala : public TPanel {
    Q_OBJECT
public:
    TSkala(QSlider *slider, QWidget *eltern);

    struct TMarke {
        QString Text;
        int Wert = 0;
        QRect Ort; // where the label is drawn, in the scale's coordinates
    };
    // The labels of the caption with their values and places.
    std::vector<TMarke> Marken() const;
    // The x of the centre of the slider's handle at the value, in the scale's coordinates.
    double GriffMitteBei(int wert) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPointer<QSlider> slider;
    // The slider as the event filter sees it: compared, never used (while the slider is being
    // destroyed it is no QSlider any more, and QPointer<QSlider> would cast it).
    const QObject *gefiltert = nullptr;
};

// The classic radio group: a titled frame with items in one or more columns (filled column by
// column), ItemIndex -1 while no item is chosen. Klick is emitted when the user chooses another
// item (mouse, arrow keys or accelerator); a click on the chosen item and every change from code
// (SetzeItemIndex, SetzeItems) emit nothing, so a window that selects an item in code and wants
// its click handler calls the handler itself.
class TRadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGruppe(QWidget *eltern = nullptr);

    void SetzeTitel(const QString &titel) { setTitle(titel); }
    QString Titel() const { return title(); }
    // New item captions. With the same number of items (a language switch) the chosen item and
    // the items' enabled states stay; otherwise the items are new, all enabled, and the chosen
    // index stays only where it still names an item.
    void SetzeItems(const QStringList &items);
    QStringList Items() const;
    int Anzahl() const { return int(knoepfe.size()); }
    void SetzeSpalten(int spalten);
    int Spalten() const { return spalten; }

    int ItemIndex() const { return index; }
    // Chooses an item; -1 (or any index outside the items) leaves no item chosen.
    void SetzeItemIndex(int i);
    void SetzeItemAktiv(int i, bool aktiv);
    bool ItemAktiv(int i) const;
    // The item's button (for a picture beside it or a row of a state table); nullptr outside.
    QRadioButton *Knopf(int i) const;

signals:
    void Klick(int index);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void anordnen();
    void geklickt(int i);
    QButtonGroup *gruppe;
    std::vector<QRadioButton *> knoepfe;
    int spalten = 1;
    int index = -1;
};

// A check box with a caption ("&" marks the accelerator). Klick is emitted after the user toggled
// it (mouse, space or accelerator), with Checked already the new state. Setting Checked from code
// emits nothing: the windows' click handlers draw or erase a figure part at once, while a window
// that sets the box in code redraws its whole figure, which reads Checked.
class TKontrollkaestchen : public QCheckBox {
    Q_OBJECT
public:
    explicit TKontrollkaestchen(QWidget *eltern = nullptr);
    explicit TKontrollkaestchen(const QString &caption, QWidget *eltern = nullptr);
    bool Checked() const { return isChecked(); }
    void SetzeChecked(bool checked) { setChecked(checked); }
    void SetzeCaption(const QString &caption) { setText(caption); }
    QString Caption() const { return text(); }

signals:
    void Klick();

protected:
    // A caption wider than the room beside the box in the face that is installed is drawn
    // smaller (PassendeSchrift).
    void paintEvent(QPaintEvent *e) override;
};

// The two language flags, built into a given parent at the window's places: the coloured flags
// (stretched pictures, hand cursor, hints "Sprache: deutsch " and "Language: mostly English"),
// and, where the window has them, the disabled grey flags beneath at the same places. Gewaehlt
// tells the chosen language. While a step is drawn the window makes the flags unselectable: the
// coloured ones hide and the grey ones beneath show.
class TSprachFlaggen : public QObject {
    Q_OBJECT
public:
    TSprachFlaggen(QWidget *eltern, bool mitGrau = false);
    void Platzieren(const QRect &deutsch, const QRect &englisch);
    void SetzeWaehlbar(bool waehlbar);
    bool Waehlbar() const { return waehlbar; }
    // The flags' names for a screen reader in the current language (German or English).
    void Benennen(bool deutsch);

    TBild *DeutschGrau = nullptr, *EnglischGrau = nullptr;
    TBild *Deutsch, *Englisch;

signals:
    void Gewaehlt(bool deutsch);

private:
    bool waehlbar = true;
};

// A set of states 0..63 of a window (the values of the window's own plain enum).
class TZustaende {
public:
    TZustaende() = default;
    TZustaende(std::initializer_list<int> zustaende);
    static TZustaende Alle();
    bool Enthaelt(int zustand) const;

private:
    quint64 bits = 0;
};

// Which controls are enabled, and optionally visible, in which state of a window, in one table:
//     TZustandsTabelle t{{BitBtnFuellen, {Leer}}, {BitBtnStop, {Dreht}},
//                        {BitBtnAblassen, {Gefuellt}, {Gefuellt, Dreht}}};
//     t.Anwenden(Dreht);
// A row enables its control exactly in its states; with a second set it also shows the control
// exactly in those. Rows added with Sichtbar alone leave the enabled state alone. A Bedingung
// limits the enabling further: the control is enabled where its states (if the row names any)
// allow it and the condition holds, as for a button that stays disabled after the last
// generation. A control that no longer exists is skipped.
// Switching controls off never hands the keyboard to another control: when the control that holds
// the focus goes off or out of sight, the window itself takes the focus (so that Return presses
// nothing it did not mean, above all not the back button, while Escape still goes back), and the
// control has it back when a later state switches it on again while the focus is still there.
class TZustandsTabelle {
public:
    struct TZeile {
        TZeile(QWidget *regler, TZustaende aktiv);
        TZeile(QWidget *regler, TZustaende aktiv, TZustaende sichtbar);
        QPointer<QWidget> Regler;
        std::optional<TZustaende> Aktiv, Sichtbar;
        std::function<bool()> Bedingung;
    };

    TZustandsTabelle() = default;
    TZustandsTabelle(std::initializer_list<TZeile> zeilen);

    TZustandsTabelle &Aktiv(QWidget *regler, TZustaende zustaende);
    TZustandsTabelle &Sichtbar(QWidget *regler, TZustaende zustaende);
    TZustandsTabelle &Bedingung(QWidget *regler, std::function<bool()> bedingung);

    void Anwenden(int zustand);
    // The state last applied; -1 before the first.
    int Zustand() const { return zustand; }

private:
    TZeile &zeile(QWidget *regler);
    void fokusHalten(QWidget *vorher);
    std::vector<TZeile> zeilen;
    int zustand = -1;
    QPointer<QWidget> fokusZurueck;
};
