// The three information buttons (theorem, proofs, program) that the start window and the
// information window both carry: a glyph button each with two caption lines lying on it.
#pragma once

#include "platform/Steuerelemente.h"

#include <functional>

struct TInfoKnopfMasse {
    int Links = 8, Oben = 9, Abstand = 72, Breite = 161, Hoehe = 64; // the buttons
    int ZeileOben = 7, ZeileAbstand = 24, ZeileHoehe = 25;          // the caption lines, relative to their button
    int ZeileLinks = 64, ZeileBreite = 89;
};

class TInfoKnoepfe {
public:
    // Creates the buttons and their caption lines in the parent; a click on a line is a click on
    // its button, which calls geklickt with the page (1 theorem, 2 proofs, 3 program).
    TInfoKnoepfe(QWidget *eltern, QObject *kontext, std::function<void(int)> geklickt);
    void Anordnen(const TInfoKnopfMasse &m, const QFont &schrift);
    // The captions in the current language; each button takes the accelerator of its second line,
    // and a line wider than its width grows up to the inner edge of its button instead of being cut.
    void Beschriften();

    TBitBtn *Knopf[3];
    TPanel *Zeile[3][2];

private:
    TInfoKnopfMasse masse;
};
