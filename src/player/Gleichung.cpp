/*
 * Collects a line's pieces into a list through chained calls, each piece taking a copy of the
 * style set so far, then walks that list once in lauf to draw, erase or only measure them on a
 * canvas. Schreiben and Messen share lauf, so measured positions match drawn ones on the same
 * canvas and fonts. The pen x moves left to right piece by piece. Luecke, Spalte and EndetBei
 * change it without drawing, and Merke records it by name. PassendeGleichung rebuilds and measures
 * a line at falling sizes until it fits.
 */
#include "player/Gleichung.h"

#include "platform/Canvas.h"
#include "platform/Steuerelemente.h"

TGleichung::TGleichung() = default;

// Only this constructor sets a start. The default one leaves it empty, so lauf takes the canvas
// pen position at the moment of writing, not at the moment of building.
TGleichung::TGleichung(int x, int y) : start(QPoint(x, y)) {}

TGleichung &TGleichung::Groesse(int punkte)
{
    stil.Groesse = punkte;
    return *this;
}

TGleichung &TGleichung::Fett(bool fett)
{
    stil.Fett = fett;
    return *this;
}

TGleichung &TGleichung::Farbe(TColor farbe)
{
    stil.Farbe = farbe;
    return *this;
}

TGleichung &TGleichung::Kasten(TColor farbe)
{
    stil.Kasten = farbe;
    return *this;
}

TGleichung &TGleichung::OhneKasten()
{
    stil.Kasten.reset();
    return *this;
}

TGleichung &TGleichung::Hoehe(int dy)
{
    stil.Dy = dy;
    return *this;
}

TGleichung &TGleichung::Kursiv(bool kursiv)
{
    stil.Kursiv = kursiv;
    return *this;
}

TGleichung &TGleichung::Loeschfarbe(TColor farbe)
{
    loeschfarbe = farbe;
    return *this;
}

// Copies the current style into the piece, so a style setter affects only pieces added after it,
// never ones already in the list.
TGleichung &TGleichung::teil(TArt art, const QString &a, int wert, int wert2)
{
    TTeil t;
    t.Art = art;
    t.A = a;
    t.Wert = wert;
    t.Wert2 = wert2;
    t.Stil = stil;
    teile.push_back(t);
    return *this;
}

TGleichung &TGleichung::Text(const QString &text)
{
    return teil(TArt::Text, text);
}

TGleichung &TGleichung::Zeichen(const QString &zeichen)
{
    return teil(TArt::Zeichen, zeichen);
}

TGleichung &TGleichung::Hoch(const QString &text, int kleiner, int anheben)
{
    return teil(TArt::Hoch, text, kleiner, anheben);
}

TGleichung &TGleichung::Tief(const QString &text, int kleiner, int senken)
{
    return teil(TArt::Tief, text, kleiner, senken);
}

// The denominator and the fraction style go onto the piece that teil has just appended, which is
// why teile.back() is used right after it.
TGleichung &TGleichung::Bruch(const QString &zaehler, const QString &nenner, const TBruchStil &bruch)
{
    teil(TArt::Bruch, zaehler);
    teile.back().B = nenner;
    teile.back().Bruch = bruch;
    return *this;
}

TGleichung &TGleichung::versetzt(const QString &text, bool symbol, int groesser, int tiefer, bool anteilig)
{
    teil(TArt::Versetzt, text, groesser, tiefer);
    teile.back().Symbol = symbol;
    teile.back().Anteilig = anteilig;
    return *this;
}

// Sign and name are two Versetzt pieces. The sign's rise is negated because Wert2 counts pixels
// downward, and the name's reduction is negated because Wert counts points larger. With
// NameTiefgestellt on a 16-point line, the sign is at 20 points and 4 pixels above the top, and
// the name is at 12 points and 8 below.
TGleichung &TGleichung::Dreieck(const QString &name, const TNamensStil &n)
{
    versetzt(ZeichenDreieck, true, n.ZeichenGroesser, -n.ZeichenHoeher);
    return versetzt(name, false, -n.NameKleiner, n.NameTiefer);
}

