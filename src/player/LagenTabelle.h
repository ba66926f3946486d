// A window's own table of label placement codes, mapped onto the codes of the drawing toolkit,
// and a text that stands for "no label". Some windows number their placements differently
// (code 4 centred on the anchor, say, and no codes above 8); they write with these routines.
#pragma once

#include "player/Zeichnen.h"

#include <QString>
#include <array>

struct TLagenTabelle {
    // The toolkit's code for each of the window's codes 0..9; -1 draws nothing. Codes beyond
    // the table draw nothing.
    std::array<int, Lage::Anzahl> Ziel{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A label with this text is not written (empty: every text is written).
    QString OhneText;

    // The toolkit's code for a code of the window; false where nothing is drawn.
    bool Abbilden(int code, TLage &lage) const;
    // The text to write: empty for the "no label" text.
    QString Text(const QString &text) const { return !OhneText.isEmpty() && text == OhneText ? QString() : text; }
};

// Codes 0-3 and 5-8 as the toolkit's, 4 centred on the anchor, nothing from 9 on; "." is no label.
extern const TLagenTabelle LagenMitteBei4;

// A label beside the midpoint of P and Q by the window's code, visible or erased (see
// SchreibeBei in Winkel.h).
void SchreibeBei(TZeichner &Z, const TLagenTabelle &t, QPoint P, QPoint Q, const QString &text, TColor farbe,
                 int code, bool sichtbar = true, int groesse = 0);
// The toolkit's triangle, with the table's "no label" text left out.
void ZeichneDreieck(TZeichner &Z, const TLagenTabelle &t, QPoint P1, QPoint P2, QPoint P3, int stiftbreite,
                    TColor beschriftung, TColor fuell, TColor stift, const QString &t12, const QString &t13,
                    const QString &t23);
