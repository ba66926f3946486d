// The history panel of a proof window: a read-only rich text box with the proof's story,
// a framed portrait and a small panel with the person's name, and the one text layout all
// history texts share.
#pragma once

#include "platform/Steuerelemente.h"

class TGeschichtsPanel : public TPanel {
    Q_OBJECT
public:
    // Standard geometry 777 x 225: text box at (8, 8) 633 x 209, portrait frame at (646, 16)
    // 125 x 145, name panel at (648, 176) 121 x 25.
    TGeschichtsPanel(QWidget *eltern, const QString &portrait, const QString &name);

    TRichEdit *RichEdit;
    TPanel *Panel2, *Panel3;
    TBild *Image2;

    // Places the panel; its height is limited to maxHoehe (the text box shrinks with it),
    // so that it never runs off a low window.
    void Platzieren(int links, int oben, int breite = 777, int hoehe = 225, int maxHoehe = -1);

    // The shared text layout: box $BFFFFF, text $A05066 at SchriftNormal, names bold maroon at
    // SchriftGross, a small blank line between paragraphs, cross-references in grey.
    void Beginnen(int ersteZeile = 8, int links = 0, int rechts = 8);
    void Text(const QString &text);                 // a paragraph in the default attributes
    void Name(const QString &text);                 // a paragraph with a name
    void Verweis(const QString &text);              // a paragraph with a cross-reference
    void Abstand();                                 // a line " " in size 6
    void Anfuegen(const QString &text, TColor farbe, int punkte, bool fett); // text within the paragraph
    void Beenden();                                 // scrolls back to the top

    static constexpr TColor TextFarbe = 0xA05066;
    static constexpr TColor BoxFarbe = 0xBFFFFF;
};
