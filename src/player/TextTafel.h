// A panel that holds nothing but a rich text: a history panel without a portrait or a remark
// panel. The text box fills the panel at the standard inset, also when the panel changes its size
// (the panel rule makes it as tall as its text), and takes the one text layout of all history
// texts. A history panel keeps a readable size (LesbareTafel); a remark panel may shrink to a few
// lines and scroll, so that the working it explains stays in view.
#pragma once

#include "player/Geschichte.h"

#include <QRect>

class TTextTafel : public TPanel {
    Q_OBJECT
public:
    enum class TArt { Geschichte, Bemerkung };

    // A lowered panel in the panel colour, hidden until a step shows it.
    explicit TTextTafel(QWidget *eltern, TArt art = TArt::Geschichte);

    const TArt Art;
    TRichEdit *RichEdit;

    // From the panel's edges to its text box.
    static constexpr int Rand = 8;

    // Places the panel in its parent's coordinates; its height is limited to maxHoehe (never
    // below LesbareTafel::Zeilen lines where the text needs them), so that it never runs off a
    // low window.
    void Platzieren(int links, int oben, int breite, int hoehe, int maxHoehe = -1);
    void Platzieren(const QRect &r, int maxHoehe = -1) { Platzieren(r.x(), r.y(), r.width(), r.height(), maxHoehe); }

    // The height at which the panel shows all of its text (at its present width or at the width
    // breite). The least height at which it stays of use: eight lines for a history panel, three
    // for a remark, or its text's height where that is less. The least width: LesbareTafel::Breite
    // for a history panel, 240 for a remark.
    int TextHoehe(int breite = -1) const;
    int MindestHoehe(int breite = -1) const;
    int MindestBreite() const { return Art == TArt::Geschichte ? LesbareTafel::Breite : 240; }

    // The shared text layout on RichEdit (see TGeschichtsText).
    void Beginnen(int ersteZeile = 8, int links = 0, int rechts = 8);
    void Text(const QString &text);
    void Name(const QString &text, int punkte = SchriftGross, bool fett = true);
    void Verweis(const QString &text);
    void Kursiv(const QString &text);
    void Abstand();
    void Abstand(int pixel);
    void Anfuegen(const QString &text, TColor textFarbe, int punkte, bool fett, bool kursiv = false);
    void Beenden();

    // Lays the text box out for the panel's present size; a resize does so by itself, but a
    // hidden panel is told of its new size only when it is shown.
    void Aufteilen();

protected:
    void resizeEvent(QResizeEvent *e) override;
};
