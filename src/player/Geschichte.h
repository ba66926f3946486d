// The history panel of a proof window: a read-only rich text box with the proof's story,
// a framed portrait and a small panel with the person's name, and the one text layout all
// history texts share (also for remark panels that hold only a rich text box).
#pragma once

#include "base/UnitPythDaten.h"
#include "platform/Steuerelemente.h"

#include <QMargins>
#include <QSize>

// The colours of every history text.
namespace GeschichtsFarbe {
inline constexpr TColor Box = 0xBFFFFF;     // the text box
inline constexpr TColor Text = 0xA05066;    // running text
inline constexpr TColor Name = clKastanie;  // names, dates and what is set off like them
inline constexpr TColor Verweis = clGrau;   // cross-references
} // namespace GeschichtsFarbe

// The shared text layout on any rich text box: box $BFFFFF, text $A05066 at SchriftNormal,
// names bold maroon at SchriftGross, a small blank line between paragraphs, cross-references
// in grey.
class TGeschichtsText {
public:
    explicit TGeschichtsText(TRichEdit *r) : R(r) {}

    // Clears the box; the paragraphs that follow are indented by links, their first line by
    // ersteZeile more, and by rechts from the right.
    void Beginnen(int ersteZeile = 8, int links = 0, int rechts = 8);
    void Text(const QString &text);                 // a paragraph in the default attributes
    // A paragraph in the names' colour, by default in SchriftGross bold.
    void Name(const QString &text, int punkte = SchriftGross, bool fett = true);
    void Verweis(const QString &text);              // a paragraph with a cross-reference
    void Kursiv(const QString &text);               // a paragraph in the default colour, italic
    void Abstand();                                 // a line " " in size 6
    void Abstand(int pixel);                        // an empty line exactly this many pixels high
    // Text within the paragraph.
    void Anfuegen(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv = false);
    void Beenden();                                 // scrolls back to the top

    // A formula within a paragraph that is never wrapped: it moves to the next line as a whole.
    static QString Formel(const QString &formel);
    // A web address that wraps, where it must, only after a '/' or a '.'.
    static QString Adresse(const QString &adresse);

    TRichEdit *R;
};

// How the inside of a history panel is laid out: the portrait frame on one side, the picture in
// it, the name panel below it, and the text box filling the rest, 8 pixels from the panel's
// other edges. The defaults are the standard panel (portrait on the right).
struct TGeschichtsAufteilung {
    bool BildLinks = false;        // the portrait left of the text, or right of it
    int Rand = 6;                  // from the panel's edge to the frame
    int Luecke = 5;                // from the frame to the text box
    int Oben = 16;                 // the frame's top; -1: centred in the panel's height
    QSize Rahmen{125, 145};        // the frame's size; its height shrinks on a low panel ...
    int FreiUnter = 80;            // ... to leave this much of the panel's height,
    int MinRahmen = 40;            // ... but not below this
    QMargins Bildrand{4, 4, 4, 4}; // the picture inside the frame
    int NameHoehe = 25;            // the name panel's height; 0: no name panel
    int NameAbstand = 15;          // from the frame's bottom to the name panel
    int NameEinzugLinks = 2, NameEinzugRechts = 2; // the name panel's insets from the frame's sides
};

// The height a rich text box needs to show all of its text at its present width (or at the
// width breite), frame included.
int TextboxHoehe(TRichEdit *r, int breite = -1);
// The height of a rich text box that shows zeilen lines of the running text, frame included.
int TextboxZeilenHoehe(TRichEdit *r, int zeilen);
// The height, up to hoehe, at which a rich text box breite wide ends below a whole line: hoehe
// where its text fits, else the bottom of the last line that shows whole (frame included), so
// that a scrolling text shows no line cut in half.
int TextboxGanzeZeilen(TRichEdit *r, int breite, int hoehe);

// The size below which a history panel is no longer comfortable to read: this wide,
// and as high as its portrait or, where it has none, this many lines of running text.
namespace LesbareTafel {
inline constexpr int Breite = 360;
inline constexpr int Zeilen = 8;
} // namespace LesbareTafel

class TGeschichtsPanel : public TPanel {
    Q_OBJECT
public:
    // Standard geometry 777 x 225: text box at (8, 8) 633 x 209, portrait frame at (646, 16)
    // 125 x 145, name panel at (648, 176) 121 x 25.
    TGeschichtsPanel(QWidget *eltern, const QString &portrait, const QString &name);

    TRichEdit *RichEdit;
    TPanel *Panel2, *Panel3;
    TBild *Image2;

    // Places the panel and lays out its inside; its height is limited to maxHoehe (the text box
    // shrinks with it), so that it never runs off a low window.
    void Platzieren(int links, int oben, int breite = 777, int hoehe = 225, int maxHoehe = -1);
    // Lays out the inside by a (kept for later Platzieren calls).
    void Aufteilen(const TGeschichtsAufteilung &a);
    TGeschichtsAufteilung Aufteilung;

    // The height at which the panel shows all of its text and the portrait at its full size (at
    // its present width or at the width breite). The least height at which it stays readable: its
    // portrait and name at their full size, or eight lines where it has no portrait (its text's
    // height where that is less). The least width: the portrait, its name and a text column in
    // which a line still holds a few words, and never below LesbareTafel::Breite.
    int TextHoehe(int breite = -1) const;
    int MindestHoehe(int breite = -1) const;
    int MindestBreite() const;
    // Whether the panel shows a portrait (a frame of some size).
    bool HatPortrait() const;

    // The shared text layout on RichEdit (see TGeschichtsText).
    void Beginnen(int ersteZeile = 8, int links = 0, int rechts = 8);
    void Text(const QString &text);
    void Name(const QString &text, int punkte = SchriftGross, bool fett = true);
    void Verweis(const QString &text);
    void Kursiv(const QString &text);
    void Abstand();
    void Abstand(int pixel);
    void Anfuegen(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv = false);
    void Beenden();

    static constexpr TColor TextFarbe = GeschichtsFarbe::Text;
    static constexpr TColor BoxFarbe = GeschichtsFarbe::Box;

protected:
    // A new size lays out the inside anew (also when the panel rule or the window sets the
    // geometry directly).
    void resizeEvent(QResizeEvent *e) override;

private:
    void innenAufteilen();
    int bildHoehe() const; // the height that shows the portrait and its name at their full size
};