TGleichung &TGleichung::Viereck(const QString &name, const TNamensStil &n)
{
    versetzt(ZeichenViereck, true, n.ZeichenGroesser, -n.ZeichenHoeher);
    return versetzt(name, false, -n.NameKleiner, n.NameTiefer);
}

TGleichung &TGleichung::Flaeche(const QString &index, const TFlaechenStil &f)
{
    // Emits up to three pieces in order: the A, the optional Δ sign, then the index. All of them
    // share the current style and box.
    versetzt(QStringLiteral("A"), false, f.AGroesser, -f.AHoeher);
    if (f.Dreieck)
        versetzt(ZeichenDreieck, true, -f.DreieckKleiner, f.DreieckTiefer);
    if (f.IndexAnteilig)
        return versetzt(index, false, 0, 0, true);
    return versetzt(index, false, -f.IndexKleiner, f.IndexTiefer);
}

TColor FlaechenKastenFarbe(const QString &index)
{
    // An empty index yields the null character, which falls to the default case.
    switch (index.isEmpty() ? QChar().unicode() : index.at(0).unicode()) {
    case '1': return FarbeAus(FarbeHellblau);
    case '2': return FarbeAus(FarbeHellrot);
    case '3': return FarbeAus(FarbeHellgruen);
    case '4': return FarbeAus(FarbeBlassgruen);
    case '5': return FarbeAus(FarbeHellorange);
    default: return FarbeAus(FarbeHintergrund);
    }
}

TGleichung &TGleichung::Luecke(int dx)
{
    return teil(TArt::Luecke, {}, dx);
}

TGleichung &TGleichung::Spalte(int x)
{
    return teil(TArt::Spalte, {}, x);
}

TGleichung &TGleichung::EndetBei(int x)
{
    return teil(TArt::EndetBei, {}, x);
}

TGleichung &TGleichung::Merke(const QString &name)
{
    return teil(TArt::Merke, name);
}

TGleichungsErgebnis TGleichung::Schreiben(TCanvas &c, bool sichtbar) const
{
    return lauf(c, true, sichtbar);
}

TGleichungsErgebnis TGleichung::Messen(TCanvas &c) const
{
    return lauf(c, false, true);
}

TGleichungsErgebnis TGleichung::lauf(TCanvas &c, bool zeichnen, bool sichtbar) const
{
    const TSchrift altSchrift = c.Font;
    const TPinsel altPinsel = c.Brush;
    const TStift altStift = c.Pen;
    const TColor hintergrund = loeschfarbe.value_or(FarbeAus(FarbeHintergrund));
    // Both defaults are resolved at run time, so an unset start follows wherever the canvas pen
    // stands now.
    const QPoint anfang = start.value_or(c.PenPos);
    int x = anfang.x();
    const int zeile = anfang.y();
    int stiftY = zeile;
    // Where the next piece must end (x), when a piece asked for it.
    bool endeGesetzt = false;
    int endeBei = 0;

    TGleichungsErgebnis e;
    e.Links = x;
    e.Rechts = x;

    // Size 0 in a style means SchriftNormal. schrift subtracts kleiner and clamps at 1 point, so
    // an exponent with kleiner 4 on a 14-point line comes out at 10, and a reduction larger than
    // the size still gives 1.
    auto basis = [](const TStil &s) { return s.Groesse > 0 ? s.Groesse : SchriftNormal; };
    auto schrift = [&](const TStil &s, bool symbol, int kleiner) {
        c.Font.Name = symbol ? QStringLiteral("Symbol") : QStringLiteral("Comic Sans MS");
        c.Font.Groesse = qMax(1, basis(s) - kleiner);
        c.Font.Fett = s.Fett;
        c.Font.Kursiv = s.Kursiv;
    };
    // Writes one text at (tx, ty) in the current font, on the piece's box or transparent.
    auto ausgeben = [&](const TStil &s, int tx, int ty, const QString &text) {
        if (!zeichnen)
            return;
        if (sichtbar) {
            c.Font.Farbe = s.Farbe;
            // Without a box the brush is left empty, so the text is drawn transparent. value_or(0)
            // only fills the colour field.
            c.Brush.Stil = s.Kasten ? TPinselStil::Solid : TPinselStil::Leer;
            c.Brush.Farbe = s.Kasten.value_or(0);
        } else {
            c.Font.Farbe = hintergrund;
            c.Brush.Stil = TPinselStil::Solid;
            c.Brush.Farbe = hintergrund;
        }
        c.TextOut(tx, ty, text);
    };
    auto umfasse = [&](int tx, int ty, QSize s) { e.Umriss |= QRect(QPoint(tx, ty), s); };

    for (const TTeil &t : teile) {
        switch (t.Art) {
        // Position pieces only move or record x. A pending EndetBei survives them until the next
        // drawing piece uses it.
        case TArt::Luecke: x += t.Wert; break;
        case TArt::Spalte: x = t.Wert; break;
        case TArt::EndetBei: endeBei = t.Wert; endeGesetzt = true; break;
        case TArt::Merke: e.Marken.insert(t.A, x); break;
        case TArt::Text:
        case TArt::Zeichen:
        case TArt::Hoch:
        case TArt::Tief: {
            const bool symbol = t.Art == TArt::Zeichen;
            const int kleiner = (t.Art == TArt::Hoch || t.Art == TArt::Tief) ? t.Wert : 0;
            schrift(t.Stil, symbol, kleiner);
            const QSize s = c.TextExtent(t.A);
            // The piece is measured first so that its start can be derived from its end: with
            // endeBei 300 and width 42, the text starts at 258. The flag is cleared so that only
            // one piece is aligned.
            if (endeGesetzt) {
                x = endeBei - s.width();
                endeGesetzt = false;
            }
            // Hoch subtracts anheben and Tief adds senken on top of the style's Dy. On a line at y
            // 100 with Dy 0, Hoch with anheben 4 stands at 96.
            int ty = zeile + t.Stil.Dy;
            if (t.Art == TArt::Hoch)
                ty -= t.Wert2;
            else if (t.Art == TArt::Tief)
                ty += t.Wert2;
            ausgeben(t.Stil, x, ty, t.A);
            umfasse(x, ty, s);
            x += s.width();
            // An exponent or index leaves the pen on its line.
            stiftY = (t.Art == TArt::Hoch || t.Art == TArt::Tief) ? zeile + t.Stil.Dy : ty;
            // Hoehe keeps the tallest text height, without adding the piece's vertical shift.
            e.Hoehe = qMax(e.Hoehe, s.height());
            break;
        }
        case TArt::Versetzt: {
            const int b = basis(t.Stil);
            // Anteilig sizes from the line's base: at 16 points the text gets 16*3/4 = 12 points
            // and sits 16*2/3 = 10 pixels lower. Otherwise Wert is added to the size and Wert2 is
            // the shift.
            const int groesse = t.Anteilig ? b * 3 / 4 : b + t.Wert;
            const int tiefer = t.Anteilig ? b * 2 / 3 : t.Wert2;
            // schrift subtracts its argument, so passing b - groesse yields groesse points,
            // clamped at 1.
            schrift(t.Stil, t.Symbol, b - groesse);
            const QSize s = c.TextExtent(t.A);
            if (endeGesetzt) {
                x = endeBei - s.width();
                endeGesetzt = false;
            }
            const int ty = zeile + t.Stil.Dy + tiefer;
            ausgeben(t.Stil, x, ty, t.A);
            umfasse(x, ty, s);
            x += s.width();
            stiftY = zeile + t.Stil.Dy;
            e.Hoehe = qMax(e.Hoehe, s.height());
            break;
        }
        case TArt::Bruch: {
            const TBruchStil &b = t.Bruch;
            schrift(t.Stil, false, 0);
            // Both widths are measured in the line's font set just before. Widths 30 and 20 with
            // Rand 4 give halb 19 and a bar 38 wide.
            const int w = qMax(c.TextExtent(t.A).width(), c.TextExtent(t.B).width());
            const int halb = w / 2 + b.Rand;
            if (endeGesetzt) {
                // Places the bar so that its right end lies on the target.
                x = endeBei - 2 * halb;
                endeGesetzt = false;
            }
            const int y = zeile + t.Stil.Dy;
            // BalkenInMitte uses half the numerator's height in the line font. Otherwise the fixed
            // Balken offset below the line's top is used.
            const int balken = y + (b.BalkenInMitte ? c.TextExtent(t.A).height() / 2 : b.Balken);
            if (zeichnen) {
                c.Pen.Stil = TStiftStil::Solid;
                c.Pen.Modus = TStiftModus::Kopie;
                c.Pen.Breite = b.Stift;
                c.Pen.Farbe = sichtbar ? t.Stil.Farbe : hintergrund;
                c.MoveTo(x, balken);
                c.LineTo(x + 2 * halb, balken);
            }
            // The bar's pixels: half the pen's width about the line and beyond both ends (round
            // caps; at a finer resolution a cap reaches the last logical pixel too).
            const int r = qMax(1, b.Stift) / 2;
            // With pen 3, r is 1 and the box grows by 1 on every side, making it 3 pixels high.
            // With pen 0 or 1, r is 0 and the box is one pixel high.
            e.Umriss |= QRect(x - r, balken - r, 2 * halb + 2 * r + 1, 2 * r + 1);
            TStil teilStil = t.Stil;
            // Numerator and denominator have their own size, so the font is set anew before they
            // are measured for placement.
            teilStil.Groesse = b.Groesse > 0 ? b.Groesse : SchriftGross - 2;
            schrift(teilStil, false, 0);
            const QSize z = c.TextExtent(t.A), n = c.TextExtent(t.B);
            const int h = z.height();
            // Without gaps, the numerator rises half its height above the line's top and the
            // denominator starts half a height below it. A gap of 0 or more places them relative
            // to the bar instead.
            const int zy = b.ZaehlerAbstand >= 0 ? balken - b.ZaehlerAbstand - h : y - h / 2;
            const int ny = b.NennerAbstand >= 0 ? balken + b.NennerAbstand : y + h / 2;
            ausgeben(teilStil, x + halb - z.width() / 2, zy, t.A);
            ausgeben(teilStil, x + halb - n.width() / 2, ny, t.B);
            umfasse(x + halb - z.width() / 2, zy, z);
            umfasse(x + halb - n.width() / 2, ny, n);
            e.Rechts = qMax(e.Rechts, x + 2 * halb);
            // A fraction's height runs from the line's top to the denominator's bottom.
            e.Hoehe = qMax(e.Hoehe, ny + n.height() - y);
            x += 2 * halb + b.Nachlauf;
            stiftY = y;
            break;
        }
        }
        // Rechts follows x after every piece, so a trailing Luecke or a fraction's Nachlauf also
        // widens the result.
        e.Rechts = qMax(e.Rechts, x);
    }
    // Ende pairs the final x with the line's y of the last drawing piece, not its raised or
    // lowered position.
    e.Ende = QPoint(x, stiftY);

    // After drawing, the pen moves to Ende so that a following default-constructed line continues
    // there. When only measuring, the font and brush are restored entirely and the pen is not
    // touched.
    if (zeichnen) {
        c.PenPos = e.Ende;
        c.Font.Name = altSchrift.Name;
        c.Font.Fett = altSchrift.Fett;
        c.Font.Kursiv = altSchrift.Kursiv;
        c.Brush.Stil = altPinsel.Stil;
        c.Pen.Stil = altStift.Stil;
    } else {
        c.Font = altSchrift;
        c.Brush = altPinsel;
    }
    return e;
}


TGleichung PassendeGleichung(TCanvas &c, int rechts, const std::function<TGleichung(int groesse)> &zeile, int groesse,
                             int mindest)
{
    int g = groesse;
    // Each try rebuilds the line with zeile and measures it, stopping at the first size whose
    // Rechts is at most rechts, or at mindest. With groesse 20, mindest 14 and a fit from 17 on,
    // it tries 20, 19, 18 and 17. If groesse is not above mindest, nothing is measured.
    while (g > mindest && zeile(g).Messen(c).Rechts > rechts)
        --g;
    // zeile is called once more for the result, because the lines tried in the loop are discarded.
    return zeile(g);
}
